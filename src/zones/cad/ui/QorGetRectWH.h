#pragma once
// "Breite x Höhe": width and height of a rectangle or a window, and where it is placed.

#include "zones/cad/QorDialogChecks.h"
#include "zones/cad/ui/QorBasic.h"

class QCheckBox;
class QLabel;
class TQorEnhEdit;
class TQorPaintBoxState;

class TfrmQorGetRectWH : public TfrmQorBasic {
    Q_OBJECT
public:
    explicit TfrmQorGetRectWH(QWidget* parent = nullptr);

    // Set before showing.
    const TQorPaintBoxState* m_PaintBox = nullptr;  // grid, scale and parent size
    TModeGetRectWH m_Mode = grStandard;
    int m_MMWidthMax = 0;
    int m_MMHeightMax = 0;
    // Read after OK: millimetres.
    int m_MMWidth = 0;
    int m_MMHeight = 0;
    int m_MMTop = 0;
    int m_MMLeft = 0;

    QLabel* lblPrompt = nullptr;
    QLabel* lblMWidthInfo = nullptr;
    QLabel* lblMHeightInfo = nullptr;
    TQorEnhEdit* enhMWidth = nullptr;
    TQorEnhEdit* enhMHeight = nullptr;
    QCheckBox* chkInside = nullptr;  // shown by the caller when a rectangle is added

protected:
    bool IsInputValid() override;
    void BeforeShow() override;

private:
    TGetRectWHInput input() const;

    double fMWidthMin = 0;
    double fMWidthMax = 0;
    double fMHeightMin = 0;
    double fMHeightMax = 0;
};
