#include "zones/cad/RoomText.h"

#include "platform/cadgeom/QorCalc.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "zones/cad/QorScrollBox.h"

#include <cmath>

namespace {

TDPoint metres(const TBMMPoint& p) { return DPoint(p.X / 1000.0, p.Y / 1000.0); }
TBMMPoint millimetres(const TDPoint& p) { return PointToBMMPoint(DPointToPointMM(p)); }

QString num(double v) { return FormatFloat(v, 3); }

double readCoordinate(QString s)
{
    s.remove(QStringLiteral("EURO"));
    s.remove(QStringLiteral("EUR"));
    s.remove(QChar(0x20AC));
    s = s.trimmed();
    double v = 0;
    if (s.isEmpty() || !TryStrToFloatTolerant(s, v))
        return 0;
    return v;
}

TDPoint readPoint(const TBIniList& ini, const QString& section, const QString& key)
{
    const TDPointArr points = ReadPointList(ini.ReadString(section, key, QString()));
    return points.isEmpty() ? TDPoint{} : points.first();
}

}  // namespace

QString EscapeNotes(const QString& aNotes)
{
    QString s = TrimControl(aNotes);
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

QString UnescapeNotes(const QString& aValue)
{
    // One pass, so a doubled backslash never starts a control sequence; a lone backslash before
    // another character stays, as older texts hold it unescaped.
    const QString s = TrimControl(aValue);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar n = s[i + 1];
            if (n == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
            if (n == QLatin1Char('n') || n == QLatin1Char('r') || n == QLatin1Char('t')) {
                out += n == QLatin1Char('n') ? QLatin1Char('\r') : n == QLatin1Char('r') ? QLatin1Char('\n')
                                                                                          : QLatin1Char('\t');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

TDPointArr ReadPointList(const QString& aValue)
{
    TDPointArr points;
    if (aValue.isEmpty())
        return points;
    for (const QString& part : aValue.split(QLatin1Char('|'))) {
        const QStringList xy = part.split(QLatin1Char(';'));
        if (xy.size() != 2)
            EConvertError::Throw(QStringLiteral("Fehler bei Koordinatenangabe ") + part);
        points.append(DPoint(readCoordinate(xy[0]), readCoordinate(xy[1])));
    }
    return points;
}

TFenestration FenestrationOf(const TBFenestration& f)
{
    TFenestration w;
    w.Nr = f.ID;
    w.ID = f.DeviceID;
    w.Wall = f.WallID;
    w.Point1 = f.Point1;
    w.Point2 = f.Point2;
    w.Point3 = f.Point3;
    w.Point4 = f.Point4;
    w.Width = f.Width;
    w.Height = f.Height;
    w.Area = f.Area;
    w.Notes = f.Notes;
    return w;
}

TRoom BuildRoom(const TQorScrollBox& aScrollBox)
{
    TRoom room;
    const auto& polys = aScrollBox.QorPolygons();
    if (polys.empty())
        return room;
    for (const auto& p : polys)
        if (p->LineCount() == 0)
            return room;
    TQorPolygon* poly = polys[0].get();
    room.Area = poly->MMArea() / 1000000.0;
    room.AreaInner = poly->MMAreaInner() / 1000000.0;
    room.AreaOuter = poly->MMAreaOuter() / 1000000.0;
    room.Height = poly->GetLineByIdx(0)->Height();
    room.Notes = poly->Notes();

    for (int i = 0; i < poly->LineCount(); ++i)
        for (const TBFenestration& f : poly->GetLineByIdx(i)->Fenestration()) {
            TFenestration w = FenestrationOf(f);
            w.Nr = room.Fenestration.size() + 1;
            room.Fenestration.append(w);
        }
    for (size_t k = 1; k < polys.size(); ++k) {
        TQorPolygon* cw = polys[k].get();
        if (cw->PolyType() != ptCeilingWindow || cw->LineCount() != 4)
            continue;
        TBMMPointArr pts;
        cw->GetMMPoints(pts);
        TFenestration w;
        w.Nr = room.Fenestration.size() + 1;
        w.ID = cw->DeviceID();
        w.Wall = 0;
        w.Point1 = metres(pts[0]);
        w.Point2 = metres(pts[1]);
        w.Point3 = metres(pts[2]);
        w.Point4 = metres(pts[3]);
        w.Area = cw->Area();
        w.Notes = cw->Notes();
        room.Fenestration.append(w);
    }

    const bool clockwise = poly->IsClockwise();
    const int n = poly->LineCount();
    for (int k = 0; k < n; ++k) {
        const TQorGLine* l = poly->GetLineByIdx(clockwise ? k : n - 1 - k);
        TWall w;
        w.Nr = l->ID();
        w.ID = l->DeviceID();
        w.d = l->Thickness();
        w.Typ = l->IsOuterWall() ? 0 : 1;
        w.Points = clockwise ? TDPointArr{metres(l->MMPoint1()), metres(l->MMPoint2())}
                             : TDPointArr{metres(l->MMPoint2()), metres(l->MMPoint1())};
        w.Length = l->MMLength() / 1000.0;
        w.Area = w.Length * l->Height();
        w.Notes = l->Notes();
        room.Walls.append(w);
    }
    TBMMPointArr corners;
    poly->GetMMPoints(corners);
    for (int nr : {0, -1}) {
        TWall w;
        w.Nr = nr;
        w.Area = poly->Area();
        for (const TBMMPoint& c : corners)
            w.Points.append(metres(c));
        room.Walls.append(w);
    }
    return room;
}

QString RoomToText(const TRoom& aRoom)
{
    // Stored texts always carry the decimal comma, also when written while a point is in force.
    TDecimalSeparatorScope comma(QLatin1Char(','));
    // One text written in place: a large room has thousands of lines.
    QString text;
    text.reserve(256 + 220 * (aRoom.Walls.size() + aRoom.Fenestration.size()));
    auto line = [&text](QLatin1String key, const QString& value) {
        text += key;
        text += value;
        text += QLatin1String("\r\n");
    };
    auto integer = [&line](QLatin1String key, qsizetype value) { line(key, QString::number(value)); };
    auto point = [&text](const TDPoint& p) {
        text += num(p.X);
        text += QLatin1Char(';');
        text += num(p.Y);
    };
    auto pointLine = [&](QLatin1String key, const TDPoint& p) {
        text += key;
        point(p);
        text += QLatin1String("\r\n");
    };
    const QString end;
    line(QLatin1String("[Room]"), end);
    line(QLatin1String("Height="), num(aRoom.Height));
    integer(QLatin1String("WallNumber="), aRoom.Walls.size());
    integer(QLatin1String("FenestrationNumber="), aRoom.Fenestration.size());
    line(QLatin1String("Area="), num(aRoom.Area));
    line(QLatin1String("AreaInner="), num(aRoom.AreaInner));
    line(QLatin1String("AreaOuter="), num(aRoom.AreaOuter));
    line(QLatin1String("Notes="), EscapeNotes(aRoom.Notes));
    line(QLatin1String(""), end);
    for (qsizetype i = 0; i < aRoom.Walls.size(); ++i) {
        const TWall& w = aRoom.Walls[i];
        text += QLatin1String("[Wall");
        text += QString::number(i + 1);
        line(QLatin1String("]"), end);
        integer(QLatin1String("Nr="), w.Nr);
        integer(QLatin1String("ID="), w.ID);
        line(QLatin1String("d="), num(w.d));
        integer(QLatin1String("Typ="), w.Typ);
        line(QLatin1String("Length="), num(w.Length));
        text += QLatin1String("Points=");
        for (qsizetype k = 0; k < w.Points.size(); ++k) {
            if (k)
                text += QLatin1Char('|');
            point(w.Points[k]);
        }
        text += QLatin1String("\r\n");
        line(QLatin1String("Area="), num(w.Area));
        line(QLatin1String("Notes="), EscapeNotes(w.Notes));
        line(QLatin1String(""), end);
    }
    for (qsizetype i = 0; i < aRoom.Fenestration.size(); ++i) {
        const TFenestration& f = aRoom.Fenestration[i];
        text += QLatin1String("[Fenestration");
        text += QString::number(i + 1);
        line(QLatin1String("]"), end);
        integer(QLatin1String("Nr="), f.Nr);
        integer(QLatin1String("ID="), f.ID);
        integer(QLatin1String("Wall="), f.Wall);
        pointLine(QLatin1String("Point1="), f.Point1);
        pointLine(QLatin1String("Point2="), f.Point2);
        pointLine(QLatin1String("Point3="), f.Point3);
        pointLine(QLatin1String("Point4="), f.Point4);
        line(QLatin1String("Width="), num(f.Width));
        line(QLatin1String("Height="), num(f.Height));
        line(QLatin1String("Area="), num(f.Area));
        line(QLatin1String("Notes="), EscapeNotes(f.Notes));
        line(QLatin1String(""), end);
    }
    return text;
}

TRoomTextContent ReadRoomText(const QString& aText)
{
    const TBIniList ini(aText);
    const QString room = QStringLiteral("Room");
    if (!ini.SectionExists(room))
        EConvertError::Throw(QStringLiteral("Die Sektion \"Room\" wurde nicht gefunden."));
    TRoomTextContent c;
    c.Notes = UnescapeNotes(ini.ReadString(room, QStringLiteral("Notes"), QString()));
    c.Height = ini.ReadDouble(room, QStringLiteral("Height"), 0);
    const int wallNumber = ini.ReadInteger(room, QStringLiteral("WallNumber"), 0);
    if (wallNumber == 0)
        EConvertError::Throw(QStringLiteral("Der Schlüssel \"WallNumber\" fehlt in Sektion \"Room\"."));
    auto requireSection = [&](const QString& name) {
        if (!ini.SectionExists(name))
            EConvertError::Throw(QStringLiteral("Sektion ") + name + QStringLiteral(" fehlt."));
    };
    for (int n = 1; n <= wallNumber; ++n) {
        const QString s = QStringLiteral("Wall%1").arg(n);
        requireSection(s);
        TWall w;
        w.Nr = ini.ReadInteger(s, QStringLiteral("Nr"), 0);
        if (w.Nr <= 0)
            continue;
        w.ID = ini.ReadInteger(s, QStringLiteral("ID"), 0);
        w.d = ini.ReadDouble(s, QStringLiteral("d"), 0);
        w.Typ = ini.ReadInteger(s, QStringLiteral("Typ"), 0);
        w.Points = ReadPointList(ini.ReadString(s, QStringLiteral("Points"), QString()));
        if (w.Points.isEmpty())
            EConvertError::Throw(QStringLiteral("Sektion ") + s + QStringLiteral(" enthält keine Koordinaten."));
        w.Notes = UnescapeNotes(ini.ReadString(s, QStringLiteral("Notes"), QString()));
        c.Walls.append(w);
    }
    const int fenNumber = ini.ReadInteger(room, QStringLiteral("FenestrationNumber"), 0);
    const TQorCalc calc;
    for (int n = 1; n <= fenNumber; ++n) {
        const QString s = QStringLiteral("Fenestration%1").arg(n);
        requireSection(s);
        TFenestration f;
        f.Nr = ini.ReadInteger(s, QStringLiteral("Nr"), 0);
        f.ID = ini.ReadInteger(s, QStringLiteral("ID"), 0);
        f.Wall = ini.ReadInteger(s, QStringLiteral("Wall"), 0);
        f.Point1 = readPoint(ini, s, QStringLiteral("Point1"));
        f.Point2 = readPoint(ini, s, QStringLiteral("Point2"));
        f.Point3 = readPoint(ini, s, QStringLiteral("Point3"));
        f.Point4 = readPoint(ini, s, QStringLiteral("Point4"));
        f.Width = ini.ReadDouble(s, QStringLiteral("Width"), 0);
        f.Height = ini.ReadDouble(s, QStringLiteral("Height"), 0);
        f.Notes = UnescapeNotes(ini.ReadString(s, QStringLiteral("Notes"), QString()));
        // The stored area is not trusted: the corners decide.
        f.Area = calc.GetAreaQM(TBMMPointArr{millimetres(f.Point1), millimetres(f.Point2), millimetres(f.Point3),
                                             millimetres(f.Point4)});
        c.Fenestration.append(f);
    }
    if (c.Walls.size() < 3)
        EConvertError::Throw(QStringLiteral("Der Raum hat weniger als drei Wände."));
    return c;
}
