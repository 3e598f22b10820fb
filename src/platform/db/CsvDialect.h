#pragma once
// The byte dialect of the tables' CSV streams (project file members, reference files, the
// tables inside old project containers), with its writer and its reader.
//
// Writing:
// - UTF-8 without byte-order mark, or Windows-1252 for the ANSI formats (characters outside
//   that code page become "?").
// - One record per line, ended by CR LF; fields separated by the delimiter (",", or a tab).
// - The first record is the header: the field names, quoted like texts.
// - Null is nothing between two delimiters. Texts and memos are always quoted, also when empty,
//   so "" is an empty text and distinct from null. Inside the quotes the escape character
//   writes "%" + two hex digits for itself, the quote character, CR, LF and every other control
//   character; nothing else is escaped.
// - Integers in decimal; floats in the shortest form that reads back exactly, with the point
//   ("0.1", "-0", "1e+20"; "INF", "-INF", "NAN"); Booleans "True" / "False"; dates
//   "yyyy-MM-dd"; times "HH:mm:ss", with ".zzz" when there are milliseconds; date-times
//   "yyyy-MM-ddTHH:mm:ss[.zzz]"; blobs as quoted Base64.
//
// Reading accepts more, so that files of older versions and hand-edited files open:
// - a UTF-8 byte-order mark; for UTF-8 formats bytes that are no valid UTF-8 are read as
//   Windows-1252; the ANSI formats read Windows-1252 unless the text starts with a UTF-8 mark;
// - LF or a lone CR as record end; raw line breaks inside quotes; a doubled quote inside
//   quotes as one quote; an escape character not followed by two hex digits as itself;
//   blanks between a closing quote and the next delimiter; unquoted texts;
// - lines that start with the comment character (when one is set) are skipped;
// - numbers with the decimal comma when they hold no point, integers written as integral
//   floats ("3.0"), Booleans "true"/"false"/"1"/"0" in any case, dates "yyyy/MM/dd",
//   "yyyyMMdd" and German "dd.MM.yyyy", times "HH:mm", date-times with a blank for the "T".
// A quote that is never closed, or text between a closing quote and the delimiter, is an error
// naming the line.

#include "platform/os/Errors.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QStringView>
#include <QVector>
#include <vector>

// A CSV text that does not parse, or a value in it that does not convert.
TRV_DECLARE_EXCEPTION(ECsvError)

// ceUtf8 falls back to Windows-1252 for a text that is not UTF-8 as a whole (older files);
// ceUtf8Strict is for texts this program wrote and refuses damaged bytes with their line.
enum TCsvEncoding { ceUtf8, ceWindows1252, ceUtf8Strict };

struct TCsvDialect {
    QChar quote = QLatin1Char('"');
    QChar delimiter = QLatin1Char(',');
    QChar escape = QLatin1Char('%');
    QChar comment;  // null: none
    TCsvEncoding encoding = ceUtf8;
    QString trueText = QStringLiteral("True");
    QString falseText = QStringLiteral("False");
};

class TCsvWriter {
public:
    explicit TCsvWriter(const TCsvDialect& dialect);

    void Null();
    void Text(const QString& text);
    void Integer(qint64 value);
    void Float(double value);
    void Boolean(bool value);
    void Date(const QDate& value);
    void Time(const QTime& value);
    void DateTime(const QDateTime& value);
    void Bytes(const QByteArray& value);
    // By the stored type: QString, the integers, double, bool, QDate, QTime, QDateTime,
    // QByteArray; null or invalid values are null.
    void Value(const QVariant& value);
    void EndRecord();

    // The encoded bytes of every record written so far.
    QByteArray Bytes() const;

private:
    void Separate();
    void Unquoted(const QString& text);

    TCsvDialect m_dialect;
    QString m_text;
    bool m_atRecordStart = true;
};

struct TCsvField {
    bool null = true;
    bool quoted = false;
    QString text;  // escapes decoded
};

// A field as the reader found it, without a copy of its text: the characters lie in the
// reader's decoded text, or in its buffer when quotes or escapes were decoded. Valid until the
// next record is read.
struct TCsvFieldView {
    bool null = true;
    bool quoted = false;
    QStringView text;  // escapes decoded; empty (not null) for a quoted empty text
};

class TCsvReader {
public:
    TCsvReader(const QByteArray& bytes, const TCsvDialect& dialect);

    // The next record; false at the end of the text. An empty line gives one null field.
    // Throws ECsvError naming the line.
    bool NextRecord(QVector<TCsvField>& fields);
    // The same, for readers that convert the texts at once and need no copies of them.
    bool NextRecord(std::vector<TCsvFieldView>& fields);
    // The line on which the last record began, 1-based.
    int Line() const { return m_recordLine; }

private:
    // A field whose decoded text lies in the buffer, which may still grow while the record is read.
    struct TBuffered {
        std::size_t field;
        qsizetype start;
    };

    bool ReadRecord(std::vector<TCsvFieldView>& fields);
    bool AtLineEnd() const;
    void SkipLineEnd();
    void ReadQuoted(TCsvFieldView& field, std::size_t index);
    void ReadUnquoted(TCsvFieldView& field);

    TCsvDialect m_dialect;
    QString m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_recordLine = 0;
    QString m_buffer;                    // decoded texts of the current record
    std::vector<TBuffered> m_buffered;   // the fields whose text is in the buffer
    std::vector<TCsvFieldView> m_views;  // for the copying NextRecord
};

// The text conversions of the dialect, for values read from a field's text (see above).
bool CsvToInteger(QStringView text, qint64& value);
bool CsvToFloat(QStringView text, double& value);
bool CsvToBoolean(QStringView text, bool& value, const TCsvDialect& dialect);
bool CsvToDate(const QString& text, QDate& value);
bool CsvToTime(const QString& text, QTime& value);
bool CsvToDateTime(const QString& text, QDateTime& value);
bool CsvToBytes(const QString& text, QByteArray& value);

QString CsvFloatText(double value);
QString CsvDateText(const QDate& value);
QString CsvTimeText(const QTime& value);
QString CsvDateTimeText(const QDateTime& value);

// The text of the bytes as the dialect reads it (byte-order mark and code page handled).
QString CsvDecode(const QByteArray& bytes, TCsvEncoding encoding);
