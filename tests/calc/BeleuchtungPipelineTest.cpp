// The lighting of a non-residential box through the pipeline of a project window with the
// program's steps: the lighting areas reach the zone of the kernel building with the elements
// and windows the envelope step made, and element changes that run the lighting again leave the
// lit areas of the records as the full run left them.

#include "BoxPipelineFixture.h"

#include "../kernel/TestBueroZweiZonen.h"

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

// The document is made before the box takes it.
struct TNwgDokument {
    TProjektDokument nwg{prjNWG, AppPaths().TempDir, QString()};
    TNwgDokument() { nwg.NewProject(); }
};

// The box as an office: a window band along the north wall and a type room behind the south and
// east walls, whose windows are 1,5 m high.
struct TLichtPipeline : TNwgDokument, TBoxPipeline {
    TLichtPipeline() : TBoxPipeline(&nwg)
    {
        SetMOutSink([this](int level, const QString& line) { messages << QString::number(level) + line; });
        // A profile row of the test for the zone's catalogue profile, with a usage plane of 0,75 m.
        k18599::UsageProfileRow office;
        office.Key = "n01_SingleOffice", office.HeatingSetpoint = 20, office.UsagePlaneHeight = 0.75f;
        // Every wrapper shares the one set of tables; the day balance of the office takes the
        // test rows of the two-zone office.
        k18599::MethodParameters& tables = *kernel->m_KernelNavigator->GetMethodParameters();
        tables.Profiles.push_back(office);
        buero::AddFixtureRows(tables);

        // The box's direct-electric heating.
        Technik(9001, 3, 2, 1, "Erzeugungseinheit");
        Technik(9002, 3, 6, 6, "Elektroheizung", 9001);
        Technik(9003, 3, 1, 1, "Heizkreis", 0, {{"EEH1ID", 9001}, {"EEH1D", 100.0}});
        Technik(9004, 3, 3, 1, "Heizkörper", 9003, {{"Zone", zone}, {"UDeckung", 100}});

        TPrjTables2& t = Tables();
        nord = IdOf(t.CalcFlaechenTabelle, "Nord");
        sued = IdOf(t.CalcFlaechenTabelle, "Süd");
        ost = IdOf(t.CalcFlaechenTabelle, "Ost");
        band = Bereich({{"Bezeichnung", Q("Band")}, {"OperationMode", 0}, {"Faktor", 3}, {"Flaeche", 20.0},
                        {"hBr", 0.8}, {"hSt", 2.2}, {"ATL", 4.0}});
        typraum = Bereich({{"Bezeichnung", Q("Typraum")}, {"OperationMode", 2}, {"Flaeche", 30.0}, {"ATL", 5.0},
                           {"hR", 2.8}});
        Assign(nord, band);
        Assign(sued, typraum);
        Assign(ost, typraum);
        for (const char* name : {"Süd", "Ost"}) {
            IdOf(t.CalcFensterTabelle, name);
            Set(t.CalcFensterTabelle, {{"HFe", 1.5}, {"hBr", 0.9}});
        }
    }
    ~TLichtPipeline() { SetMOutSink(nullptr); }

    int Bereich(TFieldValues values)
    {
        const int id = nextId++;
        TMemTable& l = Tables().CalcBeleuchtungTabelle;
        l.Append();
        l.FieldByName(Q("ID")).SetAsInteger(id);
        for (const auto& [field, value] : {std::pair<const char*, QVariant>{"Zone", zone}, {"Em", 500}, {"Faktor", 1}})
            l.FieldByName(QString::fromLatin1(field)).SetValue(value);
        for (const auto& [field, value] : values)
            l.FieldByName(QString::fromLatin1(field)).SetValue(value);
        l.Post();
        return id;
    }
    void Assign(int element, int area)
    {
        Tables().CalcFlaechenTabelle.Locate(Q("ID"), element);
        Set(Tables().CalcFlaechenTabelle, {{"BeleuchtungID", area}});
    }
    void Run(TCalcMode mode, QList<int> ids = {})
    {
        doc.VarIsDirty[0] = true;
        doc.ChangedIDs = std::move(ids);
        pipeline->CalcProjekt_Navigator(0, mode, false, calcLCANone);
    }
    const k18599::P4LightingArea* Area(int id)
    {
        for (const auto& area : steps->Gebaeude.Building(0).GetZone("z_" + std::to_string(zone))->GetLightingAreas())
            if (area->ID() == "ld_" + std::to_string(id))
                return area.get();
        return nullptr;
    }
    std::string WindowOf(const char* name) { return "f_" + std::to_string(IdOf(Tables().CalcFensterTabelle, name)); }
    int IdOf(TMemTable& t, const char* name)
    {
        EXPECT_TRUE(t.Locate(Q("Bauteilname"), QString::fromUtf8(name))) << name;
        return int(t.FieldByName(Q("ID")).AsInteger());
    }

    int nord = 0, sued = 0, ost = 0, band = 0, typraum = 0;
};

}  // namespace

TEST(BeleuchtungPipeline, TheAreasReachTheirKernelZoneAndScopedRunsKeepTheLitArea)
{
    TLichtPipeline p;
    p.Run(calcAll);
    ASSERT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
    const k18599::DIN18599Building* building = &p.steps->Gebaeude.Building(0);
    EXPECT_EQ(building->LightingAreaCount(), 2);

    const k18599::P4LightingArea* band = p.Area(p.band);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->Elements(), std::vector<std::string>{"b_" + std::to_string(p.nord)});
    // The usage plane of the zone's catalogue profile: d = 2,2 − 0,75 m, so 4,0 m of depth count.
    EXPECT_FLOAT_EQ(band->GetUsagePlaneHeight(), 0.75f);
    EXPECT_TRUE(band->UseRoomDepth());
    EXPECT_NE(building->FindArtificialLighting(band->ArtificialLightingID()), nullptr);

    // The envelope step's orientation codes put the south window on wall A, the east one on B.
    const k18599::P4LightingArea* typraum = p.Area(p.typraum);
    ASSERT_NE(typraum, nullptr);
    using W = k18599::P4LightingArea;
    EXPECT_EQ(typraum->TypeRoomWindows(W::WallA), std::vector<std::string>{p.WindowOf("Süd")});
    EXPECT_EQ(typraum->TypeRoomWindows(W::WallB), std::vector<std::string>{p.WindowOf("Ost")});
    EXPECT_TRUE(typraum->TypeRoomWindows(W::WallC).empty());
    EXPECT_FLOAT_EQ(typraum->GetTypeRoom().Width, 6.0f);

    // 3 × 20 m² of the window band.
    EXPECT_FLOAT_EQ(p.doc.PResultsData[0].ALight, 60.0f);
    EXPECT_FLOAT_EQ(p.Record(p.zone).Z_ALight, 60.0f);

    // Element changes run the lighting again on the same building.
    for (int run = 1; run <= 2; ++run) {
        p.messages.clear();
        p.Run(calcElementChange, {p.nord});
        ASSERT_FALSE(p.doc.VarIsDirty[0]) << run << p.messages.join(Q("\n")).toStdString();
        EXPECT_EQ(&p.steps->Gebaeude.Building(0), building) << "a scoped run, not a full one";
        EXPECT_EQ(building->LightingAreaCount(), 2) << run;
        EXPECT_FLOAT_EQ(p.doc.PResultsData[0].ALight, 60.0f) << run;
        EXPECT_FLOAT_EQ(p.Record(p.zone).Z_ALight, 60.0f) << run;
    }
}
