#pragma once
// The program's version, set once by the build from the project's version: every text, file
// and record that names the program's version takes it from here.

#include <QString>

// "27.0.0": major, minor and patch.
QString ProgramVersion();
// The same in the four numbers of a file version ("27.0.0.0"), for formats that ask for them.
QString ProgramFileVersion();
