#pragma once
// The certificate workflow of a project document, without windows: the checks before a
// certificate, the certificate state in the project row, the print job's values, and the two
// archives a registration writes. The project window and the certificate window call these and
// show what they return.

#include "certificate/DruckAuftrag.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TMemTable;
class TProjektDokument;

extern const QString kNochNichtBeantragt;  // "noch nicht beantragt"

// One check of the certificate command that does not pass: a refusal, a hint for the message
// pane, or a reason the command sets itself because none is chosen. `fields` names the fields of
// the project row a user changes to meet it (none for the mode, the law and the results).
struct TEAWPruefung {
    enum TKind { Refusal, Hint, SetsReason };
    QStringList fields;
    QString message;
    TKind kind = Refusal;
    int reason = 0;  // SetsReason: the value of "Anlass"
};
// Every check that does not pass, in the command's order, without changing anything.
QList<TEAWPruefung> EAWPruefungen(const TProjektDokument& doc, const TMemTable* plzTabelle, const QDateTime& now);
// The message of each field's first failing check, by field name; the date hint only while no
// refusal names the field.
QMap<QString, QString> EAWFeldMeldungen(const TProjektDokument& doc, const TMemTable* plzTabelle, const QDateTime& now);

// The checks of the certificate command in their fixed order, after the recalculation. Returns
// the message of the first refusal, empty when the certificate may be made. A null reason of a
// new or altered building is set (and posted) on the way; an issue date far from now is told
// to the message pane.
QString CheckEAWPreconditions(TProjektDokument& doc, const TMemTable* plzTabelle, const QDateTime& now);

// The day the law version came into force; invalid for a version the program does not name.
QDate LawInForceDate(int gegMode);
// The dates of a certificate not yet registered, where the project has none: the issue date
// today, the legal basis the day the project's law version came into force. True when a field
// was set (the row is posted).
bool ApplyEAWVorgaben(TProjektDokument& doc, const QDate& today);
// After a change of the law version: a legal basis date that is empty or followed the old version
// follows the new one. The row stays in the state it was in (a pending edit is not posted).
void FollowLawVersion(TProjektDokument& doc, int oldMode);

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
