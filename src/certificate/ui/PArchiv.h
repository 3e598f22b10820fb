#pragma once
// "Archiv Energieausweise im Projekt": the registered certificates stored in the project, with
// their control file, PDF and rich-text document given back as files.

#include <QDialog>
#include <functional>

class QLabel;
class QTableWidget;
class TProjektDokument;

class TfrmProjektArchiv : public QDialog {
    Q_OBJECT
public:
    // openRtf shows a rich-text file in an editor window of the program.
    TfrmProjektArchiv(QWidget* owner, TProjektDokument& doc, QString tempDir,
                      std::function<void(const QString&)> openRtf);

    // The buttons of the row: the files written (for the tests); empty when nothing was written.
    QString KontrollXMLButtonClick(int row);
    QString ArchivPDFButtonClick(int row);
    QString ArchivRTFButtonClick(int row);
    // Opens written PDFs with the desktop's viewer; off in tests.
    bool OpenWithShell = true;

    QTableWidget* Grid() const { return m_grid; }
    QLabel* EmptyText() const { return m_empty; }
    // The variant cell's text of a stored number.
    QString VarianteDisplayText(const QString& cell) const;

private:
    struct TZeile {
        QString RegNr, KontrollXML, ArchivRTF;
        QByteArray ArchivPDF;
    };
    void fill();

    TProjektDokument& m_doc;
    QString m_tempDir;
    std::function<void(const QString&)> m_openRtf;
    QTableWidget* m_grid = nullptr;
    QLabel* m_empty = nullptr;
    QList<TZeile> m_zeilen;
};
