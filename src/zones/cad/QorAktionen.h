#pragma once
// The room check run before a sketch is stored: the first fault of the drawing found, as a
// number and its German message. Pure: it reads the drawing and its configuration only.

#include "platform/cadgeom/QorTypes.h"

#include <QString>
#include <vector>

class TQorCalc;
class TQorScrollBox;

struct TRoomCheck {
    int Number = 0;  // 0 when the drawing holds a sound room
    QString Message;
};

// Lines that merely meet at or near a shared corner do not cross: the intersection must lie
// within 5 mm of both lines and 5 mm inside each segment.
constexpr double RoomCheckLineTolerance = 5;
constexpr double RoomCheckEndTolerance = -5;
constexpr double RoomCheckSmallestAngle = 10;

TRoomCheck CheckRoomConstruction(const TQorScrollBox& aScrollBox);

// Whether any two of the segments cross by the rule above; the verdict of testing every pair,
// found by a sweep that compares only segments whose x ranges meet.
struct TRoomSegment {
    TBMMPoint a, b;
};
bool AnySegmentsCross(const TQorCalc& calc, const std::vector<TRoomSegment>& segments);
