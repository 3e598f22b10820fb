// Generator blocks on fixture kernel objects (all numbers and carrier values are test data).
#include "AusgabeTestSupport.h"
#include "BerichtKernelFixture.h"

#include "kernel/HeatGenerators.h"
#include "model/Referenztabellen.h"
#include "platform/os/MOut.h"
#include "report/blocks/ErzeugerBloecke.h"

#include <functional>

namespace {

// Carrier table entries for a test, restored afterwards.
struct TTestTraeger {
    // Initialised before the constructor body runs, so it keeps the table as it stood before the
    // entries below were overwritten.
    TEnergietraegerFeld alt = Energietraeger();
    TTestTraeger()
    {
        // Slot 2 is the number that "id_NaturalGas" resolves to, as the first test checks, so this
        // name and factor turn up in the expected gas lines.
        Energietraeger()[2].Bezeichung = QStringLiteral("Erdgas (Test)");
        Energietraeger()[2].fHsHi = 1.11;
        Energietraeger()[10].Bezeichung = QStringLiteral("Strom (Test)");
        Energietraeger()[10].fHsHi = 1.0;
        // Deliberately different from the 1,8 that SetUp puts in ETRfp[10]. The electric generator
        // block prints 1,80, while the auxiliary electricity of a boiler is weighted with this
        // value (150 · 2,0 = 300), so a mix-up of the two sources shows in the numbers.
        Energietraeger()[10].fp_Netz = 2.0;
    }
    // Writes the whole table back, not just the two changed entries. It runs when the fixture
    // object dies at the end of a test, so later tests in the same process do not see the test
    // carriers.
    ~TTestTraeger() { Energietraeger() = alt; }
};

// Fixture for the block tests: kernel objects are built in f, a block writes them through a
// TBlockKontext into a->Doc, and the helpers below read the paragraphs and tables back as text.
// GoogleTest builds a new fixture for each test, so neither the document nor the carrier values
// leak from one test to the next.
class ErzeugerBloeckeTest : public TAusgabeProjektTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;
    TBerichtKernelFixture f;
    TTestTraeger traeger;

    void SetUp() override
    {
        // Must come first: the next line dereferences doc, which the base class provides.
        TAusgabeProjektTest::SetUp();
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        a->BausteinVariante = 0;
        // Given as float, so the factor read back is not exactly 1.1 in double. That is why the
        // tests compare it as float, or with a tolerance once it has been multiplied.
        doc->OekoDaten[0].ETRfp[2] = 1.1f;
        doc->OekoDaten[0].ETRfp[10] = 1.8f;
        doc->OekoDaten[0].ETRCO2Faktor[2] = 240;
    }
    // With monatswerte the context says yes to monthly values for whatever id is asked; without it
    // the callback stays empty and the boiler block writes no table.
    TBlockKontext Kontext(bool monatswerte = false)
    {
        // The context works on the form itself, so a test may replace a->Doc and go on using the
        // same context; the hall heating test does so.
        TBlockKontext k{*a, f.View(), {}, 2};
        if (monatswerte) k.MonatswerteVon = [](const std::string&) { return true; };
        return k;
    }
    // Texts of the paragraphs outside tables, in document order. Empty paragraphs are skipped, so
    // the tests pin the wording and order of lines but not the spacing between them.
    QStringList Zeilen() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (!b.isTable && !b.para.Text().isEmpty()) out << b.para.Text();
        return out;
    }
    // The pointers lead into a->Doc. Fetch them again after another block has been written or the
    // document replaced, because either may move or destroy the tables.
    std::vector<const TDocTable*> Tabellen() const
    {
        std::vector<const TDocTable*> out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable) out.push_back(&b.table);
        return out;
    }
    // Takes the column first and the row second, the reverse of the access into rows. Several
    // paragraphs in one cell come back joined by line breaks.
    static QString Zelle(const TDocTable& t, int col, int row)
    {
        QStringList ps;
        for (const TDocParagraph& p : t.rows[row][col].paras) ps << p.Text();
        return ps.join('\n');
    }
    // The same selection as Zeilen(), joined into one string, so that a failed comparison shows
    // the complete block.
    QString Dump() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (!b.isTable && !b.para.Text().isEmpty()) out << b.para.Text();
        return out.join('\n');
    }
};

TEST_F(ErzeugerBloeckeTest, CarrierValuesKnownAndUnknown)
{
    const TErzeugerTraeger gas = ErzeugerTraeger(*a, "id_NaturalGas");
    EXPECT_EQ(gas.Nummer, 2);
    EXPECT_EQ(gas.Name, QStringLiteral("Erdgas (Test)"));
    // ASSERT rather than EXPECT, because the following lines dereference these optional values.
    ASSERT_TRUE(gas.fp && gas.fHsHi && gas.CO2);
    EXPECT_FLOAT_EQ(float(*gas.fp), 1.1f);
    EXPECT_DOUBLE_EQ(*gas.fHsHi, 1.11);
    EXPECT_DOUBLE_EQ(*gas.CO2, 240);
    // By default the amount counts as based on the gross calorific value and is divided by fHsHi
    // first: 1110 / 1,11 · 1,1 = 1100. With false that division is left out: 1000 · 1,1 = 1100.
    EXPECT_NEAR(*gas.Primaer(1110), 1100, 0.01);
    EXPECT_NEAR(*gas.Primaer(1000, false), 1100, 0.01);

    // An id the carrier table does not hold: no number, "unbekannt", nothing derived.
    const TErzeugerTraeger fremd = ErzeugerTraeger(*a, "id_GibtEsNicht");
    EXPECT_FALSE(fremd.Bekannt());
    EXPECT_EQ(fremd.Name, QStringLiteral("unbekannt"));
    EXPECT_FALSE(fremd.fp || fremd.fHsHi || fremd.CO2);
    EXPECT_FALSE(fremd.Primaer(1000));
    // Skipping the division by fHsHi does not help here: the primary energy factor itself is
    // unknown, so the result stays empty.
    EXPECT_FALSE(fremd.Primaer(1000, false));
}

// Block × carrier: the lines as printed.
TEST_F(ErzeugerBloeckeTest, ElectricAndFuelFiredLines)
{
    struct Fall {
        const char* name;
        std::function<void(const TBlockKontext&, const TBKObjekt&)> block;
        std::string carrier;
        // Lines in printed order. The electric block keeps the word "Strom" in its labels even for
        // an unknown carrier, whereas the fuel-fired block inserts the carrier's name and so
        // prints "unbekannt".
        QStringList erwartet;
    } faelle[] = {
        // Q_outg = 3 000 + 500; Q_f = 3 500 + 200 = 3 700; Q_p = 3 700 · 1,8 = 6 660.
        {"elektrisch",
         [](const TBlockKontext& k, const TBKObjekt& e) { WriteElectricHeatGenerator(k, e); },
         "id_Electrical",
         {QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Qh,outg:\t3.500 kWh/a"),
          QString::fromUtf8("Endenergiebedarf Strom Qf:\t3.700 kWh/a"), QString::fromUtf8("Primärenergiefaktor Strom fp:\t1,80"),
          QString::fromUtf8("Primärenergiebedarf Strom Qp:\t6.660 kWh/a")}},
        {"elektrisch, unbekannter Träger",
         [](const TBlockKontext& k, const TBKObjekt& e) { WriteElectricHeatGenerator(k, e); },
         "id_GibtEsNicht",
         {QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Qh,outg:\t3.500 kWh/a"),
          QString::fromUtf8("Endenergiebedarf Strom Qf:\t3.700 kWh/a"), QString::fromUtf8("Primärenergiefaktor Strom fp:\t-"),
          QString::fromUtf8("Primärenergiebedarf Strom Qp:\t- kWh/a")}},
        // Q_f = 3 700; Q_p = 3 700 · 1,1 / 1,11 = 3 666,7.
        {"brennstoffgespeist",
         [](const TBlockKontext& k, const TBKObjekt& e) { WriteFuelFiredGenerator(k, e); },
         "id_NaturalGas",
         {QString::fromUtf8("Nennwärmeleistung Qn:\t12,5 kW"), QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Qoutg,g:\t3.500 kWh/a"),
          QString::fromUtf8("Erzeugerverluste Qg:\t200 kWh/a"),
          QString::fromUtf8("Endenergiebedarf Erdgas (Test) (brennwertbezogen) Qf:\t3.700 kWh/a"),
          QString::fromUtf8("Primärenergiefaktor Erdgas (Test) fp:\t1,10"),
          QString::fromUtf8("Primärenergiebedarf Erdgas (Test) Qp:\t3.667 kWh/a")}},
        {"brennstoffgespeist, unbekannter Träger",
         [](const TBlockKontext& k, const TBKObjekt& e) { WriteFuelFiredGenerator(k, e); },
         "id_GibtEsNicht",
         {QString::fromUtf8("Nennwärmeleistung Qn:\t12,5 kW"), QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Qoutg,g:\t3.500 kWh/a"),
          QString::fromUtf8("Erzeugerverluste Qg:\t200 kWh/a"),
          QString::fromUtf8("Endenergiebedarf unbekannt (brennwertbezogen) Qf:\t3.700 kWh/a"),
          QString::fromUtf8("Primärenergiefaktor unbekannt fp:\t-"),
          QString::fromUtf8("Primärenergiebedarf unbekannt Qp:\t- kWh/a")}},
    };
    // The fixture forms the ids from these numbers: unit 1 is looked up below as "unitH_1", and
    // the generator with 'h', 2 and 1 as "hgen2_1".
    auto& u = f.Heizeinheit(1, "Heizung");
    auto& g = f.Erzeuger(u, 'h', 2, 1, "Erzeuger");
    // Heating 3000 and hot water 500 add up to the 3.500 covered by the generator; the losses of
    // 200 raise that to the final energy of 3.700.
    g.Results.NominalPower = 12.5f, g.Results.HeatingHeat = 3000, g.Results.DHWHeat = 500, g.Results.Losses = 200;
    for (const Fall& c : faelle) {
        // Without a fresh document the lines of the previous case would still be in the dump.
        a->Doc = TBerichtDokument();
        // The cases share one generator object. Its carrier is set before the context and the
        // object lookup are made, so the block reads the value of the current case.
        g.EnergyCarrierID = c.carrier;
        const TBlockKontext k = Kontext();
        c.block(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen2_1"));
        EXPECT_EQ(Dump().toStdString(), c.erwartet.join('\n').toStdString()) << c.name;
    }
}

TEST_F(ErzeugerBloeckeTest, WrongObjectRaises)
{
    // A heating circuit is a valid kernel object but not a heat generator, so the lookup succeeds
    // and the exception has to come from the block.
    f.Heizkreis(7, "Heizkreis");
    const TBlockKontext k = Kontext();
    const TBKObjekt falsch = k.Gebaeude.Heizkreis("circH_7");
    EXPECT_THROW(WriteElectricHeatGenerator(k, falsch), EKernelException);
    EXPECT_THROW(WriteFuelFiredGenerator(k, falsch), EKernelException);
}

// --- Boilers, hall heating, substations, sorption heat pumps, CHP and combined solar --------

QString U(const char* s) { return QString::fromUtf8(s); }

// A boiler of 18 lines; a mean temperature of 0,01 °C or less drops that line and keeps the order.
TEST_F(ErzeugerBloeckeTest, BoilerLinesMeanTemperatureAndTable)
{
    auto& u = f.Heizeinheit(1, "Heizung");
    // Created with its concrete type because the block reads boiler-specific data. The numbers 27
    // and 812 give the id "hgen27_812".
    auto& b = f.Erzeuger<k18599::Boiler>(u, 'h', 27, 812, "Pelletkessel", "id_NaturalGas");
    // The standby loss is printed with three decimals, so 0,0125 appears rounded as 0,013.
    b.SetFlowTemperature(70), b.SetReturnTemperature(50), b.SetStandbyLossQB70(0.0125f);
    b.SetEfficiencyNominalLoad(0.92f), b.SetEfficiencyPartLoad(0.95f);
    // Chosen to show the different precisions: the daily losses 1,26 are printed as 1,3, the
    // auxiliary power 0,045 in full.
    b.Operation.DailyLosses = 1.26f, b.Operation.AuxiliaryPower = 0.045f;
    b.Results.NominalPower = 18, b.Results.HeatingHeat = 10000, b.Results.DHWHeat = 2000, b.Results.Losses = 1320;
    b.Results.Auxiliary = 150;
    // Q_f = 1 320 + 12 000 = 13 320; Q_p = 13 320 · 1,1 / 1,11 = 13 200; W_g · f_p,el = 150 · 2,0 = 300.
    const QStringList voll{
        U("Vorlauftemperatur ϑVA:\t70 °C"),
        U("Rücklauftemperatur ϑRA:\t50 °C"),
        U("mittlere Kesseltemperatur ϑg,m:\t45,5 °C"),
        U("Bereitschaftswärmeverlust qB,70:\t0,013"),
        U("Nennwärmeleistung Qn:\t18,0 kW"),
        U("Kesselwirkungsgrad bei Nennleistungηk,Pn:\t0,92"),
        U("Kesselwirkungsgrad bei Teilleistung ηk,Pint:\t0,95"),
        U("tägliche Erzeugungsverluste des Heizkessels Qh,g,v:\t1,3 kWh/d"),
        U("Leistungsaufnahme Hilfsenergie :\t0,045 kW"),
        U("vom Erzeuger gedeckte Wärmeenergie H Qh,outg:\t10.000 kWh/a"),
        U("vom Erzeuger gedeckte Wärmeenergie TW Qw,outg:\t2.000 kWh/a"),
        U("Erzeugerverluste Qg:\t1.320 kWh/a"),
        U("Endenergiebedarf Erdgas (Test) (brennwertbezogen) Qf:\t13.320 kWh/a"),
        U("Hilfsenergiebedarf Wg:\t150 kWh/a"),
        U("Primärenergiefaktor Erdgas (Test) fp:\t1,10"),
        U("Primärenergiebedarf Erdgas (Test) Qp:\t13.200 kWh/a"),
        U("Primärenergiebedarf Strom Qp:\t300 kWh/a"),
        U("Primärenergiebedarf Gesamt Qp:\t13.500 kWh/a"),
    };
    // One value above the limit, one at it and zero. The limit itself belongs to the values that
    // drop the line.
    for (const float mittel : {45.5f, 0.01f, 0.0f}) {
        a->Doc = TBerichtDokument();
        b.Operation.MeanTemperature = mittel;
        const TBlockKontext k = Kontext();
        WriteBoiler(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen27_812"));
        QStringList erwartet = voll;
        // Index 2 is the mean boiler temperature in the full list; the 17 lines left must keep
        // their order.
        if (mittel <= 0.01f) erwartet.removeAt(2);
        EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString()) << mittel;
        // The context was made without monthly values, so the block must stop after its lines.
        EXPECT_TRUE(Tabellen().empty());
    }
    // With monthly values: eight columns of 1,75 cm, named after the generator and the active variant.
    b.Operation.InteriorTemperature.fill(20), b.Operation.HeatingHours.fill(600), b.Operation.LoadFactor.fill(0.25f);
    // The twelve losses add up to 12 · 110 = 1320. The heating heat gives 12 · 800 = 9600, not the
    // annual 10 000 set above, so the sum row is shown to add the monthly values rather than
    // repeat the annual result.
    b.Results.MonthlyLosses.fill(110), b.Results.MonthlyHeatingHeat.fill(800);
    a->Doc = TBerichtDokument();
    const TBlockKontext k = Kontext(true);
    WriteBoiler(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen27_812"));
    ASSERT_EQ(Tabellen().size(), 1u);
    const TDocTable& t = *Tabellen()[0];
    // Just the beginning of the name is fixed; the rest differs from table to table, as the end of
    // this test checks.
    EXPECT_TRUE(t.name.startsWith(QStringLiteral("TBL_tab_hgen27_812_2_"))) << t.name.toStdString();
    // The eight value columns plus the leading column 0.
    ASSERT_EQ(t.ColumnCount(), 9);
    // Row 0 holds the symbols and row 1 the units, rows 2 to 13 the twelve months, and row 14 the
    // sums.
    ASSERT_EQ(t.rows.size(), 15);
    EXPECT_EQ(Zelle(t, 1, 0), U("ϑi"));
    EXPECT_EQ(Zelle(t, 3, 1), U("[-]"));
    EXPECT_EQ(Zelle(t, 1, 2), U("20,0"));
    EXPECT_EQ(Zelle(t, 3, 2), U("0,250"));
    EXPECT_EQ(Zelle(t, 4, 14), U("1.320"));  // Q_g with its sum
    EXPECT_EQ(Zelle(t, 1, 14), QString());   // no sum of the temperature
    EXPECT_EQ(Zelle(t, 7, 14), U("9.600"));
    // Two boilers of one report get two table names.
    WriteBoiler(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen27_812"));
    // The list is read anew here, since writing the second table may have invalidated t.
    ASSERT_EQ(Tabellen().size(), 2u);
    EXPECT_NE(Tabellen()[0]->name, Tabellen()[1]->name);
}

// An unknown carrier: "unbekannt", "-" for everything derived from it, and one hint per report
// naming the generator.
TEST_F(ErzeugerBloeckeTest, UnknownCarrierHintOncePerReport)
{
    QStringList meldungen;
    // Collects the hints and drops messages of other levels. The sink holds a reference to the
    // local list, so it has to be removed before this test ends.
    SetMOutSink([&meldungen](int level, const QString& line) {
        if (level == moHint) meldungen << line;
    });
    auto& u = f.Heizeinheit(1, "Heizung");
    auto& b = f.Erzeuger<k18599::Boiler>(u, 'h', 1, 5, "Altkessel", "id_GibtEsNicht");
    // The auxiliary energy does not depend on the unknown carrier, so its primary energy can still
    // be worked out: 10 · 2,0 = 20.
    b.Results.HeatingHeat = 1000, b.Results.Auxiliary = 10;
    const TBlockKontext k = Kontext();
    const TBKObjekt kessel = k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen1_5");
    WriteBoiler(k, kessel);
    // The same generator is written a second time into the same report; this must not add a second
    // hint.
    WriteBoiler(k, kessel);
    SetMOutSink({});
    const QStringList z = Zeilen();
    EXPECT_TRUE(z.contains(U("Primärenergiefaktor unbekannt fp:\t-")));
    EXPECT_TRUE(z.contains(U("Primärenergiebedarf unbekannt Qp:\t- kWh/a")));
    EXPECT_TRUE(z.contains(U("Primärenergiebedarf Strom Qp:\t20 kWh/a")));
    // One unknown part makes the total unknown: the 20 kWh of electricity must not be printed as
    // if they were the whole sum.
    EXPECT_TRUE(z.contains(U("Primärenergiebedarf Gesamt Qp:\t- kWh/a")));
    // Stops the test if the number is wrong, because the next lines read the first entry.
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(meldungen[0].contains(U("\"Altkessel\""))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(U("id_GibtEsNicht")));
}

// Hall heating: ten lines with a type object, nine without (no f_LR); a type object of another
// kind ends the block after the first line, which stays.
TEST_F(ErzeugerBloeckeTest, HallHeatingWithAndWithoutTypeAndAFailingRead)
{
    auto& u = f.Heizeinheit(1, "Halle");
    auto& g = f.Erzeuger<k18599::HallHeater>(u, 'h', 14, 3, "Dunkelstrahler", "id_NaturalGas");
    // Losses of 0 are still printed as a line, unlike a boiler's mean temperature of 0.
    g.Results.NominalPower = 40, g.Results.HeatingHeat = 22200, g.Results.Losses = 0, g.Results.Auxiliary = 100;
    f.Typobjekt<k18599::HallHeaterType>("hgen14Type_3").ControlFactor = 0.97f;
    // Exists under an id that looks like a hall heater's type but is of another kind, so finding
    // it works and reading the control factor from it fails.
    f.Typobjekt<k18599::BoilerType>("hgen14Type_4");
    // Q_p = 22 200 · 1,1 / 1,11 = 22 000; electricity 100 · 2,0 = 200.
    QStringList erwartet{
        U("Nennleistung Hallenheizung QN:\t40,0 kW"),
        U("Korrekturfaktor für die Art der Leistungsregelung fLR:\t0,97"),
        U("vom Erzeuger gedeckte Wärmeenergie Qoutg,g:\t22.200 kWh/a"),
        U("Erzeugerverluste Qg:\t0 kWh/a"),
        U("Endenergiebedarf Erdgas (Test) (brennwertbezogen) Qf:\t22.200 kWh/a"),
        U("Hilfsenergiebedarf Wg:\t100 kWh/a"),
        U("Primärenergiefaktor Erdgas (Test) fp:\t1,10"),
        U("Primärenergiebedarf Erdgas (Test) Qp:\t22.000 kWh/a"),
        U("Primärenergiebedarf Strom Qp:\t200 kWh/a"),
        U("Primärenergiebedarf Gesamt Qp:\t22.200 kWh/a"),
    };
    // Asks for monthly values on purpose: the check for no tables below shows that this block
    // writes none even then.
    const TBlockKontext k = Kontext(true);
    const TBKObjekt halle = k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen14_3");
    WriteHallHeating(k, halle, k.Gebaeude.Typobjekt("hgen14Type_3"));
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
    a->Doc = TBerichtDokument();
    // Without a type object there is no control factor to read, so that line is left out and the
    // others stay.
    WriteHallHeating(k, halle);
    erwartet.removeAt(1);
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
    EXPECT_TRUE(Tabellen().empty());
    a->Doc = TBerichtDokument();
    // The nominal power is written before the type object is read, so the exception comes when one
    // line is already in the document.
    EXPECT_THROW(WriteHallHeating(k, halle, k.Gebaeude.Typobjekt("hgen14Type_4")), EKernelException);
    // Removing entry 1 above did not move entry 0, so this is still the nominal power line.
    EXPECT_EQ(Zeilen(), QStringList{erwartet[0]});
}

TEST_F(ErzeugerBloeckeTest, DistrictHeatingAndSorptionHeatPump)
{
    auto& u = f.Heizeinheit(1, "Heizung");
    auto& fw = f.Erzeuger<k18599::DistrictHeatingStation>(u, 'h', 11, 7, "Hausstation", "id_DistrictHeating");
    // Filled by position: the first four values are the ones printed as D, B, H and the primary
    // temperature. A changed member order in the kernel type would shift them without a compile
    // error.
    fw.Operation = {0.45f, 0.12f, 0.3f, 95.5f, {}, {}};
    fw.Operation.StationTemperature.fill(60), fw.Operation.SecondaryTemperature.fill(45);
    fw.Results.NominalPower = 25, fw.Results.HeatingHeat = 9000, fw.Results.DHWHeat = 1000;
    // The table's last column combines both series: 700 + 80 = 780 a month and 12 · 780 = 9.360 a
    // year, while the printed line takes the annual 9000 + 1000 = 10.000.
    fw.Results.MonthlyHeatingHeat.fill(700), fw.Results.MonthlyDHWHeat.fill(80);
    auto& sg = f.Erzeuger<k18599::SorptionHeatPump>(u, 'h', 23, 8, "Gaswärmepumpe", "id_NaturalGas");
    sg.Results.NominalPower = 15, sg.Results.HeatingHeat = 8000, sg.Results.DHWHeat = 1500;
    // Also by position. The third and fourth values are in kW and printed in whole watts: 0,0085
    // becomes 9 W and 0,25 becomes 250 W.
    sg.Operation = {1.25f, 1.1f, 0.0085f, 0.25f, 6400, 120, 1360, 30};
    const TBlockKontext k = Kontext(true);
    const TBKObjekt einheit = k.Gebaeude.Heizeinheit("unitH_1");
    WriteDistrictHeatingStation(k, einheit.Erzeuger("hgen11_7"));
    // Both blocks write into one document, so the expected list below is the station's lines
    // followed directly by those of the heat pump.
    WriteSorptionGasHeatPump(k, einheit.Erzeuger("hgen23_8"));
    // The district-heating carrier is not in this test's carrier table: "unbekannt", "-".
    const QStringList erwartet{
        U("Koeffizient DDS:\t0,45"),
        U("Koeffizient BDS:\t0,12"),
        U("Koeffizient HDS:\t0,30"),
        U("mittlere Temperatur Primärseite ϑprim,DS:\t95,5 °C"),
        U("Nennleistung Fernwärme-Hausstation ΦDS:\t25,0 kW"),
        U("vom Erzeuger gedeckte Wärmeenergie Qoutg:\t10.000 kWh/a"),
        U("Primärenergiefaktor unbekannt fp:\t-"),
        U("Nennwärmeleistung Qn:\t15,0 kW"),
        U("thermischer Nutzungsgrad Raumheizung im Betrieb ηh,op,a:\t1,25"),
        U("thermischer Nutzungsgrad Warmwasserbereitung ηw,op,a:\t1,10"),
        U("elektrische Leistungsaufnahme der Gaswärmepumpe bei Stillstand Paux,P0:\t9 W"),
        U("mittlere elektrische Leistungsaufnahme im Betrieb Ph,gen,aux,av:\t250 W"),
        U("vom Erzeuger gedeckte Wärmeenergie TW Qw,outg:\t1.500 kWh/a"),
        U("vom Erzeuger gedeckte Wärmeenergie H Qh,outg:\t8.000 kWh/a"),
        U("Endenergie Erzeuger für Heizung Qh,f:\t6.400 kWh/a"),
        U("Hilfsenergie Erzeuger für Heizung Wh,f:\t120 kWh/a"),
        U("Endenergie Erzeuger für TW Qw,f:\t1.360 kWh/a"),
        U("Hilfsenergie Erzeuger für TW Ww,f:\t30 kWh/a"),
        U("Primärenergiefaktor des eingesetzten Energieträgers (Erdgas (Test)) fp:\t1,10"),
    };
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
    // The substation's monthly table (six columns of 2 cm); the sorption heat pump has none.
    ASSERT_EQ(Tabellen().size(), 1u);
    const TDocTable& t = *Tabellen()[0];
    ASSERT_EQ(t.ColumnCount(), 7);
    EXPECT_EQ(Zelle(t, 1, 2), U("60,0"));
    EXPECT_EQ(Zelle(t, 6, 0), U("Qoutg,g"));
    EXPECT_EQ(Zelle(t, 6, 2), U("780"));
    EXPECT_EQ(Zelle(t, 6, 14), U("9.360"));
}

// CHP plant: micro-CHP lines by kind and value, the firing rate above 0,01 kW, the CO2 emission
// never below 0; a fuel cell writes seven lines and no table.
TEST_F(ErzeugerBloeckeTest, CHPPlantAndFuelCell)
{
    auto& u = f.Heizeinheit(1, "Heizung");
    auto& c = f.Erzeuger<k18599::CHPUnit>(u, 'h', 7, 9, "BHKW", "id_NaturalGas");
    c.SetCoverageShareKappa(0.6f), c.SetPowerToHeatRatio(0.5f), c.SetOverallEfficiency(0.9f);
    c.SetAdditionalNetworkLosses(250), c.SetMicroCHPBufferVolume(0.75f), c.SetMicroCHPThermalPower(5.5f);
    // The primary energy factor is printed as stored here, with three decimals; the block does not
    // derive it from the other figures.
    c.Operation.NetworkEfficiency = 0.95f, c.Operation.Electricity = 20000, c.Operation.PrimaryEnergyFactor = 0.652f;
    c.Operation.GrossToNet = 1.11f;
    c.Operation.HeatingHeat.fill(2500), c.Operation.DHWHeat.fill(500);
    // The output series differ from the heat series above so that the two cannot be confused: the
    // lines use 12 · 2500 = 30.000, the table 12 · 2400 = 28.800.
    c.Operation.HeatingOutput.fill(2400), c.Operation.DHWOutput.fill(450);
    // Q_h = 30 000, Q_w = 6 000, E = 20 000; Q_f = 56 000 / 0,9 = 62 222;
    // CO2 = 62 222 / 1,11 · 240 / 1 000 − 20 000 · 0,86 = 13 453 − 17 200 < 0: "0".
    const QStringList kopf{
        U("Belastungsgrad (Anteil der mit KWK erzeugten Wärme an der gesamten Wärmeerzeugung) κ:\t0,60"),
        U("Stromkennzahl σ:\t0,50"),
        U("brennwertbezogener Nutzungsgrad KWK-Anlage ηCHP,Hs:\t0,90"),
        U("zusätzliche Verluste des Verteilnetzes QNetz,a:\t250,0 kWh/a"),
        U("Netznutzungsgrad ηHN:\t0,95"),
    };
    // Expected for kinds 1 and 2 but not for kind 0, although volume and power are set in all
    // three cases.
    const QStringList mikro{U("Volumen des Pufferspeichers Mikro-KWK VPS:\t0,75 m³"), U("thermische Leistung Mikro-KWK Pth,CHP:\t5,5 kW")};
    const QStringList rest{
        U("Wärmeabgabe KWK an das System Heizung Qh,outg,CHP:\t30.000 kWh/a"),
        U("Wärmeabgabe KWK an das System Warmwasser Qh,outg,CHP:\t6.000 kWh/a"),
        U("gesamte Wärmeabgabe an das System Qoutg,CHP:\t36.000 kWh/a"),
        U("erzeugter Strom aus KWK ECHP:\t20.000 kWh/a"),
        U("Endenergiebedarf der KWK-Anlage (brennwertbezogen) Qf,CHP:\t62.222 kWh/a"),
        U("Primärenergiefaktor des eingesetzten Energieträgers (Erdgas (Test)) fp:\t1,10"),
        U("Primärenergiefaktor Verdrängungsstrom fp:\t2,80"),
        U("berechneter Primärenergiefaktor der KWK fp:\t0,652"),
        U("Emissionsfaktor des eingesetzten Energieträgers (Erdgas (Test)):\t240 g/kWh"),
        U("Emissionsfaktor Verdrängungsstrom:\t860 g/kWh"),
        U("berechnete CO2-Emission der KWK:\t0 kg/a"),
    };
    struct Fall {
        int art;
        // In kW. The case with 0,01 sits on the limit and must not print the line; 80 must, ahead
        // of the micro-CHP lines.
        float feuerung;
        QStringList erwartet;
    } faelle[] = {
        {0, 0.0f, kopf + rest},
        {1, 0.01f, kopf + mikro + rest},
        {2, 80.0f, kopf + QStringList{U("Feuerungsleistung Qh,f,CPH,a:\t80,0 kW")} + mikro + rest},
    };
    for (const Fall& fall : faelle) {
        a->Doc = TBerichtDokument();
        c.SetMicroCHPKind(fall.art), c.SetFiringPower(fall.feuerung);
        const TBlockKontext k = Kontext(true);
        WriteCHPGenerator(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen7_9"));
        EXPECT_EQ(Zeilen().join('\n').toStdString(), fall.erwartet.join('\n').toStdString()) << fall.art;
        ASSERT_EQ(Tabellen().size(), 1u);
        EXPECT_EQ(Tabellen()[0]->ColumnCount(), 5);
        // Row 14 is the yearly sum of the heating output.
        EXPECT_EQ(Zelle(*Tabellen()[0], 3, 14), U("28.800"));
    }
    // A positive emission: E = 8 000 kWh, Q_f = 44 000 / 0,9 = 48 889; 48 889 / 1,11 · 240 / 1 000 − 6 880 = 3 690,6.
    c.SetMicroCHPKind(0), c.SetFiringPower(0), c.Operation.Electricity = 8000;
    a->Doc = TBerichtDokument();
    {
        const TBlockKontext k = Kontext();
        WriteCHPGenerator(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen7_9"));
        // The emission is the last line of the block, so checking that one is enough here.
        EXPECT_EQ(Zeilen().last().toStdString(), "berechnete CO2-Emission der KWK:\t3.691 kg/a");
    }
    // The fuel cell: seven lines, never a table.
    c.SetMicroCHPKind(4);
    a->Doc = TBerichtDokument();
    // Monthly values are offered again, so the empty table list below is the fuel cell's own
    // behaviour and not a result of the context.
    const TBlockKontext k = Kontext(true);
    WriteCHPGenerator(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen7_9"));
    const QStringList zelle{
        U("zusätzliche Verluste des Verteilnetzes QNetz,a:\t250,0 kWh/a"),
        U("Netznutzungsgrad ηHN:\t0,95"),
        U("Wärmeabgabe Brennstoffzelle an das System Heizung Qh,outg,CHP:\t30.000 kWh/a"),
        U("Wärmeabgabe Brennstoffzelle an das System Warmwasser Qh,outg,CHP:\t6.000 kWh/a"),
        U("gesamte Wärmeabgabe an das System Qoutg,CHP:\t36.000 kWh/a"),
        U("Primärenergiefaktor des eingesetzten Energieträgers (Erdgas (Test)) fp:\t1,10"),
        U("berechneter Primärenergiefaktor der Brennstoffzelle fp:\t0,652"),
    };
    EXPECT_EQ(Zeilen().join('\n').toStdString(), zelle.join('\n').toStdString());
    EXPECT_TRUE(Tabellen().empty());
}

// The combined solar system: the pump lines by the type's flag (the auxiliary energy stays), the
// note of an external simulation (a series that cannot be read counts as 0), the monthly table.
TEST_F(ErzeugerBloeckeTest, CombinedSolarSystem)
{
    auto& u = f.Heizeinheit(1, "Heizung");
    auto& s = f.Erzeuger<k18599::SolarGenerator>(u, 'h', 5, 30, "Kombi-Solar");
    s.CollectorArea.Set(12.5f), s.CollectorArea.isDefault = false;
    s.SolarPumpPower = 45;
    for (int m = 0; m < 12; ++m) s.SolarPumpHours.SetItem(m, 100);
    // The pump's auxiliary energy is given by month and printed as a yearly sum, 12 · 5 = 60.
    // Coverage shares are fractions and printed as percentages: 0,55 becomes 55,0 %.
    s.PumpAuxiliary.fill(5), s.DHWYield.fill(150), s.AnnualDHWYield = 1800, s.AnnualDHWCoverage = 0.55f;
    s.HeatingYield.fill(50), s.AnnualHeatingYield = 600, s.AnnualHeatingCoverage = 0.125f;
    s.HeatingCoverage.fill(0.125f), s.CollectorFactor.fill(0.8f);
    auto& typ = f.Typobjekt<k18599::SolarType>("hgen5Type_30");
    const QStringList anfang{U("Kollektorfläche (Aperturfläche) Ac:\t12,5 m²")};
    // Two fixed lines, followed by one line of running hours for each month name.
    QStringList pumpe{U("Nennleistungsaufnahme der Solarpumpe PP,sol:\t45 W"), U("monatliche Betriebsdauer Solarpumpe tP,sol")};
    for (const QString& m : Monatsnamen()) pumpe << m + U("\t100 h");
    const QStringList rest{
        U("Hilfsenergie der Solarpumpe Wh,sol:\t60 kWh/a"),
        U("Jahresenergieeintrag Solaranlage für Trinkwassererwärmung Qw,sol:\t1.800 kWh/a"),
        U("Deckungsanteil Solaranlage für Trinkwassererwärmung αw,sol:\t55,0 %"),
        U("Jahresenergieeintrag Solaranlage für Heizung Qh,sol:\t600 kWh/a"),
        U("Deckungsanteil Solaranlage für Heizung αh,sol:\t12,5 %"),
    };
    const QString simuliert = U("Der Energieertrag der Solaranlage wurde durch eine externe Simulationsrechnung bestimmt,\n"
                                "das Ergebnis der Solarsimulation wurde in die Berechnung übernommen.");
    // With the switch off the pump's power and hours are printed; with it on those lines
    // disappear, while the auxiliary energy line in rest remains.
    for (const bool standard : {false, true}) {
        a->Doc = TBerichtDokument();
        typ.SolarTypeSwitch = standard;
        const TBlockKontext k = Kontext();
        WriteSolarHeating(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen5_30"), k.Gebaeude.Typobjekt("hgen5Type_30"));
        const QStringList erwartet = anfang + (standard ? QStringList() : pumpe) + rest;
        EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString()) << standard;
    }
    // An externally simulated heating yield (no hot-water series: that read counts as 0).
    auto werte = std::make_unique<k18599::P0MonthlyValue>();
    // The value only has to be present: the expected annual heating yield below is still the
    // stored 600, and the simulated series merely adds the closing note.
    werte->SetfValue(500);
    s.SetHeatingYields(std::move(werte));
    a->Doc = TBerichtDokument();
    const TBlockKontext k = Kontext(true);
    // Called without a type object, which leaves out the pump lines just as the switch does when
    // on.
    WriteSolarHeating(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen5_30"));
    EXPECT_EQ(Zeilen().join('\n').toStdString(), (anfang + rest + QStringList{simuliert}).join('\n').toStdString());
    ASSERT_EQ(Tabellen().size(), 1u);
    const TDocTable& t = *Tabellen()[0];
    ASSERT_EQ(t.ColumnCount(), 8);
    // The collector factor 0,8 and, two lines below, the coverage 0,125 are shown as percentages
    // in the table as well.
    EXPECT_EQ(Zelle(t, 2, 2), U("80,0"));
    EXPECT_EQ(Zelle(t, 5, 2), U("12,5"));
    // 12 · 50 of the monthly heating yield; the next column sums the pump energy, 12 · 5 = 60.
    EXPECT_EQ(Zelle(t, 6, 14), U("600"));
    EXPECT_EQ(Zelle(t, 7, 14), U("60"));
}

TEST_F(ErzeugerBloeckeTest, NewBlocksRaiseOnAWrongObject)
{
    f.Heizkreis(7, "Heizkreis");
    const TBlockKontext k = Kontext();
    const TBKObjekt falsch = k.Gebaeude.Heizkreis("circH_7");
    EXPECT_THROW(WriteBoiler(k, falsch), EKernelException);
    EXPECT_THROW(WriteHallHeating(k, falsch), EKernelException);
    EXPECT_THROW(WriteDistrictHeatingStation(k, falsch), EKernelException);
    EXPECT_THROW(WriteSorptionGasHeatPump(k, falsch), EKernelException);
    EXPECT_THROW(WriteCHPGenerator(k, falsch), EKernelException);
    EXPECT_THROW(WriteSolarHeating(k, falsch), EKernelException);
    // A default-constructed object, which stands for no kernel object at all, must raise the same
    // exception.
    EXPECT_THROW(WriteBoiler(k, TBKObjekt()), EKernelException);
    // With a wrong main object these blocks fail before their first line, so the report keeps no
    // fragment. A failing type object in hall heating is different: there the first line stays.
    EXPECT_TRUE(Zeilen().isEmpty());
}

}  // namespace
