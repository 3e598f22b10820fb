// The emission defaults: "Standard" writes the table definition's own defaults into every pair
// of factors, the two pairs the page does not show included, and nothing else.

#include "project/Emissionen.h"

#include "model/Schema.h"
#include "platform/db/MemTable.h"

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

TEST(Emissionen, TheDefaultsOfEveryPairAndNothingElse)
{
    TMemTable p{Q("ProjektTabelle")};
    p.SetFields(TableFields(Q("ProjektTabelle")));
    p.Open();
    p.Append();
    for (int i = 1; i <= 20; ++i) {
        p.FieldByName(Q("EmSO%1").arg(i)).SetAsFloat(-1);
        p.FieldByName(Q("EmNO%1").arg(i)).SetAsFloat(-1);
    }
    p.FieldByName(Q("EmCOExtern")).SetAsInteger(123);
    EmissionsStandardwerte(p);
    p.Post();
    // The defaults of the factors' table, as the fields carry them.
    const std::pair<double, double> expected[21] = {
        {0, 0},      {279, 100}, {2, 80},  {1, 95},   {2200, 335}, {3000, 465}, {4, 100},   {0, 0},
        {4, 100},    {4, 100},   {480, 100}, {183, 130}, {183, 680}, {2, 80},   {2, 80},    {279, 100},
        {183, 680},  {0, 0},     {0, 0},     {279, 100}, {1, 95}};
    for (int i = 1; i <= 20; ++i) {
        EXPECT_DOUBLE_EQ(p.FieldByName(Q("EmSO%1").arg(i)).AsFloat(), expected[i].first) << i;
        EXPECT_DOUBLE_EQ(p.FieldByName(Q("EmNO%1").arg(i)).AsFloat(), expected[i].second) << i;
    }
    EXPECT_EQ(p.FieldByName(Q("EmCOExtern")).AsInteger(), 123);
}

TEST(Emissionen, ThePageShowsEighteenRowsWithoutFourteenAndSeventeen)
{
    EXPECT_EQ(EmissionsZeilen().size(), 18u);
    for (const TEmissionsZeile& z : EmissionsZeilen())
        EXPECT_TRUE(z.Nr != 14 && z.Nr != 17);
}

// The kinds of use of the simplified procedure keep their stored values, 5 to 8 out of order.
TEST(Emissionen, TheKindsOfUseOfTheSimplifiedProcedure)
{
    std::vector<int> werte;
    for (const TNutzungSimple& n : NutzungenSimple())
        werte.push_back(n.Wert);
    EXPECT_EQ(werte, (std::vector<int>{0, 1, 2, 3, 4, 7, 8, 5, 6}));
}

}  // namespace
