#pragma once
// "Erträge Solarsimulation": twelve monthly yields for hot water and for heating from an
// external solar simulation, edited in a grid and kept in the INI list the caller loaded from
// the row's WPData.

#include <QDialog>

class QTableWidget;
class TDataSource;
class TIniList;

class TfrmSolarData : public QDialog {
    Q_OBJECT
public:
    TfrmSolarData(TDataSource* energie, TIniList& list, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return m_grid; }
    // The total of a value column (1 hot water, 2 heating) as shown.
    QString TotalText(int column) const;
    // "Alle Werte löschen" and "OK" as the buttons run them.
    void ClearAll();
    void Accept();

private:
    void Recalc();
    TIniList& m_list;
    QTableWidget* m_grid = nullptr;
    bool m_updating = false;
};

// The systems page's solar button: loads the row's WPData, shows the dialog and stores the INI
// text back however the dialog was closed.
void EditSolarData(TDataSource* energie, QWidget* parent);
