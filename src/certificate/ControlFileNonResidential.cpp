/*
 * Writes the demand block of a non-residential building from a structure that the caller has
 * filled beforehand. The values go out in one fixed sequence, with the envelope, zones, building
 * services, limits and carriers delegated to helpers that append to the same parent element.
 * Energies are divided by the net floor area on the way out, and the end of the block depends on
 * the edition, the proof mode and whether the building is new or changed.
 */
#include "certificate/ControlFileNonResidential.h"

#include "certificate/XmlText.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"

#include <cmath>

namespace {

QString Num(double value, int decimals) { return ControlFileNumber(value, decimals); }

void Add(TXmlElement parent, const QString& name, const QString& text)
{
    AddXmlElement(parent, name, QString::fromUtf8(CleanUtf8Text(text)));
}

// The text is one of the two fixed boolean words, so it skips the cleaning that Add applies to
// free text.
void AddBool(TXmlElement parent, const QString& name, bool value) { AddXmlElement(parent, name, BoolToTrueFalse(value)); }

// A share that is not above 0, or no number at all, is written as 0.
double Positive(double value) { return value > 0 ? value : 0.0; }

}  // namespace

// Elements appear in the file in the order of these calls, so moving a call moves its element.
TXmlElement AddBedarfswerteNWG(TXmlElement parent, const TControlFileEdition& edition, const TNonResidentialDemand& d)
{
    const double an = d.Limits.An;
    const bool proofMode = d.Limits.ProofMode;
    TXmlElement b = AddXmlElement(parent, QStringLiteral("Bedarfswerte-NWG"), QString());
    Add(b, QStringLiteral("Bruttovolumen"), Num(d.VolBrut, 0));
    AddBauteile(b, edition, d.Envelope);
    if (proofMode)
        AddBool(b, QStringLiteral("mittlere-Waermedurchgangskoeffizienten"), d.NachweisMeanU);
    Add(b, QStringLiteral("Transmissionswaermesenken"), Num(d.Qt, 0));
    Add(b, QStringLiteral("Luftdichtheit"), d.AirTightness);
    AddZonen(b, d.Zones);
    // The result of the heating step is an input of the hot-water step below, so the heating
    // system has to be written first.
    const bool environmental = AddHeizsystem(b, edition, d.Systems);
    Add(b, QStringLiteral("Pufferspeicher-Nenninhalt"), Num(d.fPufferVolumen, 0));
    Add(b, QStringLiteral("Auslegungstemperatur"), AuslegungstemperaturText(d.MaxHKTemp));
    AddBool(b, QStringLiteral("Heizsystem-innerhalb-Huelle"), !d.bHeizungAussen);
    AddWarmwasserbereitungssystem(b, d.Systems, environmental);
    Add(b, QStringLiteral("Trinkwarmwasserspeicher-Nenninhalt"), Num(d.fWWSpeicherVolumen, 0));
    AddBool(b, QStringLiteral("Trinkwarmwasserverteilung-Zirkulation"), d.bWWZirkulation);
    AddKaelteanlage(b, d.Systems);
    // The small constant keeps the shares defined for a building without cooling: both are 0.
    const double a = d.AirHandlingCooling, r = d.RoomCooling;
    // With 30000 for air handling and 10000 for room cooling the two shares come out as 75 and 25.
    Add(b, QStringLiteral("Deckungsanteil-RLT-Kuehlung"), Num(100.0 * a / (a + r + 0.00001), 0));
    Add(b, QStringLiteral("Deckungsanteil-Direkte-Raumkuehlung"), Num(100.0 * r / (a + r + 0.00001), 0));
    AddRLTSystem(b, d.Systems);
    Add(b, QStringLiteral("Automatisierungsgrad"), AutomationClassLetter(d.AutomationClass));
    Add(b, QStringLiteral("Automatisierungsgrad-Technisches-Gebaeudemanagement"), QStringLiteral("C"));
    Add(b, QStringLiteral("angerechneter-lokaler-erneuerbarer-Strom"), Num(d.Qp_pv / an, 0));
    AddBool(b, QStringLiteral("Innovationsklausel"), false);
    AddBool(b, QStringLiteral("Quartiersregelung"), false);
    for (const auto& [name, value] : DemandLimitElements(d.Limits))
        Add(b, name, value);
    AddEnergietraegerListe(b, d.Carriers, d.Systems.UseOwnBiogas, an);
    // Credited on-site electricity beyond the electricity part raises the heat part.
    const double p = d.CreditedElectricity;
    // The credit p is moved from the electricity part to the heat part, so both still add up to
    // the total as long as neither is cut off at 0. With Qe 10000, Qbstrom 3000, p 1000 and an
    // area of 100 the values are 80, 20 and 100.
    Add(b, QStringLiteral("Endenergiebedarf-Waerme-NGF"), Num(Positive((d.Qe - d.Qbstrom + p) / an), 2));
    Add(b, QStringLiteral("Endenergiebedarf-Strom-NGF"), Num(Positive((d.Qbstrom - p) / an), 2));
    Add(b, QStringLiteral("Endenergiebedarf-Gesamt-NGF"), Num(d.Qe / an, 2));
    Add(b, QStringLiteral("Primaerenergiebedarf-NGF"), Num(d.Qp / an, 2));
    AddBool(b, QStringLiteral("Ein-Zonen-Modell"), d.NWGVereinfacht);
    AddBool(b, QStringLiteral("Vereinfachte-Datenaufnahme"), d.DENAMode == QStringLiteral("2") && d.Limits.Aenderung);
    AddBool(b, QStringLiteral("Vereinfachungen-18599-1-D"), false);
    if (edition.Geg2024Groups) {
        AddBool(b, QStringLiteral("Anteil-an-Waermeenergiebedarf-Berechnung"), true);
        AddBool(b, QStringLiteral("Weitere-Eintraege-und-Erlaeuterungen-in-der-Anlage"), false);
        AddErneuerbareEnergien(b, edition, d.Renewable);
    } else if (proofMode && !d.Limits.Aenderung && !d.NoEEG) {
        AddErneuerbareEnergien(b, edition, d.Renewable);
    } else {
        // AddErneuerbareEnergien writes this same element itself for the earlier editions when the
        // tightened entry is unused, so it is set here just for the cases that skip that call.
        AddBool(b, QStringLiteral("nicht-verschaerft-nach-GEG-34"), true);
    }
    if (proofMode && !d.Limits.Aenderung)
        AddBool(b, QStringLiteral("Sommerlicher-Waermeschutz"), d.CheckSoWS);
    return b;
}
