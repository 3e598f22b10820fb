// The geometry assistant without its window: formulas, orientation, page checks, the shipped
// catalogues and the run on the master data of a new project.

#include "zones/GeometrieAssi.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "sheet/ProjektParser.h"
#include "sheet/Spread.h"

#include <QMap>
#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// --- Formulas ---------------------------------------------------------------------------------

TEST(GeometrieAssi, IndexCharactersNameTheInputs)
{
    // Digits stand for 0 to 9 and letters go on from 10, so a single character is enough for an
    // index above 9. The letters a to h cover the heights h1 to h8, and i is the roof pitch.
    EXPECT_EQ(GeoAssiVarIndex(QLatin1Char('0')), 0);
    EXPECT_EQ(GeoAssiVarIndex(QLatin1Char('9')), 9);
    EXPECT_EQ(GeoAssiVarIndex(QLatin1Char('a')), 10);
    EXPECT_EQ(GeoAssiVarIndex(QLatin1Char('h')), 17);
    EXPECT_EQ(GeoAssiVarIndex(QLatin1Char('i')), geDN);
    EXPECT_EQ(GeoAssiEingabeName(geDN), S("DN"));
}

// A catalogue field holds six index characters, a blank and the formula. The characters bind the
// formula's variables in order, X first and V last, and 0 leaves a variable unbound. An x is a
// placeholder for the height of the wall being entered, so one formula serves several storeys.
TEST(GeometrieAssi, FormulaStringsBindInputsAndReplaceTheStoreyCharacter)
{
    struct TCase {
        const char* field;
        // How many of the six characters are bound; with 5 the last index stays 0 whatever the
        // field says.
        int bound;
        // Takes the place of x: with 'e' the field "45x000" binds 4, 5 and 14.
        char wall;
        std::array<int, 6> index;
        const char* text;
    };
    const TCase cases[] = {
        {"1x0000 X*Y", 6, 'a', {1, 10, 0, 0, 0, 0}, "X*Y"},       // storey h1
        {"45x000 (X+Y)*Z", 6, 'e', {4, 5, 14, 0, 0, 0}, "(X+Y)*Z"},  // knee wall h5
        {"1x0000 X*Y", 6, 'g', {1, 16, 0, 0, 0, 0}, "X*Y"},       // basement walls h7
        {"1x0000 X*Y", 6, 'h', {1, 17, 0, 0, 0, 0}, "X*Y"},       // plinth h8
        {"149800 X*Y*Z*(1-Z/(2*T))", 6, '0', {1, 4, 9, 8, 0, 0}, "X*Y*Z*(1-Z/(2*T))"},
        {"123456 X", 5, '0', {1, 2, 3, 4, 5, 0}, "X"},            // V left for the height
    };
    for (const TCase& c : cases) {
        TGeoFormel f;
        ASSERT_TRUE(GeoAssiFormel(S(c.field), c.bound, QLatin1Char(c.wall), f)) << c.field;
        EXPECT_EQ(f.index, c.index) << c.field;
        EXPECT_EQ(f.text, S(c.text)) << c.field;
    }
    TGeoFormel f;
    // An empty or blank field means there is no formula; the false result lets callers skip it.
    EXPECT_FALSE(GeoAssiFormel(QString(), 6, QLatin1Char('0'), f));
    EXPECT_FALSE(GeoAssiFormel(S("   "), 6, QLatin1Char('0'), f));
}

TEST(GeometrieAssi, ParserValuesOfBoundInputsAndUnboundKeepTheirTexts)
{
    TProjektParser parser;
    // The old texts make visible which entries the call overwrites: bound ones change, unbound
    // ones keep "alt".
    parser.ParserValues = {S("alt"), S("alt"), S("alt"), S("alt"), S("alt"), S("alt")};
    TGeoEingaben in{};
    in[geB1] = 10;
    in[geH1] = 2.75f;
    GeoAssiSetParserValues(parser, {1, 10, 0, 0, 0, 0}, in);
    // Values reach the parser as text with a decimal comma and four decimals, which limits the
    // accuracy of what the formulas return. Later tests choose their tolerances accordingly.
    EXPECT_EQ(parser.ParserValues[0], S("10,0000"));
    EXPECT_EQ(parser.ParserValues[1], S("2,7500"));
    EXPECT_EQ(parser.ParserValues[2], S("alt"));
    long double v = 0;
    ASSERT_TRUE(parser.Evaluate(S("X*Y"), v));
    EXPECT_NEAR(double(v), 27.5, 1e-9);

    // The variables of the assistant's own look-up: unbound is 0 and not found, PI is π.
    bool found = true;
    // The look-up ignores case, as the lower-case names here and "Pi" below show. found starts as
    // true, so the call itself has to clear it for the unbound Y.
    ParserGetVar({1, 0, 0, 0, 0, 0}, in, S("y"), v, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(double(v), 0.0);
    ParserGetVar({1, 0, 0, 0, 0, 0}, in, S("x"), v, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(double(v), 10.0);
    ParserGetVar({}, in, S("Pi"), v, found);
    EXPECT_TRUE(found);
    EXPECT_NEAR(double(v), 3.14159265358979, 1e-12);
}

TEST(GeometrieAssi, SheetLineShowsValuesOrParameterNamesOfBoundNonZeroInputs)
{
    TGeoEingaben in{};
    in[geB1] = 10;
    in[geA1] = 8;
    in[geH1] = 2.75f;
    // T is bound to a zero input: empty like the unbound ones.
    const std::array<int, 6> index{1, 4, 0, 2, 0, 10};
    // A sheet line holds X, Y, Z and T, then the result, the text and the formula, and after these
    // the last two variables, ending with a semicolon and the line end. Numbers have three
    // decimals. V therefore stands behind the formula: 2,750.
    EXPECT_EQ(GeoAssiSheetLine(index, in, false, 220, S("Volumen EG Höhe h1 1"), S("X*Y*V")),
              S("10,000;8,000;;;220,000;Volumen EG Höhe h1 1;X*Y*V;;2,750;\r\n"));
    // With parameter names the result column keeps its number, and the zero input T stays empty
    // instead of showing b2.
    EXPECT_EQ(GeoAssiSheetLine(index, in, true, 220, S("Volumen EG Höhe h1 1"), S("X*Y*V")),
              S("b1;a1;;;220,000;Volumen EG Höhe h1 1;X*Y*V;;h1;\r\n"));
}

// --- Pages ------------------------------------------------------------------------------------

TEST(GeometrieAssi, OrientationOfTheFourFacadesByRotation)
{
    struct TCase {
        float rot;
        std::array<int, 4> ori;
    };
    // The codes are 8 N, 7 NE, 4 E, 2 SE, 1 S, 3 SW, 5 W and 6 NW. A positive rotation turns
    // façade 1 from north towards west, so 45° gives 6 and -30°, taken as 330°, gives 7. A sector
    // is 45° wide, and its boundary at 22.5° already belongs to the next one.
    const TCase cases[] = {
        {0, {8, 4, 1, 5}},       // N, O, S, W
        {360, {8, 4, 1, 5}},
        {-360, {8, 4, 1, 5}},
        {-30, {7, 2, 3, 6}},     // 330°: façade 1 north-east
        {22.5f, {6, 7, 2, 3}},   // the sector boundary turns façade 1 north-west
        {45, {6, 7, 2, 3}},
        {180, {1, 5, 8, 4}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GeoAssiOrientierung(c.rot), c.ori) << c.rot;
    EXPECT_FLOAT_EQ(GeoAssiRotNormal(-30), 330);
}

TEST(GeometrieAssi, RotationEditLeavesALoneMinusAndEmptyTextForTyping)
{
    float rot = 12.5f;
    QString back;
    // True means the text was converted and rot is set. On false rot keeps its value, and back
    // holds the text to put into the edit; an empty back leaves the edit as it is.
    EXPECT_TRUE(GeoAssiGradEingabe(S("-30,5"), rot, back));
    EXPECT_FLOAT_EQ(rot, -30.5f);
    // A lone minus or an empty edit is a stage on the way to a number. Putting the old value back
    // here would make it impossible to type "-30".
    EXPECT_FALSE(GeoAssiGradEingabe(S("-"), rot, back));
    EXPECT_TRUE(back.isEmpty());
    EXPECT_FALSE(GeoAssiGradEingabe(QString(), rot, back));
    EXPECT_TRUE(back.isEmpty());
    EXPECT_FALSE(GeoAssiGradEingabe(S("1x"), rot, back));
    // The text put back is formatted from the last valid value, -30.5, and not from the 12.5 the
    // test began with.
    EXPECT_EQ(back, S("-30,5"));
}

TEST(GeometrieAssi, KeyFilterOfNegativeTags)
{
    struct TCase {
        int tag;
        char key;
        bool passes;
        char out;
    };
    // Tag -2 lets digits, the minus and both decimal separators through and turns the point into a
    // comma. Tag -1 takes digits but no separator, and tag 0 does not filter. The backspace has to
    // pass, or a filtered edit could not be corrected.
    const TCase cases[] = {
        {-2, '.', true, ','}, {-2, ',', true, ','}, {-2, '-', true, '-'}, {-2, '7', true, '7'},
        {-2, 'a', false, 'a'}, {-1, '.', false, ','}, {-1, ',', false, ','}, {-1, '3', true, '3'},
        {0, 'a', true, 'a'},  {-2, '\b', true, '\b'},
    };
    for (const TCase& c : cases) {
        QChar out;
        EXPECT_EQ(GeoAssiTaste(c.tag, QLatin1Char(c.key), out), c.passes) << c.tag << " " << c.key;
        // The character handed back has a meaning only for a key that passes, so the refused rows
        // are not compared.
        if (c.passes) {
            EXPECT_EQ(out, QLatin1Char(c.out));
        }
    }
}

TEST(GeometrieAssi, PageChecksOfZoneAndDimensions)
{
    // The checks return the message to show; an empty string means the input is accepted.
    EXPECT_EQ(GeoAssiPruefeZone(-1), S("Es muss eine Zone für den Gebäudeabschnitt eingegeben werden."));
    EXPECT_TRUE(GeoAssiPruefeZone(5).isEmpty());

    const QString unvollstaendig = S("Die Eingabedaten sind unvollständig.\r\nBitte die Werte überprüfen.");
    // The rectangle needs b1 and a1 only: the others are emptied and 0 whatever was typed.
    const QList<bool> rechteck{true, false, false, true, false, false};
    // The order is b1, b2, b3, a1, a2, a3. Text and value of an input that the shape does not use
    // are both reset, so "x" in b3 is no error and the old 9 and 7 do not reach a formula.
    QList<QString> texts{S("10"), S("4"), S("x"), S("8,5"), S("3"), S("")};
    QList<float> values{0, 4, 9, 0, 3, 7};
    EXPECT_TRUE(GeoAssiPruefeMasse(rechteck, texts, values).isEmpty());
    EXPECT_EQ(texts, (QList<QString>{S("10"), QString(), QString(), S("8,5"), QString(), QString()}));
    EXPECT_EQ(values, (QList<float>{10, 0, 0, 8.5f, 0, 0}));

    // A required input fails in the same way whether its text does not convert, as "acht" here, or
    // is empty, as b1 below.
    QList<QString> bad{S("10"), S(""), S(""), S("acht"), S(""), S("")};
    EXPECT_EQ(GeoAssiPruefeMasse(rechteck, bad, values), unvollstaendig);
    QList<QString> empty{S(""), S(""), S(""), S("8"), S(""), S("")};
    EXPECT_EQ(GeoAssiPruefeMasse(rechteck, empty, values), unvollstaendig);
}

TEST(GeometrieAssi, HeightPageSetUpByRoofSketchAndLowerClosure)
{
    struct TCase {
        int grafik;
        bool h6, hDG, decke, giebel;
        const char *oBez, *oTyp;
        int oZa;
    };
    // The sketch number of the roof decides which heights are shown and what closes the building
    // at the top. Sketches 2 and 3 end at a cold roof space and take the zone passed in, 7; the
    // flat roof borders on outside air, zone 0. Sketch 4 has no ceiling, so its closure is only a
    // dummy.
    const TCase cases[] = {
        {1, false, false, true, false, "Flachdach", "Decke gegen Außenluft oben", 0},
        {2, false, false, true, false, "Decke gegen kalten Dachraum", "Decke gegen kalten Dachraum", 7},
        {3, true, true, true, true, "Decke gegen kalten Dachraum", "Decke gegen kalten Dachraum", 7},
        {4, true, false, false, true, "Dummy", "Außenwand", 0},
    };
    for (const TCase& c : cases) {
        const TGeoHoehenSeite s = GeoAssiHoehenSeite(c.grafik, guBodenplatte, 7);
        EXPECT_EQ(s.h6, c.h6) << c.grafik;
        EXPECT_EQ(s.hDG, c.hDG) << c.grafik;
        EXPECT_EQ(s.decke, c.decke) << c.grafik;
        EXPECT_EQ(s.giebel, c.giebel) << c.grafik;
        EXPECT_EQ(s.oben.Bez, S(c.oBez));
        EXPECT_EQ(s.oben.Typ, S(c.oTyp));
        EXPECT_EQ(s.oben.Za, c.oZa);
        EXPECT_EQ(s.dachSkizze, QStringLiteral("BMP/D%1.gif").arg(c.grafik));
    }

    struct TUnten {
        TGeoUnten unten;
        const char *skizze, *label, *bez, *typ;
        int za;
        bool h7h8;
    };
    // Slab and heated basement border on the ground, zone 1. Only the ceiling above an unheated
    // cellar uses the zone passed in, and only the heated basement shows h7 and h8.
    const TUnten unten[] = {
        {guBodenplatte, "BMP/K3.gif", "Bodenplatte", "Bodenplatte", "Bodenplatte ohne Keller", 1, false},
        {guBeheizt, "BMP/K2.gif", "Bodenplatte", "Bodenplatte", "Keller-Bodenplatte", 1, true},
        {guUnbeheizt, "BMP/K1.gif", "Kellerdecke", "Kellerdecke", "Kellerdecke", 9, false},
    };
    for (const TUnten& u : unten) {
        const TGeoHoehenSeite s = GeoAssiHoehenSeite(1, u.unten, 7);
        EXPECT_EQ(s.kellerSkizze, S(u.skizze));
        EXPECT_EQ(s.untenLabel, S(u.label));
        EXPECT_EQ(s.h7h8, u.h7h8);
        // Zone 9 goes in here while the page above was given 7, so a mix-up of the upper and lower
        // zone would show.
        const TGeoAbschluss a = GeoAssiUnterAbschluss(u.unten, 9);
        EXPECT_EQ(a.Bez, S(u.bez));
        EXPECT_EQ(a.Typ, S(u.typ));
        EXPECT_EQ(a.Za, u.za);
    }
}

TEST(GeometrieAssi, HeightChecksInTheirOrder)
{
    const auto fehlt = [](const char* h) {
        return S("Die Höhe %1 muss angegeben werden.\r\nBitte die Werte überprüfen.").arg(S(h));
    };
    const QString dg = S("Die Höhe des Dachgeschosses muss kleiner sein als die Dachhöhe.\r\nBitte die Werte überprüfen.");
    // h1 … h8, hDG
    using T = std::array<QString, 9>;
    // Texts not listed in a case are empty. Which heights are required follows from the page built
    // for the roof sketch and the lower closure.
    struct TCase {
        int grafik;
        TGeoUnten unten;
        T texts;
        QString message;
    };
    // A height of 0,005 counts as missing, not as a small value. hDG must be strictly below h6: 3
    // against 3 is refused, 2,9 against 3 passes. If hDG is missing, that message comes before the
    // comparison.
    const TCase cases[] = {
        {1, guBodenplatte, T{S("0,005")}, fehlt("h1")},
        {1, guBodenplatte, T{S("2,5")}, QString()},
        {4, guBodenplatte, T{S("2,5")}, fehlt("h6")},
        {1, guBeheizt, T{S("2,5")}, fehlt("h7")},
        {3, guBodenplatte, T{S("2,5"), {}, {}, {}, {}, S("3")}, fehlt("hDG")},
        {3, guBodenplatte, T{S("2,5"), {}, {}, {}, {}, S("3"), {}, {}, S("3")}, dg},
        {3, guBodenplatte, T{S("2,5"), {}, {}, {}, {}, S("3"), {}, {}, S("2,9")}, QString()},
        // With sketch 4 hDG is hidden and not checked.
        {4, guBodenplatte, T{S("2,5"), {}, {}, {}, {}, S("3"), {}, {}, S("3")}, QString()},
    };
    for (const TCase& c : cases) {
        // Fresh inputs for each case, because a text that does not convert leaves the old value
        // and a height of the case before could otherwise fill the gap.
        TGeoEingaben in{};
        EXPECT_EQ(GeoAssiPruefeHoehen(GeoAssiHoehenSeite(c.grafik, c.unten, 0), c.texts, in), c.message)
            << c.grafik << " " << c.texts[0].toStdString();
    }
    // A roof height that follows from the pitch is neither read from its edit nor required; hDG
    // is still checked against it.
    TGeoEingaben pitched{};
    pitched[geH6] = 2.8f;
    // The fourth argument marks h6 as derived from the pitch: the "9" in its edit is ignored and
    // 2.8 stays.
    EXPECT_EQ(GeoAssiPruefeHoehen(GeoAssiHoehenSeite(4, guBodenplatte, 0, true),
                                  T{S("2,5"), {}, {}, {}, {}, S("9")}, pitched),
              QString());
    EXPECT_FLOAT_EQ(pitched[geH6], 2.8f);
    // A pitch of 0 gives a roof height of 0. Sketch 4 accepts that, but with sketch 3 an hDG of 2
    // is not below 0 and is refused.
    pitched[geH6] = 0;
    EXPECT_EQ(GeoAssiPruefeHoehen(GeoAssiHoehenSeite(4, guBodenplatte, 0, true), T{S("2,5")}, pitched), QString());
    EXPECT_EQ(GeoAssiPruefeHoehen(GeoAssiHoehenSeite(3, guBodenplatte, 0, true),
                                  T{S("2,5"), {}, {}, {}, {}, {}, {}, {}, S("2")}, pitched),
              dg);
    EXPECT_FALSE(GeoAssiHoehenSeite(1, guBodenplatte, 0, true).h6Neigung);
    // A text that does not convert leaves the old value.
    TGeoEingaben in{};
    in[geH2] = 2.5f;
    // Only the values matter here. h1 converts and is taken over, while "zwei" leaves h2 at 2.5.
    GeoAssiPruefeHoehen(GeoAssiHoehenSeite(1, guBodenplatte, 0), T{S("2,75"), S("zwei")}, in);
    EXPECT_FLOAT_EQ(in[geH1], 2.75f);
    EXPECT_FLOAT_EQ(in[geH2], 2.5f);
}

// --- Shipped catalogues -------------------------------------------------------------------------

// The test dimensions of resources/README.md: b1 10, b2 4, a1 8, a2 3, storey h1 2,5, h6 3,
// hDG 2 (m); the pitch is the one that gives h6 over the roof form's span.
TGeoEingaben testMasse(float neigung = 0)
{
    TGeoEingaben in{};
    in[geB1] = 10;
    in[geB2] = 4;
    in[geA1] = 8;
    in[geA2] = 3;
    // The roof height stands under two indices, and formulas may use either. Both must hold the
    // same number, as they do after the pitch check.
    in[geH6Dach] = 3;
    in[geH6] = 3;
    in[geHDG] = 2;
    in[geH1] = 2.5f;
    in[geDN] = neigung;
    return in;
}

// With a height the run binds V to it and appends "*V" to the floor-area formula.
double evaluate(const QString& field, int bound = 6, int height = 0, float neigung = 0)
{
    TGeoFormel f;
    // No formula counts as 0, so callers can add up all slots of a catalogue record without
    // testing which are filled. The 'a' puts h1 in place of an x.
    if (!GeoAssiFormel(field, bound, QLatin1Char('a'), f))
        return 0;
    // Index 5 is the variable V. Callers that pass a height also pass bound 5, so that the field
    // itself does not claim V.
    if (height > 0)
        f.index[5] = height;
    TProjektParser parser;
    GeoAssiSetParserValues(parser, f.index, testMasse(neigung));
    long double v = 0;
    // EXPECT and not ASSERT, since ASSERT returns from the function without a value and this one
    // returns a double.
    EXPECT_TRUE(parser.Evaluate(height > 0 ? f.text + S("*V") : f.text, v)) << field.toStdString();
    return double(v);
}

TEST(GeometrieAssi, ShippedShapesGiveTheAreasTheirDescriptionStates)
{
    TMemTable gtyp;
    LoadGTypTable(gtyp, GTypDateiPfad());
    // Floor area, then the walls of façades 1 to 4 in storey h1.
    const QMap<QString, std::array<double, 5>> expected{
        {S("Rechteck"), {80, 25, 20, 25, 20}},
        {S("L-Form"), {68, 25, 20, 25, 20}},
        {S("T-Form"), {92, 25, 27.5, 25, 27.5}},
    };
    // Equal counts together with the look-up below make a shipped shape without expected values
    // fail, and an expected shape that is not shipped as well.
    ASSERT_EQ(gtyp.RecordCount(), expected.size());
    for (gtyp.First(); !gtyp.Eof(); gtyp.Next()) {
        const TGeoGrundform g = GeoGrundformOf(gtyp);
        ASSERT_TRUE(expected.contains(g.Name)) << g.Name.toStdString();
        const auto& e = expected[g.Name];
        double floor = 0, volume = 0;
        // A shape may be made of several partial areas, one formula each. Area and volume are
        // their sums, so unused entries add 0.
        for (const QString& fag : g.FAG) {
            floor += evaluate(fag, 5);
            volume += evaluate(fag, 5, geH1);
        }
        EXPECT_NEAR(floor, e[0], 1e-4) << g.Name.toStdString();
        EXPECT_NEAR(volume, e[0] * 2.5, 1e-4) << g.Name.toStdString();
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(evaluate(g.FA[j]), e[j + 1], 1e-4) << g.Name.toStdString() << " " << j;
        EXPECT_FALSE(gtyp.FieldByName(S("Bild")).AsBytes().isEmpty());
    }
}

TEST(GeometrieAssi, ShippedRoofFormsGiveTheAreasTheirDescriptionStates)
{
    TMemTable gdtyp;
    LoadGDTypTable(gdtyp, GDTypDateiPfad());
    struct TRoof {
        double vd, fu;
        std::array<double, 4> fd, fg;
        double neigung;  // 0: the roof form has none
    };
    // The pitches whose roof height over half the width a1 (the mono-pitch: over a1) is 3 m.
    const double halb = qRadiansToDegrees(std::atan(3.0 / 4)), pult = qRadiansToDegrees(std::atan(3.0 / 8));
    // By shape and roof name; flat and cold roofs have no formulas of their own. The planes of
    // roofs with a pitch: footprint share / cos(pitch).
    const QMap<QString, TRoof> expected{
        {S("1 Flachdach"), {0, 0, {}, {}, 0}},
        {S("1 Decke gegen kalten Dachraum"), {0, 0, {}, {}, 0}},
        {S("1 Satteldach, Dachgeschoss beheizt, Spitzboden unbeheizt"),
         {320.0 / 3, 80.0 / 3, {100.0 / 3, 0, 100.0 / 3, 0}, {0, 32.0 / 3, 0, 32.0 / 3}, halb}},
        {S("1 Satteldach, beheizt bis zum First"), {120, 0, {50, 0, 50, 0}, {0, 12, 0, 12}, halb}},
        {S("1 Pultdach, beheizt"), {120, 0, {0, 0, 85.440037, 0}, {30, 12, 0, 12}, pult}},
        {S("1 Walmdach, beheizt bis zum First"), {88, 0, {30, 20, 30, 20}, {}, halb}},
        {S("2 Flachdach"), {0, 0, {}, {}, 0}},
        {S("2 Decke gegen kalten Dachraum"), {0, 0, {}, {}, 0}},
        {S("3 Flachdach"), {0, 0, {}, {}, 0}},
        {S("3 Decke gegen kalten Dachraum"), {0, 0, {}, {}, 0}},
    };
    ASSERT_EQ(gdtyp.RecordCount(), expected.size());
    for (gdtyp.First(); !gdtyp.Eof(); gdtyp.Next()) {
        const TGeoDachform d = GeoDachformOf(gdtyp);
        // Roof names repeat from shape to shape, so the number of the shape is part of the key.
        const QString key = QString::number(d.GrundNr) + QLatin1Char(' ') + d.Name;
        ASSERT_TRUE(expected.contains(key)) << key.toStdString();
        const TRoof& e = expected[key];
        const auto neigung = float(e.neigung);
        // Whether a roof form has a pitch is read from the catalogue record and compared with the
        // expected pitch, where 0 means none.
        EXPECT_EQ(GeoAssiHatNeigung(d), e.neigung > 0) << key.toStdString();
        if (GeoAssiHatNeigung(d)) {
            // FH is the formula that turns the pitch back into the roof height; both pitches above
            // were chosen to give 3.
            EXPECT_NEAR(evaluate(d.FH, 6, 0, neigung), 3, 1e-5) << key.toStdString() << " FH";
        }
        double vd = 0, fu = 0;
        // VD, FU and FG are evaluated with a pitch of 0, so they must get along with the heights
        // and plan dimensions. Only FH and FD receive the pitch.
        for (std::size_t n = 0; n < 4; ++n) {
            vd += evaluate(d.VD[n]);
            fu += evaluate(d.FU[n]);
            EXPECT_NEAR(evaluate(d.FD[n], 6, 0, neigung), e.fd[n], 1e-4) << key.toStdString() << " FD" << n + 1;
            EXPECT_NEAR(evaluate(d.FG[n]), e.fg[n], 1e-4) << key.toStdString() << " FG" << n + 1;
        }
        EXPECT_NEAR(vd, e.vd, 1e-4) << key.toStdString();
        EXPECT_NEAR(fu, e.fu, 1e-4) << key.toStdString();
        // A heated roof space is what gives the knee wall, the gables and the roof-space volume.
        EXPECT_EQ(d.VDachraum, e.vd > 0) << key.toStdString();
        // An unheated loft above the heated storey shows as a loft floor area above 0, which only
        // the cut gable roof has.
        EXPECT_EQ(d.FSpitzboden, e.fu > 0) << key.toStdString();
    }
}

// --- The run ------------------------------------------------------------------------------------

class TZaehlRechnung : public ICalcNavigator {
public:
    // Records the arguments instead of calculating, so the tests of the frame can count the
    // calculations and see their mode.
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool calcComponents, TCalcLCAMode lcaMode) override
    {
        calls.append({variant, mode, calcComponents, lcaMode});
    }
    struct TCall {
        int variant;
        TCalcMode mode;
        bool components;
        TCalcLCAMode lca;
    };
    QList<TCall> calls;
};

// A new project with everything a run needs: zone 5 renamed to "Wohnen", a table of component
// types, the shipped catalogues and a scripted prompt. Its helpers build the answers of the wizard
// and read back what the run has written. The output sink and the prompt are global, so only one
// such project may be in use at a time.
struct TGeoProjekt {
    TGeoProjekt() : doc(prjWG, AppPaths().TempDir, QString())
    {
        SetMOutSink([](int, const QString&) {});
        doc.NewProject();
        doc.SetCalcNavigator(&rechnung);
        TMemTable& z = zonen();
        EXPECT_TRUE(z.Locate(S("ID"), 5));
        z.Edit();
        z.FieldByName(S("Bezeichnung")).SetAsString(S("Wohnen"));
        z.Post();
        // Component types of the test: surface resistances and reference values are test data.
        typen.SetFields(S("`Nr.` int; `Bauteiltyp` text 80; `Abkuerzung` text 10; `Innen` float; `Aussen` float; "
                          "`RefUWert` float"));
        typen.Open();
        const struct {
            int nr;
            const char *typ, *abk;
            double innen, aussen, ref;
        } rows[] = {
            {1, "Außenwand", "AW", 0.13, 0.04, 0.21},
            {3, "Außenwand im Erdreich", "AWE", 0.13, 0, 0.31},
            {4, "Dach gegen Außenluft", "DA", 0.1, 0.04, 0.17},
            {10, "Keller-Bodenplatte", "KBP", 0.17, 0, 0.33},
            {12, "Decke gegen Außenluft oben", "DAo", 0.1, 0.04, 0.18},
            {15, "Kellerdecke", "KD", 0.17, 0.17, 0.32},
            {16, "Decke gegen kalten Dachraum", "OGD", 0.1, 0.1, 0.19},
            {19, "Bodenplatte ohne Keller", "BP", 0.17, 0, 0.34},
        };
        for (const auto& r : rows) {
            typen.Append();
            typen.FieldByName(S("Nr.")).SetAsInteger(r.nr);
            typen.FieldByName(S("Bauteiltyp")).SetAsString(S(r.typ));
            typen.FieldByName(S("Abkuerzung")).SetAsString(S(r.abk));
            typen.FieldByName(S("Innen")).SetAsFloat(r.innen);
            typen.FieldByName(S("Aussen")).SetAsFloat(r.aussen);
            typen.FieldByName(S("RefUWert")).SetAsFloat(r.ref);
            typen.Post();
        }
        LoadGTypTable(gtyp, GTypDateiPfad());
        LoadGDTypTable(gdtyp, GDTypDateiPfad());
        // The prompt is set last, after the project and the catalogues are ready.
        SetPrompt(&prompt);
    }
    ~TGeoProjekt()
    {
        // The body runs before the members are destroyed, so the global pointer to prompt is gone
        // before prompt is.
        SetPrompt(nullptr);
        SetMOutSink(nullptr);
    }
    TMemTable& zonen() { return doc.PrjTabellen[0]->ZonenTabelle; }
    TMemTable& flaechen() { return doc.PrjTabellen[0]->FlaechenTabelle; }
    TMemTable& aufbau() { return doc.PrjTabellen[0]->AufbauTabelle; }
    // Hands out pointers to the fixture's own parser and type table, so the environment must not
    // outlive the fixture. The parameter hook stays empty; a test that needs it sets it.
    TGeoAssiUmgebung umgebung()
    {
        TGeoAssiUmgebung env;
        env.parser = &parser;
        env.bauteilTypen = &typen;
        return env;
    }
    TGeoGrundform form(const char* name)
    {
        // Locate moves the cursor of the shared table, and the record is then read at that place.
        // A wrong name is reported here and not as a strange area later.
        EXPECT_TRUE(gtyp.Locate(S("Name"), S(name)));
        return GeoGrundformOf(gtyp);
    }
    TGeoDachform dach(int grundNr, const char* name)
    {
        // Looks for number and name together, because "Flachdach" exists for each of the three
        // shapes.
        EXPECT_TRUE(gdtyp.Locate(S("GrundNr;Name"), QVariantList{grundNr, S(name)}));
        return GeoDachformOf(gdtyp);
    }
    // The worked case: "EG" in "Wohnen", rectangle 10 x 8, no rotation, gable roof heated to
    // the ridge, slab on ground, h1 = h2 = 2,75, knee wall 1,00, and the pitch of a roof height
    // of 3,00 over the half width of 4 m.
    TGeoAssiAntworten arbeitsfall(const char* abschnitt = "EG")
    {
        TGeoAssiAntworten a;
        a.IDZ = 5;
        a.Abschnitt = S(abschnitt);
        a.Grundform = form("Rechteck");
        a.Dach = dach(1, "Satteldach, beheizt bis zum First");
        a.Setze(geB1, 10);
        a.Setze(geA1, 8);
        a.Setze(geH1, 2.75f);
        a.Setze(geH2, 2.75f);
        // h2 and h5 are optional heights: typing a value is not enough, the check box has to be
        // set too. h1 has none.
        a.Haken[geH2] = true;
        a.Setze(geH5, 1);
        a.Haken[geH5] = true;
        // Must come after the roof and a1 are set, as the span is taken from them. The call also
        // stores the roof height: 4·0.75 = 3.
        EXPECT_EQ(GeoAssiPruefeDachneigung(a, FormatFloat(qRadiansToDegrees(std::atan(0.75)), 6)), QString());
        a.Ori2 = GeoAssiOrientierung(0);
        a.UAbschluss = GeoAssiUnterAbschluss(guBodenplatte, 0);
        // Derived from the roof chosen above. A test that changes the roof afterwards has to set
        // OAbschluss again if the upper closure matters.
        a.OAbschluss = GeoAssiHoehenSeite(a.Dach.Dachgrafik, guBodenplatte, 0).oben;
        return a;
    }
    struct TElement {
        double flaeche;
        int ausrichtung, innen, aussen, aufbau;
        double neigung;
        QString memo;
    };
    // Keyed by element name, so elements of equal name would collapse into one. The size of the
    // map therefore also proves that names are unique.
    QMap<QString, TElement> elemente()
    {
        QMap<QString, TElement> m;
        TMemTable& f = flaechen();
        for (f.First(); !f.Eof(); f.Next())
            m.insert(f.FieldByName(S("Bauteilname")).AsString(),
                     {f.FieldByName(S("Flaeche")).AsFloat(), f.FieldByName(S("Ausrichtung")).AsInteger(),
                      f.FieldByName(S("Zone innen")).AsInteger(), f.FieldByName(S("Zone aussen")).AsInteger(),
                      f.FieldByName(S("AufbauID")).AsInteger(), f.FieldByName(S("Neigung")).AsFloat(),
                      f.FieldByName(S("FMemo")).AsString()});
        return m;
    }
    QString volumeMemo()
    {
        // Runs and element reads may have moved the cursor, so the zone is located again before
        // its fields are read.
        EXPECT_TRUE(zonen().Locate(S("ID"), 5));
        return zonen().FieldByName(S("VMemo")).AsString();
    }
    double volume()
    {
        EXPECT_TRUE(zonen().Locate(S("ID"), 5));
        return zonen().FieldByName(S("Volumen")).AsFloat();
    }
    // Takes the answers by value, so a test can use its own again after the run. The component
    // table inside is reached through a pointer, and the caller does see what the run enters
    // there.
    void run(TGeoAssiAntworten a)
    {
        TGeoAssiUmgebung env = umgebung();
        GeoAssiRun(doc, a, env);
    }

    TProjektDokument doc;
    TProjektParser parser;
    TMemTable typen{S("BauteilTypTabelle")};
    TMemTable gtyp, gdtyp;
    TZaehlRechnung rechnung;
    TScriptedPrompt prompt;
};

TEST(GeometrieAssiRun, WorkedCaseEntersVolumeElementsAndSheets)
{
    TGeoProjekt p;
    // Counted after the project is set up, so only what the run adds is compared.
    const int undo = p.doc.UndoStack.Count();
    p.run(p.arbeitsfall());

    // 80 m² of floor times 2.75, 2.75 and 1.00 gives 220 + 220 + 80, and the roof space adds
    // 80·3/2 = 120.
    EXPECT_NEAR(p.volume(), 640, 1e-3);
    EXPECT_EQ(p.volumeMemo(), S("10,000;8,000;;;220,000;Volumen EG Höhe h1 1;X*Y*V;;2,750;\r\n"
                                "10,000;8,000;;;220,000;Volumen EG Höhe h2 1;X*Y*V;;2,750;\r\n"
                                "10,000;8,000;;;80,000;Volumen EG Höhe h5 1;X*Y*V;;1,000;\r\n"
                                "10,000;8,000;3,000;;120,000;Volumen EG Dachraum  1;X*Y*Z/2;;;\r\n"));

    const auto e = p.elemente();
    struct TCase {
        const char* name;
        double flaeche;
        int ausrichtung;
    };
    // Seventeen elements: four walls for each of h1, h2 and the knee wall, two gables, two roof
    // planes and the slab. A wall is façade length times height, 10·2.75 = 27.5 or 8·2.75 = 22;
    // the slope is 40 / cos 36.87° = 50.
    const TCase cases[] = {
        {"EG Außenwand 1 N", 27.5, 8}, {"EG Außenwand 1 O", 22, 4}, {"EG Außenwand 1 S", 27.5, 1},
        {"EG Außenwand 1 W", 22, 5},   {"EG Außenwand 2 N", 27.5, 8}, {"EG Außenwand 2 O", 22, 4},
        {"EG Außenwand 2 S", 27.5, 1}, {"EG Außenwand 2 W", 22, 5},   {"EG Kniestock N", 10, 8},
        {"EG Kniestock O", 8, 4},      {"EG Kniestock S", 10, 1},     {"EG Kniestock W", 8, 5},
        {"EG Giebelwand O", 12, 4},    {"EG Giebelwand W", 12, 5},    {"EG Dachfläche N", 50, 8},
        {"EG Dachfläche S", 50, 1},    {"EG Bodenplatte", 80, 0},
    };
    // ASSERT, because the look-ups below rely on the elements being there; the equal count also
    // excludes additional ones.
    ASSERT_EQ(e.size(), std::size(cases));
    for (const TCase& c : cases) {
        ASSERT_TRUE(e.contains(S(c.name))) << c.name;
        const auto& el = e[S(c.name)];
        EXPECT_NEAR(el.flaeche, c.flaeche, 1e-4) << c.name;
        EXPECT_EQ(el.ausrichtung, c.ausrichtung) << c.name;
        EXPECT_EQ(el.innen, 5) << c.name;
        EXPECT_GT(el.aufbau, 0) << c.name;
    }
    EXPECT_EQ(e[S("EG Bodenplatte")].aussen, 1);
    EXPECT_EQ(e[S("EG Bodenplatte")].neigung, 0.0);
    EXPECT_EQ(e[S("EG Dachfläche S")].aussen, 0);
    EXPECT_NEAR(e[S("EG Dachfläche S")].neigung, 36.869898, 1e-5);
    // The sheet gives the pitch in degrees and COS takes it so: 80 / 2 / cos 36.87° = 50.
    EXPECT_EQ(e[S("EG Dachfläche S")].memo, S("10,000;8,000;36,870;;50,000;Dachfläche EG S 3;X*Y/2/COS(Z);;;\r\n"));
    EXPECT_EQ(e[S("EG Außenwand 1 N")].memo, S("10,000;2,750;;;27,500;Ansicht Fassade EG N 1;X*Y;;;\r\n"));
    EXPECT_EQ(e[S("EG Giebelwand O")].memo, S("8,000;3,000;;;12,000;Giebelwand EG O 2;X*Y/2;;;\r\n"));
    EXPECT_EQ(e[S("EG Bodenplatte")].memo, S("10,000;8,000;;;80,000;Grundfläche EG 1;X*Y;;;\r\n"));
    // Kinds whose construction fields are equal share one construction: the slab, the walls
    // (storeys, knee wall and gables are all outside walls) and the roof.
    EXPECT_EQ(e[S("EG Außenwand 1 N")].aufbau, e[S("EG Außenwand 1 W")].aufbau);
    EXPECT_EQ(e[S("EG Außenwand 1 N")].aufbau, e[S("EG Giebelwand O")].aufbau);
    EXPECT_NE(e[S("EG Außenwand 1 N")].aufbau, e[S("EG Dachfläche N")].aufbau);
    EXPECT_EQ(e[S("EG Dachfläche N")].aufbau, e[S("EG Dachfläche S")].aufbau);
    EXPECT_EQ(p.aufbau().RecordCount(), 3);

    // The whole run is a single undo step, however many records it has entered.
    ASSERT_EQ(p.doc.UndoStack.Count(), undo + 1);
    EXPECT_EQ(p.doc.UndoStack.Entry(p.doc.UndoStack.Count() - 1).description,
              S("Geometrieassistent: neue Bauteile und Volumina;0"));
}

TEST(GeometrieAssiRun, RoofPitchIsCheckedAndGivesTheRoofHeight)
{
    TGeoProjekt p;
    const QString falsch = S("Die Dachneigung muss zwischen 0° und 75° liegen.\r\nBitte die Werte überprüfen.");
    TGeoAssiAntworten a = p.arbeitsfall();
    EXPECT_EQ(TGeoAssiAntworten().Texte[geDN], S("35"));
    // Just above the range, below it, no number at all, and empty: these are refused with one
    // message, and the roof height of 3 from the worked case stays.
    for (const char* text : {"75,1", "-1", "abc", ""}) {
        EXPECT_EQ(GeoAssiPruefeDachneigung(a, S(text)), falsch) << text;
        EXPECT_NEAR(a.InValues[geH6], 3, 1e-5) << "refused: nothing set";
    }
    // Gable over a1 = 8: h6 = 4 · tan(pitch); the mono-pitch rises over the whole a1.
    const struct {
        const char *dach, *text;
        double h6;
    } cases[] = {
        {"Satteldach, beheizt bis zum First", "35", 4 * std::tan(qDegreesToRadians(35.0))},
        {"Satteldach, beheizt bis zum First", "75", 4 * std::tan(qDegreesToRadians(75.0))},
        {"Satteldach, beheizt bis zum First", "0", 0},
        {"Pultdach, beheizt", "35", 8 * std::tan(qDegreesToRadians(35.0))},
    };
    for (const auto& c : cases) {
        // The roof is set before the check, because its form decides which span the pitch is
        // applied to.
        a.Dach = p.dach(1, c.dach);
        EXPECT_EQ(GeoAssiPruefeDachneigung(a, S(c.text)), QString()) << c.text;
        EXPECT_EQ(a.Texte[geDN], S(c.text));
        EXPECT_NEAR(a.InValues[geH6], c.h6, 1e-5) << c.dach << " " << c.text;
        EXPECT_EQ(a.InValues[geH6Dach], a.InValues[geH6]);
    }
    // The run takes the roof height from the pitch as well and refuses one out of range.
    a = p.arbeitsfall();
    // Set directly, past the check of the page, so that the run has to find the value itself.
    a.Setze(geDN, 80);
    TGeoAssiUmgebung env = p.umgebung();
    try {
        GeoAssiRun(p.doc, a, env);
        ADD_FAILURE() << "a pitch of 80° ran";
    } catch (const EGUIException& e) {
        EXPECT_EQ(e.Message(), falsch);
    }
    // The refusal comes before any element is entered.
    EXPECT_TRUE(p.elemente().isEmpty());
}

// Every roof plane is an element of its own: tilted by the pitch, facing the façade below its
// eaves (so turning with the building), its area the footprint share over cos(pitch).
TEST(GeometrieAssiRun, RoofPlanesTakeThePitchTheirFacadesOrientationAndArea)
{
    const double c35 = std::cos(qDegreesToRadians(35.0));
    struct TPlane {
        const char* name;
        double flaeche;
        int ausrichtung;
    };
    struct TCase {
        const char* dach;
        float rot, neigung;
        std::vector<TPlane> planes;
    };
    // Rectangle 10 x 8 (façades 1 and 3 are 10 m long).
    const TCase cases[] = {
        {"Satteldach, beheizt bis zum First", 0, 35, {{"N", 40 / c35, 8}, {"S", 40 / c35, 1}}},
        {"Satteldach, beheizt bis zum First", 90, 35, {{"W", 40 / c35, 5}, {"O", 40 / c35, 4}}},
        {"Satteldach, beheizt bis zum First", 0, 0, {{"hori.", 40, 0}, {"hori. (2)", 40, 0}}},
        {"Satteldach, Dachgeschoss beheizt, Spitzboden unbeheizt",
         0,
         35,
         {{"N", 10 * 2 / std::sin(qDegreesToRadians(35.0)), 8}, {"S", 10 * 2 / std::sin(qDegreesToRadians(35.0)), 1}}},
        {"Pultdach, beheizt", 0, 35, {{"S", 80 / c35, 1}}},
        {"Pultdach, beheizt", 180, 35, {{"N", 80 / c35, 8}}},
        // Hip: the trapezoids over (2 · 10 − 8) · 8 / 4 = 24 m², the hipped ends over 16 m².
        {"Walmdach, beheizt bis zum First",
         0,
         35,
         {{"N", 24 / c35, 8}, {"O", 16 / c35, 4}, {"S", 24 / c35, 1}, {"W", 16 / c35, 5}}},
    };
    for (const TCase& c : cases) {
        // A new project for each case; in a shared one the second run would number its names and
        // the look-ups would miss them.
        TGeoProjekt p;
        TGeoAssiAntworten a = p.arbeitsfall();
        a.Dach = p.dach(1, c.dach);
        // The worked case had derived the upper closure from its gable roof, so it is derived
        // again for the roof of this case.
        a.OAbschluss = GeoAssiHoehenSeite(a.Dach.Dachgrafik, guBodenplatte, 0, true).oben;
        a.Setze(geHDG, 2);
        a.Setze(geDN, c.neigung);
        a.Rot = c.rot;
        // The run takes the rotation and the orientations as separate answers, so both have to be
        // set to the same angle.
        a.Ori2 = GeoAssiOrientierung(c.rot);
        p.run(a);
        const auto e = p.elemente();
        const std::string what = std::string(c.dach) + " " + std::to_string(c.rot) + " " + std::to_string(c.neigung);
        QStringList roof;
        for (const QString& name : e.keys())
            if (name.contains(S("Dachfläche")))
                roof << name;
        // The number of planes is checked first, and the message lists the names found, since a
        // wrong orientation changes the name and would otherwise look like a missing plane.
        ASSERT_EQ(roof.size(), qsizetype(c.planes.size())) << what << ": " << roof.join(S("|")).toStdString();
        for (const TPlane& plane : c.planes) {
            const QString name = S("EG Dachfläche ") + S(plane.name);
            ASSERT_TRUE(e.contains(name)) << what << ": " << roof.join(S("|")).toStdString();
            EXPECT_NEAR(e[name].flaeche, plane.flaeche, 1e-3) << what << " " << plane.name;
            EXPECT_EQ(e[name].ausrichtung, plane.ausrichtung) << what << " " << plane.name;
            EXPECT_NEAR(e[name].neigung, c.neigung, 1e-6) << what << " " << plane.name;
            EXPECT_EQ(e[name].aussen, 0) << what << " " << plane.name;
        }
    }
    // The gable walls and the roof space follow the roof height of the pitch: 4 · tan 35° over
    // the half width (handed to the formulas with four decimals, as every input).
    TGeoProjekt p;
    TGeoAssiAntworten a = p.arbeitsfall();
    a.Setze(geDN, 35);
    p.run(a);
    const double h6 = 4 * std::tan(qDegreesToRadians(35.0));
    EXPECT_NEAR(p.elemente()[S("EG Giebelwand O")].flaeche, 8 * h6 / 2, 1e-3);
    // Two storeys give 440, the knee wall 80 and the roof space 80·2.80/2, about 112. The
    // tolerance is wider than for one element, as the rounded roof height is multiplied by 40.
    EXPECT_NEAR(p.volume(), 440 + 80 + 80 * h6 / 2, 1e-2);
}

TEST(GeometrieAssiRun, ParameterListFollowsTheShapeRoofAndCheckBoxes)
{
    TGeoProjekt p;
    TGeoAssiAntworten a = p.arbeitsfall();
    using L = QList<QPair<QString, QString>>;
    // The dimensions come first, then the pitch, then the heights. b2 and a2 are missing because
    // the rectangle does not use them; h6 is listed although it was derived and not typed.
    EXPECT_EQ(GeoAssiParameter(a), (L{{S("b1"), S("10")}, {S("a1"), S("8")}, {S("DN"), S("36,869898")},
                                      {S("h1"), S("2,75")}, {S("h2"), S("2,75")}, {S("h5"), S("1")},
                                      {S("h6"), S("3")}}));
    // No heated roof space: neither h5 nor h6; a heated basement brings h7 and, checked, h8;
    // the loft brings hDG; an unchecked h3 stays out.
    a.Dach = p.dach(1, "Satteldach, Dachgeschoss beheizt, Spitzboden unbeheizt");
    // Switched off by hand on a roof that has a heated roof space, so the list can show hDG
    // without h5 and h6.
    a.Dach.VDachraum = false;
    a.Unten = guBeheizt;
    a.Setze(geH7, 2.2f);
    a.Setze(geH8, 0.5f);
    a.Haken[geH8] = true;
    a.Setze(geH3, 2.5f);
    a.Setze(geHDG, 2);
    EXPECT_EQ(GeoAssiParameter(a), (L{{S("b1"), S("10")}, {S("a1"), S("8")}, {S("DN"), S("36,869898")},
                                      {S("h1"), S("2,75")},
                                      {S("h2"), S("2,75")}, {S("h7"), S("2,2")}, {S("h8"), S("0,5")},
                                      {S("hDG"), S("2")}}));
}

TEST(GeometrieAssiRun, WithParametersTheSheetsCarryNamesAndFollowAChangedParameter)
{
    TGeoProjekt p;
    TGeoAssiAntworten a = p.arbeitsfall();
    a.UseParameter = true;
    QList<QPair<QString, QString>> handed;
    TGeoAssiUmgebung env = p.umgebung();
    // Stands in for the project parameters: writes the list the sheets' parser reads.
    env.ParameterUebernahme = [&](const QList<QPair<QString, QString>>& list) {
        handed = list;
        p.parser.ParameterListe.clear();
        for (const auto& [symbol, value] : list)
            p.parser.ParameterListe << symbol + QLatin1Char('=') + value;
    };
    // Called directly and not through run, because the environment carries the hook.
    GeoAssiRun(p.doc, a, env);
    EXPECT_EQ(handed, GeoAssiParameter(a));

    const auto e = p.elemente();
    // Names replace the dimensions, but the result column holds the number from the time of the
    // run.
    EXPECT_EQ(e[S("EG Außenwand 1 N")].memo, S("b1;h1;;;27,500;Ansicht Fassade EG N 1;X*Y;;;\r\n"));
    EXPECT_TRUE(p.volumeMemo().startsWith(S("b1;a1;;;220,000;Volumen EG Höhe h1 1;X*Y*V;;h1;\r\n")));

    // Only the parameter is changed, the memos are not. The wall then gives 12·2.75 = 33, and the
    // volume grows with b1: 640·12/10 = 768.
    p.parser.ParameterListe.replaceInStrings(QStringLiteral("b1=10"), QStringLiteral("b1=12"));
    const auto sum = [&](const QString& memo) {
        double total = 0;
        for (const QString& line : MemoLines(memo)) {
            TSpreadRow row = ReadSheetLine(line);
            total += EvaluateSheetRow(p.parser, row);
        }
        return total;
    };
    // Adds up the rows as evaluated now and ignores the stored result column, which still says
    // 27,500.
    EXPECT_NEAR(sum(e[S("EG Außenwand 1 N")].memo), 33, 1e-3);
    EXPECT_NEAR(sum(p.volumeMemo()), 768, 1e-3);
}

TEST(GeometrieAssiRun, HookOnlyWithParametersChecked)
{
    TGeoProjekt p;
    int calls = 0;
    TGeoAssiUmgebung env = p.umgebung();
    env.ParameterUebernahme = [&](const QList<QPair<QString, QString>>&) { ++calls; };
    TGeoAssiAntworten a = p.arbeitsfall();
    GeoAssiRun(p.doc, a, env);
    EXPECT_EQ(calls, 0);
    // Checked without a hook: the run goes on without parameters.
    TGeoAssiAntworten b = p.arbeitsfall("OG");
    // The option asks for parameters, but there is nobody to hand them to; the elements must be
    // entered nevertheless.
    b.UseParameter = true;
    TGeoAssiUmgebung bare = p.umgebung();
    GeoAssiRun(p.doc, b, bare);
    EXPECT_TRUE(p.elemente().contains(S("OG Dachfläche N")));
}

TEST(GeometrieAssiRun, TypedVolumeAndSlabGiveWayToTheSectionsWhileASheetIsAddedTo)
{
    TGeoProjekt p;
    // Typed by hand, with the text of a sheet once switched off and a B' of its own.
    ASSERT_TRUE(p.zonen().Locate(S("ID"), 5));
    // VMemoUsed is not set, so the 220 counts as typed and the memo text is a leftover. The run
    // must neither add to that volume nor keep the line "alt".
    p.zonen().Edit();
    p.zonen().FieldByName(S("Volumen")).SetAsFloat(220);
    p.zonen().FieldByName(S("VMemo")).SetAsString(S("100,00;;;;100,00;alt;X\r\n"));
    p.zonen().FieldByName(S("ABoden")).SetAsFloat(50);
    p.zonen().FieldByName(S("PBoden")).SetAsFloat(50);
    p.zonen().FieldByName(S("BBoden")).SetAsFloat(2);
    p.zonen().Post();
    TGeoAssiAntworten a = p.arbeitsfall();
    a.Dach = p.dach(1, "Flachdach");
    a.Setze(geH2, 0);  // no volume line for a height of 0
    p.run(a);
    EXPECT_EQ(p.volumeMemo(), S("10,000;8,000;;;220,000;Volumen EG Höhe h1 1;X*Y*V;;2,750;\r\n"));
    EXPECT_NEAR(p.volume(), 220, 1e-3);
    EXPECT_TRUE(p.zonen().FieldByName(S("VMemoUsed")).AsBoolean());
    // The typed slab of 50 is replaced by 10·8 = 80 and the perimeter by 2·(10 + 8) = 36, so B' =
    // 80 / 18.
    EXPECT_NEAR(p.zonen().FieldByName(S("ABoden")).AsFloat(), 80, 1e-4);
    EXPECT_NEAR(p.zonen().FieldByName(S("PBoden")).AsFloat(), 36, 1e-4);
    EXPECT_NEAR(p.zonen().FieldByName(S("BBoden")).AsFloat(), 80 / 18.0, 1e-5);

    // A second section: its lines follow the first's, its slab joins the zone's.
    TGeoAssiAntworten b = p.arbeitsfall("Anbau");
    b.Dach = a.Dach;
    b.Setze(geH2, 0);
    b.Setze(geB1, 6);
    b.Setze(geA1, 4);
    // The flag is now set by the first run, so this time the lines are appended. Volume 220 +
    // 24·2.75 = 286, slab 80 + 24 = 104, perimeter 36 + 20 = 56, and B' is formed again from the
    // sums, 104 / 28.
    p.run(b);
    EXPECT_EQ(p.volumeMemo(), S("10,000;8,000;;;220,000;Volumen EG Höhe h1 1;X*Y*V;;2,750;\r\n"
                                "6,000;4,000;;;66,000;Volumen Anbau Höhe h1 1;X*Y*V;;2,750;\r\n"));
    EXPECT_NEAR(p.volume(), 286, 1e-3);
    EXPECT_NEAR(p.zonen().FieldByName(S("ABoden")).AsFloat(), 104, 1e-4);
    EXPECT_NEAR(p.zonen().FieldByName(S("PBoden")).AsFloat(), 56, 1e-4);
    EXPECT_NEAR(p.zonen().FieldByName(S("BBoden")).AsFloat(), 104 / 28.0, 1e-5);
}

TEST(GeometrieAssiRun, EveryLowerClosureGivesTheZoneBPrimeOfItsSlab)
{
    struct TCase {
        const char* form;
        TGeoUnten unten;
        float b1, b2, a1, a2;
        double aBoden, pBoden;  // B' = A / (0,5 P)
    };
    // The L has the area of the rectangle less its notch of 4·3, 68, but the perimeter 2·(10 + 8)
    // = 36. The T has 92 and 20 + 22 = 42.
    const TCase cases[] = {
        {"Rechteck", guBodenplatte, 10, 0, 8, 0, 80, 36},
        // The L's notch leaves the perimeter of its bounding rectangle.
        {"L-Form", guBeheizt, 10, 4, 8, 3, 48 + 20, 36},
        // The T's stem adds its two flanks a2 to the perimeter.
        {"T-Form", guUnbeheizt, 10, 4, 8, 3, 80 + 12, 2 * 10 + 2 * (8 + 3)},
    };
    for (const TCase& c : cases) {
        TGeoProjekt p;
        TGeoAssiAntworten a = p.arbeitsfall();
        a.Grundform = p.form(c.form);
        // The flat roof is looked up by the number of the shape, since the roof forms belong to a
        // shape.
        a.Dach = p.dach(a.Grundform.Nr, "Flachdach");
        a.OAbschluss = GeoAssiHoehenSeite(1, c.unten, 0).oben;
        a.Unten = c.unten;
        a.UAbschluss = GeoAssiUnterAbschluss(c.unten, 3);
        a.Setze(geB1, c.b1);
        a.Setze(geB2, c.b2);
        a.Setze(geA1, c.a1);
        a.Setze(geA2, c.a2);
        // Set in every case, though only the heated basement of the L uses h7.
        a.Setze(geH7, 2.5f);
        p.run(a);
        ASSERT_TRUE(p.zonen().Locate(S("ID"), 5));
        EXPECT_NEAR(p.zonen().FieldByName(S("ABoden")).AsFloat(), c.aBoden, 1e-4) << c.form;
        EXPECT_NEAR(p.zonen().FieldByName(S("PBoden")).AsFloat(), c.pBoden, 1e-4) << c.form;
        EXPECT_NEAR(p.zonen().FieldByName(S("BBoden")).AsFloat(), c.aBoden / (0.5 * c.pBoden), 1e-5) << c.form;
        EXPECT_NEAR(p.elemente()[S("EG ") + a.UAbschluss.Bez].flaeche, c.aBoden, 1e-4) << c.form;
    }
    // A slab of 1 m² or less gets no B', as in the zone's own B' dialog.
    TGeoProjekt p;
    TGeoAssiAntworten a = p.arbeitsfall();
    // 1·0.9 = 0.9 m² lies below the limit: area and perimeter are still entered, and only B' stays
    // null.
    a.Setze(geB1, 1);
    a.Setze(geA1, 0.9f);
    p.run(a);
    ASSERT_TRUE(p.zonen().Locate(S("ID"), 5));
    EXPECT_NEAR(p.zonen().FieldByName(S("ABoden")).AsFloat(), 0.9, 1e-6);
    EXPECT_TRUE(p.zonen().FieldByName(S("BBoden")).IsNull());
}

TEST(GeometrieAssiRun, RoofWithoutHeatedRoofSpaceHasNoKneeWallGableOrRoofVolume)
{
    TGeoProjekt p;
    TGeoAssiAntworten a = p.arbeitsfall();  // h5 and h6 typed
    a.Dach = p.dach(1, "Flachdach");
    a.OAbschluss = GeoAssiHoehenSeite(1, guBodenplatte, 0).oben;
    p.run(a);
    const auto e = p.elemente();
    // The typed h5 and h6 are still among the answers; it is the roof form without a heated roof
    // space that keeps them out.
    for (const QString& name : e.keys()) {
        EXPECT_FALSE(name.contains(S("Kniestock"))) << name.toStdString();
        EXPECT_FALSE(name.contains(S("Giebelwand"))) << name.toStdString();
        EXPECT_FALSE(name.contains(S("Dachfläche"))) << name.toStdString();
    }
    ASSERT_TRUE(e.contains(S("EG Flachdach")));
    // The flat roof has no area formula of its own and takes the floor area, entered under the
    // name of the upper closure.
    EXPECT_NEAR(e[S("EG Flachdach")].flaeche, 80, 1e-4);
    EXPECT_EQ(e[S("EG Flachdach")].neigung, 0.0);
    EXPECT_EQ(e[S("EG Flachdach")].memo, S("10,000;8,000;;;80,000;Grundfläche FlachdachEG 1;X*Y;;;\r\n"));
    EXPECT_NEAR(p.volume(), 440, 1e-3);
    EXPECT_FALSE(p.volumeMemo().contains(S("Dachraum")));
}

TEST(GeometrieAssiRun, HeatedBasementAddsBasementWallsPlinthAndTheirVolumes)
{
    TGeoProjekt p;
    TGeoAssiAntworten a = p.arbeitsfall();
    a.Dach = p.dach(1, "Flachdach");
    a.Unten = guBeheizt;
    a.UAbschluss = GeoAssiUnterAbschluss(guBeheizt, 0);
    a.Setze(geH7, 2.5f);
    a.Setze(geH8, 0.5f);
    a.Haken[geH8] = true;
    p.run(a);
    const auto e = p.elemente();
    // The basement walls are a single element for the four façades together, while the plinth has
    // one element per façade with its orientation: 10·0.5 = 5 and 8·0.5 = 4.
    ASSERT_TRUE(e.contains(S("EG Kellerwände")));
    EXPECT_NEAR(e[S("EG Kellerwände")].flaeche, 90, 1e-4);  // 2 · (10 + 8) · 2,5
    EXPECT_EQ(e[S("EG Kellerwände")].aussen, 1);
    EXPECT_NEAR(e[S("EG Gebäudesockel N")].flaeche, 5, 1e-4);
    EXPECT_NEAR(e[S("EG Gebäudesockel O")].flaeche, 4, 1e-4);
    EXPECT_EQ(e[S("EG Gebäudesockel O")].ausrichtung, 4);
    // h1, h2, h7, h8 over the floor area of 80.
    EXPECT_NEAR(p.volume(), 80 * (2.75 + 2.75 + 2.5 + 0.5), 1e-3);
}

TEST(GeometrieAssiRun, RepeatedRunsReuseConstructionsAndNumberTheElements)
{
    TGeoProjekt p;
    p.run(p.arbeitsfall());
    const int constructions = p.aufbau().RecordCount();
    p.run(p.arbeitsfall());
    p.run(p.arbeitsfall());
    // Later runs find constructions with equal fields and use them again.
    EXPECT_EQ(p.aufbau().RecordCount(), constructions);
    const auto e = p.elemente();
    EXPECT_EQ(e.size(), 3 * 17);
    // The number is attached to the base name, not to the name used last, so the third run gives
    // "(3)" and not "(2) (3)".
    EXPECT_TRUE(e.contains(S("EG Außenwand 1 N (2)")));
    EXPECT_TRUE(e.contains(S("EG Außenwand 1 N (3)")));
    EXPECT_FALSE(e.contains(S("EG Außenwand 1 N (2) (3)")));
    EXPECT_EQ(e[S("EG Dachfläche S (3)")].aufbau, e[S("EG Dachfläche S")].aufbau);
    EXPECT_NEAR(p.volume(), 3 * 640, 1e-2);
    EXPECT_NEAR(p.zonen().FieldByName(S("ABoden")).AsFloat(), 3 * 80, 1e-3);
    // Area and perimeter both grow threefold, 240 and 108, so B' stays at 240 / 54 = 80 / 18.
    EXPECT_NEAR(p.zonen().FieldByName(S("BBoden")).AsFloat(), 80 / 18.0, 1e-5);
}

TEST(GeometrieAssiRun, LongNamesAreShortenedSoThatEveryElementKeepsItsOwn)
{
    TGeoProjekt p;
    const QByteArray lang(52, 'L');  // "<52> Außenwand 1 N" exceeds the 60 characters
    TGeoAssiAntworten a = p.arbeitsfall(lang.constData());
    // Created by the test instead of by the run, so that the component rows can be counted
    // afterwards through the same pointer.
    a.Bauteile = GeoAssiBauteilTabelle(p.doc);
    p.run(a);
    // Slab, the walls of h1 and h2, knee wall, gable and roof stay kinds of their own.
    EXPECT_EQ(a.Bauteile->RecordCount(), 6);
    p.run(p.arbeitsfall(lang.constData()));
    const auto e = p.elemente();
    EXPECT_EQ(e.size(), 34);  // no two elements share a name
    for (const QString& name : e.keys())
        EXPECT_LE(name.size(), 60) << name.toStdString();
    // 52 letters and the eight characters of " Außenwa" make exactly 60. The number has to fit
    // into that limit too, so the name gives up four characters for " (2)" and five for " (10)".
    const QString cut = S(lang.constData()) + S(" Außenwa");
    EXPECT_TRUE(e.contains(cut));
    EXPECT_TRUE(e.contains(cut.left(56) + S(" (2)")));
    EXPECT_TRUE(e.contains(cut.left(55) + S(" (10)")));
}

TEST(GeometrieAssiRun, NewConstructionWithoutLayersTakesTheReferenceValueOfItsType)
{
    TGeoProjekt p;
    p.run(p.arbeitsfall());
    TMemTable& au = p.aufbau();
    ASSERT_TRUE(au.Locate(S("Bauteilname"), S("Aufbau EG Bodenplatte")));
    // Type 19 has the reference value 0.34. It is entered as a plain value, and the flag for a
    // calculation sheet stays off.
    EXPECT_NEAR(au.FieldByName(S("UWert")).AsFloat(), 0.34, 1e-9);
    EXPECT_FALSE(au.FieldByName(S("UMemoUsed")).AsBoolean());
    EXPECT_EQ(au.FieldByName(S("Bauteiltyp")).AsInteger(), 19);
    ASSERT_TRUE(au.Locate(S("Bauteilname"), S("Aufbau EG Außenwand 1")));
    EXPECT_NEAR(au.FieldByName(S("UWert")).AsFloat(), 0.21, 1e-9);
}

TEST(GeometrieAssiRun, ConstructionChosenInTheWizardIsUsed)
{
    TGeoProjekt p;
    TMemTable& au = p.aufbau();
    au.Append();
    au.FieldByName(S("ID")).SetAsInteger(p.doc.GetNewID());
    au.FieldByName(S("Bauteilname")).SetAsString(S("Vorhandene Wand"));
    // Makes the record differ from what the wizard would create, so the run cannot pick it merely
    // because the fields are equal.
    au.FieldByName(S("RWert pauschal")).SetAsFloat(2.5);  // unlike the wizard's rows
    au.Post();
    const int id = au.FieldByName(S("ID")).AsInteger();
    TGeoAssiAntworten a = p.arbeitsfall();
    a.Bauteile = GeoAssiBauteilTabelle(p.doc);
    BauteilAnlegen(*a.Bauteile, 4, a, p.typen);
    BauteilAnlegen(*a.Bauteile, 4, a, p.typen);  // the same kind again: the same row
    ASSERT_EQ(a.Bauteile->RecordCount(), 1);
    EXPECT_EQ(a.Bauteile->FieldByName(S("Bauteilname")).AsString(), S("EG Außenwand 1"));
    EXPECT_EQ(a.Bauteile->FieldByName(S("Name")).AsString(), S("AW"));
    // No layers yet, so only the surface resistances count: 1 / (0.13 + 0.04).
    EXPECT_NEAR(a.Bauteile->FieldByName(S("UWert")).AsFloat(), 1 / 0.17, 1e-9);
    a.Bauteile->Edit();
    // The choice belongs to the row of this kind. The walls of h1 take the construction, while
    // those of h2 are another kind and do not.
    a.Bauteile->FieldByName(S("AufbauID")).SetAsInteger(id);
    a.Bauteile->Post();
    p.run(a);
    EXPECT_EQ(p.elemente()[S("EG Außenwand 1 S")].aufbau, id);
    EXPECT_NE(p.elemente()[S("EG Außenwand 2 S")].aufbau, id);
}

// --- The frame ----------------------------------------------------------------------------------

TEST(GeometrieAssiRahmen, CancelAndFailureStillEnableRestoreTheFlagsAndCalculateOnce)
{
    // Cancelling in the wizard and failing in the run must leave the project in the same state;
    // only the message differs.
    for (const bool fail : {false, true}) {
        TGeoProjekt p;
        p.doc.NoUndoFlag = true;  // as a caller had set it
        TGeoAssiRahmen rahmen(p.doc, p.umgebung());
        bool during = false;
        rahmen.Wizard = [&](TGeoAssiAntworten& a) {
            // Looked at while the wizard is open, the time in which calculation, undo and the
            // connected controls have to be off.
            during = p.doc.NoCalcFlag && p.doc.NoUndoFlag && p.zonen().ControlsDisabled();
            if (!fail)
                return false;
            a = p.arbeitsfall();
            a.IDZ = 77;  // no such zone: the run stops with a message
            return true;
        };
        EXPECT_FALSE(rahmen.Ausfuehren());
        EXPECT_TRUE(during);
        EXPECT_FALSE(p.doc.NoCalcFlag);
        // Put back to what it was before the call and not simply cleared; NoCalcFlag was off and
        // is off again.
        EXPECT_TRUE(p.doc.NoUndoFlag);
        EXPECT_FALSE(p.zonen().ControlsDisabled());
        ASSERT_EQ(p.rechnung.calls.size(), 1);
        EXPECT_EQ(p.rechnung.calls[0].mode, calcAll);
        EXPECT_FALSE(p.rechnung.calls[0].components);
        EXPECT_EQ(p.rechnung.calls[0].lca, calcLCAAll);
        // The failed run shows one message in place of an exception reaching the caller;
        // cancelling says nothing.
        EXPECT_EQ(p.prompt.Asked().size(), fail ? 1 : 0);
    }
}

TEST(GeometrieAssiRahmen, RefusedWithVariantsAndSilentWhenLocked)
{
    TGeoProjekt p;
    bool shown = false;
    TGeoAssiRahmen rahmen(p.doc, p.umgebung());
    // An assignment on purpose: it notes that the wizard was opened and returns true.
    rahmen.Wizard = [&](TGeoAssiAntworten&) { return shown = true; };

    TMemTable& projekt = p.doc.PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(S("EAWLocked")).SetAsBoolean(true);
    projekt.Post();
    // A locked project ends the call before anything happens: no question, no wizard and no
    // calculation.
    EXPECT_FALSE(rahmen.Ausfuehren());
    EXPECT_TRUE(p.prompt.Asked().isEmpty());
    EXPECT_TRUE(p.rechnung.calls.isEmpty());
    // Unlocked again, since the lock would end the call before the variants are looked at.
    projekt.Edit();
    projekt.FieldByName(S("EAWLocked")).SetAsBoolean(false);
    projekt.Post();

    p.doc.VariantenListe << S("Variante 1");
    EXPECT_FALSE(rahmen.Ausfuehren());
    EXPECT_FALSE(shown);
    ASSERT_EQ(p.prompt.Asked().size(), 1);
    EXPECT_EQ(p.prompt.Asked()[0].text,
              S("Es existieren Varianten in diesem Projekt.\r\nDer Assistent kann deshalb nicht mehr angewendet "
                "werden."));
    EXPECT_EQ(p.prompt.Asked()[0].caption, S("Fehler"));
}

TEST(GeometrieAssiRahmen, ParameterOptionIsOffWhenAParameterHasAValue)
{
    TGeoProjekt p;
    // An entry without text after the equals sign has no value; the single "a1=8" is enough to
    // switch the option off.
    p.doc.ParameterListe = {S("b1="), S("a1=8")};
    TGeoAssiRahmen rahmen(p.doc, p.umgebung());
    int calls = 0;
    rahmen.ParameterUebernahme() = [&](const QList<QPair<QString, QString>>&) { ++calls; };
    bool enabled = true;
    rahmen.Wizard = [&](TGeoAssiAntworten& a) {
        enabled = a.UseParameterEnabled;
        a = p.arbeitsfall();
        // The worked case overwrites the answers prepared by the frame, so the value read before
        // is put back. UseParameter is set all the same, to show that the run obeys the disabled
        // option.
        a.UseParameterEnabled = enabled;
        a.UseParameter = true;
        return true;
    };
    EXPECT_TRUE(rahmen.Ausfuehren());
    EXPECT_FALSE(enabled);
    EXPECT_EQ(calls, 0);
    // Without values the option is offered and the run hands the dimensions over.
    p.doc.ParameterListe = {S("b1="), S("a1=")};
    // The same frame is used again: it reads the list anew at each call, and the hook set before
    // is still in place.
    EXPECT_TRUE(rahmen.Ausfuehren());
    EXPECT_TRUE(enabled);
    EXPECT_EQ(calls, 1);
}

}  // namespace
