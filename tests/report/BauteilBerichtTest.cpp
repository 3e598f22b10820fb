// The component printouts on the sample house: the building-physics printout of a construction,
// the build-up overview, the element overview, the window forms and the component report.
// Materials, constructions, records and windows are invented test data.

#include "AusgabeTestSupport.h"

#include "envelope/BuildUpTables.h"
#include "envelope/Btcalc.h"
#include "envelope/FensterDaten.h"
#include "model/LayerText.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "report/Bauteilbericht.h"
#include "report/Rechenblatt.h"
#include "report/sections/BauteilPhysik.h"
#include "report/sections/Bauteile.h"
#include "report/sections/Fenster.h"

namespace {

// Expected texts and field values contain umlauts, superscripts and Greek letters, so the literals
// are read as UTF-8. A Latin-1 conversion would turn "Außenluft" into different characters and the
// comparisons would fail.
QString S(const char* text) { return QString::fromUtf8(text); }

// Appends one record and sets its fields in list order, so a later pair overwrites an earlier one
// with the same field name. Aufbau relies on this for its overrides. A closed table is opened
// first, and the read-only state is lifted and stays lifted afterwards.
void Add(TMemTable& t, const QList<std::pair<const char*, QVariant>>& values)
{
    if (!t.Active())
        t.Open();
    t.SetReadOnly(false);
    t.Append();
    for (const auto& [field, value] : values)
        t.FieldByName(QString::fromLatin1(field)).SetValue(value);
    // Post completes the appended record, so the fields have to be set before it.
    t.Post();
}

// Builds a layer with one material in the first material slot and leaves the other fields at their
// defaults. The thickness is in millimetres, while the printouts show centimetres: 175 becomes
// "17,5". Tests that need a rib or a wedge change the returned layer afterwards.
TLayerData Schicht(const char* guid, float mm)
{
    TLayerData l;
    l.Dicke = mm;
    l.BSTData[0].GUID = S(guid);
    return l;
}

// Returns the text of the visible cell number col. Cells covered by a merge are not counted, so
// the same quantity can have a different number in another row: R is cell 3 in a layer row, but
// the total is cell 2 in its row. The row must exist, as it is used directly as an index.
QString Cell(const TDocTable& t, int col, int row)
{
    int shown = 0;
    for (const TDocCell& c : t.rows[row]) {
        if (c.covered)
            continue;
        if (shown++ == col) {
            QStringList ps;
            for (const TDocParagraph& p : c.paras)
                ps << p.Text();
            // Paragraphs are joined by line breaks, which is why expected texts such as
            // "Breite\n[cm]" contain them.
            return ps.join(QLatin1Char('\n')).trimmed();
        }
    }
    // A missing cell gives this marker, not an empty text, so a test that expects an empty string
    // also proves that the cell exists.
    return S("<keine Zelle>");
}

// Fixture for the printout tests. SetUp fills a material table and adds two constructions to the
// first variant. A test then changes records, creates an output with Ausgabe or Auf, calls a Write
// function on it and reads the resulting document through Tables and Text. These two readers need
// an output to exist, as they dereference a.
class BauteilBerichtTest : public TAusgabeProjektTest {
protected:
    TReferenzTabellen ref;
    TMemTable materialien{QStringLiteral("BSTLookup")};
    // Holds the current output. It refers to doc and has pointers to ref and materialien, so it is
    // declared after those two and is destroyed before them.
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        // Both handlers are empty, so a message from the loader neither ends the test process nor
        // shows anything.
        TReferenzMeldungen m;
        m.Terminate = [](const QString&) {};
        m.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(ref, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, m);
        materialien.SetFields(ColumnListText(saKatalog, QStringLiteral("Baustoff")));
        materialien.Open();
        // The sample house's layers refer to materials by GUID. Each distinct GUID, compared
        // without regard to case, gets an invented material, so that the constructions have data
        // to print. The name contains the GUID, which keeps the materials apart in the golden
        // dump.
        QStringList guids;
        for (const TRowRef& r : Set().AufbauTabelle.Rows(rsAllRows))
            for (const TLayerData& l : LayersFromJsonAll(r.Value(S("BSTMemo")).toString()))
                for (const TBSTData& b : l.BSTData)
                    if (!b.GUID.isEmpty() && !guids.contains(b.GUID, Qt::CaseInsensitive))
                        guids << b.GUID;
        for (const QString& g : guids)
            Material(g, S("Baustoff ") + g, 0.5, 1000, 10);
        Material(S("M-PUTZ"), S("Kalkputz"), 0.70, 1600, 15);
        Material(S("M-MW"), S("Mauerwerk"), 0.14, 800, 5);
        Material(S("M-WD"), S("Dämmung"), 0.035, 30, 1);
        Material(S("M-AP"), S("Außenputz"), 0.87, 1800, 40);
        Material(S("M-FOLIE"), S("Folie"), 0.2, 1000, 100000);
        // The test constructions of the sample house's first variant.
        Aufbau(9101, S("Außenwand 100 % gedämmt"), {Schicht("M-PUTZ", 15), Schicht("M-MW", 175), Schicht("M-WD", 140), Schicht("M-AP", 20)});
        Aufbau(9102, S("Dünne Schicht"), {Schicht("M-FOLIE", 5), Schicht("M-MW", 120)});
    }
    void TearDown() override
    {
        // The output goes first because it was built on the document that the base class manages.
        a.reset();
        TAusgabeProjektTest::TearDown();
    }
    // The first variant. It matches the index 0 that Ausgabe passes to AttachVariantTables, so
    // records added here belong to the variant that is printed.
    TPrjTables2& Set() { return *doc->PrjTabellen[0]; }
    // Takes one diffusion value and stores it as both minimum and maximum, so the result does not
    // depend on which of the two a calculation picks.
    void Material(const QString& guid, const QString& name, double lambda, double rho, double mue)
    {
        Add(materialien, {{"GUID", guid}, {"Baustoff", name}, {"Waermeleitfaehigkeit", lambda}, {"Dichte", rho},
                          {"Diffusion min.", mue}, {"Diffusion max.", mue}, {"Waermekapazitaet", 1.0}, {"Kategorie", 1}});
    }
    // Adds a printable construction of type 1 with surface resistances of 0.13 and 0.04. The pairs
    // in more are appended after the defaults and so replace them, for example to set type 99 or
    // to switch from layers to a fixed U-value.
    void Aufbau(int id, const QString& name, const std::vector<TLayerData>& layers,
                const QList<std::pair<const char*, QVariant>>& more = {})
    {
        QString memo;
        // The second argument is the index of the last layer, not the count: 3 for four layers and
        // -1 for a construction without layers.
        LayersToJson(layers, int(layers.size()) - 1, memo);
        QList<std::pair<const char*, QVariant>> v{{"ID", id}, {"Bauteilname", name}, {"Bauteiltyp", 1}, {"UMemoUsed", true},
                                                  {"Ai", 0.13}, {"Aa", 0.04}, {"BSTMemo", memo}, {"Drucken", true},
                                                  {"DruckRmin", true}};
        v += more;
        Add(Set().AufbauTabelle, v);
    }
    // Only the constructions of the test print.
    void NurTestaufbauten()
    {
        TMemTable& t = Set().AufbauTabelle;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName(S("ID")).AsInteger() < 9100) {
                t.Edit();
                t.FieldByName(S("Drucken")).SetAsBoolean(false);
                t.Post();
            }
    }
    // Replaces the current output with a fresh one that has an empty document of its own. The
    // reference returned by an earlier call, and the table pointers taken from it, are invalid
    // after the next call.
    TfrmAusgabe& Ausgabe(TOutputMode mode = outWP, TAusgabeModus modus = amBericht)
    {
        a = std::make_unique<TfrmAusgabe>(modus, *doc, QString(), Prefix, mode, 0);
        Prepare(*a);
        a->ResSubDir = mode == outWP ? S("WP/") : S("OO/");
        a->Katalog = &ref;
        a->Materialien = &materialien;
        a->AttachVariantTables(0);
        return *a;
    }
    // Creates an output and moves its own construction table to the given ID, because the
    // calculation and the printout work on the current record. A missing ID is reported as a
    // failure, but the test carries on.
    TfrmAusgabe& Auf(int id)
    {
        TfrmAusgabe& x = Ausgabe();
        EXPECT_TRUE(x.Tabelle(S("AufbauTabelle")).Locate(S("ID"), id));
        return x;
    }
    // Finds tables by the start of their name, in document order. Names are built from a prefix,
    // the number passed to the Write function and the record ID, sometimes with an index behind
    // them: "BTB1_31_9101" finds "BTB1_31_91010". The pointers lead into the current document and
    // are not owned.
    QList<const TDocTable*> Tables(const QString& prefix) const
    {
        QList<const TDocTable*> out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable && b.table.name.startsWith(prefix))
                out << &b.table;
        return out;
    }
    QString Text() const { return a->Doc.PlainText(); }
};

// The layers give R = 0.015/0.70 + 0.175/0.14 + 0.14/0.035 + 0.02/0.87 = 5.2944. With 0.13 inside
// and 0.04 outside the total is 5.4644 m²K/W, so U is about 0.183 and prints as 0,18.
TEST_F(BauteilBerichtTest, TheLayerTableOfAHomogeneousWallAndItsUValue)
{
    TfrmAusgabe& x = Auf(9101);
    TBTDaten BTD;
    const double u = BerechneAufbau(x, BTD, true);
    EXPECT_NEAR(u, 1 / 5.4644, 0.0005);
    WriteBauteilPhysik(x, BTD, 0, 31, false);
    const QList<const TDocTable*> t = Tables(S("BTB1_31_9101"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0]->name, S("BTB1_31_91010"));
    // Row 0 ("Bereich") is gone: captions, inside air, R_si, the four layers, R_se, the total.
    ASSERT_EQ(t[0]->rows.size(), 9);
    // Thickness in cm, λ, and R = d/λ, for example 0.175/0.14 = 1,250. The first layer is in row
    // 3.
    const struct {
        int row;
        const char *name, *d, *lambda, *r;
    } rows[] = {{3, "Kalkputz", "1,5", "0,700", "0,021"}, {4, "Mauerwerk", "17,5", "0,140", "1,250"},
                {5, "Dämmung", "14,0", "0,035", "4,000"}, {6, "Außenputz", "2,0", "0,870", "0,023"}};
    for (const auto& r : rows) {
        EXPECT_EQ(Cell(*t[0], 0, r.row), S(r.name));
        EXPECT_EQ(Cell(*t[0], 1, r.row), S(r.d));
        EXPECT_EQ(Cell(*t[0], 2, r.row), S(r.lambda));
        EXPECT_EQ(Cell(*t[0], 3, r.row), S(r.r));
    }
    EXPECT_EQ(Cell(*t[0], 3, 2), S("0,130"));
    EXPECT_EQ(Cell(*t[0], 3, 7), S("0,040"));
    // The total is visible cell 2 here, not 3 as in the layer rows.
    EXPECT_EQ(Cell(*t[0], 2, 8), S("5,464"));
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("Bauteilaufbau: Außenwand 100 % gedämmt"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("U = 1/RT = 0,18 W/(m²K)"))) << text.toStdString();
    EXPECT_FALSE(text.contains(S("Bereich 1")));
    EXPECT_FALSE(text.contains(S("Korrekturwert")));
    EXPECT_FALSE(text.contains(S("Wirksame flächenbezogene Wärmekapazität")));
    // A homogeneous construction of more than 100 kg/m² gets no note on DIN 4108-2 5.1.2.
    EXPECT_GE(BTD.MMasse, 100);
    // The mass comes to 24 + 140 + 4.2 + 36, about 204 kg/m², well above the limit of 100.
    EXPECT_TRUE(text.contains(S("Der Mindestwärmeschutz nach DIN 4108-2:2026-05 beträgt min R")));
    EXPECT_FALSE(text.contains(S("Abs. 5.1.2")));
}

// The 5 mm foil must print as "0,50" and the 120 mm masonry as "12,0", so the number of decimals
// is chosen for each layer. The moisture flag is set in the construction record before the output
// is created, and BerechneAufbau carries it over into BTD.
TEST_F(BauteilBerichtTest, ThinLayersPrintTwoDecimalsAndTheMoistureColumns)
{
    Set().AufbauTabelle.Locate(S("ID"), 9102);
    Set().AufbauTabelle.Edit();
    Set().AufbauTabelle.FieldByName(S("Feuchte")).SetAsBoolean(true);
    Set().AufbauTabelle.Post();
    TfrmAusgabe& x = Auf(9102);
    TBTDaten BTD;
    BerechneAufbau(x, BTD, true);
    // The moisture columns checked below depend on this flag, so the test stops here if it did not
    // arrive.
    ASSERT_TRUE(BTD.Feuchte);
    WriteBauteilPhysik(x, BTD, 0, 32, true);
    const QList<const TDocTable*> t = Tables(S("BTB1_32_9102"));
    ASSERT_EQ(t.size(), 1);
    // With two layers the rows are captions, inside air, R_si, foil (3), masonry (4), R_se and the
    // total (6).
    EXPECT_EQ(Cell(*t[0], 1, 3), S("0,50"));
    EXPECT_EQ(Cell(*t[0], 1, 4), S("12,0"));
    EXPECT_EQ(Cell(*t[0], 4, 4), S("5"));        // μ of the masonry
    EXPECT_EQ(Cell(*t[0], 3, 6), S("ΣSd ="));
    EXPECT_FALSE(Cell(*t[0], 6, 1).isEmpty());   // the inside air temperature
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("Temperaturverlauf und Sattdampfdruck werden gem. DIN 4108-3")));
    EXPECT_TRUE(text.contains(S("Wirksame flächenbezogene Wärmekapazität des Bauteilaufbaus (10-cm-Regel)")));
    EXPECT_TRUE(text.contains(S("Berechnung der Wasserdampf-Diffusion und des Tauwasseranfalls nach DIN 4108-3:2018-10")));
    // The condensation diagram is a picture in the document.
    int pictures = 0;
    for (const TDocBlock& b : a->Doc.body.blocks)
        if (!b.isTable)
            for (const TDocRun& r : b.para.runs)
                pictures += r.kind == rkPicture ? 1 : 0;
    EXPECT_GE(pictures, 1);
}

// Test record of an inhomogeneous construction with corrections: only the printout's rules
// are checked here, the values are invented.
TBTDaten Testsatz()
{
    TBTDaten b;
    b.Name = S("Holzständer 50% (Test)");
    b.ID = 77;
    // This is the index of the last section, not the count: 1 leads to two section tables.
    b.BerAnz = 1;
    b.A = {0.875f, 0.125f, 0, 0};
    b.BSTAnz = {1, 1, 0, 0};
    b.Bst[0][0] = S("Dämmung");
    b.Bst[1][0] = S("Holz");
    b.D[0][0] = b.D[1][0] = 0.16f;
    b.lamda[0][0] = 0.04f;
    b.lamda[1][0] = 0.13f;
    b.KRev[0][0] = 4.0f;
    b.KRev[1][0] = 1.23f;
    b.SumR = {4.17f, 1.4f, 0, 0};
    b.Ai = 0.13f;
    b.Aa = 0.04f;
    b.RTmax = 3.0f;
    b.RTmin = 2.8f;
    b.SAnz = 1;
    b.dj[0][0] = 0.16f;
    b.Lamj[0][0] = 0.04f;
    b.Lamj[1][0] = 0.13f;
    b.Rj[0] = 0.25f;
    b.UWert = 0.4f;
    b.Kkor = 0.05f;
    b.DUg = 0.01f;
    b.DUr = 0.04f;
    b.MMasse = 60;
    b.DruckRmin = true;
    b.RDIN = 1.75f;
    b.RWert = 2.9f;
    return b;
}

// The record is passed in directly, without BerechneAufbau. Table names therefore carry its ID 77,
// although the output stands on construction 9101.
TEST_F(BauteilBerichtTest, SectionsLimitsAndCorrections)
{
    TfrmAusgabe& x = Auf(9101);
    TBTDaten b = Testsatz();
    WriteBauteilPhysik(x, b, 0, 5, false);
    const QList<const TDocTable*> t = Tables(S("BTB1_5_77"));
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(Cell(*t[0], 0, 0), S("Bereich 1\nAnteil: 87,50% (f=0,8750)"));
    EXPECT_EQ(Cell(*t[1], 0, 0), S("Bereich 2\nAnteil: 12,50% (f=0,1250)"));
    const QList<const TDocTable*> t2 = Tables(S("BTB2_5_77"));
    ASSERT_EQ(t2.size(), 1);
    EXPECT_EQ(Cell(*t2[0], 1, 2), S("16,00"));
    EXPECT_EQ(Cell(*t2[0], 3, 2), S("87,50"));
    EXPECT_EQ(Cell(*t2[0], 10, 2), S("4,000"));
    const QString text = Text();
    for (const char* line : {"RT´ = 1/Σ(f/R) = 3,000 m²K/W", "RT´´ = Rsi + ΣRj + Rse = 2,800 m²K/W",
                             "RT = (RT´ + RT´´) / 2 = (3,000 + 2,800) / 2 = 2,900 m²K/W",
                             "Korrekturwert für Luftspalte (Stufe 1 für Luftspalte) ΔUg:\t0,010 W/(m²K)",
                             "Korrekturwert für Umkehrdach ΔUr:\t0,040 W/(m²K)", "gesamter Korrekturwert ΔU:\t0,050 W/(m²K)",
                             "U = 1/RT + ΔU = 0,350 + 0,050 = 0,40 W/(m²K)", "(DIN 4108-2 Abs. 5.1.3: inhomogene Bauteile)",
                             "Diese Anforderung ist mit vorh. R = 2,90 m²K/W erfüllt.",
                             "Der Mindestwärmeschutz des Gefachbereiches beträgt min R = 1.75 m²K/W.",
                             "Diese Anforderung ist mit vorh. R = 4,00 m²K/W erfüllt."})
        EXPECT_TRUE(text.contains(S(line))) << line << "\n" << text.toStdString();
    // The record sets corrections for air gaps and the inverted roof but none for fasteners, so
    // that line must be missing.
    EXPECT_FALSE(text.contains(S("Befestigungsmittel")));

    // Kkor of 0,001 or less: the plain U line.
    b.Kkor = 0.001f;
    // A new output is needed, as the previous document still contains the correction lines that
    // must be absent now.
    TfrmAusgabe& y = Auf(9101);
    WriteBauteilPhysik(y, b, 0, 6, false);
    EXPECT_FALSE(Text().contains(S("Korrekturwert")));
    EXPECT_TRUE(Text().contains(S("U = 1/RT = 0,40 W/(m²K)")));
}

// The tables start with the month in SMonat and run for twelve months. From November, row 2 is
// November, row 4 January and row 13 October. Water left in the last row, October, means that the
// condensate has not dried within the year.
TEST_F(BauteilBerichtTest, MonthlyCondensationTablesStartWithTheFirstMonthOfCondensate)
{
    TBTDaten b = Testsatz();
    // One section, so the two tables expected below come from the number of boundaries and not
    // from sections.
    b.BerAnz = 0;
    b.Kkor = 0;
    b.Feuchte2 = true;
    b.SMonat[0] = 11;
    // Boundaries are numbered from 1, so index 0 stays unused and eight entries are needed for
    // seven boundaries.
    b.Schichten[0].resize(8);
    for (int j = 1; j < 8; ++j)
        b.Schichten[0][std::size_t(j)].Name = S("Teil %1").arg(j);
    // The month index starts at 0 for January. Each temperature equals its month index, so January
    // must print "0,0" and a shifted month would show.
    for (int m = 0; m < 12; ++m) {
        b.MonthWater[0][std::size_t(m)].assign(8, 0.0);
        b.MonthTemp[0][std::size_t(m)].assign(8, double(m));
    }
    // Six boundaries with condensate in January; in October only boundary 7 still holds water.
    for (int j = 1; j <= 6; ++j)
        b.MonthWater[0][0][std::size_t(j)] = 0.001 * j;
    b.MonthWater[0][9][7] = 0.0005;
    // The text ends in a carriage return, and the check below looks for the sentence without it.
    b.strSchichten = S("Schicht \"Dämmung\" wurde in 2 Schichten mit R <= 0,25 mK/W aufgeteilt.\r");
    const struct {
        bool trocken;
    } cases[] = {{false}, {true}};
    // In the second case boundary 7 holds no water in any month and must drop out, which leaves
    // six. Five boundaries fit into one table, so both cases give two tables.
    for (const auto& c : cases) {
        if (c.trocken)
            b.MonthWater[0][9][7] = 0;
        TfrmAusgabe& x = Auf(9101);
        WriteBauteilPhysik(x, b, 0, 8, false);
        const QList<const TDocTable*> t = Tables(S("BTB4_8_77"));
        const int grenzen = c.trocken ? 6 : 7;
        ASSERT_EQ(t.size(), 2);
        EXPECT_NE(t[0]->name, t[1]->name);
        EXPECT_EQ(Cell(*t[0], 0, 2), S("November"));
        EXPECT_EQ(Cell(*t[0], 0, 3), S("Dezember"));
        EXPECT_EQ(Cell(*t[0], 0, 13), S("Oktober"));
        EXPECT_EQ(Cell(*t[0], 5, 0), S("Grenze 1"));
        EXPECT_EQ(Cell(*t[1], 5, 0), S("Grenze 6"));
        EXPECT_EQ(Cell(*t[0], 6, 4), S("1,0"));  // January, boundary 1: 1 g/m²
        EXPECT_EQ(Cell(*t[0], 5, 4), S("0,0"));
        // After five leading cells a boundary takes two, temperature and water. In the second
        // table cells 5 and 6 belong to boundary 6, and cell 7 is the temperature heading of
        // boundary 7, or empty without it.
        EXPECT_EQ(Cell(*t[1], 7, 1), c.trocken ? S("") : S("ϑs\n[°C]"));
        const QString text = Text();
        EXPECT_TRUE(text.contains(S("Tauwasser tritt erstmals im Monat November auf.")));
        // QString::arg replaces both occurrences of %1 with the same number.
        EXPECT_TRUE(text.contains(S("Grenze %1 ist an der Innenseite Schicht \"Teil %1\"").arg(grenzen)));
        EXPECT_TRUE(text.contains(S("wurde in 2 Schichten mit R <= 0,25 mK/W aufgeteilt.")));
        EXPECT_EQ(text.contains(S("ist das Tauwasser nicht vollständig abgetrocknet")), !c.trocken) << c.trocken;
    }
}

// A name with "%s" and "%d" must appear unchanged, which would fail if it were used as a format
// string. The second half shows that the type is read from the current construction record, since
// b is passed in unchanged.
TEST_F(BauteilBerichtTest, TheNameIsAnArgumentAndKind99PrintsNothing)
{
    TfrmAusgabe& x = Auf(9101);
    TBTDaten b = Testsatz();
    b.Name = S("Wand 100%s %d");
    WriteBauteilPhysik(x, b, 0, 1, false);
    EXPECT_TRUE(Text().contains(S("Bauteilaufbau: Wand 100%s %d")));

    Set().AufbauTabelle.Locate(S("ID"), 9101);
    Set().AufbauTabelle.Edit();
    Set().AufbauTabelle.FieldByName(S("Bauteiltyp")).SetAsInteger(99);
    Set().AufbauTabelle.Post();
    TfrmAusgabe& y = Auf(9101);
    WriteBauteilPhysik(y, b, 0, 1, false);
    EXPECT_TRUE(Text().trimmed().isEmpty()) << Text().toStdString();
}

// IDs 0 and 1 stand for outside air and ground, an unknown ID gives a dash, and an existing ID
// gives the name from the zone table.
TEST_F(BauteilBerichtTest, ZoneNamesOfOuterSidesAndUnknownZones)
{
    TfrmAusgabe& x = Ausgabe();
    EXPECT_EQ(ZonenName(x, 0), S("Außenluft"));
    EXPECT_EQ(ZonenName(x, 1), S("Erdreich"));
    EXPECT_EQ(ZonenName(x, 98765), S("-"));
    TMemTable& zonen = Set().ZonenTabelle;
    zonen.First();
    EXPECT_EQ(ZonenName(x, zonen.FieldByName(S("ID")).AsInteger()), zonen.FieldByName(S("Bezeichnung")).AsString());
}

// Covers a ribbed layer, a wedge with two parts, the two thermal boundary markers and a
// construction with a fixed U-value. With QNG_LCA off the layers between the markers are printed,
// with it on also the markers themselves and the layers outside them.
TEST_F(BauteilBerichtTest, TheBuildUpOverviewListsLayersAndWedgeParts)
{
    NurTestaufbauten();
    TLayerData keil = Schicht("M-WD", 40);
    keil.Typ = ltVariabel;
    keil.VariableInsolation = {{0, 100, 5.0}, {1, 60, 0.0}};
    TLayerData grenze;
    grenze.Typ = ltThermischeGrenze;
    // The rib is 60 mm wide at a spacing of 625 mm. The second material gets 6,00 cm and the first
    // the remaining 625 - 60 = 565 mm, printed as 56,50.
    TLayerData rippe = Schicht("M-WD", 100);
    rippe.Typ = ltInhomogenSenkrecht;
    rippe.Breite = 60;
    rippe.Abstand = 625;
    rippe.BSTData[1].GUID = S("M-MW");
    Aufbau(9103, S("Flachdach"), {Schicht("M-PUTZ", 15), grenze, rippe, keil, grenze, Schicht("M-AP", 10)});
    Aufbau(9104, S("Pauschal"), {}, {{"UMemoUsed", false}, {"UWert", 1.234}});
    for (const bool alle : {false, true}) {
        doc->Optionen.QNG_LCA = alle;
        TfrmAusgabe& x = Ausgabe();
        WriteBauteilaufbau(x, 0, 40);
        const QList<const TDocTable*> bta = Tables(S("BTA_40_9103"));
        ASSERT_EQ(bta.size(), 1);
        // Between the markers: the ribbed layer and the wedge layer; with all layers six rows.
        ASSERT_EQ(bta[0]->rows.size(), 3 + (alle ? 6 : 2)) << alle;
        // Three caption rows come first. With all layers the plaster and the first marker precede
        // the ribbed layer, which moves it from row 3 to row 5. The wedge is in the row below it.
        const int r = alle ? 5 : 3;
        EXPECT_EQ(Cell(*bta[0], 2, r), S("Dämmung\nMauerwerk"));
        EXPECT_EQ(Cell(*bta[0], 3, r), S("56,50\n6,00"));
        EXPECT_EQ(Cell(*bta[0], 3, 1), S("Breite\n[cm]"));
        EXPECT_EQ(Cell(*bta[0], 2, r + 1), S("Dämmung\n(Mindestdicke der keilförmigen Schicht)"));
        if (alle)
            EXPECT_EQ(Cell(*bta[0], 2, 4), S("────── thermische Grenze ───────"));
        const QList<const TDocTable*> btak = Tables(S("BTAK_40_9103"));
        ASSERT_EQ(btak.size(), 1);
        ASSERT_EQ(btak[0]->rows.size(), 5);  // the spare row is gone
        // The first wedge part {0, 100, 5.0} prints as a rectangle with 10,00 and 5,00. The second
        // has type 1 and a third value of 0, which prints as dashes.
        EXPECT_EQ(Cell(*btak[0], 1, 3), S("Rechteck"));
        EXPECT_EQ(Cell(*btak[0], 2, 3), S("10,00"));
        EXPECT_EQ(Cell(*btak[0], 3, 3), S("5,00"));
        EXPECT_EQ(Cell(*btak[0], 1, 4), S("Dreieck, Spitze Dick"));
        EXPECT_EQ(Cell(*btak[0], 3, 4), S("---"));
        const QList<const TDocTable*> btap = Tables(S("BTAP_40_9104"));
        ASSERT_EQ(btap.size(), 1);
        EXPECT_EQ(Cell(*btap[0], 0, 0), S("Bauteil: Pauschal  (U = 1,23 W/(m²K))"));
        EXPECT_TRUE(Tables(S("BTA_40_1")).isEmpty());  // not printed
        EXPECT_TRUE(Text().contains(S("äquivalente Dicke aller keilförmigen Bereiche:")));
    }
}

// Three elements for three layouts: a wall with the deduction beside its area, a type 99 inner
// wall in a two-column table with the deduction below the area, and a wall whose area comes from a
// calculation sheet.
TEST_F(BauteilBerichtTest, ElementOverviewWithDirectAreaDeductionAndSheets)
{
    NurTestaufbauten();
    Aufbau(9105, S("Innenwand"), {Schicht("M-MW", 100)}, {{"Bauteiltyp", 99}});
    TMemTable& f = Set().FlaechenTabelle;
    // The sample house's elements are removed one by one from the front, so that the printout
    // contains just the three added below.
    while (!f.IsEmpty()) {
        f.First();
        f.Delete();
    }
    Add(f, {{"ID", 9201}, {"AufbauID", 9101}, {"Bauteilname", S("Wand Süd")}, {"Flaeche", 20.0}, {"A5m", 3.0}, {"Z", 0.9}});
    Add(f, {{"ID", 9202}, {"AufbauID", 9105}, {"Bauteilname", S("Wand innen")}, {"Flaeche", 8.0}, {"A5m", 2.0}});
    // The sheet line holds four factors, their product, a name and the formula: 5 * 2.5 * 1 * 1 =
    // 12.5, the same as Flaeche.
    Add(f, {{"ID", 9203}, {"AufbauID", 9101}, {"Bauteilname", S("Wand Nord")}, {"Flaeche", 12.5}, {"MemoUsed", true},
            {"FMemo", S("5;2,5;1;1;12,5;Nordwand;X*Y*Z*T;;0;\n")}});
    TfrmAusgabe& x = Ausgabe();
    WriteBautext(x, 0, 50);
    const QList<const TDocTable*> sued = Tables(S("OBT_50_9201"));
    ASSERT_EQ(sued.size(), 1);
    EXPECT_EQ(Cell(*sued[0], 0, 0), S("Bauteil: Wand Süd\nBauteilaufbau: Außenwand 100 % gedämmt"));
    EXPECT_EQ(Cell(*sued[0], 1, 1), S("0,18 W/(m²K)"));
    // An empty row separates the thermal values from the area row. The check also proves that the
    // cell is there.
    EXPECT_EQ(Cell(*sued[0], 0, 7), QString());
    EXPECT_EQ(Cell(*sued[0], 0, 8), S("Fläche"));
    EXPECT_EQ(Cell(*sued[0], 1, 8), S("20,0 m²"));
    EXPECT_EQ(Cell(*sued[0], 2, 8), S("Abzug 5m-Regel"));
    EXPECT_EQ(Cell(*sued[0], 3, 8), S("3,0 m²"));
    const QList<const TDocTable*> innen = Tables(S("OBT_50_9202"));
    ASSERT_EQ(innen.size(), 1);
    ASSERT_EQ(innen[0]->rows[0].size(), 2);
    EXPECT_EQ(Cell(*innen[0], 0, 1), S("(thermisch nicht relevant)"));
    EXPECT_EQ(Cell(*innen[0], 0, 3), S("Fläche"));
    EXPECT_EQ(Cell(*innen[0], 0, 4), S("Abzug 5m-Regel"));
    EXPECT_EQ(Cell(*innen[0], 1, 4), S("2,0 m²"));
    const QList<const TDocTable*> nordF = Tables(S("OBTF_50_9203"));
    ASSERT_EQ(nordF.size(), 1);
    EXPECT_EQ(Cell(*nordF[0], 0, 1), S("Nordwand"));
    EXPECT_EQ(Cell(*nordF[0], 2, 1), S("12,50 m²"));
}

// The two lines give 6 and 2, so the total row must read "8,00 m²" in the same number format as
// the items. It is row 3, after the caption and the two items.
TEST_F(BauteilBerichtTest, TheCalculationSheetTotalIsANumber)
{
    TfrmAusgabe& x = Ausgabe();
    InsertCalcTable(x, S("2;3;1;1;6;Fenster A;X*Y*Z*T;;0;\n1;2;1;1;2;Fenster B;X*Y*Z*T;;0;\n"), S("Flächen-Berechnung:"),
                    S("%.2n m²"), S("TBTF_1_2"), S("Gesamtfläche"));
    const QList<const TDocTable*> t = Tables(S("TBTF_1_2"));
    ASSERT_EQ(t.size(), 1);
    ASSERT_EQ(t[0]->rows.size(), 4);
    EXPECT_EQ(Cell(*t[0], 0, 3), S("Gesamtfläche"));
    EXPECT_EQ(Cell(*t[0], 2, 3), S("8,00 m²"));
}

// A panel area of 0.01 counts as no panel, and the limit itself belongs to that case. The panel's
// U-value, ψ and length then become dashes, while Uw is printed either way.
TEST_F(BauteilBerichtTest, TheUwTableShowsDashesWithoutPanel)
{
    TFDaten d;
    d.ID = 4;
    d.Ug = 1.1f;
    d.Uw = 1.3f;
    d.Uf = 1.4f;
    d.Up = 0.5f;
    d.Psip = 0.02f;
    d.lp = 3;
    d.RA = 30;
    for (const float pa : {0.01f, 10.0f}) {
        d.PA = pa;
        TfrmAusgabe& x = Ausgabe();
        WriteFensterUwTabelle(x, 9, d);
        const QList<const TDocTable*> t = Tables(S("FB1_9_4"));
        ASSERT_EQ(t.size(), 1);
        const bool ohne = pa <= 0.01f;
        EXPECT_EQ(Cell(*t[0], 1, 1), ohne ? S("-") : S("0,5 W/(m²K)"));
        EXPECT_EQ(Cell(*t[0], 3, 1), ohne ? S("-") : S("0,020 W/(mK)"));
        EXPECT_EQ(Cell(*t[0], 3, 4), ohne ? S("-") : S("3,00 m"));
        EXPECT_EQ(Cell(*t[0], 1, 6), S("1,30 W/(m²K)"));
    }
}

// The window is linked to its construction by AufbauID. With a factor of 3 the area still prints
// as 2,00 m² for one window, and the factor has a sentence of its own.
TEST_F(BauteilBerichtTest, WindowOverviewFactorUgAndResidentialRows)
{
    TMemTable& fa = Set().FAufbauTabelle;
    // No Ug entered.
    Add(fa, {{"ID", 9301}, {"Bauteilname", S("Testfenster")}, {"Uw", 1.3}, {"G", 0.6}, {"tD65", 0.7}});
    TMemTable& fe = Set().FensterTabelle;
    while (!fe.IsEmpty()) {
        fe.First();
        fe.Delete();
    }
    Add(fe, {{"ID", 9302}, {"AufbauID", 9301}, {"Bauteilname", S("Fenster Süd")}, {"Faktor", 3}, {"Flaeche", 2.0}, {"Uw", 1.3}});
    TfrmAusgabe& x = Ausgabe();
    WriteFenstertext(x, 0, 60);
    const QList<const TDocTable*> t = Tables(S("TBT_60_9302"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(Cell(*t[0], 0, 0), S("Fenster: Fenster Süd\nFensteraufbau: Testfenster"));
    EXPECT_EQ(Cell(*t[0], 1, 3), S("keine Angabe"));
    EXPECT_EQ(Cell(*t[0], 2, 5), QString());  // no summer shading factor in a residential project
    EXPECT_EQ(Cell(*t[0], 2, 6), QString());
    EXPECT_EQ(Cell(*t[0], 0, 8), S("Dieses Fenster wird 3-mal berücksichtigt."));
    EXPECT_EQ(Cell(*t[0], 0, 10), S("Fläche"));
    EXPECT_EQ(Cell(*t[0], 1, 10), S("2,00 m²"));
}

// With modeGEGElements and an empty window table, WriteFenster prints the window constructions
// themselves. Standard A has UwMemoUsed set and gets the Uw calculation with its FB1 table.
// Standard B has no such flag and gets the line with its fixed value of 1,60.
TEST_F(BauteilBerichtTest, ComponentOnlyModesWithoutWindowsPrintTheStandardWindows)
{
    TMemTable& fa = Set().FAufbauTabelle;
    while (!fa.IsEmpty()) {
        fa.First();
        fa.Delete();
    }
    Add(fa, {{"ID", 9401}, {"Bauteilname", S("Standard A")}, {"Ug", 1.1}, {"Uw", 1.3}, {"UwMemoUsed", true}, {"G", 0.6}, {"tD65", 0.7}});
    Add(fa, {{"ID", 9402}, {"Bauteilname", S("Standard B")}, {"Uw", 1.6}, {"G", 0.6}, {"tD65", 0.7}});
    TMemTable& fe = Set().FensterTabelle;
    while (!fe.IsEmpty()) {
        fe.First();
        fe.Delete();
    }
    doc->Modus = modeGEGElements;
    TfrmAusgabe& x = Ausgabe();
    WriteFenster(x, 0, 70);
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("Fenster: Standard A"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Berechnung des Wärmedurchgangskoeffizienten Uw aus der Geometrie eines Standardfensters")));
    EXPECT_TRUE(text.contains(S("pauschal eingetragener U-Wert des Fensters (ohne Berechnung):  1,60 W/(m²K)")));
    EXPECT_EQ(Tables(S("FB1_70_9401")).size(), 1);
}

// Three cases: a fixed U-value prints its line (0.456 becomes 0,46), type 99 leaves nothing about
// the component after the heading, and a layered construction gets the full calculation.
TEST_F(BauteilBerichtTest, TheComponentReportOfTheCurrentConstruction)
{
    TMemTable& t = Set().AufbauTabelle;
    // The name field holds 60 characters; the printout would cut at 80.
    const QString lang = S("Sehr langer Name ").repeated(4).left(60);
    Aufbau(9501, lang, {}, {{"UMemoUsed", false}, {"UWert", 0.456}});
    Aufbau(9502, S("Typ 99 pauschal"), {}, {{"UMemoUsed", false}, {"UWert", 0.456}, {"Bauteiltyp", 99}});
    const struct {
        int id;
        bool uLine;
    } cases[] = {{9501, true}, {9502, false}, {9101, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The report takes the current record of the variant's table. It is therefore selected
        // here, before the output is created, and not through Auf.
        ASSERT_TRUE(t.Locate(S("ID"), c.id));
        TfrmAusgabe& x = Ausgabe(outWP, amBauteil);
        OutputBauteilberechnung(x);
        const QString text = Text();
        EXPECT_TRUE(text.startsWith(S("Bauphysikalische Berechnungen"))) << text.toStdString();
        EXPECT_EQ(text.contains(S("pauschal eingetragener U-Wert des Bauteilaufbaus (ohne Berechnung):  0,46 W/(m²K)")), c.uLine);
        if (c.id == 9501)
            EXPECT_TRUE(text.contains(S("Bauteil: ") + lang + QLatin1Char('\n'))) << text.toStdString();
        if (c.id == 9502)
            EXPECT_FALSE(text.contains(S("Bauteil")));
        if (c.id == 9101)
            EXPECT_TRUE(text.contains(S("U = 1/RT = 0,18 W/(m²K)")));
    }
}

// The structured dump of a document: paragraphs as they read, pictures by their size, tables by
// name with their rows.
QString Dump(const TBerichtDokument& d)
{
    QStringList out;
    for (const TDocBlock& b : d.body.blocks) {
        if (!b.isTable) {
            QString line = b.para.Text();
            for (const TDocRun& r : b.para.runs)
                if (r.kind == rkPicture)
                    line += S("[Bild %1 x %2]").arg(r.picWidth).arg(r.picHeight);
            out << line;
            continue;
        }
        out << S("[Tabelle ") + b.table.name + S("]");
        for (const auto& row : b.table.rows) {
            QStringList cells;
            for (const TDocCell& c : row) {
                if (c.covered)
                    continue;
                // Paragraphs of a cell are joined by a slash instead of a line break, which keeps
                // a table row on one line of the dump.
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

// The build-up overview of the sample house's own constructions (materials as test data)
// against the dump that was read and frozen. TRV_UPDATE_GOLDEN=1 writes the dump anew.
TEST_F(BauteilBerichtTest, GoldenDumpOfTheBuildUpOverview)
{
    TMemTable& t = Set().AufbauTabelle;
    for (const int id : {9101, 9102})
        if (t.Locate(S("ID"), id))
            t.Delete();
    TfrmAusgabe& x = Ausgabe();
    WriteBauteilaufbau(x, 0, 3);
    const QString dump = Dump(x.Doc);
    EXPECT_TRUE(dump.contains(S("[Tabelle BTA_3_"))) << dump.toStdString();
    const QString goldenFile = QStringLiteral(TRV_TEST_SOURCE_DIR "golden/BauteilaufbauWohnhaus.txt");
    // The file is rewritten and then read back below, so a run with the variable set compares the
    // dump with itself and proves nothing about the former content. The inner QFile closes at the
    // end of this block, before the second one reads.
    if (qEnvironmentVariableIsSet("TRV_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(goldenFile).path());
        QFile g(goldenFile);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(dump.toUtf8());
    }
    // Without the golden file the test fails here, and the message names the variable that creates
    // it.
    QFile g(goldenFile);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << "TRV_UPDATE_GOLDEN=1 schreibt die Datei";
    EXPECT_EQ(dump, QString::fromUtf8(g.readAll()));
}

} // namespace
