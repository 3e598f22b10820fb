#pragma once
// The first calculation steps of a variant: the preparation of a fresh kernel building, the
// reset of the life-cycle results, and the zones with their profiles, settings, ventilation,
// airtightness, geometry and hot-water demand. Every step works on the calculation twins of
// the variant's tables and on the variant's row of VariantenLookup, which the steps position
// themselves. A check that must stop the calculation raises ECalcException (EGUIException for
// the building data of the preparation); hints and warnings go to MOut.

#include "model/PrjTypes.h"

#include <QString>

class TProjektDokument;
class TMemTable;
struct TKernelGebaeude;
struct TPZDaten18599;
struct TPCommonDaten;
namespace k18599 {
class TKernelNavigator;
}

// What the steps read from the project window's controls.
class IRechenFenster {
public:
    virtual ~IRechenFenster() = default;
    // The text the non-residential building-type selector shows.
    virtual QString GebaeudetypNWGText() const = 0;
};

class TRechenSchritte {
public:
    TRechenSchritte(TProjektDokument& doc, k18599::TKernelNavigator& navigator, TKernelGebaeude& gebaeude,
                    const IRechenFenster* fenster = nullptr);

    // The variant's fresh kernel building (see ::CreateKernelBuilding); Modus as it read it.
    void CreateKernelBuilding(int aVar);
    void CalcPreparation(int aVar);
    void ResetLCADaten(int aVar);
    // Every zone row of the variant into its kernel building and its zone record.
    void CalcZones(int aVar);

    // The calculation mode of the project, as the preparation read it.
    TBerechnungsModus Modus = modeGEG;

private:
    TProjektDokument& m_doc;
    k18599::TKernelNavigator& m_navigator;
    TKernelGebaeude& m_gebaeude;
    const IRechenFenster* m_fenster;
};

// The element-method modes (no energy demand) and the energy-demand modes.
bool IsElementMode(TBerechnungsModus modus);
bool IsEnergyDemandMode(TBerechnungsModus modus, bool eawBedarf);

// The life-cycle part of the record: areas from A_NGF_Building, the module sums zeroed.
void ResetLCADaten(TPCommonDaten& results);

// The variant's row of VariantenLookup, the cursor on it; EInternException when it has none.
TMemTable& VariantRow(TProjektDokument& doc, int aVar);

// One zone row into a zone record: name (cut to its length), identity, temperature, air change,
// volumes and areas; the rest of the record stays.
void ReadZDaten(const TProjektDokument& doc, const TMemTable& zone, TPZDaten18599& record);

// Calculates the variants of the list in order (the master data first), optionally only the
// active or the dirty ones. Nothing when the list holds only the master data. The pipeline
// flags are restored at the end, also when a variant raised; NoCalcFlag returns to the value
// it had when the routine was called.
void CalcActiveVariants(TProjektDokument& doc, bool onCalcExceptionRaise, bool onVerbrauchExceptionRaise,
                        bool onlyActive, bool onlyDirty);
