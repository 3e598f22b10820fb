#pragma once
// The project parameters of an open project: the names of "param.adb" with the values of the
// project's "Parameter" memo, as the formula evaluation of sheets resolves them by name.

#include "sheet/ProjektParser.h"

class TProjektDokument;

// Rebuilds the document's ParameterListe from ProjektTabelle.Parameter and hands the same list to
// the project's parser, so sheets and the re-evaluation of stored sheets see one set of values.
// Called when the window is created, when a project is reloaded and after the parameter dialog.
void UpdateParameterList(TProjektDokument& dokument, TProjektParser* parser = nullptr);
