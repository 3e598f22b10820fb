/*
 * Turns the zones of a building into "Zone" elements of the certificate's control file. AddZonen
 * walks the zone list in its given order and appends one element per zone, with the children in a
 * fixed sequence. Coded zone values go through four stateless text functions, and figures go
 * through Num. An unknown code does not stop the output: the three switch functions fall back to a
 * default text, and NutzungText gives an empty one.
 */
#include "certificate/ControlFileZones.h"

#include "certificate/XmlText.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"

#include <cmath>

namespace {

QString Num(double value, int decimals) { return ControlFileNumber(value, decimals); }

// The text passes through CleanUtf8Text before it reaches the writer. AddZonen calls AddXmlElement
// directly where Designation or BoolToTrueFalse has already prepared the text.
void Add(TXmlElement parent, const QString& name, const QString& text)
{
    AddXmlElement(parent, name, QString::fromUtf8(CleanUtf8Text(text)));
}

// Zone names and the names of user-defined profiles share this one limit, so both are shortened by
// the same rule.
QString Designation(const QString& text) { return QString::fromUtf8(LimitUtf8Text(39, text, false, true)); }

}  // namespace

// Neighbouring kinds share a text (3 and 4, 5 and 6, 7 and 8), so the kind cannot be read back
// from the file. Kinds 0 and 2 and any unknown value are written as having no sun or glare
// protection.
QString SonnenschutzSystemText(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("keine Bewertung des Sonnenschutzes (Zone: Wohnen)");
    case 3:
    case 4: return QStringLiteral("Nur Blendschutz");
    case 5:
    case 6: return QStringLiteral("Sonnen- und/oder Blendschutz, automatisch betrieben");
    case 7:
    case 8: return QStringLiteral("Nur Blendschutz, lichtlenkend");
    default: return QStringLiteral("Kein Sonnen- und/oder Blendschutz");
    }
}

// A new kind needs a case of its own here, since the default would report it as LED replacement
// lamps without any warning. Kinds 7 and 12 give the same text.
QString BeleuchtungsSystemText(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("Glühlampen und Halogenglühlampe");
    case 2: return QStringLiteral("Leuchtstofflampen-stabförmig-KVG/VVG");
    case 3: return QStringLiteral("Leuchtstofflampen-stabförmig-EVG");
    case 4: return QStringLiteral("Leuchtstofflampen-kompakt-externes VG-alle VG");
    case 5: return QStringLiteral("Hochdruckentladungslampen-alle VG");
    case 6: return QStringLiteral("LED-Leuchten");
    case 7:
    case 12: return QStringLiteral("Fachplanung");
    case 8: return QStringLiteral("keine Bewertung der Beleuchtung (Zone: Wohnen)");
    case 9: return QStringLiteral("Leuchtstofflampen-T5-stabförmig-EVG-effiziente Reflektoren");
    case 10: return QStringLiteral("Leuchtstofflampen-kompakt-integriertes EVG");
    default: return QStringLiteral("LED-Ersatzlampen (stab- und kolbenförmig)");  // 0, 11 and unknown kinds
    }
}

// Kinds 0 and 1 and any unknown value come out as "direkt".
QString BeleuchtungsVerteilungText(int kind)
{
    switch (kind) {
    case 2: return QStringLiteral("indirekt");
    case 3: return QStringLiteral("direkt-indirekt");
    // Written without a blank after the colon, as the schema's list has it.
    case 4: return QStringLiteral("keine Bewertung der Beleuchtung vorhanden (Zone:Wohnen)");
    case 5: return QStringLiteral("Fachplanung");
    default: return QStringLiteral("direkt");
    }
}

QString NutzungText(int use)
{
    // The position in the table is the use number minus one. An entry inserted in the middle would
    // shift the numbers after it and break both the offsets below and AddZonen, which passes 46
    // for the last entry.
    static const char* const kUses[46] = {
        "Einzelbüro",
        "Gruppenbüro (zwei bis sechs Arbeitsplätze)",
        "Großraumbüro (ab sieben Arbeitsplätze)",
        "Besprechung, Sitzung, Seminar",
        "Schalterhalle",
        "Einzelhandel / Kaufhaus",
        "Einzelhandel / Kaufhaus (Leb.-Abteilung mit Kühlprodukten)",
        "Klassenzimmer (Schule), Gruppenraum (Kindergarten)",
        "Hörsaal, Auditorium",
        "Bettenzimmer",
        "Hotelzimmer",
        "Kantine",
        "Restaurant",
        "Küchen in Nichtwohngebäuden",
        "Küche - Vorbereitung, Lager",
        "WC und Sanitärräume in Nichtwohngebäuden",
        "sonstige Aufenthaltsräume",
        "Nebenflächen ohne Aufenthaltsräume",
        "Verkehrsflächen",
        "Lager, Technik, Archiv",
        "Rechenzentrum",
        "Gewerbliche und industrielle Hallen - schwere Arbeit",
        "Gewerbliche und industrielle Hallen - mittelschwere Arbeit",
        "Gewerbliche und industrielle Hallen - leichte Arbeit",
        "Zuschauerbereich",
        "Theater - Foyer",
        "Bühne",
        "Messe / Kongress",
        "Ausstellungsräume und Museum",
        "Bibliothek - Lesesaal",
        "Bibliothek - Freihandbereich",
        "Bibliothek - Magazin und Depot",
        "Turnhalle",
        "Parkhäuser (Büro- und Privatnutzung)",
        "Parkhäuser (öffentliche Nutzung)",
        "Saunabereich",
        "Fitnessraum",
        "Labor",
        "Untersuchungs- und Behandlungsräume",
        "Spezialpflegebereiche",
        "Flure des allgemeinen Pflegebereichs",
        "Arztpraxen und Therapeutische Praxen",
        "Lagerhallen, Logistikhallen",
        "Wohnen (EFH)",
        "Wohnen (MFH)",
        "Anwenderspezifische Nutzung",
    };
    // Keeps the index use - 1 within 0 to 45. AddZonen also relies on the empty result when it
    // passes 0 for a profile that was not found.
    if (use < 1 || use > 46)
        return QString();
    // The profile numbers of the halls are 22.1 to 22.3; the numbers after them run two behind.
    QString number;
    // For example 21 gives "21", 22 gives "22.1", 24 gives "22.3", 25 gives "23" and 46 gives
    // "44".
    if (use <= 21)
        number = QString::number(use);
    else if (use <= 24)
        number = QStringLiteral("22.") + QString::number(use - 21);
    else
        number = QString::number(use - 2);
    return number + QLatin1Char(':') + QString::fromUtf8(kUses[use - 1]);
}

void AddZonen(TXmlElement group, const TControlFileZones& zones)
{
    for (const TControlFileZone& z : zones.Zones) {
        TXmlElement e = AddXmlElement(group, QStringLiteral("Zone"), QString());
        AddXmlElement(e, QStringLiteral("Zonenbezeichnung"), Designation(z.Bezeichnung));
        // A user-defined profile is written as use 46 plus its own name. ProfileUse is not looked
        // at in this case, so a missing value raises no warning.
        if (z.UseUserProfile) {
            Add(e, QStringLiteral("Nutzung"), NutzungText(46));
            AddXmlElement(e, QStringLiteral("Anwenderspezifische_Nutzung_Bezeichnung"), Designation(z.UPUserProfile));
        } else {
            if (!z.ProfileUse)
                MOut(QStringLiteral("Zone %1: Nutzungsprofil %2 nicht gefunden.").arg(z.Bezeichnung, z.UserProfile),
                     moWarning);
            // A missing profile becomes 0, for which NutzungText returns an empty text. The
            // element is still written, so the sequence of children stays the same for the zone.
            Add(e, QStringLiteral("Nutzung"), NutzungText(z.ProfileUse.value_or(0)));
        }
        Add(e, QStringLiteral("Nettogrundflaeche-Zone"), Num(z.Wohnflaeche, 0));
        // The zone's own height counts only together with UseGeometry; otherwise hg may hold a
        // value that is ignored in favour of the building's height.
        Add(e, QStringLiteral("mittlere-lichte-Raumhoehe"), Num(z.UseGeometry ? z.hg : zones.VariantHg, 2));
        Add(e, QStringLiteral("Sonnenschutz-System"), SonnenschutzSystemText(z.SonnenschutzSystem));
        Add(e, QStringLiteral("Beleuchtungs-System"), BeleuchtungsSystemText(z.BeleuchtungsSystem));
        Add(e, QStringLiteral("Beleuchtungs-Verteilung"), BeleuchtungsVerteilungText(z.BeleuchtungsVerteilung));
        AddXmlElement(e, QStringLiteral("Praesenzkontrolle-Kunstlicht"), BoolToTrueFalse(z.PraesenzkontrolleKunstlicht));
        AddXmlElement(e, QStringLiteral("Tageslichtabhaengige-Kontrollsysteme"),
                      BoolToTrueFalse(z.TageslichtabhaengigeKontrollsysteme));
        const TKernelZone& k = z.Kernel;
        // Each use is the sum of its parts before the one rounding.
        Add(e, QStringLiteral("Endenergiebedarf-Heizung"), Num(k.Heating1 + k.Heating2, 0));
        // Two parts of 0.3 give 0.6 and are written as 1, where rounding each part first would
        // give 0.
        Add(e, QStringLiteral("Endenergiebedarf-Kuehlung"), Num(k.Cooling1 + k.Cooling2, 0));
        Add(e, QStringLiteral("Endenergiebedarf-Befeuchtung"), Num(k.Humidification, 0));
        Add(e, QStringLiteral("Endenergiebedarf-Trinkwarmwasser"), Num(k.DHW, 0));
        Add(e, QStringLiteral("Endenergiebedarf-Beleuchtung"), Num(k.Lighting, 0));
        Add(e, QStringLiteral("Endenergiebedarf-Lufttransport"), Num(k.AuxiliaryAirTransport, 0));
        // The total includes the air transport already written above, so it is taken off here to
        // avoid counting it twice. A total of 500 with 320 for air transport gives 320 there and
        // 180 here.
        Add(e, QStringLiteral("Endenergiebedarf-Hilfsenergie"), Num(k.AuxiliaryTotal - k.AuxiliaryAirTransport, 0));
    }
}
