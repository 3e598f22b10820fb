// Goals: a report of 2 000 paragraphs and 200 tables written through the text primitives and
// saved as RTF in under 150 ms, as ODT in under 300 ms; reading the shipped "Standard.rtf"
// layout in under 5 ms; 200 monthly value tables written and saved as RTF in under 100 ms;
// a block look-up in catalogues of some hundred rows in under 20 us.

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "report/Ausgabe.h"
#include "report/Bausteine.h"
#include "report/Berichtauswahl.h"
#include "model/Projekttabellen.h"
#include "platform/db/CsvStream.h"
#include "report/WertTabellen.h"
#include "report/odt/Odt.h"
#include "report/rtf/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times the report code from its text primitives to saved files, and the catalogue and selection
// code around it. Write fills one document with paragraphs and tables for both the RTF and the ODT
// benchmark, so their times differ by the output format. The other benchmarks cover reading a
// layout, monthly tables, the block look-up, the block tree and loading a selection. Catalogues,
// input files and values are prepared before each timed loop.
void Write(TfrmAusgabe& a)
{
    a.Doc.Clear();
    for (int i = 0; i < 2000; ++i) {
        a.TAddF(QStringLiteral("#FZeile %d: U|DW = %.3n W/(m²K)\t"), {FmtArg(i), FmtArg(0.24 + i)});
        a.TAdd2(QStringLiteral("Außenwand Nord"));
        a.TAddX();
        // True for i = 9, 19, ... 1999, which gives 200 tables spread evenly among the 2000
        // paragraphs. Using i in the name keeps the table names distinct.
        if (i % 10 == 9) {
            const int t = a.Doc.CreateTable(QStringLiteral("Tabelle%1").arg(i), 4, 6, {2268, 2268, 2268, 2834});
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 4; ++c) {
                    a.Doc.MoveToCell(t, c, r);
                    // The values run from 0.00 in the first cell to 5 * 1.5 + 3 = 10.50 in the
                    // last.
                    a.TAddF(QStringLiteral("%.2f"), {FmtArg(r * 1.5 + c)});
                }
            // Filling the cells leaves the writing position in the last one. Going to the end
            // makes the next paragraph follow the table instead of landing in it.
            a.GotoDocEnd();
        }
    }
}

void BM_ReportToRtf(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
    for (auto _ : state) {
        // Write empties the document first, so the one report object can serve all rounds without
        // growing. Filling the document is part of the measured time, as well as saving it.
        Write(a);
        benchmark::DoNotOptimize(WriteRtf(a.Doc));
    }
}
BENCHMARK(BM_ReportToRtf)->Unit(benchmark::kMillisecond);

void BM_ReportToOdt(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    TfrmAusgabe a(amBericht, doc, QString(), QString(), outOO, 0);
    QTemporaryDir dir;
    // The same path serves every round. The folder is removed with dir when the benchmark ends.
    const QString file = dir.filePath(QStringLiteral("b.odt"));
    for (auto _ : state) {
        Write(a);
        benchmark::DoNotOptimize(WriteOdt(a.Doc, file));
    }
}
BENCHMARK(BM_ReportToOdt)->Unit(benchmark::kMillisecond);

void BM_ReadStandardRtf(benchmark::State& state)
{
    QFile f(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "template.adb"));
    f.open(QIODevice::ReadOnly);
    // The bytes are read once, ahead of the loop, so the time covers parsing and not disk access.
    const QByteArray rtf = f.readAll();
    for (auto _ : state) {
        // A new document per round keeps content of the previous read out of the measurement.
        TBerichtDokument d;
        benchmark::DoNotOptimize(ReadRtfDocument(rtf, d));
    }
}
BENCHMARK(BM_ReadStandardRtf)->Unit(benchmark::kMicrosecond);

void BM_MonatsTabellenToRtf(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
    QList<TfMonthlyValues> values(4);
    for (int k = 0; k < 4; ++k)
        for (int m = 0; m < 12; ++m)
            values[k][std::size_t(m)] = float(1000 + 37 * m + 11 * k) / 3.0f;
    const QStringList captions{QStringLiteral("Q|Dh"), QStringLiteral("Q|Dw"), QStringLiteral("Q|Dl"), QStringLiteral("Q|Dc")};
    const QStringList units(4, QStringLiteral("kWh"));
    for (auto _ : state) {
        a.Doc.Clear();
        // Every list in the call has four entries, one for each of the four value sets. A further
        // column needs an entry in all of them.
        for (int i = 0; i < 200; ++i)
            WriteMonatsTabelle(outWP, &a, QStringLiteral("Monat"), QStringLiteral("Monatsbilanz"), QStringLiteral("Zone 1"),
                               captions, units, {2.5, 2.5, 2.5, 2.5}, {2, 2, 2, 2}, values, {0, 1, 0, 2},
                               {true, true, false, true}, {false, false, true, false}, true);
        // The 200 tables stand in one document, which is turned into RTF once per round; the time
        // includes both steps.
        benchmark::DoNotOptimize(WriteRtf(a.Doc));
    }
}
BENCHMARK(BM_MonatsTabellenToRtf)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Catalogues of 500 text modules, 300 charts and tables each and the shipped number of forms,
// indexed on their keys as the data module keeps them (test data).
void BM_GetData(benchmark::State& state)
{
    QTemporaryDir dir;
    // The key's index is made current while the table is still empty, so the rows appended later
    // go into an indexed table.
    auto make = [](TMemTable& t, const QString& columns, const QString& key) {
        t.SetFields(QString(columns).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        t.Open();
        t.AddIndex(key, key);
        t.SetIndexName(key);
    };
    TMemTable bausteine(QStringLiteral("BausteinTabelle")), grafiken(QStringLiteral("GrafikTabelle")),
        tabellen(QStringLiteral("TabellenTabelle")), formulare(QStringLiteral("FormTabelle"));
    make(bausteine, ColumnListText(saKatalog, QStringLiteral("baustein")), QStringLiteral("Baustein"));
    make(grafiken, ColumnListText(saKatalog, QStringLiteral("Grafik")), QStringLiteral("Bezeichnung"));
    make(tabellen, ColumnListText(saKatalog, QStringLiteral("Tabelle")), QStringLiteral("Bezeichnung"));
    make(formulare, TReferenzTabellen::Schema(QStringLiteral("FormTabelle")), QStringLiteral("Name"));
    // Appends one row with a single field set, plus a second one if f2 is named. Post completes
    // the row, so both fields must be set before it.
    auto add = [](TMemTable& t, const QString& field, const QString& value, const QString& f2 = {}, const QString& v2 = {}) {
        t.Append();
        t.FieldByName(field).SetAsString(value);
        if (!f2.isEmpty())
            t.FieldByName(f2).SetAsString(v2);
        t.Post();
    };
    for (int i = 0; i < 500; ++i) {
        const QString file = QStringLiteral("t%1.rtf").arg(i);
        add(bausteine, QStringLiteral("Baustein"), QStringLiteral("Text %1").arg(i), QStringLiteral("Filename"), file);
        QFile f(dir.path() + QLatin1Char('/') + file);
        // Opening for writing is enough to create the file. It stays empty, since this benchmark
        // looks modules up and does not output their text.
        f.open(QIODevice::WriteOnly);
    }
    for (int i = 0; i < 300; ++i) {
        add(grafiken, QStringLiteral("Bezeichnung"), QStringLiteral("Grafik %1").arg(i));
        add(tabellen, QStringLiteral("Bezeichnung"), QStringLiteral("Tabelle %1").arg(i));
    }
    for (int i = 0; i < 50; ++i)
        add(formulare, QStringLiteral("Name"), QStringLiteral("Formular %1").arg(i));
    // Holds pointers to the local tables and, unlike the context of a full report run, is given no
    // Bericht table.
    TBausteinKontext k;
    k.Bausteine = &bausteine;
    k.Grafiken = &grafiken;
    k.Tabellen = &tabellen;
    k.Formulare = &formulare;
    k.TxtPath = dir.path() + QLatin1Char('/');
    k.Modus = modeFree;
    // Both keys lie in the middle of their catalogues: 250 of 500 text modules, 25 of 50 forms.
    const QString text = QStringLiteral("Text 250"), form = QStringLiteral("Formular 25");
    bool flip = false;
    for (auto _ : state) {
        TBausteinDaten d;
        // Turns true in the first round, so the look-ups alternate between text module and form,
        // starting with the text module. The reported time is therefore a mean over both kinds.
        flip = !flip;
        benchmark::DoNotOptimize(GetData(k, flip ? text : form, d, -1, false));
    }
}
BENCHMARK(BM_GetData)->Unit(benchmark::kMicrosecond);

// The report page's tree from 2 000 catalogue rows: 1 000 text modules, 500 charts, 400 tables
// and 100 forms (test data). Goal: under 50 ms.
void BM_BausteinBaum(benchmark::State& state)
{
    // No index is set here, so the rows are not offered in key order.
    auto make = [](TMemTable& t, const QString& columns) {
        t.SetFields(QString(columns).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        t.Open();
    };
    TMemTable bausteine(QStringLiteral("BausteinTabelle")), grafiken(QStringLiteral("GrafikTabelle")),
        tabellen(QStringLiteral("TabellenTabelle")), formulare(QStringLiteral("FormTabelle"));
    make(bausteine, ColumnListText(saKatalog, QStringLiteral("baustein")));
    make(grafiken, ColumnListText(saKatalog, QStringLiteral("Grafik")));
    make(tabellen, ColumnListText(saKatalog, QStringLiteral("Tabelle")));
    make(formulare, TReferenzTabellen::Schema(QStringLiteral("FormTabelle")));
    auto add = [](TMemTable& t, const char* field, int n, const char* prefix) {
        for (int i = 0; i < n; ++i) {
            t.Append();
            // Since 7919 shares no factor with any n used here, the remainders hit each number
            // from 0 to n - 1 exactly once, but out of order. For n = 1000 they start 0, 919, 838.
            // The names are thus unique and unsorted. An n that is a multiple of 7919 would give
            // every row the number 0.
            t.FieldByName(QString::fromLatin1(field)).SetAsString(QStringLiteral("%1 %2").arg(QString::fromLatin1(prefix)).arg((i * 7919) % n));
            // FindField is tested for null because the four tables share this lambda and need not
            // all have the column.
            if (TField* f = t.FindField(QStringLiteral("WG18599Valid")))
                f->SetAsBoolean(true);
            // The table name is tested too, so a Typ column in another catalogue is left unset.
            if (TField* f = t.FindField(QStringLiteral("Typ")); f && t.Name() == QLatin1String("FormTabelle"))
                f->SetAsInteger(3);
            t.Post();
        }
    };
    add(bausteine, "Baustein", 1000, "Text");
    add(grafiken, "Bezeichnung", 500, "Grafik");
    add(tabellen, "Bezeichnung", 400, "Tabelle");
    add(formulare, "Name", 100, "Formular");
    TBausteinKontext k;
    k.Bausteine = &bausteine;
    k.Grafiken = &grafiken;
    k.Tabellen = &tabellen;
    k.Formulare = &formulare;
    const QStringList variants{QStringLiteral("Stammdaten"), QStringLiteral("Variante 1"), QStringLiteral("Variante 2")};
    for (auto _ : state)
        benchmark::DoNotOptimize(BausteinBaum(k, 0, variants));
}
BENCHMARK(BM_BausteinBaum)->Unit(benchmark::kMillisecond);

// Loading a selection file of 200 rows into the master data (test data). Goal: under 20 ms.
void BM_LoadBerichtAuswahl(benchmark::State& state)
{
    QTemporaryDir dir;
    TProjektDokument doc(prjWG, dir.path(), QString());
    // A reference to the project's own table, not a copy: the rows added here are those
    // SaveBerichtAuswahl finds in doc.
    TMemTable& bericht = doc.PTabellen->BerichtTabelle;
    for (int i = 0; i < 200; ++i) {
        bericht.Append();
        bericht.FieldByName(QStringLiteral("ID")).SetAsInteger(1000 + i);
        // Cycles through 0 to 3, so each type gets 50 of the 200 rows.
        bericht.FieldByName(QStringLiteral("Typ")).SetAsInteger(i % 4);
        bericht.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Baustein %1").arg(i));
        bericht.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(i);
        bericht.FieldByName(QStringLiteral("Variante")).SetAsInteger(0);
        bericht.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(0);
        bericht.Post();
    }
    const QString file = dir.path() + QStringLiteral("/bench.sel");
    // The file to load is written by the matching save function, once and outside the timing. It
    // must come after the rows are posted and before the first load.
    SaveBerichtAuswahl(doc, file);
    for (auto _ : state)
        LoadBerichtAuswahl(doc, file, 0);
}
BENCHMARK(BM_LoadBerichtAuswahl)->Unit(benchmark::kMillisecond);

} // namespace
