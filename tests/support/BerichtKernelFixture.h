#pragma once
// Builds a small kernel building the way the kernel input names its objects, and fills result
// quantities through setters, so that report sections are tested on chosen numbers without a
// calculation. The numbers are test data. View() gives the report's view of it.
//
//   TBerichtKernelFixture f;
//   auto& kreis = f.Heizkreis(7, "Heizkreis EG");
//   f.Monat(kreis, 0, 0).B = 120;             // January, space heating, b
//   TBKGebaeude g = f.View();                // g.Heizkreis("circH_7")

#include "calc/BerichtKernel.h"
#include "calc/KernelIds.h"
#include "kernel/Cooling.h"
#include "kernel/DHW.h"
#include "kernel/Electricity.h"
#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/Ventilation.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

class TBerichtKernelFixture {
public:
    std::shared_ptr<k18599::DIN18599Building> Building = std::make_shared<k18599::DIN18599Building>();
    std::shared_ptr<k18599::BuildingSystems> Systems = std::make_shared<k18599::BuildingSystems>();

    TBerichtKernelFixture() { Building->SetSystems(Systems); }

    TBKGebaeude View() const { return TBKGebaeude(Building); }

    // "z_" + id.
    k18599::P0Zone& Zone(int id, const std::string& name, float netFloorArea = 0)
    {
        k18599::P0Zone* z = Building->AddZone(ZoneId(id), name);
        z->GetGeometry().SetNetFloorArea(netFloorArea);
        return *z;
    }

    // Circuits and units by the row ID.
    k18599::HeatingCircuit& Heizkreis(int id, const std::string& name)
    {
        return *Systems->HeatingCircuits.Create<k18599::HeatingCircuit>(SystemId(TSystemIdKind::HeatingCircuit, id), name);
    }
    k18599::Circuit& TWKreis(int id, const std::string& name)
    {
        return *Systems->DHWCircuits.Create<k18599::Circuit>(SystemId(TSystemIdKind::DHWCircuit, id), name);
    }
    k18599::ResidentialAirCircuit& Luftkreis(int id, const std::string& name)
    {
        return *Systems->ResidentialAirCircuits.Create<k18599::ResidentialAirCircuit>(SystemId(TSystemIdKind::AirCircuit, id),
                                                                                    name);
    }
    // Room cooling (dwelling = false) or a dwelling's cooling circuit.
    k18599::CoolingCircuit& Kuehlkreis(int id, const std::string& name, bool dwelling)
    {
        auto& list = dwelling ? Systems->DwellingCoolingCircuits : Systems->ChilledWaterCircuits;
        auto* c = list.Create<k18599::CoolingCircuit>(SystemId(TSystemIdKind::CoolingCircuit, id), name);
        c->Kind = dwelling ? k18599::CoolingCircuitKind::Residential : k18599::CoolingCircuitKind::Room;
        return *c;
    }
    k18599::HeatingUnit& Heizeinheit(int id, const std::string& name)
    {
        return *Systems->HeatingUnits.Create<k18599::HeatingUnit>(SystemId(TSystemIdKind::HeatingUnit, id), name);
    }
    k18599::DHWUnit& TWEinheit(int id, const std::string& name)
    {
        return *Systems->DHWUnits.Create<k18599::DHWUnit>(SystemId(TSystemIdKind::DHWUnit, id), name);
    }
    k18599::ResidentialVentilationUnit& Lueftungseinheit(int id, const std::string& name)
    {
        return *Systems->VentilationUnits.Create<k18599::ResidentialVentilationUnit>(SystemId(TSystemIdKind::AirUnit, id),
                                                                                   name);
    }
    // A non-residential air circuit ("circACH_"), air-handling unit ("unitAC_") and the cooling
    // circuit of an air-handling unit's coil ("circCAC_" + id).
    k18599::AirCircuit& RLTLuftkreis(int id, const std::string& name)
    {
        return *Systems->AirCircuits.Create<k18599::AirCircuit>(SystemId(TSystemIdKind::AirCircuit, id), name);
    }
    k18599::AirHandlingGenerationUnit& RLTEinheit(int id, const std::string& name)
    {
        return *Systems->AirHandlingUnits.Create<k18599::AirHandlingGenerationUnit>(SystemId(TSystemIdKind::AirUnit, id), name);
    }
    k18599::CoolingCircuit& RLTKuehlkreis(int id, const std::string& name)
    {
        auto* c = Systems->AirChilledWaterCircuits.Create<k18599::CoolingCircuit>("circCAC_" + std::to_string(id), name);
        c->Kind = k18599::CoolingCircuitKind::Coil;
        return *c;
    }
    k18599::CoolingUnit& Kaelteeinheit(int id, const std::string& name)
    {
        return *Systems->CoolingUnits.Create<k18599::CoolingUnit>(SystemId(TSystemIdKind::CoolingUnit, id), name);
    }

    // Parts, by their full identity.
    // T: the kind the kernel input creates (k18599::DHWDistribution, k18599::DHWPipe …).
    template <typename T = k18599::Distribution, typename Owner>
    T& Verteilung(Owner& owner, const std::string& id, const std::string& name = {})
    {
        return *owner.Distributions.template Create<T>(id, name);
    }
    template <typename T = k18599::Emission>
    T& Uebergabe(k18599::Circuit& circuit, const std::string& id, const std::string& name = {})
    {
        return *circuit.Emissions.Create<T>(id, name);
    }
    template <typename T = k18599::Storage>
    T& Speicher(k18599::GenerationUnit& unit, const std::string& id, const std::string& name = {})
    {
        return *unit.Storages.Create<T>(id, name);
    }
    // group 'h', 'w' or 'c' and the kind's number: "hgen8_12".
    template <typename T = k18599::Generator>
    T& Erzeuger(k18599::GenerationUnit& unit, char group, int kindNumber, int id, const std::string& name = {},
                const std::string& carrier = {})
    {
        auto* g = unit.Generators.Create<T>(GeneratorId(group, kindNumber, id), name);
        g->EnergyCarrierID = carrier;
        return *g;
    }
    template <typename T = k18599::Pipe>
    T& Rohr(k18599::Distribution& d, const std::string& id)
    {
        return *d.Pipes.Create<T>(id, {});
    }
    template <typename T = k18599::Pump>
    T& Pumpe(k18599::Distribution& d, const std::string& id)
    {
        return *d.Pumps.Create<T>(id, {});
    }
    template <typename T = k18599::SystemObject>
    T& Typobjekt(const std::string& id)
    {
        return *Systems->TypeObjects.Create<T>(id, {});
    }

    k18599::PVSystem& PV(int id, const std::string& name)
    {
        return *k18599::CreatePVSystem(Systems->Electricity, SystemId(TSystemIdKind::Photovoltaic, id), name);
    }
    k18599::WindTurbine& Wind(int id, const std::string& name)
    {
        return *k18599::CreateWindTurbine(Systems->Electricity, SystemId(TSystemIdKind::Wind, id), name);
    }
    k18599::Battery& Batterie(int id, const std::string& name)
    {
        return *k18599::CreateBattery(Systems->Electricity, SystemId(TSystemIdKind::Battery, id), name);
    }

    // Result setters of a circuit or unit, as a stage leaves them: a part of the year or of a
    // month (0 = January); every part and auxiliary energy of a component set so counts as formed.
    template <typename Component>
    static void Formed(const Component& c)
    {
        c.EnergyResults.PartFormed.fill(true);
        c.EnergyResults.AuxiliaryFormed.fill(true);
    }
    template <typename Component>
    k18599::EnergyPartResults& Jahr(const Component& c, int part)
    {
        Formed(c);
        return c.EnergyResults.Year.Parts.at(std::size_t(part));
    }
    template <typename Component>
    k18599::EnergyPartResults& Monat(const Component& c, int month, int part)
    {
        Formed(c);
        return c.EnergyResults.Months.at(std::size_t(month)).Parts.at(std::size_t(part));
    }
    template <typename Component>
    void Hilfsenergie(const Component& c, int month, int index, float kWh)
    {
        Formed(c);
        auto& set = month < 0 ? c.EnergyResults.Year : c.EnergyResults.Months.at(std::size_t(month));
        set.Auxiliary.at(std::size_t(index)) = kWh;
    }

    k18599::EnergyCarrierResult& Energietraeger(const std::string& id, float primaryFactor, float co2Factor)
    {
        k18599::EnergyCarrierResult* c = Building->GetEnergyResults().AddEnergyCarrier(id);
        c->SetPrimaryEnergyFactor(primaryFactor);
        c->SetCO2Factor(co2Factor);
        return *c;
    }
    void Primaerenergie(float total) { Building->GetPrimaryEnergyResults().SetTotal(total); }

    // Gives the building a climate of the irradiance cases (case index, the same W/m² in every
    // month); the other cases are missing.
    void Klima(std::initializer_list<std::pair<int, float>> cases)
    {
        k18599::CoP10ClimaticZone zone;
        zone.SetID("c_Test");
        zone.SetName("Testklima");
        for (const auto& [index, value] : cases) {
            auto c = std::make_unique<k18599::CoP10IntensityOfRadiation>();
            std::array<float, k18599::MonthCount> values;
            values.fill(value);
            c->SetMonthlyValues(values);
            c->SetIndex(index);
            c->SetOrientation(k18599::CaseOrientation(index));
            c->SetInclination(k18599::CaseInclination(index));
            zone.GetIntensitiesOfRadiation().Add(std::move(c));
        }
        Building->SetClimaticZone(zone);
    }
};
