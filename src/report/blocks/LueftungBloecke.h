#pragma once
// Blocks of an air-handling system: the air circuit and the system unit with its monthly
// tables. The caller writes the bold sub-heading before a block and ends the paragraph after it.

#include "report/blocks/BlockRahmen.h"

const TBlockZeilen& AirHandlingHeatingZeilen();
// Each line is written only when its value is above 0.
const TBlockZeilen& AirHandlingUnitZeilen();

// kreis: "circACH_"; all six lines, zeros included.
void WriteAirHandlingHeating(const TBlockKontext& k, const TBKObjekt& kreis);
// einheit: "unitAC_". With monthly values: the results of use and non-use time, and the tables
// of humidification, heating and cooling through the air where their year exceeds 0,01 kWh.
void WriteAirHandlingUnit(const TBlockKontext& k, const TBKObjekt& einheit);

// A dwelling's ventilation: the air circuit ("circACH_"), the unit ("unitAC_": all eight lines, or
// with nurHilfsenergie only those of controls and fans) and the warm-air transfer type
// ("emistypeACH_").
const TBlockZeilen& ResidentialAirCircuitZeilen();
const TBlockZeilen& VentilationUnitZeilen();
const TBlockZeilen& WarmAirTransferZeilen();
void WriteResidentialAirCircuit(const TBlockKontext& k, const TBKObjekt& kreis);
void WriteVentilationUnit(const TBlockKontext& k, const TBKObjekt& einheit, bool nurHilfsenergie);
void WriteWarmAirTransfer(const TBlockKontext& k, const TBKObjekt& typ);
