#pragma once
// The hot-water family of the systems transfer: circuits and generation units, emission, pipes
// and circulation pump, stores, solar systems and the hot-water generators.

#include "calc/systems/Energie.h"

#include <QString>

// Registers every hot-water handler of both walks.
void RegisterTWHandlers(TSystemHandlers& table);

// The parts of the family, each in its own source.
void RegisterTWKreise(TSystemHandlers& table);
void RegisterTWUebergabe(TSystemHandlers& table);
void RegisterTWSpeicher(TSystemHandlers& table);
void RegisterTWErzeuger(TSystemHandlers& table);
void RegisterSolar(TSystemHandlers& table);
void RegisterTWAusHeizung(TSystemHandlers& table);
void RegisterTWWaermepumpen(TSystemHandlers& table);

// The label of a component: the label text, then the name in double quotes.
QString TWLabel(const char* text, const QString& name);
// Appends a line to the hot-water description.
void TWLine(TSystemWalk& walk, const QString& line);
