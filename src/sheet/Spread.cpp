/*
 * Holds a calculation sheet as rows of text cells and turns them into a sum, a stored text form,
 * clipboard text and a printout. Stored lines are split into cells on loading, each row's values
 * and formula go through the shared project parser, and the result text written back decides
 * whether the row is saved and printed. The editing operations change cells first and then
 * evaluate the whole sheet once, which refreshes the sum and calls the listener. Setting a single
 * cell does not evaluate, so results and sum stay as they were until the next evaluation. Layout
 * reading and writing stand apart and touch only the settings store.
 */
#include "sheet/Spread.h"

#include "platform/os/DateTime.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/SettingsStore.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cfloat>
#include <cmath>
#include <climits>

namespace {

// Indexed by column minus scX, so the letters must stay in the order of the value columns.
const QString ValueLetters = QStringLiteral("XYZTUV");
// Stored line: the first five fields fill these columns in this order.
constexpr int LeadingColumns[] = {scX, scX + 1, scX + 2, scX + 3, scErgebnis};

// A value text that begins with the decimal comma is stored with a leading zero.
QString storedValue(const QString& text)
{
    return text.startsWith(QLatin1Char(',')) ? QLatin1Char('0') + text : text;
}

// These are the characters at which the splitter ends an unquoted field, plus the quote itself; a
// field holding one would not come back whole without quotes.
bool needsQuotes(const QString& field)
{
    for (QChar c : field)
        if (c.unicode() <= ' ' || c == QLatin1Char('"') || c == QLatin1Char(','))
            return true;
    return false;
}

const QString LayoutSection = QStringLiteral("Spreadsheet");
// Widths at 96 dots per inch. They also stand in for the printout when the screen widths add up to
// nothing, so their sum must stay above zero.
constexpr TSpreadColumnWidths DefaultColumnWidths = {228, 228, 61, 61, 61, 61, 61, 61, 100};

int scaled(int value, int from, int to)
{
    // Rounding instead of cutting keeps a width stable over saving and loading: 61 at 120 dpi
    // becomes 76 (76.25), and 76 goes back to 61 (60.8).
    return static_cast<int>(std::nearbyint(static_cast<double>(value) * to / from));
}

// Printer pixels of the printout.
constexpr int PrintLeft = 200;
constexpr int PrintTableTop = 500;
constexpr int PrintRowHeight = 100;
constexpr int PrintTopOfNewPage = 100;

} // namespace

TSpreadLayout ReadSpreadLayout(int dpi)
{
    // A device that reports no resolution would otherwise give columns of width 0 here and a
    // division by zero when writing.
    if (dpi <= 0)
        dpi = 96;
    const TSettingsStore store;
    TSpreadLayout layout;
    for (int c = 0; c < SpreadColumnCount; ++c) {
        // The default is a 96 dpi width like the stored one, so both go through the same scaling
        // below.
        const int stored = store.ReadInteger(LayoutSection, QStringLiteral("ColW%1").arg(c), DefaultColumnWidths[c]);
        layout.columnWidths[c] = scaled(stored, 96, dpi);
    }
    layout.fill = store.ReadBool(LayoutSection, QStringLiteral("Fill"), true);
    return layout;
}

void WriteSpreadLayout(const TSpreadLayout& layout, int dpi)
{
    if (dpi <= 0)
        dpi = 96;
    TSettingsStore store;
    for (int c = 0; c < SpreadColumnCount; ++c)
        store.WriteInteger(LayoutSection, QStringLiteral("ColW%1").arg(c), scaled(layout.columnWidths[c], dpi, 96));
    store.WriteBool(LayoutSection, QStringLiteral("Fill"), layout.fill);
}

QString SpreadPrintTitle(const QString& caption)
{
    return QStringLiteral("Berechnung ") + caption;
}

QList<TSpreadPrintCell> SpreadPrintTable(const TSpreadSheet& sheet, const TSpreadColumnWidths& screenWidths)
{
    // Negative widths count as 0 here and in the width calculation below, so the shares are taken
    // from the same total.
    long long total = 0;
    for (int w : screenWidths)
        total += std::max(w, 0);
    const TSpreadColumnWidths& widths = total > 0 ? screenWidths : DefaultColumnWidths;
    if (total <= 0)
        for (int w : widths)
            total += w;

    QList<TSpreadPrintCell> cells;
    int top = PrintTableTop;
    for (int row = 0; row <= SpreadRowCount; ++row) {
        // The title row always has its unit title in the result column.
        if (sheet.Cell(row, scErgebnis).isEmpty())
            continue;
        int left = PrintLeft;
        for (int c = 0; c < SpreadColumnCount; ++c) {
            // The table is at most 4250 pixels wide, and each column is cut down to a multiple of
            // 5. With the default widths (total 922) a 228 column gets 228 * 850 / 922 = 210,
            // times 5 = 1050 pixels, and a 61 column gets 280. Multiplying in long long before
            // dividing keeps both precision and range.
            const int width = static_cast<int>(static_cast<long long>(std::max(widths[c], 0)) * 850 / total) * 5;
            cells.append({QRect(left, top, width, PrintRowHeight), sheet.Cell(row, c)});
            left += width;
        }
        top += PrintRowHeight;
    }
    return cells;
}

void PaintSpreadSheet(QPainter& painter, const TSpreadSheet& sheet, const QString& caption, const QString& meinFile,
                      const QDateTime& printedAt, const TSpreadColumnWidths& screenWidths)
{
    const auto line = [&painter](int y, const QString& text) {
        painter.drawText(QRect(PrintLeft, y, 100000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
    };
    QFont font(QStringLiteral("Arial"), 11);
    font.setBold(true);
    font.setUnderline(true);
    painter.setFont(font);
    line(100, SpreadPrintTitle(caption));
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    line(220, QStringLiteral("Projekt ") + meinFile);
    line(320, QStringLiteral("Datum ") + DateTimeToStr(printedAt));

    painter.setFont(QFont(QStringLiteral("Arial"), 8));
    // Null for a device without pages, such as an image; the page height is then unused and all
    // rows are painted in one run.
    auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device());
    const int pageHeight = paged ? painter.device()->height() : 0;
    int shift = 0; // how far the rows of later pages have moved up
    for (const TSpreadPrintCell& cell : SpreadPrintTable(sheet, screenWidths)) {
        QRect frame = cell.frame.translated(0, -shift);
        // The cells of a row share their top, so the break falls on the row's first cell and the
        // others follow with the new shift. With a page height of 1000 the row at 900 ends at 999
        // and fits; the row at 1000 raises the shift by 900 and lands at 100. The test on the top
        // stops a row that is too tall for any page from causing one page after another.
        if (paged && frame.bottom() >= pageHeight && frame.top() > PrintTopOfNewPage) {
            paged->newPage();
            shift += frame.top() - PrintTopOfNewPage;
            frame = cell.frame.translated(0, -shift);
        }
        painter.drawRect(frame);
        painter.save();
        // Keeps long text from running into the next column. The surrounding save and restore lift
        // the clip again, or the next frame would be cut off.
        painter.setClipRect(frame);
        painter.drawText(frame.adjusted(20, 18, 0, 0), Qt::AlignLeft | Qt::AlignTop, cell.text);
        painter.restore();
    }
}

const QString TSpreadSheet::DefaultFormula = QStringLiteral("X*Y*Z*T");

TSpreadUnitKind SpreadUnitKind(int modus)
{
    switch (modus) {
    case 2: return {QStringLiteral("Volumen [m³]"), QStringLiteral("Volumenberechnung"), false};
    case 4: return {QStringLiteral("Länge [m]"), QStringLiteral("Längenberechnung"), false};
    case 5: return {QStringLiteral("Betrag [€/m²]"), QStringLiteral("Ermittlung der flächenbezogenen Kosten"), true};
    case 6: return {QStringLiteral("Betrag [€]"), QStringLiteral("Ermittlung der Kosten"), true};
    case 7: return {QStringLiteral("Stück"), QString(), false};
    case 8: return {QStringLiteral("Faktor"), QStringLiteral("Berechnung Faktor"), false};
    default: return {QStringLiteral("Fläche [m²]"), QString(), false}; // kinds 1 and 3
    }
}

QStringList SpreadColumnTitles(int modus)
{
    return {QStringLiteral("Bezeichnung"), QStringLiteral("Formel"), QStringLiteral("X"), QStringLiteral("Y"),
            QStringLiteral("Z"), QStringLiteral("T"), QStringLiteral("U"), QStringLiteral("V"),
            SpreadUnitKind(modus).resultTitle};
}

QString SpreadCommaText(const QStringList& fields)
{
    // A lone empty field would otherwise give an empty text, which splits into no field at all;
    // the quoted form reads back as one empty field.
    if (fields.size() == 1 && fields[0].isEmpty())
        return QStringLiteral("\"\"");
    QStringList out;
    for (QString field : fields) {
        // Quotes inside the field are doubled before the outer ones are added: a"b becomes "a""b".
        if (needsQuotes(field))
            field = QLatin1Char('"') + field.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
        out << field;
    }
    return out.join(QLatin1Char(','));
}

QStringList SplitSpreadCommaText(const QString& text)
{
    QStringList fields;
    const qsizetype n = text.size();
    auto blank = [&text](qsizetype i) { return text[i].unicode() >= 1 && text[i].unicode() <= ' '; };
    qsizetype i = 0;
    while (i < n && blank(i))
        ++i;
    while (i < n) {
        QString field;
        // A quoted field runs to the next single quote, blanks and commas included; a doubled
        // quote stands for one quote character. Without a closing quote the field takes the rest
        // of the text.
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < n && text[i].unicode() > ' ' && text[i] != QLatin1Char(','))
                field += text[i++];
        }
        fields << field;
        while (i < n && blank(i))
            ++i;
        // One comma is consumed per field, so "a,,b" gives a, an empty field and b. A comma at the
        // very end stands for one more empty field, which the outer loop would not reach: "a,"
        // gives two fields.
        if (i < n && text[i] == QLatin1Char(',')) {
            if (i + 1 == n)
                fields << QString();
            do
                ++i;
            while (i < n && blank(i));
        }
    }
    return fields;
}

// The parser is kept by reference and must outlive the sheet. Its six ParserValues are overwritten
// for every row evaluated.
TSpreadSheet::TSpreadSheet(TProjektParser& parser, int modus) : m_parser(parser), m_modus(modus) {}

QString TSpreadSheet::Cell(int row, int column) const
{
    // rowAt and the array access check nothing, so both indexes have to be tested before them.
    if (column < 0 || column >= SpreadColumnCount)
        return QString();
    if (row == 0)
        return SpreadColumnTitles(m_modus)[column];
    return validRow(row) ? rowAt(row)[static_cast<size_t>(column)] : QString();
}

void TSpreadSheet::SetCell(int row, int column, const QString& text)
{
    // The result column is refused because evaluation owns it and would overwrite an entry.
    if (!validRow(row) || column < 0 || column >= scErgebnis)
        return;
    QString t = text;
    // ";" separates the stored fields and a line break the stored rows.
    t.replace(QLatin1Char(';'), QLatin1Char(','));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (column == scBezeichnung)
        t.truncate(SpreadDescriptionLength);
    else if (column == scFormel)
        t.truncate(SpreadFormulaLength);
    rowAt(row)[static_cast<size_t>(column)] = t;
}

void TSpreadSheet::clearRow(int row)
{
    for (QString& cell : rowAt(row))
        cell.clear();
}

// Reads from the front, cutting off each field with its ";". The line "2;3;1;1;6;Wand;X*Y;;;"
// gives X 2, Y 3, Z 1, T 1, result 6, description Wand, formula X*Y and empty U and V.
TSpreadRow ReadSheetLine(const QString& line)
{
    TSpreadRow cells;
    QString rest = line.trimmed();
    // A byte order mark before the first field would otherwise become part of X. Blanks behind it
    // were out of reach of the first trim, hence the second one.
    if (rest.startsWith(QChar(0xFEFF)))
        rest = rest.mid(1).trimmed();
    for (int column : LeadingColumns) {
        const qsizetype p = rest.indexOf(QLatin1Char(';'));
        // With fewer than five separators the remainder is taken as the description below: "2;3"
        // gives X 2 and the description 3.
        if (p < 0)
            break;
        cells[static_cast<size_t>(column)] = rest.left(p);
        rest.remove(0, p + 1);
    }
    qsizetype p = rest.indexOf(QLatin1Char(';'));
    QString& formula = cells[scFormel];
    if (p < 0) {
        cells[scBezeichnung] = rest; // the old line ended with the description
    } else {
        cells[scBezeichnung] = rest.left(p);
        rest.remove(0, p + 1);
        p = rest.indexOf(QLatin1Char(';'));
        formula = p < 0 ? rest : rest.left(p);
        // Only the formula changes its decimal sign, X*0,5 to X*0.5; the values keep the comma.
        formula.replace(QLatin1Char(','), QLatin1Char('.'));
        if (p >= 0) {
            rest.remove(0, p + 1);
            // U and V are taken only when a ";" follows them; a line that stops after the formula
            // leaves both empty.
            for (int column : {scV - 1, static_cast<int>(scV)}) {
                p = rest.indexOf(QLatin1Char(';'));
                if (p < 0)
                    break;
                cells[static_cast<size_t>(column)] = rest.left(p);
                rest.remove(0, p + 1);
            }
        }
    }
    // A described row without a formula still has to yield a result, so it gets the default
    // product. An empty line has no description and stays entirely empty.
    if (!cells[scBezeichnung].isEmpty() && formula.isEmpty())
        formula = TSpreadSheet::DefaultFormula;
    return cells;
}

// The field order must match what ReadSheetLine expects, including the ";" after the last field,
// without which V would be lost. Reading does not shorten texts, so the lengths are cut here.
QString SheetLineText(const TSpreadRow& cells)
{
    QString line;
    for (int column = scX; column < scX + 4; ++column)
        line += storedValue(cells[static_cast<size_t>(column)]) + QLatin1Char(';');
    line += cells[scErgebnis] + QLatin1Char(';');
    line += cells[scBezeichnung].left(SpreadDescriptionLength) + QLatin1Char(';');
    line += cells[scFormel].left(SpreadFormulaLength) + QLatin1Char(';');
    line += storedValue(cells[scV - 1]) + QLatin1Char(';');
    line += storedValue(cells[scV]) + QLatin1Char(';');
    return line;
}

float EvaluateSheetRow(TProjektParser& parser, TSpreadRow& cells, bool* ok)
{
    // An empty value counts as 0, not as a neutral factor: X 2 and Y 3 with an empty Z make
    // X*Y*Z*T zero. This is why SelectCell puts a "1" into cells the formula uses.
    for (int k = 0; k < 6; ++k) {
        const QString& text = cells[static_cast<size_t>(scX + k)];
        parser.ParserValues[static_cast<size_t>(k)] = text.isEmpty() || text == QLatin1String(" ") ? QStringLiteral("0") : text;
    }
    const QString formula = cells[scFormel].trimmed();
    float value = 0;
    long double result = 0;
    // A result beyond single precision cannot be added up; it counts as a failed formula.
    const bool evaluated = !formula.isEmpty() && parser.Evaluate(formula, result) && std::fabs(result) <= FLT_MAX;
    // On failure the value stays 0, so one bad row does not spoil the sum. A result that is not a
    // number fails the range comparison above as well.
    if (evaluated)
        value = static_cast<float>(result);
    if (ok)
        *ok = evaluated;
    // The empty result cell is also the mark that keeps a row out of the stored text and the
    // printout. A value of 0.0005 leaves it empty yet is still returned for the sum.
    cells[scErgebnis] = std::fabs(value) > 0.001f ? FormatFloat(value, 2) : QString();
    return value;
}

void TSpreadSheet::LoadSheetText(const QStringList& spreadList)
{
    // All rows are emptied first, or a shorter list would leave rows of the previous sheet behind
    // it.
    for (int row = 1; row <= SpreadRowCount; ++row)
        clearRow(row);
    const int count = std::min<int>(SpreadRowCount, static_cast<int>(spreadList.size()));
    for (int i = 0; i < count; ++i)
        m_rows[static_cast<size_t>(i)] = ReadSheetLine(spreadList[i]);
    // Replaces the stored result texts with freshly computed ones, so the sum follows the parser's
    // present state and not the one at saving.
    EvaluateSheetRows();
}

QStringList TSpreadSheet::SaveSheetText()
{
    // SetCell leaves old results standing, and the choice of rows below depends on them. Rows
    // without a result leave no gap: results in rows 1 and 3 are loaded again as rows 1 and 2.
    EvaluateSheetRows();
    QStringList lines;
    for (const TRow& cells : m_rows)
        if (!cells[scErgebnis].isEmpty())
            lines << SheetLineText(cells);
    return lines;
}

void TSpreadSheet::EvaluateSheetRows()
{
    float sum = 0;
    for (TRow& cells : m_rows)
        sum += EvaluateSheetRow(m_parser, cells);
    // The sum is stored before the listener runs, so it reads the finished value. A listener that
    // starts another evaluation of this sheet is called again from within it.
    m_sum = sum;
    if (OnSumChanged)
        OnSumChanged(*this);
}

int TSpreadSheet::IntegerSum() const
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(m_sum);
    // INT_MAX becomes 2147483648 as a float, one more than an int holds, so the upper bound is
    // exclusive. The negated form also sends a sum that is not a number to 0.
    if (!(rounded >= static_cast<float>(INT_MIN) && rounded < static_cast<float>(INT_MAX)))
        return 0;
    return static_cast<int>(rounded);
}

QString TSpreadSheet::SumText() const
{
    return IsIntegerKind() ? QString::number(IntegerSum()) : FormatFloat(m_sum, 2);
}

bool TSpreadSheet::SelectCell(int row, int column)
{
    if (!validRow(row) || column < 0 || column >= scErgebnis)
        return false;
    TRow& cells = rowAt(row);
    if (column >= scX) {
        QString& cell = cells[static_cast<size_t>(column)];
        // Only letters present in the formula count: with X*Y*Z*T an empty Z gets "1", while an
        // empty U stays empty.
        if (cell.isEmpty() && cells[scFormel].toUpper().contains(ValueLetters[column - scX]))
            cell = QStringLiteral("1");
    } else if (column == scFormel) {
        if (cells[scFormel].isEmpty())
            cells[scFormel] = DefaultFormula;
    } else if (row > 1 && Fill) {
        // One filled value is enough to keep the row as it is, so entries are not overwritten. The
        // formula is not copied; it is filled in when its own cell is selected.
        bool empty = true;
        for (int c = scX; c <= scV; ++c)
            empty = empty && cells[static_cast<size_t>(c)].isEmpty();
        if (empty) {
            const TRow& above = rowAt(row - 1);
            for (int c = scX; c <= scV; ++c)
                cells[static_cast<size_t>(c)] = above[static_cast<size_t>(c)];
        }
    }
    // Runs even when the selection changed nothing, so the listener is called on every accepted
    // selection.
    EvaluateSheetRows();
    return true;
}

QChar TSpreadSheet::FilterKey(int column, QChar key)
{
    // Refused in all columns, since it would end the field in the stored line.
    if (key == QLatin1Char(';'))
        return QChar();
    // Formulas take the decimal point and values the comma, so a typed "," turns into "." here and
    // the reverse happens for value cells below.
    if (column == scFormel && key == QLatin1Char(','))
        return QLatin1Char('.');
    if (column < scX)
        return key;
    if (key == QLatin1Char('.'))
        key = QLatin1Char(',');
    const char16_t u = key.unicode();
    const bool accepted = u == '\b' || u == '\t' || u == '\r' || (u >= '0' && u <= '9') || u == '%' || u == '&'
                          || u == '\'' || u == '(' || u == '*' || u == '+' || u == ',' || u == '-' || u == '/'
                          || u == 'I' || u == 'P' || (u >= 'a' && u <= 'z');
    return accepted ? key : QChar();
}

int TSpreadSheet::CellMaxLength(int column)
{
    return column == scBezeichnung ? SpreadDescriptionLength : column == scFormel ? SpreadFormulaLength : 0;
}

void TSpreadSheet::DeleteRow(int row)
{
    if (!validRow(row))
        return;
    for (int r = row; r < SpreadRowCount; ++r)
        rowAt(r) = rowAt(r + 1);
    clearRow(SpreadRowCount);
    EvaluateSheetRows();
}

void TSpreadSheet::InsertRow(int row)
{
    if (!validRow(row))
        return;
    // Runs from the bottom up so that each row is read before it is overwritten; the other
    // direction would repeat one row to the end. What stood in row 50 is lost.
    for (int r = SpreadRowCount; r > row; --r)
        rowAt(r) = rowAt(r - 1);
    clearRow(row);
    EvaluateSheetRows();
}

void TSpreadSheet::ClearAll()
{
    ClearFrom(1);
}

void TSpreadSheet::ClearFrom(int row)
{
    for (int r = std::max(row, 1); r <= SpreadRowCount; ++r)
        clearRow(r);
    EvaluateSheetRows();
}

void TSpreadSheet::ClearRange(const TSpreadRange& range)
{
    // The range is clamped to the sheet, so a selection that includes the title row or the result
    // column is allowed; neither is cleared.
    for (int r = std::max(range.top, 1); r <= std::min(range.bottom, SpreadRowCount); ++r)
        for (int c = std::max(range.left, 0); c <= std::min<int>(range.right, scErgebnis - 1); ++c)
            rowAt(r)[static_cast<size_t>(c)].clear();
    EvaluateSheetRows();
}

QString TSpreadSheet::CopyRange(const TSpreadRange& range) const
{
    QStringList lines;
    for (int r = std::max(range.top, 1); r <= std::min(range.bottom, SpreadRowCount); ++r) {
        QStringList fields;
        // Unlike clearing, copying includes the result column, so the shown result reaches the
        // clipboard.
        for (int c = std::max(range.left, 0); c <= std::min<int>(range.right, scErgebnis); ++c)
            fields << rowAt(r)[static_cast<size_t>(c)];
        lines << SpreadCommaText(fields);
    }
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TSpreadSheet::CutRange(const TSpreadRange& range)
{
    // The text has to be taken before the cells are emptied.
    const QString text = CopyRange(range);
    ClearRange(range);
    return text;
}

void TSpreadSheet::PasteRange(int row, int column, const QString& clipboardText)
{
    if (clipboardText.isEmpty() || !validRow(row) || column < 0 || column >= scErgebnis)
        return;
    const QStringList lines = MemoLines(clipboardText);
    for (int i = 0; i < lines.size() && row + i <= SpreadRowCount; ++i) {
        const QStringList fields = SplitSpreadCommaText(lines[i]);
        // A whole copied row pasted at column 0 loses its ninth field, the result, which is
        // computed anew. Text from elsewhere splits at blanks: an unquoted Wand Nord fills two
        // cells.
        for (int j = 0; j < fields.size() && column + j < scErgebnis; ++j)
            SetCell(row + i, column + j, fields[j]);
    }
    EvaluateSheetRows();
}

void TSpreadSheet::PickFormula(int row, const QString& formula)
{
    SetCell(row, scFormel, formula);
    EvaluateSheetRows();
}

bool TSpreadSheet::SaveFormula(int row, IFormelKatalog& katalog)
{
    const QString formula = Cell(row, scFormel);
    if (formula.isEmpty())
        return false;
    // The formula must match exactly to count as held already. As a sheet formula may have 60
    // characters and a catalogue entry 40, the length needs its own test afterwards.
    if (katalog.Contains(formula)) {
        ShowError(QStringLiteral("Diese Formel ist schon gespeichert."));
        return false;
    }
    // The catalogue field is shorter than a sheet formula; a cut formula would be a wrong one.
    if (formula.size() > IFormelKatalog::FormelLength) {
        ShowError(QStringLiteral("Diese Formel ist für den Formelkatalog zu lang (höchstens %1 Zeichen).")
                      .arg(IFormelKatalog::FormelLength));
        return false;
    }
    katalog.Append(formula);
    return true;
}

bool TSpreadSheet::TakeCostData(int row, const QString& text, double cost, double priceIndexFactor,
                                double regionalFactor)
{
    // Tested before the question, so nobody is asked about a row that cannot be filled. Both
    // factors are divisors below, and the negated comparison also refuses a cost that is not a
    // number.
    if (!validRow(row) || !(cost > 0.001) || priceIndexFactor == 0 || regionalFactor == 0)
        return false;
    if (!rowAt(row)[scBezeichnung].isEmpty()
        && AskYesNo(QStringLiteral("Sollen die Einträge in dieser Zeile überschrieben werden?"),
                    QStringLiteral("Bestätigung"))
               != mrYes)
        return false;
    SetCell(row, scBezeichnung, text);
    SetCell(row, scFormel, DefaultFormula);
    // The cost is divided by both factors so that the default formula multiplies it back: 264 with
    // factors 1.2 and 1.1 gives X 200, Y 1.2 and Z 1.1.
    SetCell(row, scX, FormatFloat(cost / priceIndexFactor / regionalFactor, 2));
    SetCell(row, scX + 1, FormatFloat(priceIndexFactor, 2));
    SetCell(row, scX + 2, FormatFloat(regionalFactor, 2));
    // The default formula also multiplies by T, and an empty T would count as 0 and wipe out the
    // result.
    SetCell(row, scX + 3, QStringLiteral("1"));
    EvaluateSheetRows();
    return true;
}
