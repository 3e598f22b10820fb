#pragma once
// The input files of the room simulation program for one room of the summer heat protection:
// the room, its surfaces with their layer sequences and materials, its windows, their shading,
// and the use and ventilation parameters. Text in the Windows code page with CR LF, fields
// separated by ";", numbers with the decimal point (formatted in the C locale, independent of
// the program's decimal separator).

#include <QString>
#include <functional>

class TMemTable;
struct TBTDaten;

// The tables a room is read from: the room at the cursor of Raum and the calculation twins of
// its variant (no cursor moves in them).
struct TSoWSTabellen {
    const TMemTable& Raum;
    const TMemTable& Flaechen;  // elements
    const TMemTable& Fenster;   // windows
    const TMemTable& FAufbau;   // window build-ups
    const TMemTable& Aufbau;    // constructions
};

struct TSoWSOptionen {
    int Klimaregion = 0;  // 1 A, 2 B, 3 C
    bool NWG = false;     // the project is non-residential
    bool Debug = false;   // also writes "xvz_debug.txt"
};

// Calculates the construction with the given ID into the record (layers and sections); false
// when the construction is not there.
using TSoWSAufbauRechnung = std::function<bool(int aufbauID, TBTDaten& BTD)>;

// Checks the room and writes the input files into folder, after deleting the files directly in
// it. Raises EGUIException with the room's message for invalid input; the warning and the hint
// of the air changes go to the message pane.
void PrepareSoWSSimulation(const TSoWSTabellen& tabellen, const TSoWSOptionen& optionen,
                           const TSoWSAufbauRechnung& aufbau, const QString& folder);

// Azimuth in degrees of an element's orientation code (1 S … 8 N), south 0, west positive.
double AzimuthOfOrientation(int code);
// The simulation program's wall kind of a component type.
int WandartOfBauteiltyp(int bauteiltyp);
