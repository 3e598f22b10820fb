#pragma once
// The monthly heating balance of a conditioned zone, in layers: each function takes plain
// numbers (or one kernel object) and is tested on its own; CalculateZoneHeating runs them for
// one zone and fills its result objects.
//
// The first stage of the physics keeps it simple: one day type (every day a usage day), no
// reduced operation, no sun protection, shading factor 1, the air change of infiltration and
// windows only, zones coupled only through Fx, and no heating demand in a month whose outdoor
// temperature reaches the set point.

#include "kernel/Climate.h"
#include "kernel/Objects.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace k18599 {

constexpr std::array<int, MonthCount> DaysOfMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// --- Transmission ----------------------------------------------------------------------------

// Whether an element borders the outside air itself: boundary 1, and either not flagged for the
// Fx table or flagged with an outside-air case (0 walls, 1 roofs). The envelope step flags every
// element of a zone that is not cooled for the table, so only the case tells an element toward
// an unheated space outside the zones (boundary 1 too) from one toward outside air.
bool FacesOutsideAir(P2ConstructionElement& element);
// Fx for heating of an element: 1 toward outside air, 0 for adiabatic boundaries (0 and 5), the
// table's row of its case for the ground, unconditioned zones and unheated spaces. Throws
// KernelError naming the case when the table has no row for it.
float ElementFx(P2ConstructionElement& element, const std::vector<FxRow>& table);
// The row of a case for B' (m) and R (m²K/W); nullptr when none matches.
const FxRow* FindFxRow(const std::vector<FxRow>& table, int32_t fxCase, float bPrime, float r);

// The lump-sum thermal-bridge surcharge ΔU_WB in W/(m²K) of an element's code (4: its own value;
// 1 without a proof, 2 inner insulation, 3 and 7 by catalogue category A and B: the rows
// "dU_WB_ohne", "dU_WB_Innendaemmung", "dU_WB_A", "dU_WB_B"); 0 for no surcharge and for code 5,
// whose bridges are entered one by one. Throws KernelError with the missing-row message.
float ThermalBridgeSurchargeOf(int32_t code, float ownValue, const std::vector<BalanceConstantRow>& rows);
// The thermal bridges of an element in W/K, the one rule of both balances: its own linear bridges
// (code 5) or its surcharge on the area of the element and its windows. Only the elements of the
// thermal envelope carry them (boundaries 1 to 3: outside air, an unconditioned zone, the ground,
// the slab included), each weighted as the balance weights the element's transmission: weight is
// the element's Fx where the balance takes the element through its Fx, else 1.
double ElementThermalBridges(P2ConstructionElement& element, double weight,
                             const std::vector<BalanceConstantRow>& rows);
// The thermal-bridge loss a zone carries beside its elements' (mode 5: the detailed bridges), W/K.
double ZoneThermalBridges(const P0Zone& zone);

struct TransmissionCoefficients {
    double HT = 0;   // W/K, thermal bridges included
    double HWB = 0;  // of it the thermal bridges
};

// The side of the envelope an element of the zone holder forms (the kind of its thermal-bridge
// results): 1 outside air or an unheated space, 2 an unconditioned zone, 3 the ground; 0 when it
// bounds no conditioned zone (inside the conditioned zones, adiabatic, or between unconditioned
// zones).
int32_t EnvelopeKind(const DIN18599Building& building, const P0Zone& holder, const P2ConstructionElement& element);

// The heat-transferring envelope: every element that bounds a conditioned zone with its windows.
double EnvelopeAreaOf(const DIN18599Building& building);

// The elements toward an unconditioned zone that a zone holds for another, conditioned zone,
// by the identity of the zone they name, in the order of the zones and their elements.
using HeldElements = std::unordered_map<std::string, std::vector<P2ConstructionElement*>>;
HeldElements ElementsHeldForZones(const DIN18599Building& building);

// H_T of a zone: Σ Fx·U·A of its elements and windows, and of the elements toward an
// unconditioned zone that this zone's neighbour holds, plus the thermal bridges. A loop over
// zones passes the building's held elements, gathered once.
TransmissionCoefficients ZoneTransmission(const DIN18599Building& building, P0Zone& zone,
                                          const MethodParameters& parameters);
TransmissionCoefficients ZoneTransmission(const DIN18599Building& building, P0Zone& zone,
                                          const MethodParameters& parameters, const HeldElements& held);

// --- Ventilation -----------------------------------------------------------------------------

// The net air volume in m³: residential the share "f_Ve_bis3" of Ve up to three storeys, else
// "f_Ve_ab4"; otherwise the zone's net volume.
double VentilationVolume(bool residential, double grossVolume, double netVolume, int storeys,
                         const std::vector<BalanceConstantRow>& rows);
// n in 1/h: infiltration n50·e, the windows up to the hygienic air change left by infiltration
// and the mechanical air change, and the mechanical part less the heat recovered from it
// (heatRecovery: the credited efficiency η_WRG).
double AirChangeRate(double n50, double e, double hygienic, double mechanical, double heatRecovery = 0);
// The parts of that air change (1/h): infiltration n50·e, window airing up to the hygienic air
// change, the mechanical air change after heat recovery.
struct AirChangeParts {
    double Infiltration = 0, Window = 0, Mechanical = 0;
};
AirChangeParts AirChangePartsOf(double n50, double e, double hygienic, double mechanical, double heatRecovery = 0);
// H_V in W/K.
double VentilationCoefficient(double volume, double airChange);
// The wind-shielding coefficients e and f of a zone's infiltration: the zone's own (the free mode
// passes the variant's), else the rows "e_wind" and "f_wind" of the balance constants. Throws
// KernelError with the missing-row message for a coefficient that has neither.
double WindShieldingE(const P0Zone& zone, const std::vector<BalanceConstantRow>& rows);
double WindShieldingF(const P0Zone& zone, const std::vector<BalanceConstantRow>& rows);

// --- Solar -----------------------------------------------------------------------------------

// F_w of a window for non-perpendicular incidence: its own, else the row "F_w".
double WindowFw(const P0Window& window, const std::vector<BalanceConstantRow>& rows);
// Keeps a window's solar record of the heating balance: its F_F, F_W and F_S, its gains of each
// month (kWh) and, from them and the irradiance of its element's plane (W/m² by month), the
// effective solar factor F and the g_eff of the year (0 where the window gets no sun).
void SetWindowSolarResults(P0Window& window, double frameFactor, double fw, double fs,
                           const std::array<double, MonthCount>& gains, const std::array<float, MonthCount>& irradiance);
// The radiation of an opaque element toward the sky: h_r = (h_r per unit emissivity)·ε, the mean
// difference Δθ_er of the outside air to the sky and the element's form factor toward the sky,
// for tilts up to 45° and above.
struct SkyRadiation {
    double HrPerEmissivity = 0;  // W/(m²K), row "h_r_eps"
    double DeltaThetaEr = 0;     // K, row "dtheta_er"
    double FormFactorUpTo45 = 0, FormFactorAbove45 = 0;  // rows "F_f_bis45", "F_f_ueber45"
};
// Throws KernelError with the missing-row message naming the first key without a value.
SkyRadiation SkyRadiationFrom(const std::vector<BalanceConstantRow>& rows);

// Solar gain of a window in W at irradiance I (W/m²).
double WindowSolarGain(double frameFactor, double area, double g, double fw, double fs, double fv, double irradiance);
// Solar term of an opaque element toward outside air in W: positive a gain, negative a sink
// (radiation to the sky).
double OpaqueSolarGain(double rse, double u, double area, double absorption, double emissivity, double tilt,
                       double irradiance, const SkyRadiation& sky);

// --- Balance ---------------------------------------------------------------------------------

// τ in h; 0 when there is no heat transfer.
double TimeConstant(double capacity, double ht, double hv);
// η of the heat sources for the ratio γ of sources to sinks, the time constant τ and the
// parameters a0, τ0 of a = a0 + τ/τ0.
double UtilisationFactor(double gamma, double tau, double a0, double tau0);

// One month in kWh.
struct MonthInput {
    double HT = 0, HV = 0, tau = 0;
    double a0 = NAN, tau0 = NAN;  // of the utilisation factor
    double thetaI = 0, thetaE = 0;
    double hours = 0;
    double solarGains = 0;   // kWh
    double solarSinks = 0;   // kWh
    double internalGains = 0;  // kWh
};
struct MonthOutcome {
    double QT = 0, QV = 0, QSsink = 0, QS = 0, QI = 0;
    double gamma = 0, eta = 0, Qhb = 0;
    double a = 0;  // the numerical parameter of the utilisation factor (0 without a0)
};
MonthOutcome BalanceMonth(const MonthInput& in);

// The design heating load in W.
double HeatingLoad(double ht, double hv, double thetaI, double thetaDesign);

// --- Zone ------------------------------------------------------------------------------------

// The construction of an element and the type of a window; KernelError naming the element or
// window when it is not present.
const P2Construction& ConstructionOf(const DIN18599Building& building, const P2ConstructionElement& element);
const P0WindowType& WindowTypeOf(const DIN18599Building& building, const P0Window& window);
// The usage profile of a zone: the building's own or the catalogue's; KernelError when absent.
UsageProfileRow ProfileOf(const DIN18599Building& building, P0Zone& zone, const MethodParameters& parameters);
// n50 in 1/h: measured, or the figure of the zone's airtightness category.
double N50Of(P0Zone& zone, const MethodParameters& parameters);

// What one zone's balance gives beside its result objects.
struct ZoneHeatingOutcome {
    std::array<double, MonthCount> NetHeating{};  // Q_h,b in kWh
    std::array<float, MonthCount> UsageDays{};
    std::array<float, MonthCount> NonUsageDays{};
    std::array<double, MonthCount> NetCooling{};  // Q_c,b in kWh
    float FacadeArea = 0;
    std::vector<float> ElementFx;  // in the order of the zone's elements
    bool HeatingLoadMissing = false;  // the climate has no design value A: no heating load
};

// The monthly heating balance of a conditioned zone under the climate, written into results.
// Throws KernelError with a German message when a figure the balance needs is missing; without
// the climate's design value A only the heating load stays 0 (HeatingLoadMissing). gains: heat
// the building services leave in the zone (kWh a month), an uncontrolled internal source.
ZoneHeatingOutcome CalculateZoneHeating(DIN18599Building& building, P0Zone& zone,
                                        const CoP10ClimaticZone& climate, const MethodParameters& parameters,
                                        ZoneResults& results, const std::array<double, MonthCount>* gains = nullptr,
                                        const HeldElements* held = nullptr);

}  // namespace k18599
