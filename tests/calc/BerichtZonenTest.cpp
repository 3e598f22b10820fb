// The report's view of the zones: the solar data of the windows (all numbers are test data).

#include "calc/BerichtZonen.h"
#include "platform/os/Numbers.h"
#include "platform/os/Errors.h"

#include "BerichtKernelFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace k18599;

struct Fixture {
    TBerichtKernelFixture f;
    P0Zone& z = f.Zone(4, "Büro", 100);

    P0Window& Fenster(const std::string& element, float orientation, float tilt)
    {
        P2ConstructionElement* e = z.AddConstructionElement("b_" + element, element);
        e->SetBoundary(1, &z);
        e->SetArea(10);
        e->SetOrientation(orientation);
        e->SetTilt(tilt);
        return *e->AddWindow("f_" + element, "Fenster " + element);
    }
    TBKZonendaten Daten() const { return TBKZonen(f.Building).Daten("z_4"); }
};

std::array<float, 12> Jeden(float v)
{
    std::array<float, 12> a;
    a.fill(v);
    return a;
}

}  // namespace

TEST(BerichtZonen, TheWindowsTakeTheIrradianceOfTheirElementsPlaneAndTheirSolarResults)
{
    Fixture x;
    // Horizontal 100, south 90° 50, south 60° 80, west 90° 30 W/m².
    x.f.Klima({{0, 100}, {CaseIndex(1, 3), 80}, {CaseIndex(1, 4), 50}, {CaseIndex(5, 4), 30}});
    P0Window& sued = x.Fenster("Sued", 1, 90);
    sued.SetSunProtectionID("sp_1");
    sued.GetSolarResults().SetEffectiveSolarFactor(0.6f);
    sued.GetSolarResults().GetTransmittance().SetGEff(0.45f);
    x.Fenster("Dach", 1, 0).SetSolarProtection(2);
    x.Fenster("Schraeg", 1, 75);  // between 60° and 90°
    x.Fenster("West", 5, 90);
    // An element without windows needs no irradiance: its case is missing.
    P2ConstructionElement* nord = x.z.AddConstructionElement("b_Nord", "Nord");
    nord->SetOrientation(8);
    nord->SetTilt(90);

    const TBKZonendaten d = x.Daten();
    ASSERT_EQ(d.Bauteile_.size(), 5u);
    struct Fall {
        std::size_t element;
        float strahlung;
        bool sonnenschutz;
    };
    for (const Fall& c : {Fall{0, 50, false}, Fall{1, 100, true}, Fall{2, 65, false}, Fall{3, 30, false}}) {
        SCOPED_TRACE(d.Bauteile_[c.element].Name);
        ASSERT_EQ(d.Bauteile_[c.element].Fenster.size(), 1u);
        const TBKFenster& w = d.Bauteile_[c.element].Fenster[0];
        EXPECT_EQ(w.Strahlung, Jeden(c.strahlung));
        // Only the sun-protection kind counts, not a sun protection named without one.
        EXPECT_EQ(w.Sonnenschutz, c.sonnenschutz);
    }
    EXPECT_FLOAT_EQ(d.Bauteile_[0].Fenster[0].GEff, 0.6f);
    EXPECT_FLOAT_EQ(d.Bauteile_[0].Fenster[0].G2, 0.45f);
    // Solar results the balance never wrote read as not computed, never as 0.
    EXPECT_TRUE(IsNotComputedMark(d.Bauteile_[1].Fenster[0].GEff));
    EXPECT_TRUE(IsNotComputedMark(d.Bauteile_[1].Fenster[0].G2));
}

TEST(BerichtZonen, AClimateWithoutTheCaseOfAnElementRaisesAndNoClimateReads0)
{
    Fixture x;
    x.Fenster("Sued", 1, 90);
    EXPECT_EQ(x.Daten().Bauteile_[0].Fenster[0].Strahlung, Jeden(0));

    x.f.Klima({{0, 100}});
    try {
        x.Daten();
        FAIL() << "no error";
    } catch (const EKernelException& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Rechenkern: Keine Einstrahlung für das Bauteil \"Sued\": Der Klimazone "
                                                 "\"Testklima\" fehlen die Strahlungswerte des Falls 4."));
    }
}
