#pragma once
// Tables of the twelve monthly result sets of a component: hot water, heating (first part) and
// cooling (room-cooling part, the third), one column per energy quantity, 1,75 cm, centred, 1 decimal,
// with sums; afterwards one right tab stop at 16 cm.

#include "calc/BerichtKernel.h"
#include "report/Ausgabe.h"

#include <array>

using TBKMonatssaetze = std::array<TBKErgebnissatz, 12>;

// With sumOutg the outg column holds b + ce + d + s of the month instead of the kernel's outg.
void MonthlyResultTable(TfrmAusgabe& a, const TBKMonatssaetze& monate, const QString& tabName, bool sumOutg);
void MonthlyResultTableHeating(TfrmAusgabe& a, const TBKMonatssaetze& monate, const QString& tabName, bool sumOutg);
void MonthlyResultTableCooling(TfrmAusgabe& a, const TBKMonatssaetze& monate, const QString& tabName);

// b + ce + d + s.
inline float SummeBCeDS(const TBKEnergie& e) { return e.B + e.Ce + e.D + e.S; }
