#include "platform/db/ColumnStore.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

// ---- texts ----------------------------------------------------------------------------------

quint32 TTextPool::Find(QStringView text, std::size_t hash, std::size_t& bucket) const
{
    const std::size_t mask = m_buckets.size() - 1;
    const quint32 h = quint32(hash);
    for (bucket = h & mask; m_buckets[bucket] != 0; bucket = (bucket + 1) & mask) {
        const quint32 index = m_buckets[bucket] - 1;
        if (m_hashes[index] == h && QStringView(m_texts[index]) == text)
            return m_buckets[bucket];
    }
    return 0;
}

void TTextPool::Grow()
{
    std::size_t size = m_buckets.empty() ? 16 : m_buckets.size() * 2;
    while (size < (m_texts.size() + 1) * 2)  // an index dropped by Compact is built whole
        size *= 2;
    m_buckets.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        std::size_t b = m_hashes[i] & mask;
        while (m_buckets[b] != 0)
            b = (b + 1) & mask;
        m_buckets[b] = quint32(i + 1);
    }
}

TTextPool::TTextPool(const TTextPool& other)
    : m_indexed(other.m_indexed), m_texts(other.m_texts), m_hashes(other.m_hashes), m_buckets(other.m_buckets)
{
    // The copy shares the texts, never the free end of the buffer.
}

TTextPool& TTextPool::operator=(const TTextPool& other)
{
    if (this != &other)
        *this = TTextPool(other);
    return *this;
}

QString TTextPool::Shared(QStringView text)
{
    const qsizetype n = text.size();
    if (m_buffer.isNull() || m_used + n + 1 > m_buffer.size()) {
        // Buffers grow with the column, but not without bound: the free end of the last one is
        // memory the column holds for nothing.
        const qsizetype last = m_buffer.size();
        const qsizetype size = std::max<qsizetype>(n + 1, std::clamp<qsizetype>(last * 2, 64, 8192));
        m_buffer = QString(size, Qt::Uninitialized);
        m_used = 0;
        m_firstInBuffer = m_texts.size();
    }
    QString::DataPointer& buffer = m_buffer.data_ptr();
    char16_t* at = buffer.data() + m_used;
    if (n > 0)
        std::memcpy(at, text.utf16(), std::size_t(n) * sizeof(char16_t));
    at[n] = u'\0';
    m_used += n + 1;
    buffer.d_ptr()->ref();
    return QString(QString::DataPointer(buffer.d_ptr(), at, n));
}

quint32 TTextPool::Add(QStringView text, std::size_t hash, std::size_t bucket)
{
    m_texts.push_back(Shared(text));
    m_hashes.push_back(quint32(hash));
    m_buckets[bucket] = quint32(m_texts.size());
    return quint32(m_texts.size() - 1);
}

void TTextPool::Index()
{
    m_hashes.clear();
    m_hashes.reserve(m_texts.size());
    for (const QString& text : m_texts)
        m_hashes.push_back(quint32(qHash(QStringView(text), QHashSeed::globalSeed())));
    m_buckets.clear();
    m_indexed = true;
}

void TTextPool::Compact()
{
    if (!m_buffer.isNull() && m_buffer.size() - m_used > 32) {
        // The texts of the last buffer move to one of their own size.
        QString fitted(std::max<qsizetype>(m_used, 1), Qt::Uninitialized);
        QString::DataPointer& to = fitted.data_ptr();
        const char16_t* from = m_buffer.data_ptr().data();
        std::memcpy(to.data(), from, std::size_t(m_used) * sizeof(char16_t));
        for (std::size_t i = m_firstInBuffer; i < m_texts.size(); ++i) {
            QString& text = m_texts[i];
            const qsizetype offset = text.data_ptr().data() - from;
            const qsizetype n = text.size();
            to.d_ptr()->ref();
            text = QString(QString::DataPointer(to.d_ptr(), to.data() + offset, n));
        }
        m_buffer = QString();
        m_used = 0;
    }
    if (m_texts.capacity() - m_texts.size() > m_texts.size() / 8 + 16)
        m_texts.shrink_to_fit();
    std::vector<quint32>().swap(m_hashes);
    std::vector<quint32>().swap(m_buckets);
    m_indexed = m_texts.empty();
}

quint32 TTextPool::Intern(QStringView text)
{
    if (!m_indexed)
        Index();
    if ((m_texts.size() + 1) * 2 > m_buckets.size())
        Grow();
    const std::size_t hash = qHash(text, QHashSeed::globalSeed());
    std::size_t bucket = 0;
    if (const quint32 found = Find(text, hash, bucket))
        return found - 1;
    return Add(text, hash, bucket);
}

quint32 TTextPool::Intern(const QString& text)
{
    return Intern(QStringView(text));
}

void TTextPool::Clear()
{
    m_texts.clear();
    m_hashes.clear();
    m_buckets.clear();
    m_buffer = QString();
    m_used = 0;
    m_firstInBuffer = 0;
    m_indexed = true;
}

// ---- one column -----------------------------------------------------------------------------

namespace {

TColumn::TKind KindOf(const TFieldDef& def)
{
    if (def.calculated)
        return TColumn::kNone;
    switch (def.type) {
    case ftWideString:
    case ftString:
    case ftWideMemo:
    case ftMemo:
    case ftGuid: return TColumn::kText;
    case ftInteger:
    case ftSmallint: return TColumn::kInt32;
    case ftLargeint: return TColumn::kInt64;
    case ftFloat: return TColumn::kFloat;
    case ftBoolean: return TColumn::kBool;
    case ftDate: return TColumn::kDate;
    case ftTime: return TColumn::kTime;
    case ftDateTime: return TColumn::kDateTime;
    case ftBlob: return TColumn::kBlob;
    }
    return TColumn::kNone;
}

qint32 TimeCell(const QTime& t)
{
    return t.isValid() ? qint32(t.msecsSinceStartOfDay()) : -1;
}

quint8 WidthOf(TColumn::TKind kind)
{
    switch (kind) {
    case TColumn::kInt32:
    case TColumn::kBool:
    case TColumn::kTime:
    case TColumn::kText: return 4;
    case TColumn::kInt64:
    case TColumn::kDate:
    case TColumn::kFloat: return 8;
    default: return 0;
    }
}

std::size_t MaskWords(std::size_t cells)
{
    return (cells + 63) / 64;
}

std::size_t MaskOffset(std::size_t cells, std::size_t width)
{
    return (cells * width + 7) / 8 * 8;
}

} // namespace

TColumn::TColumn(const TFieldDef& def) : m_kind(KindOf(def)), m_width(WidthOf(m_kind)) {}

TColumn::TColumn(const TColumn& other)
    : m_kind(other.m_kind), m_width(other.m_width),
      m_extra(other.m_extra ? std::make_unique<TExtra>(*other.m_extra) : nullptr)
{
    if (other.m_size == 0)
        return;
    Regrow(other.m_size);
    std::memcpy(m_block.get(), other.m_block.get(), std::size_t(other.m_size) * m_width);
    std::memcpy(Mask(), other.Mask(), MaskWords(other.m_size) * sizeof(quint64));
    m_size = other.m_size;
}

TColumn& TColumn::operator=(const TColumn& other)
{
    if (this != &other)
        *this = TColumn(other);
    return *this;
}

TColumn::TColumn(TColumn&& other) noexcept
    : m_kind(other.m_kind), m_width(other.m_width), m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)), m_maskOffset(std::exchange(other.m_maskOffset, 0)),
      m_block(std::move(other.m_block)), m_extra(std::move(other.m_extra))
{
}

TColumn& TColumn::operator=(TColumn&& other) noexcept
{
    if (this != &other) {
        m_kind = other.m_kind;
        m_width = other.m_width;
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_maskOffset = std::exchange(other.m_maskOffset, 0);
        m_block = std::move(other.m_block);
        m_extra = std::move(other.m_extra);
    }
    return *this;
}

void TColumn::Regrow(std::size_t capacity)
{
    if (capacity == 0) {
        m_block.reset();
        m_capacity = 0;
        m_maskOffset = 0;
        return;
    }
    if (capacity > std::numeric_limits<quint32>::max())
        throw std::length_error("TColumn: too many cells");
    const std::size_t offset = MaskOffset(capacity, m_width);
    const std::size_t words = MaskWords(capacity);
    std::unique_ptr<std::byte[]> block(new std::byte[offset + words * sizeof(quint64)]);
    auto* mask = reinterpret_cast<quint64*>(block.get() + offset);
    std::fill(mask, mask + words, quint64(0));
    if (m_size > 0) {
        std::memcpy(block.get(), m_block.get(), std::size_t(m_size) * m_width);
        std::memcpy(mask, Mask(), MaskWords(m_size) * sizeof(quint64));
    }
    m_block = std::move(block);
    m_capacity = quint32(capacity);
    m_maskOffset = quint32(offset);
}

std::size_t TColumn::Push(bool present)
{
    if (m_size == m_capacity)
        Regrow(std::max<std::size_t>(8, std::size_t(m_capacity) * 2));
    const std::size_t slot = m_size++;
    SetPresent(slot, present);
    return slot;
}

TColumn::TExtra& TColumn::Extra()
{
    if (!m_extra) {
        m_extra = std::make_unique<TExtra>();
        // Cells appended before the first value of this kind were null.
        if (m_kind == kDateTime)
            m_extra->dateTimes.resize(m_size);
        else if (m_kind == kBlob)
            m_extra->blobs.resize(m_size);
    }
    return *m_extra;
}

QTime TColumn::Time(std::size_t slot) const
{
    const qint32 ms = Cells<qint32>()[slot];
    return ms < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(ms);
}

void TColumn::Reserve(std::size_t n)
{
    if (n > m_capacity)
        Regrow(n);
    if (m_kind == kDateTime)
        Extra().dateTimes.reserve(n);
    else if (m_kind == kBlob)
        Extra().blobs.reserve(n);
}

void TColumn::Compact()
{
    // Columns are reserved from a line count, which texts running over several lines exceed.
    if (m_capacity - m_size > m_size / 8 + 16)
        Regrow(m_size);
    const auto fit = [](auto& v) {
        if (v.capacity() - v.size() > v.size() / 8 + 16)
            v.shrink_to_fit();
    };
    if (m_extra) {
        fit(m_extra->dateTimes);
        fit(m_extra->blobs);
        m_extra->pool.Compact();
    }
}

void TColumn::Clear()
{
    m_size = 0;
    Regrow(0);
    m_extra.reset();
}

QVariant TColumn::Get(std::size_t slot) const
{
    if (IsNull(slot))
        return QVariant();
    switch (m_kind) {
    case kInt32: return QVariant(int(Int32(slot)));
    case kInt64: return QVariant(Int64(slot));
    case kFloat: return QVariant(Float(slot));
    case kBool: return QVariant(Int32(slot) != 0);
    case kDate: return QVariant(Date(slot));
    case kTime: return QVariant(Time(slot));
    case kDateTime: return QVariant(m_extra->dateTimes[slot]);
    case kText: return QVariant(Text(slot));
    case kBlob: return QVariant(m_extra->blobs[slot]);
    case kNone: break;
    }
    return QVariant();
}

bool TColumn::Holds(std::size_t slot, const QVariant& value) const
{
    if (IsNull(slot))
        return !value.isValid();
    const int id = value.typeId();
    const void* data = value.constData();
    switch (m_kind) {
    case kInt32: return id == QMetaType::Int && *static_cast<const int*>(data) == Int32(slot);
    case kInt64: return id == QMetaType::LongLong && *static_cast<const qint64*>(data) == Int64(slot);
    case kFloat: {
        // By the bits: −0 and NaN are kept as they are.
        const double held = Float(slot);
        return id == QMetaType::Double && std::memcmp(data, &held, sizeof held) == 0;
    }
    case kBool: return id == QMetaType::Bool && *static_cast<const bool*>(data) == (Int32(slot) != 0);
    case kText: {
        if (id != QMetaType::QString)
            return false;
        const QString& text = *static_cast<const QString*>(data);
        const QString& held = Text(slot);
        return held.size() == text.size() && (held.constData() == text.constData() || held == text);
    }
    default: return false;
    }
}

void TColumn::SetNull(std::size_t slot)
{
    SetPresent(slot, false);
    if (!m_extra)
        return;
    if (m_kind == kDateTime)
        m_extra->dateTimes[slot] = QDateTime();
    else if (m_kind == kBlob)
        m_extra->blobs[slot] = QByteArray();
}

void TColumn::Set(std::size_t slot, const QVariant& value)
{
    if (m_kind == kNone || !value.isValid() || value.isNull()) {
        SetNull(slot);
        return;
    }
    switch (m_kind) {
    case kInt32: Cells<qint32>()[slot] = qint32(value.toLongLong()); break;
    case kInt64: Cells<qint64>()[slot] = value.toLongLong(); break;
    case kFloat: Cells<double>()[slot] = value.toDouble(); break;
    case kBool: Cells<qint32>()[slot] = value.toBool() ? 1 : 0; break;
    case kDate: Cells<qint64>()[slot] = value.toDate().toJulianDay(); break;
    case kTime: Cells<qint32>()[slot] = TimeCell(value.toTime()); break;
    case kDateTime: Extra().dateTimes[slot] = value.toDateTime(); break;
    case kText: {
        const QString text = value.toString();
        if (text.isEmpty()) {
            SetNull(slot);
            return;
        }
        // A post writes back every cell of the row, its texts mostly as they were read: the
        // pool's own text needs no look-up.
        if (!IsNull(slot)) {
            const QString& held = Text(slot);
            if (held.constData() == text.constData() && held.size() == text.size())
                return;
        }
        Cells<qint32>()[slot] = qint32(Extra().pool.Intern(text));
        break;
    }
    case kBlob: Extra().blobs[slot] = value.toByteArray(); break;
    case kNone: break;
    }
    SetPresent(slot, true);
}

void TColumn::Grow()
{
    const std::size_t slot = Push(false);
    switch (m_width) {
    case 4: Cells<qint32>()[slot] = 0; break;
    case 8: Cells<qint64>()[slot] = 0; break;
    default: break;
    }
    if (m_extra) {
        if (m_kind == kDateTime)
            m_extra->dateTimes.emplace_back();
        else if (m_kind == kBlob)
            m_extra->blobs.emplace_back();
    }
}

void TColumn::Append(const QVariant& value)
{
    Grow();
    Set(m_size - 1, value);
}

void TColumn::AppendNull()
{
    Grow();
}

void TColumn::AppendInteger(qint64 value)
{
    switch (m_kind) {
    case kInt32: PushCell<qint32>(qint32(value)); break;
    case kBool: PushCell<qint32>(value != 0 ? 1 : 0); break;
    case kInt64: PushCell<qint64>(value); break;
    default: Append(QVariant(value)); return;
    }
}

void TColumn::AppendFloat(double value)
{
    if (m_kind != kFloat) {
        Append(QVariant(value));
        return;
    }
    PushCell<double>(value);
}

void TColumn::AppendText(QStringView text)
{
    if (m_kind != kText) {
        Append(QVariant(text.toString()));
        return;
    }
    if (text.isEmpty()) {
        PushCell<qint32>(0, false);
        return;
    }
    const qint32 index = qint32(Extra().pool.Intern(text));
    PushCell<qint32>(index);
}

void TColumn::AppendDate(const QDate& value)
{
    Append(QVariant(value));
}

void TColumn::AppendTime(const QTime& value)
{
    Append(QVariant(value));
}

void TColumn::AppendDateTime(const QDateTime& value)
{
    Append(QVariant(value));
}

void TColumn::AppendBytes(const QByteArray& value)
{
    Append(QVariant(value));
}

void TColumn::AppendColumn(const TColumn& other)
{
    const std::size_t n = other.m_size;
    if (n == 0)
        return;
    const std::size_t first = m_size;
    if (m_size + n > m_capacity)
        Regrow(m_size + n);
    if ((m_kind == kDateTime || m_kind == kBlob) && (m_extra || other.m_extra)) {
        TExtra& extra = Extra();  // sized to the cells before these
        if (m_kind == kDateTime) {
            if (other.m_extra)
                extra.dateTimes.insert(extra.dateTimes.end(), other.m_extra->dateTimes.begin(),
                                       other.m_extra->dateTimes.end());
            else
                extra.dateTimes.resize(first + n);
        } else {
            if (other.m_extra)
                extra.blobs.insert(extra.blobs.end(), other.m_extra->blobs.begin(), other.m_extra->blobs.end());
            else
                extra.blobs.resize(first + n);
        }
    }
    if (m_width > 0)
        std::memcpy(m_block.get() + first * m_width, other.m_block.get(), n * m_width);
    m_size = quint32(first + n);
    for (std::size_t i = 0; i < n; ++i)
        SetPresent(first + i, !other.IsNull(i));
    if (m_kind == kText && other.m_extra) {
        // The other column's text indexes become indexes of this column's texts.
        std::vector<qint32> mapped(other.m_extra->pool.Count(), -1);
        qint32* cells = Cells<qint32>() + first;
        for (std::size_t i = 0; i < n; ++i) {
            if (other.IsNull(i))
                continue;
            qint32& to = mapped[std::size_t(cells[i])];
            if (to < 0)
                to = qint32(Extra().pool.Intern(other.m_extra->pool.Text(quint32(cells[i]))));
            cells[i] = to;
        }
    }
}

// ---- a table's columns ----------------------------------------------------------------------

TColumnBlock::TColumnBlock(const TFieldDefs& fields)
{
    m_columns.reserve(std::size_t(fields.Count()));
    for (const TFieldDef& def : fields)
        m_columns.emplace_back(def);
}

QVector<QVariant> TColumnBlock::Values(std::size_t slot) const
{
    QVector<QVariant> values;
    values.reserve(qsizetype(m_columns.size()));
    for (const TColumn& c : m_columns)
        values.push_back(c.Get(slot));
    return values;
}

void TColumnBlock::Reserve(std::size_t n)
{
    for (TColumn& c : m_columns)
        c.Reserve(n);
}

void TColumnBlock::Compact()
{
    for (TColumn& c : m_columns)
        c.Compact();
}

void TColumnBlock::Clear()
{
    for (TColumn& c : m_columns)
        c.Clear();
    m_rows = 0;
}

std::size_t TColumnBlock::Append(const QVector<QVariant>& values)
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        m_columns[i].Append(qsizetype(i) < values.size() ? values[qsizetype(i)] : QVariant());
    return m_rows++;
}

void TColumnBlock::Set(std::size_t slot, const QVector<QVariant>& values)
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        m_columns[i].Set(slot, qsizetype(i) < values.size() ? values[qsizetype(i)] : QVariant());
}

QVector<QVariant> TColumnBlock::Replace(std::size_t slot, const QVector<QVariant>& values)
{
    // A post writes back the whole row and mostly changes a few cells of it.
    static const QVariant missing;
    QVector<QVariant> old = values;
    old.resize(qsizetype(m_columns.size()));
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        TColumn& column = m_columns[i];
        const qsizetype k = qsizetype(i);
        const QVariant& value = k < values.size() ? values[k] : missing;
        if (column.Holds(slot, value))
            continue;
        old[k] = column.Get(slot);
        column.Set(slot, value);
    }
    return old;
}

void TColumnBlock::AppendBlock(const TColumnBlock& rows)
{
    for (std::size_t i = 0; i < m_columns.size() && i < rows.m_columns.size(); ++i)
        m_columns[i].AppendColumn(rows.m_columns[i]);
    m_rows += rows.m_rows;
}

void TColumnBlock::SetNull(std::size_t slot)
{
    for (TColumn& c : m_columns)
        c.SetNull(slot);
}
