#pragma once
// The component requirement proof ("Bauteilnachweis"): every construction and window of the
// variant that carries a requirement type, with its U-value, the type's two explanatory lines,
// the required maximum U-value and the verdict. It serves the proof for existing components that
// are replaced or renewed and the single measures of the federal funding.

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <vector>

class TfrmAusgabe;
class TMemTable;

// One requirement type of the catalogue.
struct TBauteilAnforderung {
    int ID = 0;
    double U1 = 0, U2 = 0;  // required U-value; U2 in zones with low inside temperatures
    QString Hint1, Hint2;
};
using TBauteilAnforderungen = QHash<int, TBauteilAnforderung>;
TBauteilAnforderungen BauteilAnforderungen(const TMemTable& lookup);

// One component of the proof.
struct TBauteilPosten {
    QString Art;  // "Bauteil" or "Fenster"
    QString Name;
    bool Niedrig = false;
    double U = 0;
    int Typ = 0;
};

// The components in the proof's order: constructions, then the windows (or the window
// build-ups when the variant has no windows); kfw picks the funding types (ID above 100),
// otherwise the types of existing components (below 100).
std::vector<TBauteilPosten> BauteilnachweisPosten(TMemTable& aufbauten, TMemTable& fensterAufbauten, TMemTable& fenster,
                                                 const TBauteilAnforderungen& typen, bool kfw);

// The verdict of one component: U rounded to two decimals against the requirement; a
// requirement below 0,00001 is none, which every component meets.
bool BauteilErfuellt(double u, double anforderung);

// The body of the proof.
void WriteBauteilnachweis(TfrmAusgabe& a, int variante, qint64 uniqueID);
// The form "Bauteilnachweis" of both reports: the mode check, its heading and the body.
void WriteBauteilnachweisFormular(TfrmAusgabe& a, int variante, qint64 uniqueID);
