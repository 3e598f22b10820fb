// The ranking of the envelope's losses: the master ranking, the variants' values in its slots
// and the sums per loss type.

#include "model/ProjektDokument.h"
#include "model/Verlustrang.h"
#include "platform/os/AppPaths.h"

#include <gtest/gtest.h>

namespace {

struct TRang {
    TRang() : doc(prjWG, AppPaths().TempDir, QString()) {}
    std::vector<int> Ids() const { return {doc.zugID.begin(), doc.zugID.end()}; }
    // The first n coefficients of the variant's column.
    std::vector<float> Ht(int v, int n = VerlustRangAnzahl) const
    {
        const auto& ht = doc.VerlustRang[std::size_t(v)].zugHt;
        return {ht.begin(), ht.begin() + n};
    }
    TVerlustEintrag E(int id, float ht, float qt = 0) const { return {QStringLiteral("E%1").arg(id), id, ht, qt}; }
    TProjektDokument doc;
};

TEST(Verlustrang, TheMasterRankingKeepsThe21Largest)
{
    // 22 windows with distinct values in a mixed order: the smallest drops out.
    TRang r;
    std::vector<int> order;
    for (int i = 1; i <= 22; ++i)
        order.push_back((i * 7) % 23);
    for (int id : order)
        InsertOrder(r.doc, r.E(id, float(id), 10.0f * id));
    std::vector<int> expected;
    for (int id = 22; id >= 2; --id)
        expected.push_back(id);
    EXPECT_EQ(r.Ids(), expected);
    EXPECT_EQ(r.doc.maxBT[0], QStringLiteral("E22"));
    EXPECT_FLOAT_EQ(r.doc.VerlustRang[0].zugHAbs[20], 20);
    // Full of larger values: a smaller or equal one is not kept.
    InsertOrder(r.doc, r.E(99, 2));
    EXPECT_EQ(r.Ids(), expected);
}

TEST(Verlustrang, EqualValuesGoBehindAndNothingBelowZeroEnters)
{
    TRang r;
    InsertOrder(r.doc, r.E(1, 5));
    InsertOrder(r.doc, r.E(2, 5));
    InsertOrder(r.doc, r.E(3, 0));
    InsertOrder(r.doc, r.E(4, -1));
    InsertOrder(r.doc, r.E(5, 6));
    EXPECT_EQ(std::vector<int>(r.doc.zugID.begin(), r.doc.zugID.begin() + 4), std::vector<int>({5, 1, 2, 0}));
}

TEST(Verlustrang, AVariantFillsTheSlotsOfTheMasterRanking)
{
    TRang r;
    InsertOrder(r.doc, r.E(1, 5, 50));
    InsertOrder(r.doc, r.E(2, 3, 30));
    ApplyOrder(r.doc, 4, r.E(2, 2.5f, 25));
    // An element the master lacks joins at the first empty slot with 0,001.
    ApplyOrder(r.doc, 4, r.E(7, 1, 11));
    EXPECT_EQ(std::vector<int>(r.doc.zugID.begin(), r.doc.zugID.begin() + 4), std::vector<int>({1, 2, 7, 0}));
    EXPECT_EQ(r.Ht(0, 3), std::vector<float>({5, 3, 0.001f}));
    EXPECT_FLOAT_EQ(r.doc.VerlustRang[0].zugHAbs[2], 0.001f);
    EXPECT_EQ(r.Ht(4, 3), std::vector<float>({0, 2.5f, 1}));
    EXPECT_FLOAT_EQ(r.doc.VerlustRang[4].zugHAbs[2], 11);
    // The other variants' columns do not move when the master ranking does.
    InsertOrder(r.doc, r.E(9, 8));
    EXPECT_EQ(r.doc.zugID[0], 9);
    EXPECT_FLOAT_EQ(r.Ht(4)[1], 2.5f);

    // With all 21 slots at 0,001 or more the variant's values are dropped.
    TRang full;
    for (int i = 1; i <= 21; ++i)
        InsertOrder(full.doc, full.E(i, 0.001f));
    ApplyOrder(full.doc, 1, full.E(50, 9, 9));
    EXPECT_EQ(std::count(full.doc.zugID.begin(), full.doc.zugID.end(), 50), 0);
    EXPECT_EQ(full.Ht(1), std::vector<float>(21, 0.0f));
}

TEST(Verlustrang, TypeSumsAddUpAndKeepTheLastName)
{
    TRang r;
    InsertTyp(r.doc, 2, 1, {QStringLiteral("Außenwand"), 0, 2, 20});
    InsertTyp(r.doc, 2, 1, {QStringLiteral("Wand"), 0, 3, 30});
    InsertTyp(r.doc, 2, 31, {QStringLiteral("Wärmebrücken"), 0, 0, 0});
    // Types and variants outside the arrays are ignored.
    InsertTyp(r.doc, 2, 32, {QStringLiteral("x"), 0, 1, 1});
    InsertTyp(r.doc, 2, -1, {QStringLiteral("x"), 0, 1, 1});
    InsertTyp(r.doc, 30, 1, {QStringLiteral("x"), 0, 1, 1});
    const TVerlustRang& v = r.doc.VerlustRang[2];
    EXPECT_FLOAT_EQ(v.zugHTyp[1], 5);
    EXPECT_FLOAT_EQ(v.zugBAbs[1], 50);
    EXPECT_EQ(r.doc.maxBTypName[1], QStringLiteral("Wand"));
    EXPECT_TRUE(r.doc.TypUsed[1] && r.doc.TypUsed[31]);
    EXPECT_EQ(std::count(r.doc.TypUsed.begin(), r.doc.TypUsed.end(), true), 2);
    EXPECT_FLOAT_EQ(r.doc.VerlustRang[0].zugHTyp[1], 0);
}

}  // namespace
