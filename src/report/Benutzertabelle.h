#pragma once
// The user's own report tables: a template of the table catalogue names a kind of rows
// (variants, carriers, months, consumption periods, elements, windows, changed elements or
// windows, zones, life-cycle materials) and up to six value columns, each one value type of the
// table value list. The rows and values come from the project; DrawTabelle writes the table at
// the write position of a report document. Report blocks, "{{#T…}}" placeholders, the live
// table and the catalogue's preview draw through it.

#include "report/Ausgabe.h"
#include "charts/Grafikwerte.h"

#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

class TMemTable;

// Row kinds of a template (its Column1).
enum TTabellenZeilen {
    tzVarianten = 0, tzVariantenOhneStamm = 1, tzEnergietraeger = 2, tzMonate = 3, tzVerbrauch = 4,
    tzBauteile = 5, tzFenster = 6, tzGeaenderteBauteile = 7, tzGeaenderteFenster = 8, tzZonen = 9,
    tzMaterialien = 10,
};
constexpr int TabellenZeilenArten = 11;
// A value column that shows headings but no numbers.
constexpr int TabellenLeerWert = 9999;

// The caption of a row kind ("Varianten" …) and the value-list flag that offers a value type for
// it ("Vari" …); empty for an unknown kind.
QString TabellenZeilenName(int rowKind);
QString TabellenZeilenFlag(int rowKind);

// The row names of the kind for variant var (compared with compVar).
int CollectTableRows(int rowKind, int var, int compVar, const TGrafikQuelle& q, QStringList& rowNames);
// One value per row in the collected order: a double, a text, an integer, or null (empty
// cell). NaN and infinite values come back null.
// bauteilTypen: the component-type table for 5008 and 5009.
QVariantList FillTableValues(int rowKind, int valueType, int var, const TGrafikQuelle& q, int compVar,
                             const TMemTable* bauteilTypen = nullptr);

// Every value type FillTableValues gives a value for, per row kind (for the value list's flags).
bool TabellenWertAngeboten(int rowKind, int valueType);

// The fields of a template row the table reads.
struct TTabellenVorlage {
    QString Bezeichnung, Ueberschrift, Ueberschrift2;
    bool KindNull = true;  // Column1 null: unusable
    int Zeilen = 0;
    std::array<int, 8> Column{};  // 2 … 7
    std::array<int, 8> Ori{};     // 1 … 7
    std::array<bool, 8> Sum{};
    std::array<double, 8> Width{};
    std::array<QString, 4> Footer;         // 1 … 3
    std::array<std::array<bool, 8>, 4> F{};  // F[n][i]
    int SortColumn = 0, SortOrder = 0;
    bool SValid = true, VValid = true;
    static TTabellenVorlage FromRow(const TMemTable& tabelle);
    int Spalten() const;  // NCols
    bool HatSumme() const;
};

// The values of the table's value columns (index 0 = column 2) and its row names, before sorting.
struct TTabellenInhalt {
    QStringList Zeilen;
    QList<QVariantList> Werte;
};

// Writes the template to the document: title row, three heading rows, unit row, data rows,
// sum row, footnotes. thousand is the thousands separator of the numbers (none: null QChar).
// Refusals are warnings in the message pane and write nothing; false then.
bool DrawTabelle(TfrmAusgabe& a, const TGrafikQuelle& q, const TMemTable& tabellen, const TMemTable& werte, int var,
                 int compVar, int blockNr, const QString& name, QChar thousand = QLatin1Char('.'),
                 const TMemTable* bauteilTypen = nullptr);
// The same with given rows and values. The catalogue's preview with its sample values gives
// the first column a heading and prints a fixed figure in the sum row.
bool WriteBenutzertabelle(TfrmAusgabe& a, const TTabellenVorlage& t, const TMemTable& werte, const TTabellenInhalt& inhalt,
                          int blockNr, QChar thousand, const QString& firstHeading = QString(),
                          std::optional<double> fixedSum = std::nullopt);
// The rows in print order: positions into the collected rows. Sorting as the template asks; a
// sort column beyond the last column gives the warning and no rows (nullopt).
std::optional<QList<int>> SortiereTabelle(const TTabellenVorlage& t, const TTabellenInhalt& inhalt);

// Names of tables must not break the "name=value" lines of the report selections nor the
// placeholders: false for a name holding "=", "[" or "]".
bool TabellenNameErlaubt(const QString& name);

// A catalogue table in the report for the variant (against the comparison variant), with the
// project's consumption factor. Null tables are empty catalogues.
bool InsertTabelle(TfrmAusgabe& a, const TMemTable* tabellen, const TMemTable* werte, const TMemTable* bauteilTypen,
                   const QString& name, int var, int var2, int blockNr);
