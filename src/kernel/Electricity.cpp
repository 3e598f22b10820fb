/*
 * Supplies the peak power of PV systems, creates the on-site generators in a building's generation
 * list, ties emissions to the unit they feed and copies the electricity stage's monthly figures
 * into the results. The yield calculation reads NominalPeakPower and MonthlyYield, so NaN from the
 * coefficient table travels through the peak power and stops it there with an error.
 * StoreElectricityResults only reads the chain state, so the electricity stage must have filled it
 * before.
 */
#include "kernel/Electricity.h"

#include "kernel/Events.h"
#include "kernel/Results.h"
#include "kernel/SystemsChain.h"

namespace k18599 {

double StandardPeakPowerCoefficient(int cellTechnology, int constructionYear)
{
    // The program's own coefficients of crystalline modules; modules from 2017 on are rated
    // higher than older ones.
    const bool older = constructionYear < 2017;
    switch (cellTechnology) {
    case 0:
        return older ? 0.135 : 0.182;
    case 1:
        return older ? 0.125 : 0.166;
    default:
        return NAN;
    }
}

PVSystem::PVSystem(std::string id, std::string name) : Generator(std::move(id), std::move(name))
{
    Kind = GeneratorKind::Photovoltaics;
}

float PVSystem::NominalPeakPower() const
{
    if (!PeakPower.isDefault)
        return PeakPower.Get();
    // With 10 m² of technology 0 this gives 1.35 kW for 2016 and 1.82 kW for 2017. A NaN
    // coefficient stays NaN whatever the area, which PVYield turns into a KernelError.
    return float(StandardPeakPowerCoefficient(CellTechnology, ConstructionYear) * double(ModuleArea));
}

P0MonthlyValue& PVSystem::GetMonthlyYield()
{
    // The first call creates the object, and from then on PVYield takes the monthly values from it
    // instead of calculating them. Code that only wants to know whether yields were given must use
    // MonthlyYield(), which creates nothing.
    if (!m_yield)
        m_yield = CoP0MonthlyValue();
    return *m_yield;
}

WindTurbine::WindTurbine(std::string id, std::string name) : Generator(std::move(id), std::move(name))
{
    Kind = GeneratorKind::WindTurbine;
}

Battery::Battery(std::string id, std::string name) : Generator(std::move(id), std::move(name))
{
    Kind = GeneratorKind::Battery;
}

PVSystem* CreatePVSystem(ElectricityGeneration& generation, const std::string& id, const std::string& name)
{
    return generation.List.Create<PVSystem>(id, name);
}

WindTurbine* CreateWindTurbine(ElectricityGeneration& generation, const std::string& id, const std::string& name)
{
    return generation.List.Create<WindTurbine>(id, name);
}

Battery* CreateBattery(ElectricityGeneration& generation, const std::string& id, const std::string& name)
{
    return generation.List.Create<Battery>(id, name);
}

void UnitEmission::assign(const SystemList<GenerationUnit>& units, UnitKind kind, const std::string& unitId,
                          float fraction)
{
    // The lookup comes before the writes, so a failed call leaves the earlier assignment intact.
    // Only the identity is kept, and a later successful call replaces kind, unit and fraction
    // together.
    if (!units.Find(unitId))
        throw KernelError("Die Einheit \"" + unitId + "\" ist im Gebäude nicht vorhanden.");
    m_kind = kind;
    m_unit = unitId;
    m_fraction = fraction;
}

void UnitEmission::AssignVentilationUnit(const BuildingSystems& systems, const std::string& unitId, float fraction)
{
    assign(systems.VentilationUnits, UnitKind::VentilationUnit, unitId, fraction);
}

void UnitEmission::AssignAirHandlingUnit(const BuildingSystems& systems, const std::string& unitId, float fraction)
{
    assign(systems.AirHandlingUnits, UnitKind::AirHandlingUnit, unitId, fraction);
}

void UnitEmission::AssignChiller(const BuildingSystems& systems, const std::string& unitId, float fraction)
{
    assign(systems.CoolingUnits, UnitKind::Chiller, unitId, fraction);
}

void StoreElectricityResults(const SystemsChainState& state, BuildingResults& results)
{
    MonthlyValues& produced = results.Energy.GetProducedTotal().Photovoltaic();
    MonthlyValues& credited = results.Energy.GetProducedCredited().Photovoltaic();
    double producedYear = 0, creditedYear = 0;
    for (int m = 0; m < MonthCount; ++m) {
        produced.SetMonth(m, float(state.ElectricityProduced[std::size_t(m)]));
        credited.SetMonth(m, float(state.ElectricityCredited[std::size_t(m)]));
        // The year is summed from the unrounded doubles, so it can differ slightly from the sum of
        // the stored float months.
        producedYear += state.ElectricityProduced[std::size_t(m)];
        creditedYear += state.ElectricityCredited[std::size_t(m)];
    }
    produced.SetAnnual(float(producedYear));
    credited.SetAnnual(float(creditedYear));
}

}  // namespace k18599
