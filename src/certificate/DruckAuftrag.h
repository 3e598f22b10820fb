#pragma once

// The program's side of the exchange with the external certificate print application: the job
// file "eaw_druck.xml", the start of the application with an argument list, and the reply the
// application writes back into the job file. The file hand-over is described in
// docs/certificate-print-program.md.

#include <QDate>
#include <QString>
#include <QStringList>

// The placeholder number of a job before the registry authority has assigned one.
extern const QString PlaceholderRegNr;  // "BY-2026-999999999"

enum class TPrintMode { Registration = 0, Preview = 1 };

struct TPrintJobData {
    TPrintMode Mode = TPrintMode::Preview;
    int GEGMode = 5;            // law version of the project
    QDate IssueDate;            // EAW_Date, or today when null
    QString StateName;          // federal state of the postcode, empty when not found
    QString Plz;                // postcode as stored
    bool NonResidential = false;
    bool Demand = true;         // demand certificate, else consumption certificate
    int Anlass = 0;             // reason for issue (1 new building)
    QString TempDir;            // ends with a path delimiter
    QString LogoFile;           // issuer's logo setting
    QString SignFile;           // issuer's signature setting
    bool Sandbox = false;       // registry sandbox switch
};

// The law code of the job, empty for versions that have none.
QString CertificateLawCode(int gegMode);

// The job document as bytes (UTF-8, indented).
QByteArray BuildPrintJob(const TPrintJobData& data);

// A registration number as the registry authority gives it: letters, digits and "-", 1 to 40.
bool IsValidRegNr(const QString& regNr);
// The number as part of a file name: every character other than letters, digits and "-" is "_".
QString RegNrForFileName(const QString& regNr);

// The path of the print application: the setting, or "Drucktool/" beside the program file.
QString PrintApplicationPath(const QString& setting, const QString& appDir);

struct TPrintRunResult {
    bool Ok = false;            // exit code 0, check passed and, when registering, registered
    bool Started = false;
    int ExitCode = -1;
    bool Registered = false;    // the authority assigned a number (never to be lost)
    QString RegNr;              // the assigned number when Registered
    QString Restkontingent;
    bool ControlFileOk = false;
    QStringList Errors;         // registration errors or the check's short texts
    QString Message;            // German message for the user when something failed
};

// Writes the job into data.TempDir, starts program with the three arguments (job path, user,
// digest) and reads the reply. Neither the arguments nor the user or the digest are logged.
TPrintRunResult RunCertificatePrint(const TPrintJobData& data, const QString& program, const QString& user,
                                    const QString& digest, int timeoutMs = -1);

// Reads the reply in the job file; used by RunCertificatePrint, public for the tests.
void ReadPrintReply(const QString& jobFile, TPrintMode mode, TPrintRunResult& result);
