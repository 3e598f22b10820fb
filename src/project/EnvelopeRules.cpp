/*
 * Works out what the pages for elements, windows, build-ups and constructions show: cell texts,
 * footer sums, captions, visibility and filter strings. AssignElementRoom is the exception that
 * writes, to the element and to its windows. A cell and its column's footer follow the same cases,
 * but the cell searches for its build-up or construction directly while the footer uses an index
 * from RowsByID, so a changed case has to be changed for both. A missing build-up or construction
 * leads to an empty text or to 0, not to an error.
 */
#include "project/EnvelopeRules.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/TabellenHelfer.h"
#include "platform/db/MemTable.h"
#include "platform/os/Helpers.h"
#include "platform/os/Numbers.h"

#include <QHash>

namespace {

// The literals hold umlauts and signs such as ², so their bytes have to be read as UTF-8.
QString S(const char* text) { return QString::fromUtf8(text); }

const QString kID = QStringLiteral("ID");

// The row of a table with the identity held in a field of another row; invalid for a null.
TRowRef RowOf(const TMemTable* table, const QVariant& id)
{
    // A null would turn into 0 in toInt and start a search for a row with ID 0.
    if (!table || id.isNull())
        return {};
    return RowWithID(*table, id.toInt());
}

// The stored rows of a table by identity, the first of each as RowWithID finds it: a sum over
// all elements or windows looks their build-ups up here instead of walking the build-up table
// once per row, which made a footer of a large project quadratic.
QHash<int, TRowRef> RowsByID(const TMemTable& table)
{
    QHash<int, TRowRef> rows;
    // Without a store the index stays empty, and every lookup in it gives an invalid row.
    if (!table.HasStore())
        return rows;
    const int field = table.Store().Fields().IndexOf(kID);
    // All stored rows are entered, not just the visible ones, because a window may refer to a
    // build-up that a filter hides. With two rows of ID 7 the first one stays.
    for (const TRowRef& row : table.Store().AllRows())
        if (!row.IsNull(field) && !rows.contains(int(row.AsInteger(field))))
            rows.insert(int(row.AsInteger(field)), row);
    return rows;
}

TRowRef RowIn(const QHash<int, TRowRef>& rows, const QVariant& id)
{
    // An ID that is not in the index also gives an invalid row, as value() then returns a default
    // one.
    return id.isNull() ? TRowRef{} : rows.value(id.toInt());
}

const char* const Relevant = "\r\n(nur für Belichtungsberechnung relevant, siehe Programmhilfe!)";

}  // namespace

// --- Elements ------------------------------------------------------------------------------

bool BStrichShown(int aufbauID, const TMemTable* aufbau, const TMemTable* bauteilTyp)
{
    const TRowRef construction = RowWithID(aufbau, aufbauID);
    if (!construction.IsValid() || !bauteilTyp)
        return false;
    // The number tested below is not the construction's Bauteiltyp itself but the Typ of the row
    // found by it. A Bauteiltyp of 12 leads to the row with "Nr." 12; if its Typ is 6 the edit is
    // shown, if it is 5 it is not.
    const TRowId typ = bauteilTyp->Lookup(S("Nr."), {construction.Value(S("Bauteiltyp"))});
    if (typ == NoRow)
        return false;
    const int t = bauteilTyp->Store().RowRef(typ).Value(S("Typ")).toInt();
    return t == 4 || t == 6 || t == 7 || t == 9;
}

bool AssignElementRoom(TMemTable& elements, const TMemTable* rooms, TMemTable* windows)
{
    const QString zoneField = S("Zone innen");
    bool zoneChoice = true;
    const int roomID = IntOf(elements, S("RoomID"));
    // A RoomID below 1 means no room: the zone stays as it is and the user may choose it.
    if (roomID >= 1) {
        const TRowRef room = RowWithID(rooms, roomID);
        if (room.IsValid()) {
            zoneChoice = false;
            const QVariant zone = room.Value(S("Zone"));
            // Compared first, so an element that already has the room's zone is not put into edit.
            // Nothing here posts the element; that is left to the caller.
            if (elements.FieldByName(zoneField).Value() != zone) {
                TProjektDokument::KbmEdit(elements);
                elements.FieldByName(zoneField).SetValue(zone);
            }
        } else {
            TProjektDokument::KbmEdit(elements);
            // Only the link to the vanished room goes. The zone last taken from it stays, and the
            // choice is enabled again.
            elements.FieldByName(S("RoomID")).Clear();
            elements.FieldByName(S("IsOwnedByRoom")).SetAsBoolean(false);
        }
    }
    if (windows) {
        // Lives until the end of this block, so the cursor moves and posts below, including the
        // return to the old row, run without the table's handlers.
        TDetachedEvents quiet(*windows);
        const int id = IntOf(elements, kID);
        const QVariant room = elements.FieldByName(S("RoomID")).Value();
        const QVariant zone = elements.FieldByName(zoneField).Value();
        // The IDs are collected before the first write, so no post changes the table while its
        // rows are being walked.
        QList<int> inElement;
        const int host = windows->FieldIndex(S("BauteilNr"));
        const int windowID = windows->FieldIndex(kID);
        for (const TRowRef& row : windows->Rows(rsAllRows))
            if (!row.IsNull(host) && row.Value(host).toInt() == id)
                inElement.append(row.Value(windowID).toInt());
        // The cursor is shared with other users of the table and the loop moves it, so its row is
        // kept for the return. An empty table has none.
        const TRowId keep = windows->IsEmpty() ? NoRow : windows->CurrentRowId();
        for (int w : inElement) {
            // The walk above covers all rows; one that Locate does not reach is skipped, or the
            // edit would hit another window.
            if (!windows->Locate(kID, w))
                continue;
            windows->Edit();
            windows->FieldByName(S("RoomID")).SetValue(room);
            windows->FieldByName(S("Zone Von")).SetValue(zone);
            windows->Post();
        }
        if (keep != NoRow)
            windows->GotoBookmark(keep);
    }
    return zoneChoice;
}

QString ElementZoneFilter(int zone)
{
    // Zone 5 gives "[Zone innen] = 5", zone 4 an empty filter. The brackets are needed because the
    // field name contains a space.
    return zone > 4 ? S("[Zone innen] = ") + QString::number(zone) : QString();
}

QString ElementAreaHint(const TRowRef& element)
{
    if (!element.IsValid())
        return {};
    // A row without the column or with a null gets no hint. -0.004 still passes as zero, while
    // -0.01 brings the hint.
    const int anetto = element.FieldIndex(S("Anetto"));
    // Below what the grid shows as 0,00: a rounding remainder is no fault.
    if (anetto < 0 || element.IsNull(anetto) || element.AsFloat(anetto) >= -0.005)
        return {};
    return S("Die Fenster sind größer als die Fläche des Bauteils.");
}

QString LightingZoneFilter(int zone)
{
    return zone > 4 ? S("Zone = ") + QString::number(zone) : QString();
}

// --- Windows -------------------------------------------------------------------------------

namespace {

TWindowFromBuildUp WindowWithBuildUp(const TRowRef& window, const TRowRef& build)
{
    TWindowFromBuildUp w;
    // Set before the build-up is checked, so callers can tell a standard window without its
    // build-up, whose cell stays blank, from a window with values of its own.
    w.standard = window.Value(S("UseStandardUw")).toBool();
    w.found = build.IsValid();
    if (!w.found)
        return w;
    w.buildUpArea = build.Value(S("CalcFlaechenType")).toInt() == 2;
    w.flaeche = build.Value(S("Flaeche")).toDouble();
    w.uw = build.Value(S("Uw")).toDouble();
    return w;
}

}  // namespace

TWindowFromBuildUp WindowFromBuildUp(const TRowRef& window, const TMemTable& fAufbau)
{
    if (!window.IsValid())
        return {};
    return WindowWithBuildUp(window, RowOf(&fAufbau, window.Value(S("AufbauID"))));
}

QString WindowGesamtText(const TRowRef& window, const TMemTable& fAufbau)
{
    const TWindowFromBuildUp w = WindowFromBuildUp(window, fAufbau);
    if (w.standard && !w.found)
        return QString();
    // A build-up area of 1.5 with a Faktor of 4 shows 6 with two decimals. A standard window whose
    // build-up has another area kind falls through to its own Gesamtflaeche.
    if (w.standard && w.buildUpArea)
        return FormatFloat(w.flaeche * window.Value(S("Faktor")).toInt(), 2);
    // A null stays a blank cell and does not appear as a zero area.
    const QVariant own = window.Value(S("Gesamtflaeche"));
    return own.isNull() ? QString() : FormatFloat(own.toDouble(), 2);
}

QString WindowUwText(const TRowRef& window, const TMemTable& fAufbau)
{
    const TWindowFromBuildUp w = WindowFromBuildUp(window, fAufbau);
    if (w.standard && !w.found)
        return QString();
    // A window on the standard Uw is calculated with its build-up's Uw whatever the area kind;
    // its own Uw stays unwritten (0) and must not be shown in its place.
    if (w.standard)
        return FormatFloat(w.uw, 2);
    const QVariant own = window.Value(S("Uw"));
    return own.isNull() ? QString() : FormatFloat(own.toDouble(), 2);
}

double WindowAreaSum(const TMemTable& windows, const TMemTable& fAufbau)
{
    double sum = 0;
    const QHash<int, TRowRef> builds = RowsByID(fAufbau);
    // Only visible rows count, so the footer follows the grid's filter.
    for (const TRowRef& row : windows.Rows(rsVisible)) {
        const TWindowFromBuildUp w = WindowWithBuildUp(row, RowIn(builds, row.Value(S("AufbauID"))));
        // The cell of such a window is blank, so it adds nothing here either. The other cases have
        // to match WindowGesamtText.
        if (w.standard && !w.found)
            continue;
        if (w.standard && w.buildUpArea)
            sum += w.flaeche * row.Value(S("Faktor")).toInt();
        else
            sum += row.Value(S("Gesamtflaeche")).toDouble();
    }
    // Unrounded values are added: two windows of 1.004 each show 1.00, but their sum of 2.008
    // shows as 2.01.
    return sum;
}

QString WindowAreaSumText(double sum) { return FormatFloatGrouped(sum, 2) + S(" m²"); }

namespace {

double ElementLCAWith(const TRowRef& element, const TRowRef& construction, TElementLCA which)
{
    if (!construction.IsValid())
        return 0;
    // An Anetto of 20 and a GWP of 1.5 give 30. A net area below zero enters with its sign and
    // lowers the sum.
    return element.Value(S("Anetto")).toDouble() * construction.Value(which == elGWP ? S("GWP") : S("PENRT")).toDouble();
}

}  // namespace

double ElementLCA(const TRowRef& element, const TMemTable& aufbau, TElementLCA which)
{
    return ElementLCAWith(element, RowWithID(aufbau, element.Value(S("AufbauID")).toInt()), which);
}

QString ElementLCAText(const TRowRef& element, const TMemTable& aufbau, TElementLCA which)
{
    return FormatFloat(ElementLCA(element, aufbau, which), 1);
}

double ElementLCASum(const TMemTable& elements, const TMemTable& aufbau, TElementLCA which)
{
    double sum = 0;
    const QHash<int, TRowRef> constructions = RowsByID(aufbau);
    // A construction missing from the index comes back as an invalid row, which ElementLCAWith
    // counts as 0.
    for (const TRowRef& row : elements.Rows(rsVisible))
        sum += ElementLCAWith(row, constructions.value(row.Value(S("AufbauID")).toInt()), which);
    return sum;
}

QString ElementLCASumText(double sum, TElementLCA which)
{
    return FormatFloatGrouped(sum, 1) + (which == elGWP ? S(" kg/a") : S(" kWh/a"));
}

bool WindowSheetLabelBlue(bool memoUsed, const TRowRef& window, const TMemTable& fAufbau)
{
    if (!memoUsed)
        return false;
    const TWindowFromBuildUp w = WindowFromBuildUp(window, fAufbau);
    // A standard window whose build-up is missing keeps the blue label, as buildUpArea is then
    // false.
    return !(w.standard && w.buildUpArea);
}

TWindowGeoLayout WindowGeoLayout(int glazingType, bool nonResidential)
{
    TWindowGeoLayout l;
    const QString relevant = S(Relevant);
    // Types 3 and 4 are the roof lights, which use all four fields. They are placed by x and y,
    // other windows by sill height and distance from the start of the wall.
    if (glazingType == 3 || glazingType == 4) {
        l.captions = {S("w Oberlicht [m]"), S("h Oberlicht [m]"), S("y Oberlicht [m]"), S("x Oberlicht [m]")};
        l.hints = {S("Breite des Oberlichtes in Ost-West-Richtung [m]") + relevant,
                   S("Tiefe des Oberlichtes in Nord-Süd-Richtung [m]") + relevant,
                   S("Abstand des Oberlichtes y-Richtung (Nord) [m]") + relevant,
                   S("Abstand des Oberlichtes x-Richtung (Ost) [m]") + relevant};
        l.shown = {nonResidential, nonResidential, nonResidential, nonResidential};
    } else {
        // The third field has no use here: its texts are empty and it stays hidden even for
        // non-residential buildings.
        l.captions = {S("h Brüstung [m]"), S("h Fenster [m]"), QString(), S("x Fenster [m]")};
        l.hints = {S("Höhe Brüstung des Fensters ab OK FFB [m]") + relevant, S("Höhe des Fensters [m]") + relevant,
                   QString(), S("Abstand x des Fensters von Wandbeginn [m]") + relevant};
        l.shown = {nonResidential, nonResidential, false, nonResidential};
    }
    l.labelShown = nonResidential;
    return l;
}

bool RoofGeoLayout(int glazingType, TRoofGeoLayout& l)
{
    const QString t4 = S("\r\n(siehe DIN 18599 T4 Bild 11)");
    const QString t4s = S("\r\n(siehe DIN 18599 T4 Bild 12)");
    // True means the layout is to be applied, also for types without roof geometry, where the
    // default layout hides everything. An unknown type returns false and leaves l untouched.
    switch (glazingType) {
    case 0:
    case 1:
    case 2:
    case 5: l = TRoofGeoLayout{}; return true;
    case 3:
        l.captions = {S("h Lichtkuppel  [m]"), S("w"), S("as  [m]"), S("bs  [m]"), S("aRB  [m]"), S("bRB  [m]")};
        l.hints = {S("Höhe der Lichtkuppel/Lichtband") + t4,
                   S("Winkel der Lichtausbreitung des Oberlichtes") + t4,
                   S("Breite Oberlichtverglasung") + t4,
                   S("Länge Oberlichtverglasung") + t4,
                   S("Breite Rohbauöffnung Oberlicht") + t4,
                   S("Länge Rohbauöffnung Oberlicht") + t4};
        l.shown.fill(true);
        l.headerShown = true;
        return true;
    case 4:
        // Each roof-light case sets captions, hints, visibility and header, so nothing is left
        // from the type l described before. A shed roof uses the first three of the six fields.
        l.captions = {S("hw Shed  [m]"), S("w"), S("hg Shed  [m]"), QString(), QString(), QString()};
        l.hints = {S("Höhe der Shedkonstruktion") + t4s, S("Winkel der Shedflanke ohne Verglasung") + t4s,
                   S("Höhe der Shedverglasung") + t4s, QString(), QString(), QString()};
        l.shown = {true, true, true, false, false, false};
        l.headerShown = true;
        return true;
    default: return false;
    }
}

const QStringList& GlazingTypeNames()
{
    // The position in the list is the stored value, and the layout functions test 3 and 4 for the
    // roof lights. A new name can only go at the end.
    static const QStringList names{S("Zweifachverglasung"),          S("Dreifachverglasung"),
                                   S("Sonnenschutzglas"),            S("Oberlicht Lichtkuppel/-band"),
                                   S("Oberlicht Sheddach"),          S("Einfachverglasung")};
    return names;
}

// --- Constructions -------------------------------------------------------------------------

namespace {
QString RequirementPrefix(TBerechnungsModus mode)
{
    // The prefix ends with "and " so that the Typ condition can follow directly. An ID of exactly
    // 100 meets neither condition; modes other than these two do not restrict the ID.
    if (mode == modeGEGElements)
        return S("ID < 100 and ");
    if (mode == modeElementsKfW)
        return S("ID > 100 and ");
    return QString();
}
}  // namespace

QString RequirementFilter(TBerechnungsModus mode, int btNachweisTyp)
{
    // In modeGEGElements a btNachweisTyp of 3 gives "ID < 100 and Typ = 3"; in a mode without a
    // prefix it is just "Typ = 3".
    return RequirementPrefix(mode) + S("Typ = ") + QString::number(btNachweisTyp);
}

QString RequirementFilter2(TBerechnungsModus mode) { return RequirementPrefix(mode) + S("Typ = 7"); }

// --- Entry grids ---------------------------------------------------------------------------

TSortInfo HeaderClickSortInfo(const QString& field, bool ascendingBefore)
{
    // The flag has to be read before the grid sorts again, or the stored direction would be the
    // opposite one. A longer field name is cut without notice.
    return {field.left(40), std::uint8_t(ascendingBefore ? 2 : 1)};
}

bool RowDropAccepted(bool grouped, int selectedRows, bool filtered, bool overDataRow, bool targetIsFocused)
{
    // In a grouped or filtered grid, neighbours on the screen need not be neighbours in the table,
    // so a drop position would be ambiguous.
    return !grouped && selectedRows == 1 && !filtered && overDataRow && !targetIsFocused;
}

TGridDoubleClick GridDoubleClick(bool rooms, bool constructions, int panelWidth)
{
    // Tested first, so a wide constructions panel never reaches the other limits. Unscaled, a
    // width of 445 opens the panel there and 446 the editor.
    if (constructions && panelWidth > ScaleByDpi(445))
        return gdcOpenEditor;
    // Unscaled, the rooms page still opens its panel at 440 and does nothing at 441; the other
    // pages open theirs up to 445.
    if (rooms ? panelWidth <= ScaleByDpi(440) : panelWidth < ScaleByDpi(446))
        return gdcOpenPanel;
    return gdcNone;
}
