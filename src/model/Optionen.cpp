#include "model/Optionen.h"

#include "model/PackedRecord.h"

#include "platform/os/Errors.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstring>
#include <limits>
#include <variant>

namespace {

using TIntMember = std::variant<std::int32_t TOptions::*, std::uint8_t TOptions::*, std::int8_t TOptions::*>;

// One element of "Options.xml": where it is read into, and what is written. The deprecated
// elements are always written with neutral values so that only old files carry meaning in them.
struct TOptionElement {
    const char* name;
    std::variant<TIntMember, bool TOptions::*> target;
    std::optional<long long> fixedInt = std::nullopt;
    std::optional<bool> fixedBool = std::nullopt;
};

const TOptionElement* OptionElements(int& count)
{
    static const TOptionElement elements[] = {
        {"SyncMode", TIntMember(&TOptions::SyncMode)},
        {"GEGMode", TIntMember(&TOptions::GEGMode)},
        {"VolumeMode", TIntMember(&TOptions::VModeDeprecated), -1},
        {"AnMode", TIntMember(&TOptions::AMode)},
        {"CwMode", TIntMember(&TOptions::CWMode)},
        {"GEGBuildingType", TIntMember(&TOptions::GEGGebaeudeType)},
        {"FreeVersion", TIntMember(&TOptions::FreeVersion)},
        {"FMode", TIntMember(&TOptions::FModeDeprecated), 0},
        {"LastVersionSave", TIntMember(&TOptions::LastVersionSave)},
        {"CalculationWithGroundWater", &TOptions::GWBerDeprecated, std::nullopt, false},
        {"HasPerimeter", &TOptions::PerimeterDeprecated, std::nullopt, false},
        {"ResidentialBuilding", &TOptions::Wohngeb},
        {"KfWModusNWG", &TOptions::KfWModusNWGDeprecated, std::nullopt, false},
        {"EAWBedarf", &TOptions::EAWBedarf},
        {"EAWVerbrauch", &TOptions::EAWVerbrauch},
        {"EAWVereinfacht", &TOptions::NWGVereinfacht},
        {"QNGLCA", &TOptions::QNG_LCA},
        {"UseFx", &TOptions::UseFxDeprecated, std::nullopt, false},
        {"IsExistingBuilding", &TOptions::Aenderung},
        {"HasNewHeating", &TOptions::HeizungNeu},
        {"HasEEException", &TOptions::EEAusnahme},
        {"IsBuildingExtension", &TOptions::Anbau},
        {"KfW_EE", &TOptions::KfW_EE},
    };
    count = static_cast<int>(std::size(elements));
    return elements;
}

long long ReadIntMember(const TOptions& options, const TIntMember& member)
{
    return std::visit([&](auto pointer) -> long long { return options.*pointer; }, member);
}

[[noreturn]] void ThrowBadValue(const QString& element, const QString& text)
{
    EFileError::ThrowFmt(QStringLiteral("Die Projektoptionen (Options.xml) enthalten im Element \"%1\" "
                                        "keinen gültigen Wert: \"%2\"."),
                         element, text);
}

template <typename T>
void AssignInt(TOptions& options, T TOptions::*member, const QString& element, const QString& text)
{
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        ThrowBadValue(element, text);
    options.*member = static_cast<T>(value);
}

bool ParseBool(const QString& element, const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1") || t == QLatin1String("-1"))
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
        return false;
    ThrowBadValue(element, text);
}

} // namespace

TOptions UnpackOptions(const QByteArray& packed)
{
    if (packed.size() < PackedOptionsSize)
        EFileError::ThrowFmt(QStringLiteral("Die Projektoptionen sind unvollständig (%1 statt %2 Bytes)."),
                             QString::number(packed.size()), QString::number(PackedOptionsSize));
    const char* p = packed.constData();
    auto flag = [p](int offset) { return p[offset] != 0; };
    TOptions o;
    o.SyncMode = LeInt32(p + 0);
    o.GEGMode = static_cast<std::uint8_t>(p[4]);
    o.FreeVersion = static_cast<std::int8_t>(p[5]);
    o.VModeDeprecated = LeInt32(p + 6);
    o.AMode = LeInt32(p + 10);
    o.CWMode = LeInt32(p + 14);
    o.GEGGebaeudeType = LeInt32(p + 18);
    o.FModeDeprecated = LeInt32(p + 22);
    o.LastVersionSave = LeInt32(p + 26);
    o.LwBer = flag(30);
    o.EAWBedarf = flag(31);
    o.GWBerDeprecated = flag(32);
    o.PerimeterDeprecated = flag(33);
    o.Wohngeb = flag(34);
    o.KfWModusNWGDeprecated = flag(35);
    o.EAWVerbrauch = flag(36);
    o.NWGVereinfacht = flag(37);
    o.soWS2013 = flag(38);
    o.QNG_LCA = flag(39);
    o.UseFxDeprecated = flag(40);
    o.KfW_EE = flag(41);
    o.DIN18599_2011 = flag(42);
    o.THPBer = flag(43);
    o.OldWBSubAf = flag(44);
    o.Aenderung = flag(45);
    o.HeizungNeu = flag(46);
    o.EEAusnahme = flag(47);
    o.OldEnEV3311 = flag(48);
    o.Anbau = flag(49);
    return o;
}

QByteArray WriteOptionsXml(const TOptions& options)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("Options"));
    int count = 0;
    const TOptionElement* elements = OptionElements(count);
    for (int i = 0; i < count; ++i) {
        const TOptionElement& e = elements[i];
        QString text;
        if (const auto* member = std::get_if<TIntMember>(&e.target))
            text = QString::number(e.fixedInt ? *e.fixedInt : ReadIntMember(options, *member));
        else {
            const bool value = e.fixedBool ? *e.fixedBool : options.*std::get<bool TOptions::*>(e.target);
            text = value ? QStringLiteral("true") : QStringLiteral("false");
        }
        writer.writeTextElement(QString::fromLatin1(e.name), text);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

void ReadOptionsXml(const QByteArray& xml, TOptions& options)
{
    // Read into a copy so that a damaged document leaves the caller's record as it was.
    TOptions result = options;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("Options")) {
        if (reader.hasError())
            EFileError::ThrowFmt(QStringLiteral("Die Projektoptionen (Options.xml) sind fehlerhaft: %1"),
                                 reader.errorString());
        EFileError::Throw(QStringLiteral("Die Projektoptionen (Options.xml) enthalten kein Element \"Options\"."));
    }
    int count = 0;
    const TOptionElement* elements = OptionElements(count);
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const TOptionElement* match = nullptr;
        for (int i = 0; i < count && !match; ++i)
            if (name == QLatin1String(elements[i].name))
                match = &elements[i];
        if (!match) {
            reader.skipCurrentElement();
            continue;
        }
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader.hasError())
            break;
        if (const auto* member = std::get_if<TIntMember>(&match->target))
            std::visit([&](auto pointer) { AssignInt(result, pointer, name, text); }, *member);
        else
            result.*std::get<bool TOptions::*>(match->target) = ParseBool(name, text);
    }
    if (reader.hasError())
        EFileError::ThrowFmt(QStringLiteral("Die Projektoptionen (Options.xml) sind fehlerhaft: %1"),
                             reader.errorString());
    options = result;
}

std::optional<TLawTexts> LawTextsOf(int gegMode)
{
    switch (gegMode) {
    case 3:
        return TLawTexts{QStringLiteral("GEG 2020"), QStringLiteral("GEG"),
                         QStringLiteral("Gebäudeenergiegesetz (GEG 2020)"), QStringLiteral("1. November 2020")};
    case 4:
        return TLawTexts{QStringLiteral("GEG 2023"), QStringLiteral("GEG"),
                         QStringLiteral("Gebäudeenergiegesetz (GEG 2023)"), QStringLiteral("1. Januar 2023")};
    case 5:
        return TLawTexts{QStringLiteral("GEG 2024"), QStringLiteral("GEG"),
                         QStringLiteral("Gebäudeenergiegesetz (GEG 2024)"), QStringLiteral("1. Januar 2024")};
    case 6:
        return TLawTexts{QStringLiteral("GModG 2026"), QStringLiteral("GModG"),
                         QStringLiteral("Gebäudemodernisierungsgesetz (GModG 2026)"), QStringLiteral("29. Juli 2026")};
    case 7:
        return TLawTexts{QStringLiteral("GModG 2027"), QStringLiteral("GModG"),
                         QStringLiteral("Gebäudemodernisierungsgesetz (GModG 2027)"), QStringLiteral("1. Januar 2027")};
    default:
        return std::nullopt;
    }
}

TLawTexts NewWindowLawTexts()
{
    TLawTexts texts = *LawTextsOf(6);
    texts.strLawDate = QStringLiteral("27. Juli 2026");
    return texts;
}

std::int32_t LastVersionSaveOf(int major, int minor, int release)
{
    return major * 10000 + minor * 100 + release;
}

QString LastVersionSaveText(std::int32_t lastVersionSave)
{
    return QStringLiteral("%1.%2.%3")
        .arg(lastVersionSave / 10000)
        .arg(lastVersionSave / 100 % 100)
        .arg(lastVersionSave % 100);
}
