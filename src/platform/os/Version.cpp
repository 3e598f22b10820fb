#include "platform/os/Version.h"

QString ProgramVersion() { return QStringLiteral(TRV_PROGRAM_VERSION); }

QString ProgramFileVersion() { return ProgramVersion() + QStringLiteral(".0"); }
