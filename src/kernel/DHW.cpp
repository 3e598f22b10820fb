/*
 * Searches a standard-value table linearly, so a general row placed early hides more specific ones
 * after it.
 */
#include "kernel/DHW.h"

namespace k18599 {

const DHWStandardRow* FindDHWStandard(const std::vector<DHWStandardRow>& rows, const std::string& key, int kind,
                                      float volume)
{
    for (const DHWStandardRow& row : rows) {
        if (row.Key != key || std::isnan(row.Value))
            continue;
        // Asking with kind -1 finds only rows of negative Kind.
        if (row.Kind >= 0 && row.Kind != kind)
            continue;
        // A NaN volume passes every range; 200 misses a row ending at 200.
        if (!std::isnan(volume) && ((!std::isnan(row.VolumeFrom) && volume < row.VolumeFrom) ||
                                    (!std::isnan(row.VolumeTo) && volume >= row.VolumeTo)))
            continue;
        return &row;
    }
    return nullptr;
}

}  // namespace k18599
