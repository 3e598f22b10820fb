#pragma once
// "LCA-Daten Nichtwohngebäude": the QNG usages of a non-residential variant with their shares,
// the areas and systems the requirement values need, and the building class they give. Bound to
// the variant table's current row; it closes only with shares that add up to 100 % or with none.

#include <QDialog>
#include <array>

class QLineEdit;
class TDataSource;
class TDBEdit;
class TDBLookupComboBox;
class TDBSpinEdit;
class TMemTable;

class TfrmLCAData : public QDialog {
    Q_OBJECT
public:
    // classes: the QNG class table (BWZ, Nutzung, Klasse).
    TfrmLCAData(QWidget* owner, TMemTable& varianten, TMemTable* classes);
    ~TfrmLCAData() override;

    // The class the form determined (7: none).
    int iClass = 7;
    // A value of the variant was changed while the form was shown.
    bool Modified() const { return m_modified; }

    std::array<TDBLookupComboBox*, 5> dblcbUsage{};
    std::array<TDBSpinEdit*, 5> dbseFraction{};
    TDBEdit* dbedtVideoSurveilledArea = nullptr;
    TDBEdit* dbedtNumLowVoltageSystems = nullptr;
    TDBEdit* dbedtRoofHorizontalArea = nullptr;
    QLineEdit* edtSumme = nullptr;
    QLineEdit* edtClass = nullptr;

    // Sum and class from the shares as they stand.
    void UpdateSumme();
    void done(int result) override;

private:
    TMemTable& m_table;
    TMemTable* m_classes;
    TDataSource* m_source = nullptr;
    TDataSource* m_classSource = nullptr;
    bool m_modified = false;
};
