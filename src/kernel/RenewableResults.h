#pragma once
// What a calculation leaves on the use of renewable energy: per residential and non-residential
// part the reference area and the rated measures, both of the minimum shares of the 2020 and
// 2023 laws and of the 65 % rule for new heating systems; and the law settings of the building
// that the rule reads. Plain data behind getters: the law stage fills them, tests set them.

#include "kernel/Property.h"

#include <cstdint>
#include <string>

namespace k18599 {

// One measure against the minimum shares. Its kind tells which values it carries:
//  1 solar thermal: MeasureIndicator, MeasureEnergy, CoveredHeat, CollectorArea, RequiredCollectorArea
//  2 CHP with biogas, 3 other CHP: MeasureIndicator, CHPRenewableHeat
//  4 biomass: MeasureEnergy, the three biomass heats and the solid and gaseous indicators
//  5 heat pumps: MeasureIndicator, MeasureEnergy, CoveredHeat
//  6 heat recovery: MeasureIndicator, MeasureEnergy, RemainingDemand
//  7 renewable cooling: CoveredHeat
//  9 district heating and cooling: MeasureEnergy, DistrictHeatDelivered, DistrictColdDelivered
// 10 renewable electricity: MeasureIndicator, MeasureEnergy
// Other kinds are not rated by the read-back.
class RenewableMeasure {
    K18599_PROPERTY(int16_t, MeasureKind, 0)
    K18599_PROPERTY(float, MeasureIndicator, 0)
    K18599_PROPERTY(float, MeasureEnergy, 0)  // kWh/a
    K18599_PROPERTY(float, CoveredHeat, 0)    // kWh/a
    K18599_PROPERTY(float, CollectorArea, 0)  // m²
    K18599_PROPERTY(float, RequiredCollectorArea, 0)
    K18599_PROPERTY(float, GaseousBiomassHeat, 0)
    K18599_PROPERTY(float, LiquidBiomassHeat, 0)
    K18599_PROPERTY(float, SolidBiomassHeat, 0)
    K18599_PROPERTY(float, SolidBiomassIndicator, 0)
    K18599_PROPERTY(float, GaseousBiomassIndicator, 0)
    K18599_PROPERTY(float, CHPRenewableHeat, 0)
    K18599_PROPERTY(float, RemainingDemand, 0)
    K18599_PROPERTY(float, DistrictHeatDelivered, 0)
    K18599_PROPERTY(float, DistrictColdDelivered, 0)
public:
    RenewableMeasure() = default;
    explicit RenewableMeasure(int16_t kind) : m_MeasureKind(kind) {}
};

// One heating or hot-water generator rated under the 65 % rule. Kinds 0 to 10; the path is 0
// not rated, 1 the exception of a direct-electric heating, 2 rated by its renewable energy, 3
// the flat-rate fulfilment. SystemID is the generator's identity ("hgen8_12", "wgen6_40").
class HeatingRuleMeasure {
    K18599_PROPERTY(int16_t, MeasureKind, 0)
    K18599_PROPERTY(int16_t, FulfilmentPath, 0)
    K18599_PROPERTY(float, CoveredHeat, 0)      // kWh/a the generator delivers
    K18599_PROPERTY(float, RenewableEnergy, 0)  // kWh/a of it that count as renewable
    K18599_TEXT(SystemID)
public:
    HeatingRuleMeasure() = default;
    HeatingRuleMeasure(int16_t kind, int16_t path, float covered, float renewable, std::string systemId)
        : m_MeasureKind(kind), m_FulfilmentPath(path), m_CoveredHeat(covered), m_RenewableEnergy(renewable),
          m_SystemID(std::move(systemId))
    {
    }
};

class RenewableEnergyResults {
    K18599_PROPERTY(float, HeatDemandQoutg, 0)  // kWh/a the shares refer to
    K18599_PROPERTY(float, FulfilmentRenewableElectricity, 0)
    K18599_PROPERTY(float, FulfilmentGaseousBiomass, 0)
    K18599_PROPERTY(float, FulfilmentCHP, 0)
    K18599_PROPERTY(float, FulfilmentLiquidBiomass, 0)
    K18599_PROPERTY(float, FulfilmentSolidBiomass, 0)
    K18599_PROPERTY(float, FulfilmentHeatPumps, 0)
    K18599_PROPERTY(float, FulfilmentHeatRecovery, 0)
    K18599_PROPERTY(float, FulfilmentRenewableCooling, 0)
    K18599_PROPERTY(float, FulfilmentSavingMeasures, 0)
    K18599_PROPERTY(float, DistrictHeatingFulfilment, 0)
    K18599_PROPERTY(float, DistrictCoolingFulfilment, 0)
public:
    // In the order the law stage rated them.
    OwnedList<RenewableMeasure>& Measures() { return m_measures; }
    const OwnedList<RenewableMeasure>& Measures() const { return m_measures; }
    OwnedList<HeatingRuleMeasure>& HeatingRuleMeasures() { return m_heatingRule; }
    const OwnedList<HeatingRuleMeasure>& HeatingRuleMeasures() const { return m_heatingRule; }

    RenewableMeasure& AddMeasure(int16_t kind) { return *m_measures.Add(std::make_unique<RenewableMeasure>(kind)); }
    HeatingRuleMeasure& AddHeatingRuleMeasure(int16_t kind, int16_t path, float covered, float renewable,
                                              const std::string& systemId)
    {
        return *m_heatingRule.Add(std::make_unique<HeatingRuleMeasure>(kind, path, covered, renewable, systemId));
    }

private:
    OwnedList<RenewableMeasure> m_measures;
    OwnedList<HeatingRuleMeasure> m_heatingRule;
};

// The residential or the non-residential part of a building's results.
class BuildingPartResults {
    K18599_PROPERTY(float, ReferenceArea, 0)  // m²
public:
    RenewableEnergyResults& GetRenewableEnergyResults() { return m_renewable; }
    const RenewableEnergyResults& GetRenewableEnergyResults() const { return m_renewable; }

private:
    RenewableEnergyResults m_renewable;
};

// What the building says about the heating to be replaced and the district heat, for the rule.
class LawSettings {
    K18599_PROPERTY(float, DistrictHeatingRenewableShare, 0)  // fraction
    K18599_PROPERTY(bool, OldWaterHeating, false)
    K18599_PROPERTY(bool, OldElectricHeating, false)
    K18599_PROPERTY(bool, OwnerUsedOrHallHeating, false)
    K18599_PROPERTY(bool, HybridHeatPump, false)
};

}  // namespace k18599
