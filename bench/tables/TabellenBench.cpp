// Goal: a user table of 30 variants × 6 value columns, sorted and with sums, written to the
// report document in under 10 ms.

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "model/Varianten.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "report/Ausgabe.h"
#include "report/Benutzertabelle.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Decodes at run time on each call, unlike QStringLiteral, so a call inside a timed loop is part
// of the measured time.
QString S(const char* text) { return QString::fromUtf8(text); }

// A project of 30 variants (test data).
std::unique_ptr<TProjektDokument> Projekt()
{
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
    doc->NewProject();
    // Both %1 markers take the same number: v = 7 writes key V7 with the value 7/Variante 7.
    // Variant 0 gets no entry here. The entries are written before the lists are reloaded.
    for (int v = 1; v < VariantCount; ++v)
        doc->ProjektIniFile.WriteString(S("VARIANTEN"), QStringLiteral("V%1").arg(v), QStringLiteral("%1/Variante %1").arg(v));
    ReloadVariantenListen(*doc);
    for (int v = 0; v < VariantCount; ++v) {
        TPCommonDaten& r = doc->PResultsData[std::size_t(v)];
        // Each figure except An changes steadily with v, so the variants differ and sorting has
        // distinct values to compare: Qp falls from 20000 to 17100 at v = 29, while InvestGesamt
        // rises from 0 to 29000.
        r.Qp = float(20000 - 100 * v);
        r.Qe = float(25000 - 90 * v);
        r.An = 150;
        r.EmCO = float(4000 - 10 * v);
        doc->OekoDaten[std::size_t(v)].Energiekosten = float(3000 - 5 * v);
        doc->OekoDaten[std::size_t(v)].InvestGesamt = float(1000 * v);
    }
    return doc;
}

// Measures DrawTabelle alone: the project, the one-row table description and the reference values
// are set up once before the loop, and creating and destroying the report document is kept off the
// clock.
void BM_DrawTabelle30x6(benchmark::State& state)
{
    auto doc = Projekt();
    TGrafikQuelle q(*doc);
    TMemTable tabellen(S("TabellenTabelle"));
    tabellen.SetFields(ColumnListText(saKatalog, S("Tabelle")));
    tabellen.Open();
    tabellen.Append();
    tabellen.FieldByName(S("Bezeichnung")).SetAsString(S("Varianten"));
    tabellen.FieldByName(S("Ueberschrift")).SetAsString(S("Varianten"));
    tabellen.FieldByName(S("Column1")).SetAsInteger(tzVarianten);
    // The same codes in the same order as in BM_FillTableValues30x6; change both together, or that
    // time is no longer a share of this one.
    const int codes[6] = {1010, 3010, 1005, 2001, 3001, 2017};
    for (int i = 0; i < 6; ++i) {
        // Column1 already holds the row kind, so the values start at Column2: i = 0 sets Column2
        // and Sum2, i = 5 sets Column7 and Sum7.
        tabellen.FieldByName(QStringLiteral("Column%1").arg(i + 2)).SetAsInteger(codes[i]);
        tabellen.FieldByName(QStringLiteral("Sum%1").arg(i + 2)).SetAsBoolean(true);
    }
    tabellen.FieldByName(S("SortColumn")).SetAsInteger(2);
    tabellen.FieldByName(S("SortOrder")).SetAsInteger(1);
    tabellen.Post();
    TMemTable werte(S("TabellenWerteTabelle"));
    werte.SetFields(TReferenzTabellen::Schema(S("TabellenWerteTabelle")));
    LoadTableFromCsvFile(werte, S(TRV_SOURCE_RESOURCE_DIR "Werte2.adb"), CsvFormatReferenceUTF8());
    werte.Open();
    for (auto _ : state) {
        // The report document exists before the table is written.
        state.PauseTiming();
        // A new document for each pass, so that no pass writes into one that already holds the
        // tables of earlier passes.
        auto a = std::make_unique<TfrmAusgabe>(amVorschau, *doc, QString(), QString(), outWP, 0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(DrawTabelle(*a, q, tabellen, werte, 0, 0, 0, S("Varianten")));
        state.PauseTiming();
        // Destroyed here while the clock is stopped; left to the end of the loop body, the
        // destructor would run after ResumeTiming and be counted.
        a.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrawTabelle30x6)->Unit(benchmark::kMillisecond);

// The share of collecting the rows and filling the six columns.
void BM_FillTableValues30x6(benchmark::State& state)
{
    auto doc = Projekt();
    TGrafikQuelle q(*doc);
    for (auto _ : state) {
        // A fresh list per pass, so rows cannot pile up from one pass to the next.
        QStringList rows;
        benchmark::DoNotOptimize(CollectTableRows(tzVarianten, 0, 0, q, rows));
        // One call per value column, as the columns are filled independently of the list collected
        // above.
        for (int code : {1010, 3010, 1005, 2001, 3001, 2017})
            benchmark::DoNotOptimize(FillTableValues(tzVarianten, code, 0, q, 0));
    }
}
BENCHMARK(BM_FillTableValues30x6)->Unit(benchmark::kMillisecond);

}  // namespace

