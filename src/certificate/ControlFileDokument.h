#pragma once
// The control file of the active variant of a project document: the writer's values gathered
// from the project rows, the options, the variant's results, the consumption evaluation, the
// recommendations and the settings, and the file written into the temporary folder.

#include "certificate/ControlFile.h"

class TMemTable;
class TProjektDokument;
class ICertKernelReads;

struct TControlFileSources {
    const TMemTable* PlzTabelle = nullptr;      // the catalogue's postcode table; nullptr: no state
    const ICertKernelReads* Kernel = nullptr;   // the variant's kernel building, for the diagram
};

TControlFileData ControlFileDataOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen,
                                   const TControlFileSources& sources);

// The request of a run: "EAW.xml" in the temporary folder, the schema address of the settings.
TControlFileRequest ControlFileRequestOf(const TProjektDokument& doc, const QString& regNr, bool extData);

// Gathers the values and writes the file; see WriteControlFile for refusals and validation.
TControlFileResult WriteControlFileOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen,
                                      const TControlFileSources& sources, const QString& regNr, bool extData = true);
