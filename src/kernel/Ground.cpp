/*
 * Computes heat-transfer coefficients to the ground from geometry and soil data, and monthly
 * ground temperatures from a slab outcome. The slab, basement and elevated-floor calculations
 * first settle the perimeter, return early with NoFlow if an input they need is not positive, and
 * otherwise go through SlabU0. The basement runs the slab calculation and then overwrites its
 * steady part. Its outcome must exist before BasementWallUOf is called.
 */
#include "kernel/Ground.h"

#include <algorithm>
#include <numbers>

namespace k18599 {

namespace {
constexpr double SecondsPerYear = 3.15e7;
constexpr double InnerSurfaceResistance = 0.17;  // downward heat flow, m²K/W
constexpr double OuterSurfaceResistance = 0.04;
}  // namespace

double PeriodicPenetrationDepth(const GroundProperties& ground)
{
    // The default soil gives √(3.15e7 · 2 / (π · 2e6)) ≈ 3.17 m.
    return std::sqrt(SecondsPerYear * ground.Lambda / (std::numbers::pi * ground.HeatCapacity));
}

double SlabU0(double lambda, double bPrime, double dt)
{
    // The branches meet at dt = B', both at about 0.686 · λ/B', so the switch causes no real jump.
    if (dt < bPrime)
        return 2.0 * lambda / (std::numbers::pi * bPrime + dt) * std::log(std::numbers::pi * bPrime / dt + 1.0);
    return lambda / (0.457 * bPrime + dt);
}

double EdgeInsulationPsi(double lambda, double dt, const EdgeInsulation& edge)
{
    if (!edge.Present || edge.Width <= 0)
        return 0.0;
    // The extra equivalent thickness of the insulation over the soil it replaces.
    const double extra = lambda * edge.Resistance - edge.Thickness;
    // λ 2, resistance 1 and thickness 0.1 give an extra of 1.9 m. At zero or below, the insulation
    // is no better than the soil it replaces, and the formula would turn positive.
    if (extra <= 0)
        return 0.0;
    const double d = edge.Vertical ? 2.0 * edge.Width : edge.Width;
    return -lambda / std::numbers::pi * (std::log(d / dt + 1.0) - std::log(d / (dt + extra) + 1.0));
}

SlabOutcome CalculateHeatTransferToGroundDIN13370(const SlabInput& slab, const GroundProperties& ground)
{
    SlabOutcome out;
    double perimeter = slab.Perimeter;
    if (std::isnan(perimeter) && slab.BPrimeGiven > 0)
        perimeter = 2.0 * slab.Area / slab.BPrimeGiven;
    // The negated tests also catch NaN, so a perimeter neither given nor derivable ends here.
    if (!(perimeter > 0) || !(slab.Area > 0)) {
        out.NoFlow = true;
        return out;
    }
    const double lambda = ground.Lambda;
    out.BPrime = slab.Area / (0.5 * perimeter);
    out.EquivalentThickness =
        slab.WallThickness + lambda * (InnerSurfaceResistance + slab.FloorResistance + OuterSurfaceResistance);
    const double dt = out.EquivalentThickness;
    out.U0 = SlabU0(lambda, out.BPrime, dt);
    out.PsiEdge = EdgeInsulationPsi(lambda, dt, slab.Edge);
    out.Hg = slab.Area * out.U0 + perimeter * out.PsiEdge;
    const double delta = PeriodicPenetrationDepth(ground);
    out.Hpe = 0.37 * perimeter * lambda * std::log(delta / dt + 1.0);
    // With δ 3.17 and dt 0.72 this is 1.5 - 0.42 · ln(3.17 / 1.72) ≈ 1.24 months.
    out.PhaseShift = 1.5 - 0.42 * std::log(delta / (dt + 1.0));
    return out;
}

namespace {
double PerimeterOf(double area, double perimeter, double bPrimeGiven)
{
    if (std::isnan(perimeter) && bPrimeGiven > 0)
        return 2.0 * area / bPrimeGiven;
    return perimeter;
}
}  // namespace

double BasementFloorU(double lambda, double bPrime, double dt, double depth)
{
    return SlabU0(lambda, bPrime, dt + 0.5 * depth);
}

double BasementWallU(double lambda, double depth, double dt, double dw)
{
    // Both values are divisors below; a depth of 0 means no wall area touches the ground.
    if (!(depth > 0) || !(dw > 0))
        return 0.0;
    // The floor's thickness counts only up to the wall's own.
    const double d = std::min(dt, dw);
    return 2.0 * lambda / (std::numbers::pi * depth) * (1.0 + 0.5 * d / (d + depth)) * std::log(depth / dw + 1.0);
}

BasementOutcome CalculateBasementDIN13370(const BasementInput& basement, const GroundProperties& ground)
{
    BasementOutcome out;
    const SlabInput& f = basement.Floor;
    const double perimeter = PerimeterOf(f.Area, f.Perimeter, f.BPrimeGiven);
    if (!(perimeter > 0) || !(f.Area > 0)) {
        out.NoFlow = true;
        out.Periodic.NoFlow = true;
        return out;
    }
    SlabInput plain = f;
    plain.Perimeter = perimeter;
    plain.Edge = {};
    out.Periodic = CalculateHeatTransferToGroundDIN13370(plain, ground);
    // 100 m² of wall on a 40 m perimeter give 2.5 m. A negative wall area counts as depth 0, which
    // leaves the floor a plain slab.
    out.Depth = std::max(0.0, basement.WallArea) / perimeter;
    out.FloorU = BasementFloorU(ground.Lambda, out.Periodic.BPrime, out.Periodic.EquivalentThickness, out.Depth);
    out.FloorH = f.Area * out.FloorU;
    // Only the steady part takes the depth into account; Hpe and PhaseShift keep the slab's
    // values.
    out.Periodic.U0 = out.FloorU;
    out.Periodic.Hg = out.FloorH;  // the walls join through BasementWallUOf
    return out;
}

double BasementWallUOf(const BasementOutcome& basement, double lambda, double wallU)
{
    if (basement.NoFlow || !(wallU > 0))
        return 0.0;
    return BasementWallU(lambda, basement.Depth, basement.Periodic.EquivalentThickness, lambda / wallU);
}

ElevatedFloorOutcome CalculateElevatedFloorDIN13370(const ElevatedFloorInput& floor, const GroundProperties& ground)
{
    ElevatedFloorOutcome out;
    const double perimeter = PerimeterOf(floor.Area, floor.Perimeter, floor.BPrimeGiven);
    if (!(perimeter > 0) || !(floor.Area > 0) || !(floor.FloorU > 0)) {
        out.NoFlow = true;
        return out;
    }
    const double lambda = ground.Lambda;
    out.BPrime = floor.Area / (0.5 * perimeter);
    const double dg =
        floor.WallThickness + lambda * (InnerSurfaceResistance + floor.BottomResistance + OuterSurfaceResistance);
    out.Ug = SlabU0(lambda, out.BPrime, dg);
    out.Ux = (2.0 * floor.Height * floor.WallU + floor.VentilationCoefficient * floor.OpeningsPerPerimeter *
                                                     floor.WindSpeed * floor.WindShielding) /
             out.BPrime;
    // The floor lies in series with the crawl space, whose ground and air paths are parallel:
    // FloorU 0.5 and Ug + Ux 1.5 give 1 / (2 + 0.667) ≈ 0.375.
    out.U = 1.0 / (1.0 / floor.FloorU + 1.0 / (out.Ug + out.Ux));
    out.H = floor.Area * out.U;
    return out;
}

double GroundTemperature(const SlabOutcome& slab, const std::array<double, MonthCount>& thetaE, int month)
{
    double mean = 0;
    for (double t : thetaE)
        mean += t;
    mean /= MonthCount;
    // Without a positive Hg to divide by, the annual mean stands for every month.
    if (slab.NoFlow || slab.Hg <= 0)
        return mean;
    const auto [lo, hi] = std::minmax_element(thetaE.begin(), thetaE.end());
    const double amplitude = (*hi - *lo) / 2.0;
    const int coldest = int(lo - thetaE.begin());  // months counted from 0 on both sides
    // The cosine peaks PhaseShift months after the coldest: with month 0 coldest and a shift of
    // 1.24, the ground is coldest in month 1.
    return mean - slab.Hpe / slab.Hg * amplitude *
                      std::cos(2.0 * std::numbers::pi * (month - coldest - slab.PhaseShift) / 12.0);
}

}  // namespace k18599
