#pragma once
// "LCA-Daten Fernwärme": which QNG district-heat processes stand for the four district-heat
// carriers of a variant, with their shares, and the certified values of CHP district heat.
// Bound to the variant table's current row; it closes only with shares that add up to 100 % or
// with none.

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class TDataSource;
class TDBComboBox;
class TDBEdit;
class TDBSpinEdit;
class TMemTable;

class TfrmLCAFWData : public QDialog {
    Q_OBJECT
public:
    TfrmLCAFWData(QWidget* owner, TMemTable& varianten);
    ~TfrmLCAFWData() override;

    bool Modified() const { return m_modified; }

    std::array<TDBComboBox*, 4> dbcbFW{};        // LCAFW6 .. LCAFW9
    std::array<TDBSpinEdit*, 4> dbseFraction{};  // LCAFWFraction6 .. 9
    QLineEdit* edtSumme = nullptr;
    TDBEdit* dbedtPENRT = nullptr;
    TDBEdit* dbedtGWP = nullptr;
    QLabel* lblLink = nullptr;  // the published values; shown when the setting names an address

    void UpdateSumme();
    void done(int result) override;

private:
    TMemTable& m_table;
    TDataSource* m_source = nullptr;
    bool m_modified = false;
};
