// Creating a variant and merging two variants into a combination on the large project of the
// project-file benchmark (300 elements, 100 windows, 50 constructions, 20 zones, 200 systems
// rows): each should stay well under half a second.

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "project/VariantOps.h"
#include "project/VariantenWechsel.h"

#include "SampleProjekt.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

struct TBench {
    TBench()
    {
        static int argc = 1;
        static char name[] = "trv_bench_variants";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        static bool paths = [] {
            const QString root = QDir::tempPath() + QStringLiteral("/trv-bench-variants");
            QDir().mkpath(root);
            InitTestAppPaths(root);
            Settings().SetValue(eixNoUndo, true);
            return true;
        }();
        (void)paths;
        doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        TSampleCounts counts;
        counts.elements = 300;
        counts.windows = 100;
        counts.constructions = 50;
        counts.zones = 20;
        counts.systems = 200;
        FillSampleProjekt(*doc, {{QStringLiteral("Stammdaten"), 0}}, counts);
        wechsel = std::make_unique<TVariantenWechsel>(*doc, fenster);
        ops = std::make_unique<TVariantOps>(*doc, *wechsel, fenster, opsFenster);
    }
    // A variant of the master data, registered and copied, with one entry of the tag changed.
    int Variant(const QString& name, int tag)
    {
        const int nr = NewVarNr(*doc);
        ops->RegisterVariante(name, nr, name);
        ops->CreateVariante(0, nr);
        TMemTable& table = *doc->VariantTableByTag(nr, tag);
        table.First();
        for (int i = 0; i < table.FieldCount(); ++i) {
            table.Fields(i).SetRequired(false);
            table.Fields(i).SetRange(std::nullopt, std::nullopt);
        }
        table.Edit();
        table.FieldByName(QStringLiteral("Bauteilname")).SetAsString(name);
        table.Post();
        return nr;
    }

    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    IVariantenFenster fenster;
    IVariantOpsFenster opsFenster;
    std::unique_ptr<TProjektDokument> doc;
    std::unique_ptr<TVariantenWechsel> wechsel;
    std::unique_ptr<TVariantOps> ops;
};

void BM_CreateVariante(benchmark::State& state)
{
    TBench bench;
    bench.ops->RegisterVariante(QStringLiteral("Neu"), 1, QStringLiteral("Neu"));
    for (auto _ : state)
        bench.ops->CreateVariante(0, 1);
}
BENCHMARK(BM_CreateVariante)->Unit(benchmark::kMillisecond);

void BM_TabKombiTwoVariants(benchmark::State& state)
{
    TBench bench;
    const int roof = bench.Variant(QStringLiteral("Dach"), tagFlaechen);
    const int window = bench.Variant(QStringLiteral("Fenster"), tagFenster);
    const int kombi = NewVarNr(*bench.doc);
    bench.ops->RegisterVariante(QStringLiteral("Kombi"), kombi, QStringLiteral("Kombi"));
    for (auto _ : state) {
        state.PauseTiming();
        bench.doc->AktiveVariante = 0;
        bench.ops->CreateVariante(0, kombi);
        bench.doc->AktiveVariante = kombi;
        TPrjTables2& set = *bench.doc->PrjTabellen[std::size_t(kombi)];
        state.ResumeTiming();
        for (int v : {roof, window})
            for (TMemTable* table : {&set.FlaechenTabelle, &set.AufbauTabelle, &set.FensterTabelle,
                                     &set.FAufbauTabelle, &set.WbrueckenTabelle, &set.RaumTabelle,
                                     &set.RoomTabelle, &set.BeleuchtungTabelle, &set.ZonenLookup2})
                bench.ops->TabKombi(v, *table);
    }
}
BENCHMARK(BM_TabKombiTwoVariants)->Unit(benchmark::kMillisecond);

} // namespace


