// The hot-water chain: the zones' demand through emission and circulation to the stores, solar
// and generation of the hot-water units, month by month. Losses of pipes and stores placed in
// zones are gains there. The stage leaves in the systems objects what the read-back of the
// systems reads: the heat each unit delivers and its generators' parts of it, the solar yields
// the stores took and their share, the stores' and pipes' losses, the pumps' electricity, the
// result sets of circuits and units month by month; and each zone's part of it all.
#include "kernel/Balance.h"
#include "kernel/Climate.h"
#include "kernel/DHW.h"
#include "kernel/Events.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Objects.h"
#include "kernel/SystemsChain.h"
#include "kernel/ZoneParts.h"

#include <cmath>
#include <map>

namespace k18599 {

namespace {

constexpr const char* DemandFile = "Trinkwarmwasser.adb";
constexpr const char* DistributionFile = "TWVerteilung.adb";
constexpr const char* StorageFile = "TWSpeicher.adb";
constexpr const char* GeneratorFile = "TWErzeuger.adb";
// The demand row of dwellings, per m² of their floor area.
constexpr const char* ResidentialKey = "Wohnen";
// The test condition of a store's standby loss: 65 °C store in a 20 °C room.
constexpr double StandbyTestDifference = 45.0;

double Figure(const std::vector<DHWStandardRow>& rows, const std::string& key, const std::string& file, int kind = -1,
              float volume = NAN)
{
    const DHWStandardRow* row = FindDHWStandard(rows, key, kind, volume);
    if (!row)
        throw KernelError(MissingStandardValues(key, file));
    return row->Value;
}

MonthSeries ByDays(double annual)
{
    MonthSeries out{};
    for (int m = 0; m < MonthCount; ++m)
        out[std::size_t(m)] = annual * DaysOfMonth[std::size_t(m)] / 365.0;
    return out;
}

// A loss spread over the zones of a location, each an equal part; none outside the zones.
void PlaceLoss(const Location& location, int month, double kWh, SystemsChainState& state)
{
    if (location.LocationKind() != 2 || location.Zones().empty())
        return;
    const double part = kWh / double(location.Zones().size());
    for (const std::string& zone : location.Zones())
        state.AddGain(zone, month, part);
}

// Q_w,b of every zone that covers hot water, by the covering zone's identity.
void FillDemand(const DIN18599Building& building, const MethodParameters& parameters, SystemsChainState& state)
{
    state.DHWDemand.clear();
    for (const auto& zone : building.GetZones()) {
        P0ZoneBoundaryConditions& conditions = zone->GetBoundaryConditions();
        // A dwelling zone has no demand object: its demand follows the residential rule.
        if (conditions.DHWDemandCount() == 0 && zone->GetVentilation().Residential()) {
            const double specific = Figure(parameters.DHWDemand, ResidentialKey, DemandFile);
            state.DHWDemand[zone->ID()] = ByDays(specific * zone->GetGeometry().NetFloorArea());
            continue;
        }
        for (int i = 0; i < conditions.DHWDemandCount(); ++i) {
            const DHWDemand& demand = conditions.GetDHWDemand(i);
            double specific = 0;  // kWh/(m² a)
            const CoP10ApproximateDHWDemandParameter* own = building.GetDHWDemandParameter(demand.ParameterID());
            if (own && own->SpecificDemand() > 0)
                specific = own->SpecificDemand();
            else
                specific = Figure(parameters.DHWDemand, demand.ParameterID(), DemandFile);
            const double area = demand.ReferenceArea() > 0 ? demand.ReferenceArea()
                                                           : zone->GetGeometry().NetFloorArea();
            const std::string covering = demand.CoveringZoneID().empty() ? zone->ID() : demand.CoveringZoneID();
            MonthSeries& target = state.DHWDemand[covering];
            const MonthSeries months = ByDays(specific * area);
            for (int m = 0; m < MonthCount; ++m)
                target[std::size_t(m)] += months[std::size_t(m)];
        }
    }
}

// What a distribution loses and draws, kWh a month.
struct DistributionMonths {
    MonthSeries Losses{}, Auxiliary{};
};

// Pipe losses and circulation-pump electricity of a distribution.
DistributionMonths DistributionLosses(const Distribution& distribution, const BuildingSystems& systems,
                                      const MethodParameters& parameters, const std::string& electricity,
                                      double floorArea, SystemsChainState& state)
{
    DistributionMonths out;
    MonthSeries& losses = out.Losses;
    const auto* dhw = dynamic_cast<const DHWDistribution*>(&distribution);
    if (dhw)
        dhw->Circulation.DesignHeatLoss = 0;
    if (distribution.Pipes.Count() == 0 && distribution.Pumps.Count() == 0)
        return out;
    const auto& rows = parameters.DHWDistribution;
    const int circulation = dhw ? dhw->CirculationKind : 1;
    const double hoursPerDay = dhw && !dhw->RunningTime.isDefault
                                   ? dhw->RunningTime.Get()
                                   : Figure(rows, "t_Betrieb", DistributionFile, circulation);
    if (dhw && dhw->RunningTime.isDefault)
        dhw->RunningTime.UseStandard(float(hoursPerDay));
    const double water = Figure(rows, "theta_w_m", DistributionFile, circulation);
    double designLoss = 0;  // W
    for (const auto& item : distribution.Pipes) {
        const auto* pipe = dynamic_cast<const DHWPipe*>(item.get());
        if (!pipe)
            continue;
        // Our rule until the standard lengths are at hand: a length per m² of the zones' floor area.
        const double length = pipe->Length.isDefault ? Figure(rows, "L", DistributionFile, pipe->PipeKind) * floorArea
                                                     : pipe->Length.Get();
        if (pipe->Length.isDefault)
            pipe->Length.UseStandard(float(length));
        const auto* type =
            pipe->TypeID().empty() ? nullptr : systems.TypeObjects.FindAs<DHWPipeType>(pipe->TypeID());
        const int insulation = type ? type->InsulationStandard : 0;
        double u = pipe->UValue.Get();
        if (pipe->UValue.isDefault) {
            u = Figure(rows, "U", DistributionFile, insulation);
            pipe->UValue.UseStandard(float(u));
        }
        const double ambient = Figure(rows, "theta_amb", DistributionFile, pipe->GetLocation().LocationKind());
        designLoss += u * length * (water - ambient);
        double annual = 0;
        for (int m = 0; m < MonthCount; ++m) {
            const double loss = u * length * (water - ambient) * hoursPerDay * DaysOfMonth[std::size_t(m)] / 1000.0;
            losses[std::size_t(m)] += loss;
            annual += loss;
            PlaceLoss(pipe->GetLocation(), m, loss, state);
        }
        SetPipeResults(*pipe, insulation, annual);
    }
    if (dhw)
        dhw->Circulation.DesignHeatLoss = circulation == 0 ? float(designLoss) : 0.0f;
    for (const auto& item : distribution.Pumps) {
        const auto* pump = dynamic_cast<const DHWPump*>(item.get());
        if (!pump)
            continue;
        pump->AuxiliaryEnergy = 0;
        if (!pump->Enabled)
            continue;
        const double power = pump->PumpPower > 0 ? pump->PumpPower : Figure(rows, "P_Zirk", DistributionFile);
        if (const auto* type = systems.TypeObjects.FindAs<DHWPumpType>(pump->TypeID()); type && type->PumpPower.isDefault)
            type->PumpPower.UseStandard(float(power));
        double annual = 0;
        for (int m = 0; m < MonthCount; ++m) {
            const double kWh = power * hoursPerDay * DaysOfMonth[std::size_t(m)] / 1000.0;
            out.Auxiliary[std::size_t(m)] += kWh;
            annual += kWh;
            state.AddAuxiliary(electricity, EnergyUse::DHW, m, kWh);
        }
        pump->AuxiliaryEnergy = float(annual);
    }
    return out;
}

// The standby loss of a store in kWh a month, placed in its zone when it stands in one.
MonthSeries StoreLosses(const DHWStorage& store, const BuildingSystems& systems, const MethodParameters& parameters,
                        SystemsChainState& state)
{
    const auto* type = dynamic_cast<const DHWStorageType*>(systems.TypeObjects.Find(store.TypeID()));
    const int kind = type ? type->StorageKind : 0;
    const auto& rows = parameters.DHWStorage;
    const float volume = store.Volume.isDefault ? NAN : store.Volume.Get();
    const double qbs = store.StandbyLoss.isDefault ? Figure(rows, "q_BS", StorageFile, kind, volume)
                                                   : store.StandbyLoss.Get();
    if (store.StandbyLoss.isDefault)
        store.StandbyLoss.UseStandard(float(qbs));
    const double mean = Figure(rows, "theta_s", StorageFile, kind);
    const Location& place = const_cast<DHWStorage&>(store).GetLocation();
    const double ambient = Figure(rows, "theta_amb", StorageFile, place.LocationKind());
    const double connection = Figure(rows, "f_Anschluss", StorageFile, kind);
    const double perDay = qbs * (mean - ambient) / StandbyTestDifference * connection;
    MonthSeries losses{};
    for (int m = 0; m < MonthCount; ++m) {
        losses[std::size_t(m)] = std::max(0.0, perDay) * DaysOfMonth[std::size_t(m)];
        PlaceLoss(place, m, losses[std::size_t(m)], state);
    }
    store.Results = {1, std::isnan(volume) ? 0.0f : volume, float(qbs), float(Annual(losses))};
    return losses;
}

// The hot-water share of the solar systems that feed the unit: in the unit, or a combined
// system in a heating unit that names it.
std::vector<const SolarGenerator*> SolarOf(const GenerationUnit& unit, const BuildingSystems& systems)
{
    std::vector<const SolarGenerator*> found;
    for (const auto& g : unit.Generators)
        if (const auto* solar = dynamic_cast<const SolarGenerator*>(g.get()))
            found.push_back(solar);
    for (const auto& heating : systems.HeatingUnits)
        for (const auto& g : heating->Generators)
            if (const auto* solar = dynamic_cast<const SolarGenerator*>(g.get()); solar && solar->DHWUnitID == unit.ID())
                found.push_back(solar);
    return found;
}

// The expenditure factor of a generator other than solar.
double ExpenditureFactor(const Generator& generator, const BuildingSystems& systems,
                         const MethodParameters& parameters)
{
    const auto& rows = parameters.DHWGenerators;
    switch (generator.Kind) {
    case GeneratorKind::ElectricDHWHeater:
        return 1.0;
    case GeneratorKind::GasStorageHeater:
        return Figure(rows, "e_g_Gasspeicher", GeneratorFile);
    case GeneratorKind::DistrictHeating:
        return Figure(rows, "e_g_Fernwaerme", GeneratorFile);
    case GeneratorKind::Boiler: {
        const auto* type = dynamic_cast<const DHWBoilerType*>(systems.TypeObjects.Find(generator.TypeID()));
        return Figure(rows, "e_g_Kessel", GeneratorFile, type ? type->BoilerKind : -1);
    }
    // Boilers of the heating side, fresh-water stations, heat pumps and CHP: their methods
    // need standard values the data files do not hold yet.
    case GeneratorKind::DHWFromHeatingBoiler:
    case GeneratorKind::FreshWaterStation:
    case GeneratorKind::DHWHeatPump:
    case GeneratorKind::ExhaustAirHeatPump:
    case GeneratorKind::CHP:
        throw KernelError(MissingStandardValues("den TW-Erzeuger \"" + generator.Name() + "\"", GeneratorFile));
    default:
        throw KernelError("Für den TW-Erzeuger \"" + generator.Name() +
                          "\" ist kein Rechenverfahren vorhanden.");
    }
}

// A heating generator (heat pump, CHP unit, fuel cell) that named the unit as the one it serves.
const Generator* HeatingSupplierOf(const GenerationUnit& unit, const BuildingSystems& systems)
{
    const std::string served = PropertyText(unit.ID());
    for (const auto& heatingUnit : systems.HeatingUnits)
        for (const auto& g : heatingUnit->Generators)
            if (const auto p = g->Properties.find("DHWUnitID"); p != g->Properties.end() && p->second == served)
                return g.get();
    return nullptr;
}

}  // namespace

void CalculateDHWChain(DIN18599Building& building, const BuildingSystems& systems, const MethodParameters& parameters,
                       SystemsChainState& state)
{
    if (systems.DHWCircuits.Count() == 0 && systems.DHWUnits.Count() == 0)
        return;
    FillDemand(building, parameters, state);
    const std::string electricity = building.GetSettings().ElectricityEnergySourceID();
    double floorArea = 0;
    for (const auto& zone : building.GetZones())
        floorArea += zone->GetGeometry().NetFloorArea();

    // What each circuit asks of its units: the emissions' shares of the zones' demand and the
    // losses of its distribution; and what its circulation pumps draw.
    struct CircuitMonths {
        MonthSeries B{}, D{}, Auxiliary{};
        std::map<std::string, double> Zones;  // what each zone takes in the year
    };
    std::map<std::string, CircuitMonths> circuits;
    for (const auto& circuit : systems.DHWCircuits) {
        CircuitMonths& c = circuits[circuit->ID()];
        for (const auto& item : circuit->Emissions)
            if (const auto* emission = dynamic_cast<const DHWEmission*>(item.get())) {
                emission->Results = {};
                emission->Results.Formed = true;
                for (const DHWZoneShare& share : emission->Zones) {
                    const auto demand = state.DHWDemand.find(share.Zone);
                    if (demand == state.DHWDemand.end())
                        continue;
                    for (int m = 0; m < MonthCount; ++m) {
                        const double need = share.Share * demand->second[std::size_t(m)];
                        c.B[std::size_t(m)] += need;
                        c.Zones[share.Zone] += need;
                        emission->Results.Delivered[std::size_t(m)] += float(need);
                    }
                }
            }
        for (const auto& distribution : circuit->Distributions) {
            const ZoneWeightScope weights(state, ZoneShares(c.Zones));
            const DistributionMonths d = DistributionLosses(*distribution, systems, parameters, electricity, floorArea, state);
            for (std::size_t m = 0; m < MonthCount; ++m) {
                c.D[m] += d.Losses[m];
                c.Auxiliary[m] += d.Auxiliary[m];
            }
        }
        PartMonths part;
        part.B = c.B;
        part.D = c.D;
        for (std::size_t m = 0; m < MonthCount; ++m)
            part.Outg[m] = part.Total[m] = c.B[m] + c.D[m];
        SetEnergyPart(circuit->EnergyResults, 0, part, c.Auxiliary);
        const double taken = Annual(c.B);
        for (const auto& [zone, need] : c.Zones) {
            const double share = taken > 0 ? need / taken : 0.0;
            SystemsChainState::ZoneProcess& z = state.ZoneDHW[zone];
            z.B += need;
            z.D += share * Annual(c.D);
            z.Aux += share * Annual(c.Auxiliary);
        }
    }

    for (const auto& unit : systems.DHWUnits) {
        PartMonths part;
        MonthSeries auxiliary{}, own{};  // own: the unit's own pumps and solar pumps
        // Each zone's part of what the unit's circuits ask of it in the year.
        std::map<std::string, double> zoneHeat;
        double asked = 0, ownPipes = 0;
        for (const UnitCircuitLink& link : systems.Links.Links())
            if (link.Unit == unit->ID())
                if (const auto c = circuits.find(link.Circuit); c != circuits.end()) {
                    for (std::size_t m = 0; m < MonthCount; ++m) {
                        part.B[m] += link.Fraction * c->second.B[m];
                        part.D[m] += link.Fraction * c->second.D[m];
                        auxiliary[m] += link.Fraction * c->second.Auxiliary[m];
                    }
                    const double b = Annual(c->second.B), all = b + Annual(c->second.D);
                    asked += link.Fraction * all;
                    for (const auto& [zone, need] : c->second.Zones)
                        zoneHeat[zone] += b > 0 ? link.Fraction * all * need / b : 0.0;
                }
        // The unit's pumps and generators draw for the zones in their shares of what it is asked.
        const ZoneWeightScope weights(state, ZoneShares(zoneHeat));
        for (const auto& distribution : unit->Distributions) {
            const DistributionMonths d = DistributionLosses(*distribution, systems, parameters, electricity, floorArea, state);
            for (std::size_t m = 0; m < MonthCount; ++m) {
                part.D[m] += d.Losses[m];
                auxiliary[m] += d.Auxiliary[m];
                own[m] += d.Auxiliary[m];
            }
            ownPipes += Annual(d.Losses);
        }
        for (const auto& item : unit->Storages)
            if (const auto* store = dynamic_cast<const DHWStorage*>(item.get())) {
                const MonthSeries losses = StoreLosses(*store, systems, parameters, state);
                for (std::size_t m = 0; m < MonthCount; ++m)
                    part.S[m] += losses[m];
            }
        MonthSeries need{};
        for (std::size_t m = 0; m < MonthCount; ++m)
            need[m] = part.B[m] + part.D[m] + part.S[m];

        // Solar first: each month's yield up to what the store needs; the surplus is lost.
        MonthSeries backup = need;
        const double annualNeed = Annual(need);
        for (const SolarGenerator* solar : SolarOf(*unit, systems)) {
            const P0MonthlyValue* yields = solar->DHWYields();
            if (!yields)
                throw KernelError(MissingStandardValues("Solaranlage \"" + solar->Name() + "\"", GeneratorFile));
            const std::string pumpCarrier = electricity;
            double annualCredited = 0;
            for (int m = 0; m < MonthCount; ++m) {
                const std::size_t i = std::size_t(m);
                const double credited = std::max(0.0, std::min(double(yields->Item(m)), backup[i]));
                backup[i] -= credited;
                annualCredited += credited;
                part.Reg[i] += credited;
                solar->DHWYield[i] = float(credited);
                solar->TotalYield[i] = float(credited) + solar->HeatingYield[i];
                solar->DHWCoverage[i] = need[i] > 0 ? float(credited / need[i]) : 0.0f;
                double hours = solar->SolarPumpHours.Item(m);
                if (solar->SolarPumpHours.Total() <= 0)
                    hours = 24.0 * DaysOfMonth[i];
                const double pump = solar->SolarPumpPower * hours / 1000.0;
                solar->PumpAuxiliary[i] = float(pump);
                if (pump > 0) {
                    auxiliary[i] += pump;
                    own[i] += pump;
                    state.AddAuxiliary(pumpCarrier, EnergyUse::DHW, m, pump);
                }
            }
            solar->AnnualDHWYield = float(annualCredited);
            solar->AnnualDHWCoverage = annualNeed > 0 ? float(annualCredited / annualNeed) : 0.0f;
        }

        // The back-up in equal parts from the unit's other generators.
        std::vector<const Generator*> generators;
        for (const auto& g : unit->Generators)
            if (!dynamic_cast<const SolarGenerator*>(g.get()))
                generators.push_back(g.get());
        const double annualBackup = Annual(backup);
        if (const auto* dhwUnit = dynamic_cast<const DHWUnit*>(unit.get()))
            dhwUnit->Delivered = float(annualNeed);
        part.Outg = need;
        if (generators.empty()) {
            if (const Generator* supplier = HeatingSupplierOf(*unit, systems); supplier && annualBackup > 0.001)
                throw KernelError(MissingStandardValues("den Wärmeerzeuger \"" + supplier->Name() + "\"", GeneratorFile));
            if (annualBackup > 0.001)
                throw KernelError("Die TW-Erzeugungseinheit \"" + unit->Name() +
                                  "\" hat keinen Erzeuger, der den Wärmebedarf deckt.");
            SetEnergyPart(unit->EnergyResults, 0, part, auxiliary);
            AddUnitToZones(state.ZoneDHW, zoneHeat, asked, ownPipes, Annual(own), part);
            continue;
        }
        const double share = 1.0 / double(generators.size());
        for (const Generator* generator : generators) {
            const double eg = ExpenditureFactor(*generator, systems, parameters);
            std::string carrier = generator->EnergyCarrierID;
            if (carrier.empty() && generator->Kind == GeneratorKind::ElectricDHWHeater)
                carrier = electricity;
            GeneratorResults& r = generator->Results;
            for (int m = 0; m < MonthCount; ++m) {
                const std::size_t i = std::size_t(m);
                const double heat = backup[i] * share;
                state.AddFinal(carrier, EnergyUse::DHW, m, heat * eg);
                part.F[i] += heat * eg;
                part.G[i] += heat * (eg - 1.0);
                r.MonthlyDHWHeat[i] = float(heat);
                r.MonthlyLosses[i] = float(heat * (eg - 1.0));
            }
            SetGeneratorHeat(*generator, false, annualBackup * share);
            r.Losses = float(annualBackup * share * (eg - 1.0));
        }
        part.Total = part.F;
        SetEnergyPart(unit->EnergyResults, 0, part, auxiliary);
        AddUnitToZones(state.ZoneDHW, zoneHeat, asked, ownPipes, Annual(own), part);
    }
}

}  // namespace k18599
