// The hot-water family of the systems step: circuits and units, emission, pipes and pump,
// stores, generators and solar, each with its checks, description lines and records.

#include "SystemsFixture.h"
#include "calc/systems/TWKreise.h"
#include "kernel/DHW.h"

#include <gtest/gtest.h>

// Feeds rows of the energy table through the registered hot-water handlers and compares what they
// leave behind: kernel objects in systems, marks on the zone, description lines in lists and
// records in doc. A test fills a TTW, calls Failure(1), which gives an empty string or the message
// that stopped the transfer, and then reads the results. The numbers after a row's ID choose its
// handling: 1 for hot water or 3 for heating, then circuit 1, unit 2, emission 3, pipe or pump 4,
// store 5, generator 6, then the kind. SBNr names the unit or circuit a part hangs on.
#define Q(text) QStringLiteral(text)
// Q builds its string at compile time and takes literals only. U also takes the const char* fields
// of the case tables and decodes their umlauts as UTF-8.
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

// A project whose variant 1 has one added zone, number 4 in the rows and z_4 in the kernel. Kernel
// IDs end in the row's ID, so unit row 2 is found as unitDHW_2 and circuit row 10 as circDHW_10.
struct TTW : TSystemProjekt {
    explicit TTW(TPrjMode mode = prjWG) : TSystemProjekt(mode)
    {
        RegisterTWHandlers(handlers);
        // The electric heater's test expects exactly this ID as the heater's energy carrier,
        // although its row names none.
        doc.strForValidIDElectrical = Q("id_Electrical");
        // The variant's own row, where the transfer reads its district-heating factor.
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        // Appended only when no row has Nr 1, so the number is not there twice, and the unchecked
        // Locate in SetFP finds its row.
        if (!v.Locate(Q("Nr"), 1)) {
            v.Append();
            v.FieldByName(Q("Nr")).SetAsInteger(1);
            v.Post();
        }
        AddZone(1, 4, Q("Wohnen"));
        TPPersistentData& data = doc.PPersistentData[1];
        // back() needs a non-empty ZDaten, so this stays after AddZone. The name is the one the
        // coverage lines print, as in: an Zone "Wohnen".
        data.ZDaten.back().Name = Q("Wohnen");
        // The count is kept beside the vector and has to be brought into step with it by hand.
        data.ZCount = int(data.ZDaten.size());
    }
    // A unit 2 with a circuit 10 supplied fully by it.
    void UnitAndCircuit(int circuitKind = 1, TSystemFelder more = {})
    {
        Row(1, 2, 1, 2, 1, Q("Einheit"));
        // EEH1ID names the supplying unit row and EEH1D its share in percent; the description line
        // prints it as 100 %.
        Row(1, 10, 1, 1, circuitKind, Q("Kreis"), {{"EEH1ID", 2}, {"EEH1D", 100.0}});
        TMemTable& t = Tables(1).EnergieTabelle;
        // KbmEdit works on the current row, so the cursor has to be on row 10 first. The fields in
        // more are written last and therefore win over the ones given above.
        t.Locate(Q("ID"), 10);
        TProjektDokument::KbmEdit(t);
        for (const auto& [field, value] : more)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    }
    QStringList& TW() { return lists.TWBerechnung; }
    // Gives null when the circuit is missing or its distribution is absent or of another class.
    // Tests dereference the result directly, so they first assert that Failure(1) came back empty.
    DHWDistribution* Dist(const std::string& circuit)
    {
        Circuit* c = systems.FindDHWCircuit("circDHW_" + circuit);
        return c ? dynamic_cast<DHWDistribution*>(c->FindDistribution("distDHW_" + circuit)) : nullptr;
    }
    template <typename T>
    T* Type(const std::string& id)
    {
        return systems.TypeObjects.FindAs<T>(id);
    }
    // Looks among the hot-water and the heating units alike: the combined solar system is fetched
    // from unitH_90, the others from unitDHW_2. An unknown unit gives null.
    template <typename T>
    T* Gen(const std::string& unit, const std::string& id)
    {
        GenerationUnit* u = systems.FindAnyUnit(unit);
        return u ? u->Generators.FindAs<T>(id) : nullptr;
    }
    // Has to run before Failure, because the transfer reads the factor from the variant's row.
    // Cases without a factor pass an empty QVariant.
    void SetFP(const QVariant& fp)
    {
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        v.Locate(Q("Nr"), 1);
        TProjektDokument::KbmEdit(v);
        v.FieldByName(Q("FPDistrictHeating")).SetValue(fp);
        v.Post();
    }
};

}  // namespace

TEST(TWKreise, CirculationFlagUsageGroupsRunningTimeAndUnitLinks)
{
    TTW p;
    // I3 is 2 here, yet the usage group checked below is 0: in a residential project the group
    // does not follow I3.
    p.UnitAndCircuit(1, {{"I1", 0}, {"I3", 2}});
    p.Row(1, 11, 1, 1, 1, Q("Kreis 2"), {{"I1", 1}, {"W1", 12.0}, {"EEH1ID", 2}, {"EEH1D", 100.0}});
    // The second kind of circuit is the decentral one. UseGeometry makes L and ng count, and their
    // lines are printed for this circuit alone; circuit 10 stays on the standard geometry.
    p.Row(1, 12, 1, 1, 2, Q("Dezentral"),
          {{"EEH1ID", 2}, {"EEH1D", 100.0}, {"UseGeometry", true}, {"L", 10.0}, {"ng", 2}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_TRUE(p.doc.PResultsData[1].bWWZirkulation);  // a later circuit without lines keeps it
    EXPECT_EQ(p.Dist("10")->UsageGroup, 0);
    EXPECT_TRUE(p.Dist("10")->RunningTime.isDefault);
    EXPECT_FALSE(p.Dist("11")->RunningTime.isDefault);
    EXPECT_FLOAT_EQ(p.Dist("11")->RunningTime.Get(), 12);
    // A decentral residential circuit gets group 4, but its description still reads group 1, which
    // is why that line is counted three times below.
    EXPECT_EQ(p.Dist("12")->UsageGroup, 4);
    EXPECT_EQ(p.Dist("12")->DecentralSupply, 1);
    EXPECT_EQ(p.TW().count(Q("Gruppe 1: Wohnen")), 3);
    EXPECT_TRUE(p.TW().contains(U("Bedarfsdeckung durch Erzeugungseinheit \"Einheit\":\t100 %")));
    EXPECT_TRUE(p.TW().contains(Q("Anzahl Geschosse n|Dg:\t2")));
    EXPECT_TRUE(p.TW().contains(U("charakteristische Länge L:\t10,00 m")));
    EXPECT_EQ(p.TW().filter(Q("vom Geb")).size(), 1);  // only the circuit with its own geometry
    EXPECT_EQ(p.systems.Links.Links().size(), 3u);
    EXPECT_TRUE(p.systems.FindDHWCircuit("circDHW_10")->UseStandardGeometry);
}

TEST(TWKreise, NonResidentialGroupsHaveTextsOnlyInTheirRange)
{
    // In a non-residential project I3 goes into the kernel unchanged, while the text depends on
    // the circuit kind as well: kind 1 has one for 1 but not for 5, kind 2 for 6 but not for 2.
    // The printed number is one higher than the stored one, so 1 reads "Gruppe 2" and 6 reads
    // "Gruppe 7".
    struct TCase {
        int subTyp, group;
        const char* line;  // nullptr: no group line
    } cases[] = {{1, 1, "Gruppe 2: Büro"}, {1, 5, nullptr}, {2, 6, "Gruppe 7: Schule"}, {2, 2, nullptr}};
    for (const TCase& c : cases) {
        TTW p(prjNWG);
        p.UnitAndCircuit(c.subTyp, {{"I3", c.group}});
        ASSERT_EQ(p.Failure(1), QString());
        // The group is stored even where no text is printed for it.
        EXPECT_EQ(p.Dist("10")->UsageGroup, c.group);
        EXPECT_EQ(p.TW().filter(Q("Gruppe")).size(), c.line ? 1 : 0) << c.group;
        if (c.line)
            EXPECT_TRUE(p.TW().filter(Q("Gruppe"))[0].startsWith(U(c.line)));
    }
}

TEST(TWUebergabe, EmissionsAddTheirSharesAndMarkTheZoneOnlyWhenAsked)
{
    TTW p;
    p.UnitAndCircuit();
    p.Row(1, 20, 1, 3, 1, Q("Bad"), {{"Zone", 4}, {"UDeckung", 60.0}, {"SBNr", 10}, {"B1", false}});
    p.Row(1, 21, 1, 3, 1, Q("Küche"), {{"Zone", 4}, {"UDeckung", 40.0}, {"SBNr", 10}});
    ASSERT_EQ(p.Failure(1), QString());
    // The zone's coverage is the sum over its emissions, 60 + 40 = 100 percent, while each kernel
    // emission keeps its own share as a fraction, 40 percent becoming 0.4.
    EXPECT_EQ(p.doc.PPersistentData[1].ZDaten[0].CoverWarmWater, 100);
    EXPECT_TRUE(p.TW().contains(U("Deckungsanteil TW an Zone \"Wohnen\":\t60 %")));
    EXPECT_TRUE(p.TW().contains(U("Deckungsanteil TW an Zone \"Wohnen\":\t40 %")));
    auto* e = p.systems.FindDHWCircuit("circDHW_10")->Emissions.FindAs<DHWEmission>("emisDHW_21");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Zones[0].Zone, "z_4");
    EXPECT_FLOAT_EQ(e->Zones[0].Share, 0.4f);
    // Row 20 has B1 false and row 21 does not set it; neither leaves a mark.
    EXPECT_EQ(p.building.FindZone("z_4")->GetBoundaryConditions().HydraulicHeaterMark(), 0);

    TTW marked;
    marked.UnitAndCircuit();
    marked.Row(1, 20, 1, 3, 1, Q("Bad"), {{"Zone", 4}, {"UDeckung", 100.0}, {"SBNr", 10}, {"B1", true}});
    ASSERT_EQ(marked.Failure(1), QString());
    // An emission with B1 sets mark 1. A hydraulic electric heater sets 2 on the same field, so
    // the value tells the two apart.
    EXPECT_EQ(marked.building.FindZone("z_4")->GetBoundaryConditions().HydraulicHeaterMark(), 1);

    // On a unit's number there is no circuit to hang on; a zone the kernel lacks is refused.
    for (const auto& [sbnr, zone, text] : {std::tuple{2, 4, ": Es wurde kein passender TW-Kreis zugeordnet!"},
                                           std::tuple{10, 9, ": Es wurde keine Zone zugeordnet!"}}) {
        // A new project for each case, so that nothing of the stopped transfer carries over into
        // the next one.
        TTW q;
        q.UnitAndCircuit();
        q.Row(1, 20, 1, 3, 1, Q("Bad"), {{"Zone", zone}, {"UDeckung", 100.0}, {"SBNr", sbnr}});
        EXPECT_EQ(q.Failure(1), U("TW-Übergabe \"Bad\"") + U(text));
    }
}

TEST(TWUebergabe, PipesOfDecentralCircuitsUnitsAndTheirInsulationLine)
{
    // Kinds 1 and 2 are refused on a decentral circuit, while kind 3 is allowed there. W3 becomes
    // a whole device count by rounding, 2.5 to 3 and 2.4 to 2; an empty W3 leaves the kernel's
    // default. In the refused cases the count is not looked at.
    struct TCase {
        int circuitKind, subTyp;
        QVariant w3;
        const char* failure;
        int devices;  // -1: standard
    } cases[] = {
        {2, 1, {}, "TW-Verteilerleitung (Verteilung) \"R\": Bei dezentralem TW-Kreis kann keine Verteilerleitung "
                   "verwendet werden!", 0},
        {2, 2, {}, "TW-Strangleitung (Verteilung) \"R\": Bei dezentralem TW-Kreis kann keine Strangleitung verwendet "
                   "werden!", 0},
        {2, 3, 2.5, nullptr, 3},
        {2, 3, 2.4, nullptr, 2},
        {2, 3, {}, nullptr, -1},
        {1, 1, {}, nullptr, -1},
    };
    for (const TCase& c : cases) {
        TTW p;
        p.UnitAndCircuit(c.circuitKind, {{"I1", 1}});
        p.Row(1, 30, 1, 4, c.subTyp, Q("R"), {{"SBNr", 10}, {"W3", c.w3}, {"W1", 12.0}, {"ZoneList", Q(";4;")}});
        const QString failure = p.Failure(1);
        EXPECT_EQ(failure, c.failure ? U(c.failure) : QString());
        if (c.failure)
            continue;
        // Indexed by the row's kind, which starts at 1, hence the empty first entry. Kind 2 with
        // row 30 gives pipeDHWS_30.
        static const char* const prefixes[] = {"", "pipeDHWV_", "pipeDHWS_", "pipeDHWA_"};
        auto* pipe = p.Dist("10")->Pipes.FindAs<DHWPipe>(std::string(prefixes[c.subTyp]) + "30");
        ASSERT_NE(pipe, nullptr);
        // The kernel counts pipe kinds from 0, the rows from 1: kind 3 becomes 2.
        EXPECT_EQ(pipe->PipeKind, c.subTyp - 1);
        EXPECT_FLOAT_EQ(pipe->Length.Get(), 12);
        EXPECT_EQ(pipe->DecentralDeviceCount.isDefault, c.devices < 0);
        if (c.devices >= 0) {
            EXPECT_EQ(pipe->DecentralDeviceCount.Get(), c.devices);
            EXPECT_EQ(pipe->DecentralSetting, 1);  // the circuit row's I1
        }
    }

    // On a unit's number the pipe hangs on the unit's own distribution; W2 prints the U-value.
    TTW p;
    p.UnitAndCircuit();
    // Row 30 brings its own U-value, so the insulation line shows 0,25. Row 31 has none and gets
    // the text that belongs to its I1 of 2.
    p.Row(1, 30, 1, 4, 1, Q("R"), {{"SBNr", 2}, {"W2", 0.25}, {"ZoneList", Q(";4;")}});
    p.Row(1, 31, 1, 4, 2, Q("S"), {{"SBNr", 10}, {"I1", 2}, {"ZoneList", Q(";1;")}});
    ASSERT_EQ(p.Failure(1), QString());
    auto* unitDist = p.systems.FindDHWUnit("unitDHW_2")->FindDistribution("udistDHW_2");
    EXPECT_NE(unitDist->Pipes.Find("pipeDHWV_30"), nullptr);
    EXPECT_TRUE(p.TW().contains(Q("Isolierung der Leitung:\texterne Ermitlung (U = 0,25 W/(mK))")));
    EXPECT_TRUE(p.TW().contains(Q("Isolierung der Leitung:\tStandard vor 1980")));
    EXPECT_TRUE(p.TW().contains(Q("#FWarmwasser Strangleitung: S")));
}

TEST(TWUebergabe, TheCirculationPumpSetsTheFlagOnlyWhenAsked)
{
    for (bool b1 : {false, true}) {
        TTW p;
        p.UnitAndCircuit();
        // The pump shares the function number 4 with the pipes and is told apart by its kind, also
        // 4.
        p.Row(1, 40, 1, 4, 4, Q("P"), {{"SBNr", 10}, {"B1", b1}, {"I1", 1}, {"I2", 0}, {"W1", 25.0}});
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_EQ(p.Dist("10")->CirculationPumpFlag, b1 ? 1 : 0);
        // The pump object is made with B1 true or false; B1 decides only about the flag on the
        // distribution. W1 reaches both the pump and its type.
        auto* pump = p.Dist("10")->Pumps.FindAs<DHWPump>("pumpDHW_40");
        ASSERT_NE(pump, nullptr);
        EXPECT_FLOAT_EQ(pump->PumpPower, 25);
        EXPECT_FALSE(p.Type<DHWPumpType>("pumpDHWType_40")->PumpPower.isDefault);
        EXPECT_TRUE(p.TW().contains(U("Dimensionierung der Zirkulationspumpe\toptimiert")));
        EXPECT_TRUE(p.TW().contains(U("Regelung der Zirkulationspumpe\tungeregelt")));
    }
    // No circuit row exists here, so SBNr 10 leads nowhere and the pump is refused.
    TTW none;
    none.Row(1, 40, 1, 4, 4, Q("P"), {{"SBNr", 10}});
    EXPECT_EQ(none.Failure(1), U("TW-Zirkulationspumpe (Verteilung) \"P\": Es wurde kein passender Heizkreis zugeordnet!"));
}

TEST(TWSpeicher, StoresTakeTheirUnitVolumesAndConnection)
{
    TTW p;
    p.UnitAndCircuit();
    // W1 is the standby part, W4 the solar part and W2 the standby loss. Zone 3 is not a zone of
    // the building but a place: it prints as "Beheizt (extern)" and gives location kind 0.
    p.Row(1, 50, 1, 5, 2, Q("Solarspeicher"), {{"SBNr", 2}, {"W1", 300.0}, {"W4", 200.0}, {"W2", 1.8}, {"Zone", 3}});
    p.Row(1, 51, 1, 5, 1, Q("Indirekt"), {{"SBNr", 2}});
    ASSERT_EQ(p.Failure(1), QString());
    GenerationUnit* unit = p.systems.FindDHWUnit("unitDHW_2");
    auto* bivalent = unit->Storages.FindAs<DHWStorage>("wstor_50");
    auto* type = p.Type<DHWStorageType>("wstorType_50");
    ASSERT_NE(bivalent, nullptr);
    EXPECT_EQ(type->StorageKind, 1);
    EXPECT_FLOAT_EQ(bivalent->StandbyPartVolume.Get(), 300);
    // The volume repeats the standby part, 300, and is not the sum of both parts, which would be
    // 500.
    EXPECT_FLOAT_EQ(bivalent->Volume.Get(), 300);
    EXPECT_FLOAT_EQ(bivalent->SolarPartVolume.Get(), 200);
    EXPECT_FLOAT_EQ(type->StandbyPartVolume, 300);
    EXPECT_FLOAT_EQ(type->SolarPartVolume, 200);
    EXPECT_FLOAT_EQ(bivalent->StandbyLoss.Get(), 1.8f);
    EXPECT_TRUE(bivalent->StorageFlag);
    EXPECT_EQ(bivalent->GetLocation().LocationKind(), 0);
    auto* plain = unit->Storages.FindAs<DHWStorage>("wstor_51");
    // A row without figures leaves the kernel's defaults marked as such, so that a calculation can
    // tell them from entered values.
    EXPECT_TRUE(plain->Volume.isDefault && plain->StandbyLoss.isDefault && plain->ChargingPumpPower.isDefault);
    EXPECT_TRUE(p.TW().contains(Q("Speicher liegt in Zone: Beheizt (extern)")));
    // contains compares whole entries, so this finds the line of row 51, which names no zone, and
    // not the longer one above.
    EXPECT_TRUE(p.TW().contains(Q("Speicher liegt in Zone: ")));

    // A pipe in the unit's own distribution clears the flag of a store after it.
    TTW piped;
    piped.UnitAndCircuit();
    piped.Row(1, 30, 1, 4, 1, Q("R"), {{"SBNr", 2}, {"W1", 2.0}, {"ZoneList", Q(";4;")}});
    piped.Row(1, 51, 1, 5, 1, Q("Indirekt"), {{"SBNr", 2}});
    ASSERT_EQ(piped.Failure(1), QString());
    EXPECT_FALSE(piped.systems.FindDHWUnit("unitDHW_2")->Storages.FindAs<DHWStorage>("wstor_51")->StorageFlag);

    // Number 10 is a circuit, and a store can hang only on a generation unit.
    TTW onCircuit;
    onCircuit.UnitAndCircuit();
    onCircuit.Row(1, 51, 1, 5, 3, Q("E"), {{"SBNr", 10}});
    EXPECT_EQ(onCircuit.Failure(1),
              U("elektrischer TW-Speicher \"E\": Es wurde keine passende TW-Erzeugungseinheit zugeordnet!"));
}

TEST(TWErzeuger, BoilerKindsAndTheirCertificateCodes)
{
    // For kinds 5, 6, 10 and 11 the variant equals I1. For kind 7 it follows the energy carrier
    // instead: 2, 3, 15 and 1 give 0, 1, 2 and 3. Its certificate code is 15 for variants 1 and 3
    // and 14 for the rest, the unset one included.
    struct TCase {
        int subTyp, i1, carrier, variant, code;
    } cases[] = {
        {5, 0, 2, 0, 3},  {5, 1, 2, 1, 4},  {5, 2, 1, 2, 5},  {6, 0, 2, 0, 8},   {6, 1, 2, 1, 12},
        {6, 2, 2, 2, 13}, {10, 0, 2, 0, 9}, {10, 1, 2, 1, 11}, {10, 2, 2, 2, 10}, {11, 2, 2, 2, 14},
        {7, 0, 2, 0, 14}, {7, 1, 3, 1, 15}, {7, 0, 15, 2, 14}, {7, 1, 1, 3, 15},
        {7, 1, 8, -1, 14},  // neither gas nor oil: the kind stays unset
    };
    for (const TCase& c : cases) {
        TTW p;
        p.UnitAndCircuit();
        // The year 1990 matters for kind 10, whose first case is refused from 1995 on.
        p.Row(1, 60, 1, 6, c.subTyp, Q("Kessel"), {{"SBNr", 2}, {"I1", c.i1}, {"Energie", c.carrier},
                                                   {"Baujahr", 1990}, {"W8", 24.0}, {"B2", true}});
        ASSERT_EQ(p.Failure(1), QString()) << c.subTyp << " " << c.i1;
        // The four-digit detail of the kind is gone from the ID: kinds 5, 6, 7, 10 and 11 share
        // the prefix wgen5, and the variant on the type tells them apart.
        auto* type = p.Type<DHWBoilerType>("wgen5Type_60");
        EXPECT_EQ(type->BoilerVariant, c.variant) << c.subTyp << " " << c.i1;
        auto* boiler = p.Gen<DHWBoiler>("unitDHW_2", "wgen5_60");
        ASSERT_NE(boiler, nullptr);
        EXPECT_EQ(boiler->Kind, GeneratorKind::Boiler);
        EXPECT_FALSE(boiler->NominalPower.isDefault);
        const auto& records = p.doc.PPersistentData[1].XMLWarmwasseranlagenDaten;
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Bauweise, c.code) << c.subTyp << " " << c.i1;
        EXPECT_EQ(records[0].strObjectID, Q("wgen5_60"));  // found again by kernel identity
        EXPECT_TRUE(p.TW().contains(Q("Art der Steuerung:\telektrische Kesselsteuerung")));
    }
}

TEST(TWErzeuger, ChecksOfCombinationBoilersGasStoresAndDistrictHeating)
{
    // Limits are tried on both sides: the year 1994 passes and 1995 fails, the factor 0.2 passes
    // and 0.19 fails. Kind 11 passes with 2020, so the year limit does not reach it. UID 81 names
    // no row, whereas 80 is the heating row made in the loop.
    struct TCase {
        int subTyp;
        TSystemFelder fields;
        QVariant fp;
        const char* failure;
    } cases[] = {
        {10, {{"I1", 0}, {"Baujahr", 1994}, {"Energie", 2}}, {}, nullptr},
        {10, {{"I1", 0}, {"Baujahr", 1995}, {"Energie", 2}}, {}, ": Umlaufwasserheizer sind nur bis zum Baujahr 1994 zulässig."},
        {11, {{"I1", 1}, {"Baujahr", 2020}, {"Energie", 2}}, {}, nullptr},
        {3, {{"Energie", 2}}, {}, ": Es wurde kein gasbeheizter TW-Speicher eingetragen."},
        {9, {{"UID", 80}}, 0.2, nullptr},
        {9, {{"UID", 80}}, 0.19, ": Der eingetragene Primärenergiefaktor für Nah-/Fernwärme nach GEG ist zu klein. (siehe GEG §22 (3))"},
        {9, {{"UID", 81}}, {}, ": Es wurde keine passende Nah-/Fernwärme Heizung zugeordnet!"},
    };
    for (const TCase& c : cases) {
        TTW p;
        p.UnitAndCircuit();
        p.SetFP(c.fp);
        // The heating side's district heating, which this family only reads.
        p.Row(1, 80, 3, 6, 21, Q("Fernwärme H"), {{"Energie", 8}, {"I1", 1}, {"I2", 2}});
        p.Row(1, 60, 1, 6, c.subTyp, Q("G"), {{"SBNr", 2}});
        TMemTable& t = p.Tables(1).EnergieTabelle;
        t.Locate(Q("ID"), 60);
        // Row 60 is first written with its unit alone and then reopened, because each case sets
        // different fields.
        TProjektDokument::KbmEdit(t);
        for (const auto& [field, value] : c.fields)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
        const QString failure = p.Failure(1);
        if (!c.failure) {
            EXPECT_EQ(failure, QString()) << c.subTyp;
            continue;
        }
        // The cases hold only the end of the message, since it opens with the kind and name of the
        // generator, which differ from case to case.
        EXPECT_TRUE(failure.endsWith(U(c.failure))) << failure.toStdString();
    }

    // A gas-fired store heater links the store of its unit.
    TTW gas;
    gas.UnitAndCircuit();
    // Kind 4 is the gas-fired store. Without one in the unit the heater is refused, as the case of
    // kind 3 above shows.
    gas.Row(1, 52, 1, 5, 4, Q("Gasspeicher"), {{"SBNr", 2}});
    gas.Row(1, 60, 1, 6, 3, Q("G"), {{"SBNr", 2}, {"Energie", 2}});
    ASSERT_EQ(gas.Failure(1), QString());
    EXPECT_EQ(gas.Gen<GasStorageHeater>("unitDHW_2", "wgen3_60")->LinkedDHWStorage, "wstor_52");

    // District heating reads the linked heating row and marks the variant.
    TTW district;
    district.UnitAndCircuit();
    district.Row(1, 80, 3, 6, 21, Q("Fernwärme H"), {{"Energie", 8}, {"I1", 1}, {"I2", 2}, {"B1", true}});
    district.Row(1, 60, 1, 6, 9, Q("F"), {{"SBNr", 2}, {"UID", 80}});
    ASSERT_EQ(district.Failure(1), QString());
    EXPECT_TRUE(district.doc.PResultsData[1].bDistricHeatingUsed);
    // Row 60 holds nothing but its unit and the link; the insulation class and the two lines
    // checked next come from the linked heating row 80.
    EXPECT_EQ(district.Type<DHWDistrictHeatingType>("wgen9Type_60")->InsulationClass, 2);
    EXPECT_TRUE(district.TW().contains(Q("- Wasser, hohe Temperatur")));
    EXPECT_TRUE(district.TW().contains(Q("- Vorlauftemperaturregelung in der Hauszentrale der Hausstation")));
    EXPECT_EQ(district.doc.PPersistentData[1].XMLWarmwasseranlagenDaten.at(0).Bauweise, 16);
}

TEST(TWErzeuger, AHydraulicElectricHeaterMarksItsZoneOnly)
{
    // Zone 4 is the building's zone and gets mark 2. Number 3 stands for a place outside the
    // building's zones, so z_4 stays unmarked.
    for (int zone : {4, 3}) {
        TTW p;
        p.UnitAndCircuit();
        p.Row(1, 60, 1, 6, 2, Q("DLE"), {{"SBNr", 2}, {"I1", 0}, {"Zone", zone}});
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_EQ(p.building.FindZone("z_4")->GetBoundaryConditions().HydraulicHeaterMark(), zone == 4 ? 2 : 0);
        auto* g = p.Gen<Generator>("unitDHW_2", "wgen2_60");
        EXPECT_EQ(g->Kind, GeneratorKind::ElectricDHWHeater);
        EXPECT_EQ(g->EnergyCarrierID, "id_Electrical");
        EXPECT_TRUE(p.TW().contains(Q("Steuerung:\thydraulisch")));
        const auto& r = p.doc.PPersistentData[1].XMLWarmwasseranlagenDaten.at(0);
        EXPECT_EQ(r.Bauweise, 26);
        // The row gives no Energie; the record's carrier code comes with the electric kind itself.
        EXPECT_EQ(r.Energietraeger, 10);
        EXPECT_EQ(r.strObjectID, Q("wgen2_60"));
    }
    TTW none;
    none.Row(1, 60, 1, 6, 2, Q("DLE"), {{"SBNr", 7}});
    EXPECT_EQ(none.Failure(1), U("elektrische TW-Erzeugung \"DLE\": Es wurde keine passende TW-Erzeugungseinheit zugeordnet!"));
}

namespace {

// The months count from 1 here and from 0 in the kernel, so GAIN7 is read back as Item(6). Twelve
// times 100 makes the total of 1200.
const char* const Gains100 =
    "[DHW]\nGAIN1=100\nGAIN2=100\nGAIN3=100\nGAIN4=100\nGAIN5=100\nGAIN6=100\nGAIN7=100\nGAIN8=100\n"
    "GAIN9=100\nGAIN10=100\nGAIN11=100\nGAIN12=100\n";

// A heating unit as the heating family makes it.
void HeatingUnits(TTW& p)
{
    // Has to be called before Failure. Row 90 then becomes unitH_90, the unit in which the
    // combined solar system is looked up.
    p.handlers.Register(TSystemHandlers::FirstWalk, 3, 2, 1, [](TSystemWalk& walk) {
        walk.systems.HeatingUnits.Create(("unitH_" + walk.ID).toStdString(), walk.Bezeichnung.toStdString());
    });
}

}  // namespace

TEST(Solar, ExternalYieldsPumpHoursAndTheLinkedStore)
{
    TTW p;
    p.UnitAndCircuit();
    p.Row(1, 50, 1, 5, 2, Q("Bivalent"), {{"SBNr", 2}});
    p.Row(1, 3, 1, 2, 1, Q("Einheit 3"));
    p.Row(1, 51, 1, 5, 1, Q("Indirekt"), {{"SBNr", 3}});  // any unit's indirect store wins
    // UseWPData makes the yields in WPData count. W3 is the pump's power, and the hours come from
    // the W4 section of the monthly list, where M7 fills Item(6) and a month not listed, such as
    // M2, stays 0.
    p.Row(1, 70, 1, 6, 4, Q("Solar"),
          {{"SBNr", 2}, {"I3", 2}, {"I1", 45}, {"I2", -90}, {"UseWPData", true}, {"WPData", QString::fromLatin1(Gains100)},
           {"W3", 40.0}, {"W4", 1.0}, {"MonthlyValuesList", Q("[W4]\nM1=100\nM7=100\n")}});
    ASSERT_EQ(p.Failure(1), QString());
    auto* g = p.Gen<SolarGenerator>("unitDHW_2", "wgen4_70");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Kind, GeneratorKind::SolarThermal);
    EXPECT_EQ(g->StorageID, "wstor_51");
    ASSERT_NE(g->DHWYields(), nullptr);
    EXPECT_FLOAT_EQ(g->DHWYields()->Item(6), 100);
    EXPECT_FLOAT_EQ(g->DHWYields()->Total(), 1200);
    EXPECT_FLOAT_EQ(g->SolarPumpPower, 40);
    EXPECT_FLOAT_EQ(g->SolarPumpHours.Item(6), 100);
    EXPECT_FLOAT_EQ(g->SolarPumpHours.Item(1), 0);
    // The switch is off with external yields and on without them, as the second project below
    // shows.
    EXPECT_FALSE(p.Type<SolarType>("wgen4Type_70")->SolarTypeSwitch);
    // I3 picks the collector: 2 is the evacuated tube, 0 the flat one used in the combined
    // system's test.
    EXPECT_FALSE(p.doc.PResultsData[1].SolaranlageFlachkollektor);
    EXPECT_TRUE(p.TW().contains(U("Art des Kollektors:\tVakuumröhrenkollektor")));
    EXPECT_TRUE(p.TW().contains(U("Ausrichtung des Kollektorfeldes (Süden = 0°, Osten = -90°)\t-90 °")));
    EXPECT_EQ(p.doc.PResultsData[1].strRegEnergieArtTW, Q("Solar"));
    EXPECT_EQ(p.doc.PPersistentData[1].XMLWarmwasseranlagenDaten.at(0).strObjectID, Q("wgen4_70"));

    // W3 without W4 leaves the pump alone.
    TTW half;
    half.UnitAndCircuit();
    half.Row(1, 51, 1, 5, 1, Q("Indirekt"), {{"SBNr", 2}});
    half.Row(1, 70, 1, 6, 4, Q("Solar"), {{"SBNr", 2}, {"W3", 40.0}});
    ASSERT_EQ(half.Failure(1), QString());
    EXPECT_FLOAT_EQ(half.Gen<SolarGenerator>("unitDHW_2", "wgen4_70")->SolarPumpPower, 0);
    EXPECT_TRUE(half.Type<SolarType>("wgen4Type_70")->SolarTypeSwitch);
}

TEST(Solar, OneSystemOnlyAndAHotWaterSystemNeedsAStore)
{
    TTW two;
    two.UnitAndCircuit();
    two.Row(1, 51, 1, 5, 1, Q("Indirekt"), {{"SBNr", 2}});
    two.Row(1, 70, 1, 6, 4, Q("Solar"), {{"SBNr", 2}});
    two.Row(1, 71, 1, 6, 4, Q("Solar 2"), {{"SBNr", 2}});
    EXPECT_EQ(two.Failure(1),
              U("TW-Solaranlage (Erzeugung) \"Solar 2\": Es kann in der Technik nur eine Solaranlage eingetragen werden!"));

    TTW bare;
    bare.UnitAndCircuit();
    // An electric store does not count as a store for solar heat, so the unit is refused although
    // it has one.
    bare.Row(1, 53, 1, 5, 3, Q("Elektrisch"), {{"SBNr", 2}});
    bare.Row(1, 70, 1, 6, 4, Q("Solar"), {{"SBNr", 2}});
    EXPECT_EQ(bare.Failure(1), U("TW-Solaranlage (Erzeugung) \"Solar\": Es wurde kein gültiger TW-Speicher eingetragen."));
}

TEST(Solar, ACombinedSystemIsFoundFromEitherSideOfTheLink)
{
    // The heating unit 90 and its support row 91; the solar row 70 names the unit, names the
    // support row, or is named by it. Without a hot-water store the combined system passes.
    struct TCase {
        // 0 means that this side names nothing; in each case exactly one side holds the link.
        int solarUid, supportUid;
    } cases[] = {{90, 0}, {91, 0}, {0, 70}};
    for (const TCase& c : cases) {
        TTW p;
        HeatingUnits(p);
        p.UnitAndCircuit();
        p.Row(1, 90, 3, 2, 1, Q("H-Einheit"));
        p.Row(1, 91, 3, 6, 5, Q("Heizungsunterstützung"), {{"SBNr", 90}, {"UID", c.supportUid}});
        p.Row(1, 92, 3, 5, 1, Q("Puffer"), {{"SBNr", 90}});
        p.Row(1, 70, 1, 6, 4, Q("Kombi"), {{"SBNr", 2}, {"UID", c.solarUid}, {"I3", 0}});
        ASSERT_EQ(p.Failure(1), QString()) << c.solarUid;
        // The generator sits in the heating unit and takes the heating prefix hgen5, although its
        // row hangs on hot-water unit 2. That unit is kept as a reference in DHWUnitID.
        auto* g = p.Gen<SolarGenerator>("unitH_90", "hgen5_70");
        ASSERT_NE(g, nullptr) << c.solarUid;
        EXPECT_EQ(g->DHWUnitID, "unitDHW_2");
        EXPECT_EQ(g->HeatingStorageID, "hstor_92");
        // Left empty because the project has no hot-water store; the buffer of row 92 is what the
        // system charges. A system without the link to heating would be refused here.
        EXPECT_EQ(g->StorageID, "");
        EXPECT_EQ(g->UserCode, 38);
        EXPECT_TRUE(p.doc.PResultsData[1].SolaranlageFlachkollektor);
        EXPECT_TRUE(p.lists.HBerechnung.contains(Q("- Flachkollektor")));
        // The record goes to the heating systems' list, not to the hot-water one.
        EXPECT_EQ(p.doc.PPersistentData[1].XMLHeizanlagenDaten.at(0).strObjectID, Q("hgen5_70"));
        EXPECT_EQ(p.doc.PResultsData[1].strRegEnergieVerwendung, Q("TW, Heizung"));
    }
    TTW missing;
    missing.UnitAndCircuit();
    // A UID other than 0 already makes the row a combined system, which is why the message speaks
    // of a "Kombi-Solaranlage" although no row 99 exists.
    missing.Row(1, 70, 1, 6, 4, Q("Kombi"), {{"SBNr", 2}, {"UID", 99}});
    EXPECT_EQ(missing.Failure(1), U("Kombi-Solaranlage (Erzeugung) \"Kombi\": Es wurde kein gültiger H-Erzeuger "
                                    "\"Heizungsunterstützung\" eingetragen."));
}
