#pragma once
// The two-zone office under the test climate T1: an office A (15 × 10 m) beside an unheated
// store B (5 × 10 m), both 3,5 m high, with the method rows the case was worked with. The rows
// are the test's own (tests/fixtures/kernel holds the same rows as files); no standard figures.

#include "TestKlimaT1.h"

#include "kernel/Navigator.h"

#include <memory>

namespace buero {

// The rows of the fixture files, as the kernel takes them.
inline void AddFixtureRows(k18599::MethodParameters& p)
{
    using namespace k18599;
    p.BalanceConstants = {{"c_Absenkung", 0.25f, "-", "Test"}, {"c_Abschaltung", 0.50f, "-", "Test"},
                          {"tau_NA", 200.0f, "h", "Test"},     {"n_win_min", 0.08f, "1/h", "Test"},
                          {"dtheta_iz_min", 5.0f, "K", "Test"}, {"a_C0", 1.0f, "-", "Test"},
                          {"tau_C0", 16.0f, "h", "Test"},       {"e_wind", 0.07f, "-", "Test"},
                          {"f_wind", 15.0f, "-", "Test"}};
    testkonstanten::Add(p.BalanceConstants);
    p.SunProtection = {{1, 1, false, {0, 0, 0, 0.2f, 0.4f, 0.5f, 0.5f, 0.5f, 0.3f, 0, 0, 0}},
                       {1, 1, true, {0.3f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.8f, 0.8f, 0.6f, 0.4f, 0.3f, 0.3f}}};
    p.Shading = {{int32_t(ObstructionKind::Overhang), 1, 0.0f, 1.0f, 1.0f},
                 {int32_t(ObstructionKind::Overhang), 1, 45.0f, 0.70f, 0.45f}};
}

inline std::shared_ptr<k18599::MethodParameters> Parameters()
{
    auto p = std::make_shared<k18599::MethodParameters>();
    AddFixtureRows(*p);
    return p;
}

struct Options {
    int32_t modeNonOp = 1;    // mode of the non-usage days
    int32_t modeOp = 1;
    bool sunProtection = true;
    double mechanical = 0;    // balanced unit, 1/h
    bool storeHeated = false; // B as a conditioned zone at 15 °C
};

inline k18599::CoP10UserProfile* AddOfficeProfile(k18599::DIN18599Building& b, const std::string& id,
                                                   float heating, float cooling, float outdoorAir, float gainsP,
                                                   float gainsE)
{
    auto p = std::make_unique<k18599::CoP10UserProfile>();
    p->SetID(id);
    p->SetName(id);
    p->SetAnnualUsageDays(250);
    p->SetUsageStart(7), p->SetUsageEnd(18);
    p->SetHeatingStart(7), p->SetHeatingEnd(18);
    p->SetVentilationStart(7), p->SetVentilationEnd(18);
    p->SetHeatingSetpoint(heating);
    p->SetCoolingSetpoint(cooling);
    p->SetSetbackTemperatureDifference(4);
    p->SetOutdoorAirRate(outdoorAir);
    p->SetInternalGainsPersons(gainsP);
    p->SetInternalGainsEquipment(gainsE);
    return b.AddUserProfile(std::move(p));
}

inline k18599::P2ConstructionElement* AddElement(k18599::P0Zone* z, const std::string& id, const std::string& c,
                                                 float area, int orientation, float tilt, int32_t boundary,
                                                 int32_t surcharge)
{
    k18599::P2ConstructionElement* e = z->AddConstructionElement(id, id);
    e->SetConstructionID(c);
    e->SetArea(area);
    e->SetOrientation(float(orientation));
    e->SetTilt(tilt);
    e->SetVertical(tilt >= 90);
    e->SetEmissivity(0.9f);
    e->SetThermalBridgeSurcharge(surcharge);
    e->SetBoundary(boundary, z);
    return e;
}

inline k18599::P0Window* AddWindow(k18599::P2ConstructionElement* e, const std::string& id, const std::string& type,
                                   float area, float fv)
{
    k18599::P0Window* w = e->AddWindow(id, id);
    w->SetWindowTypeID(type);
    w->SetArea(area);
    w->SetFv(fv);
    w->SetFw(0.9f);
    return w;
}

inline std::shared_ptr<k18599::DIN18599Building> Office(const Options& o = {})
{
    using namespace k18599;
    auto b = std::make_shared<DIN18599Building>();
    b->SetClimaticZone(t1::ClimateT1());
    b->GetGroundProperties().SetLambda(2.0f);
    b->GetGroundProperties().SetRho(2000.0f);
    AddOfficeProfile(*b, "p_Buero", 21, 24, 2.5f, 30, 60);

    const auto outside = [&b](const char* id, float u, float alpha) {
        P2Construction* c = b->AddConstruction(id, id, u);
        c->SetAbsorption(alpha);
        c->SetAa(0.04f);
    };
    outside("wand_A", 0.24f, 0.5f);
    outside("dach_A", 0.18f, 0.8f);
    outside("wand_B", 0.8f, 0.5f);
    outside("dach_B", 0.5f, 0.8f);
    b->AddConstruction("boden_A", "boden_A", 0.37f);
    b->AddConstruction("boden_B", "boden_B", 0.0f);  // the ground flow of B follows from R_f
    b->AddConstruction("wand_AB", "wand_AB", 0.45f);
    P0WindowType* wa = b->AddWindowType("fenster_A", "fenster_A");
    wa->SetU(1.1f), wa->SetG(0.55f), wa->SetFrameFactor(0.7f);
    P0WindowType* wb = b->AddWindowType("fenster_B", "fenster_B");
    wb->SetU(2.8f), wb->SetG(0.75f), wb->SetFrameFactor(0.7f);
    b->AddSunProtection("sp_1", "Jalousie")->SetSolarProtectionControl(1);

    P0Zone* a = b->AddZone("z_A", "Büro");
    a->GetBoundaryConditions().UseProfile("p_Buero");
    a->GetGeometry().SetNetFloorArea(135);
    a->GetGeometry().SetNetVolume(405);
    a->GetVentilation().SetN50(1.5f);
    a->SetWindProtectionE(0.07f);
    a->SetWindProtectionF(15.0f);
    a->SetModeOpTime(o.modeOp);
    a->SetModeNonOpTime(o.modeNonOp);
    a->SetCWMode(1);
    a->GetGroundData().SetPFloorToGround(40);
    a->GetGroundData().SetWFloorToGround(0.3f);
    if (o.mechanical > 0)
        a->GetVentilation().GetAirHandlingUnit().SetMechanicalAirChange(float(o.mechanical));

    P0Zone* s = o.storeHeated ? b->AddZone("z_B", "Lager") : b->AddUnconditionedZone("z_B", "Lager");
    s->GetGeometry().SetNetFloorArea(45);
    s->GetGeometry().SetNetVolume(135);
    s->GetVentilation().SetN50(1.5f);
    s->SetWindProtectionE(0.07f);
    s->SetWindProtectionF(15.0f);
    s->GetGroundData().SetPFloorToGround(20);
    s->GetGroundData().SetWFloorToGround(0.3f);
    if (o.storeHeated) {
        AddOfficeProfile(*b, "p_Lager", 15, 0, 0.5f, 0, 0);
        s->GetBoundaryConditions().UseProfile("p_Lager");
        s->SetCWMode(1);
    }

    P0Window* south = AddWindow(AddElement(a, "A_S", "wand_A", 27.5f, 1, 90, 1, 3), "F_A_S", "fenster_A", 25, 0.9f);
    if (o.sunProtection) {
        south->SetSolarProtection(2);
        south->SetGTot(0.12f);
        south->SetSunProtectionID("sp_1");
    }
    auto overhang = std::make_unique<CoP0Obstruction>();
    overhang->SetID("v_A_S");
    overhang->SetGammaHA(30);
    south->SetObstruction(std::move(overhang));
    AddWindow(AddElement(a, "A_W", "wand_A", 25, 5, 90, 1, 3), "F_A_W", "fenster_A", 10, 0.9f);
    AddWindow(AddElement(a, "A_N", "wand_A", 46.5f, 8, 90, 1, 3), "F_A_N", "fenster_A", 6, 0.9f);
    AddElement(a, "A_D", "dach_A", 150, 0, 0, 1, 3);
    AddElement(a, "A_G", "boden_A", 150, 0, 0, 3, 3)->GetTemperatureCorrection().SetThermalResistance(2.5f);
    AddElement(a, "A_B", "wand_AB", 35, 4, 90, 2, 3)->SetBoundaryZones(2, a, s);

    AddElement(s, "B_O", "wand_B", 35, 4, 90, 1, 0);
    AddElement(s, "B_S", "wand_B", 17.5f, 1, 90, 1, 0);
    AddWindow(AddElement(s, "B_N", "wand_B", 15.5f, 8, 90, 1, 0), "F_B_N", "fenster_B", 2, 1.0f);
    AddElement(s, "B_D", "dach_B", 50, 0, 0, 1, 0);
    AddElement(s, "B_G", "boden_B", 50, 0, 0, 3, 0);
    return b;
}

// The monthly net demands of a zone in kWh, from its stored per-day values.
struct DayTypeTotals {
    double HeatingN = 0, HeatingW = 0, CoolingN = 0, CoolingW = 0;
};
inline DayTypeTotals TotalsOf(k18599::P0Zone& z, int m)
{
    const float dN = z.GetResultsParameter().GetUsageDays().Month(m);
    const float dW = z.GetResultsParameter().GetNonUsageDays().Month(m);
    const k18599::MonthBalance& mb = z.GetResultsZone()->GetMonthlyBalances()->Item(m);
    return {mb.GetUsageDay().HeatingDemand() * dN, mb.GetNonUsageDay().HeatingDemand() * dW,
            mb.GetUsageDay().CoolingDemand() * dN, mb.GetNonUsageDay().CoolingDemand() * dW};
}

// The case worked by hand: Q_h,b and Q_c,b of A per month and day type, kWh.
inline const std::array<DayTypeTotals, k18599::MonthCount>& ReferenceMonths()
{
    static const std::array<DayTypeTotals, k18599::MonthCount> months{{
        {1721.41, 644.83, 1.14, 0.00},
        {1395.04, 516.05, 2.06, 0.02},
        {1095.08, 411.13, 5.50, 0.13},
        {674.83, 260.97, 13.11, 0.57},
        {280.96, 118.67, 41.40, 3.05},
        {96.44, 46.49, 73.48, 6.34},
        {25.78, 14.71, 118.56, 11.51},
        {48.87, 25.54, 81.96, 5.95},
        {251.66, 108.71, 26.76, 1.07},
        {683.86, 267.52, 7.84, 0.14},
        {1227.40, 468.00, 1.82, 0.01},
        {1631.78, 613.47, 0.95, 0.00},
    }};
    return months;
}

}  // namespace buero
