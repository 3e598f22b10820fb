// Goal: the non-residential block frame writes 500 blocks of short text modules (look-up, head,
// file, placeholder passes, tail with a table-of-contents entry) into the document model in
// under 50 ms, so that the frame never dominates a report. Catalogue and texts are test data.

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "report/Ausgabe.h"
#include "report/Bausteine.h"
#include "report/NwgBaustein.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times the block frame on 500 text modules whose catalogue rows and RTF files are made
// beforehand. The tables are reached through one TBausteinKontext, which the writer obtains from a
// callback. Each round resets the report and then outputs the blocks by name, in catalogue order.
// After the loop the result of the last round is checked, so that a run that wrote nothing does
// not pass as a fast one.
void BM_NwgFrame500TextBlocks(benchmark::State& state)
{
    QTemporaryDir dir;
    // Fields are set and the table opened before the index is added. An empty key skips the index,
    // as for the bericht table below.
    auto make = [](TMemTable& t, const QString& columns, const QString& key) {
        t.SetFields(QString(columns).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        t.Open();
        if (!key.isEmpty()) {
            t.AddIndex(key, key);
            t.SetIndexName(key);
        }
    };
    TMemTable bausteine(QStringLiteral("BausteinTabelle")), grafiken(QStringLiteral("GrafikTabelle")),
        tabellen(QStringLiteral("TabellenTabelle")), formulare(QStringLiteral("FormTabelle")),
        bericht(QStringLiteral("CalcBerichtTabelle"));
    make(bausteine, ColumnListText(saKatalog, QStringLiteral("baustein")), QStringLiteral("Baustein"));
    make(grafiken, ColumnListText(saKatalog, QStringLiteral("Grafik")), QStringLiteral("Bezeichnung"));
    make(tabellen, ColumnListText(saKatalog, QStringLiteral("Tabelle")), QStringLiteral("Bezeichnung"));
    make(formulare, TReferenzTabellen::Schema(QStringLiteral("FormTabelle")), QStringLiteral("Name"));
    make(bericht, QStringLiteral("`ID` int64; `Typ` int; `Bezeichnung` text 120; `Filename` text 255; `Format` int"), {});
    QStringList names;
    for (int i = 0; i < 500; ++i) {
        // Row and file share the number: "Text 7" points to "t7.rtf".
        const QString file = QStringLiteral("t%1.rtf").arg(i);
        names << QStringLiteral("Text %1").arg(i);
        bausteine.Append();
        bausteine.FieldByName(QStringLiteral("Baustein")).SetAsString(names.last());
        bausteine.FieldByName(QStringLiteral("Filename")).SetAsString(file);
        bausteine.FieldByName(QStringLiteral("SValid")).SetAsBoolean(true);
        bausteine.FieldByName(QStringLiteral("VValid")).SetAsBoolean(true);
        bausteine.FieldByName(QStringLiteral("Linecont")).SetAsBoolean(true);
        bausteine.FieldByName(QStringLiteral("Headline")).SetAsBoolean(true);
        bausteine.Post();
        // The file object closes at the end of each pass, so the text is on disk before the timed
        // loop starts.
        QFile f(dir.path() + QLatin1Char('/') + file);
        f.open(QIODevice::WriteOnly);
        // In RTF \'e4 is the byte E4, an "ä" in the ANSI code page. The check after the loop looks
        // for the second sentence, so the two texts must change together.
        f.write("{\\rtf1\\ansi Ein kurzer Textbaustein mit zwei S\\'e4tzen. Er steht im Bericht.\\par}");
    }
    TBausteinKontext k;
    // The context holds plain pointers to the local tables, so these must outlive it and the
    // writer.
    k.Bausteine = &bausteine;
    k.Grafiken = &grafiken;
    k.Tabellen = &tabellen;
    k.Formulare = &formulare;
    k.Bericht = &bericht;
    k.TxtPath = dir.path() + QLatin1Char('/');
    k.PrjMode = prjNWG;
    k.Modus = modeFree;
    // Captures k by reference but returns a copy of it on each call, so k has to live as long as
    // the writer.
    TNwgBausteinWriter writer([&k] { return k; });
    TProjektDokument doc(prjNWG, QDir::tempPath(), QString());
    TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
    a.BGaugeInc = 1000;
    for (auto _ : state) {
        // Document, contents list and page-break flag are all put back, so that every round starts
        // alike. If Inhalt were not cleared, two rounds would leave 1000 entries instead of 500
        // and the check below would fail.
        a.Doc.Clear();
        a.Inhalt.clear();
        a.LastPageBreak = true;
        for (const QString& name : names)
            writer.OutputBaustein(a, name, 0, 0, 0);
        benchmark::DoNotOptimize(a.Doc.body.blocks.size());
    }
    // Expects exactly one contents entry per block.
    if (a.Inhalt.size() != names.size() || !a.Doc.PlainText().contains(QStringLiteral("Er steht im Bericht.")))
        state.SkipWithError("the blocks were not written");
    state.counters["Bloecke"] = double(names.size());
}
BENCHMARK(BM_NwgFrame500TextBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
