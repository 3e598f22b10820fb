#pragma once
// Where the values of a data file the user installed came from: the imported file's name, the
// date of the import, the user's note "Quelle" and, for form texts, the checksum of the user's
// copy. One record per data file, kept beside the user's copies in the program's data folder.
//
// Every output asks BeispielwerteInVerwendung() before it is written: while an invented example
// row is installed, results are stamped and the documents that would pass for a proof are refused.

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The origin of the program's example rows, which are invented for the tests and never standard
// values, and the stamp every output carries while they are installed.
inline const QString kBeispielHerkunft = QStringLiteral("Beispielwerte – erfunden, keine Normwerte");
inline const QString kBeispielStempel = QStringLiteral("Berechnet mit Beispielwerten – kein Nachweis");

struct TStammHerkunft {
    QString Datei;       // the name of the data file, relative to the data folder ("kernel/Uebergabe.adb")
    QString Importiert;  // the file the rows came from
    QDateTime Datum;
    QString Quelle;      // the user's note on the source of the figures
    QString Pruefsumme;  // SHA-256 of the user's copy (form texts)
    bool Beispiel = false;
};

// The program's data folder where the user's copies live (the XDG data location of the program).
QString StammdatenOrdner();

// The record of one data file, if the user installed one.
std::optional<TStammHerkunft> StammHerkunft(const QString& datei);
// Every record, by file name.
QList<TStammHerkunft> StammHerkuenfte();
void SetStammHerkunft(const TStammHerkunft& herkunft);
void RemoveStammHerkunft(const QString& datei);

// True while a data file of the user's data folder holds example rows.
bool BeispielwerteInVerwendung();
// The refusal of a document that would pass for a proof while example rows are installed.
QString BeispielwerteVerweigerung(const QString& dokument);

// The lines of the sources list of reports and of the certificate's annex: one per installed
// data file, "<Datei>: <Quelle> (importiert aus <Datei> am <Datum>)".
QStringList StammQuellenZeilen();
