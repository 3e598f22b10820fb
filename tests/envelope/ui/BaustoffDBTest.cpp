// The material catalogue window on a small catalogue: its life-cycle version tabs, the process
// choice, copying, closing with a pending edit, its handlers on the catalogue tables, and the
// dependent edits it shares with the new-material dialog.

#include "../LayerEditingTest.h"
#include "envelope/ui/BaustoffDB.h"
#include "envelope/ui/BaustoffNeu.h"
#include "model/Schema.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ui/LexTree.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

void OpenReference(TMemTable& t, const char* schema)
{
    // Some reference tables come with their columns and twins.
    if (!t.HasStore())
        t.SetFields(ColumnListText(saReferenz, S(schema)));
    if (!t.Active())
        t.Open();
    t.SetReadOnly(false);  // a reference table, read-only in the program
}

// Test data throughout: names, units and service lives are made up.
class BaustoffDB : public testing::Test {
protected:
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    std::unique_ptr<TData> data = std::make_unique<TData>();

    void SetUp() override
    {
        OpenReference(data->BSTTypTabelle, "BSTTypTabelle");
        AddRow(data->BSTTypTabelle, {{"Nr", 1}, {"Typ", "Mauerwerk"}});
        OpenReference(data->BSTLCAVersionTabelle, "BSTLCAVersionTabelle");
        AddRow(data->BSTLCAVersionTabelle, {{"Nr", 1}, {"Version", "Version A"}});
        AddRow(data->BSTLCAVersionTabelle, {{"Nr", 2}, {"Version", "Version B"}});
        OpenReference(data->QNGMaterialTabelle, "QNGMaterialTabelle");
        AddRow(data->QNGMaterialTabelle, {{"GUID", "{p-beton}"}, {"Bezeichnung", "Prozess Beton"},
                                          {"Einheit", S("m³")}, {"ND", 50}});
        TMemTable& m = data->BSTTabelle;
        m.SetFields(ColumnListText(saKatalog, S("Baustoff")));
        m.Open();
        AddRow(m, {{"GUID", "{beton}"}, {"Baustoff", "Beton"}, {"Kategorie", 1}, {"Waermeleitfaehigkeit", 2.0}});
        AddRow(m, {{"GUID", "{daemm}"}, {"Baustoff", S("Dämmung")}, {"Kategorie", 1}});
        TMemTable& lca = data->BSTLCATabelle;
        lca.SetFields(ColumnListText(saKatalog, S("BSTLCA")));
        lca.Open();
        AddRow(lca, {{"BSTGUID", "{beton}"}, {"VersionID", 1}, {"LCAEinh1", "kg"}});
        AddRow(lca, {{"BSTGUID", "{beton}"}, {"VersionID", 2}, {"LCAEinh1", "t"}});
        AddRow(lca, {{"BSTGUID", "{daemm}"}, {"VersionID", 1}, {"LCAEinh1", "kg"}, {"LCAF2", 0}});
        lca.SetMasterSource(&m, S("BSTGUID"), S("GUID"));
        m.First();
    }
    void TearDown() override { data->BSTLCATabelle.ClearMasterSource(); }
};

TEST_F(BaustoffDB, AVersionTabShowsThatVersionsRowOfTheSameMaterialOrNone)
{
    TfrmBaustoffDB window(nullptr, *data);
    TMemTable& lca = data->BSTLCATabelle;
    ASSERT_EQ(window.tcVersion->count(), 2);
    EXPECT_EQ(window.tcVersion->tabText(1), S("Version B"));
    ASSERT_TRUE(data->BSTTabelle.Locate(S("GUID"), S("{beton}")));
    EXPECT_EQ(lca.RecordCount(), 1);
    auto* unit = window.findChild<TDBEdit*>(S("dbedtLCAEinh1"));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), S("kg"));
    window.tcVersion->setCurrentIndex(1);
    EXPECT_EQ(window.VersionNr(), 2);
    EXPECT_EQ(lca.RecordCount(), 1);
    EXPECT_EQ(unit->text(), S("t"));
    ASSERT_TRUE(data->BSTTabelle.Locate(S("GUID"), S("{daemm}")));
    EXPECT_EQ(lca.RecordCount(), 0);
    EXPECT_TRUE(unit->text().isEmpty());

    // A row entered on this tab belongs to its version and material.
    unit->setText(S("m²"));
    Q_EMIT unit->textEdited(unit->text());
    ASSERT_TRUE(unit->Commit());
    lca.Post();
    EXPECT_EQ(lca.FieldByName(S("VersionID")).AsInteger(), 2);
    EXPECT_EQ(lca.FieldByName(S("BSTGUID")).AsString(), S("{daemm}"));

    window.close();
    EXPECT_EQ(lca.RecordCount(), 2);  // the version filter is gone
}

TEST_F(BaustoffDB, ChoosingASecondaryProcessTakesItsUnitAndLifeAndAZeroFactorBecomesOne)
{
    TfrmBaustoffDB window(nullptr, *data);
    ASSERT_TRUE(data->BSTTabelle.Locate(S("GUID"), S("{daemm}")));
    TDBLookupComboBox* combo = window.dblcbLCAUUID2;
    combo->RefreshList();
    const int i = combo->findText(S("Prozess Beton"));
    ASSERT_GE(i, 0);
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
    TMemTable& lca = data->BSTLCATabelle;
    EXPECT_EQ(lca.FieldByName(S("LCAUUID2")).AsString(), S("{p-beton}"));
    EXPECT_EQ(lca.FieldByName(S("LCAEinh2")).AsString(), S("m³"));
    EXPECT_EQ(lca.FieldByName(S("LCAND2")).AsInteger(), 50);
    EXPECT_DOUBLE_EQ(lca.FieldByName(S("LCAF2")).AsFloat(), 1.0);
    EXPECT_EQ(lca.FieldByName(S("LCAEinh1")).AsString(), S("kg"));
}

TEST_F(BaustoffDB, CopyingShowsTheCopyAndClosingPostsAPendingEditAndGivesTheHandlersBack)
{
    TMemTable& m = data->BSTTabelle;
    int moduleAfterPost = 0;
    m.Events.AfterPost = [&moduleAfterPost](TMemTable&) { ++moduleAfterPost; };
    data->BSTLookup3.CopyStructure(m);
    {
        TfrmBaustoffDB window(nullptr, *data);
        window.show();
        ASSERT_TRUE(m.Locate(S("GUID"), S("{beton}")));
        window.btnKopieren->click();
        EXPECT_EQ(m.RecordCount(), 3);
        EXPECT_EQ(m.FieldByName(S("Baustoff")).AsString(), S("Beton (Kopie)"));
        EXPECT_NE(m.FieldByName(S("GUID")).AsString(), S("{beton}"));
        EXPECT_EQ(window.dbedtBaustoff->text(), S("Beton (Kopie)"));
        // The module's after-post ran, and the construction editor's copy has the new row.
        EXPECT_EQ(moduleAfterPost, 1);
        EXPECT_EQ(data->BSTLookup3.RecordCount(), 3);

        m.Edit();
        m.FieldByName(S("Dichte")).SetAsFloat(2400);
        window.close();
        EXPECT_EQ(m.State(), dsBrowse);
        EXPECT_DOUBLE_EQ(m.FieldByName(S("Dichte")).AsFloat(), 2400.0);
    }
    // The module's own handler again: no more copies are refreshed.
    m.Append();
    m.FieldByName(S("Baustoff")).SetAsString(S("Holz"));
    m.Post();
    EXPECT_EQ(moduleAfterPost, 3);
    EXPECT_EQ(data->BSTLookup3.RecordCount(), 3);
    EXPECT_FALSE(bool(m.Events.BeforeInsert));
}

TEST_F(BaustoffDB, SearchShowsTheMaterialCategoriesByNumber)
{
    AddRow(data->BSTTypTabelle, {{"Nr", 3}, {"Typ", "Holz"}});
    TfrmBaustoffDB window(nullptr, *data);
    QStringList roots;
    QString caption, rootField, display;
    QTimer::singleShot(0, [&] {
        if (auto* tree = qobject_cast<TfrmLexTree*>(QApplication::activeModalWidget())) {
            roots = tree->RootStrings;
            caption = tree->windowTitle();
            rootField = tree->RootFieldName;
            display = tree->DisplayFieldName;
            tree->reject();
        }
    });
    window.btnSuchen->click();
    EXPECT_EQ(roots, (QStringList{S("Unbekannt"), S("Mauerwerk"), S("Unbekannt"), S("Holz")}));
    EXPECT_EQ(caption, S("Baustoff"));
    EXPECT_EQ(rootField, S("Kategorie"));
    EXPECT_EQ(display, S("Waermeleitfaehigkeit"));
}

// The three switches in both forms: the box clicked, the edits it closes and opens.
TEST_F(BaustoffDB, TheDependentEditsFollowTheSwitchesInBothForms)
{
    const struct {
        const char* box;
        const char* closes;
        const char* opens;
    } cases[] = {
        {"Sd verwenden", "Diffusion min.", "Sd (const.)"},
        {"Sd verwenden", "Diffusion max.", "Sd (const.)"},
        {"LAM verwenden", "Waermeleitfaehigkeit", "Waermewiderstand"},
        {"TWD", nullptr, "gTWD"},
    };
    const auto editOf = [](QWidget& form, const char* field) -> TDBEdit* {
        for (TDBEdit* e : form.findChildren<TDBEdit*>())
            if (e->DataField() == S(field))
                return e;
        return nullptr;
    };
    const auto boxOf = [](QWidget& form, const char* field) -> TDBCheckBox* {
        for (TDBCheckBox* b : form.findChildren<TDBCheckBox*>())
            if (b->DataField() == S(field))
                return b;
        return nullptr;
    };
    TMemTable& m = data->BSTTabelle;
    for (const auto& c : cases) {
        m.First();
        {
            TfrmBaustoffDB window(nullptr, *data);
            TDBEdit* closes = c.closes ? editOf(window, c.closes) : nullptr;
            TDBEdit* opens = editOf(window, c.opens);
            ASSERT_NE(opens, nullptr) << c.opens;
            EXPECT_FALSE(opens->isEnabled()) << c.box;
            if (closes) {
                EXPECT_TRUE(closes->isEnabled()) << c.box;
            }
            boxOf(window, c.box)->click();
            EXPECT_TRUE(opens->isEnabled()) << c.box;
            if (closes) {
                EXPECT_FALSE(closes->isEnabled()) << c.box;
            }
            m.Cancel();
            // A move to another material shows its switches.
            m.Next();
            EXPECT_FALSE(opens->isEnabled()) << c.box;
        }
        m.Append();
        {
            TDataSource source(&m);
            TfrmBaustoffNeu dialog(nullptr, &source);
            TDBEdit* closes = c.closes ? editOf(dialog, c.closes) : nullptr;
            TDBEdit* opens = editOf(dialog, c.opens);
            ASSERT_NE(opens, nullptr) << c.opens;
            EXPECT_FALSE(opens->isEnabled()) << c.box;
            boxOf(dialog, c.box)->click();
            EXPECT_TRUE(opens->isEnabled()) << c.box;
            if (closes) {
                EXPECT_FALSE(closes->isEnabled()) << c.box;
            }
        }
        m.Cancel();
    }
}

}  // namespace
