#pragma once
// Heating circuits and heating generation units of the systems table: room heating circuits with
// their design temperatures, own geometry and distribution settings, heating-coil and
// absorption-chiller circuits, the generation units with their distribution, and the second
// walk's supply links from the circuits to their units. The heating family's emission, pipes,
// pumps and buffer stores register with them.

#include "calc/systems/Energie.h"

// Registers the heating circuits, units, emission and distribution of both walks.
void RegisterHeizkreisHandlers(TSystemHandlers& table);

// The description texts of the distribution settings by value; empty outside the range.
QString PipeSystemText(int value);
QString NetworkTypeText(int value);
QString BuildingGroupText(int value, bool nonResidential);
QString HydraulicBalancingText(int value);
QString FlowTemperatureAdaptationText(int value);
