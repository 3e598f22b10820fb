/*
 * Builds the window of one open project and runs it until it closes. The constructor makes data
 * sources, systems editor, pages and buttons without a document; Adopt then takes document and
 * file, creates the helpers that work on them and binds the tables. Commands arrive through
 * RunCommand or a wired button and end in runHandler or RunNavigator. Leaving a page posts pending
 * rows first, and a refused post brings the old page back. CloseFlag, NoCalcFlag and
 * m_switchingPage silence handlers while the program itself changes things. The factory at the end
 * creates the window, prepares the calculation and calls Adopt, in that order.
 */
#include "project/ui/Projekt.h"

#include "project/LiveErgebnisse.h"

#include "envelope/ui/ProjektBSTDialoge.h"
#include "exchange/ProjectConverter.h"
#include "envelope/ui/DENAKurz2.h"
#include "project/ProjectKind.h"
#include "project/ui/ZonenBaumAnzeige.h"
#include "services/ui/AnlagenAssistent2.h"
#include "services/ui/TechnikSeite.h"
#include "services/ui/TechnikTree.h"
#include "model/AfterPost.h"
#include "model/Backup.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "services/ui/EnergieEditor.h"
#include "model/Varianten.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Hilfe.h"
#include "project/EntryCopier.h"
#include "sheet/EntryRules.h"
#include "project/EnvelopeRules.h"
#include "project/RibbonZustand.h"
#include "project/ui/VarOeffnen.h"
#include "project/ui/VarSync.h"
#include "project/ui/VariantenKommandos.h"
#include "envelope/MoistureClimate.h"
#include "envelope/ui/BauteilBearbeiten.h"
#include "envelope/ui/Description.h"
#include "envelope/ui/UFenster.h"
#include "envelope/ui/ZuordnungFenster.h"
#include "zones/ui/RoomCAD.h"
#include "report/ui/BVariablen.h"
#include "report/ui/BerichtSeite.h"
#include "report/Ausgabe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <tuple>

namespace {

// The data sources of the window: the variant tables first (rebound at every switch), then the
// project-level ones.
const char* const VariantSources[] = {
    "FlaechenDataSource",   "FlaechenDataSource2",        "AufbauDataSource",      "AufbauLookupDataSource",
    "FensterDataSource",    "FensterDataSource2",         "FAufbauDataSource",     "FAufbauLookupDataSource",
    "EnergieDataSource",    "EnergieLookupDataSource",    "WBrueckenDataSource",   "RaumDataSource",
    "ZonenDataSource",      "ZonenDataSource2",           "ZonenLookupDataSource", "ZonenDataSource3",
    "RoomDataSource",       "RoomLookupDataSource",       "BeleuchtungDataSource", "BeleuchtungLookupDataSource",
    "QNGPositionsDataSource",
};
// These sources are bound once, in bindProjectSources when a project is taken over, because their
// tables belong to the project and not to one variant.
const char* const ProjectSources[] = {"ProjektDataSource", "Projekt2DataSource", "BerichtDataSource",
                                      "VariantenDataSource"};

// The scroll boxes of the pages whose wheel steps move the bar by this much.
constexpr int WheelStep = 4;

QString S(const char* text) { return QString::fromUtf8(text); }

// Runs a step whose failure must not stop the ones after it; the silent abort stays silent.
template <class F>
void Guarded(F&& step)
{
    // Both handlers are empty, so a failure leaves no message. Steps whose failure the user has to
    // learn of, such as VarSyncClick, catch and report for themselves. An exception not derived
    // from std::exception still gets through.
    try {
        step();
    } catch (const EAbort&) {
    } catch (const std::exception&) {
    }
}

}  // namespace


// --- Construction ---------------------------------------------------------------------------

TfrmProjekt::TfrmProjekt(IHauptfenster* main, QWidget* owner)
    : QWidget(owner), m_main(main), m_komponenten([this] { return m_doc.get(); },
                                                  [this] { return m_main ? m_main->Catalogue() : nullptr; }),
      m_baustoffe(
          [this] {
              // Asked again at each use, so a catalogue loaded after the window was made is found.
              // Until its material table has data, the result is an empty catalogue.
              TData* data = m_main ? m_main->Catalogue() : nullptr;
              if (!data || !data->BSTTabelle.HasStore())
                  return TBSTKatalog{};
              return TBSTKatalog{&data->BSTTabelle, &data->QNGMaterialTabelle};
          },
          m_bstDialoge)
{
    setObjectName(S("frmProjekt"));
    // The window deletes itself once a close is accepted, so whatever needs the living window and
    // its document has to happen in closeEvent before that.
    setAttribute(Qt::WA_DeleteOnClose);
    m_komponenten.SetOwner(this);
    // Gets the document through a function because there is none yet; Adopt sets it later, and the
    // tree then finds it without being told.
    m_zonenBaum = new TZonenBaumAnzeige([this] { return m_doc.get(); },
                                        [this] { return m_main ? m_main->Catalogue() : nullptr; }, this);
    m_komponenten.SetZonenBaum(m_zonenBaum);
    // Made before the pages, which look their sources up by name while they are built; Source
    // returns null for a name not yet registered.
    for (const char* name : VariantSources)
        addSource(S(name));
    for (const char* name : ProjectSources)
        addSource(S(name));
    {
        TEnergieEditorKontext k;
        k.doc = [this] { return m_doc.get(); };
        k.catalogue = [this] { return m_main ? m_main->Catalogue() : nullptr; };
        k.energie = Source(S("EnergieDataSource"));
        k.projekt = Source(S("ProjektDataSource"));
        k.varianten = Source(S("VariantenDataSource"));
        // The systems editor reports without a sender, unlike the page fields, which give tag and
        // name. CloseFlag keeps changes made during the take-over from counting.
        k.modified = [this] {
            if (m_modifiedTimer && !CloseFlag)
                m_modifiedTimer->ModifiedEvent(nullptr);
        };
        // The editor is created before the tab control, so the pointer is tested first.
        k.shown = [this] { return m_pcProjekt && m_pcProjekt->currentIndex() == pgTechnik; };
        // Must exist before buildPages, which places its trees and its editor on the systems page.
        m_technik = new TTechnikSeite(std::move(k), this);
        m_komponenten.SetTechnik(m_technik);
        connect(m_technik->EditorWidget(), &TEnergieEditor::rebuilt, this, [this] { SetMainFormBtns(); });
        // The green displays of empty value fields show what the kernel used in the last run.
        m_technik->EditorWidget()->DefaultValues = [this](int) -> std::optional<TMonthValues> {
            // No value is returned without a document, a calculation, or a table set for the
            // active variant. The index is checked against the number of sets before it is used,
            // since the editor may ask at a moment when none fits.
            TProjektDokument* doc = m_doc.get();
            const int v = doc ? doc->AktiveVariante : -1;
            if (!doc || !doc->CalcNavigator() || v < 0 || std::size_t(v) >= doc->PrjTabellen.size() ||
                !doc->PrjTabellen[std::size_t(v)])
                return std::nullopt;
            return doc->CalcNavigator()->DefaultValues(doc->PrjTabellen[std::size_t(v)]->EnergieTabelle, v);
        };
    }
    // The order of the next steps matters: the trees need the tab control, the colours need the
    // grids and wireButtons needs the finished buttons, and buildPages makes all of them.
    buildPages();
    m_zonenBaum->SetPages(m_pcProjekt);
    installGridColours();
    wireButtons();
    // F1 opens the help of the page shown, as its help button does.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    // Limits the key to this window and its children; with the default context several open
    // projects would claim F1 together and Qt would treat it as ambiguous.
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        // The help button is found by its prefix and the sheet's name, as PageFrame named it.
        // Clicking it also uses the topic for the current building kind.
        const TProjektPageInfo& info = ProjektPageInfo(m_pcProjekt->currentIndex());
        if (auto* button = m_pcProjekt->currentWidget()->findChild<QToolButton*>(S("btnHelp") + info.sheet))
            button->click();
    });
    // Installed on the application, so events of foreign windows pass through as well; eventFilter
    // has to tell its own widgets from the others.
    qApp->installEventFilter(this);
    m_rememberNames = true;
}

// Looks a control up by name in the remembered ones. An entry is used if the object still exists,
// still has that name and still sits below this window; otherwise null is returned and the entry
// counts as unknown.
QObject* TfrmProjekt::rememberedChild(const QString& name) const
{
    const auto it = m_namedChildren.constFind(name);
    QObject* child = it == m_namedChildren.cend() ? nullptr : it->data();
    if (!child || child->objectName() != name)
        return nullptr;
    // Climbs the parents because a remembered control may have been moved to another window since.
    for (QObject* up = child->parent(); up; up = up->parent())
        if (up == this)
            return child;
    return nullptr;
}

// Takes the window apart in the reverse sense of Adopt: ribbon, views, helpers, and the document's
// links to this window last. The document itself goes with the members, after this body has ended.
TfrmProjekt::~TfrmProjekt()
{
    // First of all, since the steps below still cause events that the filter should no longer
    // handle.
    qApp->removeEventFilter(this);
    // A window deleted without closing (the program ends) still leaves the ribbon and its data
    // navigator first: they must not hold tables of a document that is about to go.
    if (isActiveProject())
        m_main->SetActiveProject(nullptr);
    // The grids and sources go with the widgets; detach them first so no view reads a table of
    // a document that is already gone.
    for (TDBGrid* grid : std::as_const(m_grids))
        grid->SetDataSource(nullptr);
    for (TDataSource* source : std::as_const(m_sources))
        source->SetDataSet(nullptr);
    // The helpers were given references to one another in Adopt. The variant commands refer to the
    // window itself and go first.
    m_varKommandos.reset();
    // m_komponenten keeps a plain pointer to the sheet fields and outlives them, so the pointer is
    // cleared before they are released below.
    m_komponenten.SetSheetFields(nullptr);
    // The trees go while the document they read is still there.
    m_komponenten.SetZonenBaum(nullptr);
    // The same applies to the systems page: the pointer is cleared before the object is deleted.
    m_komponenten.SetTechnik(nullptr);
    delete m_technik;
    m_technik = nullptr;
    delete m_zonenBaum;
    m_zonenBaum = nullptr;
    m_sheetFields.reset();
    // The entry sync calls m_afterPost, and both it and the copier refer to m_regeln. They are
    // therefore released before those two, and m_regeln is the last of the group.
    m_entrySync.reset();
    m_copier.reset();
    m_wechsel.reset();
    m_modifiedTimer.reset();
    m_afterPost.reset();
    m_regeln.reset();
    // The document outlives this body by a moment. Its hooks point into this window, so they are
    // cleared here and nothing is called on members that are being destroyed.
    if (m_doc) {
        m_doc->SetTabellenEreignisse(nullptr);
        m_doc->SetUndoFenster(nullptr);
        m_doc->SetFenster(nullptr);
    }
}

// The source is a child of the window, which deletes it; the map keeps it under the name by which
// pages and rules ask for it.
TDataSource* TfrmProjekt::addSource(const QString& name)
{
    auto* source = new TDataSource(this);
    source->setObjectName(name);
    m_sources.insert(name, source);
    return source;
}

// An unknown name gives null, so callers that ask for optional sources test the result.
TDataSource* TfrmProjekt::Source(const QString& name) const { return m_sources.value(name); }
TDBGrid* TfrmProjekt::Grid(const QString& name) const { return m_grids.value(name); }

// The grid starts without a data source. BindGridDataSources attaches one when the grid's page is
// shown, using the name registered here.
TDBGrid* TfrmProjekt::addGrid(QWidget* parent, const QString& name, const QVector<TGridColumn>& columns)
{
    auto* grid = new TDBGrid(parent);
    grid->setObjectName(name);
    grid->SetColumns(columns);
    grid->SetSortByHeader(true);
    m_grids.insert(name, grid);
    return grid;
}

// Takes the table as a pointer to a member, so one method serves elements, zones and
// constructions, and the table is picked from whatever variant is active at the call. No active
// set, a closed table or an absent column gives an empty list.
QVector<QPair<QVariant, QString>> TfrmProjekt::choicesOf(TMemTable TPrjTables2::*table, const char* textField) const
{
    // The rows of the active variant another row refers to by identity, by their names.
    QVector<QPair<QVariant, QString>> items;
    TPrjTables2* set = activeSet();
    if (!set || !(set->*table).Active())
        return items;
    const TMemTable& t = set->*table;
    // The column positions are looked up once and used for each row, instead of searching by name
    // in the loop.
    const int id = t.FieldIndex(S("ID"));
    const int text = t.FieldIndex(QString::fromUtf8(textField));
    if (id < 0 || text < 0)
        return items;
    for (const TRowRef& row : t.Rows(rsAllRows))
        items.append({row.Value(id), row.Value(text).toString()});
    return items;
}

// Hands the column a function instead of a finished list: the rows to choose from differ with the
// variant, and there is no document yet when the grid is made.
void TfrmProjekt::setChoices(TDBGrid* grid, const QString& field,
                             std::function<QVector<QPair<QVariant, QString>>()> source)
{
    // The columns are changed in a copy and set again as a whole, so the grid must already have
    // them when this is called.
    QVector<TGridColumn> columns = grid->Model().Columns();
    // A column that computes its text from the row (the element's life-cycle figures on its
    // construction) is no choice.
    for (TGridColumn& column : columns)
        if (column.field == field && !column.displayText)
            column.itemSource = source;
    grid->SetColumns(columns);
}

QWidget* TfrmProjekt::variantStrip(QWidget* parent, int tag)
{
    // The button is wired with the window's other buttons, from the command list.
    return m_diff.BuildStrip(parent, tag, nullptr);
}

// Ties each entry grid to the comparison colours of its tag. It needs the grids in the map and is
// therefore called after buildPages.
void TfrmProjekt::installGridColours()
{
    const std::pair<const char*, int> grids[] = {
        {"GridRoomDBTableView", tagRoom},         {"GridAufbauDBTableView", tagAufbau},
        {"gridFlaechenDBTableView", tagFlaechen}, {"GridFAufbauDBTableView", tagFAufbau},
        {"GridWBDBTableView", tagWbruecken},      {"GridRaumDBTableView", tagRaum},
    };
    // An element whose windows exceed its area is an error the user must see in the row.
    auto elementHint = [](const TRowRef& row, int role) -> QVariant {
        // Answers for text colour and tooltip; any other role gets an empty value, which leaves
        // the cell to its normal data.
        if (role != Qt::ForegroundRole && role != Qt::ToolTipRole)
            return {};
        const QString hint = ElementAreaHint(row);
        if (hint.isEmpty())
            return {};
        // Text and colour come from the same hint, so a red row also has a tooltip that tells why.
        return role == Qt::ToolTipRole ? QVariant(hint) : QVariant(QColor(Qt::red));
    };
    // The area hint goes to the element grid alone, as the other rows are no elements with
    // windows.
    for (const auto& [name, tag] : grids)
        m_diff.InstallGridColours(Grid(S(name)), tag, {},
                                  tag == tagFlaechen ? std::function<QVariant(const TRowRef&, int)>(elementHint) : nullptr);
    // The windows' Uw and area may come from their build-up.
    m_diff.InstallGridColours(Grid(S("GridFensterDBTableView")), tagFenster, {{S("Uw"), 2}, {S("Flaeche"), 3}});
}

void TfrmProjekt::VarSyncClick(int buttonTag)
{
    // Pending edits are posted before the transfer, which works on the stored rows; if the post is
    // refused, nothing is transferred.
    if (!m_entrySync || CloseFlag || !postBeforeLeaving())
        return;
    TVarSyncFrage frage(this);
    try {
        // The question object lets the transfer ask the user when it needs a decision. An abort
        // raised on the way ends it silently, other failures are shown.
        m_entrySync->VarSyncClick(buttonTag, frage);
    } catch (const EAbort&) {
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
}

namespace {

// A page's frame: its hidden button panel and its help button on top, then the content.
QVBoxLayout* PageFrame(QWidget* sheet, const TProjektPageInfo& info, QList<QWidget*>& panels)
{
    auto* layout = new QVBoxLayout(sheet);
    auto* top = new QHBoxLayout;
    // A page without a named panel gets just the stretch and the help button. The panel starts
    // hidden and is collected in the list, from which Activated shows it if the settings say so.
    if (!info.buttonPanel.isEmpty()) {
        auto* panel = new QWidget(sheet);
        panel->setObjectName(info.buttonPanel);
        panel->setVisible(false);
        panels.append(panel);
        top->addWidget(panel);
    }
    top->addStretch();
    auto* help = new QToolButton(sheet);
    help->setObjectName(QStringLiteral("btnHelp") + info.sheet);
    help->setText(QStringLiteral("Hilfe"));
    // The topic is kept as a property and read at the click, because applyKindHelp changes it with
    // the building kind.
    help->setProperty("Tag", info.helpContext);
    QObject::connect(help, &QToolButton::clicked, sheet,
                     [help] { ShowHelp(HelpKeyOfContext(help->property("Tag").toInt())); });
    top->addWidget(help);
    layout->addLayout(top);
    return layout;
}

// The entry pages' splitters keep their list at its one width.
QSplitter* FixedSplitter(const QString& name, QWidget* parent, QWidget* left, QWidget* right)
{
    // Both sides sit in one splitter whose left part is set back to its fixed width after a drag
    // that the size rule does not accept.
    auto* splitter = new QSplitter(Qt::Horizontal, parent);
    splitter->setObjectName(name);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setChildrenCollapsible(false);
    // Scaled to the screen's resolution once; the handler below compares and restores with this
    // same value.
    const int width = ScaleByDpi(SplitterSize);
    splitter->setSizes({width, ScaleByDpi(600)});
    splitter->setStretchFactor(1, 1);
    QObject::connect(splitter, &QSplitter::splitterMoved, splitter, [splitter, width] {
        const QList<int> sizes = splitter->sizes();
        if (!sizes.isEmpty() && !SplitterSizeAccepted(sizes.first(), width)) {
            const QSignalBlocker block(splitter);
            // The sum of both parts is kept: with a width of 250, sizes of 400 and 600 go back to
            // 250 and 750 if 400 is not accepted. The lower bound 0 guards against a window
            // narrower than the list.
            splitter->setSizes({width, std::max(0, sizes.first() + sizes.value(1) - width)});
        }
    });
    return splitter;
}

QScrollArea* ScrollBox(const QString& name, QWidget* parent, QWidget* content)
{
    auto* box = new QScrollArea(parent);
    box->setObjectName(name);
    // Lets the content follow the width of the box, so the fields use the room there is instead of
    // keeping their natural size.
    box->setWidgetResizable(true);
    // The box sizes its content to its viewport whenever it is laid out: marked as sized, the
    // content is spared the size hint of all its fields that setWidget would resize it to.
    content->resize(content->size());
    box->setWidget(content);
    return box;
}

// The new edit becomes a child of the form's widget, so the layout must already be set on one.
// Without a name it can be reached through the returned pointer but not by a search.
TDBEdit* Edit(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name = nullptr)
{
    auto* edit = new TDBEdit(form->parentWidget());
    edit->SetDataSource(source);
    edit->SetDataField(QString::fromUtf8(field));
    if (name)
        edit->setObjectName(QString::fromUtf8(name));
    form->addRow(QString::fromUtf8(caption), edit);
    return edit;
}

TDBCheckBox* Check(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name)
{
    auto* box = new TDBCheckBox(QString::fromUtf8(caption), form->parentWidget());
    box->SetDataSource(source);
    box->SetDataField(QString::fromUtf8(field));
    box->setObjectName(QString::fromUtf8(name));
    // The box spans the whole row, since its caption belongs to it and no separate label is
    // needed.
    form->addRow(box);
    return box;
}

// A button of the window; its caption comes from the command list.
QPushButton* Button(QWidget* parent, const char* name)
{
    // A name missing from the command list gives a button without caption, which wireButtons later
    // leaves unconnected. The object name is thus the link between button and command.
    const TKommando* k = FindKommando(QString::fromUtf8(name));
    auto* button = new QPushButton(k ? k->Caption : QString(), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

}  // namespace

// Makes all pages at once, then connects the tab signals and installs the navigators and grid
// behaviour that need the finished widgets.
void TfrmProjekt::buildPages()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pcProjekt = new QTabWidget(this);
    m_pcProjekt->setObjectName(S("pcProjekt"));
    // With the docked panels beside it the window may be narrower than its fifteen tabs.
    m_pcProjekt->setUsesScrollButtons(true);
    // The tabs are added in page order, so a tab's index is its page number. The pg constants are
    // used as tab indexes throughout, and a page inserted elsewhere would shift them.
    for (int page = 0; page < ProjektPageCount; ++page)
        m_pcProjekt->addTab(buildPage(page), ProjektPageInfo(page).caption);
    layout->addWidget(m_pcProjekt);
    m_helpContext = ProjektPageInfo(0).helpContext;
    // Connected after the tabs are in place: adding the first tab already changes the current one,
    // and pcProjektChanged would run on a half-built window.
    connect(m_pcProjekt, &QTabWidget::currentChanged, this, &TfrmProjekt::pcProjektChanged);
    // The inner tab controls were created by buildPage for the elements and the windows, so they
    // exist by now.
    connect(m_pcBauteil, &QTabWidget::currentChanged, this, [this](int i) { subPageChanged(m_pcBauteil, i); });
    connect(m_pcFenster, &QTabWidget::currentChanged, this, [this](int i) { subPageChanged(m_pcFenster, i); });
    for (QScrollArea* box : std::as_const(m_scrollBoxes))
        box->viewport()->installEventFilter(this);
    installNavigators();
    installGridBehaviour();
}

// Builds one page: a frame with button panel and help button, then the content the page number
// asks for. List pages go through listPage, the others place a form in a scroll box. A number
// without a case gives the bare frame.
QWidget* TfrmProjekt::buildPage(int page)
{
    const TProjektPageInfo& info = ProjektPageInfo(page);
    auto* sheet = new QWidget;
    sheet->setObjectName(info.sheet);
    QVBoxLayout* layout = PageFrame(sheet, info, m_buttonPanels);
    // Each box is also remembered, because the wheel handling in eventFilter goes through the list
    // of scroll boxes.
    auto scrollBox = [this, sheet](const QString& name, QWidget* content) {
        QScrollArea* box = ScrollBox(name, sheet, content);
        m_scrollBoxes.append(box);
        return box;
    };
    // The common shape of an entry page: the list on the left, and on the right a scroll box with
    // the variant strip, the detail widgets in the order given and a stretch that keeps them at
    // the top.
    auto listPage = [&](const QString& splitter, QWidget* list, int tag, const QString& box,
                        QList<QWidget*> details) {
        auto* right = new QWidget;
        auto* rl = new QVBoxLayout(right);
        rl->addWidget(variantStrip(right, tag));
        for (QWidget* w : details)
            rl->addWidget(w);
        rl->addStretch();
        layout->addWidget(FixedSplitter(splitter, sheet, list, scrollBox(box, right)), 1);
    };
    TDataSource* projekt = Source(S("ProjektDataSource"));
    TDataSource* varianten = Source(S("VariantenDataSource"));
    // These functions are kept by the grid columns and read the active variant when they are
    // called, so a switch of the variant needs no new columns.
    const auto elementChoices = [this] { return choicesOf(&TPrjTables2::FlaechenTabelle, "Bauteilname"); };
    const auto zonenChoices = [this] { return choicesOf(&TPrjTables2::ZonenTabelle, "Bezeichnung"); };
    switch (page) {
    case pgProjekt: {
        auto* content = new QWidget;
        auto* form = new QFormLayout(content);
        buildProjektFields(form, projekt);
        // The lock box stays outside the scroll box, which the lock disables, so a locked project
        // can be unlocked again.
        auto* lock = new TDBCheckBox(S("Projekt ist gesperrt (EAW)"), sheet);
        lock->setObjectName(S("dbcbProjektLock"));
        lock->SetDataSource(projekt);
        lock->SetDataField(S("EAWLocked"));
        layout->addWidget(lock);
        // The click has already written the new state; the message speaks of the state before.
        connect(lock, &QCheckBox::clicked, this, [this](bool checked) {
            ShowHint(checked ? S("Das Projekt ist nun gegen Änderungen gesperrt.")
                             : S("Das Projekt ist derzeit gegen Änderungen gesperrt.\r\nWenn die Sperre aufgehoben "
                                 "wird, können die Daten wieder geändert werden."),
                     S("Hinweis"));
            // The lock takes effect after the message. Then a project just unlocked loses its
            // validity mark, and the ribbon's navigator is asked for its table again last, so that
            // it sees the new state.
            if (m_wechsel)
                m_wechsel->ApplyProjectLock();
            if (!checked && m_doc)
                UnlockClearsValidity();
            if (m_main && isActiveProject())
                m_main->GetActiveDataset();
        });
        // The export for the life-cycle validation case serves the program's own checks.
        form->addRow(Button(content, "btnLCAVAlidierung"));
        form->addRow(Button(content, "btnShowEAW1"));
        form->addRow(Button(content, "btnKontrollXML"));
        layout->addWidget(scrollBox(S("cxScrollBoxProjekt"), content), 1);
        break;
    }
    case pgGrundlagen: {
        auto* content = new QWidget;
        auto* form = new QFormLayout(content);
        auto* kind = new QGroupBox(S("Gebäudetyp"), content);
        kind->setObjectName(S("gbGebaeudetyp"));
        auto* kl = new QHBoxLayout(kind);
        // Both buttons share the group box as parent, which is enough for Qt to let them exclude
        // each other.
        m_cbTypeWG = new QRadioButton(S("Wohngebäude"), kind);
        m_cbTypeWG->setObjectName(S("cbTypeWG"));
        m_cbTypeNWG = new QRadioButton(S("Nichtwohngebäude"), kind);
        m_cbTypeNWG->setObjectName(S("cbTypeNWG"));
        kl->addWidget(m_cbTypeWG);
        kl->addWidget(m_cbTypeNWG);
        kl->addStretch();
        // One handler serves both buttons; it reads which one is ticked and ignores a click that
        // changes nothing.
        for (QRadioButton* r : {m_cbTypeWG, m_cbTypeNWG})
            connect(r, &QRadioButton::clicked, this, &TfrmProjekt::gbGebaeudetypClick);
        form->addRow(kind);
        klimaGroup(form, projekt);
        buildGrundlagenOptions(form, projekt);
        form->addRow(Button(content, "btnDiffKlima"));
        form->addRow(Button(content, "btnEnergie"));
        form->addRow(Button(content, "btniSFPDaten1"));
        layout->addWidget(scrollBox(S("cxScrollBoxGrundlagen"), content), 1);
        break;
    }
    case pgEnergieausweis:
        buildEAWPage(sheet, layout, projekt);
        break;
    case pgGebaeude: {
        auto* content = new QWidget;
        auto* form = new QFormLayout(content);
        // Starts empty; UpdateVariantControls writes the text that fits the active variant.
        m_lblGebaudeHinweis = new QLabel(content);
        m_lblGebaudeHinweis->setObjectName(S("lblGebaudeHinweis"));
        m_lblGebaudeHinweis->setWordWrap(true);
        form->addRow(m_lblGebaudeHinweis);
        form->addRow(Button(content, "btnVarKurzText"));
        form->addRow(Button(content, "btnGroundData"));
        form->addRow(Button(content, "btnGebaeudetyp"));
        form->addRow(Button(content, "btniSFPDaten2"));
        // Made before buildGebaeudeFields is called, which looks the edit up by its name to give
        // it its tag and its report.
        auto* n50 = Edit(form, varianten, "n50", "n50 [1/h]", "dbedtN50");
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(n50)))
            label->setObjectName(S("lbln50"));
        // The wind shielding of the free calculation; the law calculations take theirs from the
        // kernel's tables.
        for (const auto& [field, caption, name] :
             {std::tuple{"Ewind", "Windschutzkoeffizient e", "dbedtEwind"},
              std::tuple{"Fwind", "Windschutzkoeffizient f", "dbedtFwind"}}) {
            auto* edit = Edit(form, varianten, field, caption, name);
            // The tag 8 is set on the edit and repeated in the call; both have to name the same
            // number, as pageModified passes on the one from the call.
            edit->SetTag(8);
            connect(edit, &QLineEdit::editingFinished, this, [this, n = edit->objectName()] { pageModified(8, n); });
        }
        auto* wla = Check(form, varianten, "DENAWLA", "Effizienzhaus-Bonus Wärmepumpe", "dbcbWLAEffizienz");
        auto* wlaLabel = new QLabel(S("Wärmeerzeuger:"), content);
        wlaLabel->setObjectName(S("lblWLAEffizienz"));
        // Puts the label above the box that was added just before. If the box was row 7, rowCount
        // is 8, the label goes in at 7 and the box moves to 8.
        form->insertRow(form->rowCount() - 1, wlaLabel);
        // Label and box stay hidden until UpdateVariantControls decides that the variant offers
        // this bonus.
        wla->setVisible(false);
        wlaLabel->setVisible(false);
        buildGebaeudeFields(form, varianten, projekt);
        layout->addWidget(scrollBox(S("cxScrollBoxGebaeude"), content), 1);
        break;
    }
    case pgZonen: {
        QWidget* tree = m_zonenBaum->ZonenBaumWidget();
        m_pcZonen = new QTabWidget;
        m_pcZonen->setObjectName(S("pcZonen"));
        auto* zone = new QWidget;
        zone->setObjectName(S("TabSheetZone"));
        auto* zl = new QFormLayout(zone);
        zl->addRow(zonenPanel(zone));
        zl->addRow(Button(zone, "btnUserProfile"));
        zl->addRow(Button(zone, "btnUserProfileDWH"));
        m_diff.RegisterPanel(tagZonen, zone);
        m_pcZonen->addTab(zone, S("Zone"));
        auto* rlt = new QWidget;
        rlt->setObjectName(S("TabSheetRLT"));
        auto* rl = new QFormLayout(rlt);
        auto* ventilation = new TDBComboBox(rlt);
        ventilation->setObjectName(S("dbcbVentilationType"));
        rl->addRow(S("Lüftungsanlage"), ventilation);
        m_pcZonen->addTab(rlt, S("Konfiguration RLT"));
        // Entering the ventilation tab puts the cursor into its selector, so it can be used from
        // the keyboard at once.
        connect(m_pcZonen, &QTabWidget::currentChanged, this, [this, rlt, ventilation](int) {
            if (m_pcZonen->currentWidget() == rlt)
                ventilation->setFocus();
        });
        listPage(S("cxSplitter2"), tree, tagZonen, S("cxScrollBoxZonen"), {m_pcZonen, Button(sheet, "btnGeoAssiZone")});
        // The panel was made by PageFrame under the name in the page info. If the page had none,
        // these two buttons would simply not be made.
        if (auto* panel = sheet->findChild<QWidget*>(S("pnlZoneBtns"))) {
            auto* pl = new QHBoxLayout(panel);
            pl->setContentsMargins(0, 0, 0, 0);
            pl->addWidget(Button(panel, "btnGeoAssi"));
            pl->addWidget(Button(panel, "btnZoneGeometrie"));
        }
        break;
    }
    case pgRoom: {
        auto* grid = addGrid(sheet, S("GridRoomDBTableView"),
                             {{S("Bauteilname"), S("Raum")}, {S("Volumen"), S("Volumen [m³]"), 2},
                              {S("LVolumen"), S("Luftvolumen [m³]"), 2}, {S("ANGF"), S("ANGF [m²]"), 2},
                              {S("Zone"), S("Zone")}});
        // The row stores the zone's ID; the choices let the column show its name.
        setChoices(grid, S("Zone"), zonenChoices);
        listPage(S("cxSplitter3"), grid, tagRoom, S("cxScrollBoxRoom"),
                 {roomPanel(sheet), Button(sheet, "btnRoomKopieren")});
        break;
    }
    case pgBeleuchtung: {
        QWidget* tree = m_zonenBaum->BeleuchtungBaumWidget();
        connect(m_zonenBaum, &TZonenBaumAnzeige::beleuchtungDoppelklick, this, [this](int kind) {
            // Looked up at the double-click because listPage makes both after this connection is
            // set up.
            auto* box = findChild<QScrollArea*>(S("cxScrollBoxBeleuchtung"));
            auto* splitter = findChild<QSplitter*>(S("cxSplitter4"));
            if (!box || !splitter || CloseFlag)
                return;
            // The rule decides by the kind of node and the width of the detail box: either the
            // splitter opens to two equal halves, the assignment starts, or nothing happens.
            switch (LichtBaumDoppelklick(kind, box->width())) {
            case lbdOpenPanel: splitter->setSizes({splitter->width() / 2, splitter->width() / 2}); break;
            case lbdAssign: btnBeleuchtungZuordClick(); break;
            case lbdNone: break;
            }
        });
        listPage(S("cxSplitter4"), tree, tagBeleuchtung, S("cxScrollBoxBeleuchtung"),
                 {beleuchtungPanel(sheet), Button(sheet, "btnBeleuchtungKopieren"),
                  Button(sheet, "btnBeleuchtungZuord")});
        break;
    }
    case pgBauteile: {
        m_pcBauteil = new QTabWidget(sheet);
        m_pcBauteil->setObjectName(S("pcBauteil"));
        auto* aufbau = new QWidget;
        aufbau->setObjectName(S("BTTabAufbau"));
        {
            auto* al = new QVBoxLayout(aufbau);
            auto* grid = addGrid(aufbau, S("GridAufbauDBTableView"),
                                 {{S("Bauteilname"), S("Aufbau")}, {S("UWert"), S("U [W/(m²K)]"), 3}});
            // Made here but added below the buttons further down. UpdateVariantControls enables it
            // together with the other controls meant for the master data.
            auto* typisch = new TDBCheckBox(S("als typisches Bauteil im Bestand verwenden"), aufbau);
            typisch->setObjectName(S("dbcbBTUTypisch"));
            typisch->SetDataSource(Source(S("AufbauDataSource")));
            typisch->SetDataField(S("Utypisch"));
            auto* details = new QWidget;
            auto* dl = new QVBoxLayout(details);
            dl->addWidget(variantStrip(details, tagAufbau));
            dl->addWidget(aufbauPanel(details));
            dl->addWidget(Button(details, "btnAufbauKopieren"));
            dl->addWidget(Button(details, "BTBearbeitenBitBtn"));
            dl->addWidget(typisch);
            dl->addStretch();
            al->addWidget(FixedSplitter(S("cxSplitter5"), aufbau, grid, scrollBox(S("cxScrollBoxAufbau"), details)), 1);
        }
        auto* flaechen = new QWidget;
        flaechen->setObjectName(S("BTTabFlaechen"));
        {
            auto* fl = new QVBoxLayout(flaechen);
            // The orientation is a compass code, no angle: the column shows and offers its names,
            // as the detail panel's choice does.
            TGridColumn ausrichtung(S("Ausrichtung"), S("Ausrichtung"));
            // Codes 0 to 9 each get the name that TAfterPost uses, so list and detail panel cannot
            // drift apart.
            for (int code = 0; code <= 9; ++code)
                ausrichtung.items.append({code, TAfterPost::AusrichtungName(code)});
            // The element's life-cycle figures per year from its construction's per m² and year.
            const auto lcaColumn = [this](const char* caption, TElementLCA which) {
                // Both life-cycle columns sit on the field AufbauID, like the construction column
                // itself. Their displayText tells them apart: setChoices skips columns that have
                // one, so the list of constructions goes to the real column alone.
                TGridColumn column(S("AufbauID"), S(caption), -1, false);
                // Computed for each row from the active variant's CalcAufbauTabelle; with no
                // active set the cell stays empty.
                column.displayText = [this, which](const TRowRef& row) {
                    const TPrjTables2* set = activeSet();
                    return set ? ElementLCAText(row, set->CalcAufbauTabelle, which) : QString();
                };
                return column;
            };
            auto* grid = addGrid(flaechen, S("gridFlaechenDBTableView"),
                                 {{S("Bauteilname"), S("Bauteil")}, {S("Flaeche"), S("Fläche [m²]"), 2},
                                  {S("Neigung"), S("Neigung [°]"), 0}, ausrichtung,
                                  {S("Z"), S("Z [-]"), 2}, {S("AufbauID"), S("Aufbau")},
                                  {S("Zone innen"), S("Zone innen")}, {S("Zone aussen"), S("Zone außen")},
                                  lcaColumn("GWP [kg/a]", elGWP), lcaColumn("Qp,ne [kWh/a]", elPENRT)});
            setChoices(grid, S("AufbauID"), [this] { return choicesOf(&TPrjTables2::AufbauTabelle, "Bauteilname"); });
            setChoices(grid, S("Zone innen"), zonenChoices);
            setChoices(grid, S("Zone aussen"), zonenChoices);
            auto* details = new QWidget;
            auto* dl = new QVBoxLayout(details);
            dl->addWidget(variantStrip(details, tagFlaechen));
            dl->addWidget(flaechenPanel(details));
            dl->addWidget(Button(details, "btnBTKopieren"));
            QPushButton* zuordnen = Button(details, "btnFensterZuord");
            dl->addWidget(zuordnen);
            dl->addStretch();
            // The grid's footer: the elements' life-cycle figures per year.
            auto* list = new QWidget;
            auto* ll = new QVBoxLayout(list);
            ll->setContentsMargins(0, 0, 0, 0);
            ll->addWidget(grid, 1);
            auto* footer = new QHBoxLayout;
            footer->addStretch();
            // The labels are empty here and found by name when footerChanged has the totals
            // updated.
            for (const char* name : {"lblFlaechenGWP", "lblFlaechenPENRT"}) {
                auto* label = new QLabel(list);
                label->setObjectName(S(name));
                footer->addWidget(label);
            }
            ll->addLayout(footer);
            // The totals depend on the elements as well as on the figures of their constructions,
            // so a change in either table refreshes them, be it a new table or new values.
            for (const char* source : {"FlaechenDataSource", "AufbauDataSource"}) {
                TDataSource* s = Source(S(source));
                connect(s, &TDataSource::dataSetChanged, this, [this] { footerChanged(ftFlaechen); });
                connect(s, &TDataSource::dataChanged, this, [this](int) { footerChanged(ftFlaechen); });
            }
            fl->addWidget(FixedSplitter(S("cxSplitter6"), flaechen, list, scrollBox(S("cxScrollBoxFlaechen"), details)), 1);
        }
        m_pcBauteil->addTab(aufbau, S("Aufbauten"));
        m_pcBauteil->addTab(flaechen, S("Flächen"));
        layout->addWidget(m_pcBauteil, 1);
        break;
    }
    case pgFenster: {
        m_pcFenster = new QTabWidget(sheet);
        m_pcFenster->setObjectName(S("pcFenster"));
        auto* aufbau = new QWidget;
        aufbau->setObjectName(S("FTabAufbau"));
        {
            auto* al = new QVBoxLayout(aufbau);
            auto* grid = addGrid(aufbau, S("GridFAufbauDBTableView"),
                                 {{S("Bauteilname"), S("Fensteraufbau")}, {S("Uw"), S("Uw [W/(m²K)]"), 2},
                                  {S("G"), S("g [-]"), 2}, {S("tD65"), S("τD65 [-]"), 2}});
            auto* details = new QWidget;
            auto* dl = new QVBoxLayout(details);
            dl->addWidget(variantStrip(details, tagFAufbau));
            dl->addWidget(fAufbauPanel(details));
            dl->addWidget(Button(details, "btnFAufbauKopieren"));
            dl->addWidget(Button(details, "btnFAufbauUw"));
            dl->addWidget(Button(details, "btnFAufbauGtot"));
            QPushButton* lca = Button(details, "btnLCAFenster");
            dl->addWidget(lca);
            // Lets the after-post handling colour the button without knowing the widget: blue if
            // the window build-up has life-cycle positions, red if it has none.
            m_afterPostFenster.LCAFensterButton = [lca](bool hasPositions) {
                lca->setStyleSheet(hasPositions ? S("color: blue;") : S("color: red;"));
            };
            dl->addStretch();
            al->addWidget(FixedSplitter(S("cxSplitter7"), aufbau, grid, scrollBox(S("cxScrollBoxFAufbau"), details)), 1);
        }
        auto* fenster = new QWidget;
        fenster->setObjectName(S("FTabFlaechen"));
        {
            auto* fl = new QVBoxLayout(fenster);
            TGridColumn area(S("Flaeche"), S("Fläche [m²]"), 2);
            // A window may take its area from its build-up, so the text is worked out from the row
            // and the build-up table instead of being read from the field alone.
            area.displayText = [this](const TRowRef& row) {
                const TPrjTables2* set = activeSet();
                return set ? FensterFlaecheText(row, set->CalcFAufbauTabelle) : QString();
            };
            TGridColumn gesamt(S("Gesamtflaeche"), S("Gesamt [m²]"), 2, false);
            gesamt.displayText = [this](const TRowRef& row) {
                const TPrjTables2* set = activeSet();
                return set ? WindowGesamtText(row, set->CalcFAufbauTabelle) : QString();
            };
            TGridColumn uw(S("Uw"), S("Uw [W/(m²K)]"), 2);
            // The U-value follows the same pattern as the area: the row and the build-up together
            // give the text.
            uw.displayText = [this](const TRowRef& row) {
                const TPrjTables2* set = activeSet();
                return set ? WindowUwText(row, set->CalcFAufbauTabelle) : QString();
            };
            auto* grid = addGrid(fenster, S("GridFensterDBTableView"),
                                 {{S("Bauteilname"), S("Fenster")}, area, gesamt, uw,
                                  {S("Rahmenanteil"), S("Rahmenanteil [%]"), 1}, {S("Z"), S("Z [-]"), 2},
                                  {S("BauteilNr"), S("Bauteil")}});
            setChoices(grid, S("BauteilNr"), elementChoices);
            auto* typisch = new TDBCheckBox(S("als typisches Fenster im Bestand verwenden"), fenster);
            typisch->setObjectName(S("dbcbFUTypisch"));
            typisch->SetDataSource(Source(S("FensterDataSource")));
            typisch->SetDataField(S("Utypisch"));
            auto* details = new QWidget;
            auto* dl = new QVBoxLayout(details);
            dl->addWidget(variantStrip(details, tagFenster));
            dl->addWidget(fensterPanel(details));
            dl->addWidget(Button(details, "btnFensterKopieren"));
            dl->addWidget(Button(details, "btnFensterUw"));
            dl->addWidget(typisch);
            dl->addStretch();
            // The grid's footer: the windows' total area.
            auto* list = new QWidget;
            auto* ll = new QVBoxLayout(list);
            ll->setContentsMargins(0, 0, 0, 0);
            ll->addWidget(grid, 1);
            auto* footer = new QLabel(list);
            footer->setObjectName(S("lblFensterSumme"));
            footer->setAlignment(Qt::AlignRight);
            ll->addWidget(footer);
            fl->addWidget(FixedSplitter(S("cxSplitter8"), fenster, list, scrollBox(S("cxScrollBoxFenster"), details)), 1);
        }
        m_pcFenster->addTab(aufbau, S("Aufbauten"));
        m_pcFenster->addTab(fenster, S("Flächen"));
        layout->addWidget(m_pcFenster, 1);
        // The assistants in the page's button panels, next to the page's own panel.
        if (auto* panel = sheet->findChild<QWidget*>(S("pnlFAufbauBtns"))) {
            // The page's panel is filled by hand here, with its own assistant first and the nested
            // panel for the window assistant after it.
            auto* pl = new QHBoxLayout(panel);
            pl->setContentsMargins(0, 0, 0, 0);
            pl->addWidget(Button(panel, "btnFAufbauAssistent"));
            // Created under the panel's parent, it moves into the panel when its layout takes it,
            // so it can be seen only while the outer panel is visible too.
            auto* windows = new QWidget(panel->parentWidget());
            windows->setObjectName(S("pnlFensterBtns"));
            windows->setVisible(false);
            auto* wl = new QHBoxLayout(windows);
            wl->setContentsMargins(0, 0, 0, 0);
            wl->addWidget(Button(windows, "btnFensterAss"));
            pl->addWidget(windows);
            // Added to the list by hand, since PageFrame knows one panel per page. Without this
            // Activated would show the outer panel and leave this one hidden.
            m_buttonPanels.append(windows);
        }
        break;
    }
    case pgTechnik: {
        // The trees and the editor of the systems page; the kind combos are enabled only while
        // a new row is inserted.
        TTechnikTree* trees = m_technik->TreeWidget();
        TEnergieEditor* details = m_technik->EditorWidget();
        // A double-click on a tree opens the details to half of the page if their box is narrower
        // than 446 pixels; a wider one is left as the user has it.
        connect(trees, &TTechnikTree::doubleClicked, this, [this] {
            if (auto* box = findChild<QScrollArea*>(S("cxScrollBoxTechnik")); box && box->width() < 446)
                if (auto* splitter = findChild<QSplitter*>(S("cxSplitter9")))
                    splitter->setSizes({splitter->width() / 2, splitter->width() / 2});
        });
        QPushButton* assistent = Button(sheet, "btnTechAss");
        assistent->setToolTip(S("Assistent für Anlagentechnik starten"));
        listPage(S("cxSplitter9"), trees, tagEnergie, S("cxScrollBoxTechnik"), {assistent, details});
        break;
    }
    case pgWB: {
        auto* grid = addGrid(sheet, S("GridWBDBTableView"),
                             {{S("Bezeichnung"), S("Wärmebrücke")}, {S("Laenge"), S("Länge [m]"), 2},
                              {S("WBVFaktor"), S("Ψ [W/(mK)]"), 3}, {S("Anzahl"), S("Anzahl")},
                              {S("Zone"), S("Bauteil")}});
        // The field is named Zone, but its numbers are offered as elements, as the heading
        // "Bauteil" says. It therefore gets the element choices and not those of the zones.
        setChoices(grid, S("Zone"), elementChoices);
        listPage(S("cxSplitter10"), grid, tagWbruecken, S("cxScrollBoxWB"), {wbPanel(sheet)});
        wbButtons(sheet);
        break;
    }
    case pgOekonomie: {
        auto* content = new QWidget;
        auto* cl = new QVBoxLayout(content);
        m_gbOekoStammdaten = new QGroupBox(S("Stammdaten"), content);
        m_gbOekoStammdaten->setObjectName(S("gbOekoStammdaten"));
        auto* sf = new QFormLayout(m_gbOekoStammdaten);
        Edit(sf, projekt, "Kapitalzins", "Zinssatz für Kapitaldienste [%]", "KapitalzinsDBEdit");
        Edit(sf, projekt, "KalkZins", "Zinssatz für Guthaben [%]", "KalkZinsDBEdit");
        Edit(sf, projekt, "MWEnergie", "Preissteigerung Energie [%]", "MWEnergieDBEdit");
        Edit(sf, projekt, "MWWartung", "Preissteigerung Wartung [%]", "MWWartungDBEdit");
        Edit(sf, projekt, "MWTechnik", "Preissteigerung Anlagen [%]", "MWTechnikDBEdit");
        auto* nutzung = Edit(sf, projekt, "Nutzung1", "Nutzungsdauer der Maßnahmen [a]", "dbedtNutzung");
        if (auto* label = qobject_cast<QLabel*>(sf->labelForField(nutzung)))
            label->setObjectName(S("lblNutzung"));
        Edit(sf, projekt, "Nutzung2", "Nutzungsdauer Technik [a]", "DBEdit5");
        Edit(sf, projekt, "Kreditlaufzeit", "Laufzeit der Finanzierung [a]", "DBEdit1");
        Edit(sf, projekt, "Eigenkapital", "für Maßnahmen verwendetes Eigenkapital [€]", "EigenkapitalDBEdit");
        auto* korrektur = Check(sf, projekt, "UseEVFaktor", "Kosteneinsparung mit Faktor korrigieren", "dbcbKorrektur");
        auto* korrekturKlima =
            Check(sf, projekt, "UseKlimaEVFaktor", "Korrekturfaktor mit Klimakorrektur ermitteln", "dbcbKorrekturKlima");
        // The negative tag of the climate box takes it out of the general switching in
        // EnableOekoControls, and ApplyCorrectionDependency sets its state instead. Both tags also
        // travel with pageModified.
        korrektur->SetTag(1);
        korrekturKlima->SetTag(-1);
        for (TDBCheckBox* box : {korrektur, korrekturKlima})
            connect(box, &QCheckBox::clicked, this, [this, box] { pageModified(box->Tag(), box->objectName()); });
        Check(sf, projekt, "UseSimpleOeko", "vereinfachte Wirtschaftlichkeitsberechnung", "dbcbUseSimpleOeko");
        Check(sf, projekt, "bSubstractPVGain", "PV-Ertrag bei den Energiekosten abziehen", "dbcbSubPVGain");
        cl->addWidget(m_gbOekoStammdaten);
        m_gbOekoVariante = new QGroupBox(S("Variante"), content);
        m_gbOekoVariante->setObjectName(S("gbOekoVariante"));
        auto* vf = new QFormLayout(m_gbOekoVariante);
        Edit(vf, varianten, "Investition", "Investitionspreis Bau [€]", "dbceInvestBau");
        Edit(vf, varianten, "Investition Technik", "Investitionspreis Technik [€]", "dbceInvestTechnik");
        Edit(vf, varianten, "Zuschuss einmalig", "Zuschuss einmalig [€]", "ZuschEinmalDBEdit");
        Edit(vf, varianten, "Zuschuss jaehrlich", "Zuschuss jährlich [€/a]", "ZuschJahrDBEdit");
        Edit(vf, varianten, "Zuschuss Laufzeit", "Laufzeit des jährl. Zuschusses [a]", "ZuschLaufDBEdit");
        Edit(vf, varianten, "Wartungsanteil", "Wartungskosten [€/a]", "WartungDBEdit");
        Edit(vf, varianten, "SanBWInvest", "Gesamtkosten der Maßnahme [€]", "dbceSanBWInvest");
        Check(vf, varianten, "UseStromSondertarif", "Sondertarif Strom für Wärmeerzeuger", "dbcbUseStromSondertarif");
        cl->addWidget(m_gbOekoVariante);
        auto* referenz = new QWidget(content);
        auto* rf = new QFormLayout(referenz);
        rf->setContentsMargins(0, 0, 0, 0);
        auto* combo = new TDBComboBox(referenz);
        combo->setObjectName(S("dbcbReferenz"));
        combo->SetDataSource(varianten);
        combo->SetDataField(S("VReferenz"));
        auto* label = new QLabel(S("Variante, auf die sich der Vergleich Energieeinsparung beziehen soll"), referenz);
        label->setObjectName(S("lblReferenz"));
        rf->addRow(label, combo);
        cl->addWidget(referenz);
        // The summary of the variant's economy as the last calculation left it.
        auto* summe = new QGroupBox(S("Zusammenfassung"), content);
        summe->setObjectName(S("gbOekoZusammenfassung"));
        auto* zf = new QFormLayout(summe);
        // These fields are bound to no table. RefreshLiveResults finds them by name and writes the
        // texts of the last calculation, so the names must match those it receives.
        for (const auto& [name, caption] :
             {std::pair{"edtGesamtkosten", "Gesamtkosten [€]"}, std::pair{"edtInvestSumme", "Investitionssumme [€]"},
              std::pair{"edtInvestBau", "energetische Mehrkosten Bau [€]"},
              std::pair{"edtInvestTechnik", "energetische Mehrkosten Technik [€]"},
              std::pair{"edtSowiesoiSFP", "Sowieso-Kosten [€]"}, std::pair{"edtKorrekturfaktor", "Korrekturfaktor"}}) {
            auto* edit = new QLineEdit(summe);
            edit->setObjectName(QString::fromLatin1(name));
            edit->setReadOnly(true);
            zf->addRow(QString::fromUtf8(caption), edit);
        }
        cl->addWidget(summe);
        buildOekoBerechnet(content, cl, projekt);
        cl->addStretch();
        combo->installEventFilter(this);
        layout->addWidget(scrollBox(S("cxScrollBoxOekonomie"), content), 1);
        break;
    }
    case pgSoWS: {
        auto* grid = addGrid(sheet, S("GridRaumDBTableView"),
                             {{S("Bauteilname"), S("Raum")}, {S("Flaeche"), S("Fläche [m²]"), 2},
                              {S("Bauteiltyp"), S("Bauart")}});
        listPage(S("cxSplitter11"), grid, tagRaum, S("cxScrollBoxSoWS"),
                 {raumPanel(sheet), sommerErgebnis(sheet), Button(sheet, "btnsoWSSimulation"),
                  Button(sheet, "btnRaumKopieren")});
        // Every edit of the room, every move to another room shows its proof at once.
        TDataSource* raum = Source(S("RaumDataSource"));
        connect(raum, &TDataSource::dataChanged, this, [this](int) { RaumDataSourceDataChange(); });
        connect(raum, &TDataSource::afterScroll, this, &TfrmProjekt::RaumDataSourceDataChange);
        connect(raum, &TDataSource::dataSetChanged, this, &TfrmProjekt::RaumDataSourceDataChange);
        break;
    }
    case pgLCA: {
        TGridColumn typ(S("Typ"), S("Typ"), -1, false);
        typ.items = {{32, S("Tore")},
                     {33, S("Kessel und Speicher")},
                     {34, S("Wärmepumpen")},
                     {35, S("Solarthermie")},
                     {36, S("Fotovoltaik")},
                     {37, S("Lüftung und Kälte")},
                     {38, S("Sonstige Technik")},
                     {39, S("Aufzug")},
                     {40, S("F-Gas")},
                     {50, S("Einzel-Prozess")}};
        auto* grid = addGrid(sheet, S("GridLCADBTableView"),
                             {{S("Bezeichnung"), S("LCA-Prozess")}, typ, {S("Faktor"), S("Faktor/Menge"), -1, false},
                              {S("Einheit"), S("Einheit"), -1, false}});
        listPage(S("cxSplitterLCA"), grid, tagQNGPositions, S("cxScrollBoxLCA"), {lcaPanel(sheet)});
        break;
    }
    case pgBericht: {
        // The report page does not know the window. It gets functions for what changes over time
        // and plain pointers for what lives as long as the window does.
        TBerichtSeitenUmgebung u;
        u.Dokument = [this] { return m_doc.get(); };
        u.Katalog = [this] { return m_main ? m_main->Catalogue() : nullptr; };
        u.Bericht = Source(S("BerichtDataSource"));
        u.Projekt = Source(S("ProjektDataSource"));
        // Points to a member of the window, so the selection outlasts each visit to the page and
        // pageEntered can load into it.
        u.Auswahl = &m_berichtauswahl;
        u.Vorschau = [this](const QString& baustein, int variante) {
            CreateAusgabe(S("Trivelmoranda Vorschau von "), amVorschau, baustein, variante, false);
        };
        u.KatalogFenster = [this](bool grafik, const QString& baustein) {
            TData* data = m_main ? m_main->Catalogue() : nullptr;
            // A catalogue comes from the main window, so once it is there m_main can be used below
            // without another test.
            if (!data)
                return;
            // A catalogue row being edited keeps its place; the window shows it.
            TMemTable& katalog = grafik ? data->GrafikTabelle : data->TabellenTabelle;
            if (katalog.State() == dsBrowse)
                katalog.Locate(S("Bezeichnung"), baustein);
            m_main->OpenCatalogueWindow(grafik ? S("btnDBGrafik") : S("btnDBTabellen"));
        };
        // Compares with m_currentPage and not with the tab shown, as the former changes only after
        // the leaving page has been posted.
        m_berichtauswahl.SeiteAktiv = [this] { return m_currentPage == pgBericht; };
        m_berichtSeite = new TBerichtSeite(sheet, std::move(u));
        layout->addWidget(m_berichtSeite, 1);
        break;
    }
    case pgSondernachweise:
        buildSonderPage(sheet, layout);
        break;
    default:
        break;
    }
    return sheet;
}

// --- Taking the project ---------------------------------------------------------------------

void TfrmProjekt::Adopt(std::unique_ptr<TProjektDokument> doc, std::unique_ptr<TProjektDatei> datei)
{
    // Takes ownership of file and document and makes the window work on them. File and document
    // must both exist, as they are used without a test. CloseFlag and NoCalcFlag stay set until
    // the widgets are filled, so that filling them is neither counted as an edit nor starts a
    // calculation.
    m_datei = std::move(datei);
    m_doc = std::move(doc);
    TProjektDokument& d = *m_doc;
    CloseFlag = true;
    // The document reaches the window through these interfaces; they are set before anything below
    // can call back.
    d.SetFenster(&m_projektFenster);
    d.SetUndoFenster(&m_undoFenster);
    d.NoCalcFlag = true;
    // The catalogue module carries the reference tables: a life-cycle position takes its
    // process's unit and service life from them.
    const TReferenzTabellen* referenz = m_main ? m_main->Catalogue() : nullptr;
    // First of the helpers, because the after-post handler, the entry sync and the copier are
    // built with a reference to it.
    m_regeln = std::make_unique<TTabellenRegeln>(d, m_tabellenFenster, m_komponenten, referenz);
    m_afterPost = std::make_unique<TAfterPost>(d, *m_regeln, m_tabellenFenster, m_komponenten, m_afterPostFenster,
                                               m_komponenten);
    m_projektdatenUndo = std::make_unique<TProjektdatenUndo>(d, m_undoFenster);
    // The last argument lets a transfer run the scroll handling of a table; it calls m_afterPost,
    // which was made above and is released later than the sync.
    m_entrySync = std::make_unique<TEntrySync>(d, *m_regeln, m_tabellenFenster, m_komponenten, m_komponenten,
                                               [this](TMemTable& t) { m_afterPost->TabelleAfterScroll(t); });
    d.SetTabellenEreignisse(m_regeln.get());
    m_sheetFields = std::make_unique<TSheetFields>(d, m_parser, m_komponenten, m_sheetFenster, m_sheetFenster);
    // Gives the window that belongs to a sheet form, or null when there is none open. The project
    // form itself has no separate window here.
    m_sheetFenster.OpenForm = [this](TSheetForm form) -> QWidget* {
        switch (form) {
        case sfUFenster: return frmUFenster;
        case sfUFenster2: return frmUFenster2;
        case sfLCAFenster: return findChild<QWidget*>(QStringLiteral("frmLCAFenster"));
        case sfProjekt: break;
        }
        return nullptr;
    };
    // m_komponenten keeps the plain pointer; the destructor clears it before the object goes.
    m_komponenten.SetSheetFields(m_sheetFields.get());
    m_modifiedTimer = std::make_unique<TModifiedTimer>(d, m_seiten);
    m_wechsel = std::make_unique<TVariantenWechsel>(d, m_variantenFenster);
    m_varKommandos = std::make_unique<TVariantenKommandos>(*this, m_main);
    m_copier = std::make_unique<TEntryCopier>(d, *m_regeln, *m_afterPost, m_komponenten, m_komponenten);
    // Binding comes after the rules are in place, so that the first table events already find
    // them.
    bindProjectSources();
    if (d.PTabellen) {
        TMemTable& projekt = d.PTabellen->ProjektTabelle;
        // The fields are looked up with FindField and tested, so a project table without them gets
        // no handler. Both handlers are silent while NoCalcFlag is set.
        if (TField* f = projekt.FindField(S("GrafikName")))
            f->OnChange = [this](TField& sender) { ProjektTabelleGrafikNameChange(sender); };
        if (TField* f = projekt.FindField(S("TabelleName")))
            f->OnChange = [this](TField& sender) { ProjektTabelleTabelleNameChange(sender); };
    }
    // The project's climate into KDat, the climate table and the moisture climates; nothing is
    // calculated yet and the project stays unmodified.
    KlimaComboBoxChange(false);
    // The captions come from the project table, the items from the variant list; both are there
    // now, while the pages were built without them.
    applyTippCaptions();
    applyTippItems();
    // Before WriteOptionen, because the rules for the options depend on which pages and controls
    // the building kind offers.
    ApplyPrjMode();
    // The options page shows the project's law and mode from the start, a new project's too.
    WriteOptionen();
    ReloadVariantenListen(d);
    m_varKommandos->Ops().RebuildBerichtVarItems();
    m_wechsel->RefreshAktiveVarName();
    // Calculations are allowed again before the variant is shown, while CloseFlag still keeps the
    // widgets from reporting edits. It is released right afterwards.
    d.NoCalcFlag = false;
    m_wechsel->ShowAktiveVariante();
    CloseFlag = false;
    {
        // With signals blocked, the switch to the first page does not run pcProjektChanged, which
        // would try to leave a page that was not entered. That is why m_currentPage is set by hand
        // below.
        const QSignalBlocker block(m_pcProjekt);
        m_pcProjekt->setCurrentIndex(pgProjekt);
    }
    m_currentPage = pgProjekt;
    // Values cleared while the file was read leave the project differing from its file.
    d.SetModified(m_datei->ValuesCleared());
}



void TfrmProjekt::bindProjectSources()
{
    // The sources keep the addresses of these tables, so the document may go only after the
    // destructor has set them back to null.
    TPrjTables& p = *m_doc->PTabellen;
    Source(S("ProjektDataSource"))->SetDataSet(&p.ProjektTabelle);
    Source(S("Projekt2DataSource"))->SetDataSet(&p.ProjektTabelle2);
    Source(S("BerichtDataSource"))->SetDataSet(&p.BerichtTabelle);
    Source(S("VariantenDataSource"))->SetDataSet(&p.VariantenTabelle);
}

// The look-up lists the pages offer from the catalogue module: usage and hot-water profiles,
// sun protection, component types and requirement kinds.
void TfrmProjekt::bindCatalogueSources()
{
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    // The life-cycle sources are bound in this case too, since the method for them is called with
    // or without a catalogue.
    if (!catalogue) {
        bindLCASources();
        return;
    }
    const std::pair<const char*, TMemTable*> lists[] = {
        {"UserProfilesDataSource", &catalogue->tblUserProfiles},
        {"DHWProfilesDataSource", &catalogue->tblDHWProfiles},
        {"FcLookupDataSource", &catalogue->FcLookup},
        {"BauteilTypDataSource", &catalogue->BauteilTypTabelle},
        {"BTNachweisDataSource", &catalogue->Bauteilnachweis13Tabelle},
    };
    // ApplyPrjMode calls this after each change of kind, so a source that already has its table is
    // skipped and its views are not reset for nothing. Tables without data and sources that do not
    // exist are skipped as well.
    for (const auto& [name, table] : lists)
        if (TDataSource* list = Source(S(name)); list && table->HasStore() && list->DataSet() != table)
            list->SetDataSet(table);
    bindLCASources();
}

void TfrmProjekt::applyTippCaptions()
{
    const TMemTable& projekt = m_doc->PTabellen->ProjektTabelle;
    // Labels that carry a column's name in their property "Feld" take the caption from the table;
    // labels without the property, or with a name the table does not have, keep their text.
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString field = label->property("Feld").toString();
        if (field.isEmpty())
            continue;
        const int index = projekt.FieldIndex(field);
        if (index >= 0)
            label->setText(projekt.Fields(index).Label());
    }
}

void TfrmProjekt::applyTippItems()
{
    const QStringList items = TippItems(m_doc->VariantenListe);
    // The list holds plain combo pointers that are cast without a check, so nothing but a
    // TDBComboBox may be put into it.
    for (QComboBox* combo : std::as_const(m_tippCombos)) {
        auto* db = static_cast<TDBComboBox*>(combo);
        // Clearing and refilling would otherwise look like a new choice to whoever listens to the
        // combo.
        const QSignalBlocker block(db);
        db->ClearItems();
        for (const QString& item : items)
            db->AddItem(item);
    }
}

// --- Building kind ----------------------------------------------------------------------------

void TfrmProjekt::ApplyPrjMode()
{
    // Brings pages, radios, help topics and catalogue lists in line with the document's building
    // kind. It changes nothing in the kind itself, so it serves a loaded project as well as a
    // click.
    if (!m_doc)
        return;
    // Rooms, lighting areas and the air-handling sheet belong to non-residential buildings only;
    // a residential project's file keeps none of them, so they are not offered for typing.
    const bool nwg = m_doc->PrjMode == prjNWG;
    m_pcProjekt->setTabVisible(pgRoom, nwg);
    m_pcProjekt->setTabVisible(pgBeleuchtung, nwg);
    applySonderKind(nwg);
    // The tab is looked up by its widget's name and hidden by index, so it is found whatever its
    // position among the inner tabs.
    if (QWidget* rlt = m_pcZonen->findChild<QWidget*>(S("TabSheetRLT")))
        m_pcZonen->setTabVisible(m_pcZonen->indexOf(rlt), nwg);
    // The radios are set from the document here; with their signals blocked this does not come
    // back as a change.
    const QSignalBlocker blockWG(m_cbTypeWG);
    const QSignalBlocker blockNWG(m_cbTypeNWG);
    m_cbTypeWG->setChecked(m_doc->PrjMode == prjWG);
    m_cbTypeNWG->setChecked(nwg);
    // The renovation roadmap is one of residential buildings.
    for (const char* name : {"btniSFPDaten1", "btniSFPDaten2"})
        if (auto* w = findChild<QWidget*>(S(name)))
            w->setVisible(m_doc->PrjMode == prjWG);
    applyKindHelp();
    // The kernel's usage profiles offered are those of the building kind.
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    // A table without data or without the column IsNWG stays as it is, because the filter text
    // refers to that column.
    if (TMemTable* profiles = catalogue ? &catalogue->tblUserProfiles : nullptr;
        profiles && profiles->HasStore() && profiles->FieldIndex(S("IsNWG")) >= 0) {
        profiles->SetFilterText(UsageProfileFilter(m_doc->PrjMode));
        profiles->SetFiltered(true);
    }
    // Comes after the filter is set, so a list bound here for the first time starts with the
    // matching profiles.
    bindCatalogueSources();
}

// Switches an open project to the other building kind: options, table sets and pages follow, then
// the active variant is calculated.
void TfrmProjekt::gbGebaeudetypClick()
{
    if (!m_doc || CloseFlag)
        return;
    const TPrjMode mode = m_cbTypeWG->isChecked() ? prjWG : prjNWG;
    // A click on the radio that is already ticked ends here, without a calculation or a changed
    // project.
    if (mode == m_doc->PrjMode)
        return;
    m_doc->PrjMode = mode;
    m_doc->Optionen.Wohngeb = mode == prjWG;
    // Each variant has its own tables and all of them have to change, not just the active one; an
    // empty slot is skipped.
    for (const auto& set : m_doc->PrjTabellen)
        if (set)
            set->ApplyPrjMode(mode);
    ApplyPrjMode();
    m_doc->SetModified(true);
    m_doc->CalcProjekt_Navigator(m_doc->AktiveVariante, calcAll, false, calcLCAEnergy);
    // The ribbon shows the active project, so a window in the background leaves it alone.
    if (m_main && isActiveProject())
        m_main->SetButtonLinks(this);
}

// --- Pages ------------------------------------------------------------------------------------

TSeitenLage TfrmProjekt::Lage() const
{
    // Page and both inner tabs are recorded together, because the rules for grids, buttons and
    // commands tell the sub-pages of elements and windows apart.
    TSeitenLage lage;
    lage.page = m_pcProjekt->currentIndex();
    lage.bauteilSub = m_pcBauteil->currentIndex();
    lage.fensterSub = m_pcFenster->currentIndex();
    return lage;
}

// Tells whether the user may go on. Without a document there is nothing to post, which counts as
// yes; a refused row gives no.
bool TfrmProjekt::postBeforeLeaving()
{
    if (!m_doc)
        return true;
    try {
        // Posts all tables, not just the one shown, as an edit on another list of the page may be
        // pending too. The handler for EAbort stands before the general one, so a refusal that has
        // been explained gets no second message.
        m_doc->PostAllTables();
    } catch (const EAbort&) {
        // A rule refused the post and has said why; the user stays where the row is.
        return false;
    } catch (const EBaseException& e) {
        // A row the table itself refuses (a missing value) keeps the user on it as well, with
        // the way out.
        ShowError(e.Message() + S("\r\n") + VerwerfenHinweis);
        return false;
    }
    return true;
}

// Returns whether the page asked for is really shown in the end; asking for the current page
// succeeds at once.
bool TfrmProjekt::SetActivePage(int page)
{
    if (page == m_pcProjekt->currentIndex())
        return true;
    // A page the project kind does not have cannot be entered.
    if (!m_pcProjekt->isTabVisible(page))
        return false;
    // The tab change runs pcProjektChanged before this call returns, and a refused post puts the
    // old tab back there. The comparison in the next line finds that out.
    m_pcProjekt->setCurrentIndex(page);
    return m_pcProjekt->currentIndex() == page;
}

// Works like SetActivePage for the tabs within a page: the change may be taken back by
// subPageChanged, so the index is read again.
bool TfrmProjekt::SetSubPage(QTabWidget* control, int sub)
{
    if (sub == control->currentIndex())
        return true;
    control->setCurrentIndex(sub);
    return control->currentIndex() == sub;
}

void TfrmProjekt::pcProjektChanged(int index)
{
    // Set while the old tab is being restored, which sends the same signal again; without it that
    // return would be treated as a new change and post once more.
    if (m_switchingPage)
        return;
    // The tab already shows the new page; a refused post takes the user back.
    if (!postBeforeLeaving()) {
        m_switchingPage = true;
        m_pcProjekt->setCurrentIndex(m_currentPage);
        m_switchingPage = false;
        return;
    }
    // Tests the page being left, so it has to stand before m_currentPage takes the new index.
    if (m_currentPage == pgBericht)
        m_variantenFenster.SaveBerichtVorgabe();
    m_currentPage = index;
    pageEntered();
}

void TfrmProjekt::subPageChanged(QTabWidget* control, int index)
{
    if (m_switchingPage)
        return;
    // Slot 0 remembers the tab of the elements and slot 1 that of the windows, so each control can
    // go back to its own last tab.
    const int slot = control == m_pcBauteil ? 0 : 1;
    if (!postBeforeLeaving()) {
        m_switchingPage = true;
        control->setCurrentIndex(m_currentSub[slot]);
        m_switchingPage = false;
        return;
    }
    m_currentSub[slot] = index;
    if (m_main && isActiveProject())
        m_main->GetActiveDataset();
    // Buttons and grid depend on the sub-page as they do on the page, so both are set up again
    // after the change.
    SetMainFormBtns();
    BindGridDataSources();
}



// Before a document is there, the topic for non-residential buildings is used.
QString TfrmProjekt::HelpKey() const
{
    return HelpKeyOfContext(HelpContextOf(m_pcProjekt->currentIndex(), m_doc ? m_doc->PrjMode : prjNWG));
}

// Brings everything around the page up to date after a change of page: help topic, navigator,
// ribbon buttons and grid first, for any page, then what the single page needs, such as its tree.
void TfrmProjekt::pageEntered()
{
    if (!m_doc)
        return;
    const int page = m_pcProjekt->currentIndex();
    m_helpContext = HelpContextOf(page, m_doc ? m_doc->PrjMode : prjNWG);
    if (m_main && isActiveProject())
        m_main->GetActiveDataset();
    SetMainFormBtns();
    BindGridDataSources();
    // The conditions run from left to right: a copy is written if the setting asks for one at a
    // page change, and the main window hears of it if the copy succeeded.
    if (BackupOnPageChange(Settings().String(eixBackup)) && BackupProjekt(*m_datei) && m_main)
        m_main->BackupCopyWritten(m_doc->MeinFile);

    // The editing tab is brought forward for pages with entries to edit: not for the report, and
    // not for the basics page while it is disabled.
    const bool showEdit = page != pgBericht && (page != pgGrundlagen || m_pcProjekt->widget(page)->isEnabled());
    if (showEdit && m_main && isActiveProject())
        m_main->ShowRibbonTab(S("Bearbeiten"));
    switch (page) {
    case pgEnergieausweis:
        EAWSeiteBetreten();
        break;
    case pgZonen:
        m_komponenten.BuildZonenTree();
        break;
    case pgTechnik:
        // The tree is rebuilt first, as the component update that follows works with the current
        // row it selects.
        m_technik->BuildTechnikTree();
        m_technik->KomponentenChange();
        break;
    case pgSoWS:
        RaumDataSourceDataChange();
        break;
    case pgBeleuchtung:
        // Runs the scroll handling once by hand, so the panel fits the current lighting row even
        // though no move between rows has happened.
        if (TPrjTables2* set = activeSet())
            m_variantenFenster.AfterScroll(set->BeleuchtungTabelle);
        m_komponenten.BuildBeleuchtungTree();
        break;
    case pgBericht: {
        // The default selection depends on variant and building kind. A file that cannot be read
        // is reported, and the page is still built with the selection it has.
        const QString file = BerichtVorgabeDatei(m_doc->AktiveVariante, m_doc->PrjMode);
        if (LoadsBerichtVorgabe(*m_doc, file))
            try {
                m_berichtauswahl.LoadBerichtAuswahl(*m_doc, file);
            } catch (const EBaseException& e) {
                ShowError(e.Message());
            }
        if (m_berichtSeite) {
            m_berichtSeite->BuildBausteinTree();
            m_berichtSeite->Grid->setFocus();
        }
        if (m_main && isActiveProject())
            m_main->ShowRibbonTab(S("Ausgabe"));
        break;
    }
    default:
        break;
    }
}

// Detaches all grids, so that tables do not drive views nobody sees, and keeps each bound grid's
// column arrangement under its name.
void TfrmProjekt::UnbindGridDataSources()
{
    for (auto it = m_grids.cbegin(); it != m_grids.cend(); ++it) {
        // Binding anew resets the columns: the arrangement the user made comes back after it.
        if ((*it)->DataSource() && (*it)->horizontalHeader()->count() > 0)
            m_gridLayouts.insert(it.key(), (*it)->horizontalHeader()->saveState());
        (*it)->SetDataSource(nullptr);
    }
}

// A bound grid gives its present arrangement; one that is not shown gives what was remembered when
// it was last detached or set, or nothing at all.
QByteArray TfrmProjekt::GridLayout(const QString& grid) const
{
    TDBGrid* view = m_grids.value(grid);
    if (view && view->DataSource() && view->horizontalHeader()->count() > 0)
        return view->horizontalHeader()->saveState();
    return m_gridLayouts.value(grid);
}

// Remembers an arrangement for a grid and applies it at once if the grid is bound. The marker is
// built with its length of 4 because it starts with a zero byte, at which a plain C string would
// end.
void TfrmProjekt::SetGridLayout(const QString& grid, const QByteArray& layout)
{
    // A header state begins with its version marker; any other layout is none of ours.
    static const QByteArray marker("\x00\x00\x00\xff", 4);
    if (!layout.startsWith(marker))
        return;
    // Stored in any case, so the arrangement of a grid on another page takes effect when
    // BindGridDataSources reaches it.
    m_gridLayouts.insert(grid, layout);
    if (TDBGrid* view = m_grids.value(grid); view && view->DataSource())
        view->horizontalHeader()->restoreState(layout);
}

// Attaches the one grid that belongs to the page shown, after detaching all others. A page without
// a grid ends with none bound.
void TfrmProjekt::BindGridDataSources()
{
    UnbindGridDataSources();
    const TGridBinding binding = GridOfPage(Lage());
    if (binding.grid.isEmpty())
        return;
    TDBGrid* grid = Grid(binding.grid);
    TDataSource* source = Source(binding.dataSource);
    // A source without a table is passed over; this happens while no variant is bound yet.
    if (grid && source && source->DataSet()) {
        grid->SetDataSource(source);
        // The arrangement is restored after the source is set, as binding resets the columns.
        if (const auto layout = m_gridLayouts.constFind(binding.grid); layout != m_gridLayouts.cend())
            grid->horizontalHeader()->restoreState(*layout);
    }
}

void TfrmProjekt::SetMainFormBtns()
{
    // The buttons sit in the main window and are shared by all projects, so just the active one
    // may set them.
    if (!m_main || !m_doc || !isActiveProject())
        return;
    const QMap<QString, bool> buttons = PageButtons();
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        m_main->SetCommandEnabled(it.key(), it.value());
}

// Combines what the page allows with what the project and the current row allow. A button ends up
// enabled if none of them objects.
QMap<QString, bool> TfrmProjekt::PageButtons()
{
    if (!m_doc)
        return {};
    QMap<QString, bool> buttons = SeitenButtons(Lage(), m_doc->PrjMode);
    // "Zuordnen" and "Kopieren" also keep the project's own rule (master data only, copies into
    // variants only when allowed), whichever of the two was applied last.
    const TRibbonZustand project = RibbonZustand(RibbonEingabe(m_doc.get()));
    for (const char* name : {"btnPrjEintragZuordnen", "btnPrjEintragKopieren"}) {
        const QString key = S(name);
        // If the page allows copying but the project does not, true and false give false. A name
        // the project's rules do not mention counts as allowed.
        if (buttons.contains(key))
            buttons[key] = buttons[key] && project.enabled.value(key, true);
    }
    // The systems page's twins follow the current row as the page's own buttons do.
    if (Lage().page == pgTechnik && m_technik) {
        const QMap<QString, bool> twins = TechnikRibbonButtons(m_technik->EditorWidget()->Zustand());
        // A twin the page rules do not know starts as true, so its state then comes from the row
        // alone.
        for (auto it = twins.cbegin(); it != twins.cend(); ++it)
            buttons[it.key()] = buttons.value(it.key(), true) && it.value();
    }
    return buttons;
}

// The table behind the page shown, for the main window's navigator; without a document there is
// none.
TMemTable* TfrmProjekt::ActiveDataset()
{
    if (!m_doc)
        return nullptr;
    return ActiveDatasetOf(Lage(), activeSet());
}

// Applies the rules for the active variant: what belongs to the master data is open there and
// closed in the variants, and the other way round.
void TfrmProjekt::UpdateVariantControls()
{
    if (!m_doc)
        return;
    const TVariantControls c = VariantControls(VariantControlsEingabe(*m_doc));
    // Runs before the single controls below, as it switches whole groups at once.
    EnableOekoControls(c.stammdaten);
    for (const char* name : {"btnDiffKlima", "btnEnergie"})
        if (auto* w = findChild<QWidget*>(S(name)))
            w->setEnabled(c.diffKlimaEnabled);
    for (const char* name : {"lblWLAEffizienz", "dbcbWLAEffizienz"})
        if (auto* w = findChild<QWidget*>(S(name)))
            w->setVisible(c.wlaEffizienzVisible);
    for (const QString& name : VariantPanelNames())
        if (auto* w = findChild<QWidget*>(name))
            w->setVisible(c.variPanelsVisible);
    // The life-cycle page's strip is not among the ten the page rules name.
    m_diff.ShowVariantParts(c.variPanelsVisible);
    if (auto* w = findChild<QWidget*>(S("btnVarKurzText")))
        w->setEnabled(c.varKurzTextEnabled);
    // The rules name the copy buttons of the window; a name without a widget is skipped.
    for (const QString& name : CopyButtonNames())
        if (auto* w = findChild<QWidget*>(name))
            w->setEnabled(c.copyButtonsEnabled);
    for (const char* name : {"btnFensterZuord", "dbcbBTUTypisch", "dbcbFUTypisch"})
        if (auto* w = findChild<QWidget*>(S(name)))
            w->setEnabled(c.masterOnlyEnabled);
    for (const char* name : {"lblReferenz", "dbcbReferenz"})
        if (auto* w = findChild<QWidget*>(S(name)))
            w->setEnabled(c.referenzEnabled);
    // The grids are reached through the map and not by a search, so the type needs no check.
    for (const char* name : {"gridFlaechenDBTableView", "GridFensterDBTableView", "GridWBDBTableView"})
        if (TDBGrid* grid = Grid(S(name)))
            grid->SetMultiSelect(c.multiSelect);
    m_lblGebaudeHinweis->setText(c.gebaeudeHinweis);
    // Last, because the ribbon reads the state that the steps above have set.
    if (m_main && isActiveProject())
        m_main->SetButtonLinks(this);
}

// Enables the economy page either for the master data or for a variant, as the caller says, and
// not simply by the variant that is active.
void TfrmProjekt::EnableOekoControls(bool stammdaten)
{
    if (!m_doc)
        return;
    TVariantControlsEingabe in = VariantControlsEingabe(*m_doc);
    // The rules judge by the variant's number, with 0 for the master data. If the variant's side
    // is wanted while 0 is active, max(1, 0) gives 1; an active 3 stays 3.
    in.aktiveVariante = stammdaten ? 0 : std::max(1, in.aktiveVariante);
    const TVariantControls c = VariantControls(in);
    for (QWidget* w : m_gbOekoStammdaten->findChildren<QWidget*>()) {
        // Controls without a tag, or with one from 0 up, follow the group. A negative tag, as on
        // the climate correction box, leaves the state to ApplyCorrectionDependency.
        const QVariant tag = w->property("Tag");
        if (!tag.isValid() || tag.toInt() >= 0)
            w->setEnabled(c.oekoStammdatenEnabled);
    }
    // Widgets that carry a help keyword are left out and keep their state.
    for (QWidget* w : m_gbOekoVariante->findChildren<QWidget*>())
        if (w->property("HelpKeyword").toString().isEmpty())
            w->setEnabled(c.oekoVarianteEnabled);
    for (const QString& name : OekoKorrekturNames())
        if (auto* w = findChild<QWidget*>(name))
            w->setEnabled(c.oekoKorrekturEnabled);
    // Reads the enabled state of the correction box and therefore comes after the rules have set
    // it.
    ApplyCorrectionDependency();
    CalcOeko();
}

// The climate correction of the savings factor only applies to a corrected saving.
void TfrmProjekt::ApplyCorrectionDependency()
{
    // The climate box can be used if the box above it is both enabled and ticked; a variant that
    // locks the first one thus locks the second as well.
    auto* korrektur = findChild<QCheckBox*>(S("dbcbKorrektur"));
    if (auto* klima = findChild<QWidget*>(S("dbcbKorrekturKlima")); klima && korrektur)
        klima->setEnabled(korrektur->isEnabled() && korrektur->isChecked());
}

// Turns a general command of the ribbon, such as print or copy, into the action that fits the page
// and sub-page shown, then calls the method for it. A page without a matching action does nothing.
void TfrmProjekt::RunNavigator(TNavigatorOp op)
{
    if (!m_doc)
        return;
    const TNavigatorAction action = NavigatorAction(op, Lage());
    if (action == naNone)
        return;
    if (action == naWindowAssignment) {
        FenstZuordBitBtnClick();
        return;
    }
    if (action == naAufbauDescription) {
        btnBeschreibungAufbauClick();
        return;
    }
    if (action == naFAufbauDescription) {
        btnBeschreibungFAufbauClick();
        return;
    }
    // The zones are a tree and no grid, so this test has to stand before the general print action
    // below, which would take the same value.
    if (action == naPrintGrid && Lage().page == pgZonen) {
        printZonenTree();
        return;
    }
    if (action == naSystemsAssistant) {
        btnTechAssClick();
        return;
    }
    if (action == naPrintGrid) {
        PrintEntryGrid();
        return;
    }
    if (action == naCopyEntries) {
        // The kind of entry follows from the page, so one command serves every list.
        CopySelectedEntry(NavigatorCopyKind(Lage()));
        return;
    }
    if (action == naCircuitGeometry) {
        m_technik->GeometrieClick();
        return;
    }
    if (action == naGeneratorFromCatalogue) {
        m_technik->GeneratorFetchClick();
        return;
    }
    if (action == naGeneratorToCatalogue) {
        m_technik->GeneratorStoreClick();
        return;
    }
    if (action == naRoomSketch) {
        if (TPrjTables2* set = activeSet())
            OpenRoomSketch(this, *m_doc, set->RoomTabelle);
        return;
    }
    if (action == naGeometryAssistant) {
        btnGeoAssiClick();
        return;
    }
    if (action == naZoneGeometry) {
        btnZoneGeometrieClick();
        return;
    }
    if (action == naLightingAssignment) {
        btnBeleuchtungZuordClick();
        return;
    }
    if (action == naFensterAssistant) {
        btnFensterAssClick();
        return;
    }
    if (action == naFAufbauAssistant) {
        btnFAufbauAssistentClick();
        return;
    }
    if (action == naFAufbauFromCatalogue) {
        btnFAufbauDBHolenClick();
        return;
    }
    if (action == naFAufbauToCatalogue) {
        btnFAufbauAblegenClick();
        return;
    }
    if (action == naWBFromCatalogue) {
        btnHoleWerteWBClick();
        return;
    }
    if (action == naWBToCatalogue) {
        btnWBKopieDatenbankClick();
        return;
    }
    // The assistants, catalogue transfers, sketches, assignments and print lists are parts of
    // the program still to come; until then the command says so instead of doing nothing.
    const QStringList names = KommandoNamen(TKommandoHandler(khNavAssistent + int(op)));
    // The name was found by adding the operation's number to khNavAssistent, so those handlers
    // must stand in the order of the operations. The caption of the first command found tells the
    // user what is not available.
    const TKommando* k = names.isEmpty() ? nullptr : FindKommando(names.first());
    MeldeNichtVerfuegbar(k ? k->Caption : QString());
}

// Opens the layer editor for the current construction after a row of conditions, each of which
// would otherwise cost data or open an empty window.
void TfrmProjekt::BTBearbeitenBitBtnClick()
{
    if (!m_doc)
        return;
    // The command can also come from the ribbon, so the state of the page's button is asked here:
    // where the button is disabled the command has no effect either.
    auto* button = findChild<QPushButton*>(S("BTBearbeitenBitBtn"));
    if (button && !button->isEnabled())
        return;
    // A project locked for its certificate may not be changed, whichever way the command came.
    const TField* locked = m_doc->PTabellen->ProjektTabelle.FindField(S("EAWLocked"));
    if (locked && locked->AsBoolean())
        return;
    TPrjTables2* set = activeSet();
    if (!set || set->AufbauTabelle.IsEmpty())
        return;
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    // Without the material catalogue every layer would show without its material and be dropped
    // at closing.
    if (!catalogue || !catalogue->BSTLookup.HasStore()) {
        ShowError(S("Die Baustoff-Datenbank ist nicht geladen. Der Bauteilaufbau kann nicht bearbeitet werden."));
        return;
    }
    TMemTable& aufbau = set->AufbauTabelle;
    // A pending edit of the grid is completed before the editor takes the row.
    aufbau.CheckBrowseMode();
    // The editor shows a layer by its catalogue material; one the catalogue lacks would be
    // dropped at closing.
    const TDataLayerCatalogue layerCatalogue(catalogue->BSTLookup, &catalogue->BSTLCALookup, nullptr);
    if (!UnknownMaterials(aufbau.FieldByName(S("BSTMemo")).AsString(), layerCatalogue).isEmpty()) {
        ShowError(S("Der Aufbau enthält Baustoffe, die in der Baustoff-Datenbank fehlen. Er kann nicht "
                    "bearbeitet werden, ohne diese Schichten zu verlieren."));
        return;
    }
    // The row is in edit state before the dialog is made, because the editor writes into this row.
    aufbau.Edit();
    try {
        TfrmBauteilBearbeiten editor(this, m_doc->LCAVersion, aufbau, 1, catalogue, &m_doc->Optionen);
        editor.exec();
    } catch (const std::bad_alloc&) {
        ShowError(NoWindowMemoryText());
    }
}

// Shows the description of the table's current row; an empty table has none and opens nothing.
void TfrmProjekt::showDescription(TMemTable& table)
{
    if (table.IsEmpty())
        return;
    // Declared before the dialog, so it is destroyed after it and the dialog has its source to the
    // end.
    TDataSource source(&table);
    TfrmDescription dialog(this, &source);
    dialog.exec();
}

void TfrmProjekt::btnTechAssClick()
{
    if (!m_doc || !activeSet())
        return;
    // The run leaves the systems table unfiltered; the filter combo follows it.
    m_technik->ResetEnergieTypeFilter();
    // The callback rebuilds the tree and then the components, as entering the systems page does,
    // so the new systems can be seen.
    RunAnlagenAssistent(this, *m_doc, [this] {
        m_technik->BuildTechnikTree();
        m_technik->KomponentenChange();
    });
}

void TfrmProjekt::btnBeschreibungAufbauClick()
{
    if (TPrjTables2* set = activeSet())
        showDescription(set->AufbauTabelle);
}

void TfrmProjekt::btnBeschreibungFAufbauClick()
{
    if (TPrjTables2* set = activeSet())
        showDescription(set->FAufbauTabelle);
}

// Opens the assignment of windows for the current element. The calculation runs if the dialog
// reports a change, so looking and closing costs nothing.
void TfrmProjekt::FenstZuordBitBtnClick()
{
    if (!m_doc)
        return;
    TPrjTables2* set = activeSet();
    if (!set)
        return;
    // The dialog works on the stored window rows, so edits still pending have to be posted. A
    // refused post leaves this method by its exception, which the callers of runHandler catch.
    m_doc->PostAllTables();
    TMemTable& flaechen = set->FlaechenTabelle;
    if (flaechen.IsEmpty()) {
        ShowHint(S("Es ist noch kein Bauteil vorhanden, dem Fenster zugeordnet werden können."), S("Hinweis"));
        return;
    }
    // The ID is read here so the dialog is tied to this element and not to whatever row the table
    // stands on later.
    const int elementID = flaechen.FieldByName(S("ID")).AsInteger();
    bool changed = false;
    {
        TfrmZuordnungFenster dialog(this, set->FensterTabelle, elementID);
        dialog.exec();
        // Kept in a variable outside the block, because the dialog is gone before the project is
        // calculated.
        changed = dialog.Changed();
    }
    if (!changed)
        return;
    // The assignment goes past the window table's rules: the project is changed all the same,
    // and the element's net area follows.
    m_doc->SetModified(true);
    m_doc->CalcProjekt_Navigator(m_doc->AktiveVariante, calcAll, true, calcLCAAll);
}

// Tells the main window whether the command was one of this window's. A known project command
// without a handler counts as taken too, since the user gets a message for it.
bool TfrmProjekt::RunCommand(const QString& name)
{
    if (!m_doc)
        return false;
    const TKommando* k = FindKommando(name);
    if (!k || !IstProjektFensterHandler(k->Handler)) {
        if (k && k->Handler == khKeiner && IstProjektKommando(*k)) {
            MeldeNichtVerfuegbar(k->Caption);
            return true;
        }
        return false;
    }
    try {
        // These commands share a handler and differ by their name, which is turned into an
        // argument here. The rest needs no argument and goes through runHandler.
        if (k->Handler == khChangeBST)
            ChangeBSTClick(name == QLatin1String("btnChangeBSTPrj"));
        else if (k->Handler == khBeschreibung)
            BeschreibungClick(name == QLatin1String("btnBerichtProjekt") ? 1 : name == QLatin1String("btnBerichtVariante") ? 2 : 3);
        else if (k->Handler == khXMLExport)
            XMLExport(name == QLatin1String("btnExportXVZ"));
        else if (k->Handler == khEAWFormular)
            EAWFormularClick(name == QLatin1String("btnEAWFormularVorabzug"));
        else if (k->Handler == khBerichtSeite) {
            if (m_berichtSeite)
                m_berichtSeite->RunCommand(name);
        }
        else
            runHandler(k->Handler);
    } catch (const EAbort&) {
    }
    // A command may have changed what is possible next, so the ribbon is refreshed after each one,
    // also after an abort.
    if (m_main && isActiveProject())
        m_main->SetButtonLinks(this);
    return true;
}

// Replaces materials in the active variant or, if asked, in the whole project. It needs the loaded
// material catalogue and says so when it is absent.
void TfrmProjekt::ChangeBSTClick(bool ganzesProjekt)
{
    if (!m_doc)
        return;
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    if (!catalogue || !catalogue->BSTTabelle.HasStore()) {
        ShowError(S("Die Baustoff-Datenbank ist nicht geladen. Baustoffe können nicht ersetzt werden."));
        return;
    }
    m_doc->PostAllTables();
    try {
        ChangeBST(*m_doc, ganzesProjekt, {&catalogue->BSTTabelle, &catalogue->QNGMaterialTabelle}, m_bstDialoge);
    } catch (const EAbort&) {
        // Passed on so that the caller ends the command silently; without its own handler it could
        // fall into the general one below and show a message.
        throw;
    } catch (const std::exception& e) {
        // The constructions replaced so far stay replaced; the message says where it stopped.
        MOut(QString::fromUtf8(e.what()), moError);
    }
}

void TfrmProjekt::undoRedo(bool undo)
{
    // A restore may read back another registry (a rename, the order, the report flags): the
    // selector and the caption follow it also when the restore failed halfway.
    struct TFollow {
        // A local object whose destructor does the follow-up, so it runs on normal return as well
        // as when undo or redo throws.
        TfrmProjekt& w;
        ~TFollow()
        {
            // Guarded is needed here: an exception leaving a destructor ends the program, the more
            // so while another one is already on its way.
            if (w.m_varKommandos)
                Guarded([this] { w.m_varKommandos->Ops().RegistryRestored(); });
        }
    } follow{*this};
    // Follows the declaration of the object above, which has to exist before the restore starts.
    if (undo)
        m_doc->UndoClick();
    else
        m_doc->RedoClick();
}

// The one place where a command's handler becomes a call. Exceptions pass through to the caller,
// and both RunCommand and the wired buttons catch the silent abort.
void TfrmProjekt::runHandler(TKommandoHandler handler)
{
    // The variant commands are recognised as a range, so they must stay together in the
    // enumeration between khNeueVar and khVarKurztext. They do nothing until their object exists.
    if (!m_varKommandos && handler >= khNeueVar && handler <= khVarKurztext)
        return;
    switch (handler) {
    case khSpeichern: m_datei->Save(); break;
    case khSpeichernAls: m_datei->SaveAs(); break;
    case khVarEin: m_wechsel->EinschaltenVarClick(); break;
    case khVarAus: m_wechsel->AusschaltenVarClick(); break;
    case khUndo:
    case khRedo: undoRedo(handler == khUndo); break;
    case khNeueVar: m_varKommandos->NeueVarClick(); break;
    case khVarUmbenennen: m_varKommandos->VarUmbenennenClick(); break;
    case khVarLoeschen: m_varKommandos->VarLoeschenClick(); break;
    case khVarSpeichernAls: m_varKommandos->VarSaveAsClick(); break;
    case khVarDeleteInvest: m_varKommandos->VarDeleteInvest(); break;
    case khVarAktiv: m_varKommandos->VarAktivClick(); break;
    case khVarSort: m_varKommandos->VarSortClick(); break;
    case khVarKombi: m_varKommandos->VarKombiClick(); break;
    case khVarKurztext: m_varKommandos->tbVarKurztextClick(); break;
    // The navigator commands hand over an operation; which method it becomes depends on the page.
    case khNavAssistent: RunNavigator(navAssistent); break;
    case khNavCopyEntry: RunNavigator(navCopyEntry); break;
    case khNavEntryFromDB: RunNavigator(navEntryFromDB); break;
    case khNavEntryToDB: RunNavigator(navEntryToDB); break;
    case khNavGeometrie: RunNavigator(navGeometrie); break;
    case khNavPrintGrid: RunNavigator(navPrintGrid); break;
    case khNavZuordnung: RunNavigator(navZuordnung); break;
    case khNavDescription: RunNavigator(navDescription); break;
    case khFensterZuordnen: FenstZuordBitBtnClick(); break;
    case khBTBearbeiten: BTBearbeitenBitBtnClick(); break;
    case khFAufbauUw: cxDBButtonEditStandardUwPropertiesButtonClick(); break;
    case khFAufbauGtot: btnGtotClick(); break;
    case khLCAFenster: btnLCAFensterClick(); break;
    case khFensterUw: cxDBButtonUwPropertiesButtonClick(); break;
    case khFensterAssistent: btnFensterAssClick(); break;
    case khFAufbauAssistent: btnFAufbauAssistentClick(); break;
    case khDiffKlima: btnDiffKlimaClick(); break;
    case khSonnenDaten: btnSonnenDatenClick(); break;
    case khKlimaKarteSeite: btnKlimaKarteClick(); break;
    case khSoWSSimulation: btnsoWSSimulationClick(); break;
    case khDatenerhebung: EditDatenerhebung(this, *m_doc); break;
    case khEAW: btnShowEAWClick(); break;
    case khEAWArchiv: ShowEAWArchiv(); break;
    case khEAWLoeschen: DeleteEAWClick(); break;
    case khKontrollXML: btnKontrollXMLClick(); break;
    case khSolarSimulation: m_technik->SolarClick(); break;
    case khEnergieGeometrie: m_technik->GeometrieClick(); break;
    case khGeoAssistent: btnGeoAssiClick(); break;
    case khTechAssistent: btnTechAssClick(); break;
    case khCOP: m_technik->COPClick(); break;
    case khGeneratorStore: m_technik->GeneratorStoreClick(); break;
    case khGeneratorFetch: m_technik->GeneratorFetchClick(); break;
    case khUserProfile: btnUserProfileClick(); break;
    case khUserProfileDHW: btnUserProfileDWHClick(); break;
    case khGroundData: btnGroundDataClick(); break;
    case khGroundDataZone: btnGroundDataZoneClick(); break;
    case khDIN1946: tbDIN1946Click(); break;
    case khParameter: btnParameterClick(); break;
    case khGebaeudetyp: btnGebaeudetypClick(); break;
    case khZoneDichtheit: btnZoneDichtheitClick(); break;
    case khZoneGeometrie: btnZoneGeometrieClick(); break;
    case khBeleuchtungZuordnen: btnBeleuchtungZuordClick(); break;
    case khBilder: tbBildClick(); break;
    case khWBHolen: btnHoleWerteWBClick(); break;
    case khWBKopieDatenbank: btnWBKopieDatenbankClick(); break;
    case khBericht: AuswBerichtClick(); break;
    case khLCAData: btnLCADataClick(); break;
    case khLCAFWData: btnLCAFWDataClick(); break;
    case khLCAValidierung: btnLCAVAlidierungClick(); break;
    case khKurzergebnisse: AuswKurzergebnisClick(); break;
    case khSondernachweis: AuswSondernachweisClick(); break;
    case khXMLExport: XMLExport(false); break;
    case khSupplement3Export: Supplement3ExportClick(); break;
    case khAuswertungDetail: AuswDetailClick(); break;
    case khSonderLoeschen: btnDeleteSonderClick(); break;
    case khSonderDatenbank: btnDatenbankSonderClick(); break;
    case khSonderKopieren: btnKopierenSonderClick(); break;
    case khSkizzarImport: SkizzarImportClick(); break;
    case khFotoImport: FotoImportClick(); break;
    case khOstravinImport: OstravinImportClick(); break;
    case khSkizzarClient: btnSkizzarClick(); break;
    case khTarife: btnTarifeClick(); break;
    case khEnEVSimple: btnEnEVSimplifiedClick(); break;
    case khEmissStandard: btnEmissStandardClick(); break;
    case khVerbrauch: tbVerbrauchClick(); break;
    case khISFP: tbiSFPClick(); break;
    case khISFPExport: iSFPExportClick(); break;
    case khKfWExport: KfWExportClick(); break;
    case khBauteilBerechnung: AuswBauteilClick(); break;
    case khSommerNachweis: AuswSommerClick(); break;
    case khELCAExport: eLCAExportClick(); break;
    case khBenutzervariablen: btnBenutzervariablenClick(); break;
    case khHilfe: ShowHelp(HelpKey()); break;
    // Handlers without a case here are answered by a message and not ignored.
    default: MeldeNichtVerfuegbar(); break;
    }
}

void TfrmProjekt::wireButtons()
{
    // The window's buttons run what the command list gives them; the ones still to come say so.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // Buttons unknown to the command list, or listed for another place than this window, stay
        // unconnected; whoever made them has to wire them.
        const TKommando* k = FindKommando(button->objectName());
        if (!k || k->Platz != kpProjektFenster)
            continue;
        const TKommandoHandler handler = k->Handler;
        // A command marked for debugging keeps its button, which is shown if the settings switch
        // allows it.
        if (k->Debug)
            button->setVisible(Settings().SwitchDebug());
        if (handler == khCopyEntry) {
            // The kind is kept as a property and read again at the click, so one handler serves
            // the copy buttons of all pages.
            button->setProperty("Tag", CopyKindOfButton(button->objectName()));
            connect(button, &QPushButton::clicked, this, [this, button] { CopyEntry(button->property("Tag").toInt()); });
            continue;
        }
        if (handler == khVarSync) {
            connect(button, &QPushButton::clicked, this, [this, button] { VarSyncClick(button->property("Tag").toInt()); });
            continue;
        }
        // The page "Bericht" runs its buttons itself.
        if (handler == khBerichtSeite)
            continue;
        // Handler and caption are captured by value, as the lambda lives longer than the loop's
        // variables. Before a project is taken over, or with no handler, the click says that the
        // command is not available.
        connect(button, &QPushButton::clicked, this, [this, handler, caption = k->Caption] {
            if (handler == khKeiner || !m_doc) {
                MeldeNichtVerfuegbar(caption);
                return;
            }
            try {
                runHandler(handler);
            } catch (const EAbort&) {
            }
        });
    }
}

void TfrmProjekt::ProjektTabelleGrafikNameChange(TField&)
{
    // NoCalcFlag is set while the project is being taken over; the live results would then be
    // drawn from a document that is not ready.
    if (m_main && m_doc && !m_doc->NoCalcFlag)
        m_main->ShowLiveResults(*m_doc, m_doc->AktiveVariante);
}

void TfrmProjekt::ProjektTabelleTabelleNameChange(TField&)
{
    if (m_main && m_doc && !m_doc->NoCalcFlag)
        m_main->ShowLiveResults(*m_doc, m_doc->AktiveVariante);
}

void TfrmProjekt::VarNameChanged(const QString& name)
{
    // The name selector also changes when the program fills it; there is no switch to another
    // variant before the switching object exists or while CloseFlag is set.
    if (!m_wechsel || CloseFlag)
        return;
    // A refused switch raises the silent abort after its message, so nothing more is shown here.
    try {
        m_wechsel->cbVarNameChange(name);
    } catch (const EAbort&) {
    }
}

// --- The active variant's side -------------------------------------------------------------

void TfrmProjekt::UpdateVarCombo()
{
    if (m_wechsel)
        m_wechsel->UpdateVarCombo();
}












// --- Tables' window side ---------------------------------------------------------------------





// --- Document hooks -------------------------------------------------------------------------







// --- The project file's side ------------------------------------------------------------------



void TfrmProjekt::VariantListsChanged()
{
    if (!m_doc)
        return;
    // Guarded, so that a failure in the variant selector does not keep the two lists below from
    // being filled.
    Guarded([this] { UpdateVarCombo(); });
    fillReferenzList();
    applyTippItems();
}

void TfrmProjekt::fillReferenzList()
{
    // The reference-variant selector lists every variant, the master data included.
    if (auto* referenz = findChild<TDBComboBox*>(S("dbcbReferenz"))) {
        // Filling must not look like a choice, so signals are off while the items are exchanged.
        const QSignalBlocker block(referenz);
        referenz->ClearItems();
        for (const QString& name : std::as_const(m_doc->VariantenListe))
            referenz->AddItem(name);
    }
}




void TfrmProjekt::SetBackupTimerFlag()
{
    if (m_doc)
        m_doc->BackupTimerFlag = true;
}

// --- Closing and activation ------------------------------------------------------------------

bool TfrmProjekt::FormCloseQuery()
{
    // With CloseFlag set there is no question to ask, and the answer is yes.
    if (CloseFlag)
        return true;
    // A yes is remembered: when the main window asks first and closeEvent asks again, the user is
    // not questioned twice. A no is not kept, so the next attempt asks anew.
    if (!m_closeAnswered)
        m_closeAnswered = m_datei->FormCloseQuery();
    return m_closeAnswered;
}

void TfrmProjekt::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Done before the event is accepted, since the window is deleted afterwards.
    formClose();
    event->accept();
}

// The closing work, done once: the file finishes first while the tables are still bound, then the
// grids are detached and the main window lets go of this project.
void TfrmProjekt::formClose()
{
    if (m_closed || !m_doc)
        return;
    m_closed = true;
    // The file has a flag of its own and needs this window's state before it closes.
    m_datei->CloseFlag = CloseFlag;
    m_datei->FormClose();
    UnbindGridDataSources();
    if (m_main && isActiveProject())
        m_main->SetActiveProject(nullptr);
}

// The table set of the active variant, or null without a document. AktiveVariante is used as an
// index without a check and must therefore lie within the list; the entry itself may be empty,
// which is why callers test the result.
TPrjTables2* TfrmProjekt::activeSet() const
{
    return m_doc ? m_doc->PrjTabellen[std::size_t(m_doc->AktiveVariante)].get() : nullptr;
}

// False without a main window, so callers that test this may use m_main afterwards.
bool TfrmProjekt::isActiveProject() const { return m_main && m_main->ActiveProject() == this; }

// Brings the main window in line with this project when it comes to the front. It is skipped while
// CloseFlag is set, as the widgets are not filled then.
void TfrmProjekt::Activated()
{
    if (!m_main || !m_doc || CloseFlag)
        return;
    FormActivate();
    SetMainFormBtns();
    // The button panels are optional and start hidden. In a locked project the panel of the
    // project page stays hidden while the others appear.
    if (Settings().Bool(eixShowPrjButtons)) {
        const bool locked = m_doc->PTabellen->ProjektTabelle.FieldByName(S("EAWLocked")).AsBoolean();
        for (QWidget* panel : std::as_const(m_buttonPanels))
            panel->setVisible(panel->objectName() != S("pnlProjektBtns") || !locked);
    }
    Guarded([this] { UpdateVarCombo(); });
    m_main->GetActiveDataset();
    // The toolbar shows this window's variant; a fault here must not stop the activation.
    try {
        RefreshLiveResults(m_doc->AktiveVariante);
    } catch (...) {
    }
}

void TfrmProjekt::RefreshLiveResults(int aVar)
{
    if (!m_main || !m_doc)
        return;
    // The main window returns the texts with the names of their fields. A null result leaves the
    // summary as it was, and names without a field are skipped.
    if (const TLiveAnzeige* a = m_main->UpdateLiveResultHints(*m_doc, aVar))
        for (const auto& [name, text] : a->Oeko)
            if (auto* edit = findChild<QLineEdit*>(name))
                edit->setText(text);
}

void TfrmProjekt::FormActivate()
{
    if (!m_main || !m_doc || CloseFlag)
        return;
    // The minimum size depends on whether projects are shown as tabs or as free windows, which may
    // have changed since the last activation.
    const TMinSize min = ProjektMinSize(m_main->TabbedMdi());
    setMinimumSize(min.width, min.height);
}

// Sees the events of the whole application. It clears the remembered names, filters characters and
// directs the wheel. True swallows an event, false lets it reach its widget.
bool TfrmProjekt::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A child coming in or a widget raised (a page switched) changes which of two controls of
    // one name a search meets first.
    if ((type == QEvent::ChildAdded || type == QEvent::ZOrderChange) && !m_namedChildren.isEmpty()) {
        // The object is followed up to this window, so changes in other windows leave the
        // remembered names in place. The whole map goes, since any name might be affected.
        for (QObject* up = watched; up; up = up->parent())
            if (up == this) {
                m_namedChildren.clear();
                break;
            }
        return false;
    }
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys typed in other windows pass unchanged, because the filter sits on the application.
        if (widget && (widget == this || isAncestorOf(widget))) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Kept up to date on press and release alike, so that other methods can ask for the
            // shift key without having an event.
            IsShiftState = key->modifiers().testFlag(Qt::ShiftModifier);
            if (type == QEvent::KeyPress && !key->text().isEmpty()) {
                // The first character decides. Keys without text, such as the arrows, have been
                // sorted out by the test above, which also makes this access valid.
                const QChar c = key->text().at(0);
                if (DiscardedChar(c))
                    return true;
                const QString name = widget->objectName();
                // The two postcode edits are recognised by name and accept just the characters the
                // postcode rule allows.
                if ((name == S("dbedtPLZBV") || name == S("dbedtPLZKunde")) && !PLZCharAccepted(c))
                    return true;
            }
        }
        return false;
    }
    if (type == QEvent::Wheel) {
        // In a scrolled panel the wheel scrolls the panel: a selector or a number field takes
        // it only while it has the focus, so scrolling past one never changes its value.
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            // Combos and number fields are the controls that would change their value with the
            // wheel. Others give null and are not held back.
            QWidget* control = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ? w : nullptr;
            if (!control && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                control = w->parentWidget();  // the line edit inside a spin box
            // With the focus the control keeps the wheel; without it the box around the control is
            // searched and scrolled in its place.
            if (control && !control->hasFocus())
                for (QScrollArea* box : std::as_const(m_scrollBoxes))
                    if (box->isAncestorOf(control)) {
                        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
                        if (delta != 0) {
                            QScrollBar* bar = box->verticalScrollBar();
                            // One step moves the bar by 4 against the sign of the wheel: from 100
                            // a delta of -120 leads to 104 and one of 120 to 96. The bar itself
                            // keeps the value within its range.
                            bar->setValue(bar->value() + (delta < 0 ? WheelStep : -WheelStep));
                        }
                        // Swallowed, so the selector below the pointer does not change its value
                        // as well.
                        return true;
                    }
        }
        for (QScrollArea* box : std::as_const(m_scrollBoxes))
            if (watched == box->viewport()) {
                auto* wheel = static_cast<QWheelEvent*>(event);
                const int delta = wheel->angleDelta().y();
                if (delta != 0) {
                    QScrollBar* bar = box->verticalScrollBar();
                    bar->setValue(bar->value() + (delta < 0 ? WheelStep : -WheelStep));
                }
                return false;
            }
        return false;
    }
    // The reference-variant list is read each time it opens: variants come and go.
    if (type == QEvent::MouseButtonPress && watched->objectName() == S("dbcbReferenz") && m_doc)
        fillReferenzList();
    return QWidget::eventFilter(watched, event);
}

void TfrmProjekt::keyPressEvent(QKeyEvent* event)
{
    IsShiftState = event->modifiers().testFlag(Qt::ShiftModifier);
    QWidget::keyPressEvent(event);
}

void TfrmProjekt::keyReleaseEvent(QKeyEvent* event)
{
    IsShiftState = event->modifiers().testFlag(Qt::ShiftModifier);
    QWidget::keyReleaseEvent(event);
}

// --- Factory --------------------------------------------------------------------------------

IMdiProjekt* TProjektFactory::CreateProjekt(QWidget* owner, bool skizzarImport, TPrjMode mode, const QString& tempDir)
{
    // The window comes first because the services for the file are its members. The document is
    // then made with them and handed back to the window by Adopt.
    auto* window = new TfrmProjekt(m_main, owner);
    TProjektDateiDienste dienste;
    dienste.fenster = &window->DateiFenster();
    dienste.baustoffe = &window->Baustoffe();
    dienste.bericht = &window->BerichtVorgaben();
    TOffenesProjekt created = NeuesProjekt(mode, dienste, &window->ProjektFenster());
    // A project that could not be made takes its window with it, and the caller gets null.
    if (!created.doc) {
        delete window;
        return nullptr;
    }
    // Set before Prepare and Adopt, so both already find the folder and the import flag in the
    // document.
    created.doc->TempDir = tempDir;
    created.doc->bSkizzarImport = skizzarImport;
    // The calculation must be in place before Adopt, which shows the active variant and allows
    // calculations again.
    Prepare(*window, *created.doc);
    window->Adopt(std::move(created.doc), std::move(created.datei));
    return window;
}

// The common path for opening a file and a backup copy: the function passed in does the reading,
// while window, services and take-over are the same for both.
TfrmProjekt* TProjektFactory::openWindow(QWidget* owner, const TReadProjekt& read)
{
    auto* window = new TfrmProjekt(m_main, owner);
    TProjektDateiDienste dienste;
    dienste.fenster = &window->DateiFenster();
    dienste.baustoffe = &window->Baustoffe();
    dienste.bericht = &window->BerichtVorgaben();
    // Build-ups of old files are converted against the loaded material catalogue; the user is
    // asked about materials it lacks.
    TLegacyProjectService& legacy = LegacyProjectService();
    // The callbacks get the main window by value and not the factory, because the service they are
    // stored in is a shared object that can be used after this call.
    IHauptfenster* main = m_main;
    legacy.Catalogue = [main] { return main ? main->Catalogue() : nullptr; };
    legacy.MaterialChoice = [main, owner]() -> std::unique_ptr<IOldMaterialChoice> {
        TData* data = main ? main->Catalogue() : nullptr;
        // Without a catalogue there is nothing to choose from, so no dialog object is made.
        if (!data)
            return nullptr;
        return std::make_unique<TMaterialDialogChoice>(owner, *data);
    };
    dienste.container = &legacy;
    // Called while the caller's arguments still exist, so the lambdas of the callers may capture
    // them by reference.
    TOffenesProjekt opened = read(dienste, &window->ProjektFenster());
    if (!opened.doc) {
        delete window;
        return nullptr;
    }
    Prepare(*window, *opened.doc);
    window->Adopt(std::move(opened.doc), std::move(opened.datei));
    return window;
}

IMdiProjekt* TProjektFactory::OpenProjekt(QWidget* owner, const QString& fileName)
{
    // Inside the lambda, :: picks the reading function and not this method of the same name.
    return openWindow(owner, [&](TProjektDateiDienste dienste, IProjektFenster* fenster) {
        return ::OpenProjekt(fileName, dienste, fenster);
    });
}

IMdiProjekt* TProjektFactory::OpenBackupCopy(QWidget* owner, const QString& backupFile, const QString& projectFile)
{
    TfrmProjekt* window = openWindow(owner, [&](TProjektDateiDienste dienste, IProjektFenster* fenster) {
        return ::OpenBackupCopy(backupFile, projectFile, dienste, fenster);
    });
    // The copy's work is not in the project file yet: closing asks to save it.
    if (window)
        window->Dokument().SetModified(true);
    return window;
}

// Gives the document its climate data and a calculation. A navigator passed to the factory is used
// for each project; otherwise one is made per document, and with neither the document gets a null
// pointer.
void TProjektFactory::Prepare(TfrmProjekt& window, TProjektDokument& doc) const
{
    SetDiffKlima(doc);
    if (m_calc || !m_calcMaker) {
        doc.SetCalcNavigator(m_calc);
        return;
    }
    std::unique_ptr<ICalcNavigator> calc = m_calcMaker(doc);
    // Connected to the window before the document can start a calculation with it.
    calc->SetCalcFenster(&window.CalcFenster());
    // The document gets a plain pointer and the window takes the ownership in the next line, so
    // the navigator lives as long as the window keeps it.
    doc.SetCalcNavigator(calc.get());
    window.AdoptCalcNavigator(std::move(calc));
}

// Edits the user's variables in a dialog and writes them back as one posted change of the project
// row; cancelling leaves the row untouched.
void TfrmProjekt::btnBenutzervariablenClick()
{
    if (!m_doc)
        return;
    TMemTable& projekt = m_doc->PTabellen->ProjektTabelle;
    TfrmBVariablen dialog(this);
    dialog.SetVariablen(projekt.FieldByName(S("Variablen")).AsString());
    // The names and units of the variables as the default of new projects of this kind.
    dialog.VorgabeDatei = AppPaths().UserConfigPath + (m_doc->PrjMode == prjNWG ? S("bvvor2.adb") : S("bvvor3.adb"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Runs as one data action, so a refused post is dealt with there and not left to the caller.
    TryDataAction([&] {
        // The row is chosen before the edit starts, as a move afterwards would leave the row being
        // edited.
        projekt.First();
        TProjektDokument::KbmEdit(projekt);
        m_doc->SetModified(true);
        projekt.FieldByName(S("Variablen")).SetAsString(dialog.Variablen());
        projekt.Post();
    });
}
