#pragma once
// The systems side of a building: generation units and circuits of heating, hot water, air
// handling and cooling with their distribution, emission, storage and generators, the links
// from units to the circuits they supply, and the electricity generation. Objects refer to each
// other by identity, never by pointer, so emptying a collection leaves nothing dangling.

#include "kernel/Property.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace k18599 {

// A property with a kernel standard: the standard holds until the program writes a value and
// clears the switch; reading gives the user's value or the standard the kernel used.
template <typename T>
class Value {
public:
    Value() = default;
    explicit Value(T standard) : m_standard(standard) {}
    T Get() const { return isDefault ? m_standard : m_value; }
    void Set(T value) { m_value = value; }
    T Standard() const { return m_standard; }
    void SetStandard(T value) { m_standard = value; }
    T UserValue() const { return m_value; }
    // A calculation records the standard it worked with, so that reading gives that one.
    void UseStandard(T value) const { m_standard = value; }
    bool isDefault = true;

private:
    T m_value{};
    mutable T m_standard{};
};

// Where a pipe, store or generator stands: 0 heated outside the zones, 1 unheated outside the
// zones, 2 in the listed zones.
class Location {
    K18599_PROPERTY(int32_t, LocationKind, 0)
public:
    void AddLocationZone(const std::string& zoneId) { m_zones.push_back(zoneId); }
    const std::vector<std::string>& Zones() const { return m_zones; }

private:
    std::vector<std::string> m_zones;
};

// A circuit's or pipe's own geometry instead of the standard one.
struct SystemGeometry {
    float L = 0, B = 0, hg = 0;
    int32_t ng = 0;
    float Angf = 0;
};

// Common to every systems object: identity, name, a type object by identity.
class SystemObject {
public:
    SystemObject() = default;
    SystemObject(std::string id, std::string name) : m_ID(std::move(id)), m_Name(std::move(name)) {}
    virtual ~SystemObject() = default;
    const std::string& ID() const { return m_ID; }
    const std::string& Name() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    const std::string& TypeID() const { return m_type; }
    void SetType(const std::string& typeId) { m_type = typeId; }
    // The properties the program set, by name, for the dump of the systems side.
    std::map<std::string, std::string> Properties;

private:
    std::string m_ID, m_Name, m_type;
};

// What the last calculation found of a pipe section for the roadmap: the two fractions of its
// length that rate its insulation (the first insulated to the standard after 1995, the second
// without insulation), and its heat loss (kWh a year). The process chains fill them.
struct PipeResults {
    float Fraction1 = 0, Fraction2 = 0;
    float LossEnergy = 0;
};

// A pump's index value and its weight in the mean of its circuits. The index is a product figure
// the systems rows do not give yet: the chains leave both at 0, and the pump is not rated.
struct PumpResults {
    float Index = 0, Weight = 0;
};

class Pipe : public SystemObject {
public:
    using SystemObject::SystemObject;
    mutable PipeResults Results;
    Location& GetLocation() { return m_location; }
    const Location& GetLocation() const { return m_location; }
    bool UseStandardGeometry = true;
    SystemGeometry Geometry;

private:
    Location m_location;
};

class Pump : public SystemObject {
public:
    using SystemObject::SystemObject;
    mutable PumpResults Results;
};

// A list of owned objects by identity, in the order created.
template <typename T>
class SystemList {
public:
    // U: a kind of T with the data its process chain needs.
    template <typename U = T>
    U* Create(const std::string& id, const std::string& name)
    {
        auto item = std::make_unique<U>(id, name);
        U* created = item.get();
        m_items.push_back(std::move(item));
        return created;
    }
    T* Find(const std::string& id) const
    {
        for (const auto& item : m_items)
            if (item->ID() == id)
                return item.get();
        return nullptr;
    }
    // The object of that identity if it is of kind U.
    template <typename U>
    U* FindAs(const std::string& id) const
    {
        return dynamic_cast<U*>(Find(id));
    }
    void Clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    T* Item(int i) const { return i >= 0 && i < Count() ? m_items[std::size_t(i)].get() : nullptr; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

class Distribution : public SystemObject {
public:
    using SystemObject::SystemObject;
    SystemList<Pipe> Pipes;
    SystemList<Pump> Pumps;
};

// The data points of one heat-pump operating mode over source and sink temperature.
struct HeatPumpDataPoint {
    std::string Name, Text;
    float Source = 0, Sink = 0, COP = 0, PHI = 0;
    float Extra = 0;  // the hot-water points' last value
};

// The test points of DIN EN 14825 of a heat pump, as the systems page gives them.
class HeatPumpData14825 {
public:
    struct Point {
        std::string Name;
        float Power = 0, FlowTemperature = 0, OutdoorTemperature = 0, COP = 0, LoadRatio = 0;
    };
    int32_t FlowTemperatureLimit = 0, RatedOutdoorTemperature = 0, LowestOutdoorTemperature = 0;
    std::string Name;
    Point& AddLowTemperaturePoint(const std::string& name);
    Point& AddMediumTemperaturePoint(const std::string& name);
    std::vector<Point> LowTemperaturePoints, MediumTemperaturePoints;
};

// A figure of the last calculation in the twelve months (item 0 = January) and its year value,
// which for factors and shares is not the sum of the months.
struct MonthlyFigure {
    std::array<float, 12> Months{};
    float Year = 0;
};

// What the last calculation found of a heat pump (kWh unless told): the seasonal performance
// factors, the shares of the heat covered by the heat pump (0 to 1), the heat of the heat pump
// and of the backup heater, the final energy, the heat pump's electricity and the ambient heat
// it used for heating and for hot water, its auxiliary energy W_g, and the monthly operating
// factors F_C, F_P and F_P,int. No stage computes them yet: Formed says when one has.
struct HeatPumpResults {
    bool Formed = false;
    MonthlyFigure SPFHeating, SPFDHW;
    MonthlyFigure ShareHeating, ShareDHW;
    MonthlyFigure HeatPumpHeating, HeatPumpDHW, BackupHeating, BackupDHW;
    MonthlyFigure FinalHeating, FinalDHW;
    MonthlyFigure ElectricityHeating, ElectricityDHW, AmbientHeating, AmbientDHW;
    MonthlyFigure Auxiliary;
    MonthlyFigure FactorC, FactorP, FactorPInt;
};

// What a generator is, for the process chains; the creator of the transfer sets it.
enum class GeneratorKind {
    Unknown,
    // Heating.
    Boiler, DirectElectric, DistrictHeating, BiomassStove, FuelHeater, HallHeater, CHP, ElectricHeatPump,
    GasHeatPump, SorptionHeatPump, ExhaustAirHeatPump, FuelCell,
    // Hot water.
    SolarThermal, ElectricDHWHeater, GasStorageHeater, FreshWaterStation, DHWHeatPump, DHWFromHeatingBoiler,
    // Cooling and electricity.
    Chiller, Photovoltaics, WindTurbine, Battery,
};

// What the last calculation found of a generator: its nominal power (kW), the heat it gave to
// heating and to hot water (kWh a year), the two shares of a combined unit and its type code
// for the certificate. The heating and hot-water stages fill them: the heat is the generator's
// part of what its unit delivers, a share the part of its heat for that use (1 for a generator
// of one use), the power its own nominal power where its kind has one, the code the decimal text
// of its user code (empty when none was set).
struct GeneratorResults {
    float NominalPower = 0;
    float HeatingHeat = 0, DHWHeat = 0;
    float HeatingShare = 0, DHWShare = 0;
    std::string TypeCode;
    // Its generation losses Q_g and auxiliary energy W_g (kWh a year); the hot-water stage
    // fills the losses of its generators, W_g stays 0.
    float Losses = 0, Auxiliary = 0;
    // The same per month (item 0 = January), with the recoverable generation losses Q_I,g and
    // the heat to heating and to hot water; the stages fill the heat and the hot-water
    // generators' losses, the rest stays 0.
    std::array<float, 12> MonthlyLosses{}, MonthlyAuxiliary{}, MonthlyRecoverableLosses{}, MonthlyHeatingHeat{},
        MonthlyDHWHeat{};
};

class Generator : public SystemObject {
public:
    using SystemObject::SystemObject;
    mutable GeneratorResults Results;
    // A decentral hot-water unit stands in a unit's generator list for the unit of this
    // identity, which holds its generators; empty for every other generator.
    std::string DecentralUnitID;
    GeneratorKind Kind = GeneratorKind::Unknown;
    std::string ObjectID;
    std::string EnergyCarrierID;
    Value<float> PrimaryEnergyFactor;
    int32_t UserCode = 0;
    Location& GetLocation() { return m_location; }

    // Heat-pump data: modes 0 to 4 heating, 5 hot water.
    bool RelativeCapacity = true;
    void BeginHeatPumpMode(int32_t mode) { m_currentMode = mode; m_modes[mode]; }
    void AddHeatingDataPoint(int32_t mode, const std::string& name, const std::string& text, float source,
                             float sink, float cop, float phi);
    void AddDHWDataPoint(const std::string& name, const std::string& text, float source, float sink, float cop,
                         float phi, float extra);
    const std::vector<HeatPumpDataPoint>* ModeData(int32_t mode) const;
    const std::map<int32_t, std::vector<HeatPumpDataPoint>>& Modes() const { return m_modes; }
    void SetData14825(const HeatPumpData14825& data) { m_data14825 = std::make_unique<HeatPumpData14825>(data); }
    // The figures of a heat pump's last calculation (0 for every other generator).
    mutable HeatPumpResults HeatPumpFigures;
    const HeatPumpData14825* Data14825() const { return m_data14825.get(); }

private:
    Location m_location;
    int32_t m_currentMode = -1;
    std::map<int32_t, std::vector<HeatPumpDataPoint>> m_modes;
    std::unique_ptr<HeatPumpData14825> m_data14825;
};

// COP and relative output of a mode at a source and sink temperature: bilinear in the grid of
// the mode's points, held at the grid's edges. False when the mode has no points.
bool InterpolateHeatPump(const std::vector<HeatPumpDataPoint>& points, float source, float sink, float& cop,
                         float& phi);

// What the last calculation found of a transfer (emission) per month, item 0 = January (kWh):
// the heat it gave to its zones and its losses. The heating, hot-water and cooling stages fill them.
struct TransferResults {
    std::array<float, 12> Delivered{}, Losses{};
    bool Formed = false;  // a stage formed them (0 included)
};

class Emission : public SystemObject {
public:
    using SystemObject::SystemObject;
    mutable TransferResults Results;
    Location& GetLocation() { return m_location; }

private:
    Location m_location;
};

// What the last calculation found of a store: how many there are, the volume (l), the standby
// loss (kWh/d) and the heat it lost (kWh a year). The process chains fill them; every store
// object is one store.
struct StorageResults {
    int16_t Count = 0;
    float Volume = 0, StandbyLoss = 0;
    float LossEnergy = 0;
};

class Storage : public SystemObject {
public:
    using SystemObject::SystemObject;
    mutable StorageResults Results;
    Location& GetLocation() { return m_location; }

private:
    Location m_location;
};

// The energies of one part of a result set (kWh): b net demand, ce emission and control,
// d distribution, s storage, outg generator output, g generation, reg renewable share, f final
// energy, and the total. A circuit hands on outg = b + ce + d and its total is that outg; a
// unit's generators deliver outg = b + ce + d + s, of which reg comes from the sun, and draw
// f = outg − reg + g, its total.
struct EnergyPartResults {
    float B = 0, Ce = 0, D = 0, S = 0, Outg = 0, G = 0, Reg = 0, F = 0, Total = 0;
};
// The energies of a part as bits, in the order of EnergyPartResults.
namespace EnergyField {
constexpr unsigned B = 1, Ce = 2, D = 4, S = 8, Outg = 16, G = 32, Reg = 64, F = 128, Total = 256;
}

// A result set of a circuit or unit: up to three parts (heating: space heating, air handling,
// absorption chiller; cooling: the parts of its circuit; hot water: one) and up to three
// auxiliary energies (kWh).
struct EnergyResultSet {
    static constexpr int PartCount = 3;
    std::array<EnergyPartResults, PartCount> Parts{};
    std::array<float, PartCount> Auxiliary{};
};

// What a circuit or unit delivered in the year and in each month (item 0 = January). The
// heating, hot-water, cooling and ventilation stages fill them; every year value is the sum of
// its months. The flags say which figures a stage formed, part by part and auxiliary energy by
// auxiliary energy (year and months alike): a formed figure is a result even where it is 0, one
// no stage formed is not computed.
struct ComponentEnergyResults {
    EnergyResultSet Year;
    std::array<EnergyResultSet, 12> Months{};
    std::array<bool, EnergyResultSet::PartCount> PartFormed{}, AuxiliaryFormed{};
    // Of a formed part the energies the stage does not form (EnergyField bits).
    std::array<unsigned, EnergyResultSet::PartCount> FieldsNotFormed{};
};

// A circuit: its distribution, emissions and own geometry.
class Circuit : public SystemObject {
public:
    using SystemObject::SystemObject;
    mutable ComponentEnergyResults EnergyResults;
    SystemList<Distribution> Distributions;
    SystemList<Emission> Emissions;
    Distribution* FindDistribution(const std::string& id) const { return Distributions.Find(id); }
    bool UseStandardGeometry = true;
    SystemGeometry Geometry;
};

// A generation unit: its own distribution, storage and generators.
class GenerationUnit : public SystemObject {
public:
    using SystemObject::SystemObject;
    mutable ComponentEnergyResults EnergyResults;
    SystemList<Distribution> Distributions;
    SystemList<Storage> Storages;
    SystemList<Generator> Generators;
    Distribution* FindDistribution(const std::string& id) const { return Distributions.Find(id); }
};

struct UnitCircuitLink {
    std::string Unit, Circuit;
    float Fraction = 0;
};

// The links from generation units to circuits: the circuit's share of a unit, and a second
// list of links between units.
class UnitCircuitLinks {
public:
    void AddUnitCircuitLink(const std::string& unit, const std::string& circuit, float fraction)
    {
        m_links.push_back({unit, circuit, fraction});
    }
    void AddUnitUnitLink(const std::string& unit, const std::string& other, float fraction)
    {
        m_second.push_back({unit, other, fraction});
    }
    const std::vector<UnitCircuitLink>& Links() const { return m_links; }
    const std::vector<UnitCircuitLink>& SecondList() const { return m_second; }
    void Clear() { m_links.clear(); }
    void ClearSecondList() { m_second.clear(); }

private:
    std::vector<UnitCircuitLink> m_links, m_second;
};

// Photovoltaics, wind turbines and batteries of the building.
// The values of a ventilation unit the certificate's record reads: its heat recovery (the
// efficiency credited, in %), and the values of its heating register, cooling register and steam
// humidifier (0: none).
struct VentilationUnitResults {
    int16_t HeatRecovery = 0;
    float HeatingRegister = 0, CoolingRegister = 0, SteamHumidifier = 0;
};

class ElectricityGeneration {
public:
    SystemList<Generator> List;
    std::map<std::string, std::string> Properties;
};

// The fifteen unit and circuit collections, the type objects and the links.
class BuildingSystems {
public:
    // Units.
    SystemList<GenerationUnit> HeatingUnits, DHWUnits, AirHandlingUnits, VentilationUnits, CoolingUnits;
    // Circuits.
    SystemList<Circuit> HeatingCircuits, AirHeatingCircuits, AbsorptionHeatingCircuits, VentilationHeatingCircuits,
        DHWCircuits, ChilledWaterCircuits, AirChilledWaterCircuits, AirCircuits, ResidentialAirCircuits,
        DwellingCoolingCircuits;
    // Product data of components, by identity; the components name them by identity.
    SystemList<SystemObject> TypeObjects;
    UnitCircuitLinks Links;
    ElectricityGeneration Electricity;

    Circuit* FindHeatingCircuit(const std::string& id) const { return HeatingCircuits.Find(id); }
    Circuit* FindAirHeatingCircuit(const std::string& id) const { return AirHeatingCircuits.Find(id); }
    Circuit* FindAbsorptionHeatingCircuit(const std::string& id) const { return AbsorptionHeatingCircuits.Find(id); }
    Circuit* FindVentilationHeatingCircuit(const std::string& id) const
    {
        return VentilationHeatingCircuits.Find(id);
    }
    Circuit* FindDHWCircuit(const std::string& id) const { return DHWCircuits.Find(id); }
    GenerationUnit* FindHeatingUnit(const std::string& id) const { return HeatingUnits.Find(id); }
    GenerationUnit* FindDHWUnit(const std::string& id) const { return DHWUnits.Find(id); }
    // Any unit of any kind with that identity (units of kinds differ by prefix).
    GenerationUnit* FindAnyUnit(const std::string& id) const;

    // Drops every reference into the systems side, then empties all of it: afterwards nothing
    // of an earlier run is reachable.
    void Clear();
    bool IsEmpty() const;
};

}  // namespace k18599
