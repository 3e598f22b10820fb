#pragma once
// The read-back of the building and reference-building results into the variant's record, the
// checks that the calculation gave a usable result, and the area-weighted mean U-values.

struct TPCommonDaten;

// Raises ECalcException for a result that cannot be used; warns of a very small window share.
void PruefeErgebnis(const TPCommonDaten& d);
// Turns the U·A sums of the envelope into area-weighted means; zero areas leave the sums.
void MittleUWerte(TPCommonDaten& d);
