// The routines the component families share: placement from zone codes, the superior circuit
// or unit, the design temperatures of a unit, the supply links, the number patterns and the
// certificate records.

#include "SystemsFixture.h"
#include "calc/systems/Routinen.h"
#include "kernel/Events.h"
#include "platform/os/Numbers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// Checks the calculation's shared routines against small hand-built projects. For the routines
// that work on a walk, a test fills a TSystemProjekt with rows, zones or kernel objects, sets a
// TWalkAt on one row and calls the routine. What comes back is read from the kernel object, from
// the walk's current pointers and texts, and from p.messages. A failure that ends the routine is
// turned into text by CalcFailure, which yields an empty string when nothing fails. The walked row
// must exist before TWalkAt is built, whereas kernel objects and further rows may follow later.
#define Q(text) QStringLiteral(text)
// Decodes the UTF-8 literal at run time. It serves the texts with umlauts, including those put
// together from adjacent literals.
#define U(text) QString::fromUtf8(text)

namespace {

// The expected messages are built on this label and not on the name in the row, so a changed label
// must stay the same in TWalkAt and in the expectations.
const QString Label = U("TW-Verteilerleitung (Verteilung) \"Leitung\"");

// The walk positioned on the row with that identity.
struct TWalkAt {
    // Locate has to come first because Text reads the current row. Its result is not checked, so a
    // wrong id shows up only in later expectations.
    TWalkAt(TSystemProjekt& p, int id) : walk(p.doc, 1, p.building, p.systems, p.lists)
    {
        walk.rows.Locate(Q("ID"), id);
        walk.ID = QString::number(id);
        walk.Bezeichnung = walk.Text("Bezeichnung");
        walk.ComponentLabel = Label;
    }
    TSystemWalk walk;
};

}  // namespace

TEST(SystemRoutinen, AZoneListPlacesADistributionInItsZonesOrOutsideThem)
{
    const QString gone = U("2WARNUNG: ") + Label +
                         U(": Es eine Zone zugeordnet, die nicht mehr existiert. Bitte die Zuordnung überprüfen.");
    // Kind 0 is heated, 1 unheated and 2 inside named zones. The list ";12;15;" gives kind 2, the
    // identities z_12 and z_15, and the zone names joined by a comma. With ";12;3;" zone 12 is
    // still assigned, and the lost code 3 costs a warning, not a failure.
    struct TCase {
        const char* list;
        bool zone15;
        int kind;
        std::vector<std::string> zones;
        QString text;
        QStringList messages;
    } cases[] = {
        {";1;", true, 0, {}, U("- Verteilung liegt in einer beheizten Zone (extern)\""), {}},
        {";2;", true, 1, {}, U("- Verteilung liegt in einer unbeheizten Zone (extern)\""), {}},
        {";12;15;", true, 2, {"z_12", "z_15"}, U("- Verteilung liegt in den Zonen: Wohnen, Flur"), {}},
        // Code 3 names a zone identity, which no zone of the calculation has.
        {";12;3;", false, 2, {"z_12"}, U("- Verteilung liegt in den Zonen: Wohnen"), {gone}},
    };
    for (const TCase& c : cases) {
        TSystemProjekt p;
        p.AddZone(1, 12, Q("Wohnen"));
        if (c.zone15)
            p.AddZone(1, 15, Q("Flur"));
        p.Row(1, 20, 1, 4, 1, Q("Leitung"), {{"ZoneList", QString::fromLatin1(c.list)}});
        TWalkAt at(p, 20);
        k18599::Location location;
        // -1 is none of the expected kinds, so a match proves that the routine set the kind
        // itself.
        location.SetLocationKind(-1);
        AssignDistributionLocation(at.walk, location, Label);
        EXPECT_EQ(location.LocationKind(), c.kind) << c.list;
        EXPECT_EQ(location.Zones(), c.zones) << c.list;
        EXPECT_EQ(at.walk.ZoneText, c.text) << c.list;
        // Compared before the second call reads the same list again, so that only the messages of
        // the first call count.
        EXPECT_EQ(p.messages, c.messages) << c.list;

        // Without the kind: the zones only; codes outside the zones leave the location alone.
        k18599::Location zonesOnly;
        zonesOnly.SetLocationKind(-1);
        AssignDistributionZones(at.walk, zonesOnly, Label);
        EXPECT_EQ(zonesOnly.LocationKind(), -1) << c.list;
        EXPECT_EQ(zonesOnly.Zones(), c.zones) << c.list;
        // The first call left a text in the same walk. For the codes 1 and 2 the second call has
        // to clear it, otherwise the description would keep a stale placement.
        EXPECT_EQ(at.walk.ZoneText, c.kind == 2 ? c.text : QString()) << c.list;
    }
}

TEST(SystemRoutinen, AZoneListWithoutAnExistingZoneWarnsAndStops)
{
    TSystemProjekt p;
    // No zone was added to the project, so code 7 cannot be resolved.
    p.Row(1, 20, 1, 4, 1, Q("Leitung"), {{"ZoneList", Q(";7;")}});
    TWalkAt at(p, 20);
    EXPECT_EQ(CalcFailure([&] { ReadZoneList(at.walk, Label); }), Label + U(": Es wurde keine gültige Zone zugeordnet!"));
    // The warning about the lost zone is issued first. The failure follows because the list is
    // left without a single usable zone.
    EXPECT_EQ(p.messages.size(), 1);
    EXPECT_TRUE(p.messages.value(0).startsWith(Q("2WARNUNG: ")));
}

TEST(SystemRoutinen, ASingleZoneCodeSetsKindAndZone)
{
    TSystemProjekt p;
    p.AddZone(1, 12, Q("Wohnen"));
    // The false in the last argument makes 13 a zone that the routines refuse, as the last two
    // expectations show, although it was added under a name.
    p.AddZone(1, 13, Q("nur in der Tabelle"), false);
    p.Row(1, 20, 3, 6, 3, Q("Kessel"));
    TWalkAt at(p, 20);
    k18599::Location outside, heated, inZone, none;
    // The single code is numbered differently from the list: here 3 means heated and 2 unheated,
    // while in a ZoneList 1 means heated and 3 is read as a zone. The heated case runs first so
    // that bHeizungAussen can still be seen false before code 2 sets it.
    AssignLocation(at.walk, 3, heated, Label);
    EXPECT_FALSE(p.doc.PResultsData[1].bHeizungAussen);
    AssignLocation(at.walk, 2, outside, Label);
    AssignLocation(at.walk, 12, inZone, Label);
    none.SetLocationKind(-1);
    // Code 0 assigns nothing and raises no failure; the preset -1 must survive.
    AssignLocation(at.walk, 0, none, Label);
    EXPECT_EQ(outside.LocationKind(), 1);
    EXPECT_TRUE(p.doc.PResultsData[1].bHeizungAussen);
    EXPECT_EQ(heated.LocationKind(), 0);
    EXPECT_EQ(inZone.LocationKind(), 2);
    EXPECT_EQ(inZone.Zones(), std::vector<std::string>{"z_12"});
    EXPECT_EQ(none.LocationKind(), -1);
    k18599::Location missing;
    EXPECT_EQ(CalcFailure([&] { AssignLocation(at.walk, 13, missing, Label); }),
              Label + U(": Es wurde keine gültige Zone zugeordnet!"));
    EXPECT_EQ(CalcFailure([&] { AssignZone(at.walk, 13, missing, Label); }),
              Label + U(": Es wurde keine gültige Zone zugeordnet!"));
}

TEST(SystemRoutinen, TheSuperiorNumberFindsACircuitBeforeAUnit)
{
    TSystemProjekt p;
    p.Row(1, 20, 3, 4, 1, Q("Leitung"));
    TWalkAt at(p, 20);
    k18599::BuildingSystems& s = p.systems;
    // The routine is given the bare number "5" and finds the objects whose identities end in it.
    // Circuit and unit share the number 5 on purpose, so the null unit below proves that the
    // circuit wins.
    k18599::Circuit* circuit = s.HeatingCircuits.Create("circH_5", "Kreis");
    k18599::Distribution* distribution = circuit->Distributions.Create("distH_5", "Verteilung");
    k18599::GenerationUnit* unit5 = s.HeatingUnits.Create("unitH_5", "Einheit");
    unit5->Distributions.Create("udistH_5", "eigene Verteilung");
    k18599::GenerationUnit* unit6 = s.HeatingUnits.Create("unitH_6", "Einheit");
    k18599::Distribution* own6 = unit6->Distributions.Create("udistH_6", "eigene Verteilung");
    k18599::Circuit* air = s.VentilationHeatingCircuits.Create("circHAC_7", "Lüftung");

    FindHeatingCircuitOrUnit(at.walk, Q("5"));
    EXPECT_EQ(at.walk.CurrentHeatingCircuit, circuit);
    EXPECT_EQ(at.walk.CurrentHeatingDistribution, distribution);
    EXPECT_EQ(at.walk.CurrentCircuit, circuit);
    EXPECT_EQ(at.walk.CurrentHeatingUnit, nullptr);

    // The same walk is used again, so this also checks that the circuit found for 5 is cleared. A
    // unit brings its own distribution but leaves CurrentCircuit null.
    FindHeatingCircuitOrUnit(at.walk, Q("6"));
    EXPECT_EQ(at.walk.CurrentHeatingCircuit, nullptr);
    EXPECT_EQ(at.walk.CurrentHeatingUnit, unit6);
    EXPECT_EQ(at.walk.CurrentHeatingDistribution, own6);
    EXPECT_EQ(at.walk.CurrentCircuit, nullptr);

    // The air circuit was created without a distribution. The null expected below also shows that
    // the one from unit 6 does not linger.
    FindHeatingCircuitOrUnit(at.walk, Q("7"));
    EXPECT_EQ(at.walk.CurrentVentilationHeatingCircuit, air);
    EXPECT_EQ(at.walk.CurrentHeatingDistribution, nullptr);  // the handler reports it

    // A number without any match is no failure here; it empties the slots that the previous
    // look-up filled.
    FindHeatingCircuitOrUnit(at.walk, Q("8"));
    EXPECT_EQ(at.walk.CurrentVentilationHeatingCircuit, nullptr);
    EXPECT_EQ(at.walk.CurrentHeatingUnit, nullptr);

    // A DHW circuit without its distribution gives way to the unit, and stays in its slot.
    k18599::Circuit* dhw = s.DHWCircuits.Create("circDHW_9", "TW-Kreis");
    k18599::GenerationUnit* dhwUnit = s.DHWUnits.Create("unitDHW_9", "TW-Einheit");
    k18599::Distribution* dhwOwn = dhwUnit->Distributions.Create("udistDHW_9", "eigene Verteilung");
    FindDHWCircuitOrUnit(at.walk, Q("9"));
    EXPECT_EQ(at.walk.CurrentDHWCircuit, dhw);
    EXPECT_EQ(at.walk.CurrentDHWUnit, dhwUnit);
    EXPECT_EQ(at.walk.CurrentDHWDistribution, dhwOwn);
    // CurrentDHWCircuit is set here although the unit was chosen, so a set circuit slot does not
    // tell which of the two supplies the component. CurrentCircuit and CurrentDHWUnit do.
    EXPECT_EQ(at.walk.CurrentCircuit, nullptr);
    // Once the circuit has a distribution, the same number resolves to the circuit, and the unit
    // found before is dropped.
    k18599::Distribution* dhwDist = dhw->Distributions.Create("distDHW_9", "Verteilung");
    FindDHWCircuitOrUnit(at.walk, Q("9"));
    EXPECT_EQ(at.walk.CurrentDHWDistribution, dhwDist);
    EXPECT_EQ(at.walk.CurrentDHWUnit, nullptr);
    EXPECT_EQ(at.walk.CurrentCircuit, dhw);
}

TEST(SystemRoutinen, PipesTakeTheCurrentCircuitsOwnGeometry)
{
    TSystemProjekt p;
    p.Row(1, 20, 3, 4, 1, Q("Leitung"));
    TWalkAt at(p, 20);
    k18599::Pipe pipe("pipeHV_20", "Leitung");
    // Starts at false so that the change to true is visible: without a current circuit the pipe
    // falls back to the standard geometry.
    pipe.UseStandardGeometry = false;
    CopyCircuitGeometry(at.walk, &pipe);
    EXPECT_TRUE(pipe.UseStandardGeometry);
    // A null pipe must be accepted. There is nothing to compare, so the line passes by returning.
    CopyCircuitGeometry(at.walk, nullptr);

    k18599::Circuit circuit("circH_1", "Kreis");
    circuit.UseStandardGeometry = false;
    // The values are set by position. The checks below tie the third to hg (2.75), the fourth to
    // ng (3) and the fifth to Angf (250).
    circuit.Geometry = {12, 8, 2.75f, 3, 250};
    at.walk.CurrentCircuit = &circuit;
    CopyCircuitGeometry(at.walk, &pipe);
    EXPECT_FALSE(pipe.UseStandardGeometry);
    EXPECT_EQ(pipe.Geometry.ng, 3);
    EXPECT_FLOAT_EQ(pipe.Geometry.hg, 2.75f);
    EXPECT_FLOAT_EQ(pipe.Geometry.Angf, 250);
}

TEST(SystemRoutinen, GeneratorsOfAUnitAreCountedOverEverySystem)
{
    TSystemProjekt p;
    p.Row(1, 5, 3, 2, 1, Q("Einheit"));
    p.Row(1, 20, 3, 6, 3, Q("Kessel"), {{"SBNr", 5}});
    p.Row(1, 21, 1, 6, 1, Q("TW aus Kessel"), {{"SBNr", 5}});
    p.Row(1, 22, 3, 5, 1, Q("Speicher"), {{"SBNr", 5}});
    p.Row(1, 23, 3, 6, 3, Q("anderer Kessel"), {{"SBNr", 6}});
    TWalkAt at(p, 20);
    // Rows 20 and 21 count: both have Funktion 6 and SBNr 5, though one has Typ 3 and the other
    // Typ 1. Row 22 has Funktion 5 and row 23 belongs to unit 6, so the result is 2.
    EXPECT_TRUE(GeneratorCountIs(at.walk, 5, 2));
    EXPECT_FALSE(GeneratorCountIs(at.walk, 5, 1));
    EXPECT_TRUE(GeneratorCountIs(at.walk, 7, 0));
    EXPECT_EQ(at.walk.Text("ID"), Q("20"));  // the walked table keeps its row
}

TEST(SystemRoutinen, ACircuitsUnitSharesMustAddUpToAHundred)
{
    const QString head = U("H-Kreis \"Kreis\"");
    struct TCase {
        TSystemFelder fields;
        QString failure;
        // Links expected afterwards, also when the call fails. With 60 + 39.9 = 99.9 the sum is
        // refused but both links exist already, so linking comes before the check of the sum.
        std::size_t links;
    } cases[] = {
        {{{"EEH1ID", 5}, {"EEH1D", 60.0}, {"EEH2ID", 6}, {"EEH2D", 40.0}}, {}, 2},
        {{{"EEH1ID", 5}, {"EEH1D", 60.0}, {"EEH2ID", 6}, {"EEH2D", 39.9}},
         head + U(": Die Summe der Deckungen aus den Erzeugungseinheiten ist nicht 100%."), 2},
        {{{"EEH1ID", 5}, {"EEH1D", 33.3333}, {"EEH2ID", 6}, {"EEH2D", 33.3333}, {"EEH3ID", 7}, {"EEH3D", 33.3334}},
         {}, 3},
        // The link to a unit the building lacks is dropped with its share.
        {{{"EEH1ID", 5}, {"EEH1D", 100.0}, {"EEH2ID", 99}, {"EEH2D", 20.0}}, {}, 1},
        {{{"EEH1ID", 99}, {"EEH1D", 100.0}}, head + U(": Es wurde keine Erzeugungseinheit zugeordnet."), 0},
        {{}, head + U(": Es wurde keine Erzeugungseinheit zugeordnet."), 0},
    };
    // A fresh project per case keeps the links of one case out of the next. In the fourth case the
    // share of 20 for the unknown unit 99 is left out, so the sum is 100 and not 120.
    for (const TCase& c : cases) {
        TSystemProjekt p;
        for (const char* unit : {"unitH_5", "unitH_6", "unitH_7"})
            p.systems.HeatingUnits.Create(unit, "Einheit");
        p.Row(1, 10, 3, 1, 1, Q("Kreis"), c.fields);
        TWalkAt at(p, 10);
        EXPECT_EQ(CalcFailure([&] { LinkCircuitGenerationUnits(at.walk, Q("H-Kreis"), Q("unitH_"), Q("circH_")); }),
                  c.failure);
        // Has to be an ASSERT, because the lines below index the first link.
        ASSERT_EQ(p.systems.Links.Links().size(), c.links);
        if (c.links > 0) {
            EXPECT_EQ(p.systems.Links.Links()[0].Unit, "unitH_5");
            EXPECT_EQ(p.systems.Links.Links()[0].Circuit, "circH_10");
        }
    }
}

TEST(SystemRoutinen, UnitTemperaturesAreCheckedForTheGeneratorKind)
{
    // This message names the unit, taken from the name in its row, while the two hints below carry
    // the label of the component.
    const QString unitError =
        U("Erzeugungseinheit \"Einheit\": die Vorlauftemperatur muss größer sein als die Rücklauftemperatur.");
    const QString condensing = U("1HINWEIS: ") + Label +
                               U(": Vor- und/oder Rücklauftemperatur sind für Brennwerttechnik sehr hoch, bitte "
                                 "Temperaturen überprüfen.");
    const QString heatPump = U("1HINWEIS: ") + Label +
                             U(": Vor- und/oder Rücklauftemperatur sind für Wärmepumpen sehr hoch, bitte "
                               "Temperaturen überprüfen.");
    struct TCase {
        QVariant w1, w2;
        bool condensing, heatPump;
        // Empty cells give 70 and 55. Equal values fail, since the flow must be strictly higher
        // than the return. The pairs 55/45 for condensing and 45/35 for heat pumps are still
        // accepted; 56/40 and 46/30 draw the hint through the flow alone, as their return values
        // are lower than those accepted.
        double flow, ret;
        QString failure;
        QStringList messages;
    } cases[] = {
        {QVariant(), QVariant(), false, false, 70, 55, {}, {}},
        {50.0, 50.0, false, false, 50, 50, unitError, {}},
        {55.0, 45.0, true, false, 55, 45, {}, {}},
        {56.0, 40.0, true, false, 56, 40, {}, {condensing}},
        {45.0, 35.0, false, true, 45, 35, {}, {}},
        {46.0, 30.0, false, true, 46, 30, {}, {heatPump}},
    };
    for (const TCase& c : cases) {
        TSystemProjekt p;
        p.Row(1, 5, 3, 2, 1, Q("Einheit"), {{"W1", c.w1}, {"W2", c.w2}});
        p.Row(1, 20, 3, 6, 3, Q("Kessel"), {{"SBNr", 5}});
        TWalkAt at(p, 20);
        EXPECT_EQ(CalcFailure([&] { ReadUnitTemperatures(at.walk, 5, c.condensing, c.heatPump); }), c.failure);
        // Holds for the failing pair 50/50 as well: the temperatures are stored in the walk before
        // the comparison fails.
        EXPECT_DOUBLE_EQ(at.walk.UnitFlowTemperature, c.flow);
        EXPECT_DOUBLE_EQ(at.walk.UnitReturnTemperature, c.ret);
        EXPECT_EQ(p.messages, c.messages);
        // A unit number without row leaves the temperatures as they were.
        ReadUnitTemperatures(at.walk, 77, true, true);
        EXPECT_DOUBLE_EQ(at.walk.UnitFlowTemperature, c.flow);
    }
}

TEST(SystemRoutinen, AFailedLookUpOfASuperiorBecomesTheComponentsMessage)
{
    TSystemProjekt p;
    p.Row(1, 20, 1, 4, 1, Q("Leitung"));
    TWalkAt at(p, 20);
    const QString expected = Label + U(": Es wurde kein passender TW-Kreis zugeordnet!");
    // A look-up can miss in two ways, by returning null or by throwing KernelError. Both have to
    // end in the same message. The cast gives the lambda the pointer type instead of that of
    // nullptr.
    EXPECT_EQ(CalcFailure([&] {
                  RequireSuperior<k18599::Circuit>(
                      at.walk, [] { return static_cast<k18599::Circuit*>(nullptr); }, fbTWKreis);
              }),
              expected);
    // The return type is written out because a lambda that only throws would be deduced as void.
    EXPECT_EQ(CalcFailure([&] {
                  RequireSuperior<k18599::Circuit>(
                      at.walk, []() -> k18599::Circuit* { throw k18599::KernelError("not found"); }, fbTWKreis);
              }),
              expected);
    // The text starts with the colon and has no label; the component's label goes in front of it,
    // as in the expected message above.
    EXPECT_EQ(FehlenderBezugText(fbKaelteErzeugungseinheitKaltwasser),
              U(": Es wurde keine passende Kälte-Erzeugungseinheit (Kaltwasser) zugeordnet!"));
}

TEST(SystemRoutinen, NumberPatternsOfTheDescription)
{
    // The separator is shared state, so the old value is kept and put back for the tests that run
    // later.
    const QChar thousands = ThousandSeparator();
    SetThousandSeparator(QLatin1Char('.'));
    // The array is filled while the dot is in force. An integer pattern cuts off, 12.7 to 12,
    // while the decimal ones round, 49.6 to 50 and 2.756 to 2,76. Only %n groups thousands, and
    // "%.d" prints a zero where C's printf would print nothing.
    const std::pair<QString, QString> cases[] = {
        {FormatLine(U("Anzahl:\t%.d"), {0}), U("Anzahl:\t0")},
        {FormatLine(U("Anzahl:\t%d Stück"), {12.7}), U("Anzahl:\t12 Stück")},
        {FormatLine(U("Geschosshöhe h|Dg:\t%.2f m"), {2.756}), U("Geschosshöhe h|Dg:\t2,76 m")},
        {FormatLine(U("%.0f %%"), {49.6}), U("50 %")},
        {FormatLine(U("Fläche:\t%.2n m²"), {12345.678}), U("Fläche:\t12.345,68 m²")},
        {FormatLine(U("%.1n / %s"), {1234.56, Q("Zone")}), U("1.234,6 / Zone")},
    };
    SetThousandSeparator(thousands);
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
}

TEST(SystemRoutinen, CertificateRecordsAndRenewableTexts)
{
    TSystemProjekt p;
    // The negative output -5 is stored as 0. The year 1699 is replaced by 2027, as is 2101 in the
    // hot water record, while 2100 is kept.
    AddXMLHeizanlageDaten(p.doc, 1, 4, Q("hgen3_57"), -5, 1699, 1, 2, 1.1, 0.9, 1.2, true);
    AddXMLHeizanlageDaten(p.doc, 1, 4, Q("hgen3_58"), 24, 2100, 2, 2, 1.1, 0.9, 1.2, false);
    AddXMLWarmwasseranlageDaten(p.doc, 1, 2, Q("wgen2_3"), 2101, 1, 5, 1.8, 1.0);
    // The neighbouring arguments 2, 3 and 4 differ so that a swapped position would show in the
    // temperature checked below.
    AddXMLKaelteanlageDaten(p.doc, 1, 1, 2, 3, 4, 12.5, 1500, 1, 5, 1.8);
    const TPPersistentData& d = p.doc.PPersistentData[1];
    ASSERT_EQ(d.XMLHeizanlagenDaten.size(), 2u);
    EXPECT_EQ(d.XMLHeizanlagenDaten[0].Nennleistung, 0);
    EXPECT_EQ(d.XMLHeizanlagenDaten[0].Baujahr, 2027);
    EXPECT_TRUE(d.XMLHeizanlagenDaten[0].IsKombi);
    EXPECT_EQ(d.XMLHeizanlagenDaten[1].Baujahr, 2100);
    EXPECT_EQ(d.XMLWarmwasseranlagenDaten.at(0).Baujahr, 2027);
    EXPECT_EQ(d.XMLWarmwasseranlagenDaten.at(0).strObjectID, Q("wgen2_3"));
    EXPECT_EQ(d.XMLKaelteanlagenDaten.at(0).Baujahr, 1500);  // no year rule for cooling
    EXPECT_EQ(d.XMLKaelteanlagenDaten.at(0).KaelteverteilungTemperatur, 4);

    QString kinds;
    // The first entry goes into an empty text and gets no separator.
    AddStringToList(kinds, Q("Solarthermie"));
    AddStringToList(kinds, Q("Biomasse"));
    AddStringToList(kinds, Q("Solar"));  // already part of the text
    EXPECT_EQ(kinds, Q("Solarthermie, Biomasse"));
}

// The walk's look-ups and reads give what Locate and the fields give: the first row of a key
// in the view's order, no row for a null cell, a row posted during the walk, a name read
// through a reused buffer, and the values of a row being edited.
TEST(SystemRoutinen, TheWalkFindsAndReadsRowsAsTheTableDoes)
{
    TSystemProjekt p;
    // Rows 5 and 6 share the key 3, 5, 1, 7, so a search has to settle on one of them. Row 8 has
    // no SBNr.
    p.Row(1, 5, 3, 5, 1, Q("Speicher"), {{"SBNr", 7}, {"W1", 1.5}, {"W2", 2.5}});
    p.Row(1, 6, 3, 5, 1, Q("Zweiter Speicher"), {{"SBNr", 7}});
    p.Row(1, 8, 3, 5, 1, Q("Ohne Kreis"));
    p.Row(1, 20, 3, 6, 3, Q("Kessel"), {{"SBNr", 5}});
    TWalkAt at(p, 20);
    TSystemWalk& w = at.walk;
    const QString key = Q("Typ;Funktion;SubTyp;SBNr");
    // Reads the identity from the lookup cursor, so it must be called right after the search; -1
    // stands for not found.
    const auto idOf = [&](bool found) { return found ? w.lookup.FieldByName(Q("ID")).AsInteger() : -1; };

    const int expected = idOf(w.lookup.Locate(key, {3, 5, 1, 7}));
    // Rewinds the cursor, so the second search does not start from the row that Locate has just
    // reached.
    w.lookup.First();
    EXPECT_EQ(idOf(w.LocateLookup(key, {3, 5, 1, 7})), expected);
    EXPECT_EQ(expected, 5);
    // Row 8 matches in the first three values, but its empty SBNr must not be taken for 0.
    EXPECT_FALSE(w.LocateLookup(key, {3, 5, 1, 0}));
    EXPECT_EQ(idOf(w.LocateLookup(6)), 6);
    EXPECT_FALSE(w.LocateLookup(30));
    // Added after the search for 30 has failed: a miss must not be remembered, or the new row
    // would stay invisible.
    p.Row(1, 30, 3, 2, 1, Q("Einheit"));
    EXPECT_EQ(idOf(w.LocateLookup(30)), 30);

    ASSERT_TRUE(w.rows.Locate(Q("ID"), 5));
    // The buffer keeps its address while its content changes from W1 to W2. A field remembered by
    // pointer alone would return 1.5 again instead of 2.5.
    char name[4] = "W1";
    EXPECT_DOUBLE_EQ(w.Float(name), 1.5);
    std::strcpy(name, "W2");
    EXPECT_DOUBLE_EQ(w.Float(name), 2.5);
    EXPECT_TRUE(w.IsNull("W3"));
    EXPECT_EQ(w.Integer("SBNr"), 7);
    EXPECT_EQ(w.Text("Bezeichnung"), Q("Speicher"));
    // A pending value must be visible before it is posted, and Cancel must bring back 1.5, so a
    // value read earlier may not be reused across either step.
    w.rows.Edit();
    w.rows.FieldByName(Q("W1")).SetAsFloat(4.0);
    EXPECT_DOUBLE_EQ(w.Float("W1"), 4.0);
    w.rows.Cancel();
    EXPECT_DOUBLE_EQ(w.Float("W1"), 1.5);
    // After the move to another row the reads must follow: SBNr changes from 7 to 5, and W1 is
    // empty although row 5 had a value there.
    ASSERT_TRUE(w.rows.Locate(Q("ID"), 20));
    EXPECT_EQ(w.Integer("SBNr"), 5);
    EXPECT_TRUE(w.IsNull("W1"));
}
