// Filling a kernel building and finding every object again by identity: 50 zones, 3000
// elements, 1000 windows. Goal: under 5 ms.

#include "kernel/Objects.h"

#include <benchmark/benchmark.h>

using namespace k18599;

static void CreateAndLookUpBuilding(benchmark::State& state)
{
    constexpr int zones = 50, elementsPerZone = 60, windowsPerZone = 20;
    for (auto _ : state) {
        DIN18599Building b;
        for (int z = 0; z < zones; ++z) {
            P0Zone* zone = b.AddZone("z_" + std::to_string(z + 4), "Zone");
            for (int e = 0; e < elementsPerZone; ++e) {
                const int id = z * elementsPerZone + e;
                P2ConstructionElement* element = zone->AddConstructionElement("b_" + std::to_string(id), "Bauteil");
                if (e < windowsPerZone)
                    element->AddWindow("f_" + std::to_string(z * windowsPerZone + e), "Fenster");
            }
        }
        int found = 0;
        for (int z = 0; z < zones; ++z) {
            P0Zone* zone = b.GetZone("z_" + std::to_string(z + 4));
            found += zone != nullptr;
            for (int e = 0; e < elementsPerZone; ++e) {
                P2ConstructionElement* element = zone->GetConstructionElement("b_" + std::to_string(z * elementsPerZone + e));
                found += element != nullptr;
                if (e < windowsPerZone)
                    found += element->GetWindow("f_" + std::to_string(z * windowsPerZone + e)) != nullptr;
            }
        }
        if (found != zones * (1 + elementsPerZone + windowsPerZone))
            state.SkipWithError("an object was not found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(CreateAndLookUpBuilding)->Unit(benchmark::kMillisecond);
