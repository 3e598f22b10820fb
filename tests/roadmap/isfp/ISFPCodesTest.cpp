// The code texts of the roadmap file: every construction type and value has its code.

#include "roadmap/isfp/ISFPCodes.h"

#include <gtest/gtest.h>

// Pins the numbers kept in a project to the code texts of the roadmap file. Heating, hot water,
// heat networks and planning states go through functions, which are also asked for numbers without
// a code and must then answer with a fallback. The remaining codes are read from tables by index,
// at chosen places. No document is needed, so a failure here points to the mapping itself.
TEST(ISFPCodes, HeatingGeneratorsByConstructionType)
{
    // Numbers below, between and above the known ones (-3, 43, 1000) give HT_KESSEL_STD. The
    // groups are not closed ranges: 39 belongs with 14 and 15, while 38 and 40 have codes of their
    // own.
    const std::pair<int, const char*> cases[] = {
        {-3, "HT_KESSEL_STD"},  {0, "HT_KESSEL_STD"},     {7, "HT_KESSEL_STD"},   {8, "HT_KESSEL_NT"},
        {13, "HT_KESSEL_NT"},   {14, "HT_KESSEL_BW"},     {15, "HT_KESSEL_BW"},   {39, "HT_KESSEL_BW"},
        {16, "HT_NAH_FERNWAERME"}, {17, "HT_KWK"},        {18, "HT_WP"},          {24, "HT_WP"},
        {25, "HT_WP_SORPTIONS"}, {26, "HT_EINZELOFEN"},   {30, "HT_EINZELOFEN"},  {41, "HT_EINZELOFEN"},
        {42, "HT_EINZELOFEN"},  {31, "HT_HELLSTR"},       {32, "HT_HELLSTR"},     {33, "HT_DUNKELSTR"},
        {34, "HT_LUFTHZ"},      {35, "HT_NACHTSPEICHER"}, {36, "HT_DIREKT"},      {37, "HT_DIREKT"},
        {38, "HT_SOLARTHERMIE"}, {40, "HT_FC"},           {43, "HT_KESSEL_STD"},  {1000, "HT_KESSEL_STD"}};
    for (const auto& [type, code] : cases)
        EXPECT_EQ(ISFPHeatingCode(type), QString::fromLatin1(code)) << type;
}

TEST(ISFPCodes, HotWaterGeneratorsByConstructionType)
{
    // The numbering differs from that of the heating, so the two mappings cannot be merged: 24 is
    // HT_WP there and TWT_GAS_SPEICHER here. 33 stands alone between 32 and 34, which both fall
    // back to TWT_KESSEL_STD.
    const std::pair<int, const char*> cases[] = {
        {-1, "TWT_KESSEL_STD"},  {7, "TWT_KESSEL_STD"},        {8, "TWT_KESSEL_NT"},        {13, "TWT_KESSEL_NT"},
        {14, "TWT_KESSEL_BW"},   {15, "TWT_KESSEL_BW"},        {16, "TWT_NAH_FERNWAERME"},  {17, "TWT_BHKW"},
        {18, "TWT_WP"},          {22, "TWT_WP"},               {33, "TWT_WP"},              {23, "TWT_WP_SORPTIONS"},
        {24, "TWT_GAS_SPEICHER"}, {25, "TWT_ELEKTRO_DURCHLAUF"}, {26, "TWT_ELEKTRO_SPEICHER"}, {27, "TWT_SOLARTHERMIE"},
        {28, "TWT_KESSEL_STD"},  {32, "TWT_KESSEL_STD"},       {34, "TWT_KESSEL_STD"},      {99, "TWT_KESSEL_STD"}};
    for (const auto& [type, code] : cases)
        EXPECT_EQ(ISFPHotWaterCode(type), QString::fromLatin1(code)) << type;
}

TEST(ISFPCodes, HeatNetworkAndPlanningState)
{
    // 0 is a real choice here and not "nothing"; -1 and the values from 2 on get the codes for
    // none and for no statement.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "VWN_FERNWAERME", "SPW_ABGESCHLOSSEN"}, {1, "VWN_NAHWAERME", "SPW_IN_ARBEIT"},
        {2, "VWN_KEINES", "SPW_KEINE_ANGABEN"},     {5, "VWN_KEINES", "SPW_KEINE_ANGABEN"},
        {7, "VWN_KEINES", "SPW_KEINE_ANGABEN"},     {-1, "VWN_KEINES", "SPW_KEINE_ANGABEN"}};
    for (const auto& [value, network, planning] : cases) {
        EXPECT_EQ(ISFPHeatNetworkCode(value), QString::fromLatin1(network)) << value;
        EXPECT_EQ(ISFPPlanningStateCode(value), QString::fromLatin1(planning)) << value;
    }
}

TEST(ISFPCodes, ConstantTablesByIndex)
{
    // Read by plain index: unlike the functions above, the tables have no fallback, so a caller
    // must keep the index in range.
    EXPECT_STREQ(ISFPGeschlechtCodes[0], "G_Weiblich");
    EXPECT_STREQ(ISFPKellerCodes[1], "beheizt");
    EXPECT_STREQ(ISFPLEKCodes[7], "LEK_SENS_PH");
    // Several indexes share a code, so a code cannot be turned back into its index: 3, 14 and 19
    // all give EA_ERDGAS.
    const std::pair<int, const char*> carriers[] = {{0, "EA_FREI"},         {1, "EA_OEL"},        {3, "EA_ERDGAS"},
                                                    {5, "EA_KOHLE"},        {9, "EA_FERNWAERME"}, {10, "EA_STROM_NORMAL"},
                                                    {12, "EA_HOLZ"},        {14, "EA_ERDGAS"},    {15, "EA_OEL"},
                                                    {16, "EA_HOLZ"},        {17, "EA_STROM_NORMAL"}, {19, "EA_ERDGAS"},
                                                    {20, "EA_OEL"},         {22, "EA_FERNWAERME"}};
    for (const auto& [i, code] : carriers)
        EXPECT_STREQ(ISFPEACodes[i], code) << i;
    EXPECT_STREQ(ISFPEHCodes[2], "EH_Denkmal");
    EXPECT_STREQ(ISFPEHCodes[4], "EH_85");
    EXPECT_STREQ(ISFPEZCodes[3], "EZ_ZWEISEITIG");
    EXPECT_STREQ(ISFPGACodes[2], "GA_GESCHUETZTES_GEBAEUDE");
    EXPECT_STREQ(ISFPWICodes[2], "WI_CUSTOM");
    EXPECT_STREQ(ISFPLDKCodes[1], "LDK_1b");
    EXPECT_STREQ(ISFPEHKCodes[2], "EHK_VERGLEICHSPORTAL");
    EXPECT_STREQ(ISFPSKCodes[6], "SK_HEIZUNG");
}
