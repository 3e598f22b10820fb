#pragma once
// The result objects of a calculation: plain data behind the getters the read-back uses. A
// calculation without physics fills them with zeros of the right shape (twelve months, two day
// types, every zone, element and window); tests fill chosen numbers through the setters.

#include "kernel/LawData.h"
#include "kernel/Property.h"
#include "kernel/RenewableResults.h"

namespace k18599 {

// --- Monthly values by use ------------------------------------------------------------------

// The balances the monthly values by use come from: useful energy, final energy at the
// building's boundary with and without what it produces itself (Qf,in and Qf), primary energy.
enum DetailBalance { dbUseful, dbFinalIn, dbFinal, dbPrimary };
constexpr int DetailBalanceCount = 4;

// The uses of the monthly values. "Air" is the heating or cooling of the air-handling units (in
// a dwelling its ventilation system); Produced the electricity the building produces itself.
enum DetailUse {
    duHeating, duHeatingAir, duDHW, duVentilation, duCooling, duCoolingAir, duHumidification, duLighting,
    duAuxHeating, duAuxHeatingAir, duAuxDHW, duAuxCooling, duAuxCoolingStatic, duAuxCoolingAir, duProduced
};
constexpr int DetailUseCount = 15;

// One carrier's energy month by month: kind 0 used, 1 produced, 2 delivered out of the building.
struct DetailCarrierEntry {
    std::string CarrierID;
    int32_t Kind = 0;
    MonthlyValues Values;
};

// The monthly values by balance and use, and the carrier entries, of a building or a zone.
class DetailResults {
public:
    MonthlyValues& Of(DetailBalance balance, DetailUse use) { return m_values.at(std::size_t(balance)).at(std::size_t(use)); }
    const MonthlyValues& Of(DetailBalance balance, DetailUse use) const
    {
        return m_values.at(std::size_t(balance)).at(std::size_t(use));
    }
    std::vector<DetailCarrierEntry>& Carriers() { return m_carriers; }
    const std::vector<DetailCarrierEntry>& Carriers() const { return m_carriers; }

private:
    std::array<std::array<MonthlyValues, DetailUseCount>, DetailBalanceCount> m_values{};
    std::vector<DetailCarrierEntry> m_carriers;
};

// --- Zone balances --------------------------------------------------------------------------

// The balance of one day type in one month, per day of that type.
class DayTypeBalance {
    K18599_PROPERTY(float, UtilisationFactor, 0)  // eta of the heat sources
    // The numerical parameter a of the heating and of the cooling utilisation factor.
    K18599_PROPERTY(float, UtilisationParameter, 0)
    K18599_PROPERTY(float, CoolingUtilisationParameter, 0)
    K18599_PROPERTY(float, InternalSources, 0)
    K18599_PROPERTY(float, SolarSources, 0)
    K18599_PROPERTY(float, SolarSinks, 0)
    K18599_PROPERTY(float, VentilationSinks, 0)
    K18599_PROPERTY(float, TransmissionSinks, 0)
    K18599_PROPERTY(float, VentilationCoefficient, 0)  // H_V in W/K
    K18599_PROPERTY(float, InsideTemperature, 0)
    K18599_PROPERTY(float, HeatingDemand, 0)             // Q_h,b
    K18599_PROPERTY(float, CoolingDemand, 0)             // Q_c,b
    K18599_PROPERTY(float, CoolingUtilisationFactor, 0)  // eta_c of the heat sinks' use
    K18599_PROPERTY(float, CoolingInsideTemperature, 0)
    K18599_PROPERTY(float, HeatingHours, 0)  // hours of heating in the month on days of this type
    // The parts of H_V: air change (1/h) and coefficient (W/K) of infiltration and of window
    // airing, and the coefficient of the mechanical ventilation (after heat recovery).
    K18599_PROPERTY(float, InfiltrationAirChange, 0)
    K18599_PROPERTY(float, InfiltrationCoefficient, 0)
    K18599_PROPERTY(float, WindowAirChange, 0)
    K18599_PROPERTY(float, WindowCoefficient, 0)
    K18599_PROPERTY(float, MechanicalCoefficient, 0)
    // Set by the day balance, which forms a cooling balance beside the heating one; the monthly
    // balance of dwellings forms none and leaves the cooling figures unset.
    K18599_PROPERTY(bool, CoolingBalanced, false)
public:
    // A monthly total spread over the days of its type; a month without such days holds 0.
    static float PerDay(float monthlyTotal, float days) { return days > 0 ? monthlyTotal / days : 0.0f; }
    // Sets the five energy quantities from their monthly totals.
    void SetMonthlyTotals(float internal, float solar, float solarSink, float ventilation, float transmission,
                          float days);
};

class MonthBalance {
public:
    DayTypeBalance& GetUsageDay() { return m_usage; }
    DayTypeBalance& GetNonUsageDay() { return m_nonUsage; }
    const DayTypeBalance& GetUsageDay() const { return m_usage; }
    const DayTypeBalance& GetNonUsageDay() const { return m_nonUsage; }

private:
    DayTypeBalance m_usage, m_nonUsage;
};

class MonthlyBalances {
    K18599_PROPERTY(float, HeatingHoursPerYear, 0)
public:
    int Count() const { return MonthCount; }
    MonthBalance& Item(int i) { return m_months.at(std::size_t(i)); }
    const MonthBalance& Item(int i) const { return m_months.at(std::size_t(i)); }

private:
    std::array<MonthBalance, MonthCount> m_months{};
};

class ResultsTransmission {
    K18599_PROPERTY(float, HT, 0)   // transmission heat-transfer coefficient, W/K
    K18599_PROPERTY(float, HWB, 0)  // of it the thermal bridges, W/K
};

// In kW, as the read-back sums them into the heat load.
class ResultsHeatingLoad {
    K18599_PROPERTY(float, Load1, 0)
    K18599_PROPERTY(float, Load2, 0)
};

class P2ResultsZone {
public:
    ResultsTransmission& GetTransmission() { return m_transmission; }
    ResultsHeatingLoad& GetHeatingLoad() { return m_heatingLoad; }
    MonthlyBalances* GetMonthlyBalances() { return &m_balances; }

private:
    ResultsTransmission m_transmission;
    ResultsHeatingLoad m_heatingLoad;
    MonthlyBalances m_balances;
};

// --- Process results of a zone's systems ----------------------------------------------------

// Annual process quantities of one energy block.
class P58ResultsEnergy {
    K18599_PROPERTY(float, F, 0)     // final energy
    K18599_PROPERTY(float, Reg, 0)   // renewable share
    K18599_PROPERTY(float, G, 0)     // generation
    K18599_PROPERTY(float, Outg, 0)  // generator output
    K18599_PROPERTY(float, S, 0)     // storage
    K18599_PROPERTY(float, D, 0)     // distribution
    K18599_PROPERTY(float, Ce, 0)    // emission and control
    K18599_PROPERTY(float, B, 0)     // net demand
};

class P58ResultsAuxiliary {
    K18599_PROPERTY(float, Aux, 0)
};

// Heating (three energy and three auxiliary blocks) and cooling (three and two).
template <int Energies, int Auxiliaries>
class ProcessResults {
public:
    static constexpr int EnergyCount = Energies;
    static constexpr int AuxiliaryCount = Auxiliaries;
    P58ResultsEnergy& GetEnergy(int i) { return m_energy.at(std::size_t(i)); }
    P58ResultsAuxiliary& GetAuxiliary(int i) { return m_aux.at(std::size_t(i)); }

private:
    std::array<P58ResultsEnergy, Energies> m_energy{};
    std::array<P58ResultsAuxiliary, Auxiliaries> m_aux{};
};
using P5Results = ProcessResults<3, 3>;
using P7ResultsCooling = ProcessResults<3, 2>;

class LightingResults {
    K18599_PROPERTY(float, FinalEnergy, 0)
    K18599_PROPERTY(float, NetEnergy, 0)
};

class P8Results {
    K18599_PROPERTY(float, Aux, 0)
public:
    P58ResultsEnergy& GetEnergy() { return m_energy; }

private:
    P58ResultsEnergy m_energy;
};

class SupplyResults {
    K18599_PROPERTY(float, VentilationFinalEnergy, 0)
    K18599_PROPERTY(float, VentilationAuxiliary, 0)
    K18599_PROPERTY(float, CoolingFinalEnergy, 0)
    K18599_PROPERTY(float, CoolingAuxiliary, 0)
};

// Everything a calculation gives one zone.
struct ZoneResults {
    P2ResultsZone Zone;
    P5Results Heating;
    P7ResultsCooling Cooling;
    LightingResults Lighting;
    P8Results DHW;
    SupplyResults Supply;
    DetailResults Detail;
};

// --- Elements -------------------------------------------------------------------------------

class P2ResultsParameterConstructionElement {
    K18599_PROPERTY(float, U, 0)
    K18599_PROPERTY(float, Fx, 0)
};

// Transmission of an element (H1 for the loss ranking, H2 for the sums) and of its
// thermal-bridge part (a kind and H_WB). The kind is the element's side of the envelope: 1 outside
// air or an unheated space, 2 an unconditioned zone, 3 the ground, 0 none.
class P2ResultsTransmissionAndSolar {
    K18599_PROPERTY(float, H1, 0)
    K18599_PROPERTY(float, H2, 0)
    K18599_PROPERTY(int32_t, Kind, 0)
    K18599_PROPERTY(float, HWB, 0)
};

struct ElementResults {
    P2ResultsParameterConstructionElement Parameter;
    P2ResultsTransmissionAndSolar Transmission;
    P2ResultsTransmissionAndSolar ThermalBridge;
};

// --- Building -------------------------------------------------------------------------------

class GeometryResults {
    K18599_PROPERTY(float, ReferenceFloorArea, 0)  // conditioned-zone group
    K18599_PROPERTY(float, NetFloorArea, 0)        // building group
    K18599_PROPERTY(float, GrossVolume, 0)
    K18599_PROPERTY(float, ResidentialArea, 0)     // residential group
    K18599_PROPERTY(float, ResidentialLivingArea, 0)
    K18599_PROPERTY(float, ResidentialGrossVolume, 0)
    K18599_PROPERTY(float, ResidentialNetVolume, 0)
};

class ClimateResults {
public:
    MonthlyValues& OutsideTemperature() { return m_outside; }

private:
    MonthlyValues m_outside;
};

class ResultsBuilding {
    K18599_PROPERTY(float, EnvelopeArea, 0)
public:
    ClimateResults& GetClimate() { return m_climate; }

private:
    ClimateResults m_climate;
};

class NetEnergyResults {
    K18599_PROPERTY(float, HeatingSecond, 0)
    K18599_PROPERTY(float, DHW, 0)
    K18599_PROPERTY(float, Lighting, 0)
public:
    MonthlyValues& Heating() { return m_heating; }
    // Cooling terms c1 to c4 (index 0 to 3).
    MonthlyValues& Cooling(int i) { return m_cooling.at(std::size_t(i)); }

private:
    MonthlyValues m_heating;
    std::array<MonthlyValues, 4> m_cooling{};
};

class AuxiliaryResults {
    K18599_PROPERTY(float, Heating, 0)  // total of heating
    K18599_PROPERTY(float, Heating1, 0)
    K18599_PROPERTY(float, Heating2, 0)
    K18599_PROPERTY(float, Heating3, 0)
    K18599_PROPERTY(float, Cooling, 0)
    K18599_PROPERTY(float, Ventilation, 0)
    K18599_PROPERTY(float, DHW, 0)
};

class FinalEnergyByUse {
    K18599_PROPERTY(float, Heating1, 0)
    K18599_PROPERTY(float, Heating2, 0)
    K18599_PROPERTY(float, Heating3, 0)
    K18599_PROPERTY(float, DHW, 0)
    K18599_PROPERTY(float, Cooling, 0)
    K18599_PROPERTY(float, Lighting, 0)
    K18599_PROPERTY(float, Ventilation, 0)
public:
    AuxiliaryResults& GetAuxiliary() { return m_aux; }

private:
    AuxiliaryResults m_aux;
};

class FinalEnergyResults {
    K18599_PROPERTY(float, Total, 0)
public:
    FinalEnergyByUse& GetByUse() { return m_byUse; }

private:
    FinalEnergyByUse m_byUse;
};

class ProducedElectricity {
public:
    MonthlyValues& Photovoltaic() { return m_pv; }
    MonthlyValues& Wind() { return m_wind; }

private:
    MonthlyValues m_pv, m_wind;
};

class P1AuxiliaryEnergies {
    K18599_PROPERTY(float, Total, 0)
    K18599_PROPERTY(float, Heating, 0)
    K18599_PROPERTY(float, DHW, 0)
    K18599_PROPERTY(float, Ventilation, 0)
    K18599_PROPERTY(float, Cooling, 0)
};

class CarrierByUse {
    K18599_PROPERTY(float, Total, 0)
    K18599_PROPERTY(float, HeatingWithAux, 0)
    K18599_PROPERTY(float, Heating, 0)
    K18599_PROPERTY(float, DHWWithAux, 0)
    K18599_PROPERTY(float, DHW, 0)
    K18599_PROPERTY(float, CoolingWithAux, 0)
    K18599_PROPERTY(float, Cooling, 0)
    K18599_PROPERTY(float, Cooling2, 0)
    K18599_PROPERTY(float, Ventilation, 0)
    K18599_PROPERTY(float, Lighting, 0)
public:
    P1AuxiliaryEnergies& GetAuxiliary() { return m_aux; }

private:
    P1AuxiliaryEnergies m_aux;
};

class CarrierTotals {
public:
    MonthlyValues& Total() { return m_total; }
    MonthlyValues& Excluded1() { return m_excluded1; }
    MonthlyValues& Excluded2() { return m_excluded2; }

private:
    MonthlyValues m_total, m_excluded1, m_excluded2;
};

// One use of one carrier month by month: final energy of the generators, auxiliary energy,
// and primary energy (kWh) and CO2 (kg) of both together; each annual value is its months' sum.
class CarrierUseMonths {
public:
    MonthlyValues& Final() { return m_final; }
    MonthlyValues& Auxiliary() { return m_auxiliary; }
    MonthlyValues& Primary() { return m_primary; }
    MonthlyValues& CO2() { return m_co2; }

private:
    MonthlyValues m_final, m_auxiliary, m_primary, m_co2;
};

class EnergyCarrierResult {
    K18599_TEXT(ID)
    K18599_PROPERTY(float, CO2Factor, 0)
    K18599_PROPERTY(float, PrimaryEnergyFactor, 0)
public:
    CarrierTotals& GetTotals() { return m_totals; }
    CarrierByUse& GetByUse() { return m_byUse; }
    // Use: an EnergyUse (heating 0, hot water 1, cooling 2, ventilation 3).
    CarrierUseMonths& GetUseMonths(int use) { return m_useMonths.at(std::size_t(use)); }

private:
    CarrierTotals m_totals;
    CarrierByUse m_byUse;
    std::array<CarrierUseMonths, 4> m_useMonths{};
};

class EnergyResults {
public:
    FinalEnergyResults& GetFinalEnergy() { return m_final; }
    ProducedElectricity& GetProducedTotal() { return m_producedTotal; }
    ProducedElectricity& GetProducedCredited() { return m_producedCredited; }
    OwnedList<EnergyCarrierResult>& GetEnergyCarriers() { return m_carriers; }
    // nullptr when the building uses no such carrier.
    EnergyCarrierResult* GetEnergyCarrier(const std::string& id) const;
    EnergyCarrierResult* AddEnergyCarrier(const std::string& id);

private:
    FinalEnergyResults m_final;
    ProducedElectricity m_producedTotal, m_producedCredited;
    OwnedList<EnergyCarrierResult> m_carriers;
};

class PrimaryEnergyByUse {
    K18599_PROPERTY(float, Heating, 0)
    K18599_PROPERTY(float, Cooling, 0)
    K18599_PROPERTY(float, DHW, 0)
    K18599_PROPERTY(float, Lighting, 0)
    K18599_PROPERTY(float, Ventilation, 0)
};

class PrimaryEnergyResults {
    K18599_PROPERTY(float, Total, 0)
public:
    PrimaryEnergyByUse& GetByUse() { return m_byUse; }

private:
    PrimaryEnergyByUse m_byUse;
};

// Heating and cooling by the air-handling units: final and auxiliary energy in kWh/a.
class AirHandlingResults {
    K18599_PROPERTY(float, HeatingFinalEnergy, 0)
    K18599_PROPERTY(float, HeatingAuxiliary, 0)
    K18599_PROPERTY(float, CoolingFinalEnergy, 0)
    K18599_PROPERTY(float, CoolingAuxiliary, 0)
};

class EmissionResults {
    K18599_PROPERTY(float, CO2, 0)
};

// One line of the law's energy-carrier list.
class GEGCarrierLine {
    K18599_TEXT(CarrierID)
    K18599_PROPERTY(float, Total, 0)
    K18599_PROPERTY(float, Heating, 0)
    K18599_PROPERTY(float, DHW, 0)
    K18599_PROPERTY(float, Lighting, 0)
    K18599_PROPERTY(float, Ventilation, 0)
    K18599_PROPERTY(float, Cooling, 0)
    K18599_PROPERTY(float, AuxHeating, 0)
    K18599_PROPERTY(float, AuxDHW, 0)
    K18599_PROPERTY(float, AuxVentilation, 0)
    K18599_PROPERTY(float, AuxCooling, 0)
};

// The credit of renewable electricity in one part of the proof: whether it is balanced by month,
// whether the system exceeds the minimum requirements of the bonus, whether the storage counts,
// the credited primary energy (kWh/a), and what the bonus would need (rated output in kW,
// storage capacity in kWh).
class GEGRenewableElectricity {
    K18599_PROPERTY(bool, MonthlyBalance, false)
    K18599_PROPERTY(bool, ExceedsMinimumRequirements, false)
    K18599_PROPERTY(bool, StorageConsidered, false)
    K18599_PROPERTY(float, CreditedPrimaryEnergy, 0)
    K18599_PROPERTY(float, RequiredRatedOutput, 0)
    K18599_PROPERTY(float, RequiredStorageCapacity, 0)
};

// The residential or the non-residential part of the proof. Areas in m², volume in m³, energy
// in kWh/a, H_T' in W/(m²K). The law calculators fill them after the balance; the allowed values
// are the reference values times the law version's factor ("Anforderungen.adb"), and 0 where no
// factor is shipped. AllowedHT is the residential limit only.
class GEGSubResults {
    K18599_PROPERTY(float, ReferenceArea, 0)
    K18599_PROPERTY(float, GrossVolume, 0)
    K18599_PROPERTY(float, EnvelopeArea, 0)
    K18599_PROPERTY(float, PrimaryEnergy, 0)
    K18599_PROPERTY(float, HTBuilding, 0)
    K18599_PROPERTY(float, AllowedHT, 0)
    K18599_PROPERTY(float, ReferenceHT, 0)
    K18599_PROPERTY(float, AllowedPrimaryEnergy, 0)
public:
    MonthlyValues& CreditedElectricity() { return m_credited; }
    OwnedList<GEGCarrierLine>& CarrierLines() { return m_lines; }
    MonthlyValues& FinalEnergy() { return m_final; }
    const MonthlyValues& FinalEnergy() const { return m_final; }
    GEGRenewableElectricity& GetRenewableElectricity() { return m_renewable; }
    const GEGRenewableElectricity& GetRenewableElectricity() const { return m_renewable; }

private:
    MonthlyValues m_credited;
    OwnedList<GEGCarrierLine> m_lines;
    MonthlyValues m_final;
    GEGRenewableElectricity m_renewable;
};
using GEGPartResults = GEGSubResults;

// The GEG result building: beside the two parts the absolute primary-energy limits (kWh/a) of a
// new and of an existing building of the same kind.
class ResultsGEG {
    K18599_PROPERTY(bool, SimplifiedProcedureCalculated, false)
    K18599_PROPERTY(float, LimitNewBuilding, 0)
    K18599_PROPERTY(float, LimitExistingBuilding, 0)
public:
    GEGSubResults& GetResidential() { return m_residential; }
    GEGSubResults& GetNonResidential() { return m_nonResidential; }
    const GEGSubResults& GetResidential() const { return m_residential; }
    const GEGSubResults& GetNonResidential() const { return m_nonResidential; }

private:
    GEGSubResults m_residential, m_nonResidential;
};

class RenewablesResults {
    K18599_PROPERTY(bool, HasElectricityStorage, false)
    K18599_PROPERTY(float, UsableCapacity, 0)
    K18599_PROPERTY(float, NominalCapacity, 0)
};

struct BuildingResults {
    GeometryResults Geometry;
    ResultsBuilding Building;
    NetEnergyResults NetEnergy;
    EnergyResults Energy;
    PrimaryEnergyResults PrimaryEnergy;
    EmissionResults Emission;
    AirHandlingResults AirHandling;
    float ReferenceFinalEnergy = 0;
    // The further entry of the heating primary energy: the share of it that air handling
    // delivers (kWh/a), which the record's heating primary energy leaves out.
    float HeatingPrimaryEnergyAirHandling = 0;
    ResultsGEG GEG;
    RenewablesResults Renewables;
    LawResults Law;
    BuildingPartResults ResidentialResults, NonResidentialResults;
    DetailResults Detail;
};

}  // namespace k18599
