#pragma once
// The live view of the main window: the chart panel shows the chart template and the table
// panel the table template that the active project chose (its fields GrafikName and
// TabelleName), drawn for the active variant after every refresh. The ribbon's two selectors
// write the choice into the active project's row; Delete clears it.
//
// The chart is the report's chart; the table is written by the report's table engine, which
// builds on the results: the report installs it as the view's table writer.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QDockWidget;
class QLabel;
class QTextDocument;
class QTextEdit;
class TData;
class TProjektDokument;
struct TGrafikQuelle;

// Writes the table template name of the catalogue, filled for variant aVar from quelle, into
// target. Raises what the table raises.
using TLiveTabellenSchreiber = std::function<void(TProjektDokument& doc, const TGrafikQuelle& quelle, TData& catalogue,
                                                  int aVar, const QString& name, QTextDocument& target)>;

class TLiveAnsicht : public QObject {
    Q_OBJECT
public:
    // The chart panel's content becomes the picture "Image1".
    TLiveAnsicht(QDockWidget* chartPanel, QDockWidget* tablePanel, QTextEdit* tableView, QComboBox* grafikCombo,
                 QComboBox* tabelleCombo, std::function<TData*()> catalogue, QObject* parent);

    QLabel* Image() const { return m_image; }
    // The project whose row the selectors show and write; null: none (selectors empty and off).
    void Bind(TProjektDokument* doc);
    // Draws chart and table of variant aVar when it is the project's active variant and the
    // project's mode calculates; hidden panels are skipped. Raises nothing.
    void ShowLiveResults(TProjektDokument& doc, int aVar);
    // The change handlers of the two fields: a redraw unless the project suppresses calculations.
    void NameChanged();
    // Whether the last call drew a chart (false: the white picture).
    bool ChartDrawn() const { return m_chartDrawn; }
    // The table writer of every live view; while none is installed the table panel stays empty.
    static void SetTabellenSchreiber(TLiveTabellenSchreiber schreiber);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillCombo(QComboBox* combo, const char* field);
    void choose(QComboBox* combo, const char* field, const QString& name);
    void white();
    void scale();

    QDockWidget* m_chartPanel;
    QDockWidget* m_tablePanel;
    QTextEdit* m_tableView;
    QComboBox* m_grafik;
    QComboBox* m_tabelle;
    QLabel* m_image;
    std::function<TData*()> m_catalogue;
    TProjektDokument* m_doc = nullptr;
    bool m_chartDrawn = false;
    QImage m_chart;  // the last chart drawn, scaled into the panel whenever it changes size
    bool m_filling = false;
};
