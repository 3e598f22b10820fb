#include "zones/cad/QorObjects.h"

#include "platform/cadgeom/QorCalc.h"
#include "zones/cad/QorPaintBoxState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Answers the dialogs the objects open and records what they were shown.
struct TScriptedDialoge : IQorDialoge {
    bool accept = true;
    QPoint handle;
    int xmax = 0, ymax = 0;
    TModeMovePoly mode = mpStandard;
    TBMMPoint base;
    int dx1 = 0, dx2 = 0, dy1 = 0, dy2 = 0;
    int answerX = 0, answerY = 0;

    bool PointPosition(const QPoint& aHandle, int& aMMX, int& aMMY, int aMMXmax, int aMMYmax) override
    {
        handle = aHandle;
        base = BMMPoint(aMMX, aMMY);
        xmax = aMMXmax;
        ymax = aMMYmax;
        aMMX = answerX;
        aMMY = answerY;
        return accept;
    }
    bool AddLine(const QPoint& aHandle, const TQorCalc&, const TQorPaintBoxState&, const TBMMPoint& aMMPoint,
                 int aMMXmax, int aMMYmax, int& aMMLen, int& aAngle) override
    {
        handle = aHandle;
        base = aMMPoint;
        xmax = aMMXmax;
        ymax = aMMYmax;
        aMMLen = answerX;
        aAngle = answerY;
        return accept;
    }
    bool MovePoly(const QPoint& aHandle, TModeMovePoly aMode, const TBMMPoint& aMMBasePoint, int aMMDeltaX1,
                  int aMMDeltaX2, int aMMDeltaY1, int aMMDeltaY2, int& aMMDeltaX, int& aMMDeltaY) override
    {
        handle = aHandle;
        mode = aMode;
        base = aMMBasePoint;
        dx1 = aMMDeltaX1;
        dx2 = aMMDeltaX2;
        dy1 = aMMDeltaY1;
        dy2 = aMMDeltaY2;
        aMMDeltaX = answerX;
        aMMDeltaY = answerY;
        return accept;
    }
};

class QorObjects : public ::testing::Test {
protected:
    QorObjects()
    {
        TBConfig c = box.Config();
        c.ScalePX2MM = 10;
        box.SetConfig(c);
        box.SetParentSize(QSize(800, 600));
        box.SetDialoge(&dialoge);
    }

    TQorPaintBoxState box;
    TQorCalc calc;
    TScriptedDialoge dialoge;
};

QList<int> tags(const TQorMenu* menu)
{
    QList<int> t;
    for (const TQorMenuItem& item : menu->Items)
        t.append(item.Tag);
    return t;
}

TEST_F(QorObjects, HandlesFollowTheLineAndItsTag)
{
    TQorLLine line(&box, &calc, BMMPoint(0, 0), BMMPoint(5000, 0), true);
    // Before any activation the second handle already sits at the line's end.
    EXPECT_EQ(line.PickPoint2()->MMX(), 5000);
    EXPECT_EQ(line.GetPickPointByMMPoint(BMMPoint(5000, 0)), line.PickPoint2());
    EXPECT_EQ(line.GetPickPointByMMPoint(BMMPoint(0, 0)), line.PickPoint1());
    EXPECT_EQ(line.GetPickPointByMMPoint(BMMPoint(1, 0)), nullptr);
    EXPECT_EQ(line.GetAlterPoint(QPoint(0, 0)), QPoint(500, 0));
    EXPECT_EQ(line.GetAlterPoint(QPoint(500, 0)), QPoint(0, 0));
    EXPECT_TRUE(SameBMMPoint(line.GetAlterMMPoint(BMMPoint(5000, 0)), BMMPoint(0, 0)));

    const struct {
        int tag, pp1, pp2;
    } cases[] = {{3, 5, 6}, {0, 5, 6}, {1, 1, 2}};
    for (const auto& c : cases) {
        line.SetTag(c.tag);
        EXPECT_EQ(line.PickPoint1()->Tag(), c.pp1) << c.tag;
        EXPECT_EQ(line.PickPoint2()->Tag(), c.pp2) << c.tag;
    }
    EXPECT_EQ(line.GetPickPointByAlterTag(1), line.PickPoint2());
    EXPECT_EQ(line.GetPickPointByTag(7), nullptr);

    line.SetMMPoint2(BMMPoint(3000, 4000));
    EXPECT_EQ(line.MMLength(), 5000);
    EXPECT_EQ(line.PickPoint2()->Point(), QPoint(300, 400));
    EXPECT_EQ(line.DebugString(), "MMP1=0,0;MMP2=3000,4000;TAG=1");
}

TEST_F(QorObjects, LineHitTestKeepsClearOfActivatedEnds)
{
    TQorLLine line(&box, &calc, BMMPoint(0, 0), BMMPoint(1000, 0), false);  // 100 pixels
    ASSERT_EQ(line.LineLength(), 100);
    ASSERT_EQ(line.MidPoint(), QPoint(50, 0));
    const struct {
        bool activated;
        QPoint p;
        bool hit;
    } cases[] = {
        {false, {102, 0}, true}, {false, {103, 0}, false}, {true, {96, 0}, true},  {true, {97, 0}, false},
        {false, {50, 2}, true},  {false, {50, 3}, false},  {true, {50, -2}, true}, {true, {50, -3}, false},
    };
    for (const auto& c : cases) {
        line.SetActivated(c.activated);
        EXPECT_EQ(line.PointHits(c.p), c.hit) << c.activated << " " << c.p.x() << "," << c.p.y();
    }
    line.SetActivated(true);
    EXPECT_TRUE(line.PickPoint1()->Visible());
    EXPECT_TRUE(line.PickPoint2()->Visible());
    EXPECT_TRUE(line.PickPoint1()->PointHits(QPoint(53, 4), 5) == false);
    EXPECT_TRUE(line.PickPoint1()->PointHits(QPoint(3, 4), 5));
    line.Hide();  // hiding deactivates
    EXPECT_FALSE(line.Activated());
    EXPECT_FALSE(line.PickPoint1()->Visible());
}

TEST_F(QorObjects, MenusOfTheThreeLineClasses)
{
    TQorBLine base(&box, &calc, BMMPoint(0, 0), BMMPoint(1000, 0), true);
    TQorLLine free(&box, &calc, BMMPoint(0, 0), BMMPoint(1000, 0), true);
    TQorGLine wall(&box, &calc, BMMPoint(0, 0), BMMPoint(1000, 0), true);
    EXPECT_EQ(tags(base.PickPointPopupMenue()), (QList<int>{1}));
    EXPECT_TRUE(base.LinePopupMenue()->Items.isEmpty());
    EXPECT_EQ(tags(free.PickPointPopupMenue()), (QList<int>{1, 2, 5}));
    EXPECT_EQ(tags(wall.PickPointPopupMenue()), (QList<int>{1, 3, 4, 7, 0, 6}));
    EXPECT_EQ(tags(wall.LinePopupMenue()), (QList<int>{100, 101, 0, 102, 103, 0, 104}));
    EXPECT_EQ(free.PickPointPopupMenue()->Items[2].Caption, "Zum Polygon verbinden");
    EXPECT_EQ(wall.PickPointPopupMenue()->Items[3].Caption, "Fenster duplizieren");
    EXPECT_EQ(wall.LinePopupMenue()->Items[4].Caption, QString::fromUtf8("Fenster hinzufügen/entfernen"));
    // Both handles share the line's handle menu.
    EXPECT_EQ(wall.PickPoint2()->PopupMenue(), wall.PickPointPopupMenue());

    wall.PMenuEnableItem(102, false);
    wall.PMenuVisibleItem(103, false);
    wall.PMenuRenameItem(104, QStringLiteral("Raum"));
    wall.PMenuRenameItem(555, QStringLiteral("nichts"));  // no such item
    EXPECT_FALSE(wall.LinePopupMenue()->Items[3].Enabled);
    EXPECT_FALSE(wall.LinePopupMenue()->Items[4].Visible);
    EXPECT_EQ(wall.LinePopupMenue()->Items[6].Caption, "Raum");
    wall.PickPoint1()->PMenuEnableItem(3, false);
    EXPECT_FALSE(wall.PickPointPopupMenue()->Items[1].Enabled);

    TQorPickPoint lone(&box, &calc);  // without a menu the helpers do nothing
    lone.PMenuEnableItem(1, false);
    lone.PMenuVisibleItem(1, false);
    lone.PMenuRenameItem(1, QStringLiteral("x"));
    EXPECT_EQ(lone.PopupMenue(), nullptr);
    EXPECT_EQ(lone.Color(), box.Config().ColorPPNormal);
}

TEST_F(QorObjects, ChangingOneLinesMenuLeavesTheOtherLinesMenus)
{
    // Lines start from one menu of their class; a change belongs to the line that made it.
    auto snapshot = [](const TQorMenu* m) {
        QStringList s;
        for (const TQorMenuItem& i : m->Items)
            s << QStringLiteral("%1 %2 %3 %4").arg(i.Tag).arg(i.Caption).arg(i.Enabled).arg(i.Visible);
        return s;
    };
    TQorGLine a(&box, &calc, BMMPoint(0, 0), BMMPoint(1000, 0), true);
    TQorGLine b(&box, &calc, BMMPoint(0, 0), BMMPoint(0, 1000), true);
    TQorLLine free(&box, &calc, BMMPoint(0, 0), BMMPoint(1000, 0), true);
    const QStringList wallHandle = snapshot(b.PickPointPopupMenue()), wallLine = snapshot(b.LinePopupMenue()),
                      freeHandle = snapshot(free.PickPointPopupMenue());
    a.PMenuEnableItem(102, false);
    a.PickPoint1()->PMenuVisibleItem(7, false);
    a.PickPoint2()->PMenuRenameItem(4, QStringLiteral("Fenster verschieben"));
    free.PickPoint1()->PMenuEnableItem(5, false);
    EXPECT_FALSE(a.LinePopupMenue()->ItemByTag(102)->Enabled);
    EXPECT_FALSE(a.PickPointPopupMenue()->ItemByTag(7)->Visible);
    EXPECT_EQ(a.PickPoint1()->PopupMenue()->ItemByTag(4)->Caption, "Fenster verschieben");
    EXPECT_FALSE(free.PickPointPopupMenue()->ItemByTag(5)->Enabled);

    TQorGLine c(&box, &calc, BMMPoint(0, 0), BMMPoint(1000, 1000), true);
    TQorLLine free2(&box, &calc, BMMPoint(0, 0), BMMPoint(1000, 0), true);
    for (TQorGLine* w : {&b, &c}) {
        EXPECT_EQ(snapshot(w->PickPoint1()->PopupMenue()), wallHandle);
        EXPECT_EQ(snapshot(w->LinePopupMenue()), wallLine);
    }
    EXPECT_EQ(snapshot(free2.PickPointPopupMenue()), freeHandle);
}

TEST_F(QorObjects, MenuTagsRaiseTheirEventsWithTheClickedHandle)
{
    TQorLLine line(&box, &calc, BMMPoint(0, 0), BMMPoint(1000, 0), false);
    QStringList raised;
    TQorPickPoint* handle = nullptr;
    auto pp = [&](const char* name) {
        return [&, name](TQorBLine* sender, TQorPickPoint* p) {
            EXPECT_EQ(sender, &line);
            raised.append(QString::fromLatin1(name));
            handle = p;
        };
    };
    auto notify = [&](const char* name) {
        return [&, name](TQorBLine* sender) {
            EXPECT_EQ(sender, &line);
            raised.append(QString::fromLatin1(name));
        };
    };
    line.OnSetPointPosition = pp("SetPointPosition");
    line.OnLineAdd = pp("LineAdd");
    line.OnDeletePoint = pp("DeletePoint");
    line.OnMovePolyPoint = pp("MovePolyPoint");
    line.OnClosePolyline = pp("ClosePolyline");
    line.OnDuplicateFen = pp("DuplicateFen");
    line.OnSetPProperties = notify("SetPProperties");
    line.OnAddPoint = notify("AddPoint");
    line.OnAddRect = notify("AddRect");
    line.OnSetWProperties = notify("SetWProperties");
    line.OnWindowAdd = notify("WindowAdd");
    line.OnTest = notify("Test");
    TQorPickPoint* pressed = nullptr;
    line.OnMouseDown = [&](TQorPickPoint* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        pressed = sender;
    };

    line.PickPointMenuClick(1);  // no handle pressed yet
    EXPECT_TRUE(raised.isEmpty());
    line.PickPoint2()->MouseDown(Qt::RightButton, Qt::NoModifier, 100, 0);
    EXPECT_EQ(pressed, line.PickPoint2());
    EXPECT_EQ(line.ClickedPickPoint(), line.PickPoint2());

    const struct {
        int tag;
        const char* event;  // empty: nothing raised
    } handleCases[] = {{1, "SetPointPosition"}, {2, "LineAdd"},        {3, "DeletePoint"}, {4, "MovePolyPoint"},
                       {5, "ClosePolyline"},    {6, "SetPProperties"}, {7, "DuplicateFen"}, {0, ""},
                       {8, ""}};
    for (const auto& c : handleCases) {
        raised.clear();
        handle = nullptr;
        line.PickPointMenuClick(c.tag);
        EXPECT_EQ(raised.join(","), c.event) << c.tag;
        if (c.tag != 6 && *c.event) {
            EXPECT_EQ(handle, line.PickPoint2()) << c.tag;
        }
    }
    const struct {
        int tag;
        const char* event;
    } lineCases[] = {{100, "AddPoint"}, {101, "AddRect"}, {102, "SetWProperties"}, {103, "WindowAdd"},
                     {104, "SetPProperties"}, {999, "Test"}, {0, ""}, {1, ""}};
    for (const auto& c : lineCases) {
        raised.clear();
        line.LineMenuClick(c.tag);
        EXPECT_EQ(raised.join(","), c.event) << c.tag;
    }
}

TEST_F(QorObjects, WallDataLabelsAndWindows)
{
    TQorGLine wall(&box, &calc, BMMPoint(1000, 1000), BMMPoint(4260, 1000), true);
    EXPECT_TRUE(wall.IsOuterWall());
    EXPECT_EQ(wall.ID(), 0);
    EXPECT_EQ(wall.LabelText(), " 3,26 ");  // a wall without a number
    wall.SetID(4);
    EXPECT_EQ(wall.LabelText(), " 3,26 / 4 ");
    wall.SetPolyType(ptWallWindow);
    EXPECT_EQ(wall.LabelText(), " 3,26 ");
    EXPECT_EQ(WallLengthText(3260, 4), " 3,26 / 4 ");

    EXPECT_EQ(wall.GetFenByIdx(0).ID, -1);
    TBFenestration fen;
    fen.ID = 7;
    wall.SetFenestration({fen});
    for (int idx : {-1, 1})
        EXPECT_EQ(wall.GetFenByIdx(idx).ID, -1) << idx;
    EXPECT_EQ(wall.GetFenByIdx(0).ID, 7);

    TQorGLine other(&box, &calc, BMMPoint(0, 0), BMMPoint(10, 0), true);
    other.SetHeight(2.75);
    other.SetThickness(0.365);
    other.SetIsOuterWall(false);
    other.SetNotes(QStringLiteral("Brandwand"));
    other.SetID(9);
    other.SetPolyType(ptStandard);
    wall.CopyPropsFromLine(&other);
    EXPECT_EQ(wall.MMHeight(), 2750);
    EXPECT_EQ(wall.MMThickness(), 365);
    EXPECT_FALSE(wall.IsOuterWall());
    EXPECT_EQ(wall.Notes(), "Brandwand");
    EXPECT_EQ(wall.ID(), 4);  // identities, type and windows stay
    EXPECT_EQ(wall.PolyType(), ptWallWindow);
    EXPECT_EQ(wall.Fenestration().size(), 1);

    // A wall shows only its start handle; deactivated it returns to the plain pen.
    wall.SetColor(box.Config().PenColorActive);
    wall.SetActivated(true);
    EXPECT_TRUE(wall.PickPoint1()->Visible());
    EXPECT_FALSE(wall.PickPoint2()->Visible());
    wall.SetActivated(false);
    EXPECT_EQ(wall.Color(), box.Config().PenColor);
}

TEST_F(QorObjects, DialogsOpenAtTheHandleWithTheDrawingAsMaximum)
{
    TQorLLine line(&box, &calc, BMMPoint(1000, 2000), BMMPoint(3000, 2000), false);
    int x = -1, y = -1;
    EXPECT_FALSE(line.GetDialogPointPosition(nullptr, x, y));
    dialoge.answerX = 1500;
    dialoge.answerY = 2500;
    ASSERT_TRUE(line.GetDialogPointPosition(line.PickPoint1(), x, y));
    EXPECT_EQ(x, 1500);
    EXPECT_EQ(y, 2500);
    EXPECT_TRUE(SameBMMPoint(dialoge.base, BMMPoint(1000, 2000)));
    EXPECT_EQ(dialoge.xmax, 8000);  // 10 mm per pixel × 800 pixels
    EXPECT_EQ(dialoge.ymax, 6000);
    EXPECT_EQ(dialoge.handle, QPoint(97, 197));  // the handle's square

    dialoge.accept = false;
    x = y = -1;
    EXPECT_FALSE(line.GetDialogPointPosition(line.PickPoint1(), x, y));
    EXPECT_EQ(x, -1);

    dialoge.accept = true;
    dialoge.answerX = 2500;
    dialoge.answerY = 90;
    int len = 0, angle = 0;
    ASSERT_TRUE(line.GetDialogAddLine(line.PickPoint2(), len, angle));
    EXPECT_EQ(len, 2500);
    EXPECT_EQ(angle, 90);
    EXPECT_TRUE(SameBMMPoint(dialoge.base, BMMPoint(3000, 2000)));
}

} // namespace
