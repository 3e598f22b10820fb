#pragma once
// The kernel buildings of a project window: per variant the building the calculation fills, its
// reference building and the two buildings of the life-cycle calculation. The project window
// owns one beside its document; the preparation step replaces a variant's buildings.

#include "kernel/Objects.h"
#include "model/PrjTypes.h"

#include <array>
#include <memory>

struct TKernelGebaeude {
    using TBuildings = std::array<std::shared_ptr<k18599::DIN18599Building>, VariantCount>;
    TBuildings m_Building;
    TBuildings m_RefBuilding;
    TBuildings m_BuildingLCA;
    TBuildings m_RefBuildingLCA;

    // The variant's building; raises EInternException when the preparation has not made it.
    k18599::DIN18599Building& Building(int variant) const;
    // Drops the reference and life-cycle buildings of the variant.
    void ReleaseDerived(int variant);
};
