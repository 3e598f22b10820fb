#pragma once
// The simplified summer heat protection of a room after DIN 4108-2: the existing solar input
// coefficient S vorh and the allowed one S max from the room's window groups.
//
// The coefficients of the standard (the base values S1 by region, night ventilation and
// construction class and the factors of S2 to S6) are read from "SoWS.adb" of the resource
// folder. The shipped file has no figures (no public source is at hand); a proof that needs a
// missing one stops with a message naming it.

#include <QString>
#include <array>
#include <optional>
#include <vector>

class TMemTable;

inline const QString SommerKennwerteDatei = QStringLiteral("SoWS.adb");
inline const QString KlimaregionUngueltigText = QStringLiteral("Klimaregion bzw. Nachtlüftung ungültig.");

// The night ventilation levels 0 to 2 as the summer page lists them; empty for any other value.
QString NachtlueftungName(int stufe);

// The figures of the simplified proof; empty where the file has none.
struct TSommerKennwerte {
    // S1 indexed 9 · (region − 1) + 3 · night ventilation + (class − 1).
    std::array<std::optional<float>, 27> S1WG{};
    std::array<std::optional<float>, 27> S1NWG{};
    // S2 = a − b · f_WG, residential and non-residential.
    std::optional<float> S2WGa, S2WGb, S2NWGa, S2NWGb;
    std::optional<float> S3;  // per share of sun-protection glazing
    std::optional<float> S4;  // per share of windows tilted up to 60° (negative)
    std::optional<float> S5;  // per share of north-facing windows
    std::array<std::optional<float>, 3> S6{};  // passive cooling by construction class
    // Reference values of the operative indoor temperature of the summer climate regions A, B, C, °C.
    std::array<std::optional<float>, 3> Grenztemperatur{};

    static TSommerKennwerte Parse(const QString& text);
    static TSommerKennwerte Load(const QString& fileName);  // a missing file gives no figures
};

// One window group of a room.
struct TSommerFenster {
    double Aw = 0;       // window area, m²
    double g = 0;        // total solar energy transmittance of the glazing
    double Fc = 1;       // reduction factor of the sun protection
    double Neigung = 90; // tilt of the element against the horizontal, °
    int Ausrichtung = 0; // orientation code 1 S … 8 N
};

struct TSommerRaum {
    double Flaeche = 0;        // net floor area, m²
    int Bauteiltyp = 2;        // construction class 1 light, 2 medium, 3 heavy
    int NLuft2 = 0;            // night ventilation 0 none, 1 increased, 2 high
    bool bPassiveCooling = false;
    int Klimaregion = 0;       // 1 A, 2 B, 3 C; 0: none given (S1 left out)
    bool Wohngebaeude = true;
    std::vector<TSommerFenster> Fenster;
};

struct TSommerErgebnis {
    double Svorh = 0;
    double Smax = 0;
    bool Erfuellt() const { return Smax >= Svorh; }
};

// S vorh and S max. Raises EGUIException for a region, night ventilation or class the tables do
// not hold, and for a figure the file lacks.
TSommerErgebnis CalcSommer(const TSommerRaum& raum, const TSommerKennwerte& kennwerte);

// The room of the current row of raumTabelle with its window groups FID1 to FID4 looked up in the
// window, element and window build-up tables (no cursor moves). A window without build-up raises
// EGUIException; a window that is not found leaves its group out, an element that is not found
// counts as a vertical wall of no orientation.
TSommerRaum SommerRaum(const TMemTable& raumTabelle, const TMemTable& flaechenTabelle,
                       const TMemTable& fensterTabelle, const TMemTable& fAufbauTabelle, int klimaregion,
                       bool wohngebaeude);

// The figures of "SoWS.adb" in the user's data folder, else in the resource folder; read again
// when the file changes.
const TSommerKennwerte& ProgrammSommerKennwerte();
