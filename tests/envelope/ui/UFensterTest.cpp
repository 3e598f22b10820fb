// The Uw dialogs of a window build-up and of a window and the g_tot dialog, driven as the user
// does: choices in the combos, the check box, the sheet buttons and OK.

#include "envelope/ui/Gtot.h"
#include "envelope/ui/UFenster.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Every test gets its own document with a new project, and the dialogs work directly on rows of
// that project's first table set. Questions and notices go to the scripted prompt, so no message
// box waits for a click.
class UFensterDialoge : public ::testing::Test {
protected:
    UFensterDialoge() : doc(prjWG, AppPaths().TempDir, QString()) { doc.NewProject(); }

    TPrjTables2& T() { return *doc.PrjTabellen[0]; }
    // A QVariantMap iterates by key, so the fields are set in the sorted order of their names,
    // whatever order the test lists them in. A test can't rely on one field being written before
    // another.
    static void Add(TMemTable& t, const QVariantMap& values)
    {
        t.Append();
        for (auto it = values.begin(); it != values.end(); ++it)
            t.FieldByName(it.key()).SetValue(it.value());
        t.Post();
    }
    void FAufbau(const QVariantMap& more)
    {
        QVariantMap v{{"ID", 10}, {"Bauteilname", "V"}, {"G", 0.6}, {"tD65", 0.7}, {"Ug", 0.6}, {"Uf", 0.9},
                      {"Psig", 0.03}, {"BFuge", 0}};
        // Inserting a map replaces the values of keys already there, so what the test passes wins
        // over the defaults: {"Ug", 1.0} turns the 0.6 into 1.0. The merge has to come after the
        // defaults are in place.
        v.insert(more);
        Add(T().FAufbauTabelle, v);
    }
    static double value(TMemTable& t, const char* name) { return t.FieldByName(QString::fromLatin1(name)).AsFloat(); }
    static bool flag(TMemTable& t, const char* name) { return t.FieldByName(QString::fromLatin1(name)).AsBoolean(); }

    TProjektDokument doc;
    TScriptedPrompt prompt;
    // Declared after prompt, whose address it holds, so it is destroyed first and does not outlive
    // it.
    TPromptScope scope{&prompt};
};

TEST_F(UFensterDialoge, StandardAreaWritesTheTableAndComputesUw)
{
    FAufbau({{"CalcFlaechenType", 2}, {"Flaeche", 1.0}, {"UwMemoUsed", true}});
    TMemTable& b = T().FAufbauTabelle;
    b.Edit();
    TfrmUFenster dialog(nullptr, b, nullptr);
    dialog.DBChange();
    EXPECT_FLOAT_EQ(float(value(b, "Uw")), 0.6f);
    // Emitting the signal runs the connected handler as a pick of the first entry would. MemoUsed
    // is not set on this row, so no question is asked before the area of 1.0 is replaced by 1.82.
    dialog.dbcbStandardAf->activated(0);
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_EQ(value(b, "Flaeche"), 1.82);
    EXPECT_EQ(value(b, "BRLaenge"), 5.18);
    EXPECT_NEAR(value(b, "Rahmenanteil"), 33.3626, 1e-4);
    EXPECT_FLOAT_EQ(float(value(b, "Uw")), 0.77f);
    dialog.accept();
    EXPECT_FLOAT_EQ(float(value(b, "Uw")), 0.77f);
}

TEST_F(UFensterDialoge, SheetDataAreKeptWhenTheUserSaysNo)
{
    FAufbau({{"CalcFlaechenType", 2}, {"Flaeche", 2.5}, {"MemoUsed", true}, {"UwMemoUsed", true}});
    TMemTable& b = T().FAufbauTabelle;
    b.Edit();
    TfrmUFenster dialog(nullptr, b, nullptr);
    dialog.DBChange();
    EXPECT_EQ(dialog.Labels.value(QStringLiteral("MemoUsed"))->styleSheet(), QStringLiteral("color: blue;"));
    // The answer has to be queued before the pick, because the question comes up while the handler
    // runs. With No, type and area stay as they were and MemoUsed remains set.
    prompt.Answer(mrNo);
    dialog.dbcbStandardAf->activated(0);
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(b.FieldByName(QStringLiteral("CalcFlaechenType")).AsInteger(), 2);
    EXPECT_EQ(value(b, "Flaeche"), 2.5);
    EXPECT_TRUE(flag(b, "MemoUsed"));
}

TEST_F(UFensterDialoge, AUwBelowTheThresholdSwitchesTheComputationOff)
{
    FAufbau({{"CalcFlaechenType", 2}, {"Flaeche", 0.0}, {"Uw", 1.3}, {"UwMemoUsed", false}});
    TMemTable& b = T().FAufbauTabelle;
    b.Edit();
    TfrmUFenster dialog(nullptr, b, nullptr);
    // The click would switch the computation on, but with an area of 0 the result lies below the
    // threshold. The flag goes back to false and the stored 1.3 is replaced by 0.
    dialog.cbUwMemoUsed->click();
    EXPECT_FALSE(flag(b, "UwMemoUsed"));
    EXPECT_EQ(value(b, "Uw"), 0);
    // The frame needs the area first; nothing changes.
    bool sheet = false;
    // Stands in for the spreadsheet: the assignment both records the call and returns true. Button
    // 31 must stop at the notice before reaching it, while button 34 gets there without an area.
    dialog.CallSpreadsheet = [&sheet](int) { return sheet = true; };
    dialog.SheetButtonClick(31);
    EXPECT_FALSE(sheet);
    EXPECT_EQ(prompt.AskedTexts().last(), QString::fromUtf8("Bitte zuerst die Fensterfläche eintragen!"));
    dialog.SheetButtonClick(34);
    EXPECT_TRUE(sheet);
}

TEST_F(UFensterDialoge, TheLifeCyclePartOpensWithAMaterialAndCopiesItsServiceLife)
{
    TMemTable qng(QStringLiteral("QNG"));
    qng.SetFields(QStringLiteral("`GUID` atext 50; `Bezeichnung` atext 80; `Einheit` atext 20; `ND` int; `Typ` int"));
    qng.Open();
    Add(qng, {{"GUID", "g1"}, {"Bezeichnung", "Glas"}, {"ND", 30}, {"Typ", 22}});
    Add(qng, {{"GUID", "r1"}, {"Bezeichnung", "Rahmen"}, {"ND", 40}, {"Typ", 24}});
    FAufbau({{"UwMemoUsed", false}});
    TMemTable& b = T().FAufbauTabelle;
    b.Edit();
    {
        TfrmUFenster narrow(nullptr, b, &qng);
        EXPECT_FALSE(narrow.Wide());
        EXPECT_EQ(narrow.btnLCA->text(), QStringLiteral("LCA >>"));
        narrow.btnLCA->click();
        EXPECT_TRUE(narrow.Wide());
        EXPECT_GT(narrow.width(), 800);
    }
    TDBLookupComboBox* glas = nullptr;
    // Differs from the catalogue row's "r1" only in case. With a material set, the second dialog
    // has to start wide, where the first one started narrow and needed the button.
    b.FieldByName(QStringLiteral("LCAFrame1GUID")).SetAsString(QStringLiteral("R1"));
    TfrmUFenster dialog(nullptr, b, &qng);
    EXPECT_TRUE(dialog.Wide());
    glas = dialog.Slots.value(QStringLiteral("LCAGlasGUID"));
    ASSERT_TRUE(glas);
    // Only the glazing materials are offered for the glazing.
    ASSERT_EQ(glas->count(), 1);
    // Of the two rows only the one with Typ 22 is in the list, so index 0 is "g1". Choosing it
    // writes the GUID and also copies its ND of 30 into LCAGlasND.
    glas->activated(0);
    EXPECT_EQ(b.FieldByName(QStringLiteral("LCAGlasGUID")).AsString(), QStringLiteral("g1"));
    EXPECT_EQ(b.FieldByName(QStringLiteral("LCAGlasND")).AsInteger(), 30);
}

TEST_F(UFensterDialoge, WindowUwIsWrittenOnlyAboveTheThreshold)
{
    // With Ug and Uf both 1.0 and no edge loss, the frame share of 30 has no influence: 0.7 · 1.0
    // + 0.3 · 1.0 = 1.0. This replaces the 2.2 entered by hand.
    FAufbau({{"Ug", 1.0}, {"Uf", 1.0}, {"Psig", 0}});
    Add(T().FensterTabelle, {{"ID", 1}, {"Bauteilname", "F"}, {"AufbauID", 10}, {"Flaeche", 2.0}, {"Rahmenanteil", 30},
                             {"Uw", 2.2}, {"UwMemoUsed", false}, {"lgMemoUsed", true}});
    TMemTable& f = T().FensterTabelle;
    f.Edit();
    TfrmUFenster2 dialog(nullptr, f, T().CalcFAufbauTabelle);
    dialog.DBChange();
    EXPECT_EQ(dialog.Labels.value(QStringLiteral("lgMemoUsed"))->styleSheet(), QStringLiteral("color: blue;"));
    EXPECT_TRUE(dialog.Labels.value(QStringLiteral("lpMemoUsed"))->styleSheet().isEmpty());
    dialog.accept();
    EXPECT_TRUE(flag(f, "UwMemoUsed"));
    EXPECT_FLOAT_EQ(float(value(f, "Uw")), 1.0f);

    f.FieldByName(QStringLiteral("Rahmenanteil")).SetAsFloat(60);
    // Frame and panel now take 60 + 50 = 110 percent, more than the whole window. Accepting must
    // clear the flag and write 0 instead of keeping the 1.0 from before.
    f.FieldByName(QStringLiteral("Paneelanteil")).SetAsFloat(50);
    TfrmUFenster2 again(nullptr, f, T().CalcFAufbauTabelle);
    again.accept();
    EXPECT_FALSE(flag(f, "UwMemoUsed"));
    EXPECT_EQ(value(f, "Uw"), 0);
}

TEST_F(UFensterDialoge, GtotIsWrittenOrSwitchedOff)
{
    FAufbau({{"G", 0.5}, {"PosShading", 0}, {"OpeningShading", 0}, {"taueB", 0.2}, {"rhoeB", 0.5}});
    TMemTable& b = T().FAufbauTabelle;
    TField& gtot = b.FieldByName(QStringLiteral("gtot"));
    int asked = 0;
    // Counts how often the field's own handler runs. Accepting has to write gtot without
    // triggering it and leave it attached afterwards, which the last two checks confirm.
    gtot.OnChange = [&asked](TField&) { ++asked; };
    {
        Tfrmgtot dialog(nullptr, b);
        dialog.accept();
    }
    EXPECT_TRUE(flag(b, "gMemoUsed"));
    // Worked out with Ug = 0.6 from the defaults: G = 1 / (1/0.6 + 1/5 + 1/10) = 0.508475 and
    // absorption 1 − 0.2 − 0.5 = 0.3. Then 0.2 · 0.5 + 0.3 · G/10 + 0.2 · 0.5 · G/5 = 0.125424.
    EXPECT_NEAR(gtot.AsFloat(), 0.125424, 5e-7);
    {
        Tfrmgtot dialog(nullptr, b);
        dialog.dbcbPosShading->setCurrentIndex(-1);
        // Set after the combo is cleared, so the field holds 3 whatever the index change wrote.
        b.FieldByName(QStringLiteral("PosShading")).SetAsInteger(3);
        dialog.accept();
    }
    EXPECT_FALSE(flag(b, "gMemoUsed"));
    EXPECT_EQ(gtot.AsFloat(), 0);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(bool(gtot.OnChange));
}

}  // namespace
