/*
 * Turns the ID of a table row into the text identity of its kernel object by putting a fixed
 * prefix in front. Envelope and zone objects look their prefix up in a table, building services
 * objects in a switch, and generators and type objects assemble theirs from parts. Nothing here
 * checks that an ID exists or is unique.
 */
#include "calc/KernelIds.h"

// Entries are found by Kind, so their order is free. The size must match the entries: a larger one
// would add empty entries with a null Prefix. The unknown names carry their own quotation marks.
const std::array<TKernelIdPrefix, 18> KernelIdPrefixes{{
    {TKernelIdKind::Zone, "z_", "\"unbekannte Zone\""},
    {TKernelIdKind::UserProfile, "UserProfile_", ""},
    {TKernelIdKind::UserProfileDHW, "UserProfileDHW_", ""},
    {TKernelIdKind::DHWDemand, "dhw_", ""},
    {TKernelIdKind::Construction, "aufbau_", ""},
    {TKernelIdKind::Element, "b_", "\"unbekanntes Bauteil\""},
    {TKernelIdKind::WindowType, "win_", ""},
    {TKernelIdKind::Window, "f_", "\"unbekanntes Fenster\""},
    {TKernelIdKind::Obstruction, "obst_", ""},
    {TKernelIdKind::SunProtection, "shad_", ""},
    {TKernelIdKind::ThermalBridge, "wb_", ""},
    {TKernelIdKind::LightingDomain, "ld_", "\"unbekannter Beleuchtungsbereich\""},
    {TKernelIdKind::Daylight, "daylight_", ""},
    {TKernelIdKind::ArtificialLighting, "artl_", ""},
    {TKernelIdKind::LightingControl, "lcontrol_", ""},
    {TKernelIdKind::VentilationUnit, "RVDomain_", ""},
    {TKernelIdKind::VentilationUnitName, "RV_", ""},
    {TKernelIdKind::Photovoltaic, "PV_", ""},
}};

const char* KernelIdPrefix(TKernelIdKind kind)
{
    for (const TKernelIdPrefix& entry : KernelIdPrefixes)
        if (entry.Kind == kind)
            return entry.Prefix;
    // A kind without an entry gets no prefix, which would leave KernelId with the bare number.
    return "";
}

std::string KernelId(TKernelIdKind kind, int id)
{
    return KernelIdPrefix(kind) + std::to_string(id);
}

std::string ZoneId(int id)
{
    return KernelId(TKernelIdKind::Zone, id);
}

std::string VentilationUnitText(const QString& zoneName)
{
    // Built from the name, not the ID, so two zones of the same name share this text.
    return KernelIdPrefix(TKernelIdKind::VentilationUnitName) + zoneName.toStdString();
}

const char* SystemIdPrefix(TSystemIdKind kind)
{
    switch (kind) {
    case TSystemIdKind::DHWCircuit: return "circDHW_";
    case TSystemIdKind::DHWUnit: return "unitDHW_";
    case TSystemIdKind::DHWEmission: return "emisDHW_";
    case TSystemIdKind::DHWPipe: return "pipeDHWV_";
    case TSystemIdKind::DHWStorage: return "wstor_";
    case TSystemIdKind::HeatingCircuit: return "circH_";
    case TSystemIdKind::HeatingUnit: return "unitH_";
    case TSystemIdKind::AirCircuit: return "circACH_";
    case TSystemIdKind::AirUnit: return "unitAC_";
    case TSystemIdKind::CoolingCircuit: return "circC_";
    case TSystemIdKind::CoolingUnit: return "unitC_";
    case TSystemIdKind::Photovoltaic: return "PV_";
    case TSystemIdKind::Wind: return "Wind_";
    case TSystemIdKind::Battery: return "Bat_";
    }
    // Reached only by a value outside the enumerators. Leaving out a default lets compilers warn
    // when a new kind has no case.
    return "";
}

std::string SystemId(TSystemIdKind kind, int id)
{
    return SystemIdPrefix(kind) + std::to_string(id);
}

std::string GeneratorId(char group, int kindNumber, int id)
{
    // The group letter must become a string first; adding a char to a literal would only move a
    // pointer.
    return std::string(1, group) + "gen" + std::to_string(kindNumber) + "_" + std::to_string(id);
}

std::string TypeObjectId(const std::string& prefix, int id)
{
    std::string stem = prefix;
    // Only one trailing underscore is dropped. A prefix without one is kept whole, and an empty
    // prefix gives "Type_12" for 12.
    if (!stem.empty() && stem.back() == '_')
        stem.pop_back();
    return stem + "Type_" + std::to_string(id);
}
