// The detail panels of the zones, rooms, lighting and summer-proof pages of the project window
// and the handlers that follow their fields.

#include "project/ui/Projekt.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/TabellenHelfer.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBNavigator.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/PrintPreview.h"
#include "sheet/EntryRules.h"
#include "project/ui/BBer.h"
#include "project/ui/PagePanel.h"
#include "results/Sommer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Searches all descendants of root and returns null if the name is missing or belongs to another
// widget type, which is why callers test the result.
template <class T>
T* named(QWidget* root, const char* name)
{
    return root->findChild<T*>(S(name));
}

void showRow(QWidget* root, const char* name, bool visible) { ShowPanelRow(root, S(name), visible); }

// Calls its action on a mouse press on the widget it watches.
class TPressFilter : public QObject {
public:
    // The parent owns the filter. Passing the watched widget as parent makes both end together.
    TPressFilter(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        // Returning true afterwards consumes the press, so the widget's own press handler does not
        // run. Other events, double clicks included, take the normal path.
        m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

QLabel* labelOf(QWidget* root, const char* name) { return PanelLabelOf(root, S(name)); }

}  // namespace

// Collects what a sheet calculation needs from the window. The result holds addresses of the
// window's parser and the document's project table, so it is valid only as long as both exist;
// without a document just the parser is filled in.
TSpreadUmgebung TfrmProjekt::spreadUmgebung()
{
    TSpreadUmgebung u;
    u.parser = &m_parser;
    if (m_doc) {
        u.MeinFile = m_doc->MeinFile;
        u.projektRecord = &m_doc->PTabellen->ProjektTabelle;
    }
    return u;
}

// Target of the sheetClick hook in every panel built here; the tag tells the sheet code which
// entry was clicked. Nothing happens before the sheet fields exist or once the window is closing.
void TfrmProjekt::SpreadsheetClick(int tag)
{
    if (!m_sheetFields || CloseFlag)
        return;
    // The sheet evaluates with the project's parameters as they are now.
    m_parser.ParameterListe = m_doc->ParameterListe;
    TryDataAction([&] { m_sheetFields->CallSpreadsheet(tag); });
}

// Bundles the two callbacks a panel can raise: a click on a sheet entry and a modified control.
// The zone panel takes both, while the other panels below set only sheetClick. The lambdas capture
// this, so a panel must not raise them after the window is gone.
TPanelHooks TfrmProjekt::panelHooks()
{
    return {[this](int tag) { SpreadsheetClick(tag); },
            [this](int tag, const QString& name) {
                // The recalculation's scope goes by the control's Tag.
                if (m_modifiedTimer && !CloseFlag) {
                    // The sender lives on the stack and is passed by address, so it is valid only
                    // during this call.
                    const TModifiedSender sender{tag, name};
                    m_modifiedTimer->ModifiedEvent(&sender);
                }
            }};
}

// The object names in the table are what ties the panel to its code: the rest of the function and
// the two nmech handlers find the controls by name. Since most of those lookups tolerate null,
// renaming a row here switches its behaviour off without an error. The pcDisplay rows have no
// field and get their text from the dataChanged handler below.
QWidget* TfrmProjekt::zonenPanel(QWidget* parent)
{
    const TPanelHooks hooks = panelHooks();
    TDataSource* zonen = Source(S("ZonenDataSource"));
    QWidget* panel = BuildPagePanel(parent, zonen,
                                    {
                                        {"Bezeichnung", "Name der Zone", pcEdit, "dbedtZonen"},
                                        {nullptr, "Nettogrundfläche [m²]", pcSheetEdit, nullptr, 30},
                                        {nullptr, "Wohnfläche [m²]", pcSheetEdit, nullptr, 4},
                                        {nullptr, "Brutto-Volumen [m³]", pcSheetEdit, nullptr, 5},
                                        {nullptr, "Luftvolumen [m³]", pcSheetEdit, nullptr, 7},
                                        {nullptr, "Netto-Luftvolumen [m³]", pcDisplay, "cbedtV"},
                                        {"Anc", "gekühlte Nutzfläche der Zone [m²]", pcEdit, "dbedtAnc", 1},
                                        {"Ak", "Teilfläche der Zone, welche durch WLA belüftet wird [m²]", pcEdit,
                                         "dbedtAk", 1},
                                        {"UserProfile", "Nutzung", pcLookup, "dblcbNutzung"},
                                        {"DIN", "niedrig beh. (17°C)", pcCheck, "dbcbDIN"},
                                        {"DHWProfile", "Nutzungsrandbedingung für Warmwasserbedarf", pcLookup,
                                         "dblcbNutzungWW"},
                                        {"bRVIsDemandDepending", "Lüftungsanlage ist bedarfsgeführt", pcCheck,
                                         "dbcbRVIsDemandDepending"},
                                        {"nmechzul", "mechanischer Zuluft-Wechsel [1/h]", pcEdit, "dbedtnmech"},
                                        {nullptr, "Standardwert [1/h]", pcDisplay, "edtnmech"},
                                        {"PartialHeating", "Teilbeheizung berücksichtigen", pcCheck,
                                         "dbcbPartialHeating"},
                                        {"atb", "Verhältnis atb [-]", pcEdit, "dbedtAtb", 0, "lblAtb"},
                                        {nullptr, "Standardwert atb [-]", pcDisplay, "edtAtb"},
                                        {"BBoden", "B´ Bodenplatte [m]", pcEdit, "cxDBButtonEditBBoden"},
                                        {"WBZuschlag", "Wärmebrückenzuschlag", pcCombo, "dbcbWBZuschlag"},
                                        {nullptr, "extern ermittelter Wärmebrückenzuschlag", pcDisplay,
                                         "edtextWBZuschlag"},
                                    },
                                    hooks, S("pnlZoneDetails"));
    // The kernel's usage and hot-water profiles; their tables come with the catalogue
    // (bindCatalogueSources).
    SetPanelLookup(panel, "dblcbNutzung", addSource(S("UserProfilesDataSource")), "strObjectID", "strName");
    SetPanelLookup(panel, "dblcbNutzungWW", addSource(S("DHWProfilesDataSource")), "strObjectID", "strName");
    // B' of the ground slab from the slab's area and perimeter.
    if (auto* bBoden = named<TDBEdit>(panel, "cxDBButtonEditBBoden")) {
        // The action sits inside the edit at its right end, so the calculation is offered where
        // its result is stored.
        QAction* calc = bBoden->addAction(QIcon(), QLineEdit::TrailingPosition);
        calc->setObjectName(S("actBBer"));
        calc->setText(S("..."));
        connect(calc, &QAction::triggered, this, [this] {
            if (!CloseFlag)
                RunBBer(this, Source(S("ZonenDataSource")), S("BBoden"), 1);
        });
    }
    if (auto* wb = named<TDBComboBox>(panel, "dbcbWBZuschlag")) {
        // The second argument is the stored value and does not follow the display order: the third
        // entry stores 6 and the last one stores 3. Reordering the entries is harmless,
        // renumbering them changes what existing projects mean.
        wb->AddItem(S("0,10 W/m²K"), 1);
        wb->AddItem(S("0,05 W/m²K (Kat. A)"), 2);
        wb->AddItem(S("0,03 W/m²K (Kat. B)"), 6);
        wb->AddItem(S("0,15 W/m²K (Innendämmung)"), 4);
        wb->AddItem(S("Seite \"Wärmebrücken\""), 3);
    }
    // The default display of the mechanical air change: shown while the zone has no own value; a
    // click on it goes to the input.
    if (auto* nmech = named<QLineEdit>(panel, "edtnmech")) {
        // The display owns its filter. A press on it leads to edtnmechClick, and leaving the input
        // leads to dbedtnmechExit, which decides whether the default is shown again.
        nmech->installEventFilter(new TPressFilter(nmech, [this] { edtnmechClick(); }));
        if (auto* input = named<TDBEdit>(panel, "dbedtnmech"))
            connect(input, &QLineEdit::editingFinished, this, [this] { dbedtnmechExit(); });
    }
    // The displays follow the zone's fields; their errors leave them as they were.
    connect(zonen, &TDataSource::dataChanged, panel, [this, panel](int) {
        // The table is fetched anew on each signal instead of being captured, so the handler
        // follows the source if its table is exchanged. With panel as the context object, the
        // connection ends when the panel is destroyed.
        TMemTable* zone = Source(S("ZonenDataSource"))->DataSet();
        if (!m_doc || !zone || zone->RecordCount() == 0)
            return;
        // Returns null for a field the table does not have; each use below checks for that before
        // reading.
        auto value = [zone](const char* f) {
            const TField* field = zone->FindField(S(f));
            return field ? field : nullptr;
        };
        const TField* demand = value("bRVIsDemandDepending");
        // A missing demand field is treated like an unchecked one.
        if (auto* nmech = named<QLineEdit>(panel, "edtnmech"))
            nmech->setText(NmechDefaultText(demand && demand->AsBoolean()));
        const TMemTable& projekt = m_doc->PTabellen->ProjektTabelle;
        const TField* dwellings = projekt.FindField(S("AnzWE"));
        QString atb;
        // The text is replaced only if AtbDefaultText reports success; otherwise the previous one
        // stays. A project table without AnzWE passes 0 dwellings.
        if (auto* display = named<QLineEdit>(panel, "edtAtb");
            display && value("ANGF") &&
            AtbDefaultText(m_doc->strDINVersion, value("ANGF")->AsFloat(), dwellings ? dwellings->AsInteger() : 0, atb))
            display->setText(atb);
        const TField* calcVolume = m_doc->PTabellen->ProjektTabelle2.FindField(S("CalcBuildingAirVolume"));
        const TField* ng = m_doc->PTabellen->VariantenTabelle.FindField(S("NG"));
        // Needs the display and the zone's Volumen field. A missing CalcBuildingAirVolume or NG
        // passes 0 rather than blocking the display.
        if (auto* netto = named<QLineEdit>(panel, "cbedtV"); netto && value("Volumen"))
            netto->setText(NetAirVolumeText(m_doc->PrjMode == prjWG, calcVolume ? calcVolume->AsInteger() : 0,
                                            value("Volumen")->AsFloat(), ng ? ng->AsInteger() : 0));
        const TField* partial = value("PartialHeating");
        // The caption is enabled by partial heating or by either of the two modes, whatever the
        // checkbox says in those modes.
        if (QLabel* lbl = named<QLabel>(panel, "lblAtb"))
            lbl->setEnabled((partial && partial->AsBoolean()) || m_doc->Modus == modeFree ||
                            m_doc->Modus == modeExistingBuilding);
        const TField* wbKfW = m_doc->PTabellen->VariantenTabelle.FindField(S("WBKfW"));
        // The test is for null, not for zero: a stored WBKfW of 0 still counts as an external
        // supplement.
        const bool external = wbKfW && !wbKfW->IsNull();
        // The two rows are switched in opposition, so the user sees either the choice or the
        // external value, never both.
        showRow(panel, "dbcbWBZuschlag", !external);
        showRow(panel, "edtextWBZuschlag", external);
        if (external)
            if (auto* ext = named<QLineEdit>(panel, "edtextWBZuschlag"))
                ext->setText(FormatFloat(wbKfW->AsFloat(), 2));
    });
    return panel;
}

// Runs when editing of the air change ends and brings the default display back if the zone still
// has no value of its own. It is the counterpart of edtnmechClick, which hides that row. Without a
// panel or a current zone the visibility stays as it is.
void TfrmProjekt::dbedtnmechExit()
{
    QWidget* panel = findChild<QWidget*>(S("pnlZoneDetails"));
    TDataSource* source = Source(S("ZonenDataSource"));
    TMemTable* zone = source ? source->DataSet() : nullptr;
    if (!panel || !zone || !zone->Active() || zone->IsEmpty())
        return;
    const TField* own = zone->FindField(S("nmechzul"));
    // A table without the field is handled like an empty value: the default is shown. An entered 0
    // is not null and therefore hides it.
    showRow(panel, "edtnmech", !own || own->IsNull());
}

// Swaps the default display for the input. The focus moves first, so the display is not hidden
// while it might still hold it. If the user enters nothing, dbedtnmechExit shows the row again.
void TfrmProjekt::edtnmechClick()
{
    QWidget* panel = findChild<QWidget*>(S("pnlZoneDetails"));
    if (!panel)
        return;
    if (auto* input = named<TDBEdit>(panel, "dbedtnmech"))
        input->setFocus();
    showRow(panel, "edtnmech", false);
}

QWidget* TfrmProjekt::roomPanel(QWidget* parent)
{
    TPanelHooks hooks;
    // Only the sheet hook is set, so edits in this panel do not reach m_modifiedTimer through a
    // hook.
    hooks.sheetClick = [this](int tag) { SpreadsheetClick(tag); };
    QWidget* panel = BuildPagePanel(parent, Source(S("RoomDataSource")),
                                    {
                                        {"Bauteilname", "Bezeichnung des Raumes", pcEdit, "dbedtRoomBezeichnung"},
                                        {"Zone", "Zone", pcLookup, "dblcbRoomZone"},
                                        {nullptr, "Nettogrundfläche [m²]", pcSheetEdit, nullptr, 22},
                                        {nullptr, "Brutto-Volumen [m³]", pcSheetEdit, nullptr, 23},
                                        {nullptr, "Luftvolumen [m³]", pcSheetEdit, nullptr, 24},
                                        // The room's sketch becomes its walls, ceiling, floor and
                                        // windows once the row is posted with this set.
                                        {"UseConstructions", "Bauteile und Fenster werden aus Geometrie erzeugt",
                                         pcCheck, "dbcbRoomUseConstructions"},
                                        {"UseGeometry", "Volumen und Fläche werden verwendet", pcCheck,
                                         "dbcbRoomUseGeometry"},
                                    },
                                    hooks, S("pnlRoomDetails"));
    // The room stores the zone's ID and shows its Bezeichnung. The list comes from
    // ZonenDataSource2, not from the ZonenDataSource to which the zone panel is bound.
    if (auto* zone = named<TDBLookupComboBox>(panel, "dblcbRoomZone")) {
        zone->SetListSource(Source(S("ZonenDataSource2")));
        zone->SetKeyField(S("ID"));
        zone->SetListField(S("Bezeichnung"));
    }
    return panel;
}

// Builds the lighting panel and connects its two mode boxes to the handlers that show and hide the
// dependent rows. Both handlers work on the panel passed to them, as it may not yet be reachable
// from the window by name while it is being built.
QWidget* TfrmProjekt::beleuchtungPanel(QWidget* parent)
{
    TPanelHooks hooks;
    hooks.sheetClick = [this](int tag) { SpreadsheetClick(tag); };
    TDataSource* source = Source(S("BeleuchtungDataSource"));
    QWidget* panel = BuildPagePanel(
        parent, source,
        {
            {"Bezeichnung", "Bezeichnung des Beleuchtungsbereiches", pcEdit, "dbedtBeleuchtung"},
            {"OperationMode", "Tageslichtberechnung", pcCombo, "dbcbOperationMode"},
            {"Zone", "Zone", pcLookup, "dblcbBeleuchtungZoneRoom", 0, "lblZoneRoom"},
            {nullptr, "Nettogrundfläche des Raumes [m²]", pcDisplay, "edtBeleuchtungFlaecheRoom"},
            {"ATL", "a    [m]", pcEdit, "dbedtATL", 0, "lblATL1"},
            {"hR", "Raumhöhe [m]", pcEdit, "dbedthR", 0, "lblhR1"},
            {"hBr", "Brüstungshöhe [m]", pcEdit, "dbedthBr", 0, "lblhBr1"},
            {"hSt", "Sturzhöhe [m]", pcEdit, "dbedthSt", 0, "lblhSt1"},
            {nullptr, "Nettogrundfläche [m²]", pcSheetEdit, nullptr, 21},
            {"ArtificialLightingMode", "spezifische elektrische Bewertungsleistung", pcCombo,
             "dbcbArtificialLightingMode"},
            {"Lamp", "Lampenart", pcCombo, "dbcbLampType", 0, "lblLampType"},
            {"Lighting", "Beleuchtungsart", pcCombo, "dbcbLightingType", 0, "lblLightingType"},
            {"PExtern", "p      [W/m²]", pcEdit, "dbedtPExtern", 0, "lblPExtern"},
            {"LampType", "Art der bestehenden Leuchten", pcCombo, "dbcbLampReading", 0, "lblLampReading"},
            {nullptr, "Wartungswert der Beleuchtungsstärke [lx]", pcDisplay, "edtEM"},
            {nullptr, "Investitionskosten [€]", pcSheetEdit, nullptr, 20},
            {nullptr, "Gesamtkosten [€]", pcSheetEdit, nullptr, 29},
        },
        hooks, S("pnlBeleuchtungDetails"));
    if (auto* mode = named<TDBComboBox>(panel, "dbcbOperationMode")) {
        const char* const modes[] = {"Näherung Fensterband", "Näherung Einzelfenster", "rechteckiger Typraum",
                                     "raumweise Berechnung"};
        // Position and stored value are the same here, 0 to 3, which lets operationModeChange take
        // the box's index directly as the mode.
        for (int i = 0; i < 4; ++i)
            mode->AddItem(S(modes[i]), i);
        connect(mode, &QComboBox::currentIndexChanged, this, [this, panel](int i) { operationModeChange(panel, i); });
    }
    // Here position and stored value differ: position 0 stores 1, position 1 stores 0 and position
    // 2 stores 3. The handler receives the position, so a change in the order of these entries
    // must be matched in ArtificialLightingLayout.
    if (auto* artificial = named<TDBComboBox>(panel, "dbcbArtificialLightingMode")) {
        artificial->AddItem(S("Tabellenverfahren"), 1);
        artificial->AddItem(S("externe Fachplanung"), 0);
        artificial->AddItem(S("Bestandsleuchten"), 3);
        connect(artificial, &QComboBox::currentIndexChanged, this,
                [this, panel](int i) { artificialLightingModeChange(panel, i); });
    }
    // The suffix beside the power edit.
    if (QWidget* power = named<QWidget>(panel, "dbedtPExtern")) {
        auto* form = qobject_cast<QFormLayout*>(panel->layout());
        int row = -1;
        QFormLayout::ItemRole role;
        // Looks up the form row of the power edit so that the suffix can go directly beneath it:
        // an edit in row 12 puts the suffix in row 13. The lookup is used because the row depends
        // on the table above.
        form->getWidgetPosition(power, &row, &role);
        auto* suffix = new QLabel(panel);
        // The name is how artificialLightingModeChange finds the label, so the label has to exist
        // before that handler is called below.
        suffix->setObjectName(S("lblPExtern2"));
        form->insertRow(row + 1, QString(), suffix);
    }
    // The room's area is not a field of the lighting row, so it is looked up again whenever that
    // row or its data change.
    connect(source, &TDataSource::dataChanged, panel, [this, panel](int) { roomAreaDisplay(panel); });
    // The entries were added before the signals were connected, so no handler has run yet. These
    // calls apply the layout for position 0, whatever the row stores; a later change of either box
    // adjusts it.
    operationModeChange(panel, 0);
    artificialLightingModeChange(panel, 0);
    return panel;
}

// Adapts the panel to the daylight mode and switches one box between two jobs: choosing a zone,
// stored in Zone, or a room, stored in RoomID. The box is unbound first, then given its new list,
// and bound again last.
void TfrmProjekt::operationModeChange(QWidget* panel, int mode)
{
    auto* choice = named<TDBLookupComboBox>(panel, "dblcbBeleuchtungZoneRoom");
    // A combo box without a selection reports index -1; the panel then keeps its layout.
    if (!choice || mode < 0)
        return;
    choice->setEnabled(false);
    // Unbinding comes before the change of list because an ID from the zone list means nothing in
    // RoomID, and the reverse. While bound, the box could carry a key from one list into the other
    // field.
    choice->Bind(nullptr, QString());
    const TDaylightLayout layout = DaylightLayout(mode);
    showRow(panel, "dbedtATL", layout.depthAndArea);
    showRow(panel, "dbceBeleuchtungFlaeche", layout.depthAndArea);
    showRow(panel, "dbedthR", layout.roomHeight);
    showRow(panel, "dbedthBr", layout.parapetAndLintel);
    showRow(panel, "dbedthSt", layout.parapetAndLintel);
    if (QLabel* label = labelOf(panel, "dblcbBeleuchtungZoneRoom"))
        label->setText(layout.byRoom ? S("Raum") : S("Zone"));
    // List source, shown field and bound field must change together: rooms are shown by
    // Bauteilname, zones by Bezeichnung, and both are keyed by ID.
    if (layout.byRoom) {
        choice->SetListSource(Source(S("RoomLookupDataSource")));
        choice->SetListField(S("Bauteilname"));
    } else {
        choice->SetListSource(Source(S("ZonenDataSource2")));
        choice->SetListField(S("Bezeichnung"));
    }
    choice->SetKeyField(S("ID"));
    // Binding comes after list and key are set, so the stored ID can be matched against the right
    // list.
    choice->Bind(Source(S("BeleuchtungDataSource")), layout.byRoom ? S("RoomID") : S("Zone"));
    choice->setEnabled(true);
}

// Takes the position in the box, not the stored value, and shows the rows belonging to that kind
// of lighting data. It is called on a change of the box, once while the panel is built, and from
// artificialLightingModeShown.
void TfrmProjekt::artificialLightingModeChange(QWidget* panel, int position)
{
    TArtificialLightingLayout layout;
    // A position without a layout leaves the rows as they are.
    if (!ArtificialLightingLayout(position, layout))
        return;
    showRow(panel, "dbcbLampType", layout.lampTypes);
    showRow(panel, "dbcbLightingType", layout.lampTypes);
    showRow(panel, "dbedtPExtern", layout.power);
    // The suffix was inserted as a row of its own without a caption, so it is switched directly
    // and not through showRow. Its text and the edit's tooltip change with the mode because the
    // same power edit serves different inputs.
    if (auto* suffix = named<QLabel>(panel, "lblPExtern2")) {
        suffix->setVisible(layout.power);
        suffix->setText(layout.powerSuffix);
    }
    if (QWidget* power = named<QWidget>(panel, "dbedtPExtern"))
        power->setToolTip(layout.powerHint);
    showRow(panel, "dbcbLampReading", layout.existingLuminaires);
}

// Shows the floor area of the room that the current lighting row refers to. The area comes from
// the calculation's room table, not from the lighting row itself.
void TfrmProjekt::roomAreaDisplay(QWidget* panel)
{
    auto* display = named<QLineEdit>(panel, "edtBeleuchtungFlaecheRoom");
    TPrjTables2* set = activeSet();
    TMemTable* area = Source(S("BeleuchtungDataSource"))->DataSet();
    if (!display)
        return;
    // Starts empty and is written in any case, so a row without a room, an unknown RoomID or an
    // inactive room table clears the area of the previously shown row.
    QString text;
    if (set && area && area->RecordCount() > 0 && set->CalcRoomTabelle.Active()) {
        // A null or missing RoomID yields an invalid row reference, which the check below treats
        // like an ID that is not found.
        const TField* roomID = area->FindField(S("RoomID"));
        const TRowRef row = roomID && !roomID->IsNull() ? RowWithID(set->CalcRoomTabelle, roomID->AsInteger())
                                                        : TRowRef();
        if (row.IsValid())
            text = FormatFloat(row.Value(S("ANGF")).toDouble(), 2);
    }
    display->setText(text);
}

QWidget* TfrmProjekt::raumPanel(QWidget* parent)
{
    TPanelHooks hooks;
    hooks.sheetClick = [this](int tag) { SpreadsheetClick(tag); };
    QWidget* panel = BuildPagePanel(parent, Source(S("RaumDataSource")),
                                    {
                                        {"Bauteilname", "Raumbezeichnung", pcEdit, "dbeRaumBezeichnung"},
                                        {nullptr, "Netto-Grundfläche [m²]", pcSheetEdit, nullptr, 16},
                                        {"Bauteiltyp", "Bauart", pcCombo, "dbcbBauart"},
                                        {"NLuft2", "Nachtlüftung", pcCombo, "dbcbNachtlueftung"},
                                        {"bPassiveCooling", "passive Kühlung vorhanden", pcCheck,
                                         "dbcbPassiveCooling"},
                                        {"FID1", "Fenster 1", pcLookup, "dblcbFenster1"},
                                        {"Aw1", "Aw [m²]", pcEdit, "dbedtAw1"},
                                        {"FID2", "Fenster 2", pcLookup, "dblcbFenster2"},
                                        {"Aw2", "Aw [m²]", pcEdit, "dbedtAw2"},
                                        {"FID3", "Fenster 3", pcLookup, "dblcbFenster3"},
                                        {"Aw3", "Aw [m²]", pcEdit, "dbedtAw3"},
                                        {"FID4", "Fenster 4", pcLookup, "dblcbFenster4"},
                                        {"Aw4", "Aw [m²]", pcEdit, "dbedtAw4"},
                                        {"FcTyp1", "Sonnenschutz Fenster 1", pcLookup, "dbcbSonnenschutz1", 1},
                                        {"Fc1", "Fc", pcEdit, "dbedtFc1"},
                                        {"FcTyp2", "Sonnenschutz Fenster 2", pcLookup, "dbcbSonnenschutz2", 2},
                                        {"Fc2", "Fc", pcEdit, "dbedtFc2"},
                                        {"FcTyp3", "Sonnenschutz Fenster 3", pcLookup, "dbcbSonnenschutz3", 3},
                                        {"Fc3", "Fc", pcEdit, "dbedtFc3"},
                                        {"FcTyp4", "Sonnenschutz Fenster 4", pcLookup, "dbcbSonnenschutz4", 4},
                                        {"Fc4", "Fc", pcEdit, "dbedtFc4"},
                                    },
                                    hooks, S("pnlRaumDetails"));
    // The stored values start at 1, so position 0 stores 1; position and value must not be
    // exchanged here.
    if (auto* bauart = panel->findChild<TDBComboBox*>(S("dbcbBauart")))
        for (const auto& [value, text] : {std::pair{1, "leichte Bauart"}, {2, "mittlere Bauart"}, {3, "schwere Bauart"}})
            bauart->AddItem(QString::fromUtf8(text), value);
    // The stored value is the level itself, 0 to 2, and NachtlueftungName supplies the text for
    // it.
    if (auto* nacht = panel->findChild<TDBComboBox*>(S("dbcbNachtlueftung")))
        for (int stufe = 0; stufe <= 2; ++stufe)
            nacht->AddItem(NachtlueftungName(stufe), stufe);
    // The four window boxes share one list and differ only in the number in their name, so n = 3
    // sets up dblcbFenster3. The name must match the table above.
    for (int n = 1; n <= 4; ++n)
        SetPanelLookup(panel, ("dblcbFenster" + std::to_string(n)).c_str(), Source(S("FensterDataSource")), "ID",
                       "Bauteilname");
    auto* fcSource = addSource(S("FcLookupDataSource"));
    // Each box passes its own n to dbcbSonnenschutzChange. The signal used is activated, which Qt
    // emits for a choice by the user and not when a new row moves the index in code, so browsing
    // the rooms does not recalculate factors.
    for (int n = 1; n <= 4; ++n) {
        auto* choice = panel->findChild<TDBLookupComboBox*>(S("dbcbSonnenschutz") + QString::number(n));
        choice->SetListSource(fcSource);
        choice->SetKeyField(S("ID"));
        choice->SetListField(S("Sonnenschutz"));
        // After the choice has written the type.
        connect(choice, &QComboBox::activated, this, [this, n] { dbcbSonnenschutzChange(n); });
    }
    return panel;
}

// Follows the shading type of window n, 1 to 4: sets whether the factor can be typed in and, if
// not, has it determined from the catalogue and the window tables. n is part of the field and
// control names, so n = 2 reads FcTyp2 and works on dbedtFc2.
void TfrmProjekt::dbcbSonnenschutzChange(int n)
{
    TDataSource* raumSource = Source(S("RaumDataSource"));
    TMemTable* raum = raumSource->DataSet();
    TPrjTables2* set = activeSet();
    // Besides needing a current room, this runs only while the summer page is in front and
    // calculation is not suppressed by NoCalcFlag, so other pages cannot overwrite stored factors.
    if (!m_doc || !raum || !raum->Active() || !set || m_doc->NoCalcFlag || m_pcProjekt->currentIndex() != pgSoWS ||
        raum->RecordCount() == 0)
        return;
    // Has to come before the catalogue is used, because the lookup sources get their tables from
    // it.
    bindCatalogueSources();
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    auto* edit = findChild<TDBEdit*>(S("dbedtFc") + QString::number(n));
    const TField* typ = raum->FindField(S("FcTyp") + QString::number(n));
    if (!edit || !typ)
        return;
    // Type 2 is the one whose factor the user enters: the edit becomes writable and the stored
    // value is left alone. With any other type the edit is read-only.
    const bool own = typ->AsInteger() == 2;
    edit->setReadOnly(!own);
    QPalette palette = edit->palette();
    // The colour comes from the application's palette, not from the edit's own, which may already
    // be grey from an earlier call and could not give the normal background back.
    palette.setColor(QPalette::Base, QApplication::palette().color(own ? QPalette::Base : QPalette::Button));
    edit->setPalette(palette);
    // Without a catalogue the edit still becomes read-only, but the factor keeps its old value.
    if (!own && catalogue)
        ApplyShadingFactor(*raum, n, catalogue->FcLookup, set->CalcFensterTabelle, set->CalcFAufbauTabelle);
}

namespace {

// The navigators of the entry pages: the page or sub-page they sit on, their data source and
// the page code that names the edit focused after an append.
struct TNavigatorPlace {
    const char* sheet;
    const char* source;
    int code;
};
// The codes link this table to AppendFocus. Code 12 has no partner there, so an append on TPLCA
// moves no focus. A new page needs an entry here and, if an edit is to be focused, one there with
// the same code.
const TNavigatorPlace NavigatorPlaces[] = {
    {"TPZonen", "ZonenDataSource", 1},         {"BTTabFlaechen", "FlaechenDataSource", 2},
    {"FTabFlaechen", "FensterDataSource", 3},  {"TPTechnik", "EnergieDataSource", 4},
    {"TPWB", "WBrueckenDataSource", 5},        {"TPSoWS", "RaumDataSource", 6},
    {"TPBeleuchtung", "BeleuchtungDataSource", 7}, {"BTTabAufbau", "AufbauDataSource", 8},
    {"TPRoom", "RoomDataSource", 9},           {"FTabAufbau", "FAufbauDataSource", 10},
    {"TPLCA", "QNGPositionsDataSource", 12},
};

struct TAppendFocus {
    int code;
    const char* edit;
    // If set, a disabled edit is passed over and the focus stays where it was.
    bool onlyEnabled;
};
const TAppendFocus AppendFocus[] = {
    {1, "dbedtZonen", false},    {2, "dbedtBauteil", true},        {3, "dbedtFenster", true},
    {4, "dbeEnergieBezeichnung", false}, {5, "dbedtWBruecken", false}, {6, "dbeRaumBezeichnung", false},
    {7, "dbedtBeleuchtung", false}, {8, "dbedtAufbau", false},     {9, "dbedtRoomBezeichnung", false},
    {10, "dbedtFAufbau", false},
};

}  // namespace

// Gives each listed page its navigator. The pages must already exist with their layouts; one that
// is missing or has no box layout is skipped. Each call adds new navigators, so it should run once
// per window.
void TfrmProjekt::installNavigators()
{
    for (const TNavigatorPlace& place : NavigatorPlaces) {
        QWidget* sheet = findChild<QWidget*>(S(place.sheet));
        auto* layout = sheet ? qobject_cast<QBoxLayout*>(sheet->layout()) : nullptr;
        if (!layout)
            continue;
        // It is inserted at index 1 if the layout has two or more items, otherwise at index 0:
        // with three items it becomes the second, with a single item it goes above it.
        auto* navigator = new TDBNavigator(sheet);
        navigator->setObjectName(S("nav") + S(place.sheet));
        navigator->SetDataSource(Source(S(place.source)));
        // The code comes back with every buttonClicked signal, which lets one handler serve all
        // pages.
        navigator->SetPageCode(place.code);
        connect(navigator, &TDBNavigator::buttonClicked, this,
                [this](int index, int code) { NavigatorButtonClick(index, code); });
        // Below the page's button panel and help button.
        layout->insertWidget(layout->count() > 1 ? 1 : 0, navigator);
    }
}

// Puts the cursor into the name edit of a freshly appended row. Code 3, for example, leads to
// dbedtFenster, but only if that edit is enabled. The other navigator buttons need no follow-up
// here.
void TfrmProjekt::NavigatorButtonClick(int index, int pageCode)
{
    if (index != TDBNavigator::nbAppend)
        return;
    for (const TAppendFocus& f : AppendFocus) {
        if (f.code != pageCode)
            continue;
        QWidget* edit = findChild<QWidget*>(S(f.edit));
        if (edit && (!f.onlyEnabled || edit->isEnabled()))
            edit->setFocus();
    }
}

void TfrmProjekt::printZonenTree()
{
    if (auto* tree = findChild<QAbstractItemView*>(S("cxTreeListZonen")))
        ShowPrintPreview(this, *tree, S("Zonen"));
}

// Names that match no widget are skipped, so one list can serve while some panels are not built.
// The search covers the whole window, so the names should be unique in it.
void TfrmProjekt::setEnabledNamed(std::initializer_list<const char*> names, bool enabled)
{
    for (const char* name : names)
        if (QWidget* w = findChild<QWidget*>(S(name)))
            w->setEnabled(enabled);
}

// Applies the layout for the box's present position again. This is needed where the rows have to
// be right although the index did not change, since then no signal is emitted.
void TfrmProjekt::artificialLightingModeShown()
{
    QWidget* panel = findChild<QWidget*>(S("pnlBeleuchtungDetails"));
    auto* mode = panel ? named<TDBComboBox>(panel, "dbcbArtificialLightingMode") : nullptr;
    if (mode)
        artificialLightingModeChange(panel, mode->currentIndex());
}

// The display has no field behind it, so its text must be pushed in from outside; without the
// panel the call does nothing.
void TfrmProjekt::setIlluminanceText(const QString& text)
{
    if (auto* em = findChild<QLineEdit*>(S("edtEM")))
        em->setText(text);
}

// Covers the two boxes that can list zones. The lighting box may be listing rooms at that moment,
// depending on operationModeChange, and is refreshed either way.
void TfrmProjekt::refreshZonenLookups()
{
    for (const char* name : {"dblcbRoomZone", "dblcbBeleuchtungZoneRoom"})
        if (auto* lookup = findChild<TDBLookupComboBox*>(S(name)))
            lookup->RefreshList();
}
