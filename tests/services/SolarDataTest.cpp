#include "model/IniList.h"
#include "services/SolarData.h"

#include <gtest/gtest.h>

namespace {

#define S QStringLiteral

TEST(SolarData, MissingSectionsReadAsNoneAndWritingGivesAllKeys)
{
    TIniList list;
    TSolarErtraege e = ReadSolarData(list);
    EXPECT_FALSE(e.dhw);
    EXPECT_FALSE(e.h);
    WriteSolarData(list, {}, {});
    e = ReadSolarData(list);
    ASSERT_TRUE(e.dhw && e.h);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(list.ReadString(S("DHW"), S("GAIN%1").arg(m), S("x")), S("0"));
        EXPECT_EQ(list.ReadString(S("H"), S("GAIN%1").arg(m), S("x")), S("0"));
    }
}

TEST(SolarData, PartialSectionsTotalsAndCells)
{
    TIniList list;
    list.SetText(S("[DHW]\r\nGAIN1=100\r\nGAIN12=50\r\n"));
    const TSolarErtraege e = ReadSolarData(list);
    ASSERT_TRUE(e.dhw);
    EXPECT_FALSE(e.h);
    EXPECT_EQ(SolarTotal(*e.dhw), 150);
    TSolarMonate hundred;
    hundred.fill(100);
    EXPECT_EQ(SolarTotal(hundred), 1200);
    EXPECT_EQ(SolarCellValue(S("12a")), 0);
    EXPECT_EQ(SolarCellValue(S(" 42 ")), 42);
    EXPECT_EQ(SolarCellFilter(S("1a2,3-")), S("123"));
}

} // namespace
