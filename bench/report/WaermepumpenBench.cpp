// Goal: the heat-pump share of a variant's generator blocks (all generator blocks of a variant
// with 40 generators under 30 ms): ten heat pumps with 35 test points each (five sinks, seven
// sources), a hot-water data set and their monthly tables.

#include "BerichtKernelFixture.h"

#include "kernel/HeatGenerators.h"
#include "model/ProjektDokument.h"
#include "report/Ausgabe.h"
#include "report/blocks/WaermepumpenBloecke.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// Test data.
struct TWaermepumpen {
    TBerichtKernelFixture f;
    TWaermepumpen()
    {
        auto& u = f.Heizeinheit(1, "Heizung");
        for (int i = 1; i <= 10; ++i) {
            auto& g = f.Erzeuger<k18599::HeatPump>(u, 'h', 8, i, "WP", "id_Electrical");
            for (int s = 0; s < 5; ++s)
                for (int q = 0; q < 7; ++q)
                    g.AddHeatingDataPoint(0, "p", "p", float(-15 + 5 * q), float(35 + 5 * s), 2.0f + 0.1f * q, 0.8f);
            for (int q = 0; q < 4; ++q) g.AddDHWDataPoint("d", "d", float(5 * q), 55, 2.5f, 30, 0);
            for (int m = 0; m < 12; ++m) g.HeatPumpFigures.SPFHeating.Months[std::size_t(m)] = 3.0f;
            f.Typobjekt<k18599::HeatPumpType>("hgen8Type_" + std::to_string(i)).SetHeatSourceKind(2);
        }
    }
};

void BM_WaermepumpenBloecke(benchmark::State& state)
{
    TWaermepumpen w;
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    for (auto _ : state) {
        TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
        a.BausteinVariante = 0;
        TBlockKontext k{a, w.f.View(), [](const std::string&) { return true; }, 1};
        const TBKObjekt u = k.Gebaeude.Heizeinheit("unitH_1");
        for (int i = 1; i <= 10; ++i) {
            const std::string n = std::to_string(i);
            WriteHeatPumpBlock(k, u.Erzeuger("hgen8_" + n), k.Gebaeude.Typobjekt("hgen8Type_" + n));
        }
        benchmark::DoNotOptimize(a.Doc.body.blocks.size());
    }
}
BENCHMARK(BM_WaermepumpenBloecke)->Unit(benchmark::kMillisecond);

}  // namespace
