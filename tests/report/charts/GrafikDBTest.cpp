// The catalogue window of the chart templates on a catalogue of the test's own.

#include "report/charts/ui/GrafikDB.h"

#include "model/Referenztabellen.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBNavigator.h"

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Decodes the literal as UTF-8, so names and titles with umlauts such as "Primärenergie" compare
// equal to the texts the window and tables return.
QString S(const char* text) { return QString::fromUtf8(text); }

// Creates an empty file together with its missing folders. A failed ASSERT_TRUE leaves only this
// helper, so SetUp carries on, though the test is already marked as failed.
void WriteFile(const QString& name)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Gives each test its own folder, data module and scripted prompt. The order of the members
// matters: t refers into data, scope holds a pointer to prompt, and dir comes first so that the
// folder is removed only after data is gone. Tests add their template rows before they build the
// window, then drive its handlers and read the results back through t.
class GrafikDB : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TData data;
    TMemTable& t = data.GrafikTabelle;

    void SetUp() override
    {
        Settings().ResetToDefaults();
        const QString root = dir.path() + QLatin1Char('/');
        TDataFolders folders;
        folders.DBPath = root + S("db/");
        folders.StandardPath = root + S("res/Default/");
        folders.PLZPath = root + S("res/");
        folders.ArchivPath = root + S("Archiv/");
        folders.TxtPath = root + S("txt/");
        folders.SeedFile.clear();
        WriteFile(folders.StandardPath + TData::CatalogueFileName);
        WriteFile(folders.PLZPath + TData::PLZFileName);
        QDir().mkpath(folders.TxtPath);
        data.Open(folders);
        // Test value list: three annual codes, two monthly ones.
        TMemTable& w = data.GrafikwerteTabelle;
        // The value list gets its own rows here, so the counts and titles the tests expect don't
        // depend on a catalogue. Write protection is lifted only for the filling.
        w.SetFields(TReferenzTabellen::Schema(S("GrafikwerteTabelle")));
        w.Open();
        w.SetReadOnly(false);
        struct Row {
            int code;
            const char* name;
            bool monthly;
        };
        for (const Row r : {Row{1001, "Heizwärme", false}, Row{1002, "Endenergie", false}, Row{1003, "Primärenergie", false},
                            Row{1100, "Heizwärme monatlich", true}, Row{1101, "Kälte monatlich", true}}) {
            w.Append();
            w.FieldByName(S("Wert")).SetAsInteger(r.code);
            w.FieldByName(S("Bezeichnung")).SetAsString(S(r.name));
            w.FieldByName(S("Titel")).SetAsString(S(r.name));
            // The two flags are opposites, which splits the list: three codes for annual values
            // and two for monthly ones, the item counts that box 1 must show.
            w.FieldByName(S("Monatlich")).SetAsBoolean(r.monthly);
            w.FieldByName(S("Einzel")).SetAsBoolean(!r.monthly);
            w.Post();
        }
        w.SetReadOnly(true);
    }
    // The settings outlive the fixture, so they are reset after the test as well as before it.
    void TearDown() override { Settings().ResetToDefaults(); }

    // The appended row stays the current one, and it has no value codes and no chart data yet.
    void AddTemplate(const char* name, int wertetyp, int vartyp, bool fix = false)
    {
        t.Append();
        t.FieldByName(S("Bezeichnung")).SetAsString(S(name));
        t.FieldByName(S("Ueberschrift")).SetAsString(S(name));
        t.FieldByName(S("Wertetyp")).SetAsInteger(wertetyp);
        t.FieldByName(S("Vartyp")).SetAsInteger(vartyp);
        t.FieldByName(S("Fix")).SetAsBoolean(fix);
        t.Post();
    }
    // Setting the index from code does not emit activated in Qt, so the signal is sent by hand. A
    // code that isn't offered records a failure and leaves the box on its last item.
    static void Choose(TDBLookupComboBox* box, int code)
    {
        // The user's pick: the item of the code, then the activation the window hears.
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            if (box->KeyValue().toInt() == code) {
                Q_EMIT box->activated(i);
                return;
            }
        }
        ADD_FAILURE() << "code " << code << " not offered";
    }
};

TEST_F(GrafikDB, ValueBoxesFollowTheKindAndThePreviewIsStored)
{
    AddTemplate("Jahr", 1, 1);
    TfrmGrafikDB w(nullptr, data);
    EXPECT_EQ(w.windowTitle(), S("Datenbank Grafiken"));
    EXPECT_EQ(w.ValueBox(1)->count(), 3);
    EXPECT_TRUE(w.ValueBox(1)->isEnabled());
    // The boxes open one after another: box 2 stays closed until box 1 has a value.
    EXPECT_FALSE(w.ValueBox(2)->isEnabled());
    Choose(w.ValueBox(1), 1001);
    EXPECT_TRUE(w.ValueBox(2)->isEnabled());
    Choose(w.ValueBox(2), 1003);
    Choose(w.ValueBox(3), 1002);
    Choose(w.ValueBox(4), 1001);
    ASSERT_EQ(w.PreviewTemplate().Reihen.size(), 4u);
    // Boxes count from 1 and series from 0, so this is the second of four series; 11845 is
    // expected.
    EXPECT_EQ(w.PreviewTemplate().Reihen[1].Punkte[0].Wert, 12345 - 500);
    // Clearing box 3 clears and disables the boxes after it.
    t.FieldByName(S("Wert3")).Clear();
    // The field was cleared directly, not through the box, so the click handler is called by hand.
    w.dblcbWClick();
    EXPECT_TRUE(t.FieldByName(S("Wert4")).IsNull());
    EXPECT_FALSE(w.ValueBox(4)->isEnabled());
    EXPECT_FALSE(w.ValueBox(5)->isEnabled());
    // Leaving the window posts the pending edit; the stored chart data is read only after that.
    w.FormDeactivate();
    EXPECT_EQ(t.State(), dsBrowse);
    // Every post marks the row as the user's.
    EXPECT_EQ(t.FieldByName(S("Update")).AsInteger() & 1, 1);
    const TChartTemplate stored = TChartTemplate::FromText(QString::fromUtf8(t.FieldByName(S("ChartData")).AsBytes()));
    EXPECT_EQ(stored.ToText(), w.PreviewTemplate().ToText());
    EXPECT_EQ(w.Preview()->chart()->series().size(), 1);  // one bar series holds the sets
    w.grab().save(S("/tmp/h92-grafikdb.png"));

    // Monthly values compared between two variants: only box 1, Wert2 cleared, two series.
    t.Edit();
    t.FieldByName(S("Wertetyp")).SetAsInteger(2);
    w.dbcbWertetypChange();
    // The annual code chosen before isn't in the monthly list, so the change of kind drops it and
    // the preview loses its series.
    EXPECT_TRUE(t.FieldByName(S("Wert1")).IsNull());
    EXPECT_TRUE(w.PreviewTemplate().Reihen.empty());
    EXPECT_EQ(w.ValueBox(1)->count(), 2);
    t.FieldByName(S("Vartyp")).SetAsInteger(2);
    w.dbcbVartypChange();
    Choose(w.ValueBox(1), 1100);
    EXPECT_FALSE(w.ValueBox(2)->isEnabled());
    // One code yields two series here, one for each compared variant, with a point for each month.
    ASSERT_EQ(w.PreviewTemplate().Reihen.size(), 2u);
    EXPECT_EQ(w.PreviewTemplate().Reihen[1].Punkte.size(), 12u);
    EXPECT_FALSE(w.OneSerie()->isEnabled());
}

TEST_F(GrafikDB, HeightArrowsStayWithinTheirLimits)
{
    AddTemplate("Hoch", 1, 1);
    TfrmGrafikDB w(nullptr, data);
    struct Case {
        double from;
        bool up;
        double to;
    };
    // A step is 0.1 and the limit is tested on the starting height, not on the result: 0.2 stays
    // put, while 0.25 may still go down to 0.15.
    for (const Case c : {Case{0.2, false, 0.2}, Case{1.9, true, 1.9}, Case{0.25, false, 0.15}, Case{0.44, true, 0.54}}) {
        t.Edit();
        t.FieldByName(S("Hoehe")).SetAsFloat(c.from);
        t.Post();
        w.spbtnHoehe(c.up);
        EXPECT_NEAR(t.FieldByName(S("Hoehe")).AsFloat(), c.to, 1e-9) << c.from;
        w.FormDeactivate();
    }
    // The preview follows the last case: 0.54 of a width of 700 gives 378.
    EXPECT_EQ(w.Preview()->height(), int(0.54 * 700));
}

TEST_F(GrafikDB, StandardRowsAreFixedCopiedAndRestored)
{
    // The shipped catalogue's row, in a table of the test's own.
    TMemTable standard(S("StandardGrafikenTabelle"));
    // Same fields as the catalogue, and a row with the same Bezeichnung but another heading, so a
    // restore shows up in Ueberschrift.
    standard.CopyStructure(t);
    standard.Open();
    standard.Append();
    standard.FieldByName(S("Bezeichnung")).SetAsString(S("Primärenergie"));
    standard.FieldByName(S("Ueberschrift")).SetAsString(S("Primärenergie aller Varianten"));
    standard.FieldByName(S("Fix")).SetAsBoolean(true);
    standard.Post();
    AddTemplate("Primärenergie", 1, 3, true);
    TfrmGrafikDB w(nullptr, data);
    // The window only borrows the table, which is declared before it and therefore outlives it.
    w.StandardTabelle = &standard;
    EXPECT_FALSE(w.Bezeichnung()->isEnabled());
    EXPECT_FALSE(w.Wertetyp()->isEnabled());
    EXPECT_FALSE(w.ValueBox(1)->isEnabled());
    EXPECT_TRUE(w.StandardButton()->isEnabled());
    // A fixed row is not deleted.
    EXPECT_THROW(t.Delete(), std::exception);
    EXPECT_TRUE(prompt.AskedTexts().join(S("|")).contains(S("Standard-Grafiken können nicht gelöscht werden.")));
    EXPECT_EQ(t.RecordCount(), 1);

    // A click on a disabled button does nothing, so the restore relies on the enabled state
    // checked above.
    w.findChild<QPushButton*>(S("btnStandard"))->click();
    EXPECT_EQ(t.FieldByName(S("Ueberschrift")).AsString(), S("Primärenergie aller Varianten"));

    // The copy becomes the current row. Its Fix flag is off, so its name can be edited and the
    // standard button closes.
    w.findChild<QPushButton*>(S("btnKopieren"))->click();
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName(S("Bezeichnung")).AsString(), S("Primärenergie (Kopie)"));
    EXPECT_FALSE(t.FieldByName(S("Fix")).AsBoolean());
    EXPECT_TRUE(w.Bezeichnung()->isEnabled());
    EXPECT_FALSE(w.StandardButton()->isEnabled());
}

}  // namespace
