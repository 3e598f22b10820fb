#pragma once
// The live view's table: the catalogue's table template written by the report's table engine.

// Installs it as the table writer of the live views.
void InstallLiveTabelle();
