#pragma once
// Row versions of a table ("versioning"): which rows were inserted, modified or deleted since
// the last check point, with each modified row's values at that check point.
//
// A TChangeLog listens to the row store of the table it is made for and so hears the posts of
// the master and of every twin. Rules of the log:
// - insert, then modify: still inserted; insert, then delete: unchanged (visited by the
//   unchanged hook with the row's last values);
// - modify, modify: modified, with the values of the check point; modify, then delete: deleted;
// - CheckPoint makes the current values the base and empties the log; stream loads and bulk
//   copies (TRowStore::LoadRows) check-point by themselves, so loaded rows never count as
//   changes; emptying the store starts from an empty base as well.
// Resolve visits the logged rows in their natural order and calls the hook of a delta handler
// that matches each row's status; during the hook the handler reads the fields, their current
// values and their values at the check point.
//
// The log follows the table it is made for: when the table gets new fields (and so a new store)
// the log listens to the new store from an empty base; once the table is destroyed the log is
// empty and hears nothing. Table and log may end in either order.

#include "platform/db/MemTable.h"
#include "platform/db/RowStore.h"

#include <map>
#include <memory>

class TChangeLog;

enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };

// Base of the handlers that read a change log. The hooks do nothing unless overridden.
class TCustomDeltaHandler {
public:
    virtual ~TCustomDeltaHandler() = default;

    // The row being resolved, valid during a hook only.
    TRowId RowId() const { return m_id; }
    int FieldCount() const;
    const TFieldDef& Field(int index) const;
    int FieldIndex(const QString& name) const;  // -1 when unknown; without regard to case
    // The current value (a deleted row: its value when it was deleted).
    QVariant Value(int index) const;
    // The value at the last check point; null for an inserted row.
    QVariant OrigValue(int index) const;

    // retry comes in false; a hook that sets it is called again for the same row (a few
    // times at most). state is the row's status; the log does not read it back.
    virtual void InsertRecord(bool& retry, TUpdateStatus& state);
    virtual void DeleteRecord(bool& retry, TUpdateStatus& state);
    virtual void ModifyRecord(bool& retry, TUpdateStatus& state);
    virtual void UnmodifiedRecord(bool& retry, TUpdateStatus& state);

private:
    friend class TChangeLog;
    const TFieldDefs* m_fields = nullptr;
    const QVector<QVariant>* m_current = nullptr;
    const QVector<QVariant>* m_orig = nullptr;
    TRowId m_id = NoRow;
};

class TChangeLog : private IRowStoreListener, private ITableLifetimeListener {
public:
    // Listens to the store of table (a master or a twin) from now on; versioning is on.
    explicit TChangeLog(TMemTable& table);
    ~TChangeLog() override;
    TChangeLog(const TChangeLog&) = delete;
    TChangeLog& operator=(const TChangeLog&) = delete;

    // Switching versioning off forgets the log; on starts from the current rows.
    void SetEnabled(bool enabled);
    bool Enabled() const { return m_enabled; }

    void CheckPoint();
    bool IsEmpty() const { return m_entries.empty(); }
    int ChangeCount() const { return int(m_entries.size()); }
    // usUnmodified for a row the log does not hold.
    TUpdateStatus Status(TRowId id) const;
    // The values at the check point of a modified or deleted row; empty otherwise.
    QVector<QVariant> OrigValues(TRowId id) const;

    // Calls the handler's hook for every logged row, in natural order. The handler may write
    // to the table meanwhile; the rows visited are those logged when Resolve began.
    void Resolve(TCustomDeltaHandler& handler) const;

private:
    struct TEntry {
        TUpdateStatus status = usUnmodified;
        QVector<QVariant> orig;  // at the check point (modified, deleted)
        QVector<QVariant> last;  // values when the row was deleted
    };

    void RowInserted(const TRowRef& row) override;
    void RowModified(const TRowRef& row, const QVector<QVariant>& oldValues) override;
    void RowDeleted(const TRowRef& row) override;
    void StoreEmptied() override;
    void RowsLoaded() override;
    void StoreReplaced(TMemTable& table) override;
    void DataSetDestroyed(TMemTable& table) override;

    TMemTable* m_table;
    std::shared_ptr<TRowStore> m_store;  // shared, so a store the table let go is left safely
    bool m_enabled = true;
    std::map<TRowId, TEntry> m_entries;
};
