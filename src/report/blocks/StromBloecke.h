#pragma once
// Blocks of the on-site electricity from renewable sources: photovoltaics, wind turbine and
// battery storage. The caller writes the bold sub-heading before a block and ends the paragraph
// after it.

#include "report/blocks/BlockRahmen.h"

const TBlockZeilen& PhotovoltaicsZeilen();
const TBlockZeilen& WindTurbineZeilen();
const TBlockZeilen& BatteryStorageZeilen();

// pv: "PV_"; wind: "Wind_"; with monthly values their table of the months.
void WritePhotovoltaics(const TBlockKontext& k, const TBKObjekt& pv);
void WriteWindTurbine(const TBlockKontext& k, const TBKObjekt& wind);
// batterie: as the on-site generation gives it. The note that a battery does not count in the
// proof is left out in a free calculation, with the life-cycle option and in experimental mode.
void WriteBatteryStorage(const TBlockKontext& k, const TBKObjekt& batterie);
