/*
 * Runs the external print application once and turns its answer into a TPrintRunResult.
 * RunCertificatePrint writes the bytes from BuildPrintJob into the job file, starts the
 * application, waits for it and lets ReadPrintReply read the same file again as the reply. The
 * result starts as failed, is set to Ok after the run, and can then only be turned back to failed
 * by the reply or the exit code. An assigned registration number stays in the result even when a
 * later step fails.
 */
#include "certificate/DruckAuftrag.h"

#include "platform/os/Errors.h"
#include "platform/xml/SafeXmlReader.h"
#include "platform/xml/XmlWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

const QString PlaceholderRegNr = QStringLiteral("BY-2026-999999999");

namespace {

const QString kJobFile = QStringLiteral("eaw_druck.xml");

void Add(TXmlElement& parent, const char* name, const QString& text)
{
    parent.AddElement(QString::fromUtf8(name)).SetText(text);
}

// Only an existing file whose name ends exactly in ".png" is handed over.
bool IsPngFile(const QString& file)
{
    return !file.isEmpty() && file.endsWith(QStringLiteral(".png"), Qt::CaseSensitive) && QFileInfo(file).isFile();
}

// Accepts "true" in any case, "1" and "-1", with blanks around them ignored. Everything else,
// including an empty text, counts as false, so an unreadable result is treated as a failure.
bool BooleanText(const QString& text)
{
    const QString t = text.trimmed();
    return t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || t == QStringLiteral("1")
        || t.compare(QStringLiteral("-1"), Qt::CaseInsensitive) == 0;
}

QString MissingElement(const QString& path)
{
    return QStringLiteral("Die Antwort der Druckapplikation ist unvollständig: das Element \"%1\" fehlt.").arg(path);
}

}  // namespace

// Versions 1 and 2 share one code. For an unknown version BuildPrintJob still writes the element,
// with an empty text.
QString CertificateLawCode(int gegMode)
{
    switch (gegMode) {
    case 1:
    case 2: return QStringLiteral("ENEV-2016");
    case 3: return QStringLiteral("GEG-2020");
    case 4: return QStringLiteral("GEG-2023");
    case 5: return QStringLiteral("GEG-2024");
    case 6: return QStringLiteral("GModG-2026");
    default: return QString();
    }
}

// Only describes the job and does not check that "EAW.xml" and "eaw_bild.jpg" exist; both have to
// be in TempDir before the application starts. TempDir is joined to the names as it stands, so
// without its closing delimiter "C:/t" would become "C:/tEAW.xml".
QByteArray BuildPrintJob(const TPrintJobData& d)
{
    TXmlWriter w;
    TXmlElement root = w.CreateRoot(QStringLiteral("root"));
    TXmlElement daten = root.AddElement(QStringLiteral("Daten"));
    Add(daten, "Methode", d.Mode == TPrintMode::Preview ? QStringLiteral("Energieausweis-Vorschau")
                                                        : QStringLiteral("Energieausweis-Komplett"));
    Add(daten, "Gesetzesgrundlage", CertificateLawCode(d.GEGMode));
    // A null or invalid date becomes today, so the element never goes out empty.
    const QDate date = d.IssueDate.isValid() ? d.IssueDate : QDate::currentDate();
    Add(daten, "Ausstellungsdatum", date.toString(QStringLiteral("dd.MM.yyyy")));
    Add(daten, "Bundesland", d.StateName);
    Add(daten, "Postleitzahl", d.Plz);
    Add(daten, "Gebaeudeart", d.NonResidential ? QStringLiteral("Nichtwohngebäude") : QStringLiteral("Wohngebäude"));
    Add(daten, "Berechnungsart", d.Demand ? QStringLiteral("Energiebedarfsausweis") : QStringLiteral("Energieverbrauchsausweis"));
    // Reason 1 alone marks a new building; the other reasons give "0".
    Add(daten, "Neubau", d.Anlass == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    // One spelling of each file name throughout: the control file is "EAW.xml".
    Add(daten, "Importdatei", d.TempDir + QStringLiteral("EAW.xml"));
    Add(daten, "Ausgabepfad", d.TempDir);
    Add(daten, "Ausgabedatei", QStringLiteral("eaw.pdf"));
    Add(daten, "Bild-Projekt", d.TempDir + QStringLiteral("eaw_bild.jpg"));
    // An unusable picture leaves the element out altogether instead of writing an empty path. The
    // same holds for the signature below.
    if (IsPngFile(d.LogoFile))
        Add(daten, "Bild-Aussteller", d.LogoFile);
    if (IsPngFile(d.SignFile))
        Add(daten, "Bild-Unterschrift", d.SignFile);
    TXmlElement st = root.AddElement(QStringLiteral("Steuerung"));
    Add(st, "PDF-erzeugen", QStringLiteral("True"));
    Add(st, "PDF-oeffnen", QStringLiteral("False"));
    Add(st, "PDF-Registriernummer", QStringLiteral("False"));
    Add(st, "Ausgabequalitaet", QStringLiteral("2"));
    Add(st, "Anwendung-beenden", QStringLiteral("True"));
    Add(st, "Anwendung-minimieren", QStringLiteral("True"));
    Add(st, "Sandbox", d.Sandbox ? QStringLiteral("true") : QStringLiteral("false"));
    // A preview job has no such group, and ReadPrintReply looks for a registration result in
    // registration mode only. The two conditions have to stay in step.
    if (d.Mode == TPrintMode::Registration) {
        TXmlElement reg = root.AddElement(QStringLiteral("Datenregistratur"));
        Add(reg, "Registriernummer", PlaceholderRegNr);
    }
    return w.ToBytes();
}

bool IsValidRegNr(const QString& regNr)
{
    // The lower bound of 1 rejects an empty text, which lets ReadPrintReply handle a missing and a
    // malformed number in one branch.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9-]{1,40}$"));
    return re.match(regNr).hasMatch();
}

// Replaces character by character, so the length stays the same: "BY/2026 1" becomes "BY_2026_1".
// A number that IsValidRegNr accepts consists of permitted characters already and comes out
// unchanged.
QString RegNrForFileName(const QString& regNr)
{
    QString out = regNr;
    for (QChar& ch : out) {
        const ushort u = ch.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-';
        if (!ok)
            ch = QLatin1Char('_');
    }
    return out;
}

// A setting of blanks counts as not set. Whether the file exists is not tested here but in
// RunCertificatePrint.
QString PrintApplicationPath(const QString& setting, const QString& appDir)
{
    if (!setting.trimmed().isEmpty())
        return setting.trimmed();
    return QDir(appDir).filePath(QStringLiteral("Drucktool/Zazezazireroreve2026"));
}

// Sets Ok to false on a failure but never to true, so the caller has to set it to true beforehand.
// The result is filled step by step, and a return in the middle leaves the values read so far in
// place.
void ReadPrintReply(const QString& jobFile, TPrintMode mode, TPrintRunResult& r)
{
    TSafeXmlDocument doc;
    try {
        doc = TSafeXmlDocument::ReadFile(jobFile);
    } catch (const std::exception& e) {
        r.Ok = false;
        r.Message = QString::fromUtf8(e.what());
        return;
    }
    const TXmlReadNode root = doc.Root();
    // The protocol is optional; any fault in it is ignored.
    {
        const TXmlReadNode b64 = root.FirstChild(QStringLiteral("Ergebnisprotokoll"))
                                     .FirstChild(QStringLiteral("Ergebnisprotokoll-Base64"));
        if (!b64.IsNull()) {
            const auto decoded = QByteArray::fromBase64Encoding(b64.Text().trimmed().toLatin1());
            if (decoded) {
                // The decoded protocol is placed beside the job file and replaces one from an
                // earlier run.
                QFile f(QFileInfo(jobFile).absolutePath() + QStringLiteral("/kontrolle.html"));
                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    f.write(*decoded);
            }
        }
    }
    if (mode == TPrintMode::Registration) {
        const TXmlReadNode reg = root.FirstChild(QStringLiteral("Datenregistratur"));
        const TXmlReadNode ergebnis = reg.IsNull() ? TXmlReadNode() : reg.FirstChild(QStringLiteral("Datenregistratur-Ergebnis"));
        // The job as written by BuildPrintJob has no result element. A job file the application
        // left untouched therefore ends here, and its placeholder number is not taken for an
        // assigned one.
        if (ergebnis.IsNull()) {
            r.Ok = false;
            r.Message = MissingElement(QStringLiteral("Datenregistratur/Datenregistratur-Ergebnis"));
            return;
        }
        if (BooleanText(ergebnis.Text())) {
            const TXmlReadNode nr = reg.FirstChild(QStringLiteral("Registriernummer"));
            const QString number = nr.IsNull() ? QString() : nr.Text().trimmed();
            if (!IsValidRegNr(number)) {
                r.Ok = false;
                r.Message = nr.IsNull() ? MissingElement(QStringLiteral("Datenregistratur/Registriernummer"))
                                        : QStringLiteral("Die Druckapplikation hat eine ungültige Registriernummer gemeldet.");
                return;
            }
            // From here on the number is assigned and paid from the quota: it is reported
            // whatever the rest of the reply says.
            r.Registered = true;
            r.RegNr = number;
            const TXmlReadNode rest = reg.FirstChild(QStringLiteral("Restkontingent"));
            if (!rest.IsNull())
                r.Restkontingent = rest.Text().trimmed();
        } else {
            // There is no return here: the control file check below is still read, so Errors can
            // hold the registration errors followed by those of the check.
            r.Ok = false;
            const TXmlReadNode list = reg.FirstChild(QStringLiteral("Datenregistratur-Fehlerliste"));
            if (!list.IsNull())
                for (const TXmlReadNode& c : list.Children())
                    r.Errors << c.Text().trimmed();
        }
    }
    const TXmlReadNode check = root.FirstChild(QStringLiteral("KontrolldateiPruefen"));
    const TXmlReadNode checkResult = check.IsNull() ? TXmlReadNode() : check.FirstChild(QStringLiteral("KontrolldateiPruefen-Ergebnis"));
    // Both modes need this result. In registration mode a missing one makes the run fail, but
    // Registered and RegNr stay as set above.
    if (checkResult.IsNull()) {
        r.Ok = false;
        r.Message = MissingElement(QStringLiteral("KontrolldateiPruefen/KontrolldateiPruefen-Ergebnis"));
        return;
    }
    r.ControlFileOk = BooleanText(checkResult.Text());
    if (!r.ControlFileOk) {
        r.Ok = false;
        const TXmlReadNode list = check.FirstChild(QStringLiteral("KontrolldateiPruefen-Fehlerliste-Fehlerliste"));
        // The check's errors are read from the "Kurztext" attribute, unlike the registration
        // errors, which are element texts.
        if (!list.IsNull())
            for (const TXmlReadNode& c : list.Children())
                r.Errors << c.Attribute(QStringLiteral("Kurztext"));
    }
}

// Each early return leaves Ok false, Started false and ExitCode -1, with a message for the user.
TPrintRunResult RunCertificatePrint(const TPrintJobData& data, const QString& program, const QString& user,
                                    const QString& digest, int timeoutMs)
{
    TPrintRunResult r;
    if (!QFileInfo(program).isFile()) {
        r.Message = QStringLiteral("Die Druckapplikation für Energieausweise ist nicht installiert (%1).")
                        .arg(QDir::toNativeSeparators(program));
        return r;
    }
    const QString jobFile = data.TempDir + kJobFile;
    {
        // The PDF of an earlier run has to go first, or it could be taken for the result of this
        // one if the application writes none.
        QFile::remove(data.TempDir + QStringLiteral("eaw.pdf"));
        // The file object lives in this block only, so it is closed and its data written out
        // before the application starts to use the file.
        QFile f(jobFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(BuildPrintJob(data)) < 0) {
            r.Message = QStringLiteral("Der Druckauftrag \"%1\" kann nicht geschrieben werden.")
                            .arg(QDir::toNativeSeparators(jobFile));
            return r;
        }
    }
    // An argument list, no shell: a quoted e-mail local part cannot add arguments. Nothing of
    // the command line is logged.
    QProcess process;
    process.setProgram(program);
    process.setArguments({jobFile, user, digest});
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Standard output is discarded, while error output goes on to this program's own error
    // channel.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted()) {
        r.Message = QStringLiteral("Die Druckapplikation konnte nicht gestartet werden.");
        return r;
    }
    r.Started = true;
    // A timeout of -1 waits without limit. Running over the time and crashing are treated alike:
    // the process is ended if it still runs, and the code becomes -1.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        r.ExitCode = -1;
    } else {
        r.ExitCode = process.exitCode();
    }
    r.Ok = true;
    // The reply is read whatever the exit code is, because the application may have obtained a
    // number before it failed.
    ReadPrintReply(jobFile, data.Mode, r);
    if (r.ExitCode != 0) {
        r.Ok = false;
        // A message from the reply is more precise and is kept; the general text fills in only
        // when there is none.
        if (r.Message.isEmpty())
            r.Message = QStringLiteral("Fehler bei der Ausführunf der Druckapplikation.");
    }
    return r;
}
