#pragma once
// The ribbon state that follows the active project window, as plain data: which project
// commands are enabled, the status panels, the proofs panel caption and the ribbon tab. The
// main window applies it; commands whose state the project pages or the undo history own are
// not in the list.

#include "model/PrjTypes.h"

#include <QMap>
#include <QString>

class TProjektDokument;
class TUndoStack;

struct TRibbonEingabe {
    bool hatProjekt = false;
    TPrjMode prjMode = prjNWG;
    int modus = modeGEG;
    bool qngLca = false;
    QString strDINVersion;
    QString strLawVersion;
    bool modified = false;
    int aktiveVariante = 0;
    int varianten = 1;     // entries of VariantenListe, the master data included
    bool copyBT = false;   // setting eixCopyBT
};

struct TRibbonZustand {
    QMap<QString, bool> enabled;  // button name -> enabled
    bool varNameEnabled = false;
    QString panel1, panel3, panel4, panel5;
    QString nachweiseCaption;
    QString tab;  // "Start" or "Datei"
};

// The input for an active project; nullptr stands for no active project.
TRibbonEingabe RibbonEingabe(const TProjektDokument* doc);
TRibbonZustand RibbonZustand(const TRibbonEingabe& in);

// The hints of the undo and redo commands: "Rückgängig: " and "Wiederherstellen: " with the
// description of the change they take back or bring again (its text before the first ";"), or
// the plain caption when there is none.
QString UndoHint(const TUndoStack& stack);
QString RedoHint(const TUndoStack& stack);
