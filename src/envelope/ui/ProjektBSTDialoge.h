#pragma once
// The forms of the project materials: comparing a project material with the catalogue, taking
// over or replacing one the catalogue lacks, and choosing a replacement.

#include "envelope/ProjektBST.h"
#include "envelope/OldMaterialChoice.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TData;
class TMemTable;
class TVerticalGrid;

// "Baustoffe vergleichen", one category per differing material: result mrYes takes the
// project's data, mrNo the catalogue's.
class TfrmBSTCompare : public QDialog {
    Q_OBJECT
public:
    TfrmBSTCompare(QWidget* owner, const std::vector<TBSTVergleich>& vergleiche);
    TVerticalGrid* GridProjekt() const { return m_gridProjekt; }
    TVerticalGrid* GridDB() const { return m_gridDB; }

private:
    TVerticalGrid* m_gridProjekt;
    TVerticalGrid* m_gridDB;
};

// "Baustoff übernehmen oder ersetzen": mrOk takes the material into the catalogue, mrYes
// replaces it by the material chosen in lbBST.
class TfrmBSTReplace : public QDialog {
    Q_OBJECT
public:
    TfrmBSTReplace(QWidget* owner, const QString& name, const TMemTable& katalog);
    QComboBox* lbBST() const { return m_lbBST; }
    QString ChosenGUID() const;

private:
    QComboBox* m_lbBST;
};

// "Baustoff ersetzen": the material of the project and the catalogue material replacing it.
class TfrmChangeBST : public QDialog {
    Q_OBJECT
public:
    TfrmChangeBST(QWidget* owner, bool ganzesProjekt, const TMemTable& projektBST, const TMemTable& katalog);
    QComboBox* lbPrjBST() const { return m_lbPrjBST; }
    QComboBox* lbBST() const { return m_lbBST; }

private:
    QComboBox* m_lbPrjBST;
    QComboBox* m_lbBST;
};

// The forms behind the material services of a project window.
class TProjektBSTDialoge : public IProjektBSTDialoge {
public:
    explicit TProjektBSTDialoge(QWidget* owner) : m_owner(owner) {}
    TModalResult CompareMaterials(const std::vector<TBSTVergleich>& vergleiche) override;
    TModalResult ReplaceMissing(const QString& name, TMemTable& katalog, QString& chosenGUID) override;
    bool ChooseReplacement(bool ganzesProjekt, TMemTable& projektBST, TMemTable& katalog, TWahl& wahl) override;
    void SetWaitCursor(bool wait) override;

private:
    QWidget* m_owner;
};

// The question of an old build-up's material the catalogue lacks, "Baustoff übernehmen oder
// ersetzen": 1 takes it over, 6 replaces it by the chosen catalogue material.
class TMaterialDialogChoice : public IOldMaterialChoice {
public:
    TMaterialDialogChoice(QWidget* owner, TData& data) : m_dialogs(owner), m_data(data) {}
    int Choose(const QString& name, QString& replacementGUID) override;

private:
    TProjektBSTDialoge m_dialogs;
    TData& m_data;
};
