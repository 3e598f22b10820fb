#pragma once
// The cells of a row store, one typed array per column.
//
// A table's values are kept by column: integers, Booleans and times as 32-bit numbers, large
// integers and dates (their Julian day) as 64-bit numbers, floats as doubles (−0 and NaN kept
// as they are), texts as indexes into the column's own list of distinct texts, date-times and
// blobs as their Qt values; a null mask beside every column. A cell becomes a QVariant only
// when it is read. Cells are addressed by slot; the row store maps row identities to slots.
//
// Cells take values of their column's storage type (what TFieldDef::Coerce gives); an empty
// text is stored as null. Const reads may run on several threads at once; writes are for one
// thread at a time.

#include "platform/db/FieldDef.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

// The distinct texts of one column, each kept once. Their characters lie one after another
// (each closed by a zero) in a few large buffers the texts share, so a column with many texts
// makes and frees a few allocations instead of one per text. A text handed out keeps its buffer
// alive and is copied when it is changed, as any shared QString.
class TTextPool {
public:
    TTextPool() = default;
    TTextPool(const TTextPool& other);
    TTextPool& operator=(const TTextPool& other);
    TTextPool(TTextPool&&) noexcept = default;
    TTextPool& operator=(TTextPool&&) noexcept = default;

    // The index of the text, added when it is new.
    quint32 Intern(QStringView text);
    quint32 Intern(const QString& text);
    const QString& Text(quint32 index) const { return m_texts[index]; }
    std::size_t Count() const { return m_texts.size(); }
    void Clear();
    // After a bulk load: the free end of the last buffer and the look-up index are given back;
    // the index is built again by the next new text.
    void Compact();

private:
    quint32 Find(QStringView text, std::size_t hash, std::size_t& bucket) const;
    void Grow();
    void Index();  // the hashes and buckets of every text
    quint32 Add(QStringView text, std::size_t hash, std::size_t bucket);
    QString Shared(QStringView text);  // the text's characters copied into the buffer

    QString m_buffer;  // where the next texts go; its characters past m_used are free
    qsizetype m_used = 0;
    std::size_t m_firstInBuffer = 0;  // the first text in m_buffer
    bool m_indexed = true;            // m_hashes and m_buckets cover every text
    std::vector<QString> m_texts;
    std::vector<quint32> m_hashes;   // of each text, for growing the table
    std::vector<quint32> m_buckets;  // open addressing: text index + 1, 0 empty
};

class TColumn {
public:
    enum TKind : quint8 { kNone, kInt32, kInt64, kFloat, kBool, kDate, kTime, kDateTime, kText, kBlob };

    TColumn() = default;
    explicit TColumn(const TFieldDef& def);
    TColumn(const TColumn& other);
    TColumn& operator=(const TColumn& other);
    // A column moved from is empty.
    TColumn(TColumn&& other) noexcept;
    TColumn& operator=(TColumn&& other) noexcept;

    TKind Kind() const { return m_kind; }
    std::size_t Size() const { return m_size; }
    void Reserve(std::size_t n);
    void Clear();
    // After a bulk load: memory reserved beyond the cells is given back.
    void Compact();

    bool IsNull(std::size_t slot) const { return !((Mask()[slot >> 6] >> (slot & 63)) & 1u); }
    QVariant Get(std::size_t slot) const;
    // Typed reads of a cell that is not null, by kind.
    qint32 Int32(std::size_t slot) const { return Cells<qint32>()[slot]; }
    qint64 Int64(std::size_t slot) const { return Cells<qint64>()[slot]; }
    double Float(std::size_t slot) const { return Cells<double>()[slot]; }
    const QString& Text(std::size_t slot) const { return m_extra->pool.Text(quint32(Cells<qint32>()[slot])); }
    const QDateTime& DateTime(std::size_t slot) const { return m_extra->dateTimes[slot]; }
    const QByteArray& Blob(std::size_t slot) const { return m_extra->blobs[slot]; }
    QDate Date(std::size_t slot) const { return QDate::fromJulianDay(Cells<qint64>()[slot]); }
    QTime Time(std::size_t slot) const;

    // The cell reads as this very value (type and bits): writing it would change nothing.
    bool Holds(std::size_t slot, const QVariant& value) const;
    // Writes to an existing slot.
    void Set(std::size_t slot, const QVariant& value);
    void SetNull(std::size_t slot);

    // Appends one cell.
    void Append(const QVariant& value);
    void AppendNull();
    void AppendInteger(qint64 value);  // int, int16, int64 and Boolean columns
    void AppendFloat(double value);
    void AppendText(QStringView text);  // empty: null
    void AppendDate(const QDate& value);
    void AppendTime(const QTime& value);
    void AppendDateTime(const QDateTime& value);
    void AppendBytes(const QByteArray& value);
    // Appends every cell of a column of the same kind.
    void AppendColumn(const TColumn& other);

private:
    // The cells lie in one block with the null mask: m_capacity cells of m_width bytes (none
    // for date-times, blobs and calculated columns), then one bit per cell from m_maskOffset.
    // A table has hundreds of columns, most of them with few rows: a column takes 32 bytes and
    // one allocation besides its cells.
    template <class T>
    T* Cells() { return reinterpret_cast<T*>(m_block.get()); }
    template <class T>
    const T* Cells() const { return reinterpret_cast<const T*>(m_block.get()); }
    quint64* Mask() { return reinterpret_cast<quint64*>(m_block.get() + m_maskOffset); }
    const quint64* Mask() const { return reinterpret_cast<const quint64*>(m_block.get() + m_maskOffset); }
    void SetPresent(std::size_t slot, bool present)
    {
        const quint64 bit = quint64(1) << (slot & 63);
        quint64& word = Mask()[slot >> 6];
        word = present ? word | bit : word & ~bit;
    }
    void Regrow(std::size_t capacity);  // the block for capacity cells, the cells kept
    std::size_t Push(bool present);      // one more cell; its slot
    template <class T>
    void PushCell(T value, bool present = true)
    {
        const std::size_t slot = Push(present);  // may move the block
        Cells<T>()[slot] = value;
    }
    void Grow();  // one more cell, null
    // What only text, date-time and blob columns need, made when the first such value comes.
    struct TExtra {
        TTextPool pool;
        std::vector<QDateTime> dateTimes;
        std::vector<QByteArray> blobs;
    };
    TExtra& Extra();

    TKind m_kind = kNone;
    quint8 m_width = 0;  // bytes of a cell in the block
    quint32 m_size = 0;
    quint32 m_capacity = 0;
    quint32 m_maskOffset = 0;
    std::unique_ptr<std::byte[]> m_block;
    std::unique_ptr<TExtra> m_extra;  // date-time and blob cells, or the texts of a text column
};

// The columns of one table, of equal length: a store's cells, or rows parsed for a store.
class TColumnBlock {
public:
    TColumnBlock() = default;
    explicit TColumnBlock(const TFieldDefs& fields);

    int ColumnCount() const { return int(m_columns.size()); }
    std::size_t RowCount() const { return m_rows; }
    TColumn& Column(int i) { return m_columns[std::size_t(i)]; }
    const TColumn& Column(int i) const { return m_columns[std::size_t(i)]; }
    QVariant Value(std::size_t slot, int column) const { return m_columns[std::size_t(column)].Get(slot); }
    QVector<QVariant> Values(std::size_t slot) const;

    void Reserve(std::size_t n);
    void Clear();
    void Compact();  // see TColumn::Compact
    // A new slot at the end with these values (missing ones null); its index.
    std::size_t Append(const QVector<QVariant>& values);
    void Set(std::size_t slot, const QVector<QVariant>& values);
    // As Set, and the values the slot held before: those that change come from the cells, the
    // others are shared with the new values.
    QVector<QVariant> Replace(std::size_t slot, const QVector<QVariant>& values);
    void SetNull(std::size_t slot);
    // Appends the rows of a block of the same columns.
    void AppendBlock(const TColumnBlock& rows);
    // Counts a row whose cells the caller appended column by column.
    void CountRow() { ++m_rows; }

private:
    std::vector<TColumn> m_columns;
    std::size_t m_rows = 0;
};
