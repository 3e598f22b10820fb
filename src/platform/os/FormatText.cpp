#include "platform/os/FormatText.h"
#include "platform/os/Numbers.h"

#include "platform/os/Errors.h"

#include <QRegularExpression>
#include <cmath>

namespace {

[[noreturn]] void Invalid(const QString& format)
{
    EConvertError::Throw(QStringLiteral("Format '%1' ungültig oder nicht kompatibel mit Argument").arg(format));
}

QString Group(const QString& digits, QChar thousand)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0 && !thousand.isNull())
            out += thousand;
        out += digits[i];
    }
    return out;
}

// The decimal digits of a non-negative value with decimals places, "whole.frac", rounded half
// away from zero on its 15 significant digits: 2.25 gives "2.3" and 2.675 "2.68", as a reader
// of the printed number expects, where binary rounding would give "2.2" and "2.67".
QString RoundedDigits(double value, int decimals)
{
    if (value == 0)
        return decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
    const QString e = QString::number(value, 'e', 14);
    const int at = int(e.indexOf(QLatin1Char('e')));
    QString digits = e.left(1) + e.mid(2, at - 2);
    int point = e.mid(at + 1).toInt() + 1;  // digits before the decimal point
    if (point <= 0) {
        digits.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    if (digits.size() < point + decimals + 1)
        digits += QString(point + decimals + 1 - digits.size(), QLatin1Char('0'));
    QString kept = digits.left(point + decimals);
    if (digits[point + decimals] >= QLatin1Char('5')) {
        int i = int(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[i] == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
                continue;
            }
            kept[i] = QChar(kept[i].unicode() + 1);
            break;
        }
        if (i < 0) {
            kept.prepend(QLatin1Char('1'));
            ++point;
        }
    }
    QString whole = kept.left(point);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return decimals > 0 ? whole + QLatin1Char('.') + kept.mid(point) : whole;
}

// value with decimals places; grouped with the thousands separator when asked.
QString Fixed(double value, int decimals, const TFormatSeparators& sep, bool grouped)
{
    if (std::isnan(value)) {
        TMissingFigures::Note(value);
        return NotComputedText();
    }
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NAN") : value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const QString s = RoundedDigits(std::fabs(value), decimals);
    const bool negative = std::signbit(value) && s.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString whole = s.section(QLatin1Char('.'), 0, 0);
    const QString frac = s.section(QLatin1Char('.'), 1, 1);
    if (grouped)
        whole = Group(whole, sep.thousand);
    QString out = negative ? QStringLiteral("-") : QString();
    out += whole;
    if (decimals > 0)
        out += sep.decimal + frac;
    return out;
}

QString General(double value, int precision, const TFormatSeparators& sep)
{
    if (!std::isfinite(value))
        return Fixed(value, 0, sep, false);
    QString s = QString::number(value, 'g', std::clamp(precision, 1, 17));
    s.replace(QLatin1Char('.'), sep.decimal);
    const int e = int(s.indexOf(QLatin1Char('e')));
    if (e >= 0) {
        // "1.5e+06" → "1,5E+6"
        const QString mantissa = s.left(e);
        const int exponent = s.mid(e + 1).toInt();
        s = mantissa + QStringLiteral("E") + (exponent < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(std::abs(exponent));
    }
    return s;
}

QString Scientific(double value, int precision, const TFormatSeparators& sep)
{
    if (!std::isfinite(value))
        return Fixed(value, 0, sep, false);
    QString s = QString::number(value, 'e', std::clamp(precision - 1, 0, 17));
    s.replace(QLatin1Char('.'), sep.decimal);
    const int e = int(s.indexOf(QLatin1Char('e')));
    const int exponent = s.mid(e + 1).toInt();
    return s.left(e) + QStringLiteral("E") + (exponent < 0 ? QStringLiteral("-") : QStringLiteral("+"))
           + QStringLiteral("%1").arg(std::abs(exponent), 3, 10, QLatin1Char('0'));
}

} // namespace

QString FormatText(const QString& format, const TFmtArgs& args, const TFormatSeparators& sep,
                   QList<std::pair<int, int>>* argRanges)
{
    QString out;
    int next = 0;
    const int n = int(format.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        ++i;
        if (i >= n)
            Invalid(format);
        if (format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        bool left = false;
        if (format[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        int width = 0;
        while (i < n && format[i].isDigit())
            width = std::min(width * 10 + format[i++].digitValue(), 1000);
        int precision = -1;
        if (i < n && format[i] == QLatin1Char('.')) {
            ++i;
            precision = 0;
            while (i < n && format[i].isDigit())
                precision = std::min(precision * 10 + format[i++].digitValue(), 100);
        }
        if (i >= n || next >= args.size())
            Invalid(format);
        const QChar type = format[i].toLower();
        const TFmtArg& arg = args[next++];
        QString piece;
        if (type == QLatin1Char('s')) {
            if (!std::holds_alternative<QString>(arg))
                Invalid(format);
            piece = std::get<QString>(arg);
            if (precision >= 0)
                piece.truncate(precision);
        } else if (type == QLatin1Char('d') || type == QLatin1Char('u') || type == QLatin1Char('x')) {
            if (!std::holds_alternative<qint64>(arg))
                Invalid(format);
            const qint64 v = std::get<qint64>(arg);
            if (type == QLatin1Char('x')) {
                piece = QString::number(quint64(v), 16).toUpper();
            } else {
                piece = QString::number(v < 0 ? -v : v);
                // The precision of an integer is its least number of digits.
                if (precision > piece.size())
                    piece = QString(precision - piece.size(), QLatin1Char('0')) + piece;
                if (v < 0)
                    piece.prepend(QLatin1Char('-'));
            }
        } else if (type == QLatin1Char('f') || type == QLatin1Char('n') || type == QLatin1Char('g') || type == QLatin1Char('e')) {
            if (!std::holds_alternative<double>(arg))
                Invalid(format);
            const double v = std::get<double>(arg);
            if (type == QLatin1Char('f'))
                piece = Fixed(v, precision < 0 ? 2 : precision, sep, false);
            else if (type == QLatin1Char('n'))
                piece = Fixed(v, precision < 0 ? 2 : precision, sep, true);
            else if (type == QLatin1Char('g'))
                piece = General(v, precision < 0 ? 15 : precision, sep);
            else
                piece = Scientific(v, precision < 0 ? 15 : precision, sep);
        } else {
            Invalid(format);
        }
        if (piece.size() < width)
            piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        if (argRanges)
            argRanges->append({int(out.size()), int(piece.size())});
        out += piece;
    }
    return out;
}

bool FormatChecked(const QString& format, const TFmtArgs& args, const TFormatSeparators& separators, QString& result,
                   QString* error)
{
    try {
        result = FormatText(format, args, separators);
        return true;
    } catch (const EConvertError& e) {
        if (error)
            *error = e.Message();
        return false;
    }
}
