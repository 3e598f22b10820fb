// The sections of a zone in the non-residential zone calculations (transmission, summary,
// balances, ventilation, hot water, lighting, process areas) on a kernel building filled through
// the setters. Every kernel number here is invented test data.

#include "AusgabeTestSupport.h"
#include "NwgKernelFixture.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "report/sections/nwg/ZoneLoop.h"
#include "report/sections/zonen/NwgZonen.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"

namespace {

using namespace k18599;

QString S(const char* text) { return QString::fromUtf8(text); }

// Each test fills the kernel building f, names its zones in the project table, opens a fresh
// output and then reads the written document back by table name or as plain text. The navigator
// nav hands that building to the document, so kernel objects set before the write call are what
// the sections print.
class NwgZonenabschnitteTest : public TAusgabeProjektTest {
protected:
    TNwgKernelFixture f;
    TNwgFixtureCalc nav;
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        nav.Building = f.Building;
        // Variant and reference are the same building, so a difference between the two modes in a
        // test comes from the mode and not from the data.
        nav.Reference = f.Building;
        doc->SetCalcNavigator(&nav);
        RegisterNwgZonenabschnitte();
    }
    // Undoes SetUp in reverse: the sections are unregistered, the output goes while the document
    // it refers to still exists, and the document gets its former navigator back before nav is
    // destroyed with the fixture.
    void TearDown() override
    {
        SetNwgZonenabschnitte(nullptr);
        a.reset();
        doc->SetCalcNavigator(&calc);
        TAusgabeProjektTest::TearDown();
    }
    // The ids must be those given to the kernel zones, as in {4, "Büro"} for Zone(4, "Büro", r).
    void Zonentabelle(const QList<std::pair<int, const char*>>& rows)
    {
        NwgZonentabelle(doc->PrjTabellen[0]->ZonenTabelle, rows);
    }
    // Each call replaces the output of the one before, so references to it and table pointers
    // taken from it are dangling afterwards. Loops over modes or cases call it once per pass to
    // start with a new document.
    TfrmAusgabe& Ausgabe()
    {
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(*a);
        a->ResSubDir = S("WP/");
        a->AttachVariantTables(0);
        return *a;
    }
    // Needs an earlier call of Ausgabe(), since a is null until then. The pointer leads into the
    // document's block list, so it is good only until more blocks are written or the output is
    // replaced.
    const TDocTable* Table(const QString& name) const
    {
        const int b = a->Doc.FindTable(name);
        return b < 0 ? nullptr : &a->Doc.body.blocks[b].table;
    }
    // Takes the column before the row, while the table itself is indexed by row first. Several
    // paragraphs in a cell are joined by line feeds; neither index is checked.
    static QString Cell(const TDocTable& t, int col, int row)
    {
        QStringList ps;
        for (const TDocParagraph& p : t.rows[row][col].paras)
            ps << p.Text();
        return ps.join(QLatin1Char('\n')).trimmed();
    }
    // Reads only the first cols cells, so a comparison can leave out the columns on the right.
    static QStringList Row(const TDocTable& t, int row, int cols)
    {
        QStringList r;
        for (int c = 0; c < cols; ++c)
            r << Cell(t, c, row);
        return r;
    }
    // An element with its results.
    P2ConstructionElement& Bauteil(P0Zone& z, int id, const char* name, int boundary, float area, float u, float fx,
                                   float h, int kind)
    {
        // The callers pass h as area × u without fx, for example 10 × 0.3 = 3 with fx 0.5. It is
        // stored as given and not derived here, so a changed area or u needs a changed h as well.
        P2ConstructionElement& e = f.Element(z, id, name);
        e.SetBoundary(boundary, &z);
        e.SetArea(area);
        ElementResults& r = f.Ergebnisse(e);
        r.Parameter.SetU(u);
        r.Parameter.SetFx(fx);
        r.Transmission.SetH2(h);
        r.ThermalBridge.SetKind(kind);
        return e;
    }
    // A heated zone with results and twelve months of 10 usage days.
    P0Zone& Zone(int id, const char* name, ZoneResults*& r)
    {
        // r is set to the results that belong to the zone, so a test can go on changing them until
        // it writes the output. Tests that need other usage days overwrite the months.
        P0Zone& z = f.Zone(id, name, 100);
        r = &f.Ergebnisse(z);
        z.GetResultsParameter().SetIsHeated(true);
        for (int m = 0; m < 12; ++m)
            z.GetResultsParameter().GetUsageDays().SetMonth(m, 10);
        return z;
    }
};

TEST_F(NwgZonenabschnitteTest, TheElementTableListsElementsWindowsAndTheSurchargeAndMarksTheGroundTable)
{
    ZoneResults* r = nullptr;
    P0Zone& z = Zone(4, "Büro", r);
    r->Zone.GetTransmission().SetHWB(1.5f);
    P2ConstructionElement& wand = Bauteil(z, 11, "Außenwand", 1, 20, 0.2f, 1, 4, 1);
    f.Fenster(wand, 12, "Fenster").SetArea(2);
    Bauteil(z, 13, "Wand Lager", 1, 10, 0.3f, 0.5f, 3, 1);       // F_x 0,5: unheated outside
    // H is tiny here but not 0, unlike the element "Null" of a later test, whose U·A is exactly 0.
    Bauteil(z, 14, "Kleinteil", 1, 1, 0.0005f, 1, 0.0005f, 0);  // no row, no mark
    Bauteil(z, 15, "Bodenplatte", 3, 30, 0.3f, 0.6f, 9, 1);      // ground per DIN EN ISO 13370
    Zonentabelle({{4, "Büro"}});
    TfrmAusgabe& out = Ausgabe();
    WriteZoneCalculations(out, 0, 42);

    // The name holds the number passed to the write call, 42, and then the zone id, 4. Rows 0 to 2
    // are headings, so the first element is in row 3.
    const TDocTable* t = Table(S("ZBBT1_42_z_4"));
    ASSERT_TRUE(t);
    // The last two columns are H with and without F_x. They agree here because F_x is 1; for "Wand
    // Lager" below they are 10 × 0.3 × 0.5 = 1.50 and 3.00.
    EXPECT_EQ(Row(*t, 3, 7), (QStringList{S("Außenwand"), S("Außenluft"), S("20,00"), S("0,200"), S("1,00"), S("4,00"),
                                          S("4,00")}));
    // Windows follow their element under a line of their own and fill only name and area.
    EXPECT_EQ(Cell(*t, 0, 4), S("enthaltene Fenster:"));
    EXPECT_EQ(Row(*t, 5, 3), (QStringList{S("Fenster"), S(""), S("2,00")}));
    EXPECT_EQ(Row(*t, 6, 7), (QStringList{S("Wand Lager"), S("Unbeheizt (extern)"), S("10,00"), S("0,300"), S("0,50"),
                                          S("1,50"), S("3,00")}));
    // The surcharge on the zone's area basis: column 4 is 1,00, H_WB counts in column 5 only.
    EXPECT_EQ(Row(*t, 7, 7), (QStringList{S("Wärmebrückenzuschlag"), S("Außenluft"), S("62,00"), S("0,024"), S("1,00"),
                                          S("1,50"), S("")}));
    // The area is 20 + 2 + 10 = 32, without the surcharge's 62, which also holds the 30 of the
    // ground slab. The first 7.00 is 4 + 1.5 + 1.5, the second 4 + 3, as the surcharge leaves its
    // last cell empty.
    EXPECT_EQ(Row(*t, 8, 7), (QStringList{S("Gesamt"), S(""), S("32,00"), S(""), S(""), S("7,00"), S("7,00")}));
    EXPECT_EQ(int(t->rows.size()), 9);

    // The area basis differs from the listed areas: the note, then the ground table.
    const QString text = out.Doc.PlainText();
    EXPECT_TRUE(text.contains(S("Der Flächenansatz für den Wärmebrückenzuschlag beinhaltet auch die Bauteile")));
    const TDocTable* g = Table(S("ZBBT1a_42_z_4"));
    ASSERT_TRUE(g);
    // The U column already contains F_x: 0.3 × 0.6 = 0.180, and 0.180 × 30 = 5.40.
    EXPECT_EQ(Row(*g, 3, 5), (QStringList{S("Bodenplatte"), S("Erdreich"), S("30,00"), S("0,180"), S("5,40")}));
    EXPECT_EQ(Row(*g, 4, 5), (QStringList{S("Gesamt"), S(""), S("30,00"), S(""), S("5,40")}));
    // The windows of elements at the outside air.
    const TDocTable* w = Table(S("ZBBT2_42_z_4"));
    ASSERT_TRUE(w);
    EXPECT_EQ(Cell(*w, 0, 3), S("Fenster"));
    EXPECT_EQ(Cell(*w, 1, 3), S("Außenluft"));
}

// The solar table takes the irradiance of the element's plane from the building's climate and F
// and the second value from the window's solar results; g_tot only with a sun-protection kind.
TEST_F(NwgZonenabschnitteTest, TheWindowTableGivesTheSolarGainsOnTheElementsPlane)
{
    ZoneResults* r = nullptr;
    P0Zone& z = Zone(4, "Büro", r);
    // Horizontal 100 W/m², south 90° 50 W/m² in every month.
    f.Klima({{0, 100}, {CaseIndex(1, 4), 50}});
    // A window of its own type (glass share f, g⊥) on an element of the orientation and tilt.
    auto fenster = [&](int id, const char* name, float orientation, float tilt, float area, float ff, float g,
                       float gtot, float fv, float F) -> P0Window& {
        // Every window sits on an element of its own and takes the id after it, so callers must
        // leave a gap between ids, as with 11 and 13.
        P2ConstructionElement& e = Bauteil(z, id, name, 1, 20, 0.2f, 1, 4, 1);
        e.SetOrientation(orientation);
        e.SetTilt(tilt);
        // One type per window keeps the frame factors and g values apart; with a shared key the
        // second window would change the first one's.
        const std::string typ = "win_" + std::to_string(id);
        P0WindowType* t = f.Building->AddWindowType(typ, typ);
        t->SetFrameFactor(ff);
        t->SetG(g);
        P0Window& w = f.Fenster(e, id + 1, std::string("Fenster ") + name);
        w.SetArea(area);
        w.SetWindowTypeID(typ);
        w.SetGTot(gtot);
        w.SetFv(fv);
        w.GetSolarResults().SetEffectiveSolarFactor(F);
        return w;
    };
    P0Window& sued = fenster(11, "Süd", 1, 90, 1.5f, 0.8f, 0.6f, 0.35f, 0.9f, 0.6f);
    sued.SetSunProtectionID("sp_1");  // a sun protection of kind 0: none for the table
    // Printed in the seventh column. The roof window does not set it and reads 0,00 there.
    sued.GetSolarResults().GetTransmittance().SetGEff(0.45f);
    // With tilt 0 the horizontal irradiance of 100 counts, although the orientation is the same as
    // that of the south window.
    fenster(13, "Dach", 1, 0, 2, 0.7f, 0.5f, 0.3f, 1, 0.5f).SetSolarProtection(2);
    Zonentabelle({{4, "Büro"}});
    WriteZoneCalculations(Ausgabe(), 0, 42);

    // The area column is area × frame factor, 1.5 × 0.8 = 1.20 and 2 × 0.7 = 1.40. The factor 0.9
    // is printed but is no part of the gain. Adding the printed gains would give 315 + 613 = 928,
    // while the total reads 929.
    const TDocTable* t = Table(S("ZBBT2_42_z_4"));
    ASSERT_TRUE(t);
    // 0,024 × 1,5 × 0,8 × 0,6 × (50 × 365) = 315,36.
    EXPECT_EQ(Row(*t, 3, 8), (QStringList{S("Fenster Süd"), S("Außenluft"), S("1,20"), S("0,60"), S(""), S("0,90"),
                                          S("0,45"), S("315")}));
    // 0,024 × 2 × 0,7 × 0,5 × (100 × 365) = 613,2.
    EXPECT_EQ(Row(*t, 4, 8), (QStringList{S("Fenster Dach"), S("Außenluft"), S("1,40"), S("0,50"), S("0,30"), S("1,00"),
                                          S("0,00"), S("613")}));
    // The total of the unrounded gains: 928,56.
    EXPECT_EQ(Row(*t, 5, 8), (QStringList{S("Gesamt"), S(""), S(""), S(""), S(""), S(""), S(""), S("929")}));
    EXPECT_EQ(int(t->rows.size()), 6);
}

TEST_F(NwgZonenabschnitteTest, AnElementOfNoTransmissionMarksTheZoneAndAGroundElementOfArea0PrintsADash)
{
    ZoneResults* r = nullptr;
    P0Zone& z = Zone(4, "Büro", r);
    Bauteil(z, 11, "Außenwand", 1, 20, 0.2f, 1, 4, 1);
    Bauteil(z, 12, "Null", 1, 5, 0, 1, 0, 1);            // U·A 0: marks the zone
    Bauteil(z, 13, "Boden ohne Fläche", 3, 0, 0.3f, 1, 0, 1);  // ground, area 0
    Zonentabelle({{4, "Büro"}});
    WriteZoneCalculations(Ausgabe(), 0, 1);
    const TDocTable* g = Table(S("ZBBT1a_1_z_4"));
    ASSERT_TRUE(g);
    // An element of area 0 still gets its row. Only the U column turns into a dash, although a U
    // of 0.3 is set; area and H print as 0,00.
    EXPECT_EQ(Row(*g, 3, 5), (QStringList{S("Boden ohne Fläche"), S("Erdreich"), S("0,00"), S("-"), S("0,00")}));
}

TEST_F(NwgZonenabschnitteTest, AZoneWithoutEnvelopeByMode)
{
    ZoneResults* r = nullptr;
    Zone(4, "Büro", r);
    Zonentabelle({{4, "Büro"}});
    // The zone has no element at all. The variant replaces the element and window tables by one
    // sentence, whereas the reference prints both tables and leaves the sentence out.
    for (const ZoneLoopMode mode : {ZoneLoopMode::Variant, ZoneLoopMode::Reference}) {
        const bool referenz = mode == ZoneLoopMode::Reference;
        SCOPED_TRACE(referenz);
        TfrmAusgabe& out = Ausgabe();
        RunZoneLoop(out, 0, 3, mode);
        const QString text = out.Doc.PlainText();
        EXPECT_EQ(text.contains(S("Die Zone hat keine wärmeübertragenden Bauteile.")), !referenz);
        EXPECT_EQ(Table(S("ZBBT1_3_z_4")) != nullptr, referenz);
        EXPECT_EQ(Table(S("ZBBT2_3_z_4")) != nullptr, referenz);
        // The summary lines need an envelope in the variant; the reference prints them always.
        EXPECT_EQ(text.contains(S("Zusammenfassung der Transmissionwärmetransferkoeffizienten:")), referenz);
        // These two tables do not depend on the envelope and come in both modes.
        EXPECT_TRUE(Table(S("ZBBT1b_3_z_4")));
        EXPECT_TRUE(Table(S("ZBBT1c_3_z_4")));
    }
}

TEST_F(NwgZonenabschnitteTest, TheSummaryLinesGiveHAndHPerEnvelopeArea)
{
    ZoneResults* r = nullptr;
    P0Zone& z = Zone(4, "Büro", r);
    Bauteil(z, 11, "Außenwand", 1, 40, 0.25f, 1, 10, 1);
    // H to the ground is 3 × 0.5 = 1.50. Both lines are divided by the whole envelope area of 40 +
    // 10 = 50, which gives 10 / 50 = 0.200 and 1.5 / 50 = 0.030.
    Bauteil(z, 12, "Bodenplatte", 3, 10, 0.3f, 0.5f, 3, 3);
    Zonentabelle({{4, "Büro"}});
    TfrmAusgabe& out = Ausgabe();
    WriteZoneCalculations(out, 0, 1);
    const QString text = out.Doc.PlainText();
    EXPECT_TRUE(text.contains(S("Transmission nach Außen\tHT,D =\t10,00 W/K\tH'T,D =\t0,200 W/m²K"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Transmission zum Erdreich\tHT,S =\t1,50 W/K\tH'T,S =\t0,030 W/m²K")));
}

TEST_F(NwgZonenabschnitteTest, BalancesCarryBlockAndZoneInTheirNamesAndSumTheDays)
{
    ZoneResults* r = nullptr;
    P0Zone& z = Zone(7, "Labor", r);
    z.GetResultsParameter().SetIsCooled(true);
    // The sum is 63.5, the number of days in the headings of the usage tables. Twelve months of 2
    // non-usage days make the 24,0 of the other heading.
    const float tage[12] = {21, 20, 22.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int m = 0; m < 12; ++m) {
        z.GetResultsParameter().GetUsageDays().SetMonth(m, tage[m]);
        z.GetResultsParameter().GetNonUsageDays().SetMonth(m, 2);
        DayTypeBalance& d = r->Zone.GetMonthlyBalances()->Item(m).GetUsageDay();
        // Energies are set per day and printed per month, so January shows 10 × 21 = 210 and the
        // year 10 × 63.5 = 635. The utilisation factor is not multiplied by days.
        d.SetHeatingDemand(10);
        d.SetTransmissionSinks(4);
        d.SetUtilisationFactor(0.95f);
    }
    Bauteil(z, 11, "Außenwand", 1, 40, 0.25f, 1, 10, 1);
    Zonentabelle({{7, "Labor"}});
    TfrmAusgabe& out = Ausgabe();
    WriteZoneCalculations(out, 0, 42);
    for (const char* name : {"ZBCTH0aH_42_7", "ZBCTH1aH_42_7", "ZBCTH0bH_42_7", "ZBCTH1bH_42_7", "ZBCTH2H_42_7",
                             "ZBCTH3H_42_7", "ZBCTC0C_42_7", "ZBCTC1C_42_7", "ZBCTC2C_42_7", "ZBCTC3C_42_7"})
        EXPECT_TRUE(Table(S(name))) << name;
    const TDocTable* bilanz = Table(S("ZBCTH2H_42_7"));
    ASSERT_TRUE(bilanz);
    // Row 5 is January, row 8 April, the first month without usage days, and row 17 the year.
    EXPECT_EQ(Cell(*bilanz, 0, 0), S("Wärmebilanz Heizung für die Nutzungszeit (63,5 Tage)"));
    EXPECT_EQ(Cell(*bilanz, 7, 5), S("210"));
    EXPECT_EQ(Cell(*bilanz, 7, 17), S("635"));
    EXPECT_EQ(Cell(*bilanz, 6, 8), S("0,950"));  // a month without use days keeps its parameters
    EXPECT_EQ(Cell(*bilanz, 7, 8), S("0"));
    // The kernel's day balance has no third energy: it reads "–", its year sum too.
    EXPECT_EQ(Cell(*bilanz, 3, 5), NotComputedText());
    EXPECT_EQ(Cell(*bilanz, 3, 17), NotComputedText());
    const TDocTable* senken = Table(S("ZBCTH0aH_42_7"));
    ASSERT_TRUE(senken);
    // Transmission sinks of January: 4 × 21 days.
    EXPECT_EQ(Cell(*senken, 1, 5), S("84"));
    EXPECT_EQ(Cell(*Table(S("ZBCTC2C_42_7")), 0, 0), S("Wärmebilanz Kühlung für die Nutzungszeit (63,5 Tage)"));
    EXPECT_EQ(Cell(*Table(S("ZBCTC3C_42_7")), 0, 0), S("Wärmebilanz Kühlung für die Nichtnutzungszeit (24,0 Tage)"));
}

// A conditioned zone that is not cooled: the cooling block's paragraph and tab stop and the
// zone loop's paragraph and tab stop both come, as written.
TEST_F(NwgZonenabschnitteTest, ANotCooledZoneGetsBothParagraphsBeforeTheSummary)
{
    ZoneResults* r = nullptr;
    P0Zone& z = Zone(4, "Büro", r);
    Bauteil(z, 11, "Außenwand", 1, 40, 0.25f, 1, 10, 1);
    Zonentabelle({{4, "Büro"}});
    TfrmAusgabe& out = Ausgabe();
    WriteZoneCalculations(out, 0, 1);
    const QString text = out.Doc.PlainText();
    EXPECT_FALSE(text.contains(S("Berechnungen Kühlung:")));
    // The paragraphs are counted in the block list because empty ones can't be told apart reliably
    // in the plain text.
    const auto& blocks = out.Doc.body.blocks;
    int letzteTabelle = -1, summe = -1;
    for (int i = 0; i < int(blocks.size()); ++i) {
        if (blocks[i].isTable && blocks[i].table.name == S("ZBCTH3H_1_4"))
            letzteTabelle = i;
        if (!blocks[i].isTable && blocks[i].para.Text().startsWith(S("Zusammenfassung nach Prozessbereichen")))
            summe = i;
    }
    // Both positions must be found and in order before the count means anything; with a start of
    // -1 the loop would count from the top of the document.
    ASSERT_GE(letzteTabelle, 0);
    ASSERT_GT(summe, letzteTabelle);
    int leer = 0;
    // Adds 1 for each empty paragraph. Tables and paragraphs with text in between are passed over,
    // so only the spacing is tested.
    for (int i = letzteTabelle + 1; i < summe; ++i)
        leer += !blocks[i].isTable && blocks[i].para.Text().isEmpty();
    // The empty line behind the heating tables, then one paragraph each from the cooling block
    // and the zone loop.
    EXPECT_EQ(leer, 3);
}

TEST_F(NwgZonenabschnitteTest, VentilationLinesNoteAndMonthlyTablesAsACaseTable)
{
    struct Case {
        const char* name;
        bool geg;
        float aux;
        bool minimum, ohneNichtnutzung;
        bool note;
        int tables;
    };
    // The note needs all three conditions at once: GEG mode, the minimum not reached and an
    // auxiliary energy above 0.01. The limit itself does not count, and a value of 5 gives no note
    // if either other condition is missing.
    const QList<Case> cases = {
        {"GEG, aux above 0,01, minimum not reached", true, 0.02f, false, false, true, 2},
        {"aux of exactly 0,01", true, 0.01f, false, false, false, 2},
        {"minimum reached", true, 5, true, false, false, 2},
        {"other mode", false, 5, false, false, false, 2},
        {"no non-usage time", true, 0, true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmAusgabe& out = Ausgabe();
        // Created anew in each pass, because the months are appended below and would otherwise
        // pile up beyond twelve.
        TNwgLueftung v;
        v.Hilfsenergie = c.aux;
        v.MindestnutzungErreicht = c.minimum;
        v.OhneNichtnutzung = c.ohneNichtnutzung;
        v.QvE = 1234;
        for (int m = 0; m < 12; ++m)
            v.MonateNutzung.push_back({1, 2, 3, 4, 10.4f, 0.4f});
        // The last two arguments, 9 and 5, come back in the table names.
        WriteZoneVentilation(out, v, c.geg, 9, 5);
        const QString text = out.Doc.PlainText();
        EXPECT_TRUE(text.contains(S("Nutzenergie Heizung über RLT Qv,h,b:\t0,0 kWh/a")));
        EXPECT_TRUE(text.contains(S("Energiebedarf Luftförderung Qv,E:\t1.234 kWh/a")));
        EXPECT_EQ(text.contains(S("Die berechnete Hilfsenergie für Lüftung wird im Gebäude nicht berücksichtigt")), c.note);
        const TDocTable* n = Table(S("ZBBLT0_9_5"));
        ASSERT_TRUE(n);
        // January is row 4 and the year row 16 in this table. The last column adds the two
        // energies before rounding, 10.4 + 0.4 = 10.8, where the rounded parts would give 10. The
        // year of the first is 12 × 10.4 = 124.8, printed as 125.
        EXPECT_EQ(Cell(*n, 7, 4), S("11"));
        EXPECT_EQ(Cell(*n, 5, 16), S("125"));
        EXPECT_EQ(Cell(*n, 7, 16), S("130"));  // the sum of the two year sums
        EXPECT_EQ(Cell(*n, 0, 0), S("Monatlicher Energiebedarf für Luftförderung Nutzungszeit"));
        const TDocTable* nn = Table(S("ZBBLT1_9_5"));
        // Without non-usage time the second table is left out altogether and not printed empty.
        EXPECT_EQ(nn != nullptr, c.tables == 2);
        if (nn)
            EXPECT_EQ(Cell(*nn, 1, 4), S("-"));  // no monthly records of the non-usage time
    }
}

TEST_F(NwgZonenabschnitteTest, HotWaterAndLightingLinesByMode)
{
    struct Case {
        const char* name;
        TNwgWarmwasser w;
        bool mitWarmwasser, referenz;
        QStringList present, absent;
    };
    // In the second to fourth cases and the last one, the lighting energy is 500 throughout, yet
    // the last prints nothing on lighting: its final member is 0, and that decides, not the
    // energy.
    const QList<Case> cases = {
        {"hot water 0,02 with a hydraulic heater", {0.02f, 0, 80, 2, 0}, true, false,
         {S("Berechnungen Warmwasser:"), S("Korrekturfaktor für hydraulisch geregelte Durchlauferhitzer fZapf:\t1,05"),
          S("Wärmebedarf Warmwasser Qw:\t0 kWh/a"), S("mittlere Nettogrundfläche Wohneinheit")},
         {S("Beleuchtungsbereiche")}},
        {"hot water 0,01 is none", {0.01f, 500, 0, 0, 1}, true, false,
         {S("Nutzenergiebedarf Beleuchtung Ql,b:\t500 kWh/a")}, {S("Warmwasser")}},
        {"unconditioned zone: lighting only", {300, 500, 0, 0, 1}, false, false,
         {S("Berechnungen Beleuchtungsbereiche:")}, {S("Warmwasser")}},
        {"reference", {300, 500, 80, 0, 1}, true, true,
         {S("Wärmebedarf Warmwasser Qw:\t300 kWh/a"), S("Energiebedarf Beleuchtung Ql:\t500 kWh/a")},
         {S("Korrekturfaktor"), S("Nettogrundfläche"), S("Nutzenergiebedarf Beleuchtung")}},
        {"no lighting areas", {0, 500, 0, 0, 0}, true, false, {}, {S("Beleuchtung")}},
    };
    // The limit for hot water works on the unrounded value: 0.02 prints the whole block even
    // though its demand then reads "0 kWh/a", while 0.01 prints none of it. An unconditioned zone
    // drops hot water even at 300.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmAusgabe& out = Ausgabe();
        // The absent texts are searched for in the whole document, so it must hold nothing but
        // what the next call writes.
        out.Doc.Clear();
        WriteZoneDHWAndLighting(out, c.w, c.mitWarmwasser, c.referenz);
        const QString text = out.Doc.PlainText();
        for (const QString& l : c.present)
            EXPECT_TRUE(text.contains(l)) << l.toStdString() << "\n" << text.toStdString();
        for (const QString& l : c.absent)
            EXPECT_FALSE(text.contains(l)) << l.toStdString();
    }
}

TEST_F(NwgZonenabschnitteTest, ProcessAreasFromTheZoneResultsAndTotalsFromUnroundedValues)
{
    P0Zone& z = f.Zone(4, "Büro", 100);
    ZoneResults& r = f.Ergebnisse(z);
    r.Heating.GetEnergy(0).SetF(1000);
    r.Heating.GetEnergy(1).SetF(234.4f);
    r.Heating.GetEnergy(0).SetB(900);
    r.Heating.GetEnergy(1).SetB(100);
    r.Heating.GetAuxiliary(0).SetAux(10);
    r.DHW.GetEnergy().SetF(0.4f);
    r.Lighting.SetFinalEnergy(10.4f);
    r.Supply.SetVentilationFinalEnergy(50);
    r.Supply.SetVentilationAuxiliary(7);
    r.Cooling.GetEnergy(2).SetB(3);
    // The first index is the quantity, the second the process area in the order heating, hot
    // water, lighting, ventilation, cooling. Heating adds its parts: 1000 + 234.4 + 10 of
    // auxiliary energy = 1244.4.
    const TNwgProzessbereiche p = NwgProzessbereiche(f.Nwg().Zonenergebnisse(z));
    EXPECT_FLOAT_EQ(p[0][0], 1244.4f);  // f_total = f + aux
    EXPECT_FLOAT_EQ(p[9][0], 1000);     // b of both heating parts
    EXPECT_FLOAT_EQ(p[0][3], 50);       // ventilation: the kernel's final energy, not f + aux
    EXPECT_FLOAT_EQ(p[1][3], 0);
    EXPECT_FLOAT_EQ(p[2][3], 7);
    EXPECT_FLOAT_EQ(p[5][2], 10.4f);  // lighting repeats its row 5 in outg and b
    EXPECT_FLOAT_EQ(p[9][2], 10.4f);
    EXPECT_FLOAT_EQ(p[9][4], 3);  // cooling: useful energy of the three parts

    TfrmAusgabe& out = Ausgabe();
    WriteProcessAreaSummary(out, p, 8, 4);
    // The printed cells add up to 1.234 + 0 + 10 = 1.244, but the unrounded values to 1245.2,
    // hence 1.245 in the last column.
    const TDocTable* t = Table(S("EPBT0_8_4"));
    ASSERT_TRUE(t);
    // Row 6 (f): 1.234 + 0 + 10 printed, the total from 1.234,4 + 0,4 + 10,4.
    EXPECT_EQ(Row(*t, 6, 7), (QStringList{S("Endenergie"), S("1.234"), S("0"), S("10"), S("0"), S("0"), S("1.245")}));
}

TEST_F(NwgZonenabschnitteTest, TheSectionsFollowInTheirOrderInBothModes)
{
    ZoneResults* r = nullptr;
    P0Zone& z = Zone(4, "Büro", r);
    // The zone needs something for each section: the cooled flag, a ventilation unit, a hot water
    // demand, a lighting area and an element for the envelope.
    z.GetResultsParameter().SetIsCooled(true);
    z.GetVentilation().AddVentilationUnit("vu_4", "Lüftung");
    r->DHW.GetEnergy().SetB(300);
    f.Beleuchtungsbereich(z, 15, "Licht");
    Bauteil(z, 11, "Außenwand", 1, 40, 0.25f, 1, 10, 1);
    Zonentabelle({{4, "Büro"}});
    for (const ZoneLoopMode mode : {ZoneLoopMode::Variant, ZoneLoopMode::Reference}) {
        const bool referenz = mode == ZoneLoopMode::Reference;
        SCOPED_TRACE(referenz);
        TfrmAusgabe& out = Ausgabe();
        lines.clear();
        RunZoneLoop(out, 0, 1, mode);
        const QString text = out.Doc.PlainText();
        // Holds the position of each heading's first occurrence, in the order in which the
        // headings are expected.
        QList<int> at;
        for (const char* h : {"Zone: Büro", "Transmission der Bauteile", "Berechnungen Heizung:", "Berechnungen Kühlung:",
                              "Berechnungen Warmwasser:", "Berechnungen Beleuchtungsbereiche:",
                              "Zusammenfassung nach Prozessbereichen:"})
            at << text.indexOf(S(h));
        // Checked apart from the order, because a missing first heading gives -1 and the list
        // would still be sorted.
        EXPECT_FALSE(at.contains(-1)) << text.toStdString();
        EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text.toStdString();
        // Ventilation is kept out of the list since only the variant prints it. There it must
        // stand between cooling, at[3], and hot water, at[4].
        const int lueftung = text.indexOf(S("Berechnungen Lüftung:"));
        if (referenz)
            EXPECT_EQ(lueftung, -1);
        else
            EXPECT_TRUE(lueftung > at[3] && lueftung < at[4]);
    }
}

}  // namespace
