// One repaint of a full-HD viewport of the largest drawing with the grid on at the finest
// usual scale: only the exposed rectangle may cost.

#include "BenchApp.h"
#include "zones/cad/QorPaintBoxState.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

// Fonts for the scale box need an application; one for the whole run.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "trv_bench_cad";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

namespace {

void BM_RepaintViewportWithGrid(benchmark::State& bench)
{
    ensureApplication();

    TQorPaintBoxState state;
    TBConfig config = state.Config();
    config.ScalePX2MM = 5;
    config.GridVisible = true;
    config.ScaleLineVisible = true;
    state.SetConfig(config);
    const QSize canvas(32767, 32767);
    // At the origin the scale box is painted too; in the middle only background and grid.
    const QPoint topLeft = bench.range(0) == 0 ? QPoint(0, 0) : QPoint(12000, 9000);
    const QRect viewport(topLeft, QSize(1920, 1080));
    QImage image(viewport.size(), QImage::Format_RGB32);
    for (auto _ : bench) {
        QPainter painter(&image);
        painter.translate(-viewport.topLeft());
        state.Paint(painter, canvas, viewport);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RepaintViewportWithGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
