#pragma once
// The editing core of the room drawing area: the drawing (free lines, polygons, display texts),
// the draw modes and the turning of mouse and key input into drawing operations.
//
// It holds no widget. The view hands in canvas pixel positions with the button and the held keys
// and the size of its viewport; rubber bands are kept as overlay lines the view draws on top, and
// a right click answers with the menu to open, whose choice the view hands back.

#include "platform/cadgeom/QorTypes.h"
#include "zones/cad/QorObjects.h"
#include "zones/cad/QorPaintBoxState.h"

#include <QLine>
#include <QList>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

class TQorCalc;

using TQorScrollBoxNotifyEvent = std::function<void(void* sender)>;
using TQorScrollBoxScrollEvent = std::function<void(void* sender, int aPos)>;
using TQorScrollBoxMouseEvent =
    std::function<void(void* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int aMMX, int aMMY)>;
using TQorScrollBoxMouseMoveEvent =
    std::function<void(void* sender, Qt::KeyboardModifiers shift, int aMMX, int aMMY)>;
using TQorScrollBoxSetWallProperties = std::function<void(TQorPolygon* sender, TQorGLine*& aLine)>;
using TQorScrollBoxPolygonEvent = std::function<void(TQorPolygon* sender)>;
using TQorScrollBoxLineEvent = std::function<void(TQorPolygon* sender, TQorGLine* aLine)>;
using TQorScrollBoxWallLeftClicked = std::function<void(TQorPolygon* sender, TQorGLine* aLine,
                                                        const TBFenestration& aFen, bool aWallActivated,
                                                        bool aFenActivated)>;

// The rectangle dialog: largest width and height in, left, top, width and height in millimetres
// out; true after OK.
using TQorGetRectWHDialog =
    std::function<bool(TModeGetRectWH aMode, int aMMWidthMax, int aMMHeightMax, int& aMMLeft, int& aMMTop,
                       int& aMMWidth, int& aMMHeight)>;

// The bay or recess dialog: the largest width in, width, depth and "Rechteck innen anfügen" out,
// millimetres; true after OK.
using TQorAddRectDialog = std::function<bool(int aMMWidthMax, int& aMMWidth, int& aMMDepth, bool& aInside)>;

// What the window editor of a wall is opened with.
struct TQorWindowEditRequest {
    TBConfig Config;
    int WallMMWidth = 0;
    int WallMMHeight = 0;
    int WallID = 0;
    int WallIDleft = 0;
    int WallIDright = 0;
};
// The window editor: the wall's windows in, the edited list out; true after OK.
using TQorWindowEditor = std::function<bool(const TQorWindowEditRequest& aRequest, TBFenestrationArr& aFenestration)>;

// What a right click opens: the handle menu or the line menu of a line.
struct TQorPopupRequest {
    TQorMenu* Menu = nullptr;
    TQorBLine* Line = nullptr;
    bool PickPointMenu = false;
    QPoint At;  // canvas pixels
};

class TQorScrollBox {
public:
    explicit TQorScrollBox(const TQorCalc* aCalc);
    ~TQorScrollBox();
    TQorScrollBox(const TQorScrollBox&) = delete;
    TQorScrollBox& operator=(const TQorScrollBox&) = delete;

    TQorPaintBoxState& PaintBox() { return fPaintBox; }
    const TQorPaintBoxState& PaintBox() const { return fPaintBox; }
    const TQorCalc* Calc() const { return fCalc; }

    TBConfig Config() const { return fPaintBox.Config(); }
    void SetConfig(const TBConfig& config);
    TBGridRaster CanvasGridRaster() const { return fPaintBox.GridRaster(); }
    TBDrawMode DrawMode() const { return fDrawMode; }
    void SetDrawMode(TBDrawMode value);
    bool FenestrationMode() const { return fFenestrationMode; }
    void SetFenestrationMode(bool value) { fFenestrationMode = value; }

    // Viewport and canvas. The canvas is square: round(CanvasMWidth × 1000 / ScalePX2MM) pixels,
    // at least the viewport and at most what a pixel coordinate can address.
    QSize ClientSize() const { return fClientSize; }
    void SetClientSize(const QSize& size);
    int CanvasWidth() const;
    int CanvasHeight() const;
    int CanvasMMWidth() const { return fPaintBox.ScalePX2MM() * CanvasWidth(); }
    int CanvasMMHeight() const { return fPaintBox.ScalePX2MM() * CanvasHeight(); }
    int HScrollPos() const { return fHScrollPos; }
    int VScrollPos() const { return fVScrollPos; }
    // The view reports where its scroll bars stand; a change raises the scroll event.
    void SetScrollPos(int aHPos, int aVPos);
    void ScrollHome();

    QString AddStatusText() const { return fAddStatusText; }
    void SetAddStatusText(const QString& value) { fAddStatusText = value; }
    const std::vector<std::unique_ptr<TQorPolygon>>& QorPolygons() const { return fQorPolygons; }
    const std::vector<std::unique_ptr<TQorLLine>>& QorLines() const { return fQorLines; }
    TQorPolygon* Polygon(int aIdx) const;
    int PolygonCount() const { return static_cast<int>(fQorPolygons.size()); }
    int LineCount() const { return static_cast<int>(fQorLines.size()); }
    const TBDisplayText& DisplayTextSlot(int aIdx) const { return fDisplayText[aIdx]; }
    TQorPickPoint* PickPointAnf() const { return fPickPointAnf.get(); }
    TQorPickPoint* PickPointMov() const { return fPickPointMov.get(); }
    TQorPickPoint* PickPointFix() const { return fPickPointFix; }
    bool MovingPolyMode() const { return fMovingPolyMode; }
    bool StretchRectMode() const { return fStretchRectMode; }
    int CurIdx() const { return fCurIdx; }
    // Rubber bands in canvas pixels, drawn dotted over the drawing.
    const QList<QLine>& RubberBands() const { return fBands; }

    // Objects.
    TQorPolygon* PolygonAdd();
    // A free line, with its menu actions bound.
    TQorLLine* LineAdd(const TBMMPoint& aMMPoint1, const TBMMPoint& aMMPoint2);
    void Reset();
    void DeleteActivatedObject();
    void DeleteActivatedLine();
    void DeleteActivatedPolygon();
    void DeleteLineByIdx(int aIdx);
    void DeletePolygonByIdx(int aIdx);
    void DeleteLineByDelFlag();
    void DeactivateAllQorObjects();
    void FullRepaint() { invalidate(); }
    TQorPolygon* DrawPolygon(const TBMMPointArr& aMMPointArr, bool aInvalidate);
    TQorPolygon* DrawRectangle(const TBMMPoint& aMMPoint1, const TBMMPoint& aMMPoint2, const TBMMPoint& aMMPoint3,
                               const TBMMPoint& aMMPoint4);
    TQorPolygon* DrawRectangleByDialog();
    TQorPolygon* DrawWindowByDialog(int aWallMMWidth, int aWallMMHeight);
    TQorPolygon* GetActivatedPolygon() const;
    TQorPickPoint* GetActivatedFixPoint() const;
    void DisplayTextReset();
    void DisplayText(int aIdx, int aX, int aY, TBColor aFontColor, int aFontHeight, TBFontStyles aFontStyles,
                     const QString& aText);
    void Testmethode();

    // Input, in canvas pixels.
    void MouseDown(const QPoint& aPos, Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void MouseMove(const QPoint& aPos, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift);
    void MouseUp(const QPoint& aPos, Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void KeyDown(int aKey);
    // The menu a right click asked for; taken once.
    TQorPopupRequest TakePopupRequest();
    // The choice made in that menu.
    void PopupChosen(const TQorPopupRequest& aRequest, int aTag);

    // Millimetres of a pixel position, snapped to the grid when asked or when Rasterize is set.
    TBMMPoint MousePosition(const QPoint& aPos, Qt::KeyboardModifiers shift) const;
    int SnapToGrid(int aMM) const;
    // A closed chain of free lines runs through the point.
    bool ClosedChainThrough(const TBMMPoint& aMMPoint) const;

    // The room check: the number of the first fault (0 for none), kept with its message.
    int LastErrorNumber();
    QString LastErrorMessage() const { return fLastErrorMessage; }
    bool ValidRoomConstruction() { return LastErrorNumber() == 0; }

    // The dialog for rectangles and windows; none gives no polygon.
    TQorGetRectWHDialog GetRectWHDialog;
    TQorAddRectDialog AddRectDialog;
    TQorWindowEditor WindowEditor;

    TQorScrollBoxMouseEvent OnMouseDown;
    TQorScrollBoxMouseMoveEvent OnMouseMove;
    TQorScrollBoxMouseEvent OnMouseUp;
    TQorScrollBoxScrollEvent OnVScroll;
    TQorScrollBoxScrollEvent OnHScroll;
    TQorScrollBoxSetWallProperties OnSetWallProperties;
    TQorScrollBoxPolygonEvent OnSetProjProperties;
    TQorScrollBoxPolygonEvent OnSetFenProperties;
    TQorPolygonSetFenPropertiesByFrmEvent OnSetFenPropertiesByFrm;
    TQorScrollBoxNotifyEvent OnDrawSingleLine;
    TQorScrollBoxNotifyEvent OnDrawPolygon;
    TQorScrollBoxNotifyEvent OnPickPointMoved;
    TQorScrollBoxNotifyEvent OnGeometryChanged;
    TQorScrollBoxLineEvent OnUpdFenByDialog;
    TQorScrollBoxWallLeftClicked OnWallLeftClicked;
    // The drawing changed and wants repainting.
    std::function<void()> OnInvalidate;

private:
    // The reactions to the objects' menu actions (QorAktionen.cpp).
    void bindActions(TQorPolygon* poly);
    void bindActions(TQorLLine* line);
    // Deletes the chain's lines, the handle's line among them: run outside that line's handler.
    void closeChain(const TBMMPoint& aStart);

    void invalidate();
    bool nearBorder(const QPoint& aPos) const;
    // The handle placement rule; false when the handle was left where it was.
    bool placeHandle(TQorPickPoint* aHandle, const TBMMPoint& aAnchor, const TBMMPoint& aTarget,
                     Qt::KeyboardModifiers aFlags);
    TQorPickPoint* hitHandle(const QPoint& aPos) const;
    int hitPolygon(const QPoint& aPos, int aFrom) const;
    int hitLine(const QPoint& aPos) const;
    TQorPolygon* polygonOfHandle(const TQorPickPoint* aHandle) const;
    TQorLLine* lineOfHandle(const TQorPickPoint* aHandle) const;
    bool vertexBandsAllowed(const TQorPolygon* aPoly) const;
    void hideHandles();
    void endDrag();
    // Bands.
    void bandLine(const TBMMPoint& a, const TBMMPoint& b);
    void bandOutline(const TBMMPointArr& points);
    void bandRect(const TBMMPoint& a, const TBMMPoint& b);
    void bandsForCurrent();

    void handleDown(TQorPickPoint* pp, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& aPos);
    void handleMove(TQorPickPoint* pp, Qt::KeyboardModifiers shift, const QPoint& aPos);
    void handleUp(TQorPickPoint* pp, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& aPos);
    void canvasDown(const QPoint& aPos, Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void canvasMove(const QPoint& aPos, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift);
    void canvasUp(const QPoint& aPos, Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void adjustVertexMenu(TQorPolygon* poly, TQorPickPoint* pp);

    TQorPaintBoxState fPaintBox;
    const TQorCalc* fCalc;
    std::vector<std::unique_ptr<TQorLLine>> fQorLines;
    std::vector<std::unique_ptr<TQorPolygon>> fQorPolygons;
    int fCurIdx = -1;
    bool fFenestrationMode = false;
    bool fMovingPolyMode = false;
    bool fStretchRectMode = false;
    std::unique_ptr<TQorPickPoint> fPickPointAnf;
    std::unique_ptr<TQorPickPoint> fPickPointMov;
    TQorPickPoint* fPickPointFix = nullptr;
    TBMMPoint fMMPoint;
    TBDrawMode fDrawMode = dmIdle;
    TBDisplayText fDisplayText[10];
    QString fAddStatusText;
    TBMMPointArr fMMPolyPointsOri;
    TBMMPointArr fMMPolyPointsMov;
    TBMMPoint fDragVertexOri;
    QSize fClientSize;
    int fHScrollPos = 0;
    int fVScrollPos = 0;
    QList<QLine> fBands;
    // The handle the left button went down on; moves and the release go to it.
    TQorPickPoint* fCapture = nullptr;
    bool fHandleDragging = false;
    TQorPopupRequest fPopup;
    QString fLastErrorMessage;
};
