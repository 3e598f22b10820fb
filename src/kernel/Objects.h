#pragma once
// The kernel's object model: a building with its zones, constructions, elements, window types,
// windows, sun protections, thermal bridges and profiles. Collections own their objects; the
// building keeps one identity map per kind, so every look-up is hashed and an identity is used
// once per kind and building. Get…/Find… give nullptr for an identity not present.

#include "kernel/Climate.h"
#include "kernel/EnergySources.h"
#include "kernel/Events.h"
#include "kernel/Lighting.h"
#include "kernel/Property.h"
#include "kernel/Results.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

namespace k18599 {

class BuildingSystems;
class DIN18599Building;
class P0Zone;
class P2ConstructionElement;
class P0Window;

// An identity map whose copy is empty: the copy of a building builds its own.
template <typename T>
class IdIndex {
public:
    IdIndex() = default;
    IdIndex(const IdIndex&) {}
    IdIndex& operator=(const IdIndex&) { m_map.clear(); return *this; }
    T* Find(const std::string& id) const
    {
        auto it = m_map.find(id);
        return it == m_map.end() ? nullptr : it->second;
    }
    std::unordered_map<std::string, T*> m_map;
};

// The object an identity named in one building at its last look-up. A building's serial is
// never used again, so an object copied into another building, or named by another identity
// since, asks the index again.
template <typename T>
struct IdLookup {
    std::uint64_t Building = 0;
    std::string ID;
    T* Object = nullptr;
};

// --- Stand-alone objects, created free and handed to their owner -------------------------

class CoP10UserProfile {
    K18599_TEXT(ID)
    K18599_TEXT(Name)
    K18599_PROPERTY(float, UsageStart, 0)  // hours
    K18599_PROPERTY(float, UsageEnd, 24)
    K18599_PROPERTY(float, DailyUsageTime, 0)
    K18599_PROPERTY(float, AnnualUsageDays, 0)
    K18599_PROPERTY(float, AnnualUsageHoursDay, 0)
    K18599_PROPERTY(float, AnnualUsageHoursNight, 0)
    K18599_PROPERTY(float, VentilationStart, 0)
    K18599_PROPERTY(float, VentilationEnd, 24)
    K18599_PROPERTY(float, VentilationTime, 0)
    K18599_PROPERTY(float, HeatingStart, 0)
    K18599_PROPERTY(float, HeatingEnd, 24)
    K18599_PROPERTY(float, HeatingTime, 0)
    K18599_PROPERTY(float, AnnualOperatingDaysHVAC, 0)
    K18599_PROPERTY(float, HeatingSetpoint, 0)
    K18599_PROPERTY(float, CoolingSetpoint, 0)
    K18599_PROPERTY(float, HeatingMinimum, 0)
    K18599_PROPERTY(float, CoolingMaximum, 0)
    K18599_PROPERTY(float, SetbackTemperatureDifference, 0)
    K18599_PROPERTY(float, HumidityRequirement, 0)
    K18599_PROPERTY(float, OutdoorAirRate, 0)  // m³/(h m²)
    K18599_PROPERTY(float, OutdoorAirRateBuilding, 0)
    K18599_PROPERTY(float, FRLT, 0)
    K18599_PROPERTY(float, CRLT, 0)
    K18599_PROPERTY(float, Illuminance, 0)
    K18599_PROPERTY(float, UsagePlaneHeight, 0)
    K18599_PROPERTY(float, ReductionFactor, 0)
    K18599_PROPERTY(float, AbsenceFactor, 0)
    K18599_PROPERTY(float, RoomIndexFactor, 0)
    K18599_PROPERTY(float, PartialOperationFactor, 0)
    K18599_PROPERTY(float, InternalGainsPersons, 0)
    K18599_PROPERTY(float, InternalGainsEquipment, 0)
    K18599_PROPERTY(float, DemandFactor, 0)
    K18599_PROPERTY(float, Occupancy, 0)
    // The occupancy part of a non-residential profile: persons per area and the two gains.
    K18599_PROPERTY(float, OccupancyDensity, 0)
    K18599_PROPERTY(float, OccupancyGainsPersons, 0)
    K18599_PROPERTY(float, OccupancyGainsEquipment, 0)
    K18599_PROPERTY(float, OccupancyReference, 0)
    K18599_PROPERTY(bool, UsesOwnOccupancy, false)
    K18599_PROPERTY(bool, UsesOwnLighting, false)
    K18599_PROPERTY(bool, IsResidential, false)
    K18599_PROPERTY(float, LightingAdjustment, 1)
    K18599_PROPERTY(float, GainsAdjustment, 1)
    // The residential part of a profile.
    K18599_PROPERTY(float, ResidentialIlluminance, 0)
    K18599_PROPERTY(float, ResidentialEquipmentGains, 0)
    K18599_PROPERTY(float, ResidentialPartialHeatingRatio, 0)
    K18599_PROPERTY(float, ResidentialOutdoorAirRate, 0)
    K18599_PROPERTY(float, ResidentialOutdoorAirRateDesign, 0)
};

class CoP10ApproximateDHWDemandParameter {
    K18599_TEXT(ID)
    K18599_TEXT(Name)
    K18599_PROPERTY(float, SpecificDemand, 0)
    K18599_PROPERTY(int32_t, ReferenceKind, 0)
    K18599_PROPERTY(float, AreaRelatedValue, 0)
    K18599_PROPERTY(float, UsageRelatedValue, 0)
    K18599_PROPERTY(int32_t, Nsp, 0)
};

// A hot-water demand of a zone: the parameter set it follows and the zone that covers it.
class DHWDemand {
    K18599_TEXT(ID)
    K18599_TEXT(Name)
    K18599_TEXT(CoveringZoneID)
    K18599_TEXT(ParameterID)
    K18599_PROPERTY(int32_t, DemandBasedOn, 0)
    K18599_PROPERTY(float, ReferenceArea, 0)
    K18599_PROPERTY(float, Multiplier, 1)
};

class CoP0Obstruction {
    K18599_TEXT(ID)
    K18599_TEXT(Name)
    K18599_PROPERTY(float, GammaHA, 0)
    K18599_PROPERTY(float, GammaLV, 0)
    K18599_PROPERTY(float, GammaLeft, 0)
    K18599_PROPERTY(float, GammaRight, 0)
};

class CoP2LinearThermalBridge {
    K18599_TEXT(ID)
    K18599_TEXT(Name)
    K18599_PROPERTY(float, Length, 0)
    K18599_PROPERTY(float, Psi, 0)
};

// The catalogue key ("n01_SingleOffice" …) that a profile identity stands for: the identities of
// the one-zone model of the simplified procedure ("u01_Single_Office" …) are aliases of catalogue
// profiles; every other identity stands for itself.
std::string CatalogueProfileOf(const std::string& profileId);

// --- Zone parts ------------------------------------------------------------------------------

class P0ZoneBoundaryConditions {
    K18599_PROPERTY(int32_t, BoundaryMode, 0)
    K18599_PROPERTY(bool, RVIsDemandDepending, false)
    K18599_PROPERTY(float, CooledArea, 0)
    K18599_PROPERTY(bool, HasHeatRecoveryShower, false)
    K18599_PROPERTY(float, ShowerShare, 0)
    K18599_PROPERTY(bool, AlternativeLowHeating, false)
    K18599_PROPERTY(bool, PartialHeating, false)
    K18599_PROPERTY(float, PartialHeatingRatio, 0)
    K18599_PROPERTY(int32_t, HydraulicHeaterMark, 0)  // the zone's hot water from a hydraulic heater
public:
    // The usage profile by identity: a catalogue profile or one of the building's own.
    void UseProfile(const std::string& profileId) { m_profileId = profileId; }
    const std::string& ProfileID() const { return m_profileId; }
    // The catalogue key of the profile: an alias of the one-zone model resolved.
    std::string CatalogueProfileID() const { return CatalogueProfileOf(m_profileId); }
    // A hot-water demand of the zone; the reference stays valid until the next AddDHWDemand.
    DHWDemand& AddDHWDemand(const std::string& id, const std::string& name);
    int DHWDemandCount() const { return int(m_dhw.size()); }
    DHWDemand& GetDHWDemand(int i) { return m_dhw.at(std::size_t(i)); }
    const std::string& DHWDemandID(int i) const { return m_dhw.at(std::size_t(i)).ID(); }
    const std::string& DHWDemandName(int i) const { return m_dhw.at(std::size_t(i)).Name(); }

private:
    std::string m_profileId;
    std::vector<DHWDemand> m_dhw;
};

class AirHandlingUnit {
    K18599_PROPERTY(int32_t, AirConditioning, 0)
    K18599_PROPERTY(int32_t, VentilationType, 0)
    K18599_PROPERTY(bool, CalculateContribution, false)
    K18599_PROPERTY(bool, RLTOff, false)
    K18599_PROPERTY(bool, IncreasedVolumeFlowForCooling, false)
    K18599_PROPERTY(float, ExhaustFlow, 0)
    K18599_PROPERTY(float, SupplyFlow, 0)
    K18599_PROPERTY(float, MechanicalAirChange, 0)
    K18599_PROPERTY(float, AirChangeRate, 0)
};

class VentilationUnit {
    K18599_TEXT(ID)
    K18599_TEXT(Name)
    K18599_PROPERTY(int32_t, VentilationType, 0)
    K18599_PROPERTY(float, Ak, 0)
    K18599_PROPERTY(float, MechanicalAirChange, 0)
    K18599_PROPERTY(float, MechanicalAirChangeDesign, 0)
};

class P0ZoneVentilation {
    K18599_PROPERTY(bool, Residential, false)
    K18599_PROPERTY(bool, HasAirTransferDevice, false)
    K18599_PROPERTY(bool, VentilationDemandSensor, false)
    K18599_PROPERTY(float, VaGeb, 0)
    K18599_PROPERTY(float, CRLT, 0)
    K18599_PROPERTY(float, FRLT, 0)
    K18599_PROPERTY(int32_t, AirtightnessCategory, 0)
    K18599_PROPERTY(float, N50, 0)
    K18599_PROPERTY(int32_t, Location, 0)
    K18599_PROPERTY(float, ExhaustShare, 0)
    K18599_PROPERTY(float, HeatRecoveryCredit, 0)  // η_WRG the ventilation systems credit the zone
public:
    // Air passing over from (or to) another zone.
    void SetAirTransfer(float flow, const std::string& linkedZoneId) { m_transferFlow = flow, m_linkedZone = linkedZoneId; }
    float TransferFlow() const { return m_transferFlow; }
    const std::string& LinkedZoneID() const { return m_linkedZone; }
    AirHandlingUnit& GetAirHandlingUnit() { return m_ahu; }
    const AirHandlingUnit& GetAirHandlingUnit() const { return m_ahu; }
    // Replaces the zone's ventilation unit.
    VentilationUnit& AddVentilationUnit(const std::string& id, const std::string& name);
    VentilationUnit* GetVentilationUnit() const { return m_unit.get(); }

private:
    float m_transferFlow = 0;
    std::string m_linkedZone;
    AirHandlingUnit m_ahu;
    Owned<VentilationUnit> m_unit;
};

class P0Geometry {
    K18599_PROPERTY(float, NetFloorArea, 0)
    K18599_PROPERTY(float, NetVolume, 0)
    K18599_PROPERTY(float, GrossVolume, 0)
    K18599_PROPERTY(float, LivingArea, 0)
    K18599_PROPERTY(float, StoreyHeight, 0)
    K18599_PROPERTY(float, Length, 0)
    K18599_PROPERTY(float, Width, 0)
    K18599_PROPERTY(int32_t, NumberOfStoreys, 0)
};

class DIN13370DataZone {
    K18599_PROPERTY(bool, EdgeInsulation, false)
    K18599_PROPERTY(int32_t, EdgeInsulationKind, 0)  // 0 horizontal, 1 vertical, 2 both
    K18599_PROPERTY(float, DHorz, 0)
    K18599_PROPERTY(float, BHorz, 0)
    K18599_PROPERTY(float, RHorz, 0)
    K18599_PROPERTY(float, DVert, 0)
    K18599_PROPERTY(float, BVert, 0)
    K18599_PROPERTY(float, RVert, 0)
    K18599_PROPERTY(bool, NoFloorToGroundPerimeter, false)
    K18599_PROPERTY(bool, NoElevatedFloorPerimeter, false)
    K18599_PROPERTY(bool, NoBasementPerimeter, false)
    K18599_PROPERTY(float, PFloorToGround, 0)
    K18599_PROPERTY(float, WFloorToGround, 0)
    K18599_PROPERTY(float, PBasement, 0)
    K18599_PROPERTY(float, WBasement, 0)
    K18599_PROPERTY(float, PElevatedFloor, 0)
    K18599_PROPERTY(float, WElevatedFloor, 0)
    K18599_PROPERTY(float, RElevatedFloor, 0)
    K18599_PROPERTY(float, UElevatedFloor, 0)
    K18599_PROPERTY(float, EElevatedFloor, 0)
    K18599_PROPERTY(float, HElevatedFloor, 0)
};

class ZoneLawInput {
    K18599_PROPERTY(bool, Extension, false)
    K18599_PROPERTY(float, RoomHeight, -1)
};

class AutomationClass {
    K18599_PROPERTY(int32_t, BuildingAutomationClass, 0)
    K18599_PROPERTY(int32_t, TechnicalManagementClass, 0)
};

// What the zone is (input) and what the calculation found.
class P0ZoneResultsParameter {
    K18599_PROPERTY(bool, IsHeated, false)
    K18599_PROPERTY(bool, IsCooled, false)
    K18599_PROPERTY(bool, IsUnconditioned, false)
    K18599_PROPERTY(float, FacadeArea, 0)
public:
    MonthlyValues& GetUsageDays() { return m_usageDays; }
    MonthlyValues& GetNonUsageDays() { return m_nonUsageDays; }
    const MonthlyValues& GetUsageDays() const { return m_usageDays; }
    const MonthlyValues& GetNonUsageDays() const { return m_nonUsageDays; }

private:
    MonthlyValues m_usageDays, m_nonUsageDays;
};

// --- Envelope --------------------------------------------------------------------------------

class P2Construction {
    K18599_IDENTITY()
public:
    P2Construction(std::string id, std::string name, float u) { m_ID = std::move(id), m_Name = std::move(name), m_U = u; }

    K18599_TEXT(Name)
    K18599_PROPERTY(float, U, 0)
    K18599_PROPERTY(float, Absorption, 0)
    K18599_PROPERTY(float, Emissivity, 0)
    K18599_PROPERTY(float, Fri, 0)
    K18599_PROPERTY(float, GTWD, 0)
    K18599_PROPERTY(float, Aa, 0)
    K18599_PROPERTY(float, UTWD, 0)
    K18599_PROPERTY(bool, HasTWD, false)
};

class P2TemperatureCorrectionFactor {
    K18599_PROPERTY(int32_t, FxCase, 0)
    K18599_PROPERTY(float, BPrime, 0)
    K18599_PROPERTY(float, ThermalResistance, 0)
    K18599_PROPERTY(bool, FxFromTable, false)
    K18599_PROPERTY(bool, FxFromTableCooling, false)
    K18599_PROPERTY(float, Factor, 1)  // the resulting Fx
};

class ShadingPart {
    K18599_PROPERTY(float, Factor, 1)
};

// Two reduction factors.
class P2Shading {
public:
    ShadingPart& GetPart1() { return m_part1; }
    ShadingPart& GetPart2() { return m_part2; }

private:
    ShadingPart m_part1, m_part2;
};

class ElementLawData {
    K18599_PROPERTY(bool, UnconditionedZone, false)
};

class P0WindowType {
    K18599_IDENTITY()
public:
    P0WindowType(std::string id, std::string name) { m_ID = std::move(id), m_Name = std::move(name); }

    K18599_TEXT(Name)
    K18599_PROPERTY(float, G, 0)
    K18599_PROPERTY(float, TauD65, 0)
    K18599_PROPERTY(float, TauEff, 0)
    K18599_PROPERTY(float, FrameFactor, 0)
    K18599_PROPERTY(float, Fw, 0)
    K18599_PROPERTY(float, U, 0)
    K18599_PROPERTY(float, K1, 0)
    K18599_PROPERTY(float, K2, 0)
    K18599_PROPERTY(float, K3, 0)
    K18599_PROPERTY(int32_t, GlazingType, 0)
    // The glazing category of the build-up: 0 double, 1 triple, 2 solar-control glazing,
    // 3 rooflight dome or band, 4 shed roof, 5 single glazing.
    K18599_PROPERTY(int32_t, Category, 0)
public:
    int32_t GetCategory() const { return Category(); }
};

class P0SunProtection {
    K18599_IDENTITY()
public:
    P0SunProtection(std::string id, std::string name) { m_ID = std::move(id), m_Name = std::move(name); }

    K18599_TEXT(Name)
    K18599_PROPERTY(int32_t, SolarProtectionType, 0)
    K18599_PROPERTY(int32_t, SolarProtectionControl, 0)
};

enum class WindowKind : int32_t { Window, Rooflight, ShedRooflight };

// The transmittance part of a window's solar results: its g_eff.
class P2WindowSolarTransmittance {
    K18599_PROPERTY(float, GEff, 0)
};

// A window's solar results of the heating balance: the effective solar factor F that its
// annual solar gains take (Q_S = 0.024 × A × F_F × F × Σ d_m × I_m, I_m in W/m² on the plane of
// its element), the transmittance part (g_eff over the year, so that F = g_eff × F_S × F_V),
// the shading factor F_S, the frame factor F_F, the factor F_W of non-perpendicular incidence and
// the solar gains Q_S of each month (kWh). The zone balances fill them for every window of an
// element toward outside air; the rest keep 0.
class P2WindowSolarResults {
    K18599_PROPERTY(float, EffectiveSolarFactor, 0)
    K18599_PROPERTY(float, ShadingFactor, 0)
    K18599_PROPERTY(float, FrameFactor, 0)
    K18599_PROPERTY(float, IncidenceFactor, 0)
public:
    P2WindowSolarTransmittance& GetTransmittance() { return m_transmittance; }
    const P2WindowSolarTransmittance& GetTransmittance() const { return m_transmittance; }
    MonthlyValues& SolarGains() { return m_gains; }
    const MonthlyValues& SolarGains() const { return m_gains; }

private:
    P2WindowSolarTransmittance m_transmittance;
    MonthlyValues m_gains;
};

class P0Window {
    K18599_IDENTITY()
    K18599_TEXT(Name)
    K18599_TEXT(WindowTypeID)
    K18599_TEXT(SunProtectionID)
    K18599_TEXT(InfoText)
    K18599_PROPERTY(bool, NonResidential, false)
    K18599_PROPERTY(float, Area, 0)
    K18599_PROPERTY(float, GTot, 0)
    K18599_PROPERTY(float, GTot2, 0)
    K18599_PROPERTY(float, GTot3, 0)
    K18599_PROPERTY(int32_t, ObstructionMode, 1)
    K18599_PROPERTY(float, TauD65, 0)
    K18599_PROPERTY(float, Fv, 0)
    K18599_PROPERTY(float, Fw, 0)
    K18599_PROPERTY(float, SunspaceFrameFactor, -1)
    K18599_PROPERTY(float, SunspaceG, -1)
    K18599_PROPERTY(int32_t, SolarProtection, 0)
    K18599_PROPERTY(int32_t, SolarProtection2, 0)
    K18599_PROPERTY(int32_t, SolarProtection3, 0)
    K18599_PROPERTY(int32_t, ReferenceCategory, 0)
    K18599_PROPERTY(int32_t, CurtainWallFlag, 0)
    K18599_PROPERTY(float, Height, 0)
    K18599_PROPERTY(float, Width, 0)
    K18599_PROPERTY(float, RoofGeo1, 0)
    K18599_PROPERTY(float, RoofGeo2, 0)
    K18599_PROPERTY(float, RoofGeo3, 0)
    K18599_PROPERTY(float, RoofGeo4, 0)
    K18599_PROPERTY(float, RoofGeo5, 0)
    K18599_PROPERTY(float, RoofGeo6, 0)
public:
    P0Window(WindowKind kind, std::string id, std::string name);
    WindowKind Kind() const { return m_kind; }
    P2ConstructionElement* Element() const { return m_element; }
    // The lower left corner in the element's plane: x along its first axis, y along its second (m).
    Vector& GetPosition() { return m_position; }
    const Vector& GetPosition() const { return m_position; }
    // The four corners in the building's frame (lower left, lower right, upper right, upper left):
    // the position, width and height laid into the element's frame of its last UpdateGeometry.
    std::array<Vector, 4> GetCorners() const;
    P2Shading& GetShading() { return m_shading; }
    P2WindowSolarResults& GetSolarResults() { return m_solarResults; }
    const P2WindowSolarResults& GetSolarResults() const { return m_solarResults; }
    // The window takes the obstruction; its identity joins the building's obstructions.
    void SetObstruction(std::unique_ptr<CoP0Obstruction> obstruction);
    CoP0Obstruction* Obstruction() const { return m_obstruction.get(); }

private:
    friend class DIN18599Building;
    friend class P2ConstructionElement;
    WindowKind m_kind;
    P2ConstructionElement* m_element = nullptr;
    Vector m_position;
    P2Shading m_shading;
    P2WindowSolarResults m_solarResults;
    Owned<CoP0Obstruction> m_obstruction;
    mutable IdLookup<P0WindowType> m_windowTypeLookup;
};

// The element's linear thermal bridges; their identities join the building's.
class LinearThermalBridgeList {
public:
    int Count() const { return m_items.Count(); }
    CoP2LinearThermalBridge* Item(int i) const { return m_items.Item(i); }
    CoP2LinearThermalBridge* Add(std::unique_ptr<CoP2LinearThermalBridge> bridge);
    void Remove(int i);

private:
    friend class DIN18599Building;
    friend class P2ConstructionElement;
    P2ConstructionElement* m_element = nullptr;
    OwnedList<CoP2LinearThermalBridge> m_items;
};

class P2ConstructionElement {
    K18599_IDENTITY()
    K18599_TEXT(Name)
    K18599_TEXT(InfoText)
    K18599_TEXT(ConstructionID)
    K18599_PROPERTY(float, Area, 0)
    K18599_PROPERTY(float, Absorption, -1)  // -1: the construction's value holds
    K18599_PROPERTY(float, Emissivity, -1)
    K18599_PROPERTY(bool, ConsiderDoorAsRooflight, false)
    K18599_PROPERTY(int32_t, ThermalBridgeSurcharge, 0)
    K18599_PROPERTY(float, ThermalBridgeSurchargeValue, 0)
    K18599_PROPERTY(float, Orientation, 0)
    K18599_PROPERTY(float, Tilt, 0)
    K18599_PROPERTY(bool, Vertical, false)
    K18599_PROPERTY(int32_t, ReferenceCategory, 0)
    K18599_PROPERTY(bool, HighAbsorption, false)
    K18599_PROPERTY(float, A5m, 0)
    K18599_PROPERTY(float, URand, 0)
    // The position code: the orientation code of the element's row (0 horizontal, 1 S, 2 SO,
    // 3 SW, 4 O, 5 W, 6 NW, 7 NO, 8 N, 9 none).
    K18599_PROPERTY(int32_t, ElementPosition, 0)
public:
    P2ConstructionElement(std::string id, std::string name);
    int32_t GetElementPosition() const { return ElementPosition(); }
    P0Zone* Zone() const { return m_zone; }

    // The boundary code with the inner zone, or with two zones.
    void SetBoundary(int32_t code, const P0Zone* zone);
    void SetBoundaryZones(int32_t code, const P0Zone* zoneA, const P0Zone* zoneB);
    int32_t GetBoundary() const { return m_boundary; }
    const std::string& BoundaryZoneA() const { return m_boundaryZoneA; }
    const std::string& BoundaryZoneB() const { return m_boundaryZoneB; }

    P2Shading& GetShading() { return m_shading; }
    P2TemperatureCorrectionFactor& GetTemperatureCorrection() { return m_fx; }
    ElementLawData& GetLawData() { return m_lawData; }
    // The element's position (a corner) and its two axes as vectors, in m.
    Vector& GetOrigin() { return m_origin; }
    Vector& GetEdge1() { return m_edge1; }
    Vector& GetEdge2() { return m_edge2; }
    Vector& GetNormal() { return m_normal; }
    // Re-derives from the position and the axes the normal (unit length; zero for parallel
    // axes), the four corners and the frame in which the windows' corners lie. Until it runs
    // again, changed axes leave the corners and the windows where they were.
    void UpdateGeometry();
    // Origin, origin + axis 1, origin + both axes, origin + axis 2.
    const std::array<Vector, 4>& GetCorners() const { return m_corners; }
    // A point of the element's plane, x along the first axis and y along the second (m).
    Vector PointInPlane(float x, float y) const;
    LinearThermalBridgeList& GetLinearThermalBridges() { return m_bridges; }

    // Windows by identity, unique in the building; AddWindow and its siblings throw for an
    // identity in use.
    P0Window* AddWindow(const std::string& id, const std::string& name);
    P0Window* AddRooflight(const std::string& id, const std::string& name);
    P0Window* AddShedRooflight(const std::string& id, const std::string& name);
    P0Window* GetWindow(const std::string& id) const;
    const OwnedList<P0Window>& GetWindows() const { return m_windows; }

    // Results of the last calculation; nullptr before one.
    P2ResultsParameterConstructionElement* GetResultsParameter() const;
    P2ResultsTransmissionAndSolar* GetTransmissionResults() const;
    P2ResultsTransmissionAndSolar* GetThermalBridgeResults() const;
    void SetResults(std::unique_ptr<ElementResults> results) { m_results.reset(std::move(results)); }

private:
    friend class DIN18599Building;
    friend class P0Zone;
    P0Window* addWindow(WindowKind kind, const std::string& id, const std::string& name);
    mutable IdLookup<P2Construction> m_constructionLookup;
    P0Zone* m_zone = nullptr;
    int32_t m_boundary = 0;
    std::string m_boundaryZoneA, m_boundaryZoneB;
    P2Shading m_shading;
    P2TemperatureCorrectionFactor m_fx;
    ElementLawData m_lawData;
    Vector m_origin, m_edge1, m_edge2, m_normal;
    // The frame of the last UpdateGeometry: its origin and unit axes.
    Vector m_frameOrigin, m_unit1, m_unit2;
    std::array<Vector, 4> m_corners{};
    LinearThermalBridgeList m_bridges;
    OwnedList<P0Window> m_windows;
    Owned<ElementResults> m_results;
};

class P0Zone {
    K18599_IDENTITY()
    K18599_TEXT(Name)
    K18599_PROPERTY(int32_t, StaticSystem, 0)  // 0 none, 1 heating, 2 cooling, 3 both
    K18599_PROPERTY(int32_t, UnconditionedType, 0)  // 1 sunspace, 2 double-skin facade
    K18599_PROPERTY(float, HeatCapacity, 0)
    K18599_PROPERTY(int32_t, HeatCapacityMode, 0)  // 0: computed from the elements
    K18599_PROPERTY(int32_t, ThermalBridgeMode, 0)
    K18599_PROPERTY(float, ThermalBridgeValue, 0)
    K18599_PROPERTY(float, ThermalBridgeLoss, 0)
    K18599_PROPERTY(bool, HasLinearThermalBridges, false)
    K18599_PROPERTY(int32_t, ModeOpTime, 0)
    K18599_PROPERTY(int32_t, ModeNonOpTime, 0)
    K18599_PROPERTY(int32_t, CWMode, 0)
    K18599_PROPERTY(bool, TemperatureSetback, false)
    K18599_PROPERTY(bool, TemperatureSetbackExtended, false)
    K18599_PROPERTY(bool, CoolingOff, false)
    K18599_PROPERTY(bool, CoolingDemandDependent, false)
    K18599_PROPERTY(bool, SummerHeatProtectionOK, false)
    K18599_PROPERTY(bool, HasReheatingInformationLink, false)
    K18599_PROPERTY(float, WindProtectionE, 0)
    K18599_PROPERTY(float, WindProtectionF, 0)
    K18599_PROPERTY(bool, Extension, false)
public:
    P0Zone(std::string id, std::string name, bool conditioned);
    bool Conditioned() const { return m_conditioned; }
    // Cooled by a static system or by its air-handling unit.
    bool IsCooled() const
    {
        return m_conditioned && (m_StaticSystem == 2 || m_StaticSystem == 3 || m_ventilation.GetAirHandlingUnit().AirConditioning() == 3);
    }
    DIN18599Building* Building() const { return m_building; }
    const std::string& GetName() const { return Name(); }

    P0ZoneBoundaryConditions& GetBoundaryConditions() { return m_boundaryConditions; }
    P0ZoneVentilation& GetVentilation() { return m_ventilation; }
    P0Geometry& GetGeometry() { return m_geometry; }
    DIN13370DataZone& GetGroundData() { return m_ground; }
    ZoneLawInput& GetLawInput() { return m_lawInput; }
    AutomationClass& GetAutomationClass() { return m_automation; }
    P0ZoneResultsParameter& GetResultsParameter() { return m_resultsParameter; }
    const P0ZoneResultsParameter& GetResultsParameter() const { return m_resultsParameter; }

    // Elements by identity, unique in the building; Add throws for an identity in use.
    P2ConstructionElement* AddConstructionElement(const std::string& id, const std::string& name);
    // nullptr when absent or when the element belongs to another zone.
    P2ConstructionElement* GetConstructionElement(const std::string& id) const;
    P2ConstructionElement* FindElement(const std::string& id) const { return GetConstructionElement(id); }
    const OwnedList<P2ConstructionElement>& GetConstructionElements() const { return m_elements; }

    // The zone's lighting areas; identities are unique in the building, and CreateLightingArea
    // throws KernelError for one in use.
    const OwnedList<P4LightingArea>& GetLightingAreas() const { return m_lightingAreas; }
    P4LightingArea& CreateLightingArea(const std::string& id, const std::string& name, int32_t kind);
    void ClearLightingAreas();

    // Results of the last calculation; nullptr before one.
    P2ResultsZone* GetResultsZone() const { return m_results ? &m_results->Zone : nullptr; }
    P5Results* GetHeatingResults() const { return m_results ? &m_results->Heating : nullptr; }
    P7ResultsCooling* GetCoolingResults() const { return m_results ? &m_results->Cooling : nullptr; }
    LightingResults* GetLightingResults() const { return m_results ? &m_results->Lighting : nullptr; }
    P8Results* GetDHWResults() const { return m_results ? &m_results->DHW : nullptr; }
    SupplyResults* GetSupplyResults() const { return m_results ? &m_results->Supply : nullptr; }
    DetailResults* GetDetailResults() const { return m_results ? &m_results->Detail : nullptr; }
    void SetResults(std::unique_ptr<ZoneResults> results) { m_results.reset(std::move(results)); }

private:
    friend class DIN18599Building;
    bool m_conditioned;
    DIN18599Building* m_building = nullptr;
    P0ZoneBoundaryConditions m_boundaryConditions;
    P0ZoneVentilation m_ventilation;
    P0Geometry m_geometry;
    DIN13370DataZone m_ground;
    ZoneLawInput m_lawInput;
    AutomationClass m_automation;
    P0ZoneResultsParameter m_resultsParameter;
    OwnedList<P2ConstructionElement> m_elements;
    OwnedList<P4LightingArea> m_lightingAreas;
    Owned<ZoneResults> m_results;
};

// --- Law-related input of the building ---------------------------------------------------

class EnEVOptions {
    K18599_PROPERTY(bool, Extension, false)
    K18599_PROPERTY(bool, Modernisation, false)
    K18599_PROPERTY(bool, PublicBuilding, false)
    K18599_PROPERTY(bool, RenewablesException, false)
};

class EnEVRelatedInput {
    K18599_PROPERTY(int32_t, BuildingType, 0)
    K18599_PROPERTY(bool, Extension, true)
public:
    EnEVOptions& GetOptions() { return m_options; }
    LawData& GetLawData() { return m_law; }
    const LawData& GetLawData() const { return m_law; }

private:
    EnEVOptions m_options;
    LawData m_law;
};

// --- Building --------------------------------------------------------------------------------

class DIN18599Building {
    K18599_TEXT(ID)
    K18599_TEXT(Name)
public:
    // Events of the building's operations go to events (none: they are not reported).
    explicit DIN18599Building(std::shared_ptr<EventHandling> events = nullptr);
    // A deep copy: every object with its identity, results included, and the same event source.
    DIN18599Building(const DIN18599Building& other);
    DIN18599Building& operator=(const DIN18599Building&) = delete;

    const std::shared_ptr<EventHandling>& Events() const { return m_events; }

    // Zones; Add… throws for an identity in use.
    P0Zone* AddZone(const std::string& id, const std::string& name);
    P0Zone* AddUnconditionedZone(const std::string& id, const std::string& name);
    P0Zone* GetZone(const std::string& id) const { return m_zoneIndex.Find(id); }
    P0Zone* FindZone(const std::string& id) const { return GetZone(id); }
    const OwnedList<P0Zone>& GetZones() const { return m_zones; }

    // The building takes the stand-alone objects.
    CoP10UserProfile* AddUserProfile(std::unique_ptr<CoP10UserProfile> profile);
    CoP10UserProfile* GetUserProfile(const std::string& id) const { return m_profileIndex.Find(id); }
    CoP10ApproximateDHWDemandParameter* AddDHWDemandParameter(std::unique_ptr<CoP10ApproximateDHWDemandParameter> p);
    CoP10ApproximateDHWDemandParameter* GetDHWDemandParameter(const std::string& id) const { return m_dhwIndex.Find(id); }

    P2Construction* AddConstruction(const std::string& id, const std::string& name, float u);
    P2Construction* GetConstruction(const std::string& id) const { return m_constructionIndex.Find(id); }
    P0WindowType* AddWindowType(const std::string& id, const std::string& name);
    P0WindowType* GetWindowType(const std::string& id) const { return m_windowTypeIndex.Find(id); }
    P0WindowType* FindWindowType(const std::string& id) const { return GetWindowType(id); }
    // The construction an element of the building names, the window type a window names; the
    // calculation asks for them element by element, so each object keeps its last answer.
    P2Construction* GetConstructionOf(const P2ConstructionElement& element) const
    {
        return lookUp(element.m_constructionLookup, m_constructionIndex, element.ConstructionID());
    }
    P0WindowType* GetWindowTypeOf(const P0Window& window) const
    {
        return lookUp(window.m_windowTypeLookup, m_windowTypeIndex, window.WindowTypeID());
    }
    P0SunProtection* AddSunProtection(const std::string& id, const std::string& name);
    P0SunProtection* GetSunProtection(const std::string& id) const { return m_sunProtectionIndex.Find(id); }
    // The stand-alone objects in the order added (the building XML walks them).
    const OwnedList<CoP10UserProfile>& GetUserProfiles() const { return m_profiles; }
    const OwnedList<CoP10ApproximateDHWDemandParameter>& GetDHWDemandParameters() const { return m_dhwParameters; }
    const OwnedList<P2Construction>& GetConstructions() const { return m_constructions; }
    const OwnedList<P0WindowType>& GetWindowTypes() const { return m_windowTypes; }
    const OwnedList<P0SunProtection>& GetSunProtections() const { return m_sunProtections; }
    const OwnedList<P4ArtificialLighting>& GetArtificialLightings() const { return m_artificialLightings; }
    const OwnedList<P4LightingControl>& GetLightingControls() const { return m_lightingControls; }

    // Objects held by zones, elements and windows, found from the building.
    P2ConstructionElement* GetConstructionElement(const std::string& id) const { return m_elementIndex.Find(id); }
    P0Window* GetWindow(const std::string& id) const { return m_windowIndex.Find(id); }
    CoP0Obstruction* GetObstruction(const std::string& id) const { return m_obstructionIndex.Find(id); }
    CoP2LinearThermalBridge* GetLinearThermalBridge(const std::string& id) const { return m_bridgeIndex.Find(id); }

    EnEVRelatedInput& GetEnEVRelatedInput() { return m_enev; }
    P0Geometry& GetGeometryData() { return m_geometry; }
    P0Geometry& GetGeometry() { return m_geometry; }

    // --- Energy sources, settings, ground ---
    P1EnergySource& CreateUserEnergySource(const std::string& id, const std::string& name, int32_t category,
                                           int32_t reserved, float totalFactor, float nonRenewableFactor, float hsHi)
    {
        return m_energySources.CreateUserEnergySource(id, name, category, reserved, totalFactor, nonRenewableFactor,
                                                      hsHi);
    }
    P1EnergySource& FindEnergySource(const std::string& id) { return m_energySources.FindEnergySource(id); }
    EnergySourceList& GetEnergySources() { return m_energySources; }
    const EnergySourceList& GetEnergySources() const { return m_energySources; }
    // The kernel's own sources from the kind "K" rows.
    void AddBuiltInEnergySources(const std::vector<EnergySourceRow>& rows);
    BuildingSettings& GetSettings() { return m_settings; }
    DIN13370GroundProperties& GetGroundProperties() { return m_ground; }
    const DIN13370GroundProperties& GetGroundProperties() const { return m_ground; }

    // Results of the last calculation.
    BuildingResults& Results() { return m_results; }
    GeometryResults& GetGeometryResults() { return m_results.Geometry; }
    ResultsBuilding& GetResultsBuilding() { return m_results.Building; }
    NetEnergyResults& GetNetEnergyResults() { return m_results.NetEnergy; }
    EnergyResults& GetEnergyResults() { return m_results.Energy; }
    PrimaryEnergyResults& GetPrimaryEnergyResults() { return m_results.PrimaryEnergy; }
    EmissionResults& GetEmissionResults() { return m_results.Emission; }
    AirHandlingResults& GetAirHandlingResults() { return m_results.AirHandling; }
    float GetReferenceFinalEnergy() const { return m_results.ReferenceFinalEnergy; }
    ResultsGEG& GetResultsGEG() { return m_results.GEG; }
    RenewablesResults& GetRenewables() { return m_results.Renewables; }
    DetailResults& GetDetailResults() { return m_results.Detail; }
    const DetailResults& GetDetailResults() const { return m_results.Detail; }
    // Set before a calculation; the law stage and the renewable-energy read-back read them.
    LawSettings& GetLawSettings() { return m_lawSettings; }

    // --- Lighting ---
    // The artificial lightings and lighting controls the zones' lighting areas name; Create…
    // throws KernelError for an identity in use, Find… gives nullptr for one not present.
    P4ArtificialLighting& CreateArtificialLighting(const std::string& id, const std::string& name);
    P4LightingControl& CreateLightingControl(const std::string& id, const std::string& name);
    P4ArtificialLighting* FindArtificialLighting(const std::string& id) const { return m_artificialLightingIndex.Find(id); }
    P4LightingControl* FindLightingControl(const std::string& id) const { return m_lightingControlIndex.Find(id); }
    // Empties the lighting areas of every zone with the artificial lightings and controls.
    void ClearLighting();
    // The lighting areas of all zones.
    int LightingAreaCount() const;
    IdIndex<P4LightingArea>& LightingAreaIndex() { return m_lightingAreaIndex; }

    // --- Climate ---
    // The building keeps its own copy of the zone.
    void SetClimaticZone(const CoP10ClimaticZone& zone) { m_climate.reset(std::make_unique<CoP10ClimaticZone>(zone)); }
    const CoP10ClimaticZone* GetClimaticZone() const { return m_climate.get(); }

    // --- Building services ---
    // The systems side the balance runs its process chains on (none: the net demands only). A
    // copy of the building shares it.
    void SetSystems(std::shared_ptr<BuildingSystems> systems) { m_systems = std::move(systems); }
    BuildingSystems* GetSystems() const { return m_systems.get(); }

    // The object model's bookkeeping for the identities of objects below zones; throws for an
    // identity in use after reporting it.
    template <typename T>
    void Register(IdIndex<T>& index, const std::string& id, T* object);
    template <typename T>
    void Unregister(IdIndex<T>& index, const std::string& id) { index.m_map.erase(id); }
    void CheckFree(bool inUse, const std::string& id) const;
    IdIndex<P2ConstructionElement>& ElementIndex() { return m_elementIndex; }
    IdIndex<P0Window>& WindowIndex() { return m_windowIndex; }
    IdIndex<CoP0Obstruction>& ObstructionIndex() { return m_obstructionIndex; }
    IdIndex<CoP2LinearThermalBridge>& BridgeIndex() { return m_bridgeIndex; }

private:
    P0Zone* addZone(const std::string& id, const std::string& name, bool conditioned);
    template <typename T>
    T* addOwned(OwnedList<T>& list, IdIndex<T>& index, std::unique_ptr<T> object);
    void rebind();
    // Constructions and window types are never removed, so a found object stays the answer for
    // its identity while the building lives.
    template <typename T>
    T* lookUp(IdLookup<T>& memo, const IdIndex<T>& index, const std::string& id) const
    {
        if (memo.Building == m_serial && memo.Object && memo.ID == id)
            return memo.Object;
        T* found = index.Find(id);
        if (found)
            memo = {m_serial, id, found};
        return found;
    }

    const std::uint64_t m_serial = NextSerial();
    static std::uint64_t NextSerial();
    std::shared_ptr<EventHandling> m_events;
    OwnedList<P0Zone> m_zones;
    OwnedList<CoP10UserProfile> m_profiles;
    OwnedList<CoP10ApproximateDHWDemandParameter> m_dhwParameters;
    OwnedList<P2Construction> m_constructions;
    OwnedList<P0WindowType> m_windowTypes;
    OwnedList<P0SunProtection> m_sunProtections;
    EnEVRelatedInput m_enev;
    P0Geometry m_geometry;
    EnergySourceList m_energySources;
    BuildingSettings m_settings;
    DIN13370GroundProperties m_ground;
    BuildingResults m_results;
    LawSettings m_lawSettings;
    Owned<CoP10ClimaticZone> m_climate;
    std::shared_ptr<BuildingSystems> m_systems;
    OwnedList<P4ArtificialLighting> m_artificialLightings;
    OwnedList<P4LightingControl> m_lightingControls;

    IdIndex<P0Zone> m_zoneIndex;
    IdIndex<CoP10UserProfile> m_profileIndex;
    IdIndex<CoP10ApproximateDHWDemandParameter> m_dhwIndex;
    IdIndex<P2Construction> m_constructionIndex;
    IdIndex<P0WindowType> m_windowTypeIndex;
    IdIndex<P0SunProtection> m_sunProtectionIndex;
    IdIndex<P2ConstructionElement> m_elementIndex;
    IdIndex<P0Window> m_windowIndex;
    IdIndex<CoP0Obstruction> m_obstructionIndex;
    IdIndex<CoP2LinearThermalBridge> m_bridgeIndex;
    IdIndex<P4LightingArea> m_lightingAreaIndex;
    IdIndex<P4ArtificialLighting> m_artificialLightingIndex;
    IdIndex<P4LightingControl> m_lightingControlIndex;
};

// The text of the duplicate-identity error.
std::string DuplicateObjectText(const std::string& id);
constexpr const char* DataModelErrorCategory = "P0_DataModel_Error";

}  // namespace k18599
