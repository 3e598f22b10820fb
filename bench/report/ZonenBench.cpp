// Goals: the zone calculations of a variant of 20 zones with 300 elements and 100 windows in
// their kernel building written in under 150 ms; the non-residential zone calculations of 50
// zones with 40 elements and 20 windows each in under 150 ms.

#include "calc/KernelIds.h"
#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "report/Ausgabe.h"
#include "report/sections/nwg/ZoneLoop.h"
#include "report/sections/zonen/NwgZonen.h"
#include "report/sections/zonen/Zonen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace k18599;

class TBenchCalc : public ICalcNavigator {
public:
    std::shared_ptr<DIN18599Building> Building = std::make_shared<DIN18599Building>();
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    std::shared_ptr<DIN18599Building> KernelBuilding(int, bool) const override { return Building; }
};

// A copy of the sample house in the temporary folder (its zone table is refilled by the bench).
TOffenesProjekt BenchProjekt()
{
    static int argc = 1;
    static char name[] = "trv_bench_report_zonen";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    const QString root = QDir::tempPath() + QStringLiteral("/trv_bench_report_zonen");
    QDir().mkpath(root);
    InitTestAppPaths(root);
    const QString file = root + QStringLiteral("/Haus.prj");
    QFile::remove(file);
    QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return OpenProjekt(file);
}

void Vorbereiten(TfrmAusgabe& a)
{
    TAusgabeOrte orte = TAusgabeOrte::FromAppPaths();
    orte.ResPath = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
    a.SetOrte(orte);
    a.ResSubDir = QStringLiteral("WP/");
    a.AttachVariantTables(0);
}

void BM_Zonenberechnung20Zonen(benchmark::State& state)
{
    TOffenesProjekt open = BenchProjekt();
    TProjektDokument& doc = *open.doc;
    TBenchCalc calc;
    doc.SetCalcNavigator(&calc);
    TMemTable& zonen = doc.PrjTabellen[0]->ZonenTabelle;
    zonen.First();
    while (!zonen.IsEmpty())
        zonen.Delete();
    int element = 0, fenster = 0;
    for (int i = 0; i < 20; ++i) {
        const int id = 4 + i;
        zonen.Append();
        zonen.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        zonen.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Zone %1").arg(id));
        zonen.Post();
        P0Zone* z = calc.Building->AddZone(ZoneId(id), "Zone " + std::to_string(id));
        z->SetResults(std::make_unique<ZoneResults>());
        z->GetResultsParameter().SetIsHeated(true);
        z->GetResultsParameter().SetIsCooled(i % 4 == 0);
        for (int e = 0; e < 15; ++e, ++element) {
            P2ConstructionElement* el = z->AddConstructionElement("e" + std::to_string(element), "Bauteil " + std::to_string(element));
            el->SetArea(10);
            el->SetBoundary(e % 5 == 0 ? 3 : 1, z);
            auto r = std::make_unique<ElementResults>();
            r->Parameter.SetU(0.3f);
            r->Parameter.SetFx(1);
            r->Transmission.SetH2(3);
            r->ThermalBridge.SetKind(1);
            el->SetResults(std::move(r));
            if (e % 3 == 0 && fenster < 100)
                el->AddWindow("w" + std::to_string(fenster++), "Fenster")->SetArea(2);
        }
    }
    for (auto _ : state) {
        TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
        Vorbereiten(a);
        WriteZonenberechnung(a, 0, 1);
        benchmark::DoNotOptimize(a.Doc.body.blocks.size());
    }
    doc.SetCalcNavigator(nullptr);
}
BENCHMARK(BM_Zonenberechnung20Zonen)->Unit(benchmark::kMillisecond);

void BM_NwgZonenberechnung50Zonen(benchmark::State& state)
{
    TOffenesProjekt open = BenchProjekt();
    TProjektDokument& doc = *open.doc;
    TBenchCalc calc;
    doc.SetCalcNavigator(&calc);
    RegisterNwgZonenabschnitte();
    TMemTable& zonen = doc.PrjTabellen[0]->ZonenTabelle;
    zonen.First();
    while (!zonen.IsEmpty())
        zonen.Delete();
    int element = 0, fenster = 0;
    for (int i = 0; i < 50; ++i) {
        const int id = 4 + i;
        zonen.Append();
        zonen.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        zonen.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Zone %1").arg(id));
        zonen.Post();
        P0Zone* z = calc.Building->AddZone(ZoneId(id), "Zone " + std::to_string(id));
        z->SetResults(std::make_unique<ZoneResults>());
        z->GetResultsParameter().SetIsHeated(true);
        z->GetResultsParameter().SetIsCooled(i % 2 == 0);
        for (int m = 0; m < 12; ++m)
            z->GetResultsParameter().GetUsageDays().SetMonth(m, 20);
        for (int e = 0; e < 40; ++e, ++element) {
            P2ConstructionElement* el = z->AddConstructionElement("e" + std::to_string(element), "Bauteil " + std::to_string(element));
            el->SetArea(10);
            el->SetBoundary(e % 8 == 0 ? 3 : 1, z);
            auto r = std::make_unique<ElementResults>();
            r->Parameter.SetU(0.3f);
            r->Parameter.SetFx(1);
            r->Transmission.SetH2(3);
            r->ThermalBridge.SetKind(1);
            el->SetResults(std::move(r));
            if (e % 2 == 1)
                el->AddWindow("w" + std::to_string(fenster++), "Fenster")->SetArea(2);
        }
    }
    for (auto _ : state) {
        TfrmAusgabe a(amBericht, doc, QString(), QString(), outWP, 0);
        Vorbereiten(a);
        WriteZoneCalculations(a, 0, 1);
        benchmark::DoNotOptimize(a.Doc.body.blocks.size());
    }
    SetNwgZonenabschnitte(nullptr);
    doc.SetCalcNavigator(nullptr);
}
BENCHMARK(BM_NwgZonenberechnung50Zonen)->Unit(benchmark::kMillisecond);

}  // namespace
