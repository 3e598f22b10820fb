#include "zones/cad/QorAktionen.h"

#include "platform/cadgeom/QorCalc.h"
#include "zones/cad/QorScrollBox.h"

#include <gtest/gtest.h>

namespace {

const TBMMPointArr Room = {BMMPoint(1000, 1000), BMMPoint(9000, 1000), BMMPoint(9000, 7000), BMMPoint(1000, 7000)};

TBMMPointArr Rect(int x, int y, int w, int h)
{
    return {BMMPoint(x, y), BMMPoint(x + w, y), BMMPoint(x + w, y + h), BMMPoint(x, y + h)};
}

TBFenestration Window(double x, double y, double w, double h)
{
    TBFenestration f;
    f.ID = 1;
    f.Point1 = DPoint(x, y);
    f.Point2 = DPoint(x, y + h);
    f.Point3 = DPoint(x + w, y + h);
    f.Point4 = DPoint(x + w, y);
    f.Width = w;
    f.Height = h;
    return f;
}

struct TCase {
    const char* name;
    std::function<void(TQorScrollBox&)> draw;
    int number;
    const char* message;
};

class RoomCheck : public ::testing::Test {
protected:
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
    auto ceilingWindow = [](TQorScrollBox& b, const TBMMPointArr& pts) {
        // Beside the room: drawing a polygon on its own starts a new drawing.
        TQorPolygon* cw = b.PolygonAdd();
        cw->DrawPoly(pts);
        cw->SetPolyType(ptCeilingWindow);
    };
    // The bottom wall runs 8 m from right to left, 2,5 m high.
    auto wallWindow = [room](TQorScrollBox& b, const TBFenestration& f) {
        TQorPolygon* p = room(b);
        p->GetLineByIdx(2)->SetFenestration({f});
    };
    const std::string sharp = " Der kleinste zulässige Winkel beträgt 10°.";
    const TCase cases[] = {
        {"no polygon", [](TQorScrollBox&) {}, 1, "Das Raum-Polygon fehlt."},
        {"sound room", [room](TQorScrollBox& b) { room(b); }, 0, ""},
        {"ceiling window outside",
         [=](TQorScrollBox& b) {
             room(b);
             ceilingWindow(b, Rect(8000, 2000, 2000, 1000));
         },
         2, "Mindestens ein Eckpunkt eines Deckenfensters liegt außerhalb des Raum-Polygons."},
        {"ceiling window corner in another",
         [=](TQorScrollBox& b) {
             room(b);
             ceilingWindow(b, Rect(2000, 2000, 2000, 2000));
             ceilingWindow(b, Rect(3000, 3000, 2000, 2000));
         },
         3, "Mindestens ein Eckpunkt eines Deckenfensters liegt innerhalb eines anderen Deckenfensters."},
        {"ceiling windows crossing like a plus",
         [=](TQorScrollBox& b) {
             room(b);
             ceilingWindow(b, Rect(2000, 3000, 4000, 1000));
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
             b.DrawPolygon({BMMPoint(1000, 1000), BMMPoint(11000, 1000), BMMPoint(10848, 2737)}, false);
         },
         0, ""},
    };
    for (const TCase& c : cases) {
        box.Reset();
        c.draw(box);
        const int number = box.LastErrorNumber();
        EXPECT_EQ(number, c.number) << c.name;
        std::string expected = c.message;
        if (c.number == 8 || c.number == 9)
            expected += sharp;
        EXPECT_EQ(box.LastErrorMessage().toStdString(), expected) << c.name;
        EXPECT_EQ(box.ValidRoomConstruction(), c.number == 0) << c.name;
    }
}

}  // namespace
