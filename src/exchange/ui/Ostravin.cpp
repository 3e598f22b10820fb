/*
 * Hosts the window of an external thermal-bridge server inside a dialog and takes the result of
 * one calculated bridge from it. One server object is shared by all dialogs of the run; a dialog
 * embeds it on construction and gives it back on destruction. The project is loaded at the first
 * show, and OK copies the chosen bridge's values and saves the project before the dialog accepts.
 */
#include "exchange/ui/Ostravin.h"

#include "envelope/ui/WBDB.h"
#include "exchange/Ostravindel.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include <memory>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Returns a reference so that callers can fill or clear the one shared pointer; it is created
// empty at the first call.
std::unique_ptr<IWBServer>& sharedServer()
{
    static std::unique_ptr<IWBServer> server;
    return server;
}

// The server of the run, started and connected at the first use; null when that fails.
IWBServer* server()
{
    std::unique_ptr<IWBServer>& s = sharedServer();
    if (!s) {
        s = CreateWBServer();
        // A failed connection drops the object, so the pointer is null again and the next window
        // makes a new attempt.
        if (s && !s->Connect())
            s.reset();
    }
    return s.get();
}

}  // namespace

// Open dialogs hold a bare pointer to the server and use it in their destructor, so call this only
// when none is left. A later dialog starts a new server.
void ReleaseWBServer() { sharedServer().reset(); }

TfrmOstravin::TfrmOstravin(QWidget* owner, const QString& tempDir)
    : QDialog(owner), m_tempDir(tempDir.isEmpty() ? AppPaths().TempDir : tempDir)
{
    setObjectName(S("frmOstravin"));
    setWindowTitle(S("Ostravindel"));
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(S("ScrollBox1"));
    ScrollBox1->setMinimumSize(640, 480);
    btnOK = new QPushButton(S("OK"), this);
    btnOK->setObjectName(S("btnOK"));
    btnAbbruch = new QPushButton(S("Abbruch"), this);
    btnAbbruch->setObjectName(S("btnAbbruch"));
    btnBild = new QPushButton(S("Bild erstellen"), this);
    btnBild->setObjectName(S("btnBild"));
    btnLoeschen = new QPushButton(S("Löschen"), this);
    btnLoeschen->setObjectName(S("btnLoeschen"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBild);
    buttons->addWidget(btnLoeschen);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAbbruch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScrollBox1, 1);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmOstravin::btnOKClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBild, &QPushButton::clicked, this, &TfrmOstravin::btnBildClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmOstravin::btnLoeschenClick);

    m_server = server();
    if (!m_server) {
        // Marks a window without a server: nothing is embedded, and the destructor has nothing to
        // give back.
        CloseFlag = true;
        MOut(S("Ostravindel: Der Server konnte nicht gestartet werden."), moDebug);
        return;
    }
    // The viewport is used instead of the scroll area itself, so the embedded window stays inside
    // the frame.
    m_server->Embed(quintptr(ScrollBox1->viewport()->winId()));
    m_server->BringToFront();
    m_server->Maximize();
    // Qt's layouts do not size the embedded window, so eventFilter passes each resize of the
    // viewport on to the server.
    ScrollBox1->viewport()->installEventFilter(this);
}

TfrmOstravin::~TfrmOstravin()
{
    // The server's window goes back to the program for the next window that borrows it.
    if (!CloseFlag && m_server) {
        m_server->CloseProject();
        // Hidden before it is detached, so that it does not appear as a window of its own in
        // between.
        m_server->Hide();
        m_server->Embed(0);
    }
}

// The folder and name are simply joined, so m_tempDir must end with a separator.
QString TfrmOstravin::WbcFile() const { return m_tempDir + S("wb.wbc"); }
QString TfrmOstravin::PngFile() const { return m_tempDir + S("wb.png"); }

bool TfrmOstravin::eventFilter(QObject* watched, QEvent* event)
{
    if (m_server && watched == ScrollBox1->viewport() && event->type() == QEvent::Resize)
        m_server->FitTo(ScrollBox1->viewport()->width(), ScrollBox1->viewport()->height());
    return QDialog::eventFilter(watched, event);
}

void TfrmOstravin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded && m_server) {
        // Set before loading, so that a further show event, such as after minimising, does not
        // load the project again over the user's work.
        m_loaded = true;
        LoadProject();
    }
}

// Tries three sources in turn: the saved file, the server's current project, the default template.
// The last two are considered only if the saved file does not exist. m_project stays null when the
// source used yields nothing.
void TfrmOstravin::LoadProject()
{
    if (QFile::exists(WbcFile())) {
        MOut(S("Ostravindel: Berechnung aus %1 laden").arg(WbcFile()), moDebug);
        m_project = m_server->LoadProject(WbcFile());
    } else {
        MOut(S("Ostravindel: aktuelles Projekt übernehmen"), moDebug);
        m_project = m_server->CurrentProject();
        if (!m_project) {
            const QString fallback = AppPaths().ResPath + S("default.wbc");
            MOut(S("Ostravindel: Vorlage %1 laden").arg(fallback), moDebug);
            m_project = m_server->LoadProject(fallback);
        }
    }
    if (m_project)
        m_project->ShowAll();
    else
        MOut(S("Ostravindel: kein Projekt geladen"), moDebug);
}

void TfrmOstravin::btnOKClick()
{
    // Without a usable project, OK acts like cancel.
    if (!m_project || !m_project->Status()) {
        reject();
        return;
    }
    const int count = m_project->BrueckenCount();
    if (count < 1) {
        ShowError(S("Im QIV Ostravindel ist keine Wärmebrücke berechnet."));
        return;
    }
    // A single bridge is taken without asking; the selection window appears from two on.
    int chosen = 0;
    if (count > 1) {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << (m_project->Bruecke(i) ? m_project->Bruecke(i)->Name() : QString());
        TfrmWBSelect select(this, names);
        select.exec();
        chosen = select.Chosen();
    }
    const IWBBruecke* bruecke = m_project->Bruecke(chosen);
    if (!bruecke) {
        reject();
        return;
    }
    // Copied now because the destructor closes the project the bridge belongs to. If saving fails
    // below, the members are filled but the window stays open, so they count only after the dialog
    // has accepted.
    fPsi = bruecke->Psi();
    sName = bruecke->Name();
    sDesc = bruecke->Beschreibung();
    if (!m_project->SaveToFile(WbcFile())) {
        ShowError(S("Die Wärmebrückenberechnung konnte nicht in %1 gespeichert werden.").arg(WbcFile()));
        return;
    }
    accept();
}

void TfrmOstravin::btnBildClick()
{
    if (m_project)
        m_project->ExportPicture(PngFile(), 400, 400);
}

void TfrmOstravin::btnLoeschenClick()
{
    // Nothing is deleted here: the dialog only ends with its own result code, and acting on it is
    // up to the caller.
    if (AskYesNo(S("Soll die eingegebene Wärmebrückenberechnung gelöscht werden?"), S("Bestätigung")) == mrYes)
        done(ResultGeloescht);
}
