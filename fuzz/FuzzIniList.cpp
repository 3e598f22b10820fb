// INI texts ("Project.ini", memo fields, layouts) from files users bring: the list must read
// every section and key of any text.

#include "model/IniList.h"
#include "platform/os/Errors.h"
#include "platform/os/TextCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        TIniList ini;
        ini.SetText(DecodeTextAuto(bytes));
        QStringList sections;
        ini.ReadSections(sections);
        for (const QString& section : sections) {
            QStringList keys, lines;
            ini.ReadSectionKeys(section, keys);
            ini.ReadSection(section, lines);
            for (const QString& key : keys)
                ini.ReadString(section, key, QString());
        }
        ini.Text();
    } catch (const EBaseException&) {
    }
    return 0;
}
