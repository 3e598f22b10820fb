/*
 * Picks a variant's result record and formats the program line, both tolerating input out of range
 * or incomplete.
 */
#include "report/sections/ProjektFelder.h"

#include "model/ProjektDokument.h"
#include "model/VariantenDaten.h"

#include <QStringList>

const TPCommonDaten& Ergebnisdaten(const TProjektDokument& doc, int variante)
{
    static const TPCommonDaten empty;
    return variante >= 0 && variante < VariantCount ? doc.PResultsData[std::size_t(variante)] : empty;
}

QString Programmzeile(const QString& version, bool klammern)
{
    const QStringList teile = version.split(QLatin1Char('.'));
    int n[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < teile.size(); ++i)
        n[i] = teile[i].toInt();
    const QString zeile = QStringLiteral("QIV Trivelmoranda Version %1.%2.%3").arg(n[0]).arg(n[1]).arg(n[2]);
    return (klammern ? QLatin1Char('(') + zeile + QLatin1Char(')') : zeile) + QLatin1Char('\r');
}
