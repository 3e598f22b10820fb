#pragma once
// The per-wall window editor without its widgets: the wall drawn as an elevation seen from
// outside, its windows as rectangles in it, the checks before the windows are taken, and the
// windows handed back in metres of the elevation (x from the wall's left end, y down from its
// top).

#include "zones/cad/QorCadBox.h"

#include <QSize>

// The drawing scale that lets the wall fill about three quarters of the panel.
int FensterEditorScale(int aWallMMWidth, int aWallMMHeight, const QSize& aClient);

class TQorFensterEditor {
public:
    explicit TQorFensterEditor(TQorCadBox& aBox) : fBox(aBox) {}

    // Set by the caller before Show; m_Fenestration is the result after a passed OK.
    TBConfig m_Config;
    int m_WallMMWidth = 0;
    int m_WallMMHeight = 0;
    int m_WallID = 0;
    int m_WallIDleft = 0;
    int m_WallIDright = 0;
    TBFenestrationArr m_Fenestration;

    // The wall and its windows on the panel, at the panel's present client size.
    void Show();
    // Only the wall and its texts (after a reset of the panel).
    void DrawWall();
    // A window polygon added by the panel's dialog lies in this wall.
    void AdoptWindow(TQorPolygon* aWindow) const;
    // Empty when the windows may be taken, else the message to show.
    QString Check() const;
    // Check, and on success the windows of the panel become m_Fenestration.
    bool OK(QString& aMessage);

    TBMMPoint WallMMBottomLeft() const { return fWallMMBottomLeft; }
    TBMMPoint WallMMTopRight() const { return fWallMMTopRight; }

private:
    TQorCadBox& fBox;
    TBMMPoint fWallMMBottomLeft;
    TBMMPoint fWallMMTopRight;
};
