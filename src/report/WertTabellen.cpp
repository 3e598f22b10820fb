/*
 * Lays out columns of values as a table in the output object, cell by cell. WriteMonatsTabelle
 * only turns arrays of twelve floats into columns and hands over to WriteTabelle, which creates
 * the table, fills it and then has FormatTabelle shade and line it. FormatTabelle works on the
 * current table, so it has to run after CreateTable. The character format of the output object is
 * shared state: WriteTabelle changes size, weight and colour there and resets them after the title
 * and after each value column.
 */
#include "report/WertTabellen.h"

#include "platform/os/Settings.h"

#include <cmath>

namespace {

// The grey of disabled text on the desktop.
constexpr int GrayText = 0x808080;

// Cuts every character with a code up to 32, control characters included; a no-break space (160)
// stays. For a blank string a runs up to b and the result is empty.
QString Trimmed(const QString& s)
{
    int a = 0, b = int(s.size());
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

// Goes by the stored type, not the content: a QString "12" is no number and is printed as text.
// NaN is refused, which keeps it out of the cell and out of the sum.
bool IsNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return !std::isnan(v.toDouble());
    default:
        return false;
    }
}

bool IsFloat(const QVariant& v) { return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }

// Builds the format first: 2 decimals turn "%.%1n" into "%.2n", and negative decimals count as 0.
QString Number(double value, int decimals)
{
    return FormatText(QStringLiteral("%.%1n").arg(std::max(decimals, 0)), {FmtArg(value)}, {QLatin1Char(','), QLatin1Char('.')});
}

// Lets the lists that run parallel to the captions be shorter than these: a missing width reads as
// 0, a missing flag as false, a missing unit as empty.
template <typename T>
T At(const QList<T>& list, int i, T fallback = T())
{
    return i >= 0 && i < list.size() ? list[i] : fallback;
}

} // namespace

// Built on the first call and kept, so the reference stays valid. The order has to match the index
// in TfMonthlyValues.
const QStringList& MonatsNamen()
{
    static const QStringList names{
        QStringLiteral("Januar"), QStringLiteral("Februar"), QString::fromUtf8("März"), QStringLiteral("April"),
        QStringLiteral("Mai"), QStringLiteral("Juni"), QStringLiteral("Juli"), QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember"),
    };
    return names;
}

// Rows are counted from the top: with a title, 2 caption rows, 12 data rows and a sum, row 0 is
// the title, 1 and 2 the captions, 3 to 14 the data and 15 the sum. A colour missing from the
// settings list reads as 0.
void FormatTabelle(TOutputMode, TfrmAusgabe* ausgabe, int captionRows, int dataRows, bool hasTitleRow, bool hasSumRow,
                   bool drawLines)
{
    if (!ausgabe || ausgabe->CurrentTable() < 0)
        return;
    TfrmAusgabe& a = *ausgabe;
    const QList<int> colours = Settings().TabColors();
    const int t = hasTitleRow ? 1 : 0;
    if (hasTitleRow)
        a.SetRowBackColor(0, colours.value(0));
    for (int r = t; r < t + captionRows; ++r)
        a.SetRowBackColor(r, colours.value(4));
    // One shading rule for every back-end: the first data row takes the colour of even rows.
    const int rows = dataRows + (hasSumRow ? 1 : 0);
    // The sum row carries on the alternation: after 12 data rows it is j = 12 and gets the colour
    // of the first data row.
    for (int j = 0; j < rows; ++j)
        a.SetRowBackColor(t + captionRows + j, colours.value(j % 2 == 0 ? 2 : 1));
    // Without data and sum rows, last would point at a caption row, so no line is drawn then. With
    // a sum row, last is that row and gets a line on both sides.
    if (drawLines && rows > 0) {
        const int last = t + captionRows + rows - 1;
        a.SetTableRowTopLine(t + captionRows, true);
        a.SetTableRowBottomLine(last, true);
        if (hasSumRow)
            a.SetTableRowTopLine(last, true);
    }
}

void WriteTabelle(TOutputMode outputMode, TfrmAusgabe* ausgabe, const QString& tableName, const QString& title,
                  const QString& subTitle, const QString& firstColCaption, const QString& firstColUnit,
                  const QStringList& captions, const QStringList& units, const QList<double>& widths,
                  const QList<int>& alignments, const QStringList& rowNames, const QList<QVariantList>& values,
                  const QList<int>& decimals, const QList<bool>& sumFlags, const QList<bool>& grayFlags, bool uniqueName)
{
    // Relies on the order of TOutputMode: a mode declared after outMS gets no table.
    if (!ausgabe || outputMode > outMS)
        return;
    TfrmAusgabe& a = *ausgabe;
    const int C = int(captions.size());
    const int R = int(rowNames.size());
    // One set flag is enough to reserve the sum row; whether a column fills its cell there is
    // decided per column below.
    bool anySum = false;
    for (int i = 0; i < C; ++i)
        anySum = anySum || At(sumFlags, i);
    const int S = anySum ? 1 : 0;
    const QString name = QStringLiteral("TBL_") + (uniqueName ? a.UniqueTableName(tableName) : tableName);

    a.TAddX();
    // Column widths from the text width of the page.
    const TDocPage& page = a.Doc.page;
    const double textCm = (page.width - page.left - page.right) / 566.929;
    double valueCm = 0;
    for (int i = 0; i < C; ++i)
        valueCm += At(widths, i);
    // The name column takes what the value columns leave: 17 cm of text with seven columns of 2 cm
    // leaves 3 cm. It keeps at least 0.5 cm, so wide columns can make the table wider than the
    // text.
    QList<double> cm{std::max(textCm - valueCm, 0.5)};
    for (int i = 0; i < C; ++i)
        cm << At(widths, i);
    // Three fixed rows (title, captions, units) come before the data: 12 rows with a sum give 16
    // rows, numbered 0 to 15.
    a.CreateTable(name, C + 1, R + 3 + S, cm, true);
    const int block = a.CurrentTable();

    a.MergeRow(0);
    // The title is text, not a format: a "%" in it is printed as it is.
    a.Attr().halfPoints = 22;
    a.Attr().bold = true;
    a.TAdd2(title);
    a.Attr().bold = false;
    if (!subTitle.isEmpty()) {
        a.TAddX();
        a.TAdd2(subTitle);
    }
    // Drops the title's size, which would otherwise carry over into the cells.
    a.Attr() = TDocCharFormat();

    // The column comes first, then the row, both counted from 0.
    a.MoveToCell(0, 1);
    a.SetCellAlignment(paralLeft);
    a.TAddB(firstColCaption);
    a.MoveToCell(0, 2);
    a.SetCellAlignment(paralLeft);
    a.TAdd(firstColUnit);
    for (int r = 0; r < R; ++r) {
        a.MoveToCell(0, r + 3);
        a.SetCellAlignment(paralLeft);
        a.TAdd2(rowNames[r]);
    }
    if (S) {
        a.MoveToCell(0, R + 3);
        a.SetCellAlignment(paralLeft);
        a.Attr().bold = true;
        a.TAdd2(QStringLiteral("Summe"));
        a.Attr().bold = false;
    }

    // k is the table column, i the index into the lists; they differ by one because column 0 holds
    // the row names.
    for (int k = 1; k <= C; ++k) {
        const int i = k - 1;
        // The clamp keeps the cast within the codes 0 to 3.
        const TParAlign align = TParAlign(std::clamp(At(alignments, i), 0, 3));
        const bool gray = At(grayFlags, i);
        // Has to be called before the text is added, as the grey applies to what follows. The
        // colour stays set until the reset at the end of the column.
        auto cell = [&](int row) {
            a.MoveToCell(k, row);
            a.SetCellAlignment(align);
            if (gray)
                a.Attr().colour = GrayText;
        };
        const QString caption = Trimmed(captions[i]);
        if (!caption.isEmpty()) {
            cell(1);
            a.TAddB(caption);
        }
        const QString unit = Trimmed(At(units, i));
        if (!unit.isEmpty()) {
            cell(2);
            a.TAdd(QStringLiteral("[") + Trimmed(At(units, i) + QStringLiteral("]")));
        }
        const QVariantList column = At(values, i);
        const int dec = At(decimals, i);
        // Adds the unrounded values: three times 0.4 without decimals prints 0, 0, 0 and the sum
        // 1.
        double sum = 0;
        for (int r = 0; r < R; ++r) {
            // A column shorter than the row names yields an invalid QVariant, which is neither
            // number nor text, so the cell stays empty.
            const QVariant v = r < column.size() ? column[r] : QVariant();
            cell(r + 3);
            if (IsNumber(v)) {
                a.TAdd2(Number(v.toDouble(), dec));
                sum += v.toDouble();
            } else if (v.typeId() == QMetaType::QString) {
                a.TAdd2(v.toString());
            }
        }
        // Tests the type of the first value, not its content: a column starting with NaN still
        // gets its sum, one starting with an integer does not.
        if (R > 0 && !column.isEmpty() && IsFloat(column[0]) && At(sumFlags, i)) {
            cell(R + 3);
            a.Attr().bold = true;
            a.TAdd2(Number(sum, dec));
        }
        a.Attr() = TDocCharFormat();
    }

    FormatTabelle(outputMode, &a, 2, R, true, S == 1, true);
    // The title row goes last, since every row index above, and the call of FormatTabelle, counts
    // it as row 0.
    if (title.isEmpty() && subTitle.isEmpty())
        a.DeleteRow(0);
    (void)block;
    a.GotoTableEnd(false);
    a.TAddX();
}

// The months are stored as doubles, so each column whose flag is set meets the sum's condition on
// the first value.
void WriteMonatsTabelle(TOutputMode outputMode, TfrmAusgabe* ausgabe, const QString& tableName, const QString& title,
                        const QString& subTitle, const QStringList& captions, const QStringList& units,
                        const QList<double>& widths, const QList<int>& alignments,
                        const QList<TfMonthlyValues>& monthValues, const QList<int>& decimals,
                        const QList<bool>& sumFlags, const QList<bool>& grayFlags, bool uniqueName)
{
    QList<QVariantList> values;
    for (const TfMonthlyValues& m : monthValues) {
        QVariantList column;
        for (float v : m)
            column << QVariant(double(v));
        values << column;
    }
    WriteTabelle(outputMode, ausgabe, tableName, title, subTitle, QStringLiteral("Monat"), QString(), captions, units,
                 widths, alignments, MonatsNamen(), values, decimals, sumFlags, grayFlags, uniqueName);
}
