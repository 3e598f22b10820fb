// Old project containers come from users' disks: the reader must refuse any damage with its
// message, never read beyond the bytes.

#include "exchange/LegacyContainer.h"
#include "platform/os/Errors.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = TTestLegacyContainer::Signature;
    bytes.append(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const auto container = TTestLegacyContainer::FromBytes(bytes);
        for (const QString& name : container->StreamList())
            container->ReadStream(name);
        container->FormatNumber();
        container->Kind();
    } catch (const EBaseException&) {
    }
    return 0;
}
