#include "zones/cad/ui/QorMemo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmQorMemo::TfrmQorMemo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Info"));
    auto* layout = new QVBoxLayout(this);
    memNotes = new QTextEdit(this);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    memNotes->setReadOnly(true);
    memNotes->setLineWrapMode(QTextEdit::NoWrap);
    memNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(memNotes, 1);
    auto* bottom = new QHBoxLayout;
    btnClose = new QPushButton(QStringLiteral("Schließen"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Centred however the window is sized.
    bottom->addStretch();
    bottom->addWidget(btnClose);
    bottom->addStretch();
    layout->addLayout(bottom);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmQorMemo::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        memNotes->setPlainText(m_Text);
    QDialog::showEvent(event);
}
