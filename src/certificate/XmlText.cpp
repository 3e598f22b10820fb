#include "certificate/XmlText.h"

#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "platform/os/TextCodec.h"

#include <cmath>

namespace {

bool IsStripped(unsigned char b) { return (b < 32 && b != 10 && b != 13) || b == 127; }

// DecodeWindows1252(StripControlChars(EncodeWindows1252(text))) in one pass: the code page maps
// character by character, so a kept character is the original one unless it became "?".
QString ThroughCodePage(const QString& text)
{
    const QByteArray bytes = EncodeWindows1252(text);
    QString out(text.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (!IsStripped(b))
            *d++ = b == '?' ? QChar(u'?') : text[i];
    }
    out.truncate(d - out.constData());
    return out;
}

bool AllowedFirst(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == u'Ä' || u == u'Ö' ||
           u == u'Ü' || u == u'ä' || u == u'ö' || u == u'ü';
}

}  // namespace

QByteArray StripControlChars(const QByteArray& source)
{
    QByteArray out(source.size(), Qt::Uninitialized);
    char* d = out.data();
    for (const char ch : source) {
        const auto b = static_cast<unsigned char>(ch);
        if (!IsStripped(b))
            *d++ = ch;
    }
    out.truncate(d - out.constData());
    return out;
}

QByteArray CleanUtf8Text(const QString& text) { return ThroughCodePage(text).toUtf8(); }

QByteArray LimitUtf8Text(int maxBytes, const QString& text, bool allowEmpty, bool asName)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    QString t = ThroughCodePage(text.mid(begin, end - begin));

    if (t.isEmpty() && (asName || !allowEmpty))
        t = QStringLiteral("x");
    if (asName) {
        if (!AllowedFirst(t[0]))
            t[0] = QLatin1Char('x');
        if (t.size() < 2)
            t += QLatin1Char('x');
    }

    QByteArray bytes = t.toUtf8();
    // Cut a byte, then every non-ASCII byte left at the end, so that the result ends with an
    // ASCII character and no character is split; the loop stops at the start of the text.
    while (!bytes.isEmpty() && bytes.size() > maxBytes) {
        bytes.chop(1);
        while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) >= 128)
            bytes.chop(1);
    }
    return bytes;
}

QString ControlFileNumber(double value, int decimals)
{
    if (IsNotComputedMark(value))
        if (const auto missing = MissingFigure(value))
            ECalcException::Throw(QStringLiteral("Die Kontrolldatei wird nicht geschrieben, weil ein Wert nicht berechnet "
                                                 "wurde: ") +
                                  missing->Text());
    if (!std::isfinite(value))
        ECalcException::Throw(QStringLiteral("Intern: Kontroll-XML abgebrochen: fehlende Daten!"));
    return FormatFixed(value, decimals);
}

TXmlElement AddXmlElement(TXmlElement node, const QString& name, const QString& text)
{
    TXmlElement element = node.AddElement(name);
    element.SetText(text);
    return element;
}
