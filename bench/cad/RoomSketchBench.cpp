// The rows of one sketched room in a large variant, and the room check of a busy drawing.

#include "model/ProjektDokument.h"
#include "platform/cadgeom/QorCalc.h"
#include "zones/RoomSurfaces.h"
#include "zones/cad/QorAktionen.h"
#include "zones/cad/QorCadBox.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A round room of the given walls around (20 m, 20 m) with a radius of 10 m, or of the given
// radius around a centre that far from the origin.
TBMMPointArr roundRoom(int walls, double radius = 10000, double centre = 20000)
{
    TBMMPointArr pts;
    for (int i = 0; i < walls; ++i) {
        const double a = 2 * M_PI * i / walls;
        pts.append(BMMPoint(QorRound(centre + radius * std::cos(a)), QorRound(centre + radius * std::sin(a))));
    }
    return pts;
}

void fill(TMemTable& t, const char* zoneField, int from, int count)
{
    for (int i = 0; i < count; ++i) {
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetValue(from + i);
        t.FieldByName(QStringLiteral("Bauteilname")).SetValue(QStringLiteral("Bauteil %1").arg(i));
        t.FieldByName(QStringLiteral("Flaeche")).SetValue(10.0);
        t.FieldByName(QStringLiteral("RoomID")).SetValue(1 + i % 50);
        t.FieldByName(QString::fromLatin1(zoneField)).SetValue(5);
        t.Post();
    }
}

void BM_RoomSurfacesInALargeVariant(benchmark::State& bench)
{
    TProjektDokument doc(prjNWG, QDir::tempPath(), QString());
    doc.NewProject();
    TPrjTables2& set = *doc.PrjTabellen[0];
    fill(set.FlaechenTabelle, "Zone innen", 100000, 3000);
    fill(set.FensterTabelle, "Zone Von", 200000, 1000);
    TQorCadBox box;
    TQorPolygon* poly = box.ScrollBox().DrawPolygon(
        {BMMPoint(1000, 1000), BMMPoint(5000, 1000), BMMPoint(5000, 4000), BMMPoint(1000, 4000)}, false);
    poly->SetRoomHeight(2.5);
    for (int i = 0; i < 4; ++i)
        poly->GetLineByIdx(i)->SetDeviceID(300000 + i);
    TMemTable& room = set.RoomTabelle;
    room.Append();
    room.FieldByName(QStringLiteral("ID")).SetValue(999);
    room.FieldByName(QStringLiteral("Bauteilname")).SetValue(QStringLiteral("Büro"));
    room.FieldByName(QStringLiteral("Geometrie")).SetValue(box.Text());
    room.FieldByName(QStringLiteral("UseConstructions")).SetValue(true);
    room.FieldByName(QStringLiteral("Zone")).SetValue(5);
    room.FieldByName(QStringLiteral("CeilingID")).SetValue(300010);
    room.FieldByName(QStringLiteral("FloorID")).SetValue(300011);
    room.Post();
    for (auto _ : bench)
        BuildRoomSurfacesFromCAD(doc, 999, 0);
}
BENCHMARK(BM_RoomSurfacesInALargeVariant)->Unit(benchmark::kMillisecond);

void BM_RoomCheckOf200WallsAnd50Skylights(benchmark::State& bench)
{
    const TQorCalc calc;
    TQorScrollBox box(&calc);
    box.DrawPolygon(roundRoom(200), false)->SetRoomHeight(2.5);
    for (int k = 0; k < 50; ++k) {
        const int x = 14000 + (k % 10) * 1200, y = 17000 + (k / 10) * 1200;
        TQorPolygon* cw = box.PolygonAdd();
        cw->DrawPoly({BMMPoint(x, y), BMMPoint(x + 800, y), BMMPoint(x + 800, y + 800), BMMPoint(x, y + 800)});
        cw->SetPolyType(ptCeilingWindow);
    }
    if (box.LastErrorNumber() != 0)
        bench.SkipWithError(box.LastErrorMessage().toStdString().c_str());
    for (auto _ : bench)
        benchmark::DoNotOptimize(box.LastErrorNumber());
}
BENCHMARK(BM_RoomCheckOf200WallsAnd50Skylights)->Unit(benchmark::kMillisecond);

// The whole room check of a round room of many walls of about 0,3 m, the inner and outer
// outlines included. Goal: 40 000 walls under 1 s.
void BM_RoomCheckOfManyWalls(benchmark::State& bench)
{
    const int walls = int(bench.range(0));
    const double radius = walls * 300 / (2 * M_PI);
    const TQorCalc calc;
    TQorScrollBox box(&calc);
    TBConfig cfg = box.Config();
    cfg.InnerPolygonVisible = cfg.OuterPolygonVisible = true;
    box.SetConfig(cfg);
    TQorPolygon* room = box.DrawPolygon(roundRoom(walls, radius, radius + 1000), false);
    room->SetRoomHeight(2.5);
    for (int i = 0; i < room->LineCount(); ++i)
        room->GetLineByIdx(i)->SetThickness(0.3);
    if (box.LastErrorNumber() != 0)
        bench.SkipWithError(box.LastErrorMessage().toStdString().c_str());
    for (auto _ : bench)
        benchmark::DoNotOptimize(box.LastErrorNumber());
}
BENCHMARK(BM_RoomCheckOfManyWalls)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The reference: the walls of the same room tested pair by pair, as the check did before it
// swept (with the same box filter in front of the crossing test).
void BM_PairwiseWallTestOfManyWalls(benchmark::State& bench)
{
    const int walls = int(bench.range(0));
    const double radius = walls * 300 / (2 * M_PI);
    const TQorCalc calc;
    const TBMMPointArr pts = roundRoom(walls, radius, radius + 1000);
    for (auto _ : bench) {
        bool cross = false;
        for (int i = 0; i < walls && !cross; ++i)
            for (int j = i + 1; j < walls && !cross; ++j) {
                const TBMMPoint a1 = pts[i], a2 = pts[(i + 1) % walls], b1 = pts[j], b2 = pts[(j + 1) % walls];
                const int t = 5;
                if (std::max(a1.X, a2.X) + t < std::min(b1.X, b2.X) || std::max(b1.X, b2.X) + t < std::min(a1.X, a2.X) ||
                    std::max(a1.Y, a2.Y) + t < std::min(b1.Y, b2.Y) || std::max(b1.Y, b2.Y) + t < std::min(a1.Y, a2.Y))
                    continue;
                cross = calc.IntersectionExists(QPoint(a1.X, a1.Y), QPoint(a2.X, a2.Y), QPoint(b1.X, b1.Y),
                                                QPoint(b2.X, b2.Y), RoomCheckLineTolerance, RoomCheckEndTolerance);
            }
        benchmark::DoNotOptimize(cross);
    }
}
BENCHMARK(BM_PairwiseWallTestOfManyWalls)->Arg(4000)->Arg(40000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
