#include "kernel/Results.h"

namespace k18599 {

void DayTypeBalance::SetMonthlyTotals(float internal, float solar, float solarSink, float ventilation,
                                      float transmission, float days)
{
    m_InternalSources = PerDay(internal, days);
    m_SolarSources = PerDay(solar, days);
    m_SolarSinks = PerDay(solarSink, days);
    m_VentilationSinks = PerDay(ventilation, days);
    m_TransmissionSinks = PerDay(transmission, days);
}

EnergyCarrierResult* EnergyResults::GetEnergyCarrier(const std::string& id) const
{
    // A building has a handful of carriers.
    for (const auto& carrier : m_carriers)
        if (carrier->ID() == id)
            return carrier.get();
    return nullptr;
}

EnergyCarrierResult* EnergyResults::AddEnergyCarrier(const std::string& id)
{
    auto carrier = std::make_unique<EnergyCarrierResult>();
    carrier->SetID(id);
    return m_carriers.Add(std::move(carrier));
}

}  // namespace k18599
