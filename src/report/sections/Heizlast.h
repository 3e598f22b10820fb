#pragma once
// The building heating load of a residential variant after DIN EN 12831-1.

#include <QtGlobal>

class TfrmAusgabe;

// The interior temperature the section prints: below 12 °C the default 20 °C.
int HeizlastInnentemperatur(int wgInsideTemp);
// The air change rate at design outdoor temperature by airtightness category.
double HeizlastLuftwechsel(int kategorie);
void WriteHeizlast(TfrmAusgabe& a, int variante, qint64 uniqueID);
