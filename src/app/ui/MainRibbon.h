#pragma once
// The items of the main window's ribbon: tabs, groups, selectors and lists here, the commands
// from the program's command list (project/Kommandos).

class TRibbon;

// Fills the ribbon; every item is registered under its name.
void BuildMainRibbon(TRibbon& ribbon);
