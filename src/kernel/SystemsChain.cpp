#include "kernel/SystemsChain.h"


#include <cmath>

namespace k18599 {

void SystemsChainState::ClearPassOutputs()
{
    ZoneGains.clear();
    FinalEnergy.clear();
    AuxiliaryElectricity = {};
    ElectricityProduced = {};
    ElectricityCredited = {};
}

void SystemsChainState::AddFinal(const std::string& carrier, int month, double kWh)
{
    FinalEnergy[carrier].at(std::size_t(month)) += kWh;
}

void SystemsChainState::AddGain(const std::string& zone, int month, double kWh)
{
    ZoneGains[zone].at(std::size_t(month)) += kWh;
}

double SystemsChainState::ElectricityNeed(const std::string& electricityCarrier, int month) const
{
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
        draws.push_back({carrier, float(annual)});
    }
    return draws;
}

std::string MissingStandardValues(const std::string& key, const std::string& file)
{
    return "Für " + key + " fehlen die Standardwerte (" + file + ").";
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
    std::map<std::string, MonthSeries> gains;
    double last = NAN;
    state.Passes = 0;
    state.Converged = false;
    while (state.Passes < MaxBalancePasses) {
        balance(gains, state);
        ++state.Passes;
        state.ClearPassOutputs();
        CalculateHeatingChain(building, systems, parameters, state);
        CalculateDHWChain(building, systems, parameters, state);
        const double now = AnnualHeatingDemand(state);
        // Without losses placed in zones there is nothing to feed back.
        if (state.ZoneGains.empty() || (!std::isnan(last) && std::fabs(now - last) < BalanceTolerance)) {
            state.Converged = true;
            break;
        }
        last = now;
        gains = state.ZoneGains;
    }
    CalculateVentilationFans(building, systems, parameters, state);
    CalculateCoolingChain(building, systems, parameters, state);
    CalculateElectricityChain(building, systems, climate, parameters, state);
}

}  // namespace k18599
