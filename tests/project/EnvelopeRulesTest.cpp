// The rules of the envelope pages and the entry grids without their widgets.

#include "TabellenRegelnFakes.h"

#include "model/Referenztabellen.h"
#include "model/TabellenHelfer.h"
#include "platform/os/Numbers.h"
#include "sheet/EntryRules.h"
#include "project/EnvelopeRules.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

struct TEnvelope : TRegelnProjekt {
    TEnvelope() { regeln->HookActiveVariant(false); }
    void AddRow(TMemTable& table, const QVariantMap& values) { Add(table, values); }
};

}  // namespace

TEST(EnvelopeRules, GroundSlabBOfAnElementIsWrittenOnlyAboveTheMinimum)
{
    struct Case {
        double a, p;
        bool written;
        double b;
    };
    for (const Case& c : {Case{0.5, 4, true, 0.25}, Case{0.01, 4, false, 0}, Case{0.5, 0.01, false, 0}}) {
        double b = 0;
        EXPECT_EQ(GroundSlabB(c.a, c.p, 0.01, b), c.written) << c.a << " " << c.p;
        if (c.written) {
            EXPECT_DOUBLE_EQ(b, c.b);
        }
    }
}

TEST(EnvelopeRules, TheBStrichEditFollowsTheComponentTypeOfTheConstruction)
{
    TEnvelope p;
    TMemTable typen(u("BauteilTypTabelle"));
    typen.SetFields(TReferenzTabellen::Schema(typen.Name()));
    typen.Open();
    for (int typ = 1; typ <= 10; ++typ) {
        typen.Append();
        typen.FieldByName(u("Nr.")).SetAsInteger(100 + typ);
        typen.FieldByName(u("Typ")).SetAsInteger(typ);
        typen.Post();
    }
    for (int typ = 1; typ <= 10; ++typ)
        p.AddRow(p.T().AufbauTabelle, {{"ID", typ}, {"Bauteilname", u("A%1").arg(typ)}, {"Bauteiltyp", 100 + typ}});
    for (int typ = 1; typ <= 10; ++typ)
        EXPECT_EQ(BStrichShown(typ, &p.T().AufbauTabelle, &typen), typ == 4 || typ == 6 || typ == 7 || typ == 9) << typ;
    EXPECT_FALSE(BStrichShown(99, &p.T().AufbauTabelle, &typen));
}

TEST(EnvelopeRules, AnElementAssignedToARoomTakesItsZoneWithItsWindows)
{
    TEnvelope p;
    TPrjTables2& t = p.T();
    p.AddRow(t.ZonenTabelle, {{"ID", 6}, {"Bezeichnung", u("Büro")}});
    p.AddRow(t.RoomTabelle, {{"ID", 30}, {"Bauteilname", u("R1")}, {"Zone", 6}});
    p.AddRow(t.FlaechenTabelle, {{"ID", 40}, {"Bauteilname", u("Wand")}, {"Zone innen", 5}});
    p.AddRow(t.FensterTabelle, {{"ID", 41}, {"Bauteilname", u("F1")}, {"BauteilNr", 40}, {"Zone Von", 5}});
    p.AddRow(t.FensterTabelle, {{"ID", 42}, {"Bauteilname", u("F2")}, {"BauteilNr", 99}, {"Zone Von", 5}});
    TMemTable& element = t.FlaechenTabelle;
    element.Edit();
    element.FieldByName(u("RoomID")).SetAsInteger(30);

    EXPECT_FALSE(AssignElementRoom(element, &t.RoomTabelle, &t.CalcFensterTabelle));
    EXPECT_EQ(IntOf(element, u("Zone innen")), 6);
    EXPECT_EQ(RowWithID(t.FensterTabelle, 41).Value(u("Zone Von")).toInt(), 6);
    EXPECT_EQ(RowWithID(t.FensterTabelle, 41).Value(u("RoomID")).toInt(), 30);
    EXPECT_EQ(RowWithID(t.FensterTabelle, 42).Value(u("Zone Von")).toInt(), 5);

    // A room that no longer exists: the element loses it and the zone choice is free again.
    element.FieldByName(u("RoomID")).SetAsInteger(31);
    element.FieldByName(u("IsOwnedByRoom")).SetAsBoolean(true);
    EXPECT_TRUE(AssignElementRoom(element, &t.RoomTabelle, &t.CalcFensterTabelle));
    EXPECT_TRUE(element.FieldByName(u("RoomID")).IsNull());
    EXPECT_FALSE(element.FieldByName(u("IsOwnedByRoom")).AsBoolean());
    EXPECT_TRUE(RowWithID(t.FensterTabelle, 41).Value(u("RoomID")).isNull());
}

TEST(EnvelopeRules, TheElementChoicesAreLimitedToARealZone)
{
    EXPECT_EQ(ElementZoneFilter(4), QString());
    EXPECT_EQ(ElementZoneFilter(5), u("[Zone innen] = 5"));
    EXPECT_EQ(LightingZoneFilter(3), QString());
    EXPECT_EQ(LightingZoneFilter(12), u("Zone = 12"));
}

TEST(EnvelopeRules, AWindowWithTheBuildUpsAreaShowsItTimesItsCountAndAddsItToTheFooter)
{
    TEnvelope p;
    TPrjTables2& t = p.T();
    p.AddRow(t.FAufbauTabelle, {{"ID", 10}, {"Bauteilname", u("Std")}, {"CalcFlaechenType", 2}, {"Flaeche", 2.0},
                                {"Uw", 1.3}});
    p.AddRow(t.FAufbauTabelle, {{"ID", 11}, {"Bauteilname", u("Eigen")}, {"CalcFlaechenType", 0}, {"Flaeche", 5.0},
                                {"Uw", 1.1}});
    p.AddRow(t.FensterTabelle, {{"ID", 20}, {"Bauteilname", u("Std")}, {"UseStandardUw", true}, {"AufbauID", 10},
                                {"Faktor", 3}, {"Flaeche", 1.0}, {"Uw", 0.9}});
    p.AddRow(t.FensterTabelle, {{"ID", 21}, {"Bauteilname", u("Eigen")}, {"UseStandardUw", true}, {"AufbauID", 11},
                                {"Faktor", 2}, {"Flaeche", 1.5}, {"Uw", 0.9}});
    p.AddRow(t.FensterTabelle, {{"ID", 22}, {"Bauteilname", u("Fehlt")}, {"UseStandardUw", true}, {"AufbauID", 99},
                                {"Faktor", 1}, {"Flaeche", 4.0}});
    const TMemTable& f = t.FensterTabelle;
    EXPECT_EQ(WindowGesamtText(RowWithID(f, 20), t.CalcFAufbauTabelle), u("6,00"));
    EXPECT_EQ(WindowUwText(RowWithID(f, 20), t.CalcFAufbauTabelle), u("1,30"));
    // On the standard Uw the build-up's Uw counts also when the window keeps its own area.
    EXPECT_EQ(WindowUwText(RowWithID(f, 21), t.CalcFAufbauTabelle), u("1,10"));
    EXPECT_EQ(WindowUwText(RowWithID(f, 22), t.CalcFAufbauTabelle), QString());
    EXPECT_EQ(WindowGesamtText(RowWithID(f, 22), t.CalcFAufbauTabelle), QString());
    const double own = RowWithID(f, 21).Value(u("Gesamtflaeche")).toDouble();
    EXPECT_DOUBLE_EQ(WindowAreaSum(f, t.CalcFAufbauTabelle), 6.0 + own);
    EXPECT_EQ(WindowAreaSumText(6.5), u("6,50 m²"));

    // The sheet label is blue while its sheet is used, except for the window on its build-up's area.
    EXPECT_FALSE(WindowSheetLabelBlue(true, RowWithID(f, 20), t.CalcFAufbauTabelle));
    EXPECT_TRUE(WindowSheetLabelBlue(true, RowWithID(f, 21), t.CalcFAufbauTabelle));
    EXPECT_FALSE(WindowSheetLabelBlue(false, RowWithID(f, 21), t.CalcFAufbauTabelle));
}

TEST(EnvelopeRules, GlazingTypesSwitchTheWindowGeometryShownOnlyInANonResidentialProject)
{
    for (int glazing : {0, 1, 2, 5}) {
        const TWindowGeoLayout l = WindowGeoLayout(glazing, true);
        EXPECT_EQ(l.captions[0], u("h Brüstung [m]")) << glazing;
        EXPECT_EQ(l.shown, (std::array<bool, 4>{true, true, false, true})) << glazing;
    }
    for (int glazing : {3, 4}) {
        const TWindowGeoLayout l = WindowGeoLayout(glazing, true);
        EXPECT_EQ(l.captions[3], u("x Oberlicht [m]")) << glazing;
        EXPECT_TRUE(l.hints[0].startsWith(u("Breite des Oberlichtes in Ost-West-Richtung [m]\r\n"))) << glazing;
        EXPECT_EQ(l.shown, (std::array<bool, 4>{true, true, true, true})) << glazing;
    }
    const TWindowGeoLayout residential = WindowGeoLayout(3, false);
    EXPECT_EQ(residential.shown, (std::array<bool, 4>{}));
    EXPECT_FALSE(residential.labelShown);
}

TEST(EnvelopeRules, RoofLightTypesShowTheirGeometryEdits)
{
    TRoofGeoLayout l;
    ASSERT_TRUE(RoofGeoLayout(4, l));
    EXPECT_EQ(l.shown, (std::array<bool, 6>{true, true, true, false, false, false}));
    EXPECT_EQ(l.captions[2], u("hg Shed  [m]"));
    ASSERT_TRUE(RoofGeoLayout(3, l));
    EXPECT_EQ(l.shown, (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_EQ(l.hints[5], u("Länge Rohbauöffnung Oberlicht\r\n(siehe DIN 18599 T4 Bild 11)"));
    ASSERT_TRUE(RoofGeoLayout(1, l));
    EXPECT_EQ(l.shown, (std::array<bool, 6>{}));
    // An unknown value leaves the layout as it was.
    l.shown[0] = true;
    EXPECT_FALSE(RoofGeoLayout(7, l));
    EXPECT_TRUE(l.shown[0]);
}

TEST(EnvelopeRules, RequirementTablesAreLimitedByTheCalculationMode)
{
    EXPECT_EQ(RequirementFilter(modeGEGElements, 3), u("ID < 100 and Typ = 3"));
    EXPECT_EQ(RequirementFilter(modeElementsKfW, 3), u("ID > 100 and Typ = 3"));
    EXPECT_EQ(RequirementFilter(modeGEG, 3), u("Typ = 3"));
    EXPECT_EQ(RequirementFilter2(modeGEGElements), u("ID < 100 and Typ = 7"));
}

TEST(EnvelopeRules, GridRules)
{
    EXPECT_EQ(HeaderClickSortInfo(u("Bauteilname"), true), (TSortInfo{u("Bauteilname"), 2}));
    EXPECT_EQ(HeaderClickSortInfo(QString(50, QLatin1Char('x')), false).FieldName.size(), 40);
    EXPECT_EQ(HeaderClickSortInfo(u("Flaeche"), false).SortOrder, 1);

    EXPECT_TRUE(RowDropAccepted(false, 1, false, true, false));
    EXPECT_FALSE(RowDropAccepted(true, 1, false, true, false));
    EXPECT_FALSE(RowDropAccepted(false, 2, false, true, false));
    EXPECT_FALSE(RowDropAccepted(false, 1, true, true, false));
    EXPECT_FALSE(RowDropAccepted(false, 1, false, false, false));
    EXPECT_FALSE(RowDropAccepted(false, 1, false, true, true));

    EXPECT_EQ(GridDoubleClick(false, false, 445), gdcOpenPanel);
    EXPECT_EQ(GridDoubleClick(false, false, 446), gdcNone);
    EXPECT_EQ(GridDoubleClick(true, false, 440), gdcOpenPanel);
    EXPECT_EQ(GridDoubleClick(true, false, 441), gdcNone);
    EXPECT_EQ(GridDoubleClick(false, true, 446), gdcOpenEditor);
    EXPECT_EQ(GridDoubleClick(false, true, 300), gdcOpenPanel);
}
