#pragma once
// The rules of a catalogue material that the material window and the new-material dialog share:
// which edits a material's switches leave open, the life-cycle data version shown, and what a
// chosen QNG process brings into the material's life-cycle row.

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TMemTable;

// The edits a material's three switches leave open: a constant Sd replaces the two diffusion
// resistance factors, a fixed R replaces the conductivity, and g belongs to transparent
// insulation only.
struct TBaustoffEingaben {
    bool Diffusion = true;  // "Diffusion min." and "Diffusion max."
    bool Sd = false;        // "Sd (const.)"
    bool Lambda = true;     // "Waermeleitfaehigkeit"
    bool R = false;         // "Waermewiderstand"
    bool G = false;         // "gTWD"
};
TBaustoffEingaben BaustoffEingaben(bool sdVerwenden, bool rVerwenden, bool twd);
// The same from the material row at the cursor (empty switches count as cleared).
TBaustoffEingaben BaustoffEingaben(const TMemTable& materials);
// Whether the edit of the material field is open under the switches; fields outside the three
// rules are always open.
bool BaustoffFeldOffen(const TBaustoffEingaben& eingaben, const QString& field);

// The rows of a category table (columns Nr and Typ) as stored values and their texts.
QVector<QPair<QVariant, QString>> TypItems(const TMemTable& types);

// The number of the life-cycle data version of a version tab: the version row whose Nr is the
// tab index + 1; 0 when the table holds no such row.
int LCAVersionNr(const TMemTable& versions, int tabIndex);
// The captions of the version tabs, one per version row.
QStringList LCAVersionNamen(const TMemTable& versions);
// Shows only the life-cycle rows of the version (none for version 0).
void LCAVersionFiltern(TMemTable& lca, int versionNr);

// A QNG process was chosen for the primary (1) or secondary (2) process of the life-cycle row at
// the cursor. Only while the row is edited and the chosen GUID is the one the row now holds: the
// process's unit and service life replace differing ones, and a factor below 0.000001 becomes 1.
// False when nothing applied (no edit, another GUID, an unknown process).
bool QNGProzessGewaehlt(TMemTable& lca, int prozess, const QString& guid, const TMemTable& qngMaterials);
