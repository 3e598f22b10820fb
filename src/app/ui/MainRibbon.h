#pragma once
// The items of the main window's ribbon: tabs, groups, commands, selectors and lists.

#include <QStringList>

class TRibbon;

// Fills the ribbon; every item is registered under its name.
void BuildMainRibbon(TRibbon& ribbon);
// The commands that act on the active project window; without one they are disabled.
const QStringList& ProjectCommandNames();
// The ribbon's data navigator on the table of the active project's page.
const QStringList& NavigatorCommandNames();
// Visible only with the debug switch.
const QStringList& DebugCommandNames();
