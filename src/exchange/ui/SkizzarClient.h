#pragma once
// "Skizzar-Steuerung": the small tool window that starts the CAD application, opens the CAD
// project of the building model and lets the element and window grids select their CAD element.

#include <QWidget>

#include <memory>

class ICadClient;
class QLabel;
class QLineEdit;
class QPushButton;
class TMemTable;

class TfrmSkizzarClient : public QWidget {
    Q_OBJECT
public:
    // projekt2 is the project's ProjektTabelle2 with SkizzarFileName.
    TfrmSkizzarClient(TMemTable& projekt2, QWidget* owner);
    ~TfrmSkizzarClient() override;

    // Starts and connects the application, waiting at most ReadyTimeoutMs for it to be ready;
    // false after the message, the window then closes.
    bool Starten();
    void btnSkizzarConnectClick();
    void btnSkizzarDisconnectClick() { close(); }
    // Selects the CAD element with the reference number; nothing without an open project.
    void SelectSkizzarElement(const QString& aGUID, int aRefNr);
    bool ProjectOpen() const { return m_projectOpen; }

    // How long the start waits for the application.
    static int ReadyTimeoutMs;

    QLabel* lblDatei = nullptr;
    QLineEdit* edtSkizzarFile = nullptr;
    QPushButton* btnSkizzarConnect = nullptr;
    QPushButton* btnSkizzarDisconnect = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Beenden();
    TMemTable& m_projekt2;
    std::unique_ptr<ICadClient> m_client;
    bool m_projectOpen = false;
};
