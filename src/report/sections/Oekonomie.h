#pragma once
// The economic basis of the project or of a variant, the climate data of the project's
// location and the investment overview of a variant.

#include <QtGlobal>

class TfrmAusgabe;

void WriteOekonomie(TfrmAusgabe& a, int variante, qint64 uniqueID);
void WriteKlima(TfrmAusgabe& a, int variante, qint64 uniqueID);
void WriteInvest(TfrmAusgabe& a, int variante, qint64 uniqueID);
