// The GEG proof, the renewable-energy proofs of GEG 2020 and of § 71 GEG 2024, and the short
// results of the residential report on the sample house. Every result figure is invented test
// data set into the variant's record.

#include "AusgabeTestSupport.h"

#include "BerichtKernelFixture.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/VariantenDaten.h"
#include "report/Bausteine.h"
#include "report/WohnBaustein.h"
#include "report/sections/EEGNachweis2020.h"
#include "report/sections/EEGNachweis71.h"
#include "report/sections/GEGNachweis.h"
#include "report/sections/Kurzergebnisse.h"
#include "report/Textvariablen.h"
#include "platform/os/Numbers.h"
#include "platform/os/Version.h"

namespace {

// The expected texts hold umlauts, "§" and "²", so the literals are decoded as UTF-8.
// QString::fromLatin1 would turn each such sign into two or more characters and the comparisons
// would fail.
QString S(const char* text) { return QString::fromUtf8(text); }

// Writes one field of one row and posts it at once. With a key the row is looked up by that
// column's value; without one the first row is taken, which suits the project tables. A key that
// is not found is a fatal failure, but ASSERT_TRUE leaves only this function: nothing is written
// and the calling test goes on.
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

// Each test changes the record or the project tables, writes a form and reads the finished
// document back through Table, Cell and Text. The building from SetUp passes both requirements, so
// a test only has to change what it wants to see fail.
class GEGNachweisTest : public TAusgabeProjektTest {
protected:
    // Declared before wg, because the writer's context points into these tables: members are
    // destroyed in reverse order, so the tables outlive the writer.
    TReferenzTabellen ref;
    std::unique_ptr<TWohnBausteinWriter> wg;
    // The output of the latest Form or Ausgabe call. It replaces the one before, so a table
    // pointer taken from an earlier output must not be used after the next call.
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        TReferenzMeldungen m;
        // Both callbacks do nothing, so a message while loading neither opens a dialog nor ends
        // the test program.
        m.Terminate = [](const QString&) {};
        m.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(ref, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, m);
        // The writer receives a function instead of a finished context, so the pointers into doc
        // and ref are formed when the function is called. The mode in it is fixed to modeGEG;
        // tests of other modes change the project table's field "Modus".
        wg = std::make_unique<TWohnBausteinWriter>([this] {
            TBausteinKontext k;
            k.Formulare = &ref.FormTabelle;
            k.Bericht = &doc->PTabellen->CalcBerichtTabelle;
            k.Referenz = &ref;
            k.Modus = modeGEG;
            return k;
        });
        Law(3);
        SetField(doc->PTabellen->ProjektTabelle, "Modus", int(modeGEG));
        // The worked building: a new building that meets both requirements.
        TPCommonDaten& r = R();
        // H_T' is 240 / 600 = 0,40 against the permitted 0,45, and q_P is 15000 / 300 = 50 against
        // 54. The permitted 54 already contains the factor: 72 * 0,75. The credited electricity is
        // 1200 / 300 = 4 kWh/(m²a).
        r.Ht = 240;
        r.AHuelle = 600;
        r.zulHt = 0.45f;
        r.Qp = 15000;
        r.An = 300;
        r.zulQA = 54;
        r.Qp_pv = 1200;
        r.Ref_Qp_Faktor = 0.75f;
    }
    void TearDown() override
    {
        // The output was built on *doc, so it goes before the base class takes the project down.
        a.reset();
        TAusgabeProjektTest::TearDown();
    }
    TPCommonDaten& R(int v = 0) { return doc->PResultsData[std::size_t(v)]; }
    // Sets the law version and then renews the law texts. The order matters: the tests compare the
    // output with doc->strLawVersion, strLawVersionShort and strLawDate, which have to fit the
    // mode just set.
    void Law(int mode)
    {
        doc->Optionen.GEGMode = std::uint8_t(mode);
        doc->ApplyLawTexts();
    }
    // Builds a fresh, empty output for the variant and makes it ready for writing. Whatever an
    // earlier call had written is gone afterwards, so checks on one form come before the next form
    // is written.
    TfrmAusgabe& Ausgabe(int variante = 0)
    {
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, variante);
        Prepare(*a);
        a->ResSubDir = S("WP/");
        a->AttachVariantTables(variante);
        return *a;
    }
    // Writes one named form into a new output. The 77 returns as the suffix of the table names, as
    // in "ENEVB_77", and the lookups in the tests rely on it.
    void Form(const char* name, int variante = 0) { wg->OutputBaustein(Ausgabe(variante), S(name), variante, 0, 77); }
    // Looks only at the top-level blocks of the body and returns the first table of that name, or
    // nullptr. Tests also use the nullptr to prove that a table was not written.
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
    QString Text() const { return a->Doc.PlainText(); }
};

// --- GEG proof --------------------------------------------------------------------------------

TEST_F(GEGNachweisTest, ProofCellsByLawVersionCaseAndVerdict)
{
    // Neubau has no flag of its own in the options: it is the case in which neither Aenderung nor
    // Anbau is set.
    enum Fall { Neubau, Aenderung, Anbau };
    // The limits stay at 0,45 and 54 in every row. Ht 270 gives exactly 270 / 600 = 0,45 and Qp
    // 16200 gives 16200 / 300 = 54, and both still pass; 300 gives 0,50 and 16500 gives 55, and
    // both fail. The factor column checks only what is printed, since the permitted q_P is not
    // recomputed from it.
    const struct {
        int law;
        Fall fall;
        float ht, qp;  // the existing values
        bool htOk, qpOk;
        const char* faktor;  // in the q_P line; nullptr: no q_P rows
        int ee;              // 0 none, 2020, 71
    } cases[] = {
        {3, Neubau, 240, 15000, true, true, "* 0,75 =", 2020},
        {3, Neubau, 270, 16200, true, true, "* 0,75 =", 2020},  // equal to the permitted values
        {3, Neubau, 300, 16500, false, false, "* 0,75 =", 2020},
        {4, Neubau, 240, 15000, true, true, "* 0,55 =", 2020},
        {4, Aenderung, 240, 16500, true, false, "* 1,40 =", 0},
        {4, Anbau, 300, 15000, false, true, nullptr, 0},
        {5, Neubau, 240, 15000, true, true, "* 0,55 =", 71},
        {5, Aenderung, 300, 15000, false, true, "* 1,40 =", 71},
        {5, Anbau, 240, 15000, true, true, nullptr, 0},
        {6, Neubau, 300, 15000, false, true, "* 0,55 =", 0},
        {6, Aenderung, 240, 15000, true, true, "* 1,40 =", 0},
        {6, Anbau, 240, 15000, true, true, nullptr, 0},
        {7, Neubau, 240, 16500, true, false, "* 0,75 =", 0},
        {7, Aenderung, 240, 15000, true, true, "* 1,40 =", 0},
        {7, Anbau, 240, 15000, true, true, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "law " << c.law << " case " << int(c.fall) << " Ht " << c.ht);
        Law(c.law);
        // Both flags are written in every round, because all rows share one document and a flag
        // left from the row before would change the case.
        doc->Optionen.Aenderung = c.fall == Aenderung;
        doc->Optionen.Anbau = c.fall == Anbau;
        R().Ht = c.ht;
        R().Qp = c.qp;
        // The record's factor as the result step sets it.
        R().Ref_Qp_Faktor = c.law == 4 || c.law == 5 || c.law == 6 ? 0.55f : 0.75f;
        Form("GEG-Nachweis");
        const TDocTable* t = Table(S("ENEVB_77"));
        // The fatal check ends the test here, before the pointer is used below.
        ASSERT_NE(t, nullptr);
        const TGEGParagraphen par = GEGParagraphen(c.law);
        EXPECT_EQ(par.AnbauEinleitung, S(c.law == 6 ? "GModG § 39" : "GEG § 51"));
        // Comparing the search result with the condition checks both directions: the sentence has
        // to be there for an extension and has to be missing for the other two cases.
        EXPECT_EQ(Text().contains(S("Der Nachweis für den Anbau/Erweiterung des Gebäudes wird gemäß ") + par.AnbauEinleitung +
                                  S(" geführt.")),
                  c.fall == Anbau);
        EXPECT_EQ(Cell(*t, 0, 0), S("Nachweis des spez. Transmissionswärmeverlustes"));
        EXPECT_EQ(Cell(*t, 0, 1).contains(S("mit um 40% erhöhten zulässigen Werten")), c.fall == Aenderung);
        if (c.fall == Aenderung) {
            EXPECT_TRUE(Cell(*t, 0, 1).contains(S(" ") + par.Aenderung + S(" Abs. 1 Nr. 1"))) << Cell(*t, 0, 1).toStdString();
        }
        const QString zul = Cell(*t, 0, 2);
        // For a change the permitted value already contains the 40 %. The line prints the base
        // value in front of it: 0,45 / 1,4 = 0,321.
        EXPECT_EQ(zul.startsWith(S("zul. HT´ = 1,4*0,321 = 0,450 W/(m²K)")), c.fall == Aenderung) << zul.toStdString();
        EXPECT_EQ(zul.contains(S("mit 20% Zuschlag für Anbau/Erweiterung nach ") + doc->strLawVersionShort + S(" ") + par.AnbauHt),
                  c.fall == Anbau)
            << zul.toStdString();
        EXPECT_EQ(Cell(*t, 0, 3), c.htOk ? S("Der Nachweis wurde erfüllt!") : S("Der Nachweis wurde nicht erfüllt!"));
        if (c.faktor) {
            // Rows 0 to 4 belong to H_T', rows 5 to 7 to the primary energy. The count is fatal
            // because the cells of rows 6 and 7 are read next.
            ASSERT_EQ(t->rows.size(), 8);
            EXPECT_TRUE(Cell(*t, 0, 6).contains(S(c.faktor))) << Cell(*t, 0, 6).toStdString();
            EXPECT_EQ(Cell(*t, 0, 6).contains(S("mit 40% Zuschlag für Umbau")), c.fall == Aenderung);
            EXPECT_EQ(Cell(*t, 0, 7), c.qpOk ? S("Der Nachweis wurde erfüllt!") : S("Der Nachweis wurde nicht erfüllt!"));
        } else {
            // An extension proves H_T' only: the three rows of the primary energy go.
            EXPECT_EQ(t->rows.size(), 5);
            EXPECT_FALSE(Text().contains(S("Jahres-Primärenergiebedarfes")));
        }
        // The two sentences exclude each other, and with 0 neither may appear. Of the rows above,
        // only new buildings under laws 3 and 4 expect the 2020 proof, and only law 5 expects §
        // 71, there for new buildings and changes but not for extensions.
        EXPECT_EQ(Text().contains(S("Mit den angegebenen Maßnahmen ist der Nachweis")), c.ee == 2020);
        EXPECT_EQ(Text().contains(S("Der Nachweis der Nutzung erneuerbarer Energie nach ")), c.ee == 71);
        // The function that chooses the proof is asked directly as well, so that its answer and
        // the printed text can't drift apart.
        EXPECT_EQ(GEGErneuerbarNachweis(*doc), c.ee);
    }
}

// Follows the figures of SetUp into the cells. The percentages are the distance to the permitted
// value: 0,400 / 0,450 - 1 = -11,1 % and 50 / 54 - 1 = -7,4 %. The line of the permitted q_P shows
// the value before the factor, 54 / 0,75 = 72.
TEST_F(GEGNachweisTest, WorkedValuesAndTheCreditedElectricity)
{
    Form("GEG-Nachweis");
    EXPECT_TRUE(Text().contains(S("Nachweis nach ") + doc->strLawVersion + S(" für Wohngebäude")));
    EXPECT_TRUE(Text().contains(S("Der Nachweis wird mit den ab ") + doc->strLawDate + S(" geltenden Anforderungen des ") +
                                doc->strLawVersionShort + S(" geführt.")));
    const TDocTable* t = Table(S("ENEVB_77"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Cell(*t, 0, 2), S("zul. HT´ = 0,450 W/(m²K)\n(zul. HT´ aus HT´ Referenzgebäude)"));
    EXPECT_EQ(Cell(*t, 1, 2), S("vorh. HT´ = 240,00/600,00 =\n0,400 W/(m²K) (-11,1 %)"));
    EXPECT_EQ(Cell(*t, 0, 5), S("AN = 300,0 m²"));
    EXPECT_TRUE(Cell(*t, 0, 6).contains(S("zul. qP = 72,0 kWh/(m²a) * 0,75 = 54,0 kWh/(m²a)"))) << Cell(*t, 0, 6).toStdString();
    EXPECT_TRUE(Cell(*t, 1, 6).contains(S("vorh. qP = 50,0 kWh/(m²a)\n(qP nachzuweisendes Gebäude: -7,4 %)")))
        << Cell(*t, 1, 6).toStdString();
    EXPECT_TRUE(Cell(*t, 1, 6).contains(S("wurde ein regenerativer Stromertrag nach ") + doc->strLawVersion +
                                        S(" von 4,0 kWh/(m²a) berücksichtigt.")));
    // A credit that is tiny but not zero also drops the sentence: 0,01 kWh/a over 300 m² would
    // print as 0,0.
    R().Qp_pv = 0.01f;
    Form("GEG-Nachweis");
    EXPECT_FALSE(Text().contains(S("regenerativer Stromertrag")));
}

// Both specific values would divide by zero here. The quotient prints as a dash and the verdict
// cells stay empty, which is neither met nor failed. The credited electricity, also a value per
// area, drops out although Qp_pv is still 1200.
TEST_F(GEGNachweisTest, ZeroAreasPrintADashAndNoVerdict)
{
    R().AHuelle = 0;
    R().An = 0;
    Form("GEG-Nachweis");
    const TDocTable* t = Table(S("ENEVB_77"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Cell(*t, 1, 2), S("vorh. HT´ = 240,00/0,00 =\n- W/(m²K)"));
    EXPECT_EQ(Cell(*t, 0, 3), QString());
    EXPECT_TRUE(Cell(*t, 1, 6).contains(S("vorh. qP = - kWh/(m²a)")));
    EXPECT_EQ(Cell(*t, 0, 7), QString());
    EXPECT_FALSE(Text().contains(S("regenerativer Stromertrag")));
}

TEST_F(GEGNachweisTest, ProofAndShortResultsPrintTheRecordsFactor)
{
    // GModG 2027: the record's factor holds for both sections.
    Law(7);
    R().Ref_Qp_Faktor = 0.75f;
    Form("GEG-Nachweis");
    EXPECT_TRUE(Cell(*Table(S("ENEVB_77")), 0, 6).contains(S("* 0,75 =")));
    // Writes a new output over the first one, so the proof's cell had to be checked before this
    // call.
    Form("Kurzergebnisse");
    EXPECT_TRUE(Text().contains(S("(Ergebnisse des Referenzgebäudes mit Faktor 0,75 abgemindert)")));
}

// --- Renewable energy, GEG 2020 --------------------------------------------------------------

TEST_F(GEGNachweisTest, RenewableProof2020OptionsAndVerdicts)
{
    TPCommonDaten& r = R();
    // The heat demand to which the coverage of each option is related; the district heating's
    // 12000 of 20000 kWh/a is the 60,0% expected below.
    r.Qoutg_EEG = 20000;
    r.Kollektorflaeche_Solaranlage = 14;
    // The required PV power depends on this count: 0,03 * 300 / 2 = 4,50 kW, against the 6,00 kW
    // installed.
    r.nG = 2;
    r.PV_TotalNominalPower = 6000;
    // Takes the option number counted from 1, as in the table names EE1, EE8 and EE9, while the
    // record counts from 0. The share is worked out from the same 20000 as Qoutg_EEG above; if one
    // changes, the other has to follow.
    auto option = [&r](int i, float deckung, float erfuellung) {
        TEEDaten& e = r.EEDaten[std::size_t(i - 1)];
        e.Used = true;
        e.Deckung = deckung;
        e.DeckungAnteil = deckung / 20000;
        e.Erfuellung = erfuellung;
    };
    option(1, 3000, 1.0f);   // solar thermal, fully met
    // A degree below 1 is added to the option's closing sentence, here "zu 80,0%"; the fully met
    // solar plant closes without a percentage.
    option(3, 8000, 0.8f);   // heat pump, partly
    option(9, 1000, 0.5f);   // PV, by its own degree
    option(8, 12000, 1.0f);  // district heating
    SetField(doc->PTabellen->ProjektTabelle, "NFWFulfillmentRatio", 0.5);
    SetField(doc->PTabellen->ProjektTabelle, "EEI8", 2);

    // Up to two dwellings the solar area needs 0,04 m² per m², so 0,04 * 300 = 12 m²; from three
    // on 0,03, so 9 m². The 14 m² present are enough for both. The row with one dwelling checks
    // the singular "Wohneinheit".
    const struct {
        int dwellings;
        const char* area;
    } dwellings[] = {{2, "Das Wohngebäude mit 2 Wohneinheiten hat eine Gebäudenutzfläche von 300,0 m². Die Aperturfläche "
                          "beträgt 14,0 m². Notwendig sind mindestens 0,04 m² je Quadratmeter Gebäudenutzfläche und damit "
                          "mindestens 12,0 m²."},
                     {3, "Das Wohngebäude mit 3 Wohneinheiten hat eine Gebäudenutzfläche von 300,0 m². Die Aperturfläche "
                          "beträgt 14,0 m². Notwendig sind mindestens 0,03 m² je Quadratmeter Gebäudenutzfläche und damit "
                          "mindestens 9,0 m²."},
                     {1, "Das Wohngebäude mit 1 Wohneinheit hat"}};
    // Brackets the tolerance of the overall verdict: a sum 0,00001 short of 1 still counts as met,
    // 0,00002 short does not.
    const struct {
        float gesamt;
        bool ok;
    } degrees[] = {{1.0f, true}, {0.99999f, true}, {0.99998f, false}};
    for (const auto& d : dwellings) {
        SetField(doc->PTabellen->ProjektTabelle, "AnzWE", d.dwellings);
        for (const auto& g : degrees) {
            SCOPED_TRACE(testing::Message() << d.dwellings << " " << g.gesamt);
            r.ErfuellungEE = g.gesamt;
            Form("GEG-Nachweis");
            ASSERT_NE(Table(S("EE0_77")), nullptr);
            EXPECT_EQ(Cell(*Table(S("EE0_77")), 2, 5), S("20.000 kWh/a"));
            const TDocTable* ee1 = Table(S("EE1_77"));
            ASSERT_NE(ee1, nullptr);
            EXPECT_TRUE(Cell(*ee1, 0, 3).startsWith(S(d.area))) << Cell(*ee1, 0, 3).toStdString();
            EXPECT_TRUE(Cell(*ee1, 0, 3).endsWith(S("Die vorhandene Kollektorfläche erfüllt damit aufgrund GEG § 35 die "
                                                    "Anforderung nach GEG § 10 Absatz 2 Nr. 3.")));
            EXPECT_TRUE(Cell(*Table(S("EE31_77")), 0, 3).endsWith(S("Die vorhandene Wärmepumpe erfüllt damit aufgrund GEG § 37 "
                                                                   "die Anforderung nach GEG § 10 Absatz 2 Nr. 3 zu 80,0%.")));
            const QString pv = Cell(*Table(S("EE9_77")), 0, 2);
            EXPECT_TRUE(pv.contains(S("Die Nennleistung der PV-Anlage beträgt 6,00 kW. Notwendig sind mindestens 0,03 "
                                      "kW/m²*An/ng = 4,50 kW.")))
                << pv.toStdString();
            EXPECT_TRUE(pv.endsWith(S("PV-Anlage erfüllt damit aufgrund GEG § 36 die Anforderung nach GEG § 10 Absatz 2 Nr. 3 "
                                      "zu 50,0%.")));
            // The text on district heating runs over two rows of the table, so both cells are
            // joined before the sentences are searched.
            const QString fw = Cell(*Table(S("EE8_77")), 0, 2) + Cell(*Table(S("EE8_77")), 0, 3);
            EXPECT_TRUE(fw.startsWith(S("Das angeschlossene Wärmenetz wird zu mindestens 50% aus KWK-Anlagen versorgt.")));
            EXPECT_TRUE(fw.contains(S("nach GEG §44 (1) Satz 2 und 3 beträgt 50%. Durch die Fernwärme/-kälte werden 12.000 "
                                      "kWh/a gedeckt. Der Anteil Wärmeenergie des Gebäudes, welcher durch die "
                                      "Fernwärme/-kälte gedeckt wird, beträgt damit 60,0%.")))
                << fw.toStdString();
            // Only the overall degree changes between the rounds, while the options keep their own
            // degrees. The verdict therefore has to come from ErfuellungEE and not from the single
            // options.
            EXPECT_TRUE(Text().contains(S("Mit den angegebenen Maßnahmen ist der Nachweis der Nutzung erneuerbarer Energie "
                                          "nach GEG § 10 Absatz 2 Nr. 3 ") +
                                        (g.ok ? QString() : S("nicht ")) + S("erfüllt.")));
        }
    }
    // Not carried out: one sentence, even with options found.
    SetField(doc->PTabellen->ProjektTabelle, "NoEEG", true);
    Form("GEG-Nachweis");
    EXPECT_TRUE(Text().contains(S("Der Nachweis der Nutzung erneuerbarer Energie nach ") + doc->strLawVersion +
                                S(" wird für das Gebäude nicht geführt.")));
    EXPECT_EQ(Table(S("EE1_77")), nullptr);
    EXPECT_FALSE(Text().contains(S("Mit den angegebenen Maßnahmen")));
}

// Needs no project: the function works on the values passed in. For a non-residential building the
// group with the smallest undercut decides, measured against 15 %; a public new building must also
// stay 30 % below its reference.
TEST(EinsparungNachweis, UndercutOfTheTransmissionLosses)
{
    TPCommonDaten r;
    // 700,005 of 1000 leaves an undercut of 29,9995 %, just short of 30 and within the tolerance
    // of 0,001.
    r.Ht = 700.005f;
    r.RefHt = 1000;
    r.AHuelle = 1000;
    r.zulHt = 1.0f;
    TMittlereUWerte g{};
    // Each group holds area, existing U-value and permitted U-value; groups left at zero have no
    // area and don't count. A mean weighted by area would be (50 * 20 + 20 * 10) / 70 = 17,1 % and
    // would pass the 15 %, so these figures tell the weakest group's 10 % from a mean.
    g[1] = {50, 0.8f, 1.0f};  // 20 % below
    g[5] = {20, 0.9f, 1.0f};  // 10 % below: the weakest
    // The degree is the undercut reached over the one required: 10 of 15 % gives 66,67. In the
    // rows that pass, grad is only a filler, because the loop compares it for failed proofs alone.
    const struct {
        const char* name;
        bool nwg, oeffentlich, aenderung, leer;
        bool ok;
        double grad;
        const char* gruppe;
    } cases[] = {
        // Residential: H_T' 0,700 against 1,0 is 30 % below.
        {"residential", false, false, false, false, true, 0, ""},
        {"weakest group 10 %", true, false, false, false, false, 10.0 / 15.0 * 100.0,
         "\"transparente Bauteile\" in niedrig beheizten Bereichen"},
        // Without any group area nothing is below: U = 0.
        {"no area", true, false, false, true, false, 0, ""},
        // A public new building 29,9995 % below its reference meets the 30 % (tolerance 0,001).
        {"public 29,9995 %", true, true, false, false, false, 10.0 / 15.0 * 100.0,
         "\"transparente Bauteile\" in niedrig beheizten Bereichen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TEinsparungNachweis e = EinsparungNachweis(r, c.nwg, c.oeffentlich, c.aenderung, c.leer ? TMittlereUWerte{} : g);
        EXPECT_EQ(e.Erfuellt, c.ok);
        if (!c.ok) {
            EXPECT_NEAR(e.Grad, c.grad, 1e-4);
        }
        if (c.nwg && !c.leer) {
            EXPECT_EQ(e.Gruppe, S(c.gruppe));
        }
        // The public building fails in this table because of its weakest group, not because of the
        // 30 %. The two lines below show that the second requirement itself is met: R is no more
        // than 29,9995 + 0,001.
        if (c.oeffentlich) {
            EXPECT_NEAR(e.P, 29.9995, 1e-4);
            EXPECT_LE(e.R, e.P + 0.001);
        }
    }
    // The group names and U = 0 without area.
    const TEinsparungNachweis leer = EinsparungNachweis(r, true, false, false, TMittlereUWerte{});
    EXPECT_TRUE(leer.Gruppe.isEmpty());
    EXPECT_EQ(leer.Unterschreitung, 0);
    // With every group 20 % below, the public building's 29,9995 % passes.
    TMittlereUWerte gut{};
    gut[0] = {100, 0.8f, 1.0f};
    const TEinsparungNachweis o = EinsparungNachweis(r, true, true, false, gut);
    // Both requirements have to hold: the only group with an area is 20 % below, more than the 15
    // %, and the whole building meets the 30 % within the tolerance.
    EXPECT_TRUE(o.Erfuellt);
}

// --- § 71 ------------------------------------------------------------------------------------

TEST_F(GEGNachweisTest, Rule71ExemptionsFlatRateAndComputedShare)
{
    Law(5);
    TPCommonDaten& r = R();
    // Not applicable: the exemption line, none for 10; a change without a new heating.
    for (int ausnahme : {3, 10}) {
        SetField(doc->PTabellen->ProjektTabelle2, "GEG24Exception", ausnahme);
        Form("GEG-Nachweis");
        EXPECT_TRUE(Text().contains(S("wird für das Gebäude nicht geführt, da für das Gebäude folgende Ausnahme/Übergangsregelung "
                                      "vorliegt:")));
        EXPECT_EQ(Text().contains(S("- Übergangsfrist für bestehende Etagenheizungen § 71")), ausnahme == 3);
        EXPECT_FALSE(Text().contains(S("Übergangsfrist für den Neu- und Ausbau")));
        EXPECT_FALSE(Text().contains(S("Deckung durch erneuerbare Energie")));
    }
    EXPECT_TRUE(GEG71Ausnahme(10).isEmpty());
    // GEG24Exception still holds 10 from the loop; for a change without a new heating, the
    // sentence on the change is expected.
    doc->Optionen.Aenderung = true;
    Form("GEG-Nachweis");
    EXPECT_TRUE(Text().contains(S("wird nicht geführt, da beim Umbau des bestehenden Gebäudes keine neue Heizungsanlage "
                                  "eingebaut wird.")));
    doc->Optionen.Aenderung = false;

    // From here on the proof has to be carried out, although GEG24Exception still holds 10.
    r.b65EERequired = true;
    r.Qoutg_EEG = 10000;
    TEEDaten& wp = r.EEDaten[6];  // heat-pump hybrid heating
    wp.Used = true;
    // Shows only in the computed table, where the name gets the suffix "(Hybrid)"; the flat-rate
    // list uses the long name without it.
    wp.IsHybrid = true;
    // Flat rate: the list with the long name, no computed table, no balance.
    r.b65EEPauschal = true;
    Form("GEG-Nachweis");
    EXPECT_TRUE(Text().contains(S("Pauschale Erfüllungsoptionen nach § 71 Absatz 3 GEG:\n\n- Wärmepumpen-Hybridheizung bestehend "
                                  "aus einer elektrisch angetriebenen Wärmepumpe")))
        << Text().toStdString();
    EXPECT_TRUE(Text().contains(S("Der Nachweis von 65% erneuerbarer Energie ist somit erfüllt.")));
    EXPECT_FALSE(Text().contains(S("(Hybrid)")));
    EXPECT_EQ(Table(S("EE0f_77")), nullptr);
    EXPECT_EQ(Table(S("EEWG2_77")), nullptr);
    // Without any option in use the flat-rate proof is not left out: it says that there is no
    // option and gives a negative verdict.
    wp.Used = false;
    Form("GEG-Nachweis");
    EXPECT_TRUE(Text().contains(S("Es liegen keine pauschalen Erfüllungsoptionen nach § 71 Absatz 3 GEG vor.")));
    EXPECT_TRUE(Text().contains(S("Der Nachweis von 65% erneuerbarer Energie ist somit nicht erfüllt.")));

    // Computed: 6 500 of 10 000 kWh/a pass at exactly 65 %, 6 499 do not.
    r.b65EEPauschal = false;
    wp.Used = true;
    TEEDaten& st = r.EEDaten[4];  // solar thermal
    st.Used = true;
    st.Deckung = 500;
    st.DeckungAnteil = 0.05f;
    // With the 500 of the solar plant, 6000 gives 6500 / 10000 = 0,65 and passes, 5999 gives
    // 0,6499 and fails. Both print as 65,0 %, so the verdict has to come from the unrounded share
    // and can't be read off the printed figure.
    for (const auto& [deckung, ok] : {std::pair{6000.0f, true}, std::pair{5999.0f, false}}) {
        wp.Deckung = deckung;
        wp.DeckungAnteil = deckung / 10000;
        Form("GEG-Nachweis");
        const TDocTable* t = Table(S("EE0f_77"));
        ASSERT_NE(t, nullptr);
        ASSERT_NE(Table(S("EE0_77")), nullptr);
        // The table follows the order of the record and not the order in which the test set the
        // options: entry 4, the solar plant, comes before entry 6. Options not in use get no row,
        // hence four rows in all.
        EXPECT_EQ(Cell(*t, 0, 2), S("solarthermische Anlage"));
        EXPECT_EQ(Cell(*t, 1, 2), S("500"));
        EXPECT_EQ(Cell(*t, 2, 2), S("5,0"));
        EXPECT_EQ(Cell(*t, 0, 3), S("Wärmepumpen-Hybridheizung (Hybrid)"));
        EXPECT_EQ(t->rows.size(), 4);
        EXPECT_TRUE(Text().contains(S("Der gesamte Anteil regenerativer Energie beträgt ") + S(ok ? "65,0" : "65,0") + S(" %.")));
        EXPECT_TRUE(Text().contains(S("Der Nachweis von 65% erneuerbarer Energie ist somit") + (ok ? QString() : S(" nicht")) +
                                    S(" erfüllt.")))
            << deckung;
    }
    // Here too the limit has a tolerance of about 0,00001: 0,6499901 passes and 0,64998 does not.
    // A share above 1, possible when the options cover more than the demand, is simply met.
    const struct {
        double anteil;
        bool ok;
    } shares[] = {{0.65, true}, {0.6499, false}, {0.6499901, true}, {0.64998, false}, {1.2, true}};
    for (const auto& s : shares)
        EXPECT_EQ(GEG71Erfuellt(s.anteil), s.ok) << s.anteil;
    // Without a heat demand the share is left open.
    r.Qoutg_EEG = 0;
    Form("GEG-Nachweis");
    EXPECT_TRUE(Text().contains(S("Der gesamte Anteil regenerativer Energie beträgt - %.")));
    EXPECT_FALSE(Text().contains(S("Der Nachweis von 65% erneuerbarer Energie ist somit")));
}

// --- Short results ---------------------------------------------------------------------------

class KurzergebnisseTest : public GEGNachweisTest {
protected:
    // Two separate buildings with their own results, one for the variant and one for its
    // reference, so that a figure taken from the wrong one shows in the text.
    TBerichtKernelFixture haus, referenz;
    // Stands in for the clock, the program version and the calculated buildings, which makes the
    // output repeatable.
    TKurzQuellen quellen;

    void SetUp() override
    {
        GEGNachweisTest::SetUp();
        quellen.Jetzt = [] { return QDateTime(QDate(2026, 3, 1), QTime(7, 30)); };
        quellen.Version = S("4.2.7.123");
        // The variant's number is ignored, so every variant gets the same two buildings and
        // differs only by its record. Inside the lambda, ref is the flag for the reference
        // building and hides the fixture's tables of the same name.
        quellen.Gebaeude = [this](int, bool ref) { return ref ? referenz.Building : haus.Building; };
        // 30000 less the 4000 of environmental energy is 26000, the same figure as Qe in the
        // record below.
        haus.Building->GetEnergyResults().GetFinalEnergy().SetTotal(30000);
        haus.Energietraeger("id_Environmental", 0, 0).GetByUse().SetTotal(4000);
        // The total of 21000 and the GEG value of 20000 differ on purpose, since the separate GEG
        // line is expected only in that case.
        referenz.Primaerenergie(21000);
        referenz.Building->GetResultsGEG().GetResidential().SetPrimaryEnergy(20000);
        R().Qe = 26000;
        R().Ref_Qe = 40000;
        // With the factor 0,75 the reference allows 24000 * 0,75 = 18000; less the 15000 of the
        // building this is the saving of 3.000 kWh/a in the expected text.
        R().Ref_Qp = 24000;
    }
    // Calls the section directly so that quellen is used. Form("Kurzergebnisse") takes the way
    // through the form writer instead, without these sources.
    void Kurz(int variante = 0)
    {
        TfrmAusgabe& x = Ausgabe(variante);
        WriteKurzergebnisse(x, variante, 77, prjWG, quellen);
    }
    int Count(const QString& what) const { return int(Text().count(what)); }
    // The same in the variant's part, before the reference building's results.
    int CountOwn(const QString& what) const
    {
        // section(…, 0, 0) returns the part before the first separator, or the whole text if the
        // heading of the reference building does not occur.
        return int(Text().section(S("Ergebnisse für das Referenzgebäude"), 0, 0).count(what));
    }
};

TEST_F(KurzergebnisseTest, ModesHeadLinesAndTheReferenceBlock)
{
    const struct {
        TBerechnungsModus modus;
        bool lca;
        const char* line;
        bool reference;
    } cases[] = {
        {modeGEG, false, "Berechnungsmodus: Energieausweis und GEG-Nachweis nach GEG § 80 Abs. 1 (Neubau, Umbau)", true},
        {modeGEG, true, "Berechnungsmodus: Energieausweis und GEG-Nachweis nach GEG § 80 Abs. 1 (Neubau, Umbau)", true},
        {modeFree, false, "Berechnungsmodus: freie Berechnung ", false},
        {modeKfW, false, "Berechnungsmodus: Referenzgebäude mit Randbedingungen des BEG-Effizienzhaus", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.modus));
        // Mode and LCA flag are both set in every round, as the rows share one document. Kurz then
        // starts a new output, so no text of the row before is left to be found.
        SetField(doc->PTabellen->ProjektTabelle, "Modus", int(c.modus));
        doc->Optionen.QNG_LCA = c.lca;
        Kurz();
        const QString text = Text();
        EXPECT_TRUE(text.contains(S("Kurzergebnisse")));
        EXPECT_TRUE(text.contains(S("Berechnung vom 01.03.2026 07:30:00\nQIV Trivelmoranda Version 4.2.7\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(S(c.line)));
        // The reference climate is named only when neither the free calculation nor the LCA option
        // is chosen.
        const bool ownClimate = c.modus == modeFree || c.lca;
        EXPECT_EQ(text.contains(S("Klimaregion: Referenzklima Deutschland (Potsdam)")), !ownClimate);
        EXPECT_EQ(text.contains(S("(Für die Berechnung des PV-Ertrages der LCA-Berechnung")), c.lca && c.modus != modeFree);
        EXPECT_EQ(text.contains(S("Ergebnisse für das Referenzgebäude nach ") + doc->strLawVersion + S(":")), c.reference);
        EXPECT_EQ(text.contains(S("(Randbedingungen für das BEG-Effizienzhaus)")), c.modus == modeKfW);
        // The reference's GEG primary energy differs from its total: its own line.
        EXPECT_EQ(text.contains(S("Primärenergiebedarf für GEG-Nachweis Qp\t20.000 kWh/a")), c.reference);
        // A free calculation forms no reference building: no savings against one, but the note.
        EXPECT_EQ(text.contains(S("Einsparung Primärenergie gegenüber Referenzgebäude:\t3.000 kWh/a")),
                  c.modus != modeFree);
        EXPECT_EQ(text.contains(S("abgemindert")), c.modus != modeFree);
        EXPECT_EQ(text.contains(kurz::KeinNachweisText()), c.modus == modeFree);
        EXPECT_TRUE(text.contains(S("Endenergiebedarf gesamt Qf (brennwertbezogen)\t26.000 kWh/a")));
    }
    // A consumption-based certificate refuses the form and writes nothing.
    SetField(doc->PTabellen->ProjektTabelle, "Modus", int(modeExistingBuilding));
    // This flag together with the mode for existing buildings makes the certificate
    // consumption-based. The collected messages are cleared next, so that the comparison sees this
    // one hint alone.
    doc->Optionen.EAWBedarf = false;
    lines.clear();
    Form("Kurzergebnisse");
    EXPECT_FALSE(Text().contains(S("Kurzergebnisse")));
    EXPECT_EQ(lines, QStringList{S("HINWEIS: Kurzergebnisse können bei Berechnungsmodus \"Energieausweis verbrauchsorientiert\" "
                                   "nicht verwendet werden.")});
}

TEST_F(KurzergebnisseTest, FinalEnergyBlocksWithAndWithoutMonthlyPV)
{
    // Both labels carry the same figure, and neither text is contained in the other because of the
    // words "nach GEG". The two counts therefore don't disturb each other.
    const QString geg = S("Endenergiebedarf nach GEG gesamt Qf,Hi (heizwertbezogen)\t26.000 kWh/a");
    const QString hi = S("Endenergiebedarf gesamt Qf,Hi (heizwertbezogen)\t26.000 kWh/a");
    Kurz();
    EXPECT_EQ(CountOwn(S("Endenergie:")), 2);
    EXPECT_EQ(Count(hi), 1);
    EXPECT_EQ(Count(geg), 0);
    // With monthly PV a third final-energy block appears and the total changes its label to the
    // GEG one. The two months add up to 800 + 700 = 1500, and the other months are left as they
    // are.
    R().bRegEnergyMonthly = true;
    R().Qpv_GEG[5] = 800;
    R().Qpv_GEG[6] = 700;
    Kurz();
    EXPECT_EQ(CountOwn(S("Endenergie:")), 3);
    EXPECT_EQ(Count(geg), 1);
    EXPECT_EQ(Count(hi), 0);
    EXPECT_TRUE(Text().contains(S("\t1.500 kWh/a")));
    // The free calculation prints no GEG total at all.
    SetField(doc->PTabellen->ProjektTabelle, "Modus", int(modeFree));
    Kurz();
    EXPECT_EQ(Count(geg) + Count(hi), 0);
}

TEST_F(KurzergebnisseTest, SavingsAgainstTheMasterDataAndTheEconomics)
{
    // Copies the whole record first and sets the two differing values afterwards; the other way
    // round the copy would overwrite variant 1. The saving against the master data, variant 0, is
    // 20000 - 15000 = 5000.
    R(1) = R(0);
    R(0).Qp = 20000;
    R(1).Qp = 15000;
    Kurz(0);
    // Variant 0 is the master data itself, so there is nothing to compare it with. Its text has to
    // end with the emission figures, with no section on economics after them.
    EXPECT_FALSE(Text().contains(S("gegenüber Stammdaten")));
    EXPECT_FALSE(Text().contains(S("Ökonomie:")));
    EXPECT_TRUE(Text().endsWith(S("kg/a\n")) || Text().endsWith(S("kg/a\n\n"))) << Text().right(40).toStdString();
    // Entry 1 belongs to the variant written by Kurz(1) below.
    TOekoDaten& oe = doc->OekoDaten[1];
    oe.Nutzung1 = 30;
    oe.Kapitalzins = 3.5f;
    oe.ETREndenergie[2] = 9000;  // natural gas
    oe.bETR[2] = 1.25f;
    oe.ETREndenergie[10] = 2000;  // electricity with a factor at the limit
    oe.bETR[10] = 0.001f;
    // Fills the list of energy carriers from the reference table before the output, because the
    // names expected below are read from it through Energietraeger().
    FillEnergietraeger(ref.ETRTabelle);
    SetField(doc->PTabellen->ProjektTabelle, "PGas", 2.0);
    SetField(doc->PTabellen->ProjektTabelle, "PStrom", 1.5);
    Kurz(1);
    EXPECT_TRUE(Text().contains(S("Einsparung Primärenergie gegenüber Stammdaten:\t5.000 kWh/a")));
    EXPECT_TRUE(Text().contains(S("Ökonomie:\tKapitalzinssatz\t3,50 %")));
    EXPECT_TRUE(Text().contains(S("Preissteigerungsrate Erdgas H\t2,0 %")));
    EXPECT_TRUE(Text().contains(S("Preissteigerungsrate Strom\t1,5 %")));
    EXPECT_TRUE(Text().contains(S("Nutzungsdauer der Gesamtmassnahme\t30 a")));
    // Electricity's factor at the limit 0,001 gets no line; maintenance has its own.
    EXPECT_EQ(Count(S("\tMittelwertfaktor ")), 2);
    EXPECT_FALSE(Text().contains(S("\tMittelwertfaktor ") + Energietraeger()[10].Bezeichung));
    EXPECT_TRUE(Text().contains(S("\tMittelwertfaktor ") + Energietraeger()[2].Bezeichung + S("\t1,25")));
}

TEST_F(KurzergebnisseTest, MeasureDescriptionListsOnlyTheFilledTexts)
{
    // The form is one of the variants.
    SetField(doc->PTabellen->VariantenTabelle, "KBesch3", S("Dämmung der obersten Geschossdecke"), "Nr", 1);
    Form("Kurzbeschreibung der Maßnahme", 1);
    EXPECT_TRUE(Text().contains(S("Kurzbeschreibung der Massnahme")));
    EXPECT_TRUE(Text().contains(S(" umfasst folgende Sanierungsvorschläge:\n\n-  Dämmung der obersten Geschossdecke\n")))
        << Text().toStdString();
    // One filled text gives exactly one list entry, so the empty description fields leave no bare
    // dashes.
    EXPECT_EQ(Count(S("-  ")), 1);
}

// A free calculation proves nothing: the proof's allowed values and verdicts say so, the figures
// of the building stay.
TEST_F(GEGNachweisTest, AFreeCalculationSaysThatNoProofWasMade)
{
    SetField(doc->PTabellen->ProjektTabelle, "Modus", int(modeFree));
    Form("GEG-Nachweis");
    const TDocTable* t = Table(S("ENEVB_77"));
    ASSERT_NE(t, nullptr);
    // SetUp's limits are still in the record, so the note has to come from the mode and not from
    // missing figures. In the next cell the percentage is gone as well, since it would compare
    // with a permitted value.
    EXPECT_EQ(Cell(*t, 0, 2), S("zul. HT´: ") + kurz::KeinNachweisText());
    EXPECT_EQ(Cell(*t, 1, 2), S("vorh. HT´ = 240,00/600,00 =\n0,400 W/(m²K)"));
    EXPECT_TRUE(Cell(*t, 0, 6).contains(S("zul. qP: ") + kurz::KeinNachweisText())) << Cell(*t, 0, 6).toStdString();
    EXPECT_TRUE(Cell(*t, 1, 6).contains(S("vorh. qP = 50,0 kWh/(m²a)")));
    // The common beginning covers both verdicts, "erfüllt" and "nicht erfüllt".
    EXPECT_FALSE(Text().contains(S("Der Nachweis wurde"))) << Text().toStdString();
    EXPECT_FALSE(Text().contains(S("zul. qP =")));
    EXPECT_FALSE(Text().contains(S("Referenzgebäude nach")));
}

// One figure not computed, through each output that prints it: every one shows "–" and none 0.
TEST_F(KurzergebnisseTest, AFigureNotComputedReadsAsTheDashInEveryOutput)
{
    // The mark is an ordinary float that can be stored in any figure of the record, and the reason
    // given here can be found again from it at output time.
    const float mark = NotComputed(S("Primärenergiebedarf Kälte"), S("keine Berechnungsmethode für die Kälteerzeugung"));
    const QString dash = NotComputedText();
    // Each function puts the mark into the figure its output prints and returns the text. The
    // figures are not restored between the rows; all marks come from the one call above and so
    // give the same reason.
    const struct {
        const char* output;
        std::function<QString()> write;
        QString expected;
    } cases[] = {
        {"short results",
         [&] {
             R().Qcp = mark;
             Kurz();
             return Text();
         },
         S("Primärenergiebedarf Kälte Qc,p\t") + dash + S(" kWh/a")},
        {"GEG proof",
         [&] {
             R().An = mark;
             Form("GEG-Nachweis");
             return Cell(*Table(S("ENEVB_77")), 0, 5);
         },
         S("AN = ") + dash + S(" m²")},
        {"text variable",
         [&] {
             R().Qe = mark;
             TTextVariablenKontext k;
             k.Dokument = doc;
             k.Varianten = &doc->PTabellen->VariantenTabelle;
             k.Katalog = &GelieferteKataloge().VarTabelle;
             TTextVariablen vars(k);
             TVarWert value;
             QString einheit;
             int precision = 0;
             vars.GetTextVariable(125, 0, value, einheit, precision);
             return FormatVariableValue(value, precision, einheit);
         },
         dash + S(" kWh/a")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        // Created before the output and new for every row: it collects the missing figures met
        // while it exists, and a collector shared by the rows would mix them up.
        TMissingFigures seen;
        const QString text = c.write();
        EXPECT_TRUE(text.contains(c.expected)) << text.toStdString();
        // Fatal, since the next line reads the first entry. Exactly one is expected, even where
        // the output touches the marked figure more than once.
        ASSERT_EQ(seen.List().size(), 1);
        EXPECT_EQ(seen.List()[0].Grund, S("keine Berechnungsmethode für die Kälteerzeugung"));
    }
}

// Without a version of its own the head line names the program's one version, as every other
// output does.
TEST_F(KurzergebnisseTest, TheHeadLineNamesTheProgramsVersion)
{
    // SetUp gives a version for the other tests; emptying it brings in the program's own. The
    // check against 0.0.0 makes sure that a real version was built in, and the file version is the
    // same one with a fourth part added.
    quellen.Version.clear();
    Kurz();
    EXPECT_TRUE(Text().contains(S("QIV Trivelmoranda Version ") + ProgramVersion() + S("\n"))) << Text().toStdString();
    EXPECT_NE(ProgramVersion(), S("0.0.0"));
    EXPECT_EQ(ProgramFileVersion(), ProgramVersion() + S(".0"));
}

}  // namespace
