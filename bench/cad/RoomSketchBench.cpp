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

// A round room of the given walls around (20 m, 20 m) with a radius of 10 m.
TBMMPointArr roundRoom(int walls)
{
    TBMMPointArr pts;
    for (int i = 0; i < walls; ++i) {
        const double a = 2 * M_PI * i / walls;
        pts.append(BMMPoint(QorRound(20000 + 10000 * std::cos(a)), QorRound(20000 + 10000 * std::sin(a))));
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

}  // namespace
