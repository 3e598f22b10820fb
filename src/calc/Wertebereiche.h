#pragma once
// A value outside its column's range never reaches a result: a project opened read-only with
// the values of its file holds such values, and so may a table filled by an import. Before the
// steps of a variant take its tables, every number is checked against its column's range.

class TProjektDokument;

// Raises ECalcException naming the row (its kind and name), the field by its caption, the value
// and the range of the first value out of range: the project's and the variant's rows, then the
// variant's entry tables.
void PruefeWertebereiche(TProjektDokument& doc, int aVar);
