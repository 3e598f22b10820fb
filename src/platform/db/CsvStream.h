#pragma once
// CSV stream formats of the tables: writing a table view as CSV text and loading CSV text into
// a table, in the byte dialect of CsvDialect.h.
//
// Writing: a header with the names of every column that is not calculated (memo and blob
// columns when the format includes them), then the rows of the view in its current order.
// Rows outside the view's range (and master link) are never written; rows that its filter
// hides are written only by the formats that say so.
//
// Loading: columns are matched to fields by header name without regard to case; unknown columns
// are skipped; fields the text lacks get their default (the view's default expression); values
// are converted by the field's type; ranges and required fields are not checked, so files of
// older versions open (ParseCsvRows lists the values outside their column's range for callers
// that decide about them). The rows are appended (callers empty the table first when they
// replace it) in one step: a value that does not convert raises ECsvError naming the row and the
// column and leaves the table as it was. A load is a check point of the change log.

#include "platform/db/CsvDialect.h"
#include "platform/db/MemTable.h"

struct TCsvStreamFormat {
    TCsvDialect dialect;
    bool saveFiltered = false;  // also write rows a filter hides
    bool withMemos = true;      // memo columns written and read
    bool withBlobs = true;      // blob columns written and read
    bool finiteFloats = false;  // reading: NaN and infinity are values that do not convert
};

// Project-level tables of the project file: rows hidden by a filter are not written.
TCsvStreamFormat CsvFormatProjectTables();
// Variant tables of the project file: rows hidden by a filter are written.
TCsvStreamFormat CsvFormatVariantTables();
// Reference files in UTF-8 and in ANSI (Windows-1252), also the streams of old project
// containers: filtered rows written, lines beginning with a blank are comments.
TCsvStreamFormat CsvFormatReferenceUTF8();
TCsvStreamFormat CsvFormatReferenceANSI();
// The tab-separated format of the photo-survey import.
TCsvStreamFormat CsvFormatTabSeparated();

QByteArray SaveTableToCsv(const TMemTable& table, const TCsvStreamFormat& format);
void LoadTableFromCsv(TMemTable& table, const QByteArray& bytes, const TCsvStreamFormat& format);
// The two halves of LoadTableFromCsv. Converting reads only the table's fields and their
// properties, so tables that no one changes meanwhile convert on several threads at once; a
// failure is kept and raised when the rows are adopted, on the table's own thread.
// A value outside the range of its column, or beyond single precision (the calculation's): the
// parsed row, the line of the text and the field; the column is named as the header names it.
struct TCsvRangeCell {
    std::size_t row = 0;
    int line = 0;
    int field = -1;
    QString column;
    double value = 0;
};
struct TCsvRows {
    TColumnBlock rows;  // by column, in the table's field order
    std::exception_ptr error;
    std::vector<TCsvRangeCell> outOfRange;  // row by row, each row's in field order
};
TCsvRows ParseCsvRows(const TMemTable& table, const QByteArray& bytes, const TCsvStreamFormat& format);
void AdoptCsvRows(TMemTable& table, TCsvRows&& parsed);

// The same through a file. Saving writes a temporary file and renames it over the old one.
// Throws EFileError with a German message when the file cannot be read or written.
void SaveTableToCsvFile(const TMemTable& table, const QString& path, const TCsvStreamFormat& format);
void LoadTableFromCsvFile(TMemTable& table, const QString& path, const TCsvStreamFormat& format);
