#include "zones/cad/ui/SetFenProperties.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmSetFenProperties::TfrmSetFenProperties(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetFenProperties"));
    m_Caption = QStringLiteral("Fenster-Eigenschaften");
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    lblDevice = new QLabel(this);
    lblDevice->setObjectName(QStringLiteral("lblDevice"));
    memNotes = new QPlainTextEdit(this);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    grid->addWidget(new QLabel(QStringLiteral("Fenster-ID"), this), 0, 0);
    grid->addWidget(lblDevice, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Bemerkung"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(memNotes, 1, 1);
    outer->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Abbruch"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_Notes = memNotes->toPlainText();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSetFenProperties::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        setWindowTitle(m_Caption);
        // A window not yet in the element list has no identity yet.
        lblDevice->setText(m_DeviceID > 0 ? QString::number(m_DeviceID) : QStringLiteral("(neu)"));
        memNotes->setPlainText(m_Notes);
    }
    QDialog::showEvent(event);
}
