#pragma once
// What the small CAD dialogs show and how they check their input, without the windows. Values
// are typed in metres and handed back in whole millimetres. A failed check names its message
// and the field that takes the focus; the dialog stays open.

#include "platform/cadgeom/QorTypes.h"

#include <QString>

class TQorCalc;

struct TQorInputCheck {
    bool Valid = true;
    QString Message;     // shown with ErrorMsg when the check fails
    QString FocusField;  // object name of the field to focus; empty for none
};

// Metres as typed to whole millimetres.
int MetresToMM(double metres);
// "%.3f m" with the program's decimal comma.
QString FormatMetres(double metres);
// "#,##0.000 m": grouped, three decimals.
QString FormatMetresGrouped(double metres);

// "Punkt positionieren"
struct TSetPositionInput {
    double MX = 0;  // entered metres
    double MY = 0;
    int MMXmax = 0;
    int MMYmax = 0;
};
struct TSetPositionResult : TQorInputCheck {
    int MMX = 0;
    int MMY = 0;
};
TSetPositionResult CheckSetPosition(const TSetPositionInput& in);
// "max.: %.3f m": the label shows 0.1 m less than the bound that is checked.
QString SetPositionMaxText(int mmMax);

// "Linie hinzufügen"
struct TAddLineInput {
    double MLength = 0;    // entered metres
    QString AngleText;     // the combo box text
    int GridMM = 0;        // the drawing's grid step, the least length
    TBMMPoint MMPoint;     // start point
    int MMXmax = 0;
    int MMYmax = 0;
};
struct TAddLineResult : TQorInputCheck {
    int MMLen = 0;
    int Angle = 0;
};
TAddLineResult CheckAddLine(const TQorCalc& calc, const TAddLineInput& in);
QString AddLineMinText(int gridMM);

// "Polygon verschieben" / "Fenster verschieben"
enum TModeMovePoly { mpStandard, mpWindow };
struct TMovePolyInput {
    bool SetPosition = true;  // absolute position (else a relative shift)
    double MX = 0, MY = 0;            // entered absolute position, metres
    double DeltaMX = 0, DeltaMY = 0;  // entered shift, metres
    TBMMPoint MMBasePoint;
    int MMDeltaX1 = 0, MMDeltaX2 = 0, MMDeltaY1 = 0, MMDeltaY2 = 0;
};
struct TMovePolyResult : TQorInputCheck {
    int MMDeltaX = 0;
    int MMDeltaY = 0;
};
TMovePolyResult CheckMovePoly(const TMovePolyInput& in);
struct TMovePolyTexts {
    QString Caption;
    QString Prompt2;
    QString MXaktuell, MYaktuell;
    QString MXmax, MYmax;
    QString DeltaMXmax, DeltaMYmax;
};
TMovePolyTexts MovePolyTexts(TModeMovePoly mode, const TBMMPoint& base, int dx1, int dx2, int dy1, int dy2);

// "Breite x Höhe"
enum TModeGetRectWH { grStandard, grAddRect, grDrawWindow };
struct TGetRectWHLimits {
    QString Caption;
    QString Prompt;
    double MWidthMin = 0, MWidthMax = 0, MHeightMin = 0, MHeightMax = 0;  // metres
    double StartWidth = 0, StartHeight = 0;                                // metres
    QString WidthInfo, HeightInfo;
};
TGetRectWHLimits GetRectWHLimits(TModeGetRectWH mode, int mmWidthMax, int mmHeightMax, int gridMM);
struct TGetRectWHInput {
    TModeGetRectWH Mode = grStandard;
    double MWidth = 0, MHeight = 0;  // entered metres
    int MMWidthMax = 0, MMHeightMax = 0;
    int GridMM = 0;
    int ScalePX2MM = 0;
    int ParentWidth = 0, ParentHeight = 0;  // pixels of the drawing's parent
};
struct TGetRectWHResult : TQorInputCheck {
    int MMWidth = 0, MMHeight = 0;
    int MMTop = 0, MMLeft = 0;
};
TGetRectWHResult CheckGetRectWH(const TGetRectWHInput& in);
