#pragma once
// The process chains of a building's services on top of the zones' net demands: heating, hot
// water, cooling and electricity generation, month by month. Each stage reads the systems side
// and the demands, and adds what its generators draw per carrier, what its auxiliaries draw,
// and the losses it leaves inside the zones. Losses placed in zones are gains to the zone
// balance: the balance and the heating and hot-water stages are run again until the heating
// demand settles.
//
// Ventilation systems act before the balance: they set each zone's mechanical air change and
// the heat recovery the balance credits.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kernel/CarrierBalance.h"

namespace k18599 {

class BuildingSystems;
class CoP10ClimaticZone;
class DIN18599Building;
class Generator;
class MethodParameters;
class Pipe;
struct ComponentEnergyResults;
struct ZoneResults;

using MonthSeries = std::array<double, 12>;

// What the stages share in one calculation of a building. Energies in kWh a month.
struct SystemsChainState {
    // From the zone balance of the current pass, by zone identity.
    std::map<std::string, MonthSeries> HeatingDemand;  // Q_h,b
    std::map<std::string, MonthSeries> CoolingDemand;  // Q_c,b
    // Filled by the hot-water stage from the zones' demand objects.
    std::map<std::string, MonthSeries> DHWDemand;  // Q_w,b

    // Outputs of a pass; emptied at its head.
    std::map<std::string, MonthSeries> ZoneGains;    // losses placed in a zone, by zone identity
    std::map<std::string, MonthSeries> FinalEnergy;  // what generators and auxiliaries draw, by carrier
    std::map<std::string, CarrierMonths> ByUse;      // the same by carrier, use and kind of draw
    MonthSeries AuxiliaryElectricity{};              // pumps and fans (also in FinalEnergy)
    // The electricity stage: produced on site, and what of it the building uses in the month.
    MonthSeries ElectricityProduced{}, ElectricityCredited{};
    // Each zone's part of the heating and of the hot-water chain in the year (kWh), by zone
    // identity: a circuit's figures by the zone's share of what the circuit's emissions take in,
    // a unit's by the zone's share of what the unit delivers.
    struct ZoneProcess {
        double B = 0, Ce = 0, D = 0, S = 0, Outg = 0, G = 0, Reg = 0, F = 0, Aux = 0;
    };
    std::map<std::string, ZoneProcess> ZoneHeating, ZoneDHW;
    // Each zone's part of the draws, by zone and carrier, month by month: what a component
    // draws goes to the zones it serves in their shares of its year, the weights a stage sets
    // while it draws for the component (ZoneWeightScope). A draw without weights reaches no zone.
    std::map<std::string, std::map<std::string, CarrierMonths>> ZoneDraws;
    std::map<std::string, double> ZoneWeights;

    // How many balance passes the heating demand needed to settle (1 without feedback).
    int Passes = 0;
    bool Converged = true;

    void ClearPassOutputs();
    // What a generator draws of a carrier for a use.
    void AddFinal(const std::string& carrier, EnergyUse use, int month, double kWh);
    // What a pump or a fan draws for a use (also counted as auxiliary electricity).
    void AddAuxiliary(const std::string& carrier, EnergyUse use, int month, double kWh);
    void AddGain(const std::string& zone, int month, double kWh);
    // The draws per carrier with their months by use, for SumEnergyCarriers.
    std::vector<CarrierDraw> Draws() const;
    // What the carrier's generators and auxiliaries draw in one month.
    double ElectricityNeed(const std::string& electricityCarrier, int month) const;
};

// Sets the zone weights of the draws for the life of the scope and restores the earlier ones.
class ZoneWeightScope {
public:
    ZoneWeightScope(SystemsChainState& state, std::map<std::string, double> weights)
        : m_state(state), m_saved(std::move(state.ZoneWeights))
    {
        m_state.ZoneWeights = std::move(weights);
    }
    ~ZoneWeightScope() { m_state.ZoneWeights = std::move(m_saved); }
    ZoneWeightScope(const ZoneWeightScope&) = delete;
    ZoneWeightScope& operator=(const ZoneWeightScope&) = delete;

private:
    SystemsChainState& m_state;
    std::map<std::string, double> m_saved;
};

// Shares that sum to 1 of what each zone takes (empty when nothing is taken).
std::map<std::string, double> ZoneShares(const std::map<std::string, double>& taken);

// The stages, each in its own source; every one throws KernelError with a German message when a
// standard value it needs is missing ("Für <Kennung> fehlen die Standardwerte (<Datei>).").
void ApplyVentilationSystems(DIN18599Building& building, const BuildingSystems& systems,
                             const MethodParameters& parameters);
// The residential fans' electricity, drawn as auxiliary electricity: all year when a unit of
// their circuit runs all year, else in the months with a heating demand.
void CalculateVentilationFans(DIN18599Building& building, const BuildingSystems& systems,
                              const MethodParameters& parameters, SystemsChainState& state);
void CalculateHeatingChain(DIN18599Building& building, const BuildingSystems& systems,
                           const MethodParameters& parameters, SystemsChainState& state);
void CalculateDHWChain(DIN18599Building& building, const BuildingSystems& systems,
                       const MethodParameters& parameters, SystemsChainState& state);
void CalculateCoolingChain(DIN18599Building& building, const BuildingSystems& systems,
                           const MethodParameters& parameters, SystemsChainState& state);
void CalculateElectricityChain(DIN18599Building& building, const BuildingSystems& systems,
                               const CoP10ClimaticZone* climate, const MethodParameters& parameters,
                               SystemsChainState& state);

// The results the stages leave in the systems objects for the read-back (generators, stores,
// pipes, pumps, circuits, units, solar yields), emptied at the head of a calculation so that a
// building calculated again keeps nothing of its last run. The ventilation units' results are
// emptied by ApplyVentilationSystems, which runs first.
void ClearSystemsResults(const BuildingSystems& systems);
// A generator's results from the heat it delivered in the year for heating (or for hot water):
// the heat, both shares of its heat, its nominal power and its code.
void SetGeneratorHeat(const Generator& generator, bool heating, double kWh);
// The two rating fractions of a pipe section of one insulation class (0 standard after 1995,
// 1 and 2 older standards, 3 to 6 without insulation) and its heat loss in the year.
void SetPipeResults(const Pipe& pipe, int insulationClass, double lossKWh);

// The sum of the twelve months.
double Annual(const MonthSeries& months);

// A zone's part of the heating chain (first energy block and auxiliary energy of its heating
// results) and of the hot-water chain (its hot-water results), where the chains reach it.
void StoreZoneProcesses(const SystemsChainState& state, const std::string& zoneId, ZoneResults& results);

// The monthly energies of one part of a circuit's or unit's result set (kWh), as the stages
// form them; see EnergyPartResults for what each holds.
struct PartMonths {
    MonthSeries B{}, Ce{}, D{}, S{}, Outg{}, G{}, Reg{}, F{}, Total{};
};
// Writes the part and the auxiliary energy of the same index into the results, month by month;
// every year value is the sum of its months.
void SetEnergyPart(ComponentEnergyResults& results, int part, const PartMonths& energies,
                   const MonthSeries& auxiliary);
// Writes one auxiliary energy alone (a stage that forms the electricity of a component but not
// its energies).
void SetAuxiliaryPart(ComponentEnergyResults& results, int index, const MonthSeries& auxiliary);
// A part the component cannot have (a radiator circuit's air handling): formed, all 0.
void SetNoPart(ComponentEnergyResults& results, int part);

// The text of a missing standard value.
std::string MissingStandardValues(const std::string& key, const std::string& file);

// Runs the chains. balance runs the zone balance with the gains of the last pass (empty on the
// first) and fills the demands of the state; it is called at least once. The caller sums the
// draws per carrier into the building (SumEnergyCarriers) once its results are in place.
constexpr int MaxBalancePasses = 10;
constexpr double BalanceTolerance = 0.1;  // kWh of the annual heating demand
void RunSystemsChain(DIN18599Building& building, const BuildingSystems& systems, const CoP10ClimaticZone* climate,
                     const MethodParameters& parameters,
                     const std::function<void(const std::map<std::string, MonthSeries>& gains,
                                              SystemsChainState& state)>& balance,
                     SystemsChainState& state);

}  // namespace k18599
