#pragma once
// Linear thermal bridges: the loss of a project row, the guard on a psi that a thermal-bridge
// calculation delivered, the piecewise bilinear interpolation on a catalogue detail's 3 × 3 psi
// table and the transfers between a project row and the thermal-bridge catalogue.

#include <QString>
#include <QStringList>

#include <functional>

class TField;
class TMemTable;

// --- Interpolation -----------------------------------------------------------------------------
// A catalogue detail's table: three values of each parameter and psi by [X index][Y index].
struct TPsiTabelle {
    float X[3] = {};
    float Y[3] = {};
    float Psi[3][3] = {};
};
// The table of the catalogue row at the cursor (empty fields give 0).
TPsiTabelle PsiTabelleOf(const TMemTable& wb);

struct TInterpolation {
    float Y = 0;    // parameter 1, from the horizontal track bar
    float X = 0;    // parameter 2, from the vertical track bar
    float Psi = 0;
    // The three read-only boxes of the dialog.
    QString YText() const;
    QString XText() const;
    QString PsiText() const;
};
// h and v are track positions 0 … 100; 50 is the middle column and row of the table. The
// intermediates are single precision like the stored values.
TInterpolation Interpolate(const TPsiTabelle& table, int h, int v);

// The names of the psi cells of a catalogue row ("Psi11" … "Psi33").
QStringList PsiFieldNames();

// --- Project rows ------------------------------------------------------------------------------
// Verlust := Laenge × Anzahl × WBVFaktor of the row at the cursor. When the change came from the
// length, spreadSheet updates the length's calculation sheet; changed is null before a post.
void WbrueckenTabelleChange(TMemTable& wb, TField* changed, const std::function<void(TField&)>& spreadSheet);

// The user changed psi on a row: when a calculation delivered psi, asks whether its data go; No
// restores the delivered psi (Psi2).
void PsiChange(TField& wbvFaktor);

// Whether the row may take a catalogue entry: a row imported from the thermal-bridge product
// asks first.
bool WBUeberschreibenErlaubt(const TMemTable& wb);
// The project row at the cursor takes the catalogue detail at db's cursor with the chosen psi.
void WBHolen(TMemTable& wb, const TMemTable& db, float psi);
// "Kopie in Datenbank": the project row as a new catalogue detail with psi in the middle cell;
// false when the user declined or the row has no first name part.
bool WBAblegen(TMemTable& wb, TMemTable& db);

// --- Thermal-bridge product ----------------------------------------------------------------------
// The message shown when the separate thermal-bridge product cannot be reached.
QString WBServerNichtInstalliertText();
