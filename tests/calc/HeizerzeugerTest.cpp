// The heat generators of the heating side: the dispatch and the steps all kinds share, then
// each kind's settings, checks, description lines, certificate records and user codes.

#include "HeizerzeugerFixture.h"
#include "kernel/DHW.h"

#include <gtest/gtest.h>

// Runs rows of the systems table through the registered heat generator handlers and compares what
// comes out at the other end. A test fills a THeizProjekt with unit and generator rows, calls
// Failure(1), and only then reads the kernel objects, type objects, result fields, heating records
// and description lines, because these are made during that run. Failure(1) gives the message that
// stopped the run, or an empty string. The carrier table is shared global state: the fixture
// overwrites it with factors of n / 10 and puts the saved table back when it is destroyed.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using k18599::GeneratorKind;

namespace {

// A row of each kind that passes its checks: the generator's identity, kind, user code and the
// heating record's code.
struct TArtFall {
    // Last part of the row's key (3, 6, subTyp). It often differs from the number in the expected
    // identity: sub types 9 and 22 both give "hgen8_20", and 24 and 26 give "hgen7_20".
    int subTyp;
    TSystemFelder felder;
    const char* id;
    GeneratorKind kind;
    // The two codes are equal in each case below but are read from different outputs: userCode
    // from the kernel generator, recordCode from Bauweise of the heating record. A change that
    // updates only one of the two is therefore noticed.
    int userCode, recordCode;
    // UTF-8 texts, so they go through U and not Q. The heading stops before the row's name, which
    // the test appends itself.
    const char* label;
    const char* heading;
};

}  // namespace

// For sub type 9 the chain is: row 20 becomes generator "hgen8_20" of kind ElectricHeatPump, with
// user code 20, a record with Bauweise 20, and a block headed "#FElektrowärmepumpe Heizung:
// Erzeuger A".
TEST(Heizerzeuger, EveryKindReachesTheKernelUnderItsIdentityKindAndCodes)
{
    // Sub types 1 to 27 without 5, which has its own test below. The codes are not unique: 20, 21
    // and 25 share code 21, so a code cannot be turned back into a sub type.
    const TArtFall cases[] = {
        {1, {{"Energie", 2}, {"I1", 1}}, "hgen1_20", GeneratorKind::Boiler, 4, 4, "H-Standardkessel",
         "#FHeizung Standardkessel: "},
        {27, {{"Energie", 11}, {"I1", 2}}, "hgen27_20", GeneratorKind::Boiler, 5, 5, "H-Feststoffkessel",
         "#FHeizung Feststoffkessel: "},
        {2, {{"Energie", 1}, {"I1", 2}}, "hgen2_20", GeneratorKind::Boiler, 13, 13, "Niedertemperaturkessel",
         "#FHeizung Niedertemperaturkessel: "},
        {17, {{"Energie", 2}, {"I1", 1}, {"Baujahr", 2000}}, "hgen17_20", GeneratorKind::Boiler, 11, 11,
         "Kombikessel Niedertemperatur", "#FHeizung Kombikessel Niedertemperatur: "},
        {18, {{"Energie", 2}, {"I1", 2}}, "hgen18_20", GeneratorKind::Boiler, 14, 14, "Kombikessel Brennwert",
         "#FHeizung Kombikessel Brennwert: "},
        {3, {{"Energie", 2}, {"I1", 1}}, "hgen3_20", GeneratorKind::Boiler, 15, 15, "H-Brennwertkessel",
         "#FHeizung Brennwertkessel: "},
        {4, {{"Energie", 16}, {"I3", 2}}, "hgen4_20", GeneratorKind::Boiler, 7, 7, "H-Biomassekessel",
         "#FHeizung Biomassekessel: "},
        {6, {{"I1", 0}}, "hgen6_20", GeneratorKind::DirectElectric, 36, 36, "Elektroheizung (Erzeugung)",
         "#FElektro-Heizung: "},
        {11, {{"Energie", 8}}, "hgen11_20", GeneratorKind::DistrictHeating, 16, 16,
         "Heizung Nah- und Fernwärme (Erzeugung)", "#FHeizung Nah- und Fernwärme: "},
        {12, {{"Energie", 11}, {"I1", 5}}, "hgen12_20", GeneratorKind::BiomassStove, 42, 42,
         "Heizung hydraulisch eingebundener Biomasse-Kessel",
         "#Fhydraulisch eingebundener Biomasse-Kessel Heizung (Erzeugung): "},
        {13, {{"Energie", 2}, {"I1", 4}}, "hgen13_20", GeneratorKind::FuelHeater, 30, 30,
         "dezentral brennstoffgespeiste Heizung (Erzeugung)", "#Fdezentral brennstoffgespeiste Heizung (Erzeugung): "},
        {14, {{"Energie", 2}, {"I1", 2}}, "hgen14_20", GeneratorKind::HallHeater, 34, 34,
         "dezentrale Hallenheizung (Erzeugung)", "#Fdezentrale Hallenheizung (Erzeugung): "},
        {7, {{"Energie", 2}, {"W1", 1.0}}, "hgen7_20", GeneratorKind::CHP, 17, 17, "Blockheizkraftwerk (Erzeugung)",
         "#FHeizung mit Kraft-Wärme-Kopplung: "},
        {24, {{"Energie", 2}}, "hgen7_20", GeneratorKind::CHP, 17, 17, "Blockheizkraftwerk (Erzeugung)",
         "#FHeizung mit Kraft-Wärme-Kopplung: "},
        {8, {}, "hgen8_20", GeneratorKind::ElectricHeatPump, 18, 18, "Elektrowärmepumpe Heizung (Erzeugung)",
         "#FElektrowärmepumpe Heizung: "},
        {9, {}, "hgen8_20", GeneratorKind::ElectricHeatPump, 20, 20, "Elektrowärmepumpe Heizung (Erzeugung)",
         "#FElektrowärmepumpe Heizung: "},
        {10, {}, "hgen8_20", GeneratorKind::ElectricHeatPump, 19, 19, "Elektrowärmepumpe Heizung (Erzeugung)",
         "#FElektrowärmepumpe Heizung: "},
        {19, {{"I4", 2}}, "hgen8_20", GeneratorKind::ElectricHeatPump, 18, 18, "Elektrowärmepumpe Heizung (Erzeugung)",
         "#FElektrowärmepumpe Heizung: "},
        {20, {{"I4", 2}}, "hgen8_20", GeneratorKind::ElectricHeatPump, 21, 21, "Elektrowärmepumpe Heizung (Erzeugung)",
         "#FElektrowärmepumpe Heizung: "},
        {21, {{"I4", 2}}, "hgen8_20", GeneratorKind::ElectricHeatPump, 21, 21, "Elektrowärmepumpe Heizung (Erzeugung)",
         "#FElektrowärmepumpe Heizung: "},
        {22, {}, "hgen8_20", GeneratorKind::ElectricHeatPump, 22, 22, "Elektrowärmepumpe Heizung (Erzeugung)",
         "#FElektrowärmepumpe Heizung: "},
        {15, {{"Energie", 2}}, "hgen15_20", GeneratorKind::GasHeatPump, 23, 23,
         "gasmotorische Wärmepumpe Heizung (Erzeugung)", "#Fgasmotorische Wärmepumpe Heizung: "},
        {16, {{"Energie", 2}}, "hgen15_20", GeneratorKind::GasHeatPump, 24, 24,
         "gasmotorische Wärmepumpe Heizung (Erzeugung)", "#Fgasmotorische Wärmepumpe Heizung: "},
        {23, {{"Energie", 2}}, "hgen23_20", GeneratorKind::SorptionHeatPump, 25, 25,
         "Sorptions-Gaswärmepumpe Heizung (Erzeugung)", "#FSorptions-Gaswärmepumpe Heizung: "},
        {25, {{"B1", true}}, "hgen25_20", GeneratorKind::ExhaustAirHeatPump, 21, 21,
         "Elektrowärmepumpe Heizung (Erzeugung)", "#FElektrowärmepumpe Heizung: "},
        {26, {{"Energie", 2}}, "hgen7_20", GeneratorKind::FuelCell, 40, 40, "Brennstoffzelle (Erzeugung)",
         "#FHeizung mit Brennstoffzelle: "},
    };
    // A fresh project per case is needed because row ID 20 is used again and several sub types
    // produce the same identity; in a shared project a lookup could find the object of an earlier
    // case.
    for (const TArtFall& c : cases) {
        THeizProjekt p;
        p.Unit(10);
        p.Generator(20, c.subTyp, c.felder, Q("Erzeuger A"));
        if (c.subTyp == 24 || c.subTyp == 26)
            p.Generator(21, 1, {{"Energie", 2}});  // these kinds need a peak-load boiler
        // Stops the whole test at the first row that fails, so later cases do not run. The
        // streamed sub type tells which case it was.
        ASSERT_EQ(p.Failure(1), QString()) << c.subTyp;
        const k18599::Generator* g = p.Gen(c.id);
        ASSERT_NE(g, nullptr) << c.subTyp;
        EXPECT_EQ(g->Kind, c.kind) << c.subTyp;
        EXPECT_EQ(g->ObjectID, c.id) << c.subTyp;
        EXPECT_EQ(g->UserCode, c.userCode) << c.subTyp;
        // Looked up by identity and not by position, because sub types 24 and 26 bring a second
        // generator into the project. When there is no match, Record returns an empty record
        // instead of failing.
        const THeizanlageDaten record = p.Record(QString::fromLatin1(c.id));
        EXPECT_EQ(record.Bauweise, c.recordCode) << c.subTyp;
        EXPECT_EQ(record.eg, 1.0) << c.subTyp;
        EXPECT_EQ(record.Anzahl, 1) << c.subTyp;
        // Sub types 7, 24 and 26, which share the "hgen7" identity, carry no type object and must
        // leave TypeID empty. For the others the ID must be filled and must also resolve in
        // TypeObjects, so a dangling reference fails too.
        const bool hasType = c.subTyp != 7 && c.subTyp != 24 && c.subTyp != 26;
        EXPECT_EQ(g->TypeID().empty(), !hasType) << c.subTyp;
        if (hasType)
            EXPECT_NE(p.systems.TypeObjects.Find(g->TypeID()), nullptr) << c.subTyp;
        // The lookup returns null for a number outside its table, hence the assertion before Label
        // is read.
        const THeizErzeugerArt* art = HeizErzeugerArt(c.subTyp);
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(U(art->Label), U(c.label)) << c.subTyp;
        // Block searches for the heading, so the block of the additional boiler does not disturb
        // the comparison. value(0) yields an empty string when no block was found, which shows up
        // as a mismatch instead of an access out of range.
        EXPECT_EQ(p.Block(U(c.heading)).value(0), U(c.heading) + Q("Erzeuger A")) << c.subTyp;
    }
}

TEST(Heizerzeuger, KindsOutsideTheTableCreateNothingAndTheSolarRowOnlyItsLabel)
{
    // 0 and 28 are the neighbours of the lowest and highest sub type used in the table test, so
    // both ends are covered.
    EXPECT_EQ(HeizErzeugerArt(0), nullptr);
    EXPECT_EQ(HeizErzeugerArt(28), nullptr);
    THeizProjekt p;
    p.Unit(10);
    p.Generator(20, 5);
    // An unknown sub type is passed over silently: the run reports no failure, and no generator,
    // type object or record appears.
    p.Generator(21, 28);
    EXPECT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.systems.FindHeatingUnit("unitH_10")->Generators.Count(), 0);
    EXPECT_TRUE(p.systems.TypeObjects.Count() == 0);
    EXPECT_TRUE(p.Records().empty());
}

TEST(Heizerzeuger, AGeneratorWithoutItsUnitStopsWithItsLabel)
{
    // One sub type for each of nine labels. The rows are left incomplete on purpose: 26 has no
    // peak-load boiler and 25 no B1, yet the missing unit is what gets reported, so that check has
    // to come before the ones for the kind's own settings.
    for (int subTyp : {1, 6, 11, 7, 8, 15, 23, 25, 26}) {
        THeizProjekt p;
        p.Unit(10);
        p.Row(1, 20, 3, 6, subTyp, Q("Kessel 1"), {{"SBNr", 99}, {"Energie", 2}});
        const QString label = U(HeizErzeugerArt(subTyp)->Label);
        EXPECT_EQ(p.Failure(1), label + U(" \"Kessel 1\": Es wurde keine passende H-Erzeugungseinheit zugeordnet!"))
            << subTyp;
        // The district heating flag is expected although the row stops, which means it is set
        // before the unit is looked up. Moving the lookup to the front would break this.
        if (subTyp == 11)
            EXPECT_TRUE(p.Results().bDistricHeatingUsed);
    }
}

TEST(Heizerzeuger, TwoRowsOfOneFamilyGetTheirOwnIdentities)
{
    // The identity joins the family number and the row ID. Sub types 7 and 24 share the 7, so only
    // the row IDs 20 and 21 keep the two generators apart within unit 10.
    THeizProjekt p;
    p.Unit(10);
    p.Generator(20, 7, {{"Energie", 2}, {"W1", 1.0}});
    p.Generator(21, 24, {{"Energie", 2}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_NE(p.Gen("hgen7_20"), nullptr);
    EXPECT_NE(p.Gen("hgen7_21"), nullptr);
}

// The direct-electric heaters of two units, 70/30, as the reference box heats its zone.
TEST(Elektroheizung, TwoUnitsWithOneHeaterEachReachTheKernelWithRecordsAndBlock)
{
    THeizProjekt p;
    p.AddZone(1, 4, Q("Wohnen"));
    p.Unit(10);
    p.Unit(11);
    p.Generator(20, 6, {{"I1", 1}, {"Zone", 4}, {"Baujahr", 2010}}, Q("Heizstab A"));
    // Written with Row because this heater belongs to unit 11. Zone 2 is no zone of the project
    // but a fixed place: it gives location kind 1, while the real zone 4 gives kind 2 and the zone
    // ID "z_4".
    p.Row(1, 21, 3, 6, 6, Q("Heizstab B"), {{"SBNr", 11}, {"I1", 1}, {"Zone", 2}});
    ASSERT_EQ(p.Failure(1), QString());
    // The unit is part of each pair because Gen searches only the unit it is given.
    for (const auto& [id, unit] : {std::pair{"hgen6_20", 10}, std::pair{"hgen6_21", 11}}) {
        const auto* heater = p.As<k18599::ElectricHeater>(id, unit);
        ASSERT_NE(heater, nullptr) << id;
        EXPECT_EQ(heater->Kind, GeneratorKind::DirectElectric);
        // Neither row has an Energie field. The carrier ID comes from strForValidIDElectrical,
        // which the fixture sets, and the record gets carrier 10, whose fixture factor is 10 /
        // 10.0 = 1.0.
        EXPECT_EQ(heater->EnergyCarrierID, "id_Electrical");
        EXPECT_EQ(heater->UserCode, 37);
        EXPECT_EQ(p.Type<k18599::ElectricHeaterType>(heater->TypeID())->ElectricHeaterKind(), 1);
    }
    auto* a = p.As<k18599::ElectricHeater>("hgen6_20");
    EXPECT_EQ(a->GetLocation().LocationKind(), 2);
    EXPECT_EQ(a->GetLocation().Zones(), std::vector<std::string>{"z_4"});
    EXPECT_EQ(p.As<k18599::ElectricHeater>("hgen6_21", 11)->GetLocation().LocationKind(), 1);
    ASSERT_EQ(p.Records().size(), 2u);
    for (const THeizanlageDaten& r : p.Records()) {
        EXPECT_EQ(r.Bauweise, 37);
        EXPECT_EQ(r.Energietraeger, 10);
        EXPECT_DOUBLE_EQ(r.fp, 1.0);  // fixture factor of carrier 10
        EXPECT_EQ(r.ag, 1.0);
        EXPECT_EQ(r.Nennleistung, 0.0);
        EXPECT_FALSE(r.IsKombi);
    }
    EXPECT_EQ(p.Records()[0].Baujahr, 2010);
    // Block ends at the first empty line and includes it, hence the closing QString(). Heater B's
    // block is not part of the result.
    EXPECT_EQ(p.Block(), (QStringList{U("#FElektro-Heizung: Heizstab A"), U("Erzeuger liegt in Zone: Wohnen"),
                                      U("Energieträger:\tStrom"), U("- zentral, Speicher gesondert"), QString()}));
}

TEST(Elektroheizung, TheDecentralHeaterHasCode36)
{
    THeizProjekt p;
    p.Unit(10);
    // Counterpart to the test above: I1 = 0 gives code 36 and the decentral line, I1 = 1 gives
    // code 37.
    p.Generator(20, 6, {{"I1", 0}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.Records()[0].Bauweise, 36);
    EXPECT_TRUE(p.Block().contains(U("- dezentral")));
}

TEST(Fernwaerme, ThePrimaryEnergyFactorRulesOfHeatNetworks)
{
    // A null fp means that the user entered no factor. 0.2 is still accepted and 0.19 is not, so
    // the limit itself is allowed. Without an entry carrier 8 falls back to its table factor, 8 /
    // 10.0 = 0.8, while carrier 9 is refused even though the fixture gives it 0.9.
    struct TCase {
        QVariant fp;
        int energie;
        const char* failure;
        double recordFp;
    } cases[] = {
        {0.2, 8, "", 0.2},
        {0.19, 8, ": Der eingetragene Primärenergiefaktor für Nah-/Fernwärme nach GEG ist zu klein. (siehe GEG §22 (3))",
         0},
        {QVariant(), 8, "", 0.8},  // the carrier's factor
        {QVariant(), 9,
         ": Für den Energieträger \"Heizwerk (regenerativ)\" muss immer ein Primärenergiefaktor eingegeben werden, "
         "da dieser in DIN 18599 nicht festgelegt ist.",
         0},
        {0.5, 9, "", 0.5},
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        // The factor belongs to the variant and not to the generator row, so it is written to
        // variant 1 before the run reads it.
        TMemTable& v = p.doc.PTabellen->VariantenTabelle;
        ASSERT_TRUE(v.Locate(Q("Nr"), 1));
        v.Edit();
        v.FieldByName(Q("FPDistrictHeating")).SetValue(c.fp);
        v.Post();
        p.Unit(10);
        p.Generator(20, 11, {{"Energie", c.energie}}, Q("Netz"));
        const QString failure = p.Failure(1);
        // An empty text means the run must succeed. Failing cases leave the loop body here, so
        // their recordFp is not compared.
        if (*c.failure) {
            EXPECT_EQ(failure, U("Heizung Nah- und Fernwärme (Erzeugung) \"Netz\"") + U(c.failure)) << c.fp.toString().toStdString();
            continue;
        }
        ASSERT_EQ(failure, QString()) << c.fp.toString().toStdString();
        EXPECT_NEAR(p.Records()[0].fp, c.recordFp, 1e-6) << c.fp.toString().toStdString();
        EXPECT_EQ(p.Records()[0].Energietraeger, c.energie);
        EXPECT_TRUE(p.Results().bDistricHeatingUsed);
    }
}

TEST(Fernwaerme, RenewableTextsFollowTheCarrierOrTheLawAndTheProjectFlag)
{
    // Carrier 7 is described by its own name, even with the flag off. Carrier 8 gets "Fernwärme"
    // only with the flag set and GEGMode 5 or 6; mode 7 with the flag, or mode 6 without it,
    // leaves the text empty.
    struct TCase {
        int energie, gegMode;
        bool flag;
        const char* art;
    } cases[] = {
        {7, 7, false, "Träger 7"}, {8, 5, true, "Fernwärme"}, {8, 6, true, "Fernwärme"},
        {8, 7, true, ""},          {8, 6, false, ""},
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        p.doc.Optionen.GEGMode = std::uint8_t(c.gegMode);
        TMemTable& p2 = p.doc.PTabellen->ProjektTabelle2;
        p2.First();
        p2.Edit();
        p2.FieldByName(Q("bGEG24DistrictHeating")).SetAsBoolean(c.flag);
        p2.Post();
        p.Unit(10);
        p.Generator(20, 11, {{"Energie", c.energie}, {"I1", 1}, {"I2", 3}, {"B1", true}});
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_EQ(p.Results().strRegEnergieArt, U(c.art)) << c.energie << ' ' << c.gegMode;
        EXPECT_EQ(p.Results().strRegEnergieArtH, U(c.art));
        // The use is filled only together with the kind, so an empty kind must not leave "Heizung"
        // behind.
        EXPECT_EQ(p.Results().strRegEnergieVerwendung, *c.art ? Q("Heizung") : QString());
        // The generator's own settings are the same in each case, so one comparison of the block
        // is enough. The zone line ends after the colon because the row names no zone.
        if (c.energie == 7)
            EXPECT_EQ(p.Block(),
                      (QStringList{U("#FHeizung Nah- und Fernwärme: Erzeuger"), U("Erzeuger liegt in Zone: "),
                                   U("Energieträger:\tTräger 7"), U("- Wasser, hohe Temperatur"),
                                   U("Dämmklasse Sekundär-/Primärseite nach prEN ISO 12 241:"), U("- Klasse 1/2"),
                                   U("- Vorlauftemperaturregelung in der Hauszentrale der Hausstation"), QString()}));
    }
}

TEST(Fernwaerme, TheHeatingSubstationPairsWithTheHotWaterOneAndTakesTheUnitTemperatures)
{
    THeizProjekt p;
    p.Unit(10, {{"W1", 60.0}, {"W2", 40.0}});
    p.Generator(20, 11, {{"Energie", 8}});
    // The hot-water substation as the hot-water family makes it.
    k18599::DHWDistrictHeating* dhw = nullptr;
    // The handler does two things the pairing depends on: it creates the hot-water station in the
    // kernel, and it leaves the pointer in the walk state, where the heating side can find its
    // partner. The reference capture lets the test look at the same object afterwards.
    p.handlers.Register(TSystemHandlers::FirstWalk, 1, 2, 1, [&dhw](TSystemWalk& w) {
        auto* unit = w.systems.DHWUnits.Create("unitDHW_" + w.ID.toStdString(), "TW");
        dhw = unit->Generators.Create<k18599::DHWDistrictHeating>("wgen9_1", "TW-Station");
        w.DistrictHeatingDHWGenerator = dhw;
    });
    // This row triggers the handler above. Without it dhw would stay null.
    p.DHWUnit(5);
    ASSERT_EQ(p.Failure(1), QString());
    auto* station = p.As<k18599::DistrictHeatingStation>("hgen11_20");
    // The link must exist in both directions, since each station stores the other's identity for
    // itself.
    EXPECT_EQ(station->PartnerStation(), "wgen9_1");
    EXPECT_EQ(dhw->PartnerStation, "hgen11_20");
    EXPECT_EQ(station->FlowTemperature(), 60.0f);
    EXPECT_EQ(station->ReturnTemperature(), 40.0f);

    // The second project lives beside the first and has saved the carrier table as p changed it.
    // Destruction runs in reverse order, so p restores the original table last.
    THeizProjekt alone;
    alone.Unit(10);
    alone.Generator(20, 11, {{"Energie", 8}});
    ASSERT_EQ(alone.Failure(1), QString());
    EXPECT_EQ(alone.As<k18599::DistrictHeatingStation>("hgen11_20")->PartnerStation(), "");
    // With no W1 and W2 on the unit the flow temperature is the standard 70, not the 60 of the
    // first project.
    EXPECT_EQ(alone.As<k18599::DistrictHeatingStation>("hgen11_20")->FlowTemperature(), 70.0f);
}

TEST(Hallenheizung, KindPowerControlTextsAndCodes)
{
    // I1 selects kind and code: 3 and 1 both reach the kernel as kind 1 but keep codes 32 and 31.
    // Control depends on I1 as well: with I1 = 1 the numbers are 4 and 5 and the text has no
    // condensing remark, while I1 = 2 with I2 = I3 = 1 gives 3. A control of -1 stands for none.
    struct TCase {
        int i1, i2, i3;
        int kind, control, code;
        const char* kindText;
        const char* controlText;
    } cases[] = {
        // Passed as kind 1, but with its own texts and code.
        {3, 0, 0, 1, 0, 32, "Hellstrahler direkte Abgasführung",
         "einstufig oder mehrstufig/modulierend ohne Anpassung der Verbrennungsluftmenge\r\n- nicht kondensierend"},
        {1, 1, 0, 1, 4, 31, "Hellstrahler indirekte Abgasführung",
         "einstufig oder mehrstufig/ modulierend ohne Anpassung der Verbrennungsluftmenge"},
        {1, 0, 1, 1, 5, 31, "Hellstrahler indirekte Abgasführung",
         "mehrstufig/ modulierend mit Anpassung der Verbrennungsluftmenge"},
        {0, 0, 0, 0, 0, 33, "Dunkelstrahler",
         "einstufig oder mehrstufig/modulierend ohne Anpassung der Verbrennungsluftmenge\r\n- nicht kondensierend"},
        {2, 1, 1, 2, 3, 34, "dezentrale Warmluftheizung",
         "mehrstufig/modulierend mit Anpassung der Verbrennungsluftmenge\r\n- kondensierend"},
        {0, 0, 2, 0, -1, 33, "Dunkelstrahler", ""},  // outside the table: no control written
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        p.Unit(10);
        p.Generator(20, 14, {{"Energie", 2}, {"I1", c.i1}, {"I2", c.i2}, {"I3", c.i3}, {"W1", 25.0}});
        ASSERT_EQ(p.Failure(1), QString());
        auto* heater = p.As<k18599::HallHeater>("hgen14_20");
        auto* type = p.Type<k18599::HallHeaterType>("hgen14Type_20");
        EXPECT_EQ(type->HallHeaterKind(), c.kind) << c.i1;
        EXPECT_EQ(p.Records()[0].Bauweise, c.code) << c.i1;
        EXPECT_EQ(heater->UserCode, c.code);
        EXPECT_FALSE(heater->NominalPower().isDefault);
        EXPECT_EQ(type->NominalPower().Get(), 25.0f);
        // Index 3 is the line after heading, zone and carrier.
        EXPECT_EQ(p.Block()[3], Q("- ") + U(c.kindText)) << c.i1;
        if (c.control < 0) {
            // Checked through the property map, because the point is that nothing was written, not
            // that some default can be read.
            EXPECT_EQ(type->Properties.count("PowerControl"), 0u);
            continue;
        }
        EXPECT_EQ(type->PowerControl(), c.control) << c.i1;
        // The condensing remark follows a line break inside the same list entry, so the whole text
        // is found at index 4.
        EXPECT_EQ(p.Block()[4], U("- Leistungsregelung: ") + U(c.controlText)) << c.i1;
    }
}

TEST(Einzelfeuerstaette, BiomassCarriersAddTheBiomassTextAndTheKindSetsTheCode)
{
    // The biomass text follows the carrier alone: sub type 13 has it with carrier 12 and not with
    // carrier 2. The code ignores the carrier: for sub type 13 it is 26 + I1, so 3 gives 29 and 0
    // gives 26, and for sub type 12 it is 42 with either I1.
    struct TCase {
        int subTyp, i1, energie;
        bool biomass;
        int code;
    } cases[] = {
        {13, 3, 12, true, 29}, {13, 3, 2, false, 29}, {13, 0, 18, true, 26},
        {12, 6, 12, true, 42}, {12, 5, 1, false, 42},
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        p.Unit(10);
        p.Generator(20, c.subTyp, {{"Energie", c.energie}, {"I1", c.i1}, {"W1", 3.0}});
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_EQ(p.Results().strRegEnergieArt, c.biomass ? Q("Biomasse") : QString()) << c.subTyp << ' ' << c.energie;
        EXPECT_EQ(p.Records()[0].Bauweise, c.code);
        auto* type = p.Type<k18599::StoveType>("hgen" + std::to_string(c.subTyp) + "Type_20");
        // Only the integrated stove passes its two values.
        EXPECT_EQ(type->Properties.count("StoveValue1"), c.subTyp == 12 ? 1u : 0u);
    }
}
