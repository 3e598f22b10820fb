#pragma once
// The project parameters: the rows of the parameter dialog from the catalogue "param.adb" and the
// project's values, storing changed values, and the re-evaluation of every calculation sheet of
// every variant that follows a change. The dialog itself is the window's; the geometry assistant
// hands its dimensions without one.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TField;
class TMemTable;
class TProjektDokument;
class TProjektParser;

// The geometry assistant's dimensions: symbol and the text of its edit, only the symbols it fills.
using TParameterVorgaben = QList<QPair<QString, QString>>;

// One row of the dialog; its number is its position + 1.
struct TParameterZeile {
    QString bezeichnung;  // the catalogue text before "="
    QString symbol;       // between "=" and the first ";"
    QString wert;         // the project's value line of the same position
    QString einheit;      // after the first ";"
};

QList<TParameterZeile> ParameterZeilen(const QStringList& katalog, const QString& parameterMemo);
// The values of the symbols the assistant fills replace the rows' values.
void SetzeParameterVorgaben(QList<TParameterZeile>& zeilen, const TParameterVorgaben& vorgaben);
// The value column as the project's Parameter memo holds it, one line per row.
QString ParameterWerteText(const QList<TParameterZeile>& zeilen);

// Re-evaluates the stored sheet of memo into value in the current record; true when it wrote.
class ISheetNeuberechnung {
public:
    virtual ~ISheetNeuberechnung() = default;
    virtual bool RecalcSpreadsheet(TField& memo, TField& value) = 0;
};

// Shows the rows for editing; true on "OK".
class IParameterDialog {
public:
    virtual ~IParameterDialog() = default;
    virtual bool Execute(QList<TParameterZeile>& zeilen) = 0;
};

// A table of a variant with its sheet-backed quantities: memo, flag and value field.
struct TParameterSheet {
    QString memo, flag, value;
};
struct TParameterSheetTable {
    TMemTable* table;
    QList<TParameterSheet> sheets;
};
// The quantities re-evaluated after a change, by table of the variant (zones, elements, windows,
// systems, thermal bridges, lighting areas, summer-proof rooms).
QList<TParameterSheetTable> ParameterSheetTables(TProjektDokument& doc, int variant);

// Stores the text as the project's parameters when it differs from them: the project is
// modified, the row posted and the parameter list rebuilt (also into the parser). True when the
// values changed.
bool StoreParameterValues(TProjektDokument& doc, const QString& werte, TProjektParser* parser);
// Every sheet of every variant (master data included) re-evaluated, each table's position kept;
// with calculate, each variant is calculated once afterwards. NoCalcFlag is set meanwhile and
// left as the caller had it.
void RecalcParameterSheets(TProjektDokument& doc, ISheetNeuberechnung& sheets, bool calculate);

// The parameter dialog of the project window: after "OK" with changed values, the sheets of every
// variant are re-evaluated and every variant is calculated. True when the values changed.
bool ParameterDialogAusfuehren(TProjektDokument& doc, IParameterDialog& dialog, ISheetNeuberechnung& sheets,
                               TProjektParser* parser = nullptr);

// The geometry assistant's dimensions into the project's parameters without a dialog. Changed
// values re-evaluate the sheets of every variant but calculate none: the assistant calculates once
// when it is done. NoCalcFlag stays as the caller had it. True when the values changed.
bool UebernimmAssistentParameter(TProjektDokument& doc, const TParameterVorgaben& vorgaben,
                                 ISheetNeuberechnung& sheets, TProjektParser* parser = nullptr);
// The same with the sheets evaluated by a parser of the project's parameters.
bool UebernimmAssistentParameter(TProjektDokument& doc, const TParameterVorgaben& vorgaben);

// Evaluates the sheets with a parser that sees the document's parameter list.
class TParserSheets : public ISheetNeuberechnung {
public:
    explicit TParserSheets(TProjektParser& parser) : m_parser(parser) {}
    bool RecalcSpreadsheet(TField& memo, TField& value) override;

private:
    TProjektParser& m_parser;
};
