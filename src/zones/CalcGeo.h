#pragma once
// Characteristic length L and width B of a building or zone from a table of its parts (storeys
// or wings). The table is kept as a memo of up to 29 lines "Bereich|L|B|Faktor", the numbers as
// the user typed them; L is the sum of L·Faktor, B the length-weighted mean width.

#include <QString>
#include <QStringList>
#include <array>

class TMemTable;

constexpr int GeoZeilen = 29;
enum TGeoSpalte { gsBereich, gsL, gsB, gsFaktor };

using TGeoZeile = std::array<QString, 4>;
using TGeoTabelle = std::array<TGeoZeile, GeoZeilen>;

struct TGeoErgebnis {
    double L = 0;
    double B = 0;
    QStringList lines;  // the rows that convert, as typed
};

// The memo's lines into the table, line n into row n; a line of three fields gets the factor "1".
TGeoTabelle FillGrid(const QStringList& lines);
// The sums over the table. With allStoreys and ng above 0, L is averaged over one storey.
TGeoErgebnis CalcSum(const TGeoTabelle& table, bool allStoreys, int ng);
// The table and the sums of a stored memo.
TGeoErgebnis CalcGeoMemo(const QString& memo, bool allStoreys, int ng);
QStringList GeoMemoLines(const QString& memo);
QString GeoMemoText(const QStringList& lines);
// Editing a cell outside the factor column gives its row's empty factor the value "1".
void GeoZelleBearbeitet(TGeoTabelle& table, int row, int column);

// Where an owner row keeps its geometry.
struct TGeoFelder {
    QString L, B;
    QString memo = QStringLiteral("GeoMemo");
    QString used = QStringLiteral("GeoMemoUsed");
    // The building forgets its parts when the typed value is kept; a zone keeps the memo.
    bool clearMemoOnRelease = false;
    QString question;
};
TGeoFelder ZonenGeoFelder();
TGeoFelder GebaeudeGeoFelder();

// The storey option and count the hidden recalculation reads: both from ProjektTabelle for a
// zone; for the building the option from ProjektTabelle and the count from the variant row.
struct TGeoGeschosse {
    bool allStoreys = false;
    int ng = 0;
};
TGeoGeschosse ZonenGeschosse(const TMemTable& projekt);
TGeoGeschosse GebaeudeGeschosse(const TMemTable& projekt, const TMemTable& variante);

// After a calculator's OK: the owner row (put into edit state) takes the memo, L, B and the flag.
// With clearMemoOnRelease an empty table clears memo and flag and leaves L and B.
void UebernimmGeo(TMemTable& owner, const TGeoFelder& felder, const TGeoErgebnis& result);

enum TGeoAenderung { gaNichts, gaFreigegeben, gaZurueckgesetzt };
// The user typed L or B of an owner whose values come from its parts: asks whether the parts are
// to be dropped. "Ja" keeps the typed value and clears the flag; "Nein" computes L and B from the
// memo again, writes them back and posts the row. The fields' change handlers are detached
// meanwhile.
TGeoAenderung GeoChange(TMemTable& owner, const TGeoFelder& felder, const TGeoGeschosse& geschosse);
// The storey count changed: owners whose values come from their parts compute them again.
bool RecalcGeo(TMemTable& owner, const TGeoFelder& felder, const TGeoGeschosse& geschosse);
