#pragma once
// The kernel buildings of a project window: per variant the building the calculation fills, its
// reference building and the two buildings of the life-cycle calculation. The project window
// owns one beside its document; the preparation step replaces a variant's buildings.

#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/PrjTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct TPCommonDaten;

// What the rows of a variant's envelope put into running sums of its kernel building and its
// result record, by row identity. A step that runs a row again replaces the row's share, so a
// recalculation of changed rows ends with the values of a full run; WriteTo writes the sums.
struct TGebaeudeBeitraege {
    struct TZonenAnteil {
        std::string zone;
        double amount = 0;
    };
    // The seven typical U-values of the constructions.
    enum TTypischFeld { tfAW, tfAWE, tfDF, tfDoU, tfKD, tfBoPla, tfIW, tfAnzahl };
    struct TTypisch {
        TTypischFeld field = tfAW;
        float u = 0;
    };

    // Heat capacity per element (inner and outer zone), bridge loss per thermal bridge.
    std::map<int, std::vector<TZonenAnteil>> HeatCapacity;
    std::map<int, TZonenAnteil> BridgeLoss;
    // Per window: area × U, and U of a typical window.
    std::map<int, double> HTFenster;
    std::map<int, float> Ftypisch;
    std::map<int, TTypisch> Typisch;  // per construction
    // The rows that ask for detailed thermal bridges; the zone step's own request.
    std::set<int> DetailedWBElements, DetailedWBBridges;
    bool DetailedWBZones = false;
    // The zone values before the envelope added to them.
    std::map<std::string, float> HeatCapacityBase, BridgeLossBase;

    // Drops every share of the row of that kind.
    void ForgetElement(int id);
    void ForgetWindow(int id);
    void ForgetBridge(int id);
    void ForgetConstruction(int id);
    // Keep the zone's value before its first share of that kind is added.
    void NoteHeatCapacity(const k18599::P0Zone& zone);
    void NoteBridgeLoss(const k18599::P0Zone& zone);
    // The zone values and the record fields from all shares.
    void WriteTo(k18599::DIN18599Building& building, TPCommonDaten& record) const;
};

struct TKernelGebaeude {
    using TBuildings = std::array<std::shared_ptr<k18599::DIN18599Building>, VariantCount>;
    TBuildings m_Building;
    TBuildings m_RefBuilding;
    TBuildings m_BuildingLCA;
    TBuildings m_RefBuildingLCA;
    // The shares of each variant's building; replaced with the building.
    std::array<std::shared_ptr<TGebaeudeBeitraege>, VariantCount> m_Beitraege;
    // The systems side of each variant's building.
    std::array<std::shared_ptr<k18599::BuildingSystems>, VariantCount> m_Systems;
    // Per variant the order stamps of its four envelope tables when the building step last
    // sorted them by name (0: not sorted yet); they outlive the buildings.
    std::array<std::array<std::uint64_t, 4>, VariantCount> m_NameOrder{};

    // The variant's building; raises EInternException when the preparation has not made it.
    k18599::DIN18599Building& Building(int variant) const;
    // The shares of the variant's building (made empty when missing).
    TGebaeudeBeitraege& Beitraege(int variant);
    // The systems side of the variant's building (made empty when missing).
    k18599::BuildingSystems& Systems(int variant);
    // Drops the reference and life-cycle buildings of the variant.
    void ReleaseDerived(int variant);
};

class TProjektDokument;
namespace k18599 {
class TKernelNavigator;
}

// A fresh kernel building for the variant, its previous results and certificate lists emptied,
// the document's Modus read; in the energy-demand modes also its user carriers, settings,
// geometry and ground data, and the variant's carrier factors. Raises EGUIException on missing
// geometry and ECalcException where a carrier figure is missing.
void CreateKernelBuilding(TProjektDokument& doc, k18599::TKernelNavigator& navigator, TKernelGebaeude& gebaeude,
                          int aVar);
// Empties the certificate system lists of the variant.
void DeleteCalcXMLDaten(TProjektDokument& doc, int aVar);
