#pragma once
// "Gemessener Energieverbrauch des Gebäudes": the measured consumption of the building, bound to
// the project row: two heating carriers with period, billing unit, total, hot-water and cooling
// parts and vacancy, the supplements of decentral hot water and cooling, and for non-residential
// buildings the electricity. Every change goes straight into the row; the window only keeps the
// dependent controls consistent and estimates the hot water.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDataSource;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBSpinEdit;
class TMemTable;

class TfrmVerbrauch : public QDialog {
    Q_OBJECT
public:
    // nwg: a non-residential project (electricity shown, the residential supplements hidden).
    TfrmVerbrauch(QWidget* owner, TMemTable& projekt, bool nwg);
    ~TfrmVerbrauch() override;

    // The areas of the hot-water estimate, set by the caller.
    double AWohn = 0, An = 0;
    QString strETREinheit, strETREinheit2;

    // The carrier number of an item of the carrier lists, and the kWh per billing unit the
    // estimate divides by.
    static int CarrierOfItem(int index);
    static double EstimateUnitFactor(int index);

    void FormShow();
    void cbETRChange();
    void cbETR2Change();
    void dbcbVWWAproxClick();
    void dbcbWWDezentralClick();
    void btnCloseClick();

    QTabWidget* Tabs = nullptr;
    TDBComboBox* cbETR = nullptr;
    TDBComboBox* cbETR2 = nullptr;
    TDBComboBox* cbETRWWDez = nullptr;
    TDBEdit* cxDateEditVerbrauch = nullptr;
    TDBEdit* cxDateEditVerbrauch2 = nullptr;
    TDBSpinEdit* cxSpinEditDauer = nullptr;
    TDBSpinEdit* cxSpinEditDauer2 = nullptr;
    QRadioButton* rbEinheiten = nullptr;
    QRadioButton* rbKWh = nullptr;
    QRadioButton* rbEinheiten2 = nullptr;
    QRadioButton* rbKWh2 = nullptr;
    TDBEdit* DBEdit4 = nullptr;    // VGes1
    TDBEdit* dbedtVTW1 = nullptr;
    TDBEdit* edtCool1 = nullptr;
    TDBEdit* DBEdit6 = nullptr;    // VLeerH1
    TDBEdit* DBEdit7 = nullptr;    // VLeerTW1
    TDBCheckBox* dbcbVWWAprox = nullptr;
    TDBCheckBox* dbcbVWWSolar = nullptr;
    TDBCheckBox* dbcbWWDezentral = nullptr;
    TDBEdit* dbedtAwwdez = nullptr;
    TDBCheckBox* dbcbVZuschlagKuehlung = nullptr;
    TDBEdit* dbedtAnc = nullptr;
    TDBEdit* edtWWAnteilDezentral = nullptr;
    TDBEdit* dbedtSonst = nullptr;
    TDBEdit* dbedtfp = nullptr;
    TDBEdit* dbedtCOSonst = nullptr;
    TDBEdit* DBEdit11 = nullptr;   // VGes2
    TDBEdit* DBEdit13 = nullptr;   // VTW2
    TDBEdit* edtCool2 = nullptr;
    QGroupBox* gbStrom = nullptr;
    QPushButton* btnOK = nullptr;
    QLineEdit* Dummy = nullptr;

    QLabel* lblVerbrauch1 = nullptr;
    QLabel* lblTW1 = nullptr;
    QLabel* lblCool1 = nullptr;
    QLabel* lblVerbrauch2 = nullptr;
    QLabel* lblTW2 = nullptr;
    QLabel* lblCool2 = nullptr;
    QLabel* lblSonst = nullptr;
    QLabel* lblfp = nullptr;
    QLabel* lblCO2 = nullptr;
    QLabel* lblWWAnteilDezentral = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int Modus(int slot) const;
    void SetModus(int slot, int value);
    void UpdateEinheit(int slot);
    void Edit();

    TMemTable& m_projekt;
    TDataSource* m_source = nullptr;
    bool m_nwg;
    QList<QWidget*> m_nurWG;
};
