#include "zones/cad/ui/QorGetRectWH.h"

#include "zones/cad/ui/QorEnhEdit.h"
#include "zones/cad/ui/QorPaintBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

TfrmQorGetRectWH::TfrmQorGetRectWH(QWidget* parent) : TfrmQorBasic(parent)
{
    setWindowTitle(QStringLiteral("Breite x Höhe"));
    lblPrompt = NewLabel(QStringLiteral("lblPrompt"));
    Body()->addWidget(lblPrompt);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Breite:"), this), 0, 0);
    enhMWidth = NewMetreEdit(this, QStringLiteral("enhMWidth"));
    grid->addWidget(enhMWidth, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("m"), this), 0, 2);
    lblMWidthInfo = NewLabel(QStringLiteral("lblMWidthInfo"));
    grid->addWidget(lblMWidthInfo, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Höhe:"), this), 1, 0);
    enhMHeight = NewMetreEdit(this, QStringLiteral("enhMHeight"));
    grid->addWidget(enhMHeight, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("m"), this), 1, 2);
    lblMHeightInfo = NewLabel(QStringLiteral("lblMHeightInfo"));
    grid->addWidget(lblMHeightInfo, 1, 3);
    Body()->addLayout(grid);
    chkInside = new QCheckBox(QStringLiteral("Rechteck innen anfügen"), this);
    chkInside->setObjectName(QStringLiteral("chkInside"));
    Body()->addWidget(chkInside);
}

TGetRectWHInput TfrmQorGetRectWH::input() const
{
    TGetRectWHInput in;
    in.Mode = m_Mode;
    in.MWidth = enhMWidth->AsDouble();
    in.MHeight = enhMHeight->AsDouble();
    in.MMWidthMax = m_MMWidthMax;
    in.MMHeightMax = m_MMHeightMax;
    if (m_PaintBox) {
        in.GridMM = m_PaintBox->GridRaster().iMM;
        in.ScalePX2MM = m_PaintBox->ScalePX2MM();
        in.ParentWidth = m_PaintBox->ParentWidth();
        in.ParentHeight = m_PaintBox->ParentHeight();
    }
    return in;
}

void TfrmQorGetRectWH::BeforeShow()
{
    const TGetRectWHLimits l = GetRectWHLimits(m_Mode, m_MMWidthMax, m_MMHeightMax, input().GridMM);
    setWindowTitle(l.Caption);
    lblPrompt->setText(l.Prompt);
    fMWidthMin = l.MWidthMin;
    fMWidthMax = l.MWidthMax;
    fMHeightMin = l.MHeightMin;
    fMHeightMax = l.MHeightMax;
    enhMWidth->SetAsDouble(l.StartWidth);
    enhMHeight->SetAsDouble(l.StartHeight);
    lblMWidthInfo->setText(l.WidthInfo);
    lblMHeightInfo->setText(l.HeightInfo);
}

bool TfrmQorGetRectWH::IsInputValid()
{
    const TGetRectWHResult r = CheckGetRectWH(input());
    if (!Report(r))
        return false;
    m_MMWidth = r.MMWidth;
    m_MMHeight = r.MMHeight;
    if (m_Mode != grAddRect) {
        m_MMTop = r.MMTop;
        m_MMLeft = r.MMLeft;
    }
    return true;
}
