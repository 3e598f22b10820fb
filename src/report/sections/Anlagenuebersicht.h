#pragma once
// The overview of the variant's building services: the five description groups the kernel
// input step wrote (hot water, heating, ventilation, cooling, renewable electricity), each
// component followed by the default values it used.

#include <QtGlobal>

class TfrmAusgabe;
struct TBerechnungsListen;

// The section after its heading, from the given lists.
void WriteAnlagenuebersicht(TfrmAusgabe& a, int variante, const TBerechnungsListen& listen);
// The section of the report form ofEnertext: the lists of the calculation that the project keeps.
void WriteEnertext(TfrmAusgabe& a, int variante, qint64 uniqueID);
