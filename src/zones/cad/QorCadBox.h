#pragma once
// The room drawing panel without its widget: the drawing configuration, the room record and
// the room text of the drawing, the status texts under the mouse and the ruler ticks.
//
// The same panel serves the per-wall window editor with its window mode on, and works
// invisibly where a room text only has to become a room record.

#include "platform/cadgeom/QorCalc.h"
#include "zones/cad/QorScrollBox.h"
#include "zones/cad/RoomText.h"

#include <QList>
#include <QString>
#include <climits>
#include <functional>

// One tick of a ruler: its pixel position along the strip, whether it sits on a full metre,
// and its label (empty for unlabelled ticks).
struct TQorRulerTick {
    int Pos = 0;
    bool FullMetre = false;
    QString Label;
};

using TChangeStatusTextEvent = std::function<void(void* sender, const QString& aStatusText)>;
using TSetWallPropertiesEvent = std::function<void(TQorPolygon* sender, double& aHeight, double& aThickness,
                                                   bool& aIsOuterwall, int& aDeviceID, QString& aNotes)>;
using TSetProjPropertiesEvent = std::function<void(TQorPolygon* sender, QString& aNotes)>;
using TSetFenPropertiesEvent = std::function<void(TQorPolygon* sender, int& aDeviceID, QString& aNotes)>;
using TCadBoxNotifyEvent = std::function<void(void* sender)>;
using TUpdFenByDialogEvent = std::function<void(TQorPolygon* sender, TQorGLine* aLine)>;
using TWallLeftClickedEvent = std::function<void(TQorPolygon* sender, TQorGLine* aLine, const TFenestration& aFen,
                                                 bool aWallActivated, bool aFenActivated)>;

class TQorCadBox {
public:
    static constexpr int kRulerInset = 22;
    static constexpr int kNoHair = INT_MAX;

    TQorCadBox();
    TQorCadBox(const TQorCadBox&) = delete;
    TQorCadBox& operator=(const TQorCadBox&) = delete;

    TQorScrollBox& ScrollBox() { return fScrollBox; }
    const TQorScrollBox& ScrollBox() const { return fScrollBox; }
    const TQorCalc& Calc() const { return fCalc; }

    TBConfig Config() const { return fConfig; }
    void SetConfig(const TBConfig& config);
    // One field of the configuration changed, applied through SetConfig.
    template <typename T>
    void SetConfigField(T TBConfig::*field, const T& value)
    {
        TBConfig c = fConfig;
        c.*field = value;
        SetConfig(c);
    }
    TBDrawMode DrawMode() const { return fScrollBox.DrawMode(); }
    void SetDrawMode(TBDrawMode value);
    bool FenestrationMode() const { return fFenestrationMode; }
    void SetFenestrationMode(bool value);

    TRoom Room() const { return BuildRoom(fScrollBox); }
    QString Text() const { return RoomToText(Room()); }
    // Rebuilds the drawing from a room text; throws EConvertError and leaves the drawing as it
    // was when the text cannot give a room.
    void SetText(const QString& aText);
    // UTF-8; reading takes Windows-1252 when the bytes are no UTF-8. Throws EFileError.
    void SaveToFile(const QString& aFileName) const;
    void LoadFromFile(const QString& aFileName);

    void Reset();
    TQorPolygon* DrawRectangle(const TBMMPoint& aMMPoint1, const TBMMPoint& aMMPoint2, const TBMMPoint& aMMPoint3,
                               const TBMMPoint& aMMPoint4)
    {
        return fScrollBox.DrawRectangle(aMMPoint1, aMMPoint2, aMMPoint3, aMMPoint4);
    }
    void DeactivateAllQorObjects() { fScrollBox.DeactivateAllQorObjects(); }
    void DeleteActivatedObject() { fScrollBox.DeleteActivatedObject(); }
    void FullRepaint() { fScrollBox.FullRepaint(); }
    void DisplayTextReset() { fScrollBox.DisplayTextReset(); }
    void DisplayText(int aIdx, int aX, int aY, TBColor aFontColor, int aFontHeight, TBFontStyles aFontStyles,
                     const QString& aText)
    {
        fScrollBox.DisplayText(aIdx, aX, aY, aFontColor, aFontHeight, aFontStyles, aText);
    }
    TQorPolygon* DrawRectangleByDialog() { return fScrollBox.DrawRectangleByDialog(); }
    void Testmethode() { fScrollBox.Testmethode(); }
    // Refuses with an error box while no room is drawn.
    TQorPolygon* DrawWindowByDialog(int aWallMMWidth = -1, int aWallMMHeight = -1);

    // The scroll box's viewport size: the panel size less the rulers.
    void SetPanelSize(const QSize& size);
    QSize PanelSize() const { return fPanelSize; }
    int Inset() const { return fConfig.RulersVisible ? kRulerInset : 0; }

    // The status text for the mouse at the millimetre position.
    QString StatusText(int aMMX, int aMMY) const;
    // Ticks along a strip of the given pixel length, from the current scroll position.
    QList<TQorRulerTick> RulerTicks(Qt::Orientation aOrientation, int aLengthPx) const;
    int HairX() const { return fHairX; }
    int HairY() const { return fHairY; }
    int HScrollPos() const { return fHScrollPos; }
    int VScrollPos() const { return fVScrollPos; }

    TChangeStatusTextEvent OnChangeStatusText;
    TSetWallPropertiesEvent OnSetWallProperties;
    TSetProjPropertiesEvent OnSetProjProperties;
    TSetFenPropertiesEvent OnSetFenProperties;
    TCadBoxNotifyEvent OnDrawSingleLine;
    TCadBoxNotifyEvent OnDrawPolygon;
    TCadBoxNotifyEvent OnPickPointMoved;
    TCadBoxNotifyEvent OnGeometryChanged;
    TUpdFenByDialogEvent OnUpdFenByDialog;
    TWallLeftClickedEvent OnWallLeftClicked;
    // The rulers want repainting (scroll, configuration, cross-hair).
    std::function<void()> OnRulerChanged;

private:
    void layout();
    void rulerChanged();
    void wallProperties(TQorPolygon* poly, TQorGLine* line);

    TQorCalc fCalc;
    TQorScrollBox fScrollBox;
    TBConfig fConfig;
    QSize fPanelSize{200, 200};
    int fHScrollPos = 0;
    int fVScrollPos = 0;
    int fHairX = kNoHair;
    int fHairY = kNoHair;
    bool fFenestrationMode = false;
    bool fRebuilding = false;
};
