#include "platform/cadgeom/QorCalc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const TQorCalc calc;

TEST(TQorCalc, RasterPoint45SnapsOnTheCircleThroughTheEndPoint)
{
    EXPECT_EQ(calc.GetRasterPoint45(0, 0, 100, 30), QPoint(104, 0));
    EXPECT_EQ(calc.GetRasterPoint45(0, 0, 100, 100), QPoint(100, 100));
    EXPECT_EQ(calc.GetRasterPoint45(0, 0, -30, 100), QPoint(0, 104));    // about 107° → 90°
    EXPECT_EQ(calc.GetRasterPoint45(10, 10, 110, 0), QPoint(110, 10));  // about 354° → 0°

    const struct {
        double angle, snapped;
    } cases[] = {
        {0, 0},      {22.5, 0},   {std::nextafter(22.5, 90.0), 45}, {67.5, 45}, {67.6, 90},
        {202.5, 180}, {337.5, 315}, {337.6, 0}, {359.9, 0}, {360, 360}, {-1, -1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TQorCalc::SnapAngle45(c.angle), c.snapped) << c.angle;
}

TEST(TQorCalc, TriangleOfThreeFourFive)
{
    double alpha, beta, gamma, h, hx, hy, b, bx, by;
    // P1 (0,0), P2 (3,0), P3 (0,4): the right angle at P1.
    ASSERT_TRUE(calc.GetTriangle(0, 0, 3, 0, 0, 4, alpha, beta, gamma, h, hx, hy, b, bx, by));
    EXPECT_NEAR(alpha, 90, 1e-9);
    EXPECT_NEAR(gamma, std::acos(0.6) * 180 / M_PI, 1e-9);
    EXPECT_NEAR(beta, 180 - 90 - gamma, 1e-9);
    EXPECT_NEAR(h, 3, 1e-9);
    EXPECT_NEAR(hx, 0, 1e-9);
    EXPECT_NEAR(hy, 0, 1e-9);
    // The bisector at P2 divides P1P3 in the ratio 3 : 5.
    EXPECT_NEAR(bx, 0, 1e-9);
    EXPECT_NEAR(by, 1.5, 1e-9);
    EXPECT_NEAR(b, std::sqrt(9 + 2.25), 1e-9);
}

TEST(TQorCalc, DegenerateTriangleGivesFalseAndZeros)
{
    double r[9];
    for (double& v : r)
        v = 7;
    EXPECT_FALSE(calc.GetTriangle(5, 5, 5, 5, 10, 0, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]));
    for (double v : r)
        EXPECT_EQ(v, 0);
    // Collinear: the angle at P2 is 0.
    EXPECT_FALSE(calc.GetTriangle(0, 0, 20, 0, 10, 0, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]));
    for (double v : r)
        EXPECT_EQ(v, 0);
}

TEST(TQorCalc, PointInPolyHasHalfOpenEdges)
{
    const TBPointArr rect{{0, 0}, {10, 0}, {10, 10}, {0, 10}};  // no repeated first point
    const struct {
        QPoint p;
        bool inside;
    } cases[] = {
        {{5, 5}, true}, {{0, 5}, true}, {{5, 0}, true}, {{0, 0}, true},
        {{10, 5}, false}, {{5, 10}, false}, {{10, 10}, false}, {{11, 5}, false}, {{-1, 5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc.PointInPoly(c.p, rect), c.inside) << c.p.x() << "," << c.p.y();
    EXPECT_TRUE(calc.PointInPoly(DPoint(9.99, 9.99), rect));
    EXPECT_FALSE(calc.PointInPoly(DPoint(10.0, 0.5), rect));
    EXPECT_FALSE(calc.PointInPoly(QPoint(0, 0), TBPointArr{}));
}

TEST(TQorCalc, PolyIsClockwiseOnTheScreen)
{
    const TBPointArr square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    TBPointArr reversed(square.rbegin(), square.rend());
    EXPECT_TRUE(calc.PolyIsClockwise(square));
    EXPECT_FALSE(calc.PolyIsClockwise(reversed));
    EXPECT_TRUE(calc.PolyIsClockwise(square + TBPointArr{{0, 0}}));
    EXPECT_FALSE(calc.PolyIsClockwise({}));
}

TEST(TQorCalc, AreasOfLargeDrawingsAreExact)
{
    // 60 m × 60 m about 60 m from the origin: the products exceed 32 bits.
    const int x0 = 60000, y0 = 61000, s = 60000;
    const TBMMPointArr room{{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}, {x0, y0}};
    qint64 sum = 0;
    for (int i = 0; i + 1 < room.size(); ++i)
        sum += qint64(room[i].X) * room[i + 1].Y - qint64(room[i].Y) * room[i + 1].X;
    EXPECT_EQ(calc.GetArea(room), sum / 2.0);
    EXPECT_EQ(calc.GetArea(room), 3.6e9);
    TBPointArr pixels;
    for (const TBMMPoint& p : room)
        pixels.append(QPoint(p.X, p.Y));
    EXPECT_EQ(calc.GetArea(pixels), 3.6e9);
    EXPECT_EQ(calc.GetArea(QPoint(x0, y0), QPoint(x0, y0 + s), QPoint(x0 + s, y0 + s), QPoint(x0 + s, y0)), -3.6e9);

    EXPECT_NEAR(calc.GetAreaQM(room), 3600, 1e-6);
    EXPECT_NEAR(calc.GetAreaQM(room.first(4)), 3600, 1e-6);  // closed implicitly
    TBMMPointArr anticlockwise(room.rbegin(), room.rend());
    EXPECT_NEAR(calc.GetAreaQM(anticlockwise), 3600, 1e-6);
    EXPECT_EQ(calc.GetAreaQM({}), 0);
}

TEST(TQorCalc, IntersectionExistsWithTheRoomCheckTolerances)
{
    const double line = 5, end = -5;
    const struct {
        QPoint a1, a2, b1, b2;
        bool crosses;
    } cases[] = {
        {{0, 0}, {1000, 1000}, {0, 1000}, {1000, 0}, true},        // an X
        {{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}, false},       // shared corner
        {{0, 0}, {1000, 0}, {998, 2}, {998, 1000}, false},         // within 5 mm of the corner
        {{0, 0}, {1000, 0}, {990, -500}, {990, 500}, true},        // 10 mm before the end
        {{-500, 500}, {500, 500}, {0, 0}, {0, 1000}, true},        // crossing at x = 0
        {{500, -500}, {500, 500}, {0, 0}, {1000, 0}, true},        // crossing at y = 0
        {{0, 0}, {1000, 0}, {0, 10}, {1000, 10}, false},           // parallel
        {{0, 0}, {1000, 0}, {2000, -500}, {2000, 500}, false},     // beyond the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc.IntersectionExists(c.a1, c.a2, c.b1, c.b2, line, end), c.crosses)
            << c.b1.x() << "," << c.b1.y();
    QPoint at;
    EXPECT_TRUE(calc.GetIntersection({-500, 500}, {500, 500}, {0, 0}, {0, 1000}, at));
    EXPECT_EQ(at, QPoint(0, 500));
    EXPECT_FALSE(calc.GetIntersection({0, 0}, {10, 0}, {0, 5}, {10, 5}, at));
    EXPECT_EQ(at, QPoint(0, 0));
    double x, y;
    // Nearly parallel lines meet beyond any integer coordinate.
    EXPECT_EQ(calc.get_intersection(0, 0, 1e9, 0, 0, 1, 1e9, 1 - 1e-3, x, y), -1);
}

TEST(TQorCalc, InnerTangentAngle)
{
    EXPECT_EQ(calc.GetInnerTangentAngle(1, 1e-5, 1e-5), 0);  // half distance below 1e-5
    EXPECT_EQ(calc.GetInnerTangentAngle(5, 6, 8), 0);        // radius equal to the half distance
    EXPECT_EQ(calc.GetInnerTangentAngle(6, 6, 8), 0);
    // Half distance 5: arcsin(0.5) = 30°, arctan(8 / 6) = 53.13°.
    EXPECT_NEAR(calc.GetInnerTangentAngle(2.5, 6, 8), 30 - std::atan(8.0 / 6.0) * 180 / M_PI, 1e-9);
    EXPECT_NEAR(calc.GetInnerTangentAngle(2.5, 0, 10), 30, 1e-9);  // no vertical distance: no turn
}

TEST(TQorCalc, ElementaryOperations)
{
    double a = 0;
    const struct {
        double x, y, angle;
    } directions[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -1e-300, 0}, {1, -1e-17, 0}};
    for (const auto& d : directions) {
        EXPECT_EQ(calc.get_angle(0, 0, d.x, d.y, a), 0);
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
        EXPECT_NEAR(a, d.angle, 1e-9) << d.x << "," << d.y;
    }
    EXPECT_EQ(calc.GetLineAngle(0, 0, 1, 1), 45);

    int x2 = 0, y2 = 0;
    EXPECT_TRUE(calc.GetLineEndpoint(100, 100, 1000, 90, x2, y2));
    EXPECT_EQ(QPoint(x2, y2), QPoint(100, 1100));
    EXPECT_TRUE(calc.GetLineEndpoint(0, 0, 1000, 360, x2, y2));
    EXPECT_EQ(QPoint(x2, y2), QPoint(1000, 0));
    double dx = 0, dy = 0;
    EXPECT_TRUE(calc.GetLineEndpoint2(0, 0, 2, 45, dx, dy));
    EXPECT_NEAR(dx, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(dy, std::sqrt(2.0), 1e-12);

    EXPECT_EQ(calc.GetLineLength(QPoint(0, 0), QPoint(3, 4)), 5);
    double d = 0;
    calc.get_distance_lp(0, 0, 0, 10, 0, 0, 5, 7, 0, d);
    EXPECT_EQ(d, 7);
    double lx, ly, lz;
    calc.get_closest_point(0, 0, 0, 10, 10, 0, 10, 0, 0, lx, ly, lz);
    EXPECT_NEAR(lx, 5, 1e-12);
    EXPECT_NEAR(ly, 5, 1e-12);
    calc.get_linepoint(0, 0, 0, 10, 3, lx, ly);
    EXPECT_EQ(lx, 0);
    EXPECT_EQ(ly, 3);

    EXPECT_TRUE(calc.PointMeetsLine({0, 0}, {100, 0}, {105, 0}, 1, 5));
    EXPECT_FALSE(calc.PointMeetsLine({0, 0}, {100, 0}, {106, 0}, 1, 5));
    EXPECT_FALSE(calc.PointMeetsLine({0, 0}, {100, 0}, {50, 2}, 1, 5));
}

} // namespace
