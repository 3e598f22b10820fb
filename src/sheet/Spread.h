#pragma once
// The calculation sheet without its window: up to 50 rows of description, formula, six values
// X, Y, Z, T, U, V and result; the sum of the results is the quantity the sheet documents.
//
// The sheet form shows these cells one to one (grid row r is sheet row r, row 0 is the title
// row, grid column c is column c here) and calls the operations below for every user action;
// every change of cells evaluates the sheet and reports the sum through OnSumChanged, which
// the form uses to write the quantity's field while the user works.
//
// Stored form: one line per row with a result, nine fields each followed by ";": X, Y, Z, T,
// the result as shown, the description (40 characters), the formula (60 characters), U, V.
// Older sheets have shorter lines; they are read as well.

#include "sheet/ProjektParser.h"

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

constexpr int SpreadRowCount = 50;
constexpr int SpreadColumnCount = 9;
constexpr int SpreadDescriptionLength = 40;
constexpr int SpreadFormulaLength = 60;

// Grid columns.
enum TSpreadColumn : int {
    scBezeichnung = 0,
    scFormel = 1,
    scX = 2, // X, Y, Z, T, U, V follow
    scV = 7,
    scErgebnis = 8,
};

// What the unit kind (Modus) changes: the title of the result column, the caption the sheet
// sets (empty: the form's own) and whether "Kostendaten..." is offered. Kind 7 counts pieces.
struct TSpreadUnitKind {
    QString resultTitle;
    QString caption;
    bool costData = false;
};
TSpreadUnitKind SpreadUnitKind(int modus);
// The titles of the nine columns for the unit kind.
QStringList SpreadColumnTitles(int modus);

// The stored formulas a sheet offers ("Formel.adt" of the catalogue module).
class IFormelKatalog {
public:
    struct TFormel {
        QString Formel;
        QString Hint;
    };
    static constexpr int FormelLength = 40;

    virtual ~IFormelKatalog() = default;
    virtual QList<TFormel> Formeln() const = 0; // in index order
    virtual bool Contains(const QString& formel) const = 0; // exact match
    virtual void Append(const QString& formel) = 0; // appends and posts
};

// A rectangle of grid cells, rows and columns inclusive.
struct TSpreadRange {
    int top = 1;
    int left = 0;
    int bottom = 1;
    int right = 0;
};

// The nine cells of one sheet row, in grid column order.
using TSpreadRow = std::array<QString, SpreadColumnCount>;
// One stored line, in either form, read into the cells of a row (the result column gets the
// stored result text); a formula stored with the decimal comma reads with the point.
TSpreadRow ReadSheetLine(const QString& line);
// The stored line of a row.
QString SheetLineText(const TSpreadRow& row);
// Evaluates one row with the project parser: the result column shows the value when its
// magnitude exceeds 0,001; the value, shown or not, is returned for the sum. A formula that
// fails gives 0; ok, when given, tells whether the formula was evaluated.
float EvaluateSheetRow(TProjektParser& parser, TSpreadRow& row, bool* ok = nullptr);

// Comma text as the clipboard carries it: fields with blanks, commas or quotes are quoted.
QString SpreadCommaText(const QStringList& fields);
// Splits comma text: blanks outside quotes separate fields as commas do.
QStringList SplitSpreadCommaText(const QString& text);

class QPainter;

class TSpreadSheet;

// Column widths and "Werte übernehmen" of the settings section "Spreadsheet" ("ColW0" to
// "ColW8", "Fill"). The widths are kept at 96 dots per inch and given at the screen's.
using TSpreadColumnWidths = std::array<int, SpreadColumnCount>;
struct TSpreadLayout {
    TSpreadColumnWidths columnWidths{};
    bool fill = true;
};
TSpreadLayout ReadSpreadLayout(int dpi);
void WriteSpreadLayout(const TSpreadLayout& layout, int dpi);

// The printout, in printer pixels: the title, project and date lines, then a table of the
// title row and every row with a result, columns in the proportions of the screen widths.
QString SpreadPrintTitle(const QString& caption); // "Berechnung " + caption
struct TSpreadPrintCell {
    QRect frame;
    QString text;
};
QList<TSpreadPrintCell> SpreadPrintTable(const TSpreadSheet& sheet, const TSpreadColumnWidths& screenWidths);
// Paints onto the painter's device; on a paged device (printer, PDF) rows that do not fit go on
// to a new page.
void PaintSpreadSheet(QPainter& painter, const TSpreadSheet& sheet, const QString& caption, const QString& meinFile,
                      const QDateTime& printedAt, const TSpreadColumnWidths& screenWidths);

class TSpreadSheet {
public:
    static const QString DefaultFormula; // "X*Y*Z*T"

    TSpreadSheet(TProjektParser& parser, int modus);

    int Modus() const { return m_modus; }
    // "Werte übernehmen": a new row takes the values of the row above.
    bool Fill = true;
    // Called after every evaluation.
    std::function<void(const TSpreadSheet&)> OnSumChanged;

    // Row 1 to 50, column 0 to 8; the title row 0 gives the column titles.
    QString Cell(int row, int column) const;
    // Entry into a cell as the user makes it: a ";" becomes "," and description and formula
    // are cut to their stored lengths, so the sheet reads back as it was entered. The result
    // column is not written. Does not evaluate.
    void SetCell(int row, int column, const QString& text);

    // Loads the first 50 lines (the rest is dropped) and evaluates.
    void LoadSheetText(const QStringList& spreadList);
    // Evaluates and returns the stored form of the rows that have a result.
    QStringList SaveSheetText();

    void EvaluateSheetRows();
    // The sum: single precision as the sheet has always added; kind 7 rounds it to a whole
    // number of pieces (halves to the even neighbour).
    float Sum() const { return m_sum; }
    int IntegerSum() const;
    QString SumText() const;
    bool IsIntegerKind() const { return m_modus == 7; }

    // Selection rules. Column 8 cannot be selected (false). Selecting a value cell whose letter
    // occurs in the row's formula puts "1" into it when it is empty; an empty formula cell gets
    // "X*Y*Z*T"; the description of a row with no values takes the values of the row above
    // while Fill is on. Evaluates.
    bool SelectCell(int row, int column);
    // A typed character as the cell takes it; a null character when it is refused.
    static QChar FilterKey(int column, QChar key);
    // The longest entry of a column's editor: the stored lengths of description and formula,
    // 0 (no limit) for the values.
    static int CellMaxLength(int column);

    // Pop-up menu of the grid; each evaluates.
    void DeleteRow(int row);       // "Zeile löschen"
    void InsertRow(int row);       // "Zeile einfügen"
    void ClearAll();               // "Alles löschen"
    void ClearFrom(int row);       // "Ab hier alles löschen"
    void ClearRange(const TSpreadRange& range); // "Auswahl löschen"
    QString CopyRange(const TSpreadRange& range) const; // "Kopieren": the clipboard text
    QString CutRange(const TSpreadRange& range);        // "Ausschneiden"
    // "Einfügen": comma text lines from the cell to the right and downwards; what lies beyond
    // column 7 or the last row is skipped.
    void PasteRange(int row, int column, const QString& clipboardText);

    // A "Funktion" entry chosen: the formula goes into the row's formula cell. Evaluates.
    void PickFormula(int row, const QString& formula);
    // "Funktion speichern": stores the row's formula in the catalogue unless it is empty, held
    // already (message "Diese Formel ist schon gespeichert.") or too long for the catalogue.
    // True when a formula was appended.
    bool SaveFormula(int row, IFormelKatalog& katalog);

    // The pick of the cost window: fills the row with the cost split into X (cost without the
    // two factors), Y (price-index factor) and Z (regional factor), asking first when the row
    // has a description. False when the row was left as it was.
    bool TakeCostData(int row, const QString& text, double cost, double priceIndexFactor, double regionalFactor);

private:
    using TRow = TSpreadRow;
    static bool validRow(int row) { return row >= 1 && row <= SpreadRowCount; }
    TRow& rowAt(int row) { return m_rows[static_cast<size_t>(row - 1)]; }
    const TRow& rowAt(int row) const { return m_rows[static_cast<size_t>(row - 1)]; }
    void clearRow(int row);

    TProjektParser& m_parser;
    int m_modus;
    std::array<TRow, SpreadRowCount> m_rows;
    float m_sum = 0;
};
