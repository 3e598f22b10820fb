// The project data and small forms of the residential report and the summer heat protection
// proof, written on the sample house. Every number set here is invented test data, and so are
// the figures of the solar input method handed to the summer proof.

#include "AusgabeTestSupport.h"

#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "model/VariantenDaten.h"
#include "report/Sommerbericht.h"
#include "report/WohnBaustein.h"
#include "report/sections/Heizlast.h"
#include "report/sections/Projektdaten.h"
#include "results/Sommer.h"

#include <QBuffer>
#include <QImage>

namespace {

// The conversion is UTF-8, so umlauts, "²", "€" and "Ψ" in the literals below compare as
// characters with the report text. Field names go through it as well.
QString S(const char* text) { return QString::fromUtf8(text); }

// Changes one field of one row: the row whose keyField equals key or, without a keyField, the
// first row. The cursor stays on that row afterwards, which matters to tests that place it
// themselves. A failed Locate ends only this helper; the calling test is marked as failed but runs
// on.
void Set(TMemTable& t, const char* field, const QVariant& v, const char* keyField = nullptr, const QVariant& key = {})
{
    if (keyField)
        ASSERT_TRUE(t.Locate(S(keyField), key)) << field;
    else
        t.First();
    t.Edit();
    t.FieldByName(S(field)).SetValue(v);
    t.Post();
}

// Appends one row and writes just the listed fields; the others keep what Append gave them. The
// field names must exist in the table, as each one is looked up by name.
void Add(TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    t.Append();
    for (const auto& [f, v] : values)
        t.FieldByName(S(f)).SetValue(v);
    t.Post();
}

void Clear(TMemTable& t)
{
    // The cursor is placed once, before the loop. From then on the loop counts on Delete leaving
    // it on a remaining row, until IsEmpty ends it.
    t.First();
    while (!t.IsEmpty())
        t.Delete();
}

// Shared ground of the form tests. A test changes tables or fields of doc, calls Form, then looks
// at the document in a through Text, Table, Cell and Pictures. Each Form call builds a new report,
// so these helpers see the last form only.
class WohnFormulareTest : public TAusgabeProjektTest {
protected:
    // The catalogues and the material table are declared before wg and a, which are given pointers
    // to them. Members are destroyed in reverse order, so the users go first; keep this order when
    // adding members.
    TReferenzTabellen kataloge;
    TMemTable materialien{S("BSTLookup")};
    std::unique_ptr<TWohnBausteinWriter> wg;
    std::unique_ptr<TfrmAusgabe> a;
    TSommerKennwerte kennwerte;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        TReferenzMeldungen m;
        // Both callbacks do nothing, so what the loading reports through them is dropped instead
        // of ending the test run.
        m.Terminate = [](const QString&) {};
        m.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(kataloge, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, m);
        // The material table gets the columns of the catalogue's "Baustoff" list but no rows. A
        // test that needs materials appends its own.
        materialien.SetFields(ColumnListText(saKatalog, S("Baustoff")));
        materialien.Open();
        // The writer gets a function, not a finished context. Modus is read from doc each time the
        // function runs, so a mode that a test sets after SetUp can still reach the form.
        wg = std::make_unique<TWohnBausteinWriter>([this] {
            TBausteinKontext k;
            k.Formulare = &kataloge.FormTabelle;
            k.Bericht = &doc->PTabellen->CalcBerichtTabelle;
            k.Referenz = &kataloge;
            k.Modus = doc->Modus;
            return k;
        });
        // Has to run before the first OutputBaustein, which asks for the forms by name. The
        // material table is handed over by address, so rows appended later in a test are seen.
        RegisterProjektFormulare(*wg, &materialien);
        // Test figures of the solar input method (not those of the standard).
        kennwerte.S1WG[1] = 0.08f;  // region A, no increased night ventilation, medium
        kennwerte.S1WG[2] = 0.09f;  // region A, heavy
        // S2 is the first figure less the second times the window share of the floor area. With 4
        // m² of window in a 20 m² room: 0.060 - 0.231 * 0.2 = 0.0138, printed as "+0,014".
        kennwerte.S2WGa = 0.060f;
        kennwerte.S2WGb = 0.231f;
        kennwerte.S3 = 0.03f;
        kennwerte.S4 = -0.035f;
        kennwerte.S5 = 0.10f;
        kennwerte.S6 = {0.02f, 0.04f, 0.06f};
    }
    // The report is built on *doc, so it is released before the base class clears up the project
    // it refers to.
    void TearDown() override
    {
        a.reset();
        TAusgabeProjektTest::TearDown();
    }
    // Variant 0 is the one these tests work on: Variante writes the row with Nr 0 and Ausgabe
    // attaches the tables of the same variant. The three have to agree, or a form would print data
    // that the test did not set.
    TPrjTables2& V() { return *doc->PrjTabellen[0]; }
    TMemTable& Projekt() { return doc->PTabellen->ProjektTabelle; }
    // Finds the row by its number, not by the cursor, and leaves the cursor of the variants table
    // on it.
    void Variante(const char* field, const QVariant& v) { Set(doc->PTabellen->VariantenTabelle, field, v, "Nr", 0); }
    // Builds a fresh report for variant 0 with the outWP back-end and stores it in a, which
    // destroys the report before it. References to the old report and pointers from Table are
    // invalid after this call.
    TfrmAusgabe& Ausgabe()
    {
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(*a);
        a->ResSubDir = S("WP/");
        a->Katalog = &kataloge;
        a->AttachVariantTables(0);
        return *a;
    }
    // The 42 comes back in the names of the tables that the forms create, such as "BST_42" or
    // "OWB_42_701". The tests look the tables up by these names, so both must change together.
    void Form(const char* name) { wg->OutputBaustein(Ausgabe(), S(name), 0, 0, 42); }
    QString Text() const { return a->Doc.PlainText(); }
    // Returns nullptr for an unknown name, which tests also use to show that a table was not
    // written. The pointer leads into the document of a and lasts until the next Form or Ausgabe
    // call.
    const TDocTable* Table(const QString& name) const
    {
        const int b = a->Doc.FindTable(name);
        return b < 0 ? nullptr : &a->Doc.body.blocks[b].table;
    }
    // col counts the visible cells only: in a row of A, a covered cell and B, column 1 is B. Text
    // is trimmed and the paragraphs are joined by line feeds. A missing row or cell gives a marker
    // text, so a comparison with the expected value fails readably instead of reading out of
    // range.
    static QString Cell(const TDocTable& t, int col, int row)
    {
        if (row >= t.rows.size())
            return S("<no row>");
        int shown = 0;
        for (const TDocCell& c : t.rows[row]) {
            if (c.covered)
                continue;
            if (shown++ == col) {
                QStringList ps;
                for (const TDocParagraph& p : c.paras)
                    ps << p.Text();
                return ps.join(QLatin1Char('\n')).trimmed();
            }
        }
        return S("<no cell>");
    }
    // Counts picture runs in body paragraphs and in table cells alike, so the result does not
    // depend on where a back-end places a picture. A test that cares about the place has to count
    // for itself.
    int Pictures() const
    {
        int n = 0;
        auto count = [&n](const TDocParagraph& p) {
            for (const TDocRun& r : p.runs)
                n += r.kind == rkPicture ? 1 : 0;
        };
        for (const TDocBlock& b : a->Doc.body.blocks) {
            if (!b.isTable)
                count(b.para);
            else
                for (const auto& row : b.table.rows)
                    for (const TDocCell& c : row)
                        for (const TDocParagraph& p : c.paras)
                            count(p);
        }
        return n;
    }
};

// --- Project data ---------------------------------------------------------------------------

TEST_F(WohnFormulareTest, ProjectDataLinesByModeAirVolumeAirtightnessAndBiogas)
{
    // One row per combination of inputs, with the texts the form must and must not contain. With
    // luft 0 the volume is approximated and ng picks the factor: 3 gives 0,76 and 4 gives 0,80.
    // With 1 the line of an exact volume appears, with 2 none of these lines.
    struct TCase {
        TBerechnungsModus modus;
        bool aenderung;
        int luft, ng, kategorie;
        double n50, biogas;
        bool eigen;
        QStringList has, hasNot;
    } cases[] = {
        {modeFree, false, 0, 3, 5, 1.5, 40, true,
         {S("und freien Parametern"), S("V = 0,76*V"), S("(n50 <= 1,50 h-1)"), S("fp=0,78."), S("beträgt 40,0%.")},
         {S("Für die Nachweise nach"), S("Für den Energieausweis im Bestand")}},
        {modeGEG, true, 0, 4, 2, 0, 0, false,
         {S("V = 0,80*V"), S("Kategorie II"), S("um 40% erhöhte"), S("- Das Gebäude ist ein Wohngebäude")},
         {S("regenerativer Stromertrag"), S("Biogas")}},
        // The volume entered at the zones prints the line of a volume determined exactly.
        {modeGEG, false, 1, 3, 0, 0, 0, false, {S("genau ermittelt und angegeben")}, {S("Näherung"), S("um 40%")}},
        {modeGEG, false, 2, 3, 0, 0, 0, false, {}, {S("Näherung"), S("genau ermittelt"), S("Abzug der Bauteilvolumen")}},
        {modeExistingBuilding, false, 0, 3, 0, 0, 0, false, {S("Für den Energieausweis im Bestand")},
         {S("Folgende Vereinfachungen")}},
    };
    for (const TCase& c : cases) {
        // The cases share one project, so each pass writes all inputs of its row, including zeros
        // and false. An input left out here would keep the value of the case before.
        doc->Modus = c.modus;
        doc->Optionen.Aenderung = c.aenderung;
        Set(doc->PTabellen->ProjektTabelle2, "CalcBuildingAirVolume", c.luft);
        Variante("NG", c.ng);
        Variante("DKategorie", c.kategorie);
        Variante("N50", c.n50);
        Variante("aBiogas", c.biogas);
        Variante("UseOwnBiogas", c.eigen);
        Form("Projektdaten");
        const QString text = Text();
        EXPECT_TRUE(text.contains(S("Übersicht der Berechnungsparameter des Projektes")));
        for (const QString& s : c.has)
            EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        for (const QString& s : c.hasNot)
            EXPECT_FALSE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    }
}

// The variant must be found by the block's number and not by the cursor of the variants table. NG
// 4 on variant 0 shows it through the factor 0,80. Two of the simplification flags are set, and
// their lines must come in the order of the flag numbers.
TEST_F(WohnFormulareTest, ProjectDataReadsTheBlocksVariantAndTheSimplifications)
{
    doc->Modus = modeExistingBuilding;
    Variante("NG", 4);
    Set(Projekt(), "DENAKurz2", true);
    Set(Projekt(), "DENAKurz8", true);
    // The project's variants table stands on another row than the block's variant.
    TMemTable& varianten = doc->PTabellen->VariantenTabelle;
    // Comes after the Variante call, because Variante itself moves the cursor to the row with Nr 0
    // and would undo this step.
    varianten.Last();
    Form("Projektdaten");
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("V = 0,80*V"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Folgende Vereinfachungen bei der Datenerfassung wurden berücksichtigt:")));
    EXPECT_TRUE(text.contains(S("- Außentüren wurden bei der Berechnung nicht berücksichtigt.")));
    EXPECT_TRUE(text.contains(S("aus den Bekanntmachungen oder anderen Publikationen geschätzt.")));
    EXPECT_FALSE(text.contains(S("Rolladenkästen")));
    EXPECT_LT(text.indexOf(S("Außentüren")), text.indexOf(S("U-Werte der Bauteile")));
}

// The sample house's project data and economic basis as they print, frozen after they were read
// once. TRV_WRITE_GOLDEN=1 writes the files anew.
TEST_F(WohnFormulareTest, GoldenDumpsOfTheSampleHouse)
{
    // Default-constructed results and economic data replace whatever the project came with, so the
    // frozen texts do not depend on those values.
    doc->PResultsData[0] = TPCommonDaten();
    doc->OekoDaten[0] = TOekoDaten();
    for (const auto& [form, file] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Projektdaten", "wohnhaus-projektdaten.txt"}, {"Ökonomische Grundlagen", "wohnhaus-oekonomie.txt"}}) {
        Form(form);
        const QString text = Text();
        const QString name = QStringLiteral(TRV_FIXTURE_DIR "report/") + QString::fromLatin1(file);
        // Only the presence of the variable counts, so setting it to 0 writes the files too. The
        // block also closes the output file at its end, so the text is on disk before it is opened
        // for reading below. In such a run the comparison is made with the text just written.
        if (qEnvironmentVariableIsSet("TRV_WRITE_GOLDEN")) {
            QFile out(name);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }
        QFile in(name);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString();
        // The comparison is exact, and the file is read without text mode, so line ends are not
        // converted. A changed line end in the stored file makes the test fail like a changed
        // word.
        EXPECT_EQ(text, QString::fromUtf8(in.readAll())) << form;
    }
}

// --- Thermal bridges ------------------------------------------------------------------------

TEST_F(WohnFormulareTest, ThermalBridgeTablesZonesPictureAndExternalSurcharge)
{
    TMemTable& wb = V().WbrueckenTabelle;
    Clear(wb);
    TMemTable& zonen = V().ZonenTabelle;
    // The last zone of the sample house supplies an ID that really exists, together with the name
    // the table has to print for it.
    zonen.Last();
    const int zone = int(zonen.FieldByName(S("ID")).AsInteger());
    const QString zoneName = zonen.FieldByName(S("Bezeichnung")).AsString();
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    bild.save(&buffer, "PNG");
    // The loss printed in the table is count * length * factor: 2 * 2.5 * 0.05 = 0.25 W/K. Outer
    // zone 0 is printed as "Außenluft".
    Add(wb, {{"ID", 701}, {"Bezeichnung", S("Attika")}, {"Typ1", S("Dach")}, {"Typ2", S("Wand")}, {"Anzahl", 2},
             {"Laenge", 2.5}, {"WBVFaktor", 0.05}, {"Zone innen", zone}, {"Zone aussen", 0}});
    // Zone 977 stands for an outer zone that cannot be found: the bridge is still printed, with
    // "-" in place of the name. The picture adds a fifth row to the table.
    Add(wb, {{"ID", 702}, {"Bezeichnung", S("Sockel")}, {"Anzahl", 1}, {"Laenge", 4.0}, {"WBVFaktor", 0.1},
             {"Zone innen", zone}, {"Zone aussen", 977}, {"Bild", png}});
    // Here the inner zone 988 is the one that cannot be found. Unlike an unknown outer zone, this
    // drops the whole bridge, so no table 703 appears.
    Add(wb, {{"ID", 703}, {"Bezeichnung", S("Verwaist")}, {"Anzahl", 1}, {"Laenge", 1.0}, {"WBVFaktor", 0.1}, {"Zone innen", 988}});
    Form("Wärmebrücken");
    const TDocTable* t = Table(S("OWB_42_701"));
    ASSERT_NE(t, nullptr) << Text().toStdString();
    EXPECT_EQ(t->rows.size(), 4);
    EXPECT_TRUE(Cell(*t, 0, 0).startsWith(S("Wärmebrücke: Attika")));
    EXPECT_EQ(Cell(*t, 1, 1), S("2"));
    EXPECT_EQ(Cell(*t, 3, 1), S("2,50 m"));
    EXPECT_EQ(Cell(*t, 0, 2), S("Ψ"));
    EXPECT_EQ(Cell(*t, 1, 2), S("0,0500  W/(mK)"));
    EXPECT_EQ(Cell(*t, 3, 2), S("0,25  W/K"));
    EXPECT_EQ(Cell(*t, 1, 3), zoneName);
    EXPECT_EQ(Cell(*t, 3, 3), S("Außenluft"));
    const TDocTable* mitBild = Table(S("OWB_42_702"));
    ASSERT_NE(mitBild, nullptr);
    EXPECT_EQ(mitBild->rows.size(), 5);
    EXPECT_EQ(Cell(*mitBild, 3, 3), S("-"));
    EXPECT_EQ(Pictures(), 1);
    EXPECT_EQ(Table(S("OWB_42_703")), nullptr);
    EXPECT_FALSE(Text().contains(S("Es wurden keine detaillierten Wärmebrücken")));

    // The bridges are still in the table; the surcharge alone makes the form print the notice
    // instead of them. The Form call below replaces the report, so t and mitBild must not be used
    // after it.
    Variante("WBKfW", 0.05);
    Form("Wärmebrücken");
    EXPECT_EQ(Table(S("OWB_42_701")), nullptr);
    EXPECT_TRUE(Text().contains(S("Es wurden keine detaillierten Wärmebrücken für die Berechnung eingetragen.")));
}

// --- Photos ---------------------------------------------------------------------------------

TEST_F(WohnFormulareTest, PhotoFormsShowTheirOwnSlotAndCaption)
{
    QImage gross(3000, 2000, QImage::Format_RGB32);
    gross.fill(Qt::blue);
    doc->PrjImage[0] = TPrjBild(gross);
    doc->PrjImage[1] = TPrjBild(QImage(60, 60, QImage::Format_RGB32));
    Set(Projekt(), "Bild1Text", S("Ansicht Süd 100 %"));
    // A caption of blanks only counts as no caption. The form of slot 2 must then print its
    // picture without any text, above all not the caption of slot 1.
    Set(Projekt(), "Bild2Text", S("   "));
    Form("Bild 01");
    EXPECT_EQ(Pictures(), 1);
    EXPECT_TRUE(Text().contains(S("Ansicht Süd 100 %"))) << Text().toStdString();
    // The photo comes as JPEG across the page width.
    bool jpeg = false;
    // Looks only at paragraphs outside tables. The flag starts as false, so the check after the
    // loop also fails when no picture is found at all. The stored image must keep its full pixel
    // size; the printed width is a separate value.
    for (const TDocBlock& b : a->Doc.body.blocks)
        for (const TDocRun& r : b.para.runs)
            if (r.kind == rkPicture) {
                jpeg = r.jpeg;
                EXPECT_EQ(QImage::fromData(r.picture).size(), gross.size());
                EXPECT_GT(r.picWidth, 0);
            }
    EXPECT_TRUE(jpeg);
    Form("Bild 02");
    EXPECT_EQ(Pictures(), 1);
    EXPECT_FALSE(Text().contains(S("Ansicht Süd")));
    EXPECT_TRUE(Text().trimmed().isEmpty()) << Text().toStdString();
}

// --- Heating load, materials, ventilation concept -------------------------------------------

TEST_F(WohnFormulareTest, HeatingLoadTemperatureAndAirChange)
{
    // An indoor temperature of 11 is replaced by 20, while 12 is used as it is. The form below is
    // given 11 for this reason and has to print "+20 °C".
    EXPECT_EQ(HeizlastInnentemperatur(11), 20);
    EXPECT_EQ(HeizlastInnentemperatur(12), 12);
    // The air change follows the airtightness category: 3 gives 0,5 and 4 gives 1,0. The other
    // codes tried here, including 0 and 5, give 0,25.
    for (const auto& [k, n] : std::initializer_list<std::pair<int, double>>{{0, 0.25}, {1, 0.25}, {2, 0.25}, {3, 0.5}, {4, 1.0}, {5, 0.25}})
        EXPECT_DOUBLE_EQ(HeizlastLuftwechsel(k), n) << k;
    Set(Projekt(), "WGInsideTemp", 11);
    Set(Projekt(), "OutsideTemp", -12.0);
    Variante("DKategorie", 3);
    // The form takes its figures from these results. HT´ is the heat loss over the envelope area,
    // 150 / 400 = 0.375, and a load of 7.25 is printed rounded as 7,3 kW.
    TPCommonDaten& r = doc->PResultsData[0];
    r.Ht = 150;
    r.AHuelle = 400;
    r.VolNet = 380;
    r.Qn = 7.25f;
    Form("Gebäudeheizlast");
    const QString text = Text();
    for (const char* s : {"Berechnung der Gebäudeheizlast", "Maßgebenden Außentemperatur\t-12,0 °C", "Innenraumtemperatur\t+20 °C",
                          "HT´\t0,375 W/(m²K)", "wärmeübertragende Fläche A\t400,0 m²", "nGeb\t0,50 h-1",
                          "(Gebäudedichtheit Kategorie 3)", "Luftvolumen V\t380,0 m³", "Abs. 8\t7,3 kW"})
        EXPECT_TRUE(text.contains(S(s))) << s << "\n" << text.toStdString();
}

// The list follows UsedBaustoffe entry by entry: duplicates are kept, and the GUID is matched
// without regard to case. An entry whose material is no longer in the table is skipped and leaves
// no gap.
TEST_F(WohnFormulareTest, MaterialListOncePerEntryWithoutDeletedMaterials)
{
    auto material = [this](const char* guid, const char* name, double lambda, double rho) {
        Add(materialien, {{"GUID", S(guid)}, {"Baustoff", S(name)}, {"Waermeleitfaehigkeit", lambda}, {"Dichte", rho}});
    };
    material("M-BETON", "Beton", 2.0, 2400);
    material("M-MW", "Mineralwolle", 0.035, 30);
    // Five entries give four lines. "M-GONE" has no material, so concrete, mineral wool and twice
    // concrete stand in rows 3 to 6, and the first cell of row 7 is empty.
    doc->UsedBaustoffe = {S("m-beton"), S("M-GONE"), S("M-MW"), S("M-BETON"), S("M-BETON")};
    Form("Baustoffliste");
    const TDocTable* t = Table(S("BST_42"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Cell(*t, 0, 3), S("Beton"));
    EXPECT_EQ(Cell(*t, 1, 3), S("2,000"));
    EXPECT_EQ(Cell(*t, 2, 3), S("2400"));
    EXPECT_EQ(Cell(*t, 0, 4), S("Mineralwolle"));
    EXPECT_EQ(Cell(*t, 1, 4), S("0,035"));
    EXPECT_EQ(Cell(*t, 0, 5), S("Beton"));
    EXPECT_EQ(Cell(*t, 0, 6), S("Beton"));
    EXPECT_EQ(Cell(*t, 0, 7), S(""));
    EXPECT_EQ(t->rows.size(), 8);
}

// The volume is not entered but follows from area and room height: 80 m² * 2.50 m = 200 m³. The
// test does not set the height, so the expected 2,50 m is the value already in place.
TEST_F(WohnFormulareTest, VentilationConceptTable)
{
    Set(Projekt(), "DIN1946_Bezeichnung", S("Wohnung EG"));
    Set(Projekt(), "DIN1946_A", 80.0);
    Set(Projekt(), "DIN1946_n50", 1.5);
    Set(Projekt(), "DIN1946_WS", 1);
    Set(Projekt(), "DIN1946_Hoehenlage", 2);
    // 7 is a code for which the form has no text, unlike the height code 2 above, which prints
    // "über 15m".
    Set(Projekt(), "DIN1946_Windklasse", 7);
    Form("Lüftungskonzept");
    EXPECT_TRUE(Text().contains(S("Nutzungseinheit: Wohnung EG")));
    const TDocTable* t = Table(S("LFT_42"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Cell(*t, 1, 0), S("80,0 m²"));
    EXPECT_EQ(Cell(*t, 1, 1), S("2,50 m"));
    EXPECT_EQ(Cell(*t, 1, 2), S("200,0 m³"));
    EXPECT_EQ(Cell(*t, 1, 3), S("1,50 h-1"));
    EXPECT_EQ(Cell(*t, 1, 5), S("hoch (Neubau oder modernisierter Altbau)"));
    EXPECT_TRUE(Cell(*t, 1, 9).startsWith(S("über 15m (f"))) << Cell(*t, 1, 9).toStdString();
    // An unknown code leaves the text empty but keeps the factor.
    EXPECT_TRUE(Cell(*t, 1, 8).startsWith(S(" (f")) || Cell(*t, 1, 8).startsWith(S("(f"))) << Cell(*t, 1, 8).toStdString();
    EXPECT_FALSE(Cell(*t, 0, 22).isEmpty());
}

// --- Economics ------------------------------------------------------------------------------

TEST_F(WohnFormulareTest, EconomicBasisCarrierLinesAndVariantGrants)
{
    // A carrier gets its own line only if it is used and its factor differs noticeably from the
    // general one. Carrier 1 is 0.0005 away and is left out; carrier 2 with 1.8 is printed. With
    // the general and the maintenance factor this makes the three lines counted below.
    TOekoDaten& o = doc->OekoDaten[0];
    o.bEnergie = 1.5f;
    o.bWartung = 1.1f;
    o.ETRUsed[1] = o.ETRUsed[2] = true;
    o.bETR[1] = 1.5005f;  // within 0,001 of the general factor
    o.bETR[2] = 1.8f;
    Form("Ökonomische Grundlagen");
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("allg. Mittelwertfaktor Energie:\t1,50"))) << text.toStdString();
    EXPECT_EQ(text.count(S("Mittelwertfaktor ")), 3) << text.toStdString();  // general, one carrier, maintenance
    EXPECT_TRUE(text.contains(S(":\t1,80")));
    EXPECT_TRUE(text.contains(S("Mittelwertfaktor Wartung:\t1,10")));
}

TEST_F(WohnFormulareTest, InvestmentsRowsAndSums)
{
    doc->PrjMode = prjWG;
    // Flat costs of the building, one negative amount and one zero. The negative amount must keep
    // its sign in the table, while the zero must give an empty cell and not "0 €".
    Variante("Investition", 1000.0);
    Variante("Investition Technik", -500.0);
    Variante("SanBWInvest", 0.0);
    auto& bt = doc->PPersistentData[0].BTRechnung;
    bt.clear();
    TBTDaten w;
    w.ID = 5;
    w.Name = S("Außenwand");
    w.Flaeche = 10;
    w.Investition = 20;
    w.InvestitionG = 50;
    // push_back stores a copy, so w can be changed for the second part. That part keeps the unit
    // costs 20 and 50 and differs in its area of 0, which is what empties its cost cell.
    bt.push_back(w);
    w.ID = 6;
    w.Name = S("Ohne Fläche");
    w.Flaeche = 0;
    bt.push_back(w);
    TMemTable& wb = V().WbrueckenTabelle;
    Clear(wb);
    Add(wb, {{"ID", 801}, {"Bezeichnung", S("Attika")}, {"Anzahl", 1}, {"Laenge", 1.0}, {"WBVFaktor", 0.1}, {"Investition", 300.0}});
    Form("Investitionen");
    const TDocTable* t = Table(S("KST_42_0"));
    ASSERT_NE(t, nullptr) << Text().toStdString();
    EXPECT_EQ(Cell(*t, 0, 3), S("pauschale Kosten Gebäude"));
    EXPECT_EQ(Cell(*t, 1, 3), S(""));
    EXPECT_EQ(Cell(*t, 2, 3), S("1.000 €"));
    EXPECT_EQ(Cell(*t, 3, 3), S("-500 €"));
    EXPECT_EQ(Cell(*t, 0, 4), S("Außenwand"));
    // Part costs are area times unit cost: 10 * 50 = 500 here and 10 * 20 = 200 in the next
    // column.
    EXPECT_EQ(Cell(*t, 1, 4), S("500 €"));
    EXPECT_EQ(Cell(*t, 2, 4), S("200 €"));
    EXPECT_EQ(Cell(*t, 0, 5), S("Ohne Fläche"));
    EXPECT_EQ(Cell(*t, 1, 5), S(""));
    EXPECT_EQ(Cell(*t, 0, 6), S("Attika"));
    EXPECT_EQ(Cell(*t, 0, 7), S("Summe"));
    EXPECT_EQ(Cell(*t, 1, 7), S("500 €"));
    // The column adds the flat costs, the wall and the thermal bridge: 1000 + 200 + 300 = 1500.
    // The part without area adds nothing.
    EXPECT_EQ(Cell(*t, 2, 7), S("1.500 €"));
    EXPECT_EQ(Cell(*t, 3, 7), S("-500 €"));
    EXPECT_EQ(Cell(*t, 2, 11), S("1.000 €"));
    EXPECT_TRUE(Text().contains(S("Die nachfolgende Übersicht der Investitionen für die Variante \"")));
}

TEST_F(WohnFormulareTest, ClimateTableAndItsWarning)
{
    doc->Modus = modeGEG;
    doc->KDat.RegNr = S("4");
    doc->KDat.Ort = S("Potsdam");
    // The radiation value Daten[i][m] lands in row i + 3 and column m + 2, so [0][6] is expected
    // at column 8, row 3, and [32][0] at column 2, row 35. The temperatures follow in row 36,
    // where -1.25 is printed as -1,3.
    doc->KDat.Daten[0][6] = 210;
    doc->KDat.Daten[32][0] = 11;
    doc->KDat.Temp[0] = -1.25f;
    Form("Klimadaten");
    const TDocTable* t = Table(S("KLIMA_42"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Cell(*t, 0, 0).contains(S("Region 4")));
    EXPECT_TRUE(Cell(*t, 0, 0).contains(S("Potsdam")));
    EXPECT_EQ(Cell(*t, 8, 3), S("210"));
    EXPECT_EQ(Cell(*t, 2, 35), S("11"));
    EXPECT_EQ(Cell(*t, 2, 36), S("-1,3"));
    // The warning is looked for in lines, the messages collected by the fixture, and not in the
    // report, which still contains the table.
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(S("\"Klimatabelle\" wird ausgegeben aber in der Berechnung nicht berücksichtigt.")));
    EXPECT_TRUE(Text().contains(S("Mittelwerte der Strahlungsintensitäten und Außenlufttemperaturen")));
}

// --- Summer heat protection -----------------------------------------------------------------

class SommerberichtTest : public WohnFormulareTest {
protected:
    // The base class comes first, since V() and Projekt() need its project. The sample's rooms are
    // removed so that the first room is one a test added. Windows reach their wall through
    // BauteilNr and their glazing through AufbauID.
    void SetUp() override
    {
        WohnFormulareTest::SetUp();
        Set(Projekt(), "Klimaregion", 1);
        Clear(V().RaumTabelle);
        Add(V().FlaechenTabelle, {{"ID", 9101}, {"Bauteilname", S("Wand Süd")}, {"Neigung", 90.0}, {"Ausrichtung", 1}, {"Flaeche", 10.0}});
        // The tilts 60 and 61 sit on either side of the limit between flat and steep windows, so a
        // change of that comparison shows up in the window group test.
        Add(V().FlaechenTabelle, {{"ID", 9102}, {"Bauteilname", S("Dach 60")}, {"Neigung", 60.0}, {"Ausrichtung", 1}, {"Flaeche", 10.0}});
        Add(V().FlaechenTabelle, {{"ID", 9103}, {"Bauteilname", S("Wand Nord")}, {"Neigung", 61.0}, {"Ausrichtung", 8}, {"Flaeche", 10.0}});
        Add(V().FAufbauTabelle, {{"ID", 9201}, {"Bauteilname", S("Zweifach")}, {"g", 0.6}});
        // A g of exactly 0.4 is the limit that still counts as sun protection glazing; the 0.6
        // above does not.
        Add(V().FAufbauTabelle, {{"ID", 9202}, {"Bauteilname", S("Sonnenschutz")}, {"g", 0.4}});
        Add(V().FensterTabelle, {{"ID", 9301}, {"Bauteilname", S("F Süd")}, {"BauteilNr", 9101}, {"AufbauID", 9201}, {"Flaeche", 1.0}});
        Add(V().FensterTabelle, {{"ID", 9302}, {"Bauteilname", S("F Dach")}, {"BauteilNr", 9102}, {"AufbauID", 9202}, {"Flaeche", 1.0}});
        Add(V().FensterTabelle, {{"ID", 9303}, {"Bauteilname", S("F Nord")}, {"BauteilNr", 9103}, {"AufbauID", 9201}, {"Flaeche", 1.0}});
        // No build-up has the ID 9999. This window serves the test in which the proof has to stop
        // because of that.
        Add(V().FensterTabelle, {{"ID", 9304}, {"Bauteilname", S("F ohne")}, {"BauteilNr", 9101}, {"AufbauID", 9999}, {"Flaeche", 1.0}});
    }
    // Appends a 20 m² room of medium construction without increased night ventilation. The values
    // in more are written last and so replace these defaults, for example {"Flaeche", 0.0} for a
    // room without floor area.
    void Raum(int id, const char* name, std::initializer_list<std::pair<const char*, QVariant>> more = {})
    {
        TMemTable& t = V().RaumTabelle;
        t.Append();
        t.FieldByName(S("ID")).SetAsInteger(id);
        t.FieldByName(S("Bauteilname")).SetAsString(S(name));
        t.FieldByName(S("Flaeche")).SetAsFloat(20);
        t.FieldByName(S("Bauteiltyp")).SetAsInteger(2);
        t.FieldByName(S("NLuft2")).SetAsInteger(0);
        for (const auto& [f, v] : more)
            t.FieldByName(S(f)).SetValue(v);
        t.Post();
    }
    // The proof of the first room of the report's room table.
    QString Proof(const TSommerSimulation& sim = {})
    {
        TfrmAusgabe& out = Ausgabe();
        TMemTable& r = out.Tabelle(S("RaumTabelle"));
        // OutputSommerRaeume writes the room on which the report's room table stands, so the
        // cursor is placed after the report has been built and before the call.
        r.First();
        OutputSommerRaeume(out, 7, sim, kennwerte);
        return Text();
    }
    // Runs the proof and returns the message of the EBaseException that stopped it. An empty text
    // means that the proof went through, so a missing stop fails the comparison in the test. Other
    // exception types pass on to the test framework.
    QString Fehler(const TSommerSimulation& sim = {})
    {
        try {
            Proof(sim);
        } catch (const EBaseException& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(SommerberichtTest, SolarInputSouthRoomIsNotFulfilled)
{
    // The window is 4 m² in a 20 m² room, a share of 20 %. The solar input is 4.0 * 0.6 * 1.0 / 20
    // = 0.12, with the glazing's g of 0.6 and Fc1 of 1.
    Raum(1, "S-1", {{"FID1", 9301}, {"Aw1", 4.0}, {"Fc1", 1.0}, {"Comment", S("Kinderzimmer")}});
    const QString text = Proof();
    EXPECT_TRUE(text.contains(S("Raum: S-1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Kinderzimmer")));
    const TDocTable* g = Table(S("RG_7_1"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Cell(*g, 1, 1), S("20,0 m²"));
    EXPECT_EQ(Cell(*g, 1, 2), S("mittlere Bauart"));
    EXPECT_EQ(Cell(*g, 1, 3), S("Klimaregion A"));
    EXPECT_EQ(Cell(*g, 1, 4), S("keine erhöhte Nachtlüftung"));
    const TDocTable* f = Table(S("RF_7_1"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Cell(*f, 0, 1), S("F Süd"));
    EXPECT_EQ(Cell(*f, 1, 1), S("90"));
    EXPECT_EQ(Cell(*f, 2, 1), S("S"));
    EXPECT_EQ(Cell(*f, 3, 1), S("4,0"));
    EXPECT_EQ(Cell(*f, 4, 1), S("0,60"));
    EXPECT_EQ(Cell(*f, 6, 1), S("1,00"));
    EXPECT_EQ(Cell(*f, 3, 2), S("4,0"));
    const TDocTable* an = Table(S("RA_7_1"));
    ASSERT_NE(an, nullptr);
    EXPECT_EQ(Cell(*an, 1, 1), S("20 %"));
    EXPECT_EQ(Cell(*an, 3, 1), S("Nachweis erforderlich"));
    EXPECT_EQ(Cell(*an, 3, 2), S("kein Nachweis erforderlich"));
    const TDocTable* e = Table(S("RE_7_1"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Cell(*e, 2, 2), S("+0,080"));
    EXPECT_EQ(Cell(*e, 2, 3), S("+0,014"));
    EXPECT_EQ(Cell(*e, 2, 7), S("+0,000"));
    // The allowed value is the sum of the rows above, 0.080 + 0.0138 = 0.094 rounded. The 0.120 in
    // the next row is larger, so the room fails.
    EXPECT_EQ(Cell(*e, 2, 8), S("+0,094"));
    EXPECT_EQ(Cell(*e, 2, 9), S("+0,120"));
    EXPECT_TRUE(Cell(*e, 0, 10).contains(S("wurde nicht erfüllt!")));
}

TEST_F(SommerberichtTest, SolarInputWindowGroupsCoolingAndEquality)
{
    // Tilt 60° counts as flat, 61° to the north in the 15 % row and f_nord; g 0,40 as sun
    // protection glazing.
    Raum(2, "S-2", {{"FID1", 9302}, {"Aw1", 1.0}, {"FID2", 9303}, {"Aw2", 1.0}, {"Bauteiltyp", 3}, {"bPassiveCooling", true}});
    Proof();
    const TDocTable* an = Table(S("RA_7_2"));
    ASSERT_NE(an, nullptr);
    // The two windows of 1 m² are 5 % of the 20 m² floor each and fall into separate groups, so
    // the first group stays at 0 %.
    EXPECT_EQ(Cell(*an, 1, 1), S("0 %"));
    EXPECT_EQ(Cell(*an, 1, 2), S("5 %"));
    EXPECT_EQ(Cell(*an, 1, 3), S("5 %"));
    const TDocTable* rr = Table(S("RR_7_2"));
    ASSERT_NE(rr, nullptr);
    EXPECT_EQ(Cell(*rr, 1, 1), S("2,00 m²"));
    EXPECT_EQ(Cell(*rr, 1, 2), S("1,00 m²"));
    EXPECT_EQ(Cell(*rr, 1, 3), S("1,00 m²"));
    EXPECT_EQ(Cell(*rr, 1, 4), S("1,00 m²"));
    // One of the two square metres counts in each case, which gives 0,500 for both shares. These
    // shares scale the bonus and the deduction checked below.
    EXPECT_EQ(Cell(*rr, 1, 6), S("0,500"));
    EXPECT_EQ(Cell(*rr, 1, 7), S("0,500"));
    const TDocTable* e = Table(S("RE_7_2"));
    ASSERT_NE(e, nullptr);
    // Half of S3 is 0.03 * 0.5 = 0.015, and half of S4 is -0.035 * 0.5 = -0.0175, printed as
    // -0,018. The 0,060 for passive cooling is the third S6 figure, chosen by construction type 3.
    EXPECT_EQ(Cell(*e, 2, 4), S("+0,015"));
    EXPECT_EQ(Cell(*e, 2, 5), S("-0,018"));
    EXPECT_EQ(Cell(*e, 2, 7), S("+0,060"));

    // S_zul equal to S_vorh: fulfilled. Only S2 counts: 0,060 - 0,231 * 0,2 = 0,0138 = 4 * g * F_C / 20.
    kennwerte = {};
    kennwerte.S2WGa = 0.060f;
    kennwerte.S2WGb = 0.231f;
    kennwerte.S3 = kennwerte.S4 = kennwerte.S5 = 0.0f;
    Clear(V().RaumTabelle);
    // With region 0 the S1 line stays empty, so the S1 figures lost in the reset above are not
    // asked for.
    Set(Projekt(), "Klimaregion", 0);
    // The glazing has g = 0.6, so 4 * 0.6 / 20 = 0.12 and F_C has to be 0.0138 / 0.12 = 0.115.
    // Changing the area or one of the S2 figures means changing this factor too.
    Raum(3, "S-3", {{"FID1", 9301}, {"Aw1", 4.0}, {"Fc1", 0.0138 / 0.12}});
    Proof();
    const TDocTable* gleich = Table(S("RE_7_3"));
    ASSERT_NE(gleich, nullptr);
    EXPECT_EQ(Cell(*gleich, 2, 2), S(""));
    EXPECT_TRUE(Cell(*gleich, 0, 10).contains(S("wurde erfüllt."))) << Cell(*gleich, 0, 10).toStdString();
}

TEST_F(SommerberichtTest, StopsWithoutWindowsFloorAreaOrWindowBuildUp)
{
    // The room table is cleared between the cases because Proof looks at the first room; without
    // that, the message of the first case would come back each time.
    Raum(4, "Leer");
    EXPECT_EQ(Fehler(), S("sommerlicher WS Raum \"Leer\": Es wurden keine Fenster eingetragen."));
    Clear(V().RaumTabelle);
    // A valid window is given, so that the missing floor area is the one reason left to stop.
    Raum(5, "Ohne", {{"Flaeche", 0.0}, {"FID1", 9301}, {"Aw1", 1.0}});
    EXPECT_EQ(Fehler(), S("sommerlicher WS Raum \"Ohne\": Es wurde keine Grundfläche eingetragen."));
    Clear(V().RaumTabelle);
    Raum(6, "Kaputt", {{"FID1", 9304}, {"Aw1", 1.0}});
    EXPECT_EQ(Fehler(), S("sommerlicher WS Raum \"Kaputt\": Fenster F ohne ist kein Aufbau zugeordnet!"));
    // A figure the program's table lacks names itself.
    Clear(V().RaumTabelle);
    // NLuft2 = 1 selects an S1 figure that SetUp did not fill. The proof must stop and name the
    // figure instead of calculating without it.
    Raum(7, "S-7", {{"FID1", 9301}, {"Aw1", 1.0}, {"NLuft2", 1}});
    EXPECT_TRUE(Fehler().contains(S("fehlt der Kennwert S1"))) << Fehler().toStdString();
}

TEST_F(SommerberichtTest, SimulatedRoomDegreeHoursNightVentilationAndCharts)
{
    QImage chart(80, 50, QImage::Format_RGB32);
    chart.fill(Qt::green);
    TSommerSimulation sim;
    // 1350 present against 1200 allowed degree hours, so the simulated room has to fail.
    sim.Vorh = 1350;
    sim.Zul = 1200;
    // The buffer writes straight into sim.C1, so the picture can be copied to C2 only after it has
    // been saved.
    QBuffer buffer(&sim.C1);
    buffer.open(QIODevice::WriteOnly);
    chart.save(&buffer, "PNG");
    sim.C2 = sim.C1;
    // The limit of 0.25 is inclusive: 0.24 prints no increased night ventilation, 0.25 prints the
    // ventilation system. The report of the second pass stays in a, and the checks after the loop
    // read that one.
    for (const auto& [nacht, text] : std::initializer_list<std::pair<double, const char*>>{
             {0.24, "keine erhöhte Nachtlüftung"}, {0.25, "Nachtlüftung Planungswert Lüftungsanlage"}}) {
        Clear(V().RaumTabelle);
        Raum(8, "Sim", {{"bUseSimulation", true}, {"Nachtluftwechsel", nacht}, {"ABrutto", 25.0}, {"VNet", 50.0},
                        {"BID1", 9101}, {"A1", 12.0}, {"UseShadows1", true}, {"AziStart1", -30}, {"AziEnd1", 30},
                        {"HoriStart1", 0}, {"HoriEnd1", 20}, {"FID1", 9301}, {"Aw1", 3.0}});
        Proof(sim);
        const TDocTable* g = Table(S("RG_7_8"));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(Cell(*g, 1, 6), S(text)) << nacht;
        EXPECT_EQ(Cell(*g, 1, 1), S("25,0 m²"));
    }
    EXPECT_EQ(Cell(*Table(S("RG_7_8")), 2, 6), S("(n >= 0,25 h-1)"));
    const TDocTable* b = Table(S("RB_7_8"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Cell(*b, 0, 1), S("Wand Süd"));
    EXPECT_EQ(Cell(*b, 4, 1), S("horizontal -30° bis 30° und zugleich vertikal 0° bis 20°"));
    const TDocTable* e = Table(S("RE_7_8"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Cell(*e, 2, 4), S("1.200"));
    EXPECT_EQ(Cell(*e, 2, 5), S("1.350"));
    EXPECT_TRUE(Cell(*e, 0, 6).contains(S("Übertemperaturgradstunden wurde nicht erfüllt!")));
    EXPECT_EQ(Pictures(), 2);
}

// The office back-end puts the two charts after the result table, each in a paragraph of its own.
TEST_F(SommerberichtTest, TheOfficeBackEndPutsTheChartsAfterTheTable)
{
    QImage chart(80, 50, QImage::Format_RGB32);
    chart.fill(Qt::green);
    TSommerSimulation sim;
    QBuffer buffer(&sim.C1);
    buffer.open(QIODevice::WriteOnly);
    chart.save(&buffer, "PNG");
    sim.C2 = sim.C1;
    Raum(9, "Büro", {{"bUseSimulation", true}, {"FID1", 9301}, {"Aw1", 3.0}});
    // Ausgabe is tied to outWP, so its steps are repeated here for outOO with the matching
    // subfolder. A step added there is needed here as well.
    a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outOO, 0);
    Prepare(*a);
    a->ResSubDir = S("OO/");
    a->Katalog = &kataloge;
    a->AttachVariantTables(0);
    a->Tabelle(S("RaumTabelle")).First();
    OutputSommerRaeume(*a, 7, sim, kennwerte);
    ASSERT_NE(Table(S("RE_7_9")), nullptr);
    int outside = 0;
    for (const TDocBlock& b : a->Doc.body.blocks)
        if (!b.isTable)
            for (const TDocRun& r : b.para.runs)
                outside += r.kind == rkPicture ? 1 : 0;
    // Two pictures outside tables and two in total together show that none is left inside a table.
    EXPECT_EQ(outside, 2);
    EXPECT_EQ(Pictures(), 2);
}

TEST_F(SommerberichtTest, TheFormWritesEveryRoomWithOnePageBreakBetweenTwo)
{
    Raum(11, "Erster", {{"FID1", 9301}, {"Aw1", 1.0}});
    Raum(12, "Zweiter", {{"bUseSimulation", true}, {"FID1", 9301}, {"Aw1", 1.0}});
    TfrmAusgabe& out = Ausgabe();
    int simuliert = 0;
    TSommerSimulator simulator = [&simuliert](const TMemTable&, TSommerSimulation& e) {
        ++simuliert;
        e.Vorh = 100;
        e.Zul = 1200;
        return true;
    };
    // The result is shared by pointer: copies of the callback work on one object, and the lambda
    // may change it although its captures are constant. Room 11 is not simulated and is handed the
    // result as it stands.
    auto letzte = std::make_shared<TSommerSimulation>();
    TAusgabeNahtstellen seams;
    seams.SommerRaum = [this, simulator, letzte](TfrmAusgabe& x, qint64 id) {
        TSommerSimulation& l = *letzte;
        TMemTable& raum = x.Tabelle(S("RaumTabelle"));
        if (raum.FieldByName(S("bUseSimulation")).AsBoolean())
            simulator(raum, l);
        OutputSommerRaeume(x, id, l, kennwerte);
    };
    // The callback must be in place before the block is written. Form cannot be used here, because
    // it would build a new report without it.
    out.SetNahtstellen(seams);
    wg->OutputBaustein(out, S("Sommerlicher Wärmeschutz"), 0, 0, 42);
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("Nachweis des sommerlichen Wärmeschutzes")));
    EXPECT_TRUE(text.contains(S("Berechnung nach DIN 4108-2:2013-02 für Wohngebäude")));
    EXPECT_LT(text.indexOf(S("Raum: Erster")), text.indexOf(S("Raum: Zweiter")));
    // Two rooms are written, but only the one with bUseSimulation may reach the simulator.
    EXPECT_EQ(simuliert, 1);
    int breaks = 0;
    for (const TDocBlock& bl : a->Doc.body.blocks)
        breaks += !bl.isTable && bl.para.pageBreakBefore ? 1 : 0;
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(text.contains(S("Übertemperaturgradstunden wurde erfüllt.")));
}

TEST_F(SommerberichtTest, OwnReportOfTheCurrentRoom)
{
    Raum(21, "Erster", {{"FID1", 9301}, {"Aw1", 1.0}});
    Raum(22, "Zweiter", {{"bUseSimulation", true}, {"FID1", 9301}, {"Aw1", 1.0}});
    TfrmAusgabe& out = Ausgabe();
    TSommerSimulator simulator = [](const TMemTable& raum, TSommerSimulation& e) {
        // Checks that the room table stands on the requested room when the simulator is called.
        // The allowed value of 500 expected in the result table further down proves that the call
        // took place.
        EXPECT_EQ(raum.FieldByName(S("ID")).AsInteger(), 22);
        e.Vorh = 10;
        e.Zul = 500;
        return true;
    };
    // The room is chosen by its ID alone, as the test does not place the cursor. Room 22 is the
    // second row, so taking the first one would show "Erster" in the text.
    OutputSommerNachweis(out, 22, simulator);
    const QString text = Text();
    EXPECT_TRUE(text.contains(S("Nachweis des sommerlichen Wärmeschutzes")));
    EXPECT_TRUE(text.contains(S("Berechnung nach DIN 4108-2:2013-02 für Wohngebäude")));
    EXPECT_TRUE(text.contains(S("Raum: Zweiter")));
    EXPECT_FALSE(text.contains(S("Raum: Erster")));
    ASSERT_NE(Table(S("RE_9999999_22")), nullptr);
    EXPECT_EQ(Cell(*Table(S("RE_9999999_22")), 2, 4), S("500"));
}

}  // namespace
