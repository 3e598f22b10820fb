#pragma once
// The zones of a non-residential demand certificate's control file: one "Zone" element per
// conditioned zone with its designation, its use in the authority's use list, area and storey
// height, the lighting and sun-protection features and the zone's final energy per use, and the
// four code tables that turn the program's zone values into the schema's texts.

#include "certificate/KernelReads.h"
#include "platform/xml/XmlWriter.h"

#include <QList>
#include <QString>

#include <optional>

QString SonnenschutzSystemText(int kind);
QString BeleuchtungsSystemText(int kind);
QString BeleuchtungsVerteilungText(int kind);
// The GEG use number 1 to 46 to its code ("1:Einzelbüro" … "44:Anwenderspezifische Nutzung");
// an empty text for any other number.
QString NutzungText(int use);

// One zone row of the variant with what its calculation record and its kernel zone hold. Zones
// that the kernel regards as neither heated nor cooled are not in the list.
struct TControlFileZone {
    int ID = 0;
    QString Bezeichnung;
    double Wohnflaeche = 0;
    QString UserProfile;          // the identifier of the zone's usage profile
    std::optional<int> ProfileUse; // enumGEG of that profile; nullopt: not in the profile list
    bool UseUserProfile = false;
    QString UPUserProfile;
    bool UseGeometry = false;
    double hg = 0;                // the zone's own storey height, used with UseGeometry
    int SonnenschutzSystem = 0, BeleuchtungsSystem = 0, BeleuchtungsVerteilung = 0;
    bool PraesenzkontrolleKunstlicht = false, TageslichtabhaengigeKontrollsysteme = false;
    TKernelZone Kernel;
};

struct TControlFileZones {
    QList<TControlFileZone> Zones;  // ascending zone ID
    double VariantHg = 0;           // the building's storey height, for zones without own geometry
};

// Appends the "Zone" elements to the demand group. A catalogue profile that the profile list does
// not hold gives an empty "Nutzung" and a warning naming the zone.
void AddZonen(TXmlElement group, const TControlFileZones& zones);
