#include "model/LayerText.h"

#include "model/LayerJsonReader.h"

#include "platform/os/Numbers.h"
#include "platform/os/TextCodec.h"

#include <QStringList>
#include <charconv>

namespace {

// A small writer that keeps the members in the order they are written (QJsonObject sorts
// them) and indents by four spaces.
class TOrderedJsonWriter {
public:
    void BeginObject(const char* key = nullptr) { open(key, '{'); }
    void EndObject() { close('}'); }
    void BeginArray(const char* key = nullptr) { open(key, '['); }
    void EndArray() { close(']'); }

    void String(const char* key, const QString& value) { member(key, quote(value)); }
    void Raw(const char* key, const QString& number) { member(key, number); }
    void Integer(const char* key, qint64 value) { member(key, QString::number(value)); }
    void Bool(const char* key, bool value) { member(key, value ? QStringLiteral("true") : QStringLiteral("false")); }

    QString Text() const { return m_out + QLatin1Char('\n'); }

private:
    struct TLevel {
        bool empty = true;
    };

    void prefix(const char* key)
    {
        if (!m_levels.empty()) {
            if (!m_levels.back().empty)
                m_out += QLatin1Char(',');
            m_levels.back().empty = false;
            m_out += QLatin1Char('\n') + indent();
        }
        if (key)
            m_out += quote(QString::fromLatin1(key)) + QStringLiteral(": ");
    }

    void open(const char* key, char bracket)
    {
        prefix(key);
        m_out += QLatin1Char(bracket);
        m_levels.push_back({});
    }

    void close(char bracket)
    {
        const bool empty = m_levels.back().empty;
        m_levels.pop_back();
        if (!empty)
            m_out += QLatin1Char('\n') + indent();
        m_out += QLatin1Char(bracket);
    }

    void member(const char* key, const QString& value)
    {
        prefix(key);
        m_out += value;
    }

    QString indent() const { return QString(static_cast<qsizetype>(m_levels.size()) * 4, QLatin1Char(' ')); }

    static QString quote(const QString& s)
    {
        QString out = QStringLiteral("\"");
        for (QChar c : s) {
            switch (c.unicode()) {
            case '"': out += QStringLiteral("\\\""); break;
            case '\\': out += QStringLiteral("\\\\"); break;
            case '\n': out += QStringLiteral("\\n"); break;
            case '\r': out += QStringLiteral("\\r"); break;
            case '\t': out += QStringLiteral("\\t"); break;
            case '\b': out += QStringLiteral("\\b"); break;
            case '\f': out += QStringLiteral("\\f"); break;
            default:
                if (c.unicode() < 0x20)
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out += c;
            }
        }
        return out + QLatin1Char('"');
    }

    QString m_out;
    std::vector<TLevel> m_levels;
};

// Single-precision values in their shortest form ("0.9", not "0.8999999761581421").
QString floatText(float value)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, r.ptr - buf);
}

void writeMaterial(TOrderedJsonWriter& w, const TBSTData& m)
{
    w.BeginObject();
    w.String("GUID", m.GUID);
    w.BeginObject("QNGDATA");
    w.BeginArray("QNGBST");
    w.BeginObject();
    w.String("QNG_GUID1", m.QNG_GUID1);
    w.String("QNG_GUID2", m.QNG_GUID2);
    w.EndObject();
    w.EndArray();
    w.Raw("QNG_F1", floatText(m.QNG_F1));
    w.Raw("QNG_F2", floatText(m.QNG_F2));
    w.Integer("QNG_ND1", m.QNG_ND1);
    w.Integer("QNG_ND2", m.QNG_ND2);
    w.Raw("QNG_Fract", floatText(m.QNG_Fract));
    w.String("QNG_NDAbweichung", m.QNG_NDAbweichung);
    w.Bool("QNG_ExistingLayer", m.QNG_ExistingLayer);
    w.EndObject();
    w.EndObject();
}

} // namespace

void LayersToJson(const std::vector<TLayerData>& layers, int lastLayerIndex, QString& text)
{
    // The text is stored, so it uses the point; the separator in force before comes back on
    // every exit, also when a caller writes inside a scope of its own.
    TDecimalSeparatorScope point(QLatin1Char('.'));
    TOrderedJsonWriter w;
    w.BeginObject();
    w.BeginArray("Layers");
    const int last = std::min<int>(lastLayerIndex, static_cast<int>(layers.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const TLayerData& l = layers[static_cast<size_t>(i)];
        w.BeginObject();
        w.String("Typ", QString::number(l.Typ));
        w.String("D", FormatFloatNeutral(l.Dicke, 1));
        w.String("B", QString::number(l.Breite));
        w.String("A", QString::number(l.Abstand));
        w.String("V", QString::number(l.Versatz));
        w.BeginArray("BSTDATA");
        writeMaterial(w, l.BSTData[0]);
        writeMaterial(w, l.BSTData[1]);
        w.EndArray();
        w.BeginArray("VARIABLEISOLATION");
        for (const TBSTKeil& k : l.VariableInsolation) {
            w.BeginObject();
            w.Integer("Typ", k.Typ);
            w.Integer("D", k.D);
            w.Raw("A", LayerNumberText(k.A));
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    text = w.Text();
}

namespace {

// The direct reader serves the texts this program writes; whatever it leaves goes through the
// general JSON parser, so both give the same records.
TLayerJsonResult readLayers(const QString& text, int want)
{
    TLayerJsonResult result;
    if (!ReadLayerJsonDirect(text, want, result))
        ReadLayerJsonGeneral(text, want, result);
    return result;
}

} // namespace

void LayersFromJson(const QString& text, int layerIndex, TLayerData& layer)
{
    TDecimalSeparatorScope point(QLatin1Char('.'));
    layer.Clear();
    if (layerIndex < 0)
        return;
    TLayerJsonResult r = readLayers(text, layerIndex);
    if (!r.layers.empty())
        layer = std::move(r.layers.front());
}

std::vector<TLayerData> LayersFromJsonAll(const QString& text)
{
    TDecimalSeparatorScope point(QLatin1Char('.'));
    return readLayers(text, kLayerJsonAll).layers;
}

int LayersJsonCount(const QString& text)
{
    return readLayers(text, kLayerJsonNone).count;
}

void LayersFromLegacyText(const QString& line, TLayerData& layer)
{
    TDecimalSeparatorScope comma(QLatin1Char(','));
    layer.Clear();
    const QStringList f = line.split(QLatin1Char(';'));
    auto field = [&f](int n) { return n >= 1 && n <= f.size() ? f[n - 1] : QString(); };
    auto intField = [&](int n, int def) { return StrToIntDef(field(n), def); };
    auto floatField = [&](int n, double def) { return StrToFloatDef(field(n), def); };

    const int typ = intField(2, 0);
    layer.Typ = static_cast<TLayerTyp>(typ >= 0 && typ <= ltThermischeGrenze ? typ : 0);
    layer.BSTData[0].GUID = field(3).left(kLayerGuidLength);
    layer.BSTData[1].GUID = field(4).left(kLayerGuidLength);
    layer.Dicke = static_cast<float>(floatField(5, 0));
    layer.Breite = intField(6, 60);
    layer.Abstand = intField(7, 625);
    layer.Versatz = intField(8, 0);

    QString tapered = field(9);
    tapered.replace(QStringLiteral("/D"), QStringLiteral("\r")).replace(QStringLiteral("/A"), QStringLiteral("\n"));
    tapered.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& part : tapered.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList k = part.split(QLatin1Char('|'));
        TBSTKeil keil;
        keil.Typ = StrToIntDef(k.value(0), 0);
        keil.D = StrToIntDef(k.value(1), 0);
        keil.A = StrToFloatDef(k.value(2), 0);
        if (keil.A < 0.0001)
            keil.A = 1;
        layer.VariableInsolation.push_back(keil);
    }

    for (int m = 0; m < 2; ++m) {
        TBSTData& e = layer.BSTData[static_cast<size_t>(m)];
        e.QNG_GUID1 = field(10 + 2 * m).left(kLayerGuidLength);
        e.QNG_GUID2 = field(11 + 2 * m).left(kLayerGuidLength);
        e.QNG_F1 = static_cast<float>(floatField(14 + 2 * m, 1));
        e.QNG_F2 = static_cast<float>(floatField(15 + 2 * m, 1));
        e.QNG_Fract = static_cast<float>(floatField(18 + m, 0));
        e.QNG_ND1 = intField(20 + 2 * m, 50);
        e.QNG_ND2 = intField(21 + 2 * m, 50);
    }
}
