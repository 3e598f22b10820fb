#pragma once
// The export of the photo-survey product Snapvera into the master data of a project: header data
// into empty project fields, zones, their opaque elements and the windows of each element. Rows
// keep the identities of the file; the user chooses the entries in the selection tree.

#include "exchange/SkizzarImport.h"

class TProjektDokument;

struct TFotoZaehler {
    bool importiert = false;  // false: the user cancelled in the tree
    int zonen = 0, bauteile = 0, fenster = 0;
};

// Reads the file through the safe reader (EFileError for one that cannot be loaded) and imports it
// into variant 0 through its calculation twins. A non-numeric "ID" raises EConvertError; rows
// written until then stay. Afterwards the project's identity counter lies above every imported ID.
TFotoZaehler FotoImport(TProjektDokument& doc, const QString& fileName, const TSkAuswahl& auswahl);

// The zone identity of the file as the project keeps it: 2 is the residential zone 5, 3 the
// zone 1 000 000.
int FotoZonenID(int id);

// The summary shown with the caption "Hinweis".
QString FotoImportSummary(const TFotoZaehler& z);
