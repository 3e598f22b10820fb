#pragma once
// The heat generators need their generation unit in the kernel. As long as no family of the
// program creates the heating generation units, tests that run the whole systems step register
// this stand-in; once a family has registered its own, the stand-in stays out.

#include "calc/systems/Energie.h"
#include "kernel/Systems.h"

inline void HeizEinheitStandIn()
{
    TSystemHandlers& table = SystemHandlers();
    if (!table.Find(TSystemHandlers::FirstWalk, 3, 2, 1))
        table.Register(TSystemHandlers::FirstWalk, 3, 2, 1, [](TSystemWalk& w) {
            w.systems.HeatingUnits.Create("unitH_" + w.ID.toStdString(), w.Bezeichnung.toStdString());
        });
}
