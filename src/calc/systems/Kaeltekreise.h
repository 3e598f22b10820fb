#pragma once
// The cooling family of the systems transfer: circuits, generation units and room-cooling
// emission (Kaeltekreise.cpp), distribution, pumps and cold storage (Kaelteverteilung.cpp) and
// the cooling generators (Kaelteerzeuger.cpp). Every handler creates the row's kernel objects,
// passes its values with their defaults and writes its block of the cooling description, built
// from the values read back from the kernel objects.

#include "calc/systems/Energie.h"
#include "kernel/Systems.h"

#include <QString>
#include <charconv>
#include <string>
#include <type_traits>

// Registers the whole cooling family.
void RegisterKaelteHandlers(TSystemHandlers& table);

// The three parts, each in its own source.
void RegisterKaeltekreise(TSystemHandlers& table);
void RegisterKaelteverteilung(TSystemHandlers& table);
void RegisterKaelteerzeuger(TSystemHandlers& table);

namespace kaelte {

// Sets a kernel property and records it for the dump of the systems side.
template <typename T, typename V>
void Put(k18599::SystemObject& object, const char* name, T& field, V value)
{
    field = T(value);
    if constexpr (std::is_same_v<T, bool>) {
        object.Properties[name] = field ? "true" : "false";
    } else {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, field).ptr;
        object.Properties[name] = std::string(text, end);
    }
}

// The row's kernel id: prefix and the row's ID.
inline std::string Id(const char* prefix, const QString& id)
{
    return prefix + id.toStdString();
}

// A Boolean field of the current row.
bool Flag(const TSystemWalk& walk, const char* field);

// Kind text and the quoted name, the head of every message of a row.
inline QString Label(const char* kind, const QString& name)
{
    return QString::fromUtf8(kind) + QStringLiteral(" \"") + name + QLatin1Char('"');
}

}  // namespace kaelte
