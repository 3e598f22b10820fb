/*
 * Checks a caller's month index before the values are touched, so a rejected SetItem changes
 * nothing.
 */
#include "kernel/MonthlyValues.h"

#include "kernel/Events.h"

namespace k18599 {

namespace {

void CheckIndex(int index)
{
    if (index < 0 || index >= MonthCount)
        throw KernelError("Monatswerte: Der Index " + std::to_string(index) + " liegt nicht zwischen 0 und 11.");
}

}  // namespace

float P0MonthlyValue::Item(int index) const
{
    CheckIndex(index);
    return m_values.Month(index);
}

void P0MonthlyValue::SetItem(int index, float value)
{
    CheckIndex(index);
    m_values.SetMonth(index, value);
}

float P0MonthlyValue::Total() const
{
    // Leaves the stored annual value alone: twelve items of 10 give 120 here while fValue() still
    // returns 0.
    float sum = 0;
    for (int i = 0; i < MonthCount; ++i)
        sum += m_values.Month(i);
    return sum;
}

std::unique_ptr<P0MonthlyValue> CoP0MonthlyValue()
{
    return std::make_unique<P0MonthlyValue>();
}

}  // namespace k18599
