#include "certificate/EAWAblauf.h"

#include "certificate/ControlFile.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "platform/os/Version.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdlib>

const QString kNochNichtBeantragt = QStringLiteral("noch nicht beantragt");

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

TField& F(const TProjektDokument& doc, const char* name)
{
    return doc.PTabellen->ProjektTabelle.FieldByName(QString::fromUtf8(name));
}

QString Trimmed(const TProjektDokument& doc, const char* name) { return F(doc, name).AsString().trimmed(); }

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

QByteArray FileBytes(const QString& path, bool* exists)
{
    QFile f(path);
    *exists = f.exists() && f.open(QIODevice::ReadOnly);
    return *exists ? f.readAll() : QByteArray();
}

}  // namespace

QString CheckEAWPreconditions(TProjektDokument& doc, const TMemTable* plzTabelle, const QDateTime& now)
{
    const TBerechnungsModus modus = doc.Modus;
    const TOptions& o = doc.Optionen;
    const TPCommonDaten& r = doc.PResultsData[std::size_t(doc.AktiveVariante)];
    const QString law = doc.strLawVersion;

    if (modus == modeFree)
        return Q("In der \"freien Berechnung\" kann kein Energieausweis erstellt werden.");
    if (modus == modeGEGElements || modus == modeElementsKfW)
        return Q("Im Berechnungsmodus \"Bauteilnachweis\" kann kein Energieausweis erstellt werden.");
    if (modus == modeKfW)
        return Q("Im Berechnungsmodus \"BEG-Effizienzhaus\" kann kein Energieausweis erstellt werden.");
    const bool demand = modus == modeGEG || (modus == modeExistingBuilding && o.EAWBedarf);
    if (demand && r.Qe < 0.1)
        return Q("Es wurde noch kein Energiebedarf berechnet.");

    const QString plz = Trimmed(doc, "PLZ");
    if (Trimmed(doc, "Straße").isEmpty() || plz.size() != 5 || Trimmed(doc, "Ort").isEmpty() ||
        (Trimmed(doc, "Baujahr").isEmpty() && Trimmed(doc, "BJGebaeude").isEmpty()) ||
        (Trimmed(doc, "BjAnlage").isEmpty() && Trimmed(doc, "BjWaermeerzeuger").isEmpty()))
        return Q("Für den Energieausweis muss die Gebäudeadresse und die Baujahre für Gebäude und Technik eingegeben werden.");
    const int baujahr = F(doc, "Baujahr").AsInteger();
    if ((baujahr < 1200 || baujahr > 2100) && Trimmed(doc, "BJGebaeude").isEmpty())
        return Q("Für den Energieausweis muss ein sinnvoller Wert für das Baujahr Gebäude eingegeben werden. (1200 bis 2100)");
    const int bjAnlage = F(doc, "BjAnlage").AsInteger();
    if (bjAnlage < 1900 || bjAnlage > 2100)
        return Q("Für den Energieausweis muss ein sinnvoller Wert für Baujahr Technik eingegeben werden. (1900 bis 2100)");

    const TField& issue = F(doc, "EAW_Date");
    if (!issue.IsNull() && std::abs(issue.AsDateTime().msecsTo(now)) > qint64(30) * 86400 * 1000)
        MOut(Q("Das Ausstellungsdatum des Energieausweises weicht mehr als einen Monat vom heutigen Datum ab."), moHint);

    const TField& jur = F(doc, "EAW_Date_Jur");
    if (jur.IsNull() || jur.AsDateTime() > now || jur.AsDateTime() < QDateTime(QDate(2017, 1, 1), QTime(0, 0)))
        return Q("Das Datum für die \"Rechtsgrundlage\" des EAW muss noch sinnvoll eingegeben werden.");

    const TField& anlassField = F(doc, "Anlass");
    const int anlass = anlassField.AsInteger();
    const QDate issueDate = issue.IsNull() ? QDate() : issue.AsDateTime().date();
    if (modus == modeExistingBuilding) {
        if (o.GEGMode == 3 || o.GEGMode == 4 || o.GEGMode == 5)
            return Q("Ein Energieausweis für bestehende Gebäude muss ab 29.07.2026 nach dem GModG 2026 ausgestellt werden.");
        if (anlassField.IsNull() || anlass < 3 || anlass > 5)
            return Q("Der Energieausweis ohne Nachweis nach ") + law +
                   Q(" ist nur möglich, wenn als Ausstellungsgrund \"Vermietung/Verkauf\" oder \"Sonstiges\" ausgewählt wird.");
        if (o.EAWVerbrauch && r.EVK < 0.01)
            return Q("Die Daten für den Energieverbrauchsausweis sind nicht vollständig.");
        if (o.EAWVerbrauch && doc.PrjMode == prjNWG && doc.ESVerbrauch.ESVerbrauch[0] < 0.01)
            return Q("Für den Energieverbrauchsausweis Verbrauch NWG muss der Stromverbrauch eingegeben werden.");
    }
    if (modus == modeGEG) {
        if (!r.NachweisGEG)
            return Q("Die Anzeige des Energieausweis ist nur möglich, wenn der Nachweis nach ") + law + Q(" erfüllt wird.");
        const bool noEEG = F(doc, "NoEEG").AsBoolean();
        if (o.GEGMode == 6 && issueDate.isValid() && issueDate < QDate(2026, 7, 29))
            return Q("Der Energieausweis für das GModG 2026 kann nur mit Datum ab dem 29.07.2026 ausgestellt werden. "
                     "Bitte das Datum unter \"Angaben zum Energieausweis\" anpassen.");
        if (o.GEGMode == 5 && issueDate.isValid() && issueDate < QDate(2024, 1, 1))
            return Q("Der Energieausweis für das GEG 2024 kann nur mit Datum ab dem 01.01.2024 ausgestellt werden. "
                     "Bitte das Datum unter \"Angaben zum Energieausweis\" anpassen.");
        if (o.GEGMode == 5 && r.b65EERequired && !noEEG && r.ErfuellungEE < 0.99999f && !r.b65EEPauschal)
            return Q("Der Energieausweis ist nur möglich, wenn der Nachweis der 65 % erneuerbare Energie nach GEG 2024 erfüllt wird.");
        if (o.GEGMode == 4 && issueDate.isValid() && issueDate < QDate(2023, 1, 1))
            return Q("Der Energieausweis für das GEG 2023 kann nur mit Datum ab dem 01.01.2023 ausgestellt werden. "
                     "Bitte das Datum unter \"Angaben zum Energieausweis\" anpassen.");
        if (o.GEGMode == 4 && !o.Aenderung && !noEEG && r.ErfuellungEE < 0.99999f)
            return Q("Der Energieausweis Neubau ist nur möglich, wenn der Nachweis der erneuerbaren Energien erfüllt wird.");
        if (!o.Aenderung && (anlassField.IsNull() || anlass != 1)) {
            if (!anlassField.IsNull())
                return Q("Der Energieausweis mit Nachweis nach ") + law +
                       Q(" für Neubauten ist nur möglich, wenn als Ausstellungsgrund \"Neubau\" ausgewählt wird.");
            SetAnlass(doc, 1);
        }
        if (o.Aenderung && (anlassField.IsNull() || anlass != 2)) {
            if (!anlassField.IsNull())
                return Q("Der Energieausweis mit Nachweis nach ") + law +
                       Q(" für umgebaute Gebäude ist nur möglich, wenn als Ausstellungsgrund \"Modernisierung\" ausgewählt wird.");
            SetAnlass(doc, 2);
        }
    }
    if (!PostcodeKnown(plzTabelle, plz))
        return Q("Für die Ausstellung des Energieausweises muss eine gültige Zustellpostleitzahl eingegeben werden.");
    // The category combo shows nothing while the project names no category.
    if (doc.PrjMode == prjNWG && Trimmed(doc, "Gebaeudetyp").isEmpty())
        return Q("Für das Nichtwohngebäude muss eine gültige Gebäudekategorie ausgewählt werden.");
    if (doc.PrjMode == prjWG && F(doc, "AnzWE").AsInteger() < 1)
        return Q("Für den Energieausweis muss die Anzahl der Wohneinheiten eingegeben werden.");
    return QString();
}

bool EAWStillValid(const TProjektDokument& doc)
{
    return F(doc, "EAWValid").AsBoolean() && F(doc, "EAWCreated").AsBoolean();
}

QString RegisteredNumber(const TProjektDokument& doc)
{
    const QString n = F(doc, "RegNr").AsString();
    return n.isEmpty() || n == kNochNichtBeantragt ? QString() : n;
}

void MarkPreview(TProjektDokument& doc)
{
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    p.FieldByName(QStringLiteral("EAWValid")).SetAsBoolean(false);
    p.FieldByName(QStringLiteral("EAWCreated")).SetAsBoolean(false);
    p.Post();
}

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
    d.LogoFile = Settings().String(eixEAWLogo);
    d.SignFile = Settings().String(eixEAWSign);
    d.Sandbox = sandbox;
    return d;
}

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
    return w.write(image) && f.commit();
}

QString RegisteredControlFile(const QString& tempDir, const QString& regNr)
{
    return tempDir + QStringLiteral("eaw_kontrolldatei_") + RegNrForFileName(regNr) + QStringLiteral(".xml");
}

void StoreRegistration(TProjektDokument& doc, const QString& regNr)
{
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    p.FieldByName(QStringLiteral("EAWValid")).SetAsBoolean(true);
    p.FieldByName(QStringLiteral("EAWLocked")).SetAsBoolean(true);
    p.FieldByName(QStringLiteral("RegNr")).SetAsString(regNr);
    p.Post();
}

bool ArchiveInProject(TProjektDokument& doc, const QString& regNr, const QString& tempDir, const QDateTime& now)
{
    TMemTable& a = doc.PTabellen->EAWArchivTabelle;
    if (!a.Active())
        a.Open();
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
    if (exists)
        a.FieldByName(QStringLiteral("KontrollXML")).SetAsString(QString::fromUtf8(xml));
    a.Post();

    const QByteArray pdf = FileBytes(tempDir + QStringLiteral("eaw.pdf"), &exists);
    if (!exists)
        return false;
    a.Locate(QStringLiteral("RegNr"), regNr);
    a.Edit();
    a.FieldByName(QStringLiteral("ArchivPDF")).SetAsBytes(pdf);
    a.Post();
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    p.FieldByName(QStringLiteral("EAWCreated")).SetAsBoolean(true);
    p.Post();
    return true;
}

void ArchiveInProgram(TMemTable& archiv, const TProjektDokument& doc, const QString& regNr, const QString& tempDir,
                      const QDateTime& now, const QString& programVersion)
{
    if (!archiv.Active())
        archiv.Open();
    if (archiv.Locate(QStringLiteral("RegNr"), regNr))
        archiv.Edit();
    else
        archiv.Append();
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

void DeleteEAW(TProjektDokument& doc)
{
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(p);
    p.FieldByName(QStringLiteral("RegNr")).SetAsString(kNochNichtBeantragt);
    p.FieldByName(QStringLiteral("EAWValid")).SetAsBoolean(false);
    p.FieldByName(QStringLiteral("EAWLocked")).SetAsBoolean(false);
    doc.PTabellen->EAWArchivTabelle.EmptyTable();
    doc.SetModified(true);
}

QString ArchiveProgramVersion() { return ProgramVersion(); }
