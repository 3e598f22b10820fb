// The hot-water stage of a 20-zone building: 4 circuits of 5 emissions each, 4 units with a
// store, an electric back-up and (in the first unit) a solar system with external yields. The
// figures of the tables are the benchmark's own. Goal: under 1 ms.

#include "kernel/Climate.h"
#include "kernel/DHW.h"
#include "kernel/Objects.h"
#include "kernel/SystemsChain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace k18599;

void DHWChain20Zones(benchmark::State& state)
{
    DIN18599Building building;
    building.CreateUserEnergySource("strom", "Strom", 3, 0, 1.8f, 1.8f, 1);
    building.GetSettings().SetElectricityEnergySourceID("strom");
    auto parameter = std::make_unique<CoP10ApproximateDHWDemandParameter>();
    parameter->SetID("dhw_eigen");
    parameter->SetSpecificDemand(12);
    building.AddDHWDemandParameter(std::move(parameter));
    MethodParameters parameters;
    parameters.DHWStorage = {{"theta_s", -1, NAN, NAN, 60}, {"theta_amb", -1, NAN, NAN, 20}, {"f_Anschluss", -1, NAN, NAN, 1}};
    BuildingSystems systems;
    for (int z = 0; z < 20; ++z) {
        const std::string id = "z_" + std::to_string(z);
        P0Zone* zone = building.AddZone(id, "Zone");
        zone->GetGeometry().SetNetFloorArea(100);
        zone->GetBoundaryConditions().AddDHWDemand("dhw_" + std::to_string(z), "TW").SetParameterID("dhw_eigen");
    }
    for (int u = 0; u < 4; ++u) {
        const std::string n = std::to_string(u);
        Circuit* c = systems.DHWCircuits.Create<Circuit>("circDHW_" + n, "Kreis");
        c->Distributions.Create<DHWDistribution>("distDHW_" + n, "Kreis");
        for (int e = 0; e < 5; ++e)
            c->Emissions.Create<DHWEmission>("emisDHW_" + n + "_" + std::to_string(e), "Zapfstelle")
                ->Zones.push_back({"z_" + std::to_string(u * 5 + e), 1.0f});
        auto* unit = systems.DHWUnits.Create<DHWUnit>("unitDHW_" + n, "Einheit");
        unit->Distributions.Create<DHWDistribution>("udistDHW_" + n, "Einheit");
        systems.Links.AddUnitCircuitLink(unit->ID(), c->ID(), 1);
        auto* store = unit->Storages.Create<DHWStorage>("wstor_" + n, "Speicher");
        store->StandbyLoss.Set(1.8f);
        store->StandbyLoss.isDefault = false;
        store->GetLocation().SetLocationKind(2);
        store->GetLocation().AddLocationZone("z_" + std::to_string(u * 5));
        unit->Generators.Create<Generator>("wgen2_" + n, "Elektro")->Kind = GeneratorKind::ElectricDHWHeater;
        if (u == 0) {
            auto* solar = unit->Generators.Create<SolarGenerator>("wgen4_0", "Solar");
            solar->Kind = GeneratorKind::SolarThermal;
            solar->SolarPumpPower = 40;
            auto yields = CoP0MonthlyValue();
            for (int m = 0; m < MonthCount; ++m)
                yields->SetItem(m, 100);
            solar->SetDHWYields(std::move(yields));
        }
    }
    double final = 0;
    for (auto _ : state) {
        SystemsChainState chain;
        CalculateDHWChain(building, systems, parameters, chain);
        final = chain.FinalEnergy["strom"][0];
        benchmark::DoNotOptimize(final);
    }
    if (!(final > 0))
        state.SkipWithError("the stage drew nothing");
}
BENCHMARK(DHWChain20Zones)->Unit(benchmark::kMicrosecond);

}  // namespace
