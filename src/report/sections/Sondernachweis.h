#pragma once
// The special proofs of a variant ("Sondernachweise") in the residential and the non-residential
// report: named sets of requirements beyond the legal proof, tested against the variant's results,
// with their verdicts, the renewable electricity taken into account and the savings that follow;
// in the funding mode without named proofs the classification as a BEG efficiency house or
// efficiency building, with the renewable-energy class.

#include "model/PrjTypes.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class TfrmAusgabe;
class TProjektDokument;
struct TNwgMittlereU;

// The BEG efficiency-building level a ratio Qp/zulQp reaches with the funding status.
struct TBEGStufe {
    QString Name;
    int Prozent = 160;
    // opaque, transparent, curtain wall, skylight for >= 19 °C, then the same for < 19 °C
    std::array<double, 8> UMax{};
};
TBEGStufe BEGStufe(double qpZuZulQp, int kfwNwgStatus);

// What one special proof hands to the shared special-proof writer, in its order.
struct TSondernachweisWerte {
    qint64 Tabelle = 0;  // table number: the block ID, ID + 9999 for proof 2 and the BEG level
    QString Name;
    bool OhneGEG = false, GEGErfuellt = false, HtGesetzt = false, QpGesetzt = false, HtReferenz = false;
    double Ht = 0, HtRef = 0, HtMax = 0, HtProzent = 0, zulHtNeubau = 0;
    double qp = 0, QpMax = 0, QpProzent = 0, zulQANeubau = 0;
    bool EEKlasse = false, UMittelGesetzt = false;
    std::array<double, 8> UMax{};
};
// The user's named proofs of a variant: proof 1 (the block ID) and proof 2 (ID + 9999); empty
// without areas.
std::vector<TSondernachweisWerte> BenannteSondernachweise(const TProjektDokument& doc, int variante, qint64 uniqueID);
// The special proofs of a variant that exist: proof 1, proof 2, or in the funding mode without
// both the BEG level. Empty without areas.
std::vector<TSondernachweisWerte> NwgSondernachweise(const TProjektDokument& doc, int variante, qint64 uniqueID);

// The efficiency-house level of the ratios q = Qp / Ref_Qp and h = Ht / RefHt; without a level
// "Effizienzhaus Denkmal" (no H_T' requirement, 160 % of the allowed primary energy).
struct TEffizienzhaus {
    QString Name;
    int HtProzent = 0;
    int QpProzent = 160;
    bool KlasseGefunden = false;
};
TEffizienzhaus Effizienzhausklasse(double q, double h);

// The EE-class threshold of the law version: 65 % for GEG 2023/2024 and GModG 2026, else 55 %.
double EEKlasseSchwelle(int gegMode);

// Writes one proof; w.Tabelle names its tables. The mean U-values (u) are printed only for a
// non-residential project whose proof asks for them.
void WriteSondernachweis(TfrmAusgabe& a, int variante, const TSondernachweisWerte& w, const TNwgMittlereU* u = nullptr);

// The proofs a residential variant has: proof 1, proof 2 (ID + 9999), or in the funding mode
// without both the efficiency-house classification (ID + 9999). Empty without areas.
std::vector<TSondernachweisWerte> WohnSondernachweise(const TProjektDokument& doc, int variante, qint64 uniqueID);

// The form ofSondernachweis of a residential (prjWG) or non-residential (prjNWG) report, heading
// included. The savings against the master data are those of the block's own variant.
void WriteSondernachweise(TfrmAusgabe& a, int variante, qint64 uniqueID, TPrjMode art);
