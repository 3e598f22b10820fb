// The two-zone office of the kernel's day-balance tests as project records, through the zone
// step, the envelope step and the kernel: the kernel zone's balances equal the worked case.

#include "RechenSchritteFixture.h"

#include "../kernel/TestBueroZweiZonen.h"
#include "calc/GebaeudeSchritt.h"
#include "model/Referenztabellen.h"

#include <QTime>
#include <gtest/gtest.h>

namespace {

// Project records of the two-zone office. The constructor fills them in dependency order:
// construction types, zones, constructions and glazings, then elements and windows, because each
// row refers to the ids of rows made before it. Each element and window is written twice, as a
// table row and as a calculation record under the same id. Steps() then turns the records into the
// kernel building.
struct TBuero : TRechenProjekt {
    TBuero() : TRechenProjekt(prjNWG)
    {
        Projekt({{"Modus", int(modeFree)}});
        Variant({{"Ewind", 0.07}, {"Fwind", 15.0}, {"DKategorie", 5}, {"n50", 1.5}, {"bUseDIN13370", true}});
        typen.SetFields(TReferenzTabellen::Schema(QStringLiteral("BauteilTypTabelle")));
        typen.Open();
        // These four numbers are the ones the Aufbau calls below use as their type; a construction
        // of another type needs its row added here.
        for (const auto& [nr, name] : {std::pair{1, "Außenwand"}, std::pair{4, "Dach gegen Außenluft"},
                                       std::pair{19, "Bodenplatte ohne Keller"}, std::pair{8, "Wand gegen unbeheizten Raum"}}) {
            typen.Append();
            typen.FieldByName(QStringLiteral("Nr.")).SetAsInteger(nr);
            typen.FieldByName(QStringLiteral("Bauteiltyp")).SetAsString(QString::fromUtf8(name));
            typen.FieldByName(QStringLiteral("EnEV09Type")).SetAsInteger(nr);
            typen.Post();
        }
        // One 7:00 to 18:00 span serves usage, ventilation and heating alike, so all three run 11
        // hours a day.
        const QTime from(7, 0), to(18, 0);
        // The figures describe a body of 15 × 10 × 3.5 m: 150 m² of floor give the 525 m³ of
        // Volumen, while LVolumen is 135 m² × 3 m = 405 m³. BBoden is the slab's area over half
        // its exposed perimeter, 150 / (40 / 2) = 7.5 m. Change these together with the element
        // areas below.
        office = AddZone(QStringLiteral("Büro"),
                         {{"ANGF", 135.0}, {"LVolumen", 405.0}, {"Volumen", 525.0}, {"WBZuschlag", 2},
                          {"UseUserProfile", true}, {"UPBeginNutz", from}, {"UPEndNutz", to}, {"UPBeginV", from},
                          {"UPEndV", to}, {"UPBeginH", from}, {"UPEndH", to}, {"UPAnnualOpDays", 250.0},
                          {"UPTempHSoll", 21.0}, {"UPTempCSoll", 24.0}, {"UPDeltaTempNA", 4.0}, {"UPVa", 2.5},
                          {"UPQip", 30.0}, {"UPQifac", 60.0}, {"ModeOpTime", 1}, {"ModeNonOpTime", 1},
                          {"CWMode", 2}, {"CoolingOff", false}, {"BBoden", 7.5}, {"PFloorToGround", "40"}, {"WFloorToGround", 0.3}});
        // The store continues the office by 5 × 10 × 3.5 m = 175 m³. Its exposed perimeter is 5 +
        // 10 + 5 = 20 m, without the partition, so BBoden is 50 / (20 / 2) = 5 m.
        store = AddZone(QStringLiteral("Lager"), {{"StaticSystem", 0}, {"AirConditioning", 0}, {"ANGF", 45.0},
                                                  {"LVolumen", 135.0}, {"Volumen", 175.0}, {"WBZuschlag", 0}, {"BBoden", 5.0},
                                                  {"PFloorToGround", "20"}, {"WFloorToGround", 0.3}});
        const int wallA = Aufbau("Wand A", 1, 0.5), roofA = Aufbau("Dach A", 4, 0.8);
        const int wallB = Aufbau("Wand B", 1, 0.5), roofB = Aufbau("Dach B", 4, 0.8);
        const int slab = Aufbau("Bodenplatte", 19, 0.5), inner = Aufbau("Trennwand", 8, 0.5);
        const int glazingA = Append(Tables().CalcFAufbauTabelle, "Büro",
                                    {{"G", 0.55}, {"tD65", 0.7}, {"ENEVGlazingType", 0}});
        // Same glass as the office's other windows; only the sun protection and its control
        // differ. The south window alone uses it.
        const int shaded = Append(Tables().CalcFAufbauTabelle, "Büro Jalousie",
                                  {{"G", 0.55}, {"tD65", 0.7}, {"ENEVGlazingType", 0}, {"SolarProtection", 2},
                                   {"SolarProtectionControl", 1}});
        const int glazingB = Append(Tables().CalcFAufbauTabelle, "Lager",
                                    {{"G", 0.75}, {"tD65", 0.7}, {"ENEVGlazingType", 0}});

        // Wall areas are net of their windows: south 27.5 + 25 = 52.5 m² = 15 × 3.5 m, and north
        // 46.5 + 6 gives the same.
        const int south = Element("A Süd", wallA, office, 0, 1, 90, Opaque(27.5f, 0.24f));
        Window("F Süd", south, shaded, 25, 1.1f, 0.55f, 0.9f, 0.12f, 30);
        // The nested Element call runs before the body of Window, so the wall's record precedes
        // its window's and its id is ready for BauteilNr.
        Window("F West", Element("A West", wallA, office, 0, 5, 90, Opaque(25, 0.24f)), glazingA, 10, 1.1f, 0.55f,
               0.9f, 0, 0);
        Window("F Nord", Element("A Nord", wallA, office, 0, 8, 90, Opaque(46.5f, 0.24f)), glazingA, 6, 1.1f, 0.55f,
               0.9f, 0, 0);
        Element("A Dach", roofA, office, 0, 0, 0, Opaque(150, 0.18f));
        Element("A Boden", slab, office, 1, 0, 0, Ground(150, 0.37f, 2.5f));
        // Here the outer side is the store's zone id; the elements to outside air pass 0 and the
        // slabs pass 1.
        Element("A Trennwand", inner, office, store, 4, 90, Inner(35, 0.45f));
        Element("B Ost", wallB, store, 0, 4, 90, Opaque(35, 0.8f));
        Element("B Süd", wallB, store, 0, 1, 90, Opaque(17.5f, 0.8f));
        Window("F Lager", Element("B Nord", wallB, store, 0, 8, 90, Opaque(15.5f, 0.8f)), glazingB, 2, 2.8f, 0.75f,
               1.0f, 0, 0);
        Element("B Dach", roofB, store, 0, 0, 0, Opaque(50, 0.5f));
        Element("B Boden", slab, store, 1, 0, 0, Ground(50, 0.0f, 0.0f));
    }

    // Adds one row and returns its new id. Ids come from one counter shared by the tables filled
    // here, so a construction, an element and a window never get the same one. The callers' Set
    // calls rely on the posted row still being the current one.
    int Append(TMemTable& t, const char* name, TFieldValues values)
    {
        const int id = nextId++;
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        t.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QString::fromUtf8(name));
        for (const auto& [field, value] : values)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
        return id;
    }
    int Aufbau(const char* name, int typ, double absorption)
    {
        return Append(Tables().CalcAufbauTabelle, name, {{"Bauteiltyp", typ}, {"Absorption", absorption}});
    }
    // Record toward outside air, with emissivity 0.9 and external surface resistance 0.04 m²K/W.
    // Ground and Inner start from it and zero both, as their outer face meets no outside air.
    static TBTDaten Opaque(float area, float u)
    {
        TBTDaten d;
        d.Flaeche = area, d.UWert = u, d.Ceffi = 0, d.Abstrahl = 0.9f, d.Aa = 0.04f, d.z = 1;
        return d;
    }
    static TBTDaten Ground(float area, float u, float r)
    {
        TBTDaten d = Opaque(area, u);
        d.Aa = 0, d.Abstrahl = 0, d.RWert = r;
        return d;
    }
    static TBTDaten Inner(float area, float u)
    {
        TBTDaten d = Opaque(area, u);
        d.Aa = 0, d.Abstrahl = 0;
        return d;
    }
    // Takes the record by value and completes it with the row's id, construction and name. The
    // area in the table comes from the same record, so the two cannot differ.
    int Element(const char* name, int aufbau, int inner, int outer, int orientation, double tilt, TBTDaten record)
    {
        const int id = Append(Tables().CalcFlaechenTabelle, name,
                              {{"AufbauID", aufbau}, {"Zone innen", inner}, {"Zone aussen", outer},
                               {"Flaeche", record.Flaeche}});
        Set(Tables().CalcFlaechenTabelle, {{"Neigung", tilt}, {"Ausrichtung", orientation}});
        record.ID = id, record.AufbauID = aufbau, record.Name = QString::fromUtf8(name);
        doc.PPersistentData[0].BTRechnung.push_back(record);
        return id;
    }
    void Window(const char* name, int element, int glazing, float area, float u, float g, float fv, float gTot,
                double overhang)
    {
        const int f = Append(Tables().CalcFensterTabelle, name,
                             {{"BauteilNr", element}, {"AufbauID", glazing}, {"Flaeche", area}, {"Uw", u}});
        // An angle of 0 leaves the obstruction fields unset instead of entering an overhang of 0°.
        if (overhang > 0)
            Set(Tables().CalcFensterTabelle, {{"UseObstruction", true}, {"UseGammaHA", true}, {"GammaHA", overhang}});
        TBTDaten w;
        w.ID = f, w.AufbauID = glazing, w.Name = QString::fromUtf8(name);
        w.Flaeche = area, w.UWert = u, w.Gf = g, w.f = 0.7f, w.Fv = fv, w.tD65 = 0.7f, w.gtot = gTot, w.z = 1;
        doc.PPersistentData[0].BTRechnung.push_back(w);
    }
    // Runs the zone step before the envelope step, which takes the mode from the step object.
    // Returns the failure's text, empty on success.
    QString Steps()
    {
        return Failure([this] {
            steps.CalcPreparation(0);
            steps.CalcZones(0);
            TGebaeudeSchritt(doc, gebaeude, &typen, steps.Modus).CalcBuilding(0);
        });
    }

    TMemTable typen{QStringLiteral("BauteilTypTabelle")};
    int office = 0, store = 0;
};

}  // namespace

TEST(BueroDurchrechnung, TheStepsHandTheKernelTheTwoZoneOffice)
{
    TBuero buero;
    ASSERT_EQ(buero.Steps().toStdString(), "");
    k18599::DIN18599Building& b = buero.Building();
    b.SetClimaticZone(t1::ClimateT1());
    // The soil's figures come with the kernel building; here they are the case's own.
    b.GetGroundProperties().SetLambda(2.0f);
    b.GetGroundProperties().SetRho(2000.0f);
    auto kernel = k18599::TKernelNavigator2018::Create();
    kernel->Connect();
    kernel->SetMethodParameters(buero::Parameters());
    kernel->CalculateForDIN18599Ver2018(b);

    k18599::P0Zone& a = buero.KernelZone(buero.office);
    k18599::P2ResultsZone& r = *a.GetResultsZone();
    EXPECT_NEAR(r.GetTransmission().HT(), 167.137, 1e-3);
    double heating = 0, cooling = 0;
    // Each month is compared separately for both kinds of day, so an error that shifts energy
    // between them shows even when the year's sum still fits.
    for (int m = 0; m < k18599::MonthCount; ++m) {
        const buero::DayTypeTotals got = buero::TotalsOf(a, m);
        const buero::DayTypeTotals& want = buero::ReferenceMonths()[std::size_t(m)];
        EXPECT_NEAR(got.HeatingN, want.HeatingN, 0.02) << m;
        EXPECT_NEAR(got.HeatingW, want.HeatingW, 0.02) << m;
        EXPECT_NEAR(got.CoolingN, want.CoolingN, 0.02) << m;
        EXPECT_NEAR(got.CoolingW, want.CoolingW, 0.02) << m;
        heating += got.HeatingN + got.HeatingW;
        cooling += got.CoolingN + got.CoolingW;
    }
    EXPECT_NEAR(heating, 12629.18, 0.1);
    EXPECT_NEAR(cooling, 403.38, 0.1);
    // The building's cooling equals the office's own sum, so the store must add none.
    EXPECT_NEAR(b.GetNetEnergyResults().Cooling(0).Annual(), 403.38, 0.1);
    // Boundary 3 is the slab on ground. Fx is its ground U-value by ISO 13370 over its own U: with
    // λ 2.0, wall 0.3 m and R 2.5, d_t = 0.3 + 2 × (0.17 + 2.5 + 0.04) = 5.72 m, and U = 4 / (π ×
    // 7.5 + 5.72) × ln(π × 7.5 / 5.72 + 1) = 0.22307, so 0.22307 / 0.37 = 0.60290.
    for (const auto& element : a.GetConstructionElements())
        if (element->GetBoundary() == 3)
            EXPECT_NEAR(element->GetResultsParameter()->Fx(), 0.60290, 1e-5);
    int shadedWindows = 0;
    for (const auto& element : a.GetConstructionElements())
        for (const auto& window : element->GetWindows())
            if (window->Obstruction()) {
                ++shadedWindows;
                EXPECT_NEAR(window->GetShading().GetPart1().Factor(), 0.80, 1e-5);
                EXPECT_NEAR(window->GetShading().GetPart2().Factor(), 0.63333, 1e-5);
            }
    // The count proves that the shading checks above ran; without it a lost obstruction flag would
    // skip them unnoticed. Only the south window has an overhang.
    EXPECT_EQ(shadedWindows, 1);
}
