#pragma once
// The modal windows of the monthly results of a calculated variant: "Detailergebnisse Gebäude"
// for the building and "Detailergebnisse Zone <Name>" for one zone. Four tabs show the building,
// its reference building and their absolute and percentage differences; without a reference
// building only the building. The windows change nothing in the project.

#include "results/DetailErgebnisse.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QTabWidget;
class QTableWidget;

namespace k18599 {
class DIN18599Building;
}

class TfrmDetailErgebnisse : public QDialog {
    Q_OBJECT
public:
    // building must be set; ref may be null. nwg: the project is non-residential.
    TfrmDetailErgebnisse(QWidget* parent, TDetailArt art, std::shared_ptr<k18599::DIN18599Building> building,
                         std::shared_ptr<k18599::DIN18599Building> ref, bool nwg);
    ~TfrmDetailErgebnisse() override;

    // Fills all four grids for the chosen result type; a kernel error ends the fill and goes on
    // to the caller.
    void ShowResults();

    QComboBox* Typ() const { return m_typ; }
    QComboBox* Auswahl() const { return m_auswahl; }
    QTabWidget* Pages() const { return m_pages; }
    // Grid i (0 building, 1 reference, 2 absolute, 3 percentage differences) and its footer line.
    QTableWidget* Grid(int i) const { return m_grids.at(std::size_t(i)); }
    QTableWidget* Footer(int i) const { return m_footers.at(std::size_t(i)); }
    // The carrier ids of the last fill.
    const QStringList& EnergySources() const { return m_energySources; }
    // The text of a numeric cell in grid i ("",0;-,0" or "+,0;-,0").
    static QString CellText(int grid, int column, std::optional<double> value);

protected:
    void showEvent(QShowEvent* event) override;
    // The kernel zones of the zone window (null in the building window).
    virtual const k18599::P0Zone* zone() const { return nullptr; }
    virtual const k18599::P0Zone* refZone() const { return nullptr; }

private:
    void fillGrid(int grid, const TDetailAnsicht& ansicht);

    TDetailArt m_art;
    std::shared_ptr<k18599::DIN18599Building> m_Building, m_RefBuilding;
    bool m_nwg;
    QStringList m_energySources;
    QComboBox* m_typ = nullptr;
    QComboBox* m_auswahl = nullptr;
    QTabWidget* m_pages = nullptr;
    std::array<QTableWidget*, 4> m_grids{};
    std::array<QTableWidget*, 4> m_footers{};
    bool m_shown = false;
};

class TfrmBuildingDetails : public TfrmDetailErgebnisse {
    Q_OBJECT
public:
    TfrmBuildingDetails(QWidget* parent, std::shared_ptr<k18599::DIN18599Building> building,
                        std::shared_ptr<k18599::DIN18599Building> ref, bool nwg);
};

class TfrmZoneDetails : public TfrmDetailErgebnisse {
    Q_OBJECT
public:
    // zoneId: the ID of the zone row; the kernel zones are "z_" followed by it. The caller has
    // made sure the building has the zone.
    TfrmZoneDetails(QWidget* parent, std::shared_ptr<k18599::DIN18599Building> building,
                    std::shared_ptr<k18599::DIN18599Building> ref, bool nwg, int zoneId, const QString& zoneName);
    int ZoneID() const { return m_zoneId; }

protected:
    const k18599::P0Zone* zone() const override;
    const k18599::P0Zone* refZone() const override;

private:
    std::shared_ptr<k18599::DIN18599Building> m_b, m_r;
    int m_zoneId;
};
