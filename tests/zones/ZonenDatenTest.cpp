// The rules of the small zone and project data dialogs: soil categories, the ventilation concept,
// building-type shares and zone airtightness.

#include "zones/DIN1946.h"
#include "zones/Gebaeudetyp.h"
#include "zones/GroundData.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Three suites share this fixture through aliases, so their tests all start from a row that
// NewProject has just filled. Members are built in declaration order: the separator scope is in
// force before the document is constructed and ends after it is destroyed.
struct TProjektRow : ::testing::Test {
    // The flow text expected as "31,8 m³/(h * NE)" depends on this comma; without the scope the
    // result could follow the machine's own setting.
    TDecimalSeparatorScope comma{QLatin1Char(',')};
    TProjektDokument doc{prjWG, AppPaths().TempDir, QString()};
    void SetUp() override
    {
        // The sink discards messages and must be in place before NewProject runs. TearDown puts an
        // empty function back so the next suite does not inherit it.
        SetMOutSink([](int, const QString&) {});
        doc.NewProject();
    }
    void TearDown() override { SetMOutSink({}); }
    TMemTable& Projekt() { return doc.PTabellen->ProjektTabelle; }
    void Set(const char* field, const QVariant& value)
    {
        // KbmEdit runs before the write, which lets a test call Set directly after a Post.
        TProjektDokument::KbmEdit(Projekt());
        Projekt().FieldByName(S(field)).SetValue(value);
    }
    double Float(const char* field) { return Projekt().FieldByName(S(field)).AsFloat(); }
};

using SoilCategories = TProjektRow;

TEST_F(SoilCategories, ACategoryWritesItsValuesAndUserDefinedKeepsThem)
{
    Set("GroundType", 3);
    Set("GroundLamda", 1.8);
    Projekt().Post();
    // Type 3 leaves the fields open for input, so the 1.8 typed above survives.
    EXPECT_FALSE(ApplySoilCategory(Projekt()).readOnly);
    EXPECT_DOUBLE_EQ(Float("GroundLamda"), 1.8);

    Set("GroundType", 1);
    // Posting first matters: the dsEdit state checked below can then come only from
    // ApplySoilCategory, which reopens the row to write its values.
    Projekt().Post();
    EXPECT_TRUE(ApplySoilCategory(Projekt()).readOnly);
    EXPECT_EQ(Projekt().State(), dsEdit);
    EXPECT_DOUBLE_EQ(Float("GroundLamda"), 2.0);
    EXPECT_DOUBLE_EQ(Float("GroundRho"), 2000);

    // Going from type 1 back to 3 clears nothing: 2.0 and 2000 stay as the starting point for the
    // user's own figures.
    Set("GroundType", 3);
    EXPECT_FALSE(ApplySoilCategory(Projekt()).readOnly);
    EXPECT_DOUBLE_EQ(Float("GroundLamda"), 2.0);
    EXPECT_DOUBLE_EQ(Float("GroundRho"), 2000);

    const struct {
        int type;
        double lambda, rho;
    } table[] = {{0, 1.5, 3000}, {2, 3.5, 2000}};
    for (const auto& c : table) {
        const TSoilCategory sc = SoilCategory(c.type);
        // A category without a value would give 0 here and fail, since the expected figures are
        // all above zero.
        EXPECT_DOUBLE_EQ(sc.lambda.value_or(0), c.lambda);
        EXPECT_DOUBLE_EQ(sc.rho.value_or(0), c.rho);
    }
}

using Ventilation = TProjektRow;

TEST_F(Ventilation, WorkedCaseGivesFlowsFactorsAndVerdict)
{
    Set("DIN1946_A", 100.0);
    Set("DIN1946_WS", 0);
    Set("DIN1946_Belegung", 0);
    Set("DIN1946_n50", 1.5);
    Set("DIN1946_Geschosse", 0);
    Set("DIN1946_Windlage", 1);
    Set("DIN1946_Windklasse", 1);
    Set("DIN1946_Hoehenlage", 0);
    Set("DIN1946_Fassade", 0);
    Set("DIN1946_NoWindowRoom", false);
    // Worked result: q_FL is 0.3 × 106 = 31.8, while infiltration supplies 30. The supply falls
    // short by 1.8, so measures are needed and the text says "kleiner".
    const TDIN1946Ergebnis r = CalcDIN1946(Projekt());
    EXPECT_NEAR(r.q_NL, 106, 1e-9);
    EXPECT_NEAR(r.q_FL, 31.8, 1e-9);
    EXPECT_NEAR(r.f_Wind, 2.0, 1e-12);
    EXPECT_NEAR(r.e_z, 0.08, 1e-12);
    EXPECT_NEAR(r.q_INF, 30, 1e-9);
    EXPECT_TRUE(DIN1946MeasuresNeeded(r));
    EXPECT_TRUE(r.str_DIN1946.contains(S("q|Dv|D,|Di|Dn|Df|D,|Dw|Di|Dr|Dk ist kleiner als")));
    // The verdict spells the symbol plainly as "qv,inf,wirk", while str_DIN1946 carries "|D"
    // markers between the letters.
    EXPECT_TRUE(DIN1946Verdict(r).startsWith(
        S("Der durch Infiltration im Gebäude vorhandene wirksame Außenluftvolumenstrom qv,inf,wirk ist kleiner")));
    EXPECT_TRUE(DIN1946Verdict(r).endsWith(S("Es sind daher weitere lüftungstechnische Maßnahmen notwendig.")));
    EXPECT_EQ(DIN1946FlowText(r.q_FL), S("31,8 m³/(h * NE)"));

    // A leakier, multi-storey unit has enough infiltration; windowless rooms add their sentence.
    Set("DIN1946_n50", 4.5);
    Set("DIN1946_Geschosse", 1);
    Set("DIN1946_NoWindowRoom", true);
    const TDIN1946Ergebnis g = CalcDIN1946(Projekt());
    EXPECT_FALSE(DIN1946MeasuresNeeded(g));
    EXPECT_TRUE(g.str_DIN1946.contains(S("ist größer als")));
    EXPECT_TRUE(g.str_DIN1946.endsWith(S("keine weiteren lüftungstechnischen Maßnahmen notwendig.\r\rEs sind Räume "
                                         "ohne Fenster vorhanden, diese müssen nach den Vorgaben der  DIN 18017-3:2009 "
                                         "geplant und umgesetzt werden.")));
}

TEST_F(Ventilation, AChoiceWithoutValueKeepsThePreviousFactor)
{
    // Class 7 has no factor of its own, so f_Lage is carried over from the result passed in, here
    // 0.6.
    Set("DIN1946_Windklasse", 7);
    TDIN1946Ergebnis previous;
    previous.f_Lage = 0.6;
    EXPECT_DOUBLE_EQ(CalcDIN1946(Projekt(), previous).f_Lage, 0.6);
    // From a fresh result the factor is 0 and so is the wind factor.
    EXPECT_DOUBLE_EQ(CalcDIN1946(Projekt()).f_Wind, 0);
}

TEST(DIN1946Area, PresetFromLivingAreaOrUsableAreaCappedAt600)
{
    EXPECT_DOUBLE_EQ(DIN1946PresetArea(120, 150), 120);
    // An area of 0.0005 counts as not entered, so the second argument, 150, is used.
    EXPECT_DOUBLE_EQ(DIN1946PresetArea(0.0005, 150), 150);
    EXPECT_DOUBLE_EQ(DIN1946PresetArea(0, 900), 600);
}

using BuildingTypes = TProjektRow;

TEST_F(BuildingTypes, EmptyTypesBecomeZeroAndTheSharesMustAddUpTo100)
{
    Set("Gebaeudetyp", S("5"));
    Projekt().Post();
    EXPECT_TRUE(FillEmptyGebaeudetypen(Projekt()));
    // An existing entry is left alone; the two types that were never set become "0".
    EXPECT_EQ(Projekt().FieldByName(S("Gebaeudetyp")).AsString(), S("5"));
    EXPECT_EQ(Projekt().FieldByName(S("Gebaeudetyp2")).AsString(), S("0"));
    EXPECT_EQ(Projekt().FieldByName(S("Gebaeudetyp3")).AsString(), S("0"));
    const struct {
        int a, b, c;
        const char* error;
    } cases[] = {{50, 30, 20, ""}, {50, 30, 10, "Die Summe der einzelnen Anteile muss immer 100% betragen!"}};
    // The shares are read back without a Post, so the sum works on the row while it is still being
    // edited. 50 + 30 + 20 = 100 gives an empty text, 50 + 30 + 10 = 90 gives the message.
    for (const auto& c : cases) {
        Set("GTypAnteil1", c.a);
        Set("GTypAnteil2", c.b);
        Set("GTypAnteil3", c.c);
        EXPECT_EQ(GebaeudetypCloseError(GebaeudetypSumme(Projekt())), S(c.error));
    }
}

TEST(ZoneDichtheit, CategoryFiveAloneEnablesTheMeasuredValue)
{
    // The last row shows that the use flag outranks the category: with it off, even category 5
    // leaves both inputs disabled.
    const struct {
        bool use;
        int kategorie;
        bool kat, n50;
    } cases[] = {{true, 2, true, false}, {true, 5, true, true}, {false, 5, false, false}};
    for (const auto& c : cases) {
        const TDichtheitFreigabe f = DichtheitFreigabe(c.use, c.kategorie);
        EXPECT_EQ(f.kategorie, c.kat) << c.kategorie;
        EXPECT_EQ(f.n50, c.n50) << c.kategorie;
    }
}

}  // namespace
