// The zone calculations (zone loop and header) and the useful-energy table of the
// non-residential report on a kernel building filled through the setters. Every kernel number
// here is invented test data.

#include "AusgabeTestSupport.h"
#include "NwgKernelFixture.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "report/NwgBaustein.h"
#include "report/sections/nwg/Nutzenergie.h"
#include "report/sections/nwg/ZoneLoop.h"
#include "platform/os/Settings.h"

namespace {

using namespace k18599;

// Expected texts carry umlauts and signs such as ², so the literals are read as UTF-8 here and
// compared as QString.
QString S(const char* text) { return QString::fromUtf8(text); }

// Shared ground of the tests. A test first makes kernel zones with Zone() or f.Zone(), then fills
// the zone table with Zonentabelle(), then calls Ausgabe() for the report object, runs a writer on
// it and reads the result back through Table() and Row() or as plain text. Kernel zone and table
// row are tied by the ID alone, so a test can leave one of the two out on purpose.
class NwgZonenTest : public TAusgabeProjektTest {
protected:
    TNwgKernelFixture f;
    TNwgFixtureCalc nav;
    // Holds the report of the latest Ausgabe() call. It is built on *doc and so must go before the
    // document does.
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        // The base has to run first, since the lines below already work on doc.
        TAusgabeProjektTest::SetUp();
        nav.Building = f.Building;
        doc->SetCalcNavigator(&nav);
    }
    void TearDown() override
    {
        // Order matters: the report refers to *doc, so it is released while the document still
        // stands.
        a.reset();
        // nav belongs to this class and is destroyed before the members of the base. Putting calc
        // back keeps doc from holding a pointer to a dead navigator.
        doc->SetCalcNavigator(&calc);
        TAusgabeProjektTest::TearDown();
    }
    // Each pair is zone ID and name. IDs 0 to 3 stand for boundary rows in these tests, real zones
    // start at 4.
    void Zonentabelle(const QList<std::pair<int, const char*>>& rows)
    {
        NwgZonentabelle(doc->PrjTabellen[0]->ZonenTabelle, rows);
    }
    // A zone with results: heating and cooling demand spread as 10 use days a month of
    // heating/120 and cooling/120 per day, the rest through the air-handling unit's part.
    ZoneResults& Zone(int id, const char* name, bool heated, bool cooled, float heating, float cooling, float dhw,
                      float lighting, float airHeating = 0, float airCooling = 0)
    {
        P0Zone& z = f.Zone(id, name, 100);
        ZoneResults& r = f.Ergebnisse(z);
        z.GetResultsParameter().SetIsHeated(heated);
        z.GetResultsParameter().SetIsCooled(cooled);
        // 12 months of 10 use days make 120 days, so the daily share adds up to the given sum
        // again: 11000 / 120 is about 91.67 per day, times 120 is 11000. With airHeating 1000 the
        // report then shows 12.000.
        for (int m = 0; m < 12; ++m) {
            z.GetResultsParameter().GetUsageDays().SetMonth(m, 10);
            DayTypeBalance& d = r.Zone.GetMonthlyBalances()->Item(m).GetUsageDay();
            d.SetHeatingDemand(heating / 120);
            d.SetCoolingDemand(cooling / 120);
        }
        r.Heating.GetEnergy(1).SetB(airHeating);
        r.Cooling.GetEnergy(1).SetB(airCooling);
        r.DHW.GetEnergy().SetB(dhw);
        r.Lighting.SetNetEnergy(lighting);
        return r;
    }
    // Every call builds a new report and destroys the one before, so a reference or table pointer
    // from an earlier call must not be used afterwards. The case loops rely on this to start each
    // case with a new document.
    TfrmAusgabe& Ausgabe()
    {
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(*a);
        a->ResSubDir = S("WP/");
        // Variant 0 is the one Zonentabelle() fills; the tests with zone rows fill it before
        // coming here.
        a->AttachVariantTables(0);
        return *a;
    }
    // Needs a report from Ausgabe(). The pointer leads into the block list of the document, so it
    // holds only until blocks are added or the report is replaced. An unknown name gives nullptr,
    // which the tests assert before they read.
    const TDocTable* Table(const QString& name) const
    {
        const int b = a->Doc.FindTable(name);
        return b < 0 ? nullptr : &a->Doc.body.blocks[b].table;
    }
    // Takes the column first, although the table is indexed by row first. The paragraphs of a cell
    // are joined by line breaks, and outer blanks are cut so that padding does not count in a
    // comparison. Row and column must exist.
    static QString Cell(const TDocTable& t, int col, int row)
    {
        QStringList ps;
        for (const TDocParagraph& p : t.rows[row][col].paras)
            ps << p.Text();
        return ps.join(QLatin1Char('\n')).trimmed();
    }
    // The five columns are zone name, heating, cooling, hot water and lighting.
    static QStringList Row(const TDocTable& t, int row)
    {
        QStringList r;
        for (int c = 0; c < 5; ++c)
            r << Cell(t, c, row);
        return r;
    }
};

TEST_F(NwgZonenTest, ZoneRowsAndTotalsAsACaseTable)
{
    struct Case {
        const char* name;
        QList<std::pair<int, const char*>> rows;  // the zone table, boundary rows included
        int zones;                                // how many zones of the fixture to make
        QList<QStringList> expected;              // rows 4 onwards, the total row last
    };
    const QList<Case> cases = {
        // Two zones, the first heated only: cooling "0" and nothing added to its total.
        {"two zones",
         {{0, "Außen"}, {1, "Erdreich"}, {2, "Unbeheizt"}, {3, "Nachbar"}, {4, "Büro"}, {5, "Labor"}},
         2,
         {{S("Büro"), S("12.000"), S("0"), S("300"), S("900")},
          {S("Labor"), S("8.000"), S("2.500"), S("0"), S("1.100")},
          {S("Gesamt"), S("20.000"), S("2.500"), S("300"), S("2.000")}}},
        // A boundary row between the zones is passed over wherever it stands.
        {"boundary row in the middle",
         {{4, "Büro"}, {2, "Unbeheizt"}, {5, "Labor"}, {0, "Außen"}},
         2,
         {{S("Büro"), S("12.000"), S("0"), S("300"), S("900")},
          {S("Labor"), S("8.000"), S("2.500"), S("0"), S("1.100")},
          {S("Gesamt"), S("20.000"), S("2.500"), S("300"), S("2.000")}}},
        // No zones: only the header rows and the total row, all totals 0.
        {"no zones", {{0, "Außen"}, {1, "Erdreich"}, {2, "Unbeheizt"}, {3, "Nachbar"}}, 0,
         {{S("Gesamt"), S("0"), S("0"), S("0"), S("0")}}},
        // A zone row whose kernel zone is missing shows "-" and adds nothing.
        {"zone without kernel zone", {{4, "Büro"}, {6, "Neu"}}, 1,
         {{S("Büro"), S("12.000"), S("0"), S("300"), S("900")},
          {S("Neu"), S("-"), S("-"), S("-"), S("-")},
          {S("Gesamt"), S("12.000"), S("0"), S("300"), S("900")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zones of the last case would otherwise stay in the kernel building; "no zones" and "zone
        // without kernel zone" depend on their absence.
        f = TNwgKernelFixture();
        // The new fixture brings its own building, so the navigator has to be pointed at it again.
        nav.Building = f.Building;
        // Heating 11000 + 1000 gives 12.000. The zone is not cooled, hence "0" in the cooling
        // column.
        if (c.zones >= 1)
            Zone(4, "Büro", true, false, 11000, 0, 300, 900, 1000);
        // Cooling 2000 + 500 gives 2.500, heating stays 8.000. Together with Büro the totals are
        // 12000 + 8000 = 20.000 and, for lighting, 900 + 1100 = 2.000.
        if (c.zones >= 2)
            Zone(5, "Labor", true, true, 8000, 2000, 0, 1100, 0, 500);
        Zonentabelle(c.rows);
        TfrmAusgabe& out = Ausgabe();
        // The variant 0 and the number 42 come back in the table name NET0_42.
        WriteNutzBedarf(out, 0, 42);
        const TDocTable* t = Table(S("NET0_42"));
        ASSERT_TRUE(t);
        // Four header rows stand above the zones, so "no zones" gives 5 rows and two zones give 7.
        // The assert also protects the row access below.
        ASSERT_EQ(int(t->rows.size()), 4 + int(c.expected.size()));
        for (int i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(Row(*t, 4 + i), c.expected[i]) << "row " << 4 + i;
        EXPECT_TRUE(out.Doc.PlainText().contains(S("Berechnung des Nutzenergiebedarfes des Gebäudes")));
    }
}

// The kernel zone exists here but has no results, as f.Ergebnisse() is not called for it. That
// raises the error, unlike a zone missing from the kernel, which only yields a row of "-".
TEST_F(NwgZonenTest, AZoneNotCalculatedEndsTheBlockWithTheKernelError)
{
    f.Zone(4, "Büro", 100);
    Zonentabelle({{4, "Büro"}});
    EXPECT_THROW(WriteNutzBedarf(Ausgabe(), 0, 1), EKernelReadError);
}

TEST_F(NwgZonenTest, TheNonResidentialDispatchRunsTheForm)
{
    const std::vector<TWohnFormular> forms = NwgFormulare();
    // The form is looked up by its flag, so its place in the list is free to change.
    const auto it = std::find_if(forms.begin(), forms.end(), [](const TWohnFormular& x) { return x.Flag == ofNutzBedarf; });
    ASSERT_NE(it, forms.end());
    // An entry without a writer would fail here and not at the call below.
    ASSERT_TRUE(bool(it->Write));
    Zone(4, "Büro", true, false, 11000, 0, 300, 900, 1000);
    Zonentabelle({{4, "Büro"}});
    TfrmAusgabe& out = Ausgabe();
    it->Write(out, 0, 7);
    const TDocTable* t = Table(S("NET0_7"));
    ASSERT_TRUE(t);
    // Rows 0 to 3 are the header and row 4 is Büro, which leaves row 5 for the totals.
    EXPECT_EQ(Row(*t, 5), (QStringList{S("Gesamt"), S("12.000"), S("0"), S("300"), S("900")}));
}

// The header lines of one zone, by kind and mode.
TEST_F(NwgZonenTest, HeaderLinesAsACaseTable)
{
    struct Case {
        const char* name;
        TNwgZonenkopf z;
        ZoneLoopMode mode;
        // Pieces of text that must or must not occur somewhere in the output; their order is not
        // checked.
        QStringList present, absent;
    };
    // The base case. The others are copies with a few fields changed, so a new value here reaches
    // all of them.
    TNwgZonenkopf beheizt;
    beheizt.Beheizt = true;
    beheizt.Gw = 1;
    // The header prints days of 24 hours: 3000 / 24 = 125,0 and 4380 / 24 = 182,5.
    beheizt.StundenNutzung = 3000;
    beheizt.StundenNicht = 4380;
    // The window share is taken from wall plus window: 10 / (30 + 10) = 25,0 %.
    beheizt.Aussenwand = 30;
    beheizt.Fenster = 10;
    beheizt.Cwirk = 12345;
    beheizt.Qwb = 0.02;
    TNwgZonenkopf gekuehlt = beheizt;
    gekuehlt.Beheizt = false;
    gekuehlt.Gekuehlt = true;
    // 0.01 still counts as no hot water demand, while the 0.02 of the base case prints the line.
    gekuehlt.Qwb = 0.01;
    gekuehlt.Belueftet = true;
    gekuehlt.Beleuchtungsbereiche = 2;
    gekuehlt.CModus = 4;
    TNwgZonenkopf beides = beheizt;
    beides.Gekuehlt = true;
    // With wall and window both 0 the share has no divisor, so its line is expected to be left out
    // while both areas are printed as 0,0.
    beides.Aussenwand = 0;
    beides.Fenster = 0;
    beides.Tiefe = 1.5;
    beides.CModus = 2;
    TNwgZonenkopf keins = beheizt;
    // Beheizt is still true from the copy; the case shows that this flag outranks it.
    keins.Unkonditioniert = true;
    // Depth 0 is expected to be silent for a variant but printed for the reference, so this line
    // serves both lists.
    const QString tiefe0 = S("- Tiefe der Kellerbodenplatte für DIN 13370 z: 0,00 m");
    const QList<Case> cases = {
        {"heated", beheizt, ZoneLoopMode::Variant,
         {S("- diese Zone ist beheizt"), S("- diese Zone hat einen Warmwasserbedarf"),
          S("- Korrekturfaktor fließendes Grundwasser Gw (DIN 13370 Anhang H): 1,00"),
          S("- Dauer der Beheizung in der Nutzungszeit: 125,0 d/a"),
          S("- Dauer der Beheizung in der Nichtnutzungszeit: 182,5 d/a"), S("- Außenwandfläche der Zone: 30,0 m²"),
          S("- Fensterfläche der Zone: 10,0 m²"), S("- Fensterflächenanteil der Zone: 25,0 %"),
          S("- Wärmekapazität der Zone: 12.345 Wh/K"),
          S("  (berechnet aus den Wärmekapazitäten der Bauteile nach der 10cm-Regel DIN EN 13786 Anhang A)")},
         {S("- diese Zone ist gekühlt"), S("mechanisch"), S("Beleuchtung"), tiefe0}},
        {"cooled: DHW 0,01 is none, mode 4 has no remark", gekuehlt, ZoneLoopMode::Variant,
         {S("- diese Zone ist gekühlt"), S("- diese Zone ist mechanisch belüftet"),
          S("- diese Zone hat Energiebedarf für Beleuchtung"), S("- Wärmekapazität der Zone: 12.345 Wh/K")},
         {S("- diese Zone ist beheizt"), S("Warmwasserbedarf"), S("Dauer der Beheizung"), S("  (")}},
        {"both: areas 0 and a depth", beides, ZoneLoopMode::Variant,
         {S("- diese Zone ist beheizt"), S("- diese Zone ist gekühlt"), S("- Außenwandfläche der Zone: 0,0 m²"),
          S("- Fensterfläche der Zone: 0,0 m²"), S("- Tiefe der Kellerbodenplatte für DIN 13370 z: 1,50 m"),
          S("  (mittlere Gebäudezone 90 Wh/(m²K))")},
         {S("Fensterflächenanteil")}},
        {"neither", keins, ZoneLoopMode::Variant, {S("Zone ist nicht beheizt und nicht gekühlt.")},
         {S("- "), S("Gw")}},
        {"reference: depth 0 printed, no facade or capacity", beheizt, ZoneLoopMode::Reference,
         {S("- diese Zone ist beheizt"), tiefe0, S("- Dauer der Beheizung in der Nichtnutzungszeit: 182,5 d/a")},
         {S("Außenwandfläche"), S("Fensterfläche"), S("Wärmekapazität")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmAusgabe& out = Ausgabe();
        // Leaves only what WriteZoneHeader writes, which matters for absent pieces as short as "-
        // ".
        out.Doc.Clear();
        WriteZoneHeader(out, c.z, c.mode);
        const QString text = out.Doc.PlainText();
        for (const QString& l : c.present)
            EXPECT_TRUE(text.contains(l)) << l.toStdString() << "\n" << text.toStdString();
        for (const QString& l : c.absent)
            EXPECT_FALSE(text.contains(l)) << l.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(NwgZonenTest, TheKernelZoneGivesTheHeaderValues)
{
    P0Zone& z = f.Zone(4, "Büro", 100);
    ZoneResults& r = f.Ergebnisse(z);
    z.GetResultsParameter().SetIsHeated(true);
    // Taken over as it is: the expected wall area is 40, not 40 less the window of 6.
    z.GetResultsParameter().SetFacadeArea(40);
    // 12 months of 250 hours give the 3000 expected for the use days.
    for (int m = 0; m < 12; ++m)
        r.Zone.GetMonthlyBalances()->Item(m).GetUsageDay().SetHeatingHours(250);
    // Only the first month gets hours outside use, so the yearly sum is exactly 100.
    r.Zone.GetMonthlyBalances()->Item(0).GetNonUsageDay().SetHeatingHours(100);
    r.DHW.GetEnergy().SetB(5);
    z.SetHeatCapacity(9000);
    z.SetHeatCapacityMode(3);
    P2ConstructionElement& wand = f.Element(z, 11, "Außenwand");
    wand.SetBoundary(1, &z);
    wand.SetVertical(true);
    f.Fenster(wand, 12, "Fenster").SetArea(6);
    P2ConstructionElement& dach = f.Element(z, 13, "Dach");
    dach.SetBoundary(1, &z);
    // If the rooflight were counted, the window area would be 8 instead of 6.
    f.Fenster(dach, 14, "Dachfenster", WindowKind::Rooflight).SetArea(2);
    f.Beleuchtungsbereich(z, 15, "Licht");
    const TNwgZonenkopf k = NwgZonenkopf(f.Nwg(), z);
    EXPECT_TRUE(k.Beheizt);
    EXPECT_FALSE(k.Gekuehlt);
    EXPECT_DOUBLE_EQ(k.Aussenwand, 40);
    EXPECT_DOUBLE_EQ(k.Fenster, 6);  // the rooflight is no facade window
    EXPECT_DOUBLE_EQ(k.StundenNutzung, 3000);
    EXPECT_DOUBLE_EQ(k.StundenNicht, 100);
    EXPECT_DOUBLE_EQ(k.Qwb, 5);
    EXPECT_EQ(k.Beleuchtungsbereiche, 1);
    EXPECT_DOUBLE_EQ(k.Cwirk, 9000);
    EXPECT_EQ(k.CModus, 3);
}

TEST_F(NwgZonenTest, TheZoneLoopPassesBoundaryRowsBreaksPagesAndStepsTheProgress)
{
    // Only zones 4 and 5 exist in the kernel; zone 6 appears in the table alone.
    Zone(4, "Büro", true, false, 1200, 0, 0, 0);
    Zone(5, "Labor", false, true, 0, 1200, 0, 0);
    struct Case {
        bool newPage;
        int gauge, step;
    };
    // Both step values fit 10000 divided by the gauge value in whole numbers: 10000 / 3000 = 3 and
    // 10000 / 10 = 1000.
    for (const Case& c : {Case{true, 3000, 3}, Case{false, 10, 1000}}) {
        SCOPED_TRACE(c.gauge);
        // A boundary row between the zones (a grid sorted by name), and a zone row whose kernel
        // zone is missing.
        Zonentabelle({{0, "Außenluft"}, {4, "Büro"}, {2, "Erdreich"}, {6, "Neu"}, {5, "Labor"}});
        Settings().SetValue(eixZoneNewPage, c.newPage);
        // The warning is counted below, so messages of the previous pass must be gone.
        lines.clear();
        TfrmAusgabe& out = Ausgabe();
        out.BGaugeInc = c.gauge;
        // Starts as false so that a true at the end can only come from the page breaks of this
        // run.
        out.LastPageBreak = false;
        WriteZoneCalculations(out, 0, 42);
        const QString text = out.Doc.PlainText();
        // The report's zone table is sorted by ID here.
        const int buero = text.indexOf(S("Zone: Büro")), neu = text.indexOf(S("Zone: Neu")),
                  labor = text.indexOf(S("Zone: Labor"));
        // The rows were filled in the order 4, 6, 5, yet the output follows 4, 5, 6. A heading not
        // found has index -1 and fails the chain too.
        EXPECT_TRUE(buero >= 0 && buero < labor && labor < neu) << text.toStdString();
        EXPECT_FALSE(text.contains(S("Zone: Außenluft")));
        EXPECT_FALSE(text.contains(S("Zone: Erdreich")));
        EXPECT_TRUE(text.contains(S("Berechnungen der einzelnen Zonen")));
        // The zone without results keeps its heading and is reported once; the run goes on.
        EXPECT_EQ(lines.count(S("WARNUNG: Zone Neu: keine Berechnungsergebnisse vorhanden.")), 1) << lines.join('\n').toStdString();
        int breaks = 0;
        for (const TDocBlock& b : out.Doc.body.blocks)
            breaks += !b.isTable && b.para.pageBreakBefore;
        // Three zone rows give three breaks. The missing zone has one as well, the boundary rows
        // have none.
        EXPECT_EQ(breaks, c.newPage ? 3 : 0);
        EXPECT_EQ(out.LastPageBreak, c.newPage);
        // Progress also moves once per zone row, the missing zone included, and not for boundary
        // rows.
        EXPECT_EQ(sink.positions, (QList<int>{c.step, 2 * c.step, 3 * c.step}));
    }
}

TEST_F(NwgZonenTest, ABoundaryRowBetweenZonesIsPassedOver)
{
    // The zone grid sorted by name puts boundary rows between the zones.
    Zonentabelle({{5, "Labor"}, {1, "Außenluft"}, {4, "Büro"}, {3, "Unbeheizt"}, {6, "Zentrale"}});
    TMemTable& t = doc->PrjTabellen[0]->ZonenTabelle;
    // By name, ID 1 comes first and ID 3 falls between 5 and 6. A loop that stopped at a boundary
    // row would return nothing, and one that skipped only leading ones would lose zone 6.
    t.SortOn(S("Bezeichnung"));
    QList<int> ids;
    FuerJedeNwgZone(t, [&ids](int id, const QString&) { ids << id; });
    EXPECT_EQ(ids, (QList<int>{4, 5, 6}));  // Außenluft, Büro, Labor, Unbeheizt, Zentrale
}

TEST_F(NwgZonenTest, TheZoneFormIsRefusedForAConsumptionCertificate)
{
    // Both settings together make the consumption certificate: the mode for existing buildings,
    // and the demand option switched off.
    doc->Modus = modeExistingBuilding;
    doc->Optionen.EAWBedarf = false;
    TfrmAusgabe& out = Ausgabe();
    out.Doc.Clear();
    WriteZoneCalculations(out, 0, 1);
    // The refusal must leave the document empty; the user learns of it only through the one hint
    // in the log.
    EXPECT_TRUE(out.Doc.PlainText().trimmed().isEmpty());
    EXPECT_EQ(lines.count(S("HINWEIS: Berechnungen der einzelnen Zonen können bei Berechnungsmodus \"Energieausweis "
                            "verbrauchsorientiert\" nicht verwendet werden.")),
              1)
        << lines.join('\n').toStdString();
}

}  // namespace
