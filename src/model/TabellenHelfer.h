#pragma once
// The small helpers the table rules, the after-post processing and the change lists share:
// rows by identity, field values, the designation of a table's rows, and a guard that puts an
// event handler of a table aside for a block.

#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"

#include <QString>
#include <QVariant>
#include <utility>

inline QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

inline int IntOf(const TMemTable& table, const QString& field) { return table.FieldByName(field).AsInteger(); }

// The stored row with the identity, whatever filter the view has (master and twin share the
// store); none when the table has no store.
inline TRowRef RowWithID(const TMemTable& table, int id)
{
    if (!table.HasStore())
        return {};
    const int field = table.Store().Fields().IndexOf(QStringLiteral("ID"));
    for (const TRowRef& row : table.Store().AllRows())
        if (!row.IsNull(field) && row.AsInteger(field) == id)
            return row;
    return {};
}

inline TRowRef RowWithID(const TMemTable* table, int id) { return table ? RowWithID(*table, id) : TRowRef{}; }

inline bool HasRow(const TMemTable* table, int id) { return RowWithID(table, id).IsValid(); }

// The field a rule compares or a message names as a row's designation.
inline QString DesignationField(int tag)
{
    switch (tag) {
    case tagZonen:
    case tagEnergie:
    case tagWbruecken:
    case tagBeleuchtung:
    case tagQNGPositions: return QStringLiteral("Bezeichnung");
    default: return QStringLiteral("Bauteilname");
    }
}

// Equal values, a null equal only to a null.
inline bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a == b;
}

// Puts an event handler aside for a block and gives it back on every exit, so that writes of
// the program itself run no rule.
template <class THandler>
class TDetachedEvent {
public:
    explicit TDetachedEvent(THandler& slot) : m_slot(slot), m_saved(std::move(slot)) { m_slot = nullptr; }
    ~TDetachedEvent() { m_slot = std::move(m_saved); }
    TDetachedEvent(const TDetachedEvent&) = delete;
    TDetachedEvent& operator=(const TDetachedEvent&) = delete;
    // The handler while it is detached, for a call made on purpose.
    const THandler& Saved() const { return m_saved; }

private:
    THandler& m_slot;
    THandler m_saved;
};
