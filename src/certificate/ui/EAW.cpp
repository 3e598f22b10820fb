/*
 * Shows a certificate PDF in a dialog and drives its printing, saving and registration. CreateEAW
 * has the supplied print run write eaw.pdf into TempDir and loads it into m_document, which the
 * viewer and the printing share, while m_shownFile holds the path for saving.
 * CreateRegisteredEAWClick puts the login dialog before that run, and storing, archiving and
 * saving of the returned number after it. The project is reached only through m_dienste: Doc and
 * CreateEAWPDF must be set before a registration, the other callbacks may be empty.
 */
#include "certificate/ui/EAW.h"

#include "certificate/Anmeldung.h"
#include "certificate/EAWAblauf.h"
#include "certificate/ui/RegisterEAW.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/os/SecretStore.h"
#include "platform/os/Settings.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/Hilfe.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair to a
// scope restores the cursor on early returns and exceptions too.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TfrmEAW::TfrmEAW(QWidget* owner, TEAWProjektDienste dienste) : QDialog(owner), m_dienste(std::move(dienste))
{
    setObjectName(QStringLiteral("frmEAW"));
    setWindowTitle(Q("Energieausweis"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumWidth(720);

    m_document = new QPdfDocument(this);
    m_viewer = new QPdfView(this);
    m_viewer->setObjectName(QStringLiteral("dxPDFViewerEAW"));
    m_viewer->setDocument(m_document);
    m_viewer->setPageMode(QPdfView::PageMode::MultiPage);
    m_viewer->setZoomMode(QPdfView::ZoomMode::FitInView);

    auto* bar = new QHBoxLayout;
    connect(addButton("btnHeight", Q("Ganze Seite"), Q("ganze Seite anzeigen")), &QToolButton::clicked, this,
            [this] { m_viewer->setZoomMode(QPdfView::ZoomMode::FitInView); });
    connect(addButton("btnWidth", Q("Seitenbreite"), Q("Seitenbreite anzeigen")), &QToolButton::clicked, this,
            [this] { m_viewer->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    // Each click changes the scale by a fixed ratio: 1.0 becomes 0.8 here, and the factor 1.25 of
    // the next button leads back to 1.0. Custom mode has to be set because the fit modes work out
    // their own scale.
    connect(addButton("btnZoomIn", Q("Verkleinern"), Q("verkleinern")), &QToolButton::clicked, this, [this] {
        m_viewer->setZoomMode(QPdfView::ZoomMode::Custom);
        m_viewer->setZoomFactor(m_viewer->zoomFactor() / 1.25);
    });
    connect(addButton("btnZoomOut", Q("Vergrößern"), Q("vergrößern")), &QToolButton::clicked, this, [this] {
        m_viewer->setZoomMode(QPdfView::ZoomMode::Custom);
        m_viewer->setZoomFactor(m_viewer->zoomFactor() * 1.25);
    });
    connect(addButton("btnPrint", Q("Drucken"), Q("Energieausweis drucken")), &QToolButton::clicked, this,
            &TfrmEAW::btnPrintClick);
    connect(addButton("btnSaveAs", Q("Speichern unter"), Q("Energieausweis als PDF-Datei speichern")),
            &QToolButton::clicked, this, &TfrmEAW::btnSaveAsClick);
    connect(addButton("btnCancel", Q("Schließen"), Q("Ausgabe Energieausweis beenden")), &QToolButton::clicked, this,
            &TfrmEAW::btnCancelClick);
    connect(addButton("btnArchiv", Q("Archiv"), Q("Archiv der bisher erstellten und registrierten Energieausweise anzeigen")),
            &QToolButton::clicked, this, &TfrmEAW::btnArchivClick);
    connect(addButton("btnRegister", Q("registrierter EAW"), Q("Energieausweis registrieren und endgültig ausstellen")),
            &QToolButton::clicked, this, &TfrmEAW::CreateRegisteredEAWClick);
    setProperty("HelpKey", QStringLiteral("Energieausweis"));
    connect(addButton("btnHilfe", Q("Hilfe"), Q("Hilfe zum Energieausweis")), &QToolButton::clicked, this,
            [this] { ShowHelpFor(this); });
    // findChildren returns the buttons in the order they were created, so the addButton calls
    // above fix the order from left to right. A button created after this loop would not get into
    // the bar.
    for (QToolButton* b : findChildren<QToolButton*>())
        bar->addWidget(b);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_viewer, 1);
    resize(900, 1000);
    // Comes after resize() so that a stored placement can override the default of 900 by 1000. The
    // key must be the same as in done().
    RestoreFormPlacement(*this, QStringLiteral("EAWEditor"));
}

// QDialog routes accept, reject and the closing of a visible dialog through done(), so saving the
// placement here covers all three.
void TfrmEAW::done(int result)
{
    SaveFormPlacement(*this, QStringLiteral("EAWEditor"));
    QDialog::done(result);
}

// Child objects are deleted in creation order, the document before the viewer. Detaching it first
// keeps the viewer from holding a document that is already gone.
TfrmEAW::~TfrmEAW() { m_viewer->setDocument(nullptr); }

QToolButton* TfrmEAW::addButton(const char* name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

void TfrmEAW::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Runs on every show event; the endsWith test keeps the suffix from being appended a second time.
void TfrmEAW::FormShow()
{
    if (Settings().SwitchRegTest() && !windowTitle().endsWith(Q(" (DIBT Sandbox)")))
        setWindowTitle(windowTitle() + Q(" (DIBT Sandbox)"));
}

// strRegNr is touched only for a registration (bVA false): it gets PlaceholderRegNr first and the
// real number once the run reports Registered. The return value does not tell whether a number was
// assigned, since false can go together with a new number; callers must look at result->Registered
// for that.
bool TfrmEAW::CreateEAW(bool bVA, const QString& user, const QString& password, QString& strRegNr,
                        TPrintRunResult* result)
{
    const QString pdf = m_dienste.TempDir + QStringLiteral("eaw.pdf");
    // The old document is released and its file deleted before the run. Otherwise a run that
    // writes nothing could have the previous certificate loaded as its own output.
    m_document->close();
    m_shownFile.clear();
    QFile::remove(pdf);
    if (!bVA)
        strRegNr = PlaceholderRegNr;
    const TPrintRunResult r = m_dienste.CreateEAWPDF(bVA ? TPrintMode::Preview : TPrintMode::Registration, user, password);
    if (result)
        *result = r;
    if (!bVA && r.Registered)
        strRegNr = r.RegNr;
    // A registered certificate is shown even when a later part of the reply failed.
    if (!r.Ok && !(r.Registered && QFile::exists(pdf)))
        return false;
    if (m_document->load(pdf) != QPdfDocument::Error::None)
        return false;
    m_shownFile = pdf;
    m_viewer->setZoomMode(QPdfView::ZoomMode::FitInView);
    // Not simply true: a registration whose reply failed in part also gets here with its PDF on
    // display, and must still report the failure.
    return r.Ok;
}

void TfrmEAW::CreateRegisteredEAWClick()
{
    TProjektDokument& doc = *m_dienste.Doc;
    // The registration ends by saving the project, so a project file has to exist before a number
    // is requested.
    if (doc.MeinFile.isEmpty()) {
        ShowError(Q("Das Projekt muss vor der Ausstellung eines registrierten Energieausweises gespeichert werden."));
        return;
    }
    // The question comes up only when a number is already stored, and any answer but mrYes ends
    // the method before the login.
    if (!RegisteredNumber(doc).isEmpty() &&
        AskYesNo(Q("Es ist bereits ein Energieausweis für dieses Projekt registriert.\r\n"
                   "Soll ein weiterer registrierter Energieausweis erstellt werden?"),
                 Q("Bestätigung"), mrNo) != mrYes)
        return;
    ISecretStore& secrets = m_dienste.Secrets ? *m_dienste.Secrets : SecretStore();
    TfrmRegisterEAW login(this, secrets);
    if (login.exec() != QDialog::Accepted)
        return;

    TWaitCursor wait;
    // The run receives the MD5 digest, not the typed password. The fields can still be read after
    // exec() because the login dialog lives on this stack frame. The trimming matches the one
    // applied when the login is stored.
    const QString digest = Md5Hex(login.edtPassword->text().trimmed());
    const QString user = login.edtUser->text().trimmed();
    QString regNr;
    TPrintRunResult run;
    const bool ok = CreateEAW(false, user, digest, regNr, &run);
    // A number the authority assigned (and charged) is kept even when a later part of the reply
    // failed: it is stored and archived, and the failure is told.
    if (!run.Registered) {
        QString text = Q("Beim Erstellen des Energieausweises ist ein Fehler aufgetreten.");
        // Message and Errors are both optional. With Message "A" and Errors "B" and "C" the box
        // shows four lines: the general sentence, A, B and C.
        if (!run.Message.isEmpty())
            text += QStringLiteral("\r\n") + run.Message;
        if (!run.Errors.isEmpty())
            text += QStringLiteral("\r\n") + run.Errors.join(QStringLiteral("\r\n"));
        ShowError(text);
        return;
    }
    // From here on a number exists, so no step below returns early; each failure is shown and the
    // next step still runs. Clearing the undo history keeps an undo step from leading back to the
    // state before the registration.
    StoreRegistration(doc, regNr);
    QApplication::processEvents();
    if (m_dienste.ClearUndo)
        m_dienste.ClearUndo();

    // Taken once so that the project entry and the program entry are given the same time.
    const QDateTime now = QDateTime::currentDateTime();
    // Caught on its own so that a failed archive entry does not prevent the save below, which has
    // to write the new number to the project file.
    try {
        ArchiveInProject(doc, regNr, m_dienste.TempDir, now);
    } catch (const std::exception&) {
        ShowError(Q("Beim Eintragen des Energieausweises in das Projekt-Archiv ist ein Fehler aufgetreten."));
    }
    // Saving follows ArchiveInProject so that the new archive entry is part of the saved file.
    if (m_dienste.Save)
        m_dienste.Save();
    try {
        TMemTable* archiv = m_dienste.ProgramArchive ? m_dienste.ProgramArchive() : nullptr;
        // An empty callback, a null table and a table without a store all end in the same message
        // as a failing ArchiveInProgram.
        if (!archiv || !archiv->HasStore())
            throw std::runtime_error("no archive");
        ArchiveInProgram(*archiv, doc, regNr, m_dienste.TempDir, now, m_dienste.ProgramVersion);
    } catch (const std::exception&) {
        ShowError(Q("Beim Eintragen des Energieausweises in das Archiv ist ein Fehler aufgetreten."));
    }
    // The number is valid here; ok is false when the run reported an error or the PDF could not be
    // loaded.
    if (!ok) {
        QString text = Q("Der Energieausweis wurde mit der Registriernummer ") + regNr +
                       Q(" registriert und im Projekt gespeichert, die Druckapplikation meldet aber einen Fehler.");
        if (!run.Message.isEmpty())
            text += QStringLiteral("\r\n") + run.Message;
        if (!run.Errors.isEmpty())
            text += QStringLiteral("\r\n") + run.Errors.join(QStringLiteral("\r\n"));
        ShowError(text);
    }
    // The viewer keeps the registered certificate in memory; the files go.
    QFile::remove(m_dienste.TempDir + QStringLiteral("eaw.pdf"));
    // Both archive calls are given TempDir, so the deletion has to stay behind them.
    QFile::remove(m_dienste.TempDir + QStringLiteral("EAW.xml"));
}

void TfrmEAW::btnSaveAsClick()
{
    if (m_document->status() != QPdfDocument::Status::Ready)
        return;
    TFileRequest request;
    request.caption = Q("Speichern unter");
    request.filter = Q("PDF-Dateien (*.pdf)|*.pdf");
    request.defaultSuffix = QStringLiteral("pdf");
    QString name;
    if (!Prompt().SaveFileName(request, name) || name.isEmpty())
        return;
    QFile source(m_shownFile);
    QByteArray bytes;
    if (source.open(QIODevice::ReadOnly))
        bytes = source.readAll();
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing file as it was. When no bytes were read, the test stops before the
    // target is opened.
    QSaveFile out(name);
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        ShowError(Q("Die Datei \"") + name + Q("\" kann nicht geschrieben werden."));
}

void TfrmEAW::btnArchivClick()
{
    if (m_dienste.ShowEAWArchiv)
        m_dienste.ShowEAWArchiv();
}

void TfrmEAW::btnPrintClick()
{
    if (m_document->status() != QPdfDocument::Status::Ready)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(&printer);
    // The printer starts out on its first page, so newPage() is called only between pages; calling
    // it for page 0 would put out a blank sheet.
    for (int i = 0; i < m_document->pageCount(); ++i) {
        if (i > 0)
            printer.newPage();
        const QRect page = painter.viewport();
        const QSizeF points = m_document->pagePointSize(i);
        // Fits the page into the printable area without distortion. A page of 595 x 842 points in
        // a viewport of 4760 x 7000 is limited by its width, factor 8, and becomes 4760 x 6736.
        // Rendering at exactly this size avoids scaling the image again when it is drawn.
        QSize size = points.scaled(page.size(), Qt::KeepAspectRatio).toSize();
        painter.drawImage(QRect(page.topLeft(), size), m_document->render(i, size));
    }
}
