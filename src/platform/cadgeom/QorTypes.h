#pragma once
// Records, enumerations and point helpers of the CAD library, and the section reader of the
// room text.
//
// Model coordinates are whole millimetres with the origin at the top-left corner of the drawing
// and y growing downwards; angles are degrees, 0 along +x and 90 along +y, so growing angles
// turn clockwise on the screen. Colours are Windows colour values (red in the low byte, blue in
// the high byte); the painting code converts them where a painter needs them.

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

using TBColor = quint32;

struct TBMMPoint {
    int X = 0;
    int Y = 0;
};

struct TDPoint {
    double X = 0;
    double Y = 0;
};

// One polygon corner as seen from its pick point.
struct TBVertex {
    QPoint Point;     // the corner in pixels
    QPoint Point1;    // far end of the wall that ends at the corner
    QPoint Point2;    // far end of the wall that starts at the corner
    TBMMPoint MMPoint;
    TBMMPoint MMPoint1;
    TBMMPoint MMPoint2;
    int LineIdx1 = -1;  // wall that starts at the corner
    int LineIdx2 = -1;  // wall that ends at the corner
    int PickPointTag = -1;
    int PickPoint1Tag = -1;
    int PickPoint2Tag = -1;
};

struct TBConfig {
    TBColor BrushColor = 0;
    TBColor PenColor = 0;
    TBColor PenColorActive = 0;
    int PenWidth = 0;
    TBColor PenColorRectWallNormal = 0;
    TBColor PenColorRectWallActive = 0;
    int PenWidthRectWall = 0;
    TBColor PenColorPolyInner = 0;
    TBColor PenColorPolyOuter = 0;
    int PenWidthPoly = 0;
    int CanvasMWidth = 0;  // metres; 0 = no fixed width
    bool ScaleLineVisible = false;
    bool Rasterize = false;
    bool Dimensioning = false;
    bool InnerPolygonVisible = false;
    bool OuterPolygonVisible = false;
    bool SquareSkylightsOnly = false;
    bool GridVisible = false;
    bool RulersVisible = false;
    int ScalePX2MM = 0;  // millimetres per pixel
    TBColor ColorPPNormal = 0;
    TBColor ColorPPWWindow = 0;
    TBColor ColorPPCWindow = 0;
    TBColor ColorPPPopup = 0;
};

struct TBGridRaster {
    float dPX = 0;  // grid step in pixels, fractional
    int iPX = 0;    // the same rounded
    int iMM = 0;    // grid step in millimetres
};

struct TBScaleLine {
    bool Visible = false;
    int iValue = 0;  // length of the bar in pixels
    QString sValueMid;
    QString sValueEnd;
    QString sUnitName;
};

// One window of a wall; corners in metres in the wall's elevation.
struct TBFenestration {
    int ID = 0;
    int WallID = 0;
    int DeviceID = 0;
    TDPoint Point1;
    TDPoint Point2;
    TDPoint Point3;
    TDPoint Point4;
    double Width = 0;
    double Height = 0;
    double Area = 0;
    QString Notes;
};

enum TBFontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1, fsUnderline = 1u << 2, fsStrikeOut = 1u << 3 };
using TBFontStyles = unsigned;

// A text painted over the drawing, at pixel coordinates.
struct TBDisplayText {
    int X = 0;
    int Y = 0;
    TBColor FontColor = 0;
    int FontHeight = 0;
    TBFontStyles FontStyles = 0;
    QString Text;
};

using TBPointArr = QList<QPoint>;
using TBMMPointArr = QList<TBMMPoint>;
using TBIntArr = QList<int>;
using TBDoubleArr = QList<double>;
using TBFenestrationArr = QList<TBFenestration>;
using TBDisplayTextArr = QList<TBDisplayText>;

enum TBDrawMode { dmIdle, dmDrawLine, dmHandleLine, dmDrawPolygon, dmHandlePolygon };
enum TBPolygonType { ptStandard, ptFrame, ptWallWindow, ptCeilingWindow };

// Lets the host edit a window's properties in place.
using TQorPolygonSetFenPropertiesByFrmEvent = std::function<void(const void* sender, int& aDeviceID, QString& aNotes)>;

void SetConfigDefaults(TBConfig& config);

// To the nearest integer, halves to the even neighbour; clamped to the integer range.
int QorRound(double value);
// Towards zero; clamped to the integer range.
int QorTrunc(double value);

TBMMPoint BMMPoint(int x, int y);
TBMMPoint BMMPoint(double x, double y);
TDPoint DPoint(double x, double y);
bool SameBMMPoint(const TBMMPoint& a, const TBMMPoint& b);
// Metres to millimetres.
QPoint DPointToPointMM(const TDPoint& p);
TBMMPoint PointToBMMPoint(const QPoint& p);
QPoint BMMPointToPoint(const TBMMPoint& p);
void ResetVertex(TBVertex& vertex);

// An INI-style text held line by line, as the room text is stored. Section names and keys are
// compared without regard to case; lines are trimmed of every character below code 33.
class TBIniList : public QStringList {
public:
    TBIniList() = default;
    explicit TBIniList(const QString& text) { SetText(text); }
    void SetText(const QString& text);

    bool SectionExists(const QString& section) const;
    // The section's non-empty lines, trimmed, up to the next header; empty when it is missing.
    void ReadSectionValues(const QString& section, QStringList& strings) const;
    // The value of the first line whose key is Ident, blanks before the "=" allowed; a line
    // holding only the key gives an empty value.
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    // A text holding a comma has the decimal comma and points as thousands separators; without a
    // comma a point is the decimal point, so texts edited by hand or written elsewhere read right.
    double ReadDouble(const QString& section, const QString& ident, double defaultValue) const;

private:
    // Line of each section head (first occurrence), so a text of hundreds of sections is read in
    // one pass; rebuilt when the number of lines changed since.
    qsizetype headerLine(const QString& section) const;
    mutable QHash<QString, qsizetype> fHeaders;
    mutable qsizetype fIndexedSize = -1;
    mutable QString fLastSection;
    mutable qsizetype fLastHead = -1;
};

// The number rule of ReadDouble for any text: with a comma the decimal comma and points as
// thousands separators, without one the decimal point.
bool TryStrToFloatTolerant(const QString& text, double& value);

// Trims every character below code 33 at both ends.
QString TrimControl(const QString& text);
QStringView TrimControlView(QStringView text);
