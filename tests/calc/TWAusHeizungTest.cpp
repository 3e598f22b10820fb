// Hot water from the heating side (the rows that name a heating boiler, heat pump, CHP unit or
// fuel cell, and the fresh-water station on a heating circuit) and the hot-water heat pumps and
// CHP of their own; the heating generators are transferred by their own handlers.

#include "HeizerzeugerFixture.h"
#include "calc/systems/TWKreise.h"
#include "kernel/DHW.h"

#include <gtest/gtest.h>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

struct TTWHeizung : THeizProjekt {
    TTWHeizung()
    {
        RegisterTWAusHeizung(handlers);
        RegisterTWWaermepumpen(handlers);
        handlers.Register(TSystemHandlers::FirstWalk, 3, 1, 1, [](TSystemWalk& w) {
            w.systems.HeatingCircuits.Create("circH_" + w.ID.toStdString(), w.Bezeichnung.toStdString());
        });
        Unit(10);
        DHWUnit(30);
    }
    // The hot-water row 40 in unit 30.
    void TW(int subTyp, TSystemFelder more = {})
    {
        Row(1, 40, 1, 6, subTyp, Q("TW"), {{"SBNr", 30}});
        TMemTable& t = Tables(1).EnergieTabelle;
        t.Locate(Q("ID"), 40);
        t.Edit();
        for (const auto& [field, value] : more)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    }
    k18599::GenerationUnit* DHW() const { return systems.FindDHWUnit("unitDHW_30"); }
    // The description without the anchor lines of the rows.
    QStringList Lines() const
    {
        QStringList lines;
        for (const QString& line : lists.TWBerechnung)
            if (!line.startsWith(QStringLiteral("@:")))
                lines << line;
        return lines;
    }
    const TWarmwasseranlageDaten* DHWRecord(const QString& objectId) const
    {
        for (const TWarmwasseranlageDaten& r : DHWRecords())
            if (r.strObjectID == objectId)
                return &r;
        return nullptr;
    }
};

// Heat pumps as the heating tests give them.
const TSystemFelder WP = {{"UID", 0}, {"Energie", 2}, {"B1", true}, {"I2", 1}, {"I4", 2}};

}  // namespace

TEST(TWAusHeizung, EachRowAcceptsOnlyItsHeatingKinds)
{
    struct TCase {
        int twSubTyp, heatingSubTyp;
        QVariant uid;
        const char* failure;  // nullptr: passes
    } cases[] = {
        {1, 3, 20, nullptr},
        {1, 8, 20, "Heizungs-Kessel für TW-Bereitung \"TW\": Es können nur Heizungs-Kessel als Erzeuger zugeordnet werden!"},
        {1, 3, QVariant(), "Heizungs-Kessel für TW-Bereitung \"TW\": Es wurde kein passender Heizungs-Erzeuger zugeordnet!"},
        {1, 3, 99, "Heizungs-Kessel für TW-Bereitung \"TW\": Es wurde kein passender Heizungs-Erzeuger zugeordnet!"},
        {19, 25, 20, nullptr},
        {19, 22, 20,
         "Heizungs-Wärmepumpe für TW-Bereitung \"TW\": Es können nur Heizungs-Wärmepumpen als Erzeuger zugeordnet werden!"},
        {20, 3, 20, "Heizungs-KWK für TW-Bereitung \"TW\": Es können nur Heizungs-KWK als Erzeuger zugeordnet werden!"},
        {21, 3, 20,
         "Heizungs-Brennstoffzelle für TW-Bereitung \"TW\": Es können nur Heizungs-Brennstoffzellen als Erzeuger "
         "zugeordnet werden!"},
    };
    for (const TCase& c : cases) {
        TTWHeizung p;
        if (c.heatingSubTyp == 3)
            p.Generator(20, 3, {{"Energie", 2}});
        else
            p.Generator(20, c.heatingSubTyp, WP, Q("WP"));
        p.TW(c.twSubTyp, {{"UID", c.uid}});
        const QString failure = p.Failure(1);
        if (c.failure) {
            EXPECT_EQ(failure, U(c.failure)) << c.twSubTyp << " " << c.heatingSubTyp;
            EXPECT_TRUE(p.Lines().filter(Q("TW-Bereitung")).isEmpty());
            EXPECT_TRUE(p.Lines().filter(Q("durch Heizungs")).isEmpty());
            continue;
        }
        ASSERT_EQ(failure, QString()) << c.twSubTyp << " " << c.heatingSubTyp;
        EXPECT_TRUE(p.Lines().contains(Q("(siehe Abschnitt Heizung)")));
    }
}

// The boiler row builds its generator in the hot-water unit, files the hot-water record under the
// new generator's identity and marks the heating boiler's record as combined.
TEST(TWAusHeizung, TheHeatingBoilerServesTheHotWaterUnit)
{
    TTWHeizung p;
    p.Generator(20, 3, {{"Energie", 2}, {"Baujahr", 2005}});
    p.TW(1, {{"UID", 20}, {"Baujahr", 1970}});
    ASSERT_EQ(p.Failure(1), QString());
    auto* g = dynamic_cast<DHWFromHeatingBoiler*>(p.DHW()->Generators.Find("wgen1_40"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->HeatingGeneratorID, "hgen3_20");
    EXPECT_FLOAT_EQ(g->FlowTemperature, 55);
    EXPECT_FLOAT_EQ(g->ReturnTemperature, 45);
    EXPECT_EQ(p.Lines().mid(0, 3), (QStringList{U("#FWarmwasser Erzeugung durch Heizungs-Kessel: TW"),
                                                 Q("(siehe Abschnitt Heizung)"), QString()}));

    const auto* type = p.Type<BoilerType>("hgen3Type_20");
    ASSERT_EQ(p.DHWRecords().size(), 1u);
    const TWarmwasseranlageDaten& record = p.DHWRecords()[0];
    EXPECT_EQ(record.strObjectID, Q("wgen1_40"));  // found again by kernel identity
    EXPECT_EQ(record.Bauweise, type->UserCode());
    EXPECT_EQ(record.Baujahr, 2005);  // the heating row's year, not the hot-water row's
    EXPECT_TRUE(p.Record(Q("hgen3_20")).IsKombi);
    EXPECT_TRUE(p.Results().strRegEnergieArtTW.isEmpty());  // gas is not renewable
}

TEST(TWAusHeizung, ABiomassBoilerIsListedOnceAndACodelessTypeGives14)
{
    TTWHeizung p;
    p.Generator(20, 4, {{"Energie", 16}, {"I3", 2}});
    p.Generator(21, 4, {{"Energie", 16}, {"I3", 2}});
    p.TW(1, {{"UID", 20}});
    p.Row(1, 41, 1, 6, 1, Q("TW 2"), {{"SBNr", 30}, {"UID", 21}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.Results().strRegEnergieArt, Q("Biomasse"));
    EXPECT_EQ(p.Results().strRegEnergieArtTW, Q("Biomasse"));
    EXPECT_EQ(p.Results().strRegEnergieVerwendung, Q("Heizung, TW"));

    // A heating boiler whose type carries no certificate code of its own.
    TTWHeizung codeless;
    codeless.handlers.Register(TSystemHandlers::FirstWalk, 3, 6, 2, [](TSystemWalk& w) {
        w.systems.TypeObjects.Create<BoilerType>("hgen2Type_" + w.ID.toStdString(), "Typ");
        auto* b = w.systems.FindHeatingUnit("unitH_10")->Generators.Create<Boiler>("hgen2_" + w.ID.toStdString(), "K");
        b->ObjectID = b->ID();
    });
    codeless.Generator(20, 2, {{"Energie", 2}});
    codeless.TW(1, {{"UID", 20}});
    ASSERT_EQ(codeless.Failure(1), QString());
    ASSERT_EQ(codeless.DHWRecords().size(), 1u);
    EXPECT_EQ(codeless.DHWRecords()[0].Bauweise, 14);
}

TEST(TWAusHeizung, FreshWaterStationOnItsHeatingCircuit)
{
    TTWHeizung p;
    p.Row(1, 50, 3, 1, 1, Q("Heizkreis"));
    p.TW(18, {{"EEH1ID", 50}, {"I1", 2}, {"B1", true}, {"W1", 3.5}, {"Baujahr", 2012}});
    ASSERT_EQ(p.Failure(1), QString());
    auto* station = dynamic_cast<FreshWaterStation*>(p.DHW()->Generators.Find("wgen18_40"));
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->HeatingCircuitID, "circH_50");
    EXPECT_EQ(station->ConnectionKind, 2);
    const auto* type = p.Type<FreshWaterStationType>(station->TypeID());
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ID(), "wgen18Type_40");
    EXPECT_EQ(type->Name(), "Typ Frischwasserstation TWTW");
    EXPECT_EQ(type->ConstructionYear, 2012);
    EXPECT_FALSE(type->StationValueW1.isDefault);
    EXPECT_FLOAT_EQ(type->StationValueW1.Get(), 3.5f);
    EXPECT_EQ(p.Lines(), (QStringList{U("#FFrischwasserstation TW: TW"),
                                      U("- Wohnungsstationen mit sekundärseitig gemischtem Heizkreis"),
                                      U("Integrierte elektrische Nachheizung:\tJa"), QString()}));
    EXPECT_TRUE(p.DHWRecords().empty());

    TTWHeizung missing;
    missing.TW(18, {{"EEH1ID", 50}});
    EXPECT_EQ(missing.Failure(1),
              U("Frischwasserstation TW (Erzeugung) \"TW\": Es wurde kein passender H-Kreis zugeordnet!"));
    TTWHeizung noUnit;
    noUnit.Row(1, 50, 3, 1, 1, Q("Heizkreis"));
    noUnit.TW(18, {{"EEH1ID", 50}, {"SBNr", 31}});
    EXPECT_EQ(noUnit.Failure(1),
              U("Frischwasserstation TW (Erzeugung) \"TW\": Es wurde keine passende TW-Erzeugungseinheit zugeordnet!"));
}

// A heating heat pump whose own number names no hot-water unit takes the unit of the hot-water
// row that names it; that row then only describes it.
TEST(TWAusHeizung, AHeatingHeatPumpIsLinkedFromTheHotWaterRow)
{
    TTWHeizung p;
    p.Generator(20, 8, WP, Q("WP"));
    p.TW(19, {{"UID", 20}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.As<HeatPump>("hgen8_20")->DHWUnitID(), "unitDHW_30");
    TMemTable& t = p.Tables(1).EnergieTabelle;
    ASSERT_TRUE(t.Locate(Q("ID"), 20));
    EXPECT_EQ(t.FieldByName(Q("UID")).AsInteger(), 30);
    EXPECT_EQ(p.DHW()->Generators.Count(), 0);
    EXPECT_TRUE(p.Lines().contains(U("#FWarmwasser Erzeugung durch Heizungs-Wärmepumpe: TW")));
}

TEST(TWWaermepumpe, KindsTemperatureLevelAndRecords)
{
    struct TCase {
        int subTyp;
        QVariant w12;
        float level;
        int sourceKind, code;
        const char* text;
    } cases[] = {
        {12, 29.0, 60, 0, 18, "Typ Luft-Wasser"},        {13, 30.0, 30, 2, 20, "Typ Sole-Wasser"},
        {14, 80.0, 80, 3, 19, "Typ Wasser-Wasser"},      {15, 81.0, 60, 0, 21, "Typ Abluft-Wasser mit WRG"},
        {16, QVariant(), 60, 0, 21, "Typ Abluft-Wasser ohne WRG"}, {22, 55.0, 55, 0, 33, "Typ Kellerluft-Wasser"},
    };
    for (const TCase& c : cases) {
        TTWHeizung p;
        p.TW(c.subTyp, {{"W12", c.w12}, {"W2", 1.5}, {"I3", 2}, {"I2", 1}, {"Baujahr", 2015}});
        ASSERT_EQ(p.Failure(1), QString()) << c.subTyp;
        auto* hp = dynamic_cast<DHWHeatPump*>(p.DHW()->Generators.Find("wgen6_40"));
        ASSERT_NE(hp, nullptr) << c.subTyp;
        const auto* type = p.Type<DHWHeatPumpType>(hp->TypeID());
        ASSERT_NE(type, nullptr);
        EXPECT_FLOAT_EQ(hp->TemperatureLevel, c.level) << c.subTyp;
        EXPECT_FLOAT_EQ(type->TemperatureLevel, c.level) << c.subTyp;
        EXPECT_EQ(type->SourceKind, c.sourceKind) << c.subTyp;
        EXPECT_EQ(hp->DHWUnitID, "unitDHW_30");
        EXPECT_TRUE(hp->BackupHeating && hp->BackupElectric);
        EXPECT_EQ(hp->EnergyCarrierID, "id_Electrical");
        ASSERT_EQ(p.Lines().size(), 6) << c.subTyp;
        EXPECT_EQ(p.Lines().mid(0, 3), (QStringList{U("#FElektrowärmepumpe TW: TW"), U(c.text), U("Energieträger:\tStrom")}));
        EXPECT_TRUE(p.Lines()[3].startsWith(U("Erzeuger liegt in Zone: ")));
        EXPECT_EQ(p.Lines()[4], U("Regelung:\tstetig geregelt"));
        EXPECT_EQ(p.Results().bHasAbluft_WP, c.subTyp == 15 || c.subTyp == 16) << c.subTyp;
        EXPECT_EQ(p.Results().strRegEnergieArtTW, U("Umweltwärme"));
        EXPECT_EQ(p.Results().strRegEnergieVerwendung, Q("TW"));
        ASSERT_EQ(p.DHWRecords().size(), 1u);
        EXPECT_EQ(p.DHWRecords()[0].Bauweise, c.code) << c.subTyp;
        EXPECT_EQ(p.DHWRecords()[0].strObjectID, Q("wgen6_40"));
        EXPECT_EQ(p.DHWRecords()[0].Baujahr, 2015);
    }
}

TEST(TWWaermepumpe, PrimaryCircuitAndPerformanceDataNotices)
{
    struct TCase {
        int subTyp;
        QVariant w2;
        bool isDefault;
        float power;
        bool notice;
    } cases[] = {{13, QVariant(), true, 0, true}, {14, 2.5, false, 2.5f, false}, {12, QVariant(), false, 0, false}};
    for (const TCase& c : cases) {
        TTWHeizung p;
        p.TW(c.subTyp, {{"W2", c.w2}});
        ASSERT_EQ(p.Failure(1), QString());
        const auto* type = p.Type<DHWHeatPumpType>("wgen6Type_40");
        EXPECT_EQ(type->PrimaryCircuitPower.isDefault, c.isDefault) << c.subTyp;
        if (!c.isDefault)
            EXPECT_FLOAT_EQ(type->PrimaryCircuitPower.Get(), c.power);
        EXPECT_EQ(p.messages.filter(Q("Primärkreises")).size(), c.notice ? 1 : 0) << c.subTyp;
        if (c.notice)
            EXPECT_TRUE(p.messages.filter(Q("Primärkreises"))[0].startsWith(Q("1")));
    }

    // Data of the 2007 edition fall back to standard values; under the 2025 edition the text is
    // not read, and the standard values stay off.
    const QString old = Q("[HEATING]\nSINKCOUNT=1\n");
    for (const auto& [version, warned, standard] :
         {std::tuple{Q("DIN V 18599:2018-09"), true, true}, std::tuple{Q("DIN/TS 18599:2025-09"), false, false}}) {
        TTWHeizung p;
        p.doc.strDINVersion = version;
        p.TW(12, {{"UseWPData", true}, {"WPData", old}});
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_EQ(p.messages.filter(Q("DIN 18599:2007")).size(), warned ? 1 : 0);
        if (warned)
            EXPECT_TRUE(p.messages.filter(Q("DIN 18599:2007"))[0].startsWith(Q("2")));
        EXPECT_EQ(p.Type<DHWHeatPumpType>("wgen6Type_40")->UseStandardValues, standard);
    }
    TTWHeizung grid;
    grid.TW(12, {{"UseWPData", true}, {"WPData", Q("[DHW]\nSINKCOUNT=1\nSOURCECOUNT=2\n\n[DHW_SINK1_SOURCE2]\nCOP=2,5\n")}});
    ASSERT_EQ(grid.Failure(1), QString());
    const auto* data = grid.DHW()->Generators.Find("wgen6_40")->ModeData(5);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->empty());
}

TEST(TWWaermepumpe, LoneExhaustAirHeatPumpAndLoneCHPStop)
{
    struct TCase {
        int subTyp;
        TSystemFelder fields;
        bool second;  // a second generator row in the unit
        const char* failure;
    } cases[] = {
        {17, {{"B1", false}}, false,
         "Elektrowärmepumpe TW (Erzeugung) \"TW\": Wenn die Wärmepumpe ohne integrierte Nachheizung konfiguriert "
         "wird, dann ist ein zweiter Spitzenlasterzeuger einzugeben."},
        {17, {{"B1", false}}, true, nullptr},
        {17, {{"B1", true}}, false, nullptr},
        {8, {{"Energie", 2}}, false,
         "Blockheizkraftwerk (Erzeugung) \"TW\": Wenn die KWK der einzige Erzeuger in der Erzeugungseinheit TW "
         "ist, muss der Belastungsgrad kappa = 1 eingegeben werden."},
        {8, {{"Energie", 2}, {"W1", 1.0}}, false, nullptr},
        {8, {{"Energie", 2}, {"W1", 0.5}}, true, nullptr},
    };
    for (const TCase& c : cases) {
        TTWHeizung p;
        p.TW(c.subTyp);
        TMemTable& t = p.Tables(1).EnergieTabelle;
        t.Locate(Q("ID"), 40);
        t.Edit();
        for (const auto& [field, value] : c.fields)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
        if (c.second)
            p.Row(1, 41, 1, 6, 16, Q("WP 2"), {{"SBNr", 30}});
        const QString failure = p.Failure(1);
        if (c.failure) {
            EXPECT_EQ(failure, U(c.failure));
            EXPECT_TRUE(p.Lines().isEmpty());
        } else {
            EXPECT_EQ(failure, QString()) << c.subTyp;
        }
        // The exhaust-air heat pump marks the variant before its check.
        if (c.subTyp == 17)
            EXPECT_TRUE(p.Results().bHasAbluft_WP);
    }
}

TEST(TWWaermepumpe, DescriptionsOfTheExhaustAirHeatPumpAndTheCHP)
{
    TTWHeizung p;
    p.TW(17, {{"B1", false}});
    p.Row(1, 41, 1, 6, 8, Q("BHKW"), {{"SBNr", 30}, {"Energie", 2}, {"B1", true}, {"W2", 0.5}, {"W3", 0.9},
                                      {"W4", 20.0}, {"Baujahr", 2010}});
    ASSERT_EQ(p.Failure(1), QString());
    const QStringList lines = p.Lines();
    const int at = int(lines.indexOf(U("#FElektrowärmepumpe TW: TW")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at, 5), (QStringList{U("#FElektrowärmepumpe TW: TW"), U("Energieträger:\tStrom"),
                                             U("Typ:\tAbluft-Wasser"),
                                             U("Integrierte elektrische Nachheizung:\tNein"), QString()}));
    auto* chp = dynamic_cast<CHPUnit*>(p.DHW()->Generators.Find("wgen8_41"));
    ASSERT_NE(chp, nullptr);
    EXPECT_TRUE(chp->ConsiderNetworkToSubstation());
    EXPECT_TRUE(chp->EfficiencyAndFiringPowerGiven());
    EXPECT_FALSE(chp->FiringPowerGiven());
    EXPECT_TRUE(chp->CoverageShareKappa().isDefault);
    EXPECT_FALSE(chp->PowerToHeatRatio().isDefault);
    EXPECT_FLOAT_EQ(chp->FiringPower(), 20);
    EXPECT_TRUE(p.Lines().contains(U("#FWarmwasser mit Kraft-Wärme-Kopplung: BHKW")));
    EXPECT_TRUE(p.Lines().contains(U("Energieträger:\tTräger 2")));
    EXPECT_TRUE(p.Lines().contains(U("- Berücksichtigung des Heiznetzes zur Übergabestation")));
    EXPECT_TRUE(p.Lines().contains(U("- Stromproduktion wird aus dem Endenergieaufwand unter Berücksichtigung der "
                                     "Primärenergiefaktoren herausgerechnet")));
    ASSERT_EQ(p.DHWRecords().size(), 2u);
    ASSERT_NE(p.DHWRecord(Q("wgen17_40")), nullptr);
    EXPECT_EQ(p.DHWRecord(Q("wgen17_40"))->Bauweise, 21);
    EXPECT_EQ(p.DHWRecord(Q("wgen17_40"))->Energietraeger, 10);
    ASSERT_NE(p.DHWRecord(Q("wgen8_41")), nullptr);
    EXPECT_EQ(p.DHWRecord(Q("wgen8_41"))->Bauweise, 17);
    EXPECT_EQ(p.DHWRecord(Q("wgen8_41"))->Energietraeger, 2);
    EXPECT_EQ(p.DHWRecord(Q("wgen8_41"))->Baujahr, 2010);
}
