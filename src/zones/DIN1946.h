#pragma once
// The ventilation concept of a dwelling (usage unit) after DIN 1946-6: the air flow moisture
// protection needs against the effective outdoor air flow by infiltration, and the verdict.

#include <QString>

class TMemTable;

struct TDIN1946Ergebnis {
    double q_NL = 0;   // nominal ventilation, m³/h
    double q_FL = 0;   // air flow for moisture protection, m³/h
    double q_INF = 0;  // effective infiltration air flow, m³/h
    double f_Ort = 0, f_Therm = 0, f_Lage = 0, f_Hoehe = 0, f_Fassade = 0, f_Wind = 0, e_z = 0;
    // "|D": the next character is a subscript.
    QString str_DIN1946;
};

// From the DIN1946_ fields of the project row. A factor whose choice has no value keeps its
// value of previous.
TDIN1946Ergebnis CalcDIN1946(const TMemTable& projekt, const TDIN1946Ergebnis& previous = {});
// Infiltration falls short of moisture protection: further measures are needed.
bool DIN1946MeasuresNeeded(const TDIN1946Ergebnis& r);
// The verdict as a label shows it: without the subscript marks.
QString DIN1946Verdict(const TDIN1946Ergebnis& r);
// A result edit: "%.1f m³/(h * NE)".
QString DIN1946FlowText(double flow);

constexpr double DIN1946MaxArea = 600;
// The area the dialog starts with when the row has none: the living area of the master data's
// results, their usable area when there is no living area; at most 600.
double DIN1946PresetArea(double awohn, double an);
