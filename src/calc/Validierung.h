#pragma once
// The validation export: the master data's main results, of the building and of its reference
// building, as two rows of the catalogue's validation table, keyed by program version, project
// and reference flag. Comparing the rows of two versions shows every figure a new kernel moved.
//
// The values come from the variant's result record and, for the "kernel" columns, straight from
// the kernel's result objects of the variant's building and reference building.

#include <QString>

class TData;
class TMemTable;
class TProjektDokument;
namespace k18599 {
class DIN18599Building;
}

// The kernel columns, one quantity each, in kWh/a. nwg: the building is non-residential.
namespace validierung {
// Final energy of all uses: heating, hot water, ventilation, cooling, lighting and their
// auxiliary energy, from the kernel's final energy by use.
double Qe(k18599::DIN18599Building& b);
// Non-renewable primary energy of the same, as the kernel forms it over its carriers.
double Qp(k18599::DIN18599Building& b);
double Qc_e(k18599::DIN18599Building& b);   // final energy of cooling
double Qc_he(k18599::DIN18599Building& b);  // auxiliary energy of cooling
double Ql(k18599::DIN18599Building& b);     // net energy of lighting
double Ql_e(k18599::DIN18599Building& b);   // final energy of lighting
double Qh_ac(k18599::DIN18599Building& b);      // heating by the air-handling units
double Qh_ac_aux(k18599::DIN18599Building& b);  // its auxiliary energy
double Qc_ac(k18599::DIN18599Building& b);      // cooling by the air-handling units
double Qc_ac_aux(k18599::DIN18599Building& b);  // its auxiliary energy
// Auxiliary energy of ventilation; a dwelling's is the third part of the heating's, as the
// read-back of the record takes it.
double Qv_aux(k18599::DIN18599Building& b, bool nwg);
}  // namespace validierung

// The program's version text, the key of the rows one version writes.
QString ValidierungVersion();

// Writes the rows of variant 0 of the project into the table, for the version. building is the
// variant's calculated kernel building, reference its reference building (nullptr: none, the
// reference row's kernel columns are 0). Every value is read before the table is touched: a
// kernel result that is no number raises EKernelException and leaves the table as it was.
// Rows of the same version and project, of either kind, are replaced after the question
// "Bestätigung"; any answer but yes changes nothing. Clears the project's modified flag.
void ExportValidation(TProjektDokument& doc, TMemTable& table, k18599::DIN18599Building* building,
                      k18599::DIN18599Building* reference, const QString& version);
// The same into the catalogue's validation table, with the kernel buildings of the project's
// calculation and the program's version. Raises ECalcException when the master data have no
// calculated kernel building.
void ExportValidation(TProjektDokument& doc, TData& data);
