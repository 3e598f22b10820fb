#pragma once
// The list of the materials the project's constructions use.

#include <QtGlobal>

class TfrmAusgabe;
class TMemTable;

// One row per entry of the project's UsedBaustoffe that the material look-up knows.
void WriteBaustoffliste(TfrmAusgabe& a, int variante, qint64 uniqueID, const TMemTable* materialien);
