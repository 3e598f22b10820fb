// The tariff rules: a tariff set of the catalogue copied into the project row, and the scroll
// bar position of the electricity weighting. The prices are test data.

#include "results/Tarife.h"

#include "model/Schema.h"
#include "platform/db/FieldDef.h"
#include "platform/db/MemTable.h"

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

// Each test builds a fresh pair of tables, with one posted row in each, so a copy in one test
// can't affect another.
struct TTabellen {
    TMemTable katalog{Q("TarifTabelle")};
    TMemTable projekt{Q("ProjektTabelle")};
    TTabellen()
    {
        katalog.SetFields(ParseColumnList(ColumnListText(saKatalog, Q("Tarif"))));
        katalog.Open();
        projekt.SetFields(TableFields(Q("ProjektTabelle")));
        projekt.Open();
        projekt.Append();
        // The 9 marks a project value that the copy left alone. No catalogue price equals it, so a
        // field that still reads 9 afterwards was not overwritten.
        for (const char* f : {"TGas", "PGas", "PStrom", "PFern", "TOel"})
            projekt.FieldByName(QString::fromLatin1(f)).SetAsFloat(9);
        projekt.Post();
        katalog.Append();
        katalog.FieldByName(Q("Bezeichnung")).SetAsString(Q("Testtarif"));
        katalog.FieldByName(Q("TGas")).SetAsFloat(0.12);
        katalog.FieldByName(Q("TOel")).SetAsFloat(1.05);
        // PStrom and PFern get real values here, so a 9 left in the project shows that the copy
        // skips these fields even when they are filled, unlike PGas, which is skipped for being
        // null.
        katalog.FieldByName(Q("PStrom")).SetAsFloat(4);
        katalog.FieldByName(Q("PFern")).SetAsFloat(5);
        katalog.FieldByName(Q("BGGrundpreis")).SetAsFloat(80);
        katalog.Post();  // PGas stays null
    }
};

TEST(Tarife, TheCopyTakesTheSetsValuesAndLeavesTheProjectsOwn)
{
    TTabellen t;
    // The test itself opens the project row for editing and posts it around the copy.
    t.projekt.Edit();
    KopiereTarif(t.katalog, t.projekt);
    t.projekt.Post();
    EXPECT_DOUBLE_EQ(t.projekt.FieldByName(Q("TGas")).AsFloat(), 0.12);
    EXPECT_DOUBLE_EQ(t.projekt.FieldByName(Q("TOel")).AsFloat(), 1.05);
    EXPECT_DOUBLE_EQ(t.projekt.FieldByName(Q("BGGrundpreis")).AsFloat(), 80);
    EXPECT_DOUBLE_EQ(t.projekt.FieldByName(Q("PGas")).AsFloat(), 9);    // null in the set
    EXPECT_DOUBLE_EQ(t.projekt.FieldByName(Q("PStrom")).AsFloat(), 9);  // never copied
    EXPECT_DOUBLE_EQ(t.projekt.FieldByName(Q("PFern")).AsFloat(), 9);
    // The count pins the whole list: adding or removing a copied field must change it too.
    EXPECT_EQ(TarifKopierFelder().size(), 38);
    EXPECT_FALSE(TarifKopierFelder().contains(Q("PStrom")));
}

TEST(Tarife, TheWeightingPositionIsTheHighTariffShareTruncated)
{
    // 0.333 gives 66.7 and so 66, where rounding would give 67. 0.35f widened to double lies just
    // below 0.35, so its share is slightly above 65 and still truncates to 65.
    for (const auto& [w, position] : {std::pair{0.35, 65}, std::pair{double(0.35f), 65}, std::pair{0.333, 66},
                                      std::pair{0.6, 40}, std::pair{0.0, 100}, std::pair{1.0, 0}})
        EXPECT_EQ(GewichtungPosition(w), position) << w;
}

}  // namespace
