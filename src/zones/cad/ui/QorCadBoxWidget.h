#pragma once
// The room drawing area on screen: a graphics view whose scene is the canvas of the editing
// core, and the panel around it with the rulers.

#include "zones/cad/QorCadBox.h"

#include <QGraphicsView>
#include <QWidget>

#include <memory>

class QGraphicsScene;
class TQorDialogeUi;

// The scroll box: paints background, grid, scale line and the drawing through the core's
// objects, draws rubber bands and the cross-hair on top, and hands mouse, keys and scrolling to
// the core.
class TQorCanvasView : public QGraphicsView {
    Q_OBJECT
public:
    TQorCanvasView(TQorScrollBox& aCore, QWidget* parent = nullptr);
    ~TQorCanvasView() override;

    // The cross-hair in canvas pixels; none while the mouse is outside.
    QPoint Hair() const { return fHair; }
    // Keeps the scene as large as the core's canvas.
    void SyncSize();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPoint canvasPos(const QPointF& viewportPos) const;
    void openPopup(const QPoint& globalPos);
    void scrolled();

    TQorScrollBox& fCore;
    QGraphicsScene* fScene;
    QPoint fHair{-1, -1};
    // The dialogs the drawing's handles open.
    std::unique_ptr<TQorDialogeUi> fDialoge;
};

// The panel: the rulers in a 22-pixel frame around the view, painted from the core's ticks.
class TQorCadBoxWidget : public QWidget {
    Q_OBJECT
public:
    explicit TQorCadBoxWidget(QWidget* parent = nullptr);

    TQorCadBox& CadBox() { return fCadBox; }
    TQorCanvasView* View() const { return fView; }
    // "Einstellungen" centred over the panel; true when applied.
    bool SetConfigByDialog();
    // The room text in the info dialog, modal.
    void ShowRoomText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void layoutView();

    TQorCadBox fCadBox;
    TQorCanvasView* fView;
};
