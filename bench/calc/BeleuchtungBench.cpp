// The lighting step of a non-residential variant with 100 lighting areas over 10 zones, 400
// elements and 600 windows, half of the areas as window bands and half with windows side by
// side, into a kernel building holding the zones and elements. Goal: under 2 ms.

#include "calc/Beleuchtung.h"
#include "calc/KernelGebaeude.h"
#include "calc/KernelTabellen.h"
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

void LightingAreas(benchmark::State& state)
{
    constexpr int zones = 10, areas = 100, elementsPerArea = 4;
    TProjektDokument doc(prjNWG, AppPaths().TempDir, QString());
    doc.NewProject();
    TMemTable& v = doc.PTabellen->VariantenTabelle;
    v.Locate(QStringLiteral("Nr"), 0);
    TProjektDokument::KbmEdit(v);
    Set(v, "hg", 3.2), Set(v, "LK", 40.0), Set(v, "Bk", 20.0), Set(v, "NG", 3);
    v.Post();
    TPrjTables2& t = *doc.PrjTabellen[0];
    t.ZonenTabelle.First();
    while (t.ZonenTabelle.RecordCount() > 0)
        t.ZonenTabelle.Delete();
    for (int z = 0; z < zones; ++z) {
        t.ZonenTabelle.Append();
        Set(t.ZonenTabelle, "ID", 10 + z);
        Set(t.ZonenTabelle, "Bezeichnung", QStringLiteral("Zone %1").arg(z));
        Set(t.ZonenTabelle, "StaticSystem", 1);
        Set(t.ZonenTabelle, "UserProfile", QStringLiteral("n01_SingleOffice"));
        Set(t.ZonenTabelle, "ANGF", 200.0);
        Set(t.ZonenTabelle, "LVolumen", 560.0);
        Set(t.ZonenTabelle, "Volumen", 700.0);
        t.ZonenTabelle.Post();
    }
    auto navigator = k18599::TKernelNavigator::Create();
    navigator->SetMethodParameters(LoadKernelTables(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/")));
    TKernelGebaeude gebaeude;
    TRechenSchritte steps(doc, *navigator, gebaeude);
    steps.CalcPreparation(0);
    steps.CalcZones(0);

    int id = 1000, windows = 0;
    for (int a = 0; a < areas; ++a) {
        const int zone = 10 + a % zones;
        const int area = id++;
        TMemTable& l = t.CalcBeleuchtungTabelle;
        l.Append();
        Set(l, "ID", area), Set(l, "Bezeichnung", QStringLiteral("Bereich %1").arg(a)), Set(l, "Zone", zone);
        Set(l, "OperationMode", a % 2), Set(l, "Em", 500), Set(l, "Flaeche", 20.0), Set(l, "hBr", 0.8);
        Set(l, "hSt", 2.2), Set(l, "ATL", 6.0);
        l.Post();
        k18599::P0Zone* kz = gebaeude.m_Building[0]->GetZone("z_" + std::to_string(zone));
        for (int e = 0; e < elementsPerArea; ++e) {
            const int element = id++;
            TMemTable& f = t.CalcFlaechenTabelle;
            f.Append();
            Set(f, "ID", element), Set(f, "Bauteilname", QStringLiteral("Wand %1").arg(element));
            Set(f, "Flaeche", 10.0), Set(f, "BeleuchtungID", area), Set(f, "Bauteiltyp", 1);
            f.Post();
            k18599::P2ConstructionElement* el = kz->AddConstructionElement("b_" + std::to_string(element), "Wand");
            for (int w = 0; w < (e % 2 ? 2 : 1); ++w, ++windows) {
                k18599::P0Window* win = el->AddWindow("f_" + std::to_string(id++), "Fenster");
                win->SetWidth(1.2f), win->SetHeight(1.5f), win->SetTauD65(0.7f);
            }
        }
    }
    int messages = 0;
    SetMOutSink([&messages](int, const QString&) { ++messages; });
    TBeleuchtungSchritt step(doc, gebaeude, modeGEG, navigator->GetMethodParameters().get());
    for (auto _ : state) {
        step.CalcProjekt_Beleuchtung(0);
        benchmark::DoNotOptimize(gebaeude.m_Building[0]->LightingAreaCount());
    }
    SetMOutSink(nullptr);
    state.counters["windows"] = windows;
    state.counters["messages"] = messages;
    if (gebaeude.m_Building[0]->LightingAreaCount() != areas || messages != 0)
        state.SkipWithError("the lighting areas did not reach the kernel as built");
}

}  // namespace

BENCHMARK(LightingAreas)->Unit(benchmark::kMillisecond);
