/*
 * Lays one wall out as an elevation on the drawing panel, places its windows in it and reads them
 * back in metres. Show resets the panel and draws the wall first, so the wall is polygon 0 and the
 * loops of Check and OK start at 1. DrawWall also stores two corners of the wall, against which
 * windows are later placed, adopted, checked and converted, so it has to run before those steps.
 * OK replaces m_Fenestration only when Check has returned no message.
 */
#include "zones/cad/FensterEditor.h"

#include "platform/cadgeom/QorCalc.h"

#include <algorithm>
#include <cmath>

namespace {

struct TMMRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

TMMRect boundsOf(const TQorPolygon& p)
{
    TBMMPointArr pts;
    p.GetMMPoints(pts);
    // The limits start inverted so that the first point replaces all four; a polygon without
    // points returns them inverted.
    TMMRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const TBMMPoint& c : pts) {
        r.Left = std::min(r.Left, c.X);
        r.Right = std::max(r.Right, c.X);
        r.Top = std::min(r.Top, c.Y);
        r.Bottom = std::max(r.Bottom, c.Y);
    }
    return r;
}

}  // namespace

int FensterEditorScale(int aWallMMWidth, int aWallMMHeight, const QSize& aClient)
{
    // The factor 1.3 leaves a margin: a wall of 5000 x 2500 mm on a panel of 800 x 600 pixels
    // needs 8.125 mm per pixel by width and 5.42 by height; the larger decides and rounds to 8. A
    // panel side of zero counts as 1, and the result is at least 1.
    const double byWidth = aClient.width() > 0 ? aWallMMWidth * 1.3 / aClient.width() : 1;
    const double byHeight = aClient.height() > 0 ? aWallMMHeight * 1.3 / aClient.height() : 1;
    return std::max(1, QorRound(std::max(byWidth, byHeight)));
}

void TQorFensterEditor::DrawWall()
{
    TQorScrollBox& sb = fBox.ScrollBox();
    const QSize client = sb.ClientSize();
    const int scale = FensterEditorScale(m_WallMMWidth, m_WallMMHeight, client);
    TBConfig cfg = fBox.Config();
    cfg.ScalePX2MM = scale;
    fBox.SetConfig(cfg);
    // Half the space left over, in mm: 800 pixels at scale 8 show 6400 mm, so a wall of 5000 mm
    // starts at 700. The double keeps the product from overflowing an int.
    const int left = QorRound((client.width() * double(scale) - m_WallMMWidth) / 2);
    const int top = QorRound((client.height() * double(scale) - m_WallMMHeight) / 2);
    const int right = left + m_WallMMWidth, bottom = top + m_WallMMHeight;
    TQorPolygon* wall = fBox.DrawRectangle(BMMPoint(left, top), BMMPoint(right, top), BMMPoint(right, bottom),
                                           BMMPoint(left, bottom));
    wall->SetPolyType(ptFrame);
    wall->SetColor(m_Config.PenColorRectWallNormal);
    wall->SetReadOnly(true);
    // Y grows downwards, so these two corners carry all four limits: smallest X and largest Y
    // here, largest X and smallest Y in the other.
    fWallMMBottomLeft = BMMPoint(left, bottom);
    fWallMMTopRight = BMMPoint(right, top);

    const TQorPaintBoxState& pb = sb.PaintBox();
    const QPoint tl = pb.MMPoint2Point(BMMPoint(left, top)), br = pb.MMPoint2Point(BMMPoint(right, bottom));
    const int L = tl.x(), T = tl.y(), R = br.x(), B = br.y();
    const TBColor c = m_Config.PenColorRectWallNormal;
    fBox.DisplayText(0, client.width() / 2 - 30, T + 5, c, 14, 0, QStringLiteral("Wand-Nr = %1").arg(m_WallID));
    fBox.DisplayText(1, L - 40, T + 5, c, 12, 0, QStringLiteral("Wand-Nr"));
    fBox.DisplayText(2, L - 25, T + 15, c, 12, 0, QString::number(m_WallIDleft));
    fBox.DisplayText(3, R + 5, T + 5, c, 12, 0, QStringLiteral("Wand-Nr"));
    fBox.DisplayText(4, R + 20, T + 15, c, 12, 0, QString::number(m_WallIDright));
    fBox.DisplayText(5, L + 45, B + 5, c, 12, 0,
                     QString::asprintf("B x H: %.2fm x %.2fm", m_WallMMWidth / 1000.0, m_WallMMHeight / 1000.0)
                         .replace(QLatin1Char('.'), QLatin1Char(',')));
}

void TQorFensterEditor::AdoptWindow(TQorPolygon* aWindow) const
{
    if (!aWindow)
        return;
    // OK takes over only polygons of this type, while Check tests every polygon after the wall.
    aWindow->SetPolyType(ptWallWindow);
    aWindow->SetWindowRefMMBottomLeft(fWallMMBottomLeft);
    aWindow->SetWindowRefMMTopRight(fWallMMTopRight);
}

void TQorFensterEditor::Show()
{
    fBox.Reset();
    DrawWall();
    // Stored positions count from the wall's top left, so X comes from one corner and Y from the
    // other. With left 700 and top 1150, a point at 1.2 m / 0.9 m lands on 1900 / 2050; the lambda
    // in OK is the inverse.
    auto mm = [this](const TDPoint& p) {
        return BMMPoint(QorRound(fWallMMBottomLeft.X + p.X * 1000), QorRound(fWallMMTopRight.Y + p.Y * 1000));
    };
    for (const TBFenestration& f : m_Fenestration) {
        TQorPolygon* w = fBox.DrawRectangle(mm(f.Point1), mm(f.Point2), mm(f.Point3), mm(f.Point4));
        w->SetDeviceID(f.DeviceID);
        w->SetNotes(f.Notes);
        AdoptWindow(w);
    }
    fBox.FullRepaint();
}

QString TQorFensterEditor::Check() const
{
    const TQorScrollBox& sb = fBox.ScrollBox();
    QList<TMMRect> windows;
    for (int i = 1; i < sb.PolygonCount(); ++i)
        windows.append(boundsOf(*sb.Polygon(i)));
    // Inside the wall with its edges: a floor-length window or one at the wall's end is sound.
    for (const TMMRect& w : windows)
        if (w.Left < fWallMMBottomLeft.X || w.Right > fWallMMTopRight.X || w.Top < fWallMMTopRight.Y ||
            w.Bottom > fWallMMBottomLeft.Y)
            return QStringLiteral("Mindestens ein Eckpunkt eines Fensters liegt außerhalb der Wand. Bitte korrigieren "
                                  "Sie die Fensterposition.");
    // Windows are upright rectangles: any shared area is an overlap, a shared edge is not.
    for (int i = 0; i < windows.size(); ++i)
        for (int j = i + 1; j < windows.size(); ++j) {
            const TMMRect& a = windows[i];
            const TMMRect& b = windows[j];
            // Windows spanning X 1000 to 2000 and 2000 to 3000 give 2000 > 2000, which is false,
            // so they may touch.
            if (std::min(a.Right, b.Right) > std::max(a.Left, b.Left) &&
                std::min(a.Bottom, b.Bottom) > std::max(a.Top, b.Top))
                return QStringLiteral("Mindestens zwei Fenster überschneiden sich. Bitte korrigieren Sie die "
                                      "betreffenden Fensterpositionen.");
        }
    return QString();
}

bool TQorFensterEditor::OK(QString& aMessage)
{
    // The message is overwritten on success too, then with an empty text.
    aMessage = Check();
    if (!aMessage.isEmpty())
        return false;
    const TQorScrollBox& sb = fBox.ScrollBox();
    auto metres = [this](int x, int y) {
        return DPoint((x - fWallMMBottomLeft.X) / 1000.0, (y - fWallMMTopRight.Y) / 1000.0);
    };
    TBFenestrationArr list;
    for (int i = 1; i < sb.PolygonCount(); ++i) {
        TQorPolygon* p = sb.Polygon(i);
        if (p->PolyType() != ptWallWindow)
            continue;
        const TMMRect r = boundsOf(*p);
        TBFenestration f;
        // Numbered anew from 1 in panel order; skipped polygons leave no gap.
        f.ID = list.size() + 1;
        f.WallID = m_WallID;
        f.DeviceID = p->DeviceID();
        // Top-left, bottom-left, bottom-right, top-right, whichever way the rectangle was drawn.
        f.Point1 = metres(r.Left, r.Top);
        f.Point2 = metres(r.Left, r.Bottom);
        f.Point3 = metres(r.Right, r.Bottom);
        f.Point4 = metres(r.Right, r.Top);
        f.Width = (r.Right - r.Left) / 1000.0;
        f.Height = (r.Bottom - r.Top) / 1000.0;
        f.Area = p->Area();
        f.Notes = p->Notes();
        list.append(f);
    }
    m_Fenestration = list;
    return true;
}
