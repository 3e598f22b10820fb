#include "zones/cad/QorPaintBoxState.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(TQorPaintBoxState, ScaleLineTable)
{
    const struct {
        int scale;
        int pixels;
        const char *mid, *end, *unit;
    } cases[] = {
        {1, 100, "5", "10", "cm"},   {2, 50, "5", "10", "cm"},      {5, 100, "0,25", "0,5", "m"},
        {16, 62, "0,5", "1,0", "m"}, {50, 40, "1,0", "2,0", "m"},   {100, 40, "2,0", "4,0", "m"},
        {150, 100, "", "n.d.", ""},  {0, 100, "", "n.d.", ""},
    };
    for (const auto& c : cases) {
        const TBScaleLine s = TQorPaintBoxState::ScaleLineFor(c.scale);
        EXPECT_EQ(s.iValue, c.pixels) << c.scale;
        EXPECT_EQ(s.sValueMid, c.mid) << c.scale;
        EXPECT_EQ(s.sValueEnd, c.end) << c.scale;
        EXPECT_EQ(s.sUnitName, c.unit) << c.scale;
    }
}

TEST(TQorPaintBoxState, GridStepIsTheFirstAboveSixPixels)
{
    const struct {
        int scale, mm, px;
    } cases[] = {{16, 100, 6}, {1, 10, 10}, {5, 50, 10}, {2, 20, 10}, {0, 0, 0}, {-3, 0, 0}, {1000, 1000, 1}};
    for (const auto& c : cases) {
        const TBGridRaster g = TQorPaintBoxState::GridRasterFor(c.scale);
        EXPECT_EQ(g.iMM, c.mm) << c.scale;
        EXPECT_EQ(g.iPX, c.px) << c.scale;
    }
    EXPECT_FLOAT_EQ(TQorPaintBoxState::GridRasterFor(16).dPX, 6.25f);
}

TEST(TQorPaintBoxState, ConfigRaisesEachChangeOnce)
{
    TQorPaintBoxState state;
    int brush = 0, pen = 0, dim = 0;
    state.OnBrushColorChanged = [&] { ++brush; };
    state.OnPenColorChanged = [&] { ++pen; };
    state.OnDimensioningChanged = [&] { ++dim; };
    TBConfig c = state.Config();
    state.SetConfig(c);
    EXPECT_EQ(brush, 0);
    c.BrushColor = 0x00FFFF;
    c.ScalePX2MM = 5;
    c.Dimensioning = false;
    state.SetConfig(c);
    EXPECT_EQ(brush, 1);
    EXPECT_EQ(pen, 0);
    EXPECT_EQ(dim, 1);
    EXPECT_EQ(state.BrushColor(), 0x00FFFFu);
    EXPECT_EQ(state.GridRaster().iMM, 50);
    EXPECT_EQ(state.ScaleLine().iValue, 100);
    state.SetBrushColor(0x00FFFF);
    EXPECT_EQ(brush, 1);
    state.SetScalePX2MM(16);  // a single setter keeps the record in step
    EXPECT_EQ(state.Config().ScalePX2MM, 16);
}

TEST(TQorPaintBoxState, MillimetresAndPixels)
{
    TQorPaintBoxState state;
    EXPECT_EQ(state.MMPoint2Point(BMMPoint(8, 24)), QPoint(0, 2));  // 0.5 rounds to even
    EXPECT_EQ(state.MMPoint2Point(BMMPoint(40, -8)), QPoint(2, 0));
    EXPECT_EQ(state.Point2MMPoint(QPoint(3, 4)).X, 48);
    TBConfig c = state.Config();
    c.ScalePX2MM = 0;  // as a stored configuration may hold
    state.SetConfig(c);
    EXPECT_EQ(state.MMPoint2Point(BMMPoint(7, 9)), QPoint(7, 9));
    EXPECT_EQ(state.Point2MMPoint(QPoint(7, 9)).Y, 9);
    EXPECT_EQ(state.GridRaster().iMM, 0);
}

constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kWhite = 0xFFFFFFFF;

QImage render(TQorPaintBoxState& state, QSize size, QRect exposed = QRect())
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    state.Paint(painter, size, exposed.isNull() ? QRect(QPoint(0, 0), size) : exposed);
    return image;
}

TEST(TQorPaintBoxState, PaintsTheScaleBoxAtScale16)
{
    TQorPaintBoxState state;
    TBConfig c = state.Config();
    c.ScaleLineVisible = true;
    c.GridVisible = true;
    state.SetConfig(c);
    const QImage image = render(state, QSize(200, 120));
    for (int x = 25; x <= 86; ++x)
        EXPECT_EQ(image.pixel(x, 30), kGrey) << x;
    for (int x : {25, 56, 87})
        for (int y = 30; y <= 34; ++y)
            EXPECT_EQ(image.pixel(x, y), kGrey) << x << "," << y;
    EXPECT_EQ(image.pixel(56, 29), kWhite);
    // The grid bracket of 6 px with its ticks.
    for (int x = 25; x <= 30; ++x)
        EXPECT_EQ(image.pixel(x, 25), kGrey) << x;
    EXPECT_EQ(image.pixel(31, 22), kGrey);
    // Grid dots every 6.25 px: the box covers those below it, outside they show.
    EXPECT_EQ(image.pixel(100, 25), kWhite);  // dot position (100 = 1600 mm / 16), inside the box
    EXPECT_EQ(image.pixel(100, 75), kGrey);
    EXPECT_EQ(image.pixel(115, 25), kWhite);  // between dots (112 and 119)
    EXPECT_EQ(image.pixel(125, 25), kGrey);   // 2000 mm, right of the box
    EXPECT_EQ(state.SizeText(QSize(200, 120)), "B=3,2m H=1,9m");
}

TEST(TQorPaintBoxState, PaintsOnlyTheExposedRectangle)
{
    TQorPaintBoxState state;
    TBConfig c = state.Config();
    c.GridVisible = true;
    c.ScalePX2MM = 5;
    state.SetConfig(c);
    const QImage image = render(state, QSize(100, 100), QRect(40, 40, 30, 30));
    EXPECT_EQ(image.pixel(39, 45), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(41, 41), kWhite);
    EXPECT_EQ(image.pixel(40, 40), kGrey);  // every 10 px at 50 mm / 5
    EXPECT_EQ(image.pixel(60, 50), kGrey);
    EXPECT_EQ(image.pixel(69, 69), kWhite);
    EXPECT_EQ(image.pixel(70, 70), qRgb(0, 0, 0));

    // The same pixels as a full repaint.
    const QImage full = render(state, QSize(100, 100));
    EXPECT_EQ(full.copy(40, 40, 30, 30), image.copy(40, 40, 30, 30));

    c.ScalePX2MM = 0;  // no grid
    state.SetConfig(c);
    const QImage none = render(state, QSize(50, 50));
    EXPECT_EQ(none.pixel(0, 0), kWhite);
    EXPECT_EQ(none.pixel(10, 10), kWhite);
}

} // namespace
