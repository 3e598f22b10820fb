#pragma once
// The law, mode and option choices of the basics page as a plain record, and the rules between
// that record, the options record and the project row: reading and writing the options, the
// enabled states that follow the choices, whether a click changed the proof, and what a change
// of mode does to the reason fields. The window only copies its controls into the record and the
// record's states back onto them.

#include "model/Optionen.h"
#include "model/PrjTypes.h"

#include <QString>
#include <QStringList>

// The mode radio buttons of the page; exactly one of them is selected (or none).
enum TModusButton {
    mbNone,
    mbGEGNeubau,     // rbModusGEGNeubau
    mbGEGUmbau,      // rbModusGEGUmbau
    mbGEGAnbau,      // rbModusGEGAnbau
    mbFree,          // rbModusFree
    mbGEGExisting,   // rbModusGEGExisting
    mbGEGBauteil,    // rbModusGEGBauteil
    mbBEGNeubau,     // rbModusBEGNeubau
    mbBEGSanierung,  // rbModusBEGSanierung
    mbISFP,          // rbModusiSFP
    mbBEGEinzel,     // rbModusBEGEinzel
};

// Object name of a mode button and the button of a name (mbNone for others).
QString ModusButtonName(TModusButton button);
TModusButton ModusButtonOf(const QString& name);
// The calculation mode (ProjektTabelle.Modus) a button stands for; 0 for none.
int ModusOf(TModusButton button);

// The state of the option controls.
struct TOptionsPage {
    int sync = 0;          // rbSync1..3 selected, 0 none
    int law = 0;           // GEGMode of the selected law button (3..7), 0 none
    int gebaeude = -1;     // rbGebaeude1..3 selected (0..2), -1 none
    TModusButton modus = mbNone;
    bool existingBedarf = false;     // cbModusExistingBedarf
    bool existingVerbrauch = false;  // cbModusExistingVerbrauch
    bool sanierungLCA = false;       // cbModusBEGSanierungLCA
    bool sanierungEE = false;        // cbModusBEGSanierungEE
    bool heizungNeu = false;         // cbHeizungNeu
    bool nwgVereinfacht = false;     // cbNWGVereinfacht
    bool free2018 = false;           // rbModusFree2018
    bool free2025 = false;           // rbModusFree2025
    bool eeAusnahme = false;         // dbcbEEAusnahme

    bool operator==(const TOptionsPage&) const = default;
};

// The project fields the options read or write besides the record.
struct TOptionsProjekt {
    bool nwg = false;
    int modus = 1;       // ProjektTabelle.Modus
    bool useISFP = false;
    int qngModus = 0;    // ProjektTabelle2.QNGModus
};

// Page to record; may change prj.useISFP.
void ReadOptionen(const TOptionsPage& page, TOptionsProjekt& prj, TOptions& options);
// Record to page.
TOptionsPage WriteOptionen(const TOptions& options, const TOptionsProjekt& prj);

// The option box the user just changed, for the rules that keep two boxes apart or together.
enum TOptionBox { obNone, obExistingBedarf, obExistingVerbrauch, obSanierungLCA, obSanierungEE, obFree2018, obFree2025 };
TOptionBox OptionBoxOf(const QString& name);

// Enabled and shown states that follow the choices.
struct TConfigStates {
    bool heizungNeu = false;
    bool existingBoxes = false;
    bool sanierungBoxes = false;
    bool qngModus = false;
    bool freeEditions = false;
    bool zoneAirVolume = false;     // dbceZoneLVolumen enabled, cbedtV hidden
    bool enevSimplified = false;    // btnEnEVSimplified
    int eePage = 0;                 // PageControlEE: sheet index
    bool regEnergySheet = true;     // cxTabSheetRegEnergy enabled
    QStringList modeCaptions;       // Neubau, Umbau, Existing, Bauteil, Anbau

    bool operator==(const TConfigStates&) const = default;
};

// Applies the keep-together and exclude rules to the page (the box just changed wins) and
// returns the dependent states. nwgVereinfachtEnabled: whether the simplified-method box is
// offered at all (non-residential projects).
TConfigStates ConfigDependentStates(TOptionsPage& page, TOptionBox changed, TPrjMode kind,
                                    int calcBuildingAirVolume, bool nwgVereinfachtEnabled);

// The captions of the five legal mode buttons under a law.
QStringList ModeCaptions(int law);

// Whether the page no longer shows the stored mode or law.
bool ConfigChoiceChanged(int oldModus, int oldGEG, const TOptionsPage& page);

// What choosing a mode does to the project row.
struct TModusFelder {
    int modus = 1;
    int anlass = 0;
    int eawDateReason = 0;
    bool operator==(const TModusFelder&) const = default;
};
TModusFelder ApplyModusChoice(TModusButton button, TModusFelder felder);
