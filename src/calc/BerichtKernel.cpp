/*
 * Gives reports a read-only view of a calculated kernel building and copies its figures into plain
 * value records. Access starts at TBKGebaeude, whose look-ups pair a raw kernel pointer with the
 * shared owner of the building and a TBKArt tag; queries on that wrapper then down-cast the
 * pointer to the kernel class they need. The constructors store a null pointer without complaint,
 * so a failed look-up usually shows only at the first query, as an EKernelException. A query the
 * object's class or tag cannot answer throws as well, while several figures that no stage formed
 * come back as NotComputed marks. Apart from sums over months and a few ratios nothing is
 * calculated here, so the kernel must have run before the figures mean anything.
 */
#include "calc/BerichtKernel.h"

#include "kernel/DHW.h"
#include "kernel/Electricity.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/Ventilation.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"

#include <QString>
#include <cmath>
#include <algorithm>
#include <numeric>

namespace {

// The literals hold umlauts, so they are decoded as UTF-8 explicitly; this needs the compiler to
// keep them as UTF-8 bytes.
QString Q(const char* text) { return QString::fromUtf8(text); }
QString Id(const std::string& id) { return QString::fromStdString(id); }

// Reports that a wrapper holds no kernel object. The message names the query that was asked, not
// the identity that was looked up. Being [[noreturn]], it lets callers dereference the pointer
// straight after their null test.
[[noreturn]] void Missing(const char* query)
{
    EKernelException::Throw(Q("Rechenkern: Das Objekt für \"%1\" ist nicht vorhanden.").arg(Q(query)));
}

// Reports that the object exists but its class or tag does not offer the query. Because it is
// [[noreturn]], functions such as Ergebnisse() and Lufttransport() may end on this call without
// returning a value.
[[noreturn]] void Unsupported(const std::string& id, const char* query)
{
    // Both arguments go into one arg() call, which replaces them in a single pass; with two
    // chained calls an identity containing "%2" would itself be taken for a placeholder.
    EKernelException::Throw(Q("Rechenkern: Das Objekt \"%1\" bietet \"%2\" nicht an.").arg(Id(id), Q(query)));
}

// Months are zero-based, so 12 is already out of range. The callers index a std::array with
// operator[], which checks nothing, so this has to run first.
void CheckMonth(int month)
{
    if (month < 0 || month > 11)
        EKernelException::Throw(Q("Rechenkern: Den Monat %1 gibt es nicht (0 bis 11).").arg(month));
}

// Wraps every element of a kernel list under one common tag, in list order. Generators need a tag
// of their own per element, so Erzeugerliste() and TBKStromerzeugung::Liste() loop themselves
// instead of using this.
template <typename T>
std::vector<TBKObjekt> ItemsOf(const std::shared_ptr<const k18599::DIN18599Building>& owner,
                               const k18599::SystemList<T>& list, TBKArt art)
{
    std::vector<TBKObjekt> out;
    out.reserve(std::size_t(list.Count()));
    // Only the raw pointer is taken from the list. Each wrapper also copies the shared owner,
    // which keeps the building alive for as long as a report holds the wrapper.
    for (const auto& item : list)
        out.emplace_back(owner, item.get(), art);
    return out;
}

// Singles out the three kinds the on-site electricity look-ups ask for. Every other generator, a
// boiler or a heat pump for example, becomes bkErzeuger and is told apart later by its Kind or its
// class.
TBKArt GeneratorArt(const k18599::Generator& g)
{
    if (dynamic_cast<const k18599::PVSystem*>(&g))
        return bkPV;
    if (dynamic_cast<const k18599::WindTurbine*>(&g))
        return bkWind;
    if (dynamic_cast<const k18599::Battery*>(&g))
        return bkBatterie;
    return bkErzeuger;
}

}  // namespace

// --- Quantities -----------------------------------------------------------------------------

TBKMonatswert::TBKMonatswert(const k18599::MonthlyValues& values) : m_jahr(values.Annual())
{
    // The year was taken from Annual() in the initialiser and is not added up from the months
    // copied here.
    for (int i = 0; i < 12; ++i)
        m_monate[std::size_t(i)] = values.Month(i);
}

// Forms the year as the sum of the months, which is right for amounts only. Twelve monthly factors
// of 0.5 would give a year of 6, so factors, temperatures and speeds are built with the
// constructor that takes the year separately. A NaN in one month makes the year NaN too.
TBKMonatswert::TBKMonatswert(const std::array<float, 12>& months)
    : m_monate(months), m_jahr(std::accumulate(months.begin(), months.end(), 0.0f))
{
}

float TBKMonatswert::Item(int month) const
{
    CheckMonth(month);
    return m_monate[std::size_t(month)];
}

// Parts and auxiliary energies share the index range 0 to TeilAnzahl - 1 but are marked
// independently: at one index the auxiliary energy can be a real figure while the part is marked
// as not computed, or the other way round.
const TBKEnergie& TBKErgebnissatz::Teil(int i) const
{
    if (i < 0 || i >= TeilAnzahl)
        EKernelException::Throw(Q("Rechenkern: Den Ergebnisteil %1 gibt es nicht.").arg(i));
    return m_set.Parts[std::size_t(i)];
}

float TBKErgebnissatz::Hilfsenergie(int i) const
{
    if (i < 0 || i >= TeilAnzahl)
        EKernelException::Throw(Q("Rechenkern: Die Hilfsenergie %1 gibt es nicht.").arg(i));
    return m_set.Auxiliary[std::size_t(i)];
}

// For figures the kernel has but does not hand over. The reason text sets this case apart from
// figures for which there is no calculation method at all.
float NichtUebergeben(const char* figure)
{
    return NotComputed(Q(figure), Q("der Rechenkern übergibt diese Werte noch nicht"));
}

namespace {

// The figures of a set that no stage formed, marked as not computed.
void MarkUnformed(k18599::EnergyResultSet& set, const k18599::ComponentEnergyResults& results, float mark)
{
    for (std::size_t i = 0; i < set.Parts.size(); ++i) {
        k18599::EnergyPartResults& p = set.Parts[i];
        // The order of this array gives the bits of FieldsNotFormed their meaning: bit 0 is B, bit
        // 1 is Ce, bit 8 is Total. Reordering it would mark the wrong figures without any compiler
        // message.
        float* fields[] = {&p.B, &p.Ce, &p.D, &p.S, &p.Outg, &p.G, &p.Reg, &p.F, &p.Total};
        // A part that was not formed at all counts as having every bit set, whatever its mask
        // says. For a formed part the mask decides: 0x102 has bits 1 and 8 set, so Ce and Total
        // are marked and the other seven keep their values.
        const unsigned unformed = results.PartFormed[i] ? results.FieldsNotFormed[i] : ~0u;
        for (unsigned k = 0; k < 9; ++k)
            if (unformed & (1u << k))
                *fields[k] = mark;
        // The auxiliary energy has a flag of its own, so it is tested outside the field mask and
        // even when the part itself was not formed.
        if (!results.AuxiliaryFormed[i])
            set.Auxiliary[i] = mark;
    }
}

}  // namespace

// The formed flags belong to the component as a whole, not to a month. The same figures are
// therefore marked in the year and in all twelve months.
TBKErgebnisse::TBKErgebnisse(const k18599::ComponentEnergyResults& results)
{
    // Created once and reused, so all marks of this record stand for the same figure text and
    // reason.
    const float mark = NotComputed(Q("Ergebnisse der Heiz-, Warmwasser-, Kälte- und Lüftungskreise und Erzeugungseinheiten"),
                                   Q("der Rechenkern berechnet diese Werte nicht"));
    // Marking works on a copy, because the results belong to the kernel building and must keep
    // their own values for other readers.
    k18599::EnergyResultSet year = results.Year;
    MarkUnformed(year, results, mark);
    m_jahr = TBKErgebnissatz(year);
    for (std::size_t i = 0; i < 12; ++i) {
        k18599::EnergyResultSet month = results.Months[i];
        MarkUnformed(month, results, mark);
        m_monate[i] = TBKErgebnissatz(month);
    }
}

// The reference points into this record. Keep the TBKErgebnisse in a variable first; a reference
// taken from a temporary result of Ergebnisse() dangles after the statement.
const TBKErgebnissatz& TBKErgebnisse::Monat(int month) const
{
    CheckMonth(month);
    return m_monate[std::size_t(month)];
}

// --- Systems objects ------------------------------------------------------------------------

TBKObjekt::TBKObjekt(std::shared_ptr<const k18599::DIN18599Building> owner, const k18599::SystemObject* object, TBKArt art)
    : m_owner(std::move(owner)), m_object(object), m_art(art)
{
}

// A range test that relies on the declaration order of TBKArt: all circuit kinds have to lie
// between bkHeizkreis and bkKuehlkreis. A new circuit kind placed outside that range would be
// refused by Ergebnisse(), Verteilung() and Uebergabe().
bool TBKObjekt::IstKreis() const
{
    const TBKArt a = Art();
    return a >= bkHeizkreis && a <= bkKuehlkreis;
}

// The same kind of range test for the generation units, from bkHeizeinheit to bkKaelteeinheit. It
// decides whether storages and generators can be asked for.
bool TBKObjekt::IstEinheit() const
{
    const TBKArt a = Art();
    return a >= bkHeizeinheit && a <= bkKaelteeinheit;
}

namespace {
// Gives Unknown instead of throwing for anything that is not tagged bkErzeuger or is not a
// Generator. That way IstSolarTW(), IstTWUeberHeizung() and IstKessel() can be asked of objects of
// other kinds and simply answer false.
k18599::GeneratorKind Erzeugerart(const k18599::SystemObject* o, TBKArt art)
{
    const auto* g = art == bkErzeuger ? dynamic_cast<const k18599::Generator*>(o) : nullptr;
    return g ? g->Kind : k18599::GeneratorKind::Unknown;
}
}  // namespace

bool TBKObjekt::IstSolarTW() const { return Erzeugerart(m_object, Art()) == k18599::GeneratorKind::SolarThermal; }
bool TBKObjekt::IstTWUeberHeizung() const
{
    return Erzeugerart(m_object, Art()) == k18599::GeneratorKind::DHWFromHeatingBoiler;
}
bool TBKObjekt::IstKessel() const { return Erzeugerart(m_object, Art()) == k18599::GeneratorKind::Boiler; }

// Turns a null pointer into an exception that names the query. Accessors reach the kernel object
// through this or through as(), so they need no null test of their own.
const k18599::SystemObject& TBKObjekt::object(const char* query) const
{
    if (!m_object)
        Missing(query);
    return *m_object;
}

// Down-casts to the class a query needs and throws when the object is of another class, so the
// returned reference can be used without a check. Derived classes pass: asking for Generator
// accepts a Boiler.
template <typename T>
const T& TBKObjekt::as(const char* query) const
{
    // object() has to run before the cast. It throws on null, which is why m_object can be
    // dereferenced for the message when the cast fails.
    const auto* typed = dynamic_cast<const T*>(&object(query));
    if (!typed)
        Unsupported(m_object->ID(), query);
    return *typed;
}

// These three return references into the kernel object; they stay valid only while something still
// owns the building.
const std::string& TBKObjekt::ID() const { return object("ID").ID(); }
const std::string& TBKObjekt::Name() const { return object("Name").Name(); }
const std::string& TBKObjekt::TypID() const { return object("TypID").TypeID(); }

// The tag picks the class to cast to, since circuits and units each keep their own EnergyResults.
// Other objects, such as pipes or generators, have no result set of this form and are refused.
TBKErgebnisse TBKObjekt::Ergebnisse() const
{
    if (IstKreis())
        return TBKErgebnisse(as<k18599::Circuit>("Ergebnisse").EnergyResults);
    if (IstEinheit())
        return TBKErgebnisse(as<k18599::GenerationUnit>("Ergebnisse").EnergyResults);
    Unsupported(object("Ergebnisse").ID(), "Ergebnisse");
}

TBKAuslegung TBKObjekt::Auslegung() const
{
    // The circuits of a heating coil or an absorption chiller keep no design temperatures.
    if (Art() == bkHeizkreis && !dynamic_cast<const k18599::HeatingCircuit*>(m_object)) {
        (void)as<k18599::Circuit>("Auslegung");
        // The cast before this line yields no value; it makes an object that is no circuit throw
        // before marks are handed out. Only flow and return are marked, while Mittel and
        // Uebertemperatur keep the initial values of the record.
        TBKAuslegung a;
        a.Vorlauf = a.Ruecklauf = NotComputed(Q("Auslegungstemperaturen der Kreise von RLT-Heizregistern und "
                                                 "Absorptionskältemaschinen"),
                                              Q("keine Berechnungsmethode: der Rechenkern bildet diese Kreise nicht"));
        return a;
    }
    // Objects with any other tag arrive here too. If they are not a HeatingCircuit the cast
    // throws, so the marks above are given for the tag bkHeizkreis alone.
    const auto& c = as<k18599::HeatingCircuit>("Auslegung");
    TBKAuslegung a;
    a.Vorlauf = c.FlowTemperature;
    a.Ruecklauf = c.ReturnTemperature;
    a.Mittel = c.DesignMeanTemperature;
    a.Uebertemperatur = c.DesignExcessTemperature;
    return a;
}

// The loss comes from the base class Pipe and is filled for every pipe. Section, length and
// U-value sit in the derived classes; a pipe of neither class returns its loss and leaves the rest
// at the initial values.
TBKRohrwerte TBKObjekt::Rohrwerte() const
{
    const auto& p = as<k18599::Pipe>("Rohrwerte");
    TBKRohrwerte r;
    r.Verlust = p.Results.LossEnergy;
    if (const auto* w = dynamic_cast<const k18599::DHWPipe*>(&p)) {
        r.Abschnitt = short(w->PipeKind);
        r.Laenge = w->Length.Get();
        r.UWert = w->UValue.Get();
        // Decentral devices are counted on hot-water pipes only, so a heating pipe leaves this
        // field untouched.
        r.Geraete = short(w->DecentralDeviceCount.Get());
    } else if (const auto* h = dynamic_cast<const k18599::HeatingPipe*>(&p)) {
        r.Abschnitt = h->PipeKind;
        r.Laenge = h->Length.Get();
        r.UWert = h->U.Get();
    }
    return r;
}

// Volume and losses are common to all storages. The remaining fields are filled for a DHWStorage
// only, so a reader should not take them as results for another storage class.
TBKSpeicherwerte TBKObjekt::Speicherwerte() const
{
    const auto& st = as<k18599::Storage>("Speicherwerte");
    TBKSpeicherwerte r;
    r.Volumen = st.Results.Volume;
    r.Bereitschaftsverlust = st.Results.StandbyLoss;
    r.Verlust = st.Results.LossEnergy;
    if (const auto* w = dynamic_cast<const k18599::DHWStorage*>(&st)) {
        r.Bereitschaftsteil = w->StandbyPartVolume.Get();
        r.Solarteil = w->SolarPartVolume.Get();
        r.Pumpenleistung = w->ChargingPumpPower.Get();
        r.Laufzeit = w->ChargingPumpHours;
        r.Hilfsenergie = w->AuxiliaryEnergy;
    }
    return r;
}

// Nothing is read from the base class here. A pump that is neither a DHWPump nor a HeatingPump
// passes the cast and returns a record with initial values only, without an exception; cooling
// pumps have Kaeltepumpenwerte() instead.
TBKPumpenwerte TBKObjekt::Pumpenwerte() const
{
    const auto& p = as<k18599::Pump>("Pumpenwerte");
    TBKPumpenwerte r;
    if (const auto* w = dynamic_cast<const k18599::DHWPump*>(&p)) {
        r.MaxLaenge = w->MaxPipeLength.Get();
        r.DruckErzeuger = w->HeaterPressureDrop.Get();
        r.DruckAuslegung = w->DesignPressureDrop;
        r.Leistung = w->PumpPower;
        r.Aufwandszahl = w->ExpenditureFactor;
        r.Hilfsenergie = w->AuxiliaryEnergy;
    } else if (const auto* h = dynamic_cast<const k18599::HeatingPump*>(&p)) {
        // The first value is the electric power; the heating chain leaves the monthly electricity.
        r.Leistung = h->Value1.Get();
        // The start value 0.0 makes the sum run in double; it is rounded to float once, at the
        // end.
        r.Hilfsenergie = float(std::accumulate(h->Electricity.begin(), h->Electricity.end(), 0.0));
    }
    return r;
}

TBKUebergabewerte TBKObjekt::Uebergabewerte() const
{
    const k18599::TransferResults& t = as<k18599::Emission>("Uebergabewerte").Results;
    TBKUebergabewerte r;
    // A transfer no stage formed (no calculation yet, or a chain that does not form its
    // transfers) keeps the marks of the record.
    if (!t.Formed)
        return r;
    // The record holds totals only, so the kernel's separate values are added up here, again in
    // double.
    r.Abgabe = float(std::accumulate(t.Delivered.begin(), t.Delivered.end(), 0.0));
    r.Verlust = float(std::accumulate(t.Losses.begin(), t.Losses.end(), 0.0));
    return r;
}

TBKTWVerteilungswerte TBKObjekt::TWVerteilungswerte() const
{
    const auto& d = as<k18599::DHWDistribution>("TWVerteilungswerte");
    TBKTWVerteilungswerte r;
    // The kernel's own types are narrowed to short, so the record can be read without the kernel
    // headers.
    r.Dezentral = short(d.DecentralSupply);
    r.Zirkulation = short(d.CirculationKind);
    r.Laufzeit = d.RunningTime.Get();
    // The chain takes the network's losses from its pipes at the mean water temperature and the
    // daily run time; spread and use times are no part of its method.
    if (d.Circulation.SpreadFormed) {
        r.Spreizung = d.Circulation.TemperatureSpread;
        r.NutzungOhne = d.Circulation.UseTimeWithout;
        r.NutzungMit = d.Circulation.UseTimeWith;
    } else {
        // Spread and both use times are unformed together and share one mark.
        r.Spreizung = r.NutzungOhne = r.NutzungMit = NotComputed(
            Q("Spreizung und Nutzungszeiten der Zirkulation"),
            Q("keine Berechnungsmethode: die Verteilverluste werden aus den Leitungen und der Laufzeit berechnet"));
    }
    // NaN is how the kernel leaves this loss when it was not formed. The test has to be isnan(),
    // since a NaN compares unequal even to itself.
    r.Auslegungsverlust = std::isnan(d.Circulation.DesignHeatLoss)
                              ? NichtUebergeben("Auslegungswärmeverlust des Zirkulationsnetzes")
                              : d.Circulation.DesignHeatLoss;
    return r;
}

// This and the next two queries are answered by type objects, so the wrapper has to come from
// Typobjekt() and not from the storage, collector or station that uses the type.
short TBKObjekt::Speicherart() const { return short(as<k18599::DHWStorageType>("Speicherart").StorageKind); }
bool TBKObjekt::SolarpumpeStandard() const { return as<k18599::SolarType>("SolarpumpeStandard").SolarTypeSwitch; }

float TBKObjekt::Temperaturdifferenz() const
{
    return as<k18599::FreshWaterStationType>("Temperaturdifferenz").TemperatureDifference;
}

// These figures sit in the base class Generator, so any generator answers, whatever its tag.
TBKErzeugerwerte TBKObjekt::Erzeugerwerte() const
{
    const k18599::GeneratorResults& g = as<k18599::Generator>("Erzeugerwerte").Results;
    TBKErzeugerwerte r;
    r.Nennleistung = g.NominalPower;
    r.WaermeHeizung = g.HeatingHeat;
    r.WaermeTW = g.DHWHeat;
    r.Verluste = g.Losses;
    r.Hilfsenergie = g.Auxiliary;
    return r;
}

TBKSolarwerte TBKObjekt::Solarwerte() const
{
    const auto& g = as<k18599::SolarGenerator>("Solarwerte");
    TBKSolarwerte r;
    r.Flaeche = g.CollectorArea.Get();
    r.Pumpenleistung = g.SolarPumpPower;
    r.Laufzeit = TBKMonatswert(g.SolarPumpHours.Values());
    r.Hilfsenergie = TBKMonatswert(g.PumpAuxiliary);
    // The kernel supplies the year of yield and coverage. Coverage is a share: twelve months at
    // 0.5 must not become a year of 6, which is what the summing constructor would give.
    r.Ertrag = TBKMonatswert(g.DHWYield, g.AnnualDHWYield);
    r.Deckung = TBKMonatswert(g.DHWCoverage, g.AnnualDHWCoverage);
    r.SpezifischerErtrag = TBKMonatswert(g.SpecificYield);
    return r;
}

// Needs a collector that has hot-water yields of its own. Without them the query throws although
// the class fits, so a caller has to know beforehand that the yield was given.
float TBKObjekt::SimulierterErtrag() const
{
    const auto& g = as<k18599::SolarGenerator>("SimulierterErtrag");
    if (!g.DHWYields())
        Unsupported(g.ID(), "SimulierterErtrag");
    return g.DHWYields()->fValue();
}

TBKFrischwasserwerte TBKObjekt::Frischwasserwerte() const
{
    const auto& g = as<k18599::FreshWaterStation>("Frischwasserwerte");
    TBKFrischwasserwerte r;
    r.Station = TBKMonatswert(g.StationHeat);
    r.Nachheizung = TBKMonatswert(g.ReheaterHeat);
    // A share: the year value is the share of the year's heat.
    const float station = r.Station.Jahr(), alle = station + r.Nachheizung.Jahr();
    // With 300 from the station and 100 from the reheater the year's share is 300 / 400 = 0.75.
    // Without any heat the share is set to 0, which avoids dividing by zero. The monthly shares
    // are taken from the kernel as they are.
    r.Deckung = TBKMonatswert(g.StationCoverage, alle > 0 ? station / alle : 0.0f);
    return r;
}

namespace {

// Twelve months and the year of a figure no stage forms.
TBKMonatswert Unformed(const QString& figure, const QString& reason)
{
    // The year is passed as the same mark. Leaving it to the summing constructor would add up
    // twelve marks, and the result need not be a mark any more.
    std::array<float, 12> months;
    months.fill(NotComputed(figure, reason));
    return TBKMonatswert(months, months[0]);
}

}  // namespace

// Works in two steps: first the design data, which differ by heat pump class, then the operating
// figures, which every Generator keeps in HeatPumpFigures. The limits and temperatures a class
// does not have keep the initial values of the record.
TBKWaermepumpenwerte TBKObjekt::Waermepumpenwerte() const
{
    const auto& g = as<k18599::Generator>("Waermepumpenwerte");
    TBKWaermepumpenwerte r;
    if (const auto* h = dynamic_cast<const k18599::HeatPump*>(&g)) {
        // Here the nominal power is the unit's own value; the other heat pump classes below take
        // it from their results.
        r.Nennleistung = h->NominalPower().Get();
        r.Heizgrenze = h->HeatingLimitTemperature().Get();
        r.Einsatzgrenze = h->OperatingLimitTemperature().Get();
        r.Bivalenz = h->BivalenceTemperature().Get();
        r.MaxVorlauf = h->MaxFlowTemperature();
    } else if (const auto* w = dynamic_cast<const k18599::DHWHeatPump*>(&g)) {
        // A hot-water heat pump runs up to its temperature level.
        r.Nennleistung = g.Results.NominalPower;
        r.MaxVorlauf = w->TemperatureLevel;
    } else if (dynamic_cast<const k18599::ExhaustAirHeatPump*>(&g) ||
               dynamic_cast<const k18599::ExhaustAirDHWHeatPump*>(&g)) {
        // Exhaust-air heat pumps contribute their nominal power only, with no limit temperatures
        // and no maximum flow temperature.
        r.Nennleistung = g.Results.NominalPower;
    } else {
        // This refusal is needed because HeatPumpFigures exists on every generator: without it a
        // boiler would come back as a heat pump whose operation was not computed.
        Unsupported(g.ID(), "Waermepumpenwerte");
    }
    const k18599::HeatPumpResults& e = g.HeatPumpFigures;
    // Entry i here is filled from entry i of the array formed further down, for example
    // ZusatzHeizung at index 6 from BackupHeating. Both lists hold 18 entries and have to be
    // changed together, in the same order.
    TBKMonatswert* figures[] = {&r.SPFHeizung, &r.SPFTW, &r.DeckungHeizung, &r.DeckungTW, &r.WPHeizung, &r.WPTW,
                                &r.ZusatzHeizung, &r.ZusatzTW, &r.EndenergieHeizung, &r.EndenergieTW, &r.StromHeizung,
                                &r.StromTW, &r.UmweltHeizung, &r.UmweltTW, &r.Hilfsenergie, &r.FaktorC, &r.FaktorP,
                                &r.FaktorPInt};
    if (!e.Formed) {
        // The heating and hot-water chains stop at a heat pump for want of its part-load
        // method's standard values: its operation is never a result.
        const QString figure = Q("Betriebswerte der Wärmepumpe");
        const QString reason = Q("keine Berechnungsmethode: es fehlen die Standardwerte des Teillastverfahrens");
        // The two heat amounts are not part of the array and get their mark separately; whatever
        // the generator results hold for them is not read in this case.
        r.WaermeHeizung = r.WaermeTW = NotComputed(figure, reason);
        const TBKMonatswert none = Unformed(figure, reason);
        for (TBKMonatswert* f : figures)
            *f = none;
        return r;
    }
    r.WaermeHeizung = g.Results.HeatingHeat;
    r.WaermeTW = g.Results.DHWHeat;
    const k18599::MonthlyFigure* formed[] = {&e.SPFHeating,      &e.SPFDHW,        &e.ShareHeating,      &e.ShareDHW,
                                             &e.HeatPumpHeating, &e.HeatPumpDHW,   &e.BackupHeating,     &e.BackupDHW,
                                             &e.FinalHeating,    &e.FinalDHW,      &e.ElectricityHeating, &e.ElectricityDHW,
                                             &e.AmbientHeating,  &e.AmbientDHW,    &e.Auxiliary,         &e.FactorC,
                                             &e.FactorP,         &e.FactorPInt};
    // The loop runs over the size of figures, so formed must not be shorter. Months and year are
    // both copied, since seasonal performance factors and shares cannot be added up to a year.
    for (std::size_t i = 0; i < std::size(figures); ++i)
        *figures[i] = TBKMonatswert(formed[i]->Months, formed[i]->Year);
    return r;
}

// Lists the test points by operating mode. It accepts any generator; one without modes gives an
// empty list, not an exception.
std::vector<TBKBetriebsart> TBKObjekt::Pruefpunkte() const
{
    // Indexed by the mode number 0 to 5, so the order of the names matters.
    static const char* const names[] = {"SingleStage", "MultiStageMin", "MultiStageMax",
                                        "MultiStageOptimal", "Combined", "DHW"};
    const auto& g = as<k18599::Generator>("Pruefpunkte");
    std::vector<TBKBetriebsart> out;
    for (const auto& [mode, points] : g.Modes()) {
        TBKBetriebsart b;
        b.Modus = mode;
        // A mode outside 0 to 5 is shown by its number, 7 as "7" for example, and so does not read
        // past the end of the names.
        b.Name = mode >= 0 && mode <= 5 ? names[mode] : std::to_string(mode);
        b.Punkte.reserve(points.size());
        for (const k18599::HeatPumpDataPoint& p : points)
            b.Punkte.push_back({p.Sink, p.Source, p.COP, p.PHI});
        out.push_back(std::move(b));
    }
    return out;
}

// Two type classes feed one record. DriveKind and RegainedFuelShare exist for the HeatPumpType
// only; for a hot-water type Antriebsart and Rueckgewinnung stay at their initial values.
TBKWaermepumpentyp TBKObjekt::Waermepumpentyp() const
{
    const k18599::SystemObject& o = object("Waermepumpentyp");
    TBKWaermepumpentyp r;
    if (const auto* t = dynamic_cast<const k18599::HeatPumpType*>(&o)) {
        r.PruefTemperaturdifferenz = t->TestBenchTemperatureDifference().Get();
        r.Quellenart = short(t->HeatSourceKind());
        r.Antriebsart = short(t->DriveKind());
        r.RelativeLeistung = t->RelativeCapacity();
        r.DruckPrimaer = t->PrimaryPressureDrop();
        r.DruckSekundaer = t->SecondaryPressureDrop();
        r.VolumenPrimaer = t->PrimaryVolumeFlow().Get();
        r.VolumenSekundaer = t->SecondaryVolumeFlow().Get();
        r.PumpePrimaer = t->PrimaryCircuitPower().Get();
        r.PumpeSekundaer = t->SecondaryCircuitPower().Get();
        r.Rueckgewinnung = t->RegainedFuelShare().Get();
    } else if (const auto* w = dynamic_cast<const k18599::DHWHeatPumpType*>(&o)) {
        // The numbered kernel fields get their meaning for the report through this mapping: W1
        // goes to the test-bench temperature difference, W4 to the primary pressure drop and W6 to
        // the primary volume flow.
        r.PruefTemperaturdifferenz = w->TypeValueW1.Get();
        r.Quellenart = short(w->SourceKind);
        r.RelativeLeistung = w->RelativeCapacity;
        r.DruckPrimaer = w->TypeValueW4.Get();
        r.DruckSekundaer = w->SecondaryPressureDrop.Get();
        r.VolumenPrimaer = w->TypeValueW6.Get();
        r.VolumenSekundaer = w->SecondaryVolumeFlow.Get();
        r.PumpePrimaer = w->PrimaryCircuitPower.Get();
        r.PumpeSekundaer = w->SecondaryCircuitPower.Get();
    } else {
        Unsupported(o.ID(), "Waermepumpentyp");
    }
    return r;
}

// One record serves hot-water generators and their type objects, and each branch fills only the
// fields its class has. The caller must therefore know which object it asked: the efficiency of a
// GasStorageHeater, for instance, comes from its type object and is not set by the heater itself.
TBKTWErzeugerwerte TBKObjekt::TWErzeugerwerte() const
{
    const k18599::SystemObject& o = object("TWErzeugerwerte");
    TBKTWErzeugerwerte r;
    if (const auto* g = dynamic_cast<const k18599::GasStorageHeater*>(&o)) {
        r.Aufheizverlust = g->HeatUpDailyLoss;
        r.Nennleistung = g->Results.NominalPower;
    } else if (const auto* b = dynamic_cast<const k18599::DHWBoiler*>(&o)) {
        r.Bereitschaft70 = b->StandbyLossQB70.Get();
        // A boiler reports its own nominal power, while the gas storage heater and district
        // heating take theirs from the results.
        r.Nennleistung = b->NominalPower.Get();
        r.Wirkungsgrad = b->EfficiencyNominalLoad.Get();
        r.Stillstandsverlust = b->StandbyLossPower;
        r.Erzeugungsverlust = b->DailyGenerationLoss;
        r.Hilfsleistung = b->AuxiliaryPower;
    } else if (const auto* d = dynamic_cast<const k18599::DHWDistrictHeating*>(&o)) {
        r.KoeffizientH = d->CoefficientH;
        r.Nennleistung = d->Results.NominalPower;
    } else if (const auto* t = dynamic_cast<const k18599::GasStorageHeaterType*>(&o)) {
        r.Wirkungsgrad = t->TypeValue1.Get();
    } else if (const auto* s = dynamic_cast<const k18599::DHWDistrictHeatingType*>(&o)) {
        r.KoeffizientD = s->CoefficientD;
        r.KoeffizientB = s->CoefficientB;
        r.PrimaerTemperatur = s->PrimaryMeanTemperature;
    } else {
        Unsupported(o.ID(), "TWErzeugerwerte");
    }
    return r;
}

TBKKaelteauslegung TBKObjekt::Kaelteauslegung() const
{
    const auto& c = as<k18599::CoolingCircuit>("Kaelteauslegung");
    // The values are assigned by position, here and in the other braced returns below. They have
    // to follow the order in which the record declares its fields; two swapped floats would still
    // compile.
    return {c.FlowTemperature, c.ReturnTemperature, c.LimitFactor, c.PartFactor, c.DemandHours};
}

// Goes by the class of the object, where Ergebnisse() goes by its tag: a circuit that is no
// CoolingCircuit is refused here.
TBKErgebnisse TBKObjekt::Raumkuehlergebnisse() const
{
    return TBKErgebnisse(as<k18599::CoolingCircuit>("Raumkuehlergebnisse").EnergyResults);
}

TBKKaelteeinheitwerte TBKObjekt::Kaelteeinheitwerte() const
{
    const auto& u = as<k18599::CoolingUnit>("Kaelteeinheitwerte");
    return {u.ChilledWaterFlowTemperature, u.ChilledWaterReturnTemperature, u.CoolingWaterFlowTemperature,
            u.CoolingWaterReturnTemperature, u.StorageEfficiency};
}

TBKKaeltepumpenwerte TBKObjekt::Kaeltepumpenwerte() const
{
    return as<k18599::CoolingPump>("Kaeltepumpenwerte").Distribution;
}

// Fills the figures common to all cooling generators first and then adds those of special classes.
// The tests are independent of each other, and fields of classes that do not match keep their
// initial values.
TBKKaelteerzeugerwerte TBKObjekt::Kaelteerzeugerwerte() const
{
    const auto& g = as<k18599::CoolingGenerator>("Kaelteerzeugerwerte");
    TBKKaelteerzeugerwerte r;
    r.Kaelteabgabe = g.ColdOutput;
    r.EER = g.EERValue();
    r.PLV = g.PLV_AVValue();
    r.SEER = g.SEER;
    r.EndenergieStrom = g.ElectricFinalEnergy;
    r.EndenergieThermisch = g.ThermalFinalEnergy;
    r.RegenerativeKaelte = g.RenewableCold;
    if (const auto* w = dynamic_cast<const k18599::GroundWaterCooling*>(&g)) {
        r.Entnahme = w->ApprovedFlow;
        r.Rueckfuehrtemperatur = w->ApprovedReturnTemperature;
    }
    if (const auto* e = dynamic_cast<const k18599::BoreholeFieldCooling*>(&g)) {
        r.Bohrtiefe = e->ProbeDepth;
        r.Sonden = e->ProbeCount;
        r.Entzugsleistung = e->SpecificExtraction;
    }
    // Only dwellings' cooling generators carry these factors, and only they fill Verluste and
    // Endenergie; the others report final energy through the electric and thermal fields above.
    if (const auto* w = dynamic_cast<const k18599::ResidentialCoolingGenerator*>(&g)) {
        r.Ankuehlfaktor = w->LimitFactor;
        r.AnkuehlUebergabe = w->TransferLimitFactor;
        r.AnkuehlErzeuger = w->GeneratorLimitFactor;
        r.Verlustfaktor = w->LossFactor;
        r.Verluste = w->Losses;
        r.Endenergie = w->FinalEnergy;
    }
    return r;
}

// Two separate unit classes each hold an AirTransport, so both casts are tried in turn. Any other
// object ends in the exception.
TBKLufttransport TBKObjekt::Lufttransport() const
{
    const k18599::SystemObject& o = object("Lufttransport");
    if (const auto* u = dynamic_cast<const k18599::AirHandlingGenerationUnit*>(&o))
        return u->AirTransport;
    if (const auto* u = dynamic_cast<const k18599::ResidentialVentilationUnit*>(&o))
        return u->AirTransport;
    Unsupported(o.ID(), "Lufttransport");
}

TBKPVwerte TBKObjekt::PVwerte() const
{
    const auto& pv = as<k18599::PVSystem>("PVwerte");
    TBKPVwerte r;
    r.Flaeche = pv.ModuleArea;
    r.Systemleistungsfaktor = pv.PerformanceFactor;
    const float peak = pv.NominalPeakPower();
    // The peak power per module area: a peak of 5 on 25 of area gives 0.2. A peak that is NaN or
    // infinite, or an area of 0, gives 0 instead of an unusable quotient.
    r.Peakkoeffizient = std::isfinite(peak) && pv.ModuleArea > 0 ? peak / pv.ModuleArea : 0.0f;
    // A given yield takes no irradiation; the kernel forms the yield without shading.
    r.Einstrahlung = pv.MonthlyYield() ? Unformed(Q("Einstrahlung auf die PV-Module"), Q("der Ertrag ist vorgegeben"))
                                       : TBKMonatswert(pv.Irradiation);
    // Shading is a factor, so its year is passed as 0 and not formed as a sum.
    r.Verschattung = pv.ShadingFormed ? TBKMonatswert(pv.ShadingFactor, 0.0f)
                                      : Unformed(Q("Verschattung der PV-Anlage"),
                                                 Q("keine Berechnungsmethode: der Ertrag wird ohne Verschattung berechnet"));
    r.Ertrag = TBKMonatswert(pv.Yield);
    return r;
}

TBKWindwerte TBKObjekt::Windwerte() const
{
    const auto& w = as<k18599::WindTurbine>("Windwerte");
    // A sum of monthly wind speeds means nothing, so the year is 0 there; the yield is an amount
    // and gets a real year.
    return {TBKMonatswert(w.WindSpeed, 0.0f), TBKMonatswert(w.Yield)};
}

TBKBatteriewerte TBKObjekt::Batteriewerte() const
{
    const auto& b = as<k18599::Battery>("Batteriewerte");
    return {b.EffectiveCapacity, b.StorageCapacity.Get(), b.Efficiency, b.DischargeTime, b.DepthOfDischarge};
}

// Circuits and units both own distributions, so the tag selects the class whose FindDistribution()
// is asked. The result is tagged bkVerteilung, which Rohr(), Rohre() and Pumpe() require.
TBKObjekt TBKObjekt::Verteilung(const std::string& id) const
{
    if (IstKreis())
        return make(as<k18599::Circuit>("Verteilung").FindDistribution(id), bkVerteilung);
    if (IstEinheit())
        return make(as<k18599::GenerationUnit>("Verteilung").FindDistribution(id), bkVerteilung);
    // object() is evaluated first, so a wrapper without an object reports that it is missing and
    // not that the query is unsupported. The other refusals below work the same way.
    Unsupported(object("Verteilung").ID(), "Verteilung");
}

TBKListe TBKObjekt::Verteilungen() const
{
    if (IstKreis())
        return TBKListe(ItemsOf(m_owner, as<k18599::Circuit>("Verteilungen").Distributions, bkVerteilung));
    if (IstEinheit())
        return TBKListe(ItemsOf(m_owner, as<k18599::GenerationUnit>("Verteilungen").Distributions, bkVerteilung));
    Unsupported(object("Verteilungen").ID(), "Verteilungen");
}

// Only circuits hand heat or cold over to zones in this model, so units are refused.
TBKObjekt TBKObjekt::Uebergabe(const std::string& id) const
{
    if (!IstKreis())
        Unsupported(object("Uebergabe").ID(), "Uebergabe");
    return make(as<k18599::Circuit>("Uebergabe").Emissions.Find(id), bkUebergabe);
}

TBKListe TBKObjekt::Uebergaben() const
{
    if (!IstKreis())
        Unsupported(object("Uebergaben").ID(), "Uebergaben");
    return TBKListe(ItemsOf(m_owner, as<k18599::Circuit>("Uebergaben").Emissions, bkUebergabe));
}

// Storages and generators belong to the units; a circuit is refused even though it may be supplied
// by one.
TBKObjekt TBKObjekt::Speicher(const std::string& id) const
{
    if (!IstEinheit())
        Unsupported(object("Speicher").ID(), "Speicher");
    return make(as<k18599::GenerationUnit>("Speicher").Storages.Find(id), bkSpeicher);
}

TBKListe TBKObjekt::Speicherliste() const
{
    if (!IstEinheit())
        Unsupported(object("Speicherliste").ID(), "Speicherliste");
    return TBKListe(ItemsOf(m_owner, as<k18599::GenerationUnit>("Speicherliste").Storages, bkSpeicher));
}

TBKObjekt TBKObjekt::Erzeuger(const std::string& id) const
{
    if (!IstEinheit())
        Unsupported(object("Erzeuger").ID(), "Erzeuger");
    const k18599::Generator* g = as<k18599::GenerationUnit>("Erzeuger").Generators.Find(id);
    // GeneratorArt() dereferences its argument, so an identity that was not found must bypass it
    // and takes the general tag bkErzeuger.
    return make(g, g ? GeneratorArt(*g) : bkErzeuger);
}

// Does not use ItemsOf(), because one unit can mix generators whose tags differ.
TBKListe TBKObjekt::Erzeugerliste() const
{
    if (!IstEinheit())
        Unsupported(object("Erzeugerliste").ID(), "Erzeugerliste");
    std::vector<TBKObjekt> out;
    for (const auto& g : as<k18599::GenerationUnit>("Erzeugerliste").Generators)
        out.push_back(make(g.get(), GeneratorArt(*g)));
    return TBKListe(std::move(out));
}

// Pipes and pumps hang below a distribution, so the wrapper has to come from Verteilung() or
// Verteilungen(), not directly from the circuit or unit.
TBKObjekt TBKObjekt::Rohr(const std::string& id) const
{
    if (Art() != bkVerteilung)
        Unsupported(object("Rohr").ID(), "Rohr");
    return make(as<k18599::Distribution>("Rohr").Pipes.Find(id), bkRohr);
}

TBKListe TBKObjekt::Rohre() const
{
    if (Art() != bkVerteilung)
        Unsupported(object("Rohre").ID(), "Rohre");
    return TBKListe(ItemsOf(m_owner, as<k18599::Distribution>("Rohre").Pipes, bkRohr));
}

// Takes the first pump in the kernel's list. Where a distribution has several, the overload with
// an identity reaches the others.
TBKObjekt TBKObjekt::Pumpe() const
{
    if (Art() != bkVerteilung)
        Unsupported(object("Pumpe").ID(), "Pumpe");
    return make(as<k18599::Distribution>("Pumpe").Pumps.Item(0), bkPumpe);
}

// This is the identity to pass to TBKGebaeude::Energietraeger() for the factors and the final
// energy of the carrier.
const std::string& TBKObjekt::Energietraeger() const
{
    return as<k18599::Generator>("Energietraeger").EnergyCarrierID;
}

TBKKesselwerte TBKObjekt::Kesselwerte() const
{
    const auto& b = as<k18599::Boiler>("Kesselwerte");
    TBKKesselwerte r;
    r.Vorlauf = b.FlowTemperature();
    r.Ruecklauf = b.ReturnTemperature();
    r.Mitteltemperatur = b.Operation.MeanTemperature;
    r.qB70 = b.StandbyLossQB70().Get();
    r.WirkungsgradNenn = b.EfficiencyNominalLoad().Get();
    r.WirkungsgradTeil = b.EfficiencyPartLoad().Get();
    r.Tagesverluste = b.Operation.DailyLosses;
    r.Hilfsleistung = b.Operation.AuxiliaryPower;
    // Temperatures and load factors get a year of 0, because twelve months at 20 degrees would
    // otherwise appear as 240. The heating hours in between do add up to a year.
    r.Innentemperatur = TBKMonatswert(b.Operation.InteriorTemperature, 0.0f);
    r.Heizzeit = TBKMonatswert(b.Operation.HeatingHours);
    r.Belastung = TBKMonatswert(b.Operation.LoadFactor, 0.0f);
    return r;
}

TBKErzeugermonate TBKObjekt::Erzeugermonate() const
{
    const k18599::GeneratorResults& g = as<k18599::Generator>("Erzeugermonate").Results;
    return {TBKMonatswert(g.MonthlyLosses), TBKMonatswert(g.MonthlyAuxiliary), TBKMonatswert(g.MonthlyRecoverableLosses),
            TBKMonatswert(g.MonthlyHeatingHeat), TBKMonatswert(g.MonthlyDHWHeat)};
}

TBKFernwaermewerte TBKObjekt::Fernwaermewerte() const
{
    const auto& o = as<k18599::DistrictHeatingStation>("Fernwaermewerte").Operation;
    // The two monthly temperature series carry no yearly figure; their year is 0 and should not be
    // shown as a result.
    return {o.CoefficientD, o.CoefficientB, o.CoefficientH, o.MeanPrimaryTemperature,
            TBKMonatswert(o.StationTemperature, 0.0f), TBKMonatswert(o.SecondaryTemperature, 0.0f)};
}

TBKSorptionswerte TBKObjekt::Sorptionswerte() const
{
    const auto& o = as<k18599::SorptionHeatPump>("Sorptionswerte").Operation;
    return {o.HeatingEfficiency, o.DHWEfficiency,  o.StandbyPower,   o.MeanPower,
            o.HeatingFinalEnergy, o.HeatingAuxiliary, o.DHWFinalEnergy, o.DHWAuxiliary};
}

// Combines the unit's own data with what its operation produced. Everything read through Operation
// comes from the calculation and depends on a finished run.
TBKKWKwerte TBKObjekt::KWKwerte() const
{
    const auto& c = as<k18599::CHPUnit>("KWKwerte");
    TBKKWKwerte r;
    r.Art = short(c.MicroCHPKind());
    r.Belastungsgrad = c.CoverageShareKappa().Get();
    r.Stromkennzahl = c.PowerToHeatRatio().Get();
    r.Nutzungsgrad = c.OverallEfficiency();
    r.Netzverluste = c.AdditionalNetworkLosses();
    r.Netznutzungsgrad = c.Operation.NetworkEfficiency;
    r.Feuerungsleistung = c.FiringPower();
    r.Puffervolumen = c.MicroCHPBufferVolume();
    r.ThermischeLeistung = c.MicroCHPThermalPower();
    r.Strom = c.Operation.Electricity;
    r.fp = c.Operation.PrimaryEnergyFactor;
    r.fHsHi = c.Operation.GrossToNet;
    r.WaermeHeizung = TBKMonatswert(c.Operation.HeatingHeat);
    r.WaermeTW = TBKMonatswert(c.Operation.DHWHeat);
    r.AbgabeHeizung = TBKMonatswert(c.Operation.HeatingOutput);
    r.AbgabeTW = TBKMonatswert(c.Operation.DHWOutput);
    return r;
}

TBKSolarheizwerte TBKObjekt::Solarheizwerte() const
{
    const auto& g = as<k18599::SolarGenerator>("Solarheizwerte");
    // Yield and coverage bring their year from the kernel. The collector factor has none, so its
    // year is 0.
    return {TBKMonatswert(g.HeatingYield, g.AnnualHeatingYield), TBKMonatswert(g.HeatingCoverage, g.AnnualHeatingCoverage),
            TBKMonatswert(g.CollectorFactor, 0.0f)};
}

float TBKObjekt::Leistungsregelfaktor() const
{
    return as<k18599::HallHeaterType>("Leistungsregelfaktor").ControlFactor;
}

float TBKObjekt::Raumhoehe() const
{
    return as<k18599::HeatEmissionType>("Raumhoehe").Height;
}

// teil selects the part: 1 heat recovery, 2 steam humidifier, 3 water humidifier. Any other number
// answers false and does not throw. The three part queries further down use the same numbers.
bool TBKObjekt::HatRLTKomponente(int teil) const
{
    const auto& u = as<k18599::AirHandlingGenerationUnit>("HatRLTKomponente");
    switch (teil) {
    case 1: return u.HeatRecovery().Set;
    // Presence of the steam humidifier is read from its fuel kind: 0 is a valid kind and a
    // negative value means there is none. The other two parts have a Set flag.
    case 2: return u.SteamHumidifier().FuelKind >= 0;
    case 3: return u.WaterHumidifier().Set;
    default: return false;
    }
}

// Hot-water and heating yields are tested separately, so a collector can answer
// SimulierterErtrag() and still throw here.
float TBKObjekt::SimulierterErtragHeizung() const
{
    const auto& g = as<k18599::SolarGenerator>("SimulierterErtragHeizung");
    if (!g.HeatingYields())
        Unsupported(g.ID(), "SimulierterErtragHeizung");
    return g.HeatingYields()->fValue();
}

TBKLueftungsgeraetwerte TBKObjekt::Lueftungsgeraetwerte() const
{
    const auto& f = as<k18599::ResidentialVentilationUnit>("Lueftungsgeraetwerte").Figures;
    return {f.GroundExchangerSurcharge, f.DefrostFactor,    f.HeatLossFactor, f.AirtightnessFactor,
            f.PreheatingDegreeHours,    f.ControlAuxiliary, f.FanAuxiliary,   f.PreheatingAuxiliary};
}

TBKWarmluftwerte TBKObjekt::Warmluftwerte() const
{
    const auto& t = as<k18599::AirEmissionType>("Warmluftwerte");
    return {t.OverallEfficiency, t.ControllerPower};
}

TBKKaelteuebergabewerte TBKObjekt::Kaelteuebergabewerte() const
{
    const auto& t = as<k18599::CoolingEmissionType>("Kaelteuebergabewerte");
    return {t.TransferEfficiency, t.DehumidificationEfficiency, t.SecondaryFanEnergy};
}

// The type object answers with the efficiencies, the emission itself with the fan factor and the
// losses. One call fills only one half of the record, so a report needs both objects for all of
// it.
TBKLuftuebergabewerte TBKObjekt::Luftuebergabewerte() const
{
    const k18599::SystemObject& o = object("Luftuebergabewerte");
    TBKLuftuebergabewerte r;
    if (const auto* t = dynamic_cast<const k18599::AirEmissionType*>(&o)) {
        r.NutzungsgradHeizen = t->HeatingEfficiency;
        r.NutzungsgradKuehlen = t->CoolingEfficiency;
    } else if (const auto* e = dynamic_cast<const k18599::AirEmission*>(&o)) {
        r.Ventilatorfaktor = e->Results.FanEnergyFactor;
        r.Waermeverlust = e->Results.HeatLoss;
        r.Kaelteverlust = e->Results.ColdLoss;
    } else {
        Unsupported(o.ID(), "Luftuebergabewerte");
    }
    return r;
}

TBKLuftkanalwerte TBKObjekt::Luftkanalwerte() const
{
    const auto& f = as<k18599::AirHandlingDistribution>("Luftkanalwerte").Results;
    return {f.OutsideSurface, f.HeatingLossFactor, f.CoolingLossFactor, f.HeatLoss, f.ColdLoss};
}

// The parts of an air-handling unit: a unit without the part asked for raises.
TBKWaermerueckgewinnungwerte TBKObjekt::Waermerueckgewinnung() const
{
    // The cast runs before the part test, so an object of the wrong class is reported as such; a
    // fitting unit without the part throws in the next step.
    const auto& u = as<k18599::AirHandlingGenerationUnit>("Waermerueckgewinnung");
    if (!HatRLTKomponente(1))
        Unsupported(u.ID(), "Waermerueckgewinnung");
    return {u.Parts.HeatRecoveryDesignFlow, u.Parts.HeatRecoveryDrivePower};
}

TBKDampfbefeuchterwerte TBKObjekt::Dampfbefeuchter() const
{
    const auto& u = as<k18599::AirHandlingGenerationUnit>("Dampfbefeuchter");
    if (!HatRLTKomponente(2))
        Unsupported(u.ID(), "Dampfbefeuchter");
    // The carrier comes from the humidifier's own data and the factor from the calculated parts.
    // The test for part 2 makes sure a humidifier is really there.
    return {u.Parts.SteamFinalEnergyFactor, u.SteamHumidifier().EnergyCarrierID};
}

TBKWasserbefeuchterwerte TBKObjekt::Wasserbefeuchter() const
{
    const auto& u = as<k18599::AirHandlingGenerationUnit>("Wasserbefeuchter");
    if (!HatRLTKomponente(3))
        Unsupported(u.ID(), "Wasserbefeuchter");
    return {u.Parts.HumidifierDesignFlow, u.Parts.HumidifierPumpPower, u.Parts.HumidifierPartLoadFactor};
}

TBKObjekt TBKObjekt::Pumpe(const std::string& id) const
{
    if (Art() != bkVerteilung)
        Unsupported(object("Pumpe").ID(), "Pumpe");
    return make(as<k18599::Distribution>("Pumpe").Pumps.Find(id), bkPumpe);
}

// Primary and recooling pumps belong to the cooling unit directly and not to a distribution. No
// tag test is needed, as the cast already refuses anything that is not a CoolingUnit.
TBKObjekt TBKObjekt::Primaerpumpe(const std::string& id) const
{
    return make(as<k18599::CoolingUnit>("Primaerpumpe").PrimaryPumps.Find(id), bkPumpe);
}

TBKObjekt TBKObjekt::Rueckkuehlpumpe(const std::string& id) const
{
    return make(as<k18599::CoolingUnit>("Rueckkuehlpumpe").RecoolingPumps.Find(id), bkPumpe);
}

// The index is zero-based, and an empty list has no valid one. The reference points into the list
// and ends with it.
const TBKObjekt& TBKListe::Item(int i) const
{
    if (i < 0 || i >= Count())
        EKernelException::Throw(Q("Rechenkern: Die Liste hat kein Element %1 (%2 Elemente).").arg(i).arg(Count()));
    return m_items[std::size_t(i)];
}

// --- On-site electricity --------------------------------------------------------------------

TBKStromerzeugung::TBKStromerzeugung(std::shared_ptr<const k18599::DIN18599Building> owner,
                                     const k18599::ElectricityGeneration* generation)
    : m_owner(std::move(owner)), m_generation(generation)
{
}

// Tells two failures apart: without any electricity generation it throws, while an identity that
// is unknown gives an empty wrapper that throws at its first query.
TBKObjekt TBKStromerzeugung::find(const std::string& id, TBKArt art) const
{
    if (!m_generation)
        Missing("Stromerzeugung");
    const k18599::Generator* g = m_generation->List.Find(id);
    // An object of another kind under that identity is no answer to this look-up.
    return g && GeneratorArt(*g) == art ? TBKObjekt(m_owner, g, art) : TBKObjekt();
}

TBKObjekt TBKStromerzeugung::PV(const std::string& id) const { return find(id, bkPV); }
TBKObjekt TBKStromerzeugung::Wind(const std::string& id) const { return find(id, bkWind); }

// Returns the first battery in the list; any further one is reachable only through Liste(). No
// battery gives an empty wrapper, not an exception.
TBKObjekt TBKStromerzeugung::Batterie() const
{
    if (!m_generation)
        Missing("Batterie");
    for (const auto& g : m_generation->List)
        if (GeneratorArt(*g) == bkBatterie)
            return TBKObjekt(m_owner, g.get(), bkBatterie);
    return TBKObjekt();
}

// Each element gets its own tag, so a reader can sort the list into PV, wind, battery and other
// generators.
TBKListe TBKStromerzeugung::Liste() const
{
    if (!m_generation)
        Missing("Stromerzeugung");
    std::vector<TBKObjekt> out;
    for (const auto& g : m_generation->List)
        out.emplace_back(m_owner, g.get(), GeneratorArt(*g));
    return TBKListe(std::move(out));
}

// --- Zones and carriers ---------------------------------------------------------------------

const k18599::P0Zone& TBKZone::zone() const
{
    if (!m_zone)
        Missing("Zone");
    return *m_zone;
}

const std::string& TBKZone::ID() const { return zone().ID(); }
const std::string& TBKZone::Name() const { return zone().Name(); }

float TBKZone::Bezugsflaeche() const
{
    // The getters of the zone's parts are the kernel's non-const ones; the view only reads.
    return const_cast<k18599::P0Zone&>(zone()).GetGeometry().NetFloorArea();
}

const k18599::EnergyCarrierResult& TBKEnergietraeger::carrier() const
{
    if (!m_carrier)
        Missing("Energietraeger");
    return *m_carrier;
}

const std::string& TBKEnergietraeger::ID() const { return carrier().ID(); }
float TBKEnergietraeger::Primaerenergiefaktor() const { return carrier().PrimaryEnergyFactor(); }
float TBKEnergietraeger::CO2Faktor() const { return carrier().CO2Factor(); }

TBKMonatswert TBKEnergietraeger::Endenergie() const
{
    // The getter is non-const in the kernel, as with the zone geometry. The totals are only read
    // and copied into the returned value.
    return TBKMonatswert(const_cast<k18599::EnergyCarrierResult&>(carrier()).GetTotals().Total());
}

// --- Building -------------------------------------------------------------------------------

TBKGebaeude::TBKGebaeude(std::shared_ptr<const k18599::DIN18599Building> building) : m_building(std::move(building)) {}

const k18599::DIN18599Building& TBKGebaeude::building() const
{
    if (!m_building)
        Missing("Gebaeude");
    return *m_building;
}

// Throws when the building has no systems, before any list is touched. The look-ups below can
// therefore use the reference without a check.
const k18599::BuildingSystems& TBKGebaeude::systems() const
{
    const k18599::BuildingSystems* s = building().GetSystems();
    if (!s)
        Missing("Anlagentechnik");
    return *s;
}

// The pointer is passed on unchecked; if it is null, TBKZone::zone() reports it at the first
// query.
TBKZone TBKGebaeude::Zone(const std::string& id) const { return TBKZone(m_building, building().GetZone(id)); }
int TBKGebaeude::ZonenAnzahl() const { return building().GetZones().Count(); }

TBKZone TBKGebaeude::ZoneItem(int i) const
{
    // The index is not tested here. A null from the list is taken as out of range and reported at
    // once, with the index in the message.
    const k18599::P0Zone* z = building().GetZones().Item(i);
    if (!z)
        EKernelException::Throw(Q("Rechenkern: Die Zonenliste hat kein Element %1.").arg(i));
    return TBKZone(m_building, z);
}

// Stands for the look-ups that follow: the result of Find() goes into the wrapper unchecked, so an
// unknown identity raises at the first query and the message names that query, not the identity.
TBKObjekt TBKGebaeude::Heizkreis(const std::string& id) const
{
    return TBKObjekt(m_building, systems().HeatingCircuits.Find(id), bkHeizkreis);
}

TBKObjekt TBKGebaeude::TWKreis(const std::string& id) const
{
    return TBKObjekt(m_building, systems().DHWCircuits.Find(id), bkTWKreis);
}

// The residential circuits are searched first, so an identity that occurs in both lists gives the
// residential one. Both results carry the same tag.
TBKObjekt TBKGebaeude::Luftkreis(const std::string& id) const
{
    const k18599::BuildingSystems& s = systems();
    const k18599::Circuit* c = s.ResidentialAirCircuits.Find(id);
    return TBKObjekt(m_building, c ? c : s.AirCircuits.Find(id), bkLuftkreis);
}

TBKObjekt TBKGebaeude::Raumkuehlkreis(const std::string& id) const
{
    return TBKObjekt(m_building, systems().ChilledWaterCircuits.Find(id), bkRaumkuehlkreis);
}

TBKObjekt TBKGebaeude::Kuehlkreis(const std::string& id) const
{
    return TBKObjekt(m_building, systems().DwellingCoolingCircuits.Find(id), bkKuehlkreis);
}

// Shares the tag bkKuehlkreis with the dwelling cooling circuits, so the tag does not tell which
// list a circuit came from.
TBKObjekt TBKGebaeude::RLTKuehlkreis(const std::string& id) const
{
    return TBKObjekt(m_building, systems().AirChilledWaterCircuits.Find(id), bkKuehlkreis);
}

TBKObjekt TBKGebaeude::RLTHeizkreis(const std::string& id) const
{
    // A dwelling's ventilation unit first, then the air-handling units of the other projects.
    if (const k18599::Circuit* c = systems().VentilationHeatingCircuits.Find(id))
        return TBKObjekt(m_building, c, bkHeizkreis);
    return TBKObjekt(m_building, systems().AirHeatingCircuits.Find(id), bkHeizkreis);
}

// Tagged as a heating circuit like the ones for rooms; Auslegung() goes by the class as well and
// gives marks where no design temperatures are kept.
TBKObjekt TBKGebaeude::AbsorptionsHeizkreis(const std::string& id) const
{
    return TBKObjekt(m_building, systems().AbsorptionHeatingCircuits.Find(id), bkHeizkreis);
}

TBKObjekt TBKGebaeude::Heizeinheit(const std::string& id) const
{
    return TBKObjekt(m_building, systems().HeatingUnits.Find(id), bkHeizeinheit);
}

TBKObjekt TBKGebaeude::TWEinheit(const std::string& id) const
{
    return TBKObjekt(m_building, systems().DHWUnits.Find(id), bkTWEinheit);
}

// Here the tag does record which list answered: bkLueftungseinheit for a ventilation unit,
// bkRLTEinheit for an air-handling unit. The first list wins if an identity is in both.
TBKObjekt TBKGebaeude::Lueftungseinheit(const std::string& id) const
{
    const k18599::BuildingSystems& s = systems();
    if (const k18599::GenerationUnit* u = s.VentilationUnits.Find(id))
        return TBKObjekt(m_building, u, bkLueftungseinheit);
    return TBKObjekt(m_building, s.AirHandlingUnits.Find(id), bkRLTEinheit);
}

TBKObjekt TBKGebaeude::Kaelteeinheit(const std::string& id) const
{
    return TBKObjekt(m_building, systems().CoolingUnits.Find(id), bkKaelteeinheit);
}

// All type objects share one tag. Which queries they answer, such as Waermepumpentyp() or
// Warmluftwerte(), is decided by their class alone.
TBKObjekt TBKGebaeude::Typobjekt(const std::string& id) const
{
    return TBKObjekt(m_building, systems().TypeObjects.Find(id), bkTypobjekt);
}

TBKEnergietraeger TBKGebaeude::Energietraeger(const std::string& id) const
{
    // The kernel's getter for the energy results is non-const, hence the cast. A null carrier is
    // stored as it is and reported by TBKEnergietraeger::carrier().
    auto& b = const_cast<k18599::DIN18599Building&>(building());
    return TBKEnergietraeger(m_building, b.GetEnergyResults().GetEnergyCarrier(id));
}

TBKStromerzeugung TBKGebaeude::Stromerzeugung() const
{
    // Electricity is a member of the systems, so this pointer is never null. It points into the
    // building, which is why the owner is passed along.
    return TBKStromerzeugung(m_building, &systems().Electricity);
}

// The total is the kernel's own figure and is not added up from the five uses, so a report should
// not assume that they sum to it exactly.
TBKPrimaerenergie TBKGebaeude::Primaerenergie() const
{
    auto& r = const_cast<k18599::DIN18599Building&>(building()).GetPrimaryEnergyResults();
    TBKPrimaerenergie p;
    p.Gesamt = r.Total();
    p.Heizung = r.GetByUse().Heating();
    p.Kuehlung = r.GetByUse().Cooling();
    p.Trinkwarmwasser = r.GetByUse().DHW();
    p.Beleuchtung = r.GetByUse().Lighting();
    p.Lueftung = r.GetByUse().Ventilation();
    return p;
}
