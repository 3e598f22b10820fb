#pragma once
// The ground data of the heat transfer to the ground: soil and groundwater of the project, and
// perimeters, wall thicknesses and edge insulation of a zone's floors.

#include <QDialog>

class TDataSource;
class TDBComboBox;
class TDBEdit;

class TfrmGroundProperties : public QDialog {
    Q_OBJECT
public:
    TfrmGroundProperties(QWidget* parent, TDataSource* projekt);
    void done(int result) override;

private:
    // The soil category's values and whether λ and ρc may be typed.
    void groundTypeChange();

    TDataSource* m_projekt;
    TDBComboBox* m_type = nullptr;
    TDBEdit* m_lambda = nullptr;
    TDBEdit* m_rho = nullptr;
};

class TfrmGroundPropertiesZone : public QDialog {
    Q_OBJECT
public:
    TfrmGroundPropertiesZone(QWidget* parent, TDataSource* zonen);
    void done(int result) override;
};
