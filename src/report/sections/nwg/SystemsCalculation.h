#pragma once
// "Berechnung der Anlage" of a non-residential variant: every row of the systems table by group,
// role and subtype, through the same walk as the residential report with a dispatch table of its
// own (hot water, ventilation, heating, cooling, electricity from renewable sources).

#include "report/sections/zonen/Anlagenberechnung.h"

// The non-residential dispatch table. Every look-up of a row comes before its sub-heading and
// raises when the kernel building does not hold the object (the row then writes nothing); the
// on-site electricity skips a missing object silently.
const TAnlagenTabelle& NwgAnlagenTabelle();

// The form's body (the frame writes the heading).
void WriteSystemsCalculation(TfrmAusgabe& a, int variante, qint64 uniqueID);
