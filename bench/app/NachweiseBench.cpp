// The proof dock and the detail windows. Goals: painting the whole dock under 2 ms offscreen, an
// unchanged indicator write repaints nothing (the counter "Neuzeichnungen" stays 0), and filling
// the four detail grids of a building with 22 carriers under 10 ms. The figures are test data.

#include "app/ui/Nachweise.h"
#include "kernel/Objects.h"
#include "project/LiveErgebnisse.h"
#include "results/ui/BuildingDetails.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

QApplication& App()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "trv_bench_nachweise";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

TLiveIndikatoren Indikatoren()
{
    TLiveIndikatoren i;
    i.toolQp = 50, i.toolZulQp = 54, i.toolEnEV = true;
    i.toolHt = 0.40, i.toolZulHt = 0.45, i.toolRefHt = 0.42;
    i.toolEEWG = 1.2, i.toolEE_Deckung = 0.6;
    i.toolGWPKFN = 20, i.toolZulGWPKFN = 24, i.toolQpneKFN = 40, i.toolZulQpneKFN = 55;
    i.SonderStatus = {sostOK, sostNotOK};
    i.SonderLabel = {QStringLiteral("Programm A"), QStringLiteral("Kommune B")};
    for (int k = 1; k <= 11; ++k)
        i.FiSFPEColors[std::size_t(k)] = k % 10;
    return i;
}

void DockPaint(benchmark::State& state)
{
    App();
    TNachweisePanel panel;
    panel.resize(720, 200);
    panel.Apply(Indikatoren());
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        panel.render(&painter);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(DockPaint)->Unit(benchmark::kMillisecond);

void DockUnchangedWrite(benchmark::State& state)
{
    App();
    TNachweisePanel panel;
    panel.resize(720, 200);
    const TLiveIndikatoren i = Indikatoren();
    panel.Apply(i);
    const int before = panel.Aenderungen();
    for (auto _ : state)
        panel.Apply(i);
    state.counters["Neuzeichnungen"] = panel.Aenderungen() - before;
}
BENCHMARK(DockUnchangedWrite)->Unit(benchmark::kMicrosecond);

std::shared_ptr<k18599::DIN18599Building> Gebaeude(float scale)
{
    auto b = std::make_shared<k18599::DIN18599Building>();
    for (int c = 0; c < 22; ++c) {
        const std::string id = "ET_" + std::to_string(c);
        b->CreateUserEnergySource(id, "Träger " + std::to_string(c), 0, 0, 1.1f, 1.1f, 1.0f);
        k18599::DetailCarrierEntry e{id, c % 3, {}};
        for (int m = 0; m < 12; ++m)
            e.Values.SetMonth(m, scale * float(100 * c + m));
        e.Values.SetAnnual(scale * float(1200 * c + 66));
        b->GetDetailResults().Carriers().push_back(e);
    }
    return b;
}

void DetailGrids(benchmark::State& state)
{
    App();
    TfrmBuildingDetails window(nullptr, Gebaeude(1), Gebaeude(1.1f), true);
    window.Typ()->setCurrentIndex(4);  // "Energieträger"
    for (auto _ : state)
        window.ShowResults();
}
BENCHMARK(DetailGrids)->Unit(benchmark::kMillisecond);

}  // namespace
