#pragma once
// The rules behind the displays and defaults of the zones, lighting and summer-proof pages,
// without their widgets.

#include <QString>

// The element info text ID ";" type of the kernel's result objects; a text without ";" or with
// a non-number raises EConvertError.
int GetElementID(const QString& strInfo);
int GetElementType(const QString& strInfo);

// The ground slab's characteristic dimension B' = A / (0,5 P); false (nothing to write) unless
// both the slab area and the perimeter are above minimum.
bool GroundSlabB(double aBoden, double pBoden, double minimum, double& bBoden);
// The default air change of a mechanical ventilation.
QString NmechDefaultText(bool demandControlled);
// The DIN version whose partial-heating default depends on the floor area per dwelling.
extern const QString DinVersion2025;
// The default of atb for a zone; false when it cannot be computed (no dwellings).
bool AtbDefaultText(const QString& dinVersion, double angf, int dwellings, QString& text);
// The net air volume of a residential zone from its gross volume; empty when the building's
// air volume is computed otherwise or the project is not residential.
QString NetAirVolumeText(bool residential, int calcBuildingAirVolume, double volumen, int fullStoreys);

// The column "Fc1" to "Fc4" of the shading-factor table for a window's glazing.
QString ShadingFactorColumn(int glazingType, double g);

// What the lighting page shows for a daylight method (0 to 3).
struct TDaylightLayout {
    bool depthAndArea = false; // depth label pair, depth edit, area edit
    bool roomHeight = false;
    bool parapetAndLintel = false;
    bool byRoom = false; // the choice lists rooms (RoomID) instead of zones (Zone)
};
TDaylightLayout DaylightLayout(int operationMode);

// A double click on the lighting tree: while the detail panel (the page's scroll box) is narrow
// it opens the panel; on a wide panel a lighting area (node kind 1) opens its element assignment,
// any other node nothing.
enum TLichtBaumDoppelklick { lbdNone, lbdOpenPanel, lbdAssign };
TLichtBaumDoppelklick LichtBaumDoppelklick(int nodeKind, int panelWidth);

// What the lighting page shows for the artificial-lighting method by its item position
// (0 "Tabellenverfahren", 1 "externe Fachplanung", 2 "Bestandsleuchten"); false for no item.
struct TArtificialLightingLayout {
    bool lampTypes = false;
    bool power = false;
    bool existingLuminaires = false;
    QString powerSuffix;
    QString powerHint;
};
bool ArtificialLightingLayout(int position, TArtificialLightingLayout& layout);

class TMemTable;
// Writes the shading factor of window slot n (1 to 4) of the summer-proof room being edited from
// its shading type's row of the shading-factor table, by the glazing of the window's build-up.
// False, with nothing written, when the room is not being edited, the type is the own value (2),
// or the type, the window or its build-up cannot be found.
bool ApplyShadingFactor(TMemTable& raum, int n, const TMemTable& fcLookup, const TMemTable& calcFenster,
                        const TMemTable& calcFAufbau);
