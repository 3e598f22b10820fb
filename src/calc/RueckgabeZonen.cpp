/*
 * Carries the figures of a calculated kernel building back into the project: factors into the
 * element and window rows, sums and flags into the result record of variant r.aVar. The read-back
 * functions share one TRueckgabe with the document, the building, an optional reference building
 * and that index. Rows and kernel objects meet through numeric IDs, so row 7 belongs to kernel
 * zone "z_7". Order counts, because the functions read record fields that must be filled by then:
 * the zone sums need the net volume, the compliance flags need energy, envelope and limits. The
 * lighting check at the end marks the kernel's own results instead.
 */
#include "calc/RueckgabeZonen.h"

#include "calc/GEGErgebnisse.h"
#include "calc/KernelLink.h"
#include "calc/KernelSchritt.h"
#include "calc/Pipeline.h"
#include "calc/RechenSchritte.h"
#include "calc/Vorpruefung.h"
#include "kernel/Lighting.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/os/Errors.h"
#include "platform/os/EventTurns.h"
#include "platform/os/Helpers.h"
#include "platform/os/Numbers.h"

#include <cmath>
#include <unordered_map>
#include <utility>

// Q needs a literal and suits the ASCII field names; U decodes UTF-8 at run time, so it also takes
// a char pointer such as kind in CheckedId.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

// The program-wide primary-energy factor of electricity for the credited on-site electricity.
constexpr double PrimaryFactorElectricity = 1.8;
// Factors that differ by no more than this are the same: the row is not posted again.
constexpr double FactorTolerance = 0.0001;

// The prefix has two characters because KernelIdNummer skips exactly two: 7 becomes "z_7" and
// reads back as 7.
std::string ZoneId(int id)
{
    return "z_" + std::to_string(id);
}

// The kernel zone of the zone table's current row; the zone step makes one for every row.
k18599::P0Zone* KernelZone(k18599::DIN18599Building& b, TMemTable& zonen)
{
    // The lookup follows the table's cursor, so the caller must stand on the wanted row. A missing
    // zone ends the run with the zone's name in the message, and callers may use the pointer
    // without a test.
    k18599::P0Zone* zone = b.GetZone(ZoneId(zonen.FieldByName(Q("ID")).AsInteger()));
    if (!zone)
        ECalcException::Throw(U("Zone \"") + zonen.FieldByName(Q("Bezeichnung")).AsString() +
                              U("\": Interner Fehler, Zone im Rechenkern nicht vorhanden!"));
    return zone;
}

// In these modes RueckgabeZonen requires a reference zone for each heated zone and does not add up
// H_T itself.
bool ReferenceMode(TBerechnungsModus modus)
{
    return modus == modeGEG || modus == modeExistingBuilding || modus == modeKfW;
}

// The zone loop writes the element and window rows with the page's scroll handler detached and
// the controls of both page tables disabled; on every exit they come back and both tables get a
// check point, so the read-back's writes stay out of their change lists.
class TZonenschleifenWache {
public:
    // Keeps a reference to the table set, which must outlive the guard. The handler is moved out
    // and not copied, so the table has none until the destructor gives it back.
    explicit TZonenschleifenWache(TPrjTables2& set) : m_set(set)
    {
        m_afterScroll = std::exchange(m_set.FensterTabelle.Events.AfterScroll, nullptr);
        m_set.FensterTabelle.DisableControls();
        m_set.FlaechenTabelle.DisableControls();
    }
    // The check points come last, after both tables are live again. As a destructor it also runs
    // when an ECalcException leaves the zone loop.
    ~TZonenschleifenWache()
    {
        m_set.FensterTabelle.Events.AfterScroll = std::move(m_afterScroll);
        m_set.FensterTabelle.EnableControls();
        m_set.FlaechenTabelle.EnableControls();
        CheckPointTable(m_set.FensterTabelle, m_set.ChangeLogOf(m_set.FensterTabelle));
        CheckPointTable(m_set.FlaechenTabelle, m_set.ChangeLogOf(m_set.FlaechenTabelle));
    }
    // A copy would enable the controls a second time and put back a handler that has already been
    // moved away.
    TZonenschleifenWache(const TZonenschleifenWache&) = delete;
    TZonenschleifenWache& operator=(const TZonenschleifenWache&) = delete;

private:
    TPrjTables2& m_set;
    TDataSetNotify m_afterScroll;
};

// A kernel reduction factor outside 0 to 1 is not usable; the table takes 0,9 then.
double Reduktion(float factor)
{
    // NaN fails both comparisons and so takes 0,9 as well; the limits 0 and 1 themselves pass
    // through.
    return factor >= 0.0f && factor <= 1.0f ? double(factor) : 0.9;
}

bool Differs(double a, double b)
{
    // A NaN on either side makes the comparison false, so it would pass for an unchanged value.
    // That is why ElementFactors tests fx for a finite number before it comes here.
    return std::fabs(a - b) > FactorTolerance;
}

int CheckedId(const std::string& id, const char* kind, const std::string& name)
{
    // An ID of plain ASCII without blanks goes straight to the quick conversion. Others are
    // trimmed first, and one that is empty after that stops the run naming the element; kind and
    // name serve that message alone.
    if (!id.empty() && PlainAscii(id))
        return KernelIdNummer(id);
    const QString text = QString::fromStdString(id).trimmed();
    if (text.isEmpty())
        ECalcException::Throw(U(kind) + U(" \"") + QString::fromStdString(name) +
                              U("\": Interner Fehler, ID nicht vorhanden!"));
    // An ID that has text but no number after its prefix fails in here, with the conversion error
    // and without the element's name.
    return KernelIdNummer(text);
}

// The visible rows of a table by their ID, so that each element and window finds its row at
// once. The values are compared in the row itself; the cursor moves only to a row that takes a
// new value (a cursor move looks the row up in the table's order, by name).
class TZeilenNachId {
public:
    // The map is a picture of the rows visible at construction: a row added or shown later is not
    // found. With duplicate IDs emplace keeps the first row.
    explicit TZeilenNachId(TMemTable& table) : m_table(table)
    {
        const int id = table.FieldByName(Q("ID")).Index();
        for (const TRowRef& row : table.Rows())
            m_rows.emplace(int(row.AsInteger(id)), row.Id());
    }
    TMemTable& Table() const { return m_table; }
    // The row with the ID; invalid when the table shows none.
    TRowRef Row(int id) const
    {
        const auto it = m_rows.find(id);
        return it == m_rows.end() ? TRowRef() : m_table.Store().RowRef(it->second);
    }
    // False for an unknown ID as well as for a bookmark the table cannot reach, so a caller must
    // not edit on false: the fields would still point at another row.
    bool Goto(int id)
    {
        const auto it = m_rows.find(id);
        return it != m_rows.end() && m_table.GotoBookmark(it->second);
    }

private:
    TMemTable& m_table;
    std::unordered_map<int, TBookmark> m_rows;
};

// The rows and fields the kernel's factors go into, looked up once for the whole loop.
struct TFaktorZeilen {
    // The field references belong to the tables and act on the current row, so a write through
    // them needs a successful Goto first. Reads for the comparison go through a TRowRef and the
    // field's index, which leaves the cursor alone.
    explicit TFaktorZeilen(TPrjTables2& set)
        : flaechen(set.CalcFlaechenTabelle), fenster(set.CalcFensterTabelle),
          fx(set.CalcFlaechenTabelle.FieldByName(Q("Fx"))), z(set.CalcFensterTabelle.FieldByName(Q("Z"))),
          zSo(set.CalcFensterTabelle.FieldByName(Q("zSo")))
    {
    }
    TZeilenNachId flaechen, fenster;
    TField& fx;
    TField& z;
    TField& zSo;
};

void ElementFactors(k18599::P2ConstructionElement& element, TFaktorZeilen& ziele)
{
    const int id = CheckedId(element.ID(), "Bauteil", element.Name());
    // An element without a visible row is passed over with its factor unread, but its windows
    // below are still handled.
    if (const TRowRef row = ziele.flaechen.Row(id); row.IsValid()) {
        const double fx = element.GetTemperatureCorrection().Factor();
        // A factor that is no number would go into the row; the element is named here.
        if (!std::isfinite(fx))
            ECalcException::Throw(U("Bauteil \"") + QString::fromStdString(element.Name()) +
                                  U("\": Berechnungsfehler: es werden keine sinnvollen Ergebnisse berechnet. (NAN, INF)"));
        // With 0,8 in the row, a kernel factor of 0,80005 leaves it alone, while 0,81 moves the
        // cursor, edits and posts. The difference is tested first, so unchanged rows cost no
        // cursor move.
        if (Differs(fx, row.AsFloat(ziele.fx.Index())) && ziele.flaechen.Goto(id)) {
            TMemTable& flaechen = ziele.flaechen.Table();
            flaechen.Edit();
            ziele.fx.SetAsFloat(fx);
            flaechen.Post();
        }
    }
    for (int i = 0; i < element.GetWindows().Count(); ++i) {
        k18599::P0Window& window = *element.GetWindows().Item(i);
        const int windowId = CheckedId(window.ID(), "Fenster", window.Name());
        const TRowRef row = ziele.fenster.Row(windowId);
        if (!row.IsValid())
            continue;
        const double z = Reduktion(window.GetShading().GetPart1().Factor());
        const double zSo = Reduktion(window.GetShading().GetPart2().Factor());
        // One changed factor is enough to post the row, and then both are written, so the pair in
        // the row comes from the same calculation.
        if ((Differs(z, row.AsFloat(ziele.z.Index())) || Differs(zSo, row.AsFloat(ziele.zSo.Index()))) &&
            ziele.fenster.Goto(windowId)) {
            TMemTable& fenster = ziele.fenster.Table();
            fenster.Edit();
            ziele.z.SetAsFloat(z);
            ziele.zSo.SetAsFloat(zSo);
            fenster.Post();
        }
    }
}

// The lighting of a non-residential zone: the area lit by halogen or incandescent lamps or by
// indirect lighting, and the zone record's lighting fields from the largest lighting area.
void ZoneLighting(TRueckgabe& r, int zoneId, TPCommonDaten& d)
{
    // The kernel zone only supplies the lighting areas; without it the zone record stays as it is.
    const k18599::P0Zone* zone = r.building.GetZone(ZoneId(zoneId));
    if (!zone)
        return;
    const k18599::P4LightingArea* dominant = nullptr;
    const k18599::P4ArtificialLighting* dominantLighting = nullptr;
    // Starting at 0 with a strict comparison means an area of size 0 cannot become the dominant
    // one; a zone with only such areas is treated as one without lighting.
    double largest = 0;
    const auto& areas = zone->GetLightingAreas();
    for (int i = 0; i < areas.Count(); ++i) {
        const k18599::P4LightingArea& area = *areas.Item(i);
        const k18599::P4ArtificialLighting* artificial = r.building.FindArtificialLighting(area.ArtificialLightingID());
        // An area whose artificial lighting is not found neither counts towards ABadLighting nor
        // can become dominant.
        if (!artificial)
            continue;
        // The factor weights the area: 200 m² with factor 0,25 count as 50 and lose against 60 m²
        // with factor 1.
        const double size = double(area.Area()) * area.Factor();
        // The lamp and the kind of lighting are looked at in mode 1 alone. The record belongs to
        // the variant, so the sum runs on over its zones.
        if (artificial->Mode() == 1 && (artificial->Lamp() < 2 || artificial->Lighting() == 2))
            Addiere(d.ABadLighting, size);
        // The first of equally large areas stays the dominant one.
        if (size > largest) {
            largest = size;
            dominant = &area;
            dominantLighting = artificial;
        }
    }
    // An index of -1 would turn into a huge size_t here, and at() would throw instead of writing
    // outside the vector.
    TPZDaten18599& z = r.doc.PPersistentData.at(std::size_t(r.aVar))
                           .ZDaten.at(std::size_t(r.doc.GetZDatenIndex(r.aVar, zoneId)));
    // Without a dominant area fixed codes are written and both control flags cleared, so nothing
    // from an earlier calculation stays in the zone record.
    if (!dominant) {
        z.BeleuchtungsSystem = 8;
        z.BeleuchtungsVerteilung = 4;
        z.PraesenzkontrolleKunstlicht = false;
        z.TageslichtabhaengigeKontrollsysteme = false;
        return;
    }
    // The mode decides which kernel property holds the lamp: mode 1 maps Lamp and Lighting, mode 3
    // maps LampType with a fixed distribution, and mode 0 takes fixed codes for both.
    switch (dominantLighting->Mode()) {
    case 0:
        z.BeleuchtungsSystem = 7;
        z.BeleuchtungsVerteilung = 1;
        break;
    case 1:
        z.BeleuchtungsSystem = MapKernelCodeB(dominantLighting->Lamp());
        z.BeleuchtungsVerteilung = MapKernelCodeC(dominantLighting->Lighting());
        break;
    case 3:
        z.BeleuchtungsSystem = MapKernelCodeA(dominantLighting->LampType());
        z.BeleuchtungsVerteilung = 1;
        break;
    default:
        // Any other mode leaves all four lighting fields of the record unchanged, because the
        // return also skips the control flags below.
        return;
    }
    // A dominant area without a control gives a null pointer, and both flags become false. The
    // cast to 16 signed bits makes values such as 65535 negative, so they count as no control.
    const k18599::P4LightingControl* control = r.building.FindLightingControl(dominant->LightingControlID());
    z.PraesenzkontrolleKunstlicht = control && std::int16_t(control->PresenceControl()) > 0;
    z.TageslichtabhaengigeKontrollsysteme = control && std::int16_t(control->DaylightControl()) > 0;
}

// The balance of month i of a zone into the four reference sums.
void AddReferenceMonth(TPCommonDaten& d, const k18599::MonthBalance& m, double d1, double d2)
{
    const k18599::DayTypeBalance& u = m.GetUsageDay();
    const k18599::DayTypeBalance& n = m.GetNonUsageDay();
    // The kernel's figures are per day, so each is multiplied by its number of days. Internal
    // sources of 10 at utilisation 0,9 on 21 usage days and of 4 at 0,5 on 10 other days give 189
    // + 20 = 209.
    Addiere(d.Ref_Qi, double(u.InternalSources()) * u.UtilisationFactor() * d1 +
                          double(n.InternalSources()) * n.UtilisationFactor() * d2);
    // Utilisation applies to the solar sources alone; the solar sinks are taken off in full.
    Addiere(d.Ref_Qs, double(u.SolarSources()) * u.UtilisationFactor() * d1 +
                          double(n.SolarSources()) * n.UtilisationFactor() * d2 -
                          (double(u.SolarSinks()) * d1 + double(n.SolarSinks()) * d2));
    Addiere(d.Ref_Qv, double(u.VentilationSinks()) * d1 + double(n.VentilationSinks()) * d2);
    Addiere(d.Ref_Qt, double(u.TransmissionSinks()) * d1 + double(n.TransmissionSinks()) * d2);
}

// Applies the weighting of AddReferenceMonth to the calculated building, but fills the month's
// field and the year's sum from the same x, so the two agree. The index i must be 0 to 11; d1 and
// d2 are the month's usage and non-usage days.
void AddMonth(TPCommonDaten& d, int i, const k18599::MonthBalance& m, double d1, double d2)
{
    const k18599::DayTypeBalance& u = m.GetUsageDay();
    const k18599::DayTypeBalance& n = m.GetNonUsageDay();
    const std::size_t j = std::size_t(i);
    const double eta1 = u.UtilisationFactor(), eta2 = n.UtilisationFactor();
    const double i1 = u.InternalSources(), i2 = n.InternalSources();
    const double s1 = u.SolarSources(), s2 = n.SolarSources();
    const double sink1 = u.SolarSinks(), sink2 = n.SolarSinks();
    const double v1 = u.VentilationSinks(), v2 = n.VentilationSinks();
    const double t1 = u.TransmissionSinks(), t2 = n.TransmissionSinks();

    double x = i1 * eta1 * d1 + i2 * eta2 * d2;
    Addiere(d.Qim[j], x);
    Addiere(d.Qi, x);
    x = s1 * eta1 * d1 + s2 * eta2 * d2 - sink1 * d1 - sink2 * d2;
    Addiere(d.Qsm[j], x);
    Addiere(d.Qs, x);
    // The _tot sums leave the utilisation factors out, which gives all gains beside the usable
    // ones above.
    Addiere(d.Qi_tot, i1 * d1 + i2 * d2);
    Addiere(d.Qs_tot, s1 * d1 - sink1 * d1 + s2 * d2 - sink2 * d2);
    x = v1 * d1 + v2 * d2;
    Addiere(d.Qvm[j], x);
    Addiere(d.Qv, x);
    x = t1 * d1 + t2 * d2;
    Addiere(d.Qtm[j], x);
    Addiere(d.Qt, x);
    // Internal and solar gains together, without utilisation. With sources of 10 and 5 less a sink
    // of 1 on 20 usage days, and 4 and 5 less 1 on 10 others, the month gets 14 · 20 + 8 · 10 =
    // 360.
    Addiere(d.Qsmn[j], (s1 + i1 - sink1) * d1 + (s2 + i2 - sink2) * d2);
}

// The zone must have heating, cooling, hot-water and supply results, and for a non-residential
// project lighting results too, since the pointers are dereferenced directly. What the energy
// blocks are used for differs between the two kinds of project, hence the two branches.
void AddProcesses(TPCommonDaten& d, k18599::P0Zone& zone, bool nwg)
{
    k18599::P5Results& h = *zone.GetHeatingResults();
    k18599::P7ResultsCooling& c = *zone.GetCoolingResults();
    k18599::P8Results& w = *zone.GetDHWResults();
    k18599::SupplyResults& supply = *zone.GetSupplyResults();
    const auto e = [](auto& results, int i) -> k18599::P58ResultsEnergy& { return results.GetEnergy(i); };
    const auto aux = [](auto& results, int i) { return double(results.GetAuxiliary(i).Aux()); };

    // Hot water is the same in both kinds of project.
    k18599::P58ResultsEnergy& we = w.GetEnergy();
    // f_total is final energy plus auxiliary energy throughout, while f and aux keep the two parts
    // apart.
    Addiere(d.DHW_Procs.f_total, double(we.F()) + w.Aux());
    Addiere(d.DHW_Procs.f, we.F());
    Addiere(d.DHW_Procs.aux, w.Aux());
    Addiere(d.DHW_Procs.reg, we.Reg());
    Addiere(d.DHW_Procs.g, we.G());
    Addiere(d.DHW_Procs.outg, we.Outg());
    Addiere(d.DHW_Procs.s, we.S());
    Addiere(d.DHW_Procs.D, we.D());
    Addiere(d.DHW_Procs.ce, we.Ce());
    Addiere(d.DHW_Procs.b, we.B());

    if (nwg) {
        // Heating and cooling alike: the first two blocks.
        const auto two = [&](TFinalEnergyProcesses& p, auto& results, bool generation) {
            // Non-residential projects add blocks 0 and 1 into one process; block 2 is not read in
            // this branch.
            k18599::P58ResultsEnergy& a = e(results, 0);
            k18599::P58ResultsEnergy& b = e(results, 1);
            Addiere(p.f_total, double(a.F()) + aux(results, 0) + b.F() + aux(results, 1));
            Addiere(p.f, double(a.F()) + b.F());
            Addiere(p.aux, aux(results, 0) + aux(results, 1));
            Addiere(p.reg, double(a.Reg()) + b.Reg());
            if (generation)
                Addiere(p.g, double(a.G()) + b.G());
            else
                p.g = 0;
            Addiere(p.outg, double(a.Outg()) + b.Outg());
            Addiere(p.s, double(a.S()) + b.S());
            Addiere(p.D, double(a.D()) + b.D());
            Addiere(p.ce, double(a.Ce()) + b.Ce());
            Addiere(p.b, double(a.B()) + b.B());
        };
        two(d.H_Procs, h, true);
        // The false sets the generation loss of cooling to 0 for each zone instead of adding to
        // it.
        two(d.C_Procs, c, false);
        // Lighting has no generation or distribution chain here: the final energy stands for
        // f_total, f and outg alike, and the net energy goes into b.
        k18599::LightingResults& l = *zone.GetLightingResults();
        Addiere(d.L_Procs.f_total, l.FinalEnergy());
        Addiere(d.L_Procs.f, l.FinalEnergy());
        d.L_Procs.aux = 0;
        Addiere(d.L_Procs.outg, l.FinalEnergy());
        Addiere(d.L_Procs.b, l.NetEnergy());
        // Ventilation gets only its total and its auxiliary part; the other fields of RLT_Procs
        // are not touched.
        Addiere(d.RLT_Procs.f_total, double(supply.VentilationFinalEnergy()) + supply.VentilationAuxiliary());
        Addiere(d.RLT_Procs.aux, supply.VentilationAuxiliary());
        return;
    }
    // In a residential project block 0 is the heating and block 2 feeds the ventilation figures at
    // the end. Only the generator output of block 2 is counted with the heating.
    k18599::P58ResultsEnergy& h1 = e(h, 0);
    k18599::P58ResultsEnergy& h3 = e(h, 2);
    Addiere(d.H_Procs.f_total, double(h1.F()) + aux(h, 0));
    Addiere(d.H_Procs.f, h1.F());
    Addiere(d.H_Procs.aux, aux(h, 0));
    Addiere(d.H_Procs.reg, h1.Reg());
    Addiere(d.H_Procs.g, h1.G());
    Addiere(d.H_Procs.outg, double(h1.Outg()) + h3.Outg());
    Addiere(d.H_Procs.s, h1.S());
    Addiere(d.H_Procs.D, h1.D());
    Addiere(d.H_Procs.ce, h1.Ce());
    Addiere(d.H_Procs.b, h1.B());
    // Residential cooling has two sources: final and auxiliary energy come from the supply
    // results, the parts of the chain from block 2 of the cooling results.
    k18599::P58ResultsEnergy& c3 = e(c, 2);
    Addiere(d.C_Procs.f_total, double(supply.CoolingFinalEnergy()) + supply.CoolingAuxiliary());
    Addiere(d.C_Procs.f, supply.CoolingFinalEnergy());
    Addiere(d.C_Procs.aux, supply.CoolingAuxiliary());
    Addiere(d.C_Procs.reg, c3.Reg());
    Addiere(d.C_Procs.outg, c3.Outg());
    Addiere(d.C_Procs.s, c3.S());
    Addiere(d.C_Procs.D, c3.D());
    Addiere(d.C_Procs.ce, c3.Ce());
    Addiere(d.C_Procs.b, c3.B());
    Addiere(d.RLT_Procs.f_total, double(h3.F()) + aux(h, 2));
    Addiere(d.RLT_Procs.aux, aux(h, 2));
}

}  // namespace

// The result is an air change per hour; RueckgabeZonen multiplies it by 0,34 and the net volume to
// get the ventilation loss in W/K.
double HeizlastLuftwechsel(int kategorie)
{
    switch (kategorie) {
    case 3:
        return 0.5;
    case 4:
        return 1.0;
    default:
        return 0.25;  // categories I and II, the tested building (5) and none
    }
}

// Values below 12 °C are not taken as a heating temperature: 11 gives 20, while 12 stays 12.
int HeizlastInnentemperatur(int t) { return t < 12 ? 20 : t; }

int KernelIdNummer(const QString& id)
{
    // Skips the two-character prefix and takes at most ten characters, so "z_17" gives 17. An ID
    // of two characters or fewer leaves an empty text for the conversion.
    const QString digits = id.mid(2, 10);
    int value = 0;
    if (!TryStrToInt(digits, value))
        EConvertError::ThrowFmt(U("'%1' ist kein gültiger ganzzahliger Wert."), digits);
    return value;
}

int KernelIdNummer(const std::string& id)
{
    int value = 0;
    // The length test comes first because substr would throw on an ID shorter than two characters.
    // With plain ASCII one byte is one character, so the cut falls where the QString overload
    // makes it.
    if (id.size() > 2 && PlainAscii(id) && PlainInteger(std::string_view(id).substr(2, 10), value))
        return value;
    // Whatever the quick way refuses, such as a ten-digit number, gets the full conversion, which
    // also raises the error.
    return KernelIdNummer(QString::fromStdString(id));
}

// Takes an optional minus sign and one to nine digits, and leaves value untouched when it returns
// false. A plus sign, a blank or a lone "-" is refused.
bool PlainInteger(std::string_view text, int& value)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // Nine digits reach at most 999999999, which fits an int, so the loop below cannot overflow.
    if (text.empty() || text.size() > 9)
        return false;
    int v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        // For "42" v goes from 0 to 4 and then to 4 · 10 + 2 = 42.
        v = v * 10 + (c - '0');
    }
    value = negative ? -v : v;
    return true;
}

// True when the characters all lie between 0x21 and 0x7e; blanks, control characters and UTF-8
// bytes of umlauts fail. An empty text passes, so callers test for that separately.
bool PlainAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    return true;
}

void RueckgabeFreierModus(TRueckgabe& r)
{
    TPCommonDaten& d = r.doc.PResultsData.at(std::size_t(r.aVar));
    k18599::GeometryResults& g = r.building.GetGeometryResults();
    // Set before d.An, which falls back to it.
    d.A_NGF = g.ReferenceFloorArea();
    // A residential building's A_N is the law's, of its zone records.
    const float an = r.doc.PrjMode == prjWG ? WohnAN(r.doc, r.aVar) : 0.0f;
    // Non-residential projects, and residential ones whose zone records yield no A_N, take the
    // reference floor area instead.
    d.An = an > 0 ? an : d.A_NGF;
    d.A_NGF_Building = g.NetFloorArea();
    d.BRI_Building = g.GrossVolume();
    d.VolBrut = g.ResidentialGrossVolume();
    d.VolNet = g.ResidentialNetVolume();
    if (r.doc.PrjMode == prjNWG) {
        // A non-residential building has no residential volumes: its conditioned zones' own.
        double brutto = 0, netto = 0;
        for (const auto& zone : r.building.GetZones())
            if (zone->Conditioned()) {
                // Unconditioned zones stay out. The sums run in double and replace the residential
                // volumes stored just above.
                brutto += zone->GetGeometry().GrossVolume();
                netto += zone->GetGeometry().NetVolume();
            }
        d.VolBrut = float(brutto);
        d.VolNet = float(netto);
    }
    d.AHuelle = r.building.GetResultsBuilding().EnvelopeArea();
    d.Awohn = g.ResidentialLivingArea();
    // Assigns 0 to all five limits, so values stored in them before are gone; zulQp is not among
    // them.
    d.zulHt = d.zulHtNeubau = d.zulQA = d.zulQANeubau = d.zulQV = 0;
    d.Qp = r.building.GetPrimaryEnergyResults().Total();
    d.Qe = r.building.GetEnergyResults().GetFinalEnergy().Total();
}

void RueckgabeNachweise(TRueckgabe& r)
{
    // Other modes leave the flags as they are. Qp, Ht, An, AHuelle and the limits must be in the
    // record by now, since the comparisons below read them.
    if (r.doc.Modus != modeGEG && r.doc.Modus != modeKfW)
        return;
    TPCommonDaten& d = r.doc.PResultsData.at(std::size_t(r.aVar));
    // The flags are only ever set here; the preparation starts them at false.
    if (r.doc.PrjMode == prjNWG) {
        const k18599::LawResults& law = r.building.Results().Law;
        if (MeanUPassesEEG(law.MeanUGroupA, law.MeanUGroupB))
            d.NachweisEEGMeanU = true;
        // The primary energy limit alone is not enough: NachweisMeanU must have been set before
        // this call.
        if (d.Qp <= d.zulQp && d.NachweisMeanU)
            d.NachweisGEG = true;
        if (d.NachweisEEGMeanU)
            d.NachweisEEG = true;
        return;
    }
    // A building without envelope area would divide by zero; it gets 0 here, and the envelope test
    // below keeps that 0 from passing as a very good value.
    const bool envelope = d.AHuelle > 0.00001f;
    const double htSpecific = envelope ? double(d.Ht) / d.AHuelle : 0.0;
    // zulQA is per square metre of An and is scaled up before it meets Qp. With Ht 200 W/K over
    // 500 m² the specific loss is 0,4: a limit of 0,45 is met here, but the next test asks for
    // 0,85 · 0,45 = 0,3825 and fails.
    if (double(d.zulQA) * d.An >= d.Qp && envelope && htSpecific <= d.zulHt)
        d.NachweisGEG = true;
    if (envelope && htSpecific <= 0.85 * d.zulHt)
        d.NachweisEEG = true;
}

void RueckgabeStrom(TRueckgabe& r)
{
    TPCommonDaten& d = r.doc.PResultsData.at(std::size_t(r.aVar));
    k18599::EnergyResults& e = r.building.GetEnergyResults();
    k18599::ProducedElectricity& total = e.GetProducedTotal();
    // Outside the free mode the credited electricity is the law's monthly figure, from the
    // residential or non-residential part by project kind.
    if (r.doc.Modus != modeFree) {
        k18599::GEGSubResults& geg = r.doc.PrjMode == prjWG ? r.building.GetResultsGEG().GetResidential()
                                                            : r.building.GetResultsGEG().GetNonResidential();
        for (int j = 0; j < 12; ++j)
            d.Qpv_GEG[std::size_t(j)] = geg.CreditedElectricity().Month(j);
    } else {
        k18599::ProducedElectricity& credited = e.GetProducedCredited();
        for (int j = 0; j < 12; ++j) {
            const std::size_t m = std::size_t(j);
            d.Qpv_GEG[m] = credited.Photovoltaic().Month(j);
            // Qwind_inv only holds the credited wind until it is added to Qpv_GEG; the loop over
            // the totals further down overwrites it and therefore has to come later.
            d.Qwind_inv[m] = credited.Wind().Month(j);
            Addiere(d.Qpv_GEG[m], d.Qwind_inv[m]);
        }
    }
    for (int j = 0; j < 12; ++j)
        d.Qpv_inv[std::size_t(j)] = total.Photovoltaic().Month(j);
    for (int j = 0; j < 12; ++j)
        d.Qwind_inv[std::size_t(j)] = total.Wind().Month(j);
    if (r.doc.Modus == modeFree) {
        d.bRegEnergyMonthly = true;
        // Uses the credited months including wind: 1000 kWh over the year give 1000 · 1,8 = 1800.
        d.Qp_pv = float(SumOfMonths(d.Qpv_GEG) * PrimaryFactorElectricity);
    }
    k18599::RenewablesResults& renewables = r.building.GetRenewables();
    // A usable capacity of practically 0 counts as not given, and the nominal one takes its place.
    // Without a storage the field keeps its value.
    if (renewables.HasElectricityStorage())
        d.PV_StorageCapacity =
            renewables.UsableCapacity() < 0.0001f ? renewables.NominalCapacity() : renewables.UsableCapacity();
}

void RueckgabeZonenschleife(TRueckgabe& r)
{
    TPrjTables2* set = r.doc.PrjTabellen.at(std::size_t(r.aVar)).get();
    if (!set)
        return;
    // Declared before ziele and so destroyed after it: the check points are taken when the last
    // row has been posted.
    TZonenschleifenWache wache(*set);
    TFaktorZeilen ziele(*set);
    TMemTable& zonen = set->CalcZonenTabelle;
    TField& zoneIdField = zonen.FieldByName(Q("ID"));
    for (zonen.First(); !zonen.Eof(); zonen.Next()) {
        const int zoneId = zoneIdField.AsInteger();
        // Fetched for the current row before anything is written for it, so a missing kernel zone
        // stops the loop with that zone's name.
        k18599::P0Zone* zone = KernelZone(r.building, zonen);
        if (r.doc.PrjMode == prjNWG)
            ZoneLighting(r, zoneId, r.doc.PResultsData.at(std::size_t(r.aVar)));
        const auto& elements = zone->GetConstructionElements();
        for (int i = 0; i < elements.Count(); ++i) {
            ElementFactors(*elements.Item(i), ziele);
            // Pending events get a turn after each element, as a large project can keep this loop
            // busy for long.
            LetEventsThrough();
        }
    }
}

// Sums the zones into the variant's record, so the summed fields must start at 0 or a second run
// would count them twice. VolNet must be filled beforehand, and in the reference modes also H_T,
// which is not summed here.
void RueckgabeZonen(TRueckgabe& r)
{
    TPrjTables2* set = r.doc.PrjTabellen.at(std::size_t(r.aVar)).get();
    if (!set)
        return;
    TPCommonDaten& d = r.doc.PResultsData.at(std::size_t(r.aVar));
    const bool referenceMode = ReferenceMode(r.doc.Modus);
    const bool nwg = r.doc.PrjMode == prjNWG;
    const QString referenceMissing =
        U("Die Berechnung des Referenzgebäudes konnte nicht durchgeführt werden und ist unvollständig.");
    bool heated = false;
    TMemTable& zonen = set->CalcZonenTabelle;
    for (zonen.First(); !zonen.Eof(); zonen.Next()) {
        LetEventsThrough();
        const std::string id = ZoneId(zonen.FieldByName(Q("ID")).AsInteger());
        k18599::P0Zone* zone = KernelZone(r.building, zonen);
        // A missing reference is no error yet: only a heated zone needs it, and the month loop
        // raises the message there.
        k18599::P0Zone* referenceZone = referenceMode && r.reference ? r.reference->GetZone(id) : nullptr;
        k18599::P0ZoneResultsParameter& parameter = zone->GetResultsParameter();
        // Zones neither heated nor cooled add nothing to facade area, H_T or balances, and may
        // have no elements. Their supply processes still count after this block.
        if (parameter.IsHeated() || parameter.IsCooled()) {
            if (zone->GetConstructionElements().Count() == 0)
                ECalcException::Throw(U("Zone \"") + zonen.FieldByName(Q("Bezeichnung")).AsString() +
                                      U("\": Für die Zone wurden noch keine Bauteile eingegeben."));
            Addiere(d.Aw, parameter.FacadeArea());
            k18599::P2ResultsZone* results = zone->GetResultsZone();
            if (!referenceMode && results)
                Addiere(d.Ht, results->GetTransmission().HT());
            if (parameter.IsHeated() && results) {
                heated = true;
                k18599::MonthlyBalances* balances = results->GetMonthlyBalances();
                for (int i = 0; i < 12; ++i) {
                    const double d1 = parameter.GetUsageDays().Month(i);
                    const double d2 = parameter.GetNonUsageDays().Month(i);
                    AddMonth(d, i, balances->Item(i), d1, d2);
                    if (referenceMode) {
                        k18599::P2ResultsZone* ref = referenceZone ? referenceZone->GetResultsZone() : nullptr;
                        if (!ref || !ref->GetMonthlyBalances())
                            ECalcException::Throw(referenceMissing);
                        // The reference balance is weighted with the days of the calculated zone,
                        // not with its own, so both sums rest on the same calendar.
                        AddReferenceMonth(d, ref->GetMonthlyBalances()->Item(i), d1, d2);
                    }
                    if (i == 2) {
                        // The roadmap's air change is the last heated zone's, in March.
                        d.iSFP_Hv = balances->Item(i).GetUsageDay().VentilationCoefficient();
                        // Turns the ventilation coefficient back into an air change: 68 W/K / 0,34
                        // / 400 m³ = 0,5 per hour. Without a volume it is 0 instead of a division
                        // by zero.
                        d.iSFP_n = d.VolNet < 0.001f ? 0.0f : float(double(d.iSFP_Hv) / 0.34 / d.VolNet);
                    }
                }
                if (nwg) {
                    k18599::ResultsHeatingLoad& load = results->GetHeatingLoad();
                    // The larger of the zone's two loads counts, added up over the heated zones.
                    // Residential projects get Qn once after the loop instead.
                    Addiere(d.Qn, std::max(load.Load1(), load.Load2()));
                }
                // Heating hours become days, and the longest zone decides: 4800 h give 200 days,
                // and a later zone with 4320 h, or 180 days, changes nothing.
                const double days = double(balances->HeatingHoursPerYear()) / 24.0;
                if (days > d.thp)
                    d.thp = float(days);
            }
        }
        if (zone->GetSupplyResults())
            AddProcesses(d, *zone, nwg);
    }
    if (heated && !nwg) {
        // Once with the final H_T, so a zone after the last heated one counts as well.
        const TPrjTables& p = *r.doc.PTabellen;
        const int kategorie = p.VariantenLookup.FieldByName(Q("DKategorie")).AsInteger();
        const int inside = HeizlastInnentemperatur(p.ProjektTabelle.FieldByName(Q("WGInsideTemp")).AsInteger());
        const double outside = p.ProjektTabelle.FieldByName(Q("OutsideTemp")).AsFloat();
        // Temperature difference times ventilation and transmission loss, in kW. For 20 °C inside,
        // -12 °C outside, category 3, 400 m³ and H_T 200 W/K: 32 · (0,34 · 0,5 · 400 + 200) / 1000
        // = 8,576. It is assigned, not added.
        d.Qn = float((inside - outside) * (0.34 * HeizlastLuftwechsel(kategorie) * d.VolNet + d.Ht) / 1000.0);
    }
}

// Replaces lighting results of 0 by a mark with a reason, so a missing calculation is not read as
// zero consumption. Returns whether a zone was affected. The kernel results change in place, so
// figures copied out of the building earlier do not carry the mark.
bool BeleuchtungNichtBerechnet(k18599::DIN18599Building& building)
{
    bool zone = false;
    for (const auto& z : building.GetZones()) {
        k18599::LightingResults* l = z->GetLightingResults();
        // Only a zone with both final and net energy at 0 counts as not calculated; one without
        // lighting results is passed over.
        if (!l || l->FinalEnergy() != 0 || l->NetEnergy() != 0)
            continue;
        zone = true;
        const float mark = NotComputed(U("Beleuchtung der Zone \"%1\"").arg(FromKernel(z->GetName())),
                                       U("keine Berechnungsmethode für die Beleuchtung"));
        l->SetFinalEnergy(mark);
        l->SetNetEnergy(mark);
        // Detail results are optional per zone; where they exist, the twelve months and the year
        // take the same mark in each balance.
        if (k18599::DetailResults* d = z->GetDetailResults())
            for (int balance = 0; balance < k18599::DetailBalanceCount; ++balance) {
                k18599::MonthlyValues& v = d->Of(k18599::DetailBalance(balance), k18599::duLighting);
                for (int m = 0; m < 12; ++m)
                    v.SetMonth(m, mark);
                v.SetAnnual(mark);
            }
    }
    // No zone affected: the building's figures have not been touched.
    if (!zone)
        return false;
    const float mark =
        NotComputed(U("Beleuchtung (Nutz-, End- und Primärenergie)"), U("keine Berechnungsmethode für die Beleuchtung"));
    k18599::NetEnergyResults& net = building.GetNetEnergyResults();
    k18599::FinalEnergyByUse& final = building.GetEnergyResults().GetFinalEnergy().GetByUse();
    k18599::PrimaryEnergyByUse& primary = building.GetPrimaryEnergyResults().GetByUse();
    // Building-wide lighting is marked only where it is 0. If other zones have calculated
    // lighting, their sum stays as a number, here and in the carriers and law lines below.
    if (net.Lighting() == 0)
        net.SetLighting(mark);
    if (final.Lighting() == 0)
        final.SetLighting(mark);
    if (primary.Lighting() == 0)
        primary.SetLighting(mark);
    for (const auto& carrier : building.GetEnergyResults().GetEnergyCarriers())
        if (carrier->GetByUse().Lighting() == 0)
            carrier->GetByUse().SetLighting(mark);
    for (const auto& line : building.GetResultsGEG().GetNonResidential().CarrierLines())
        if (line->Lighting() == 0)
            line->SetLighting(mark);
    // The building's detail lighting is marked without a test for 0, since one zone missing makes
    // these monthly sums incomplete.
    k18599::DetailResults& d = building.GetDetailResults();
    for (int balance = 0; balance < k18599::DetailBalanceCount; ++balance) {
        k18599::MonthlyValues& v = d.Of(k18599::DetailBalance(balance), k18599::duLighting);
        for (int m = 0; m < 12; ++m)
            v.SetMonth(m, mark);
        v.SetAnnual(mark);
    }

    // The totals the balance formed without the lighting are incomplete: the building's final and
    // primary energy and CO2, the law's part of them, and the electricity the lighting would draw.
    // Their parts by use stay numbers, and so do the other carriers.
    const QString reason = U("Beleuchtungsenergie nicht berechnet (keine Berechnungsmethode)");
    const float finalMark = NotComputed(U("Endenergie gesamt"), reason);
    const float primaryMark = NotComputed(U("Primärenergie gesamt"), reason);
    // The totals are overwritten although they are not 0, because they lack the lighting's share.
    // The same mark goes into the law's figures, so both give one reason.
    building.GetEnergyResults().GetFinalEnergy().SetTotal(finalMark);
    building.GetPrimaryEnergyResults().SetTotal(primaryMark);
    building.GetEmissionResults().SetCO2(NotComputed(U("CO2-Emissionen gesamt"), reason));
    k18599::GEGSubResults& part = building.GetResultsGEG().GetNonResidential();
    part.SetPrimaryEnergy(primaryMark);
    for (int m = 0; m < 12; ++m)
        part.FinalEnergy().SetMonth(m, finalMark);
    part.FinalEnergy().SetAnnual(finalMark);
    // Lighting draws electricity, so only the carrier with this ID loses its total. A null pointer
    // below means the building has no such carrier, and then just the law's lines are searched.
    const std::string electricity = building.GetSettings().ElectricityEnergySourceID();
    const float carrierMark = NotComputed(U("Endenergie Strom gesamt"), reason);
    if (k18599::EnergyCarrierResult* carrier = building.GetEnergyResults().GetEnergyCarrier(electricity)) {
        k18599::MonthlyValues& total = carrier->GetTotals().Total();
        for (int m = 0; m < 12; ++m)
            total.SetMonth(m, carrierMark);
        total.SetAnnual(carrierMark);
        carrier->GetByUse().SetTotal(carrierMark);
    }
    for (const auto& line : part.CarrierLines())
        if (line->CarrierID() == electricity)
            line->SetTotal(carrierMark);
    return true;
}
