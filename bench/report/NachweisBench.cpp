// Goal: each of the GEG proof (with the renewable-energy proof of GEG 2020 and of § 71) and the
// short results written for one variant in under 10 ms. The result figures are test data.

#include "model/ProjektDokument.h"
#include "model/VariantenDaten.h"
#include "report/Ausgabe.h"
#include "report/sections/GEGNachweis.h"
#include "report/sections/Kurzergebnisse.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// Times three report sections for variant 0: the GEG proof under GEGMode 3 and 5, and the short
// results under mode 5. Each benchmark builds its own TNachweisBench, whose constructor sets the
// law, the resource paths and the result figures. The timed loops then only empty the report
// document and write the section again.
struct TNachweisBench {
    TProjektDokument doc{prjWG, QDir::tempPath(), QString()};
    // Must stay below doc: members are constructed in declaration order, and this one takes doc as
    // an argument.
    TfrmAusgabe a{amBericht, doc, QString(), QString(), outWP, 0};

    explicit TNachweisBench(int law)
    {
        doc.Optionen.GEGMode = std::uint8_t(law);
        // Follows the assignment of GEGMode, so the texts are applied with the chosen law already
        // in the options.
        doc.ApplyLawTexts();
        TAusgabeOrte orte;
        orte.ResPath = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
        a.SetOrte(orte);
        a.ResSubDir = QStringLiteral("WP/");
        TPCommonDaten& r = doc.PResultsData[0];
        // By these figures 240 / 600 = 0.4 stays below 0.45, and 15000 / 300 = 50 below 54.
        r.Ht = 240, r.AHuelle = 600, r.zulHt = 0.45f, r.Qp = 15000, r.An = 300, r.zulQA = 54, r.Qp_pv = 1200;
        r.Ref_Qp_Faktor = 0.75f, r.Qoutg_EEG = 20000, r.ErfuellungEE = 1, r.b65EERequired = true;
        for (int i : {0, 2, 4, 6, 8}) {
            r.EEDaten[std::size_t(i)].Used = true;
            r.EEDaten[std::size_t(i)].Deckung = 2000;
            r.EEDaten[std::size_t(i)].DeckungAnteil = 0.1f;
            r.EEDaten[std::size_t(i)].Erfuellung = 0.7f;
        }
    }
};

void BM_GEGNachweis2020(benchmark::State& state)
{
    TNachweisBench b(3);
    for (auto _ : state) {
        b.a.Doc.Clear();
        WriteGEGNachweis(b.a, 0, 77);
    }
}
BENCHMARK(BM_GEGNachweis2020)->Unit(benchmark::kMillisecond);

void BM_GEGNachweis71(benchmark::State& state)
{
    TNachweisBench b(5);
    for (auto _ : state) {
        b.a.Doc.Clear();
        WriteGEGNachweis(b.a, 0, 77);
    }
}
BENCHMARK(BM_GEGNachweis71)->Unit(benchmark::kMillisecond);

void BM_Kurzergebnisse(benchmark::State& state)
{
    TNachweisBench b(5);
    TKurzQuellen q;
    q.Version = QStringLiteral("1.0.0");
    // Returns null for whatever arguments it gets, so this run has no building behind the short
    // results.
    q.Gebaeude = [](int, bool) { return nullptr; };
    for (auto _ : state) {
        b.a.Doc.Clear();
        WriteKurzergebnisse(b.a, 0, 77, prjWG, q);
    }
}
BENCHMARK(BM_Kurzergebnisse)->Unit(benchmark::kMillisecond);

}  // namespace
