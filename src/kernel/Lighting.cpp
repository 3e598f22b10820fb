/*
 * Constructs a lighting area, whose kind has no setter afterwards.
 */
#include "kernel/Lighting.h"

namespace k18599 {

P4LightingArea::P4LightingArea(std::string id, std::string name, int32_t kind) : m_kind(kind)
{
    m_ID = std::move(id);
    m_Name = std::move(name);
}

}  // namespace k18599
