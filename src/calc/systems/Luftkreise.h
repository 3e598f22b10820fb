#pragma once
// The ventilation rows of the systems transfer: air circuits, air-handling units with their heat
// recovery and humidifiers (here), residential ventilation units (Wohnungslueftung) and the air
// emission, ducts and fans (Luftverteilung). Every block of description goes to the variant's
// ventilation list.

#include "calc/systems/Energie.h"

#include <array>

// Registers the handlers of every ventilation row.
void RegisterLuftHandlers(TSystemHandlers& table);

// The label of the row's messages: the component's label and its name in double quotes.
void LuftLabel(TSystemWalk& walk, const char* label);

// The carrier of a steam humidifier by its fuel choice I1.
struct TDampfTraeger {
    int FuelKind;         // 0 electricity, 1 gas, 2 oil, 3 and 4 district heat
    const char* Carrier;  // the kernel identity; empty: the project's electricity (0) or the row's carrier (6, 7)
    const char* Text;     // the carrier in the description; empty: the name of the row's carrier
};
// The choices 0 to 7.
const std::array<TDampfTraeger, 8>& DampfTraegerTabelle();

// Air circuits (first and second walk), air-handling units, heat recovery, steam and water
// humidification.
void TransferLuftkreis(TSystemWalk& walk);
void LinkLuftkreis(TSystemWalk& walk);
void TransferRLTEinheit(TSystemWalk& walk);
void TransferWaermerueckgewinnung(TSystemWalk& walk);
void TransferDampfbefeuchtung(TSystemWalk& walk);
void TransferWasserbefeuchtung(TSystemWalk& walk);
