#pragma once
// Appending a row of named values to a table, for the set-up of the benchmarks.

#include "platform/db/MemTable.h"

#include <QVariant>
#include <initializer_list>
#include <utility>

inline void Row(TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    t.Append();
    for (const auto& [name, value] : values)
        t.FieldByName(QString::fromLatin1(name)).SetValue(value);
    t.Post();
}
