#pragma once
// "Punkt positionieren": the exact position of a point in metres.

#include "zones/cad/ui/QorBasic.h"

class QLabel;
class TQorEnhEdit;

class TfrmQorSetPosition : public TfrmQorBasic {
    Q_OBJECT
public:
    explicit TfrmQorSetPosition(QWidget* parent = nullptr);

    // Millimetres: set before showing, read after OK.
    int m_MMX = 0;
    int m_MMY = 0;
    int m_MMXmax = 0;
    int m_MMYmax = 0;

    QLabel* lblMXaktuell = nullptr;
    QLabel* lblMYaktuell = nullptr;
    QLabel* lblMXmax = nullptr;
    QLabel* lblMYmax = nullptr;
    TQorEnhEdit* enhMX = nullptr;
    TQorEnhEdit* enhMY = nullptr;

protected:
    bool IsInputValid() override;
    void BeforeShow() override;
};
