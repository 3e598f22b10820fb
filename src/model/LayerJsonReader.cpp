#include "model/LayerJsonReader.h"

#include "platform/os/Numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cfloat>
#include <charconv>
#include <cmath>

QString LayerNumberText(double value)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, r.ptr - buf);
}

// ---------------------------------------------------------------------------------------------
// General reader: Qt's JSON document.

namespace {

int jsonInt(const QJsonValue& v, int def)
{
    if (v.isDouble())
        return v.toInt(def);
    if (v.isString()) {
        int i = 0;
        if (TryStrToInt(v.toString(), i))
            return i;
        double d = 0;
        if (TryStrToFloatNeutral(v.toString(), d))
            return static_cast<int>(d);
    }
    return def;
}

double jsonNumber(const QJsonValue& v, double def)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        double d = 0;
        if (TryStrToFloatNeutral(v.toString(), d))
            return d;
    }
    return def;
}

QString jsonText(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble())
        return LayerNumberText(v.toDouble());
    return QString();
}

void readMaterial(const QJsonObject& o, TBSTData& m)
{
    m.GUID = jsonText(o.value(QStringLiteral("GUID"))).left(kLayerGuidLength);
    const QJsonValue q = o.value(QStringLiteral("QNGDATA"));
    if (!q.isObject())
        return;
    const QJsonObject qng = q.toObject();
    const QJsonValue bst = qng.value(QStringLiteral("QNGBST"));
    if (bst.isArray() && !bst.toArray().isEmpty()) {
        const QJsonObject pair = bst.toArray().first().toObject();
        m.QNG_GUID1 = jsonText(pair.value(QStringLiteral("QNG_GUID1"))).left(kLayerGuidLength);
        m.QNG_GUID2 = jsonText(pair.value(QStringLiteral("QNG_GUID2"))).left(kLayerGuidLength);
    }
    m.QNG_F1 = static_cast<float>(jsonNumber(qng.value(QStringLiteral("QNG_F1")), 1));
    m.QNG_F2 = static_cast<float>(jsonNumber(qng.value(QStringLiteral("QNG_F2")), 1));
    m.QNG_ND1 = jsonInt(qng.value(QStringLiteral("QNG_ND1")), 50);
    m.QNG_ND2 = jsonInt(qng.value(QStringLiteral("QNG_ND2")), 50);
    m.QNG_Fract = static_cast<float>(jsonNumber(qng.value(QStringLiteral("QNG_Fract")), 0));
    if (qng.contains(QStringLiteral("QNG_NDAbweichung")))
        m.QNG_NDAbweichung = jsonText(qng.value(QStringLiteral("QNG_NDAbweichung"))).left(kLayerNDAbweichungLength);
    if (qng.contains(QStringLiteral("QNG_ExistingLayer")))
        m.QNG_ExistingLayer = jsonText(qng.value(QStringLiteral("QNG_ExistingLayer"))).toLower() == QLatin1String("true");
}

void readLayer(const QJsonObject& o, TLayerData& layer)
{
    layer.Clear();
    const int typ = jsonInt(o.value(QStringLiteral("Typ")), 0);
    layer.Typ = static_cast<TLayerTyp>(typ >= 0 && typ <= ltThermischeGrenze ? typ : 0);
    layer.Dicke = static_cast<float>(jsonNumber(o.value(QStringLiteral("D")), 0));
    layer.Breite = jsonInt(o.value(QStringLiteral("B")), 60);
    layer.Abstand = jsonInt(o.value(QStringLiteral("A")), 625);
    layer.Versatz = jsonInt(o.value(QStringLiteral("V")), 0);
    const QJsonValue bst = o.value(QStringLiteral("BSTDATA"));
    if (bst.isArray()) {
        const QJsonArray entries = bst.toArray();
        for (int m = 0; m < 2 && m < entries.size(); ++m)
            readMaterial(entries.at(m).toObject(), layer.BSTData[static_cast<size_t>(m)]);
    }
    const QJsonValue vi = o.value(QStringLiteral("VARIABLEISOLATION"));
    if (vi.isArray()) {
        const QJsonArray parts = vi.toArray();
        layer.VariableInsolation.resize(static_cast<size_t>(parts.size()));
        for (int k = 0; k < parts.size(); ++k) {
            const QJsonObject p = parts.at(k).toObject();
            TBSTKeil& keil = layer.VariableInsolation[static_cast<size_t>(k)];
            keil.Typ = jsonInt(p.value(QStringLiteral("Typ")), 0);
            keil.D = jsonInt(p.value(QStringLiteral("D")), 0);
            keil.A = jsonNumber(p.value(QStringLiteral("A")), 1);
        }
    }
}

} // namespace

void ReadLayerJsonGeneral(const QString& text, int want, TLayerJsonResult& result)
{
    result = {};
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return;
    const QJsonValue value = doc.object().value(QStringLiteral("Layers"));
    if (!value.isArray())
        return;
    const QJsonArray layers = value.toArray();
    result.hasLayers = true;
    result.count = static_cast<int>(layers.size());
    if (want == kLayerJsonAll) {
        result.layers.resize(static_cast<size_t>(layers.size()));
        for (size_t i = 0; i < result.layers.size(); ++i)
            readLayer(layers.at(static_cast<qsizetype>(i)).toObject(), result.layers[i]);
    } else if (want >= 0 && want < layers.size()) {
        result.layers.resize(1);
        readLayer(layers.at(want).toObject(), result.layers[0]);
    }
}

// ---------------------------------------------------------------------------------------------
// Direct reader. Every value is converted the way the general reader converts the QJsonValue
// Qt would have made of it; where that cannot be told for certain, the reader gives up.

namespace {

// A value at a place where the layer text holds a plain value.
struct TScalar {
    enum TKind : std::uint8_t { Missing, Other, Bool, Number, String };
    TKind kind = Missing;   // Other: null, an array or an object
    bool flag = false;      // Bool
    bool escaped = false;   // String: the text between begin and end holds escapes
    double number = 0;      // Number
    const char16_t* begin = nullptr;
    const char16_t* end = nullptr;
};

class TDirectReader {
public:
    explicit TDirectReader(const QString& text)
        : m_p(reinterpret_cast<const char16_t*>(text.utf16())), m_end(m_p + text.size())
    {
    }

    bool Read(int want, TLayerJsonResult& result)
    {
        result = {};
        skipSpace();
        if (!take(u'{'))
            return false;
        bool seenLayers = false;
        if (!object([&](Key key) {
                if (!(key == u"Layers"))
                    return skipValue();
                if (seenLayers)
                    return false;
                seenLayers = true;
                if (!peek(u'['))
                    return skipValue();
                result.hasLayers = true;
                return layers(want, result);
            }))
            return false;
        skipSpace();
        return m_p == m_end;
    }

private:
    struct Key {
        const char16_t* begin;
        const char16_t* end;
        template <size_t N>
        bool operator==(const char16_t (&name)[N]) const
        {
            return static_cast<size_t>(end - begin) == N - 1 && std::char_traits<char16_t>::compare(begin, name, N - 1) == 0;
        }
    };

    static constexpr int kMaxDepth = 64;

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == u' ' || *m_p == u'\n' || *m_p == u'\r' || *m_p == u'\t'))
            ++m_p;
    }

    bool peek(char16_t c)
    {
        skipSpace();
        return m_p < m_end && *m_p == c;
    }

    bool take(char16_t c)
    {
        if (!peek(c))
            return false;
        ++m_p;
        return true;
    }

    // The members of an object whose "{" is taken; member(key) reads the value.
    template <typename F>
    bool object(F&& member)
    {
        if (++m_depth > kMaxDepth)
            return false;
        if (!take(u'}')) {
            do {
                Key key{};
                bool escaped = false;
                if (!take(u'"') || !string(key.begin, key.end, escaped) || escaped || !take(u':'))
                    return false;
                skipSpace();
                if (!member(key))
                    return false;
            } while (take(u','));
            if (!take(u'}'))
                return false;
        }
        --m_depth;
        return true;
    }

    // The elements of an array whose "[" is taken; element(index) reads each.
    template <typename F>
    bool array(F&& element)
    {
        if (++m_depth > kMaxDepth)
            return false;
        if (!take(u']')) {
            int index = 0;
            do {
                skipSpace();
                if (!element(index++))
                    return false;
            } while (take(u','));
            if (!take(u']'))
                return false;
        }
        --m_depth;
        return true;
    }

    // The content of a string whose opening quote is taken. Characters and \u escapes from
    // U+D800 up are left to the general reader (Qt turns lone surrogates into replacement
    // characters), as are escapes JSON does not define (Qt keeps the character).
    bool string(const char16_t*& begin, const char16_t*& end, bool& escaped)
    {
        begin = m_p;
        escaped = false;
        while (m_p < m_end) {
            const char16_t c = *m_p;
            if (c == u'"') {
                end = m_p++;
                return true;
            }
            if (c < 0x20 || c >= 0xD800)
                return false;
            if (c == u'\\') {
                if (m_end - m_p < 2)
                    return false;
                escaped = true;
                switch (m_p[1]) {
                case u'"': case u'\\': case u'/': case u'b': case u'f': case u'n': case u'r': case u't':
                    m_p += 2;
                    continue;
                case u'u':
                    if (m_end - m_p < 6 || hex4(m_p + 2) < 0)
                        return false;
                    m_p += 6;
                    continue;
                default:
                    return false;
                }
            }
            ++m_p;
        }
        return false;
    }

    // The code unit of four hex digits; -1 when they are none or give a surrogate.
    static int hex4(const char16_t* p)
    {
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const char16_t c = p[i];
            int digit = -1;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if (c >= u'a' && c <= u'f')
                digit = c - u'a' + 10;
            else if (c >= u'A' && c <= u'F')
                digit = c - u'A' + 10;
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        return value < 0xD800 ? value : -1;
    }

    static QString text(const TScalar& v)
    {
        if (!v.escaped)
            return QString(reinterpret_cast<const QChar*>(v.begin), v.end - v.begin);
        QString out;
        out.reserve(v.end - v.begin);
        for (const char16_t* p = v.begin; p < v.end; ++p) {
            char16_t c = *p;
            if (c == u'\\') {
                switch (*++p) {
                case u'b': c = u'\b'; break;
                case u'f': c = u'\f'; break;
                case u'n': c = u'\n'; break;
                case u'r': c = u'\r'; break;
                case u't': c = u'\t'; break;
                case u'u':
                    c = static_cast<char16_t>(hex4(p + 1));
                    p += 4;
                    break;
                default: c = *p; break;
                }
            }
            out += QChar(c);
        }
        return out;
    }

    // A JSON number, as the double Qt makes of it. Negative zero (which Qt turns into an
    // integer 0), values beyond the normal range and overlong digit strings are left alone.
    bool number(double& value)
    {
        const char16_t* start = m_p;
        char buf[48];
        int n = 0;
        auto put = [&](char16_t c) {
            if (n >= static_cast<int>(sizeof buf))
                return false;
            buf[n++] = static_cast<char>(c);
            ++m_p;
            return true;
        };
        auto digit = [&] { return m_p < m_end && *m_p >= u'0' && *m_p <= u'9'; };
        auto digits = [&] {
            if (!digit())
                return false;
            while (digit())
                if (!put(*m_p))
                    return false;
            return true;
        };
        if (m_p < m_end && *m_p == u'-' && !put(*m_p))
            return false;
        if (m_p < m_end && *m_p == u'0') {
            if (!put(*m_p))
                return false;
        } else if (!digits()) {
            return false;
        }
        if (m_p < m_end && *m_p == u'.' && (!put(*m_p) || !digits()))
            return false;
        if (m_p < m_end && (*m_p == u'e' || *m_p == u'E')) {
            if (!put(*m_p))
                return false;
            if (m_p < m_end && (*m_p == u'+' || *m_p == u'-') && !put(*m_p))
                return false;
            if (!digits())
                return false;
        }
        const auto r = std::from_chars(buf, buf + n, value);
        if (r.ec != std::errc() || r.ptr != buf + n || !std::isfinite(value))
            return false;
        if (value == 0 ? *start == u'-' : std::fabs(value) < DBL_MIN)
            return false;
        return true;
    }

    bool literal(const char16_t* word, int length)
    {
        if (m_end - m_p < length || std::char_traits<char16_t>::compare(m_p, word, static_cast<size_t>(length)) != 0)
            return false;
        m_p += length;
        return true;
    }

    // Any value at a place where a plain value belongs.
    bool scalar(TScalar& v)
    {
        if (v.kind != TScalar::Missing)
            return false; // a repeated member: Qt keeps the last one, left to the general reader
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
        case u'"':
            ++m_p;
            v.kind = TScalar::String;
            return string(v.begin, v.end, v.escaped);
        case u't':
            v.kind = TScalar::Bool;
            v.flag = true;
            return literal(u"true", 4);
        case u'f':
            v.kind = TScalar::Bool;
            return literal(u"false", 5);
        case u'n':
            v.kind = TScalar::Other;
            return literal(u"null", 4);
        case u'{':
        case u'[':
            v.kind = TScalar::Other;
            return skipValue();
        default:
            v.kind = TScalar::Number;
            return number(v.number);
        }
    }

    bool skipValue()
    {
        if (m_p >= m_end)
            return false;
        if (*m_p == u'{') {
            ++m_p;
            return object([this](Key) { return skipValue(); });
        }
        if (*m_p == u'[') {
            ++m_p;
            return array([this](int) { return skipValue(); });
        }
        TScalar ignored;
        return scalar(ignored);
    }

    // An array of objects; each element that is no object is left to the general reader.
    template <typename F>
    bool objects(F&& element)
    {
        ++m_p;
        return array([&](int index) { return take(u'{') && element(index); });
    }

    // ---- conversions, as the general reader makes them of the QJsonValue --------------------

    static bool plainInt(const TScalar& v, int& value)
    {
        const char16_t* p = v.begin;
        const bool negative = p < v.end && *p == u'-';
        if (negative)
            ++p;
        const auto length = v.end - p;
        if (v.escaped || length < 1 || length > 9)
            return false;
        int n = 0;
        for (; p < v.end; ++p) {
            if (*p < u'0' || *p > u'9')
                return false;
            n = n * 10 + (*p - u'0');
        }
        value = negative ? -n : n;
        return true;
    }

    static int toInt(const TScalar& v, int def)
    {
        if (v.kind == TScalar::Number) {
            const double d = v.number;
            return d >= -2147483648.0 && d < 2147483648.0 && d == std::trunc(d) ? static_cast<int>(d) : def;
        }
        if (v.kind == TScalar::String) {
            int i = 0;
            if (plainInt(v, i))
                return i;
            const QString t = text(v);
            if (TryStrToInt(t, i))
                return i;
            double d = 0;
            if (TryStrToFloatNeutral(t, d))
                return static_cast<int>(d);
        }
        return def;
    }

    static double toNumber(const TScalar& v, double def)
    {
        if (v.kind == TScalar::Number)
            return v.number;
        if (v.kind == TScalar::String) {
            double d = 0;
            if (TryStrToFloatNeutral(text(v), d))
                return d;
        }
        return def;
    }

    static QString toText(const TScalar& v)
    {
        switch (v.kind) {
        case TScalar::String: return text(v);
        case TScalar::Bool: return v.flag ? QStringLiteral("true") : QStringLiteral("false");
        case TScalar::Number: return LayerNumberText(v.number);
        default: return QString();
        }
    }

    // ---- the layer text ---------------------------------------------------------------------

    bool layers(int want, TLayerJsonResult& result)
    {
        TLayerData scratch;
        const bool all = want == kLayerJsonAll;
        if (!objects([&](int index) {
                TLayerData* target = &scratch;
                if (all) {
                    result.layers.emplace_back();
                    target = &result.layers.back();
                } else if (index == want) {
                    result.layers.resize(1);
                    target = &result.layers[0];
                }
                target->Clear();
                ++result.count;
                return layer(*target);
            }))
            return false;
        return true;
    }

    bool layer(TLayerData& l)
    {
        TScalar typ, d, b, a, v;
        bool seenMaterials = false, seenTapered = false;
        if (!object([&](Key key) {
                if (key == u"Typ")
                    return scalar(typ);
                if (key == u"D")
                    return scalar(d);
                if (key == u"B")
                    return scalar(b);
                if (key == u"A")
                    return scalar(a);
                if (key == u"V")
                    return scalar(v);
                if (key == u"BSTDATA") {
                    if (seenMaterials)
                        return false;
                    seenMaterials = true;
                    if (!peek(u'['))
                        return skipValue();
                    return objects([&](int index) {
                        if (index >= 2) {
                            --m_p;
                            return skipValue();
                        }
                        return material(l.BSTData[static_cast<size_t>(index)]);
                    });
                }
                if (key == u"VARIABLEISOLATION") {
                    if (seenTapered)
                        return false;
                    seenTapered = true;
                    if (!peek(u'['))
                        return skipValue();
                    return objects([&](int) {
                        l.VariableInsolation.emplace_back();
                        return keil(l.VariableInsolation.back());
                    });
                }
                return skipValue();
            }))
            return false;
        const int t = toInt(typ, 0);
        l.Typ = static_cast<TLayerTyp>(t >= 0 && t <= ltThermischeGrenze ? t : 0);
        l.Dicke = static_cast<float>(toNumber(d, 0));
        l.Breite = toInt(b, 60);
        l.Abstand = toInt(a, 625);
        l.Versatz = toInt(v, 0);
        return true;
    }

    bool keil(TBSTKeil& k)
    {
        TScalar typ, d, a;
        if (!object([&](Key key) {
                if (key == u"Typ")
                    return scalar(typ);
                if (key == u"D")
                    return scalar(d);
                if (key == u"A")
                    return scalar(a);
                return skipValue();
            }))
            return false;
        k.Typ = toInt(typ, 0);
        k.D = toInt(d, 0);
        k.A = toNumber(a, 1);
        return true;
    }

    bool material(TBSTData& m)
    {
        TScalar guid;
        bool seenQng = false;
        if (!object([&](Key key) {
                if (key == u"GUID")
                    return scalar(guid);
                if (key == u"QNGDATA") {
                    if (seenQng)
                        return false;
                    seenQng = true;
                    if (!take(u'{'))
                        return skipValue();
                    return lifeCycle(m);
                }
                return skipValue();
            }))
            return false;
        m.GUID = toText(guid).left(kLayerGuidLength);
        return true;
    }

    bool lifeCycle(TBSTData& m)
    {
        TScalar f1, f2, nd1, nd2, fract, reason, existing, guid1, guid2;
        bool seenPairs = false, pair = false;
        if (!object([&](Key key) {
                if (key == u"QNGBST") {
                    if (seenPairs)
                        return false;
                    seenPairs = true;
                    if (!peek(u'['))
                        return skipValue();
                    return objects([&](int index) {
                        if (index > 0) {
                            --m_p;
                            return skipValue();
                        }
                        pair = true;
                        return object([&](Key k) {
                            if (k == u"QNG_GUID1")
                                return scalar(guid1);
                            if (k == u"QNG_GUID2")
                                return scalar(guid2);
                            return skipValue();
                        });
                    });
                }
                if (key == u"QNG_F1")
                    return scalar(f1);
                if (key == u"QNG_F2")
                    return scalar(f2);
                if (key == u"QNG_ND1")
                    return scalar(nd1);
                if (key == u"QNG_ND2")
                    return scalar(nd2);
                if (key == u"QNG_Fract")
                    return scalar(fract);
                if (key == u"QNG_NDAbweichung")
                    return scalar(reason);
                if (key == u"QNG_ExistingLayer")
                    return scalar(existing);
                return skipValue();
            }))
            return false;
        if (pair) {
            m.QNG_GUID1 = toText(guid1).left(kLayerGuidLength);
            m.QNG_GUID2 = toText(guid2).left(kLayerGuidLength);
        }
        m.QNG_F1 = static_cast<float>(toNumber(f1, 1));
        m.QNG_F2 = static_cast<float>(toNumber(f2, 1));
        m.QNG_ND1 = toInt(nd1, 50);
        m.QNG_ND2 = toInt(nd2, 50);
        m.QNG_Fract = static_cast<float>(toNumber(fract, 0));
        if (reason.kind != TScalar::Missing)
            m.QNG_NDAbweichung = toText(reason).left(kLayerNDAbweichungLength);
        if (existing.kind == TScalar::Bool)
            m.QNG_ExistingLayer = existing.flag;
        else if (existing.kind != TScalar::Missing)
            m.QNG_ExistingLayer = toText(existing).toLower() == QLatin1String("true");
        return true;
    }

    const char16_t* m_p;
    const char16_t* m_end;
    int m_depth = 0;
};

} // namespace

bool ReadLayerJsonDirect(const QString& text, int want, TLayerJsonResult& result)
{
    return TDirectReader(text).Read(want, result);
}
