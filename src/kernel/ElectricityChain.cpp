// Electricity produced on the site: photovoltaics, wind and batteries, and its monthly credit.
#include "kernel/SystemsChain.h"

namespace k18599 {

void CalculateElectricityChain(DIN18599Building&, const BuildingSystems&, const CoP10ClimaticZone*,
                               const MethodParameters&, SystemsChainState&)
{
}

}  // namespace k18599
