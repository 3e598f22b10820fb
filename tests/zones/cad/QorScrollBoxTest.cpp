#include "zones/cad/QorScrollBox.h"

#include "platform/cadgeom/QorCalc.h"

#include <gtest/gtest.h>

inline bool operator==(const TBMMPoint& a, const TBMMPoint& b) { return a.X == b.X && a.Y == b.Y; }

namespace {

constexpr Qt::KeyboardModifiers kNone{};

// Scale 16 mm per pixel (grid 100 mm), no automatic snapping, an 800 × 600 viewport.
class ScrollBox : public ::testing::Test {
protected:
    TQorCalc calc;
    TQorScrollBox sb{&calc};

    void SetUp() override
    {
        TBConfig c = sb.Config();
        c.ScalePX2MM = 16;
        c.Rasterize = false;
        c.CanvasMWidth = 0;
        sb.SetConfig(c);
        sb.SetClientSize(QSize(800, 600));
    }
    void click(QPoint p, Qt::KeyboardModifiers m = kNone, Qt::MouseButton b = Qt::LeftButton)
    {
        sb.MouseDown(p, b, m);
        sb.MouseUp(p, b, m);
    }
    void move(QPoint p, Qt::KeyboardModifiers m = kNone, Qt::MouseButtons b = Qt::NoButton) { sb.MouseMove(p, b, m); }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = kNone)
    {
        sb.MouseDown(from, Qt::LeftButton, m);
        move(to, m, Qt::LeftButton);
        sb.MouseUp(to, Qt::LeftButton, m);
    }
    // A square room with corners at pixels (100, 100) and (300, 250), activated.
    TQorPolygon* activeSquare()
    {
        TQorPolygon* p = sb.DrawPolygon(square(), true);
        sb.SetDrawMode(dmHandlePolygon);
        click(QPoint(200, 170));
        return p;
    }
    static TBMMPointArr square()
    {
        return {BMMPoint(1600, 1600), BMMPoint(4800, 1600), BMMPoint(4800, 4000), BMMPoint(1600, 4000)};
    }
    static TBMMPointArr corners(const TQorPolygon* p)
    {
        TBMMPointArr r;
        for (int i = 0; i < p->LineCount(); ++i)
            r.append(p->GetLineByIdx(i)->MMPoint1());
        return r;
    }
};

TEST_F(ScrollBox, PolygonClosesOnlyWithinThreePixelsOfItsStart)
{
    struct Case {
        QPoint last;
        bool closed;
    };
    for (const Case& c : {Case{QPoint(103, 100), true}, Case{QPoint(102, 102), true}, Case{QPoint(104, 100), false}}) {
        sb.Reset();
        sb.SetDrawMode(dmDrawPolygon);
        sb.DrawRectangle(BMMPoint(100, 100), BMMPoint(200, 100), BMMPoint(200, 200), BMMPoint(100, 200))
            ->SetPolyType(ptCeilingWindow);
        int drawn = 0;
        sb.OnDrawPolygon = [&](void*) { ++drawn; };
        for (QPoint p : {QPoint(100, 100), QPoint(300, 100), QPoint(300, 250), QPoint(100, 250)}) {
            move(p);
            click(p);
        }
        move(c.last);
        click(c.last);
        SCOPED_TRACE(c.last.x());
        EXPECT_EQ(drawn, c.closed ? 1 : 0);
        if (c.closed) {
            ASSERT_EQ(sb.PolygonCount(), 1);  // the ceiling window went with the old drawing
            EXPECT_EQ(sb.Polygon(0)->LineCount(), 4);
            EXPECT_FALSE(sb.PickPointAnf()->Visible());
            EXPECT_TRUE(sb.RubberBands().isEmpty());
        } else {
            EXPECT_EQ(sb.Polygon(sb.PolygonCount() - 1)->LineCount(), 4);  // a fifth corner under way
            EXPECT_TRUE(sb.PickPointAnf()->Visible());
        }
        sb.OnDrawPolygon = nullptr;
    }
}

TEST_F(ScrollBox, EscapeRemovesTheUnfinishedPolygon)
{
    sb.DrawPolygon(square(), true);
    sb.SetDrawMode(dmDrawPolygon);
    click(QPoint(400, 400));
    move(QPoint(500, 400));
    click(QPoint(500, 400));
    ASSERT_EQ(sb.PolygonCount(), 2);
    EXPECT_EQ(sb.RubberBands().size(), 0);
    move(QPoint(500, 450));
    EXPECT_EQ(sb.RubberBands().size(), 1);
    sb.KeyDown(Qt::Key_Escape);
    EXPECT_EQ(sb.PolygonCount(), 1);
    EXPECT_FALSE(sb.PickPointAnf()->Visible());
    EXPECT_TRUE(sb.RubberBands().isEmpty());
}

TEST_F(ScrollBox, CtrlSnapsToTheGridEvenWithRasterizeOff)
{
    ASSERT_EQ(sb.CanvasGridRaster().iMM, 100);
    struct Case {
        int mm, snapped;
    };
    for (const Case& c : {Case{1600, 1600}, Case{1648, 1600}, Case{1649, 1600}, Case{1650, 1700}, Case{1664, 1700}})
        EXPECT_EQ(sb.SnapToGrid(c.mm), c.snapped) << c.mm;
    EXPECT_EQ(sb.MousePosition(QPoint(103, 104), kNone), BMMPoint(1648, 1664));
    EXPECT_EQ(sb.MousePosition(QPoint(103, 104), Qt::ControlModifier), BMMPoint(1600, 1700));
}

TEST_F(ScrollBox, ShiftTurnsTheLineToFortyFiveDegreesAndStopsAtTheBorder)
{
    sb.SetDrawMode(dmDrawLine);
    sb.MouseDown(QPoint(100, 100), Qt::LeftButton, kNone);
    move(QPoint(200, 108), Qt::ShiftModifier, Qt::LeftButton);
    EXPECT_EQ(sb.PickPointMov()->MMPoint(), BMMPoint(3200, 1600));
    move(QPoint(200, 200), Qt::ShiftModifier, Qt::LeftButton);
    EXPECT_EQ(sb.PickPointMov()->Y(), sb.PickPointMov()->X());  // the diagonal
    const TBMMPoint before = sb.PickPointMov()->MMPoint();
    // 45° of this pointer ends on the bottom edge: the handle stays.
    move(QPoint(200, 590), Qt::ShiftModifier, Qt::LeftButton);
    EXPECT_EQ(sb.PickPointMov()->MMPoint(), before);
    // The border guard: a move within 3 pixels of the edge changes nothing.
    move(QPoint(300, 3), kNone, Qt::LeftButton);
    EXPECT_EQ(sb.PickPointMov()->MMPoint(), before);
    move(QPoint(797, 300), kNone, Qt::LeftButton);
    EXPECT_EQ(sb.PickPointMov()->MMPoint(), before);
    move(QPoint(300, 4), kNone, Qt::LeftButton);
    EXPECT_EQ(sb.PickPointMov()->MMPoint(), BMMPoint(4800, 64));
}

TEST_F(ScrollBox, FreeLinesShorterThanEightPixelsAreNeitherMadeNorEditedInto)
{
    sb.SetDrawMode(dmDrawLine);
    int drawn = 0;
    sb.OnDrawSingleLine = [&](void*) { ++drawn; };
    drag(QPoint(100, 100), QPoint(107, 100));
    EXPECT_EQ(sb.LineCount(), 0);
    drag(QPoint(100, 100), QPoint(108, 100));
    ASSERT_EQ(sb.LineCount(), 1);
    EXPECT_EQ(drawn, 1);
    drag(QPoint(100, 200), QPoint(300, 200));
    ASSERT_EQ(sb.LineCount(), 2);

    sb.SetDrawMode(dmHandleLine);
    click(QPoint(200, 200));
    TQorLLine* line = sb.QorLines()[1].get();
    ASSERT_TRUE(line->Activated());
    drag(QPoint(300, 200), QPoint(105, 200));  // would be 5 pixels long
    EXPECT_EQ(line->MMPoint2(), BMMPoint(4800, 3200));
    drag(QPoint(300, 200), QPoint(250, 260));
    EXPECT_EQ(line->MMPoint1(), BMMPoint(1600, 3200));
    EXPECT_EQ(line->MMPoint2(), BMMPoint(4000, 4160));
}

TEST_F(ScrollBox, VertexDragMovesOneCornerButNotOntoAnother)
{
    TQorPolygon* p = activeSquare();
    ASSERT_TRUE(p->Activated());
    int moved = 0;
    sb.OnPickPointMoved = [&](void*) { ++moved; };
    sb.MouseDown(QPoint(300, 100), Qt::LeftButton, kNone);
    move(QPoint(320, 90), kNone, Qt::LeftButton);
    EXPECT_EQ(sb.RubberBands().size(), 2);
    sb.MouseUp(QPoint(320, 90), Qt::LeftButton, kNone);
    EXPECT_EQ(corners(p), (TBMMPointArr{BMMPoint(1600, 1600), BMMPoint(5120, 1440), BMMPoint(4800, 4000),
                                        BMMPoint(1600, 4000)}));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(sb.CurIdx(), -1);

    drag(QPoint(320, 90), QPoint(100, 100));  // onto the first corner
    EXPECT_EQ(p->GetLineByIdx(1)->MMPoint1(), BMMPoint(5120, 1440));
    EXPECT_EQ(moved, 1);
}

TEST_F(ScrollBox, AltMovesThePolygonAndShiftStretchesTheRectangle)
{
    TQorPolygon* p = activeSquare();
    drag(QPoint(100, 100), QPoint(110, 120), Qt::AltModifier);
    EXPECT_EQ(corners(p), (TBMMPointArr{BMMPoint(1760, 1920), BMMPoint(4960, 1920), BMMPoint(4960, 4320),
                                        BMMPoint(1760, 4320)}));

    sb.MouseDown(QPoint(310, 270), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_TRUE(sb.StretchRectMode());
    EXPECT_EQ(sb.PickPointFix()->MMPoint(), BMMPoint(1760, 1920));  // the opposite corner stays
    move(QPoint(400, 300), Qt::ShiftModifier, Qt::LeftButton);
    EXPECT_EQ(sb.RubberBands().size(), 4);
    sb.MouseUp(QPoint(400, 300), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(sb.StretchRectMode());
    EXPECT_EQ(p->MMBottomLeft(), BMMPoint(1760, 4800));
    EXPECT_EQ(p->MMTopRight(), BMMPoint(6400, 1920));
    EXPECT_DOUBLE_EQ(p->MMArea(), 4640.0 * 2880.0);
}

TEST_F(ScrollBox, WindowModeKeepsTheWallOutOfReach)
{
    sb.SetFenestrationMode(true);
    sb.DrawPolygon(square(), true);
    TQorPolygon* window =
        sb.DrawRectangle(BMMPoint(2400, 2400), BMMPoint(3200, 2400), BMMPoint(3200, 3200), BMMPoint(2400, 3200));
    window->SetPolyType(ptWallWindow);
    sb.SetDrawMode(dmHandlePolygon);
    click(QPoint(120, 120));  // inside the wall only
    EXPECT_FALSE(sb.Polygon(0)->Activated());
    sb.Polygon(0)->SetActivated(true);  // even when activated by other means
    sb.KeyDown(Qt::Key_Delete);
    EXPECT_EQ(sb.PolygonCount(), 2);
    sb.DeactivateAllQorObjects();
    click(QPoint(175, 175));
    EXPECT_TRUE(window->Activated());
    sb.KeyDown(Qt::Key_Delete);
    EXPECT_EQ(sb.PolygonCount(), 1);
}

TEST_F(ScrollBox, VertexMenusFollowTheTypeOfFigure)
{
    auto menuAt = [&](TQorPolygon* p, QPoint at) {
        sb.DeactivateAllQorObjects();
        p->SetActivated(true);
        sb.MouseDown(at, Qt::RightButton, kNone);
        sb.MouseUp(at, Qt::RightButton, kNone);
        return sb.TakePopupRequest();
    };
    TQorPolygon* room = sb.DrawPolygon(square(), true);
    sb.SetDrawMode(dmHandlePolygon);
    TQorPopupRequest r = menuAt(room, QPoint(100, 100));
    ASSERT_TRUE(r.Menu && r.PickPointMenu);
    EXPECT_FALSE(r.Menu->ItemByTag(7)->Visible);
    EXPECT_TRUE(r.Menu->ItemByTag(3)->Enabled);
    sb.DrawPolygon({BMMPoint(1600, 1600), BMMPoint(4800, 1600), BMMPoint(4800, 4000)}, true);
    r = menuAt(sb.Polygon(0), QPoint(100, 100));
    ASSERT_TRUE(r.Menu);
    EXPECT_FALSE(r.Menu->ItemByTag(3)->Enabled);  // a triangle keeps its corners

    TQorPolygon* wallWindow =
        sb.DrawRectangle(BMMPoint(8000, 1600), BMMPoint(9600, 1600), BMMPoint(9600, 3200), BMMPoint(8000, 3200));
    wallWindow->SetPolyType(ptWallWindow);
    r = menuAt(wallWindow, QPoint(500, 100));
    ASSERT_TRUE(r.Menu);
    EXPECT_FALSE(r.Menu->ItemByTag(3)->Visible);
    EXPECT_FALSE(r.Menu->ItemByTag(1)->Visible);
    EXPECT_EQ(r.Menu->ItemByTag(4)->Caption, "Fenster verschieben");
    EXPECT_EQ(r.Menu->ItemByTag(6)->Caption, "Fenster-Eigenschaften");

    TQorPolygon* skylight =
        sb.DrawRectangle(BMMPoint(8000, 6400), BMMPoint(9600, 6400), BMMPoint(9600, 8000), BMMPoint(8000, 8000));
    skylight->SetPolyType(ptCeilingWindow);
    r = menuAt(skylight, QPoint(500, 400));
    ASSERT_TRUE(r.Menu);
    EXPECT_FALSE(r.Menu->ItemByTag(3)->Visible);
    EXPECT_TRUE(r.Menu->ItemByTag(1)->Visible);
    EXPECT_EQ(r.Menu->ItemByTag(4)->Caption, "Fenster verschieben");

    // A wall of the room opens the line menu and remembers where it was clicked.
    r = menuAt(sb.Polygon(0), QPoint(200, 100));
    ASSERT_TRUE(r.Menu);
    EXPECT_FALSE(r.PickPointMenu);
    EXPECT_EQ(sb.Polygon(0)->ClickedLineIdx(), 0);

    // A choice made after the drawing was replaced reaches nothing.
    int added = 0;
    sb.Polygon(0)->OnAddPoint = [&](TQorPolygon*, TQorGLine*) { ++added; };
    sb.PopupChosen(r, lmAddPoint);
    EXPECT_EQ(added, 1);
    sb.Reset();
    sb.PopupChosen(r, lmAddPoint);
}

TEST_F(ScrollBox, JoiningFreeLinesIsOfferedOnlyOnAClosedChain)
{
    sb.SetDrawMode(dmDrawLine);
    drag(QPoint(100, 100), QPoint(300, 100));
    drag(QPoint(300, 100), QPoint(300, 300));
    sb.SetDrawMode(dmHandleLine);
    auto joinEnabled = [&] {
        click(QPoint(200, 100));
        sb.MouseDown(QPoint(100, 100), Qt::RightButton, kNone);
        TQorPopupRequest r = sb.TakePopupRequest();
        sb.DeactivateAllQorObjects();
        return r.Menu && r.Menu->ItemByTag(ppmClosePolyline)->Enabled;
    };
    EXPECT_FALSE(joinEnabled());
    sb.SetDrawMode(dmDrawLine);
    drag(QPoint(300, 300), QPoint(100, 100));
    sb.SetDrawMode(dmHandleLine);
    EXPECT_TRUE(joinEnabled());
}

TEST_F(ScrollBox, CanvasIsSquareAtLeastTheViewportAndAtMostAddressable)
{
    struct Case {
        int metres, scale, w, h;
    };
    for (const Case& c : {Case{0, 16, 800, 600}, Case{40, 16, 2500, 2500}, Case{10, 16, 800, 625},
                          Case{1000, 1, 32767, 32767}}) {
        TBConfig cfg = sb.Config();
        cfg.CanvasMWidth = c.metres;
        cfg.ScalePX2MM = c.scale;
        sb.SetConfig(cfg);
        EXPECT_EQ(sb.CanvasWidth(), c.w) << c.metres;
        EXPECT_EQ(sb.CanvasHeight(), c.h) << c.metres;
    }
}

TEST_F(ScrollBox, RectanglesAndWindowsByDialog)
{
    TModeGetRectWH mode = grStandard;
    int maxW = 0, maxH = 0;
    sb.GetRectWHDialog = [&](TModeGetRectWH m, int mw, int mh, int& l, int& t, int& w, int& h) {
        mode = m;
        maxW = mw;
        maxH = mh;
        l = 1000;
        t = 2000;
        w = 1001;
        h = 1201;
        return true;
    };
    EXPECT_EQ(sb.DrawWindowByDialog(5000, 2500), nullptr);  // nothing drawn yet
    TQorPolygon* rect = sb.DrawRectangleByDialog();
    ASSERT_TRUE(rect);
    EXPECT_EQ(mode, grStandard);
    EXPECT_EQ(maxW, 16 * 800);
    EXPECT_EQ(maxH, 16 * 600);
    EXPECT_EQ(rect->MMBottomLeft(), BMMPoint(1000, 3201));

    // A ceiling window in the middle of the view.
    TQorPolygon* sky = sb.DrawWindowByDialog(5000, 2500);
    ASSERT_TRUE(sky);
    EXPECT_EQ(mode, grDrawWindow);
    EXPECT_EQ(sky->PolyType(), ptCeilingWindow);
    EXPECT_EQ(sky->MMBottomLeft(), BMMPoint((12800 - 1001) / 2, (9600 - 1201) / 2 + 1201));
    EXPECT_EQ(sky->ID(), 1);

    // In window mode centred on the wall, the divisions truncated.
    sb.SetFenestrationMode(true);
    sb.DrawPolygon({BMMPoint(0, 1000), BMMPoint(5000, 1000), BMMPoint(5000, 3500), BMMPoint(0, 3500)}, true);
    TQorPolygon* win = sb.DrawWindowByDialog(5000, 2500);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->PolyType(), ptWallWindow);
    TBMMPointArr pts = corners(win);
    EXPECT_EQ(pts[0], BMMPoint(1999, 3500 - 649 - 1201));
    EXPECT_EQ(pts[2], BMMPoint(1999 + 1001, 3500 - 649));
}

TEST_F(ScrollBox, TestRoomHasFiveWallsOfAlternatingType)
{
    sb.Testmethode();
    ASSERT_EQ(sb.PolygonCount(), 1);
    const TQorPolygon* p = sb.Polygon(0);
    ASSERT_EQ(p->LineCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p->GetLineByIdx(i)->IsOuterWall(), i % 2 == 0);
        EXPECT_DOUBLE_EQ(p->GetLineByIdx(i)->Thickness(), 0.35);
        EXPECT_DOUBLE_EQ(p->GetLineByIdx(i)->Height(), 3.0);
    }
    EXPECT_EQ(p->GetLineByIdx(3)->MMPoint1(), BMMPoint(4000, 3000));
}

}  // namespace
