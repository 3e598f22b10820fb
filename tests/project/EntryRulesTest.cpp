#include "project/EntryRules.h"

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
    for (const char* bad : {"17", "x;3", ";3"})
        EXPECT_THROW(GetElementID(u(bad)), EConvertError) << bad;
    for (const char* bad : {"17", "17;", "17;a"})
        EXPECT_THROW(GetElementType(u(bad)), EConvertError) << bad;
}

TEST(EntryRules, GroundSlabNeedsAreaAndPerimeterAboveTheMinimum)
{
    double b = -1;
    EXPECT_TRUE(GroundSlabB(100, 40, 1, b));
    EXPECT_DOUBLE_EQ(b, 5);
    b = -1;
    EXPECT_FALSE(GroundSlabB(1, 40, 1, b));
    EXPECT_FALSE(GroundSlabB(100, 1, 1, b));
    EXPECT_DOUBLE_EQ(b, -1);
}

TEST(EntryRules, ZoneDisplays)
{
    TDecimalSeparatorScope comma(QLatin1Char(','));
    EXPECT_EQ(NmechDefaultText(true), u("0,35"));
    EXPECT_EQ(NmechDefaultText(false), u("0,40"));

    QString atb = u("alt");
    EXPECT_TRUE(AtbDefaultText(DinVersion2025, 150, 1, atb));
    EXPECT_EQ(atb, u("0,41"));
    EXPECT_TRUE(AtbDefaultText(u("DIN V 18599:2018-09"), 150, 1, atb));
    EXPECT_EQ(atb, u("0,25"));
    atb = u("alt");
    EXPECT_FALSE(AtbDefaultText(DinVersion2025, 150, 0, atb));
    EXPECT_EQ(atb, u("alt"));

    EXPECT_EQ(NetAirVolumeText(true, 0, 1000, 3), u("760,0"));
    EXPECT_EQ(NetAirVolumeText(true, 0, 1000, 4), u("800,0"));
    EXPECT_EQ(NetAirVolumeText(true, 1, 1000, 3), QString());
    EXPECT_EQ(NetAirVolumeText(false, 0, 1000, 3), QString());
}

TEST(EntryRules, ShadingFactorColumnByGlazingAndG)
{
    EXPECT_EQ(ShadingFactorColumn(1, 0.5), u("Fc3"));
    EXPECT_EQ(ShadingFactorColumn(1, 0.40001), u("Fc1"));
    EXPECT_EQ(ShadingFactorColumn(2, 0.4), u("Fc2"));
    EXPECT_EQ(ShadingFactorColumn(2, 0.6), u("Fc4"));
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
    ASSERT_TRUE(ArtificialLightingLayout(1, l));
    EXPECT_TRUE(l.power && !l.existingLuminaires);
    EXPECT_EQ(l.powerSuffix, u("ext"));
    EXPECT_FALSE(ArtificialLightingLayout(-1, l));
}
