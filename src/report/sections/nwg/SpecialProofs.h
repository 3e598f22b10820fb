#pragma once
// The special proofs of a non-residential variant ("Sondernachweise"): the renewable electricity
// taken into account, the savings against the reference building or the master data, and which
// proofs exist: the user's two proofs, or in the funding mode the BEG efficiency-building level.

#include <QString>
#include <QtGlobal>

#include <array>

class TfrmAusgabe;

// The BEG efficiency-building level a ratio Qp/zulQp reaches with the funding status.
struct TBEGStufe {
    QString Name;
    int Prozent = 160;
    // opaque, transparent, curtain wall, skylight for >= 19 °C, then the same for < 19 °C
    std::array<double, 8> UMax{};
};
TBEGStufe BEGStufe(double qpZuZulQp, int kfwNwgStatus);

// The form ofSondernachweis, heading included. aktiveVariante is the variant whose savings
// against the master data are asked for: the block's own.
void WriteNwgSondernachweis(TfrmAusgabe& a, int variante, qint64 uniqueID);
