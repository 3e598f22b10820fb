#include "zones/cad/QorDialogChecks.h"

#include "platform/cadgeom/QorCalc.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckSetPosition, RefusesPositionsOutsideTheDrawing)
{
    const struct {
        double x, y;
        bool valid;
        const char* message;
        const char* focus;
    } cases[] = {
        {5, 4, true, "", ""},
        {10, 8, true, "", ""},  // the full maximum is allowed
        {10.001, 1, false, "Die eingegebene X-Koordinate liegt über dem zulässigen Maximum!", "enhMX"},
        {1, 8.001, false, "Die eingegebene Y-Koordinate liegt über dem zulässigen Maximum!", "enhMY"},
        {-0.001, 1, false, "Die Koordinaten dürfen nicht negativ sein!", "enhMX"},
        {1, -2, false, "Die Koordinaten dürfen nicht negativ sein!", "enhMY"},
    };
    for (const auto& c : cases) {
        const TSetPositionResult r = CheckSetPosition({c.x, c.y, 10000, 8000});
        EXPECT_EQ(r.Valid, c.valid) << c.x << "," << c.y;
        EXPECT_EQ(r.Message, QString::fromUtf8(c.message));
        EXPECT_EQ(r.FocusField, c.focus);
    }
    const TSetPositionResult r = CheckSetPosition({1.25, 0.5, 10000, 8000});
    EXPECT_EQ(r.MMX, 1250);
    EXPECT_EQ(r.MMY, 500);
    EXPECT_EQ(SetPositionMaxText(10000), "max.: 9,900 m");
}

TEST(CheckAddLine, AngleLengthAndEndPoint)
{
    const TQorCalc calc;
    const QString angle = QString::fromUtf8("Bitte geben Sie einen Winkel zwischen 0 und 360 Grad ein.");
    const QString outside =
        QString::fromUtf8("Der aus Winkel und Länge resultierende Punkt liegt außerhalb der Zeichenfläche.");
    const struct {
        double length;
        const char* angle;
        bool valid;
        QString message;
        const char* focus;
    } cases[] = {
        {1, "abc", false, angle, "cmbGrad"},
        {1, "361", false, angle, "cmbGrad"},
        {1, "-1", false, angle, "cmbGrad"},
        {1, "360", true, "", ""},
        {0.1, "0", true, "", ""},  // exactly the grid step
        {0.099, "0", false, QString::fromUtf8("Die Länge sollte größer als 0,100 m sein."), "enhMLength"},
        {5, "0", true, "", ""},    // ends on the right edge
        {5.001, "0", false, outside, "enhMLength"},
        {2.001, "270", false, outside, "enhMLength"},
        {2, "270", true, "", ""},
    };
    for (const auto& c : cases) {
        TAddLineInput in;
        in.MLength = c.length;
        in.AngleText = c.angle;
        in.GridMM = 100;
        in.MMPoint = BMMPoint(1000, 2000);
        in.MMXmax = 6000;
        in.MMYmax = 4000;
        const TAddLineResult r = CheckAddLine(calc, in);
        EXPECT_EQ(r.Valid, c.valid) << c.length << " " << c.angle;
        EXPECT_EQ(r.Message, c.message) << c.length << " " << c.angle;
        EXPECT_EQ(r.FocusField, c.focus);
    }
    TAddLineInput in;
    in.MLength = 1.5;
    in.AngleText = "360";
    in.GridMM = 100;
    in.MMXmax = in.MMYmax = 10000;
    const TAddLineResult r = CheckAddLine(calc, in);
    EXPECT_EQ(r.MMLen, 1500);
    EXPECT_EQ(r.Angle, 360);
    EXPECT_EQ(AddLineMinText(100), "min.: 0,100 m");
}

TEST(CheckMovePoly, NeedsANewPositionInsideTheRange)
{
    const QString none = QString::fromUtf8("Aus den eingegebenen Daten ergibt sich keine neue Position für eine Verschiebung.");
    const QString outside = QString::fromUtf8("Die Verschiebung ist nicht möglich, da aufgrund der eingegebenen Daten "
                                              "mindestens ein Punkt außerhalb der Zeichenfläche liegen würde.");
    const struct {
        bool setPosition;
        double a, b;
        bool valid;
        QString message;
        int dx, dy;
    } cases[] = {
        {true, 2, 3, false, none, 0, 0},          // the base point itself
        {true, 4, 3, true, "", 2000, 0},          // exactly m_MMDeltaX2
        {true, 4.001, 3, false, outside, 2001, 0},
        {true, 1, 3, true, "", -1000, 0},         // exactly m_MMDeltaX1
        {false, 0, 0, false, none, 0, 0},
        {false, 0, -0.5, true, "", 0, -500},
        {false, 0, -0.501, false, outside, 0, -501},
        {false, 2, 1, true, "", 2000, 1000},
    };
    for (const auto& c : cases) {
        TMovePolyInput in;
        in.SetPosition = c.setPosition;
        (c.setPosition ? in.MX : in.DeltaMX) = c.a;
        (c.setPosition ? in.MY : in.DeltaMY) = c.b;
        in.MMBasePoint = BMMPoint(2000, 3000);
        in.MMDeltaX1 = -1000;
        in.MMDeltaX2 = 2000;
        in.MMDeltaY1 = -500;
        in.MMDeltaY2 = 1000;
        const TMovePolyResult r = CheckMovePoly(in);
        EXPECT_EQ(r.Valid, c.valid) << c.a << "," << c.b;
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(r.MMDeltaX, c.dx);
        EXPECT_EQ(r.MMDeltaY, c.dy);
    }
    const TMovePolyTexts t = MovePolyTexts(mpWindow, BMMPoint(2000, 3000), -1000, 2000, -500, 1000);
    EXPECT_EQ(t.Caption, "Fenster verschieben");
    EXPECT_EQ(t.Prompt2, "das Fenster verschoben werden soll:");
    EXPECT_EQ(t.MXaktuell, "2,000 m");
    EXPECT_EQ(t.MXmax, "min.: 1,000 / max.: 4,000 m");
    EXPECT_EQ(t.DeltaMYmax, "min.: -0,500 / max.: 1,000 m");
    EXPECT_EQ(MovePolyTexts(mpStandard, {}, 0, 0, 0, 0).Caption, "Polygon verschieben");
}

TEST(CheckGetRectWH, StandardRectanglesAreCentredOnWholeMetres)
{
    const struct {
        int widthMax, heightMax;
        double w, h;
        int top, left;
    } cases[] = {
        {12000, 5400, 3, 2, 1000, 4000},   // 1700 → 1000, 4500 → 4000
        {12000, 3000, 3, 1, 1000, 4000},   // 1000 stays
        {2000, 1800, 1, 1, 400, 500},      // not above 1000: kept
    };
    for (const auto& c : cases) {
        TGetRectWHInput in;
        in.Mode = grStandard;
        in.MWidth = c.w;
        in.MHeight = c.h;
        in.MMWidthMax = c.widthMax;
        in.MMHeightMax = c.heightMax;
        in.GridMM = 100;
        const TGetRectWHResult r = CheckGetRectWH(in);
        ASSERT_TRUE(r.Valid) << r.Message.toStdString();
        EXPECT_EQ(r.MMWidth, qRound(c.w * 1000));
        EXPECT_EQ(r.MMTop, c.top) << c.heightMax;
        EXPECT_EQ(r.MMLeft, c.left) << c.widthMax;
    }
}

TEST(CheckGetRectWH, LimitsByMode)
{
    const QString width = QString::fromUtf8("Die eingegebene Breite liegt außerhalb des zulässigen Bereichs!");
    const QString height = QString::fromUtf8("Die eingegebene Höhe liegt außerhalb des zulässigen Bereichs!");
    const struct {
        TModeGetRectWH mode;
        int widthMax, heightMax;
        double w, h;
        bool valid;
        QString message;
        const char* focus;
    } cases[] = {
        {grStandard, 10000, 8000, 9.9, 7.9, true, "", ""},
        {grStandard, 10000, 8000, 9.901, 1, false, width, "enhMWidth"},
        {grStandard, 10000, 8000, 1, 7.901, false, height, "enhMHeight"},
        {grStandard, 10000, 8000, 0.099, 1, false, width, "enhMWidth"},
        {grAddRect, 10000, 0, 10, 500, true, "", ""},             // height unlimited
        {grAddRect, 10000, 0, 0.199, 1, false, width, "enhMWidth"},  // twice the grid step
        // No bound of its own: 90 % of the parent's 800 × 500 px at 16 mm/px = 11,52 m × 7,2 m.
        {grDrawWindow, 0, 0, 11.52, 7.2, true, "", ""},
        {grDrawWindow, 0, 0, 11.521, 1, false, width, "enhMWidth"},
        {grStandard, 0, 0, 11.52, 7.201, false, height, "enhMHeight"},
    };
    for (const auto& c : cases) {
        TGetRectWHInput in;
        in.Mode = c.mode;
        in.MWidth = c.w;
        in.MHeight = c.h;
        in.MMWidthMax = c.widthMax;
        in.MMHeightMax = c.heightMax;
        in.GridMM = 100;
        in.ScalePX2MM = 16;
        in.ParentWidth = 800;
        in.ParentHeight = 500;
        const TGetRectWHResult r = CheckGetRectWH(in);
        EXPECT_EQ(r.Valid, c.valid) << c.mode << " " << c.w << " x " << c.h;
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(r.FocusField, c.focus);
    }
    TGetRectWHInput window;
    window.Mode = grDrawWindow;
    window.MWidth = 1.2;
    window.MHeight = 1;
    window.GridMM = 100;
    window.ScalePX2MM = 16;
    window.ParentWidth = 800;
    window.ParentHeight = 500;
    const TGetRectWHResult r = CheckGetRectWH(window);  // centred on the parent
    EXPECT_EQ(r.MMLeft, (12800 - 1200) / 2);
    EXPECT_EQ(r.MMTop, (8000 - 1000) / 2);

    const TGetRectWHLimits standard = GetRectWHLimits(grStandard, 10000, 7000, 100);
    EXPECT_EQ(standard.Caption, "Rechteck zeichnen");
    EXPECT_EQ(standard.StartWidth, 4);  // half of 9,9 m in whole metres
    EXPECT_EQ(standard.StartHeight, 3);
    EXPECT_EQ(standard.WidthInfo, "min.: 0,100 m / max.: 9,900 m");
    EXPECT_EQ(GetRectWHLimits(grStandard, 0, 7000, 100).StartHeight, 0);
    const TGetRectWHLimits add = GetRectWHLimits(grAddRect, 10000, 7000, 100);
    EXPECT_EQ(add.Caption, QString::fromUtf8("Rechteck anfügen"));
    EXPECT_EQ(add.HeightInfo, "min.: 0,200 m");
    const TGetRectWHLimits win = GetRectWHLimits(grDrawWindow, 0, 2000, 100);
    EXPECT_EQ(win.Prompt, QString::fromUtf8("Breite und Höhe des Fensters"));
    EXPECT_EQ(win.WidthInfo, "min.: 0,100 m");
    EXPECT_EQ(win.HeightInfo, "min.: 0,100 m / max.: 1,900 m");
}

} // namespace
