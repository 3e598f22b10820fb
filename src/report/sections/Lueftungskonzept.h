#pragma once
// The ventilation concept of a dwelling after DIN 1946-6 (moisture protection).

#include <QtGlobal>

class TfrmAusgabe;

void WriteLueftungskonzept(TfrmAusgabe& a, int variante, qint64 uniqueID);
