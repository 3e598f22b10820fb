#include "platform/cadgeom/QorTypes.h"

#include "platform/os/Numbers.h"

#include <cmath>
#include <limits>

void SetConfigDefaults(TBConfig& c)
{
    c.BrushColor = 0xFFFFFF;
    c.PenColor = 0;
    c.PenColorActive = 0xFF0000;
    c.PenWidth = 1;
    c.PenColorRectWallNormal = 0x808080;
    c.PenColorRectWallActive = 0xFF00FF;
    c.PenWidthRectWall = 1;
    c.PenColorPolyInner = 0x008000;
    c.PenColorPolyOuter = 0x0000FF;
    c.PenWidthPoly = 1;
    c.CanvasMWidth = 0;
    c.ScaleLineVisible = false;
    c.Rasterize = true;
    c.Dimensioning = true;
    c.InnerPolygonVisible = false;
    c.OuterPolygonVisible = false;
    c.SquareSkylightsOnly = true;
    c.GridVisible = false;
    c.RulersVisible = true;
    c.ScalePX2MM = 16;
    c.ColorPPNormal = 0xFF0000;
    c.ColorPPWWindow = 0x008000;
    c.ColorPPCWindow = 0x40FF00;
    c.ColorPPPopup = 0x0000FF;
}

namespace {

int clampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace

int QorRound(double value) { return clampToInt(std::nearbyint(value)); } // default mode: half to even
int QorTrunc(double value) { return clampToInt(std::trunc(value)); }

TBMMPoint BMMPoint(int x, int y) { return TBMMPoint{x, y}; }
TBMMPoint BMMPoint(double x, double y) { return TBMMPoint{QorRound(x), QorRound(y)}; }
TDPoint DPoint(double x, double y) { return TDPoint{x, y}; }
bool SameBMMPoint(const TBMMPoint& a, const TBMMPoint& b) { return a.X == b.X && a.Y == b.Y; }
QPoint DPointToPointMM(const TDPoint& p) { return QPoint(QorRound(p.X * 1000), QorRound(p.Y * 1000)); }
TBMMPoint PointToBMMPoint(const QPoint& p) { return TBMMPoint{p.x(), p.y()}; }
QPoint BMMPointToPoint(const TBMMPoint& p) { return QPoint(p.X, p.Y); }
void ResetVertex(TBVertex& vertex) { vertex = TBVertex(); }

namespace {

QStringView trimControlView(QStringView text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b].unicode() < 33)
        ++b;
    while (e > b && text[e - 1].unicode() < 33)
        --e;
    return text.mid(b, e - b);
}

}  // namespace

QStringView TrimControlView(QStringView text) { return trimControlView(text); }

QString TrimControl(const QString& text)
{
    const QStringView v = trimControlView(text);
    return v.size() == text.size() ? text : v.toString();
}

void TBIniList::SetText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList::operator=(lines);
    fIndexedSize = -1;
}

qsizetype TBIniList::headerLine(const QString& section) const
{
    // Readers ask for several keys of one section in a row.
    if (fIndexedSize == size() && section == fLastSection)
        return fLastHead;
    if (fIndexedSize != size()) {
        // Backwards, so that of two heads of the same name the first one stays.
        fHeaders.clear();
        for (qsizetype i = size() - 1; i >= 0; --i) {
            const QStringView line = trimControlView(at(i));
            if (line.startsWith(QLatin1Char('[')))
                fHeaders.insert(line.toString().toLower(), i);
        }
        fIndexedSize = size();
    }
    fLastSection = section;
    fLastHead = fHeaders.value((QLatin1Char('[') + section + QLatin1Char(']')).toLower(), -1);
    return fLastHead;
}

bool TBIniList::SectionExists(const QString& section) const { return headerLine(section) >= 0; }

void TBIniList::ReadSectionValues(const QString& section, QStringList& strings) const
{
    strings.clear();
    qsizetype i = headerLine(section);
    if (i < 0)
        return;
    for (++i; i < size(); ++i) {
        const QString line = TrimControl(at(i));
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')))
            break;
        strings.append(line);
    }
}

QString TBIniList::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const
{
    // Walks the section in place; a room text of hundreds of sections is read key by key.
    const qsizetype head = headerLine(section);
    if (head < 0)
        return defaultValue;
    for (qsizetype i = head + 1; i < size(); ++i) {
        const QStringView line = trimControlView(at(i));
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')))
            break;
        if (!line.startsWith(ident, Qt::CaseInsensitive))
            continue;
        qsizetype pos = ident.size();
        if (pos == line.size())
            return QString();
        while (pos < line.size() && (line[pos] == QLatin1Char(' ') || line[pos] == QLatin1Char('\t')))
            ++pos;
        if (pos < line.size() && line[pos] == QLatin1Char('='))
            return line.mid(pos + 1).toString();
        // A longer key that begins with this one ("AreaInner" for "Area").
    }
    return defaultValue;
}

int TBIniList::ReadInteger(const QString& section, const QString& ident, int defaultValue) const
{
    bool ok = false;
    const int v = ReadString(section, ident, QString()).trimmed().toInt(&ok, 10);
    return ok ? v : defaultValue;
}

bool TryStrToFloatTolerant(const QString& text, double& value)
{
    QString s = text;
    if (s.contains(QLatin1Char(','))) {
        s.remove(QLatin1Char('.'));
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return TryStrToFloatNeutral(s, value);
}

double TBIniList::ReadDouble(const QString& section, const QString& ident, double defaultValue) const
{
    double v = 0;
    return TryStrToFloatTolerant(ReadString(section, ident, QString()), v) ? v : defaultValue;
}
