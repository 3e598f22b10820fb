#include "zones/cad/QorSettingsChecks.h"

#include "platform/cadgeom/QorCommonTools.h"
#include "platform/os/Numbers.h"

QStringList CanvasWidthItems()
{
    return {QStringLiteral("[An Formularbreite angepasst]"), QStringLiteral("5"), QStringLiteral("10"),
            QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
            QStringLiteral("50"), QStringLiteral("70"), QStringLiteral("100"), QStringLiteral("120"),
            QStringLiteral("150"), QStringLiteral("200")};
}

int CanvasPixels(int canvasMWidth, int scalePX2MM, int boxWidth)
{
    if (canvasMWidth == 0 || scalePX2MM <= 0)
        return boxWidth;
    return QorRound(canvasMWidth * 1000.0 / scalePX2MM);
}

QString CanvasMetreText(int scalePX2MM, int boxWidth)
{
    if (scalePX2MM <= 0)
        return QString();
    return QStringLiteral("Leinwandbreite: ") + FormatFloat(scalePX2MM * (boxWidth - 1) / 1000.0, 0) +
           QStringLiteral(" Meter");
}

QString CanvasPixelText(int pixels)
{
    return QStringLiteral("Leinwandbreite: ") + FormatThousands(pixels) + QStringLiteral(" Pixel");
}

TQorInputCheck CheckConfigScale(int scalePX2MM)
{
    TQorInputCheck r;
    if (scalePX2MM < 5 || scalePX2MM > 100) {
        r.Valid = false;
        r.Message = QStringLiteral("Bitte eine Wert zwischen 5 und 100 eingeben!");
        r.FocusField = QStringLiteral("edtScale");
    }
    return r;
}

TQorInputCheck CheckConfigCanvas(int canvasMWidth, int scalePX2MM, int boxWidth)
{
    TQorInputCheck r;
    if (CanvasPixels(canvasMWidth, scalePX2MM, boxWidth) > kCanvasPXMax) {
        r.Valid = false;
        r.Message = QStringLiteral("Die Leinwandbreite darf nicht größer als ") + FormatThousands(kCanvasPXMax) +
                    QStringLiteral(" Pixel sein. Bitte erhöhen Sie den Maßstab oder "
                                   "wählen Sie in der Auswahlbox für die Leinwandbreite "
                                   "eine kleinere Meterangabe.");
    }
    return r;
}

QStringList WallTypeItems()
{
    return {QStringLiteral("<keine Angabe>"), QStringLiteral("Außenwand - Wanddicke nach innen"),
            QStringLiteral("Innenwand - halbe Wanddicke nach beiden Seiten")};
}

int WallThicknessCm(double thicknessM) { return QorRound(thicknessM * 100); }

TWallType WallTypeOf(double thicknessM, bool isOuterWall)
{
    if (thicknessM <= 0.0001)
        return wtNone;
    return isOuterWall ? wtOuter : wtInner;
}

TWallPropsResult CheckWallProps(const TWallPropsInput& in)
{
    TWallPropsResult r;
    if (in.Height < -0.00001) {
        r.Valid = false;
        r.Message = QStringLiteral("Bitte einen Wert >= 0.00 eingeben.");
        r.FocusField = QStringLiteral("edtHeight");
        return r;
    }
    if (in.ThicknessCm > 0 && in.Type == wtNone) {
        r.Valid = false;
        r.Message = QStringLiteral("Wenn einen Wanddicke > 0 angegeben ist, muß ein Wandtyp ausgewählt werden.");
        r.FocusField = QStringLiteral("cmbWallType");
        return r;
    }
    r.Height = in.Height;
    r.Thickness = in.ThicknessCm / 100.0;
    r.IsOuterwall = in.Type == wtOuter;
    return r;
}
