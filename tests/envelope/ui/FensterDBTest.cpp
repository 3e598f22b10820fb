// The window catalogue window on a small catalogue: its row count, the copy of a row, the
// search tree's categories and the grid layout kept for the next use.

#include "envelope/ui/FensterDB.h"
#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/ui/LexTree.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void AddRow(TMemTable& t, const QVariantMap& values)
{
    t.Append();
    for (auto it = values.begin(); it != values.end(); ++it)
        t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
}

TEST(FensterDB, CountsCopiesSearchesAndKeepsItsLayout)
{
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    auto data = std::make_unique<TData>();
    TMemTable& types = data->FensterTypTabelle;
    types.SetFields(QStringLiteral("`Nr` int; `Typ` atext 60"));
    types.Open();
    types.SetReadOnly(false);
    AddRow(types, {{"Nr", 1}, {"Typ", "Einfachverglasung"}});
    AddRow(types, {{"Nr", 2}, {"Typ", "Zweifachverglasung"}});
    types.SetReadOnly(true);
    TMemTable& f = data->FenstDBTabelle;
    f.SetFields(QStringLiteral("`Fenster` atext 100; `Ug` float; `Uf` float; `Up` float; `Psig` float; `Psip` float; "
                               "`g` float; `dU` float; `Typ` int; `Update` int; `tD65` float; `GUID` atext 50"));
    f.Open();
    AddRow(f, {{"Fenster", "Holz 2-fach"}, {"Ug", 1.1}, {"Typ", 2}, {"GUID", "{a}"}});
    AddRow(f, {{"Fenster", "Einfach"}, {"Ug", 5.8}, {"Typ", 1}, {"GUID", "{b}"}});
    const QString layout = AppPaths().UserConfigPath + QStringLiteral("dbfenster.dat");
    QFile::remove(layout);

    auto* window = new TfrmFensterDB(nullptr, *data);
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fenster-Datenbank"));
    EXPECT_EQ(window->lblAnzahl->text(), QString::fromUtf8("2 Einträge"));
    window->btnKopieren->click();
    EXPECT_EQ(f.RecordCount(), 3);
    EXPECT_EQ(window->lblAnzahl->text(), QString::fromUtf8("3 Einträge"));

    QStringList roots;
    QTimer::singleShot(0, [&roots] {
        if (auto* tree = qobject_cast<TfrmLexTree*>(QApplication::activeModalWidget())) {
            roots = tree->RootStrings;
            tree->reject();
        }
    });
    window->btnSuchenClick();
    EXPECT_EQ(roots, (QStringList{"Unbekannt", "Einfachverglasung", "Zweifachverglasung"}));

    // "Drucken" previews the grid under the window's title.
    QString preview;
    QTimer::singleShot(0, [&preview] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            preview = dialog->windowTitle();
            dialog->reject();
        }
    });
    window->btnDrucken->click();
    EXPECT_EQ(preview, QStringLiteral("Fenster-Datenbank"));

    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(layout));
}

}  // namespace
