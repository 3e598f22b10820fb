#pragma once
// The hot-water side of a building's services: circuits with their distribution, emissions into
// the zones, pipes and circulation pumps, generation units with their own distribution, stores,
// and the generators of hot water (solar, electric heaters, gas-fired stores, boilers, district
// heating). Type objects carry the product data; the components name them by identity.

#include "kernel/MonthlyValues.h"
#include "kernel/Systems.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace k18599 {

// A row of the hot-water standard-value tables: a figure by key, optionally for one kind
// (Kind -1: any) and for a volume range [VolumeFrom, VolumeTo) in litres (NaN: open).
struct DHWStandardRow {
    std::string Key;
    int32_t Kind = -1;
    float VolumeFrom = NAN, VolumeTo = NAN;
    float Value = NAN;
};
// The first row of the key that fits the kind and the volume; nullptr when none has a figure.
const DHWStandardRow* FindDHWStandard(const std::vector<DHWStandardRow>& rows, const std::string& key,
                                      int kind = -1, float volume = NAN);

// The distribution of a hot-water circuit or of a hot-water unit.
class DHWDistribution : public Distribution {
public:
    using Distribution::Distribution;
    int32_t CirculationKind = 0;  // 0 circulation lines, 1 none, 2 trace heating
    int32_t DecentralSupply = 0;
    int32_t CirculationPumpFlag = 0;
    int32_t NetworkType = 0;
    int32_t UsageGroup = 0;
    Value<float> RunningTime;  // h/d of the circulation pump or trace heating
    // Figures of the circulation network: the temperature spread (K) and the daily use times
    // with the hot-water temperature without and with circulation (h/d), which no stage forms
    // so far (SpreadFormed says when one has), and the design heat loss (W) the hot-water stage
    // forms from the pipes at the mean water temperature (NaN until it ran; 0 without
    // circulation lines).
    struct CirculationResults {
        float TemperatureSpread = 0, UseTimeWithout = 0, UseTimeWith = 0, DesignHeatLoss = NAN;
        bool SpreadFormed = false;
    };
    mutable CirculationResults Circulation;
    // What a store of the unit learns of the unit's distribution: its pipes and its pumps.
    float UnitConnectionA() const { return float(Pipes.Count()); }
    float UnitConnectionB() const { return float(Pumps.Count()); }
};

class DHWUnit : public GenerationUnit {
public:
    using GenerationUnit::GenerationUnit;
    bool Enabled = false;
    // Result of the last calculation: heat the unit delivers, kWh a year (what its circuits ask,
    // with its own distribution and store losses).
    mutable float Delivered = 0;
};

// A share of a zone's hot water that one emission supplies.
struct DHWZoneShare {
    std::string Zone;
    float Share = 0;  // 0 to 1
};

class DHWEmission : public Emission {
public:
    using Emission::Emission;
    std::vector<DHWZoneShare> Zones;
};

class DHWPipeType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t InsulationStandard = 0;
    float UValue = 0;
};

class DHWPipe : public Pipe {
public:
    using Pipe::Pipe;
    int32_t PipeKind = 0;  // 0 distribution pipe, 1 riser, 2 branch pipe
    Value<float> Length;   // m
    Value<float> UValue;   // W/(mK)
    int32_t DecentralSetting = 0;
    Value<int32_t> DecentralDeviceCount;
};

class DHWPumpType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t Dimensioning = 0;
    Value<float> PumpPower;  // W
    Value<float> PumpTypeValue3;
};

class DHWPump : public Pump {
public:
    using Pump::Pump;
    bool Enabled = false;
    int32_t PumpControl = 0;
    float PumpPower = 0;
    Value<float> HeaterPressureDrop, MaxPipeLength;
    // The differential pressure in the design point (kPa), the expenditure factor and the
    // auxiliary energy a year (kWh); the hot-water stage fills the auxiliary energy, the
    // other two stay 0.
    mutable float DesignPressureDrop = 0, ExpenditureFactor = 0, AuxiliaryEnergy = 0;
};

class DHWStorageType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t StorageKind = 0;  // 0 indirect, 1 bivalent solar, 2 electric, 3 directly gas-fired
    int32_t ConstructionYear = 0;
    int32_t ElectricStorageSetting = 0;
    bool StorageTypeFlag = false;
    float Volume = 0, StandbyLoss = 0, ChargingPumpPower = 0, StandbyPartVolume = 0, SolarPartVolume = 0;
};

class DHWStorage : public Storage {
public:
    using Storage::Storage;
    int32_t StorageSettingI1 = 0;
    bool StorageFlag = false;
    bool StorageSwitch = false;
    Value<float> Volume;             // l
    Value<float> StandbyLoss;        // q_B,S in kWh/d at the test condition
    Value<float> ChargingPumpPower;  // W
    Value<float> StandbyPartVolume, SolarPartVolume;
    // The charging pump's run time (h) and the store's auxiliary energy (kWh) a year; no stage
    // computes them yet.
    mutable float ChargingPumpHours = 0, AuxiliaryEnergy = 0;
};

class SolarType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t CollectorKind = 0;  // 0 flat plate, else evacuated tube
    int32_t ConstructionYear = 0;
    bool SolarTypeSwitch = false;
    Value<float> SolarTypeValue5, SolarTypeValue6, SolarTypeValue7, SolarTypeValue8;
};

// A solar system feeding a hot-water store (and, combined, a heating unit).
class SolarGenerator : public Generator {
public:
    using Generator::Generator;
    bool SolarSwitchA = false, SolarSwitchB = false;
    int32_t SolarHeatingMode = 0;
    std::string HeatingStorageID, DHWUnitID, StorageID;
    int32_t SolarPresetA = 0, SolarPresetB = 0, SolarPresetC = 0;
    float Orientation = 0, Tilt = 0;
    Value<float> CollectorArea;
    float SolarPumpPower = 0;  // W
    P0MonthlyValue SolarPumpHours;
    // Yields of an external simulation in kWh a month; none: the kernel's own method.
    void SetDHWYields(std::unique_ptr<P0MonthlyValue> v) { m_dhw = std::move(v); }
    void SetHeatingYields(std::unique_ptr<P0MonthlyValue> v) { m_heating = std::move(v); }
    P0MonthlyValue* DHWYields() const { return m_dhw.get(); }
    P0MonthlyValue* HeatingYields() const { return m_heating.get(); }
    // Results of the last calculation, kWh: the monthly yields in all, for heating and for hot
    // water, and the yields of the year; what the stores took of the yield, not what was lost.
    mutable std::array<float, 12> TotalYield{}, HeatingYield{}, DHWYield{};
    mutable float AnnualHeatingYield = 0, AnnualDHWYield = 0;
    // The monthly auxiliary energy of the solar pump (kWh), the share of its unit's hot-water
    // heat the system covers (0 to 1, and for the year) and the kernel's specific monthly yield
    // q_sol,mth (kWh). The hot-water stage fills the first two; q_sol,mth stays 0.
    mutable std::array<float, 12> PumpAuxiliary{}, DHWCoverage{}, SpecificYield{};
    mutable float AnnualDHWCoverage = 0;
    // A combined system: the share of the heating heat it covers (0 to 1, and for the year) and
    // the monthly collector factor f_K,w. No stage computes them yet.
    mutable std::array<float, 12> HeatingCoverage{}, CollectorFactor{};
    mutable float AnnualHeatingCoverage = 0;

private:
    std::unique_ptr<P0MonthlyValue> m_dhw, m_heating;
};

class ElectricDHWHeaterType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t ConstructionYear = 0;
    int32_t ControlKind = 0;  // 0 hydraulic, 1 electronic
};

class GasStorageHeaterType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t ConstructionYear = 0;
    Value<float> TypeValue1;
};

class GasStorageHeater : public Generator {
public:
    using Generator::Generator;
    std::string LinkedDHWStorage;
    // The daily heat loss during heating up (kWh) the kernel worked with; no stage sets it yet.
    mutable float HeatUpDailyLoss = 0;
    void LinkDHWStorage(const std::string& id) { LinkedDHWStorage = id; }
};

class DHWBoilerType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t BoilerKind = 0;     // 2 standard, 3 low temperature, 4 condensing, 6/7 combination
    int32_t BoilerVariant = -1;  // -1: not set
    int32_t BurnerKind = 0;
    bool ElectricBoilerControl = false;
    int32_t ConstructionYear = 0;
    float StandbyLossQB70 = 0, EfficiencyNominalLoad = 0, BoilerValue5 = 0, BoilerValue7 = 0, NominalPower = 0;
};

class DHWBoiler : public Generator {
public:
    using Generator::Generator;
    Value<float> StandbyLossQB70, EfficiencyNominalLoad, BoilerValue5, BoilerValue7, NominalPower;
    // The standby loss power and the daily generation losses (kWh/d) and the auxiliary power
    // input (kW) of the last calculation; no stage sets them yet.
    mutable float StandbyLossPower = 0, DailyGenerationLoss = 0, AuxiliaryPower = 0;
};

class DHWDistrictHeatingType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t HeatTransferMedium = 0;
    int32_t InsulationClass = 0;
    int32_t ConstructionYear = 0;
    // The coefficients D_DS and B_DS and the mean primary-side temperature (°C) the kernel worked
    // with; no stage sets them yet.
    mutable float CoefficientD = 0, CoefficientB = 0, PrimaryMeanTemperature = 0;
};

class DHWDistrictHeating : public Generator {
public:
    using Generator::Generator;
    bool FlowControlInSubstation = false;
    std::string PartnerStation;
    // The coefficient H_DS of the last calculation; no stage sets it yet.
    mutable float CoefficientH = 0;
};


// Hot water from a boiler of the heating side: the heating boiler's method covers the unit.
class DHWFromHeatingBoiler : public Generator {
public:
    DHWFromHeatingBoiler(std::string id, std::string name) : Generator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::DHWFromHeatingBoiler;
    }
    std::string HeatingGeneratorID;
    float FlowTemperature = 0, ReturnTemperature = 0;
};

class FreshWaterStationType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t ConstructionYear = 0;
    bool IntegratedBackupHeater = false;
    Value<float> StationValueW1;
    // The temperature difference of heating flow to hot water (K) the kernel works with; no
    // stage sets it yet.
    mutable float TemperatureDifference = 0;
};

// A fresh-water station: hot water made on demand from a heating circuit.
class FreshWaterStation : public Generator {
public:
    FreshWaterStation(std::string id, std::string name) : Generator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::FreshWaterStation;
    }
    std::string HeatingCircuitID;
    int32_t ConnectionKind = 0;
    // The monthly heat of the station and of its electric reheater (kWh) and the station's share
    // of the heat (0 to 1); no stage computes them yet.
    mutable std::array<float, 12> StationHeat{}, ReheaterHeat{}, StationCoverage{};
};

// An electric heat pump for hot water; its measured data sit in the Generator's mode 5.
class DHWHeatPumpType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t ControlKind = 0;  // 0 single-stage, 1 two-stage, 2 modulating
    int32_t SourceKind = 0;   // 0 air, 2 brine, 3 water
    int32_t ConstructionYear = 0;
    bool UseStandardValues = true;
    bool RelativeCapacity = true;
    int32_t PerformanceDataPrepared = 0;  // calls that emptied the data before a load
    bool TypeSwitch = true;
    bool DefaultSwitchA = false, DefaultSwitchB = false, DefaultSwitchC = true, DefaultSwitchD = true;
    float TemperatureLevel = 60;
    Value<float> TypeValueW1, PrimaryCircuitPower, TypeValueW4, TypeValueW6, TypeValueW11;
    // The secondary side of the device is the kernel's own: the program never sets these three;
    // the systems page shows them at W3, W5 and W7.
    Value<float> SecondaryCircuitPower, SecondaryPressureDrop, SecondaryVolumeFlow;
    void PerformanceDataPrepare1() { ++PerformanceDataPrepared; }
    void PerformanceDataPrepare2() { ++PerformanceDataPrepared; }
};

class DHWHeatPump : public Generator {
public:
    DHWHeatPump(std::string id, std::string name) : Generator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::DHWHeatPump;
    }
    bool GenSwitchA = false, GenSwitchB = true, GenSwitchC = false, GenSwitchD = false;
    bool GenSwitchE = true;  // cleared when the unit is named
    bool ExhaustAirWithRecovery = false;
    std::string DHWUnitID;
    bool BackupHeating = false, BackupElectric = false;
    float TemperatureLevel = 60;
    // The heat source: kind 0 exhaust air, 1 cellar air; a constant and monthly temperatures.
    int32_t HeatSourceKind = -1;
    bool SourceSwitch = true;
    float SourceConstant = 0;
    P0MonthlyValue SourceMonthlyValues;
    bool SourceMonthlyIsDefault = true;
    Value<float> GeneratorValueW9, GeneratorValueW10, GeneratorValueW11;
};

class ExhaustAirDHWHeatPumpType : public SystemObject {
public:
    using SystemObject::SystemObject;
    bool UseStandardValues = false;
    int32_t ExhaustAirTypeSetting = 0;
    int32_t ConstructionYear = 0;
};

class ExhaustAirDHWHeatPump : public Generator {
public:
    ExhaustAirDHWHeatPump(std::string id, std::string name) : Generator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::ExhaustAirHeatPump;
    }
    bool IntegratedBackupHeater = false;
    P0MonthlyValue MonthlyValues;
};

}  // namespace k18599
