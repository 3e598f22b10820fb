#pragma once
// The report's read-only view of the zones of a kernel building: zone facts, the construction
// elements with their windows, the monthly balances per day type, the ground data and the
// usage profile, read at once into plain records. A zone that is not in the building, a
// monthly reading of a zone without results, and a climate that lacks the irradiance of an
// element with windows, raise EKernelException with a German text;
// quantities the kernel does not keep read as 0 (named below).

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace k18599 {
class DIN18599Building;
class P0Zone;
}  // namespace k18599

struct TBKFenster {
    std::string Name;
    float Flaeche = 0;       // A (m²)
    float U = 0;             // of its window type
    float FF = 0;            // glazing share of its window type
    float G = 0;             // g⊥ of its window type
    bool Sonnenschutz = false;  // the window's sun-protection kind is not 0
    float GTot = 0;          // with sun protection
    float FV = 0;            // reduction for soiling
    // The window's solar results of the heating balance: the effective solar factor F (so that
    // 0,024 × A × F_F × F × Σ d_m × I_m is its Q_S) and the transmittance g_eff of the year; 0
    // for a window that gets no sun.
    float GEff = 0, G2 = 0;
    // W/m², monthly means on the plane of the window's element (its orientation and tilt) in the
    // building's climate; 0 for a building without a climate.
    std::array<float, 12> Strahlung{};
};

struct TBKBauteil {
    std::string Name;
    float Flaeche = 0;   // opaque area (m²)
    float U = 0;
    float Fx = 0;
    float H = 0;         // U × A before F_x (W/K)
    int Randbedingung = 0;  // 1 outside air, 3 ground, others an adjacent zone
    // The kernel identity of the adjacent zone (empty: none).
    std::string Nachbarzone;
    // The element's side of the envelope: 1 outside air or unheated space, 2 an unconditioned
    // zone, 3 ground, 0 none.
    int Huellart = 0;
    bool Solar = false;       // admitted to the solar table: an element at the outside air
    bool Erdreich = false;    // ground-coupled per DIN EN ISO 13370 (ground, no table value)
    int Erdreichfall = 0;     // the kernel's temperature-correction case
    float HErdreich = 0;      // H of the ground result: F_x × U × A (W/K)
    std::vector<TBKFenster> Fenster;
};

// One day of a day type: sinks and sources per day (kWh/d) and the balance parameters.
struct TBKTagesbilanz {
    // Sinks in the kernel's order: transmission, ventilation, solar sinks, and two the kernel
    // does not keep (not computed).
    std::array<float, 5> Senken{};
    float SenkenGesamt = 0;
    // Sources in the kernel's order: internal, solar, and two the kernel does not keep (not
    // computed).
    std::array<float, 4> Quellen{};
    float QuellenGesamt = 0;
    // The third energy of the day balance: the kernel's balance forms the demand from its sinks
    // and sources alone and has none, so it reads as not computed.
    float Dritte = 0;
    float Gamma = 0;       // sources / sinks (0 without sinks)
    float Parameter2 = 0;  // the numerical parameter a of the utilisation factor
    float Eta = 0;
    float Bedarf = 0;      // Q_h,b or Q_c,b per day
};

struct TBKZonenmonat {
    float Nutzungstage = 0, Nichtnutzungstage = 0;
    TBKTagesbilanz HeizungN, HeizungNN, KuehlungN, KuehlungNN;
    // Columns 1 to 9 of the monthly heat transfer coefficients (usage days): H_T, mechanical
    // ventilation, infiltration (n, H), window ventilation (n, H), the month list's value, a
    // further value, H_V total. The kernel keeps all but the month list's and the further value,
    // which read as not computed.
    std::array<float, 9> Koeffizienten{};
    // The same for the non-usage days.
    std::array<float, 9> KoeffizientenNN{};
    // The two values of an unconditioned zone's month: its temperature on usage and non-usage
    // days (°C).
    float Wert1 = 0, Wert2 = 0;
};

struct TBKProfil {
    float Nutzungsstunden = 0, Nutzungstage = 0, Lueftungsstunden = 0, Betriebstage = 0, Heizstunden = 0;
    float Heizsollwert = 0, Absenkung = 0, InterneGewinne = 0, Teilbeheizung = 0, TWWert = 0;
};

struct TBKErdreichZone {
    float Gw = 0;  // the site's ground-water value
    float Tiefe = 0;  // depth z of a basement floor: not kept (0)
};

struct TBKZonendaten {
    std::string ID, Name;
    bool Beheizt = false, Gekuehlt = false, Unkonditioniert = false, MechBelueftet = false;
    bool HatErgebnisse = false;
    float Qw = 0;                       // annual hot water demand (kWh/a)
    float Aussenwand = 0, Fenster = 0;  // external wall (facade) and its window area (m²)
    float Heizstunden = 0;              // h/a
    float Cwirk = 0;                    // Wh/K
    int CKlasse = 0;                    // 0 computed, 1 light, 2 medium, 3 heavy
    float A = 0, AWB = 0;               // envelope and thermal-bridge reference area (m²)
    float HTD = 0, HTiu = 0, HTs = 0, HWB = 0, HT = 0;  // W/K
    float HTiz = 0;  // to the other zones of the building (W/K)
    float Wrv = 0;                      // ventilation auxiliary energy (kWh/a)
    // Geometry.
    float Ve = 0, V = 0, ANGF = 0, Wohnflaeche = 0, Laenge = 0, Breite = 0, Geschosshoehe = 0, Fassade = 0;
    int Geschosse = 0, Bauteile = 0;
    float GekuehlteFlaeche = 0;
    // Ventilation.
    float LuftwechselMech = 0, N50 = 0, WRG = 0;
    bool Bedarfsgefuehrt = false, LuftHeizung = false, WRGDusche = false;
    TBKProfil Profil;
    TBKErdreichZone Erdreich;
    std::vector<TBKBauteil> Bauteile_;
};

class TBKZonen {
public:
    TBKZonen() = default;
    explicit TBKZonen(std::shared_ptr<const k18599::DIN18599Building> building) : m_building(std::move(building)) {}
    explicit operator bool() const { return m_building != nullptr; }

    bool Hat(const std::string& id) const;
    // The zone's facts and elements; raises for an unknown zone.
    TBKZonendaten Daten(const std::string& id) const;
    // The month m (0 to 11); raises for an unknown zone, a zone without results or a month
    // outside 0 to 11.
    TBKZonenmonat Monat(const std::string& id, int month) const;
    // The name of a zone (empty when it is not in the building).
    std::string Name(const std::string& id) const;
    // Whether the building holds any systems object (circuits or units).
    bool HatAnlagen() const;

private:
    const k18599::P0Zone& zone(const std::string& id) const;
    std::shared_ptr<const k18599::DIN18599Building> m_building;
};

// The building's summaries as the reference section prints them (kWh/a).
struct TBKZusammenfassung {
    float QpGesamt = 0, QpHeizung = 0, QpKuehlung = 0, QpTW = 0, QpLueftung = 0;
    float QfGesamt = 0, QfHeizung = 0, QfKuehlung = 0, QfTW = 0, QfLueftung = 0;
    float QfRaumwaerme = 0, QfRLT = 0, QfTWErzeugung = 0;
    // Auxiliary groups: space conditioning (heating + air transport) and hot water.
    float WRaumHeizung = 0, WRaumLuft = 0, WTW = 0;
    float QbHeizung = 0, QbTW = 0;
};
TBKZusammenfassung Zusammenfassung(const k18599::DIN18599Building& building);
