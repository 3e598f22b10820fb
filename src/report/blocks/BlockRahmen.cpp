#include "report/blocks/BlockRahmen.h"

#include <QRegularExpression>
#include <cmath>

QString TBlockKontext::TabellenName(const TBKObjekt& o) const
{
    return QStringLiteral("tab_") + QString::fromStdString(o.ID()) + QLatin1Char('_') + QString::number(AktiveVariante);
}

// Quotient and TAddWert are the report's own (report/Ausgabe), shared with every form.

void WriteZeilen(TfrmAusgabe& a, const TBlockZeilen& zeilen, const TBKObjekt& objekt, const TBKObjekt& zweites)
{
    for (const TBlockZeile& z : zeilen) {
        if (z.Bedingung && !z.Bedingung(objekt, zweites)) continue;
        TAddWert(a, z.Format, z.Wert(objekt, zweites));
    }
}

void TAddName(TfrmAusgabe& a, const std::string& name) { a.TAdd2(QString::fromStdString(name)); }
