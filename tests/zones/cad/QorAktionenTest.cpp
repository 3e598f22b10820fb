/*
 * Exercises the room drawing in three parts: the check that reports a drawing's first fault, the
 * actions behind the handles of points and lines, and the search for crossing walls. The first
 * part draws whole rooms and reads number and message. The second calls the handlers directly,
 * with scripted dialogs and prompts in place of a user, and then reads the changed geometry. The
 * third compares AnySegmentsCross with a plain test of every pair. Canvas points are in
 * millimetres with y growing downwards; wall windows are in metres.
 */
#include "zones/cad/QorAktionen.h"

#include "CadWindows.h"
#include "platform/cadgeom/QorCalc.h"
#include "zones/cad/QorScrollBox.h"

#include "platform/os/Prompt.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace {

const TBMMPointArr Room = {BMMPoint(1000, 1000), BMMPoint(9000, 1000), BMMPoint(9000, 7000), BMMPoint(1000, 7000)};

TBMMPointArr Rect(int x, int y, int w, int h)
{
    return {BMMPoint(x, y), BMMPoint(x + w, y), BMMPoint(x + w, y + h), BMMPoint(x, y + h)};
}

TBFenestration Window(double x, double y, double w, double h) { return ElevationWindow(x, y, w, h, 1); }

// Number 0 with an empty message stands for a drawing without fault. For numbers 8 and 9 the
// message holds only the first sentence; the loop adds the one about the smallest angle.
struct TCase {
    const char* name;
    std::function<void(TQorScrollBox&)> draw;
    int number;
    const char* message;
};

class RoomCheck : public ::testing::Test {
protected:
    // The box keeps a pointer to calc, so calc is declared first and destroyed last.
    TQorCalc calc;
    TQorScrollBox box{&calc};
};

TEST_F(RoomCheck, TheFirstFaultOfTheDrawingGivesItsNumberAndMessage)
{
    auto room = [](TQorScrollBox& b) {
        TQorPolygon* p = b.DrawPolygon(Room, false);
        p->SetRoomHeight(2.5);
        return p;
    };
    // The room must be drawn before this is called: its DrawPolygon begins a new drawing and would
    // discard ceiling windows added earlier.
    auto ceilingWindow = [](TQorScrollBox& b, const TBMMPointArr& pts) {
        // Beside the room: drawing a polygon on its own starts a new drawing.
        TQorPolygon* cw = b.PolygonAdd();
        cw->DrawPoly(pts);
        cw->SetPolyType(ptCeilingWindow);
    };
    // The bottom wall runs 8 m from right to left, 2,5 m high.
    auto wallWindow = [room](TQorScrollBox& b, const TBFenestration& f) {
        TQorPolygon* p = room(b);
        // The list given here replaces the wall's windows. Their x is measured along the 8 m wall,
        // so a window from 7.5 m that is 1 m wide ends at 8.5 m and lies outside, while one from
        // 7.0 m ends exactly on the edge and passes.
        p->GetLineByIdx(2)->SetFenestration({f});
    };
    const std::string sharp = " Der kleinste zulässige Winkel beträgt 10°.";
    const TCase cases[] = {
        {"no polygon", [](TQorScrollBox&) {}, 1, "Das Raum-Polygon fehlt."},
        {"sound room", [room](TQorScrollBox& b) { room(b); }, 0, ""},
        {"ceiling window outside",
         [=](TQorScrollBox& b) {
             room(b);
             // This window spans x from 8000 to 10000, but the room ends at 9000, so its two right
             // corners lie outside.
             ceilingWindow(b, Rect(8000, 2000, 2000, 1000));
         },
         2, "Mindestens ein Eckpunkt eines Deckenfensters liegt außerhalb des Raum-Polygons."},
        {"ceiling window corner in another",
         [=](TQorScrollBox& b) {
             room(b);
             ceilingWindow(b, Rect(2000, 2000, 2000, 2000));
             // The corner at (3000, 3000) lies within the first window, which reaches to 4000 both
             // ways.
             ceilingWindow(b, Rect(3000, 3000, 2000, 2000));
         },
         3, "Mindestens ein Eckpunkt eines Deckenfensters liegt innerhalb eines anderen Deckenfensters."},
        {"ceiling windows crossing like a plus",
         [=](TQorScrollBox& b) {
             room(b);
             ceilingWindow(b, Rect(2000, 3000, 4000, 1000));
             // No corner of either window lies inside the other: the upright one spans y 2000 to
             // 5000, the flat one 3000 to 4000. The check still has to report number 3, so looking
             // at corners alone is not enough.
             ceilingWindow(b, Rect(3500, 2000, 1000, 3000));
         },
         3, "Mindestens ein Eckpunkt eines Deckenfensters liegt innerhalb eines anderen Deckenfensters."},
        {"ceiling windows side by side",
         [=](TQorScrollBox& b) {
             room(b);
             ceilingWindow(b, Rect(2000, 2000, 1000, 1000));
             ceilingWindow(b, Rect(4000, 2000, 1000, 1000));
         },
         0, ""},
        {"wall window beyond the wall",
         [=](TQorScrollBox& b) { wallWindow(b, Window(7.5, 1.0, 1.0, 1.0)); }, 4,
         "Mindestens ein Eckpunkt eines Wandfensters liegt außerhalb der Wand."},
        {"wall window on the bottom and right edges",
         [=](TQorScrollBox& b) { wallWindow(b, Window(7.0, 1.5, 1.0, 1.0)); }, 0, ""},
        {"wall window on the top and left edges",
         [=](TQorScrollBox& b) { wallWindow(b, Window(0.0, 0.0, 1.0, 1.0)); }, 0, ""},
        {"crossing walls",
         [](TQorScrollBox& b) {
             b.DrawPolygon({BMMPoint(1000, 1000), BMMPoint(5000, 5000), BMMPoint(5000, 1000), BMMPoint(1000, 5000)},
                           false);
         },
         1, "Beim Raum-Polygon überschneiden sich Linien."},
        {"sharp ceiling window",
         [=](TQorScrollBox& b) {
             room(b);
             // The angle at the first corner is atan(782 / 4939) ≈ 9.0°, below the limit of 10°.
             // The room around it is sound, so the fault is reported for the ceiling window.
             ceilingWindow(b, {BMMPoint(1500, 1500), BMMPoint(6500, 1500), BMMPoint(6439, 2282)});
         },
         9, "Beim Deckenfenster treffen mindestens zwei Seiten in einem zu spitzen Winkel aufeinander."},
        {"room with 9 degrees",
         [](TQorScrollBox& b) {
             b.DrawPolygon({BMMPoint(1000, 1000), BMMPoint(11000, 1000), BMMPoint(10877, 2564)}, false);
         },
         8, "Beim Raum-Polygon treffen mindestens zwei Wände in einem zu spitzen Winkel aufeinander."},
        {"room with 10 degrees",
         [](TQorScrollBox& b) {
             // Here atan(1737 / 9848) ≈ 10.003°, just over the limit, while the room before it has
             // atan(1564 / 9877) ≈ 9.0°. The pair brackets the limit closely.
             b.DrawPolygon({BMMPoint(1000, 1000), BMMPoint(11000, 1000), BMMPoint(10848, 2737)}, false);
         },
         0, ""},
    };
    for (const TCase& c : cases) {
        // Without the reset, shapes from the previous row would remain, and the row without a
        // polygon could not report its fault.
        box.Reset();
        c.draw(box);
        const int number = box.LastErrorNumber();
        EXPECT_EQ(number, c.number) << c.name;
        std::string expected = c.message;
        if (c.number == 8 || c.number == 9)
            expected += sharp;
        EXPECT_EQ(box.LastErrorMessage().toStdString(), expected) << c.name;
        // The yes-or-no answer has to agree with the number: valid exactly when it is 0.
        EXPECT_EQ(box.ValidRoomConstruction(), c.number == 0) << c.name;
    }
}

}  // namespace

namespace {

// Answers the handle dialogs as the test says; a dialog not scripted is cancelled.
class TScriptedDialoge : public IQorDialoge {
public:
    // An empty optional makes the matching dialog return false before it touches its output
    // arguments. A value stays set after use, so it answers later dialogs too until the test
    // changes it.
    std::optional<QPoint> position;
    std::optional<std::pair<int, int>> line;  // length, angle
    std::optional<QPoint> shift;

    bool PointPosition(const QPoint&, int& x, int& y, int, int) override
    {
        if (!position)
            return false;
        x = position->x();
        y = position->y();
        return true;
    }
    bool AddLine(const QPoint&, const TQorCalc&, const TQorPaintBoxState&, const TBMMPoint&, int, int, int& len,
                 int& angle) override
    {
        if (!line)
            return false;
        len = line->first;
        angle = line->second;
        return true;
    }
    bool MovePoly(const QPoint&, TModeMovePoly, const TBMMPoint&, int, int, int, int, int& dx, int& dy) override
    {
        if (!shift)
            return false;
        dx = shift->x();
        dy = shift->y();
        return true;
    }
};

class QorActions : public ::testing::Test {
protected:
    TQorCalc calc;
    TQorScrollBox box{&calc};
    TScriptedDialoge dialoge;
    TScriptedPrompt prompt;
    // The scope is declared after the prompt it points to and so ends first. While it is active,
    // messages are recorded in prompt and the tests read them through AskedTexts.
    TPromptScope scope{&prompt};
    int geometryChanged = 0;

    void SetUp() override
    {
        box.SetClientSize(QSize(800, 600));
        box.PaintBox().SetDialoge(&dialoge);
        // Counts the notifications, so a test can tell that one action reports exactly one change.
        box.OnGeometryChanged = [this](void*) { ++geometryChanged; };
    }
    // dialoge is declared after box and is therefore destroyed first; clearing the pointer keeps
    // the box from holding one to a dead object.
    void TearDown() override { box.PaintBox().SetDialoge(nullptr); }
    TQorPolygon* Room(int top = 1000)
    {
        TQorPolygon* p = box.DrawPolygon(
            {BMMPoint(1000, top), BMMPoint(5000, top), BMMPoint(5000, top + 3000), BMMPoint(1000, top + 3000)}, false);
        p->SetRoomHeight(2.5);
        return p;
    }
    static TBMMPointArr Corners(const TQorPolygon* p)
    {
        TBMMPointArr pts;
        p->GetMMPoints(pts);
        return pts;
    }
    static bool Has(const TBMMPointArr& pts, int x, int y)
    {
        // Looks for the corner anywhere in the list, so the tests do not depend on which corner
        // the polygon starts with after a change.
        return std::any_of(pts.begin(), pts.end(), [&](const TBMMPoint& p) { return SameBMMPoint(p, BMMPoint(x, y)); });
    }
};

TEST_F(QorActions, FreeLinesGrowByLengthAndAngleAndCloseIntoAPolygon)
{
    TQorLLine* first = box.LineAdd(BMMPoint(1000, 1000), BMMPoint(4000, 1000));
    // The new line starts at the pick point passed to the handler, here the right end at (4000,
    // 1000), and takes its length of 3000 and angle of 90° from the dialog.
    dialoge.line = {{3000, 90}};
    first->OnLineAdd(first, first->PickPoint2());
    ASSERT_EQ(box.LineCount(), 2);
    const TQorLLine* second = box.QorLines()[1].get();
    EXPECT_TRUE(SameBMMPoint(second->MMPoint1(), BMMPoint(4000, 1000)));
    // The absolute value accepts a right angle drawn upwards or downwards; only the length along y
    // is fixed.
    EXPECT_EQ(std::abs(second->MMPoint2().Y - 1000), 3000);
    // Shorter than 8 pixels on screen: nothing.
    dialoge.line = {{100, 0}};
    first->OnLineAdd(first, first->PickPoint1());
    EXPECT_EQ(box.LineCount(), 2);

    // A single line (two points) stays; a closed chain becomes the one polygon.
    box.Reset();
    // This square is there to be replaced: after the chain closes, the one polygon left has three
    // lines, not four.
    box.PolygonAdd()->DrawPoly(Rect(6000, 6000, 1000, 1000));
    TQorLLine* a = box.LineAdd(BMMPoint(1000, 1000), BMMPoint(4000, 1000));
    a->OnClosePolyline(a, a->PickPoint1());
    EXPECT_EQ(box.LineCount(), 1);
    box.LineAdd(BMMPoint(4000, 1000), BMMPoint(4000, 3000));
    // This line runs from the chain's start to its end, against the direction of the other two.
    // Closing must therefore join lines by their shared points, whichever end comes first.
    box.LineAdd(BMMPoint(1000, 1000), BMMPoint(4000, 3000));
    a->OnClosePolyline(a, a->PickPoint1());
    // Closing uses up the free lines; they live on as the polygon's sides.
    EXPECT_EQ(box.LineCount(), 0);
    ASSERT_EQ(box.PolygonCount(), 1);
    EXPECT_EQ(box.Polygon(0)->LineCount(), 3);
}

TEST_F(QorActions, PointsThatWouldLieOnAnotherAreRefused)
{
    TQorLLine* line = box.LineAdd(BMMPoint(1000, 1000), BMMPoint(4000, 1000));
    // The target lies 50 mm from the line's other end at (1000, 1000). It is refused although the
    // points are not equal, so closeness is enough. The end stays where it was, and the message is
    // the only effect.
    dialoge.position = QPoint(1050, 1000);
    line->OnSetPointPosition(line, line->PickPoint2());
    EXPECT_EQ(prompt.AskedTexts(), QStringList{"Aufeinandersetzen abgewiesen."});
    EXPECT_TRUE(SameBMMPoint(line->MMPoint2(), BMMPoint(4000, 1000)));
    dialoge.position = QPoint(2000, 3000);
    line->OnSetPointPosition(line, line->PickPoint2());
    EXPECT_TRUE(SameBMMPoint(line->MMPoint2(), BMMPoint(2000, 3000)));

    prompt.Clear();
    TQorPolygon* room = Room();
    TQorPickPoint* corner = room->GetLineByIdx(1)->PickPoint1();  // (5000, 1000)
    // This is the room's lower right corner, so the right wall would shrink to nothing.
    dialoge.position = QPoint(5000, 4000);
    room->OnSetPointPosition(room, corner);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{"Aufeinandersetzen abgewiesen."});
    dialoge.position = QPoint(6000, 1000);
    room->OnSetPointPosition(room, corner);
    EXPECT_TRUE(Has(Corners(room), 6000, 1000));
}

TEST_F(QorActions, VerticesAreDeletedAndInsertedAndThePolygonShifted)
{
    TQorPolygon* room = Room();
    room->OnDeletePoint(room, room->GetLineByIdx(1)->PickPoint1());
    EXPECT_EQ(room->LineCount(), 3);
    // The count is 1 although a room was drawn before, so drawing it did not raise the event; only
    // the deletion did.
    EXPECT_EQ(geometryChanged, 1);

    // Draws the room afresh, because the first one has lost a corner and the next step counts from
    // four.
    room = Room();
    TQorGLine* top = room->GetLineByIdx(0);
    // The handler inserts the corner at the clicked point stored on the line, so this has to be
    // set before the call. The top wall is split at x = 2000 and four lines become five.
    top->SetClickedLineMMPoint(BMMPoint(2000, 1000));
    room->OnAddPoint(room, top);
    EXPECT_EQ(room->LineCount(), 5);
    EXPECT_TRUE(Has(Corners(room), 2000, 1000));

    // The shift applies to the whole polygon, not just to the point that was picked: (1000, 1000)
    // goes to (1500, 800) and the opposite corner (5000, 4000) to (5500, 3800).
    dialoge.shift = QPoint(500, -200);
    room->OnMovePolyPoint(room, room->GetLineByIdx(0)->PickPoint1());
    EXPECT_TRUE(Has(Corners(room), 1500, 800));
    EXPECT_TRUE(Has(Corners(room), 5500, 3800));
}

TEST_F(QorActions, WallsWithWindowsRefuseNewPointsAndBaysAndWallsWithoutHeightRefuseWindows)
{
    TQorPolygon* room = Room();
    TQorGLine* top = room->GetLineByIdx(0);
    TBFenestration f;
    f.ID = 1;
    top->SetFenestration({f});
    int asked = 0;
    // Counts its calls and then cancels. Since asked is still 0 afterwards, the refusal came
    // before a dialog was opened.
    box.AddRectDialog = [&](int, int&, int&, bool&) { return ++asked, false; };
    room->OnAddPoint(room, top);
    room->OnAddRect(room, top);
    EXPECT_EQ(prompt.AskedTexts(),
              (QStringList{"Punkt hinzufügen ist nicht möglich, da bereits Fenster auf der Wand platziert wurden.",
                           "Rechteck anfügen ist nicht möglich, da bereits Fenster auf der Wand platziert wurden."}));
    EXPECT_EQ(room->LineCount(), 4);
    EXPECT_EQ(asked, 0);

    prompt.Clear();
    room->SetRoomHeight(0);
    box.WindowEditor = [&](const TQorWindowEditRequest&, TBFenestrationArr&) { return ++asked, true; };
    // This wall has no windows, so the missing height is the one reason left for a refusal.
    TQorGLine* wall = room->GetLineByIdx(1);
    room->OnWindowAdd(room, wall);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{"Sie müssen erst die Wand- bzw. Raumhöhe festlegen, bevor Fenster "
                                               "hinzugefügt werden können."});
    EXPECT_EQ(asked, 0);
}

TEST_F(QorActions, TheWindowEditorsListReplacesTheWallsList)
{
    TQorPolygon* room = Room();
    TQorGLine* wall = room->GetLineByIdx(2);
    TQorWindowEditRequest seen;
    // Stands in for the window editor: it keeps the request for the checks below, replaces the
    // list with one window and confirms.
    box.WindowEditor = [&](const TQorWindowEditRequest& r, TBFenestrationArr& list) {
        seen = r;
        TBFenestration f;
        f.ID = 1;
        f.WallID = r.WallID;
        f.Point1 = DPoint(0.5, 0.8);
        list = {f};
        return true;
    };
    TQorGLine* updated = nullptr;
    box.OnUpdFenByDialog = [&](TQorPolygon*, TQorGLine* l) { updated = l; };
    room->OnWindowAdd(room, wall);
    // The request is in millimetres: the bottom wall is 4000 long, and the room height of 2.5 m
    // becomes 2500.
    EXPECT_EQ(seen.WallMMWidth, 4000);
    EXPECT_EQ(seen.WallMMHeight, 2500);
    EXPECT_EQ(seen.WallID, wall->ID());
    ASSERT_EQ(wall->Fenestration().size(), 1);
    EXPECT_EQ(wall->Fenestration()[0].WallID, wall->ID());
    EXPECT_EQ(updated, wall);

    // Cancel keeps the list.
    box.WindowEditor = [](const TQorWindowEditRequest&, TBFenestrationArr& list) {
        list.clear();
        return false;
    };
    room->OnWindowAdd(room, wall);
    EXPECT_EQ(wall->Fenestration().size(), 1);
}

TEST_F(QorActions, ABayOrRecessIsCentredOnTheWallAndClampedToTheCanvas)
{
    // The bay is 1000 wide on a 4000 wall, so it starts at 1000 + (4000 − 1000) / 2 = 2500 and
    // ends at 3500. Outwards its points move from y 1000 to 500, inwards to 1500. In the last row
    // 200 − 500 = −300 would leave the canvas, so y becomes 0 and one message appears.
    const struct {
        bool inside;
        int top;
        int depthY;  // y of the moved points
        bool clamped;
    } cases[] = {{false, 1000, 500, false}, {true, 1000, 1500, false}, {false, 200, 0, true}};
    for (const auto& c : cases) {
        prompt.Clear();
        TQorPolygon* room = Room(c.top);
        box.AddRectDialog = [&](int maxW, int& w, int& d, bool& inside) {
            // The largest width offered leaves one raster step of wall on either side of the bay.
            EXPECT_EQ(maxW, 4000 - 2 * box.CanvasGridRaster().iMM);
            w = 1000;
            d = 500;
            inside = c.inside;
            return true;
        };
        room->OnAddRect(room, room->GetLineByIdx(0));
        const TBMMPointArr pts = Corners(room);
        // The bay adds four corners: two on the wall line and two at its depth.
        EXPECT_EQ(room->LineCount(), 8) << c.inside;
        EXPECT_TRUE(Has(pts, 2500, c.top)) << c.inside;
        EXPECT_TRUE(Has(pts, 3500, c.top)) << c.inside;
        EXPECT_TRUE(Has(pts, 2500, c.depthY)) << c.inside;
        EXPECT_TRUE(Has(pts, 3500, c.depthY)) << c.inside;
        EXPECT_EQ(prompt.AskedTexts().size(), c.clamped ? 1 : 0);
    }
}

TEST_F(QorActions, AWindowCopyLiesBesideTheOriginalWithTheNextNumber)
{
    Room();
    TQorPolygon* cw = box.PolygonAdd();
    cw->DrawPoly(Rect(2000, 2000, 1000, 1000));
    cw->SetPolyType(ptCeilingWindow);
    cw->SetID(4);
    TQorPolygon* copied = nullptr;
    // Set after the original has been drawn, so the pointer can only come from the copy.
    box.OnDrawPolygon = [&](void* s) { copied = static_cast<TQorPolygon*>(s); };
    cw->OnDuplicateFen(cw, cw->GetLineByIdx(0)->PickPoint1());
    ASSERT_EQ(box.PolygonCount(), 3);
    EXPECT_EQ(copied, box.Polygon(2));
    // The original has number 4, and the copy takes the next one.
    EXPECT_EQ(copied->ID(), 5);
    EXPECT_EQ(copied->PolyType(), ptCeilingWindow);
    // The copy is moved 200 mm to the right and down, so (2000, 2000) becomes (2200, 2200) and the
    // size stays the same.
    EXPECT_TRUE(Has(Corners(copied), 2200, 2200));
    EXPECT_TRUE(Has(Corners(copied), 3200, 3200));
}

}  // namespace

namespace {

TRoomSegment Seg(int x1, int y1, int x2, int y2) { return {BMMPoint(x1, y1), BMMPoint(x2, y2)}; }

// The reference for the sweep: it tests each pair once and stops at the first crossing. Its cost
// grows with the square of the number of walls, which is fine for these short lists. It uses the
// two tolerances of the room check, so both methods judge near misses by the same measure.
bool PairwiseCross(const TQorCalc& calc, const std::vector<TRoomSegment>& s)
{
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = i + 1; j < s.size(); ++j)
            if (calc.IntersectionExists(QPoint(s[i].a.X, s[i].a.Y), QPoint(s[i].b.X, s[i].b.Y), QPoint(s[j].a.X, s[j].a.Y),
                                        QPoint(s[j].b.X, s[j].b.Y), RoomCheckLineTolerance, RoomCheckEndTolerance))
                return true;
    return false;
}

TEST(WallCrossing, TheSweepGivesThePairwiseVerdictForEveryKindOfMeeting)
{
    const TQorCalc calc;
    // The rows probe the tolerances from both sides: a vertex 3 mm beyond the line does not count
    // as a crossing, one 20 mm beyond does; a crossing 3 mm from an end is ignored, one 10 mm from
    // it counts. Collinear and parallel walls do not cross, even where they overlap.
    struct TPair {
        const char* name;
        TRoomSegment first, second;
        bool cross;
    } pairs[] = {
        {"crossing in the middle", Seg(0, 0, 1000, 1000), Seg(0, 1000, 1000, 0), true},
        {"crossing at right angles", Seg(0, 0, 1000, 0), Seg(500, -500, 500, 500), true},
        {"ends touching at a corner", Seg(0, 0, 1000, 0), Seg(1000, 0, 1000, 1000), false},
        {"ends touching head on", Seg(0, 0, 1000, 0), Seg(1000, 0, 0, 5), false},
        {"vertex on the other line", Seg(0, 0, 1000, 0), Seg(500, 0, 500, 1000), false},
        {"vertex 3 mm beyond the line", Seg(0, 0, 1000, 0), Seg(500, -3, 500, 1000), false},
        {"vertex 20 mm beyond the line", Seg(0, 0, 1000, 0), Seg(500, -20, 500, 1000), true},
        {"crossing 3 mm from an end", Seg(0, 0, 1000, 0), Seg(997, -500, 997, 500), false},
        {"crossing 10 mm from an end", Seg(0, 0, 1000, 0), Seg(990, -500, 990, 500), true},
        {"collinear overlap", Seg(0, 0, 1000, 0), Seg(500, 0, 1500, 0), false},
        {"collinear, one inside the other", Seg(0, 0, 1000, 0), Seg(200, 0, 800, 0), false},
        {"parallel 3 mm apart", Seg(0, 0, 1000, 0), Seg(0, 3, 1000, 3), false},
        {"passing 10 mm short", Seg(0, 0, 1000, 0), Seg(500, 10, 500, 1000), false},
        {"vertical walls crossing", Seg(0, 0, 0, 1000), Seg(-500, 500, 500, 500), true},
        {"boxes overlapping, lines apart", Seg(0, 0, 1000, 1000), Seg(600, 0, 1000, 300), false},
    };
    // Far from the pair and from each other: short walls in a row, and long flat walls above,
    // whose x ranges span the pair's.
    std::vector<TRoomSegment> filler;
    // Walls 100 mm wide with gaps of 50 mm, at y 5000 to 5100. The pairs stay at or below 1000, so
    // the filler cannot change a verdict.
    for (int i = 0; i < 40; ++i)
        filler.push_back(Seg(-3000 + 150 * i, 5000, -3000 + 150 * i + 100, 5100));
    for (int i = 0; i < 5; ++i)
        filler.push_back(Seg(-4000, 7000 + 100 * i, 4000, 7050 + 100 * i));
    for (const TPair& p : pairs) {
        const std::vector<TRoomSegment> pair{p.first, p.second};
        // Checks the table against the reference first. If that fails, the row itself is wrong and
        // comparing the sweep would say nothing, so the test stops here.
        ASSERT_EQ(PairwiseCross(calc, pair), p.cross) << p.name;
        EXPECT_EQ(AnySegmentsCross(calc, pair), p.cross) << p.name;
        const std::vector<TRoomSegment> reversed{p.second, p.first};
        // The verdict must not depend on which wall comes first in the list.
        EXPECT_EQ(AnySegmentsCross(calc, reversed), p.cross) << p.name << " (reversed)";
        std::vector<TRoomSegment> busy = filler;
        // One wall goes in near the front and the other at the end, so the two are far apart in
        // the input and the sweep has to bring them together by position.
        busy.insert(busy.begin() + 7, p.first);
        busy.push_back(p.second);
        EXPECT_EQ(AnySegmentsCross(calc, busy), p.cross) << p.name << " (among others)";
    }
}

TEST(WallCrossing, TheSweepAgreesWithThePairwiseTestOnRandomWalls)
{
    const TQorCalc calc;
    // The fixed seed repeats the same walls on each run with the same library, so a failing round
    // can be reproduced by its number.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, 3000), length(-400, 400);
    int crossing = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<TRoomSegment> walls;
        // Between 2 and 13 walls: round 0 gives 2, round 11 gives 13, and round 12 starts again at
        // 2.
        const int n = 2 + round % 12;
        for (int i = 0; i < n; ++i) {
            // Both values are drawn even when the wall continues from the last one and does not
            // use them.
            const int x = coordinate(random), y = coordinate(random);
            // Some walls start where the last one ended, as in a drawn outline.
            if (i > 0 && i % 3 != 0)
                walls.push_back({walls.back().b, BMMPoint(walls.back().b.X + length(random), walls.back().b.Y + length(random))});
            else
                walls.push_back(Seg(x, y, x + length(random), y + length(random)));
        }
        const bool expected = PairwiseCross(calc, walls);
        // Adds 1 for a round with a crossing and 0 otherwise.
        crossing += expected;
        EXPECT_EQ(AnySegmentsCross(calc, walls), expected) << "round " << round;
    }
    // Of 300 rounds, more than 30 must cross and more than 30 must not. Otherwise a sweep that
    // gave the same answer each time could agree almost throughout, and the comparison would prove
    // little.
    EXPECT_GT(crossing, 30);
    EXPECT_LT(crossing, 270);
}

}  // namespace
