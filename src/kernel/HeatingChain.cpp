// The heating chain: emission, distribution, storage and generation of the heating circuits.
#include "kernel/SystemsChain.h"

namespace k18599 {

void CalculateHeatingChain(DIN18599Building&, const BuildingSystems&, const MethodParameters&, SystemsChainState&) {}

}  // namespace k18599
