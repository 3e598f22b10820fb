#include "zones/cad/QorAktionen.h"

#include "platform/cadgeom/QorCalc.h"
#include "zones/cad/QorObjects.h"
#include "zones/cad/QorScrollBox.h"

namespace {

QPoint pt(const TBMMPoint& p) { return QPoint(p.X, p.Y); }

bool crosses(const TQorCalc& calc, const TBMMPoint& a1, const TBMMPoint& a2, const TBMMPoint& b1,
             const TBMMPoint& b2)
{
    return calc.IntersectionExists(pt(a1), pt(a2), pt(b1), pt(b2), RoomCheckLineTolerance, RoomCheckEndTolerance);
}

bool linesCross(const TQorCalc& calc, const TQorPolygon& poly)
{
    const int n = poly.LineCount();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const TQorGLine* a = poly.GetLineByIdx(i);
            const TQorGLine* b = poly.GetLineByIdx(j);
            if (crosses(calc, a->MMPoint1(), a->MMPoint2(), b->MMPoint1(), b->MMPoint2()))
                return true;
        }
    return false;
}

// An outline as stored repeats its first point at the end; its edges run point to point and
// from the last back to the first.
bool outlineCrosses(const TQorCalc& calc, TBMMPointArr pts)
{
    if (pts.size() > 1 && SameBMMPoint(pts.first(), pts.last()))
        pts.removeLast();
    const int n = pts.size();
    if (n <= 3)
        return false;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (crosses(calc, pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n]))
                return true;
    return false;
}

bool angleTooSharp(const TQorPolygon& poly)
{
    for (double a : poly.GetInternalAngles())
        if (a < RoomCheckSmallestAngle || a > 360 - RoomCheckSmallestAngle)
            return true;
    return false;
}

TBMMPointArr corners(const TQorPolygon& poly)
{
    TBMMPointArr pts;
    poly.GetMMPoints(pts);
    return pts;
}

// Windows of one wall lie in its elevation: x along the wall, y down from its top, edges included.
bool wallWindowsInside(const TQorGLine& wall)
{
    const int length = wall.MMLength();
    const int height = wall.MMHeight();
    for (const TBFenestration& f : wall.Fenestration())
        for (const TDPoint& c : {f.Point1, f.Point2, f.Point3, f.Point4}) {
            const int x = QorRound(c.X * 1000), y = QorRound(c.Y * 1000);
            if (x < 0 || y < 0 || x > length || y > height)
                return false;
        }
    return true;
}

bool ceilingWindowsOverlap(const TQorCalc& calc, const TQorPolygon& a, const TQorPolygon& b)
{
    const TBMMPointArr pa = corners(a), pb = corners(b);
    for (const TBMMPoint& c : pa)
        if (b.PointIsInside(c))
            return true;
    for (int i = 0; i < pa.size(); ++i)
        for (int j = 0; j < pb.size(); ++j)
            if (crosses(calc, pa[i], pa[(i + 1) % pa.size()], pb[j], pb[(j + 1) % pb.size()]))
                return true;
    return false;
}

TRoomCheck fault(int number, const QString& message) { return TRoomCheck{number, message}; }

}  // namespace

TRoomCheck CheckRoomConstruction(const TQorScrollBox& aScrollBox)
{
    const TQorCalc& calc = *aScrollBox.Calc();
    const auto& polys = aScrollBox.QorPolygons();
    if (polys.empty())
        return fault(1, QStringLiteral("Das Raum-Polygon fehlt."));
    TQorPolygon& room = *polys[0];

    QList<const TQorPolygon*> ceilingWindows;
    for (const auto& p : polys)
        if (p->PolyType() == ptCeilingWindow)
            ceilingWindows.append(p.get());

    for (const TQorPolygon* cw : ceilingWindows)
        for (const TBMMPoint& c : corners(*cw))
            if (!room.PointIsInside(c))
                return fault(2, QStringLiteral("Mindestens ein Eckpunkt eines Deckenfensters liegt außerhalb des "
                                               "Raum-Polygons."));
    for (int i = 0; i < ceilingWindows.size(); ++i)
        for (int j = 0; j < ceilingWindows.size(); ++j)
            if (i != j && ceilingWindowsOverlap(calc, *ceilingWindows[i], *ceilingWindows[j]))
                return fault(3, QStringLiteral("Mindestens ein Eckpunkt eines Deckenfensters liegt innerhalb eines "
                                               "anderen Deckenfensters."));
    for (int i = 0; i < room.LineCount(); ++i)
        if (!wallWindowsInside(*room.GetLineByIdx(i)))
            return fault(4, QStringLiteral("Mindestens ein Eckpunkt eines Wandfensters liegt außerhalb der Wand."));

    for (const auto& p : polys)
        if (p->PolyType() != ptStandard && linesCross(calc, *p))
            return fault(3, QStringLiteral("Bei einem Deckenfenster überschneiden sich Linien."));
    for (const auto& p : polys)
        if (p->PolyType() == ptStandard && linesCross(calc, *p))
            return fault(1, QStringLiteral("Beim Raum-Polygon überschneiden sich Linien."));

    const QString smallest =
        QStringLiteral(" Der kleinste zulässige Winkel beträgt %1°.").arg(int(RoomCheckSmallestAngle));
    for (const auto& p : polys)
        if (p->PolyType() != ptStandard && angleTooSharp(*p))
            return fault(9, QStringLiteral("Beim Deckenfenster treffen mindestens zwei Seiten in einem zu spitzen "
                                           "Winkel aufeinander.") +
                                smallest);
    for (const auto& p : polys)
        if (p->PolyType() == ptStandard && angleTooSharp(*p))
            return fault(8, QStringLiteral("Beim Raum-Polygon treffen mindestens zwei Wände in einem zu spitzen "
                                           "Winkel aufeinander.") +
                                smallest);

    const TBConfig cfg = aScrollBox.Config();
    for (const auto& p : polys) {
        if (p->PolyType() != ptStandard)
            continue;
        if (cfg.InnerPolygonVisible && outlineCrosses(calc, p->MMPointsInnerW()))
            return fault(6, QStringLiteral("Beim inneren Raum-Polygon überschneiden sich Linien."));
        if (cfg.OuterPolygonVisible && outlineCrosses(calc, p->MMPointsOuterW()))
            return fault(7, QStringLiteral("Beim äußeren Raum-Polygon überschneiden sich Linien."));
    }
    return TRoomCheck{};
}

int TQorScrollBox::LastErrorNumber()
{
    const TRoomCheck check = CheckRoomConstruction(*this);
    fLastErrorMessage = check.Message;
    return check.Number;
}
