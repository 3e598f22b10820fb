/*
 * Copies the tariff fields listed in TarifKopierFelder from the catalogue row into the project row
 * and converts a low-tariff share into a scroll bar position.
 */
#include "results/Tarife.h"

#include "platform/db/MemTable.h"

#include <cmath>

const QStringList& TarifKopierFelder()
{
    static const QStringList felder = {
        QStringLiteral("TGas"), QStringLiteral("TGasL"), QStringLiteral("TFGas"), QStringLiteral("TOel"),
        QStringLiteral("TOelS"), QStringLiteral("THolz"), QStringLiteral("TKoks"), QStringLiteral("TBraunkohle"),
        QStringLiteral("TPellets"), QStringLiteral("TSchnitzel"), QStringLiteral("TBiomass"), QStringLiteral("TBiooel"),
        QStringLiteral("TBioFGas"), QStringLiteral("PGas"), QStringLiteral("PGasL"), QStringLiteral("PFGas"),
        QStringLiteral("POel"), QStringLiteral("POelS"), QStringLiteral("PHolz"), QStringLiteral("PKoks"),
        QStringLiteral("PBraunkohle"), QStringLiteral("PPellets"), QStringLiteral("PSchnitzel"),
        QStringLiteral("PBiomass"), QStringLiteral("PBiooel"), QStringLiteral("PBioFGas"),
        QStringLiteral("SLeistungspHT"), QStringLiteral("SLeistungspNT"), QStringLiteral("SGrundpHT"),
        QStringLiteral("SGrundpNT"), QStringLiteral("SArbeitspHT"), QStringLiteral("SArbeitspNT"),
        QStringLiteral("GGrundpreis"), QStringLiteral("GLGrundpreis"), QStringLiteral("FGGrundpreis"),
        QStringLiteral("FArbeitspreis"), QStringLiteral("FGrundpreis"), QStringLiteral("BGGrundpreis"),
    };
    return felder;
}

void KopiereTarif(const TMemTable& katalog, TMemTable& projekt)
{
    for (const QString& name : TarifKopierFelder()) {
        // Both lookups may fail, so a field that either table lacks is skipped; a null in the
        // catalogue leaves the project's own value in place instead of overwriting it with 0.
        const TField* von = katalog.FindField(name);
        TField* nach = projekt.FindField(name);
        if (von && nach && !von->IsNull())
            nach->SetAsFloat(von->AsFloat());
    }
}

// w = 0 gives 100 and w = 1 gives 0; w = 0.358 gives 64.2 and so 64. The added 1e-9 only lifts
// values that binary rounding left just below a whole number.
int GewichtungPosition(double w)
{
    // A share typed as 0,35 is 0.34999… in binary; the position must still be 65.
    return int(std::trunc(100.0 - w * 100.0 + 1e-9));
}
