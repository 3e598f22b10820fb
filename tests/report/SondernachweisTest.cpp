// The special proofs with the efficiency-house classification, the renewable electricity, the
// component requirement proof and the efficiency scales of the residential report, on the
// sample house. Every result figure is invented test data set into the variant's record.

#include "AusgabeTestSupport.h"

#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/VariantenDaten.h"
#include "report/WohnBaustein.h"
#include "report/figures/Skalen.h"
#include "report/sections/Bauteilnachweis.h"
#include "report/sections/PVStrom.h"
#include "report/sections/Sondernachweis.h"

#include <QPainter>

namespace {

// Decodes the literal as UTF-8, so the umlauts, superscripts and "ϑ"-like signs in the expected
// texts compare equal to what the report prints.
QString S(const char* text) { return QString::fromUtf8(text); }

// Writes one field of the table's first row and leaves the cursor there. The table must hold at
// least one row, since Edit works on the current record. Rows further down are out of reach, which
// is why the component test brings its own row-aware helper.
void SetField(TMemTable& t, const char* field, const QVariant& v)
{
    t.First();
    t.Edit();
    t.FieldByName(QString::fromLatin1(field)).SetValue(v);
    t.Post();
}

// Fixture joining a loaded project, the reference tables and the form writer. Form() builds a new
// output and runs one named form into it; Text(), Table() and Cell() then read that output, while
// Meldungen() reads the messages. A pointer from Table() ends with the next Form() or Ausgabe().
class SondernachweisTest : public TAusgabeProjektTest {
protected:
    // Declared before wg, so it outlives the writer, whose context callback hands out its address
    // and that of its form table.
    TReferenzTabellen ref;
    std::unique_ptr<TWohnBausteinWriter> wg;
    // The output of the latest Ausgabe() call; null until a test asks for one.
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        // The base class comes first because doc, used from here on, belongs to it.
        TAusgabeProjektTest::SetUp();
        TReferenzMeldungen m;
        // Empty handlers: a message from the loader is dropped and does not stop the test at this
        // point, so incomplete reference data would show up as a failed expectation later.
        m.Terminate = [](const QString&) {};
        m.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(ref, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, m);
        // The callback reads doc->Modus when it is called, not when the writer is made. This
        // matters because the mode is set after this statement and is changed again inside several
        // tests.
        wg = std::make_unique<TWohnBausteinWriter>([this] {
            TBausteinKontext k;
            k.Formulare = &ref.FormTabelle;
            k.Bericht = &doc->PTabellen->CalcBerichtTabelle;
            k.Referenz = &ref;
            k.Modus = doc->Modus;
            return k;
        });
        // Starting point for the tests: law mode 3 and the funding mode. Tests about GEG 2024
        // switch to Law(5), others replace the mode.
        Law(3);
        Mode(modeKfW);
        // Test data: a house of 300 m² A_N whose GEG proof is met.
        TPCommonDaten& r = R();
        r.An = 300;
        r.AHuelle = 600;
        r.RefHt = 300;   // H_T' reference 0,500
        // Ht / RefHt = 240 / 300 and Ht / AHuelle = 240 / 600 give the two figures, so changing
        // one input moves both the class and the printed comparison.
        r.Ht = 240;      // h = 0,80, H_T' 0,400
        r.Ref_Qp = 20000;
        r.Qp = 12000;    // q = 0,60, q_P 40,0
        // Consistent with the figures above: 20 000 / 300 = 66.667, and below it 300 / 600 = 0.5.
        // Keep them in step when the reference values change, because the printed limits are built
        // on these two.
        r.zulQANeubau = 66.667f;
        r.zulHtNeubau = 0.5f;
        r.NachweisGEG = true;
        // The tests' renewable shares refer to this amount: 6 000 kWh of solar heat is 6 000 / 30
        // 000 = 0.20.
        r.Qoutg_EEG = 30000;
    }
    void TearDown() override
    {
        // The output was built on *doc, so it is released before the base class tears down the
        // project.
        a.reset();
        TAusgabeProjektTest::TearDown();
    }
    // Returns a reference into the document, so an assignment changes what the next form prints.
    // Variant 0 holds the base data that other variants are compared with.
    TPCommonDaten& R(int v = 0) { return doc->PResultsData[std::size_t(v)]; }
    TMemTable& P() { return doc->PTabellen->ProjektTabelle; }
    // Sets the law and then refreshes the law texts. Without the second step strLawVersion would
    // still name the previous law, and the forms print it.
    void Law(int mode)
    {
        doc->Optionen.GEGMode = std::uint8_t(mode);
        doc->ApplyLawTexts();
    }
    // The mode is kept in two places, the document and the project table's "Modus" field. Both are
    // written here so that code reading either one sees the same mode.
    void Mode(TBerechnungsModus m)
    {
        doc->Modus = m;
        SetField(P(), "Modus", int(m));
    }
    // Builds a fresh output for the variant, with the reference catalogue and that variant's
    // tables attached. Starting from an empty document keeps text of an earlier form from
    // satisfying, or breaking, the next expectations.
    TfrmAusgabe& Ausgabe(int variante = 0)
    {
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, variante);
        Prepare(*a);
        a->ResSubDir = S("WP/");
        a->Katalog = &ref;
        a->AttachVariantTables(variante);
        return *a;
    }
    // The closing 77 is a counter that comes back in table names, as in "Sonder3_0_77" or
    // "PVT2_77"; the expectations depend on it.
    void Form(const char* name, int variante = 0) { wg->OutputBaustein(Ausgabe(variante), S(name), variante, 0, 77); }
    // Finds a table by its exact name and returns nullptr if there is none. The pointer leads into
    // the current document, so it has to be fetched again after another form.
    const TDocTable* Table(const QString& name) const
    {
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable && b.table.name == name)
                return &b.table;
        return nullptr;
    }
    static QString Cell(const TDocTable& t, int col, int row)
    {
        if (row >= t.rows.size() || col >= t.rows[row].size())
            return S("<none>");
        QStringList ps;
        for (const TDocParagraph& p : t.rows[row][col].paras)
            ps << p.Text();
        return ps.join(QLatin1Char('\n')).trimmed();
    }
    // Plain text of the whole document; tabs between label and value remain, hence the "\t" in the
    // expected strings.
    QString Text() const { return a->Doc.PlainText(); }
    // The messages pile up in lines over a whole test. Tests that expect one clear the list first,
    // so that an older message cannot match.
    QString Meldungen() const { return lines.join(QLatin1Char('\n')); }
    // Fills one slot of variant 0's renewable data. Amount and share are set independently, the
    // share as a fraction (0.20 for 20 %). The slot index carries meaning: slot 4 is the one the
    // test for class 40 uses for heat recovery.
    void EE(int i, const char* name, float deckung, float anteil)
    {
        TEEDaten& e = R().EEDaten[std::size_t(i)];
        e.Used_EE = true;
        e.Name_EE = S(name);
        e.Deckung_EE = deckung;
        e.DeckungAnteil_EE = anteil;
    }
};

// --- special proofs ---------------------------------------------------------------------------

TEST(Effizienzhaus, ClassificationWithItsTolerance)
{
    // q is compared with the primary energy limit and h with the transmission limit, and a class
    // needs both. With q = 0.30 and h = 0.60, class 40 asks for h of at most 0.55 and fails, while
    // class 55 allows 0.70 and holds. The monument rows are the fallback: no transmission limit
    // (0), a primary limit of 160 and KlasseGefunden false. Since 0.8502 already misses the 0.85
    // limit, the tolerance is smaller than 0.0002.
    const struct {
        double q, h;
        const char* name;
        int ht, qp;
        bool found;
    } cases[] = {
        {0.60, 0.80, "Effizienzhaus 70", 85, 70, true},  // 55 fails on q
        {0.90, 0.50, "Effizienzhaus Denkmal", 0, 160, false},
        {0.85, 1.00, "Effizienzhaus 85", 100, 85, true},  // exactly on the limits
        {0.8502, 1.0, "Effizienzhaus Denkmal", 0, 160, false},
        {0.55, 0.70, "Effizienzhaus 55", 70, 55, true},
        {0.30, 0.50, "Effizienzhaus 40", 55, 40, true},
        {0.30, 0.60, "Effizienzhaus 55", 70, 55, true},  // 40 fails on h
    };
    for (const auto& c : cases) {
        const TEffizienzhaus e = Effizienzhausklasse(c.q, c.h);
        EXPECT_EQ(e.Name, S(c.name)) << c.q << " " << c.h;
        EXPECT_EQ(e.HtProzent, c.ht) << c.q;
        EXPECT_EQ(e.QpProzent, c.qp) << c.q;
        EXPECT_EQ(e.KlasseGefunden, c.found) << c.q;
    }
    // The argument is the same law number that Law() takes, so 3 asks for 55 % and 5 for 65 %.
    EXPECT_DOUBLE_EQ(EEKlasseSchwelle(3), 0.55);
    EXPECT_DOUBLE_EQ(EEKlasseSchwelle(5), 0.65);
}

TEST_F(SondernachweisTest, EfficiencyHouseInTheFundingModeWithItsEEClassTable)
{
    // The three shares add up to 0.20 + 0.30 + 0.05 = 0.55, right on the threshold of this law,
    // where the class must still count as reached.
    EE(0, "Solarthermie", 6000, 0.20f);
    EE(2, "Wärmepumpe", 9000, 0.30f);
    EE(6, "Biomasse", 1500, 0.05f);  // 55,0 % in all
    Form("Sondernachweise");
    // A copy of the text, so it stays usable after the next form has replaced the output.
    const QString t = Text();
    EXPECT_TRUE(t.contains(S("und technischen Regeln des BEG und der KfW zur Berechnung eines BEG-Effizienzhauses mit der Norm")));
    EXPECT_TRUE(t.contains(S("Das Referenzgebäude weicht von der Berechnung nach ")));
    EXPECT_TRUE(t.contains(S("Sondernachweis: Effizienzhaus 70")));
    // Against 85 % of the reference's H_T' and 70 % of the allowed primary energy.
    EXPECT_TRUE(t.contains(S("Höchstwert des spezifischen Transmissionswärmeverlustes H|DT': 0,85 * 0,500 =\t0,425 W/(m²K)"))
                || t.contains(S("Höchstwert des spezifischen Transmissionswärmeverlustes HT': 0,85 * 0,500 =\t0,425 W/(m²K)")))
        << t.toStdString();
    // 0.70 × 66.667 = 46.67, printed as 46,7. The house has 40.0 here and 0.400 against 0.425 for
    // the transmission loss, so the verdict below is positive.
    EXPECT_TRUE(t.contains(S("0,70 * 66,7 =\t46,7 kWh/(m²a)"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("Der Sondernachweis Effizienzhaus 70 ist eingehalten.")));
    // The EE table: header, three entries, "Summe", one empty row; 55,0 % passes at GEG 2020.
    const TDocTable* ee = Table(QStringLiteral("Sonder3_0_%1").arg(77 + 9999));
    // The table is dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(ee);
    ASSERT_EQ(ee->rows.size(), 6);
    // Entries follow the order of the slots and unused slots take no row: slots 0, 2 and 6 land in
    // rows 1, 2 and 3.
    EXPECT_EQ(Cell(*ee, 0, 1), S("Solarthermie"));
    EXPECT_EQ(Cell(*ee, 0, 3), S("Biomasse"));
    EXPECT_EQ(Cell(*ee, 0, 4), S("Summe"));
    // 6 000 + 9 000 + 1 500 = 16 500 kWh.
    EXPECT_EQ(Cell(*ee, 1, 4), S("16.500"));
    EXPECT_EQ(Cell(*ee, 2, 4), S("55,0"));
    EXPECT_EQ(Cell(*ee, 3, 4), S(">= 55,0%"));
    EXPECT_EQ(Cell(*ee, 0, 5), S(""));
    EXPECT_TRUE(t.contains(S("Der Nachweis EE-Klasse ist eingehalten.")));
    // From GEG 2024 the class asks for 65 %.
    Law(5);
    Form("Sondernachweise");
    // The former pointer led into the output that Form() has just replaced, so the table is looked
    // up again.
    ee = Table(QStringLiteral("Sonder3_0_%1").arg(77 + 9999));
    ASSERT_TRUE(ee);
    // The share is still 55 %; the higher threshold alone turns the verdict.
    EXPECT_EQ(Cell(*ee, 3, 4), S("< 65,0%"));
    EXPECT_TRUE(Text().contains(S("Der Nachweis EE-Klasse ist nicht eingehalten.")));
}

TEST_F(SondernachweisTest, MonumentAndEfficiencyHouse40WithoutHeatRecovery)
{
    // 18 000 / 20 000 = 0.90 lies above the 0.85 limit of the weakest regular class, so the house
    // falls to the monument class although h is still 0.80.
    R().Qp = 18000;  // q = 0,90
    Form("Sondernachweise");
    QString t = Text();
    EXPECT_TRUE(t.contains(S("Sondernachweis: Effizienzhaus Denkmal")));
    EXPECT_FALSE(t.contains(S("Der reguläre GEG-Nachweis muss")));
    // The monument class has no transmission limit, so no line about that loss may appear.
    EXPECT_FALSE(t.contains(S("Transmissionswärmeverlustes")));
    // 1.60 × 66.667 = 106.67, printed with one decimal.
    EXPECT_TRUE(t.contains(S("1,60 * 66,7 =\t106,7 kWh/(m²a)"))) << t.toStdString();

    // EH 40 under GEG 2024 without heat recovery or exhaust-air heat pump: only the head of the
    // EE class and the sentence.
    Law(5);
    // 7 000 / 20 000 = 0.35 and, with the next line, 150 / 300 = 0.50. Both stay within class 40,
    // which allows 0.40 and 0.55.
    R().Qp = 7000;
    R().Ht = 150;
    // A share of 70 % is above the 65 % of this law, so the missing table cannot be put down to
    // too little renewable heat.
    EE(0, "Solarthermie", 6000, 0.70f);
    Form("Sondernachweise");
    t = Text();
    EXPECT_TRUE(t.contains(S("Sondernachweis: Effizienzhaus 40")));
    EXPECT_TRUE(t.contains(S("Für ein Effizienzhaus EH 40 mit EE-Klasse muss eine Lüftungsanlage mit Wärmerückgewinnung")));
    EXPECT_FALSE(Table(QStringLiteral("Sonder3_0_%1").arg(77 + 9999)));
    // Marking slot 4 as used is enough to bring the table back; its amount and share are left as
    // they were.
    R().EEDaten[4].Used_EE = true;  // with heat recovery the table follows
    R().EEDaten[4].Name_EE = S("Wärmerückgewinnung");
    Form("Sondernachweise");
    EXPECT_TRUE(Table(QStringLiteral("Sonder3_0_%1").arg(77 + 9999)));
}

TEST_F(SondernachweisTest, NamedProofsLimitsVerdictsAndTheirTableNames)
{
    // Outside the funding mode the proofs come from the project table's own fields. Those of the
    // second proof carry the suffix 2.
    Mode(modeGEG);
    // Proof 1: both H_T' limits; the absolute one equal to the actual value.
    SetField(P(), "SonderBezeichnung", S("Kommune 50 % \"Plus\""));
    SetField(P(), "SonderHt", true);
    // Equal to the actual 240 / 600 = 0.400. Meeting a limit exactly counts as met and is printed
    // as 0,0 % below it.
    SetField(P(), "SonderHtMax", 0.4);
    SetField(P(), "SonderHtRef", true);
    // The second limit is 0.70 × 0.500 = 0.350, and 0.400 / 0.350 = 1.143 gives the 14,3 % overrun
    // expected below.
    SetField(P(), "SonderHtEnEV", 70);
    SetField(P(), "SonderKfW", true);
    SetField(P(), "SonderEE", true);
    // Proof 2: the primary energy against the law's allowed value.
    SetField(P(), "SonderBezeichnung2", S("Zweiter"));
    SetField(P(), "SonderQp2", true);
    SetField(P(), "SonderQpEnEV2", 60);
    SetField(P(), "SonderKfW2", true);
    SetField(P(), "SonderEE2", true);
    // 60 % is above the 55 % asked for by law mode 3.
    EE(0, "Solarthermie", 6000, 0.60f);
    Form("Sondernachweise");
    const QString t = Text();
    // A "%" in the user's name prints and ends nothing.
    EXPECT_TRUE(t.contains(S("Sondernachweis: Kommune 50 % \"Plus\""))) << t.toStdString();
    // The expected sentence is built from the document's own law name, so it follows whatever
    // Law() has set.
    EXPECT_TRUE(t.contains(S("Berechnungen gemäß ") + doc->strLawVersion + S(" mit ")));
    EXPECT_TRUE(t.contains(S("-> eingehalten (Unterschreitung um 0,0%)")));
    // 70 % of 0,500 = 0,350 against 0,400.
    EXPECT_TRUE(t.contains(S("-> nicht eingehalten (Überschreitung um 14,3%)"))) << t.toStdString();
    // One of the two limits of this proof is met and the other is not; a single miss fails the
    // proof as a whole.
    EXPECT_TRUE(t.contains(S("Der Sondernachweis Kommune 50 % \"Plus\" ist nicht eingehalten.")));
    // 60 % of 66,667 = 40,0 against 40,0.
    EXPECT_TRUE(t.contains(S("Der Sondernachweis Zweiter ist eingehalten.")));
    EXPECT_TRUE(t.contains(S("Einsparung Primärenergie gegenüber Referenzgebäude:\t3.000 kWh/a"))) << t.toStdString();
    // Two renewable tables stand in one report, told apart by name: one uses the plain counter 77,
    // the other 77 + 9999 = 10076.
    EXPECT_TRUE(Table(S("Sonder3_0_77")));
    EXPECT_TRUE(Table(QStringLiteral("Sonder3_0_%1").arg(77 + 9999)));
}

TEST_F(SondernachweisTest, RefusalNoProofNoResultsAndTheBlocksVariantDecidesTheSavings)
{
    Mode(modeFree);
    // Removes earlier messages, so the refusal checked below must come from this form.
    lines.clear();
    Form("Sondernachweise");
    EXPECT_FALSE(Text().contains(S("Sondernachweise")));
    EXPECT_TRUE(Meldungen().contains(S("Formular \"Sondernachweise\" ist in diesem Berechnungsmodus nicht möglich.")));

    Mode(modeGEG);
    Form("Sondernachweise");
    // In a mode that allows the form, a project without a named proof gets a sentence and no
    // refusal.
    EXPECT_TRUE(Text().contains(S("Es werden keine Sondernachweise geführt.")));

    // The name alone is enough for the proof to be listed; no limit is set in this test.
    SetField(P(), "SonderBezeichnung", S("Eigener"));
    doc->Optionen.Aenderung = true;
    // Variant 1 is copied before variant 0 is raised to 15 000, so it keeps 12 000 and the saving
    // becomes 15 000 - 12 000 = 3 000 kWh/a. In the other order both variants would be equal and
    // the saving 0.
    R(1) = R(0);
    R(0).Qp = 15000;
    lines.clear();
    // The base variant has nothing to be compared with, so the savings block is left out and a
    // message is given. The next call, for variant 1, prints it.
    Form("Sondernachweise", 0);
    EXPECT_FALSE(Text().contains(S("Einsparungen gegenüber den Stammdaten")));
    EXPECT_TRUE(Meldungen().contains(S("da der Bestand nicht berechnet wurde")));
    Form("Sondernachweise", 1);
    EXPECT_TRUE(Text().contains(S("Einsparungen gegenüber den Stammdaten:")));
    EXPECT_TRUE(Text().contains(S("Primärenergie Qp:\t3.000 kWh/a"))) << Text().toStdString();

    // A floor area of 0 marks a variant without results, and the form answers with a sentence
    // instead of figures per square metre.
    R(0).An = 0;
    Form("Sondernachweise", 0);
    EXPECT_TRUE(Text().contains(S("Es liegen keine Ergebnisse für den Sondernachweis vor.")));
}

// --- renewable electricity --------------------------------------------------------------------

TEST_F(SondernachweisTest, RenewableElectricityFlatRateMonthlyAndWithout)
{
    Mode(modeGEG);
    TPCommonDaten& r = R();
    // With 300 m² and two storeys the minimum output is 0.03 × 300 / 2 = 4.5 kW.
    r.nG = 2;
    // In watts: 6 000 W are 6 kWp, giving 6 × 200 = 1 200 kWh with storage and 6 × 150 = 900 kWh
    // without.
    r.PV_TotalNominalPower = 6000;
    r.BRegEnergyIsExceedingMinimumRequirements = true;
    r.Qbstrom = 4000;
    r.Qp_pv = 1500;
    EXPECT_DOUBLE_EQ(*PVMindestleistungWG(300, 2), 4.5);
    // Zero storeys give no value, which avoids the division by zero.
    EXPECT_FALSE(PVMindestleistungWG(300, 0));
    // The storage flag picks the basic credit, the creditable part of the demand and the cap
    // together. The demand of 4 000 counts in full or by 0.70, that is 2 800. Both caps rest on
    // the same base: 6 750 / 0.45 = 4 500 / 0.30 = 15 000.
    const struct {
        bool speicher;
        const char* grund;
        const char* anteil;
        const char* maximum;
    } cases[] = {
        {true, "anrechenbarer Grundanteil von 200 kWh Primärenergie/a je kW-Peak PV-Anlage:\t1.200\tkWh/a",
         "anrechenbarer Anteil (1,00) des Strombedarfes (als Primärenergie):\t4.000\tkWh/a",
         "Maximalwert der Anrechnung aus 45% der Primärenergie des Referenzgebäudes:\t6.750\tkWh/a"},
        {false, "anrechenbarer Grundanteil von 150 kWh Primärenergie/a je kW-Peak PV-Anlage:\t900\tkWh/a",
         "anrechenbarer Anteil (0,70) des Strombedarfes (als Primärenergie):\t2.800\tkWh/a",
         "Maximalwert der Anrechnung aus 30% der Primärenergie des Referenzgebäudes:\t4.500\tkWh/a"},
    };
    for (const auto& c : cases) {
        // r refers to the document's record, so the next Form() already sees the changed flag.
        r.bRegEnergyStorageIsConsidered = c.speicher;
        Form("PV-Strom");
        const QString t = Text();
        EXPECT_TRUE(t.contains(S("Strom aus erneuerbaren Energien gemäß ") + doc->strLawVersion));
        EXPECT_TRUE(t.contains(S("0,03kW * An / ng = 4,50 kW. (GEG §23 Abs. 2)"))) << t.toStdString();
        EXPECT_TRUE(t.contains(S(c.grund))) << t.toStdString();
        EXPECT_TRUE(t.contains(S(c.anteil))) << t.toStdString();
        EXPECT_TRUE(t.contains(S(c.maximum))) << t.toStdString();
        // Compares presence with the flag, so the storage line must appear with storage and must
        // be missing without it.
        EXPECT_EQ(t.contains(S("Stromspeicher mit einer Nennkapazität")), c.speicher);
        // The credited total is the stored 1 500 in both cases; the form does not work it out
        // again from the three lines above.
        EXPECT_TRUE(t.contains(S("gesamte angerechnete Primärenergie aus regenerativ erzeugtem Strom:\t1.500\tkWh/a")));
    }

    // The monthly balance: the table and the climate line by mode.
    r.bRegEnergyMonthly = true;
    r.AnteilPV = 0.25f;
    // Equal months keep the sums easy to follow: a yield of 12 × 500 = 6 000, a demand of 12 ×
    // (400 - 100) = 3 600 and a use of 12 × 100 = 1 200. The remaining 6 000 - 1 200 = 4 800 is
    // fed into the grid.
    for (int m = 0; m < 12; ++m) {
        r.Qpv_inv[std::size_t(m)] = 500;
        r.Qstrom[std::size_t(m)] = 400;
        r.Qstrom_WK[std::size_t(m)] = 100;
        r.Qpv_GEG[std::size_t(m)] = 100;
    }
    Form("PV-Strom");
    const TDocTable* pv = Table(S("PVT2_77"));
    ASSERT_TRUE(pv);
    // Three heading rows come first, so January is row 3, December row 14 and the sum row 15.
    EXPECT_EQ(Cell(*pv, 0, 3), S("Januar"));
    EXPECT_EQ(Cell(*pv, 1, 3), S("500"));
    EXPECT_EQ(Cell(*pv, 3, 14), S("300"));
    EXPECT_EQ(Cell(*pv, 1, 15), S("6.000"));
    EXPECT_EQ(Cell(*pv, 3, 15), S("3.600"));
    EXPECT_EQ(Cell(*pv, 4, 15), S("1.200"));
    QString t = Text();
    EXPECT_TRUE(t.contains(S("Strahlungsstärke des Referenzklimas Potsdam")));
    EXPECT_TRUE(t.contains(S("ins Netz eingespeister Strom:\t4.800\tkWh/a")));
    EXPECT_TRUE(t.contains(S("durch regenerativ erzeugten Strom gedeckter Bedarf (Endenergie):\t833\tkWh/a"))) << t.toStdString();
    // The monthly balance replaces the flat-rate credit, so none of the flat-rate lines may
    // remain.
    EXPECT_FALSE(t.contains(S("Grundanteil")));
    Mode(modeFree);
    doc->KDat.Ort = S("Testort");
    // Calls the block directly with counter 5, which gives the table name "PVT2_5". A free
    // calculation names the project's own location in place of the reference climate.
    WritePVStrom(Ausgabe(), 0, 5);
    EXPECT_TRUE(Text().contains(S("Strahlungsstärke der Klimadaten Testort unter Verwendung")));
    EXPECT_TRUE(Table(S("PVT2_5")));

    // No PV: the warning, then the balance.
    r.PV_TotalNominalPower = 0;
    r.bRegEnergyMonthly = false;
    r.Qp_pv = 0;
    lines.clear();
    WritePVStrom(Ausgabe(), 0, 5);
    // The warning goes to the messages while the report itself still gets the demand and a credit
    // of 0.
    EXPECT_TRUE(Meldungen().contains(S("Für die Anrechnung von regenerativ erzeugtem Strom liegt keine gültige Berechnung vor.")));
    t = Text();
    EXPECT_TRUE(t.contains(S("gesamter Strombedarf (Endenergie/Hilfsenergie) des Gebäudes:\t4.000\tkWh/a")));
    EXPECT_TRUE(t.contains(S("gesamte angerechnete Primärenergie aus regenerativ erzeugtem Strom:\t0\tkWh/a")));
    EXPECT_FALSE(t.contains(S("Stromertrag aus")));
}

// --- component requirement proof --------------------------------------------------------------

TEST(Bauteilnachweis, RoundedVerdictAndNoRequirement)
{
    // Both values are rounded to two decimals before they are compared: 0.244 becomes 0.24 and
    // meets 0.24, whereas 0.246 becomes 0.25 and does not. A requirement of -1 or 0 is met by any
    // of the U-values given with it.
    const struct {
        double u, r;
        bool ok;
    } cases[] = {
        {0.244, 0.24, true},  {0.246, 0.24, false}, {0.5, -1, true},
        {0.5, 0.0, true},     {0.5, 0.000005, true},  // below 0,00001 there is no requirement
        {0.24, 0.24, true},   {1.305, 1.3, true},     // 1,305 rounds to 1,30 or 1,31 by its binary value
    };
    for (const auto& c : cases)
        EXPECT_EQ(BauteilErfuellt(c.u, c.r), c.ok) << c.u << " " << c.r;
}

TEST_F(SondernachweisTest, ComponentProofByModeWithWindowsOrBuildUps)
{
    lines.clear();
    // Still in the funding mode from SetUp, so the form is refused by a message and writes no
    // heading.
    Form("Bauteilnachweis");
    EXPECT_FALSE(Text().contains(S("Bauteilnachweis für")));
    EXPECT_TRUE(Meldungen().contains(S("Formular \"Bauteilnachweis\" ist nur bei Berechnungsmodus Bauteilnachweis möglich.")));

    Mode(modeGEGElements);
    // Refers to the object held by a, so Form() or Ausgabe() must not be called again in this
    // test; either would leave aus dangling.
    TfrmAusgabe& aus = Ausgabe();
    TMemTable& aufbau = aus.Tabelle(S("AufbauTabelle"));
    TMemTable& faufbau = aus.Tabelle(S("FAufbauTabelle"));
    TMemTable& fenster = aus.Tabelle(S("FensterTabelle"));
    // The helper below steps to row 1 of the first table and row 0 of the second, so these rows
    // have to exist in the sample project.
    ASSERT_GE(aufbau.RecordCount(), 2);
    ASSERT_GE(faufbau.RecordCount(), 1);
    // Moves to the given row by counting from the first one and then writes the field; Post
    // completes the change before another row is visited.
    auto set = [](TMemTable& t, int row, const char* field, const QVariant& v) {
        t.First();
        for (int i = 0; i < row; ++i)
            t.Next();
        t.Edit();
        t.FieldByName(S(field)).SetValue(v);
        t.Post();
    };
    set(aufbau, 0, "BTNachweisTyp", 1);  // 0,24
    set(aufbau, 0, "UWert", 0.244);
    set(aufbau, 0, "Bauteilname", S("Wand 100 %"));
    set(aufbau, 1, "BTNachweisTyp", 1);
    set(aufbau, 1, "UWert", 0.246);
    set(faufbau, 0, "BTNachweisTyp", 10);  // 1,3
    set(faufbau, 0, "Uw", 1.2);
    // Requirements keyed by type number, taken from the reference tables. Type 1 must be known,
    // otherwise the verdicts below would rest on a missing requirement.
    const TBauteilAnforderungen typen = BauteilAnforderungen(ref.BTNachweisLookup);
    ASSERT_TRUE(typen.contains(1));
    // The final argument selects the funding mode's list. The types set here are 1 and 10, so the
    // same call with true returns nothing.
    auto posten = BauteilnachweisPosten(aufbau, faufbau, fenster, typen, false);
    int bauteile = 0, fensterPosten = 0;
    for (const TBauteilPosten& b : posten)
        (b.Art == S("Bauteil") ? bauteile : fensterPosten)++;
    EXPECT_EQ(bauteile, 2);
    // Windows on the build-up are listed, the build-up itself is not.
    int fensterMitAufbau = 0;
    // The first window build-up is the one given a type above, so the number of windows pointing
    // to its ID is the number of entries expected.
    const int aufbauID = faufbau.Rows().first().Value(S("ID")).toInt();
    for (const TRowRef& f : fenster.Rows())
        fensterMitAufbau += f.Value(S("AufbauID")).toInt() == aufbauID;
    EXPECT_EQ(fensterPosten, fensterMitAufbau);
    // The funding mode lists only types above 100.
    EXPECT_TRUE(BauteilnachweisPosten(aufbau, faufbau, fenster, typen, true).empty());

    // Heading and form are written straight into the held output, because Form() would build a new
    // one.
    aus.InsertFormHeading(S("x"), 0);
    WriteBauteilnachweisFormular(aus, 0, 77);
    const QString t = Text();
    EXPECT_TRUE(t.contains(S("Bauteilnachweis für bestehende Bauteile")));
    EXPECT_TRUE(t.contains(S("Nachweis gemäß GEG § 48 und Anlage 7")));
    // The name's percent sign has to come out unchanged, and 0.244 is printed with the same two
    // decimals that the verdict uses.
    EXPECT_TRUE(t.contains(S("Bauteil Wand 100 %: U = 0,24 W/(m²K)")));
    EXPECT_TRUE(t.contains(S("Anforderung U-Wert: 0,24 W/(m²K)")));
    EXPECT_TRUE(t.contains(S("Nachweis eingehalten")));
    EXPECT_TRUE(t.contains(S("Nachweis nicht eingehalten")));
    EXPECT_TRUE(t.contains(S("Wohngebäude und Zonen von Nichtwohngebäuden mit Innentemperaturen")));

    // Without windows the build-ups are listed.
    while (!fenster.IsEmpty()) {
        // Delete removes the current row, so the cursor goes back to the first one in each round
        // until the table is empty.
        fenster.First();
        fenster.Delete();
    }
    posten = BauteilnachweisPosten(aufbau, faufbau, fenster, typen, false);
    // Guards the back() calls below, which need at least one entry.
    ASSERT_FALSE(posten.empty());
    EXPECT_EQ(posten.back().Art, S("Fenster"));
    EXPECT_DOUBLE_EQ(posten.back().U, 1.2);
}

// --- life-cycle requirement -------------------------------------------------------------------

TEST_F(SondernachweisTest, LCARequirementLinesOfQNGPlus)
{
    // The form needs this law, the life-cycle option and the chosen QNG level, along with the
    // funding mode from SetUp.
    Law(5);
    doc->Optionen.QNG_LCA = true;
    // The level is a field of the second project table, not of the one P() returns.
    SetField(doc->PTabellen->ProjektTabelle2, "QNGModus", 1);
    Form("Ökobilanz Anforderungen");
    const QString t = Text();
    EXPECT_TRUE(t.contains(S("Anforderungsniveau LCA")));
    EXPECT_TRUE(t.contains(S("Anforderungen Wohngebäude QNG PLUS:\nGWP <= 24,0 kg/(m²a)\nQp,ne <= 96,0 kWh/(m²a)")))
        << t.toStdString();
    Law(3);
    lines.clear();
    // With just the law changed back, the same project is refused, so the law alone decides here.
    Form("Ökobilanz Anforderungen");
    EXPECT_FALSE(Text().contains(S("Anforderungsniveau LCA")));
    EXPECT_TRUE(Meldungen().contains(S("Formular \"Anforderung LCA\" ist nur für eine BEG-Berechnung nach GEG 2023/24 oder GModG möglich.")));
}

// --- efficiency scales ------------------------------------------------------------------------

const skalen::TMarke* Marke(const skalen::TBild& b, const char* datei)
{
    // Returns the first mark drawn from the named picture file, or nullptr. The pointer leads into
    // b, so it must not be kept once b is assigned again.
    for (const auto& m : b.Marken)
        if (m.Datei == S(datei))
            return &m;
    return nullptr;
}
// Same search over the captions, matching the whole text; "225" does not find a caption that
// merely contains it.
const skalen::TText* Text(const skalen::TBild& b, const QString& text)
{
    for (const auto& t : b.Texte)
        if (t.Text == text)
            return &t;
    return nullptr;
}

TEST(Skalen, ResidentialFinalEnergyPointerTextsAndClass)
{
    // The pointer sits at qe × 11.36, rounded: 120 gives 1 363 and 135.2 gives 1 536. It is held
    // between 0 and 2 940, so 300 does not reach its 3 408 and -5 stays at 0. The caption stands
    // 452 to the right of the pointer on the left part of the scale, and from beyond 135.2 it is
    // right-aligned at an offset of 268.
    const struct {
        double qe;
        int x;
        int textX;
        skalen::TAusrichtung seite;
        const char* klasse;
    } cases[] = {
        {120, 1363, 1815, skalen::links, "D"},
        {300, 2940, 3208, skalen::rechts, "H"},
        {250, 2840, 3108, skalen::rechts, "H"},  // 250 and more is H
        {-5, 0, 452, skalen::links, "A+"},
        {135.2, 1536, 1988, skalen::links, "E"},  // the switch point itself stays left
    };
    for (const auto& c : cases) {
        skalen::TWerte w;
        w.qe = c.qe;
        const skalen::TBild b = skalen::ScaleQe(w);
        EXPECT_EQ(b.Hintergrund, S("Skala3.png"));
        const auto* pu = Marke(b, "PU2.png");
        ASSERT_TRUE(pu);
        // The picture is placed 274 to the right of the scale position.
        EXPECT_EQ(pu->X, c.x + 274) << c.qe;
        EXPECT_EQ(pu->Y, 247);
        const auto* caption = Text(b, S("Endenergiebedarf dieses Gebäudes"));
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->X, c.textX) << c.qe;
        EXPECT_EQ(caption->Ausrichtung, c.seite) << c.qe;
        const auto* gross = Text(b, S(c.klasse));
        ASSERT_TRUE(gross);
        // Height 150 marks the class the house belongs to; the loop below makes sure that no
        // second letter is enlarged.
        EXPECT_EQ(gross->Hoehe, 150) << c.qe;
        int grosse = 0;
        for (const auto* n : skalen::KlassenNamen)
            grosse += Text(b, S(n))->Hoehe == 150;
        EXPECT_EQ(grosse, 1) << c.qe;
    }
    skalen::TWerte w;
    w.qe = 120;
    const skalen::TBild b = skalen::ScaleQe(w);
    EXPECT_EQ(Text(b, S("D"))->X, 1666);
    EXPECT_EQ(Text(b, S("D"))->Y, 626);
    EXPECT_EQ(Text(b, S("120,0 kWh/(m²a)"))->Y, 427);
    // Nine classes need eight dividing lines.
    EXPECT_EQ(b.Linien.size(), 8u);
    EXPECT_EQ(b.Linien.front().X1, 701);  // 30 × 11,36 + 360
    EXPECT_EQ(Text(b, S(">250"))->X, 3300);
    // One step of 25 kWh is 25 × 11.36 = 284 wide, and 225 is the ninth step.
    EXPECT_EQ(Text(b, S("225"))->X, 360 + 284 * 9);
}

TEST(Skalen, PrimaryEnergyAndNonResidentialAdaptiveScale)
{
    skalen::TWerte w;
    // Far beyond the end of the scale: the pointer stops at 1 780.
    w.qp = 500;
    w.zulQANeubau = 50;
    skalen::TBild b = skalen::ScaleQp(w);
    EXPECT_EQ(b.Hintergrund, S("Skala2.png"));
    EXPECT_EQ(Marke(b, "PU.bmp")->X, 1780 + 149);
    EXPECT_EQ(Marke(b, "GEG1.png")->X, 198 - 208);  // n(197,5) = 198
    // Positions ending in .5 go to the even neighbour, so 197.5 becomes 198 but 276.5 becomes 276.
    // Rounding halves up would shift this mark by one.
    EXPECT_EQ(Marke(b, "GEG2.png")->X, 276 + 175);  // n(276,5): halves to even
    EXPECT_EQ(Text(b, S("Dieses Gebäude:"))->Ausrichtung, skalen::rechts);

    // Resets all inputs, so nothing from the residential case carries over.
    w = {};
    w.PrjMode = prjNWG;
    w.zulQAAltbau = 200;
    w.zulQANeubau = 100;
    w.qp = 90;
    // Ten steps of 60 make the scale end at 600, as the ">600" caption says.
    EXPECT_EQ(skalen::SchrittNWG(200), 60);
    b = skalen::ScaleQp(w);
    EXPECT_EQ(b.Hintergrund, S("Skala3.png"));
    // 3 020 units over ten steps are 302 per step, starting at 370.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(Text(b, QString::number(60 * i))->X, 370 + 302 * i);
    EXPECT_TRUE(Text(b, S(">600")));
    EXPECT_EQ(Marke(b, "PU2.png")->X, 453 + 284);  // 3 020 / 600 × 90 = 453
    // The limits use the same factor: 3 020 / 600 × 100 = 503 and, for 200, 1 007.
    EXPECT_EQ(Marke(b, "GEG21.png")->X, 503 - 438);
    EXPECT_EQ(Marke(b, "GEG22.png")->X, 1007 + 320);

    // A step of 0: the bare scale with its title.
    w.zulQAAltbau = 1;
    b = skalen::ScaleQp(w);
    // A step of 0 leaves the scale without a range to divide by, so neither pointers nor limits
    // are placed.
    EXPECT_TRUE(b.Marken.empty());
    ASSERT_EQ(b.Texte.size(), 1u);
    EXPECT_EQ(b.Texte[0].Text, S("Primärenergiebedarf \"Gesamtenergieeffizienz\""));
    w.qe = 0.2;
    EXPECT_EQ(skalen::ScaleQe(w).Texte.size(), 1u);

    // Both on one scale: q_e below, q_p above.
    w.zulQAAltbau = 200;
    w.qe = 150;
    b = skalen::ScaleQeQp(w);
    // 3 020 / 600 × 150 = 755. The value of qp is still 90 from above.
    EXPECT_EQ(Marke(b, "PO2.png")->X, 755 + 284);
    EXPECT_EQ(Marke(b, "PO2.png")->Y, 884);
    EXPECT_EQ(Marke(b, "PU2.png")->Y, 247);
    EXPECT_EQ(b.Stift, 6);
}

TEST(Skalen, PicturesDrawnOnTheirBackgrounds)
{
    const QString bmp = QStringLiteral(TRV_SOURCE_RESOURCE_DIR "BMP");
    skalen::TWerte w;
    w.qe = 120;
    w.qp = 130;
    w.zulQANeubau = 50;
    const QImage qe = skalen::Zeichne(skalen::ScaleQeQp(w), bmp, S("Arial"));
    // A null image here would mean that the background could not be read from the resource folder.
    ASSERT_FALSE(qe.isNull());
    EXPECT_EQ(qe.size(), QSize(3500, 1200));
    const QImage qp = skalen::Zeichne(skalen::ScaleQp(w), bmp, S("Arial"));
    EXPECT_EQ(qp.size(), QSize(2100, 600));
    // The pointer is dark where it stands, the band coloured, the paper white.
    EXPECT_LT(qGray(qe.pixel(1363 + 274 + 86, 380)), 80);
    EXPECT_GT(qGray(qe.pixel(3450, 50)), 250);
    // Samples the colour band near both ends: green must prevail on the left and red on the right.
    const QRgb band = qe.pixel(400, 530);
    EXPECT_GT(qGreen(band), qRed(band));
    const QRgb ende = qe.pixel(3100, 530);
    EXPECT_GT(qRed(ende), qGreen(ende));
    // The large class name is drawn: dark pixels in its box.
    int dunkel = 0;
    // Looks at a box around the class letter D, 130 × 120 pixels. A few hundred dark pixels cannot
    // come from a thin line, so the letter must have been painted.
    for (int y = 520; y < 640; ++y)
        for (int x = 1600; x < 1730; ++x)
            dunkel += qGray(qe.pixel(x, y)) < 60;
    EXPECT_GT(dunkel, 500);
    // A folder that does not exist yields a null image, which callers can test for.
    EXPECT_TRUE(skalen::Zeichne(skalen::ScaleQe(w), S("/nicht/da"), S("Arial")).isNull());
}

}  // namespace
