#include "model/PrjVerInfo.h"

#include "model/PackedRecord.h"
#include "platform/os/DateTime.h"

#include "platform/os/Errors.h"
#include "platform/os/TextCodec.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");

[[noreturn]] void ThrowVerInfo(const QString& element, const QString& text)
{
    EFileError::ThrowFmt(QStringLiteral("Die Versionsangaben des Projekts (PrjVerInfo.xml) enthalten im Element "
                                        "\"%1\" keinen gültigen Wert: \"%2\"."),
                         element, text.left(60));
}

std::int32_t ParseInt32(const QString& element, const QString& text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        ThrowVerInfo(element, text);
    return std::int32_t(v);
}

QDateTime ParseDate(const QString& element, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDateTime();
    const QDate d = QDate::fromString(t, DateFormat);
    if (!d.isValid())
        ThrowVerInfo(element, text);
    return QDateTime(d, QTime(0, 0));
}

QString DateText(const QDateTime& value) { return value.isValid() ? value.date().toString(DateFormat) : QString(); }

QString ShortString(const char* p, int capacity)
{
    const int length = qMin(int(static_cast<std::uint8_t>(p[0])), capacity);
    return DecodeWindows1252(QByteArray(p + 1, length));
}

// A stored date-time: days since 30 December 1899, the fraction the time of day; 0 and
// implausible values stand for no date.
QDateTime DateFromDaysSince18991230(const char* p)
{
    const double value = LeDouble(p);
    if (!std::isfinite(value) || value == 0 || std::abs(value) > 3.0e6)
        return QDateTime();
    return FloatToDateTime(value);
}

} // namespace

QByteArray WritePrjVerInfoXml(const TPrjVerInfo& info)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("PrjVerInfo"));
    w.writeTextElement(QStringLiteral("ID"), info.ID);
    w.writeTextElement(QStringLiteral("Name"), info.Name);
    w.writeTextElement(QStringLiteral("Version"), QString::number(info.Version));
    w.writeTextElement(QStringLiteral("Mode"), QString::number(int(info.Mode)));
    w.writeTextElement(QStringLiteral("MinorVersion"), QString::number(info.MinorVersion));
    w.writeTextElement(QStringLiteral("MajorVersion"), QString::number(info.MajorVersion));
    w.writeTextElement(QStringLiteral("CreationDate"), DateText(info.ErsDat));
    w.writeTextElement(QStringLiteral("ModifiedDate"), DateText(info.AendDat));
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

void ReadPrjVerInfoXml(const QByteArray& xml, TPrjVerInfo& info)
{
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement() || r.name() != QLatin1String("PrjVerInfo"))
        EFileError::Throw(QStringLiteral("Die Datei enthält keine gültigen Versionsangaben (PrjVerInfo.xml)."));
    TPrjVerInfo result = info;
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        const QString text = r.readElementText(QXmlStreamReader::SkipChildElements);
        if (name == QLatin1String("ID"))
            result.ID = text;
        else if (name == QLatin1String("Name"))
            result.Name = text;
        else if (name == QLatin1String("Version"))
            result.Version = ParseInt32(name, text);
        else if (name == QLatin1String("Mode")) {
            const std::int32_t mode = ParseInt32(name, text);
            if (mode < 0 || mode > 255)
                ThrowVerInfo(name, text);
            result.Mode = TPrjMode(mode);
        } else if (name == QLatin1String("MinorVersion"))
            result.MinorVersion = ParseInt32(name, text);
        else if (name == QLatin1String("MajorVersion"))
            result.MajorVersion = ParseInt32(name, text);
        else if (name == QLatin1String("CreationDate"))
            result.ErsDat = ParseDate(name, text);
        else if (name == QLatin1String("ModifiedDate"))
            result.AendDat = ParseDate(name, text);
    }
    if (r.hasError())
        EFileError::ThrowFmt(QStringLiteral("Die Versionsangaben des Projekts (PrjVerInfo.xml) sind beschädigt: %1"),
                             r.errorString());
    info = result;
}

TPrjVerInfo UnpackPrjVerInfo(const QByteArray& packed)
{
    if (packed.size() < PackedPrjVerInfoSize)
        EFileError::ThrowFmt(QStringLiteral("Die Versionsangaben des Projekts sind unvollständig (%1 statt %2 Bytes)."),
                             QString::number(packed.size()), QString::number(PackedPrjVerInfoSize));
    const char* p = packed.constData();
    TPrjVerInfo info;
    info.ID = ShortString(p + 0, 40);
    info.Name = ShortString(p + 41, 80);
    info.ErsDat = DateFromDaysSince18991230(p + 122);
    info.AendDat = DateFromDaysSince18991230(p + 130);
    info.Version = LeInt32(p + 138);
    info.Mode = TPrjMode(static_cast<std::uint8_t>(p[142]));
    info.MinorVersion = LeInt32(p + 143);
    info.MajorVersion = LeInt32(p + 147);
    return info;
}

QByteArray WriteSortInfoXml(const TPrjSortInfo& info)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("SortInfo"));
    for (int v = 0; v < VariantCount; ++v) {
        w.writeStartElement(QStringLiteral("V%1").arg(v));
        for (int j = 1; j <= SortInfoTables; ++j) {
            const TSortInfo& e = info[std::size_t(v)][std::size_t(j - 1)];
            w.writeTextElement(QStringLiteral("FieldName%1").arg(j), e.FieldName);
            w.writeTextElement(QStringLiteral("SortOrder%1").arg(j), QString::number(int(e.SortOrder)));
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

namespace {

// The number after a prefix of an element name, or -1.
int NumberAfter(QStringView name, QLatin1String prefix, int first, int last)
{
    if (!name.startsWith(prefix))
        return -1;
    bool ok = false;
    const int n = name.mid(prefix.size()).toInt(&ok);
    return ok && n >= first && n <= last ? n : -1;
}

[[noreturn]] void ThrowSortInfo()
{
    EFileError::Throw(QStringLiteral("Die Sortierangaben des Projekts (SortInfo.xml) sind beschädigt."));
}

} // namespace

void ReadSortInfoXml(const QByteArray& xml, TPrjSortInfo& info)
{
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement() || r.name() != QLatin1String("SortInfo"))
        ThrowSortInfo();
    TPrjSortInfo result = info;
    while (r.readNextStartElement()) {
        const int v = NumberAfter(r.name(), QLatin1String("V"), 0, VariantCount - 1);
        if (v < 0) {
            r.skipCurrentElement();
            continue;
        }
        while (r.readNextStartElement()) {
            const QString name = r.name().toString();
            const QString text = r.readElementText(QXmlStreamReader::SkipChildElements);
            if (const int j = NumberAfter(name, QLatin1String("FieldName"), 1, SortInfoTables); j > 0) {
                result[std::size_t(v)][std::size_t(j - 1)].FieldName = text.left(40);
            } else if (const int k = NumberAfter(name, QLatin1String("SortOrder"), 1, SortInfoTables); k > 0) {
                bool ok = false;
                const int order = text.trimmed().toInt(&ok);
                if (!ok || order < 0 || order > 2)
                    ThrowSortInfo();
                result[std::size_t(v)][std::size_t(k - 1)].SortOrder = std::uint8_t(order);
            }
        }
    }
    if (r.hasError())
        ThrowSortInfo();
    info = result;
}
