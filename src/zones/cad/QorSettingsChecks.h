#pragma once
// What the drawing-settings and wall dialogs show and how they check their input, without the
// windows.

#include "zones/cad/QorDialogChecks.h"

#include <QString>
#include <QStringList>

// "Einstellungen"
constexpr int kCanvasPXMax = 32767;
// The canvas widths of the list; the first entry stands for 0 (fitted to the form).
QStringList CanvasWidthItems();
// Canvas width in pixels: the chosen metres at the scale, or the drawing area's width.
int CanvasPixels(int canvasMWidth, int scalePX2MM, int boxWidth);
// "Leinwandbreite: %.0f Meter" of the drawing area; empty for a scale that is not positive.
QString CanvasMetreText(int scalePX2MM, int boxWidth);
// "Leinwandbreite: 28571 Pixel"
QString CanvasPixelText(int pixels);
// The scale edit takes 5 to 100.
TQorInputCheck CheckConfigScale(int scalePX2MM);
// On OK: the canvas must fit into the largest drawing surface.
TQorInputCheck CheckConfigCanvas(int canvasMWidth, int scalePX2MM, int boxWidth);

// "Bearbeiten Wanddaten"
enum TWallType { wtNone = 0, wtOuter = 1, wtInner = 2 };
QStringList WallTypeItems();
int WallThicknessCm(double thicknessM);
TWallType WallTypeOf(double thicknessM, bool isOuterWall);
struct TWallPropsInput {
    double Height = 0;  // metres
    int ThicknessCm = 0;
    TWallType Type = wtNone;
};
struct TWallPropsResult : TQorInputCheck {
    double Height = 0;
    double Thickness = 0;  // metres
    bool IsOuterwall = false;
};
TWallPropsResult CheckWallProps(const TWallPropsInput& in);
