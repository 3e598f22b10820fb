#pragma once
// Heat emission of the room heating circuits: one emission type and one emission per row, linked
// to its zone with the row's share of that zone's static heating demand. The kinds' labels,
// headings, kernel classes and circuit-temperature classes are one table.

#include "calc/systems/Energie.h"

#include "kernel/Heating.h"

struct THeizuebergabeArt {
    int subTyp;
    const char* label;    // of the messages
    const char* heading;  // of the description block, followed by the row's name
    k18599::HeatEmissionClass typeClass;
    int maxHKTemp;
};
// The kind of a sub-kind; nullptr for those built elsewhere (8, 9) or unknown.
const THeizuebergabeArt* HeizuebergabeArt(int subTyp);

void RegisterHeizuebergabeHandlers(TSystemHandlers& table);
