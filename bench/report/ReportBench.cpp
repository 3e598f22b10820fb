// Goals: a report of 2 000 paragraphs and 200 tables written through the text primitives and
// saved as RTF in under 150 ms, as ODT in under 300 ms; reading the shipped "Standard.rtf"
// layout in under 5 ms; 200 monthly value tables written and saved as RTF in under 100 ms.

#include "model/ProjektDokument.h"
#include "report/Ausgabe.h"
#include "report/WertTabellen.h"
#include "report/odt/Odt.h"
#include "report/rtf/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Write(TfrmAusgabe& a)
{
    a.Doc.Clear();
    for (int i = 0; i < 2000; ++i) {
        a.TAddF(QStringLiteral("#FZeile %d: U|DW = %.3n W/(m²K)\t"), {FmtArg(i), FmtArg(0.24 + i)});
        a.TAdd2(QStringLiteral("Außenwand Nord"));
        a.TAddX();
        if (i % 10 == 9) {
            const int t = a.Doc.CreateTable(QStringLiteral("Tabelle%1").arg(i), 4, 6, {2268, 2268, 2268, 2834});
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 4; ++c) {
                    a.Doc.MoveToCell(t, c, r);
                    a.TAddF(QStringLiteral("%.2f"), {FmtArg(r * 1.5 + c)});
                }
            a.GotoDocEnd();
        }
    }
}

void BM_ReportToRtf(benchmark::State& state)
{
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
    for (auto _ : state) {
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
    const QByteArray rtf = f.readAll();
    for (auto _ : state) {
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
        for (int i = 0; i < 200; ++i)
            WriteMonatsTabelle(outWP, &a, QStringLiteral("Monat"), QStringLiteral("Monatsbilanz"), QStringLiteral("Zone 1"),
                               captions, units, {2.5, 2.5, 2.5, 2.5}, {2, 2, 2, 2}, values, {0, 1, 0, 2},
                               {true, true, false, true}, {false, false, true, false}, true);
        benchmark::DoNotOptimize(WriteRtf(a.Doc));
    }
}
BENCHMARK(BM_MonatsTabellenToRtf)->Unit(benchmark::kMillisecond);

} // namespace
