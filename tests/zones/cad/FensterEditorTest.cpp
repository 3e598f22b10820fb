/*
 * Exercises the editor that places windows on a wall's elevation: its scale, its drawing, the
 * order of window corners and the checks on window positions. The fixture gives the editor a
 * drawing box and a wall of 4000 × 2500 mm. Tests load m_Fenestration, call Show to draw wall and
 * windows, and then ask for the check or the resulting list. Window lists are in metres from the
 * wall's top-left corner, while the drawing works in whole millimetres of the canvas, so the tests
 * cross between the two units.
 */
#include "zones/cad/FensterEditor.h"

#include "CadWindows.h"

#include <gtest/gtest.h>

namespace {

TBFenestration Window(double x, double y, double w, double h) { return ElevationWindow(x, y, w, h); }

class FensterEditor : public ::testing::Test {
protected:
    TQorCadBox box;
    // The editor takes the box by reference, so box has to be declared first and outlive it.
    TQorFensterEditor editor{box};

    void SetUp() override
    {
        TBConfig cfg = box.Config();
        cfg.RulersVisible = false;
        box.SetConfig(cfg);
        box.SetFenestrationMode(true);
        // The expected scales and margins are worked out from this panel size; changing it
        // invalidates the numbers in the tests below.
        box.SetPanelSize(QSize(584, 404));
        editor.m_WallMMWidth = 4000;
        editor.m_WallMMHeight = 2500;
        editor.m_WallID = 3;
    }
    QString CheckOf(const TBFenestrationArr& windows)
    {
        // The list has to be set before Show, which draws it. An empty return text means that the
        // windows are accepted.
        editor.m_Fenestration = windows;
        editor.Show();
        return editor.Check();
    }
    TBMMPoint Canvas(double x, double y) const
    {
        // The left edge comes from one corner and the top edge from the other, which together give
        // the wall's top-left. Y grows downwards, so 0.8 lands 800 mm below the top edge. Show
        // must have placed the wall beforehand.
        return BMMPoint(QorRound(editor.WallMMBottomLeft().X + x * 1000), QorRound(editor.WallMMTopRight().Y + y * 1000));
    }
};

TEST(FensterEditorScale, TheWallFillsAboutThreeQuartersOfThePanel)
{
    // The larger of width × 1.3 / panel width and height × 1.3 / panel height wins, rounded. Here
    // 6500 / 584 ≈ 11.1 beats 3250 / 404 ≈ 8.0; in the next line the height decides. A tiny wall
    // gives about 0.3, which is raised to 1.
    EXPECT_EQ(FensterEditorScale(5000, 2500, QSize(584, 404)), 11);
    EXPECT_EQ(FensterEditorScale(1000, 2500, QSize(584, 404)), 8);
    EXPECT_EQ(FensterEditorScale(100, 100, QSize(584, 404)), 1);
}

TEST_F(FensterEditor, RectanglesDrawnEitherWayComeBackTopLeftBottomLeftBottomRightTopRight)
{
    editor.Show();
    const TBMMPoint a = Canvas(0.5, 0.8), b = Canvas(1.7, 1.8);
    // Clockwise on the screen, then counter-clockwise.
    editor.AdoptWindow(box.DrawRectangle(a, BMMPoint(b.X, a.Y), b, BMMPoint(a.X, b.Y)));
    const TBMMPoint c = Canvas(2.5, 0.5), d = Canvas(3.5, 2.5);
    editor.AdoptWindow(box.DrawRectangle(c, BMMPoint(c.X, d.Y), d, BMMPoint(d.X, c.Y)));
    QString message;
    ASSERT_TRUE(editor.OK(message)) << message.toStdString();
    ASSERT_EQ(editor.m_Fenestration.size(), 2);
    const TBFenestration& f = editor.m_Fenestration[0];
    // Numbers are given in the order of drawing, starting from 1.
    EXPECT_EQ(f.ID, 1);
    EXPECT_EQ(f.WallID, 3);
    EXPECT_DOUBLE_EQ(f.Point1.X, 0.5);
    EXPECT_DOUBLE_EQ(f.Point1.Y, 0.8);
    EXPECT_DOUBLE_EQ(f.Point2.Y, 1.8);
    EXPECT_DOUBLE_EQ(f.Point3.X, 1.7);
    EXPECT_DOUBLE_EQ(f.Point4.Y, 0.8);
    EXPECT_DOUBLE_EQ(f.Width, 1.2);
    EXPECT_DOUBLE_EQ(f.Height, 1.0);
    EXPECT_DOUBLE_EQ(f.Area, 1.2);
    const TBFenestration& g = editor.m_Fenestration[1];
    // This window ends at 2.5 m, exactly the wall's height, and is still accepted.
    EXPECT_DOUBLE_EQ(g.Point1.X, 2.5);
    EXPECT_DOUBLE_EQ(g.Point2.Y, 2.5);
    EXPECT_DOUBLE_EQ(g.Point4.X, 3.5);
    EXPECT_EQ(g.ID, 2);

    // Reopened and taken again, nothing moves.
    const TBFenestrationArr first = editor.m_Fenestration;
    // This round trip from metres to canvas millimetres and back guards against drift each time
    // the editor is opened.
    editor.Show();
    ASSERT_TRUE(editor.OK(message));
    ASSERT_EQ(editor.m_Fenestration.size(), 2);
    for (int i = 0; i < 2; ++i)
        for (auto p : {&TBFenestration::Point1, &TBFenestration::Point2, &TBFenestration::Point3,
                       &TBFenestration::Point4}) {
            EXPECT_DOUBLE_EQ((editor.m_Fenestration[i].*p).X, (first[i].*p).X);
            EXPECT_DOUBLE_EQ((editor.m_Fenestration[i].*p).Y, (first[i].*p).Y);
        }
}

TEST_F(FensterEditor, WindowsMustLieInTheWallWithoutSharingArea)
{
    const QString outside = QStringLiteral(
        "Mindestens ein Eckpunkt eines Fensters liegt außerhalb der Wand. Bitte korrigieren Sie die Fensterposition.");
    const QString overlap = QStringLiteral(
        "Mindestens zwei Fenster überschneiden sich. Bitte korrigieren Sie die betreffenden Fensterpositionen.");
    // Touching is allowed, overlapping is not. The floor-length window ends exactly at 4.0 m and
    // 2.5 m and passes; the one from 3.5 m to 4.5 m fails. In the plus case neither window has a
    // corner inside the other, so a test of corners alone would miss it. Shared edges are tried in
    // both list orders.
    const struct {
        const char* name;
        TBFenestrationArr windows;
        QString message;
    } cases[] = {
        {"none", {}, QString()},
        {"beyond the right end", {Window(3.5, 0.5, 1.0, 1.0)}, outside},
        {"floor-length at the wall's end", {Window(3.0, 1.0, 1.0, 1.5)}, QString()},
        {"at the top-left corner", {Window(0.0, 0.0, 1.0, 1.0)}, QString()},
        {"corner inside another", {Window(0.5, 0.5, 1.0, 1.0), Window(1.0, 1.0, 1.0, 1.0)}, overlap},
        {"crossing like a plus", {Window(0.5, 0.9, 2.0, 0.4), Window(1.2, 0.5, 0.4, 1.5)}, overlap},
        {"sharing a vertical edge", {Window(0.5, 0.5, 1.0, 1.0), Window(1.5, 0.5, 1.0, 1.0)}, QString()},
        {"sharing it the other way", {Window(1.5, 0.5, 1.0, 1.0), Window(0.5, 0.5, 1.0, 1.0)}, QString()},
        {"sharing a horizontal edge", {Window(0.5, 0.2, 1.0, 1.0), Window(0.5, 1.2, 1.0, 1.0)}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckOf(c.windows), c.message) << c.name;

    // A refused list is not taken; no windows give an empty list.
    editor.m_Fenestration = {Window(3.5, 0.5, 1.0, 1.0)};
    editor.Show();
    QString message;
    EXPECT_FALSE(editor.OK(message));
    EXPECT_EQ(editor.m_Fenestration.size(), 1);
    editor.m_Fenestration.clear();
    editor.Show();
    EXPECT_TRUE(editor.OK(message));
    EXPECT_TRUE(editor.m_Fenestration.isEmpty());
}

TEST_F(FensterEditor, TheWallIsCentredAndLabelled)
{
    editor.m_WallIDleft = 2;
    editor.m_WallIDright = 4;
    editor.Show();
    const int scale = box.Config().ScalePX2MM;
    EXPECT_EQ(scale, 9);  // 4000 × 1,3 / 584 ≈ 8,9 beats 2500 × 1,3 / 404 ≈ 8,0
    EXPECT_EQ(editor.WallMMTopRight().X - editor.WallMMBottomLeft().X, 4000);
    // With scale 9 the panel covers 5256 × 3636 mm, which leaves margins of (5256 − 4000) / 2 =
    // 628 mm at the sides and 568 mm above and below.
    EXPECT_EQ(editor.WallMMBottomLeft().X, QorRound((584.0 * scale - 4000) / 2));
    EXPECT_EQ(editor.WallMMTopRight().Y, QorRound((404.0 * scale - 2500) / 2));
    EXPECT_EQ(box.ScrollBox().Polygon(0)->PolyType(), ptFrame);
    EXPECT_EQ(box.ScrollBox().DisplayTextSlot(0).Text, QStringLiteral("Wand-Nr = 3"));
    // Slots 2 and 4 carry the numbers of the neighbouring walls set at the start.
    EXPECT_EQ(box.ScrollBox().DisplayTextSlot(2).Text, QStringLiteral("2"));
    EXPECT_EQ(box.ScrollBox().DisplayTextSlot(4).Text, QStringLiteral("4"));
    EXPECT_EQ(box.ScrollBox().DisplayTextSlot(5).Text, QStringLiteral("B x H: 4,00m x 2,50m"));
}

}  // namespace
