// The day balances of a non-residential building: 50 conditioned zones (20 elements and 10
// windows each, ground after the slab method, movable sun protection under an overhang) and 5
// unconditioned zones between them (one a sunspace before inner windows of ten offices), 12
// months, both day types, heating and cooling balance.
// Goal: under 10 ms.

#include "../../tests/kernel/TestBueroZweiZonen.h"

#include <benchmark/benchmark.h>

using namespace k18599;

static std::shared_ptr<DIN18599Building> LargeOffice()
{
    auto b = buero::Office();  // constructions, window types, profile, sun protection, climate
    constexpr int zones = 50, stores = 5;
    for (int u = 0; u < stores; ++u) {
        P0Zone* s = b->AddUnconditionedZone("lager_" + std::to_string(u), "Lager");
        s->GetGeometry().SetNetVolume(135);
        s->SetUnconditionedType(u == 0 ? 1 : 0);
        s->GetVentilation().SetN50(1.5f);
        s->GetGroundData().SetPFloorToGround(20);
        s->GetGroundData().SetWFloorToGround(0.3f);
        buero::AddElement(s, "lw_" + std::to_string(u), "wand_B", 35, 4, 90, 1, 0);
        buero::AddElement(s, "lg_" + std::to_string(u), "boden_B", 50, 0, 0, 3, 0);
    }
    for (int z = 0; z < zones; ++z) {
        const std::string n = std::to_string(z);
        P0Zone* a = b->AddZone("buero_" + n, "Büro");
        a->GetBoundaryConditions().UseProfile("p_Buero");
        a->GetGeometry().SetNetFloorArea(135);
        a->GetGeometry().SetNetVolume(405);
        a->GetVentilation().SetN50(1.5f);
        a->SetModeOpTime(1), a->SetModeNonOpTime(1), a->SetCWMode(1);
        a->GetGroundData().SetPFloorToGround(40);
        a->GetGroundData().SetWFloorToGround(0.3f);
        for (int e = 0; e < 17; ++e) {
            const int orientation = 1 + e % 8;
            P2ConstructionElement* wall =
                buero::AddElement(a, "w_" + n + "_" + std::to_string(e), "wand_A", 10, orientation, 90, 1, 3);
            if (e < 10) {
                P0Window* w = buero::AddWindow(wall, "f_" + n + "_" + std::to_string(e), "fenster_A", 2, 0.9f);
                if (orientation == 1) {
                    w->SetSolarProtection(2), w->SetGTot(0.12f), w->SetSunProtectionID("sp_1");
                    auto o = std::make_unique<CoP0Obstruction>();
                    o->SetID("v_" + n + "_" + std::to_string(e));
                    o->SetGammaHA(30);
                    w->SetObstruction(std::move(o));
                }
            }
        }
        buero::AddElement(a, "d_" + n, "dach_A", 150, 0, 0, 1, 3);
        buero::AddElement(a, "g_" + n, "boden_A", 150, 0, 0, 3, 3)->GetTemperatureCorrection().SetThermalResistance(2.5f);
        P2ConstructionElement* inner = buero::AddElement(a, "t_" + n, "wand_AB", 35, 4, 90, 2, 3);
        inner->SetBoundaryZones(2, a, b->GetZone("lager_" + std::to_string(z % stores)));
        if (z % stores == 0) {
            P0Window* w = buero::AddWindow(inner, "fi_" + n, "fenster_A", 4, 0.9f);
            w->SetSunspaceFrameFactor(0.8f), w->SetSunspaceG(0.6f);
        }
    }
    return b;
}

static void DayBalancesOfFiftyZones(benchmark::State& state)
{
    auto b = LargeOffice();
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(buero::Parameters());
    for (auto _ : state)
        benchmark::DoNotOptimize(nav->CalculateForDIN18599Ver2018(*b));
}
BENCHMARK(DayBalancesOfFiftyZones)->Unit(benchmark::kMillisecond);
