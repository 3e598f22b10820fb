#pragma once
// The values the kernel used for a systems row: after a calculation the kernel objects of the
// variant hold, for every value field, the user's figure or the kernel's own standard. The
// systems page shows them beside the empty fields and the reports list them with a mark.

#include <QString>
#include <QVector>
#include <array>

class TMemTable;
class TRowRef;
namespace k18599 {
class BuildingSystems;
}

// The columns of "Standardwerte.adb": per kernel object kind and property the value field, unit
// and where its standard comes from.
extern const char* const StandardwerteSpalten;

// Element k belongs to the value field W<k+1>.
using TEResults = std::array<float, 12>;

// The twelve values of the table's current row, read from the variant's systems side. A row the
// component table does not list, an object the kernel does not hold or any failure while reading
// ends silently with what was read; everything else stays 0. wohngebaeude picks the residential
// look-ups of air heating circuits.
TEResults GetEDefaultValues18599(const TMemTable& table, const k18599::BuildingSystems& systems, bool wohngebaeude);

// The report lines of a component: per description row (WNr, Prec, Einh, Label, Text) whose
// result is neither 0 nor -1, Text + " " + Label + ":\t" + value + " " + Einh, "|U*" when the
// row's field is empty (the kernel's value), and "\r".
QString StandardwertZeilen(const TEResults& results, const QVector<TRowRef>& beschreibung, const TRowRef& row);
