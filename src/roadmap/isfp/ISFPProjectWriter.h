#pragma once
// The roadmap file "iSFP-Projekt" that the print application lays out: its root and the groups
// that describe the project and the building (header, owner, consultant, building, texts of the
// present state, user hints, documentation, pictures, heat networks); the result groups (systems,
// balance, key values, carriers, economics, measure packages) come from ISFPGruppen.

#include "platform/os/Settings.h"
#include "platform/xml/XmlWriter.h"

#include <QDate>
#include <QString>
#include <functional>

class TMemTable;
class TProjektDokument;

struct TISFPSchreibEingabe {
    // The project; the efficiency-level correction of the packages writes to its variant table.
    TProjektDokument* Dokument = nullptr;
    QString SoftwareVersion;  // major.minor.release of the program file
    QDate Datum;              // "ausstelldatum"; invalid: today
    // The text of a settings row; default: the program's settings.
    std::function<QString(TSettingRowId)> Einstellung;
    // A hint for the user (caption "Hinweis"); default: the prompt.
    std::function<void(const QString&)> Hinweis;
    // The component-type catalogue with the roadmap's limits; nullptr: none.
    const TMemTable* BauteilTypen = nullptr;
    // The catalogue of the principle sketches; nullptr: none.
    const TMemTable* Prinzipskizzen = nullptr;
    // A line for the message pane; default: MOut.
    std::function<void(int level, const QString& text)> Meldung;
    // Called once before the first efficiency level of a variant is corrected.
    std::function<void()> VorKorrektur;
};

// The byte-limited free text of the file: empty becomes "x" unless allowEmpty.
QString ISFPText(int bytes, const QString& text, bool allowEmpty = false);
// "bafa_vorgangs_nr": six digits get "00" in front.
QString ISFPVorgangsNr(const QString& fieldText);
// "briefanrede": salutation and name, limited to 90 bytes, then ",".
QString ISFPBriefanrede(const QString& salutation, const QString& name);
// "rechtsGrundlage" by the law version.
QString ISFPRechtsGrundlage(int gegMode);

// Builds the document into xml. False with a German message when a picture file of the settings
// exists but is no readable picture: the export ends then.
bool WriteISFPProject(TXmlWriter& xml, const TISFPSchreibEingabe& in, QString* error);

// The debug mode's check of a written roadmap file against the print application's schema
// "iSFPProjekt.xsd" in the user's schema folder: the message for the message pane ("nicht
// geprüft" without the schema).
QString ValidateISFPFile(const QString& fileName);
