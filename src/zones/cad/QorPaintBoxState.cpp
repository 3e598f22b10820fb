#include "zones/cad/QorPaintBoxState.h"

#include "platform/os/Numbers.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

constexpr TBColor kGrey = 0x808080;

// A line as the drawing has always had it: the end pixel is left out.
void axisLine(QPainter& p, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    const int sx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0);
    const int sy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
    p.drawLine(x1, y1, x2 - sx, y2 - sy);
}

void textAt(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(QRect(x, y, 4000, 200), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

} // namespace

QColor QorColor(TBColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TQorPaintBoxState::TQorPaintBoxState()
{
    TBConfig defaults;
    SetConfigDefaults(defaults);
    SetConfig(defaults);
}

void TQorPaintBoxState::SetConfig(const TBConfig& config)
{
    fConfig = config;
    SetScaleLineVisible(config.ScaleLineVisible);
    SetRasterize(config.Rasterize);
    SetGridVisible(config.GridVisible);
    SetScalePX2MM(config.ScalePX2MM);
    SetBrushColor(config.BrushColor);
    SetPenColor(config.PenColor);
    SetPenColorActive(config.PenColorActive);
    SetDimensioning(config.Dimensioning);
    SetInnerPolygonVisible(config.InnerPolygonVisible);
    SetOuterPolygonVisible(config.OuterPolygonVisible);
    SetSquareSkylightsOnly(config.SquareSkylightsOnly);
}

// Each setter keeps the record equal to its mirror, so a later read of Config sees the change.
void TQorPaintBoxState::SetBrushColor(TBColor value)
{
    fConfig.BrushColor = value;
    if (value == fBrushColor)
        return;
    fBrushColor = value;
    if (OnBrushColorChanged)
        OnBrushColorChanged();
}

void TQorPaintBoxState::SetPenColor(TBColor value)
{
    fConfig.PenColor = value;
    if (value == fPenColor)
        return;
    fPenColor = value;
    if (OnPenColorChanged)
        OnPenColorChanged();
}

void TQorPaintBoxState::SetPenColorActive(TBColor value)
{
    fConfig.PenColorActive = value;
    if (value == fPenColorActive)
        return;
    fPenColorActive = value;
    if (OnPenColorActiveChanged)
        OnPenColorActiveChanged();
}

void TQorPaintBoxState::SetDimensioning(bool value)
{
    fConfig.Dimensioning = value;
    if (value == fDimensioning)
        return;
    fDimensioning = value;
    if (OnDimensioningChanged)
        OnDimensioningChanged();
}

void TQorPaintBoxState::SetInnerPolygonVisible(bool value) { fInnerPolygonVisible = fConfig.InnerPolygonVisible = value; }
void TQorPaintBoxState::SetOuterPolygonVisible(bool value) { fOuterPolygonVisible = fConfig.OuterPolygonVisible = value; }
void TQorPaintBoxState::SetSquareSkylightsOnly(bool value) { fSquareSkylightsOnly = fConfig.SquareSkylightsOnly = value; }
void TQorPaintBoxState::SetRasterize(bool value) { fRasterize = fConfig.Rasterize = value; }

void TQorPaintBoxState::SetScaleLineVisible(bool value)
{
    fConfig.ScaleLineVisible = value;
    if (value == fScaleLineVisible)
        return;
    fScaleLineVisible = value;
    fScaleLine.Visible = value;
    if (OnInvalidate)
        OnInvalidate();
}

void TQorPaintBoxState::SetGridVisible(bool value)
{
    fConfig.GridVisible = value;
    if (value == fGridVisible)
        return;
    fGridVisible = value;
    if (OnInvalidate)
        OnInvalidate();
}

void TQorPaintBoxState::SetScalePX2MM(int value)
{
    fConfig.ScalePX2MM = value;
    if (value == fScalePX2MM)
        return;
    fScalePX2MM = value;
    fScaleLine = ScaleLineFor(value);
    fScaleLine.Visible = fScaleLineVisible;
    fGridRaster = GridRasterFor(value);
    if (OnInvalidate)
        OnInvalidate();
}

TBScaleLine TQorPaintBoxState::ScaleLineFor(int v)
{
    TBScaleLine s;
    auto set = [&](int mm, const char* end, const char* mid, const char* unit) {
        s.iValue = mm / v;
        s.sValueEnd = QString::fromLatin1(end);
        s.sValueMid = QString::fromLatin1(mid);
        s.sUnitName = QString::fromLatin1(unit);
    };
    if (v >= 1 && v <= 2)
        set(100, "10", "5", "cm");
    else if (v >= 3 && v <= 9)
        set(500, "0,5", "0,25", "m");
    else if (v >= 10 && v <= 20)
        set(1000, "1,0", "0,5", "m");
    else if (v >= 21 && v <= 50)
        set(2000, "2,0", "1,0", "m");
    else if (v >= 51 && v <= 100)
        set(4000, "4,0", "2,0", "m");
    else {
        s.iValue = 100;
        s.sValueEnd = QStringLiteral("n.d.");
    }
    return s;
}

TBGridRaster TQorPaintBoxState::GridRasterFor(int v)
{
    TBGridRaster g;
    if (v <= 0)
        return g;
    for (int candidate : {10, 20, 50, 100, 200, 500, 1000}) {
        g.iMM = candidate;
        g.dPX = static_cast<float>(candidate) / static_cast<float>(v);
        g.iPX = QorRound(g.dPX);
        if (g.dPX > 6)
            break;
    }
    return g;
}

TBMMPoint TQorPaintBoxState::Point2MMPoint(const QPoint& aPoint) const
{
    const int s = effectiveScale();
    return TBMMPoint{aPoint.x() * s, aPoint.y() * s};
}

QPoint TQorPaintBoxState::MMPoint2Point(const TBMMPoint& aMMPoint) const
{
    const double s = effectiveScale();
    return QPoint(QorRound(aMMPoint.X / s), QorRound(aMMPoint.Y / s));
}

QString TQorPaintBoxState::SizeText(const QSize& client) const
{
    const double s = fScalePX2MM;
    return QStringLiteral("B=") + FormatFloat(client.width() * s / 1000, 1) + QStringLiteral("m H=") +
           FormatFloat(client.height() * s / 1000, 1) + QStringLiteral("m");
}

void TQorPaintBoxState::Paint(QPainter& painter, const QSize& client, const QRect& exposed) const
{
    const QRect area = exposed.intersected(QRect(QPoint(0, 0), client));
    if (area.isEmpty())
        return;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, QorColor(fBrushColor));
    if (fGridVisible && fScalePX2MM > 0 && fGridRaster.iMM > 0)
        paintGrid(painter, client, area);
    if (fScaleLineVisible)
        paintScaleBox(painter, client);
    painter.restore();
}

void TQorPaintBoxState::paintGrid(QPainter& painter, const QSize& client, const QRect& area) const
{
    // Only the dots that land in the exposed rectangle: a large drawing at a fine scale has
    // millions of them.
    const qint64 s = fScalePX2MM;
    const qint64 step = fGridRaster.iMM;
    auto range = [&](int lo, int hi, int clientExtent, qint64& first, qint64& last) {
        const qint64 maxK = clientExtent * s / step;  // up to and including the client extent
        first = std::max<qint64>(0, static_cast<qint64>(std::floor((lo - 0.5) * s / step)) - 1);
        last = std::min<qint64>(maxK, static_cast<qint64>(std::ceil((hi + 0.5) * s / step)) + 1);
    };
    qint64 kx0 = 0, kx1 = 0, ky0 = 0, ky1 = 0;
    range(area.left(), area.right(), client.width(), kx0, kx1);
    range(area.top(), area.bottom(), client.height(), ky0, ky1);
    QList<int> xs;
    for (qint64 k = kx0; k <= kx1; ++k) {
        const int px = QorRound(static_cast<double>(k * step) / s);
        if (px >= area.left() && px <= area.right())
            xs.append(px);
    }
    if (xs.isEmpty())
        return;
    painter.setPen(QPen(QorColor(kGrey), 1));
    QList<QPoint> row;
    row.reserve(xs.size());
    for (qint64 k = ky0; k <= ky1; ++k) {
        const int py = QorRound(static_cast<double>(k * step) / s);
        if (py < area.top() || py > area.bottom())
            continue;
        row.clear();
        for (int px : xs)
            row.append(QPoint(px, py));
        painter.drawPoints(row.constData(), static_cast<int>(row.size()));
    }
}

void TQorPaintBoxState::paintScaleBox(QPainter& painter, const QSize& client) const
{
    const int v = fScaleLine.iValue;
    const int g = fGridRaster.iPX;
    painter.fillRect(QRect(QPoint(20, 20), QPoint(20 + v + 30 - 1, 63 - 1)), QorColor(fConfig.BrushColor));
    painter.setPen(QPen(QorColor(kGrey), 1, Qt::SolidLine));
    painter.setBrush(QorColor(fBrushColor));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    painter.setFont(font);

    // Grid bracket with its label.
    axisLine(painter, 25, 25, 25 + g, 25);
    axisLine(painter, 25, 25, 25, 21);
    axisLine(painter, 25 + g, 25, 25 + g, 21);
    textAt(painter, 25 + g + 8, 17, QString::number(fGridRaster.iMM / 10) + QStringLiteral("cm"));

    // Scale bar with ticks at start, middle and end.
    axisLine(painter, 25, 30, 25 + v, 30);
    for (int x : {25, 25 + v / 2, 25 + v})
        axisLine(painter, x, 30, x, 35);
    textAt(painter, 23, 38, QStringLiteral("0"));
    textAt(painter, 25 + v / 2 - 2, 38, fScaleLine.sValueMid);
    textAt(painter, 25 + v - 2, 38, fScaleLine.sValueEnd + fScaleLine.sUnitName);
    textAt(painter, 23, 50, SizeText(client));
}
