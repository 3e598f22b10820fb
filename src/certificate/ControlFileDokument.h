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
    // The variant's kernel building; nullptr: the one the calculation pipeline of the document
    // keeps. A demand certificate needs one.
    const ICertKernelReads* Kernel = nullptr;
    // The catalogue's usage profiles (tblUserProfiles), for the zones' uses; nullptr: every
    // catalogue profile of a zone counts as unknown.
    const TMemTable* UserProfiles = nullptr;
};

// A kernel or zone record that is missing raises the kernel's or the zone look-up's error.
TControlFileData ControlFileDataOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen,
                                   const TControlFileSources& sources);

// The request of a run: "EAW.xml" in the temporary folder, the schema address of the settings.
TControlFileRequest ControlFileRequestOf(const TProjektDokument& doc, const QString& regNr, bool extData);

// Gathers the values and writes the file; see WriteControlFile for refusals and validation. An
// error while gathering is told through MOut, and no file (not even an older one) is left.
TControlFileResult WriteControlFileOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen,
                                      const TControlFileSources& sources, const QString& regNr, bool extData = true);
