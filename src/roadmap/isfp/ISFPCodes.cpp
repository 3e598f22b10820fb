#include "roadmap/isfp/ISFPCodes.h"

QString ISFPHeatingCode(int type)
{
    const char* code = "HT_KESSEL_STD";
    if (type >= 8 && type <= 13)
        code = "HT_KESSEL_NT";
    else if (type == 14 || type == 15 || type == 39)
        code = "HT_KESSEL_BW";
    else if (type == 16)
        code = "HT_NAH_FERNWAERME";
    else if (type == 17)
        code = "HT_KWK";
    else if (type >= 18 && type <= 24)
        code = "HT_WP";
    else if (type == 25)
        code = "HT_WP_SORPTIONS";
    else if ((type >= 26 && type <= 30) || type == 41 || type == 42)
        code = "HT_EINZELOFEN";
    else if (type == 31 || type == 32)
        code = "HT_HELLSTR";
    else if (type == 33)
        code = "HT_DUNKELSTR";
    else if (type == 34)
        code = "HT_LUFTHZ";
    else if (type == 35)
        code = "HT_NACHTSPEICHER";
    else if (type == 36 || type == 37)
        code = "HT_DIREKT";
    else if (type == 38)
        code = "HT_SOLARTHERMIE";
    else if (type == 40)
        code = "HT_FC";
    return QString::fromLatin1(code);
}

QString ISFPHotWaterCode(int type)
{
    const char* code = "TWT_KESSEL_STD";
    if (type >= 8 && type <= 13)
        code = "TWT_KESSEL_NT";
    else if (type == 14 || type == 15)
        code = "TWT_KESSEL_BW";
    else if (type == 16)
        code = "TWT_NAH_FERNWAERME";
    else if (type == 17)
        code = "TWT_BHKW";
    else if ((type >= 18 && type <= 22) || type == 33)
        code = "TWT_WP";
    else if (type == 23)
        code = "TWT_WP_SORPTIONS";
    else if (type == 24)
        code = "TWT_GAS_SPEICHER";
    else if (type == 25)
        code = "TWT_ELEKTRO_DURCHLAUF";
    else if (type == 26)
        code = "TWT_ELEKTRO_SPEICHER";
    else if (type == 27)
        code = "TWT_SOLARTHERMIE";
    return QString::fromLatin1(code);
}

QString ISFPHeatNetworkCode(int value)
{
    return QString::fromLatin1(value == 0 ? "VWN_FERNWAERME" : value == 1 ? "VWN_NAHWAERME" : "VWN_KEINES");
}

QString ISFPPlanningStateCode(int value)
{
    return QString::fromLatin1(value == 0 ? "SPW_ABGESCHLOSSEN" : value == 1 ? "SPW_IN_ARBEIT" : "SPW_KEINE_ANGABEN");
}

const std::array<const char*, 2> ISFPGeschlechtCodes = {"G_Weiblich", "G_Maennlich"};
const std::array<const char*, 2> ISFPKellerCodes = {"unbeheizt", "beheizt"};
const std::array<const char*, 8> ISFPLEKCodes = {"LEK_FREI", "LEK_UNG_ABL", "LEK_ZEIT_ABL", "LEK_BED_ABL",
                                                 "LEK_WRG",  "LEK_EFF_WRG", "LEK_SENS_EFF_WRG", "LEK_SENS_PH"};
const std::array<const char*, 23> ISFPEACodes = {
    "EA_FREI",   "EA_OEL",          "EA_ERDGAS", "EA_ERDGAS",     "EA_KOHLE",  "EA_KOHLE",
    "EA_FERNWAERME", "EA_FERNWAERME", "EA_FERNWAERME", "EA_FERNWAERME", "EA_STROM_NORMAL", "EA_HOLZ",
    "EA_HOLZ",   "EA_ERDGAS",       "EA_ERDGAS", "EA_OEL",        "EA_HOLZ",   "EA_STROM_NORMAL",
    "EA_ERDGAS", "EA_ERDGAS",       "EA_OEL",    "EA_FERNWAERME", "EA_FERNWAERME"};
const std::array<const char*, 8> ISFPEHCodes = {"EH_NONE", "EH_Denkmal", "EH_Denkmal", "EH_Denkmal",
                                                "EH_85",   "EH_70",      "EH_55",      "EH_40"};
const std::array<const char*, 4> ISFPEZCodes = {"EZ_FREISTEHEND", "EZ_EINSEITIG", "EZ_ZWEISEITIG", "EZ_ZWEISEITIG"};
const std::array<const char*, 3> ISFPGACodes = {"GA_NORMAL", "GA_DENKMAL", "GA_GESCHUETZTES_GEBAEUDE"};
const std::array<const char*, 3> ISFPWICodes = {"WI_NONE", "WI_DEFAULT", "WI_CUSTOM"};
const std::array<const char*, 5> ISFPLDKCodes = {"LDK_1a", "LDK_1b", "LDK_2", "LDK_3", "LDK_4"};
const std::array<const char*, 4> ISFPEHKCodes = {"EHK_NONE", "EHK_ABRECHNUNG", "EHK_VERGLEICHSPORTAL", "EHK_FREI"};
const std::array<const char*, 7> ISFPSKCodes = {"SK_WAND",     "SK_DACH",       "SK_FENSTER", "SK_BODEN",
                                                "SK_LUEFTUNG", "SK_WARMWASSER", "SK_HEIZUNG"};
