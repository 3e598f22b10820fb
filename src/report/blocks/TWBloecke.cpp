#include "report/blocks/TWBloecke.h"

#include "report/blocks/Monatstabellen.h"

const TBlockZeilen& DHWUseZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Nutzenergiebedarf Q|Dw|D,|Db:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Ergebnisse().Jahr().Teil(0).B; }},
        {QStringLiteral("Hilfsenergiebedarf W|Dw:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Ergebnisse().Jahr().Hilfsenergie(0); }},
        {QString::fromUtf8("Erzeugernutzwärme Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Ergebnisse().Jahr().Teil(0).Outg; }},
    };
    return z;
}

void WriteDHWUse(const TBlockKontext& k, const TBKObjekt& einheit)
{
    WriteZeilen(k.Ausgabe, DHWUseZeilen(), einheit);
    if (k.Monatswerte(einheit))
        MonthlyResultTable(k.Ausgabe, einheit.Ergebnisse().Monate(), k.TabellenName(einheit), false);
}

const TBlockZeilen& DHWTransferZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Nutzenergieabgabe an die Zone Q|Dw|D,|Db:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Uebergabewerte().Abgabe; }},
    };
    return z;
}

void WriteDHWTransfer(const TBlockKontext& k, const TBKObjekt& uebergabe) { WriteZeilen(k.Ausgabe, DHWTransferZeilen(), uebergabe); }
