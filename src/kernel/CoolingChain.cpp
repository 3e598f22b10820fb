// The cooling chain: emission, distribution, storage and the cooling generators.
#include "kernel/SystemsChain.h"

namespace k18599 {

void CalculateCoolingChain(DIN18599Building&, const BuildingSystems&, const MethodParameters&, SystemsChainState&) {}

}  // namespace k18599
