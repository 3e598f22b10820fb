/*
 * Builds the column definitions of the old tables as text and compares a row with a build-up row
 * field by field. Each definition gives a name in backticks, a type, an optional default and an
 * optional tag, with semicolons between columns. The tags written here steer IsSameBuildUp through
 * Excluded, so changing one changes which build-ups count as identical. The numbered names are
 * also those that OldBuildUp.cpp looks up by text, where a renamed column would read as empty or 0
 * without an error.
 */
#include "exchange/OldLayouts.h"

#include <QStringList>
#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The layer families of the old layouts, each with the members 1 to 16, family after family.
QString LayerFamilies()
{
    // 18 families of 16 members make 288 columns. Color, Schraffur and Kategorie are also
    // numbered, but stand at other places in the layouts and come from Numbered.
    static const char* const families[][2] = {
        {"B", "atext 80"}, {"D", "float"},    {"A", "float"},   {"Di", "float"},  {"Wk", "float"},  {"Wl", "float"},
        {"Dmin", "float"}, {"Dmax", "float"}, {"Sc", "float"},  {"Scv", "bool"},  {"Ab", "atext 8"}, {"Kap", "bool"},
        {"Ww", "float"},   {"Wwv", "bool"},   {"TWD", "bool"},  {"gTWD", "float"}, {"Kat", "int"},   {"Typ", "int"}};
    QStringList out;
    for (const auto& family : families)
        for (int i = 1; i <= 16; ++i)
            out << QStringLiteral("`%1%2` %3").arg(S(family[0])).arg(i).arg(S(family[1]));
    // The join puts separators between columns only, so the callers supply the "; " before and
    // after the block.
    return out.join(QStringLiteral("; "));
}

// One family on its own, in the same form: Color with int gives `Color1` int to `Color16` int.
QString Numbered(const char* name, const char* type)
{
    QStringList out;
    for (int i = 1; i <= 16; ++i)
        out << QStringLiteral("`%1%2` %3").arg(S(name)).arg(i).arg(S(type));
    return out.join(QStringLiteral("; "));
}

// The two sides differ because -1 matters only on the build-up. Bauteilname is untagged in an old
// element but tagged -1 in the construction, and that alone keeps it out of the comparison.
bool Excluded(const TField& f, bool buildUpSide)
{
    return buildUpSide ? (f.Tag() == -1 || f.Tag() == 1) : f.Tag() == 1;
}

bool SameValue(const TField& a, const TField& b)
{
    // Equal texts settle the matter before any number is read, whatever the field types are.
    const QString ta = a.AsString();
    const QString tb = b.AsString();
    if (ta == tb)
        return true;
    // One float side is enough for a numeric comparison, so an integer 1 equals a float 1.0 even
    // if their texts differ.
    if (a.DataType() != ftFloat && b.DataType() != ftFloat)
        return false;
    // A null is not taken as 0: against a stored 0 it counts as different unless the texts already
    // matched.
    if (a.IsNull() || b.IsNull())
        return false;
    const double x = a.AsFloat();
    const double y = b.AsFloat();
    // 0.35 and 0.35004 are the same, 0.35 and 0.36 are not. NaN and infinity match nothing here.
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x - y) <= 0.0001;
}

} // namespace

// ID and both names carry -1, so constructions that differ only in these count as the same
// build-up. The defaults use the decimal comma.
QString OldConstructionColumns()
{
    return S("`ID` int t-1; `Bauteilname` text 60 t-1; `Name` text 120 t-1; `Absorption` float = 0,5; "
             "`Bauteiltyp` int = 1; `Modus` text 1 = \"B\"; `UWert` float; `RWert pauschal` float; `Dummy` float t1; "
             "`Ai` float = 0,13; `Aa` float = 0,04; `Drucken` bool = TRUE t1; `Feuchte` bool = FALSE t1; `Fri` float; "
             "`Abstrahlung` float = 0,8; `Anteil FH` float; `kkorr` float; `R` float; `RDIN` float; ") +
           LayerFamilies() +
           S("; `UMemoUsed` bool = FALSE; `DruckRmin` bool = TRUE t1; `DruckTAV` bool = FALSE t1; "
             "`Utypisch` bool = FALSE t1; `RWert` float t1; `SortOrder` int t1; ") +
           Numbered("Color", "int") + S("; ") + Numbered("Schraffur", "int") + S("; `UReferenz` bool = FALSE; ") +
           Numbered("Kategorie", "int") +
           S("; `UseForRefU` bool = FALSE; `GUID` text 38 t1; `Feuchte13788` bool = FALSE; `BTNachweisTyp` int; "
             "`BTNachweisNiedrig` bool = FALSE");
}

// Area, inclination and zones have no counterpart among the construction columns, so elements of
// different size or position can share one build-up.
QString OldElementColumns()
{
    return S("`ID` int; `Bauteilname` text 60; `Name` text 200 t1; `Flaeche` float; `Zone innen` int = 3; "
             "`Zone aussen` int = 0; `Absorption` float = 0,5; `FMemo` memo; `Investition` float t1; "
             "`MemoUsed` bool = FALSE; `Bauteiltyp` int = 1; `Modus` text 1 = \"B\"; `UWert` float; "
             "`RWert pauschal` float; `Dummy` float t1; `Ai` float = 0,13; `Aa` float = 0,04; `Neigung` float = 90; "
             "`Drucken` bool = TRUE t1; `Feuchte` bool = FALSE t1; `Ausrichtung` int16; `Z` float = 0,9; `Fri` float; "
             "`Abstrahlung` float = 0,8; `Anteil FH` float; `kkorr` float; `R` float; `RDIN` float; "
             "`InvestMemo` memo t1; `InvestMemoUsed` bool = FALSE t1; ") +
           LayerFamilies() +
           S("; `UMemoUsed` bool = FALSE; `DruckRmin` bool = TRUE t1; `DruckTAV` bool = FALSE t1; "
             "`Utypisch` bool = FALSE t1; `BauteilNr` int; `Anetto` float t1; `RWert` float t1; `SortOrder` int t1; "
             "`BBoden` float; `ABoden` float; `PBoden` float; `AufbauID` int; ") +
           Numbered("Color", "int") + S("; ") + Numbered("Schraffur", "int") + S("; `UReferenz` bool = FALSE; ") +
           Numbered("Kategorie", "int") +
           S("; `UseForRefU` bool = FALSE; `GUID` text 200 t1; `Modified` int; `Feuchte13788` bool = FALSE");
}

// gtot is tagged 1 here but untagged in the window build-up. The tag on this side is what leaves
// it out when a window is compared with a build-up.
QString OldWindowColumns()
{
    return S("`ID` int; `Bauteilname` text 60; `Ug` float; `Uw` float; `G` float; `Rahmenanteil` float = 40; "
             "`Neigung` float = 90; `Z` float = 0,9; `F` float = 1; `FMemo` memo; `Investition` float t1; "
             "`MemoUsed` bool = FALSE; `Ausrichtung` int16; `Flaeche` float; `BauteilNr` int; `Zone Von` int = 3; "
             "`Zone Zu` int = 0; `Uf` float; `Paneelanteil` float; `Up` float; `Psig` float; `Psip` float; `lg` float; "
             "`lp` float; `UwMemoUsed` bool = FALSE; `Faktor` int = 1; `RAMemoUsed` bool = FALSE; `RAMemo` memo; "
             "`RAFlaeche` float; `lgMemo` memo; `lgMemoUsed` bool = FALSE; `lpMemo` memo; `lpMemoUsed` bool = FALSE; "
             "`InvestMemo` memo t1; `InvestMemoUsed` bool = FALSE t1; `PAMemo` memo; `PAMemoUsed` bool = FALSE; "
             "`PAFlaeche` float; `Verglasung` text 80; `Drucken` bool = TRUE t1; `dU` float; `WBSubAf` bool = FALSE; "
             "`Utypisch` bool = FALSE t1; `SortOrder` int t1; `tD65` float; `Fv` float = 0,9; `gtot` float t1; "
             "`agtot` float t1; `SolarProtection` int = 0; `zSo` float = 0,9; `agtotSo` float; "
             "`SolarProtectionControl` int = 0; `NoSubA` bool = FALSE; `Gesamtflaeche` float t1; "
             "`SolarProtectionType` int = 1");
}

// Uw, Flaeche, Rahmenanteil and the edge lengths are tagged -1: they depend on the single window,
// so windows of different size with the same glazing and frame values match one build-up.
QString OldWindowBuildUpColumns()
{
    return S("`ID` int t-1; `Bauteilname` text 60 t-1; `Ug` float; `G` float; `Uf` float; `Up` float; `Psig` float; "
             "`Psip` float; `dU` float; `SortOrder` int t1; `tD65` float; `gtot` float; `SolarProtection` int = 0; "
             "`SolarProtectionControl` int = 0; `gMemoUsed` bool = FALSE; `SolarProtectionType` int = 1; "
             "`ENEVGlazingType` int = 0; `rhov` float; `rhovs` float; `taueB` float; `tauvB` float; `rhoeB` float; "
             "`rhoeBs` float; `rhovB` float; `rhovBs` float; `PosShading` int; `OpeningShading` int; `RoofGeo1` float; "
             "`RoofGeo2` float; `RoofGeo3` float; `RoofGeo4` float; `RoofGeo5` float; `RoofGeo6` float; "
             "`Uw` float t-1; `GUID` text 38 t1; `BTNachweisTyp` int; `BTNachweisNiedrig` bool = FALSE; "
             "`Rahmenanteil` float = 40 t-1; `Flaeche` float t-1; `Paneelanteil` float t-1; `lg` float t-1; "
             "`lp` float t-1; `UwMemoUsed` bool = FALSE t-1");
}

bool IsSameBuildUp(const TMemTable& source, const TMemTable& buildUp)
{
    // Runs over the fields of the build-up, so columns that only source has are never looked at
    // and swapping the arguments can change the result. If no field is left to compare, the answer
    // is true.
    for (int i = 0; i < buildUp.FieldCount(); ++i) {
        const TField& b = buildUp.Fields(i);
        if (b.Calculated() || Excluded(b, true))
            continue;
        const TField* s = source.FindField(b.FieldName());
        if (!s || Excluded(*s, false))
            continue;
        if (!SameValue(*s, b))
            return false;
    }
    return true;
}
