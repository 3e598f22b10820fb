#pragma once
// The calculation takes its inputs in single precision: a value beyond it becomes an infinity
// there and the balance no numbers. Readers and checks refuse such values where they enter.

#include <cmath>
#include <limits>

inline bool FitsSinglePrecision(double value)
{
    return std::fabs(value) <= double(std::numeric_limits<float>::max());
}
