#pragma once
// The heating side of the systems: room heating circuits with their own geometry and design
// temperatures, their distribution settings, the emission type classes and the emissions that
// give heat to the zones, heating pipes and pipe types, circuit pumps, buffer stores and the
// heating generation units. The heating chain reads them and leaves its monthly figures in them.
//
// Value fields with a kernel standard (Value<T>) hold the user's figure once its switch is off;
// the chain asks its standard-value tables for every one still on.

#include "kernel/Systems.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace k18599 {

using HeatingMonths = std::array<double, 12>;

// A room heating circuit. Without user temperatures it runs at the program's design pair 70/55 °C.
class HeatingCircuit : public Circuit {
public:
    using Circuit::Circuit;
    bool UserTemperatures = false;
    float FlowTemperature = 70, ReturnTemperature = 55;
    // Results of the last calculation: heat the emissions take in, their losses, and what the
    // circuit asks of its generation units (emission input plus distribution losses), kWh.
    mutable HeatingMonths EmissionInput{}, EmissionLoss{}, Demand{};
    // Of the demand the losses of the circuit's pipes, and the electricity of its pumps (kWh).
    mutable HeatingMonths PipeLoss{}, PumpElectricity{};
    // Each zone's share of what the emissions take in over the year (0 to 1), by zone identity.
    mutable std::map<std::string, double> ZoneShares;
    // The design temperature (°C, the flow temperature) and the circuit's weight in the
    // roadmap's mean (the heat it asks a year, kWh).
    mutable float DesignTemperature = 0, Weight = 0;
    // The mean temperature of the heating medium at design conditions (the mean of flow and
    // return, °C) and its excess over the heating set point of the zones it heats (K, the
    // set points weighted by the emissions' shares).
    mutable float DesignMeanTemperature = 0, DesignExcessTemperature = 0;
};

// The distribution network of a heating circuit or unit.
class HeatingDistribution : public Distribution {
public:
    using Distribution::Distribution;
    int16_t PipeSystem = 1;          // 0 one-pipe, 1 two-pipe
    int16_t NetworkType = 0;         // 0..4
    int16_t BuildingGroup = 0;       // 0..4
    int16_t HydraulicBalancing = 0;  // 0 none, 1 static or > 8 emitters per controller, 2 at most 8
    int16_t FlowTemperatureAdaptation = 0;
    int16_t ReturnTemperatureLimitation = 0;  // 1 or 0
    bool OverflowValve = false;
};

// The kernel classes of emission types; several emission kinds share one.
enum class HeatEmissionClass {
    FreeSurface, IntegratedSurface, Electric, HallFloor, HallRadiant, HallAir, RoomDevice, WarmAir,
    ActivatedComponent,
};

// The parameters of an emission kind (kind = the row's sub-kind 1..14).
class HeatEmissionType : public SystemObject {
public:
    HeatEmissionType(std::string id, std::string name) : SystemObject(std::move(id), std::move(name)) {}
    HeatEmissionClass Class = HeatEmissionClass::FreeSurface;
    int32_t Kind = 0;
    std::string KindName;  // the kind as the user knows it, for messages; may be empty
    int32_t Variant = 0, ControlType = 0, System = 0, Insulation = 0, Location = 0, Arrangement = 0;
    int32_t Actuator = 0, SingleRoomControl = 0, CoverDepth = 0, RadiatorType = -1;
    int32_t AirOutlet = 0, BurnerAndFan = 0, AirHeaterKind = 0;
    int32_t HeatingMode = 0, ControlledVariable = 0, ControlQuality = 0, FurtherSetting = 0;
    int32_t NumberOfEmitters = 0, NumberOfEmitters2 = 0, NumberOfDevices = 0;
    std::array<int32_t, 3> NumberOfUnits{};
    bool OnePipeNotRenovated = false, IntermittentOperation = false, CertifiedProduct = false;
    bool FurtherFlag = false, Decentral = false, SecondFlag = false;
    float Height = 0;  // the row's fourth integer setting, kept as a figure
    Value<float> Value1, Value2, Value3;
};

// An emission of a circuit: its type by identity and its zones with the share of their static
// heating demand it covers.
class HeatEmission : public Emission {
public:
    using Emission::Emission;
    void AddZone(const std::string& zoneId, float share) { m_zones.emplace_back(zoneId, share); }
    const std::vector<std::pair<std::string, float>>& Zones() const { return m_zones; }

private:
    std::vector<std::pair<std::string, float>> m_zones;
};

class HeatingPipeType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int16_t InsulationClass = 0;  // 0 standard after 1995 … 6 no insulation in an outer wall
    float U = 0;                  // W/(mK), when the user gave one
};

// A pipe of a heating distribution. Length in m (W1), U in W/(mK) (W2).
class HeatingPipe : public Pipe {
public:
    using Pipe::Pipe;
    int16_t PipeKind = 0;  // 0 distribution, 1 riser, 2 connection
    int32_t Setting = 0;
    Value<float> Length, U;
    mutable HeatingMonths Loss{};
};

class HeatingPumpType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int16_t Sizing = 0;  // 0 oversized, 1 optimised
    Value<float> Value1;
};

// A circuit pump. Its first value is the electric power in W.
class HeatingPump : public Pump {
public:
    using Pump::Pump;
    int16_t Control = 0;  // 0 uncontrolled, 1 Δp constant, 2 Δp variable
    bool UseStandardGeometry = true;
    SystemGeometry Geometry;
    bool IntermittentOperation = false, HydraulicBalancing = false, OverflowValves = false;
    Value<float> Value1, Value2, Value3, Value5, Ratio, Value7, Value8;
    mutable HeatingMonths Electricity{};
};

class BufferStorageType : public SystemObject {
public:
    using SystemObject::SystemObject;
    int32_t ConstructionYear = 0;
    bool AdditionalChargingPump = false, Flag = false;
    Value<float> Value1, Value2, Value3;
};

// A buffer store of a heating unit. Value1 the volume in l, Value2 the standby loss in kWh/d.
class BufferStorage : public Storage {
public:
    using Storage::Storage;
    bool NoDistribution = true;
    int16_t Arrangement = 0;  // 0 vertical, 1 horizontal
    bool Flag = false;
    Value<float> Value1, Value2, Value3;
    mutable HeatingMonths Loss{};
};

class HeatingUnit : public GenerationUnit {
public:
    using GenerationUnit::GenerationUnit;
    bool UnitFlag = false;
    // Results of the last calculation: heat the unit's generators deliver (what its circuits
    // ask, with the unit's own distribution and storage losses) and the final energy they draw, kWh.
    mutable HeatingMonths Delivered{}, FinalEnergy{};
};

// --- Standard-value tables -------------------------------------------------------------------

// A row of "Uebergabe.adb": the part efficiencies and factors of an emission kind under its
// settings; a key left empty (-1) matches any value.
struct EmissionStandardRow {
    int32_t Kind = 0;
    int32_t ControlType = -1, Location = -1, System = -1, Insulation = -1, HydraulicBalancing = -1;
    float EtaL = 0, EtaC = 0, EtaB = 0, FHydr = 1, FIm = 1, FRad = 1;
};

// A row of "Verteilung.adb": a named figure under a key ("theta_amb" by location kind …).
struct DistributionStandardRow {
    std::string Key, Case;
    float Value = 0;
};

// A row of "Speicher.adb": the standby loss of buffer stores from a volume on (l, kWh/d).
struct StorageStandardRow {
    float VolumeFrom = 0, VolumeTo = 0;
    float StandbyLoss = 0;
};

// A row of "Erzeuger.adb": a named figure of a generator kind.
struct GeneratorStandardRow {
    std::string Kind, Key, Case;
    float Value = 0;
};

struct HeatingStandardValues {
    std::vector<EmissionStandardRow> Emission;
    std::vector<DistributionStandardRow> Distribution;
    std::vector<StorageStandardRow> Storage;
    std::vector<GeneratorStandardRow> Generator;
};

// e_ce = f_hydr·f_im·f_rad/η_ce with η_ce = 1/(4 − (η_L + η_C + η_B)).
double EmissionExpenditure(const EmissionStandardRow& row);
// The row of an emission type on a distribution with that hydraulic balancing; throws
// KernelError with the missing-row message when none matches.
const EmissionStandardRow& FindEmissionRow(const std::vector<EmissionStandardRow>& rows,
                                           const HeatEmissionType& type, int32_t hydraulicBalancing);

}  // namespace k18599
