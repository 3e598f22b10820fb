// Rich texts come with the text modules of other users and of older versions: no byte
// sequence may crash, hang or leak the reader.

#include "platform/office/RtfReader.h"

#include <QTextDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    QString error;
    ReadRtf(rtf, &document, &error);
    document.toPlainText();
    return 0;
}
