// Heat-pump blocks on fixture kernel objects: the test-point tables (order, rounding, empty
// cells, widths), the hydraulic lines by source kind, the value lines of the three writers and
// of the hot-water heat pumps, the monthly tables, and a failing kernel read. All numbers and
// carrier values are test data.
#include "AusgabeTestSupport.h"
#include "BerichtKernelFixture.h"

#include "kernel/HeatGenerators.h"
#include "model/Referenztabellen.h"
#include "report/blocks/WaermepumpenBloecke.h"

namespace {

// Decodes the literal as UTF-8, which the expected texts need: they hold umlauts, Greek letters,
// "°" and "m³". Read as Latin-1, a "Δ" would become two wrong characters and no comparison with a
// document line would hold.
QString S(const char* text) { return QString::fromUtf8(text); }

// Gives entry 10 of the carrier table a test name for the lifetime of the object. The member
// initialiser copies the entry before the constructor body renames it, so the destructor can put
// the old entry back. Without that, the test name would leak into later tests of the same process.
struct TTestStrom {
    TEnergietraeger alt = Energietraeger()[10];
    TTestStrom() { Energietraeger()[10].Bezeichung = S("Strom (Test)"); }
    ~TTestStrom() { Energietraeger()[10] = alt; }
};

// A point is written sink temperature first, then source temperature, COP and heating power: {50,
// -7, 2.1, 0.8} is 50 °C sink, -7 °C source. The fixed name "Test" comes back in the table name
// "COPTest".
TBKBetriebsart Modus(int modus, std::vector<TBKPruefpunkt> punkte)
{
    return TBKBetriebsart{modus, "Test", std::move(punkte)};
}

// Each test gets its own form, kernel fixture and carrier name. The usual course is to fill f and
// take a context. A writer then puts its output into a->Doc, which the helpers read back as plain
// strings. Tests that call several writers put an empty document into a->Doc in between.
class WaermepumpenBloeckeTest : public TAusgabeProjektTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;
    TBerichtKernelFixture f;
    TTestStrom strom;

    void SetUp() override
    {
        // The base class goes first, because the next step dereferences doc and uses other members
        // the base provides.
        TAusgabeProjektTest::SetUp();
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        a->BausteinVariante = 0;
        // Index 10 is the same entry that TTestStrom renames, so name and factor meet in one line:
        // "Primärenergiefaktor Strom (Test) fp:" with 1,80. The hot-water lines take their factor
        // from the kernel carrier instead.
        doc->OekoDaten[0].ETRfp[10] = 1.8f;
    }
    TBlockKontext Kontext(bool monatlich = false)
    {
        TBlockKontext k{*a, f.View(), {}, 2};
        // Without a predicate no monthly table is asked for; this one accepts every id, so
        // whichever generator a test writes gets its table.
        if (monatlich) k.MonatswerteVon = [](const std::string&) { return true; };
        return k;
    }
    // Skips empty paragraphs, so spacing between blocks may change without breaking the
    // comparisons. The tab between label and value stays in the text, as do order and repeats.
    QStringList Zeilen() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (!b.isTable && !b.para.Text().isEmpty()) out << b.para.Text();
        return out;
    }
    // Names come in document order, so the first entry belongs to the table written first.
    QStringList Tabellen() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable) out << b.table.name;
        return out;
    }
    // The shown cells of a table row, their texts.
    static QStringList Reihe(const TDocTable& t, int row)
    {
        QStringList out;
        for (const TDocCell& c : t.rows[row]) {
            // Cells hidden under a merged neighbour are left out, so a row can give fewer texts
            // than the table has columns: the title row of a five-column table gives one.
            if (c.covered) continue;
            QStringList paras;
            for (const TDocParagraph& p : c.paras) paras << p.Text();
            // The slash marks a paragraph break inside a cell. "Quellen-/temperatur" is two
            // paragraphs, and a trailing slash as in "COP für Warmwasser/" means the second one is
            // empty.
            out << paras.join('/');
        }
        return out;
    }
    // The reference points into a->Doc. It must not be used after the document is replaced or has
    // had another block appended, so tests call this again after a reset.
    const TDocTable& ErsteTabelle() const
    {
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable) return b.table;
        // There is no table to refer to here; throwing makes the running test fail with a message.
        throw std::runtime_error("keine Tabelle");
    }

    // An electric heat pump "hgen8_1" with its type "hgen8Type_1".
    k18599::HeatPump& Waermepumpe()
    {
        auto& u = f.Heizeinheit(1, "Heizung");
        auto& g = f.Erzeuger<k18599::HeatPump>(u, 'h', 8, 1, "WP", "id_Electrical");
        g.SetNominalPower(9.5f);
        g.SetHeatingLimitTemperature(15);
        g.SetOperatingLimitTemperature(-20);
        g.SetBivalenceTemperature(-5);
        g.SetMaxFlowTemperature(55);
        // The totals agree with the parts set below: 11000 + 1000 = 12000 for heating and 2800 +
        // 200 = 3000 for hot water.
        g.Results.HeatingHeat = 12000, g.Results.DHWHeat = 3000;
        auto& e = g.HeatPumpFigures;
        e.Formed = true;
        e.SPFHeating.Year = 3.25f, e.SPFDHW.Year = 2.5f;
        e.HeatPumpHeating.Year = 11000, e.HeatPumpDHW.Year = 2800, e.BackupHeating.Year = 1000, e.BackupDHW.Year = 200;
        e.FinalHeating.Year = 4385, e.FinalDHW.Year = 1320;
        // Deliberately not in step with HeatPumpHeating: 12000 · 0.9 = 10800, not 11000. The
        // printed value thus shows which way a writer took: WriteHeatPumpBlock prints 11.000,
        // WriteHeatPumpHeatingBlock 10.800.
        e.ShareHeating.Year = 0.9f;
        return g;
    }
    // Sets every hydraulic value whatever the source and drive kind. A line absent from the output
    // was therefore left out because of the kind, not because its value was missing.
    k18599::HeatPumpType& Typ(int quellenart, int antrieb)
    {
        auto& t = f.Typobjekt<k18599::HeatPumpType>("hgen8Type_1");
        t.SetTestBenchTemperatureDifference(5);
        t.SetHeatSourceKind(quellenart);
        t.SetDriveKind(antrieb);
        t.SetPrimaryPressureDrop(30), t.SetSecondaryPressureDrop(20);
        t.SetPrimaryVolumeFlow(2.4f), t.SetSecondaryVolumeFlow(1.6f);
        // Given in kW but printed in W: 0.12 becomes "120 W" and 0.05 becomes "50 W".
        t.SetPrimaryCircuitPower(0.12f), t.SetSecondaryCircuitPower(0.05f);
        t.SetRegainedFuelShare(0.35f);
        return t;
    }
};

TEST(WaermepumpenRundung, HalvesToEven)
{
    // The ties tell this rule from the others: rounding halves away from zero would turn 2.5 into
    // 3 and 0.5 into 1, rounding them up would turn -2.5 into -2 but 2.5 into 3. The remaining
    // cases are ordinary fractions and whole numbers that must pass unchanged.
    const std::pair<double, int> faelle[] = {{2.5, 2},  {3.5, 4},   {2.4, 2},  {2.6, 3},  {-2.5, -2},
                                             {-1.5, -2}, {-0.5, 0}, {-7.0, -7}, {35.0, 35}, {0.5, 0}};
    for (const auto& [grad, erwartet] : faelle) EXPECT_EQ(RundeHalbGerade(grad), erwartet) << grad;
}

// Sinks 35 and 50, sources −7, 2, 7; sinks first met as 50, 35 keep that order; 2,5 and 2,0 share
// the row of 2 °C and the later point fills it; a pair without a point stays 0.
TEST(WaermepumpenRaster, OrderRoundingAndEmptyPairs)
{
    // 2.5 is a tie and goes to the even 2, which is why it lands on the row of 2.0. Rounded to 3
    // it would open a fourth source row.
    const TPruefpunktRaster r = PruefpunktRaster(Modus(0, {{50, -7, 2.1f, 0.8f},
                                                           {35, -7, 2.8f, 0.9f},
                                                           {35, 2.5f, 3.4f, 1.0f},
                                                           {35, 2.0f, 3.6f, 1.1f},
                                                           {35, 7, 4.2f, 1.2f},
                                                           {50, 2, 2.9f, 0.95f}}));
    EXPECT_EQ(r.Senken, (std::vector<int>{50, 35}));
    EXPECT_EQ(r.Quellen, (std::vector<int>{-7, 2, 7}));
    // Stops the test here on a wrong row count, since the checks below index up to row 2.
    ASSERT_EQ(r.Werte.size(), 3u);
    // Werte is indexed by source, then sink, in the order of Quellen and Senken; first is the COP,
    // second the heating power.
    EXPECT_FLOAT_EQ(float(r.Werte[1][1].first), 3.6f);  // the later point of 2 °C / 35 °C
    EXPECT_FLOAT_EQ(float(r.Werte[1][0].second), 0.95f);
    EXPECT_EQ(r.Werte[2][0], (std::pair<double, double>{0.0, 0.0}));  // 50 °C / 7 °C has no point
    // A mode without points gives an empty raster and raises nothing.
    EXPECT_TRUE(PruefpunktRaster(Modus(0, {})).Senken.empty());
}

// Up to five sinks use the given widths; more share the text width after the first column.
TEST(WaermepumpenRaster, ColumnWidths)
{
    // The argument counts columns, not sinks: one for the source temperature and two per sink, so
    // 11 means five sinks and 15 means seven.
    const QList<double> fuenf = PruefpunktBreiten(11);
    ASSERT_EQ(fuenf.size(), 11);
    EXPECT_DOUBLE_EQ(fuenf[0], 2.2);
    EXPECT_DOUBLE_EQ(fuenf[10], 1.6);
    const QList<double> sieben = PruefpunktBreiten(15);
    ASSERT_EQ(sieben.size(), 15);
    EXPECT_DOUBLE_EQ(sieben[0], 2.2);
    double summe = 0;
    for (double b : sieben) summe += b;
    // 2.2 cm plus fourteen columns of 14.8 / 14 cm make 17 cm; the tolerance takes up the error of
    // adding rounded doubles.
    EXPECT_NEAR(summe, 17.0, 1e-9);
}

TEST_F(WaermepumpenBloeckeTest, TestPointTableLayout)
{
    // The pair 50 °C / 7 °C is missing on purpose, to show what an unfilled cell prints. The final
    // true selects the relative power caption "Φg,rel"; with false, mode 2 prints "Φg [kW]".
    WritePruefpunktTabelle(*a, Modus(0, {{35, -7, 2.8f, 0.9f}, {50, -7, 2.1f, 0.8f}, {35, 2, 3.6f, 1.1f},
                                         {50, 2, 2.9f, 0.95f}, {35, 7, 4.2f, 1.2f}}),
                           true);
    const TDocTable& t = ErsteTabelle();
    EXPECT_EQ(t.name, S("COPTest"));
    // One source column plus two for each of the two sinks.
    EXPECT_EQ(t.ColumnCount(), 5);
    // Four heading rows, then one row for each source temperature -7, 2 and 7.
    ASSERT_EQ(t.rows.size(), 7);
    EXPECT_EQ(Reihe(t, 0), QStringList{S("COP für Heizung einstufig/")});
    EXPECT_EQ(Reihe(t, 1), (QStringList{QString(), S("Senkentemperatur")}));
    EXPECT_EQ(Reihe(t, 2), (QStringList{QString(), S("35 °C"), S("50 °C")}));
    EXPECT_EQ(Reihe(t, 3), (QStringList{S("Quellen-/temperatur"), S("COP"), S("Φg,rel"), S("COP"), S("Φg,rel")}));
    EXPECT_EQ(Reihe(t, 4), (QStringList{S("-7 °C"), S("2,800"), S("0,900"), S("2,100"), S("0,800")}));
    // The missing pair prints as zeros with three decimals, not as blank cells.
    EXPECT_EQ(Reihe(t, 6), (QStringList{S("7 °C"), S("4,200"), S("1,200"), S("0,000"), S("0,000")}));
    // A second table of the same name gets a name of its own.
    WritePruefpunktTabelle(*a, Modus(5, {{55, 15, 3.1f, 32.4f}}), false);
    // Read afresh from the document; t was taken before the second table was appended and is no
    // longer used.
    const QStringList namen = Tabellen();
    ASSERT_EQ(namen.size(), 2);
    // Only the difference is checked, so the way a repeated name is made unique stays free.
    EXPECT_NE(namen[1], namen[0]);
}

// The hot-water mode: its captions and powers without decimals; absolute heating power in kW.
TEST_F(WaermepumpenBloeckeTest, HotWaterAndAbsoluteCaptions)
{
    WritePruefpunktTabelle(*a, Modus(5, {{55, 15, 3.1f, 32.4f}, {55, 20, 3.4f, 30.0f}}), true);
    const TDocTable& t = ErsteTabelle();
    EXPECT_EQ(Reihe(t, 0), QStringList{S("COP für Warmwasser/")});
    EXPECT_EQ(Reihe(t, 3), (QStringList{S("Quellen-/temperatur"), S("COPw,t"), S("Ps,P0 [W]")}));
    EXPECT_EQ(Reihe(t, 4), (QStringList{S("15 °C"), S("3,100"), S("32")}));
    // Drops the first table, and with it the target of t. Without the reset, ErsteTabelle would go
    // on finding the hot-water table.
    a->Doc = TBerichtDokument();
    WritePruefpunktTabelle(*a, Modus(2, {{35, 7, 4.0f, 9.5f}}), false);
    EXPECT_EQ(Reihe(ErsteTabelle(), 3), (QStringList{S("Quellen-/temperatur"), S("COP"), S("Φg [kW]")}));
    EXPECT_EQ(Reihe(ErsteTabelle(), 0), QStringList{S("COP für Heizung max. Leistung/")});
}

// Seven sinks: fifteen columns sharing the width.
TEST_F(WaermepumpenBloeckeTest, ManySinksShareTheWidth)
{
    std::vector<TBKPruefpunkt> punkte;
    // Sinks run from 30 to 60 °C in steps of 5, all at one source of 7 °C, which gives a single
    // data row.
    for (int s = 0; s < 7; ++s) punkte.push_back({float(30 + 5 * s), 7, 3, 1});
    WritePruefpunktTabelle(*a, Modus(0, punkte), true);
    const TDocTable& t = ErsteTabelle();
    ASSERT_EQ(t.ColumnCount(), 15);
    // Widths are stored in twips. Both sides go through the same conversion, so exact equality
    // holds and no tolerance is needed.
    EXPECT_EQ(t.widths[0], TfrmAusgabe::CMtoTWIPS(2.2));
    EXPECT_EQ(t.widths[14], TfrmAusgabe::CMtoTWIPS(14.8 / 14));
    EXPECT_EQ(Reihe(t, 4).size(), 15);
}

// The hydraulic lines by heat-source kind and drive kind.
TEST_F(WaermepumpenBloeckeTest, HydraulicLinesBySourceKind)
{
    const QString dT = S("Temperaturdifferenz bei der Prüfstandsmessung ΔϑM:\t5,0 K");
    const QString dpQ = S("Druckabfall der Primärseite (Wärmequelle) Δpprim:\t30 kPa");
    const QString dpS = S("Druckabfall der Sekundärseite (Wärmesenke) Δpsek:\t20 kPa");
    // 2.4 here and 1.6 on the secondary side both print as "2" without decimals, so only the label
    // tells the two flow lines apart.
    const QString vQ = S("Volumenstrom der Primärseite (Wärmequelle) Vprim:\t2 m³/h");
    const QString vS = S("Volumenstrom der Sekundärseite (Wärmesenke) Vsek:\t2 m³/h");
    const QString pQ = S("Leistungsbedarf des Primärkreises (Wärmequelle) Pprim,aux:\t120 W");
    const QString pS = S("Leistungsbedarf des Sekundärkreises (Wärmesenke) Psek,aux:\t50 W");
    const QString rueck = S("zurückgewonnener Anteil des Eingangsbrennstoffs an den Erzeuger prd,mot:\t0,35");
    // Kind 1 keeps just the temperature difference, even with drive kind 1. Kind 0 adds the
    // secondary side, kinds 2 and 3 both sides. Drive kind 1 adds the regained share at the end
    // for the kinds other than 1 tried here.
    struct Fall {
        int quellenart, antrieb;
        QStringList erwartet;
    } faelle[] = {
        {1, 1, {dT}},
        {0, 0, {dT, dpS, vS, pS}},
        {0, 1, {dT, dpS, vS, pS, rueck}},
        {2, 0, {dT, dpQ, dpS, vQ, vS, pQ, pS}},
        {3, 1, {dT, dpQ, dpS, vQ, vS, pQ, pS, rueck}},
    };
    Waermepumpe();
    auto& t = Typ(0, 0);
    for (const Fall& c : faelle) {
        a->Doc = TBerichtDokument();
        t.SetHeatSourceKind(c.quellenart);
        t.SetDriveKind(c.antrieb);
        // Taken after the setters, so that the context is built on the kinds of this round.
        const TBlockKontext k = Kontext();
        WriteHeatPumpBlock(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen8_1"), k.Gebaeude.Typobjekt("hgen8Type_1"));
        // Compares only the leading lines. Joined into one std::string, a mismatch is printed by
        // the test framework as readable text.
        EXPECT_EQ(Zeilen().mid(0, c.erwartet.size()).join('\n').toStdString(), c.erwartet.join('\n').toStdString())
            << c.quellenart << "/" << c.antrieb;
        // The line after the expected ones must already be the nominal power, which catches a
        // surplus hydraulic line. value() gives an empty string past the end, so output that is
        // too short fails the check without an invalid access.
        EXPECT_TRUE(Zeilen().value(c.erwartet.size()).startsWith(S("Nennwärmeleistung"))) << c.quellenart;
    }
}

// The value lines after the tables; a data set becomes a table, a monthly table on request.
TEST_F(WaermepumpenBloeckeTest, HeatPumpBlockValueLines)
{
    auto& g = Waermepumpe();
    // These calls take the source before the sink, -7 then 35, the reverse of the order in Modus.
    g.AddHeatingDataPoint(0, "p", "p", -7, 35, 2.8f, 0.9f);
    g.AddDHWDataPoint("d", "d", 15, 55, 3.1f, 1.0f, 0);
    // Source kind 1 cuts the hydraulic part down to one line, leaving the value lines as the
    // subject of the test.
    Typ(1, 0);
    const TBlockKontext k = Kontext(true);
    WriteHeatPumpBlock(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen8_1"), k.Gebaeude.Typobjekt("hgen8Type_1"));
    const QStringList erwartet{
        S("Temperaturdifferenz bei der Prüfstandsmessung ΔϑM:\t5,0 K"),
        S("Nennwärmeleistung (bei Prüfpunkt mit rel. Heizleistung = 1,0) Qn:\t9,5 kW"),
        S("Heizgrenztemperatur ϑt:\t15,0 °C"),
        S("Einsatzgrenze (Abschalttemperatur) der Wärmepumpe ϑltc:\t-20,0 °C"),
        S("Bivalenztemperatur ϑbp:\t-5,0 °C"),
        S("max. Vorlauftemperatur der Wärmepumpe ϑVL,max,HP:\t55 °C"),
        S("Jahresarbeitszahl der Wärmepumpe - TW SPFw:\t2,50"),
        S("Jahresarbeitszahl der Wärmepumpe - Heizung SPFh:\t3,25"),
        S("Erzeugernutzwärmeabgabe Gesamt TW Qw,outg:\t3.000 kWh/a"),
        S("Erzeugernutzwärmeabgabe Gesamt H Qh,outg:\t12.000 kWh/a"),
        S("Erzeugernutzwärmeabgabe Wärmepumpe TW Qw,outg,g:\t2.800 kWh/a"),
        S("Erzeugernutzwärmeabgabe Wärmepumpe  H Qh,outg,g:\t11.000 kWh/a"),
        S("Erzeugernutzwärmeabgabe Zusatzheizung TW Qw,outg,BU:\t200 kWh/a"),
        S("Erzeugernutzwärmeabgabe Zusatzheizung H Qh,outg,BU:\t1.000 kWh/a"),
        S("Endenergiebedarf H Qh,f:\t4.385 kWh/a"),
        S("Endenergiebedarf TW Qw,f:\t1.320 kWh/a"),
        S("Primärenergiefaktor Strom (Test) fp:\t1,80"),
    };
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
    const QStringList namen = Tabellen();
    // One table for each of the two data sets, then the monthly table.
    ASSERT_EQ(namen.size(), 3);
    EXPECT_EQ(namen[0], S("COPSingleStage"));
    EXPECT_EQ(namen[1], S("COPDHW"));
    EXPECT_TRUE(namen[2].contains(S("tab_hgen8_1_2"))) << namen[2].toStdString();
}

// A type object without data sets: no table, the lines all the same.
TEST_F(WaermepumpenBloeckeTest, NoDataSetsNoTable)
{
    Waermepumpe();
    Typ(1, 0);
    const TBlockKontext k = Kontext();
    // The fixture also sets hot-water figures, yet this writer must print none of them; its
    // nominal power label is also shorter than that of WriteHeatPumpBlock.
    WriteHeatPumpHeatingBlock(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen8_1"), k.Gebaeude.Typobjekt("hgen8Type_1"));
    EXPECT_TRUE(Tabellen().isEmpty());
    const QStringList erwartet{
        S("Temperaturdifferenz bei der Prüfstandsmessung ΔϑM:\t5,0 K"),
        S("Nennwärmeleistung Qn:\t9,5 kW"),
        S("Heizgrenztemperatur ϑt:\t15,0 °C"),
        S("Einsatzgrenze (Abschalttemperatur) der Wärmepumpe ϑltc:\t-20,0 °C"),
        S("Bivalenztemperatur ϑbp:\t-5,0 °C"),
        S("max. Vorlauftemperatur der Wärmepumpe ϑVL,max,HP:\t55 °C"),
        S("Jahresarbeitszahl der Wärmepumpe - Heizung SPFh:\t3,25"),
        S("Erzeugernutzwärmeabgabe Gesamt H Qh,outg:\t12.000 kWh/a"),
        // 12 000 · 0,9.
        S("Erzeugernutzwärmeabgabe Wärmepumpe  H Qh,outg,g:\t10.800 kWh/a"),
        S("Erzeugernutzwärmeabgabe Zusatzheizung H Qh,outg,BU:\t1.000 kWh/a"),
        S("Endenergiebedarf H Qh,f:\t4.385 kWh/a"),
        S("Primärenergiefaktor Strom (Test) fp:\t1,80"),
    };
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
}

TEST_F(WaermepumpenBloeckeTest, ExhaustAirHeatPump)
{
    auto& u = f.TWEinheit(3, "TW");
    // The carrier id is one the table has no entry for, which leads to the "(unbekannt)" line with
    // a dash in place of a factor.
    auto& g = f.Erzeuger<k18599::ExhaustAirDHWHeatPump>(u, 'w', 17, 5, "Abluft", "id_GibtEsNicht");
    g.Results.DHWHeat = 2000, g.Results.HeatingHeat = 500;
    auto& e = g.HeatPumpFigures;
    e.Formed = true;
    // No final energy is set here. The expected lines are electricity plus backup heat: 600 + 200
    // = 800 for hot water and, from the heating figures, 150 + 50 = 200.
    e.HeatPumpDHW.Year = 1800, e.BackupDHW.Year = 200, e.ElectricityDHW.Year = 600;
    e.HeatPumpHeating.Year = 450, e.BackupHeating.Year = 50, e.ElectricityHeating.Year = 150;
    // Gives the monthly table something to show; the test checks its presence and column count,
    // not its cells.
    for (int m = 0; m < 12; ++m) e.AmbientDHW.Months[std::size_t(m)] = 100;
    const TBlockKontext k = Kontext(true);
    WriteExhaustAirHeatPump(k, k.Gebaeude.TWEinheit("unitDHW_3").Erzeuger("wgen17_5"));
    const QStringList erwartet{
        S("Erzeugernutzwärmeabgabe Gesamt TW Qw,outg:\t2.000 kWh/a"),
        S("Erzeugernutzwärmeabgabe Gesamt H Qh,outg:\t500 kWh/a"),
        S("Erzeugernutzwärmeabgabe Wärmepumpe TW Qw,outg,g:\t1.800 kWh/a"),
        S("Erzeugernutzwärmeabgabe Wärmepumpe  H Qh,outg,g:\t450 kWh/a"),
        S("Erzeugernutzwärmeabgabe Zusatzheizung TW Qw,outg,BU:\t200 kWh/a"),
        S("Erzeugernutzwärmeabgabe Zusatzheizung H Qh,outg,BU:\t50 kWh/a"),
        S("Endenergiebedarf H Qh,f:\t200 kWh/a"),
        S("Endenergiebedarf TW Qw,f:\t800 kWh/a"),
        // A carrier the carrier table does not know.
        S("Primärenergiefaktor des eingesetzten Energieträgers (unbekannt) fp:\t-"),
    };
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
    ASSERT_EQ(Tabellen().size(), 1);
    const TDocTable& t = ErsteTabelle();
    EXPECT_EQ(t.ColumnCount(), 9);  // the month and eight columns
}

// Value lines D: the type's lines only for SubTyp 12 to 14; 0,25 kW of primary-circuit power
// print as 250 W; f_p from the kernel's carrier.
TEST_F(WaermepumpenBloeckeTest, HotWaterHeatPumpLines)
{
    auto& u = f.TWEinheit(3, "TW");
    auto& g = f.Erzeuger<k18599::DHWHeatPump>(u, 'w', 6, 7, "TW-WP", "id_Electrical");
    // Comes out as the maximum flow temperature, "60 °C".
    g.TemperatureLevel = 60;
    g.Results.DHWHeat = 2500;
    g.HeatPumpFigures.Formed = true;
    g.HeatPumpFigures.HeatPumpDHW.Year = 2300, g.HeatPumpFigures.BackupDHW.Year = 200, g.HeatPumpFigures.SPFDHW.Year = 2.75f;
    auto& t = f.Typobjekt<k18599::DHWHeatPumpType>("wgen6Type_7");
    // The numbered values surface as W1 temperature difference, W4 pressure drop and W6 volume
    // flow, where 1.5 prints as "2".
    t.TypeValueW1.Set(4), t.TypeValueW1.isDefault = false;
    t.TypeValueW4.Set(25), t.TypeValueW4.isDefault = false;
    t.TypeValueW6.Set(1.5f), t.TypeValueW6.isDefault = false;
    t.PrimaryCircuitPower.Set(0.25f), t.PrimaryCircuitPower.isDefault = false;
    // Needed for the last line: without this carrier in the kernel the factor raises, as
    // FailingReadEndsTheBlock shows.
    f.Energietraeger("id_Electrical", 1.8f, 560);
    const QStringList typ{
        S("Temperaturdifferenz bei der Prüfstandsmessung ΔϑM:\t4,0 K"),
        S("Druckabfall der Primärseite (Wärmequelle) Δpprim:\t25 kPa"),
        S("Volumenstrom der Primärseite (Wärmequelle) Vprim:\t2 m³/h"),
        S("Leistungsbedarf des Primärkreises (Wärmequelle) Pprim,aux:\t250 W"),
    };
    const QStringList erzeuger{
        S("max. Vorlauftemperatur der Wärmepumpe ϑVL,max,HP:\t60 °C"),
        S("Erzeugernutzwärmeabgabe Gesamt TW Qw,outg:\t2.500 kWh/a"),
        S("Erzeugernutzwärmeabgabe Wärmepumpe TW Qw,outg,g:\t2.300 kWh/a"),
        S("Erzeugernutzwärmeabgabe Zusatzheizung TW Qw,outg,BU:\t200 kWh/a"),
        S("Jahresarbeitszahl der Wärmepumpe - TW SPFw:\t2,75"),
        S("Primärenergiefaktor fp\t1,80"),
    };
    // The type object is passed in every round, so for 15, 16 and 22 its lines are missing because
    // of the subtype alone.
    for (int sub : {12, 13, 14, 15, 16, 22}) {
        a->Doc = TBerichtDokument();
        const TBlockKontext k = Kontext();
        WriteDHWHeatPumpLines(k, k.Gebaeude.TWEinheit("unitDHW_3").Erzeuger("wgen6_7"), k.Gebaeude.Typobjekt("wgen6Type_7"), sub);
        const QStringList erwartet = sub <= 14 ? typ + erzeuger : erzeuger;
        EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString()) << sub;
    }
}

// A failing kernel read ends the block: the lines before it stay in the document.
TEST_F(WaermepumpenBloeckeTest, FailingReadEndsTheBlock)
{
    // The type is valid, so its first line gets written before the generator is read and fails.
    Typ(1, 0);
    auto& u = f.Heizeinheit(1, "Heizung");
    f.Erzeuger(u, 'h', 2, 9, "kein WP");  // a generator of another kind
    const TBlockKontext k = Kontext();
    const TBKObjekt typ = k.Gebaeude.Typobjekt("hgen8Type_1");
    const QString ersteZeile = S("Temperaturdifferenz bei der Prüfstandsmessung ΔϑM:\t5,0 K");
    // Two ways to be wrong: an object that refers to nothing, and an existing generator that is no
    // heat pump. Both must end in the same exception type.
    for (const TBKObjekt& falsch : {TBKObjekt(), k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen2_9")}) {
        a->Doc = TBerichtDokument();
        EXPECT_THROW(WriteHeatPumpBlock(k, falsch, typ), EKernelException);
        EXPECT_EQ(Zeilen(), QStringList{ersteZeile});
        a->Doc = TBerichtDokument();
        EXPECT_THROW(WriteHeatPumpHeatingBlock(k, falsch, typ), EKernelException);
        EXPECT_EQ(Zeilen(), QStringList{ersteZeile});
        a->Doc = TBerichtDokument();
        EXPECT_THROW(WriteExhaustAirHeatPump(k, falsch), EKernelException);
        // This writer takes no type object and starts with the generator's values, so nothing is
        // written before the failure.
        EXPECT_TRUE(Zeilen().isEmpty());
    }
    // The hot-water lines: the type lines stand, the generator's read raises; a carrier the
    // kernel does not hold raises at the last line.
    auto& tw = f.TWEinheit(3, "TW");
    f.Erzeuger<k18599::DHWHeatPump>(tw, 'w', 6, 7, "TW-WP", "id_Electrical");
    f.Typobjekt<k18599::DHWHeatPumpType>("wgen6Type_7");
    const TBlockKontext k2 = Kontext();
    a->Doc = TBerichtDokument();
    EXPECT_THROW(WriteDHWHeatPumpLines(k2, TBKObjekt(), k2.Gebaeude.Typobjekt("wgen6Type_7"), 12), EKernelException);
    // The four type lines appear although no value of the type was set; cleared isDefault flags
    // are not a condition for them.
    EXPECT_EQ(Zeilen().size(), 4);
    a->Doc = TBerichtDokument();
    // Subtype 15 prints no type lines, so the empty type object does no harm and the generator's
    // lines are reached.
    EXPECT_THROW(WriteDHWHeatPumpLines(k2, k2.Gebaeude.TWEinheit("unitDHW_3").Erzeuger("wgen6_7"), TBKObjekt(), 15),
                 EKernelException);
    // The six generator lines less the last one, the primary energy factor, whose carrier was not
    // added to the fixture in this test.
    EXPECT_EQ(Zeilen().size(), 5);
}

}  // namespace
