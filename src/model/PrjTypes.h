#pragma once
// Kinds and modes that the project window, the tables and the calculation share.

#include <cstdint>

// Project kind. The numbers are stored in files (version record) and must not change. The
// record keeps it in one byte, so every byte a file holds is a value of the type; opening
// refuses the kinds it does not know.
enum TPrjMode : std::uint8_t { prjNone = 0, prjDeprecated = 1, prjNWG = 2, prjWG = 3 };

// Calculation mode of a project, the value of ProjektTabelle.Modus.
enum TBerechnungsModus {
    modeNone = 0,
    modeGEG = 1,
    modeGEGShortUnused = 2,
    modeFree = 3,
    modeExistingBuilding = 4,
    modeGEGElements = 5,
    modeKfW = 6,
    modeElementsKfW = 7,
    modeKfWShortUnused = 8,
};

// Scope of a recalculation.
enum TCalcMode {
    calcNone = 0,
    calcAll = 1,
    calcZonen = 2,
    calcBT = 3,
    calcEnergie = 4,
    calcOeko = 5,
    calcLCA = 6,
    calcElementChange = 7,
    calcFenestrationChange = 8,
    calcWBChange = 9,
    calcAufbauInsert = 10,
    calcFAufbauInsert = 11,
    calcAufbauChange = 12,
    calcFAufbauChange = 13,
    calcEnergieChange = 14,
};

// Life-cycle part of a recalculation scope.
enum TCalcLCAMode {
    calcLCANone = 0,
    calcLCAAll = 1,
    calcLCAConstructions = 2,
    calcLCAFenestrations = 3,
    calcLCAPositions = 4,
    calcLCAEnergy = 5,
};

// Number of table sets of a project: the master data (0) and the variants 1..29.
constexpr int VariantCount = 30;
