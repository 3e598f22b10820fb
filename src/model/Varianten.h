#pragma once
// The variant registry of a project: section VARIANTEN of "Project.ini", one line per set in
// display order, "name=number/heading". VariantenListe and VarIndexListe of the document are
// a cache of that section; every look-up here reads the cache.

#include <QString>

class TProjektDokument;

// One registry line, "name=number/heading". The number is the text before the first "/" (a line
// without "/" carries none), the heading everything after it, so a heading may hold "/".
struct TVarEintrag {
    QString Name;
    QString Wert;  // everything after "="
    QString Nummer;
    QString Ueberschrift;
    // The number, -1 when the line carries none.
    int Nr() const;
};
// false for a line without a name before "=".
bool ParseVarEintrag(const QString& line, TVarEintrag& eintrag);
// The first line of VarIndexListe whose name is the given one (case-insensitive, as a string
// list's name lookup finds it); false when there is none.
bool FindVarEintrag(const TProjektDokument& doc, const QString& varName, TVarEintrag& eintrag);

// The number in the registry value of the name (case-insensitive). Raises EInternException when
// there is no such line or no number before "/".
int VNrOf(const TProjektDokument& doc, const QString& varName);
// The position in VariantenListe of the variant with that number; the last of several lines
// with the same number wins. Raises EInternException when no line carries it.
int VIndexOf(const TProjektDokument& doc, int varNr);
bool VIsValid(const TProjektDokument& doc, int varNr);
// Whether the variant is included in reports: the master data always are, an unregistered
// number or a missing row of VariantenLookup never.
bool VIsActive(const TProjektDokument& doc, int varNr);
bool VIsActive(const TProjektDokument& doc, const QString& varName);
// The name of the first registry line with that number; empty when none carries it.
QString VNameOf(const TProjektDokument& doc, int varNr);
// The report heading: everything after the first "/", so a heading may hold "/" itself.
QString VUeberschrift(const TProjektDokument& doc, int varNr);
// The smallest number from 1 that no registry line uses; raises EInternException when all 29
// are taken.
int NewVarNr(const TProjektDokument& doc);
void AllVariantsDirty(TProjektDokument& doc, bool dirty);
// Refills VariantenListe (names) and VarIndexListe (whole lines) from the section.
void ReloadVariantenListen(TProjektDokument& doc);
