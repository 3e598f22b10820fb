// The life-cycle steps of a variant on a small fixture: the process accumulator, constructions,
// window build-ups, further positions, operational energy and the results, with the catalogues
// of a few invented processes.

#include "roadmap/lca/LCARechnung.h"
#include "platform/os/Numbers.h"

#include "calc/QNGBasiswerte.h"
#include "calc/QNGRechnung.h"
#include "kernel/LCAResults.h"
#include "kernel/Objects.h"
#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <QStringList>
#include <gtest/gtest.h>

// Q accepts string literals only, since QStringLiteral builds the text at compile time. U decodes
// UTF-8 at run time and serves the texts with umlauts or superscripts.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

// Readable texts in failure reports.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using TWerte = std::initializer_list<std::pair<const char*, QVariant>>;

// Appends and posts one row; a column missing from the list keeps what Append gave it.
void Zeile(TMemTable& t, TWerte values)
{
    t.Append();
    for (const auto& [name, value] : values)
        t.FieldByName(QString::fromLatin1(name)).SetValue(value);
    t.Post();
}

// Changes the row the table stands on, so a test that needs a certain row must locate it first. It
// enters edit mode through KbmEdit of the document class instead of a plain Edit.
void Setze(TMemTable& t, TWerte values)
{
    TProjektDokument::KbmEdit(t);
    for (const auto& [name, value] : values)
        t.FieldByName(QString::fromLatin1(name)).SetValue(value);
    t.Post();
}

// A process of 36 MJ and 10 kg per unit in A1-3, 3,6 / 7,2 MJ and 1 / 2 kg in C3 / C4, −18 MJ and
// −5 kg in D: per unit 10 kWh A1-3, 1 and 2 kWh C3 and C4, −5 kWh D.
TQNGProzess Prozess(bool renewable = false)
{
    // The PENRT fields hold MJ and the expectations are in kWh, so 36 becomes 36 / 3.6 = 10. The
    // GWP figures are chosen to give the same numbers in kg without conversion, which lets one
    // expected value check both indicators.
    TQNGProzess p;
    p.GUID = Q("p1");
    p.Code = Q("1.1.01");
    p.Bezeichnung = Q("Beton");
    p.PENRT_A1A3 = 36, p.PENRT_C3 = 3.6, p.PENRT_C4 = 7.2, p.PENRT_D1 = -18;
    p.GWP_A1A3 = 10, p.GWP_C3 = 1, p.GWP_C4 = 2, p.GWP_D1 = -5;
    p.bRenewable = renewable;
    return p;
}

// Joins an empty residential project, three in-memory catalogues and a kernel building to the
// calculation r through its callbacks. A test fills the catalogues and tables, calls InitLCADaten
// and then the steps it needs, and reads the outcome from Lca(), the project tables or the
// collected messages.
class LCARechnung : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.NewProject();
        prozesse.SetFields(TReferenzTabellen::Schema(Q("QNGMaterialTabelle")));
        prozesse.Open();
        energie.SetFields(TReferenzTabellen::Schema(Q("QNGETRTabelle")));
        energie.Open();
        baustoffe.SetFields(Q("`GUID` atext 50; `NoLCAData` bool"));
        baustoffe.Open();
        Zeile(baustoffe, {{"GUID", "M1"}, {"NoLCAData", false}});
        // The two materials differ in NoLCAData alone: M1 must have a process assigned, M-ohne may
        // go without one.
        Zeile(baustoffe, {{"GUID", "M-ohne"}, {"NoLCAData", true}});
        building = std::make_shared<k18599::DIN18599Building>();
        building->GetSettings().SetElectricityEnergySourceID("Strom");
        // Looks the member up at each call, so a test can change or reset building after SetUp and
        // r sees it. Variants other than 0 have no building.
        r.BuildingLCA = [this](int aVar) { return aVar == 0 ? building.get() : nullptr; };
        r.Kataloge = [this] { return TLCAKataloge{&prozesse, &energie, &baustoffe}; };
        // Stands in for the carrier table: the names used here map to 10, 2 and 6, anything else
        // to 0.
        r.IndexOfETR = [](const QString& id, int) {
            return id == Q("Strom") ? 10 : id == Q("Erdgas") ? 2 : id == Q("Fernwaerme") ? 6 : 0;
        };
        // The reference area that the totals are divided by. With 100 m² and 50 years, a
        // life-cycle total is divided by 5000.
        Record().A_NGF_Building = 100;
        // The level is put in front of the line, so an expected text starts with its digit, as in
        // "1HINWEIS" or "2WARNUNG".
        SetMOutSink([this](int level, const QString& line) { messages << QString::number(level) + line; });
    }
    // The sink captures this fixture and must be gone before the fixture is destroyed, or a later
    // message would write to a dead list.
    void TearDown() override { SetMOutSink(nullptr); }

    TPrjTables2& Set() { return *doc.PrjTabellen[0]; }
    TPCommonDaten& Record() { return doc.PResultsData[0]; }
    TLCADaten& Lca() { return Record().LCADaten; }
    // A process of the catalogue: GUID, unit, mass, density, area weight, the eight indicators
    // as in Prozess() scaled by k, service life.
    void Katalog(const char* guid, const QString& unit, double masse, double dichte, double w, double k = 1,
                 int typ = 1, int nd = 50, bool renewable = false)
    {
        // The code is the first seven characters of the GUID, and the name is the GUID itself; a
        // short one such as vol therefore appears twice in a message, "vol vol". The factor k
        // scales the eight indicators but not mass, density or area weight.
        Zeile(prozesse, {{"GUID", guid}, {"Code", QString::fromLatin1(guid).left(7)}, {"Bezeichnung", QString::fromLatin1(guid)},
                         {"Einheit", unit}, {"Masse", masse}, {"Dichte", dichte}, {"Flaechengewicht", w},
                         {"PENRT_A1-A3", 36 * k}, {"PENRT_C3", 3.6 * k}, {"PENRT_C4", 7.2 * k}, {"PENRT_D1", -18 * k},
                         {"GWP_A1-A3", 10 * k}, {"GWP_C3", 1 * k}, {"GWP_C4", 2 * k}, {"GWP_D1", -5 * k},
                         {"Typ", typ}, {"ND", nd}, {"bRenewable", renewable}});
    }
    QString Failure(const std::function<void()>& f)
    {
        // Catches calculation errors alone; another exception passes through and fails the test.
        // An empty result means that f ran to its end, so the comparison with QString() checks for
        // success.
        try {
            f();
        } catch (const ECalcException& e) {
            return Q("calc: ") + e.Message();
        }
        return {};
    }
    // The QNGMaterials rows of a category: UUID → (Volume, Mass, PENRT A1-3).
    struct TZeile {
        QString uuid;
        double volume, mass, penrtA13, gwpA13;
    };
    std::vector<TZeile> Zeilen(int category)
    {
        // The steps collect their rows outside the table, so the list is written out before it is
        // read. Filters are ignored so that a filter left on the table cannot hide rows.
        // ProcessType is 0 for constructions, 1 for windows, 2 for further positions and 3 for
        // energy.
        r.SchreibeProzessliste(0);
        std::vector<TZeile> out;
        for (const TRowRef& row : Set().QNGMaterials.Rows(rsIgnoreFilter))
            if (row.Value(Q("ProcessType")).toInt() == category)
                out.push_back({row.Value(Q("UUID")).toString(), row.Value(Q("Volume")).toDouble(),
                               row.Value(Q("Mass")).toDouble(), row.Value(Q("PENRT_A13")).toDouble(),
                               row.Value(Q("GWP_A13")).toDouble()});
        return out;
    }
    // Searches the constructions alone and keeps the table order, so an index into the result
    // tells which booking is meant. The comparison is case-sensitive, unlike the catalogue lookup.
    std::vector<TZeile> Nach(const QString& uuid)
    {
        std::vector<TZeile> out;
        for (const TZeile& z : Zeilen(0))
            if (z.uuid == uuid)
                out.push_back(z);
        return out;
    }
    QString Layers(const std::vector<TLayerData>& layers)
    {
        QString text;
        // The second argument is the index of the last layer, not the count; one layer passes 0.
        LayersToJson(layers, int(layers.size()) - 1, text);
        return text;
    }

    TProjektDokument doc{prjWG, AppPaths().TempDir, QString()};
    TMemTable prozesse{Q("QNGMaterialTabelle")}, energie{Q("QNGETRTabelle")}, baustoffe{Q("BSTLookup5")};
    std::shared_ptr<k18599::DIN18599Building> building;
    // Built from doc, which therefore has to be declared before it: members are constructed in the
    // order of declaration and destroyed in reverse.
    TLCARechnung r{doc};
    QStringList messages;
};

// The pairs follow ceil(50 / nd) − 1. A life of 24 years gives ceil(2.08) − 1 = 2, while 25 gives
// 2 − 1 = 1, because a replacement falling exactly on year 50 is not counted.
TEST(LCAProzess, ReplacementsWithinFiftyYears)
{
    const std::pair<int, int> cases[] = {{50, 0}, {49, 1}, {40, 1}, {30, 1}, {25, 1}, {24, 2},
                                         {17, 2}, {12, 4}, {10, 4}, {5, 9},  {1, 49}};
    for (const auto& [nd, n] : cases)
        EXPECT_EQ(LCAErsatzzyklen(nd), n) << nd;
}

// Two units of the process in every situation the accumulator tells apart.
TEST(LCAProzess, ModulesByServiceLifeExistenceRenewableAndPVRatio)
{
    struct TFall {
        const char* name;
        int nd;
        bool exist, renewable, beg;
        int category, typ;
        double penrt, gwp, penrtD;
        // Points to the total of TLCADaten that the case must reach, so one loop can check a
        // different field for each case.
        float TLCADaten::*field;
    };
    // One unit costs 10 + 1 + 2 = 13 kWh for A1-3, C3 and C4, so two units give 26. A replacement
    // books these 13 again as B4, making 52, but leaves D at 2 × −5 = −10. An existing layer drops
    // A1-3 and keeps 2 × 3 = 6; a renewable one drops C3 and C4 too and keeps just the 26 of its
    // replacement. Photovoltaics are scaled by the ratio, D included: 0.25 × 26 = 6.5 and 0.25 ×
    // −10 = −2.5.
    const TFall cases[] = {
        {"new, no replacement", 50, false, false, false, 0, 1, 26, 26, -10, &TLCADaten::fQpne_Construction_New},
        {"new, one replacement", 25, false, false, false, 0, 1, 52, 52, -10, &TLCADaten::fQpne_Construction_New},
        {"existing: no A1-3", 50, true, false, false, 0, 1, 6, 6, -10, &TLCADaten::fQpne_Construction_Exist},
        {"existing renewable: B4 and D only", 25, true, true, false, 1, 22, 26, 26, -10,
         &TLCADaten::fQpne_Fenestration_Exist},
        {"funding proof of a new building: existing counts as new", 50, true, false, true, 0, 1, 26, 26, -10,
         &TLCADaten::fQpne_Construction_New},
        {"further position", 50, false, false, false, 2, 33, 26, 26, -10, &TLCADaten::fQpne_Positions},
        {"photovoltaics at a ratio of 0,25", 50, false, false, false, 2, 36, 6.5, 6.5, -2.5,
         &TLCADaten::fQpne_PositionRegEnergy},
    };
    QStringList messages;
    // This test runs without the fixture and sets its own sink; it captures the local list and is
    // removed at the end of the test.
    SetMOutSink([&](int level, const QString& line) { messages << QString::number(level) + line; });
    for (const TFall& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        TLCADaten lca;
        // Set for each case, although just the one with type 36 may be scaled by it; the others
        // would show a wrong factor at once.
        lca.fPVRatio = 0.25f;
        const TQNGProzess p = Prozess(c.renewable);
        TLCAProzessZeile row = LCAProzessZeile(p, c.typ, c.category);
        const TLCASummen s = AddLCAProcess(lca, p, row, c.nd, 2, c.typ, c.category, c.exist, {c.beg, Q("Wand")});
        EXPECT_NEAR(s.PENRT, c.penrt, 1e-9);
        EXPECT_NEAR(s.GWP, c.gwp, 1e-9);
        // The totals of TLCADaten are floats and get a wider tolerance than the double sums
        // returned by the call.
        EXPECT_NEAR(lca.*c.field, c.penrt, 1e-4);
        EXPECT_NEAR(row.PENRT_A13 + row.PENRT_B4 + row.PENRT_C3 + row.PENRT_C4, c.penrt, 1e-9);
        EXPECT_NEAR(row.PENRT_D, c.penrtD, 1e-9);
        const auto& part = lca.PartialResults[std::size_t(c.category)];
        EXPECT_NEAR(part[ptQpne_A1A3] + part[ptQpne_B4] + part[ptQpne_C3C4], c.penrt, 1e-4);
        // Compares the GWP credit with the PENRT figure on purpose of the test data: −5 kg and −18
        // / 3.6 = −5 kWh per unit are the same number.
        EXPECT_NEAR(part[ptGWP_D], c.penrtD, 1e-4);
        EXPECT_EQ(messages.size(), c.beg ? 1 : 0);
        if (c.beg) {
            EXPECT_EQ(messages.value(0), U("1HINWEIS: LCA Bauteil \"Wand\": Der Prozess 1.1.01 Beton wurde als "
                                           "Bestandsschicht deklariert. Bei einer Berechnung für einen Neubau wird "
                                           "dies ignoriert!"));
        }
    }
    SetMOutSink(nullptr);
}

TEST(LCABasiswerte, EveryCellOfTheNonResidentialTables)
{
    using F = double (*)(int, int);
    // Classes run from 1 to 6 and the arrays from 0, hence the k − 1 below. The values are
    // compared exactly, since the functions should return the table's own constants.
    const struct {
        F f;
        std::array<double, 6> level1, level2;
    } tables[] = {
        {GetBuildingBaseNWG_GWP_AC, {12, 12.5, 13.5, 9, 10.5, 10.5}, {9.5, 10, 11, 7.5, 9, 9}},
        {GetBuildingBaseNWG_GWP_D, {-2.4, -2.5, -2.7, -1.8, -2.1, -2.1}, {-3.5, -3.8, -4, -2.8, -3.2, -3.2}},
        {GetBuildingBaseNWG_Qpne_AC, {35.6, 37.2, 39.6, 26.5, 30.6, 28.1}, {30.5, 32.8, 34.8, 22.7, 27.7, 26.1}},
        {GetBuildingBaseNWG_Qpne_D, {-7.8, -8.2, -8.7, -5.8, -6.7, -6.2}, {-13.8, -14.8, -15.7, -10.3, -12.5, -11.8}},
    };
    for (const auto& t : tables) {
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(t.f(1, k), t.level1[std::size_t(k - 1)]);
            EXPECT_EQ(t.f(2, k), t.level2[std::size_t(k - 1)]);
        }
        // A level other than 1 or 2, or a class outside 1 to 6, must give 0 and not read beyond a
        // table.
        for (const auto& [level, klasse] : {std::pair{3, 1}, {1, 0}, {0, 3}, {2, 7}})
            EXPECT_EQ(t.f(level, klasse), 0.0);
    }
    EXPECT_EQ(GetBuildingBaseNWG_Qpne_AC(2, 6), 26.1);
    // The common entry point takes the same level and class order as the single functions: level
    // 2, class 3 of GWP_D is −4.
    EXPECT_EQ(QNGBasiswert(TQNGBasis::GWP_D, 2, 3), -4.0);
}

// The kernel step forms the non-residential requirement values from the base values, weighted
// by the usages' shares.
TEST(LCABasiswerte, TheNonResidentialRequirementsWeighTheUsages)
{
    k18599::DIN18599Building b;
    b.Results().Geometry.SetNetFloorArea(1000);
    TQNGEingabe in;
    in.NWG = true, in.QNGModus = 1;
    // Usage codes with their shares in percent. The Klassen stub below returns the code itself as
    // the class, so usages 2 and 3 fall into classes 2 and 3.
    in.Nutzungen = {{{2, 70}, {3, 30}}};
    TQNGRechner r;
    r.Copy = [](const k18599::DIN18599Building& from) { return std::make_shared<k18599::DIN18599Building>(from); };
    // An empty building is enough as the kernel's answer, because the requirements checked here
    // come from the base values and the shares.
    r.CalculateForQNG = [](k18599::DIN18599Building&) { return std::make_shared<k18599::DIN18599Building>(); };
    r.Klassen = [](int code) { return std::optional<TQNGKlassenZeile>({QString::number(code), Q("N"), code}); };
    r.Basiswerte = QNGBasiswert;
    TLCADaten lca;
    float area = 0;
    RunQNG(in, b, r, lca, area);
    EXPECT_EQ(lca.iAmbientLevel, 1);
    // The recorded class is that of the usage with 70 %, although the requirements below mix both
    // classes: 0.7 × 12.5 + 0.3 × 13.5 = 12.8.
    EXPECT_EQ(lca.iQNGClass, 2);
    EXPECT_NEAR(lca.fRequired_GWP_Building_AC, 0.7 * 12.5 + 0.3 * 13.5, 1e-5);
    EXPECT_NEAR(lca.fRequired_Qpne_Building_AC, 0.7 * 37.2 + 0.3 * 39.6, 1e-5);
    EXPECT_NEAR(lca.fRequired_GWP_Building_D, 0.7 * -2.5 + 0.3 * -2.7, 1e-5);
    EXPECT_NEAR(lca.fRequired_Qpne_Building_D, 0.7 * -8.2 + 0.3 * -8.7, 1e-5);
}

// A construction with a homogeneous layer of two processes (volume share 0,25), one with an
// inhomogeneous layer, one that no element uses.
TEST_F(LCARechnung, ConstructionsBookEveryMaterialWithTheElementArea)
{
    Katalog("vol", U("m³"), 0, 500, 0);
    Katalog("area", Q("kg"), 0, 0, 5);
    Katalog("vol2", U("m³"), 0, 100, 0);
    TLayerData homogen;
    homogen.Dicke = 100;
    // The process is given as "VOL" while the catalogue holds "vol", so the lookup has to ignore
    // case. The 0.25 is the volume share of the second process; the first keeps 0.75.
    homogen.BSTData[0] = {Q("M1"), {}, 0, 0, Q("VOL"), Q("area"), 1, 1, 50, 50, 0.25f, {}, false};
    TLayerData rippen;
    rippen.Typ = ltInhomogenSenkrecht;
    // Ribs of 80 mm at a spacing of 625 mm take 80 / 625 = 0.128 of the layer. BSTData[1] is the
    // rib and BSTData[0] the 0.872 between them.
    rippen.Dicke = 100, rippen.Breite = 80, rippen.Abstand = 625;
    rippen.BSTData[0] = {Q("M1"), {}, 0, 0, Q("vol"), {}, 1, 1, 50, 50, 0, {}, false};
    rippen.BSTData[1] = {Q("M1"), {}, 0, 0, Q("vol2"), {}, 1, 1, 50, 50, 0, {}, false};
    TMemTable& a = Set().CalcAufbauTabelle;
    Zeile(a, {{"ID", 1}, {"Bauteilname", "Wand"}, {"BSTMemo", Layers({homogen})}});
    Zeile(a, {{"ID", 2}, {"Bauteilname", "Decke"}, {"BSTMemo", Layers({rippen})}});
    Zeile(a, {{"ID", 3}, {"Bauteilname", "Unbenutzt"}, {"BSTMemo", Layers({homogen})}});
    TMemTable& f = Set().CalcFlaechenTabelle;
    // Both surfaces use build-up 1, and the net areas count: 6 + 4 = 10 m². The gross areas would
    // add up to 14 and fail the volumes below.
    Zeile(f, {{"ID", 10}, {"Bauteilname", "W1"}, {"Flaeche", 10.0}, {"Anetto", 6.0}, {"AufbauID", 1}});
    Zeile(f, {{"ID", 11}, {"Bauteilname", "W2"}, {"Flaeche", 4.0}, {"Anetto", 4.0}, {"AufbauID", 1}});
    Zeile(f, {{"ID", 12}, {"Bauteilname", "D1"}, {"Flaeche", 10.0}, {"Anetto", 10.0}, {"AufbauID", 2}});

    r.InitLCADaten(0);
    r.CalcLCAConstructions(0);
    ASSERT_EQ(Zeilen(0).size(), 6u);  // two for each homogeneous build-up, two for the ribs
    // In the order booked: 100 mm × 10 m² with 75 % of the volume to the primary process, the
    // ribs of 80 in 625 mm with the shares 0,872 and 0,128, the unused construction with zeros.
    const auto vol = Nach(Q("vol"));
    ASSERT_EQ(vol.size(), 3u);
    // 0.1 m × 10 m² × 0.75 = 0.75 m³, which at 500 kg/m³ weighs 375 kg.
    EXPECT_NEAR(vol[0].volume, 0.75, 1e-9);
    EXPECT_NEAR(vol[0].mass, 375, 1e-9);
    EXPECT_NEAR(vol[0].penrtA13, 0.75 * 10, 1e-9);
    EXPECT_NEAR(vol[1].volume, 0.872, 1e-6);
    EXPECT_EQ(vol[2].volume, 0.0);
    EXPECT_EQ(vol[2].penrtA13, 0.0);
    EXPECT_NEAR(Nach(Q("vol2")).at(0).volume, 0.128, 1e-6);
    // The area-weight process books its full amount (5 kg/m² × 10 m²), not the volume share.
    const auto area = Nach(Q("area"));
    ASSERT_EQ(area.size(), 2u);
    EXPECT_NEAR(area[0].mass, 50, 1e-9);
    EXPECT_NEAR(area[0].penrtA13, 500, 1e-9);
    EXPECT_EQ(area[1].mass, 0.0);
    const double penrt = (0.75 + 50 + 0.872 + 0.128) * 13;  // A1-3 + C3 + C4 per unit: 13 kWh
    // The amounts add up to 51.75 units, or 672.75 kWh; divided by 100 m² and 50 years this is
    // 0.13455.
    EXPECT_NEAR(Lca().fQpne_Construction_New, penrt / 100 / 50, 1e-5);
    // Partial results stay undivided at this point: the mass is the plain sum in kg, 375 + 50 +
    // 436 + 12.8 = 873.8.
    EXPECT_NEAR(Lca().PartialResults[0][ptMass], 375 + 50 + 0.872 * 500 + 0.128 * 100, 1e-3);

    // A material with LCA data needs its primary process; one declared without data does not.
    homogen.BSTData[0].QNG_GUID1.clear();
    TMemTable& t = Set().CalcAufbauTabelle;
    ASSERT_TRUE(t.Locate(Q("ID"), 3));
    Setze(t, {{"BSTMemo", Layers({homogen})}});
    // The check covers build-ups that no surface uses, so this one stops the step although it
    // would contribute nothing.
    EXPECT_EQ(Failure([&] { r.CalcLCAConstructions(0); }),
              U("calc: Bauteilaufbau: \"Unbenutzt\": Es wurde für die LCA-Berechnung kein gültiger Prozess "
                "zugewiesen."));
    homogen.BSTData[0].GUID = Q("M-ohne");
    Setze(t, {{"BSTMemo", Layers({homogen})}});
    EXPECT_EQ(Failure([&] { r.CalcLCAConstructions(0); }), QString());
}

// Windows of one build-up with a filling per m² and a frame per metre; a tiny window and a
// build-up without filling.
TEST_F(LCARechnung, WindowBuildUpsBookTheirPositionsPerWindow)
{
    Katalog("glas", U("m²"), 20, 0, 0);
    Katalog("rahmen", Q("m"), 2, 0, 0);
    TMemTable& fa = Set().CalcFAufbauTabelle;
    Zeile(fa, {{"ID", 1}, {"Bauteilname", "Fenster 1"}, {"G", 0.5}, {"tD65", 0.7}});
    Zeile(fa, {{"ID", 2}, {"Bauteilname", "Ohne Füllung"}, {"G", 0.5}, {"tD65", 0.7}});
    Zeile(fa, {{"ID", 3}, {"Bauteilname", "Leer"}, {"G", 0.5}, {"tD65", 0.7}});
    TMemTable& pos = Set().QNGFPositions;
    // The life of 25 years brings one replacement, so a square metre of filling counts 26 kWh
    // instead of 13. The upper-case GUID again has to find its lower-case process.
    Zeile(pos, {{"ID", 100}, {"AufbauID", 1}, {"GUID", "GLAS"}, {"Typ", 22}, {"Faktor", 1.0}, {"ND", 25}});
    // A life of 0 leads to no replacement here; the frame is expected at 13 kWh per unit, the same
    // as with the 50 years in the catalogue.
    Zeile(pos, {{"ID", 101}, {"AufbauID", 1}, {"GUID", "rahmen"}, {"Typ", 24}, {"Faktor", 3.0}, {"ND", 0}});
    Zeile(pos, {{"ID", 102}, {"AufbauID", 2}, {"GUID", "rahmen"}, {"Typ", 24}, {"Faktor", 3.0}, {"ND", 50}});
    TMemTable& w = Set().CalcFensterTabelle;
    Zeile(w, {{"ID", 20}, {"Bauteilname", "F1"}, {"Flaeche", 2.0}, {"Faktor", 2}, {"Rahmenanteil", 40.0}, {"AufbauID", 1}});
    // The area is too small to be booked, and the GWP of 7 is a leftover that the step must set to
    // 0 instead of keeping.
    Zeile(w, {{"ID", 21}, {"Bauteilname", "F2"}, {"Flaeche", 0.0005}, {"AufbauID", 1}, {"GWP", 7.0}});
    Zeile(w, {{"ID", 22}, {"Bauteilname", "F3"}, {"Flaeche", 1.0}, {"AufbauID", 2}});
    Zeile(w, {{"ID", 23}, {"Bauteilname", "F4"}, {"Flaeche", 1.0}, {"AufbauID", 2}});

    r.InitLCADaten(0);
    r.CalcLCAFenestrations(0);
    // F1: the filling is 2 × 2 m² × 0,6 = 2,4 m² with one replacement (26 kWh per unit), the
    // frame 2 × 2 × 3 = 12 m (13 kWh per unit); per year.
    ASSERT_TRUE(w.Locate(Q("ID"), 20));
    // (62.4 + 156) / 50 = 4.368. The window row holds the yearly value of all its windows and is
    // not divided by the reference area.
    EXPECT_NEAR(w.FieldByName(Q("PENRT")).AsFloat(), (2.4 * 26 + 12 * 13) / 50, 1e-5);
    EXPECT_NEAR(w.FieldByName(Q("GWP")).AsFloat(), (2.4 * 26 + 12 * 13) / 50, 1e-5);
    ASSERT_TRUE(w.Locate(Q("ID"), 21));
    EXPECT_EQ(w.FieldByName(Q("GWP")).AsFloat(), 0.0);
    // The position row holds its values per m² window area.
    ASSERT_TRUE(pos.Locate(Q("ID"), 100));
    EXPECT_NEAR(pos.FieldByName(Q("Mass")).AsFloat(), 20 * 0.6, 1e-9);
    EXPECT_NEAR(pos.FieldByName(Q("PENRT_A13")).AsFloat(), 0.6 * 10, 1e-9);
    EXPECT_NEAR(pos.FieldByName(Q("PENRT_B4")).AsFloat(), 0.6 * 13, 1e-9);
    // Two rows for F1, filling and frame, and one frame row each for F3 and F4; the tiny F2 adds
    // none.
    EXPECT_EQ(Zeilen(1).size(), 4u);
    EXPECT_NEAR(Lca().PartialResults[1][ptMass], 2.4 * 20 + 12 * 2 + 2 * 3 * 2, 1e-4);
    // F3 and F4 share the build-up without filling, and the warning comes once per window, hence
    // twice.
    EXPECT_EQ(messages.filter(U("keine Füllung")),
              QStringList(2, U("2WARNUNG: Fensteraufbau \"Ohne Füllung\": Es wurde für die LCA-Berechnung keine "
                               "Füllung zugewiesen.")));
    // The step has to leave both flags cleared when it ends. NoCalcFlag is checked again after the
    // failing run below, since an exception must not leave it set either.
    EXPECT_FALSE(doc.NoCalcFlag);
    EXPECT_FALSE(doc.NoUndoFlag);

    // Build-up 3 has no position at all. That is an error, unlike a build-up that merely lacks the
    // filling and gets a warning.
    Zeile(w, {{"ID", 24}, {"Bauteilname", "F5"}, {"Flaeche", 1.0}, {"AufbauID", 3}});
    EXPECT_EQ(Failure([&] { r.CalcLCAFenestrations(0); }),
              U("calc: Fensteraufbau \"Leer\": Es wurde für die LCA-Berechnung kein gültiger Prozess zugewiesen."));
    EXPECT_FALSE(doc.NoCalcFlag);
}

TEST_F(LCARechnung, PositionsRefrigerantsAndElevators)
{
    TMemTable& q = Set().CalcQNGPositions;
    r.InitLCADaten(0);
    EXPECT_EQ(Failure([&] { r.CalcLCAPositions(0); }),
              U("calc: LCA: Es wurde für die LCA-Berechnung noch keine Sonderpositionen/Großgeräte zugewiesen."));

    Katalog("kessel", U("Stück"), 150, 0, 0, 1, 33);
    Katalog("pv", U("m²"), 12, 0, 0, 1, 36);
    // The factor 143 scales each indicator of the process, which turns the GWP of 10 for A1-3 into
    // 1430.
    Katalog("r410a", Q("kg"), 1, 0, 0, 143, 40);  // GWP A1-3 of 1430 kg per kg
    Katalog("cca90907-409d-4f9c-9922-fdc011a0eb6f", U("Stück"), 1000, 0, 0, 1, 38);
    Katalog("a074d0aa-68fd-4105-9b27-e9cf0042cb4d", U("Stück"), 100, 0, 0, 2, 38);
    Zeile(q, {{"ID", 1}, {"Bezeichnung", "Kessel"}, {"GUID", "kessel"}, {"Typ", 33}, {"Faktor", 2.0}});
    Zeile(q, {{"ID", 2}, {"Bezeichnung", "PV"}, {"GUID", "pv"}, {"Typ", 36}, {"Faktor", 10.0}});
    Zeile(q, {{"ID", 3}, {"Bezeichnung", "Split"}, {"GUID", "r410a"}, {"Typ", 40}, {"FTyp", 41}, {"Faktor", 3.0}});
    // The elevator names no GUID; the step has to find its two processes by itself. One counts per
    // elevator, 2 × 13, the other per storey, 2 × 5 = 10 units at 26, because that process was
    // entered with the factor 2.
    Zeile(q, {{"ID", 4}, {"Bezeichnung", "Aufzug"}, {"Typ", 39}, {"Faktor", 2.0}, {"ElevatorStoreys", 5}});
    r.InitLCADaten(0);  // the catalogue is read once a run
    r.CalcLCAPositions(0);

    // Without PV yield the ratio is 1 and the PV position counts fully.
    EXPECT_EQ(Lca().fPVRatio, 1.0f);
    EXPECT_NEAR(Lca().fQpne_PositionRegEnergy, 10 * 13 / 100.0 / 50, 1e-6);
    EXPECT_NEAR(Lca().fQpne_Positions, (2 * 13 + 2 * 13 + 10 * 26) / 100.0 / 50, 1e-6);
    // Moves the cursor of the position table to the row before reading, so each call is
    // independent of the one before.
    const auto value = [&](int id, const char* field) {
        q.Locate(Q("ID"), id);
        return q.FieldByName(QString::fromLatin1(field)).AsFloat();
    };
    // A position row holds its yearly value, 26 / 50 = 0.52, without the division by area that the
    // totals above have.
    EXPECT_NEAR(value(1, "PENRT"), 2 * 13 / 50.0, 1e-5);
    // 1430 kg/kg × 3 kg × (0,05 × 50 + 0,49 × 4) = 19 133,4 kg, 382,668 kg a year.
    EXPECT_NEAR(Lca().fGWP_B1, 19133.4, 0.01);
    EXPECT_NEAR(value(3, "GWP"), 382.668, 1e-3);
    // Two elevators and ten storey units; the row shows both processes.
    EXPECT_NEAR(value(4, "GWP"), (2 * 13 + 10 * 26) / 50.0, 1e-5);
    EXPECT_NEAR(value(4, "PENRT"), (2 * 13 + 10 * 26) / 50.0, 1e-5);
    // The mass is 300 + 120 + 2000 + 1000 = 3420 kg; the three kilograms of refrigerant are not
    // part of it.
    EXPECT_NEAR(Lca().PartialResults[2][ptMass], 2 * 150 + 10 * 12 + 2 * 1000 + 10 * 100, 1e-3);
    EXPECT_EQ(Zeilen(2).size(), 4u);  // the refrigerant has no process row

    // With a yield a quarter of it self-used: a quarter of the PV position.
    building->Results().Energy.GetProducedTotal().Photovoltaic().SetAnnual(4000);
    // The ratio is the credited yield over the produced one, 1000 / 4000 = 0.25.
    building->Results().Energy.GetProducedCredited().Photovoltaic().SetAnnual(1000);
    r.CalcLCAPositions(0);
    EXPECT_EQ(Lca().fPVRatio, 0.25f);
    EXPECT_NEAR(Lca().fQpne_PositionRegEnergy, 0.25 * 10 * 13 / 100.0 / 50, 1e-6);
    EXPECT_EQ(Zeilen(2).size(), 4u);  // the step replaces its rows
}

TEST_F(LCARechnung, OperationalEnergyByCarrier)
{
    // PENRT_B6 is in MJ per kWh and is divided by 3.6, giving 1 for gas and 2 for electricity.
    // GWP_B6 is used as it stands.
    Zeile(energie, {{"ID", 2}, {"GUID", "g-gas"}, {"Titel", "Erdgas"}, {"PENRT_B6", 3.6}, {"GWP_B6", 0.25}});
    Zeile(energie, {{"ID", 10}, {"GUID", "g-strom"}, {"Titel", "Strom"}, {"PENRT_B6", 7.2}, {"GWP_B6", 0.5}});
    Zeile(energie, {{"ID", 103}, {"GUID", "g-103"}, {"Titel", "FW Braunkohle"}, {"PENRT_B6", 3.6}, {"GWP_B6", 1.0}});
    Zeile(energie, {{"ID", 104}, {"GUID", "g-104"}, {"Titel", "FW Erdgas"}, {"PENRT_B6", 1.8}, {"GWP_B6", 0.2}});
    Zeile(energie, {{"ID", 101}, {"GUID", "g-101"}, {"Titel", "FW Biogas"}, {"PENRT_B6", 0.36}, {"GWP_B6", 0.1}});
    k18599::EnergyResults& e = building->Results().Energy;
    e.AddEnergyCarrier("Erdgas")->GetTotals().Total().SetAnnual(1000);
    e.AddEnergyCarrier("Strom")->GetTotals().Total().SetAnnual(300);
    e.GetProducedTotal().Photovoltaic().SetAnnual(500);
    e.GetProducedCredited().Photovoltaic().SetAnnual(200);
    // User electricity is reckoned with A_NGF, not with the reference area A_NGF_Building of 100;
    // the different values show which one a formula took.
    Record().A_NGF = 85;

    r.InitLCADaten(0);
    r.CalcLCAEnergy(0);
    // B6.1: gas 1000 kWh and electricity before the PV credit, 500 kWh.
    EXPECT_NEAR(Lca().fQpne_B61, 1000 * 1 + 500 * 2, 1e-3);
    EXPECT_NEAR(Lca().fGWP_B61, 1000 * 0.25 + 500 * 0.5, 1e-3);
    // B6.3: 20 kWh/(m²a) × 85 m² = 1700 kWh.
    EXPECT_NEAR(Lca().fQpne_B63, 1700 * 2, 1e-3);
    EXPECT_NEAR(Lca().fQpne_UsedRegEnergy, -200 * 2, 1e-3);
    // Gas, electricity, user electricity and the PV credit make one row each.
    EXPECT_EQ(Zeilen(3).size(), 4u);
    EXPECT_EQ(messages.filter(Q("PV-Ertrag")).size(), 1);  // a yield, but no PV process

    // District heat: shares that add up to 99,95 % count as complete, 99,8 % take the least
    // favourable process.
    e.AddEnergyCarrier("Fernwaerme")->GetTotals().Total().SetAnnual(1000);
    TMemTable& v = doc.PTabellen->VariantenTabelle;
    // The later Setze calls on v all write to this row, so it must stay the current one through
    // the runs between them.
    v.Locate(Q("Nr"), 0);
    Setze(v, {{"LCAFW6", 104}, {"LCAFW7", 101}, {"LCAFWFraction6", 49.95}, {"LCAFWFraction7", 50.0}});
    messages.clear();
    r.CalcLCAEnergy(0);
    EXPECT_TRUE(messages.filter(U("Fernwärme")).isEmpty());
    // Each share is taken as entered and not stretched to 100 %: 49.95 % of 1000 kWh is 499.5, so
    // the sum is 500 + 99.9 + 50 = 649.9.
    EXPECT_NEAR(Lca().fGWP_B61, 500 + 499.5 * 0.2 + 500 * 0.1, 1e-3);
    Setze(v, {{"LCAFWFraction6", 49.8}});
    r.CalcLCAEnergy(0);
    EXPECT_EQ(messages.filter(U("Fernwärme")).size(), 1);
    // Process 103 with a GWP of 1.0 is not assigned to the variant, yet it is the worst in the
    // catalogue and is used for the full 1000 kWh.
    EXPECT_NEAR(Lca().fGWP_B61, 500 + 1000 * 1.0, 1e-3);

    // A carrier without factors stops the step and leaves no half-made row.
    Setze(v, {{"LCAFWFraction6", 50.0}, {"LCAFW6", 114}});
    Zeile(energie, {{"ID", 114}, {"GUID", "g-114"}, {"Titel", "FW zertifiziert"}});
    r.InitLCADaten(0);
    const int before = Set().QNGMaterials.RecordCount();
    EXPECT_EQ(Failure([&] { r.CalcLCAEnergy(0); }),
              U("calc: Für den Energieträger \"FW zertifiziert\" wurden keine gültigen Werte für PENRT und/oder GWP "
                "zugewiesen."));
    // The exception must not leave the process table in insert or edit mode, which would disturb
    // the next write to it.
    EXPECT_EQ(Set().QNGMaterials.State(), dsBrowse);
    EXPECT_LE(Set().QNGMaterials.RecordCount(), before);
    // Process 114 has no factors of its own; the values entered at the variant fill the gap, and
    // the same step now runs through.
    Setze(v, {{"LCAFWPENRT", 1.0}, {"LCAFWGWP", 0.1}});
    EXPECT_EQ(Failure([&] { r.CalcLCAEnergy(0); }), QString());
}

TEST_F(LCARechnung, ResultsBaseAmountsRequirementsAndTheResetOrder)
{
    Record().Ref_Qp = 100;
    Record().Qp = 40;  // exactly 0,4 of the reference
    // The totals are seeded by hand, so the results step is tested without the steps that would
    // fill them. InitLCADaten, which runs first, has to keep them.
    Lca().PartialResults[0][ptQpne_A1A3] = 5000;
    Lca().PartialResults[1][ptQpne_A1A3] = 2500;
    Lca().PartialResults[0][ptMass] = 700;
    Lca().fGWP_B1 = 10000;
    Lca().fQpne_B61 = 3000;
    const auto run = [&] {
        r.InitLCADaten(0);
        r.CalcLCAResults(0);
    };
    run();
    EXPECT_EQ(Lca().fQpne_Socket, 4.7f);
    EXPECT_EQ(Lca().fGWP_Socket, 1.3f);
    EXPECT_EQ(Lca().fQpne_Socket_D, -1.6f);
    EXPECT_EQ(Lca().fGWP_Socket_D, -0.61f);
    EXPECT_EQ(Lca().fRequired_GWP, 24.0f);  // QNGModus 0: no PENRT requirement
    EXPECT_EQ(Lca().fRequired_Qpne, 0.0f);
    EXPECT_NEAR(Lca().fQpne_A1A3, 7500 / 100.0 / 50, 1e-5);
    EXPECT_NEAR(Lca().fGWP_B1, 2, 1e-5);
    // B6.1 is already a yearly amount and is divided by the area alone: 3000 / 100 = 30. The
    // life-cycle amounts above are also divided by 50 years, 10000 / 5000 = 2.
    EXPECT_NEAR(Lca().fQpne_B61, 30, 1e-5);
    // The base amount and B6.1 make 34.7; the 1.5 of fQpne_A1A3 is a breakdown by module and does
    // not enter the sum.
    EXPECT_NEAR(Lca().fQpne_Sum, 4.7 + 30, 1e-4);
    EXPECT_EQ(Lca().fBuildingMass, 700.0f);
    // The reset before the results keeps a second run from doubling the totals.
    Lca().fQpne_B61 = 3000;
    Lca().fGWP_B1 = 10000;
    run();
    EXPECT_NEAR(Lca().fQpne_A1A3, 1.5, 1e-5);
    EXPECT_EQ(Lca().fBuildingMass, 700.0f);
    // Just above 0.4 of the reference the other base amount applies, 4.5 instead of 4.7; the limit
    // itself still belongs to the better case.
    Record().Qp = 40.1f;
    Setze(doc.PTabellen->ProjektTabelle2, {{"QNGModus", 2}});
    run();
    EXPECT_EQ(Lca().fQpne_Socket, 4.5f);
    EXPECT_EQ(Lca().fRequired_GWP, 20.0f);
    EXPECT_EQ(Lca().fRequired_Qpne, 64.0f);

    // Without a reference area nothing is divided and nothing is shown.
    Record().A_NGF_Building = 0;
    r.InitLCADaten(0);
    // The division is refused with an exception, and the values of the earlier run must be cleared
    // so that no old result remains visible.
    EXPECT_EQ(Failure([&] { r.CalcLCAResults(0); }),
              U("calc: Bei einer Berechnung nach QNG/LCA muss die Nettogrundfläche ermittelt und eingegeben werden."));
    EXPECT_EQ(Lca().fQpne_Sum, 0.0f);
    EXPECT_EQ(Lca().fQpne_A1A3, 0.0f);
    EXPECT_EQ(Lca().fQpne_Socket, 0.0f);
}

TEST_F(LCARechnung, NonResidentialBaseAmountsByClass)
{
    TProjektDokument nwg(prjNWG, AppPaths().TempDir, QString());
    nwg.NewProject();
    TLCARechnung n(nwg);
    n.BuildingLCA = r.BuildingLCA;
    nwg.PResultsData[0].A_NGF_Building = 100;
    const std::pair<int, float> cases[] = {{1, 4.11f}, {2, 5.75f}, {3, 5.75f}, {4, 4.11f},
                                           {5, 4.11f}, {6, 4.5f},  {7, 0},     {0, 0}};
    for (const auto& [klasse, socket] : cases) {
        // Set before InitLCADaten, which has to keep the class because the results step chooses
        // the base amount by it. Classes 0 and 7 lie outside the table and give 0.
        nwg.PResultsData[0].LCADaten.iQNGClass = klasse;
        n.InitLCADaten(0);
        n.CalcLCAResults(0);
        EXPECT_EQ(nwg.PResultsData[0].LCADaten.fQpne_Socket, socket) << klasse;
    }
    // No flat user electricity: B6.2 and B6.3 come from the kernel. It forms no B6.2, which is
    // therefore marked as not computed, so that no requirement is judged on a sum without it.
    TMemTable etr(Q("QNGETRTabelle"));
    etr.SetFields(TReferenzTabellen::Schema(Q("QNGETRTabelle")));
    etr.Open();
    Zeile(etr, {{"ID", 10}, {"GUID", "g-strom"}, {"Titel", "Strom"}, {"PENRT_B6", 7.2}, {"GWP_B6", 0.5}});
    // The lambda refers to the local table, which must outlive the energy step. The other two
    // catalogues may be null, since this step reads the energy carriers.
    n.Kataloge = [&] { return TLCAKataloge{nullptr, &etr, nullptr}; };
    // With 100 m² a residential project would book 2000 kWh of user electricity; here B6.3 has to
    // stay 0.
    nwg.PResultsData[0].A_NGF = 100;
    n.InitLCADaten(0);
    n.CalcLCAEnergy(0);
    EXPECT_TRUE(IsNotComputedMark(nwg.PResultsData[0].LCADaten.fQpne_B62));
    EXPECT_TRUE(IsNotComputedMark(nwg.PResultsData[0].LCADaten.fGWP_B62));
    EXPECT_EQ(nwg.PResultsData[0].LCADaten.fQpne_B63, 0.0f);
    n.CalcLCAResults(0);
    // The mark has to carry over into both sums, so a total with a gap cannot pass for a computed
    // one.
    EXPECT_TRUE(IsNotComputedMark(nwg.PResultsData[0].LCADaten.fGWP_Sum));
    EXPECT_TRUE(IsNotComputedMark(nwg.PResultsData[0].LCADaten.fQpne_Sum));
}

// In the funding proof of a new building an existing layer counts as new; the hint names the
// construction being booked, once per process.
TEST_F(LCARechnung, TheExistingLayerHintNamesTheConstruction)
{
    Katalog("vol", U("m³"), 0, 500, 0);
    Katalog("vol2", U("m³"), 0, 100, 0);
    TLayerData layer;
    layer.Dicke = 100;
    // The last value marks the layer as existing. Its two processes share the volume half and
    // half, and each gives a hint of its own.
    layer.BSTData[0] = {Q("M1"), {}, 0, 0, Q("vol"), Q("vol2"), 1, 1, 50, 50, 0.5f, {}, true};
    Zeile(Set().CalcAufbauTabelle, {{"ID", 1}, {"Bauteilname", "Bestandswand"}, {"BSTMemo", Layers({layer})}});
    Zeile(Set().CalcFlaechenTabelle, {{"ID", 10}, {"Bauteilname", "W"}, {"Flaeche", 10.0}, {"Anetto", 10.0},
                                      {"AufbauID", 1}});
    // This surface comes last and points to a build-up that does not exist. It shows that the hint
    // takes the name of the construction, not that of the surface read last.
    Zeile(Set().CalcFlaechenTabelle, {{"ID", 11}, {"Bauteilname", "Letztes Bauteil"}, {"Flaeche", 1.0},
                                      {"AufbauID", 99}});
    r.InitLCADaten(0);
    r.CalcLCAConstructions(0);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_GT(Lca().fQpne_Construction_Exist, 0);

    // Mode 6 is the funding proof of a new building. The same data now move from the existing to
    // the new total, and the repeated step must clear the earlier amount first.
    Setze(doc.PTabellen->ProjektTabelle, {{"Modus", 6}});
    r.CalcLCAConstructions(0);
    EXPECT_EQ(messages, (QStringList{U("1HINWEIS: LCA Bauteil \"Bestandswand\": Der Prozess vol vol wurde als "
                                       "Bestandsschicht deklariert. Bei einer Berechnung für einen Neubau wird dies "
                                       "ignoriert!"),
                                     U("1HINWEIS: LCA Bauteil \"Bestandswand\": Der Prozess vol2 vol2 wurde als "
                                       "Bestandsschicht deklariert. Bei einer Berechnung für einen Neubau wird dies "
                                       "ignoriert!")}));
    EXPECT_EQ(Lca().fQpne_Construction_Exist, 0.0f);
    EXPECT_GT(Lca().fQpne_Construction_New, 0);
}

// A scoped run recomputes its categories; the others keep their rows and partial results.
TEST_F(LCARechnung, AScopedRunKeepsTheOtherCategories)
{
    Katalog("vol", U("m³"), 0, 500, 0);
    Zeile(energie, {{"ID", 10}, {"GUID", "g-strom"}, {"Titel", "Strom"}, {"PENRT_B6", 7.2}, {"GWP_B6", 0.5}});
    TLayerData layer;
    layer.Dicke = 100;
    layer.BSTData[0] = {Q("M1"), {}, 0, 0, Q("vol"), {}, 1, 1, 50, 50, 0, {}, false};
    Zeile(Set().CalcAufbauTabelle, {{"ID", 1}, {"Bauteilname", "Wand"}, {"BSTMemo", Layers({layer})}});
    Zeile(Set().CalcFlaechenTabelle, {{"ID", 10}, {"Bauteilname", "W"}, {"Flaeche", 10.0}, {"Anetto", 10.0},
                                      {"AufbauID", 1}});
    Record().A_NGF = 100;
    r.InitLCADaten(0);
    r.CalcLCAConstructions(0);
    r.CalcLCAEnergy(0);
    r.CalcLCAResults(0);
    const float a13 = Lca().fQpne_A1A3;
    ASSERT_GT(a13, 0);
    // One row for the wall and one for the user electricity. The results step has written the
    // list, as nothing else was called to do so.
    ASSERT_EQ(Set().QNGMaterials.RecordCount(), 2);

    // The energy scope: energy and results only.
    Record().A_NGF = 50;
    r.InitLCADaten(0);
    r.CalcLCAEnergy(0);
    r.CalcLCAResults(0);
    EXPECT_EQ(Lca().fQpne_A1A3, a13);
    EXPECT_EQ(Zeilen(0).size(), 1u);
    ASSERT_EQ(Zeilen(3).size(), 1u);
    // Half the area gives 20 × 50 = 1000 kWh, which shows the row is not left from the first run
    // with 2000.
    EXPECT_NEAR(Zeilen(3)[0].mass, 20 * 50, 1e-9);  // the energy row was written anew
    EXPECT_NEAR(Lca().fQpne_B63, 20 * 50 * 2 / 100.0, 1e-4);

    // A run that books the same rows leaves the table alone, unless it changed meanwhile.
    TMemTable& m = Set().QNGMaterials;
    // The generation of the store changes with a write, so an equal number afterwards shows that
    // the table was not touched.
    const quint64 generation = m.Store().Generation();
    r.InitLCADaten(0);
    r.CalcLCAEnergy(0);
    r.CalcLCAResults(0);
    EXPECT_EQ(m.Store().Generation(), generation);
    // Emptying the table from outside must be noticed. Both rows then come back, though no step
    // has booked anything in this run.
    m.EmptyTable();
    r.InitLCADaten(0);
    r.CalcLCAResults(0);
    EXPECT_EQ(m.RecordCount(), 2);
}

TEST_F(LCARechnung, WithoutTheLifeCycleBuildingTheStepsLeaveTheirCategories)
{
    // Without a building each step returns before it clears its category, so this value has to
    // survive. The empty position table, which otherwise raises an error, does not matter either.
    Lca().fQpne_Positions = 3;
    building.reset();
    r.InitLCADaten(0);
    r.CalcLCAPositions(0);
    r.CalcLCAEnergy(0);
    r.CalcLCAResults(0);
    EXPECT_EQ(Lca().fQpne_Positions, 3.0f);
    EXPECT_EQ(Lca().fQpne_Sum, 0.0f);
}

}  // namespace
