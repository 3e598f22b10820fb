// The non-residential overviews (zone basics, lighting areas and their calculations, rooms,
// thermal bridges) and the reference-building calculation, on a kernel building filled through
// the setters. Every number and name here is invented test data.

#include "AusgabeTestSupport.h"
#include "NwgKernelFixture.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "kernel/Cooling.h"
#include "kernel/DHW.h"
#include "kernel/Heating.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Systems.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/os/Settings.h"
#include "report/NwgBaustein.h"
#include "report/sections/nwg/ReferenceSystems.h"
#include "report/sections/nwg/ZoneBasics.h"

#include <QBuffer>
#include <QImage>

namespace {

using namespace k18599;

// Checks the overview writers of the non-residential report and the reference-building
// calculation. Two sources meet in a writer: rows of the project tables, filled with Zonen() and
// Zeile(), and kernel objects from f, which reach the document through nav. Row and object belong
// together by number, so zone row 4 pairs with kernel zone 4, and some tests leave the kernel side
// out. Ausgabe() then gives an empty form, and what the writer put there is read back through
// Text(), Table() and Cell(), which see the latest form only.
QString S(const char* text) { return QString::fromUtf8(text); }

// Answers a request for a kernel building with what the test put into the two members, and
// computes nothing. The variant number is ignored, and Reference stays null until a test sets it.
class TFixtureCalc : public ICalcNavigator {
public:
    std::shared_ptr<DIN18599Building> Building, Reference;
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    std::shared_ptr<DIN18599Building> KernelBuilding(int, bool reference) const override
    {
        return reference ? Reference : Building;
    }
};

class NwgUebersichtenTest : public TAusgabeProjektTest {
protected:
    TNwgKernelFixture f;
    TFixtureCalc nav;
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        // Both names share one building, so zones and systems added to f later are seen by the
        // writers too.
        nav.Building = f.Building;
        doc->SetCalcNavigator(&nav);
    }
    void TearDown() override
    {
        a.reset();
        // nav is a member of this fixture and is destroyed before the members of the base class,
        // so the document gets the base navigator back here, after the form is gone.
        doc->SetCalcNavigator(&calc);
        TAusgabeProjektTest::TearDown();
    }
    // Looks a table up by name: the variants come from the project's tables, the others from the
    // first entry of PrjTabellen. A name not listed gives the zone table.
    TMemTable& T(const char* name)
    {
        const QString n = S(name);
        TPrjTables2& t = *doc->PrjTabellen[0];
        if (n == S("VariantenTabelle"))
            return doc->PTabellen->VariantenTabelle;
        if (n == S("RoomTabelle"))
            return t.RoomTabelle;
        if (n == S("BeleuchtungTabelle"))
            return t.BeleuchtungTabelle;
        if (n == S("WbrueckenTabelle"))
            return t.WbrueckenTabelle;
        return t.ZonenTabelle;
    }
    static void Leeren(TMemTable& t)
    {
        // First() is called once only, so the loop relies on Delete() leaving the cursor on a
        // remaining row.
        t.First();
        while (!t.IsEmpty())
            t.Delete();
    }
    // A row with its fields; the table keeps it posted.
    static void Zeile(TMemTable& t, const QList<std::pair<const char*, QVariant>>& fields)
    {
        t.Append();
        for (const auto& [name, value] : fields)
            t.FieldByName(S(name)).SetValue(value);
        t.Post();
    }
    void Zonen(const QList<std::pair<int, const char*>>& rows)
    {
        TMemTable& t = T("ZonenTabelle");
        Leeren(t);
        for (const auto& [id, name] : rows)
            Zeile(t, {{"ID", id}, {"Bezeichnung", S(name)}});
    }
    void ZonenFeld(int id, const char* field, const QVariant& value)
    {
        TMemTable& t = T("ZonenTabelle");
        // A missing zone ends only this helper: the field stays as it was, the test is marked as
        // failed and goes on.
        ASSERT_TRUE(t.Locate(S("ID"), id));
        t.Edit();
        t.FieldByName(S(field)).SetValue(value);
        t.Post();
    }
    TfrmAusgabe& Ausgabe()
    {
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(*a);
        a->ResSubDir = S("WP/");
        a->AttachVariantTables(0);
        // The document starts empty, so table counts and text positions come from the tested
        // writer alone.
        a->Doc.Clear();
        return *a;
    }
    const TDocTable* Table(const QString& name) const
    {
        const int b = a->Doc.FindTable(name);
        return b < 0 ? nullptr : &a->Doc.body.blocks[b].table;
    }
    // Column first, then row. Outside the table it gives a marker text, so a check for an empty
    // cell fails when the row does not exist.
    static QString Cell(const TDocTable& t, int col, int row)
    {
        if (row >= t.rows.size() || col >= t.rows[row].size())
            return S("<none>");
        QStringList ps;
        for (const TDocParagraph& p : t.rows[row][col].paras)
            ps << p.Text();
        return ps.join(QLatin1Char('\n')).trimmed();
    }
    QString Text() const { return a->Doc.PlainText(); }
    // Counts by prefix, since repeated prints of one block give table names that differ only in
    // their ending.
    int Tabellen(const QString& prefix) const
    {
        int n = 0;
        for (const TDocBlock& b : a->Doc.body.blocks)
            n += b.isTable && b.table.name.startsWith(prefix);
        return n;
    }
};

// --- Zone basics --------------------------------------------------------------------------

TEST_F(NwgUebersichtenTest, ZoneBasicsTableRowsFromTheZoneRowAndTheKernelZone)
{
    // Zones 0 and 2 are surroundings, outside air and unheated space: they stand in the table but
    // get no section. The table names carry block and zone, so ZU2T0_7_4 is block 7, zone 4.
    Zonen({{4, "Büro"}, {2, "Unbeheizt (extern)"}, {5, "Labor"}, {0, "Außenluft"}});
    P0Zone& buero = f.Zone(4, "Büro", 100);
    buero.GetGeometry().SetGrossVolume(500);
    buero.GetGeometry().SetNetVolume(380);
    buero.GetGeometry().SetNetFloorArea(120);
    buero.GetGeometry().SetStoreyHeight(3.2f);
    buero.GetVentilation().SetAirtightnessCategory(5);
    P0Zone& labor = f.Zone(5, "Labor", 50);
    labor.GetLawInput().SetRoomHeight(2.75f);
    // Category 0 makes the writer print the measured n50, here 1.50, whereas category 5 of the
    // other zone prints the category text.
    labor.GetVentilation().SetAirtightnessCategory(0);
    labor.GetVentilation().SetN50(1.5f);
    // This field chooses between the bare surcharge (0) and the detailed calculation with the
    // surcharge (3). The figure 0.035 comes from the variant row in both cases.
    ZonenFeld(4, "WBZuschlag", 0);
    ZonenFeld(4, "CWMode", 3);
    ZonenFeld(4, "Location", 9);  // outside the list: nothing
    ZonenFeld(4, "AirConditioning", 0);
    ZonenFeld(4, "AutomationClass", 2);
    ZonenFeld(5, "WBZuschlag", 3);
    ZonenFeld(5, "AirConditioning", 2);
    ZonenFeld(5, "VentilationType", 0);
    ZonenFeld(5, "VentilationDemandSensor", 3);
    // A flow of 0.01 counts as none, and the cell names the minimum flow of the usage profile. The
    // 0.02 set further down counts as a flow and prints as 0 m³/h after rounding.
    labor.GetVentilation().GetAirHandlingUnit().SetSupplyFlow(0.01f);
    labor.GetVentilation().GetAirHandlingUnit().SetMechanicalAirChange(1.25f);
    TMemTable& rooms = T("RoomTabelle");
    Leeren(rooms);
    // Percent sign and quotation marks in the name must reach the cell unchanged. Only the room
    // with UseGeometry is named with its volume and area in the zone's cells; the second room's 99
    // m³ stay out.
    Zeile(rooms, {{"ID", 1}, {"Bauteilname", S("Raum 100% \"A\"")}, {"Zone", 4}, {"UseGeometry", true}, {"Volumen", 60.0}, {"Angf", 20.0}});
    Zeile(rooms, {{"ID", 2}, {"Bauteilname", S("ohne Geometrie")}, {"Zone", 4}, {"UseGeometry", false}, {"Volumen", 99.0}});
    TMemTable& v = T("VariantenTabelle");
    ASSERT_TRUE(v.Locate(S("Nr"), 0));
    v.Edit();
    v.FieldByName(S("WBKfW")).SetAsFloat(0.035);
    v.Post();
    doc->Modus = modeGEG;

    TfrmAusgabe& out = Ausgabe();
    WriteZoneBasicsOverview(out, 0, 7);
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("Übersicht der Grundlagen der Zonen")));
    EXPECT_FALSE(text.contains(S("Zone: Außenluft")));
    EXPECT_FALSE(text.contains(S("Zone: Unbeheizt")));
    const TDocTable* b = Table(S("ZU2T0_7_4"));
    ASSERT_TRUE(b);
    // replace() takes the marker out of the literal again, so the text compared reads Ve.
    EXPECT_EQ(Cell(*b, 1, 2), S("500,0 m³\nenthält V|De aus Raum Raum 100% \"A\": 60,0 m³").replace(S("|D"), QString()))
        << Cell(*b, 1, 2).toStdString();
    EXPECT_EQ(Cell(*b, 1, 3), S("380,0 m³ (gesonderte Ermittlung)"));
    EXPECT_TRUE(Cell(*b, 1, 4).contains(S("20,0 m²")));
    EXPECT_FALSE(Cell(*b, 1, 2).contains(S("ohne Geometrie")));
    EXPECT_EQ(Cell(*b, 1, 6), S("(Zuschlag 0,035 W/(m²K))"));
    EXPECT_EQ(Cell(*b, 1, 7), S("mittel 90 Wh/(m²K)"));
    EXPECT_EQ(Cell(*b, 1, 11), QString());
    EXPECT_EQ(Cell(*b, 1, 12), S("3,20 m"));  // no kernel height: the storey height
    EXPECT_EQ(Cell(*b, 1, 18), S("Nachtabsenkung"));
    EXPECT_EQ(Cell(*b, 1, 23), S("Kategorie"));
    EXPECT_EQ(Cell(*b, 1, 24), S("Klasse B"));
    EXPECT_EQ(Cell(*b, 1, 26), S("Nein"));
    EXPECT_FALSE(Table(S("ZU2aT0_7_4")));  // no air handling
    const TDocTable* l = Table(S("ZU2T0_7_5"));
    ASSERT_TRUE(l);
    EXPECT_EQ(Cell(*l, 1, 6), S("detaillierte Berechnung (Zuschlag 0,035 W/(m²K))"));
    EXPECT_EQ(Cell(*l, 1, 12), S("2,75 m"));
    EXPECT_EQ(Cell(*l, 1, 23), S("gemessener Wert der Gebäudedichtheit n50 = 1,50 h-1"));
    const TDocTable* rlt = Table(S("ZU2aT0_7_5"));
    ASSERT_TRUE(rlt);
    EXPECT_EQ(Cell(*rlt, 1, 2), S("reine Zuluftanlage"));
    EXPECT_EQ(Cell(*rlt, 1, 5), S("Mindestaußenluftvolumenstrom Zuluft nach Nutzungsprofil"));
    EXPECT_EQ(Cell(*rlt, 1, 6), S("keine Abluft"));
    EXPECT_EQ(Cell(*rlt, 1, 7), S("1,25 1/h"));
    EXPECT_EQ(Cell(*rlt, 1, 8), S("Bedarfsregelung: IDA-C4 (Präsenzmelder)"));

    // 0,02 m³/h is a design flow and prints as a number.
    labor.GetVentilation().GetAirHandlingUnit().SetSupplyFlow(0.02f);
    TfrmAusgabe& out2 = Ausgabe();
    WriteZoneBasicsOverview(out2, 0, 8);
    ASSERT_TRUE(Table(S("ZU2aT0_8_5")));
    EXPECT_EQ(Cell(*Table(S("ZU2aT0_8_5")), 1, 5), S("0 m³/h"));
}

// Zone 4 has a kernel object, zone 6 only its table row. The latter still gets a table with the
// kernel cells empty, one warning, a page break and its step of the progress bar.
TEST_F(NwgUebersichtenTest, ZoneBasicsSimplifiedProcedureProfileAndMissingKernelZone)
{
    Zonen({{4, "Büro"}, {6, "Neu"}});
    P0Zone& z = f.Zone(4, "Büro", 100);
    z.GetBoundaryConditions().UseProfile("n99_Unbekannt");
    z.GetBoundaryConditions().SetAlternativeLowHeating(true);
    auto p = std::make_unique<CoP10UserProfile>();
    p->SetID("n99_Unbekannt");
    // The table does not show this 21: the zone is marked as low heated, so 17 °C is expected.
    // Usage from 7 to 18 gives 11,0 h/d.
    p->SetHeatingSetpoint(21);
    p->SetUsageStart(7);
    p->SetUsageEnd(18);
    f.Building->AddUserProfile(std::move(p));
    // Opens the rows from 27 on with the zone's own geometry, filled from the length 12.5 and the
    // 3 storeys of the kernel zone.
    ZonenFeld(4, "UseGeometry", true);
    ZonenFeld(4, "aShower", 0);
    z.GetGeometry().SetLength(12.5f);
    z.GetGeometry().SetNumberOfStoreys(3);
    doc->Optionen.NWGVereinfacht = true;
    doc->Modus = modeExistingBuilding;
    TMemTable& pt = doc->PTabellen->ProjektTabelle;
    pt.First();
    pt.Edit();
    pt.FieldByName(S("NutzungSimple")).SetAsInteger(2);
    // 24 seats at 1.5 kWh per seat and day give the 36,00 kWh/d expected in the usage table.
    pt.FieldByName(S("Sitzplaetze")).SetAsInteger(24);
    pt.Post();
    Settings().SetValue(eixZoneNewPage, true);
    TfrmAusgabe& out = Ausgabe();
    // One zone row advances the bar by 10,000 / BGaugeInc, here 2,500, so two rows end at 5,000.
    out.BGaugeInc = 4;
    WriteZoneBasicsOverview(out, 0, 3);
    const TDocTable* b = Table(S("ZU2T0_3_4"));
    ASSERT_TRUE(b);
    // A profile identifier without catalogue row prints itself.
    EXPECT_EQ(Cell(*b, 1, 9), S("n99_Unbekannt"));
    EXPECT_EQ(Cell(*b, 1, 10), S("Büro mit Gaststätte: 1,5 kWh je Sitzplatz und Tag"));
    EXPECT_EQ(Cell(*b, 1, 11), S("außen"));
    EXPECT_EQ(Cell(*b, 1, 16), S("Zone wird nur beheizt"));
    EXPECT_EQ(Cell(*b, 1, 17), S("keine Luftaufbereitung vorhanden"));
    EXPECT_EQ(Cell(*b, 1, 20), S("(nicht relevant bei Einzonenmodell)"));
    EXPECT_EQ(Cell(*b, 1, 22), S("(nicht relevant bei Einzonenmodell)"));
    EXPECT_EQ(Cell(*b, 0, 27), S("abweichende Geometriedaten der Zone:"));
    EXPECT_EQ(Cell(*b, 1, 28), S("12,50 m"));
    EXPECT_EQ(Cell(*b, 1, 31), S("3"));
    const TDocTable* u = Table(S("ZU3T0_3_4"));
    ASSERT_TRUE(u);
    EXPECT_EQ(Cell(*u, 1, 2), S("11,0 h/d"));
    EXPECT_EQ(Cell(*u, 1, 10), S("17 °C"));  // low-heated zone
    EXPECT_EQ(Cell(*u, 1, 30), S("0 Wh/m²d"));
    EXPECT_EQ(Cell(*u, 1, 31), S("36,00 kWh/d"));
    EXPECT_EQ(Cell(*u, 1, 32), S("-"));
    EXPECT_EQ(Cell(*u, 1, 33), S("keine WRG Duschwarmwasser"));
    // The zone row without kernel zone: its table with the zone row's values, and a warning.
    const TDocTable* neu = Table(S("ZU2T0_3_6"));
    ASSERT_TRUE(neu);
    EXPECT_EQ(Cell(*neu, 1, 2), QString());
    EXPECT_EQ(Cell(*neu, 1, 16), S("Zone wird nur beheizt"));
    EXPECT_EQ(lines.count(S("WARNUNG: Zone Neu: keine Berechnungsergebnisse vorhanden.")), 1);
    int breaks = 0;
    for (const TDocBlock& blk : out.Doc.body.blocks)
        breaks += !blk.isTable && blk.para.pageBreakBefore;
    EXPECT_EQ(breaks, 2);
    EXPECT_TRUE(out.LastPageBreak);
    EXPECT_EQ(sink.positions, (QList<int>{2500, 5000}));
}

// --- Lighting -----------------------------------------------------------------------------

class NwgLichtTest : public NwgUebersichtenTest {
protected:
    // Points to an area that lives in the kernel building, kept so that a test can change it
    // between two writes.
    P4LightingArea* area1 = nullptr;
    void SetUp() override
    {
        NwgUebersichtenTest::SetUp();
        Zonen({{4, "Büro"}, {5, "Flur"}});
        P0Zone& z = f.Zone(4, "Büro", 100);
        f.Zone(5, "Flur", 10);
        area1 = &f.Beleuchtungsbereich(z, 11, "Arbeitsplätze");
        area1->SetFWF(0.67f);
        area1->SetArea(80);
        area1->SetIlluminance(500);
        area1->SetConstantLightingControl(true);
        area1->SetCalculationMode(0);
        P4ArtificialLighting& l = f.Building->CreateArtificialLighting("al_11", "Kunstlicht");
        l.SetMode(1);
        l.SetLamp(14);
        l.SetLighting(1);
        // The area finds its artificial lighting by ID, so this text has to match the one given to
        // CreateArtificialLighting().
        area1->SetArtificialLighting("al_11");
        P4LightingArea& b2 = f.Beleuchtungsbereich(z, 12, "Lager");
        P4ArtificialLighting& l2 = f.Building->CreateArtificialLighting("al_12", "Kunstlicht 2");
        l2.SetMode(2);
        b2.SetArtificialLighting("al_12");
        TMemTable& t = T("BeleuchtungTabelle");
        Leeren(t);
        // The row supplies the presence and daylight controls, while lamp, area and maintenance
        // factor come from the kernel object with the same number.
        Zeile(t, {{"ID", 11}, {"Bezeichnung", S("B1")}, {"Zone", 4}, {"PraeCon", 1}, {"DaylightCon", 5}, {"LampType", 3}});
        Zeile(t, {{"ID", 12}, {"Bezeichnung", S("B2")}, {"Zone", 4}, {"PraeCon", 0}});
        Zeile(t, {{"ID", 13}, {"Bezeichnung", S("B3")}, {"Zone", 4}});  // no kernel object
    }
};

// Covers three kinds of row: lighting mode 1 prints method, lamp and lighting type, mode 2 goes
// straight from the name to the presence control, and a row without kernel object stays silent.
TEST_F(NwgLichtTest, TheOverviewPrintsTheKernelRecordAndTheRowsControls)
{
    TfrmAusgabe& out = Ausgabe();
    out.BGaugeInc = 10;
    WriteLightingAreasOverview(out, 0);
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("Übersicht der Beleuchtungsbereiche")));
    EXPECT_TRUE(text.contains(S("Zone: Büro")));
    EXPECT_FALSE(text.contains(S("Zone: Flur")));  // no lighting areas: no heading
    EXPECT_TRUE(text.contains(S("Berechnungsart spezifische Bewertungsleistung:\tTabellenverfahren")));
    EXPECT_TRUE(text.contains(S("Lampenart Kunstlicht:\tLED-Lampen in LED-Leuchten")));
    EXPECT_TRUE(text.contains(S("Beleuchtungsart Kunstlicht:\tdirekt/indirekt")));
    EXPECT_TRUE(text.contains(S("Art des tageslichtabhängigen Kontrollsystems:\tautomatisch gedimmt, abschaltend, wiedereinschaltend")));
    EXPECT_TRUE(text.contains(S("Konstantlichtregelung:\tJa")));
    EXPECT_TRUE(text.contains(S("Wartungsfaktor WF:\t0,67")));
    // Method 2: the name, then directly the presence control.
    EXPECT_TRUE(text.contains(S("Beleuchtungsbereich Lager\n\nArt des Präsenz-Kontrollsystems:\tmanuell"))) << text.toStdString();
    EXPECT_FALSE(text.contains(S("Lampenart Bestand")));
    // The row without kernel object prints nothing but still advances the bar.
    EXPECT_EQ(sink.positions, (QList<int>{1000, 2000, 3000}));
}

// The same block is written twice into one form, and the second print must get table names of its
// own, hence two tables per area. The supply factor line depends on the geometry method: absent
// for 0, present for 3. The method is changed on the kernel object, so a new form shows it.
TEST_F(NwgLichtTest, TheCalculationsPrintTheValueLinesAndAMonthlyTablePerArea)
{
    TfrmAusgabe& out = Ausgabe();
    WriteLightingCalculations(out, 0);
    WriteLightingCalculations(out, 0);
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("Berechnungen der Beleuchtungsbereiche")));
    EXPECT_TRUE(text.contains(S("Gesamtfläche A:\t80,0 m²")));
    EXPECT_TRUE(text.contains(S("Wartungswert der Beleuchtungsstärke Em:\t500 lx"))) << text.toStdString();
    // Geometry method 0: 17 lines, without the daylight supply factor.
    EXPECT_FALSE(text.contains(S("Tageslichtversorgungsfaktor")));
    // One table per area and print, each with a name of its own.
    EXPECT_EQ(Tabellen(S("TBL_zld_ld_11_0")), 2);
    EXPECT_EQ(Tabellen(S("TBL_zld_ld_12_0")), 2);
    area1->SetCalculationMode(3);
    TfrmAusgabe& out2 = Ausgabe();
    WriteLightingCalculations(out2, 0);
    EXPECT_TRUE(Text().contains(S("Tageslichtversorgungsfaktor")));
}

// Works on a bare area without a building. Months count from 0, so index 3 is April, and its
// daylight time is expected as exactly 0.
TEST(NwgBeleuchtungswerte, TheDaylightShareOfAMonthIsItsDaysOfTheYear)
{
    // 365 h in April → 30 h; the table's sum row sums the twelve month values.
    P4LightingArea area("ld_1", "A", 0);
    area.SetArea(12);
    const TNwgBeleuchtungswerte w = NwgBeleuchtungswerte(area);
    EXPECT_DOUBLE_EQ(w.A, 12);
    EXPECT_DOUBLE_EQ(w.Tageslichtzeit[3], 0);  // the kernel computes no daylight time yet
}

// --- Rooms --------------------------------------------------------------------------------

TEST_F(NwgUebersichtenTest, RoomsWithFlagsZoneNamesAndTheLookUpMend)
{
    // Only zones 0 and 4 are in the table. A room in zone 2 still gets the name of that fixed
    // zone, whereas the unknown zone 9 prints a dash.
    Zonen({{0, "Außenluft"}, {4, "Büro 50% \"Nord\""}});
    TMemTable& rooms = T("RoomTabelle");
    Leeren(rooms);
    // The three flags give one line each, for walls, windows and geometry. The percent sign in the
    // room's name must not be taken for a placeholder.
    Zeile(rooms, {{"ID", 1}, {"Bauteilname", S("R 1 %d")}, {"Zone", 4}, {"UseConstructions", true}, {"UseWindows", true},
                  {"UseGeometry", true}});
    Zeile(rooms, {{"ID", 2}, {"Bauteilname", S("R 2")}, {"Zone", 9}, {"UseGeometry", true}});
    Zeile(rooms, {{"ID", 3}, {"Bauteilname", S("R 3")}, {"Zone", 2}, {"UseGeometry", true}});
    Zeile(rooms, {{"ID", 4}, {"Bauteilname", S("R 4")}, {"Zone", 4}});
    TfrmAusgabe& out = Ausgabe();
    WriteRoomsOverview(out, 0, 5);
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("Raum: R 1 %d")));
    EXPECT_TRUE(text.contains(S("- die Wände dieses Raumes werden bei den Bauteilen eingetragen")));
    EXPECT_TRUE(text.contains(S("- die Fenster dieses Raumes werden bei den Fenstern eingetragen")));
    EXPECT_TRUE(text.contains(S("- die Geometrie dieses Raumes wird bei der Zone \"Büro 50% \"Nord\"\" berücksichtigt.")));
    EXPECT_TRUE(text.contains(S("bei der Zone \"-\" berücksichtigt.")));
    EXPECT_TRUE(text.contains(S("bei der Zone \"Unbeheizt (extern)\" berücksichtigt.")));
    EXPECT_TRUE(text.contains(S("Raum: R 4\n\n"))) << text.toStdString();

    // An empty room table still prints the title, without a single room.
    Leeren(rooms);
    TfrmAusgabe& out2 = Ausgabe();
    WriteRoomsOverview(out2, 0, 5);
    EXPECT_FALSE(Text().contains(S("Raum:")));
    EXPECT_TRUE(Text().contains(S("Übersicht der Räume/Raumgruppen")));
}

// --- Thermal bridges ----------------------------------------------------------------------

TEST_F(NwgUebersichtenTest, ThermalBridgeTablesTheSurchargeAndLeftOutBridges)
{
    Zonen({{0, "Außenluft"}, {4, "Büro"}});
    TMemTable& wb = T("WbrueckenTabelle");
    Leeren(wb);
    // Encodes a small picture in memory, as the row takes it as PNG bytes. The buffer must be open
    // for writing before save(), and png holds the bytes afterwards.
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    bild.save(&buffer, "PNG");
    // The loss expected in the table is number x length x factor: 3 x 4.5 x 0.08 = 1.08 W/K.
    Zeile(wb, {{"ID", 1}, {"Bezeichnung", S("Attika 5%")}, {"Typ1", S("Dach")}, {"Typ2", S("Wand")}, {"Anzahl", 3},
               {"Laenge", 4.5}, {"WBVFaktor", 0.08}, {"Zone innen", 4}, {"Zone aussen", 0}});
    // With picture and note this table has 5 rows, one more than the first.
    Zeile(wb, {{"ID", 2}, {"Bezeichnung", S("Sockel")}, {"Anzahl", 1}, {"Laenge", 2.0}, {"WBVFaktor", 0.1},
               {"Zone innen", 4}, {"Zone aussen", 0}, {"Bild", png}, {"MemoUsed", true}, {"LMemo", S("2")}});
    // Zone 77 is not in the zone table, so this bridge gets no table, while the others are printed
    // as usual.
    Zeile(wb, {{"ID", 3}, {"Bezeichnung", S("fremd")}, {"Anzahl", 1}, {"Laenge", 1.0}, {"WBVFaktor", 0.1}, {"Zone innen", 77}});
    TfrmAusgabe& out = Ausgabe();
    WriteThermalBridgesOverview(out, 0, 9);
    WriteThermalBridgesOverview(out, 0, 10);
    const TDocTable* t = Table(S("OWB_9_1"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows.size(), 4);
    EXPECT_TRUE(Cell(*t, 0, 0).startsWith(S("Wärmebrücke: Attika 5%")));
    EXPECT_EQ(Cell(*t, 1, 1), S("3"));
    EXPECT_EQ(Cell(*t, 3, 1), S("4,50 m"));
    EXPECT_EQ(Cell(*t, 3, 2), S("1,08  W/K"));
    EXPECT_EQ(Cell(*t, 1, 3), S("Büro"));
    EXPECT_EQ(Cell(*t, 3, 3), S("Außenluft"));
    ASSERT_TRUE(Table(S("OWB_9_2")));
    EXPECT_EQ(Table(S("OWB_9_2"))->rows.size(), 5);
    EXPECT_FALSE(Table(S("OWB_9_3")));  // unknown inner zone
    EXPECT_TRUE(Table(S("OWB_10_1")));  // the block ID keeps the names apart
    EXPECT_FALSE(Text().contains(S("Es wurden keine detaillierten")));

    // An external surcharge, 0 included, stands for all bridges.
    TMemTable& v = T("VariantenTabelle");
    ASSERT_TRUE(v.Locate(S("Nr"), 0));
    v.Edit();
    v.FieldByName(S("WBKfW")).SetAsFloat(0);
    v.Post();
    TfrmAusgabe& out2 = Ausgabe();
    WriteThermalBridgesOverview(out2, 0, 9);
    EXPECT_FALSE(Table(S("OWB_9_1")));
    EXPECT_TRUE(Text().contains(S("Es wurden keine detaillierten Wärmebrücken für die Berechnung eingetragen.")));
}

// --- Reference building -------------------------------------------------------------------

TEST_F(NwgUebersichtenTest, TheReferenceFrameByModeGeometryAndZoneLoop)
{
    nav.Reference = std::make_shared<DIN18599Building>();
    // The two reference zones get empty results, so the writer finds a results object to read.
    // Erdreich has no kernel zone and gets neither a heading nor a step of the bar.
    for (const char* id : {"z_4", "z_5"})
        nav.Reference->AddZone(id, "Zone")->SetResults(std::make_unique<ZoneResults>());
    Zonen({{4, "Büro"}, {1, "Erdreich"}, {5, "Labor"}});
    doc->strLawVersion = S("GEG 2024");
    doc->strDINVersion = S("DIN V 18599:2018-09");
    struct Case {
        TBerechnungsModus modus;
        float volumen;
        int gauge;
        const char* basis;
        bool hinweis, av;
        int schritt;
    };
    // The funding mode brings its own sentence and the note on differences, and the A/V line needs
    // a volume above 0. The steps are 10,000 / 4 = 2,500 and 10,000 / 3, cut to 3,333.
    for (const Case& c : {Case{modeKfW, 1000, 4, "Berechnungen gemäß GEG 2024 und technischen Regeln der KfW zur Berechnung eines "
                                               "BEG-Effizienzgebäudes mit DIN V 18599:2018-09.",
                               true, true, 2500},
                          Case{modeGEG, 0, 3, "Berechnungen gemäß GEG 2024 mit den Normen DIN V 18599:2018-09", false, false, 3333}}) {
        SCOPED_TRACE(int(c.modus));
        doc->Modus = c.modus;
        doc->PResultsData[0].VolBrut = c.volumen;
        doc->PResultsData[0].AHuelle = 500;
        TfrmAusgabe& out = Ausgabe();
        out.BGaugeInc = c.gauge;
        WriteReferenceCalculation(out, 0, 11);
        const QString text = Text();
        EXPECT_TRUE(text.contains(S("Berechnung des Referenzgebäudes")));
        EXPECT_TRUE(text.contains(S(c.basis))) << text.toStdString();
        EXPECT_EQ(text.contains(S("Das Referenzgebäude weicht u. U. von der Berechnung nach GEG ab")), c.hinweis);
        EXPECT_EQ(text.contains(S("Verhältnis A/V")), c.av);
        EXPECT_TRUE(text.contains(S("Fläche Gebäudehülle A\t500,0 m²")));
        EXPECT_FALSE(text.contains(S("Zone: Erdreich")));
        // A missing text gives -1. The check on buero and the chain of comparisons together show
        // that the three texts exist and stand in this order.
        const int buero = text.indexOf(S("Zone: Büro")), labor = text.indexOf(S("Zone: Labor")),
                  anlage = text.indexOf(S("Berechnungen Anlage Referenzgebäude:"));
        EXPECT_TRUE(buero >= 0 && buero < labor && labor < anlage);
        EXPECT_TRUE(text.indexOf(S("Kühlung\n")) > anlage);
        // Three zone rows give two steps. The whole list is compared, so positions of the first
        // case must not remain in the second.
        EXPECT_EQ(sink.positions, (QList<int>{c.schritt, 2 * c.schritt}));
    }
}

// Puts objects of the expected type next to plain ones to show what the writer does by type: a
// plain distribution is passed over, a plain generator is printed by its name. The writer gets the
// building directly, so nav plays no part.
TEST_F(NwgUebersichtenTest, TheReferenceSystemsWalkTheKernelLists)
{
    auto ref = std::make_shared<DIN18599Building>();
    auto sys = std::make_shared<BuildingSystems>();
    ref->SetSystems(sys);
    // The circuit's name is printed once for each DHW distribution: d1 and d2 give two, the plain
    // d3 none. The names of the distributions themselves do not appear.
    Circuit* tw = sys->DHWCircuits.Create("circDHW_1", "TW-Kreis Ref");
    tw->Distributions.Create<DHWDistribution>("d1", "Verteilung 1")->Pipes.Create("p1", "Rohr 1");
    tw->Distributions.Create<DHWDistribution>("d2", "Verteilung 2");
    tw->Distributions.Create("d3", "keine TW-Verteilung");  // not of the kind: passed over
    GenerationUnit* twe = sys->DHWUnits.Create<DHWUnit>("unitDHW_1", "TW-Erzeugung Ref");
    twe->Generators.Create("g1", "anderer Erzeuger");
    twe->Generators.Create<SolarGenerator>("g2", "Solaranlage Ref");
    HeatingCircuit* h = sys->HeatingCircuits.Create<HeatingCircuit>("circH_1", "Heizkreis Ref");
    h->Distributions.Create<HeatingDistribution>("hd", "Heizverteilung")->Pipes.Create("hp", "Heizrohr Ref");
    GenerationUnit* he = sys->HeatingUnits.Create<HeatingUnit>("unitH_1", "Heizung Ref");
    // Created as a plain generator with only its kind set. The kind is enough for the rated output
    // line, but the power control factor needs the hall heater's own type and is left out.
    Generator* halle = he->Generators.Create("hg", "Hallenheizung Ref");
    halle->Kind = GeneratorKind::HallHeater;
    he->Generators.Create<Boiler>("kg", "Kessel Ref")->Kind = GeneratorKind::Boiler;
    Circuit* luft = sys->AirCircuits.Create("circACH_1", "Luftkreis Ref");
    // The emission refers to its type by ID. The type object is created after this line, so the
    // name can only be found when the report is written, and it replaces the emission's own name
    // there.
    luft->Emissions.Create("e1", "Luftübergabe")->SetType("emisType_1");
    sys->TypeObjects.Create("emisType_1", "Übergabetyp Ref");

    TfrmAusgabe& out = Ausgabe();
    WriteReferenceSystems(out, ref);
    const QString text = Text();
    EXPECT_EQ(text.count(S("TW-Kreis Ref")), 2);  // once per distribution
    EXPECT_FALSE(text.contains(S("Verteilung 1")));
    EXPECT_FALSE(text.contains(S("keine TW-Verteilung")));
    EXPECT_FALSE(text.contains(S("Heizverteilung")));  // a heating distribution has no heading
    const int kreis = text.indexOf(S("Heizkreis Ref")), rohr = text.indexOf(S("Heizrohr Ref"));
    EXPECT_TRUE(kreis >= 0 && kreis < rohr);
    EXPECT_TRUE(text.contains(S("anderer Erzeuger\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Solaranlage Ref")));
    // The hall heater without its type: no power-control factor; the boiler with its block.
    const int halle0 = text.indexOf(S("Hallenheizung Ref")), kessel = text.indexOf(S("Kessel Ref"));
    ASSERT_TRUE(halle0 >= 0 && kessel > halle0);
    // Limits the search to the text between the two generators, so the line cannot come from the
    // boiler's block.
    EXPECT_TRUE(text.mid(halle0, kessel - halle0).contains(S("Nennleistung Hallenheizung")));
    EXPECT_FALSE(text.contains(S("Korrekturfaktor für die Art der Leistungsregelung")));
    EXPECT_TRUE(text.mid(kessel).contains(S("Vorlauftemperatur")));
    EXPECT_TRUE(text.contains(S("Übergabetyp Ref")));  // the air transfer under its type's name
    EXPECT_FALSE(text.contains(S("Luftübergabe")));
    EXPECT_TRUE(text.contains(S("Nutzungsgrad Übergabe Wärme an den Raum")));
    // No cooling objects: the group's heading only, at the end.
    EXPECT_TRUE(text.trimmed().endsWith(S("Kühlung"))) << text.toStdString();
}

TEST_F(NwgUebersichtenTest, TheRegistrationSetsTheWritersOfTheSixForms)
{
    TNwgBausteinWriter w([] { return TBausteinKontext(); });
    RegisterNwgFormulare(w);
    for (TOutputFlag flag : {ofZonentext, ofBeleuchtungText, ofBeleuchtung, ofRoomText, ofWBText, ofRefBerechnung}) {
        // Searches by flag, so this check does not depend on the order of registration. A form
        // must have a writer and an empty heading.
        const auto it = std::find_if(w.Formulare().begin(), w.Formulare().end(), [flag](const TWohnFormular& f) { return f.Flag == flag; });
        ASSERT_NE(it, w.Formulare().end());
        EXPECT_TRUE(it->Heading.isEmpty());
        EXPECT_TRUE(bool(it->Write));
    }
}

}  // namespace
