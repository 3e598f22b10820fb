// The report's view of the zones: the solar data of the windows (all numbers are test data).

#include "calc/BerichtZonen.h"
#include "platform/os/Numbers.h"
#include "platform/os/Errors.h"

#include "BerichtKernelFixture.h"
#include "../kernel/TestBoxT1.h"
#include "../kernel/TestBueroZweiZonen.h"
#include "kernel/Balance.h"
#include "kernel/DayBalance.h"
#include "kernel/Navigator.h"

#include <gtest/gtest.h>

#include <string>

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

// The window rows of the zone section (0,024 × A × F_F × F × Σ d_m × I_m each) sum to the zone's
// solar gains Q_S once the opaque elements gain nothing (absorption 0 leaves them only the sky's
// sink), in the monthly balance of a dwelling and in the day balance of an office; each window's
// monthly record sums to its year and its F is g_eff × F_S × F_V.
namespace {

// The dwelling box in the monthly balance and the office in the day balance, calculated, with
// their opaque elements made to gain no sun.
struct TFall {
    const char* name;
    std::shared_ptr<DIN18599Building> b;
    std::shared_ptr<MethodParameters> p;
    const char* zone;
    std::vector<const char*> constructions;
};

std::vector<TFall> Berechnet()
{
    std::vector<TFall> faelle{{"Wohnen", t1::Box(), t1::Parameters(), "z_1", {"aufbau_1", "aufbau_2"}},
                              {"Büro", buero::Office(), buero::Parameters(), "z_A", {"wand_A", "dach_A", "wand_B", "dach_B"}}};
    for (TFall& c : faelle) {
        for (const char* id : c.constructions)
            c.b->GetConstruction(id)->SetAbsorption(0);
        auto nav = TKernelNavigator2018::Create();
        nav->Connect();
        nav->SetMethodParameters(c.p);
        nav->CalculateForDIN18599Ver2018(*c.b);
    }
    return faelle;
}

}  // namespace

TEST(BerichtZonen, TheWindowRowsSumToTheZonesSolarGains)
{
    for (TFall& c : Berechnet()) {
        SCOPED_TRACE(c.name);

        P0Zone& zone = *c.b->GetZone(c.zone);
        double zoneQs = 0;
        for (int m = 0; m < 12; ++m) {
            const MonthBalance& mb = zone.GetResultsZone()->GetMonthlyBalances()->Item(m);
            zoneQs += double(mb.GetUsageDay().SolarSources()) * zone.GetResultsParameter().GetUsageDays().Month(m) +
                      double(mb.GetNonUsageDay().SolarSources()) * zone.GetResultsParameter().GetNonUsageDays().Month(m);
        }
        ASSERT_GT(zoneQs, 100);

        const TBKZonendaten d = TBKZonen(c.b).Daten(c.zone);
        double rows = 0;
        int windows = 0;
        for (const TBKBauteil& e : d.Bauteile_)
            for (const TBKFenster& f : e.Fenster) {
                double sun = 0;
                for (int m = 0; m < 12; ++m)
                    sun += double(DaysOfMonth[std::size_t(m)]) * f.Strahlung[std::size_t(m)];
                rows += 0.024 * f.Flaeche * f.FF * f.GEff * sun;
                ++windows;
            }
        EXPECT_GT(windows, 2);
        EXPECT_NEAR(rows, zoneQs, 1e-4 * zoneQs);

        for (const auto& element : zone.GetConstructionElements())
            for (const auto& window : element->GetWindows()) {
                const P2WindowSolarResults& r = window->GetSolarResults();
                double months = 0;
                for (int m = 0; m < 12; ++m)
                    months += r.SolarGains().Month(m);
                EXPECT_NEAR(r.SolarGains().Annual(), months, 1e-3 * months) << window->Name();
                EXPECT_NEAR(r.EffectiveSolarFactor(), r.GetTransmittance().GEff() * r.ShadingFactor() * window->Fv(), 1e-5)
                    << window->Name();
                EXPECT_FLOAT_EQ(r.FrameFactor(), 0.7f) << window->Name();
                EXPECT_FLOAT_EQ(r.IncidenceFactor(), 0.9f) << window->Name();
            }
    }
}

// The balance tables' parameter a is the one the kernel formed its utilisation factor with, in
// the monthly balance of a dwelling and in the day balance of an office; the third energy of the
// day balance, which the kernel's balance does not have, reads as not computed, and so do the
// cooling figures of the dwelling's monthly balance, which forms no cooling balance.
TEST(BerichtZonen, TheBalanceParameterIsTheUtilisationFactorsOwn)
{
    for (TFall& c : Berechnet()) {
        SCOPED_TRACE(c.name);
        const TBKZonen zonen(c.b);
        int checked = 0;
        for (int m = 0; m < 12; ++m) {
            const TBKZonenmonat monat = zonen.Monat(c.zone, m);
            for (const TBKTagesbilanz* t : {&monat.HeizungN, &monat.HeizungNN}) {
                EXPECT_TRUE(IsNotComputedMark(t->Dritte)) << m;
                if (!(t->Bedarf > 0))
                    continue;
                EXPECT_GT(t->Parameter2, 0) << m;
                EXPECT_NEAR(UtilisationFactorA(t->Gamma, t->Parameter2), t->Eta, 1e-4) << m;
                ++checked;
            }
            // The dwelling's monthly balance forms no cooling balance: its figures are not
            // computed; the office's day balance forms them.
            const bool wohnen = std::string(c.name) == "Wohnen";
            for (const TBKTagesbilanz* t : {&monat.KuehlungN, &monat.KuehlungNN}) {
                EXPECT_EQ(IsNotComputedMark(t->Eta), wohnen) << m;
                EXPECT_EQ(IsNotComputedMark(t->Parameter2), wohnen) << m;
                EXPECT_EQ(IsNotComputedMark(t->Bedarf), wohnen) << m;
            }
        }
        EXPECT_GT(checked, 3);
    }
}

// The monthly coefficients of the zone section: infiltration, window airing and the mechanical
// part make up H_V on both kinds of day, each H is 0,34 · n · V of the same volume, and the
// infiltration is n50 · e; the heating hours of the months sum to the year's.
TEST(BerichtZonen, TheMonthlyCoefficientsSplitTheVentilationIntoItsParts)
{
    for (TFall& c : Berechnet()) {
        SCOPED_TRACE(c.name);
        const TBKZonen zonen(c.b);
        const double infiltration = c.b->GetZone(c.zone)->GetVentilation().N50() * 0.07;
        double hours = 0;
        for (int m = 0; m < 12; ++m) {
            const TBKZonenmonat monat = zonen.Monat(c.zone, m);
            const MonthBalance& mb = c.b->GetZone(c.zone)->GetResultsZone()->GetMonthlyBalances()->Item(m);
            hours += mb.GetUsageDay().HeatingHours() + mb.GetNonUsageDay().HeatingHours();
            const bool dayTypes = monat.Nichtnutzungstage > 0;
            for (const std::array<float, 9>* k : {&monat.Koeffizienten, &monat.KoeffizientenNN}) {
                if (k == &monat.KoeffizientenNN && !dayTypes)
                    continue;
                const std::array<float, 9>& x = *k;
                EXPECT_GT(x[8], 0) << m;
                EXPECT_NEAR(x[1] + x[3] + x[5], x[8], 1e-3) << m;
                EXPECT_NEAR(x[2], infiltration, 1e-6) << m;
                EXPECT_NEAR(x[3] / x[2], x[5] / x[4], 1e-2) << m;
            }
        }
        EXPECT_NEAR(hours, c.b->GetZone(c.zone)->GetResultsZone()->GetMonthlyBalances()->HeatingHoursPerYear(), 1e-3);
        EXPECT_GT(hours, 0);
    }
}
