#pragma once
// "Gebäudetypen und Anteile": up to three main usages of a non-residential building with their
// shares, and the zone's own airtightness "Dichtheit Zone".

#include <QDialog>

class QLineEdit;
class TDataSource;
class TDBComboBox;
class TDBEdit;
class TDBCheckBox;
class TMemTable;

class TfrmGebaeudetyp : public QDialog {
    Q_OBJECT
public:
    // types: the list of non-residential building types (ID, Bezeichnung); may be nullptr.
    TfrmGebaeudetyp(QWidget* parent, TDataSource* projekt, const TMemTable* types);
    void done(int result) override;

private:
    void shareChange();

    TDataSource* m_projekt;
    QLineEdit* m_summe = nullptr;
};

class TfrmZoneDichtheit : public QDialog {
    Q_OBJECT
public:
    TfrmZoneDichtheit(QWidget* parent, TDataSource* zonen);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyState();

    TDataSource* m_zonen;
    TDBCheckBox* m_use = nullptr;
    TDBComboBox* m_kategorie = nullptr;
    TDBEdit* m_n50 = nullptr;
};
