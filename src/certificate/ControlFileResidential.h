#pragma once
// The residential demand values of a demand certificate's control file: the code tables of the
// attachment degree, the heating-circuit design temperature and the kinds of renewable use, the
// limits of the energy act for a new or a changed building, and the renewable-energy data that
// the residential and the non-residential demand groups both write.

#include "certificate/ControlFile.h"
#include "certificate/ControlFileEnvelope.h"
#include "certificate/ControlFileSystems.h"
#include "model/VariantenDaten.h"

#include <array>

// 1 "einseitig angebaut", 2 "zweiseitig angebaut", any other "freistehend".
QString AnbaugradText(int kind);
// The design temperature of the heating circuits by its kind number; unknown kinds read "55/45".
QString AuslegungstemperaturText(int kind);
// The kind of renewable use 1–11 (12 to 14, the hydrogen kinds and district heating, only in the
// GEG 2024 edition); an empty text for any other number.
QString ErneuerbareEnergieArtText(int kind, const TControlFileEdition& edition);

// The primary-energy, final-energy and emission limits of the demand group. A change of an
// existing building in the proof mode of the energy act (branch A) compares with the reference
// building × 1.4, every other case (branch B) with the new-building limits.
struct TDemandLimitInput {
    bool ProofMode = true;  // the calculation runs in the proof mode of the energy act
    bool Aenderung = false;
    double ZulQANeubau = 0, RefQe = 0, RefEmCO = 0, An = 0;
};
// The limit elements in order, each with its formatted value ("%.2f"); the first is always
// "Primaerenergiebedarf-Hoechstwert-Bestand".
QList<QPair<QString, QString>> DemandLimitElements(const TDemandLimitInput& in);

// What the renewable-energy data of a demand group read from the variant's results.
struct TRenewableInput {
    TControlFileProjectKind Kind = TControlFileProjectKind::Residential;
    std::array<TEEDaten, 10> EEDaten;
    bool NachweisEEG = false, b65EERequired = false, b65EEPauschal = false;
    double Ht = 0, AHuelle = 0;
    double ErfuellungEE = 0;          // the variant's total fulfilment share, 0 to 1 and more
    bool RenovationMet = false;       // non-residential: the renovation requirement is met
};

// Appends the renewable-energy elements of the edition to the demand element. The GEG 2020/2023
// content lists at most two used entries 1–9 (never 7) with the suffixes 1 and 2, then the
// tightened-requirement elements of entry 7; the GEG 2024 content lists the 65 % items.
void AddErneuerbareEnergien(TXmlElement parent, const TControlFileEdition& edition, const TRenewableInput& in);

// One carrier of the kernel's final-energy results, already mapped to the program's carrier
// number (0: the kernel's identifier is unknown); the values are annual totals in kWh. The
// residential group writes no lighting part.
struct TCarrierDemand {
    int Carrier = 0;
    QString KernelId;
    double fp = 0;
    double Heizung = 0, KuehlungBefeuchtung = 0, Trinkwarmwasser = 0, Beleuchtung = 0, Lueftung = 0, Gesamt = 0;
};

// One "Energietraeger-Liste" per carrier with an annual total above 0.001 kWh, in list order,
// the values per reference area An. An unknown carrier is written as "Sonstiges" with the factor
// 0 and told as a warning.
void AddEnergietraegerListe(TXmlElement parent, const QList<TCarrierDemand>& carriers, bool useOwnBiogas, double an);

// What "Bedarfswerte-18599" reads from the project, the variant's results and the kernel.
struct TResidentialDemand {
    int GEGGebaeudeType = 0;
    double VolBrut = 0, hg = 0;
    TControlFileEnvelope Envelope;
    QString AirTightness;
    double Qt = 0, Qv = 0, Qs = 0, Qi = 0;
    TControlFileSystems Systems;
    double fPufferVolumen = 0, fWWSpeicherVolumen = 0;
    int MaxHKTemp = 0;
    bool bHeizungAussen = false, bWWZirkulation = false;
    QString DENAMode;
    TDemandLimitInput Limits;  // also the proof mode, Aenderung and An
    double Ht = 0, AHuelle = 0, zulHt = 0, Qp_pv = 0;
    QList<TCarrierDemand> Carriers;
    bool PVReducesAuxiliary = false;
    double Qhhe = 0, Qtwhe = 0, Qvhe = 0, AnteilPV = 0, Qe = 0, Qp = 0;
    QString Energieeffizienzklasse;
    bool NoEEG = false, CheckSoWS = false;
    TRenewableInput Renewable;
};

// Appends "Bedarfswerte-18599" to the residential element and fills it; returns it. The caller
// has made sure An and AHuelle are at least 0.001.
TXmlElement AddBedarfswerte18599(TXmlElement parent, const TControlFileEdition& edition, const TResidentialDemand& d);
