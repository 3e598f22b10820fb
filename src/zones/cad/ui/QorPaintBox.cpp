#include "zones/cad/ui/QorPaintBox.h"

#include <QPaintEvent>
#include <QPainter>

TQorPaintBox::TQorPaintBox(QWidget* parent) : QWidget(parent)
{
    fState.OnInvalidate = [this] { update(); };
}

int TQorPaintBox::ParentWidth() const
{
    return parentWidget() ? parentWidget()->contentsRect().width() : width();
}

int TQorPaintBox::ParentHeight() const
{
    return parentWidget() ? parentWidget()->contentsRect().height() : height();
}

void TQorPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    fState.Paint(painter, size(), event->rect());
    if (OnPaint)
        OnPaint(painter, event->rect());
}
