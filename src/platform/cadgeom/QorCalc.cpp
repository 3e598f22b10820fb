#include "platform/cadgeom/QorCalc.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kRadToDeg = 57.295779513082320877;
constexpr double kDegToRad = 0.017453292519943295769;
constexpr double kIntMax = 2147483647.0;

double acosDeg(double v)
{
    // Collinear points can push the cosine a rounding step beyond its range.
    if (v > 1)
        v = 1;
    else if (v < -1)
        v = -1;
    return std::acos(v) * kRadToDeg;
}

template <typename P>
qint64 crossSum(const QList<P>& points, auto x, auto y)
{
    qint64 sum = 0;
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
        sum += static_cast<qint64>(x(points[i])) * y(points[i + 1]) -
               static_cast<qint64>(y(points[i])) * x(points[i + 1]);
    return sum;
}

bool pointInPoly(double x, double y, const TBPointArr& poly)
{
    bool inside = false;
    const qsizetype n = poly.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint& a = poly[i];
        const QPoint& b = poly[(i + 1) % n];
        const double xi = a.x(), yi = a.y(), xj = b.x(), yj = b.y();
        if (((y >= yi && y < yj) || (y >= yj && y < yi)) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

} // namespace

int TQorCalc::get_linelength(double aX1, double aY1, double aZ1, double aX2, double aY2, double aZ2,
                             double& aLength) const
{
    aLength = std::hypot(aX2 - aX1, aY2 - aY1, aZ2 - aZ1);
    return 0;
}

int TQorCalc::get_linepoint(double aXl1, double aYl1, double aXl2, double aYl2, double aDistanceFromP1, double& aX,
                            double& aY) const
{
    const double len = std::hypot(aXl2 - aXl1, aYl2 - aYl1);
    if (len == 0) {
        aX = aXl1;
        aY = aYl1;
        return 1;
    }
    aX = aXl1 + (aXl2 - aXl1) * aDistanceFromP1 / len;
    aY = aYl1 + (aYl2 - aYl1) * aDistanceFromP1 / len;
    return 0;
}

int TQorCalc::get_intersection(double aXl11, double aYl11, double aXl12, double aYl12, double aXl21, double aYl21,
                               double aXl22, double aYl22, double& aX, double& aY) const
{
    aX = 0;
    aY = 0;
    const double d1x = aXl12 - aXl11, d1y = aYl12 - aYl11;
    const double d2x = aXl22 - aXl21, d2y = aYl22 - aYl21;
    const double det = d1x * d2y - d1y * d2x;
    const double scale = std::hypot(d1x, d1y) * std::hypot(d2x, d2y);
    if (scale == 0 || std::fabs(det) <= 1e-12 * scale)
        return -1;
    const double t = ((aXl21 - aXl11) * d2y - (aYl21 - aYl11) * d2x) / det;
    const double x = aXl11 + t * d1x;
    const double y = aYl11 + t * d1y;
    // A point at 0 is a real intersection (the top and left edges of the drawing); only points
    // that no integer coordinate can hold are refused.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kIntMax || std::fabs(y) > kIntMax)
        return -1;
    aX = x;
    aY = y;
    return 0;
}

int TQorCalc::get_midpoint(double aX1, double aY1, double aZ1, double aX2, double aY2, double aZ2, double& aXM,
                           double& aYM, double& aZM) const
{
    aXM = (aX1 + aX2) / 2;
    aYM = (aY1 + aY2) / 2;
    aZM = (aZ1 + aZ2) / 2;
    return 0;
}

int TQorCalc::get_distance_pp(double aXp1, double aYp1, double aZp1, double aXp2, double aYp2, double aZp2,
                              double& aDistance) const
{
    return get_linelength(aXp1, aYp1, aZp1, aXp2, aYp2, aZp2, aDistance);
}

int TQorCalc::get_distance_lp(double aXl1, double aYl1, double aZl1, double aXl2, double aYl2, double aZl2,
                              double aXp, double aYp, double aZp, double& aDistance) const
{
    double fx = 0, fy = 0, fz = 0;
    get_closest_point(aXl1, aYl1, aZl1, aXl2, aYl2, aZl2, aXp, aYp, aZp, fx, fy, fz);
    aDistance = std::hypot(aXp - fx, aYp - fy, aZp - fz);
    return 0;
}

int TQorCalc::get_angle(double aX1, double aY1, double aX2, double aY2, double& aAngle) const
{
    double a = std::atan2(aY2 - aY1, aX2 - aX1) * kRadToDeg;
    if (a < 0)
        a += 360;
    if (a >= 360)
        a = 0;  // a tiny negative angle rounds up to 360
    aAngle = a;
    return 0;
}

int TQorCalc::get_point_angle_point(double aXp1, double aYp1, double aZp1, double aAngle, double aLength,
                                    double& aXp2, double& aYp2, double& aZp2) const
{
    aXp2 = aXp1 + aLength * std::cos(aAngle * kDegToRad);
    aYp2 = aYp1 + aLength * std::sin(aAngle * kDegToRad);
    aZp2 = aZp1;
    return 0;
}

int TQorCalc::get_closest_point(double aXl1, double aYl1, double aZl1, double aXl2, double aYl2, double aZl2,
                                double aXp, double aYp, double aZp, double& aXl, double& aYl, double& aZl) const
{
    const double dx = aXl2 - aXl1, dy = aYl2 - aYl1, dz = aZl2 - aZl1;
    const double len2 = dx * dx + dy * dy + dz * dz;
    const double t = len2 == 0 ? 0 : ((aXp - aXl1) * dx + (aYp - aYl1) * dy + (aZp - aZl1) * dz) / len2;
    aXl = aXl1 + t * dx;
    aYl = aYl1 + t * dy;
    aZl = aZl1 + t * dz;
    return 0;
}

bool TQorCalc::GetLineEndpoint(int aX1, int aY1, int aLen, int aAngle, int& aX2, int& aY2) const
{
    double x = 0, y = 0, z = 0;
    get_point_angle_point(aX1, aY1, 0, aAngle, aLen, x, y, z);
    aX2 = QorRound(x);
    aY2 = QorRound(y);
    return true;
}

bool TQorCalc::GetLineEndpoint2(double aX1, double aY1, double aLen, double aAngle, double& aX2, double& aY2) const
{
    double z = 0;
    get_point_angle_point(aX1, aY1, 0, aAngle, aLen, aX2, aY2, z);
    return true;
}

bool TQorCalc::GetIntersection(const QPoint& aPoint11, const QPoint& aPoint12, const QPoint& aPoint21,
                               const QPoint& aPoint22, QPoint& aIntersection) const
{
    double x = 0, y = 0;
    if (get_intersection(aPoint11.x(), aPoint11.y(), aPoint12.x(), aPoint12.y(), aPoint21.x(), aPoint21.y(),
                         aPoint22.x(), aPoint22.y(), x, y) != 0) {
        aIntersection = QPoint(0, 0);
        return false;
    }
    aIntersection = QPoint(QorRound(x), QorRound(y));
    return true;
}

double TQorCalc::GetLineLength(double aX1, double aY1, double aZ1, double aX2, double aY2, double aZ2) const
{
    double len = 0;
    get_linelength(aX1, aY1, aZ1, aX2, aY2, aZ2, len);
    return len;
}

double TQorCalc::GetLineLength(const QPoint& aPoint1, const QPoint& aPoint2) const
{
    return GetLineLength(aPoint1.x(), aPoint1.y(), 0, aPoint2.x(), aPoint2.y(), 0);
}

double TQorCalc::GetLineAngle(int aX1, int aY1, int aX2, int aY2) const
{
    double a = 0;
    get_angle(aX1, aY1, aX2, aY2, a);
    return a;
}

double TQorCalc::SnapAngle45(double a)
{
    if (a >= 0 && a <= 22.5)
        return 0;
    for (int k = 1; k < 8; ++k)
        if (a > k * 45 - 22.5 && a <= k * 45 + 22.5)
            return k * 45;
    if (a > 337.5 && a < 360)
        return 0;
    return a;
}

QPoint TQorCalc::GetRasterPoint45(int aX1, int aY1, int aX2, int aY2) const
{
    const double len = GetLineLength(aX1, aY1, 0, aX2, aY2, 0);
    const double angle = SnapAngle45(GetLineAngle(aX1, aY1, aX2, aY2));
    double x = 0, y = 0, z = 0;
    get_point_angle_point(aX1, aY1, 0, angle, len, x, y, z);
    return QPoint(QorRound(x), QorRound(y));
}

bool TQorCalc::GetTriangle(int aX1, int aY1, int aX2, int aY2, int aX3, int aY3, double& aAlpha, double& aBeta,
                           double& aGamma, double& aH, double& aHX, double& aHY, double& aB, double& aBX,
                           double& aBY) const
{
    aAlpha = aBeta = aGamma = aH = aHX = aHY = aB = aBX = aBY = 0;
    const double a = GetLineLength(aX3, aY3, 0, aX2, aY2, 0);
    const double b = GetLineLength(aX1, aY1, 0, aX2, aY2, 0);
    const double c = GetLineLength(aX1, aY1, 0, aX3, aY3, 0);
    if (std::fabs(a) < 1e-6 || std::fabs(b) < 1e-6 || std::fabs(c) < 1e-6)
        return false;
    const double alpha = acosDeg((b * b + c * c - a * a) / 2 / b / c);
    const double gamma = acosDeg((a * a + b * b - c * c) / 2 / a / b);
    if (std::fabs(gamma) < 1e-4 || std::fabs(gamma) > 359.9999)
        return false;
    aAlpha = alpha;
    aGamma = gamma;
    aBeta = 180 - alpha - gamma;
    aH = std::sin(alpha * kDegToRad) * b;
    double z = 0;
    get_closest_point(aX1, aY1, 0, aX3, aY3, 0, aX2, aY2, 0, aHX, aHY, z);
    const double p1b = std::sin(gamma / 2 * kDegToRad) * b / std::sin((180 - alpha - gamma / 2) * kDegToRad);
    aB = std::sin(alpha * kDegToRad) * p1b / std::sin(gamma / 2 * kDegToRad);
    get_linepoint(aX1, aY1, aX3, aY3, p1b, aBX, aBY);
    return true;
}

bool TQorCalc::PointInPoly(const QPoint& aPoint, const TBPointArr& aPoly) const
{
    return pointInPoly(aPoint.x(), aPoint.y(), aPoly);
}

bool TQorCalc::PointInPoly(const TDPoint& aPoint, const TBPointArr& aPoly) const
{
    return pointInPoly(aPoint.X, aPoint.Y, aPoly);
}

bool TQorCalc::PolyIsClockwise(const TBPointArr& aPolygon) const
{
    if (aPolygon.isEmpty())
        return false;
    TBPointArr closed = aPolygon;
    if (closed.last() != closed.first())
        closed.append(closed.first());
    return GetArea(closed) > 0;
}

bool TQorCalc::PointMeetsLine(const QPoint& aPoint1, const QPoint& aPoint2, const QPoint& aCheckPoint,
                              double aDeltaCheckPointToLine, double aDeltaCheckPointToEndpoint) const
{
    const double len = GetLineLength(aPoint1, aPoint2);
    double mx = 0, my = 0, mz = 0;
    get_midpoint(aPoint1.x(), aPoint1.y(), 0, aPoint2.x(), aPoint2.y(), 0, mx, my, mz);
    if (GetLineLength(aCheckPoint.x(), aCheckPoint.y(), 0, mx, my, 0) > len / 2 + aDeltaCheckPointToEndpoint)
        return false;
    double d = 0;
    get_distance_lp(aPoint1.x(), aPoint1.y(), 0, aPoint2.x(), aPoint2.y(), 0, aCheckPoint.x(), aCheckPoint.y(), 0, d);
    return d <= aDeltaCheckPointToLine;
}

bool TQorCalc::IntersectionExists(const QPoint& aPoint11, const QPoint& aPoint12, const QPoint& aPoint21,
                                  const QPoint& aPoint22, double aDeltaCheckPointToLine,
                                  double aDeltaCheckPointToEndpoint) const
{
    double x = 0, y = 0;
    if (get_intersection(aPoint11.x(), aPoint11.y(), aPoint12.x(), aPoint12.y(), aPoint21.x(), aPoint21.y(),
                         aPoint22.x(), aPoint22.y(), x, y) == -1)
        return false;
    const QPoint p(QorRound(x), QorRound(y));
    return PointMeetsLine(aPoint11, aPoint12, p, aDeltaCheckPointToLine, aDeltaCheckPointToEndpoint) &&
           PointMeetsLine(aPoint21, aPoint22, p, aDeltaCheckPointToLine, aDeltaCheckPointToEndpoint);
}

double TQorCalc::GetArea(const QPoint& aPoint1, const QPoint& aPoint2, const QPoint& aPoint3,
                         const QPoint& aPoint4) const
{
    return GetArea(TBPointArr{aPoint1, aPoint2, aPoint3, aPoint4, aPoint1});
}

double TQorCalc::GetArea(const TBPointArr& aPoints) const
{
    return crossSum(aPoints, [](const QPoint& p) { return p.x(); }, [](const QPoint& p) { return p.y(); }) / 2.0;
}

double TQorCalc::GetArea(const TBMMPointArr& aMMPoints) const
{
    return crossSum(aMMPoints, [](const TBMMPoint& p) { return p.X; }, [](const TBMMPoint& p) { return p.Y; }) / 2.0;
}

double TQorCalc::GetAreaQM(const TBMMPointArr& aMMPoints) const
{
    const qsizetype n = aMMPoints.size();
    if (n == 0)
        return 0;
    auto term = [](const TBMMPoint& a, const TBMMPoint& b) {
        return (a.X / 1000.0) * (b.Y / 1000.0) - (a.Y / 1000.0) * (b.X / 1000.0);
    };
    double sum = 0;
    for (qsizetype i = 0; i + 1 < n; ++i)
        sum += term(aMMPoints[i], aMMPoints[i + 1]);
    if (!SameBMMPoint(aMMPoints.last(), aMMPoints.first()))
        sum += term(aMMPoints.last(), aMMPoints.first());
    return std::fabs(sum) / 2;
}

double TQorCalc::GetInnerTangentAngle(double aRadius, double aDistanceVertical, double aDistanceHorizontal) const
{
    const double d = std::sqrt((aDistanceVertical / 2) * (aDistanceVertical / 2) +
                               (aDistanceHorizontal / 2) * (aDistanceHorizontal / 2));
    if (std::fabs(d) < 1e-5)
        return 0;
    const double q = aRadius / d;
    if (std::fabs(q) >= 1)
        return 0;
    const double alpha = std::asin(q) * kRadToDeg;
    const double beta =
        std::fabs(aDistanceVertical) < 1e-5 ? 0 : std::atan(aDistanceHorizontal / aDistanceVertical) * kRadToDeg;
    return alpha - beta;
}
