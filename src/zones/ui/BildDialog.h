#pragma once
// "Bilder des Gebäudes": one page per picture with its image, title, description and source.

#include "zones/Bild.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

class TfrmBild : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBild(QWidget* parent);

    // The controls take the entries; Bilder() reads them back.
    void SetBilder(const TBilder& bilder);
    TBilder Bilder() const;

    void tbOpenClick();      // "Laden"
    void TBXItem2Click();    // "Löschen"
    QTabWidget* Pages() const { return m_pages; }

    // The open-picture question; tests answer it. Empty: cancelled.
    std::function<QString()> ChooseFile;

private:
    void ShowImage(int index, const QImage& image);

    QTabWidget* m_pages = nullptr;
    QList<QLabel*> m_images;
    QList<QImage> m_bilder;
    QList<QLineEdit*> m_titel;
    QList<QPlainTextEdit*> m_beschreibung;
    QList<QLineEdit*> m_quelle;
};

// The project's "Bilder": the dialog on the project's pictures; after OK they and their texts
// go back into the project.
bool EditBuildingPictures(QWidget* parent, TProjektDokument& doc);
