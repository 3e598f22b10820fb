/*
 * Keeps energy sources in a vector in order of arrival, with a map from identity to vector
 * position. Creating or adding a known identity overwrites its entry in place, so positions stay
 * valid and no duplicates arise.
 */
#include "kernel/EnergySources.h"

#include "kernel/Events.h"

namespace k18599 {

P1EnergySource& EnergySourceList::CreateUserEnergySource(const std::string& id, const std::string& name,
                                                         int32_t category, int32_t, float totalFactor,
                                                         float nonRenewableFactor, float hsHi)
{
    if (id.empty())
        throw KernelError("Ein Energieträger ohne Identität kann nicht angelegt werden.");
    auto it = m_index.find(id);
    if (it == m_index.end()) {
        // The size is read before the vector grows, so it is the new element's position: with
        // three sources present, the fourth gets 3. Growth may move the elements, so references
        // handed out earlier must not be used afterwards.
        it = m_index.emplace(id, m_sources.size()).first;
        m_sources.emplace_back();
    }
    P1EnergySource& source = m_sources[it->second];
    // Resets an existing source completely; emission factor, renewable share and base source
    // return to their defaults and must be set again after this call.
    source = P1EnergySource{};
    source.SetID(id);
    source.SetName(name);
    source.SetCategory(category);
    source.SetTotalPrimaryEnergyFactor(totalFactor);
    source.SetNonRenewablePrimaryEnergyFactor(nonRenewableFactor);
    source.SetHsHi(hsHi);
    source.SetUserDefined(true);
    return source;
}

P1EnergySource& EnergySourceList::FindEnergySource(const std::string& id)
{
    const auto it = m_index.find(id);
    if (it == m_index.end())
        throw KernelError("Der Energieträger \"" + id + "\" ist im Rechenkern nicht vorhanden.");
    return m_sources[it->second];
}

const P1EnergySource* EnergySourceList::Find(const std::string& id) const
{
    const auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_sources[it->second];
}

void EnergySourceList::Add(const P1EnergySource& source)
{
    const auto it = m_index.find(source.ID());
    if (it != m_index.end()) {
        m_sources[it->second] = source;
        return;
    }
    m_index.emplace(source.ID(), m_sources.size());
    m_sources.push_back(source);
}

}  // namespace k18599
