#pragma once
// Electricity made on the site: photovoltaic systems, wind turbines and batteries in the
// building's electricity-generation object, the table of standard values their yields need, and
// the emissions that hand heat or cold to a unit instead of a zone (heating coils of air
// handling, absorption chillers, cooling coils) with the type objects they name.

#include "kernel/MonthlyValues.h"
#include "kernel/Systems.h"
#include "kernel/SystemsChain.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace k18599 {

struct BuildingResults;
class CoP10ClimaticZone;

// Peak-power coefficient k_pk in kW/m² of crystalline modules by cell technology (0 mono-, 1
// poly-crystalline silicon) and construction year; NaN for the thin-film technologies, whose
// coefficient is the product's own.
double StandardPeakPowerCoefficient(int cellTechnology, int constructionYear);

class PVSystem : public Generator {
public:
    PVSystem(std::string id, std::string name);
    // Kernel orientation code: 0 horizontal, 1 S, 2 SO, 3 SW, 4 O, 5 W, 6 NW, 7 NO, 8 N, 9 none.
    int32_t Orientation = 0;
    float Tilt = 0;  // degrees against the horizontal
    int32_t CellTechnology = 0, ModuleVentilation = 0, ConstructionYear = 0, ModuleType = 0;
    float ModuleArea = 0;         // m², all modules without frame
    float PerformanceFactor = 0;  // f_perf
    // kW; given for thin film, else from the crystalline standard coefficient.
    Value<float> PeakPower{NAN};
    // P_pk in kW as the yield takes it; NaN when neither a value nor a standard is there.
    float NominalPeakPower() const;
    // Monthly yields in kWh given by the user instead of the calculated ones.
    P0MonthlyValue& GetMonthlyYield();
    const P0MonthlyValue* MonthlyYield() const { return m_yield.get(); }
    // Results of the last calculation: the monthly yield (kWh) and, where the yield is the
    // calculated one, the irradiation on the module plane (kWh/m²). The yield takes no shading
    // so far: no stage forms the shading factors, and ShadingFormed says when one does.
    mutable std::array<float, 12> Irradiation{}, ShadingFactor{}, Yield{};
    mutable bool ShadingFormed = false;

private:
    std::unique_ptr<P0MonthlyValue> m_yield;
};

class WindTurbine : public Generator {
public:
    WindTurbine(std::string id, std::string name);
    float RotorArea = 0, HubHeight = 0;  // m², m
    // The monthly wind speed (m/s) and yield (kWh); no stage computes them yet.
    mutable std::array<float, 12> WindSpeed{}, Yield{};
};

class Battery : public Generator {
public:
    Battery(std::string id, std::string name);
    int32_t BatteryTechnology = 0;  // 0 lithium, 1 nickel-iron, 2 lead or lead-gel
    Value<float> StorageCapacity, BatteryValueW2;
    // The effective usable capacity (kWh), efficiency, discharge time (h) and maximum depth of
    // discharge of the last calculation; no stage computes them yet.
    mutable float EffectiveCapacity = 0, Efficiency = 0, DischargeTime = 0, DepthOfDischarge = 0;
};

PVSystem* CreatePVSystem(ElectricityGeneration& generation, const std::string& id, const std::string& name);
WindTurbine* CreateWindTurbine(ElectricityGeneration& generation, const std::string& id, const std::string& name);
Battery* CreateBattery(ElectricityGeneration& generation, const std::string& id, const std::string& name);

// A row of the standard values of wind turbines and batteries ("Strom.adb").
struct ElectricityStandardRow {
    std::string Kind;  // "Wind", "Batterie"
    std::string Key;
    float Value = 0;
    std::string Unit, Section;
};

// Type objects of the emissions to units; they hold no product data.
class CoilEmissionType : public SystemObject {
public:
    using SystemObject::SystemObject;
};
class ChillerEmissionType : public SystemObject {
public:
    using SystemObject::SystemObject;
};
class CoilCoolingEmissionType : public SystemObject {
public:
    using SystemObject::SystemObject;
};

// An emission that supplies a unit: a heating coil of a residential ventilation unit or of an
// air-handling unit, an absorption chiller's driving heat, or an air-handling unit's cooling
// coil. The assignments throw KernelError when the building has no such unit.
class UnitEmission : public Emission {
public:
    using Emission::Emission;
    enum class UnitKind { None, VentilationUnit, AirHandlingUnit, Chiller };
    void AssignVentilationUnit(const BuildingSystems& systems, const std::string& unitId, float fraction);
    void AssignAirHandlingUnit(const BuildingSystems& systems, const std::string& unitId, float fraction);
    void AssignChiller(const BuildingSystems& systems, const std::string& unitId, float fraction);
    UnitKind AssignedKind() const { return m_kind; }
    const std::string& UnitID() const { return m_unit; }
    float Fraction() const { return m_fraction; }

private:
    void assign(const SystemList<GenerationUnit>& units, UnitKind kind, const std::string& unitId, float fraction);
    UnitKind m_kind = UnitKind::None;
    std::string m_unit;
    float m_fraction = 0;
};

// The monthly yield in kWh of a PV system under the climate: the user's monthly yields when
// given, else E = E_sol · P_pk · f_perf / I_ref with E_sol the month's irradiation on the module
// plane and I_ref 1 kW/m². Throws KernelError when the system has no peak power.
MonthSeries PVYield(const PVSystem& pv, const CoP10ClimaticZone& climate);
// E_sol: the irradiation on the module plane in the month (kWh/m²).
double PVIrradiation(const PVSystem& pv, const CoP10ClimaticZone& climate, int month);

// Puts what the electricity stage produced and credited into the building's results.
void StoreElectricityResults(const SystemsChainState& state, BuildingResults& results);

}  // namespace k18599
