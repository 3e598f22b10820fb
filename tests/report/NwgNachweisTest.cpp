// The GEG proof, the calculation parameters and the special proofs of the non-residential report,
// written into a report form. Every result figure is invented test data set into the variant's
// record; the mean U-values are handed in as the kernel would give them.

#include "AusgabeTestSupport.h"

#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "report/sections/Kurzergebnisse.h"
#include "report/sections/nwg/GegProof.h"
#include "report/sections/nwg/Gesetzesfakten.h"
#include "report/sections/nwg/ParameterText.h"
#include "report/sections/Sondernachweis.h"

namespace {

// Checks what the non-residential report writers print: the GEG proof, the parameter text, the
// special proofs and the short results. The fixture fills the record of variant 0, a test changes
// options, table fields or figures, and Ausgabe() builds a new form over the same document, into
// which a writer prints. The assertions read that form back through Text(), Table() and Cell().
// Data must be set before the writer runs, and a table reference ends with the next Ausgabe(). A
// few tests skip the form and check the functions for factors, levels and values directly.
QString S(const char* text) { return QString::fromUtf8(text); }

// Writes one field of the row found by key and value, or of the first row when no key is given.
// ASSERT_TRUE leaves this helper only: a key that is not found marks the test as failed and writes
// nothing, but the calling test goes on.
void SetField(TMemTable& t, const char* field, const QVariant& v, const char* key = nullptr, int value = 0)
{
    if (key)
        ASSERT_TRUE(t.Locate(QString::fromLatin1(key), value));
    else
        t.First();
    t.Edit();
    t.FieldByName(QString::fromLatin1(field)).SetValue(v);
    t.Post();
}

// Test data: both classes present and met.
TNwgMittlereU BeideKlassen()
{
    TNwgMittlereU u;
    u.Normal.Vorhanden = u.Niedrig.Vorhanden = true;
    // A group holds the present U-value, its limit and the verdict, in the order opaque,
    // transparent, curtain wall, rooflight. The verdict is stored, not derived from the numbers,
    // so a test can set it apart from them.
    u.Normal.Gruppen = {{{0.25f, 0.28f, true}, {1.2f, 1.5f, true}, {1.3f, 1.5f, true}, {2.0f, 2.5f, true}}};
    u.Niedrig.Gruppen = {{{0.30f, 0.35f, true}, {1.6f, 1.9f, true}, {1.7f, 1.9f, true}, {2.5f, 3.1f, true}}};
    return u;
}

// Fixture for a non-residential building under law mode 5. Tests alter the data through R(), Law()
// and SetField() and then run a writer on the form from Ausgabe(). The form is built on the
// document, so TearDown() drops it before the base class cleans up.
class NwgNachweisTest : public TAusgabeProjektTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        doc->PrjMode = prjNWG;
        doc->Modus = modeGEG;
        Law(5);
        // Test data: a school of 2 000 m² that meets the primary energy requirement.
        TPCommonDaten& r = R();
        // These figures give 160,000 / 2,000 = 80 kWh/(m²a) against 200,000 / 2,000 = 100, so the
        // requirement is met until a test changes them. The envelope area is the divisor of the
        // transmission figures.
        r.An = 2000;
        r.AHuelle = 4200;
        r.Qp = 160000;
        r.zulQp = 200000;
        r.zulQA = 100;
        r.b65EERequired = false;
    }
    void TearDown() override
    {
        a.reset();
        TAusgabeProjektTest::TearDown();
    }
    // Gives the stored record, not a copy: a write through it changes what the next writer reads.
    TPCommonDaten& R(int v = 0) { return doc->PResultsData[std::size_t(v)]; }
    void Law(int mode)
    {
        // The mode number does not bring the law texts along; ApplyLawTexts() must follow it so
        // that printed names match the mode.
        doc->Optionen.GEGMode = std::uint8_t(mode);
        doc->ApplyLawTexts();
    }
    // Replaces the current form by a new one for the given variant. The old form and its document
    // are destroyed, so pointers from Table() and references from Proof() end here, while a
    // QString from Text() stays valid.
    TfrmAusgabe& Ausgabe(int variante = 0)
    {
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, variante);
        Prepare(*a);
        a->ResSubDir = S("WP/");
        a->AttachVariantTables(variante);
        return *a;
    }
    const TDocTable* Table(const QString& name) const
    {
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable && b.table.name == name)
                return &b.table;
        return nullptr;
    }
    // Takes the column first, although the table stores rows first. A cell outside the table gives
    // a marker text, so a missing cell cannot pass for an empty one. Blanks are cut at both ends
    // only; those inside count in a comparison.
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
    // Runs the GEG proof as block 77, a number that reappears in the table name, and returns that
    // table of the new form.
    const TDocTable& Proof(const TNwgMittlereU& u, int variante = 0)
    {
        WriteNwgGEGNachweis(Ausgabe(variante), variante, 77, u);
        const TDocTable* t = Table(S("ENEVNWG_77"));
        // ASSERT cannot be used in a function that returns a value. A missing table is recorded
        // here and an empty one returned, so the caller's cell reads give the marker text and no
        // null pointer is followed.
        EXPECT_NE(t, nullptr);
        static const TDocTable none;
        return t ? *t : none;
    }
};

// --- GEG proof --------------------------------------------------------------------------------

TEST_F(NwgNachweisTest, ProofByLawVersionAndRule)
{
    // Rows with both classes present: 5 for each class, 1 empty row and 4 for the primary energy
    // proof, together 15. That puts its heading in row 11, the factor in row 13 and the verdict in
    // row 14. For an extension the last 4 shrink to 1 empty row, which gives 12.
    enum Fall { Neubau, Aenderung, Anbau };
    const struct {
        int law;
        Fall fall;
        bool oeffentlich;
        const char* regel;   // part of the rule line
        const char* faktor;  // in the q_P line; nullptr: no primary energy rows
        int ee;              // 0 none, 2020, 71
    } cases[] = {
        {3, Neubau, false, "Anforderungen des GEG geführt", "* 0,75 =", 2020},
        {4, Neubau, false, "Anforderungen des GEG geführt", "* 0,55 =", 2020},
        {4, Aenderung, false, "GEG § 50 Abs. 1 Nr. 2", "* 1,40 =", 0},
        {4, Aenderung, true, "GEG § 50 Abs. 1 Nr. 2", "* 1,40 =", 2020},
        {5, Neubau, false, "Anforderungen des GEG geführt", "* 0,55 =", 71},
        {5, Anbau, false, "gemäß GEG § 51 geführt", nullptr, 0},
        {6, Neubau, false, "Anforderungen des GModG geführt", "* 0,55 =", 0},
        {6, Anbau, false, "gemäß GModG § 39 geführt", nullptr, 0},
        {6, Aenderung, false, "GModG § 38 Abs. 1 Nr. 2", "* 1,40 =", 0},
        {7, Neubau, false, "Anforderungen des GModG geführt", "* 0,55 =", 0},
        {7, Anbau, false, "gemäß GEG § 51 geführt", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "law " << c.law << " case " << int(c.fall) << " public " << c.oeffentlich);
        Law(c.law);
        // Both options are set on each pass, since the cases share one document and a flag left
        // from the case before would select another rule.
        doc->Optionen.Aenderung = c.fall == Aenderung;
        doc->Optionen.Anbau = c.fall == Anbau;
        SetField(doc->PTabellen->ProjektTabelle, "PublicBuilding", c.oeffentlich);
        const TDocTable& t = Proof(BeideKlassen());
        EXPECT_TRUE(Text().contains(S(c.regel))) << Text().left(400).toStdString();
        EXPECT_EQ(Text().contains(S("Das Gebäude ist ein öffentliches Gebäude.")), c.oeffentlich);
        if (c.faktor) {
            ASSERT_EQ(t.rows.size(), 15);  // 0-10 and 15-18
            EXPECT_TRUE(Cell(t, 0, 11).contains(S("Nachweis des Jahres-Primärenergiebedarfes nach ")));
            EXPECT_TRUE(Cell(t, 0, 13).contains(S(c.faktor))) << Cell(t, 0, 13).toStdString();
            EXPECT_EQ(Cell(t, 0, 13).contains(S("mit 40% Zuschlag für Umbau")), c.fall == Aenderung);
            EXPECT_EQ(Cell(t, 0, 14), S("Der Nachweis wurde erfüllt!"));
        } else {
            ASSERT_EQ(t.rows.size(), 12);  // the primary energy proof is gone, its last row stays empty
            EXPECT_FALSE(Text().contains(S("Jahres-Primärenergiebedarfes")));
            EXPECT_EQ(Cell(t, 0, 11), QString());
        }
        // The two sentences belong to two renewable energy proofs. Under law 4 a change expects
        // the 2020 one only for a public building; the cases of laws 6 and 7 expect neither.
        const bool ee71 = Text().contains(S("Der Nachweis der Nutzung erneuerbarer Energie nach "));
        const bool ee2020 = Text().contains(S("Mit den angegebenen Maßnahmen ist der Nachweis"));
        EXPECT_EQ(ee71, c.ee == 71);
        EXPECT_EQ(ee2020, c.ee == 2020);
    }
}

// An absent class shrinks from 5 rows to 1 row with a notice, and the rows below move up. One
// class left gives 5 + 1 + 1 + 4 = 11 rows, none gives 1 + 1 + 1 + 4 = 7, so the primary energy
// heading moves from row 11 to row 7 or row 3.
TEST_F(NwgNachweisTest, MeanUTablesWithEmptyClassesAndVerdicts)
{
    const QString leerNormal = S("Es sind  für den Nachweis der mittleren U-Werte keine Gebäudeteile mit Innentemperaturen "
                                 ">= 19°C vorhanden.");
    const QString leerNiedrig = S("Es sind für den Nachweis der mittleren U-Werte keine Gebäudeteile mit Innentemperaturen "
                                  "< 19°C vorhanden.");
    {
        TNwgMittlereU u = BeideKlassen();
        u.Niedrig.Vorhanden = false;
        const TDocTable& t = Proof(u);
        ASSERT_EQ(t.rows.size(), 11);
        EXPECT_TRUE(Cell(t, 0, 0).startsWith(S("Nachweis der mittleren U-Werte nach GEG 2024 für normal beheizte")));
        EXPECT_EQ(Cell(t, 1, 2), S("vorh. mittl. U-Wert"));
        EXPECT_EQ(Cell(t, 0, 3), S("opake Außenbauteile:\ntransparente Außenbauteile:\nVorhangfassaden:\nOberlichtsysteme:"));
        EXPECT_EQ(Cell(t, 1, 3), S("0,25 W/(m²K)\n1,20 W/(m²K)\n1,30 W/(m²K)\n2,00 W/(m²K)"));
        EXPECT_EQ(Cell(t, 2, 3), S("0,28 W/(m²K)\n1,50 W/(m²K)\n1,50 W/(m²K)\n2,50 W/(m²K)"));
        EXPECT_EQ(Cell(t, 0, 4), S("Der Nachweis wurde erfüllt!"));
        EXPECT_EQ(Cell(t, 0, 5), leerNiedrig);  // directly below, no empty rows
        EXPECT_TRUE(Cell(t, 0, 7).contains(S("Jahres-Primärenergiebedarfes")));
    }
    {
        const TDocTable& t = Proof(TNwgMittlereU{});
        ASSERT_EQ(t.rows.size(), 7);
        EXPECT_EQ(Cell(t, 0, 0), leerNormal);
        EXPECT_EQ(Cell(t, 0, 1), leerNiedrig);
        EXPECT_TRUE(Cell(t, 0, 3).contains(S("Jahres-Primärenergiebedarfes")));
    }
    {
        TNwgMittlereU u = BeideKlassen();
        // One failing group is enough to fail its class, although its 2.5 lies below the limit
        // 3.1. The classes are judged apart: row 4 stays met while row 9 turns.
        u.Niedrig.Gruppen[3].Erfuellt = false;  // skylights only
        const TDocTable& t = Proof(u);
        EXPECT_EQ(Cell(t, 0, 4), S("Der Nachweis wurde erfüllt!"));
        EXPECT_EQ(Cell(t, 0, 9), S("Der Nachweis wurde nicht erfüllt!"));
        EXPECT_TRUE(Cell(t, 0, 5).contains(S("für niedrig beheizte Gebäudeteile\n(Solltemperatur < 19°C)")));
    }
}

// Equality meets the requirement, 220,000 against 200,000 is a deviation of 10 %, and a divisor of
// zero prints a dash in place of a number.
TEST_F(NwgNachweisTest, PrimaryEnergyFiguresEqualityCreditAndZeroDivisors)
{
    const struct {
        // The verdict follows Qp against zulQp, not the printed specific figures: with zulQp 0 it
        // fails although 80 lies below the record's zulQA of 100, and with An 0 it is met. A
        // credit of 0.01 prints no line, 0.02 does, and without floor area even 5,000 prints none.
        float qp, zulQp, an, qpPv;
        const char* vorh;  // cell (1, 17)
        bool erfuellt, gutschrift;
    } cases[] = {
        {200000, 200000, 2000, 0, "vorh. qP = 100,0 kWh/(m²a)\n(qP nachzuweisendes Gebäude: 0,0 %)", true, false},
        {220000, 200000, 2000, 0.01f, "(qP nachzuweisendes Gebäude: 10,0 %)", false, false},
        {160000, 200000, 2000, 0.02f, "(qP nachzuweisendes Gebäude: -20,0 %)", true, true},
        {160000, 0, 2000, 5000, "(qP nachzuweisendes Gebäude: - %)", false, true},
        {160000, 200000, 0, 5000, "vorh. qP = - kWh/(m²a)", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vorh);
        R().Qp = c.qp;
        R().zulQp = c.zulQp;
        R().An = c.an;
        R().Qp_pv = c.qpPv;
        const TDocTable& t = Proof(BeideKlassen());
        EXPECT_TRUE(Cell(t, 1, 13).contains(S(c.vorh))) << Cell(t, 1, 13).toStdString();
        EXPECT_EQ(Cell(t, 0, 14), c.erfuellt ? S("Der Nachweis wurde erfüllt!") : S("Der Nachweis wurde nicht erfüllt!"));
        EXPECT_EQ(Cell(t, 1, 13).contains(S("regenerativer Stromertrag")), c.gutschrift);
    }
}

// Law 7 is the case that needs two separate factors: 0.55 for the proof but 0.75 for the savings.
// For a changed building the proof factor is 1.4 under the five laws tested.
TEST_F(NwgNachweisTest, LawFactsKeepProofAndSavingsFactorsApart)
{
    const struct {
        int law;
        double nachweis, einsparung;
    } cases[] = {{3, 0.75, 0.75}, {4, 0.55, 0.55}, {5, 0.55, 0.55}, {6, 0.55, 0.55}, {7, 0.55, 0.75}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NwgNachweisFaktor(c.law, false), c.nachweis) << c.law;
        EXPECT_DOUBLE_EQ(NwgNachweisFaktor(c.law, true), 1.4) << c.law;
        EXPECT_DOUBLE_EQ(Gesetzesfakten(c.law).EinsparFaktor, c.einsparung) << c.law;
    }
}

// --- calculation parameters -------------------------------------------------------------------

TEST_F(NwgNachweisTest, ParameterTextLines)
{
    TMemTable& v = doc->PTabellen->VariantenTabelle;
    TNwgKernelParameter k;
    k.Laenge = 40;
    k.Breite = 15;
    k.Geschosshoehe = 3.5f;
    k.Geschosse = 3;
    k.Lambda = 2;
    k.Rho = 2000000;
    k.Windabschirmung = 0.05f;
    k.Grundwasser = true;
    k.GrundwasserTiefe = 2;
    k.GrundwasserGeschwindigkeit = 0.5f;
    // Builds a new form on each call and captures k by reference, so a text shows the tables,
    // options and parameters as they are at that call.
    auto write = [&] {
        WriteNwgParameterText(Ausgabe(), 0, k);
        return Text();
    };

    // The room height equals the storey height of k, and only the storey height line is expected.
    // The second run lowers it to 3.0 and also switches the simplified procedure off, so this test
    // does not tell the two conditions apart.
    SetField(v, "HRoom", 3.5, "Nr", 0);
    SetField(v, "DKategorie", 5, "Nr", 0);
    SetField(v, "n50", 1.5, "Nr", 0);
    SetField(v, "aBiogas", 50.0, "Nr", 0);
    SetField(v, "UseOwnBiogas", true, "Nr", 0);
    doc->Optionen.NWGVereinfacht = true;
    QString t = write();
    EXPECT_TRUE(t.contains(S("- Berechnung mit vereinfachtem 1-Zonen-Modell nach ") + doc->strDINVersion));
    EXPECT_TRUE(t.contains(S("wird um 10% vermindert.)")));
    EXPECT_TRUE(t.contains(S("- Geschosshöhe: 3,50 m")));
    EXPECT_FALSE(t.contains(S("- Raumhöhe:")));
    EXPECT_TRUE(t.contains(S("- Anzahl Geschosse: 3")));
    EXPECT_TRUE(t.contains(S("- Die Gebäudedichtheit wurde nachgewiesen (n50 <= 1,50 h-1)"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("fp=0,70.")));
    EXPECT_TRUE(t.contains(S("- Volumenbezogene Wärmekapazität Erdreich: 2.000.000 J/(m³K)")));
    EXPECT_TRUE(t.contains(S("- Tiefe des Grundwassers: 2,00 m")));
    EXPECT_TRUE(t.contains(S("- Fließgeschwindigkeit des Grundwassers: 0,50 m/s")));
    EXPECT_TRUE(t.contains(S("- Das Gebäude ist ein Nichtwohngebäude")));

    SetField(v, "HRoom", 3.0, "Nr", 0);
    SetField(v, "aBiogas", 0.0001, "Nr", 0);
    doc->Optionen.NWGVereinfacht = false;
    doc->Modus = modeFree;
    t = write();
    EXPECT_TRUE(t.contains(S("- Raumhöhe: 3,00 m")));
    EXPECT_FALSE(t.contains(S("Biogas")));
    EXPECT_TRUE(t.contains(S(" und freien Parametern")));
    EXPECT_FALSE(t.contains(S("Für die Nachweise nach")));

    doc->Modus = modeExistingBuilding;
    t = write();
    EXPECT_TRUE(t.contains(S("Für den Energieausweis im Bestand gelten folgende Bedingungen:")));
    EXPECT_FALSE(t.contains(S("Folgende Vereinfachungen")));
    SetField(doc->PTabellen->ProjektTabelle, "DENAKurz2", true);
    SetField(doc->PTabellen->ProjektTabelle, "DENAKurz8", true);
    t = write();
    EXPECT_TRUE(t.contains(S("Folgende Vereinfachungen bei der Datenerfassung wurden berücksichtigt:")));
    // indexOf() gives -1 for a missing line, so the two comparisons check that both lines are
    // there as well as their order.
    const int tueren = int(t.indexOf(S("- Außentüren wurden bei der Berechnung nicht berücksichtigt.")));
    const int uwerte = int(t.indexOf(S("- Die U-Werte der Bauteile werden aus den Bekanntmachungen")));
    EXPECT_GT(tueren, 0);
    EXPECT_GT(uwerte, tueren);
    EXPECT_FALSE(t.contains(S("- Die Lüftungsschächte sind übermessen worden.")));

    doc->Modus = modeKfW;
    t = write();
    EXPECT_FALSE(t.contains(S("- Berechnung")));
    EXPECT_FALSE(t.contains(S("gelten folgende Bedingungen")));
}

TEST_F(NwgNachweisTest, BiogasFactor)
{
    EXPECT_NEAR(BiogasPrimaerenergiefaktor(25), 0.90, 1e-12);
    EXPECT_NEAR(BiogasPrimaerenergiefaktor(50), 0.70, 1e-12);
    EXPECT_NEAR(BiogasPrimaerenergiefaktor(100), 0.30, 1e-12);
    EXPECT_NEAR(BiogasPrimaerenergiefaktor(0), 1.10, 1e-12);
}

// --- special proofs ---------------------------------------------------------------------------

TEST_F(NwgNachweisTest, BEGLevel)
{
    // Ratio and status decide together: 0.50 gives level 55 with status 3 but 70 with status 1,
    // and status 0 leads to the monument level even at 0.30. The limits leave room for rounding,
    // as 0.4001 still counts as 40, while 0.7002 is already above 70.
    const struct {
        double ratio;
        int status;
        const char* name;
        int prozent;
        double u0;
    } cases[] = {
        {84.0 / 160.0, 3, "Effizienzgebäude 55", 55, 0.22}, {0.50, 3, "Effizienzgebäude 55", 55, 0.22},
        {0.4001, 3, "Effizienzgebäude 40", 40, 0.18},       {0.50, 1, "Effizienzgebäude 70", 70, 0.26},
        {0.70, 1, "Effizienzgebäude 70", 70, 0.26},         {0.7002, 3, "Effizienzgebäude Denkmal", 160, 0},
        {0.30, 0, "Effizienzgebäude Denkmal", 160, 0},
    };
    for (const auto& c : cases) {
        const TBEGStufe s = BEGStufe(c.ratio, c.status);
        EXPECT_EQ(s.Name, S(c.name)) << c.ratio << " " << c.status;
        EXPECT_EQ(s.Prozent, c.prozent);
        EXPECT_DOUBLE_EQ(s.UMax[0], c.u0);
    }
    EXPECT_EQ(BEGStufe(0.3, 0).UMax, (std::array<double, 8>{}));
}

// One document runs through the whole test, so the order matters: the law stays at 7 after the
// savings loop, and the monthly balance stays on after the electricity part.
TEST_F(NwgNachweisTest, SpecialProofsModesNamesSavingsAndPV)
{
    TMemTable& p = doc->PTabellen->ProjektTabelle;
    // Refused outside the two modes: only the hint.
    doc->Modus = modeFree;
    // Hints are collected in these lines and not in the document; clearing them keeps an older
    // hint from satisfying the check.
    lines.clear();
    WriteSondernachweise(Ausgabe(), 0, 77, prjNWG);
    EXPECT_FALSE(Text().contains(S("Sondernachweise")));
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(S("Formular \"Sondernachweise\" ist in diesem Berechnungsmodus nicht möglich.")));

    doc->Modus = modeGEG;
    SetField(p, "SonderBezeichnung", S("   "));
    SetField(p, "SonderBezeichnung2", S(""));
    WriteSondernachweise(Ausgabe(), 0, 77, prjNWG);
    EXPECT_TRUE(Text().contains(S("Es werden keine Sondernachweise geführt.")));
    EXPECT_FALSE(Text().contains(S("Einsparungen")));

    // Savings against the reference building by law version (worked case: 200 000 / 88 000).
    SetField(p, "SonderBezeichnung2", S("Eigener Nachweis"));
    // The saving is reference demand x factor - own demand: 200,000 x 0.55 - 88,000 = 22,000 and
    // 200,000 x 0.75 - 88,000 = 62,000. Law 7 expects the larger one, as the savings factor counts
    // here and not the proof factor.
    R().Ref_Qp = 200000;
    R().Qp = 88000;
    const struct {
        int law;
        const char* kopf;
        const char* zeile;
    } savings[] = {{4, "(55%-Werte)", "22.000 kWh/a"}, {3, "(75%-Werte)", "62.000 kWh/a"}, {7, "(75%-Werte)", "62.000 kWh/a"}};
    for (const auto& c : savings) {
        Law(c.law);
        WriteSondernachweise(Ausgabe(), 0, 77, prjNWG);
        EXPECT_TRUE(Text().contains(S("Einsparungen gegenüber dem Referenzgebäude: ") + S(c.kopf))) << c.law;
        EXPECT_TRUE(Text().contains(S("Primärenergie Qp:\t") + S(c.zeile))) << Text().toStdString();
    }

    // Renewable electricity: without a monthly balance three lines, with it five.
    R().Qp_pv = 5000;
    R().PV_GrossTotalArea = 120;
    R().PV_TotalNominalPower = 20000;
    WriteSondernachweise(Ausgabe(), 0, 77, prjNWG);
    EXPECT_TRUE(Text().contains(S("Peakleistung/Nennleistung der PV-Anlagen\t20,00 kW")));
    EXPECT_FALSE(Text().contains(S("Deckungsanteil")));
    // The flag opens the two further lines: a share of 0.25 prints as 25,0 %, and the covered
    // demand is 5,000 / 1.8 = 2,777.8, rounded to 2.778.
    R().bRegEnergyMonthly = true;
    R().AnteilPV = 0.25f;
    WriteSondernachweise(Ausgabe(), 0, 77, prjNWG);
    EXPECT_TRUE(Text().contains(S("Deckungsanteil regenerativ erzeugter Strom am Bedarf:\t25,0 %")));
    // The covered demand: the deduction divided by the factor of grid electricity it was formed with.
    EXPECT_TRUE(Text().contains(S("durch regenerative Erzeugung gedeckter Strombedarf (Endenergie):\t2.778 kWh/a")))
        << Text().toStdString();
    R().Qp_pv = 0.001f;
    WriteSondernachweise(Ausgabe(), 0, 77, prjNWG);
    EXPECT_FALSE(Text().contains(S("regenerativer Strom berücksichtigt")));

    // A change of a building: the block's variant decides, not the window's active variant.
    doc->Optionen.Aenderung = true;
    R(0).Qp = 150000;
    // The copy follows the change of Qp, so the two records differ only in the figure set next,
    // and the saving is 150,000 - 100,000 = 50,000. Variant 0 is the base of the comparison, so
    // its own block gives just the hint.
    R(1) = R(0);
    R(1).Qp = 100000;
    lines.clear();
    WriteSondernachweise(Ausgabe(0), 0, 77, prjNWG);
    EXPECT_FALSE(Text().contains(S("Einsparungen gegenüber den Stammdaten")));
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(S("da der Bestand nicht berechnet wurde")));
    WriteSondernachweise(Ausgabe(1), 1, 77, prjNWG);
    EXPECT_TRUE(Text().contains(S("Einsparungen gegenüber den Stammdaten:")));
    EXPECT_TRUE(Text().contains(S("50.000 kWh/a")));

    // No areas: no proofs.
    R(0).An = 0;
    WriteSondernachweise(Ausgabe(0), 0, 77, prjNWG);
    EXPECT_TRUE(Text().contains(S("Es liegen keine Ergebnisse für den Sondernachweis vor.")));
}

// Checks the values before they become text. A blank first name drops that slot, so the single
// entry comes from the second, with its name trimmed. The figures are 2,100 / 4,200 = 0.5, 2,520 /
// 4,200 = 0.6 and 160,000 / 2,000 = 80.
TEST_F(NwgNachweisTest, TheValuesHandedToTheSpecialProofWriter)
{
    TMemTable& p = doc->PTabellen->ProjektTabelle;
    SetField(p, "SonderBezeichnung", S(" \t "));
    SetField(p, "SonderBezeichnung2", S(" Schulträger "));
    SetField(p, "SonderQp2", true);
    SetField(p, "SonderQpEnEV2", 80.0);
    SetField(p, "SonderU23", 1.1);
    R().Ht = 2100;
    R().RefHt = 2520;
    auto liste = NwgSondernachweise(*doc, 0, 77);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Name, S("Schulträger"));
    EXPECT_EQ(liste[0].Tabelle, 77 + 9999);
    EXPECT_TRUE(liste[0].QpGesetzt);
    EXPECT_DOUBLE_EQ(liste[0].QpProzent, 80.0);
    EXPECT_DOUBLE_EQ(liste[0].UMax[2], 1.1);
    EXPECT_DOUBLE_EQ(liste[0].Ht, 0.5);
    EXPECT_DOUBLE_EQ(liste[0].HtRef, 0.6);
    EXPECT_DOUBLE_EQ(liste[0].qp, 80.0);

    // The funding mode with both names blank: the BEG level (worked case 84 / 160 with status 3).
    SetField(p, "SonderBezeichnung2", S(""));
    doc->Modus = modeKfW;
    R().Qp = 84;
    R().zulQp = 160;
    R().KfWNWGStatus = 3;
    liste = NwgSondernachweise(*doc, 0, 77);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Name, S("Effizienzgebäude 55"));
    EXPECT_EQ(liste[0].Tabelle, 77 + 9999);
    // The level found by 84 / 160 = 0.525 brings its own 55 %, although 80 is still stored in the
    // second slot. It limits mean U-values and not the transmission loss.
    EXPECT_DOUBLE_EQ(liste[0].QpProzent, 55);
    EXPECT_TRUE(liste[0].UMittelGesetzt);
    EXPECT_DOUBLE_EQ(liste[0].UMax[7], 2.5);
    EXPECT_FALSE(liste[0].HtGesetzt);

    // Without an envelope area no transmission figure can be formed, and the list is empty even in
    // the funding mode.
    R().AHuelle = 0;
    EXPECT_TRUE(NwgSondernachweise(*doc, 0, 77).empty());
}

TEST_F(NwgNachweisTest, BEGLevelProofInTheFundingMode)
{
    doc->Modus = modeKfW;
    R().Qp = 84;
    R().zulQp = 160;
    R().KfWNWGStatus = 3;
    WriteSondernachweise(Ausgabe(), 0, 77, prjNWG);
    EXPECT_TRUE(Text().contains(S("Effizienzgebäude 55")));
}

// --- short results and reference summary ------------------------------------------------------

class NwgKurzTest : public NwgNachweisTest {
protected:
    // Kurz() hands these to the writer through callbacks that read the members when the writer
    // runs, so a test may change them between two calls. ref serves the reference building.
    TNwgEnergien eigen, ref;
    TNwgUmwelt umwelt;
    void SetUp() override
    {
        NwgNachweisTest::SetUp();
        // Test data: a building with room cooling and no air-handling cooling.
        eigen.P_total = 170000;
        eigen.G_cool = 5000;
        eigen.N_cool = 12000;
        eigen.G_ahu_cool = 0;
        eigen.N_air_cool = 3000;
        eigen.F_total = 90000;
        // Taken off the final energy in the print: 90,000 - 10,000 = 80,000 kWh/a.
        umwelt.Total = 10000;
        ref.P_total = 250000;
        ref.GEG_p = 250000;
        ref.N_air_cool = 4000;
        Mode(modeGEG);
    }
    // Sets the mode in the document and in the project table, so that code reading either one sees
    // the same mode.
    void Mode(TBerechnungsModus m)
    {
        doc->Modus = m;
        SetField(doc->PTabellen->ProjektTabelle, "Modus", int(m));
    }
    QString Kurz(int variante = 0)
    {
        TKurzQuellen q;
        q.Jetzt = [] { return QDateTime(QDate(2026, 3, 1), QTime(10, 0)); };
        q.Version = S("3.1.4");
        q.Energien = [this](int, bool r) { return r ? ref : eigen; };
        q.Umwelt = [this](int) { return umwelt; };
        WriteKurzergebnisse(Ausgabe(variante), variante, 0, prjNWG, q);
        return Text();
    }
};

// Walks through the modes on one document. Free mode drops the reference block and the lines by
// heating value; an existing building needs the demand option, without which only a hint is
// collected.
TEST_F(NwgKurzTest, ModesAndReferenceBlock)
{
    QString t = Kurz();
    EXPECT_TRUE(t.contains(S("QIV Trivelmoranda Version 3.1.4")));
    EXPECT_TRUE(t.contains(S("\tthermisch konditioniertes Volumen Ve\t")));
    EXPECT_TRUE(t.contains(S("Klimaregion: Referenzklima Deutschland")));
    EXPECT_TRUE(t.contains(S("Ergebnisse für das Referenzgebäude nach GEG 2024:")));
    EXPECT_TRUE(t.contains(S("\tEndenergiebedarf gesamt Qf (brennwertbezogen)\t80.000 kWh/a"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("(heizwertbezogen)")));
    EXPECT_FALSE(t.contains(S("gegenüber Stammdaten")));

    Mode(modeFree);
    t = Kurz();
    EXPECT_TRUE(t.contains(S("\tkonditioniertes Volumen Ve\t")));
    EXPECT_TRUE(t.contains(S("\tPrimärenergiebedarf gesamt Qp\t170.000 kWh/a")));
    EXPECT_FALSE(t.contains(S("(heizwertbezogen)")));
    EXPECT_FALSE(t.contains(S("Referenzgebäude nach")));

    Mode(modeExistingBuilding);
    doc->Optionen.EAWBedarf = false;
    lines.clear();
    t = Kurz();
    EXPECT_FALSE(t.contains(S("Kurzergebnisse")));
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(S("\"Energieausweis verbrauchsorientiert\" nicht verwendet werden.")));
    doc->Optionen.EAWBedarf = true;
    t = Kurz();
    EXPECT_TRUE(t.contains(S("Ergebnisse für das Referenzgebäude nach")));

    Mode(modeGEG);
    doc->Optionen.QNG_LCA = true;
    t = Kurz();
    EXPECT_TRUE(t.contains(S("die Berechnung nach GEG erfolgt mit dem Referenzklima.)")));
}

// A volume of 0.01 prints no A/V line, while 4,200 / 12,000 gives 0,35. The line for the GEG proof
// is missing while ref.GEG_p equals ref.P_total and appears with a difference of just 1.
TEST_F(NwgKurzTest, GeometryCoolingSavingsAndReferenceGEGLine)
{
    R().VolBrut = 0.01f;
    QString t = Kurz();
    EXPECT_FALSE(t.contains(S("Verhältnis A/V")));
    // Room cooling runs, air-handling cooling does not: its useful energy counts 0 in the sum but
    // the cooling register prints the kernel's value.
    EXPECT_TRUE(t.contains(S("\tNutzenergiebedarf Kühlung Luftaufbereitung Qvc,b\t0 kWh/a")));
    EXPECT_TRUE(t.contains(S("\tNutzenergiebedarf Kühlung statisch Qc,b\t12.000 kWh/a")));
    EXPECT_TRUE(t.contains(S("\tNutzenergiebedarf für RLT-Kühlregister Qc*,b\t3.000 kWh/a")));
    EXPECT_FALSE(t.contains(S("Primärenergiebedarf für GEG-Nachweis")));

    R().VolBrut = 12000;
    R().AHuelle = 4200;
    R().Ref_Qp = 200000;
    R().Qp = 88000;
    ref.GEG_p = 249999;
    Law(7);
    t = Kurz();
    EXPECT_TRUE(t.contains(S("\tVerhältnis A/Ve\t0,35 1/m")));
    EXPECT_TRUE(t.contains(S("\tEinsparung Primärenergie gegenüber Referenzgebäude:\t62.000 kWh/a")));
    EXPECT_TRUE(t.contains(S("mit Faktor 0,75 abgemindert")));
    EXPECT_TRUE(t.contains(S("\tPrimärenergiebedarf für GEG-Nachweis Qp\t249.999 kWh/a")));
    EXPECT_TRUE(t.contains(S("(Anteil GEG und ggf. Teilanrechnung Kälte Qc,p)")));
    // The reference building prints its cooling register though it has no cooling generation.
    EXPECT_TRUE(t.contains(S("\tNutzenergiebedarf für RLT-Kühlregister Qc*,b\t4.000 kWh/a")));

    R(1) = R(0);
    // The saving against the base variant takes no factor: 88,000 - 80,000 = 8,000.
    R(1).Qp = 80000;
    t = Kurz(1);
    EXPECT_TRUE(t.contains(S("\tEinsparung Primärenergie gegenüber Stammdaten:\t8.000 kWh/a")));

    R().AHuelle = 0;
    t = Kurz();
    EXPECT_TRUE(t.contains(S("\tspezifischer Transmissionswärmeverlust HT':\t- W/(m²K)")));
}

// The envelope figure comes from the record, 2,100 / 4,200 = 0.500, and the energies from ref.
TEST_F(NwgKurzTest, ReferenceSummaryForm)
{
    R().RefHt = 2100;
    R().AHuelle = 4200;
    WriteNwgReferenzergebnisse(Ausgabe(), 0, false, ref);
    const QString t = Text();
    EXPECT_TRUE(t.contains(S("Zusammenfassung der Ergebnisse des Referenzgebäudes nach GEG 2024")));
    EXPECT_TRUE(t.contains(S("\tEndenergiebedarf gesamt Qf\t")));
    EXPECT_FALSE(t.contains(S("(heizwertbezogen)")));
    EXPECT_FALSE(t.contains(S("(nach DIN 18599)")));
    EXPECT_TRUE(t.contains(S("(Referenzgebäude)\tHilfsenergiebedarf Heizung und Wärme RLT-Anlage")));
    EXPECT_TRUE(t.contains(S("\tspezifischer Transmissionswärmeverlust HT':\t0,500 W/(m²K)")));
}

}  // namespace
