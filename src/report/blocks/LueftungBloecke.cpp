/*
 * Writes the report text for air circuits, air-handling units, dwelling ventilation units and
 * warm-air transfer. As in the cooling blocks, static tables pair format texts with lambdas that
 * fetch values, and the writers pass them to WriteZeilen. The air-handling unit does more: it
 * drops lines without a positive value and, when monthly values are wanted, adds tables for use
 * and non-use time and for humidification, heating and cooling. Their columns are built by two
 * helpers that pick fields through member pointers.
 */
#include "report/blocks/LueftungBloecke.h"

// The second object has no name here, so a line of this file cannot read it by mistake; all values
// come from o.
#define TRV_WERT(expr) [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return expr; }

namespace {

// A line written only when its value is above 0.
TBlockZeile Positiv(const QString& format, float (*wert)(const TBKObjekt&))
{
    // Both lambdas capture the same function pointer, so the value tested and the value printed
    // come from the same function, which is called once for each. The test is on the unrounded
    // value: 0.3 kWh/a passes and is written although the format shows no decimals, while 0 and
    // negative values are dropped. Only functions and lambdas without captures can be passed as
    // wert.
    return {format, [wert](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return wert(o); },
            [wert](const TBKObjekt& o, const TBKObjekt&) { return wert(o) > 0; }};
}

// Yearly humidification energy including its auxiliary energy, for example 120 + 15 = 135 kWh/a.
// WriteAirHandlingUnit forms the same sum to decide on its humidification table, so keep the two
// in step.
float Befeuchtung(const TBKObjekt& o)
{
    // The result set is a value: keep it while its year part is read.
    const TBKErgebnisse e = o.Ergebnisse();
    const TBKErgebnissatz& j = e.Jahr();
    return j.Befeuchtung().Total + j.HilfsBefeuchtung();
}


}  // namespace

// Each lambda reads a single number out of a fresh result set within one expression, so the
// temporary lives long enough and needs no local copy, unlike in Befeuchtung above.
const TBlockZeilen& AirHandlingHeatingZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Nutzenergiebedarf Heizen Q|Dh|U*|D,|Db:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().LuftHeizung().B)},
        {QStringLiteral("Verteilungsverluste Heizen Q|Dv|Dh|D,|Dd:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().LuftHeizung().D)},
        {QString::fromUtf8("Übergabeverluste Heizen Q|Dv|Dh|D,|Dc|De:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().LuftHeizung().Ce)},
        {QStringLiteral("Wärmeergiebedarf Heizen Q|Dv|Dh|D,|Db:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().LuftHeizung().Total)},
        {QStringLiteral("Nutzenergiebedarf Befeuchtung Q|Dm|D,|Db:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Befeuchtung().Total)},
        {QStringLiteral("Hilfsenergiebedarf Befeuchtung W|Dm:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().HilfsBefeuchtung())},
    };
    return z;
}

void WriteAirHandlingHeating(const TBlockKontext& k, const TBKObjekt& kreis)
{
    WriteZeilen(k.Ausgabe, AirHandlingHeatingZeilen(), kreis);
}

// Flow, fan powers and transport energy come from Lufttransport, the other energies from the
// yearly results. Since each line goes through Positiv, a unit with nothing but zeros writes no
// lines at all.
const TBlockZeilen& AirHandlingUnitZeilen()
{
    static const TBlockZeilen z{
        Positiv(QString::fromUtf8("mittlerer monatlicher Auslegungsvolumenstrom V|Dm|De|Dc|Dh:\t%.0n m³/h\r"),
                [](const TBKObjekt& o) { return o.Lufttransport().MeanDesignFlow; }),
        Positiv(QStringLiteral("Energiebedarf Befeuchtung:\t%.0n kWh/a\r"), &Befeuchtung),
        Positiv(QString::fromUtf8("Energiebedarf Heizung über RLT:\t%.0n kWh/a\r"),
                [](const TBKObjekt& o) { return o.Ergebnisse().Jahr().LuftHeizung().Total; }),
        Positiv(QString::fromUtf8("Energiebedarf Kühlung über RLT:\t%.0n kWh/a\r"),
                [](const TBKObjekt& o) { return o.Ergebnisse().Jahr().LuftKuehlung().Total; }),
        Positiv(QString::fromUtf8("spezifische Ventilatorleistung Zuluft:\t%.2n kW/(m³/s)\r"),
                [](const TBKObjekt& o) { return o.Lufttransport().SupplyFanPower; }),
        Positiv(QString::fromUtf8("spezifische Ventilatorleistung Abluft:\t%.2n kW/(m³/s)\r"),
                [](const TBKObjekt& o) { return o.Lufttransport().ExhaustFanPower; }),
        Positiv(QStringLiteral("Hilfsenergiebedarf Lufttransport:\t%.0n kWh/a\r"),
                [](const TBKObjekt& o) { return o.Lufttransport().AnnualAuxiliary; }),
        Positiv(QString::fromUtf8("Hilfsenergiebedarf Wärmerückgewinnung:\t%.0n kWh/a\r"),
                [](const TBKObjekt& o) { return o.Ergebnisse().Jahr().HilfsWaermerueckgewinnung(); }),
    };
    return z;
}

namespace {

std::vector<TBlockSpalte> Transportspalten(const std::array<k18599::AirTransportMonth, 12>& monate)
{
    using M = k18599::AirTransportMonth;
    // Pairs each column label with the field of the month it shows; the order here is the order of
    // the columns. A new column needs only a new pair, as the loop below does the rest.
    const std::pair<const char*, float M::*> spalten[] = {
        {"Q|Dh|D,|Da|Dc|D,|Db", &M::Heating},   {"Q|Dc|D,|Da|Dc|D,|Db", &M::Cooling},  {"Q|Dm|D,|Da|Dc|D,|Db", &M::Humidification},
        {"W|Dv|D,|DE|DT|DA", &M::ExhaustFan}, {"W|Dv|D,|DS|DU|DP", &M::SupplyFan}, {"W|Dv", &M::Fans}};
    std::vector<TBlockSpalte> out;
    for (const auto& [label, feld] : spalten) {
        // The values start as zeros and are filled month by month below. The true flag asks for a
        // yearly sum, which makes sense because all of these columns are energies in kWh.
        TBlockSpalte s{QString::fromUtf8(label), QStringLiteral("kWh"), 2.0, 1, 0, true, {}};
        for (std::size_t m = 0; m < 12; ++m) s.Werte[m] = monate[m].*feld;
        out.push_back(s);
    }
    return out;
}

// The columns of one part of each month's set: b, ce, d (and outg, f for humidification) and
// the total as "Summe".
std::vector<TBlockSpalte> Teilspalten(const TBKErgebnisse& e, int teil, bool befeuchtung)
{
    using E = TBKEnergie;
    // Heating and cooling get four columns: b, ce, d and Summe. Humidification gets six, with outg
    // and f inserted before Summe is appended, so that the total is the last column in both cases.
    std::vector<std::pair<const char*, float E::*>> spalten{{"b", &E::B}, {"ce", &E::Ce}, {"d", &E::D}};
    if (befeuchtung) spalten.insert(spalten.end(), {{"outg", &E::Outg}, {"f", &E::F}});
    spalten.push_back({"Summe", &E::Total});
    std::vector<TBlockSpalte> out;
    for (const auto& [label, feld] : spalten) {
        TBlockSpalte s{QString::fromUtf8(label), QStringLiteral("kWh"), 2.0, 1, 0, true, {}};
        // Teil counts from 0, and in the air results 0 is humidification, 1 heating and 2 cooling,
        // as the calls in WriteAirHandlingUnit show. This differs from the numbering of the cold
        // result sets.
        for (int m = 0; m < 12; ++m) s.Werte[std::size_t(m)] = e.Monat(m).Teil(teil).*feld;
        out.push_back(s);
    }
    return out;
}

}  // namespace

void WriteAirHandlingUnit(const TBlockKontext& k, const TBKObjekt& einheit)
{
    WriteZeilen(k.Ausgabe, AirHandlingUnitZeilen(), einheit);
    if (!k.Monatswerte(einheit)) return;
    // Both copies must live to the end of the function: j refers into e, and the transport columns
    // are read from t.
    const TBKErgebnisse e = einheit.Ergebnisse();
    const TBKLufttransport t = einheit.Lufttransport();
    // All three column sets are read before the first table is written, even those skipped further
    // down. A read that raises therefore leaves the lines above but no partial set of tables.
    const std::vector<TBlockSpalte> befeuchtung = Teilspalten(e, 0, true), heizung = Teilspalten(e, 1, false),
                                    kuehlung = Teilspalten(e, 2, false);
    // Use and non-use time share "tab0_"; the counter suffix keeps them apart.
    WriteBlockTabelle(k.Ausgabe, k.TabellenName(einheit, QStringLiteral("tab0_")), QStringLiteral("Ergebnisse RLT Nutzungszeit"),
                      Transportspalten(t.UseTime));
    WriteBlockTabelle(k.Ausgabe, k.TabellenName(einheit, QStringLiteral("tab0_")),
                      QStringLiteral("Ergebnisse RLT Nichtnutzungszeit"), Transportspalten(t.NonUseTime));
    const TBKErgebnissatz& j = e.Jahr();
    // The test includes the auxiliary energy, which has no column in the table: a total of 0 with
    // 5 kWh auxiliary energy still gives the table.
    if (j.Befeuchtung().Total + j.HilfsBefeuchtung() > 0.01f)
        WriteBlockTabelle(k.Ausgabe, k.TabellenName(einheit, QStringLiteral("tab1_")), QStringLiteral("Energiebedarf Befeuchtung"),
                          befeuchtung);
    // This limit is higher than the one for the lines. A year of 0.005 kWh still has its line,
    // since it is above 0, but gets no table, since it is not above 0.01. The same holds for
    // cooling below.
    if (j.LuftHeizung().Total > 0.01f)
        WriteBlockTabelle(k.Ausgabe, k.TabellenName(einheit, QStringLiteral("tab2_")),
                          QString::fromUtf8("Energiebedarf Heizung über RLT"), heizung);
    if (j.LuftKuehlung().Total > 0.01f)
        WriteBlockTabelle(k.Ausgabe, k.TabellenName(einheit, QStringLiteral("tab3_")),
                          QString::fromUtf8("Energiebedarf Kühlung über RLT"), kuehlung);
}

const TBlockZeilen& ResidentialAirCircuitZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Nutzenergiebedarf Heizen Q|Dr|Dv:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().LuftHeizung().B)},
        {QStringLiteral("Hilfsenergiebedarf Ventilatoren W|Dv:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().HilfsVentilatoren())},
    };
    return z;
}

void WriteResidentialAirCircuit(const TBlockKontext& k, const TBKObjekt& kreis)
{
    WriteZeilen(k.Ausgabe, ResidentialAirCircuitZeilen(), kreis);
}

// The position of the lines matters: WriteVentilationUnit picks indices 5 and 6 for its short
// form. A line inserted or moved before them shifts that choice without any compiler error.
const TBlockZeilen& VentilationUnitZeilen()
{
    static const TBlockZeilen z{
        {QString::fromUtf8("Zuschlag für Erdreich-Zuluft-Wärmeübertrager f|DE|DW|DÜ|DT:\t%.2n\r"),
         TRV_WERT(o.Lueftungsgeraetwerte().Erdreichzuschlag)},
        {QString::fromUtf8("Faktor zur Berücksichtigung des Abtaubetriebes des Lüftungsgerätes f|Dv|D,|De|Dx|Dc|Dh|D,|Df|Dr|Do|Ds|Dt:\t%.2n\r"),
         TRV_WERT(o.Lueftungsgeraetwerte().Abtaufaktor)},
        {QString::fromUtf8("Faktor zur Berücksichtigung der Wärmeverluste des Lüftungsgerätes f|Dv|D,|De|Dx|Dc|Dh|D,|Dl|Do|Ds|Ds:\t%.2n\r"),
         TRV_WERT(o.Lueftungsgeraetwerte().Waermeverlustfaktor)},
        {QString::fromUtf8("Faktor zur Berücksichtigung der Dichtheit des Lüftungsgerätes f|Dv|D,|De|Dx|Dc|Dh|D,|Dt|Di|Dg|Dh|Dt:\t%.2n\r"),
         TRV_WERT(o.Lueftungsgeraetwerte().Dichtheitsfaktor)},
        {QString::fromUtf8("Gradtagszahl der Luftvorwärmung F|DG|Dt|D,|DV|Do|Dr|Dw:\t%.1n Kh\r"),
         TRV_WERT(o.Lueftungsgeraetwerte().Gradtagszahl)},
        {QStringLiteral("Hilfsenergiebedarf der Regelung W|Dr|Dv|D,|DR|De|Dg:\t%.0n kWh/a\r"),
         TRV_WERT(o.Lueftungsgeraetwerte().HilfsRegelung)},
        {QStringLiteral("Hilfsenergiebedarf der Ventilatoren W|Dr|Dv:\t%.0n kWh/a\r"), TRV_WERT(o.Lueftungsgeraetwerte().HilfsVentilatoren)},
        {QString::fromUtf8("Hilfsenergiebedarf zur Luftvorwärmung (Frostschutzbetrieb) W|Dr|Dv|D,|DV|Do|Dr|Dw:\t%.0n kWh/a\r"),
         TRV_WERT(o.Lueftungsgeraetwerte().HilfsVorwaermung)},
    };
    return z;
}

void WriteVentilationUnit(const TBlockKontext& k, const TBKObjekt& einheit, bool nurHilfsenergie)
{
    const TBlockZeilen& z = VentilationUnitZeilen();
    // The full form writes all eight lines and stops here. The short form copies the range from
    // index 5 up to but not including 7, so the auxiliary energy for preheating the air, at index
    // 7, is left out.
    if (!nurHilfsenergie) {
        WriteZeilen(k.Ausgabe, z, einheit);
        return;
    }
    // Lines 6 and 7: the auxiliary energies of the controls and of the fans.
    WriteZeilen(k.Ausgabe, TBlockZeilen(z.begin() + 5, z.begin() + 7), einheit);
}

const TBlockZeilen& WarmAirTransferZeilen()
{
    static const TBlockZeilen z{
        {QString::fromUtf8("Gesamtnutzungsgrad für die Übergabe im Raum |Sh|Dr|Dv|D,|Dc|De:\t%.2f\r"),
         TRV_WERT(o.Warmluftwerte().Gesamtnutzungsgrad)},
        {QStringLiteral("Nennleistung der Regler nach Auslegung p|DC|D,|Dr|Dv:\t%.2f W\r"), TRV_WERT(o.Warmluftwerte().Reglerleistung)},
    };
    return z;
}

// Like the cold transfer block, this takes the transfer type as the main object, and Warmluftwerte
// is read from it.
void WriteWarmAirTransfer(const TBlockKontext& k, const TBKObjekt& typ)
{
    WriteZeilen(k.Ausgabe, WarmAirTransferZeilen(), typ);
}

#undef TRV_WERT
