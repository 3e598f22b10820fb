// The systems calculation and the systems overview of the non-residential report: the dispatch
// table of the five groups on a fixture kernel building, the walk with the real section writers,
// and the overview of the description lists. Every number and name here is test data.

#include "AusgabeTestSupport.h"
#include "BerichtKernelFixture.h"

#include "calc/systems/Beschreibung.h"
#include "kernel/Cooling.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Heating.h"
#include "kernel/Systems.h"
#include "kernel/Ventilation.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "report/NwgBaustein.h"
#include "report/sections/nwg/SystemsCalculation.h"
#include "report/sections/Anlagenuebersicht.h"
#include "report/sections/nwg/ZoneBasics.h"

namespace {

// Decodes the literals as UTF-8, since the expected texts hold umlauts, "η" and "²" that must
// compare equal to the document's QString text.
QString S(const char* text) { return QString::fromUtf8(text); }

// Stands in for the calculation: CalcProjekt_Navigator does nothing, so a value reaches the
// writers only if the test itself put it into the building, the lists or Standardwerte.
class TFixtureCalc : public ICalcNavigator {
public:
    std::shared_ptr<k18599::DIN18599Building> Building;
    TBerechnungsListen Listen;
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    // Project number and flag are ignored; each call hands out the same shared building that SetUp
    // stored.
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int, bool) const override { return Building; }
    // The pointer leads into this object, so it is valid only as long as the navigator lives.
    const TBerechnungsListen* BerechnungsListen(int) const override { return &Listen; }
    // The kernel's values of a systems row.
    std::optional<std::array<float, 12>> Standardwerte;
    // Ignores the row and the index. While Standardwerte is unset the caller gets an empty
    // optional, that is, no default values at all.
    std::optional<std::array<float, 12>> DefaultValues(const TMemTable&, int) override { return Standardwerte; }
};

// Ties one prepared kernel building, the stub navigator and a report form together. Tests fill the
// building, let a writer run on the form and then compare the form's document, read through
// Zeilen, and the collected messages.
class NwgAnlagenTest : public TAusgabeProjektTest {
protected:
    TBerichtKernelFixture f;
    TFixtureCalc nav;
    std::unique_ptr<TfrmAusgabe> a;
    // Messages in order of arrival, each as level, blank and text, so a hint of level 1 reads "1
    // HINWEIS: ...".
    QStringList meldungen;

    void SetUp() override
    {
        // The base class has to run first, because the lines below already use doc. The navigator
        // gets its building before doc gets the navigator, and the form is created last, on a
        // document that is fully set up.
        TAusgabeProjektTest::SetUp();
        nav.Building = f.Building;
        doc->SetCalcNavigator(&nav);
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(*a);
        a->BausteinVariante = 0;
        // The sink captures this fixture, so it must not outlive it; TearDown takes it out again.
        SetMOutSink([this](int level, const QString& line) { meldungen << QString::number(level) + S(" ") + line; });
    }
    void TearDown() override
    {
        // Undoes SetUp backwards: first the sink that writes into meldungen, then the form that
        // was built on doc, then the navigator. nav is a member of this class and is destroyed
        // before the base class's members, so doc is pointed back to calc before the base class
        // cleans up.
        SetMOutSink({});
        a.reset();
        doc->SetCalcNavigator(&calc);
        TAusgabeProjektTest::TearDown();
    }
    // Put together at each call, so f.View() is asked for after the test has filled the building.
    TBlockKontext Kontext() { return TBlockKontext{*a, f.View(), {}, 0}; }
    // Flattens the document body to one string per paragraph. Tables are left out, and empty
    // paragraphs too unless leere is true; tests that check spacing pass true. A leading "**"
    // marks a paragraph whose runs are all bold, so a partly bold one appears as plain text.
    QStringList Zeilen(bool leere = false) const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks) {
            if (b.isTable || (!leere && b.para.Text().isEmpty())) continue;
            // Without this start value a paragraph with no runs would count as bold, since the
            // loop below would never clear the flag.
            bool fett = !b.para.runs.isEmpty();
            for (const auto& r : b.para.runs) fett = fett && r.fmt.bold;
            out << (fett ? S("**") : QString()) + b.para.Text();
        }
        return out;
    }
    // Builds a row from its key (typ, funktion, sub) and its references. Note the order at the
    // end: Zeile(4, 4, 3, 31, "", 7, 9) has ID "31", SBNr 7 and UID 9. The ID is kept as text. I1
    // is not set here; a test that needs it assigns it afterwards.
    static TAnlagenRechenZeile Zeile(int typ, int funktion, int sub, int id, const char* name = "", int sbnr = 0, int uid = 0)
    {
        TAnlagenRechenZeile z;
        z.Typ = typ, z.Funktion = funktion, z.SubTyp = sub, z.SBNr = sbnr, z.UID = uid;
        z.ID = QString::number(id), z.Bezeichnung = S(name);
        return z;
    }
    // The ids of the objects a row's look-ups found, in order ("-" for none).
    std::vector<std::string> Ids(const TAnlagenRechenZeile& z)
    {
        const TAnlagenEintrag* e = AnlagenEintrag(NwgAnlagenTabelle(), z);
        // A missing entry and an entry without look-ups both give an empty list, so a test that
        // must tell them apart has to check the entry itself.
        if (!e || !e->Suche) return {};
        std::vector<std::string> out;
        // Exceptions from the look-ups are passed on to the caller, which the test of the unit
        // without parts relies on.
        for (const TBKObjekt& o : e->Suche(f.View(), z)) out.push_back(o ? o.ID() : "-");
        return out;
    }
};

// One expectation: the row, its sub-heading and the ids of its look-ups in order. The rows have
// empty names, so a title ends with ": "; when a named row is written, the name follows there.
struct TFall {
    TAnlagenRechenZeile zeile;
    const char* titel;
    std::vector<std::string> ids;
};

// Every row of the table against a fixture building that holds its objects: the sub-heading and
// the identities the look-ups ask for; rows the table does not list have no entry.
TEST_F(NwgAnlagenTest, DispatchTablesOfTheFiveGroups)
{
    // Hot water.
    auto& twk = f.TWKreis(1, "K");
    // The distribution carries the number of its circuit. A pipe or pump row names only that
    // circuit in SBNr: ID 4 with SBNr 1 has to lead to pipeDHWV_4 and distDHW_1.
    auto& twv = f.Verteilung<k18599::DHWDistribution>(twk, "distDHW_1");
    f.Uebergabe(twk, "emisDHW_2");
    auto& twu = f.TWEinheit(3, "E");
    auto& udist = f.Verteilung<k18599::DHWDistribution>(twu, "udistDHW_3");
    f.Rohr(twv, "pipeDHWV_4");
    f.Rohr(udist, "pipeDHWS_5");
    f.Pumpe(twv, "pumpDHW_6");
    f.Typobjekt("pumpDHWType_6");
    f.Speicher(twu, "wstor_7");
    f.Typobjekt("wstorType_7");
    // Pairs of generator kind and id: {5, 15} becomes wgen5_15. The kind is not always the row's
    // SubTyp: sub-types 5, 7 and 10 all lead to kind 5, and 13 and 16 both to kind 6.
    for (const auto& [nr, id] : {std::pair{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {8, 18}, {9, 19}, {6, 20}, {18, 21}})
        f.Erzeuger(twu, 'w', nr, id);
    // Generators 11, 12, 15 and 18 get no type object on purpose. Their rows expect "-" in second
    // place, which shows that a missing type yields an empty result there and no exception.
    for (const char* t : {"wgen3Type_13", "wgen4Type_14", "wgen9Type_19", "wgen6Type_20", "wgen18Type_21", "hgen5Type_22"})
        f.Typobjekt(t);
    // This heating unit holds the solar generator of the combined system. The hot-water row with
    // ID 22 names unit 40 in its UID and must find hgen5_22 there, whereas the solar row without a
    // UID stays with hot-water unit 3 and finds wgen4_14.
    auto& hu = f.Heizeinheit(40, "H");
    f.Erzeuger(hu, 'h', 5, 22);
    const TFall tw[] = {
        {Zeile(1, 1, 1, 1), "#FWarmwasser Kreis zentral: ", {"circDHW_1", "distDHW_1"}},
        {Zeile(1, 1, 2, 1), "#FWarmwasser Kreis dezentral: ", {"circDHW_1", "distDHW_1"}},
        {Zeile(1, 2, 1, 3), "#FWarmwasser Erzeugungseinheit: ", {"unitDHW_3"}},
        {Zeile(1, 3, 1, 2, "", 1), "#FWarmwasser Übergabe: ", {"emisDHW_2"}},
        {Zeile(1, 4, 1, 4, "", 1), "#FWarmwasser Verteilerleitungen: ", {"pipeDHWV_4", "distDHW_1"}},
        // SBNr names a unit: the unit distribution, the failed circuit attempt leaves no trace.
        {Zeile(1, 4, 2, 5, "", 3), "#FWarmwasser Strangleitungen: ", {"pipeDHWS_5", "udistDHW_3"}},
        {Zeile(1, 4, 4, 6, "", 1), "#FWarmwasser Zirkulationspumpe: ", {"pumpDHW_6", "pumpDHWType_6"}},
        {Zeile(1, 5, 2, 7, "", 3), "#FWarmwasser bivalenter TW-Speicher: ", {"wstor_7", "wstorType_7"}},
        {Zeile(1, 6, 1, 11, "", 3), "#FWarmwasser Erzeugung über Heizungs-Erzeuger: ", {"wgen1_11", "-"}},
        {Zeile(1, 6, 2, 12, "", 3), "#FWarmwasser elektrische TW-Erzeugung: ", {"wgen2_12", "-"}},
        {Zeile(1, 6, 3, 13, "", 3), "#FWarmwasser direkt gasbeheizter Speicher: ", {"wgen3_13", "wgen3Type_13"}},
        {Zeile(1, 6, 4, 14, "", 3), "#FWarmwasser solare TW-Bereitung: ", {"wgen4_14", "wgen4Type_14"}},
        {Zeile(1, 6, 4, 22, "", 3, 40), "#FKombi-Solaranlage Heizung und Warmwasser: ", {"hgen5_22", "hgen5Type_22"}},
        {Zeile(1, 6, 5, 15, "", 3), "#FWarmwasser Standardkessel: ", {"wgen5_15", "-"}},
        {Zeile(1, 6, 10, 15, "", 3), "#FTW Kombikessel Niedertemperatur: ", {"wgen5_15", "-"}},
        {Zeile(1, 6, 7, 15, "", 3), "#FWarmwasser Brennweertkessel: ", {"wgen5_15", "-"}},
        {Zeile(1, 6, 8, 18, "", 3), "#FWarmwasser über Kraft-Wärme-Kopplung: ", {"wgen8_18", "-"}},
        {Zeile(1, 6, 9, 19, "", 3), "#FWarmwasser Nah- und Fernwärme: ", {"wgen9_19", "wgen9Type_19"}},
        {Zeile(1, 6, 13, 20, "", 3), "#FElektrowärmepumpe TW: ", {"wgen6_20", "wgen6Type_20"}},
        {Zeile(1, 6, 16, 20, "", 3), "#FElektrowärmepumpe TW: ", {"wgen6_20", "wgen6Type_20"}},
        {Zeile(1, 6, 18, 21, "", 3), "#FFrischwasserstation: ", {"wgen18_21", "wgen18Type_21"}},
    };
    // Ventilation.
    auto& lk = f.RLTLuftkreis(50, "L");
    f.Uebergabe(lk, "emisACH_51");
    f.Typobjekt("emistypeACH_51");
    f.Verteilung(lk, "distACH_52");
    f.RLTEinheit(53, "RLT").SetSteamHumidifier(0, "id_Electrical");
    // Has neither heat recovery nor humidifier, so that the rows below fail on the part and not on
    // a missing unit.
    f.RLTEinheit(57, "RLT ohne Teile");
    // A unit without the part the row asks for fails the row before its sub-heading.
    for (const int sub : {1, 2, 3}) {
        // SBNr 57 names the unit. I1 stays unset, which matters for sub-type 1: with I1 = 4, as in
        // the walk test, a heat recovery row needs no unit at all.
        TAnlagenRechenZeile ohne = Zeile(2, 6, sub, 58, "", 57);
        // Ids runs the look-ups only and no block writer, so an exception here proves that the
        // failure comes before any output.
        EXPECT_THROW(Ids(ohne), EKernelException) << sub;
    }
    // In the steam humidifier row the ID 54 belongs to no object. The part lives inside its unit,
    // so the look-up goes by SBNr and yields unitAC_53.
    const TFall lueftung[] = {
        {Zeile(2, 1, 1, 50), "#FLüftung Luftkreis: ", {"circACH_50"}},
        {Zeile(2, 2, 5, 53), "#FLüftung Systemeinheit: ", {"unitAC_53"}},
        {Zeile(2, 3, 1, 51, "", 50), "#FLüftung Luftübergabe: ", {"emisACH_51", "emistypeACH_51"}},
        {Zeile(2, 4, 1, 52, "", 50), "#FLüftung Warmluftkanal: ", {"distACH_52"}},
        {Zeile(2, 6, 2, 54, "", 53), "#FLüftung Dampfbefeuchtung: ", {"unitAC_53"}},
    };
    // Heating.
    auto& hk = f.Heizkreis(60, "HK");
    f.Verteilung(hk, "distH_60");
    // The sub-type of a transfer row is part of the id: 3/3/12 with ID 61 asks for emisH12_61 and
    // emisH12Type_61.
    hk.Emissions.Create<k18599::HeatEmission>("emisH12_61", "");
    f.Typobjekt<k18599::HeatEmissionType>("emisH12Type_61");
    // A pump whose SBNr names the air-handling heating circuit: found in the second attempt.
    auto& hac = *f.Systems->AirHeatingCircuits.Create<k18599::HeatingCircuit>("circHAC_62", "RLT-Heizkreis");
    f.Pumpe(f.Verteilung(hac, "distHAC_62"), "pumpH_63");
    f.Speicher(hu, "hstor_64");
    // This id is written with a small "t" and no underscore, unlike the other type ids. The
    // look-up asks for exactly this spelling, so evening it out here would make the storage row
    // fail.
    f.Typobjekt("hstortype64");
    // Kind and SubTyp differ for some heating generators as well: sub-types 20 and 22 both lead to
    // kind 8, 16 leads to kind 15 and 26 to kind 7. Generator 74 has no type object and its row
    // expects "-".
    for (const auto& [nr, id] : {std::pair{27, 70}, {17, 71}, {8, 72}, {15, 73}, {7, 74}, {14, 75}, {23, 76}})
        f.Erzeuger(hu, 'h', nr, id);
    for (const char* t : {"hgen27Type_70", "hgen17Type_71", "hgen8Type_72", "hgen15Type_73", "hgen14Type_75", "hgen23Type_76"})
        f.Typobjekt(t);
    // The circuit pump expects a single id, as this row looks up no type; the hot-water
    // circulation pump above expects pump and type.
    const TFall heizung[] = {
        {Zeile(3, 1, 1, 60), "#FHeizung Heizkreis Raumheizung: ", {"circH_60", "distH_60"}},
        {Zeile(3, 2, 1, 40), "#FHeizung Erzeugungseinheit: ", {"unitH_40"}},
        {Zeile(3, 3, 12, 61, "", 60), "#FHeizung Übergabe zentrale Strahlungsheizung Hallen (>4m): ", {"emisH12_61", "emisH12Type_61"}},
        {Zeile(3, 4, 4, 63, "", 62), "#FHeizung Heizkreispumpe: ", {"pumpH_63"}},
        {Zeile(3, 5, 1, 64, "", 40), "#FHeizung Heizkreispufferspeicher: ", {"hstor_64", "hstortype64"}},
        {Zeile(3, 6, 27, 70, "", 40), "#FHeizung Feststoffkessel: ", {"hgen27_70", "hgen27Type_70"}},
        {Zeile(3, 6, 17, 71, "", 40), "#FHeizung Kombikessel Niedertemperatur: ", {"hgen17_71", "hgen17Type_71"}},
        {Zeile(3, 6, 20, 72, "", 40), "#FElektrowärmepumpe Heizung (Abluft-Wasser mit WRG): ", {"hgen8_72", "hgen8Type_72"}},
        {Zeile(3, 6, 22, 72, "", 40), "#FElektrowärmepumpe Heizung (Außenluft-Raumluft): ", {"hgen8_72", "hgen8Type_72"}},
        {Zeile(3, 6, 16, 73, "", 40), "#Fgasmotorische Wärmepumpe Heizung: ", {"hgen15_73", "hgen15Type_73"}},
        {Zeile(3, 6, 26, 74, "", 40), "#FHeizung über Brennstoffzelle: ", {"hgen7_74", "-"}},
        {Zeile(3, 6, 14, 75, "", 40), "#Fdezentrale Hallenheizung: ", {"hgen14_75", "hgen14Type_75"}},
        {Zeile(3, 6, 23, 76, "", 40), "#FSorptions-Gaswärmepumpe: ", {"hgen23_76", "hgen23Type_76"}},
    };
    // Cooling: the worked case of the cold pump (SBNr 7, UID 9, ID 31).
    auto& rlt = f.RLTKuehlkreis(7, "Kühlregister");
    // The pump hangs below a distribution, which hangs below the circuit, so its row needs all
    // three numbers: SBNr 7 gives circCAC_7, UID 9 gives cdistAC_9 and ID 31 gives cpumpAC_31.
    f.Pumpe<k18599::CoolingPump>(f.Verteilung<k18599::CoolingDistribution>(rlt, "cdistAC_9"), "cpumpAC_31");
    f.Typobjekt("cpumpACType_31");
    f.Uebergabe(rlt, "emisC_32");
    auto& raum = f.Kuehlkreis(80, "Raum", false);
    f.Verteilung<k18599::CoolingDistribution>(raum, "cdist_81");
    auto& ku = f.Kaelteeinheit(82, "KE");
    f.Erzeuger(ku, 'c', 10, 83);
    f.Typobjekt("cgen10Type_83");
    f.Erzeuger(ku, 'c', 6, 84);
    f.Typobjekt("cgen6Type_84");
    // The two distribution rows differ in what they look up: sub-type 1 yields the distribution
    // cdistAC_9, sub-type 2 only the circuit circC_80, although cdist_81 exists below it.
    const TFall kuehlung[] = {
        {Zeile(4, 1, 1, 80), "#FKühlung Kältekreis: ", {"circC_80"}},
        {Zeile(4, 1, 2, 7), "#FKühlung Kältekreis für RLT-Systemeinheit: ", {"circCAC_7"}},
        {Zeile(4, 2, 1, 82), "#FKühlung Erzeugungseinheit: ", {"unitC_82"}},
        {Zeile(4, 3, 1, 32, "", 7), "#FKühlung Übergabe an RLT-Systemeinheit: ", {"emisC_32"}},
        {Zeile(4, 4, 1, 9, "", 7), "#FKühlung Verteilung an RLT-Systemeinheit: ", {"cdistAC_9"}},
        {Zeile(4, 4, 2, 81, "", 80), "#FKühlung Verteilung (direkt): ", {"circC_80"}},
        {Zeile(4, 4, 3, 31, "", 7, 9), "#FKühlung Pumpe für RLT-Systemeinheit: ", {"cpumpAC_31", "cpumpACType_31"}},
        {Zeile(4, 6, 10, 83, "", 82), "#FKühlung Kälteerzeuger Kältemaschine gasbetrieben: ", {"cgen10_83", "cgen10Type_83"}},
        {Zeile(4, 6, 6, 84, "", 82), "#FKühlung Kälteerzeuger geothermische Kühlung Erdsondenfeld: ", {"cgen6_84", "cgen6Type_84"}},
    };
    f.PV(90, "PV");
    f.Wind(91, "Wind");
    f.Batterie(92, "Akku");
    const TFall strom[] = {
        {Zeile(5, 5, 1, 92), "#FStrom aus regenerativer Energie - Stromspeicher: ", {"Batt_92"}},
        {Zeile(5, 6, 1, 90), "#FStrom aus regenerativer Energie - PV-Anlage: ", {"PV_90"}},
        {Zeile(5, 6, 2, 91), "#FStrom aus regenerativer Energie - Windkraft-Anlage: ", {"Wind_91"}},
    };
    // Checks one group. An ASSERT leaves only this lambda, so after a missing entry the rest of
    // that group is skipped while the other groups are still checked.
    auto pruefe = [&](const auto& faelle) {
        for (const TFall& c : faelle) {
            const TAnlagenEintrag* e = AnlagenEintrag(NwgAnlagenTabelle(), c.zeile);
            const std::string wo = std::to_string(c.zeile.Typ) + "/" + std::to_string(c.zeile.Funktion) + "/" + std::to_string(c.zeile.SubTyp);
            // Entry, title and block must be there before they are used below; wo names the row as
            // Typ/Funktion/SubTyp in a failure message.
            ASSERT_TRUE(e && e->Titel && e->Block) << wo;
            EXPECT_EQ(e->Titel(c.zeile).toStdString(), c.titel) << wo;
            // For the storage battery row the number of look-ups and the OhneObjektNichts flag are
            // checked; its id is not compared.
            if (c.zeile.Typ == 5 && c.zeile.Funktion == 5) {
                ASSERT_EQ(Ids(c.zeile).size(), 1u);
                EXPECT_TRUE(e->OhneObjektNichts);
                continue;
            }
            EXPECT_EQ(Ids(c.zeile), c.ids) << wo;
        }
    };
    // The checks start only when the objects of all five groups stand in the building, so each
    // look-up has to pick its own object from among those of the other groups.
    pruefe(tw);
    pruefe(lueftung);
    pruefe(heizung);
    pruefe(kuehlung);
    pruefe(strom);
    // Rows the tables do not list.
    for (const TAnlagenRechenZeile& z :
         {Zeile(1, 1, 3, 1), Zeile(1, 4, 5, 1), Zeile(1, 5, 5, 1), Zeile(1, 6, 17, 1), Zeile(1, 6, 22, 1), Zeile(2, 2, 3, 1),
          Zeile(2, 5, 1, 1), Zeile(2, 6, 4, 1), Zeile(3, 3, 8, 1), Zeile(3, 3, 9, 1), Zeile(3, 6, 5, 1), Zeile(3, 6, 25, 1),
          Zeile(4, 5, 1, 1), Zeile(4, 6, 7, 1), Zeile(4, 3, 4, 1), Zeile(5, 6, 3, 1), Zeile(6, 1, 1, 1)})
        EXPECT_FALSE(AnlagenEintrag(NwgAnlagenTabelle(), z)) << z.Typ << "/" << z.Funktion << "/" << z.SubTyp;
}

// The walk with the real writers: group headings (also for a row that prints nothing), the
// room-height line of a hall transfer, the heat recovery without drive needing no kernel object,
// the two empty paragraphs after an air transfer, missing on-site electricity skipped.
TEST_F(NwgAnlagenTest, WalkWithTheSectionWriters)
{
    auto& hk = f.Heizkreis(60, "HK");
    hk.Emissions.Create<k18599::HeatEmission>("emisH12_61", "");
    // Gives the line "Raumhöhe h: 9,0 m" expected below.
    f.Typobjekt<k18599::HeatEmissionType>("emisH12Type_61").Height = 9.0f;
    auto& lk = f.RLTLuftkreis(50, "L");
    // No results are filled in, which is why the expected text shows 0,00 for the efficiency and
    // 0,0 kWh/a for the loss.
    f.Uebergabe<k18599::AirEmission>(lk, "emisACH_51");
    f.Typobjekt<k18599::AirEmissionType>("emistypeACH_51");
    // The building has no unit 99. The row can be written all the same because I1 = 4 selects the
    // variant without drive, which prints 0 W.
    TAnlagenRechenZeile wrg = Zeile(2, 6, 1, 55, "WRG", 99);
    wrg.I1 = 4;
    // The rows are passed out of order on purpose: Typ 5, 5, 3, 2, 2, 2, 1 must come out grouped
    // as 1, 2, 3, 5. Rows 2/5/1 and 1/5/5 have no table entry, and the hot-water heading appears
    // nevertheless. The name "Halle |#F" holds characters that also occur in markup and must
    // arrive unchanged.
    WriteAnlagenZeilen(Kontext(),
                       {Zeile(5, 6, 1, 3, "PV fehlt"), Zeile(5, 6, 2, 4, "Wind fehlt"), Zeile(3, 3, 12, 61, "Halle |#F", 60), wrg,
                        Zeile(2, 5, 1, 56, "Funktion 5"), Zeile(2, 3, 1, 51, "Zuluft", 50), Zeile(1, 5, 5, 9, "Speicher 5")},
                       NwgAnlagenTabelle());
    // Empty paragraphs are kept, because the spacing between blocks is part of what is checked.
    const QStringList z = Zeilen(true);
    const QString text = z.join('\n');
    // The air transfer (Funktion 3) before the heat recovery (6); the transfer ends with two
    // empty paragraphs.
    EXPECT_TRUE(text.startsWith(S("**Warmwasser\n\n**Lüftung\n\n**Lüftung Luftübergabe: Zuluft\n"
                                  "Nutzungsgrad Übergabe Wärme an den Raum - Luftführung Heizen ηvh,ce:\t0,00\n"))) << text.toStdString();
    // Three line breaks in a row stand for the end of the value line and two empty paragraphs. A
    // heat recovery block closes with one, hence two breaks before the heating heading.
    EXPECT_TRUE(text.contains(S("Kälteverlust Luftübergabe Qvc,ce:\t0,0 kWh/a\n\n\n"
                                  "**Lüftung Wärmerückgewinnung: WRG\n"
                                  "elektrische Leistung Wärmetauscher Pel,av:\t0 W\n\n"
                                  "**Heizung\n\n**Heizung Übergabe zentrale Strahlungsheizung Hallen (>4m): Halle |#F\n"
                                  "Raumhöhe h:\t9,0 m\n"
                                  "Durch alle Verluste verursachte Temperaturschwankung")))
        << text.toStdString();
    // Neither the missing PV nor the missing wind plant leaves a sub-heading or throws. Under the
    // group heading there is only its empty paragraph and the open one at the end of the document.
    EXPECT_TRUE(text.endsWith(S("kWh/a\n\n**Strom aus regenerativer Energie\n\n"))) << text.toStdString();
}

// The inline blocks of the ventilation group on a unit with all its parts: each block's lines and
// values in order, the fan-energy factor of the air transfer printed twice with the same value
// and the transfer closed by two empty paragraphs; a steam humidifier whose carrier the building
// does not hold ends its block after the first line.
TEST_F(NwgAnlagenTest, VentilationInlineBlocks)
{
    auto& lk = f.RLTLuftkreis(50, "L");
    // In order: fan-energy factor, heat loss, cooling loss. The 0.125 is the value printed twice.
    f.Uebergabe<k18599::AirEmission>(lk, "emisACH_51").Results = {0.125f, 321.4f, 45.6f};
    auto& typ = f.Typobjekt<k18599::AirEmissionType>("emistypeACH_51");
    typ.HeatingEfficiency = 0.93f, typ.CoolingEfficiency = 0.88f;
    // In order: surface, loss factor for heating, loss factor for cooling, heat loss, cooling
    // loss. The printed block pairs them by use, so 210.4 follows 0.25 and 80.6 follows 0.5.
    f.Verteilung<k18599::AirHandlingDistribution>(lk, "distACH_52").Results = {12.5f, 0.25f, 0.5f, 210.4f, 80.6f};
    auto& u = f.RLTEinheit(53, "RLT");
    u.SetHeatRecoveryPart(1);
    u.SetSteamHumidifier(1, "id_NaturalGas");
    u.SetWaterHumidifier(0, 1, 0);
    // The parts share this list: 4500 m³/h and 250 W belong to the heat recovery, 1.05 to the
    // steam humidifier, and 3200 m³/h, 0.15 W/(m³/h) and 0.8 to the water humidifier. A changed
    // order would show up in the wrong block.
    u.Parts = {4500, 250, 1.05f, 3200, 0.15f, 0.8f};
    // The steam humidifier refers to its carrier by this id; the factor 1.1 is printed as "1,10"
    // in its last line.
    f.Energietraeger("id_NaturalGas", 1.1f, 240);
    TAnlagenRechenZeile wrg = Zeile(2, 6, 1, 55, "WRG", 53);
    // Unlike I1 = 4 in the walk test, this value makes the block print the air flow and the drive
    // power of unit 53.
    wrg.I1 = 1;
    const std::pair<TAnlagenRechenZeile, QStringList> faelle[] = {
        {Zeile(2, 3, 1, 51, "Zuluft", 50),
         {S("**Lüftung Luftübergabe: Zuluft"),
          S("Nutzungsgrad Übergabe Wärme an den Raum - Luftführung Heizen ηvh,ce:\t0,93"),
          S("Faktor für spez. Energiebedarf der Übergabe (Ventilatoren) fc,ce,aux:\t0,125 kWh/kWh"),
          S("Wärmeverlust Luftübergabe Qvh,ce:\t321,4 kWh/a"),
          S("Nutzungsgrad Übergabe Kälte an den Raum - Luftführung Kühlen ηvh,ce:\t0,88"),
          S("Faktor für spez. Energiebedarf der Übergabe (Ventilatoren) fc,ce,aux:\t0,125 kWh/kWh"),
          S("Kälteverlust Luftübergabe Qvc,ce:\t45,6 kWh/a"), QString(), QString()}},
        {Zeile(2, 4, 1, 52, "Kanal", 50),
         {S("**Lüftung Warmluftkanal: Kanal"), S("Luftkanal-Oberfläche außerhalb der thermischen Hülle Ak,a:\t12,5 m²"),
          S("Verlustfaktor Luftverteilung - Heizen fvh,d:\t0,25 W/m²"), S("Wärmeverlust Luftverteilung Qvh,d:\t210,4 kWh/a"),
          S("Verlustfaktor Luftverteilung - Kühlen fvc,d:\t0,50 W/m²"), S("Kälteverlust Luftverteilung Qvc,d:\t80,6 kWh/a"),
          QString()}},
        {wrg,
         {S("**Lüftung Wärmerückgewinnung: WRG"),
          S("Auslegungs-Außenluftvolumenstrom der Wärmerückgewinnung VAußen:\t4.500 m³/h"),
          S("elektrische Leistung KVS-Pumpe oder Rotorantrieb (bei Rotationswärmetauschern) Pel,av:\t250 W"), QString()}},
        {Zeile(2, 6, 2, 56, "Dampf", 53),
         {S("**Lüftung Dampfbefeuchtung: Dampf"), S("Endenergiefaktor Dampferzeugung fm,f:\t1,05"),
          S("Primärenergiefaktor fp\t1,10"), QString()}},
        {Zeile(2, 6, 3, 57, "Wasser", 53),
         {S("**Lüftung Wasserbefeuchtung: Wasser"),
          S("Auslegungs-Außenluftvolumenstrom der Befeuchtung VAußen:\t3.200 m³/h"),
          S("spezifische Leistungsaufnahme der Pumpen der Wasserbefeuchter Pel,mh:\t0,15 W/(m³/h)"),
          S("Teillastfaktor Regelung und Befeuchtung fmh:\t0,80"), QString()}},
    };
    for (const auto& [zeile, erwartet] : faelle) {
        // A fresh document for each row makes the group heading appear again each time, so every
        // result starts with the same two lines.
        a->Doc = TBerichtDokument();
        WriteAnlagenZeilen(Kontext(), {zeile}, NwgAnlagenTabelle());
        const QStringList z = Zeilen(true);
        // Guards the mid(2) below, which drops the group heading and the empty paragraph after it.
        ASSERT_GE(z.size(), 2) << zeile.Funktion;
        // The block's own empty paragraphs, then the open paragraph at the end of the document.
        EXPECT_EQ(z.mid(2).join('\n').toStdString(), (erwartet + QStringList{QString()}).join('\n').toStdString()) << zeile.Funktion << "/" << zeile.SubTyp;
    }

    // The unknown id does no harm until the block asks for the carrier's primary energy factor,
    // and by then its first line is written.
    u.SetSteamHumidifier(1, "id_FehltImGebaeude");
    a->Doc = TBerichtDokument();
    EXPECT_THROW(WriteAnlagenZeilen(Kontext(), {Zeile(2, 6, 2, 56, "Dampf", 53)}, NwgAnlagenTabelle()), EKernelException);
    // The sub-heading and the finished line stay in the document after the exception. A failed
    // look-up, in contrast, leaves only the group heading.
    EXPECT_EQ(Zeilen().mid(1), (QStringList{S("**Lüftung Dampfbefeuchtung: Dampf"), S("Endenergiefaktor Dampferzeugung fm,f:\t1,05")}));
}

// The hot-water heat pump under its own sub-heading: SubTyp 13 prints the type's four lines
// (0,42 kW of primary-circuit power as 420 W) before the six of the generator, 15 only the six.
TEST_F(NwgAnlagenTest, HotWaterHeatPumpWithAndWithoutTheTypeLines)
{
    auto& u = f.TWEinheit(3, "TW");
    // Kind 6 and id 7 make this generator wgen6_7, which is why its type below must be called
    // wgen6Type_7.
    auto& g = f.Erzeuger<k18599::DHWHeatPump>(u, 'w', 6, 7, "TW-WP", "id_Electrical");
    g.TemperatureLevel = 60;
    auto& t = f.Typobjekt<k18599::DHWHeatPumpType>("wgen6Type_7");
    t.PrimaryCircuitPower.Set(0.42f), t.PrimaryCircuitPower.isDefault = false;
    f.Energietraeger("id_Electrical", 1.8f, 560);
    for (const int sub : {13, 15}) {
        a->Doc = TBerichtDokument();
        WriteAnlagenZeilen(Kontext(), {Zeile(1, 6, sub, 7, "WP", 3)}, NwgAnlagenTabelle());
        const QStringList z = Zeilen();
        // Group heading and sub-heading make 2 lines, the generator 6 and the type 4: 2 + 4 + 6 =
        // 12 for sub-type 13 and 2 + 6 = 8 for 15.
        ASSERT_EQ(z.size(), sub == 13 ? 12 : 8) << z.join('\n').toStdString();
        EXPECT_EQ(z[1], S("**Elektrowärmepumpe TW: WP"));
        // The type's lines take the places 2 to 5, so this is the last of them.
        if (sub == 13) EXPECT_EQ(z[5], S("Leistungsbedarf des Primärkreises (Wärmequelle) Pprim,aux:\t420 W"));
        EXPECT_EQ(z.last(), S("Primärenergiefaktor fp\t1,80"));
    }
}

// Mends and failures: a solar row whose UID names no row is skipped with a hint; a failed look-up
// leaves the form before the row's sub-heading; an empty table writes nothing.
TEST_F(NwgAnlagenTest, SolarWithoutItsRowAndFailedLookUps)
{
    WriteAnlagenZeilen(Kontext(), {}, NwgAnlagenTabelle());
    EXPECT_TRUE(Zeilen().isEmpty());

    // UID 77 names no row, so the solar row ends with a hint and not with an exception. Its group
    // heading has been written by then and stays.
    WriteAnlagenZeilen(Kontext(), {Zeile(1, 6, 4, 14, "Kollektor", 3, 77)}, NwgAnlagenTabelle());
    EXPECT_EQ(Zeilen(), QStringList{S("**Warmwasser")});
    EXPECT_TRUE(meldungen.join('\n').contains(S("1 HINWEIS: Solaranlage Kollektor: zugeordnete Erzeugung nicht gefunden.")))
        << meldungen.join('\n').toStdString();

    // Starts afresh, so that the hot-water heading from above does not mix with the heading
    // checked next.
    a->Doc = TBerichtDokument();
    // This building has no heating unit 40, so the look-up throws and only the group heading
    // remains.
    EXPECT_THROW(WriteAnlagenZeilen(Kontext(), {Zeile(3, 6, 27, 70, "fehlt", 40)}, NwgAnlagenTabelle()), EKernelException);
    EXPECT_EQ(Zeilen(), QStringList{S("**Heizung")});
}

// The overview: empty lists, markers of deleted components, bold transfer lines, markers without
// a number passed over with a hint.
TEST_F(NwgAnlagenTest, SystemsOverview)
{
    EXPECT_EQ(Kennungsnummer(S("@:T;E;003;57")), 57);
    // A role code of two characters, none, or a signed kind: the ID still follows the third ";".
    EXPECT_EQ(Kennungsnummer(S("@:H;EW;003;119")), 119);
    EXPECT_EQ(Kennungsnummer(S("@:H;;003;119")), 119);
    EXPECT_EQ(Kennungsnummer(S("@:H;E;-003;119")), 119);
    // No number is returned when the third ";" is missing or when anything but digits follows it:
    // a trailing letter, nothing at all, or a leading blank.
    EXPECT_FALSE(Kennungsnummer(S("@:T;E;57")));
    EXPECT_FALSE(Kennungsnummer(S("@:T;E;003;5x")));
    EXPECT_FALSE(Kennungsnummer(S("@:T;E;003;")));
    EXPECT_FALSE(Kennungsnummer(S("@:T;E;003; 5")));

    WriteAnlagenuebersicht(*a, 0, TBerechnungsListen{}, prjNWG);
    QStringList z = Zeilen();
    EXPECT_EQ(z.count(S("Keine Eintragungen!")), 5);
    // The first line is left out of the count, so the five bold lines are the group headings.
    EXPECT_EQ(z.mid(1).filter(S("**")).size(), 5);

    a->Doc = TBerichtDokument();
    TBerechnungsListen l;
    // "#F" turns a line into a bold one. Marker 999 names no existing row and vanishes without a
    // trace in the text; the marker with nothing after its last ";" is the one that causes the
    // hint.
    l.TWBerechnung = QStringList{S("#FKessel 1"), S("@:T;E;003;999"), S("@:T;E;003;")};
    l.HBerechnung = QStringList{S("@:H;E;003;998")};
    WriteAnlagenuebersicht(*a, 0, l, prjNWG);
    z = Zeilen();
    const int tw = z.indexOf(S("**Warmwasser"));
    ASSERT_GE(tw, 0);
    EXPECT_EQ(z.mid(tw, 3), (QStringList{S("**Warmwasser"), S("**Kessel 1"), S("**Heizung")}));
    EXPECT_FALSE(z.join('\n').contains(QLatin1Char('@')));
    // Two of the five lists have entries, which leaves three. The heating list counts as filled
    // although its only marker, 998, prints nothing.
    EXPECT_EQ(z.count(S("Keine Eintragungen!")), 3);
    EXPECT_TRUE(meldungen.join('\n').contains(S("1 HINWEIS: Übersicht der Anlagentechnik: Die Kennung \"@:T;E;003;\"")))
        << meldungen.join('\n').toStdString();
}

// The overview lists a component's default values after its description lines: a value the
// user entered plain, one the kernel chose with a superscript asterisk.
TEST_F(NwgAnlagenTest, SystemsOverviewMarksTheValuesTheUserDidNotEnter)
{
    a->Katalog = &GelieferteKataloge();
    a->AttachVariantTables(0);
    TMemTable& energie = a->Tabelle(QStringLiteral("EnergieTabelle"));
    energie.Append();
    // Must be the number at the end of the marker in LBerechnung below, as this is how the
    // overview finds the row.
    energie.FieldByName(QStringLiteral("ID")).SetAsInteger(990051);
    energie.FieldByName(QStringLiteral("Typ")).SetAsInteger(2);
    energie.FieldByName(QStringLiteral("Funktion")).SetAsInteger(3);
    energie.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(1);
    // Only W1 is entered; W2 stays empty, so its value can come from the kernel alone.
    energie.FieldByName(QStringLiteral("W1")).SetAsFloat(0.9);
    energie.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(S("Zuluft"));
    energie.Post();
    // The first two values are for W1 and W2, the other ten are zero. W1 equals the entered 0.9
    // and must be printed without a mark, W2 becomes "0,80 *".
    nav.Standardwerte = std::array<float, 12>{0.9f, 0.8f};
    TBerechnungsListen l;
    l.LBerechnung = QStringList{S("#FLuft-Übergabe: Zuluft"), S("@:L;E;003;990051")};
    WriteAnlagenuebersicht(*a, 0, l, prjNWG);
    const QStringList z = Zeilen();
    const int kopf = z.indexOf(S("**Luft-Übergabe: Zuluft"));
    ASSERT_GE(kopf, 0) << z.join('\n').toStdString();
    // A value without a mark ends with a blank in the place of the asterisk, so the trailing space
    // belongs to the expected text.
    EXPECT_EQ(z.mid(kopf + 1, 2), (QStringList{S("eigener Kennwert der Übergabe W1:\t0,90 "), S("eigener Kennwert der Übergabe W2:\t0,80 *")}));
    // Collects each run with an asterisk, together with its paragraph's text and its superscript
    // flag, since Zeilen shows no superscript. Runs containing "(*)" are passed over.
    std::vector<std::pair<QString, bool>> sterne;
    for (const TDocBlock& b : a->Doc.body.blocks)
        for (const TDocRun& r : b.para.runs)
            if (r.text.contains(QLatin1Char('*')) && !r.text.contains(S("(*)")))
                sterne.emplace_back(b.para.Text(), r.fmt.super);
    // Exactly one mark also proves that none of the ten zero values got one. It has to be an
    // ASSERT because the next lines read element 0.
    ASSERT_EQ(sterne.size(), 1u);
    EXPECT_TRUE(sterne[0].first.startsWith(S("eigener Kennwert der Übergabe W2:")));
    EXPECT_TRUE(sterne[0].second);
}

// Both forms are registered for the non-residential report.
TEST_F(NwgAnlagenTest, RegisteredForTheForms)
{
    // An empty context is enough, as the forms are only registered and looked at here and none of
    // them is written.
    TNwgBausteinWriter w([] { return TBausteinKontext(); });
    RegisterNwgFormulare(w);
    int gefunden = 0;
    for (const TWohnFormular& fo : w.Formulare())
        if (fo.Flag == ofEnergie || fo.Flag == ofEnertext) {
            ++gefunden;
            // Checks that a writer function is set, without calling it.
            EXPECT_TRUE(bool(fo.Write));
        }
    EXPECT_EQ(gefunden, 2);
}

}  // namespace
