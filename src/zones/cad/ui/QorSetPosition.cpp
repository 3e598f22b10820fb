#include "zones/cad/ui/QorSetPosition.h"

#include "zones/cad/QorDialogChecks.h"
#include "zones/cad/ui/QorEnhEdit.h"

#include <QGridLayout>
#include <QLabel>

TfrmQorSetPosition::TfrmQorSetPosition(QWidget* parent) : TfrmQorBasic(parent)
{
    setWindowTitle(QStringLiteral("Punkt positionieren"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Aktuelle Position:"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Neue Position:"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("X:"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Y:"), this), 2, 0);
    lblMXaktuell = NewLabel(QStringLiteral("lblMXaktuell"));
    lblMYaktuell = NewLabel(QStringLiteral("lblMYaktuell"));
    enhMX = NewMetreEdit(this, QStringLiteral("enhMX"));
    enhMY = NewMetreEdit(this, QStringLiteral("enhMY"));
    lblMXmax = NewLabel(QStringLiteral("lblMXmax"));
    lblMYmax = NewLabel(QStringLiteral("lblMYmax"));
    grid->addWidget(lblMXaktuell, 1, 1);
    grid->addWidget(enhMX, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("m"), this), 1, 3);
    grid->addWidget(lblMXmax, 1, 4);
    grid->addWidget(lblMYaktuell, 2, 1);
    grid->addWidget(enhMY, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("m"), this), 2, 3);
    grid->addWidget(lblMYmax, 2, 4);
    Body()->addLayout(grid);
}

void TfrmQorSetPosition::BeforeShow()
{
    setWindowTitle(QStringLiteral("Punkt positionieren"));
    lblMXaktuell->setText(FormatMetresGrouped(m_MMX / 1000.0));
    lblMYaktuell->setText(FormatMetresGrouped(m_MMY / 1000.0));
    lblMXmax->setText(SetPositionMaxText(m_MMXmax));
    lblMYmax->setText(SetPositionMaxText(m_MMYmax));
    enhMX->SetAsDouble(m_MMX / 1000.0);
    enhMY->SetAsDouble(m_MMY / 1000.0);
}

bool TfrmQorSetPosition::IsInputValid()
{
    const TSetPositionResult r = CheckSetPosition({enhMX->AsDouble(), enhMY->AsDouble(), m_MMXmax, m_MMYmax});
    m_MMX = r.MMX;
    m_MMY = r.MMY;
    return Report(r);
}
