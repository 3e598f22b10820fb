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

// The objects of the building services: the prefix and the ID of the systems row (for a
// component the ID of the circuit or unit it belongs to). Type objects put "Type_" between the
// prefix's stem and the number ("hgen8Type_12"); generators carry their kind's number in the
// prefix ("hgen8_12").
enum class TSystemIdKind {
    DHWCircuit,        // "circDHW_"
    DHWUnit,           // "unitDHW_"
    DHWEmission,       // "emisDHW_"
    DHWPipe,           // "pipeDHWV_"
    DHWStorage,        // "wstor_"
    HeatingCircuit,    // "circH_"
    HeatingUnit,       // "unitH_"
    AirCircuit,        // "circACH_"
    AirUnit,           // "unitAC_"
    CoolingCircuit,    // "circC_": room cooling and a dwelling's cooling
    CoolingUnit,       // "unitC_"
    Photovoltaic,      // "PV_"
    Wind,              // "Wind_"
    Battery,           // "Bat_"
};
const char* SystemIdPrefix(TSystemIdKind kind);
// SystemId(TSystemIdKind::HeatingCircuit, 7) gives "circH_7".
std::string SystemId(TSystemIdKind kind, int id);
// The generator of hot water ('w'), heating ('h') or cooling ('c') of a kind number:
// GeneratorId('h', 8, 12) gives "hgen8_12".
std::string GeneratorId(char group, int kindNumber, int id);
// The type object of a prefix: TypeObjectId("hgen8_", 12) gives "hgen8Type_12".
std::string TypeObjectId(const std::string& prefix, int id);

// The shared parameter set of zones without hot-water demand.
inline constexpr const char* NoDHWDemandId = "dhw00_NoDemand";
