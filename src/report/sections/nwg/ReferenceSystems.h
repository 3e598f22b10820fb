#pragma once
// The systems of a reference building, walked from the kernel's own lists: each circuit, unit
// and part under its kernel name with the block of its chain.

#include <memory>

namespace k18599 {
class DIN18599Building;
}
class TfrmAusgabe;

// "Berechnungen Anlage Referenzgebäude" with the groups hot water, heating, ventilation and
// cooling; a group without objects prints its heading only.
void WriteReferenceSystems(TfrmAusgabe& a, const std::shared_ptr<const k18599::DIN18599Building>& ref);
