// The certificate workflow of the project window: "Energieausweis ausstellen", the control file,
// the print run, the project's certificate archive and its deletion.

#include "project/ui/Projekt.h"

#include "certificate/Anmeldung.h"
#include "certificate/ControlFileDokument.h"
#include "certificate/EAWAblauf.h"
#include "certificate/Modernisierung.h"
#include "certificate/ui/EAW.h"
#include "certificate/ui/PArchiv.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Varianten.h"
#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/ExceptionText.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "report/ui/Editor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

QString TfrmProjekt::EAWTempDir() const
{
    const QString temp = m_doc && !m_doc->TempDir.isEmpty() ? m_doc->TempDir : AppPaths().TempDir;
    QDir().mkpath(temp);
    return QDir(temp).absolutePath() + QLatin1Char('/');
}

void TfrmProjekt::CreateEAW()
{
    if (!m_doc)
        return;
    TProjektDokument& doc = *m_doc;
    doc.PostAllTables();
    ApplyEAWVorgaben(doc, QDate::currentDate());
    const int aktiv = doc.AktiveVariante;

    // The recalculation raises its errors; the flags are back whatever happens.
    {
        struct TFlags {
            TProjektDokument& d;
            ~TFlags() { d.OnCalcExceptionRaise = d.OnVerbrauchExceptionRaise = false; }
        } flags{doc};
        doc.OnCalcExceptionRaise = doc.OnVerbrauchExceptionRaise = true;
        doc.VarIsDirty[std::size_t(aktiv)] = true;
        try {
            doc.CalcProjekt_Navigator(aktiv, calcAll, false, calcLCANone);
        } catch (const EAbort&) {
            throw;
        } catch (...) {
            ShowError(ExceptionMessage(std::current_exception(), Q("Die Berechnung ist fehlgeschlagen.")));
            return;
        }
    }

    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    const TMemTable* plz = catalogue ? &catalogue->PLZTabelle : nullptr;
    const QString refusal = CheckEAWPreconditions(doc, plz, QDateTime::currentDateTime());
    if (!refusal.isEmpty()) {
        ShowError(refusal);
        // The page of the certificate's data shows every failing check beside its field.
        if (m_pcProjekt && m_pcProjekt->currentIndex() != pgEnergieausweis)
            SetActivePage(pgEnergieausweis);
        else
            UpdateEAWMeldungen();
        return;
    }
    if (aktiv != 0) {
        const int index = VIndexOf(doc, aktiv);
        const QString name = index >= 0 && index < doc.VariantenListe.size() ? doc.VariantenListe[index] : QString();
        TPromptRequest ask;
        ask.caption = Q("Hinweis");
        ask.text = Q("Der Energieausweis wird für die Variante \"") + name + Q("\" erstellt.");
        ask.type = mtInformation;
        ask.buttons = mbOKCancel;
        ask.defaultAnswer = mrOk;
        if (Prompt().Ask(ask) != mrOk)
            return;
    }
    if (EAWStillValid(doc)) {
        ShowHint(Q("Der bereits erstellte Energieausweis ist noch gültig und wird angezeigt."));
        ShowEAWArchiv();
        return;
    }

    std::unique_ptr<TfrmEAW> window;
    {
        TWaitCursor wait;
        // The print application must never render the file of an earlier run: the writer deletes
        // it first, and a refusal ends the preview with the writer's message.
        if (!CreateEAWKontrolldatei(PlaceholderRegNr, true, true)) {
            ShowError(Q("Die Kontrolldatei des Energieausweises wurde nicht geschrieben; das Meldungsfenster nennt den Grund."));
            return;
        }
        TEAWProjektDienste d;
        d.Doc = &doc;
        d.TempDir = EAWTempDir();
        d.CreateEAWPDF = [this](TPrintMode mode, const QString& user, const QString& digest) {
            return CreateEAWPDF(mode, user, digest);
        };
        d.ShowEAWArchiv = [this] { ShowEAWArchiv(); };
        d.Save = [this] { return m_datei && m_datei->Save(); };
        d.ClearUndo = [this] {
            m_doc->UndoStack.Clear();
            m_undoFenster.SetUndoEnabled(false);
            m_undoFenster.SetRedoEnabled(false);
        };
        d.ProgramArchive = [this]() -> TMemTable* {
            TData* c = m_main ? m_main->Catalogue() : nullptr;
            return c ? &c->AdsTableEAW : nullptr;
        };
        d.ProgramVersion = ArchiveProgramVersion();
        window = std::make_unique<TfrmEAW>(this, std::move(d));
        MarkPreview(doc);
        const QString user = Settings().String(eixEAWVorschauBenutzer);
        const QString password = Md5Hex(Settings().String(eixEAWVorschauPasswort));
        QString regNr;
        TPrintRunResult run;
        if (!window->CreateEAW(true, user, password, regNr, &run)) {
            QString text = run.Message.isEmpty() ? Q("Die Vorschau des Energieausweises konnte nicht erstellt werden.")
                                                 : run.Message;
            if (!run.Errors.isEmpty())
                text += QStringLiteral("\r\n") + run.Errors.join(QStringLiteral("\r\n"));
            ShowError(text);
        }
    }
    window->exec();
}

bool TfrmProjekt::CreateEAWKontrolldatei(const QString& regNr, bool extData, bool xsdValidation)
{
    TProjektDokument& doc = *m_doc;
    if (doc.Modus != modeGEG && doc.Modus != modeExistingBuilding) {
        MOut(Q("Intern: Kontroll-XML abgebrochen: falscher Modus!"), 0);
        return false;
    }
    const TPCommonDaten& r = doc.PResultsData[std::size_t(doc.AktiveVariante)];
    if ((doc.Modus == modeGEG || doc.Optionen.EAWBedarf) &&
        (r.An < 0.001 || r.AHuelle < 0.001 || r.Qp < 0.001 || r.Ht < 0.001)) {
        MOut(Q("Intern: Kontroll-XML abgebrochen: fehlende Daten!"), 0);
        return false;
    }
    (void)xsdValidation;  // the writer validates whenever the schema is at hand
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    TControlFileSources sources;
    sources.PlzTabelle = catalogue ? &catalogue->PLZTabelle : nullptr;
    sources.UserProfiles = catalogue ? &catalogue->tblUserProfiles : nullptr;
    const QList<TModZeile> empfehlungen = CalcModernisierung(doc);
    return WriteControlFileOf(doc, doc.AktiveVariante, empfehlungen, sources, regNr, extData).Written;
}

void TfrmProjekt::btnKontrollXMLClick()
{
    if (!m_doc)
        return;
    QString number = Q("BY-2014-999999999");
    bool extData = true;
    const QString registered = RegisteredNumber(*m_doc);
    if (!registered.isEmpty()) {
        number = registered;
        extData = false;
    }
    CreateEAWKontrolldatei(number, extData, true);
}

TPrintRunResult TfrmProjekt::CreateEAWPDF(TPrintMode mode, const QString& user, const QString& password)
{
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    const QString temp = EAWTempDir();
    const bool sandbox = Settings().SwitchRegTest();
    WriteProjectPicture(*m_doc, temp);
    const TPrintJobData job = PrintJobDataOf(*m_doc, mode, catalogue ? &catalogue->PLZTabelle : nullptr, temp, sandbox);
    const QString program =
        PrintApplicationPath(Settings().String(eixEAWDruckanwendung), QCoreApplication::applicationDirPath());
    // The caller tells the failure: the result's message says what went wrong.
    return RunCertificatePrint(job, program, user, password);
}

void TfrmProjekt::ShowEAWArchiv()
{
    if (!m_doc)
        return;
    m_doc->PostAllTables();
    TfrmProjektArchiv archiv(this, *m_doc, EAWTempDir(), [this](const QString& file) {
        auto* editor = new TfrmEditor(window());
        if (!editor->LoadFromFile(file)) {
            delete editor;
            return;
        }
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
    });
    archiv.exec();
}

void TfrmProjekt::DeleteEAWClick()
{
    if (!m_doc)
        return;
    if (AskYesNo(Q("Sollen die im Projekt gespeicherten Energieausweise und die Registrienummer wirklich gelöscht werden?"),
                 Q("Bestätigung"), mrNo) != mrYes)
        return;
    DeleteEAW(*m_doc);
}
