// The catalogue window of the report tables on a catalogue of the test's own (test data).

#include "report/ui/TabellenDB.h"

#include "model/Referenztabellen.h"
#include "platform/db/CsvStream.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "report/Benutzertabelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Turns the UTF-8 literals of this source into QString, as needed for umlauts in headings and
// messages.
QString S(const char* text) { return QString::fromUtf8(text); }

// Creates an empty file together with its missing folders; opening for writing is enough to make
// it. A failed ASSERT leaves only this helper, so the caller goes on after the failure has been
// recorded.
void WriteFile(const QString& name)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Builds a complete data folder in a temporary directory and opens the catalogue on it. The tests
// add templates with AddTemplate, put the window on the table and then work on both sides: the
// window and the fixture share one table and its current row.
class TabellenDB : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last, so the folder still exists while data is being
    // destroyed.
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    // Built from the address of prompt, so prompt has to be declared before it and outlives it.
    TPromptScope scope{&prompt};
    TData data;
    // Refers to the table inside data, so it must be declared after data. It stays usable when a
    // test closes and reopens the data.
    TMemTable& t = data.TabellenTabelle;

    void SetUp() override
    {
        // Settings are shared by the whole process. They are reset before and after each test, so
        // the debug switch set in one test does not reach the next.
        Settings().ResetToDefaults();
        const QString root = dir.path() + QLatin1Char('/');
        TDataFolders folders;
        folders.DBPath = root + S("db/");
        folders.StandardPath = root + S("res/Default/");
        folders.PLZPath = root + S("res/");
        folders.ArchivPath = root + S("Archiv/");
        folders.TxtPath = root + S("txt/");
        folders.SeedFile.clear();
        // The two files are put in place before Open. They stay empty, so the catalogue starts
        // without entries and a test can later see from the size whether the shipped file was
        // written to.
        WriteFile(folders.StandardPath + TData::CatalogueFileName);
        WriteFile(folders.PLZPath + TData::PLZFileName);
        QDir().mkpath(folders.TxtPath);
        data.Open(folders);
        TMemTable& w = data.TabellenWerteTabelle;
        // The columns are defined first, then the rows are read, and then the table is opened.
        w.SetFields(TReferenzTabellen::Schema(S("TabellenWerteTabelle")));
        // The macro and the file name are joined as neighbouring literals, so the macro has to end
        // with a folder separator.
        LoadTableFromCsvFile(w, S(TRV_SOURCE_RESOURCE_DIR "Werte2.adb"), CsvFormatReferenceUTF8());
        w.Open();
    }
    void TearDown() override { Settings().ResetToDefaults(); }

    // Appends one template that uses its name as heading as well. The extra values are set last,
    // so they can override these defaults, as the heading does in the test for saving a standard.
    // The tests continue with the new row as the current one.
    void AddTemplate(const char* name, int kind, QList<std::pair<const char*, QVariant>> values = {}, bool fix = false)
    {
        t.Append();
        t.FieldByName(S("Bezeichnung")).SetAsString(S(name));
        t.FieldByName(S("Ueberschrift")).SetAsString(S(name));
        t.FieldByName(S("Column1")).SetAsInteger(kind);
        t.FieldByName(S("Fix")).SetAsBoolean(fix);
        for (const auto& [f, v] : values)
            t.FieldByName(S(f)).SetValue(v);
        t.Post();
    }
    // Collects the codes a box offers by selecting each entry and reading its key; entries without
    // a key are skipped. The box is left on its last entry. setCurrentIndex does not emit
    // activated, so this is not a choice by the user.
    static QList<int> Offered(TDBLookupComboBox* box)
    {
        QList<int> codes;
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            if (box->KeyValue().isValid() && !box->KeyValue().isNull())
                codes << box->KeyValue().toInt();
        }
        return codes;
    }
    // Picks a code as a user would: it selects the entry and then emits activated by hand, because
    // setCurrentIndex does not. An entry without a key reads as 0, so code 0 cannot be told from
    // an empty entry. If the code is missing, the test fails and the box stays on its last entry.
    static void Choose(TDBLookupComboBox* box, int code)
    {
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

TEST_F(TabellenDB, ValueBoxesFollowTheRowKindAndThePreviewRedraws)
{
    AddTemplate("Monate", tzMonate);
    TfrmTabellenDB w(nullptr, data);
    EXPECT_EQ(w.windowTitle(), S("Datenbank Tabellen"));
    const QList<int> monthly = Offered(w.ValueBox(2));
    ASSERT_FALSE(monthly.isEmpty());
    // Each offered code must either be the empty-column value or be allowed for monthly rows.
    for (int code : monthly)
        EXPECT_TRUE(code == TabellenLeerWert || TabellenWertAngeboten(tzMonate, code)) << code;
    // The counterpart comes further down: the same code has to be offered once the rows are
    // variants.
    EXPECT_FALSE(monthly.contains(2001));
    // The preview: heading, sample months, the sample value in the column's precision.
    EXPECT_TRUE(w.Preview()->toPlainText().contains(S("Januar")));
    Choose(w.ValueBox(2), 1010);  // precision 0
    // The sum flag is written to the table and not through a control, so the preview is rebuilt by
    // an explicit call afterwards.
    t.Edit();
    t.FieldByName(S("Sum2")).SetAsBoolean(true);
    t.Post();
    w.BuildPreview();
    QString text = w.Preview()->toPlainText();
    EXPECT_TRUE(text.contains(S("123"))) << text.toStdString();
    // The check above would also match "123,46", so this one is what proves that the decimals are
    // gone.
    EXPECT_FALSE(text.contains(S("123,46")));
    EXPECT_TRUE(text.contains(S("1.111"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Summe")));

    // Another kind of rows: the boxes offer that kind's values only.
    t.Edit();
    // Column1 holds the kind of rows. It is changed behind the window's back here, so the boxes
    // have to be refilled with UpdateValueBoxes before they are read.
    t.FieldByName(S("Column1")).SetAsInteger(tzVarianten);
    t.FieldByName(S("Sum4")).SetAsBoolean(true);
    t.Post();
    w.UpdateValueBoxes();
    EXPECT_TRUE(Offered(w.ValueBox(3)).contains(2001));
    Choose(w.ValueBox(4), 3010);  // precision 2, in column 4 with columns 2 and 3 between
    // Read without a call to BuildPreview: choosing a value has to redraw the preview by itself.
    text = w.Preview()->toPlainText();
    EXPECT_TRUE(text.contains(S("123,46"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Stammdaten")));
    // The sample sum follows the precision as well: "1.111" for the column without decimals,
    // "1.111,10" with two.
    EXPECT_TRUE(text.contains(S("1.111,10")));
    w.grab().save(S("/tmp/h93-tabellendb.png"));
}

TEST_F(TabellenDB, EmptyColumnsAndFootnoteMarkers)
{
    // Column 2 is empty but has its sum flag set, column 3 has a value without a sum. F12 and F13
    // go with the blank Footer1, F23 with Footer2, which has a text.
    AddTemplate("Leer", tzVarianten,
                {{"Column2", TabellenLeerWert}, {"Sum2", true}, {"Column3", 1010}, {"F12", true}, {"F13", true},
                 {"Footer1", S("   ")}, {"F23", true}, {"Footer2", S("laut Bedarf")}});
    TfrmTabellenDB w(nullptr, data);
    const QString text = w.Preview()->toPlainText();
    // 9999 shows its headings but no numbers; 1010 its six samples and no sum.
    EXPECT_EQ(text.count(S("123")), 6) << text.toStdString();
    // Fails if the sum flag alone makes the empty column print a sum.
    EXPECT_FALSE(text.contains(S("1.111")));
    EXPECT_TRUE(text.contains(S("(leere Spalte)")) || !text.contains(S("1)")));
    EXPECT_FALSE(text.contains(S(" 1)")));  // the blank footnote marks nothing
    EXPECT_TRUE(text.contains(S(" 2)")));
    // The second footnote keeps its number although the first one is blank and not shown.
    EXPECT_TRUE(text.contains(S("2) laut Bedarf")));
}

TEST_F(TabellenDB, FixedRowsLockAndNamesKeepTheirCharacters)
{
    TMemTable standard(S("StandardTabellenTabelle"));
    // Gives the stand-alone table the same columns as the catalogue table before it is opened, so
    // a row can be carried over field by field.
    standard.CopyStructure(t);
    standard.Open();
    standard.Append();
    standard.FieldByName(S("Bezeichnung")).SetAsString(S("Vergleich"));
    standard.FieldByName(S("Ueberschrift")).SetAsString(S("Vergleich der Varianten"));
    standard.FieldByName(S("Column1")).SetAsInteger(0);
    standard.FieldByName(S("Fix")).SetAsBoolean(true);
    standard.Post();
    // The same name as in the standard table, since that name links the two rows; the heading
    // differs and shows later whether the standard was taken over.
    AddTemplate("Vergleich", tzVarianten, {}, true);
    TfrmTabellenDB w(nullptr, data);
    // The window gets a plain pointer. The table is declared before the window, so it is still
    // there when the window is destroyed.
    w.StandardTabelle = &standard;
    // A fixed template locks its name and its kind of rows, but it can still be put back to the
    // standard.
    EXPECT_FALSE(w.Bezeichnung()->isEnabled());
    EXPECT_FALSE(w.Zeilenart()->isEnabled());
    EXPECT_TRUE(w.StandardButton()->isEnabled());
    w.findChild<QPushButton*>(S("btnStandard"))->click();
    EXPECT_EQ(t.FieldByName(S("Ueberschrift")).AsString(), S("Vergleich der Varianten"));
    w.findChild<QPushButton*>(S("btnKopieren"))->click();
    // The copy becomes the current row and is not fixed, which is why the name box opens for
    // editing again.
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_FALSE(t.FieldByName(S("Fix")).AsBoolean());
    EXPECT_TRUE(w.Bezeichnung()->isEnabled());

    // A name with "=" is refused and the old one comes back.
    const QString old = t.FieldByName(S("Bezeichnung")).AsString();
    // setText does not emit textEdited, so the signals that typing and pressing Enter would cause
    // are sent by hand, in the order a line edit gives them.
    w.Bezeichnung()->setText(S("a=b"));
    Q_EMIT w.Bezeichnung()->textEdited(S("a=b"));
    Q_EMIT w.Bezeichnung()->returnPressed();
    Q_EMIT w.Bezeichnung()->editingFinished();
    // The message names all three forbidden characters, although only "=" is tried here.
    EXPECT_TRUE(prompt.AskedTexts().join(S("|")).contains(S("\"=\", \"[\" und \"]\"")));
    EXPECT_EQ(t.FieldByName(S("Bezeichnung")).AsString(), old);
}

TEST_F(TabellenDB, StandardSichernWritesTheUsersOwnStandardCopy)
{
    {
        TfrmTabellenDB w(nullptr, data);
        // isHidden and not isVisible: a window that has never been shown has no visible children
        // at all, so isVisible would say nothing about the button.
        EXPECT_TRUE(w.StandardSichernButton()->isHidden());  // a command of the debug switch only
    }
    // Set after the first window is gone; the next window is created with the switch on.
    Settings().SetSwitchDebug(true);
    AddTemplate("Frei", tzMonate);
    AddTemplate("Vergleich", tzVarianten, {{"Ueberschrift", S("Vergleich neu")}, {"Column2", 1010}}, true);
    // A copy, because the same folders are needed to open the data again after Close.
    const TDataFolders folders = data.Folders();
    const QString shipped = folders.StandardPath + TData::CatalogueFileName;
    {
        TfrmTabellenDB w(nullptr, data);
        QPushButton* sichern = w.findChild<QPushButton*>(S("btnStandardSichern"));
        ASSERT_NE(sichern, nullptr);
        EXPECT_FALSE(sichern->isHidden());
        // Locate moves the shared current row and the window follows: the free template has no
        // standard to save, the fixed one does.
        ASSERT_TRUE(t.Locate(S("Bezeichnung"), S("Frei")));
        EXPECT_FALSE(sichern->isEnabled());
        ASSERT_TRUE(t.Locate(S("Bezeichnung"), S("Vergleich")));
        // Must be fatal, because click() on a disabled button does nothing and the checks below
        // would fail without showing the cause.
        ASSERT_TRUE(sichern->isEnabled());
        sichern->click();
        TMemTable& standard = data.StandardTabellenTabelle;
        ASSERT_EQ(standard.RecordCount(), 1);
        EXPECT_EQ(standard.FieldByName(S("Ueberschrift")).AsString(), S("Vergleich neu"));
        // Saved again: the row of the same name is overwritten, not doubled.
        t.Edit();
        t.FieldByName(S("Ueberschrift")).SetAsString(S("Vergleich 2027"));
        t.Post();
        sichern->click();
        ASSERT_EQ(standard.RecordCount(), 1);
        EXPECT_EQ(standard.FieldByName(S("Ueberschrift")).AsString(), S("Vergleich 2027"));
        EXPECT_EQ(standard.FieldByName(S("Column2")).AsInteger(), 1010);
    }
    // The shipped file stays as it was; the copy is the user's own and is read first.
    EXPECT_EQ(QFileInfo(shipped).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(data.UserStandardFile()));
    // Closing and reopening makes sure that the standard now comes from the disk and not from the
    // table still in memory.
    data.Close();
    data.Open(folders);
    ASSERT_TRUE(data.StandardTabellenTabelle.Locate(S("Bezeichnung"), S("Vergleich")));
    EXPECT_EQ(data.StandardTabellenTabelle.FieldByName(S("Ueberschrift")).AsString(), S("Vergleich 2027"));
    ASSERT_TRUE(t.Locate(S("Bezeichnung"), S("Vergleich")));
    t.Edit();
    // Changes the heading so that the button has something to restore; otherwise the last check
    // would pass without it.
    t.FieldByName(S("Ueberschrift")).SetAsString(S("verändert"));
    t.Post();
    // StandardTabelle is not set here, unlike in the test with fixed rows, so the window has to
    // find the saved standard without help.
    TfrmTabellenDB w(nullptr, data);
    w.StandardButton()->click();
    EXPECT_EQ(t.FieldByName(S("Ueberschrift")).AsString(), S("Vergleich 2027"));
}

}  // namespace
