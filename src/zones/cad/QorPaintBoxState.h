#pragma once
// The drawing surface without its window: the drawing configuration with its mirrors and change
// events, the scale of millimetres per pixel, the scale line, the grid step, and the painting of
// background, grid and scale box onto any painter.

#include "platform/cadgeom/QorTypes.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QPainter;
class IQorDialoge;

// A Windows colour value (red in the low byte) as a painter's colour.
QColor QorColor(TBColor color);

class TQorPaintBoxState {
public:
    TQorPaintBoxState();

    // Reading returns a copy; writing applies the whole record through the setters in a fixed
    // order, so the change events see each difference once.
    TBConfig Config() const { return fConfig; }
    void SetConfig(const TBConfig& config);

    TBColor BrushColor() const { return fBrushColor; }
    void SetBrushColor(TBColor value);
    TBColor PenColor() const { return fPenColor; }
    void SetPenColor(TBColor value);
    TBColor PenColorActive() const { return fPenColorActive; }
    void SetPenColorActive(TBColor value);
    bool Dimensioning() const { return fDimensioning; }
    void SetDimensioning(bool value);
    bool InnerPolygonVisible() const { return fInnerPolygonVisible; }
    void SetInnerPolygonVisible(bool value);
    bool OuterPolygonVisible() const { return fOuterPolygonVisible; }
    void SetOuterPolygonVisible(bool value);
    bool SquareSkylightsOnly() const { return fSquareSkylightsOnly; }
    void SetSquareSkylightsOnly(bool value);
    bool ScaleLineVisible() const { return fScaleLineVisible; }
    void SetScaleLineVisible(bool value);
    bool Rasterize() const { return fRasterize; }
    void SetRasterize(bool value);
    bool GridVisible() const { return fGridVisible; }
    void SetGridVisible(bool value);
    int ScalePX2MM() const { return fScalePX2MM; }
    void SetScalePX2MM(int value);
    TBGridRaster GridRaster() const { return fGridRaster; }
    void SetGridRaster(const TBGridRaster& value) { fGridRaster = value; }
    TBScaleLine ScaleLine() const { return fScaleLine; }

    // Pixels to millimetres and back; a scale below 1 counts as 1, as a stored configuration
    // may hold 0.
    TBMMPoint Point2MMPoint(const QPoint& aPoint) const;
    QPoint MMPoint2Point(const TBMMPoint& aMMPoint) const;

    static TBScaleLine ScaleLineFor(int scalePX2MM);
    static TBGridRaster GridRasterFor(int scalePX2MM);
    // "B=…m H=…m": the size of a client of the given pixels in metres.
    QString SizeText(const QSize& client) const;

    // Background, grid dots and scale box of a client of the given size, limited to the exposed
    // rectangle.
    void Paint(QPainter& painter, const QSize& client, const QRect& exposed) const;

    // Client size of the surface's parent in pixels; the drawing objects take their maxima from
    // it. The widget keeps it up to date.
    int ParentWidth() const { return fParentSize.width(); }
    int ParentHeight() const { return fParentSize.height(); }
    void SetParentSize(const QSize& size) { fParentSize = size; }

    // The dialogs the drawing objects open; none answers false.
    IQorDialoge* Dialoge() const { return fDialoge; }
    void SetDialoge(IQorDialoge* dialoge) { fDialoge = dialoge; }

    std::function<void()> OnBrushColorChanged;
    std::function<void()> OnPenColorChanged;
    std::function<void()> OnPenColorActiveChanged;
    std::function<void()> OnDimensioningChanged;
    // The visible drawing changed (grid or scale line switched).
    std::function<void()> OnInvalidate;

private:
    int effectiveScale() const { return fConfig.ScalePX2MM < 1 ? 1 : fConfig.ScalePX2MM; }
    void paintGrid(QPainter& painter, const QSize& client, const QRect& exposed) const;
    void paintScaleBox(QPainter& painter, const QSize& client) const;

    TBConfig fConfig;
    TBGridRaster fGridRaster;
    TBScaleLine fScaleLine;
    bool fScaleLineVisible = false;
    bool fRasterize = false;
    bool fGridVisible = false;
    int fScalePX2MM = 0;
    TBColor fBrushColor = 0;
    TBColor fPenColor = 0;
    TBColor fPenColorActive = 0;
    bool fDimensioning = false;
    bool fInnerPolygonVisible = false;
    bool fOuterPolygonVisible = false;
    bool fSquareSkylightsOnly = false;
    QSize fParentSize;
    IQorDialoge* fDialoge = nullptr;
};
