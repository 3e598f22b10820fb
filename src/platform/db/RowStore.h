#pragma once
// The shared row store behind a master table and its twins, and read access to one row.
//
// A store holds the column definitions and the rows of one table. Every view (TMemTable) on it
// sees the same rows; the store tells all of them of every change. Rows keep a store-wide
// identity (TRowId, never reused, rising with every new row), which is also the natural order:
// the order in which rows were added.
//
// Seams for the change log and for persistence: IRowStoreListener hears every posted insert,
// modification and deletion with the values before and after; IRowPersistence may refuse a
// write before the store changes (catalogue tables write through to their database).

#include "platform/db/ColumnStore.h"
#include "platform/db/FieldDef.h"

#include <QVariant>
#include <QVector>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class TMemTable;
class TRowStore;

using TRowId = quint64;  // 0: no row
constexpr TRowId NoRow = 0;

// A row of a store: its identity and the slot of its cells in the store's columns. The
// address of a stored row stays the same while the row exists.
struct TRow {
    TRowId id = NoRow;
    quint32 slot = 0;
};

// Read access to one row: a stored row, or the edit buffer of a view. Calculated columns are
// computed on every read. A TRowRef of a stored row reads the row's current values; it is valid
// until the row is removed.
class TRowRef {
public:
    TRowRef() = default;
    // An edit buffer (or any list of values in column order).
    TRowRef(const TRowStore* store, const QVector<QVariant>* values, TRowId id)
        : m_store(store), m_values(values), m_id(id) {}
    // A stored row.
    TRowRef(const TRowStore* store, const TRow& row) : m_store(store), m_slot(row.slot), m_id(row.id), m_stored(true) {}

    bool IsValid() const { return m_store && (m_values || m_stored); }
    TRowId Id() const { return m_id; }  // NoRow for a row being inserted
    const TFieldDefs& Fields() const;
    int FieldIndex(const QString& name) const;  // -1 when unknown

    QVariant Value(int field) const;
    // The stored value; null for calculated columns.
    QVariant StoredValue(int field) const;
    QVariant Value(const QString& name) const;  // throws EDatabaseError for an unknown name
    bool IsNull(int field) const;
    // Reads of a null give "", 0 and false.
    QString AsString(int field) const;
    double AsFloat(int field) const;
    qint64 AsInteger(int field) const;
    bool AsBoolean(int field) const;
    // The stored values only (calculated columns null), for writers that copy whole rows.
    QVector<QVariant> StoredValues() const;
    // A stored row: the slot of its cells in the store's columns (TRowStore::Cells).
    bool IsStored() const { return m_stored; }
    quint32 Slot() const { return m_slot; }

private:
    // The column of a stored row's field that keeps its own cells; null otherwise (an edit
    // buffer, a calculated or unknown field).
    const TColumn* StoredColumn(int field) const;

    const TRowStore* m_store = nullptr;
    const QVector<QVariant>* m_values = nullptr;
    quint32 m_slot = 0;
    TRowId m_id = NoRow;
    bool m_stored = false;
};

using TRowPredicate = std::function<bool(const TRowRef&)>;
using TCalcFunction = std::function<QVariant(const TRowRef&)>;

class IRowStoreListener {
public:
    virtual ~IRowStoreListener() = default;
    // Called after the store changed and before any view is told, in the order of the post.
    virtual void RowInserted(const TRowRef& row) { (void)row; }
    virtual void RowModified(const TRowRef& row, const QVector<QVariant>& oldValues)
    {
        (void)row;
        (void)oldValues;
    }
    // The row is still readable during the call.
    virtual void RowDeleted(const TRowRef& row) { (void)row; }
    // Every row was removed at once (EmptyTable, closing the master).
    virtual void StoreEmptied() {}
    // Rows were bulk-loaded (LoadRow, LoadRows: stream readers, copies); the change log takes
    // the loaded state as its new base.
    virtual void RowsLoaded() {}
};

class IRowPersistence {
public:
    virtual ~IRowPersistence() = default;
    // Called before the store changes; an exception refuses the write and leaves the row as it was.
    virtual void PersistInsert(const TRowRef& newRow) = 0;
    virtual void PersistModify(const TRowRef& oldRow, const TRowRef& newRow) = 0;
    virtual void PersistDelete(const TRowRef& oldRow) = 0;
};

class TRowStore {
public:
    explicit TRowStore(TFieldDefs fields);
    ~TRowStore();
    TRowStore(const TRowStore&) = delete;
    TRowStore& operator=(const TRowStore&) = delete;

    const TFieldDefs& Fields() const { return m_fields; }
    int RowCount() const { return int(m_rows.size()); }
    // Every row in natural order, regardless of any view's filter, range or master.
    QVector<TRowRef> AllRows() const;
    const TRow* Row(TRowId id) const;
    TRowRef RowRef(TRowId id) const;

    // Bulk loading (stream readers, copies): the rows are added without events, listeners or
    // persistence; values are brought to the column types and texts cut to their size. Every
    // view is told once per call; its cursor goes to its first row.
    TRowId LoadRow(const QVector<QVariant>& values);
    void LoadRows(const QVector<QVector<QVariant>>& rows);
    // The same for rows parsed into columns of this store's fields, each value already of its
    // column's storage type and size (what TFieldDef::Coerce gives), as the stream reader makes
    // them: the cells are taken as they are.
    void AdoptRows(TColumnBlock&& rows);
    // The cells of every row, by column; a stored row's TRowRef::Slot addresses them.
    const TColumnBlock& Cells() const { return m_cells; }
    // The stored values of a row (calculated columns null).
    QVector<QVariant> Values(const TRow& row) const { return m_cells.Values(row.slot); }
    TRowRef Ref(const TRow& row) const { return TRowRef(this, row); }

    // The computation of a calculated column, shared by the master and its twins.
    void SetCalculation(const QString& field, TCalcFunction calc);
    const TCalcFunction* Calculation(int field) const;

    // Listeners are not owned; remove one before it dies.
    void AddListener(IRowStoreListener* listener);
    void RemoveListener(IRowStoreListener* listener);
    void SetPersistence(IRowPersistence* persistence) { m_persistence = persistence; }
    IRowPersistence* Persistence() const { return m_persistence; }

    // Rises with every change of the rows; no two states of any stores share one.
    quint64 Generation() const { return m_generation; }

private:
    friend class TMemTable;

    TRowId Insert(const QVector<QVariant>& values);
    void Modify(TRowId id, const QVector<QVariant>& values);
    void Remove(TRowId id);
    void Empty();
    QVector<QVariant> Prepared(const QVector<QVariant>& values) const;
    std::size_t Position(TRowId id) const;  // m_rows.size() when not there
    TRow& NewRow(const QVector<QVariant>& values);  // cells written, not yet in m_rows
    void AttachView(TMemTable* view);
    void DetachView(TMemTable* view);
    std::vector<TMemTable*> ViewsSnapshot() const { return m_views; }
    std::vector<IRowStoreListener*> ListenersSnapshot() const { return m_listeners; }

    TFieldDefs m_fields;
    TColumnBlock m_cells;
    std::deque<TRow> m_slots;            // by slot; a free slot has no id
    std::vector<quint32> m_freeSlots;
    std::vector<TRow*> m_rows;           // the stored rows by rising id
    std::vector<TCalcFunction> m_calcs;  // up to the last calculated column that has one
    std::vector<TMemTable*> m_views;
    std::vector<IRowStoreListener*> m_listeners;
    IRowPersistence* m_persistence = nullptr;
    TRowId m_nextId = 1;
    quint64 m_generation;
};
