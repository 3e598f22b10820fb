// The shared rules of a catalogue material: the dependent edits, the life-cycle version and the
// choice of a QNG process.

#include "envelope/Baustoffe.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"

#include <gtest/gtest.h>

namespace {

// Reads the literal as UTF-8, which units such as "m³" need to compare correctly.
QString S(const char* text) { return QString::fromUtf8(text); }

TEST(Baustoffe, TheThreeSwitchesOpenAndCloseTheirEdits)
{
    // The first three columns are the switches, the rest the expected state of the edits. Sd swaps
    // the diffusion edits for the Sd edit, R swaps conductivity for resistance, and TWD opens the
    // g-value. The last row sets all three to show that they act independently.
    const struct {
        bool sd, r, twd;
        bool diffusion, sdEdit, lambda, rEdit, g;
    } cases[] = {
        {false, false, false, true, false, true, false, false},
        {true, false, false, false, true, true, false, false},
        {false, true, false, true, false, false, true, false},
        {false, false, true, true, false, true, false, true},
        {true, true, true, false, true, false, true, true},
    };
    for (const auto& c : cases) {
        const TBaustoffEingaben e = BaustoffEingaben(c.sd, c.r, c.twd);
        // Names the failing row by its switches, for example "010" when R alone is on.
        const std::string at = std::to_string(c.sd) + std::to_string(c.r) + std::to_string(c.twd);
        EXPECT_EQ(BaustoffFeldOffen(e, S("Diffusion min.")), c.diffusion) << at;
        EXPECT_EQ(BaustoffFeldOffen(e, S("Diffusion max.")), c.diffusion) << at;
        EXPECT_EQ(BaustoffFeldOffen(e, S("Sd (const.)")), c.sdEdit) << at;
        EXPECT_EQ(BaustoffFeldOffen(e, S("Waermeleitfaehigkeit")), c.lambda) << at;
        EXPECT_EQ(BaustoffFeldOffen(e, S("Waermewiderstand")), c.rEdit) << at;
        EXPECT_EQ(BaustoffFeldOffen(e, S("gTWD")), c.g) << at;
        // Density depends on no switch and stays open in each combination.
        EXPECT_TRUE(BaustoffFeldOffen(e, S("Dichte"))) << at;
    }
}

// Each test starts with one life-cycle row that holds no process GUID, and two processes to choose
// from. The primary factor is 0.5 and the secondary 0, so a test can tell a kept factor from a
// replaced one.
class LCAZeile : public testing::Test {
protected:
    TMemTable lca{S("BSTLCATabelle")};
    TMemTable qng{S("QNGMaterialTabelle")};

    void SetUp() override
    {
        lca.SetFields(ColumnListText(saKatalog, S("BSTLCA")));
        lca.Open();
        qng.SetFields(ColumnListText(saReferenz, S("QNGMaterialTabelle")));
        qng.Open();
        // Test data, not catalogue figures.
        for (const auto& [guid, unit, life] : {std::tuple{"{beton}", "m³", 50}, std::tuple{"{folie}", "m²", 30}}) {
            qng.Append();
            qng.FieldByName(S("GUID")).SetAsString(S(guid));
            qng.FieldByName(S("Bezeichnung")).SetAsString(S(guid));
            qng.FieldByName(S("Einheit")).SetAsString(S(unit));
            qng.FieldByName(S("ND")).SetAsInteger(life);
            qng.Post();
        }
        lca.Append();
        lca.FieldByName(S("LCAEinh1")).SetAsString(S("kg"));
        lca.FieldByName(S("LCAF1")).SetAsFloat(0.5);
        lca.FieldByName(S("LCAF2")).SetAsFloat(0);
        lca.Post();
        // The row is left in edit state on purpose: QNGProzessGewaehlt changes nothing outside an
        // edit.
        lca.Edit();
    }
};

TEST_F(LCAZeile, ASecondaryProcessSetsOnlyTheSecondaryFieldsAndAZeroFactorBecomesOne)
{
    lca.FieldByName(S("LCAUUID2")).SetAsString(S("{beton}"));
    // The GUID is passed in capitals while row and process table hold it in small letters, so the
    // comparison must ignore case.
    EXPECT_TRUE(QNGProzessGewaehlt(lca, 2, S("{BETON}"), qng));
    EXPECT_EQ(lca.FieldByName(S("LCAEinh2")).AsString(), S("m³"));
    EXPECT_EQ(lca.FieldByName(S("LCAND2")).AsInteger(), 50);
    EXPECT_DOUBLE_EQ(lca.FieldByName(S("LCAF2")).AsFloat(), 1.0);
    EXPECT_EQ(lca.FieldByName(S("LCAEinh1")).AsString(), S("kg"));
    EXPECT_TRUE(lca.FieldByName(S("LCAND1")).IsNull());

    lca.FieldByName(S("LCAUUID")).SetAsString(S("{folie}"));
    EXPECT_TRUE(QNGProzessGewaehlt(lca, 1, S("{folie}"), qng));
    EXPECT_EQ(lca.FieldByName(S("LCAEinh1")).AsString(), S("m²"));
    // A factor other than 0 is the user's and survives the choice; the 0 above became 1.
    EXPECT_DOUBLE_EQ(lca.FieldByName(S("LCAF1")).AsFloat(), 0.5);
}

TEST_F(LCAZeile, NothingAppliesOutsideAnEditOrForAnotherOrUnknownProcess)
{
    lca.FieldByName(S("LCAUUID2")).SetAsString(S("{beton}"));
    EXPECT_FALSE(QNGProzessGewaehlt(lca, 2, S("{folie}"), qng));  // not the GUID the row holds
    EXPECT_FALSE(QNGProzessGewaehlt(lca, 1, S("{beton}"), qng));  // the primary holds none
    // The row does hold this GUID, but the process table has no such entry, so there is no unit or
    // service life to take over.
    lca.FieldByName(S("LCAUUID")).SetAsString(S("{weg}"));
    EXPECT_FALSE(QNGProzessGewaehlt(lca, 1, S("{weg}"), qng));
    // Ends the edit. GUID and process now match, so the open edit is the condition the next call
    // fails on.
    lca.Post();
    EXPECT_FALSE(QNGProzessGewaehlt(lca, 2, S("{beton}"), qng));
    EXPECT_TRUE(lca.FieldByName(S("LCAEinh2")).IsNull());
    EXPECT_DOUBLE_EQ(lca.FieldByName(S("LCAF2")).AsFloat(), 0.0);
}

TEST(Baustoffe, TheVersionTabShowsTheRowsOfItsVersion)
{
    TMemTable versions{S("BSTLCAVersionTabelle")};
    versions.SetFields(ColumnListText(saReferenz, S("BSTLCAVersionTabelle")));
    versions.Open();
    for (int nr : {1, 2}) {
        versions.Append();
        versions.FieldByName(S("Nr")).SetAsInteger(nr);
        versions.FieldByName(S("Version")).SetAsString(QStringLiteral("V%1").arg(nr));
        versions.Post();
    }
    EXPECT_EQ(LCAVersionNamen(versions), (QStringList{S("V1"), S("V2")}));
    // The tab index counts from 0 and the result is the row's Nr, so index 1 gives 2. An index
    // past the end or below 0 gives 0.
    EXPECT_EQ(LCAVersionNr(versions, 1), 2);
    EXPECT_EQ(LCAVersionNr(versions, 2), 0);
    EXPECT_EQ(LCAVersionNr(versions, -1), 0);

    TMemTable lca{S("BSTLCATabelle")};
    lca.SetFields(ColumnListText(saKatalog, S("BSTLCA")));
    lca.Open();
    for (int v : {1, 2, 2}) {
        lca.Append();
        lca.FieldByName(S("VersionID")).SetAsInteger(v);
        lca.Post();
    }
    LCAVersionFiltern(lca, 2);
    EXPECT_EQ(lca.RecordCount(), 2);
    // Version 0 is what LCAVersionNr returns when there is no such tab; it must show no rows
    // rather than lift the filter.
    LCAVersionFiltern(lca, 0);
    EXPECT_EQ(lca.RecordCount(), 0);
}

}  // namespace
