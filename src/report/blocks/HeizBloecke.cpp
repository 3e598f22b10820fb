#include "report/blocks/HeizBloecke.h"

#include "report/blocks/Monatstabellen.h"

namespace {

TBlockWert JahrB(const TBKObjekt& o, int teil) { return o.Ergebnisse().Jahr().Teil(teil).B; }
TBlockWert JahrSumme(const TBKObjekt& o, int teil) { return SummeBCeDS(o.Ergebnisse().Jahr().Teil(teil)); }
TBlockWert Hilfs(const TBKObjekt& o, int i) { return o.Ergebnisse().Jahr().Hilfsenergie(i); }

const TBlockZeile kVorlauf{QString::fromUtf8("Vorlauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DV|DA:\t%.0n °C\r"),
                           [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Auslegung().Vorlauf; }};
const TBlockZeile kRuecklauf{
    QString::fromUtf8("Rücklauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DR|DA:\t%.0n °C\r"),
    [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Auslegung().Ruecklauf; }};

}  // namespace

const TBlockZeilen& HeatingCircuitZeilen()
{
    static const TBlockZeilen z{
        kVorlauf,
        kRuecklauf,
        {QString::fromUtf8("mittlere Temperatur Heizmedium bei Auslegungsbedingungen |SJ|DH|DK|D,|DA:\t%.0n °C\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Auslegung().Mittel; }},
        {QString::fromUtf8("mittlere Übertemperatur Heizmedium bei Auslegungsbedingungen |SD|SJ|DA:\t%.0n °C\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Auslegung().Uebertemperatur; }},
        {QStringLiteral("Nutzenergiebedarf Q|Dh|D,|Db:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return JahrB(o, 0); }},
        {QStringLiteral("Hilfsenergiebedarf W|Dh:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return Hilfs(o, 0); }},
    };
    return z;
}

const TBlockZeilen& HeatingCircuitRLTZeilen()
{
    static const TBlockZeilen z{
        kVorlauf,
        kRuecklauf,
        {QStringLiteral("Nutzenergiebedarf Q|Dh|D,|Db:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return JahrB(o, 1); }},
        {QStringLiteral("Hilfsenergiebedarf W|Dh*:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return Hilfs(o, 1); }},
    };
    return z;
}

const TBlockZeilen& HeatingUseZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Nutzenergiebedarf Heizung Q|Dh|D,|Db:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return JahrB(o, 0); }},
        {QStringLiteral("Nutzenergiebedarf RLT Q|Dh|D,|Db:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return JahrB(o, 1); }},
        {QString::fromUtf8("Nutzenergiebedarf Absorptionskältemaschine Q|Dh|D,|Dr|D,|Db:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return JahrB(o, 2); }},
        {QStringLiteral("Nutzenergiebedarf Gesamt Q|Dh|D,|Db:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert {
             return *JahrB(o, 0) + *JahrB(o, 1) + *JahrB(o, 2);
         }},
        // The generator heat is b + ce + d + s of each part; the kernel's outg is not read.
        {QString::fromUtf8("Erzeugernutzwärme Heizung Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return JahrSumme(o, 0); }},
        {QString::fromUtf8("Erzeugernutzwärme RLT Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return JahrSumme(o, 1); }},
        {QString::fromUtf8("Erzeugernutzwärme Absorptionskältemaschine Q|Dh|D,|Do|Du|Dt|Dg|D,|Dr:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) { return JahrSumme(o, 2); }},
        {QString::fromUtf8("Erzeugernutzwärme Gesamt Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert {
             return *JahrSumme(o, 0) + *JahrSumme(o, 1) + *JahrSumme(o, 2);
         }},
        {QStringLiteral("Hilfsenergiebedarf W|Dh:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return *Hilfs(o, 0) + *Hilfs(o, 1) + *Hilfs(o, 2); }},
    };
    return z;
}

void WriteHeatingCircuit(const TBlockKontext& k, const TBKObjekt& kreis, const TBKObjekt& verteilung)
{
    WriteZeilen(k.Ausgabe, HeatingCircuitZeilen(), kreis, verteilung);
    if (k.Monatswerte(kreis))
        MonthlyResultTableHeating(k.Ausgabe, kreis.Ergebnisse().Monate(), k.TabellenName(kreis), true);
}

void WriteHeatingCircuitRLT(const TBlockKontext& k, const TBKObjekt& kreis, const TBKObjekt& verteilung)
{
    WriteZeilen(k.Ausgabe, HeatingCircuitRLTZeilen(), kreis, verteilung);
}

void WriteHeatingUse(const TBlockKontext& k, const TBKObjekt& einheit)
{
    WriteZeilen(k.Ausgabe, HeatingUseZeilen(), einheit);
    if (k.Monatswerte(einheit))
        MonthlyResultTableHeating(k.Ausgabe, einheit.Ergebnisse().Monate(), k.TabellenName(einheit), false);
}
