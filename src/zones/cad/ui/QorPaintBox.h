#pragma once
// The CAD editor's drawing surface: a widget that owns the drawing configuration and paints
// background, grid and scale box before its owner paints the drawing.

#include "zones/cad/QorPaintBoxState.h"

#include <QWidget>
#include <functional>
#include <memory>

class TQorDialogeUi;

class TQorPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TQorPaintBox(QWidget* parent = nullptr);
    ~TQorPaintBox() override;

    TQorPaintBoxState& State() { return fState; }
    const TQorPaintBoxState& State() const { return fState; }

    TBConfig Config() const { return fState.Config(); }
    void SetConfig(const TBConfig& config) { fState.SetConfig(config); }
    int ScalePX2MM() const { return fState.ScalePX2MM(); }
    TBGridRaster GridRaster() const { return fState.GridRaster(); }
    TBMMPoint Point2MMPoint(const QPoint& p) const { return fState.Point2MMPoint(p); }
    QPoint MMPoint2Point(const TBMMPoint& p) const { return fState.MMPoint2Point(p); }
    // Client size of the parent, or of the box itself when it has none.
    int ParentWidth() const;
    int ParentHeight() const;

    // Paints at once, without waiting for the next paint event.
    void FullRepaint() { repaint(); }

    // The owner's drawing, after background, grid and scale box.
    std::function<void(QPainter&, const QRect& exposed)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The drawing objects read the parent's size from the state.
    void syncParentSize();

    TQorPaintBoxState fState;
    std::unique_ptr<TQorDialogeUi> fDialoge;
    QWidget* fWatchedParent = nullptr;
};
