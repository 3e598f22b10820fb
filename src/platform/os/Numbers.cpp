#include "platform/os/Numbers.h"

#include <QLocale>
#include <QMutex>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

thread_local QChar tDecimalSeparator = QLatin1Char(',');
thread_local QChar tThousandSeparator = QChar();

// Accepts sign, digits, one decimal point and an exponent; the text has been normalised to the
// point already. Rejects "inf", "nan" and hex forms that the C library would take.
bool parsePointNumber(const QString& normalised, double& value)
{
    const QString t = normalised.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    const int n = t.size();
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))
        ++i;
    int digits = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        int expDigits = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    // Only ASCII is left after the scan above; from_chars rounds correctly and, unlike the
    // locale's reader, does not build a temporary copy per call (room texts read thousands).
    char buf[128];
    const bool plus = t[0] == QLatin1Char('+');
    const int len = n - (plus ? 1 : 0);
    double v = 0;
    if (len < int(sizeof buf)) {
        for (int k = 0; k < len; ++k)
            buf[k] = char(t[k + (plus ? 1 : 0)].unicode());
        const auto r = std::from_chars(buf, buf + len, v);
        if (r.ec != std::errc() || r.ptr != buf + len)
            return false;
    } else {
        bool ok = false;
        v = QLocale::c().toDouble(t, &ok);
        if (!ok)
            return false;
    }
    if (!std::isfinite(v))
        return false;
    value = v;
    return true;
}

QString generalForm(double value, int precision)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString s = QString::number(value, 'g', precision);
    // "1e+20" -> "1E20", "1e-07" -> "1E-7"
    const int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        bool neg = exp.startsWith(QLatin1Char('-'));
        if (exp.startsWith(QLatin1Char('+')) || neg)
            exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
            exp.remove(0, 1);
        s = mant + QLatin1Char('E') + (neg ? QStringLiteral("-") : QString()) + exp;
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

} // namespace

QChar DecimalSeparator() { return tDecimalSeparator; }
void SetDecimalSeparator(QChar separator) { tDecimalSeparator = separator; }
QChar ThousandSeparator() { return tThousandSeparator; }
void SetThousandSeparator(QChar separator) { tThousandSeparator = separator; }

TDecimalSeparatorScope::TDecimalSeparatorScope(QChar separator) : m_previous(tDecimalSeparator)
{
    tDecimalSeparator = separator;
}

TDecimalSeparatorScope::~TDecimalSeparatorScope() { tDecimalSeparator = m_previous; }

QString FloatToStr(double value)
{
    if (std::isnan(value)) {
        TMissingFigures::Note(value);
        return NotComputedText();
    }
    QString s = generalForm(value, 15);
    if (tDecimalSeparator != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), tDecimalSeparator);
    return s;
}

QString FormatFloat(double value, int decimals)
{
    if (std::isnan(value)) {
        TMissingFigures::Note(value);
        return NotComputedText();
    }
    QString s = QString::number(value, 'f', decimals < 0 ? 0 : decimals);
    if (s.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (qsizetype i = 1; i < s.size(); ++i)
            allZero = allZero && (s[i] == QLatin1Char('0') || s[i] == QLatin1Char('.'));
        if (allZero)
            s.remove(0, 1); // "-0,00" looks like an error in a report
    }
    if (tDecimalSeparator != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), tDecimalSeparator);
    return s;
}

QString FloatToStrRounded(double value, int digits)
{
    if (std::isnan(value))
        return FormatFloat(value, 0);
    if (!std::isfinite(value))
        return generalForm(value, digits);
    if (value == 0)
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(digits - 1 - magnitude, 0);
    // Values so small that fixed decimals would fill the cell with zeros keep the exponent.
    if (decimals > 15)
        return FloatToStr(QString::number(value, 'g', std::max(digits, 1)).toDouble());
    QString s = FormatFloat(value, decimals);
    if (decimals > 0) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(tDecimalSeparator))
            s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString FormatFloatGrouped(double value, int decimals)
{
    QString s = FormatFloat(value, decimals);
    if (tThousandSeparator.isNull())
        return s;
    int end = s.indexOf(tDecimalSeparator);
    if (end < 0)
        end = s.size();
    const int start = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (int pos = end - 3; pos > start; pos -= 3)
        s.insert(pos, tThousandSeparator);
    return s;
}

bool TryStrToFloat(const QString& text, double& value)
{
    QString t = text;
    if (tDecimalSeparator != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return false;
        t.replace(tDecimalSeparator, QLatin1Char('.'));
    }
    return parsePointNumber(t, value);
}

double StrToFloatDef(const QString& text, double defaultValue)
{
    double v = 0;
    return TryStrToFloat(text, v) ? v : defaultValue;
}

bool TryStrToInt(const QString& text, int& value)
{
    bool ok = false;
    const QString t = text.trimmed();
    int v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toInt(&ok, 16);
    else
        v = t.toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

int StrToIntDef(const QString& text, int defaultValue)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : defaultValue;
}

QString FloatToStrNeutral(double value)
{
    if (value == 0 && std::signbit(value))
        return QStringLiteral("-0");
    if (!std::isfinite(value))
        return generalForm(value, 17);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString FormatFloatNeutral(double value, int decimals)
{
    return QString::number(value, 'f', decimals < 0 ? 0 : decimals);
}

bool TryStrToFloatNeutral(const QString& text, double& value)
{
    if (text.contains(QLatin1Char(',')))
        return false;
    return parsePointNumber(text, value);
}

// --- Figures not computed -------------------------------------------------------------------

namespace {

// A quiet float NaN keeps 22 bits of payload, and keeps them when widened to double (shifted
// by 29 bits); the payload is the index of the reason plus one.
constexpr std::uint32_t FloatQuietNaN = 0x7fc00000u;
constexpr std::uint32_t PayloadMask = 0x003fffffu;

struct TReasons {
    QMutex mutex;
    std::vector<TFehlenderWert> list;
};

TReasons& Reasons()
{
    static TReasons r;
    return r;
}

std::uint32_t PayloadOf(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return std::uint32_t((bits >> 29) & PayloadMask);
}

thread_local TMissingFigures* tActive = nullptr;

}  // namespace

QString TFehlenderWert::Text() const { return Grund.isEmpty() ? Wert : Wert + QStringLiteral(": ") + Grund; }

float NotComputed(const QString& figure, const QString& reason)
{
    TReasons& r = Reasons();
    const QMutexLocker lock(&r.mutex);
    const TFehlenderWert entry{figure, reason};
    auto it = std::find(r.list.begin(), r.list.end(), entry);
    std::size_t index = std::size_t(it - r.list.begin());
    if (it == r.list.end()) {
        if (r.list.size() >= PayloadMask - 1)
            index = r.list.size() - 1;  // never reached in practice: the last reason stands in
        else
            r.list.push_back(entry);
    }
    return std::bit_cast<float>(FloatQuietNaN | std::uint32_t(index + 1));
}

bool IsNotComputedMark(double value)
{
    if (!std::isnan(value))
        return false;
    const std::uint32_t payload = PayloadOf(value);
    if (payload == 0)
        return false;
    TReasons& r = Reasons();
    const QMutexLocker lock(&r.mutex);
    return payload <= r.list.size();
}

std::optional<TFehlenderWert> MissingFigure(double value)
{
    if (!std::isnan(value))
        return std::nullopt;
    const std::uint32_t payload = PayloadOf(value);
    {
        TReasons& r = Reasons();
        const QMutexLocker lock(&r.mutex);
        if (payload > 0 && payload <= r.list.size())
            return r.list[payload - 1];
    }
    return TFehlenderWert{QStringLiteral("Wert"), QStringLiteral("nicht berechnet")};
}

QString NotComputedText() { return QString(QChar(0x2013)); }

TMissingFigures::TMissingFigures() : m_outer(tActive) { tActive = this; }

TMissingFigures::~TMissingFigures()
{
    tActive = m_outer;
    if (m_outer)
        for (const TFehlenderWert& f : m_list)
            m_outer->Add(f);
}

void TMissingFigures::Add(const TFehlenderWert& missing)
{
    if (!m_list.contains(missing))
        m_list << missing;
}

void TMissingFigures::Note(double value)
{
    if (tActive)
        if (const auto missing = MissingFigure(value))
            tActive->Add(*missing);
}
