/*
 * Checks a room drawing for faults and carries out the menu actions on its free lines and
 * polygons. The check runs its tests in a fixed order, stops at the first that fails and changes
 * nothing in the drawing; its crossing tests all end in one sweep over wall segments. The
 * bindActions methods hang handlers on a line or polygon that ask for input, refuse or change the
 * geometry, repaint and then tell the owner through a callback. Closing a chain of free lines
 * replaces the polygons present by one new polygon, which the check then takes as the room because
 * it is the first.
 */
#include "zones/cad/QorAktionen.h"

#include "platform/cadgeom/QorCalc.h"
#include "zones/cad/QorObjects.h"
#include "zones/cad/QorScrollBox.h"
#include "platform/os/Prompt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QPoint pt(const TBMMPoint& p) { return QPoint(p.X, p.Y); }

// A crossing lies within the tolerance of both segments, so segments whose boxes, widened by
// it, do not meet cannot cross; most pairs of a large room end here.
bool boxesApart(const TBMMPoint& a1, const TBMMPoint& a2, const TBMMPoint& b1, const TBMMPoint& b2)
{
    // With a tolerance of 5, a segment ending at X 100 and one starting at 106 are apart (105 <
    // 106); one starting at 105 still goes to the exact test.
    const int t = int(std::ceil(RoomCheckLineTolerance));
    return std::max(a1.X, a2.X) + t < std::min(b1.X, b2.X) || std::max(b1.X, b2.X) + t < std::min(a1.X, a2.X) ||
           std::max(a1.Y, a2.Y) + t < std::min(b1.Y, b2.Y) || std::max(b1.Y, b2.Y) + t < std::min(a1.Y, a2.Y);
}

bool crosses(const TQorCalc& calc, const TBMMPoint& a1, const TBMMPoint& a2, const TBMMPoint& b1,
             const TBMMPoint& b2)
{
    if (boxesApart(a1, a2, b1, b2))
        return false;
    return calc.IntersectionExists(pt(a1), pt(a2), pt(b1), pt(b2), RoomCheckLineTolerance, RoomCheckEndTolerance);
}

// Whether two of the segments cross. A sweep from left to right over the segments sorted by
// their left ends: only segments whose x ranges, widened by the tolerance, overlap are ever
// compared, so a room of many short walls costs the sort and a few comparisons per wall instead
// of every pair. The verdict is the pairwise one: pairs left out have boxes that lie apart.
bool sweepCrosses(const TQorCalc& calc, const std::vector<TRoomSegment>& segments)
{
    const int t = int(std::ceil(RoomCheckLineTolerance));
    struct TSpan {
        // The index is the segment's place in the caller's vector, which sorting would otherwise
        // lose.
        int left, right, index;
    };
    std::vector<TSpan> spans;
    spans.reserve(segments.size());
    for (int i = 0; i < int(segments.size()); ++i) {
        const TRoomSegment& s = segments[std::size_t(i)];
        spans.push_back({std::min(s.a.X, s.b.X), std::max(s.a.X, s.b.X), i});
    }
    // Equal left ends are ordered by index, because std::sort does not keep the order of equal
    // elements.
    std::sort(spans.begin(), spans.end(), [](const TSpan& x, const TSpan& y) {
        return x.left != y.left ? x.left < y.left : x.index < y.index;
    });
    std::vector<TSpan> active;  // segments whose right end the sweep has not passed
    for (const TSpan& next : spans) {
        const TRoomSegment& s = segments[std::size_t(next.index)];
        // The list is compacted in place: kept is the write position and never overtakes the read
        // position, so no entry is overwritten before it has been looked at.
        std::size_t kept = 0;
        for (const TSpan& open : active) {
            // With a tolerance of 5, a segment ending at 1000 is dropped once the sweep stands at
            // 1006, but still compared at 1005. The sum is taken in 64 bits so that it cannot
            // overflow.
            if (qint64(open.right) + t < next.left)
                continue;  // passed: no later segment reaches it either
            active[kept++] = open;
            // In the order the pairwise test takes them: the rounding of the crossing point
            // depends on which segment it is measured along.
            const TRoomSegment& o = segments[std::size_t(open.index)];
            if (open.index < next.index ? crosses(calc, o.a, o.b, s.a, s.b) : crosses(calc, s.a, s.b, o.a, o.b))
                return true;
        }
        active.resize(kept);
        active.push_back(next);
    }
    return false;
}

bool linesCross(const TQorCalc& calc, const TQorPolygon& poly)
{
    const int n = poly.LineCount();
    std::vector<TRoomSegment> segments;
    segments.reserve(std::size_t(n));
    // Neighbouring walls are in the list too; their shared corner does not count as a crossing
    // because of the negative end tolerance.
    for (int i = 0; i < n; ++i) {
        const TQorGLine* l = poly.GetLineByIdx(i);
        segments.push_back({l->MMPoint1(), l->MMPoint2()});
    }
    return sweepCrosses(calc, segments);
}

// An outline as stored repeats its first point at the end; its edges run point to point and
// from the last back to the first.
bool outlineCrosses(const TQorCalc& calc, TBMMPointArr pts)
{
    // The points come by value, so the closing copy can be cut off here. If it stayed, the
    // wrap-around below would add an edge of length zero.
    if (pts.size() > 1 && SameBMMPoint(pts.first(), pts.last()))
        pts.removeLast();
    const int n = pts.size();
    // In a triangle each edge shares a corner with both others, so there is no pair left that
    // could cross.
    if (n <= 3)
        return false;
    std::vector<TRoomSegment> segments;
    segments.reserve(std::size_t(n));
    // The modulo closes the ring: of four points, edge 3 runs from point 3 to point (3 + 1) % 4 =
    // 0.
    for (int i = 0; i < n; ++i)
        segments.push_back({pts[i], pts[(i + 1) % n]});
    return sweepCrosses(calc, segments);
}

bool angleTooSharp(const TQorPolygon& poly)
{
    // A spike can point either way: 5° is too sharp, and so is 355°, the same spike seen from the
    // other side. Exactly 10° and 350° pass.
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
            // Rounding to whole mm before comparing keeps floating-point noise from failing a
            // window that ends at the wall's edge: 2.5 m becomes 2500 and passes at a height of
            // 2500.
            const int x = QorRound(c.X * 1000), y = QorRound(c.Y * 1000);
            if (x < 0 || y < 0 || x > length || y > height)
                return false;
        }
    return true;
}

// Tests one direction only for containment: it finds a inside b, but not b inside a. The caller
// therefore has to ask with both orders.
bool ceilingWindowsOverlap(const TQorCalc& calc, const TQorPolygon& a, const TQorPolygon& b)
{
    const TBMMPointArr pa = corners(a), pb = corners(b);
    if (pa.isEmpty() || pb.isEmpty())
        return false;
    auto box = [](const TBMMPointArr& pts) {
        TBMMPoint lo = pts.first(), hi = pts.first();
        for (const TBMMPoint& p : pts) {
            lo = BMMPoint(std::min(lo.X, p.X), std::min(lo.Y, p.Y));
            hi = BMMPoint(std::max(hi.X, p.X), std::max(hi.Y, p.Y));
        }
        return std::pair{lo, hi};
    };
    // The cheap box test comes first; windows whose boxes lie apart need neither the corner nor
    // the edge test.
    const auto [alo, ahi] = box(pa);
    const auto [blo, bhi] = box(pb);
    if (boxesApart(alo, ahi, blo, bhi))
        return false;
    for (const TBMMPoint& c : pa)
        if (b.PointIsInside(c))
            return true;
    // Two windows can overlap like a plus sign with no corner of one inside the other; only their
    // edges show it.
    for (int i = 0; i < pa.size(); ++i)
        for (int j = 0; j < pb.size(); ++j)
            if (crosses(calc, pa[i], pa[(i + 1) % pa.size()], pb[j], pb[(j + 1) % pb.size()]))
                return true;
    return false;
}

TRoomCheck fault(int number, const QString& message) { return TRoomCheck{number, message}; }

}  // namespace

bool AnySegmentsCross(const TQorCalc& calc, const std::vector<TRoomSegment>& segments)
{
    return sweepCrosses(calc, segments);
}

// The order of the tests decides which fault is reported, and it does not follow the numbers: 9 is
// tested before 8, for instance. Numbers 1 and 3 each stand for two different faults, so only the
// message tells them apart.
TRoomCheck CheckRoomConstruction(const TQorScrollBox& aScrollBox)
{
    const TQorCalc& calc = *aScrollBox.Calc();
    const auto& polys = aScrollBox.QorPolygons();
    if (polys.empty())
        return fault(1, QStringLiteral("Das Raum-Polygon fehlt."));
    // The first polygon is taken as the room without looking at its type. The empty list has been
    // dealt with above, so the access is valid.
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
    // Each pair is taken in both orders because the overlap test looks only for corners of its
    // first window inside the second.
    for (int i = 0; i < ceilingWindows.size(); ++i)
        for (int j = 0; j < ceilingWindows.size(); ++j)
            if (i != j && ceilingWindowsOverlap(calc, *ceilingWindows[i], *ceilingWindows[j]))
                return fault(3, QStringLiteral("Mindestens ein Eckpunkt eines Deckenfensters liegt innerhalb eines "
                                               "anderen Deckenfensters."));
    for (int i = 0; i < room.LineCount(); ++i)
        if (!wallWindowsInside(*room.GetLineByIdx(i)))
            return fault(4, QStringLiteral("Mindestens ein Eckpunkt eines Wandfensters liegt außerhalb der Wand."));

    // Two passes over the same list, so that a crossing in a window is reported before one in the
    // room, wherever they stand in the list. The angle tests below do the same.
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
    // The inner and outer outlines are point lists of their own, so they are tested apart from the
    // room's lines, and only when the configuration shows them. A hidden outline does not keep a
    // room from passing.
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

// Runs the whole check anew on each call. The stored message belongs to the latest call and is
// empty when the number is 0.
int TQorScrollBox::LastErrorNumber()
{
    const TRoomCheck check = CheckRoomConstruction(*this);
    fLastErrorMessage = check.Message;
    return check.Number;
}

// ---------------------------------------------------------------------------------------------
// The reactions to the menu actions of free lines and polygons. Each checks what raised it and
// leaves the drawing as it was when refused.

namespace {

// Measured on screen, so the shortest length in mm grows with the scale: at 10 mm per pixel, 8
// pixels are 80 mm.
constexpr int kMinPixels = 8;
constexpr int kCopyOffset = 200;  // a window copy lies this far right of and below the original

const QString kRefusedOnTop = QStringLiteral("Aufeinandersetzen abgewiesen.");

// Handles are compared by address, not by position. The first wall in line order that owns the
// handle at either end is returned, or null when none does.
TQorGLine* wallOfHandle(const TQorPolygon& poly, const TQorPickPoint* pp)
{
    for (int i = 0; i < poly.LineCount(); ++i) {
        TQorGLine* l = poly.GetLineByIdx(i);
        if (l->PickPoint1() == pp || l->PickPoint2() == pp)
            return l;
    }
    return nullptr;
}

TBMMPoint along(const TBMMPoint& from, const TBMMPoint& to, double distance, double length)
{
    // Linear interpolation from the first point: from (0, 0) to (4000, 0) with length 4000, a
    // distance of 1000 gives t = 0.25 and the point (1000, 0). A length of zero returns the first
    // point instead of dividing by it.
    const double t = length > 0 ? distance / length : 0;
    return BMMPoint(QorRound(from.X + (to.X - from.X) * t), QorRound(from.Y + (to.Y - from.Y) * t));
}

// The wall segment of the polygon that holds the point of the straight wall from p1 to p2.
TQorGLine* segmentHolding(const TQorPolygon& poly, const TBMMPoint& p1, const TBMMPoint& p2, const TBMMPoint& p)
{
    const double dx = p2.X - p1.X, dy = p2.Y - p1.Y;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0)
        return nullptr;
    // The projection onto the wall as a fraction of its length: 0 at p1, 1 at p2. Points beyond
    // the ends fall below 0 or above 1.
    auto param = [&](const TBMMPoint& q) { return ((q.X - p1.X) * dx + (q.Y - p1.Y) * dy) / len2; };
    // The cross product divided by the length is the distance from the wall's straight line. Under
    // 2 mm still counts as on it, since inserted corners are rounded to whole mm and may sit
    // slightly beside a slanting wall.
    auto onWall = [&](const TBMMPoint& q) {
        return std::abs((q.X - p1.X) * dy - (q.Y - p1.Y) * dx) / std::sqrt(len2) < 2.0;
    };
    const double t = param(p);
    for (int i = 0; i < poly.LineCount(); ++i) {
        TQorGLine* l = poly.GetLineByIdx(i);
        if (!onWall(l->MMPoint1()) || !onWall(l->MMPoint2()))
            continue;
        const double a = param(l->MMPoint1()), b = param(l->MMPoint2());
        // The ends are excluded, so a point that coincides with an existing corner yields null. On
        // a wall of 4000 mm split at 2500, a point at 1500 has t = 0.375 and lies in the piece
        // from 0 to 0.625.
        if (t > std::min(a, b) && t < std::max(a, b))
            return l;
    }
    return nullptr;
}

}  // namespace

void TQorScrollBox::closeChain(const TBMMPoint& aStart)
{
    // Ends are matched in pixels, not in mm: two line ends that fall on the same pixel count as
    // joined, even if their stored positions differ slightly.
    const QPoint start = fPaintBox.MMPoint2Point(aStart);
    QList<QPoint> chain{start};
    std::vector<bool> taken(fQorLines.size(), false);
    QPoint at = start;
    // Each round takes one line not yet used that touches the current end and moves on to its
    // other end. Where several touch, the lowest index wins. As a line is taken only once, the
    // loop ends.
    for (;;) {
        bool moved = false;
        for (size_t i = 0; i < fQorLines.size(); ++i) {
            if (taken[i])
                continue;
            const QPoint p1 = fPaintBox.MMPoint2Point(fQorLines[i]->MMPoint1());
            const QPoint p2 = fPaintBox.MMPoint2Point(fQorLines[i]->MMPoint2());
            if (p1 != at && p2 != at)
                continue;
            taken[i] = true;
            at = p1 == at ? p2 : p1;
            moved = true;
            break;
        }
        // Back at the start, the point is not appended again, so the chain holds each corner met
        // on the way and the start just once.
        if (!moved || at == start)
            break;
        chain.append(at);
    }
    // Fewer than three corners make no polygon. Nothing has been deleted up to here, so the
    // drawing stays as it was.
    if (chain.size() <= 2)
        return;
    TBMMPointArr points;
    // The corners come from the pixel positions, which gives joined ends one common coordinate:
    // pixel 123 at scale 10 becomes 1230 mm.
    const int scale = fPaintBox.ScalePX2MM();
    for (const QPoint& p : chain)
        points.append(BMMPoint(p.x() * scale, p.y() * scale));
    // All flags have to be set before anything is deleted, because taken follows the present order
    // of the lines. Lines outside the chain get false, which also clears an earlier mark, and
    // remain.
    for (size_t i = 0; i < fQorLines.size(); ++i)
        fQorLines[i]->SetToDelete(taken[i]);
    DeleteLineByDelFlag();
    // The old polygons have to go before the new one is added, so that it comes to stand at index
    // 0, where the check looks for the room.
    while (PolygonCount() > 0)
        DeletePolygonByIdx(0);
    TQorPolygon* poly = PolygonAdd();
    poly->DrawPoly(points);
    invalidate();
    if (OnDrawPolygon)
        OnDrawPolygon(poly);
}

// The handlers keep a bare pointer to this scroll box, so it has to outlive every call the line
// makes to them.
void TQorScrollBox::bindActions(TQorLLine* line)
{
    line->OnLineAdd = [this](TQorBLine* sender, TQorPickPoint* pp) {
        // The sender arrives as the base class; any other kind of line turns into null here and
        // the action ends without effect.
        auto* l = dynamic_cast<TQorLLine*>(sender);
        int len = 0, angle = 0;
        if (!l || !pp || !l->GetDialogAddLine(pp, len, angle))
            return;
        int x2 = 0, y2 = 0;
        fCalc->GetLineEndpoint(pp->MMX(), pp->MMY(), len, angle, x2, y2);
        const TBMMPoint a = pp->MMPoint(), b = BMMPoint(x2, y2);
        // A line too short on screen is dropped without a message; the steps below run all the
        // same. The callback receives the line whose handle was used, not the new one.
        if (fCalc->GetLineLength(fPaintBox.MMPoint2Point(a), fPaintBox.MMPoint2Point(b)) >= kMinPixels)
            LineAdd(a, b);
        for (const auto& fl : fQorLines)
            fl->SetActivated(false);
        invalidate();
        if (OnDrawSingleLine)
            OnDrawSingleLine(l);
    };
    line->OnClosePolyline = [this](TQorBLine* sender, TQorPickPoint* pp) {
        if (dynamic_cast<TQorLLine*>(sender) && pp)
            closeChain(pp->MMPoint());
    };
    line->OnSetPointPosition = [this](TQorBLine* sender, TQorPickPoint* pp) {
        auto* l = dynamic_cast<TQorLLine*>(sender);
        int x = 0, y = 0;
        if (!l || !pp || !l->GetDialogPointPosition(pp, x, y))
            return;
        // The end that is not being moved stays put and serves as the reference for the shortest
        // length allowed.
        const TBMMPoint other = pp == l->PickPoint1() ? l->MMPoint2() : l->MMPoint1();
        const TBMMPoint target = BMMPoint(x, y);
        if (fCalc->GetLineLength(fPaintBox.MMPoint2Point(other), fPaintBox.MMPoint2Point(target)) < kMinPixels) {
            ShowError(kRefusedOnTop);
            return;
        }
        l->SetNewPosition(other, target);
        invalidate();
        if (OnPickPointMoved)
            OnPickPointMoved(pp);
    };
}

void TQorScrollBox::bindActions(TQorPolygon* poly)
{
    poly->OnSetPointPosition = [this](TQorPolygon* sender, TQorPickPoint* pp) {
        TQorGLine* l = sender ? wallOfHandle(*sender, pp) : nullptr;
        int x = 0, y = 0;
        if (!l || !l->GetDialogPointPosition(pp, x, y))
            return;
        const TBMMPoint target = BMMPoint(x, y);
        // A handle already present at the target refuses the move, so that two corners do not end
        // up on each other.
        if (sender->GetPickPointByMMPoint(target, pp->Tag(), false)) {
            ShowError(kRefusedOnTop);
            return;
        }
        // The corner is addressed by its old position rather than by an index, so that position
        // has to be read from the handle before the move.
        sender->SetPointPosition(pp->MMPoint(), target);
        sender->ClearPickPointSelection();
        invalidate();
        if (OnPickPointMoved)
            OnPickPointMoved(pp);
    };
    poly->OnDeletePoint = [this](TQorPolygon* sender, TQorPickPoint* pp) {
        if (!sender || !pp)
            return;
        // The selection is cleared while the handle still exists. After DeletePoint the handle is
        // not touched again, and the callback gets the polygon instead.
        sender->ClearPickPointSelection();
        sender->DeletePoint(pp);
        invalidate();
        if (OnGeometryChanged)
            OnGeometryChanged(sender);
    };
    poly->OnMovePolyPoint = [this](TQorPolygon* sender, TQorPickPoint* pp) {
        int dx = 0, dy = 0;
        if (!sender || !pp || !sender->GetDialogMovePoly(pp, dx, dy))
            return;
        sender->Move(dx, dy);
        sender->ClearPickPointSelection();
        invalidate();
        if (OnPickPointMoved)
            OnPickPointMoved(pp);
    };
    poly->OnDuplicateFen = [this](TQorPolygon* sender, TQorPickPoint*) {
        if (!sender)
            return;
        // The copy gets the highest ID of all windows plus one: with 1, 4 and 2 present it becomes
        // 5. Gaps are not filled.
        int highest = 0;
        for (const auto& p : fQorPolygons)
            if (p->PolyType() == ptWallWindow || p->PolyType() == ptCeilingWindow)
                highest = std::max(highest, p->ID());
        TBMMPointArr points;
        sender->GetMMPoints(points);
        for (TBMMPoint& p : points)
            p = BMMPoint(p.X + kCopyOffset, p.Y + kCopyOffset);
        TQorPolygon* copy = PolygonAdd();
        copy->DrawPoly(points);
        // The reference corners describe the wall, not the window, so they are copied without the
        // offset given to the points.
        copy->SetWindowRefMMBottomLeft(sender->WindowRefMMBottomLeft());
        copy->SetWindowRefMMTopRight(sender->WindowRefMMTopRight());
        // The type follows the mode of the panel, not the type of the original.
        copy->SetPolyType(fFenestrationMode ? ptWallWindow : ptCeilingWindow);
        copy->SetPickPointColor(sender->PickPointColor());
        copy->SetID(highest + 1);
        DeactivateAllQorObjects();
        invalidate();
        if (OnDrawPolygon)
            OnDrawPolygon(copy);
    };
    poly->OnAddPoint = [this](TQorPolygon* sender, TQorGLine* line) {
        if (!sender || !line)
            return;
        // Window positions are measured along the wall from its end, so dividing a wall that
        // carries windows would leave them without a valid reference.
        if (!line->Fenestration().isEmpty()) {
            ShowError(QStringLiteral(
                "Punkt hinzufügen ist nicht möglich, da bereits Fenster auf der Wand platziert wurden."));
            return;
        }
        sender->AddPoint(line, line->ClickedLineMMPoint(), true);
        invalidate();
        if (OnGeometryChanged)
            OnGeometryChanged(sender);
    };
    poly->OnAddRect = [this](TQorPolygon* sender, TQorGLine* line) {
        if (!sender || !line)
            return;
        if (!line->Fenestration().isEmpty()) {
            ShowError(QStringLiteral(
                "Rechteck anfügen ist nicht möglich, da bereits Fenster auf der Wand platziert wurden."));
            return;
        }
        const TBMMPoint p1 = line->MMPoint1(), p2 = line->MMPoint2();
        const double length = std::hypot(double(p2.X - p1.X), double(p2.Y - p1.Y));
        int w = 0, d = 0;
        bool inside = false;
        // The dialog gets the wall's length less one grid step at each end: 4000 mm with a step of
        // 100 gives 3800. If no dialog is set or it is cancelled, nothing has been changed yet.
        if (!AddRectDialog || !AddRectDialog(QorRound(length) - 2 * CanvasGridRaster().iMM, w, d, inside))
            return;
        // The angle points out of the room; adding 180° turns the rectangle into it.
        const double direction = sender->OutsideDirection(line) + (inside ? 180 : 0);
        // What remains on either side of the centred rectangle: a wall of 4000 and a width of 1000
        // give 1500, and so A at 2500, B at 2495, C at 1505 and D at 1500.
        const double s = (length - w) / 2;
        // Keeps the wall's ends and properties as they were before the split, for the piece that
        // AddPoint returns.
        TQorGLine original(&fPaintBox, fCalc, p1, p2, true);
        original.CopyPropsFromLine(line);
        const TBMMPoint A = along(p1, p2, length - s, length);
        // B and C start 5 mm beside A and D because corners are addressed by position: at the same
        // spot the two could not be told apart. The gap vanishes when they are pushed out.
        const TBMMPoint B = along(p1, p2, length - s - 5, length);
        const TBMMPoint C = along(p1, p2, s + 5, length);
        const TBMMPoint D = along(p1, p2, s, length);
        TQorGLine* toEnd = sender->AddPoint(line, A, false);
        if (toEnd)
            toEnd->CopyPropsFromLine(&original);
        // Each new corner divides the wall further, so the piece that holds the next one is looked
        // up every time. In the example B falls into 0 to 2500, C into 0 to 2495 and D into 0 to
        // 1505.
        for (const TBMMPoint& p : {B, C, D})
            if (TQorGLine* part = segmentHolding(*sender, p1, p2, p))
                sender->AddPoint(part, p, false);
        bool clamped = false;
        // The drawing area in mm: 800 pixels at scale 8 reach to 6400.
        const int maxX = fPaintBox.ScalePX2MM() * fClientSize.width();
        const int maxY = fPaintBox.ScalePX2MM() * fClientSize.height();
        auto clamp = [&](double v, int max) {
            int r = QorRound(v);
            if (r < 0) {
                clamped = true;
                r = 0;
            } else if (r > max) {
                clamped = true;
                // Stays 10 mm short of the far edge: with a limit of 6400, a value of 6450 becomes
                // 6390. A value below zero becomes 0.
                r = max - 10;
            }
            return r;
        };
        auto push = [&](const TBMMPoint& from, const TBMMPoint& moving) {
            double x = 0, y = 0;
            // The target is reckoned from the fixed corner, not from the one being moved. B thus
            // lands at depth d straight out from A, which makes the rectangle's sides square to
            // the wall unless a coordinate is clamped.
            fCalc->GetLineEndpoint2(from.X, from.Y, d, direction, x, y);
            sender->SetPointPosition(moving, BMMPoint(clamp(x, maxX), clamp(y, maxY)));
        };
        push(A, B);
        push(D, C);
        sender->SetActivated(true);
        invalidate();
        if (OnGeometryChanged)
            OnGeometryChanged(sender);
        // The hint comes after the repaint and the callback, when the change is already complete.
        if (clamped)
            ShowHint(QStringLiteral("Bitte beachten Sie, dass bestimmte Höhenkoordinaten angepaßt werden mussten, "
                                    "da andernfalls die betreffenden Punkte außerhalb der Zeichenfläche gelegen "
                                    "hätten."),
                     QStringLiteral("Information"));
    };
    poly->OnSetLineWProperties = [this](TQorPolygon* sender, TQorGLine*& line) {
        if (sender && line && OnSetWallProperties)
            OnSetWallProperties(sender, line);
    };
    poly->OnSetLinePProperties = [this](TQorPolygon* sender) {
        if (!sender)
            return;
        // Windows of either kind go to the window properties; every other polygon goes to those of
        // the project.
        if (sender->PolyType() == ptWallWindow || sender->PolyType() == ptCeilingWindow) {
            if (OnSetFenProperties)
                OnSetFenProperties(sender);
        } else if (OnSetProjProperties) {
            OnSetProjProperties(sender);
        }
    };
    poly->OnWindowAdd = [this](TQorPolygon* sender, TQorGLine*& line) {
        if (!sender || !line)
            return;
        // Without a height the wall has no elevation in which a window could lie.
        if (line->MMHeight() == 0) {
            ShowError(QStringLiteral("Sie müssen erst die Wand- bzw. Raumhöhe festlegen, bevor Fenster hinzugefügt "
                                     "werden können."));
            return;
        }
        if (!WindowEditor)
            return;
        TQorWindowEditRequest request;
        request.Config = Config();
        request.WallMMWidth = line->MMLength();
        request.WallMMHeight = line->MMHeight();
        request.WallID = line->ID();
        request.WallIDleft = sender->GetLeftWallID(line->ID());
        request.WallIDright = sender->GetRightWallID(line->ID());
        // The editor works on a copy, so cancelling it leaves the wall's windows unchanged.
        TBFenestrationArr list = line->Fenestration();
        if (!WindowEditor(request, list))
            return;
        line->SetFenestration(list);
        invalidate();
        if (OnUpdFenByDialog)
            OnUpdFenByDialog(sender, line);
    };
    poly->OnTest = [](TQorPolygon* sender) {
        if (!sender)
            return;
        const QString text = sender->TextGeometry();
        if (AskOKCancel(text, QStringLiteral("Information"), mrOk) == mrOk)
            if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
                app->clipboard()->setText(text);
    };
}
