#pragma once
// The two special proofs of a project ("Nachweis 1" and "Nachweis 2" of the project table) and
// the catalogue of named special proofs: taking a proof from the catalogue, storing one in it,
// and emptying a slot. The fields of both sides correspond one to one; the project keeps a
// shorter name and whole percentages.

#include <QString>
#include <QStringList>

class TMemTable;

// The project field of a special proof in slot 1 or 2: "SonderHt", "SonderHt2"; the mean-U
// limits are numbered "SonderU11" … "SonderU18" and "SonderU21" … "SonderU28".
QString SonderFeld(const QString& base, int slot);
QString SonderUFeld(int slot, int k);  // k = 1 … 8

// One line of the field correspondence: the project field's base name and the catalogue field.
struct TSonderZuordnung {
    QString Projekt;   // "Bezeichnung" for "SonderBezeichnung", "U1" for "SonderU11"/"SonderU21"
    QString Katalog;
};
const QList<TSonderZuordnung>& SonderZuordnung();
// The project field of a line of the correspondence in the slot.
QString SonderProjektFeld(const TSonderZuordnung& z, int slot);

// Copies the catalogue's current row into the slot of the project's current row, which must be
// in edit or insert state. Null stays null; a name longer than the project field is cut, a
// percentage is rounded to a whole number (a half to the even neighbour); "SonderKfW" is set
// exactly when "Typ" is 1. "SonderEE" and "Comment" are not touched.
void SondernachweisAusKatalog(const TMemTable& katalog, TMemTable& projekt, int slot);
// Copies the slot of the project's current row into the catalogue's current row, which must be
// in edit or insert state; "Typ" becomes 1 for an efficiency-house proof, else 0.
void SondernachweisInKatalog(const TMemTable& projekt, int slot, TMemTable& katalog);
// Empties the slot: the name and the limits null, the switches off; "SonderEE" keeps its value.
// Puts the project row into edit state when it is not editing.
void SondernachweisLoeschen(TMemTable& projekt, int slot);

// "Kopieren": asks, refuses a slot without a name, then inserts and posts a catalogue row with
// the slot's values. True when a row was stored.
bool SondernachweisKopieren(const TMemTable& projekt, int slot, TMemTable& katalog);
