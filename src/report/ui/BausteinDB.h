#pragma once
// "Textbausteine": the catalogue of text modules, each a rich-text or plain-text file directly
// in the text folder with a catalogue row (name, file, table-of-contents heading, format flags,
// where it may be used). A top-level window of its own that frees itself when closed and posts
// a pending row edit when it loses the focus.

#include "model/ui/KatalogFenster.h"

#include <QString>
#include <functional>

// Whether a key typed into the file name is kept: letters, digits, umlauts, "ß", "%&'(-._",
// backspace, tab and return.
bool BausteinDateiZeichen(const QString& typed);

class TfrmBausteinDB : public TKatalogFenster<QWidget> {
    Q_OBJECT
public:
    TfrmBausteinDB(QWidget* parent, TData& data);

    // The file the user chose in the open dialog; tests set their own. Empty: cancelled.
    std::function<QString(const QString& folder, const QString& current)> ChooseFile;

    TDBEdit* DateiEdit() const { return m_datei; }
    // The button of "Dateiname": choosing a file directly in the text folder.
    void btnDateiClick();
    // Leaving "Dateiname": an empty name is refused, a missing file is created empty.
    void DateinameExit();
    // "Bearbeiten": the text module in the editor.
    void btnBearbeitenClick();
    // "Kopieren": a new row with the current one's values and the name with " (Kopie)".
    void btnKopierenClick();
    static QString LayoutFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString txtPath() const;
    void setFilename(const QString& name);
    bool ensureFile(const QString& name);

    TDBEdit* m_datei = nullptr;
};
