// Goals: the summer heat protection proof of 30 rooms by the solar input method in under
// 200 ms; each other section of the project data forms in under 20 ms. The figures of the solar
// input method are test data.

#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "report/Ausgabe.h"
#include "report/Sommerbericht.h"
#include "report/sections/Heizlast.h"
#include "report/sections/Oekonomie.h"
#include "report/sections/Projektdaten.h"
#include "report/sections/Waermebruecken.h"
#include "results/Sommer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

void Add(TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    t.Append();
    for (const auto& [f, v] : values)
        t.FieldByName(S(f)).SetValue(v);
    t.Post();
}

TProjektDokument& Projekt()
{
    static int argc = 1;
    static char name[] = "trv_bench_report_wohn";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static TOffenesProjekt open = [] {
        const QString root = QDir::tempPath() + S("/trv_bench_report_wohn");
        QDir().mkpath(root);
        InitTestAppPaths(root);
        const QString file = root + S("/Haus.prj");
        QFile::remove(file);
        QFile::copy(S(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TOffenesProjekt o = OpenProjekt(file);
        TPrjTables2& v = *o.doc->PrjTabellen[0];
        Add(v.FlaechenTabelle, {{"ID", 9101}, {"Bauteilname", S("Wand Süd")}, {"Neigung", 90.0}, {"Ausrichtung", 1}, {"Flaeche", 10.0}});
        Add(v.FAufbauTabelle, {{"ID", 9201}, {"Bauteilname", S("Zweifach")}, {"g", 0.6}});
        for (int w = 0; w < 4; ++w)
            Add(v.FensterTabelle, {{"ID", 9301 + w}, {"Bauteilname", S("Fenster")}, {"BauteilNr", 9101}, {"AufbauID", 9201}, {"Flaeche", 1.0}});
        TMemTable& raeume = v.RaumTabelle;
        raeume.First();
        while (!raeume.IsEmpty())
            raeume.Delete();
        for (int r = 0; r < 30; ++r)
            Add(raeume, {{"ID", 100 + r}, {"Bauteilname", QVariant(S("Raum %1").arg(r))}, {"Flaeche", 20.0},
                         {"Bauteiltyp", 2}, {"NLuft2", 0}, {"FID1", 9301}, {"Aw1", 2.0}, {"FID2", 9302}, {"Aw2", 1.0},
                         {"FID3", 9303}, {"Aw3", 1.0}, {"FID4", 9304}, {"Aw4", 0.5}});
        TMemTable& prj = o.doc->PTabellen->ProjektTabelle;
        prj.First();
        prj.Edit();
        prj.FieldByName(S("Klimaregion")).SetAsInteger(1);
        prj.Post();
        return o;
    }();
    return *open.doc;
}

std::unique_ptr<TfrmAusgabe> Ausgabe()
{
    auto a = std::make_unique<TfrmAusgabe>(amBericht, Projekt(), QString(), QString(), outWP, 0);
    TAusgabeOrte orte = TAusgabeOrte::FromAppPaths();
    orte.ResPath = S(TRV_SOURCE_RESOURCE_DIR);
    a->SetOrte(orte);
    a->ResSubDir = S("WP/");
    a->AttachVariantTables(0);
    return a;
}

void BM_Sommer30Raeume(benchmark::State& state)
{
    TSommerKennwerte k;
    k.S1WG.fill(0.08f);
    k.S2WGa = 0.060f;
    k.S2WGb = 0.231f;
    k.S3 = 0.03f;
    k.S4 = -0.035f;
    k.S5 = 0.10f;
    k.S6 = {0.02f, 0.04f, 0.06f};
    for (auto _ : state) {
        auto a = Ausgabe();
        TMemTable& r = a->Tabelle(S("RaumTabelle"));
        for (r.First(); !r.Eof(); r.Next()) {
            OutputSommerRaeume(*a, 1, {}, k);
            a->InsertPageBreak();
        }
        benchmark::DoNotOptimize(a->Doc.body.blocks.size());
    }
}
BENCHMARK(BM_Sommer30Raeume)->Unit(benchmark::kMillisecond);

template <void (*Write)(TfrmAusgabe&, int, qint64)>
void BM_Section(benchmark::State& state)
{
    for (auto _ : state) {
        auto a = Ausgabe();
        Write(*a, 0, 1);
        benchmark::DoNotOptimize(a->Doc.body.blocks.size());
    }
}
BENCHMARK(BM_Section<WriteProjektdaten>)->Name("BM_Projektdaten")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Section<WriteOekonomie>)->Name("BM_Oekonomie")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Section<WriteKlima>)->Name("BM_Klima")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Section<WriteInvest>)->Name("BM_Invest")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Section<WriteWaermebrueckentext>)->Name("BM_Waermebruecken")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Section<WriteHeizlast>)->Name("BM_Heizlast")->Unit(benchmark::kMillisecond);

}  // namespace
