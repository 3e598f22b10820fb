#pragma once
// The window dialogs: "Materialwerte und Berechnung Uw Fenster-Aufbau" on a window build-up
// (with its life-cycle materials) and "Berechnung Uw" on one window. Both compute through
// envelope/Fenster; values the dialogs write themselves run no change handler.

#include <QDialog>
#include <QHash>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;
class TDataSource;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBLookupComboBox;
class TMemTable;

class TfrmUFenster : public QDialog {
    Q_OBJECT
public:
    // fAufbau is in edit state on the build-up; qngMaterials the life-cycle materials (may be
    // missing: the material slots stay empty).
    TfrmUFenster(QWidget* owner, TMemTable& fAufbau, TMemTable* qngMaterials);
    ~TfrmUFenster() override;

    // Opens the calculation sheet of the quantity with the Tag; unset, the sheet buttons are
    // hidden. Returns whether the sheet was closed with OK.
    std::function<bool(int tag)> CallSpreadsheet;
    // The window build-up assistant on the row; unset, its button is disabled.
    std::function<void(TMemTable& fAufbau)> RunAssistent;

    // Labels, frame share and the Uw step.
    void DBChange();
    // A sheet button: the frame lengths and the panel share need the area first.
    void SheetButtonClick(int tag);
    void dbcbStandardAfChange();
    void btnLCAClick();
    // The material's service life into the slot's field.
    void LCAPositionsGUIDChange(const QString& guidField);
    bool Wide() const;

    TDBComboBox* dbcbStandardAf;
    TDBCheckBox* cbUwMemoUsed;
    TDBEdit* dbedtUw;
    TDBEdit* dbedtRahmenanteil;
    QPushButton* btnLCA;
    QPushButton* btnAssistent;
    QPushButton* btnOK;
    QHash<QString, QLabel*> Labels;         // by the memo flag they show
    QHash<QString, TDBEdit*> Edits;          // by field
    QHash<int, QPushButton*> SheetButtons;   // by Tag
    QHash<QString, TDBLookupComboBox*> Slots;  // by GUID field

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void dataChanged(int field);
    void setWide(bool wide);

    TMemTable& m_table;
    TMemTable* m_qng;
    TDataSource* m_source;
    TDataSource* m_qngSource = nullptr;
    QWidget* m_lcaPart = nullptr;
    bool m_busy = false;
};

class TfrmUFenster2 : public QDialog {
    Q_OBJECT
public:
    // fenster is in edit state on the window; fAufbau holds the build-ups.
    TfrmUFenster2(QWidget* owner, TMemTable& fenster, TMemTable& fAufbau);
    ~TfrmUFenster2() override;

    std::function<bool(int tag)> CallSpreadsheet;

    void DBChange();
    void CalcUw();
    void SheetButtonClick(int tag);

    QHash<QString, QLabel*> Labels;
    QHash<int, QPushButton*> SheetButtons;
    TDBEdit* dbedtUw;
    QPushButton* btnOK;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TMemTable& m_fenster;
    TMemTable& m_fAufbau;
    TDataSource* m_source;
};
