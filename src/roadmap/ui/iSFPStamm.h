#pragma once
// "Daten und Texte iSFP": the project-wide data of the renovation roadmap. The caller binds the
// three data sources, puts their tables into edit state and posts or cancels them after the
// dialog; the form writes the packed single-line texts and the funding case number on OK.

#include "roadmap/ui/ISFPFormular.h"

#include <QStringList>
#include <array>

class QComboBox;
class QLabel;

class TfrmiSFPStamm : public TfrmISFPFormular {
    Q_OBJECT
public:
    // variantNames: the project's variant names, the master data first.
    TfrmiSFPStamm(const TISFPUmgebung& umgebung, const QStringList& variantNames, QWidget* parent = nullptr);

    TDataSource* ProjektDataSource;   // ProjektTabelle
    TDataSource* Projekt2DataSource;  // ProjektTabelle2
    TDataSource* VariantenDataSource; // VariantenTabelle on the master data's row
    // Called on OK: the project is modified.
    std::function<void()> SetModified;

    // The unbound edits of the general text, by position 1 to 22 (nullptr for unused ones).
    QLineEdit* GeneralTextEdit(int position) const { return m_general[position - 1]; }
    QLineEdit* edtBAFANr = nullptr;
    QComboBox* cbZielVariante = nullptr;
    QLineEdit* edtSowiesokosten = nullptr;
    QLineEdit* edtBaunebenkosten = nullptr;
    // "als Standard speichern" of the cover letter, closing formula, next steps, heating
    // optimisation and user hints.
    QCheckBox* cbStdAnschreiben = nullptr;
    QCheckBox* cbStdGruss = nullptr;
    QCheckBox* cbStdNaechsteSchritte = nullptr;
    QCheckBox* cbStdHeizung = nullptr;
    QCheckBox* cbStdNutzer = nullptr;

    // Opening: the target list, the general text and the number into their edits, the default
    // texts into empty fields, the cost display. Runs when the dialog is shown.
    void FormShow();
    void kostenChange();
    void FillZielVarianten();

protected:
    void showEvent(QShowEvent* event) override;
    void btnCloseClick() override;

private:
    void buildPages();
    QStringList m_variantNames;
    std::array<QLineEdit*, 22> m_general{};
    QLineEdit* m_investition = nullptr;
    QLineEdit* m_bau = nullptr;
    QLineEdit* m_technik = nullptr;
    bool m_shown = false;
};
