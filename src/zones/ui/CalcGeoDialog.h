#pragma once
// The calculator of the characteristic length and width (table of building parts) and the
// geometry dialog of a zone.

#include "zones/CalcGeo.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QTableWidget;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TField;
class TMemTable;

// Calls handler when the user typed into edit and left it (or pressed Return), after the
// typed value is written; values the program puts into the field do not call it.
void OnUserTyped(TDBEdit* edit, QObject* context, const std::function<void()>& handler);

class TfrmCalcGeo : public QDialog {
    Q_OBJECT
public:
    // projekt supplies the option "alle Geschosse eingegeben"; ng is the storey count L is
    // averaged over when it is set.
    TfrmCalcGeo(QWidget* parent, TDataSource* projekt, int ng);

    QStringList ALines;
    double L = 0;
    double B = 0;

    void FillGrid();
    void CalcSum();
    QTableWidget* Grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CellEdited(int row, int column);
    void LayoutColumns();
    bool AllStoreys() const;

    TDataSource* m_projekt;
    int m_ng;
    QTableWidget* m_grid = nullptr;
    QLineEdit* m_edtL = nullptr;
    QLineEdit* m_edtB = nullptr;
    TDBCheckBox* m_option = nullptr;
    bool m_filling = false;
};

// The calculator on the memo of owner; after OK the owner row takes its results and is posted.
bool RunCalcGeo(QWidget* parent, TDataSource* projekt, int ng, TMemTable& owner, const TGeoFelder& felder);

class TfrmZoneGeometry : public QDialog {
    Q_OBJECT
public:
    // zonen: the zone (or circuit) row; projekt: ProjektTabelle with the storey count and option.
    // The room-height input is left out for a circuit, the net floor area for a zone.
    TfrmZoneGeometry(QWidget* parent, TDataSource* zonen, TDataSource* projekt, bool roomHeight, bool floorArea);

    void CalcGeoClick();
    // The closing check; refuses with its message while an own geometry lacks a value.
    bool CanClose();
    void done(int result) override;

private:
    void GeoChange();
    void oochange();
    void dbcbUseGeometryClick();
    TMemTable* Zone() const;

    TDataSource* m_zonen;
    TDataSource* m_projekt;
    bool m_roomHeight, m_floorArea;
    TDBCheckBox* m_use = nullptr;
    QLabel* m_lblL = nullptr;
    QLabel* m_lblB = nullptr;
    QList<QWidget*> m_inputs;
    QList<TDBEdit*> m_edits;
    bool m_inGeoChange = false;
};
