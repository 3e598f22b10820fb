#include "project/ui/VarOeffnen.h"

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/AppPaths.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TProjektDokument> WithVariants()
{
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
    doc->NewProject();
    doc->ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), QStringLiteral("Dämmung Dach"), QStringLiteral("3/Dach"));
    doc->ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), QStringLiteral("Ohne Nummer"), QStringLiteral("/Kopf"));
    doc->ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), QStringLiteral("Fenster neu"), QStringLiteral("1/Fenster"));
    ReloadVariantenListen(*doc);
    return doc;
}

} // namespace

TEST(VarOeffnen, ListsAllNamesWithTheFirstSelectedAndGivesTheChosenNumber)
{
    auto doc = WithVariants();
    TfrmVarOeffnen form(3, *doc);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Varianten"));
    EXPECT_EQ(form.lblVariante->text(), QStringLiteral("Variante wählen:"));
    EXPECT_EQ(form.btnOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(form.btnCancel->text(), QStringLiteral("Abbruch"));
    EXPECT_EQ(form.AktiveVariante, 3);
    ASSERT_EQ(form.VarListBox->count(), 4);
    EXPECT_EQ(form.VarListBox->item(0)->text(), QStringLiteral("Stammdaten"));
    EXPECT_EQ(form.VarListBox->item(3)->text(), QStringLiteral("Fenster neu"));
    EXPECT_EQ(form.VarListBox->currentRow(), 0);

    form.show();
    form.VarListBox->setCurrentRow(3);
    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Variante, 1);
}

TEST(VarOeffnen, DoubleClickConfirmsAndAnUnreadableNumberGivesTheMasterData)
{
    auto doc = WithVariants();
    TfrmVarOeffnen form(0, *doc);
    form.show();
    Q_EMIT form.VarListBox->itemDoubleClicked(form.VarListBox->item(1));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Variante, 3);

    form.show();
    form.VarListBox->setCurrentRow(2);
    form.btnOK->click();
    EXPECT_EQ(form.Variante, 0);

    form.show();
    form.VarListBox->setCurrentRow(1);
    form.btnCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}
