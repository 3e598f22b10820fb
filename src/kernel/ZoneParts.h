#pragma once
// How a generation unit's figures reach the zones it serves.

#include "kernel/SystemsChain.h"

#include <map>
#include <string>

namespace k18599 {

// Adds a unit's year to each zone by the zone's share of what the unit's circuits ask of it
// (zoneHeat by zone, asked in all): the losses of its own pipes, its stores, what its generators
// and the sun deliver, lose and draw, and its own auxiliary energy.
void AddUnitToZones(std::map<std::string, SystemsChainState::ZoneProcess>& zones,
                    const std::map<std::string, double>& zoneHeat, double asked, double ownPipes,
                    double ownAuxiliary, const PartMonths& part);

}  // namespace k18599
