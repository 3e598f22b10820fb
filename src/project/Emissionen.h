#pragma once
// The pollutant emission factors of a project (sulphur and nitrogen oxides per energy carrier,
// g/MWh of final energy on the net calorific value) and the kinds of use of the simplified
// one-zone procedure.

#include <QString>

#include <vector>

class TMemTable;

// A row of the page "Schadstoff-Emissionen": the carrier number of the fields EmSO<Nr>/EmNO<Nr>
// and the row's caption.
struct TEmissionsZeile {
    int Nr;
    const char* Beschriftung;
};
// The rows the page shows, in its order; 14 and 17 have fields but no row.
const std::vector<TEmissionsZeile>& EmissionsZeilen();

// Writes the default values of EmSO1 … EmSO20 and EmNO1 … EmNO20 (the fields' own defaults of
// the table definition) into the project row, which must be in edit or insert state. No other
// field changes.
void EmissionsStandardwerte(TMemTable& projekt);

// The kinds of use of the simplified procedure in display order: radio button, caption and the
// stored value of NutzungSimple.
struct TNutzungSimple {
    const char* Name;
    const char* Beschriftung;
    int Wert;
};
const std::vector<TNutzungSimple>& NutzungenSimple();
