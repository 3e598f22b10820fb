// The block format dialog, the user-variables dialog and the text-module catalogue window on
// catalogues and texts of the tests' own (test data).

#include "report/ui/BVariablen.h"
#include "report/ui/BausteinDB.h"
#include "report/ui/BausteinFormat.h"
#include "report/ui/Editor.h"

#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "platform/os/SettingsStore.h"
#include "platform/widgets/DBControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

void WriteFile(const QString& name, const QByteArray& content = {})
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

class KatalogTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TData data;
    QString txt;
    QString configBefore;

    void TearDown() override { MutableAppPaths().UserConfigPath = configBefore; }
    void SetUp() override
    {
        const QString root = dir.path() + QLatin1Char('/');
        configBefore = AppPaths().UserConfigPath;
        MutableAppPaths().UserConfigPath = root + Q("config/");
        TSettingsStore::SetRootFolder(root + Q("config"));
        TDataFolders folders;
        folders.DBPath = root + Q("db/");
        folders.StandardPath = root + Q("res/Default/");
        folders.PLZPath = root + Q("res/");
        folders.ArchivPath = root + Q("Archiv/");
        folders.TxtPath = txt = root + Q("txt/");
        folders.SeedFile.clear();
        WriteFile(folders.StandardPath + TData::CatalogueFileName);
        WriteFile(folders.PLZPath + TData::PLZFileName);
        QDir().mkpath(folders.TxtPath);
        data.Open(folders);
        TMemTable& t = data.BausteinTabelle;
        t.Append();
        t.FieldByName(Q("Baustein")).SetAsString(Q("Einleitung"));
        t.FieldByName(Q("Filename")).SetAsString(Q("einleitung.rtf"));
        t.Post();
        WriteFile(txt + Q("einleitung.rtf"), "{\\rtf1\\ansi Einleitung\\par}");
    }
};

// --- Format dialog ---------------------------------------------------------------------------

TEST_F(KatalogTest, TheFormatDialogDropsThePageNumberBitsAndStoresTheTextDefault)
{
    {
        // 0x01 + 0x08, OK without a change: 0x08.
        TfrmBausteinFormat d(nullptr, txt + Q("einleitung.rtf"), icText, bfPagenum | bfLinecont, &data.BausteinTabelle);
        EXPECT_EQ(d.windowTitle(), Q("Baustein-Format"));
        EXPECT_TRUE(d.cbInhalt->isChecked());
        EXPECT_FALSE(d.cbVorgabe->isChecked());
        EXPECT_TRUE(d.cbUeberschrift->isEnabled());
        d.findChild<QPushButton*>(Q("btnOK"))->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(d.Format, bfLinecont);
        EXPECT_FALSE(data.BausteinTabelle.FieldByName(Q("Linecont")).AsBoolean());
    }
    for (TBausteinIcon typ : {icGrafik, icTabelle, icFormular}) {
        TfrmBausteinFormat d(nullptr, Q("Überschrift"), typ, 0, &data.BausteinTabelle);
        EXPECT_FALSE(d.cbUeberschrift->isEnabled()) << int(typ);
    }
    {
        // "Abbruch" changes nothing, not even with "als Vorgabe speichern" ticked; OK stores the
        // default in the text module's catalogue row.
        TMemTable& t = data.BausteinTabelle;
        for (const char* button : {"btnAbbruch", "btnOK"}) {
            TfrmBausteinFormat d(nullptr, txt + Q("einleitung.rtf"), icText, 0, &data.BausteinTabelle);
            d.cbNeuNach->setChecked(true);
            d.cbUeberschrift->setChecked(true);
            d.cbVorgabe->setChecked(true);
            d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            const bool ok = QLatin1String(button) == QLatin1String("btnOK");
            EXPECT_EQ(d.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
            EXPECT_EQ(t.FieldByName(Q("Newafter")).AsBoolean(), ok) << button;
            EXPECT_EQ(t.FieldByName(Q("Headline")).AsBoolean(), ok) << button;
            EXPECT_FALSE(t.FieldByName(Q("Linecont")).AsBoolean());
        }
    }
}

// --- User variables --------------------------------------------------------------------------

TEST_F(KatalogTest, UserVariablesKeepTwentyRowsAndTheLinesBeyond)
{
    TfrmBVariablen d;
    EXPECT_EQ(d.windowTitle(), Q("Benutzerdefinierte Variablen"));
    QStringList lines{Q("Aktenzeichen=A-17;"), Q("Dicke=0,2;m")};
    for (int i = 0; i < 22; ++i)
        lines << (i < 18 ? QString() : QStringLiteral("Fremd%1=%1;kg").arg(i));
    d.SetVariablen(lines.join(Q("\r\n")));
    EXPECT_EQ(d.Grid->rowCount(), 20);
    EXPECT_EQ(d.Grid->item(1, 1)->text(), Q("Dicke"));
    EXPECT_EQ(d.Grid->item(1, 2)->text(), Q("0,2"));
    EXPECT_EQ(d.Grid->item(1, 3)->text(), Q("m"));
    const QStringList out = d.Variablen().split(Q("\r\n"));
    ASSERT_EQ(out.size(), 24);
    EXPECT_EQ(out[0], Q("Aktenzeichen=A-17;"));
    EXPECT_EQ(out[19], Q("=;"));
    EXPECT_EQ(out.mid(20), lines.mid(20));

    // Two lines give exactly twenty.
    d.SetVariablen(Q("Aktenzeichen=A-17;\r\nDicke=0,2;m"));
    EXPECT_EQ(d.Variablen().split(Q("\r\n")).size(), 20);

    // Typed keys: "." becomes ",", "#", ";" and "=" go.
    d.show();
    d.Grid->setCurrentCell(2, 2);
    d.Grid->editItem(d.Grid->item(2, 2));
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, Q("3.5#;="));
    EXPECT_EQ(editor->text(), Q("3,5"));

    // Closing stores the widths and commits the open editor; the default names and units.
    d.Grid->setColumnWidth(1, 222);
    d.cbVorgabe->setChecked(true);
    d.VorgabeDatei = dir.path() + Q("/config/bvvor3.adb");
    {
        // "Abbruch" writes no default.
        TfrmBVariablen cancelled;
        cancelled.cbVorgabe->setChecked(true);
        cancelled.VorgabeDatei = d.VorgabeDatei;
        cancelled.findChild<QPushButton*>(Q("btnAbbruch"))->click();
        EXPECT_FALSE(QFileInfo::exists(d.VorgabeDatei));
    }
    d.findChild<QPushButton*>(Q("btnOK"))->click();
    EXPECT_EQ(d.Grid->item(2, 2)->text(), Q("3,5"));
    EXPECT_EQ(TSettingsStore().ReadInteger(Q("BVariablen"), Q("ColW1"), 0), 222);
    QFile vorgabe(d.VorgabeDatei);
    ASSERT_TRUE(vorgabe.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(vorgabe.readAll()).split(Q("\r\n")).mid(0, 3),
              (QStringList{Q("Aktenzeichen=;"), Q("Dicke=;m"), Q("=;")}));
    TfrmBVariablen again;
    EXPECT_EQ(again.Grid->columnWidth(1), 222);
}

// --- Text-module catalogue ---------------------------------------------------------------------

TEST_F(KatalogTest, TheTextModuleWindowKeepsFilesInTheTextFolder)
{
    auto* w = new TfrmBausteinDB(nullptr, data);
    EXPECT_EQ(w->windowTitle(), Q("Textbausteine"));
    EXPECT_EQ(w->Footer()->text(), Q("1 Textbausteine"));
    TMemTable& t = data.BausteinTabelle;
    ASSERT_TRUE(t.Locate(Q("Baustein"), Q("Einleitung")));

    // A file of a sub-folder is refused; one directly in the folder is taken and created.
    QString chosen = txt + Q("unter/anhang.rtf");
    w->ChooseFile = [&chosen](const QString&, const QString&) { return chosen; };
    w->btnDateiClick();
    EXPECT_EQ(prompt.AskedTexts(), QStringList{Q("Textbausteine können NUR im TEXT-Verzeichniss gültig sein!")});
    EXPECT_EQ(t.FieldByName(Q("Filename")).AsString(), Q("einleitung.rtf"));
    chosen = txt + Q("anhang.rtf");
    w->btnDateiClick();
    EXPECT_EQ(t.FieldByName(Q("Filename")).AsString(), Q("anhang.rtf"));
    EXPECT_TRUE(QFileInfo::exists(txt + Q("anhang.rtf")));
    t.Cancel();

    // The name field drops ")" and blanks, takes "(".
    w->show();
    TDBEdit* datei = w->DateiEdit();
    datei->setFocus();
    datei->clear();
    QTest::keyClicks(datei, Q("a) b(1).rtf"));
    EXPECT_EQ(datei->text(), Q("ab(1.rtf"));
    datei->Reset();
    t.Cancel();

    // A file deleted outside the program is created empty when the user leaves the field or edits.
    prompt.Clear();
    QFile::remove(txt + Q("einleitung.rtf"));
    w->DateinameExit();
    EXPECT_EQ(prompt.AskedTexts(), QStringList{Q("Die Datei existiert nicht und wird nun neu erstellt.")});
    EXPECT_TRUE(QFileInfo::exists(txt + Q("einleitung.rtf")));
    EXPECT_EQ(QFileInfo(txt + Q("einleitung.rtf")).size(), 0);
    QFile::remove(txt + Q("einleitung.rtf"));
    w->btnBearbeitenClick();
    EXPECT_TRUE(QFileInfo::exists(txt + Q("einleitung.rtf")));
    TfrmEditor* editor = w->findChild<TfrmEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), Q("Editor - ") + txt + Q("einleitung.rtf"));
    editor->close();

    // "Update sperren" stores the box as it is; the next ordinary post marks the row again.
    t.Edit();
    t.FieldByName(Q("Update")).SetAsInteger(0);
    t.Post();
    t.Edit();
    t.FieldByName(Q("Update")).SetAsInteger(0);
    auto* lock = w->findChild<TDBCheckBox*>(Q("dbcbUpdate"));
    ASSERT_NE(lock, nullptr);
    lock->click();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName(Q("Update")).AsInteger(), 1);
    lock->click();
    EXPECT_EQ(t.FieldByName(Q("Update")).AsInteger(), 0);
    t.Edit();
    t.FieldByName(Q("Comment")).SetAsString(Q("geändert"));
    t.Post();
    EXPECT_EQ(t.FieldByName(Q("Update")).AsInteger(), 1);

    // "Kopieren": a row of its own name.
    w->findChild<QPushButton*>(Q("btnKopieren"))->click();
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName(Q("Baustein")).AsString(), Q("Einleitung (Kopie)"));
    EXPECT_EQ(t.FieldByName(Q("Filename")).AsString(), Q("einleitung.rtf"));
    EXPECT_EQ(w->Footer()->text(), Q("2 Textbausteine"));

    w->close();
    EXPECT_EQ(TfrmBausteinDB::LayoutFile(), dir.path() + Q("/config/dbbaustein.dat"));
    EXPECT_TRUE(QFileInfo::exists(TfrmBausteinDB::LayoutFile()));
}

}  // namespace
