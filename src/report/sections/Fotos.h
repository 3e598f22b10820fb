#pragma once
// The photo forms "Bild 01" to "Bild 10" of the residential report.

#include "report/Bausteine.h"

class TfrmAusgabe;

// The picture slot (0 to 13) of a photo form, -1 for another form: "Bild n" shows slot n - 1,
// whose caption is the project field "Bild<n>Text".
int BildSlot(TOutputFlag flag);
// The photo re-encoded as JPEG (quality 70) across the page width, its caption centred below
// in 8 pt unless blank.
void WriteBild(TfrmAusgabe& a, int slot);
