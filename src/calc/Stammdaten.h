#pragma once
// The data files whose figures the user supplies: the kernel tables, the summer proof's figures,
// the room simulation's boundary file, the life-cycle data, the sketch catalogue, the certificate
// form texts and the climate factors. The program ships these with their columns and only the rows
// a public source gives; whoever holds the standards installs his own values here once.
//
// A user's copy lives in the program's data folder (StammdatenOrdner), never in the resource
// folder, and every reader takes it first, row by row. An import checks every row before anything
// changes and takes a file only whole; its origin is recorded for the sources list of reports and
// the certificate's annex. A change raises the change stand (StammdatenStand): the kernel reads its
// tables again at the next calculation, and every open project marks its variants dirty.

#include "model/Stammdatenherkunft.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TMemTable;

enum class TStammArt {
    Kernel,      // a kernel table, read row by row over the shipped file
    Referenz,    // a reference table of the resource folder (life-cycle data, sketches)
    Ini,         // a profile text of sections and keys
    Formtext,    // the long texts of a certificate form, one line of the form per line
    Klimafaktoren,
};

struct TStammdatei {
    QString Name;          // relative to the resource folder and to the data folder ("kernel/Uebergabe.adb")
    QString Titel;
    QString Dokumentiert;  // what the file documents: standard, part, table
    TStammArt Art = TStammArt::Kernel;
    QString Spalten;       // the column notation of a table
    QStringList Schluessel;
    bool Ansi = false;
    // Units of columns ("Wert" of a file with a unit column has its unit per row).
    QList<QPair<QString, QString>> Einheiten;

    QString Dateiname() const;        // without its folder
    QString MitgeliefertPfad() const;  // in the resource folder
    QString BenutzerPfad() const;      // in the data folder
    QString Einheit(const QString& column) const;
    bool HatEinheitSpalte() const;
};

// Every data file of the window, in its order.
const std::vector<TStammdatei>& Stammdateien();
// By name, with or without folder, without regard to case; nullptr when unknown.
const TStammdatei* FindStammdatei(const QString& name);

struct TStammZustand {
    QString Text;      // "mitgeliefert", "vom Benutzer", "leer"
    int Zeilen = 0;    // rows with a figure (lines of a form text, keys with a value of an ini file)
    bool Benutzer = false;
    bool Beispiel = false;
};
TStammZustand Zustand(const TStammdatei& datei);

struct TAbgelehnteZeile {
    int Zeile = 0;
    QString Grund;
};
struct TImportErgebnis {
    bool Uebernommen = false;
    int Zeilen = 0;
    QList<TAbgelehnteZeile> Abgelehnt;
    // The refused rows as one German text, one line each.
    QString Text() const;
};

// A template: the columns with their units and the keys the program knows (the shipped rows',
// those a calculation missed), no values. Semicolon-separated UTF-8; for ini files and form texts
// the shipped file itself.
void SaveVorlage(const TStammdatei& datei, const QString& fileName);
// Checks every row of the file; takes it only whole into the data folder, with its origin.
TImportErgebnis ImportStammdatei(const TStammdatei& datei, const QString& fileName, const QString& quelle);
// The same checks on rows in memory (the edit grid), source text as the grid shows it.
TImportErgebnis ImportStammtext(const TStammdatei& datei, const QByteArray& bytes, const QString& herkunft,
                                const QString& quelle, bool beispiel = false);
// Back to the shipped file: the user's copy and its origin go.
void ResetStammdatei(const TStammdatei& datei);

// The rows in effect (shipped rows with the user's over them), as text rows for the edit grid:
// the first row holds the column names.
QList<QStringList> StammZeilen(const TStammdatei& datei);
// The rows of the edit grid saved back through the import's checks.
TImportErgebnis SaveStammZeilen(const TStammdatei& datei, const QList<QStringList>& rows, const QString& quelle);

// The climate factors of the weather service ("KF_<von>_<bis>.csv", "DatAnf;DatEnd;PLZ;KF"):
// checked whole, added to the climate-factor table (rows of the same postcode and start replaced)
// and written into the data folder. klima may be null (only the file is written).
TImportErgebnis ImportKlimafaktoren(const QString& fileName, TMemTable* klima, const QString& quelle);

// "Beispielwerte laden": every data file the user has no copy of gets the program's invented
// example rows (where the shipped file has no figure of the key), recorded as such. The number of
// files filled.
int LadeBeispielwerte();
// The folder of the example rows in the resource folder.
QString BeispielwerteOrdner();

// The keys the last calculation asked for and did not find, by data file.
QStringList FehlendeSchluessel(const TStammdatei& datei);
void ClearFehlendeSchluessel();
// True for a stop that missing values cause, which the user can mend with his own values; the key
// it names is remembered for the window. A stop for a missing method is no such stop.
bool IstWerteStopp(const QString& message);
// The text of the link the message pane shows after such a stop.
inline const QString kWerteEintragen = QStringLiteral("Werte eintragen…");

// Raised by every change of a user's copy.
quint64 StammdatenStand();
// Hears every change (the main window marks the open projects' variants dirty).
void SetStammdatenBeobachter(std::function<void(const TStammdatei&)> beobachter);
