// Electricity produced on the site: photovoltaics, wind and batteries, and its monthly credit.
#include "kernel/SystemsChain.h"

#include "kernel/Balance.h"
#include "kernel/Climate.h"
#include "kernel/Electricity.h"
#include "kernel/Events.h"
#include "kernel/Objects.h"

#include <algorithm>
#include <cmath>

namespace k18599 {

namespace {

// Reference irradiance of the module rating, kW/m².
constexpr double ReferenceIrradiance = 1.0;

bool HasStandardValues(const MethodParameters& parameters, const std::string& kind)
{
    return std::any_of(parameters.Electricity.begin(), parameters.Electricity.end(),
                       [&](const ElectricityStandardRow& row) { return row.Kind == kind; });
}

// Wind turbines and batteries need the standard values of their method; without them the
// calculation stops rather than leave the turbine's yield or the storage's effect out.
void RequireMethod(const MethodParameters& parameters, const Generator& generator, const std::string& kind,
                   const std::string& label)
{
    const std::string key = label + " \"" + generator.Name() + "\"";
    if (!HasStandardValues(parameters, kind))
        throw KernelError(MissingStandardValues(key, "Strom.adb"));
    throw KernelError("Für " + key + " wird der Beitrag zur Stromversorgung von dieser Programmversion noch nicht "
                      "berechnet.");
}

}  // namespace

// E = E_sol · P_pk · f_perf / I_ref per month, E_sol the irradiation on the module plane.
MonthSeries PVYield(const PVSystem& pv, const CoP10ClimaticZone& climate)
{
    MonthSeries yield{};
    if (const P0MonthlyValue* given = pv.MonthlyYield()) {
        for (int m = 0; m < MonthCount; ++m)
            yield[std::size_t(m)] = given->Item(m);
        return yield;
    }
    const double peak = pv.NominalPeakPower();
    if (std::isnan(peak))
        throw KernelError("Der PV-Anlage \"" + pv.Name() + "\" fehlt die Peakleistung.");
    for (int m = 0; m < MonthCount; ++m)
        yield[std::size_t(m)] = PVIrradiation(pv, climate, m) * peak * double(pv.PerformanceFactor) / ReferenceIrradiance;
    return yield;
}

double PVIrradiation(const PVSystem& pv, const CoP10ClimaticZone& climate, int month)
{
    return double(Irradiance(climate, pv.Orientation, pv.Tilt, month)) * DaysOfMonth[std::size_t(month)] * 24.0 / 1000.0;
}

void CalculateElectricityChain(DIN18599Building& building, const BuildingSystems& systems,
                               const CoP10ClimaticZone* climate, const MethodParameters& parameters,
                               SystemsChainState& state)
{
    state.ElectricityProduced = {};
    state.ElectricityCredited = {};
    if (systems.Electricity.List.Count() == 0)
        return;
    for (const auto& generator : systems.Electricity.List) {
        if (const auto* pv = dynamic_cast<const PVSystem*>(generator.get())) {
            if (!climate)
                throw KernelError("Für den Ertrag der PV-Anlage \"" + pv->Name() + "\" fehlt das Klima.");
            const MonthSeries yield = PVYield(*pv, *climate);
            // The irradiation on the module plane, where the yield is the calculated one.
            pv->Irradiation = {};
            if (!pv->MonthlyYield())
                for (int m = 0; m < MonthCount; ++m)
                    pv->Irradiation[std::size_t(m)] = float(PVIrradiation(*pv, *climate, m));
            for (int m = 0; m < MonthCount; ++m) {
                state.ElectricityProduced[std::size_t(m)] += yield[std::size_t(m)];
                pv->Yield[std::size_t(m)] = float(yield[std::size_t(m)]);
            }
        } else if (generator->Kind == GeneratorKind::WindTurbine) {
            RequireMethod(parameters, *generator, "Wind", "Windkraftanlage");
        } else if (generator->Kind == GeneratorKind::Battery) {
            RequireMethod(parameters, *generator, "Batterie", "Strom-Speicher");
        }
    }
    // What the building draws of electricity in the month is covered first; the rest is fed out.
    const std::string electricity = building.GetSettings().ElectricityEnergySourceID();
    for (int m = 0; m < MonthCount; ++m) {
        const double need = state.ElectricityNeed(electricity, m);
        const double credit = std::clamp(need, 0.0, state.ElectricityProduced[std::size_t(m)]);
        state.ElectricityCredited[std::size_t(m)] = credit;
        if (credit > 0)
            state.FinalEnergy[electricity][std::size_t(m)] -= credit;
    }
}

}  // namespace k18599
