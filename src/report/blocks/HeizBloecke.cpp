/*
 * Describes the blocks of the heating chain as tables of lines, each pairing a format string with
 * a function that reads one value from a kernel object. The Zeilen functions build their table
 * once, on the first call, and return a reference to it; the Write functions pass it to
 * WriteZeilen together with the object to print. Since a table holds functions and no results, it
 * serves any number of objects. The circuit and the generation unit can add a monthly table after
 * their lines.
 */
#include "report/blocks/HeizBloecke.h"

#include "report/blocks/Monatstabellen.h"

namespace {

// The index teil picks the consumer within the annual result: 0 is heating, 1 the air-handling
// unit, 2 the absorption chiller. The auxiliary energy in Hilfs follows the same order.
TBlockWert JahrB(const TBKObjekt& o, int teil) { return o.Ergebnisse().Jahr().Teil(teil).B; }
// Adds the losses of emission, distribution and storage to the demand. With 10000 + 800 + 600 +
// 100 the generator has to deliver 11500 kWh.
TBlockWert JahrSumme(const TBKObjekt& o, int teil) { return SummeBCeDS(o.Ergebnisse().Jahr().Teil(teil)); }
TBlockWert Hilfs(const TBKObjekt& o, int i) { return o.Ergebnisse().Jahr().Hilfsenergie(i); }

// This line and the next are shared by both circuit tables, which copy them when they are built.
// The first call of those functions must therefore come after this file's static initialisation.
const TBlockZeile kVorlauf{QString::fromUtf8("Vorlauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DV|DA:\t%.0n °C\r"),
                           [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Auslegung().Vorlauf; }};
const TBlockZeile kRuecklauf{
    QString::fromUtf8("Rücklauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DR|DA:\t%.0n °C\r"),
    [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return o.Auslegung().Ruecklauf; }};

}  // namespace

// Reads part 0 throughout, so a circuit shows only the heating demand and its auxiliary energy.
// The design temperatures are taken from Auslegung and not from the annual result.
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

// The counterpart for part 1. It leaves out the mean temperature and the excess temperature, and
// its demand label is the same as in the other circuit table, so only the sub-heading tells the
// two apart.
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

// Lists the demand of the three consumers with its total, then the generator heat in the same
// order with its total, and finally one auxiliary figure for all three.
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
             // The total is formed from unrounded values and can differ from the sum of the
             // printed ones: 100.4, 200.4 and 0 print as 100, 200 and 0, the total as 301. The
             // results are dereferenced without a test, so JahrB has to deliver a value for each
             // part.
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
             // Needs a value from JahrSumme for each of the three parts, for the same reason as
             // the demand total.
             return *JahrSumme(o, 0) + *JahrSumme(o, 1) + *JahrSumme(o, 2);
         }},
        {QStringLiteral("Hilfsenergiebedarf W|Dh:\t%.0n kWh/a\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return *Hilfs(o, 0) + *Hilfs(o, 1) + *Hilfs(o, 2); }},
    };
    return z;
}

// Writes the annual lines first and then, if the context asks for it, the monthly table from the
// same results. The last table argument is true here and false for the generation unit.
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

// Works like the circuit block, but no second object is handed on because none of its lines takes
// one.
void WriteHeatingUse(const TBlockKontext& k, const TBKObjekt& einheit)
{
    WriteZeilen(k.Ausgabe, HeatingUseZeilen(), einheit);
    if (k.Monatswerte(einheit))
        MonthlyResultTableHeating(k.Ausgabe, einheit.Ergebnisse().Monate(), k.TabellenName(einheit), false);
}

// Turns an expression on o into the function a table line needs; the fixed return type converts a
// plain number to a TBlockWert. The expression must use the name o, and a comma outside
// parentheses would split it into two macro arguments. The macro is removed again after the last
// table.
#define TRV_WERT(expr) [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return expr; }

// Each function calls Uebergabewerte anew when its line is written, so the table keeps no values
// between two objects.
const TBlockZeilen& HeatingTransferZeilen()
{
    static const TBlockZeilen z{
        {QString::fromUtf8("Durch alle Verluste verursachte Temperaturschwankung |SD|SJ|Dc|De:\t%.2f K\r"),
         TRV_WERT(o.Uebergabewerte().Temperaturschwankung)},
        {QStringLiteral("Nutzenergieabgabe an die Zone Q|Dh|D,|Db:\t%.0n kWh/a\r"), TRV_WERT(o.Uebergabewerte().Abgabe)},
        {QString::fromUtf8("jährlicher Wärmeverlust Übergabe Q|Dh|D,|Dc|De:\t%.0n kWh/a\r"), TRV_WERT(o.Uebergabewerte().Verlust)},
        {QString::fromUtf8("jährliche Hilfsenergie Übergabe W|Dh|D,|Dc|De:\t%.0n kWh/a\r"),
         TRV_WERT(o.Uebergabewerte().Hilfsenergie)},
    };
    return z;
}

// The annual loss is read from the kernel and not derived from the length and U-value printed
// above it.
const TBlockZeilen& HeatingPipeZeilen()
{
    static const TBlockZeilen z{
        {QString::fromUtf8("Länge der Leitung L:\t%.1f m\r"), TRV_WERT(o.Rohrwerte().Laenge)},
        {QStringLiteral("U-Wert der Leitung U:\t%.2f W/(mK)\r"), TRV_WERT(o.Rohrwerte().UWert)},
        {QString::fromUtf8("jährlicher Wärmeverlust der Leitung Q|Dh|D,|Dd:\t%.0n kWh/a\r"), TRV_WERT(o.Rohrwerte().Verlust)},
    };
    return z;
}

// Power, expenditure factor and annual energy are independent readings. No line is computed from
// another, so a changed format or order cannot alter a result.
const TBlockZeilen& HeatingPumpZeilen()
{
    static const TBlockZeilen z{
        {QString::fromUtf8("Differenzdruck Wärmeerzeuger |SDp|DW|DE:\t%.0n kPa\r"), TRV_WERT(o.Pumpenwerte().DruckErzeuger)},
        {QStringLiteral("Differenzdruck im Auslegungspunkt |SDp:\t%.0n kPa\r"), TRV_WERT(o.Pumpenwerte().DruckAuslegung)},
        {QStringLiteral("Pumpenleistung P|DP|Du|Dm|Dp:\t%.0n W\r"), TRV_WERT(o.Pumpenwerte().Leistung)},
        {QString::fromUtf8("Aufwandszahl für Betrieb der Heizungspumpe e|Dh|D,|Dd|D,|Da|Du|Dx:\t%.2n\r"),
         TRV_WERT(o.Pumpenwerte().Aufwandszahl)},
        {QString::fromUtf8("jährliche Hilfsenergie Pumpe W|Dh|D,|Dd:\t%.0n kWh/a\r"), TRV_WERT(o.Pumpenwerte().Hilfsenergie)},
    };
    return z;
}

// Covers the tank and its charging pump. The annual auxiliary energy comes from the kernel and is
// not the product of the pump power and running time shown here.
const TBlockZeilen& HeatingStorageZeilen()
{
    static const TBlockZeilen z{
        {QString::fromUtf8("Bereitschaftswärmeverlust q|DB|D,|Ds:\t%.2f kWh/d\r"),
         TRV_WERT(o.Speicherwerte().Bereitschaftsverlust)},
        {QStringLiteral("Speicher-Nenninhalt V|Ds:\t%.0n l\r"), TRV_WERT(o.Speicherwerte().Volumen)},
        {QStringLiteral("Nennleistung Speicherladepumpe P|DP|Du|Dm|Dp:\t%.1n W\r"), TRV_WERT(o.Speicherwerte().Pumpenleistung)},
        {QStringLiteral("Laufzeit Speicherladepumpe t|DP:\t%.1n h/a\r"), TRV_WERT(o.Speicherwerte().Laufzeit)},
        {QString::fromUtf8("jährlicher Wärmeverlust Speicher Q|Dh|D,|Ds:\t%.0n kWh/a\r"), TRV_WERT(o.Speicherwerte().Verlust)},
        {QString::fromUtf8("jährliche Hilfsenergie Speicher W|Dh|D,|Ds:\t%.0n kWh/a\r"), TRV_WERT(o.Speicherwerte().Hilfsenergie)},
    };
    return z;
}

#undef TRV_WERT

// The lines take two objects, but only the first is supplied, so a new line in this table must not
// rely on the second.
void WriteHeatingTransfer(const TBlockKontext& k, const TBKObjekt& uebergabe)
{
    WriteZeilen(k.Ausgabe, HeatingTransferZeilen(), uebergabe);
}

// The second object is passed through to the line functions, which ignore it at present. Callers
// may leave it out, so a line that starts to read it has to test it first.
void WriteHeatingDistributionPipe(const TBlockKontext& k, const TBKObjekt& rohr, const TBKObjekt& verteilung)
{
    WriteZeilen(k.Ausgabe, HeatingPipeZeilen(), rohr, verteilung);
}

// Writes annual figures only; the pump has no monthly table, whatever the context asks for.
void WriteHeatingPump(const TBlockKontext& k, const TBKObjekt& pumpe, const TBKObjekt& weiteres)
{
    WriteZeilen(k.Ausgabe, HeatingPumpZeilen(), pumpe, weiteres);
}

// Like the pump block, it ends with the lines of its table and does not consult the context about
// monthly values.
void WriteHeatingStorage(const TBlockKontext& k, const TBKObjekt& speicher, const TBKObjekt& weiteres)
{
    WriteZeilen(k.Ausgabe, HeatingStorageZeilen(), speicher, weiteres);
}
