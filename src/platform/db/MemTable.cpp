#include "platform/db/MemTable.h"

#include "platform/db/Collation.h"
#include "platform/db/FilterExpression.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <unordered_map>

namespace {

constexpr std::size_t npos = std::size_t(-1);

TFilterCompiler& CompilerSlot()
{
    static TFilterCompiler compiler = CompileTableFilter;
    return compiler;
}

QString NumberText(double value)
{
    TDecimalSeparatorScope comma(QLatin1Char(','));
    return FloatToStr(value);
}

[[noreturn]] void ThrowFieldNotFound(const QString& table, const QString& name)
{
    if (table.isEmpty())
        EDatabaseError::ThrowFmt(QStringLiteral("Feld '%1' nicht gefunden."), name);
    EDatabaseError::ThrowFmt(QStringLiteral("%1: Feld '%2' nicht gefunden."), table, name);
}

}  // namespace

void SetFilterCompiler(TFilterCompiler compiler)
{
    CompilerSlot() = std::move(compiler);
}

const TFilterCompiler& FilterCompiler()
{
    return CompilerSlot();
}

struct TMemTable::TOrder {
    TIndexDef def;
    std::vector<int> fields;
    bool caseSensitive() const { return !(def.options & ixCaseInsensitive); }
    bool descending() const { return def.options & ixDescending; }
};

// ---------------------------------------------------------------------------------------------
// TField

TField::TField(TMemTable& table, int index) : m_table(table), m_index(index)
{
    ResetProperties();
}

const TFieldDef& TField::Def() const
{
    return m_table.Store().Fields()[m_index];
}

void TField::ResetProperties()
{
    const TFieldDef& d = Def();
    m_required = d.required;
    m_readOnly = false;
    m_default = d.defaultText;
    m_displayLabel = d.caption.isEmpty() ? d.name : d.caption;
    m_min = d.minValue;
    m_max = d.maxValue;
}

void TField::CopyPropertiesFrom(const TField& other)
{
    m_required = other.m_required;
    m_readOnly = other.m_readOnly;
    m_default = other.m_default;
    m_displayLabel = other.m_displayLabel;
    m_min = other.m_min;
    m_max = other.m_max;
}

void TField::SetRange(std::optional<double> minValue, std::optional<double> maxValue)
{
    m_min = minValue;
    m_max = maxValue;
}

QVariant TField::Value() const
{
    return m_table.RecordValue(m_index);
}

QString TField::AsString() const
{
    return Def().TextFromValue(Value());
}

double TField::AsFloat() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return TFieldDef::Of(FieldName(), ftFloat).ValueFromText(v.toString()).toDouble();
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QTime)
        EConvertError::ThrowFmt(QStringLiteral("Das Feld '%1' enthält keine Zahl."), Label());
    return v.toDouble();
}

qint64 TField::AsLargeInt() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
        return qint64(std::llround(v.toDouble()));
    case QMetaType::QString:
        return TFieldDef::Of(FieldName(), ftLargeint).ValueFromText(v.toString()).toLongLong();
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toLongLong();
    default:
        EConvertError::ThrowFmt(QStringLiteral("Das Feld '%1' enthält keine Zahl."), Label());
    }
}

int TField::AsInteger() const
{
    return int(AsLargeInt());
}

bool TField::AsBoolean() const
{
    const QVariant v = Value();
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString)
        return TFieldDef::Of(FieldName(), ftBoolean).ValueFromText(v.toString()).toBool();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toDouble() != 0;
    return v.toBool();
}

QDateTime TField::AsDateTime() const
{
    const QVariant v = Value();
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    case QMetaType::QString:
        return TFieldDef::Of(FieldName(), ftDateTime).ValueFromText(v.toString()).toDateTime();
    default:
        return {};
    }
}

QDate TField::AsDate() const
{
    return AsDateTime().date();
}

QTime TField::AsTime() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    if (v.typeId() == QMetaType::QString)
        return TFieldDef::Of(FieldName(), ftTime).ValueFromText(v.toString()).toTime();
    return AsDateTime().time();
}

QByteArray TField::AsBytes() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

void TField::SetValue(const QVariant& value)
{
    m_table.CheckEditing();
    if (Calculated() || m_readOnly)
        EDatabaseError::ThrowFmt(QStringLiteral("Das Feld '%1' kann nicht verändert werden."), Label());
    const QVariant v = Def().Coerce(value);
    if (!v.isNull() && IsNumericType(DataType())) {
        const double d = v.toDouble();
        // NaN and infinity are no quantity of anything: no number column takes them, bounded or
        // not (NaN would even pass a range, as it compares false with both ends).
        if (!std::isfinite(d) || (m_min && d < *m_min) || (m_max && d > *m_max)) {
            if (!m_min && !m_max)
                EDatabaseError::ThrowFmt(QStringLiteral("%1 ist kein gültiger Wert für das Feld '%2'."),
                                         NumberText(d), Label());
            EDatabaseError::ThrowFmt(
                QStringLiteral("%1 ist kein gültiger Wert für das Feld '%2'. Der erlaubte Bereich ist %3 bis %4."),
                NumberText(d), Label(), m_min ? NumberText(*m_min) : QString(),
                m_max ? NumberText(*m_max) : QString());
        }
    }
    m_table.WriteBuffer(m_index, v);
    if (OnChange) {
        const auto handler = OnChange;
        handler(*this);
    }
}

void TField::SetAsString(const QString& text)
{
    SetValue(QVariant(text));
}

// ---------------------------------------------------------------------------------------------
// TMemTable: structure

namespace {

quint64 NextOrderStamp()
{
    static std::atomic<quint64> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

TMemTable::TMemTable(QString name) : m_name(std::move(name)), m_orderStamp(NextOrderStamp()) {}

TMemTable::~TMemTable()
{
    for (IDataObserver* o : std::vector<IDataObserver*>(m_observers))
        o->DataSetDestroyed(*this);
    for (ITableLifetimeListener* l : std::vector<ITableLifetimeListener*>(m_lifetimeListeners))
        l->DataSetDestroyed(*this);
    m_observers.clear();
    m_lifetimeListeners.clear();
    if (m_linkMaster) {
        auto& d = m_linkMaster->m_details;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    for (TMemTable* detail : m_details) {
        detail->m_linkMaster = nullptr;
        detail->m_detailIdx.clear();
        detail->m_masterIdx.clear();
        detail->Invalidate();
    }
    if (m_master) {
        auto& t = m_master->m_twins;
        t.erase(std::remove(t.begin(), t.end(), this), t.end());
    }
    for (TMemTable* twin : m_twins)
        twin->m_master = nullptr;
    if (m_store)
        m_store->DetachView(this);
    ReleaseFieldObjects();
}

TRowStore& TMemTable::Store()
{
    if (!m_store)
        EDatabaseError::ThrowFmt(QStringLiteral("Die Tabelle %1 hat keine Felder."), m_name);
    return *m_store;
}

const TRowStore& TMemTable::Store() const
{
    if (!m_store)
        EDatabaseError::ThrowFmt(QStringLiteral("Die Tabelle %1 hat keine Felder."), m_name);
    return *m_store;
}

TField& TMemTable::MakeFieldObject(int index) const
{
    const std::lock_guard<std::mutex> lock(m_fieldsMutex);
    std::atomic<TField*>* fieldSlots = m_fieldObjects.load(std::memory_order_acquire);
    if (!fieldSlots) {
        fieldSlots = new std::atomic<TField*>[std::size_t(m_fieldCount)];
        for (int i = 0; i < m_fieldCount; ++i)
            fieldSlots[i].store(nullptr, std::memory_order_relaxed);
        m_fieldObjects.store(fieldSlots, std::memory_order_release);
    }
    if (TField* made = fieldSlots[index].load(std::memory_order_acquire))
        return *made;
    auto* field = new TField(const_cast<TMemTable&>(*this), index);
    fieldSlots[index].store(field, std::memory_order_release);
    return *field;
}

void TMemTable::ReleaseFieldObjects()
{
    std::atomic<TField*>* fieldSlots = m_fieldObjects.exchange(nullptr, std::memory_order_acq_rel);
    if (fieldSlots) {
        for (int i = m_fieldCount; i > 0; --i)
            delete fieldSlots[i - 1].load(std::memory_order_relaxed);
        delete[] fieldSlots;
    }
    m_fieldCount = 0;
}

bool TMemTable::FieldRequired(int index) const
{
    const TField* f = MadeField(index);
    return f ? f->Required() : m_store->Fields()[index].required;
}

std::optional<double> TMemTable::FieldMinValue(int index) const
{
    const TField* f = MadeField(index);
    return f ? f->MinValue() : m_store->Fields()[index].minValue;
}

std::optional<double> TMemTable::FieldMaxValue(int index) const
{
    const TField* f = MadeField(index);
    return f ? f->MaxValue() : m_store->Fields()[index].maxValue;
}

void TMemTable::CreateFieldObjects()
{
    ReleaseFieldObjects();
    m_fieldCount = m_store->Fields().Count();
    m_indexes.clear();
    m_indexName.clear();
    m_order.reset();
    m_rangeActive = false;
    m_rangeLow.clear();
    m_rangeHigh.clear();
    m_compiledFilter = nullptr;
    if (m_linkMaster) {
        auto& d = m_linkMaster->m_details;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
        m_linkMaster = nullptr;
    }
    Invalidate();
}

void TMemTable::SetFields(const TFieldDefs& fields)
{
    if (IsTwin() || !m_twins.empty())
        EDatabaseError::ThrowFmt(QStringLiteral("Die Felder der Tabelle %1 können nicht geändert werden, solange Zwillinge angehängt sind."), m_name);
    Close();
    if (m_store)
        m_store->DetachView(this);
    m_store = std::make_shared<TRowStore>(fields);
    m_store->AttachView(this);
    CreateFieldObjects();
    NotifyStoreReplaced();
}

void TMemTable::SetFields(const QString& columnNotation)
{
    SetFields(ParseColumnList(columnNotation));
}

void TMemTable::CopyStructure(const TMemTable& source)
{
    if (&source == this)
        return;
    const TRowStore& src = source.Store();
    SetFields(src.Fields());
    m_store->m_calcs = src.m_calcs;
    // Fields not yet made still have their columns' properties, as fresh ones do.
    for (int i = 0; i < FieldCount(); ++i)
        if (const TField* f = source.MadeField(i))
            Fields(i).CopyPropertiesFrom(*f);
    Open();
}

void TMemTable::AttachTo(TMemTable& masterTable)
{
    TMemTable& root = masterTable.IsTwin() ? *masterTable.m_master : masterTable;
    if (&root == this || !m_twins.empty())
        EDatabaseError::ThrowFmt(QStringLiteral("Die Tabelle %1 kann nicht angehängt werden."), m_name);
    if (!root.m_store)
        EDatabaseError::ThrowFmt(QStringLiteral("Die Tabelle %1 hat keine Felder."), root.m_name);
    Close();
    if (m_master) {
        auto& t = m_master->m_twins;
        t.erase(std::remove(t.begin(), t.end(), this), t.end());
    }
    if (m_store)
        m_store->DetachView(this);
    m_store = root.m_store;
    m_store->AttachView(this);
    m_master = &root;
    root.m_twins.push_back(this);
    CreateFieldObjects();
    for (int i = 0; i < FieldCount(); ++i)
        if (const TField* f = masterTable.MadeField(i))
            Fields(i).CopyPropertiesFrom(*f);
    NotifyStoreReplaced();
}

void TMemTable::NotifyStoreReplaced()
{
    for (ITableLifetimeListener* l : std::vector<ITableLifetimeListener*>(m_lifetimeListeners))
        l->StoreReplaced(*this);
}

const QString& TMemTable::FieldDefault(int index) const
{
    const TField* f = MadeField(index);
    return f ? f->DefaultExpression() : Store().Fields()[index].defaultText;
}

TField* TMemTable::FindField(const QString& name) const
{
    const int i = FieldIndex(name);
    return i < 0 ? nullptr : &Fields(i);
}

TField& TMemTable::FieldByName(const QString& name) const
{
    TField* f = FindField(name);
    if (!f)
        ThrowFieldNotFound(m_name, name);
    return *f;
}

int TMemTable::FieldIndex(const QString& name) const
{
    return m_store ? m_store->Fields().IndexOf(name) : -1;
}

void TMemTable::SetCalculation(const QString& field, TCalcFunction calc)
{
    Store().SetCalculation(field, std::move(calc));
}

// ---------------------------------------------------------------------------------------------
// Opening and state

void TMemTable::CheckActive() const
{
    if (m_state == dsInactive)
        EDatabaseError::ThrowFmt(QStringLiteral("%1: Operation bei geschlossener Datenmenge nicht möglich."), m_name);
}

void TMemTable::CheckCanModify() const
{
    if (m_readOnly)
        EDatabaseError::ThrowFmt(QStringLiteral("%1: Die Datenmenge kann nicht verändert werden."), m_name);
}

void TMemTable::CheckEditing() const
{
    if (m_state != dsEdit && m_state != dsInsert)
        EDatabaseError::ThrowFmt(QStringLiteral("%1: Datenmenge befindet sich nicht im Editier- oder Einfügemodus."), m_name);
}

void TMemTable::Open()
{
    if (Active())
        return;
    if (!m_store)
        EDatabaseError::ThrowFmt(QStringLiteral("Die Tabelle %1 hat keine Felder."), m_name);
    if (m_filtered)
        CompileFilter();
    m_state = dsBrowse;
    m_cursor = NoRow;
    if (m_linkMaster)
        m_masterKeyValid = ReadMasterKey(m_masterKey);
    Invalidate();
    EnsureRows();
    m_bof = true;
    m_eof = m_rows.empty();
    NotifyStateChanged();
    NotifyDataSetChanged();
    NotifyDetails();
    Fire(Events.AfterOpen);
    if (!m_rows.empty())
        Fire(Events.AfterScroll);
}

void TMemTable::Close()
{
    if (!Active())
        return;
    m_state = dsInactive;
    m_buffer.clear();
    m_assigned.clear();
    m_modified = false;
    m_cursor = NoRow;
    m_bof = m_eof = true;
    Invalidate();
    if (!IsTwin() && m_store)
        m_store->Empty();
    NotifyStateChanged();
    NotifyDataSetChanged();
    NotifyDetails();
}

void TMemTable::EmptyTable()
{
    CheckActive();
    CheckCanModify();
    if (m_state != dsBrowse) {
        m_state = dsBrowse;
        m_buffer.clear();
        m_assigned.clear();
        m_modified = false;
        NotifyStateChanged();
    }
    m_store->Empty();
}

// ---------------------------------------------------------------------------------------------
// Editing

QVariant TMemTable::RecordValue(int field) const
{
    if (m_state == dsInactive || !m_store || field < 0 || field >= FieldCount())
        return {};
    if (m_state == dsEdit || m_state == dsInsert)
        return TRowRef(m_store.get(), &m_buffer, m_state == dsEdit ? m_cursor : NoRow).Value(field);
    const TRowId id = CurrentRowId();
    if (id == NoRow)
        return {};
    return m_store->RowRef(id).Value(field);
}

TRowRef TMemTable::CurrentRecord() const
{
    if (m_state == dsEdit || m_state == dsInsert)
        return TRowRef(m_store.get(), &m_buffer, m_state == dsEdit ? m_cursor : NoRow);
    if (m_state == dsInactive)
        return {};
    const TRowId id = CurrentRowId();
    return id == NoRow ? TRowRef() : m_store->RowRef(id);
}

void TMemTable::WriteBuffer(int field, const QVariant& value)
{
    m_buffer[field] = value;
    m_assigned[std::size_t(field)] = true;
    m_modified = true;
    NotifyRecordChanged(field);
    NotifyDetails();
}

void TMemTable::ApplyDefaults()
{
    const TFieldDefs& defs = m_store->Fields();
    for (int i = 0; i < FieldCount(); ++i) {
        const TFieldDef& def = defs[i];
        const QString& text = FieldDefault(i);
        if (def.calculated || text.isEmpty())
            continue;
        QVariant v;
        if (!def.TryValueFromText(text, v) || v.isNull())
            continue;
        if (IsNumericType(def.type)) {
            const double d = v.toDouble();
            const std::optional<double> lo = FieldMinValue(i), hi = FieldMaxValue(i);
            if ((lo && d < *lo) || (hi && d > *hi))
                continue;
        }
        m_buffer[i] = v;
    }
}

void TMemTable::Append()
{
    BeginInsert();
}

void TMemTable::Insert()
{
    BeginInsert();
}

void TMemTable::BeginInsert()
{
    CheckActive();
    CheckCanModify();
    CheckBrowseMode();
    Fire(Events.BeforeInsert);
    Fire(Events.BeforeScroll);
    m_beforeInsert = CurrentRowId();
    m_buffer = QVector<QVariant>(FieldCount());
    m_assigned.assign(std::size_t(FieldCount()), false);
    m_state = dsInsert;
    ApplyDefaults();
    m_modified = false;
    NotifyStateChanged();
    try {
        Fire(Events.OnNewRecord);
    } catch (...) {
        RestoreBrowse(m_beforeInsert);
        NotifyStateChanged();
        NotifyDataSetChanged();
        throw;
    }
    // Writes of the new-record handler do not make the row worth keeping on their own.
    m_modified = false;
    NotifyDataSetChanged();
    NotifyDetails();
    Fire(Events.AfterInsert);
    Fire(Events.AfterScroll);
}

void TMemTable::RestoreBrowse(TRowId cursor)
{
    m_state = dsBrowse;
    m_buffer.clear();
    m_assigned.clear();
    m_modified = false;
    m_cursor = cursor;
    EnsureRows();
    ResolveCursor();
    m_bof = m_eof = m_rows.empty();
}

void TMemTable::Edit()
{
    CheckActive();
    if (m_state == dsEdit || m_state == dsInsert)
        return;
    if (IsEmpty()) {
        Insert();
        return;
    }
    CheckCanModify();
    Fire(Events.BeforeEdit);
    const TRowId id = CurrentRowId();
    const TRow* row = m_store->Row(id);
    if (!row)
        EDatabaseError::Throw(QStringLiteral("Datensatz nicht gefunden."));
    m_buffer = m_store->Values(*row);
    m_assigned.assign(std::size_t(FieldCount()), false);
    m_modified = false;
    m_state = dsEdit;
    NotifyStateChanged();
    Fire(Events.AfterEdit);
}

void TMemTable::Post()
{
    CheckActive();
    if (m_state != dsEdit && m_state != dsInsert)
        return;
    Fire(Events.BeforePost);
    if (m_state != dsEdit && m_state != dsInsert)
        return;  // the handler posted or cancelled itself
    const TFieldDefs& defs = m_store->Fields();
    for (int i = 0; i < FieldCount(); ++i)
        if (FieldRequired(i) && !defs[i].calculated && m_buffer[i].isNull())
            EDatabaseError::ThrowFmt(QStringLiteral("Feld '%1' muss einen Wert haben."), Fields(i).Label());
    if (m_state == dsInsert) {
        const TRowId id = m_store->Insert(m_buffer);
        m_cursor = id;
    } else {
        m_store->Modify(m_cursor, m_buffer);
    }
    m_state = dsBrowse;
    m_buffer.clear();
    m_assigned.clear();
    m_modified = false;
    EnsureRows();
    ResolveCursor();
    m_bof = m_eof = m_rows.empty();
    NotifyStateChanged();
    NotifyDataSetChanged();
    NotifyDetails();
    Fire(Events.AfterPost);
}

void TMemTable::Cancel()
{
    if (m_state != dsEdit && m_state != dsInsert)
        return;
    RestoreBrowse(m_state == dsInsert ? m_beforeInsert : m_cursor);
    NotifyStateChanged();
    NotifyDataSetChanged();
    NotifyDetails();
    Fire(Events.AfterCancel);
}

void TMemTable::Delete()
{
    CheckActive();
    if (m_state == dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty())
        EDatabaseError::ThrowFmt(QStringLiteral("%1: Operation bei leerer Datenmenge nicht möglich."), m_name);
    CheckCanModify();
    Fire(Events.BeforeDelete);
    Fire(Events.BeforeScroll);
    const TRowId id = CurrentRowId();
    const TDataSetState state = m_state;
    QVector<QVariant> buffer = m_buffer;
    std::vector<bool> assigned = m_assigned;
    const bool modified = m_modified;
    m_state = dsBrowse;
    try {
        m_store->Remove(id);  // moves every cursor on the row to its successor
    } catch (...) {
        m_state = state;
        m_buffer = buffer;
        m_assigned = assigned;
        m_modified = modified;
        throw;
    }
    m_buffer.clear();
    m_assigned.clear();
    m_modified = false;
    EnsureRows();
    ResolveCursor();
    NotifyStateChanged();
    NotifyDataSetChanged();
    NotifyDetails();
    Fire(Events.AfterDelete);
    Fire(Events.AfterScroll);
}

void TMemTable::CheckBrowseMode()
{
    if (m_state != dsEdit && m_state != dsInsert)
        return;
    if (m_modified)
        Post();
    else
        Cancel();
}

// ---------------------------------------------------------------------------------------------
// Visible rows

void TMemTable::Invalidate()
{
    m_rowsValid.store(false, std::memory_order_relaxed);
    m_rows.clear();
    RowsMoved();
    // Every change of what the view chooses or how it orders passes here; the store's own
    // changes do too, which costs a stream only a needless rewrite.
    m_orderStamp = NextOrderStamp();
}

quint64 TMemTable::OrderStamp() const
{
    if (m_order && m_store)
        for (const int f : m_order->fields)
            if (m_store->Calculation(f))
                return 0;
    return m_orderStamp;
}

bool TMemTable::Passes(const TRowRef& row, TRowSelections selection) const
{
    if (m_rangeActive && m_order && !(selection & rsIgnoreRange)) {
        const bool cs = m_order->caseSensitive();
        for (int k = 0; k < m_rangeLow.size(); ++k)
            if (CompareFieldValues(row.Value(m_order->fields[std::size_t(k)]), m_rangeLow[k], cs) < 0)
                return false;
        for (int k = 0; k < m_rangeHigh.size(); ++k)
            if (CompareFieldValues(row.Value(m_order->fields[std::size_t(k)]), m_rangeHigh[k], cs) > 0)
                return false;
    }
    if (m_linkMaster && !(selection & rsIgnoreMasterLink)) {
        if (!m_masterKeyValid)
            return false;
        const bool cs = !m_order || m_order->caseSensitive();
        for (std::size_t i = 0; i < m_detailIdx.size(); ++i)
            if (!FieldValuesMatch(row.Value(m_detailIdx[i]), m_masterKey[int(i)], cs))
                return false;
    }
    if (!(selection & rsIgnoreFilter)) {
        if (m_filtered && m_compiledFilter && !m_compiledFilter(row))
            return false;
        if (m_predicate && !m_predicate(row))
            return false;
    }
    return true;
}

namespace {

template <typename T>
int Three(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A stored cell against a value of its column's type, as CompareFieldValues orders them, read
// in place where the kinds allow.
int CompareCell(const TColumn& column, std::size_t slot, const QVariant& value, bool caseSensitive)
{
    if (!column.IsNull(slot) && value.isValid()) {
        const int id = value.typeId();
        switch (column.Kind()) {
        case TColumn::kInt32:
            if (id == QMetaType::Int)
                return Three(column.Int32(slot), *static_cast<const int*>(value.constData()));
            break;
        case TColumn::kInt64:
            if (id == QMetaType::LongLong)
                return Three(column.Int64(slot), *static_cast<const qint64*>(value.constData()));
            break;
        case TColumn::kFloat:
            if (id == QMetaType::Double)
                return Three(column.Float(slot), *static_cast<const double*>(value.constData()));
            break;
        case TColumn::kText:
            if (id == QMetaType::QString && !static_cast<const QString*>(value.constData())->isNull())
                return CompareGerman(column.Text(slot), *static_cast<const QString*>(value.constData()), caseSensitive);
            break;
        default:
            break;
        }
    }
    return CompareFieldValues(column.Get(slot), value, caseSensitive);
}

// Two stored cells of one column.
int CompareCells(const TColumn& column, std::size_t a, std::size_t b, bool caseSensitive)
{
    const bool na = column.IsNull(a), nb = column.IsNull(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    switch (column.Kind()) {
    case TColumn::kInt32: return Three(column.Int32(a), column.Int32(b));
    case TColumn::kInt64: return Three(column.Int64(a), column.Int64(b));
    case TColumn::kFloat: return Three(column.Float(a), column.Float(b));
    case TColumn::kText: return CompareGerman(column.Text(a), column.Text(b), caseSensitive);
    default: return CompareFieldValues(column.Get(a), column.Get(b), caseSensitive);
    }
}

}  // namespace

int TMemTable::Compare(const TRowRef& a, const TRowRef& b) const
{
    if (m_order) {
        const bool cs = m_order->caseSensitive();
        const TColumnBlock& cells = m_store->Cells();
        for (const int f : m_order->fields) {
            int c = 0;
            if (m_store->Calculation(f))
                c = CompareFieldValues(a.Value(f), b.Value(f), cs);
            else if (a.IsStored() && b.IsStored())
                c = CompareCells(cells.Column(f), a.Slot(), b.Slot(), cs);
            else if (a.IsStored())
                c = CompareCell(cells.Column(f), a.Slot(), b.StoredValue(f), cs);
            else if (b.IsStored())
                c = -CompareCell(cells.Column(f), b.Slot(), a.StoredValue(f), cs);
            else
                c = CompareFieldValues(a.StoredValue(f), b.StoredValue(f), cs);
            if (c != 0)
                return m_order->descending() ? -c : c;
        }
    }
    return a.Id() < b.Id() ? -1 : (a.Id() > b.Id() ? 1 : 0);
}

namespace {

// One field of a row's sort key, read once before sorting so that comparisons touch no QVariant.
struct TSortKey {
    enum Kind : unsigned char { Null, Integer, Real, Text, Other } kind = Null;
    qint64 i = 0;
    double d = 0;
    const QString* s = nullptr;
    const QVariant* v = nullptr;
};

TSortKey MakeKey(const QVariant* v, TFieldType type)
{
    TSortKey k;
    if (!v->isValid() || v->isNull())
        return k;
    k.v = v;
    const int id = v->typeId();
    if (IsIntegerType(type) || type == ftBoolean) {
        if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Bool) {
            k.kind = TSortKey::Integer;
            k.i = v->toLongLong();
            return k;
        }
    } else if (type == ftFloat) {
        if (id == QMetaType::Double) {
            k.kind = TSortKey::Real;
            k.d = v->toDouble();
            return k;
        }
    } else if (IsTextType(type) || IsMemoType(type)) {
        if (id == QMetaType::QString) {
            k.kind = TSortKey::Text;
            k.s = static_cast<const QString*>(v->constData());
            return k;
        }
    }
    k.kind = TSortKey::Other;
    return k;
}

bool HasOwnKey(TColumn::TKind kind)
{
    return kind == TColumn::kInt32 || kind == TColumn::kInt64 || kind == TColumn::kBool ||
           kind == TColumn::kFloat || kind == TColumn::kText;
}

// The key of a stored cell, read from its column; other kinds go through a value kept in stash
// (reserved, so the pointers stay valid).
TSortKey CellKey(const TColumn& column, std::size_t slot, TFieldType type, std::vector<QVariant>& stash)
{
    TSortKey k;
    if (column.IsNull(slot))
        return k;
    switch (column.Kind()) {
    case TColumn::kInt32:
    case TColumn::kBool:
        k.kind = TSortKey::Integer;
        k.i = column.Int32(slot);
        return k;
    case TColumn::kInt64:
        k.kind = TSortKey::Integer;
        k.i = column.Int64(slot);
        return k;
    case TColumn::kFloat:
        k.kind = TSortKey::Real;
        k.d = column.Float(slot);
        return k;
    case TColumn::kText:
        k.kind = TSortKey::Text;
        k.s = &column.Text(slot);
        return k;
    default:
        break;
    }
    stash.push_back(column.Get(slot));
    return MakeKey(&stash.back(), type);
}

// Whether a stored cell matches a look-up key of its column's type, compared in place.
bool CellMatches(const TColumn& column, std::size_t slot, const QVariant& key, bool caseSensitive)
{
    if (!column.IsNull(slot) && !key.isNull()) {
        const int id = key.typeId();
        switch (column.Kind()) {
        case TColumn::kInt32:
            if (id == QMetaType::Int)
                return column.Int32(slot) == *static_cast<const int*>(key.constData());
            break;
        case TColumn::kInt64:
            if (id == QMetaType::LongLong)
                return column.Int64(slot) == *static_cast<const qint64*>(key.constData());
            break;
        case TColumn::kText:
            if (id == QMetaType::QString)
                return column.Text(slot).compare(*static_cast<const QString*>(key.constData()),
                                                 caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
            break;
        default:
            break;
        }
    }
    return FieldValuesMatch(column.Get(slot), key, caseSensitive);
}

// Look-ups of one integer column outside the view's order (a step finding row after row by its
// identity) go through a hash of the column's values, one per state of the store. It is built at
// the second look-up of one state, so a table that changes between its look-ups pays no more than
// the scan. A value that more than one row holds is left to the scan.
struct TIntIndex {
    quint64 generation = 0;
    int lookups = 0;
    bool built = false;
    std::unordered_map<qint64, const TRow*> rows;  // nullptr: the value is not unique
};

std::mutex& IntIndexMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::pair<const TRowStore*, int>, TIntIndex>& IntIndexes()
{
    static std::map<std::pair<const TRowStore*, int>, TIntIndex> indexes;
    return indexes;
}

bool IntKey(const TColumn& column, const QVariant& key, qint64& value)
{
    if (key.isNull())
        return false;
    if (column.Kind() == TColumn::kInt32 && key.typeId() == QMetaType::Int)
        value = *static_cast<const int*>(key.constData());
    else if (column.Kind() == TColumn::kInt64 && key.typeId() == QMetaType::LongLong)
        value = *static_cast<const qint64*>(key.constData());
    else
        return false;
    return true;
}

// True when the index answered: row is the only stored row holding the value, or nullptr when
// none does. The index covers all stored rows; whether the row is visible is the caller's check.
bool IndexedRow(const TRowStore& store, const std::vector<TRow*>& storeRows, int field, qint64 key,
                const TRow*& row)
{
    const std::lock_guard<std::mutex> lock(IntIndexMutex());
    auto& indexes = IntIndexes();
    if (indexes.size() > 1024)
        indexes.clear();  // the stores of closed projects
    TIntIndex& index = indexes[{&store, field}];
    if (index.generation != store.Generation()) {
        index.rows.clear();
        index.generation = store.Generation();
        index.lookups = 0;
        index.built = false;
    }
    if (!index.built) {
        if (++index.lookups < 2)
            return false;
        const TColumn& column = store.Cells().Column(field);
        const bool wide = column.Kind() == TColumn::kInt64;
        index.rows.reserve(storeRows.size());
        for (const TRow* r : storeRows) {
            if (column.IsNull(r->slot))
                continue;
            const qint64 value = wide ? column.Int64(r->slot) : qint64(column.Int32(r->slot));
            const auto [it, fresh] = index.rows.try_emplace(value, r);
            if (!fresh)
                it->second = nullptr;
        }
        index.built = true;
    }
    const auto it = index.rows.find(key);
    if (it == index.rows.end()) {
        row = nullptr;
        return true;
    }
    row = it->second;
    return row != nullptr;
}

int CompareKeys(const TSortKey& a, const TSortKey& b, bool caseSensitive)
{
    if (a.kind == TSortKey::Null || b.kind == TSortKey::Null)
        return a.kind == b.kind ? 0 : (a.kind == TSortKey::Null ? -1 : 1);
    if (a.kind == b.kind) {
        switch (a.kind) {
        case TSortKey::Integer:
            return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
        case TSortKey::Real:
            return a.d < b.d ? -1 : (a.d > b.d ? 1 : 0);
        case TSortKey::Text:
            return CompareGerman(*a.s, *b.s, caseSensitive);
        default:
            break;
        }
    }
    return CompareFieldValues(*a.v, *b.v, caseSensitive);
}

}  // namespace

void TMemTable::SortRows(std::vector<const TRow*>& rows) const
{
    const std::size_t n = rows.size(), k = m_order->fields.size();
    std::vector<TSortKey> keys(n * k);
    // Values of calculated fields and of cells that have no key of their own (dates, times,
    // blobs), kept alive for the keys.
    std::vector<QVariant> computed;
    bool anyStashed = false;
    for (const int f : m_order->fields)
        anyStashed = anyStashed || m_store->Calculation(f) || !HasOwnKey(m_store->Cells().Column(f).Kind());
    if (anyStashed)
        computed.reserve(n * k);
    const TColumnBlock& cells = m_store->Cells();
    for (std::size_t r = 0; r < n; ++r) {
        const TRowRef ref(m_store.get(), *rows[r]);
        for (std::size_t j = 0; j < k; ++j) {
            const int f = m_order->fields[j];
            if (m_store->Calculation(f)) {
                computed.push_back(ref.Value(f));
                keys[r * k + j] = MakeKey(&computed.back(), m_store->Fields()[f].type);
            } else {
                keys[r * k + j] = CellKey(cells.Column(f), rows[r]->slot, m_store->Fields()[f].type, computed);
            }
        }
    }
    std::vector<std::uint32_t> perm(n);
    for (std::size_t r = 0; r < n; ++r)
        perm[r] = std::uint32_t(r);
    const bool cs = m_order->caseSensitive(), desc = m_order->descending();
    std::sort(perm.begin(), perm.end(), [&](std::uint32_t a, std::uint32_t b) {
        for (std::size_t j = 0; j < k; ++j) {
            const int c = CompareKeys(keys[a * k + j], keys[b * k + j], cs);
            if (c != 0)
                return desc ? c > 0 : c < 0;
        }
        return rows[a]->id < rows[b]->id;
    });
    std::vector<const TRow*> sorted(n);
    for (std::size_t r = 0; r < n; ++r)
        sorted[r] = rows[perm[r]];
    rows.swap(sorted);
}

std::size_t TMemTable::LowerBound(const TRowRef& row) const
{
    const TRowStore* store = m_store.get();
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), row, [&](const TRow* r, const TRowRef& key) {
        return Compare(TRowRef(store, *r), key) < 0;
    });
    return std::size_t(it - m_rows.begin());
}

std::size_t TMemTable::PositionOf(TRowId id) const
{
    if (id == NoRow)
        return npos;
    const TRow* row = m_store->Row(id);
    return row ? FindPosition(*row, true) : npos;
}

namespace {
// Look-ups that miss the hint before the positions by slot are made: a table whose rows change
// between look-ups keeps the search by the order, one that stays as it is pays one pass.
constexpr int PositionMissesBeforeIndex = 8;
}  // namespace

std::size_t TMemTable::FindPosition(const TRow& row, bool mayIndex) const
{
    // Walking a table asks for the row just reached, or the one after it.
    const std::size_t hint = m_positionHint.load(std::memory_order_relaxed);
    for (const std::size_t h : {hint, hint + 1})
        if (h < m_rows.size() && m_rows[h] == &row)
            return h;
    if (!m_positionsValid.load(std::memory_order_acquire) && mayIndex &&
        m_positionMisses.fetch_add(1, std::memory_order_relaxed) + 1 >= PositionMissesBeforeIndex)
        IndexPositions();
    if (m_positionsValid.load(std::memory_order_acquire)) {
        const quint32 q = row.slot < m_positions.size() ? m_positions[row.slot] : 0;
        if (q == 0)
            return npos;
        if (q - 1 < m_rows.size() && m_rows[q - 1] == &row) {
            m_positionHint.store(q - 1, std::memory_order_relaxed);
            return q - 1;
        }
    }
    const std::size_t p = LowerBound(TRowRef(m_store.get(), row));
    if (p < m_rows.size() && m_rows[p] == &row) {
        m_positionHint.store(p, std::memory_order_relaxed);
        return p;
    }
    return npos;
}

void TMemTable::IndexPositions() const
{
    // Const look-ups may run on several threads at once; the first makes the positions.
    const std::lock_guard<std::mutex> lock(m_rowsMutex);
    if (m_positionsValid.load(std::memory_order_relaxed) || !m_rowsValid.load(std::memory_order_relaxed))
        return;
    quint32 slots = 0;
    for (const TRow* r : m_rows)
        slots = std::max(slots, r->slot + 1);
    m_positions.assign(slots, 0);
    for (std::size_t p = 0; p < m_rows.size(); ++p)
        m_positions[m_rows[p]->slot] = quint32(p + 1);
    m_positionsValid.store(true, std::memory_order_release);
}

void TMemTable::RowsMoved() const
{
    m_positionsValid.store(false, std::memory_order_relaxed);
    m_positionMisses.store(0, std::memory_order_relaxed);
}

void TMemTable::EnsureRows() const
{
    if (m_rowsValid.load(std::memory_order_acquire) || !m_store || m_state == dsInactive)
        return;
    // Const reads may run on several threads at once (the members of a save are written in
    // parallel): the first rebuilds the visible rows, the others wait for it and then only read.
    const std::lock_guard<std::mutex> lock(m_rowsMutex);
    if (m_rowsValid.load(std::memory_order_relaxed))
        return;
    m_rows.clear();
    RowsMoved();
    m_rows.reserve(std::size_t(m_store->RowCount()));
    const TRowStore* store = m_store.get();
    for (const TRow* r : m_store->m_rows)
        if (Passes(TRowRef(store, *r)))
            m_rows.push_back(r);
    if (m_order)
        SortRows(m_rows);
    if (m_state == dsBrowse)
        ResolveCursorOnRows();
    m_rowsValid.store(true, std::memory_order_release);
}

void TMemTable::ResolveCursor() const
{
    // While editing, the cursor names the row being edited, visible or not.
    if (m_state != dsBrowse || !m_rowsValid.load(std::memory_order_relaxed))
        return;
    ResolveCursorOnRows();
}

void TMemTable::ResolveCursorOnRows() const
{
    if (m_rows.empty()) {
        m_cursor = NoRow;
        m_bof = m_eof = true;
        return;
    }
    if (m_cursor != NoRow) {
        if (const TRow* row = m_store->Row(m_cursor)) {
            // Called while the rows are rebuilt under their lock: no positions are made here.
            if (FindPosition(*row, false) != npos) {
                m_successor = NoRow;
                return;
            }
            const std::size_t p = LowerBound(TRowRef(m_store.get(), *row));
            const TRow* successor = m_successor != NoRow ? m_store->Row(m_successor) : nullptr;
            if (!m_resolveToFirst && successor && FindPosition(*successor, false) != npos) {
                m_cursor = m_successor;
                m_successor = NoRow;
                return;
            }
            if (!m_resolveToFirst) {
                // The row left this view: the cursor takes the row now at its place.
                m_cursor = m_rows[std::min(p, m_rows.size() - 1)]->id;
                return;
            }
        }
    }
    m_cursor = m_rows.front()->id;
    m_bof = true;
    m_eof = false;
}

void TMemTable::Settle(bool fireScroll)
{
    if (!Active())
        return;
    const TRowId before = m_cursor;
    Invalidate();
    m_resolveToFirst = true;
    EnsureRows();
    m_resolveToFirst = false;
    if (m_rows.empty())
        m_bof = m_eof = true;
    NotifyDataSetChanged();
    if (m_cursor != before) {
        NotifyCursorMoved();
        if (fireScroll)
            Fire(Events.AfterScroll);
    }
    NotifyDetails();
}

TRowId TMemTable::CurrentRowId() const
{
    if (m_state == dsInactive || m_state == dsInsert)
        return NoRow;
    if (m_state == dsBrowse)
        EnsureRows();
    return m_cursor;
}

bool TMemTable::IsEmpty() const
{
    return RecordCount() == 0;
}

int TMemTable::RecordCount() const
{
    if (!Active())
        return 0;
    EnsureRows();
    return int(m_rows.size());
}

bool TMemTable::Bof() const
{
    return m_bof || IsEmpty();
}

bool TMemTable::Eof() const
{
    return m_eof || IsEmpty();
}

QVector<TRowRef> TMemTable::SelectRows(TRowSelections selection) const
{
    std::vector<const TRow*> rows;
    const TRowStore* store = m_store.get();
    for (const TRow* r : m_store->m_rows)
        if (Passes(TRowRef(store, *r), selection))
            rows.push_back(r);
    if (m_order)
        SortRows(rows);
    QVector<TRowRef> out;
    out.reserve(qsizetype(rows.size()));
    for (const TRow* r : rows)
        out.push_back(TRowRef(store, *r));
    return out;
}

QVector<TRowRef> TMemTable::Rows(TRowSelections selection) const
{
    if (!m_store)
        return {};
    if (selection == rsVisible) {
        if (!Active())
            return {};
        EnsureRows();
        QVector<TRowRef> out;
        out.reserve(qsizetype(m_rows.size()));
        for (const TRow* r : m_rows)
            out.push_back(TRowRef(m_store.get(), *r));
        return out;
    }
    return SelectRows(selection);
}

// ---------------------------------------------------------------------------------------------
// Store notifications

void TMemTable::StoreRowInserted(const TRow& row)
{
    if (!Active() || !m_rowsValid.load(std::memory_order_relaxed)) {
        Invalidate();
        NotifyDataSetChanged();
        return;
    }
    const TRowRef ref(m_store.get(), row);
    if (Passes(ref)) {
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(LowerBound(ref)), &row);
        RowsMoved();
        if (m_state == dsBrowse && m_cursor == NoRow) {
            m_cursor = row.id;
            m_bof = m_eof = false;
        }
    }
    NotifyDataSetChanged();
}

void TMemTable::StoreRowModified(const TRow& row, const QVector<QVariant>& oldValues)
{
    if (!Active())
        return;
    // Another view wrote the row this one edits: fields not written here follow the store.
    if (m_state == dsEdit && m_cursor == row.id) {
        for (int i = 0; i < FieldCount(); ++i)
            if (!m_assigned[std::size_t(i)])
                m_buffer[i] = m_store->Cells().Value(row.slot, i);
    }
    if (m_rowsValid.load(std::memory_order_relaxed)) {
        const TRowRef ref(m_store.get(), row);
        const TRowRef oldRef(m_store.get(), &oldValues, row.id);
        const bool passes = Passes(ref);
        // A post that leaves the sort key as it was keeps the row's place: moving it would
        // cost a shift of the whole vector per post, and finding its place again a search by
        // the order. With the key unchanged the row is found by its new values as by its old.
        const bool sameKey = passes && Compare(ref, oldRef) == 0;
        std::size_t p = npos;
        if (m_positionsValid.load(std::memory_order_relaxed) || sameKey) {
            p = FindPosition(row, true);
        } else {
            p = LowerBound(oldRef);
            if (p >= m_rows.size() || m_rows[p] != &row)
                p = npos;
        }
        if (p == npos && !m_positionsValid.load(std::memory_order_relaxed)) {
            const auto it = std::find(m_rows.begin(), m_rows.end(), &row);
            p = it == m_rows.end() ? npos : std::size_t(it - m_rows.begin());
        }
        const bool keepsPlace = p != npos && sameKey;
        if (p != npos && !keepsPlace) {
            m_rows.erase(m_rows.begin() + std::ptrdiff_t(p));
            RowsMoved();
        }
        if (keepsPlace) {
        } else if (passes) {
            m_rows.insert(m_rows.begin() + std::ptrdiff_t(LowerBound(ref)), &row);
            RowsMoved();
        } else if (m_cursor == row.id && p != npos && !m_rows.empty()) {
            // The row left this view: the cursor takes the row now at its place, at once in
            // browse state, after the post while this view edits it.
            m_successor = m_rows[std::min(p, m_rows.size() - 1)]->id;
            if (m_state == dsBrowse)
                m_cursor = m_successor;
        }
    }
    NotifyDataSetChanged();
    if (m_cursor == row.id)
        NotifyDetails();
}

void TMemTable::StoreRowRemoving(const TRow& row)
{
    if (!Active())
        return;
    EnsureRows();
    const std::size_t p = PositionOf(row.id);
    if (p != npos) {
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(p));
        RowsMoved();
    }
    // A view editing the row keeps its buffer: its post then fails instead of losing the edit.
    if (m_state == dsBrowse && m_cursor == row.id) {
        if (m_rows.empty()) {
            m_cursor = NoRow;
            m_bof = m_eof = true;
        } else if (p != npos && p < m_rows.size()) {
            m_cursor = m_rows[p]->id;
            m_eof = false;
        } else {
            m_cursor = m_rows.back()->id;
            m_eof = true;
        }
    }
    if (m_state == dsInsert && m_beforeInsert == row.id)
        m_beforeInsert = NoRow;
    NotifyDataSetChanged();
}

void TMemTable::StoreReset(bool emptied)
{
    Invalidate();
    if (!Active())
        return;
    (void)emptied;  // a view editing a row keeps its buffer; its post then fails
    if (m_state == dsBrowse)
        m_cursor = NoRow;  // the first row once the rows are rebuilt
    m_beforeInsert = NoRow;
    m_bof = true;
    m_eof = false;
    NotifyDataSetChanged();
    NotifyDetails();
}

// ---------------------------------------------------------------------------------------------
// Navigation

void TMemTable::First()
{
    CheckActive();
    CheckBrowseMode();
    Fire(Events.BeforeScroll);
    EnsureRows();
    const TRowId before = m_cursor;
    m_cursor = m_rows.empty() ? NoRow : m_rows.front()->id;
    m_bof = true;
    m_eof = m_rows.empty();
    if (m_cursor != before) {
        NotifyCursorMoved();
        NotifyDetails();
    }
    Fire(Events.AfterScroll);
}

void TMemTable::Last()
{
    CheckActive();
    CheckBrowseMode();
    Fire(Events.BeforeScroll);
    EnsureRows();
    const TRowId before = m_cursor;
    m_cursor = m_rows.empty() ? NoRow : m_rows.back()->id;
    m_eof = true;
    m_bof = m_rows.empty();
    if (m_cursor != before) {
        NotifyCursorMoved();
        NotifyDetails();
    }
    Fire(Events.AfterScroll);
}

void TMemTable::Next()
{
    MoveBy(1);
}

void TMemTable::Prior()
{
    MoveBy(-1);
}

int TMemTable::MoveBy(int distance)
{
    CheckActive();
    CheckBrowseMode();
    if (distance == 0)
        return 0;
    Fire(Events.BeforeScroll);
    EnsureRows();
    if (m_rows.empty()) {
        m_bof = m_eof = true;
        Fire(Events.AfterScroll);
        return 0;
    }
    std::size_t p = PositionOf(m_cursor);
    if (p == npos)
        p = 0;
    const long long target = (long long)(p) + distance;
    std::size_t to;
    if (distance > 0) {
        m_bof = false;
        if (target >= (long long)(m_rows.size())) {
            to = m_rows.size() - 1;
            m_eof = true;
        } else {
            to = std::size_t(target);
            m_eof = false;
        }
    } else {
        m_eof = false;
        if (target < 0) {
            to = 0;
            m_bof = true;
        } else {
            to = std::size_t(target);
            m_bof = false;
        }
    }
    const int moved = int((long long)(to) - (long long)(p));
    if (moved != 0) {
        m_cursor = m_rows[to]->id;
        m_positionHint.store(to, std::memory_order_relaxed);
        NotifyCursorMoved();
        NotifyDetails();
    }
    Fire(Events.AfterScroll);
    return moved;
}

void TMemTable::MoveTo(TRowId id)
{
    Fire(Events.BeforeScroll);
    const TRowId before = m_cursor;
    m_cursor = id;
    m_bof = m_eof = false;
    if (before != id) {
        NotifyCursorMoved();
        NotifyDetails();
    }
    Fire(Events.AfterScroll);
}

bool TMemTable::BookmarkValid(TBookmark bookmark) const
{
    if (!Active())
        return false;
    EnsureRows();
    return PositionOf(bookmark) != npos;
}

bool TMemTable::GotoBookmark(TBookmark bookmark)
{
    CheckActive();
    CheckBrowseMode();
    if (!BookmarkValid(bookmark))
        return false;
    MoveTo(bookmark);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Indexes, range, filter

void TMemTable::AddIndex(const QString& name, const QString& fields, TIndexOptions options)
{
    TIndexDef def{name, SplitFieldNames(fields), options};
    if (def.fields.isEmpty())
        EDatabaseError::ThrowFmt(QStringLiteral("Der Index '%1' hat keine Felder."), name);
    for (const QString& f : def.fields)
        if (FieldIndex(f) < 0)
            ThrowFieldNotFound(m_name, f);
    for (auto& existing : m_indexes) {
        if (existing.name.compare(name, Qt::CaseInsensitive) == 0) {
            existing = def;
            if (m_indexName.compare(name, Qt::CaseInsensitive) == 0)
                SetIndexName(name);
            return;
        }
    }
    m_indexes.push_back(def);
}

void TMemTable::DeleteIndex(const QString& name)
{
    const auto it = std::find_if(m_indexes.begin(), m_indexes.end(),
                                 [&](const TIndexDef& d) { return d.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (it == m_indexes.end())
        return;
    m_indexes.erase(it);
    if (m_indexName.compare(name, Qt::CaseInsensitive) == 0)
        SetIndexName(QString());
}

bool TMemTable::HasIndex(const QString& name) const
{
    return std::any_of(m_indexes.begin(), m_indexes.end(),
                       [&](const TIndexDef& d) { return d.name.compare(name, Qt::CaseInsensitive) == 0; });
}

void TMemTable::SetIndexName(const QString& name)
{
    std::unique_ptr<TOrder> order;
    if (!name.isEmpty()) {
        const auto it = std::find_if(m_indexes.begin(), m_indexes.end(),
                                     [&](const TIndexDef& d) { return d.name.compare(name, Qt::CaseInsensitive) == 0; });
        if (it == m_indexes.end())
            EDatabaseError::ThrowFmt(QStringLiteral("%1: Index '%2' nicht gefunden."), m_name, name);
        order = std::make_unique<TOrder>();
        order->def = *it;
        for (const QString& f : it->fields)
            order->fields.push_back(FieldIndex(f));
    }
    if (Active())
        CheckBrowseMode();
    m_indexName = name;
    m_order = std::move(order);
    // A range belongs to the keys of the index it was set on.
    m_rangeActive = false;
    m_rangeLow.clear();
    m_rangeHigh.clear();
    Settle(true);
}

void TMemTable::SortOn(const QString& fields, TIndexOptions options)
{
    auto order = std::make_unique<TOrder>();
    order->def = TIndexDef{QString(), SplitFieldNames(fields), options};
    for (const QString& f : order->def.fields) {
        const int i = FieldIndex(f);
        if (i < 0)
            ThrowFieldNotFound(m_name, f);
        order->fields.push_back(i);
    }
    if (order->fields.empty())
        order.reset();
    if (Active())
        CheckBrowseMode();
    m_indexName.clear();
    m_order = std::move(order);
    m_rangeActive = false;
    m_rangeLow.clear();
    m_rangeHigh.clear();
    Settle(true);
}

QStringList TMemTable::IndexFieldNames() const
{
    return m_order ? m_order->def.fields : QStringList();
}

QVariantList TMemTable::CoercedKeys(const QVariantList& keys, const char* what) const
{
    if (!m_order)
        EDatabaseError::ThrowFmt(QStringLiteral("%1: %2 braucht einen aktiven Index."), m_name, QString::fromLatin1(what));
    if (keys.size() > qsizetype(m_order->fields.size()))
        EDatabaseError::ThrowFmt(QStringLiteral("%1: Zu viele Schlüsselwerte für den Index."), m_name);
    QVariantList out;
    for (int k = 0; k < keys.size(); ++k)
        out << m_store->Fields()[m_order->fields[std::size_t(k)]].Coerce(keys[k]);
    return out;
}

void TMemTable::SetRange(const QVariantList& low, const QVariantList& high)
{
    QVariantList lo = CoercedKeys(low, "Ein Bereich");
    QVariantList hi = CoercedKeys(high, "Ein Bereich");
    if (Active())
        CheckBrowseMode();
    m_rangeLow = lo;
    m_rangeHigh = hi;
    m_rangeActive = true;
    Settle(true);
}

void TMemTable::CancelRange()
{
    if (!m_rangeActive)
        return;
    if (Active())
        CheckBrowseMode();
    m_rangeActive = false;
    m_rangeLow.clear();
    m_rangeHigh.clear();
    Settle(true);
}

void TMemTable::CompileFilter()
{
    if (m_filterText.trimmed().isEmpty() || !m_store) {
        m_compiledFilter = nullptr;
        return;
    }
    const TFilterCompiler& compiler = FilterCompiler();
    if (!compiler)
        EDatabaseError::ThrowFmt(QStringLiteral("%1: Filterausdrücke sind nicht verfügbar."), m_name);
    m_compiledFilter = compiler(m_filterText, m_store->Fields());
}

void TMemTable::SetFilterText(const QString& text)
{
    if (text == m_filterText)
        return;
    if (Active())
        CheckBrowseMode();
    const QString old = m_filterText;
    m_filterText = text;
    if (m_filtered) {
        try {
            CompileFilter();
        } catch (...) {
            m_filterText = old;
            CompileFilter();
            throw;
        }
        Settle(true);
    }
}

void TMemTable::SetFiltered(bool filtered)
{
    if (filtered == m_filtered)
        return;
    if (Active())
        CheckBrowseMode();
    if (filtered)
        CompileFilter();
    else
        m_compiledFilter = nullptr;
    m_filtered = filtered;
    Settle(true);
}

void TMemTable::SetFilterPredicate(TRowPredicate predicate)
{
    if (Active())
        CheckBrowseMode();
    m_predicate = std::move(predicate);
    Settle(true);
}

// ---------------------------------------------------------------------------------------------
// Search

TRowId TMemTable::Lookup(const QString& fields, const QVariantList& values, TLocateOptions options) const
{
    if (!Active())
        return NoRow;
    const QStringList names = SplitFieldNames(fields);
    if (names.isEmpty() || names.size() != values.size())
        EDatabaseError::ThrowFmt(QStringLiteral("%1: Die Suche braucht zu jedem Feld einen Wert."), m_name);
    std::vector<int> idx;
    QVariantList keys;
    for (int i = 0; i < names.size(); ++i) {
        const int f = FieldIndex(names[i]);
        if (f < 0)
            ThrowFieldNotFound(m_name, names[i]);
        idx.push_back(f);
        try {
            keys << m_store->Fields()[f].Coerce(values[i]);
        } catch (const EBaseException&) {
            return NoRow;  // a value this column cannot hold matches no row
        }
    }
    const bool cs = !(options & loCaseInsensitive);
    EnsureRows();
    const TRowStore* store = m_store.get();
    // Stored values are compared in place; only calculated fields build their value.
    std::vector<bool> calculated;
    for (const int f : idx)
        calculated.push_back(store->Calculation(f) != nullptr);
    auto matches = [&](const TRow* r) {
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const int f = idx[i];
            const bool match =
                calculated[i] ? FieldValuesMatch(TRowRef(store, *r).Value(f), keys[int(i)], cs)
                              : CellMatches(store->Cells().Column(f), r->slot, keys[int(i)], cs);
            if (!match)
                return false;
        }
        return true;
    };
    if (m_order && m_order->fields.front() == idx.front()) {
        // Binary search on the leading field; the rows equal to the key without regard to case
        // lie together in both a case-sensitive and a case-insensitive order.
        const int f = idx.front();
        const QVariant& key = keys.front();
        const bool desc = m_order->descending();
        const bool calc = calculated.front();
        const TColumn& column = store->Cells().Column(f);
        auto compare = [&](const TRow* r) {
            return calc ? CompareFieldValues(TRowRef(store, *r).Value(f), key, false)
                        : CompareCell(column, r->slot, key, false);
        };
        auto before = [&](const TRow* r) {
            const int c = compare(r);
            return desc ? c > 0 : c < 0;
        };
        auto it = std::partition_point(m_rows.begin(), m_rows.end(), before);
        for (; it != m_rows.end(); ++it) {
            if (compare(*it) != 0)
                break;
            if (matches(*it))
                return (*it)->id;
        }
        return NoRow;
    }
    if (idx.size() == 1 && !calculated.front()) {
        qint64 key = 0;
        const TRow* row = nullptr;
        if (IntKey(store->Cells().Column(idx.front()), keys.front(), key) &&
            IndexedRow(*store, store->m_rows, idx.front(), key, row))
            return row && Passes(TRowRef(store, *row)) ? row->id : NoRow;
    }
    for (const TRow* r : m_rows)
        if (matches(r))
            return r->id;
    return NoRow;
}

bool TMemTable::Locate(const QString& fields, const QVariantList& values, TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    const TRowId id = Lookup(fields, values, options);
    if (id == NoRow)
        return false;
    MoveTo(id);
    return true;
}

bool TMemTable::FindNearest(const QVariantList& keys)
{
    CheckActive();
    CheckBrowseMode();
    const QVariantList k = CoercedKeys(keys, "Die Suche");
    EnsureRows();
    if (m_rows.empty())
        return false;
    const TRowStore* store = m_store.get();
    const bool cs = m_order->caseSensitive();
    const bool desc = m_order->descending();
    auto before = [&](const TRow* r) {
        const TRowRef ref(store, *r);
        for (int i = 0; i < k.size(); ++i) {
            const int c = CompareFieldValues(ref.Value(m_order->fields[std::size_t(i)]), k[i], cs);
            if (c != 0)
                return desc ? c > 0 : c < 0;
        }
        return false;
    };
    auto it = std::partition_point(m_rows.begin(), m_rows.end(), before);
    const bool beyond = it == m_rows.end();
    MoveTo(beyond ? m_rows.back()->id : (*it)->id);
    m_eof = beyond;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Master link

bool TMemTable::ReadMasterKey(QVariantList& key) const
{
    key.clear();
    if (!m_linkMaster || !m_linkMaster->Active())
        return false;
    if (m_linkMaster->m_state == dsBrowse && m_linkMaster->CurrentRowId() == NoRow)
        return false;
    for (const int f : m_masterIdx) {
        const QVariant v = m_linkMaster->RecordValue(f);
        if (v.isNull())
            return false;
        key << v;
    }
    return true;
}

void TMemTable::SetMasterSource(TMemTable* master, const QString& detailFields, const QString& masterFields)
{
    std::vector<int> detailIdx, masterIdx;
    QStringList dNames, mNames;
    if (master) {
        if (master == this)
            EDatabaseError::ThrowFmt(QStringLiteral("%1: Eine Tabelle kann nicht ihr eigener Master sein."), m_name);
        dNames = SplitFieldNames(detailFields);
        mNames = SplitFieldNames(masterFields);
        if (dNames.isEmpty() || dNames.size() != mNames.size())
            EDatabaseError::ThrowFmt(QStringLiteral("%1: Detail- und Masterfelder passen nicht zusammen."), m_name);
        for (const QString& n : dNames) {
            const int i = FieldIndex(n);
            if (i < 0)
                ThrowFieldNotFound(m_name, n);
            detailIdx.push_back(i);
        }
        for (const QString& n : mNames) {
            const int i = master->FieldIndex(n);
            if (i < 0)
                ThrowFieldNotFound(master->m_name, n);
            masterIdx.push_back(i);
        }
    }
    if (Active())
        CheckBrowseMode();
    if (m_linkMaster) {
        auto& d = m_linkMaster->m_details;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    m_linkMaster = master;
    m_detailFields = dNames;
    m_masterFields = mNames;
    m_detailIdx = detailIdx;
    m_masterIdx = masterIdx;
    if (master)
        master->m_details.push_back(this);
    m_masterKeyValid = ReadMasterKey(m_masterKey);
    Settle(true);
}

void TMemTable::MasterChanged()
{
    if (!Active() || !m_linkMaster)
        return;
    QVariantList key;
    const bool valid = ReadMasterKey(key);
    if (valid == m_masterKeyValid && key.size() == m_masterKey.size()) {
        bool same = true;
        for (int i = 0; i < key.size() && same; ++i)
            same = FieldValuesMatch(key[i], m_masterKey[i], true);
        if (same)
            return;
    }
    CheckBrowseMode();
    m_masterKey = key;
    m_masterKeyValid = valid;
    Invalidate();
    m_cursor = NoRow;
    EnsureRows();
    m_bof = true;
    m_eof = m_rows.empty();
    NotifyDataSetChanged();
    Fire(Events.AfterScroll);
    NotifyDetails();
}

void TMemTable::NotifyDetails()
{
    if (m_details.empty())
        return;
    if (m_disableCount > 0) {
        m_detailsStale = true;
        return;
    }
    const auto details = m_details;
    for (TMemTable* d : details)
        d->MasterChanged();
}

// ---------------------------------------------------------------------------------------------
// Copies

void TMemTable::CopyRowsFrom(const TMemTable& source, TRowSelections selection)
{
    TRowStore& store = Store();
    const TFieldDefs& src = source.Store().Fields();
    std::vector<int> map;
    for (int i = 0; i < store.Fields().Count(); ++i) {
        const int s = src.IndexOf(store.Fields()[i].name);
        map.push_back(s >= 0 && !src[s].calculated ? s : -1);
    }
    QVector<QVector<QVariant>> rows;
    for (const TRowRef& r : source.Rows(selection)) {
        QVector<QVariant> values(store.Fields().Count());
        for (std::size_t i = 0; i < map.size(); ++i)
            if (map[i] >= 0)
                values[int(i)] = r.StoredValue(map[i]);
        rows.push_back(std::move(values));
    }
    if (Active())
        CheckBrowseMode();
    store.LoadRows(rows);
}

// ---------------------------------------------------------------------------------------------
// Controls and observers

void TMemTable::DisableControls()
{
    ++m_disableCount;
}

void TMemTable::EnableControls()
{
    if (m_disableCount == 0)
        return;
    if (--m_disableCount > 0)
        return;
    NotifyDataSetChanged();
    if (m_detailsStale) {
        m_detailsStale = false;
        NotifyDetails();
    }
}

void TMemTable::AddObserver(IDataObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void TMemTable::RemoveObserver(IDataObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void TMemTable::AddLifetimeListener(ITableLifetimeListener* listener)
{
    if (listener && std::find(m_lifetimeListeners.begin(), m_lifetimeListeners.end(), listener) == m_lifetimeListeners.end())
        m_lifetimeListeners.push_back(listener);
}

void TMemTable::RemoveLifetimeListener(ITableLifetimeListener* listener)
{
    m_lifetimeListeners.erase(std::remove(m_lifetimeListeners.begin(), m_lifetimeListeners.end(), listener),
                              m_lifetimeListeners.end());
}

void TMemTable::NotifyDataSetChanged()
{
    if (m_disableCount > 0 || m_observers.empty())
        return;
    for (IDataObserver* o : std::vector<IDataObserver*>(m_observers))
        o->DataSetChanged(*this);
}

void TMemTable::NotifyRecordChanged(int field)
{
    if (m_disableCount > 0 || m_observers.empty())
        return;
    for (IDataObserver* o : std::vector<IDataObserver*>(m_observers))
        o->RecordChanged(*this, field);
}

void TMemTable::NotifyCursorMoved()
{
    if (m_disableCount > 0 || m_observers.empty())
        return;
    for (IDataObserver* o : std::vector<IDataObserver*>(m_observers))
        o->CursorMoved(*this);
}

void TMemTable::NotifyStateChanged()
{
    if (m_disableCount > 0 || m_observers.empty())
        return;
    for (IDataObserver* o : std::vector<IDataObserver*>(m_observers))
        o->StateChanged(*this);
}

void TMemTable::Fire(const TDataSetNotify& handler)
{
    if (!handler)
        return;
    const TDataSetNotify h = handler;  // the handler may detach itself
    h(*this);
}

// ---------------------------------------------------------------------------------------------
// Guards

TDetachedEvents::TDetachedEvents(TMemTable& table, bool fieldHandlersToo)
    : m_table(table), m_events(std::move(table.Events)), m_fieldHandlersToo(fieldHandlersToo)
{
    table.Events = TDataSetEvents();
    if (fieldHandlersToo) {
        // A field whose object is not made has no handler.
        m_fieldHandlers.resize(std::size_t(table.FieldCount()));
        for (int i = 0; i < table.FieldCount(); ++i)
            if (table.MadeField(i)) {
                m_fieldHandlers[std::size_t(i)] = std::move(table.Fields(i).OnChange);
                table.Fields(i).OnChange = nullptr;
            }
    }
}

TDetachedEvents::~TDetachedEvents()
{
    m_table.Events = std::move(m_events);
    if (m_fieldHandlersToo) {
        const int n = std::min(m_table.FieldCount(), int(m_fieldHandlers.size()));
        for (int i = 0; i < n; ++i)
            if (m_table.MadeField(i))
                m_table.Fields(i).OnChange = std::move(m_fieldHandlers[std::size_t(i)]);
    }
}
