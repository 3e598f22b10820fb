#pragma once
// The editor of one systems row as a function: from the row, the type and function combos and
// how the rebuild was started to what the page shows (heading page, kind list, parent caption,
// visibilities, the twelve value-slot panels, the generated inputs, the enabled buttons) and
// which fields of the row the rebuild writes. The page applies the state to its controls.

#include "platform/os/Helpers.h"
#include "services/anlage2.h"

#include <QMap>
#include <array>
#include <functional>
#include <optional>

class TIniList;

struct TSlotPanel {
    bool visible = false;
    int wnr = 0;              // slot number n (the display's Tag); 0 for an unused panel
    QString caption;          // "Label [unit]"; a blank for an unused panel
    QString text;             // the long text, caption of the monthly-value window
    QString hint;
    QString field;            // "W" + n
    QString defaultText;      // the default value, "%.<Prec>f"; empty when none is known
    QString displayText;      // what the green display shows
    bool calc = false;        // twelve monthly values behind an ellipsis button
    bool readOnly = false;    // bRO: the default cannot be overridden
    bool showDisplay = false; // the green display lies over the value edit
    bool showButton = false;
};

struct TKomponentenQuelle {
    TAnlagenTabellen tabellen;
    const TMemTable* energie = nullptr;  // the variant's systems table; its current record is the row
    bool wohngebaeude = false;
    int typ = 0;                 // the combos; 0 when none is chosen
    int funktion = 0;
    bool editing = false;        // the row is edited or inserted
    bool comboFocused = false;   // cbTyp or cbFunktion has the focus (the user changed them)
    bool fromKindList = false;   // the kind list sent the rebuild (a new kind was chosen)
    QStringList carrierNames;    // by carrier number, index 0 unused
    // The default vector of the row; nullopt or an exception leaves the displays as they are.
    std::function<std::optional<TMonthValues>()> defaults;
};

struct TKomponentenZustand {
    QString page = QStringLiteral("00");
    QString heading;
    bool kindListVisible = false;
    QVector<TRowRef> kindList;
    bool inputsVisible = false;
    QVector<TEingabe> inputs;
    int subTyp = 0;
    // Fields the rebuild writes into the row, in order (a null clears).
    QVector<QPair<QString, QVariant>> changes;
    bool baujahrVisible = false;
    bool parentVisible = false;
    QString parentCaption;
    bool costsVisible = false;
    QString infoText;
    bool zonesVisible = false;
    int zonesTop = 556;  // 96 dpi; the page scales it
    std::array<TSlotPanel, 12> slots;
    bool geometryEnabled = false;
    bool catalogueEnabled = false;
    bool solarEnabled = false;
    bool copEnabled = false;
    bool useWPDataVisible = false;
    QString useWPDataCaption;
};

TKomponentenZustand RebuildKomponentenEditor(const TKomponentenQuelle& quelle);
// A new kind chosen while editing: the value slots cleared, the kind's default integers and
// switches.
QVector<QPair<QString, QVariant>> KindChoiceChanges(const TRowRef& art);
// The heat-pump kinds whose own measured data can be edited.
bool HeatPumpDataKind(int typ, int funktion, int subTyp);
// The hint of a value slot: its text, unit and range.
QString AnlagenSlotHint(const TRowRef& slot);

// The ribbon twins of the page's buttons by name ("COP Wärmepumpe", "Simulation Solaranlage",
// "Geometrie", the two catalogue buttons), enabled as the page's own buttons are for the row.
QMap<QString, bool> TechnikRibbonButtons(const TKomponentenZustand& zustand);

// Writes the rebuild's changes into the row of the table (which must edit or insert it).
void ApplyKomponentenChanges(TMemTable& energie, const TKomponentenZustand& zustand);

// The smallest free automatic name type name + " - " + function name + " " + n among the rows.
QString AutomaticName(const TMemTable& energie, int typ, int funktion);

// The rows a parent lookup with this tag offers (Typ and Funktion of the row for tag 0); an
// empty predicate lists every row.
TRowPredicate ParentFilter(int tag, int typ, int funktion);

// --- Value slots ----------------------------------------------------------------------------

// Entering the green display hides it (so the value edit takes the focus) for a free slot.
bool SlotDisplayHidesOnEnter(const TSlotPanel& slot);
// Leaving the value edit with this text shows the display again.
bool SlotDisplayShowsOnExit(const QString& valueText);

enum TMonatswertErgebnis { mwOK = 1, mwAbbruch = 2, mwLoeschen = 3 };
struct TMonatswertAenderung {
    bool change = false;         // the row goes into edit mode and takes the INI text
    QString list;                // the new MonthlyValuesList
    QVariant value;              // the new value of the slot's field (1 or null)
    QString displayText;
};
// What the monthly-value window's result does to slot n of the row.
TMonatswertAenderung MonatswertErgebnis(int result, const TIniList& list);
QString MonatswertSection(int wnr);  // "W" + n

// --- Zone assignment list -------------------------------------------------------------------

// The items' tags: 1 "Beheizt (extern)", 2 "Unbeheizt (extern)", then the zone IDs.
bool ZoneChecked(const QString& zoneList, int tag);
// ";" + tag + ";" for each checked item in list order; only ";" while the list is hidden.
QString ZoneListText(const QVector<int>& tags, const QVector<bool>& checked, bool visible = true);
// Checking an external item unchecks every other item; checking a zone unchecks both externals.
void ApplyZoneCheck(const QVector<int>& tags, QVector<bool>& checked, int index);
