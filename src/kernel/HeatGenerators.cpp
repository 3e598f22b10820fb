/*
 * Formats setting values as the text recorded in Properties, and stores the fuel cell's numbered
 * values there and in their array.
 */
#include "kernel/HeatGenerators.h"

#include <charconv>

namespace k18599 {

std::string PropertyText(int32_t value)
{
    return std::to_string(value);
}

std::string PropertyText(float value)
{
    // Locale-free and shortest, so two runs dump the same text.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string PropertyText(bool value)
{
    return value ? "true" : "false";
}

std::string PropertyText(const std::string& value)
{
    return value;
}

void CHPUnit::SetFuelCellValue(int i, float value)
{
    // An index outside 0 to 15 throws std::out_of_range here, before Properties changes.
    m_fuelCell.at(std::size_t(i)) = value;
    Properties["FuelCellValue" + std::to_string(i)] = PropertyText(value);
}

}  // namespace k18599
