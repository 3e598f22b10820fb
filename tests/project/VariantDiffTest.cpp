// How the current entry differs between the master data and the variants: the master data's
// list of variants, the variant's state and changed fields, the building values and the cells of
// the entry grids.

#include "SyncTestProjekt.h"

#include "project/VariantDiff.h"

#include <gtest/gtest.h>

namespace {

// The fixture holds one project with three variants whose list order (A, B, C) and number order
// (3, 1, 2) disagree. Tests address tables by number but expect names in list order, so code that
// confuses the two orders gives a visibly different result.
class VariantDiff : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registry order is not number order.
        p.AddVariant("A", 3);
        p.AddVariant("B", 1);
        p.AddVariant("C", 2);
    }
    // MasterDifference and VariantDifference take no ID; they work on the current entry. The
    // variant is therefore activated first and its table is then placed on the row.
    void Show(int variant, int tag, int id)
    {
        p.Activate(variant);
        ASSERT_TRUE(p.Table(variant, tag).Locate("ID", id));
    }
    TSyncProjekt p;
};

}  // namespace

TEST_F(VariantDiff, TheMasterDataListChangedAndMissingVariantsInRegistryOrder)
{
    // Element 200 is the same in the master data, B and C. A gets its own row with 21 as the third
    // value, so it counts as changed.
    p.AddEverywhere(tagFlaechen, Element(200, "AW"), {1, 2});
    p.Add(3, tagFlaechen, Element(200, "AW", 21));
    p.AddEverywhere(tagFlaechen, Element(201, "Dach"), {1, 2, 3});
    // C deleted 200: it has only 201.
    p.Table(2, tagFlaechen).Locate("ID", 200);
    // Delete removes the row under the cursor, so the Locate before it decides which element C
    // loses.
    p.Table(2, tagFlaechen).Delete();

    Show(0, tagFlaechen, 200);
    TMasterDiff diff = MasterDifference(p.doc, tagFlaechen);
    EXPECT_TRUE(diff.labelsVisible);
    // A differs and gives "A; ", B is equal and gives nothing, C lacks the row and gives "C
    // (fehlt); ". Sorted by number, C (2) would stand before A (3). Each name carries its own
    // trailing separator.
    EXPECT_EQ(diff.list, QStringLiteral("A; C (fehlt); "));

    Show(0, tagFlaechen, 201);
    // Element 201 is equal everywhere; the list is then a fixed sentence, not an empty string.
    EXPECT_EQ(MasterDifference(p.doc, tagFlaechen).list, QStringLiteral("(keine Änderung in den Varianten)"));
    EXPECT_EQ(DiffHeadingText(tagFlaechen), QStringLiteral("Dieses Bauteil ist in den folgenden Varianten verändert:"));
    EXPECT_EQ(DiffHeadingText(tagQNGPositions), QStringLiteral("Dieser Prozess ist in den folgenden Varianten verändert:"));
}

// A plain TEST, because the fixture would register variants and the case needs a project without
// them.
TEST(VariantDiffOhneVarianten, TheLabelsAreHidden)
{
    TSyncProjekt p;
    p.Add(0, tagFlaechen, Element(200, "AW"));
    EXPECT_FALSE(MasterDifference(p.doc, tagFlaechen).labelsVisible);
}

// The build-up row 400 is identical in the master data and the three variants. The differences lie
// in the position rows that point to it through AufbauID.
TEST_F(VariantDiff, AWindowBuildUpWithOtherPositionsIsChangedInBothViews)
{
    const QVariantMap build{{"ID", 400}, {"Bauteilname", "3-fach"}};
    p.AddEverywhere(tagFAufbau, build, {1, 2, 3});
    p.Add(0, tagQNGFPositions, {{"ID", 410}, {"AufbauID", 400}, {"Typ", 22}, {"Faktor", 1.0}});
    p.Add(3, tagQNGFPositions, {{"ID", 410}, {"AufbauID", 400}, {"Typ", 22}, {"Faktor", 2.0}});
    p.Add(1, tagQNGFPositions, {{"ID", 410}, {"AufbauID", 400}, {"Typ", 22}, {"Faktor", 1.0}});
    // C has one position more than the master data.
    p.Add(2, tagQNGFPositions, {{"ID", 410}, {"AufbauID", 400}, {"Typ", 22}, {"Faktor", 1.0}});
    // Position 410 matches the master data in C, so this extra row 412 alone makes C count as
    // changed.
    p.Add(2, tagQNGFPositions, {{"ID", 412}, {"AufbauID", 400}, {"Typ", 24}, {"Faktor", 1.0}});

    Show(0, tagFAufbau, 400);
    EXPECT_EQ(MasterDifference(p.doc, tagFAufbau).list, QStringLiteral("A; C; "));

    Show(3, tagFAufbau, 400);
    const TVariantDiff diff = VariantDifference(p.doc, tagFAufbau);
    EXPECT_EQ(diff.state, vdChanged);
    EXPECT_EQ(diff.info, QStringLiteral("Dieser Fensteraufbau ist gegenüber den Stammdaten verändert."));
    EXPECT_TRUE(diff.syncEnabled);
    // The state comes from the positions while the build-up's own fields are equal. An empty field
    // set therefore does not mean that the entry is unchanged.
    EXPECT_TRUE(diff.changedFields.isEmpty());
    Show(1, tagFAufbau, 400);
    EXPECT_EQ(VariantDifference(p.doc, tagFAufbau).state, vdUnchanged);
}

TEST_F(VariantDiff, TheVariantViewNamesExactlyTheChangedFieldsAboveTheThreshold)
{
    // Measured against the master value 20, a difference of 0.000005 stays unmarked and 0.00002 is
    // marked, so the threshold lies between the two.
    struct TCase {
        double flaeche;
        bool marked;
    } cases[] = {{20.0, false}, {20.000005, false}, {20.00002, true}, {25.0, true}};
    p.Add(0, tagFlaechen, Element(200, "AW", 20));
    p.Add(3, tagFlaechen, Element(200, "AW", 20));
    for (const TCase& c : cases) {
        p.Activate(3);
        TMemTable& own = p.Table(3, tagFlaechen);
        {
            // The guard covers the edit and ends with the block, before the difference is read.
            // The cursor stays on element 200 for VariantDifference.
            TDetachedEvents quiet(own);
            ASSERT_TRUE(own.Locate("ID", 200));
            own.Edit();
            own.FieldByName("Flaeche").SetAsFloat(c.flaeche);
            // The name is written in each case, so no case depends on what the one before left in
            // the row. Only 25.0 is above 24 and expects two changed fields.
            own.FieldByName("Bauteilname").SetAsString(c.flaeche > 24 ? "AW neu" : "AW");
            own.Post();
        }
        const TVariantDiff diff = VariantDifference(p.doc, tagFlaechen);
        QSet<QString> expected;
        if (c.marked)
            expected.insert("Flaeche");
        if (c.flaeche > 24)
            expected.insert("Bauteilname");
        EXPECT_EQ(diff.changedFields, expected) << c.flaeche;
        if (!expected.isEmpty()) {
            EXPECT_EQ(diff.info, QStringLiteral("Dieses Bauteil ist gegenüber den Stammdaten verändert.")) << c.flaeche;
            EXPECT_TRUE(diff.syncEnabled);
        }
    }
}

TEST_F(VariantDiff, AnEntryOnlyInTheVariantAndAnEmptyTable)
{
    p.Add(0, tagFlaechen, Element(200, "AW"));
    p.Add(3, tagFlaechen, Element(201, "Neu"));
    Show(3, tagFlaechen, 201);
    TVariantDiff diff = VariantDifference(p.doc, tagFlaechen);
    EXPECT_EQ(diff.state, vdNotInMaster);
    EXPECT_EQ(diff.info, QStringLiteral("Dieses Bauteil ist in den Stammdaten nicht vorhanden."));
    EXPECT_TRUE(diff.syncEnabled);

    // Variant 1 has no elements, so there is no current entry. This is reported as unchanged with
    // syncing off, not as missing in the master data.
    p.Activate(1);
    diff = VariantDifference(p.doc, tagFlaechen);
    EXPECT_EQ(diff.state, vdUnchanged);
    EXPECT_EQ(diff.info, QStringLiteral("Dieses Bauteil ist gegenüber den Stammdaten unverändert."));
    EXPECT_FALSE(diff.syncEnabled);
}

TEST_F(VariantDiff, BuildingValuesHaveTheirOwnThreshold)
{
    // The building values are kept in one row per variant, found by Nr; row 0 belongs to the
    // master data.
    TMemTable& varianten = p.doc.PTabellen->VariantenTabelle;
    auto set = [&](int nr, const QVariantMap& values) {
        ASSERT_TRUE(varianten.Locate("Nr", nr));
        varianten.Edit();
        for (auto it = values.begin(); it != values.end(); ++it)
            varianten.FieldByName(it.key()).SetValue(it.value());
        varianten.Post();
    };
    set(0, {{"n50", 3.0}, {"LK", 10.0}, {"DKategorie", 2}, {"WBKfW", 0.05}});
    set(3, {{"n50", 3.00005}, {"LK", 10.0002}, {"DKategorie", 1}, {"WBKfW", 0.05}});
    p.Activate(3);
    ASSERT_TRUE(varianten.Locate("Nr", 3));

    QHash<QString, TBuildingMark> marks;
    for (const TBuildingMark& m : BuildingMarks(p.doc))
        marks.insert(m.control, m);
    // n50 differs by 0.00005 and stays unmarked, LK differs by 0.0002 and is marked. The same
    // 0.00005 would exceed the limit that applies to the element field Flaeche.
    EXPECT_FALSE(marks.value("dbedtN50").changed);
    EXPECT_TRUE(marks.value("dbcePL").changed);
    EXPECT_TRUE(marks.value("dbcbDKategorie").changed);
    EXPECT_EQ(marks.value("dbcbDKategorie").kind, dcText);
    EXPECT_FALSE(marks.value("dbedtWBKfW").changed);
    EXPECT_FALSE(marks.value("edtextWBZuschlag").changed);

    // With the master data active there is nothing to compare against, so the list of marks itself
    // is empty.
    p.Activate(0);
    EXPECT_TRUE(BuildingMarks(p.doc).isEmpty());
}

TEST_F(VariantDiff, GridCellsShowWhatDiffersInTheVariantOnly)
{
    // Window 300 is equal in both sets and uses the standard Uw of build-up 400, which is 1.1 in
    // the master data and 0.9 in the variant.
    p.Add(0, tagFenster, {{"ID", 300}, {"Bauteilname", "F1"}, {"Uw", 1.3}, {"UseStandardUw", true}, {"AufbauID", 400}});
    p.Add(3, tagFenster, {{"ID", 300}, {"Bauteilname", "F1"}, {"Uw", 1.3}, {"UseStandardUw", true}, {"AufbauID", 400}});
    p.Add(3, tagFenster, {{"ID", 301}, {"Bauteilname", "F2"}, {"Uw", 1.3}});
    p.Add(0, tagFAufbau, {{"ID", 400}, {"Bauteilname", "3-fach"}, {"Uw", 1.1}});
    p.Add(3, tagFAufbau, {{"ID", 400}, {"Bauteilname", "3-fach"}, {"Uw", 0.9}});

    p.Activate(0);
    // The build-ups already differ here, yet no cell is marked while the master data is active.
    EXPECT_FALSE(CellChanged(p.doc, tagFenster, 300, "Uw"));
    p.Activate(3);
    // A row only in the variant is changed in every cell.
    for (const QString& field : {QStringLiteral("Bauteilname"), QStringLiteral("Uw"), QString()})
        EXPECT_TRUE(CellChanged(p.doc, tagFenster, 301, field)) << field.toStdString();
    EXPECT_FALSE(CellChanged(p.doc, tagFenster, 300, "Bauteilname"));
    // The window's own Uw is equal; the build-up's standard Uw is not.
    EXPECT_TRUE(CellChanged(p.doc, tagFenster, 300, "Uw"));
    EXPECT_TRUE(CellChanged(p.doc, tagFenster, 300, "Uw", 2));
    // A linked column without a field of its own compares through the build-up.
    EXPECT_TRUE(CellChanged(p.doc, tagFenster, 300, QString(), 2));

    TMemTable& build = p.Table(3, tagFAufbau);
    TDetachedEvents quiet(build);
    ASSERT_TRUE(build.Locate("ID", 400));
    build.Edit();
    // 1.100005 against 1.1 is below the threshold. Both cells lose their mark, which shows that it
    // came from the build-up alone.
    build.FieldByName("Uw").SetAsFloat(1.100005);
    build.Post();
    EXPECT_FALSE(CellChanged(p.doc, tagFenster, 300, "Uw"));
    EXPECT_FALSE(CellChanged(p.doc, tagFenster, 300, QString(), 2));
}
