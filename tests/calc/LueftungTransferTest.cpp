// The ventilation rows of the systems step: air circuits, air-handling units with heat recovery
// and humidifiers, residential units with the airtightness rule, emission, ducts and fans: what
// reaches the kernel, what the description says and where the rows stop.

#include "SystemsFixture.h"

#include "calc/systems/Dump.h"
#include "calc/systems/Luftkreise.h"
#include "calc/systems/Wohnungslueftung.h"
#include "kernel/Ventilation.h"

#include <gtest/gtest.h>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

const QString Withdrawn = U("2WARNUNG: Die Wärmerückgewinnung der WLA wird nicht angesetzt, da kein Nachweis der "
                            "Dichtheit gemäß GEG §26 bzw KfW FAQ durchgeführt wurde. (Dichtheits-Kategorie Gebäude)");

// A project with the ventilation handlers, the zone 4 "Wohnen" and a measured n50 of 1,0.
struct TLuft : TSystemProjekt {
    explicit TLuft(TPrjMode mode = prjWG) : TSystemProjekt(mode)
    {
        RegisterLuftHandlers(handlers);
        AddZone(1, 4, Q("Wohnen"));
        doc.PPersistentData[1].ZDaten.back().Name = Q("Wohnen");
        doc.PPersistentData[1].ZCount = 1;
        Variante({{"DKategorie", 5}, {"n50", 1.0}});
    }
    void Variante(TSystemFelder values)
    {
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        v.Locate(Q("Nr"), 1);
        TProjektDokument::KbmEdit(v);
        for (const auto& [field, value] : values)
            v.FieldByName(QString::fromLatin1(field)).SetValue(value);
        v.Post();
    }
    void L(int id, int funktion, int subTyp, const char* name, TSystemFelder more = {})
    {
        Row(1, id, 2, funktion, subTyp, U(name), more);
    }
    QStringList Block(const QString& anchorId) const
    {
        // The lines a row wrote: from the end of the previous row's anchor to its own.
        QStringList block;
        for (const QString& line : lists.LBerechnung) {
            if (line.startsWith(Q("@:"))) {
                if (line.endsWith(QLatin1Char(';') + anchorId))
                    return block;
                block.clear();
                continue;
            }
            block << line;
        }
        return {};
    }
    int CoverAir() const { return doc.PPersistentData[1].ZDaten.back().CoverAir; }
    ResidentialVentilationUnit* Unit(const char* id) const
    {
        return systems.VentilationUnits.FindAs<ResidentialVentilationUnit>(id);
    }
    AirHandlingGenerationUnit* RLT(const char* id) const
    {
        return systems.AirHandlingUnits.FindAs<AirHandlingGenerationUnit>(id);
    }
};

}  // namespace

// The two sample systems run through the program's whole dispatch table; besides the lines
// checked here their whole outcome is compared with its reviewed text in the fixtures.
TEST(LueftungTransfer, ANonResidentialAirHandlingSystemReachesTheKernelWithItsDescription)
{
    TLuft p(prjNWG);
    p.handlers = SystemHandlers();
    // An admissible district-heat factor of the variant: the steam humidifier's checks pass.
    p.Variante({{"FPDistrictHeating", 0.7}});
    p.L(10, 1, 1, "Luftkreis", {{"EEH1ID", 11}, {"EEH1D", 100.0}});
    p.L(11, 2, 2, "RLT", {{"I1", 1}, {"I2", 3}, {"I3", 1}, {"I4", 7}, {"B1", 1}, {"B2", 1}, {"W5", 100.0},
                          {"W6", 200.0}, {"W11", 50.0}, {"W12", 2.5}, {"W13", 0.75}, {"W14", 20.0}});
    p.L(12, 3, 1, "Auslass", {{"SBNr", 10}, {"Zone", 4}, {"W2", 3.0}});
    p.L(13, 4, 1, "Kanal", {{"SBNr", 10}, {"ZoneList", Q(";4;")}, {"W1", 1.5}});
    p.L(14, 6, 1, "WRG", {{"SBNr", 11}, {"I1", 1}});
    p.L(15, 6, 2, "Dampf", {{"SBNr", 11}, {"I1", 6}, {"Energie", 6}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.lists.LBerechnung,
              (QStringList{
                  U("#FLüftung Luftkreis: Luftkreis"), U("Bedarfsdeckung durch Erzeugungseinheit \"RLT\":\t100 %"),
                  QString(), AnchorLine(2, 1, 1, Q("10")),
                  U("#FRLT-Erzeugungseinheit: RLT"), U("Zu- und Abluftanlage"),
                  U("- Lüftungsanlage ist während der Nichtnutzungszeit abgeschaltet"),
                  U("- Wärmerückgewinnung ohne Feuchte- und Stoffaustausch"), U("- Dampfbefeuchtung"),
                  U("- Lüftungsanlage ist eine Konstantvolumenaanlage"),
                  U("Wärmerückgewinnungsgrad |SF|Dr|De|Dc:\t0,75"), U("Zulufttemperatur Sollwert |SJ|DS|DU|DP:\t20,0 °C"),
                  U("- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 1,0kW/(m³/s)\r  "
                    "nach DIN EN 16798-3 für HEPA-Filter angesetzt."),
                  U("- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 0,3kW/(m³/s)\r  "
                    "nach DIN EN 16798-3 für Gas-Filter angesetzt."),
                  U("- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 0,3kW/(m³/s)\r  "
                    "nach DIN EN 16798-3 für Wärmerückführungsklasse H1/H2 angesetzt."),
                  U("konstanter Druckverlustanteil Zuluftkanalnetz |SDp|Dk|Do|Dn|Ds|Dt|D,|DS|DU|DP:\t200 Pa"),
                  U("konstanter Druckverlustanteil Abluftkanalnetz |SDp|Dk|Do|Dn|Ds|Dt|D,|DE|DT|DA:\t100 Pa"),
                  U("flächenbezogener Abluftvolumenstrom V|DE|DT|DA:\t2,5 m³/m²h"),
                  U("Anlagentechnisch bedingter Mindestvolumenstrom V|Dm|D,|Dm|Di|Dn:\t50,0 m³/h"), QString(),
                  AnchorLine(2, 2, 2, Q("11")),
                  U("#FLuft-Übergabe: Auslass"), U("Deckungsanteil Luft an Zone \"Wohnen\":\t100 %"), QString(),
                  AnchorLine(2, 3, 1, Q("12")),
                  U("#FRLT-Erzeugungseinheit Luftkanal (Verteilung): Kanal"), U("- Verteilung liegt in den Zonen: Wohnen"),
                  QString(), AnchorLine(2, 4, 1, Q("13")),
                  U("#FRLT-Erzeugungseinheit Wärmerückgewinnung: WRG"), QString(), AnchorLine(2, 6, 1, Q("14")),
                  U("#FRLT-Erzeugungseinheit Dampfbefeuchtung: Dampf"), U("Energieträger:\tKWK fossil"), QString(),
                  AnchorLine(2, 6, 2, Q("15"))}));
    const QString dump = DumpSystemTransfer(p.doc, 1, p.systems, p.lists);
    for (const char* part :
         {"unitRLT unitAC_11 \"RLT\" AreaExhaustFlow=2.5 ConstantVolume=1 ExhaustPressureShare=100 "
          "HeatRecovery.Kind=1 HeatRecoveryEfficiency=0.75 HeatRecoveryKind=1 HumidificationKind=2",
          "SteamHumidifier=3 id_UserCoGen_Fossil", "SupplementGasFilter=1 SupplementHEPA=1 SupplementHeatRecoveryClass=1",
          "UnitSettingI3=1 UnitSwitchA=1 UnitSwitchB=1 UnitSwitchI3=1 UnitValueA=1200 UnitValueB=1200 "
          "UnitValueC=0.6 UnitValueD=0.6 UnitValueE=24 UnitValueF=20",
          "circACH circACH_10 \"Luftkreis\" AirCircuitSwitch=1", "distribution distACH_13 \"Kanal\" DistributionValue=1.5",
          "emission emisACH_12 \"Auslass\" type=emistypeACH_12 EmissionValue=3 zone z_4=1",
          "link unitAC_11 -> circACH_10 1", "zone 4 cover 0 0 100 0"})
        EXPECT_TRUE(dump.contains(U(part))) << part << "\n" << dump.toStdString();
    ExpectFixtureText(p.TransferText(1), "lueftung/nwg.txt");
}

TEST(LueftungTransfer, AResidentialCentralSystemWithDuctsFansAndTwoEmissions)
{
    TLuft p;
    p.handlers = SystemHandlers();
    // The zone is ventilated mechanically: the emissions keep their own control.
    p.Tables(1).ZonenTabelle.Locate(Q("ID"), 4);
    TProjektDokument::KbmEdit(p.Tables(1).ZonenTabelle);
    p.Tables(1).ZonenTabelle.FieldByName(Q("VentilationType")).SetAsInteger(2);
    p.Tables(1).ZonenTabelle.Post();
    p.L(10, 1, 1, "WLA-Kreis", {{"EEH1ID", 11}, {"EEH1D", 100.0}});
    p.L(11, 2, 1, "Zentralgerät", {{"Baujahr", 2015}, {"I1", 0}, {"I2", 1}, {"I3", 2}, {"I4", 1}, {"I5", 0},
                                   {"I6", 1}, {"I7", 1}, {"B2", 1}, {"B3", 1}, {"B4", 1}, {"B6", 1}, {"W4", -3.0}});
    p.L(12, 3, 2, "Zuluft Süd", {{"SBNr", 10}, {"Zone", 4}, {"UDeckung", 60}, {"I1", 0}, {"I2", 3}});
    p.L(13, 3, 2, "Zuluft Nord", {{"SBNr", 10}, {"Zone", 4}, {"UDeckung", 40}, {"I1", 1}, {"I2", 2}});
    p.L(14, 4, 2, "Strang", {{"SBNr", 10}, {"ZoneList", Q(";4;")}, {"W1", 2.0}});
    p.L(15, 4, 3, "Anbindung", {{"SBNr", 10}, {"ZoneList", Q(";1;")}, {"W2", 0.5}});
    p.L(16, 4, 4, "Abluft", {{"SBNr", 10}, {"ZoneList", Q(";2;")}});
    p.L(17, 4, 5, "Ventilatoren", {{"SBNr", 10}, {"I1", 1}, {"I2", 2}});
    p.L(18, 4, 6, "Verteiler", {{"SBNr", 10}, {"ZoneList", Q(";4;")}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.Block(Q("11")),
              (QStringList{U("#FErzeugungseinheit Wohnungslüftungsanlage: Zentralgerät"), U("Zu- und Abluftanlage"),
                           U("Art der Lüftungsanlage\tzentral"), U("Ventilatortyp\tGleichstrom (DC)"),
                           U("- WLA wird ganzjährig betrieben"), U("- Abschaltung Zuluft bei Außentemperatur < -6°C"),
                           U("- WLA wird mit Wärmerückgewinnung betrieben"), U("- verbesserter Standardwert WRG"),
                           U("- Sommer-Bypass vorhanden"),
                           U("- hohe Luftdichtheit - Leckage < 2,5% * V´mech,m bei Über-/Unterdruck von 100 Pa"),
                           U("- geringe Wärmeverluste - Aufstellung im beheizten Bereich"),
                           U("- Vorheizung mit Erdreich-Zuluft-WÜT"),
                           U("  (R = Wärmeleitwiderstand des Gehäuses des Lüftungsgerätes)"),
                           U("Auslegungstemperatur Zuluft (bei Heizung über WLA):\t55 °C"),
                           U("Temperatur für Aktivierung des Frostschutzbetriebs:\t-3 °C"), QString()}));
    EXPECT_EQ(p.Block(Q("12")),
              (QStringList{U("#FLuft-Übergabe: Zuluft Süd"), U("Deckungsanteil Luft an Zone \"Wohnen\":\t60 %"),
                           U("Lage der Luftauslässe"), U("- Außenwand-Luftauslässe"), U("Art der Temperaturregelung"),
                           U("- Abluft-Zuluft-WP ohne Einzelraumregelung (mit zentraler Vorregelung und "
                             "Pilotraumregelung)\r\n   einschließlich Ergänzungsheizung mit Einzelraumregelung "
                             "P-Regler (1 K)"),
                           QString()}));
    EXPECT_EQ(p.Block(Q("14")), (QStringList{U("#FWLA Strangkanäle: Strang"), U("- Verteilung liegt in den Zonen: Wohnen"),
                                             QString()}));
    EXPECT_EQ(p.Block(Q("15")), (QStringList{U("#FWLA Anbindekanäle: Anbindung"),
                                             U("- Verteilung liegt in einer beheizten Zone (extern)\""), QString()}));
    EXPECT_EQ(p.Block(Q("16")), (QStringList{U("#FWLA Abluftkanäle: Abluft"),
                                             U("- Verteilung liegt in einer unbeheizten Zone (extern)\""), QString()}));
    EXPECT_EQ(p.Block(Q("17")), (QStringList{U("#FWLA Ventilatoren: Ventilatoren"), U("Art der Ventilatormotoren"),
                                             U("- Gleichstrom (DC)"), U("Anzahl der Ventilatoren:\t2"), QString()}));
    EXPECT_EQ(p.CoverAir(), 100);
    EXPECT_FLOAT_EQ(p.doc.PResultsData[1].Wirkungsgrad_Lueftungsanlage, 0.8f);
    EXPECT_EQ(p.messages, QStringList());

    const QString dump = DumpSystemTransfer(p.doc, 1, p.systems, p.lists);
    for (const char* part :
         {"unitWLA unitAC_11 \"Zentralgerät\" ConstructionYear=2015 ElectricPreheating=0 FanMotorKind=1 "
          "FrostProtectionMode=3 FrostProtectionTemperature=-3 HeatRecoveryOn=1 ImprovedRecoveryDefault=1 "
          "InUnheatedArea=0 PreheatingKind=2 PreheatingSource=2 ResidentialUnitSwitch=1 SummerBypass=1 "
          "SupplyDesignTemperature=55 UnitAirtightnessClass=2 UnitHeatLossClass=4",
          "YearRoundOperation=2",
          "circACHWG circACH_10 \"WLA-Kreis\" ResidentialCircuitSwitch=1",
          "  distribution distACH_10 \"WLA-Kreis\"",
          "    pipe pipeWLAS_14 \"Strang\" type=pipeWLAType_14 ComponentSwitch=1 DuctSection=1 DuctValue=2 ExhaustDuct=0",
          "      location 2 z_4", "    pipe pipeWLAA_15 \"Anbindung\" type=pipeWLAType_15 ComponentSwitch=1 "
          "DuctSection=2 DuctValueW2=0.5 ExhaustDuct=0", "      location 0\n",
          "    pipe pipeWLAAb_16 \"Abluft\" type=pipeWLAType_16 ComponentSwitch=1 DuctSection=0 ExhaustDuct=1",
          "      location 1\n", "    pipe pipeWLAV_18", "    pump pumpWLA_17 \"Ventilatoren\" type=pumpWLAType_17 "
          "ComponentSwitch=1 FanCount=2 FanSwitch=1 MotorKind=1\n",
          "  emission emisACH_12 \"Zuluft Süd\" type=emistypeACH_12 zone z_4=RVDomain_4 0.6",
          "  emission emisACH_13 \"Zuluft Nord\" type=emistypeACH_13 zone z_4=RVDomain_4 0.4",
          "type emistypeACH_12 \"Zuluft Süd\" OutletPosition=0 TemperatureControl=3",
          "type pipeWLAType_15 \"Anbindung\" TypeValue=0.5", "link unitAC_11 -> circACH_10 1"})
        EXPECT_TRUE(dump.contains(U(part))) << part << "\n" << dump.toStdString();
    // The fans keep the kernel's standard power when the row gives none.
    const auto* fans = p.systems.ResidentialAirCircuits.Item(0)->Distributions.Item(0)->Pumps.FindAs<ResidentialFans>(
        "pumpWLA_17");
    ASSERT_NE(fans, nullptr);
    EXPECT_TRUE(fans->FanPower.isDefault);
    ExpectFixtureText(p.TransferText(1), "lueftung/wg.txt");
}

TEST(LueftungTransfer, CircuitsLinkTheirUnitsAndADecentralFirstUnitLeavesNoDistribution)
{
    TLuft p;
    p.L(10, 1, 1, "Kreis", {{"EEH1ID", 11}, {"EEH1D", 60.0}, {"EEH2ID", 12}, {"EEH2D", 40.0}, {"EEH3ID", 99},
                            {"EEH3D", 10.0}});
    p.L(11, 2, 1, "Dezentral", {{"I1", 1}});
    p.L(12, 2, 3, "Abluft");
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.Block(Q("10")),
              (QStringList{U("#FWohnungslüftungsanlage Luftkreis: Kreis"),
                           U("Bedarfsdeckung durch Erzeugungseinheit \"Dezentral\":\t60 %"),
                           U("Bedarfsdeckung durch Erzeugungseinheit \"Abluft\":\t40 %"), QString()}));
    EXPECT_EQ(p.systems.ResidentialAirCircuits.Item(0)->Distributions.Count(), 0);
    ASSERT_EQ(p.systems.Links.Links().size(), 2u);
    EXPECT_FLOAT_EQ(p.systems.Links.Links()[1].Fraction, 0.4f);
    // Every residential unit gets the airtightness rule's verdict, and none here is withdrawn.
    EXPECT_EQ(p.messages, QStringList());

    p.L(13, 4, 4, "Abluftkanal", {{"SBNr", 10}, {"ZoneList", Q(";4;")}});
    EXPECT_EQ(p.Failure(1), U("WLA Abluftkanal (Verteilung) \"Abluftkanal\": Es wurde kein passender Luftkreis "
                              "zugeordnet oder die WLA wurde als \"dezentral\" definiert!"));
    p.Tables(1).EnergieTabelle.Delete();
    p.L(13, 4, 5, "Lüfter", {{"SBNr", 10}});
    EXPECT_EQ(p.Failure(1), U("WLA Ventilatoren (Verteilung) \"Lüfter\": Es wurde kein passender Luftkreis "
                              "zugeordnet oder die WLA wurde als \"dezentral\" definiert!"));
}

TEST(LueftungTransfer, MissingSuperiorsStopWithTheComponentsLabel)
{
    struct TCase {
        int funktion, subTyp;
        TSystemFelder felder;
        const char* message;
    };
    const TCase cases[] = {
        {3, 1, {{"SBNr", 5}, {"Zone", 4}}, "Luftübergabe \"X\": Es wurde kein passender Luftkreis zugeordnet!"},
        {3, 2, {{"SBNr", 5}, {"Zone", 4}}, "Luftübergabe \"X\": Es wurde kein passender Luftkreis zugeordnet!"},
        {4, 1, {{"SBNr", 5}}, "RLT Luftkanal (Verteilung) \"X\": Es wurde kein passender Luftkreis zugeordnet!"},
        {6, 1, {{"SBNr", 5}}, "Wärmerückgewinnung \"X\": Es wurde keine passende RLT-Systemeinheit zugeordnet!"},
        {6, 2, {{"SBNr", 5}}, "Dampfbefeuchtung \"X\": Es wurde keine passende RLT-Systemeinheit zugeordnet!"},
        {6, 3, {{"SBNr", 5}}, "Wasserbefeuchtung \"X\": Es wurde keine passende RLT-Systemeinheit zugeordnet!"},
    };
    for (const TCase& c : cases) {
        TLuft p(prjNWG);
        p.L(20, c.funktion, c.subTyp, "X", c.felder);
        EXPECT_EQ(p.Failure(1), U(c.message));
    }
    // An emission in a zone the kernel building lacks.
    for (int subTyp : {1, 2}) {
        TLuft p(subTyp == 1 ? prjNWG : prjWG);
        p.L(10, 1, 1, "Kreis", {{"EEH1ID", 11}, {"EEH1D", 100.0}});
        p.L(11, 2, subTyp == 1 ? 2 : 1, "Gerät", {{"W13", 0.5}});
        p.L(12, 3, subTyp, "X", {{"SBNr", 10}, {"Zone", 8}});
        EXPECT_EQ(p.Failure(1), U("Luftübergabe \"X\": Es wurde keine Zone zugeordnet!"));
    }
}

TEST(LueftungTransfer, AirHandlingUnitChecksSetPointsAndDefaults)
{
    {
        TLuft p(prjNWG);
        p.L(11, 2, 2, "RLT", {{"I1", 1}});
        EXPECT_EQ(p.Failure(1),
                  U("RLT-Erzeugungseinheit \"RLT\": Es muss ein Wärmerückgewinnungsgrad eingegeben werden."));
    }
    {
        // Without heat recovery no efficiency and no efficiency line; the defaults of the unit values.
        TLuft p(prjNWG);
        p.L(11, 2, 2, "RLT", {{"W14", 12.0}});
        ASSERT_EQ(p.Failure(1), QString());
        const AirHandlingGenerationUnit& u = *p.RLT("unitAC_11");
        EXPECT_EQ(u.HeatRecoveryEfficiency(), 0);
        EXPECT_EQ(p.Block(Q("11")).filter(U("Wärmerückgewinnungsgrad")), QStringList());
        EXPECT_EQ(p.Block(Q("11")).filter(U("- keine Befeuchtung")).size(), 1);
        const float values[] = {u.UnitValueA(), u.UnitValueB(), u.UnitValueC(), u.UnitValueD(), u.UnitValueE(),
                                u.UnitValueF()};
        const float defaults[] = {1200, 1200, 0.6f, 0.6f, 24, 20};
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(values[i], defaults[i]) << i;
        EXPECT_FALSE(u.Properties.count("ExhaustPressureShare"));
    }
    struct TSoll {
        QVariant w14;
        float setpoint;
        bool notice;
    };
    for (const TSoll& c : {TSoll{QVariant(), 18, true}, TSoll{11.9, 18, true}, TSoll{12.0, 12, false},
                           TSoll{27.0, 27, false}, TSoll{27.1, 18, true}}) {
        TLuft p(prjNWG);
        p.L(11, 2, 2, "RLT", {{"W14", c.w14}});
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_FLOAT_EQ(p.RLT("unitAC_11")->SupplyTemperatureSetpoint().ConstantValue, c.setpoint) << c.setpoint;
        EXPECT_FLOAT_EQ(p.RLT("unitAC_11")->SupplyAirTemperature(), c.setpoint);
        EXPECT_EQ(p.messages.size(), c.notice ? 1 : 0) << p.messages.join(Q("\n")).toStdString();
    }
    {
        // An exhaust-only unit ignores the settings of a supply unit and prints only the exhaust lines.
        TLuft p(prjNWG);
        p.L(11, 2, 5, "Abluft", {{"I1", 1}, {"I2", 2}, {"I3", 1}, {"B2", 1}, {"W12", 1.0}});
        ASSERT_EQ(p.Failure(1), QString());
        const AirHandlingGenerationUnit& u = *p.RLT("unitAC_11");
        EXPECT_EQ(u.HeatRecoveryKind(), 0);
        EXPECT_EQ(u.HumidificationKind(), -1);
        EXPECT_FALSE(u.ConstantVolume());
        EXPECT_FALSE(u.UnitSwitchI3());
        EXPECT_EQ(p.messages, QStringList());
        EXPECT_EQ(p.Block(Q("11")),
                  (QStringList{U("#FRLT-Erzeugungseinheit: Abluft"), U("Abluftanlage"),
                               U("konstanter Druckverlustanteil Abluftkanalnetz |SDp|Dk|Do|Dn|Ds|Dt|D,|DE|DT|DA:\t0 Pa"),
                               U("flächenbezogener Abluftvolumenstrom V|DE|DT|DA:\t1,0 m³/m²h"),
                               U("Anlagentechnisch bedingter Mindestvolumenstrom V|Dm|D,|Dm|Di|Dn:\t0,0 m³/h"),
                               QString()}));
    }
}

TEST(LueftungTransfer, HeatRecoveryAndWaterHumidifierRowsSetTheirPartsOfTheUnit)
{
    struct TCase {
        int kind;
        bool set, switchB;
    };
    for (const TCase& c : {TCase{0, true, true}, TCase{1, true, true}, TCase{2, true, false}, TCase{3, false, false}}) {
        TLuft p(prjNWG);
        p.L(11, 2, 6, "Zuluft");
        p.L(12, 6, 1, "WRG", {{"SBNr", 11}, {"I1", c.kind}});
        ASSERT_EQ(p.Failure(1), QString());
        const AirHandlingGenerationUnit& u = *p.RLT("unitAC_11");
        EXPECT_EQ(u.HeatRecovery().Set, c.set) << c.kind;
        EXPECT_EQ(u.UnitSwitchB(), c.switchB) << c.kind;
        EXPECT_EQ(p.Block(Q("12")), (QStringList{U("#FRLT-Erzeugungseinheit Wärmerückgewinnung: WRG"), QString()}));
    }
    TLuft p(prjNWG);
    p.L(11, 2, 2, "RLT");
    p.L(12, 6, 3, "Wasser", {{"SBNr", 11}, {"I1", 1}, {"I2", 2}, {"I3", 3}});
    ASSERT_EQ(p.Failure(1), QString());
    const WaterHumidifierPart& w = p.RLT("unitAC_11")->WaterHumidifier();
    EXPECT_EQ(std::tuple(w.Setting1, w.Setting2, w.Setting3), std::tuple(1, 2, 3));
}

TEST(LueftungTransfer, TheSteamHumidifierTakesItsCarrierAndChecksTheDistrictHeatFactor)
{
    struct TCase {
        int i1, energie, fuel;
        const char *carrier, *line;
    };
    const TCase cases[] = {
        {0, 0, 0, "id_Electrical", "Strom"},         {1, 0, 1, "id_NaturalGas", "Erdgas H"},
        {2, 0, 1, "id_OwnNaturalGasL", "Erdgas L"}, {3, 0, 1, "id_LiquidGas", "Flüssiggas"},
        {4, 0, 2, "id_FuelOil", "Heizöl EL"},       {5, 0, 2, "id_FuelOilS", "Heizöl S"},
        {6, 6, 3, "id_CoGen_Fossil", "KWK fossil"}, {7, 8, 4, "id_HeatPlant_Fossil", "HW fossil"},
    };
    for (const TCase& c : cases) {
        TLuft p(prjNWG);
        p.doc.strForValidIDElectrical = Q("id_Electrical");
        p.L(11, 2, 2, "RLT");
        p.L(12, 6, 2, "Dampf", {{"SBNr", 11}, {"I1", c.i1}, {"Energie", c.energie}});
        ASSERT_EQ(p.Failure(1), QString()) << c.i1;
        const SteamHumidifierPart& s = p.RLT("unitAC_11")->SteamHumidifier();
        EXPECT_EQ(s.FuelKind, c.fuel) << c.i1;
        EXPECT_EQ(s.EnergyCarrierID, c.carrier) << c.i1;
        EXPECT_EQ(p.Block(Q("12")), (QStringList{U("#FRLT-Erzeugungseinheit Dampfbefeuchtung: Dampf"),
                                                 U("Energieträger:\t") + U(c.line), QString()}));
    }
    {
        TLuft p(prjNWG);
        p.L(11, 2, 2, "RLT");
        p.L(12, 6, 2, "Dampf", {{"SBNr", 11}, {"I1", 8}});
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_EQ(p.Block(Q("12")), (QStringList{U("#FRLT-Erzeugungseinheit Dampfbefeuchtung: Dampf"), QString()}));
    }
    {
        TLuft p(prjNWG);
        p.Variante({{"FPDistrictHeating", 0.19}});
        p.L(11, 2, 2, "RLT");
        p.L(12, 6, 2, "Dampf", {{"SBNr", 11}, {"I1", 6}, {"Energie", 6}});
        EXPECT_EQ(p.Failure(1), U("Dampfbefeuchtung \"Dampf\": Der eingetragene Primärenergiefaktor für "
                                  "Nah-/Fernwärme nach GEG ist zu klein. (siehe GEG §22 (3))"));
        p.Variante({{"FPDistrictHeating", 0.2}});
        EXPECT_EQ(p.Failure(1), QString());
    }
    {
        TLuft p(prjNWG);
        p.L(11, 2, 2, "RLT");
        p.L(12, 6, 2, "Dampf", {{"SBNr", 11}, {"I1", 7}, {"Energie", 9}});
        EXPECT_EQ(p.Failure(1), U("Dampfbefeuchtung \"Dampf\": Für den Energieträger \"Heizwerk (regenerativ)\" muss "
                                  "immer ein Primärenergiefaktor eingegeben werden, da dieser in DIN 18599 nicht "
                                  "festgelegt ist."));
    }
}

TEST(LueftungTransfer, TheAirtightnessRuleKeepsOrWithdrawsTheHeatRecovery)
{
    struct TCase {
        int dKategorie;
        double n50, volNet;
        bool kfwAenderung, kept;
    };
    const TCase cases[] = {
        {5, 1.5, 800, false, true},  {5, 1.6, 800, false, false}, {5, 2.5, 1500, false, true},
        {5, 2.51, 1500, false, false}, {5, 3.0, 800, true, true},  {5, 3.01, 1500, true, false},
        {2, 0.5, 800, false, false}, {3, 0.5, 800, false, false}, {4, 0.5, 800, false, false},
        {1, 9.0, 800, false, true},  {0, 9.0, 800, false, true},  {6, 9.0, 800, false, true},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(WRGAngerechnet(c.dKategorie, c.n50, DichtheitsGrenzwert(c.volNet, c.kfwAenderung)), c.kept)
            << c.dKategorie << " " << c.n50 << " " << c.volNet;
        // The same through a unit row, with the mode and option that make a KfW change.
        TLuft p;
        p.Variante({{"DKategorie", c.dKategorie}, {"n50", c.n50}});
        p.doc.PResultsData[1].VolNet = float(c.volNet);
        p.doc.Modus = c.kfwAenderung ? modeKfW : modeGEG;
        p.doc.Optionen.Aenderung = c.kfwAenderung;
        p.L(11, 2, 1, "WLA", {{"B6", 1}, {"W5", 0.85}});
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_FLOAT_EQ(p.Unit("unitAC_11")->HeatRecoveryEfficiency.Get(), c.kept ? 0.85f : 0.0f);
        EXPECT_FALSE(p.Unit("unitAC_11")->HeatRecoveryEfficiency.isDefault);
        EXPECT_FLOAT_EQ(p.doc.PResultsData[1].Wirkungsgrad_Lueftungsanlage, c.kept ? 0.85f : 0.0f);
        EXPECT_EQ(p.messages, c.kept ? QStringList() : QStringList{Withdrawn});
    }
    // The default category withdraws for every unit, also one without heat recovery, once each.
    TLuft p;
    p.Variante({{"DKategorie", QVariant()}});
    p.L(11, 2, 1, "WLA");
    p.L(12, 2, 3, "Abluft");
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.messages, (QStringList{Withdrawn, Withdrawn}));
}

TEST(LueftungTransfer, ResidentialUnitTablesAndSettings)
{
    struct TVor {
        int i7;
        bool bypass;
        std::optional<TVorheizung> want;
    };
    for (const TVor& c : {TVor{0, true, TVorheizung{1, 0}}, TVor{1, false, TVorheizung{2, 1}},
                          TVor{1, true, TVorheizung{2, 2}}, TVor{2, true, TVorheizung{3, 0}},
                          TVor{3, true, TVorheizung{2, 5}}, TVor{4, false, TVorheizung{2, 3}},
                          TVor{4, true, TVorheizung{2, 4}}, TVor{5, false, std::nullopt}}) {
        const auto got = Vorheizung(c.i7, c.bypass);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.i7;
        if (got)
            EXPECT_EQ(std::pair(got->Kind, got->Source), std::pair(c.want->Kind, c.want->Source)) << c.i7;
    }
    EXPECT_EQ(LuftdichtheitsKlasse(0), 3);
    EXPECT_EQ(LuftdichtheitsKlasse(1), 2);
    EXPECT_EQ(LuftdichtheitsKlasse(2), std::nullopt);
    for (int i5 : {0, 1, 2})
        EXPECT_EQ(WaermeverlustKlasse(i5), 4 - i5);
    EXPECT_EQ(WaermeverlustKlasse(3), std::nullopt);
    EXPECT_EQ(FrostschutzZeile(1), nullptr);
    EXPECT_STREQ(FrostschutzZeile(2), "- Abschaltung Zuluft bei Außentemperatur > -6°C");
    EXPECT_STREQ(FrostschutzZeile(4), "- Abschaltung Zuluft bei Außentemperatur < -9°C");
    EXPECT_STREQ(FrostschutzZeile(5), "- Abschaltung Zuluft bei Außentemperatur < -12°C");
    EXPECT_EQ(FrostschutzZeile(6), nullptr);

    struct TEinheit {
        int subTyp;
        TSystemFelder felder;
        float wirkungsgrad, auslegung;
        bool oldUnit;
    };
    const TEinheit units[] = {
        {1, {{"B6", 1}, {"B2", 1}, {"Baujahr", 1999}}, 0.8f, 35, true},
        {1, {{"B6", 1}, {"W5", 0.85}, {"Baujahr", 2000}, {"I3", 2}}, 0.85f, 55, false},
        {1, {{"B6", 1}, {"Baujahr", 2020}, {"I3", 1}}, 0.6f, 45, false},
        {1, {{"W5", 0.85}, {"Baujahr", 2020}}, 0.0f, 35, false},
    };
    for (const TEinheit& c : units) {
        TLuft p;
        p.L(11, 2, c.subTyp, "WLA", c.felder);
        ASSERT_EQ(p.Failure(1), QString());
        const ResidentialVentilationUnit& u = *p.Unit("unitAC_11");
        EXPECT_FLOAT_EQ(p.doc.PResultsData[1].Wirkungsgrad_Lueftungsanlage, c.wirkungsgrad);
        EXPECT_FLOAT_EQ(u.SupplyDesignTemperature(), c.auslegung);
        EXPECT_EQ(u.OldUnit(), c.oldUnit);
        EXPECT_TRUE(u.UnitSwitchC() && u.UnitSwitchD() && u.UnitSwitchE() && u.UnitSwitchF());
    }
    // Exhaust-only: no frost protection, no preheating, no heat-recovery lines, no temperatures.
    TLuft p;
    p.L(11, 2, 3, "Abluft", {{"I6", 2}, {"I7", 2}, {"B6", 1}, {"I1", 1}, {"I2", 0}});
    ASSERT_EQ(p.Failure(1), QString());
    const ResidentialVentilationUnit& u = *p.Unit("unitAC_11");
    EXPECT_EQ(std::tuple(u.FrostProtectionMode(), u.PreheatingKind(), u.PreheatingSource()), std::tuple(1, 1, 0));
    EXPECT_EQ(p.Block(Q("11")),
              (QStringList{U("#FErzeugungseinheit Wohnungslüftungsanlage: Abluft"), U("Abluftanlage"),
                           U("Art der Lüftungsanlage\tdezentral"), U("Ventilatortyp\tWechselstrom (AC)"), QString()}));
}

TEST(LueftungTransfer, ResidentialEmissionsSumTheirCoverageAndFollowTheZonesVentilation)
{
    struct TCase {
        int ventilationType;
        bool switchOn;
    };
    for (const TCase& c : {TCase{0, false}, TCase{1, false}, TCase{2, true}}) {
        TLuft p;
        p.Tables(1).ZonenTabelle.Locate(Q("ID"), 4);
        TProjektDokument::KbmEdit(p.Tables(1).ZonenTabelle);
        p.Tables(1).ZonenTabelle.FieldByName(Q("VentilationType")).SetAsInteger(c.ventilationType);
        p.Tables(1).ZonenTabelle.Post();
        p.L(10, 1, 1, "Kreis", {{"EEH1ID", 11}, {"EEH1D", 100.0}});
        p.L(11, 2, 1, "WLA");
        p.L(12, 3, 2, "Zuluft", {{"SBNr", 10}, {"Zone", 4}});
        ASSERT_EQ(p.Failure(1), QString());
        EXPECT_EQ(p.systems.TypeObjects.FindAs<AirEmissionType>("emistypeACH_12")->EmissionTypeSwitch(), c.switchOn)
            << c.ventilationType;
        // The default share is the whole zone.
        EXPECT_EQ(p.CoverAir(), 100);
    }
}
