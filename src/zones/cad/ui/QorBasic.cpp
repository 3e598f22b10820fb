#include "zones/cad/ui/QorBasic.h"

#include "zones/cad/QorDialogChecks.h"
#include "zones/cad/ui/QorEnhEdit.h"
#include "zones/cad/ui/QorGuiTools.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmQorBasic::TfrmQorBasic(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    auto* outer = new QVBoxLayout(this);
    m_body = new QVBoxLayout;
    outer->addLayout(m_body);
    bevBasic = new QFrame(this);
    bevBasic->setObjectName(QStringLiteral("bevBasic"));
    bevBasic->setFrameShape(QFrame::HLine);
    bevBasic->setFrameShadow(QFrame::Sunken);
    outer->addWidget(bevBasic);
    panButtons = new QWidget(this);
    panButtons->setObjectName(QStringLiteral("panButtons"));
    auto* buttons = new QHBoxLayout(panButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), panButtons);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Abbrechen"), panButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addWidget(panButtons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmQorBasic::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmQorBasic::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        BeforeShow();
    QDialog::showEvent(event);
}

void TfrmQorBasic::btnOKClick()
{
    // Enter closes without leaving the field: what is typed counts.
    for (TQorEnhEdit* edit : findChildren<TQorEnhEdit*>())
        if (edit->MaskMode() == mmNumeric)
            edit->ModifyComplete();
    if (IsInputValid())
        accept();
}

bool TfrmQorBasic::Report(const TQorInputCheck& check)
{
    if (check.Valid)
        return true;
    ErrorMsg(check.Message);
    if (!check.FocusField.isEmpty())
        if (QWidget* field = findChild<QWidget*>(check.FocusField))
            field->setFocus();
    return false;
}

QLabel* TfrmQorBasic::NewLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
}
