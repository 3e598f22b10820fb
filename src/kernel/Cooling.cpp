#include "kernel/Cooling.h"

namespace k18599 {

const CoolingStandardRow* FindCoolingStandard(const std::vector<CoolingStandardRow>& rows, const std::string& group,
                                              const std::string& key)
{
    for (const CoolingStandardRow& row : rows)
        if (row.Group == group && row.Key == key)
            return &row;
    return nullptr;
}

}  // namespace k18599
