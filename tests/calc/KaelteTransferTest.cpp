// The cooling rows of the systems table on their way into the kernel: circuits, units and
// emission, distribution, pumps and storage, and the ten kinds of cooling generator with their
// checks, description blocks, certificate records and flags.

#include "SystemsFixture.h"
#include "calc/systems/Dump.h"
#include "calc/systems/Kaeltekreise.h"
#include "kernel/Cooling.h"
#include "model/Referenztabellen.h"

#include <gtest/gtest.h>

#include <tuple>

// Q builds its QString at compile time and needs a literal as its argument. U decodes UTF-8 at run
// time, so it also takes the const char* members of the case tables, such as U(c.failure).
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

// A project with one zone, to which the tests add rows of the systems table. A call Row(1, nr, 4,
// kind, sub, name, fields) adds cooling row nr: kind 1 is a circuit, 2 a unit, 3 an emission, 4 a
// distribution or pump, 5 a store and 6 a generator. The row number returns as the end of the
// kernel's id, so row 4 of kind 2 becomes "unitC_4".
struct TKaelteProjekt : TSystemProjekt {
    explicit TKaelteProjekt(TPrjMode mode = prjWG) : TSystemProjekt(mode)
    {
        // The two sample plants at the end of the file replace this table by SystemHandlers(),
        // because the larger one also holds rows outside the cooling kinds.
        RegisterKaelteHandlers(handlers);
        // Generators that run on electricity are expected to carry this id as their
        // EnergyCarrierID.
        doc.strForValidIDElectrical = Q("id_Electrical");
        // Zone 12 becomes "z_12" in the kernel and is ZDaten[0] in the document; its name appears
        // in the share and location lines. The large plant sets the name and the count again by
        // hand when it adds a second zone, so keep both in step with the zones there.
        AddZone(1, 12, Q("Büro"));
        doc.PPersistentData[1].ZDaten.back().Name = U("Büro");
        doc.PPersistentData[1].ZCount = 1;
    }
    // The cooling description without the anchors.
    QStringList Block() const
    {
        // Empty lines are kept, since they close the blocks. The offsets the tests pass to mid()
        // count them: a room circuit without a unit takes two lines (heading, empty line), a
        // dwelling circuit four (heading, fans, pumps, empty line), and a unit of a known kind
        // three.
        QStringList lines;
        for (const QString& l : lists.KBerechnung)
            if (!l.startsWith(Q("@:")))
                lines << l;
        return lines;
    }
    template <typename T>
    T* Type(const char* id) const
    {
        // The id is the prefix of the kind with the row number, for example "cgen1Type_70" for the
        // type made from generator row 70.
        return systems.TypeObjects.FindAs<T>(id);
    }
    CoolingUnit* Unit(const char* id) const { return systems.CoolingUnits.FindAs<CoolingUnit>(id); }
};

// A carrier of the program-wide table for the test, restored afterwards.
struct TTraeger {
    // The member initialisers run before the body, so saved holds the record as it was before the
    // name and the factor are overwritten. The object has to live until the run is over, because
    // the transfer reads the table during the run.
    TTraeger(int nr, const char* name, double fp) : nr(nr), saved(Energietraeger()[std::size_t(nr)])
    {
        Energietraeger()[std::size_t(nr)].Bezeichung = U(name);
        Energietraeger()[std::size_t(nr)].fp_Netz = fp;
    }
    // A destructor does the restoring, so the table is put back even when an ASSERT leaves the
    // test early. Two objects on the same number would also unwind correctly, since locals are
    // destroyed in reverse order.
    ~TTraeger() { Energietraeger()[std::size_t(nr)] = saved; }
    int nr;
    // A copy of the whole record, not a reference, so the restore covers more than the two fields
    // changed here.
    TEnergietraeger saved;
};

// Turns a certificate record into a tuple, whose == compares member by member. A member added to
// TKaelteDaten goes unchecked until it is named here. The factor fp is compared exactly, which
// works because the expected literals are the same ones the tests hand to TTraeger.
auto Fields(const TKaelteDaten& d)
{
    return std::make_tuple(d.Bauweise, d.Regelung, d.RueckkuehlungBauweise, d.KaelteverteilungTemperatur,
                           d.Nennkaelteleistung, d.Baujahr, d.Anzahl, d.Energietraeger, d.fp);
}

}  // namespace

// The sub kind of a circuit row picks the kernel list and the id prefix: 1 gives
// ChilledWaterCircuits and circC_, 2 gives AirChilledWaterCircuits and circCAC_, 3 gives
// DwellingCoolingCircuits and circC_ again. Fields left out must end as the default temperatures
// of that kind.
TEST(KaelteKreise, CircuitsAndUnitsReachTheKernelWithTheirDefaultTemperatures)
{
    TKaelteProjekt p;
    p.Row(1, 1, 4, 1, 1, Q("Raum"));
    p.Row(1, 2, 4, 1, 2, Q("Register"));
    // W1 gives the flow of 14 and W3 the fan power of 35. The return temperature is not entered,
    // so the 18 expected below is the default.
    p.Row(1, 3, 4, 1, 3, Q("Wohnung"), {{"W1", 14.0}, {"W3", 35.0}});
    p.Row(1, 4, 4, 2, 1, Q("Einheit"));
    // All four temperatures are given here, whereas row 4 leaves them empty and so shows the
    // defaults 6, 12, 27 and 33.
    p.Row(1, 5, 4, 2, 1, Q("Einheit 2"), {{"W1", 8.0}, {"W2", 14.0}, {"W3", 30.0}, {"W4", 35.0}, {"I1", 1}});
    p.Run(1);
    struct TCase {
        const SystemList<Circuit>* list;
        const char* id;
        float flow, ret;
    } circuits[] = {{&p.systems.ChilledWaterCircuits, "circC_1", 16, 18},
                    {&p.systems.AirChilledWaterCircuits, "circCAC_2", 6, 12},
                    {&p.systems.DwellingCoolingCircuits, "circC_3", 14, 18}};
    for (const TCase& c : circuits) {
        // The lists are typed on the base class Circuit; FindAs gives the cooling circuit, and the
        // assertion guards the reads that follow.
        const auto* circuit = c.list->FindAs<CoolingCircuit>(c.id);
        ASSERT_NE(circuit, nullptr) << c.id;
        EXPECT_TRUE(circuit->CoolingCircuitSwitch);
        EXPECT_FLOAT_EQ(circuit->FlowTemperature, c.flow) << c.id;
        EXPECT_FLOAT_EQ(circuit->ReturnTemperature, c.ret) << c.id;
    }
    // No distribution row exists in this project: a dwelling circuit brings its own distribution,
    // named distC_ with the circuit's row number, to hold the fan and pump power.
    const auto* d = p.systems.DwellingCoolingCircuits.Find("circC_3")->Distributions.FindAs<CoolingDistribution>("distC_3");
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->FanPower, 35);
    EXPECT_FLOAT_EQ(d->PumpPower, 0);  // empty field
    const CoolingUnit* u = p.Unit("unitC_4");
    EXPECT_TRUE(u->CoolingUnitSwitch);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments. Exact comparison of the floats is fine, as whole numbers of this size
    // have no rounding.
    EXPECT_EQ((std::array<float, 4>{u->ChilledWaterFlowTemperature, u->ChilledWaterReturnTemperature,
                                    u->CoolingWaterFlowTemperature, u->CoolingWaterReturnTemperature}),
              (std::array<float, 4>{6, 12, 27, 33}));
    EXPECT_FLOAT_EQ(p.Unit("unitC_5")->CoolingWaterReturnTemperature, 35);
    // The unit's kind travels as a text property, so I1 = 1 is compared with "1" and not with a
    // number.
    EXPECT_EQ(p.Unit("unitC_5")->Properties.at("CoolingSystemKind"), "1");
}

TEST(KaelteKreise, DescriptionsNameTheUnitsAndKindsReadBack)
{
    TKaelteProjekt p;
    p.Row(1, 1, 4, 1, 1, Q("ohne Einheit"));
    // Slot 2 of the unit links stays empty while 1 and 3 are filled, so a gap must not end the
    // reading. The units are rows 7 and 8, after the circuit, and their names must still be found.
    // The fan power 35.4 is printed without decimals as 35 W.
    p.Row(1, 2, 4, 1, 3, Q("Wohnung"), {{"EEH1ID", 7}, {"EEH1D", 60.0}, {"EEH3ID", 8}, {"EEH3D", 40.0},
                                        {"W3", 35.4}, {"W4", 20.0}});
    p.Row(1, 7, 4, 2, 1, Q("Kaltwasser"), {{"I1", 0}});
    p.Row(1, 8, 4, 2, 1, Q("Direkt"), {{"I1", 1}});
    // Kind 2 has no text of its own: its block below consists of the heading and the closing empty
    // line, while kinds 0 and 1 add a line on the cooling system.
    p.Row(1, 9, 4, 2, 1, Q("Sonder"), {{"I1", 2}});
    p.Run(1);
    EXPECT_EQ(p.Block(),
              (QStringList{U("#FKühlung Kaltwasserkreis Raumkühlung (direkt): ohne Einheit"), QString(),
                           U("#FKühlkreis Wohnungskühlung: Wohnung"),
                           U("Bedarfsdeckung durch Erzeugungseinheit \"Kaltwasser\":\t60 %"),
                           U("Bedarfsdeckung durch Erzeugungseinheit \"Direkt\":\t40 %"),
                           U("Leistungsaufnahme aller Ventilatoren im Kreis:\t35 W"),
                           U("Leistungsaufnahme aller Pumpen im Kreis:\t20 W"), QString(),
                           U("#FKälte Erzeugungseinheit: Kaltwasser"), U("- Kühlsystem Wasserkühlung"), QString(),
                           U("#FKälte Erzeugungseinheit: Direkt"), U("- Kühlsystem Direktverdampfer"), QString(),
                           U("#FKälte Erzeugungseinheit: Sonder"), QString()}));
}

// Two emissions on the same circuit split zone 12 into 60 and 40. The zone's cover must be the
// sum, 100, while the kernel's emission gets its share as a fraction, 60 / 100 = 0.6.
TEST(KaelteKreise, EmissionsShareTheZonesCoolingAndWriteTheirShare)
{
    TKaelteProjekt p;
    p.Row(1, 1, 4, 1, 1, Q("Raum"));
    p.Row(1, 2, 4, 1, 3, Q("Wohnung"));
    // SBNr names the circuit's row, Zone the zone's number, UDeckung the share in percent; I1 = 4
    // arrives as TransferSystem in the emission's type object.
    p.Row(1, 10, 4, 3, 2, Q("Split"), {{"SBNr", 1}, {"Zone", 12}, {"UDeckung", 60}, {"I1", 4}});
    p.Row(1, 11, 4, 3, 3, Q("Decke"), {{"SBNr", 1}, {"Zone", 12}, {"UDeckung", 40}});
    p.Run(1);
    EXPECT_EQ(p.doc.PPersistentData[1].ZDaten[0].CoverStaticCooling, 100);
    const Circuit* c = p.systems.ChilledWaterCircuits.Find("circC_1");
    const auto* e = c->Emissions.FindAs<CoolingEmission>("emisC_10");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TypeID(), "emisCType_10");
    EXPECT_EQ(e->Zones(), (std::vector<std::pair<std::string, float>>{{"z_12", 0.6f}}));
    EXPECT_EQ(p.Type<CoolingEmissionType>("emisCType_10")->TransferSystem, 4);
    // The first six lines belong to the circuits: two for the room circuit and four for the
    // dwelling circuit.
    EXPECT_EQ(p.Block().mid(6), (QStringList{U("#FKälte Übergabe (direkt): Split"),
                                             U("Deckungsanteil K an Zone \"Büro\":\t60 %"), QString(),
                                             U("#FKälte Übergabe (indirekt): Decke"),
                                             U("Deckungsanteil K an Zone \"Büro\":\t40 %"), QString()}));
}

// Sub kinds 2 and 3 need a room circuit, 4 and 6 a dwelling circuit. Rows 1, 2 and 3 supply one
// circuit of each kind, so a case fails either through a circuit of the wrong kind, through the
// absent row 9, or through zone 13, which does not exist.
TEST(KaelteKreise, AnEmissionWithoutItsCircuitOrZoneStopsWithItsText)
{
    struct TCase {
        int subTyp, sbnr, zone;
        const char* failure;
    } cases[] = {
        // A coil circuit is no room circuit.
        {2, 2, 12, "Kälte Übergabe (direkt) \"E\": Es wurde kein passender Kältekreis zugeordnet!"},
        {3, 9, 12, "Kälte Übergabe (indirekt) \"E\": Es wurde kein passender Kältekreis zugeordnet!"},
        {4, 1, 12, "Kälte Übergabe Wohnungskühlung \"E\": Es wurde kein passender Kältekreis zugeordnet!"},
        {2, 1, 13, "Kälte Übergabe (direkt) \"E\": Es wurde keine Zone zugeordnet!"},
        {3, 1, 13, "Kälte Übergabe (indirekt) \"E\": Es wurde keine Zone zugeordnet!"},
        {6, 3, 13, "Kälte Übergabe Wohnungskühlung \"E\": Es wurde keine Zone zugeordnet!"},
    };
    for (const TCase& c : cases) {
        TKaelteProjekt p;
        p.Row(1, 1, 4, 1, 1, Q("Raum"));
        p.Row(1, 2, 4, 1, 2, Q("Register"));
        p.Row(1, 3, 4, 1, 3, Q("Wohnung"));
        p.Row(1, 20, 4, 3, c.subTyp, Q("E"), {{"SBNr", c.sbnr}, {"Zone", c.zone}});
        EXPECT_EQ(p.Failure(1), U(c.failure)) << c.subTyp;
        // The checks come before the share is booked: an emission that stops the run must leave
        // the zone's cover at 0.
        EXPECT_EQ(p.doc.PPersistentData[1].ZDaten[0].CoverStaticCooling, 0);
    }
}

// For these emissions the transfer kind comes from the sub kind, and for sub kind 6 from I1 as
// well: 4 gives 0, 5 gives 3, and 6 gives 1 or 2 for I1 = 0 or 1. I1 = 2 ends in -1 and writes no
// lines.
TEST(KaelteKreise, ResidentialEmissionsSetTransferAndFanKind)
{
    struct TCase {
        int subTyp, i1, i2;
        int kind;
        QStringList lines;
    } cases[] = {
        {4, 0, 1, 0, {U("- Übergabe-Typ Kaltwasser-System"), U("- Büstungs- und Deckengeräte")}},
        // Not settled for chilled water: the direct-evaporation text stands.
        {4, 0, 3, 0, {U("- Übergabe-Typ Kaltwasser-System"), U("- Übergabe-Typ Direktverdampfer-System")}},
        {5, 0, 2, 3, {U("- Übergabe-Typ Direktverdampfer-System"), U("- Inneneinheiten Deckenkassetten")}},
        {6, 0, 2, 1, {U("- Übergabe-Typ Zu-/Abluftsystem mit passiver Kühlung")}},
        {6, 1, 0, 2, {U("- Übergabe-Typ Zu-/Abluftsystem mit passiver Kühlung")}},
        {6, 2, 0, -1, {}},
        {5, 0, 7, 3, {U("- Übergabe-Typ Direktverdampfer-System")}},
    };
    for (const TCase& c : cases) {
        TKaelteProjekt p;
        p.Row(1, 3, 4, 1, 3, Q("Wohnung"));
        p.Row(1, 20, 4, 3, c.subTyp, Q("E"), {{"SBNr", 3}, {"Zone", 12}, {"I1", c.i1}, {"I2", c.i2}});
        p.Run(1);
        const auto* type = p.Type<CoolingEmissionType>("emisCType_20");
        EXPECT_EQ(type->TransferKind, c.kind) << c.subTyp << c.i1;
        // The fan code passes through unchanged, even where it writes no line, as with 7 for the
        // direct evaporator.
        EXPECT_EQ(type->FanKind, c.i2);
        EXPECT_NE(p.systems.DwellingCoolingCircuits.Find("circC_3")->Emissions.Find("emisC_20"), nullptr);
        // The rows leave UDeckung out, and an emission without a share covers its zone fully,
        // hence 100 %.
        QStringList expected{U("#FKälte Übergabe Wohnungskühlung: E"), U("Deckungsanteil K an Zone \"Büro\":\t100 %")};
        expected << c.lines << QString();
        EXPECT_EQ(p.Block().mid(4), expected) << c.subTyp << c.i1 << c.i2;
    }
}

// Sub kind 1 hangs on the coil circuit as cdistAC_, sub kind 2 on the room circuit as cdist_. The
// zone list is a text with semicolons before, between and after the numbers: ";12;14;" becomes
// z_12 and z_14.
TEST(KaelteVerteilung, DistributionsHangOnTheirCircuitAndPlaceThemselves)
{
    TKaelteProjekt p;
    p.AddZone(1, 14, Q("Flur"));
    p.Row(1, 1, 4, 1, 1, Q("Raum"));
    p.Row(1, 2, 4, 1, 2, Q("Register"));
    p.Row(1, 30, 4, 4, 1, Q("an RLT"), {{"SBNr", 2}, {"I1", 3}, {"ZoneList", Q(";12;14;")}});
    // The number 2 in the list is not a zone of the project. The location then stays without
    // zones, and the block has an empty line where the zones would be named, which is why two
    // empty lines end the expected text.
    p.Row(1, 31, 4, 4, 2, Q("direkt"), {{"SBNr", 1}, {"ZoneList", Q(";2;")}});
    p.Run(1);
    const auto* coil = p.systems.AirChilledWaterCircuits.Find("circCAC_2")->Distributions.FindAs<CoolingDistribution>("cdistAC_30");
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil->DistributionType, 3);
    EXPECT_EQ(coil->GetLocation().Zones(), (std::vector<std::string>{"z_12", "z_14"}));
    const auto* room = p.systems.ChilledWaterCircuits.Find("circC_1")->Distributions.FindAs<CoolingDistribution>("cdist_31");
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->GetLocation().Zones().empty());
    EXPECT_EQ(p.Block().mid(4),
              (QStringList{U("#FKälte Verteilung an RLT Systemeinheit: an RLT"),
                           U("- Verteilung liegt in den Zonen: Büro, Flur"), QString(),
                           U("#FKälte Verteilung (direkt): direkt"), QString(), QString()}));

    TKaelteProjekt missing;
    missing.Row(1, 1, 4, 1, 1, Q("Raum"));
    // Row 1 is a room circuit, and a distribution for air handling accepts a coil circuit, so the
    // run has to stop although the circuit exists.
    missing.Row(1, 30, 4, 4, 1, Q("an RLT"), {{"SBNr", 1}, {"ZoneList", Q(";12;")}});
    EXPECT_EQ(missing.Failure(1),
              U("Kälte Verteilung an RLT-Systemeinheit \"an RLT\": Es wurde kein passender Kältekreis zugeordnet!"));
}

// The medium code I2 sets three figures together: 0 takes the values of water, 1 those of brine.
// The remaining expectations are the same for both media, so the loop also shows that the code
// does not touch them.
TEST(KaelteVerteilung, PumpTypesTakeTheMediumAndOnlyTheGivenValues)
{
    for (int medium : {0, 1}) {
        TKaelteProjekt p;
        p.Row(1, 4, 4, 2, 1, Q("Einheit"));
        // W7 is entered as 0.0 and W10 is left out. The first counts as a given value, the second
        // as an empty field, and the expectations below keep the two apart.
        p.Row(1, 40, 4, 4, 5, Q("Primär"),
              {{"SBNr", 4}, {"I2", medium}, {"W2", 7.5}, {"W7", 0.0}, {"W11", 3.0}, {"B1", true}, {"B2", true},
               {"B3", true}, {"B4", true}, {"B5", true}});
        p.Run(1);
        const auto* t = p.Type<CoolingPumpType>("cpumptypePRI_40");
        ASSERT_NE(t, nullptr);
        const std::array<float, 3> water{4.18f, 1000, 1.0f}, brine{3.5f, 1070, 4.4f};
        EXPECT_EQ((std::array<float, 3>{t->MediumHeatCapacity, t->MediumDensity, t->MediumFactor}),
                  medium == 0 ? water : brine);
        EXPECT_EQ(t->PumpTypePreset, (std::array<int32_t, 7>{1, 0, 0, 1, 0, 0, 0}));
        // The nine values correspond to W1 to W9 with an index one lower: W2 = 7.5 is index 1 and
        // W7 = 0.0 is index 6. These two must lose their default mark; an entered 0 must not be
        // mistaken for a missing value.
        for (int n = 0; n < 9; ++n)
            EXPECT_EQ(t->PumpTypeValue[std::size_t(n)].isDefault, n != 1 && n != 6) << n;
        EXPECT_FLOAT_EQ(t->PumpTypeValue[1].Get(), 7.5f);
        EXPECT_FLOAT_EQ(t->PumpTypeValue[6].Get(), 0);
        // A primary pump belongs to the unit itself, not to a distribution. The cast leaves a null
        // pointer null, so the assertion after it still catches a pump that was not found.
        const auto* pump = static_cast<const CoolingPump*>(p.Unit("unitC_4")->PrimaryPumps.Find("cpumpPRI_40"));
        ASSERT_NE(pump, nullptr);
        EXPECT_EQ(pump->TypeID(), "cpumptypePRI_40");
        EXPECT_FLOAT_EQ(pump->PumpValue10, 0);  // empty field
        EXPECT_FLOAT_EQ(pump->PumpValue11, 3);
        EXPECT_TRUE(pump->OverflowValve);
        // The unit's pumps write no mode or flag lines.
        EXPECT_EQ(p.Block().mid(3), (QStringList{U("#FKälte Pumpe Primärkreis: Primär"), QString()}));
    }
}

// A circuit pump names its circuit with SBNr and its distribution with UID. Both must fit
// together: the distribution is looked for on that circuit alone, and the pump then hangs below
// it.
TEST(KaelteVerteilung, CircuitPumpsNeedTheDistributionOfTheirOwnCircuit)
{
    TKaelteProjekt p;
    // The project-wide option for a change to an existing building must reach the pump as
    // ChangeOfExistingBuilding.
    p.doc.Optionen.Aenderung = true;
    p.Row(1, 1, 4, 1, 1, Q("Raum"));
    p.Row(1, 31, 4, 4, 2, Q("direkt"), {{"SBNr", 1}, {"ZoneList", Q(";2;")}});
    p.Row(1, 41, 4, 4, 4, Q("Pumpe"), {{"SBNr", 1}, {"UID", 31}, {"I1", 2}, {"B2", true}, {"B5", true}});
    p.Run(1);
    const auto* pump = static_cast<const CoolingPump*>(
        p.systems.ChilledWaterCircuits.Find("circC_1")->FindDistribution("cdist_31")->Pumps.Find("cpump_41"));
    ASSERT_NE(pump, nullptr);
    EXPECT_TRUE(pump->ChangeOfExistingBuilding);
    // Five lines come before the pump: two of the circuit and three of the distribution, whose
    // zone list names no zone.
    EXPECT_EQ(p.Block().mid(5), (QStringList{U("#FKälte Verteilerpumpe (direkt): Pumpe"),
                                             U("- saisonale Abschaltung in Monaten ohne Kühlbedarf"),
                                             U("- hydraulisch abgeglichene Pumpe"), U("- Überströmventil vorhanden"),
                                             QString()}));

    // The circuit is asked before the distribution: in the fourth case pump and distribution 33
    // are both made for air handling, but circuit 1 is a room circuit, and the message speaks of
    // the circuit. The last two cases are pumps that belong to a unit; this project has none, so
    // their SBNr finds nothing.
    struct TCase {
        int subTyp, sbnr, uid;
        const char* failure;
    } cases[] = {
        // The distribution exists, but on another circuit.
        {4, 1, 32, "Kälte Verteilerpumpe \"P\": Es wurde keine zugehörige Kälteverteilung zugeordnet!"},
        {4, 9, 31, "Kälte Verteilerpumpe (direkt) \"P\": Es wurde kein passender Kältekreis zugeordnet!"},
        {3, 2, 31, "Kälte Verteilerpumpe für RLT-Anbindung \"P\": Es wurde keine zugehörige Kälteverteilung zugeordnet!"},
        {3, 1, 33, "Kälte Verteilerpumpe für RLT-Anbindung \"P\": Es wurde kein passender Kältekreis zugeordnet!"},
        {5, 9, 0, "Kälte Pumpe Primärkreis \"P\": Es wurde keine passende Erzeugungseinheit zugeordnet!"},
        {6, 9, 0, "Kälte Pumpe Rückkühlkreis \"P\": Es wurde keine passende Erzeugungseinheit zugeordnet!"},
    };
    for (const TCase& c : cases) {
        TKaelteProjekt f;
        f.Row(1, 1, 4, 1, 1, Q("Raum"));
        // Rows 1 and 5 are room circuits and row 2 is a coil circuit. Distributions 31, 32 and 33
        // hang on circuits 1, 5 and 2, so a pump can name a distribution that exists on a circuit
        // other than its own.
        f.Row(1, 2, 4, 1, 2, Q("Register"));
        f.Row(1, 5, 4, 1, 1, Q("Raum 2"));
        f.Row(1, 31, 4, 4, 2, Q("direkt"), {{"SBNr", 1}, {"ZoneList", Q(";2;")}});
        f.Row(1, 32, 4, 4, 2, Q("anderer Kreis"), {{"SBNr", 5}, {"ZoneList", Q(";2;")}});
        f.Row(1, 33, 4, 4, 1, Q("an RLT"), {{"SBNr", 2}, {"ZoneList", Q(";2;")}});
        f.Row(1, 50, 4, 4, c.subTyp, Q("P"), {{"SBNr", c.sbnr}, {"UID", c.uid}});
        EXPECT_EQ(f.Failure(1), U(c.failure)) << c.subTyp << " " << c.uid;
    }
}

// A store makes no object of its own: its kind and place are written into the unit that SBNr
// names. Zone 2 stands for a place outside the heated zones and is accepted, but leaves the list
// of zones empty.
TEST(KaelteVerteilung, ColdStorageIsASettingOfItsUnit)
{
    struct TCase {
        int zone, kind;
        QStringList lines;
        std::vector<std::string> zones;
    } cases[] = {
        {2, 0, {U("Speicher liegt in Zone: Unbeheizt (extern)"), Q("- ")}, {}},
        {12, 4, {U("Speicher liegt in Zone: Büro"), U("- Eisspeicher mit Speicherentladung am Folgetag")}, {"z_12"}},
    };
    for (const TCase& c : cases) {
        TKaelteProjekt p;
        // I1 = 5 is no known kind of cooling system, so the unit writes its heading and an empty
        // line only. That is why the store's block begins at offset 2 here and not at 3.
        p.Row(1, 4, 4, 2, 1, Q("Einheit"), {{"I1", 5}});
        p.Row(1, 60, 4, 5, 1, Q("Speicher"), {{"SBNr", 4}, {"Zone", c.zone}, {"I1", c.kind}});
        p.Run(1);
        EXPECT_EQ(p.Unit("unitC_4")->StorageKind, c.kind);
        EXPECT_EQ(p.Unit("unitC_4")->StorageLocation().Zones(), c.zones);
        QStringList expected{U("#FKältespeicher: Speicher")};
        expected << c.lines << QString();
        EXPECT_EQ(p.Block().mid(2), expected);
    }
    // Unit and zone are checked separately: first a zone that does not exist on a unit that does,
    // then a valid place without a unit.
    TKaelteProjekt p;
    p.Row(1, 4, 4, 2, 1, Q("Einheit"));
    p.Row(1, 60, 4, 5, 1, Q("Speicher"), {{"SBNr", 4}, {"Zone", 13}});
    EXPECT_EQ(p.Failure(1), U("Kältespeicher \"Speicher\": Es wurde keine gültige Zone zugeordnet!"));
    TKaelteProjekt q;
    q.Row(1, 60, 4, 5, 1, Q("Speicher"), {{"SBNr", 4}, {"Zone", 2}});
    EXPECT_EQ(q.Failure(1), U("Kältespeicher \"Speicher\": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!"));
}

// Members 1 and 4 ask for a unit of kind 0 (chilled water) and member 3 for kind 1 (direct
// evaporation). Members 2 and 9 are also shown to accept kind 1. An empty text stands for a run
// that goes through.
TEST(KaelteErzeuger, EachMemberChecksItsUnitBeforeCreatingAnything)
{
    struct TCase {
        int member;
        int unitKind;  // -1: no unit
        const char* failure;
    } cases[] = {
        {1, 1, "Kompressionkältemschine (wassergekühlt) \"K\": Es wurde keine passende Kälte-Erzeugungseinheit (Kaltwasser) zugeordnet!"},
        {1, -1, "Kompressionkältemschine (wassergekühlt) \"K\": Es wurde keine passende Kälte-Erzeugungseinheit (Kaltwasser) zugeordnet!"},
        {2, -1, "Kompressionskältemaschine (luftgekühlt) \"K\": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!"},
        {2, 1, ""},
        {3, 0, "Kompressionskältemaschine Raumklimagerät (Erzeugung): \"K\": Es wurde keine passende Kälte-Erzeugungseinheit (Direktverdampfer) zugeordnet!"},
        {4, 1, "Absorptionskältemschine (wassergekühlt) \"K\": Es wurde keine passende Kälte-Erzeugungseinheit (Kaltwasser) zugeordnet!"},
        {5, -1, "FKälteerzeuger geothermische Kühlung Grundwasser \"K\": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!"},
        {6, -1, "FKälteerzeuger geothermische Kühlung Erdsondenfeld \"K\": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!"},
        {7, -1, "Kälteerzeuger Wohnungskühlung Kompressionskältemaschine\"K\": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!"},
        {8, -1, "Kälteerzeuger Wohnungskühlung Absorptionskältemaschine \"K\": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!"},
        {9, -1, "Kälteerzeuger passive Wohnungskühlung \"K\": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!"},
        {10, -1, "Kälteerzeuger gasbetrieben \"K\": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!"},
        {9, 1, ""},
    };
    for (const TCase& c : cases) {
        TKaelteProjekt p;
        // For -1 no unit row is added, so SBNr = 4 points at nothing.
        if (c.unitKind >= 0)
            p.Row(1, 4, 4, 2, 1, Q("Einheit"), {{"I1", c.unitKind}});
        // Carrier 2 is entered for all members, because the gas-driven ones need it; the object on
        // the next line gives that number a known name and factor during the run.
        p.Row(1, 70, 4, 6, c.member, Q("K"), {{"SBNr", 4}, {"Energie", 2}});
        TTraeger gas(2, "Erdgas", 1.1);
        EXPECT_EQ(p.Failure(1), U(c.failure)) << c.member;
        if (*c.failure) {
            // The check has to come before the type object is created, otherwise a refused row
            // would leave a type behind that no generator uses.
            EXPECT_EQ(p.systems.TypeObjects.Count(), 0) << c.member;
        }
    }
}

TEST(KaelteErzeuger, TheWaterCooledChillerPassesItsCodesAndNeedsBothFiguresForDistrictCooling)
{
    TKaelteProjekt p;
    p.Row(1, 4, 4, 2, 1, Q("Einheit"));
    // I3 and I4 carry 7 and 8, values found nowhere among the codes expected below: they must not
    // slip through to the kernel unchanged.
    p.Row(1, 70, 4, 6, 1, Q("KKM"),
          {{"SBNr", 4}, {"I1", 2}, {"I2", 0}, {"I3", 7}, {"I4", 8}, {"I5", 2}, {"B1", true}, {"B5", true},
           {"W1", 3.0}, {"W2", 1.2}, {"Baujahr", 2015}});
    p.Run(1);
    const auto* t = p.Type<CoolingGeneratorType>("cgen1Type_70");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ((std::array<int, 7>{t->GeneratorClass, t->CompressionKind, t->CompressorKind, t->CompressorControl,
                                  t->RecoolingKind, t->RecoolingVariant, t->ConstructionYear}),
              (std::array<int, 7>{0, 0, 0, 2, 0, 1, 2015}));
    const auto* g = p.Unit("unitC_4")->Generators.FindAs<CompressionChiller>("cgen1_70");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Kind, GeneratorKind::Chiller);
    EXPECT_EQ(g->EnergyCarrierID, "id_Electrical");
    EXPECT_TRUE(g->EERGiven && g->PLV_AVGiven);
    // One product checks both figures: 3.0 from W1 times 1.2 from W2 gives 3.6.
    EXPECT_FLOAT_EQ(g->EER * g->PLV_AV, 3.6f);
    EXPECT_EQ(g->FreeRecoolingMode, 2);
    EXPECT_EQ(p.Block().mid(3),
              (QStringList{U("#FKälteerzeuger Kompressionskältemaschine wassergekühlt: KKM"), U("Energieträger:\tStrom"),
                           U("- freie Rückkühlung im Parallelbetrieb"),
                           U("- hohe Last (500 W/m²) bei Nutzungsprofil 21 (Serverraum)"), QString()}));
    EXPECT_TRUE(p.doc.PResultsData[1].bElectricCooling);

    // An invalid QVariant stands for a field left empty. W1 is the EER and W2 the PLV_AV, and B2
    // marks the machine as district cooling, for which the run refuses to go on without both.
    struct TCase {
        QVariant w1, w2;
        const char* failure;
    } cases[] = {
        {QVariant(), QVariant(), "PLV_AV"},  // the part-load value is asked first
        {QVariant(), 1.2, "EER"},
        {3.0, QVariant(), "PLV_AV"},
        {3.0, 1.2, ""},
    };
    for (const TCase& c : cases) {
        TKaelteProjekt d;
        d.Row(1, 4, 4, 2, 1, Q("Einheit"));
        d.Row(1, 70, 4, 6, 1, Q("KKM"), {{"SBNr", 4}, {"B2", true}, {"W1", c.w1}, {"W2", c.w2}});
        const QString expected =
            *c.failure ? U("Kompressionkältemschine (wassergekühlt) \"KKM\": Bei der Verwendung als Fernkälte muss der "
                           "Wert ") + U(c.failure) + U(" eingegeben werden.")
                       : QString();
        EXPECT_EQ(d.Failure(1), expected);
        if (!*c.failure) {
            // District cooling replaces the electric flag here; the two must not both be set for
            // this machine.
            EXPECT_TRUE(d.doc.PResultsData[1].bDistrictCooling && !d.doc.PResultsData[1].bElectricCooling);
        }
    }
    // Without district cooling and without figures the kernel keeps its standards.
    TKaelteProjekt s;
    s.Row(1, 4, 4, 2, 1, Q("Einheit"));
    s.Row(1, 70, 4, 6, 1, Q("KKM"), {{"SBNr", 4}});
    s.Run(1);
    // The figures must stay marked as not given, and no EER property may be written, so that a
    // value of 0 cannot be taken for an entry.
    const auto* plain = s.Unit("unitC_4")->Generators.FindAs<CompressionChiller>("cgen1_70");
    EXPECT_FALSE(plain->EERGiven || plain->PLV_AVGiven);
    EXPECT_EQ(plain->Properties.count("EER"), 0u);
}

// Besides the kernel object, a generator row leaves a record for the certificate and sets result
// flags. The flag text joins E for electric, D for district, A for absorption and P for passive
// cooling, in that order; the gas-engine room unit sets none of them.
TEST(KaelteErzeuger, RecordsAndFlagsFollowTheMember)
{
    struct TCase {
        int member, unitKind, i1, i2;
        TKaelteDaten record;
        const char* flag;
    } cases[] = {
        {1, 0, 4, 2, {2, 4, 4, 5, 0, 2020, 1, 10, 1.8}, "E"},
        {1, 0, 5, 1, {3, 4, 3, 5, 0, 2020, 1, 10, 1.8}, "E"},
        {2, 0, 2, 0, {2, 4, 1, 5, 0, 2020, 1, 10, 1.8}, "E"},
        {3, 1, 0, 1, {1, 1, 1, 5, 0, 2020, 1, 10, 1.8}, "E"},
        {3, 1, 0, 4, {1, 1, 1, 5, 0, 2020, 1, 2, 1.1}, ""},  // gas-engine VRF
        {4, 0, 0, 0, {4, 1, 5, 5, 0, 2020, 1, 10, 1.8}, "A"},
        {5, 0, 0, 0, {5, 1, 5, 5, 0, 2020, 1, 10, 1.8}, "P"},
        {6, 0, 0, 0, {5, 1, 5, 5, 0, 2020, 1, 10, 1.8}, "P"},
        {7, 0, 0, 0, {5, 1, 5, 5, 0, 2020, 1, 10, 1.8}, "E"},
        {8, 0, 0, 0, {5, 1, 5, 5, 0, 2020, 1, 10, 1.8}, "A"},
        {9, 0, 0, 0, {5, 1, 5, 5, 0, 2020, 1, 10, 1.8}, "P"},
        {10, 0, 0, 1, {1, 1, 1, 5, 0, 2020, 1, 2, 1.1}, "A"},
    };
    // These objects fix the carrier numbers and factors the records are compared with: 10 with 1.8
    // and 2 with 1.1. They stand outside the loop because all cases share them.
    TTraeger strom(10, "Strom", 1.8), gas(2, "Erdgas", 1.1);
    for (const TCase& c : cases) {
        TKaelteProjekt p;
        // The unit's kind varies because member 3 stops on a chilled-water unit; its two cases
        // therefore use kind 1.
        p.Row(1, 4, 4, 2, 1, Q("Einheit"), {{"I1", c.unitKind}});
        // Energie is 2 in all rows, yet just member 3 with I2 = 4 and member 10 may take it. The
        // others must book electricity, number 10, whatever the row says.
        p.Row(1, 70, 4, 6, c.member, Q("K"), {{"SBNr", 4}, {"I1", c.i1}, {"I2", c.i2}, {"Energie", 2}, {"Baujahr", 2020}});
        p.Run(1);
        const auto& records = p.doc.PPersistentData[1].XMLKaelteanlagenDaten;
        ASSERT_EQ(records.size(), 1u) << c.member;
        EXPECT_EQ(Fields(records[0]), Fields(c.record)) << c.member << " " << c.i1;
        const TPCommonDaten& r = p.doc.PResultsData[1];
        const std::string flags = std::string(r.bElectricCooling ? "E" : "") + (r.bDistrictCooling ? "D" : "") +
                                  (r.bAbsorptionCooling ? "A" : "") + (r.bPassiveCooling ? "P" : "");
        EXPECT_EQ(flags, c.flag) << c.member;
    }
}

// Both machines end as room unit kind 3, the room unit with I2 = 4 and the gas-driven chiller by
// its member number. Their compressor control differs: 2 for the first, which equals its I1, and 3
// for the second.
TEST(KaelteErzeuger, RoomUnitsAndGasDrivenChillersComputeAsVRFOnTheirOwnCarrier)
{
    TTraeger gas(2, "Erdgas", 1.1);
    struct TCase {
        int member, i1, i2;
        int control, roomKind;
        const char* carrier;
        QStringList lines;
    } cases[] = {
        {3, 2, 4, 2, 3, "id_NaturalGas",
         {U("Energieträger:\tErdgas"), U("- gasmotorisches VRF-System"),
          U("- Stetige Regelung für Einzonensysteme frequenzgeregelt/taktend, mit elektronischem Expansionsventil "
            "(Inverterregelung)")}},
        {10, 0, 1, 3, 3, "id_NaturalGas",
         {U("Energieträger:\tErdgas"), U("- gasbetriebene Kältemaschine wird wie ein VRF-Gerät berechnet")}},
    };
    for (const TCase& c : cases) {
        TKaelteProjekt p;
        p.Row(1, 4, 4, 2, 1, Q("Einheit"), {{"I1", 1}});
        p.Row(1, 70, 4, 6, c.member, Q("K"), {{"SBNr", 4}, {"I1", c.i1}, {"I2", c.i2}, {"Energie", 2}});
        p.Run(1);
        const std::string id = "cgen" + std::to_string(c.member);
        const auto* t = p.Type<CoolingGeneratorType>((id + "Type_70").c_str());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->CompressorControl, c.control);
        EXPECT_EQ(t->RoomUnitKind, c.roomKind);
        // The carrier has to be set and must differ from the project's electricity, since both
        // machines burn the fuel chosen in the row.
        EXPECT_FALSE(p.Unit("unitC_4")->Generators.Find(id + "_70")->EnergyCarrierID.empty());
        EXPECT_NE(p.Unit("unitC_4")->Generators.Find(id + "_70")->EnergyCarrierID, "id_Electrical");
        QStringList block = p.Block().mid(3);
        // Offset 3 skips the unit's block. Dropping the heading and the closing empty line leaves
        // the lines the table lists.
        block.removeFirst();
        block.removeLast();
        EXPECT_EQ(block, c.lines) << c.member;
    }
    // Without a carrier the carrier conversion stops, with the row's label.
    TKaelteProjekt p;
    p.Row(1, 4, 4, 2, 1, Q("Einheit"));
    // Energie = 0 means that no carrier was chosen. The text stays empty if nothing is thrown, so
    // the comparison below fails in that case as well.
    p.Row(1, 70, 4, 6, 10, Q("K"), {{"SBNr", 4}, {"Energie", 0}});
    QString failure;
    try {
        p.Run(1);
    } catch (const EGUIException& e) {
        failure = e.Message();
    }
    EXPECT_EQ(failure, U("Kälteerzeuger gasbetrieben \"K\": Es wurde kein Energieträger ausgewählt!"));
}

// Members 7, 8 and 9 share one kernel class and the prefix cgen7; the row number alone keeps their
// ids apart.
TEST(KaelteErzeuger, ResidentialGeneratorsKeepTheirOwnIdsAndLines)
{
    TKaelteProjekt p;
    p.Row(1, 4, 4, 2, 1, Q("Einheit"));
    p.Row(1, 71, 4, 6, 7, Q("Split"),
          {{"SBNr", 4}, {"I1", 3}, {"I2", 1}, {"I3", 2}, {"I4", 5}, {"W5", 1.1}, {"W6", 4.0}, {"W1", 2.5}});
    // This row precedes the absorber in number and in order of entry, but its member number 9 is
    // higher than 8. The description lists the blocks by member, so the absorber's block is
    // expected before this one.
    p.Row(1, 72, 4, 6, 9, Q("passiv"), {{"SBNr", 4}, {"I1", 2}, {"I3", 9}});
    p.Row(1, 73, 4, 6, 8, Q("Absorber"), {{"SBNr", 4}, {"I1", 1}, {"I2", 0}, {"I3", 1}, {"I4", 2}, {"I5", 0}});
    p.Run(1);
    const auto& generators = p.Unit("unitC_4")->Generators;
    const auto* split = generators.FindAs<ResidentialCoolingGenerator>("cgen7_71");
    ASSERT_NE(split, nullptr);
    ASSERT_NE(generators.FindAs<ResidentialCoolingGenerator>("cgen7_72"), nullptr);
    EXPECT_NE(p.Type<CoolingGeneratorType>("cgen7Type_72"), nullptr);
    // W5 = 1.1 and W6 = 4.0 are the two figures here, 4.4 as a product; W1, which holds the EER
    // for the water-cooled chiller, goes into ResidentialValue[0] instead.
    EXPECT_FLOAT_EQ(split->EER * split->PLV_AV, 4.4f);
    EXPECT_FLOAT_EQ(split->ResidentialValue[0], 2.5f);
    const auto* absorber = generators.FindAs<ResidentialCoolingGenerator>("cgen7_73");
    // The absorber's row holds codes but no temperatures, so the flow of 90 and the return of 75
    // must follow from a code. The flow is read from the generator, the return from its type.
    EXPECT_FLOAT_EQ(absorber->HeatingMediumFlowTemperature, 90);
    EXPECT_FLOAT_EQ(p.Type<CoolingGeneratorType>("cgen7Type_73")->HeatingMediumReturnTemperature, 75);
    EXPECT_EQ(p.Block().mid(3),
              (QStringList{U("#FKälteerzeuger Wohnungskühlung Kompressionskältemaschine: Split"), U("Energieträger:\tStrom"),
                           U("- Split-System"), U("- Regelung: invertergeregelt"),
                           U("- Gebäudestandard: MFH WSVO 1995 oder schlechter"),
                           U("- Kälteübergabe über Umluftverdampfer mit qc >= 45 W/m²"), QString(),
                           U("#FKälteerzeuger Wohnungskühlung Absorptionskältemaschine: Absorber"),
                           U("Energieträger:\tStrom"), U("- Absorptionstyp NH³-H²O"),
                           U("- Kühlwassertemperatur 27/33°C (mit Rückkühlung)"),
                           U("- Vorlaufgtemperatur Heizmedium 90°C"), U("- Gebäudestandard: EFH besser als WSVO 1995"),
                           U("- Kälteübergabe über Decke mit qc >= 45 W/m²"), QString(),
                           U("#FKälteerzeuger passive Wohnungskühlung: passiv"), U("Energieträger:\tStrom"),
                           U("- Erdreich-Zuluft-WÜT ohne Beipass"), QString()}));
}

// Unlike the other generators' blocks in these tests, the two ground cooling blocks name the
// carrier after the pump lines and not directly below the heading.
TEST(KaelteErzeuger, GroundCoolingWritesItsPumpAndSoilLines)
{
    TKaelteProjekt p;
    p.Row(1, 4, 4, 2, 1, Q("Einheit"));
    p.Row(1, 75, 4, 6, 5, Q("Brunnen"), {{"SBNr", 4}, {"I1", 1}, {"I2", 0}, {"W1", 12.0}});
    p.Row(1, 76, 4, 6, 6, Q("Sonden"), {{"SBNr", 4}, {"I1", 0}, {"I2", 1}, {"I3", 5}, {"I4", 1}, {"W1", 80.0}});
    p.Run(1);
    EXPECT_FLOAT_EQ(p.Unit("unitC_4")->Generators.FindAs<GroundWaterCooling>("cgen5_75")->GroundWaterValue1, 12);
    // The soil code 5 still reaches the kernel, although it has no text for the description.
    EXPECT_EQ(p.Unit("unitC_4")->Generators.FindAs<BoreholeFieldCooling>("cgen6_76")->SoilKind, 5);
    EXPECT_EQ(p.Block().mid(3),
              (QStringList{U("#FKälteerzeuger geothermische Kühlung Grundwasser: Brunnen"), U("- Hocheffizienzpumpe"),
                           U("- ungeregelt"), U("Energieträger:\tStrom"), QString(),
                           // A soil kind outside the table writes no line.
                           U("#FKälteerzeuger geothermische Kühlung Erdsondenfeld: Sonden"), U("- Standardpumpe"),
                           U("- geregelt"), U("- 2U"), U("Energieträger:\tStrom"), QString()}));
}

// The two sample plants run through the program's whole dispatch table, so that the second walk
// links their circuits and the coil emission; the outcome is compared whole with its reviewed text.
TEST(KaelteSammlung, ANonResidentialPlantReachesTheKernelWhole)
{
    TTraeger strom(10, "Strom", 1.8), gas(2, "Erdgas", 1.1);
    TKaelteProjekt p(prjNWG);
    // The full table is needed for the air-handling row and the rows for electricity made on the
    // site, which the handlers from the constructor are not meant to cover. It has to be in place
    // before the run.
    p.handlers = SystemHandlers();
    p.AddZone(1, 14, Q("Flur"));
    p.doc.PPersistentData[1].ZDaten.back().Name = Q("Flur");
    p.doc.PPersistentData[1].ZCount = 2;
    // EEH1ID names the row of the unit that feeds the circuit and EEH1D its share. Circuits 1 and
    // 2 draw on unit 20, circuit 3 on unit 21, although both units are added later.
    p.Row(1, 1, 4, 1, 1, Q("Raumkühlung"), {{"EEH1ID", 20}, {"EEH1D", 100.0}});
    p.Row(1, 2, 4, 1, 2, Q("RLT-Kühlung"), {{"EEH1ID", 20}, {"EEH1D", 100.0}, {"W1", 8.0}});
    p.Row(1, 3, 4, 1, 1, Q("Direktkreis"), {{"EEH1ID", 21}, {"EEH1D", 100.0}});
    p.Row(1, 20, 4, 2, 1, Q("Kaltwassersatz"), {{"I1", 0}, {"W1", 7.0}, {"W2", 13.0}});
    p.Row(1, 21, 4, 2, 1, Q("Split-Einheit"), {{"I1", 1}, {"W1", 8.0}, {"W2", 14.0}});
    p.Row(1, 30, 4, 3, 2, Q("Split-Innengerät"), {{"SBNr", 3}, {"Zone", 14}, {"UDeckung", 100}, {"I1", 1}});
    p.Row(1, 31, 4, 3, 3, Q("Kühldecke"), {{"SBNr", 1}, {"Zone", 12}, {"UDeckung", 100}, {"I1", 2}});
    // This emission names a circuit and, with UID, the air-handling unit of row 80 in place of a
    // zone.
    p.Row(1, 32, 4, 3, 1, Q("Kühlregister"), {{"SBNr", 2}, {"UID", 80}, {"UDeckung", 100}});
    p.Row(1, 40, 4, 4, 1, Q("Verteilung RLT"), {{"SBNr", 2}, {"I1", 1}, {"ZoneList", Q(";14;")}});
    p.Row(1, 41, 4, 4, 2, Q("Verteilung Decke"), {{"SBNr", 1}, {"ZoneList", Q(";12;14;")}});
    // Pump 42 belongs to distribution 40 on circuit 2 and pump 43 to distribution 41 on circuit 1;
    // exchanging one of these numbers would stop the run.
    p.Row(1, 42, 4, 4, 3, Q("Pumpe RLT"), {{"SBNr", 2}, {"UID", 40}, {"I2", 1}, {"W3", 0.5}});
    p.Row(1, 43, 4, 4, 4, Q("Pumpe Decke"), {{"SBNr", 1}, {"UID", 41}, {"I1", 0}, {"B3", true}});
    p.Row(1, 44, 4, 4, 5, Q("Primärpumpe"), {{"SBNr", 20}});
    p.Row(1, 45, 4, 4, 6, Q("Rückkühlpumpe"), {{"SBNr", 20}, {"I1", 3}, {"W10", 2.0}});
    p.Row(1, 50, 4, 5, 1, Q("Eisspeicher"), {{"SBNr", 20}, {"Zone", 14}, {"I1", 2}});
    p.Row(1, 60, 4, 6, 1, Q("KKM wassergekühlt"),
          {{"SBNr", 20}, {"W1", 3.2}, {"W2", 1.1}, {"I1", 1}, {"I2", 2}, {"Baujahr", 2012}});
    p.Row(1, 61, 4, 6, 2, Q("KKM luftgekühlt"), {{"SBNr", 20}, {"I4", 2}, {"B6", true}});
    p.Row(1, 62, 4, 6, 3, Q("Raumklima"), {{"SBNr", 21}, {"I1", 3}, {"I2", 1}});
    // The room unit hangs on unit 21, as it demands direct evaporation; the other generators stand
    // on the chilled-water unit 20.
    p.Row(1, 63, 4, 6, 4, Q("Absorber"), {{"SBNr", 20}, {"I3", 1}});
    // The two ground cooling rows give nothing but their unit, so their text in the fixture shows
    // the defaults.
    p.Row(1, 64, 4, 6, 5, Q("Brunnen"), {{"SBNr", 20}});
    p.Row(1, 65, 4, 6, 6, Q("Sonden"), {{"SBNr", 20}});
    p.Row(1, 66, 4, 6, 10, Q("Gas-KM"), {{"SBNr", 20}, {"Energie", 2}});
    // The air-handling unit the coil emission cools.
    p.Row(1, 80, 2, 2, 2, Q("RLT-Anlage"), {{"W14", 18.0}});
    // Electricity made on the site: the renewable unit, a battery, photovoltaics and wind.
    p.Row(1, 90, 5, 2, 1, Q("Reg-Einheit"), {{"I1", 1}, {"I2", 0}});
    p.Row(1, 91, 5, 5, 1, Q("Batterie"), {{"I1", 0}, {"W1", 10.0}});
    // SBNr ties the photovoltaics and the wind turbine to the renewable unit of row 90, while the
    // battery above names no unit.
    p.Row(1, 92, 5, 6, 1, Q("PV Dach"),
          {{"SBNr", 90}, {"I1", 0}, {"I2", 1}, {"I3", 10}, {"I4", 5}, {"I5", 90}, {"W1", 1.7}, {"Baujahr", 2020}});
    p.Row(1, 93, 5, 6, 2, Q("Windrad"), {{"SBNr", 90}, {"W1", 12.5}, {"W2", 18.0}});
    // Failure performs the run and returns an empty text when it succeeds. Asserting it first
    // shows the message of a stopped run instead of a long difference between texts.
    ASSERT_EQ(p.Failure(1), QString());
    // Ids, defaults and links are compared as one text, so a deliberate change to the transfer
    // also needs the fixture text to be brought up to date and read through again.
    ExpectFixtureText(p.TransferText(1), "kaelte/nwg.txt");
}

TEST(KaelteSammlung, AResidentialPlantReachesTheKernelWhole)
{
    TTraeger strom(10, "Strom", 1.8);
    TKaelteProjekt p;
    // The same full dispatch table as for the other plant, here with the default project mode.
    p.handlers = SystemHandlers();
    p.Row(1, 1, 4, 1, 3, Q("Wohnungskühlung"), {{"EEH1ID", 20}, {"EEH1D", 100.0}, {"W3", 40.0}, {"W4", 25.0}});
    p.Row(1, 20, 4, 2, 1, Q("Erzeugung"), {{"I1", 1}});
    // The three residential emissions share zone 12 with 50, 30 and 20, together 100 percent.
    p.Row(1, 30, 4, 3, 4, Q("Fußboden"), {{"SBNr", 1}, {"Zone", 12}, {"UDeckung", 50}, {"I2", 2}});
    p.Row(1, 31, 4, 3, 5, Q("Split"), {{"SBNr", 1}, {"Zone", 12}, {"UDeckung", 30}, {"I2", 3}});
    p.Row(1, 32, 4, 3, 6, Q("Lüftung"), {{"SBNr", 1}, {"Zone", 12}, {"UDeckung", 20}, {"I1", 1}});
    // All three residential generators hang on one direct-evaporation unit and get ids from
    // cgen7_60 to cgen7_62. None names a carrier, so electricity is the one table entry this test
    // has to fix.
    p.Row(1, 60, 4, 6, 7, Q("WP-Kühlung"), {{"SBNr", 20}, {"I1", 0}, {"I2", 2}, {"I3", 3}, {"I4", 1}, {"W6", 3.5}});
    p.Row(1, 61, 4, 6, 8, Q("Absorber"), {{"SBNr", 20}, {"I1", 2}, {"I2", 1}, {"I4", 0}, {"I5", 3}, {"W5", 1.0}});
    p.Row(1, 62, 4, 6, 9, Q("Nachtlüftung"), {{"SBNr", 20}, {"I1", 1}, {"I3", 0}, {"B1", true}});
    ASSERT_EQ(p.Failure(1), QString());
    ExpectFixtureText(p.TransferText(1), "kaelte/wg.txt");
}
