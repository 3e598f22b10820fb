#pragma once
// The walls, ceiling, floor and windows of a sketched room as rows of its variant's element and
// window tables. The rows carry the identities of the sketch, so a later edit updates them in
// place and keeps what the user set on them (construction, outer zone, tilt); rows the sketch
// no longer holds are deleted.

#include <QString>
#include <functional>

class TProjektDokument;

// Reads the room's text before any row is written, so an unreadable text raises its
// EConvertError with the tables untouched. A room the variant does not hold changes nothing.
// recalc recalculates the variant's elements afterwards (none: not recalculated).
void BuildRoomSurfacesFromCAD(TProjektDokument& doc, int roomID, int variant,
                              const std::function<void(int variant)>& recalc = {});
// Deletes the rows the room owns and releases those merely assigned to it.
void DeleteRoomElements(TProjektDokument& doc, int roomID, int variant);

// "Raum " + room name + what, the room name shortened so the whole fits the element's name
// field, so that every wall keeps its own number.
QString RoomElementName(const QString& roomName, const QString& what);
// The compass code of a wall's outward side for its plan segment (north up, room on the left).
int RoomWallOrientation(double x1, double y1, double x2, double y2);
