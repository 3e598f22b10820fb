/*
 * Exercises the geometry table on three levels: rows summed to L and B, rows turned into memo
 * lines and back, and the result kept in a record whose flag marks L and B as computed. The first
 * tests pass plain strings through FillGrid, CalcSum and the memo functions and need no tables.
 * The GeoOwner tests carry such results into in-memory records with UebernimmGeo, post them, and
 * then let GeoChange or RecalcGeo work on the posted record. GeoChange asks its question through
 * the scripted prompt, so the answer has to be set before the call.
 */
#include "zones/CalcGeo.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"

#include <gtest/gtest.h>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Fills from the top; rows not given stay default-constructed and so empty. The list must not be
// longer than the table, as the index is not checked.
TGeoTabelle Table(std::initializer_list<TGeoZeile> rows)
{
    TGeoTabelle t;
    int n = 0;
    for (const TGeoZeile& r : rows)
        t[std::size_t(n++)] = r;
    return t;
}

} // namespace

TEST(CalcGeo, SumsLengthAndLengthWeightedWidth)
{
    struct TFall {
        const char* name;
        TGeoTabelle table;
        bool allStoreys;
        int ng;
        double L, B;
        int lines;
    };
    // L sums length times factor: 20·1 + 10·2 = 40, and with the storey option and ng 2 half of
    // that, 20. B is weighted by length: (30·12 + 10·8) / 40 = 11. With the failing width "x" the
    // row still counts in the divisor: 10·5 / 20 = 2.5. The empty table expects 0 for B, not the
    // result of a division by zero.
    const TFall faelle[] = {
        {"two storeys", Table({{Q("EG"), Q("20"), Q("10"), Q("1")}, {Q("OG"), Q("10"), Q("10"), Q("2")}}), false, 2, 40,
         10, 2},
        {"all storeys entered, Ng 2",
         Table({{Q("EG"), Q("20"), Q("10"), Q("1")}, {Q("OG"), Q("10"), Q("10"), Q("2")}}), true, 2, 20, 10, 2},
        {"the option without storeys divides nothing", Table({{Q("EG"), Q("20"), Q("10"), Q("1")}}), true, 0, 20, 10, 1},
        {"mean width weighted by length",
         Table({{Q("A"), Q("30"), Q("12"), Q("1")}, {Q("B"), Q("10"), Q("8"), Q("1")}}), false, 0, 40, 11, 2},
        {"decimal comma", Table({{Q("x"), Q("12,5"), Q("8"), Q("1")}}), false, 0, 12.5, 8, 1},
        {"empty table", TGeoTabelle{}, true, 3, 0, 0, 0},
        // The length adds up to the failing width; the row gives no line.
        {"unconvertible width", Table({{Q("A"), Q("10"), Q("x"), Q("1")}, {Q("B"), Q("10"), Q("5"), Q("1")}}), false, 0,
         20, 2.5, 1},
        {"unconvertible factor adds nothing", Table({{Q("A"), Q("10"), Q("5"), Q("1,5")}}), false, 0, 0, 0, 0},
        {"unconvertible length adds nothing", Table({{Q("A"), Q("abc"), Q("5"), Q("1")}}), false, 0, 0, 0, 0},
    };
    for (const TFall& f : faelle) {
        const TGeoErgebnis r = CalcSum(f.table, f.allStoreys, f.ng);
        EXPECT_DOUBLE_EQ(r.L, f.L) << f.name;
        EXPECT_DOUBLE_EQ(r.B, f.B) << f.name;
        EXPECT_EQ(r.lines.size(), f.lines) << f.name;
    }
}

TEST(CalcGeo, MemoLinesGoIntoTheTableAndBackAsTyped)
{
    const QStringList lines{Q("EG|20|10|1"), Q("Anbau|12,5|8"), Q("OG|10,0|10|2")};
    const TGeoTabelle t = FillGrid(lines);
    EXPECT_EQ(t[1], (TGeoZeile{Q("Anbau"), Q("12,5"), Q("8"), Q("1")})) << "three fields read with factor 1";
    EXPECT_TRUE(t[3][gsBereich].isEmpty());
    const TGeoErgebnis r = CalcSum(t, false, 0);
    // The lines keep the typed text, so "10,0" is not rewritten as "10"; only the missing factor
    // is added.
    EXPECT_EQ(r.lines, (QStringList{Q("EG|20|10|1"), Q("Anbau|12,5|8|1"), Q("OG|10,0|10|2")}));
    EXPECT_DOUBLE_EQ(r.L, 20 + 12.5 + 20);
    EXPECT_EQ(FillGrid(r.lines), t);

    // Stored with either line end, read the same.
    EXPECT_EQ(GeoMemoLines(GeoMemoText(r.lines)), r.lines);
    // The final line end must not produce an empty third line.
    EXPECT_EQ(GeoMemoLines(Q("a|1|2|1\nb|3|4|1\n")), (QStringList{Q("a|1|2|1"), Q("b|3|4|1")}));
    // More lines than the table holds: the first 29 count.
    QStringList many;
    for (int i = 0; i < GeoZeilen + 3; ++i)
        many << Q("x|1|1|1");
    // A row of 1 x 1 with factor 1 adds exactly 1 to L, so L counts the rows that were taken over.
    EXPECT_DOUBLE_EQ(CalcSum(FillGrid(many), false, 0).L, GeoZeilen);
}

TEST(CalcGeo, EditingOutsideTheFactorFillsAnEmptyFactor)
{
    TGeoTabelle t;
    // Editing the factor itself must leave it empty, or the user could never clear the cell. An
    // edit elsewhere in the row supplies "1", but a factor already there, like the 3 below, stays.
    GeoZelleBearbeitet(t, 0, gsFaktor);
    EXPECT_TRUE(t[0][gsFaktor].isEmpty());
    GeoZelleBearbeitet(t, 0, gsL);
    EXPECT_EQ(t[0][gsFaktor], Q("1"));
    t[1][gsFaktor] = Q("3");
    GeoZelleBearbeitet(t, 1, gsBereich);
    EXPECT_EQ(t[1][gsFaktor], Q("3"));
}

namespace {

class GeoOwner : public ::testing::Test {
protected:
    TScriptedPrompt prompt;
    // Declared after prompt and therefore destroyed before it, so the scope does not outlive the
    // object it points to.
    TPromptScope scope{&prompt};
    TMemTable zone{Q("ZonenTabelle")};
    TMemTable projekt{Q("ProjektTabelle")};
    TMemTable variante{Q("VariantenTabelle")};

    void SetUp() override
    {
        // Zone and variant name their length and width fields differently (L and B, LK and Bk);
        // the TGeoFelder argument tells the shared functions which record they work on.
        zone.SetFields(Q("`L` float; `B` float; `GeoMemo` memo; `GeoMemoUsed` bool = FALSE"));
        variante.SetFields(Q("`LK` float; `Bk` float; `NG` int; `GeoMemo` memo; `GeoMemoUsed` bool = FALSE"));
        projekt.SetFields(Q("`NG` int; `UseNgForLandB` bool = FALSE"));
        for (TMemTable* t : {&zone, &projekt, &variante}) {
            t->Open();
            t->Append();
            t->Post();
        }
    }
    // Posts at once, so the function under test meets a record that is not being edited.
    static void Set(TMemTable& t, const char* field, const QVariant& v)
    {
        t.Edit();
        t.FieldByName(Q(field)).SetValue(v);
        t.Post();
    }
};

} // namespace

TEST_F(GeoOwner, ATypedValueOfComputedGeometryIsKeptOrPutBack)
{
    const TGeoFelder felder = ZonenGeoFelder();
    UebernimmGeo(zone, felder, CalcGeoMemo(Q("EG|20|10|1\r\nOG|10|10|2"), false, 0));
    zone.Post();
    EXPECT_TRUE(zone.FieldByName(Q("GeoMemoUsed")).AsBoolean());
    EXPECT_DOUBLE_EQ(zone.FieldByName(Q("L")).AsFloat(), 40);

    // "Nein": the computed value is back and posted.
    Set(zone, "L", 55.0);
    prompt.Answer(mrNo);
    // The 40 comes back from the stored memo, 20·1 + 10·2, since the record itself already holds
    // the typed 55.
    EXPECT_EQ(GeoChange(zone, felder, {}), gaZurueckgesetzt);
    EXPECT_EQ(prompt.Asked().last().caption, Q("Bestätigung"));
    EXPECT_EQ(prompt.Asked().last().text, felder.question);
    EXPECT_DOUBLE_EQ(zone.FieldByName(Q("L")).AsFloat(), 40);
    EXPECT_EQ(zone.State(), dsBrowse);

    // "Ja": the typed value stays, the memo too, the flag goes.
    Set(zone, "L", 55.0);
    prompt.Answer(mrYes);
    EXPECT_EQ(GeoChange(zone, felder, {}), gaFreigegeben);
    EXPECT_DOUBLE_EQ(zone.FieldByName(Q("L")).AsFloat(), 55);
    EXPECT_FALSE(zone.FieldByName(Q("GeoMemoUsed")).AsBoolean());
    EXPECT_FALSE(zone.FieldByName(Q("GeoMemo")).AsString().isEmpty());

    // Without the flag nothing is asked.
    const int asked = int(prompt.Asked().size());
    EXPECT_EQ(GeoChange(zone, felder, {}), gaNichts);
    EXPECT_EQ(int(prompt.Asked().size()), asked);
}

TEST_F(GeoOwner, TheBuildingForgetsItsPartsOnRelease)
{
    const TGeoFelder felder = GebaeudeGeoFelder();
    UebernimmGeo(variante, felder, CalcGeoMemo(Q("EG|20|10|1"), false, 0));
    variante.Post();
    prompt.Answer(mrYes);
    // LK was not changed here, and still the question is asked: the flag decides, not a comparison
    // of values.
    EXPECT_EQ(GeoChange(variante, felder, {}), gaFreigegeben);
    EXPECT_TRUE(variante.FieldByName(Q("GeoMemo")).IsNull());
    EXPECT_DOUBLE_EQ(variante.FieldByName(Q("LK")).AsFloat(), 20);
}

TEST_F(GeoOwner, AnEmptyTableClearsTheBuildingsMemoAndKeepsLAndB)
{
    Set(variante, "LK", 33.0);
    Set(variante, "Bk", 11.0);
    Set(variante, "GeoMemo", Q("EG|20|10|1"));
    Set(variante, "GeoMemoUsed", true);
    // The sum of an empty table is 0 for L and B, yet the typed 33 and 11 must survive it.
    UebernimmGeo(variante, GebaeudeGeoFelder(), CalcSum(TGeoTabelle{}, false, 0));
    variante.Post();
    EXPECT_TRUE(variante.FieldByName(Q("GeoMemo")).IsNull());
    EXPECT_FALSE(variante.FieldByName(Q("GeoMemoUsed")).AsBoolean());
    EXPECT_DOUBLE_EQ(variante.FieldByName(Q("LK")).AsFloat(), 33);
    EXPECT_DOUBLE_EQ(variante.FieldByName(Q("Bk")).AsFloat(), 11);
}

TEST_F(GeoOwner, TheBuildingReadsTheOptionFromTheProjectAndTheStoreysFromTheVariant)
{
    Set(projekt, "UseNgForLandB", true);
    Set(projekt, "NG", 5);
    Set(variante, "NG", 2);
    const TGeoGeschosse g = GebaeudeGeschosse(projekt, variante);
    EXPECT_TRUE(g.allStoreys);
    EXPECT_EQ(g.ng, 2);
    EXPECT_EQ(ZonenGeschosse(projekt).ng, 5);

    // The dialog and the recalculation after the storey count give the same L.
    Set(variante, "GeoMemo", Q("EG|20|10|1\r\nOG|10|10|2"));
    Set(variante, "GeoMemoUsed", true);
    // The variant's 2 storeys count, not the project's 5: (20·1 + 10·2) / 2 = 20.
    ASSERT_TRUE(RecalcGeo(variante, GebaeudeGeoFelder(), g));
    EXPECT_DOUBLE_EQ(variante.FieldByName(Q("LK")).AsFloat(), 20);
    EXPECT_DOUBLE_EQ(variante.FieldByName(Q("Bk")).AsFloat(), 10);
    Set(variante, "GeoMemoUsed", false);
    EXPECT_FALSE(RecalcGeo(variante, GebaeudeGeoFelder(), g));
}
