#pragma once
// The checks of a variant's kernel results: the kernel's own error, results that are no
// numbers, the suitability of the simplified one-zone model, the coverage of each zone's
// demands by the entered systems and its lighting areas, and the iteration of the balance.

#include <QString>

class TEventHandler;
struct TPCommonDaten;
struct TPPersistentData;
namespace k18599 {
class DIN18599Building;
struct LawResults;
}

// A reported kernel error: marks the project for a full recalculation and raises
// EKernelException with the kernel's text.
void PruefeKernelfehler(const TEventHandler* events, bool& hasPreviousCalcError);
// Qp or Qe not finite: both become 0 and the calculation stops, naming the first element or
// zone of the building whose results are no numbers and the quantity.
void PruefeZahlen(TPCommonDaten& record, const k18599::DIN18599Building* building = nullptr);
// After the read-back: the areas, the envelope's sums and means and the demand totals of the
// record are finite, or the calculation stops, naming as above.
void PruefeErgebniszahlen(const TPCommonDaten& record, const k18599::DIN18599Building* building = nullptr);
// The one-zone model with more than 10 % of the floor area lit badly warns.
void PruefeEinzonenmodell(float referenceFloorArea, float aBadLighting);
// The coverage and lighting-area checks of the zone records; without hot water in the
// simplified offices and retail (withoutHotWater).
void PruefeDeckung(TPPersistentData& data, bool withoutHotWater);
// The debug line of the iteration steps and the warnings of a balance that did not converge.
void MeldeIteration(const k18599::LawResults& building, bool debug);
void MeldeKonvergenz(const k18599::LawResults& results, bool reference);
