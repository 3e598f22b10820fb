#pragma once
// The small window that shows a report run's progress: three lines, a bar to 10000 and
// "Abbrechen", which stops the run at its next step.

#include "report/Ausgabe.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class TfrmAusgabeFortschritt : public QWidget, public IAusgabeFortschritt {
    Q_OBJECT
public:
    explicit TfrmAusgabeFortschritt(QWidget* parent);

    void SetLabel(int line, const QString& text) override;
    void SetPosition(int position) override;
    void ProcessEvents() override;
    bool Abgebrochen() const override { return m_abgebrochen; }

    QString LabelText(int line) const;
    int Position() const;

private:
    QLabel* m_labels[3];
    QProgressBar* m_bar;
    QPushButton* m_abbrechen;
    bool m_abgebrochen = false;
    QElapsedTimer m_lastEvents;
};
