#pragma once
// The in-memory table engine: tables, twins, cursors, states and events.
//
// Vocabulary
// - Table (TMemTable): a view on a row store with a cursor. A master table owns its store
//   (SetFields / CopyStructure); a twin is a further TMemTable attached to a master (AttachTo)
//   that shares its rows but has its own cursor, index, range, filter, master link, field
//   properties (required, default, read-only, change handler), observers and events. A write
//   through one view changes the shared row at once, fires that view's events only and never
//   moves another view's cursor.
// - Cursor: the identity of the current row (TRowId), never a position; sorting, filtering and
//   writes through twins keep it on its row. A bookmark is such an identity.
// - Visible rows: the rows of the store that pass the view's range, master link and filter, in
//   the order of its current index. Record count, empty test and navigation see only those.
// - States: inactive (closed), browse, edit (the current row is copied into an edit buffer),
//   insert (a new row in the buffer). Field writes go to the buffer; Post stores it, Cancel drops
//   it. Moving a view that edits or inserts posts a changed buffer first and cancels an unchanged
//   one (an insert whose only writes came from defaults and the new-record handler is unchanged);
//   a refused post leaves the cursor and the buffer as they were. Edit on an empty view inserts;
//   Delete in insert state cancels. A row posted out of a view's range or filter leaves the
//   cursor on the row that now takes its place. A view that edits a row another view deletes
//   keeps its buffer, and its post fails.
// - Post order: BeforePost → required check (so the handler may fill fields) → persistence hook
//   → store update, store listeners (change log) → the other views and observers → browse →
//   AfterPost. Insert/Append: BeforeInsert → BeforeScroll → defaults → OnNewRecord → AfterInsert
//   → AfterScroll. Edit: BeforeEdit → AfterEdit. Delete: BeforeDelete → BeforeScroll → removal →
//   AfterDelete → AfterScroll; the cursor goes to the next row (the previous one after the last).
//   Cancel: AfterCancel. An exception from a before-handler (the silent abort EAbort among them)
//   leaves rows, state and cursor as they were and propagates to the caller.
// - Field change handler (TField::OnChange): runs after a value is written into the buffer by
//   the program or the user; defaults do not trigger it. TDetachedEvents detaches a table's
//   handlers for a block and attaches them again on every exit.
// - Index: a named list of fields ("Typ;Funktion;SubTyp;ID"), case-sensitive or not, ascending
//   or descending, made current by name; SortOn makes an unnamed one current. Order is stable
//   (ties keep the natural order), text uses the fixed German collation, nulls come first.
// - Range: inclusive low and high keys (by value, also on a descending index) on the leading
//   fields of the current index; making another index current cancels it. A range, filter or
//   master change that hides the current row moves the cursor to the first visible row.
// - Locate: exact match on one or several fields, optionally without regard to case; found rows
//   become current, a failed locate leaves the cursor. FindNearest: the first row whose key on
//   the current index is at least the given one (incremental search).
// - Master link: a detail shows only the rows whose detail fields equal the master fields of the
//   master view's current record (names may differ: "BSTGUID" ↔ "GUID"). The detail follows the
//   master while the master's controls are enabled and goes to its first row on each change;
//   re-enabling the master's controls brings it up to date.
// - Controls: observers (grids, bound editors) hear of every change of rows, state and cursor.
//   DisableControls/EnableControls nest; while disabled observers hear nothing and get one
//   DataSetChanged when the count returns to zero. Events still fire. A table that is destroyed
//   tells its observers (DataSetDestroyed) in any case, so none keeps a dangling table.
// - Values: typed reads and writes through TField (FieldByName, case-insensitive); a null reads
//   as "", 0 or false; an empty text is null. Writes convert through the column's German text
//   rules (FieldDef.h), cut texts to the column size and refuse values outside the range.
// - Calculated field: computed per row on every read (TRowStore::SetCalculation), never stored
//   or streamed, never written.
//
// Seams for the filter expressions, change log and stream formats
// - Filter: SetFilterText/SetFiltered hand the text to the filter compiler installed with
//   SetFilterCompiler (the filter expression module); the compiled predicate is applied when the
//   view rebuilds its visible rows. SetFilterPredicate adds a predicate of the program's own;
//   both must pass.
// - Change log: TRowStore::AddListener (IRowStoreListener) hears every posted insert,
//   modification (with the old values) and deletion of the store, before the views are told.
// - Streams: Rows(selection) gives the rows of a view in its current order, either the visible
//   ones or ignoring filter, range and/or master link; TRowStore::AllRows gives every row.
//   Readers fill a table with TRowStore::LoadRow(s) (no events, texts cut to size) and convert
//   text with TFieldDef::ValueFromText. Calculated fields (TFieldDef::calculated) are skipped.
//
// Threads: a table may be filled on one thread and then handed to another. While no thread
// writes to a table or moves its cursor, const reads (Rows, RecordCount, Lookup, field values)
// may run on several threads at once: the lazy rebuild of the visible rows they share is
// guarded. Everything else is for one thread at a time.

#include "platform/db/FieldDef.h"
#include "platform/db/RowStore.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class TMemTable;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

using TBookmark = TRowId;

enum TIndexOption { ixCaseInsensitive = 1, ixDescending = 2 };
using TIndexOptions = int;

enum TLocateOption { loCaseInsensitive = 1 };
using TLocateOptions = int;

// Which rows Rows() gives: the visible ones, or ignoring some of the view's limits.
enum TRowSelection { rsVisible = 0, rsIgnoreFilter = 1, rsIgnoreRange = 2, rsIgnoreMasterLink = 4,
                     rsAllRows = 7 };
using TRowSelections = int;

struct TIndexDef {
    QString name;
    QStringList fields;
    TIndexOptions options = 0;
};

// Compiles a filter text for the columns of a table into a row predicate; throws EDatabaseError
// with a German message on a text it does not understand.
using TFilterCompiler = std::function<TRowPredicate(const QString& filterText, const TFieldDefs& fields)>;
void SetFilterCompiler(TFilterCompiler compiler);
const TFilterCompiler& FilterCompiler();

using TDataSetNotify = std::function<void(TMemTable&)>;

struct TDataSetEvents {
    TDataSetNotify BeforeInsert, AfterInsert, OnNewRecord;
    TDataSetNotify BeforeEdit, AfterEdit;
    TDataSetNotify BeforePost, AfterPost;
    TDataSetNotify AfterCancel;
    TDataSetNotify BeforeDelete, AfterDelete;
    TDataSetNotify BeforeScroll, AfterScroll;
    TDataSetNotify AfterOpen;
};

// A grid, bound editor or other display of a table view.
class IDataObserver {
public:
    virtual ~IDataObserver() = default;
    // Rows, order, structure or activity changed: show everything again.
    virtual void DataSetChanged(TMemTable& table) = 0;
    // A value of the current record changed (the edit buffer); field is its index.
    virtual void RecordChanged(TMemTable& table, int field) { (void)table; (void)field; }
    virtual void CursorMoved(TMemTable& table) { (void)table; }
    virtual void StateChanged(TMemTable& table) { (void)table; }
    // The table is being destroyed: let go of it. Told whatever the controls do; the observer
    // need not remove itself.
    virtual void DataSetDestroyed(TMemTable& table) { (void)table; }
};

// Follows a table's row store across its life (the change log): told when the table gets
// another store (SetFields, AttachTo) and when it is destroyed, whatever the controls do.
class ITableLifetimeListener {
public:
    virtual ~ITableLifetimeListener() = default;
    virtual void StoreReplaced(TMemTable& table) = 0;
    // The listener need not remove itself.
    virtual void DataSetDestroyed(TMemTable& table) = 0;
};

// One column as a view sees it: the column definition plus the view's own properties, and the
// value of the view's current record (the edit buffer while editing or inserting).
class TField {
public:
    TField(TMemTable& table, int index);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TMemTable& DataSet() const { return m_table; }
    int Index() const { return m_index; }
    const TFieldDef& Def() const;
    const QString& FieldName() const { return Def().name; }
    TFieldType DataType() const { return Def().type; }
    int Size() const { return Def().size; }
    int Tag() const { return Def().tag; }
    bool Calculated() const { return Def().calculated; }

    bool Required() const { return m_required; }
    void SetRequired(bool required) { m_required = required; }
    const QString& DefaultExpression() const { return m_default; }
    void SetDefaultExpression(const QString& text) { m_default = text; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    const QString& DisplayLabel() const { return m_displayLabel; }
    void SetDisplayLabel(const QString& label) { m_displayLabel = label; }
    // The name messages give the user: the display label, the caption or the name.
    const QString& Label() const { return m_displayLabel.isEmpty() ? Def().Label() : m_displayLabel; }
    std::optional<double> MinValue() const { return m_min; }
    std::optional<double> MaxValue() const { return m_max; }
    void SetRange(std::optional<double> minValue, std::optional<double> maxValue);

    std::function<void(TField&)> OnChange;

    // Reads; a null reads as "", 0, false or an invalid date.
    QVariant Value() const;
    bool IsNull() const { return Value().isNull(); }
    QString AsString() const;
    double AsFloat() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    QTime AsTime() const;
    QByteArray AsBytes() const;

    // Writes need edit or insert state. A value outside the range, and NaN or infinity in any
    // number column, is refused with EDatabaseError and a text that does not convert with
    // EConvertError; both keep the old value. Texts are cut to the column size; an empty text is null.
    void SetValue(const QVariant& value);
    void SetAsString(const QString& text);
    void SetAsFloat(double value) { SetValue(value); }
    void SetAsInteger(int value) { SetValue(value); }
    void SetAsLargeInt(qint64 value) { SetValue(value); }
    void SetAsBoolean(bool value) { SetValue(value); }
    void SetAsDateTime(const QDateTime& value) { SetValue(value); }
    void SetAsDate(const QDate& value) { SetValue(value); }
    void SetAsTime(const QTime& value) { SetValue(value); }
    void SetAsBytes(const QByteArray& value) { SetValue(value); }
    void Clear() { SetValue(QVariant()); }

private:
    friend class TMemTable;
    void CopyPropertiesFrom(const TField& other);
    void ResetProperties();

    TMemTable& m_table;
    int m_index;
    bool m_required = false;
    bool m_readOnly = false;
    QString m_default;
    QString m_displayLabel;
    std::optional<double> m_min;
    std::optional<double> m_max;
};

class TMemTable {
public:
    explicit TMemTable(QString name = {});
    ~TMemTable();
    TMemTable(const TMemTable&) = delete;
    TMemTable& operator=(const TMemTable&) = delete;

    const QString& Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    // The table kind the program's table events go by.
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // --- Structure -------------------------------------------------------------------------
    // A new, empty store with these columns; the table stays closed. Not for a twin or a master
    // that still has twins.
    void SetFields(const TFieldDefs& fields);
    void SetFields(const QString& columnNotation);
    // The columns, calculations and field properties of another table, without its rows; the
    // table is open and empty afterwards.
    void CopyStructure(const TMemTable& source);
    // Makes this table a twin of master: closed, sharing the master's store, with the master's
    // field properties; index, range, filter and events of its own.
    void AttachTo(TMemTable& master);
    bool IsTwin() const { return m_master != nullptr; }
    TMemTable* AttachedTo() const { return m_master; }
    bool HasStore() const { return bool(m_store); }
    TRowStore& Store();
    const TRowStore& Store() const;
    // The store as a share: a holder keeps it alive (null without fields).
    const std::shared_ptr<TRowStore>& SharedStore() const { return m_store; }

    int FieldCount() const { return m_fieldCount; }
    TField& Fields(int index) const { return FieldObject(index); }
    TField& FieldByName(const QString& name) const;  // throws EDatabaseError
    TField* FindField(const QString& name) const;
    int FieldIndex(const QString& name) const;  // -1 when unknown
    // The field object when it was made, without making it.
    const TField* MadeField(int index) const
    {
        std::atomic<TField*>* fieldSlots = m_fieldObjects.load(std::memory_order_acquire);
        return fieldSlots ? fieldSlots[index].load(std::memory_order_acquire) : nullptr;
    }
    // The view's default expression of a field, without making the field objects.
    const QString& FieldDefault(int index) const;
    // Shortcuts through FieldByName.
    QVariant FieldValue(const QString& name) const { return FieldByName(name).Value(); }
    void SetFieldValue(const QString& name, const QVariant& value) { FieldByName(name).SetValue(value); }
    void SetCalculation(const QString& field, TCalcFunction calc);

    // --- Opening and state -----------------------------------------------------------------
    void Open();   // browse, cursor on the first visible row, AfterOpen
    // Inactive; an unposted buffer is dropped. Closing a master empties the store.
    void Close();
    bool Active() const { return m_state != dsInactive; }
    TDataSetState State() const { return m_state; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Removes every row of the store, without delete events. This view ends in browse state;
    // another view that edits a row keeps its buffer, and its post fails.
    void EmptyTable();

    // --- Editing ---------------------------------------------------------------------------
    void Append();
    void Insert();   // as Append: new rows join the natural order at its end
    void Edit();     // nothing in edit or insert state; inserts into an empty view
    void Post();     // nothing in browse state
    void Cancel();
    void Delete();   // in insert state the same as Cancel
    // The view edits or inserts and a field was written since (carries unposted changes).
    bool Modified() const { return (m_state == dsEdit || m_state == dsInsert) && m_modified; }
    // Posts a changed buffer, cancels an unchanged one.
    void CheckBrowseMode();

    // --- Navigation ------------------------------------------------------------------------
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);  // the distance moved
    bool Bof() const;
    bool Eof() const;
    bool IsEmpty() const;
    int RecordCount() const;
    TRowId CurrentRowId() const;  // NoRow when the view shows no row
    // The record the fields show: the edit buffer while editing or inserting.
    TRowRef CurrentRecord() const;
    TBookmark GetBookmark() const { return CurrentRowId(); }
    bool BookmarkValid(TBookmark bookmark) const;  // the row exists and is visible here
    bool GotoBookmark(TBookmark bookmark);         // false leaves the cursor

    // --- Indexes and order -----------------------------------------------------------------
    void AddIndex(const QString& name, const QString& fields, TIndexOptions options = 0);
    void DeleteIndex(const QString& name);
    bool HasIndex(const QString& name) const;
    // "" is the natural order. Throws EDatabaseError for an unknown name.
    void SetIndexName(const QString& name);
    const QString& IndexName() const { return m_indexName; }
    void SortOn(const QString& fields, TIndexOptions options = 0);
    // The fields of the current order ("" for the natural order).
    QStringList IndexFieldNames() const;
    const std::vector<TIndexDef>& IndexDefs() const { return m_indexes; }

    // --- Range -----------------------------------------------------------------------------
    // Inclusive keys on the leading fields of the current index; fewer keys than index fields
    // limit only the leading ones. Needs a current index.
    void SetRange(const QVariantList& low, const QVariantList& high);
    void CancelRange();
    bool RangeActive() const { return m_rangeActive; }

    // --- Filter ----------------------------------------------------------------------------
    void SetFilterText(const QString& text);
    const QString& FilterText() const { return m_filterText; }
    void SetFiltered(bool filtered);
    bool Filtered() const { return m_filtered; }
    // A predicate of the program's own; empty removes it.
    void SetFilterPredicate(TRowPredicate predicate);

    // --- Search ----------------------------------------------------------------------------
    bool Locate(const QString& fields, const QVariantList& values, TLocateOptions options = 0);
    bool Locate(const QString& field, const QVariant& value, TLocateOptions options = 0)
    {
        return Locate(field, QVariantList{value}, options);
    }
    // The row is found, but the cursor does not move.
    TRowId Lookup(const QString& fields, const QVariantList& values, TLocateOptions options = 0) const;
    bool FindNearest(const QVariantList& keys);

    // --- Master link -----------------------------------------------------------------------
    void SetMasterSource(TMemTable* master, const QString& detailFields, const QString& masterFields);
    void ClearMasterSource() { SetMasterSource(nullptr, {}, {}); }
    TMemTable* MasterSource() const { return m_linkMaster; }

    // --- Copies ----------------------------------------------------------------------------
    // Appends copies of the source's rows (by column name, texts cut), without events.
    void CopyRowsFrom(const TMemTable& source, TRowSelections selection = rsVisible);

    // --- Rows for streams ------------------------------------------------------------------
    QVector<TRowRef> Rows(TRowSelections selection = rsVisible) const;
    // Changes whenever Rows() may give the store's rows in another choice or order although the
    // store did not change (order, range, filter, master link); no two views or states share
    // one. 0 when the order is on a calculated field, whose values may change unannounced.
    quint64 OrderStamp() const;

    // --- Controls --------------------------------------------------------------------------
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }
    int DisableCount() const { return m_disableCount; }
    void AddObserver(IDataObserver* observer);
    void RemoveObserver(IDataObserver* observer);
    void AddLifetimeListener(ITableLifetimeListener* listener);
    void RemoveLifetimeListener(ITableLifetimeListener* listener);

    TDataSetEvents Events;

private:
    friend class TField;
    friend class TRowStore;
    struct TOrder;

    // Store notifications (the origin is the view that wrote, or none for loads).
    void StoreRowInserted(const TRow& row);
    void StoreRowModified(const TRow& row, const QVector<QVariant>& oldValues);
    void StoreRowRemoving(const TRow& row);
    void StoreReset(bool emptied);

    void CreateFieldObjects();
    // The field objects, each made on first use: most twins of a large project never show or
    // write a field, and a view that writes a few fields needs only those few; their objects
    // would be most of an empty table's memory.
    TField& FieldObject(int index) const
    {
        std::atomic<TField*>* fieldSlots = m_fieldObjects.load(std::memory_order_acquire);
        TField* field = fieldSlots ? fieldSlots[index].load(std::memory_order_acquire) : nullptr;
        return field ? *field : MakeFieldObject(index);
    }
    TField& MakeFieldObject(int index) const;
    void ReleaseFieldObjects();
    // A view property of a field as its object has it, or its column's while none is made.
    bool FieldRequired(int index) const;
    std::optional<double> FieldMinValue(int index) const;
    std::optional<double> FieldMaxValue(int index) const;
    void CheckActive() const;
    void CheckCanModify() const;
    void CheckEditing() const;
    void BeginInsert();
    void RestoreBrowse(TRowId cursor);
    void ApplyDefaults();
    void WriteBuffer(int field, const QVariant& value);
    QVariant RecordValue(int field) const;

    // Visible rows.
    void Invalidate();
    void EnsureRows() const;
    void SortRows(std::vector<const TRow*>& rows) const;
    bool Passes(const TRowRef& row) const { return Passes(row, rsVisible); }
    int Compare(const TRowRef& a, const TRowRef& b) const;
    std::size_t LowerBound(const TRowRef& row) const;
    std::size_t PositionOf(TRowId id) const;  // npos when not visible
    // Where a row stands among the visible rows (npos when not visible); a search by the order
    // while the positions by slot are not made, unless the search is not allowed to make them.
    std::size_t FindPosition(const TRow& row, bool mayIndex) const;
    void IndexPositions() const;
    void RowsMoved() const;  // m_rows changed: the positions by slot are void
    void ResolveCursor() const;    // the cursor on a visible row (browse state only)
    void ResolveCursorOnRows() const;
    void Settle(bool fireScroll);  // the cursor on a visible row after the view changed
    void MoveTo(TRowId id);
    QVector<TRowRef> SelectRows(TRowSelections selection) const;
    bool Passes(const TRowRef& row, TRowSelections selection) const;
    QVariantList CoercedKeys(const QVariantList& keys, const char* what) const;
    bool ReadMasterKey(QVariantList& key) const;
    void MasterChanged();
    void NotifyDetails();
    void CompileFilter();

    void NotifyDataSetChanged();
    void NotifyRecordChanged(int field);
    void NotifyCursorMoved();
    void NotifyStateChanged();
    void NotifyStoreReplaced();
    void Fire(const TDataSetNotify& handler);

    QString m_name;
    int m_tag = 0;
    std::shared_ptr<TRowStore> m_store;
    TMemTable* m_master = nullptr;          // twin: the master table
    std::vector<TMemTable*> m_twins;        // master: attached twins
    int m_fieldCount = 0;
    // m_fieldCount slots, each null until its object is made; the slots too are made on the
    // first use of any field.
    mutable std::atomic<std::atomic<TField*>*> m_fieldObjects{nullptr};
    mutable std::mutex m_fieldsMutex;  // held while slots or objects are made

    TDataSetState m_state = dsInactive;
    bool m_readOnly = false;
    mutable TRowId m_cursor = NoRow;  // resolved lazily when the visible rows are rebuilt
    mutable bool m_resolveToFirst = false;
    mutable TRowId m_successor = NoRow;  // where the cursor goes when its row left the view
    TRowId m_beforeInsert = NoRow;
    mutable bool m_bof = true;
    mutable bool m_eof = true;
    QVector<QVariant> m_buffer;
    std::vector<bool> m_assigned;
    bool m_modified = false;

    std::vector<TIndexDef> m_indexes;
    QString m_indexName;
    std::unique_ptr<TOrder> m_order;        // current order; null: natural order

    bool m_rangeActive = false;
    QVariantList m_rangeLow, m_rangeHigh;

    QString m_filterText;
    bool m_filtered = false;
    TRowPredicate m_compiledFilter;
    TRowPredicate m_predicate;

    TMemTable* m_linkMaster = nullptr;
    QStringList m_detailFields, m_masterFields;
    std::vector<int> m_detailIdx, m_masterIdx;
    QVariantList m_masterKey;
    bool m_masterKeyValid = false;
    std::vector<TMemTable*> m_details;
    bool m_detailsStale = false;

    mutable std::vector<const TRow*> m_rows;  // visible rows in order
    mutable std::atomic<bool> m_rowsValid{false};
    mutable std::mutex m_rowsMutex;  // held while a const read rebuilds m_rows
    // Where a row was last found in m_rows; checked before use, so a stale value only costs the
    // binary search it would have saved.
    mutable std::atomic<std::size_t> m_positionHint{0};
    // The position + 1 in m_rows of each visible row by its slot (0: not visible), made once
    // look-ups by identity keep missing the hint while the rows stay where they are: the
    // read-back moves to row after row of a sorted table without changing its order, and each
    // search by the order compares texts by the collation.
    mutable std::vector<quint32> m_positions;
    mutable std::atomic<bool> m_positionsValid{false};
    mutable std::atomic<int> m_positionMisses{0};
    quint64 m_orderStamp;

    int m_disableCount = 0;
    std::vector<IDataObserver*> m_observers;
    std::vector<ITableLifetimeListener*> m_lifetimeListeners;
};

// Detaches the dataset events of a table (and, unless asked otherwise, the change handlers of
// its fields) for the life of the guard and attaches them again on every exit.
class TDetachedEvents {
public:
    explicit TDetachedEvents(TMemTable& table, bool fieldHandlersToo = true);
    ~TDetachedEvents();
    TDetachedEvents(const TDetachedEvents&) = delete;
    TDetachedEvents& operator=(const TDetachedEvents&) = delete;

private:
    TMemTable& m_table;
    TDataSetEvents m_events;
    std::vector<std::function<void(TField&)>> m_fieldHandlers;
    bool m_fieldHandlersToo;
};

// Detaches one field's change handler for the life of the guard.
class TDetachedChange {
public:
    explicit TDetachedChange(TField& field) : m_field(field), m_handler(std::move(field.OnChange))
    {
        field.OnChange = nullptr;
    }
    ~TDetachedChange() { m_field.OnChange = std::move(m_handler); }
    TDetachedChange(const TDetachedChange&) = delete;
    TDetachedChange& operator=(const TDetachedChange&) = delete;

private:
    TField& m_field;
    std::function<void(TField&)> m_handler;
};

// Lifts a field's entry range for the life of the guard: a value a row already holds elsewhere
// (a copy, an older file's value moved to another column) is written as it is.
class TRangeLifted {
public:
    explicit TRangeLifted(TField& field) : m_field(field), m_min(field.MinValue()), m_max(field.MaxValue())
    {
        field.SetRange(std::nullopt, std::nullopt);
    }
    ~TRangeLifted() { m_field.SetRange(m_min, m_max); }
    TRangeLifted(const TRangeLifted&) = delete;
    TRangeLifted& operator=(const TRangeLifted&) = delete;

private:
    TField& m_field;
    std::optional<double> m_min;
    std::optional<double> m_max;
};

// Disables a table's controls for the life of the guard.
class TControlsDisabled {
public:
    explicit TControlsDisabled(TMemTable& table) : m_table(table) { m_table.DisableControls(); }
    ~TControlsDisabled() { m_table.EnableControls(); }
    TControlsDisabled(const TControlsDisabled&) = delete;
    TControlsDisabled& operator=(const TControlsDisabled&) = delete;

private:
    TMemTable& m_table;
};
