#include "platform/db/Collation.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

// Base letter(s) of a character for the first comparison level: lower case, umlauts and accents
// folded, ß as "ss". Returns the number of characters written (1 or 2).
int PrimaryOf(char16_t c, char16_t out[2])
{
    if (c < 0x80) {
        out[0] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        return 1;
    }
    if (c == u'ß' || c == 0x1E9E) {
        out[0] = u's';
        out[1] = u's';
        return 2;
    }
    const QChar q(c);
    QChar lower = q.toCaseFolded();
    const QString decomposed = lower.decomposition();
    if (!decomposed.isEmpty() && lower.decompositionTag() == QChar::Canonical)
        lower = decomposed[0];
    out[0] = lower.unicode();
    return 1;
}

// Second level: the case-folded character itself, so "a" < "ä".
char16_t SecondaryOf(char16_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// Both levels of the Latin letters, worked out once: the general folding asks the Unicode
// tables and builds a string per character, and sorting a table compares its texts many times.
constexpr char16_t TabledLetters = 0x250;

struct TLetterTable {
    char16_t primary[TabledLetters][2];
    char16_t secondary[TabledLetters];
    TLetterTable()
    {
        for (char16_t c = 0; c < TabledLetters; ++c) {
            if (PrimaryOf(c, primary[c]) == 1)
                primary[c][1] = 0;
            secondary[c] = SecondaryOf(c);
        }
    }
};

const TLetterTable& Letters()
{
    static const TLetterTable table;
    return table;
}

inline int Primary(const TLetterTable& letters, char16_t c, char16_t out[2])
{
    if (c < TabledLetters) {
        out[0] = letters.primary[c][0];
        out[1] = letters.primary[c][1];
        return out[1] ? 2 : 1;
    }
    return PrimaryOf(c, out);
}

inline char16_t Secondary(const TLetterTable& letters, char16_t c)
{
    return c < TabledLetters ? letters.secondary[c] : SecondaryOf(c);
}

int ComparePrimary(const QString& a, const QString& b)
{
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
    const qsizetype na = a.size(), nb = b.size();
    qsizetype ia = 0, ib = 0;
    // Plain ASCII up to the first difference decides without the general folding.
    {
        const qsizetype n = qMin(na, nb);
        qsizetype i = 0;
        for (; i < n; ++i) {
            char16_t ca = pa[i], cb = pb[i];
            if ((ca | cb) >= 0x80)
                break;
            if (ca >= u'A' && ca <= u'Z')
                ca = char16_t(ca + 32);
            if (cb >= u'A' && cb <= u'Z')
                cb = char16_t(cb + 32);
            if (ca != cb)
                return ca < cb ? -1 : 1;
        }
        if (i == n)
            return na == nb ? 0 : (na < nb ? -1 : 1);
        // The equal ASCII prefix gave one base letter per character on both sides.
        ia = ib = i;
    }
    const TLetterTable& letters = Letters();
    char16_t ba[2], bb[2];
    int ka = 0, kb = 0, ja = 0, jb = 0;  // pending expansion of ß
    for (;;) {
        if (ja == ka) {
            if (ia == na)
                ka = 0;
            else
                ka = Primary(letters, pa[ia++], ba);
            ja = 0;
        }
        if (jb == kb) {
            if (ib == nb)
                kb = 0;
            else
                kb = Primary(letters, pb[ib++], bb);
            jb = 0;
        }
        if (ka == 0 || kb == 0)
            return ka == kb ? 0 : (ka == 0 ? -1 : 1);
        const char16_t ca = ba[ja++], cb = bb[jb++];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
}

int CompareSecondary(const QString& a, const QString& b)
{
    const TLetterTable& letters = Letters();
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = Secondary(letters, a[i].unicode()), cb = Secondary(letters, b[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareTertiary(const QString& a, const QString& b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ca = a[i], cb = b[i];
        if (ca != cb) {
            // Same letter in different case: the lower-case form comes first.
            if (ca.isLower() && cb.isUpper())
                return -1;
            if (ca.isUpper() && cb.isLower())
                return 1;
            return ca.unicode() < cb.unicode() ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool IsNumberType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool IsIntegral(int id)
{
    return id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Bool || id == QMetaType::Short ||
           id == QMetaType::UInt || id == QMetaType::UShort;
}

template <typename T>
int Three(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int CompareGerman(const QString& a, const QString& b, bool caseSensitive)
{
    // The same text is equal on every level; a table compares a row's key with itself often.
    if (a.size() == b.size() && (a.constData() == b.constData() || a == b))
        return 0;
    if (int c = ComparePrimary(a, b))
        return c;
    if (int c = CompareSecondary(a, b))
        return c;
    return caseSensitive ? CompareTertiary(a, b) : 0;
}

// QVariant::isNull asks the metatype; stored values are mostly numbers and text.
static inline bool IsNullValue(const QVariant& v)
{
    if (!v.isValid())
        return true;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::LongLong:
        return false;
    case QMetaType::QString:
        return static_cast<const QString*>(v.constData())->isNull();
    default:
        return v.isNull();
    }
}

int CompareFieldValues(const QVariant& a, const QVariant& b, bool caseSensitive)
{
    const bool na = IsNullValue(a), nb = IsNullValue(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    const int ta = a.typeId(), tb = b.typeId();
    // The common cases of sorting, without copying the values.
    if (ta == tb) {
        switch (ta) {
        case QMetaType::QString:
            return CompareGerman(*static_cast<const QString*>(a.constData()),
                                 *static_cast<const QString*>(b.constData()), caseSensitive);
        case QMetaType::Int:
            return Three(*static_cast<const int*>(a.constData()), *static_cast<const int*>(b.constData()));
        case QMetaType::Double:
            return Three(*static_cast<const double*>(a.constData()), *static_cast<const double*>(b.constData()));
        default:
            break;
        }
    }
    if (IsNumberType(ta) && IsNumberType(tb)) {
        if (IsIntegral(ta) && IsIntegral(tb))
            return Three(a.toLongLong(), b.toLongLong());
        return Three(a.toDouble(), b.toDouble());
    }
    if (ta == QMetaType::QString && tb == QMetaType::QString)
        return CompareGerman(a.toString(), b.toString(), caseSensitive);
    if (ta == QMetaType::QDate && tb == QMetaType::QDate)
        return Three(a.toDate(), b.toDate());
    if (ta == QMetaType::QTime && tb == QMetaType::QTime)
        return Three(a.toTime(), b.toTime());
    if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) && (tb == QMetaType::QDateTime || tb == QMetaType::QDate))
        return Three(a.toDateTime(), b.toDateTime());
    if (ta == QMetaType::QByteArray && tb == QMetaType::QByteArray)
        return Three(a.toByteArray(), b.toByteArray());
    return CompareGerman(a.toString(), b.toString(), caseSensitive);
}

bool FieldValuesMatch(const QVariant& a, const QVariant& b, bool caseSensitive)
{
    const bool na = IsNullValue(a), nb = IsNullValue(b);
    if (na || nb)
        return na == nb;
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        return a.toString().compare(b.toString(), caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
    }
    return CompareFieldValues(a, b, true) == 0;
}
