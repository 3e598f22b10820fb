#pragma once
// Heat transfer to the ground after DIN EN ISO 13370 for a slab on ground, a heated basement and
// an elevated floor: the steady coefficient H_g from the characteristic dimension B' and the
// equivalent thickness d_t, and the monthly ground temperature from the periodic coefficient
// H_pe and the phase shift β. Plain numbers in, plain numbers out; no kernel objects.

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

// A basement: its floor A below ground at depth z = (wall area toward the ground)/P. The floor
// follows the slab with d_t + z/2 in place of d_t; the walls lose U_bw each, from the floor's d_t
// and their own equivalent thickness d_w = λ/U_w (the wall's U holds its surface resistances).
struct BasementInput {
    SlabInput Floor;      // area, perimeter, w and R_f of the basement floor
    double WallArea = 0;  // Σ A of the walls toward the ground, m²
};
struct BasementOutcome {
    bool NoFlow = false;
    double Depth = 0;     // z, m
    double FloorU = 0;    // U_bf
    double FloorH = 0;    // A·U_bf, W/K
    // The ground temperature of floor and walls: H_g of both, H_pe and β at the basement's
    // perimeter as for a slab.
    SlabOutcome Periodic;
};
double BasementFloorU(double lambda, double bPrime, double dt, double depth);
double BasementWallU(double lambda, double depth, double dt, double dw);
BasementOutcome CalculateBasementDIN13370(const BasementInput& basement, const GroundProperties& ground);
// U_bw of a basement wall of U-value wallU (its d_w = λ/U_w).
double BasementWallUOf(const BasementOutcome& basement, double lambda, double wallU);

// An elevated floor over a ventilated crawl space, toward outside air:
// U = 1/(1/U_f + 1/(U_g + U_x)), U_g the crawl space's bottom as a slab without edge and
// U_x = 2·h·U_w/B' + c·ε·v·f_w/B' for its walls and ventilation.
struct ElevatedFloorInput {
    double Area = 0;
    double Perimeter = NAN, BPrimeGiven = NAN;  // as for the slab
    double WallThickness = 0;      // w, m
    double FloorU = 0;             // U_f of the floor itself, W/(m²K)
    double BottomResistance = 0;   // R_g of insulation at the bottom of the crawl space, m²K/W
    double WallU = 0;              // U_w of the crawl-space walls above ground
    double Height = 0;             // h of the floor above the ground outside, m
    double OpeningsPerPerimeter = 0;  // ε, m²/m
    double WindSpeed = 0;          // v at 10 m height, m/s
    double WindShielding = 0;      // f_w of the location
    double VentilationCoefficient = 0;  // c of the crawl space's ventilation term
};
struct ElevatedFloorOutcome {
    bool NoFlow = false;
    double BPrime = 0, Ug = 0, Ux = 0, U = 0;
    double H = 0;  // A·U, W/K, toward outside air
};
ElevatedFloorOutcome CalculateElevatedFloorDIN13370(const ElevatedFloorInput& floor, const GroundProperties& ground);

// θ_g,m in °C of month m (0..11) under the outdoor temperatures: their annual mean shifted by
// the periodic part against the coldest month.
double GroundTemperature(const SlabOutcome& slab, const std::array<double, MonthCount>& thetaE, int month);

}  // namespace k18599
