#pragma once
// Plane geometry of the CAD view and of the layer cross-section figure.
//
// The nine elementary operations (get_linelength ... get_closest_point) keep the names,
// argument orders and integer status (0 = success) of the geometry library the drawings were
// made with; they are computed here, so construction cannot fail. Units are the caller's
// (millimetres or pixels); every Z argument is 0 in practice. Angles are degrees, 0 along +x,
// 90 along +y (clockwise on the screen). "Rounded" is to the nearest integer, halves to even.

#include "platform/cadgeom/QorTypes.h"

#include <QPoint>

class TQorCalc {
public:
    TQorCalc() = default;

    int get_linelength(double aX1, double aY1, double aZ1, double aX2, double aY2, double aZ2, double& aLength) const;
    // The point on the ray from the first point through the second at the given distance;
    // non-zero for a line of no length (the result is then the first point).
    int get_linepoint(double aXl1, double aYl1, double aXl2, double aYl2, double aDistanceFromP1, double& aX,
                      double& aY) const;
    // Intersection of the two infinite lines; 0 when it exists and lies within the integer
    // range, -1 when the lines are parallel or coincide or the point is out of range.
    int get_intersection(double aXl11, double aYl11, double aXl12, double aYl12, double aXl21, double aYl21,
                         double aXl22, double aYl22, double& aX, double& aY) const;
    int get_midpoint(double aX1, double aY1, double aZ1, double aX2, double aY2, double aZ2, double& aXM, double& aYM,
                     double& aZM) const;
    int get_distance_pp(double aXp1, double aYp1, double aZp1, double aXp2, double aYp2, double aZp2,
                        double& aDistance) const;
    // Perpendicular distance of the point from the infinite line.
    int get_distance_lp(double aXl1, double aYl1, double aZl1, double aXl2, double aYl2, double aZl2, double aXp,
                        double aYp, double aZp, double& aDistance) const;
    // Direction from the first point to the second, at least 0 and below 360.
    int get_angle(double aX1, double aY1, double aX2, double aY2, double& aAngle) const;
    int get_point_angle_point(double aXp1, double aYp1, double aZp1, double aAngle, double aLength, double& aXp2,
                              double& aYp2, double& aZp2) const;
    // Foot of the perpendicular from the point on the infinite line.
    int get_closest_point(double aXl1, double aYl1, double aZl1, double aXl2, double aYl2, double aZl2, double aXp,
                          double aYp, double aZp, double& aXl, double& aYl, double& aZl) const;

    bool GetLineEndpoint(int aX1, int aY1, int aLen, int aAngle, int& aX2, int& aY2) const;
    bool GetLineEndpoint2(double aX1, double aY1, double aLen, double aAngle, double& aX2, double& aY2) const;
    // False with (0, 0) when the lines do not meet.
    bool GetIntersection(const QPoint& aPoint11, const QPoint& aPoint12, const QPoint& aPoint21,
                         const QPoint& aPoint22, QPoint& aIntersection) const;
    double GetLineLength(double aX1, double aY1, double aZ1, double aX2, double aY2, double aZ2) const;
    double GetLineLength(const QPoint& aPoint1, const QPoint& aPoint2) const;
    double GetLineAngle(int aX1, int aY1, int aX2, int aY2) const;
    // The end point turned to the nearest multiple of 45 degrees on the circle around the start.
    QPoint GetRasterPoint45(int aX1, int aY1, int aX2, int aY2) const;
    // The multiple of 45 degrees an angle snaps to; 360 and negative angles stay as they are.
    static double SnapAngle45(double angle);
    // Angles at P1 (alpha), P3 (beta) and P2 (gamma), the height from P2 onto P1P3 with its
    // foot, and the bisector of the angle at P2 with its end on P1P3. False with all nine 0 for
    // a degenerate triangle.
    bool GetTriangle(int aX1, int aY1, int aX2, int aY2, int aX3, int aY3, double& aAlpha, double& aBeta,
                     double& aGamma, double& aH, double& aHX, double& aHY, double& aB, double& aBX,
                     double& aBY) const;
    // Even-odd test along +x with half-open edges; the polygon is closed implicitly.
    bool PointInPoly(const QPoint& aPoint, const TBPointArr& aPoly) const;
    bool PointInPoly(const TDPoint& aPoint, const TBPointArr& aPoly) const;
    bool PolyIsClockwise(const TBPointArr& aPolygon) const;
    // The check point lies within aDeltaCheckPointToLine of the line and no farther from the
    // segment's midpoint than half its length plus aDeltaCheckPointToEndpoint.
    bool PointMeetsLine(const QPoint& aPoint1, const QPoint& aPoint2, const QPoint& aCheckPoint,
                        double aDeltaCheckPointToLine, double aDeltaCheckPointToEndpoint) const;
    bool IntersectionExists(const QPoint& aPoint11, const QPoint& aPoint12, const QPoint& aPoint21,
                            const QPoint& aPoint22, double aDeltaCheckPointToLine,
                            double aDeltaCheckPointToEndpoint) const;
    // Signed shoelace areas (positive = clockwise on the screen). The array forms sum over
    // consecutive points without a closing edge: the caller repeats the first point.
    double GetArea(const QPoint& aPoint1, const QPoint& aPoint2, const QPoint& aPoint3, const QPoint& aPoint4) const;
    double GetArea(const TBPointArr& aPoints) const;
    double GetArea(const TBMMPointArr& aMMPoints) const;
    // Unsigned area in square metres of millimetre points, closed when the last point differs.
    double GetAreaQM(const TBMMPointArr& aMMPoints) const;
    // Angle of the inner tangent of two circles of the radius whose centres lie the distances
    // apart; 0 where it has no value.
    double GetInnerTangentAngle(double aRadius, double aDistanceVertical, double aDistanceHorizontal) const;
};
