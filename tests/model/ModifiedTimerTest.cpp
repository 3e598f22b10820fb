/*
 * Tests the delayed recalculation that follows an edit. ModifiedEvent notes the scope that a
 * sender's tag asks for and starts the wait; ModifiedTimerTimer is called directly in place of the
 * real tick, so no test depends on elapsed time. Events react to table rows in the edit state, so
 * the tests open an edit first where a reaction is wanted. The tick then posts the rows, marks the
 * variants dirty and passes the noted scope to a calculation object that records or fails.
 */
#include "TabellenRegelnFakes.h"

#include "model/ModifiedTimer.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <gtest/gtest.h>

namespace {

// Answers come from the maps, and QMap::value gives an empty text or index 0 for a control that a
// test left out. A postcode missing from places returns false and leaves ort untouched, which is
// how 99999 differs from 01067 in the scope table.
class TScriptedSeiten : public IProjektSeiten {
public:
    void RefreshBuildingDifferenceMarks() override { ++marks; }
    void UpdateDependentStates() override {}
    void SetWBZuschlagText(const QString& text) override { wbText = text; }
    void EnableEconomics() override { ++economics; }
    void RecalcGeometryFromStoreys() override { ++geometry; }
    QString ControlText(const QString& control) override { return texts.value(control); }
    int ControlItemIndex(const QString& control) override { return indexes.value(control); }
    bool LookupOrtsname(const QString& plz, QString& ort) override
    {
        if (!places.contains(plz))
            return false;
        ort = places.value(plz);
        return true;
    }
    int marks = 0, economics = 0, geometry = 0;
    QString wbText;
    QMap<QString, QString> texts;
    QMap<QString, int> indexes;
    QMap<QString, QString> places{{"01067", "Dresden"}};
};

// The timer is built from doc and seiten, so it has to stay declared after both: members are
// constructed in declaration order, whatever the initialiser list says.
struct TTimerProjekt {
    TTimerProjekt() : doc(prjWG, AppPaths().TempDir, QString()), timer(doc, seiten)
    {
        doc.NewProject();
        doc.SetCalcNavigator(&calc);
    }
    TProjektDokument doc;
    TRecordingCalc calc;
    TScriptedSeiten seiten;
    TModifiedTimer timer;
};

} // namespace

TEST(ModifiedTimer, TheSendersTagChoosesTheScope)
{
    struct TCase {
        int tag;
        const char* plz;
        bool projektEdit, variantEdit;
        bool starts;
        TCalcMode mode;
        TCalcLCAMode lca;
    };
    // A row gives tag, postcode and open edits, then the expected start and scope. Tag 2 narrows
    // the scope to calcOeko for a postcode that is found, while 99999 leaves calcAll. Tag 6 gives
    // calcEnergie with the project row in edit and calcAll with the variant row alone. Tag 7 has
    // no open edit and starts nothing.
    const TCase cases[] = {
        // Fields that start no calculation are posted on their own (one undo step each).
        {0, "", true, false, true, calcAll, calcLCAAll},
        {3, "01067", true, false, true, calcAll, calcLCAAll},  // the client's postcode
        {2, "01067", true, false, true, calcOeko, calcLCANone},
        {2, "99999", true, false, true, calcAll, calcLCAAll},
        {1, "", true, false, true, calcOeko, calcLCANone},
        {-1, "", true, false, true, calcOeko, calcLCANone},
        {6, "", true, true, true, calcEnergie, calcLCAEnergy},
        {6, "", false, true, true, calcAll, calcLCAAll},  // only the variant row is edited
        {8, "", false, true, true, calcAll, calcLCAAll},
        {7, "", false, false, false, calcAll, calcLCAAll},
    };
    for (const TCase& c : cases) {
        // The timer holds its noted scope between events, so each row of the table gets a project
        // of its own.
        TTimerProjekt p;
        p.seiten.texts = {{"dbedtPLZBV", c.plz}, {"dbedtPLZKunde", c.plz}, {"dbcePL", "12,5"}, {"dbedtNG", "3"}};
        if (c.projektEdit)
            p.doc.PTabellen->ProjektTabelle.Edit();
        if (c.variantEdit)
            p.doc.PTabellen->VariantenTabelle.Edit();
        const TModifiedSender sender{c.tag, QStringLiteral("ctl")};
        p.timer.ModifiedEvent(&sender);
        EXPECT_EQ(p.timer.IsActive(), c.starts) << c.tag << " " << c.plz;
        // A mode of calcAll does not by itself mean a calculation: tags 0 and 3 note calcAll as
        // well, but PostOnly tells the tick to stop after posting.
        EXPECT_EQ(p.timer.PostOnly(), c.starts && (c.tag == 0 || c.tag == 3)) << c.tag;
        EXPECT_EQ(p.timer.ModifiedTimer_CalcMode, c.mode) << c.tag << " " << c.plz;
        EXPECT_EQ(p.timer.ModifiedTimer_CalcLCAMode, c.lca) << c.tag;
        EXPECT_EQ(p.doc.Modified(), c.projektEdit || c.variantEdit) << c.tag;
    }
}

TEST(ModifiedTimer, PostcodesAndPageFieldsAreWrittenIntoTheRows)
{
    TTimerProjekt p;
    // Page texts use the decimal comma, so "12,5" has to arrive in the row as 12.5.
    p.seiten.texts = {{"dbedtPLZBV", "01067"}, {"dbedtPLZKunde", "01067"}, {"dbcePL", "12,5"}, {"dbcePB", "8"},
                      {"dbedtHG", "2,75"}, {"dbedtNG", "3"}, {"dbedtHRoom", "2,5"}, {"dbedtN50", "1,5"}};
    // The row stores the list position plus one: item index 4 is expected as DKategorie 5.
    p.seiten.indexes = {{"dbcbDKategorie", 4}};
    TMemTable& projekt = p.doc.PTabellen->ProjektTabelle;
    TMemTable& varianten = p.doc.PTabellen->VariantenTabelle;
    projekt.Edit();
    varianten.Edit();
    const TModifiedSender plz{2, "dbedtPLZBV"}, kunde{3, "dbedtPLZKunde"}, geo{6, "dbcePL"}, dicht{8, "dbcbDKategorie"};
    p.timer.ModifiedEvent(&plz);
    p.timer.ModifiedEvent(&kunde);
    p.timer.ModifiedEvent(&geo);
    p.timer.ModifiedEvent(&dicht);
    EXPECT_EQ(projekt.FieldByName("Ort").AsString(), "Dresden");
    EXPECT_EQ(projekt.FieldByName("BHOrt").AsString(), "Dresden");
    EXPECT_DOUBLE_EQ(varianten.FieldByName("LK").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(varianten.FieldByName("hg").AsFloat(), 2.75);
    EXPECT_EQ(varianten.FieldByName("NG").AsInteger(), 3);
    EXPECT_EQ(varianten.FieldByName("DKategorie").AsInteger(), 5);
    EXPECT_DOUBLE_EQ(varianten.FieldByName("n50").AsFloat(), 1.5);
    // The last event's scope counts; the wait is not restarted.
    EXPECT_EQ(p.timer.ModifiedTimer_CalcMode, calcAll);

    // No calculation while an assistant writes, nor without a sender.
    TTimerProjekt q;
    // The flag alone has to hold back both the timer and the modified mark, since the project row
    // is in edit as before.
    q.doc.NoCalcFlag = true;
    q.doc.PTabellen->ProjektTabelle.Edit();
    q.timer.ModifiedEvent(&geo);
    EXPECT_FALSE(q.timer.IsActive());
    EXPECT_FALSE(q.doc.Modified());
}

TEST(ModifiedTimer, TheTickPostsMarksAllDirtyAndCalculatesTheActiveVariant)
{
    TTimerProjekt p;
    TMemTable& projekt = p.doc.PTabellen->ProjektTabelle;
    projekt.Edit();
    const TModifiedSender sender{1, "Kapitalzins"};
    p.timer.ModifiedEvent(&sender);
    // Cleared after the event, so that the marks found below can only come from the tick.
    p.doc.VarIsDirty.fill(false);
    p.timer.ModifiedTimerTimer();
    EXPECT_FALSE(p.timer.IsActive());
    EXPECT_EQ(projekt.State(), dsBrowse);
    for (bool dirty : p.doc.VarIsDirty)
        EXPECT_TRUE(dirty);
    ASSERT_EQ(p.calc.runs.size(), 1);
    EXPECT_EQ(p.calc.runs[0].variant, 0);
    EXPECT_EQ(p.calc.runs[0].mode, calcOeko);
    EXPECT_EQ(p.calc.runs[0].lca, calcLCANone);
    EXPECT_FALSE(p.calc.runs[0].components);
}

// The silent abort of a refused post stays silent; any other failure of the tick is reported.
TEST(ModifiedTimer, ATickReportsAFailureAsAWarningButNotTheSilentAbort)
{
    struct TFailingCalc : ICalcNavigator {
        bool abort = false;
        void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override
        {
            if (abort)
                throw EAbort();
            ECalcException::Throw(QStringLiteral("Die Zone 1 hat keine Fläche."));
        }
    };
    for (const bool abort : {false, true}) {
        TTimerProjekt p;
        TFailingCalc calc;
        calc.abort = abort;
        p.doc.SetCalcNavigator(&calc);
        QList<QPair<int, QString>> lines;
        SetMOutSink([&](int level, const QString& line) { lines.append({level, line}); });
        EXPECT_NO_THROW(p.timer.ModifiedTimerTimer());
        // The sink captures lines by reference, so it is removed before lines goes out of scope.
        SetMOutSink({});
        if (abort)
            EXPECT_TRUE(lines.isEmpty());
        else
            EXPECT_EQ(lines, (QList<QPair<int, QString>>{{moWarning, QStringLiteral("WARNUNG: Die Zone 1 hat keine Fläche.")}}));
    }
}

TEST(ModifiedTimer, ATickDuringARunningCalculationDoesNothing)
{
    for (const bool running : {true, false}) {
        TTimerProjekt p;
        // One of the two flags is set in each pass and the other is clear, so either has to stop
        // the tick by itself. The edit stays open and is not lost.
        p.doc.CalcRunning = running;
        p.doc.NoModifiedTimer = !running;
        p.doc.PTabellen->ProjektTabelle.Edit();
        p.doc.VarIsDirty.fill(false);
        p.timer.ModifiedTimerTimer();
        EXPECT_TRUE(p.calc.runs.isEmpty());
        EXPECT_FALSE(p.doc.VarIsDirty[1]);
        EXPECT_EQ(p.doc.PTabellen->ProjektTabelle.State(), dsEdit);
    }
}

// An edit that starts no calculation is posted by the tick, which then calculates nothing; an
// edit that calculates within the same wait makes the tick calculate.
TEST(ModifiedTimer, TheTickOfEditsThatStartNoCalculationOnlyPosts)
{
    // In the second pass the post-only event comes first and the calculating one second; one
    // calculating edit is enough to make the whole wait end in a calculation.
    for (const bool alsoCalculating : {false, true}) {
        TTimerProjekt p;
        TMemTable& projekt = p.doc.PTabellen->ProjektTabelle;
        projekt.Edit();
        const TModifiedSender text{0, "Bearbeiter"}, rate{1, "Kapitalzins"};
        p.timer.ModifiedEvent(&text);
        if (alsoCalculating)
            p.timer.ModifiedEvent(&rate);
        p.timer.ModifiedTimerTimer();
        EXPECT_EQ(projekt.State(), dsBrowse);
        EXPECT_EQ(p.calc.runs.size(), alsoCalculating ? 1 : 0);
    }
}
