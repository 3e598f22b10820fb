// Goals: a 12-month template of 4 series drawn to a 4 016-px PNG in under 80 ms; all value
// codes of a 30-variant project (every code, every variant, every index) in under 5 ms.

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "charts/DrawGrafik.h"
#include "charts/Grafikwerte.h"
#include "report/charts/ui/ChartRenderer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QApplication& App()
{
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "trv-bench-charts";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

// A project of 30 variants with monthly values (test data).
std::unique_ptr<TProjektDokument> Projekt()
{
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
    doc->NewProject();
    for (int v = 1; v < VariantCount; ++v)
        doc->ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), QStringLiteral("V%1").arg(v),
                                        QStringLiteral("%1/Variante %1").arg(v));
    ReloadVariantenListen(*doc);
    for (int v = 0; v < VariantCount; ++v) {
        TPCommonDaten& r = doc->PResultsData[std::size_t(v)];
        r.Qh = 10000 + v;
        r.An = 150;
        r.AHuelle = 400;
        for (int m = 0; m < 12; ++m)
            r.Qhm[std::size_t(m)] = float(100 * m + v);
        doc->OekoDaten[std::size_t(v)].Nutzung1 = 30;
    }
    return doc;
}

void BM_DrawGrafikPng(benchmark::State& state)
{
    App();
    TChartRenderer::Install();
    auto doc = Projekt();
    TGrafikQuelle q(*doc);
    TMemTable grafiken(QStringLiteral("GrafikTabelle"));
    grafiken.SetFields(ColumnListText(saKatalog, QStringLiteral("Grafik")).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    grafiken.Open();
    TMemTable werte(QStringLiteral("GrafikwerteTabelle"));
    werte.SetFields(TReferenzTabellen::Schema(QStringLiteral("GrafikwerteTabelle")));
    werte.Open();
    TChartTemplate t;
    for (int s = 0; s < 4; ++s) {
        TChartReihe r;
        r.Farbe = QColor(40 * s, 80, 160);
        t.Reihen.push_back(r);
        werte.Append();
        werte.FieldByName(QStringLiteral("Wert")).SetAsInteger(1100 + s);
        werte.FieldByName(QStringLiteral("Titel")).SetAsString(QStringLiteral("Reihe %1").arg(s));
        werte.Post();
    }
    grafiken.Append();
    grafiken.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Monate"));
    grafiken.FieldByName(QStringLiteral("Vartyp")).SetAsInteger(1);
    grafiken.FieldByName(QStringLiteral("Wertetyp")).SetAsInteger(2);
    for (int s = 0; s < 4; ++s)
        grafiken.FieldByName(QStringLiteral("Wert%1").arg(s + 1)).SetAsInteger(1100 + s);
    grafiken.FieldByName(QStringLiteral("ChartData")).SetAsBytes(t.ToText().toUtf8());
    grafiken.Post();
    QByteArray png;
    const bool asPng = state.range(0) != 0;
    for (auto _ : state) {
        DrawGrafik(q, grafiken, werte, 1, 0, QStringLiteral("Monate"), asPng, png);
        benchmark::DoNotOptimize(png.size());
    }
}
// Argument 1: the PNG of the report; 0: the SVG (the chart alone, without the raster).
BENCHMARK(BM_DrawGrafikPng)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_AllValueCodes(benchmark::State& state)
{
    auto doc = Projekt();
    TGrafikQuelle q(*doc);
    for (auto _ : state) {
        double sum = 0;
        for (const TGrafikCode& c : GrafikCodes())
            for (int v = 0; v < VariantCount; ++v) {
                const int n = c.Art == gcMonat ? 12 : c.Art == gcNutzung ? 30 : c.Art == gcReihe ? GetGrafikCount(q, c.Code, v, 0) : 0;
                for (int i = c.Art == gcJahr ? 0 : 1; i <= std::max(n, 0); ++i)
                    sum += GetGrafikValue(q, c.Code, v, i, 0);
            }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_AllValueCodes)->Unit(benchmark::kMillisecond);

}  // namespace
