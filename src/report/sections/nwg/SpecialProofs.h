#pragma once
// The special proofs of a non-residential variant ("Sondernachweise"): the renewable electricity
// taken into account, the savings against the reference building or the master data, and which
// proofs exist: the user's two proofs, or in the funding mode the BEG efficiency-building level.

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class TfrmAusgabe;
class TProjektDokument;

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

// The form ofSondernachweis, heading included. The savings against the master data are those of
// the block's own variant.
void WriteNwgSondernachweis(TfrmAusgabe& a, int variante, qint64 uniqueID);
