#pragma once
// Blocks of the hot-water chain. The caller writes the bold sub-heading before a block and ends
// the paragraph after it.

#include "report/blocks/BlockRahmen.h"

const TBlockZeilen& DHWUseZeilen();
const TBlockZeilen& DHWTransferZeilen();

// einheit: "unitDHW_".
void WriteDHWUse(const TBlockKontext& k, const TBKObjekt& einheit);
// uebergabe: "emisDHW_".
void WriteDHWTransfer(const TBlockKontext& k, const TBKObjekt& uebergabe);
