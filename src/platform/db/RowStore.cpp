/*
 * Keeps the rows of a table in memory: the values lie in a column block, a record per slot holds
 * the row's id, and a list of pointers to these records, sorted by id, gives the row order. A row
 * reference reads either such a slot or a separate buffer of values, so calculations, persistence
 * and listeners see both alike. Single edits go to persistence first, then change the cells, take
 * a new generation and tell listeners before views; a removal tells them while the row is still
 * there. Bulk loading and emptying bypass persistence.
 */
#include "platform/db/RowStore.h"

#include "platform/db/MemTable.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

const TFieldDefs& TRowRef::Fields() const
{
    // An empty reference (no current record) has no fields rather than a dangling store.
    static const TFieldDefs none;
    return m_store ? m_store->Fields() : none;
}

int TRowRef::FieldIndex(const QString& name) const
{
    return m_store ? m_store->Fields().IndexOf(name) : -1;
}

QVariant TRowRef::Value(int field) const
{
    // The upper bound is the buffer's own size when the reference reads a buffer, otherwise the
    // field count. Outside it the result is a null value, not an error.
    if (!IsValid() || field < 0 || field >= (m_values ? int(m_values->size()) : m_store->Fields().Count()))
        return {};
    // The function gets this same reference, so over an edit buffer it calculates from the edited
    // values. It must not read its own field, directly or through another calculation, or the
    // calls never end.
    if (const TCalcFunction* calc = m_store->Calculation(field))
        return (*calc)(*this);
    return m_values ? (*m_values)[field] : m_store->Cells().Value(m_slot, field);
}

const TColumn* TRowRef::StoredColumn(int field) const
{
    // A nullptr sends the callers to Value(). IsNull and AsInteger do not ask for a calculation
    // once they have a column, so a calculated field must end in nullptr here for its function to
    // run.
    if (!m_stored || !m_store || field < 0 || field >= m_store->Cells().ColumnCount())
        return nullptr;
    const TColumn& column = m_store->Cells().Column(field);
    return column.Kind() == TColumn::kNone ? nullptr : &column;
}

bool TRowRef::IsNull(int field) const
{
    // A stored cell is read without making a value of it.
    if (const TColumn* column = StoredColumn(field))
        return column->IsNull(m_slot);
    return Value(field).isNull();
}

// Reads the cell itself and never runs a calculation, unlike Value(). Only a negative index is
// caught here; the caller keeps field below the field count.
QVariant TRowRef::StoredValue(int field) const
{
    if (!IsValid() || field < 0)
        return {};
    return m_values ? (*m_values)[field] : m_store->Cells().Value(m_slot, field);
}

QVector<QVariant> TRowRef::StoredValues() const
{
    if (!IsValid())
        return {};
    if (m_values)
        return *m_values;
    return m_store->Cells().Values(m_slot);
}

QVariant TRowRef::Value(const QString& name) const
{
    const int i = FieldIndex(name);
    // An empty reference knows no field names, so it throws here too, whereas Value(int) returns
    // null for it.
    if (i < 0)
        EDatabaseError::ThrowFmt(QStringLiteral("Feld '%1' nicht gefunden."), name);
    return Value(i);
}

QString TRowRef::AsString(int field) const
{
    if (!IsValid() || field < 0 || field >= Fields().Count())
        return {};
    return Fields()[field].TextFromValue(Value(field));
}

double TRowRef::AsFloat(int field) const
{
    const QVariant v = Value(field);
    if (v.isNull())
        return 0;
    // Text is parsed by the rules of a float field, not by QVariant's own conversion. AsInteger
    // and AsBoolean do the same with their types.
    if (v.typeId() == QMetaType::QString)
        return TFieldDef::Of(QString(), ftFloat).ValueFromText(v.toString()).toDouble();
    return v.toDouble();
}

qint64 TRowRef::AsInteger(int field) const
{
    if (const TColumn* column = StoredColumn(field)) {
        const TColumn::TKind kind = column->Kind();
        // Bool columns are read through Int32 as well. Columns of other kinds, such as floating
        // point, take the slower way through Value() below.
        if (kind == TColumn::kInt32 || kind == TColumn::kBool)
            return column->IsNull(m_slot) ? 0 : column->Int32(m_slot);
        if (kind == TColumn::kInt64)
            return column->IsNull(m_slot) ? 0 : column->Int64(m_slot);
    }
    const QVariant v = Value(field);
    if (v.isNull())
        return 0;
    // Rounds to the nearest integer with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (v.typeId() == QMetaType::Double)
        return qint64(std::llround(v.toDouble()));
    if (v.typeId() == QMetaType::QString)
        return TFieldDef::Of(QString(), ftLargeint).ValueFromText(v.toString()).toLongLong();
    return v.toLongLong();
}

bool TRowRef::AsBoolean(int field) const
{
    const QVariant v = Value(field);
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString)
        return TFieldDef::Of(QString(), ftBoolean).ValueFromText(v.toString()).toBool();
    return v.toBool();
}

namespace {

// One counter for all stores: a generation names one state of one store, even when a store
// takes the place of a freed one.
quint64 NextGeneration()
{
    static std::atomic<quint64> counter{0};
    // The increment comes first, so the first generation is 1 and a cache can use 0 for "nothing
    // seen yet".
    return ++counter;
}

} // namespace

// m_cells is built from m_fields, not from the parameter, which has been moved from by then.
// m_fields must therefore stay declared before m_cells.
TRowStore::TRowStore(TFieldDefs fields)
    : m_fields(std::move(fields)), m_cells(m_fields),
      m_generation(NextGeneration())
{
}

TRowStore::~TRowStore() = default;

QVector<TRowRef> TRowStore::AllRows() const
{
    QVector<TRowRef> rows;
    rows.reserve(qsizetype(m_rows.size()));
    for (const TRow* r : m_rows)
        rows.push_back(TRowRef(this, *r));
    return rows;
}

// Binary search, which needs m_rows in ascending id order. That holds because ids only grow and
// new rows are added at the end. An unknown id gives m_rows.size().
std::size_t TRowStore::Position(TRowId id) const
{
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), id,
                                     [](const TRow* r, TRowId v) { return r->id < v; });
    if (it == m_rows.end() || (*it)->id != id)
        return m_rows.size();
    return std::size_t(it - m_rows.begin());
}

const TRow* TRowStore::Row(TRowId id) const
{
    const std::size_t p = Position(id);
    return p < m_rows.size() ? m_rows[p] : nullptr;
}

TRowRef TRowStore::RowRef(TRowId id) const
{
    const TRow* row = Row(id);
    return row ? TRowRef(this, *row) : TRowRef();
}

// Fills a slot and gives it an id; the caller must still add the row to m_rows. Freed slots are
// reused but ids are not: with rows 5, 6, 7 in slots 0, 1, 2, removing 6 frees slot 1, and the
// next row gets slot 1 with id 8. m_rows points into m_slots, so growing m_slots must not move its
// elements.
TRow& TRowStore::NewRow(const QVector<QVariant>& values)
{
    TRow* row = nullptr;
    if (!m_freeSlots.empty()) {
        row = &m_slots[m_freeSlots.back()];
        m_freeSlots.pop_back();
        m_cells.Set(row->slot, values);
    } else {
        const std::size_t slot = m_cells.Append(values);
        m_slots.push_back(TRow{NoRow, quint32(slot)});
        row = &m_slots.back();
    }
    row->id = m_nextId++;
    return *row;
}

// Brings loaded values to the field list's length and types. With three fields, the second
// calculated, the values {a, b} become {a coerced, null, null}; surplus values are dropped.
QVector<QVariant> TRowStore::Prepared(const QVector<QVariant>& values) const
{
    QVector<QVariant> out(m_fields.Count());
    const int n = qMin(int(values.size()), m_fields.Count());
    for (int i = 0; i < n; ++i)
        if (!m_fields[i].calculated)
            out[i] = m_fields[i].Coerce(values[i]);
    return out;
}

TRowId TRowStore::LoadRow(const QVector<QVariant>& values)
{
    TRow& row = NewRow(Prepared(values));
    m_rows.push_back(&row);
    m_generation = NextGeneration();
    for (IRowStoreListener* l : ListenersSnapshot())
        l->RowsLoaded();
    for (TMemTable* view : ViewsSnapshot())
        view->StoreReset(false);
    return row.id;
}

// Sends one notification for the whole batch, where calling LoadRow repeatedly would reset every
// view for each row.
void TRowStore::LoadRows(const QVector<QVector<QVariant>>& rows)
{
    m_rows.reserve(m_rows.size() + std::size_t(rows.size()));
    for (const auto& values : rows)
        m_rows.push_back(&NewRow(Prepared(values)));
    m_generation = NextGeneration();
    for (IRowStoreListener* l : ListenersSnapshot())
        l->RowsLoaded();
    for (TMemTable* view : ViewsSnapshot())
        view->StoreReset(false);
}

// Takes the cells as they are, without Prepared(), so they must already have the column types. The
// block is empty afterwards, whichever branch ran.
void TRowStore::AdoptRows(TColumnBlock&& rows)
{
    const std::size_t n = rows.RowCount();
    Q_ASSERT(n == 0 || rows.ColumnCount() == m_fields.Count());
    m_rows.reserve(m_rows.size() + n);
    // Only a new or emptied store has no slots, since Remove keeps them for reuse. The column
    // check keeps a block without columns from replacing the store's cells.
    if (m_slots.empty() && rows.ColumnCount() == m_fields.Count()) {
        // The usual case, a table loaded after it was emptied: the parsed columns become the cells.
        m_cells = std::move(rows);
        for (std::size_t slot = 0; slot < n; ++slot) {
            m_slots.push_back(TRow{m_nextId++, quint32(slot)});
            m_rows.push_back(&m_slots.back());
        }
    } else if (m_freeSlots.empty() && rows.ColumnCount() == m_fields.Count() &&
               m_cells.RowCount() == m_slots.size()) {
        // Rows added to rows already there (the zones beside their pseudo-zones): the parsed
        // cells are appended column by column.
        const std::size_t first = m_cells.RowCount();
        // The new cells start at the old row count: with 3 rows present and 2 adopted they get
        // slots 3 and 4. The conditions above make sure that each record's index in m_slots equals
        // its slot, which NewRow relies on when it reuses one.
        m_cells.AppendBlock(rows);
        for (std::size_t slot = first; slot < first + n; ++slot) {
            m_slots.push_back(TRow{m_nextId++, quint32(slot)});
            m_rows.push_back(&m_slots.back());
        }
    } else {
        for (std::size_t slot = 0; slot < n; ++slot)
            m_rows.push_back(&NewRow(rows.Values(slot)));
    }
    rows.Clear();
    m_generation = NextGeneration();
    for (IRowStoreListener* l : ListenersSnapshot())
        l->RowsLoaded();
    for (TMemTable* view : ViewsSnapshot())
        view->StoreReset(false);
}

void TRowStore::SetCalculation(const QString& field, TCalcFunction calc)
{
    const int i = m_fields.IndexOf(field);
    if (i < 0)
        EDatabaseError::ThrowFmt(QStringLiteral("Feld '%1' nicht gefunden."), field);
    if (!std::as_const(m_fields)[i].calculated)  // const: the definitions stay shared
        EDatabaseError::ThrowFmt(QStringLiteral("Feld '%1' ist kein berechnetes Feld."), field);
    if (m_calcs.size() <= std::size_t(i))
        m_calcs.resize(std::size_t(i) + 1);
    // An empty function switches the calculation off, because Calculation() treats it as none.
    m_calcs[std::size_t(i)] = std::move(calc);
    m_generation = NextGeneration();
    for (TMemTable* view : ViewsSnapshot())
        view->StoreReset(false);
}

// The pointer leads into m_calcs, so it must not be kept across a call of SetCalculation.
const TCalcFunction* TRowStore::Calculation(int field) const
{
    if (field < 0 || std::size_t(field) >= m_calcs.size() || !m_calcs[std::size_t(field)])
        return nullptr;
    return &m_calcs[std::size_t(field)];
}

void TRowStore::AddListener(IRowStoreListener* listener)
{
    // Duplicates are ignored, so a listener hears of each change once however often it was added.
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void TRowStore::RemoveListener(IRowStoreListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void TRowStore::AttachView(TMemTable* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void TRowStore::DetachView(TMemTable* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

TRowId TRowStore::Insert(const QVector<QVariant>& values)
{
    // Values of a post come from an edit buffer and have their column types already.
    QVector<QVariant> prepared = values;
    prepared.resize(m_fields.Count());
    // Runs before anything is changed: if it throws, the store stays as it was. The row has no id
    // yet, hence NoRow.
    if (m_persistence)
        m_persistence->PersistInsert(TRowRef(this, &prepared, NoRow));
    TRow& stored = NewRow(prepared);
    m_rows.push_back(&stored);
    m_generation = NextGeneration();
    const TRowRef ref(this, stored);
    for (IRowStoreListener* l : ListenersSnapshot())
        l->RowInserted(ref);
    for (TMemTable* view : ViewsSnapshot())
        view->StoreRowInserted(stored);
    return stored.id;
}

void TRowStore::Modify(TRowId id, const QVector<QVariant>& values)
{
    const std::size_t p = Position(id);
    if (p >= m_rows.size())
        EDatabaseError::Throw(QStringLiteral("Datensatz nicht gefunden."));
    TRow& row = *m_rows[p];
    QVector<QVariant> prepared = values;
    prepared.resize(m_fields.Count());
    // The first reference reads the old cells and the second the new values, so this must come
    // before Replace.
    if (m_persistence)
        m_persistence->PersistModify(TRowRef(this, row), TRowRef(this, &prepared, id));
    // The references read the new cells from here on, so the old values are handed to listeners
    // and views separately. Id and slot stay the same, and with them the row's place in m_rows.
    const QVector<QVariant> old = m_cells.Replace(row.slot, prepared);
    m_generation = NextGeneration();
    const TRowRef ref(this, row);
    for (IRowStoreListener* l : ListenersSnapshot())
        l->RowModified(ref, old);
    for (TMemTable* view : ViewsSnapshot())
        view->StoreRowModified(row, old);
}

void TRowStore::Remove(TRowId id)
{
    const std::size_t p = Position(id);
    if (p >= m_rows.size())
        EDatabaseError::Throw(QStringLiteral("Datensatz nicht gefunden."));
    const TRow& row = *m_rows[p];
    const TRowRef ref(this, row);
    if (m_persistence)
        m_persistence->PersistDelete(ref);
    // Told before the row is taken out, so that ref can still read its values.
    for (IRowStoreListener* l : ListenersSnapshot())
        l->RowDeleted(ref);
    for (TMemTable* view : ViewsSnapshot())
        view->StoreRowRemoving(row);
    // A listener or view may have changed the rows meanwhile; find the row again.
    const std::size_t q = Position(id);
    // Position p may be stale: if 7 is removed from rows 5, 6, 7 and a listener removes 5, the row
    // moves from position 2 to 1. If a callback already removed this row, nothing is left to do,
    // and its slot must not enter the free list twice.
    if (q < m_rows.size()) {
        TRow& removed = *m_rows[q];
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(q));
        m_cells.SetNull(removed.slot);
        removed.id = NoRow;
        m_freeSlots.push_back(removed.slot);
    }
    m_generation = NextGeneration();
}

// Drops the rows without telling persistence. Field definitions, calculations and m_nextId stay,
// so an id from before never matches a row loaded later.
void TRowStore::Empty()
{
    m_rows.clear();
    m_slots.clear();
    m_freeSlots.clear();
    m_cells.Clear();
    m_generation = NextGeneration();
    for (IRowStoreListener* l : ListenersSnapshot())
        l->StoreEmptied();
    for (TMemTable* view : ViewsSnapshot())
        view->StoreReset(true);
}
