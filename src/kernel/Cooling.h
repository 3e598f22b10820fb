#pragma once
// The cooling side of a building: room, coil and residential cooling circuits with their
// distribution and emission, cooling generation units with their storage and pumps, and the
// cooling generators with their type objects. The objects are created by the systems transfer
// and read by the cooling chain; they refer to each other by identity.

#include "kernel/Climate.h"
#include "kernel/Systems.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace k18599 {

// The three kinds of cooling circuit: chilled water for room cooling, chilled water for the
// cooling coils of air-handling units, and the residential cooling circuit.
enum class CoolingCircuitKind { Room, Coil, Residential };

class CoolingCircuit : public Circuit {
public:
    CoolingCircuit(std::string id, std::string name) : Circuit(std::move(id), std::move(name)) {}
    CoolingCircuitKind Kind = CoolingCircuitKind::Room;
    bool CoolingCircuitSwitch = false;
    float FlowTemperature = 0, ReturnTemperature = 0;  // °C
    // The cooling factors f_c,limit and f_c,part and the demand time of cooling (h a year) of
    // the last calculation; no stage computes them yet.
    mutable float LimitFactor = 0, PartFactor = 0, DemandHours = 0;
};

class CoolingDistribution : public Distribution {
public:
    using Distribution::Distribution;
    int32_t DistributionType = 0;
    Location& GetLocation() { return m_location; }
    const Location& GetLocation() const { return m_location; }
    // Residential distribution: power of all fans and all pumps of the circuit, W.
    float FanPower = 0, PumpPower = 0;

private:
    Location m_location;
};

// Room-cooling emission type: the transfer system; residential: transfer and fan kind.
class CoolingEmissionType : public SystemObject {
public:
    using SystemObject::SystemObject;
    bool Residential = false;
    int32_t TransferSystem = 0;
    int32_t TransferKind = -1;  // residential; -1 unset
    int32_t FanKind = 0;
    // Residential: the efficiency of the cold transfer in the room, its share for unwanted
    // dehumidification and the specific energy demand of the secondary-air fans (kWh a year) of
    // the last calculation; no stage computes them yet.
    mutable float TransferEfficiency = 0, DehumidificationEfficiency = 0, SecondaryFanEnergy = 0;
};

// An emission serving zones, each with its share of the zone's static cooling (0..1).
class CoolingEmission : public Emission {
public:
    using Emission::Emission;
    void AddZone(const std::string& zoneId, float share) { m_zones.emplace_back(zoneId, share); }
    const std::vector<std::pair<std::string, float>>& Zones() const { return m_zones; }

private:
    std::vector<std::pair<std::string, float>> m_zones;
};

class CoolingPumpType : public SystemObject {
public:
    using SystemObject::SystemObject;
    float MediumHeatCapacity = 0, MediumDensity = 0, MediumFactor = 0;
    std::array<int32_t, 7> PumpTypePreset{};
    // PumpTypeValue1 … 9: the user's value where the switch is cleared.
    std::array<Value<float>, 9> PumpTypeValue{};
};

// Where a cooling pump works: in a circuit's distribution, or in a unit's primary or recooling
// circuit.
enum class CoolingPumpRole { Distribution, Primary, Recooling };

class CoolingPump : public Pump {
public:
    using Pump::Pump;
    CoolingPumpRole Role = CoolingPumpRole::Distribution;
    bool CoolingPumpSwitch = false;
    int32_t OperationMode = 0;
    bool HydraulicDecoupling = false, HydraulicallyBalanced = false, ElectronicallyAdapted = false,
         DemandControlledSwitching = false, OverflowValve = false, ChangeOfExistingBuilding = false;
    float PumpValue10 = 0, PumpValue11 = 0;
    // The design figures and monthly results of the pump as the cold distribution reports them;
    // no stage computes them yet.
    struct DistributionResults {
        int16_t VariableFlow = 0;
        float MinimumFlowRatio = 0, MaxPipeLength = 0, Distance = 0;  // -, m, m
        float DesignFlow = 0, DesignCapacity = 0;                     // m³/h, kW (Q_z)
        float TemperatureSpread = 0, PressureDrop = 0;                // K, kPa
        float HydraulicPower = 0, EfficiencyFactor = 0;               // W, -
        float AuxiliaryEnergy = 0;                                    // kWh a year
        // Per month: run time (h), load ratio, hydraulic energy (kWh), expenditure factor,
        // auxiliary energy (kWh).
        std::array<float, 12> RunTime{}, LoadRatio{}, HydraulicEnergy{}, Expenditure{}, Auxiliary{};
    };
    mutable DistributionResults Distribution;
};

class CoolingUnit : public GenerationUnit {
public:
    using GenerationUnit::GenerationUnit;
    bool CoolingUnitSwitch = false;
    int32_t CoolingSystemKind = 0;  // 0 chilled water, 1 direct evaporation
    float ChilledWaterFlowTemperature = 0, ChilledWaterReturnTemperature = 0;
    float CoolingWaterFlowTemperature = 0, CoolingWaterReturnTemperature = 0;
    int32_t StorageKind = 0;  // 0 none, 1..8 water or ice storage by control
    mutable float StorageEfficiency = 0;  // of the last calculation; no stage computes it yet
    Location& StorageLocation() { return m_storageLocation; }
    const Location& StorageLocation() const { return m_storageLocation; }
    SystemList<Pump> PrimaryPumps, RecoolingPumps;

private:
    Location m_storageLocation;
};

class CoolingGeneratorType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t GeneratorClass = 0;  // 0 compression, 1 absorption, 2 ground water or passive, 3 borehole
    int32_t CompressionKind = -1, CompressorKind = -1, CompressorControl = -1, RoomUnitKind = -1;
    float RoomUnitValue = 0;
    int32_t RecoolingKind = -1, RecoolingVariant = -1;
    int32_t ChillerTypeValueA = 0, ChillerTypeValueB = 0;
    bool ChillerTypeFlag = false;
    float HeatingMediumFlowTemperature = 0, HeatingMediumReturnTemperature = 0;
    int32_t ConstructionYear = 0;
};

// What every cooling generator has: its efficiency figures where the user gave them.
class CoolingGenerator : public Generator {
public:
    CoolingGenerator(std::string id, std::string name) : Generator(std::move(id), std::move(name))
    {
        Kind = GeneratorKind::Chiller;
    }
    float EER = 0, PLV_AV = 0;
    bool EERGiven = false, PLV_AVGiven = false;
    // The figures the last calculation worked with: the user's or the standard; 0 before one.
    mutable float UsedEER = 0, UsedPLV_AV = 0;
    // The cold it delivered, the seasonal EER, its electric and thermal final energy and the
    // renewable cold (kWh a year, SEER in kW/kW); no stage computes them yet.
    mutable float ColdOutput = 0, SEER = 0, ElectricFinalEnergy = 0, ThermalFinalEnergy = 0, RenewableCold = 0;
    float EERValue() const { return EERGiven ? EER : UsedEER; }
    float PLV_AVValue() const { return PLV_AVGiven ? PLV_AV : UsedPLV_AV; }
};

class CompressionChiller : public CoolingGenerator {
public:
    using CoolingGenerator::CoolingGenerator;
    bool DistrictCoolingPart = false, ServerRoomHighLoad = false, SplitUnit = false, CondenserInExhaustAir = false;
    int32_t FreeRecoolingMode = 0, FreeCoolingMode = 0, AirSideOperation = 0;
    int32_t RoomUnitPreset = 0;
    float RoomUnitValueW3 = 0;
};

class AbsorptionChiller : public CoolingGenerator {
public:
    using CoolingGenerator::CoolingGenerator;
};

class GroundWaterCooling : public CoolingGenerator {
public:
    using CoolingGenerator::CoolingGenerator;
    int32_t PumpKind = 0, PumpControl = 0;
    float GroundWaterValue1 = 0, GroundWaterValue2 = 0;
    // The approved extraction (kg/h) and return temperature (°C) the kernel works with.
    mutable float ApprovedFlow = 0, ApprovedReturnTemperature = 0;
};

class BoreholeFieldCooling : public CoolingGenerator {
public:
    using CoolingGenerator::CoolingGenerator;
    int32_t PumpKind = 0, PumpControl = 0, SoilKind = 0, ProbeKind = 0;
    float BoreholeFieldValue = 0;
    // Depth (m), number and specific extraction (W/m) of the probes the kernel works with.
    mutable float ProbeDepth = 0, SpecificExtraction = 0;
    mutable int16_t ProbeCount = 0;
};

class ResidentialCoolingGenerator : public CoolingGenerator {
public:
    using CoolingGenerator::CoolingGenerator;
    int32_t ResidentialGeneratorKind = 0;  // 0 compression, 1 absorption, 2 passive
    int32_t DeviceKind = 0, ResidentialControl = 0, CoolingWaterKind = 0, BuildingStandard = 0, ColdTransferKind = 0;
    bool ResidentialFlag = false;
    std::array<float, 5> ResidentialValue{};
    float HeatingMediumFlowTemperature = 0;
    // The cooling factors (in all, limited by the transfer, limited by the generator), the
    // loss factor, the losses and the final energy a year (kWh) of the last calculation; no
    // stage computes them yet.
    mutable float LimitFactor = 0, TransferLimitFactor = 0, GeneratorLimitFactor = 0;
    mutable float LossFactor = 0, Losses = 0, FinalEnergy = 0;
};

// The standard values of the cooling chain (MethodParameters::Cooling) by group and key; nullptr
// when the table lacks the row.
const CoolingStandardRow* FindCoolingStandard(const std::vector<CoolingStandardRow>& rows, const std::string& group,
                                              const std::string& key);

}  // namespace k18599
