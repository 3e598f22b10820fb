// The XML members of a project file ("PrjVerInfo.xml", "Options.xml", "SortInfo.xml"): the
// first byte chooses the reader, the rest is the member.

#include "model/Optionen.h"
#include "model/PrjVerInfo.h"
#include "platform/os/Errors.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray xml(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        switch (data[0] % 3) {
        case 0: {
            TPrjVerInfo info;
            ReadPrjVerInfoXml(xml, info);
            WritePrjVerInfoXml(info);
            break;
        }
        case 1: {
            TOptions options;
            ReadOptionsXml(xml, options);
            WriteOptionsXml(options);
            break;
        }
        default: {
            TPrjSortInfo sort{};
            ReadSortInfoXml(xml, sort);
            WriteSortInfoXml(sort);
            break;
        }
        }
    } catch (const EBaseException&) {
    }
    return 0;
}
