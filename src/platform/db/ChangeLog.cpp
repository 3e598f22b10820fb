#include "platform/db/ChangeLog.h"

#include <vector>

namespace {

// A handler that keeps asking for a retry must not hang the resolve.
constexpr int kMaxAttempts = 8;

} // namespace

int TCustomDeltaHandler::FieldCount() const { return m_fields ? m_fields->Count() : 0; }

const TFieldDef& TCustomDeltaHandler::Field(int index) const { return (*m_fields)[index]; }

int TCustomDeltaHandler::FieldIndex(const QString& name) const { return m_fields ? m_fields->IndexOf(name) : -1; }

QVariant TCustomDeltaHandler::Value(int index) const
{
    if (!m_current || index < 0 || index >= m_current->size())
        return QVariant();
    return (*m_current)[index];
}

QVariant TCustomDeltaHandler::OrigValue(int index) const
{
    if (!m_orig || index < 0 || index >= m_orig->size())
        return QVariant();
    return (*m_orig)[index];
}

void TCustomDeltaHandler::InsertRecord(bool&, TUpdateStatus&) {}
void TCustomDeltaHandler::DeleteRecord(bool&, TUpdateStatus&) {}
void TCustomDeltaHandler::ModifyRecord(bool&, TUpdateStatus&) {}
void TCustomDeltaHandler::UnmodifiedRecord(bool&, TUpdateStatus&) {}

TChangeLog::TChangeLog(TMemTable& table) : m_table(&table)
{
    table.Store();  // throws for a table without fields
    m_store = table.SharedStore();
    m_store->AddListener(this);
    table.AddLifetimeListener(this);
}

TChangeLog::~TChangeLog()
{
    if (m_table)
        m_table->RemoveLifetimeListener(this);
    if (m_store)
        m_store->RemoveListener(this);
}

void TChangeLog::StoreReplaced(TMemTable& table)
{
    if (m_store)
        m_store->RemoveListener(this);
    m_entries.clear();
    m_store = table.SharedStore();
    if (m_store)
        m_store->AddListener(this);
}

void TChangeLog::DataSetDestroyed(TMemTable&)
{
    if (m_store)
        m_store->RemoveListener(this);
    m_store.reset();
    m_table = nullptr;
    m_entries.clear();
}

void TChangeLog::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    m_entries.clear();
}

void TChangeLog::CheckPoint() { m_entries.clear(); }

TUpdateStatus TChangeLog::Status(TRowId id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? usUnmodified : it->second.status;
}

QVector<QVariant> TChangeLog::OrigValues(TRowId id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? QVector<QVariant>() : it->second.orig;
}

void TChangeLog::RowInserted(const TRowRef& row)
{
    if (!m_enabled)
        return;
    TEntry entry;
    entry.status = usInserted;
    m_entries[row.Id()] = std::move(entry);
}

void TChangeLog::RowModified(const TRowRef& row, const QVector<QVariant>& oldValues)
{
    if (!m_enabled)
        return;
    // Only the first change since the check point records the base values.
    if (m_entries.count(row.Id()))
        return;
    TEntry entry;
    entry.status = usModified;
    entry.orig = oldValues;
    m_entries[row.Id()] = std::move(entry);
}

void TChangeLog::RowDeleted(const TRowRef& row)
{
    if (!m_enabled)
        return;
    auto it = m_entries.find(row.Id());
    if (it == m_entries.end()) {
        TEntry entry;
        entry.status = usDeleted;
        entry.orig = row.StoredValues();
        entry.last = row.StoredValues();
        m_entries[row.Id()] = std::move(entry);
        return;
    }
    it->second.status = it->second.status == usInserted ? usUnmodified : usDeleted;
    it->second.last = row.StoredValues();
}

void TChangeLog::StoreEmptied() { m_entries.clear(); }

void TChangeLog::RowsLoaded() { m_entries.clear(); }

void TChangeLog::Resolve(TCustomDeltaHandler& handler) const
{
    struct TVisit {
        TRowId id;
        TEntry entry;
    };
    std::vector<TVisit> visits;
    visits.reserve(m_entries.size());
    for (const auto& [id, entry] : m_entries)
        visits.push_back({id, entry});

    // A hook may even end the table; the rows visited stay readable.
    const std::shared_ptr<TRowStore> store = m_store;
    if (!store)
        return;
    const TFieldDefs& fields = store->Fields();
    for (const TVisit& v : visits) {
        QVector<QVariant> current;
        if (v.entry.status == usInserted || v.entry.status == usModified) {
            const TRow* row = store->Row(v.id);
            if (!row)
                continue;  // removed by an earlier hook
            current = store->Values(*row);
        } else {
            current = v.entry.last;
        }
        handler.m_fields = &fields;
        handler.m_current = &current;
        handler.m_orig = &v.entry.orig;
        handler.m_id = v.id;
        TUpdateStatus state = v.entry.status;
        for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
            bool retry = false;
            switch (v.entry.status) {
            case usInserted: handler.InsertRecord(retry, state); break;
            case usModified: handler.ModifyRecord(retry, state); break;
            case usDeleted: handler.DeleteRecord(retry, state); break;
            case usUnmodified: handler.UnmodifiedRecord(retry, state); break;
            }
            if (!retry)
                break;
        }
        handler.m_fields = nullptr;
        handler.m_current = nullptr;
        handler.m_orig = nullptr;
        handler.m_id = NoRow;
    }
}
