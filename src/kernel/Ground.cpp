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
    return std::sqrt(SecondsPerYear * ground.Lambda / (std::numbers::pi * ground.HeatCapacity));
}

double SlabU0(double lambda, double bPrime, double dt)
{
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
    out.PhaseShift = 1.5 - 0.42 * std::log(delta / (dt + 1.0));
    return out;
}

double GroundTemperature(const SlabOutcome& slab, const std::array<double, MonthCount>& thetaE, int month)
{
    double mean = 0;
    for (double t : thetaE)
        mean += t;
    mean /= MonthCount;
    if (slab.NoFlow || slab.Hg <= 0)
        return mean;
    const auto [lo, hi] = std::minmax_element(thetaE.begin(), thetaE.end());
    const double amplitude = (*hi - *lo) / 2.0;
    const int coldest = int(lo - thetaE.begin());  // months counted from 0 on both sides
    return mean - slab.Hpe / slab.Hg * amplitude *
                      std::cos(2.0 * std::numbers::pi * (month - coldest - slab.PhaseShift) / 12.0);
}

}  // namespace k18599
