#pragma once
// The short results of a non-residential variant ("Kurzergebnisse") and the results of its
// reference building in two forms: the summary that closes the reference-building calculation,
// and the short form inside the short results.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class TfrmAusgabe;
struct TPCommonDaten;
namespace k18599 {
class DIN18599Building;
}

// The energies of a result building (kWh/a) the forms print.
struct TNwgEnergien {
    // primary energy
    float P_total = 0, P_heat = 0, P_cool = 0, P_dhw = 0, P_light = 0, P_vent = 0;
    // final energy by use
    float F_total = 0, F_heat_aux = 0, F_cool_aux = 0, F_dhw = 0, F_light = 0, F_vent = 0;
    // final energy by generation process
    float G_heat = 0, G_ahu_heat = 0, G_abs = 0, G_cool = 0, G_ahu_cool = 0, G_steam = 0, G_dhw = 0;
    // auxiliary energy
    float A_total = 0, A_heat = 0, A_ahu_heat = 0, A_cool = 0, A_ahu_cool = 0, A_humid = 0, A_abs = 0, A_dhw = 0;
    // useful energy
    float N_heat = 0, N_air_heat = 0, N_cool = 0, N_air_cool = 0, N_humid = 0, N_dhw = 0, N_light = 0;
    // primary energy of the GEG proof
    float GEG_p = 0;
};
// The same items of the environmental-energy carrier ("id_Environmental"); all 0 without one.
struct TNwgUmwelt {
    float Total = 0, HeatAux = 0, CoolAux = 0, DHW = 0;
    float GenHeat = 0, GenAhuHeat = 0, GenAbs = 0, GenCool = 0, GenAhuCool = 0, GenSteam = 0, GenDHW = 0;
};
TNwgEnergien NwgEnergien(k18599::DIN18599Building* building);
TNwgUmwelt NwgUmwelt(k18599::DIN18599Building* building);

// Which buildings and which clock the short results read; unset: the calculation's and now.
struct TNwgKurzQuellen {
    std::function<QDateTime()> Jetzt;
    QString Version;
    std::function<TNwgEnergien(int variante, bool referenz)> Energien;
    std::function<TNwgUmwelt(int variante)> Umwelt;
};

// The reference building's results: summary (with its own heading and tab stops) or short form.
void WriteNwgReferenzergebnisse(TfrmAusgabe& a, int variante, bool kurz, const TNwgEnergien& ref);
void WriteNwgReferenzZusammenfassung(TfrmAusgabe& a, int variante);

// The form ofKurz, heading included (a consumption-based certificate refuses it before).
void WriteNwgKurzergebnisse(TfrmAusgabe& a, int variante, const TNwgKurzQuellen& quellen);
void WriteNwgKurzergebnisse(TfrmAusgabe& a, int variante, qint64 uniqueID);
