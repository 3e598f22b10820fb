#include "kernel/Climate.h"

#include "kernel/Events.h"
#include "kernel/Objects.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace k18599 {

namespace {
constexpr float Unset = std::numeric_limits<float>::quiet_NaN();
}

int CaseOrientation(int index)
{
    return (index + 3) / 4;
}

int CaseInclination(int index)
{
    return index == 0 ? 0 : ((index - 1) % 4) + 1;
}

int CaseIndex(int orientation, int inclination)
{
    if (orientation <= 0 || inclination <= 0)
        return 0;
    return (orientation - 1) * 4 + inclination;
}

P10DimensioningParameter::P10DimensioningParameter() : m_value(Unset)
{
    m_values.fill(Unset);
}

bool P10DimensioningParameter::HasDesignValue() const
{
    return !std::isnan(m_value);
}

const CoP10IntensityOfRadiation* IntensitiesOfRadiation::FindCase(int index) const
{
    for (const auto& item : m_items)
        if (item->Index() == index)
            return item.get();
    return nullptr;
}

namespace {

float CaseValue(const CoP10ClimaticZone& zone, int index, int month)
{
    const CoP10IntensityOfRadiation* c = zone.GetIntensitiesOfRadiation().FindCase(index);
    if (!c)
        throw KernelError("Der Klimazone \"" + zone.Name() + "\" fehlen die Strahlungswerte des Falls " +
                          std::to_string(index) + ".");
    return c->MonthlyValues().at(std::size_t(month));
}

}  // namespace

float Irradiance(const CoP10ClimaticZone& zone, int orientation, float tilt, int month)
{
    if (orientation <= 0 || orientation > 8 || tilt <= 0.0f)
        return CaseValue(zone, 0, month);
    tilt = std::min(tilt, CaseInclinations.back());
    float lowerTilt = 0.0f;
    int lowerCase = 0;
    for (int k = 1; k <= int(CaseInclinations.size()); ++k) {
        const float upperTilt = CaseInclinations[std::size_t(k - 1)];
        const int upperCase = CaseIndex(orientation, k);
        if (tilt <= upperTilt) {
            const float upper = CaseValue(zone, upperCase, month);
            if (tilt == upperTilt)
                return upper;
            const float lower = CaseValue(zone, lowerCase, month);
            return lower + (upper - lower) * (tilt - lowerTilt) / (upperTilt - lowerTilt);
        }
        lowerTilt = upperTilt;
        lowerCase = upperCase;
    }
    return CaseValue(zone, lowerCase, month);
}

const CoP10ClimaticZone* ClimateData::find(const std::string& id) const
{
    for (const CoP10ClimaticZone& zone : m_zones)
        if (zone.ID() == id)
            return &zone;
    return nullptr;
}

const CoP10ClimaticZone& ClimateData::FindClimaticZone(const std::string& id) const
{
    const CoP10ClimaticZone* zone = find(id);
    if (!zone)
        throw KernelError("Die Klimazone \"" + id + "\" ist nicht vorhanden.");
    return *zone;
}

void ClimateData::AssignReferenceClimate(DIN18599Building& building) const
{
    const CoP10ClimaticZone* zone = find(ReferenceClimateID);
    if (!zone)
        throw KernelError("Das Referenzklima (DIN V 18599-10) ist nicht vorhanden.");
    building.SetClimaticZone(*zone);
}

FxRow::FxRow() : BMin(Unset), BMax(Unset), RMin(Unset), RMax(Unset) {}

const UsageProfileRow* MethodParameters::FindProfile(const std::string& key) const
{
    for (const UsageProfileRow& row : Profiles)
        if (row.Key == key)
            return &row;
    return nullptr;
}

const EnergySourceRow* MethodParameters::FindEnergySourceRow(const std::string& id, const std::string& kind) const
{
    for (const EnergySourceRow& row : EnergySources)
        if (row.ID == id && row.Kind == kind)
            return &row;
    return nullptr;
}

}  // namespace k18599
