#pragma once
// "Polygon verschieben" / "Fenster verschieben": a shift given as the new position of the active
// point or as a relative move of all points.

#include "platform/cadgeom/QorTypes.h"
#include "zones/cad/QorDialogChecks.h"
#include "zones/cad/ui/QorBasic.h"

class QLabel;
class QRadioButton;
class TQorEnhEdit;

class TfrmQorMovePoly : public TfrmQorBasic {
    Q_OBJECT
public:
    explicit TfrmQorMovePoly(QWidget* parent = nullptr);

    // Set before showing: the base point and the allowed shift range in millimetres.
    TModeMovePoly m_Mode = mpStandard;
    TBMMPoint m_MMBasePoint;
    int m_MMDeltaX1 = 0;
    int m_MMDeltaX2 = 0;
    int m_MMDeltaY1 = 0;
    int m_MMDeltaY2 = 0;
    // Read after OK.
    int m_MMDeltaX = 0;
    int m_MMDeltaY = 0;

    QRadioButton* rbSetPosition = nullptr;
    QRadioButton* rbUseDelta = nullptr;
    QLabel* lblSetPosition = nullptr;
    QLabel* lblUseDelta = nullptr;
    QLabel* lblPrompt2 = nullptr;
    QLabel* lblMXaktuell = nullptr;
    QLabel* lblMYaktuell = nullptr;
    QLabel* lblMXmax = nullptr;
    QLabel* lblMYmax = nullptr;
    QLabel* lblDeltaMXmax = nullptr;
    QLabel* lblDeltaMYmax = nullptr;
    TQorEnhEdit* enhMX = nullptr;
    TQorEnhEdit* enhMY = nullptr;
    TQorEnhEdit* enhDeltaMX = nullptr;
    TQorEnhEdit* enhDeltaMY = nullptr;

protected:
    bool IsInputValid() override;
    void BeforeShow() override;

private:
    void rbClick();

    QList<QWidget*> m_absolute;
    QList<QWidget*> m_relative;
};
