/*
 * Drives a building's service calculation and keeps its books: it alternates the zone balance with
 * the heating and hot-water stages until the annual heating demand settles, then runs fans,
 * cooling and electricity once each. The stages communicate through one shared state, into which
 * draws are booked by carrier, use and zone, and heat losses by zone. Those losses become the
 * gains of the next balance, which closes the loop. The remaining helpers write monthly and annual
 * figures into the result objects of generators, pipes, circuits and units, which are emptied
 * before the first pass.
 */
#include "kernel/SystemsChain.h"

#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Heating.h"
#include "kernel/Systems.h"
#include "kernel/Ventilation.h"
#include "kernel/ZoneParts.h"

#include <cmath>

namespace k18599 {

// Leaves the three demand maps, Passes and Converged alone. RunSystemsChain calls this after the
// balance has filled the heating demand, so clearing the demands here would take the chains' input
// away.
void SystemsChainState::ClearPassOutputs()
{
    ZoneGains.clear();
    FinalEnergy.clear();
    ByUse.clear();
    AuxiliaryElectricity = {};
    ZoneHeating.clear();
    ZoneDHW.clear();
    ZoneDraws.clear();
    // With the weights gone, later draws reach no zone until a stage sets weights again.
    ZoneWeights.clear();
    ElectricityProduced = {};
    ElectricityCredited = {};
}

// Books one draw in three places that must stay in step: the carrier total, the split by use and
// the zones' parts. Months count from 0 to 11; any other value, negative ones included, makes at()
// throw.
void SystemsChainState::AddFinal(const std::string& carrier, EnergyUse use, int month, double kWh)
{
    FinalEnergy[carrier].at(std::size_t(month)) += kWh;
    ByUse[carrier].Of(use, false).at(std::size_t(month)) += kWh;
    // With weights of 0.25 and 0.75, a draw of 100 kWh adds 25 and 75 kWh to the two zones. The
    // weights are applied as they stand, without being normalised.
    for (const auto& [zone, weight] : ZoneWeights)
        ZoneDraws[zone][carrier].Of(use, false).at(std::size_t(month)) += weight * kWh;
}

void SystemsChainState::AddAuxiliary(const std::string& carrier, EnergyUse use, int month, double kWh)
{
    FinalEnergy[carrier].at(std::size_t(month)) += kWh;
    ByUse[carrier].Of(use, true).at(std::size_t(month)) += kWh;
    // This total repeats energy already counted in FinalEnergy, so adding the two together would
    // count pumps and fans twice.
    AuxiliaryElectricity.at(std::size_t(month)) += kWh;
    for (const auto& [zone, weight] : ZoneWeights)
        ZoneDraws[zone][carrier].Of(use, true).at(std::size_t(month)) += weight * kWh;
}

std::map<std::string, double> ZoneShares(const std::map<std::string, double>& taken)
{
    double all = 0;
    for (const auto& [zone, kWh] : taken)
        all += kWh;
    std::map<std::string, double> shares;
    // Guards the division: a sum of zero gives an empty map, not zones with a share of 0. Takes of
    // 30 and 90 kWh give 0.25 and 0.75.
    if (all > 0)
        for (const auto& [zone, kWh] : taken)
            shares[zone] = kWh / all;
    return shares;
}

void SystemsChainState::AddGain(const std::string& zone, int month, double kWh)
{
    ZoneGains[zone].at(std::size_t(month)) += kWh;
}

double SystemsChainState::ElectricityNeed(const std::string& electricityCarrier, int month) const
{
    // Uses find because operator[] would insert an entry and cannot be called on a const map. A
    // carrier nobody has drawn yields 0.
    const auto it = FinalEnergy.find(electricityCarrier);
    return it == FinalEnergy.end() ? 0.0 : it->second.at(std::size_t(month));
}

std::vector<CarrierDraw> SystemsChainState::Draws() const
{
    std::vector<CarrierDraw> draws;
    for (const auto& [carrier, months] : FinalEnergy) {
        double annual = 0;
        for (double m : months)
            annual += m;
        const auto uses = ByUse.find(carrier);
        // The year is summed in double and narrowed to float once, so the monthly values add no
        // rounding of their own.
        draws.push_back({carrier, float(annual), uses == ByUse.end() ? CarrierMonths{} : uses->second});
    }
    return draws;
}

double Annual(const MonthSeries& months)
{
    double sum = 0;
    for (double m : months)
        sum += m;
    return sum;
}

void SetEnergyPart(ComponentEnergyResults& r, int part, const PartMonths& energies,
                   const MonthSeries& auxiliary)
{
    const std::size_t i = std::size_t(part);
    EnergyPartResults& year = r.Year.Parts.at(i);
    // Replaces the part instead of adding to it, so a second call for the same index overwrites
    // the first.
    year = {};
    double sums[9] = {};
    double auxSum = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        // The order here must match both pointer arrays below, since values are paired with fields
        // by position alone. Total is taken over as given and not formed from the other eight.
        const double values[9] = {energies.B[m],    energies.Ce[m], energies.D[m], energies.S[m], energies.Outg[m],
                                  energies.G[m],    energies.Reg[m], energies.F[m], energies.Total[m]};
        EnergyPartResults& month = r.Months[m].Parts.at(i);
        float* fields[9] = {&month.B, &month.Ce, &month.D, &month.S, &month.Outg, &month.G, &month.Reg, &month.F,
                            &month.Total};
        for (int k = 0; k < 9; ++k) {
            *fields[k] = float(values[k]);
            // Sums the unrounded doubles, so a year value can differ in its last digits from the
            // sum of the stored float months.
            sums[k] += values[k];
        }
        r.Months[m].Auxiliary.at(i) = float(auxiliary[m]);
        auxSum += auxiliary[m];
    }
    float* fields[9] = {&year.B, &year.Ce, &year.D, &year.S, &year.Outg, &year.G, &year.Reg, &year.F, &year.Total};
    for (int k = 0; k < 9; ++k)
        *fields[k] = float(sums[k]);
    r.Year.Auxiliary.at(i) = float(auxSum);
    r.PartFormed.at(i) = true;
    r.AuxiliaryFormed.at(i) = true;
}

void SetAuxiliaryPart(ComponentEnergyResults& r, int index, const MonthSeries& auxiliary)
{
    const std::size_t i = std::size_t(index);
    double sum = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        r.Months[m].Auxiliary.at(i) = float(auxiliary[m]);
        sum += auxiliary[m];
    }
    r.Year.Auxiliary.at(i) = float(sum);
    // PartFormed stays as it was, because only the auxiliary energy of this index has been
    // written.
    r.AuxiliaryFormed.at(i) = true;
}

void SetNoPart(ComponentEnergyResults& r, int part)
{
    const std::size_t i = std::size_t(part);
    r.Year.Parts.at(i) = {};
    r.Year.Auxiliary.at(i) = 0;
    for (EnergyResultSet& month : r.Months) {
        month.Parts.at(i) = {};
        month.Auxiliary.at(i) = 0;
    }
    r.PartFormed.at(i) = true;
    r.AuxiliaryFormed.at(i) = true;
}

// Spreads a unit's annual figures over its zones in proportion to the heat each takes, adding to
// what earlier units left there. Pipe losses and auxiliary energy come from the separate
// arguments, not from part.D, and B and Ce are not touched.
void AddUnitToZones(std::map<std::string, SystemsChainState::ZoneProcess>& zones,
                    const std::map<std::string, double>& zoneHeat, double asked, double ownPipes,
                    double ownAuxiliary, const PartMonths& part)
{
    for (const auto& [zone, heat] : zoneHeat) {
        // A zone taking 30 of 120 kWh asked has a share of 0.25, so pipe losses of 40 kWh add 10
        // to its D. With nothing asked the share is 0, though the zone still gets its entry.
        const double share = asked > 0 ? heat / asked : 0.0;
        SystemsChainState::ZoneProcess& z = zones[zone];
        z.D += share * ownPipes;
        z.S += share * Annual(part.S);
        z.Outg += share * Annual(part.Outg);
        z.Reg += share * Annual(part.Reg);
        z.G += share * Annual(part.G);
        z.F += share * Annual(part.F);
        z.Aux += share * ownAuxiliary;
    }
}

std::string MissingStandardValues(const std::string& key, const std::string& file)
{
    return "Für " + key + " fehlen die Standardwerte (" + file + ").";
}

namespace {

void ClearDistributions(const SystemList<Distribution>& distributions)
{
    for (const auto& d : distributions) {
        for (const auto& pipe : d->Pipes)
            pipe->Results = {};
        for (const auto& pump : d->Pumps)
            pump->Results = {};
        if (const auto* dhw = dynamic_cast<const DHWDistribution*>(d.get()))
            dhw->Circulation = {};
    }
}

// The nominal power (kW) the user gave a generator, where its kind has one; else 0.
float NominalPowerOf(const Generator& g)
{
    // The kind is tested before the object's type: a generator of another kind reports 0 whatever
    // class it has.
    switch (g.Kind) {
    case GeneratorKind::Boiler:
    case GeneratorKind::HallHeater:
    case GeneratorKind::ElectricHeatPump:
    case GeneratorKind::GasHeatPump:
    case GeneratorKind::SorptionHeatPump:
        break;
    default:
        return 0;
    }
    const Value<float>* power = nullptr;
    if (const auto* boiler = dynamic_cast<const Boiler*>(&g))
        power = &boiler->NominalPower();
    else if (const auto* hall = dynamic_cast<const HallHeater*>(&g))
        power = &hall->NominalPower();
    else if (const auto* hp = dynamic_cast<const HeatPump*>(&g))
        power = &hp->NominalPower();
    else if (const auto* sorption = dynamic_cast<const SorptionHeatPump*>(&g))
        power = &sorption->NominalPower();
    else if (const auto* dhwBoiler = dynamic_cast<const DHWBoiler*>(&g))
        power = &dhwBoiler->NominalPower;
    // A power still flagged as default counts as not given and returns 0.
    return power && !power->isDefault ? power->Get() : 0.0f;
}

}  // namespace

void ClearSystemsResults(const BuildingSystems& systems)
{
    for (const SystemList<GenerationUnit>* list :
         {&systems.HeatingUnits, &systems.DHWUnits, &systems.AirHandlingUnits, &systems.VentilationUnits,
          &systems.CoolingUnits})
        for (const auto& unit : *list) {
            for (const auto& g : unit->Generators) {
                g->Results = {};
                // Results can be reset through const pointers here because these fields are
                // writable on const objects; the inputs stay untouched.
                if (const auto* solar = dynamic_cast<const SolarGenerator*>(g.get())) {
                    solar->TotalYield = {};
                    solar->HeatingYield = {};
                    solar->DHWYield = {};
                    solar->AnnualHeatingYield = solar->AnnualDHWYield = 0;
                }
            }
            for (const auto& s : unit->Storages)
                s->Results = {};
            ClearDistributions(unit->Distributions);
            unit->EnergyResults = {};
            if (const auto* dhw = dynamic_cast<const DHWUnit*>(unit.get()))
                dhw->Delivered = 0;
        }
    for (const SystemList<Circuit>* list :
         {&systems.HeatingCircuits, &systems.AirHeatingCircuits, &systems.AbsorptionHeatingCircuits,
          &systems.VentilationHeatingCircuits, &systems.DHWCircuits, &systems.ChilledWaterCircuits,
          &systems.AirChilledWaterCircuits, &systems.AirCircuits, &systems.ResidentialAirCircuits,
          &systems.DwellingCoolingCircuits})
        for (const auto& circuit : *list) {
            ClearDistributions(circuit->Distributions);
            for (const auto& emission : circuit->Emissions)
                emission->Results = {};
            circuit->EnergyResults = {};
            if (const auto* h = dynamic_cast<const HeatingCircuit*>(circuit.get())) {
                h->DesignTemperature = h->Weight = h->DesignMeanTemperature = h->DesignExcessTemperature = 0;
                // The shares are a container filled per zone, so stale zones would survive if only
                // the numbers were reset.
                h->ZoneShares.clear();
            }
        }
}

// Sets the heat of one use and keeps the other, then forms both shares anew. After 300 kWh for
// heating the heating share is 1; a following call with 100 kWh for hot water makes the shares
// 0.75 and 0.25. A repeated call for the same use replaces its heat, so kWh must be the whole
// year's amount.
void SetGeneratorHeat(const Generator& generator, bool heating, double kWh)
{
    GeneratorResults& r = generator.Results;
    (heating ? r.HeatingHeat : r.DHWHeat) = float(kWh);
    const double all = double(r.HeatingHeat) + r.DHWHeat;
    // A generator that delivered nothing gets two shares of 0 instead of a division by zero.
    r.HeatingShare = all > 0 ? float(r.HeatingHeat / all) : 0.0f;
    r.DHWShare = all > 0 ? float(r.DHWHeat / all) : 0.0f;
    r.NominalPower = NominalPowerOf(generator);
    r.TypeCode = generator.UserCode != 0 ? std::to_string(generator.UserCode) : std::string();
}

void SetPipeResults(const Pipe& pipe, int insulationClass, double lossKWh)
{
    // Class 0 gives the fractions 1 and 0, classes 1 and 2 give 0 and 0, and classes from 3 up
    // give 0 and 1.
    pipe.Results.Fraction1 = insulationClass == 0 ? 1.0f : 0.0f;
    pipe.Results.Fraction2 = insulationClass >= 3 ? 1.0f : 0.0f;
    pipe.Results.LossEnergy = float(lossKWh);
}

namespace {

double AnnualHeatingDemand(const SystemsChainState& state)
{
    double sum = 0;
    for (const auto& [zone, months] : state.HeatingDemand)
        for (double m : months)
            sum += m;
    return sum;
}

}  // namespace

void RunSystemsChain(DIN18599Building& building, const BuildingSystems& systems, const CoP10ClimaticZone* climate,
                     const MethodParameters& parameters,
                     const std::function<void(const std::map<std::string, MonthSeries>& gains,
                                              SystemsChainState& state)>& balance,
                     SystemsChainState& state)
{
    ClearSystemsResults(systems);
    std::map<std::string, MonthSeries> gains;
    // NAN marks that there is no earlier demand to compare with, so a run with zone gains needs at
    // least two passes.
    double last = NAN;
    state.Passes = 0;
    state.Converged = false;
    while (state.Passes < MaxBalancePasses) {
        balance(gains, state);
        ++state.Passes;
        // Must follow the balance and precede the chains: the stages add to the maps, so without
        // it each pass would pile onto the last.
        state.ClearPassOutputs();
        CalculateHeatingChain(building, systems, parameters, state);
        CalculateDHWChain(building, systems, parameters, state);
        // This demand came from the balance at the top of this pass, before the current losses
        // were known. Demands of 1000.00 and then 1000.05 kWh differ by less than the tolerance
        // and end the loop.
        const double now = AnnualHeatingDemand(state);
        // Without losses placed in zones there is nothing to feed back.
        if (state.ZoneGains.empty() || (!std::isnan(last) && std::fabs(now - last) < BalanceTolerance)) {
            state.Converged = true;
            break;
        }
        last = now;
        // A copy, so the next ClearPassOutputs does not empty the gains. If the pass limit is
        // reached, Converged stays false and the last pass's outputs are kept.
        gains = state.ZoneGains;
    }
    // These stages run once, after the loop, so zone gains they might add would no longer reach
    // the balance. Electricity comes last, when the other stages have booked their draws.
    CalculateVentilationFans(building, systems, parameters, state);
    CalculateCoolingChain(building, systems, parameters, state);
    CalculateElectricityChain(building, systems, climate, parameters, state);
}

}  // namespace k18599
