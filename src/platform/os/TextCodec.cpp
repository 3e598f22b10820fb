#include "platform/os/TextCodec.h"

#include "platform/os/Errors.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <array>

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned positions map to the C1 control of the same
// value, as Windows itself does when converting.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString DecodeWindows1252(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHighTable[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray EncodeWindows1252(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *d++ = static_cast<char>(u);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k) {
            if (kHighTable[k] == u) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        *d++ = mapped;
    }
    return out;
}

bool IsValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = decoder.decode(bytes);
    return !decoder.hasError();
}

QString DecodeTextAuto(const QByteArray& bytes)
{
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    if (IsValidUtf8(b))
        return QString::fromUtf8(b);
    return DecodeWindows1252(b);
}

int FirstInvalidUtf8Line(const QByteArray& bytes)
{
    if (IsValidUtf8(bytes))
        return 0;
    // Only a damaged text gets here: walk it once to find where the damage starts.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    int line = 1;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (c < 0x80) {
            ++i;
            continue;
        }
        int follow = 0;
        unsigned minimum = 0;
        unsigned code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            follow = 1, minimum = 0x80, code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2, minimum = 0x800, code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3, minimum = 0x10000, code = c & 0x07;
        } else {
            return line;
        }
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= n || (b[i + k] & 0xC0) != 0x80)
                return line;
            code = (code << 6) | (b[i + k] & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return line;
        i += follow + 1;
    }
    return line;  // the decoder saw a fault this walk missed: blame the last line
}

QString DecodeUtf8Strict(const QByteArray& bytes, int& line)
{
    line = FirstInvalidUtf8Line(bytes);
    if (line != 0)
        return {};
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    return QString::fromUtf8(b);
}

void ConvertFileToUtf8(const QString& sourcePath, const QString& destPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2"),
                             QDir::toNativeSeparators(sourcePath), source.errorString());
    const QByteArray bytes = source.readAll();
    source.close();

    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE"))
        text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    else if (bytes.startsWith("\xFE\xFF"))
        text = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    else
        text = DecodeTextAuto(bytes);

    // A list of lines as the older versions kept it: CR LF, LF and a lone CR each end a line,
    // and a line end at the very end opens no further line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray out("\xEF\xBB\xBF");
    if (!text.isEmpty()) {
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            out += line.toUtf8();
            out += "\r\n";
        }
    }

    QSaveFile dest(destPath);
    if (!dest.open(QIODevice::WriteOnly) || dest.write(out) != out.size() || !dest.commit())
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2"),
                             QDir::toNativeSeparators(destPath), dest.errorString());
}
