#include "roadmap/isfp/ISFPExport.h"

#include "model/Stammdatenherkunft.h"

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/xml/XmlWriter.h"
#include "platform/os/Version.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

QString L(const char* text) { return QString::fromUtf8(text); }

const TField* Feld(const TMemTable& t, const char* name)
{
    return t.Active() && !t.IsEmpty() ? t.FindField(L(name)) : nullptr;
}
qint64 Int(const TMemTable& t, const char* name)
{
    const TField* f = Feld(t, name);
    return f ? f->AsInteger() : 0;
}

int Zielvariante(const TProjektDokument& doc)
{
    const TField* f = Feld(doc.PTabellen->ProjektTabelle, "SanBWZielV");
    const QString name = f ? f->AsString() : QString();
    if (name.isEmpty() || !doc.VariantenListe.mid(1).contains(name))
        return 0;
    try {
        const int nr = VNrOf(doc, name);
        return nr > 0 && nr < VariantCount ? nr : 0;
    } catch (const EInternException&) {
        return 0;
    }
}

}  // namespace

QString ISFPExportHindernis(const TProjektDokument& doc)
{
    const TMemTable& p = doc.PTabellen->ProjektTabelle;
    const TPCommonDaten& m = doc.PResultsData[0];
    if (BeispielwerteInVerwendung())
        return BeispielwerteVerweigerung(L("Die iSFP-Datei"));
    if (Int(p, "Modus") != modeKfW)
        return L("Der Sanierungsfahrplan kann nur im Berechnungsmodus \"BEG-Effizienzhaus\" erstellt werden.");
    if (doc.VariantenListe.size() <= 1)
        return L("Es sind noch keine Varianten für den Sanierungsfahrplan vorhanden.");
    if (m.Qe < 0.001f || m.An < 0.001f)
        return L("Es sind noch keine sinnvollen Ergebnisse für den Sanierungsfahrplan vorhanden. (Qf, An)");
    if (m.Awohn < 0.001f)
        return L("Es ist noch keine Wohnfläche angegeben.");
    if (Int(p, "AnzVG") < 1)
        return L("Es ist noch keine Anzahl der Vollgeschosse (Seite \"Projekt\") angegeben.");
    const TField* isfp = Feld(p, "UseISFP");
    if (!isfp || !isfp->AsBoolean())
        return L("Für den Sanierungsfahrplan müssen die \"Randbedingungen iSFP\" eingestellt sein. (siehe auch "
                 "Programmhilfe)");
    if (doc.OekoDaten[0].Energiekosten < 0.001f)
        return L("Für den Sanierungsfahrplan müssen die ökonomischen Daten und Energietarife eingegeben werden. (siehe "
                 "auch Programmhilfe)");
    return {};
}

QString ISFPZielHindernis(const TProjektDokument& doc)
{
    if (Zielvariante(doc) == 0)
        return L("Es muss eine gültiger Variante als Zielzustand für den Sanierungsfahrplan ausgewählt werden. Bitte den "
                 "Zielzustand unter \"iSFP\" in den Stammdaten auswählen.");
    const TMemTable& p = doc.PTabellen->ProjektTabelle;
    const qint64 invest = Int(p, "iSFPInstandIst"), bau = Int(p, "iSFPBauGesamt"), technik = Int(p, "iSFPTechnikGesamt");
    if (invest < 1 || bau < 1 || technik < 1)
        return L("Die Kosten für eine \"Sanierung in einem Zug\" wurden noch nicht vollständig eingetragen. Bitte die "
                 "Kosten unter \"iSFP\" in den Stammdaten eintragen.");
    if (double(invest) - double(bau) - double(technik) < 0.01)
        return L("Die Investitionskosten müssen höher sein als die Summer der energetische Mehrkosten Bau und Technik. "
                 "Bitte die \"Kosten Gesamtsanierung in einem Zug\" unter \"iSFP\" in den Stammdaten korrigieren.");
    return {};
}

QString RunISFPWriter(const TISFPLauf& lauf)
{
    if (!lauf.Schreiben.Dokument)
        return {};
    const int auswahl = lauf.Auswahl ? lauf.Auswahl() : iaExportStarten;
    if (auswahl != iaExportStarten && auswahl != iaXMLSpeichern)
        return {};
    if (const QString hindernis = ISFPZielHindernis(*lauf.Schreiben.Dokument); !hindernis.isEmpty()) {
        ShowError(hindernis);
        return {};
    }
    const QString file = lauf.Ordner + L(ISFPDateiName);
    QFile::remove(file);
    TXmlWriter xml;
    QString error;
    TISFPSchreibEingabe in = lauf.Schreiben;
    if (in.SoftwareVersion.isEmpty())
        in.SoftwareVersion = ProgramVersion();
    if (!WriteISFPProject(xml, in, &error)) {
        if (!error.isEmpty())
            ShowError(error);
        return {};
    }
    xml.SaveToFile(file);
    if (lauf.Debug)
        MOut(ValidateISFPFile(file), moPlain);
    if (auswahl == iaExportStarten) {
        if (lauf.Starten)
            lauf.Starten(file);
        else
            StartISFPPrintApplication(file);
        return file;
    }
    TFileRequest request;
    request.caption = L("iSFP-Datei speichern");
    request.filter = L("iSFP Projekt (*.mSFPprojekt)|*.mSFPprojekt");
    request.defaultSuffix = L("mSFPprojekt");
    QString copy;
    if (Prompt().SaveFileName(request, copy) && !copy.isEmpty())
        xml.SaveToFile(copy);
    return file;
}

QString ISFPPrintApplication()
{
    const QString own = Settings().String(eixiSFPDruckanwendung).trimmed();
    if (!own.isEmpty())
        return own;
    return IncludeTrailingSlash(AppPaths().AppPath) + L("Meinsanierungsfahrplan/MeinSanierungsfahrplan");
}

bool StartISFPPrintApplication(const QString& file)
{
    const QString program = ISFPPrintApplication();
    const QFileInfo info(program);
    // The path goes to the program as one argument, never through a shell.
    if (!info.isFile() || !info.isExecutable() || !QProcess::startDetached(program, {file})) {
        ShowError(L("Die Druckanwendung für den Sanierungsfahrplan ist nicht installiert."));
        return false;
    }
    return true;
}
