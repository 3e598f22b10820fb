/*
 * Copies the results of a calculated building out of the calculation kernel into plain report
 * records: per zone, per zone and month, and for the whole building. The zone views go through one
 * checked lookup on the shared building pointer, so a missing building or unknown zone raises an
 * error there, while the simple queries answer false or an empty text instead. Where the kernel
 * has no value, the field takes a mark from NotComputed with a name and a reason, so that a reader
 * does not take a gap for a calculated zero. The building must have been calculated beforehand;
 * nothing here starts a calculation.
 */
#include "calc/BerichtZonen.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "kernel/Systems.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"

#include <QString>

#include <cmath>

namespace {

using namespace k18599;

// Decodes the literal as UTF-8, which the umlauts in the messages depend on.
QString Q(const char* text) { return QString::fromUtf8(text); }

// Builds one day balance for either the heating or the cooling view. Sinks, sources and their
// ratio come out the same in both views; the flag only selects parameter, utilisation factor and
// demand.
TBKTagesbilanz Tag(const DayTypeBalance& d, bool kuehlung)
{
    TBKTagesbilanz t;
    // The kernel's balance keeps three sinks and two sources; the flows to and from neighbouring
    // zones are in its transmission sinks and internal sources, so the remaining parts are not
    // formed apart and the totals are the sums of what it keeps.
    const QString getrennt = Q("keine Berechnungsmethode: die Bilanz des Rechenkerns weist diesen Anteil nicht "
                               "gesondert aus");
    t.Senken = {d.TransmissionSinks(), d.VentilationSinks(), d.SolarSinks(),
                NotComputed(Q("innere Wärmesenken"), getrennt), NotComputed(Q("weitere Wärmesenken"), getrennt)};
    t.Quellen = {d.InternalSources(), d.SolarSources(), NotComputed(Q("Wärmequellen aus Transmission"), getrennt),
                 NotComputed(Q("Wärmequellen aus Lüftung"), getrennt)};
    // Adds only the entries the kernel supplies. The remaining entries hold marks, and adding one
    // would spoil the total. The indices therefore have to follow the order of the lists above.
    t.SenkenGesamt = t.Senken[0] + t.Senken[1] + t.Senken[2];
    t.QuellenGesamt = t.Quellen[0] + t.Quellen[1];
    // Ratio of sources to sinks: sinks of 10, 5 and 1 with sources of 4 and 4 give 8 / 16 = 0.5. A
    // day without sinks gets 0 instead of a division by zero.
    t.Gamma = t.SenkenGesamt != 0 ? t.QuellenGesamt / t.SenkenGesamt : 0.0f;
    t.Parameter2 = kuehlung ? d.CoolingUtilisationParameter() : d.UtilisationParameter();
    t.Dritte = NotComputed(Q("dritte Energie der Tagesbilanz"),
                           Q("keine Berechnungsmethode: die Tagesbilanz des Rechenkerns bildet den Bedarf allein aus "
                             "Wärmesenken und Wärmequellen"));
    t.Eta = kuehlung ? d.CoolingUtilisationFactor() : d.UtilisationFactor();
    t.Bedarf = kuehlung ? d.CoolingDemand() : d.HeatingDemand();
    // Has to come after the assignments above, because it replaces the three cooling values just
    // read. The heating view is never touched by it.
    if (kuehlung && !d.CoolingBalanced()) {
        const QString grund = Q("keine Berechnungsmethode: die Monatsbilanz der Wohngebäude bildet keine Kühlbilanz");
        t.Parameter2 = NotComputed(Q("Parameter a der Kühlbilanz"), grund);
        t.Eta = NotComputed(Q("Ausnutzungsgrad der Kühlbilanz"), grund);
        t.Bedarf = NotComputed(Q("Kühlbedarf der Kühlbilanz"), grund);
    }
    return t;
}

// The monthly mean irradiances on the element's plane, from the climate the balance takes:
// the orientation and tilt of the element, as the balance reads them for its windows. A climate
// that lacks a case raises.
std::array<float, 12> Strahlung(const CoP10ClimaticZone& klima, const P2ConstructionElement& e)
{
    std::array<float, 12> s{};
    try {
        // Months count from 0. The orientation is rounded to the nearest whole number for the
        // lookup, so 89.6 is looked up as 90, while the tilt is passed on unrounded.
        for (int m = 0; m < 12; ++m)
            s[std::size_t(m)] = Irradiance(klima, int(std::lround(e.Orientation())), e.Tilt(), m);
    } catch (const KernelError& err) {
        // Turns the kernel's error into the program's own exception and adds the element's name,
        // so the message says which element lacks its climate case.
        EKernelException::Throw(Q("Rechenkern: Keine Einstrahlung für das Bauteil \"%1\": %2")
                                    .arg(QString::fromStdString(e.Name()), QString::fromStdString(err.Message())));
    }
    return s;
}

}  // namespace

// The lookup behind Daten and Monat. It returns a reference and so relies on Throw not returning:
// both pointers are dereferenced right after their checks.
const P0Zone& TBKZonen::zone(const std::string& id) const
{
    if (!m_building)
        EKernelException::Throw(Q("Rechenkern: Das Gebäude ist nicht berechnet."));
    const P0Zone* z = m_building->GetZone(id);
    if (!z)
        EKernelException::Throw(Q("Rechenkern: Die Zone \"%1\" ist im Gebäude nicht vorhanden.").arg(QString::fromStdString(id)));
    return *z;
}

bool TBKZonen::Hat(const std::string& id) const { return m_building && m_building->GetZone(id); }

// Never raises, unlike the checked lookup. An empty result can mean no building, no such zone or a
// zone without a name; Hat tells the first two from the last.
std::string TBKZonen::Name(const std::string& id) const
{
    const P0Zone* z = m_building ? m_building->GetZone(id) : nullptr;
    return z ? z->Name() : std::string();
}

// Fills the zone record in two stages: first the values of the zone itself, then a pass over its
// construction elements that also accumulates areas and transmission coefficients. Optional kernel
// records are tested for null, and without one the fields concerned keep their initial values
// unless a mark is set.
TBKZonendaten TBKZonen::Daten(const std::string& id) const
{
    // The kernel's getters of the zone parts are not const; the view only reads.
    P0Zone& z = const_cast<P0Zone&>(zone(id));
    const DIN18599Building& b = *m_building;
    TBKZonendaten d;
    d.ID = z.ID();
    d.Name = z.Name();
    const P0ZoneResultsParameter& p = z.GetResultsParameter();
    d.Beheizt = p.IsHeated();
    d.Gekuehlt = p.IsCooled();
    d.Unkonditioniert = p.IsUnconditioned();
    P0ZoneVentilation& vent = z.GetVentilation();
    d.MechBelueftet = vent.GetVentilationUnit() != nullptr;
    d.HatErgebnisse = z.GetResultsZone() != nullptr;
    if (const P8Results* dhw = z.GetDHWResults())
        d.Qw = const_cast<P8Results*>(dhw)->GetEnergy().B();
    // The building has a hot-water demand, its zone's share was never written.
    const bool warmwasser = const_cast<DIN18599Building&>(b).GetNetEnergyResults().DHW() > 0;
    // A zero stays as a real result only if neither the building nor the zone has a hot-water
    // demand. With a building demand of 1200 and a zone value of 0, the zone gets the mark.
    if (d.Qw == 0 && (warmwasser || z.GetBoundaryConditions().DHWDemandCount() > 0))
        d.Qw = NotComputed(Q("Warmwasserbedarf der Zone Q_w"), Q("der Rechenkern übergibt den Wert der Zone noch nicht"));
    d.Aussenwand = p.FacadeArea();
    d.Cwirk = z.HeatCapacity();
    d.CKlasse = z.CWMode();
    // These values exist only once the zone has results. HatErgebnisse, set from the same pointer,
    // lets the reader tell an unfilled value from a calculated one.
    if (P2ResultsZone* r = z.GetResultsZone()) {
        d.Heizstunden = r->GetMonthlyBalances()->HeatingHoursPerYear();
        d.HT = r->GetTransmission().HT();
        d.HWB = r->GetTransmission().HWB();
    }
    if (const SupplyResults* s = z.GetSupplyResults())
        d.Wrv = s->VentilationAuxiliary();
    P0Geometry& g = z.GetGeometry();
    d.Ve = g.GrossVolume();
    d.V = g.NetVolume();
    d.ANGF = g.NetFloorArea();
    d.Wohnflaeche = g.LivingArea();
    d.Laenge = g.Length();
    d.Breite = g.Width();
    d.Geschosshoehe = g.StoreyHeight();
    d.Geschosse = g.NumberOfStoreys();
    d.Fassade = p.FacadeArea();
    P0ZoneBoundaryConditions& bc = z.GetBoundaryConditions();
    d.GekuehlteFlaeche = bc.CooledArea();
    d.WRGDusche = bc.HasHeatRecoveryShower();
    d.Bedarfsgefuehrt = bc.RVIsDemandDepending();
    d.N50 = vent.N50();
    d.WRG = vent.HeatRecoveryCredit();
    d.LuftHeizung = vent.GetAirHandlingUnit().AirConditioning() != 0;
    if (const VentilationUnit* u = vent.GetVentilationUnit())
        d.LuftwechselMech = u->MechanicalAirChange();
    // Without a profile in the building, the same eight fields filled here all receive one mark in
    // the other branch. A field added to one branch belongs in the other as well.
    if (const CoP10UserProfile* up = b.GetUserProfile(bc.ProfileID())) {
        d.Profil.Nutzungsstunden = up->DailyUsageTime();
        d.Profil.Nutzungstage = up->AnnualUsageDays();
        d.Profil.Lueftungsstunden = up->VentilationTime();
        d.Profil.Betriebstage = up->AnnualOperatingDaysHVAC();
        d.Profil.Heizstunden = up->HeatingTime();
        d.Profil.Heizsollwert = up->HeatingSetpoint();
        d.Profil.Absenkung = up->SetbackTemperatureDifference();
        d.Profil.InterneGewinne = up->InternalGainsPersons() + up->InternalGainsEquipment();
    } else {
        // The catalogue's profiles stay with the calculation's tables: the zone does not hold them.
        const float mark = NotComputed(Q("Werte des Nutzungsprofils der Zone"),
                                       Q("die Werte eines Katalog-Nutzungsprofils liegen dem Bericht nicht vor"));
        d.Profil.Nutzungsstunden = d.Profil.Nutzungstage = d.Profil.Lueftungsstunden = d.Profil.Betriebstage = mark;
        d.Profil.Heizstunden = d.Profil.Heizsollwert = d.Profil.Absenkung = d.Profil.InterneGewinne = mark;
    }
    // Stands outside the branches because it comes from the zone's boundary conditions and is at
    // hand even for a catalogue profile.
    d.Profil.Teilbeheizung = bc.PartialHeatingRatio();
    // The specific demand of the zone's hot-water parameter set; a building with a demand whose
    // zone holds none (a catalogue profile's) has it not at hand.
    const CoP10ApproximateDHWDemandParameter* q =
        bc.DHWDemandCount() > 0 ? b.GetDHWDemandParameter(bc.GetDHWDemand(0).ParameterID()) : nullptr;
    // Only the first demand entry of the zone is consulted. The pointer is null both without an
    // entry and when the building holds no matching parameter set; the mark is then set only if
    // there is a demand at all.
    if (q)
        d.Profil.TWWert = q->SpecificDemand();
    else if (warmwasser || bc.DHWDemandCount() > 0)
        d.Profil.TWWert = NotComputed(Q("Warmwasserbedarf nach Nutzungsprofil"),
                                      Q("die Werte eines Katalog-Nutzungsprofils liegen dem Bericht nicht vor"));
    d.Erdreich.Gw = b.GetGroundProperties().Gw();
    // The program gives every building it calculates its climate; one without reads no
    // irradiance (0).
    const CoP10ClimaticZone* klima = b.GetClimaticZone();

    for (const auto& e : z.GetConstructionElements()) {
        TBKBauteil t;
        t.Name = e->Name();
        t.Flaeche = e->Area();
        t.Randbedingung = e->GetBoundary();
        // Takes the first named side that is not this zone. For an element between Z1 and Z2, the
        // view of Z1 gives Z2 and the view of Z2 gives Z1. Without another zone the field stays
        // empty.
        for (const std::string& n : {e->BoundaryZoneA(), e->BoundaryZoneB()})
            if (!n.empty() && n != z.ID() && t.Nachbarzone.empty())
                t.Nachbarzone = n;
        if (const P2ResultsParameterConstructionElement* r = e->GetResultsParameter()) {
            t.U = r->U();
            t.Fx = r->Fx();
        }
        if (const P2ResultsTransmissionAndSolar* tr = e->GetTransmissionResults())
            t.H = tr->H2();
        if (const P2ResultsTransmissionAndSolar* wb = e->GetThermalBridgeResults())
            t.Huellart = wb->Kind();
        const P2TemperatureCorrectionFactor& tc = e->GetTemperatureCorrection();
        // Boundary 3 alone is not enough: an element whose correction factor was taken from the
        // table is not flagged.
        t.Erdreich = t.Randbedingung == 3 && !tc.FxFromTable();
        t.Erdreichfall = tc.FxCase();
        // Needs Fx and H from the result records read above. It is formed for every element,
        // whatever its boundary.
        t.HErdreich = t.Fx * t.H;
        t.Solar = t.Randbedingung == 1;
        float fensterflaeche = 0;
        std::array<float, 12> strahlung{};
        // Queried only for elements with windows, since Strahlung raises when the climate lacks
        // the case. An element without windows thus cannot stop the report over irradiance that
        // nobody reads.
        if (klima && e->GetWindows().Count() > 0)
            strahlung = Strahlung(*klima, *e);
        for (const auto& w : e->GetWindows()) {
            TBKFenster f;
            f.Name = w->Name();
            f.Flaeche = w->Area();
            // Without a window type, U, FF and G keep their initial values, and that U also enters
            // the transmission sum below.
            if (const P0WindowType* wt = b.GetWindowType(w->WindowTypeID())) {
                f.U = wt->U();
                f.FF = wt->FrameFactor();
                f.G = wt->G();
            }
            f.Sonnenschutz = w->SolarProtection() != 0;
            f.GTot = w->GTot();
            f.FV = w->Fv();
            const P2WindowSolarResults& solar = w->GetSolarResults();
            f.GEff = solar.EffectiveSolarFactor();
            f.G2 = solar.GetTransmittance().GEff();
            // A window whose solar record the balance never wrote.
            if (f.GEff == 0 && f.G2 == 0)
                f.GEff = f.G2 = NotComputed(Q("solare Kennwerte und Gewinne der Fenster"),
                                            Q("der Rechenkern übergibt diese Werte noch nicht"));
            // All windows of an element lie in its plane and share its twelve monthly values.
            f.Strahlung = strahlung;
            fensterflaeche += f.Flaeche;
            t.Fenster.push_back(std::move(f));
        }
        // Sums of the zone: envelope area, thermal-bridge reference area, the transmission
        // coefficients by side (windows at the element's side, F_x applied).
        d.A += t.Flaeche + fensterflaeche;
        if (t.Huellart != 0)
            d.AWB += t.Flaeche + fensterflaeche;
        // Windows in elements that are not vertical are left out of this sum, though they do count
        // in the envelope area.
        if (t.Randbedingung == 1 && e->Vertical())
            d.Fenster += fensterflaeche;
        // The element's factor applies to its windows too. With Fx 0.5, H 10 and one window of U
        // 1.2 and area 5, h is 0.5 * 10 + 0.5 * 1.2 * 5 = 8.
        float h = t.Fx * t.H;
        for (const TBKFenster& f : t.Fenster)
            h += t.Fx * f.U * f.Flaeche;
        // Each element's h goes into exactly one sum, and the order of the tests decides which.
        // Boundary 3 wins over any kind. Kind 1 with Fx 0.8 goes to HTiu, with Fx 1 to HTD; the
        // limit just below 1 absorbs float rounding. Kinds not named here end in HTiz.
        if (t.Huellart == 3 || t.Randbedingung == 3)
            d.HTs += h;
        else if (t.Huellart == 2 || (t.Huellart == 1 && t.Fx < 0.99999f))
            d.HTiu += h;
        else if (t.Huellart == 1)
            d.HTD += h;
        else
            d.HTiz += h;
        // The element is moved away here, so everything that reads t or its windows has to come
        // before.
        d.Bauteile_.push_back(std::move(t));
    }
    d.Bauteile = int(d.Bauteile_.size());
    return d;
}

// Collects one month of a zone, counted from 0 to 11. Zone, month and results are checked in that
// order, so an unknown zone is reported before a bad month.
TBKZonenmonat TBKZonen::Monat(const std::string& id, int month) const
{
    const P0Zone& z = zone(id);
    if (month < 0 || month > 11)
        EKernelException::Throw(Q("Rechenkern: Den Monat %1 gibt es nicht (0 bis 11).").arg(month));
    P2ResultsZone* r = z.GetResultsZone();
    if (!r)
        EKernelException::Throw(Q("Rechenkern: Die Zone \"%1\" hat keine Ergebnisse.").arg(QString::fromStdString(z.Name())));
    TBKZonenmonat m;
    const P0ZoneResultsParameter& p = z.GetResultsParameter();
    m.Nutzungstage = p.GetUsageDays().Month(month);
    m.Nichtnutzungstage = p.GetNonUsageDays().Month(month);
    const MonthBalance& mb = r->GetMonthlyBalances()->Item(month);
    // Each day type is read twice, once per view, because heating and cooling differ in factor and
    // demand over the same sinks and sources.
    m.HeizungN = Tag(mb.GetUsageDay(), false);
    m.HeizungNN = Tag(mb.GetNonUsageDay(), false);
    m.KuehlungN = Tag(mb.GetUsageDay(), true);
    m.KuehlungNN = Tag(mb.GetNonUsageDay(), true);
    // Fills the nine coefficients in a fixed order, which readers of the array depend on. Entry 0
    // belongs to the zone and is equal for both day types; entries 6 and 7 hold marks and must not
    // be used in sums.
    const auto coefficients = [&](const DayTypeBalance& day, std::array<float, 9>& k) {
        k[0] = r->GetTransmission().HT();
        k[1] = day.MechanicalCoefficient();
        k[2] = day.InfiltrationAirChange();
        k[3] = day.InfiltrationCoefficient();
        k[4] = day.WindowAirChange();
        k[5] = day.WindowCoefficient();
        const QString grund = Q("keine Berechnungsmethode: der Rechenkern bildet diesen Wert nicht");
        k[6] = NotComputed(Q("Koeffizient der Monatsliste"), grund);
        k[7] = NotComputed(Q("weiterer Koeffizient"), grund);
        k[8] = day.VentilationCoefficient();
    };
    coefficients(mb.GetUsageDay(), m.Koeffizienten);
    coefficients(mb.GetNonUsageDay(), m.KoeffizientenNN);
    m.Wert1 = mb.GetUsageDay().InsideTemperature();
    m.Wert2 = mb.GetNonUsageDay().InsideTemperature();
    return m;
}

// True as soon as one list of units or circuits has an entry; circuits alone suffice. No building
// or no systems gives false without an error.
bool TBKZonen::HatAnlagen() const
{
    const BuildingSystems* s = m_building ? m_building->GetSystems() : nullptr;
    if (!s)
        return false;
    // A braced range needs one common pointer type, so a list of another type cannot simply be
    // added here; the circuits have their own loop.
    for (const auto* list : {&s->HeatingUnits, &s->DHWUnits, &s->AirHandlingUnits, &s->VentilationUnits, &s->CoolingUnits})
        if (list->Count() > 0)
            return true;
    for (const auto* list : {&s->HeatingCircuits, &s->DHWCircuits, &s->ResidentialAirCircuits, &s->AirCircuits})
        if (list->Count() > 0)
            return true;
    return false;
}

// Reads the annual figures of the whole building. The cast only serves getters that are not const;
// nothing is written to the building.
TBKZusammenfassung Zusammenfassung(const DIN18599Building& building)
{
    DIN18599Building& b = const_cast<DIN18599Building&>(building);
    TBKZusammenfassung s;
    PrimaryEnergyResults& p = b.GetPrimaryEnergyResults();
    s.QpGesamt = p.Total();
    s.QpHeizung = p.GetByUse().Heating();
    s.QpKuehlung = p.GetByUse().Cooling();
    s.QpTW = p.GetByUse().DHW();
    s.QpLueftung = p.GetByUse().Ventilation();
    FinalEnergyResults& f = b.GetEnergyResults().GetFinalEnergy();
    FinalEnergyByUse& u = f.GetByUse();
    AuxiliaryResults& aux = u.GetAuxiliary();
    // The total is the kernel's own figure, not the sum of the uses below.
    s.QfGesamt = f.Total();
    // The figures per use include auxiliary energy, while the single figures further down leave it
    // out. Heating parts of 100, 20 and 5 with auxiliary 3 give QfHeizung 128, QfRaumwaerme 100
    // and QfRLT 20; the third part shows up only in the sum.
    s.QfHeizung = u.Heating1() + u.Heating2() + u.Heating3() + aux.Heating();
    s.QfKuehlung = u.Cooling() + aux.Cooling();
    s.QfTW = u.DHW() + aux.DHW();
    s.QfLueftung = u.Ventilation() + aux.Ventilation();
    s.QfRaumwaerme = u.Heating1();
    s.QfRLT = u.Heating2();
    s.QfTWErzeugung = u.DHW();
    s.WRaumHeizung = aux.Heating();
    s.WRaumLuft = aux.Ventilation();
    s.WTW = aux.DHW();
    s.QbHeizung = b.GetNetEnergyResults().Heating().Annual();
    s.QbTW = b.GetNetEnergyResults().DHW();
    return s;
}
