// The detail windows on kernel buildings filled through the setters (test data): the tabs, the
// cell texts and colours, the footers.

#include "results/ui/BuildingDetails.h"

#include "kernel/Objects.h"
#include "platform/os/Numbers.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace k18599;

namespace {

#define Q(text) QStringLiteral(text)

std::shared_ptr<DIN18599Building> Gebaeude(float heizung, float kuehlung)
{
    auto b = std::make_shared<DIN18599Building>();
    b->CreateUserEnergySource("ET_Gas", "Erdgas H", 0, 0, 1.1f, 1.1f, 1.11f);
    MonthlyValues h, c;
    for (int m = 0; m < 12; ++m)
        h.SetMonth(m, heizung), c.SetMonth(m, kuehlung);
    h.SetAnnual(12 * heizung);
    c.SetAnnual(12 * kuehlung);
    b->GetDetailResults().Of(dbUseful, duHeating) = h;
    b->GetDetailResults().Of(dbUseful, duCooling) = c;
    b->GetDetailResults().Carriers().push_back({"ET_Gas", 0, h});
    return b;
}

QString Text(QTableWidget* t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); }

// Building 20 and reference 15 a month in the heating row, 0 and 500 in the cooling row: the
// four grids, their footers and the colours by sign.
TEST(DetailFenster, TheFourGridsShowBuildingReferenceAndDifferences)
{
    TfrmBuildingDetails w(nullptr, Gebaeude(20, 0), Gebaeude(15, 500), false);
    EXPECT_EQ(w.windowTitle(), Q("Detailergebnisse Gebäude"));
    ASSERT_EQ(w.Typ()->count(), 5);
    EXPECT_EQ(w.Typ()->itemText(2), Q("Endenergie Qf"));
    EXPECT_EQ(w.Typ()->itemData(2).toInt(), 4);
    EXPECT_EQ(w.Auswahl()->currentText(), Q("Alles"));
    w.ShowResults();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(w.Pages()->isTabVisible(i)) << i;
    QTableWidget* g = w.Grid(0);
    ASSERT_EQ(g->columnCount(), 16);
    ASSERT_EQ(g->rowCount(), 6);  // the residential useful-energy rows
    EXPECT_EQ(Text(g, 0, 0), Q("Heizung statisch"));
    EXPECT_EQ(Text(g, 0, 3), Q("240"));
    EXPECT_EQ(Text(g, 0, 4), Q("20"));
    EXPECT_EQ(Text(g, 4, 0), Q("Kühlung"));
    EXPECT_EQ(Text(g, 4, 4), Q("0"));
    EXPECT_EQ(Text(g, 4, 3), QString());  // a year of 0 shows empty
    // Grouped as the program's thousands separator says.
    EXPECT_EQ(Text(w.Grid(1), 4, 3), FormatFloatGrouped(6000, 0));
    EXPECT_EQ(Text(w.Footer(0), 0, 3), Q("240"));

    QTableWidget* d = w.Grid(2);
    EXPECT_EQ(Text(d, 0, 3), Q("-60"));
    EXPECT_EQ(d->item(0, 3)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(Text(d, 4, 4), Q("+500"));
    EXPECT_EQ(d->item(4, 4)->foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(Text(w.Footer(2), 0, 3), Q("5940"));
    EXPECT_EQ(w.Footer(2)->item(0, 3)->foreground().color(), QColor(0, 128, 0));

    QTableWidget* p = w.Grid(3);
    EXPECT_EQ(Text(p, 0, 2), Q("%"));
    EXPECT_EQ(Text(p, 0, 4), Q("-25"));
    EXPECT_EQ(Text(p, 4, 4), Q("+100"));
    // The footer is the percentage of the sums: (6 180 − 240) / 240.
    EXPECT_EQ(Text(w.Footer(3), 0, 3), Q("2475,0 %"));
    EXPECT_EQ(w.Footer(3)->item(0, 3)->foreground().color(), QColor(0, 128, 0));

    // Another result type fills again.
    w.Typ()->setCurrentIndex(4);
    EXPECT_EQ(w.Grid(0)->rowCount(), 1);
    EXPECT_EQ(Text(w.Grid(0), 0, 0), Q("Erdgas H"));
}

// A building whose sums are 0 against a positive reference: the percentage footer reads +100 %
// in green, as its cells do.
TEST(DetailFenster, TheFooterOfAnEmptyBuildingReadsPlusHundred)
{
    TfrmBuildingDetails w(nullptr, Gebaeude(0, 0), Gebaeude(0, 500), false);
    w.ShowResults();
    EXPECT_EQ(Text(w.Grid(3), 4, 4), Q("+100"));
    EXPECT_EQ(Text(w.Footer(3), 0, 4), Q("100,0 %"));
    EXPECT_EQ(w.Footer(3)->item(0, 4)->foreground().color(), QColor(0, 128, 0));
}

// Without a reference building only "Gebäude" is shown; the zone window names its zone.
TEST(DetailFenster, WithoutReferenceOnlyTheBuildingTab)
{
    auto b = Gebaeude(10, 0);
    b->AddZone("z_3", "Büro")->SetResults(std::make_unique<ZoneResults>());
    TfrmZoneDetails w(nullptr, b, nullptr, true, 3, Q("Büro"));
    EXPECT_EQ(w.windowTitle(), Q("Detailergebnisse Zone Büro"));
    EXPECT_EQ(w.Typ()->count(), 7);
    w.ShowResults();
    EXPECT_TRUE(w.Pages()->isTabVisible(0));
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(w.Pages()->isTabVisible(i)) << i;
    EXPECT_EQ(w.Grid(0)->rowCount(), 8);  // the non-residential zone's useful-energy rows
    w.Typ()->setCurrentIndex(4);
    EXPECT_EQ(Text(w.Grid(0), 2, 0), Q("Heizstunden Nutz"));
    EXPECT_EQ(Text(w.Grid(0), 2, 3), QString());
}

}  // namespace
