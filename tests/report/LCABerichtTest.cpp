// The life-cycle forms on the sample house: refusals, the material balance with its totals,
// positions, refrigerants and energy carriers, the summary with its verdicts and the
// requirement derivation. Catalogue rows, processes and results are invented test data.

#include "AusgabeTestSupport.h"
#include "platform/os/Numbers.h"

#include "calc/QNGBasiswerte.h"
#include "model/LayerText.h"
#include "model/Schema.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "report/Bausteine.h"
#include "report/WohnBaustein.h"
#include "report/sections/lca/LCABericht.h"

#include "../kernel/TestKlimaT1.h"
#include "kernel/Electricity.h"
#include "kernel/Objects.h"
#include <tuple>

namespace {

// Decodes the literal as UTF-8, so umlauts, units and signs in the test data match the report text
// exactly.
QString S(const char* text) { return QString::fromUtf8(text); }

// Appends one record and posts it. Fields not named in the list are left as Append creates them,
// and the table stays writable afterwards, which lets SetUp edit a catalogue row again after
// adding it.
void Add(TMemTable& t, const QList<std::pair<const char*, QVariant>>& values)
{
    if (!t.Active())
        t.Open();
    t.SetReadOnly(false);  // the reference catalogues are read-only in the program
    t.Append();
    for (const auto& [field, value] : values)
        t.FieldByName(QString::fromLatin1(field)).SetValue(value);
    t.Post();
}

// Changes the first record only, which is enough for the project tables it is used on here. Do not
// use it to reach a particular row of a longer table; call Locate first, as the requirement test
// does for variant 0.
void SetField(TMemTable& t, const char* field, const QVariant& v)
{
    t.First();
    t.Edit();
    t.FieldByName(QString::fromLatin1(field)).SetValue(v);
    t.Post();
}

// Loads the reference catalogues, adds invented processes and materials to them and sets the
// project up so that the life-cycle forms are allowed. A test then changes results or project
// rows, calls Form and reads the tables of the document in a. Results and project data live in doc
// and are read again on each Form call, so one test can write several reports from changing data.
class LCABerichtTest : public TAusgabeProjektTest {
protected:
    TReferenzTabellen ref;
    TMemTable materialien{QStringLiteral("BSTLookup")};
    std::unique_ptr<TWohnBausteinWriter> wg;
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        TReferenzMeldungen m;
        // Both handlers do nothing, so a message sent through them while the catalogues load
        // neither ends the test run nor opens a dialog.
        m.Terminate = [](const QString&) {};
        m.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(ref, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, m);
        // Test processes and types.
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-BETON")}, {"Code", S("1.1.01")}, {"Bezeichnung", S("Beton C25/30")}, {"Einheit", S("m³")}, {"Dichte", 2400.0}});
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-FENSTER")}, {"Code", S("7.1.01")}, {"Bezeichnung", S("Fensterrahmen Holz")}, {"Einheit", S("m²")}});
        // The 1000 kg per kg of refrigerant is the base of the module B1 figure checked in the
        // balance test.
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-R32")}, {"Code", S("9.1.01")}, {"Bezeichnung", S("R32")}, {"GWP_A1-A3", 1000.0}});
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-PV")}, {"Code", S("8.1.01")}, {"Bezeichnung", S("PV-Modul")}, {"Einheit", S("m²")}});
        Add(ref.QNGTypesTabelle, {{"Typ", S("36")}, {"Bezeichnung", S("Fotovoltaik")}, {"Bezug", S("Fläche")}, {"AbsBezug", S("Stück")}});
        Add(ref.QNGTypesTabelle, {{"Typ", S("41")}, {"Bezeichnung", S("Splitgeräte")}});
        Add(ref.QNGTypesTabelle, {{"Typ", S("21")}, {"Bezeichnung", S("Rahmen")}, {"Bezug", S("Fensterfläche")}, {"AbsBezug", S("Stück")}});
        Add(ref.QNGETRTabelle, {{"GUID", S("E-FW")}, {"ID", 114}, {"ETR", S("Fernwärme")}});
        // Usage 1 leads to class 2 and usage 7 to class 4. The requirement test depends on these
        // two pairs and on there being no usage 99.
        Add(ref.QNGClassTabelle, {{"BWZ", 1}, {"Nutzung", S("Büro")}, {"Klasse", 2}});
        Add(ref.QNGClassTabelle, {{"BWZ", 7}, {"Nutzung", S("Lager")}, {"Klasse", 4}});

        // The material catalogue: every material the sample house's build-ups use, as test
        // data, and the materials of the constructions the tests add.
        materialien.SetFields(ColumnListText(saKatalog, QStringLiteral("Baustoff")));
        materialien.Open();
        QStringList guids;
        // Walks the layer JSON of all build-ups and collects each material GUID once, ignoring
        // case. A GUID written in two spellings would otherwise give two catalogue rows for one
        // material.
        for (const TRowRef& r : Set().AufbauTabelle.Rows(rsAllRows))
            for (const TLayerData& l : LayersFromJsonAll(r.Value(S("BSTMemo")).toString()))
                for (const TBSTData& m : l.BSTData)
                    if (!m.GUID.isEmpty() && !guids.contains(m.GUID, Qt::CaseInsensitive))
                        guids << m.GUID;
        // The name is derived from the GUID and the conductivity and density are the same for all,
        // since the tests check no values of the house's own materials.
        for (const QString& g : guids)
            Material(g, S("Baustoff ") + g, 0.5, 1000);
        Material(S("M-BETON"), S("Beton"), 2.0, 2400);
        Material(S("M-MW"), S("Mineralwolle"), 0.035, 30);
        Material(S("M-HOLZ"), S("Holz"), 0.13, 500);
        // Steel and mineral wool are balanced per kg, concrete and wood per m³. The expected GWP
        // values therefore multiply the mass for the first two and the volume for the others.
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-STAHL")}, {"Code", S("4.1.01")}, {"Bezeichnung", S("Bewehrungsstahl")}, {"Einheit", S("kg")}, {"Dichte", 7850.0}, {"GWP_A1-A3", 0.7}});
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-MW")}, {"Code", S("2.2.01")}, {"Bezeichnung", S("Mineralwolle")}, {"Einheit", S("kg")}, {"Dichte", 30.0}, {"GWP_A1-A3", 1.2}});
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-HOLZ")}, {"Code", S("3.1.01")}, {"Bezeichnung", S("Nadelholz")}, {"Einheit", S("m³")}, {"Dichte", 500.0}, {"GWP_A1-A3", -600.0}, {"bRenewable", true}});
        // P-BETON was added above without a GWP value. It now gets 300 per m³, so 0,196 m³ of
        // concrete come to 58,80.
        ref.QNGMaterialTabelle.Locate(S("GUID"), S("P-BETON"));
        ref.QNGMaterialTabelle.Edit();
        ref.QNGMaterialTabelle.FieldByName(S("GWP_A1-A3")).SetAsFloat(300.0);
        ref.QNGMaterialTabelle.Post();

        // A funding proof of a new building with life-cycle assessment.
        doc->Optionen.GEGMode = 5;
        doc->Optionen.QNG_LCA = true;
        doc->Optionen.Aenderung = false;
        SetField(doc->PTabellen->ProjektTabelle, "Modus", 6);

        // The context is built when the writer asks for it and holds pointers to the tables, not
        // copies. Rows a test adds after SetUp therefore reach the report, and ref, materialien
        // and doc must outlive the writer's calls.
        wg = std::make_unique<TWohnBausteinWriter>([this] {
            TBausteinKontext k;
            k.Formulare = &ref.FormTabelle;
            k.Bericht = &doc->PTabellen->CalcBerichtTabelle;
            k.Referenz = &ref;
            k.Materialien = &materialien;
            // Stays the same in all tests of this fixture. The refusal test varies the field Modus
            // of the project table instead.
            k.Modus = modeKfW;
            return k;
        });
    }
    void TearDown() override
    {
        // The output was constructed on *doc, so it goes before the base class takes the project
        // down.
        a.reset();
        TAusgabeProjektTest::TearDown();
    }
    // Each call replaces the previous output and with it the document. Pointers obtained from
    // Table or Tables before the call are dangling afterwards and have to be fetched again.
    TfrmAusgabe& Ausgabe(TOutputMode mode = outWP)
    {
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, mode, 0);
        Prepare(*a);
        a->ResSubDir = mode == outWP ? S("WP/") : S("OO/");
        a->AttachVariantTables(0);
        return *a;
    }
    void Form(const char* name, TOutputMode mode = outWP)
    {
        TfrmAusgabe& x = Ausgabe(mode);
        // 77 is the number of the report row. It returns in the table names, as in LCASUMMARY_77,
        // and a row with this ID in the report table supplies the format flags.
        wg->OutputBaustein(x, S(name), 0, 0, 77);
    }
    // Returns the first table whose name starts with prefix, so the prefix must be long enough to
    // be unique: TBL_lcaqnggwp77 and TBL_lcaqnggwppos77 are different tables. The pointer leads
    // into the current document and lasts until the next Form or Ausgabe.
    const TDocTable* Table(const QString& prefix) const
    {
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable && b.table.name.startsWith(prefix))
                return &b.table;
        return nullptr;
    }
    // Takes the column before the row, the reverse of the indexing inside. There is no range
    // check, so a result of Row has to be tested for -1 first. Paragraphs are joined by line
    // breaks and the text is trimmed; a spanned cell counts as one column, which shifts the cells
    // to its right.
    static QString Cell(const TDocTable& t, int col, int row)
    {
        QStringList ps;
        for (const TDocParagraph& p : t.rows[row][col].paras)
            ps << p.Text();
        return ps.join(QLatin1Char('\n')).trimmed();
    }
    // The row of the table whose first cell is name, -1 when there is none.
    static int Row(const TDocTable& t, const QString& name)
    {
        // Compares the whole trimmed cell text and stops at the first hit. Rows without cells are
        // skipped, because Cell would read past their end.
        for (int r = 0; r < t.rows.size(); ++r)
            if (!t.rows[r].isEmpty() && Cell(t, 0, r) == name)
                return r;
        return -1;
    }
    QString Text() const { return a->Doc.PlainText(); }
    // The table must be open already, as SetUp leaves it. GUID is the key by which the layers of a
    // build-up name their material.
    void Material(const QString& guid, const QString& name, double lambda, double rho)
    {
        materialien.Append();
        materialien.FieldByName(S("GUID")).SetAsString(guid);
        materialien.FieldByName(S("Baustoff")).SetAsString(name);
        materialien.FieldByName(S("Waermeleitfaehigkeit")).SetAsFloat(lambda);
        materialien.FieldByName(S("Dichte")).SetAsFloat(rho);
        materialien.FieldByName(S("Kategorie")).SetAsInteger(1);
        materialien.Post();
    }
    // The tables of the document whose names start with prefix, in document order.
    QList<const TDocTable*> Tables(const QString& prefix) const
    {
        QList<const TDocTable*> out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable && b.table.name.startsWith(prefix))
                out << &b.table;
        return out;
    }
    // The tables of variant 0, the variant Form writes.
    TPrjTables2& Set() { return *doc->PrjTabellen[0]; }
};

TEST(LCAAnforderung, TheVerdictAllowsTheSumAtTheRequirement)
{
    const struct {
        double sum, req;
        // The comparison has a small tolerance: 24.0000099 still meets 24.0, while 24.02 fails.
        // This keeps float rounding from turning a sum at the limit into a failure. A requirement
        // of 0 is met by a sum of 0.
        bool ok;
    } cases[] = {{24.0, 24.0, true}, {23.99998, 24.0, true}, {24.02, 24.0, false}, {24.0000099, 24.0, true}, {0, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(LCAAnforderungEingehalten(c.sum, c.req), c.ok) << c.sum << " " << c.req;
}

// Three of the cases fail on law or project mode with the LCA option on, the fourth has a valid
// law and mode but the option off. Each refusal must give exactly one message and leave no LCA
// text in the document.
TEST_F(LCABerichtTest, TheFormsAreRefusedOutsideTheFundingProofWithLCA)
{
    const struct {
        int law, modus;
        bool lca;
        const char* message;  // %1: the form's name
    } cases[] = {
        {3, 6, true, "Formular \"%1\" ist nur für eine BEG-Berechnung nach GEG 2023/24 oder GModG möglich."},
        {7, 6, true, "Formular \"%1\" ist nur für eine BEG-Berechnung nach GEG 2023/24 oder GModG möglich."},
        {5, 1, true, "Formular \"%1\" ist nur für eine BEG-Berechnung nach GEG 2023/24 oder GModG möglich."},
        {6, 6, false, "Formular \"%1\": Berechnung mit LCA wurde in den Einstellungen nicht aktiviert."},
    };
    // The form's name in the law message and in the message on the switched-off option.
    const std::tuple<const char*, const char*, const char*> forms[] = {
        {"Ökobilanz", "Berechnung LCA", "Berechnungen LCA"},
        {"Ökobilanz Summen", "Nachweis LCA", "Nachweis LCA"},
        {"Ökobilanz Anforderungen", "Anforderung LCA", "Anforderung LCA"}};
    for (const auto& c : cases) {
        doc->Optionen.GEGMode = std::uint8_t(c.law);
        doc->Optionen.QNG_LCA = c.lca;
        SetField(doc->PTabellen->ProjektTabelle, "Modus", c.modus);
        for (const auto& [form, titel, titelAus] : forms) {
            // lines gathers the messages of the run. Without clearing it, the comparison with a
            // one-line list would fail from the second form on.
            lines.clear();
            Form(form);
            SCOPED_TRACE(std::string(form) + " " + std::to_string(c.law));
            // The two messages may name the same form differently: "Ökobilanz" is "Berechnung LCA"
            // when law or mode is wrong, but "Berechnungen LCA" when the option is off.
            EXPECT_EQ(lines, QStringList{S("HINWEIS: ") + S(c.message).arg(S(c.lca ? titel : titelAus))});
            EXPECT_FALSE(Text().contains(S("LCA")));
        }
    }
    // Allowed: the heading comes first.
    doc->Optionen.GEGMode = 4;
    doc->Optionen.QNG_LCA = true;
    SetField(doc->PTabellen->ProjektTabelle, "Modus", 6);
    Form("Ökobilanz Anforderungen");
    EXPECT_TRUE(Text().contains(S("Anforderungsniveau LCA")));
    EXPECT_TRUE(Text().contains(S("Anforderungen Wohngebäude \"Klimafreundlicher Neubau\" (KfN):\nGWP <= 24,0 kg/(m²a)\nQp,ne keine Anforderungen")));
}

// Column 2 of the table holds GWP and column 1 the primary energy; row 22 carries the requirements
// and row 23 the verdicts. The results are set directly, so only the writing of the summary is
// tested, not the calculation behind it.
TEST_F(LCABerichtTest, SummaryVerdictsOnBothBackEnds)
{
    // A reference into the results of variant 0, so later assignments to l show up in the next
    // Form call.
    TLCADaten& l = doc->PResultsData[0].LCADaten;
    l.fNRF = 150;
    l.fGWP_Construction_New = 10;
    l.fGWP_Construction_Exist = 2;
    l.fGWP_Socket = 1.5f;
    l.fGWP_B1 = 0.25f;
    l.fGWP_B61 = 3;
    l.fGWP_B62 = 7;  // residential: printed as "--"
    l.fGWP_Sum = 24.0f;
    l.fRequired_GWP = 24.0f;
    l.fQpne_Sum = 50;
    l.fRequired_Qpne = 0;  // no PENRT requirement
    for (TOutputMode mode : {outWP, outOO}) {
        SCOPED_TRACE(int(mode));
        Form("Ökobilanz Summen", mode);
        const TDocTable* t = Table(S("LCASUMMARY_77"));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(Text().contains(S("Die Bezugsfläche beträgt NRF = 150,0 m²")));
        EXPECT_FALSE(Text().contains(S("Sockelbeträge")));
        // New and existing construction plus the base amount: 10 + 2 + 1,5 = 13,50. The two
        // construction shares follow separately in rows 6 and 5.
        EXPECT_EQ(Cell(*t, 2, 2), S("13,50"));
        EXPECT_EQ(Cell(*t, 2, 5), S("2,00"));
        EXPECT_EQ(Cell(*t, 2, 6), S("10,00"));
        // B1 + B6.1 + B6.2 = 0,25 + 3 + 7 = 10,25. The B6.2 row itself shows only dashes for a
        // residential building.
        EXPECT_EQ(Cell(*t, 2, 11), S("10,25"));  // B6.2 counts in the sum
        EXPECT_EQ(Cell(*t, 2, 14), S("0,25"));
        EXPECT_EQ(Cell(*t, 1, 16), S("--"));
        EXPECT_EQ(Cell(*t, 2, 16), S("--"));
        EXPECT_EQ(Cell(*t, 0, 22), S("Anforderungswerte \"Klimafreundlicher Neubau\" (KfN)"));
        EXPECT_EQ(Cell(*t, 2, 22), S("24,00"));
        // A sum exactly at the requirement meets it.
        EXPECT_EQ(Cell(*t, 2, 23), S("eingehalten"));
        // A requirement of 0 means that there is none, so both value and verdict stay empty
        // although the sum is 50.
        EXPECT_EQ(Cell(*t, 1, 22), QString());
        EXPECT_EQ(Cell(*t, 1, 23), QString());
    }
    // Now both sums exceed their limits: 24,02 against 24,00 and 50 against 40. QNGModus 2 changes
    // only the label of the requirement row.
    l.fGWP_Sum = 24.02f;
    l.fRequired_Qpne = 40;
    SetField(doc->PTabellen->ProjektTabelle2, "QNGModus", 2);
    Form("Ökobilanz Summen");
    const TDocTable* t = Table(S("LCASUMMARY_77"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Cell(*t, 2, 23), S("nicht eingehalten"));
    EXPECT_EQ(Cell(*t, 1, 22), S("40,00"));
    EXPECT_EQ(Cell(*t, 1, 23), S("nicht eingehalten"));
    EXPECT_EQ(Cell(*t, 0, 22), S("Anforderungswerte QNG PREMIUM"));

    // A sum with a module not computed is judged on nothing.
    l.fGWP_Sum = NotComputed(S("LCA Modul B6.2"), S("keine Berechnungsmethode"));
    Form("Ökobilanz Summen");
    EXPECT_EQ(Cell(*Table(S("LCASUMMARY_77")), 2, 23), NotComputedText() + S(" (nicht beurteilt)"));
    EXPECT_EQ(Cell(*Table(S("LCASUMMARY_77")), 2, 20), NotComputedText());
}

// Follows the stored processes and positions into their tables: construction, PV, refrigerants and
// energy carriers are listed apart from each other. The rows are added by hand, so the quantities
// below can be worked out from them.
TEST_F(LCABerichtTest, MaterialBalanceTotalsPositionsRefrigerantsAndCarriers)
{
    doc->PResultsData[0].LCADaten.fPVRatio = 0.4f;
    // Two construction rows of one process merge; the PV process is scaled by the self-used share.
    Add(Set().QNGMaterials, {{"Typ", 1}, {"UUID", S("p-beton")}, {"Volume", 1.5}, {"Mass", 3600.0}, {"GWP_A13", 100.0}, {"GWP_D", -5.0}});
    Add(Set().QNGMaterials, {{"Typ", 2}, {"UUID", S("P-BETON")}, {"Volume", 0.5}, {"Mass", 1200.0}, {"GWP_A13", 50.0}, {"GWP_C3", 10.0}});
    Add(Set().QNGMaterials, {{"Typ", 36}, {"UUID", S("P-PV")}, {"Volume", 10.0}, {"Mass", 500.0}, {"GWP_A13", 80.0}});
    Add(Set().QNGMaterials, {{"Typ", 99}, {"UUID", S("E-FW")}, {"Bezeichnung", S("Fernwärme")}, {"Mass", 8000.0}, {"GWP_B6", 960.0}, {"PENRT_B6", 1200.0}});
    // A lift whose dataset the catalogue lacks, a PV position and a split unit with refrigerant.
    Add(Set().QNGPositions, {{"ID", 1}, {"Typ", 39}, {"GUID", S("FEHLT")}, {"Bezeichnung", S("Aufzug")}, {"Faktor", 2.0}, {"ElevatorStoreys", 3}, {"ND", 20}});
    Add(Set().QNGPositions, {{"ID", 2}, {"Typ", 36}, {"GUID", S("P-PV")}, {"Bezeichnung", S("PV-Anlage")}, {"Einheit", S("m²")}, {"Faktor", 10.0}});
    {
        // The enclosing block keeps the table pointers from being used after the second Form call,
        // which destroys this document.
        Form("Ökobilanz");
        const TDocTable* gwp = Table(S("TBL_lcaqnggwp77"));
        ASSERT_NE(gwp, nullptr);
        const int r = Row(*gwp, S("1.1.01 Beton C25/30"));
        ASSERT_GE(r, 0);
        EXPECT_EQ(Row(*gwp, S("8.1.01 PV-Modul")), -1);
        // The merged line adds volume, mass and A1-A3: 1,5 + 0,5 = 2,00, 3600 + 1200 = 4.800 and
        // 100 + 50 = 150. With 10 from C3 the total is 160; the -5 of module D stays out.
        EXPECT_EQ(Cell(*gwp, 1, r), S("2,00"));
        EXPECT_EQ(Cell(*gwp, 2, r), S("4.800"));
        EXPECT_EQ(Cell(*gwp, 3, r), S("150"));
        EXPECT_EQ(Cell(*gwp, 8, r), S("160"));  // without module D
        const TDocTable* pos = Table(S("TBL_lcaqngpos77"));
        ASSERT_NE(pos, nullptr);
        const int g = Row(*pos, S("Aufzug (Grundkomponente)"));
        const int st = Row(*pos, S("Aufzug (Stockwerke)"));
        ASSERT_GE(g, 0);
        ASSERT_EQ(st, g + 1);
        EXPECT_EQ(Cell(*pos, 1, st), S("Aufzüge"));
        EXPECT_EQ(Cell(*pos, 3, g), S("2,00"));
        // One lift position becomes two lines, the basic component with the factor 2 and the
        // storeys with 2 × 3 = 6. Both appear although the GUID has no catalogue row.
        EXPECT_EQ(Cell(*pos, 3, st), S("6,00"));
        EXPECT_EQ(Cell(*pos, 5, st), S("2"));  // 49 div 20
        const int pv = Row(*pos, S("PV-Anlage"));
        ASSERT_GE(pv, 0);
        // The asterisk points to the note that PV is credited with the self-used share only, here
        // 40 %.
        EXPECT_EQ(Cell(*pos, 1, pv), S("Fotovoltaik*"));
        EXPECT_TRUE(Text().contains(S("(40,0 %) angerechnet.")));
        const TDocTable* gp = Table(S("TBL_lcaqnggwppos77"));
        ASSERT_NE(gp, nullptr);
        const int p = Row(*gp, S("8.1.01 PV-Modul"));
        ASSERT_GE(p, 0);
        // Area and mass are scaled by the self-used share of 0.4: 10 × 0,4 = 4,0 and 500 × 0,4 =
        // 200. The GWP of 80 is printed as it is stored in the material row.
        EXPECT_EQ(Cell(*gp, 1, p), S("4,0"));
        EXPECT_EQ(Cell(*gp, 2, p), S("200"));
        EXPECT_EQ(Cell(*gp, 3, p), S("80"));
        // No refrigerant: neither heading nor table of module B1.
        EXPECT_FALSE(Text().contains(S("F-Gase")));
        const TDocTable* etr = Table(S("TBL_lcaetr77"));
        ASSERT_NE(etr, nullptr);
        EXPECT_GE(Row(*etr, S("Fernwärme")), 0);
        EXPECT_TRUE(Text().contains(S("Für die Fernwärme werden zertifizierte Werte nach FW 309 Teil 6")));
    }
    // FTyp 41 picks the device kind shown in the first column, "Splitgeräte"; the GUID leads to
    // the refrigerant and its GWP.
    Add(Set().QNGPositions, {{"ID", 3}, {"Typ", 40}, {"FTyp", 41}, {"GUID", S("P-R32")}, {"Bezeichnung", S("Split")}, {"Faktor", 2.0}});
    Form("Ökobilanz");
    EXPECT_TRUE(Text().contains(S("Zusammenstellung GWP der im Gebäude verwendeten F-Gase (Modul B1)")));
    const TDocTable* f = nullptr;
    // The refrigerant table shares its name prefix with the table of the other positions, so it is
    // found by its content. Table would return the first one.
    for (const TDocBlock& b : a->Doc.body.blocks)
        if (b.isTable && b.table.name.startsWith(S("TBL_lcaqnggwppos77")) && Row(b.table, S("Splitgeräte")) >= 0)
            f = &b.table;
    ASSERT_NE(f, nullptr);
    const int r = Row(*f, S("Splitgeräte"));
    EXPECT_EQ(Cell(*f, 1, r), S("R32"));
    // Per device 2,5 + 1,96 = 4,46, times 1000 and the two devices gives 8.920.
    EXPECT_EQ(Cell(*f, 7, r), S("8.920"));  // 1000 × (0.05 × 50 + 0.49 × 4) × 2
}

// The build-up tables show values per window build-up, the totals multiply them by area and count
// of each window. The second position has no catalogue row, which makes the two kinds of table
// differ.
TEST_F(LCABerichtTest, WindowTotalsUseAreaCountAndEveryPosition)
{
    TMemTable& fenster = Set().FensterTabelle;
    ASSERT_FALSE(fenster.IsEmpty());
    fenster.First();
    // The build-up and both positions added below are tied to the window through this number.
    const int aufbau = fenster.FieldByName(S("AufbauID")).AsInteger();
    const QString name = fenster.FieldByName(S("Bauteilname")).AsString();
    fenster.Edit();
    fenster.FieldByName(S("Flaeche")).SetAsFloat(2.0);
    fenster.FieldByName(S("Faktor")).SetAsInteger(3);
    fenster.FieldByName(S("UseStandardUw")).SetAsBoolean(false);
    // All values of the window are set before the post, because the totals checked below depend on
    // area 2 and count 3.
    fenster.Post();
    // The sample house has no window build-ups: one of the window's number.
    Add(Set().FAufbauTabelle, {{"ID", aufbau}, {"Bauteilname", S("Holzfenster")}, {"G", 0.6}, {"tD65", 0.7}});
    Add(Set().QNGFPositions, {{"ID", 1}, {"AufbauID", aufbau}, {"GUID", S("P-FENSTER")}, {"Typ", 21}, {"Code", S("7.1.01")},
                              {"GWP_A13", 10.0}, {"GWP_D", -1.0}, {"Faktor", 1.0}, {"Volume", 0.00001}, {"Mass", 12.5}});
    // Not in the catalogue: left out of the build-up tables, counted in the window totals.
    Add(Set().QNGFPositions, {{"ID", 2}, {"AufbauID", aufbau}, {"GUID", S("FEHLT")}, {"Typ", 21}, {"GWP_A13", 1.0}});
    Form("Ökobilanz");
    const TDocTable* f1 = Table(S("TBL_falca1"));
    ASSERT_NE(f1, nullptr);
    EXPECT_TRUE(Text().contains(S("Fensteraufbau: Holzfenster")));
    // A fourth row would mean that the position without a catalogue row had slipped into the
    // build-up table.
    EXPECT_EQ(f1->rows.size(), 3);  // captions, units, one process
    EXPECT_EQ(Cell(*f1, 1, 2), S("Rahmen"));
    EXPECT_EQ(Cell(*f1, 3, 2), S("50"));
    const TDocTable* f2 = Table(S("TBL_falca2"));
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(Cell(*f2, 2, 2), S("Fensterfläche"));
    // A volume of 0,00001 is too small for the column and is printed as a dash instead of a row of
    // zeros.
    EXPECT_EQ(Cell(*f2, 3, 2), S("-"));
    EXPECT_EQ(Cell(*f2, 4, 2), S("12,500"));
    const TDocTable* total = nullptr;
    // Keeps the last match on purpose: the tables of elements and windows share this prefix, and
    // the windows come second.
    for (const TDocBlock& b : a->Doc.body.blocks)
        if (b.isTable && b.table.name.startsWith(S("TBL_bflcagwp77")))
            total = &b.table;
    ASSERT_NE(total, nullptr);
    const int r = Row(*total, name);
    ASSERT_GE(r, 0);
    EXPECT_EQ(Cell(*total, 1, r), S("2,00"));
    EXPECT_EQ(Cell(*total, 2, r), S("3"));
    EXPECT_EQ(Cell(*total, 3, r), S("66"));  // (10 + 1) × 3 × 2
    // Module D is multiplied the same way, -1 × 3 × 2 = -6, but the total in column 8 remains 66
    // without it.
    EXPECT_EQ(Cell(*total, 7, r), S("-6"));
    EXPECT_EQ(Cell(*total, 8, r), S("66"));
}

// Checks how the requirement of a non-residential building is derived from its usages, the
// reference building's energy and its PV. The section is called directly, so the conditions tested
// by the form writer do not apply here.
TEST_F(LCABerichtTest, RequirementDerivationOfANonResidentialBuilding)
{
    TLCADaten& l = doc->PResultsData[0].LCADaten;
    l.fNRF = 1000;
    l.iAmbientLevel = 1;
    l.fPVRatio_Reference = 0.5f;
    l.fReduction_Factor = 0.8f;
    l.fFinalEnergy_Gas_Reference = 10000;
    l.fFinalEnergy_E_Reference = 5000;
    l.fRequired_Qpne = 123.4f;
    l.fRequired_GWP = 21.5f;
    TMemTable& v = doc->PTabellen->VariantenTabelle;
    ASSERT_TRUE(v.Locate(S("Nr"), 0));
    v.Edit();
    v.FieldByName(S("LCAUsage1")).SetAsInteger(1);
    v.FieldByName(S("LCAUsage1Fraction")).SetAsFloat(60);
    v.FieldByName(S("LCAUsage2")).SetAsInteger(7);
    v.FieldByName(S("LCAUsage2Fraction")).SetAsFloat(40);
    // This usage has a share of 10 % but no class, so it gets no row. The other shares are not
    // rescaled and still weigh 0.6 and 0.4.
    v.FieldByName(S("LCAUsage3")).SetAsInteger(99);  // not in the class catalogue
    v.FieldByName(S("LCAUsage3Fraction")).SetAsFloat(10);
    v.Post();
    TLCABerichtQuellen q;
    q.Kataloge = &ref;
    // Replaces the PV calculation of the reference building by fixed figures, 4000 and 500, so
    // that the table cells can be checked by hand.
    q.ReferenzPV = [](int) { return std::pair<double, double>{4000, 500}; };
    for (TOutputMode mode : {outWP, outOO}) {
        SCOPED_TRACE(int(mode));
        WriteLCARequirementNWG(Ausgabe(mode), q, 0, 77);
        const TDocTable* u = Table(S("TBL_lcareq1_77"));
        ASSERT_NE(u, nullptr);
        ASSERT_EQ(u->rows.size(), 5);  // captions, units, two usages, sum
        EXPECT_EQ(Cell(*u, 0, 2), S("1 Büro"));
        EXPECT_EQ(Cell(*u, 1, 2), S("K2"));
        EXPECT_EQ(Cell(*u, 2, 3), S("40"));
        // The base values come from the program's own function by ambient level and class. The
        // test thus checks the weighting by usage share and not the base values.
        const double sum = 0.6 * GetBuildingBaseNWG_GWP_AC(1, 2) + 0.4 * GetBuildingBaseNWG_GWP_AC(1, 4);
        EXPECT_EQ(Cell(*u, 3, 4), FormatText(S("%.1n"), {FmtArg(sum)}));
        EXPECT_TRUE(Text().contains(S("Niveau 1")));
        EXPECT_FALSE(Text().contains(S("begrenzt")));  // a self-used share of 50 %
        const TDocTable* t21 = Table(S("LCAREQ21_77"));
        const TDocTable* t22 = Table(S("LCAREQ22_77"));
        const TDocTable* t23 = Table(S("LCAREQ23_77"));
        ASSERT_TRUE(t21 && t22 && t23);
        // The reduction factor applied to gas: 0,8 × 10000. For electricity the 500 of the second
        // PV figure is added after the reduction, not reduced with it.
        EXPECT_EQ(Cell(*t21, 2, 3), S("8000"));
        EXPECT_EQ(Cell(*t21, 3, 7), S("4500"));  // 0.8 × 5000 + 500
        EXPECT_EQ(Cell(*t22, 1, 3), S("2000"));  // 0.5 × 4000
        // The self-used PV of 2000 plus the second figure of 500.
        EXPECT_EQ(Cell(*t22, 1, 4), S("2500"));
        // The label of the last row spans two columns.
        EXPECT_EQ(Cell(*t23, 2, 4), S("123,4"));
        EXPECT_EQ(Cell(*t23, 3, 4), S("21,5"));
    }
}

// Both kinds of refusal print a message, but they end differently. A wrong law leaves the block at
// once, without contents line and page break; a switched-off LCA option still runs through the
// tail, like a form that was written.
TEST_F(LCABerichtTest, ARefusalForLawOrModeEndsTheBlockWithoutItsTail)
{
    // The report row asks for a table-of-contents line and a page break after the block.
    TMemTable& bericht = doc->PTabellen->CalcBerichtTabelle;
    // The ID has to equal the row number that Form passes, or the format flags are not found.
    Add(bericht, {{"ID", 77}, {"Bezeichnung", S("Ökobilanz Summen")}, {"Format", int(bfLinecont | bfNewafter)}});
    const struct {
        int law;
        bool lca, tail;
    } cases[] = {{3, true, false}, {7, true, false}, {5, false, true}, {5, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.law);
        doc->Optionen.GEGMode = std::uint8_t(c.law);
        doc->Optionen.QNG_LCA = c.lca;
        Form("Ökobilanz Summen");
        // Form creates a new output for each case, so the contents list starts empty and a count
        // of 1 belongs to this block alone.
        EXPECT_EQ(a->Inhalt.size(), c.tail ? 1 : 0);
        EXPECT_EQ(a->LastPageBreak, c.tail);
    }
}

// Takes one build-up with known geometry through the chain of tables: layers, quantities per m²,
// GWP per m² and finally the element total for 10 m². An error in an early table therefore shows
// in the later ones as well.
TEST_F(LCABerichtTest, MaterialBalanceOfTheConstructions)
{
    Add(ref.BauteilTypTabelle, {{"Nr.", 901}, {"DIN276", 999}});
    // Test build-up: concrete with 2 % reinforcement, then an inhomogeneous layer of mineral
    // wool with wooden ribs (width 60 mm, spacing 625 mm) that exist already.
    std::vector<TLayerData> layers(2);
    // Thickness, width and spacing are entered in mm; the report prints cm.
    layers[0].Dicke = 200;
    layers[0].BSTData[0].GUID = S("M-BETON");
    layers[0].BSTData[0].QNG_GUID1 = S("P-BETON");
    layers[0].BSTData[0].QNG_GUID2 = S("P-STAHL");
    // The second process takes 2 % of the layer's volume and the first one the remaining 98 %.
    layers[0].BSTData[0].QNG_Fract = 0.02f;
    layers[0].BSTData[0].QNG_F1 = 1;
    layers[0].BSTData[0].QNG_F2 = 1;
    layers[1].Typ = ltInhomogenSenkrecht;
    layers[1].Dicke = 100;
    layers[1].Breite = 60;
    layers[1].Abstand = 625;
    layers[1].BSTData[0].GUID = S("M-MW");
    layers[1].BSTData[0].QNG_GUID1 = S("P-MW");
    layers[1].BSTData[0].QNG_F1 = 1;
    layers[1].BSTData[1].GUID = S("M-HOLZ");
    layers[1].BSTData[1].QNG_GUID1 = S("P-HOLZ");
    layers[1].BSTData[1].QNG_F1 = 1;
    // A service life of 20 years instead of the usual 50. The deviation needs a reason, which the
    // report prints below the table.
    layers[1].BSTData[1].QNG_ND1 = 20;
    layers[1].BSTData[1].QNG_NDAbweichung = S("Holz im Innenbereich");
    // Marks only the wood as existing. The flag takes effect when the project is a change of a
    // building and is ignored for a new one.
    layers[1].BSTData[1].QNG_ExistingLayer = true;
    QString memo;
    LayersToJson(layers, 1, memo);
    // Two identical build-ups, of which only 9001 is used by an element. The balance must skip
    // 9002.
    for (const int id : {9001, 9002})
        Add(Set().AufbauTabelle, {{"ID", id}, {"Bauteilname", S("Holzrahmenwand %1").arg(id)}, {"Bauteiltyp", 901}, {"KG", S("331")},
                                  {"UMemoUsed", true}, {"Ai", 0.13}, {"Aa", 0.04}, {"BSTMemo", memo}});
    Add(Set().FlaechenTabelle, {{"ID", 9001}, {"AufbauID", 9001}, {"Bauteilname", S("Testwand")}, {"Flaeche", 10.0}, {"ANetto", 10.0}});

    for (const bool aenderung : {true, false}) {
        SCOPED_TRACE(aenderung);
        doc->Optionen.Aenderung = aenderung;
        Form("Ökobilanz");
        EXPECT_TRUE(Tables(S("TBL_btblca77_9002")).isEmpty());  // no element uses it
        const TDocTable* t1 = Table(S("TBL_btblca77_9001"));
        ASSERT_NE(t1, nullptr);
        EXPECT_EQ(Cell(*t1, 0, 0), S("Holzrahmenwand 9001 (KG 331)"));
        EXPECT_EQ(Cell(*t1, 2, 1), S("Breite"));
        EXPECT_EQ(Cell(*t1, 3, 2), S("[cm]"));
        const int beton = Row(*t1, S("Beton"));
        ASSERT_GE(beton, 0);
        EXPECT_EQ(Cell(*t1, 1, beton), S("20,00"));
        EXPECT_EQ(Cell(*t1, 4, beton), S("1.1.01 Beton C25/30 (98,0 Vol.%)"));
        EXPECT_EQ(Cell(*t1, 5, beton), S("2.400"));
        EXPECT_EQ(Cell(*t1, 4, beton + 1), S("4.1.01 Bewehrungsstahl (2,0 Vol.%)"));
        EXPECT_EQ(Cell(*t1, 0, beton + 1), QString());
        const int mw = Row(*t1, S("Mineralwolle"));
        // The steel line stands between concrete and mineral wool and has no layer name, as it
        // belongs to the concrete layer.
        ASSERT_EQ(mw, beton + 2);
        EXPECT_EQ(Cell(*t1, 1, mw), S("10,00"));
        // The spacing runs from axis to axis, so the wool fills 62,5 - 6,0 = 56,5 cm between two
        // ribs.
        EXPECT_EQ(Cell(*t1, 2, mw), S("56,50"));
        EXPECT_EQ(Cell(*t1, 4, mw), S("2.2.01 Mineralwolle"));  // no second process: no share
        const QString holzName = aenderung ? S("Holz*") : S("Holz");
        const int holz = Row(*t1, holzName);
        ASSERT_EQ(holz, mw + 1);
        // Wool and ribs lie in the same layer; its thickness is printed only once, in the line of
        // the wool.
        EXPECT_EQ(Cell(*t1, 1, holz), QString());
        EXPECT_EQ(Cell(*t1, 2, holz), S("6,00"));
        EXPECT_EQ(Cell(*t1, 3, holz), S("62,50"));
        EXPECT_EQ(Text().contains(S("*) Bauteilschicht ist Bestand im Gebäude und wird bei den Modulen A1-A3 nicht berücksichtigt. Bei regenerativen")),
                  aenderung);

        const TDocTable* t2 = Table(S("TBL_btblca177_9001"));
        ASSERT_NE(t2, nullptr);
        const int b2 = Row(*t2, S("1.1.01 Beton C25/30"));
        ASSERT_GE(b2, 0);
        // 0,2 m × 0,98 = 0,196 m³ per m² of wall, times 2400 kg/m³ = 470,40 kg. The steel has 0,2
        // × 0,02 × 7850 = 31,40 kg.
        EXPECT_EQ(Cell(*t2, 1, b2), S("0,196"));
        EXPECT_EQ(Cell(*t2, 2, b2), S("470,40"));
        EXPECT_EQ(Cell(*t2, 3, b2), S("50"));
        // Replacements within the 50 years of the assessment are 49 div service life. With 50
        // years that is 0, so a part is not replaced at the very end.
        EXPECT_EQ(Cell(*t2, 4, b2), S("0"));
        EXPECT_EQ(Cell(*t2, 2, Row(*t2, S("4.1.01 Bewehrungsstahl"))), S("31,40"));
        // 0,1 m × 56,5 / 62,5 = 0,0904 m³, which weighs 2,71 kg.
        EXPECT_EQ(Cell(*t2, 1, Row(*t2, S("2.2.01 Mineralwolle"))), S("0,090"));
        const int h2 = Row(*t2, S("3.1.01 Nadelholz"));
        ASSERT_GE(h2, 0);
        // The ribs take 6,0 / 62,5 of the layer: 0,0096 m³ × 500 kg/m³ = 4,80 kg.
        EXPECT_EQ(Cell(*t2, 2, h2), S("4,80"));
        EXPECT_EQ(Cell(*t2, 3, h2), S("20"));
        EXPECT_EQ(Cell(*t2, 4, h2), S("2"));  // 49 div 20
        // 470,40 + 31,40 + 2,71 + 4,80. The mass of an existing layer is part of the sum in both
        // runs.
        EXPECT_EQ(Cell(*t2, 2, Row(*t2, S("Summe"))), S("509,31"));
        EXPECT_TRUE(Text().contains(S("Begründungen zu Abweichungen von den Nutzungsdauern gegenüber den Vorgaben des QNG:\nHolz im Innenbereich")));

        const TDocTable* t3 = Table(S("TBL_btblcagwp77_9001"));
        ASSERT_NE(t3, nullptr);
        EXPECT_EQ(Cell(*t3, 1, Row(*t3, S("1.1.01 Beton C25/30"))), S("58,80"));
        // An existing renewable layer counts neither A1-A3 nor C outside the new-building proof.
        EXPECT_EQ(Cell(*t3, 1, Row(*t3, S("3.1.01 Nadelholz"))), aenderung ? S("0,00") : S("-5,76"));

        QList<const TDocTable*> totals = Tables(S("TBL_bflcagwp77"));
        ASSERT_EQ(totals.size(), 2);  // the elements, then the windows
        const int w = Row(*totals[0], S("Testwand"));
        ASSERT_GE(w, 0);
        EXPECT_EQ(Cell(*totals[0], 1, w), S("10,00"));
        // Per m² the new materials give 58,80 + 21,98 + 3,25 = 84,03, so 840 for 10 m². For a new
        // building the wood's -5,76 is included as well, which leaves 78,27 and thus 783.
        EXPECT_EQ(Cell(*totals[0], 2, w), aenderung ? S("840") : S("783"));
    }
}

// The PV figures are handed in through q.PV, so no life-cycle building has to be calculated. The
// nominal power in the results alone decides whether the part is written; a power of 0.01 counts
// as no PV.
TEST_F(LCABerichtTest, ThePVPartOnlyAboveTheMinimumPower)
{
    TLCAPVDaten pv;
    TLCAPVAnlage anlage;
    anlage.Name = S("Dach 100 % Süd");
    anlage.Modulflaeche = 40;
    anlage.Peakleistung = 8;
    anlage.Systemleistungsfaktor = 0.8;
    anlage.Anstellwinkel = 30;
    anlage.Ausrichtung = 1;
    for (int m = 0; m < 12; ++m) {
        anlage.Einstrahlung[std::size_t(m)] = 31 + m;
        anlage.Ertrag[std::size_t(m)] = 100 + 10 * m;
        pv.MonatProduktion[std::size_t(m)] = 100 + 10 * m;
        pv.MonatEigennutzung[std::size_t(m)] = 40;
        pv.MonatStrombedarf[std::size_t(m)] = 300;
    }
    pv.Anlagen.push_back(anlage);
    // The year's totals are given independently of the monthly values, whose sum is 1860. The
    // shares of 40 % and 60 % in the text follow from these totals.
    pv.Produktion = 1000;
    pv.Eigennutzung = 400;
    pv.Export = 600;
    TLCABerichtQuellen q;
    q.Kataloge = &ref;
    q.Materialien = &materialien;
    // Captures pv by reference, which is enough because the source is called only while this test
    // runs.
    q.PV = [&pv](int) { return pv; };
    for (const double leistung : {5.0, 0.01}) {
        SCOPED_TRACE(leistung);
        doc->PResultsData[0].PV_TotalNominalPower = float(leistung);
        WriteLCAMaterialBalance(Ausgabe(), q, 0, 77);
        const bool part = leistung > 0.01;
        EXPECT_EQ(Text().contains(S("Berechnung des PV-Ertrages")), part);
        if (!part)
            continue;
        EXPECT_TRUE(Text().contains(S("PV-Anlage \"Dach 100 % Süd\"")));
        // Peak power over module area: 8 kW / 40 m² = 0,200 kW/m².
        EXPECT_TRUE(Text().contains(S("flächenbezogener Peakleistungskoeffizient\t0,200 kW/m²")));
        EXPECT_TRUE(Text().contains(S("Ausrichtung\tS")));
        EXPECT_FALSE(Text().contains(S("Kapazität netto")));  // no battery
        EXPECT_TRUE(Text().contains(S("(40,0 %)")));
        EXPECT_TRUE(Text().contains(S("(60,0 %)")));
        const TDocTable* m = Table(S("TBL_lcapv_pv12_77"));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(Cell(*m, 0, 1), S("PV-Erträge \"Dach 100 % Süd\""));
        const int jan = Row(*m, S("Januar"));
        ASSERT_GE(jan, 0);
        EXPECT_EQ(Cell(*m, 1, jan), S("31"));
        // The mean irradiance of the month: 31000 Wh/m² over 744 h are 41,7 W/m², printed as 42.
        EXPECT_EQ(Cell(*m, 2, jan), S("42"));  // 31 kWh/m² over 31 days of 24 h
        EXPECT_EQ(Cell(*m, 3, jan), S("31,0"));
        // Twelve times 100 plus 10 × (0 + 1 + ... + 11) = 1200 + 660.
        EXPECT_EQ(Cell(*m, 4, Row(*m, S("Summe"))), S("1.860"));
        const TDocTable* b = Table(S("TBL_lcapv77"));
        ASSERT_NE(b, nullptr);
        const int feb = Row(*b, S("Februar"));
        EXPECT_EQ(Cell(*b, 1, feb), S("300"));
        EXPECT_EQ(Cell(*b, 3, feb), S("110"));
        EXPECT_EQ(Cell(*b, 4, feb), S("40"));
    }
    // Without a life-cycle building the PV part cannot be written: the report run stops.
    doc->PResultsData[0].PV_TotalNominalPower = 5;
    EXPECT_THROW(Form("Ökobilanz"), EKernelException);
}

// Covers the step the previous test replaces by q.PV: reading systems and monthly balance out of a
// building. The balance is entered directly and no calculation is run.
TEST(LCAPVDaten, TheSystemsAndTheBalanceOfTheLifeCycleBuilding)
{
    // Test data: one PV system under the invented climate T1 and a balance as a calculation
    // leaves it.
    k18599::DIN18599Building b;
    b.SetClimaticZone(t1::ClimateT1());
    auto systems = std::make_shared<k18599::BuildingSystems>();
    // The system belongs to the electricity part of systems. The raw pointer stays usable for the
    // yield below because the shared pointer keeps its owner alive.
    k18599::PVSystem* pv = k18599::CreatePVSystem(systems->Electricity, "PV_1", "Dach");
    pv->Orientation = 1;
    pv->Tilt = 90;
    pv->ModuleArea = 17;
    pv->ConstructionYear = 2020;
    pv->PerformanceFactor = 0.75f;
    b.SetSystems(systems);
    k18599::EnergyResults& e = b.Results().Energy;
    for (int m = 0; m < 12; ++m) {
        e.GetProducedTotal().Photovoltaic().SetMonth(m, 100);
        e.GetProducedCredited().Photovoltaic().SetMonth(m, 30);
    }
    // The annual values are entered to fit the months: 12 × 100 = 1200 and 12 × 30 = 360.
    e.GetProducedTotal().Photovoltaic().SetAnnual(1200);
    e.GetProducedCredited().Photovoltaic().SetAnnual(360);
    const TLCAPVDaten d = LCAPVDatenAus(b);
    ASSERT_EQ(d.Anlagen.size(), 1u);
    const TLCAPVAnlage& a = d.Anlagen[0];
    EXPECT_EQ(a.Name, QStringLiteral("Dach"));
    EXPECT_EQ(a.Ausrichtung, 1);
    EXPECT_DOUBLE_EQ(a.Modulflaeche, 17);
    // Computed separately with the same system and climate, so the data must carry over the
    // kernel's monthly yield unchanged.
    const k18599::MonthSeries yield = k18599::PVYield(*pv, *b.GetClimaticZone());
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_NEAR(a.Ertrag[m], yield[m], 1e-9);
        // The yield is the irradiation on the module plane times peak power and performance.
        EXPECT_NEAR(a.Ertrag[m], a.Einstrahlung[m] * a.Peakleistung * a.Systemleistungsfaktor, 1e-3);
        // Export is what was produced but not credited: 100 - 30 = 70 per month, and 1200 - 360 =
        // 840 for the year.
        EXPECT_DOUBLE_EQ(d.MonatExport[m], 70);
    }
    EXPECT_FALSE(d.Batterie);
    EXPECT_DOUBLE_EQ(d.Produktion, 1200);
    EXPECT_DOUBLE_EQ(d.Eigennutzung, 360);
    EXPECT_DOUBLE_EQ(d.Export, 840);
}

} // namespace
