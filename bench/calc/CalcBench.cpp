// The preparation and the zone step of a non-residential variant with 50 zones and 200 sketched
// rooms into a fresh kernel building. Goal: under 2 ms.

#include "calc/KernelGebaeude.h"
#include "calc/RechenSchritte.h"
#include "kernel/Navigator.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <benchmark/benchmark.h>

namespace {

void Set(TMemTable& t, const char* name, const QVariant& value)
{
    t.FieldByName(QString::fromLatin1(name)).SetValue(value);
}

void PrepareAndZones(benchmark::State& state)
{
    constexpr int zones = 50, roomsPerZone = 4;
    TProjektDokument doc(prjNWG, AppPaths().TempDir, QString());
    doc.NewProject();
    TMemTable& v = doc.PTabellen->VariantenTabelle;
    v.Locate(QStringLiteral("Nr"), 0);
    TProjektDokument::KbmEdit(v);
    Set(v, "hg", 3.2), Set(v, "LK", 40.0), Set(v, "Bk", 20.0), Set(v, "NG", 3), Set(v, "HRoom", 2.8);
    v.Post();
    TPrjTables2& t = *doc.PrjTabellen[0];
    int id = 10;
    for (int z = 0; z < zones; ++z) {
        const int zoneId = id++;
        t.ZonenTabelle.Append();
        Set(t.ZonenTabelle, "ID", zoneId);
        Set(t.ZonenTabelle, "Bezeichnung", QStringLiteral("Zone %1").arg(z));
        Set(t.ZonenTabelle, "StaticSystem", 1);
        Set(t.ZonenTabelle, "AirConditioning", z % 3 == 0 ? 1 : 0);
        Set(t.ZonenTabelle, "UserProfile", QStringLiteral("n01_SingleOffice"));
        Set(t.ZonenTabelle, "ANGF", 200.0);
        Set(t.ZonenTabelle, "LVolumen", 560.0);
        Set(t.ZonenTabelle, "Volumen", 700.0);
        Set(t.ZonenTabelle, "DHWProfile", QStringLiteral("dhw01_Office"));
        Set(t.ZonenTabelle, "DHWIsCoveredID", 10);
        Set(t.ZonenTabelle, "DHWMultiplier", 1.0);
        t.ZonenTabelle.Post();
        for (int r = 0; r < roomsPerZone; ++r) {
            t.RoomTabelle.Append();
            Set(t.RoomTabelle, "ID", 10000 + id++);
            Set(t.RoomTabelle, "Zone", zoneId);
            Set(t.RoomTabelle, "Bauteilname", QStringLiteral("Raum"));
            Set(t.RoomTabelle, "UseGeometry", true);
            Set(t.RoomTabelle, "Volumen", 50.0);
            Set(t.RoomTabelle, "LVolumen", 40.0);
            Set(t.RoomTabelle, "ANGF", 15.0);
            t.RoomTabelle.Post();
        }
    }
    auto navigator = k18599::TKernelNavigator::Create();
    TKernelGebaeude gebaeude;
    TRechenSchritte steps(doc, *navigator, gebaeude);
    int messages = 0;
    SetMOutSink([&messages](int, const QString&) { ++messages; });
    for (auto _ : state) {
        steps.CalcPreparation(0);
        steps.CalcZones(0);
        benchmark::DoNotOptimize(gebaeude.m_Building[0]->GetZones().Count());
    }
    SetMOutSink(nullptr);
    if (gebaeude.m_Building[0]->GetZones().Count() != zones || messages != 0)
        state.SkipWithError("the variant did not reach the kernel as built");
}

}  // namespace

BENCHMARK(PrepareAndZones)->Unit(benchmark::kMillisecond);
