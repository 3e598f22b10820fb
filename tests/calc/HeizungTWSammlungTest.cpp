// Whole heating and hot-water plants through the systems transfer of the program, each against
// its reviewed text in the fixtures: the kernel objects with their settings, the description
// lists, the certificate records with their codes, the zones' coverage sums and the result
// record's renewable texts.

#include "SystemsFixture.h"
#include "calc/systems/Dump.h"
#include "calc/systems/WPDaten.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"

#include <gtest/gtest.h>

// Takes a literal only and builds the string at compile time, while U decodes UTF-8 at run time
// and so also accepts a char pointer. Both give the same text for umlauts as long as the compiler
// reads the source as UTF-8.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

// A project with every family of the program registered; carriers with fixture names and
// factors (carrier n: factor n/10), restored afterwards.
struct TAnlage : TSystemProjekt {
    // The zone number given here is the one the rows of a test repeat in Zone and ZoneList, so a
    // test that changes it has to change its rows too.
    explicit TAnlage(TPrjMode mode, int zone, const QString& zoneName) : TSystemProjekt(mode)
    {
        handlers = SystemHandlers();
        doc.strForValidIDElectrical = Q("id_Electrical");
        // Has to come before the loop below: taken later, it would hold the fixture figures and
        // the destructor would put those back.
        saved = Energietraeger();
        // Counts from 1 up to and including EnergietraegerAnzahl and leaves index 0 alone. The
        // division by 10.0 keeps the fraction: carrier 2 gets 0.2 and carrier 12 gets 1.2, where
        // an integer division would give 0 and 1.
        for (int n = 1; n <= EnergietraegerAnzahl; ++n) {
            Energietraeger()[std::size_t(n)].Bezeichung = Q("Träger %1").arg(n);
            Energietraeger()[std::size_t(n)].fp_Netz = n / 10.0;
        }
        // Must follow the loop, which would otherwise overwrite the name with "Träger 10". The
        // factor stays at the loop's 10 / 10.0 = 1.0.
        Energietraeger()[10].Bezeichung = Q("Strom");
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        // Row 1 is appended only when it is missing, so there is no duplicate, and SetFP can later
        // rely on finding it.
        if (!v.Locate(Q("Nr"), 1)) {
            v.Append();
            v.FieldByName(Q("Nr")).SetAsInteger(1);
            v.Post();
        }
        // The zone goes in under 1, the same number that the rows carry as their first argument
        // and that Failure is called with. The lines below take the last entry of ZDaten as the
        // zone just added, and set ZCount from the list's size so that the two agree.
        AddZone(1, zone, zoneName);
        TPPersistentData& data = doc.PPersistentData[1];
        data.ZDaten.back().Name = zoneName;
        data.ZCount = int(data.ZDaten.size());
    }
    // The carrier table is reached through a free function and shared by the whole test program.
    // Without this step the fixture names and factors would leak into tests that run later.
    ~TAnlage() { Energietraeger() = saved; }

    // Call it between the constructor and ExpectTransfer. The result of Locate is not looked at,
    // because the constructor has made sure that row 1 exists. The tests that set the factor are
    // those with district heating rows.
    void SetFP(double fp)
    {
        // Locate chooses the current row, and the edit, the field and the Post that follow all
        // work on that row, so the order matters.
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        v.Locate(Q("Nr"), 1);
        TProjektDokument::KbmEdit(v);
        v.FieldByName(Q("FPDistrictHeating")).SetAsFloat(fp);
        v.Post();
    }

    TEnergietraegerFeld saved;
};

// The transfer's whole outcome against its reviewed text, with the hints and warnings it gave
// (each with its level).
void ExpectTransfer(TAnlage& p, const char* file)
{
    // An empty failure text means that the transfer went through. It comes first because the dump
    // below reads the systems, lists and messages it leaves behind. ASSERT_EQ leaves only this
    // helper, not the calling test, which is why the tests call the helper as their last
    // statement.
    ASSERT_EQ(p.Failure(1), QString());
    // The [MOut] heading is written even when there are no messages, so an expected text needs it
    // in any case. The messages follow one to a line in the order they were given, and a changed
    // order fails the comparison.
    QString text = DumpSystemTransfer(p.doc, 1, p.systems, p.lists) + QStringLiteral("[MOut]\n");
    for (const QString& message : p.messages)
        text += message + QLatin1Char('\n');
    ExpectFixtureText(text, QStringLiteral("anlagen/") + QLatin1String(file));
}

// Performance data of the systems page as INI text: a hot-water grid and the two stages of a
// two-stage heat pump with a combined data set (fixture figures).
const char* const StageGrid =
    "[DHW]\nSINKCOUNT=1\nSOURCECOUNT=1\nSINK1=50\nSOURCE1=7\n[DHW_SINK1_SOURCE1]\nCOP=2,8\nPHI=0,9\n"
    "[MultiStageMin]\nSINKCOUNT=1\nSOURCECOUNT=2\nSINK1=35\nSOURCE1=-7\nSOURCE2=7\n"
    "[MultiStageMin_SINK1_SOURCE1]\nCOP=2,6\nPHI=0,5\n[MultiStageMin_SINK1_SOURCE2]\nCOP=3,9\nPHI=0,6\n"
    "[MultiStageMax]\nSINKCOUNT=1\nSOURCECOUNT=1\nSINK1=35\nSOURCE1=2\n[MultiStageMax_SINK1_SOURCE1]\nCOP=3,1\nPHI=1\n"
    "[Combined]\nSINKCOUNT=1\nSOURCECOUNT=1\n[Combined_SINK1_SOURCE1]\nCOP=2,2\nPHI=0,7\n";

}  // namespace

// Rows find each other by number. Circuit row 1 names unit row 20 in EEH1ID and gives it 100
// percent in EEH1D. Emissions, pipes and the pump hang on the circuit through SBNr 1, the store
// and both boilers on the unit through SBNr 20.
TEST(HeizungSammlung, AHydronicPlantReachesTheKernelWhole)
{
    TAnlage p(prjNWG, 12, U("Büro"));
    // The second argument is the row's own number, which other rows refer to. The third is 3 on
    // heating rows and 1 on hot-water rows. The fourth gives the role: 1 circuit, 2 unit, 3
    // emission or taps, 4 distribution, 5 store, 6 generator. The fifth picks the variety within
    // that role, for example 4, 1 for a pipe and 4, 4 for a pump.
    p.Row(1, 1, 3, 1, 1, U("Heizkreis Büro"),
          {{"W1", 55.0}, {"W2", 45.0}, {"UseGeometry", true}, {"L", 20.0}, {"B", 12.5}, {"hg", 3.2}, {"ng", 2},
           {"Angf", 480.0}, {"I1", 1}, {"I2", 1}, {"I3", 1}, {"I4", 2}, {"I5", 2}, {"B1", true}, {"B2", true},
           {"EEH1ID", 20}, {"EEH1D", 100.0}});
    p.Row(1, 20, 3, 2, 1, Q("Kesselanlage"), {{"W1", 55.0}, {"W2", 45.0}});
    // The two emissions cover 60 and 40 percent of zone 12, together 100. The zones' coverage sums
    // are part of the compared text, so changing one share alone changes that sum as well.
    p.Row(1, 30, 3, 3, 1, U("Heizkörper"),
          {{"SBNr", 1}, {"Zone", 12}, {"UDeckung", 60}, {"I1", 3}, {"I2", 1}, {"I4", 4}, {"I5", 1}, {"I6", 2},
           {"B2", true}, {"B3", true}, {"W2", 1.5}});
    p.Row(1, 31, 3, 3, 2, U("Fußbodenheizung"),
          {{"SBNr", 1}, {"Zone", 12}, {"UDeckung", 40}, {"I1", 4}, {"I2", 0}, {"I3", 1}, {"I4", 2}, {"I5", 0},
           {"I6", 1}});
    // The list has a semicolon on both sides of the number even when it names a single zone.
    p.Row(1, 40, 3, 4, 1, Q("Verteilleitung"),
          {{"SBNr", 1}, {"I1", 0}, {"W1", 35.0}, {"W2", 0.2}, {"ZoneList", Q(";12;")}});
    p.Row(1, 41, 3, 4, 2, Q("Steigleitung"), {{"SBNr", 1}, {"I1", 1}, {"W1", 12.0}, {"ZoneList", Q(";12;")}});
    p.Row(1, 42, 3, 4, 4, Q("Heizkreispumpe"),
          {{"SBNr", 1}, {"I1", 1}, {"I2", 2}, {"B1", true}, {"B3", true}, {"W1", 45.0}, {"W6", 0.3}, {"W7", 2.0}});
    p.Row(1, 50, 3, 5, 1, Q("Pufferspeicher"),
          {{"SBNr", 20}, {"Zone", 3}, {"Baujahr", 2015}, {"I1", 0}, {"W1", 500.0}, {"W2", 1.9}, {"B1", true}});
    p.Row(1, 60, 3, 6, 3, Q("Brennwertkessel"),
          {{"SBNr", 20}, {"Energie", 2}, {"Zone", 3}, {"Baujahr", 2018}, {"I1", 1}, {"I2", 1}, {"I3", 0}, {"I4", 1},
           {"B2", true}, {"W1", 1.1}, {"W8", 24.0}});
    // A second generator on the same unit, with a different set of fields filled than the boiler
    // above.
    p.Row(1, 61, 3, 6, 4, Q("Pelletkessel"),
          {{"SBNr", 20}, {"Energie", 12}, {"Zone", 12}, {"Baujahr", 2016}, {"I3", 1}, {"I4", 2}, {"B1", true},
           {"W8", 15.0}});
    ExpectTransfer(p, "heizung-hydraulik.txt");
}

// One circuit fed by three units with 50, 30 and 20 percent, together 100. Unit 20 holds the heat
// pumps and the buffer, unit 21 the fuel cell and the combined heat and power plant, unit 22 the
// remaining devices.
TEST(HeizungSammlung, AHeatPumpPlantWithTheOtherGeneratorKindsReachesTheKernelWhole)
{
    TAnlage p(prjWG, 4, Q("Wohnen"));
    // Meant for the district heating row 72 further down; it has to be set before the transfer
    // runs.
    p.SetFP(0.5);
    p.Row(1, 1, 3, 1, 1, Q("Heizkreis"),
          {{"I1", 1}, {"I2", 4}, {"I5", 1}, {"EEH1ID", 20}, {"EEH1D", 50.0}, {"EEH2ID", 21}, {"EEH2D", 30.0},
           {"EEH3ID", 22}, {"EEH3D", 20.0}});
    p.Row(1, 20, 3, 2, 1, Q("Wärmepumpen"), {{"W1", 35.0}, {"W2", 28.0}});
    p.Row(1, 21, 3, 2, 1, Q("KWK-Anlage"));
    p.Row(1, 22, 3, 2, 1, Q("Einzelgeräte"));
    p.Row(1, 30, 3, 3, 1, U("Heizkörper"), {{"SBNr", 1}, {"Zone", 4}, {"UDeckung", 100}, {"I1", 2}});
    p.Row(1, 50, 3, 5, 1, Q("Puffer"), {{"SBNr", 20}, {"Zone", 2}});
    // Figures inside the INI texts use a decimal comma. The monthly list names only some months:
    // M2=0 is a written zero, while M3, for instance, is absent, so the expected text covers both
    // cases next to the single W8 value.
    p.Row(1, 60, 3, 6, 8, Q("Luft-WP"),
          {{"SBNr", 20}, {"Baujahr", 2020}, {"I1", 2}, {"I3", 0}, {"I5", 1}, {"I6", 2}, {"B1", true},
           {"UseWPData", true}, {"WPData", QString::fromLatin1(StageGrid)}, {"W3", 60.0}, {"W8", 1.0},
           {"MonthlyValuesList", Q("[W8]\nM1=-2\nM2=0\nM7=18\n")}, {"W9", -20.0}, {"W10", -7.0}, {"W11", 9.5},
           {"W12", 55.0}});
    // Carries no performance data, in contrast to the pump above, so the plant has heat pumps with
    // and without a data set of their own.
    p.Row(1, 61, 3, 6, 9, Q("Sole-WP"),
          {{"SBNr", 20}, {"Baujahr", 2021}, {"I1", 0}, {"I3", 1}, {"I4", 1}, {"I5", 2}, {"W2", 80.0},
           {"W6", 1.6}, {"W12", 70.0}});
    // Another layout than the staged grid: the point sections have no prefix, and [DHW] is a
    // single point instead of a grid. One sink times two sources gives two point sections, the
    // second of which has a COP but no PHI.
    p.Row(1, 62, 3, 6, 15, Q("Gasmotor-WP"),
          {{"SBNr", 20}, {"Energie", 2}, {"Baujahr", 2008}, {"I1", 4}, {"I5", 0}, {"UseWPData", true},
           {"WPData", Q("[HEATING]\nSINKCOUNT=1\nSOURCECOUNT=2\nSINK1=45\n[SINK1SOURCE1]\nCOP=1,4\nPHI=0,8\n"
                        "[SINK1SOURCE2]\nCOP=1,6\n[DHW]\nSOURCE=12\nSINK=55\nPEL=40\n")},
           {"W8", 0.3}, {"W9", -15.0}});
    // Here the points are numbered keys in one section, as many as VCOUNT says. The second point
    // leaves out PB and PS, which the first one gives.
    p.Row(1, 63, 3, 6, 23, Q("Sorptions-WP"),
          {{"SBNr", 20}, {"Energie", 2}, {"Baujahr", 2019}, {"I1", 1}, {"UseWPData", true},
           {"WPData", Q("[SORPTION]\nVCOUNT=2\nVL1=35\nRL1=28\nETA1=1,4\nPB1=0,01\nPS1=25000\nVL2=55\nRL2=45\n"
                        "ETA2=1,2\nETADHW=1,1\n")},
           {"W11", 12.0}});
    // The monthly list fills just the first and the last month, the two ends of the range.
    p.Row(1, 64, 3, 6, 25, Q("Abluft-WP"),
          {{"SBNr", 20}, {"Baujahr", 2022}, {"I3", 0}, {"B1", true}, {"W1", 1.0},
           {"MonthlyValuesList", Q("[W1]\nM1=20\nM12=21\n")}});
    p.Row(1, 70, 3, 6, 26, Q("Brennstoffzelle"),
          {{"SBNr", 21}, {"Energie", 2}, {"Zone", 3}, {"Baujahr", 2021}, {"W1", 0.7}, {"W2", 0.3}, {"W13", 0.4},
           {"W10", 150.0}, {"W15", 0.5}});
    p.Row(1, 71, 3, 6, 7, Q("BHKW"),
          {{"SBNr", 21}, {"Energie", 2}, {"Zone", 2}, {"Baujahr", 2017}, {"W1", 0.6}, {"W2", 0.45}, {"W3", 0.88},
           {"W4", 30.0}, {"W7", 500.0}, {"B1", true}});
    // First row on unit 22, the one with 20 percent of the circuit.
    p.Row(1, 72, 3, 6, 11, U("Fernwärme"),
          {{"SBNr", 22}, {"Energie", 8}, {"Zone", 3}, {"Baujahr", 2010}, {"I1", 1}, {"I2", 2}, {"B1", true}});
    p.Row(1, 73, 3, 6, 13, Q("Kachelofen"), {{"SBNr", 22}, {"Energie", 12}, {"Zone", 4}, {"I1", 3}});
    p.Row(1, 74, 3, 6, 12, Q("Pelletofen"),
          {{"SBNr", 22}, {"Energie", 12}, {"Zone", 4}, {"I1", 6}, {"W1", 8.0}, {"W2", 0.4}});
    p.Row(1, 75, 3, 6, 14, Q("Hellstrahler"),
          {{"SBNr", 22}, {"Energie", 2}, {"Zone", 4}, {"I1", 3}, {"I2", 1}, {"I3", 1}, {"W1", 40.0}});
    ExpectTransfer(p, "heizung-waermepumpen.txt");
}

TEST(HeizungSammlung, UnderTheDinTsVersionTheHeatPumpsTakeTheirTestPoints)
{
    // The table form of the systems page, one row a heat pump (fixture figures).
    auto points = [](const char* name, int limit, double power, double cop) {
        TMemTable table(Q("WPDataTable"));
        // Has to run before the row is appended, since it sets up the table whose columns are
        // filled by name below.
        MakeWPDataTable(table);
        table.Append();
        table.FieldByName(Q("Theta_VL_WTOL")).SetAsInteger(limit);
        table.FieldByName(Q("Theta_e_rated_nTn")).SetAsInteger(-10);
        table.FieldByName(Q("Theta_e_tlc")).SetAsInteger(-15);
        table.FieldByName(Q("strName")).SetAsString(QString::fromUtf8(name));
        table.FieldByName(Q("P_A_nTn")).SetAsFloat(power);
        table.FieldByName(Q("COP_A_nTn")).SetAsFloat(cop);
        table.FieldByName(Q("Theta_e_A")).SetAsFloat(-7);
        table.FieldByName(Q("Phi_Geb_A")).SetAsFloat(0.88);
        table.FieldByName(Q("Theta_e_F_mTn")).SetAsFloat(-10);
        // Derived from the COP at point A: 4.1 gives 2.9 for the brine pump and 3.2 gives 2.0 for
        // the air pump. Columns not named here stay as the new row has them.
        table.FieldByName(Q("COP_F_mTn")).SetAsFloat(cop - 1.2);
        // The row must be posted before the table is turned into text. The returned text goes into
        // WPData, where the other tests put INI text.
        table.Post();
        return WPDataTableText(table);
    };
    TAnlage p(prjWG, 4, Q("Wohnen"));
    // Must be set before the transfer. The other tests here leave the version as the fixture has
    // it.
    p.doc.strDINVersion = Q("DIN/TS 18599:2025-09");
    p.Row(1, 1, 3, 1, 1, Q("Heizkreis"), {{"EEH1ID", 20}, {"EEH1D", 100.0}});
    p.Row(1, 20, 3, 2, 1, U("Wärmepumpen"), {{"W1", 35.0}, {"W2", 28.0}});
    p.Row(1, 30, 3, 3, 2, U("Fußboden"), {{"SBNr", 1}, {"Zone", 4}, {"UDeckung", 100}, {"I1", 1}});
    p.Row(1, 60, 3, 6, 9, Q("Sole-WP"),
          {{"SBNr", 20}, {"Baujahr", 2025}, {"I3", 1}, {"I4", 0}, {"UseWPData", true},
           {"WPData", points("Sole 10 kW", 60, 9.5, 4.1)}});
    // bUseAbsoluteWPCapacity is set on this row and left out on the one above, so the expected
    // text covers both forms with otherwise like data.
    p.Row(1, 61, 3, 6, 8, Q("Luft-WP"),
          {{"SBNr", 20}, {"Baujahr", 2025}, {"I1", 1}, {"UseWPData", true}, {"bUseAbsoluteWPCapacity", true},
           {"WPData", points("Luft 7 kW", 55, 6.8, 3.2)}});
    ExpectTransfer(p, "heizung-waermepumpen-ts.txt");
}

// Both sides share one number range, which is why the heating circuit is row 2. References cross
// between the sides: hot-water row 50 names boiler row 60, and heating row 61 names solar row 51.
// Some point to rows added later, which works because the transfer starts only after all rows are
// in.
TEST(TWSammlung, ACentralPlantWithSolarHeatingSupportReachesTheKernelWhole)
{
    TAnlage p(prjNWG, 12, U("Büro"));
    p.Row(1, 1, 1, 1, 1, Q("TW-Kreis"),
          {{"I1", 0}, {"I2", 0}, {"I3", 1}, {"W1", 16.0}, {"UseGeometry", true}, {"L", 18.0}, {"B", 10.0},
           {"hg", 3.0}, {"ng", 3}, {"Angf", 500.0}, {"EEH1ID", 10}, {"EEH1D", 100.0}});
    p.Row(1, 10, 1, 2, 1, Q("TW-Erzeugung"));
    p.Row(1, 20, 1, 3, 1, Q("Zapfstellen"), {{"SBNr", 1}, {"Zone", 12}, {"UDeckung", 100}});
    p.Row(1, 30, 1, 4, 1, Q("TW-Verteilung"),
          {{"SBNr", 1}, {"I1", 0}, {"W1", 30.0}, {"W2", 0.25}, {"ZoneList", Q(";12;")}});
    // Hangs on the circuit through SBNr 1, unlike rows 33 and 34 below, whose SBNr names a unit.
    p.Row(1, 31, 1, 4, 2, Q("TW-Steigleitung"), {{"SBNr", 1}, {"I1", 2}, {"W1", 10.0}, {"ZoneList", Q(";12;")}});
    p.Row(1, 32, 1, 4, 4, Q("Zirkulationspumpe"),
          {{"SBNr", 1}, {"B1", true}, {"I1", 1}, {"I2", 1}, {"W1", 25.0}, {"W2", 15.0}, {"W3", 0.5}, {"W4", 60.0}});
    // Pipes of the two units: they hang on the units' own distributions, take no circuit
    // geometry and tell the stores that the units have a distribution.
    p.Row(1, 33, 1, 4, 1, Q("Speicherleitung"), {{"SBNr", 10}, {"I1", 1}, {"W1", 4.0}, {"ZoneList", Q(";12;")}});
    p.Row(1, 34, 3, 4, 1, Q("Kesselleitung"), {{"SBNr", 5}, {"I1", 2}, {"W1", 6.0}, {"ZoneList", Q(";12;")}});
    p.Row(1, 40, 1, 5, 1, Q("Speicher"),
          {{"SBNr", 10}, {"Zone", 3}, {"Baujahr", 2012}, {"I1", 1}, {"B1", true}, {"W1", 400.0}, {"W2", 2.1},
           {"W3", 40.0}});
    p.Row(1, 50, 1, 6, 1, Q("TW über Heizkessel"), {{"SBNr", 10}, {"UID", 60}});
    // A hot-water boiler of its own beside row 50, which only refers to the heating boiler.
    p.Row(1, 52, 1, 6, 7, Q("TW-Brennwertkessel"),
          {{"SBNr", 10}, {"Energie", 1}, {"Zone", 12}, {"Baujahr", 2009}, {"I1", 1}, {"I3", 1}, {"B2", true},
           {"W1", 0.9}, {"W4", 0.96}, {"W8", 18.0}});
    // WPData holds monthly gains here, not performance points, in one section for hot water and
    // one for heating. The two sections and the W4 list name different months, so a mix-up between
    // them would show in the text.
    p.Row(1, 51, 1, 6, 4, Q("Solaranlage"),
          {{"SBNr", 10}, {"Baujahr", 2012}, {"I1", 45}, {"I2", -15}, {"I3", 0}, {"W1", 12.5}, {"W3", 40.0},
           {"W4", 1.0}, {"MonthlyValuesList", Q("[W4]\nM1=100\nM6=200\nM7=200\n")}, {"W5", 0.8},
           {"UseWPData", true},
           {"WPData", Q("[DHW]\nGAIN1=50\nGAIN6=250\nGAIN7=260\n[H]\nGAIN1=20\nGAIN12=15\n")}});
    p.Row(1, 2, 3, 1, 1, Q("Heizkreis"), {{"EEH1ID", 5}, {"EEH1D", 100.0}});
    p.Row(1, 5, 3, 2, 1, Q("Heizzentrale"));
    p.Row(1, 55, 3, 5, 1, Q("Heizungspuffer"), {{"SBNr", 5}, {"Zone", 3}});
    p.Row(1, 60, 3, 6, 3, Q("Brennwertkessel"), {{"SBNr", 5}, {"Energie", 2}, {"Zone", 3}, {"Baujahr", 2012}});
    // The heating-support row as the systems assistant writes it: on the heating unit, naming the solar row.
    p.Row(1, 61, 3, 6, 5, U("Heizungsunterstützung"), {{"SBNr", 5}, {"UID", 51}});
    ExpectTransfer(p, "tw-zentral.txt");
}

// Two units share the circuit with 60 and 40 percent. Unit 10 has the instantaneous heater alone,
// and unit 11 gathers the other hot-water generators, several of which refer to the heating plant
// in rows 70 to 83.
TEST(TWSammlung, ADecentralPlantWithGeneratorsOfBothSidesReachesTheKernelWhole)
{
    TAnlage p(prjWG, 4, Q("Wohnen"));
    p.SetFP(0.5);
    p.Row(1, 1, 1, 1, 2, Q("Dezentral"), {{"I3", 2}, {"EEH1ID", 10}, {"EEH1D", 60.0}, {"EEH2ID", 11}, {"EEH2D", 40.0}});
    p.Row(1, 10, 1, 2, 1, U("Wohnungsgeräte"));
    p.Row(1, 11, 1, 2, 1, Q("TW-Zentrale"));
    p.Row(1, 20, 1, 3, 1, Q("Zapfstellen"), {{"SBNr", 1}, {"Zone", 4}, {"UDeckung", 100}, {"B1", true}});
    // The two branch pipes fill different fields: this one gives W1 and no W2, the next one W2 and
    // no W1.
    p.Row(1, 30, 1, 4, 3, Q("Stichleitung Bad"), {{"SBNr", 1}, {"I1", 3}, {"W1", 8.0}, {"W3", 2.5}, {"ZoneList", Q(";4;")}});
    p.Row(1, 31, 1, 4, 3, U("Stichleitung Küche"), {{"SBNr", 1}, {"W2", 0.3}, {"W3", 2.4}, {"ZoneList", Q(";4;")}});
    p.Row(1, 40, 1, 5, 4, Q("Gasspeicher"), {{"SBNr", 11}, {"Zone", 3}, {"Baujahr", 2005}, {"W1", 150.0}});
    p.Row(1, 60, 1, 6, 2, Q("Durchlauferhitzer"), {{"SBNr", 10}, {"Zone", 4}, {"Baujahr", 2015}, {"I1", 0}});
    p.Row(1, 61, 1, 6, 3, Q("Gas-Speicherheizer"),
          {{"SBNr", 11}, {"Energie", 2}, {"Zone", 3}, {"Baujahr", 2005}, {"W1", 0.9}});
    // UID 80 names the district heating row of the heating side, added further down.
    p.Row(1, 62, 1, 6, 9, U("Fernwärme TW"), {{"SBNr", 11}, {"Zone", 3}, {"Baujahr", 2011}, {"UID", 80}});
    // The data set announces one sink and one source but holds no temperatures and no point
    // section, so the transfer meets a switched-on data set without figures.
    p.Row(1, 63, 1, 6, 12, Q("Luft-WP TW"),
          {{"SBNr", 11}, {"Zone", 3}, {"Baujahr", 2019}, {"I2", 1}, {"I3", 2}, {"W12", 55.0}, {"W9", 5.0},
           {"W11", 3.0}, {"UseWPData", true}, {"WPData", Q("[DHW]\nSINKCOUNT=1\nSOURCECOUNT=1\n")}});
    p.Row(1, 64, 1, 6, 13, Q("Sole-WP TW"), {{"SBNr", 11}, {"Zone", 3}, {"Baujahr", 2019}, {"I3", 0}});
    p.Row(1, 65, 1, 6, 22, Q("Kellerluft-WP TW"), {{"SBNr", 11}, {"Zone", 2}, {"Baujahr", 2019}, {"W12", 81.0}});
    p.Row(1, 66, 1, 6, 15, Q("Abluft-WP TW"), {{"SBNr", 11}, {"Zone", 3}, {"Baujahr", 2019}, {"W8", 21.0}});
    p.Row(1, 67, 1, 6, 17, Q("Abluft-Kompaktgerät"),
          {{"SBNr", 11}, {"Zone", 3}, {"Baujahr", 2019}, {"B1", true}, {"W1", 1.0},
           {"MonthlyValuesList", Q("[W1]\nM1=30\nM8=25\n")}});
    p.Row(1, 68, 1, 6, 8, Q("BHKW TW"),
          {{"SBNr", 11}, {"Energie", 2}, {"Zone", 3}, {"Baujahr", 2016}, {"W1", 0.7}, {"W2", 0.5}, {"W3", 0.9}});
    // EEH1ID names a heating circuit here, row 70, whereas on a circuit row the same field names a
    // unit.
    p.Row(1, 69, 1, 6, 18, Q("Frischwasserstation"),
          {{"SBNr", 11}, {"EEH1ID", 70}, {"I1", 1}, {"B1", true}, {"W1", 3.0}, {"Baujahr", 2020}});
    // Stands for hot water from the heating side's heat pump, row 82; the next row does the same
    // with row 83. Renumbering those rows means changing UID here too.
    p.Row(1, 90, 1, 6, 19, Q("TW über Heizungs-WP"), {{"SBNr", 11}, {"UID", 82}});
    p.Row(1, 91, 1, 6, 20, Q("TW über Heizungs-KWK"), {{"SBNr", 11}, {"UID", 83}});
    p.Row(1, 70, 3, 1, 1, Q("Heizkreis"), {{"EEH1ID", 75}, {"EEH1D", 100.0}});
    p.Row(1, 75, 3, 2, 1, Q("Heizzentrale"));
    p.Row(1, 80, 3, 6, 11, U("Fernwärme"),
          {{"SBNr", 75}, {"Energie", 8}, {"Zone", 3}, {"Baujahr", 2011}, {"I1", 0}, {"I2", 1}, {"B1", true}});
    // No row has the number 0, so this UID refers to nothing.
    p.Row(1, 82, 3, 6, 8, Q("Heizungs-WP"), {{"SBNr", 75}, {"Baujahr", 2019}, {"I1", 0}, {"I2", 1}, {"UID", 0}});
    // UID 11 points from the heating side to the hot-water unit, not to a single generator, while
    // row 91 points back at this row.
    p.Row(1, 83, 3, 6, 7, Q("Heizungs-BHKW"),
          {{"SBNr", 75}, {"Energie", 2}, {"Zone", 3}, {"Baujahr", 2016}, {"UID", 11}, {"W1", 0.5}});
    ExpectTransfer(p, "tw-dezentral.txt");
}
