#pragma once
// The renewable-energy proof of GEG 2020 and 2023: the energy balance of the building, one block
// per fulfilment option the calculation found with its degree of fulfilment, and the verdict.
// Both reports call it inside their GEG proof.

#include <QString>
#include <QtGlobal>

#include <array>

class TfrmAusgabe;
struct TPCommonDaten;

// One component group of the mean U-values of a non-residential building.
struct TMittlereUGruppe {
    float Flaeche = 0;  // > 0: the group is present
    float U = 0, zulU = 0;
};
// Opaque, transparent, curtain wall, skylight of the normally heated zones, then of the low heated.
using TMittlereUWerte = std::array<TMittlereUGruppe, 8>;

// The option "reduced transmission losses": the undercut in per cent (0 where none), the text of
// the weakest group and the verdict with its degree.
struct TEinsparungNachweis {
    double Unterschreitung = 0;  // U
    QString Gruppe;              // weakest group (non-residential); empty: none below 100 %
    bool Oeffentlich = false;
    double P = 100.001, R = 100;  // undercut against the reference and its requirement
    bool Erfuellt = false;
    double Grad = 0;  // per cent, when not fulfilled
};
TEinsparungNachweis EinsparungNachweis(const TPCommonDaten& r, bool nichtwohngebaeude, bool oeffentlich,
                                       bool aenderung, const TMittlereUWerte& gruppen);

// The overall verdict: fulfilled unless the degree plus 0,00001 stays below 1.
bool EEGesamtErfuellt(float erfuellung);

// The groups of the variant's kernel building (all absent without one).
TMittlereUWerte MittlereUWerte(TfrmAusgabe& a, int variante);

// WriteRenewableEnergyProof with the mean U-values given.
void WriteRenewableEnergyProof(TfrmAusgabe& a, int variante, qint64 uniqueID, const TMittlereUWerte& gruppen);
void WriteRenewableEnergyProof(TfrmAusgabe& a, int variante, qint64 uniqueID);
