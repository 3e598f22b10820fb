/*
 * Checks the entry rules that sit behind the input forms, mostly free functions that take plain
 * values and answer with a number, a text, a layout or a yes/no. Where a rule can refuse, the
 * refusal is told by the return value or an EConvertError, and the tests plant a marker in the
 * output beforehand to see that it stays untouched. The shading factor is the one rule that works
 * on tables, so it gets a fixture with four linked in-memory tables. Display texts depend on the
 * decimal separator in force, which the tests set for their own scope.
 */
#include "sheet/EntryRules.h"
#include "platform/os/Helpers.h"

#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"

#include <gtest/gtest.h>

namespace {
QString u(const char* text) { return QString::fromUtf8(text); }
}  // namespace

TEST(EntryRules, ElementInfoTextsGiveIdentityAndType)
{
    EXPECT_EQ(GetElementID(u("17;3")), 17);
    EXPECT_EQ(GetElementType(u("17;3")), 3);
    // Both halves are needed even when only one is asked for: "17" holds a readable number but has
    // no separator, so the identity is refused as well.
    for (const char* bad : {"17", "x;3", ";3"})
        EXPECT_THROW(GetElementID(u(bad)), EConvertError) << bad;
    for (const char* bad : {"17", "17;", "17;a"})
        EXPECT_THROW(GetElementType(u(bad)), EConvertError) << bad;
}

TEST(EntryRules, GroundSlabNeedsAreaAndPerimeterAboveTheMinimum)
{
    double b = -1;
    // The result is the area divided by half the perimeter: 100 / (40 / 2) = 5.
    EXPECT_TRUE(GroundSlabB(100, 40, 1, b));
    EXPECT_DOUBLE_EQ(b, 5);
    b = -1;
    // The third argument is the minimum, and a value equal to it is already too small: area 1
    // fails here, perimeter 1 on the next line. b must still hold -1 after both calls.
    EXPECT_FALSE(GroundSlabB(1, 40, 1, b));
    EXPECT_FALSE(GroundSlabB(100, 1, 1, b));
    EXPECT_DOUBLE_EQ(b, -1);
}

TEST(EntryRules, ZoneDisplays)
{
    // The texts below are written with the program's decimal separator, so the comma is fixed for
    // this test and does not depend on the machine.
    TDecimalSeparatorScope comma(QLatin1Char(','));
    EXPECT_EQ(NmechDefaultText(true), u("0,35"));
    EXPECT_EQ(NmechDefaultText(false), u("0,40"));

    QString atb = u("alt");
    // The edition of the standard decides the value: the same 150 and 1 give 0,41 here and 0,25
    // for the 2018 edition.
    EXPECT_TRUE(AtbDefaultText(DinVersion2025, 150, 1, atb));
    EXPECT_EQ(atb, u("0,41"));
    EXPECT_TRUE(AtbDefaultText(u("DIN V 18599:2018-09"), 150, 1, atb));
    EXPECT_EQ(atb, u("0,25"));
    atb = u("alt");
    // With 0 as the third argument there is no default. The call reports false and leaves the
    // caller's text as it was.
    EXPECT_FALSE(AtbDefaultText(DinVersion2025, 150, 0, atb));
    EXPECT_EQ(atb, u("alt"));

    // The last argument picks the share of the volume that counts as air: 1000 * 0.76 = 760 at 3,
    // 1000 * 0.8 = 800 at 4. Refused combinations give an empty text, not a zero.
    EXPECT_EQ(NetAirVolumeText(true, 0, 1000, 3), u("760,0"));
    EXPECT_EQ(NetAirVolumeText(true, 0, 1000, 4), u("800,0"));
    EXPECT_EQ(NetAirVolumeText(true, 1, 1000, 3), QString());
    EXPECT_EQ(NetAirVolumeText(false, 0, 1000, 3), QString());
}

TEST(EntryRules, ShadingFactorColumnByGlazingAndG)
{
    EXPECT_EQ(ShadingFactorColumn(1, 0.5), u("Fc3"));
    // A g slightly above 0.4 still belongs to the low column, while 0.5 picks the high one. An
    // exact comparison with 0.4 would send this case to Fc3.
    EXPECT_EQ(ShadingFactorColumn(1, 0.40001), u("Fc1"));
    EXPECT_EQ(ShadingFactorColumn(2, 0.4), u("Fc2"));
    EXPECT_EQ(ShadingFactorColumn(2, 0.6), u("Fc4"));
}

TEST(EntryRules, LightingTreeDoubleClickByNodeKindAndPanelWidth)
{
    // The limit itself counts as wide and one pixel less as narrow. Both widths go through
    // ScaleByDpi so that the boundary is hit at any screen scaling.
    const int wide = ScaleByDpi(446), narrow = ScaleByDpi(446) - 1;
    const struct {
        int kind, width;
        TLichtBaumDoppelklick expected;
    } cases[] = {
        {1, wide, lbdAssign},     {0, wide, lbdNone},       {2, wide, lbdNone},       {-1, wide, lbdNone},
        {1, narrow, lbdOpenPanel}, {0, narrow, lbdOpenPanel}, {-1, narrow, lbdOpenPanel},
    };
    // On a wide panel only kind 1 assigns; on a narrow one the double click opens the panel for
    // every kind listed, even -1.
    for (const auto& c : cases)
        EXPECT_EQ(LichtBaumDoppelklick(c.kind, c.width), c.expected) << c.kind << " " << c.width;
}

TEST(EntryRules, LightingLayouts)
{
    const TDaylightLayout byRoom = DaylightLayout(3);
    EXPECT_TRUE(byRoom.byRoom);
    EXPECT_FALSE(byRoom.depthAndArea);
    const TDaylightLayout band = DaylightLayout(0);
    EXPECT_FALSE(band.byRoom);
    EXPECT_TRUE(band.depthAndArea && band.parapetAndLintel);
    EXPECT_FALSE(band.roomHeight);
    EXPECT_TRUE(DaylightLayout(2).roomHeight);

    TArtificialLightingLayout l;
    ASSERT_TRUE(ArtificialLightingLayout(2, l));
    EXPECT_TRUE(l.power && l.existingLuminaires && !l.lampTypes);
    EXPECT_EQ(l.powerSuffix, u("ist"));
    // The same struct is filled again on purpose: existingLuminaires was true after the call
    // before, so this call has to reset what it does not show.
    ASSERT_TRUE(ArtificialLightingLayout(1, l));
    EXPECT_TRUE(l.power && !l.existingLuminaires);
    EXPECT_EQ(l.powerSuffix, u("ext"));
    EXPECT_FALSE(ArtificialLightingLayout(-1, l));
}

namespace {

// A summer-proof room whose first window slot holds window 20 with build-up 30, and the shading
// type 7 with its four factors.
struct TShadingFixture {
    TMemTable raum, fc, fenster, aufbau;
    // Fields are declared before Open, and the room comes last because its record is deliberately
    // left unposted: the rule writes only into a room being edited.
    TShadingFixture()
    {
        raum.SetFields(u("`ID` int; `FcTyp1` int; `FID1` int; `Fc1` float"));
        fc.SetFields(u("`ID` int; `Fc1` float; `Fc2` float; `Fc3` float; `Fc4` float"));
        fenster.SetFields(u("`ID` int; `AufbauID` int"));
        aufbau.SetFields(u("`ID` int; `ENEVGlazingType` int; `G` float"));
        for (TMemTable* t : {&raum, &fc, &fenster, &aufbau})
            t->Open();
        fc.Append();
        fc.FieldByName(u("ID")).SetAsInteger(7);
        // Fc1 to Fc4 become 0.1 to 0.4, so the factor that arrives in the room tells which column
        // was read.
        for (int i = 1; i <= 4; ++i)
            fc.FieldByName(u("Fc") + QString::number(i)).SetAsFloat(i / 10.0);
        fc.Post();
        fenster.Append();
        fenster.FieldByName(u("ID")).SetAsInteger(20);
        fenster.FieldByName(u("AufbauID")).SetAsInteger(30);
        fenster.Post();
        raum.Append();
        raum.FieldByName(u("FcTyp1")).SetAsInteger(7);
        raum.FieldByName(u("FID1")).SetAsInteger(20);
        // 1 is none of the four factors, so an untouched room can be told from a written one.
        raum.FieldByName(u("Fc1")).SetAsFloat(1);
    }
    // Kept out of the constructor so that a test can leave the build-up out and make the last
    // lookup, from window 20 to build-up 30, fail.
    void BuildUp(int glazing, double g)
    {
        aufbau.Append();
        aufbau.FieldByName(u("ID")).SetAsInteger(30);
        aufbau.FieldByName(u("ENEVGlazingType")).SetAsInteger(glazing);
        aufbau.FieldByName(u("G")).SetAsFloat(g);
        aufbau.Post();
    }
    bool Apply() { return ApplyShadingFactor(raum, 1, fc, fenster, aufbau); }
    double Fc() const { return raum.FieldByName(u("Fc1")).AsFloat(); }
};

}  // namespace

TEST(EntryRules, ShadingFactorComesFromTheTypesRowByTheWindowsGlazing)
{
    struct TCase {
        int glazing;
        double g;
        double expected;
    };
    // Glazing 3 reads the same column as glazing 2 would: g 0.6 leads to Fc4 and so to 0.4.
    for (const TCase c : {TCase{1, 0.5, 0.3}, TCase{1, 0.40001, 0.1}, TCase{3, 0.6, 0.4}}) {
        TShadingFixture f;
        f.BuildUp(c.glazing, c.g);
        EXPECT_TRUE(f.Apply());
        EXPECT_NEAR(f.Fc(), c.expected, 1e-6) << c.glazing << " " << c.g;
    }
    // A build-up that cannot be found, an own value and a room not being edited write nothing.
    TShadingFixture missing;
    EXPECT_FALSE(missing.Apply());
    EXPECT_DOUBLE_EQ(missing.Fc(), 1);
    TShadingFixture own;
    own.BuildUp(1, 0.5);
    // The shading table holds only type 7, so type 2 finds no row to take a factor from.
    own.raum.FieldByName(u("FcTyp1")).SetAsInteger(2);
    EXPECT_FALSE(own.Apply());
    EXPECT_DOUBLE_EQ(own.Fc(), 1);
    TShadingFixture browsing;
    browsing.BuildUp(1, 0.5);
    browsing.raum.Post();
    EXPECT_FALSE(browsing.Apply());
}
