/*
 * Moves monthly yields between INI sections and twelve-element arrays, and parses, filters and
 * sums the grid's cell values.
 */
#include "services/SolarData.h"

#include "model/IniList.h"

#include <numeric>

namespace {

#define S QStringLiteral

std::optional<TSolarMonate> ReadSection(const TIniList& list, const QString& section)
{
    // A missing section gives no value at all, while a missing key in an existing section counts
    // as 0.
    if (!list.SectionExists(section))
        return std::nullopt;
    TSolarMonate months{};
    for (int m = 1; m <= 12; ++m)
        months[size_t(m - 1)] = list.ReadInteger(section, S("GAIN%1").arg(m), 0);
    return months;
}

void WriteSection(TIniList& list, const QString& section, const TSolarMonate& months)
{
    for (int m = 1; m <= 12; ++m)
        list.WriteInteger(section, S("GAIN%1").arg(m), months[size_t(m - 1)]);
}

} // namespace

TSolarErtraege ReadSolarData(const TIniList& list) { return {ReadSection(list, S("DHW")), ReadSection(list, S("H"))}; }

void WriteSolarData(TIniList& list, const TSolarMonate& dhw, const TSolarMonate& h)
{
    WriteSection(list, S("DHW"), dhw);
    WriteSection(list, S("H"), h);
}

int SolarCellValue(const QString& text)
{
    bool ok = false;
    // Text such as "12.5" or a number too large for int fails to convert and yields 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

int SolarTotal(const TSolarMonate& months) { return std::accumulate(months.begin(), months.end(), 0); }

QString SolarCellFilter(const QString& typed)
{
    QString digits;
    for (QChar c : typed)
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
    return digits;
}
