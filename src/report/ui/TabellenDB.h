#pragma once
// The catalogue window of the report tables "Datenbank Tabellen": the fields of the current
// template, the value boxes offered for its kind of rows, footnotes and their markers, and a
// live preview of the template filled with sample values. A top-level window that frees itself
// when it closes and posts a pending row edit when it loses the focus.

#include "model/datenmodul.h"
#include "model/ui/KatalogFenster.h"

#include <array>
#include <memory>

class QPushButton;
class QTextBrowser;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBLookupComboBox;
class TProjektDokument;

class TfrmTabellenDB : public TKatalogFenster<QWidget> {
    Q_OBJECT
public:
    TfrmTabellenDB(QWidget* parent, TData& data);
    ~TfrmTabellenDB() override;

    TDBLookupComboBox* ValueBox(int column) const { return m_werte[std::size_t(column)]; }  // 2 … 7
    TDBComboBox* Zeilenart() const { return m_zeilen; }
    TDBEdit* Bezeichnung() const { return m_bezeichnung; }
    QTextBrowser* Preview() const { return m_view; }
    QPushButton* StandardButton() const { return m_standard; }
    QPushButton* StandardSichernButton() const { return m_standardSichern; }

    void UpdateValueBoxes();
    void BuildPreview();
    void btnKopierenClick();
    void btnStandardClick();
    // "Standard sichern" (shown with the debug switch, for shipped rows): the current row
    // becomes the standard row of its name.
    void btnStandardSichernClick();
    // The sample labels of the first column: heading and six rows.
    static QStringList SampleRows(int rowKind, QString& heading);

protected:
    void changeEvent(QEvent* event) override;
    void Loslassen() override;
    // A name the report selection cannot read is not posted.
    bool PostenErlaubt() const override;

private:
    void rowChanged();
    void checkName();
    int rowKind() const;
    void postAndPreview();

    TDataSource m_werteSource;
    TDBEdit* m_bezeichnung = nullptr;
    TDBEdit* m_ueberschrift = nullptr;
    TDBComboBox* m_zeilen = nullptr;
    std::array<TDBLookupComboBox*, 8> m_werte{};
    QPushButton* m_standard = nullptr;
    QPushButton* m_standardSichern = nullptr;
    QTextBrowser* m_view = nullptr;
    std::unique_ptr<TProjektDokument> m_probe;  // the document the preview is written on
    QString m_lastName;
    bool m_noDataChange = false;
};
