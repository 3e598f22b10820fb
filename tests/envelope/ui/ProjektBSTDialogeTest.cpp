// The material replacement form for a material the catalogue lacks: preset to the nearest name,
// and "replace" without a chosen material does nothing.

#include "envelope/ui/ProjektBSTDialoge.h"
#include "platform/db/MemTable.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

void Katalog(TMemTable& t, const QStringList& names)
{
    t.SetFields(QStringLiteral("`Baustoff` atext 80; `GUID` atext 40"));
    t.Open();
    for (const QString& name : names) {
        t.Append();
        t.FieldByName(QStringLiteral("Baustoff")).SetAsString(name);
        t.FieldByName(QStringLiteral("GUID")).SetAsString(QLatin1Char('{') + name + QLatin1Char('}'));
        t.Post();
    }
}

TEST(BSTReplace, PresetToTheNearestNameInNameOrder)
{
    struct TCase {
        const char* name;
        const char* preset;
    } cases[] = {
        {"Mineralwolle", "Mineralwolle"},
        {"mineralwolle 035", "Polystyrol"},
        {"Ziegel", "Polystyrol"},  // beyond the last: the last
        {"Beton", "EPS"},
    };
    TMemTable katalog;
    Katalog(katalog, {QStringLiteral("Polystyrol"), QStringLiteral("EPS"), QStringLiteral("Mineralwolle")});
    for (const TCase& c : cases) {
        TfrmBSTReplace dlg(nullptr, QString::fromUtf8(c.name), katalog);
        EXPECT_EQ(dlg.lbBST()->currentText(), QString::fromUtf8(c.preset)) << c.name;
        EXPECT_EQ(dlg.ChosenGUID(), QLatin1Char('{') + QString::fromUtf8(c.preset) + QLatin1Char('}'));
    }
}

TEST(BSTReplace, ReplaceWithoutAChoiceKeepsTheFormOpen)
{
    TMemTable katalog;
    Katalog(katalog, {QStringLiteral("EPS")});
    TfrmBSTReplace dlg(nullptr, QStringLiteral("Mineralwolle"), katalog);
    dlg.show();
    dlg.lbBST()->setCurrentIndex(-1);
    dlg.findChild<QPushButton*>(QStringLiteral("btnErsetzen"))->click();
    EXPECT_TRUE(dlg.isVisible());
    dlg.lbBST()->setCurrentIndex(0);
    dlg.findChild<QPushButton*>(QStringLiteral("btnErsetzen"))->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), int(mrYes));
}

} // namespace
