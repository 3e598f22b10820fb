#pragma once
// The dialogs the drawing objects open, shown next to the handle they were opened from.

#include "zones/cad/QorObjects.h"

class QWidget;
class TQorPaintBox;

// Puts the dialog's top-left corner at the handle's square + (5, 5) on the surface, moved up or
// left so that it ends inside the screen's available area.
void PlaceDialogAtHandle(QWidget* dialog, const QWidget* surface, const QPoint& aHandle);

class TQorDialogeUi : public IQorDialoge {
public:
    // The dialogs open over the surface, next to the handle.
    explicit TQorDialogeUi(QWidget* aSurface) : fPaintBox(aSurface) {}

    bool PointPosition(const QPoint& aHandle, int& aMMX, int& aMMY, int aMMXmax, int aMMYmax) override;
    bool AddLine(const QPoint& aHandle, const TQorCalc& aCalc, const TQorPaintBoxState& aPaintBox,
                 const TBMMPoint& aMMPoint, int aMMXmax, int aMMYmax, int& aMMLen, int& aAngle) override;
    bool MovePoly(const QPoint& aHandle, TModeMovePoly aMode, const TBMMPoint& aMMBasePoint, int aMMDeltaX1,
                  int aMMDeltaX2, int aMMDeltaY1, int aMMDeltaY2, int& aMMDeltaX, int& aMMDeltaY) override;

private:
    QWidget* fPaintBox;
};
