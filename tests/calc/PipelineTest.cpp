// The step table of the calculation pipeline with recording steps and a recording window: which
// steps each scope runs in which order, the reference variant first, failures at level 3 with
// the variant left dirty, and the small operations of the pipeline.

#include "RechenSchritteFixture.h"

#include "calc/Pipeline.h"
#include "model/Varianten.h"
#include "platform/db/ChangeLog.h"
#include "platform/os/Prompt.h"

#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives TCalcPipeline with a fake that stands behind both of its interfaces, the calculation
// steps and the window, so the tests judge the order of calls and the document's flags and
// messages, not calculated figures. A test sets up a fresh TPipelineProjekt, tells the recorder
// how to behave (mode, failing step, kernel error, slow step), calls Run and compares the log,
// whose entries read like "BTFlaechen 0:201": step, variant, changed row. State passes between
// runs through the document: VarIsDirty, ChangedIDs and bHasPreviousCalcError. Tests of a scoped
// run therefore need a full run before it, and must set ChangedIDs after that one.
#define Q(text) QStringLiteral(text)

// Records every step and window call as one text; raises in the step it is told to.
class TRecorder : public ICalcSteps, public ICalcFenster {
public:
    explicit TRecorder(TProjektDokument& d) : doc(d) {}

    // The entry is logged before the failure is raised, so a failing step is the last one in the
    // log. An id below zero means the step has none and leaves off the colon part. With failIn
    // "Zones" and failVar 2, "Zones 1" passes and "Zones 2" throws; a negative failVar lets the
    // step fail for whichever variant comes first.
    void Step(const QString& name, int aVar, int id = -1)
    {
        QString entry = name + QLatin1Char(' ') + QString::number(aVar);
        if (id >= 0)
            entry += QLatin1Char(':') + QString::number(id);
        log << entry;
        if (name == failIn && (failVar < 0 || failVar == aVar))
            ECalcException::Throw(Q("Schritt gescheitert"));
    }
    void CalcBauteile(int v) override { Step(Q("Bauteile"), v); }
    // The mode reaches the document here, as part of the preparation, so a test chooses it through
    // the recorder's modus; a value put into doc.Modus beforehand would be overwritten. If the
    // step is told to fail, Step throws first and built stays false for the variant.
    void CalcPreparation(int v) override
    {
        Step(Q("Preparation"), v);
        doc.Modus = modus;
        built[std::size_t(v)] = true;
    }
    void CalcZones(int v) override { Step(Q("Zones"), v); }
    void CalcBuilding(int v) override
    {
        // Logged before the sleep, and the sleep itself turns no events, so a window turn counted
        // during a slow run comes from the pipeline's own call.
        Step(Q("Building"), v);
        if (slowMs > 0)
            QThread::msleep(static_cast<unsigned long>(slowMs));
    }
    void CalcProjekt_Energie(int v) override { Step(Q("Energie"), v); }
    // As the kernel step, it starts with the flag cleared.
    void CalcProjekt_Kernel(int v) override
    {
        Step(Q("Kernel"), v);
        // Assigned, not or-ed: a kernel step without an error also wipes the flag of an earlier
        // run. The default of -1 for kernelErrorIn matches no variant.
        kernelError = kernelErrorIn == v;
    }
    void CalcOekonomie(int v) override { Step(Q("Oekonomie"), v); }
    void CalcWirtschaftlichkeit(int v) override { Step(Q("Wirtschaftlichkeit"), v); }
    void CalcProjekt_Aufbauten(int v, int id) override { Step(Q("Aufbauten"), v, id); }
    void CalcProjekt_BTFlaechen(int v, int id) override { Step(Q("BTFlaechen"), v, id); }
    void CalcProjekt_FAufbauten(int v, int id) override { Step(Q("FAufbauten"), v, id); }
    void CalcProjekt_Fenster(int v, int id) override { Step(Q("Fenster"), v, id); }
    void CalcProjekt_WB(int v, int id) override { Step(Q("WB"), v, id); }
    void CalcProjekt_Wintergarten(int v) override { Step(Q("Wintergarten"), v); }
    void CalcProjekt_Beleuchtung(int v) override { Step(Q("Beleuchtung"), v); }
    void WriteEnvelopeShares(int v) override { Step(Q("Shares"), v); }
    void InitLCADaten(int v) override { Step(Q("InitLCA"), v); }
    void CalcLCAConstructions(int v) override { Step(Q("LCAConstructions"), v); }
    void CalcLCAFenestrations(int v) override { Step(Q("LCAFenestrations"), v); }
    void CalcLCAPositions(int v) override { Step(Q("LCAPositions"), v); }
    void CalcLCAEnergy(int v) override { Step(Q("LCAEnergy"), v); }
    void CalcLCAResults(int v) override { Step(Q("LCAResults"), v); }
    // Answers from built, which is set by the preparation and never reset. It thus stays true even
    // if a later step of that run failed before the kernel was reached.
    bool HasKernelBuilding(int v) const override { return built[std::size_t(v)]; }
    bool KernelErrorFlag() const override { return kernelError; }
    // Not logged, so the expected step lists hold no entry for it; its effect shows in the dirty
    // flag alone.
    void ClearKernelError() override { kernelError = false; }

    void ClearMessages() override { window << Q("ClearMessages"); }
    void SetHourglass(bool) override {}
    void ProcessEvents() override { ++fullTurns; }
    void ProcessEventsWithoutInput() override
    {
        // Counted before the callback, which may call back into the document while the pipeline is
        // still inside its run.
        ++turns;
        if (onTurn)
            onTurn();
    }
    void ClearToolEdt() override { window << Q("ClearToolEdt"); }
    void SetLiveIndikator(TLiveIndikator which, double value) override
    {
        window << Q("Indikator %1=%2").arg(int(which)).arg(value);
    }
    void SetPrefixZulQp(const QString& prefix) override { window << Q("Prefix ") + prefix; }
    // Belongs to the window interface but is written to log, not to window, so the step lists can
    // show that the hints are refreshed after the last step.
    void UpdateLiveResultHints(int v) override { log << Q("Hints %1").arg(v); }

    TProjektDokument& doc;
    QStringList log, window;
    TBerechnungsModus modus = modeGEG;
    std::array<bool, VariantCount> built{};
    QString failIn;
    int failVar = -1;
    int kernelErrorIn = -1;
    bool kernelError = false;
    int slowMs = 0;  // the building step takes this long
    int fullTurns = 0, turns = 0;
    std::function<void()> onTurn;
};

// A residential project with the variants A (1) and B (2), every variant dirty and the master
// data active; the error messages mark the project as the main window does.
struct TPipelineProjekt : TRechenProjekt {
    // The recorder is handed over twice, as the steps and as the window. The pipeline is also
    // registered with the document, so a calculation requested through the document ends up in the
    // same object as one started by Run.
    TPipelineProjekt() : TRechenProjekt(prjWG), recorder(doc), pipeline(doc, recorder, &recorder)
    {
        doc.SetCalcNavigator(&pipeline);
        for (int nr : {1, 2}) {
            doc.OpenVarianteTables(nr);
            // Both places describe the variant: the ini entry has the name as its key and number
            // and name as its value ("A" = "1/A"), the table row is found by its number. The lists
            // are reloaded only once both are written for both variants.
            doc.ProjektIniFile.WriteString(Q("VARIANTEN"), Name(nr), Q("%1/%2").arg(nr).arg(Name(nr)));
            TMemTable& v = doc.PTabellen->VariantenTabelle;
            v.Locate(Q("Nr"), nr);
            Set(v, {{"Active", true}, {"hg", 2.75}, {"LK", 20.0}, {"Bk", 10.0}, {"NG", 2}});
        }
        ReloadVariantenListen(doc);
        doc.VarIsDirty.fill(true);
        SetCalcErrorHook([this] { doc.bHasPreviousCalcError = true; });
    }
    // The hook captures this and lives outside the fixture, so it has to be emptied before the
    // fixture goes; an error message in a later test would otherwise write into a destroyed
    // document.
    ~TPipelineProjekt() { SetCalcErrorHook({}); }
    static QString Name(int nr) { return nr == 1 ? Q("A") : Q("B"); }
    // A row with the values; required fields get a value of their own.
    static void Row(TMemTable& t, TFieldValues values)
    {
        t.Append();
        // Fills the gaps before the named values are set, so those win. Without it Post would
        // refuse a row whose required fields a test does not care about and does not name.
        for (int k = 0; k < t.FieldCount(); ++k)
            if (t.Fields(k).Required() && t.Fields(k).IsNull())
                t.Fields(k).SetValue(QVariant(1));
        for (const auto& [name, value] : values)
            t.FieldByName(QString::fromLatin1(name)).SetValue(value);
        t.Post();
    }
    void Reference(int nr, const QString& ref)
    {
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        v.Locate(Q("Nr"), nr);
        Set(v, {{"VReferenz", ref}});
    }
    void Run(int aVar, TCalcMode mode, bool components = false, TCalcLCAMode lca = calcLCANone)
    {
        // Only the step log starts anew. Messages and window calls pile up over the runs of a
        // test, which has to clear them itself or compare them before the next run.
        recorder.log.clear();
        pipeline.CalcProjekt_Navigator(aVar, mode, components, lca);
    }
    // A full run first, so the scoped runs have a kernel building to work on.
    void FullRunFirst(int aVar)
    {
        Run(aVar, calcAll);
        // The full run has left the variant clean; marking it dirty again makes a clean flag
        // afterwards the work of the scoped run under test.
        doc.VarIsDirty[std::size_t(aVar)] = true;
        messages.clear();
        recorder.log.clear();
    }
    // Must stay declared before the pipeline, which is constructed with references to it: members
    // are built in this order and destroyed in reverse, so the pipeline never outlives its steps.
    TRecorder recorder;
    TCalcPipeline pipeline;
};

// A full run of the master data without components and life cycle. Tests also use it as the sign
// that a scoped run was widened to a full one.
const QStringList FullChain0 = {Q("Preparation 0"), Q("Zones 0"), Q("Building 0"), Q("Energie 0"),
                                Q("Kernel 0"), Q("Oekonomie 0"), Q("Hints 0")};

TEST(Pipeline, TheStepsOfEachScope)
{
    // What the scopes that touch the demand put before their own rows. A call of
    // ResetVarErgebnisse on its own logs the first of the two entries.
    const QStringList reset = {Q("Wirtschaftlichkeit 0"), Q("Shares 0")};
    const QStringList kernel = {Q("Kernel 0"), Q("Oekonomie 0")};
    struct TCase {
        TCalcMode mode;
        QList<int> ids;
        QStringList steps;
    };
    // A changed build-up reaches only the rows that use it: 501 leads to element 201, and 202,
    // which hangs on 502, must not appear; likewise window build-up 601 leads to window 301 and
    // not to 302. Inserting a build-up calculates that row and nothing after it, since neither
    // reset nor kernel step follows. A changed window also runs the element step, under the
    // window's own id.
    const TCase cases[] = {
        {calcAll, {}, FullChain0},
        {calcZonen, {}, FullChain0},
        {calcBT, {}, FullChain0},
        {calcEnergie, {}, FullChain0},
        {calcOeko, {}, {Q("Wirtschaftlichkeit 0"), Q("Oekonomie 0"), Q("Hints 0")}},
        {calcLCA, {}, {Q("Hints 0")}},
        {calcElementChange, {201, 202}, reset + QStringList{Q("BTFlaechen 0:201"), Q("BTFlaechen 0:202"),
                                                            Q("Beleuchtung 0")} + kernel + QStringList{Q("Hints 0")}},
        {calcFenestrationChange, {301}, reset + QStringList{Q("Fenster 0:301"), Q("Wintergarten 0"),
                                                            Q("BTFlaechen 0:301"), Q("Beleuchtung 0")} +
                                            kernel + QStringList{Q("Hints 0")}},
        {calcWBChange, {401}, reset + QStringList{Q("WB 0:401")} + kernel + QStringList{Q("Hints 0")}},
        {calcAufbauInsert, {501}, {Q("Aufbauten 0:501"), Q("Hints 0")}},
        {calcFAufbauInsert, {601}, {Q("FAufbauten 0:601"), Q("Hints 0")}},
        {calcAufbauChange, {501}, reset + QStringList{Q("Aufbauten 0:501"), Q("BTFlaechen 0:201")} + kernel +
                                      QStringList{Q("Hints 0")}},
        {calcFAufbauChange, {601}, reset + QStringList{Q("FAufbauten 0:601"), Q("Fenster 0:301"),
                                                       Q("Wintergarten 0")} + kernel + QStringList{Q("Hints 0")}},
        {calcEnergieChange, {}, reset + QStringList{Q("Energie 0")} + kernel + QStringList{Q("Hints 0")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        TPipelineProjekt p;
        // Two elements of build-up 501 and 502, a window of 601 and one of 602, one bridge.
        TPrjTables2& t = p.Tables();
        // The rows have to exist before the run: a changed element whose row cannot be found turns
        // the scoped run into a full one, and the step lists would no longer match.
        for (const auto& [id, aufbau] : {std::pair{201, 501}, std::pair{202, 502}})
            p.Row(t.CalcFlaechenTabelle, {{"ID", id}, {"AufbauID", aufbau}});
        for (const auto& [id, aufbau] : {std::pair{301, 601}, std::pair{302, 602}})
            p.Row(t.CalcFensterTabelle, {{"ID", id}, {"AufbauID", aufbau}});
        p.Row(t.CalcWBrueckenTabelle, {{"ID", 401}});
        for (const int id : {501, 502})
            p.Row(t.CalcAufbauTabelle, {{"ID", id}});
        for (const int id : {601, 602})
            p.Row(t.CalcFAufbauTabelle, {{"ID", id}});
        p.FullRunFirst(0);
        // Set only now because a run empties the list at its end; ids given before FullRunFirst
        // would be used up by it.
        p.doc.ChangedIDs = c.ids;
        p.Run(0, c.mode);
        EXPECT_EQ(p.recorder.log, c.steps);
        EXPECT_FALSE(p.doc.VarIsDirty[0]);
        EXPECT_TRUE(p.doc.ChangedIDs.isEmpty());
        EXPECT_FALSE(p.doc.CalcRunning);
        // The leading digit is the message level. Comparing the whole list also proves that the
        // scoped run reported no hint, warning or error.
        EXPECT_EQ(p.messages, QStringList{Q("0Berechnung: Stammdaten")});
    }
}

TEST(Pipeline, TheLifeCycleStepsFollowEveryModeButTheEconomics)
{
    const QStringList tail = {Q("LCAEnergy 0"), Q("LCAResults 0"), Q("Hints 0")};
    struct TCase {
        TCalcMode mode;
        TCalcLCAMode lca;
        QStringList steps;
    };
    // The scopes are not simply additive: calcLCAFenestrations includes the constructions, while
    // calcLCAPositions runs without either. Energy and results follow in each case where the life
    // cycle is calculated at all, even for calcLCANone. calcOeko drops the requested scope
    // altogether. No full run goes before, so calcLCA evidently gets by without a kernel building.
    const TCase cases[] = {
        {calcLCA, calcLCAAll,
         QStringList{Q("InitLCA 0"), Q("LCAConstructions 0"), Q("LCAFenestrations 0"), Q("LCAPositions 0")} + tail},
        {calcLCA, calcLCAConstructions, QStringList{Q("InitLCA 0"), Q("LCAConstructions 0")} + tail},
        {calcLCA, calcLCAFenestrations,
         QStringList{Q("InitLCA 0"), Q("LCAConstructions 0"), Q("LCAFenestrations 0")} + tail},
        {calcLCA, calcLCAPositions, QStringList{Q("InitLCA 0"), Q("LCAPositions 0")} + tail},
        {calcLCA, calcLCAEnergy, QStringList{Q("InitLCA 0")} + tail},
        {calcLCA, calcLCANone, QStringList{Q("InitLCA 0")} + tail},
        {calcOeko, calcLCAAll, {Q("Wirtschaftlichkeit 0"), Q("Oekonomie 0"), Q("Hints 0")}},
        {calcAll, calcLCAPositions,
         FullChain0.mid(0, 6) + QStringList{Q("InitLCA 0"), Q("LCAPositions 0")} + tail},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.mode) * 10 + int(c.lca));
        TPipelineProjekt p;
        // The switch for the life-cycle steps: with it calcLCA and calcLCANone still give InitLCA,
        // energy and results, whereas the same call in the test of the scopes, where it is not
        // set, gives the hints only.
        p.doc.Optionen.QNG_LCA = true;
        p.Run(0, c.mode, false, c.lca);
        EXPECT_EQ(p.recorder.log, c.steps);
    }
}

TEST(Pipeline, ModesWithoutDemandEndEarly)
{
    // Element method: clean after the preparation, the hints refreshed, nothing else.
    {
        TPipelineProjekt p;
        p.recorder.modus = modeGEGElements;
        // Asks for the components too, hence the "Bauteile 0" entry in front; they run before the
        // preparation, that is, before the mode is known to the document.
        p.Run(0, calcAll, true);
        EXPECT_EQ(p.recorder.log, (QStringList{Q("Bauteile 0"), Q("Preparation 0"), Q("Hints 0")}));
        EXPECT_FALSE(p.doc.VarIsDirty[0]);
    }
    // Consumption certificate without EAWBedarf: the two hints and the three copies.
    {
        TPipelineProjekt p;
        p.recorder.modus = modeExistingBuilding;
        // The building year 1970 lies before 1977 and brings up the first of the two hints. The
        // other values are there to be found again in the results.
        p.Projekt({{"Baujahr", 1970}, {"EAWErneuerbareEnergie", "Solarthermie"}, {"EAWErneuerbareVerwendung", "TW"}});
        p.Projekt2({{"bPassiveCooling", true}});
        p.Run(0, calcAll);
        EXPECT_EQ(p.recorder.log, (QStringList{Q("Preparation 0"), Q("Zones 0"), Q("Hints 0")}));
        EXPECT_EQ(p.messages,
                  (QStringList{Q("0Berechnung: Stammdaten"),
                               QString::fromUtf8("1HINWEIS: Für Wohngebäude mit Bauantrag vor 1. November 1977 darf "
                                                 "u. U. kein Verbrauchsausweis ausgestellt werden, bitte GEG §80 (3) "
                                                 "prüfen!"),
                               Q("1HINWEIS: Berechnungsmodus Verbrauchsausweis; es wird kein Energiebedarf "
                                 "berechnet.")}));
        // None of the recorder's steps writes these fields, so the values can only have been
        // copied from the project tables by the pipeline itself.
        const TPCommonDaten& r = p.doc.PResultsData[0];
        EXPECT_EQ(r.strRegEnergieArt, Q("Solarthermie"));
        EXPECT_EQ(r.strRegEnergieVerwendung, Q("TW"));
        EXPECT_TRUE(r.bPassiveCooling);
        EXPECT_FALSE(p.doc.VarIsDirty[0]);
    }
}

TEST(Pipeline, NothingHappensWithoutAScopeOrWithCalculationsSuspended)
{
    // Two ways to the same end: calcAll with the calculations suspended, then calcNone with them
    // allowed. The changed ids stay in the list because no run began; a run that begins and fails
    // empties it.
    for (const bool noCalc : {true, false}) {
        TPipelineProjekt p;
        p.doc.NoCalcFlag = noCalc;
        p.doc.ChangedIDs = {7};
        p.Run(0, noCalc ? calcAll : calcNone);
        EXPECT_TRUE(p.recorder.log.isEmpty());
        EXPECT_EQ(p.doc.ChangedIDs, QList<int>{7});
        EXPECT_FALSE(p.doc.CalcRunning);
        EXPECT_TRUE(p.doc.VarIsDirty[0]);
    }
}

TEST(Pipeline, AFailureIsReportedAtLevelThreeAndTheNextRunIsAFullOne)
{
    // Whether the exception reaches the caller is the only difference between the two rounds; log,
    // message, flags and the emptied list have to be the same.
    for (const bool raise : {false, true}) {
        SCOPED_TRACE(raise);
        TPipelineProjekt p;
        p.doc.OnCalcExceptionRaise = raise;
        p.recorder.failIn = Q("Building");
        p.doc.ChangedIDs = {5};
        if (raise)
            EXPECT_THROW(p.Run(0, calcAll), ECalcException);
        else
            p.Run(0, calcAll);
        EXPECT_EQ(p.recorder.log, (QStringList{Q("Preparation 0"), Q("Zones 0"), Q("Building 0")}));
        // The window calls that open a run: messages and tool box cleared, every live indicator
        // from 0 to liAnzahl - 1 set to zero, then the prefix. This has to be compared before the
        // second run, which would add its own calls to the list.
        QStringList window = {Q("ClearMessages"), Q("ClearToolEdt")};
        for (int k = 0; k < liAnzahl; ++k)
            window << Q("Indikator %1=0").arg(k);
        window << Q("Prefix zul.");
        EXPECT_EQ(p.recorder.window, window);
        EXPECT_EQ(p.messages, (QStringList{Q("0Berechnung: Stammdaten"), Q("3FEHLER: Schritt gescheitert")}));
        EXPECT_TRUE(p.doc.VarIsDirty[0]);
        // Set by the fixture's error hook. This mark is what widens the next run, which adds the
        // components and the life cycle although the caller asks for neither; a successful full
        // run takes it back.
        EXPECT_TRUE(p.doc.bHasPreviousCalcError);
        EXPECT_TRUE(p.doc.ChangedIDs.isEmpty());
        EXPECT_FALSE(p.doc.CalcRunning);

        // The next run, whatever it asks for, is a full one with the components and every
        // life-cycle step.
        p.recorder.failIn.clear();
        p.doc.Optionen.QNG_LCA = true;
        p.doc.OnCalcExceptionRaise = false;
        p.Run(0, calcElementChange, false, calcLCANone);
        EXPECT_EQ(p.recorder.log.mid(0, 3), (QStringList{Q("Bauteile 0"), Q("Preparation 0"), Q("Zones 0")}));
        EXPECT_TRUE(p.recorder.log.contains(Q("LCAPositions 0")));
        EXPECT_FALSE(p.doc.bHasPreviousCalcError);
        EXPECT_FALSE(p.doc.VarIsDirty[0]);
    }
}

TEST(Pipeline, AKernelErrorKeepsTheVariantDirty)
{
    TPipelineProjekt p;
    p.recorder.kernelErrorIn = 0;
    p.Run(0, calcAll);
    // Unlike a raised failure, a kernel error stops nothing: economics and hints still follow, and
    // only the dirty flag tells of it.
    EXPECT_EQ(p.recorder.log, FullChain0);
    EXPECT_TRUE(p.doc.VarIsDirty[0]);
}

// After a run that ended with a kernel error, the next run's own steps decide: a scope without
// a kernel step (inserting a build-up) leaves the variant clean, a kernel step that reports the
// error again keeps it dirty.
TEST(Pipeline, AfterAKernelErrorTheStepsOfTheNextScopeDecideTheDirtyFlag)
{
    struct TCase {
        TCalcMode mode;
        int id;
        bool errorAgain, dirty;
    };
    for (const TCase c : {TCase{calcAufbauInsert, 501, false, false}, TCase{calcFAufbauInsert, 601, false, false},
                          TCase{calcWBChange, 401, false, false}, TCase{calcWBChange, 401, true, true}}) {
        SCOPED_TRACE(int(c.mode));
        TPipelineProjekt p;
        TPrjTables2& t = p.Tables();
        p.Row(t.CalcAufbauTabelle, {{"ID", 501}});
        p.Row(t.CalcFAufbauTabelle, {{"ID", 601}});
        p.Row(t.CalcWBrueckenTabelle, {{"ID", 401}});
        p.recorder.kernelErrorIn = 0;
        p.Run(0, calcAll);
        ASSERT_TRUE(p.doc.VarIsDirty[0]);
        // The recorder's own flag is still set from the first run. The kernel step of calcWBChange
        // assigns it anew, but the insert scopes have no such step, so there only ClearKernelError
        // can take it back.
        p.recorder.kernelErrorIn = c.errorAgain ? 0 : -1;
        p.doc.ChangedIDs = {c.id};
        p.Run(0, c.mode);
        EXPECT_FALSE(p.recorder.log.contains(Q("Preparation 0")));  // the scoped run, not a full one
        EXPECT_EQ(p.doc.VarIsDirty[0], c.dirty);
    }
}

TEST(Pipeline, TheReferenceVariantIsCalculatedFirst)
{
    const QStringList chain1 = {Q("Preparation 1"), Q("Zones 1"), Q("Building 1"), Q("Energie 1"),
                                Q("Kernel 1"), Q("Oekonomie 1")};
    QStringList chain2 = chain1;
    chain2.replaceInStrings(Q(" 1"), Q(" 2"));
    struct TCase {
        const char* name;
        QString refA, refB;
        bool noRef;
        QStringList steps;
        bool dirtyB;
    };
    // In the second case B's reference to A is not followed back, so each chain appears once
    // instead of the two variants calling each other without end. Where B is not calculated,
    // through the flag or an unknown name, it stays dirty while A still becomes clean.
    const TCase cases[] = {
        {"A with reference B", Q("B"), {}, false, chain2 + chain1, false},
        {"A and B refer to each other", Q("B"), Q("A"), false, chain2 + chain1, false},
        {"NoRefCalcFlag", Q("B"), {}, true, chain1, true},
        {"unknown reference", Q("X"), {}, false, chain1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPipelineProjekt p;
        p.Reference(1, c.refA);
        p.Reference(2, c.refB);
        p.doc.NoRefCalcFlag = c.noRef;
        p.Run(1, calcAll);
        EXPECT_EQ(p.recorder.log, c.steps);
        EXPECT_FALSE(p.doc.VarIsDirty[1]);
        EXPECT_EQ(p.doc.VarIsDirty[2], c.dirtyB);
        // The number of the reference is entered even when NoRefCalcFlag keeps it from being
        // calculated; the unknown name "X" gives 0.
        EXPECT_EQ(p.doc.OekoDaten[1].RefV, c.refA == Q("B") ? 2 : 0);
        EXPECT_FALSE(p.doc.CalcRunning);
    }
}

TEST(Pipeline, ASwitchedOffReferenceIsNamedAndTheVariantCalculated)
{
    TPipelineProjekt p;
    p.Reference(1, Q("B"));
    TMemTable& v = p.doc.PTabellen->VariantenTabelle;
    v.Locate(Q("Nr"), 2);
    p.Set(v, {{"Active", false}});
    p.Run(1, calcAll);
    EXPECT_TRUE(p.messages.contains(
        Q("2WARNUNG: Variante \"A\": Die angegebene Referenzvariante \"B\" ist ausgeschaltet!")));
    EXPECT_FALSE(p.doc.VarIsDirty[1]);
}

// A scoped run of A runs its reference in the reference's own building as a full run without
// A's changed rows; A gets its rows and its dirty flag back, also when the reference fails, and
// a failure of the reference is reported once.
TEST(Pipeline, TheReferenceOfAScopedRunRunsFullWithoutTheOuterRows)
{
    TPipelineProjekt p;
    // The row goes into the tables of variant 1, the one that is run; without it there the run of
    // A would not stay scoped.
    p.Row(p.doc.PrjTabellen[1]->CalcFlaechenTabelle, {{"ID", 201}});
    p.Reference(1, Q("B"));
    p.FullRunFirst(1);
    // The first run has already calculated B as A's reference and left it clean. Marked dirty
    // again, B has to be calculated once more within the scoped run.
    p.doc.VarIsDirty[2] = true;
    p.doc.ChangedIDs = {201};
    p.Run(1, calcElementChange);
    const QStringList expected = {Q("Preparation 2"), Q("Zones 2"), Q("Building 2"), Q("Energie 2"),
                                  Q("Kernel 2"), Q("Oekonomie 2"), Q("Wirtschaftlichkeit 1"), Q("Shares 1"),
                                  Q("BTFlaechen 1:201"), Q("Beleuchtung 1"), Q("Kernel 1"), Q("Oekonomie 1")};
    EXPECT_EQ(p.recorder.log, expected);
    EXPECT_FALSE(p.doc.VarIsDirty[1]);
    EXPECT_FALSE(p.doc.VarIsDirty[2]);

    // The reference fails and the caller asked for the failure.
    p.doc.VarIsDirty[1] = p.doc.VarIsDirty[2] = true;
    p.doc.ChangedIDs = {201};
    p.doc.OnCalcExceptionRaise = true;
    p.recorder.failIn = Q("Zones");
    // Limits the failure to the reference. The error passes through the inner run of B and the
    // outer one of A, and the single FEHLER message shows that only one of them reports it.
    p.recorder.failVar = 2;
    p.messages.clear();
    EXPECT_THROW(p.Run(1, calcElementChange), ECalcException);
    EXPECT_EQ(p.messages.filter(Q("FEHLER")).size(), 1);
    EXPECT_TRUE(p.doc.VarIsDirty[1]);
    EXPECT_TRUE(p.doc.VarIsDirty[2]);
    EXPECT_TRUE(p.doc.ChangedIDs.isEmpty());
    EXPECT_FALSE(p.doc.CalcRunning);
}

TEST(Pipeline, ScopedRunsThatCannotBeExactRunFull)
{
    struct TCase {
        const char* name;
        bool fullFirst, kernelFails, rowGone;
    };
    const TCase cases[] = {
        {"no kernel building", false, false, false},
        {"the last full run ended before the kernel", true, true, false},
        {"the changed row is gone", true, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPipelineProjekt p;
        TMemTable& f = p.Tables().CalcFlaechenTabelle;
        p.Row(f, {{"ID", 201}});
        if (c.fullFirst) {
            // Stopping in "Energie" leaves the recorder with a kernel building, since the
            // preparation has run, yet no kernel step has finished. A building alone is therefore
            // not enough for a scoped run.
            p.recorder.failIn = c.kernelFails ? Q("Energie") : QString();
            p.FullRunFirst(0);
            p.recorder.failIn.clear();
            // Taken back so that the missing kernel step is the reason for the full run and not
            // the mark of the earlier failure.
            p.doc.bHasPreviousCalcError = false;
        }
        if (c.rowGone) {
            f.Locate(Q("ID"), 201);
            f.Delete();
        }
        p.doc.ChangedIDs = {201};
        p.Run(0, calcElementChange);
        // The plain chain without "Bauteile 0" tells this widening from the one after a failure:
        // the steps are those of a full run, but the caller's choice on components and life cycle
        // is kept.
        EXPECT_EQ(p.recorder.log, FullChain0);
    }
}

// A long step lets the window's events through, but not the user's input: a turn comes within
// the run, with the run marked and the entry tables' controls suspended, and a calculation asked
// for meanwhile (a click that got through) starts none.
TEST(Pipeline, ALongStepLetsTheWindowTurnWithoutASecondRun)
{
    TPipelineProjekt p;
    p.recorder.slowMs = 60;
    // Both start true and are and-ed in each turn, so one bad turn makes them false for good.
    // Without a single turn they would stay true unproved, which is why the number of turns is
    // checked as well.
    bool running = true, suspended = true;
    p.recorder.onTurn = [&] {
        running = running && p.doc.CalcRunning;
        suspended = suspended && p.Tables().FlaechenTabelle.ControlsDisabled();
        // Asks for variant 2 through the document in the middle of the run; the log without an
        // entry ending in " 2" and the variant still dirty show that the request was dropped.
        p.doc.CalcProjekt_Navigator(2, calcAll, false, calcLCANone);
    };
    p.Run(0, calcAll);
    EXPECT_GE(p.recorder.turns, 1);
    EXPECT_EQ(p.recorder.fullTurns, 1) << "the user's input only at the start of the run";
    EXPECT_TRUE(running);
    EXPECT_TRUE(suspended);
    for (const QString& entry : p.recorder.log)
        EXPECT_FALSE(entry.endsWith(Q(" 2"))) << qPrintable(entry);
    EXPECT_TRUE(p.doc.VarIsDirty[2]);
    EXPECT_FALSE(p.doc.VarIsDirty[0]);
}

// A refused post ends the run silently, the run's end still runs, and the next one calculates.
TEST(Pipeline, ARefusedPostEndsTheRunAndTheNextOneCalculates)
{
    TPipelineProjekt p;
    TMemTable& proj = p.doc.PTabellen->ProjektTabelle;
    // Leaves the project table in edit state with an empty required field. The run posts open
    // edits before its first step, so the refusal comes while the log is still empty.
    TProjektDokument::KbmEdit(proj);
    proj.FieldByName(Q("Modus")).SetValue(QVariant());  // required: the post is refused
    p.doc.ChangedIDs = {3};
    p.Run(0, calcAll);
    EXPECT_TRUE(p.recorder.log.isEmpty());
    EXPECT_FALSE(p.doc.CalcRunning);
    EXPECT_TRUE(p.doc.ChangedIDs.isEmpty());
    EXPECT_TRUE(p.doc.VarIsDirty[0]);
    // Drops the open edit; the next run would otherwise meet the same refusal. Its chain has no
    // components in front, so the refused post did not count as a previous calculation error.
    proj.Cancel();
    p.Run(0, calcAll);
    EXPECT_EQ(p.recorder.log, FullChain0);
}

TEST(Pipeline, SeveralVariantsShowOneProgressStepEach)
{
    class TRecordingProgress : public IProgress {
    public:
        void Start(const QString& caption, int maximum) override { calls << caption + Q(" %1").arg(maximum); }
        void SetText(const QString& text) override { calls << text; }
        void SetPosition(int position) override { calls << QString::number(position); }
        void Finish() override { calls << Q("Finish"); }
        bool Cancelled() const override { return false; }
        QStringList calls;
    } progress;
    TPipelineProjekt p;
    p.pipeline.SetProgress(&progress);
    p.doc.VarIsDirty.fill(true);
    CalcActiveVariants(p.doc, false, false, false, true);
    // For each variant the name comes first and then the position, which counts the variants
    // already done: "Stammdaten" 0, "A" 1, "B" 2. The closing 3 fills the bar to its maximum
    // before Finish.
    EXPECT_EQ(progress.calls, (QStringList{Q("Berechnung 3"), Q("Stammdaten"), Q("0"), Q("A"), Q("1"), Q("B"),
                                           Q("2"), Q("3"), Q("Finish")}));
    EXPECT_FALSE(p.doc.VarIsDirty[0] || p.doc.VarIsDirty[1] || p.doc.VarIsDirty[2]);

    // One variant: the hourglass only.
    progress.calls.clear();
    p.pipeline.CalcVariants({1}, calcAll, false, calcLCANone);
    EXPECT_TRUE(progress.calls.isEmpty());
}

TEST(Pipeline, ResetVarErgebnisseKeepsTheLifeCycleResultsOnly)
{
    TPipelineProjekt p;
    // A reference into the document, not a copy: after the reset r shows what is left there.
    TPCommonDaten& r = p.doc.PResultsData[2];
    r.LCADaten.fGWP_A1A3 = 12.5f;
    r.LCADaten.fNRF = 100;
    r.AnzWE = 4;
    r.strGebaeudetyp = Q("Büro");
    p.doc.OekoDaten[2] = {3, 1.5f, 10, 20, 30};
    p.doc.VerlustRang[2].zugHt[0] = 1;
    p.pipeline.ResetVarErgebnisse(2, calcElementChange);
    TPCommonDaten expected;
    expected.LCADaten = r.LCADaten;
    EXPECT_TRUE(r == expected);
    // Needed beside the comparison above, whose expected life-cycle part is taken from r after the
    // reset and would match even if that had been wiped.
    EXPECT_EQ(r.LCADaten.fGWP_A1A3, 12.5f);
    EXPECT_TRUE(p.doc.OekoDaten[2] == TOekoDaten{});
    EXPECT_EQ(p.doc.VerlustRang[2].zugHt[0], 0.0f);
    EXPECT_EQ(p.recorder.log, QStringList{Q("Wirtschaftlichkeit 2")});
}

TEST(Pipeline, ClearOrderEmptiesTheNamesOnlyForTheMasterData)
{
    // The names and ids exist once for the whole document, the ranks once per variant. Clearing
    // variant 3 must therefore leave maxBT and zugID alone, and in both rounds the rank of variant
    // 1 keeps its 4.
    for (const int aVar : {0, 3}) {
        TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
        doc.maxBT[5] = Q("Außenwand");
        doc.zugID[5] = 17;
        doc.VerlustRang[std::size_t(aVar)].zugHTyp[31] = 2;
        doc.VerlustRang[std::size_t(aVar)].zugBAbs[0] = 3;
        doc.VerlustRang[1].zugHAbs[0] = 4;
        ClearOrder(doc, aVar);
        EXPECT_EQ(doc.VerlustRang[std::size_t(aVar)].zugHTyp[31], 0.0f);
        EXPECT_EQ(doc.VerlustRang[std::size_t(aVar)].zugBAbs[0], 0.0f);
        EXPECT_EQ(doc.VerlustRang[1].zugHAbs[0], 4.0f);
        EXPECT_EQ(doc.maxBT[5].isEmpty(), aVar == 0);
        EXPECT_EQ(doc.zugID[5], aVar == 0 ? 0 : 17);
    }
}

TEST(Pipeline, CheckPointTableKeepsTheRowAndEmptiesTheLog)
{
    TMemTable t(Q("T"));
    t.SetFields(Q("`ID` int"));
    t.Open();
    TChangeLog log(t);
    for (int id : {1, 2, 3}) {
        t.Append();
        t.FieldByName(Q("ID")).SetAsInteger(id);
        t.Post();
    }
    // Moves off the last appended row, so that finding ID 2 afterwards proves the position was
    // kept and not merely left at the end.
    t.Locate(Q("ID"), 2);
    ASSERT_FALSE(log.IsEmpty());
    CheckPointTable(t, &log);
    EXPECT_TRUE(log.IsEmpty());
    EXPECT_EQ(t.FieldByName(Q("ID")).AsInteger(), 2);
}

TEST(Pipeline, SetBitSetsOneBitAndLeavesTheOthers)
{
    std::uint16_t word = 0x0001;
    SetBit(word, 15);
    SetBit(word, 3);
    SetBit(word, 3);
    SetBit(word, 16);  // outside the word: nothing
    // 0x0001 with bit 15 (0x8000) and bit 3 (0x0008) gives 0x8009. Bit 3 is set twice to show that
    // a set bit is not toggled back.
    EXPECT_EQ(word, std::uint16_t(0x8009));
}

}  // namespace
