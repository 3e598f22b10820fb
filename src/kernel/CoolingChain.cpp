// The cooling chain: each zone's static cooling demand is shared out to the emissions that serve
// it, carried with the losses of emission and distribution to the circuit's generation units,
// with the storage losses to their generators, and turned into what the generators and pumps
// draw. Every loss and auxiliary figure is a share of the cold that passes the component; the
// figures come from the cooling table (Kaelte.adb), the generators' efficiency from the user's
// values or the same table.
#include "kernel/Balance.h"
#include "kernel/Cooling.h"
#include "kernel/Events.h"
#include "kernel/Objects.h"
#include "kernel/SystemsChain.h"

#include <cmath>
#include <map>
#include <string>

namespace k18599 {

namespace {

constexpr const char* CoolingTable = "Kaelte.adb";

std::string Key(std::initializer_list<int> codes)
{
    std::string key;
    for (int c : codes) {
        if (!key.empty())
            key += '/';
        key += std::to_string(c);
    }
    return key;
}

class Standards {
public:
    explicit Standards(const MethodParameters& p) : m_rows(p.Cooling) {}
    float Get(const std::string& group, const std::string& key) const
    {
        const CoolingStandardRow* row = FindCoolingStandard(m_rows, group, key);
        if (!row || std::isnan(row->Value))
            throw KernelError(MissingStandardValues(group + " " + key, CoolingTable));
        return row->Value;
    }

private:
    const std::vector<CoolingStandardRow>& m_rows;
};

double Sum(const MonthSeries& s)
{
    double t = 0;
    for (double m : s)
        t += m;
    return t;
}

void AddScaled(MonthSeries& to, const MonthSeries& from, double factor)
{
    for (std::size_t m = 0; m < to.size(); ++m)
        to[m] += from[m] * factor;
}

int CircuitCode(const CoolingCircuit& c)
{
    return c.Kind == CoolingCircuitKind::Room ? 0 : c.Kind == CoolingCircuitKind::Coil ? 1 : 2;
}

// The electricity of the pumps of a list: each draws its share of the cold it moves.
void PumpElectricity(const SystemList<Pump>& pumps, int role, const MonthSeries& cold, const Standards& standards,
                     const std::string& electricity, SystemsChainState& state, MonthSeries& drawn)
{
    for (const auto& pump : pumps) {
        const auto* p = dynamic_cast<const CoolingPump*>(pump.get());
        const double share = standards.Get("Pumpe", Key({role, p ? p->OperationMode : 0}));
        for (int m = 0; m < 12; ++m) {
            const double kWh = cold[std::size_t(m)] * share;
            drawn[std::size_t(m)] += kWh;
            state.AddAuxiliary(electricity, EnergyUse::Cooling, m, kWh);
        }
    }
}

// The fans and pumps of a residential cooling circuit draw the power the row gives them (W) all
// hours of the months in which the circuit carries cold, as the residential fans of the
// ventilation run the hours of the heating months.
void ResidentialFansAndPumps(const CoolingDistribution& d, const MonthSeries& cold, const std::string& electricity,
                             SystemsChainState& state, MonthSeries& drawn)
{
    const double watts = double(d.FanPower) + double(d.PumpPower);
    if (!(watts > 0))
        return;
    for (int m = 0; m < MonthCount; ++m) {
        if (!(cold[std::size_t(m)] > 0))
            continue;
        const double kWh = watts * 24.0 * DaysOfMonth[std::size_t(m)] / 1000.0;
        drawn[std::size_t(m)] += kWh;
        state.AddAuxiliary(electricity, EnergyUse::Cooling, m, kWh);
    }
}

// What one generator draws per kWh of cold it delivers, and on which carrier.
double SpecificDraw(const CoolingGenerator& g, const SystemsChainState&, const BuildingSystems& systems,
                    const Standards& standards)
{
    const auto* type = dynamic_cast<const CoolingGeneratorType*>(systems.TypeObjects.Find(g.TypeID()));
    const auto* residential = dynamic_cast<const ResidentialCoolingGenerator*>(&g);
    const int generatorClass = type ? type->GeneratorClass : 0;
    if (generatorClass == 0) {
        // Compression: SEER = EER · PLV_AV, the user's figures where given.
        std::string key;
        if (residential)
            key = Key({9, residential->DeviceKind, residential->ResidentialControl});
        else if (type)
            key = Key({type->CompressionKind, type->CompressorKind, type->CompressorControl, type->RoomUnitKind,
                       type->RecoolingKind});
        const double eer = g.EERGiven ? g.EER : standards.Get("EER", key);
        const double plv = g.PLV_AVGiven ? g.PLV_AV : standards.Get("PLV_AV", key);
        g.UsedEER = float(eer);
        g.UsedPLV_AV = float(plv);
        const double seer = eer * plv;
        if (!(seer > 0))
            throw KernelError("Der Kälteerzeuger \"" + g.Name() + "\" hat keine gültige Jahresarbeitszahl (EER · PLV_AV).");
        return 1.0 / seer;
    }
    if (generatorClass == 1) {
        // Absorption: besides the electricity of its auxiliaries the chiller is driven by heat
        // from the heating, its share per kWh of cold a figure of the table. The heating stage
        // runs before the cooling and does not deliver that heat, so the chain stops here rather
        // than count the chiller without its driving heat.
        const float flow = residential ? residential->HeatingMediumFlowTemperature
                                       : (type ? type->HeatingMediumFlowTemperature : 0);
        const std::string key = Key({int(flow), type ? type->RecoolingKind : -1});
        standards.Get("Absorption", key);
        standards.Get("Antriebswaerme", key);
        throw KernelError("Die Absorptionskältemaschine \"" + g.Name() +
                          "\" wird mit Wärme aus der Heizung angetrieben; diese Antriebswärme wird in der Bilanz "
                          "noch nicht berechnet, daher kann die Kälteerzeugung nicht berechnet werden.");
    }
    if (residential)
        return standards.Get("Passiv", Key({residential->DeviceKind}));
    if (const auto* w = dynamic_cast<const GroundWaterCooling*>(&g))
        return standards.Get("Grundwasser", Key({w->PumpKind, w->PumpControl}));
    if (const auto* b = dynamic_cast<const BoreholeFieldCooling*>(&g))
        return standards.Get("Erdsonde", Key({b->PumpKind, b->PumpControl, b->SoilKind, b->ProbeKind}));
    throw KernelError("Der Kälteerzeuger \"" + g.Name() + "\" ist von unbekannter Bauart.");
}


// The parts of a cold result set: the circuit as a whole, of it the cold of air handling and
// the cold of room cooling (a dwelling's cooling is room cooling).
constexpr int WholePart = 0, AirPart = 1, RoomPart = 2;

int PartOf(const CoolingCircuit& c)
{
    return c.Kind == CoolingCircuitKind::Coil ? AirPart : RoomPart;
}

// A circuit's months as the whole and as the part of its kind; the other part is 0.
void SetCircuitParts(ComponentEnergyResults& r, int kind, const PartMonths& part, const MonthSeries& auxiliary)
{
    SetEnergyPart(r, WholePart, part, auxiliary);
    SetEnergyPart(r, kind, part, auxiliary);
    SetNoPart(r, kind == AirPart ? RoomPart : AirPart);
}

}  // namespace

void CalculateCoolingChain(DIN18599Building& building, const BuildingSystems& systems,
                           const MethodParameters& parameters, SystemsChainState& state)
{
    const Standards standards(parameters);
    const std::string electricity = building.GetSettings().ElectricityEnergySourceID();
    // What each unit has to deliver, by unit identity: its circuits' months by the links' shares,
    // per part of the cold result set.
    struct UnitMonths {
        std::array<PartMonths, 3> Parts{};
        std::array<MonthSeries, 3> Auxiliary{};
        MonthSeries Cold{};
        std::map<std::string, double> Zones;  // the cold each zone asks of the unit in the year
    };
    std::map<std::string, UnitMonths> units;

    for (const SystemList<Circuit>* list :
         {&systems.ChilledWaterCircuits, &systems.AirChilledWaterCircuits, &systems.DwellingCoolingCircuits})
        for (const auto& item : *list) {
            const auto* circuit = dynamic_cast<const CoolingCircuit*>(item.get());
            if (!circuit)
                continue;
            PartMonths part;
            MonthSeries auxiliary{};
            MonthSeries cold{};
            std::map<std::string, double> zones;  // the cold each zone takes in the year
            for (const auto& e : circuit->Emissions) {
                const auto* emission = dynamic_cast<const CoolingEmission*>(e.get());
                if (!emission)
                    continue;
                const auto* type = dynamic_cast<const CoolingEmissionType*>(systems.TypeObjects.Find(emission->TypeID()));
                const double loss =
                    !type               ? 0.0
                    : type->Residential ? standards.Get("UebergabeWohnung", Key({type->TransferKind, type->FanKind}))
                                        : standards.Get("Uebergabe", Key({type->TransferSystem}));
                emission->Results = {};
                emission->Results.Formed = true;
                for (const auto& [zone, share] : emission->Zones()) {
                    const auto demand = state.CoolingDemand.find(zone);
                    if (demand == state.CoolingDemand.end())
                        continue;
                    AddScaled(cold, demand->second, double(share) * (1 + loss));
                    AddScaled(part.B, demand->second, double(share));
                    zones[zone] += double(share) * (1 + loss) * Sum(demand->second);
                    AddScaled(part.Ce, demand->second, double(share) * loss);
                    for (std::size_t m = 0; m < 12; ++m) {
                        emission->Results.Delivered[m] += float(double(share) * demand->second[m]);
                        emission->Results.Losses[m] += float(double(share) * loss * demand->second[m]);
                    }
                }
            }
            const ZoneWeightScope weights(state, ZoneShares(zones));
            for (const auto& d : circuit->Distributions) {
                const double loss = standards.Get("Verteilung", Key({CircuitCode(*circuit)}));
                const MonthSeries before = cold;
                AddScaled(cold, before, loss);
                AddScaled(part.D, before, loss);
                PumpElectricity(d->Pumps, 0, cold, standards, electricity, state, auxiliary);
                if (circuit->Kind == CoolingCircuitKind::Residential)
                    if (const auto* r = dynamic_cast<const CoolingDistribution*>(d.get()))
                        ResidentialFansAndPumps(*r, cold, electricity, state, auxiliary);
            }
            part.Outg = part.Total = cold;
            const int kind = PartOf(*circuit);
            SetCircuitParts(circuit->EnergyResults, kind, part, auxiliary);
            if (Sum(cold) <= 0)
                continue;
            bool linked = false;
            for (const UnitCircuitLink& link : systems.Links.Links())
                if (link.Circuit == circuit->ID() && systems.CoolingUnits.Find(link.Unit)) {
                    UnitMonths& u = units[link.Unit];
                    const double f = double(link.Fraction);
                    AddScaled(u.Cold, cold, f);
                    for (const auto& [zone, kWh] : zones)
                        u.Zones[zone] += f * kWh;
                    for (int i : {WholePart, kind}) {
                        PartMonths& p = u.Parts[std::size_t(i)];
                        AddScaled(p.B, part.B, f);
                        AddScaled(p.Ce, part.Ce, f);
                        AddScaled(p.D, part.D, f);
                        AddScaled(u.Auxiliary[std::size_t(i)], auxiliary, f);
                    }
                    linked = true;
                }
            if (!linked)
                throw KernelError("Der Kältekreis \"" + circuit->Name() +
                                  "\" ist keiner Kälte-Erzeugungseinheit zugeordnet.");
        }

    for (const auto& item : systems.CoolingUnits) {
        const auto found = units.find(item->ID());
        if (found == units.end()) {
            // No circuit asks the unit for cold: it delivers and draws nothing.
            for (int i : {WholePart, AirPart, RoomPart})
                SetNoPart(item->EnergyResults, i);
            continue;
        }
        UnitMonths& u = found->second;
        // The unit's pumps and generators draw for the zones in their shares of its cold.
        const ZoneWeightScope weights(state, ZoneShares(u.Zones));
        MonthSeries cold = u.Cold;
        MonthSeries storage{}, pumps{};
        const auto* unit = dynamic_cast<const CoolingUnit*>(item.get());
        if (unit && unit->StorageKind > 0) {
            const MonthSeries before = cold;
            const double loss = standards.Get("Speicher", Key({unit->StorageKind}));
            AddScaled(cold, before, loss);
            AddScaled(storage, before, loss);
        }
        if (unit) {
            PumpElectricity(unit->PrimaryPumps, 1, cold, standards, electricity, state, pumps);
            PumpElectricity(unit->RecoolingPumps, 2, cold, standards, electricity, state, pumps);
        }
        std::vector<const CoolingGenerator*> generators;
        for (const auto& g : item->Generators)
            if (const auto* c = dynamic_cast<const CoolingGenerator*>(g.get()))
                generators.push_back(c);
        if (generators.empty())
            throw KernelError("Die Kälte-Erzeugungseinheit \"" + item->Name() + "\" hat keinen Kälteerzeuger.");
        // The generators of a unit share its cold evenly.
        const double share = 1.0 / double(generators.size());
        MonthSeries final{};
        for (const CoolingGenerator* g : generators) {
            const double draw = SpecificDraw(*g, state, systems, standards) * share;
            const std::string& carrier = g->EnergyCarrierID.empty() ? electricity : g->EnergyCarrierID;
            for (int m = 0; m < 12; ++m) {
                state.AddFinal(carrier, EnergyUse::Cooling, m, cold[std::size_t(m)] * draw);
                final[std::size_t(m)] += cold[std::size_t(m)] * draw;
            }
        }
        // The unit's storage, outg and final energy belong to the parts in the shares of the cold
        // its circuits ask of it.
        // The chain forms no generation losses and no renewable cold of a part that delivers cold:
        // those figures stay unformed.
        const double all = Sum(u.Cold);
        for (int i : {WholePart, AirPart, RoomPart}) {
            PartMonths& p = u.Parts[std::size_t(i)];
            const double asked = Sum(p.B) + Sum(p.Ce) + Sum(p.D);
            const double f = all > 0 ? asked / all : 0.0;
            MonthSeries aux = u.Auxiliary[std::size_t(i)];
            AddScaled(aux, pumps, f);
            AddScaled(p.S, storage, f);
            AddScaled(p.Outg, cold, f);
            AddScaled(p.F, final, f);
            p.Total = p.F;
            SetEnergyPart(item->EnergyResults, i, p, aux);
            if (asked > 0)
                item->EnergyResults.FieldsNotFormed.at(std::size_t(i)) = EnergyField::G | EnergyField::Reg;
        }
    }
}

}  // namespace k18599
