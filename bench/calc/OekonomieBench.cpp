// The economic basis and results of 30 variants of one project, as a calculation of every
// variant runs them. Goal: under 1 ms together. Settings and energies are invented.

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "results/Oekonomie.h"

#include <benchmark/benchmark.h>

namespace {

void Wirtschaftlichkeit30(benchmark::State& state)
{
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    doc.NewProject();
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    p.Edit();
    for (const auto& [f, v] : {std::pair{"Nutzung1", 20.0}, {"Nutzung2", 15.0}, {"Kreditlaufzeit", 10.0},
                               {"Kapitalzins", 3.0}, {"KalkZins", 3.0}, {"MWEnergie", 2.0}, {"TOel", 1.0},
                               {"TGas", 0.12}, {"PGas", 4.0}, {"SArbeitspHT", 0.35}})
        p.FieldByName(QString::fromLatin1(f)).SetAsFloat(v);
    p.Post();
    for (auto _ : state) {
        for (int v = 0; v < VariantCount; ++v) {
            doc.OekoDaten[std::size_t(v)] = TOekoDaten{};
            CalcWirtschaftlichkeit(doc, v);
            TOekoDaten& o = doc.OekoDaten[std::size_t(v)];
            o.ETREndenergie[1] = 20000.0f - 300.0f * float(v);
            o.ETREndenergie[10] = 2000;
            doc.PResultsData[std::size_t(v)].Qe = 22000.0f - 300.0f * float(v);
            CalcOekoErgebnis(doc, v);
        }
        benchmark::DoNotOptimize(doc.OekoDaten[29].KostenJahr);
    }
}
BENCHMARK(Wirtschaftlichkeit30)->Unit(benchmark::kMicrosecond);

}  // namespace
