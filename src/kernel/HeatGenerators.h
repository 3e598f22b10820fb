#pragma once
// The heat generators of the heating side and their type objects: boilers, direct-electric
// heaters, district-heating substations, stoves, hall heaters, CHP units and fuel cells, electric
// and gas-engine heat pumps, sorption and exhaust-air heat pumps. Every setter also records the
// value under its name in Properties, so the dump of the systems side shows what was written.

#include "kernel/MonthlyValues.h"
#include "kernel/Systems.h"

#include <array>
#include <string>
#include <vector>

namespace k18599 {

std::string PropertyText(int32_t value);
std::string PropertyText(float value);
std::string PropertyText(bool value);
std::string PropertyText(const std::string& value);

#define K18599_SETTING(Type, Name, Init)                                    \
public:                                                                    \
    Type Name() const { return m_##Name; }                                 \
    void Set##Name(Type value)                                             \
    {                                                                      \
        m_##Name = value;                                                  \
        Properties[#Name] = PropertyText(value);                           \
    }                                                                      \
                                                                           \
private:                                                                   \
    Type m_##Name = Init;

// A value with a kernel standard: writing it clears the standard switch ("<Name>IsDefault"),
// and a switch the dump already shows reads false from then on.
#define K18599_STANDARD(Name)                                              \
public:                                                                    \
    const Value<float>& Name() const { return m_##Name; }                  \
    void Set##Name(float value)                                            \
    {                                                                      \
        m_##Name.Set(value);                                               \
        m_##Name.isDefault = false;                                        \
        Properties[#Name] = PropertyText(value);                           \
        if (auto it = Properties.find(#Name "IsDefault"); it != Properties.end()) \
            it->second = PropertyText(false);                              \
    }                                                                      \
    void Set##Name##IsDefault(bool on)                                     \
    {                                                                      \
        m_##Name.isDefault = on;                                           \
        Properties[#Name "IsDefault"] = PropertyText(on);                  \
    }                                                                      \
                                                                           \
private:                                                                   \
    Value<float> m_##Name;

// What every type object of a heat generator carries.
class HeatGeneratorType : public SystemObject {
    K18599_SETTING(int32_t, ConstructionYear, 0)
    K18599_SETTING(int32_t, UserCode, 0)
public:
    using SystemObject::SystemObject;
};

// A generator with a design flow and return temperature (°C).
class HydronicGenerator : public Generator {
    K18599_SETTING(float, FlowTemperature, 70.0f)
    K18599_SETTING(float, ReturnTemperature, 55.0f)
public:
    using Generator::Generator;
    void SetCode(int32_t code)
    {
        UserCode = code;
        Properties["UserCode"] = PropertyText(code);
    }
};

class BoilerType : public HeatGeneratorType {
    K18599_SETTING(int32_t, BoilerKind, 0)
    K18599_SETTING(int32_t, BoilerVariant, 0)
    K18599_SETTING(int32_t, BurnerKind, 0)
    K18599_SETTING(int32_t, BiomassBoilerKind, 0)
    K18599_SETTING(bool, ElectricBoilerControl, false)
    K18599_STANDARD(StandbyLossQB70)
    K18599_STANDARD(BoilerValue2)
    K18599_STANDARD(EfficiencyPartLoad)
    K18599_STANDARD(EfficiencyNominalLoad)
    K18599_STANDARD(BoilerValue5)
    K18599_STANDARD(BoilerValue6)
    K18599_STANDARD(BoilerValue7)
    K18599_STANDARD(NominalPower)
public:
    using HeatGeneratorType::HeatGeneratorType;
};

// A boiler; a unit's boilers run in parallel or in a sequence.
class Boiler : public HydronicGenerator {
    K18599_SETTING(bool, BoilerFlagFalse, false)
    K18599_SETTING(int32_t, SequencePosition, 0)
    K18599_SETTING(bool, InSequence, false)
    K18599_SETTING(int32_t, PumpControl, 0)
    K18599_SETTING(bool, HasMixer, false)
    K18599_STANDARD(StandbyLossQB70)
    K18599_STANDARD(BoilerValue2)
    K18599_STANDARD(EfficiencyPartLoad)
    K18599_STANDARD(EfficiencyNominalLoad)
    K18599_STANDARD(BoilerValue5)
    K18599_STANDARD(BoilerValue6)
    K18599_STANDARD(BoilerValue7)
    K18599_STANDARD(NominalPower)
public:
    Boiler(std::string id, std::string name) : HydronicGenerator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::Boiler;
    }
    // What the last calculation found: the mean boiler temperature (°C), the daily generation
    // losses (kWh/d), the auxiliary power (kW) and per month the interior temperature of the
    // operating data (°C), the heating time (h) and the mean load factor. No stage computes them yet.
    struct OperationResults {
        float MeanTemperature = 0, DailyLosses = 0, AuxiliaryPower = 0;
        std::array<float, 12> InteriorTemperature{}, HeatingHours{}, LoadFactor{};
    };
    mutable OperationResults Operation;
};

class ElectricHeaterType : public HeatGeneratorType {
    K18599_SETTING(int32_t, ElectricHeaterKind, 0)  // 0 decentral, 1 central with separate, 2 with integrated storage
public:
    using HeatGeneratorType::HeatGeneratorType;
};

class ElectricHeater : public HydronicGenerator {
public:
    ElectricHeater(std::string id, std::string name) : HydronicGenerator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::DirectElectric;
    }
};

class DistrictHeatingType : public HeatGeneratorType {
    K18599_SETTING(int32_t, HeatTransferMedium, 0)
    K18599_SETTING(int32_t, InsulationClass, 0)
public:
    using HeatGeneratorType::HeatGeneratorType;
};

// A substation; the heating and the hot-water substation of one connection name each other.
class DistrictHeatingStation : public HydronicGenerator {
    K18599_SETTING(bool, FlowControlInSubstation, false)
    K18599_SETTING(std::string, PartnerStation, std::string())
public:
    DistrictHeatingStation(std::string id, std::string name) : HydronicGenerator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::DistrictHeating;
    }
    // The substation coefficients D_DS, B_DS and H_DS, the mean primary-side temperature (°C) and
    // per month the substation's and the secondary side's temperature (°C) of the last
    // calculation. No stage computes them yet.
    struct OperationResults {
        float CoefficientD = 0, CoefficientB = 0, CoefficientH = 0, MeanPrimaryTemperature = 0;
        std::array<float, 12> StationTemperature{}, SecondaryTemperature{};
    };
    mutable OperationResults Operation;
};

class StoveType : public HeatGeneratorType {
    K18599_SETTING(int32_t, StoveKind, 0)
    K18599_SETTING(float, StoveValue1, 0.0f)
    K18599_SETTING(float, StoveValue2, 0.0f)
public:
    using HeatGeneratorType::HeatGeneratorType;
};

// A hydraulically integrated biomass stove or a decentral fuel-fired room heater.
class Stove : public HydronicGenerator {
public:
    // The creator sets FuelHeater for the room heaters.
    Stove(std::string id, std::string name) : HydronicGenerator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::BiomassStove;
    }
};

class HallHeaterType : public HeatGeneratorType {
    K18599_SETTING(int32_t, HallHeaterKind, 0)
    K18599_SETTING(int32_t, PowerControl, 0)
    K18599_STANDARD(NominalPower)
public:
    using HeatGeneratorType::HeatGeneratorType;
    // The correction factor f_LR of the power control the last calculation worked with; no stage
    // computes it yet.
    mutable float ControlFactor = 0;
};

class HallHeater : public HydronicGenerator {
    K18599_STANDARD(NominalPower)
public:
    HallHeater(std::string id, std::string name) : HydronicGenerator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::HallHeater;
    }
};

// A CHP unit (MicroCHPKind 0 above 20 kW, 1 to 3 micro-CHP) or a fuel cell (MicroCHPKind 4).
class CHPUnit : public HydronicGenerator {
    K18599_STANDARD(CoverageShareKappa)
    K18599_STANDARD(PowerToHeatRatio)
    K18599_SETTING(float, OverallEfficiency, 0.0f)
    K18599_SETTING(float, FiringPower, 0.0f)
    K18599_SETTING(float, MicroCHPBufferVolume, 0.0f)
    K18599_SETTING(float, MicroCHPThermalPower, 0.0f)
    K18599_SETTING(float, AdditionalNetworkLosses, 0.0f)
    K18599_SETTING(int32_t, MicroCHPKind, 0)
    K18599_SETTING(bool, ConsiderNetworkToSubstation, false)
    K18599_SETTING(bool, CreditElectricityInAssessment, false)
    K18599_SETTING(bool, EfficiencyAndFiringPowerGiven, false)
    K18599_SETTING(bool, FiringPowerGiven, false)
    K18599_SETTING(std::string, DHWUnitID, std::string())
    K18599_SETTING(bool, ModulatingOperation, false)
    K18599_SETTING(bool, ModulationFlag2, false)
public:
    // The creator sets FuelCell for a fuel cell.
    CHPUnit(std::string id, std::string name) : HydronicGenerator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::CHP;
    }
    // The fuel cell's user values 1 to 15 (index 0 unused).
    float FuelCellValue(int i) const { return m_fuelCell.at(std::size_t(i)); }
    void SetFuelCellValue(int i, float value);
    // What the last calculation found: the network efficiency, the electricity produced (kWh a
    // year), the primary-energy factor computed for the plant, its gross-to-net calorific ratio,
    // and per month the heat the plant gave to heating and to hot water and the third and fourth
    // heat-output series (heating, hot water; kWh). No stage computes them yet.
    struct OperationResults {
        float NetworkEfficiency = 0, Electricity = 0, PrimaryEnergyFactor = 0, GrossToNet = 0;
        std::array<float, 12> HeatingHeat{}, DHWHeat{}, HeatingOutput{}, DHWOutput{};
    };
    mutable OperationResults Operation;

private:
    std::array<float, 16> m_fuelCell{};
};

// A test point of the older gas heat-pump data, or an operating point of a sorption heat pump.
struct HeatGeneratorPoint {
    std::string Id, Name;
    float A = 0, B = 0, C = 0, D = 0, E = 0;  // gas: source, sink, COP, PHI, PEL; sorption: flow, return, eta, PB, PS
};

class HeatPumpType : public HeatGeneratorType {
    K18599_SETTING(int32_t, OperationMode, 0)
    K18599_SETTING(int32_t, DriveKind, 0)  // 0 electric, 1 gas engine
    K18599_SETTING(int32_t, HeatSourceKind, 0)
    K18599_SETTING(bool, UseStandardValues, true)
    K18599_SETTING(bool, RelativeCapacity, true)
    K18599_SETTING(int32_t, GroundSourceKind, 0)
    K18599_SETTING(int32_t, AirToAirUnitKind, 0)
    K18599_STANDARD(TestBenchTemperatureDifference)
    K18599_STANDARD(PrimaryCircuitPower)
    K18599_STANDARD(SecondaryCircuitPower)
    K18599_SETTING(float, PrimaryPressureDrop, 0.0f)
    K18599_SETTING(float, SecondaryPressureDrop, 0.0f)
    K18599_STANDARD(PrimaryVolumeFlow)
    K18599_STANDARD(SecondaryVolumeFlow)
    K18599_STANDARD(RegainedFuelShare)
    K18599_SETTING(float, NominalPower, 0.0f)
    K18599_SETTING(float, MaxFlowTemperature, 60.0f)
    K18599_SETTING(int32_t, HeatPumpTypeValueA, 0)
    K18599_SETTING(float, HeatPumpTypeValueB, 0.0f)
public:
    using HeatGeneratorType::HeatGeneratorType;
    void ClearPerformanceData() { Properties["ClearPerformanceData"] = "true"; }
    void ClearGasPerformanceData()
    {
        HeatingTestPoints.clear();
        DHWTestPoints.clear();
    }
    std::vector<HeatGeneratorPoint> HeatingTestPoints, DHWTestPoints;
};

// An electric or gas-engine heat pump; its measured data sit in the Generator's modes.
class HeatPump : public HydronicGenerator {
    K18599_SETTING(int32_t, SimultaneousOperation, 0)
    K18599_SETTING(bool, SourceFromClimate, true)
    K18599_SETTING(bool, ExhaustAirHeatRecovery, false)
    K18599_SETTING(bool, HeatPumpGeneratorFlagA, false)
    K18599_SETTING(bool, HeatPumpGeneratorFlagB, true)
    K18599_SETTING(bool, HeatPumpGeneratorFlagC, false)
    K18599_STANDARD(HeatingLimitTemperature)
    K18599_SETTING(float, MaxFlowTemperature, 60.0f)
    K18599_SETTING(float, HeatPumpGeneratorValueA, 0.0f)
    K18599_SETTING(float, HeatPumpGeneratorValueB, 0.0f)
    K18599_SETTING(float, HeatPumpGeneratorValueC, 0.0f)
    K18599_SETTING(float, HeatPumpGeneratorValueD, 0.0f)
    K18599_SETTING(std::string, BufferStorageID, std::string())
    K18599_SETTING(int32_t, SinkKind, 0)
    K18599_SETTING(bool, BackupHeating, false)
    K18599_SETTING(bool, BackupDHW, false)
    K18599_SETTING(bool, BackupHeatingIntegrated, false)
    K18599_SETTING(bool, BackupDHWIntegrated, false)
    K18599_SETTING(int32_t, BivalentMode, 0)
    K18599_SETTING(std::string, DHWUnitID, std::string())
    K18599_SETTING(std::string, AmbientSourceID, std::string())
    K18599_STANDARD(OperatingLimitTemperature)
    K18599_STANDARD(BivalenceTemperature)
    K18599_STANDARD(NominalPower)
    K18599_STANDARD(ExhaustAirMonthly)
public:
    // The creator sets GasHeatPump for a gas-engine drive.
    HeatPump(std::string id, std::string name) : HydronicGenerator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::ElectricHeatPump;
    }
    Location& SourceLocation() { return m_source; }
    const Location& SourceLocation() const { return m_source; }
    P0MonthlyValue SourceMonthlyValues, ExhaustAirMonthlyValues;

private:
    Location m_source;
};

class SorptionHeatPumpType : public HeatGeneratorType {
    K18599_SETTING(int32_t, SorptionKind, 0)
    K18599_SETTING(float, NominalPower, 0.0f)
    K18599_SETTING(bool, UseStandardData, true)
public:
    using HeatGeneratorType::HeatGeneratorType;
    void PerformanceDataPrepare()
    {
        HeatingPoints.clear();
        DHWPoints.clear();
    }
    std::vector<HeatGeneratorPoint> HeatingPoints, DHWPoints;
};

class SorptionHeatPump : public HydronicGenerator {
    K18599_STANDARD(NominalPower)
    K18599_SETTING(std::string, DHWUnitID, std::string())
public:
    SorptionHeatPump(std::string id, std::string name) : HydronicGenerator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::SorptionHeatPump;
    }
    // The thermal efficiencies for heating and for hot water in operation, the electric power at
    // standstill and the mean electric power in operation (kW), and the final and auxiliary
    // energy for heating and for hot water (kWh a year) of the last calculation. No stage
    // computes them yet.
    struct OperationResults {
        float HeatingEfficiency = 0, DHWEfficiency = 0, StandbyPower = 0, MeanPower = 0;
        float HeatingFinalEnergy = 0, HeatingAuxiliary = 0, DHWFinalEnergy = 0, DHWAuxiliary = 0;
    };
    mutable OperationResults Operation;
};

class ExhaustAirHeatPumpType : public HeatGeneratorType {
    K18599_SETTING(bool, UseStandardData, false)
    K18599_SETTING(int32_t, HeatPumpTypePreset, 0)
public:
    using HeatGeneratorType::HeatGeneratorType;
};

class ExhaustAirHeatPump : public HydronicGenerator {
    K18599_SETTING(bool, IntegratedBackupHeater, false)
    K18599_SETTING(int32_t, EmissionKind, 0)
    K18599_SETTING(std::string, DHWUnitID, std::string())
public:
    ExhaustAirHeatPump(std::string id, std::string name) : HydronicGenerator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::ExhaustAirHeatPump;
    }
    P0MonthlyValue MonthlyValues;
};

#undef K18599_SETTING
#undef K18599_STANDARD

}  // namespace k18599
