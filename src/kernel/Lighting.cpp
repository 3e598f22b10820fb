#include "kernel/Lighting.h"

#include "kernel/Events.h"
#include "kernel/Objects.h"

namespace k18599 {

P4LightingArea::P4LightingArea(std::string id, std::string name, int32_t kind) : m_kind(kind)
{
    m_ID = std::move(id);
    m_Name = std::move(name);
}

const OwnedList<P4LightingArea>& BuildingLighting::GetLightingAreas(const std::string& zoneId) const
{
    static const OwnedList<P4LightingArea> none;
    auto it = m_areas.find(zoneId);
    return it == m_areas.end() ? none : it->second;
}

void BuildingLighting::ClearLightingAreas(const std::string& zoneId)
{
    m_areas.erase(zoneId);
}

void BuildingLighting::Clear()
{
    m_areas.clear();
    m_lightings.clear();
    m_controls.clear();
}

P4LightingArea& BuildingLighting::CreateLightingArea(const std::string& zoneId, const std::string& id,
                                                     const std::string& name, int32_t kind)
{
    for (const auto& [zone, areas] : m_areas)
        for (const auto& area : areas)
            if (area->ID() == id)
                throw KernelError(DuplicateObjectText(id));
    return *m_areas[zoneId].Add(std::make_unique<P4LightingArea>(id, name, kind));
}

namespace {

template <typename T>
T& CreateIn(std::unordered_map<std::string, std::unique_ptr<T>>& map, const std::string& id, const std::string& name)
{
    auto [it, fresh] = map.try_emplace(id);
    if (!fresh)
        throw KernelError(DuplicateObjectText(id));
    it->second = std::make_unique<T>();
    it->second->SetID(id);
    it->second->SetName(name);
    return *it->second;
}

template <typename T>
T* FindIn(const std::unordered_map<std::string, std::unique_ptr<T>>& map, const std::string& id)
{
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}

}  // namespace

P4ArtificialLighting& BuildingLighting::CreateArtificialLighting(const std::string& id, const std::string& name)
{
    return CreateIn(m_lightings, id, name);
}

P4LightingControl& BuildingLighting::CreateLightingControl(const std::string& id, const std::string& name)
{
    return CreateIn(m_controls, id, name);
}

P4ArtificialLighting* BuildingLighting::FindArtificialLighting(const std::string& id) const
{
    return FindIn(m_lightings, id);
}

P4LightingControl* BuildingLighting::FindLightingControl(const std::string& id) const
{
    return FindIn(m_controls, id);
}

int BuildingLighting::AreaCount() const
{
    int n = 0;
    for (const auto& [zone, areas] : m_areas)
        n += areas.Count();
    return n;
}

}  // namespace k18599
