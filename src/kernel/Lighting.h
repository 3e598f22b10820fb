#pragma once
// The lighting input of a building: the lighting areas its zones own, each with a daylighting
// parametrisation and the identities of an artificial lighting and a lighting control of the
// building, and the elements and windows that give it daylight. The objects hold identities of
// the building's elements and windows, not pointers, so a copy of the building stays whole.

#include "kernel/Property.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace k18599 {

class CoP4Daylighting {
    K18599_TEXT(ID)
    K18599_TEXT(Name)
    K18599_PROPERTY(int32_t, DaylightMode, 0)
};

// Lightings, controls and areas keep the identity they are created with: the building finds
// them by it.
class P4ArtificialLighting {
    K18599_IDENTITY()
    K18599_TEXT(Name)
    K18599_PROPERTY(int32_t, Mode, 0)
    K18599_PROPERTY(int32_t, Lamp, 0)
    K18599_PROPERTY(int32_t, Lighting, 0)
    K18599_PROPERTY(float, PowerExternal1, 0)
    K18599_PROPERTY(float, PowerExternal2, 0)
    K18599_PROPERTY(int32_t, LampType, 0)
public:
    P4ArtificialLighting(std::string id, std::string name) { m_ID = std::move(id), m_Name = std::move(name); }
};

class P4LightingControl {
    K18599_IDENTITY()
    K18599_TEXT(Name)
    K18599_PROPERTY(int32_t, PresenceControl, 0)
    K18599_PROPERTY(int32_t, DaylightControl, 0)
public:
    P4LightingControl(std::string id, std::string name) { m_ID = std::move(id), m_Name = std::move(name); }
};

// The defaults a zone's usage gives its lighting areas.
struct LightingAreaDefaults {
    float UsagePlaneHeight = 0;  // m above finished floor
};

// The rectangular type room: depth, width and height in m.
struct TypeRoom {
    float Depth = 0, Width = 0, Height = 0;
};

class P4LightingArea {
    K18599_IDENTITY()
    K18599_TEXT(Name)
    K18599_PROPERTY(int32_t, AreaFlag, 0)
    K18599_PROPERTY(float, Illuminance, 0)  // lx
    K18599_PROPERTY(int32_t, Factor, 1)
    K18599_PROPERTY(float, FWF, 0)
    K18599_PROPERTY(bool, ConstantLightingControl, false)
    K18599_PROPERTY(int32_t, CalculationMode, 0)  // 0 band, 1 side by side, 2 type room, 3 room-wise
    K18599_PROPERTY(float, Area, 0)
    K18599_PROPERTY(float, ParapetHeight, 0)
    K18599_PROPERTY(float, LintelHeight, 0)
    K18599_PROPERTY(bool, UseRoomDepth, false)
    K18599_PROPERTY(float, RoomDepth, 0)
    K18599_PROPERTY(float, RoomHeight, 0)
public:
    P4LightingArea(std::string id, std::string name, int32_t kind);
    int32_t Kind() const { return m_kind; }

    void SetAreaDefaults(const LightingAreaDefaults& defaults) { m_defaults = defaults; }
    float GetUsagePlaneHeight() const { return m_defaults.UsagePlaneHeight; }
    float GetLintelHeight() const { return LintelHeight(); }

    void SetDaylighting(std::unique_ptr<CoP4Daylighting> daylighting) { m_daylighting.reset(std::move(daylighting)); }
    const CoP4Daylighting* GetDaylighting() const { return m_daylighting.get(); }
    void SetArtificialLighting(const std::string& id) { m_artificialLighting = id; }
    const std::string& ArtificialLightingID() const { return m_artificialLighting; }
    void SetLightingControl(const std::string& id) { m_lightingControl = id; }
    const std::string& LightingControlID() const { return m_lightingControl; }

    void SetTypeRoom(float depth, float width, float height) { m_typeRoom = {depth, width, height}; }
    const TypeRoom& GetTypeRoom() const { return m_typeRoom; }
    // The windows of the type room's walls A to E, by identity.
    enum Wall { WallA, WallB, WallC, WallD, WallE, WallCount };
    void AddTypeRoomWindow(Wall wall, const std::string& windowId) { m_typeRoomWindows[wall].push_back(windowId); }
    const std::vector<std::string>& TypeRoomWindows(Wall wall) const { return m_typeRoomWindows[wall]; }

    Vector& GetRoomOrigin() { return m_roomOrigin; }
    // The elements that give the area daylight, by identity.
    void AddElement(const std::string& elementId) { m_elements.push_back(elementId); }
    const std::vector<std::string>& Elements() const { return m_elements; }

private:
    int32_t m_kind;
    LightingAreaDefaults m_defaults;
    Owned<CoP4Daylighting> m_daylighting;
    std::string m_artificialLighting, m_lightingControl;
    TypeRoom m_typeRoom;
    std::array<std::vector<std::string>, WallCount> m_typeRoomWindows;
    Vector m_roomOrigin;
    std::vector<std::string> m_elements;
};

}  // namespace k18599
