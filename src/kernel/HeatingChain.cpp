// The heating chain: emission, distribution, storage and generation of the heating circuits.
//
// Per month, from the zones' static heating demand Q_h,b: each emission takes its share of its
// zone's demand times its expenditure e_ce; the circuit adds the losses of its pipes; each
// generation unit takes its link share of its circuits, adds its own pipes and buffer store, and
// hands the sum to its generators, which draw their carrier. Pipes and stores inside zones give
// their losses back to those zones as gains; pumps draw electricity.
//
// A circuit runs in a month with heating demand, for the whole month: the pipes lose heat at the
// circuit's mean design temperature against their surroundings.
//
// The stage leaves in the systems objects what the read-back of the systems reads: each
// generator's part of its unit's heat, the stores' and pipes' losses, the circuits' design
// temperatures and the heat they ask as their weight, the emissions' heat and losses, and the
// result sets of circuits and units month by month; and each zone's part of it all.
#include "kernel/Balance.h"
#include "kernel/Climate.h"
#include "kernel/Events.h"
#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/SystemsChain.h"
#include "kernel/ZoneParts.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace k18599 {

double EmissionExpenditure(const EmissionStandardRow& row)
{
    const double etaCe = 1.0 / (4.0 - (double(row.EtaL) + double(row.EtaC) + double(row.EtaB)));
    return double(row.FHydr) * double(row.FIm) * double(row.FRad) / etaCe;
}

namespace {

bool Matches(int32_t key, int32_t value)
{
    return key < 0 || key == value;
}

std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

// The setting of an emission kind that decides its placement figures: the location of free
// heating surfaces, the arrangement of hall floor heating.
int32_t LocationOf(const HeatEmissionType& type)
{
    return type.Kind == 4 ? type.Arrangement : type.Location;
}

}  // namespace

const EmissionStandardRow& FindEmissionRow(const std::vector<EmissionStandardRow>& rows,
                                           const HeatEmissionType& type, int32_t hydraulicBalancing)
{
    for (const EmissionStandardRow& row : rows)
        if (row.Kind == type.Kind && Matches(row.ControlType, type.ControlType) &&
            Matches(row.Location, LocationOf(type)) && Matches(row.System, type.System) &&
            Matches(row.Insulation, type.Insulation) && Matches(row.HydraulicBalancing, hydraulicBalancing))
            return row;
    throw KernelError(MissingStandardValues(
        "die Übergabe " + Quoted(type.Name()) + (type.KindName.empty() ? std::string() : " (" + type.KindName + ")"),
        "Uebergabe.adb"));
}

namespace {

constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const DistributionStandardRow* FindDistributionRow(const std::vector<DistributionStandardRow>& rows,
                                                   const std::string& key, const std::string& c)
{
    for (const DistributionStandardRow& row : rows)
        if (row.Key == key && row.Case == c)
            return &row;
    return nullptr;
}

double DistributionFigure(const MethodParameters& p, const std::string& key, const std::string& c,
                          const std::string& what)
{
    if (const DistributionStandardRow* row = FindDistributionRow(p.Heating.Distribution, key, c))
        return row->Value;
    throw KernelError(MissingStandardValues(what, "Verteilung.adb"));
}

// Where a loss stays: in the listed zones, split evenly; outside the zones it is lost.
void PlaceLoss(const Location& location, int month, double kWh, SystemsChainState& state)
{
    if (location.LocationKind() != 2 || location.Zones().empty() || kWh <= 0)
        return;
    const double share = kWh / double(location.Zones().size());
    for (const std::string& zone : location.Zones())
        state.AddGain(zone, month, share);
}

struct Temperatures {
    double Flow = 0, Return = 0;
    double Mean() const { return (Flow + Return) / 2.0; }
};

// What a distribution loses and draws in the months it runs (kWh a month).
struct DistributionMonths {
    HeatingMonths Losses{}, Auxiliary{};
};

// The pipe losses and pump electricity of a distribution in the months it runs.
DistributionMonths DistributionLosses(const Distribution& d, const Temperatures& t,
                                      const std::array<bool, 12>& running, const BuildingSystems& systems,
                                      const MethodParameters& p, const std::string& electricity,
                                      SystemsChainState& state)
{
    DistributionMonths out;
    HeatingMonths& losses = out.Losses;
    for (const auto& item : d.Pipes) {
        const auto* pipe = dynamic_cast<const HeatingPipe*>(item.get());
        if (!pipe)
            continue;
        pipe->Loss = {};
        const std::string name = "die Heizungsleitung " + Quoted(pipe->Name());
        if (pipe->Length.isDefault)
            throw KernelError(MissingStandardValues(name + " (Länge)", "Verteilung.adb"));
        const auto* type =
            pipe->TypeID().empty() ? nullptr : systems.TypeObjects.FindAs<HeatingPipeType>(pipe->TypeID());
        const int insulation = type ? type->InsulationClass : 0;
        double u = pipe->U.Get();
        if (pipe->U.isDefault) {
            u = DistributionFigure(p, "U", std::to_string(insulation), name + " (U-Wert)");
            pipe->U.UseStandard(float(u));
        }
        const double ambient =
            DistributionFigure(p, "theta_amb", std::to_string(pipe->GetLocation().LocationKind()), name + " (Umgebung)");
        const double perHour = u * pipe->Length.Get() * std::max(0.0, t.Mean() - ambient) / 1000.0;
        for (int m = 0; m < 12; ++m) {
            if (!running[std::size_t(m)])
                continue;
            const double loss = perHour * 24.0 * Days[std::size_t(m)];
            pipe->Loss[std::size_t(m)] = loss;
            losses[std::size_t(m)] += loss;
            PlaceLoss(pipe->GetLocation(), m, loss, state);
        }
        SetPipeResults(*pipe, insulation, Annual(pipe->Loss));
    }
    for (const auto& item : d.Pumps) {
        const auto* pump = dynamic_cast<const HeatingPump*>(item.get());
        if (!pump)
            continue;
        pump->Electricity = {};
        // The power in W: the pump type's figure, else the pump's own.
        const auto* type = systems.TypeObjects.FindAs<HeatingPumpType>(pump->TypeID());
        const Value<float>* power = type && !type->Value1.isDefault ? &type->Value1 : &pump->Value1;
        if (power->isDefault)
            throw KernelError(MissingStandardValues("die Heizkreispumpe " + Quoted(pump->Name()), "Verteilung.adb"));
        for (int m = 0; m < 12; ++m) {
            if (!running[std::size_t(m)])
                continue;
            const double kWh = power->Get() * 24.0 * Days[std::size_t(m)] / 1000.0;
            pump->Electricity[std::size_t(m)] = kWh;
            out.Auxiliary[std::size_t(m)] += kWh;
            state.AddAuxiliary(electricity, EnergyUse::Heating, m, kWh);
        }
    }
    return out;
}

std::array<bool, 12> Running(const HeatingMonths& heat)
{
    std::array<bool, 12> r{};
    for (int m = 0; m < 12; ++m)
        r[std::size_t(m)] = heat[std::size_t(m)] > 0;
    return r;
}

double StandbyLoss(const BufferStorage& s, const MethodParameters& p)
{
    if (!s.Value2.isDefault)
        return s.Value2.Get();
    const std::string name = "den Pufferspeicher " + Quoted(s.Name());
    if (s.Value1.isDefault)
        throw KernelError(MissingStandardValues(name + " (Volumen)", "Speicher.adb"));
    const float volume = s.Value1.Get();
    for (const StorageStandardRow& row : p.Heating.Storage)
        if (volume >= row.VolumeFrom && volume < row.VolumeTo) {
            s.Value2.UseStandard(row.StandbyLoss);
            return row.StandbyLoss;
        }
    throw KernelError(MissingStandardValues(name, "Speicher.adb"));
}

// The heating set point of a zone as its balance used it; NaN for a zone the building lacks.
double SetpointOf(const DIN18599Building& building, const std::string& zoneId, const MethodParameters& p)
{
    P0Zone* zone = building.GetZone(zoneId);
    return zone ? ProfileOf(building, *zone, p).HeatingSetpoint : NAN;
}

void CalculateCircuit(const DIN18599Building& building, const HeatingCircuit& c, const BuildingSystems& systems,
                      const MethodParameters& p, const std::string& electricity, SystemsChainState& state)
{
    c.EmissionInput = {};
    c.EmissionLoss = {};
    c.Demand = {};
    const auto* distribution = c.Distributions.Count() ? dynamic_cast<const HeatingDistribution*>(c.Distributions.Item(0))
                                                       : nullptr;
    const int32_t balancing = distribution ? distribution->HydraulicBalancing : 0;
    double setpointSum = 0, setpointWeight = 0;
    // Per zone in the year: what the emissions give it and what they lose doing so.
    std::map<std::string, std::pair<double, double>> zones;
    for (const auto& item : c.Emissions) {
        const auto* emission = dynamic_cast<const HeatEmission*>(item.get());
        if (!emission)
            continue;
        const auto* type = systems.TypeObjects.FindAs<HeatEmissionType>(emission->TypeID());
        if (!type)
            throw KernelError("Der Übergabe " + Quoted(emission->Name()) + " ist kein Übergabetyp zugeordnet.");
        const double e = EmissionExpenditure(FindEmissionRow(p.Heating.Emission, *type, balancing));
        TransferResults& transfer = emission->Results;
        transfer = {};
        transfer.Formed = true;
        for (const auto& [zone, share] : emission->Zones()) {
            if (const double setpoint = SetpointOf(building, zone, p); !std::isnan(setpoint) && share > 0) {
                setpointSum += double(share) * setpoint;
                setpointWeight += double(share);
            }
            const auto demand = state.HeatingDemand.find(zone);
            if (demand == state.HeatingDemand.end())
                continue;
            for (int m = 0; m < 12; ++m) {
                const double need = double(share) * demand->second[std::size_t(m)];
                c.EmissionInput[std::size_t(m)] += need * e;
                c.EmissionLoss[std::size_t(m)] += need * (e - 1.0);
                transfer.Delivered[std::size_t(m)] += float(need);
                transfer.Losses[std::size_t(m)] += float(need * (e - 1.0));
                zones[zone].first += need;
                zones[zone].second += need * (e - 1.0);
            }
        }
    }
    c.Demand = c.EmissionInput;
    c.PipeLoss = {};
    c.PumpElectricity = {};
    std::map<std::string, double> taken;
    for (const auto& [zone, given] : zones)
        taken[zone] = given.first + given.second;
    if (c.Distributions.Count()) {
        const ZoneWeightScope weights(state, ZoneShares(taken));
        const DistributionMonths d = DistributionLosses(*c.Distributions.Item(0), {c.FlowTemperature, c.ReturnTemperature},
                                                        Running(c.EmissionInput), systems, p, electricity, state);
        c.PipeLoss = d.Losses;
        c.PumpElectricity = d.Auxiliary;
        for (int m = 0; m < 12; ++m)
            c.Demand[std::size_t(m)] += d.Losses[std::size_t(m)];
    }
    c.DesignTemperature = c.FlowTemperature;
    c.Weight = float(Annual(c.Demand));
    const double mean = (double(c.FlowTemperature) + c.ReturnTemperature) / 2.0;
    c.DesignMeanTemperature = float(mean);
    c.DesignExcessTemperature = setpointWeight > 0 ? float(mean - setpointSum / setpointWeight) : 0.0f;

    // What the circuit hands on: the zones' need, the emission and the pipe losses.
    PartMonths part;
    for (std::size_t m = 0; m < 12; ++m) {
        part.Ce[m] = c.EmissionLoss[m];
        part.B[m] = c.EmissionInput[m] - c.EmissionLoss[m];
        part.D[m] = c.PipeLoss[m];
        part.Outg[m] = part.Total[m] = c.Demand[m];
    }
    SetEnergyPart(c.EnergyResults, 0, part, c.PumpElectricity);
    // A radiator circuit serves neither air handling nor an absorption chiller.
    SetNoPart(c.EnergyResults, 1);
    SetNoPart(c.EnergyResults, 2);

    c.ZoneShares.clear();
    const double input = Annual(c.EmissionInput);
    for (const auto& [zone, given] : zones) {
        const double share = input > 0 ? (given.first + given.second) / input : 0.0;
        c.ZoneShares[zone] = share;
        SystemsChainState::ZoneProcess& z = state.ZoneHeating[zone];
        z.B += given.first;
        z.Ce += given.second;
        z.D += share * Annual(c.PipeLoss);
        z.Aux += share * Annual(c.PumpElectricity);
    }
}

std::string GeneratorKindText(const Generator& g)
{
    return "den Wärmeerzeuger " + Quoted(g.Name());
}

// The generator kinds whose part-load method this program does not have: no standard values
// would help them, so the stop says so instead of asking for values.
const char* KindWithoutMethod(GeneratorKind kind)
{
    switch (kind) {
    case GeneratorKind::Boiler: return "Heizkesseln";
    case GeneratorKind::DistrictHeating: return "Fernwärme-Übergabestationen";
    case GeneratorKind::CHP: return "Kraft-Wärme-Kopplung";
    case GeneratorKind::FuelCell: return "Brennstoffzellen";
    case GeneratorKind::BiomassStove: return "Einzelfeuerstätten";
    case GeneratorKind::FuelHeater:
    case GeneratorKind::HallHeater: return "Hallenheizungen";
    default: return nullptr;
    }
}

void CalculateUnit(const HeatingUnit& u, const BuildingSystems& systems, const MethodParameters& p,
                   const std::string& electricity, SystemsChainState& state)
{
    u.Delivered = {};
    u.FinalEnergy = {};
    HeatingMonths supplied{};
    // The unit's part of what its circuits hand on, by the links' shares.
    PartMonths part;
    HeatingMonths auxiliary{};
    // Each zone's part of what the unit's circuits ask of it in the year.
    std::map<std::string, double> zoneHeat;
    bool servesOthers = false;
    Temperatures t;
    for (const UnitCircuitLink& link : systems.Links.Links()) {
        if (link.Unit != u.ID())
            continue;
        const auto* c = systems.HeatingCircuits.FindAs<HeatingCircuit>(link.Circuit);
        if (!c) {
            // The heat of an air-handling coil or an absorption chiller is not formed here.
            servesOthers = true;
            continue;
        }
        t.Flow = std::max(t.Flow, double(c->FlowTemperature));
        t.Return = std::max(t.Return, double(c->ReturnTemperature));
        const double f = double(link.Fraction);
        for (std::size_t m = 0; m < 12; ++m) {
            supplied[m] += f * c->Demand[m];
            part.B[m] += f * (c->EmissionInput[m] - c->EmissionLoss[m]);
            part.Ce[m] += f * c->EmissionLoss[m];
            part.D[m] += f * c->PipeLoss[m];
            auxiliary[m] += f * c->PumpElectricity[m];
        }
        for (const auto& [zone, share] : c->ZoneShares)
            zoneHeat[zone] += f * share * Annual(c->Demand);
    }
    // The unit's pumps and generators draw for the zones in their shares of what it is asked.
    const ZoneWeightScope weights(state, ZoneShares(zoneHeat));
    double ownPipes = 0, ownPumps = 0;
    const std::array<bool, 12> running = Running(supplied);
    HeatingMonths heat = supplied;
    if (u.Distributions.Count()) {
        const DistributionMonths d =
            DistributionLosses(*u.Distributions.Item(0), t, running, systems, p, electricity, state);
        for (std::size_t m = 0; m < 12; ++m) {
            heat[m] += d.Losses[m];
            part.D[m] += d.Losses[m];
            auxiliary[m] += d.Auxiliary[m];
        }
        ownPipes = Annual(d.Losses);
        ownPumps = Annual(d.Auxiliary);
    }
    for (const auto& item : u.Storages) {
        const auto* s = dynamic_cast<const BufferStorage*>(item.get());
        if (!s)
            continue;
        s->Loss = {};
        const double perDay = StandbyLoss(*s, p);
        for (int m = 0; m < 12; ++m) {
            if (!running[std::size_t(m)])
                continue;
            const double loss = perDay * Days[std::size_t(m)];
            s->Loss[std::size_t(m)] = loss;
            heat[std::size_t(m)] += loss;
            part.S[std::size_t(m)] += loss;
            PlaceLoss(const_cast<BufferStorage*>(s)->GetLocation(), m, loss, state);
        }
        s->Results = {1, s->Value1.isDefault ? 0.0f : s->Value1.Get(), float(perDay), float(Annual(s->Loss))};
    }
    u.Delivered = heat;
    // A unit without generators covers nothing: the transfer has told the user which rows it
    // could not take over.
    const int generators = u.Generators.Count();
    for (const auto& g : u.Generators) {
        if (const char* kind = KindWithoutMethod(g->Kind))
            throw KernelError(std::string("Die Berechnung von ") + kind + " (" + Quoted(g->Name()) +
                              ") nach DIN V 18599-5 ist in diesem Programm nicht enthalten.");
        if (g->Kind != GeneratorKind::DirectElectric)
            // The part-load methods of the other kinds need their standard values.
            throw KernelError(MissingStandardValues(GeneratorKindText(*g), "Erzeuger.adb"));
        const std::string& carrier = g->EnergyCarrierID.empty() ? electricity : g->EnergyCarrierID;
        for (int m = 0; m < 12; ++m) {
            const double kWh = heat[std::size_t(m)] / double(generators);  // e_g = 1
            g->Results.MonthlyHeatingHeat[std::size_t(m)] = float(kWh);
            if (kWh == 0)
                continue;
            state.AddFinal(carrier, EnergyUse::Heating, m, kWh);
            u.FinalEnergy[std::size_t(m)] += kWh;
        }
        SetGeneratorHeat(*g, true, Annual(heat) / double(generators));
    }
    // The only generators that reach here are direct-electric heaters, which turn all they draw
    // into heat: g stays 0.
    for (std::size_t m = 0; m < 12; ++m) {
        part.Outg[m] = heat[m];
        part.F[m] = part.Total[m] = u.FinalEnergy[m];
    }
    SetEnergyPart(u.EnergyResults, 0, part, auxiliary);
    if (!servesOthers) {
        SetNoPart(u.EnergyResults, 1);
        SetNoPart(u.EnergyResults, 2);
    }

    AddUnitToZones(state.ZoneHeating, zoneHeat, Annual(supplied), ownPipes, ownPumps, part);
}

}  // namespace

void CalculateHeatingChain(DIN18599Building& building, const BuildingSystems& systems,
                           const MethodParameters& parameters, SystemsChainState& state)
{
    const std::string electricity = building.GetSettings().ElectricityEnergySourceID();
    for (const auto& item : systems.HeatingCircuits)
        if (const auto* c = dynamic_cast<const HeatingCircuit*>(item.get()))
            CalculateCircuit(building, *c, systems, parameters, electricity, state);
    for (const auto& item : systems.HeatingUnits)
        if (const auto* u = dynamic_cast<const HeatingUnit*>(item.get()))
            CalculateUnit(*u, systems, parameters, electricity, state);
}

}  // namespace k18599
