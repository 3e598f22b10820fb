#include "kernel/Navigator.h"

#include "kernel/Balance.h"
#include "kernel/Electricity.h"
#include "kernel/ReferenceBuilding.h"
#include "kernel/Requirements.h"
#include "kernel/Systems.h"
#include "kernel/SystemsChain.h"
#include "kernel/ZoneBalance.h"

#include <map>
#include <optional>

#ifndef K18599_VERSION
#define K18599_VERSION "0.0.0"
#endif

namespace k18599 {

const char* LibraryVersion()
{
    return K18599_VERSION;
}

std::shared_ptr<DIN18599Building> IO::Copy(const DIN18599Building& building) const
{
    return std::make_shared<DIN18599Building>(building);
}

// --- Engine ----------------------------------------------------------------------------------

namespace {

bool IsLawProcedure(Procedure procedure)
{
    return procedure != Procedure::Plain && procedure != Procedure::DIN18599Ver2018 &&
           procedure != Procedure::DIN18599Ver2025;
}

// The climate of the calculation: the building's own; for the law procedures without one, the
// reference climate when the kernel has it. nullptr: no climate, no balance.
const CoP10ClimaticZone* ClimateOf(const DIN18599Building& building, Procedure procedure,
                                   const MethodParameters& parameters)
{
    if (const CoP10ClimaticZone* own = building.GetClimaticZone())
        return own;
    if (!IsLawProcedure(procedure))
        return nullptr;
    for (const CoP10ClimaticZone& zone : parameters.GetClimateData().Zones())
        if (zone.ID() == ReferenceClimateID)
            return &zone;
    return nullptr;
}

// Whether a conditioned zone belongs to the residential group: a dwelling's ventilation, or a
// residential usage profile of the building's own or of the catalogue.
bool ResidentialZone(const DIN18599Building& building, P0Zone& zone, const MethodParameters& parameters)
{
    if (zone.GetVentilation().Residential())
        return true;
    P0ZoneBoundaryConditions& conditions = zone.GetBoundaryConditions();
    if (const CoP10UserProfile* own = building.GetUserProfile(conditions.ProfileID()))
        return own->IsResidential();
    const UsageProfileRow* row = parameters.FindProfile(conditions.CatalogueProfileID());
    return row && row->Residential;
}

// Areas and volumes of the zones' input: the building group of every zone, the reference area
// of the conditioned zones and the residential group among them, whose net volume is the one
// the balance ventilates.
GeometryResults GeometryOf(DIN18599Building& building, const MethodParameters& parameters)
{
    double reference = 0, net = 0, gross = 0;
    double residentialArea = 0, living = 0, residentialGross = 0, residentialNet = 0;
    for (const auto& zone : building.GetZones()) {
        P0Geometry& g = zone->GetGeometry();
        net += g.NetFloorArea();
        gross += g.GrossVolume();
        if (!zone->Conditioned())
            continue;
        reference += g.NetFloorArea();
        if (!ResidentialZone(building, *zone, parameters))
            continue;
        residentialArea += g.NetFloorArea();
        living += g.LivingArea();
        residentialGross += g.GrossVolume();
        const int storeys = g.NumberOfStoreys() > 0 ? g.NumberOfStoreys() : building.GetGeometryData().NumberOfStoreys();
        residentialNet += VentilationVolume(true, g.GrossVolume(), g.NetVolume(), storeys, parameters.BalanceConstants);
    }
    GeometryResults r;
    r.SetReferenceFloorArea(float(reference));
    r.SetNetFloorArea(float(net));
    r.SetGrossVolume(float(gross));
    r.SetResidentialArea(float(residentialArea));
    r.SetResidentialLivingArea(float(living));
    r.SetResidentialGrossVolume(float(residentialGross));
    r.SetResidentialNetVolume(float(residentialNet));
    return r;
}

// What an element's results say of its input: Fx, U and U·A of the opaque part and its side of
// the envelope. Its thermal bridges stay with the zone's H_WB, which holds them all, so the loss
// types count them once.
std::unique_ptr<ElementResults> ElementResultsOf(const DIN18599Building& building, const P0Zone& holder,
                                                 P2ConstructionElement& element, float fx)
{
    auto results = std::make_unique<ElementResults>();
    results->Parameter.SetFx(fx);
    const P2Construction* construction = building.GetConstructionOf(element);
    const double u = construction ? construction->U() : 0.0;
    results->Parameter.SetU(float(u));
    results->Transmission.SetH1(float(u * element.Area()));
    results->Transmission.SetH2(float(u * element.Area()));
    results->ThermalBridge.SetKind(EnvelopeKind(building, holder, element));
    return results;
}

// The final energy of the building: the sum of its carriers'.
void SumFinalEnergy(DIN18599Building& building)
{
    EnergyResults& energy = building.GetEnergyResults();
    double total = 0;
    for (const auto& carrier : energy.GetEnergyCarriers())
        total += carrier->GetTotals().Total().Annual();
    energy.GetFinalEnergy().SetTotal(float(total));
}

std::string ReferenceKind(DIN18599Building& building, const MethodParameters& parameters);

// Results of the right shape: every zone with twelve months of two day types, every element.
// With a climate, every heated zone with elements gets its monthly heating balance; everything
// else stays zero.
void CalculateBalance(DIN18599Building& building, Procedure procedure, EventHandling* events,
                      const MethodParameters& parameters)
{
    struct ZoneOutcome {
        P0Zone* zone;
        std::unique_ptr<ZoneResults> results;
        std::unique_ptr<ZoneHeatingOutcome> heating;
    };
    const CoP10ClimaticZone* climate = ClimateOf(building, procedure, parameters);
    BuildingSystems* systems = building.GetSystems();
    const bool chains = climate && systems && !systems->IsEmpty();
    if (chains)
        ApplyVentilationSystems(building, *systems, parameters);
    std::vector<ZoneOutcome> outcomes;
    bool heatingLoadWarned = false;
    int pass = 0;
    // The day-balance model depends on the building alone: built in the first pass that needs
    // it, each further pass runs it with its own gains.
    std::optional<DayBalanceRun> dayModel;
    std::optional<HeldElements> held;  // of the zones balanced by the month
    // One pass of the zone balance. gains: losses of the services placed in the zones by the last
    // pass of the process chains (kWh a month by zone identity).
    auto balanceZones = [&](const std::map<std::string, MonthSeries>& gains) {
        const bool firstPass = pass++ == 0;
        outcomes.clear();
        outcomes.reserve(std::size_t(building.GetZones().Count()));
        // Non-residential zones are balanced together with the unconditioned zones, by day types.
        std::map<P0Zone*, ZoneHeatingOutcome> dayBalances;
        std::map<P0Zone*, std::unique_ptr<ZoneResults>> dayResults;
        if (climate) {
            Pause();
            std::map<P0Zone*, ZoneResults*> targets;
            for (const auto& zone : building.GetZones())
                if (zone->GetConstructionElements().Count() > 0 && UsesDayBalances(building, *zone, parameters))
                    targets[zone.get()] = (dayResults[zone.get()] = std::make_unique<ZoneResults>()).get();
            if (!targets.empty()) {
                if (!dayModel)
                    dayModel = BuildDayBalanceModel(building, *climate, parameters, IsLawProcedure(procedure));
                dayBalances = CalculateDayBalanceZones(parameters, *dayModel, targets, &gains);
            }
        }
        for (const auto& zone : building.GetZones()) {
            Pause();
            if (firstPass && zone->Conditioned() && zone->GetConstructionElements().Count() == 0 && events)
                events->RaiseWarning({"DIN18599Building",
                                      "Die Zone (" + zone->ID() + ") hat keine Bauteile.", std::string(),
                                      MessageID(CalculatorWarningCategory, ZoneWithoutElementsWarning)});
            ZoneOutcome outcome{zone.get(), std::make_unique<ZoneResults>(), nullptr};
            if (const auto day = dayBalances.find(zone.get()); day != dayBalances.end()) {
                outcome.results = std::move(dayResults[zone.get()]);
                outcome.heating = std::make_unique<ZoneHeatingOutcome>(std::move(day->second));
            } else if (climate && zone->Conditioned() && zone->GetConstructionElements().Count() > 0) {
                const auto own = gains.find(zone->ID());
                if (!held)
                    held = ElementsHeldForZones(building);
                outcome.heating = std::make_unique<ZoneHeatingOutcome>(
                    CalculateZoneHeating(building, *zone, *climate, parameters, *outcome.results,
                                         own == gains.end() ? nullptr : &own->second, &*held));
                // The balance does not need the design value; only the heating load is left out.
                if (outcome.heating->HeatingLoadMissing && events && !heatingLoadWarned) {
                    heatingLoadWarned = true;
                    events->RaiseWarning({"DIN18599Building",
                                          "Der Klimazone \"" + climate->Name() +
                                              "\" fehlt der Auslegungswert A (Norm-Außentemperatur): die Heizlast "
                                              "wird nicht berechnet.",
                                          std::string(),
                                          MessageID(CalculatorWarningCategory, HeatingLoadWithoutDesignValueWarning)});
                }
            }
            outcomes.push_back(std::move(outcome));
        }
    };
    SystemsChainState chain;
    std::vector<double> heatingPerPass;
    if (chains)
        RunSystemsChain(building, *systems, climate, parameters,
                        [&](const std::map<std::string, MonthSeries>& gains, SystemsChainState& state) {
                            balanceZones(gains);
                            state.HeatingDemand.clear();
                            state.CoolingDemand.clear();
                            for (const ZoneOutcome& outcome : outcomes)
                                if (outcome.heating) {
                                    MonthSeries& heating = state.HeatingDemand[outcome.zone->ID()];
                                    MonthSeries& cooling = state.CoolingDemand[outcome.zone->ID()];
                                    for (int m = 0; m < MonthCount; ++m) {
                                        heating[std::size_t(m)] = outcome.heating->NetHeating[std::size_t(m)];
                                        cooling[std::size_t(m)] = outcome.heating->NetCooling[std::size_t(m)];
                                    }
                                }
                            double annual = 0;
                            for (const auto& [zone, months] : state.HeatingDemand)
                                for (double m : months)
                                    annual += m;
                            heatingPerPass.push_back(annual);
                        },
                        chain);
    else {
        // No chain runs: nothing of an earlier run may stay on the systems' results.
        if (systems)
            ClearSystemsResults(*systems);
        balanceZones({});
    }

    // Nothing below throws but the sum per carrier at the end: an exception from a sink, the
    // balance or a process chain above leaves the building as it was.
    BuildingResults results;
    results.GEG.SetSimplifiedProcedureCalculated(procedure != Procedure::Plain);
    if (chains) {
        results.Law.IterationSteps = chain.Passes;
        results.Law.Converged = chain.Converged;
        for (std::size_t i = 0; i < heatingPerPass.size() && i < results.Law.HeatingPerIteration.size(); ++i)
            results.Law.HeatingPerIteration[i] = float(heatingPerPass[i]);
    }
    results.Geometry = GeometryOf(building, parameters);
    results.Building.SetEnvelopeArea(float(EnvelopeAreaOf(building)));
    if (climate)
        for (int m = 0; m < MonthCount; ++m)
            results.Building.GetClimate().OutsideTemperature().SetMonth(m, climate->GetTemperature().Month(m));
    std::array<double, MonthCount> netHeating{}, netCooling{};
    for (const ZoneOutcome& outcome : outcomes)
        if (outcome.heating)
            for (int m = 0; m < MonthCount; ++m) {
                netHeating[std::size_t(m)] += outcome.heating->NetHeating[std::size_t(m)];
                netCooling[std::size_t(m)] += outcome.heating->NetCooling[std::size_t(m)];
            }
    double annual = 0, annualCooling = 0;
    for (int m = 0; m < MonthCount; ++m) {
        results.NetEnergy.Heating().SetMonth(m, float(netHeating[std::size_t(m)]));
        annual += netHeating[std::size_t(m)];
        // The first cooling term: the zones' cooling demand of the building balance.
        results.NetEnergy.Cooling(0).SetMonth(m, float(netCooling[std::size_t(m)]));
        annualCooling += netCooling[std::size_t(m)];
    }
    results.NetEnergy.Heating().SetAnnual(float(annual));
    results.NetEnergy.Cooling(0).SetAnnual(float(annualCooling));
    // The hot-water demand Q_w,b of the zones, as the hot-water stage drew it; without the
    // chains it is not formed.
    if (chains) {
        double dhw = 0;
        for (const auto& [zone, months] : chain.DHWDemand)
            for (double m : months)
                dhw += m;
        results.NetEnergy.SetDHW(float(dhw));
    }
    if (chains)
        StoreElectricityResults(chain, results);
    building.Results() = std::move(results);
    for (ZoneOutcome& outcome : outcomes) {
        P0ZoneResultsParameter& parameter = outcome.zone->GetResultsParameter();
        const int system = outcome.zone->StaticSystem();
        parameter.SetIsUnconditioned(!outcome.zone->Conditioned());
        parameter.SetIsHeated(outcome.zone->Conditioned());
        parameter.SetIsCooled(outcome.zone->Conditioned() && (system == 2 || system == 3));
        for (int m = 0; m < MonthCount; ++m) {
            parameter.GetUsageDays().SetMonth(m, outcome.heating ? outcome.heating->UsageDays[std::size_t(m)] : 0.0f);
            parameter.GetNonUsageDays().SetMonth(m, outcome.heating ? outcome.heating->NonUsageDays[std::size_t(m)] : 0.0f);
        }
        if (outcome.heating)
            parameter.SetFacadeArea(outcome.heating->FacadeArea);
        if (outcome.results && outcome.heating) {
            DetailResults& detail = outcome.results->Detail;
            MonthlyValues& heating = detail.Of(dbUseful, duHeating);
            MonthlyValues& cooling = detail.Of(dbUseful, duCooling);
            double heatingYear = 0, coolingYear = 0;
            for (int m = 0; m < MonthCount; ++m) {
                heating.SetMonth(m, float(outcome.heating->NetHeating[std::size_t(m)]));
                cooling.SetMonth(m, float(outcome.heating->NetCooling[std::size_t(m)]));
                heatingYear += outcome.heating->NetHeating[std::size_t(m)];
                coolingYear += outcome.heating->NetCooling[std::size_t(m)];
            }
            heating.SetAnnual(float(heatingYear));
            cooling.SetAnnual(float(coolingYear));
        }
        if (chains && outcome.results)
            StoreZoneProcesses(chain, outcome.zone->ID(), *outcome.results);
        outcome.zone->SetResults(std::move(outcome.results));
        // The elements' results of the last pass only: their Fx is the balance's.
        int index = 0;
        for (const auto& element : outcome.zone->GetConstructionElements()) {
            const float fx = outcome.heating ? outcome.heating->ElementFx[std::size_t(index)]
                                             : element->GetTemperatureCorrection().Factor();
            element->SetResults(ElementResultsOf(building, *outcome.zone, *element, fx));
            ++index;
        }
    }
    if (chains) {
        const bool residential = ReferenceKind(building, parameters) == "WG";
        SumEnergyCarriers(building, chain.Draws(), residential);
        StoreZoneDetailResults(building, chain.ZoneDraws);
        SumFinalEnergy(building);
        StoreGEGCarrierLines(building, residential);
    }
    StoreDetailResults(building);
}

}  // namespace

void StoreZoneProcesses(const SystemsChainState& state, const std::string& zoneId, ZoneResults& results)
{
    const auto store = [](const SystemsChainState::ZoneProcess& z, P58ResultsEnergy& e) {
        e.SetB(float(z.B));
        e.SetCe(float(z.Ce));
        e.SetD(float(z.D));
        e.SetS(float(z.S));
        e.SetOutg(float(z.Outg));
        e.SetG(float(z.G));
        e.SetReg(float(z.Reg));
        e.SetF(float(z.F));
    };
    if (const auto h = state.ZoneHeating.find(zoneId); h != state.ZoneHeating.end()) {
        store(h->second, results.Heating.GetEnergy(0));
        results.Heating.GetAuxiliary(0).SetAux(float(h->second.Aux));
    }
    if (const auto w = state.ZoneDHW.find(zoneId); w != state.ZoneDHW.end()) {
        store(w->second, results.DHW.GetEnergy());
        results.DHW.SetAux(float(w->second.Aux));
    }
}

int32_t EnvelopeKind(const DIN18599Building& building, const P0Zone& holder, const P2ConstructionElement& element)
{
    switch (element.GetBoundary()) {
    case 1:
        return holder.Conditioned() ? 1 : 0;
    case 3:
        return holder.Conditioned() ? 3 : 0;
    case 2: {
        const P0Zone* side = element.BoundaryZoneA().empty() ? &holder : building.GetZone(element.BoundaryZoneA());
        return side && side->Conditioned() ? 2 : 0;
    }
    default:
        return 0;
    }
}

double EnvelopeAreaOf(const DIN18599Building& building)
{
    double area = 0;
    for (const auto& zone : building.GetZones())
        for (const auto& element : zone->GetConstructionElements()) {
            if (EnvelopeKind(building, *zone, *element) == 0)
                continue;
            area += element->Area();
            for (const auto& window : element->GetWindows())
                area += window->Area();
        }
    return area;
}


// --- Wrappers --------------------------------------------------------------------------------

KernelWrapper::KernelWrapper(Edition edition)
    : m_edition(edition), m_events(std::make_shared<EventHandling>()), m_parameters(std::make_shared<MethodParameters>())
{
}

void KernelWrapper::SetMethodParameters(std::shared_ptr<MethodParameters> parameters)
{
    if (!parameters)
        throw KernelError("Es wurden keine Rechenparameter übergeben.");
    m_parameters = std::move(parameters);
}

void KernelWrapper::Connect()
{
    if (m_exited)
        throw KernelError("Der Rechenkern wurde bereits beendet.");
    m_connected = true;
}

void KernelWrapper::ReplaceEventHandler(std::shared_ptr<EventHandling> events)
{
    if (!events)
        throw KernelError("Es wurde keine Ereignisquelle übergeben.");
    m_events = std::move(events);
}

void KernelWrapper::ExitEngine()
{
    m_exited = true;
    m_connected = false;
}

void KernelWrapper::requireReady() const
{
    if (m_exited)
        throw KernelError("Der Rechenkern wurde bereits beendet.");
    if (!m_connected)
        throw KernelError("Der Rechenkern ist nicht verbunden.");
}

void KernelWrapper::CalculateHeatTransferToGroundDIN13370(DIN18599Building&)
{
    requireReady();
}

void KernelWrapper::CalculateHeatTransferCoefficientForExtensionOfBuilding(DIN18599Building&, bool)
{
    requireReady();
}

namespace {

// The law version whose reference building a procedure compares with; the QNG calculation
// and the funding proofs take that of their law version.
std::string ReferenceLaw(Procedure procedure)
{
    switch (procedure) {
    case Procedure::GEG20:
    case Procedure::GEG20AndUseOfRenewables:
    case Procedure::BEG21:
        return "GEG 2020";
    case Procedure::GEG23:
    case Procedure::GEG23AndUseOfRenewables:
    case Procedure::BEG23:
    case Procedure::QNG:
        return "GEG 2023";
    default:
        return "GEG 2024";
    }
}

// "WG" or "NWG": the dimension set the law input holds; without one, a building whose
// conditioned zones are all residential is a residential building.
std::string ReferenceKind(DIN18599Building& building, const MethodParameters& parameters)
{
    const LawInput& input = building.GetEnEVRelatedInput().GetLawData().Input;
    if (input.Residential1)
        return "WG";
    if (input.NonResidential1)
        return "NWG";
    bool any = false;
    for (const auto& zone : building.GetZones())
        if (zone->Conditioned()) {
            if (!ResidentialZone(building, *zone, parameters))
                return "NWG";
            any = true;
        }
    return any ? "WG" : "NWG";
}

}  // namespace

void KernelWrapper::CalculateInPlace(DIN18599Building& building, Procedure procedure)
{
    if (IsLawProcedure(procedure)) {
        calculate(building, procedure);
        return;
    }
    requireReady();
    CalculateBalance(building, procedure, m_events.get(), *m_parameters);
}

std::shared_ptr<DIN18599Building> KernelWrapper::calculate(DIN18599Building& building, Procedure procedure)
{
    requireReady();
    if (!IsLawProcedure(procedure)) {
        CalculateBalance(building, procedure, m_events.get(), *m_parameters);
        return std::make_shared<DIN18599Building>(building);
    }
    // A proof compares the building with the reference building of its law version; without
    // the reference values nothing is calculated or stored.
    const std::string law = ReferenceLaw(procedure), kind = ReferenceKind(building, *m_parameters);
    std::shared_ptr<DIN18599Building> reference = FormReferenceBuilding(building, law, kind, *m_parameters);
    // The envelope part of the proof needs no systems: it is kept on the building's results even
    // when the balance or the reference systems stop the calculation.
    LawResults envelope;
    try {
        envelope.HTPrime = float(SpecificTransmissionLoss(building, *m_parameters));
        envelope.HTPrimeReference = float(SpecificTransmissionLoss(*reference, *m_parameters));
    } catch (const KernelError&) {
        // An element without its Fx row: H_T' stays 0, and the balance names what it lacks.
        envelope.HTPrime = envelope.HTPrimeReference = 0;
    }
    if (kind == "NWG")
        CalculateMeanUValues(building, law, *m_parameters, envelope);
    const auto keepEnvelope = [&] {
        LawResults& r = building.Results().Law;
        r.HTPrime = envelope.HTPrime;
        r.HTPrimeReference = envelope.HTPrimeReference;
        if (kind == "NWG") {
            r.MeanUMet = envelope.MeanUMet;
            r.MeanUGroupA = envelope.MeanUGroupA;
            r.MeanUGroupB = envelope.MeanUGroupB;
        }
        reference->Results().Law.HTPrime = envelope.HTPrimeReference;
    };
    try {
        // The reference reports nothing of its own: its zones are the building's.
        CalculateBalance(*reference, procedure, nullptr, *m_parameters);
        CalculateBalance(building, procedure, m_events.get(), *m_parameters);
    } catch (...) {
        keepEnvelope();
        throw;
    }
    keepEnvelope();
    const bool funding = procedure == Procedure::BEG21 || procedure == Procedure::BEG23;
    FillGEGResults(building, *reference,
                   {law, kind, building.GetEnEVRelatedInput().GetLawData().Input.Modernisation, funding},
                   m_parameters->Requirements);
    // Without its systems the reference building would have no final and primary energy: the
    // proof stops here rather than compare with 0.
    if (!m_parameters->ReferenceSystems)
        RequireReferenceSystems(*reference, law, kind);
    m_parameters->ReferenceSystems(*reference, law, kind);
    return reference;
}

TKernelNavigator::TKernelNavigator() : KernelWrapper(Edition::DIN18599_2018), m_io(std::make_shared<IO>()) {}

std::unique_ptr<TKernelNavigator> TKernelNavigator::Create()
{
    return std::unique_ptr<TKernelNavigator>(new TKernelNavigator);
}

std::shared_ptr<DIN18599Building> TKernelNavigator::NewBuilding() const
{
    auto building = std::make_shared<DIN18599Building>(GetEventHandling());
    if (const auto& parameters = GetMethodParameters())
        building->AddBuiltInEnergySources(parameters->EnergySources);
    return building;
}

std::unique_ptr<TKernelNavigator2018> TKernelNavigator2018::Create()
{
    return std::unique_ptr<TKernelNavigator2018>(new TKernelNavigator2018);
}

std::unique_ptr<TKernelNavigator2025> TKernelNavigator2025::Create()
{
    return std::unique_ptr<TKernelNavigator2025>(new TKernelNavigator2025);
}

std::unique_ptr<TKernelGEG20> TKernelGEG20::Create()
{
    return std::unique_ptr<TKernelGEG20>(new TKernelGEG20);
}

std::unique_ptr<TKernelGEG23> TKernelGEG23::Create()
{
    return std::unique_ptr<TKernelGEG23>(new TKernelGEG23);
}

std::unique_ptr<TKernelGEG24> TKernelGEG24::Create()
{
    return std::unique_ptr<TKernelGEG24>(new TKernelGEG24);
}

std::unique_ptr<TKernelLCA> TKernelLCA::Create()
{
    return std::unique_ptr<TKernelLCA>(new TKernelLCA);
}

}  // namespace k18599
