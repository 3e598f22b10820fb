// Goals: 10 000 text variables of mixed numbers in under 20 ms (the catalogue is indexed by
// number); a text module of 500 placeholders resolved in under 20 ms; the passes' cost per
// module stays the same however many modules the document already holds (linear in total).

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "report/Ausgabe.h"
#include "report/Textvariablen.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

TReferenzTabellen& Kataloge()
{
    static TReferenzTabellen* refs = [] {
        auto* t = new TReferenzTabellen;
        TReferenzMeldungen quiet{[](const QString&) {}, [](const QString&) {}};
        LoadReferenceTables(*t, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        return t;
    }();
    return *refs;
}

void Fill(TProjektDokument& doc)
{
    for (int v = 0; v < 3; ++v) {
        TPCommonDaten& r = doc.PResultsData[std::size_t(v)];
        r.Qp = 15000.0f + float(v);
        r.An = 300;
        r.VolBrut = 937.5f;
        r.AHuelle = 600;
        r.Ht = 240;
        doc.OekoDaten[std::size_t(v)].InvestNetto = 1000;
    }
}

void BM_GetTextVariable(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    Fill(doc);
    TTextVariablenKontext k;
    k.Dokument = &doc;
    k.Katalog = &Kataloge().VarTabelle;
    TTextVariablen vars(k);
    const int numbers[] = {111, 126, 201, 224, 242, 252, 254, 270, 277, 295, 215, 233, 405, 452, 550, 600, 819, 831, 150, 999};
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            TVarWert value;
            QString einheit;
            int precision = 2;
            vars.GetTextVariable(numbers[i % 20], 1 + i % 2, value, einheit, precision);
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(BM_GetTextVariable)->Unit(benchmark::kMillisecond);

// One module of n paragraphs with a formula and a variable each, appended and resolved.
void AppendModule(TfrmAusgabe& a, int paragraphs)
{
    const int first = int(a.Doc.body.blocks.size());
    for (int i = 0; i < paragraphs; ++i) {
        TDocBlock b;
        TDocRun r;
        r.text = QStringLiteral("Einsparung [[#V252*0,75;;%.1n]] kWh und #V242 % gegenüber dem Bestand.");
        b.para.runs << r;
        a.Doc.body.blocks << b;
    }
    a.SetFragmentBlocks(first, int(a.Doc.body.blocks.size()) - 1);
    a.Doc.GotoDocEnd();
    a.ReplaceTextObjects(1, 1);
    a.ReplaceTextFormulas(1, QStringLiteral("Bench"));
}

void BM_TextModule500Placeholders(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    Fill(doc);
    TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
    a.Katalog = &Kataloge();
    for (auto _ : state) {
        a.Doc.Clear();
        AppendModule(a, 250);  // 250 formulas and 250 variables
    }
}
BENCHMARK(BM_TextModule500Placeholders)->Unit(benchmark::kMillisecond);

void BM_PassesOverManyModules(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    Fill(doc);
    TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
    a.Katalog = &Kataloge();
    for (auto _ : state) {
        a.Doc.Clear();
        for (int m = 0; m < state.range(0); ++m)
            AppendModule(a, 5);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PassesOverManyModules)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
