#pragma once
// The ventilation side of a building's services: air circuits of air-handling units and of
// residential ventilation, the units that serve them (air-handling units with heat recovery,
// humidifiers and a supply-temperature schedule; residential ventilation units), the air
// emission into the zones, the air-handling duct, and the residential ducts and fans with their
// types. Every setter also records its value in the object's Properties, so the dump of the
// systems side shows what the program set.

#include "kernel/Systems.h"

#include <array>
#include <charconv>
#include <string>
#include <type_traits>
#include <vector>

namespace k18599 {

// The text of a recorded value: switches as 0 and 1, numbers in their shortest exact form with a
// decimal point (no stream: the transfer records every setter).
template <typename T>
std::string RecordedText(T value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "1" : "0";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::string(text, end);
    }
}

// A property with a setter that records it.
#define K18599_SYSTEM_VALUE(Type, Name, Init)                        \
public:                                                              \
    Type Name() const { return m_##Name; }                           \
    void Set##Name(Type value)                                       \
    {                                                                \
        m_##Name = value;                                            \
        Properties[#Name] = RecordedText(value);                     \
    }                                                                \
                                                                     \
private:                                                             \
    Type m_##Name = Init;

// A value with a kernel standard, set by the program: the switch cleared, the value recorded.
void SetOwnValue(SystemObject& object, Value<float>& value, const char* name, float v);

// --- Circuits ---------------------------------------------------------------------------------

class ResidentialAirCircuit : public Circuit {
    K18599_SYSTEM_VALUE(bool, ResidentialCircuitSwitch, false)
public:
    using Circuit::Circuit;
};

class AirCircuit : public Circuit {
    K18599_SYSTEM_VALUE(bool, AirCircuitSwitch, false)
public:
    using Circuit::Circuit;
};

// What a ventilation or air-handling unit's air transport gave: the mean monthly design volume
// flow (m³/h), the specific fan powers of supply and exhaust air (kW/(m³/s)), the auxiliary
// energy a year (kWh) and, per month, for the use and the non-use time Q_h,ac,b, Q_c,ac,b,
// Q_m,ac,b, W_v,ETA, W_v,SUP and W_v (kWh). No stage computes them yet.
struct AirTransportMonth {
    float Heating = 0, Cooling = 0, Humidification = 0, ExhaustFan = 0, SupplyFan = 0, Fans = 0;
};
struct AirTransportResults {
    float MeanDesignFlow = 0, SupplyFanPower = 0, ExhaustFanPower = 0, AnnualAuxiliary = 0;
    std::array<AirTransportMonth, 12> UseTime{}, NonUseTime{};
};

// --- Air-handling units -----------------------------------------------------------------------

struct HeatRecoveryPart {
    int32_t Kind = 0;  // 0 none, 1 without, 2 with moisture and substance exchange
    bool Set = false;
};
struct WaterHumidifierPart {
    int32_t Setting1 = 0, Setting2 = 0, Setting3 = 0;
    bool Set = false;
};
struct SteamHumidifierPart {
    int32_t FuelKind = -1;  // 0 electricity, 1 gas, 2 oil, 3 and 4 district heat; -1 none
    std::string EnergyCarrierID;
};
// A schedule that holds one value all year.
struct ConstantSchedule {
    float ConstantValue = 0;
};

class AirHandlingGenerationUnit : public GenerationUnit {
    K18599_SYSTEM_VALUE(int32_t, UnitKind, 2)  // 2 supply and exhaust, 5 exhaust only, 6 supply only
    K18599_SYSTEM_VALUE(bool, UnitSwitchA, false)
    K18599_SYSTEM_VALUE(bool, UnitSwitchB, false)
    K18599_SYSTEM_VALUE(float, HeatRecoveryEfficiency, 0)
    K18599_SYSTEM_VALUE(float, SupplyAirTemperature, 18)
    K18599_SYSTEM_VALUE(int32_t, HeatRecoveryKind, 0)
    K18599_SYSTEM_VALUE(int32_t, HumidificationKind, -1)
    K18599_SYSTEM_VALUE(int32_t, UnitSettingI3, 0)
    K18599_SYSTEM_VALUE(bool, UnitSwitchI3, false)
    K18599_SYSTEM_VALUE(bool, ConstantVolume, false)
    K18599_SYSTEM_VALUE(bool, OffOutsideUseTime, false)
    K18599_SYSTEM_VALUE(bool, SupplementHEPA, false)
    K18599_SYSTEM_VALUE(bool, SupplementGasFilter, false)
    K18599_SYSTEM_VALUE(bool, SupplementHeatRecoveryClass, false)
    K18599_SYSTEM_VALUE(float, UnitValueA, 1200)
    K18599_SYSTEM_VALUE(float, UnitValueB, 1200)
    K18599_SYSTEM_VALUE(float, UnitValueC, 0.6f)
    K18599_SYSTEM_VALUE(float, UnitValueD, 0.6f)
    K18599_SYSTEM_VALUE(float, UnitValueE, 24)
    K18599_SYSTEM_VALUE(float, UnitValueF, 20)
    K18599_SYSTEM_VALUE(float, ExhaustPressureShare, 0)  // Pa
    K18599_SYSTEM_VALUE(float, SupplyPressureShare, 0)   // Pa
    K18599_SYSTEM_VALUE(float, UnitValueW7, 0)
    K18599_SYSTEM_VALUE(float, UnitValueW8, 0)
    K18599_SYSTEM_VALUE(float, MinimumAirFlow, 0)     // m³/h
    K18599_SYSTEM_VALUE(float, AreaExhaustFlow, 0)    // m³/(m²h)
public:
    using GenerationUnit::GenerationUnit;
    mutable VentilationUnitResults Results;
    mutable AirTransportResults AirTransport;
    void SetSupplyTemperatureSetpoint(float constant);
    const ConstantSchedule& SupplyTemperatureSetpoint() const { return m_setpoint; }
    void SetHeatRecoveryPart(int32_t kind);
    const HeatRecoveryPart& HeatRecovery() const { return m_recovery; }
    void SetWaterHumidifier(int32_t s1, int32_t s2, int32_t s3);
    const WaterHumidifierPart& WaterHumidifier() const { return m_water; }
    void SetSteamHumidifier(int32_t fuelKind, const std::string& carrier);
    const SteamHumidifierPart& SteamHumidifier() const { return m_steam; }
    // What the last calculation gave for the unit's parts: the heat recovery's design outdoor-air
    // flow (m³/h) and the electric power of its run-around-coil pump or rotor drive (W); the
    // steam humidifier's final-energy factor f_m,f; the water humidifier's design outdoor-air
    // flow (m³/h), the specific power input of its pumps (W/(m³/h)) and the part-load factor of
    // control and humidification f_m,h. No stage computes them yet.
    struct PartFigures {
        float HeatRecoveryDesignFlow = 0, HeatRecoveryDrivePower = 0;
        float SteamFinalEnergyFactor = 0;
        float HumidifierDesignFlow = 0, HumidifierPumpPower = 0, HumidifierPartLoadFactor = 0;
    };
    mutable PartFigures Parts;

private:
    ConstantSchedule m_setpoint;
    HeatRecoveryPart m_recovery;
    WaterHumidifierPart m_water;
    SteamHumidifierPart m_steam;
};

// --- Residential ventilation units ------------------------------------------------------------

class ResidentialVentilationUnit : public GenerationUnit {
    K18599_SYSTEM_VALUE(int32_t, UnitKind, 1)  // 1 supply and exhaust, 3 exhaust only, 4 supply only
    K18599_SYSTEM_VALUE(bool, ResidentialUnitSwitch, false)
    K18599_SYSTEM_VALUE(int32_t, ConstructionYear, 0)
    K18599_SYSTEM_VALUE(bool, OldUnit, false)
    K18599_SYSTEM_VALUE(int32_t, FanMotorKind, 0)  // 0 AC, 1 DC
    K18599_SYSTEM_VALUE(float, SupplyDesignTemperature, 35)
    K18599_SYSTEM_VALUE(int32_t, PreheatingKind, 1)
    K18599_SYSTEM_VALUE(int32_t, PreheatingSource, 0)
    K18599_SYSTEM_VALUE(int32_t, FrostProtectionMode, 2)
    K18599_SYSTEM_VALUE(float, FrostProtectionTemperature, 0)
    K18599_SYSTEM_VALUE(bool, UnitSwitchC, false)
    K18599_SYSTEM_VALUE(bool, UnitSwitchD, false)
    K18599_SYSTEM_VALUE(bool, UnitSwitchE, false)
    K18599_SYSTEM_VALUE(bool, UnitSwitchF, false)
    K18599_SYSTEM_VALUE(bool, ElectricPreheating, false)
    K18599_SYSTEM_VALUE(bool, ImprovedRecoveryDefault, false)
    K18599_SYSTEM_VALUE(bool, SummerBypass, false)
    K18599_SYSTEM_VALUE(int32_t, YearRoundOperation, 1)  // 2 all year, 1 the heating season
    K18599_SYSTEM_VALUE(bool, InUnheatedArea, false)
    K18599_SYSTEM_VALUE(bool, HeatRecoveryOn, false)
    K18599_SYSTEM_VALUE(float, UnitValueW3, 0)
public:
    using GenerationUnit::GenerationUnit;
    mutable VentilationUnitResults Results;
    mutable AirTransportResults AirTransport;
    // The classes are held in the kernel's own order: airtightness 3 lower, 2 high; heat losses
    // 4 low, 3 medium, 2 high. The unit reports them as the systems page numbers them (0, 1 and
    // 0 to 2); a class never set reports -1.
    void SetUnitAirtightnessClass(int32_t value);
    void SetUnitHeatLossClass(int32_t value);
    int32_t UnitAirtightnessClass() const { return m_airtightness < 0 ? -1 : 3 - m_airtightness; }
    int32_t UnitHeatLossClass() const { return m_heatLoss < 0 ? -1 : 4 - m_heatLoss; }
    Value<float> UnitValueW1, UnitValueW2;
    Value<float> HeatRecoveryEfficiency;
    // The figures of the last calculation: the surcharge for a ground-to-supply-air heat
    // exchanger, the factors of defrosting, heat losses and airtightness of the unit, the degree
    // hours of the air preheating (Kh) and the auxiliary energies of controls, fans and frost
    // protection (kWh a year). No stage computes them yet.
    struct UnitFigures {
        float GroundExchangerSurcharge = 0, DefrostFactor = 0, HeatLossFactor = 0, AirtightnessFactor = 0;
        float PreheatingDegreeHours = 0, ControlAuxiliary = 0, FanAuxiliary = 0, PreheatingAuxiliary = 0;
    };
    mutable UnitFigures Figures;

private:
    int32_t m_airtightness = -1, m_heatLoss = -1;
};

// --- Emission ---------------------------------------------------------------------------------

class AirEmissionType : public SystemObject {
    K18599_SYSTEM_VALUE(int32_t, OutletPosition, 0)      // 0 exterior-wall, 1 interior-wall outlets
    K18599_SYSTEM_VALUE(int32_t, TemperatureControl, 0)  // 0 to 5
    K18599_SYSTEM_VALUE(bool, EmissionTypeSwitch, true)
public:
    using SystemObject::SystemObject;
    Value<float> TypeValue;
    // The overall efficiency of the transfer in the room and the nominal power of the controllers
    // (W) of the last calculation; no stage computes them yet.
    mutable float OverallEfficiency = 0, ControllerPower = 0;
    // The efficiencies of the heat and of the cold transfer into the room by the air flow of an
    // air-handling unit's emission (η_h,ce, η_c,ce) of the last calculation; no stage computes
    // them yet.
    mutable float HeatingEfficiency = 0, CoolingEfficiency = 0;
};

struct AirZoneLink {
    std::string Zone, Domain;
    float Share = 0;
};

class AirEmission : public Emission {
public:
    using Emission::Emission;
    Value<float> EmissionValue;
    // The zone the emission supplies and its share of the zone's air; the domain of a residential
    // emission is "RVDomain_" + the zone's number.
    void AddZone(const std::string& zone, float share) { AddZoneDomain(zone, std::string(), share); }
    void AddZoneDomain(const std::string& zone, const std::string& domain, float share);
    const std::vector<AirZoneLink>& Zones() const { return m_zones; }
    // What the last calculation gave for an air-handling unit's emission: the factor of the
    // transfer's specific fan energy f_c,ce,aux (kWh/kWh) and its heat and cold losses Q_h,ce and
    // Q_c,ce (kWh a year). No stage computes them yet.
    struct Figures {
        float FanEnergyFactor = 0, HeatLoss = 0, ColdLoss = 0;
    };
    mutable Figures Results;

private:
    std::vector<AirZoneLink> m_zones;
};

// --- Distribution -----------------------------------------------------------------------------

// The duct of an air-handling unit.
class AirHandlingDistribution : public Distribution {
    K18599_SYSTEM_VALUE(float, DistributionValue, 0)
public:
    using Distribution::Distribution;
    Location& GetLocation() { return m_location; }
    // What the last calculation gave for the duct: its surface outside the thermal envelope
    // A_k,a (m²), the loss factors of the air distribution in heating and in cooling f_h,d and
    // f_c,d (W/m²) and its heat and cold losses Q_h,d and Q_c,d (kWh a year). No stage computes
    // them yet.
    struct Figures {
        float OutsideSurface = 0, HeatingLossFactor = 0, CoolingLossFactor = 0, HeatLoss = 0, ColdLoss = 0;
    };
    mutable Figures Results;

private:
    Location m_location;
};

// The ducts and fans of a central residential unit.
class ResidentialAirDistribution : public Distribution {
public:
    using Distribution::Distribution;
};

class AirDuctType : public SystemObject {
public:
    using SystemObject::SystemObject;
    Value<float> TypeValue;
};

class AirDuct : public Pipe {
    K18599_SYSTEM_VALUE(int32_t, DuctSection, 0)  // 1 riser, 2 branch, 0 otherwise
    K18599_SYSTEM_VALUE(int32_t, ExhaustDuct, 0)
    K18599_SYSTEM_VALUE(bool, ComponentSwitch, false)
public:
    using Pipe::Pipe;
    Value<float> DuctValue, DuctValueW2;
};

class FanType : public SystemObject {
public:
    using SystemObject::SystemObject;
};

class ResidentialFans : public Pump {
    K18599_SYSTEM_VALUE(bool, FanSwitch, false)
    K18599_SYSTEM_VALUE(int32_t, MotorKind, 0)  // 0 AC, 1 DC
    K18599_SYSTEM_VALUE(int32_t, FanCount, 0)
    K18599_SYSTEM_VALUE(bool, ComponentSwitch, false)
public:
    using Pump::Pump;
    Value<float> FanPower;  // W of one fan
};

}  // namespace k18599
