#pragma once
// The monthly DIN V 18599 results of a calculated variant as the detail windows show them: the
// rows of one result type for the building (or one zone) and for its reference building, the
// column sums, the absolute differences (reference − building) and the percentages. The values
// come straight from the kernel's result objects, asked afresh for every fill.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace k18599 {
class DIN18599Building;
class P0Zone;
}  // namespace k18599

// The two windows: the whole building or one zone.
enum TDetailArt { daGebaeude, daZone };

// The result types, by the value of their entry in "Ergebnistyp". The building window shows 0,
// 1, 4, 2, 3 ("Endenergie Qf" is its 4); the zone window 0 to 6 (its 4 to 6 are the three sets
// of further monthly values).
enum TDetailTyp {
    dtNutzenergie = 0,
    dtEndenergieIn = 1,
    dtPrimaerenergie = 2,
    dtEnergietraeger = 3,
    dtEndenergie = 4,  // building window
    dtMonatswerte2 = 4,  // zone window
    dtMonatswerte3 = 5,
    dtMonatswerte4 = 6,
};

// The entries of "Ergebnistyp" in display order with their values.
struct TDetailTypEintrag {
    QString Text;
    int Wert;
};
const std::vector<TDetailTypEintrag>& DetailTypen(TDetailArt art);

// Column indices of a row as the grids number them: 0 label, 1 formula, 2 unit, 3 year, 4 to 15
// January to December.
constexpr int DetailSpalten = 16;
constexpr int DetailJahr = 3;

struct TDetailZeile {
    QString Bezeichnung, Formel, Einheit;
    std::optional<double> Jahr;  // none: the year cell stays empty
    std::array<double, 12> Monate{};
    // The cell value of a numeric column (3 to 15); none for an empty year cell.
    std::optional<double> Wert(int spalte) const;
};

struct TDetailAnsicht {
    std::vector<TDetailZeile> Zeilen;
    std::array<double, DetailSpalten> Summen{};  // 0 to 2 stay 0
};

// The footer of a numeric column of grids 1 to 3: the sum of its cells (empty cells count 0).
// It differs from the sums of a view where rows are shown but not summed, or overwritten.
double DetailSpaltensumme(const TDetailAnsicht& ansicht, int spalte);

// The kernel ids of the carriers of the building and its reference building (zone window: of the
// zone in either), without duplicates, in the order first met. ref and the zones may be null.
QStringList DetailTraeger(TDetailArt art, const k18599::DIN18599Building& building,
                          const k18599::DIN18599Building* ref, const k18599::P0Zone* zone,
                          const k18599::P0Zone* refZone);

// The rows of one result type for one building (and, in the zone window, its zone), with the
// column sums. nwg: the project is non-residential. carriers: the list of DetailTraeger, which
// gives the rows of "Energieträger". Raises EKernelException when a carrier is unknown to the
// building.
TDetailAnsicht DetailRows(TDetailArt art, int typ, bool nwg, const k18599::DIN18599Building& building,
                          const k18599::P0Zone* zone, const QStringList& carriers);

// The carrier label: the building's display name, "Strom-Mix" when it begins with "elekt".
QString DetailTraegerName(const QString& name);

// Reference minus building, cell by cell and for the sums; labels from the building's rows.
TDetailAnsicht DetailDifferenz(const TDetailAnsicht& gebaeude, const TDetailAnsicht& referenz);
// The percentage of a cell: B above 10 → (R − B) / B × 100, else R above 10 → 100, else 0.
double DetailProzent(double gebaeude, double referenz);
// The percentages cell by cell, unit "%".
TDetailAnsicht DetailProzente(const TDetailAnsicht& gebaeude, const TDetailAnsicht& referenz);
// The percentage footer: the percentage of the two sums, by the same rule as the cells with the
// limit 0,001; a building sum of 0 against a positive reference reads +100 as its cells do.
double DetailFussProzent(double gebaeudeSumme, double referenzSumme);
QString DetailFussProzentText(double prozent);  // "%.1f %%" in the program's number format

// The colour of a difference cell or footer: -1 red, +1 green, 0 normal; limit 0,001 for the
// cells and the absolute footer, 0,1 for the percentage footer.
int DetailVorzeichen(double wert, double grenze = 0.001);

// The kernel zone of a zone row: "z_" followed by the row's ID; null when there is none.
k18599::P0Zone* DetailZone(const k18599::DIN18599Building& building, int zoneId);
