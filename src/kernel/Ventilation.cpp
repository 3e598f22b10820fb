/*
 * Stores what the program sets on ventilation objects twice, as a typed member for the calculation
 * and as text under a fixed key in Properties, where setting again replaces the earlier text.
 */
#include "kernel/Ventilation.h"

namespace k18599 {

void SetOwnValue(SystemObject& object, Value<float>& value, const char* name, float v)
{
    value.Set(v);
    // With the flag cleared, CreditedEfficiency takes a unit's own efficiency instead of the
    // standard row.
    value.isDefault = false;
    object.Properties[name] = RecordedText(v);
}

void AirHandlingGenerationUnit::SetSupplyTemperatureSetpoint(float constant)
{
    m_setpoint.ConstantValue = constant;
    Properties["SupplyTemperatureSetpoint"] = RecordedText(constant);
}

void AirHandlingGenerationUnit::SetHeatRecoveryPart(int32_t kind)
{
    m_recovery.Kind = kind;
    m_recovery.Set = true;
    Properties["HeatRecovery.Kind"] = RecordedText(kind);
}

void AirHandlingGenerationUnit::SetWaterHumidifier(int32_t s1, int32_t s2, int32_t s3)
{
    // The trailing true marks the part as set, even when all three settings are 0.
    m_water = {s1, s2, s3, true};
    Properties["WaterHumidifier"] = RecordedText(s1) + "/" + RecordedText(s2) + "/" + RecordedText(s3);
}

void AirHandlingGenerationUnit::SetSteamHumidifier(int32_t fuelKind, const std::string& carrier)
{
    m_steam = {fuelKind, carrier};
    Properties["SteamHumidifier"] = RecordedText(fuelKind) + " " + carrier;
}

void ResidentialVentilationUnit::SetUnitAirtightnessClass(int32_t value)
{
    m_airtightness = value;
    Properties["UnitAirtightnessClass"] = RecordedText(value);
}

void ResidentialVentilationUnit::SetUnitHeatLossClass(int32_t value)
{
    m_heatLoss = value;
    Properties["UnitHeatLossClass"] = RecordedText(value);
}

void AirEmission::AddZoneDomain(const std::string& zone, const std::string& domain, float share)
{
    m_zones.push_back({zone, domain, share});
    // Zone "3" with domain "RVDomain_3" and share 0.5 records "RVDomain_3 0.5" under "zone 3". A
    // repeated zone adds another link but replaces this text.
    Properties["zone " + zone] = (domain.empty() ? std::string() : domain + " ") + RecordedText(share);
}

}  // namespace k18599
