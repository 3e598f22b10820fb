#include "zones/cad/QorDialogChecks.h"

#include "platform/cadgeom/QorCalc.h"
#include "platform/os/Numbers.h"

namespace {

template <typename R>
R refuse(R result, const char* message, const char* focus = "")
{
    result.Valid = false;
    result.Message = QString::fromUtf8(message);
    result.FocusField = QString::fromLatin1(focus);
    return result;
}

QString minMaxText(double min, double max)
{
    return QStringLiteral("min.: ") + FormatMetres(min) + QStringLiteral(" / max.: ") + FormatMetres(max);
}

QString minText(double min) { return QStringLiteral("min.: ") + FormatMetres(min); }

} // namespace

int MetresToMM(double metres) { return QorRound(metres * 1000); }
QString FormatMetres(double metres) { return FormatFloat(metres, 3) + QStringLiteral(" m"); }
QString FormatMetresGrouped(double metres) { return FormatFloatGrouped(metres, 3) + QStringLiteral(" m"); }

TSetPositionResult CheckSetPosition(const TSetPositionInput& in)
{
    TSetPositionResult r;
    r.MMX = MetresToMM(in.MX);
    r.MMY = MetresToMM(in.MY);
    if (r.MMX > in.MMXmax)
        return refuse(r, "Die eingegebene X-Koordinate liegt über dem zulässigen Maximum!", "enhMX");
    if (r.MMY > in.MMYmax)
        return refuse(r, "Die eingegebene Y-Koordinate liegt über dem zulässigen Maximum!", "enhMY");
    if (r.MMX < 0 || r.MMY < 0)
        return refuse(r, "Die Koordinaten dürfen nicht negativ sein!", r.MMX < 0 ? "enhMX" : "enhMY");
    return r;
}

QString SetPositionMaxText(int mmMax) { return QStringLiteral("max.: ") + FormatMetres(mmMax / 1000.0 - 0.1); }

TAddLineResult CheckAddLine(const TQorCalc& calc, const TAddLineInput& in)
{
    TAddLineResult r;
    r.MMLen = MetresToMM(in.MLength);
    bool ok = false;
    r.Angle = in.AngleText.trimmed().toInt(&ok, 10);
    if (!ok)
        r.Angle = -1;
    if (r.Angle < 0 || r.Angle > 360)
        return refuse(r, "Bitte geben Sie einen Winkel zwischen 0 und 360 Grad ein.", "cmbGrad");
    const double minLength = in.GridMM / 1000.0;
    if (r.MMLen < in.GridMM) {
        r = refuse(r, "", "enhMLength");
        r.Message = QStringLiteral("Die Länge sollte größer als ") + FormatMetres(minLength) + QStringLiteral(" sein.");
        return r;
    }
    int x = 0, y = 0;
    calc.GetLineEndpoint(in.MMPoint.X, in.MMPoint.Y, r.MMLen, r.Angle, x, y);
    if (x < 0 || y < 0 || x > in.MMXmax || y > in.MMYmax)
        return refuse(r, "Der aus Winkel und Länge resultierende Punkt liegt außerhalb der Zeichenfläche.",
                      "enhMLength");
    return r;
}

QString AddLineMinText(int gridMM) { return minText(gridMM / 1000.0); }

TMovePolyResult CheckMovePoly(const TMovePolyInput& in)
{
    TMovePolyResult r;
    if (in.SetPosition) {
        r.MMDeltaX = MetresToMM(in.MX) - in.MMBasePoint.X;
        r.MMDeltaY = MetresToMM(in.MY) - in.MMBasePoint.Y;
    } else {
        r.MMDeltaX = MetresToMM(in.DeltaMX);
        r.MMDeltaY = MetresToMM(in.DeltaMY);
    }
    if (r.MMDeltaX == 0 && r.MMDeltaY == 0)
        return refuse(r, "Aus den eingegebenen Daten ergibt sich keine neue Position für eine Verschiebung.");
    if (r.MMDeltaX < in.MMDeltaX1 || r.MMDeltaX > in.MMDeltaX2 || r.MMDeltaY < in.MMDeltaY1 ||
        r.MMDeltaY > in.MMDeltaY2)
        return refuse(r, "Die Verschiebung ist nicht möglich, da aufgrund der eingegebenen Daten mindestens ein "
                         "Punkt außerhalb der Zeichenfläche liegen würde.");
    return r;
}

TMovePolyTexts MovePolyTexts(TModeMovePoly mode, const TBMMPoint& base, int dx1, int dx2, int dy1, int dy2)
{
    TMovePolyTexts t;
    t.Prompt2 = QStringLiteral("das Polygon verschoben werden soll:");
    if (mode == mpWindow) {
        t.Caption = QStringLiteral("Fenster verschieben");
        t.Prompt2.replace(t.Prompt2.indexOf(QStringLiteral("Polygon")), 7, QStringLiteral("Fenster"));
    } else {
        t.Caption = QStringLiteral("Polygon verschieben");
    }
    auto range = [](double lo, double hi) {
        return QStringLiteral("min.: ") + FormatFloat(lo, 3) + QStringLiteral(" / max.: ") + FormatMetres(hi);
    };
    t.MXaktuell = FormatMetres(base.X / 1000.0);
    t.MYaktuell = FormatMetres(base.Y / 1000.0);
    t.MXmax = range((base.X + dx1) / 1000.0, (base.X + dx2) / 1000.0);
    t.MYmax = range((base.Y + dy1) / 1000.0, (base.Y + dy2) / 1000.0);
    t.DeltaMXmax = range(dx1 / 1000.0, dx2 / 1000.0);
    t.DeltaMYmax = range(dy1 / 1000.0, dy2 / 1000.0);
    return t;
}

TGetRectWHLimits GetRectWHLimits(TModeGetRectWH mode, int mmWidthMax, int mmHeightMax, int gridMM)
{
    TGetRectWHLimits l;
    const double g = gridMM / 1000.0;
    switch (mode) {
    case grStandard:
        l.Caption = QStringLiteral("Rechteck zeichnen");
        l.Prompt = QStringLiteral("Breite und Höhe des Rechtecks");
        l.MWidthMax = mmWidthMax / 1000.0 - 0.1;
        l.MHeightMax = mmHeightMax / 1000.0 - 0.1;
        l.MWidthMin = l.MHeightMin = g;
        if (mmWidthMax != 0 && mmHeightMax != 0) {
            l.StartWidth = QorTrunc(l.MWidthMax / 2);
            l.StartHeight = QorTrunc(l.MHeightMax / 2);
        }
        l.WidthInfo = minMaxText(l.MWidthMin, l.MWidthMax);
        l.HeightInfo = minMaxText(l.MHeightMin, l.MHeightMax);
        break;
    case grAddRect:
        l.Caption = QStringLiteral("Rechteck anfügen");
        l.Prompt = QStringLiteral("Breite und Höhe des Rechtecks");
        l.MWidthMax = mmWidthMax / 1000.0;
        l.MHeightMax = 2147483647.0;
        l.MWidthMin = l.MHeightMin = 2 * g;
        l.WidthInfo = minMaxText(l.MWidthMin, l.MWidthMax);
        l.HeightInfo = minText(l.MHeightMin);
        break;
    case grDrawWindow:
        l.Caption = QStringLiteral("Fenster hinzufügen");
        l.Prompt = QStringLiteral("Breite und Höhe des Fensters");
        l.MWidthMax = mmWidthMax / 1000.0 - 0.1;
        l.MHeightMax = mmHeightMax / 1000.0 - 0.1;
        l.MWidthMin = l.MHeightMin = g;
        l.WidthInfo = l.MWidthMax > 0 ? minMaxText(l.MWidthMin, l.MWidthMax) : minText(l.MWidthMin);
        l.HeightInfo = l.MHeightMax > 0 ? minMaxText(l.MHeightMin, l.MHeightMax) : minText(l.MHeightMin);
        break;
    }
    return l;
}

TGetRectWHResult CheckGetRectWH(const TGetRectWHInput& in)
{
    TGetRectWHResult r;
    TGetRectWHLimits l = GetRectWHLimits(in.Mode, in.MMWidthMax, in.MMHeightMax, in.GridMM);
    // Without a bound of its own the rectangle may fill 90 % of the visible drawing.
    if (l.MWidthMax <= 0)
        l.MWidthMax = in.ScalePX2MM * static_cast<double>(in.ParentWidth) * 0.9 / 1000;
    if (l.MHeightMax <= 0)
        l.MHeightMax = in.ScalePX2MM * static_cast<double>(in.ParentHeight) * 0.9 / 1000;
    // Compared in whole millimetres, so that the bound shown in the label ("9,900 m" for
    // 10 m - 0.1 m) is itself accepted despite binary fractions.
    const int w = MetresToMM(in.MWidth);
    const int h = MetresToMM(in.MHeight);
    if (w > MetresToMM(l.MWidthMax) || w < MetresToMM(l.MWidthMin))
        return refuse(r, "Die eingegebene Breite liegt außerhalb des zulässigen Bereichs!", "enhMWidth");
    if (h > MetresToMM(l.MHeightMax) || h < MetresToMM(l.MHeightMin))
        return refuse(r, "Die eingegebene Höhe liegt außerhalb des zulässigen Bereichs!", "enhMHeight");
    r.MMWidth = w;
    r.MMHeight = h;
    auto wholeMetresAbove1000 = [](int mm) { return mm > 1000 ? mm / 1000 * 1000 : mm; };
    if (in.Mode == grStandard) {
        r.MMTop = wholeMetresAbove1000(QorTrunc((in.MMHeightMax - r.MMHeight) / 2.0));
        r.MMLeft = wholeMetresAbove1000(QorTrunc((in.MMWidthMax - r.MMWidth) / 2.0));
    } else if (in.Mode == grDrawWindow) {
        r.MMTop = QorTrunc((static_cast<double>(in.ScalePX2MM) * in.ParentHeight - r.MMHeight) / 2);
        r.MMLeft = QorTrunc((static_cast<double>(in.ScalePX2MM) * in.ParentWidth - r.MMWidth) / 2);
    }
    return r;
}
