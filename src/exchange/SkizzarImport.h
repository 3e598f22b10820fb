#pragma once
// The building model of S-Kizzar into the base data of a project: zones, rooms, lighting areas,
// constructions, elements and windows, keyed in their GUID fields so that a re-import finds its
// rows again. The user chooses the entries in a tree that the caller shows; the import itself
// runs headless.

#include "exchange/SkizzarModel.h"

#include <QString>

#include <functional>
#include <vector>

class TMemTable;
class TProjektDokument;

enum TSkKnotenArt { skZone, skBauteil, skOeffnung, skInnenbauteil };

// One entry of the selection tree.
struct TSkKnoten {
    int parent = -1;  // index of the parent node; -1 for a zone
    TSkKnotenArt art = skZone;
    QString bezeichnung, nutzung, zone, raum, typ, guid;
    bool exists = false;    // drawn in red
    bool interior = false;  // selectable only with the interior option
};

struct TSkOptionen {
    bool replace = true;            // "bestehende Einträge durch Importierte ersetzen"
    bool roomImport = false;        // "Räume importieren"
    bool interiorImport = false;    // "Innenbauteile beheizter Zonen importieren"
    bool segmentation = true;       // "Flächenberechnung importieren"
    bool deleteUnusedFaces = true;  // "bei Reimport nicht mehr vorkommende Flächen und Fenster löschen"
    bool deleteFaces = false;       // "bestehende Bauteile und Fenster komplett löschen "
    bool lightingImport = false;    // "Beleuchtungsbereiche importieren"
    bool doorsToWalls = false;      // "Außentüren bei den Bauteilen importieren"
    bool useRefNr = true;           // "Referenznummern im Namen verwenden"
};

// What the user is offered: the nodes in tree order (a parent before its children) and the
// options as they start.
struct TSkAngebot {
    bool nwg = false;  // the room and lighting options are offered
    std::vector<TSkKnoten> knoten;
    TSkOptionen optionen;
};

// Shows the offer. true for "OK" with checked[i] true where node i is fully checked and the
// options as the user left them; false for any other answer.
using TSkAuswahl = std::function<bool(const TSkAngebot& angebot, std::vector<bool>& checked, TSkOptionen& optionen)>;

struct TSkizzarZaehler {
    bool importiert = false;  // false: the user cancelled in the tree
    int zonen = 0, bauteile = 0, fenster = 0, aufbauten = 0, faufbauten = 0, raeume = 0, beleuchtung = 0;
    int geloeschteBauteile = 0, geloeschteFenster = 0;
};

// Imports the model into variant 0 through its calculation twins. userProfiles is the catalogue's
// usage-profile list (strName, strObjectID); without it non-residential zones keep their profile.
// Conversion errors raise EConvertError; the rows written until then stay.
TSkizzarZaehler SkizzarImport(TProjektDokument& doc, const TSkizzarModel& model, const TMemTable* userProfiles,
                              const TSkAuswahl& auswahl);

// The summary the import shows with the caption "Hinweis".
QString SkizzarImportSummary(const TSkizzarZaehler& z, bool nwg);

// The room text of the room CAD view from the room's floor plan; empty when the room has no
// Polygon. newId gives the project identities of the walls.
QString SkizzarRoomText(const TSkRoom& room, const std::function<int()>& newId);

// The area sheet lines of a Segmentation (empty when it has neither parts nor a formula);
// existing lines are numbered on; count is the element's number of openings. area is the
// owner's Area attribute for the formula form.
QString SkizzarAreaSheet(const TSkSegmentation& s, const QString& area, int existingLines, int count);
