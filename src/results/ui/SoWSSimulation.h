#pragma once
// The dialogs of a room's thermal simulation: the room data only the simulation needs
// ("thermische Simulation für sommerlichen Wärmeschutz") and the shading of its four walls
// ("Verschattungen der Wände/Fenster"). Both edit the room row of the rooms page directly.

#include <QDialog>

class QPushButton;
class TDataSource;
class TDBCheckBox;

class TfrmSoWSSimulation : public QDialog {
    Q_OBJECT
public:
    // raum: the room; aufbau: the constructions offered for ceiling, floor and inner surfaces;
    // flaechen: the elements offered for the four wall slots.
    TfrmSoWSSimulation(TDataSource* raum, TDataSource* aufbau, TDataSource* flaechen, QWidget* parent = nullptr);

    void FormShow();
    // "Simulation starten" is enabled exactly while the room is proved by simulation.
    void cxDBCheckBox2Click();
    void btnShadowClick();

private:
    TDataSource* m_raum;
    TDataSource* m_flaechen;
    TDBCheckBox* m_useSimulation = nullptr;
    QPushButton* m_btnSimulation = nullptr;
};

class TfrmShadows : public QDialog {
    Q_OBJECT
public:
    TfrmShadows(TDataSource* raum, TDataSource* flaechen, QWidget* parent = nullptr);
};

// The rooms page's "thermische Simulation": the dialog over the room at the cursor of raum, put
// into edit state. True when it was closed by "Simulation starten" with the simulation chosen:
// the caller then posts the room, which runs the simulation.
bool ShowSoWSSimulation(TDataSource* raum, TDataSource* aufbau, TDataSource* flaechen, QWidget* parent);
