#pragma once
// Catalogues moved between installations: one catalogue table written as a catalogue packet
// (docs/catalogue-packet.md) and entries taken into a catalogue from a packet, from a CSV file
// of the table engine or from the catalogue file of an older installation.
//
// An import reads and checks its whole source before it writes anything, and writes in one
// catalogue transaction: a source that cannot be read, a refused row or a failing write leaves
// the catalogue as it was.

#include "platform/db/MemTable.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TData;
class IOldMaterialChoice;

// The values of one row by column name.
using TImportValues = QVector<QPair<QString, QVariant>>;

// A source read whole into memory: its rows in a table of the source's own structure and, per
// row (in the table's natural order), its detail rows.
struct TImportSource {
    QString FileName;
    bool FromXml = false;
    std::unique_ptr<TMemTable> Rows;
    std::vector<std::vector<TImportValues>> Details;
    bool HasDetails = false;
    // Fields of the source whose type this program does not know: left out.
    QStringList Unknown;
    bool HasField(const QString& name) const { return Rows && Rows->FindField(name); }
};

// Limits of a source that comes from outside.
constexpr int MaxPacketFields = 1000;
constexpr int MaxPacketRows = 200000;

// Writes every row of the table (and, when given, each one's detail rows, found by detailKey =
// the row's GUID) as a catalogue packet. Raises EFileError when the file cannot be written; the
// previous file stays then.
void WriteCataloguePacket(const TMemTable& table, const TMemTable* details, const QString& detailKey,
                          const QString& fileName);
// The same table as a data packet of the older installations (docs/catalogue-packet.md): its
// field definitions, then its rows, the detail rows nested in a field named after the detail
// table.
void WriteDataPacket(const TMemTable& table, const TMemTable* details, const QString& detailKey,
                     const QString& fileName);
// Reads a packet of either layout; its nested rows are kept when they are named detailsName.
// Raises EFileError with a German message for a file that is no packet, damaged or beyond the
// limits.
TImportSource ReadCataloguePacket(const QString& fileName, const QString& detailsName);
// Reads a CSV file of the table engine into the structure of the catalogue table.
TImportSource ReadCatalogueCsv(const QString& fileName, const TMemTable& table);
// Reads one table of another installation's catalogue file (read only) into the columns that
// both the file and the catalogue table have; the detail table's rows by detailKey.
TImportSource ReadCatalogueFile(const QString& fileName, const QString& sqlTable, const TMemTable& table,
                                const QString& detailSqlTable, const TMemTable* details, const QString& detailKey);

// The fields of the source that the catalogue table cannot place (absent there, or of a type this
// program does not know), and the message naming them.
QStringList UnplacedFields(const TImportSource& source, const TMemTable& table);
QString UnplacedFieldsText(const QStringList& fields);

// One import command.
struct TCatalogueImportTarget {
    QString DataName;
    QString DataField;
    bool CheckGUID = false;
    bool CopyAll = false;
    TMemTable* Table = nullptr;
    TMemTable* Details = nullptr;  // nullptr: none
    QString DetailsName;           // name of the nested rows in a packet
    QString DetailKey;             // the detail table's field holding the entry's GUID
};

// An entry the source offers.
struct TImportOffer {
    int SourceRow = 0;
    QString Key;
    bool Exists = false;
    bool Checked = false;
};

// The selection of the offered entries: sets Checked and the replace option; false cancels.
using TImportChooser = std::function<bool(QList<TImportOffer>& offers, int sourceCount, bool& replace)>;

struct TCatalogueImportResult {
    int Offered = 0;
    int Written = 0;
    bool Cancelled = false;
    QStringList Refused;  // messages of rows that were refused
};

// The entries of the source that the catalogue lacks (and with CopyAll every entry), in source
// order.
QList<TImportOffer> ImportOffers(const TCatalogueImportTarget& target, const TImportSource& source);

// Writes the chosen entries in one transaction of the catalogue; on an error the catalogue is
// as before and the error is raised. Components without BSTMemo in the source are old text
// build-ups and go through ImportOldBauteil; materials ask through choice (nullptr: taken over).
TCatalogueImportResult RunCatalogueImport(TData& data, const TCatalogueImportTarget& target, TImportSource& source,
                                          const TImportChooser& choose, bool silent,
                                          IOldMaterialChoice* choice = nullptr);

// The final message of an import (title "Import").
QString CatalogueImportMessage(const TCatalogueImportTarget& target, const TCatalogueImportResult& result, bool fromXml);

// The build-up text of the current row of a components table brought to the layer JSON when
// it is in the older line form.
void ConvertImportedBuildUp(TMemTable& table);

// Sets "Update" 0 on every row of the catalogue table and reports the count to the message
// pane (the user-change stamp stays off for these posts); the number of rows.
int ClearDBUpdates(TData& data, TMemTable& table);

// A file name of a text-module row that may be used in the text folder: a plain name, no path.
bool IsPlainFileName(const QString& name);
