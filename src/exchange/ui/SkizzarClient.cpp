/*
 * Drives one CAD session from a small tool window. Starten must succeed first, since it creates
 * and connects the client that loading and selecting need; the open button then loads a project
 * file and stores its path in the project table. Closing or destroying the window ends the session
 * through Beenden, which does nothing the second time.
 */
#include "exchange/ui/SkizzarClient.h"

#include "exchange/SkizzarClient.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

int TfrmSkizzarClient::ReadyTimeoutMs = 30000;

TfrmSkizzarClient::TfrmSkizzarClient(TMemTable& projekt2, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_projekt2(projekt2)
{
    setObjectName(S("TfrmSkizzarClient"));
    setWindowTitle(S("Skizzar-Steuerung"));
    // close() also deletes the window, so it must live on the heap, and a caller must drop its
    // pointer once Starten has returned false.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(624, 114);
    lblDatei = new QLabel(S("Skizzar Datei"), this);
    edtSkizzarFile = new QLineEdit(this);
    edtSkizzarFile->setObjectName(S("edtSkizzarFile"));
    edtSkizzarFile->setToolTip(S("Pfad und Dateiname der zugrundeliegenden Skizzar-Datei"));
    edtSkizzarFile->setMinimumWidth(608);
    if (m_projekt2.Active() && !m_projekt2.IsEmpty())
        edtSkizzarFile->setText(m_projekt2.FieldByName(S("SkizzarFileName")).AsString());
    btnSkizzarConnect = new QPushButton(S("Öffnen"), this);
    btnSkizzarConnect->setObjectName(S("btnSkizzarConnect"));
    btnSkizzarDisconnect = new QPushButton(S("Beenden"), this);
    btnSkizzarDisconnect->setObjectName(S("btnSkizzarDisconnect"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSkizzarConnect);
    buttons->addWidget(btnSkizzarDisconnect);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDatei);
    layout->addWidget(edtSkizzarFile);
    layout->addLayout(buttons);
    connect(btnSkizzarConnect, &QPushButton::clicked, this, [this] { btnSkizzarConnectClick(); });
    connect(btnSkizzarDisconnect, &QPushButton::clicked, this, [this] { btnSkizzarDisconnectClick(); });
}

TfrmSkizzarClient::~TfrmSkizzarClient() { Beenden(); }

bool TfrmSkizzarClient::Starten()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_client = CreateCadClient();
    bool ok = m_client && m_client->Start();
    bool timedOut = false;
    if (ok) {
        // The application answers in its own time; the wait has a limit.
        ok = WaitForCadReady(*m_client, ReadyTimeoutMs, [] { QCoreApplication::processEvents(); });
        timedOut = !ok;
    }
    // Connect is tried only after the wait succeeded; timedOut keeps a wait that ran out apart
    // from a failed start or connect, for the message.
    ok = ok && m_client->Connect();
    QApplication::restoreOverrideCursor();
    if (ok)
        return true;
    // The client goes before close(), so that Beenden finds none and does not disconnect a session
    // that was not established.
    m_client.reset();
    ShowError(timedOut ? CadClientStartFehlerText() +
                             S("\r\nSkizzar hat sich nicht innerhalb von %1 Sekunden als bereit gemeldet.")
                                 .arg(ReadyTimeoutMs / 1000)
                       : CadClientStartFehlerText());
    close();
    return false;
}

void TfrmSkizzarClient::btnSkizzarConnectClick()
{
    const QString file = edtSkizzarFile->text().trimmed();
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        ShowError(S("Die ausgewählte Datei wurde nicht gefunden."));
        return;
    }
    const QString absolute = QFileInfo(file).absoluteFilePath();
    // The record is edited only when the path differs, and before the load, so the new path stays
    // stored even if loading fails.
    if (m_projekt2.Active() && !m_projekt2.IsEmpty() &&
        m_projekt2.FieldByName(S("SkizzarFileName")).AsString() != absolute) {
        m_projekt2.Edit();
        m_projekt2.FieldByName(S("SkizzarFileName")).SetAsString(absolute);
        m_projekt2.Post();
    }
    if (!m_client || !m_client->LoadProject(absolute)) {
        ShowError(CadClientStartFehlerText());
        return;
    }
    // Set only after a successful load, as selecting and closing the project depend on it; nothing
    // here enables the button again, so it opens at most one project per window.
    m_projectOpen = true;
    btnSkizzarConnect->setEnabled(false);
}

void TfrmSkizzarClient::SelectSkizzarElement(const QString& aGUID, int aRefNr)
{
    (void)aGUID;
    if (m_client && m_projectOpen)
        m_client->SelectElement(aRefNr);
}

void TfrmSkizzarClient::Beenden()
{
    if (!m_client)
        return;
    // The order counts: the project is closed while the connection still stands, then the
    // connection ends, then the client is destroyed.
    if (m_projectOpen)
        m_client->CloseProject();
    m_projectOpen = false;
    m_client->Disconnect();
    m_client.reset();
}

void TfrmSkizzarClient::closeEvent(QCloseEvent* event)
{
    Beenden();
    QWidget::closeEvent(event);
}
