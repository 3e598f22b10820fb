#include "kernel/Navigator.h"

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

// Results of the right shape: every zone with twelve months of two day types, every element.
// The energy balance itself is not computed yet, so every quantity is zero.
void CalculateBalance(DIN18599Building& building, Procedure procedure, EventHandling* events)
{
    struct ZoneOutcome {
        P0Zone* zone;
        std::unique_ptr<ZoneResults> results;
        std::vector<std::pair<P2ConstructionElement*, std::unique_ptr<ElementResults>>> elements;
    };
    std::vector<ZoneOutcome> outcomes;
    outcomes.reserve(std::size_t(building.GetZones().Count()));
    for (const auto& zone : building.GetZones()) {
        if (zone->Conditioned() && zone->GetConstructionElements().Count() == 0 && events)
            events->RaiseWarning({"DIN18599Building",
                                  "Die Zone (" + zone->ID() + ") hat keine Bauteile.", std::string(),
                                  MessageID(CalculatorWarningCategory, ZoneWithoutElementsWarning)});
        ZoneOutcome outcome{zone.get(), std::make_unique<ZoneResults>(), {}};
        for (const auto& element : zone->GetConstructionElements()) {
            auto results = std::make_unique<ElementResults>();
            results->Parameter.SetFx(element->GetTemperatureCorrection().Factor());
            outcome.elements.emplace_back(element.get(), std::move(results));
        }
        outcomes.push_back(std::move(outcome));
    }

    // Nothing below throws: an exception from a sink above leaves the building as it was.
    BuildingResults results;
    results.GEG.SetSimplifiedProcedureCalculated(procedure != Procedure::Plain);
    building.Results() = std::move(results);
    for (ZoneOutcome& outcome : outcomes) {
        P0ZoneResultsParameter& parameter = outcome.zone->GetResultsParameter();
        const int system = outcome.zone->StaticSystem();
        parameter.SetIsUnconditioned(!outcome.zone->Conditioned());
        parameter.SetIsHeated(outcome.zone->Conditioned());
        parameter.SetIsCooled(outcome.zone->Conditioned() && (system == 2 || system == 3));
        outcome.zone->SetResults(std::move(outcome.results));
        for (auto& [element, elementResults] : outcome.elements)
            element->SetResults(std::move(elementResults));
    }
}

}  // namespace

// --- Wrappers --------------------------------------------------------------------------------

KernelWrapper::KernelWrapper(Edition edition) : m_edition(edition), m_events(std::make_shared<EventHandling>()) {}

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

std::shared_ptr<DIN18599Building> KernelWrapper::calculate(DIN18599Building& building, Procedure procedure)
{
    requireReady();
    CalculateBalance(building, procedure, m_events.get());
    return std::make_shared<DIN18599Building>(building);
}

TKernelNavigator::TKernelNavigator() : KernelWrapper(Edition::DIN18599_2018), m_io(std::make_shared<IO>()) {}

std::unique_ptr<TKernelNavigator> TKernelNavigator::Create()
{
    return std::unique_ptr<TKernelNavigator>(new TKernelNavigator);
}

std::shared_ptr<DIN18599Building> TKernelNavigator::NewBuilding() const
{
    return std::make_shared<DIN18599Building>(GetEventHandling());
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
