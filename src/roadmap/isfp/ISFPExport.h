#pragma once
// The run of "iSFP erzeugen": the checks of the project, the writer's checks of the target
// variant and of the costs of the complete renovation, the file in the temporary folder, the
// debug mode's schema check, and the hand-over to the print application or a saved copy.

#include "roadmap/isfp/ISFPProjectWriter.h"

#include <QString>
#include <functional>

class TProjektDokument;

// The file the print application reads, in the temporary folder.
inline const char* const ISFPDateiName = "isfp.mSFPprojekt";

// What the dialog "Ausgabe individueller Sanierungsfahrplan" answers.
enum TISFPAuswahl { iaExportStarten = 1, iaAbbruch = 3, iaXMLSpeichern = 5 };

// The first failing check of the command before the recalculation, as its message; empty when
// all pass: calculation mode, variants, results, living area, storeys, boundary conditions,
// energy costs.
QString ISFPExportHindernis(const TProjektDokument& doc);
// The writer's checks: a valid target variant, the three costs of the complete renovation, an
// investment above the extra costs. Empty when all pass.
QString ISFPZielHindernis(const TProjektDokument& doc);

struct TISFPLauf {
    TISFPSchreibEingabe Schreiben;  // Dokument and the rest of the writer's input
    QString Ordner;                 // temporary folder, ending in "/"
    bool Debug = false;             // check the file against the print application's schema
    // The dialog; empty: "Export starten" without asking.
    std::function<int()> Auswahl;
    // The hand-over of the written file; empty: StartISFPPrintApplication.
    std::function<void(const QString& file)> Starten;
};

// Runs the writer: the temporary file's name once it is written, empty when the run ended
// before (cancelled, a failed check, a picture that cannot be read; each told to the user).
// Raises when the file cannot be written.
QString RunISFPWriter(const TISFPLauf& lauf);

// The print application: the setting, else "Meinsanierungsfahrplan/MeinSanierungsfahrplan"
// beside the program file.
QString ISFPPrintApplication();
// Starts the print application detached with the file as its one argument; tells the user and
// returns false when it is not installed.
bool StartISFPPrintApplication(const QString& file);
