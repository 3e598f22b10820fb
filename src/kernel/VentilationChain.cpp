// Ventilation systems: the heat recovery the zone balance credits to each zone's mechanical air
// change, and the electricity of the residential fans. The units keep for the read-back the
// efficiency their heat recovery is credited with and what conditions their supply air.
#include "kernel/Balance.h"
#include "kernel/Events.h"
#include "kernel/SystemsChain.h"
#include "kernel/Ventilation.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace k18599 {

namespace {

const VentilationStandardRow* FindStandard(const std::vector<VentilationStandardRow>& table, const std::string& key,
                                           int32_t kind, int32_t cls)
{
    for (const VentilationStandardRow& row : table)
        if (row.Key == key && row.Kind == kind && row.Class == cls && !std::isnan(row.Value))
            return &row;
    return nullptr;
}

// The efficiency a residential unit's heat recovery is credited with: 0 without heat recovery
// (and for exhaust-only and supply-only units), the unit's own value, else the standard.
double CreditedEfficiency(const ResidentialVentilationUnit& unit, const MethodParameters& parameters)
{
    if (unit.UnitKind() != 1 || !unit.HeatRecoveryOn())
        return 0;
    if (!unit.HeatRecoveryEfficiency.isDefault)
        return unit.HeatRecoveryEfficiency.Get();
    const VentilationStandardRow* row =
        FindStandard(parameters.VentilationStandards, "eta_WRG", 1, unit.ImprovedRecoveryDefault() ? 1 : 0);
    if (!row)
        throw KernelError(
            MissingStandardValues("die Wärmerückgewinnung der Lüftungsanlage \"" + unit.Name() + "\"", "Lueftung.adb"));
    return row->Value;
}

// The units linked to a circuit with their shares.
template <typename F>
void ForEachUnitOf(const BuildingSystems& systems, const Circuit& circuit, F&& f)
{
    for (const UnitCircuitLink& link : systems.Links.Links())
        if (link.Circuit == circuit.ID())
            if (auto* unit = systems.VentilationUnits.FindAs<ResidentialVentilationUnit>(link.Unit))
                f(*unit, double(link.Fraction));
}

// The index of the fans' electricity in a dwelling's air result set.
constexpr int FanAuxiliary = 2;

}  // namespace

void ApplyVentilationSystems(DIN18599Building& building, const BuildingSystems& systems,
                             const MethodParameters& parameters)
{
    for (const auto& zone : building.GetZones())
        zone->GetVentilation().SetHeatRecoveryCredit(0);
    for (const auto& unit : systems.VentilationUnits)
        if (const auto* v = dynamic_cast<const ResidentialVentilationUnit*>(unit.get()))
            v->Results = {};
    for (const auto& unit : systems.AirHandlingUnits)
        if (const auto* ahu = dynamic_cast<const AirHandlingGenerationUnit*>(unit.get())) {
            ahu->Results = {};
            if (ahu->HeatRecovery().Kind > 0)
                ahu->Results.HeatRecovery = int16_t(std::lround(100.0 * ahu->HeatRecoveryEfficiency()));
            if (ahu->SteamHumidifier().FuelKind >= 0)
                ahu->Results.SteamHumidifier = 1;
        }

    // The supply-air conditioning of air-handling units needs their standard values.
    for (const auto& unit : systems.AirHandlingUnits)
        if (const auto* ahu = dynamic_cast<const AirHandlingGenerationUnit*>(unit.get());
            ahu && !FindStandard(parameters.AirHandlingStandards, "SFP", ahu->UnitKind(), 0))
            throw KernelError(MissingStandardValues("die RLT-Erzeugungseinheit \"" + ahu->Name() + "\"", "RLT.adb"));

    std::map<P0Zone*, double> credit;
    for (const auto& circuit : systems.ResidentialAirCircuits) {
        double efficiency = 0;
        ForEachUnitOf(systems, *circuit, [&](const ResidentialVentilationUnit& unit, double share) {
            const double credited = CreditedEfficiency(unit, parameters);
            unit.Results.HeatRecovery = int16_t(std::lround(100.0 * credited));
            efficiency += share * credited;
        });
        // The zone's mechanical air change is split over its emissions by their shares.
        for (const auto& emission : circuit->Emissions)
            if (const auto* air = dynamic_cast<const AirEmission*>(emission.get()))
                for (const AirZoneLink& link : air->Zones())
                    if (P0Zone* zone = building.FindZone(link.Zone))
                        credit[zone] += double(link.Share) * efficiency;
    }
    for (const auto& [zone, value] : credit)
        zone->GetVentilation().SetHeatRecoveryCredit(float(std::clamp(value, 0.0, 1.0)));
}

void CalculateVentilationFans(DIN18599Building& building, const BuildingSystems& systems,
                              const MethodParameters& parameters, SystemsChainState& state)
{
    // The heating months: those with a heating demand in the building.
    std::array<bool, MonthCount> heating{};
    for (const auto& [zone, months] : state.HeatingDemand)
        for (int m = 0; m < MonthCount; ++m)
            heating[std::size_t(m)] = heating[std::size_t(m)] || months[std::size_t(m)] > 0;
    const std::string carrier = building.GetSettings().ElectricityEnergySourceID();
    // The fans' electricity of each unit, by the links' shares of its circuits.
    std::map<std::string, MonthSeries> unitFans;
    for (const auto& circuit : systems.ResidentialAirCircuits) {
        MonthSeries drawn{};
        // The fans draw for the zones the circuit's emissions ventilate, in their shares.
        std::map<std::string, double> ventilated;
        for (const auto& emission : circuit->Emissions)
            if (const auto* air = dynamic_cast<const AirEmission*>(emission.get()))
                for (const AirZoneLink& link : air->Zones())
                    ventilated[link.Zone] += double(link.Share);
        const ZoneWeightScope weights(state, ZoneShares(ventilated));
        bool allYear = false;
        ForEachUnitOf(systems, *circuit, [&](const ResidentialVentilationUnit& unit, double) {
            allYear = allYear || unit.YearRoundOperation() == 2;
        });
        for (const auto& distribution : circuit->Distributions)
            for (const auto& pump : distribution->Pumps) {
                const auto* fans = dynamic_cast<const ResidentialFans*>(pump.get());
                if (!fans || fans->FanCount() <= 0)
                    continue;
                double power = fans->FanPower.Get();
                if (fans->FanPower.isDefault) {
                    const VentilationStandardRow* row =
                        FindStandard(parameters.VentilationStandards, "P_Ventilator", fans->MotorKind(), 0);
                    if (!row)
                        throw KernelError(MissingStandardValues(
                            "die Ventilatoren \"" + fans->Name() + "\"", "Lueftung.adb"));
                    power = row->Value;
                    fans->FanPower.UseStandard(float(power));
                }
                for (int m = 0; m < MonthCount; ++m) {
                    if (!allYear && !heating[std::size_t(m)])
                        continue;
                    const double kWh = power * fans->FanCount() * 24.0 * DaysOfMonth[std::size_t(m)] / 1000.0;
                    drawn[std::size_t(m)] += kWh;
                    state.AddAuxiliary(carrier, EnergyUse::Ventilation, m, kWh);
                }
            }
        // The stage forms the fans' electricity of a dwelling's air circuit, not its energies.
        SetAuxiliaryPart(circuit->EnergyResults, FanAuxiliary, drawn);
        ForEachUnitOf(systems, *circuit, [&](const ResidentialVentilationUnit& unit, double share) {
            MonthSeries& u = unitFans[unit.ID()];
            for (std::size_t m = 0; m < MonthCount; ++m)
                u[m] += share * drawn[m];
        });
    }
    for (const auto& unit : systems.VentilationUnits)
        if (dynamic_cast<const ResidentialVentilationUnit*>(unit.get())) {
            const auto fans = unitFans.find(unit->ID());
            SetAuxiliaryPart(unit->EnergyResults, FanAuxiliary, fans == unitFans.end() ? MonthSeries{} : fans->second);
        }
}

}  // namespace k18599
