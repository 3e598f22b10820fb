#pragma once
// Table layouts that exist only in project files of older program versions, and the comparison
// the converter uses to find identical build-ups among them.
//
// - The old construction layout: a construction with up to 16 numbered layer columns (material
//   name B<i>, thickness D<i> and part width A<i> in cm, and the material's data).
// - The old element layout: an opaque element with such a build-up inline.
// - The old window layout: a window with its glazing and frame data inline.
// - The window build-ups the converter derives from old windows.
//
// Field tags mark what a comparison of build-ups leaves out: -1 (identity and names of a
// build-up) and 1 (printing switches, sort order, GUID and the like).

#include "platform/db/MemTable.h"

#include <QString>

QString OldConstructionColumns();   // 367 columns
QString OldElementColumns();        // 383 columns
QString OldWindowColumns();         // 55 columns
QString OldWindowBuildUpColumns();  // 43 columns

// True when every field of buildUp that source also has holds the same value in the current rows
// of both; fields tagged -1 or 1 in buildUp or 1 in source are not compared. Equal texts are the
// same; otherwise two numbers count as equal when they differ by at most 0.0001, and a value that
// cannot be read as a number counts as different.
bool IsSameBuildUp(const TMemTable& source, const TMemTable& buildUp);
