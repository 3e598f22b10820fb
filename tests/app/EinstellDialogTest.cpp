#include "app/ui/Einstell.h"

#include "AppTestFolders.h"
#include "app/Einstell.h"
#include "platform/os/Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

class EinstellDialog : public TFreshUserTest {
protected:
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TEinstellungen einst;

    void SetUp() override
    {
        TFreshUserTest::SetUp();
        einst.OfficeDetector = [] { return true; };
    }

    static QCheckBox* Check(const TfrmEinstellungen& f, TSettingRowId id) { return qobject_cast<QCheckBox*>(f.Editor(id)); }
    static QComboBox* Combo(const TfrmEinstellungen& f, TSettingRowId id) { return qobject_cast<QComboBox*>(f.Editor(id)); }
    static QLineEdit* Line(const TfrmEinstellungen& f, TSettingRowId id)
    {
        QWidget* e = f.Editor(id);
        auto* l = qobject_cast<QLineEdit*>(e);
        return l ? l : e->findChild<QLineEdit*>();
    }

    static QStringList LayoutRows(const TfrmEinstellungen& f, int category, QStringList* checked = nullptr)
    {
        QStringList out;
        const QTreeWidgetItem* cat = f.LayoutGrid()->topLevelItem(category);
        for (int i = 0; i < cat->childCount(); ++i) {
            out << cat->child(i)->text(0);
            if (checked && cat->child(i)->checkState(0) == Qt::Checked)
                *checked << cat->child(i)->text(0);
        }
        return out;
    }
};

} // namespace

TEST_F(EinstellDialog, AFreshUserSeesEveryCategoryWithTheDefaults)
{
    TfrmEinstellungen form(einst);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Programm-Einstellungen"));
    QStringList categories;
    for (int i = 0; i < form.Grid()->topLevelItemCount(); ++i)
        categories << form.Grid()->topLevelItem(i)->text(0);
    EXPECT_EQ(categories, (QStringList{QStringLiteral("Allgemeine Einstellungen"), QStringLiteral("Ausgabe"), QStringLiteral("Pfade"),
                                       QStringLiteral("Farben für Grafiken"), QStringLiteral("Farben für Tabellen"),
                                       QStringLiteral("PDF-Export"), QStringLiteral("Bericht Ausstellerdaten (Firmenkopf)"),
                                       QStringLiteral("Energieausweis und Beratungsbericht Ausstellerdaten"),
                                       QStringLiteral("Proxy-Einstellungen"), QStringLiteral("Online-Portale")}));
    int rows = 0;
    for (int i = 0; i < form.Grid()->topLevelItemCount(); ++i)
        rows += form.Grid()->topLevelItem(i)->childCount();
    EXPECT_EQ(rows, eixRowCount);
    EXPECT_EQ(form.CategoryItem(QStringLiteral("Pfade"))->child(0)->text(0), QStringLiteral("beim Öffnen immer Projekt-Pfad verwenden"));

    for (const TSettingRow& r : Settings().Rows()) {
        ASSERT_TRUE(form.Editor(r.id)) << r.name.toStdString();
        if (r.type == stBoolean) {
            EXPECT_EQ(Check(form, r.id)->isChecked(), r.defaultValue.toBool()) << r.name.toStdString();
        }
    }
    EXPECT_EQ(Combo(form, eixBackup)->currentText(), QStringLiteral("10 min."));
    EXPECT_EQ(Combo(form, eixOutputProcessor)->currentText(), QStringLiteral("interner Editor"));
    EXPECT_EQ(Combo(form, eixFontName)->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(Line(form, eixDBPath)->text(), AppPaths().MachineAppDataPath + QStringLiteral("DB"));
    EXPECT_EQ(Line(form, eixAusstellerPLZ)->maxLength(), 8);
    EXPECT_EQ(Line(form, eixAusstellerTelefon)->maxLength(), 42);
    // Opening the dialog changes nothing.
    for (const TSettingRow& r : Settings().Rows()) {
        if (r.store == ssUser) {
            EXPECT_EQ(Settings().Value(r.id), r.defaultValue) << r.name.toStdString();
        }
    }
}

TEST_F(EinstellDialog, OkStoresTheEditedValuesAndReopeningShowsThem)
{
    {
        TfrmEinstellungen form(einst);
        form.show();
        Check(form, eixNoUndo)->setChecked(true);
        EXPECT_TRUE(Settings().Bool(eixNoUndo)); // in force at once
        Combo(form, eixBackup)->setCurrentText(QStringLiteral("30 min."));
        Combo(form, eixOutputProcessor)->setCurrentIndex(2);
        Line(form, eixKopf1)->setText(QStringLiteral("Ingenieurbüro Beispiel"));
        Combo(form, eixAusstellerGeschlecht)->setCurrentText(QStringLiteral("m"));
        form.Button(QStringLiteral("btnOK"))->click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_TRUE(prompt.Asked().isEmpty());
    }
    const TSettingsStore user(TSettingsStore::UserKey());
    EXPECT_TRUE(user.ReadBool(QStringLiteral("Allgemein"), QStringLiteral("NOUNDO"), false));
    EXPECT_EQ(user.ReadString(QStringLiteral("Allgemein"), QStringLiteral("BACKUPTIME")), QStringLiteral("30 min."));
    EXPECT_TRUE(user.ReadBool(QStringLiteral("Ausgabe"), QStringLiteral("USEMS"), false));
    EXPECT_EQ(user.ReadString(QStringLiteral("Kopf"), QStringLiteral("ZEILE1")), QStringLiteral("Ingenieurbüro Beispiel"));
    // Every row has its key now.
    for (const TSettingRow& r : Settings().Rows()) {
        if (r.store == ssUser && r.id != eixOutputProcessor) {
            EXPECT_TRUE(user.ValueExists(r.section, r.key)) << r.name.toStdString();
        }
    }

    Settings().ResetToDefaults();
    Settings().SetLoaded(false);
    TEinstellungen next;
    next.OfficeDetector = [] { return true; };
    TfrmEinstellungen again(next);
    again.show();
    EXPECT_TRUE(Check(again, eixNoUndo)->isChecked());
    EXPECT_EQ(Combo(again, eixBackup)->currentText(), QStringLiteral("30 min."));
    EXPECT_EQ(Combo(again, eixOutputProcessor)->currentText(), QStringLiteral("Microsoft Word"));
    EXPECT_EQ(Line(again, eixKopf1)->text(), QStringLiteral("Ingenieurbüro Beispiel"));
    EXPECT_EQ(Combo(again, eixAusstellerGeschlecht)->currentText(), QStringLiteral("m"));
}

TEST_F(EinstellDialog, ClosingByTheTitleBarOrEscapeActsAsOk)
{
    // The dialog has no cancel; without a window manager Escape is the only way out.
    for (const bool escape : {false, true}) {
        TfrmEinstellungen form(einst);
        form.show();
        Check(form, eixStriped)->setChecked(escape);
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&form, &key);
        } else {
            form.close();
        }
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(Settings().Bool(eixStriped), escape);
        const TSettingsStore user(TSettingsStore::UserKey());
        EXPECT_EQ(user.ReadBool(QStringLiteral("Allgemein"), QStringLiteral("STRIPED"), !escape), escape);
    }
}

TEST_F(EinstellDialog, ANonExistingDatabaseFolderIsRefused)
{
    TfrmEinstellungen form(einst);
    form.show();
    const QString current = AppPaths().MachineAppDataPath + QStringLiteral("DB");
    Line(form, eixDBPath)->setText(Root() + QStringLiteral("gibt/es/nicht"));
    form.Button(QStringLiteral("btnOK"))->click();
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].text, QStringLiteral("Der gewählte DB-Pfad ist ungültig und wird zurückgesetzt."));
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(Line(form, eixDBPath)->text(), current);
    EXPECT_EQ(TSettingsStore(TSettingsStore::MachinePathKey()).ReadString(QString(), QStringLiteral("DBPath")), current);
}

TEST_F(EinstellDialog, TheLayoutPageManagesTheTemplates)
{
    TfrmEinstellungen form(einst);
    form.show();
    EXPECT_EQ(form.LayoutGrid()->topLevelItem(0)->text(0), QStringLiteral("interner Editor (*.rtf)"));
    EXPECT_EQ(form.LayoutGrid()->topLevelItem(1)->text(0), QStringLiteral("LibreOffice/OpenOffice (*.ott)"));
    QStringList checked;
    EXPECT_EQ(LayoutRows(form, 0, &checked), QStringList{QStringLiteral("Standard.rtf")});
    EXPECT_EQ(LayoutRows(form, 1, &checked), QStringList{QStringLiteral("Standard.ott")});
    EXPECT_EQ(checked, (QStringList{QStringLiteral("Standard.rtf"), QStringLiteral("Standard.ott")}));
    EXPECT_FALSE(form.Button(QStringLiteral("btnEdit"))->isEnabled());

    WriteFile(AppPaths().LayoutPath + QStringLiteral("Neues Layout.rtf"), "{\\rtf1 }");
    WriteFile(AppPaths().LayoutPath + QStringLiteral("Neues Layout 1.rtf"), "{\\rtf1 }");
    form.RefreshLayouts();
    form.Button(QStringLiteral("btnNewRTF"))->click();
    EXPECT_TRUE(QFileInfo::exists(AppPaths().LayoutPath + QStringLiteral("Neues Layout 2.rtf")));
    EXPECT_TRUE(LayoutRows(form, 0).contains(QStringLiteral("Neues Layout 2.rtf")));

    // Buttons without a focused file row do nothing.
    form.LayoutGrid()->setCurrentItem(form.LayoutGrid()->topLevelItem(0));
    form.Button(QStringLiteral("btnCopy"))->click();
    form.Button(QStringLiteral("btnDelete"))->click();
    EXPECT_TRUE(prompt.Asked().isEmpty());

    form.SelectLayout(QStringLiteral("Standard.ott"));
    form.Button(QStringLiteral("btnCopy"))->click();
    EXPECT_TRUE(LayoutRows(form, 1).contains(QStringLiteral("Standard (Kopie).ott")));
    form.Button(QStringLiteral("btnCopy"))->click(); // the copy exists already
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Fehler"));

    form.SelectLayout(QStringLiteral("Neues Layout 2.rtf"));
    form.Button(QStringLiteral("btnCurrent"))->click();
    checked.clear();
    LayoutRows(form, 0, &checked);
    EXPECT_EQ(checked, QStringList{QStringLiteral("Neues Layout 2.rtf")});

    prompt.Answer(mrYes);
    form.SelectLayout(QStringLiteral("Neues Layout 1.rtf"));
    form.Button(QStringLiteral("btnDelete"))->click();
    EXPECT_FALSE(LayoutRows(form, 0).contains(QStringLiteral("Neues Layout 1.rtf")));
    EXPECT_FALSE(QFileInfo::exists(AppPaths().LayoutPath + QStringLiteral("Neues Layout 1.rtf")));

    form.Button(QStringLiteral("btnOK"))->click();
    EXPECT_EQ(TSettingsStore(TSettingsStore::MachineLayoutKey()).ReadString(QString(), QStringLiteral("StandardLayoutWP")),
              QStringLiteral("Neues Layout 2.rtf"));
}
