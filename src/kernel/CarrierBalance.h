#pragma once
// Final energy, primary energy and CO2 of a building by energy carrier: what the generators
// draw is summed per carrier and weighed with the figures of the building's source of that
// carrier (non-renewable primary-energy factor, emission factor in g/kWh).
//
// Final energy is taken as the generators report it; the step between gross and net
// calorific value (the source's HsHi) is not applied here.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace k18599 {

class DIN18599Building;

// What a draw of final energy serves. Lighting has no stage of its own yet.
enum class EnergyUse { Heating, DHW, Cooling, Ventilation };
constexpr int EnergyUseCount = 4;

// kWh a month (item 0 = January) by use, what generators draw apart from what auxiliaries
// (pumps, fans, controls) draw.
struct CarrierMonths {
    std::array<std::array<double, 12>, EnergyUseCount> Generation{}, Auxiliary{};

    std::array<double, 12>& Of(EnergyUse use, bool auxiliary)
    {
        return (auxiliary ? Auxiliary : Generation).at(std::size_t(use));
    }
    const std::array<double, 12>& Of(EnergyUse use, bool auxiliary) const
    {
        return (auxiliary ? Auxiliary : Generation).at(std::size_t(use));
    }
};

// Final energy in kWh/a drawn of one carrier. With Months, FinalEnergy is their sum; without,
// only the year is known and the carrier's monthly and per-use figures stay 0.
struct CarrierDraw {
    std::string CarrierID;
    float FinalEnergy = 0;
    std::optional<CarrierMonths> Months = std::nullopt;
};

// Replaces the building's carrier results by one per carrier drawn (in the order first drawn,
// with its summed final energy as annual total and the source's two factors) and sets the
// building's primary energy Q_p = Σ f_p·Q_f in kWh/a and its CO2 = Σ c·Q_f in kg/a. A draw
// without carrier counts for nothing. Throws KernelError for a carrier the building does not
// know or whose primary-energy factor is missing; the results are then left as they were.
//
// Draws with months fill, per carrier, the monthly totals, the per-use figures (with and
// without auxiliary energy) and, per use and month, final, auxiliary and primary energy and
// CO2; and the building's final and primary energy by use. The fans of the ventilation count
// with the heating's auxiliary energy in a residential building (its third part) and as the
// ventilation's in a non-residential one.
void SumEnergyCarriers(DIN18599Building& building, const std::vector<CarrierDraw>& draws, bool residential = false);

// The law's carrier lines of the building's part (residential or non-residential) from the
// carrier results SumEnergyCarriers left: a residential line holds each use without its
// auxiliary energy and the auxiliary energies apart, a non-residential line each use with its
// auxiliary energy and the ventilation's fans as its ventilation. The other part's lines are
// emptied.
void StoreGEGCarrierLines(DIN18599Building& building, bool residential);

// The building's monthly values by use from its useful-energy results and the carrier results:
// static heating and cooling from the building balance, final energy (both boundaries alike, the
// produced photovoltaic electricity at Qf,in only) and primary energy by use and by auxiliary
// energy summed over the carriers, and one used-energy entry per carrier. A building balanced
// without process chains keeps its final and primary values at zero.
void StoreDetailResults(DIN18599Building& building);
// Each zone's final and primary energy by use and its carriers, month by month, from its part
// of the chains' draws (SystemsChainState::ZoneDraws), after SumEnergyCarriers.
void StoreZoneDetailResults(DIN18599Building& building,
                            const std::map<std::string, std::map<std::string, CarrierMonths>>& zoneDraws);

}  // namespace k18599
