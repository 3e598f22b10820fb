#pragma once
// The economics step of a variant's calculation: the economic and consumption evaluation, then
// for residential projects the energy-efficiency class and the comparison with the variant
// before it (which envelope parts and systems changed), stored as the change flags of its row.

#include "results/Verbrauch.h"

class TProjektDokument;

// The step as the pipeline runs it, logged as "Calc Oekonomie": the consumption records are
// cleared, then the economic results and the consumption evaluation run.
void CalcOekonomie(TProjektDokument& doc, int aVar, const TVerbrauchUmgebung& umgebung = {});

// The number of the last active variant before aVar in the user's order of the variants; 0
// (the master data) when there is none.
int VorherigeVariante(const TProjektDokument& doc, int aVar);
