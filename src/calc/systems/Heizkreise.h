#pragma once
// Heating circuits and heating generation units of the systems table: room heating circuits with
// their design temperatures, own geometry and distribution settings, heating-coil and
// absorption-chiller circuits, the generation units with their distribution, and the second
// walk's supply links from the circuits to their units. The heating family's emission, pipes,
// pumps and buffer stores register with them.

#include "calc/systems/Energie.h"
#include "kernel/Systems.h"

#include <initializer_list>

// Registers the heating circuits, units, emission and distribution of both walks.
void RegisterHeizkreisHandlers(TSystemHandlers& table);

// What the heating family's handlers share: the text of a value (empty outside the list), a
// Boolean field of the row, a description line (an empty text adds none), and a value field
// into a kernel value (when given; switchOff then selects the user's figure).
QString PickText(std::initializer_list<const char*> texts, int value);
bool RowFlag(const TSystemWalk& w, const char* field);
void AddLine(TSystemWalk& w, const QString& line);
bool SetRowValue(TSystemWalk& w, const char* field, k18599::Value<float>& value, bool switchOff = true);

// The description texts of the distribution settings by value; empty outside the range.
QString PipeSystemText(int value);
QString NetworkTypeText(int value);
QString BuildingGroupText(int value, bool nonResidential);
QString HydraulicBalancingText(int value);
QString FlowTemperatureAdaptationText(int value);
