#pragma once
// The rules of the renovation roadmap's data: the single-line texts packed into one project
// field, the cost display of the complete renovation in one go, the funding case number, the
// component text files that consultants reuse between projects, the default texts and the
// lists the two roadmap forms offer.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// --- The packed general text ---------------------------------------------------------------------

// iSFPGeneralText holds this many positions separated by "|".
constexpr int ISFPGeneralTextCount = 22;
// Positions 8 to 13 and 21 are no text of the forms: they hold "unused".
bool ISFPGeneralTextUsed(int position);
// The texts of positions 1 to 22 (index 0 = position 1); missing positions read as empty.
QStringList UnpackISFPGeneralText(const QString& packed);
// The 22 positions joined with "|": texts[i] is position i + 1 (missing entries are empty), a "|"
// typed into a text becomes ":", unused positions hold "unused".
QString PackISFPGeneralText(const QStringList& texts);

// --- Costs of the complete renovation in one go --------------------------------------------------

struct TISFPKosten {
    double Sowiesokosten = 0;   // investment less the energy-related costs of building and services
    double Baunebenkosten = 0;  // 15 % of the investment
};
TISFPKosten ISFPKosten(double investition, double bau, double technik);

// --- Funding case number -------------------------------------------------------------------------

// The text of the number has 0, 6 or 8 characters.
bool ISFPBafaNrZulaessig(const QString& text);
extern const QString ISFPBafaNrFehler;  // "Die BAFA-Vorgangsnummer muss 6 oder 8 Stellen haben."

// --- Component text files ------------------------------------------------------------------------

struct TISFPKomponentenText {
    QString Name, Ausf1, Ausf2, Ausf3;
    QString SoGehtEs, ZuBeachten;  // memo texts
};
extern const QString ISFPKomponentenDateiFehler;  // "Die Datei enthält keine Texte für Sanierungskomponenten."
// The file: UTF-8 with byte-order mark, lines ended by CR LF; "@@@1@@@", name, three execution
// lines, "@@@2@@@", the description's lines, "@@@3@@@", the notes' lines.
QByteArray WriteISFPKomponentenDatei(const TISFPKomponentenText& text);
// False (text unchanged) without "@@@1@@@" at line 1, "@@@2@@@" at line 6 or a "@@@3@@@" after
// it. The memo texts get every line followed by CR LF.
bool ReadISFPKomponentenDatei(const QByteArray& bytes, TISFPKomponentenText& text);

// --- Default texts -------------------------------------------------------------------------------

enum TISFPStandardText { stdAnschreiben, stdGruss, stdHeizung, stdNutzer, stdNaechsteSchritte };
// "iSFP_Default_Anschreiben.txt", ...
QString ISFPStandardDateiName(TISFPStandardText which);
// The user's copy (UserConfigPath + "iSFP/") before the shipped one of the resource folder;
// empty when neither exists.
QString ISFPStandardDatei(TISFPStandardText which);
// The text of the default file, lines joined by CR LF; empty without a file.
QString LeseISFPStandardText(TISFPStandardText which);
// Writes the text (lines ended by CR LF, UTF-8 with byte-order mark) as the user's default;
// false with a German message in error when the file cannot be written.
bool SchreibeISFPStandardText(TISFPStandardText which, const QString& text, QString* error = nullptr);

// --- Text modules --------------------------------------------------------------------------------

// The file of a text module's Filename in the text folder. A name must be a plain file name (no
// folder separator, no ".."); empty with the hint in hint when it is none or the file is missing.
QString ISFPTextbausteinDatei(const QString& txtPath, const QString& fileName, QString* hint);

// --- Lists of the forms --------------------------------------------------------------------------

// The renovation components 1 to 7: page caption, SK code, the variant's flag, the flag's text.
struct TISFPKomponente {
    int Nr;
    const char* Seite;  // "AW", "DA", ...
    const char* Code;   // "SK_WAND", ...
    const char* Flag;   // "DENAAW", ...
    const char* Text;   // "Außenwände", ...
};
const QVector<TISFPKomponente>& ISFPKomponenten();
// The efficiency-house levels the variant form offers: value and text.
const QVector<QPair<int, QString>>& ISFPEffizienzhausStufen();
// The ventilation efficiency classes 0 to 7.
const QStringList& ISFPLueftungsklassen();
