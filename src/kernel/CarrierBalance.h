#pragma once
// Final energy, primary energy and CO2 of a building by energy carrier: what the generators
// draw is summed per carrier and weighed with the figures of the building's source of that
// carrier (non-renewable primary-energy factor, emission factor in g/kWh).
//
// Final energy is taken as the generators report it; the step between gross and net
// calorific value (the source's HsHi) is not applied here.

#include <string>
#include <vector>

namespace k18599 {

class DIN18599Building;

// Final energy in kWh/a that one generator draws of one carrier.
struct CarrierDraw {
    std::string CarrierID;
    float FinalEnergy = 0;
};

// Replaces the building's carrier results by one per carrier drawn (in the order first drawn,
// with its summed final energy as annual total and the source's two factors) and sets the
// building's primary energy Q_p = Σ f_p·Q_f in kWh/a and its CO2 = Σ c·Q_f in kg/a. A draw
// without carrier counts for nothing. Throws KernelError for a carrier the building does not
// know or whose primary-energy factor is missing; the results are then left as they were.
void SumEnergyCarriers(DIN18599Building& building, const std::vector<CarrierDraw>& draws);

}  // namespace k18599
