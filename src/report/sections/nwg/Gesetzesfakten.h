#pragma once
// The facts of the law versions the proofs and result forms print, in one place. The law version
// is `GEGMode`: 3 GEG 2020, 4 GEG 2023, 5 GEG 2024, 6 GModG 2026, 7 GModG 2027.
//
// Two factors reduce the reference building's results and they differ on GModG 2027: the
// non-residential proof takes 0,55 for it, the savings of the short results and of the special
// proofs take 0,75. Both are kept as the law texts of the forms give them.

#include <QString>

struct TGesetzFakten {
    int GEGMode = 0;
    double NachweisFaktor = 0;    // reference q_P factor of the non-residential proof
    double EinsparFaktor = 0;     // reduction of the reference results in the savings
    const char* AnbauParagraph;   // the extension rule
    bool Nachweis71 = false;      // proof of the 65 % use of renewable energy
    bool Nachweis2020 = false;    // renewable-energy options of GEG 2020/2023
};

// The row of a law version; an unknown one has the factors of the later versions and no
// renewable proof.
const TGesetzFakten& Gesetzesfakten(int gegMode);

// The change of an existing building allows 1,4 times the permitted values.
inline constexpr double UmbauFaktor = 1.4;

// The factor of zul. q_P in the non-residential proof: 1,4 for a change, else the version's.
double NwgNachweisFaktor(int gegMode, bool aenderung);

// Which renewable-energy proof the non-residential proof prints: 0 none, 71 the 65 % rule,
// 2020 the options of GEG 2020/2023 (not for an extension; for a change only of a public building).
int NwgErneuerbarNachweis(int gegMode, bool anbau, bool aenderung, bool oeffentlich);
