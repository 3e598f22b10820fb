#include "calc/KernelGebaeude.h"

#include "platform/os/Errors.h"

k18599::DIN18599Building& TKernelGebaeude::Building(int variant) const
{
    const auto& building = m_Building.at(std::size_t(variant));
    if (!building)
        EInternException::Throw(QStringLiteral("Interner Fehler! Die Variante %1 hat kein Kerngebäude.").arg(variant));
    return *building;
}

void TKernelGebaeude::ReleaseDerived(int variant)
{
    const auto i = std::size_t(variant);
    m_RefBuilding.at(i).reset();
    m_BuildingLCA.at(i).reset();
    m_RefBuildingLCA.at(i).reset();
}
