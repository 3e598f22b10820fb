// Boilers and CHP units of the heating side: their checks, sequence, variants, codes, values and
// description lines.

#include "HeizerzeugerFixture.h"

#include <gtest/gtest.h>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

TEST(Kessel, ChecksOfCombinationAndPelletBoilers)
{
    struct TCase {
        int subTyp;
        TSystemFelder felder;
        const char* failure;
    } cases[] = {
        {17, {{"Energie", 2}, {"I1", 0}, {"Baujahr", 1994}}, ""},
        {17, {{"Energie", 2}, {"I1", 0}, {"Baujahr", 1995}}, ": Umlaufwasserheizer sind nur bis zum Baujahr 1994 zulässig."},
        {18, {{"Energie", 2}, {"I1", 0}, {"Baujahr", 2001}}, ": Umlaufwasserheizer sind nur bis zum Baujahr 1994 zulässig."},
        {17, {{"Energie", 2}, {"I1", 1}, {"Baujahr", 2010}}, ""},
        {4, {{"Energie", 16}, {"I3", 0}}, ": Bei Kesseltyp \"Pellet\" muss auch der Energieträger Pellets ausgewählt werden."},
        {4, {{"Energie", 11}, {"I3", 4}}, ": Bei Kesseltyp \"Pellet\" muss auch der Energieträger Pellets ausgewählt werden."},
        {4, {{"Energie", 12}, {"I3", 1}}, ""},
        {4, {{"Energie", 16}, {"I3", 3}}, ""},
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        p.Unit(10);
        p.Generator(20, c.subTyp, c.felder, Q("K"));
        const QString want = *c.failure ? U(HeizErzeugerArt(c.subTyp)->Label) + U(" \"K\"") + U(c.failure) : QString();
        EXPECT_EQ(p.Failure(1), want) << c.subTyp;
    }
}

TEST(Kessel, ParallelBoilersCountOverTheVariantAndASequenceKeepsItsPlace)
{
    THeizProjekt p;
    p.Unit(10);
    p.Unit(11);
    p.Generator(20, 1, {{"Energie", 2}});
    p.Generator(21, 2, {{"Energie", 2}});
    p.Row(1, 22, 3, 6, 3, Q("K3"), {{"SBNr", 11}, {"Energie", 2}});
    p.Row(1, 23, 3, 6, 3, Q("K4"), {{"SBNr", 11}, {"Energie", 2}, {"I4", 2}});
    ASSERT_EQ(p.Failure(1), QString());
    // The walk goes by kind, then identity: 1/20, 2/21, 3/22, 3/23.
    EXPECT_EQ(p.As<k18599::Boiler>("hgen1_20")->SequencePosition(), 0);
    EXPECT_EQ(p.As<k18599::Boiler>("hgen2_21")->SequencePosition(), 1);
    EXPECT_EQ(p.As<k18599::Boiler>("hgen3_22", 11)->SequencePosition(), 2);
    auto* sequenced = p.As<k18599::Boiler>("hgen3_23", 11);
    EXPECT_EQ(sequenced->SequencePosition(), 1);
    EXPECT_TRUE(sequenced->InSequence());
    EXPECT_EQ(p.systems.FindHeatingUnit("unitH_10")->Properties.at("BoilersInSequence"), "false");
    EXPECT_EQ(p.systems.FindHeatingUnit("unitH_11")->Properties.at("BoilersInSequence"), "true");
    EXPECT_EQ(p.lists.HBerechnung.filter(U("Kessel kommt an 2. Stelle")).size(), 1);
}

TEST(Kessel, CondensingVariantsFollowTheCarrier)
{
    struct TCase {
        int energie, i1;
        int variant;  // -1: left at the kernel's
        int code;
        const char* line;
    } cases[] = {
        {2, 0, 0, 14, "- Brennwertkessel Gas"},     {13, 1, 1, 15, "- Brennwertkessel Gas, verbessert"},
        {1, 0, 2, 14, "- Brennwertkessel Öl"},      {15, 1, 3, 15, "- Brennwertkessel Öl, verbessert"},
        {18, 1, -1, 14, "- Brennwertkessel Gas"},  // biogas: the kernel's variant 0
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        p.Unit(10);
        p.Generator(20, 3, {{"Energie", c.energie}, {"I1", c.i1}, {"I3", 1}});
        ASSERT_EQ(p.Failure(1), QString());
        auto* type = p.Type<k18599::BoilerType>("hgen3Type_20");
        EXPECT_EQ(type->Properties.count("BoilerVariant"), c.variant < 0 ? 0u : 1u) << c.energie;
        EXPECT_EQ(type->BoilerVariant(), c.variant < 0 ? 0 : c.variant);
        EXPECT_EQ(p.Records()[0].Bauweise, c.code) << c.energie;
        EXPECT_EQ(type->UserCode(), c.code);
        EXPECT_TRUE(p.Block().contains(U(c.line))) << c.energie;
        EXPECT_TRUE(p.Block().contains(U("- atmosphärischer Brenner")));
    }
}

TEST(Kessel, CertificateCodesOfTheKinds)
{
    struct TCase {
        int subTyp, variant, biomass, code;
    } cases[] = {
        {1, 0, 0, 3},  {27, 2, 0, 5}, {2, 0, 0, 8},  {2, 1, 0, 12}, {2, 2, 0, 13}, {2, 5, 0, 14},
        {17, 0, 0, 9}, {17, 1, 0, 11}, {17, 2, 0, 10}, {17, 3, 0, 14}, {18, 2, 0, 14}, {3, 0, 0, 14},
        {3, 3, 0, 15}, {4, 0, 0, 6},  {4, 0, 1, 6},  {4, 0, 2, 7},  {4, 0, 3, 7},  {4, 0, 4, 39},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BoilerCertificateCode(c.subTyp, c.variant, c.biomass), c.code) << c.subTyp << ' ' << c.variant;
}

TEST(Kessel, ThePelletCondensingBoilerHasItsOwnRecordCodeButUserCode6)
{
    THeizProjekt p;
    p.Unit(10);
    p.Generator(20, 4, {{"Energie", 12}, {"I3", 4}, {"B1", true}, {"W8", 18.5}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.Records()[0].Bauweise, 39);
    EXPECT_EQ(p.Records()[0].Nennleistung, 18.5);
    EXPECT_EQ(p.As<k18599::Boiler>("hgen4_20")->UserCode, 6);
    EXPECT_EQ(p.Type<k18599::BoilerType>("hgen4Type_20")->UserCode(), 6);
    EXPECT_EQ(p.Results().strRegEnergieArt, Q("Biomasse"));
    EXPECT_EQ(p.Block(),
              (QStringList{U("#FHeizung Biomassekessel: Erzeuger"), U("Erzeuger liegt in Zone: "),
                           U("Energieträger:\tTräger 12"), U("- Brennwert-Pelletkessel"),
                           U("- keine integrierte Pumpensteuerung"), U("- Kessel ist mit Mischer ausgestattet"),
                           U("- mehrere Prozessbereiche/Kessel im Parallelbetrieb"), QString()}));
    EXPECT_FALSE(p.messages.join(Q("|")).contains(U("kein Mischer")));
}

TEST(Kessel, GivenValuesClearTheirStandardsAndEmptyOnesKeepThem)
{
    THeizProjekt p;
    p.Unit(10);
    p.Generator(20, 1, {{"Energie", 2}, {"W1", 1.2}, {"W4", 0.91}, {"W8", 24.0}});
    p.Generator(21, 1, {{"Energie", 11}});
    ASSERT_EQ(p.Failure(1), QString());
    auto* b = p.As<k18599::Boiler>("hgen1_20");
    auto* t = p.Type<k18599::BoilerType>("hgen1Type_20");
    EXPECT_FALSE(b->StandbyLossQB70().isDefault);
    EXPECT_FLOAT_EQ(b->StandbyLossQB70().Get(), 1.2f);
    EXPECT_FLOAT_EQ(t->EfficiencyNominalLoad().Get(), 0.91f);
    EXPECT_FLOAT_EQ(b->NominalPower().Get(), 24.0f);
    EXPECT_TRUE(b->EfficiencyPartLoad().isDefault);
    EXPECT_TRUE(b->BoilerValue7().isDefault);
    auto* empty = p.As<k18599::Boiler>("hgen1_21");
    for (const auto* v : {&empty->StandbyLossQB70(), &empty->BoilerValue2(), &empty->EfficiencyPartLoad(),
                          &empty->EfficiencyNominalLoad(), &empty->BoilerValue5(), &empty->BoilerValue6(),
                          &empty->BoilerValue7(), &empty->NominalPower()})
        EXPECT_TRUE(v->isDefault);
    EXPECT_EQ(p.Records()[1].Nennleistung, 0.0);
    // Without a mixer the hint, once per boiler; wood on a standard boiler counts as biomass.
    EXPECT_EQ(p.messages.filter(U("da kein Mischer eingegeben wurde")).size(), 2);
    EXPECT_EQ(p.Results().strRegEnergieArt, Q("Biomasse"));
    EXPECT_EQ(b->EnergyCarrierID, "id_NaturalGas");
}

TEST(Kessel, AWoodChipStandardBoilerAddsBiomassOnceBesideABiomassBoiler)
{
    THeizProjekt p;
    p.Unit(10);
    p.Generator(20, 1, {{"Energie", 16}});
    p.Generator(21, 4, {{"Energie", 16}, {"I3", 2}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.Results().strRegEnergieArt, Q("Biomasse"));
    EXPECT_EQ(p.Results().strRegEnergieVerwendung, Q("Heizung"));
}

TEST(KWK, CoverageShareRules)
{
    struct TCase {
        int subTyp;
        QVariant kappa;
        bool peakBoiler;
        const char* failure;
    } cases[] = {
        {7, 1.0, false, ""},
        {7, 0.8, false, ": Wenn die KWK der einzige Erzeuger in der Erzeugungseinheit H ist, muss der Belastungsgrad "
                        "kappa = 1 eingegeben werden."},
        {7, QVariant(), false, ": Wenn die KWK der einzige Erzeuger in der Erzeugungseinheit H ist, muss der "
                               "Belastungsgrad kappa = 1 eingegeben werden."},
        {7, 0.999999, false, ""},
        {7, 0.6, true, ""},
        {24, 1.0, false, ": Bei Mikro-KWK-Systemen muss immer ein Spitzenlastkessel H eingetragen werden."},
        {24, QVariant(), true, ""},
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        p.Unit(10);
        p.Generator(20, c.subTyp, {{"Energie", 2}, {"W1", c.kappa}}, Q("BHKW"));
        if (c.peakBoiler)
            p.Generator(21, 3, {{"Energie", 2}});
        const QString want = *c.failure ? U("Blockheizkraftwerk (Erzeugung) \"BHKW\"") + U(c.failure) : QString();
        EXPECT_EQ(p.Failure(1), want) << c.subTyp << ' ' << c.kappa.toString().toStdString();
    }
}

TEST(KWK, AHotWaterUnitWithoutGeneratorsOfItsOwnStopsALoneCHP)
{
    struct TCase {
        int subTyp;
        QVariant kappa;
        bool dhwBoiler;
        const char* failure;
    } cases[] = {
        {7, 0.6, true, ""},
        {7, 0.6, false, ": Wenn die KWK der einzige Erzeuger in der Erzeugungseinheit TW ist, muss der "
                        "Belastungsgrad kappa = 1 eingegeben werden."},
        {7, 1.0, false, ""},
        {24, 1.0, false, ": Bei Mikro-KWK-Systemen muss immer ein Spitzenlastkessel TW eingetragen werden."},
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        p.Unit(10);
        p.DHWUnit(30);
        p.Generator(20, c.subTyp, {{"Energie", 2}, {"W1", c.kappa}, {"UID", 30}}, Q("BHKW"));
        p.Generator(21, 3, {{"Energie", 2}});
        if (c.dhwBoiler)
            p.Row(1, 40, 1, 6, 3, Q("TW-Kessel"), {{"SBNr", 30}});
        const QString want = *c.failure ? U("Blockheizkraftwerk (Erzeugung) \"BHKW\"") + U(c.failure) : QString();
        ASSERT_EQ(p.Failure(1), want) << c.subTyp;
        if (*c.failure)
            continue;
        auto* chp = p.As<k18599::CHPUnit>("hgen7_20");
        EXPECT_EQ(chp->DHWUnitID(), "unitDHW_30");
        EXPECT_TRUE(p.Record(Q("hgen7_20")).IsKombi);
    }
}

TEST(KWK, GivenValuesDecideHowTheKernelDerivesTheCoverageShare)
{
    struct TCase {
        int subTyp;
        TSystemFelder felder;
        bool both, firing;
    } cases[] = {
        {7, {{"W3", 0.85}, {"W4", 30.0}}, true, false},
        {7, {{"W4", 30.0}}, false, true},
        {7, {{"W1", 1.0}, {"W3", 0.85}, {"W4", 30.0}}, false, false},
        {24, {{"W3", 0.85}, {"W4", 30.0}}, false, false},
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        p.Unit(10);
        p.Generator(20, c.subTyp, {{"Energie", 2}, {"W1", 1.0}});
        p.Generator(21, 3, {{"Energie", 2}});
        TMemTable& t = p.Tables(1).EnergieTabelle;
        ASSERT_TRUE(t.Locate(Q("ID"), 20));
        t.Edit();
        t.FieldByName(Q("W1")).Clear();
        for (const auto& [field, value] : c.felder)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
        ASSERT_EQ(p.Failure(1), QString());
        auto* chp = p.As<k18599::CHPUnit>("hgen7_20");
        EXPECT_EQ(chp->EfficiencyAndFiringPowerGiven(), c.both) << c.subTyp;
        EXPECT_EQ(chp->FiringPowerGiven(), c.firing) << c.subTyp;
        EXPECT_EQ(chp->Properties.count("FiringPower"), c.subTyp == 7 ? 1u : 0u);
    }
}

TEST(KWK, TheMicroCHPKindAndItsBlock)
{
    THeizProjekt p;
    p.Unit(10);
    p.Generator(20, 24, {{"Energie", 2}, {"I1", 2}, {"B1", true}}, Q("Stirling"));
    p.Generator(21, 3, {{"Energie", 2}});
    ASSERT_EQ(p.Failure(1), QString());
    auto* chp = p.As<k18599::CHPUnit>("hgen7_20");
    EXPECT_EQ(chp->MicroCHPKind(), 3);
    EXPECT_EQ(chp->EnergyCarrierID, "id_NaturalGas");
    EXPECT_EQ(p.Block(U("#FHeizung mit Kraft")),
              (QStringList{U("#FHeizung mit Kraft-Wärme-Kopplung: Stirling"), U("Erzeuger liegt in Zone: "),
                           U("Energieträger:\tTräger 2"),
                           U("- Mikro-KWK-Anlage <= 20 kW mit Standardwerten Stirlingmotor"),
                           U("- Berücksichtigung des Heiznetzes zur Übergabestation"),
                           U("- Stromproduktion wird aus dem Endenergieaufwand unter Berücksichtigung der "
                             "Primärenergiefaktoren herausgerechnet"),
                           QString()}));
}

TEST(Brennstoffzelle, ALoneFuelCellStopsAndTheModulationLineMayComeTwice)
{
    {
        THeizProjekt p;
        p.Unit(10);
        p.Generator(20, 26, {{"Energie", 2}}, Q("BZ"));
        EXPECT_EQ(p.Failure(1), U("Brennstoffzelle (Erzeugung) \"BZ\": Für die vollständige Bedarfsdeckung ist noch "
                                  "einen Spitzenlastkessel einzutragen."));
    }
    struct TCase {
        TSystemFelder felder;
        int lines;
    } cases[] = {
        {{{"W15", 1.0}, {"W12", 2.0}, {"W14", 3.0}}, 2},  // W11 empty
        {{{"W15", 1.0}, {"W11", 1.0}, {"W12", 2.0}, {"W14", 3.0}}, 1},
        {{{"W11", 1.0}}, 0},
    };
    for (const TCase& c : cases) {
        THeizProjekt p;
        p.Unit(10);
        p.DHWUnit(30);
        p.Generator(20, 26, c.felder, Q("BZ"));
        p.Generator(21, 3, {{"Energie", 2}});
        TMemTable& t = p.Tables(1).EnergieTabelle;
        ASSERT_TRUE(t.Locate(Q("ID"), 20));
        t.Edit();
        t.FieldByName(Q("Energie")).SetAsInteger(2);
        t.FieldByName(Q("UID")).SetAsInteger(30);
        t.Post();
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_EQ(p.lists.HBerechnung.filter(U("- Brennstoffzelle wird modulierend betrieben")).size(), c.lines);
        auto* cell = p.As<k18599::CHPUnit>("hgen7_20");
        EXPECT_EQ(cell->MicroCHPKind(), 4);
        EXPECT_EQ(cell->Kind, k18599::GeneratorKind::FuelCell);
        // The always-written group gives 0 for an empty field.
        EXPECT_EQ(cell->Properties.count("FuelCellValue2"), 1u);
        EXPECT_EQ(cell->Properties.count("FuelCellValue8"), 0u);
        ASSERT_EQ(p.DHWRecords().size(), 1u);
        EXPECT_EQ(p.DHWRecords()[0].Bauweise, 34);
        EXPECT_EQ(p.DHWRecords()[0].strObjectID, Q("hgen7_20"));
        EXPECT_TRUE(p.Record(Q("hgen7_20")).IsKombi);
        EXPECT_EQ(p.Record(Q("hgen7_20")).Bauweise, 40);
    }
}
