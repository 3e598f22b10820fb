#pragma once
// The economics step of a variant's calculation: the economic and consumption evaluation, then
// for residential projects the energy-efficiency class and the comparison with the variant
// before it (which envelope parts and systems changed), stored as the change flags of its row.

class TProjektDokument;

// The evaluation of measured consumption that follows the economic results; the consumption
// correction factor keeps its stored value until that evaluation exists.
void CalcProjekt_OekoVerbrauch(TProjektDokument& doc, int aVar);

// The step as the pipeline runs it, logged as "Calc Oekonomie".
void CalcOekonomie(TProjektDokument& doc, int aVar);

// The number of the last active variant before aVar in the user's order of the variants; 0
// (the master data) when there is none.
int VorherigeVariante(const TProjektDokument& doc, int aVar);
