/*
 * Turns the detail results of a building or one of its zones into views: rows with a year and
 * twelve months, plus column sums. DetailRows picks a static table of row definitions by view
 * type, drops the rows that do not fit the project kind and fills the rest through TFueller.
 * Summen is kept on the way and can differ from the total of the rows. DetailDifferenz and
 * DetailProzente pair two views by row position, so both need the same kind, type and carrier
 * list; DetailTraeger supplies that common list.
 */
#include "results/DetailErgebnisse.h"

#include "kernel/Objects.h"
#include "platform/os/Errors.h"
#include "platform/os/FormatText.h"
#include "platform/os/Numbers.h"

#include <cmath>

using namespace k18599;

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// When a row is shown: always, only for non-residential or only for residential projects.
enum TWann { wImmer, wNWG, wWG };

// One row of a view: label, formula (and another one for non-residential projects where the
// two differ), when it is shown, which monthly values it reads, and whether it is negated.
// Without a use the row reads nothing (a quantity the kernel does not give per month).
struct TZeilenDef {
    const char* Bezeichnung;
    const char* Formel;
    TWann Wann;
    std::optional<DetailUse> Wert;
    bool Negiert = false;
    const char* FormelNWG = nullptr;
};

// For a residential project nwg is false: wNWG gives true == false and hides the row, wWG gives
// false == false and shows it.
bool Zeigt(TWann wann, bool nwg) { return wann == wImmer || (wann == wNWG) == nwg; }

const std::vector<TZeilenDef>& NutzRows(TDetailArt art)
{
    static const std::vector<TZeilenDef> gebaeude = {
        {"Heizung statisch", "Qh,b", wImmer, duHeating},
        {"Heizung RLT", "Q*h,b", wNWG, duHeatingAir},
        {"Heizung WLA", "Q*h,b", wWG, duHeatingAir},
        {"Warmwasser", "Qw,b", wImmer, duDHW},
        {"Lüftung", "Qrv,aux", wImmer, std::nullopt, false, "Qv,aux"},
        {"Kühlung statisch", "Qc,b", wNWG, duCooling},
        {"Kühlung", "Qc,b", wWG, duCooling},
        {"Kühlung RLT", "Q*c,b", wNWG, duCoolingAir},
        // A residential building's humidification shows here; a non-residential one's in the
        // final and primary views.
        {"Befeuchtung", "Qm,b", wWG, duHumidification},
        {"Beleuchtung", "Ql,b", wNWG, duLighting},
    };
    // The zone's table is a copy of the building's with one change, so a row added above appears
    // in both. It must stay below gebaeude, which has to be initialised first.
    static const std::vector<TZeilenDef> zone = [] {
        std::vector<TZeilenDef> rows = gebaeude;
        // The row is found by its label. If the label is changed in the table but not here, the
        // zone silently keeps the building's rule.
        for (TZeilenDef& r : rows)
            if (QString::fromUtf8(r.Bezeichnung) == S("Befeuchtung"))
                r.Wann = wNWG;
        return rows;
    }();
    return art == daZone ? zone : gebaeude;
}

// Useful for both final energy views: mitErtrag adds the photovoltaic yield as the last row. The
// tables are built at the first call and live until the program ends, so the returned reference
// stays valid.
const std::vector<TZeilenDef>& EndRows(TDetailArt art, bool mitErtrag)
{
    static const std::vector<TZeilenDef> kopf = {
        {"Heizung statisch", "Qh,f", wImmer, duHeating},
        {"Heizung RLT", "Q*h,f", wNWG, duHeatingAir},
        {"Heizung WLA", "Q*h,f", wWG, duHeatingAir},
        {"Warmwasser", "Qw,f", wImmer, duDHW},
        {"Lüftung", "Qv,aux", wNWG, duVentilation},
        {"Lüftung", "Qrv,aux", wWG, duVentilation},
        {"Kühlung statisch", "Qc,f", wNWG, duCooling},
        {"Kühlung", "Qc,f", wWG, duCooling},
        {"Kühlung RLT", "Q*c,f", wNWG, duCoolingAir},
        {"Befeuchtung", "Qm,f", wNWG, duHumidification},
        {"Beleuchtung", "Ql,f", wNWG, duLighting},
        {"HE Heizung", "Wh,f", wImmer, duAuxHeating},
        {"HE Heizung RLT", "W*h,f", wNWG, duAuxHeatingAir},
        {"HE Warmwasser", "Ww,f", wImmer, duAuxDHW},
    };
    const auto build = [](std::vector<TZeilenDef> kuehlung, bool ertrag) {
        std::vector<TZeilenDef> rows = kopf;
        rows.insert(rows.end(), kuehlung.begin(), kuehlung.end());
        // The yield is negated, so it lowers the sums as well as showing with a minus sign.
        if (ertrag)
            rows.push_back({"reg. Stromertrag PV", "Qf,prod", wImmer, duProduced, true});
        return rows;
    };
    const std::vector<TZeilenDef> gebaeudeKuehlung = {
        {"HE Kühlung statisch", "Wc,f", wNWG, duAuxCoolingStatic},
        {"HE Kühlung RLT", "Wc,f", wNWG, duAuxCoolingAir},
        {"HE Kühlung", "Wc,f", wWG, duAuxCooling},
    };
    // In a zone one row stands for all of its cooling auxiliary energy.
    const std::vector<TZeilenDef> zonenKuehlung = {
        {"HE Kühlung", "Wc,f", wNWG, duAuxCoolingStatic},
        {"HE Kühlung", "Wc,f", wWG, duAuxCooling},
    };
    static const std::vector<TZeilenDef> gebaeudeIn = build(gebaeudeKuehlung, true);
    static const std::vector<TZeilenDef> gebaeudeF = build(gebaeudeKuehlung, false);
    static const std::vector<TZeilenDef> zoneIn = build(zonenKuehlung, true);
    // For a zone mitErtrag has no effect; DetailRows asks for the table without the yield for
    // buildings only.
    if (art == daZone)
        return zoneIn;
    return mitErtrag ? gebaeudeIn : gebaeudeF;
}

const std::vector<TZeilenDef>& PrimaerRows()
{
    static const std::vector<TZeilenDef> rows = {
        {"Heizung statisch", "Qh,p", wImmer, duHeating},
        {"Heizung RLT", "Q*h,p", wNWG, duHeatingAir},
        {"Heizung WLA", "Q*h,p", wWG, duHeatingAir},
        {"Warmwasser", "Qw,p", wImmer, duDHW},
        {"Lüftung", "Qv,aux,p", wNWG, duVentilation},
        {"Lüftung", "Qrv,aux,p", wWG, duVentilation},
        {"Kühlung statisch", "Qc,p", wNWG, duCooling},
        {"Kühlung", "Qc,p", wWG, duCooling},
        {"Kühlung RLT", "Q*c,p", wNWG, duCoolingAir},
        {"Befeuchtung", "Qm,p", wNWG, duHumidification},
        {"Beleuchtung", "Ql,p", wNWG, duLighting},
        {"HE Heizung", "Wh,p", wImmer, duAuxHeating},
        {"HE Heizung RLT", "W*h,p", wNWG, duAuxHeatingAir},
        {"HE Warmwasser", "Ww,p", wImmer, duAuxDHW},
        {"HE Kühlung", "Wc,p", wImmer, duAuxCooling},
        {"reg. Stromertrag", "Qp,prod", wImmer, duProduced, true},
    };
    return rows;
}

// Fills a view row by row and keeps its sums.
class TFueller {
public:
    // The sums start at 0 here, and the carrier branch of DetailRows, which adds to them directly,
    // relies on that too.
    explicit TFueller(TDetailAnsicht& ansicht) : m_a(ansicht) { m_a.Summen.fill(0); }

    // label, formula and unit, the values times -1 when negated; year and months added to the
    // sums as the flags say.
    TDetailZeile& Add(const QString& label, const QString& formula, const QString& unit, const MonthlyValues& v,
                      bool negate = false, bool sumYear = true, bool sumMonths = true)
    {
        const double f = negate ? -1.0 : 1.0;
        // The year is the annual value stored in v, not the total of its months; callers that want
        // the total pass v through MitJahressumme first.
        TDetailZeile z{label, formula, unit, f * double(v.Annual()), {}};
        for (int m = 0; m < 12; ++m)
            z.Monate[std::size_t(m)] = f * double(v.Month(m));
        return push(std::move(z), sumYear, sumMonths);
    }
    TDetailZeile& push(TDetailZeile z, bool sumYear, bool sumMonths)
    {
        // A row without a year leaves the year's sum as it is.
        if (sumYear && z.Jahr)
            m_a.Summen[DetailJahr] += *z.Jahr;
        if (sumMonths)
            for (int m = 0; m < 12; ++m)
                m_a.Summen[std::size_t(DetailJahr + 1 + m)] += z.Monate[std::size_t(m)];
        m_a.Zeilen.push_back(std::move(z));
        // The reference points into the vector, so the next row added can make it invalid; use it
        // at once.
        return m_a.Zeilen.back();
    }

private:
    TDetailAnsicht& m_a;
};

// A monthly value whose year is the sum of its months (the zone's further monthly values).
MonthlyValues MitJahressumme(const MonthlyValues& v)
{
    // Works on a copy, so the kernel's stored annual value is not changed. The months are added in
    // double and narrowed to float at the end.
    MonthlyValues out = v;
    double sum = 0;
    for (int m = 0; m < 12; ++m)
        sum += double(v.Month(m));
    out.SetAnnual(float(sum));
    return out;
}

// Gives null for a zone view without a zone; a building has its results by reference and never
// gives null. DetailRows puts empty results in place of null.
const DetailResults* DetailOf(TDetailArt art, const DIN18599Building& building, const P0Zone* zone)
{
    if (art == daZone)
        return zone ? zone->GetDetailResults() : nullptr;
    return &building.GetDetailResults();
}

// Adds six rows, three for usage days and three for non-usage days. Without a zone, results or
// balances the loop over the months does not run, but the rows are still added, so two views keep
// matching by position.
void TageswerteRows(TFueller& f, const P0Zone* zone)
{
    const P2ResultsZone* results = zone ? zone->GetResultsZone() : nullptr;
    const MonthlyBalances* balances = results ? const_cast<P2ResultsZone*>(results)->GetMonthlyBalances() : nullptr;
    struct Tag {
        const char* Heiz;
        const char* HeizFormel;
        const char* Temp;
        const char* TempFormel;
        const char* Stunden;
        bool Nutzung;
    };
    for (const Tag& t : {Tag{"Heizwärmebedarf Nutz", "Qh,b,nutz", "Bilanzinnentemp. Nutz", "thetai,nutz", "Heizstunden Nutz", true},
                         Tag{"Heizwärmebedarf WE", "Qh,b,we", "Bilanzinnentemp. WE", "thetai,we", "Heizstunden WE", false}}) {
        MonthlyValues demand, temperature, hours;
        for (int m = 0; m < 12 && balances; ++m) {
            const MonthBalance& month = balances->Item(m);
            const DayTypeBalance& day = t.Nutzung ? month.GetUsageDay() : month.GetNonUsageDay();
            const MonthlyValues& days = t.Nutzung ? zone->GetResultsParameter().GetUsageDays()
                                                  : zone->GetResultsParameter().GetNonUsageDays();
            // The demand is per day and is multiplied by the month's number of such days: 12.5 a
            // day on 21 days gives 262.5. Temperature and hours are taken over as they are.
            demand.SetMonth(m, float(double(day.HeatingDemand()) * double(days.Month(m))));
            temperature.SetMonth(m, day.InsideTemperature());
            hours.SetMonth(m, day.HeatingHours());
        }
        f.Add(S(t.Heiz), S(t.HeizFormel), S("kWh/a"), MitJahressumme(demand));
        // The temperature's year cell reads 0 and shows empty; the hours have none.
        f.Add(S(t.Temp), S(t.TempFormel), S("°C"), temperature, false, false, false);
        // Degrees and hours stay out of the sums, which here hold energy. The year is emptied
        // after adding, which leaves the sums right because sumYear was false.
        TDetailZeile& stunden = f.Add(S(t.Stunden), S("th"), S("h"), hours, false, false, false);
        stunden.Jahr.reset();
    }
}

}  // namespace

// Column DetailJahr is the year and the twelve after it are the months, so DetailJahr + 3 reads
// Monate[2], March. Any other column gives no value.
std::optional<double> TDetailZeile::Wert(int spalte) const
{
    if (spalte == DetailJahr)
        return Jahr;
    if (spalte > DetailJahr && spalte < DetailSpalten)
        return Monate[std::size_t(spalte - DetailJahr - 1)];
    return std::nullopt;
}

// Adds up the rows as they stand, with an empty cell as 0. Unlike Summen it includes rows kept out
// of the sums, such as temperatures, and counts a carrier's overwritten row once.
double DetailSpaltensumme(const TDetailAnsicht& ansicht, int spalte)
{
    double sum = 0;
    for (const TDetailZeile& z : ansicht.Zeilen)
        sum += z.Wert(spalte).value_or(0);
    return sum;
}

const std::vector<TDetailTypEintrag>& DetailTypen(TDetailArt art)
{
    static const std::vector<TDetailTypEintrag> gebaeude = {
        {S("Nutzenergie"), dtNutzenergie},   {S("Endenergie Qf,in"), dtEndenergieIn},
        {S("Endenergie Qf"), dtEndenergie},  {S("Primärenergie"), dtPrimaerenergie},
        {S("Energieträger"), dtEnergietraeger},
    };
    // Zones have no "Endenergie Qf" entry, and DetailRows returns an empty view if asked for it
    // with a zone.
    static const std::vector<TDetailTypEintrag> zone = {
        {S("Nutzenergie"), dtNutzenergie},         {S("Endenergie Qf,in"), dtEndenergieIn},
        {S("Primärenergie"), dtPrimaerenergie},    {S("Energieträger"), dtEnergietraeger},
        {S("Monatswerte Teil 2"), dtMonatswerte2}, {S("Monatswerte Teil 3"), dtMonatswerte3},
        {S("Monatswerte Teil 4"), dtMonatswerte4},
    };
    return art == daZone ? zone : gebaeude;
}

// Collects the carriers of both sides without repeats, in the order first met: a, b in the
// building and b, c in the reference give a, b, c. Using this list for both views puts a carrier
// in the same row of each.
QStringList DetailTraeger(TDetailArt art, const DIN18599Building& building, const DIN18599Building* ref,
                          const P0Zone* zone, const P0Zone* refZone)
{
    QStringList ids;
    const auto collect = [&ids](const DetailResults* detail) {
        if (!detail)
            return;
        for (const DetailCarrierEntry& e : detail->Carriers()) {
            const QString id = QString::fromStdString(e.CarrierID);
            if (!ids.contains(id))
                ids.append(id);
        }
    };
    if (art == daZone) {
        collect(zone ? zone->GetDetailResults() : nullptr);
        collect(refZone ? refZone->GetDetailResults() : nullptr);
    } else {
        collect(&building.GetDetailResults());
        collect(ref ? &ref->GetDetailResults() : nullptr);
    }
    return ids;
}

QString DetailTraegerName(const QString& name)
{
    // Compares the first five letters with regard to case, so a name starting with "Elekt" is kept
    // as it is.
    return name.left(5) == S("elekt") ? S("Strom-Mix") : name;
}

// A type that does not fit the kind falls through the branches and gives no rows and sums of 0.
TDetailAnsicht DetailRows(TDetailArt art, int typ, bool nwg, const DIN18599Building& building, const P0Zone* zone,
                          const QStringList& carriers)
{
    TDetailAnsicht ansicht;
    TFueller f(ansicht);
    const DetailResults* detail = DetailOf(art, building, zone);
    // Stands in for missing results so that the view keeps its rows; it is static because d refers
    // to it.
    static const DetailResults leer;
    const DetailResults& d = detail ? *detail : leer;
    const MonthlyValues none;
    const auto rows = [&](const std::vector<TZeilenDef>& defs, DetailBalance balance) {
        for (const TZeilenDef& r : defs) {
            if (!Zeigt(r.Wann, nwg))
                continue;
            // The useful energy row "Lüftung" shows "Qv,aux" for non-residential projects and
            // "Qrv,aux" for residential ones.
            const QString formula = S(nwg && r.FormelNWG ? r.FormelNWG : r.Formel);
            f.Add(S(r.Bezeichnung), formula, S("kWh/a"), r.Wert ? d.Of(balance, *r.Wert) : none, r.Negiert);
        }
    };
    if (typ == dtNutzenergie) {
        rows(NutzRows(art), dbUseful);
    } else if (typ == dtEndenergieIn) {
        rows(EndRows(art, true), dbFinalIn);
    } else if (art == daGebaeude && typ == dtEndenergie) {
        rows(EndRows(art, false), dbFinal);
    } else if (typ == dtPrimaerenergie) {
        rows(PrimaerRows(), dbPrimary);
    } else if (typ == dtEnergietraeger) {
        // Rows are laid down for the whole list before values are read, so a carrier used only on
        // the other side keeps a row of zeros. An identifier the building's energy sources lack
        // ends the view with an exception.
        for (const QString& id : carriers) {
            const P1EnergySource* source = building.GetEnergySources().Find(id.toStdString());
            if (!source)
                EKernelException::ThrowFmt(S("Der Energieträger \"%1\" ist dem Rechenkern nicht bekannt."), id);
            ansicht.Zeilen.push_back(
                {DetailTraegerName(QString::fromStdString(source->Name())), S("Qf"), S("kWh/a"), 0.0, {}});
        }
        // Each entry overwrites its carrier's row; the sums count every entry. What leaves the
        // building (kind 2) is shown negative and taken off the sums.
        for (const DetailCarrierEntry& e : d.Carriers()) {
            // The index in carriers is also the row number, because the loop above added one row
            // per identifier to an empty view. Entries outside the list are skipped in the sums
            // too.
            const int row = int(carriers.indexOf(QString::fromStdString(e.CarrierID)));
            if (row < 0)
                continue;
            // An entry of kind 2 with 500 for the year shows as -500 for a building but as 500 for
            // a zone.
            const double sign = art == daGebaeude && e.Kind == 2 ? -1.0 : 1.0;
            TDetailZeile& z = ansicht.Zeilen[std::size_t(row)];
            z.Jahr = sign * double(e.Values.Annual());
            ansicht.Summen[DetailJahr] += *z.Jahr;
            for (int m = 0; m < 12; ++m) {
                z.Monate[std::size_t(m)] = sign * double(e.Values.Month(m));
                ansicht.Summen[std::size_t(DetailJahr + 1 + m)] += z.Monate[std::size_t(m)];
            }
        }
    } else if (art == daZone && typ == dtMonatswerte2) {
        TageswerteRows(f, zone);
    } else if (art == daZone && typ == dtMonatswerte3) {
        // These two rows count in the year's sum but not in the sums of the months.
        f.Add(S("Heizwärmebedarf AC"), S("Qv,h,b"), S("kWh/a"), MitJahressumme(d.Of(dbUseful, duHeatingAir)), false,
              true, false);
        f.Add(S("Nutzkältebedarf AC"), S("Qv,c,b"), S("kWh/a"), MitJahressumme(d.Of(dbUseful, duCoolingAir)), false,
              true, false);
    } else if (art == daZone && typ == dtMonatswerte4) {
        // One row is useful and the other final energy of the same lighting, so neither enters the
        // sums, which stay 0.
        f.Add(S("Nutzenergiebedarf L"), S("Ql,b"), S("kWh/a"), MitJahressumme(d.Of(dbUseful, duLighting)), false, false,
              false);
        f.Add(S("Endenergiebedarf L"), S("Ql,f"), S("kWh/a"), MitJahressumme(d.Of(dbFinalIn, duLighting)), false,
              false, false);
    }
    return ansicht;
}

// Reference minus building: 100 against 80 gives 20, so a positive value means the building needs
// less.
TDetailAnsicht DetailDifferenz(const TDetailAnsicht& gebaeude, const TDetailAnsicht& referenz)
{
    TDetailAnsicht out;
    for (std::size_t i = 0; i < gebaeude.Zeilen.size(); ++i) {
        const TDetailZeile& b = gebaeude.Zeilen[i];
        // The building's rows set the length. A row the reference lacks counts as 0 there, and
        // surplus reference rows are dropped.
        const TDetailZeile* r = i < referenz.Zeilen.size() ? &referenz.Zeilen[i] : nullptr;
        TDetailZeile z{b.Bezeichnung, b.Formel, b.Einheit, std::nullopt, {}};
        // The year stays empty only when both sides have none; with one side empty that side
        // counts as 0.
        if (b.Jahr || (r && r->Jahr))
            z.Jahr = (r ? r->Jahr.value_or(0) : 0.0) - b.Jahr.value_or(0);
        for (std::size_t m = 0; m < 12; ++m)
            z.Monate[m] = (r ? r->Monate[m] : 0.0) - b.Monate[m];
        out.Zeilen.push_back(std::move(z));
    }
    // Taken from the two sums, not from the new rows, so what was kept out of the sums stays out.
    for (int c = DetailJahr; c < DetailSpalten; ++c)
        out.Summen[std::size_t(c)] = referenz.Summen[std::size_t(c)] - gebaeude.Summen[std::size_t(c)];
    return out;
}

// Relative to the building, not the reference: 80 against 100 gives 25. The limit of 10 keeps tiny
// divisors from giving huge percentages: 8 against 50 gives 100, and 8 against 9 gives 0.
double DetailProzent(double gebaeude, double referenz)
{
    if (gebaeude > 10)
        return (referenz - gebaeude) / gebaeude * 100.0;
    if (referenz > 10)
        return 100.0;
    return 0.0;
}

TDetailAnsicht DetailProzente(const TDetailAnsicht& gebaeude, const TDetailAnsicht& referenz)
{
    TDetailAnsicht out;
    for (std::size_t i = 0; i < gebaeude.Zeilen.size(); ++i) {
        const TDetailZeile& b = gebaeude.Zeilen[i];
        const TDetailZeile* r = i < referenz.Zeilen.size() ? &referenz.Zeilen[i] : nullptr;
        TDetailZeile z{b.Bezeichnung, b.Formel, S("%"), std::nullopt, {}};
        if (b.Jahr || (r && r->Jahr))
            z.Jahr = DetailProzent(b.Jahr.value_or(0), r ? r->Jahr.value_or(0) : 0.0);
        for (std::size_t m = 0; m < 12; ++m)
            z.Monate[m] = DetailProzent(b.Monate[m], r ? r->Monate[m] : 0.0);
        out.Zeilen.push_back(std::move(z));
    }
    // The sums use the finer limit of DetailFussProzent, so 5 against 6 gives 20 here, where a row
    // with the same values gives 0.
    for (int c = DetailJahr; c < DetailSpalten; ++c)
        out.Summen[std::size_t(c)] = DetailFussProzent(gebaeude.Summen[std::size_t(c)], referenz.Summen[std::size_t(c)]);
    return out;
}

// The limit of 0.001 keeps a sum of 0 from being a divisor; 0 against 3 gives 100 and 0 against 0
// gives 0.
double DetailFussProzent(double gebaeudeSumme, double referenzSumme)
{
    if (gebaeudeSumme > 0.001)
        return (referenzSumme - gebaeudeSumme) / gebaeudeSumme * 100.0;
    if (referenzSumme > 0.001)
        return 100.0;
    return 0.0;
}

QString DetailFussProzentText(double prozent)
{
    // The doubled percent sign prints a single one: 12.34 becomes "12,3 %" when the decimal
    // separator is a comma.
    return FormatText(S("%.1f %%"), {FmtArg(prozent)}, {DecimalSeparator(), ThousandSeparator()});
}

int DetailVorzeichen(double wert, double grenze)
{
    if (wert < -grenze)
        return -1;
    if (wert > grenze)
        return 1;
    return 0;
}

P0Zone* DetailZone(const DIN18599Building& building, int zoneId)
{
    // Zones are looked up by a text key, so the number 7 becomes "z_7".
    return building.GetZone("z_" + std::to_string(zoneId));
}
