#pragma once
// Hourly thermal simulation of one room over a year, behind the file interface of the room
// simulation program: the input files "sws1.ein", "geo_1.ein", "geof1.ein", "schichta.ein",
// "material.ein", "fenster.ein", "abscha_1.ein" and the optional "swsPar.ein" and "khlqiv.ein"
// of one folder; the results "swserg.txt", "grafik1.csv" and "grafik2.csv" in the same folder.
//
// The model is the simple hourly method of EN ISO 13790 (the 5R1C network: air node, surface
// node, one mass node; Crank–Nicolson step of one hour), chosen because it needs nothing the
// input files do not carry. Its coupling coefficients h_is 3,45 W/(m²K) and h_ms 9,1 W/(m²K) and
// the split of the gains are those of the network as the Modelica Buildings Library documents it
// (Buildings.ThermalZones.ISO13790.Zone5R1C, https://simulationresearch.lbl.gov/modelica/releases/
// latest/help/Buildings_ThermalZones_ISO13790_Zone5R1C.html).
// - Transmission: U = 1 / (R_si 0,13 + Σ d/λ + R_se) with R_se 0,04 to outdoor air, 0,13 against
//   an unheated space and 0 against the ground; windows U_w = (1 − F)·U_g + F·U_f. Ground and
//   unheated surfaces face the annual mean outdoor temperature; interior surfaces are adiabatic.
// - Thermal mass: per surface the heat capacity of the layers within 10 cm of the room side
//   (half the thickness of an interior surface, which the room shares), A_m = C_m² / Σ A·κ².
// - Ventilation: H_ve = 0,34 · n · V (Wh/(m³K)) with the air changes of "swsPar.ein".
// - Sun: position per hour (Spencer's declination and equation of time), isotropic sky, ground
//   reflection with the albedo of the surface; the direct part is cut off by the obstruction
//   angles of "abscha_1.ein". Gains through the glass share of a window with its g-value and,
//   above the activation threshold, the sun protection's F_c.
// - Over-temperature degree hours of the operative temperature against 25, 26 and 27 °C.
//
// The thresholds that DIN 4108-2 sets for the boundary conditions (activation of the sun
// protection, of the increased day ventilation, the night hours) are read from
// "randbedingungen.ini" beside the program; they ship empty, because no public source for them
// is at hand, and a room that needs one stops with a message naming it.
//
// The result is indicative only: no certified simulation after DIN 4108-2.

#include <QString>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace sim {

inline constexpr int kHoursPerYear = 8760;
inline constexpr const char* kRichtwertText = "Richtwert, keine zertifizierte Simulation nach DIN 4108-2";

// A failure of the simulation with its German text.
class ESimError : public std::runtime_error {
public:
    explicit ESimError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

// --- Calendar and degree hours -------------------------------------------------------------

// The year starts on a Monday; day 0 is 1 January.
inline bool IsWeekday(int day) { return day % 7 < 5; }
// Hour h of the year (0-based, covering [h, h+1) of its day) lies in the non-residential use
// time, Monday to Friday from 7 to 18 o'clock.
inline bool IsUseHour(int h) { return IsWeekday(h / 24) && h % 24 >= 7 && h % 24 < 18; }

// Degree hours of hourly temperatures above a limit: Σ max(0, θ − limit) · 1 h.
double DegreeHours(const std::vector<double>& temperatures, double limit);

// --- Inputs ------------------------------------------------------------------------------------

struct TMaterial {
    double lambda = 0;  // W/(m K)
    double cp = 0;      // J/(kg K)
    double rho = 0;     // kg/m³
};

struct TLayer {
    int material = 0;   // 1-based in the material list
    double d = 0;       // m
};

struct TWindowType {
    double Ug = 0, Uf = 0, g = 0, Fc = 1;
    bool sunProtection = false;
};

struct TWindowEntry {
    int type = 0;       // 1-based in the window types
    double area = 0;    // m²
    double frame = 0;   // frame share 0..1
};

struct TShading {
    bool on = false;
    double aziStart = 0, aziEnd = 0, hoStart = 0, hoEnd = 0;
    bool orCondition = false;
};

struct TSurface {
    QString name;
    int layerLine = 0;  // 1-based
    int windowLine = 0; // 1-based in geof1, 0 none
    int wallKind = 0;   // 1 outdoor wall, 2 ground, 3 unheated, 4 roof/ceiling to outdoors, else interior
    double area = 0;    // gross area, windows included, m²
    double tilt = 90;   // °
    double azimuth = 0; // °, south 0, west positive
    double albedo = 0.1;
    TShading shading;
};

struct TRoomInput {
    int region = 0;             // 1 A, 2 B, 3 C
    int buildingKind = 1;       // 1 residential, 2 non-residential
    std::array<double, 3> limits{25, 26, 27};
    std::array<double, 2> maxDegreeHours{1200, 500};
    int nightClass = 1;         // 1 none, 2 increased, 3 high
    bool increasedDay = false;
    double netVolume = 0;
    double floorArea = 0;
    std::vector<TSurface> surfaces;
    std::vector<std::vector<TLayer>> layerLines;
    std::vector<TMaterial> materials;
    std::vector<TWindowType> windowTypes;
    std::vector<std::vector<TWindowEntry>> windowLines;
    // "swsPar.ein": the line of the building kind; absent gives the file's defaults.
    double dailyGains = 100;    // Wh/(m² d)
    double baseAirChange = 0.5;
    double useFrom = 0, useTo = 24;
    double dayAirChange = 0.5;
    double nightAirChange = 0.5;
    std::optional<double> coolingPower;  // kW, "khlqiv.ein"
};

// Reads the input files of a folder; a missing or malformed file raises ESimError.
TRoomInput ReadRoomInput(const QString& folder);

// One hour of climate.
struct TClimateHour {
    double t = 0;   // air temperature, °C
    double B = 0;   // direct horizontal irradiance, W/m²
    double D = 0;   // diffuse horizontal irradiance, W/m²
};

struct TClimate {
    double latitude = 52;
    double longitude = 13;
    std::vector<TClimateHour> hours;  // 8760
    double AnnualMean() const;
};

// "klima_A.csv" and its kind: "# Breite;…" header, then "t;B;D" rows.
TClimate ReadClimate(const QString& fileName);
QByteArray ClimateBytes(const TClimate& climate, const QString& comment);

// The boundary thresholds of "randbedingungen.ini" (empty where the file has none).
struct TBoundary {
    std::optional<double> sunProtectionAbove;   // W/m² on the window
    std::optional<double> dayVentilationAbove;  // °C indoor air
    std::optional<int> nightFrom, nightTo;      // hours of the day
};
TBoundary ReadBoundary(const QString& fileName);

// --- Simulation -------------------------------------------------------------------------------

struct TResult {
    std::vector<double> operative;  // hourly operative temperature, °C
    std::vector<double> air;
    // Cumulative degree hours by hour: [k][0] inside, [k][1] outside the use time, limit k.
    std::vector<std::array<double, 6>> cumulative;
    double existing = 0;  // degree hours of the room's region and building kind
    double allowed = 0;
};

// Sun position and irradiance helpers, exposed for checks.
struct TSunPosition {
    double altitude = 0;  // °, above the horizon
    double azimuth = 0;   // °, south 0, west positive
};
TSunPosition SunPosition(int hourOfYear, double latitude, double longitude);
// Total and direct irradiance on a surface in the hour, W/m², with the obstruction applied.
double SurfaceIrradiance(const TClimateHour& hour, const TSunPosition& sun, const TSurface& surface);

TResult Simulate(const TRoomInput& room, const TClimate& climate, const TBoundary& boundary);

// Writes "swserg.txt", "grafik1.csv", "grafik2.csv" into the folder.
void WriteResults(const QString& folder, const TRoomInput& room, const TResult& result, const QString& date);

}  // namespace sim
