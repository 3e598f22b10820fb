// The synchronisation question's decision, master-data changes through the after-post
// processing, and the "Synchronisieren" command of the entry pages.

#include "SyncTestProjekt.h"

#include "model/datenmodul.h"
#include "platform/os/Settings.h"

#include <gtest/gtest.h>

namespace {

std::array<bool, VariantCount> Positions(std::initializer_list<int> set)
{
    // The braces set every element to false; without them the array would hold indeterminate
    // values.
    std::array<bool, VariantCount> a{};
    for (int pos : set)
        a[std::size_t(pos)] = true;
    return a;
}

// The reverse of Positions, but position 0 is left out. With 1 and 3 set and upTo 3 the result is
// {1, 3}.
QList<int> SetPositions(const std::array<bool, VariantCount>& a, int upTo = VariantCount - 1)
{
    QList<int> result;
    for (int pos = 1; pos <= upTo; ++pos)
        if (a[std::size_t(pos)])
            result << pos;
    return result;
}

QList<int> AllPositions()
{
    QList<int> all;
    for (int pos = 1; pos < VariantCount; ++pos)
        all << pos;
    return all;
}

}  // namespace

TEST(SyncDecision, TheDialogsControlsGiveModeTargetsAndDefault)
{
    struct TCase {
        const char* name;
        // In order: the radio choice, the unchanged-fields box, whether that box was offered, the
        // default box and the ticks of the variant list.
        TSyncAnswer answer;
        // The selection from before the question. "Never" hands it back as it was, so {2} stays
        // {2}, while the list choice replaces it.
        std::array<bool, VariantCount> before;
        TSyncMode mode;
        QList<int> positions;  // among 1..29
        // The mode to store as the project's default, here 1 for never and 3 for all. Empty means
        // the stored mode stays.
        std::optional<int> option;
        // Empty means the project's NoChange field stays as it is, which holds for "never" as
        // default too.
        std::optional<bool> noChange;
    };
    const QList<int> all = AllPositions();
    // Tick i belongs to position i + 1, so {true, false, true} gives {1, 3}. The unchanged-fields
    // box selects the NoChange form of a mode, as in symAll and symAllNoChange.
    const TCase cases[] = {
        {"never", {1, true, true, false, {}}, Positions({2}), symNone, {2}, {}, {}},
        {"never as default", {1, true, true, true, {}}, {}, symNone, {}, 1, {}},
        {"all, unchanged fields", {2, true, true, false, {}}, {}, symAllNoChange, all, {}, {}},
        {"all as default", {2, false, true, true, {}}, {}, symAll, all, 3, false},
        {"all unchanged as default", {2, true, true, true, {}}, {}, symAllNoChange, all, 3, true},
        {"ticked, unchanged fields", {3, true, true, false, {true, false, true}}, {}, symListNoChange, {1, 3}, {}, {}},
        {"ticked, whole rows", {3, false, true, false, {true, false, true}}, Positions({2}), symList, {1, 3}, {}, {}},
        {"nothing ticked", {3, true, true, false, {false, false, false}}, Positions({1, 2, 3}), symListNoChange, {}, {}, {}},
        // The default box is not offered with the list choice.
        {"ticked, default ignored", {3, false, true, true, {false, true}}, {}, symList, {2}, {}, {}},
        // A deletion hides the unchanged-fields box: whole rows, and the project keeps its choice.
        {"deletion as default", {2, true, false, true, {}}, {}, symAll, all, 3, {}},
    };
    for (const TCase& c : cases) {
        const TSyncDecision d = SyncDecision(c.answer, c.before);
        EXPECT_EQ(d.mode, c.mode) << c.name;
        // With ticks given, just the positions they cover are compared, so three ticks check 1 to
        // 3. Without ticks the whole range is compared.
        EXPECT_EQ(SetPositions(d.varSync, c.answer.ticks.isEmpty() ? VariantCount - 1 : int(c.answer.ticks.size())),
                  c.positions)
            << c.name;
        EXPECT_EQ(d.syncOption, c.option) << c.name;
        EXPECT_EQ(d.noChange, c.noChange) << c.name;
    }
}

TEST(SyncDecision, TheDefaultIsWrittenIntoTheProject)
{
    TSyncProjekt p;
    TMemTable& projekt = p.doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(projekt);
    // Starts from false, so the true checked below has to come from ApplySyncDefault.
    projekt.FieldByName("NoChange").SetAsBoolean(false);
    projekt.Post();
    // Cleared after the setup has written to the project, so the flag checked at the end comes
    // from the call under test.
    p.doc.SetModified(false);

    // Radio choice 2 with both boxes set gives option 3 and NoChange true, which are the two
    // values read back.
    ApplySyncDefault(p.doc, SyncDecision({2, true, true, true, {}}, {}));

    EXPECT_EQ(p.doc.Optionen.SyncMode, 3);
    EXPECT_TRUE(projekt.FieldByName("NoChange").AsBoolean());
    EXPECT_TRUE(p.doc.Modified());
}

// --- Master-data changes -------------------------------------------------------------------

class MasterSync : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The numbers differ from the order of adding on purpose: A is the first position but
        // table set 3. Mixing up position and number would then change the wrong variant.
        p.AddVariant("A", 3);
        p.AddVariant("B", 1);
        p.AddVariant("C", 2);
        p.AddEverywhere(tagFlaechen, Element(200, "AW"), {3, 1, 2});
        // With mode 2 a change in the master data asks. A stored 1 stops the question, as
        // NeverAsDefaultAsksNoMore shows.
        p.doc.Optionen.SyncMode = 2;
    }
    TSyncProjekt p;
};

TEST_F(MasterSync, AskedOnceTheChangeReachesEveryVariant)
{
    // All variants, whole rows, without keeping the choice as default.
    p.dienste.frage.answers.push_back({2, false, true, false, {}});

    p.Edit(p.Table(0, tagFlaechen), 200, {{"Flaeche", 30.0}});

    ASSERT_EQ(p.dienste.frage.asked.size(), 1);
    // The names come in the order they were added, not in the order of their numbers 3, 1, 2.
    EXPECT_EQ(p.dienste.frage.asked[0].first, (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(p.dienste.frage.asked[0].second);
    for (int nr : {1, 2, 3}) {
        EXPECT_DOUBLE_EQ(p.Value(nr, tagFlaechen, 200, "Flaeche").toDouble(), 30.0) << nr;
        EXPECT_TRUE(p.doc.VarIsDirty[std::size_t(nr)]) << nr;
    }
}

TEST_F(MasterSync, TheListChoiceWithNothingTickedReachesNoVariant)
{
    // An earlier answer selected every variant.
    p.regeln->VarSyncArray.fill(true);
    // Three false ticks are a real, non-empty answer, so they override the earlier selection of
    // all variants. An empty list would have kept the preset.
    p.dienste.frage.answers.push_back({3, false, true, false, {false, false, false}});

    p.Edit(p.Table(0, tagFlaechen), 200, {{"Flaeche", 30.0}});

    for (int nr : {1, 2, 3})
        EXPECT_DOUBLE_EQ(p.Value(nr, tagFlaechen, 200, "Flaeche").toDouble(), 20.0) << nr;
}

TEST_F(MasterSync, NeverAsDefaultAsksNoMore)
{
    p.dienste.frage.answers.push_back({1, true, true, true, {}});

    p.Edit(p.Table(0, tagFlaechen), 200, {{"Flaeche", 30.0}});
    // No second answer is queued. If this edit asked again, the recorded count would be 2.
    p.Edit(p.Table(0, tagFlaechen), 200, {{"Flaeche", 31.0}});

    EXPECT_EQ(p.dienste.frage.asked.size(), 1);
    EXPECT_EQ(p.doc.Optionen.SyncMode, 1);
    // Neither 30 nor 31 reached the variant, so "never" holds for the edit that asked as well as
    // for the silent one after it.
    EXPECT_DOUBLE_EQ(p.Value(3, tagFlaechen, 200, "Flaeche").toDouble(), 20.0);
}

TEST_F(MasterSync, ADeletionAsksWithoutTheUnchangedFieldsBox)
{
    // The answer has the unchanged-fields box set although a deletion does not offer it. The rows
    // must go from the variants all the same.
    p.dienste.frage.answers.push_back({2, true, true, false, {}});
    TMemTable& master = p.Table(0, tagFlaechen);
    ASSERT_TRUE(master.Locate("ID", 200));

    master.Delete();

    ASSERT_EQ(p.dienste.frage.asked.size(), 1);
    // The second value of a recorded question is hideNoChange, true for a deletion and false for
    // the edit tested above.
    EXPECT_TRUE(p.dienste.frage.asked[0].second);
    for (int nr : {1, 2, 3})
        EXPECT_FALSE(HasRow(&p.Table(nr, tagFlaechen), 200)) << nr;
}

// --- The command of the entry pages --------------------------------------------------------

class EntrySync : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.AddVariant("A", 3);
        p.AddVariant("B", 1);
        // With mode 1 stored, changes to the master data do not ask, so the command's own dialog
        // is the one that matters here.
        p.doc.Optionen.SyncMode = 1;
        // Only the dialog's box asks for the whole systems table.
        technik = Settings().Value(eixTechnik);
        Settings().SetValue(eixTechnik, false);
    }
    void TearDown() override { Settings().SetValue(eixTechnik, technik); }
    void Reset(int tag)
    {
        frage.answer.reset = true;
        // The command expects the table's tag negated. It works on the current row of the active
        // variant, so a test calls Activate and Locate first.
        p.sync->VarSyncClick(-tag, frage);
    }
    void Transfer(int tag, const QStringList& targets)
    {
        frage.answer.reset = false;
        // Targets are the names the dialog shows: "Stammdaten" stands for set 0, a variant name
        // for its numbered set.
        frage.answer.targets = targets;
        p.sync->VarSyncClick(-tag, frage);
    }
    void Locate(int tag, int id) { ASSERT_TRUE(p.Table(p.doc.AktiveVariante, tag).Locate("ID", id)); }

    TSyncProjekt p;
    TScriptedVarSyncFrage frage;
    QVariant technik;
};

TEST_F(EntrySync, ResetGivesTheElementTheMasterValuesUnderItsOwnIdentity)
{
    QVariantMap master = Element(200, "AW", 20);
    master["GUID"] = "{master}";
    p.Add(0, tagFlaechen, master);
    QVariantMap own = Element(200, "AW neu", 25);
    own["GUID"] = "{variant}";
    p.Add(3, tagFlaechen, own);
    p.Activate(3);
    Locate(tagFlaechen, 200);
    // Drops runs recorded during the setup, so that the single run counted below belongs to the
    // reset.
    p.calc.runs.clear();

    Reset(tagFlaechen);

    EXPECT_DOUBLE_EQ(p.Value(3, tagFlaechen, 200, "Flaeche").toDouble(), 20.0);
    EXPECT_EQ(p.Value(3, tagFlaechen, 200, "Bauteilname").toString(), QStringLiteral("AW"));
    // The row needs a fresh GUID. The master's would be shared by two rows, and the old one
    // belonged to the element before it was replaced.
    const QString guid = p.Value(3, tagFlaechen, 200, "GUID").toString();
    EXPECT_FALSE(guid.isEmpty());
    EXPECT_NE(guid, QStringLiteral("{master}"));
    EXPECT_NE(guid, QStringLiteral("{variant}"));
    EXPECT_EQ(p.dienste.calls.count("CalcBauteile 3"), 1);
    ASSERT_EQ(p.calc.runs.size(), 1);
    EXPECT_EQ(p.calc.runs[0].variant, 3);
    EXPECT_EQ(p.calc.runs[0].mode, calcAll);
    EXPECT_FALSE(p.calc.runs[0].components);
    EXPECT_EQ(p.calc.runs[0].lca, calcLCAAll);
    // The text carries the old name "AW neu" although the row is called "AW" by now, so the
    // description must be made from the row as it was before the reset.
    EXPECT_EQ(p.Undo().count(QStringLiteral("Rückgängig Synchronisieren: Bauteil AW neu")), 1);
    // The dialog offers the master data and the other variant, never the one shown.
    EXPECT_EQ(frage.offered, (QStringList{"Stammdaten", "B"}));
    // The choice to reset the whole systems table is not offered for surfaces; with tagEnergie the
    // flag is true.
    EXPECT_FALSE(frage.technik);
}

TEST_F(EntrySync, ResetOfAnEntryTheMasterDataLackOffersItsDeletion)
{
    p.Add(3, tagFlaechen, Element(201, "Nur hier"));
    p.Activate(3);
    Locate(tagFlaechen, 201);
    // Queued beforehand, because the question is asked and answered inside Reset.
    p.prompt.Answer(mrYes);

    Reset(tagFlaechen);

    ASSERT_FALSE(p.prompt.Asked().isEmpty());
    EXPECT_EQ(p.prompt.Asked().first().text,
              QStringLiteral("Der Eintrag ist in den Stammdaten nicht vorhanden. Soll der Eintrag in der Variante "
                             "gelöscht werden?"));
    EXPECT_FALSE(HasRow(&p.Table(3, tagFlaechen), 201));
}

TEST_F(EntrySync, ConstructionsAndWindowsLoseTheirPrintMarkOnReset)
{
    for (int tag : {tagAufbau, tagFenster}) {
        // Both rows have the print mark set, so a plain copy of the master row would leave it
        // true. The false below can come only from the reset clearing it.
        const QVariantMap row{{"ID", 300 + tag}, {"Bauteilname", "X"}, {"Drucken", true}};
        p.Add(0, tag, row);
        QVariantMap own = row;
        own["Bauteilname"] = "Y";
        p.Add(3, tag, own);
    }
    p.Activate(3);
    for (int tag : {tagAufbau, tagFenster}) {
        Locate(tag, 300 + tag);
        Reset(tag);
        // The name X shows that the master values did arrive, so the cleared mark is not just the
        // result of a missing row.
        EXPECT_EQ(p.Value(3, tag, 300 + tag, "Bauteilname").toString(), QStringLiteral("X")) << tag;
        EXPECT_FALSE(p.Value(3, tag, 300 + tag, "Drucken").toBool()) << tag;
    }
}

TEST_F(EntrySync, SystemsResetRefusesCircuitsAndComponentsWithoutTheirCircuit)
{
    const QVariantMap circuit{{"ID", 500}, {"Bezeichnung", "Kreis 1"}, {"Typ", 3}, {"Funktion", 1}};
    // A component names its circuit through SBNr, which holds the ID of the circuit's row, here
    // 500.
    const QVariantMap component{{"ID", 501}, {"Bezeichnung", "Heizkörper"}, {"Typ", 3}, {"Funktion", 3}, {"SBNr", 500}};
    // With an empty variant list this writes to the master data alone.
    p.AddEverywhere(tagEnergie, circuit, {});
    p.Add(0, tagEnergie, component);
    // The variant keeps a changed circuit and a component whose circuit it no longer has.
    QVariantMap ownCircuit = circuit;
    ownCircuit["Bezeichnung"] = "Kreis neu";
    p.Add(3, tagEnergie, ownCircuit);
    QVariantMap orphan = component;
    orphan["SBNr"] = 999;
    // This goes into variant B, which has neither circuit 500 nor 999, so the circuit is missing
    // whichever row's SBNr is looked up.
    p.Add(1, tagEnergie, orphan);
    struct TCase {
        int variant, id;
        QString error;
    } cases[] = {
        {3, 500, QStringLiteral("Kreise und Erzeugungseinheiten können nicht synchronisiert werden.")},
        {1, 501, QStringLiteral("Der zugehörige Kreis/Erzeugungseinheit für die Anlagenkomponente ist in der Variante "
                                "nicht mehr vorhanden.")},
    };
    for (const TCase& c : cases) {
        p.Activate(c.variant);
        Locate(tagEnergie, c.id);
        // Questions and runs are cleared on each pass, so the counts below belong to one case. The
        // undo count is compared with its value before the call instead.
        p.prompt.Clear();
        p.calc.runs.clear();
        const int undo = p.doc.UndoStack.Count();

        Reset(tagEnergie);

        ASSERT_EQ(p.prompt.Asked().size(), 1) << c.id;
        EXPECT_EQ(p.prompt.Asked()[0].text, c.error);
        EXPECT_EQ(p.prompt.Asked()[0].caption, QStringLiteral("Fehler"));
        EXPECT_TRUE(p.calc.runs.isEmpty());
        // A refused reset must leave no undo entry, as there is nothing to take back.
        EXPECT_EQ(p.doc.UndoStack.Count(), undo);
        // The whole-table choice is offered for systems even when the single row is then refused.
        EXPECT_TRUE(frage.technik);
    }
    EXPECT_EQ(p.Value(3, tagEnergie, 500, "Bezeichnung").toString(), QStringLiteral("Kreis neu"));
}

TEST_F(EntrySync, TheWholeSystemsResetReplacesTheVariantsSystemsAfterItsQuestion)
{
    // The master data hold 500 and 501 and the variant just 600, so after a full reset the variant
    // must have exactly those two rows and lose its own.
    p.Add(0, tagEnergie, {{"ID", 500}, {"Bezeichnung", "Kreis 1"}, {"Typ", 3}, {"Funktion", 1}});
    p.Add(0, tagEnergie, {{"ID", 501}, {"Bezeichnung", "Erzeuger"}, {"Typ", 3}, {"Funktion", 2}});
    p.Add(3, tagEnergie, {{"ID", 600}, {"Bezeichnung", "Eigener Kreis"}, {"Typ", 3}, {"Funktion", 1}});
    p.Activate(3);
    frage.answer.technikKomplett = true;

    // First the question is cancelled, and row 600 has to survive. The second pass confirms it and
    // replaces the table.
    p.prompt.Answer(mrCancel);
    Reset(tagEnergie);
    EXPECT_TRUE(HasRow(&p.Table(3, tagEnergie), 600));

    p.prompt.Answer(mrOk);
    Reset(tagEnergie);
    // The last question is read because the list still holds the one from the cancelled pass.
    EXPECT_EQ(p.prompt.Asked().last().text,
              QStringLiteral("Es werden ALLE Änderungen in der Anlagentechnik\r\ngegenüber den Stammdaten rückgängig gemacht!"));
    EXPECT_EQ(p.prompt.Asked().last().buttons, mbOKCancel);
    EXPECT_EQ(p.Table(3, tagEnergie).RecordCount(), 2);
    EXPECT_TRUE(HasRow(&p.Table(3, tagEnergie), 500));
    EXPECT_TRUE(HasRow(&p.Table(3, tagEnergie), 501));
    // The rules are back on the table.
    EXPECT_TRUE(bool(p.Table(3, tagEnergie).Events.BeforePost));

    // The setting asks for the whole table without the box.
    Settings().SetValue(eixTechnik, true);
    // With the box off, the setting alone has to lead to the question.
    frage.answer.technikKomplett = false;
    p.prompt.Answer(mrCancel);
    Reset(tagEnergie);
    // The queued cancel is used up only if the question appears, so no answers left over shows
    // that it was asked.
    EXPECT_EQ(p.prompt.PendingAnswers(), 0);
}

TEST_F(EntrySync, ATransferAppendsWhereTheEntryIsMissingAndReachesTheMasterData)
{
    // The master data have the row with 5.0 and variant B lacks it, so one transfer covers both
    // overwriting and appending.
    p.Add(0, tagWbruecken, {{"ID", 700}, {"Bezeichnung", "WB"}, {"Laenge", 5.0}});
    p.Add(3, tagWbruecken, {{"ID", 700}, {"Bezeichnung", "WB"}, {"Laenge", 7.5}});
    p.Activate(3);
    // Cleared after the setup, so the marks checked below come from the transfer.
    p.doc.VarIsDirty.fill(false);

    Transfer(tagWbruecken, {"Stammdaten", "B"});

    EXPECT_DOUBLE_EQ(p.Value(0, tagWbruecken, 700, "Laenge").toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(p.Value(1, tagWbruecken, 700, "Laenge").toDouble(), 7.5);
    // The missing row must be appended exactly once.
    EXPECT_EQ(p.Table(1, tagWbruecken).RecordCount(), 1);
    // Index 0 is the master data, which need their own mark when a variant's values are written
    // into them.
    EXPECT_TRUE(p.doc.VarIsDirty[0]);
    EXPECT_TRUE(p.doc.VarIsDirty[1]);
    ASSERT_FALSE(p.Undo().isEmpty());
    EXPECT_EQ(p.Undo().last(), QStringLiteral("Rückgängig Synchronisieren: Wärmebrücke WB"));
}

TEST_F(EntrySync, AWindowBuildUpTakesItsPositionsAndARoomItsSurfaces)
{
    p.Add(3, tagFAufbau, {{"ID", 400}, {"Bauteilname", "Fenster 3-fach"}});
    p.Add(1, tagFAufbau, {{"ID", 400}, {"Bauteilname", "Fenster alt"}});
    p.Add(3, tagQNGFPositions, {{"ID", 410}, {"AufbauID", 400}, {"Typ", 22}, {"Faktor", 1.0}});
    // The target has its own position 411 for the same build-up. It must be replaced and not
    // joined by 410, so the list expected below is exactly {410}.
    p.Add(1, tagQNGFPositions, {{"ID", 411}, {"AufbauID", 400}, {"Typ", 24}, {"Faktor", 2.0}});
    p.Add(3, tagRoom, {{"ID", 450}, {"Bauteilname", "Büro"}});
    p.Activate(3);

    Locate(tagFAufbau, 400);
    Transfer(tagFAufbau, {"B"});
    // Each table has its own current row, so the room has to be located although the build-up
    // already was.
    Locate(tagRoom, 450);
    Transfer(tagRoom, {"B"});

    EXPECT_EQ(p.Value(1, tagFAufbau, 400, "Bauteilname").toString(), QStringLiteral("Fenster 3-fach"));
    QList<int> positions;
    for (const TRowRef& row : p.T(1).QNGFPositions.Store().AllRows())
        if (row.Value("AufbauID").toInt() == 400)
            positions << row.Value("ID").toInt();
    EXPECT_EQ(positions, QList<int>{410});
    EXPECT_TRUE(HasRow(&p.Table(1, tagRoom), 450));
    EXPECT_TRUE(p.komponenten.calls.contains(QStringLiteral("RebuildRoomElements 1 450")));
}

TEST_F(EntrySync, CancelChangesNothing)
{
    // The row exists in the variant alone, so a reset that went on despite the cancel would meet
    // the case of an entry the master data lack.
    p.Add(3, tagFlaechen, Element(200, "AW"));
    p.Activate(3);
    frage.cancel = true;
    // Cleared last, because the setup may have set it; the flag checked below then speaks for the
    // command alone.
    p.doc.SetModified(false);

    Reset(tagFlaechen);

    EXPECT_FALSE(p.doc.Modified());
    EXPECT_TRUE(p.calc.runs.isEmpty());
    EXPECT_TRUE(HasRow(&p.Table(3, tagFlaechen), 200));
}
