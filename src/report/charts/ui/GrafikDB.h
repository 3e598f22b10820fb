#pragma once
// The catalogue window of the chart templates "Datenbank Grafiken": the fields of the current
// template, the value boxes offered by the kind of values, a live preview with sample data that
// is stored back into the template on every change, the chart editor "Bearbeiten", copying and
// restoring standard templates. A top-level window that frees itself when it closes and posts a
// pending row edit when it loses the focus.

#include "model/datenmodul.h"
#include "model/ui/KatalogFenster.h"
#include "charts/ChartTemplate.h"
#include "platform/widgets/DataSource.h"

#include <QDialog>

#include <array>

class QChartView;
class QComboBox;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QTableWidget;
class QToolButton;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBLookupComboBox;

class TfrmGrafikDB : public TKatalogFenster<QWidget> {
    Q_OBJECT
public:
    // A top-level window; parent (the main window) only finds it again.
    TfrmGrafikDB(QWidget* parent, TData& data);
    ~TfrmGrafikDB() override;

    TDBLookupComboBox* ValueBox(int n) const { return m_werte[std::size_t(n - 1)]; }  // 1 … 9
    TDBComboBox* Wertetyp() const { return m_wertetyp; }
    TDBComboBox* Vartyp() const { return m_vartyp; }
    TDBCheckBox* OneSerie() const { return m_oneSerie; }
    TDBEdit* Bezeichnung() const { return m_bezeichnung; }
    QChartView* Preview() const { return m_view; }
    QPushButton* StandardButton() const { return m_standard; }
    // The preview as it is stored in ChartData.
    const TChartTemplate& PreviewTemplate() const { return m_preview; }

    // The window's routines and handlers.
    void UpdateValueBoxes();
    void UpdateOneSerie();
    void BuildPreview();
    void StoreChart();
    void dbcbWertetypChange();
    void dbcbVartypChange();
    void dblcbWClick();
    void btnKopierenClick();
    void btnStandardClick();
    void btnWorkOnChartClick();
    void spbtnHoehe(bool up);
    // The sample points of the preview for a kind of values (1 … 4).
    static void AddPreviewSeries(TChartTemplate& chart, int kind, int index, double factor, bool clear,
                                 const QString& title, const QString& label, int count);

protected:
    void Loslassen() override;

private:
    void rowChanged();
    void loadPreview();
    void showPreview();
    int kind() const;
    int comparison() const;
    void edit();

    TDataSource m_werteSource;
    TDBEdit* m_bezeichnung = nullptr;
    TDBEdit* m_ueberschrift = nullptr;
    TDBEdit* m_hoehe = nullptr;
    TDBComboBox* m_wertetyp = nullptr;
    TDBComboBox* m_vartyp = nullptr;
    TDBCheckBox* m_oneSerie = nullptr;
    TDBCheckBox* m_update = nullptr;
    std::array<TDBLookupComboBox*, 9> m_werte{};
    std::array<TDBCheckBox*, 9> m_neg{};
    QPushButton* m_standard = nullptr;
    QChartView* m_view = nullptr;
    TChartTemplate m_preview;
    TRowId m_shownRow = NoRow;
    bool m_storing = false;
};

// The chart editor: series types, colours and titles, axes, titles, legend and marks.
class TfrmGrafikEditor : public QDialog {
    Q_OBJECT
public:
    TfrmGrafikEditor(QWidget* parent, const TChartTemplate& chart);
    // The chart with the editor's values.
    TChartTemplate Result() const;

    QTableWidget* Reihen() const { return m_reihen; }

private:
    TChartTemplate m_chart;
    QLineEdit* m_titel = nullptr;
    QLineEdit* m_links = nullptr;
    QLineEdit* m_unten = nullptr;
    QComboBox* m_legende = nullptr;
    QCheckBox* m_marken = nullptr;
    QCheckBox* m_gitter = nullptr;
    QCheckBox* m_rahmen = nullptr;
    QTableWidget* m_reihen = nullptr;
};
