#pragma once
// The consumption values of the control file and of the certificate form, taken from what the
// consumption evaluation left on the project document: its seven slots (entries 1 to 7), the
// electricity slots, the project's consumption rows and the variant's consumption results.

#include "certificate/ControlFile.h"

#include <array>

struct TEVerbrauch;
struct TESVerbrauch;
class TProjektDokument;

// The seven slots of the fuel and heat consumption, slot 0 being the evaluation's entry 1.
std::array<TConsumptionSlot, 7> ConsumptionSlotsOf(const TEVerbrauch& v);
std::array<TElectricitySlot, 7> ElectricitySlotsOf(const TESVerbrauch& v);

// Everything the consumption groups read, for the variant's results. The reference values per
// carrier come from the program's carrier table (numbers 1 to 22; the others stay 0).
TControlFileConsumption ControlFileConsumptionOf(const TProjektDokument& doc, int variant);
