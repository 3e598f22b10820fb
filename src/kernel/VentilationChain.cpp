// Ventilation systems: the zones' mechanical air change and the heat recovery the balance credits.
#include "kernel/SystemsChain.h"

namespace k18599 {

void ApplyVentilationSystems(DIN18599Building&, const BuildingSystems&, const MethodParameters&) {}

}  // namespace k18599
