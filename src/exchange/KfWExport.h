#pragma once
// The funding bank's confirmation of a loan or grant application: the figures of the active
// variant as an XML file that the consultant hands to the bank's portal or types in by hand.
// Two programme forms: the renovation of an efficiency house ("beg") and the new building with
// life-cycle assessment ("kfn"). The writer reads the results of the last calculation only.

#include "model/VariantenDaten.h"

#include <QString>
#include <functional>
#include <vector>

// The fields of one calculation zone the writer needs, in the zone table's order.
struct TKfWZone {
    int StaticSystem = 0;
    int VentilationType = 0;
    int CWMode = 0;
    int WBZuschlag = 0;
};

struct TKfWQuellen {
    const TPCommonDaten* R = nullptr;  // the active variant's results
    const TPCommonDaten* M = nullptr;  // those of the master data
    bool IstStammdaten = true;         // the active variant is the master data
    int Modus = 0;                     // the project's calculation mode
    bool Wohngebaeude = true;          // a residential project
    bool Aenderung = false;
    bool QNG_LCA = false;
    int GEGGebaeudeType = 0;
    int GEGMode = 0;
    int QNGModus = 0;
    QString BHAnrede, BHVorname, BHName, Strasse, PLZ, Ort, AnzWE;
    std::vector<TKfWZone> Zonen;
    QString Softwareversion;  // "major.minor.patch"; empty: this build's
    QString Bankadresse;      // the bank's web address; empty: the setting
};

// "beg" or "kfn".
QString KfWProgramm(const TKfWQuellen& q);
// The efficiency level of the variant ("Denkmal", "EH_85" … "EH_40", with "_EE"; "KF_WG").
// A zero reference makes its test fail, with a warning in the message pane.
QString KfWEffizienzhausniveau(const TKfWQuellen& q);
// Writes the confirmation file; EFileError when it cannot be written.
void KfWConfirmationWriter(const TKfWQuellen& q, const QString& fileName);

// The command: the three preconditions, the save question, the writer, the two messages and
// the offer to open the bank's portal, which openPortal opens (its address from the settings).
// Returns the file written; empty when nothing was.
QString KfWExport(const TKfWQuellen& q, const QString& meinPath, const std::function<void(const QString&)>& openPortal);

extern const QString KfWNurImModusText;
extern const QString KfWKeineErgebnisseText;
extern const QString KfWNeubauOhneLCAText;
extern const QString KfWPruefenText;
extern const QString KfWAusgesetztText;
