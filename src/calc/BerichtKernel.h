#pragma once
// Read-only views of a variant's kernel building as the report reads it. The report never
// calculates: it looks objects up by the identities the kernel input gave them, walks lists by
// count and item, and reads result quantities. A look-up of an unknown identity gives a null
// view; every read on a null view, an item outside a list and a query the object does not
// offer raise EKernelException with a German description, so a section that does not guard a
// read ends the report run. Quantities the kernel does not compute yet read as 0.
//
// Each section adds the getters it reads; the views hold the building for as long as they live.

#include "kernel/Cooling.h"
#include "kernel/Systems.h"
#include "kernel/Ventilation.h"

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
    // Twelve months and their sum as the year value.
    explicit TBKMonatswert(const std::array<float, 12>& months);
    TBKMonatswert(const std::array<float, 12>& months, float year) : m_monate(months), m_jahr(year) {}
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
    // The set of an air circuit or air-handling unit: humidification (b, ce, d, outg, f, total),
    // heating and cooling through the air (b, ce, d, total) are its three parts, the auxiliary
    // energies of humidification and of heat recovery its first two auxiliary energies.
    const TBKEnergie& Befeuchtung() const { return Teil(0); }
    const TBKEnergie& LuftHeizung() const { return Teil(1); }
    const TBKEnergie& LuftKuehlung() const { return Teil(2); }
    float HilfsBefeuchtung() const { return Hilfsenergie(0); }
    float HilfsWaermerueckgewinnung() const { return Hilfsenergie(1); }
    // A dwelling's air circuit: the fans' auxiliary energy is its third auxiliary energy.
    float HilfsVentilatoren() const { return Hilfsenergie(2); }
    // The energies of one part by index (heating: 0 space heating, 1 air handling, 2 absorption
    // chiller); raises for any other index.
    const TBKEnergie& Teil(int i) const;
    // Auxiliary energy 0 to 2; raises outside.
    float Hilfsenergie(int i) const;

private:
    k18599::EnergyResultSet m_set;
};

// The results of a circuit or unit: the year and the twelve months, January first. What the
// kernel's stages formed reads as they formed it, a 0 included; a part, an auxiliary energy or a
// single energy no stage formed reads as not computed, with why.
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

// The mark of a figure of the systems' results that no stage has written: a member starts with
// it and is computed once the stage that forms it writes it (Numbers.h: a figure not computed).
float NichtUebergeben(const char* figure);

// The design data of a heating circuit (°C): flow and return temperature, mean temperature and
// mean excess temperature of the heating medium.
struct TBKAuslegung {
    float Vorlauf = 0, Ruecklauf = 0;
    float Mittel = NichtUebergeben("Auslegungstemperaturen des Heizmediums");
    float Uebertemperatur = NichtUebergeben("Auslegungstemperaturen des Heizmediums");
};

// A pipe's length (m), U-value (W/(mK)), heat loss a year (kWh) and number of decentral devices.
// Hot-water pipes also give their section (0 distribution, 1 riser, 2 branch pipes).
struct TBKRohrwerte {
    float Laenge = 0, UWert = 0, Verlust = 0;
    short Geraete = 0, Abschnitt = 0;
};
// A store's volume (l), standby loss (kWh/d), charging pump power (W) and run time a year (h),
// heat loss a year and auxiliary energy a year (kWh).
// Hot-water stores also give the volumes of their standby and solar parts (l).
struct TBKSpeicherwerte {
    float Volumen = 0, Bereitschaftsverlust = 0, Pumpenleistung = 0, Laufzeit = 0, Verlust = 0, Hilfsenergie = 0;
    float Bereitschaftsteil = 0, Solarteil = 0;
};

// A hot-water distribution: central (0) or decentral (1), its circulation kind (0 circulation
// pipes, 1 none, 2 trace heating), the daily run time of pump or trace heating (h/d), the
// temperature spread (K), the daily use times without and with circulation (h/d) and the
// design heat loss of the circulation network (W).
struct TBKTWVerteilungswerte {
    short Dezentral = 0, Zirkulation = 0;
    float Laufzeit = 0, Spreizung = 0, NutzungOhne = 0, NutzungMit = 0, Auslegungsverlust = 0;
};

// A generator: nominal power (kW), heat to heating and to hot water, generation losses Q_g and
// auxiliary energy W_g (kWh a year).
struct TBKErzeugerwerte {
    float Nennleistung = 0, WaermeHeizung = 0, WaermeTW = 0, Verluste = 0, Hilfsenergie = 0;
};

// A solar system for hot water: aperture area (m²), pump power (W), the pump's monthly run
// time (h) and auxiliary energy, the yield (kWh), the coverage share (0 to 1) and q_sol,mth.
struct TBKSolarwerte {
    float Flaeche = 0, Pumpenleistung = 0;
    TBKMonatswert Laufzeit, Hilfsenergie, Ertrag, Deckung, SpezifischerErtrag;
};

// A fresh-water station: the heat of the station and of its electric reheater (kWh) and the
// station's coverage share (0 to 1).
struct TBKFrischwasserwerte {
    TBKMonatswert Station, Nachheizung, Deckung;
};

// A heat pump of heating or hot water. Settings: nominal heat output (kW), heating limit,
// operating limit (cut-off), bivalence and maximum flow temperature (°C); the heat delivered to
// heating and to hot water in total (Q_h,outg, Q_w,outg, kWh a year). Results of the last
// calculation: seasonal performance factors, the heat pump's shares of heating and hot-water
// heat (0 to 1), the heat of the heat pump and of the backup heater, final energy, the heat
// pump's electricity, the ambient heat used (kWh), its auxiliary energy W_g and the operating
// factors F_C, F_P, F_P,int. What the kernel does not keep reads 0.
struct TBKWaermepumpenwerte {
    float Nennleistung = 0, Heizgrenze = 0, Einsatzgrenze = 0, Bivalenz = 0, MaxVorlauf = 0;
    float WaermeHeizung = 0, WaermeTW = 0;
    TBKMonatswert SPFHeizung, SPFTW, DeckungHeizung, DeckungTW;
    TBKMonatswert WPHeizung, WPTW, ZusatzHeizung, ZusatzTW, EndenergieHeizung, EndenergieTW;
    TBKMonatswert StromHeizung, StromTW, UmweltHeizung, UmweltTW, Hilfsenergie;
    TBKMonatswert FaktorC, FaktorP, FaktorPInt;
};

// A heat pump's type: the temperature difference of the test-bench measurement (K), the heat-
// source kind (1 no hydraulic data, 0 sink side only, other both sides), the drive kind (1 a
// drive whose fuel input is partly reclaimed), whether the test points' heating power is
// relative, pressure drops (kPa), volume flows (m³/h) and pump powers (kW) of the source
// (primary) and sink (secondary) circuits, and the reclaimed share of the fuel input.
struct TBKWaermepumpentyp {
    float PruefTemperaturdifferenz = 0;
    short Quellenart = 2, Antriebsart = 0;
    bool RelativeLeistung = true;
    float DruckPrimaer = 0, DruckSekundaer = 0, VolumenPrimaer = 0, VolumenSekundaer = 0;
    float PumpePrimaer = 0, PumpeSekundaer = 0, Rueckgewinnung = 0;
};

// One test point of an operating mode: sink and source temperature (°C) and its two values
// (heating: COP and heating power; hot water: COP_w,t and the standby power P_s,P0 in W).
struct TBKPruefpunkt {
    float Senke = 0, Quelle = 0, Wert1 = 0, Wert2 = 0;
};
// The test points of one operating mode (0 single stage, 1 to 3 minimum, maximum, optimal
// power, 4 combined operation, 5 hot water); the name is the mode's section of the heat-pump
// data ("SingleStage" … "DHW").
struct TBKBetriebsart {
    int Modus = 0;
    std::string Name;
    std::vector<TBKPruefpunkt> Punkte;
};

// The hot-water generators whose lines the system calculation writes itself: efficiency at
// nominal load, the daily heat loss during heating up (kWh), q_B,70, the nominal power (kW),
// the standby loss power and the daily generation losses (kWh/d), the auxiliary power (kW), the
// substation's coefficients D, B, H and its mean primary-side temperature (°C). Generators give
// their values, type objects theirs; the rest reads 0.
struct TBKTWErzeugerwerte {
    float Wirkungsgrad = 0, Aufheizverlust = 0, Bereitschaft70 = 0, Nennleistung = 0;
    float Stillstandsverlust = 0, Erzeugungsverlust = 0, Hilfsleistung = 0;
    float KoeffizientD = 0, KoeffizientB = 0, KoeffizientH = 0, PrimaerTemperatur = 0;
};

// A cooling circuit's design: flow and return temperature (°C), f_c,limit, f_c,part and the
// demand time of cooling (h a year).
struct TBKKaelteauslegung {
    float Vorlauf = 0, Ruecklauf = 0, Ankuehlfaktor = 0, Teilkuehlfaktor = 0, Bedarfszeit = 0;
};

// A cooling generation unit: flow and return of its primary and recooling circuits (°C) and its
// storage efficiency.
struct TBKKaelteeinheitwerte {
    float VorlaufPrimaer = 0, RuecklaufPrimaer = 0, VorlaufRueckkuehl = 0, RuecklaufRueckkuehl = 0;
    float Speichernutzungsgrad = 0;
};

// A cold distribution pump's design figures and monthly results.
using TBKKaeltepumpenwerte = k18599::CoolingPump::DistributionResults;

// A cold generator: cold output, EER, PLV_AV, SEER, electric and thermal final energy,
// renewable cold (kWh a year); ground water: approved extraction (kg/h) and return temperature
// (°C); borehole field: probe depth (m), count and specific extraction (W/m); room cooling: the
// three cooling factors, loss factor, losses and final energy (kWh a year).
struct TBKKaelteerzeugerwerte {
    float Kaelteabgabe = 0, EER = 0, PLV = 0, SEER = 0, EndenergieStrom = 0, EndenergieThermisch = 0;
    float RegenerativeKaelte = 0;
    float Entnahme = 0, Rueckfuehrtemperatur = 0;
    float Bohrtiefe = 0, Entzugsleistung = 0;
    short Sonden = 0;
    float Ankuehlfaktor = 0, AnkuehlUebergabe = 0, AnkuehlErzeuger = 0, Verlustfaktor = 0, Verluste = 0, Endenergie = 0;
};

// A ventilation or air-handling unit's air transport.
using TBKLufttransport = k18599::AirTransportResults;

// A photovoltaic system: module area without frame (m²), f_perf, K_pk (kW/m², 0 when the
// peak power is not known), the monthly irradiation (kWh/m²), shading factor and yield (kWh).
struct TBKPVwerte {
    float Flaeche = 0, Systemleistungsfaktor = 0, Peakkoeffizient = 0;
    TBKMonatswert Einstrahlung, Verschattung, Ertrag;
};
// A wind turbine: monthly wind speed (m/s) and yield (kWh).
struct TBKWindwerte {
    TBKMonatswert Windgeschwindigkeit, Ertrag;
};
// A battery: effective usable capacity from the kernel and the capacity the input gave it
// (kWh), efficiency, discharge time (h) and maximum depth of discharge.
struct TBKBatteriewerte {
    float Kapazitaet = 0, Eingabekapazitaet = 0, Wirkungsgrad = 0, Entladezeit = 0, Entladetiefe = 0;
};
// A pump's differential pressures at the generator and in the design point (kPa), power (W),
// expenditure factor, auxiliary energy a year (kWh) and longest pipe run (m).
struct TBKPumpenwerte {
    float DruckErzeuger = 0, DruckAuslegung = 0, Leistung = 0, Aufwandszahl = 0, Hilfsenergie = 0, MaxLaenge = 0;
};

// A transfer's temperature variation (K), energy delivered to the zone, losses and auxiliary
// energy a year (kWh).
struct TBKUebergabewerte {
    float Temperaturschwankung = NichtUebergeben("Ergebnisse der Übergabe");
    float Abgabe = NichtUebergeben("Ergebnisse der Übergabe");
    float Verlust = NichtUebergeben("Ergebnisse der Übergabe");
    float Hilfsenergie = NichtUebergeben("Ergebnisse der Übergabe");
};

// A boiler: design flow and return temperature, mean boiler temperature (°C), q_B,70, the
// efficiencies at nominal and at part load, the daily generation losses (kWh/d), the auxiliary
// power (kW), and per month the interior temperature (°C), heating time (h) and mean load factor.
struct TBKKesselwerte {
    float Vorlauf = 0, Ruecklauf = 0, Mitteltemperatur = 0, qB70 = 0, WirkungsgradNenn = 0, WirkungsgradTeil = 0;
    float Tagesverluste = 0, Hilfsleistung = 0;
    TBKMonatswert Innentemperatur, Heizzeit, Belastung;
};
// A generator's months: Q_g, W_g, Q_I,g and the heat to heating and to hot water (kWh). The year
// values are the sums of the months.
struct TBKErzeugermonate {
    TBKMonatswert Verluste, Hilfsenergie, RueckgewinnbareVerluste, WaermeHeizung, WaermeTW;
};
// A district-heating substation: D_DS, B_DS, H_DS, mean primary-side temperature and per month
// the substation's and the secondary side's temperature (°C).
struct TBKFernwaermewerte {
    float D = 0, B = 0, H = 0, MittelPrimaer = 0;
    TBKMonatswert Stationstemperatur, Sekundaertemperatur;
};
// A sorption gas heat pump: thermal efficiencies for heating and hot water, electric power at
// standstill and in operation (kW), final and auxiliary energy for heating and hot water (kWh).
struct TBKSorptionswerte {
    float NutzungsgradHeizung = 0, NutzungsgradTW = 0, Stillstandsleistung = 0, Betriebsleistung = 0;
    float EndenergieHeizung = 0, HilfsenergieHeizung = 0, EndenergieTW = 0, HilfsenergieTW = 0;
};
// A CHP plant or fuel cell: the plant kind (4 fuel cell), κ, σ, η_CHP,Hs, the network's additional
// losses (kWh a year) and efficiency, firing rate (kW), the micro plant's buffer volume (m³) and
// thermal output (kW), the electricity produced (kWh a year), the plant's computed f_p and its
// H_s/H_i, and per month the heat to heating and to hot water and the third and fourth
// heat-output series (kWh).
struct TBKKWKwerte {
    short Art = 0;
    float Belastungsgrad = 0, Stromkennzahl = 0, Nutzungsgrad = 0, Netzverluste = 0, Netznutzungsgrad = 0;
    float Feuerungsleistung = 0, Puffervolumen = 0, ThermischeLeistung = 0, Strom = 0, fp = 0, fHsHi = 0;
    TBKMonatswert WaermeHeizung, WaermeTW, AbgabeHeizung, AbgabeTW;
};
// A combined solar system's heating side: the yield for heating (kWh), the heating coverage share
// (0 to 1) and the monthly collector factor f_K,w.
struct TBKSolarheizwerte {
    TBKMonatswert ErtragHeizung, DeckungHeizung, Kollektorfaktor;
};
// A dwelling's ventilation unit: f_EWÜT, the factors of defrosting, heat losses and airtightness,
// the degree hours of the air preheating (Kh) and the auxiliary energies of controls, fans and
// frost-protection preheating (kWh a year).
struct TBKLueftungsgeraetwerte {
    float Erdreichzuschlag = 0, Abtaufaktor = 0, Waermeverlustfaktor = 0, Dichtheitsfaktor = 0;
    float Gradtagszahl = 0, HilfsRegelung = 0, HilfsVentilatoren = 0, HilfsVorwaermung = 0;
};
// A warm-air transfer type: overall efficiency in the room and the controllers' power (W).
struct TBKWarmluftwerte {
    float Gesamtnutzungsgrad = 0, Reglerleistung = 0;
};
// A dwelling's cold transfer type: efficiency, share for unwanted dehumidification and the
// secondary-air fans' specific energy demand (kWh a year).
struct TBKKaelteuebergabewerte {
    float Nutzungsgrad = 0, Entfeuchtung = 0, Sekundaerluft = 0;
};

// An air-handling unit's air transfer: the efficiencies of the heat and cold transfer into the
// room (type object), the factor of the specific fan energy (kWh/kWh) and the heat and cold
// losses a year (kWh; the transfer). What the kernel does not compute reads 0.
struct TBKLuftuebergabewerte {
    float NutzungsgradHeizen = 0, NutzungsgradKuehlen = 0, Ventilatorfaktor = 0, Waermeverlust = 0, Kaelteverlust = 0;
};
// An air-handling unit's duct: its surface outside the thermal envelope (m²), the loss factors
// in heating and cooling (W/m²) and the heat and cold losses a year (kWh).
struct TBKLuftkanalwerte {
    float Oberflaeche = 0, VerlustfaktorHeizen = 0, VerlustfaktorKuehlen = 0, Waermeverlust = 0, Kaelteverlust = 0;
};
// The parts of an air-handling unit: the heat recovery's design outdoor-air flow (m³/h) and
// drive power (W); the steam humidifier's final-energy factor and carrier id; the water
// humidifier's design outdoor-air flow (m³/h), the specific power of its pumps (W/(m³/h)) and
// its part-load factor.
struct TBKWaermerueckgewinnungwerte {
    float Auslegungsvolumenstrom = 0, Antriebsleistung = 0;
};
struct TBKDampfbefeuchterwerte {
    float Endenergiefaktor = 0;
    std::string Energietraeger;
};
struct TBKWasserbefeuchterwerte {
    float Auslegungsvolumenstrom = 0, Pumpenleistung = 0, Teillastfaktor = 0;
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
    // Generators by what they are: solar hot water, hot water through the heating generator, a boiler.
    bool IstSolarTW() const;
    bool IstTWUeberHeizung() const;
    bool IstKessel() const;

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
    // Hot water: the distribution's codes and circulation figures; a store type's kind (0
    // indirectly heated, 1 bivalent, 2 electric, 3 directly gas-fired); whether a solar type's
    // pump figures are the kernel's standard (its pump flag); a fresh-water station type's
    // temperature difference (K).
    TBKTWVerteilungswerte TWVerteilungswerte() const;
    short Speicherart() const;
    bool SolarpumpeStandard() const;
    float Temperaturdifferenz() const;
    // Generators.
    TBKErzeugerwerte Erzeugerwerte() const;
    TBKSolarwerte Solarwerte() const;
    // The year value of a solar system's externally simulated yield; raises when the kernel
    // has no simulated yield for it.
    float SimulierterErtrag() const;
    TBKFrischwasserwerte Frischwasserwerte() const;
    // Heat pumps (heating, hot water, exhaust air): the generator's figures; its test points
    // by operating mode in the order of the modes; the type's figures (heating and hot-water
    // heat-pump types).
    TBKWaermepumpenwerte Waermepumpenwerte() const;
    std::vector<TBKBetriebsart> Pruefpunkte() const;
    TBKWaermepumpentyp Waermepumpentyp() const;
    // Hot-water generators: directly gas-fired store, boiler, substation (generator), and the
    // types of the store and the substation.
    TBKTWErzeugerwerte TWErzeugerwerte() const;
    // Cooling: a circuit's design, its room-cooling results (the kernel keeps one results
    // object per circuit: part 1 the circuit, 2 air handling, 3 room cooling), a unit's circuit
    // figures, a distribution pump's figures, a generator's figures.
    TBKKaelteauslegung Kaelteauslegung() const;
    TBKErgebnisse Raumkuehlergebnisse() const;
    TBKKaelteeinheitwerte Kaelteeinheitwerte() const;
    TBKKaeltepumpenwerte Kaeltepumpenwerte() const;
    TBKKaelteerzeugerwerte Kaelteerzeugerwerte() const;
    // Ventilation and air-handling units.
    TBKLufttransport Lufttransport() const;
    // On-site electricity.
    TBKPVwerte PVwerte() const;
    TBKWindwerte Windwerte() const;
    TBKBatteriewerte Batteriewerte() const;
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
    // Heat generators by kind; the months of any generator.
    TBKKesselwerte Kesselwerte() const;
    TBKErzeugermonate Erzeugermonate() const;
    TBKFernwaermewerte Fernwaermewerte() const;
    TBKSorptionswerte Sorptionswerte() const;
    TBKKWKwerte KWKwerte() const;
    TBKSolarheizwerte Solarheizwerte() const;
    // A hall heater type's f_LR.
    float Leistungsregelfaktor() const;
    // A heating transfer type's room height (m).
    float Raumhoehe() const;
    // Whether an air-handling unit has the part: 1 heat recovery, 2 steam humidifier, 3 water
    // humidifier (another part number: false).
    bool HatRLTKomponente(int teil) const;
    // The year value of a solar system's externally simulated yield for heating; raises when the
    // kernel has none.
    float SimulierterErtragHeizung() const;
    // Ventilation units of dwellings, warm-air and cold transfer types.
    TBKLueftungsgeraetwerte Lueftungsgeraetwerte() const;
    TBKWarmluftwerte Warmluftwerte() const;
    TBKKaelteuebergabewerte Kaelteuebergabewerte() const;
    // An air-handling unit's air transfer (the transfer or its type) and duct; the unit's heat
    // recovery, steam and water humidifier (raises when the unit has not the part).
    TBKLuftuebergabewerte Luftuebergabewerte() const;
    TBKLuftkanalwerte Luftkanalwerte() const;
    TBKWaermerueckgewinnungwerte Waermerueckgewinnung() const;
    TBKDampfbefeuchterwerte Dampfbefeuchter() const;
    TBKWasserbefeuchterwerte Wasserbefeuchter() const;
    // Distributions: a pump by its identity. Cooling units: a pump of the primary ("cpumpPRI_")
    // or recooling ("cpumpRKK_") circuit by its identity.
    TBKObjekt Pumpe(const std::string& id) const;
    TBKObjekt Primaerpumpe(const std::string& id) const;
    TBKObjekt Rueckkuehlpumpe(const std::string& id) const;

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
    // "circCAC_": the cooling circuit of an air-handling unit's cooling coil.
    TBKObjekt RLTKuehlkreis(const std::string& id) const;
    // The heating circuit of a ventilation or air-handling unit ("circHAC_") and of an
    // absorption chiller ("circHC_").
    TBKObjekt RLTHeizkreis(const std::string& id) const;
    TBKObjekt AbsorptionsHeizkreis(const std::string& id) const;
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
