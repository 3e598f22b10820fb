#include "envelope/ui/ShowLayerFrame.h"

#include "platform/os/Helpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

QPixmap LayerTypeImage(TLayerTyp typ)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    const QRect box(2, 2, 15, 15);
    switch (typ) {
    case ltHomogen:
        p.fillRect(box, QColor(0xC8, 0xC8, 0xC8));
        p.drawRect(box);
        break;
    case ltVariabel:
        p.setBrush(QColor(0xF0, 0xE0, 0x90));
        p.drawPolygon(QPolygon({QPoint(2, 17), QPoint(17, 17), QPoint(17, 2)}));
        break;
    case ltInhomogenSenkrecht:
        p.drawRect(box);
        for (int x = 5; x < 17; x += 5)
            p.fillRect(QRect(x, 3, 2, 14), QColor(0x90, 0x60, 0x30));
        break;
    case ltInhomogenWagrecht:
        p.drawRect(box);
        for (int y = 5; y < 17; y += 5)
            p.fillRect(QRect(3, y, 14, 2), QColor(0x90, 0x60, 0x30));
        break;
    case ltThermischeGrenze:
        p.fillRect(QRect(2, 9, 16, 3), Qt::red);
        break;
    }
    return pixmap;
}

QScrollArea* NewLayerBox(QWidget* parent, QVBoxLayout*& rows)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("sbLayers"));
    area->setWidgetResizable(true);
    auto* box = new QWidget(area);
    rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addStretch();
    area->setWidget(box);
    return area;
}

namespace {

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

TShowLayerFrame::TShowLayerFrame(QWidget* parent) : QFrame(parent)
{
    // Every row has a name of its own, as the editable rows do.
    setObjectName(QStringLiteral("Layer") + QUuid::createUuid().toString(QUuid::Id128).toUpper());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    pnlLayerBackground = new QWidget(this);
    pnlLayerBackground->setObjectName(QStringLiteral("pnlLayerBackground"));
    pnlLayerBackground->setAutoFillBackground(true);
    outer->addWidget(pnlLayerBackground);
    pnlLayerBorder = new QWidget(this);
    pnlLayerBorder->setObjectName(QStringLiteral("pnlLayerBorder"));
    pnlLayerBorder->setAutoFillBackground(true);
    QPalette bar = pnlLayerBorder->palette();
    bar.setColor(QPalette::Window, Qt::red);
    pnlLayerBorder->setPalette(bar);
    pnlLayerBorder->hide();
    outer->addWidget(pnlLayerBorder);

    lblLayerNr = label(pnlLayerBackground, "lblLayerNr");
    ImageType = label(pnlLayerBackground, "ImageType");
    ImageType->setFixedSize(20, 20);
    lblBST1 = label(pnlLayerBackground, "lblBST1");
    lblBST2 = label(pnlLayerBackground, "lblBST2");
    lblD = label(pnlLayerBackground, "lblD");
    lblB = label(pnlLayerBackground, "lblB");
    lblA = label(pnlLayerBackground, "lblA");
    lblV = label(pnlLayerBackground, "lblV");
    for (QLabel* l : {lblD, lblB, lblA, lblV})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* grid = new QGridLayout(pnlLayerBackground);
    grid->setContentsMargins(2, 1, 2, 1);
    grid->setVerticalSpacing(0);
    grid->addWidget(lblLayerNr, 0, 0);
    grid->addWidget(ImageType, 0, 1);
    grid->addWidget(lblBST1, 0, 2);
    grid->addWidget(lblD, 0, 3);
    grid->addWidget(lblBST2, 1, 2);
    grid->addWidget(lblB, 1, 4);
    grid->addWidget(lblA, 1, 5);
    grid->addWidget(lblV, 1, 6);
    for (int c = 0; c < 7; ++c)
        grid->setColumnMinimumWidth(c, ColumnWidth(c));
    // The rib columns keep their spacing in a one-line row, so every row lines up with the heads.
    for (int c = 4; c < 7; ++c)
        grid->addWidget(new QWidget(pnlLayerBackground), 0, c);
    grid->setColumnStretch(2, 1);

    SetSNr(0);
    SetSTyp(ltHomogen);
}

int TShowLayerFrame::ColumnWidth(int column)
{
    static const int widths[] = {24, 24, 0, 48, 48, 48, 48};
    return column >= 0 && column < 7 ? ScaleByDpi(widths[column]) : 0;
}

void TShowLayerFrame::SetSNr(int snr)
{
    m_snr = snr;
    lblLayerNr->setText(QString::number(snr) + QLatin1Char('.'));
    // The Windows colour 16776176 (blue FF, green FB, red F0).
    QPalette p = pnlLayerBackground->palette();
    p.setColor(QPalette::Window, snr % 2 != 0 ? QColor(0xF0, 0xFB, 0xFF) : QColor(Qt::white));
    pnlLayerBackground->setPalette(p);
}

void TShowLayerFrame::SetSTyp(TLayerTyp typ)
{
    m_styp = typ;
    ImageType->setPixmap(LayerTypeImage(typ));
    const bool ribs = typ == ltInhomogenSenkrecht || typ == ltInhomogenWagrecht;
    const bool border = typ == ltThermischeGrenze;
    for (QLabel* l : {lblBST2, lblB, lblA, lblV})
        l->setVisible(ribs);
    pnlLayerBackground->setVisible(!border);
    pnlLayerBorder->setVisible(border);
    setFixedHeight(ScaleByDpi(border ? 5 : ribs ? 44 : 26));
}
