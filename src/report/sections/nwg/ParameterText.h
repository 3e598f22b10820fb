#pragma once
// The calculation parameters of a non-residential variant ("Übersicht der Berechnungsparameter des
// Projektes"): method and norm, geometry, airtightness, ground floor, biogas, ground model, the
// conditions of the GEG proof and the simplifications of a certificate of an existing building.

#include <functional>
#include <QtGlobal>

class TfrmAusgabe;

// What the form reads of the variant's kernel building.
struct TNwgKernelParameter {
    float Laenge = 0, Breite = 0, Geschosshoehe = 0;
    int Geschosse = 0;
    float Lambda = 0, Rho = 0, Windabschirmung = 0, GrundwasserTiefe = 0, GrundwasserGeschwindigkeit = 0;
    bool Grundwasser = false;
};
TNwgKernelParameter NwgKernelParameter(TfrmAusgabe& a, int variante);

// The primary energy factor of a gas with the biogas share (per cent) produced on site.
double BiogasPrimaerenergiefaktor(double aBiogas);

// The form ofPrjText, heading included.
void WriteNwgParameterText(TfrmAusgabe& a, int variante, const TNwgKernelParameter& k);
void WriteNwgParameterText(TfrmAusgabe& a, int variante, qint64 uniqueID);

// The conditions of a certificate for an existing building and the simplifications of the data
// capture the project ticks; the residential project data print them too.
void WriteBestandsbedingungen(TfrmAusgabe& a, bool wohngebaeude);
