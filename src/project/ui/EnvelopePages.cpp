// The detail panels of the constructions, elements, window build-ups and windows pages of the
// project window, the handlers that follow their fields, the behaviour the entry grids share
// (sort state, reordering, double click, printing) and the copy of entries.

#include "project/ui/EnvelopePages.h"
#include "project/ui/Projekt.h"

#include "envelope/BuildUpTables.h"
#include "envelope/Btcalc.h"
#include "envelope/ui/Obstruction.h"
#include "model/AfterPost.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/TabellenHelfer.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/PrintPreview.h"
#include "project/EntryCopier.h"
#include "sheet/EntryRules.h"
#include "project/EnvelopeRules.h"
#include "project/ui/BBer.h"
#include "project/ui/PagePanel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPalette>
#include <QSplitter>
#include <QTabWidget>

namespace {

// Literals are decoded as UTF-8, which the captions with umlauts, "²", "Δ" and "Ψ" depend on. The
// same function also builds field names and object names, so a name must match its field or widget
// character for character.
QString S(const char* text) { return QString::fromUtf8(text); }

// Searches the children of root at any depth and gives null when the name is missing or the widget
// has another type. That is why callers test the result before they connect or fill anything.
template <class T>
T* named(const QWidget* root, const char* name)
{
    return root->findChild<T*>(S(name));
}

// A trailing "..." button on an edit.
QAction* addButton(QLineEdit* edit, const char* name)
{
    // The edit owns the new action, so nobody has to delete it. The action gets an object name as
    // well, so it can be found again under its edit.
    QAction* action = edit->addAction(QIcon(), QLineEdit::TrailingPosition);
    action->setObjectName(S(name));
    action->setText(S("..."));
    return action;
}

// Limits the list of a look-up while its drop-down is open: limit is asked when the list opens
// (a null predicate: no limit) and the limit goes when it closes.
class TPopupLimit : public QObject {
public:
    // The combo becomes the parent and the owner of this filter. Callers therefore create it with
    // a bare new and keep no pointer.
    TPopupLimit(TDBLookupComboBox* combo, std::function<TRowPredicate()> limit)
        : QObject(combo), m_combo(combo), m_limit(std::move(limit))
    {
        // Two objects are watched: the combo for the events that open the list, and the pop-up
        // window around its view for the Hide that ends it. Without the second one the limit would
        // stay on after the list has closed.
        combo->installEventFilter(this);
        combo->view()->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (watched == m_combo) {
            // These are the inputs that count as opening: a mouse press, F4, and Alt+Down. A plain
            // Down key steps through the entries without opening the list, so it sets no limit.
            const bool opening = t == QEvent::MouseButtonPress ||
                                 (t == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4 ||
                                                            (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
                                                             static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)));
            // The filter runs before the combo handles the event, so the list is already limited
            // when it drops down. While the list is visible a further press changes nothing here,
            // and the rows do not move under the pointer.
            if (opening && !m_combo->view()->isVisible()) {
                m_combo->SetListFilter(m_limit());
                m_combo->RefreshList();
            }
        } else if (t == QEvent::Hide) {
            // Runs for the pop-up window, since events of the combo went into the branch above.
            // With the filter gone the list is complete again, including rows that the limit had
            // left out.
            m_combo->SetListFilter(nullptr);
            m_combo->RefreshList();
        }
        // The event is passed on in every case; the combo still has to open or close its list
        // itself.
        return false;
    }

private:
    TDBLookupComboBox* m_combo;
    std::function<TRowPredicate()> m_limit;
};

// The panel a grid's splitter opens: the splitter's second widget.
QSplitter* splitterOf(QWidget* w)
{
    // Climbs until w is a direct child of a splitter, so a grid may be nested in further
    // containers. If no ancestor is a splitter, w runs out at the top-level widget and the result
    // is null.
    while (w && !qobject_cast<QSplitter*>(w->parentWidget()))
        w = w->parentWidget();
    return w ? qobject_cast<QSplitter*>(w->parentWidget()) : nullptr;
}

}  // namespace

// --- Copying entries ------------------------------------------------------------------------

void TfrmProjekt::CopySelectedEntry(int kind)
{
    // Without a copier, or while the window is closing, nothing is copied. CopyEntry goes on to
    // set the focus all the same.
    if (!m_copier || CloseFlag)
        return;
    // An EAbort ends the copy silently, while other errors of the base class are shown with their
    // message. Neither leaves this method, and CopyEntry relies on that to reach its focus step.
    try {
        // The copy was made with the table's handlers detached: the page follows it now.
        if (m_copier->CopySelectedEntry(kind))
            if (TMemTable* table = m_doc->VariantTableByTag(m_doc->AktiveVariante, CopyKindInfo(kind)->tag))
                m_afterPost->TabelleAfterScroll(*table);
    } catch (const EAbort&) {
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
}

// Copies first and sets the focus afterwards, so the edit that takes the focus already stands on
// the copied entry. An unknown kind, a missing edit or a disabled one leaves the focus where it
// was.
void TfrmProjekt::CopyEntry(int kind)
{
    CopySelectedEntry(kind);
    // Also after a refusal the page's name edit takes the focus.
    if (const TCopyKindInfo* info = CopyKindInfo(kind))
        if (QWidget* edit = findChild<QWidget*>(S(info->focusEdit)); edit && edit->isEnabled())
            edit->setFocus();
}

// --- Entry grids ----------------------------------------------------------------------------

void TfrmProjekt::PrintEntryGrid()
{
    // The grid is looked up from the current page position. A page whose binding names no grid, or
    // whose grid was not found, prints nothing.
    const TGridBinding binding = GridOfPage(Lage());
    TDBGrid* grid = binding.grid.isEmpty() ? nullptr : Grid(binding.grid);
    if (!grid)
        return;
    // The title is the tab's caption, followed by that of the nested tab widget if the page has
    // one: a page "A" showing the inner tab "B" gives "A - B".
    QString title = m_pcProjekt->tabText(m_pcProjekt->currentIndex());
    if (auto* sub = qobject_cast<QTabWidget*>(m_pcProjekt->currentWidget()->findChild<QTabWidget*>()))
        title += S(" - ") + sub->tabText(sub->currentIndex());
    ShowPrintPreview(this, *grid, title);
}

// Call this once, after the grids exist. A grid that is not found yet is skipped for good, and a
// second call would connect the lambdas again, so one drop or double click would be handled twice.
void TfrmProjekt::installGridBehaviour()
{
    for (const TGridBinding& binding : EntryGrids()) {
        TDBGrid* grid = Grid(binding.grid);
        if (!grid || binding.tag <= 0)
            continue;
        // Copied out of the binding because the handlers capture it by value; the binding itself
        // is just a reference into the list walked by this loop.
        const int tag = binding.tag;
        // After the grid has sorted: the indicator shows the new order.
        connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, grid, tag](int section) {
            // A section number can lie outside the columns, and the document may be absent or
            // closing. Both are tested before the column list is indexed.
            if (!m_doc || CloseFlag || section < 0 || section >= grid->Model().Columns().size())
                return;
            // The order before the click is derived from the one after it. If the indicator now
            // reads descending, the column was ascending, so ascendingBefore is true; if it now
            // reads ascending, it is false.
            const bool ascendingBefore = grid->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder;
            TMemTable* table = grid->Model().DataSet();
            const TField* field = table ? table->FindField(grid->Model().Columns().at(section).field) : nullptr;
            // Tags above SortInfoTables have no slot in the stored sort information. With the test
            // for tag <= 0 made earlier, the index used next stays within the array.
            if (!field || tag > SortInfoTables)
                return;
            // Tags count from 1 and the array from 0, so tag 1 uses slot 0. The sort is kept per
            // variant: the same grid can be ordered differently in another variant.
            m_doc->PrjSortInfo[std::size_t(m_doc->AktiveVariante)][std::size_t(tag - 1)] =
                HeaderClickSortInfo(field->FieldName(), ascendingBefore);
            // The sort order is part of the document's data, so a click on a header alone makes
            // the project count as changed.
            m_doc->SetModified(true);
        });
        // Dragging has to be switched on per grid. The grid reports a drop by row ids rather than
        // row numbers; gridRowDropped turns them into positions.
        grid->SetRowDragEnabled(true);
        connect(grid, &TDBGrid::rowDropped, this,
                [this, grid, tag](TRowId dragged, TRowId target) { gridRowDropped(grid, tag, dragged, target); });
        connect(grid, &QAbstractItemView::doubleClicked, this, [this, grid, tag] {
            // The double click needs the splitter around the grid and its second pane. With no
            // splitter or just one pane there is nothing to open, and widget(1) below would be
            // null.
            QSplitter* splitter = splitterOf(grid);
            if (!splitter || splitter->count() < 2 || CloseFlag)
                return;
            // The current width of the second pane tells the rule how far the detail panel is
            // open. The rule also learns whether this is the room grid or the constructions grid,
            // and the answer is one of the three actions below.
            const int width = splitter->widget(1)->width();
            switch (GridDoubleClick(tag == tagRoom, tag == tagAufbau, width)) {
            // The splitter's width is shared equally: at a width of 1200 both panes get 600.
            case gdcOpenPanel: splitter->setSizes({splitter->width() / 2, splitter->width() / 2}); break;
            case gdcOpenEditor: BTBearbeitenBitBtnClick(); break;
            case gdcNone: break;
            }
        });
    }
}

// Moves the dragged entry to the place of the target row. Both arrive as row ids of the grid's
// table, while the reordering works with the values of the "ID" field, so they are translated
// here.
void TfrmProjekt::gridRowDropped(TDBGrid* grid, int tag, TRowId dragged, TRowId target)
{
    TMemTable* table = grid->Model().DataSet();
    if (!m_doc || !table || CloseFlag)
        return;
    TTableModel& model = grid->Model();
    // The target's position in the displayed order. It is negative if the target is no longer in
    // the grid, which the check below receives as drop >= 0.
    const int drop = model.RowOf(target);
    // The rule decides from the number of selected rows, the filter state and the target. The
    // filter matters because the IDs collected below come from the displayed rows, so under a
    // filter they would not describe the whole table.
    if (!RowDropAccepted(false, int(grid->SelectedRowIds().size()), table->Filtered(), drop >= 0,
                         target == table->CurrentRowId() && dragged != table->CurrentRowId()))
        return;
    // The IDs are collected from top to bottom as displayed, so that drop is an index into this
    // list. With rows 10, 11, 12 and row 12 dropped on row 10, ReorderRows receives the list 10,
    // 11, 12, the dragged ID 12 and the position 0.
    QList<qint64> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.Record(row).Value(S("ID")).toLongLong());
    const qint64 draggedID = model.Record(model.RowOf(dragged)).Value(S("ID")).toLongLong();
    TryDataAction([&] {
        // The grid shows the new order: the table sorted on SortOrder, its stored sort now.
        if (m_datei->ReorderRows(tag, ids, draggedID, drop))
            m_datei->SortTableOnSortInfo(m_doc->AktiveVariante, *table);
    });
}

// --- Detail panels --------------------------------------------------------------------------

QWidget* TfrmProjekt::aufbauPanel(QWidget* parent)
{
    TPanelHooks hooks;
    hooks.sheetClick = [this](int tag) { SpreadsheetClick(tag); };
    // The names in the last columns are object names, and they are the link to the rest of the
    // class: druckenDBCheckBoxClick and showConstructionType find the rows by them. A renamed
    // entry still compiles, but its lookup then finds nothing and the handler does nothing for it.
    QWidget* panel = BuildPagePanel(
        parent, Source(S("AufbauDataSource")),
        {
            {"Bauteilname", "Bezeichnung des Bauteilaufbaus", pcEdit, "dbedtAufbau"},
            {"Bauteiltyp", "Bauteiltyp", pcLookup, "dblcBauteiltyp"},
            {"UWert", "U-Wert [W/(m²K)]", pcEdit, "dbedtUWert"},
            {"Ai", "Rsi [m²K/W]", pcEdit, "dbedtAi"},
            {"Aa", "Rse [m²K/W]", pcEdit, "dbedtAa"},
            {"RDIN", "R DIN [m²K/W]", pcEdit, "dbedtRDIN"},
            {"kkorr", "Korrekturwert ΔU [W/(m²K)]", pcEdit, "dbedtkkorr"},
            {"KG", "Kostengruppe", pcEdit, "dbedtKG", 0, "lblKG"},
            {"BTNachweisTyp", "Bauteilnachweis", pcLookup, "dblcbBTNachweis"},
            {"Drucken", "Bauteil Dru&cken", pcCheck, "DruckenDBCheckBox"},
            {"Feuchte", "Diffusi&onsberechnung DIN 4108-3", pcCheck, "dbcbFeuchte"},
            {"Feuchte13788", "Diffusi&onsberechnung EN ISO 13788", pcCheck, "dbcbFeuchte13788"},
            {"DruckRmin", "Nachweis Mindestwärmeschutz", pcCheck, "dbcbDruckRmin"},
            {"DruckTAV", "Berechnung TAV", pcCheck, "dbcbDruckTAV"},
        },
        hooks, S("pnlAufbauDetails"));
    // The catalogue's lists, bound once the catalogue is there (showConstructionType).
    SetPanelLookup(panel, "dblcbBTNachweis", addSource(S("BTNachweisDataSource")), "ID", "Bezeichnung");
    // This list is keyed by "Nr." and not by "ID". The same key is used when showConstructionType
    // and ApplyComponentType locate the type, so the stored value must stay a "Nr.".
    if (auto* typ = named<TDBLookupComboBox>(panel, "dblcBauteiltyp")) {
        typ->SetListSource(addSource(S("BauteilTypDataSource")));
        typ->SetKeyField(S("Nr."));
        typ->SetListField(S("Bauteiltyp"));
        // After the choice has written the type.
        connect(typ, &QComboBox::activated, this, [this] { dblcBauteiltypChange(); });
    }
    // clicked comes from the user alone, not from a box that is refilled when the record changes.
    // That second case is covered by the afterScroll connection below.
    if (auto* drucken = named<QCheckBox>(panel, "DruckenDBCheckBox"))
        connect(drucken, &QCheckBox::clicked, this, [this] { druckenDBCheckBoxClick(); });
    // Moving to another construction updates the dependent boxes and rows but passes false, so
    // browsing does not recalculate or write anything. The panel is the context object, which ends
    // the connection when the panel is destroyed.
    connect(Source(S("AufbauDataSource")), &TDataSource::afterScroll, panel, [this] {
        druckenDBCheckBoxClick();
        showConstructionType(false);
    });
    return panel;
}

QWidget* TfrmProjekt::flaechenPanel(QWidget* parent)
{
    const TPanelHooks hooks = panelHooks();
    TDataSource* source = Source(S("FlaechenDataSource"));
    // Rows without a field name are not bound by this list. The pcSheetEdit rows carry a sheet tag
    // instead, and the pcDisplay row for the U-value is filled by elementConstructionShown.
    QWidget* panel = BuildPagePanel(
        parent, source,
        {
            {"Bauteilname", "Bezeichnung des Bauteils", pcEdit, "dbedtBauteil"},
            {nullptr, "Fläche [m²]", pcSheetEdit, nullptr, 1},
            {"Ausrichtung", "Ausrichtung", pcCombo, "dbcbAusrichtung"},
            {"Neigung", "Neigung [°]", pcEdit, "dbedtFlaechenNeigung"},
            {"AufbauID", "Bauteilaufbau", pcLookup, "dblcbBauteilaufbau"},
            {nullptr, "U-Wert [W/(m²K)]", pcDisplay, "dbceUWert"},
            {"Zone innen", "Zone innen", pcLookup, "dblcbFlaechenZoneVon"},
            {"Zone aussen", "Zone außen", pcLookup, "dblcbFlaechenZoneZu"},
            {"RoomID", "Raum", pcLookup, "dblcbZugRoom"},
            {"BauteilNr", "Bauteil für Flächenabzug", pcLookup, "dblcbFlaechenzugBauteil"},
            {"BeleuchtungID", "Beleuchtungsbereich", pcLookup, "dblcbZugBeleuchtung"},
            {"BStrich", "B´ Bodenplatte [m]", pcEdit, "cxDBButtonEditBStrich", 0, "lblBStrich"},
            {nullptr, "A 5m-Randstreifen [m²]", pcSheetEdit, nullptr, 6},
            {"URand", "U Randstreifen [W/(m²K)]", pcEdit, "dbedtURand", 0, "lblURand"},
            {"bConsiderDoorAsRooflight", "Tür als Oberlicht im Referenzgebäude", pcCheck, "dbcbDoorAsRooflight"},
            {nullptr, "Investitionskosten [€/m²]", pcSheetEdit, nullptr, 13},
            {nullptr, "Gesamtkosten [€/m²]", pcSheetEdit, nullptr, 25},
        },
        hooks, S("pnlFlaechenDetails"));
    // The second argument is the value that goes with the name, here the orientation's number from
    // 0 to 9. The numbers must stay as they are, because the field "Ausrichtung" holds the number
    // and not the name.
    if (auto* ausrichtung = named<TDBComboBox>(panel, "dbcbAusrichtung"))
        for (int i = 0; i <= 9; ++i)
            ausrichtung->AddItem(TAfterPost::AusrichtungName(i), i);
    // The selectors read their lists through sources of their own. The host element list in
    // particular comes through FlaechenDataSource2 and not through FlaechenDataSource, whose
    // current row is the element being edited.
    SetPanelLookup(panel, "dblcbBauteilaufbau", Source(S("AufbauLookupDataSource")), "ID", "Bauteilname");
    SetPanelLookup(panel, "dblcbFlaechenZoneVon", Source(S("ZonenLookupDataSource")), "ID", "Bezeichnung");
    SetPanelLookup(panel, "dblcbFlaechenZoneZu", Source(S("ZonenLookupDataSource")), "ID", "Bezeichnung");
    SetPanelLookup(panel, "dblcbZugRoom", Source(S("RoomLookupDataSource")), "ID", "Bauteilname");
    SetPanelLookup(panel, "dblcbFlaechenzugBauteil", Source(S("FlaechenDataSource2")), "ID", "Bauteilname");
    SetPanelLookup(panel, "dblcbZugBeleuchtung", Source(S("BeleuchtungLookupDataSource")), "ID", "Bezeichnung");
    if (auto* uWert = named<QLineEdit>(panel, "dbceUWert")) {
        // Read-only because the value belongs to the construction: the text is copied from there,
        // and typing here would reach no field.
        uWert->setReadOnly(true);
        connect(addButton(uWert, "actUWert"), &QAction::triggered, this, [this] {
            // The element's construction in the editor.
            TPrjTables2* set = activeSet();
            TMemTable* element = Source(S("FlaechenDataSource"))->DataSet();
            // Locate does two jobs: it checks that the element's construction exists, and it makes
            // that construction the current row before the editor is opened. If it is not found
            // the button does nothing, rather than opening the editor on some other construction.
            if (!set || !element || element->IsEmpty() ||
                !set->AufbauTabelle.Locate(S("ID"), element->FieldByName(S("AufbauID")).Value()))
                return;
            BTBearbeitenBitBtnClick();
        });
    }
    if (auto* bStrich = named<TDBEdit>(panel, "cxDBButtonEditBStrich"))
        connect(addButton(bStrich, "actBStrich"), &QAction::triggered, this, [this] { bStrichClick(); });
    if (auto* aufbau = named<TDBLookupComboBox>(panel, "dblcbBauteilaufbau"))
        connect(aufbau, &QComboBox::activated, this, [this] { elementConstructionShown(); });
    // The room of the element: only rooms whose elements are not built from their sketch, unless
    // the element belongs to its room.
    if (auto* room = named<TDBLookupComboBox>(panel, "dblcbZugRoom")) {
        // The limit is worked out anew at each opening, so it follows the current element. A null
        // predicate, given for an element owned by its room or when there is no element, shows the
        // full list of rooms.
        new TPopupLimit(room, [this]() -> TRowPredicate {
            TMemTable* element = Source(S("FlaechenDataSource"))->DataSet();
            if (!element || element->IsEmpty() || element->FieldByName(S("IsOwnedByRoom")).AsBoolean())
                return nullptr;
            return [](const TRowRef& row) { return !row.Value(S("UseConstructions")).toBool(); };
        });
        connect(room, &QComboBox::activated, this, [this] { zugRoomChange(); });
    }
    // The element and the lighting area of the area calculation: those of the element's zone.
    const auto zoneLimit = [this](const char* field) {
        // Builds a limit for a list whose zone is stored under the given field name. For an
        // element in zone 3 the element list keeps rows with "Zone innen" = 3 and the lighting
        // list those with "Zone" = 3. The name is captured as a pointer, so callers must pass a
        // string literal.
        return [this, field]() -> TRowPredicate {
            TMemTable* element = Source(S("FlaechenDataSource"))->DataSet();
            // With no element the zone counts as 0. Whether a zone limits the list at all is left
            // to ElementZoneFilter: an empty filter text means no limit.
            const int zone = element && !element->IsEmpty() ? IntOf(*element, S("Zone innen")) : 0;
            if (ElementZoneFilter(zone).isEmpty())
                return nullptr;
            return [zone, f = S(field)](const TRowRef& row) { return row.Value(f).toInt() == zone; };
        };
    };
    if (auto* host = named<TDBLookupComboBox>(panel, "dblcbFlaechenzugBauteil"))
        new TPopupLimit(host, zoneLimit("Zone innen"));
    if (auto* light = named<TDBLookupComboBox>(panel, "dblcbZugBeleuchtung"))
        new TPopupLimit(light, zoneLimit("Zone"));
    // The same method runs after a scroll and after a new choice of construction, because the B´
    // row and the U-value depend on both.
    connect(source, &TDataSource::afterScroll, panel, [this] { elementConstructionShown(); });
    return panel;
}

QWidget* TfrmProjekt::fAufbauPanel(QWidget* parent)
{
    TPanelHooks hooks;
    hooks.sheetClick = [this](int tag) { SpreadsheetClick(tag); };
    TDataSource* source = Source(S("FAufbauDataSource"));
    // Kept in a variable, unlike the lists of the other panels, because the six roof rows are
    // appended in a loop before the panel is built.
    QVector<TPanelEntry> entries{
        {"Bauteilname", "Bezeichnung des Fensteraufbaus", pcEdit, "dbedtFAufbau"},
        {"ENEVGlazingType", "Art der Verglasung", pcCombo, "dbcbVerglasung"},
        {"Uw", "Uw [W/(m²K)]", pcEdit, "cxDBButtonEditStandardUw", 0, "lblStandardUw"},
        {"Flaeche", "Fläche [m²]", pcEdit, "dbedtFAufbauFlaeche"},
        {"Ug", "Ug [W/(m²K)]", pcEdit, "dbedtUg"},
        {"Uf", "Uf [W/(m²K)]", pcEdit, "dbedtUf"},
        {"Psig", "Ψg [W/(mK)]", pcEdit, "dbedtPsig"},
        {"Psip", "Ψp [W/(mK)]", pcEdit, "dbedtPsip"},
        {"Up", "Up [W/(m²K)]", pcEdit, "dbedtUp"},
        {"dU", "ΔU [W/(m²K)]", pcEdit, "dbedtdU"},
        {"CalcFlaechenType", "Fläche wird für Fenster verwendet", pcCheck, "dbcbCalcFlaechenType"},
        {"G", "g [-]", pcEdit, "dbedtG"},
        {"tD65", "τD65 [-]", pcEdit, "dbedttD65"},
        {"gtot", "g tot [-]", pcEdit, "edtgtot"},
    };
    static const char* const roofNames[6][2] = {{"dbedtRoofGeo1", "lblRoofGeo1"}, {"dbedtRoofGeo2", "lblRoofGeo2"},
                                                {"dbedtRoofGeo3", "lblRoofGeo3"}, {"dbedtRoofGeo4", "lblRoofGeo4"},
                                                {"dbedtRoofGeo5", "lblRoofGeo5"}, {"dbedtRoofGeo6", "lblRoofGeo6"}};
    static const char* const roofFields[6] = {"RoofGeo1", "RoofGeo2", "RoofGeo3", "RoofGeo4", "RoofGeo5", "RoofGeo6"};
    // The roof rows start with an empty caption. Their text, hint and visibility depend on the
    // type of glazing and are set by dbcbVerglasungChange.
    for (int i = 0; i < 6; ++i)
        entries.append({roofFields[i], "", pcEdit, roofNames[i][0], 0, roofNames[i][1]});
    QWidget* panel = BuildPagePanel(parent, source, entries, hooks, S("pnlFAufbauDetails"));
    auto* form = qobject_cast<QFormLayout*>(panel->layout());
    // The heading goes in front of the first roof row. That row's position is asked for first, and
    // inserting at it pushes the roof rows down by one.
    if (QWidget* first = named<QWidget>(panel, "dbedtRoofGeo1")) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(first, &row, &role);
        auto* header = new QLabel(S("Geometrie des Oberlichtes"), panel);
        header->setObjectName(S("lblRoofGeo"));
        auto* gamma = new QLabel(S("γ"), panel);
        gamma->setObjectName(S("lblRoofGeoGamma"));
        form->insertRow(row, header, gamma);
    }
    // The stored value of a glazing type is its index in GlazingTypeNames, so the order of that
    // list is part of the saved data: an entry inserted in the middle would change the meaning of
    // existing records.
    if (auto* glazing = named<TDBComboBox>(panel, "dbcbVerglasung")) {
        for (int i = 0; i < GlazingTypeNames().size(); ++i)
            glazing->AddItem(GlazingTypeNames().at(i), i);
        connect(glazing, &QComboBox::activated, this, [this] { dbcbVerglasungChange(); });
    }
    // The build-up's area stands for the window's area while this box is checked.
    if (auto* area = named<TDBCheckBox>(panel, "dbcbCalcFlaechenType"))
        area->SetValues(2, 0);
    if (auto* uw = named<TDBEdit>(panel, "cxDBButtonEditStandardUw"))
        connect(addButton(uw, "actStandardUw"), &QAction::triggered, this,
                [this] { cxDBButtonEditStandardUwPropertiesButtonClick(); });
    if (auto* gtot = named<TDBEdit>(panel, "edtgtot"))
        connect(addButton(gtot, "actgtot"), &QAction::triggered, this, [this] { btnGtotClick(); });
    // The flag behind the visible rows can change in two ways, by an edit of the current record
    // and by a move to another one. Both signals are needed, or the rows would show the state of
    // the previous record.
    connect(source, &TDataSource::dataChanged, panel, [this](int) { lblStandardUwBoolChange(); });
    connect(source, &TDataSource::afterScroll, panel, [this] { lblStandardUwBoolChange(); });
    return panel;
}

QWidget* TfrmProjekt::fensterPanel(QWidget* parent)
{
    TPanelHooks hooks = panelHooks();
    // The frame share has checks of its own before its sheet.
    hooks.sheetClick = [this](int tag) {
        // Tag 8 takes the detour through a method that itself opens sheet 8 once the window has an
        // area. It calls SpreadsheetClick directly and not this hook, so the two do not call each
        // other in a circle.
        if (tag == 8)
            dbceRahmenanteilPropertiesButtonClick();
        else
            SpreadsheetClick(tag);
    };
    TDataSource* source = Source(S("FensterDataSource"));
    // The row for "yFe" has no caption here, and the three rows of the build-up and the host's
    // orientation have no field. dblcbFensterZugAufbauChange and setHostOrientationText fill them
    // in later.
    QWidget* panel = BuildPagePanel(
        parent, source,
        {
            {"Bauteilname", "Bezeichnung des Fensters", pcEdit, "dbedtFenster"},
            {nullptr, "Fläche [m²]", pcSheetEdit, nullptr, 2},
            {nullptr, "Anzahl", pcSheetEdit, nullptr, 38},
            {nullptr, "Rahmenfläche [m²]", pcSheetEdit, nullptr, 8},
            {"Uw", "Uw [W/(m²K)]", pcEdit, "cxDBButtonUw"},
            {"BauteilNr", "Bauteil", pcLookup, "dblcbFensterZugBauteil"},
            {nullptr, "Ausrichtung des Bauteils", pcDisplay, "edtBTAusrichtung"},
            {"NoSubA", "Fensterfläche NICHT von Bauteilfläche abziehen", pcCheck, "dbcbDontSubAf"},
            {"AufbauID", "Fensteraufbau", pcLookup, "dblcbFensterZugAufbau"},
            {"UseStandardUw", "Fensterdaten Aufbau verwenden", pcCheck, "dbcbUseStandardUw"},
            {nullptr, "Uw des Aufbaus [W/(m²K)]", pcDisplay, "dbedtAufbauUw"},
            {nullptr, "Fläche des Aufbaus [m²]", pcDisplay, "dbedtAufbauFlaeche"},
            {nullptr, "Rahmenanteil des Aufbaus [%]", pcDisplay, "dbedtAufbauRA"},
            {"hBr", "h Brüstung [m]", pcEdit, "dbedtFGeo1", 0, "lblFGeo1"},
            {"HFe", "h Fenster [m]", pcEdit, "dbedtFGeo2", 0, "lblFGeo2"},
            {"yFe", "", pcEdit, "dbedtFGeo3", 0, "lblFGeo3"},
            {"xFe", "x Fenster [m]", pcEdit, "dbedtFGeo4", 0, "lblFGeo4"},
            {"Z", "Z Verschattung Winter [-]", pcEdit, "dbedtZ"},
            {"zSo", "z Verschattung Sommer [-]", pcEdit, "dbedtZSo"},
            {nullptr, "Investitionskosten [€/m²]", pcSheetEdit, nullptr, 9},
            {nullptr, "Gesamtkosten [€/m²]", pcSheetEdit, nullptr, 26},
        },
        hooks, S("pnlFensterDetails"));
    auto* form = qobject_cast<QFormLayout*>(panel->layout());
    // Inserted without a second widget, the heading spans both columns of the form. Its row is
    // looked up from the first geometry edit, so entries may be added above without changing this
    // code.
    if (QWidget* first = named<QWidget>(panel, "dbedtFGeo1")) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(first, &row, &role);
        auto* header = new QLabel(S("Geometrie für die Belichtungsberechnung"), panel);
        header->setObjectName(S("lblFGeo"));
        form->insertRow(row, header);
    }
    SetPanelLookup(panel, "dblcbFensterZugBauteil", Source(S("FlaechenDataSource2")), "ID", "Bauteilname");
    SetPanelLookup(panel, "dblcbFensterZugAufbau", Source(S("FAufbauLookupDataSource")), "ID", "Bauteilname");
    if (auto* uw = named<TDBEdit>(panel, "cxDBButtonUw"))
        connect(addButton(uw, "actUw"), &QAction::triggered, this, [this] { cxDBButtonUwPropertiesButtonClick(); });
    // Both shading factors, winter and summer, open the same dialog on the current window. The
    // buttons differ in their object names alone.
    for (const auto& [name, button] : {std::pair{"dbedtZ", "btnFsZ"}, std::pair{"dbedtZSo", "btnFsZSo"}})
        if (auto* edit = named<TDBEdit>(panel, name))
            connect(addButton(edit, button), &QAction::triggered, this, [this] { btnFsClick(); });
    if (auto* combo = named<TDBLookupComboBox>(panel, "dblcbFensterZugAufbau"))
        connect(combo, &QComboBox::activated, this, [this] { dblcbFensterZugAufbauChange(); });
    if (auto* standard = named<QCheckBox>(panel, "dbcbUseStandardUw"))
        connect(standard, &QCheckBox::clicked, this, [this] { dblcbFensterZugAufbauChange(); });
    // Choice of build-up, click on the box and scrolling share one handler. It derives the whole
    // display from the current row, so it does not matter which of them called it.
    connect(source, &TDataSource::afterScroll, panel, [this] { dblcbFensterZugAufbauChange(); });
    connect(source, &TDataSource::dataChanged, panel, [this](int) {
        fensterLabelsChange();
        footerChanged(ftFenster);
    });
    // The footer sums over the whole table, so it also has to follow changes to the set of windows
    // and not just edits of the current one. Bursts of signals are absorbed in footerChanged.
    connect(source, &TDataSource::dataSetChanged, panel, [this] { footerChanged(ftFenster); });
    // The build-up's values show once a window with a build-up is shown.
    for (const char* name : {"dbedtAufbauUw", "dbedtAufbauFlaeche", "dbedtAufbauRA"})
        ShowPanelRow(panel, S(name), false);
    return panel;
}

// --- Elements page ----------------------------------------------------------------------------

void TfrmProjekt::setElementEditorsEnabled(bool enabled)
{
    setEnabledNamed({"dbedtBauteil", "dbceFlaechenFlaeche", "dbcbAusrichtung", "dbedtFlaechenNeigung",
                     "dblcbZugBeleuchtung"},
                    enabled);
}

// The B´ row is not switched here: it depends on the element's construction and is handled by
// elementConstructionShown.
void TfrmProjekt::showPerimeterFields(bool shown)
{
    if (QWidget* panel = findChild<QWidget*>(S("pnlFlaechenDetails"))) {
        ShowPanelRow(panel, S("dbedtA5m"), shown);
        ShowPanelRow(panel, S("dbedtURand"), shown);
    }
}

void TfrmProjekt::showDoorAsRooflight(bool shown)
{
    if (QWidget* panel = findChild<QWidget*>(S("pnlFlaechenDetails")))
        ShowPanelRow(panel, S("dbcbDoorAsRooflight"), shown);
}

void TfrmProjekt::elementConstructionShown()
{
    QWidget* panel = findChild<QWidget*>(S("pnlFlaechenDetails"));
    TMemTable* element = Source(S("FlaechenDataSource"))->DataSet();
    TPrjTables2* set = activeSet();
    if (!panel || !set)
        return;
    // If there is no element, the construction's ID becomes 0, the B´ row is hidden and the
    // U-value is emptied, so nothing of the previous element stays on display.
    const bool any = element && element->Active() && !element->IsEmpty();
    const int aufbauID = any ? IntOf(*element, S("AufbauID")) : 0;
    // The catalogue is optional. Without it BStrichShown receives null for the table of types and
    // has to decide from the construction alone.
    const TReferenzTabellen* referenz = m_main ? m_main->Catalogue() : nullptr;
    ShowPanelRow(panel, S("cxDBButtonEditBStrich"),
                 any && BStrichShown(aufbauID, &set->CalcAufbauTabelle, referenz ? &referenz->BauteilTypTabelle : nullptr));
    if (auto* uWert = named<QLineEdit>(panel, "dbceUWert")) {
        // The U-value is taken from the construction's row, not from a copy in the element. An
        // AufbauID that matches no construction gives an invalid row and therefore an empty text
        // instead of a zero.
        const TRowRef aufbau = RowWithID(set->CalcAufbauTabelle, aufbauID);
        uWert->setText(any && aufbau.IsValid() ? FormatFloat(aufbau.Value(S("UWert")).toDouble(), 3) : QString());
    }
}

void TfrmProjekt::bStrichClick()
{
    TMemTable* element = Source(S("FlaechenDataSource"))->DataSet();
    if (!element || element->IsEmpty() || CloseFlag)
        return;
    // The dialog writes the slab's area and perimeter; B' follows from them.
    RunBBer(this, Source(S("FlaechenDataSource")), S("BStrich"), 0.01);
}

void TfrmProjekt::zugRoomChange()
{
    TPrjTables2* set = activeSet();
    TMemTable* element = Source(S("FlaechenDataSource"))->DataSet();
    if (!set || !element || element->IsEmpty() || CloseFlag)
        return;
    TryDataAction([&] {
        // The assignment also reports whether the inner zone may still be chosen by hand, and the
        // zone selector is enabled or disabled to match. The room and window tables go along
        // because the assignment works with both.
        const bool zoneChoice = AssignElementRoom(*element, &set->CalcRoomTabelle, &set->CalcFensterTabelle);
        setEnabledNamed({"dblcbFlaechenZoneVon"}, zoneChoice);
    });
}

// --- Windows page ---------------------------------------------------------------------------

void TfrmProjekt::fensterLabelsChange()
{
    TPrjTables2* set = activeSet();
    TMemTable* fenster = Source(S("FensterDataSource"))->DataSet();
    if (!set || !fenster || !fenster->Active() || fenster->IsEmpty())
        return;
    const TRowRef row = fenster->CurrentRecord();
    // Taken from the window's palette and not fixed to black, so the exception matches the
    // surrounding text under a dark colour scheme too.
    const QColor text = palette().color(QPalette::WindowText);
    const std::pair<const char*, const char*> labels[] = {{"lblFensterFlaeche", "MemoUsed"}, {"lblRA", "RAMemoUsed"}};
    for (const auto& [name, flag] : labels)
        if (auto* label = findChild<TDBBooleanLabel*>(S(name))) {
            // The label shows the flag's colour; the exception shows the window text instead.
            const bool used = fenster->FieldByName(S(flag)).AsBoolean();
            // The condition groups as (rule or not used). The window text colour results in one
            // case: the flag is set and the rule says not blue. With the flag unset the colour for
            // "true" simply goes back to blue, ready for when it is set.
            label->SetTrueColor(WindowSheetLabelBlue(used, row, set->CalcFAufbauTabelle) || !used ? QColor(Qt::blue)
                                                                                                  : text);
        }
}

// Brings the panel into line with the window's build-up: which geometry rows show, how they are
// labelled, and which values of the build-up appear. It changes widgets only and writes no field,
// so it can be called at any time.
void TfrmProjekt::dblcbFensterZugAufbauChange()
{
    QWidget* panel = findChild<QWidget*>(S("pnlFensterDetails"));
    TPrjTables2* set = activeSet();
    TMemTable* fenster = Source(S("FensterDataSource"))->DataSet();
    if (!panel || !set || !m_doc)
        return;
    fensterLabelsChange();
    const bool any = fenster && fenster->Active() && !fenster->IsEmpty();
    // With no current window the row stays invalid, which leads into the same branch as a window
    // without a build-up or with an ID that is not found.
    const TRowRef build = any ? RowWithID(set->CalcFAufbauTabelle, IntOf(*fenster, S("AufbauID"))) : TRowRef();
    const char* const geo[] = {"dbedtFGeo1", "dbedtFGeo2", "dbedtFGeo3", "dbedtFGeo4"};
    const char* const displays[] = {"dbedtAufbauUw", "dbedtAufbauFlaeche", "dbedtAufbauRA"};
    // Without a build-up there is no glazing type to choose a layout by, so the geometry rows,
    // their heading and the three values are hidden together. Past this point the window table is
    // known to have a current row.
    if (!build.IsValid()) {
        for (const char* name : geo)
            ShowPanelRow(panel, S(name), false);
        if (auto* header = named<QLabel>(panel, "lblFGeo"))
            header->setVisible(false);
        for (const char* name : displays)
            ShowPanelRow(panel, S(name), false);
        return;
    }
    // The layout depends on the build-up's glazing type and on whether the project mode is prjNWG.
    // It holds four entries for visibility, captions and hints, in the order of the names in geo.
    const TWindowGeoLayout layout = WindowGeoLayout(build.Value(S("ENEVGlazingType")).toInt(), m_doc->PrjMode == prjNWG);
    for (int i = 0; i < 4; ++i) {
        ShowPanelRow(panel, S(geo[i]), layout.shown[std::size_t(i)]);
        if (QLabel* label = PanelLabelOf(panel, S(geo[i])))
            label->setText(layout.captions[std::size_t(i)]);
        if (QWidget* edit = named<QWidget>(panel, geo[i]))
            edit->setToolTip(layout.hints[std::size_t(i)]);
    }
    if (auto* header = named<QLabel>(panel, "lblFGeo"))
        header->setVisible(layout.labelShown);
    const bool standard = fenster->FieldByName(S("UseStandardUw")).AsBoolean();
    // The box "dbcbCalcFlaechenType" stores 2 when checked and 0 when not, hence the comparison
    // with 2. With UseStandardUw set and CalcFlaechenType = 0, the Uw row shows while area and
    // frame share stay hidden.
    const bool area = standard && build.Value(S("CalcFlaechenType")).toInt() == 2;
    ShowPanelRow(panel, S("dbedtAufbauUw"), standard);
    ShowPanelRow(panel, S("dbedtAufbauFlaeche"), area);
    ShowPanelRow(panel, S("dbedtAufbauRA"), area);
    const std::pair<const char*, const char*> values[] = {
        {"dbedtAufbauUw", "Uw"}, {"dbedtAufbauFlaeche", "Flaeche"}, {"dbedtAufbauRA", "Rahmenanteil"}};
    // The texts are set whether or not the rows are visible, so a row that appears later does not
    // start with the value of another build-up.
    for (const auto& [name, field] : values)
        if (auto* display = named<QLineEdit>(panel, name))
            display->setText(FormatFloat(build.Value(S(field)).toDouble(), 2));
}

void TfrmProjekt::dbceRahmenanteilPropertiesButtonClick()
{
    TMemTable* fenster = Source(S("FensterDataSource"))->DataSet();
    if (!m_doc || !fenster || fenster->IsEmpty() || CloseFlag)
        return;
    // Written as "not greater than 0" so that zero, negative values and a value that is not a
    // number are all refused before the sheet opens.
    if (!(fenster->FieldByName(S("Flaeche")).AsFloat() > 0)) {
        ShowError(S("Bitte zuerst die Fensterfläche eintragen!"));
        return;
    }
    TryDataAction([&] {
        // The record must be in edit state before the sheet writes to it. The state is requested
        // again after the sheet, because two more fields are written then and the sheet may have
        // ended the edit.
        TProjektDokument::KbmEdit(*fenster);
        SpreadsheetClick(8);
        // The two guards keep the change handlers of these fields quiet until the end of the
        // lambda. They are created after the sheet has run, so its own entries are still handled
        // in the normal way.
        TDetachedChange quietUw(fenster->FieldByName(S("Uw")));
        TDetachedChange quietRA(fenster->FieldByName(S("Rahmenanteil")));
        TProjektDokument::KbmEdit(*fenster);
        // The frame share is written first, so that CalcUW2 gets a row that already contains the
        // new share. Swapping the two lines would hand it the old one.
        fenster->FieldByName(S("Rahmenanteil")).SetAsFloat(m_komponenten.CalcRA(m_doc->AktiveVariante, *fenster));
        fenster->FieldByName(S("Uw")).SetAsFloat(m_komponenten.CalcUW2(m_doc->AktiveVariante, *fenster));
    });
}

void TfrmProjekt::btnFsClick()
{
    TMemTable* fenster = Source(S("FensterDataSource"))->DataSet();
    if (!fenster || fenster->IsEmpty() || CloseFlag)
        return;
    TryDataAction([&] {
        // The dialog receives the table itself and works on its current row, so the edit state is
        // requested before the dialog is built. exec is modal, which keeps that row in place while
        // the dialog is open.
        TProjektDokument::KbmEdit(*fenster);
        TfrmObstruction dialog(this, *fenster);
        dialog.exec();
    });
}

void TfrmProjekt::setWindowEditorsEnabled(bool enabled)
{
    setEnabledNamed({"dbedtFenster", "cxDBButtonEditFAnzahl", "dblcbFensterZugBauteil", "dbcbDontSubAf", "lblFGeo",
                     "lblFGeo1", "lblFGeo2", "lblFGeo3", "lblFGeo4"},
                    enabled);
}

bool TfrmProjekt::windowElementSelected() const
{
    // The selector shows an element when the window's BauteilNr is one of its list; read from
    // the tables, so the answer does not wait for the selector to follow the scroll.
    TMemTable* fenster = Source(S("FensterDataSource"))->DataSet();
    TMemTable* list = Source(S("FlaechenDataSource2"))->DataSet();
    if (!fenster || !list || !fenster->Active() || fenster->IsEmpty())
        return false;
    // A window without a host has a null BauteilNr. This is tested separately so that null is not
    // looked up as if it were a number.
    const TField& host = fenster->FieldByName(S("BauteilNr"));
    return !host.IsNull() && RowWithID(*list, host.AsInteger()).IsValid();
}

// The orientation belongs to the host element and not to the window, so this edit has no field and
// gets its text from the caller.
void TfrmProjekt::setHostOrientationText(const QString& text)
{
    if (auto* display = findChild<QLineEdit*>(S("edtBTAusrichtung")))
        display->setText(text);
}

// Limits the recalculation during bursts of changes. A footer's turn is 0 when idle, 1 after it
// has been updated in this turn of the event loop, and 2 if more changes came in since. Fifty
// changes in one go cost two updates: one at once and one at the end.
void TfrmProjekt::footerChanged(TFooter footer)
{
    // A reference into the array, so the assignments below change the shared state. Each footer
    // has its own entry, and a burst of windows does not hold back the elements.
    int& turn = m_footerTurn[footer];
    if (turn != 0) {
        turn = 2;
        return;
    }
    turn = 1;
    // The timer with 0 ms fires once control is back in the event loop, after the running burst.
    // The turn is reset before the late update, so a change caused by that update starts a new
    // cycle and is not lost.
    QTimer::singleShot(0, this, [this, footer] {
        if (std::exchange(m_footerTurn[footer], 0) == 2)
            updateFooter(footer);
    });
    // The first change is shown without delay. turn is already 1 here, so a change signalled
    // during this update is merely noted and does not call it again.
    updateFooter(footer);
}

void TfrmProjekt::updateFooter(TFooter footer)
{
    if (footer == ftFenster)
        updateFensterFooter();
    else
        updateFlaechenFooter();
}

void TfrmProjekt::updateFlaechenFooter()
{
    auto* gwp = findChild<QLabel*>(S("lblFlaechenGWP"));
    auto* penrt = findChild<QLabel*>(S("lblFlaechenPENRT"));
    TPrjTables2* set = activeSet();
    TDataSource* source = Source(S("FlaechenDataSource"));
    TMemTable* elements = source ? source->DataSet() : nullptr;
    if (!gwp || !penrt)
        return;
    // Without an open table the sums are emptied, so they do not keep the figures of a project or
    // variant that is no longer shown.
    if (!set || !elements || !elements->Active()) {
        gwp->clear();
        penrt->clear();
        return;
    }
    // The sum runs over the elements and takes the values per construction from CalcAufbauTabelle.
    // The same indicator goes to the sum and to its text; give them different ones and the figure
    // would carry the wrong label.
    gwp->setText(ElementLCASumText(ElementLCASum(*elements, set->CalcAufbauTabelle, elGWP), elGWP));
    penrt->setText(ElementLCASumText(ElementLCASum(*elements, set->CalcAufbauTabelle, elPENRT), elPENRT));
}

void TfrmProjekt::updateFensterFooter()
{
    auto* footer = findChild<QLabel*>(S("lblFensterSumme"));
    TPrjTables2* set = activeSet();
    TMemTable* fenster = Source(S("FensterDataSource"))->DataSet();
    if (!footer)
        return;
    // An empty text means that there is no open table, as distinct from the text for a sum over no
    // windows.
    footer->setText(set && fenster && fenster->Active()
                        ? WindowAreaSumText(WindowAreaSum(*fenster, set->CalcFAufbauTabelle))
                        : QString());
}

// --- Window build-ups page --------------------------------------------------------------------

void TfrmProjekt::dbcbVerglasungChange()
{
    QWidget* panel = findChild<QWidget*>(S("pnlFAufbauDetails"));
    TMemTable* aufbau = Source(S("FAufbauDataSource"))->DataSet();
    if (!panel || !aufbau || !aufbau->Active() || aufbau->IsEmpty())
        return;
    TRoofGeoLayout layout;
    // If the type of glazing has no roof layout, the method stops here and leaves the rows as they
    // are; layout is not read in that case.
    if (!RoofGeoLayout(IntOf(*aufbau, S("ENEVGlazingType")), layout))
        return;
    for (int i = 0; i < 6; ++i) {
        // The widgets are numbered from 1 and the layout from 0, so i = 0 belongs to
        // "dbedtRoofGeo1".
        const QString edit = S("dbedtRoofGeo") + QString::number(i + 1);
        ShowPanelRow(panel, edit, layout.shown[std::size_t(i)]);
        if (QLabel* label = PanelLabelOf(panel, edit))
            label->setText(layout.captions[std::size_t(i)]);
        if (QWidget* w = panel->findChild<QWidget*>(edit))
            w->setToolTip(layout.hints[std::size_t(i)]);
    }
    ShowPanelRow(panel, S("lblRoofGeo"), layout.headerShown);
}

void TfrmProjekt::lblStandardUwBoolChange()
{
    QWidget* panel = findChild<QWidget*>(S("pnlFAufbauDetails"));
    TMemTable* aufbau = Source(S("FAufbauDataSource"))->DataSet();
    if (!panel || !aufbau || !aufbau->Active() || aufbau->IsEmpty())
        return;
    // The flag tells whether Uw is calculated from its parts. Only then are the areas, U-values
    // and Ψ-values of the parts of interest; otherwise their rows are hidden, but their fields
    // keep what they contain.
    const bool calculated = aufbau->FieldByName(S("UwMemoUsed")).AsBoolean();
    for (const char* name : {"dbedtFAufbauFlaeche", "dbedtUg", "dbedtUf", "dbedtPsig", "dbedtPsip", "dbedtUp", "dbedtdU",
                             "dbcbCalcFlaechenType"})
        ShowPanelRow(panel, S(name), calculated);
}

// --- Constructions page -----------------------------------------------------------------------

void TfrmProjekt::druckenDBCheckBoxClick()
{
    TMemTable* aufbau = Source(S("AufbauDataSource"))->DataSet();
    // The four proof boxes depend on the construction being printed at all. With no row, or with
    // printing off, they are disabled but not unchecked, so the choice returns when printing is
    // switched on again.
    const bool print = aufbau && aufbau->Active() && !aufbau->IsEmpty() && aufbau->FieldByName(S("Drucken")).AsBoolean();
    setEnabledNamed({"dbcbFeuchte", "dbcbFeuchte13788", "dbcbDruckRmin", "dbcbDruckTAV"}, print);
}

// Has two uses: with false it adapts the panel while browsing, with true it also carries the new
// type's values into the construction and recalculates it. The part above the test for calculate
// runs in both cases.
void TfrmProjekt::showConstructionType(bool calculate)
{
    TMemTable* aufbau = Source(S("AufbauDataSource"))->DataSet();
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    QWidget* panel = findChild<QWidget*>(S("pnlAufbauDetails"));
    if (!m_doc || !aufbau || !aufbau->Active() || aufbau->IsEmpty() || !catalogue || !panel)
        return;
    // The catalogue may arrive after the panel was built, so its sources are bound here, before
    // its tables are used for the selectors.
    bindCatalogueSources();
    TMemTable& typen = catalogue->BauteilTypTabelle;
    // Locate moves the catalogue's current row to the construction's type, and the reads of
    // "DIN276" and "BTNachweisTyp" below depend on that position. If the type is unknown, the
    // filters and rows stay as they were.
    if (!typen.Active() || !typen.Locate(S("Nr."), aufbau->FieldByName(S("Bauteiltyp")).Value()))
        return;
    // The row for the cost group is shown for types whose DIN276 value is 999 and hidden for the
    // others.
    ShowPanelRow(panel, S("dbedtKG"), IntOf(typen, S("DIN276")) == 999);
    const TBerechnungsModus mode =
        TBerechnungsModus(m_doc->PTabellen->ProjektTabelle.FieldByName(S("Modus")).AsInteger());
    // The two requirement tables get different filters: the first depends on the calculation mode
    // and the type's BTNachweisTyp, the second on the mode alone. Tables that are not open are
    // passed over.
    for (auto [table, filter] : {std::pair{&catalogue->Bauteilnachweis13Tabelle,
                                           RequirementFilter(mode, IntOf(typen, S("BTNachweisTyp")))},
                                 std::pair{&catalogue->Bauteilnachweis13Tabelle2, RequirementFilter2(mode)}})
        if (table->Active()) {
            table->SetFilterText(filter);
            table->SetFiltered(true);
        }
    // Writing needs a record in edit or insert state. When the user chooses a type the selector
    // has already written it, so that state is present; in mere browsing state nothing is
    // recalculated.
    if (!calculate || (aufbau->State() != dsEdit && aufbau->State() != dsInsert))
        return;
    // Without the material catalogue the layers give no U-value; the stored one stays.
    TCatalogueMaterials materials(catalogue->BSTLookup.HasStore() ? &catalogue->BSTLookup : nullptr);
    // Life cycle data is optional. The wrapper is created only if its table is open, and otherwise
    // the calculation gets a null pointer and runs without it.
    std::optional<TQNGMaterialTable> lifeCycle;
    if (catalogue->QNGMaterialTabelle.Active())
        lifeCycle.emplace(catalogue->QNGMaterialTabelle);
    TBuildUpOptions options;
    options.DiffKlima = m_doc->DiffKlima;
    options.DiffKlima2 = m_doc->DiffKlima2;
    options.LCAVersion = m_doc->LCAVersion;
    options.Bestand = m_doc->Optionen.Aenderung;
    // Only the U-value and the correction are taken from the result, so the moisture checks can be
    // left out of this calculation.
    options.MoistureChecks = false;
    if (catalogue->BSTLookup.HasStore())
        ApplyComponentType(*aufbau, typen, materials, lifeCycle ? &*lifeCycle : nullptr, options);
}

// Takes over the surface resistances and R value of the construction's type, then recalculates the
// U-value. Returns false without writing anything if the record is not being edited, the table of
// types is closed or the type is not found. On success typen is left on the row of that type.
bool ApplyComponentType(TMemTable& aufbau, TMemTable& typen, IMaterialCatalogue& materials,
                        const IQNGMaterials* lifeCycle, const TBuildUpOptions& options)
{
    if ((aufbau.State() != dsEdit && aufbau.State() != dsInsert) || !typen.Active() ||
        !typen.Locate(S("Nr."), aufbau.FieldByName(S("Bauteiltyp")).Value()))
        return false;
    const double innen = typen.FieldByName(S("Innen")).AsFloat();
    const double aussen = typen.FieldByName(S("Aussen")).AsFloat();
    const double rdin = typen.FieldByName(S("RDIN")).AsFloat();
    // The three values are treated as a set: if one differs, all are written; if none does, no
    // field is touched. With Ai equal but Aa changed from 0.04 to 0.08, Ai and RDIN are written
    // again as well.
    if (aufbau.FieldByName(S("Ai")).AsFloat() != innen || aufbau.FieldByName(S("Aa")).AsFloat() != aussen ||
        aufbau.FieldByName(S("RDIN")).AsFloat() != rdin) {
        aufbau.FieldByName(S("Ai")).SetAsFloat(innen);
        aufbau.FieldByName(S("Aa")).SetAsFloat(aussen);
        aufbau.FieldByName(S("RDIN")).SetAsFloat(rdin);
    }
    TBTDaten BTD;
    // Must come after the resistances are written, because the calculation reads the
    // construction's row with its new values. The U-value is the return value, while the
    // correction comes back in BTD.
    const double u = BuildUpCalculation(TConstructionRow(aufbau), BTD, TBuildUpCatalogue{materials, lifeCycle}, options);
    // Keeps the handler of the field "UWert" quiet for the rest of the function, so that the
    // calculated value is not treated like one typed by the user. "kkorr" has no such guard and is
    // written in the normal way.
    TDetachedChange quiet(aufbau.FieldByName(S("UWert")));
    // The detour through float cuts the result to single precision before it is stored: 0.24
    // becomes about 0.239999995. Compare stored U-values with a tolerance, not with a freshly
    // calculated double.
    aufbau.FieldByName(S("UWert")).SetAsFloat(double(float(u)));
    aufbau.FieldByName(S("kkorr")).SetAsFloat(BTD.Kkor);
    return true;
}

void TfrmProjekt::dblcBauteiltypChange()
{
    if (CloseFlag)
        return;
    // Passing true makes this the recalculating call, in contrast to the scroll handler. It runs
    // after the selector has written the type, so the lookup by "Bauteiltyp" already finds the new
    // one.
    TryDataAction([this] { showConstructionType(true); });
}
