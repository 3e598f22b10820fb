#pragma once
// Blocks of the heating chain: circuit, circuit of an air-handling unit and generation unit.
// The caller writes the bold sub-heading before a block and ends the paragraph after it.

#include "report/blocks/BlockRahmen.h"

const TBlockZeilen& HeatingCircuitZeilen();
const TBlockZeilen& HeatingCircuitRLTZeilen();
const TBlockZeilen& HeatingUseZeilen();

// kreis: "circH_"; verteilung is not read.
void WriteHeatingCircuit(const TBlockKontext& k, const TBKObjekt& kreis, const TBKObjekt& verteilung = {});
// kreis: "circHAC_"; no monthly table.
void WriteHeatingCircuitRLT(const TBlockKontext& k, const TBKObjekt& kreis, const TBKObjekt& verteilung = {});
// einheit: "unitH_".
void WriteHeatingUse(const TBlockKontext& k, const TBKObjekt& einheit);
