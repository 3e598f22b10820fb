/*
 * Computes heating and cooling demand per zone and month from two representative days, a usage day
 * and a non-usage day, weighted by how many of each the month holds. CalculateDayBalances drives
 * the work: it first fixes the month-independent transfer coefficients and time constants, then
 * takes each month's internal temperatures, solves the unconditioned zones' temperatures, and only
 * then balances sources against sinks in BalanceDay. That order matters, because each stage reads
 * what the one before has stored. In the paired arrays, day index 0 is the usage day and 1 the
 * non-usage day, while balance index 0 is heating and 1 cooling. The other functions hold the
 * single formulas and table look-ups, which throw a KernelError when a needed standard value is
 * absent.
 */
#include "kernel/DayBalance.h"

#include "kernel/Events.h"

#include <algorithm>

namespace k18599 {

namespace {

const char* const ConstantsFile = "Bilanzparameter.adb";
const char* const SunProtectionFile = "Sonnenschutz.adb";
const char* const ShadingFile = "Verschattung.adb";

// The position in the array is the orientation code, so the order must not change. Codes outside 0
// to 8 give "?" because the name only goes into error texts and must not fail itself.
const char* OrientationName(int32_t code)
{
    static const char* names[] = {"H", "S", "SO", "SW", "O", "W", "NW", "NO", "N"};
    return code >= 0 && code <= 8 ? names[code] : "?";
}

// The phrases are in the accusative, since MissingStandardValuesText puts them after "Für". The
// return after the switch catches a value that is none of the enumerators.
const char* ObstructionName(ObstructionKind kind)
{
    switch (kind) {
    case ObstructionKind::Horizon: return "die Horizontverschattung";
    case ObstructionKind::Overhang: return "den Überhang";
    case ObstructionKind::FinLeft: return "den Seitenblender links";
    case ObstructionKind::FinRight: return "den Seitenblender rechts";
    }
    return "die Verschattung";
}

// A daily period as one or two intervals of [0, 24): one ending before it starts runs over
// midnight.
std::vector<std::pair<double, double>> Intervals(double start, double end)
{
    // Equal start and end give an empty interval, so a full day has to be written as 0 to 24. A
    // period from 22 to 6 becomes 22 to 24 and 0 to 6.
    if (end >= start)
        return {{start, end}};
    return {{start, 24.0}, {0.0, end}};
}

// Hours shared by two daily periods, summed over the pairs of their intervals. For 22 to 6 against
// 5 to 23, the pairs 22 to 24 and 0 to 6 each share one hour with 5 to 23, which gives 2.
double Overlap(double s1, double e1, double s2, double e2)
{
    double h = 0;
    for (const auto& [a1, b1] : Intervals(s1, e1))
        for (const auto& [a2, b2] : Intervals(s2, e2))
            h += std::max(0.0, std::min(b1, b2) - std::max(a1, a2));
    return h;
}

}  // namespace

// --- Standard values -------------------------------------------------------------------------

std::string MissingStandardValuesText(const std::string& key, const std::string& file)
{
    return "Für " + key + " fehlen die Standardwerte (" + file + ").";
}

// The first row with the key and a number wins. A NaN value counts as missing, so the caller gets
// an exception and never a NaN that would spread through the balance.
double BalanceConstant(const std::vector<BalanceConstantRow>& rows, const std::string& key)
{
    for (const BalanceConstantRow& row : rows)
        if (row.Key == key && !std::isnan(row.Value))
            return double(row.Value);
    throw KernelError(MissingStandardValuesText(key, ConstantsFile));
}

double WindShieldingFactor(const std::vector<BalanceConstantRow>& rows, int32_t location)
{
    switch (location) {
    case 0: return BalanceConstant(rows, "f_w_geschuetzt");
    case 1: return BalanceConstant(rows, "f_w_mittel");
    case 3: return BalanceConstant(rows, "f_w_exponiert");
    // Code 2 lands here too, as do all codes other than 0, 1 and 3; there is no default shielding.
    default:
        throw KernelError("Die Lage der aufgeständerten Bodenplatte (" + std::to_string(location) +
                          ") ist keine der Lagen geschützt, mittel oder exponiert.");
    }
}

// One absent key throws, so a returned set of constants is complete.
BalanceConstants BalanceConstantsFrom(const std::vector<BalanceConstantRow>& rows)
{
    const auto value = [&rows](const char* key) { return BalanceConstant(rows, key); };
    BalanceConstants c;
    c.SetbackFactor = value("c_Absenkung");
    c.ShutDownFactor = value("c_Abschaltung");
    c.TauReduced = value("tau_NA");
    c.WindowAirMinimum = value("n_win_min");
    c.CouplingMinimum = value("dtheta_iz_min");
    c.CoolingA0 = value("a_C0");
    c.CoolingTau0 = value("tau_C0");
    c.HeatingA0 = value("a_H0");
    c.HeatingTau0 = value("tau_H0");
    return c;
}

// --- Day types -------------------------------------------------------------------------------

DayCounts SplitDays(int days, double annualUsageDays, bool residential)
{
    DayCounts d;
    // Annual usage days are spread evenly over the year: 250 usage days give a 31-day month 31 *
    // 250 / 365 = 21.2 usage days and 9.8 others. The counts are therefore fractions, not whole
    // days. A residential zone has usage days only.
    d.Usage = residential ? double(days) : days * std::clamp(annualUsageDays, 0.0, 365.0) / 365.0;
    d.NonUsage = days - d.Usage;
    return d;
}

// --- Operation -------------------------------------------------------------------------------

double TemperatureDrop(int32_t mode, double reducedHours, double tau, double setpoint, double thetaE, double limit,
                       const BalanceConstants& constants)
{
    const auto m = OperationMode(mode);
    if (m != OperationMode::Setback && m != OperationMode::ShutDown)
        return 0.0;
    const double share = std::clamp(reducedHours, 0.0, 24.0) / 24.0;
    const double c = m == OperationMode::Setback ? constants.SetbackFactor : constants.ShutDownFactor;
    // A tau of 0, which a zone without capacity has, gives a decay of 1 and so no damping.
    const double decay = constants.TauReduced > 0 ? std::exp(-tau / constants.TauReduced) : 0.0;
    // The maximum with 0 keeps a month warmer outside than the set point from raising the
    // temperature.
    double drop = std::max(0.0, c * share * decay * (setpoint - thetaE));
    // Only setback is capped, and the cap shrinks with the reduced hours: a limit of 4 K over 12
    // of 24 hours allows a mean drop of at most 2 K. A shut-down has no such floor.
    if (m == OperationMode::Setback)
        drop = std::min(drop, limit * share);
    return drop;
}

// --- Air change ------------------------------------------------------------------------------

double PeriodHours(double start, double end)
{
    return Overlap(start, end, 0.0, 24.0);
}

// Reduces infiltration when supply and exhaust air differ. The difference is squared, so a surplus
// either way acts alike, and a balanced unit gives 1. With e = 0.1, f = 10, n50 = 2 and a
// difference of 0.2, x is 0.1 and the factor 1 / (1 + 100 * 0.01) = 0.5.
double InfiltrationFactor(double e, double f, double n50, double supply, double exhaust)
{
    // Both are divisors below; the negated comparisons also catch NaN.
    if (!(e > 0) || !(n50 > 0))
        return 1.0;
    const double x = (supply - exhaust) / n50;
    return 1.0 / (1.0 + f / e * x * x);
}

// Averages the air change over the day by weighting the rate of each kind of hour with its
// duration, then splits the mean into infiltration, mechanical and window air.
AirChangeOutcome DayMeanAirChange(const AirChangeInput& in)
{
    const double infiltration = in.N50 * in.E;
    const double running =
        infiltration * InfiltrationFactor(in.E, in.F, in.N50, in.Supply, in.Exhaust);
    const double target = in.Volume > 0 ? in.OutdoorAirRate * in.Area / in.Volume : 0.0;
    const double usage = PeriodHours(in.UsageStart, in.UsageEnd);
    // Without a mechanical air change the unit has no running hours, whatever its schedule says,
    // so its kinds of hour drop out of the mean.
    const double vent = in.Mechanical > 0 ? PeriodHours(in.VentilationStart, in.VentilationEnd) : 0.0;
    const double both = in.Mechanical > 0 ? Overlap(in.UsageStart, in.UsageEnd, in.VentilationStart, in.VentilationEnd) : 0.0;
    // The four kinds of hour of a usage day: used with the unit running, used only, the unit
    // running only, neither.
    const double withUnit = running + in.Mechanical;
    // Windows supply what is lacking to the required rate, so the result is the larger of the two.
    // Air beyond the requirement is not cut back.
    const double rateBoth = withUnit + std::max(0.0, target - withUnit);
    const double rateUsage = infiltration + std::max(0.0, target - infiltration);
    const double rateVent = withUnit + in.WindowMinimum;
    const double rateNone = infiltration + in.WindowMinimum;
    AirChangeOutcome out;
    // Hours of neither kind follow by adding the overlap back, since it was subtracted twice. Use
    // from 8 to 18 and the unit from 6 to 18 give 24 - 10 - 12 + 10 = 12.
    out.Usage = (both * rateBoth + (usage - both) * rateUsage + (vent - both) * rateVent +
                 std::max(0.0, 24.0 - usage - vent + both) * rateNone) / 24.0;
    // On a non-usage day the unit stands still for all 24 hours, which is why the mechanical share
    // below is 0 and the infiltration unreduced.
    out.NonUsage = rateNone;
    // The rate while the zone is in use, not a daily mean; it serves the second heating load. Any
    // overlap with the unit's hours makes the rate with the unit count.
    out.UsageHours = both > 0 ? rateBoth : (usage > 0 ? rateUsage : rateNone);
    // The unit's hours reduce the infiltration; windows make up the rest of each kind of hour.
    out.Mechanical = {vent * in.Mechanical / 24.0, 0.0};
    out.Infiltration = {(vent * running + (24.0 - vent) * infiltration) / 24.0, infiltration};
    // The window share is the remainder of the mean, so the three shares add up to it.
    out.Window = {std::max(0.0, out.Usage - out.Infiltration[0] - out.Mechanical[0]), in.WindowMinimum};
    return out;
}

// --- Solar -----------------------------------------------------------------------------------

double EffectiveG(int32_t kind, double gPerp, double fw, double gTot, double share)
{
    switch (SolarProtectionKind(kind)) {
    case SolarProtectionKind::Fixed: return gTot;
    case SolarProtectionKind::Movable: return (1.0 - share) * fw * gPerp + share * gTot;
    default: return fw * gPerp;
    }
}

double SunProtectionShare(const std::vector<SunProtectionRow>& rows, int32_t control, int32_t orientation,
                          bool cooling, int month)
{
    // A row whose share for the month is NaN is passed over and the search goes on. The checked
    // access throws for a month outside the row.
    for (const SunProtectionRow& row : rows)
        if (row.Control == control && row.Orientation == orientation && row.Cooling == cooling &&
            !std::isnan(row.Share.at(std::size_t(month))))
            return row.Share.at(std::size_t(month));
    throw KernelError(MissingStandardValuesText("die Sonnenschutzsteuerung " + std::to_string(control) + " (" +
                                                    OrientationName(orientation) + ", " +
                                                    (cooling ? "Kühlfall" : "Heizfall") + ")",
                                                SunProtectionFile));
}

double ObstructionFactor(const std::vector<ShadingRow>& rows, ObstructionKind kind, int32_t orientation,
                         double angle, bool cooling)
{
    std::vector<const ShadingRow*> own;
    for (const ShadingRow& row : rows)
        if (row.Kind == int32_t(kind) && row.Orientation == orientation)
            own.push_back(&row);
    // Without rows an obstruction that does not exist needs no table and shades nothing, but a
    // real angle must not be ignored silently.
    if (own.empty()) {
        if (angle <= 0)
            return 1.0;
        throw KernelError(MissingStandardValuesText(std::string(ObstructionName(kind)) + " " +
                                                        OrientationName(orientation),
                                                    ShadingFile));
    }
    // The clamping and the interval search below need ascending angles; pointers are sorted, so
    // the caller's table stays untouched.
    std::sort(own.begin(), own.end(), [](const ShadingRow* a, const ShadingRow* b) { return a->Angle < b->Angle; });
    const auto factor = [cooling](const ShadingRow* r) { return double(cooling ? r->Cooling : r->Heating); };
    // Angles outside the table take the value at its nearest end; nothing is extrapolated.
    if (angle <= own.front()->Angle)
        return factor(own.front());
    for (std::size_t i = 1; i < own.size(); ++i)
        if (angle <= own[i]->Angle) {
            // The angle lies above the previous row's and not above this one's, so the divisor is
            // positive even if the table repeats an angle. Factors of 0.9 at 20 degrees and 0.8 at
            // 30 give 0.85 at 25.
            const double t = (angle - own[i - 1]->Angle) / (own[i]->Angle - own[i - 1]->Angle);
            return factor(own[i - 1]) + t * (factor(own[i]) - factor(own[i - 1]));
        }
    return factor(own.back());
}

// The four obstructions act as independent factors, so one without rows and without an angle
// leaves the product unchanged.
double ShadingFactor(const std::vector<ShadingRow>& rows, int32_t orientation, const ObstructionAngles& angles,
                     bool cooling)
{
    return ObstructionFactor(rows, ObstructionKind::Horizon, orientation, angles.Horizon, cooling) *
           ObstructionFactor(rows, ObstructionKind::Overhang, orientation, angles.Overhang, cooling) *
           ObstructionFactor(rows, ObstructionKind::FinLeft, orientation, angles.FinLeft, cooling) *
           ObstructionFactor(rows, ObstructionKind::FinRight, orientation, angles.FinRight, cooling);
}

// --- Coupling --------------------------------------------------------------------------------

double AdjacentFactor(double innerSum, double outside, double ground)
{
    const double total = innerSum + outside + ground;
    return total > 0 ? (outside + ground) / total : 1.0;
}

bool ZonesCoupled(double setpointA, double setpointB, double minimumDifference)
{
    // A difference equal to the minimum does not couple yet.
    return std::abs(setpointA - setpointB) > minimumDifference;
}

// Solves the steady heat balance of all unconditioned zones together, since they may border each
// other. A single node with H = 10 to outside air at 0 degrees and H = 30 to a zone at 20 gets 600
// / 40 = 15 degrees.
std::vector<double> UnconditionedTemperatures(const std::vector<UnconditionedNode>& nodes, double thetaE)
{
    const std::size_t n = nodes.size();
    std::vector<std::vector<double>> m(n, std::vector<double>(n + 1, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        const UnconditionedNode& u = nodes[i];
        double diagonal = u.Outside + u.Ground;
        // GroundTheta is already a sum of H times temperature, whereas Ground holds the sum of H
        // alone.
        double rhs = u.Outside * thetaE + u.GroundTheta + u.Gains;
        for (const auto& inner : u.Inners) {
            diagonal += inner.H;
            rhs += inner.H * inner.Theta;
        }
        for (const auto& other : u.Neighbours) {
            diagonal += other.H;
            m[i][std::size_t(other.Node)] -= other.H;
        }
        // Added, not assigned: a node that is its own neighbour has already written -H here, and
        // the two must cancel.
        m[i][i] += diagonal;
        m[i][n] = rhs;
    }
    // Gaussian elimination with partial pivoting; the matrix is diagonally dominant.
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(m[r][c]) > std::abs(m[pivot][c]))
                pivot = r;
        // Also met by a group of zones linked only to one another: their equations fix the
        // differences but not the level, so a pivot vanishes.
        if (std::abs(m[pivot][c]) < 1e-12)
            throw KernelError("Eine unbeheizte Zone ist mit keiner anderen Zone, der Außenluft oder dem Erdreich "
                              "verbunden: ihre Temperatur ist nicht bestimmt.");
        std::swap(m[c], m[pivot]);
        // Clears the column above the pivot as well as below it, which leaves a diagonal matrix,
        // so each unknown is a single division at the end.
        for (std::size_t r = 0; r < n; ++r) {
            if (r == c)
                continue;
            const double f = m[r][c] / m[c][c];
            for (std::size_t k = c; k <= n; ++k)
                m[r][k] -= f * m[c][k];
        }
    }
    std::vector<double> theta(n);
    for (std::size_t i = 0; i < n; ++i)
        theta[i] = m[i][n] / m[i][i];
    return theta;
}

// --- Day balance -----------------------------------------------------------------------------

double UtilisationParameterA(double a0, double tau0, double tau)
{
    return a0 + (tau0 > 0 ? tau / tau0 : 0.0);
}

double UtilisationFactorA(double gamma, double a)
{
    if (gamma <= 0)
        return 1.0;
    // At gamma = 1 the general formula is 0 / 0; its limit is a / (a + 1). With a = 1 that is 0.5.
    if (std::abs(gamma - 1.0) < 1e-9)
        return a / (a + 1.0);
    return (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
}

// Sorts the day's heat flows into sinks and sources and derives the demand from their ratio. With
// sinks of 1000, sources of 500 and a = 1, gamma is 0.5 and eta 0.667: heating needs 1000 - 333 =
// 667, cooling has to remove the unused 167.
DayBalanceOutcome BalanceDay(const DayBalanceInput& in)
{
    DayBalanceOutcome out;
    out.A = in.A;
    for (const HeatFlow& flow : in.Flows) {
        const double q = flow.H * (in.ThetaI - flow.Theta) * 24.0;
        // A flow from something warmer than the zone is negative and joins the internal sources
        // with its sign turned, so no sink becomes negative. H = 10 towards 25 degrees from a zone
        // at 20 adds 1200 to QI.
        if (q >= 0)
            (flow.Ventilation ? out.QV : out.QT) += q;
        else
            out.QI -= q;
    }
    out.QS = in.SolarSources * 24.0;
    out.QSsink = in.SolarSinks * 24.0;
    // Internal gains are already amounts per day, unlike the solar values, which are mean powers
    // and need the factor 24.
    out.QI += in.InternalGains;
    const double sinks = out.QT + out.QV + out.QSsink;
    const double sources = out.QS + out.QI;
    // Without sinks there is no ratio to form: nothing has to be heated, and all sources are left
    // for cooling.
    if (sinks <= 0) {
        out.Demand = in.Cooling ? sources : 0.0;
        return out;
    }
    out.Gamma = sources / sinks;
    out.Eta = UtilisationFactorA(out.Gamma, in.A);
    out.Demand = in.Cooling ? (1.0 - out.Eta) * sources : std::max(0.0, sinks - out.Eta * sources);
    return out;
}

// --- Zone results ----------------------------------------------------------------------------

double ZoneMonthOutcome::Heating() const
{
    return (Day[0].Balance[0].Demand * Day[0].Days + Day[1].Balance[0].Demand * Day[1].Days) / 1000.0;
}

double ZoneMonthOutcome::Cooling() const
{
    return (Day[0].Balance[1].Demand * Day[0].Days + Day[1].Balance[1].Demand * Day[1].Days) / 1000.0;
}

namespace {

// February has 28 days, so the year sums to the 365 that SplitDays divides by.
constexpr std::array<int, MonthCount> MonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The set temperature a zone shows its neighbours in a balance: a conditioned zone without a
// cooling set point keeps its heating temperature.
double CouplingSetpoint(const BalanceZone& z, int balance)
{
    return balance == 1 && !std::isnan(z.CoolingSetpoint) ? z.CoolingSetpoint : z.HeatingSetpoint;
}

}  // namespace

// Results stand in the order of b.Zones, with the balances filled for conditioned zones and ThetaU
// for unconditioned ones. The zone numbers in the links are used directly as indices and must lie
// within b.Zones.
std::vector<ZoneBalanceOutcome> CalculateDayBalances(const BalanceBuilding& b)
{
    const std::size_t n = b.Zones.size();
    const BalanceConstants& k = b.Constants;
    std::vector<ZoneBalanceOutcome> out(n);
    // Unconditioned zones as nodes of the solve.
    std::vector<int> node(n, -1);
    int nodes = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!b.Zones[i].Conditioned)
            node[i] = nodes++;

    // The links of each zone, in the order of the links, with the zone on their other side.
    struct ZoneLink {
        std::size_t Other;
        double H;
    };
    std::vector<std::vector<ZoneLink>> links(n);
    for (const BalanceLink& l : b.Links) {
        links[std::size_t(l.ZoneA)].push_back({std::size_t(l.ZoneB), l.H});
        // A link from a zone to itself is entered once, not twice.
        if (l.ZoneB != l.ZoneA)
            links[std::size_t(l.ZoneB)].push_back({std::size_t(l.ZoneA), l.H});
    }

    // The month-independent coefficients.
    std::vector<double> innerSum(n, 0.0);
    // For each unconditioned zone, the sum of its links to conditioned zones, the inner side in
    // AdjacentFactor.
    for (const BalanceLink& l : b.Links) {
        const bool ca = b.Zones[std::size_t(l.ZoneA)].Conditioned, cb = b.Zones[std::size_t(l.ZoneB)].Conditioned;
        if (ca && !cb)
            innerSum[std::size_t(l.ZoneB)] += l.H;
        if (cb && !ca)
            innerSum[std::size_t(l.ZoneA)] += l.H;
    }
    std::vector<double> groundSum(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        for (const auto& g : b.Zones[i].Grounds)
            groundSum[i] += g.H;
    for (std::size_t i = 0; i < n; ++i) {
        const BalanceZone& z = b.Zones[i];
        if (!z.Conditioned)
            continue;
        ZoneBalanceOutcome& o = out[i];
        // Uses the heating values of Outside, and the result determines tau for both balances.
        // Links between conditioned zones do not enter HT; they appear later as flows in the day
        // balance.
        o.HT = z.Outside[0] + groundSum[i];
        for (const ZoneLink& l : links[i]) {
            if (b.Zones[l.Other].Conditioned)
                continue;
            const BalanceZone& u = b.Zones[l.Other];
            o.HT += AdjacentFactor(innerSum[l.Other], u.Outside[0], groundSum[l.Other]) * l.H;
        }
        const AirChangeOutcome air = DayMeanAirChange(z.Air);
        // Gives the air change the form of a transfer coefficient, so that it can be added to HT.
        o.HV = {0.34 * z.Volume * air.Usage, 0.34 * z.Volume * air.NonUsage};
        o.Air = air;
        o.HVUsageHours = 0.34 * z.Volume * air.UsageHours;
        // Tau is capacity over total coefficient, separately for each day type because their air
        // change differs. It has to be known before the month loop, where both the temperature
        // drop and the utilisation read it.
        for (int d = 0; d < 2; ++d)
            o.Tau[std::size_t(d)] = z.Capacity > 0 && o.HT + o.HV[std::size_t(d)] > 0
                                        ? z.Capacity / (o.HT + o.HV[std::size_t(d)]) : 0.0;
        if (!std::isnan(b.DesignTemperature)) {
            // The first load uses the day-mean air change of a usage day, the second the rate
            // during the hours of use.
            o.HeatingLoad1 = (o.HT + o.HV[0]) * (z.HeatingSetpoint - b.DesignTemperature);
            o.HeatingLoad2 = (o.HT + o.HVUsageHours) * (z.HeatingSetpoint - b.DesignTemperature);
        }
    }

    DayBalanceInput in;  // its flows' storage serves every day balance
    for (int m = 0; m < MonthCount; ++m) {
        const double thetaE = b.ThetaE[std::size_t(m)];
        // Days and set temperatures of every conditioned zone.
        std::vector<std::array<double, 2>> mean(n, {0.0, 0.0});  // day-weighted, per balance
        for (std::size_t i = 0; i < n; ++i) {
            const BalanceZone& z = b.Zones[i];
            if (!z.Conditioned)
                continue;
            ZoneMonthOutcome& mo = out[i].Months[std::size_t(m)];
            const int days = MonthDays[std::size_t(m)];
            const DayCounts dc = SplitDays(days, z.AnnualUsageDays, z.Residential);
            mo.Day[0].Days = dc.Usage;
            mo.Day[1].Days = dc.NonUsage;
            // A usage day is reduced outside its heating hours, so 14 heating hours leave 10; a
            // non-usage day is reduced throughout.
            const double reduced[2] = {24.0 - std::clamp(z.HeatingHours, 0.0, 24.0), 24.0};
            const int32_t modes[2] = {z.ModeOpTime, z.ModeNonOpTime};
            for (int d = 0; d < 2; ++d) {
                DayTypeOutcome& day = mo.Day[std::size_t(d)];
                day.ThetaI[0] = z.HeatingSetpoint - TemperatureDrop(modes[d], reduced[d], out[i].Tau[std::size_t(d)],
                                                                    z.HeatingSetpoint, thetaE, z.SetbackLimit, k);
                // Cooling knows no reduced operation, so both day types share the set point.
                day.ThetaI[1] = CouplingSetpoint(z, 1);
                // The weights are the day counts over the month's length: 20 days at 20 degrees
                // and 10 at 17 give a mean of 19. Neighbours see this mean, not the temperature of
                // a single day type.
                for (int bal = 0; bal < 2; ++bal)
                    mean[i][std::size_t(bal)] += day.ThetaI[std::size_t(bal)] * day.Days / days;
            }
        }
        // Starts only after the means of all zones are complete, as a zone may border one with a
        // higher index.
        for (int bal = 0; bal < 2; ++bal) {
            // The unconditioned zones' temperatures of this balance.
            std::vector<UnconditionedNode> un(static_cast<std::size_t>(nodes));
            for (std::size_t i = 0; i < n; ++i) {
                if (node[i] < 0)
                    continue;
                const BalanceZone& z = b.Zones[i];
                UnconditionedNode& u = un[std::size_t(node[i])];
                u.Outside = z.Outside[std::size_t(bal)];
                for (const auto& g : z.Grounds) {
                    u.Ground += g.H;
                    u.GroundTheta += g.H * g.Theta[std::size_t(m)];
                }
                // The equation system works with powers, so the daily service gains are divided by
                // 24, while the solar values already are powers.
                u.Gains = z.SolarSources[std::size_t(bal)][std::size_t(m)] - z.SolarSinks[std::size_t(bal)][std::size_t(m)] +
                          z.ServiceGains[std::size_t(m)] / 24.0;
            }
            // A link between two unconditioned zones couples two unknowns and is entered at both;
            // one to a conditioned zone brings a known temperature. Links between conditioned
            // zones add nothing here.
            for (const BalanceLink& l : b.Links) {
                const int na = node[std::size_t(l.ZoneA)], nb = node[std::size_t(l.ZoneB)];
                if (na >= 0 && nb >= 0) {
                    un[std::size_t(na)].Neighbours.push_back({nb, l.H});
                    un[std::size_t(nb)].Neighbours.push_back({na, l.H});
                } else if (na >= 0) {
                    un[std::size_t(na)].Inners.push_back({l.H, mean[std::size_t(l.ZoneB)][std::size_t(bal)]});
                } else if (nb >= 0) {
                    un[std::size_t(nb)].Inners.push_back({l.H, mean[std::size_t(l.ZoneA)][std::size_t(bal)]});
                }
            }
            const std::vector<double> thetaU = UnconditionedTemperatures(un, thetaE);
            for (std::size_t i = 0; i < n; ++i)
                if (node[i] >= 0)
                    out[i].Months[std::size_t(m)].ThetaU[std::size_t(bal)] = thetaU[std::size_t(node[i])];

            // The day balances of the conditioned zones.
            for (std::size_t i = 0; i < n; ++i) {
                const BalanceZone& z = b.Zones[i];
                if (!z.Conditioned)
                    continue;
                // A zone without a cooling set point has no cooling balance, though it still shows
                // its neighbours its heating temperature.
                if (bal == 1 && std::isnan(z.CoolingSetpoint))
                    continue;
                ZoneBalanceOutcome& o = out[i];
                for (int d = 0; d < 2; ++d) {
                    DayTypeOutcome& day = o.Months[std::size_t(m)].Day[std::size_t(d)];
                    if (bal == 1 && d == 1 && z.CoolingOff)
                        continue;
                    in.ThetaI = day.ThetaI[std::size_t(bal)];
                    in.Cooling = bal == 1;
                    // Clearing keeps the allocated storage but must happen for each day, or the
                    // flows of the previous one would count again.
                    in.Flows.clear();
                    in.Flows.push_back({z.Outside[std::size_t(bal)], thetaE, false});
                    in.Flows.push_back({o.HV[std::size_t(d)], thetaE, true});
                    for (const auto& g : z.Grounds)
                        in.Flows.push_back({g.H, g.Theta[std::size_t(m)], false});
                    for (const ZoneLink& l : links[i]) {
                        const BalanceZone& oz = b.Zones[l.Other];
                        // An unconditioned neighbour always exchanges heat. Between conditioned
                        // zones the set points decide whether there is a flow, so a setback alone
                        // does not couple two equal zones; once coupled, the flow uses the
                        // neighbour's monthly mean.
                        if (!oz.Conditioned)
                            in.Flows.push_back({l.H, thetaU[std::size_t(node[l.Other])], false});
                        else if (ZonesCoupled(CouplingSetpoint(z, bal), CouplingSetpoint(oz, bal), k.CouplingMinimum))
                            in.Flows.push_back({l.H, mean[l.Other][std::size_t(bal)], false});
                    }
                    in.SolarSources = z.SolarSources[std::size_t(bal)][std::size_t(m)];
                    in.SolarSinks = z.SolarSinks[std::size_t(bal)][std::size_t(m)];
                    // The gains per area arise on usage days only, the service gains on both day
                    // types.
                    in.InternalGains = (d == 0 ? z.InternalGains * z.Area : 0.0) + z.ServiceGains[std::size_t(m)];
                    const double tau = o.Tau[std::size_t(d)];
                    in.A = bal == 0 ? UtilisationParameterA(k.HeatingA0, k.HeatingTau0, tau)
                                   : UtilisationParameterA(k.CoolingA0, k.CoolingTau0, tau);
                    day.Balance[std::size_t(bal)] = BalanceDay(in);
                }
            }
        }
        // Heating hours: months whose heating ratio stays within (a + 1)/a of the usage day.
        for (std::size_t i = 0; i < n; ++i) {
            if (!b.Zones[i].Conditioned)
                continue;
            ZoneMonthOutcome& mo = out[i].Months[std::size_t(m)];
            // Both day types are weighted by their days into one ratio for the month, so a month
            // is judged as a whole.
            double sources = 0, sinks = 0;
            for (const DayTypeOutcome& day : mo.Day) {
                const DayBalanceOutcome& h = day.Balance[0];
                sources += (h.QS + h.QI) * day.Days;
                sinks += (h.QT + h.QV + h.QSsink) * day.Days;
            }
            // Sources without any sink give an infinite ratio, and a month without either gives 0;
            // neither is a heating month, since that also requires sinks.
            mo.HeatingGamma = sinks > 0 ? sources / sinks : (sources > 0 ? INFINITY : 0.0);
            const double a = UtilisationParameterA(k.HeatingA0, k.HeatingTau0, out[i].Tau[0]);
            // The limit falls towards 1 as a grows: a = 1 allows a ratio of 2, a = 4 only 1.25. A
            // month within it counts with all its hours, 744 for January.
            mo.HeatingMonth = sinks > 0 && mo.HeatingGamma <= (a + 1.0) / a;
            if (mo.HeatingMonth)
                out[i].HeatingHours += 24.0 * MonthDays[std::size_t(m)];
        }
    }
    return out;
}

}  // namespace k18599
