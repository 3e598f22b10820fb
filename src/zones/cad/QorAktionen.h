#pragma once
// The room check run before a sketch is stored: the first fault of the drawing found, as a
// number and its German message. Pure: it reads the drawing and its configuration only.

#include <QString>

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
