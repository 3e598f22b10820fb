#pragma once
// The GEG proof of a non-residential variant: the rule of the proof, the mean U-values of the
// envelope per component group in both temperature classes, the primary energy against the
// reference building and the renewable-energy proof of the law version.

#include <QtGlobal>

#include <array>

class TfrmAusgabe;

// One component group of a temperature class.
struct TNwgUGruppe {
    float U = 0, zulU = 0;
    bool Erfuellt = true;
};
// A temperature class: normally heated (>= 19 °C) or low heated (< 19 °C).
struct TNwgUKlasse {
    bool Vorhanden = false;  // the class holds building parts
    // opaque, transparent, curtain walls, skylight systems
    std::array<TNwgUGruppe, 4> Gruppen{};
    bool Erfuellt() const;
};
struct TNwgMittlereU {
    TNwgUKlasse Normal, Niedrig;
};

// The mean U-values of the variant's kernel building; no building: both classes empty.
TNwgMittlereU NwgMittlereU(TfrmAusgabe& a, int variante);

// The form ofGEG after its heading.
void WriteNwgGEGNachweis(TfrmAusgabe& a, int variante, qint64 uniqueID, const TNwgMittlereU& u);
void WriteNwgGEGNachweis(TfrmAusgabe& a, int variante, qint64 uniqueID);
