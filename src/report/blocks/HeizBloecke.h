#pragma once
// Blocks of the heating chain: circuit, circuit of an air-handling unit and generation unit.
// The caller writes the bold sub-heading before a block and ends the paragraph after it.

#include "report/blocks/BlockRahmen.h"

const TBlockZeilen& HeatingCircuitZeilen();
const TBlockZeilen& HeatingCircuitRLTZeilen();
const TBlockZeilen& HeatingUseZeilen();
const TBlockZeilen& HeatingTransferZeilen();
const TBlockZeilen& HeatingPipeZeilen();
const TBlockZeilen& HeatingPumpZeilen();
const TBlockZeilen& HeatingStorageZeilen();

// kreis: "circH_"; verteilung is not read.
void WriteHeatingCircuit(const TBlockKontext& k, const TBKObjekt& kreis, const TBKObjekt& verteilung = {});
// kreis: "circHAC_"; no monthly table.
void WriteHeatingCircuitRLT(const TBlockKontext& k, const TBKObjekt& kreis, const TBKObjekt& verteilung = {});
// einheit: "unitH_".
void WriteHeatingUse(const TBlockKontext& k, const TBKObjekt& einheit);
// rohr: "pipeHV_", "pipeHS_" or "pipeHA_"; pumpe: "pumpH_"; speicher: "hstor_". The second
// object is not read.
void WriteHeatingDistributionPipe(const TBlockKontext& k, const TBKObjekt& rohr, const TBKObjekt& verteilung = {});
void WriteHeatingPump(const TBlockKontext& k, const TBKObjekt& pumpe, const TBKObjekt& weiteres = {});
void WriteHeatingStorage(const TBlockKontext& k, const TBKObjekt& speicher, const TBKObjekt& weiteres = {});
// uebergabe: "emisH1_" to "emisH14_".
void WriteHeatingTransfer(const TBlockKontext& k, const TBKObjekt& uebergabe);
