#include "zones/cad/ui/QorCadBoxWidget.h"

#include "zones/cad/QorPaintBoxState.h"
#include "zones/cad/ui/QorConfig.h"
#include "zones/cad/ui/QorDialoge.h"
#include "zones/cad/ui/QorGetRectWH.h"
#include "zones/cad/ui/QorMemo.h"
#include "zones/cad/ui/QorMenu.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr TBColor kRulerGrey = 8421504;

QFont displayFont(const TBDisplayText& t)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, t.FontHeight));
    font.setBold(t.FontStyles & fsBold);
    font.setItalic(t.FontStyles & fsItalic);
    font.setUnderline(t.FontStyles & fsUnderline);
    font.setStrikeOut(t.FontStyles & fsStrikeOut);
    return font;
}

}  // namespace

TQorCanvasView::TQorCanvasView(TQorScrollBox& aCore, QWidget* parent)
    : QGraphicsView(parent), fCore(aCore), fScene(new QGraphicsScene(this))
{
    setScene(fScene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setCacheMode(QGraphicsView::CacheNone);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    fCore.OnInvalidate = [this] { viewport()->update(); };
    fCore.GetRectWHDialog = [this](TModeGetRectWH mode, int maxW, int maxH, int& left, int& top, int& w, int& h) {
        TfrmQorGetRectWH dialog(this);
        dialog.m_PaintBox = &fCore.PaintBox();
        dialog.m_Mode = mode;
        dialog.m_MMWidthMax = maxW;
        dialog.m_MMHeightMax = maxH;
        dialog.adjustSize();
        dialog.move(mapToGlobal(rect().center()) - QPoint(dialog.width() / 2, dialog.height() / 2));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        left = dialog.m_MMLeft;
        top = dialog.m_MMTop;
        w = dialog.m_MMWidth;
        h = dialog.m_MMHeight;
        return true;
    };
    fCore.AddRectDialog = [this](int maxW, int& w, int& d, bool& inside) {
        TfrmQorGetRectWH dialog(this);
        dialog.m_PaintBox = &fCore.PaintBox();
        dialog.m_Mode = grAddRect;
        dialog.m_MMWidthMax = maxW;
        dialog.m_MMHeightMax = fCore.CanvasMMHeight();
        dialog.chkInside->setVisible(true);
        dialog.adjustSize();
        dialog.move(mapToGlobal(rect().center()) - QPoint(dialog.width() / 2, dialog.height() / 2));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        w = dialog.m_MMWidth;
        d = dialog.m_MMHeight;
        inside = dialog.chkInside->isChecked();
        return true;
    };
    fDialoge = std::make_unique<TQorDialogeUi>(viewport());
    fCore.PaintBox().SetDialoge(fDialoge.get());
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    SyncSize();
}

TQorCanvasView::~TQorCanvasView()
{
    fCore.PaintBox().SetDialoge(nullptr);
    fCore.OnInvalidate = nullptr;
    fCore.GetRectWHDialog = nullptr;
    fCore.AddRectDialog = nullptr;
}

void TQorCanvasView::scrolled() { fCore.SetScrollPos(horizontalScrollBar()->value(), verticalScrollBar()->value()); }

void TQorCanvasView::SyncSize()
{
    fCore.SetClientSize(viewport()->size());
    fScene->setSceneRect(0, 0, fCore.CanvasWidth(), fCore.CanvasHeight());
    if (fCore.HScrollPos() == 0 && fCore.VScrollPos() == 0) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
}

QPoint TQorCanvasView::canvasPos(const QPointF& viewportPos) const
{
    return mapToScene(viewportPos.toPoint()).toPoint();
}

void TQorCanvasView::drawBackground(QPainter* painter, const QRectF& rect)
{
    const QSize canvas(fCore.CanvasWidth(), fCore.CanvasHeight());
    fCore.PaintBox().Paint(*painter, canvas, rect.toAlignedRect());
    const TBConfig c = fCore.Config();
    if (c.Dimensioning)
        for (int i = 0; i < 10; ++i) {
            const TBDisplayText& t = fCore.DisplayTextSlot(i);
            if (t.Text.isEmpty())
                continue;
            painter->setFont(displayFont(t));
            painter->setPen(QorColor(t.FontColor));
            painter->drawText(QPoint(t.X, t.Y + t.FontHeight), t.Text);
        }
    if (fCore.FenestrationMode() && fCore.PolygonCount() > 0) {
        // The axis cross at the wall's bottom-left corner: x to the right, y upwards.
        const QPoint o = fCore.PaintBox().MMPoint2Point(fCore.Polygon(0)->MMBottomLeft()) + QPoint(-8, 8);
        painter->setPen(QPen(QorColor(c.PenColor), std::max(1, c.PenWidth)));
        painter->drawLine(o, o + QPoint(30, 0));
        painter->drawLine(o + QPoint(30, 0), o + QPoint(26, -4));
        painter->drawLine(o + QPoint(30, 0), o + QPoint(26, 4));
        painter->drawLine(o, o + QPoint(0, -30));
        painter->drawLine(o + QPoint(0, -30), o + QPoint(-4, -26));
        painter->drawLine(o + QPoint(0, -30), o + QPoint(4, -26));
    }
    for (const auto& l : fCore.QorLines())
        if (l->Visible())
            l->Paint(*painter);
    for (const auto& p : fCore.QorPolygons())
        if (p->Visible())
            p->Paint(*painter);
    fCore.PickPointAnf()->Paint(*painter);
    fCore.PickPointMov()->Paint(*painter);
}

void TQorCanvasView::drawForeground(QPainter* painter, const QRectF& rect)
{
    if (!fCore.RubberBands().isEmpty()) {
        QPen pen(QorColor(fCore.Config().PenColor), 1, Qt::DotLine);
        painter->setPen(pen);
        painter->drawLines(fCore.RubberBands());
    }
    if (fHair.x() >= 0) {
        painter->setPen(QPen(QColor(Qt::black), 1, Qt::DotLine));
        painter->drawLine(QPointF(fHair.x(), rect.top()), QPointF(fHair.x(), rect.bottom()));
        painter->drawLine(QPointF(rect.left(), fHair.y()), QPointF(rect.right(), fHair.y()));
    }
}

void TQorCanvasView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    fCore.MouseDown(canvasPos(event->position()), event->button(), event->modifiers());
    if (event->button() == Qt::RightButton)
        openPopup(event->globalPosition().toPoint());
    event->accept();
}

void TQorCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    fHair = canvasPos(event->position());
    fCore.MouseMove(fHair, event->buttons(), event->modifiers());
    viewport()->update();
    event->accept();
}

void TQorCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    fCore.MouseUp(canvasPos(event->position()), event->button(), event->modifiers());
    event->accept();
}

void TQorCanvasView::keyPressEvent(QKeyEvent* event)
{
    fCore.KeyDown(event->key());
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Escape)
        event->accept();
    else
        QGraphicsView::keyPressEvent(event);
}

void TQorCanvasView::leaveEvent(QEvent* event)
{
    fHair = QPoint(-1, -1);
    viewport()->update();
    QGraphicsView::leaveEvent(event);
}

void TQorCanvasView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    SyncSize();
}

void TQorCanvasView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void TQorCanvasView::openPopup(const QPoint& globalPos)
{
    const TQorPopupRequest request = fCore.TakePopupRequest();
    if (!request.Menu)
        return;
    TQorScrollBox* core = &fCore;
    QMenu* menu = NewQorPopupMenu(*request.Menu, this, [core, request](int tag) { core->PopupChosen(request, tag); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

// ---------------------------------------------------------------------------------------------

TQorCadBoxWidget::TQorCadBoxWidget(QWidget* parent) : QWidget(parent), fView(new TQorCanvasView(fCadBox.ScrollBox(), this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(fView);
    resize(200, 200);
    fCadBox.OnRulerChanged = [this] { update(); };
    layoutView();
}

bool TQorCadBoxWidget::SetConfigByDialog()
{
    TfrmQorConfig dialog(this);
    dialog.m_BoxWidth = fView->viewport()->width();
    dialog.Setm_Config(fCadBox.Config());
    dialog.adjustSize();
    dialog.move(mapToGlobal(rect().center()) - QPoint(dialog.width() / 2, dialog.height() / 2));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fCadBox.SetConfig(dialog.m_Config());
    layoutView();
    return true;
}

void TQorCadBoxWidget::ShowRoomText()
{
    TfrmQorMemo dialog(this);
    dialog.m_Text = fCadBox.Text();
    dialog.exec();
}

void TQorCadBoxWidget::layoutView()
{
    fCadBox.SetPanelSize(size());
    const int inset = fCadBox.Inset();
    fView->setGeometry(inset, inset, std::max(0, width() - 2 * inset), std::max(0, height() - 2 * inset));
    fView->SyncSize();
}

void TQorCadBoxWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutView();
}

void TQorCadBoxWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    fView->setFocus();
}

void TQorCadBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (!fCadBox.Config().RulersVisible)
        return;
    const int inset = TQorCadBox::kRulerInset;
    const int w = width(), h = height();
    const QColor grey = QorColor(kRulerGrey);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(grey);
    const int innerW = w - 2 * inset, innerH = h - 2 * inset;
    for (const TQorRulerTick& t : fCadBox.RulerTicks(Qt::Horizontal, innerW)) {
        const int x = inset + t.Pos;
        p.drawLine(x, inset - 1, x, inset - 1 - (t.FullMetre ? 9 : 5));
        p.drawLine(x, h - inset, x, h - inset + (t.FullMetre ? 12 : 8));
        if (!t.Label.isEmpty()) {
            p.drawText(QRect(x - 20, 0, 40, inset - 9), Qt::AlignHCenter | Qt::AlignTop, t.Label);
            p.drawText(QRect(x - 20, h - inset + 10, 40, inset - 10), Qt::AlignHCenter | Qt::AlignBottom, t.Label);
        }
    }
    for (const TQorRulerTick& t : fCadBox.RulerTicks(Qt::Vertical, innerH)) {
        const int y = inset + t.Pos;
        p.drawLine(inset - 1, y, inset - 1 - (t.FullMetre ? 9 : 5), y);
        p.drawLine(w - inset, y, w - inset + (t.FullMetre ? 12 : 8), y);
        if (!t.Label.isEmpty()) {
            p.drawText(QRect(0, y - 8, inset - 10, 16), Qt::AlignRight | Qt::AlignVCenter, t.Label);
            p.drawText(QRect(w - inset + 13, y - 8, inset, 16), Qt::AlignLeft | Qt::AlignVCenter, t.Label);
        }
    }
    const QString unit = QStringLiteral("[m]");
    p.drawText(QRect(0, 0, inset, inset), Qt::AlignCenter, unit);
    p.drawText(QRect(w - inset, 0, inset, inset), Qt::AlignCenter, unit);
    p.drawText(QRect(0, h - inset, inset, inset), Qt::AlignCenter, unit);
    p.drawText(QRect(w - inset, h - inset, inset, inset), Qt::AlignCenter, unit);
    // The cross-hair marks on the strips.
    if (fCadBox.HairX() != TQorCadBox::kNoHair && fView->Hair().x() >= 0) {
        p.setPen(QColor(Qt::black));
        const int x = inset + fCadBox.HairX(), y = inset + fCadBox.HairY();
        p.drawLine(x, 0, x, inset - 1);
        p.drawLine(x, h - inset, x, h);
        p.drawLine(0, y, inset - 1, y);
        p.drawLine(w - inset, y, w, y);
    }
}
