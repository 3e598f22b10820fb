#pragma once
// The life-cycle forms of both reports: "Berechnungen LCA" (material balance, project totals,
// positions, refrigerants, energy carriers), "Nachweis LCA" (summary against the requirement
// values) and "Anforderungsniveau LCA" (the derivation of a non-residential building's
// requirement values). They print what the life-cycle steps of the calculation stored; they
// never change project data.

#include "report/Ausgabe.h"

#include <functional>

class TReferenzTabellen;

// What the forms read besides the report's own views: the reference catalogues (nullptr: none
// loaded, every look-up fails) and the reference PV system of the kernel's life-cycle building.
struct TLCABerichtQuellen {
    const TReferenzTabellen* Kataloge = nullptr;
    // Annual yield Y and the further electricity amount W (kWh/a) of the reference PV system
    // of the variant's life-cycle building; unset: both 0.
    std::function<std::pair<double, double>(int variante)> ReferenzPV;
};

// The requirement is met when the sum does not exceed it (a rounding tolerance of 0.00001).
bool LCAAnforderungEingehalten(double summe, double anforderung);

void WriteLCAMaterialBalance(TfrmAusgabe& ausgabe, const TLCABerichtQuellen& q, int aVariante, qint64 aUniqueID);
void WriteLCASummary(TfrmAusgabe& ausgabe, const TLCABerichtQuellen& q, int aVariante, qint64 aUniqueID);
void WriteLCARequirementNWG(TfrmAusgabe& ausgabe, const TLCABerichtQuellen& q, int aVariante, qint64 aUniqueID);
// The fixed requirement lines of a residential building by the funding level.
void WriteLCARequirementWG(TfrmAusgabe& ausgabe, int aVariante, qint64 aUniqueID);

// The refusal of a life-cycle form in this project, empty when it may be written: law versions
// other than GEG 2023, GEG 2024 and GModG 2026, another calculation mode, the option off.
// titel is the form's name in the message on the law and mode ("Berechnung LCA", ...), titelAus
// its name in the message on the switched-off option ("Berechnungen LCA", ...).
QString LCAFormularVerweigerung(const TProjektDokument& doc, const QString& titel, const QString& titelAus,
                                bool nichtwohngebaeude);
