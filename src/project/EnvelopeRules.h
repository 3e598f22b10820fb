#pragma once
// The rules behind the envelope pages (constructions, elements, window build-ups, windows) and
// the entry grids of the project window, without their widgets.

#include "model/PrjInfo.h"
#include "model/PrjTypes.h"

#include <QString>
#include <QStringList>
#include <array>

class TMemTable;
class TRowRef;

// --- Elements ------------------------------------------------------------------------------

// The ground slab's B' edit is shown for component types whose Typ is 4, 6, 7 or 9: the
// element's construction (by AufbauID) is looked up, then its Bauteiltyp by "Nr.".
bool BStrichShown(int aufbauID, const TMemTable* aufbau, const TMemTable* bauteilTyp);

// A changed room of the element at the cursor of elements (RoomID): the element takes the
// room's zone, or loses a room that no longer exists, and every window of the variant in it
// (BauteilNr) takes the element's room and inside zone. Returns whether the inside-zone choice
// is enabled. windows is written without its handlers (the variant's calculation twin).
bool AssignElementRoom(TMemTable& elements, const TMemTable* rooms, TMemTable* windows);

// The list filter of the element and lighting-area choices of an element: only for a real
// zone (identity above 4); empty otherwise.
QString ElementZoneFilter(int zone);
QString LightingZoneFilter(int zone);

// The hint of an element row whose windows are larger than its area (a net area below zero),
// which the calculation would take as it is; empty for every other row.
QString ElementAreaHint(const TRowRef& element);

// --- Windows -------------------------------------------------------------------------------

// What a window takes from its build-up when it uses the standard Uw of a build-up whose area
// is the window's (CalcFlaechenType 2); found is false without such a build-up.
struct TWindowFromBuildUp {
    bool standard = false;  // UseStandardUw
    bool found = false;     // the build-up exists
    bool buildUpArea = false;  // found and CalcFlaechenType 2
    double flaeche = 0;     // the build-up's area
    double uw = 0;          // the build-up's Uw
};
TWindowFromBuildUp WindowFromBuildUp(const TRowRef& window, const TMemTable& fAufbau);
// The grid's "Gesamt [m²]" and "Uw [W/(m²K)]" of a window: the build-up's area times the count
// for a window on the build-up's area, the build-up's Uw for every window on the standard Uw;
// empty when that build-up is missing.
QString WindowGesamtText(const TRowRef& window, const TMemTable& fAufbau);
QString WindowUwText(const TRowRef& window, const TMemTable& fAufbau);
// The footer's area sum of the windows grid, and its text ("%.2n m²").
double WindowAreaSum(const TMemTable& windows, const TMemTable& fAufbau);
QString WindowAreaSumText(double sum);
// The life-cycle figures of an element per year: its net area times its construction's GWP
// (kg/a) or PENRT (kWh/a), which are per m² and year; 0 without a construction. The cell text
// has one decimal, the footer sums every element ("%.1n kg/a", "%.1n kWh/a").
enum TElementLCA { elGWP, elPENRT };
double ElementLCA(const TRowRef& element, const TMemTable& aufbau, TElementLCA which);
QString ElementLCAText(const TRowRef& element, const TMemTable& aufbau, TElementLCA which);
double ElementLCASum(const TMemTable& elements, const TMemTable& aufbau, TElementLCA which);
QString ElementLCASumText(double sum, TElementLCA which);
// The labels of the window area and the frame share are blue while their value comes from a
// sheet, except for a window that takes its area from its build-up.
bool WindowSheetLabelBlue(bool memoUsed, const TRowRef& window, const TMemTable& fAufbau);

// The geometry of a window for the daylight calculation, by the glazing type of its build-up:
// captions and hints of dbedtFGeo1 to dbedtFGeo4 and which are shown.
struct TWindowGeoLayout {
    std::array<QString, 4> captions;
    std::array<QString, 4> hints;
    std::array<bool, 4> shown{};
    bool labelShown = false;  // lblFGeo
};
TWindowGeoLayout WindowGeoLayout(int glazingType, bool nonResidential);

// The roof-light geometry of a window build-up (RoofGeo1 to RoofGeo6) by its glazing type;
// false for a value that changes nothing.
struct TRoofGeoLayout {
    std::array<QString, 6> captions;
    std::array<QString, 6> hints;
    std::array<bool, 6> shown{};
    bool headerShown = false;  // lblRoofGeo, lblRoofGeoGamma
};
bool RoofGeoLayout(int glazingType, TRoofGeoLayout& layout);
// The items of the glazing-type choice, by stored value 0 to 5.
const QStringList& GlazingTypeNames();

// --- Constructions -------------------------------------------------------------------------

// The filters of the requirement tables of the component proof by the calculation mode.
QString RequirementFilter(TBerechnungsModus mode, int btNachweisTyp);
QString RequirementFilter2(TBerechnungsModus mode);

// --- Entry grids ---------------------------------------------------------------------------

// The sort state a header click stores: the field name (at most 40 characters) and 2 when the
// column was sorted ascending at the time of the click, else 1.
TSortInfo HeaderClickSortInfo(const QString& field, bool ascendingBefore);
// Whether a dragged row may be dropped.
bool RowDropAccepted(bool grouped, int selectedRows, bool filtered, bool overDataRow, bool targetIsFocused);
// A double click on an entry grid: the detail panel narrower than the page's limit opens by
// its splitter; on the constructions page a wide panel opens the editor instead. The limits
// scale with the screen (446 pixels; rooms 440 or less; constructions wider than 445).
enum TGridDoubleClick { gdcNone, gdcOpenPanel, gdcOpenEditor };
TGridDoubleClick GridDoubleClick(bool rooms, bool constructions, int panelWidth);
