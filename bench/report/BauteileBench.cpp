// Goals: the component forms of a project with 60 constructions, each with its moisture proof
// and two Glaser diagrams, written in under 2 s; one Glaser diagram drawn in under 20 ms.
// Materials, climate and constructions are invented test data.

#include "model/LayerText.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "report/Ausgabe.h"
#include "report/figures/GlaserDiagramm.h"
#include "report/sections/Bauteile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Times the component forms of 60 constructions and the drawing of one Glaser diagram, both over
// the same prepared project. Each benchmark starts the Qt application first, since drawing text
// needs one, then takes the shared project, which is built on first use and kept until the process
// ends. A new report object is set up over that project and borrows its document and material
// table. The layers name their materials by GUID, so the material rows and the constructions have
// to agree on those keys.
QGuiApplication& App()
{
    // QGuiApplication keeps references to argc and argv for as long as it lives, so they are
    // static like the application itself.
    static int argc = 1;
    static char name[] = "trv_bench_report_bauteile";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// Projekt() stores this climate in the document, and the diagram benchmark reads it back from
// there, so calculation and drawing share one set of values.
TDiffKlima Klima()
{
    TDiffKlima k;
    k.WATemp = -10;
    k.WITemp = 20;
    k.WARelF = 80;
    k.WIRelF = 50;
    k.WDauer = 2160;
    k.Paussen = 1200;
    k.Pinnen = 1700;
    k.SDauer = 2160;
    return k;
}

// Doc() dereferences open.doc, so it may be called only after a project has been opened into open.
// The material table lives here because reports hold a plain pointer to it.
struct TProjekt {
    TOffenesProjekt open;
    TMemTable materialien{QStringLiteral("BSTLookup")};
    TProjektDokument& Doc() { return *open.doc; }
};

// The lambda runs once, on the first call. The object is never deleted, so no project or table is
// torn down during static destruction.
TProjekt& Projekt()
{
    static TProjekt* p = [] {
        auto* x = new TProjekt;
        const QString root = QDir::tempPath() + QStringLiteral("/trv_bench_report_bauteile");
        QDir().mkpath(root);
        InitTestAppPaths(root);
        const QString file = root + QStringLiteral("/Haus.prj");
        // QFile::copy() does not overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(file);
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
        // The copy inherits the permissions of the fixture; a read-only source would otherwise
        // give a project file that cannot be written.
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        x->open = OpenProjekt(file);
        TProjektDokument& doc = x->Doc();
        doc.DiffKlima = Klima();
        TMemTable& m = x->materialien;
        m.SetFields(ColumnListText(saKatalog, QStringLiteral("Baustoff")));
        m.Open();
        const struct {
            const char* guid;
            double lambda, rho, mue;
        } stoffe[] = {{"B-PUTZ", 0.7, 1600, 10}, {"B-MW", 0.14, 800, 5}, {"B-WD", 0.035, 30, 1}, {"B-SPERRE", 0.2, 1000, 50000}};
        for (const auto& s : stoffe) {
            m.Append();
            m.FieldByName(QStringLiteral("GUID")).SetAsString(QString::fromLatin1(s.guid));
            m.FieldByName(QStringLiteral("Baustoff")).SetAsString(QString::fromLatin1(s.guid));
            m.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).SetAsFloat(s.lambda);
            m.FieldByName(QStringLiteral("Dichte")).SetAsFloat(s.rho);
            // Minimum and maximum get the same value, so it makes no difference which end of the
            // range a calculation takes.
            m.FieldByName(QStringLiteral("Diffusion min.")).SetAsFloat(s.mue);
            m.FieldByName(QStringLiteral("Diffusion max.")).SetAsFloat(s.mue);
            m.FieldByName(QStringLiteral("Waermekapazitaet")).SetAsFloat(1.0);
            m.Post();
        }
        // Empties the fixture's own constructions from variant 0, so that the 60 added below are
        // the only ones. First() puts the cursor on a record before each Delete().
        TMemTable& aufbau = doc.PrjTabellen[0]->AufbauTabelle;
        while (!aufbau.IsEmpty()) {
            aufbau.First();
            aufbau.Delete();
        }
        for (int i = 0; i < 60; ++i) {
            std::vector<TLayerData> layers(4);
            const char* guids[] = {"B-PUTZ", "B-MW", "B-WD", "B-SPERRE"};
            // The third layer grows with i, so no two constructions are alike: the total is 15 +
            // 175 + 100 + 2 = 292 for i = 0 and 351 for i = 59. The entries pair with guids by
            // index.
            const float mm[] = {15, 175, float(100 + i), 2};
            for (int k = 0; k < 4; ++k) {
                layers[std::size_t(k)].Dicke = mm[k];
                layers[std::size_t(k)].BSTData[0].GUID = QString::fromLatin1(guids[k]);
            }
            QString memo;
            LayersToJson(layers, 3, memo);
            aufbau.Append();
            aufbau.FieldByName(QStringLiteral("ID")).SetAsInteger(8000 + i);
            aufbau.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Wand %1").arg(i));
            aufbau.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(true);
            aufbau.FieldByName(QStringLiteral("Feuchte")).SetAsBoolean(true);
            aufbau.FieldByName(QStringLiteral("Drucken")).SetAsBoolean(true);
            aufbau.FieldByName(QStringLiteral("BSTMemo")).SetAsString(memo);
            aufbau.Post();
        }
        return x;
    }();
    return *p;
}

// The caller owns the result, and p must outlive it. Variant 0 is attached because Projekt() fills
// that variant's tables.
TfrmAusgabe* Ausgabe(TProjekt& p)
{
    auto* a = new TfrmAusgabe(amBericht, p.Doc(), QString(), QString(), outWP, 0);
    TAusgabeOrte orte = TAusgabeOrte::FromAppPaths();
    orte.ResPath = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
    a->SetOrte(orte);
    a->ResSubDir = QStringLiteral("WP/");
    a->Materialien = &p.materialien;
    a->AttachVariantTables(0);
    return a;
}

void BM_Bauteilformulare60Aufbauten(benchmark::State& state)
{
    App();
    TProjekt& p = Projekt();
    for (auto _ : state) {
        // Each iteration starts with an empty report, so blocks do not pile up from one to the
        // next; setting up and destroying the report is part of the measured time.
        std::unique_ptr<TfrmAusgabe> a(Ausgabe(p));
        WriteBauteilaufbau(*a, 0, 1);
        WriteBauteil(*a, 0, 2);
        benchmark::DoNotOptimize(a->Doc.body.blocks.size());
    }
}
BENCHMARK(BM_Bauteilformulare60Aufbauten)->Unit(benchmark::kMillisecond);

void BM_GlaserDiagramm(benchmark::State& state)
{
    App();
    TProjekt& p = Projekt();
    std::unique_ptr<TfrmAusgabe> a(Ausgabe(p));
    // BerechneAufbau() is given no row or ID, so the table's cursor is placed beforehand. The
    // calculation then runs once, outside the loop, which leaves only the drawing to be timed.
    a->Tabelle(QStringLiteral("AufbauTabelle")).First();
    TBTDaten BTD;
    BerechneAufbau(*a, BTD, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawGlaserDiagramm(BTD, 1, 0, p.Doc().DiffKlima).size());
}
BENCHMARK(BM_GlaserDiagramm)->Unit(benchmark::kMillisecond);

} // namespace
