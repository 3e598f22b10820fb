#pragma once
// Reads of the project's single-row tables, of a variant's row and of its result record for the
// proof and result sections: a missing table, row or field reads as null, so that an older project prints its
// defaults instead of failing the report.

#include "platform/db/MemTable.h"

#include <QVariant>

class TProjektDokument;
struct TPCommonDaten;

// The variant's result record; an empty one outside the variants.
const TPCommonDaten& Ergebnisdaten(const TProjektDokument& doc, int variante);
// The program line of the head of a result form: the first three numbers of the version text,
// in brackets where the form has them, with its paragraph end.
QString Programmzeile(const QString& version, bool klammern = false);

// The field of the row key = value, the first row without a key.
inline QVariant Projektfeld(TMemTable& table, const QString& field, const QString& keyField = QString(), int key = 0)
{
    if (!table.Active() || table.FieldIndex(field) < 0)
        return {};
    TRowId id = NoRow;
    if (keyField.isEmpty()) {
        const auto rows = table.Rows(rsAllRows);
        if (rows.isEmpty())
            return {};
        id = rows.first().Id();
    } else {
        id = table.Lookup(keyField, {key});
    }
    if (id == NoRow)
        return {};
    return table.Store().RowRef(id).Value(field);
}
