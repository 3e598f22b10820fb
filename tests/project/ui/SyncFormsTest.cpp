// The synchronisation question, the dialog of the "Synchronisieren" buttons and the difference
// display on a page of bound, tagged editors.

#include "SyncTestProjekt.h"

#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "project/ui/DiffAnzeige.h"
#include "project/ui/SynchronWarnung.h"
#include "project/ui/VarSync.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

template <class T>
T* Child(QWidget& w, const char* name)
{
    T* child = w.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

}  // namespace

TEST(SynchronWarnung, OffersTheVariantsInRegistryOrderAndOnlyAnOKButton)
{
    TfrmSynchronWarnung dialog({"Dach gedämmt", "Fenster neu"}, false);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Synchronisation mit den Varianten"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Items(Child<QListWidget>(dialog, "VarListBox")), (QStringList{"Dach gedämmt", "Fenster neu"}));
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 3);  // OK, "Alle an", "Alle aus"
    // Escape leaves it open.
    dialog.show();
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());

    // The list choice enables the list and withdraws the default box.
    auto* list = Child<QListWidget>(dialog, "VarListBox");
    auto* asDefault = Child<QCheckBox>(dialog, "CheckBox1");
    EXPECT_FALSE(list->isEnabled());
    Child<QRadioButton>(dialog, "RadioButton3")->click();
    EXPECT_TRUE(list->isEnabled());
    EXPECT_FALSE(asDefault->isEnabled());
    Child<QPushButton>(dialog, "BitBtn1")->click();
    list->item(0)->setCheckState(Qt::Unchecked);
    TSyncAnswer answer = dialog.Answer();
    EXPECT_EQ(answer.radio, 3);
    EXPECT_EQ(answer.ticks, (QList<bool>{false, true}));
    EXPECT_TRUE(answer.unchangedFields);

    Child<QRadioButton>(dialog, "RadioButton1")->click();
    EXPECT_FALSE(Child<QCheckBox>(dialog, "cbSyncUnchangedFields")->isEnabled());
    EXPECT_TRUE(asDefault->isEnabled());
    dialog.close();
}

TEST(SynchronWarnung, ADeletionHidesTheUnchangedFieldsBox)
{
    TfrmSynchronWarnung dialog({"A"}, true);
    dialog.show();
    EXPECT_FALSE(Child<QCheckBox>(dialog, "cbSyncUnchangedFields")->isVisible());
    EXPECT_EQ(SyncDecision(dialog.Answer(), {}).mode, symAll);
    dialog.close();
}

TEST(VarSyncDialog, TheListFollowsTheTransferChoiceAndTheSystemsBoxIsForTheSystemsPage)
{
    TfrmVarSync dialog({"Stammdaten", "B"}, false);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Daten synchronisieren"));
    auto* list = Child<QListWidget>(dialog, "VarListBox");
    EXPECT_EQ(Items(list), (QStringList{"Stammdaten", "B"}));
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "cbTechnikKomplett")->isEnabled());
    EXPECT_FALSE(dialog.Chosen());
    Child<QRadioButton>(dialog, "rbTransfer")->click();
    EXPECT_TRUE(list->isEnabled());
    list->item(1)->setCheckState(Qt::Checked);
    const TVarSyncAnswer answer = dialog.Answer();
    EXPECT_FALSE(answer.reset);
    EXPECT_EQ(answer.targets, QStringList{"B"});
    EXPECT_TRUE(TfrmVarSync({"A"}, true).findChild<QCheckBox*>("cbTechnikKomplett")->isEnabled());
}

TEST(DiffAnzeige, TheTaggedEditsOfARegisteredPanelShowTheDifference)
{
    TSyncProjekt p;
    p.AddVariant("A", 3);
    p.Add(0, tagFlaechen, Element(200, "AW", 20));
    p.Add(3, tagFlaechen, Element(200, "AW", 25));
    p.Add(3, tagFlaechen, Element(201, "Neu", 25));
    p.Activate(3);
    TMemTable& own = p.Table(3, tagFlaechen);
    ASSERT_TRUE(own.Locate("ID", 200));

    TDiffAnzeige diff([&p]() -> const TProjektDokument* { return &p.doc; });
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    QList<int> clicked;
    layout->addWidget(diff.BuildStrip(&page, tagFlaechen, [&clicked](int tag) { clicked << tag; }));
    auto* panel = new QWidget(&page);
    layout->addWidget(panel);
    auto* pl = new QVBoxLayout(panel);
    TDataSource source(&own);
    auto edit = [&](const char* field, int tag) {
        auto* e = new TDBEdit(panel);
        e->Bind(&source, QString::fromUtf8(field));
        e->SetTag(tag);
        pl->addWidget(e);
        return e;
    };
    TDBEdit* flaeche = edit("Flaeche", 1);
    TDBEdit* name = edit("Bauteilname", 2);
    TDBEdit* untagged = edit("Neigung", 0);
    diff.RegisterPanel(tagFlaechen, panel);
    diff.ShowVariantParts(true);
    page.show();
    const QColor base = QApplication::palette(flaeche).color(QPalette::Base);

    diff.ShowChangeAgainstStammdaten(tagFlaechen);
    EXPECT_EQ(Child<QLabel>(page, "lblFlaechenInfo")->text(),
              QStringLiteral("Dieses Bauteil ist gegenüber den Stammdaten verändert."));
    auto* button = Child<QPushButton>(page, "btnBauteilSync");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->property("Tag").toInt(), -2);
    EXPECT_EQ(flaeche->palette().color(QPalette::Base), DiffBackgroundColor());
    EXPECT_EQ(flaeche->palette().color(QPalette::Base), QColor(254, 233, 169));
    EXPECT_EQ(name->palette().color(QPalette::Base), base);
    EXPECT_EQ(untagged->palette().color(QPalette::Base), base);
    button->click();
    EXPECT_EQ(clicked, QList<int>{-2});

    // Only in the variant: every tagged edit.
    ASSERT_TRUE(own.Locate("ID", 201));
    diff.ShowChangeAgainstStammdaten(tagFlaechen);
    EXPECT_EQ(name->palette().color(QPalette::Base), DiffBackgroundColor());
    EXPECT_EQ(untagged->palette().color(QPalette::Base), base);

    // The master data: the list of variants, and the colours back to normal.
    p.Activate(0);
    ASSERT_TRUE(p.Table(0, tagFlaechen).Locate("ID", 200));
    diff.ShowVariantChanges(tagFlaechen);
    EXPECT_EQ(Child<QLabel>(page, "lblFlaechenVari")->text(), QStringLiteral("A; "));
    EXPECT_TRUE(Child<QLabel>(page, "lblFlaechenSynchron")->isVisible());
    EXPECT_EQ(flaeche->palette().color(QPalette::Base), base);
    diff.HideMasterDifferenceLabels();
    EXPECT_FALSE(Child<QLabel>(page, "lblFlaechenVari")->isVisible());
}

TEST(DiffAnzeige, BuildingValuesColourTheirControlsByName)
{
    TSyncProjekt p;
    p.AddVariant("A", 3);
    TMemTable& varianten = p.doc.PTabellen->VariantenTabelle;
    for (const auto& [nr, kategorie] : {std::pair{0, 2}, std::pair{3, 1}}) {
        ASSERT_TRUE(varianten.Locate("Nr", nr));
        varianten.Edit();
        varianten.FieldByName("DKategorie").SetAsInteger(kategorie);
        varianten.FieldByName("WBKfW").SetAsFloat(0.05);
        varianten.Post();
    }
    p.Activate(3);
    ASSERT_TRUE(varianten.Locate("Nr", 3));
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* kategorie = new TDBComboBox(&page);
    kategorie->setObjectName("dbcbDKategorie");
    auto* zuschlag = new QLineEdit(&page);
    zuschlag->setObjectName("edtextWBZuschlag");
    layout->addWidget(kategorie);
    layout->addWidget(zuschlag);
    TDiffAnzeige diff([&p]() -> const TProjektDokument* { return &p.doc; });

    diff.MarkChangedBuildingValues(&page);

    EXPECT_EQ(kategorie->palette().color(QPalette::Text), DiffTextColor());
    EXPECT_EQ(zuschlag->palette().color(QPalette::Base), QApplication::palette(zuschlag).color(QPalette::Button));

    // In the master data every value shows unchanged.
    p.Activate(0);
    ASSERT_TRUE(varianten.Locate("Nr", 0));
    diff.MarkChangedBuildingValues(&page);
    EXPECT_EQ(kategorie->palette().color(QPalette::Text), QApplication::palette(kategorie).color(QPalette::Text));
}
