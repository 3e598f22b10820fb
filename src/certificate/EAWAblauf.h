#pragma once
// The certificate workflow of a project document, without windows: the checks before a
// certificate, the certificate state in the project row, the print job's values, and the two
// archives a registration writes. The project window and the certificate window call these and
// show what they return.

#include "certificate/DruckAuftrag.h"

#include <QDateTime>
#include <QString>

class TMemTable;
class TProjektDokument;

extern const QString kNochNichtBeantragt;  // "noch nicht beantragt"

// The checks of the certificate command in their fixed order, after the recalculation. Returns
// the message of the first refusal, empty when the certificate may be made. A null reason of a
// new or altered building is set (and posted) on the way; an issue date far from now is told
// to the message pane.
QString CheckEAWPreconditions(TProjektDokument& doc, const TMemTable* plzTabelle, const QDateTime& now);

// A registered certificate whose PDF is archived counts as still valid.
bool EAWStillValid(const TProjektDokument& doc);
// The registration number of the project when it has one, else empty.
QString RegisteredNumber(const TProjektDokument& doc);

// A preview clears the validity: EAWValid and EAWCreated false, posted.
void MarkPreview(TProjektDokument& doc);

// The print job's values of the project's active variant.
TPrintJobData PrintJobDataOf(const TProjektDokument& doc, TPrintMode mode, const TMemTable* plzTabelle,
                             const QString& tempDir, bool sandbox);
// Picture slot 0 as "eaw_bild.jpg" in the folder; false when it cannot be written.
bool WriteProjectPicture(const TProjektDokument& doc, const QString& tempDir);

// The print application's control file of a registration in the folder.
QString RegisteredControlFile(const QString& tempDir, const QString& regNr);

// The registration in the project row: the number, valid and locked; posted.
void StoreRegistration(TProjektDokument& doc, const QString& regNr);
// The row of the number in the project's archive, added or replaced; EAWCreated once the PDF is
// in it. Returns whether the PDF was archived; throws on a table error.
bool ArchiveInProject(TProjektDokument& doc, const QString& regNr, const QString& tempDir, const QDateTime& now);
// The row of the number in the program-wide archive table, added or replaced; throws on a table
// error.
void ArchiveInProgram(TMemTable& archiv, const TProjektDokument& doc, const QString& regNr, const QString& tempDir,
                      const QDateTime& now, const QString& programVersion);

// The program's file version as the program-wide archive keeps it: "major.minor.release".
QString ArchiveProgramVersion();

// Deletes the project's certificates: the number back to "noch nicht beantragt", not valid, not
// locked (the row stays in edit state), the project archive emptied, the project modified.
void DeleteEAW(TProjektDokument& doc);
