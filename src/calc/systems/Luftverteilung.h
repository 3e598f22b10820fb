#pragma once
// The rows below an air circuit: the air emission into a zone, the duct of an air-handling unit,
// the four duct sections of a residential system and its fans.

#include "calc/systems/Energie.h"

void TransferLuftuebergabe(TSystemWalk& walk);
void TransferWohnungsLuftuebergabe(TSystemWalk& walk);
void TransferRLTLuftkanal(TSystemWalk& walk);
void TransferWLAKanal(TSystemWalk& walk);
void TransferWLAVentilatoren(TSystemWalk& walk);
