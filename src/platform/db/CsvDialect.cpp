#include "platform/db/CsvDialect.h"

#include "platform/os/DateTime.h"
#include "platform/os/Numbers.h"
#include "platform/os/TextCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const char kHex[] = "0123456789ABCDEF";

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

inline bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

} // namespace

// ---- writer -------------------------------------------------------------------------------

TCsvWriter::TCsvWriter(const TCsvDialect& dialect) : m_dialect(dialect) {}

void TCsvWriter::Separate()
{
    if (!m_atRecordStart)
        m_text += m_dialect.delimiter;
    m_atRecordStart = false;
}

void TCsvWriter::Unquoted(const QString& text)
{
    Separate();
    m_text += text;
}

void TCsvWriter::Null() { Separate(); }

void TCsvWriter::Text(const QString& text)
{
    Separate();
    m_text += m_dialect.quote;
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        const char16_t u = c.unicode();
        if ((u < 0x20 || u == 0x7F || c == m_dialect.quote || c == m_dialect.escape) && u < 0x100) {
            m_text.append(data + run, i - run);
            m_text += m_dialect.escape;
            m_text += QLatin1Char(kHex[u >> 4]);
            m_text += QLatin1Char(kHex[u & 0xF]);
            run = i + 1;
        }
    }
    m_text.append(data + run, n - run);
    m_text += m_dialect.quote;
}

void TCsvWriter::Integer(qint64 value) { Unquoted(QString::number(value)); }
void TCsvWriter::Float(double value) { Unquoted(CsvFloatText(value)); }
void TCsvWriter::Boolean(bool value) { Unquoted(value ? m_dialect.trueText : m_dialect.falseText); }

void TCsvWriter::Date(const QDate& value)
{
    if (value.isValid())
        Unquoted(CsvDateText(value));
    else
        Null();
}

void TCsvWriter::Time(const QTime& value)
{
    if (value.isValid())
        Unquoted(CsvTimeText(value));
    else
        Null();
}

void TCsvWriter::DateTime(const QDateTime& value)
{
    if (value.isValid())
        Unquoted(CsvDateTimeText(value));
    else
        Null();
}

void TCsvWriter::Bytes(const QByteArray& value)
{
    Separate();
    m_text += m_dialect.quote;
    m_text += QString::fromLatin1(value.toBase64());
    m_text += m_dialect.quote;
}

void TCsvWriter::Value(const QVariant& value)
{
    if (value.isNull()) {
        Null();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString: Text(value.toString()); break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULongLong: Integer(value.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: Float(value.toDouble()); break;
    case QMetaType::Bool: Boolean(value.toBool()); break;
    case QMetaType::QDate: Date(value.toDate()); break;
    case QMetaType::QTime: Time(value.toTime()); break;
    case QMetaType::QDateTime: DateTime(value.toDateTime()); break;
    case QMetaType::QByteArray: Bytes(value.toByteArray()); break;
    default: Text(value.toString()); break;
    }
}

void TCsvWriter::EndRecord()
{
    m_text += QLatin1String("\r\n");
    m_atRecordStart = true;
}

QByteArray TCsvWriter::Bytes() const
{
    return m_dialect.encoding == ceWindows1252 ? EncodeWindows1252(m_text) : m_text.toUtf8();
}

// ---- reader -------------------------------------------------------------------------------

QString CsvDecode(const QByteArray& bytes, TCsvEncoding encoding)
{
    if (encoding == ceWindows1252 && !bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeWindows1252(bytes);
    if (encoding == ceUtf8Strict) {
        int line = 0;
        QString text = DecodeUtf8Strict(bytes, line);
        if (line != 0)
            ECsvError::ThrowFmt(QStringLiteral("Zeile %1: Der Text ist kein gültiges UTF-8 (beschädigte Zeichen)."), line);
        return text;
    }
    return DecodeTextAuto(bytes);
}

TCsvReader::TCsvReader(const QByteArray& bytes, const TCsvDialect& dialect)
    : m_dialect(dialect), m_text(CsvDecode(bytes, dialect.encoding))
{
    if (m_text.startsWith(QChar(0xFEFF)))
        m_pos = 1;
}

bool TCsvReader::AtLineEnd() const { return m_pos >= m_text.size() || isLineBreak(m_text[m_pos]); }

void TCsvReader::SkipLineEnd()
{
    if (m_pos >= m_text.size())
        return;
    if (m_text[m_pos] == QLatin1Char('\r')) {
        ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
            ++m_pos;
    } else {
        ++m_pos;
    }
    ++m_line;
}

bool TCsvReader::NextRecord(QVector<TCsvField>& fields)
{
    fields.clear();
    if (!ReadRecord(m_views))
        return false;
    fields.reserve(qsizetype(m_views.size()));
    for (const TCsvFieldView& view : m_views) {
        TCsvField field;
        field.null = view.null;
        field.quoted = view.quoted;
        if (view.quoted)
            field.text = view.text.isEmpty() ? QString(QLatin1String("")) : view.text.toString();
        else if (!view.null)
            field.text = view.text.toString();
        fields.push_back(std::move(field));
    }
    return true;
}

bool TCsvReader::NextRecord(std::vector<TCsvFieldView>& fields)
{
    return ReadRecord(fields);
}

bool TCsvReader::ReadRecord(std::vector<TCsvFieldView>& fields)
{
    fields.clear();
    m_buffer.resize(0);
    m_buffered.clear();
    for (;;) {
        if (m_pos >= m_text.size())
            return false;
        if (m_dialect.comment.isNull() || m_text[m_pos] != m_dialect.comment)
            break;
        while (!AtLineEnd())
            ++m_pos;
        SkipLineEnd();
    }
    m_recordLine = m_line;
    const char16_t quote = m_dialect.quote.unicode();
    for (;;) {
        fields.emplace_back();
        TCsvFieldView& field = fields.back();
        if (m_pos < m_text.size() && m_text[m_pos].unicode() == quote)
            ReadQuoted(field, fields.size() - 1);
        else
            ReadUnquoted(field);
        if (m_pos >= m_text.size() || isLineBreak(m_text.constData()[m_pos])) {
            SkipLineEnd();
            break;
        }
        ++m_pos;  // the delimiter
    }
    // The buffer has its final place only now.
    for (std::size_t i = 0; i < m_buffered.size(); ++i) {
        const qsizetype end = i + 1 < m_buffered.size() ? m_buffered[i + 1].start : m_buffer.size();
        fields[m_buffered[i].field].text =
            QStringView(m_buffer.constData() + m_buffered[i].start, end - m_buffered[i].start);
    }
    return true;
}

void TCsvReader::ReadQuoted(TCsvFieldView& field, std::size_t index)
{
    field.null = false;
    field.quoted = true;
    const int startLine = m_line;
    ++m_pos;
    const qsizetype n = m_text.size();
    const QChar* data = m_text.constData();
    const char16_t quote = m_dialect.quote.unicode();
    const char16_t escape = m_dialect.escape.unicode();
    // Until the first quote pair or escape the text is a plain part of the input and needs no
    // copy; from there on the decoded text goes to the buffer.
    const qsizetype begin = m_pos;
    qsizetype run = m_pos;  // start of the characters not yet copied to the buffer
    bool decoded = false;
    const auto toBuffer = [&](qsizetype end) {
        if (!decoded) {
            decoded = true;
            m_buffered.push_back({index, m_buffer.size()});
        }
        if (end > run)
            m_buffer.append(data + run, end - run);
    };
    for (;;) {
        if (m_pos >= n)
            ECsvError::ThrowFmt(QStringLiteral("Zeile %1: Das Anführungszeichen wird nicht geschlossen."),
                                QString::number(startLine));
        const char16_t u = data[m_pos].unicode();
        if (u == quote) {
            if (m_pos + 1 < n && data[m_pos + 1].unicode() == quote) {
                toBuffer(m_pos);
                m_buffer += QChar(quote);
                m_pos += 2;
                run = m_pos;
                continue;
            }
            if (decoded)
                toBuffer(m_pos);
            ++m_pos;
            break;
        }
        if (u == escape && m_pos + 2 < n && hexValue(data[m_pos + 1]) >= 0 && hexValue(data[m_pos + 2]) >= 0) {
            toBuffer(m_pos);
            m_buffer += QChar(char16_t(hexValue(data[m_pos + 1]) * 16 + hexValue(data[m_pos + 2])));
            m_pos += 3;
            run = m_pos;
            continue;
        }
        if (u == '\n' || (u == '\r' && !(m_pos + 1 < n && data[m_pos + 1] == QLatin1Char('\n'))))
            ++m_line;
        ++m_pos;
    }
    if (!decoded)
        field.text = QStringView(data + begin, m_pos - 1 - begin);
    while (m_pos < n && m_text[m_pos] == QLatin1Char(' ') && m_dialect.delimiter != QLatin1Char(' '))
        ++m_pos;
    if (!AtLineEnd() && m_text[m_pos] != m_dialect.delimiter)
        ECsvError::ThrowFmt(QStringLiteral("Zeile %1: Nach dem schließenden Anführungszeichen folgt \"%2\" statt "
                                           "eines Trennzeichens."),
                            QString::number(m_line), QString(m_text[m_pos]));
}

void TCsvReader::ReadUnquoted(TCsvFieldView& field)
{
    const char16_t* data = reinterpret_cast<const char16_t*>(m_text.constData());
    const char16_t* p = data + m_pos;
    const char16_t* const end = data + m_text.size();
    const char16_t delimiter = m_dialect.delimiter.unicode();
    while (p < end && *p != delimiter && *p != '\r' && *p != '\n')
        ++p;
    const qsizetype start = m_pos;
    m_pos = p - data;
    field.quoted = false;
    field.null = m_pos == start;
    if (!field.null)
        field.text = QStringView(data + start, m_pos - start);
}

// ---- value texts --------------------------------------------------------------------------

QString CsvFloatText(double value)
{
    if (!std::isfinite(value))
        return FloatToStrNeutral(value);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString CsvDateText(const QDate& value) { return value.toString(QStringLiteral("yyyy-MM-dd")); }

QString CsvTimeText(const QTime& value)
{
    return value.toString(value.msec() != 0 ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

QString CsvDateTimeText(const QDateTime& value)
{
    return CsvDateText(value.date()) + QLatin1Char('T') + CsvTimeText(value.time());
}

namespace {

// The common case of a stored float, without the allocations of the general path.
bool FastFloat(QStringView text, double& value)
{
    const qsizetype n = text.size();
    if (n == 0 || n > 40)
        return false;
    char buffer[41];
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (!((u >= '0' && u <= '9') || u == '.' || u == '-' || u == 'e' || u == 'E' || u == '+'))
            return false;
        buffer[i] = char(u);
    }
    const char* begin = buffer;
    if (*begin == '+')
        ++begin;
    double v = 0;
    const auto [end, error] = std::from_chars(begin, buffer + n, v);
    if (error != std::errc() || end != buffer + n || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// The common case of a stored integer: an optional minus and at most 18 digits, which cannot
// overflow and read the same by every path.
bool FastInteger(QStringView text, qint64& value)
{
    const qsizetype n = text.size();
    const QChar* p = text.data();
    qsizetype i = 0;
    bool negative = false;
    if (n > 0 && p[0] == QLatin1Char('-')) {
        negative = true;
        i = 1;
    }
    if (n == i || n - i > 18)
        return false;
    qint64 v = 0;
    for (; i < n; ++i) {
        const char16_t u = p[i].unicode();
        if (u < '0' || u > '9')
            return false;
        v = v * 10 + (u - '0');
    }
    value = negative ? -v : v;
    return true;
}

} // namespace

bool CsvToFloat(QStringView text, double& value)
{
    if (FastFloat(text, value))
        return true;
    const QString t = text.trimmed().toString();
    if (TryStrToFloatNeutral(t, value))
        return true;
    if (t.compare(QLatin1String("NAN"), Qt::CaseInsensitive) == 0) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (t.compare(QLatin1String("INF"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("+INF"), Qt::CaseInsensitive) == 0) {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    if (t.compare(QLatin1String("-INF"), Qt::CaseInsensitive) == 0) {
        value = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('.'))) {
        QString p = t;
        p.replace(QLatin1Char(','), QLatin1Char('.'));
        return TryStrToFloatNeutral(p, value);
    }
    return false;
}

bool CsvToInteger(QStringView text, qint64& value)
{
    if (FastInteger(text, value))
        return true;
    const QStringView t = text.trimmed();
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (ok) {
        value = v;
        return true;
    }
    double d = 0;
    if (CsvToFloat(t, d) && std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
        value = qint64(d);
        return true;
    }
    return false;
}

bool CsvToBoolean(QStringView text, bool& value, const TCsvDialect& dialect)
{
    // The written forms, without the case-blind comparisons; the false text only when no true
    // form could claim it first.
    if (text == dialect.trueText) {
        value = true;
        return true;
    }
    if (text == dialect.falseText && dialect.falseText.compare(dialect.trueText, Qt::CaseInsensitive) != 0
        && dialect.falseText.compare(QLatin1String("true"), Qt::CaseInsensitive) != 0
        && dialect.falseText != QLatin1String("1")) {
        value = false;
        return true;
    }
    const QStringView t = text.trimmed();
    if (t.compare(dialect.trueText, Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || t == QLatin1String("1")) {
        value = true;
        return true;
    }
    if (t.compare(dialect.falseText, Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
        || t == QLatin1String("0")) {
        value = false;
        return true;
    }
    return false;
}

namespace {

// Digits at p[0..count) as a number; -1 when one is no digit.
int Digits(const QChar* p, int count)
{
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t u = p[i].unicode();
        if (u < '0' || u > '9')
            return -1;
        v = v * 10 + (u - '0');
    }
    return v;
}

// The written forms "yyyy-MM-dd", "HH:mm:ss" and "HH:mm:ss.zzz" read directly; anything else
// (and a value out of range) is left to the general parsers.
bool FastDate(QStringView t, QDate& value)
{
    if (t.size() != 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-'))
        return false;
    const int y = Digits(t.data(), 4), m = Digits(t.data() + 5, 2), d = Digits(t.data() + 8, 2);
    if (y < 1 || m < 0 || d < 0)
        return false;
    const QDate date(y, m, d);
    if (!date.isValid())
        return false;
    value = date;
    return true;
}

bool FastTime(QStringView t, QTime& value)
{
    if ((t.size() != 8 && t.size() != 12) || t[2] != QLatin1Char(':') || t[5] != QLatin1Char(':'))
        return false;
    const int h = Digits(t.data(), 2), m = Digits(t.data() + 3, 2), s = Digits(t.data() + 6, 2);
    int ms = 0;
    if (t.size() == 12) {
        if (t[8] != QLatin1Char('.'))
            return false;
        ms = Digits(t.data() + 9, 3);
    }
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || ms < 0)
        return false;
    value = QTime(h, m, s, ms);
    return true;
}

} // namespace

bool CsvToDate(const QString& text, QDate& value)
{
    if (FastDate(text, value))
        return true;
    const QString t = text.trimmed();
    for (const char* format : {"yyyy-MM-dd", "yyyy/MM/dd", "yyyyMMdd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid()) {
            value = d;
            return true;
        }
    }
    return TryStrToDate(t, value);
}

bool CsvToTime(const QString& text, QTime& value)
{
    if (FastTime(text, value))
        return true;
    const QString t = text.trimmed();
    for (const char* format : {"HH:mm:ss", "HH:mm:ss.zzz", "HH:mm"}) {
        const QTime v = QTime::fromString(t, QLatin1String(format));
        if (v.isValid()) {
            value = v;
            return true;
        }
    }
    return TryStrToTime(t, value);
}

bool CsvToDateTime(const QString& text, QDateTime& value)
{
    {
        const QStringView t(text);
        QDate d;
        QTime tm;
        if (t.size() > 11 && t[10] == QLatin1Char('T') && FastDate(t.left(10), d) && FastTime(t.mid(11), tm)) {
            value = QDateTime(d, tm);
            return true;
        }
    }
    const QString t = text.trimmed();
    qsizetype split = t.indexOf(QLatin1Char('T'));
    if (split < 0)
        split = t.indexOf(QLatin1Char(' '));
    QDate d;
    if (split < 0) {
        if (!CsvToDate(t, d))
            return false;
        value = QDateTime(d, QTime(0, 0));
        return true;
    }
    QTime tm;
    if (!CsvToDate(t.left(split), d) || !CsvToTime(t.mid(split + 1), tm))
        return false;
    value = QDateTime(d, tm);
    return true;
}

bool CsvToBytes(const QString& text, QByteArray& value)
{
    const auto result = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    value = *result;
    return true;
}
