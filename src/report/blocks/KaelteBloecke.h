#pragma once
// Blocks of the cooling chain: circuits, cold distribution pumps, the cooling generation unit
// and the cold generators. The caller writes the bold sub-heading before a block and ends the
// paragraph after it.

#include "report/blocks/BlockRahmen.h"

const TBlockZeilen& CoolingCircuitZeilen();
const TBlockZeilen& CoolingCircuitRLTZeilen();
const TBlockZeilen& RoomCoolingCircuitZeilen();
const TBlockZeilen& ColdCircuitsZeilen();
const TBlockZeilen& ColdDistributionZeilen();
const TBlockZeilen& ChillerZeilen();
const TBlockZeilen& GroundwaterCoolingZeilen();
const TBlockZeilen& GroundProbeCoolingZeilen();
// The second object is the cooling generation unit.
const TBlockZeilen& RoomCoolingGeneratorZeilen();

// kreis: "circC_" of the cooling-circuit look-up; its year line is part 1, its monthly table
// the room-cooling part of each month.
void WriteCoolingCircuit(const TBlockKontext& k, const TBKObjekt& kreis);
// kreis: "circC_" of the room-cooling-circuit look-up.
void WriteRoomCoolingCircuit(const TBlockKontext& k, const TBKObjekt& kreis);
// kreis: "circCAC_"; no monthly table.
void WriteCoolingCircuitRLT(const TBlockKontext& k, const TBKObjekt& kreis);
// einheit: "unitC_".
void WriteColdCircuits(const TBlockKontext& k, const TBKObjekt& einheit);
// pumpe: "cpump_", "cpumpAC_", "cpumpPRI_" or "cpumpRKK_"; its type is not read.
void WriteColdDistribution(const TBlockKontext& k, const TBKObjekt& pumpe, const TBKObjekt& typ = {});
// erzeuger: "cgen1_" … "cgen4_", "cgen10_"; its type is not read.
void WriteChiller(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// erzeuger: "cgen5_"; "cgen6_"; types not read.
void WriteGroundwaterCooling(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
void WriteGroundProbeCooling(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// erzeuger: "cgen7_", its type (not read), the cooling generation unit whose results give the
// room-cooling output.
void WriteRoomCoolingGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ,
                               const TBKObjekt& einheit);

// typ: a dwelling's cold transfer type ("emisCType_").
const TBlockZeilen& CoolingTransferZeilen();
void WriteCoolingTransfer(const TBlockKontext& k, const TBKObjekt& typ);
