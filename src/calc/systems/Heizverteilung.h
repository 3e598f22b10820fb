#pragma once
// Heating distribution of circuits and units: distribution, riser and connection pipes, the
// circuit pump, and the buffer store of a generation unit.

#include "calc/systems/Energie.h"

// The insulation line of a pipe's class; empty outside 0..6.
QString PipeInsulationText(int insulationClass);

void RegisterHeizverteilungHandlers(TSystemHandlers& table);
