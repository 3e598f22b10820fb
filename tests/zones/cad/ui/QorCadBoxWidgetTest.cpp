/*
 * Drives a TQorCadBoxWidget on the screen with mouse clicks, scroll bar moves and dialogs, then
 * checks the outcome in its CadBox() and in the geometry of its view. The input goes to the view's
 * viewport or scroll bar, and the tests read the room, the rulers and the polygons back from
 * CadBox(). The widget is 644 x 544 and must be exposed before anything is sent to it or measured.
 * Calls that open a modal dialog do not return until it closes, so a zero timer that operates the
 * dialog is started first.
 */
#include "zones/cad/ui/QorCadBoxWidget.h"

#include "EditInput.h"
#include "zones/cad/ui/QorConfig.h"
#include "zones/cad/ui/QorGetRectWH.h"
#include "zones/cad/ui/QorMemo.h"
#include "zones/cad/ui/QorEnhEdit.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(QorCadBoxWidget, RoomDrawnWithTheMouseBecomesOnePolygonOfFourWalls)
{
    TQorCadBoxWidget w;
    TBConfig c = w.CadBox().Config();
    // With rasterizing off the corners stay where they are clicked, so the area below can be
    // worked out from pixel distances.
    c.Rasterize = false;
    w.CadBox().SetConfig(c);
    w.resize(644, 544);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TQorCanvasView* view = w.View();
    EXPECT_EQ(view->geometry(), QRect(22, 22, 600, 500));
    w.CadBox().SetDrawMode(dmDrawPolygon);
    int drawn = 0;
    w.CadBox().OnDrawPolygon = [&](void*) { ++drawn; };
    QWidget* vp = view->viewport();
    // Five clicks for four corners: the last one, a pixel away from the first in x and y, closes
    // the polygon.
    for (QPoint p : {QPoint(100, 100), QPoint(300, 100), QPoint(300, 250), QPoint(100, 250), QPoint(101, 101)}) {
        QTest::mouseMove(vp, p);
        QTest::mouseClick(vp, Qt::LeftButton, {}, p);
    }
    EXPECT_EQ(drawn, 1);
    const TRoom room = w.CadBox().Room();
    EXPECT_EQ(room.Walls.size(), 6);
    // At 16 mm per pixel, 200 px are 3.2 m and 150 px are 2.4 m, which gives 7.68 square metres.
    EXPECT_NEAR(room.Area, 200 * 16 / 1000.0 * 150 * 16 / 1000.0, 1e-9);
    EXPECT_TRUE(view->hasFocus());

    // The cross-hair follows the mouse, and the rulers mark it.
    QTest::mouseMove(vp, QPoint(200, 120));
    EXPECT_EQ(view->Hair(), QPoint(200, 120));
    EXPECT_EQ(w.CadBox().HairX(), 200);
    EXPECT_EQ(w.CadBox().HairY(), 120);
    QImage shot = w.grab().toImage();
    // The view starts 22 px inside the widget, so the hair at 200 is at 222 here; y = 5 lies in
    // the strip above the view.
    EXPECT_EQ(shot.pixelColor(22 + 200, 5), QColor(Qt::black));
}

TEST(QorCadBoxWidget, ScrollingMovesTheRulerTicks)
{
    TQorCadBoxWidget w;
    TBConfig c = w.CadBox().Config();
    // 40 m at 16 mm per pixel are 2500 px, far wider than the 600 px of the view, so there is
    // something to scroll.
    c.CanvasMWidth = 40;
    w.CadBox().SetConfig(c);
    w.resize(644, 544);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    int repaints = 0;
    w.CadBox().OnRulerChanged = [&] { ++repaints; };
    const QList<TQorRulerTick> before = w.CadBox().RulerTicks(Qt::Horizontal, 600);
    w.View()->horizontalScrollBar()->setValue(50);
    EXPECT_EQ(w.CadBox().ScrollBox().HScrollPos(), 50);
    EXPECT_EQ(w.CadBox().HScrollPos(), 50);  // the panel heard the scroll event
    EXPECT_GE(repaints, 1);
    const QList<TQorRulerTick> after = w.CadBox().RulerTicks(Qt::Horizontal, 600);
    ASSERT_FALSE(after.isEmpty());
    // 50 pixels scrolled at 16 mm per pixel: the ruler starts at 0,8 m.
    EXPECT_EQ(after.first().Pos, 0);
    EXPECT_FALSE(after.first().FullMetre);
    int metre = -1;
    for (const TQorRulerTick& t : after)
        if (t.Label == QStringLiteral("1")) {
            metre = t.Pos;
            break;
        }
    // On the unscrolled canvas 1 m lies at 62.5 px, which QorRound makes whole; the 50 scrolled
    // pixels then come off.
    EXPECT_EQ(metre, QorRound(1000 / 16.0) - 50);
    EXPECT_NE(before.first().FullMetre, after.first().FullMetre);
}

TEST(QorCadBoxWidget, RectangleByDialogReplacesTheDrawing)
{
    TQorCadBoxWidget w;
    w.resize(644, 544);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.CadBox().Testmethode();
    // Runs in the dialog's own event loop, inside DrawRectangleByDialog(), where the dialog is the
    // active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TfrmQorGetRectWH*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        enter(dialog->enhMWidth, "3");
        enter(dialog->enhMHeight, "2");
        dialog->btnOK->click();
    });
    TQorPolygon* rect = w.CadBox().DrawRectangleByDialog();
    ASSERT_TRUE(rect);
    ASSERT_EQ(w.CadBox().ScrollBox().PolygonCount(), 1);
    EXPECT_EQ(rect->LineCount(), 4);
    EXPECT_DOUBLE_EQ(rect->MMArea(), 3000.0 * 2000.0);
}

TEST(QorCadBoxWidget, RoomTextIsShownAndSettingsAreApplied)
{
    TQorCadBoxWidget w;
    w.resize(644, 544);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.CadBox().Testmethode();
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* memo = qobject_cast<TfrmQorMemo*>(QApplication::activeModalWidget());
        ASSERT_TRUE(memo);
        shown = memo->memNotes->toPlainText();
        memo->btnClose->click();
    });
    w.ShowRoomText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("[Room]")));
    EXPECT_TRUE(shown.contains(QStringLiteral("WallNumber=7")));

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TfrmQorConfig*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // Starts from the dialog's own record so that only the rulers change.
        TBConfig c = dialog->m_Config();
        c.RulersVisible = false;
        dialog->Setm_Config(c);
        dialog->btnOK->click();
    });
    EXPECT_TRUE(w.SetConfigByDialog());
    EXPECT_FALSE(w.CadBox().Config().RulersVisible);
    EXPECT_EQ(w.View()->geometry(), QRect(0, 0, 644, 544));  // no ruler frame any more
}

}  // namespace
