#pragma once
// The energy sources of a building, its calculation settings and the ground it stands on.
// Every building starts with the kernel's built-in sources (from the method parameters); the
// program adds sources of its own and changes shares and emission factors of both.

#include "kernel/Property.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace k18599 {

// A figure that has no value.
constexpr float NoFigure = std::numeric_limits<float>::quiet_NaN();

class P1EnergySource {
    K18599_TEXT(ID)
    K18599_TEXT(Name)
    K18599_PROPERTY(int32_t, Category, 0)
    // Primary-energy factors, total and non-renewable; NoFigure where no source gives one.
    K18599_PROPERTY(float, TotalPrimaryEnergyFactor, NoFigure)
    K18599_PROPERTY(float, NonRenewablePrimaryEnergyFactor, NoFigure)
    K18599_PROPERTY(float, HsHi, 1)                // gross to net calorific value
    K18599_PROPERTY(float, CO2EmissionFactor, 0)   // g/kWh
    K18599_PROPERTY(float, RenewableShare, 0)      // 0..1
    K18599_TEXT(BaseEnergySourceID)
    K18599_PROPERTY(bool, UserDefined, false)
};

// The sources of a building by identity, in the order they came.
class EnergySourceList {
public:
    // Creates the source, or gives an existing one of that identity its new figures.
    P1EnergySource& CreateUserEnergySource(const std::string& id, const std::string& name, int32_t category,
                                           int32_t reserved, float totalFactor, float nonRenewableFactor, float hsHi);
    // Throws KernelError for an identity the building does not know.
    P1EnergySource& FindEnergySource(const std::string& id);
    const P1EnergySource* Find(const std::string& id) const;
    void Add(const P1EnergySource& source);
    int Count() const { return int(m_sources.size()); }

private:
    std::vector<P1EnergySource> m_sources;
    std::map<std::string, std::size_t> m_index;
};

// One row of the carrier table of the method parameters. Kind "K" rows are the kernel's built-in
// sources of every new building; the other kinds are figures the program builds its own sources
// from. A figure without a source is NoFigure.
struct EnergySourceRow {
    std::string ID, Name, Kind, Base;
    int32_t Category = 0;
    int32_t Number = 0;  // the program's carrier number the figures come from
    float Total = NoFigure, NonRenewable = NoFigure, HsHi = NoFigure, CO2 = NoFigure;
    float CO2Coal = NoFigure, CO2Bio = NoFigure, CO2BioOnSite = NoFigure;
    float FpBio = NoFigure, FpBioOnSite = NoFigure;
};

class BuildingSettings {
    K18599_PROPERTY(bool, SettingsFlag, true)
    K18599_TEXT(ElectricityEnergySourceID)
};

class DIN13370GroundProperties {
    K18599_PROPERTY(float, Lambda, 0)  // W/(mK)
    K18599_PROPERTY(float, Rho, 0)     // volumetric heat capacity ρc, kJ/(m³K)
    K18599_PROPERTY(float, V, 0)       // wind speed at 10 m
    K18599_PROPERTY(float, Zw, 0)      // depth of the ground-water table
    K18599_PROPERTY(float, Gw, 0)      // drift speed of the ground water
    K18599_PROPERTY(int32_t, Location, 0)
    K18599_PROPERTY(int32_t, GroundType, 1)
    K18599_PROPERTY(bool, UseGroundWater, false)
};

}  // namespace k18599
