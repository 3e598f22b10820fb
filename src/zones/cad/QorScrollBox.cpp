/*
 * Holds the walls, windows and lines of a 2D drawing in millimetres and turns mouse and key input
 * into edits on them. A press is first tested against the corner handles of activated objects and
 * then against the canvas; the draw mode decides what it means. While a drag runs, only two helper
 * handles and a list of rubber band lines change, and the object itself is altered on release, so
 * a drag can be dropped without undoing anything. Lines and polygons are owned here and share one
 * paint box for scale, colours and grid, while callers learn of changes through optional
 * callbacks. Context menus are not opened here: a press leaves a request that the caller collects
 * and later answers with the chosen item.
 */
#include "zones/cad/QorScrollBox.h"

#include "platform/cadgeom/QorCalc.h"

#include <QtGlobal>
#include <algorithm>
#include <climits>

namespace {

// Upper limit for both canvas sides in pixels. It is applied last, so it also wins over a larger
// client area.
constexpr int kMaxCanvas = 32767;
// A handle counts as hit within this many pixels of its centre (its square is 7 pixels wide).
constexpr int kHandleDelta = 3;
// Shortest line that is kept, measured on screen and not in millimetres. At 10 mm per pixel this
// is 80 mm; when zoomed in, shorter lines can be drawn.
constexpr int kMinLinePixels = 8;

bool isWindow(const TQorPolygon* p) { return p->PolyType() == ptWallWindow || p->PolyType() == ptCeilingWindow; }

}  // namespace

TQorScrollBox::TQorScrollBox(const TQorCalc* aCalc)
    : fCalc(aCalc),
      fPickPointAnf(std::make_unique<TQorPickPoint>(&fPaintBox, aCalc)),
      fPickPointMov(std::make_unique<TQorPickPoint>(&fPaintBox, aCalc))
{
    // The first configuration is applied before the paint box callbacks are assigned, so those
    // callbacks take no part in this start-up pass.
    TBConfig c;
    SetConfigDefaults(c);
    SetConfig(c);
    fPaintBox.OnInvalidate = [this] { invalidate(); };
    fPaintBox.OnPenColorChanged = [this] {
        const TBColor pen = fPaintBox.PenColor();
        for (const auto& l : fQorLines)
            l->SetColor(pen);
        for (const auto& p : fQorPolygons)
            p->SetColor(pen);
    };
    // A line whose colour differs from the normal pen colour is taken to be highlighted, and only
    // such lines receive the new active colour.
    fPaintBox.OnPenColorActiveChanged = [this] {
        const TBColor pen = fPaintBox.PenColor();
        for (const auto& p : fQorPolygons)
            for (int i = 0; i < p->LineCount(); ++i)
                if (p->GetLineByIdx(i)->Color() != pen)
                    p->GetLineByIdx(i)->SetColor(fPaintBox.PenColorActive());
    };
    fPaintBox.OnDimensioningChanged = [this] {
        const bool on = fPaintBox.Dimensioning();
        for (const auto& l : fQorLines)
            l->SetShowLineLength(on);
        for (const auto& p : fQorPolygons)
            p->SetShowLineLength(on);
    };
}

TQorScrollBox::~TQorScrollBox()
{
    // The callback captures this object, so it is cut before the drawing objects go. They were
    // built with a pointer to the paint box and are therefore destroyed while it still exists.
    fPaintBox.OnInvalidate = nullptr;
    fQorPolygons.clear();
    fQorLines.clear();
}

void TQorScrollBox::invalidate()
{
    if (OnInvalidate)
        OnInvalidate();
}

// The paint box must receive the configuration first, because the canvas size set further down is
// computed from its configuration and scale.
void TQorScrollBox::SetConfig(const TBConfig& config)
{
    fPaintBox.SetConfig(config);
    fPickPointAnf->SetColor(config.ColorPPNormal);
    fPickPointMov->SetColor(config.ColorPPPopup);
    for (const auto& p : fQorPolygons) {
        p->SetColor(config.PenColor);
        // Ceiling windows take their handle colour from the skylight setting. DrawWindowByDialog
        // makes the same choice for new windows, so both places have to change together.
        if (p->PolyType() == ptCeilingWindow)
            p->SetPickPointColor(config.SquareSkylightsOnly ? config.ColorPPWWindow : config.ColorPPCWindow);
    }
    fPaintBox.SetParentSize(QSize(CanvasWidth(), CanvasHeight()));
    invalidate();
}

// Setting the mode that is already active returns early and keeps the current activation. A real
// change deactivates all objects, since handles are only hit on activated ones.
void TQorScrollBox::SetDrawMode(TBDrawMode value)
{
    if (value == fDrawMode)
        return;
    fDrawMode = value;
    DeactivateAllQorObjects();
}

void TQorScrollBox::SetClientSize(const QSize& size)
{
    fClientSize = size;
    fPaintBox.SetParentSize(QSize(CanvasWidth(), CanvasHeight()));
}

int TQorScrollBox::CanvasWidth() const
{
    // The scale is the number of millimetres per pixel, and the lower bound of 1 prevents a
    // division by zero. With a configured 20 m and a scale of 10, the side is 20 * 1000 / 10 =
    // 2000 pixels; a client area 2500 pixels wide raises it to 2500.
    const int scale = std::max(1, fPaintBox.ScalePX2MM());
    const int side = QorRound(fPaintBox.Config().CanvasMWidth * 1000.0 / scale);
    return std::min(kMaxCanvas, std::max(side, fClientSize.width()));
}

int TQorScrollBox::CanvasHeight() const
{
    const int scale = std::max(1, fPaintBox.ScalePX2MM());
    // The height uses the same configured length as the width, so the canvas is square until the
    // client area exceeds that length in one direction.
    const int side = QorRound(fPaintBox.Config().CanvasMWidth * 1000.0 / scale);
    return std::min(kMaxCanvas, std::max(side, fClientSize.height()));
}

// Each callback runs only when its position changes, and the new value is stored beforehand. A
// handler that sets the same position again therefore ends the exchange instead of looping.
void TQorScrollBox::SetScrollPos(int aHPos, int aVPos)
{
    if (aHPos != fHScrollPos) {
        fHScrollPos = aHPos;
        if (OnHScroll)
            OnHScroll(this, aHPos);
    }
    if (aVPos != fVScrollPos) {
        fVScrollPos = aVPos;
        if (OnVScroll)
            OnVScroll(this, aVPos);
    }
}

void TQorScrollBox::ScrollHome() { SetScrollPos(0, 0); }

// Returns null for an index out of range. The drag code relies on this, because fCurIdx is -1
// while no polygon is being dragged.
TQorPolygon* TQorScrollBox::Polygon(int aIdx) const
{
    return aIdx >= 0 && aIdx < PolygonCount() ? fQorPolygons[aIdx].get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Objects

TQorPolygon* TQorScrollBox::PolygonAdd()
{
    // The list owns the polygon through a unique_ptr. When the list grows only the owning pointers
    // move, so the raw pointer returned here stays valid until the polygon is deleted.
    auto poly = std::make_unique<TQorPolygon>(&fPaintBox, fCalc);
    // Mouse input reaches the polygon's handles through the hit test here.
    TQorPolygon* raw = poly.get();
    raw->SetColor(fPaintBox.PenColor());
    raw->SetShowLineLength(fPaintBox.Dimensioning());
    fQorPolygons.push_back(std::move(poly));
    // The ID is set after the insertion and so counts from 1. DrawWindowByDialog replaces it with
    // a number that counts windows only.
    raw->SetID(PolygonCount());
    bindActions(raw);
    return raw;
}

TQorLLine* TQorScrollBox::LineAdd(const TBMMPoint& aMMPoint1, const TBMMPoint& aMMPoint2)
{
    auto line = std::make_unique<TQorLLine>(&fPaintBox, fCalc, aMMPoint1, aMMPoint2, false);
    line->SetColor(fPaintBox.PenColor());
    line->SetShowLineLength(fPaintBox.Dimensioning());
    TQorLLine* raw = line.get();
    fQorLines.push_back(std::move(line));
    bindActions(raw);
    return raw;
}

void TQorScrollBox::hideHandles()
{
    fPickPointAnf->SetVisible(false);
    fPickPointMov->SetVisible(false);
    fBands.clear();
}

// Empties the drawing and ends a drag in progress. endDrag matters here because fCapture and
// fPickPointFix may point to handles that belonged to the objects just destroyed.
void TQorScrollBox::Reset()
{
    DeactivateAllQorObjects();
    fQorLines.clear();
    fQorPolygons.clear();
    DisplayTextReset();
    hideHandles();
    endDrag();
    invalidate();
}

void TQorScrollBox::DeleteActivatedObject()
{
    DeleteActivatedLine();
    DeleteActivatedPolygon();
}

void TQorScrollBox::DeleteActivatedLine()
{
    // Stops after the first activated line, since the deletion shifts the indices behind it.
    for (int i = 0; i < LineCount(); ++i)
        if (fQorLines[i]->Activated()) {
            DeleteLineByIdx(i);
            return;
        }
}

void TQorScrollBox::DeleteActivatedPolygon()
{
    // In fenestration mode polygon 0 is the wall that carries the windows, so the search starts at
    // 1 and the wall cannot be deleted this way.
    for (int i = fFenestrationMode ? 1 : 0; i < PolygonCount(); ++i)
        if (fQorPolygons[i]->Activated()) {
            DeletePolygonByIdx(i);
            return;
        }
}

void TQorScrollBox::DeleteLineByIdx(int aIdx)
{
    if (aIdx < 0 || aIdx >= LineCount())
        return;
    fQorLines[aIdx]->SetActivated(false);
    fQorLines.erase(fQorLines.begin() + aIdx);
    invalidate();
}

void TQorScrollBox::DeletePolygonByIdx(int aIdx)
{
    if (aIdx < 0 || aIdx >= PolygonCount())
        return;
    fQorPolygons[aIdx]->SetActivated(false);
    fQorPolygons.erase(fQorPolygons.begin() + aIdx);
    // Erasing shifts the later polygons down by one, so an index remembered for a drag could name
    // the wrong polygon afterwards.
    fCurIdx = -1;
    invalidate();
}

void TQorScrollBox::DeleteLineByDelFlag()
{
    // Runs backwards so that each deletion shifts only lines that have already been checked.
    for (int i = LineCount() - 1; i >= 0; --i)
        if (fQorLines[i]->ToDelete())
            DeleteLineByIdx(i);
}

void TQorScrollBox::DeactivateAllQorObjects()
{
    for (const auto& l : fQorLines)
        l->SetActivated(false);
    for (const auto& p : fQorPolygons)
        p->SetActivated(false);
    fCurIdx = -1;
}

// Replaces the whole drawing, unlike DrawRectangle, which adds to it. The box keeps ownership of
// the returned polygon, and the pointer ends with the next Reset or deletion.
TQorPolygon* TQorScrollBox::DrawPolygon(const TBMMPointArr& aMMPointArr, bool aInvalidate)
{
    Reset();
    TQorPolygon* poly = PolygonAdd();
    poly->DrawPoly(aMMPointArr);
    if (aInvalidate)
        invalidate();
    if (OnDrawPolygon)
        OnDrawPolygon(this);
    return poly;
}

TQorPolygon* TQorScrollBox::DrawRectangle(const TBMMPoint& aMMPoint1, const TBMMPoint& aMMPoint2,
                                          const TBMMPoint& aMMPoint3, const TBMMPoint& aMMPoint4)
{
    TQorPolygon* poly = PolygonAdd();
    poly->DrawRectangle(aMMPoint1, aMMPoint2, aMMPoint3, aMMPoint4);
    invalidate();
    if (OnDrawPolygon)
        OnDrawPolygon(this);
    return poly;
}

// Returns null when no dialog callback is set or the dialog reports false. Reset runs only after
// the dialog has succeeded, so cancelling leaves the present drawing untouched.
TQorPolygon* TQorScrollBox::DrawRectangleByDialog()
{
    if (!GetRectWHDialog)
        return nullptr;
    const int scale = fPaintBox.ScalePX2MM();
    int left = 0, top = 0, width = 0, height = 0;
    // The dialog works in millimetres, so the client area is converted first: 800 pixels at 10 mm
    // per pixel are passed as 8000.
    if (!GetRectWHDialog(grStandard, scale * fClientSize.width(), scale * fClientSize.height(), left, top, width,
                         height))
        return nullptr;
    Reset();
    TQorPolygon* poly = PolygonAdd();
    poly->DrawRectangle(BMMPoint(left, top), width, height);
    invalidate();
    if (OnDrawPolygon)
        OnDrawPolygon(this);
    return poly;
}

// Needs at least one existing polygon. The position from the dialog is overwritten in both
// branches, so only the width and height it returns have an effect, and the window starts out
// centred.
TQorPolygon* TQorScrollBox::DrawWindowByDialog(int aWallMMWidth, int aWallMMHeight)
{
    if (fQorPolygons.empty() || !GetRectWHDialog)
        return nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    if (!GetRectWHDialog(grDrawWindow, aWallMMWidth, aWallMMHeight, left, top, width, height))
        return nullptr;
    TQorPolygon* poly = nullptr;
    if (fFenestrationMode) {
        // Centres the window on the wall, with Y growing downwards from the top. For a wall of
        // 5000 x 2500 with its bottom left at (0, 3000) and a window of 1000 x 1200, left is 2000
        // and top is 3000 - 650 - 1200 = 1150, which leaves 650 above and below.
        const TBMMPoint bl = fQorPolygons[0]->MMBottomLeft();
        left = bl.X + (aWallMMWidth - width) / 2;
        top = bl.Y - (aWallMMHeight - height) / 2 - height;
        poly = PolygonAdd();
        poly->SetPolyType(ptWallWindow);
    } else {
        const int scale = fPaintBox.ScalePX2MM();
        left = (scale * fClientSize.width() - width) / 2;
        top = (scale * fClientSize.height() - height) / 2;
        poly = PolygonAdd();
        poly->SetPolyType(ptCeilingWindow);
        const TBConfig c = fPaintBox.Config();
        poly->SetPickPointColor(c.SquareSkylightsOnly ? c.ColorPPWWindow : c.ColorPPCWindow);
    }
    poly->DrawRectangle(BMMPoint(left, top), width, height);
    // The new polygon already has its window type and is counted too, so the first window gets ID
    // 1 even though the list also holds the surface around it.
    int windows = 0;
    for (const auto& p : fQorPolygons)
        if (isWindow(p.get()))
            ++windows;
    poly->SetID(windows);
    invalidate();
    if (OnDrawPolygon)
        OnDrawPolygon(this);
    return poly;
}

TQorPolygon* TQorScrollBox::GetActivatedPolygon() const
{
    for (const auto& p : fQorPolygons)
        if (p->Activated())
            return p.get();
    return nullptr;
}

// Gives a result only while a four-sided polygon is activated and a stretch is running, because
// fPickPointFix is set for that kind of drag alone.
TQorPickPoint* TQorScrollBox::GetActivatedFixPoint() const
{
    const TQorPolygon* p = GetActivatedPolygon();
    return p && p->LineCount() == 4 ? fPickPointFix : nullptr;
}

// Only the texts are emptied; position, colour and font stay in the slots until DisplayText
// overwrites them.
void TQorScrollBox::DisplayTextReset()
{
    for (auto& t : fDisplayText)
        t.Text.clear();
}

void TQorScrollBox::DisplayText(int aIdx, int aX, int aY, TBColor aFontColor, int aFontHeight,
                                TBFontStyles aFontStyles, const QString& aText)
{
    // There are ten text slots, 0 to 9. Other indices are ignored without a redraw.
    if (aIdx < 0 || aIdx > 9)
        return;
    fDisplayText[aIdx] = TBDisplayText{aX, aY, aFontColor, aFontHeight, aFontStyles, aText};
    invalidate();
}

void TQorScrollBox::Testmethode()
{
    // Replaces the current drawing with a fixed room of five corners. Walls 0, 2 and 4 become
    // outer walls, and all of them get the same thickness.
    Reset();
    TQorPolygon* poly = PolygonAdd();
    poly->DrawPoly(TBMMPointArr{BMMPoint(1000, 1000), BMMPoint(7000, 1000), BMMPoint(7000, 4000),
                                BMMPoint(4000, 3000), BMMPoint(1000, 4000)});
    poly->SetRoomHeight(3);
    for (int i = 0; i < poly->LineCount(); ++i) {
        TQorGLine* l = poly->GetLineByIdx(i);
        l->SetIsOuterWall(i % 2 == 0);
        l->SetThickness(0.35);
    }
    invalidate();
}

// ---------------------------------------------------------------------------------------------
// Snapping and placement

int TQorScrollBox::SnapToGrid(int aMM) const
{
    // Rounds to the nearest multiple of the grid step, and a step of zero or less switches
    // snapping off. With a step of 50, 120 leaves 20 and becomes 100, while 125 leaves 25 and
    // becomes 150.
    const int s = fPaintBox.GridRaster().iMM;
    if (s <= 0)
        return aMM;
    int r = aMM % s;
    // In C++ the remainder of a negative number is negative or zero, so it is moved into the range
    // 0 to s - 1. With a step of 50, -20 gives -20 + 50 = 30 and snaps to 0.
    if (r < 0)
        r += s;
    if (r == 0)
        return aMM;
    return r < QorRound(s / 2.0) ? aMM - r : aMM + s - r;
}

TBMMPoint TQorScrollBox::MousePosition(const QPoint& aPos, Qt::KeyboardModifiers shift) const
{
    // This is the position reported to the mouse callbacks. Ctrl or the raster setting snaps it to
    // the grid; Shift alone does not, since the 45 degree rule needs an anchor and is handled in
    // placeHandle.
    TBMMPoint mm = fPaintBox.Point2MMPoint(aPos);
    if ((shift & Qt::ControlModifier) || fPaintBox.Rasterize()) {
        mm.X = SnapToGrid(mm.X);
        mm.Y = SnapToGrid(mm.Y);
    }
    return mm;
}

bool TQorScrollBox::nearBorder(const QPoint& p) const
{
    return p.x() <= 3 || p.y() <= 3 || p.x() >= CanvasWidth() - 3 || p.y() >= CanvasHeight() - 3;
}

// Moves a helper handle to the target under the rules of the modifier keys. Shift takes precedence
// over Ctrl and aligns the target relative to the anchor; Ctrl or the raster setting snaps to the
// grid only. Callers without a meaningful anchor pass the target twice and leave Shift out of the
// flags.
bool TQorScrollBox::placeHandle(TQorPickPoint* aHandle, const TBMMPoint& aAnchor, const TBMMPoint& aTarget,
                                Qt::KeyboardModifiers aFlags)
{
    TBMMPoint t = aTarget;
    if (aFlags & Qt::ShiftModifier) {
        // The aligned point is snapped afterwards, so the final point lies on the grid. It can be
        // some way from the mouse, hence the separate border test; on failure the handle keeps its
        // last position.
        const QPoint r = fCalc->GetRasterPoint45(aAnchor.X, aAnchor.Y, aTarget.X, aTarget.Y);
        t = BMMPoint(SnapToGrid(r.x()), SnapToGrid(r.y()));
        if (nearBorder(fPaintBox.MMPoint2Point(t)))
            return false;
    } else if ((aFlags & Qt::ControlModifier) || fPaintBox.Rasterize()) {
        t = BMMPoint(SnapToGrid(aTarget.X), SnapToGrid(aTarget.Y));
    }
    aHandle->SetMMPoint(t);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Hit tests

TQorPickPoint* TQorScrollBox::hitHandle(const QPoint& aPos) const
{
    // Handles react only in the two editing modes and only on activated objects. In the drawing
    // modes the result is null, so a press always reaches the canvas there.
    if (fDrawMode == dmHandleLine)
        for (const auto& l : fQorLines)
            if (l->Activated())
                for (TQorPickPoint* pp : {l->PickPoint1(), l->PickPoint2()})
                    if (pp->Visible() && pp->PointHits(aPos, kHandleDelta))
                        return pp;
    if (fDrawMode == dmHandlePolygon)
        for (const auto& p : fQorPolygons)
            if (p->Activated() && !p->ReadOnly())
                for (int i = 0; i < p->LineCount(); ++i) {
                    TQorPickPoint* pp = p->GetLineByIdx(i)->PickPoint1();
                    if (pp->Visible() && pp->PointHits(aPos, kHandleDelta))
                        return pp;
                }
    return nullptr;
}

// Returns the lowest matching index, so of two overlapping polygons the one earlier in the list is
// hit. Fenestration mode passes 1 as the start to keep the surrounding wall out of the test.
int TQorScrollBox::hitPolygon(const QPoint& aPos, int aFrom) const
{
    for (int i = std::max(0, aFrom); i < PolygonCount(); ++i) {
        const TQorPolygon* p = fQorPolygons[i].get();
        if (p->Visible() && (p->PointHits(aPos) >= 0 || p->PointIsInside(aPos)))
            return i;
    }
    return -1;
}

int TQorScrollBox::hitLine(const QPoint& aPos) const
{
    for (int i = 0; i < LineCount(); ++i)
        if (fQorLines[i]->Visible() && fQorLines[i]->PointHits(aPos))
            return i;
    return -1;
}

TQorPolygon* TQorScrollBox::polygonOfHandle(const TQorPickPoint* aHandle) const
{
    for (const auto& p : fQorPolygons)
        for (int i = 0; i < p->LineCount(); ++i)
            if (p->GetLineByIdx(i)->PickPoint1() == aHandle || p->GetLineByIdx(i)->PickPoint2() == aHandle)
                return p.get();
    return nullptr;
}

TQorLLine* TQorScrollBox::lineOfHandle(const TQorPickPoint* aHandle) const
{
    for (const auto& l : fQorLines)
        if (l->PickPoint1() == aHandle || l->PickPoint2() == aHandle)
            return l.get();
    return nullptr;
}

bool TQorScrollBox::ClosedChainThrough(const TBMMPoint& aMMPoint) const
{
    // Walk from the point along lines that share an end until the walk returns or stops.
    std::vector<bool> used(fQorLines.size(), false);
    // Each line is used once, which keeps the walk from turning back along the line it came by and
    // limits the number of steps.
    TBMMPoint at = aMMPoint;
    for (size_t step = 0; step <= fQorLines.size(); ++step) {
        bool moved = false;
        for (size_t i = 0; i < fQorLines.size(); ++i) {
            if (used[i])
                continue;
            const TQorLLine* l = fQorLines[i].get();
            if (SameBMMPoint(l->MMPoint1(), at) || SameBMMPoint(l->MMPoint2(), at)) {
                used[i] = true;
                at = SameBMMPoint(l->MMPoint1(), at) ? l->MMPoint2() : l->MMPoint1();
                moved = true;
                break;
            }
        }
        if (!moved)
            return false;
        // Steps count from 0, so a return at step 2 means three lines. In a triangle A-B, B-C, C-A
        // the walk from A reaches B, C and then A at step 2 and succeeds; two lines between the
        // same two points return at step 1 and do not count as closed.
        if (SameBMMPoint(at, aMMPoint))
            return step >= 2;
    }
    return false;
}

// Says whether a single corner may be dragged by itself. Moving the whole polygon and stretching a
// rectangle are checked before this rule and are not limited by it.
bool TQorScrollBox::vertexBandsAllowed(const TQorPolygon* poly) const
{
    return !fFenestrationMode && !(poly->PolyType() == ptCeilingWindow && fPaintBox.SquareSkylightsOnly());
}

// ---------------------------------------------------------------------------------------------
// Rubber bands

void TQorScrollBox::bandLine(const TBMMPoint& a, const TBMMPoint& b)
{
    // Bands are stored in pixels, converted with the scale valid at this moment, and are rebuilt
    // from millimetres on each move.
    fBands.append(QLine(fPaintBox.MMPoint2Point(a), fPaintBox.MMPoint2Point(b)));
}

void TQorScrollBox::bandOutline(const TBMMPointArr& points)
{
    // The modulo joins the last point to the first: with four points, i = 3 connects point 3 with
    // point 0. An empty list adds nothing.
    for (qsizetype i = 0; i < points.size(); ++i)
        bandLine(points[i], points[(i + 1) % points.size()]);
}

void TQorScrollBox::bandRect(const TBMMPoint& a, const TBMMPoint& b)
{
    bandOutline(TBMMPointArr{a, BMMPoint(b.X, a.Y), b, BMMPoint(a.X, b.Y)});
}

void TQorScrollBox::bandsForCurrent()
{
    fBands.clear();
    TQorPolygon* poly = Polygon(fCurIdx);
    if (!poly)
        return;
    // The order of the cases matches handleMove and handleUp, so the preview shows the edit that
    // the release will make. For a single corner, two bands run from the points stored by
    // AssignVertex to the moving handle.
    const TBMMPoint mov = fPickPointMov->MMPoint();
    if (fMovingPolyMode) {
        bandOutline(fMMPolyPointsMov);
    } else if (fStretchRectMode && fPickPointFix) {
        bandRect(fPickPointFix->MMPoint(), mov);
    } else if (vertexBandsAllowed(poly)) {
        bandLine(poly->Vertex().MMPoint1, mov);
        bandLine(poly->Vertex().MMPoint2, mov);
    }
}

// Clears the state of a drag but neither the bands nor the visibility of the helper handles;
// hideHandles does that. Without a capture, later moves go to the canvas again.
void TQorScrollBox::endDrag()
{
    fCurIdx = -1;
    fMovingPolyMode = false;
    fStretchRectMode = false;
    fPickPointFix = nullptr;
    fCapture = nullptr;
    fHandleDragging = false;
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TQorScrollBox::MouseDown(const QPoint& aPos, Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    // Handles are tested before the canvas. Otherwise a press on a corner would also hit the
    // outline beneath it and toggle the polygon's activation.
    TQorPickPoint* pp = hitHandle(aPos);
    if (pp) {
        if (button == Qt::LeftButton)
            fCapture = pp;
        pp->MouseDown(button, shift, aPos.x(), aPos.y());  // remembers the clicked handle in its line
        handleDown(pp, button, shift, aPos);
    } else {
        canvasDown(aPos, button, shift);
    }
    const TBMMPoint mm = MousePosition(aPos, shift);
    if (OnMouseDown)
        OnMouseDown(this, button, shift, mm.X, mm.Y);
}

void TQorScrollBox::MouseMove(const QPoint& aPos, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift)
{
    fAddStatusText.clear();
    // Close to the canvas edge the drag is not updated, so the bands stay at their last position,
    // but the move is still reported to the callback.
    if (!nearBorder(aPos)) {
        if (fCapture)
            handleMove(fCapture, shift, aPos);
        else
            canvasMove(aPos, buttons, shift);
    }
    const TBMMPoint mm = MousePosition(aPos, shift);
    if (OnMouseMove)
        OnMouseMove(this, shift, mm.X, mm.Y);
}

void TQorScrollBox::MouseUp(const QPoint& aPos, Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    if (fCapture && button == Qt::LeftButton) {
        TQorPickPoint* pp = fCapture;
        handleUp(pp, button, shift, aPos);
    } else {
        canvasUp(aPos, button, shift);
    }
    // The release handlers above read the drag state, so it may be cleared only after they have
    // run. Drawing a polygon goes on over several clicks and is not ended by a release.
    if (button == Qt::LeftButton && fDrawMode != dmDrawPolygon)
        endDrag();
    const TBMMPoint mm = MousePosition(aPos, shift);
    if (OnMouseUp)
        OnMouseUp(this, button, shift, mm.X, mm.Y);
}

void TQorScrollBox::canvasDown(const QPoint& aPos, Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    const TBMMPoint mm = fPaintBox.Point2MMPoint(aPos);
    if (button == Qt::LeftButton) {
        switch (fDrawMode) {
        case dmDrawLine:
            // The first point has no anchor to align with, so Shift acts like Ctrl here and only
            // snaps to the grid.
            if (shift & (Qt::ControlModifier | Qt::ShiftModifier))
                placeHandle(fPickPointMov.get(), mm, mm, Qt::ControlModifier);
            else
                fPickPointMov->SetMMPoint(mm);
            fPickPointAnf->SetMMPoint(fPickPointMov->MMPoint());
            fPickPointAnf->SetVisible(true);
            fPickPointMov->SetVisible(true);
            break;
        case dmHandleLine: {
            // A click toggles the line it hits and deactivates all others. A click on empty canvas
            // gives -1 and so deactivates every line.
            const int hit = hitLine(aPos);
            for (int i = 0; i < LineCount(); ++i)
                if (i == hit)
                    fQorLines[i]->SetActivated(!fQorLines[i]->Activated());
                else
                    fQorLines[i]->SetActivated(false);
            break;
        }
        case dmDrawPolygon:
            // The visible start handle marks an outline in progress. The first click adds an empty
            // polygon, and each further click adds a line from fMMPoint, the last corner set.
            if (fPickPointAnf->Visible()) {
                // The click lands where the last move put the moving handle.
                if (shift & (Qt::ControlModifier | Qt::ShiftModifier))
                    placeHandle(fPickPointMov.get(), fMMPoint, mm, shift);
                else
                    fPickPointMov->SetMMPoint(mm);
                // The outline in progress is the polygon added last, so it is taken from the end
                // of the list.
                TQorPolygon* poly = fQorPolygons.empty() ? nullptr : fQorPolygons.back().get();
                if (!poly)
                    break;
                // A click within the hit distance of the start handle closes the outline. The last
                // line ends exactly at the start point and not at the mouse, so no gap of a few
                // pixels remains.
                if (fPickPointMov->PointHits(fPickPointAnf->Point(), kHandleDelta)) {
                    fBands.clear();
                    poly->AddLine(fMMPoint, fPickPointAnf->MMPoint(), 0, -1);
                    poly->Show();
                    hideHandles();
                    // The finished outline replaces what was drawn before: other polygons are
                    // deleted until it is the only one left. This waits until the outline closes,
                    // so the older ones survive a cancelled drawing.
                    while (PolygonCount() > 1)
                        DeletePolygonByIdx(fQorPolygons.front().get() == poly ? 1 : 0);
                    invalidate();
                    if (OnDrawPolygon)
                        OnDrawPolygon(this);
                } else if (!SameBMMPoint(fMMPoint, fPickPointMov->MMPoint())) {
                    poly->AddLine(fMMPoint, fPickPointMov->MMPoint(), 0, -1);
                    fMMPoint = fPickPointMov->MMPoint();
                    fBands.clear();
                    invalidate();
                }
            } else {
                if (shift & (Qt::ControlModifier | Qt::ShiftModifier))
                    placeHandle(fPickPointMov.get(), mm, mm, Qt::ControlModifier);
                else
                    fPickPointMov->SetMMPoint(mm);
                fPickPointAnf->SetMMPoint(fPickPointMov->MMPoint());
                fMMPoint = fPickPointMov->MMPoint();
                fPickPointAnf->SetVisible(true);
                fPickPointMov->SetVisible(true);
                PolygonAdd();
            }
            break;
        case dmHandlePolygon: {
            // Polygons are tested first, and walls and their openings are looked at only if none
            // was hit. Skipping polygon 0 in fenestration mode lets a click on the wall get that
            // far.
            const int from = fFenestrationMode ? 1 : 0;
            const int hit = hitPolygon(aPos, from);
            if (hit >= 0) {
                for (int i = 0; i < PolygonCount(); ++i)
                    if (i == hit)
                        fQorPolygons[i]->SetActivated(!fQorPolygons[i]->Activated());
                    else
                        fQorPolygons[i]->SetActivated(false);
                break;
            }
            for (const auto& p : fQorPolygons) {
                for (int w = 0; w < p->LineCount(); ++w) {
                    TQorGLine* wall = p->GetLineByIdx(w);
                    // An opening takes precedence over the wall behind it; -1 stands for the wall
                    // itself.
                    int fenIdx = -1;
                    for (int f = 0; f < wall->RectFen().size(); ++f)
                        if (wall->RectFen()[f].PointIsInside(aPos)) {
                            fenIdx = f;
                            break;
                        }
                    const bool onWall = wall->RectWall() && wall->RectWall()->PointIsInside(aPos);
                    if (fenIdx < 0 && !onWall)
                        continue;
                    // The selection is switched before the callback, because the opening and the
                    // two flags passed to it are read from the new selection.
                    p->SwitchWallSelection(w, fenIdx);
                    const TBFenestration fen = p->GetSelectedFen();
                    if (OnWallLeftClicked)
                        OnWallLeftClicked(p.get(), wall, fen, p->SelectedWallIdx() >= 0, p->SelectedFenIdx() >= 0);
                    invalidate();
                    return;
                }
            }
            break;
        }
        case dmIdle: break;
        }
        return;
    }
    // The right button is ignored while a polygon is being moved or stretched, so no menu can
    // appear in the middle of such a drag.
    if (button != Qt::RightButton || fMovingPolyMode || fStretchRectMode)
        return;
    if (fDrawMode == dmHandleLine) {
        const int hit = hitLine(aPos);
        if (hit >= 0 && fQorLines[hit]->Activated())
            fPopup = TQorPopupRequest{fQorLines[hit]->LinePopupMenue(), fQorLines[hit].get(), false, aPos};
    } else if (fDrawMode == dmHandlePolygon && fCurIdx < 0) {
        const int hit = hitPolygon(aPos, fFenestrationMode ? 1 : 0);
        TQorPolygon* active = GetActivatedPolygon();
        if (hit < 0)
            return;
        TQorPolygon* poly = fQorPolygons[hit].get();
        // A right click on another polygon makes that one the only activated object, so the menu
        // belongs to the polygon that is highlighted.
        if (active != poly) {
            DeactivateAllQorObjects();
            poly->SetActivated(true);
        }
        if (poly->ReadOnly() || isWindow(poly))
            return;
        // A click inside the polygon but away from its lines gives a negative index. The polygon
        // stays activated, but there is no line to offer a menu for.
        const int lineIdx = poly->PointHits(aPos);
        if (lineIdx < 0)
            return;
        poly->ClearLineSelection();
        poly->SwitchLineSelection(lineIdx, true);
        poly->SetClickedLineIdx(lineIdx);
        TQorGLine* line = poly->GetLineByIdx(lineIdx);
        // The clicked line and point are stored now because the menu action runs later, when the
        // mouse position has moved on.
        line->SetClickedLineMMPoint(mm);
        fPopup = TQorPopupRequest{line->LinePopupMenue(), line, false, aPos};
    }
}

void TQorScrollBox::adjustVertexMenu(TQorPolygon* poly, TQorPickPoint* pp)
{
    // The items are restored first, so that restrictions from an earlier call do not linger, such
    // as an item disabled while the polygon had only three lines.
    for (int tag : {1, 3, 4, 6, 7}) {
        pp->PMenuVisibleItem(tag, true);
        pp->PMenuEnableItem(tag, true);
    }
    switch (poly->PolyType()) {
    case ptWallWindow:
        pp->PMenuVisibleItem(3, false);
        pp->PMenuVisibleItem(1, false);
        pp->PMenuRenameItem(4, QStringLiteral("Fenster verschieben"));
        pp->PMenuRenameItem(6, QStringLiteral("Fenster-Eigenschaften"));
        break;
    case ptCeilingWindow:
        pp->PMenuVisibleItem(3, false);
        pp->PMenuRenameItem(4, QStringLiteral("Fenster verschieben"));
        pp->PMenuRenameItem(6, QStringLiteral("Fenster-Eigenschaften"));
        break;
    default:
        pp->PMenuVisibleItem(7, false);
        // The item needs more than three lines: it is enabled for a rectangle and disabled for a
        // triangle.
        pp->PMenuEnableItem(3, poly->LineCount() > 3);
        break;
    }
}

void TQorScrollBox::handleDown(TQorPickPoint* pp, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                               const QPoint& aPos)
{
    const TBMMPoint mm = fPaintBox.Point2MMPoint(aPos);
    if (fDrawMode == dmHandleLine) {
        TQorLLine* line = lineOfHandle(pp);
        if (!line)
            return;
        if (button == Qt::LeftButton) {
            // The opposite end of the line becomes the fixed anchor, and the grabbed end follows
            // the mouse.
            fPickPointAnf->SetMMPoint(pp == line->PickPoint1() ? line->MMPoint2() : line->MMPoint1());
            fPickPointMov->SetMMPoint(mm);
            fPickPointAnf->SetVisible(true);
            fPickPointMov->SetVisible(true);
            fHandleDragging = true;
            fBands = {};
            bandLine(fPickPointAnf->MMPoint(), fPickPointMov->MMPoint());
        } else if (button == Qt::RightButton) {
            // The closing command is offered only if the lines form a closed chain through the
            // clicked end, so the chain is checked each time the menu is requested.
            hideHandles();
            fCapture = nullptr;
            ::PMenuEnableItem(line->PickPointPopupMenue(), ppmClosePolyline, ClosedChainThrough(pp->MMPoint()));
            pp->SetColor(fPaintBox.Config().ColorPPPopup);
            fPopup = TQorPopupRequest{line->PickPointPopupMenue(), line, true, aPos};
        }
        return;
    }
    if (fDrawMode != dmHandlePolygon)
        return;
    TQorPolygon* poly = polygonOfHandle(pp);
    if (!poly)
        return;
    if (button == Qt::LeftButton) {
        poly->ClearPickPointSelection();
        poly->ResetWallSelection();
        // Must come before the stretch test below, which reads the line index from the vertex
        // assigned here.
        poly->AssignVertex(pp);
        fCurIdx = -1;
        for (int i = 0; i < PolygonCount(); ++i)
            if (fQorPolygons[i].get() == poly)
                fCurIdx = i;
        fDragVertexOri = pp->MMPoint();
        fPickPointMov->SetMMPoint((shift & Qt::ControlModifier) ? MousePosition(aPos, Qt::ControlModifier) : mm);
        fPickPointMov->SetVisible(true);
        // The original corners are kept for the whole drag. The moving copy starts out equal, so a
        // release without any movement gives an offset of zero.
        fMMPolyPointsOri.clear();
        for (int i = 0; i < poly->LineCount(); ++i)
            fMMPolyPointsOri.append(poly->GetLineByIdx(i)->MMPoint1());
        fMMPolyPointsMov = fMMPolyPointsOri;
        fMovingPolyMode = false;
        fStretchRectMode = false;
        fPickPointFix = nullptr;
        // Alt takes precedence over Shift. Without either key the single corner is dragged, if
        // vertexBandsAllowed permits it.
        if (shift & Qt::AltModifier) {
            fMovingPolyMode = true;
        } else if ((shift & Qt::ShiftModifier) && poly->LineCount() == 4 && poly->Vertex().LineIdx1 >= 0) {
            fPickPointFix = poly->GetLineByIdx((poly->Vertex().LineIdx1 + 2) % 4)->PickPoint1();
            fStretchRectMode = true;
        }
        bandsForCurrent();
    } else if (button == Qt::RightButton && fCurIdx < 0) {
        if (poly->ReadOnly())
            return;
        poly->ClearPickPointSelection();
        poly->ResetWallSelection();
        poly->SwitchPickPointSelection(pp, true);
        adjustVertexMenu(poly, pp);
        TQorGLine* line = nullptr;
        // Menu choices are carried out by a line, so the line that starts at this corner is stored
        // in the request.
        for (int i = 0; i < poly->LineCount(); ++i)
            if (poly->GetLineByIdx(i)->PickPoint1() == pp)
                line = poly->GetLineByIdx(i);
        fPopup = TQorPopupRequest{pp->PopupMenue(), line, true, aPos};
    }
}

void TQorScrollBox::canvasMove(const QPoint& aPos, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift)
{
    const TBMMPoint mm = fPaintBox.Point2MMPoint(aPos);
    // A single line is drawn with the button held down, whereas the band of a polygon follows the
    // mouse between clicks with no button pressed.
    if (fDrawMode == dmDrawLine && (buttons & Qt::LeftButton) && fPickPointAnf->Visible()) {
        placeHandle(fPickPointMov.get(), fPickPointAnf->MMPoint(), mm, shift);
        fBands.clear();
        bandLine(fPickPointAnf->MMPoint(), fPickPointMov->MMPoint());
        invalidate();
    } else if (fDrawMode == dmDrawPolygon && fPickPointAnf->Visible()) {
        if (shift & (Qt::ControlModifier | Qt::ShiftModifier))
            placeHandle(fPickPointMov.get(), fMMPoint, mm, shift);
        else
            fPickPointMov->SetMMPoint(mm);
        fBands.clear();
        bandLine(fMMPoint, fPickPointMov->MMPoint());
        invalidate();
    }
}

void TQorScrollBox::handleMove(TQorPickPoint*, Qt::KeyboardModifiers shift, const QPoint& aPos)
{
    const TBMMPoint mm = fPaintBox.Point2MMPoint(aPos);
    if (fDrawMode == dmHandleLine && fHandleDragging && fPickPointAnf->Visible()) {
        placeHandle(fPickPointMov.get(), fPickPointAnf->MMPoint(), mm, shift);
        fBands.clear();
        bandLine(fPickPointAnf->MMPoint(), fPickPointMov->MMPoint());
        invalidate();
        return;
    }
    TQorPolygon* poly = Polygon(fCurIdx);
    if (fDrawMode != dmHandlePolygon || !poly || !fPickPointMov->Visible())
        return;
    if (fMovingPolyMode) {
        placeHandle(fPickPointMov.get(), mm, mm, {});
        // The offset is always taken from the position at the start of the drag and applied to the
        // original corners, so errors cannot add up over many moves. If the grabbed corner went
        // from (1000, 1000) to (1250, 900), a corner at (4000, 3000) is shown at (4250, 2900).
        const int dx = fPickPointMov->MMX() - fDragVertexOri.X;
        const int dy = fPickPointMov->MMY() - fDragVertexOri.Y;
        fMMPolyPointsMov = fMMPolyPointsOri;
        for (auto& p : fMMPolyPointsMov)
            p = BMMPoint(p.X + dx, p.Y + dy);
    } else if (fStretchRectMode) {
        placeHandle(fPickPointMov.get(), mm, mm, {});
    } else if (vertexBandsAllowed(poly)) {
        // Corner dragging has no anchor for the 45 degree rule, so Shift and Ctrl both mean
        // snapping to the grid.
        const bool snap = shift & (Qt::ControlModifier | Qt::ShiftModifier);
        placeHandle(fPickPointMov.get(), mm, mm, snap ? Qt::ControlModifier : Qt::KeyboardModifiers{});
    } else {
        return;
    }
    bandsForCurrent();
    invalidate();
}

void TQorScrollBox::canvasUp(const QPoint&, Qt::MouseButton button, Qt::KeyboardModifiers)
{
    if (button != Qt::LeftButton || fDrawMode != dmDrawLine || !fPickPointAnf->Visible())
        return;
    const TBMMPoint a = fPickPointAnf->MMPoint(), b = fPickPointMov->MMPoint();
    const double pixels = fCalc->GetLineLength(fPaintBox.MMPoint2Point(a), fPaintBox.MMPoint2Point(b));
    hideHandles();
    // A plain click or a tiny movement leaves no line behind, and the callback is not run for it.
    if (pixels >= kMinLinePixels) {
        TQorLLine* line = LineAdd(a, b);
        if (OnDrawSingleLine)
            OnDrawSingleLine(line);
    }
    invalidate();
}

void TQorScrollBox::handleUp(TQorPickPoint* pp, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&)
{
    if (fDrawMode == dmHandleLine && fHandleDragging && fPickPointMov->Visible()) {
        TQorLLine* line = lineOfHandle(pp);
        const TBMMPoint a = fPickPointAnf->MMPoint(), b = fPickPointMov->MMPoint();
        hideHandles();
        // If the line would become too short on screen, the move is dropped and the line keeps its
        // old position.
        if (line && line->Activated() &&
            fCalc->GetLineLength(fPaintBox.MMPoint2Point(a), fPaintBox.MMPoint2Point(b)) >= kMinLinePixels) {
            line->SetNewPosition(a, b);
            if (OnPickPointMoved)
                OnPickPointMoved(line->GetPickPointByMMPoint(b));
        }
        invalidate();
        return;
    }
    TQorPolygon* poly = Polygon(fCurIdx);
    if (fDrawMode != dmHandlePolygon || !poly || !fPickPointMov->Visible())
        return;
    fPickPointMov->SetVisible(false);
    fBands.clear();
    // Hiding the helper handle does not change its position, so the drop point can still be read
    // here.
    const TBMMPoint mov = fPickPointMov->MMPoint();
    const int vertexTag = poly->Vertex().PickPointTag;
    bool changed = false;
    if (fMovingPolyMode) {
        // For an empty list value(0) yields a default point, so both offsets are then zero and
        // nothing moves.
        const int dx = fMMPolyPointsMov.value(0).X - fMMPolyPointsOri.value(0).X;
        const int dy = fMMPolyPointsMov.value(0).Y - fMMPolyPointsOri.value(0).Y;
        if (dx != 0 || dy != 0) {
            poly->Move(dx, dy);
            changed = true;
        }
    } else if (fStretchRectMode && fPickPointFix) {
        const TBMMPoint fix = fPickPointFix->MMPoint();
        if (!poly->GetPickPointByMMPoint(mov, vertexTag, false)) {
            // The drop point and the fixed corner span the new rectangle, listed in order around
            // it. For (6000, 4000) and (1000, 1000) the corners are (6000, 4000), (6000, 1000),
            // (1000, 1000) and (1000, 4000).
            poly->SetAllPointsPosition(TBMMPointArr{mov, BMMPoint(mov.X, fix.Y), fix, BMMPoint(fix.X, mov.Y)}, true);
            changed = true;
        }
    } else if (vertexBandsAllowed(poly)) {
        // A drop at the starting position is not a change, so a plain click on a corner does not
        // run the callback. A drop where a matching pick point is found is discarded as well.
        if (!poly->GetPickPointByMMPoint(mov, vertexTag, false) && !SameBMMPoint(mov, fDragVertexOri)) {
            poly->SetVertexToMMPoint(mov);
            changed = true;
        }
    }
    if (changed && OnPickPointMoved)
        OnPickPointMoved(poly->GetPickPointByMMPoint(mov, -1, false));
    invalidate();
}

// Hands the request over once: the stored copy is cleared, so the same menu is not opened again by
// the next call.
TQorPopupRequest TQorScrollBox::TakePopupRequest()
{
    TQorPopupRequest r = fPopup;
    fPopup = {};
    return r;
}

void TQorScrollBox::PopupChosen(const TQorPopupRequest& aRequest, int aTag)
{
    // The menu stays open while the drawing may change; a line gone since is not touched.
    bool known = false;
    // The stored pointer may refer to a line that has been deleted, so it is only compared by
    // address here and used after a match with an existing line.
    for (const auto& l : fQorLines)
        known = known || l.get() == aRequest.Line;
    for (const auto& p : fQorPolygons)
        for (int i = 0; i < p->LineCount(); ++i)
            known = known || p->GetLineByIdx(i) == aRequest.Line;
    if (!aRequest.Line || !known)
        return;
    if (aRequest.PickPointMenu)
        aRequest.Line->PickPointMenuClick(aTag);
    else
        aRequest.Line->LineMenuClick(aTag);
}

// ---------------------------------------------------------------------------------------------
// Keys

void TQorScrollBox::KeyDown(int aKey)
{
    // Delete works only in the two editing modes; while drawing, the key is ignored.
    if (aKey == Qt::Key_Delete) {
        if (fDrawMode == dmHandleLine)
            DeleteActivatedLine();
        else if (fDrawMode == dmHandlePolygon)
            DeleteActivatedPolygon();
        return;
    }
    if (aKey != Qt::Key_Escape)
        return;
    switch (fDrawMode) {
    case dmDrawLine: hideHandles(); break;
    case dmHandleLine:
        hideHandles();
        for (const auto& l : fQorLines)
            l->SetActivated(false);
        break;
    case dmDrawPolygon:
        // The visible start handle is the sign of an unfinished outline, so this test has to run
        // before hideHandles. A finished polygon is kept.
        if (fPickPointAnf->Visible() && !fQorPolygons.empty())
            DeletePolygonByIdx(PolygonCount() - 1);
        hideHandles();
        for (const auto& p : fQorPolygons)
            p->SetActivated(false);
        break;
    case dmHandlePolygon:
        // The polygon has not been altered during the drag, so hiding the preview is enough to
        // cancel it. endDrag also drops the capture, so the later button release goes to canvasUp,
        // which does nothing in this mode.
        if (fCurIdx >= 0) {
            fPickPointMov->SetVisible(false);
            fBands.clear();
            endDrag();
        }
        break;
    case dmIdle: break;
    }
    invalidate();
}
