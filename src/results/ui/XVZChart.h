#pragma once
// The result window of the room simulation ("thermische Simulation"): the room temperature over
// the year with the region's limit, and the cumulative over-temperature degree hours with the
// allowed ones. Start also writes both charts as "C1.png"/"C2.png" (800 × 500) and
// "C1.svg"/"C2.svg" into the run folder for the reports.
//
// TSoWSQtOberflaeche is what the GUI installs for the run: the modal wait "Simulation läuft…"
// with "Abbrechen", and this window.

#include "results/SoWSRechnung.h"

#include <QDialog>
#include <QPointer>

class QChart;
class QChartView;
class QTabWidget;

class TfrmXVZChart : public QDialog {
    Q_OBJECT
public:
    explicit TfrmXVZChart(QWidget* parent = nullptr);

    int imaxU = 1200;
    int iKlimaregion = 0;
    bool bNWG = false;

    // Fills both charts and writes the four pictures into folder (ends with "/").
    void Start(const TSoWSChartDaten& daten, const QString& folder);

    QChartView* Chart1() const { return m_chart1; }
    QChartView* Chart2() const { return m_chart2; }

    // The two charts as the window shows them, new each call (the caller owns them).
    static QChart* BuildChart1(const TSoWSChartDaten& daten);
    static QChart* BuildChart2(const TSoWSChartDaten& daten);

private:
    QTabWidget* m_pages = nullptr;
    QChartView* m_chart1 = nullptr;
    QChartView* m_chart2 = nullptr;
};

class TSoWSQtOberflaeche : public ISoWSOberflaeche {
public:
    TSoWSQtOberflaeche() = default;
    ~TSoWSQtOberflaeche() override;
    bool Warten(QProcess& process) override;
    void Start(const TSoWSChartDaten& daten, const QString& folder) override;
    void Zeigen() override;
    TfrmXVZChart& Fenster();

private:
    QPointer<TfrmXVZChart> m_fenster;
};
