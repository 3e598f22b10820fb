// The hot-water chain: emission, circulation, storage, solar and generation of the hot-water units.
#include "kernel/SystemsChain.h"

namespace k18599 {

void CalculateDHWChain(DIN18599Building&, const BuildingSystems&, const MethodParameters&, SystemsChainState&) {}

}  // namespace k18599
