// The pipeline with the program's steps: the component records of the variant on a full run,
// nothing while calculations are suspended, the kernel steps once the kernel is there.

#include "calc/KernelLink.h"
#include "calc/PipelineSchritte.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <gtest/gtest.h>

namespace {

// Drives CalcProjekt_Navigator on a project document and reads the outcome from the component
// records, the changed identities, the flags and the captured messages. TProjekt wires document,
// pipeline and message sink together for the first two tests. The third builds its own pipeline,
// because it must switch the kernel on and off and look into the steps. The message sink is shared
// by the whole program, so it has to be removed before the list it writes to goes away.
struct TProjekt {
    // No kernel is supplied here. The member order matters: doc must exist before the pipeline
    // that is built on it.
    TProjekt() : doc(prjWG, AppPaths().TempDir, QString()), pipeline(MakeCalcPipeline(doc, [] { return nullptr; }, {}))
    {
        doc.NewProject();
        doc.VarIsDirty.fill(true);
        doc.SetCalcNavigator(pipeline.get());
        TMemTable& f = doc.PrjTabellen[0]->FlaechenTabelle;
        f.Append();
        f.FieldByName(QStringLiteral("ID")).SetAsInteger(200);
        f.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("AW"));
        f.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(10);
        // The new project has no construction with the ID 999. The component still gets its
        // record, but the run reports the error that the second test expects.
        f.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(999);
        f.Post();
        // The level is put before the text, so a level 3 error line reads "3FEHLER: ...".
        SetMOutSink([this](int level, const QString& line) { messages << QString::number(level) + line; });
    }
    // The sink holds this object's address, so it must not outlive it.
    ~TProjekt() { SetMOutSink(nullptr); }
    std::vector<TBTDaten>& List() { return doc.PPersistentData[0].BTRechnung; }

    TProjektDokument doc;
    std::unique_ptr<TCalcPipeline> pipeline;
    QStringList messages;
};

TEST(CalcPipeline, AFullRunRebuildsTheRecordsAndEmptiesTheChangedIdentities)
{
    struct TCase {
        const char* name;
        bool noCalc;
        TCalcMode mode;
        bool components;
        bool built;
    };
    // The second row shows that the run and the records are separate matters: without the
    // component flag the run takes place but leaves the list empty.
    const TCase cases[] = {
        {"full run with components", false, calcAll, true, true},
        {"without the component flag", false, calcAll, false, false},
        {"calcNone", false, calcNone, true, false},
        {"NoCalcFlag", true, calcAll, true, false},
    };
    for (const TCase& c : cases) {
        TProjekt p;
        // Filled beforehand, so that an empty set afterwards proves that the run cleared it.
        p.doc.ChangedIDs = {200};
        p.doc.NoCalcFlag = c.noCalc;
        p.doc.CalcProjekt_Navigator(0, c.mode, c.components, calcLCAAll);
        EXPECT_EQ(p.List().size(), c.built ? 1u : 0u) << c.name;
        const bool ran = !c.noCalc && c.mode != calcNone;
        EXPECT_EQ(p.doc.ChangedIDs.isEmpty(), ran) << c.name;
        EXPECT_FALSE(p.doc.CalcRunning) << c.name;
        EXPECT_EQ(p.doc.NoCalcFlag, c.noCalc) << c.name;
    }
}

TEST(CalcPipeline, AFailureIsReportedAndRaisedOnlyWhenAsked)
{
    TProjekt p;
    p.doc.CalcProjekt_Navigator(0, calcAll, true, calcLCAAll);
    const QString text = QString::fromUtf8("Bauteil \"AW\": Es wurde kein gültiger Bauteilaufbau zugeordnet!");
    EXPECT_EQ(p.messages, (QStringList{QStringLiteral("0Berechnung: Stammdaten"), QStringLiteral("3FEHLER: ") + text}));

    p.messages.clear();
    // From here on the same failure must also reach the caller as an exception; the first run
    // above only logged it. The identities are filled again to show that a run ended by an
    // exception clears them too.
    p.doc.OnCalcExceptionRaise = true;
    p.doc.ChangedIDs = {200};
    EXPECT_THROW(p.doc.CalcProjekt_Navigator(0, calcAll, true, calcLCAAll), EGUIException);
    EXPECT_EQ(p.messages, (QStringList{QStringLiteral("0Berechnung: Stammdaten"), QStringLiteral("3FEHLER: ") + text}));
    EXPECT_TRUE(p.doc.VarIsDirty[0]);
    EXPECT_TRUE(p.doc.ChangedIDs.isEmpty());
    EXPECT_FALSE(p.doc.CalcRunning);
}

// Once the kernel is loaded the scopes calcAll to calcEnergie prepare the variant's kernel
// building and go on with the zones and the envelope; a failure there ends the run with its
// message.
TEST(CalcPipeline, TheKernelStepsRunForTheFullScopesOnceTheKernelIsThere)
{
    std::unique_ptr<IKernel> made = TKernelWrappersFactory().CreateKernel();
    auto* kernel = dynamic_cast<TKernelWrappers*>(made.get());
    // The loop below hands this pointer to the steps while made keeps the ownership, so the test
    // stops here if the cast fails.
    ASSERT_NE(kernel, nullptr);
    struct TCase {
        TCalcMode mode;
        bool kernel;
        bool built;
    };
    // Two rows reach the kernel steps. The other two each lack one condition: calcOeko has the
    // kernel but not the scope, the last calcAll has the scope but no kernel.
    for (const TCase c : {TCase{calcAll, true, true}, TCase{calcEnergie, true, true}, TCase{calcOeko, true, false},
                          TCase{calcAll, false, false}}) {
        SCOPED_TRACE(int(c.mode));
        TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
        auto steps = std::make_unique<TPipelineSchritte>(
            doc, [] { return nullptr; }, [&]() -> TKernelWrappers* { return c.kernel ? kernel : nullptr; });
        // Taken before the steps are moved into the pipeline. The object itself stays where it is,
        // so the reference is valid as long as the pipeline lives.
        TPipelineSchritte& s = *steps;
        TCalcPipeline pipeline(doc, std::move(steps));
        doc.NewProject();
        doc.VarIsDirty.fill(true);
        doc.SetCalcNavigator(&pipeline);
        QStringList messages;
        SetMOutSink([&messages](int level, const QString& line) { messages << QString::number(level) + line; });
        doc.CalcProjekt_Navigator(0, c.mode, false, calcLCAAll);
        SetMOutSink(nullptr);
        // The building is there although the run fails afterwards, which shows that the failure
        // comes from a later step than the preparation.
        EXPECT_EQ(s.Gebaeude.m_Building[0] != nullptr, c.built);
        EXPECT_EQ(messages.contains(QStringLiteral("3FEHLER: Die charakteristische Länge L des Gebäudes muss angegeben "
                                                   "werden.")),
                  c.built);
        // Without a kernel nothing was calculated: the variant stays dirty.
        EXPECT_EQ(doc.VarIsDirty[0], c.built || !c.kernel);
    }
}

} // namespace
