#include "zones/cad/ui/QorPaintBox.h"

#include "zones/cad/ui/QorDialoge.h"

#include <QPaintEvent>
#include <QPainter>

TQorPaintBox::TQorPaintBox(QWidget* parent) : QWidget(parent)
{
    fState.OnInvalidate = [this] { update(); };
    fDialoge = std::make_unique<TQorDialogeUi>(this);
    fState.SetDialoge(fDialoge.get());
    syncParentSize();
}

TQorPaintBox::~TQorPaintBox()
{
    fState.SetDialoge(nullptr);
    fState.OnInvalidate = nullptr;
}

void TQorPaintBox::syncParentSize()
{
    if (fWatchedParent != parentWidget()) {
        if (fWatchedParent)
            fWatchedParent->removeEventFilter(this);
        fWatchedParent = parentWidget();
        if (fWatchedParent)
            fWatchedParent->installEventFilter(this);
    }
    fState.SetParentSize(QSize(ParentWidth(), ParentHeight()));
}

bool TQorPaintBox::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Resize)
        syncParentSize();
    return QWidget::event(event);
}

bool TQorPaintBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fWatchedParent && event->type() == QEvent::Resize)
        fState.SetParentSize(QSize(ParentWidth(), ParentHeight()));
    return QWidget::eventFilter(watched, event);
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
