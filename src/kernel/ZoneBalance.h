#pragma once
// The day balances of the non-residential zones of a building through the kernel objects: reads
// zones, elements, windows, profiles and the ground, builds the plain model of the month loop,
// runs it, and writes each zone's results (both day types, heating and cooling balance, H_T,
// H_V, heating load and hours, element Fx, window shading).

#include "kernel/Balance.h"
#include "kernel/DayBalance.h"

#include <map>
#include <optional>

namespace k18599 {

// The heat capacity of a zone of class CWMode 1, 2 or 3 (light, medium, heavy) in Wh/K;
// otherwise the zone's own figure.
double ZoneHeatCapacity(const P0Zone& zone, const std::vector<BalanceConstantRow>& rows);

// The shading factor of a window for the heating (false) or cooling balance: its obstruction's
// angles against the shading table, else its element's factors.
double WindowShading(P0Window& window, int32_t orientation, const std::vector<ShadingRow>& rows, bool cooling);

struct DayBalanceRun {
    BalanceBuilding Model;
    std::vector<P0Zone*> Zones;  // in the order of the model's zones
    // The thermal bridges each zone's coupling to outside air carries in the heating balance,
    // W/K: its own and those of elements an unconditioned neighbour holds toward it.
    std::vector<double> HeatingBridges;
    // Per zone of the model, per element in the zone's order: U·A of the element and its
    // windows (W/K), and the H of an element the model takes to the ground after the slab
    // method (W/K; none where nothing flows or the element takes another way).
    std::vector<std::vector<double>> ElementUA;
    std::vector<std::vector<std::optional<double>>> ElementGroundH;
    std::map<std::string, std::size_t> Index;  // model zone by zone identity
};
// The model of the building's non-residential conditioned zones and every unconditioned zone.
// The law's procedures reduce the heating on both kinds of day by a setback (setbackByLaw),
// whatever the zone's modes. Throws KernelError with a German message for a figure it needs and
// lacks.
DayBalanceRun BuildDayBalanceModel(DIN18599Building& building, const CoP10ClimaticZone& climate,
                                   const MethodParameters& parameters, bool setbackByLaw = false);

// Runs the model and writes the conditioned zones' results; the outcomes by zone. The model of
// a run holds nothing of the service gains, so a building balanced again with other gains
// (the passes of the process chains) runs the same model with the gains of the pass.
std::map<P0Zone*, ZoneHeatingOutcome> CalculateDayBalanceZones(const MethodParameters& parameters, DayBalanceRun& run,
                                                               const std::map<P0Zone*, ZoneResults*>& results,
                                                               const std::map<std::string, std::array<double, MonthCount>>*
                                                                   serviceGains = nullptr);

std::map<P0Zone*, ZoneHeatingOutcome> CalculateDayBalanceZones(DIN18599Building& building,
                                                               const CoP10ClimaticZone& climate,
                                                               const MethodParameters& parameters,
                                                               const std::map<P0Zone*, ZoneResults*>& results,
                                                               bool setbackByLaw = false,
                                                               const std::map<std::string, std::array<double, MonthCount>>*
                                                                   serviceGains = nullptr);

// Whether a conditioned zone is balanced with day types: its profile is not residential.
bool UsesDayBalances(const DIN18599Building& building, P0Zone& zone, const MethodParameters& parameters);

}  // namespace k18599
