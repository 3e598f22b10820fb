#include "platform/cadgeom/QorCommonTools.h"

#include "platform/os/Numbers.h"

#include <cmath>
#include <utility>

QString VarToStrSafe(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(value.toDouble());
    default:
        break;
    }
    if (!value.canConvert<QString>())
        return QString();
    return value.toString().trimmed();
}

QString BoolToText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

double CurrencyTextToFloat(const QString& text)
{
    QString s = text;
    for (const QString& unit : {QStringLiteral("EURO"), QStringLiteral("EUR"), QStringLiteral("€")}) {
        s.remove(unit, Qt::CaseSensitive);
        s = s.trimmed();
    }
    if (s.isEmpty())
        return 0;
    // Typed amounts group with the point whatever the display setting, "1.000" is one thousand.
    const QChar decimal = DecimalSeparator();
    const QChar grouping = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    s.remove(grouping);
    double v = 0;
    return TryStrToFloat(s, v) ? v : 0;
}

QString FormatThousands(int value) { return FormatFloatGrouped(value, 0); }

void SplitText(QStringList& list, const QString& text, QChar delimiter, const QStringList* checkList)
{
    if (text.isEmpty())
        return;
    QString t = text;
    if (delimiter == QLatin1Char('\r'))
        t.remove(QLatin1Char('\n'));
    else if (delimiter == QLatin1Char('\n'))
        t.remove(QLatin1Char('\r'));
    const QStringList pieces = t.split(delimiter, Qt::KeepEmptyParts);
    for (const QString& piece : pieces)
        if (!checkList || !checkList->contains(piece, Qt::CaseInsensitive))
            list.append(piece);
}

bool SameValueEps(double a, double b) { return std::fabs(a - b) < 1e-5; }

void SortIntegers(QList<int>& values, bool ascending)
{
    const qsizetype n = values.size();
    for (qsizetype i = 0; i + 1 < n; ++i)
        for (qsizetype j = i + 1; j < n; ++j)
            if (ascending ? values[j] < values[i] : values[j] > values[i])
                std::swap(values[i], values[j]);
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        return folder + QLatin1Char('/') + name;
    return folder + name;
}
