#pragma once
// Life-cycle sums of a build-up: every layer references up to two QNG data sets per material;
// their global warming potential (kg CO2-eq./m²) and non-renewable primary energy (kWh/m²) per
// life-cycle module are added up over the layers.

#include "model/BTDaten.h"
#include "envelope/BuildUpInputs.h"
#include "model/LayerData.h"

// Fills the life-cycle layer record of one layer; lcaVersion selects the data-set GUID pair.
void FillLifeCycleLayer(const TLayerData& layer, int lcaVersion, TQNGLayerData& record);

// Computes the contributions of layer record index and adds them to the ten sums. In a
// modification of an existing building (bestand) an existing layer drops out of A1-A3 and, for a
// renewable data set, of C3 and C4. Data sets the table does not hold contribute nothing.
void AddLayerLifeCycleValues(TBTDaten& BTD, int index, const IQNGMaterials* dataSets, bool bestand,
                             const QString& elementName);
