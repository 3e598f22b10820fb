#include "calc/KernelIds.h"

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
    return KernelIdPrefix(TKernelIdKind::VentilationUnitName) + zoneName.toStdString();
}
