#pragma once
// The simulation of one room of a project: its input files in a run folder of its own, the run
// of the room simulation program and the read-back of the degree hours.

class TMemTable;
class TProjektDokument;
class TSoWSLauf;
class TData;

// The room at the cursor of raum (a room table of the variant); the constructions are calculated
// with the project's climates from the catalogue's materials. True with the existing and the
// allowed degree hours when the program returned valid results; false after its message or when
// cancelled. Raises EGUIException for invalid input. lauf keeps the folder (with the pictures
// when createGraph) for the caller; without one a folder lives for the call only.
bool RunSoWSRoom(TProjektDokument& doc, TData* catalogue, int variant, const TMemTable& raum, double& overTempExist,
                 double& overTempMax, bool createGraph = false, bool showGraph = false, TSoWSLauf* lauf = nullptr);
