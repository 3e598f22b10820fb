// The preparation and the zone step of a non-residential variant with 50 zones and 200 sketched
// rooms into a fresh kernel building. Goal: under 2 ms.
// The building step of one variant of the large sample project (300 elements, 100 windows,
// 50 constructions, 20 zones) into a kernel building holding its zones. Goal: under 10 ms.
// The pipeline on that variant in the free mode with the shipped kernel tables: a full run (goal
// under 20 ms), a run for one changed element (goal under 3 ms), and the 30 variants of the
// project one after the other (goal under 1 s); each at scale 1 and 10. The 30 variants report
// the process's peak memory too (goal at scale 10: under 2 GB; run that benchmark alone, as
// the peak is the process's).

#include "ScaledProjekt.h"
#include "calc/EventHandler.h"
#include "calc/GebaeudeSchritt.h"
#include "calc/KernelGebaeude.h"
#include "calc/KernelLink.h"
#include "calc/KernelTabellen.h"
#include "calc/PipelineSchritte.h"
#include "calc/RechenSchritte.h"
#include "envelope/BauteilRechnung.h"
#include "kernel/Navigator.h"
#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "results/OekonomieSchritt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The process's peak resident memory so far in MB (Linux), 0 where unknown.
double PeakMegabytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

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
    navigator->SetMethodParameters(LoadKernelTables(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/")));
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

// Posts a row of the sample project; required columns its synthetic values left empty get a
// plain value.
void PostSample(TMemTable& t)
{
    for (int i = 0; i < t.FieldCount(); ++i) {
        TField& f = t.Fields(i);
        if (f.Required() && f.IsNull())
            f.SetValue(IsTextType(f.DataType()) ? QVariant(QStringLiteral("Zeile %1").arg(i)) : QVariant(1));
    }
    t.Post();
}

// The identities of a table's rows; editing a row may move the cursor, so the edits locate
// each row by its identity.
QList<int> Ids(TMemTable& t)
{
    QList<int> ids;
    for (t.First(); !t.Eof(); t.Next())
        ids << t.FieldByName(QStringLiteral("ID")).AsInteger();
    return ids;
}

// Makes the synthetic rows of a variant of the sample project calculable: clean zones in place of
// the sample's, exterior walls of one component type, plain windows on them, one thermal bridge
// and the calculation records of the elements and windows, which the program's component-record
// step makes. Returns that step's first message at error level, empty when it ran clean.
QString MakeCalculable(TProjektDokument& doc, int aVar)
{
    TPrjTables2& t = *doc.PrjTabellen[std::size_t(aVar)];
    TMemTable& v = doc.PTabellen->VariantenTabelle;
    v.Locate(QStringLiteral("Nr"), aVar);
    TProjektDokument::KbmEdit(v);
    Set(v, "hg", 3.2), Set(v, "LK", 40.0), Set(v, "Bk", 20.0), Set(v, "NG", 3), Set(v, "HRoom", 2.8);
    v.Post();
    const int zoneCount = t.ZonenTabelle.RecordCount();
    t.ZonenTabelle.First();
    while (t.ZonenTabelle.RecordCount() > 0)
        t.ZonenTabelle.Delete();
    int id = 900000;
    QList<int> zones;
    for (int z = 0; z < zoneCount; ++z) {
        zones << id;
        t.ZonenTabelle.Append();
        Set(t.ZonenTabelle, "ID", id++);
        Set(t.ZonenTabelle, "Bezeichnung", QStringLiteral("Zone %1").arg(z));
        Set(t.ZonenTabelle, "StaticSystem", 1);
        Set(t.ZonenTabelle, "UserProfile", QStringLiteral("n01_SingleOffice"));
        Set(t.ZonenTabelle, "ANGF", 200.0);
        Set(t.ZonenTabelle, "LVolumen", 560.0);
        Set(t.ZonenTabelle, "Volumen", 700.0);
        Set(t.ZonenTabelle, "WBZuschlag", z % 2 == 0 ? 2 : 3);
        Set(t.ZonenTabelle, "BBoden", 5.0);
        t.ZonenTabelle.Post();
    }
    QList<int> constructions;
    TMemTable& a = t.AufbauTabelle;
    for (const int rowId : Ids(a)) {
        a.Locate(QStringLiteral("ID"), rowId);
        TProjektDokument::KbmEdit(a);
        Set(a, "Bauteiltyp", 1), Set(a, "Absorption", 0.5), Set(a, "UseForRefU", false);
        // An entered U-value: the records' calculation takes it without layers or catalogue.
        Set(a, "UMemoUsed", false), Set(a, "UWert", 0.3), Set(a, "Abstrahlung", 0.9), Set(a, "Aa", 0.04);
        PostSample(a);
        constructions << rowId;
    }
    TMemTable& fa = t.FAufbauTabelle;
    const QList<int> glazings = Ids(fa);
    const int glazing = glazings.front();
    for (const int rowId : glazings) {
        fa.Locate(QStringLiteral("ID"), rowId);
        TProjektDokument::KbmEdit(fa);
        Set(fa, "ENEVGlazingType", 0), Set(fa, "SolarProtection", 0), Set(fa, "G", 0.6), Set(fa, "tD65", 0.7);
        PostSample(fa);
    }
    QList<int> elements;
    TMemTable& e = t.FlaechenTabelle;
    int n = 0;
    for (const int rowId : Ids(e)) {
        e.Locate(QStringLiteral("ID"), rowId);
        TProjektDokument::KbmEdit(e);
        const int aufbau = constructions[n % constructions.size()];
        Set(e, "AufbauID", aufbau), Set(e, "Zone innen", zones[n % zones.size()]), Set(e, "Zone aussen", 0);
        Set(e, "Neigung", 90.0), Set(e, "Ausrichtung", 1 + n % 8), Set(e, "Flaeche", 20.0), Set(e, "Z", 1.0);
        Set(e, "BauteilNr", QVariant());  // no element is deducted from another
        PostSample(e);
        elements << rowId;
        ++n;
    }
    TMemTable& f = t.FensterTabelle;
    n = 0;
    for (const int rowId : Ids(f)) {
        f.Locate(QStringLiteral("ID"), rowId);
        TProjektDokument::KbmEdit(f);
        Set(f, "BauteilNr", elements[(3 * n) % elements.size()]), Set(f, "AufbauID", glazing);
        Set(f, "Ausrichtung", 1), Set(f, "ENEVFenestrationType", 0), Set(f, "Zone Von", 0), Set(f, "Flaeche", 2.0);
        Set(f, "UseObstruction", false);  // the shading factors ship without rows
        // One window of its own area deducted from its element: the sample's counts, no-deduction
        // flags and glazing areas are synthetic, and a run after a failed one recalculates the
        // records from the rows.
        Set(f, "Faktor", 1), Set(f, "NoSubA", false), Set(f, "UseStandardUw", false);
        Set(f, "Uw", 1.3), Set(f, "Rahmenanteil", 30.0), Set(f, "Paneelanteil", 0.0);
        Set(f, "Z", 1.0), Set(f, "Fv", 0.9);
        PostSample(f);
        ++n;
    }
    // The sample's systems rows have no kind; in their place a direct-electric heating serves
    // every zone (the systems transfer has its own benchmarks).
    TMemTable& en = t.EnergieTabelle;
    en.First();
    while (en.RecordCount() > 0)
        en.Delete();
    auto technik = [&en, &id](int typ, int funktion, int subTyp, const QString& name, int sbNr,
                              std::initializer_list<std::pair<const char*, QVariant>> more = {}) {
        const int rowId = id++;
        en.Append();
        Set(en, "ID", rowId), Set(en, "Typ", typ), Set(en, "Funktion", funktion), Set(en, "SubTyp", subTyp);
        Set(en, "Bezeichnung", name);
        if (sbNr)
            Set(en, "SBNr", sbNr);
        for (const auto& [field, value] : more)
            Set(en, field, value);
        en.Post();
        return rowId;
    };
    const int unit = technik(3, 2, 1, QStringLiteral("Erzeugungseinheit"), 0);
    technik(3, 6, 6, QStringLiteral("Elektroheizung"), unit);
    const int circuit = technik(3, 1, 1, QStringLiteral("Heizkreis"), 0, {{"EEH1ID", unit}, {"EEH1D", 100.0}});
    for (int z = 0; z < zones.size(); ++z)
        technik(3, 3, 1, QStringLiteral("Heizkörper %1").arg(z), circuit,
                {{"Zone", zones[z]}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
    // The lighting areas of the sample name no rooms; the lighting step has its own benchmark.
    t.BeleuchtungTabelle.First();
    while (t.BeleuchtungTabelle.RecordCount() > 0)
        t.BeleuchtungTabelle.Delete();
    TMemTable& wb = t.WbrueckenTabelle;
    for (const int rowId : Ids(wb)) {
        wb.Locate(QStringLiteral("ID"), rowId);
        TProjektDokument::KbmEdit(wb);
        Set(wb, "Zone", elements[1]), Set(wb, "Anzahl", 2), Set(wb, "Laenge", 2.5), Set(wb, "WBVFaktor", 0.1);
        PostSample(wb);
    }
    // The records come out of the program's own component-record step, as in the window's
    // first calculation.
    QString failure;
    SetMOutSink([&failure](int level, const QString& line) {
        if (level == moError && failure.isEmpty())
            failure = line;
    });
    TBauteilRechnung(doc, nullptr).CalcBauteile(aVar);
    SetMOutSink(nullptr);
    return failure;
}

void BuildingStep(benchmark::State& state)
{
    constexpr int aVar = 1;
    InitBenchApplication("trv-bench-calc");
    TProjektDokument& doc = ScaledProjekt(1);
    QString failure = MakeCalculable(doc, aVar);
    TMemTable typen{QStringLiteral("BauteilTypTabelle")};
    typen.SetFields(TReferenzTabellen::Schema(QStringLiteral("BauteilTypTabelle")));
    typen.Open();
    typen.Append();
    Set(typen, "Nr.", 1), Set(typen, "Bauteiltyp", QStringLiteral("Außenwand")), Set(typen, "EnEV09Type", 1);
    typen.Post();

    auto navigator = k18599::TKernelNavigator::Create();
    navigator->SetMethodParameters(LoadKernelTables(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/")));
    TKernelGebaeude gebaeude;
    TRechenSchritte steps(doc, *navigator, gebaeude);
    SetMOutSink([](int, const QString&) {});
    for (auto _ : state) {
        if (!failure.isEmpty())
            break;
        state.PauseTiming();
        steps.CalcPreparation(aVar);
        steps.CalcZones(aVar);
        TGebaeudeSchritt step(doc, gebaeude, &typen, steps.Modus);
        state.ResumeTiming();
        try {
            step.CalcBuilding(aVar);
        } catch (const EBaseException& e) {
            failure = e.Message();
            break;
        }
    }
    SetMOutSink(nullptr);
    std::size_t elements = 0;
    for (const auto& z : gebaeude.m_Building[aVar]->GetZones())
        elements += std::size_t(z->GetConstructionElements().Count());
    state.counters["elements"] = double(elements);
    if (!failure.isEmpty() || elements != 300)
        state.SkipWithError(("the variant did not reach the kernel as built: " + failure).toStdString().c_str());
}

// The component types of the calculable variants.
TMemTable& BauteilTypen()
{
    static TMemTable typen{QStringLiteral("BauteilTypTabelle")};
    if (!typen.Active()) {
        typen.SetFields(TReferenzTabellen::Schema(QStringLiteral("BauteilTypTabelle")));
        typen.Open();
        typen.Append();
        Set(typen, "Nr.", 1), Set(typen, "Bauteiltyp", QStringLiteral("Außenwand")), Set(typen, "EnEV09Type", 1);
        typen.Post();
    }
    return typen;
}

// The sample project with every variant calculable through the pipeline: the free calculation
// mode (a proof's totals are not read back into the result record yet, so its end checks would
// stop every run), measured airtightness, the shipped kernel tables; failures at level 3 are
// counted.
struct TPipelineBench {
    explicit TPipelineBench(int scale)
    {
        InitBenchApplication("trv-bench-calc");
        doc = MakeScaledProjekt(scale);
        TMemTable& projekt = doc->PTabellen->ProjektTabelle;
        TProjektDokument::KbmEdit(projekt);
        Set(projekt, "Modus", int(modeFree));
        projekt.Post();
        for (int v = 0; v < VariantCount; ++v) {
            if (const QString failure = MakeCalculable(*doc, v); !failure.isEmpty() && recordsError.isEmpty())
                recordsError = failure;
            TMemTable& row = doc->PTabellen->VariantenTabelle;
            row.Locate(QStringLiteral("Nr"), v);
            TProjektDokument::KbmEdit(row);
            Set(row, "DKategorie", 5), Set(row, "n50", 1.5), Set(row, "Ewind", 0.07), Set(row, "Fwind", 15.0);
            row.Post();
        }
        // The shipped tables with the test rows of the day-balance constants, which the shipped
        // files do not carry: the benchmark project's zones are non-residential; and with the
        // test rows of the heating's emission, distribution and storage.
        for (const QString& folder : {QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/"),
                                      QStringLiteral(TRV_FIXTURE_DIR "kernel/"),
                                      QStringLiteral(TRV_FIXTURE_DIR "kernel/heizung/")})
            for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.adb")}, QDir::Files)) {
                const QString target = kernelDir.filePath(file.fileName());
                QFile::remove(target);
                QFile::copy(file.filePath(), target);
            }
        std::unique_ptr<IKernel> made = TKernelWrappersFactory({}, kernelDir.path()).CreateKernel();
        kernel.reset(static_cast<TKernelWrappers*>(made.release()));
        token = kernel->m_EventHandling->Connect(events);
        InstallOekonomieSchritte();
        auto s = std::make_unique<TPipelineSchritte>(
            *doc, [] { return nullptr; }, [this] { return kernel.get(); }, [this] { return &events; });
        s->BauteilTypen = &BauteilTypen();
        schritte = s.get();
        pipeline = std::make_unique<TCalcPipeline>(*doc, std::move(s));
        doc->SetCalcNavigator(pipeline.get());
        SetMOutSink([this](int level, const QString& line) {
            if (level == moError) {
                lastError = line;
                ++errors;
            }
        });
    }
    ~TPipelineBench()
    {
        SetMOutSink(nullptr);
        kernel->m_EventHandling->Disconnect(token);
    }
    // A full run of the variant; false with the message when it did not end clean.
    bool Full(int aVar)
    {
        if (!recordsError.isEmpty()) {
            lastError = recordsError;
            return false;
        }
        doc->VarIsDirty.fill(false);
        doc->VarIsDirty[std::size_t(aVar)] = true;
        doc->CalcProjekt_Navigator(aVar, calcAll, false, calcLCANone);
        return !doc->VarIsDirty[std::size_t(aVar)];
    }

    QTemporaryDir kernelDir;
    std::unique_ptr<TProjektDokument> doc;
    std::unique_ptr<TKernelWrappers> kernel;
    TEventHandler events;
    int32_t token = 0;
    TPipelineSchritte* schritte = nullptr;
    std::unique_ptr<TCalcPipeline> pipeline;
    QString lastError;
    int errors = 0;  // messages at error level
    QString recordsError;  // the component-record step's message when it did not run clean
};

// One pipeline per scale, kept for the whole run.
TPipelineBench& PipelineBench(int scale = 1)
{
    static std::map<int, std::unique_ptr<TPipelineBench>> benches;
    std::unique_ptr<TPipelineBench>& bench = benches[scale];
    if (!bench)
        bench = std::make_unique<TPipelineBench>(scale);
    return *bench;
}

// A variant's figures after a run, to compare a change of speed against the figures before it.
void PrintFigures(const char* what, TPipelineBench& b, int aVar, int scale)
{
    const TPCommonDaten& r = b.doc->PResultsData[std::size_t(aVar)];
    fprintf(stderr,
            "figures %s %d variant %d: AHuelle %.9g Af %.9g Aw %.9g Ht %.9g HTWaermebruecken %.9g Qh %.9g Qhe %.9g "
            "Qe %.9g Qp %.9g\n",
            what, scale, aVar, double(r.AHuelle), double(r.Af), double(r.Aw), double(r.Ht), double(r.HTWaermebruecken),
            double(r.Qh), double(r.Qhe), double(r.Qe), double(r.Qp));
}

void FullPipeline(benchmark::State& state)
{
    TPipelineBench& b = PipelineBench(int(state.range(0)));
    bool clean = true;
    for (auto _ : state)
        clean = b.Full(1) && clean;
    if (!clean)
        state.SkipWithError(("the variant did not calculate: " + b.lastError).toStdString().c_str());
    PrintFigures("full", b, 1, int(state.range(0)));
}

void ElementChange(benchmark::State& state)
{
    TPipelineBench& b = PipelineBench(int(state.range(0)));
    if (!b.Full(1)) {
        state.SkipWithError(("the variant did not calculate: " + b.lastError).toStdString().c_str());
        return;
    }
    TMemTable& f = b.doc->PrjTabellen[1]->CalcFlaechenTabelle;
    f.First();
    const int element = f.FieldByName(QStringLiteral("ID")).AsInteger();
    bool clean = true;
    for (auto _ : state) {
        b.doc->VarIsDirty[1] = true;
        b.doc->ChangedIDs = {element};
        b.doc->CalcProjekt_Navigator(1, calcElementChange, false, calcLCANone);
        clean = !b.doc->VarIsDirty[1] && clean;
    }
    if (!clean)
        state.SkipWithError(("the element did not calculate: " + b.lastError).toStdString().c_str());
    PrintFigures("element", b, 1, int(state.range(0)));
}

void ActiveVariants(benchmark::State& state)
{
    TPipelineBench& b = PipelineBench(int(state.range(0)));
    bool clean = true;
    // As CalcActiveVariants runs them, each with its component records.
    QList<int> variants;
    for (const QString& name : b.doc->VariantenListe)
        variants << VNrOf(*b.doc, name);
    const int errorsBefore = b.errors;
    for (auto _ : state) {
        b.doc->VarIsDirty.fill(true);
        b.doc->NoRefCalcFlag = true;
        b.pipeline->CalcVariants(variants, calcAll, true, calcLCAAll);
        b.doc->NoRefCalcFlag = false;
        for (int v = 0; v < VariantCount; ++v)
            clean = !b.doc->VarIsDirty[std::size_t(v)] && clean;
    }
    clean = clean && b.errors == errorsBefore && b.recordsError.isEmpty();
    state.counters["variants"] = double(b.doc->VariantenListe.size());
    // The peak includes making the project: at scale 10 the goal is under 2 GB.
    state.counters["peak_MB"] = PeakMegabytes();
    if (!clean)
        state.SkipWithError(("a variant did not calculate: " + b.lastError).toStdString().c_str());
    for (int v = 0; v < VariantCount; ++v)
        PrintFigures("variants", b, v, int(state.range(0)));
}

}  // namespace

BENCHMARK(FullPipeline)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ElementChange)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ActiveVariants)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(PrepareAndZones)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingStep)->Unit(benchmark::kMillisecond);
