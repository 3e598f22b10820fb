#include "zones/cad/ui/QorDialoge.h"

#include "zones/cad/ui/QorAddLine.h"
#include "zones/cad/ui/QorMovePoly.h"
#include "zones/cad/ui/QorPaintBox.h"
#include "zones/cad/ui/QorSetPosition.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void PlaceDialogAtHandle(QWidget* dialog, const QWidget* surface, const QPoint& aHandle)
{
    dialog->adjustSize();
    QPoint pos = surface ? surface->mapToGlobal(aHandle + QPoint(5, 5)) : aHandle + QPoint(5, 5);
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = dialog->frameGeometry().size();
        pos.setX(std::max(area.left(), std::min(pos.x(), area.right() + 1 - size.width())));
        pos.setY(std::max(area.top(), std::min(pos.y(), area.bottom() + 1 - size.height())));
    }
    dialog->move(pos);
}

bool TQorDialogeUi::PointPosition(const QPoint& aHandle, int& aMMX, int& aMMY, int aMMXmax, int aMMYmax)
{
    TfrmQorSetPosition dialog(fPaintBox);
    dialog.m_MMX = aMMX;
    dialog.m_MMY = aMMY;
    dialog.m_MMXmax = aMMXmax;
    dialog.m_MMYmax = aMMYmax;
    PlaceDialogAtHandle(&dialog, fPaintBox, aHandle);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    aMMX = dialog.m_MMX;
    aMMY = dialog.m_MMY;
    return true;
}

bool TQorDialogeUi::AddLine(const QPoint& aHandle, const TQorCalc& aCalc, const TQorPaintBoxState& aPaintBox,
                            const TBMMPoint& aMMPoint, int aMMXmax, int aMMYmax, int& aMMLen, int& aAngle)
{
    TfrmQorAddLine dialog(fPaintBox);
    dialog.m_Calc = &aCalc;
    dialog.m_PaintBox = &aPaintBox;
    dialog.m_MMPoint = aMMPoint;
    dialog.m_MMXmax = aMMXmax;
    dialog.m_MMYmax = aMMYmax;
    PlaceDialogAtHandle(&dialog, fPaintBox, aHandle);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    aMMLen = dialog.m_MMLen;
    aAngle = dialog.m_Angle;
    return true;
}

bool TQorDialogeUi::MovePoly(const QPoint& aHandle, TModeMovePoly aMode, const TBMMPoint& aMMBasePoint,
                             int aMMDeltaX1, int aMMDeltaX2, int aMMDeltaY1, int aMMDeltaY2, int& aMMDeltaX,
                             int& aMMDeltaY)
{
    TfrmQorMovePoly dialog(fPaintBox);
    dialog.m_Mode = aMode;
    dialog.m_MMBasePoint = aMMBasePoint;
    dialog.m_MMDeltaX1 = aMMDeltaX1;
    dialog.m_MMDeltaX2 = aMMDeltaX2;
    dialog.m_MMDeltaY1 = aMMDeltaY1;
    dialog.m_MMDeltaY2 = aMMDeltaY2;
    PlaceDialogAtHandle(&dialog, fPaintBox, aHandle);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    aMMDeltaX = dialog.m_MMDeltaX;
    aMMDeltaY = dialog.m_MMDeltaY;
    return true;
}
