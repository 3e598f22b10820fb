#pragma once
// "Energieausweis": the certificate PDF the print application rendered, with printing, saving,
// the project's archive and the registration.

#include "certificate/DruckAuftrag.h"

#include <QDialog>
#include <functional>

class QPdfDocument;
class QPdfView;
class QToolButton;
class TMemTable;
class TProjektDokument;
class ISecretStore;

// What the certificate window needs of its project window.
struct TEAWProjektDienste {
    TProjektDokument* Doc = nullptr;
    QString TempDir;  // ends with "/"
    // The print run (job, application, reply) in the mode with the login.
    std::function<TPrintRunResult(TPrintMode mode, const QString& user, const QString& digest)> CreateEAWPDF;
    std::function<void()> ShowEAWArchiv;
    // Saves the project file; false when it was not saved.
    std::function<bool()> Save;
    // Empties the undo history and disables undo and redo.
    std::function<void()> ClearUndo;
    // The program-wide archive table; nullptr without the catalogue.
    std::function<TMemTable*()> ProgramArchive;
    QString ProgramVersion;  // "%d.%d.%d"
    ISecretStore* Secrets = nullptr;  // nullptr: the program's keyring
};

class TfrmEAW : public QDialog {
    Q_OBJECT
public:
    TfrmEAW(QWidget* owner, TEAWProjektDienste dienste);
    ~TfrmEAW() override;

    // Renders the certificate and shows it: true when the run succeeded and the PDF is shown.
    // A registration returns the number in strRegNr.
    bool CreateEAW(bool bVA, const QString& user, const QString& password, QString& strRegNr,
                   TPrintRunResult* result = nullptr);
    void CreateRegisteredEAWClick();
    void btnSaveAsClick();
    void btnArchivClick();
    void btnCancelClick() { close(); }
    void btnPrintClick();
    void FormShow();

    QPdfDocument* Document() const { return m_document; }
    QPdfView* Viewer() const { return m_viewer; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* addButton(const char* name, const QString& caption, const QString& hint);

    TEAWProjektDienste m_dienste;
    QPdfDocument* m_document = nullptr;
    QPdfView* m_viewer = nullptr;
    QString m_shownFile;
};
