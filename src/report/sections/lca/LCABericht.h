#pragma once
// The life-cycle forms of both reports: "Berechnungen LCA" (material balance, project totals,
// positions, refrigerants, energy carriers), "Nachweis LCA" (summary against the requirement
// values) and "Anforderungsniveau LCA" (the derivation of a non-residential building's
// requirement values). They print what the life-cycle steps of the calculation stored; they
// never change project data.

#include "report/Ausgabe.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TMemTable;
class TReferenzTabellen;
namespace k18599 {
class DIN18599Building;
}

// One PV system of the life-cycle building: module area (m²), peak power (kW), system
// performance factor, tilt (°), the kernel's orientation code, and per month the irradiation
// on the module plane (kWh/m²) and the yield (kWh).
struct TLCAPVAnlage {
    QString Name;
    double Modulflaeche = 0, Peakleistung = 0, Systemleistungsfaktor = 0, Anstellwinkel = 0;
    int Ausrichtung = 9;
    std::array<double, 12> Einstrahlung{}, Ertrag{};
};

// The battery of the life-cycle building: net capacity (kWh), efficiency, maximum depth of
// discharge and discharge time (h).
struct TLCAPVBatterie {
    QString Name;
    double Kapazitaet = 0, Wirkungsgrad = 0, Entladetiefe = 0, Entladezeit = 0;
};

// The PV part of the life-cycle building: its systems, its battery and its PV balance (kWh/a;
// per month kWh). What the kernel does not compute reads 0.
struct TLCAPVDaten {
    std::vector<TLCAPVAnlage> Anlagen;
    std::optional<TLCAPVBatterie> Batterie;
    double IndikatorBatterie = 0, IndikatorPV = 0;  // c_Q and the PV sizing indicator
    double fBatt = 0, fHP = 0, fDLE = 0, fESP = 0;  // correction factors
    double VerlusteBatterie = 0, Produktion = 0, Eigennutzung = 0, Export = 0;
    std::array<double, 12> MonatProduktion{}, MonatEigennutzung{}, MonatExport{}, MonatStrombedarf{},
        MonatNutzerstrom{};
};

// What the life-cycle building of the kernel gives the report; raises the kernel's error for
// a PV system without peak power or a building without climate.
TLCAPVDaten LCAPVDatenAus(k18599::DIN18599Building& building);

// What the forms read besides the report's own views: the reference catalogues (nullptr: none
// loaded, every look-up fails), the material catalogue and the kernel's life-cycle building.
struct TLCABerichtQuellen {
    const TReferenzTabellen* Kataloge = nullptr;
    // The material look-up of the catalogue module (BSTLookup); nullptr: no material known.
    TMemTable* Materialien = nullptr;
    // Annual yield Y and the further electricity amount W (kWh/a) of the reference PV system
    // of the variant's life-cycle building; unset: both 0.
    std::function<std::pair<double, double>(int variante)> ReferenzPV;
    // The PV part of the variant's life-cycle building; raises when the variant has none.
    std::function<TLCAPVDaten(int variante)> PV;
};

// The sources of a report run of the project: the catalogues and the life-cycle buildings its
// calculation keeps.
TLCABerichtQuellen LCABerichtQuellen(TProjektDokument& doc, const TReferenzTabellen* kataloge, TMemTable* materialien);

// The requirement is met when the sum does not exceed it (a rounding tolerance of 0.00001).
bool LCAAnforderungEingehalten(double summe, double anforderung);

void WriteLCAMaterialBalance(TfrmAusgabe& ausgabe, const TLCABerichtQuellen& q, int aVariante, qint64 aUniqueID);
void WriteLCASummary(TfrmAusgabe& ausgabe, const TLCABerichtQuellen& q, int aVariante, qint64 aUniqueID);
void WriteLCARequirementNWG(TfrmAusgabe& ausgabe, const TLCABerichtQuellen& q, int aVariante, qint64 aUniqueID);
// The fixed requirement lines of a residential building by the funding level.
void WriteLCARequirementWG(TfrmAusgabe& ausgabe, int aVariante, qint64 aUniqueID);

// The refusal of a life-cycle form in this project, empty when it may be written: law versions
// other than GEG 2023, GEG 2024 and GModG 2026, another calculation mode (these end the report
// block at once, without its tail), the option off.
// titel is the form's name in the message on the law and mode ("Berechnung LCA", ...), titelAus
// its name in the message on the switched-off option ("Berechnungen LCA", ...).
struct TLCAVerweigerung {
    QString Text;
    bool OhneAbschluss = false;
};
TLCAVerweigerung LCAFormularVerweigerung(const TProjektDokument& doc, const QString& titel, const QString& titelAus,
                                         bool nichtwohngebaeude);
