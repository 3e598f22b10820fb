#pragma once
// Reference values for tests of the law calculations: test data of our own, not the law's
// figures, for every law version and building kind, so that a proof calculation forms its
// reference building.

#include "kernel/Climate.h"
#include "kernel/ReferenceBuilding.h"

namespace referenz {

constexpr float ElementU = 0.25f, WindowU = 1.25f, WindowG = 0.55f, ThermalBridges = 0.07f;

inline void AddTestRows(k18599::MethodParameters& p)
{
    for (const char* law : {"GEG 2020", "GEG 2023", "GEG 2024"})
        for (const char* kind : {"WG", "NWG"}) {
            p.ReferenceBuilding.push_back({law, kind, "Waermebruecken", 0, "dU", ThermalBridges, "W/(m2K)", "Testdaten"});
            // Every category a fixture may give its elements (some number them by component type).
            for (int c = 1; c <= 30; ++c)
                if (!k18599::KeepsOwnConstruction(c))
                    p.ReferenceBuilding.push_back({law, kind, "Bauteil", c, "U", ElementU, "W/(m2K)", "Testdaten"});
            for (int c = 1; c <= 9; ++c) {
                p.ReferenceBuilding.push_back({law, kind, "Fenster", c, "U", WindowU, "W/(m2K)", "Testdaten"});
                p.ReferenceBuilding.push_back({law, kind, "Fenster", c, "g", WindowG, "-", "Testdaten"});
            }
        }
}

}  // namespace referenz
