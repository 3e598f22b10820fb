#pragma once
// The short results of a variant ("Kurzergebnisse"): when and how it was calculated, geometry,
// primary, final, auxiliary and useful energy, heating balance, emissions and savings, the same
// for the reference building, and the economic basis; and the short description of a variant's
// measure ("Kurzbeschreibung der Massnahme").

#include <QDateTime>
#include <QString>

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

// The moment and the program version the head lines print; unset: now and the application's.
struct TKurzQuellen {
    std::function<QDateTime()> Jetzt;
    QString Version;
    // The result building of a variant or its reference; unset: the calculation's.
    std::function<std::shared_ptr<k18599::DIN18599Building>(int variante, bool referenz)> Gebaeude;
};

// The form ofKurz, heading included (a consumption-based certificate refuses it before).
void WriteKurzergebnisse(TfrmAusgabe& a, int variante, qint64 uniqueID, const TKurzQuellen& quellen);
void WriteKurzergebnisse(TfrmAusgabe& a, int variante, qint64 uniqueID);
// The economic basis of the short results ("Ökonomie:"), only with a service life of the measure.
// Shared by the residential and the non-residential short results.
namespace kurz {
// The variant's result record; an empty one outside the variants.
const TPCommonDaten& Record(const TProjektDokument& doc, int variante);
// A quotient whose divisor may be 0 prints "-" in place of the number; "#" in the line is the number.
void Quotient(TfrmAusgabe& a, QString zeile, const QString& zahl, double z, double n);
// The calculation mode of the project table, the document's when the field is missing.
int Modus(const TProjektDokument& p);
// Whether the mode proves anything: a free calculation forms no reference building and no
// allowed values, so it proves nothing.
bool NachweisGefuehrt(const TProjektDokument& p);
// What a form prints in the place of allowed values and verdicts that no proof formed.
QString KeinNachweisText();
// The program line of the first three numbers of a version text.
QString Programmversion(const QString& version);
}  // namespace kurz

void WriteKurzOekonomie(TfrmAusgabe& a, int variante);
// The form ofVarKurz after its heading.
void WriteKurzbeschreibung(TfrmAusgabe& a, int variante, qint64 uniqueID);
// The measure texts of the variant, then the text-formula pass under the given name.
void WriteMassnahmenText(TfrmAusgabe& a, int variante, const QString& formelName);
