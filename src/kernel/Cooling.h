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
};

class CoolingUnit : public GenerationUnit {
public:
    using GenerationUnit::GenerationUnit;
    bool CoolingUnitSwitch = false;
    int32_t CoolingSystemKind = 0;  // 0 chilled water, 1 direct evaporation
    float ChilledWaterFlowTemperature = 0, ChilledWaterReturnTemperature = 0;
    float CoolingWaterFlowTemperature = 0, CoolingWaterReturnTemperature = 0;
    int32_t StorageKind = 0;  // 0 none, 1..8 water or ice storage by control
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
};

class BoreholeFieldCooling : public CoolingGenerator {
public:
    using CoolingGenerator::CoolingGenerator;
    int32_t PumpKind = 0, PumpControl = 0, SoilKind = 0, ProbeKind = 0;
    float BoreholeFieldValue = 0;
};

class ResidentialCoolingGenerator : public CoolingGenerator {
public:
    using CoolingGenerator::CoolingGenerator;
    int32_t ResidentialGeneratorKind = 0;  // 0 compression, 1 absorption, 2 passive
    int32_t DeviceKind = 0, ResidentialControl = 0, CoolingWaterKind = 0, BuildingStandard = 0, ColdTransferKind = 0;
    bool ResidentialFlag = false;
    std::array<float, 5> ResidentialValue{};
    float HeatingMediumFlowTemperature = 0;
};

// The standard values of the cooling chain (MethodParameters::Cooling) by group and key; nullptr
// when the table lacks the row.
const CoolingStandardRow* FindCoolingStandard(const std::vector<CoolingStandardRow>& rows, const std::string& group,
                                              const std::string& key);

}  // namespace k18599
