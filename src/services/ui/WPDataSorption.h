#pragma once
// "Betriebsdaten Wärmepumpe" of a sorption heat pump: up to five pairs of flow and return
// temperature with thermal efficiency and auxiliary energy, and the hot-water values, kept in the
// section "SORPTION" of the INI list the caller loaded from the row's WPData.

#include "services/WPData.h"

#include <QDialog>

class QSpinBox;
class QTableWidget;
class TDataSource;
class TIniList;

class TfrmWPDataSorption : public QDialog {
    Q_OBJECT
public:
    TfrmWPDataSorption(TDataSource* row, TIniList& list, QWidget* parent = nullptr);

    QSpinBox* Count() const { return m_count; }
    // Rows: flow, return, efficiency, auxiliary energy, standstill; columns 0 to 4 the pairs,
    // 5 the hot water (only the last three rows).
    QTableWidget* Grid() const { return m_grid; }

    TWPSorption Values() const;
    void ShowValues(const TWPSorption& values);
    void Ok();

private:
    void UpdateColumns();

    TIniList& m_list;
    QSpinBox* m_count = nullptr;
    QTableWidget* m_grid = nullptr;
};
