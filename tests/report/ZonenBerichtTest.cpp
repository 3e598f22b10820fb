// The zone sections of the residential report on the sample house with a kernel building
// filled through the setters: zone calculations, zone basics with the ground coupling, and the
// reference building. Every kernel number here is invented test data.

#include "AusgabeTestSupport.h"
#include "platform/os/Numbers.h"
#include "BerichtKernelFixture.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "report/WohnBaustein.h"
#include "report/sections/zonen/Zonen.h"
#include "report/sections/zonen/ZonenTabellen.h"

namespace {

using namespace k18599;

QString S(const char* text) { return QString::fromUtf8(text); }

// The calculation gives the fixture's buildings.
class TFixtureCalc : public ICalcNavigator {
public:
    std::shared_ptr<DIN18599Building> Building, Reference;
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    std::shared_ptr<DIN18599Building> KernelBuilding(int, bool reference) const override
    {
        return reference ? Reference : Building;
    }
};

// The zone's results, made on first use.
P2ResultsZone* R(P0Zone& z)
{
    if (!z.GetResultsZone())
        z.SetResults(std::make_unique<ZoneResults>());
    return z.GetResultsZone();
}
P8Results* W(P0Zone& z)
{
    R(z);
    return z.GetDHWResults();
}

// An element with its results: U × A = h, F_x and the side of the envelope.
P2ConstructionElement& Bauteil(P0Zone& z, const std::string& id, const std::string& name, float area, float u, float fx,
                               int boundary, float h, int huelle = 1)
{
    P2ConstructionElement* e = z.AddConstructionElement(id, name);
    e->SetArea(area);
    e->SetBoundary(boundary, &z);
    auto r = std::make_unique<ElementResults>();
    r->Parameter.SetU(u);
    r->Parameter.SetFx(fx);
    r->Transmission.SetH2(h);
    r->ThermalBridge.SetKind(huelle);
    e->SetResults(std::move(r));
    return *e;
}

void SetField(TMemTable& t, const char* field, const QVariant& v)
{
    t.First();
    t.Edit();
    t.FieldByName(QString::fromLatin1(field)).SetValue(v);
    t.Post();
}

class ZonenBerichtTest : public TAusgabeProjektTest {
protected:
    TBerichtKernelFixture f, ref;
    TFixtureCalc nav;
    TReferenzTabellen kataloge;
    std::unique_ptr<TWohnBausteinWriter> wg;
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        TReferenzMeldungen m;
        m.Terminate = [](const QString&) {};
        m.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(kataloge, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, m);
        nav.Building = f.Building;
        nav.Reference = ref.Building;
        doc->SetCalcNavigator(&nav);
        wg = std::make_unique<TWohnBausteinWriter>([this] {
            TBausteinKontext k;
            k.Formulare = &kataloge.FormTabelle;
            k.Bericht = &doc->PTabellen->CalcBerichtTabelle;
            k.Referenz = &kataloge;
            k.Modus = doc->Modus;
            return k;
        });
        RegisterZonenFormulare(*wg);
        Zonentabelle({{4, "Wohnen"}});
    }
    void TearDown() override
    {
        a.reset();
        doc->SetCalcNavigator(&calc);
        TAusgabeProjektTest::TearDown();
    }
    TMemTable& Zonen() { return doc->PrjTabellen[0]->ZonenTabelle; }
    // The zone rows; the project keeps its boundary rows of ID 0 to 3 itself.
    void Zonentabelle(const QList<std::pair<int, const char*>>& rows)
    {
        TMemTable& t = Zonen();
        t.First();
        while (!t.IsEmpty())
            t.Delete();
        for (const auto& [id, name] : rows) {
            t.Append();
            t.FieldByName(S("ID")).SetAsInteger(id);
            t.FieldByName(S("Bezeichnung")).SetAsString(S(name));
            t.Post();
        }
    }
    void Zonenfeld(int id, const char* field, const QVariant& v)
    {
        TMemTable& t = Zonen();
        ASSERT_TRUE(t.Locate(S("ID"), id));
        t.Edit();
        t.FieldByName(QString::fromLatin1(field)).SetValue(v);
        t.Post();
    }
    // A heated zone with results: 22 usage and 9 non-usage days in January, 28 and 0 in
    // February, the others 20 and 10.
    P0Zone& Beheizt(TBerichtKernelFixture& fx, int id, const std::string& name)
    {
        P0Zone& z = fx.Zone(id, name, 100);
        P2ResultsZone* r = R(z);
        z.GetResultsParameter().SetIsHeated(true);
        for (int m = 0; m < 12; ++m) {
            const float du = m == 0 ? 22 : m == 1 ? 28 : 20, dn = m == 0 ? 9 : m == 1 ? 0 : 10;
            z.GetResultsParameter().GetUsageDays().SetMonth(m, du);
            z.GetResultsParameter().GetNonUsageDays().SetMonth(m, dn);
            DayTypeBalance& n = r->GetMonthlyBalances()->Item(m).GetUsageDay();
            DayTypeBalance& nn = r->GetMonthlyBalances()->Item(m).GetNonUsageDay();
            n.SetTransmissionSinks(12);
            nn.SetTransmissionSinks(10);
            n.SetVentilationSinks(2);
            n.SetInternalSources(3);
            n.SetSolarSources(1);
            n.SetUtilisationFactor(0.95f);
            n.SetHeatingDemand(10);
            n.SetCoolingDemand(1);
            n.SetCoolingBalanced(true);  // stands in for the day balance, which forms the cooling
            nn.SetCoolingBalanced(true);
            n.SetVentilationCoefficient(40);
        }
        r->GetTransmission().SetHT(80);
        return z;
    }
    TfrmAusgabe& Ausgabe()
    {
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(*a);
        a->ResSubDir = S("WP/");
        a->AttachVariantTables(0);
        return *a;
    }
    void Form(const char* name) { wg->OutputBaustein(Ausgabe(), S(name), 0, 0, 42); }
    const TDocTable* Table(const QString& name) const
    {
        const int b = a->Doc.FindTable(name);
        return b < 0 ? nullptr : &a->Doc.body.blocks[b].table;
    }
    static QString Cell(const TDocTable& t, int col, int row)
    {
        QStringList ps;
        for (const TDocParagraph& p : t.rows[row][col].paras)
            ps << p.Text();
        return ps.join(QLatin1Char('\n')).trimmed();
    }
    static int Row(const TDocTable& t, const QString& name)
    {
        for (int r = 0; r < t.rows.size(); ++r)
            if (Cell(t, 0, r) == name)
                return r;
        return -1;
    }
    QString Text() const { return a->Doc.PlainText(); }
    QStringList Tables() const
    {
        QStringList n;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable)
                n << b.table.name;
        return n;
    }
};

TEST_F(ZonenBerichtTest, TransmissionRowsBoundariesAndTheGroundTable)
{
    P0Zone& z = Beheizt(f, 4, "z_5");
    R(z)->GetTransmission().SetHWB(3);
    P2ConstructionElement& wand = Bauteil(z, "e1", "Außenwand Süd", 20, 0.25f, 1, 1, 5);
    P0Window* fenster = wand.AddWindow("w1", "Fenster Süd");
    fenster->SetArea(4);
    P0WindowType* typ = f.Building->AddWindowType("wt1", "Zweifach");
    typ->SetU(1.3f);
    typ->SetFrameFactor(0.7f);
    typ->SetG(0.6f);
    fenster->SetWindowTypeID("wt1");
    Bauteil(z, "e2", "Wand zur Garage", 20, 0.25f, 0.5f, 1, 5, 0);
    Bauteil(z, "e3", "Leitung", 1, 1, 1, 1, 0.0005f, 0);
    Bauteil(z, "e4", "Fuge", 1, 1, 1, 1, 0.00005f, 0);
    Bauteil(z, "e5", "Bodenplatte", 50, 0.3f, 0.4f, 3, 15, 0);
    // Neighbours: a boundary row of the zone table, a zone that is gone, a zone of the building.
    DIN18599Building anderes;
    P2ConstructionElement& rand = Bauteil(z, "e6", "Decke Dach", 10, 0.2f, 1, 0, 2, 0);
    rand.SetBoundaryZones(0, &z, anderes.AddZone("z_1", "x"));
    P2ConstructionElement& weg = Bauteil(z, "e7", "Wand zum Anbau", 10, 0.2f, 1, 0, 2, 0);
    weg.SetBoundaryZones(0, &z, anderes.AddZone("z_9", "y"));
    P0Zone& nachbar = f.Zone(5, "Treppenhaus");
    P2ConstructionElement& innen = Bauteil(z, "e8", "Wand Treppenhaus", 10, 0.2f, 1, 0, 2, 0);
    innen.SetBoundaryZones(0, &z, &nachbar);

    Form("Zonenberechnung");
    const TDocTable* t = Table(S("ZBBT1_42_z_5"));
    ASSERT_NE(t, nullptr) << Tables().join(S(", ")).toStdString();
    // 20 m², U 0,25, F_x 1: 5,00 W/K at the outside air; F_x 0,5: 2,50 W/K, unheated.
    EXPECT_EQ(Cell(*t, 0, 3), S("Außenwand Süd"));
    EXPECT_EQ(Cell(*t, 1, 3), S("Außenluft"));
    EXPECT_EQ(Cell(*t, 5, 3), S("5,00"));
    EXPECT_EQ(Cell(*t, 0, 4), S("enthaltene Fenster:"));
    EXPECT_EQ(Cell(*t, 0, 5), S("Fenster Süd"));
    EXPECT_EQ(Cell(*t, 3, 5), S("1,300"));
    const int garage = Row(*t, S("Wand zur Garage"));
    EXPECT_EQ(Cell(*t, 1, garage), S("Unbeheizt (extern)"));
    EXPECT_EQ(Cell(*t, 5, garage), S("2,50"));
    // H 0,0005: a row without column 5; H 0,00005: no row.
    const int leitung = Row(*t, S("Leitung"));
    ASSERT_GE(leitung, 0);
    EXPECT_EQ(Cell(*t, 5, leitung), QString());
    EXPECT_EQ(Row(*t, S("Fuge")), -1);
    EXPECT_EQ(Row(*t, S("Bodenplatte")), -1);
    // The boundary rows of the zone table (the project keeps them) lend their names.
    EXPECT_EQ(Cell(*t, 1, Row(*t, S("Decke Dach"))), S("Erdreich"));
    EXPECT_EQ(Cell(*t, 1, Row(*t, S("Wand zum Anbau"))), S("-"));
    EXPECT_EQ(Cell(*t, 1, Row(*t, S("Wand Treppenhaus"))), S("Treppenhaus"));
    // The surcharge on the reference area of the elements that carry it (wall and window).
    const int wb = Row(*t, S("Wärmebrückenzuschlag"));
    ASSERT_GE(wb, 0);
    EXPECT_EQ(Cell(*t, 2, wb), S("24,00"));
    EXPECT_EQ(Cell(*t, 3, wb), S("0,125"));
    EXPECT_EQ(Cell(*t, 5, wb), S("3,00"));
    const int gesamt = Row(*t, S("Gesamt"));
    EXPECT_EQ(gesamt, wb + 1);
    EXPECT_EQ(Cell(*t, 5, gesamt), S("16,50"));  // 5 + 2,5 + 3 × 2 (the neighbours) + 3
    // The ground table: the slab with H_g = F_x × U × A.
    const TDocTable* g = Table(S("ZBBT1a_42_z_5"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Cell(*g, 0, 3), S("Bodenplatte"));
    EXPECT_EQ(Cell(*g, 1, 3), S("Erdreich"));
    EXPECT_EQ(Cell(*g, 3, 3), S("0,120"));
    EXPECT_EQ(Cell(*g, 4, 3), S("6,00"));
    // The total H_T is that of both tables.
    EXPECT_TRUE(Text().contains(S("Transmissionswärmeverluste Gesamt\tHT =\t22,50 W/K"))) << Text().toStdString();
    // The solar table: the window of the element at the outside air.
    const TDocTable* s = Table(S("ZBBT2_42_z_5"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Cell(*s, 0, 3), S("Fenster Süd"));
    EXPECT_EQ(Cell(*s, 2, 3), S("2,80"));
    EXPECT_EQ(Cell(*s, 4, 3), QString());  // no sun protection
    // No placeholder table is left.
    for (const QString& name : Tables())
        EXPECT_FALSE(name.endsWith(QLatin1Char('x')) || name.endsWith(S("xs"))) << name.toStdString();
}

TEST_F(ZonenBerichtTest, BalancesPerDayTypeAndTheZoneKinds)
{
    Zonentabelle({{4, "Wohnen"}, {5, "Büro"}, {6, "Keller"}, {7, "Lager"}});
    P0Zone& wohnen = Beheizt(f, 4, "Wohnen");
    W(wohnen)->GetEnergy().SetB(0.01f);  // exactly 0,01: no hot water lines
    P0Zone& buero = Beheizt(f, 5, "Büro");
    buero.GetResultsParameter().SetIsCooled(true);
    W(buero)->GetEnergy().SetB(500);
    P0Zone* keller = f.Building->AddUnconditionedZone("z_6", "Keller");
    R(*keller)->GetMonthlyBalances()->Item(0).GetUsageDay().SetInsideTemperature(8.5f);
    P0Zone& lager = f.Zone(7, "Lager");  // conditioned, not heated
    R(lager);

    Form("Zonenberechnung");
    const QString text = Text();
    // The zone table's boundary rows (ID 0 to 3, which the project keeps) are no zones.
    EXPECT_FALSE(text.contains(S("Zone: Außenluft")));
    EXPECT_TRUE(text.contains(S("Zone: Wohnen")));

    // January: 22 × 12,0 + 9 × 10,0 = 354; February: 28 usage days only, 28 × 12.
    const TDocTable* senken = Table(S("ZBCTH0H_42_4"));
    ASSERT_NE(senken, nullptr) << Tables().join(S(", ")).toStdString();
    EXPECT_EQ(Cell(*senken, 0, 0), S("Wärmesenken Heizung"));
    EXPECT_EQ(Cell(*senken, 1, 5), S("354"));
    EXPECT_EQ(Cell(*senken, 1, 6), S("336"));
    EXPECT_EQ(Cell(*senken, 5, 5), QString());  // heating sinks leave column 5 empty
    EXPECT_EQ(Cell(*senken, 6, 5), S("398"));   // the total: 354 + 22 × 2
    const TDocTable* quellen = Table(S("ZBCTH1H_42_4"));
    ASSERT_NE(quellen, nullptr);
    EXPECT_EQ(Cell(*quellen, 1, 5), S("22"));  // solar first, internal last
    EXPECT_EQ(Cell(*quellen, 4, 5), S("66"));
    const TDocTable* bilanz = Table(S("ZBCTH2H_42_4"));
    ASSERT_NE(bilanz, nullptr);
    // 22 + 28 + 10 × 20 usage days.
    EXPECT_EQ(Cell(*bilanz, 0, 0), S("Wärmebilanz Heizung für die Nutzungszeit (250,0 Tage)"));
    EXPECT_EQ(Cell(*bilanz, 7, 5), S("220"));
    EXPECT_EQ(Cell(*bilanz, 5, 5), S("0,950"));
    EXPECT_EQ(Cell(*bilanz, 7, 17), S("2.500"));
    EXPECT_EQ(Cell(*bilanz, 3, 5), S("0,29"));  // γ = 4 / 14
    const TDocTable* koeff = Table(S("ZBBT1b_42_Wohnen"));
    ASSERT_NE(koeff, nullptr);
    EXPECT_EQ(Cell(*koeff, 1, 4), S("80,00"));
    EXPECT_EQ(Cell(*koeff, 9, 4), S("40,00"));

    // The cooled zone: its cooling tables with column 5 of the sinks written; the kernel keeps no
    // such sink apart, so it reads as not computed.
    const TDocTable* kuehl = Table(S("ZBCTC0C_42_5"));
    ASSERT_NE(kuehl, nullptr);
    EXPECT_EQ(Cell(*kuehl, 5, 5), S("–"));
    const TDocTable* kbilanz = Table(S("ZBCTC2C_42_5"));
    ASSERT_NE(kbilanz, nullptr);
    EXPECT_EQ(Cell(*kbilanz, 1, 5), QString());
    EXPECT_EQ(Cell(*kbilanz, 7, 5), S("22"));
    // Hot water: 500 kWh/a prints, exactly 0,01 does not.
    EXPECT_EQ(text.count(S("Berechnungen Warmwasser:")), 1);
    EXPECT_TRUE(text.contains(S("Wärmebedarf Warmwasser Qw:\t500 kWh/a")));

    // The unconditioned zone ends after its table; columns 3 and 4 read "-".
    const TDocTable* uc = Table(S("ZBUCT0_42_6"));
    ASSERT_NE(uc, nullptr);
    EXPECT_EQ(Cell(*uc, 1, 5), S("8,5"));
    for (int r = 5; r <= 16; ++r) {
        EXPECT_EQ(Cell(*uc, 3, r), S("-"));
        EXPECT_EQ(Cell(*uc, 4, r), S("-"));
    }
    EXPECT_EQ(Table(S("ZBCTH0H_42_6")), nullptr);
    // The zone that is not heated: its tables, no summary, no coefficients, no balance.
    EXPECT_TRUE(text.contains(S("Zone ist nicht beheizt.")));
    EXPECT_NE(Table(S("ZBBT1_42_Lager")), nullptr);
    EXPECT_EQ(Table(S("ZBBT1b_42_Lager")), nullptr);
    EXPECT_EQ(Table(S("ZBCTH0H_42_7")), nullptr);
    EXPECT_EQ(text.count(S("Zusammenfassung der Transmissionwärmetransferkoeffizienten")), 2);
    // An envelope area of 0: H' prints "-".
    EXPECT_TRUE(text.contains(S("Transmission nach Außen\tHT,D =\t0,00 W/K\tH'T,D =\t- W/m²K")));
}

TEST_F(ZonenBerichtTest, RepeatedKernelNamesGetTheDocumentsCounter)
{
    Zonentabelle({{4, "A"}, {5, "B"}});
    Beheizt(f, 4, "Gleich");
    Beheizt(f, 5, "Gleich");
    Form("Zonenberechnung");
    EXPECT_NE(Table(S("ZBBT1_42_Gleich")), nullptr);
    const QStringList names = Tables();
    const QStringList gleich = names.filter(S("ZBBT1_42_Gleich"));
    ASSERT_EQ(gleich.size(), 2) << names.join(S(", ")).toStdString();
    // Each zone's table has a name of its own, so a writer addressing it by name finds its own.
    EXPECT_NE(gleich[0], gleich[1]);
}

TEST_F(ZonenBerichtTest, TheConsumptionCertificateRefusesTheZoneCalculations)
{
    doc->Modus = modeExistingBuilding;
    doc->Optionen.EAWBedarf = false;
    Form("Zonenberechnung");
    EXPECT_FALSE(Text().contains(S("Berechnungen der einzelnen Zonen")));
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(S("nicht verwendet werden."))) << lines.join(QLatin1Char('\n')).toStdString();
}

struct TLuftCase {
    int modus, geschosse;
    const char* zeile3;
};

TEST_F(ZonenBerichtTest, ZoneBasicsAirVolumeSurchargeVentilationAndCooling)
{
    P0Zone& z = Beheizt(f, 4, "Wohnen");
    z.GetGeometry().SetGrossVolume(100);
    z.GetGeometry().SetNetVolume(70);
    z.GetResultsParameter().SetIsCooled(true);
    z.GetBoundaryConditions().SetCooledArea(33);
    W(z)->GetEnergy().SetB(1500);
    Zonenfeld(4, "VentilationType", 4);
    Zonenfeld(4, "WBZuschlag", 5);
    for (const TLuftCase& c : {TLuftCase{0, 3, "76,0 m³ (näherungsweise 0,76 * Ve)"}, TLuftCase{0, 4, "80,0 m³ (näherungsweise 0,80 * Ve)"},
                               TLuftCase{1, 3, "70,0 m³ (gesonderte Ermittlung)"}, TLuftCase{2, 3, "70,0 m³ (berechnet)"},
                               TLuftCase{3, 3, ""}}) {
        SCOPED_TRACE(c.modus * 10 + c.geschosse);
        SetField(doc->PTabellen->ProjektTabelle2, "CalcBuildingAirVolume", c.modus);
        TMemTable& v = doc->PTabellen->VariantenTabelle;
        ASSERT_TRUE(v.Locate(S("Nr"), 0));
        v.Edit();
        v.FieldByName(S("NG")).SetAsInteger(c.geschosse);
        v.Post();
        Zonenfeld(4, "LMemoUsed", true);
        Zonenfeld(4, "LMemo", S("5;4;2,5;1;50;Wohnzimmer;X*Y*Z*T;;0"));
        Form("Übersicht Zonen");
        const TDocTable* t = Table(S("ZU2T0_42_4"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(Cell(*t, 1, 3), S(c.zeile3));
        EXPECT_EQ(Table(S("ZVL_42_4")) != nullptr, c.modus == 3);
    }
    const TDocTable* t = Table(S("ZU2T0_42_4"));
    EXPECT_EQ(Cell(*t, 1, 2), S("100,0 m³"));
    EXPECT_EQ(Cell(*t, 1, 14), QString());  // surcharge 5 without an external value
    EXPECT_EQ(Cell(*t, 1, 18), S("15,00 kWh/(m²a)"));
    // The cooled zone's row 26.
    EXPECT_EQ(Cell(*t, 0, 26), S("gekühlte Fläche der Zone"));
    EXPECT_EQ(Cell(*t, 1, 26), S("33,0 m²"));
    EXPECT_EQ(Table(S("ZU2awgT0_42_4")), nullptr);  // "keine WLA vorhanden"
    EXPECT_NE(Table(S("ZU3T0_42_4")), nullptr);

    Zonenfeld(4, "WBZuschlag", 1);
    Zonenfeld(4, "VentilationType", 1);
    TMemTable& v = doc->PTabellen->VariantenTabelle;
    ASSERT_TRUE(v.Locate(S("Nr"), 0));
    v.Edit();
    v.FieldByName(S("WBKfW")).SetAsFloat(0.05);
    v.Post();
    z.GetResultsParameter().SetIsHeated(false);
    Form("Übersicht Zonen");
    t = Table(S("ZU2T0_42_4"));
    EXPECT_EQ(Cell(*t, 1, 14), S("0,10 W/m²Kextern ermittelter WB-Zuschlag (Zuschlag 0,050 W/(m²K))"));
    EXPECT_EQ(Cell(*t, 1, 24), S("Zu-/Abluftanlage ohne Heizfunktion"));
    EXPECT_NE(Table(S("ZU2awgT0_42_4")), nullptr);
    EXPECT_EQ(Table(S("ZU3T0_42_4")), nullptr);  // not heated: no usage table
}

TEST_F(ZonenBerichtTest, GroundCouplingRowsShiftWithTheEdgeInsulation)
{
    P0Zone& z = Beheizt(f, 4, "Wohnen");
    Zonenfeld(4, "PFloorToGround", 30.0);
    Zonenfeld(4, "WFloorToGround", 0.3);
    // No ground-coupled element: no table, although the perimeter is filled.
    Bauteil(z, "e1", "Außenwand", 20, 0.25f, 1, 1, 5);
    Form("Übersicht Zonen");
    EXPECT_EQ(Table(S("ZU4T0_42_4")), nullptr);

    Bauteil(z, "e2", "Bodenplatte", 50, 0.3f, 0.4f, 3, 15, 3);
    Zonenfeld(4, "FloorToGroundAddInsulation", 3);
    Zonenfeld(4, "DHorz", 0.12);
    Zonenfeld(4, "BHorz", 1.0);
    Zonenfeld(4, "RHorz", 3.0);
    Zonenfeld(4, "DVert", 0.08);
    Zonenfeld(4, "PBasement", 12.0);
    Zonenfeld(4, "WBasement", 0.36);
    Zonenfeld(4, "PElevatedFloor", 5.0);
    Zonenfeld(4, "eElevatedFloor", 0.5);
    Form("Übersicht Zonen");
    const TDocTable* t = Table(S("ZU4T0_42_4"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Cell(*t, 1, 4), S("30,00 m"));
    EXPECT_EQ(Cell(*t, 1, 6), S("horizontale und vertikale Dämmung"));
    EXPECT_EQ(Cell(*t, 0, 7), S("Dicke der horizontalen Dämmung dn"));
    EXPECT_EQ(Cell(*t, 1, 7), S("12,0 cm"));
    EXPECT_EQ(Cell(*t, 1, 10), S("8,0 cm"));
    EXPECT_EQ(Cell(*t, 1, 16), S("12,00 m"));  // the basement block at 16
    EXPECT_EQ(Cell(*t, 1, 17), S("0,36 m"));
    EXPECT_EQ(Cell(*t, 1, 21), S("5,00 m"));   // the suspended floor at 21 to 26
    EXPECT_EQ(Cell(*t, 1, 26), S("0,5 m²/m"));

    Zonenfeld(4, "PFloorToGround", QVariant());
    Zonenfeld(4, "PBasement", QVariant());
    Form("Übersicht Zonen");
    t = Table(S("ZU4T0_42_4"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Cell(*t, 1, 4), S("keine Bodenplatte im Erdreich"));
    EXPECT_EQ(Cell(*t, 1, 6), QString());
    EXPECT_EQ(Cell(*t, 1, 10), S("keine Kellerdecke zum unbeheizten Keller"));
}

TEST_F(ZonenBerichtTest, ReferenceBuildingGeometryZonesAndSummary)
{
    TPCommonDaten& c = doc->PResultsData[0];
    c.Af = 20;
    c.Aw = 80;
    c.ADoor = 2;
    c.VolBrut = 0.01f;
    c.AHuelle = 0;
    P0Zone& z = Beheizt(ref, 4, "Wohnen");
    z.GetResultsParameter().SetIsCooled(true);
    Bauteil(z, "e1", "Außenwand", 20, 0.25f, 1, 1, 5);
    Bauteil(z, "e2", "Fuge", 1, 1, 1, 1, 0.00005f, 0);          // a row in the reference
    Bauteil(z, "e3", "Wand unbeheizt", 10, 0.3f, 0.5f, 2, 3, 1);  // kind 2 without neighbour
    Bauteil(z, "e4", "Sonstiges", 10, 0.3f, 0.5f, 4, 3, 1);       // left out
    P0Zone* keller = ref.Building->AddUnconditionedZone("z_6", "Keller");
    Bauteil(z, "e5", "Kellerdecke", 10, 0.3f, 0.5f, 0, 3, 2).SetBoundaryZones(0, &z, keller);
    FinalEnergyByUse& u = ref.Building->GetEnergyResults().GetFinalEnergy().GetByUse();
    u.GetAuxiliary().SetHeating(100);
    u.GetAuxiliary().SetVentilation(50);
    u.GetAuxiliary().SetDHW(30);
    u.GetAuxiliary().SetHeating1(999);  // not part of the total

    for (const TBerechnungsModus modus : {modeGEG, modeKfW}) {
        doc->Modus = modus;
        doc->strLawVersion = S("GEG 2024");
        doc->strDINVersion = S("DIN V 18599:2018-09");
        Form("Referenzgebäude");
        const QString text = Text();
        EXPECT_EQ(text.contains(S("Das Referenzgebäude weicht von der Berechnung nach GEG ab")), modus == modeKfW);
        EXPECT_EQ(text.contains(S("Berechnungen gemäß GEG 2024 mit den Normen DIN V 18599:2018-09")), modus != modeKfW);
    }
    const QString text = Text();
    EXPECT_FALSE(text.contains(S("Verhältnis A/V")));
    EXPECT_TRUE(text.contains(S("Fläche Außenwände AAW\t78,0 m²")));
    EXPECT_TRUE(text.contains(S("Fensterflächenanteil AF/(AAW + AF)\t20 %")));
    const TDocTable* t = Table(S("ZBBT1_42_Wohnen"));
    ASSERT_NE(t, nullptr);
    EXPECT_GE(Row(*t, S("Fuge")), 0);
    EXPECT_EQ(Cell(*t, 1, Row(*t, S("Wand unbeheizt"))), S("Unbeheizt (extern)"));
    EXPECT_EQ(Row(*t, S("Sonstiges")), -1);
    EXPECT_EQ(Row(*t, S("Kellerdecke")), -1);
    // The surcharge takes the area of the written rows: 20 + 1 + 10.
    EXPECT_EQ(Cell(*t, 2, Row(*t, S("Wärmebrückenzuschlag"))), S("31,00"));
    EXPECT_NE(Table(S("ZBBT1b_42_RefWohnen")), nullptr);
    EXPECT_NE(Table(S("ZBCTH0H_42_4")), nullptr);
    EXPECT_EQ(Table(S("ZBCTC0C_42_4")), nullptr);  // no cooling balance
    EXPECT_TRUE(text.contains(ReferenzAnlagenHinweis()));
    EXPECT_TRUE(text.contains(S("Hilfsenergiebedarf gesamt Wf\t180 kWh/a")));
    // H_T' with an envelope area of 0.
    EXPECT_TRUE(text.contains(S("spezifischer Transmissionswärmeverlust Ref. HT':\t- W/(m²K)")));
}

TEST_F(ZonenBerichtTest, ReferenceSystemsAreWalkedWhenTheKernelFormsThem)
{
    Beheizt(ref, 4, "Wohnen");
    auto& kreis = ref.Heizkreis(7, "Heizkreis Referenz");
    ref.Uebergabe(kreis, "ceH_7", "Übergabe Referenz");
    auto& einheit = ref.Heizeinheit(7, "Wärmeerzeugung Referenz");
    ref.Erzeuger<k18599::Boiler>(einheit, 'h', 1, 7, "Kessel Referenz").Kind = k18599::GeneratorKind::Boiler;
    ref.Erzeuger(einheit, 'h', 8, 8, "Wärmepumpe Referenz").Kind = k18599::GeneratorKind::ElectricHeatPump;
    auto& tw = ref.TWEinheit(5, "Trinkwassererzeugung Referenz");
    ref.Erzeuger<k18599::SolarGenerator>(tw, 'w', 4, 5, "Solaranlage Referenz").Kind = k18599::GeneratorKind::SolarThermal;
    ref.Luftkreis(6, "Lüftungskreis Referenz");
    ref.Lueftungseinheit(6, "Lüftungsgerät Referenz");
    ref.TWKreis(3, "Trinkwasserkreis ohne Verteilung");
    Form("Referenzgebäude");
    const QString text = Text();
    EXPECT_FALSE(text.contains(ReferenzAnlagenHinweis()));
    for (const char* s : {"Trinkwasser-Bereitung", "Heizung", "Lüftung", "Heizkreis Referenz", "Übergabe Referenz",
                          "Wärmeerzeugung Referenz", "Kessel Referenz", "Wärmepumpe Referenz",
                          "Trinkwassererzeugung Referenz", "Solaranlage Referenz", "Lüftungskreis Referenz",
                          "Lüftungsgerät Referenz"})
        EXPECT_TRUE(text.contains(S(s))) << s;
    // The boiler, the solar system and the ventilation get their blocks; another generator kind its
    // name line only.
    const int kessel = text.indexOf(S("Kessel Referenz")), wp = text.indexOf(S("Wärmepumpe Referenz"));
    EXPECT_TRUE(text.mid(kessel, wp - kessel).contains(S("Vorlauftemperatur"))) << text.toStdString();
    EXPECT_FALSE(text.mid(wp, text.indexOf(S("Lüftung"), wp) - wp).contains(S("\t"))) << text.toStdString();
    // The air circuit's result set that no stage wrote reads as not computed.
    EXPECT_TRUE(text.contains(S("Nutzenergiebedarf Heizen Qrv:\t") + NotComputedText() + S(" kWh/a")));
    EXPECT_TRUE(text.contains(S("Hilfsenergiebedarf der Regelung Wrv,Reg:\t0 kWh/a")));
    // A hot-water circuit without distribution gets no name line.
    EXPECT_FALSE(text.contains(S("Trinkwasserkreis ohne Verteilung")));
}

// The structured dump of a document: paragraphs as they read, tables by name with their rows.
QString Dump(const TBerichtDokument& d)
{
    QStringList out;
    for (const TDocBlock& b : d.body.blocks) {
        if (!b.isTable) {
            out << b.para.Text();
            continue;
        }
        out << S("[Tabelle ") + b.table.name + S("]");
        for (const auto& row : b.table.rows) {
            QStringList cells;
            for (const TDocCell& c : row) {
                if (c.covered)
                    continue;
                QStringList ps;
                for (const TDocParagraph& p : c.paras)
                    ps << p.Text();
                cells << ps.join(S(" / ")).trimmed();
            }
            out << S("  | ") + cells.join(S(" | "));
        }
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The zone sections of the sample house's own zone rows in the free mode, over the tests'
// kernel data (one heated zone per row with a wall, a window, a slab and balances), against the
// dump that was read and frozen. TRV_UPDATE_GOLDEN=1 writes the dump anew. Frozen again when the
// sink and source parts the kernel does not keep apart (internal sinks, transmission and
// ventilation sources) and the two monthly coefficients it does not form turned from 0 into "–".
TEST_F(ZonenBerichtTest, GoldenDumpOfTheSampleHouse)
{
    const QString file = Root() + S("/Golden.prj");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file));
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TOffenesProjekt golden = OpenProjekt(file);
    ASSERT_TRUE(golden.doc);
    TProjektDokument& d = *golden.doc;
    d.Modus = modeFree;
    TBerichtKernelFixture kern;
    TFixtureCalc c;
    c.Building = kern.Building;
    c.Reference = kern.Building;
    d.SetCalcNavigator(&c);
    d.VarIsDirty.fill(false);
    P0WindowType* typ = kern.Building->AddWindowType("wt1", "Zweifach");
    typ->SetU(1.3f);
    typ->SetFrameFactor(0.7f);
    typ->SetG(0.6f);
    int n = 0;
    for (const TRowRef& row : d.PrjTabellen[0]->ZonenTabelle.Rows(rsAllRows)) {
        const int id = row.Value(S("ID")).toInt();
        if (id < 4)
            continue;
        P0Zone& z = Beheizt(kern, id, row.Value(S("Bezeichnung")).toString().toStdString());
        z.GetGeometry().SetGrossVolume(400);
        R(z)->GetTransmission().SetHWB(4);
        const std::string k = std::to_string(++n);
        P0Window* w = Bauteil(z, "wand" + k, "Außenwand", 80, 0.24f, 1, 1, 19.2f).AddWindow("fenster" + k, "Fenster");
        w->SetArea(12);
        w->SetWindowTypeID("wt1");
        Bauteil(z, "boden" + k, "Bodenplatte", 60, 0.3f, 0.5f, 3, 18, 3);
        W(z)->GetEnergy().SetB(1200);
    }
    ASSERT_GT(n, 0);
    TfrmAusgabe out(amBericht, d, QString(), Prefix, outWP, 0);
    Prepare(out);
    out.ResSubDir = S("WP/");
    out.AttachVariantTables(0);
    WriteZonenberechnung(out, 0, 7);
    WriteZonengrundlagen(out, 0, 7);
    const QString dump = Dump(out.Doc);
    for (const QString& name : dump.split(QLatin1Char('\n')).filter(S("[Tabelle ")))
        EXPECT_FALSE(name.endsWith(S("x]")) || name.endsWith(S("vx]")) || name.endsWith(S("xs]"))) << name.toStdString();
    const QString goldenFile = QStringLiteral(TRV_TEST_SOURCE_DIR "golden/ZonenWohnhaus.txt");
    if (qEnvironmentVariableIsSet("TRV_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(goldenFile).path());
        QFile g(goldenFile);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(dump.toUtf8());
    }
    QFile g(goldenFile);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << "TRV_UPDATE_GOLDEN=1 schreibt die Datei";
    EXPECT_EQ(dump, QString::fromUtf8(g.readAll()));
    d.SetCalcNavigator(nullptr);
}

}  // namespace
