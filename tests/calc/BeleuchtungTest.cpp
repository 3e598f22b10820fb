// The lighting areas of a non-residential variant into its kernel building, on a variant whose
// zone is in the kernel and whose lighting, element, room and window rows are written directly;
// the kernel elements and windows are made by hand.

#include "RechenSchritteFixture.h"

#include "calc/Beleuchtung.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The defaults give a window that passes the checks. Tests fill it by position as width, height,
// tau, so a changed field order would silently turn TFenster{1.0f, 0.009f} into a different case.
struct TFenster {
    float width = 1.0f, height = 1.5f, tau = 0.7f;
};

// The constructor brings the project to the point where the zone exists in the kernel; a test then
// writes rows with Bereich() and Element(), and Calc() runs the lighting step over them. Areas,
// elements and windows draw their ids from one counter, nextId, so no two of them share a number.
struct TLicht : TRechenProjekt {
    explicit TLicht(TPrjMode mode = prjNWG) : TRechenProjekt(mode)
    {
        zone = AddZone(QStringLiteral("Büro"));
        // A fatal gtest assertion cannot stand in a constructor, so the outcome is kept as text
        // for the tests to compare with an empty string. The kernel zone is touched only after a
        // run without failure.
        prepared = Run();
        if (prepared.isEmpty()) {
            // A usage-plane height of 0,8 m through the zone's own profile.
            auto profile = std::make_unique<k18599::CoP10UserProfile>();
            profile->SetID("up_licht");
            profile->SetUsagePlaneHeight(0.8f);
            Building().AddUserProfile(std::move(profile));
            KernelZone(zone).GetBoundaryConditions().UseProfile("up_licht");
        }
        messages.clear();
    }

    // The defaults are written first and the test's values over them, so the later write to a
    // field wins: Bereich({{"hSt", 1.0}}) first sets 2.2, then 1.0. A null QVariant is written
    // too, which is how a case takes a default away. The returned id serves as the reference in
    // dependent rows.
    static int Append(TMemTable& t, int id, TFieldValues defaults, TFieldValues values)
    {
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        for (const auto& [field, value] : defaults)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        for (const auto& [field, value] : values)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
        return id;
    }
    // A window band of 20 m², lintel 2,2 m, parapet 0,8 m, in the zone.
    int Bereich(TFieldValues values = {})
    {
        return Append(Tables().CalcBeleuchtungTabelle, nextId++,
                      {{"Bezeichnung", QStringLiteral("Büro Nord")}, {"Zone", zone}, {"OperationMode", 0},
                       {"Em", 500}, {"Flaeche", 20.0}, {"Faktor", 1}, {"hBr", 0.8}, {"hSt", 2.2}, {"hR", 3.0}},
                      values);
    }
    // An element row of the area with its kernel element and windows in the zone.
    k18599::P2ConstructionElement* Element(int bereich, std::vector<TFenster> windows, TFieldValues values = {},
                                           bool inKernel = true)
    {
        // One number joins row and kernel: row 7 belongs to element "b_7" named "Wand 7". With two
        // windows it uses up three numbers, so the windows become "f_8" and "f_9" and the next row
        // gets 10.
        const int id = nextId++;
        Append(Tables().CalcFlaechenTabelle, id,
               {{"Bauteilname", QStringLiteral("Wand %1").arg(id)}, {"BeleuchtungID", bereich}, {"Bauteiltyp", 1},
                {"Flaeche", 10.0}},
               values);
        // Without a kernel element the row stands for an element outside the zone. Its windows are
        // not made either, and the caller must not use the null result.
        if (!inKernel)
            return nullptr;
        k18599::P2ConstructionElement* el =
            KernelZone(zone).AddConstructionElement("b_" + std::to_string(id), "Wand " + std::to_string(id));
        for (const TFenster& f : windows) {
            const int wid = nextId++;
            k18599::P0Window* w = el->AddWindow("f_" + std::to_string(wid), "Fenster " + std::to_string(wid));
            w->SetWidth(f.width), w->SetHeight(f.height), w->SetTauD65(f.tau);
        }
        return el;
    }

    QString Calc(TBerechnungsModus modus = modeGEG, const k18599::MethodParameters* tabellen = nullptr)
    {
        // Each call makes a new step object, so whatever one run leaves for the next lives in doc
        // and gebaeude. An empty string means that the step ran through.
        return Failure([&] { TBeleuchtungSchritt(doc, gebaeude, modus, tabellen).CalcProjekt_Beleuchtung(0); });
    }
    // Zone 0 stands for the fixture's own zone. Calc() can remove areas that it finds, so fetch
    // the area again after a run instead of keeping an older pointer.
    const k18599::P4LightingArea* Area(int z = 0) { return KernelZone(z ? z : zone).GetLightingAreas().Item(0); }
    static QString Text(const char* text) { return QStringLiteral("calc: ") + QString::fromUtf8(text); }

    int zone = 0;
    QString prepared;
};

}  // namespace

// Artificial lighting and control belong to the building and the area refers to them by id, while
// daylighting hangs on the area itself. The test follows the ids from the area, which also proves
// that the references resolve.
TEST(Beleuchtung, AnAreaReachesItsZoneWithLightingAndControl)
{
    TLicht t;
    ASSERT_EQ(t.prepared, QString());
    const int id = t.Bereich({{"Lamp", 3},
                              {"Lighting", 2},
                              {"LampType", 1},
                              {"ArtificialLightingMode", 2},
                              {"PExtern", 7.5},
                              {"PraeCon", 1},
                              {"DaylightCon", 2},
                              {"ConstantLightingControl", true},
                              {"fWF", 0.8}});
    ASSERT_EQ(t.Calc(modeFree), QString());
    const k18599::P4LightingArea* a = t.Area();
    ASSERT_NE(a, nullptr);
    const std::string n = std::to_string(id);
    EXPECT_EQ(a->ID(), "ld_" + n);
    EXPECT_EQ(a->Name(), "Büro Nord");
    EXPECT_EQ(a->AreaFlag(), 1);
    EXPECT_FLOAT_EQ(a->Illuminance(), 500.0f);
    EXPECT_FLOAT_EQ(a->GetUsagePlaneHeight(), 0.8f);
    EXPECT_FLOAT_EQ(a->FWF(), 0.8f);
    EXPECT_TRUE(a->ConstantLightingControl());
    ASSERT_NE(a->GetDaylighting(), nullptr);
    EXPECT_EQ(a->GetDaylighting()->ID(), "daylight_" + n);
    EXPECT_EQ(a->GetDaylighting()->Name(), "Tageslichtparametrierung " + n);
    const k18599::P4ArtificialLighting* artl = t.Building().FindArtificialLighting(a->ArtificialLightingID());
    ASSERT_NE(artl, nullptr);
    EXPECT_EQ(artl->ID(), "artl_" + n);
    EXPECT_EQ(artl->Name(), "Kunstlicht Büro Nord");
    EXPECT_EQ(artl->Mode(), 2);
    EXPECT_EQ(artl->Lamp(), 3);
    EXPECT_EQ(artl->Lighting(), 2);
    EXPECT_EQ(artl->LampType(), 1);
    EXPECT_FLOAT_EQ(artl->PowerExternal1(), 7.5f);
    EXPECT_FLOAT_EQ(artl->PowerExternal2(), 7.5f);
    const k18599::P4LightingControl* control = t.Building().FindLightingControl(a->LightingControlID());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Name(), "Beleuchtungskontrolle Büro Nord");
    EXPECT_EQ(control->PresenceControl(), 1);
    EXPECT_EQ(control->DaylightControl(), 2);

    // Outside the free mode the maintenance factor is the kernel's.
    ASSERT_EQ(t.Calc(modeGEG), QString());
    // The row still holds an fWF of 0,8, but the area now carries 0. The pointer a belongs to the
    // previous run, hence the new call of Area().
    EXPECT_FLOAT_EQ(t.Area()->FWF(), 0.0f);
}

TEST(Beleuchtung, OnlyNonResidentialProjectsGetAreasAndAnEmptyTableWarns)
{
    TLicht wg(prjWG);
    ASSERT_EQ(wg.prepared, QString());
    // This area is a leftover made by hand. A count of 0 after the run shows that old areas are
    // cleared even where the step creates none; the row added next shows that the silence does not
    // come from an empty table.
    wg.KernelZone(wg.zone).CreateLightingArea("ld_1", "alt", 0);
    wg.Bereich();
    ASSERT_EQ(wg.Calc(), QString());
    EXPECT_EQ(wg.Building().LightingAreaCount(), 0);
    EXPECT_TRUE(wg.messages.isEmpty());

    TLicht nwg;
    ASSERT_EQ(nwg.Calc(modeGEG), QString());
    ASSERT_EQ(nwg.messages.size(), 1);
    EXPECT_TRUE(nwg.messages[0].startsWith(QLatin1Char('2')));
    EXPECT_TRUE(nwg.HasMessage(QStringLiteral("Es wurden noch keine Beleuchtungsbereiche eingegeben!")));
    nwg.messages.clear();
    ASSERT_EQ(nwg.Calc(modeGEGElements), QString());
    EXPECT_TRUE(nwg.messages.isEmpty());
}

// In each case exactly one flag is false, so the message can be pinned to one cause. In mode 3 the
// zone comes through the room: the last case gives the area itself a known zone and still fails,
// because the room names zone 999.
TEST(Beleuchtung, ZoneAndRoomOfAnAreaAreChecked)
{
    const char* p = "Beleuchtungsbereich \"Büro Nord\": ";
    struct Case {
        int mode;
        bool zoneKnown, roomKnown, geometry, roomZoneKnown;
        const char* text;
    } cases[] = {
        {0, false, true, true, true, "Es wurde keine Zone zugeordnet!"},
        {3, true, false, true, true, "Es wurde kein Raum zugeordnet!"},
        {3, true, true, false, true,
         "Die \"raumweise Berechnung\" des Beleuchtungsbereiches ist nur möglich, wenn im zugeordneten Raum eine "
         "Geometrie konstruiert wurde!"},
        {3, true, true, true, false, "Es wurde keine Zone über den zugeordneten Raum zugeordnet!"},
    };
    for (const Case& c : cases) {
        TLicht t;
        const int room = TLicht::Append(t.Tables().CalcRoomTabelle, 900,
                                        {{"Bauteilname", QStringLiteral("Raum")}, {"Zone", c.roomZoneKnown ? t.zone : 999},
                                         {"Geometrie", c.geometry ? QStringLiteral("L 0 0 5 0") : QStringLiteral("  ")},
                                         {"Height", 3.0}},
                                        {});
        t.Bereich({{"OperationMode", c.mode}, {"Zone", c.zoneKnown ? t.zone : 999},
                   {"RoomID", c.roomKnown ? room : 998}});
        EXPECT_EQ(t.Calc(), TLicht::Text(p) + QString::fromUtf8(c.text)) << c.text;
    }
}

// The parapet only has to be entered, while the lintel has to be large enough: an empty hBr is
// refused but 0,0 passes, as for a window reaching the floor, and a lintel of 0,0009 m counts as
// missing.
TEST(Beleuchtung, TheWindowBandChecksItsHeightsAndArea)
{
    const char* p = "Beleuchtungsbereich \"Büro Nord\": ";
    const QVariant none;
    struct Case {
        QVariant hSt, hBr, flaeche;
        const char* text;  // nullptr: passes
    } cases[] = {
        {0.0009, 0.8, 20.0, "Die Sturzhöhe des Beleuchtungsbereiches muss eingegeben werden."},
        {2.2, none, 20.0, "Die Brüstungshöhe des Beleuchtungsbereiches muss eingegeben werden."},
        {2.2, 0.0, 20.0, nullptr},
        {1.0, 1.2, 20.0, "Die Sturzhöhe muss größer als die Brüstungshöhe sein. (Alle Höhen beziehen sich auf OK FFB.)"},
        {1.2, 1.2, 20.0, nullptr},
        {2.2, 0.8, 0.0, "Die Fläche des Beleuchtungsbereiches muss eingegeben werden."},
    };
    for (const Case& c : cases) {
        TLicht t;
        t.Bereich({{"hSt", c.hSt}, {"hBr", c.hBr}, {"Flaeche", c.flaeche}});
        EXPECT_EQ(t.Calc(), c.text ? TLicht::Text(p) + QString::fromUtf8(c.text) : QString())
            << c.hSt.toString().toStdString() << " " << c.hBr.toString().toStdString();
    }
}

// The lower limit is 2,5 · 1,4 m = 3,5 m, the upper one 1,25 · 3,5 m = 4,375 m. A depth of 3,4 m
// only draws the hint, 4,0 m is passed on, and 4,5 m lies beyond the limit and has no effect.
// Where the depth is not used, RoomDepth stays 0.
TEST(Beleuchtung, TheWindowBandTakesTheRoomDepthOnlyWhereTheDaylightReachesIt)
{
    // Lintel 2,2 m and usage plane 0,8 m: d = 1,4 m, the depth counts from 3,5 m to 4,375 m.
    struct Case {
        double atl;
        bool hint, use;
        float depth;
    } cases[] = {{3.4, true, false, 0.0f}, {4.0, false, true, 4.0f}, {4.5, false, false, 0.0f}};
    for (const Case& c : cases) {
        TLicht t;
        t.Bereich({{"ATL", c.atl}});
        ASSERT_EQ(t.Calc(), QString());
        const k18599::P4LightingArea* a = t.Area();
        EXPECT_EQ(t.HasMessage(QString::fromUtf8(
                      "Beleuchtungsbereich \"Büro Nord\": Die Raumtiefe ist für volle Ausnutzung des "
                      "tageslichtversorgten Bereiches zu klein!")),
                  c.hint)
            << c.atl;
        EXPECT_EQ(a->UseRoomDepth(), c.use) << c.atl;
        EXPECT_FLOAT_EQ(a->RoomDepth(), c.depth) << c.atl;
        EXPECT_FLOAT_EQ(a->ParapetHeight(), 0.8f);
        EXPECT_FLOAT_EQ(a->LintelHeight(), 2.2f);
    }
}

// The comparison has a tolerance: 0,7005 against 0,70 passes, 0,71 does not. Mode 1 accepts the
// same 0,71.
TEST(Beleuchtung, TheWindowBandNeedsOneLightTransmittance)
{
    const QString tau = TLicht::Text(
        "Beleuchtungsbereich \"Büro Nord\": Im Berechnungsmodus \"Fensterband\" muss bei allen zugeordneten Fenstern "
        "der gleiche Wert für Tau_D65 verwendet werden.");
    struct Case {
        int mode;
        float second;
        bool fails;
    } cases[] = {{0, 0.7005f, false}, {0, 0.71f, true}, {1, 0.71f, false}};
    for (const Case& c : cases) {
        TLicht t;
        const int b = t.Bereich({{"OperationMode", c.mode}});
        // The reference comes from the first window of the first element.
        t.Element(b, {TFenster{1.0f, 1.5f, 0.70f}});
        // The deviating window is the second of the second element; a check that looked just at
        // the first window of each element would miss it.
        t.Element(b, {TFenster{1.0f, 1.5f, 0.70f}, TFenster{1.0f, 1.5f, c.second}});
        EXPECT_EQ(t.Calc(), c.fails ? tau : QString()) << c.mode << " " << c.second;
        if (!c.fails) {
            EXPECT_EQ(t.Area()->Elements().size(), 2u);
        }
    }
}

// An element outside the zone stops all three modes, each with its own wording. An element without
// windows stops modes 1 and 2, while mode 0 reports it, leaves it out of the area and carries on.
TEST(Beleuchtung, ElementsOfTheAreaAreCheckedPerMode)
{
    const QString p = QString::fromUtf8("Beleuchtungsbereich \"Büro Nord\": ");
    struct Case {
        int mode;
        bool inKernel;
        bool windows;
        const char* text;  // nullptr: passes
    } cases[] = {
        {0, false, true, "Das zugeordnete Bauteil \"Wand %1\" ist einer anderen Zone zugeordnet wie der "
                         "Beleuchtungsbereich."},
        {0, true, false, nullptr},
        {1, false, true, "Dem Beleuchtungsbereich sind Bauteile anderer Zonen zugeordnet."},
        {1, true, false, "Das zugeordnete Bauteil \"Wand %1\" hat keine Fenster."},
        {2, false, true, "Dem Beleuchtungsbereich sind Bauteile anderer Zonen zugeordnet. (Wand %1)"},
        {2, true, false, "Das zugeordnete Bauteil \"Wand %1\" hat keine Fenster."},
    };
    for (const Case& c : cases) {
        TLicht t;
        // ATL is there for mode 2, which refuses an area without a room depth; that check could
        // otherwise stop the run with a different message.
        const int b = t.Bereich({{"OperationMode", c.mode}, {"ATL", 4.0}});
        // The number is read before Element() uses it up, because a foreign element returns null
        // and its name is still needed for the expected text.
        const int element = t.nextId;
        t.Element(b, c.windows ? std::vector<TFenster>{TFenster{}} : std::vector<TFenster>{}, {}, c.inKernel);
        EXPECT_EQ(t.Calc(), c.text ? QStringLiteral("calc: ") + p + QString::fromUtf8(c.text).replace(QStringLiteral("%1"), QString::number(element)) : QString())
            << c.mode;
        if (c.mode == 0 && !c.windows) {
            EXPECT_TRUE(t.HasMessage(p + QStringLiteral("Das zugeordnete Bauteil \"Wand %1\" ")
                                                                    .arg(element) +
                                     QString::fromUtf8("hat keine Fenster und wird für die Beleuchtung ignoriert.")));
            EXPECT_TRUE(t.Area()->Elements().empty());
        }
    }
}

// Mode 1 places the windows next to each other with a gap of 1 cm: the first, 1,2 m wide, starts
// at 0, so the second starts at 1,2 + 0,01 = 1,21 m. The positions are written to the kernel
// windows themselves, hence the checks on el.
TEST(Beleuchtung, WindowsSideBySideAreLaidOutInARow)
{
    TLicht t;
    const int b = t.Bereich({{"OperationMode", 1}, {"ATL", 5.0}});
    k18599::P2ConstructionElement* el = t.Element(b, {TFenster{1.2f, 1.5f}, TFenster{0.8f, 1.5f}});
    ASSERT_EQ(t.Calc(), QString());
    EXPECT_FLOAT_EQ(el->GetWindows().Item(0)->GetPosition().X(), 0.0f);
    EXPECT_FLOAT_EQ(el->GetWindows().Item(1)->GetPosition().X(), 1.21f);
    const k18599::P4LightingArea* a = t.Area();
    EXPECT_EQ(a->CalculationMode(), 1);
    EXPECT_TRUE(a->UseRoomDepth());
    EXPECT_FLOAT_EQ(a->RoomDepth(), 5.0f);
    ASSERT_EQ(a->Elements().size(), 1u);

    // A height of 0,009 m counts as not entered, and the message names the window, not the area.
    // The area already exists when the step stops, so it can be read after the failure.
    TLicht low;
    const int lb = low.Bereich({{"OperationMode", 1}});
    k18599::P2ConstructionElement* lel = low.Element(lb, {TFenster{1.0f, 0.009f}});
    EXPECT_EQ(low.Calc(), QStringLiteral("calc: Fenster \"") + QString::fromStdString(lel->GetWindows().Item(0)->Name()) +
                              QString::fromUtf8("\": Die Fensterhöhe muss festgelegt werden."));
    EXPECT_FALSE(low.Area()->UseRoomDepth());
}

// Mode 2 describes a rectangular room and leaves the area's element list empty. Element type 4 is
// accepted as an outside element and type 3 is refused.
TEST(Beleuchtung, TheTypeRoomNeedsDepthHeightAndOutsideElements)
{
    const QString p = QString::fromUtf8("calc: Beleuchtungsbereich \"Büro Nord\": ");
    struct Case {
        double atl, hR;
        int typ;
        const char* text;  // nullptr: passes
    } cases[] = {
        {0.0, 3.0, 1, "Die Raumtiefe für den \"recheckigen Typraum\" ar muss festgelegt werden."},
        {4.0, 0.0, 1, "Die Raumhöhe für den \"recheckigen Typraum\" hr muss festgelegt werden."},
        {4.0, 3.0, 3, "Das zugeordnete Bauteil \"Wand %1\" ist kein Außenbauteil."},
        {4.0, 3.0, 4, nullptr},
    };
    for (const Case& c : cases) {
        TLicht t;
        const int b = t.Bereich({{"OperationMode", 2}, {"ATL", c.atl}, {"hR", c.hR}});
        const int element = t.nextId;
        t.Element(b, {TFenster{}}, {{"Bauteiltyp", c.typ}});
        EXPECT_EQ(t.Calc(), c.text ? p + QString::fromUtf8(c.text).replace(QStringLiteral("%1"), QString::number(element)) : QString()) << c.typ;
        if (!c.text) {
            const k18599::TypeRoom& r = t.Area()->GetTypeRoom();
            EXPECT_FLOAT_EQ(r.Depth, 4.0f);
            // The width is not entered but follows from area and depth: 20 m² / 4 m = 5 m, which a
            // depth of 0 could not give.
            EXPECT_FLOAT_EQ(r.Width, 5.0f);
            EXPECT_FLOAT_EQ(r.Height, 3.0f);
            EXPECT_TRUE(t.Area()->Elements().empty());
        }
    }
}

// Windows of category 3 and 4 go to WallE whatever their element's position, here 1 and 0. Those
// of category 0 and 1 are sorted by position: south to WallA, south-east and east to WallB, the
// three northern ones to WallC, south-west and west to WallD, while 0 and 9 give no wall. An
// unknown window type goes by position as well.
TEST(Beleuchtung, TheTypeRoomSortsTheWindowsToItsWalls)
{
    using W = k18599::P4LightingArea;
    TLicht t;
    const int b = t.Bereich({{"OperationMode", 2}, {"ATL", 4.0}, {"hR", 3.0}});
    auto type = [&](const char* id, int category) {
        k18599::P0WindowType* w = t.Building().AddWindowType(id, id);
        w->SetCategory(category);
        return w->ID();
    };
    const std::string glass = type("win_glass", 0), triple = type("win_triple", 1), dome = type("win_dome", 3),
                      shed = type("win_shed", 4);
    // Position codes are the orientation codes: 1 S, 2 SO, 3 SW, 4 O, 5 W, 6 NW, 7 NO, 8 N.
    struct Case {
        int position;
        std::string type;
        int wall;  // -1: none
    } cases[] = {
        {0, glass, -1},     {1, glass, W::WallA},  {2, glass, W::WallB}, {3, glass, W::WallD},
        {4, glass, W::WallB}, {5, glass, W::WallD}, {6, glass, W::WallC}, {7, glass, W::WallC},
        {8, glass, W::WallC}, {9, glass, -1},       {1, triple, W::WallA}, {1, dome, W::WallE},
        {0, shed, W::WallE},  {2, "win_none", W::WallB},
    };
    // The lists grow in case order, so the comparison covers the order of the windows within a
    // wall as well. WallB, for example, expects the windows at positions 2, 4 and, from the last
    // case, 2 again.
    std::array<std::vector<std::string>, W::WallCount> expected;
    for (const Case& c : cases) {
        k18599::P2ConstructionElement* el = t.Element(b, {TFenster{}});
        el->SetElementPosition(c.position);
        k18599::P0Window* win = el->GetWindows().Item(0);
        win->SetWindowTypeID(c.type);
        if (c.wall >= 0)
            expected[std::size_t(c.wall)].push_back(win->ID());
    }
    ASSERT_EQ(t.Calc(), QString());
    for (int wall = 0; wall < W::WallCount; ++wall)
        EXPECT_EQ(t.Area()->TypeRoomWindows(W::Wall(wall)), expected[std::size_t(wall)]) << "wall " << wall;
    EXPECT_TRUE(t.Area()->Elements().empty());
}

// A profile name found neither in the building nor in the table, a row without a figure and absent
// tables all give 0 and no error. With 0,75 m the depth counts from 2,5 · 1,45 = 3,625 m to 4,531
// m, with 0,85 m from 3,375 m to 4,219 m; the 4,0 m used here lie within both.
TEST(Beleuchtung, TheUsagePlaneHeightComesFromTheZonesProfile)
{
    // Rows of a kernel profile table made for the test, not figures of the catalogue.
    k18599::MethodParameters tabellen;
    k18599::UsageProfileRow given, office, missing;
    given.Key = "n90_Test", given.UsagePlaneHeight = 0.75f;
    office.Key = "n01_SingleOffice", office.UsagePlaneHeight = 0.85f;
    missing.Key = "n91_Test";
    tabellen.Profiles = {given, office, missing};
    // Lintel 2,2 m and ATL 4,0 m: with the usage plane at 0,75 m to 0,85 m the depth counts; at
    // 0 m the whole lintel height asks for 5,5 m.
    struct Case {
        const char* profile;
        bool tables;
        float height;
        bool depth;
    } cases[] = {
        {"up_licht", true, 0.8f, true},        // the zone's own profile
        {"n90_Test", true, 0.75f, true},       // a catalogue profile
        {"u01_Single_Office", true, 0.85f, true},  // the one-zone model's alias of a catalogue key
        {"n91_Test", true, 0.0f, false},       // the row has no figure
        {"n99_Unknown", true, 0.0f, false},
        {"n90_Test", false, 0.0f, false},      // no tables
    };
    for (const Case& c : cases) {
        TLicht t;
        t.KernelZone(t.zone).GetBoundaryConditions().UseProfile(c.profile);
        t.Bereich({{"ATL", 4.0}});
        ASSERT_EQ(t.Calc(modeGEG, c.tables ? &tabellen : nullptr), QString()) << c.profile;
        EXPECT_FLOAT_EQ(t.Area()->GetUsagePlaneHeight(), c.height) << c.profile;
        EXPECT_EQ(t.Area()->UseRoomDepth(), c.depth) << c.profile;
    }
}

// Mode 3 picks rows by RoomID, sorts them by RoomSortOrder and filters by the type of the
// construction behind AufbauID. The row's own Bauteiltyp does not decide: all three rows keep the
// default 1, and still the one whose construction has type 5 is skipped. Area 0 in Element() shows
// that no link to the lighting area is needed.
TEST(Beleuchtung, TheRoomWiseCalculationTakesTheRoomsElements)
{
    TLicht t;
    const int room = TLicht::Append(t.Tables().CalcRoomTabelle, 900,
                                    {{"Bauteilname", QStringLiteral("Raum")}, {"Zone", t.zone}, {"Geometrie", QStringLiteral("L 0 0 5 0")}, {"Height", 2.9}}, {});
    t.Bereich({{"OperationMode", 3}, {"RoomID", room}});
    const int wall = TLicht::Append(t.Tables().CalcAufbauTabelle, 800, {{"Bauteilname", QStringLiteral("A")}, {"Bauteiltyp", 1}}, {});
    const int roof = TLicht::Append(t.Tables().CalcAufbauTabelle, 801, {{"Bauteilname", QStringLiteral("A")}, {"Bauteiltyp", 4}}, {});
    const int inner = TLicht::Append(t.Tables().CalcAufbauTabelle, 802, {{"Bauteilname", QStringLiteral("A")}, {"Bauteiltyp", 5}}, {});
    // Rows of the room, whatever their area, in room order: the roof before the wall.
    k18599::P2ConstructionElement* w =
        t.Element(0, {TFenster{}}, {{"RoomID", room}, {"AufbauID", wall}, {"RoomSortOrder", 2}});
    // The edge gives the wall its room geometry; without one, mode 3 stops, as the next test
    // shows. The step must leave this edge as it is.
    w->GetEdge1().Set(5, 0, 0);
    k18599::P2ConstructionElement* r = t.Element(0, {TFenster{1.0f, 1.2f}, TFenster{1.0f, 1.2f}},
                                                 {{"RoomID", room}, {"AufbauID", roof}, {"RoomSortOrder", 1}});
    t.Element(0, {}, {{"RoomID", room}, {"AufbauID", inner}}, false);  // not a type taken: never looked up
    // The first rooflight is placed, the second belongs to the room's own geometry.
    TLicht::Append(t.Tables().CalcFensterTabelle, std::stoi(r->GetWindows().Item(0)->ID().substr(2)),
                   {{"Bauteilname", QStringLiteral("F")}, {"Flaeche", 1.0}, {"IsOwnedByRoom", false}, {"xFe", 1.5}, {"yFe", 2.0}}, {});
    // Cutting "f_" off the kernel id leaves the number, which has to be the row's ID for the step
    // to match table row and kernel window.
    TLicht::Append(t.Tables().CalcFensterTabelle, std::stoi(r->GetWindows().Item(1)->ID().substr(2)),
                   {{"Bauteilname", QStringLiteral("F")}, {"Flaeche", 1.0}, {"IsOwnedByRoom", true}, {"xFe", 3.0}, {"yFe", 3.0}}, {});
    // The position 7, 7 is a marker: if the step placed the room's own window too, the values from
    // its row would overwrite it.
    r->GetWindows().Item(1)->GetPosition().Set(7, 7, 0);
    // The envelope step lays a roof with rooflights out as a plane from (-50 km, -50 km).
    r->GetOrigin().Set(-50000, -50000, 2.9f);

    ASSERT_EQ(t.Calc(), QString());
    const k18599::P4LightingArea* a = t.Area();
    EXPECT_EQ(a->CalculationMode(), 3);
    EXPECT_FLOAT_EQ(a->RoomHeight(), 2.9f);
    EXPECT_FALSE(a->UseRoomDepth());
    EXPECT_EQ(a->Elements(), (std::vector<std::string>{r->ID(), w->ID()}));
    // The roof gets edges of 100 km, twice the 50 km by which its origin is shifted, so the room's
    // zero point lies in the middle of the plane.
    EXPECT_FLOAT_EQ(r->GetEdge1().X(), 100000.0f);
    EXPECT_FLOAT_EQ(r->GetEdge2().Y(), 100000.0f);
    const k18599::Vector& placed = r->GetWindows().Item(0)->GetPosition();
    // Positions count from the shifted origin, so xFe becomes 50000 + 1,5. In y the direction is
    // reversed and the window's height comes off as well: 50000 − 2,0 − 1,2 = 49996,8.
    EXPECT_FLOAT_EQ(placed.X(), 50001.5f);
    EXPECT_FLOAT_EQ(placed.Y(), 50000.0f - 2.0f - 1.2f);
    // In the room's frame the rooflight lies at xFe and −yFe − height.
    const k18599::Vector corner = r->GetWindows().Item(0)->GetCorners()[0];
    // Origin plus position gives −50000 + 50001,5 = 1,5 and −50000 + 49996,8 = −3,2. Near 50000
    // neighbouring float values are about 0,004 apart, so these checks need a tolerance of 0,01.
    EXPECT_NEAR(corner.X(), 1.5, 0.01);
    EXPECT_NEAR(corner.Y(), -3.2, 0.01);
    EXPECT_NEAR(corner.Z(), 2.9, 0.01);
    EXPECT_FLOAT_EQ(r->GetWindows().Item(1)->GetPosition().X(), 7.0f);
    EXPECT_FLOAT_EQ(w->GetEdge1().X(), 5.0f);
    EXPECT_FLOAT_EQ(w->GetWindows().Item(0)->GetPosition().X(), 0.0f);
}

// Two rows of the room stop the step: one with no kernel element in the zone, and one whose
// element has no edge set, unlike the wall of the previous test.
TEST(Beleuchtung, TheRoomWiseCalculationStopsOnForeignOrFlatElements)
{
    const QString p = QString::fromUtf8("calc: Beleuchtungsbereich \"Büro Nord\": ");
    for (const bool inKernel : {false, true}) {
        TLicht t;
        const int room = TLicht::Append(t.Tables().CalcRoomTabelle, 900,
                                        {{"Bauteilname", QStringLiteral("Raum")}, {"Zone", t.zone}, {"Geometrie", QStringLiteral("L")}, {"Height", 2.9}}, {});
        const int b = t.Bereich({{"OperationMode", 3}, {"RoomID", room}});
        const int wall = TLicht::Append(t.Tables().CalcAufbauTabelle, 800, {{"Bauteilname", QStringLiteral("A")}, {"Bauteiltyp", 1}}, {});
        t.Element(b, {TFenster{}}, {{"RoomID", room}, {"AufbauID", wall}}, inKernel);
        const QString got = t.Calc();
        if (inKernel) {
            EXPECT_EQ(got, p + QString::fromUtf8("Dem Beleuchtungsbereich sind Bauteile ohne Raumgeometrie "
                                                 "zugeordnet. Dies ist im Modus \"raumweise Berechnung\" nicht "
                                                 "zulässig."));
        } else {
            EXPECT_EQ(got, p + QString::fromUtf8("Dem Beleuchtungsbereich sind Bauteile anderer Räume zugeordnet."));
        }
    }
}

// The lit area is area times factor, 20 · 3 = 60, summed both for the variant and in the zone's
// record. Each run starts the sums afresh, so the second gives 60 and not 120. Mode 1 adds
// nothing, though the factor still reaches the area.
TEST(Beleuchtung, OnlyTheWindowBandCountsTheLitAreaAndARunDoesNotAddUp)
{
    for (const int mode : {0, 1}) {
        TLicht t;
        t.Bereich({{"OperationMode", mode}, {"Faktor", 3}, {"Flaeche", 20.0}});
        const float expected = mode == 0 ? 60.0f : 0.0f;
        for (int run = 0; run < 2; ++run) {
            // Both records keep what the last run wrote, as after a scoped run.
            ASSERT_EQ(t.Calc(), QString());
            EXPECT_FLOAT_EQ(t.doc.PResultsData[0].ALight, expected) << mode;
            EXPECT_FLOAT_EQ(t.Record(t.zone).Z_ALight, expected) << mode << " run " << run;
        }
        EXPECT_EQ(t.Area()->Factor(), 3);
    }
}
