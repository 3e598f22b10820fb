#pragma once
// A free-standing monthly-values object: twelve values (item 0 = January) and an annual value,
// made by the program and handed to the component that takes monthly figures (heat-pump
// source temperatures, photovoltaic and solar yields).

#include "kernel/Property.h"

#include <memory>

namespace k18599 {

class P0MonthlyValue {
public:
    // Throws KernelError for an index outside 0 to 11.
    float Item(int index) const;
    void SetItem(int index, float value);
    // The annual value as given; not derived from the items.
    float fValue() const { return m_values.Annual(); }
    void SetfValue(float value) { m_values.SetAnnual(value); }
    // The sum of the twelve items.
    float Total() const;
    const MonthlyValues& Values() const { return m_values; }

private:
    MonthlyValues m_values;
};

// A new object with every item and the annual value 0.
std::unique_ptr<P0MonthlyValue> CoP0MonthlyValue();

}  // namespace k18599
