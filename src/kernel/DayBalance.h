#pragma once
// The monthly balances of conditioned zones with usage and non-usage days, a heating and a
// cooling balance, reduced operation, sun protection and shading, and zones coupled through
// unconditioned zones and through each other. Layers of pure functions, each tested on its own:
// day types, operation, air change, solar, coupling, the day balance, and the zone results that
// run them per month (no iteration: the unconditioned zones follow from one linear solve).

#include "kernel/Ground.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace k18599 {

// --- Standard values -------------------------------------------------------------------------

// "Für <Kennung> fehlen die Standardwerte (<Datei>)."
std::string MissingStandardValuesText(const std::string& key, const std::string& file);

// A row of "Bilanzparameter.adb".
struct BalanceConstantRow {
    std::string Key;  // "c_Absenkung" …
    float Value = NAN;
    std::string Unit, Section;
};

// The constants the balance needs; each comes from its row.
struct BalanceConstants {
    double SetbackFactor = 0;      // c_Absenkung
    double ShutDownFactor = 0;     // c_Abschaltung
    double TauReduced = 0;         // τ_NA, h
    double WindowAirMinimum = 0;   // n_win,min, 1/h
    double CouplingMinimum = 0;    // Δθ_iz,min, K
    double CoolingA0 = 0;          // a_C0
    double CoolingTau0 = 0;        // τ_C0, h
    double HeatingA0 = 0;          // a_H0
    double HeatingTau0 = 0;        // τ_H0, h
};
// Throws KernelError with the missing-row message naming the first key without a value.
BalanceConstants BalanceConstantsFrom(const std::vector<BalanceConstantRow>& rows);
// One constant by its key; throws KernelError with the missing-row message without a value.
double BalanceConstant(const std::vector<BalanceConstantRow>& rows, const std::string& key);
// The wind shielding factor f_w of an elevated floor's crawl space by the building's location
// (0 sheltered, 1 average, 3 exposed), from its row.
double WindShieldingFactor(const std::vector<BalanceConstantRow>& rows, int32_t location);

// A row of "Sonnenschutz.adb": the monthly share a of the time a movable protection is active.
struct SunProtectionRow {
    int32_t Control = 0;      // SolarProtectionControl
    int32_t Orientation = 0;  // 1..8 = S, SO, SW, O, W, NW, NO, N; 0 horizontal
    bool Cooling = false;     // balance: heating (false) or cooling
    std::array<float, MonthCount> Share{};
};

enum class ObstructionKind : int32_t { Horizon = 1, Overhang = 2, FinLeft = 3, FinRight = 4 };
// A row of "Verschattung.adb": the shading factors of one obstruction angle.
struct ShadingRow {
    int32_t Kind = 0;         // ObstructionKind
    int32_t Orientation = 0;
    float Angle = 0;          // degrees
    float Heating = 1, Cooling = 1;  // F_S,h and F_S,c
};

// --- Day types -------------------------------------------------------------------------------

struct DayCounts {
    double Usage = 0, NonUsage = 0;
};
// The usage and non-usage days of a month of d days: d·(annual usage days)/365; residential
// zones use every day.
DayCounts SplitDays(int days, double annualUsageDays, bool residential);

// --- Operation -------------------------------------------------------------------------------

enum class OperationMode : int32_t { Continuous = 0, Setback = 1, ShutDown = 2 };
// The drop Δθ in K of the day-mean heating temperature for reduced operation over tRed hours:
// c·(t_red/24)·e^(−τ/τ_NA)·(θ_soll − θe), never negative; a setback is held at
// limit·t_red/24 (limit the profile's permitted drop).
double TemperatureDrop(int32_t mode, double reducedHours, double tau, double setpoint, double thetaE, double limit,
                       const BalanceConstants& constants);

// --- Air change ------------------------------------------------------------------------------

// The hours of a daily period from start to end (h of the day); one ending before it starts runs
// over midnight.
double PeriodHours(double start, double end);

// The share of infiltration left while a ventilation unit runs with the unbalanced flow
// nSup − nEta (1/h): 1/(1 + (f/e)·((nSup − nEta)/n50)²); 1 for a balanced unit.
double InfiltrationFactor(double e, double f, double n50, double supply, double exhaust);

struct AirChangeInput {
    double N50 = 0, E = 0.07, F = 15;
    double OutdoorAirRate = 0;  // m³/(h m²) of the profile
    double Area = 0, Volume = 0;
    double UsageStart = 0, UsageEnd = 24;
    double VentilationStart = 0, VentilationEnd = 0;  // of the unit
    double Mechanical = 0;      // n_mech while the unit runs, 1/h
    double Supply = 0, Exhaust = 0;  // 1/h, for the infiltration while it runs
    double WindowMinimum = 0;   // n_win,min
};
struct AirChangeOutcome {
    double Usage = 0, NonUsage = 0;  // day means, 1/h
    double UsageHours = 0;           // the rate during the usage hours
    // The day means by their part (1/h), usage and non-usage day: infiltration, window airing,
    // the unit's mechanical air change. Each day's three sum to its mean.
    std::array<double, 2> Infiltration{}, Window{}, Mechanical{};
};
// Infiltration, window airing (in usage hours up to the profile's outdoor air, otherwise the
// minimum) and the unit's mechanical air change, averaged over a usage and a non-usage day.
AirChangeOutcome DayMeanAirChange(const AirChangeInput& in);

// --- Solar -----------------------------------------------------------------------------------

enum class SolarProtectionKind : int32_t { None = 0, Fixed = 1, Movable = 2 };
// g_eff of a glazing: F_W·g⊥ without protection, g_tot with a fixed one, the mix by the active
// share a with a movable one.
double EffectiveG(int32_t kind, double gPerp, double fw, double gTot, double share);
// The active share of a movable protection; throws with the missing-row message without a row.
double SunProtectionShare(const std::vector<SunProtectionRow>& rows, int32_t control, int32_t orientation,
                          bool cooling, int month);

struct ObstructionAngles {
    double Horizon = 0, Overhang = 0, FinLeft = 0, FinRight = 0;
};
// F_S of one obstruction: linear in the angle between the rows of its kind and orientation,
// held at the first and last rows; an angle of 0 without rows shades nothing.
double ObstructionFactor(const std::vector<ShadingRow>& rows, ObstructionKind kind, int32_t orientation,
                         double angle, bool cooling);
// The product over the obstructions of a window.
double ShadingFactor(const std::vector<ShadingRow>& rows, int32_t orientation, const ObstructionAngles& angles,
                     bool cooling);

// --- Coupling --------------------------------------------------------------------------------

// b_u = (H_ue + H_ug)/(Σ H_iu + H_ue + H_ug) of an unconditioned zone.
double AdjacentFactor(double innerSum, double outside, double ground);
// Two conditioned zones exchange heat in a balance when their set points differ by more than
// the minimum difference.
bool ZonesCoupled(double setpointA, double setpointB, double minimumDifference);

// One unconditioned zone in the linear solve of a month and balance.
struct UnconditionedNode {
    double Outside = 0;      // H_ue (transmission and air), W/K
    double Ground = 0;       // Σ H_ug
    double GroundTheta = 0;  // Σ H_ug·θ_g, W
    double Gains = 0;        // (Q_S − Q_S,sink + Q_I)/t, W
    struct Inner {
        double H, Theta;     // toward a conditioned zone at its day-weighted temperature
    };
    std::vector<Inner> Inners;
    struct Neighbour {
        int Node;
        double H;            // toward another unconditioned zone
    };
    std::vector<Neighbour> Neighbours;
};
// θ_u of every node at the outdoor temperature; each node's balance counts its neighbours on
// both sides. Throws KernelError for a node that exchanges heat with nothing.
std::vector<double> UnconditionedTemperatures(const std::vector<UnconditionedNode>& nodes, double thetaE);

// --- Day balance -----------------------------------------------------------------------------

struct HeatFlow {
    double H = 0;      // W/K
    double Theta = 0;  // the temperature on the other side, °C
    bool Ventilation = false;
};
struct DayBalanceInput {
    double ThetaI = 0;
    std::vector<HeatFlow> Flows;
    double SolarSources = 0, SolarSinks = 0;  // W, monthly means
    double InternalGains = 0;                 // Wh per day
    double A = 1;                             // the exponent a of the utilisation factor
    bool Cooling = false;
};
// Per day in Wh. Flows out of the zone are sinks (Q_T, Q_V); flows into it are sources and
// stay in Q_I, so Q_h = Q_T + Q_V + Q_S,sink − η·(Q_S + Q_I) holds on these values.
struct DayBalanceOutcome {
    double QT = 0, QV = 0, QSsink = 0, QS = 0, QI = 0;
    double Gamma = 0, Eta = 0;
    double A = 0;       // the numerical parameter a of the utilisation factor
    double Demand = 0;  // Q_h,b or Q_c,b
};
// η for γ and the exponent a; a/(a+1) at γ = 1.
double UtilisationFactorA(double gamma, double a);
// The numerical parameter a = a0 + τ/τ0 of a utilisation factor (τ0 0: a0).
double UtilisationParameterA(double a0, double tau0, double tau);
// Heating: Q_h = Q_sink − η·Q_source; cooling: Q_c = (1 − η)·Q_source. Without sinks η is 0.
DayBalanceOutcome BalanceDay(const DayBalanceInput& in);

// --- Zone results ----------------------------------------------------------------------------

// What the month loop needs of one zone, as plain numbers.
struct BalanceZone {
    std::string ID;
    bool Conditioned = true;
    bool Residential = false;
    // Conditioned zones.
    double Area = 0, Volume = 0, Capacity = 0;
    double HeatingSetpoint = 20, CoolingSetpoint = NAN, SetbackLimit = 0;
    int32_t ModeOpTime = 0, ModeNonOpTime = 0;
    bool CoolingOff = false;
    double AnnualUsageDays = 365;
    double HeatingHours = 24;      // t_h per usage day
    double InternalGains = 0;      // Wh/(m² d) on usage days
    // Heat the building services leave in the zone, on every day of the month (Wh/d).
    std::array<double, MonthCount> ServiceGains{};
    AirChangeInput Air;
    // Every zone. Toward outside air per balance (0 heating, 1 cooling): elements, their
    // thermal bridges, elements whose Fx comes from the table; unconditioned zones add their air.
    std::array<double, 2> Outside{};
    struct GroundPart {
        double H = 0;
        std::array<double, MonthCount> Theta{};
    };
    std::vector<GroundPart> Grounds;
    // Monthly mean solar sources and sinks in W per balance.
    std::array<std::array<double, MonthCount>, 2> SolarSources{}, SolarSinks{};
};
// An element between two zones, U·A in W/K.
struct BalanceLink {
    int ZoneA = 0, ZoneB = 0;
    double H = 0;
};
struct BalanceBuilding {
    std::vector<BalanceZone> Zones;
    std::vector<BalanceLink> Links;
    std::array<double, MonthCount> ThetaE{};
    double DesignTemperature = NAN;  // θe,A; NaN: no heating load
    BalanceConstants Constants;
};

struct DayTypeOutcome {
    double Days = 0;
    std::array<double, 2> ThetaI{};  // heating and cooling set temperature of the day
    std::array<DayBalanceOutcome, 2> Balance{};
};
struct ZoneMonthOutcome {
    std::array<DayTypeOutcome, 2> Day{};  // usage, non-usage
    std::array<double, 2> ThetaU{};       // unconditioned zones: per balance
    double HeatingGamma = 0;              // γ_h over both day types
    bool HeatingMonth = false;            // the month counts to the heating time
    // Monthly totals in kWh.
    double Heating() const;
    double Cooling() const;
};
struct ZoneBalanceOutcome {
    double HT = 0;                       // W/K
    std::array<double, 2> HV{}, Tau{};   // usage, non-usage
    AirChangeOutcome Air;                // the air changes H_V is made of
    double HVUsageHours = 0;
    double HeatingLoad1 = 0, HeatingLoad2 = 0;  // W
    double HeatingHours = 0;             // h per year
    std::array<ZoneMonthOutcome, MonthCount> Months{};
};
// Runs the months for every zone (unconditioned zones only get θ_u).
std::vector<ZoneBalanceOutcome> CalculateDayBalances(const BalanceBuilding& building);

}  // namespace k18599
