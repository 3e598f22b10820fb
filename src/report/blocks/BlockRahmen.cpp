#include "report/blocks/BlockRahmen.h"

#include <QRegularExpression>
#include <cmath>

QString TBlockKontext::TabellenName(const TBKObjekt& o) const
{
    return QStringLiteral("tab_") + QString::fromStdString(o.ID()) + QLatin1Char('_') + QString::number(AktiveVariante);
}

TBlockWert Quotient(double a, double b)
{
    if (b == 0) return std::nullopt;
    const double q = a / b;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

void TAddWert(TfrmAusgabe& a, const QString& format, TBlockWert wert)
{
    if (!wert) {
        // The value's conversion becomes the dash; "%%" stays a percent sign.
        static const QRegularExpression conv(QStringLiteral("%(?!%)[-+ 0#]*[0-9]*(\\.[0-9]+)?[dfnsg]"));
        QString f = format;
        const QRegularExpressionMatch m = conv.match(f);
        if (m.hasMatch()) f.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("-"));
        a.TAddF(f, {});
        return;
    }
    if (format.contains(QStringLiteral("%d")))
        a.TAddF(format, {FmtArg(qint64(std::llround(*wert)))});
    else
        a.TAddF(format, {FmtArg(*wert)});
}

void WriteZeilen(TfrmAusgabe& a, const TBlockZeilen& zeilen, const TBKObjekt& objekt, const TBKObjekt& zweites)
{
    for (const TBlockZeile& z : zeilen) {
        if (z.Bedingung && !z.Bedingung(objekt, zweites)) continue;
        TAddWert(a, z.Format, z.Wert(objekt, zweites));
    }
}

void TAddName(TfrmAusgabe& a, const std::string& name) { a.TAdd2(QString::fromStdString(name)); }
