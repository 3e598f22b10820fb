#pragma once
// Monthly yields of an external solar simulation, kept as INI text in a solar generator's
// WPData: sections "DHW" (hot water) and "H" (heating) with the keys "GAIN1" … "GAIN12" in kWh.

#include <QString>
#include <array>
#include <optional>

class TIniList;

using TSolarMonate = std::array<int, 12>;

struct TSolarErtraege {
    std::optional<TSolarMonate> dhw;  // none when the section is missing
    std::optional<TSolarMonate> h;
};

TSolarErtraege ReadSolarData(const TIniList& list);
// Both sections with all twelve keys.
void WriteSolarData(TIniList& list, const TSolarMonate& dhw, const TSolarMonate& h);
// A month cell: an integer, anything else counts as 0.
int SolarCellValue(const QString& text);
int SolarTotal(const TSolarMonate& months);
// Typing into the grid keeps digits only.
QString SolarCellFilter(const QString& typed);
