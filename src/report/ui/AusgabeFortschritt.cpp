#include "report/ui/AusgabeFortschritt.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAusgabeFortschritt::TfrmAusgabeFortschritt(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // No system buttons: the run ends the window itself, or stops at its next step on
    // "Abbrechen".
    setObjectName(QStringLiteral("frmAusgabe"));
    setWindowTitle(QStringLiteral("Ausgabe"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    const char* names[] = {"Label1", "Label2", "Label3"};
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QString::fromLatin1(names[i]));
        layout->addWidget(m_labels[i]);
    }
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    m_bar->setRange(0, 10000);
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_abbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    layout->addWidget(m_abbrechen, 0, Qt::AlignRight);
    connect(m_abbrechen, &QPushButton::clicked, this, [this] {
        m_abgebrochen = true;
        m_abbrechen->setEnabled(false);
        m_labels[2]->setText(QStringLiteral("Die Ausgabe wird abgebrochen..."));
    });
    setMinimumWidth(420);
    if (parent) {
        adjustSize();
        const QRect frame = parent->window()->geometry();
        move(frame.center() - rect().center());
    }
}

void TfrmAusgabeFortschritt::SetLabel(int line, const QString& text)
{
    if (line >= 1 && line <= 3)
        m_labels[line - 1]->setText(text);
}

void TfrmAusgabeFortschritt::SetPosition(int position) { m_bar->setValue(std::clamp(position, 0, 10000)); }

void TfrmAusgabeFortschritt::ProcessEvents()
{
    // The run asks after every piece of text: the events are taken some 50 times a second, which
    // keeps the window alive without costing the run. The window is application-modal: the
    // user's input reaches only it (its "Abbrechen"), so that no command can change the project
    // under the running report.
    if (m_lastEvents.isValid() && m_lastEvents.elapsed() < 20)
        return;
    QApplication::processEvents();
    m_lastEvents.start();
}

QString TfrmAusgabeFortschritt::LabelText(int line) const
{
    return line >= 1 && line <= 3 ? m_labels[line - 1]->text() : QString();
}

int TfrmAusgabeFortschritt::Position() const { return m_bar->value(); }
