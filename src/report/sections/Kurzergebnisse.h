#pragma once
// The short results of a variant ("Kurzergebnisse") of a residential or a non-residential
// building: when and how it was calculated, geometry, primary, final, auxiliary and useful
// energy, heating balance, emissions and savings, the same for the reference building, and the
// economic basis; the results of a non-residential reference building in the summary that closes
// its calculation; and the short description of a variant's measure ("Kurzbeschreibung der
// Massnahme").

#include "model/PrjTypes.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class TfrmAusgabe;
class TProjektDokument;
struct TPCommonDaten;
namespace k18599 {
class DIN18599Building;
}

// The energies the short results read from a result building (kWh/a). F are final energies
// before, FR after the deduction of the credited renewable electricity, E those of the
// environmental-energy carrier, N useful energies.
struct TKurzEnergien {
    float P_total = 0, P_heat = 0, P_cool = 0, P_dhw = 0, P_ventaux = 0;
    float F_total = 0, F_heat_aux = 0, F_cool_aux = 0, F_dhw = 0;
    float F_gen_heat = 0, F_gen_ahu = 0, F_gen_cool1 = 0, F_gen_cool2 = 0, F_gen_dhw = 0;
    float F_aux = 0, F_aux_heat = 0, F_aux_vent = 0, F_aux_cool = 0, F_aux_ahu = 0, F_aux_dhw = 0;
    float FR_total = 0, FR_heat = 0, FR_cool = 0, FR_dhw = 0;
    float E_total = 0, E_heat_aux = 0, E_cool_aux = 0, E_dhw = 0, E_gen_heat = 0, E_gen_ahu = 0, E_gen_dhw = 0;
    float N_heat = 0, N_dhw = 0;
    float G_p = 0;
};
// The energies of a building; credited heating and hot-water electricity of the variant's
// record are deducted for FR. No building: all 0.
TKurzEnergien KurzEnergien(k18599::DIN18599Building* building, float creditedHeating = 0, float creditedDHW = 0);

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

// The moment and the program version the head lines print; unset: now and the application's.
struct TKurzQuellen {
    std::function<QDateTime()> Jetzt;
    QString Version;
    // The result building of a variant or its reference; unset: the calculation's.
    std::function<std::shared_ptr<k18599::DIN18599Building>(int variante, bool referenz)> Gebaeude;
    // Non-residential: the energies of a variant or its reference and of its environmental-energy
    // carrier; unset: those of the result buildings.
    std::function<TNwgEnergien(int variante, bool referenz)> Energien;
    std::function<TNwgUmwelt(int variante)> Umwelt;
};

// The form ofKurz of a residential (prjWG) or non-residential (prjNWG) report, heading included
// (a consumption-based certificate refuses it before).
void WriteKurzergebnisse(TfrmAusgabe& a, int variante, qint64 uniqueID, TPrjMode art,
                         const TKurzQuellen& quellen = {});

// The non-residential reference building's results: summary (with its own heading and tab
// stops) or short form.
void WriteNwgReferenzergebnisse(TfrmAusgabe& a, int variante, bool kurz, const TNwgEnergien& ref);
void WriteNwgReferenzZusammenfassung(TfrmAusgabe& a, int variante);

// The economic basis of the short results ("Ökonomie:"), only with a service life of the measure.
namespace kurz {
// A quotient whose divisor may be 0 prints "-" in place of the number; "#" in the line is the number.
void Quotient(TfrmAusgabe& a, QString zeile, const QString& zahl, double z, double n);
// The calculation mode of the project table, the document's when the field is missing.
int Modus(const TProjektDokument& p);
// Whether the mode proves anything: a free calculation forms no reference building and no
// allowed values, so it proves nothing.
bool NachweisGefuehrt(const TProjektDokument& p);
// What a form prints in the place of allowed values and verdicts that no proof formed.
QString KeinNachweisText();
}  // namespace kurz

void WriteKurzOekonomie(TfrmAusgabe& a, int variante);
// The form ofVarKurz after its heading.
void WriteKurzbeschreibung(TfrmAusgabe& a, int variante, qint64 uniqueID);
// The measure texts of the variant, then the text-formula pass under the given name.
void WriteMassnahmenText(TfrmAusgabe& a, int variante, const QString& formelName);
