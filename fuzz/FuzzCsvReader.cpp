// CSV streams come from project files, reference files and old containers that users bring:
// no byte sequence may crash, hang or leak the reader.

#include "platform/db/ChangeLog.h"
#include "platform/db/CsvDialect.h"
#include "platform/db/CsvStream.h"

#include <cstddef>
#include <cstdint>

namespace {

void ReadWith(const QByteArray& bytes, const TCsvDialect& dialect)
{
    try {
        TCsvReader reader(bytes, dialect);
        QVector<TCsvField> fields;
        while (reader.NextRecord(fields)) {
            // Converting every field of long records would spend the run on date parsing: the
            // first fields of each record see every conversion, the reader sees all of them.
            for (qsizetype k = 0; k < fields.size() && k < 16; ++k) {
                const TCsvField& f = fields[k];
                qint64 i;
                double d;
                bool b;
                QDate date;
                QTime time;
                QDateTime dt;
                QByteArray blob;
                CsvToInteger(f.text, i);
                CsvToFloat(f.text, d);
                CsvToBoolean(f.text, b, dialect);
                CsvToDate(f.text, date);
                CsvToTime(f.text, time);
                CsvToDateTime(f.text, dt);
                CsvToBytes(f.text, blob);
            }
        }
    } catch (const EBaseException&) {
    }
}

// The table loader on top: header matching, defaults and every field type's conversion.
void LoadInto(const QByteArray& bytes, const TCsvStreamFormat& format)
{
    TMemTable table(QStringLiteral("Fuzz"));
    table.SetFields(QStringLiteral("`ID` int; `Kurz` int16; `Gross` int64; `Bezeichnung` text 10; `Abk` atext 2; "
                                   "`Notiz` memo; `Alt` amemo; `Flaeche` float = 0,5 [0..1]; `Drucken` bool = TRUE; "
                                   "`Von` date; `Zeit` time; `Stand` datetime; `GUID` guid; `Bild` blob; "
                                   "`Doppelt` float calculated"));
    table.Open();
    TChangeLog log(table);
    try {
        LoadTableFromCsv(table, bytes, format);
        // what was read must write and read again
        const QByteArray again = SaveTableToCsv(table, format);
        TMemTable back;
        back.CopyStructure(table);
        LoadTableFromCsv(back, again, format);
        if (back.RecordCount() != table.RecordCount())
            __builtin_trap();
    } catch (const EBaseException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TCsvDialect utf8;
    ReadWith(bytes, utf8);
    TCsvDialect ansi;
    ansi.encoding = ceWindows1252;
    ansi.comment = QLatin1Char(' ');
    ReadWith(bytes, ansi);
    TCsvDialect tab;
    tab.delimiter = QLatin1Char('\t');
    ReadWith(bytes, tab);
    LoadInto(bytes, CsvFormatVariantTables());
    LoadInto(bytes, CsvFormatReferenceANSI());
    return 0;
}
