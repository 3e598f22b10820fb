#pragma once
// The 65 % renewable-heat rule of § 71 GEG 2024: the reason the proof is not carried out, the
// flat-rate fulfilment options of § 71 (3), or the computed share of § 71 (2) with a row per
// system. Both reports call it inside their GEG proof.

#include <QString>
#include <QtGlobal>

#include <array>

class TfrmAusgabe;

// The option names, index 0 ("keine") to 10: the long names of the flat-rate list and the short
// names of the computed table.
extern const std::array<const char*, 11> GEG71LangNamen;
// The short names are those of the read-back (GEG71SystemNames).
// The line of an exemption of GEG24Exception 0 to 9; empty for other values.
QString GEG71Ausnahme(int ausnahme);

// The share passes at 65 % less the rounding tolerance the proofs use.
bool GEG71Erfuellt(double anteil);

void WriteRenewableEnergyProof71(TfrmAusgabe& a, int variante, qint64 uniqueID);
