// The life-cycle forms on the sample house: refusals, the material balance with its totals,
// positions, refrigerants and energy carriers, the summary with its verdicts and the
// requirement derivation. Catalogue rows, processes and results are invented test data.

#include "AusgabeTestSupport.h"

#include "calc/QNGBasiswerte.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "report/Bausteine.h"
#include "report/WohnBaustein.h"
#include "report/sections/lca/LCABericht.h"
#include <tuple>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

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

void SetField(TMemTable& t, const char* field, const QVariant& v)
{
    t.First();
    t.Edit();
    t.FieldByName(QString::fromLatin1(field)).SetValue(v);
    t.Post();
}

class LCABerichtTest : public TAusgabeProjektTest {
protected:
    TReferenzTabellen ref;
    std::unique_ptr<TWohnBausteinWriter> wg;
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        TReferenzMeldungen m;
        m.Terminate = [](const QString&) {};
        m.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(ref, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, m);
        // Test processes and types.
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-BETON")}, {"Code", S("1.1.01")}, {"Bezeichnung", S("Beton C25/30")}, {"Einheit", S("m³")}, {"Dichte", 2400.0}});
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-FENSTER")}, {"Code", S("7.1.01")}, {"Bezeichnung", S("Fensterrahmen Holz")}, {"Einheit", S("m²")}});
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-R32")}, {"Code", S("9.1.01")}, {"Bezeichnung", S("R32")}, {"GWP_A1-A3", 1000.0}});
        Add(ref.QNGMaterialTabelle, {{"GUID", S("P-PV")}, {"Code", S("8.1.01")}, {"Bezeichnung", S("PV-Modul")}, {"Einheit", S("m²")}});
        Add(ref.QNGTypesTabelle, {{"Typ", S("36")}, {"Bezeichnung", S("Fotovoltaik")}, {"Bezug", S("Fläche")}, {"AbsBezug", S("Stück")}});
        Add(ref.QNGTypesTabelle, {{"Typ", S("41")}, {"Bezeichnung", S("Splitgeräte")}});
        Add(ref.QNGTypesTabelle, {{"Typ", S("21")}, {"Bezeichnung", S("Rahmen")}, {"Bezug", S("Fensterfläche")}, {"AbsBezug", S("Stück")}});
        Add(ref.QNGETRTabelle, {{"GUID", S("E-FW")}, {"ID", 114}, {"ETR", S("Fernwärme")}});
        Add(ref.QNGClassTabelle, {{"BWZ", 1}, {"Nutzung", S("Büro")}, {"Klasse", 2}});
        Add(ref.QNGClassTabelle, {{"BWZ", 7}, {"Nutzung", S("Lager")}, {"Klasse", 4}});

        // A funding proof of a new building with life-cycle assessment.
        doc->Optionen.GEGMode = 5;
        doc->Optionen.QNG_LCA = true;
        doc->Optionen.Aenderung = false;
        SetField(doc->PTabellen->ProjektTabelle, "Modus", 6);

        wg = std::make_unique<TWohnBausteinWriter>([this] {
            TBausteinKontext k;
            k.Formulare = &ref.FormTabelle;
            k.Bericht = &doc->PTabellen->CalcBerichtTabelle;
            k.Referenz = &ref;
            k.Modus = modeKfW;
            return k;
        });
    }
    void TearDown() override
    {
        a.reset();
        TAusgabeProjektTest::TearDown();
    }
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
        wg->OutputBaustein(x, S(name), 0, 0, 77);
    }
    const TDocTable* Table(const QString& prefix) const
    {
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (b.isTable && b.table.name.startsWith(prefix))
                return &b.table;
        return nullptr;
    }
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
        for (int r = 0; r < t.rows.size(); ++r)
            if (!t.rows[r].isEmpty() && Cell(t, 0, r) == name)
                return r;
        return -1;
    }
    QString Text() const { return a->Doc.PlainText(); }
    TPrjTables2& Set() { return *doc->PrjTabellen[0]; }
};

TEST(LCAAnforderung, TheVerdictAllowsTheSumAtTheRequirement)
{
    const struct {
        double sum, req;
        bool ok;
    } cases[] = {{24.0, 24.0, true}, {23.99998, 24.0, true}, {24.02, 24.0, false}, {24.0000099, 24.0, true}, {0, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(LCAAnforderungEingehalten(c.sum, c.req), c.ok) << c.sum << " " << c.req;
}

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
            lines.clear();
            Form(form);
            SCOPED_TRACE(std::string(form) + " " + std::to_string(c.law));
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

TEST_F(LCABerichtTest, SummaryVerdictsOnBothBackEnds)
{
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
        EXPECT_EQ(Cell(*t, 2, 2), S("13,50"));
        EXPECT_EQ(Cell(*t, 2, 5), S("2,00"));
        EXPECT_EQ(Cell(*t, 2, 6), S("10,00"));
        EXPECT_EQ(Cell(*t, 2, 11), S("10,25"));  // B6.2 counts in the sum
        EXPECT_EQ(Cell(*t, 2, 14), S("0,25"));
        EXPECT_EQ(Cell(*t, 1, 16), S("--"));
        EXPECT_EQ(Cell(*t, 2, 16), S("--"));
        EXPECT_EQ(Cell(*t, 0, 22), S("Anforderungswerte \"Klimafreundlicher Neubau\" (KfN)"));
        EXPECT_EQ(Cell(*t, 2, 22), S("24,00"));
        // A sum exactly at the requirement meets it.
        EXPECT_EQ(Cell(*t, 2, 23), S("eingehalten"));
        EXPECT_EQ(Cell(*t, 1, 22), QString());
        EXPECT_EQ(Cell(*t, 1, 23), QString());
    }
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
}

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
        Form("Ökobilanz");
        const TDocTable* gwp = Table(S("TBL_lcaqnggwp77"));
        ASSERT_NE(gwp, nullptr);
        const int r = Row(*gwp, S("1.1.01 Beton C25/30"));
        ASSERT_GE(r, 0);
        EXPECT_EQ(Row(*gwp, S("8.1.01 PV-Modul")), -1);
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
        EXPECT_EQ(Cell(*pos, 3, st), S("6,00"));
        EXPECT_EQ(Cell(*pos, 5, st), S("2"));  // 49 div 20
        const int pv = Row(*pos, S("PV-Anlage"));
        ASSERT_GE(pv, 0);
        EXPECT_EQ(Cell(*pos, 1, pv), S("Fotovoltaik*"));
        EXPECT_TRUE(Text().contains(S("(40,0 %) angerechnet.")));
        const TDocTable* gp = Table(S("TBL_lcaqnggwppos77"));
        ASSERT_NE(gp, nullptr);
        const int p = Row(*gp, S("8.1.01 PV-Modul"));
        ASSERT_GE(p, 0);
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
    Add(Set().QNGPositions, {{"ID", 3}, {"Typ", 40}, {"FTyp", 41}, {"GUID", S("P-R32")}, {"Bezeichnung", S("Split")}, {"Faktor", 2.0}});
    Form("Ökobilanz");
    EXPECT_TRUE(Text().contains(S("Zusammenstellung GWP der im Gebäude verwendeten F-Gase (Modul B1)")));
    const TDocTable* f = nullptr;
    for (const TDocBlock& b : a->Doc.body.blocks)
        if (b.isTable && b.table.name.startsWith(S("TBL_lcaqnggwppos77")) && Row(b.table, S("Splitgeräte")) >= 0)
            f = &b.table;
    ASSERT_NE(f, nullptr);
    const int r = Row(*f, S("Splitgeräte"));
    EXPECT_EQ(Cell(*f, 1, r), S("R32"));
    EXPECT_EQ(Cell(*f, 7, r), S("8.920"));  // 1000 × (0.05 × 50 + 0.49 × 4) × 2
}

TEST_F(LCABerichtTest, WindowTotalsUseAreaCountAndEveryPosition)
{
    TMemTable& fenster = Set().FensterTabelle;
    ASSERT_FALSE(fenster.IsEmpty());
    fenster.First();
    const int aufbau = fenster.FieldByName(S("AufbauID")).AsInteger();
    const QString name = fenster.FieldByName(S("Bauteilname")).AsString();
    fenster.Edit();
    fenster.FieldByName(S("Flaeche")).SetAsFloat(2.0);
    fenster.FieldByName(S("Faktor")).SetAsInteger(3);
    fenster.FieldByName(S("UseStandardUw")).SetAsBoolean(false);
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
    EXPECT_EQ(f1->rows.size(), 3);  // captions, units, one process
    EXPECT_EQ(Cell(*f1, 1, 2), S("Rahmen"));
    EXPECT_EQ(Cell(*f1, 3, 2), S("50"));
    const TDocTable* f2 = Table(S("TBL_falca2"));
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(Cell(*f2, 2, 2), S("Fensterfläche"));
    EXPECT_EQ(Cell(*f2, 3, 2), S("-"));
    EXPECT_EQ(Cell(*f2, 4, 2), S("12,500"));
    const TDocTable* total = nullptr;
    for (const TDocBlock& b : a->Doc.body.blocks)
        if (b.isTable && b.table.name.startsWith(S("TBL_bflcagwp77")))
            total = &b.table;
    ASSERT_NE(total, nullptr);
    const int r = Row(*total, name);
    ASSERT_GE(r, 0);
    EXPECT_EQ(Cell(*total, 1, r), S("2,00"));
    EXPECT_EQ(Cell(*total, 2, r), S("3"));
    EXPECT_EQ(Cell(*total, 3, r), S("66"));  // (10 + 1) × 3 × 2
    EXPECT_EQ(Cell(*total, 7, r), S("-6"));
    EXPECT_EQ(Cell(*total, 8, r), S("66"));
}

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
    v.FieldByName(S("LCAUsage3")).SetAsInteger(99);  // not in the class catalogue
    v.FieldByName(S("LCAUsage3Fraction")).SetAsFloat(10);
    v.Post();
    TLCABerichtQuellen q;
    q.Kataloge = &ref;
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
        const double sum = 0.6 * GetBuildingBaseNWG_GWP_AC(1, 2) + 0.4 * GetBuildingBaseNWG_GWP_AC(1, 4);
        EXPECT_EQ(Cell(*u, 3, 4), FormatText(S("%.1n"), {FmtArg(sum)}));
        EXPECT_TRUE(Text().contains(S("Niveau 1")));
        EXPECT_FALSE(Text().contains(S("begrenzt")));  // a self-used share of 50 %
        const TDocTable* t21 = Table(S("LCAREQ21_77"));
        const TDocTable* t22 = Table(S("LCAREQ22_77"));
        const TDocTable* t23 = Table(S("LCAREQ23_77"));
        ASSERT_TRUE(t21 && t22 && t23);
        EXPECT_EQ(Cell(*t21, 2, 3), S("8000"));
        EXPECT_EQ(Cell(*t21, 3, 7), S("4500"));  // 0.8 × 5000 + 500
        EXPECT_EQ(Cell(*t22, 1, 3), S("2000"));  // 0.5 × 4000
        EXPECT_EQ(Cell(*t22, 1, 4), S("2500"));
        // The label of the last row spans two columns.
        EXPECT_EQ(Cell(*t23, 2, 4), S("123,4"));
        EXPECT_EQ(Cell(*t23, 3, 4), S("21,5"));
    }
}

} // namespace
