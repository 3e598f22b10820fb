#pragma once
// Read-only views of a variant's kernel building as the report reads it. The report never
// calculates: it looks objects up by the identities the kernel input gave them, walks lists by
// count and item, and reads result quantities. A look-up of an unknown identity gives a null
// view; every read on a null view, an item outside a list and a query the object does not
// offer raise EKernelException with a German description, so a section that does not guard a
// read ends the report run. Quantities the kernel does not compute yet read as 0.
//
// Each section adds the getters it reads; the views hold the building for as long as they live.

#include "kernel/Systems.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace k18599 {
class DIN18599Building;
class MonthlyValues;
class P0Zone;
class EnergyCarrierResult;
}  // namespace k18599

// What a systems object is, told by the list it was found in (instead of an interface query).
enum TBKArt : short {
    bkKeine = 0,
    // Circuits.
    bkHeizkreis, bkTWKreis, bkLuftkreis, bkRaumkuehlkreis, bkKuehlkreis,
    // Generation units.
    bkHeizeinheit, bkTWEinheit, bkLueftungseinheit, bkRLTEinheit, bkKaelteeinheit,
    // Their parts.
    bkVerteilung, bkUebergabe, bkSpeicher, bkErzeuger, bkRohr, bkPumpe, bkTypobjekt,
    // On-site electricity.
    bkPV, bkWind, bkBatterie,
};

// A result quantity: twelve monthly values (item 0 = January) and a year value.
class TBKMonatswert {
public:
    TBKMonatswert() = default;
    explicit TBKMonatswert(const k18599::MonthlyValues& values);
    // Raises EKernelException outside 0 to 11.
    float Item(int month) const;
    float Jahr() const { return m_jahr; }

private:
    std::array<float, 12> m_monate{};
    float m_jahr = 0;
};

// The energies of one part of a result set: b, ce, d, s, outg, g, reg, f and the total (kWh).
using TBKEnergie = k18599::EnergyPartResults;

// One result set: the energies per part and the auxiliary energies.
class TBKErgebnissatz {
public:
    TBKErgebnissatz() = default;
    explicit TBKErgebnissatz(const k18599::EnergyResultSet& set) : m_set(set) {}
    static constexpr int TeilAnzahl = k18599::EnergyResultSet::PartCount;
    // The energies of one part by index (heating: 0 space heating, 1 air handling, 2 absorption
    // chiller); raises for any other index.
    const TBKEnergie& Teil(int i) const;
    // Auxiliary energy 0 to 2; raises outside.
    float Hilfsenergie(int i) const;

private:
    k18599::EnergyResultSet m_set;
};

// The results of a circuit or unit: the year and the twelve months, January first.
class TBKErgebnisse {
public:
    TBKErgebnisse() = default;
    explicit TBKErgebnisse(const k18599::ComponentEnergyResults& results);
    const TBKErgebnissatz& Jahr() const { return m_jahr; }
    // Raises EKernelException outside 0 to 11.
    const TBKErgebnissatz& Monat(int month) const;
    const std::array<TBKErgebnissatz, 12>& Monate() const { return m_monate; }

private:
    TBKErgebnissatz m_jahr;
    std::array<TBKErgebnissatz, 12> m_monate{};
};

class TBKListe;

// The design data of a heating circuit (°C): flow and return temperature, mean temperature and
// mean excess temperature of the heating medium. What the kernel does not keep reads 0.
struct TBKAuslegung {
    float Vorlauf = 0, Ruecklauf = 0, Mittel = 0, Uebertemperatur = 0;
};

// A pipe's length (m), U-value (W/(mK)), heat loss a year (kWh) and number of decentral devices.
struct TBKRohrwerte {
    float Laenge = 0, UWert = 0, Verlust = 0;
    short Geraete = 0;
};
// A store's volume (l), standby loss (kWh/d), charging pump power (W) and run time a year (h),
// heat loss a year and auxiliary energy a year (kWh).
struct TBKSpeicherwerte {
    float Volumen = 0, Bereitschaftsverlust = 0, Pumpenleistung = 0, Laufzeit = 0, Verlust = 0, Hilfsenergie = 0;
};
// A pump's differential pressures at the generator and in the design point (kPa), power (W),
// expenditure factor, auxiliary energy a year (kWh) and longest pipe run (m).
struct TBKPumpenwerte {
    float DruckErzeuger = 0, DruckAuslegung = 0, Leistung = 0, Aufwandszahl = 0, Hilfsenergie = 0, MaxLaenge = 0;
};

// A transfer's temperature variation (K), energy delivered to the zone, losses and auxiliary
// energy a year (kWh).
struct TBKUebergabewerte {
    float Temperaturschwankung = 0, Abgabe = 0, Verlust = 0, Hilfsenergie = 0;
};

class TBKListe;

// A systems object: a circuit, a unit, one of their parts, a type object or an object of the
// on-site electricity.
class TBKObjekt {
public:
    TBKObjekt() = default;
    TBKObjekt(std::shared_ptr<const k18599::DIN18599Building> owner, const k18599::SystemObject* object, TBKArt art);
    explicit operator bool() const { return m_object != nullptr; }
    // bkKeine for a null view.
    TBKArt Art() const { return m_object ? m_art : bkKeine; }
    bool IstKreis() const;
    bool IstEinheit() const;

    const std::string& ID() const;
    const std::string& Name() const;
    // The identity of the object's type object (empty: none).
    const std::string& TypID() const;

    // Circuits and units.
    TBKErgebnisse Ergebnisse() const;
    TBKObjekt Verteilung(const std::string& id) const;
    TBKListe Verteilungen() const;
    // Heating circuits: the design data.
    TBKAuslegung Auslegung() const;
    // Pipes, stores, pumps: their figures (what the kernel does not keep reads 0).
    TBKRohrwerte Rohrwerte() const;
    TBKSpeicherwerte Speicherwerte() const;
    TBKPumpenwerte Pumpenwerte() const;
    TBKUebergabewerte Uebergabewerte() const;
    // Circuits.
    TBKObjekt Uebergabe(const std::string& id) const;
    TBKListe Uebergaben() const;
    // Units.
    TBKObjekt Speicher(const std::string& id) const;
    TBKListe Speicherliste() const;
    TBKObjekt Erzeuger(const std::string& id) const;
    TBKListe Erzeugerliste() const;
    // Distributions.
    TBKObjekt Rohr(const std::string& id) const;
    TBKListe Rohre() const;
    // The distribution's first pump (null when it has none).
    TBKObjekt Pumpe() const;
    // Generators (the on-site electricity's included): the kernel's carrier id.
    const std::string& Energietraeger() const;

private:
    const k18599::SystemObject& object(const char* query) const;
    template <typename T>
    const T& as(const char* query) const;
    TBKObjekt make(const k18599::SystemObject* object, TBKArt art) const { return TBKObjekt(m_owner, object, art); }

    std::shared_ptr<const k18599::DIN18599Building> m_owner;
    const k18599::SystemObject* m_object = nullptr;
    TBKArt m_art = bkKeine;
};

// A list by count and item; Item raises EKernelException outside 0 to Count() - 1.
class TBKListe {
public:
    TBKListe() = default;
    explicit TBKListe(std::vector<TBKObjekt> items) : m_items(std::move(items)) {}
    int Count() const { return int(m_items.size()); }
    const TBKObjekt& Item(int i) const;

private:
    std::vector<TBKObjekt> m_items;
};

// The building's object of on-site electricity generation: its "PV_" and "Wind_" objects and
// its battery.
class TBKStromerzeugung {
public:
    TBKStromerzeugung() = default;
    TBKStromerzeugung(std::shared_ptr<const k18599::DIN18599Building> owner, const k18599::ElectricityGeneration* generation);
    explicit operator bool() const { return m_generation != nullptr; }
    TBKObjekt PV(const std::string& id) const;
    TBKObjekt Wind(const std::string& id) const;
    // The first battery (null when there is none).
    TBKObjekt Batterie() const;
    TBKListe Liste() const;

private:
    TBKObjekt find(const std::string& id, TBKArt art) const;
    std::shared_ptr<const k18599::DIN18599Building> m_owner;
    const k18599::ElectricityGeneration* m_generation = nullptr;
};

class TBKZone {
public:
    TBKZone() = default;
    TBKZone(std::shared_ptr<const k18599::DIN18599Building> owner, const k18599::P0Zone* zone)
        : m_owner(std::move(owner)), m_zone(zone)
    {
    }
    explicit operator bool() const { return m_zone != nullptr; }
    const std::string& ID() const;
    const std::string& Name() const;
    // The reference floor area A_NGF (m²).
    float Bezugsflaeche() const;

private:
    const k18599::P0Zone& zone() const;
    std::shared_ptr<const k18599::DIN18599Building> m_owner;
    const k18599::P0Zone* m_zone = nullptr;
};

class TBKEnergietraeger {
public:
    TBKEnergietraeger() = default;
    TBKEnergietraeger(std::shared_ptr<const k18599::DIN18599Building> owner, const k18599::EnergyCarrierResult* carrier)
        : m_owner(std::move(owner)), m_carrier(carrier)
    {
    }
    explicit operator bool() const { return m_carrier != nullptr; }
    const std::string& ID() const;
    float Primaerenergiefaktor() const;
    float CO2Faktor() const;
    // The carrier's final energy in the months and the year (kWh).
    TBKMonatswert Endenergie() const;

private:
    const k18599::EnergyCarrierResult& carrier() const;
    std::shared_ptr<const k18599::DIN18599Building> m_owner;
    const k18599::EnergyCarrierResult* m_carrier = nullptr;
};

// The primary-energy summary of the building (kWh/a).
struct TBKPrimaerenergie {
    float Gesamt = 0, Heizung = 0, Kuehlung = 0, Trinkwarmwasser = 0, Beleuchtung = 0, Lueftung = 0;
};

// The building of a variant or its reference building. A null view stands for a variant that
// was not calculated.
class TBKGebaeude {
public:
    TBKGebaeude() = default;
    explicit TBKGebaeude(std::shared_ptr<const k18599::DIN18599Building> building);
    explicit operator bool() const { return m_building != nullptr; }

    TBKZone Zone(const std::string& id) const;
    int ZonenAnzahl() const;
    TBKZone ZoneItem(int i) const;

    // Circuits: "circH_", "circDHW_", "circACH_" (air and a dwelling's air circuits), and the two
    // look-ups of "circC_": room-cooling circuits and a dwelling's cooling circuits.
    TBKObjekt Heizkreis(const std::string& id) const;
    TBKObjekt TWKreis(const std::string& id) const;
    TBKObjekt Luftkreis(const std::string& id) const;
    TBKObjekt Raumkuehlkreis(const std::string& id) const;
    TBKObjekt Kuehlkreis(const std::string& id) const;
    // Generation units: "unitH_", "unitDHW_", "unitAC_" (a dwelling's ventilation unit, then the
    // air-handling units), "unitC_".
    TBKObjekt Heizeinheit(const std::string& id) const;
    TBKObjekt TWEinheit(const std::string& id) const;
    TBKObjekt Lueftungseinheit(const std::string& id) const;
    TBKObjekt Kaelteeinheit(const std::string& id) const;
    TBKObjekt Typobjekt(const std::string& id) const;
    TBKEnergietraeger Energietraeger(const std::string& id) const;
    TBKStromerzeugung Stromerzeugung() const;
    TBKPrimaerenergie Primaerenergie() const;

private:
    const k18599::DIN18599Building& building() const;
    const k18599::BuildingSystems& systems() const;
    std::shared_ptr<const k18599::DIN18599Building> m_building;
};
