#pragma once
// Blocks of the hot-water chain. The caller writes the bold sub-heading before a block and ends
// the paragraph after it.

#include "report/blocks/BlockRahmen.h"

// The value lines of the blocks, in the order written (getters get the component and the
// block's second object).
const TBlockZeilen& DHWCirculationZeilen();
const TBlockZeilen& DHWUseZeilen();
const TBlockZeilen& DHWTransferZeilen();
const TBlockZeilen& DHWPipeZeilen();
const TBlockZeilen& DHWCirculationPumpZeilen();
const TBlockZeilen& DHWStorageZeilen();

// kreis: "circDHW_", verteilung: its hot-water distribution. The five circulation figures only
// for circulation pipes or trace heating.
void WriteDHWCirculation(const TBlockKontext& k, const TBKObjekt& kreis, const TBKObjekt& verteilung);
// einheit: "unitDHW_".
void WriteDHWUse(const TBlockKontext& k, const TBKObjekt& einheit);
// uebergabe: "emisDHW_".
void WriteDHWTransfer(const TBlockKontext& k, const TBKObjekt& uebergabe);
// rohr: "pipeDHWV_", "pipeDHWS_" or "pipeDHWA_"; verteilung: the distribution that holds it.
void WriteDHWDistributionPipe(const TBlockKontext& k, const TBKObjekt& rohr, const TBKObjekt& verteilung);
// pumpe: "pumpDHW_"; the second object is not read.
void WriteDHWCirculationPump(const TBlockKontext& k, const TBKObjekt& pumpe, const TBKObjekt& weiteres = {});
// speicher: "wstor_", typ: "wstorType_".
void WriteDHWStorage(const TBlockKontext& k, const TBKObjekt& speicher, const TBKObjekt& typ);
// erzeuger: "wgen1_" (hot water from the heating generator).
void WriteDHWSharedGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger);
// erzeuger: "wgen2_".
void WriteDHWElectricGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger);
// erzeuger: "wgen4_", typ: "wgen4Type_" or none (the reference building).
void WriteDHWSolar(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ = {});
// erzeuger: "wgen18_", typ: "wgen18Type_".
void WriteFreshWaterStation(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ);
