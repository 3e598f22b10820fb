// The read-back of a non-residential variant with 50 zones, 3 000 elements and 1 000 windows
// whose factors are unchanged, so nothing is posted. Goal: under 5 ms.

#include "BenchZeilen.h"

#include "calc/KernelSchritt.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"

#include <benchmark/benchmark.h>

namespace {

void ReadBack(benchmark::State& state)
{
    constexpr int zones = 50, elementsPerZone = 60, windowsPerZone = 20;
    TProjektDokument doc(prjNWG, AppPaths().TempDir, QString());
    doc.NewProject();
    doc.Modus = modeFree;
    TPrjTables2& t = *doc.PrjTabellen[0];
    k18599::DIN18599Building b;
    int id = 1000;
    for (int i = 0; i < zones; ++i) {
        const int zoneId = 10 + i;
        Row(t.CalcZonenTabelle, {{"ID", zoneId}, {"Bezeichnung", QStringLiteral("Zone %1").arg(i)}});
        TPZDaten18599 record;  // as the preparation of a run makes it
        record.ID = zoneId;
        doc.PPersistentData[0].ZDaten.push_back(record);
        k18599::P0Zone* zone = b.AddZone("z_" + std::to_string(zoneId), "Zone");
        auto results = std::make_unique<k18599::ZoneResults>();
        zone->GetResultsParameter().SetIsHeated(true);
        zone->GetResultsParameter().SetFacadeArea(100);
        for (int m = 0; m < 12; ++m)
            zone->GetResultsParameter().GetUsageDays().SetMonth(m, 20);
        zone->SetResults(std::move(results));
        for (int e = 0; e < elementsPerZone; ++e) {
            const int elementId = id++;
            Row(t.CalcFlaechenTabelle, {{"ID", elementId}, {"Bauteilname", "Wand"}, {"Flaeche", 10.0}, {"Fx", 1.0}});
            k18599::P2ConstructionElement* element =
                zone->AddConstructionElement("b_" + std::to_string(elementId), "Wand");
            if (e < windowsPerZone) {
                const int windowId = id++;
                Row(t.CalcFensterTabelle,
                    {{"ID", windowId}, {"Bauteilname", "Fenster"}, {"Flaeche", 2.0}, {"Z", 1.0}, {"zSo", 1.0}});
                element->AddWindow("f_" + std::to_string(windowId), "Fenster");
            }
        }
    }
    doc.PPersistentData[0].ZCount = int(doc.PPersistentData[0].ZDaten.size());
    int posts = 0;
    t.CalcFlaechenTabelle.Events.AfterPost = [&posts](TMemTable&) { ++posts; };
    t.CalcFensterTabelle.Events.AfterPost = [&posts](TMemTable&) { ++posts; };
    QString failure;
    float aw = 0;
    for (auto _ : state) {
        doc.PResultsData[0] = TPCommonDaten{};
        TRueckgabe r{doc, 0, b, nullptr, nullptr};
        try {
            RueckgabeZonenschleife(r);
            RueckgabeZonen(r);
            RueckgabeGebaeude(r);
        } catch (const ECalcException& x) {
            failure = x.Message();
        }
        // A pointer, since the barrier's register constraint does not suit a float.
        benchmark::DoNotOptimize(&doc.PResultsData[0]);
        benchmark::ClobberMemory();
        aw = doc.PResultsData[0].Aw;
    }
    if (posts != 0 || !failure.isEmpty() || aw != 100.0f * zones)
        state.SkipWithError(("the read-back did not run as set up: " + failure.toStdString()).c_str());
}

}  // namespace

BENCHMARK(ReadBack)->Unit(benchmark::kMillisecond);
