/*
 * Carries an energy certificate from the checks before issue to the archive. EAWPruefungen holds
 * the rules and changes nothing; CheckEAWPreconditions acts on its list, and EAWFeldMeldungen
 * turns the same list into messages per input field. PrintJobDataOf and WriteProjectPicture
 * prepare the print run, and StoreRegistration, ArchiveInProject and ArchiveInProgram keep its
 * outcome. The state between these steps lies in the project row, mainly in RegNr, EAWValid,
 * EAWCreated and EAWLocked. Both archive functions read their files from the temporary directory,
 * so it has to exist until they are done.
 */
#include "certificate/EAWAblauf.h"

#include "model/Stammdatenherkunft.h"

#include "certificate/ControlFile.h"
#include "model/Optionen.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "platform/os/Version.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QLocale>
#include <QSaveFile>
#include <cstdlib>

// Stands in RegNr while there is no number. DeleteEAW writes it and RegisteredNumber reads it as
// "none", so both have to use this one text.
const QString kNochNichtBeantragt = QStringLiteral("noch nicht beantragt");

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// The table is reached through a pointer, so even a const document gives a writable field.
// PTabellen must be set; functions that may run without it test it before the first call.
TField& F(const TProjektDokument& doc, const char* name)
{
    return doc.PTabellen->ProjektTabelle.FieldByName(QString::fromUtf8(name));
}

QString Trimmed(const TProjektDokument& doc, const char* name) { return F(doc, name).AsString().trimmed(); }

// Compares numbers, not texts, so "01067" also matches a row that holds 1067. Without a table or
// without the column no postcode is known, and EAWPruefungen then refuses the certificate.
bool PostcodeKnown(const TMemTable* plz, const QString& text)
{
    if (!plz)
        return false;
    bool ok = false;
    const int code = text.toInt(&ok);
    const int field = plz->FieldIndex(QStringLiteral("Postleitzahl"));
    if (field < 0)
        return false;
    const int wanted = ok ? code : -1;
    for (const TRowRef& row : plz->Rows(rsIgnoreFilter)) {
        bool rowOk = false;
        // toInt gives 0 for an empty or unreadable row value. Testing rowOk keeps such a row from
        // matching the postcode "00000".
        if (row.Value(field).toInt(&rowOk) == wanted && rowOk)
            return true;
    }
    return false;
}

void SetAnlass(TProjektDokument& doc, int anlass)
{
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    p.FieldByName(QStringLiteral("Anlass")).SetAsInteger(anlass);
    p.Post();
}

// A file that exists but cannot be opened is reported as missing. An empty file is reported as
// existing with no bytes, which is why the flag is needed beside the return value.
QByteArray FileBytes(const QString& path, bool* exists)
{
    QFile f(path);
    *exists = f.exists() && f.open(QIODevice::ReadOnly);
    return *exists ? f.readAll() : QByteArray();
}

}  // namespace

// The order of the entries matters: CheckEAWPreconditions returns the first refusal, and
// EAWFeldMeldungen prefers the earlier message for a field. The document stays unchanged; a reason
// for issue that has to be set is returned as an entry of its own.
QList<TEAWPruefung> EAWPruefungen(const TProjektDokument& doc, const TMemTable* plzTabelle, const QDateTime& now)
{
    QList<TEAWPruefung> out;
    const auto refuse = [&out](QStringList fields, const QString& message) {
        out.append({std::move(fields), message, TEAWPruefung::Refusal});
    };
    const TBerechnungsModus modus = doc.Modus;
    const TOptions& o = doc.Optionen;
    const TPCommonDaten& r = doc.PResultsData[std::size_t(doc.AktiveVariante)];
    const QString law = doc.strLawVersion;

    // This refusal stands alone, since the remaining checks are skipped. The refusals after it do
    // not return, so several can come together.
    if (BeispielwerteInVerwendung()) {
        refuse({}, BeispielwerteVerweigerung(Q("Der Energieausweis")));
        return out;
    }
    if (modus == modeFree)
        refuse({}, Q("In der \"freien Berechnung\" kann kein Energieausweis erstellt werden."));
    if (modus == modeGEGElements || modus == modeElementsKfW)
        refuse({}, Q("Im Berechnungsmodus \"Bauteilnachweis\" kann kein Energieausweis erstellt werden."));
    if (modus == modeKfW)
        refuse({}, Q("Im Berechnungsmodus \"BEG-Effizienzhaus\" kann kein Energieausweis erstellt werden."));
    // An existing building needs a calculated demand only if a demand certificate is chosen.
    // PrintJobDataOf decides with the same condition which kind is printed, so the two have to be
    // changed together.
    const bool demand = modus == modeGEG || (modus == modeExistingBuilding && o.EAWBedarf);
    if (demand && r.Qe < 0.1)
        refuse({}, Q("Es wurde noch kein Energiebedarf berechnet."));

    // The address and the years: every empty one is named, the message is the same.
    const QString plz = Trimmed(doc, "PLZ");
    QStringList missing;
    if (Trimmed(doc, "Straße").isEmpty())
        missing << Q("Straße");
    // Tests the length only; whether the postcode exists is checked further down against the
    // table.
    if (plz.size() != 5)
        missing << Q("PLZ");
    if (Trimmed(doc, "Ort").isEmpty())
        missing << Q("Ort");
    // One filled field of the pair is enough. If both are empty, both are named so that both can
    // be marked.
    if (Trimmed(doc, "Baujahr").isEmpty() && Trimmed(doc, "BJGebaeude").isEmpty())
        missing << Q("Baujahr") << Q("BJGebaeude");
    if (Trimmed(doc, "BjAnlage").isEmpty() && Trimmed(doc, "BjWaermeerzeuger").isEmpty())
        missing << Q("BjAnlage") << Q("BjWaermeerzeuger");
    if (!missing.isEmpty())
        refuse(missing, Q("Für den Energieausweis muss die Gebäudeadresse und die Baujahre für Gebäude und Technik eingegeben werden."));
    const int baujahr = F(doc, "Baujahr").AsInteger();
    // A text in BJGebaeude excuses a year outside the range, so a Baujahr of 0 passes when
    // BJGebaeude is filled.
    if ((baujahr < 1200 || baujahr > 2100) && Trimmed(doc, "BJGebaeude").isEmpty())
        refuse({Q("Baujahr")}, Q("Für den Energieausweis muss ein sinnvoller Wert für das Baujahr Gebäude eingegeben werden. (1200 bis 2100)"));
    const int bjAnlage = F(doc, "BjAnlage").AsInteger();
    if (bjAnlage < 1900 || bjAnlage > 2100)
        refuse({Q("BjAnlage")}, Q("Für den Energieausweis muss ein sinnvoller Wert für Baujahr Technik eingegeben werden. (1900 bis 2100)"));

    const TField& issue = F(doc, "EAW_Date");
    // The limit is 2,592,000,000 milliseconds, more than a 32-bit int can hold, hence the qint64.
    // Dates before and after now count alike. A date stored at midnight 30 days ago already
    // exceeds the limit at ten in the morning. This gives a hint and does not prevent the issue.
    if (!issue.IsNull() && std::abs(issue.AsDateTime().msecsTo(now)) > qint64(30) * 86400 * 1000)
        out.append({{Q("EAW_Date")}, Q("Das Ausstellungsdatum des Energieausweises weicht mehr als einen Monat vom heutigen Datum ab."),
                    TEAWPruefung::Hint});

    const TField& jur = F(doc, "EAW_Date_Jur");
    // Accepts dates from the start of 2017 up to the present moment; an empty field is refused as
    // well.
    if (jur.IsNull() || jur.AsDateTime() > now || jur.AsDateTime() < QDateTime(QDate(2017, 1, 1), QTime(0, 0)))
        refuse({Q("EAW_Date_Jur")}, Q("Das Datum für die \"Rechtsgrundlage\" des EAW muss noch sinnvoll eingegeben werden."));

    const TField& anlassField = F(doc, "Anlass");
    const int anlass = anlassField.AsInteger();
    const QDate issueDate = issue.IsNull() ? QDate() : issue.AsDateTime().date();
    if (modus == modeExistingBuilding) {
        if (o.GEGMode == 3 || o.GEGMode == 4 || o.GEGMode == 5)
            refuse({}, Q("Ein Energieausweis für bestehende Gebäude muss ab 29.07.2026 nach dem GModG 2026 ausgestellt werden."));
        // Without a proof only reasons 3 to 5 are allowed. Reasons 1 and 2 belong to the proof
        // case below, so an empty reason cannot be filled in here as it is there.
        if (anlassField.IsNull() || anlass < 3 || anlass > 5)
            refuse({Q("Anlass")}, Q("Der Energieausweis ohne Nachweis nach ") + law +
                                      Q(" ist nur möglich, wenn als Ausstellungsgrund \"Vermietung/Verkauf\" oder \"Sonstiges\" ausgewählt wird."));
        if (o.EAWVerbrauch && r.EVK < 0.01)
            refuse({}, Q("Die Daten für den Energieverbrauchsausweis sind nicht vollständig."));
        if (o.EAWVerbrauch && doc.PrjMode == prjNWG && doc.ESVerbrauch.ESVerbrauch[0] < 0.01)
            refuse({}, Q("Für den Energieverbrauchsausweis Verbrauch NWG muss der Stromverbrauch eingegeben werden."));
    }
    if (modus == modeGEG) {
        if (!r.NachweisGEG)
            refuse({}, Q("Die Anzeige des Energieausweis ist nur möglich, wenn der Nachweis nach ") + law + Q(" erfüllt wird."));
        const bool noEEG = F(doc, "NoEEG").AsBoolean();
        // The date is tested for validity first, because a null QDate sorts before every valid one
        // and an empty field would be refused as too early. With version 6, 28.07.2026 is refused
        // and 29.07.2026 accepted.
        if (o.GEGMode == 6 && issueDate.isValid() && issueDate < QDate(2026, 7, 29))
            refuse({Q("EAW_Date")}, Q("Der Energieausweis für das GModG 2026 kann nur mit Datum ab dem 29.07.2026 ausgestellt werden. "
                                      "Bitte das Datum unter \"Angaben zum Energieausweis\" anpassen."));
        if (o.GEGMode == 5 && issueDate.isValid() && issueDate < QDate(2024, 1, 1))
            refuse({Q("EAW_Date")}, Q("Der Energieausweis für das GEG 2024 kann nur mit Datum ab dem 01.01.2024 ausgestellt werden. "
                                      "Bitte das Datum unter \"Angaben zum Energieausweis\" anpassen."));
        // The limit just below 1 keeps a fulfilled share from failing through float rounding.
        // NoEEG or the flat-rate flag lifts the requirement.
        if (o.GEGMode == 5 && r.b65EERequired && !noEEG && r.ErfuellungEE < 0.99999f && !r.b65EEPauschal)
            refuse({Q("NoEEG")}, Q("Der Energieausweis ist nur möglich, wenn der Nachweis der 65 % erneuerbare Energie nach GEG 2024 erfüllt wird."));
        if (o.GEGMode == 4 && issueDate.isValid() && issueDate < QDate(2023, 1, 1))
            refuse({Q("EAW_Date")}, Q("Der Energieausweis für das GEG 2023 kann nur mit Datum ab dem 01.01.2023 ausgestellt werden. "
                                      "Bitte das Datum unter \"Angaben zum Energieausweis\" anpassen."));
        // Under version 4 the share is required for new buildings only, so a conversion
        // (Aenderung) skips this check.
        if (o.GEGMode == 4 && !o.Aenderung && !noEEG && r.ErfuellungEE < 0.99999f)
            refuse({Q("NoEEG")}, Q("Der Energieausweis Neubau ist nur möglich, wenn der Nachweis der erneuerbaren Energien erfüllt wird."));
        // A reason not yet chosen is the one the proof implies.
        const int wanted = o.Aenderung ? 2 : 1;
        // The message stays empty because the user has nothing to do: CheckEAWPreconditions writes
        // the reason, and EAWFeldMeldungen passes over the entry.
        if (anlassField.IsNull())
            out.append({{Q("Anlass")}, QString(), TEAWPruefung::SetsReason, wanted});
        else if (anlass != wanted)
            refuse({Q("Anlass")}, Q("Der Energieausweis mit Nachweis nach ") + law +
                                      (o.Aenderung ? Q(" für umgebaute Gebäude ist nur möglich, wenn als Ausstellungsgrund \"Modernisierung\" ausgewählt wird.")
                                                   : Q(" für Neubauten ist nur möglich, wenn als Ausstellungsgrund \"Neubau\" ausgewählt wird.")));
    }
    if (!PostcodeKnown(plzTabelle, plz))
        refuse({Q("PLZ")}, Q("Für die Ausstellung des Energieausweises muss eine gültige Zustellpostleitzahl eingegeben werden."));
    // The category combo shows nothing while the project names no category.
    if (doc.PrjMode == prjNWG && Trimmed(doc, "Gebaeudetyp").isEmpty())
        refuse({Q("Gebaeudetyp")}, Q("Für das Nichtwohngebäude muss eine gültige Gebäudekategorie ausgewählt werden."));
    if (doc.PrjMode == prjWG && F(doc, "AnzWE").AsInteger() < 1)
        refuse({Q("AnzWE")}, Q("Für den Energieausweis muss die Anzahl der Wohneinheiten eingegeben werden."));
    return out;
}

// Returns the first refusal, or an empty text when the certificate may be issued. The entries are
// handled in list order, so hints shown and a reason set before a refusal have already taken
// effect when it returns.
QString CheckEAWPreconditions(TProjektDokument& doc, const TMemTable* plzTabelle, const QDateTime& now)
{
    for (const TEAWPruefung& p : EAWPruefungen(doc, plzTabelle, now)) {
        switch (p.kind) {
        case TEAWPruefung::Refusal: return p.message;
        case TEAWPruefung::Hint: MOut(p.message, moHint); break;
        case TEAWPruefung::SetsReason: SetAnlass(doc, p.reason); break;
        }
    }
    return QString();
}

// Entries without fields, such as the refusals for a calculation mode, do not appear in the map. A
// caller that needs the full verdict has to use CheckEAWPreconditions.
QMap<QString, QString> EAWFeldMeldungen(const TProjektDokument& doc, const TMemTable* plzTabelle, const QDateTime& now)
{
    QMap<QString, QString> out;
    QStringList hinted;  // a refusal of the same field says more than the hint
    for (const TEAWPruefung& p : EAWPruefungen(doc, plzTabelle, now)) {
        if (p.message.isEmpty())
            continue;
        for (const QString& field : p.fields) {
            // The first message of a field stays unless it is a hint and a refusal follows. With
            // an issue date of 15.12.2023 under version 5, checked months later, the hint about
            // the 30 days comes first and is then replaced by the refusal; a further refusal would
            // no longer replace that one.
            if (out.contains(field) && !(hinted.contains(field) && p.kind == TEAWPruefung::Refusal))
                continue;
            out.insert(field, p.message);
            if (p.kind == TEAWPruefung::Hint)
                hinted << field;
            else
                hinted.removeAll(field);
        }
    }
    return out;
}

// The law's date is kept as German text, so a text like "1. Januar 2024" is read with the German
// locale whatever the system's language is. An unknown version or an unreadable text gives a null
// date, which the callers test with isValid.
QDate LawInForceDate(int gegMode)
{
    const std::optional<TLawTexts> texts = LawTextsOf(gegMode);
    return texts ? QLocale(QLocale::German).toDate(texts->strLawDate, QStringLiteral("d. MMMM yyyy")) : QDate();
}

// Fills in the two dates where they are empty and reports whether it changed anything. Dates
// already entered stay, and a project with a registered number is not touched.
bool ApplyEAWVorgaben(TProjektDokument& doc, const QDate& today)
{
    // The order of the tests matters, because RegisteredNumber reads a field and needs the tables
    // and a row.
    if (!doc.PTabellen || doc.PTabellen->ProjektTabelle.IsEmpty() || !RegisteredNumber(doc).isEmpty())
        return false;
    TField& issue = F(doc, "EAW_Date");
    TField& jur = F(doc, "EAW_Date_Jur");
    const QDate law = LawInForceDate(doc.Optionen.GEGMode);
    const bool setIssue = issue.IsNull();
    const bool setJur = jur.IsNull() && law.isValid();
    // Leaves before the row is put into edit state, so a call with nothing to fill changes
    // nothing.
    if (!setIssue && !setJur)
        return false;
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    if (setIssue)
        issue.SetAsDateTime(QDateTime(today, QTime(0, 0)));
    if (setJur)
        jur.SetAsDateTime(QDateTime(law, QTime(0, 0)));
    p.Post();
    return true;
}

// Expects the new version in the document's options already and the previous one in oldMode. The
// legal date moves along only if it is empty or still the date of the old law. Going from version
// 4 to 5, the date of version 4 is replaced, while a date the user entered stays.
void FollowLawVersion(TProjektDokument& doc, int oldMode)
{
    if (!doc.PTabellen || doc.PTabellen->ProjektTabelle.IsEmpty() || !RegisteredNumber(doc).isEmpty())
        return;
    TField& jur = F(doc, "EAW_Date_Jur");
    const QDate law = LawInForceDate(doc.Optionen.GEGMode);
    if (!law.isValid() || (!jur.IsNull() && jur.AsDate() != LawInForceDate(oldMode)))
        return;
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    // Read before KbmEdit, which would hide the earlier state. If the row was already being
    // edited, it is left open so that someone else's unfinished input is not posted.
    const bool editing = p.State() == dsEdit || p.State() == dsInsert;
    TProjektDokument::KbmEdit(p);
    jur.SetAsDateTime(QDateTime(law, QTime(0, 0)));
    if (!editing)
        p.Post();
}

// Needs both halves: StoreRegistration sets EAWValid, and ArchiveInProject sets EAWCreated once
// the PDF is stored. A registered certificate without its PDF is therefore not valid here.
bool EAWStillValid(const TProjektDokument& doc)
{
    return F(doc, "EAWValid").AsBoolean() && F(doc, "EAWCreated").AsBoolean();
}

// Returns an empty text both for an empty field and for the marker text. A result that is not
// empty keeps ApplyEAWVorgaben and FollowLawVersion from changing the dates.
QString RegisteredNumber(const TProjektDokument& doc)
{
    const QString n = F(doc, "RegNr").AsString();
    return n.isEmpty() || n == kNochNichtBeantragt ? QString() : n;
}

// Clears both flags that EAWStillValid needs. RegNr and EAWLocked stay as they are.
void MarkPreview(TProjektDokument& doc)
{
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    p.FieldByName(QStringLiteral("EAWValid")).SetAsBoolean(false);
    p.FieldByName(QStringLiteral("EAWCreated")).SetAsBoolean(false);
    p.Post();
}

// Collects the values without judging them; the preconditions have to be checked beforehand.
// Without a postcode table the state name stays empty.
TPrintJobData PrintJobDataOf(const TProjektDokument& doc, TPrintMode mode, const TMemTable* plzTabelle,
                             const QString& tempDir, bool sandbox)
{
    TPrintJobData d;
    d.Mode = mode;
    d.GEGMode = doc.Optionen.GEGMode;
    const TField& issue = F(doc, "EAW_Date");
    d.IssueDate = issue.IsNull() ? QDate::currentDate() : issue.AsDateTime().date();
    d.Plz = F(doc, "PLZ").AsString();
    d.StateName = plzTabelle ? StateNameOfPostcode(*plzTabelle, d.Plz) : QString();
    d.NonResidential = doc.PrjMode == prjNWG;
    d.Demand = doc.Modus == modeGEG || (doc.Modus == modeExistingBuilding && doc.Optionen.EAWBedarf);
    d.Anlass = F(doc, "Anlass").AsInteger();
    d.TempDir = tempDir;
    // The two picture paths are passed on as set; BuildPrintJob leaves out those that are not
    // usable PNG files.
    d.LogoFile = Settings().String(eixEAWLogo);
    d.SignFile = Settings().String(eixEAWSign);
    d.Sandbox = sandbox;
    return d;
}

// The print job names this file in any case, so a project without a picture gets a white square of
// 64 by 64 pixels instead of no file.
bool WriteProjectPicture(const TProjektDokument& doc, const QString& tempDir)
{
    QImage image = doc.PrjImage[0].Image();
    if (image.isNull()) {
        image = QImage(64, 64, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    QSaveFile f(tempDir + QStringLiteral("eaw_bild.jpg"));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QImageWriter w(&f, "jpg");
    // QSaveFile replaces the target only on commit. If the encoding fails, commit is not called
    // and an earlier picture stays as it was.
    return w.write(image) && f.commit();
}

// Both archive functions look for the control file under this name, so whatever puts it there has
// to build the name here too. The number "BY-2026-123" gives "eaw_kontrolldatei_BY-2026-123.xml".
QString RegisteredControlFile(const QString& tempDir, const QString& regNr)
{
    return tempDir + QStringLiteral("eaw_kontrolldatei_") + RegNrForFileName(regNr) + QStringLiteral(".xml");
}

// Records the number without touching EAWCreated, since at this point it is not yet certain that a
// PDF can be archived.
void StoreRegistration(TProjektDokument& doc, const QString& regNr)
{
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    p.FieldByName(QStringLiteral("EAWValid")).SetAsBoolean(true);
    p.FieldByName(QStringLiteral("EAWLocked")).SetAsBoolean(true);
    p.FieldByName(QStringLiteral("RegNr")).SetAsString(regNr);
    p.Post();
}

// Works in two posts: first the row with the number and the control file, then the PDF. If the PDF
// is missing the result is false, but the row with the number stays and EAWCreated is not set.
bool ArchiveInProject(TProjektDokument& doc, const QString& regNr, const QString& tempDir, const QDateTime& now)
{
    TMemTable& a = doc.PTabellen->EAWArchivTabelle;
    if (!a.Active())
        a.Open();
    // Archiving the same number again overwrites its row instead of adding a second one.
    if (a.Locate(QStringLiteral("RegNr"), regNr))
        a.Edit();
    else
        a.Append();
    a.FieldByName(QStringLiteral("Time")).SetAsDateTime(now);
    a.FieldByName(QStringLiteral("Variante")).SetAsInteger(doc.AktiveVariante);
    a.FieldByName(QStringLiteral("RegNr")).SetAsString(regNr);
    a.FieldByName(QStringLiteral("ArchivRTF")).SetAsString(QString());
    bool exists = false;
    const QByteArray xml = FileBytes(RegisteredControlFile(tempDir, regNr), &exists);
    // A missing control file leaves the field as it was, so a row that already has one keeps it.
    if (exists)
        a.FieldByName(QStringLiteral("KontrollXML")).SetAsString(QString::fromUtf8(xml));
    a.Post();

    const QByteArray pdf = FileBytes(tempDir + QStringLiteral("eaw.pdf"), &exists);
    if (!exists)
        return false;
    // The row is looked up again by its number, so the PDF goes into the row posted above wherever
    // the table stands now.
    a.Locate(QStringLiteral("RegNr"), regNr);
    a.Edit();
    a.FieldByName(QStringLiteral("ArchivPDF")).SetAsBytes(pdf);
    a.Post();
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    // Set last, after the PDF has been posted, so the flag does not promise a document the archive
    // lacks.
    p.FieldByName(QStringLiteral("EAWCreated")).SetAsBoolean(true);
    p.Post();
    return true;
}

// Keeps a copy outside the project with the address as it is now, one row per number. Unlike
// ArchiveInProject it writes everything in one post and does not report a missing file; the field
// concerned keeps its earlier content.
void ArchiveInProgram(TMemTable& archiv, const TProjektDokument& doc, const QString& regNr, const QString& tempDir,
                      const QDateTime& now, const QString& programVersion)
{
    if (!archiv.Active())
        archiv.Open();
    if (archiv.Locate(QStringLiteral("RegNr"), regNr))
        archiv.Edit();
    else
        archiv.Append();
    // Latin-1 is enough because the archive's field names are plain ASCII. The project fields read
    // through F include "Straße" and need UTF-8.
    auto set = [&](const char* field, const QVariant& v) { archiv.FieldByName(QString::fromLatin1(field)).SetValue(v); };
    set("PrjNr", F(doc, "ID").AsString());
    set("PrjName", F(doc, "Projektbezeichnung").AsString());
    set("PrjStrasse", F(doc, "Straße").AsString());
    set("PrjPLZ", F(doc, "PLZ").AsString());
    set("PrjOrt", F(doc, "Ort").AsString());
    set("RegNr", regNr);
    set("Datum", now);
    bool exists = false;
    const QByteArray pdf = FileBytes(tempDir + QStringLiteral("eaw.pdf"), &exists);
    if (exists)
        set("EAW_PDF", pdf);
    const QByteArray xml = FileBytes(RegisteredControlFile(tempDir, regNr), &exists);
    if (exists)
        set("EAW_XML", xml);
    set("QIV_Version", programVersion);
    set("PrjMode", int(doc.PrjMode));
    set("EAWControl", F(doc, "EAWKontrolle").AsBoolean());
    archiv.Post();
}

// Withdraws the certificate from the project. With the marker back in RegNr, ApplyEAWVorgaben and
// FollowLawVersion may change the dates again, and clearing EAWValid is enough to make
// EAWStillValid false.
void DeleteEAW(TProjektDokument& doc)
{
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    p.FieldByName(QStringLiteral("RegNr")).SetAsString(kNochNichtBeantragt);
    p.FieldByName(QStringLiteral("EAWValid")).SetAsBoolean(false);
    p.FieldByName(QStringLiteral("EAWLocked")).SetAsBoolean(false);
    // Empties the project's whole archive table, not just the row of the current number. The rows
    // written by ArchiveInProgram are not affected.
    doc.PTabellen->EAWArchivTabelle.EmptyTable();
    doc.SetModified(true);
}

QString ArchiveProgramVersion() { return ProgramVersion(); }
