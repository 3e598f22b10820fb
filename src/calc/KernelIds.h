#pragma once
// The identities of the objects the program places in a kernel building: a fixed prefix and
// the integer ID of the table row the object comes from, so that results and kernel messages
// lead back to their rows. This table is the only place that spells a prefix.

#include <QString>
#include <array>
#include <string>

enum class TKernelIdKind {
    Zone,                // zone table row
    UserProfile,         // user-defined usage profile of a zone
    UserProfileDHW,      // user-defined hot-water profile of a zone
    DHWDemand,           // approximate hot-water demand parameter set of a zone
    Construction,        // construction table row
    Element,             // opaque element
    WindowType,          // window type of a window row
    Window,              // window
    Obstruction,         // obstruction of a window row
    SunProtection,       // sun protection of a window build-up
    ThermalBridge,       // linear thermal bridge
    LightingDomain,      // lighting-area row
    Daylight,
    ArtificialLighting,
    LightingControl,
    VentilationUnit,     // ventilation unit of a residential zone (zone row)
    VentilationUnitName, // its text: the prefix and the zone's name
    Photovoltaic,        // systems row
};

struct TKernelIdPrefix {
    TKernelIdKind Kind;
    const char* Prefix;
    // The program's word for an unknown object of this kind in kernel messages; empty when
    // messages never name it.
    const char* UnknownName;
};

extern const std::array<TKernelIdPrefix, 18> KernelIdPrefixes;

const char* KernelIdPrefix(TKernelIdKind kind);
// Prefix and decimal ID: KernelId(TKernelIdKind::Zone, 12) gives "z_12".
std::string KernelId(TKernelIdKind kind, int id);
std::string ZoneId(int id);
// The text of a residential zone's ventilation unit: "RV_" and the zone's name.
std::string VentilationUnitText(const QString& zoneName);

// The shared parameter set of zones without hot-water demand.
inline constexpr const char* NoDHWDemandId = "dhw00_NoDemand";
