#pragma once
// "Ostravindel": the window that hosts the thermal-bridge product. It borrows the product's
// server window for the time it is open, loads the calculation of one thermal bridge from the
// working file "wb.wbc" of the temporary folder (else the server's current project, else the
// shipped "default.wbc"), and on "OK" hands back the chosen bridge's psi, name and description
// with the project saved to "wb.wbc". "Bild erstellen" writes "wb.png"; "Löschen" closes with
// the result ResultGeloescht.

#include <QDialog>

class IWBProjekt;
class IWBServer;
class QPushButton;
class QScrollArea;

class TfrmOstravin : public QDialog {
    Q_OBJECT
public:
    // The result after "Löschen": the user removed the bridge's calculation.
    static constexpr int ResultGeloescht = 3;

    // tempDir: the folder of the working files; empty: the program's temporary folder.
    explicit TfrmOstravin(QWidget* owner, const QString& tempDir = QString());
    ~TfrmOstravin() override;

    // The product could not be reached: the window must not be shown.
    bool CloseFlag = false;
    double fPsi = 0;
    QString sName;
    QString sDesc;

    QString WbcFile() const;
    QString PngFile() const;

    QScrollArea* ScrollBox1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAbbruch = nullptr;
    QPushButton* btnBild = nullptr;
    QPushButton* btnLoeschen = nullptr;

    void btnOKClick();
    void btnBildClick();
    void btnLoeschenClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadProject();
    QString m_tempDir;
    IWBServer* m_server = nullptr;
    IWBProjekt* m_project = nullptr;
    bool m_loaded = false;
};

// The product's server is started once and kept for the run; this ends it (the program's end,
// and tests that install another server factory).
void ReleaseWBServer();
