/*
 * Writes the report blocks for photovoltaics, wind turbines and battery storage. Each writer sends
 * its static table of lines to WriteZeilen; the two generators then add a monthly table if the
 * context wants one, and the battery may add a note on the verification instead.
 */
#include "report/blocks/StromBloecke.h"

#include "model/ProjektDokument.h"
#include "platform/os/Settings.h"

#define TRV_WERT(expr) [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert { return expr; }

const TBlockZeilen& PhotovoltaicsZeilen()
{
    static const TBlockZeilen z{
        {QString::fromUtf8("Gesamtfläche der PV-Anlage ohne Randeinbindung A|DN|De|Dt|Dt|Do:\t%.2n m²\r"), TRV_WERT(o.PVwerte().Flaeche)},
        {QStringLiteral("Systemleistungsfaktor f|Dp|De|Dr|Df:\t%.3f\r"), TRV_WERT(o.PVwerte().Systemleistungsfaktor)},
        {QString::fromUtf8("flächenbezogener Peakleistungskoeffizient K|Dp|Dk:\t%.3f\r"), TRV_WERT(o.PVwerte().Peakkoeffizient)},
    };
    return z;
}

void WritePhotovoltaics(const TBlockKontext& k, const TBKObjekt& pv)
{
    WriteZeilen(k.Ausgabe, PhotovoltaicsZeilen(), pv);
    if (!k.Monatswerte(pv)) return;
    // One copy supplies all three columns, so radiation, shading and yield belong to the same
    // read.
    const TBKPVwerte w = pv.PVwerte();
    // Only the electricity produced is summed.
    WriteBlockTabelle(k.Ausgabe, k.TabellenName(pv), QString(),
                      {{QStringLiteral("E|DS|Do|Dl"), QString::fromUtf8("kWh/m²"), 3.0, 1, 2, false, Monate(w.Einstrahlung)},
                       {QStringLiteral("F|DS"), QStringLiteral("-"), 3.0, 1, 2, false, Monate(w.Verschattung)},
                       {QStringLiteral("Q|Df|D,|Dp|Dr|Do|Dd"), QStringLiteral("kWh"), 3.0, 1, 0, true, Monate(w.Ertrag)}});
}

// The yearly figure comes from the same Ertrag series that fills the summed column of the monthly
// table, so the two can be compared.
const TBlockZeilen& WindTurbineZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Gesamtstromproduktion Windkraftanlage Q|DP|Dr|Do|Dd:\t%.1n kWh\r"), TRV_WERT(o.Windwerte().Ertrag.Jahr())},
    };
    return z;
}

void WriteWindTurbine(const TBlockKontext& k, const TBKObjekt& wind)
{
    WriteZeilen(k.Ausgabe, WindTurbineZeilen(), wind);
    if (!k.Monatswerte(wind)) return;
    const TBKWindwerte w = wind.Windwerte();
    WriteBlockTabelle(k.Ausgabe, k.TabellenName(wind), QString(),
                      {{QStringLiteral("v|DW|Di|Dn|Dd"), QStringLiteral("m/s"), 3.0, 1, 2, false, Monate(w.Windgeschwindigkeit)},
                       {QStringLiteral("Q|Df|D,|Dp|Dr|Do|Dd"), QStringLiteral("kWh"), 3.0, 1, 0, true, Monate(w.Ertrag)}});
}

const TBlockZeilen& BatteryStorageZeilen()
{
    static const TBlockZeilen z{
        // Without an effective capacity from the kernel the entered one.
        {QString::fromUtf8("effektive Nutzungskapazität des Akkumulators C|De|Df|Df:\t%.1n kWh\r"),
         [](const TBKObjekt& o, const TBKObjekt&) -> TBlockWert {
             // The copy keeps test and result on one read. A capacity below 0.0001 counts as not
             // calculated: 0 with 10 kWh entered prints 10, while 8.5 with 10 entered prints 8.5.
             const TBKBatteriewerte w = o.Batteriewerte();
             return w.Kapazitaet < 0.0001f ? w.Eingabekapazitaet : w.Kapazitaet;
         }},
        {QStringLiteral("Wirkungsgrad des Akkumulators |Sh:\t%.3f\r"), TRV_WERT(o.Batteriewerte().Wirkungsgrad)},
        {QStringLiteral("Entladezeit des Akkumulators t|DD|Di|Ds:\t%.1n h\r"), TRV_WERT(o.Batteriewerte().Entladezeit)},
        {QStringLiteral("max. Entladetiefe des Akkumulators |Sh|DD|Do|DD:\t%.2n\r"), TRV_WERT(o.Batteriewerte().Entladetiefe)},
    };
    return z;
}

void WriteBatteryStorage(const TBlockKontext& k, const TBKObjekt& batterie)
{
    WriteZeilen(k.Ausgabe, BatteryStorageZeilen(), batterie);
    const TProjektDokument& p = k.Ausgabe.Projekt;
    // The note is about the GEG verification, so it is left out in free mode, with the QNG_LCA
    // option or with the experimental switch on; one of the three is enough. It follows the
    // battery lines, whatever their values are.
    if (p.Modus == modeFree || p.Optionen.QNG_LCA || Settings().SwitchExperimental()) return;
    k.Ausgabe.TAdd(QString::fromUtf8("Hinweis: Ein Stromspeicher wirkt sich bei der Berechnung für den GEG-Nachweis nicht aus.\r"));
}

#undef TRV_WERT
