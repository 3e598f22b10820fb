// Goal: the live view with both panels shown (the shipped chart of all variants' primary
// energy and the shipped variant comparison table) drawn in under 120 ms, so that the refresh
// after every calculation stays fluid.

#include "model/CatalogueSeed.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "model/Varianten.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "report/charts/ui/ChartRenderer.h"
#include "report/ui/LiveTabelle.h"
#include "results/ui/LiveAnsicht.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QApplication& App()
{
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "trv-bench-live";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

// A project of ten variants with results (test data), variant 0 active, the shipped templates
// chosen.
std::unique_ptr<TProjektDokument> Projekt()
{
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
    doc->NewProject();
    for (int v = 1; v < 10; ++v)
        doc->ProjektIniFile.WriteString(S("VARIANTEN"), QStringLiteral("V%1").arg(v), QStringLiteral("%1/Variante %1").arg(v));
    ReloadVariantenListen(*doc);
    for (int v = 0; v < 10; ++v) {
        TPCommonDaten& r = doc->PResultsData[std::size_t(v)];
        r.Qp = float(20000 - 900 * v);
        r.Qe = float(25000 - 800 * v);
        r.An = 150;
        r.EmCO = float(4000 - 100 * v);
        doc->OekoDaten[std::size_t(v)].Energiekosten = float(3000 - 50 * v);
        doc->OekoDaten[std::size_t(v)].InvestGesamt = float(1000 * v);
    }
    doc->Modus = modeGEG;
    TMemTable& p = doc->PTabellen->ProjektTabelle;
    if (p.IsEmpty())
        p.Append();
    else
        p.Edit();
    p.FieldByName(S("GrafikName")).SetAsString(S("Primärenergie aller Varianten"));
    p.FieldByName(S("TabelleName")).SetAsString(S("Variantenvergleich"));
    p.Post();
    return doc;
}

void BM_ShowLiveResultsBothPanels(benchmark::State& state)
{
    App();
    TChartRenderer::Install();
    InstallLiveTabelle();
    TData data;
    TReferenzMeldungen quiet;
    quiet.Terminate = [](const QString&) {};
    quiet.MessageAndEnd = [](const QString&) {};
    LoadReferenceTables(data, TReferenzOrdner{S(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
    for (auto [table, sql, file] : {std::tuple{&data.GrafikTabelle, "Grafik", "Grafik.csv"},
                                    std::tuple{&data.TabellenTabelle, "Tabelle", "Tabelle.csv"}}) {
        TMemTable proto(S("proto"));
        proto.SetFields(ColumnListText(saKatalog, S(sql)));
        LoadSeedSource(proto, S(TRV_SOURCE_RESOURCE_DIR "seed/") + S(file), *table);
        table->Open();
    }
    auto doc = Projekt();

    // The main window's two panels at a usual size, both shown.
    QMainWindow window;
    auto* chart = new QDockWidget(S("LiveChart"), &window);
    auto* tab = new QDockWidget(S("LiveTab"), &window);
    auto* view = new QTextEdit;
    tab->setWidget(view);
    window.addDockWidget(Qt::RightDockWidgetArea, chart);
    window.addDockWidget(Qt::RightDockWidgetArea, tab);
    QComboBox grafik, tabelle;
    TLiveAnsicht live(chart, tab, view, &grafik, &tabelle, [&data] { return &data; }, &window);
    window.resize(1400, 900);
    chart->resize(460, 340);
    window.show();
    QApplication::processEvents();
    live.Bind(doc.get());
    // 1: the chart panel alone, 2: the table panel alone (the shares of the two).
    if (state.range(0) == 2)
        chart->hide();
    if (state.range(0) == 1)
        tab->hide();
    live.ShowLiveResults(*doc, 0);
    if ((state.range(0) != 2 && !live.ChartDrawn()) || (state.range(0) != 1 && view->toPlainText().isEmpty())) {
        state.SkipWithError("Grafik oder Tabelle wurde nicht gezeichnet");
        return;
    }
    for (auto _ : state) {
        live.ShowLiveResults(*doc, 0);
        // The panels are painted as the refresh leaves them.
        chart->repaint();
        view->viewport()->repaint();
    }
}
BENCHMARK(BM_ShowLiveResultsBothPanels)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
