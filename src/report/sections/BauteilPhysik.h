#pragma once
// The building-physics printout of one construction: layer tables with resistances,
// temperatures and saturation pressures, the limits of inhomogeneous build-ups, the U-value
// with its corrections, the minimum thermal protection, the heat capacity, the amplitude ratio,
// the monthly moisture balance and the Glaser diagrams.

#include "model/BTDaten.h"

#include <QString>

class TfrmAusgabe;

// BTD is calculated; the report's AufbauTabelle stands on the construction's row.
void WriteBauteilPhysik(TfrmAusgabe& a, const TBTDaten& BTD, int variante, qint64 uniqueID, bool waermekapazitaet);

// A table name that is not yet in the document: the name itself, else with the document's
// counter appended.
QString FreierTabellenname(TfrmAusgabe& a, const QString& name);

// The report's zone name of a zone ID; the outer sides 0 to 3 by their names, "-" for an ID
// that is no zone.
QString ZonenName(TfrmAusgabe& a, int zoneID);

// The first condensation boundaries (1 to 80) of a section of the monthly method, in order.
QList<int> Tauwassergrenzen(const TBTDaten& BTD, int section);
