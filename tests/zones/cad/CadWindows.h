#pragma once
// Windows of a wall's elevation as the CAD tests place them.

#include "platform/cadgeom/QorTypes.h"

// A window by its top-left corner and size in metres of the elevation, corners in the stored
// order (top-left, bottom-left, bottom-right, top-right).
inline TBFenestration ElevationWindow(double x, double y, double w, double h, int id = 0, int deviceId = 0)
{
    TBFenestration f;
    f.ID = id;
    f.DeviceID = deviceId;
    f.Point1 = DPoint(x, y);
    f.Point2 = DPoint(x, y + h);
    f.Point3 = DPoint(x + w, y + h);
    f.Point4 = DPoint(x + w, y);
    f.Width = w;
    f.Height = h;
    return f;
}
