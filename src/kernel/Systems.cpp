#include "kernel/Systems.h"

#include <algorithm>
#include <cmath>

namespace k18599 {

HeatPumpData14825::Point& HeatPumpData14825::AddLowTemperaturePoint(const std::string& name)
{
    LowTemperaturePoints.push_back({name});
    return LowTemperaturePoints.back();
}

HeatPumpData14825::Point& HeatPumpData14825::AddMediumTemperaturePoint(const std::string& name)
{
    MediumTemperaturePoints.push_back({name});
    return MediumTemperaturePoints.back();
}

void Generator::AddHeatingDataPoint(int32_t mode, const std::string& name, const std::string& text, float source,
                                    float sink, float cop, float phi)
{
    m_modes[mode].push_back({name, text, source, sink, cop, phi, 0});
}

void Generator::AddDHWDataPoint(const std::string& name, const std::string& text, float source, float sink,
                                float cop, float phi, float extra)
{
    m_modes[5].push_back({name, text, source, sink, cop, phi, extra});
}

const std::vector<HeatPumpDataPoint>* Generator::ModeData(int32_t mode) const
{
    auto it = m_modes.find(mode);
    return it == m_modes.end() ? nullptr : &it->second;
}

namespace {

std::vector<float> Axis(const std::vector<HeatPumpDataPoint>& points, float HeatPumpDataPoint::*member)
{
    std::vector<float> axis;
    for (const HeatPumpDataPoint& p : points)
        axis.push_back(p.*member);
    std::sort(axis.begin(), axis.end());
    axis.erase(std::unique(axis.begin(), axis.end()), axis.end());
    return axis;
}

// The two grid neighbours of x and its weight towards the upper one; held at the edges.
void Bracket(const std::vector<float>& axis, float x, std::size_t& lo, std::size_t& hi, float& t)
{
    lo = hi = 0;
    t = 0;
    if (x <= axis.front())
        return;
    if (x >= axis.back()) {
        lo = hi = axis.size() - 1;
        return;
    }
    hi = std::size_t(std::upper_bound(axis.begin(), axis.end(), x) - axis.begin());
    lo = hi - 1;
    t = (x - axis[lo]) / (axis[hi] - axis[lo]);
}

const HeatPumpDataPoint* At(const std::vector<HeatPumpDataPoint>& points, float source, float sink)
{
    for (const HeatPumpDataPoint& p : points)
        if (p.Source == source && p.Sink == sink)
            return &p;
    return nullptr;
}

}  // namespace

bool InterpolateHeatPump(const std::vector<HeatPumpDataPoint>& points, float source, float sink, float& cop,
                         float& phi)
{
    if (points.empty())
        return false;
    const std::vector<float> sources = Axis(points, &HeatPumpDataPoint::Source);
    const std::vector<float> sinks = Axis(points, &HeatPumpDataPoint::Sink);
    std::size_t s0, s1, k0, k1;
    float ts, tk;
    Bracket(sources, source, s0, s1, ts);
    Bracket(sinks, sink, k0, k1, tk);
    const HeatPumpDataPoint* p00 = At(points, sources[s0], sinks[k0]);
    const HeatPumpDataPoint* p10 = At(points, sources[s1], sinks[k0]);
    const HeatPumpDataPoint* p01 = At(points, sources[s0], sinks[k1]);
    const HeatPumpDataPoint* p11 = At(points, sources[s1], sinks[k1]);
    if (!p00 || !p10 || !p01 || !p11)
        return false;  // the grid has a hole
    auto mix = [&](float HeatPumpDataPoint::*m) {
        const float lower = p00->*m + ts * (p10->*m - p00->*m);
        const float upper = p01->*m + ts * (p11->*m - p01->*m);
        return lower + tk * (upper - lower);
    };
    cop = mix(&HeatPumpDataPoint::COP);
    phi = mix(&HeatPumpDataPoint::PHI);
    return true;
}

GenerationUnit* BuildingSystems::FindAnyUnit(const std::string& id) const
{
    for (const SystemList<GenerationUnit>* list :
         {&HeatingUnits, &DHWUnits, &AirHandlingUnits, &VentilationUnits, &CoolingUnits})
        if (GenerationUnit* unit = list->Find(id))
            return unit;
    return nullptr;
}

void BuildingSystems::Clear()
{
    // The links name units and circuits: they go first, so no link outlives its ends.
    Links.Clear();
    for (SystemList<GenerationUnit>* list :
         {&HeatingUnits, &DHWUnits, &AirHandlingUnits, &VentilationUnits, &CoolingUnits})
        list->Clear();
    for (SystemList<Circuit>* list :
         {&HeatingCircuits, &AirHeatingCircuits, &AbsorptionHeatingCircuits, &VentilationHeatingCircuits,
          &DHWCircuits, &ChilledWaterCircuits, &AirChilledWaterCircuits, &AirCircuits, &ResidentialAirCircuits,
          &DwellingCoolingCircuits})
        list->Clear();
    TypeObjects.Clear();
    Electricity.List.Clear();
    Electricity.Properties.clear();
    Links.ClearSecondList();
}

bool BuildingSystems::IsEmpty() const
{
    int count = TypeObjects.Count() + Electricity.List.Count() + int(Links.Links().size()) +
                int(Links.SecondList().size());
    for (const SystemList<GenerationUnit>* list :
         {&HeatingUnits, &DHWUnits, &AirHandlingUnits, &VentilationUnits, &CoolingUnits})
        count += list->Count();
    for (const SystemList<Circuit>* list :
         {&HeatingCircuits, &AirHeatingCircuits, &AbsorptionHeatingCircuits, &VentilationHeatingCircuits,
          &DHWCircuits, &ChilledWaterCircuits, &AirChilledWaterCircuits, &AirCircuits, &ResidentialAirCircuits,
          &DwellingCoolingCircuits})
        count += list->Count();
    return count == 0 && Electricity.Properties.empty();
}

}  // namespace k18599
