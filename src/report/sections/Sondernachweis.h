#pragma once
// One special proof ("Sondernachweis"): a named set of requirements beyond the legal proof,
// tested against the variant's results, with its verdict, the savings that follow and, for a
// BEG efficiency house, the renewable-energy class. Both reports call the writer; the residential
// form "Sondernachweise" and the classification as an efficiency house are here too.

#include "report/sections/nwg/GegProof.h"
#include "report/sections/nwg/SpecialProofs.h"

#include <QString>
#include <QtGlobal>

class TfrmAusgabe;
class TProjektDokument;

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

// The renewable electricity and savings lines before the proofs (both reports).
void WriteSonderVorspann(TfrmAusgabe& a, int variante);

// The residential form "Sondernachweise", heading included.
void WriteWohnSondernachweis(TfrmAusgabe& a, int variante, qint64 uniqueID);
