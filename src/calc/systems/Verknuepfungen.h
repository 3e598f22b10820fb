#pragma once
// The links of the second walk over the systems table, once every circuit and unit exists:
// circuits of air handling and cooling to the units that supply them, heat to the
// heating coils of air handling and to absorption chillers, cold to air-handling units, and the
// check that cooling emission matches the kind of its cold generation units.

#include "calc/systems/Energie.h"

void RegisterVerknuepfungenHandlers(TSystemHandlers& handlers);
