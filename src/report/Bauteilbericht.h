#pragma once
// The component report ("Bauteil-Berechnung"): the building-physics calculation of the current
// construction of the active variant, as a document of its own.

class TfrmAusgabe;

// Writes the printout at the write position; raises the errors of the calculation.
void OutputBauteilberechnung(TfrmAusgabe& a);
