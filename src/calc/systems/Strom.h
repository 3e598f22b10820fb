#pragma once
// Electricity made on the site into the kernel: the renewable generation unit's settings,
// batteries, photovoltaic systems with their peak-power coefficient and system performance
// factor, and wind turbines; each with its block of the renewable-electricity description and
// the variant's photovoltaic area, nominal power and kinds of renewable electricity.

#include "calc/systems/Energie.h"

#include <QString>

// One row of the cell technologies of photovoltaic modules.
struct TPVTechnologie {
    int I1;
    const char* Zeile;           // the description line
    int ModuleType;              // the kernel's module-type code
    bool Kristallin;             // standard k_pk of the kernel; else the product's W2
    double fPerf[3];             // system performance factor by the ventilation I2 0, 1, 2
};
// The row of I1; nullptr outside 0 to 6.
const TPVTechnologie* PVTechnologie(int i1);

void RegisterStromHandlers(TSystemHandlers& handlers);
