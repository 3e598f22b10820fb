/*
 * Each Write function prints one heat generator as report lines, reading kernel values from the
 * TBKObjekt and handing them with a format string to TAddWert. The energy carrier is resolved
 * first through ErzeugerTraeger, because its name, primary energy factor, calorific ratio and CO2
 * factor feed the later lines. Missing figures travel as empty TBlockWert values through Primaer,
 * Quotient and Summe, so one unknown input empties what depends on it and leaves the other lines
 * intact. Blocks with a monthly table ask the context for it last, after the annual lines.
 */
#include "report/blocks/ErzeugerBloecke.h"

#include "model/Referenztabellen.h"
#include "model/Rechenstand.h"
#include "model/ProjektDokument.h"
#include "platform/os/MOut.h"

#include <algorithm>
#include <functional>

namespace {

// The carrier's name put into a line's "%s"; a "%" of the name stays a character.
QString MitName(const QString& format, const QString& name)
{
    // The result is still a format string for TAddWert, so the name's own percent signs are
    // doubled before insertion. A name "Holz 50%" goes in as "Holz 50%%"; doubling after the
    // insertion would also hit placeholders such as "%.0n" and no value would be filled in.
    QString n = name;
    n.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // QString::replace changes the string in place, so it works on a copy of the constant format.
    QString f = format;
    return f.replace(QStringLiteral("%s"), n);
}

}  // namespace

// Multiplies before dividing, and gives no value as soon as a needed factor is missing. With 1110
// kWh, fp 1.1 and a ratio of 1.11 the result is 1110 × 1.1 / 1.11 = 1100 kWh; with brennwert false
// it is 1221 kWh.
TBlockWert TErzeugerTraeger::Primaer(double endenergie, bool brennwert) const
{
    if (!fp) return std::nullopt;
    if (!brennwert) return endenergie * *fp;
    // A missing ratio is not taken as 1, which would pass off a figure based on the gross
    // calorific value as one based on the net value. The ratio is checked only here, so
    // electricity does not need one.
    if (!fHsHi) return std::nullopt;
    return Quotient(endenergie * *fp, *fHsHi);
}

// Combines three sources: number, name and fp come from Traegerwerte, the calorific ratio from the
// program-wide table, and the CO2 factor from the project data of the variant being printed. This
// overload is silent about an unknown carrier; the one taking a generator reports it.
TErzeugerTraeger ErzeugerTraeger(TfrmAusgabe& a, const std::string& carrierId)
{
    const TBlockTraeger t = Traegerwerte(a, carrierId);
    TErzeugerTraeger r;
    // The number indexes the tables below directly, so valid values run from 1 to
    // EnergietraegerAnzahl inclusive. The test has to stand before both lookups.
    if (t.Nummer < 1 || t.Nummer > EnergietraegerAnzahl) {
        r.Name = QStringLiteral("unbekannt");
        // Nummer is still 0 here and the optional figures are empty, which is how callers
        // recognise the case through Bekannt().
        return r;
    }
    r.Nummer = t.Nummer;
    r.Name = t.Name;
    r.fp = t.fp;
    const double hshi = Energietraeger()[std::size_t(t.Nummer)].fHsHi;
    // A ratio of 0 in the table means there is nothing to divide by. Leaving fHsHi empty makes
    // Primaer return no value instead of dividing by zero.
    if (hshi != 0) r.fHsHi = hshi;
    // The factor depends on the selected variant, so the same carrier can yield different
    // emissions in two variants of one project. A factor of 0 is kept as a real value, unlike a
    // ratio of 0.
    const auto& oeko = a.Projekt.OekoDaten.at(std::size_t(a.BausteinVariante));
    r.CO2 = oeko.ETRCO2Faktor[std::size_t(t.Nummer)];
    return r;
}

// Looks the carrier up by the generator's id and adds the user hint. The block is written in
// either case; an unknown carrier only empties the figures that depend on it.
TErzeugerTraeger ErzeugerTraeger(TfrmAusgabe& a, const TBKObjekt& erzeuger)
{
    const std::string& id = erzeuger.Energietraeger();
    TErzeugerTraeger t = ErzeugerTraeger(a, id);
    if (!t.Bekannt()) {
        // Both texts go into one arg call, which fills the markers in a single pass. With two
        // chained calls, a generator name containing "%2" would be overwritten by the carrier id.
        const QString hinweis = QString::fromUtf8("Erzeuger \"%1\": der Energieträger \"%2\" ist in der Energieträgertabelle "
                                                  "nicht enthalten; Primärenergiefaktor und Primärenergie werden ohne Wert ausgegeben.")
                                    .arg(QString::fromStdString(erzeuger.Name()), QString::fromStdString(id));
        // The complete hint text is what ErstesMal is asked about, so two generators with
        // different names each get their message, while a generator printed in several blocks is
        // reported once.
        if (a.ErstesMal(hinweis)) MOut(hinweis, moHint);
    }
    return t;
}

// Used to weight auxiliary electricity in the boiler and hall heating blocks. It does not depend
// on the printed project, whereas a generator's own fp comes from Traegerwerte; the two may
// therefore differ for the same electricity.
double FpStrom() { return Energietraeger()[10].fp_Netz; }

// Final energy is the heat delivered for heating and hot water plus the generator losses: 8000 +
// 1500 + 500 gives 10000 kWh/a.
void WriteElectricHeatGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt&)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    const TErzeugerTraeger t = ErzeugerTraeger(a, erzeuger);
    // The terms are widened before they are added, so the sum is formed in double precision.
    const double outg = double(w.WaermeHeizung) + double(w.WaermeTW);
    const double qf = double(w.Verluste) + outg;
    TAddWert(a, QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), outg);
    TAddWert(a, QStringLiteral("Endenergiebedarf Strom Q|Df:\t%.0n kWh/a\r"), qf);
    TAddWert(a, QString::fromUtf8("Primärenergiefaktor Strom f|Dp:\t%.2f\r"), t.fp);
    // Electricity has no calorific ratio, so false selects the plain product with fp. With the
    // default argument, a carrier without a ratio would print no primary energy.
    TAddWert(a, QString::fromUtf8("Primärenergiebedarf Strom Q|Dp:\t%.0n kWh/a\r"), t.Primaer(qf, false));
}

// Balances like the electric block, but the final energy is stated on the gross calorific value,
// as its label says. Primaer therefore runs with its default and divides by the ratio: 10000 kWh,
// fp 1.1 and 1.11 give about 9910 kWh.
void WriteFuelFiredGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt&)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    const TErzeugerTraeger t = ErzeugerTraeger(a, erzeuger);
    const double outg = double(w.WaermeHeizung) + double(w.WaermeTW);
    const double qf = outg + double(w.Verluste);
    TAddWert(a, QString::fromUtf8("Nennwärmeleistung Q|Dn:\t%.1f kW\r"), w.Nennleistung);
    TAddWert(a, QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Q|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r"), outg);
    TAddWert(a, QStringLiteral("Erzeugerverluste Q|Dg:\t%.0n kWh/a\r"), w.Verluste);
    TAddWert(a, MitName(QStringLiteral("Endenergiebedarf %s (brennwertbezogen) Q|Df:\t%.0n kWh/a\r"), t.Name), qf);
    TAddWert(a, MitName(QString::fromUtf8("Primärenergiefaktor %s f|Dp:\t%.2f\r"), t.Name), t.fp);
    TAddWert(a, MitName(QString::fromUtf8("Primärenergiebedarf %s Q|Dp:\t%.0n kWh/a\r"), t.Name), t.Primaer(qf));
}

namespace {

// The labels hold umlauts, degree signs and Greek letters as UTF-8 bytes, so they must be decoded
// explicitly and not as Latin-1.
QString U(const char* s) { return QString::fromUtf8(s); }

// A sum of block values: none when one of them is none.
TBlockWert Summe(TBlockWert x, TBlockWert y)
{
    // A missing part is not counted as 0. 300 kWh of electricity plus an unknown fuel share gives
    // no total, where 300 would look like a complete result.
    if (!x || !y) return std::nullopt;
    return *x + *y;
}

// Fills a column in the member order of TBlockSpalte; the fourth member is the same 1 for each
// column built here. Temperatures, factors and percentages are passed with summe false, since
// adding twelve of them gives no meaningful yearly figure.
TBlockSpalte Spalte(const char* label, const char* einheit, double breite, int dezimalen, bool summe, const TfMonthlyValues& werte)
{
    return {U(label), U(einheit), breite, 1, dezimalen, summe, werte};
}

}  // namespace

// Prints the design data of the boiler first, then the annual balance from heat through final
// energy to primary energy, and last the optional monthly table. Fuel and auxiliary electricity
// are weighted separately, because they have different primary energy factors.
void WriteBoiler(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt&)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKKesselwerte kw = erzeuger.Kesselwerte();
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    const TErzeugerTraeger t = ErzeugerTraeger(a, erzeuger);
    const double outg = double(w.WaermeHeizung) + double(w.WaermeTW);
    const double qf = double(w.Verluste) + outg;
    // Despite its name this is already primary energy: 200 kWh of auxiliary energy at a factor of
    // 1.8 gives 360 kWh. The unweighted auxiliary energy is printed from w.Hilfsenergie.
    const double strom = double(w.Hilfsenergie) * FpStrom();
    TAddWert(a, U("Vorlauftemperatur |SJ|DV|DA:\t%.0n °C\r"), kw.Vorlauf);
    TAddWert(a, U("Rücklauftemperatur |SJ|DR|DA:\t%.0n °C\r"), kw.Ruecklauf);
    if (kw.Mitteltemperatur > 0.01f) TAddWert(a, U("mittlere Kesseltemperatur |SJ|Dg|D,|Dm:\t%.1n °C\r"), kw.Mitteltemperatur);
    TAddWert(a, U("Bereitschaftswärmeverlust q|DB|D,|D7|D0:\t%.3f\r"), kw.qB70);
    TAddWert(a, U("Nennwärmeleistung Q|Dn:\t%.1n kW\r"), w.Nennleistung);
    TAddWert(a, U("Kesselwirkungsgrad bei Nennleistung|Sh|Dk|D,|DP|Dn:\t%.2f\r"), kw.WirkungsgradNenn);
    TAddWert(a, U("Kesselwirkungsgrad bei Teilleistung |Sh|Dk|D,|DP|Di|Dn|Dt:\t%.2f\r"), kw.WirkungsgradTeil);
    TAddWert(a, U("tägliche Erzeugungsverluste des Heizkessels Q|Dh|D,|Dg|D,|Dv:\t%.1f kWh/d\r"), kw.Tagesverluste);
    TAddWert(a, U("Leistungsaufnahme Hilfsenergie :\t%.3f kW\r"), kw.Hilfsleistung);
    TAddWert(a, U("vom Erzeuger gedeckte Wärmeenergie H Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), w.WaermeHeizung);
    TAddWert(a, U("vom Erzeuger gedeckte Wärmeenergie TW Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), w.WaermeTW);
    TAddWert(a, U("Erzeugerverluste Q|Dg:\t%.0n kWh/a\r"), w.Verluste);
    // The carrier name is inserted before the value is formatted, so the format passed on holds
    // just the one placeholder for qf.
    TAddWert(a, MitName(U("Endenergiebedarf %s (brennwertbezogen) Q|Df:\t%.0n kWh/a\r"), t.Name), qf);
    TAddWert(a, U("Hilfsenergiebedarf W|Dg:\t%.0n kWh/a\r"), w.Hilfsenergie);
    TAddWert(a, MitName(U("Primärenergiefaktor %s f|Dp:\t%.2f\r"), t.Name), t.fp);
    TAddWert(a, MitName(U("Primärenergiebedarf %s Q|Dp:\t%.0n kWh/a\r"), t.Name), t.Primaer(qf));
    TAddWert(a, U("Primärenergiebedarf Strom Q|Dp:\t%.0n kWh/a\r"), strom);
    // With an unknown carrier the electricity line above still shows its number, while this total
    // shows none because Summe needs both parts.
    TAddWert(a, U("Primärenergiebedarf Gesamt Q|Dp:\t%.0n kWh/a\r"), Summe(strom, t.Primaer(qf)));
    if (k.Monatswerte(erzeuger)) {
        // The monthly series are fetched only when the table is wanted; the annual lines do not
        // need them.
        const TBKErzeugermonate m = erzeuger.Erzeugermonate();
        WriteBlockTabelle(a, k.TabellenName(erzeuger), QString(),
                          {Spalte("|SJ|Di", "°C", 1.75, 1, false, Monate(kw.Innentemperatur)),
                           Spalte("t|Dh", "h", 1.75, 0, false, Monate(kw.Heizzeit)),
                           Spalte("|Sb|Dh", "-", 1.75, 3, false, Monate(kw.Belastung)),
                           Spalte("Q|Dg", "kWh", 1.75, 0, true, Monate(m.Verluste)),
                           Spalte("W|Dg|De|Dn", "kWh", 1.75, 0, true, Monate(m.Hilfsenergie)),
                           Spalte("Q|DI|D,|Dg", "kWh", 1.75, 0, true, Monate(m.RueckgewinnbareVerluste)),
                           Spalte("Q|Do|Du|Dt|Dg|D,|DH", "kWh", 1.75, 0, true, Monate(m.WaermeHeizung)),
                           Spalte("Q|Do|Du|Dt|Dg|D,|DW", "kWh", 1.75, 0, true, Monate(m.WaermeTW))});
    }
}

// Follows the boiler's balance without its temperatures and efficiencies, and without a monthly
// table. The heat appears as one sum for heating and hot water.
void WriteHallHeating(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    const TErzeugerTraeger t = ErzeugerTraeger(a, erzeuger);
    const double outg = double(w.WaermeHeizung) + double(w.WaermeTW);
    const double qf = outg + double(w.Verluste);
    const double strom = double(w.Hilfsenergie) * FpStrom();
    TAddWert(a, U("Nennleistung Hallenheizung Q|DN:\t%.1f kW\r"), w.Nennleistung);
    // An omitted type is a default-constructed object that tests false, so the test must come
    // before the factor is read.
    if (typ) TAddWert(a, U("Korrekturfaktor für die Art der Leistungsregelung f|DL|DR:\t%.2f\r"), typ.Leistungsregelfaktor());
    TAddWert(a, U("vom Erzeuger gedeckte Wärmeenergie Q|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r"), outg);
    TAddWert(a, U("Erzeugerverluste Q|Dg:\t%.0n kWh/a\r"), w.Verluste);
    TAddWert(a, MitName(U("Endenergiebedarf %s (brennwertbezogen) Q|Df:\t%.0n kWh/a\r"), t.Name), qf);
    TAddWert(a, U("Hilfsenergiebedarf W|Dg:\t%.0n kWh/a\r"), w.Hilfsenergie);
    TAddWert(a, MitName(U("Primärenergiefaktor %s f|Dp:\t%.2f\r"), t.Name), t.fp);
    TAddWert(a, MitName(U("Primärenergiebedarf %s Q|Dp:\t%.0n kWh/a\r"), t.Name), t.Primaer(qf));
    TAddWert(a, U("Primärenergiebedarf Strom Q|Dp:\t%.0n kWh/a\r"), strom);
    TAddWert(a, U("Primärenergiebedarf Gesamt Q|Dp:\t%.0n kWh/a\r"), Summe(t.Primaer(qf), strom));
}

// The annual part stops at the delivered heat and the primary energy factor. Losses and auxiliary
// energy appear only in the monthly table, and Primaer is not called here.
void WriteDistrictHeatingStation(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt&)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKFernwaermewerte fw = erzeuger.Fernwaermewerte();
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    const TErzeugerTraeger t = ErzeugerTraeger(a, erzeuger);
    TAddWert(a, U("Koeffizient D|DD|DS:\t%.2f\r"), fw.D);
    TAddWert(a, U("Koeffizient B|DD|DS:\t%.2f\r"), fw.B);
    TAddWert(a, U("Koeffizient H|DD|DS:\t%.2f\r"), fw.H);
    TAddWert(a, U("mittlere Temperatur Primärseite |SJ|Dp|Dr|Di|Dm|D,|DD|DS:\t%.1f °C\r"), fw.MittelPrimaer);
    TAddWert(a, U("Nennleistung Fernwärme-Hausstation |SF|DD|DS:\t%.1f kW\r"), w.Nennleistung);
    TAddWert(a, U("vom Erzeuger gedeckte Wärmeenergie Q|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), double(w.WaermeHeizung) + double(w.WaermeTW));
    TAddWert(a, MitName(U("Primärenergiefaktor %s f|Dp:\t%.2f\r"), t.Name), t.fp);
    if (k.Monatswerte(erzeuger)) {
        const TBKErzeugermonate m = erzeuger.Erzeugermonate();
        // The table has a single heat column, so hot water is added month by month to a modifiable
        // copy of the heating series. 800 kWh for heating and 150 kWh for hot water in January
        // become 950 kWh.
        TfMonthlyValues outg = Monate(m.WaermeHeizung);
        const TfMonthlyValues tw = Monate(m.WaermeTW);
        for (std::size_t i = 0; i < outg.size(); ++i) outg[i] += tw[i];
        WriteBlockTabelle(a, k.TabellenName(erzeuger), QString(),
                          {Spalte("|SJ|DD|DS", "°C", 2.0, 1, false, Monate(fw.Stationstemperatur)),
                           Spalte("|SJ|Ds|De|Dk|D,|DD|DS", "°C", 2.0, 1, false, Monate(fw.Sekundaertemperatur)),
                           Spalte("Q|Dg", "kWh", 2.0, 0, true, Monate(m.Verluste)),
                           Spalte("W|Dg|De|Dn", "kWh", 2.0, 0, true, Monate(m.Hilfsenergie)),
                           Spalte("Q|DI|D,|Dg", "kWh", 2.0, 0, true, Monate(m.RueckgewinnbareVerluste)),
                           Spalte("Q|Do|Du|Dt|Dg|D,|Dg", "kWh", 2.0, 0, true, outg)});
    }
}

// Shows final and auxiliary energy separately for heating and hot water, as the kernel delivers
// them, without forming totals. The carrier lookup supplies the name and factor of the last line
// and also raises the hint for an unknown carrier.
void WriteSorptionGasHeatPump(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt&)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKSorptionswerte sw = erzeuger.Sorptionswerte();
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    const TErzeugerTraeger t = ErzeugerTraeger(a, erzeuger);
    TAddWert(a, U("Nennwärmeleistung Q|Dn:\t%.1f kW\r"), w.Nennleistung);
    TAddWert(a, U("thermischer Nutzungsgrad Raumheizung im Betrieb |Sh|Dh|D,|Do|Dp|D,|Da:\t%.2f\r"), sw.NutzungsgradHeizung);
    TAddWert(a, U("thermischer Nutzungsgrad Warmwasserbereitung |Sh|Dw|D,|Do|Dp|D,|Da:\t%.2f\r"), sw.NutzungsgradTW);
    // The label is in watts while the value is held in kilowatts, hence the factor 1000: 0.015
    // prints as 15 W. The same holds for the operating power that follows.
    TAddWert(a, U("elektrische Leistungsaufnahme der Gaswärmepumpe bei Stillstand P|Da|Du|Dx|D,|DP|D0:\t%.0n W\r"),
             1000.0 * double(sw.Stillstandsleistung));
    TAddWert(a, U("mittlere elektrische Leistungsaufnahme im Betrieb P|Dh|D,|Dg|De|Dn|D,|Da|Du|Dx|D,|Da|Dv:\t%.0n W\r"),
             1000.0 * double(sw.Betriebsleistung));
    TAddWert(a, U("vom Erzeuger gedeckte Wärmeenergie TW Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), w.WaermeTW);
    TAddWert(a, U("vom Erzeuger gedeckte Wärmeenergie H Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), w.WaermeHeizung);
    TAddWert(a, U("Endenergie Erzeuger für Heizung Q|Dh|D,|Df:\t%.0n kWh/a\r"), sw.EndenergieHeizung);
    TAddWert(a, U("Hilfsenergie Erzeuger für Heizung W|Dh|D,|Df:\t%.0n kWh/a\r"), sw.HilfsenergieHeizung);
    TAddWert(a, U("Endenergie Erzeuger für TW Q|Dw|D,|Df:\t%.0n kWh/a\r"), sw.EndenergieTW);
    TAddWert(a, U("Hilfsenergie Erzeuger für TW W|Dw|D,|Df:\t%.0n kWh/a\r"), sw.HilfsenergieTW);
    TAddWert(a, MitName(U("Primärenergiefaktor des eingesetzten Energieträgers (%s) f|Dp:\t%.2f\r"), t.Name), t.fp);
}

// Serves two kinds of plant from one set of kernel values, with Art choosing the lines. The
// typeless signature sets it apart from the other generator blocks.
void WriteCHPGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKKWKwerte w = erzeuger.KWKwerte();
    const TErzeugerTraeger t = ErzeugerTraeger(a, erzeuger);
    // Annual totals of the monthly series. They are read before the lambda below, which captures
    // them by reference, and they also enter the final energy of the CHP plant.
    const double qh = w.WaermeHeizung.Jahr(), qw = w.WaermeTW.Jahr();
    auto waerme = [&](const char* wer) {
        TAddWert(a, U("Wärmeabgabe %1 an das System Heizung Q|Dh|D,|Do|Du|Dt|Dg|D,|DC|DH|DP:\t%.0n kWh/a\r").arg(U(wer)), qh);
        TAddWert(a, U("Wärmeabgabe %1 an das System Warmwasser Q|Dh|D,|Do|Du|Dt|Dg|D,|DC|DH|DP:\t%.0n kWh/a\r").arg(U(wer)), qw);
        TAddWert(a, U("gesamte Wärmeabgabe an das System Q|Do|Du|Dt|Dg|D,|DC|DH|DP:\t%.0n kWh/a\r"), qh + qw);
    };
    // Built before the branch because both kinds of plant print this line. A fuel cell and a CHP
    // plant differ in where it stands among the others.
    const QString fpTraeger = MitName(U("Primärenergiefaktor des eingesetzten Energieträgers (%s) f|Dp:\t%.2f\r"), t.Name);
    // Two network lines, three heat lines and two factor lines make up the whole block for this
    // kind. The early return keeps it away from the electricity credit and the emission balance
    // below.
    if (w.Art == 4) {
        // A fuel cell: seven lines and never a table.
        TAddWert(a, U("zusätzliche Verluste des Verteilnetzes Q|DN|De|Dt|Dz|D,|Da:\t%.1f kWh/a\r"), w.Netzverluste);
        TAddWert(a, U("Netznutzungsgrad |Sh|DH|DN:\t%.2f\r"), w.Netznutzungsgrad);
        waerme("Brennstoffzelle");
        TAddWert(a, fpTraeger, t.fp);
        TAddWert(a, U("berechneter Primärenergiefaktor der Brennstoffzelle f|Dp:\t%.3f\r"), w.fp);
        return;
    }
    TAddWert(a, U("Belastungsgrad (Anteil der mit KWK erzeugten Wärme an der gesamten Wärmeerzeugung) |Sk:\t%.2f\r"), w.Belastungsgrad);
    TAddWert(a, U("Stromkennzahl |Ss:\t%.2f\r"), w.Stromkennzahl);
    TAddWert(a, U("brennwertbezogener Nutzungsgrad KWK-Anlage |Sh|DC|DH|DP|D,|DH|Ds:\t%.2f\r"), w.Nutzungsgrad);
    TAddWert(a, U("zusätzliche Verluste des Verteilnetzes Q|DN|De|Dt|Dz|D,|Da:\t%.1f kWh/a\r"), w.Netzverluste);
    TAddWert(a, U("Netznutzungsgrad |Sh|DH|DN:\t%.2f\r"), w.Netznutzungsgrad);
    // Values at or near 0 drop the line entirely instead of printing a zero.
    if (w.Feuerungsleistung > 0.01f) TAddWert(a, U("Feuerungsleistung Q|Dh|D,|Df|D,|DC|DP|DH|D,|Da:\t%.1f kW\r"), w.Feuerungsleistung);
    // Both conditions are needed: with Art 0 neither the buffer volume nor the thermal output is
    // printed, even when the kernel holds a value for it.
    if (w.Art > 0 && w.Puffervolumen > 0.01f)
        TAddWert(a, U("Volumen des Pufferspeichers Mikro-KWK V|DP|DS:\t%.2n m³\r"), w.Puffervolumen);
    if (w.Art > 0 && w.ThermischeLeistung > 0.01f)
        TAddWert(a, U("thermische Leistung Mikro-KWK P|Dt|Dh|D,|DC|DH|DP:\t%.1n kW\r"), w.ThermischeLeistung);
    waerme("KWK");
    // The electricity belongs in the numerator because the fuel covers heat and power together.
    // With 20000 + 5000 kWh of heat, 10000 kWh of electricity and an efficiency of 0.875 the plant
    // needs 40000 kWh.
    const double strom = w.Strom;
    // Q_f,CHP = (Q_h,CHP + Q_w,CHP + E_CHP) / η_CHP,Hs; undefined without an efficiency.
    const TBlockWert qf = Quotient(qh + qw + strom, w.Nutzungsgrad);
    TAddWert(a, U("erzeugter Strom aus KWK E|DC|DH|DP:\t%.0n kWh/a\r"), strom);
    TAddWert(a, U("Endenergiebedarf der KWK-Anlage (brennwertbezogen) Q|Df|D,|DC|DH|DP:\t%.0n kWh/a\r"), qf);
    TAddWert(a, fpTraeger, t.fp);
    // Printed for information only: the computed factor on the next line comes finished from the
    // kernel, so changing 2.8 here would alter the text and not the result.
    TAddWert(a, U("Primärenergiefaktor Verdrängungsstrom f|Dp:\t%.2f\r"), 2.8);
    TAddWert(a, U("berechneter Primärenergiefaktor der KWK f|Dp:\t%.3f\r"), w.fp);
    TAddWert(a, MitName(U("Emissionsfaktor des eingesetzten Energieträgers (%s):\t%.0f g/kWh\r"), t.Name), t.CO2);
    // The same quantity as the 0.86 kg/kWh used in the emission formula below. Both numbers have
    // to be changed together, or the report states a factor it did not use.
    TAddWert(a, U("Emissionsfaktor Verdrängungsstrom:\t%.0f g/kWh\r"), 860.0);
    // Q_f,CHP / (H_s/H_i) × CO2 / 1000 − E_CHP × 0,86, never below 0.
    TBlockWert co2;
    // Final energy, CO2 factor and calorific ratio must all be present, otherwise co2 stays empty.
    // 44400 kWh / 1.11 = 40000 kWh; at 244 g/kWh that is 9760 kg, less 10000 kWh × 0.86 = 8600 kg
    // leaves 1160 kg. With 12000 kWh of electricity the difference is negative and becomes 0. The
    // ratio is the kernel's w.fHsHi, not the carrier table's.
    if (qf && t.CO2)
        if (const TBlockWert hi = Quotient(*qf, w.fHsHi)) co2 = std::max(0.0, *hi * *t.CO2 / 1000.0 - strom * 0.86);
    TAddWert(a, U("berechnete CO2-Emission der KWK:\t%.0n kg/a\r"), co2);
    if (k.Monatswerte(erzeuger))
        WriteBlockTabelle(a, k.TabellenName(erzeuger), QString(),
                          {Spalte("Q|Dh|D,|Do|Du|Dt|Dg|D,|DC|DH|DP", "kWh", 2.0, 0, true, Monate(w.WaermeHeizung)),
                           Spalte("Q|Dw|D,|Do|Du|Dt|Dg|D,|DC|DH|DP", "kWh", 5.0, 0, true, Monate(w.WaermeTW)),
                           Spalte("Q|Dh|D,|Do|Du|Dt|Dg|D,|DH|DP", "kWh", 2.5, 0, true, Monate(w.AbgabeHeizung)),
                           Spalte("Q|Dw|D,|Do|Du|Dt|Dg|D,|DH|DP", "kWh", 2.5, 0, true, Monate(w.AbgabeTW))});
}

// Reads two sets of kernel values: the collector, pump and hot water figures from Solarwerte, and
// the heating share from Solarheizwerte. No energy carrier is looked up, since none of the lines
// needs one.
void WriteSolarHeating(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt& typ)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKSolarwerte w = erzeuger.Solarwerte();
    const TBKSolarheizwerte h = erzeuger.Solarheizwerte();
    TAddWert(a, U("Kollektorfläche (Aperturfläche) A|Dc:\t%.1f m²\r"), w.Flaeche);
    // Without a type object the pump's power and running times are left out as well. The pump's
    // annual auxiliary energy is printed in every case.
    if (typ && !typ.SolarpumpeStandard()) {
        TAddWert(a, U("Nennleistungsaufnahme der Solarpumpe P|DP|D,|Ds|Do|Dl:\t%.0n W\r"), w.Pumpenleistung);
        // A heading without a value, so it goes through TAdd and is followed by one line for each
        // month.
        a.TAdd(U("monatliche Betriebsdauer Solarpumpe t|DP|D,|Ds|Do|Dl\r"));
        // Month names and running times share the zero-based index, from 0 for the first month to
        // 11 for the last.
        for (int m = 0; m < 12; ++m) TAddWert(a, Monatsnamen()[m] + U("\t%.0f h\r"), w.Laufzeit.Item(m));
    }
    TAddWert(a, U("Hilfsenergie der Solarpumpe W|Dh|D,|Ds|Do|Dl:\t%.0n kWh/a\r"), w.Hilfsenergie.Jahr());
    TAddWert(a, U("Jahresenergieeintrag Solaranlage für Trinkwassererwärmung Q|Dw|D,|Ds|Do|Dl:\t%.0n kWh/a\r"), w.Ertrag.Jahr());
    // The share is a fraction, so 0.583 prints as 58.3 %. The doubled percent sign yields one
    // character in the output.
    TAddWert(a, U("Deckungsanteil Solaranlage für Trinkwassererwärmung |Sa|Dw|D,|Ds|Do|Dl:\t%.1n %%\r"), 100.0 * double(w.Deckung.Jahr()));
    TAddWert(a, U("Jahresenergieeintrag Solaranlage für Heizung Q|Dh|D,|Ds|Do|Dl:\t%.0n kWh/a\r"), h.ErtragHeizung.Jahr());
    TAddWert(a, U("Deckungsanteil Solaranlage für Heizung |Sa|Dh|D,|Ds|Do|Dl:\t%.1n %%\r"), 100.0 * double(h.DeckungHeizung.Jahr()));
    // The externally simulated yields; a series that cannot be read counts as 0.
    auto gelesen = [](const std::function<float()>& f) {
        // Only a kernel exception is turned into 0; other exceptions leave the block.
        try {
            return double(f());
        } catch (const EKernelException&) {
            return 0.0;
        }
    };
    // The two yields are read separately so that a failure of one does not hide the other: if
    // heating cannot be read and hot water gives 1200, the sum is 1200 and the note below appears.
    // The sum itself is not printed.
    const double simuliert = gelesen([&] { return erzeuger.SimulierterErtragHeizung(); }) +
                             gelesen([&] { return erzeuger.SimulierterErtrag(); });
    if (simuliert > 0)
        a.TAdd(U("Der Energieertrag der Solaranlage wurde durch eine externe Simulationsrechnung bestimmt,\r"
                 "das Ergebnis der Solarsimulation wurde in die Berechnung übernommen.\r"));
    // The series shown in percent pass 100 to Monate, matching the factor of the annual shares
    // above.
    if (k.Monatswerte(erzeuger))
        WriteBlockTabelle(a, k.TabellenName(erzeuger), QString(),
                          {Spalte("q|Ds|Do|Dl|D,|Dm|Dt|Dh", "kWh", 2.0, 2, false, Monate(w.SpezifischerErtrag)),
                           Spalte("f|DK|D,|Dw", "%", 2.0, 1, false, Monate(h.Kollektorfaktor, 100)),
                           Spalte("Deckung TW", "%", 2.0, 1, false, Monate(w.Deckung, 100)),
                           Spalte("Q|Dw|D,|Ds|Do|Dl", "kWh", 2.0, 0, true, Monate(w.Ertrag)),
                           Spalte("Deckung H", "%", 2.0, 1, false, Monate(h.DeckungHeizung, 100)),
                           Spalte("Q|Dh|D,|Ds|Do|Dl", "kWh", 2.0, 0, true, Monate(h.ErtragHeizung)),
                           Spalte("W|Dg|De|Dn", "kWh", 2.0, 0, true, Monate(w.Hilfsenergie))});
}
