#pragma once
// The window assistant without its window: the table of window shapes ("ftyp.adb"), the
// formulas of a shape with the binding of their variables to the entered dimensions, and the
// insertion of equal windows into a variant, each with its area, frame area, panel area and edge
// lengths documented as calculation sheets, its build-up and its Uw.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

class TMemTable;
class TProjektDokument;

// --- Window shapes --------------------------------------------------------------------------
// Columns of the shape table.
QString FTypColumns();
// The shape file of the resource folder.
QString FTypDateiPfad();
// Fields, then the rows of the file in the stream settings of the project file, ordered by Nr.
// Throws EFileError with a German message when the file is missing or does not read.
void LoadFTypTable(TMemTable& table, const QString& path);

// The nine input values by their number (1 width b, 2 to 4 heights h1 to h3, 5 to 8 frame widths
// d1 to d4, 9 the derived width of a sloped frame); index 0 is unused.
using TFaEingaben = std::array<float, 10>;
// The dimension fields of a shape in the order of the input numbers 1 to 8.
const std::array<const char*, 8>& FaMassFelder();

// d1 / cos(arctan((h2 − h1) / b)); 0 when it cannot be computed.
float FaSchraegRahmen(float b, float h1, float h2, float d1);

// One formula of a shape: F1 to F16, the input numbers of X, Y, Z, T, U and V (0: unbound), and
// its text.
struct TFaFormel {
    int nr = 0;
    std::array<int, 6> bindung{};
    QString text;
};
// A formula field reads six digits, one separator character and the formula; false for an empty
// or malformed field.
bool ReadFaFormel(int nr, const QString& field, TFaFormel& formel);
// The formulas of the shape at the table's cursor, in their order.
QList<TFaFormel> FaFormeln(const TMemTable& ftyp);

// The value of a formula variable: X to V give the input their digit binds (not found for the
// digit 0, value 0), PI gives π. Names are compared in upper case.
// A formula variable X, Y, Z, T, U or V: the input its binding names (an unbound or missing one
// is not found and 0), or PI. Shared by the assistants whose formulas bind inputs this way.
void FormelVariable(const std::array<int, 6>& bindung, std::span<const float> eingaben, const QString& name,
                    long double& value, bool& found);
void FaGetVar(const std::array<int, 6>& bindung, const TFaEingaben& eingaben, const QString& name,
              long double& value, bool& found);

// What a formula adds to in the new window.
struct TFaZiel {
    const char* feld;   // RAFlaeche, Flaeche, lg, lp, PAFlaeche
    const char* memo;   // its sheet
    const char* used;   // its flag
    const char* label;  // the sheet row's label
    int nummer;         // the row's number within its group, 1 to 4
};
TFaZiel FaZiel(int nr);

// A formula evaluated: its value and its sheet row (ending with CR LF).
struct TFaErgebnis {
    int nr = 0;
    float wert = 0;
    QString zeile;
};
// Evaluates every formula with the inputs. A formula that does not evaluate gives false and a
// German text naming it; nothing is evaluated in part.
bool FaBerechnen(const QList<TFaFormel>& formeln, const TFaEingaben& eingaben, QList<TFaErgebnis>& ergebnisse,
                 QString& fehler);

// --- The run ----------------------------------------------------------------------------------
struct TFaVerglasung {
    QString name = QStringLiteral("Wärmeschutzverglasung");
    float Ug = 0.7f, Uf = 1.2f, g = 0.56f, Psig = 0.04f, Up = 0, Psip = 0, dU = 0, tD65 = 0.7f;
};

// The material values into a build-up row being edited, with the glazing kind 0.
void FaMaterialwerteSchreiben(TMemTable& aufbau, const TFaVerglasung& v);

struct TFaDaten {
    TFaEingaben eingaben{};
    QList<TFaFormel> formeln;
    bool neuerAufbau = true;
    TFaVerglasung verglasung;
    int aufbauID = 0;  // the existing build-up, when not a new one
    QString fensterName;
    bool orientierung = true;  // the orientation's short name goes into the window names
    std::array<int, 4> anzahl{};
    std::array<int, 4> bauteilID{};  // element per row; 3 and below: none
};

// The short name of an orientation code ("hori.", "S", … "keine").
QString FaOrientierungsName(int ausrichtung);
// The window names the run gives, one per row with an element.
QStringList FaFensterNamen(const TFaDaten& daten, const TMemTable& flaechen);
// Why the rows cannot be taken (empty: they can): a row with an element and no count, or a name
// that a window of the table has already.
QString FaZeilenPruefen(const TFaDaten& daten, const TMemTable& flaechen, const TMemTable& fenster);

// Undo is off while an assistant writes and back on every exit.
class TFaNoUndo {
public:
    explicit TFaNoUndo(TProjektDokument& doc);
    ~TFaNoUndo();
    TFaNoUndo(const TFaNoUndo&) = delete;
    TFaNoUndo& operator=(const TFaNoUndo&) = delete;

private:
    TProjektDokument& m_doc;
};

// Inserts the windows of the rows (and their build-ups) into the tables of the active variant
// with undo off, then stores one undo entry. Returns how many windows were inserted. Throws on a
// formula that does not evaluate (before anything is inserted) and on a failure while inserting.
int FensterAssiEinfuegen(TProjektDokument& doc, TMemTable& fenster, TMemTable& flaechen, TMemTable& aufbau,
                         const TFaDaten& daten);

// A free build-up name: the name itself while no other build-up of the table has it, else the
// name + " " + n with n = 1, 2, …; the row with ownID does not count.
QString FaFreierAufbauName(const TMemTable& aufbau, const QString& name, int ownID);
