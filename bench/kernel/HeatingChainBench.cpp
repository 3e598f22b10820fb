// The heating chain of a building of 20 zones: 10 room heating circuits with two emissions in each
// of two zones (40 emissions) and a pipe inside a zone, 10 direct-electric generation units, 12
// months, with the passes until the heating demand settles. The zone balance is a stand-in that
// takes the gains off a fixed demand, so the figure is the chain's own. Figures invented.
// Goal: under 2 ms.

#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/SystemsChain.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace k18599;

namespace {

struct TBuilding {
    DIN18599Building building;
    BuildingSystems systems;
    MethodParameters parameters;

    TBuilding()
    {
        building.GetSettings().SetElectricityEnergySourceID("power");
        for (int kind : {1, 2}) {
            EmissionStandardRow row;
            row.Kind = kind;
            row.EtaL = 0.95f, row.EtaC = 0.95f, row.EtaB = 0.97f;
            parameters.Heating.Emission.push_back(row);
        }
        parameters.Heating.Distribution.push_back({"theta_amb", "2", 20});
        for (int c = 0; c < 10; ++c) {
            const std::string n = std::to_string(c);
            auto* circuit = systems.HeatingCircuits.Create<HeatingCircuit>("circH_" + n, "Kreis");
            auto* d = circuit->Distributions.Create<HeatingDistribution>("distH_" + n, "Kreis");
            auto* pipe = d->Pipes.Create<HeatingPipe>("pipeHV_" + n, "Leitung");
            pipe->Length.Set(40), pipe->Length.isDefault = false;
            pipe->U.Set(0.25f), pipe->U.isDefault = false;
            pipe->GetLocation().SetLocationKind(2);
            pipe->GetLocation().AddLocationZone("z_" + std::to_string(2 * c));
            for (int e = 0; e < 4; ++e) {
                const std::string id = n + "_" + std::to_string(e);
                auto* t = systems.TypeObjects.Create<HeatEmissionType>("emisType_" + id, "Typ");
                t->Kind = 1 + e % 2;
                auto* emission = circuit->Emissions.Create<HeatEmission>("emis_" + id, "Übergabe");
                emission->SetType(t->ID());
                emission->AddZone("z_" + std::to_string(2 * c + e / 2), 0.5f);
            }
            auto* unit = systems.HeatingUnits.Create<HeatingUnit>("unitH_" + n, "Einheit");
            unit->Generators.Create("hgen_" + n, "Direktheizung")->Kind = GeneratorKind::DirectElectric;
            systems.Links.AddUnitCircuitLink(unit->ID(), circuit->ID(), 1.0f);
        }
    }
};

void BM_HeatingChain20Zones(benchmark::State& s)
{
    TBuilding t;
    int passes = 0;
    for (auto _ : s) {
        SystemsChainState state;
        RunSystemsChain(
            t.building, t.systems, nullptr, t.parameters,
            [](const std::map<std::string, MonthSeries>& gains, SystemsChainState& st) {
                st.HeatingDemand.clear();
                for (int z = 0; z < 20; ++z) {
                    const std::string id = "z_" + std::to_string(z);
                    MonthSeries& q = st.HeatingDemand[id];
                    const auto g = gains.find(id);
                    for (int m = 0; m < 12; ++m) {
                        const double base = m >= 4 && m <= 8 ? 0.0 : 1500.0;
                        q[std::size_t(m)] = std::max(0.0, base - 0.9 * (g == gains.end() ? 0.0 : g->second[std::size_t(m)]));
                    }
                }
            },
            state);
        passes = state.Passes;
        benchmark::DoNotOptimize(state.FinalEnergy);
    }
    s.counters["passes"] = passes;
}
BENCHMARK(BM_HeatingChain20Zones)->Unit(benchmark::kMicrosecond);

}  // namespace

