#pragma once
// The building heating load of a residential variant after DIN EN 12831-1.

#include "calc/RueckgabeZonen.h"

#include <QtGlobal>

class TfrmAusgabe;

void WriteHeizlast(TfrmAusgabe& a, int variante, qint64 uniqueID);
