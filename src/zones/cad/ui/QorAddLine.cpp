#include "zones/cad/ui/QorAddLine.h"

#include "platform/cadgeom/QorCalc.h"
#include "zones/cad/QorDialogChecks.h"
#include "zones/cad/ui/QorEnhEdit.h"
#include "zones/cad/QorPaintBoxState.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

int gridMM(const TQorPaintBoxState* box) { return box ? box->GridRaster().iMM : 0; }

} // namespace

TfrmQorAddLine::TfrmQorAddLine(QWidget* parent) : TfrmQorBasic(parent)
{
    setWindowTitle(QStringLiteral("Linie hinzufügen"));
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Länge:"), this), 0, 0);
    enhMLength = NewMetreEdit(this, QStringLiteral("enhMLength"));
    enhMLength->SetAsInteger(1);
    fields->addWidget(enhMLength, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("m"), this), 0, 2);
    lblMLengthInfo = NewLabel(QStringLiteral("lblMLengthInfo"));
    fields->addWidget(lblMLengthInfo, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Winkel:"), this), 1, 0);
    cmbGrad = new QComboBox(this);
    cmbGrad->setObjectName(QStringLiteral("cmbGrad"));
    cmbGrad->setEditable(true);
    cmbGrad->addItems({"0", "45", "90", "135", "180", "225", "270", "315", "360"});
    cmbGrad->completer()->setCompletionMode(QCompleter::InlineCompletion);
    cmbGrad->setMaxVisibleItems(9);
    cmbGrad->setCurrentText(QStringLiteral("0"));
    fields->addWidget(cmbGrad, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Grad"), this), 1, 2);
    Body()->addLayout(fields);

    // Compass around the centre: 0°/360° to the right, 90° below, 180° to the left, 270° above,
    // as angles grow clockwise on the screen.
    auto* compass = new QGridLayout;
    const struct {
        int angle, row, column;
    } places[] = {{45, 2, 2}, {90, 2, 1}, {135, 2, 0}, {180, 1, 0}, {225, 0, 0}, {270, 0, 1}, {315, 0, 2}, {360, 1, 2}};
    for (const auto& place : places) {
        auto* button = new QPushButton(QString::number(place.angle) + QStringLiteral("°"), this);
        button->setObjectName(QStringLiteral("btn") + QString::number(place.angle));
        button->setProperty("tag", place.angle);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, angle = place.angle] { cmbGrad->setCurrentText(QString::number(angle)); });
        compass->addWidget(button, place.row, place.column);
        DirectionButtons.append(button);
    }
    Body()->addLayout(compass);
}

void TfrmQorAddLine::BeforeShow()
{
    fMLengthMin = gridMM(m_PaintBox) / 1000.0;
    lblMLengthInfo->setText(AddLineMinText(gridMM(m_PaintBox)));
}

bool TfrmQorAddLine::IsInputValid()
{
    const TQorCalc calc;
    TAddLineInput in;
    in.MLength = enhMLength->AsDouble();
    in.AngleText = cmbGrad->currentText();
    in.GridMM = gridMM(m_PaintBox);
    in.MMPoint = m_MMPoint;
    in.MMXmax = m_MMXmax;
    in.MMYmax = m_MMYmax;
    const TAddLineResult r = CheckAddLine(m_Calc ? *m_Calc : calc, in);
    m_MMLen = r.MMLen;
    m_Angle = r.Angle;
    return Report(r);
}
