// The room polygon's refresh after an edit and the hit test of a click over a busy drawing.

#include "platform/cadgeom/QorCalc.h"
#include "zones/cad/QorObjects.h"
#include "zones/cad/QorPaintBoxState.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A round room of 200 walls of 300 mm, every second one with a window.
std::unique_ptr<TQorPolygon> roundRoom(TQorPaintBoxState& box, const TQorCalc& calc, int centreX, int centreY)
{
    auto poly = std::make_unique<TQorPolygon>(&box, &calc);
    TBMMPointArr corners;
    const int n = 200;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        corners.append(BMMPoint(centreX + 20000 * std::cos(a), centreY + 20000 * std::sin(a)));
    }
    poly->DrawPoly(corners);
    TBFenestration fen;
    fen.Point1 = DPoint(0.1, 0.8);
    fen.Width = 0.4;
    for (int i = 0; i < n; ++i) {
        TQorGLine* wall = poly->GetLineByIdx(i);
        wall->SetThickness(0.3);
        if (i % 2 == 0)
            wall->SetFenestration({fen});
    }
    return poly;
}

void BM_RefreshRoundRoom(benchmark::State& bench)
{
    TQorPaintBoxState box;
    const TQorCalc calc;
    auto poly = roundRoom(box, calc, 30000, 30000);
    for (auto _ : bench) {
        poly->Refresh();
        benchmark::DoNotOptimize(poly->MMAreaInner());
    }
}
BENCHMARK(BM_RefreshRoundRoom)->Unit(benchmark::kMillisecond);

void BM_HitTestFiftyRooms(benchmark::State& bench)
{
    TQorPaintBoxState box;
    const TQorCalc calc;
    std::vector<std::unique_ptr<TQorPolygon>> rooms;
    for (int i = 0; i < 50; ++i)
        rooms.push_back(roundRoom(box, calc, 30000 + (i % 10) * 45000, 30000 + (i / 10) * 45000));
    // A click inside the last room, on none of the walls: every wall of every room is tested.
    const QPoint click = box.MMPoint2Point(BMMPoint(30000 + 9 * 45000, 30000 + 4 * 45000));
    for (auto _ : bench) {
        int hits = 0;
        for (const auto& room : rooms)
            hits += room->PointHits(click) >= 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_HitTestFiftyRooms)->Unit(benchmark::kMillisecond);

} // namespace
