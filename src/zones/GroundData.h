#pragma once
// The soil of the ground heat transfer: the categories with their thermal conductivity and
// volumetric heat capacity, and what a change of category does to the project row.

#include <QString>
#include <optional>

class TMemTable;

struct TSoilCategory {
    bool readOnly = false;         // λ and ρc come with the category
    std::optional<double> lambda;  // W/(mK)
    std::optional<double> rho;     // kJ/(m³K)
};

// 0 "Ton oder Schluff", 1 "Sand oder Kies", 2 "homogener Felsen", 3 "benutzerdefiniert".
TSoilCategory SoilCategory(int groundType);
// After GroundType changed: a category with values writes them (the row put into edit state);
// "benutzerdefiniert" keeps the values. Returns the rule applied.
TSoilCategory ApplySoilCategory(TMemTable& projekt);
