/*
 * Writes the hot-water part of the report, from circuit, use and pipes to storage and heat
 * generators. The blocks up to storage keep their lines in static tables of caption, getter and
 * optional condition, which WriteZeilen applies to a component and, where needed, a second object.
 * The generator blocks write line by line, as their lines also draw on energy carriers, sums and a
 * kernel read that may fail. A caption holds markup, tab and number format in one string, so
 * wording and format have to be changed together. Where monthly values are wanted, the table of
 * months comes after the annual lines.
 */
#include "report/blocks/TWBloecke.h"

#include "platform/os/Errors.h"
#include "report/blocks/Monatstabellen.h"

// Wraps an expression into a getter in which o is the component and z the block's second object.
// The parameter z hides the static table of the same name, so the expression never refers to the
// table. The lambda captures nothing and can therefore use only its two parameters and names that
// need no capture. The void casts keep an unused parameter from raising a warning.
#define TRV_WERT(expr) [](const TBKObjekt& o, const TBKObjekt& z) -> TBlockWert { (void)o, (void)z; return expr; }
// Counterpart of TRV_WERT for a line's condition. It sees the same two objects, so a line can
// depend on the component, on the second object or on both.
#define TRV_WENN(expr) [](const TBKObjekt& o, const TBKObjekt& z) -> bool { (void)o, (void)z; return expr; }

namespace {

// Circulation pipes (0) or trace heating (2): the network has circulation figures.
bool MitZirkulation(const TBKObjekt& verteilung)
{
    // The two accepted kinds are not adjacent, so a range test would not do: kind 1 has to give
    // false, which drops the five circulation lines.
    const short art = verteilung.TWVerteilungswerte().Zirkulation;
    return art == 0 || art == 2;
}

}  // namespace

// The table is built on the first call and reused afterwards, so the returned reference stays
// valid while the program runs. The other line tables here work the same way.
const TBlockZeilen& DHWCirculationZeilen()
{
    // The circulation figures come from z, the distribution, while the last two lines read the
    // annual results of o, the circuit. Both parameters have the same type, so the compiler would
    // not notice swapped arguments.
    static const TBlockZeilen z{
        {QStringLiteral("Laufzeit der Zirkulationspumpe/Rohrbegleitheizung z:\t%.1f h/d\r"),
         TRV_WERT(z.TWVerteilungswerte().Laufzeit), TRV_WENN(MitZirkulation(z))},
        {QString::fromUtf8("Temperaturspreizung in der Zirkulationsleitung |SD|SH|Dz:\t%.1f °C\r"),
         TRV_WERT(z.TWVerteilungswerte().Spreizung), TRV_WENN(MitZirkulation(z))},
        {QString::fromUtf8("tägliche Nutzungsdauer t|DN|Du|Dt|Dz|D,|DT mit Temperatur |SJ|Dw|D,|Dm ohne Zirkulation:\t%.1f h/d\r"),
         TRV_WERT(z.TWVerteilungswerte().NutzungOhne), TRV_WENN(MitZirkulation(z))},
        {QString::fromUtf8("tägliche Nutzungsdauer t|DN|Du|Dt|Dz|D,|DT mit Temperatur |SJ|Dw|D,|Dm mit Zirkulation:\t%.1f h/d\r"),
         TRV_WERT(z.TWVerteilungswerte().NutzungMit), TRV_WENN(MitZirkulation(z))},
        {QStringLiteral("Auslegungs-Wärmeverlustleistung im Zirkulationsnetz Q|Dw|D,|Dd:\t%.1f W\r"),
         TRV_WERT(z.TWVerteilungswerte().Auslegungsverlust), TRV_WENN(MitZirkulation(z))},
        {QStringLiteral("Nutzenergiebedarf TW-Kreis Q|Dw:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Teil(0).B)},
        {QStringLiteral("Hilfsenergiebedarf TW-Kreis W|Dw:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Hilfsenergie(0))},
    };
    return z;
}

void WriteDHWCirculation(const TBlockKontext& k, const TBKObjekt& kreis, const TBKObjekt& verteilung)
{
    WriteZeilen(k.Ausgabe, DHWCirculationZeilen(), kreis, verteilung);
    // The circuit, not the distribution, decides whether monthly values are written and gives the
    // table its name.
    if (k.Monatswerte(kreis))
        MonthlyResultTable(k.Ausgabe, kreis.Ergebnisse().Monate(), k.TabellenName(kreis), true);
}

const TBlockZeilen& DHWUseZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Nutzenergiebedarf Q|Dw|D,|Db:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Teil(0).B)},
        {QStringLiteral("Hilfsenergiebedarf W|Dw:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Hilfsenergie(0))},
        {QString::fromUtf8("Erzeugernutzwärme Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), TRV_WERT(o.Ergebnisse().Jahr().Teil(0).Outg)},
    };
    return z;
}

void WriteDHWUse(const TBlockKontext& k, const TBKObjekt& einheit)
{
    // No second object is passed because no getter of this table reads z. A new line that reads it
    // would need the object added here as well.
    WriteZeilen(k.Ausgabe, DHWUseZeilen(), einheit);
    if (k.Monatswerte(einheit))
        MonthlyResultTable(k.Ausgabe, einheit.Ergebnisse().Monate(), k.TabellenName(einheit), false);
}

const TBlockZeilen& DHWTransferZeilen()
{
    static const TBlockZeilen z{
        {QStringLiteral("Nutzenergieabgabe an die Zone Q|Dw|D,|Db:\t%.0n kWh/a\r"), TRV_WERT(o.Uebergabewerte().Abgabe)},
    };
    return z;
}

void WriteDHWTransfer(const TBlockKontext& k, const TBKObjekt& uebergabe) { WriteZeilen(k.Ausgabe, DHWTransferZeilen(), uebergabe); }

const TBlockZeilen& DHWPipeZeilen()
{
    // The condition of the first line joins both objects: the distribution must be decentral (1)
    // and the pipe must be of section 2. A pipe of section 1 in a decentral circuit gets only the
    // other three lines.
    static const TBlockZeilen z{
        // Only branch pipes of a decentral circuit have decentral devices.
        {QStringLiteral("Anzahl der dezentralen Geräte n|Dd|De|Dz:\t%d\r"), TRV_WERT(o.Rohrwerte().Geraete),
         TRV_WENN(z.TWVerteilungswerte().Dezentral == 1 && o.Rohrwerte().Abschnitt == 2)},
        {QString::fromUtf8("Länge der Leitung L:\t%.1f m\r"), TRV_WERT(o.Rohrwerte().Laenge)},
        {QStringLiteral("U-Wert der Leitung U:\t%.2f W/(mK)\r"), TRV_WERT(o.Rohrwerte().UWert)},
        {QString::fromUtf8("jährlicher Wärmeverlust der Leitung Q|Dw|D,|Dd:\t%.0n kWh/a\r"), TRV_WERT(o.Rohrwerte().Verlust)},
    };
    return z;
}

void WriteDHWDistributionPipe(const TBlockKontext& k, const TBKObjekt& rohr, const TBKObjekt& verteilung)
{
    // The distribution serves only the condition on the device count; length, U-value and loss
    // come from the pipe itself.
    WriteZeilen(k.Ausgabe, DHWPipeZeilen(), rohr, verteilung);
}

const TBlockZeilen& DHWCirculationPumpZeilen()
{
    // No line here has a condition, so this table does not filter out a pump figure of zero.
    static const TBlockZeilen z{
        {QStringLiteral("maximale Rohrleitungslänge L|Dm|Da|Dx:\t%.1f m\r"), TRV_WERT(o.Pumpenwerte().MaxLaenge)},
        {QString::fromUtf8("Differenzdruck Trinkwassererwärmer |SDp|Da|Dp|Dp:\t%.0n kPa\r"), TRV_WERT(o.Pumpenwerte().DruckErzeuger)},
        {QStringLiteral("Differenzdruck im Auslegungspunkt |SDp:\t%.0n kPa\r"), TRV_WERT(o.Pumpenwerte().DruckAuslegung)},
        {QStringLiteral("Pumpenleistung P|DP|Du|Dm|Dp:\t%.0n W\r"), TRV_WERT(o.Pumpenwerte().Leistung)},
        {QString::fromUtf8("Aufwandszahl für Betrieb der Zirkulationspumpe e|Dw|D,|Dd|D,|Da|Du|Dx:\t%.2n\r"),
         TRV_WERT(o.Pumpenwerte().Aufwandszahl)},
        {QString::fromUtf8("jährliche Hilfsenergie Pumpe W|Dw|D,|Dd:\t%.0n kWh/a\r"), TRV_WERT(o.Pumpenwerte().Hilfsenergie)},
    };
    return z;
}

void WriteDHWCirculationPump(const TBlockKontext& k, const TBKObjekt& pumpe, const TBKObjekt& weiteres)
{
    WriteZeilen(k.Ausgabe, DHWCirculationPumpZeilen(), pumpe, weiteres);
}

const TBlockZeilen& DHWStorageZeilen()
{
    // The conditions exclude each other: kind 1 gives the standby and solar volumes, any other
    // kind the whole volume, so the total never stands beside its parts. The kind is read from the
    // type object z, the volumes from the store o.
    static const TBlockZeilen z{
        // A bivalent store gives its two parts, every other kind its whole volume.
        {QStringLiteral("Speichervolumen Bereitschaftsteil V|DS|D,|Da|Du|Dx:\t%.0n l\r"),
         TRV_WERT(o.Speicherwerte().Bereitschaftsteil), TRV_WENN(z.Speicherart() == 1)},
        {QStringLiteral("Speichervolumen Solarteil V|DS|D,|Ds|Do|Dl:\t%.0n l\r"), TRV_WERT(o.Speicherwerte().Solarteil),
         TRV_WENN(z.Speicherart() == 1)},
        {QStringLiteral("Speichervolumen V|DS:\t%.0n l\r"), TRV_WERT(o.Speicherwerte().Volumen), TRV_WENN(z.Speicherart() != 1)},
        {QString::fromUtf8("Bereitschaftswärmeverlust q|DB|D,|Ds:\t%.2f kWh/d\r"), TRV_WERT(o.Speicherwerte().Bereitschaftsverlust)},
        {QStringLiteral("Nennleistung Speicherladepumpe P|DP|Du|Dm|Dp|De:\t%.1f W\r"), TRV_WERT(o.Speicherwerte().Pumpenleistung)},
        {QStringLiteral("Laufzeit Speicherladepumpe t|DP:\t%.1f h/a\r"), TRV_WERT(o.Speicherwerte().Laufzeit)},
        {QString::fromUtf8("jährliche Hilfsenergie Speicher W|Dw|D,|Ds:\t%.0n kWh/a\r"), TRV_WERT(o.Speicherwerte().Hilfsenergie)},
    };
    return z;
}

void WriteDHWStorage(const TBlockKontext& k, const TBKObjekt& speicher, const TBKObjekt& typ)
{
    WriteZeilen(k.Ausgabe, DHWStorageZeilen(), speicher, typ);
}

void WriteDHWSharedGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger)
{
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    TAddWert(k.Ausgabe, QStringLiteral("Nennwärmeleistung Q|Dn:\t%.1f kW\r"), w.Nennleistung);
    TAddWert(k.Ausgabe, QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie TW Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), w.WaermeTW);
    // Name and factor of the carrier share one line with two placeholders, so they go to TAddF as
    // an argument list in the order of the placeholders.
    const TBlockTraeger t = Traegerwerte(k.Ausgabe, erzeuger.Energietraeger());
    k.Ausgabe.TAddF(QString::fromUtf8("Primärenergiefaktor %s f|Dp:\t%.2f\r"), {FmtArg(t.Name), FmtArg(t.fp)});
    k.Ausgabe.TAdd(QString::fromUtf8("(weitere Daten siehe zugehöriger Heizungs-Erzeuger)\r"));
}

void WriteDHWElectricGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger)
{
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    // Both parts are converted before the addition, so the sum is formed in double. Losses of 150
    // and delivered heat of 2350 kWh/a give 2500 kWh/a of final energy.
    const double qf = double(w.Verluste) + double(w.WaermeTW);  // Q_f = Q_g + Q_outg
    const TBlockTraeger t = Traegerwerte(k.Ausgabe, erzeuger.Energietraeger());
    TAddWert(k.Ausgabe, QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie TW Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), w.WaermeTW);
    TAddWert(k.Ausgabe, QStringLiteral("Endenergiebedarf Strom Q|Df:\t%.0n kWh/a\r"), qf);
    TAddWert(k.Ausgabe, QString::fromUtf8("Primärenergiefaktor Strom f|Dp:\t%.2f\r"), t.fp);
    // The product uses the unrounded values, so it can differ slightly from the product of the two
    // printed figures. A final energy of 2500 kWh/a and a factor of 1.8 give 4500 kWh/a.
    TAddWert(k.Ausgabe, QString::fromUtf8("Primärenergiebedarf Strom Q|Dp:\t%.0n kWh/a\r"), qf * t.fp);
}

void WriteDHWSolar(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKSolarwerte w = erzeuger.Solarwerte();
    TAddWert(a, QString::fromUtf8("Kollektorfläche (Aperturfläche) A|Dc:\t%.1f m²\r"), w.Flaeche);
    // The pump's own figures only where the type does not leave them to the kernel's standard.
    if (typ && !typ.SolarpumpeStandard()) {
        // An empty typ fails the test before its settings are read and skips the pump's own
        // figures. The annual pump energy further down is written in either case.
        TAddWert(a, QStringLiteral("Nennleistungsaufnahme der Solarpumpe P|DP|D,|Ds|Do|Dl:\t%.0n W\r"), w.Pumpenleistung);
        a.TAdd(QStringLiteral("monatliche Betriebsdauer Solarpumpe t|DP|D,|Ds|Do|Dl\r"));
        // The month's name becomes part of the format string, so it must not contain a percent
        // sign. Item and Monatsnamen are both indexed from 0 to 11.
        for (int m = 0; m < 12; ++m) TAddWert(a, Monatsnamen()[m] + QStringLiteral("\t%.0f h\r"), w.Laufzeit.Item(m));
    }
    TAddWert(a, QStringLiteral("Hilfsenergie der Solarpumpe W|Dw|D,|Ds|Do|Dl:\t%.1n kWh/a\r"), w.Hilfsenergie.Jahr());
    TAddWert(a, QStringLiteral("Jahresenergieeintrag Solaranlage für Trinkwassererwärmung Q|Dw|D,|Ds|Do|Dl:\t%.0n kWh/a\r"),
             w.Ertrag.Jahr());
    // The coverage is held as a fraction, so 0.6 is written as 60. The doubled percent sign in the
    // format gives a single one in the text.
    TAddWert(a, QString::fromUtf8("Deckungsanteil Solaranlage für Trinkwassererwärmung |Sa|Dw|D,|Ds|Do|Dl:\t%.1n %%\r"),
             100.0 * double(w.Deckung.Jahr()));
    // A failing read of the simulated yield only suppresses the note.
    float simuliert = 0;
    // Only EKernelException is absorbed here; another exception would leave the block before the
    // monthly table.
    try {
        simuliert = erzeuger.SimulierterErtrag();
    } catch (const EKernelException&) {
        simuliert = 0;
    }
    // Zero serves as "no simulated yield", whether it was read or set after a failed read, and the
    // block goes on with the monthly table.
    if (simuliert > 0)
        a.TAdd(QStringLiteral("Der Energieertrag der Solaranlage wurde durch eine externe Simulationsrechnung bestimmt,\r"
                              "das Ergebnis der Solarsimulation wurde in die Berechnung übernommen.\r"));
    // The factor 100 turns the monthly coverage into percent, matching the annual line above; the
    // other columns are passed on unscaled.
    if (k.Monatswerte(erzeuger))
        WriteBlockTabelle(a, k.TabellenName(erzeuger), QString(),
                          {{QStringLiteral("q|Ds|Do|Dl|D,|Dm|Dt|Dh"), QStringLiteral("kWh"), 3.5, 1, 2, false, Monate(w.SpezifischerErtrag)},
                           {QStringLiteral("Deckung TW"), QStringLiteral("%"), 3.5, 1, 1, false, Monate(w.Deckung, 100)},
                           {QStringLiteral("Q|Dw|D,|Ds|Do|Dl"), QStringLiteral("kWh"), 3.5, 1, 0, true, Monate(w.Ertrag)},
                           {QStringLiteral("W|Dg|De|Dn"), QStringLiteral("kWh"), 3.5, 1, 1, true, Monate(w.Hilfsenergie)}});
}

void WriteFreshWaterStation(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    TfrmAusgabe& a = k.Ausgabe;
    // Unlike in WriteDHWSolar, typ is read without a test, so the caller has to pass an actual
    // type object.
    TAddWert(a, QString::fromUtf8("Temperaturdifferenz Heizungsvorlauf zu Warmwassertemperatur |SD|SJ|DD|Di|Df|Df:\t%.0f K\r"),
             typ.Temperaturdifferenz());
    // The annual lines and the monthly columns are taken from this one read, so they describe the
    // same result.
    const TBKFrischwasserwerte w = erzeuger.Frischwasserwerte();
    TAddWert(a, QString::fromUtf8("Nutzwärmeabgabe der Station Q|Dw|D,|Do|Du|Dt|Dg|D,|DW|DS|DT:\t%.0f kWh/a\r"), w.Station.Jahr());
    TAddWert(a, QString::fromUtf8("Nutzwärmeabgabe der el. Nachheizung Q|Dw|D,|Do|Du|Dt|Dg|D,|Db|Du:\t%.0f kWh/a\r"),
             w.Nachheizung.Jahr());
    if (k.Monatswerte(erzeuger))
        WriteBlockTabelle(a, k.TabellenName(erzeuger), QString(),
                          {{QStringLiteral("Deckung |Sk"), QStringLiteral("%"), 3.5, 1, 1, false, Monate(w.Deckung, 100)},
                           {QStringLiteral("Q|Dw|D,|Do|Du|Dt|Dg|D,|DW|DS|DT"), QStringLiteral("kWh"), 3.5, 1, 0, true, Monate(w.Station)},
                           {QStringLiteral("Q|Dw|D,|Do|Du|Dt|Dg|D,|Db|Du"), QStringLiteral("kWh"), 3.5, 1, 0, true, Monate(w.Nachheizung)}});
}

#undef TRV_WERT
#undef TRV_WENN
