#pragma once
// A 4 m × 3 m room drawn clockwise on the screen, 2,5 m high, with one window of 1,2 m × 1,0 m in
// its south wall (the bottom edge of the drawing, wall 3) whose bottom-left corner sits 0,5 m
// along the wall and 1,8 m below its top.

#include "zones/cad/QorCadBox.h"

struct TRoomSketchIds {
    int Walls[4] = {101, 102, 103, 104};
    int Window = 300;
};

inline void DrawSampleRoom(TQorCadBox& box, bool withWindow = true, const TRoomSketchIds& ids = {})
{
    TQorPolygon* poly = box.ScrollBox().DrawPolygon(
        {BMMPoint(1000, 1000), BMMPoint(5000, 1000), BMMPoint(5000, 4000), BMMPoint(1000, 4000)}, false);
    poly->SetRoomHeight(2.5);
    for (int i = 0; i < 4; ++i)
        poly->GetLineByIdx(i)->SetDeviceID(ids.Walls[i]);
    if (withWindow) {
        TBFenestration f;
        f.ID = 1;
        f.WallID = 3;
        f.DeviceID = ids.Window;
        f.Point1 = DPoint(0.5, 0.8);
        f.Point2 = DPoint(0.5, 1.8);
        f.Point3 = DPoint(1.7, 1.8);
        f.Point4 = DPoint(1.7, 0.8);
        f.Width = 1.2;
        f.Height = 1.0;
        f.Area = 1.2;
        poly->GetLineByIdx(2)->SetFenestration({f});
    }
}

inline QString SampleRoomText(bool withWindow = true, const TRoomSketchIds& ids = {})
{
    TQorCadBox box;
    DrawSampleRoom(box, withWindow, ids);
    return box.Text();
}
