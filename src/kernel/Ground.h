#pragma once
// Heat transfer to the ground after DIN EN ISO 13370 for a slab on ground: the steady
// coefficient H_g from the characteristic dimension B' and the equivalent thickness d_t, and the
// monthly ground temperature from the periodic coefficient H_pe and the phase shift β.
// Plain numbers in, plain numbers out; no kernel objects.

#include "kernel/Property.h"

#include <array>
#include <cmath>

namespace k18599 {

struct GroundProperties {
    double Lambda = 2.0;          // thermal conductivity of the soil, W/(mK)
    double HeatCapacity = 2.0e6;  // volumetric heat capacity ρc of the soil, J/(m³K)
};

// Edge insulation along the perimeter: horizontal (width D) or vertical (depth D, which counts
// twice), with its thermal resistance and thickness.
struct EdgeInsulation {
    bool Present = false;
    bool Vertical = false;
    double Width = 0;       // D, m
    double Resistance = 0;  // R_n, m²K/W
    double Thickness = 0;   // d_n, m
};

struct SlabInput {
    double Area = 0;          // A, m²
    double Perimeter = NAN;   // P, m; NaN: not given (see the B' below); 0: no edge toward outside
    double BPrimeGiven = NAN; // B' of the element, used to take P = 2A/B' when P is not given
    double WallThickness = 0; // w, m
    double FloorResistance = 0;  // R_f, m²K/W
    EdgeInsulation Edge;
};

struct SlabOutcome {
    bool NoFlow = false;  // perimeter 0: the floor loses nothing to the ground
    double BPrime = 0, EquivalentThickness = 0, U0 = 0, PsiEdge = 0;
    double Hg = 0;        // steady coefficient, W/K
    double Hpe = 0;       // periodic coefficient toward outside, W/K
    double PhaseShift = 0;  // β in months
};

// The penetration depth δ of the annual temperature wave, m.
double PeriodicPenetrationDepth(const GroundProperties& ground);
// U_0 of the slab from B' and d_t: the better-insulated branch when d_t ≥ B'.
double SlabU0(double lambda, double bPrime, double dt);
// ψ_g,e of an edge insulation; negative (it reduces the loss).
double EdgeInsulationPsi(double lambda, double dt, const EdgeInsulation& edge);
SlabOutcome CalculateHeatTransferToGroundDIN13370(const SlabInput& slab, const GroundProperties& ground);

// θ_g,m in °C of month m (0..11) under the outdoor temperatures: their annual mean shifted by
// the periodic part against the coldest month.
double GroundTemperature(const SlabOutcome& slab, const std::array<double, MonthCount>& thetaE, int month);

}  // namespace k18599
