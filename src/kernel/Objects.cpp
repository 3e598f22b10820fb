/*
 * Builds, edits and copies the object tree of a building while keeping its identity indexes in
 * step with the lists that own the objects. Zones, elements, windows and the stand-alone objects
 * are added in the same order: identity check, index entry, owning list. The indexes hold raw
 * pointers, so an object that leaves its list has to leave its index as well. Objects below the
 * building find it through back pointers, window to element to zone to building, which the add
 * methods set. Copying a building copies the lists and then runs rebind, which redirects those
 * pointers and fills the new indexes.
 */
#include "kernel/Objects.h"

#include <atomic>
#include <cmath>

namespace k18599 {

std::string DuplicateObjectText(const std::string& id)
{
    return "Das Objekt (" + id + ") ist bereits vorhanden.";
}

// The match is exact and case-sensitive: "u11_hotel_room" gives "n11_HotelRoom", while
// "n11_HotelRoom" or one of the building's own profile identities comes back unchanged.
std::string CatalogueProfileOf(const std::string& profileId)
{
    // "u22_workshop_assembly_production" stays unresolved until its hall profile is confirmed.
    static const std::pair<const char*, const char*> aliases[] = {
        {"u01_Single_Office", "n01_SingleOffice"},
        {"u06_retail_store_no_cooling", "n06_Retail"},
        {"u08_classroom_school", "n08_Classroom"},
        {"u11_hotel_room", "n11_HotelRoom"},
        {"u28_library_reading_room", "n28_LibraryReading"},
        {"u31_sports_hall", "n31_SportsHall"},
    };
    for (const auto& [alias, key] : aliases)
        if (profileId == alias)
            return key;
    return profileId;
}

// --- Zone parts ------------------------------------------------------------------------------

DHWDemand& P0ZoneBoundaryConditions::AddDHWDemand(const std::string& id, const std::string& name)
{
    // The vector may reallocate here, which invalidates references handed out earlier. Demand
    // identities enter no index of the building, so a second call with the same id appends a
    // second demand.
    DHWDemand& demand = m_dhw.emplace_back();
    demand.SetID(id);
    demand.SetName(name);
    return demand;
}

VentilationUnit& P0ZoneVentilation::AddVentilationUnit(const std::string& id, const std::string& name)
{
    auto unit = std::make_unique<VentilationUnit>();
    unit->SetID(id);
    unit->SetName(name);
    // The move leaves unit empty, so the returned reference has to be taken from m_unit.
    m_unit.reset(std::move(unit));
    return *m_unit.get();
}

// --- Windows ---------------------------------------------------------------------------------

P0Window::P0Window(WindowKind kind, std::string id, std::string name) : m_kind(kind)
{
    m_ID = std::move(id);
    m_Name = std::move(name);
}

std::array<Vector, 4> P0Window::GetCorners() const
{
    // A window outside an element has no plane to lie in, so its four corners collapse to the bare
    // position at height 0. Otherwise width and height are laid off in metres from the lower left
    // corner: position (1, 0.9), width 1.2 and height 1.5 give the plane points (1, 0.9), (2.2,
    // 0.9), (2.2, 2.4) and (1, 2.4).
    const float x = m_position.X(), y = m_position.Y();
    if (!m_element) {
        Vector at;
        at.Set(x, y, 0);
        return {at, at, at, at};
    }
    return {m_element->PointInPlane(x, y), m_element->PointInPlane(x + m_Width, y),
            m_element->PointInPlane(x + m_Width, y + m_Height), m_element->PointInPlane(x, y + m_Height)};
}

void P0Window::SetObstruction(std::unique_ptr<CoP0Obstruction> obstruction)
{
    // Null while the window hangs in no element, zone or building; the obstruction is then only
    // stored and no index is touched.
    DIN18599Building* building = m_element && m_element->Zone() ? m_element->Zone()->Building() : nullptr;
    if (building && obstruction) {
        CoP0Obstruction* known = building->GetObstruction(obstruction->ID());
        // An identity held by this window's present obstruction is no conflict, because that
        // obstruction is about to be replaced. One held by another window's obstruction is
        // reported and thrown before anything changes.
        if (known != m_obstruction.get())
            building->CheckFree(known != nullptr, obstruction->ID());
    }
    // The old entry goes while the old obstruction still exists, since its ID is the key. Removing
    // it after the new entry was made would delete the new one whenever both share an identity.
    if (building && m_obstruction)
        building->Unregister(building->ObstructionIndex(), m_obstruction->ID());
    m_obstruction.reset(std::move(obstruction));
    if (building && m_obstruction)
        building->ObstructionIndex().m_map[m_obstruction->ID()] = m_obstruction.get();
}

// --- Elements --------------------------------------------------------------------------------

CoP2LinearThermalBridge* LinearThermalBridgeList::Add(std::unique_ptr<CoP2LinearThermalBridge> bridge)
{
    if (!bridge)
        throw KernelError("Es wurde keine Wärmebrücke übergeben.");
    // The building is reached through element and zone. Without one the bridge joins the list with
    // no check for a duplicate identity.
    DIN18599Building* building = m_element && m_element->Zone() ? m_element->Zone()->Building() : nullptr;
    CoP2LinearThermalBridge* added = nullptr;
    if (building) {
        building->Register<CoP2LinearThermalBridge>(building->BridgeIndex(), bridge->ID(), bridge.get());
        try {
            added = m_items.Add(std::move(bridge));
        } catch (...) {
            building->Unregister(building->BridgeIndex(), bridge->ID());
            throw;
        }
    } else {
        added = m_items.Add(std::move(bridge));
    }
    return added;
}

void LinearThermalBridgeList::Remove(int i)
{
    if (i < 0 || i >= Count())
        throw KernelError("Der Index der Wärmebrücke liegt außerhalb der Liste.");
    // Take hands the ownership to the local pointer, so the bridge lives until the end of the
    // function and its ID can still be read for the index.
    std::unique_ptr<CoP2LinearThermalBridge> bridge = m_items.Take(i);
    if (m_element && m_element->Zone() && m_element->Zone()->Building()) {
        DIN18599Building* building = m_element->Zone()->Building();
        building->Unregister(building->BridgeIndex(), bridge->ID());
    }
}

P2ConstructionElement::P2ConstructionElement(std::string id, std::string name)
{
    m_ID = std::move(id);
    m_Name = std::move(name);
    // The bridge list finds the building through this pointer. It is the address of this very
    // element, which is why rebind has to set it again in a copied building.
    m_bridges.m_element = this;
}

void P2ConstructionElement::SetBoundary(int32_t code, const P0Zone* zone)
{
    // The neighbouring zone is kept by identity and not by pointer, so the boundary stays
    // meaningful in a copy of the building. The second zone is cleared so that none lingers from
    // an earlier SetBoundaryZones; a null zone gives an empty identity.
    m_boundary = code;
    m_boundaryZoneA = zone ? zone->ID() : std::string();
    m_boundaryZoneB.clear();
}

void P2ConstructionElement::SetBoundaryZones(int32_t code, const P0Zone* zoneA, const P0Zone* zoneB)
{
    m_boundary = code;
    m_boundaryZoneA = zoneA ? zoneA->ID() : std::string();
    m_boundaryZoneB = zoneB ? zoneB->ID() : std::string();
}

namespace {

// The vector at unit length; zero stays zero.
Vector Unit(double x, double y, double z)
{
    Vector v;
    // The length is formed in double and only the quotients are narrowed to float: (3, 4, 0) has
    // length 5 and gives (0.6, 0.8, 0). The test below keeps a zero vector from being divided by
    // zero.
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length > 0)
        v.Set(float(x / length), float(y / length), float(z / length));
    return v;
}

Vector Sum(const Vector& a, const Vector& b)
{
    Vector v;
    v.Set(a.X() + b.X(), a.Y() + b.Y(), a.Z() + b.Z());
    return v;
}

}  // namespace

void P2ConstructionElement::UpdateGeometry()
{
    const double ax = m_edge1.X(), ay = m_edge1.Y(), az = m_edge1.Z();
    const double bx = m_edge2.X(), by = m_edge2.Y(), bz = m_edge2.Z();
    // The normal is the cross product of edge 1 and edge 2, so the order of the edges decides its
    // side: (4, 0, 0) and (0, 0, 3) give (0, -12, 0), hence (0, -1, 0), and swapping them gives
    // (0, 1, 0).
    m_normal = Unit(ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx);
    // The windows' frame keeps its own copy of the origin, so moving the origin shifts corners and
    // windows together at the next call, not one before the other. The axes are stored at unit
    // length because window positions are metres along them, not fractions of the edges.
    m_frameOrigin = m_origin;
    m_unit1 = Unit(ax, ay, az);
    m_unit2 = Unit(bx, by, bz);
    m_corners = {m_origin, Sum(m_origin, m_edge1), Sum(Sum(m_origin, m_edge1), m_edge2), Sum(m_origin, m_edge2)};
}

Vector P2ConstructionElement::PointInPlane(float x, float y) const
{
    // In double: the plane of a room-wise roof reaches 100 km, its windows lie a few metres in.
    Vector p;
    p.Set(float(double(m_frameOrigin.X()) + double(x) * m_unit1.X() + double(y) * m_unit2.X()),
          float(double(m_frameOrigin.Y()) + double(x) * m_unit1.Y() + double(y) * m_unit2.Y()),
          float(double(m_frameOrigin.Z()) + double(x) * m_unit1.Z() + double(y) * m_unit2.Z()));
    return p;
}

P0Window* P2ConstructionElement::addWindow(WindowKind kind, const std::string& id, const std::string& name)
{
    // The identity must be unique in the whole building, so an element that belongs to none cannot
    // take a window.
    DIN18599Building* building = m_zone ? m_zone->Building() : nullptr;
    if (!building)
        throw KernelError("Das Bauteil (" + m_ID + ") gehört zu keinem Gebäude.");
    building->CheckFree(building->GetWindow(id) != nullptr, id);
    auto window = std::make_unique<P0Window>(kind, id, name);
    // The back pointer lets the window reach its element's plane in GetCorners and the building's
    // index in SetObstruction.
    window->m_element = this;
    P0Window* raw = window.get();
    // The index entry comes before the list entry, and the handler below takes it back if the list
    // cannot grow; otherwise the index would keep a pointer to a destroyed window.
    building->Register<P0Window>(building->WindowIndex(), id, raw);
    try {
        m_windows.Add(std::move(window));
    } catch (...) {
        building->Unregister(building->WindowIndex(), id);
        throw;
    }
    return raw;
}

P0Window* P2ConstructionElement::AddWindow(const std::string& id, const std::string& name)
{
    return addWindow(WindowKind::Window, id, name);
}

P0Window* P2ConstructionElement::AddRooflight(const std::string& id, const std::string& name)
{
    return addWindow(WindowKind::Rooflight, id, name);
}

P0Window* P2ConstructionElement::AddShedRooflight(const std::string& id, const std::string& name)
{
    return addWindow(WindowKind::ShedRooflight, id, name);
}

P0Window* P2ConstructionElement::GetWindow(const std::string& id) const
{
    DIN18599Building* building = m_zone ? m_zone->Building() : nullptr;
    P0Window* window = building ? building->GetWindow(id) : nullptr;
    // The building's index knows the windows of all elements, so one that hangs in another element
    // is turned into nullptr here.
    return window && window->Element() == this ? window : nullptr;
}

P2ResultsParameterConstructionElement* P2ConstructionElement::GetResultsParameter() const
{
    // This points into the element's result object, as do the two getters below; SetResults
    // replaces that object, so such a pointer should not be kept across a calculation.
    return m_results ? &m_results->Parameter : nullptr;
}

P2ResultsTransmissionAndSolar* P2ConstructionElement::GetTransmissionResults() const
{
    return m_results ? &m_results->Transmission : nullptr;
}

P2ResultsTransmissionAndSolar* P2ConstructionElement::GetThermalBridgeResults() const
{
    return m_results ? &m_results->ThermalBridge : nullptr;
}

// --- Zones -----------------------------------------------------------------------------------

P0Zone::P0Zone(std::string id, std::string name, bool conditioned) : m_conditioned(conditioned)
{
    m_ID = std::move(id);
    m_Name = std::move(name);
    // Mirrors the constructor argument into the results parameter, so that both tell the same
    // about the zone from the start.
    m_resultsParameter.SetIsUnconditioned(!conditioned);
}

P2ConstructionElement* P0Zone::AddConstructionElement(const std::string& id, const std::string& name)
{
    if (!m_building)
        throw KernelError("Die Zone (" + m_ID + ") gehört zu keinem Gebäude.");
    m_building->CheckFree(m_building->GetConstructionElement(id) != nullptr, id);
    auto element = std::make_unique<P2ConstructionElement>(id, name);
    // Without the zone pointer the element could not reach the building, and its addWindow would
    // throw.
    element->m_zone = this;
    P2ConstructionElement* raw = element.get();
    m_building->Register<P2ConstructionElement>(m_building->ElementIndex(), id, raw);
    try {
        m_elements.Add(std::move(element));
    } catch (...) {
        m_building->Unregister(m_building->ElementIndex(), id);
        throw;
    }
    return raw;
}

P2ConstructionElement* P0Zone::GetConstructionElement(const std::string& id) const
{
    P2ConstructionElement* element = m_building ? m_building->GetConstructionElement(id) : nullptr;
    // The look-up runs over the whole building; an element of another zone counts as absent.
    return element && element->Zone() == this ? element : nullptr;
}

P4LightingArea& P0Zone::CreateLightingArea(const std::string& id, const std::string& name, int32_t kind)
{
    if (!m_building)
        throw KernelError("Die Zone (" + m_ID + ") gehört zu keinem Gebäude.");
    auto area = std::make_unique<P4LightingArea>(id, name, kind);
    P4LightingArea* raw = area.get();
    // Register does the identity check itself, so an empty or used identity throws before the
    // zone's list changes.
    m_building->Register<P4LightingArea>(m_building->LightingAreaIndex(), id, raw);
    m_lightingAreas.Add(std::move(area));
    return *raw;
}

void P0Zone::ClearLightingAreas()
{
    // The areas leave the building's index while they still exist, because their IDs are the keys;
    // only then is the list replaced by an empty one.
    if (m_building)
        for (const auto& area : m_lightingAreas)
            m_building->Unregister(m_building->LightingAreaIndex(), area->ID());
    m_lightingAreas = OwnedList<P4LightingArea>();
}

// --- Building --------------------------------------------------------------------------------

std::uint64_t DIN18599Building::NextSerial()
{
    // Pre-increment makes 1 the first serial, so the 0 of a fresh IdLookup matches no building.
    // The counter is atomic so that buildings created on several threads still get different
    // serials.
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

DIN18599Building::DIN18599Building(std::shared_ptr<EventHandling> events) : m_events(std::move(events)) {}

// The indexes and the serial are left out of the list on purpose: the indexes start empty for
// rebind, and the new serial makes the look-up answers copied along with elements and windows
// miss, since they point to objects of the source. The event source and the systems are shared
// pointers, so both buildings use the same ones. A member added to the class has to be added here
// too, or the copy silently gets its default.
DIN18599Building::DIN18599Building(const DIN18599Building& other)
    : m_ID(other.m_ID),
      m_Name(other.m_Name),
      m_events(other.m_events),
      m_zones(other.m_zones),
      m_profiles(other.m_profiles),
      m_dhwParameters(other.m_dhwParameters),
      m_constructions(other.m_constructions),
      m_windowTypes(other.m_windowTypes),
      m_sunProtections(other.m_sunProtections),
      m_enev(other.m_enev),
      m_geometry(other.m_geometry),
      m_energySources(other.m_energySources),
      m_settings(other.m_settings),
      m_ground(other.m_ground),
      m_results(other.m_results),
      m_lawSettings(other.m_lawSettings),
      m_climate(other.m_climate),
      m_systems(other.m_systems),
      m_artificialLightings(other.m_artificialLightings),
      m_lightingControls(other.m_lightingControls)
{
    // Runs last because it walks the copied lists.
    rebind();
}

void DIN18599Building::AddBuiltInEnergySources(const std::vector<EnergySourceRow>& rows)
{
    for (const EnergySourceRow& row : rows) {
        // Rows of another kind are skipped without a message.
        if (row.Kind != "K")
            continue;
        P1EnergySource source;
        source.SetID(row.ID);
        source.SetName(row.Name);
        source.SetCategory(row.Category);
        source.SetTotalPrimaryEnergyFactor(row.Total);
        source.SetNonRenewablePrimaryEnergyFactor(row.NonRenewable);
        source.SetHsHi(row.HsHi);
        source.SetCO2EmissionFactor(row.CO2);
        source.SetBaseEnergySourceID(row.Base);
        m_energySources.Add(source);
    }
}

// The caller looks the identity up and passes the outcome as inUse. An empty identity throws
// without an event; a used one is first raised as an error event, if there is an event source, and
// then thrown, so listeners hear of it even when the caller catches the exception.
void DIN18599Building::CheckFree(bool inUse, const std::string& id) const
{
    if (id.empty())
        throw KernelError("Ein Objekt ohne Identität kann nicht aufgenommen werden.");
    if (!inUse)
        return;
    const std::string text = DuplicateObjectText(id);
    if (m_events)
        m_events->RaiseError({"DIN18599Building", text, std::string(), MessageID(DataModelErrorCategory, 1)});
    throw KernelError(text);
}

template <typename T>
void DIN18599Building::Register(IdIndex<T>& index, const std::string& id, T* object)
{
    // The check comes before the insertion because emplace would silently keep the old entry for a
    // used key.
    CheckFree(index.m_map.count(id) != 0, id);
    index.m_map.emplace(id, object);
}

template <typename T>
T* DIN18599Building::addOwned(OwnedList<T>& list, IdIndex<T>& index, std::unique_ptr<T> object)
{
    if (!object)
        throw KernelError("Es wurde kein Objekt übergeben.");
    // The raw pointer is taken before the move, as object is empty afterwards and the index and
    // the caller both need the address.
    T* raw = object.get();
    Register(index, object->ID(), raw);
    try {
        list.Add(std::move(object));
    } catch (...) {
        Unregister(index, raw->ID());
        throw;
    }
    return raw;
}

P0Zone* DIN18599Building::addZone(const std::string& id, const std::string& name, bool conditioned)
{
    CheckFree(GetZone(id) != nullptr, id);
    auto zone = std::make_unique<P0Zone>(id, name, conditioned);
    // Set before the zone is handed over, since AddConstructionElement and CreateLightingArea
    // throw for a zone without a building.
    zone->m_building = this;
    return addOwned(m_zones, m_zoneIndex, std::move(zone));
}

P0Zone* DIN18599Building::AddZone(const std::string& id, const std::string& name)
{
    return addZone(id, name, true);
}

P0Zone* DIN18599Building::AddUnconditionedZone(const std::string& id, const std::string& name)
{
    return addZone(id, name, false);
}

CoP10UserProfile* DIN18599Building::AddUserProfile(std::unique_ptr<CoP10UserProfile> profile)
{
    return addOwned(m_profiles, m_profileIndex, std::move(profile));
}

CoP10ApproximateDHWDemandParameter* DIN18599Building::AddDHWDemandParameter(
    std::unique_ptr<CoP10ApproximateDHWDemandParameter> p)
{
    return addOwned(m_dhwParameters, m_dhwIndex, std::move(p));
}

P2Construction* DIN18599Building::AddConstruction(const std::string& id, const std::string& name, float u)
{
    CheckFree(GetConstruction(id) != nullptr, id);
    return addOwned(m_constructions, m_constructionIndex, std::make_unique<P2Construction>(id, name, u));
}

P0WindowType* DIN18599Building::AddWindowType(const std::string& id, const std::string& name)
{
    CheckFree(GetWindowType(id) != nullptr, id);
    return addOwned(m_windowTypes, m_windowTypeIndex, std::make_unique<P0WindowType>(id, name));
}

P0SunProtection* DIN18599Building::AddSunProtection(const std::string& id, const std::string& name)
{
    CheckFree(GetSunProtection(id) != nullptr, id);
    return addOwned(m_sunProtections, m_sunProtectionIndex, std::make_unique<P0SunProtection>(id, name));
}

P4ArtificialLighting& DIN18599Building::CreateArtificialLighting(const std::string& id, const std::string& name)
{
    return *addOwned(m_artificialLightings, m_artificialLightingIndex, std::make_unique<P4ArtificialLighting>(id, name));
}

P4LightingControl& DIN18599Building::CreateLightingControl(const std::string& id, const std::string& name)
{
    return *addOwned(m_lightingControls, m_lightingControlIndex, std::make_unique<P4LightingControl>(id, name));
}

void DIN18599Building::ClearLighting()
{
    // Each zone removes its own areas from the shared area index. The lightings and controls are
    // dropped as a whole, so their indexes can simply be cleared.
    for (const auto& zone : m_zones)
        zone->ClearLightingAreas();
    m_artificialLightings = OwnedList<P4ArtificialLighting>();
    m_lightingControls = OwnedList<P4LightingControl>();
    m_artificialLightingIndex.m_map.clear();
    m_lightingControlIndex.m_map.clear();
}

int DIN18599Building::LightingAreaCount() const
{
    int n = 0;
    for (const auto& zone : m_zones)
        n += zone->GetLightingAreas().Count();
    return n;
}

// Restores what copying the lists cannot: the copied zones, elements, bridge lists and windows
// still carry pointers to the source's objects, and the indexes are empty. A new kind of object
// with an index needs its loop here, or look-ups in a copied building will not find it.
void DIN18599Building::rebind()
{
    for (const auto& zone : m_zones) {
        zone->m_building = this;
        m_zoneIndex.m_map.emplace(zone->ID(), zone.get());
        for (const auto& area : zone->m_lightingAreas)
            m_lightingAreaIndex.m_map.emplace(area->ID(), area.get());
        for (const auto& element : zone->m_elements) {
            element->m_zone = zone.get();
            element->m_bridges.m_element = element.get();
            m_elementIndex.m_map.emplace(element->ID(), element.get());
            for (const auto& bridge : element->m_bridges.m_items)
                m_bridgeIndex.m_map.emplace(bridge->ID(), bridge.get());
            for (const auto& window : element->m_windows) {
                window->m_element = element.get();
                m_windowIndex.m_map.emplace(window->ID(), window.get());
                // A window need not have an obstruction; only an existing one has an identity to
                // enter.
                if (window->m_obstruction)
                    m_obstructionIndex.m_map.emplace(window->m_obstruction->ID(), window->m_obstruction.get());
            }
        }
    }
    for (const auto& p : m_profiles)
        m_profileIndex.m_map.emplace(p->ID(), p.get());
    for (const auto& p : m_dhwParameters)
        m_dhwIndex.m_map.emplace(p->ID(), p.get());
    for (const auto& c : m_constructions)
        m_constructionIndex.m_map.emplace(c->ID(), c.get());
    for (const auto& t : m_windowTypes)
        m_windowTypeIndex.m_map.emplace(t->ID(), t.get());
    for (const auto& s : m_sunProtections)
        m_sunProtectionIndex.m_map.emplace(s->ID(), s.get());
    for (const auto& l : m_artificialLightings)
        m_artificialLightingIndex.m_map.emplace(l->ID(), l.get());
    for (const auto& c : m_lightingControls)
        m_lightingControlIndex.m_map.emplace(c->ID(), c.get());
}

// The body of Register stands in this source file, so other sources can link only against the
// kinds instantiated here. Calling it from elsewhere with a further type needs another line of
// this form.
template void DIN18599Building::Register<P2ConstructionElement>(IdIndex<P2ConstructionElement>&, const std::string&,
                                                                P2ConstructionElement*);
template void DIN18599Building::Register<P0Window>(IdIndex<P0Window>&, const std::string&, P0Window*);
template void DIN18599Building::Register<P4LightingArea>(IdIndex<P4LightingArea>&, const std::string&,
                                                         P4LightingArea*);
template void DIN18599Building::Register<CoP2LinearThermalBridge>(IdIndex<CoP2LinearThermalBridge>&,
                                                                  const std::string&, CoP2LinearThermalBridge*);

}  // namespace k18599
