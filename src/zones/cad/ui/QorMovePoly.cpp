#include "zones/cad/ui/QorMovePoly.h"

#include "zones/cad/ui/QorEnhEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

TfrmQorMovePoly::TfrmQorMovePoly(QWidget* parent) : TfrmQorBasic(parent)
{
    setWindowTitle(QStringLiteral("Polygon verschieben"));
    auto* grid = new QGridLayout;
    int row = 0;

    rbSetPosition = new QRadioButton(this);
    rbSetPosition->setObjectName(QStringLiteral("rbSetPosition"));
    lblSetPosition = NewLabel(QStringLiteral("lblSetPosition"), QStringLiteral(" Aktiven Punkt &absolut positionieren "));
    lblSetPosition->setBuddy(rbSetPosition);
    lblSetPosition->setAutoFillBackground(true);  // the group caption covers the frame line
    grid->addWidget(rbSetPosition, row, 0);
    grid->addWidget(lblSetPosition, row++, 1, 1, 4);
    lblPrompt2 = NewLabel(QStringLiteral("lblPrompt2"), QStringLiteral("das Polygon verschoben werden soll:"));
    auto* prompt1 = NewLabel(QStringLiteral("Label1"), QStringLiteral("Neue Position des aktiven Punktes, auf die"));
    grid->addWidget(prompt1, row++, 1, 1, 4);
    grid->addWidget(lblPrompt2, row++, 1, 1, 4);
    auto* current = NewLabel(QStringLiteral("Label2"), QStringLiteral("Aktuell:"));
    auto* fresh = NewLabel(QStringLiteral("Label3"), QStringLiteral("Neu:"));
    grid->addWidget(current, row, 2);
    grid->addWidget(fresh, row++, 3);
    auto* x = NewLabel(QStringLiteral("Label4"), QStringLiteral("X:"));
    auto* y = NewLabel(QStringLiteral("Label5"), QStringLiteral("Y:"));
    lblMXaktuell = NewLabel(QStringLiteral("lblMXaktuell"));
    lblMYaktuell = NewLabel(QStringLiteral("lblMYaktuell"));
    enhMX = NewMetreEdit(this, QStringLiteral("enhMX"));
    enhMY = NewMetreEdit(this, QStringLiteral("enhMY"));
    auto* mx = NewLabel(QStringLiteral("Label6"), QStringLiteral("m"));
    auto* my = NewLabel(QStringLiteral("Label7"), QStringLiteral("m"));
    lblMXmax = NewLabel(QStringLiteral("lblMXmax"));
    lblMYmax = NewLabel(QStringLiteral("lblMYmax"));
    grid->addWidget(x, row, 1);
    grid->addWidget(lblMXaktuell, row, 2);
    grid->addWidget(enhMX, row, 3);
    grid->addWidget(mx, row, 4);
    grid->addWidget(lblMXmax, row++, 5);
    grid->addWidget(y, row, 1);
    grid->addWidget(lblMYaktuell, row, 2);
    grid->addWidget(enhMY, row, 3);
    grid->addWidget(my, row, 4);
    grid->addWidget(lblMYmax, row++, 5);
    auto* spacer = NewLabel(QStringLiteral("Label8"));
    grid->addWidget(spacer, row++, 1);
    m_absolute = {prompt1, lblPrompt2, current, fresh, x, y, mx, my, spacer,
                  lblMXaktuell, lblMYaktuell, lblMXmax, lblMYmax, enhMX, enhMY};

    rbUseDelta = new QRadioButton(this);
    rbUseDelta->setObjectName(QStringLiteral("rbUseDelta"));
    lblUseDelta = NewLabel(QStringLiteral("lblUseDelta"), QStringLiteral(" Alle Punkte &relativ verschieben "));
    lblUseDelta->setBuddy(rbUseDelta);
    lblUseDelta->setAutoFillBackground(true);
    grid->addWidget(rbUseDelta, row, 0);
    grid->addWidget(lblUseDelta, row++, 1, 1, 4);
    auto* dx = NewLabel(QStringLiteral("Label9"), QStringLiteral("Delta X:"));
    auto* dy = NewLabel(QStringLiteral("Label11"), QStringLiteral("Delta Y:"));
    auto* dmx = NewLabel(QStringLiteral("Label17"), QStringLiteral("m"));
    auto* dmy = NewLabel(QStringLiteral("Label18"), QStringLiteral("m"));
    enhDeltaMX = NewMetreEdit(this, QStringLiteral("enhDeltaMX"));
    enhDeltaMY = NewMetreEdit(this, QStringLiteral("enhDeltaMY"));
    lblDeltaMXmax = NewLabel(QStringLiteral("lblDeltaMXmax"));
    lblDeltaMYmax = NewLabel(QStringLiteral("lblDeltaMYmax"));
    grid->addWidget(dx, row, 1);
    grid->addWidget(enhDeltaMX, row, 3);
    grid->addWidget(dmx, row, 4);
    grid->addWidget(lblDeltaMXmax, row++, 5);
    grid->addWidget(dy, row, 1);
    grid->addWidget(enhDeltaMY, row, 3);
    grid->addWidget(dmy, row, 4);
    grid->addWidget(lblDeltaMYmax, row++, 5);
    m_relative = {dx, dy, dmx, dmy, enhDeltaMX, enhDeltaMY, lblDeltaMXmax, lblDeltaMYmax};
    Body()->addLayout(grid);

    rbSetPosition->setChecked(true);
    connect(rbSetPosition, &QRadioButton::clicked, this, &TfrmQorMovePoly::rbClick);
    connect(rbUseDelta, &QRadioButton::clicked, this, &TfrmQorMovePoly::rbClick);
    rbClick();
}

void TfrmQorMovePoly::rbClick()
{
    for (QWidget* w : m_absolute)
        w->setEnabled(rbSetPosition->isChecked());
    for (QWidget* w : m_relative)
        w->setEnabled(rbUseDelta->isChecked());
}

void TfrmQorMovePoly::BeforeShow()
{
    const TMovePolyTexts t = MovePolyTexts(m_Mode, m_MMBasePoint, m_MMDeltaX1, m_MMDeltaX2, m_MMDeltaY1, m_MMDeltaY2);
    setWindowTitle(t.Caption);
    lblPrompt2->setText(t.Prompt2);
    lblMXaktuell->setText(t.MXaktuell);
    lblMYaktuell->setText(t.MYaktuell);
    lblMXmax->setText(t.MXmax);
    lblMYmax->setText(t.MYmax);
    lblDeltaMXmax->setText(t.DeltaMXmax);
    lblDeltaMYmax->setText(t.DeltaMYmax);
    enhMX->SetAsDouble(m_MMBasePoint.X / 1000.0);
    enhMY->SetAsDouble(m_MMBasePoint.Y / 1000.0);
}

bool TfrmQorMovePoly::IsInputValid()
{
    TMovePolyInput in;
    in.SetPosition = rbSetPosition->isChecked();
    in.MX = enhMX->AsDouble();
    in.MY = enhMY->AsDouble();
    in.DeltaMX = enhDeltaMX->AsDouble();
    in.DeltaMY = enhDeltaMY->AsDouble();
    in.MMBasePoint = m_MMBasePoint;
    in.MMDeltaX1 = m_MMDeltaX1;
    in.MMDeltaX2 = m_MMDeltaX2;
    in.MMDeltaY1 = m_MMDeltaY1;
    in.MMDeltaY2 = m_MMDeltaY2;
    const TMovePolyResult r = CheckMovePoly(in);
    m_MMDeltaX = r.MMDeltaX;
    m_MMDeltaY = r.MMDeltaY;
    return Report(r);
}
