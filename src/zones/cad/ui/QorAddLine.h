#pragma once
// "Linie hinzufügen": length and direction of a new line from a start point.

#include "platform/cadgeom/QorTypes.h"
#include "zones/cad/ui/QorBasic.h"

#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class TQorCalc;
class TQorEnhEdit;
class TQorPaintBoxState;

class TfrmQorAddLine : public TfrmQorBasic {
    Q_OBJECT
public:
    explicit TfrmQorAddLine(QWidget* parent = nullptr);

    // Set before showing.
    const TQorCalc* m_Calc = nullptr;
    const TQorPaintBoxState* m_PaintBox = nullptr;
    TBMMPoint m_MMPoint;
    int m_MMXmax = 0;
    int m_MMYmax = 0;
    // Read after OK: millimetres and degrees.
    int m_MMLen = 0;
    int m_Angle = 0;

    TQorEnhEdit* enhMLength = nullptr;
    QComboBox* cmbGrad = nullptr;
    QLabel* lblMLengthInfo = nullptr;
    // The compass of directions; each carries its angle.
    QList<QPushButton*> DirectionButtons;

protected:
    bool IsInputValid() override;
    void BeforeShow() override;

private:
    double fMLengthMin = 0;
};
