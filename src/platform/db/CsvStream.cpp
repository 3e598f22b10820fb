#include "platform/db/CsvStream.h"
#include "platform/os/SinglePrecision.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

TCsvStreamFormat CsvFormatProjectTables() { return TCsvStreamFormat(); }

TCsvStreamFormat CsvFormatVariantTables()
{
    TCsvStreamFormat f;
    f.saveFiltered = true;
    return f;
}

TCsvStreamFormat CsvFormatReferenceUTF8()
{
    TCsvStreamFormat f;
    f.saveFiltered = true;
    f.dialect.comment = QLatin1Char(' ');
    return f;
}

TCsvStreamFormat CsvFormatReferenceANSI()
{
    TCsvStreamFormat f = CsvFormatReferenceUTF8();
    f.dialect.encoding = ceWindows1252;
    return f;
}

TCsvStreamFormat CsvFormatTabSeparated()
{
    TCsvStreamFormat f;
    f.dialect.delimiter = QLatin1Char('\t');
    return f;
}

namespace {

bool Streamed(const TFieldDef& def, const TCsvStreamFormat& format)
{
    if (def.calculated)
        return false;
    if (IsMemoType(def.type) && !format.withMemos)
        return false;
    if (def.type == ftBlob && !format.withBlobs)
        return false;
    return true;
}

// The field's value for a text of the stream, already as the store keeps it (what the column's
// Coerce makes of it: empty texts null, texts cut to their size), so the bulk load can take it
// without converting again; false when it does not convert.
// The value is handed to put, which constructs it where it is kept.
template <typename TPut>
bool ConvertText(const TFieldDef& def, QStringView text, const TCsvStreamFormat& format, TPut&& put)
{
    const TCsvDialect& dialect = format.dialect;
    switch (def.type) {
    case ftWideString:
    case ftString:
    case ftGuid:
        if (text.isEmpty())
            put(QVariant());
        else
            put((def.size > 0 && text.size() > def.size ? text.left(def.size) : text).toString());
        return true;
    case ftWideMemo:
    case ftMemo:
        if (text.isEmpty())
            put(QVariant());
        else
            put(text.toString());
        return true;
    case ftInteger:
    case ftSmallint:
    case ftLargeint: {
        qint64 v = 0;
        if (!CsvToInteger(text, v))
            return false;
        // Bounds checked here, so that the value is one the column can store.
        if (def.type == ftLargeint) {
            put(v);
            return true;
        }
        const qint64 limit = def.type == ftSmallint ? 32767 : 2147483647;
        if (v > limit || v < -limit - 1)
            return false;
        put(int(v));
        return true;
    }
    case ftFloat: {
        double v = 0;
        if (!CsvToFloat(text, v) || (format.finiteFloats && !std::isfinite(v)))
            return false;
        put(v);
        return true;
    }
    case ftBoolean: {
        bool v = false;
        if (!CsvToBoolean(text, v, dialect))
            return false;
        put(v);
        return true;
    }
    case ftDate: {
        QDate v;
        if (!CsvToDate(text.toString(), v))
            return false;
        put(v);
        return true;
    }
    case ftTime: {
        QTime v;
        if (!CsvToTime(text.toString(), v))
            return false;
        put(v);
        return true;
    }
    case ftDateTime: {
        QDateTime v;
        if (!CsvToDateTime(text.toString(), v))
            return false;
        put(v);
        return true;
    }
    case ftBlob: {
        QByteArray v;
        if (!CsvToBytes(text.toString(), v))
            return false;
        put(v);
        return true;
    }
    }
    return false;
}

[[noreturn]] void ThrowBadValue(const TMemTable& table, int line, const QString& column, const QString& text)
{
    const QString shown = text.size() > 60 ? text.left(60) + QStringLiteral("…") : text;
    const QString where = QStringLiteral("Zeile %1, Spalte \"%2\": \"%3\" ist kein gültiger Wert.")
                              .arg(QString::number(line), column, shown);
    if (table.Name().isEmpty())
        ECsvError::Throw(where);
    ECsvError::Throw(QStringLiteral("Tabelle \"%1\", ").arg(table.Name()) + where);
}

void WriteCell(TCsvWriter& writer, const TColumn& column, std::size_t slot)
{
    if (column.IsNull(slot)) {
        writer.Null();
        return;
    }
    switch (column.Kind()) {
    case TColumn::kInt32: writer.Integer(column.Int32(slot)); break;
    case TColumn::kInt64: writer.Integer(column.Int64(slot)); break;
    case TColumn::kFloat: writer.Float(column.Float(slot)); break;
    case TColumn::kBool: writer.Boolean(column.Int32(slot) != 0); break;
    case TColumn::kDate: writer.Date(column.Date(slot)); break;
    case TColumn::kTime: writer.Time(column.Time(slot)); break;
    case TColumn::kDateTime: writer.DateTime(column.DateTime(slot)); break;
    case TColumn::kText: writer.Text(column.Text(slot)); break;
    case TColumn::kBlob: writer.Bytes(column.Blob(slot)); break;
    case TColumn::kNone: writer.Null(); break;
    }
}

// Appends a converted value to its column.
struct TPutCell {
    TColumn& column;
    void operator()(const QVariant&) const { column.AppendNull(); }  // only null comes as a variant
    void operator()(const QString& v) const { column.AppendText(v); }
    void operator()(qint64 v) const { column.AppendInteger(v); }
    void operator()(int v) const { column.AppendInteger(v); }
    void operator()(double v) const { column.AppendFloat(v); }
    void operator()(bool v) const { column.AppendInteger(v ? 1 : 0); }
    void operator()(const QDate& v) const { column.AppendDate(v); }
    void operator()(const QTime& v) const { column.AppendTime(v); }
    void operator()(const QDateTime& v) const { column.AppendDateTime(v); }
    void operator()(const QByteArray& v) const { column.AppendBytes(v); }
};

} // namespace

QByteArray SaveTableToCsv(const TMemTable& table, const TCsvStreamFormat& format)
{
    const TFieldDefs& fields = table.Store().Fields();
    std::vector<int> columns;
    for (int i = 0; i < fields.Count(); ++i)
        if (Streamed(fields[i], format))
            columns.push_back(i);

    TCsvWriter writer(format.dialect);
    for (int i : columns)
        writer.Text(fields[i].name);
    writer.EndRecord();
    // The cells are read from their columns, so that no value is built on the way.
    const TColumnBlock& cells = table.Store().Cells();
    for (const TRowRef& row : table.Rows(format.saveFiltered ? rsIgnoreFilter : rsVisible)) {
        const std::size_t slot = row.Slot();
        for (int i : columns)
            WriteCell(writer, cells.Column(i), slot);
        writer.EndRecord();
    }
    return writer.Bytes();
}

namespace {

// The cell's number, for the range check of the integer and float columns.
double CellNumber(const TColumn& column, std::size_t slot)
{
    switch (column.Kind()) {
    case TColumn::kInt32: return column.Int32(slot);
    case TColumn::kInt64: return double(column.Int64(slot));
    default: return column.Float(slot);
    }
}

// Reads the table's fields and properties only, so several tables convert at once. The values
// outside their column's range are listed in outOfRange.
TColumnBlock ConvertCsvRows(const TMemTable& table, const QByteArray& bytes, const TCsvStreamFormat& format,
                            std::vector<TCsvRangeCell>& outOfRange)
{
    const TFieldDefs& fields = table.Store().Fields();
    const int count = fields.Count();
    TCsvReader reader(bytes, format.dialect);

    // The defaults of the fields the stream lacks, and those a column leaves null, come from
    // this view's field properties. They are values of the column types already.
    QVector<QVariant> defaults(count);
    for (int i = 0; i < count; ++i) {
        const QString& text = table.FieldDefault(i);
        QVariant v;
        if (!fields[i].calculated && !text.isEmpty() && fields[i].TryValueFromText(text, v))
            defaults[i] = v;
    }

    std::vector<TCsvFieldView> record;
    TColumnBlock rows(fields);
    // One record a line, less the header: the columns grow once instead of doubling.
    std::size_t lines = 0;
    for (const char *c = bytes.constData(), *end = c + bytes.size();
         (c = static_cast<const char*>(std::memchr(c, '\n', std::size_t(end - c)))) != nullptr; ++c)
        ++lines;
    rows.Reserve(lines);
    if (reader.NextRecord(record)) {
        std::vector<int> target;  // header column -> field, -1: skipped
        std::vector<bool> taken(std::size_t(count), false);
        QStringList names;
        for (const TCsvFieldView& h : record) {
            const QString name = h.text.trimmed().toString();
            names.push_back(name);
            const int i = h.null ? -1 : fields.IndexOf(name);
            if (i < 0 || taken[std::size_t(i)] || !Streamed(fields[i], format)) {
                target.push_back(-1);
                continue;
            }
            taken[std::size_t(i)] = true;
            target.push_back(i);
        }
        // Each field's column (the first of its name), -1 for the fields no column fills: they
        // keep their defaults.
        std::vector<int> source(std::size_t(count), -1);
        for (std::size_t j = 0; j < target.size(); ++j)
            if (target[j] >= 0)
                source[std::size_t(target[j])] = int(j);
        std::vector<bool> hasDefault(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            hasDefault[std::size_t(i)] = !defaults[i].isNull();
        // The fields with a range that a column of the text fills, and the float fields, whose
        // values the calculation takes in single precision: a value beyond it is no number there.
        std::vector<int> ranged;
        for (int i = 0; i < count; ++i)
            if (source[std::size_t(i)] >= 0 && ((fields[i].HasRange() && IsNumericType(fields[i].type)) ||
                                                 rows.Column(i).Kind() == TColumn::kFloat))
                ranged.push_back(i);
        const bool singleColumn = record.size() == 1;
        while (reader.NextRecord(record)) {
            if (!singleColumn && record.size() == 1 && record[0].null)
                continue;  // an empty line
            // Each value goes straight into its column; columns the record lacks get null.
            bool converted = true;
            for (int i = 0; i < count; ++i) {
                TColumn& column = rows.Column(i);
                const int j = source[std::size_t(i)];
                if (j < 0) {
                    if (hasDefault[std::size_t(i)])
                        column.Append(defaults[i]);
                    else
                        column.AppendNull();
                } else if (std::size_t(j) >= record.size() || record[std::size_t(j)].null) {
                    column.AppendNull();
                } else if (column.Kind() == TColumn::kText) {
                    // Texts are looked up in the column's texts without a copy of their own.
                    QStringView text = record[std::size_t(j)].text;
                    if (fields[i].size > 0 && text.size() > fields[i].size)
                        text = text.left(fields[i].size);
                    column.AppendText(text);
                } else if (!ConvertText(fields[i], record[std::size_t(j)].text, format, TPutCell{column})) {
                    converted = false;
                    column.AppendNull();
                }
            }
            if (!converted) {
                // The error names the first column, in the order of the text, that does not convert.
                const auto ignore = [](auto&&) {};
                for (std::size_t j = 0; j < std::min(record.size(), target.size()); ++j) {
                    const int i = target[j];
                    if (i >= 0 && !record[j].null && !ConvertText(fields[i], record[j].text, format, ignore))
                        ThrowBadValue(table, reader.Line(), names[qsizetype(j)], record[j].text.toString());
                }
            }
            const std::size_t slot = rows.RowCount();
            for (int i : ranged) {
                const TColumn& column = rows.Column(i);
                if (column.IsNull(slot))
                    continue;
                const double v = CellNumber(column, slot);
                const TFieldDef& def = fields[i];
                if (!FitsSinglePrecision(v) || (def.minValue && v < *def.minValue) || (def.maxValue && v > *def.maxValue))
                    outOfRange.push_back({slot, reader.Line(), i, names[qsizetype(source[std::size_t(i)])], v});
            }
            rows.CountRow();
        }
    }
    rows.Compact();
    return rows;
}

} // namespace

TCsvRows ParseCsvRows(const TMemTable& table, const QByteArray& bytes, const TCsvStreamFormat& format)
{
    TCsvRows result;
    try {
        result.rows = ConvertCsvRows(table, bytes, format, result.outOfRange);
    } catch (...) {
        result.error = std::current_exception();
    }
    return result;
}

void AdoptCsvRows(TMemTable& table, TCsvRows&& parsed)
{
    if (parsed.error)
        std::rethrow_exception(parsed.error);
    if (table.Active())
        table.CheckBrowseMode();
    table.Store().AdoptRows(std::move(parsed.rows));
    if (!table.Active())
        table.Open();
}

void LoadTableFromCsv(TMemTable& table, const QByteArray& bytes, const TCsvStreamFormat& format)
{
    AdoptCsvRows(table, ParseCsvRows(table, bytes, format));
}

void SaveTableToCsvFile(const TMemTable& table, const QString& path, const TCsvStreamFormat& format)
{
    const QByteArray bytes = SaveTableToCsv(table, format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2"), path,
                             file.errorString());
}

void LoadTableFromCsvFile(TMemTable& table, const QString& path, const TCsvStreamFormat& format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2"), path,
                             file.errorString());
    const QByteArray bytes = file.readAll();
    LoadTableFromCsv(table, bytes, format);
}
