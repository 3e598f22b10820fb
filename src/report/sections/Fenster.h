#pragma once
// The window forms: how the Uw of each printed window was obtained, and the overview of the
// windows' main values.

#include <QtGlobal>

class TfrmAusgabe;
struct TFDaten;

// "Bauphysikalische Berechnungen der Fenster".
void WriteFenster(TfrmAusgabe& a, int variante, qint64 uniqueID);
// "Übersicht der transparenten Bauteile".
void WriteFenstertext(TfrmAusgabe& a, int variante, qint64 uniqueID);
// The Uw table of a window record.
void WriteFensterUwTabelle(TfrmAusgabe& a, qint64 uniqueID, const TFDaten& d);
