#pragma once
// Residential ventilation units: their properties, whether their heat recovery may be credited
// by the building's airtightness, the credited efficiency in the variant's results, and their
// description block.

#include "calc/systems/Energie.h"

#include <optional>

// The greatest n50 (1/h) with which a measured building keeps the heat recovery: 1,5, for a net
// volume of 1500 m³ or more 2,5, in KfW mode for a change of an existing building 3,0 (each
// with a margin for rounding).
double DichtheitsGrenzwert(double volNet, bool kfwAenderung);
// Whether the heat recovery is credited under the building's airtightness category: categories
// 2 to 4 never, 5 (measured) up to the limit, all others always.
bool WRGAngerechnet(int dKategorie, double n50, double grenzwert);

// The preheating of a supply-and-exhaust unit by its frost protection I7 (0 to 4) and summer bypass.
struct TVorheizung {
    int Kind, Source;
};
std::optional<TVorheizung> Vorheizung(int i7, bool sommerBypass);
// The unit's classes in the kernel's numbering: airtightness I4 (0 lower, 1 high), heat losses
// I5 (0 low, 1 medium, 2 high); nothing for other values.
std::optional<int> LuftdichtheitsKlasse(int i4);
std::optional<int> WaermeverlustKlasse(int i5);
// The description line of a frost-protection mode (2 to 5); nullptr for the others.
const char* FrostschutzZeile(int mode);

void TransferWohnungslueftung(TSystemWalk& walk);
