/*
 * Passes requests from the undo, variant, table, after-post, page, file and calculation code on to
 * the widgets of one project window, so that their callers need no widget themselves. The adapters
 * share that window as m_w and mostly test a pointer, then forward the call or find a control by
 * its object name, skipping it when it is not there. Commands, status panels and the variant combo
 * belong to the main window and are written only while this window is the active project.
 * ShowUndoPage and ProjectDataPage work together through m_currentPage: one sets it after a
 * restored step, the other reads it to name the page a change belongs to.
 */
#include "project/ui/FensterAdapter.h"

#include <QCoreApplication>

#include "project/RibbonZustand.h"

#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/EventTurns.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "project/Kommandos.h"
#include "project/ProjektSeiten.h"
#include "project/ui/DiffAnzeige.h"
#include "project/ui/Projekt.h"
#include "project/ui/VarOeffnen.h"
#include "project/ui/ZonenBaumAnzeige.h"
#include "services/ui/TechnikSeite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The parts of the program that fill the open methods.
const char* const Report = "report engine";
const char* const Zones = "zones and geometry";
const char* const Services = "building services";
const char* const Lighting = "lighting and rooms pages";
const char* const Building = "project data pages";
const char* const Lca = "renovation roadmap and life-cycle assessment";

}  // namespace

// Finds the method's entry by comparing text, so the name passed must be spelled exactly as in the
// adapter's Offen table. A hit returns normally whether or not debug output is switched on.
void NochOffen(const TOffeneMethode* list, std::size_t count, const char* methode)
{
    for (std::size_t i = 0; i < count; ++i)
        if (qstrcmp(list[i].methode, methode) == 0) {
            // Posts call some of these every time: the text is built only for the debug output.
            if (Settings().SwitchDebug())
                MOut(S(methode) + S(": noch ohne Wirkung (") + S(list[i].owner) + QLatin1Char(')'), moDebug);
            return;
        }
    // Reached only when no entry matched, also with debug output off. If "RebuildReportSourceTree"
    // were renamed in the call but not in its table, the first call would end here.
    throw EInternException(S("Interner Fehler! Offene Methode ohne Eintrag: ") + S(methode));
}

// --- TProjektFensterAdapter -----------------------------------------------------------------

void TProjektFensterAdapter::SetWaitCursor(bool wait)
{
    // Qt stacks override cursors, so each set needs exactly one restore. The flag keeps them
    // paired: the calls true, true, false push one cursor and pop one, where two pushes would
    // leave the hourglass standing.
    if (wait == m_waitCursor)
        return;
    m_waitCursor = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TProjektFensterAdapter::SetSaveButtonsEnabled(bool enabled)
{
    // The save commands are shared by all project windows. A project in the background must not
    // switch them, or they would show its state instead of the active one's.
    if (m_w.m_main && m_w.isActiveProject()) {
        for (const QString& name : KommandoNamen(khSpeichern))
            m_w.m_main->SetCommandEnabled(name, enabled);
    }
}

void TProjektFensterAdapter::SetStatusPanelText(int panel, const QString& text)
{
    if (m_w.m_main && m_w.isActiveProject())
        m_w.m_main->SetStatusPanel(panel, text);
}

void TUndoFensterAdapter::SetUndoEnabled(bool enabled)
{
    if (m_w.m_main && m_w.isActiveProject()) {
        for (const QString& name : KommandoNamen(khUndo))
            m_w.m_main->SetCommandEnabled(name, enabled);
        // Hints of both directions are rewritten although only undo was switched, because both
        // texts come from the same stack.
        updateHints();
    }
}

void TUndoFensterAdapter::SetRedoEnabled(bool enabled)
{
    if (m_w.m_main && m_w.isActiveProject()) {
        for (const QString& name : KommandoNamen(khRedo))
            m_w.m_main->SetCommandEnabled(name, enabled);
        updateHints();
    }
}

// Tests the document but not m_main: the callers have checked the main window and the active
// project before they come here.
void TUndoFensterAdapter::updateHints()
{
    if (!m_w.m_doc)
        return;
    const TUndoStack& undo = m_w.m_doc->UndoStack;
    for (const QString& name : KommandoNamen(khUndo))
        m_w.m_main->SetCommandHint(name, UndoHint(undo));
    for (const QString& name : KommandoNamen(khRedo))
        m_w.m_main->SetCommandHint(name, RedoHint(undo));
}

// Brings the page on which a step was undone or redone to the front, with its inner tab where the
// table names one, and then sets the window's page state to match.
void TUndoFensterAdapter::ShowUndoPage(TUndoPage page)
{
    // -1 means that the inner tab stays as it is. upFenster with {pgFenster, -1, spFlaechen}
    // therefore leaves m_pcBauteil alone and selects spFlaechen in m_pcFenster.
    struct TTarget {
        int page;
        int bauteil = -1;
        int fenster = -1;
    };
    // Built once, on the first call. upNone has no row here, so a step recorded without a page
    // moves nothing. A new undo page needs a row, or its steps are restored without being shown.
    static const QHash<int, TTarget> targets = {
        {upBauteile, {pgBauteile, spFlaechen}},   {upBauteilaufbauten, {pgBauteile, spAufbau}},
        {upFenster, {pgFenster, -1, spFlaechen}}, {upFensteraufbauten, {pgFenster, -1, spAufbau}},
        {upTechnik, {pgTechnik}},                 {upZonen, {pgZonen}},
        {upWaermebruecken, {pgWB}},               {upSommer, {pgSoWS}},
        {upLCA, {pgLCA}},                         {upRaeume, {pgRoom}},
        {upBeleuchtung, {pgBeleuchtung}},         {upProjektdaten, {pgProjekt}},
        {upGrundlagen, {pgGrundlagen}},           {upGebaeude, {pgGebaeude}},
        {upBericht, {pgBericht}},
    };
    // The end test must come first, since it->page may only be read from a row that was found.
    const auto it = targets.constFind(int(page));
    // A page the project kind does not have is not shown.
    if (it == targets.cend() || !m_w.m_pcProjekt->isTabVisible(it->page))
        return;
    // The tables hold the restored state already; showing it must not post or ask again.
    m_w.m_switchingPage = true;
    m_w.m_pcProjekt->setCurrentIndex(it->page);
    if (it->bauteil >= 0)
        m_w.m_pcBauteil->setCurrentIndex(it->bauteil);
    if (it->fenster >= 0)
        m_w.m_pcFenster->setCurrentIndex(it->fenster);
    // The flag has to be lowered again after the last tab change, and only then is the page state
    // written by hand. If m_currentPage kept the old page, ProjectDataPage would credit the next
    // post to it.
    m_w.m_switchingPage = false;
    m_w.m_currentPage = it->page;
    // Read back from the tabs rather than taken from the target, whose values may be -1 for an
    // inner tab that was not touched.
    m_w.m_currentSub[0] = m_w.m_pcBauteil->currentIndex();
    m_w.m_currentSub[1] = m_w.m_pcFenster->currentIndex();
    m_w.m_helpContext = ProjektPageInfo(it->page).helpContext;
    m_w.BindGridDataSources();
    m_w.SetMainFormBtns();
}

void TUndoFensterAdapter::ShowRestoredOptions()
{
    if (!m_w.m_doc)
        return;
    m_w.WriteOptionen();
    m_w.m_doc->ApplyLawTexts();
}

TUndoPage TUndoFensterAdapter::ProjectDataPage() const
{
    // The page being left when a page change posts: the tab shows the next one already.
    switch (m_w.m_currentPage) {
    // Two pages share upProjektdaten, and ShowUndoPage leads it back to pgProjekt. Undoing a
    // change made on pgEnergieausweis therefore shows pgProjekt.
    case pgProjekt:
    case pgEnergieausweis: return upProjektdaten;
    case pgGrundlagen: return upGrundlagen;
    case pgGebaeude: return upGebaeude;
    default: return upNone;
    }
}

void TVariantenFensterAdapter::SaveBerichtVorgabe()
{
    if (m_w.m_doc)
        try {
            m_w.m_berichtauswahl.SaveBerichtVorgabe(*m_w.m_doc);
        } catch (const EBaseException& e) {
            // The error is shown and ends here, so the caller carries on as if the selection had
            // been stored. Exceptions of other kinds still pass through.
            ShowError(e.Message());
        }
}

void TVariantenFensterAdapter::FillVarCombo(const QStringList& names, const QList<bool>& active, int selected)
{
    if (!m_w.m_main || !m_w.isActiveProject())
        return;
    QComboBox* combo = m_w.m_main->VarNameCombo();
    if (!combo)
        return;
    // Clearing, adding and selecting all change the current index. With the signals blocked,
    // refilling the combo is not taken for the user choosing a variant.
    const QSignalBlocker block(combo);
    combo->clear();
    const QIcon on = m_w.style()->standardIcon(QStyle::SP_DialogApplyButton);
    // value(i) gives false beyond the end of the list, so a short active list is allowed: with
    // three names and active holding one true, the first entry gets the icon and the other two an
    // empty one.
    for (int i = 0; i < names.size(); ++i)
        combo->addItem(active.value(i) ? on : QIcon(), names[i]);
    // An index of -1 leaves the combo without a selection.
    combo->setCurrentIndex(selected);
}

void TVariantenFensterAdapter::SelectVarName(const QString& name)
{
    if (!m_w.m_main || !m_w.isActiveProject())
        return;
    if (QComboBox* combo = m_w.m_main->VarNameCombo()) {
        const QSignalBlocker block(combo);
        // findText gives -1 for a name that is not in the list, and the combo then shows no
        // selection instead of keeping the previous variant.
        combo->setCurrentIndex(combo->findText(name));
    }
}

void TVariantenFensterAdapter::ShowCaption(const QString& pathWithoutExtension, const QString& varName)
{
    // An empty path stands for a project that has no file yet; it gets a fixed title with the
    // variant name in brackets.
    if (pathWithoutExtension.isEmpty()) {
        m_w.setWindowTitle(S("Neues Projekt DIN18599 (") + varName + QLatin1Char(')'));
        return;
    }
    // Only the path is shortened, to 450 DPI-scaled pixels and in the middle, so that its start
    // and the file name at its end stay readable. The variant name is added afterwards and is not
    // cut.
    const QString path = m_w.fontMetrics().elidedText(pathWithoutExtension, Qt::ElideMiddle, ScaleByDpi(450));
    m_w.setWindowTitle(path + S(" (") + varName + QLatin1Char(')'));
}

// Moves the window's data sources to the tables of another set, so that whatever is attached to a
// source follows without being changed itself. Only addresses are passed on, so the set has to
// live as long as the sources point to it.
void TVariantenFensterAdapter::RebindDataSources(TPrjTables2& set)
{
    const std::pair<const char*, TMemTable*> bindings[] = {
        {"FlaechenDataSource", &set.FlaechenTabelle},     {"FlaechenDataSource2", &set.FlaechenLookup},
        {"AufbauDataSource", &set.AufbauTabelle},         {"AufbauLookupDataSource", &set.AufbauLookupTabelle},
        {"FensterDataSource", &set.FensterTabelle},       {"FensterDataSource2", &set.FensterLookup},
        {"FAufbauDataSource", &set.FAufbauTabelle},       {"FAufbauLookupDataSource", &set.FAufbauLookupTabelle},
        {"EnergieDataSource", &set.EnergieTabelle},       {"EnergieLookupDataSource", &set.EnergieLookup},
        {"WBrueckenDataSource", &set.WbrueckenTabelle},   {"RaumDataSource", &set.RaumTabelle},
        {"ZonenDataSource", &set.ZonenTabelle},           {"ZonenDataSource2", &set.ZonenLookup1},
        {"ZonenLookupDataSource", &set.ZonenLookup2},     {"ZonenDataSource3", &set.ZonenLookup3},
        {"RoomDataSource", &set.RoomTabelle},             {"RoomLookupDataSource", &set.RoomLookup},
        {"BeleuchtungDataSource", &set.BeleuchtungTabelle}, {"BeleuchtungLookupDataSource", &set.BeleuchtungLookup},
        {"QNGPositionsDataSource", &set.QNGPositions},
    };
    // Each name in the list is used to look up the source, and the result is used without a test:
    // every one of them must exist in the window.
    for (const auto& [name, table] : bindings)
        m_w.Source(S(name))->SetDataSet(table);
}

// The sort text passed in is not used. The project file object sorts the table for the active
// variant, so both it and the document must be there; otherwise the order stays as it is.
void TVariantenFensterAdapter::SortTableOnSortInfo(TMemTable& table, const QString&)
{
    if (m_w.m_datei && m_w.m_doc)
        m_w.m_datei->SortTableOnSortInfo(m_w.m_doc->AktiveVariante, table);
}

void TVariantenFensterAdapter::SetN50Enabled(bool enabled)
{
    // UpdateDependentStates switches the same two controls by the airtightness category, so
    // whichever call comes last decides.
    for (const char* name : {"lbln50", "dbedtN50"})
        if (auto* w = m_w.findChild<QWidget*>(S(name)))
            w->setEnabled(enabled);
}

void TVariantenFensterAdapter::ApplyProjectLockControls(bool locked)
{
    // Disabling a container disables the controls inside it as well, so they need not be named one
    // by one.
    for (const char* box : {"cxScrollBoxProjekt", "cxScrollBoxEnergieausweis"})
        if (auto* w = m_w.findChild<QWidget*>(S(box)))
            w->setEnabled(!locked);
    if (auto* w = m_w.findChild<QWidget*>(S("pnlProjektBtns")))
        w->setEnabled(!locked);
    // The page constants serve directly as tab positions here, so reordering the tabs without the
    // constants would lock the wrong page.
    m_w.m_pcProjekt->widget(pgGrundlagen)->setEnabled(!locked);
    m_w.m_pcProjekt->widget(pgGebaeude)->setEnabled(!locked);
}

void TVariantenFensterAdapter::SpreadFlaecheChange(TField& field)
{
    if (TSheetFields* sheets = m_w.SheetFields())
        sheets->SpreadFlaecheChange(field);
}

void TVariantenFensterAdapter::ModifiedEvent()
{
    if (m_w.m_modifiedTimer)
        m_w.m_modifiedTimer->ModifiedEvent(nullptr);
}

void TVariantenFensterAdapter::AfterScroll(TMemTable& table)
{
    if (m_w.m_afterPost)
        try {
            // Neither an EAbort nor a standard exception leaves this method, so moving the cursor
            // in a table goes on even when the follow-up work gives up.
            m_w.m_afterPost->TabelleAfterScroll(table);
        } catch (const EAbort&) {
        } catch (const std::exception&) {
        }
}

void TVariantenFensterAdapter::LinkRibbonDataset()
{
    if (m_w.m_main && m_w.isActiveProject())
        m_w.m_main->GetActiveDataset();
}

// Needs an open document, since the dialog works on it directly; that is also why the names are
// not used. chosen is written only after the dialog was accepted, so the caller's value survives a
// cancel.
bool TVariantenFensterAdapter::ChooseVariant(int active, const QStringList& names, int& chosen)
{
    TfrmVarOeffnen dialog(active, *m_w.m_doc, &m_w);
    (void)names;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.Variante;
    return true;
}

// Translates the tag into a grid and the grid's selection into values of the "ID" field. An
// unknown tag, a grid that is not there or one without a table gives an empty list.
QList<int> TTabellenFensterAdapter::SelectedIDs(int tag)
{
    const char* name = tag == tagFlaechen ? "gridFlaechenDBTableView"
                     : tag == tagFenster  ? "GridFensterDBTableView"
                     : tag == tagWbruecken ? "GridWBDBTableView"
                                           : nullptr;
    TDBGrid* grid = name ? m_w.Grid(S(name)) : nullptr;
    QList<int> ids;
    if (!grid || !grid->DataSource() || !grid->DataSource()->DataSet())
        return ids;
    TMemTable& table = *grid->DataSource()->DataSet();
    // The field is looked up by name once, before the loop. The selection holds row ids of the
    // table's store, which are not the values of this field.
    const int field = table.FieldByName(S("ID")).Index();
    for (TRowId row : grid->SelectedRowIds()) {
        const TRowRef ref = table.Store().RowRef(row);
        // A selected row id may no longer lead to a row; such entries are left out, so the result
        // can be shorter than the selection.
        if (ref.IsValid())
            ids.append(int(ref.AsInteger(field)));
    }
    return ids;
}

// The argument is not used: every grid that has a data source selects its cursor row, not just the
// one of a certain table.
void TTabellenFensterAdapter::GridCheckFocusedRow(int)
{
    for (TDBGrid* grid : std::as_const(m_w.m_grids))
        if (grid->DataSource())
            grid->SelectCursorRow();
}

bool TTabellenFensterAdapter::PageShown(TProjektSeite page)
{
    // Asks the tab itself and not m_currentPage. While a page change posts, the two differ: the
    // tab has the next page already and m_currentPage still the one being left.
    const int shown = m_w.m_pcProjekt->currentIndex();
    switch (page) {
    case psZonen: return shown == pgZonen;
    case psBeleuchtung: return shown == pgBeleuchtung;
    case psTechnik: return shown == pgTechnik;
    }
    return false;
}

// Looks for a line edit of that name first, then for a combo box. A name that fits neither gives
// an empty text, just like an empty control.
QString TProjektSeitenAdapter::ControlText(const QString& control)
{
    if (auto* edit = m_w.findChild<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = m_w.findChild<QComboBox*>(control))
        return combo->currentText();
    return {};
}

bool TDateiFensterAdapter::AskProjectFileName(const QString& startFolder, QString& fileName)
{
    // A project without a file goes where the user saved or opened the last one.
    QString start = startFolder;
    if (m_w.m_doc && m_w.m_doc->MeinFile.isEmpty() && m_w.m_main && !m_w.m_main->LastProjectFolder().isEmpty())
        start = m_w.m_main->LastProjectFolder();
    QFileDialog dialog(&m_w, S("Projekt speichern"), start, S("Projekte (*.prj)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one, so "Haus" is returned as "Haus.prj".
    dialog.setDefaultSuffix(S("prj"));
    // On a cancel fileName keeps the value the caller gave it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = dialog.selectedFiles().first();
    return true;
}

bool TDateiFensterAdapter::IsOpenInProjectWindow(const QString& fileName)
{
    return m_w.m_main && m_w.m_main->IsFileOpenInProjekt(fileName);
}

void TDateiFensterAdapter::ProcessMessages()
{
    // Called between the variants of a project being read, while the reader holds the thread on
    // the point: what the windows paint and update meanwhile shows the program's comma.
    TDecimalSeparatorScope comma(QLatin1Char(','));
    // Clicks and keys stay queued, so the user cannot start anything on a project that is only
    // partly read. The comma ends with this method, and the reader has its point again when the
    // call returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}


void TDateiFensterAdapter::ProjectFileRead()
{
    if (!m_w.m_doc)
        return;
    m_w.fillReferenzList();
    m_w.applyTippItems();
    m_w.WriteOptionen();
}

void TDateiFensterAdapter::SetCaption(const QString& caption) { m_w.setWindowTitle(caption); }


void TDateiFensterAdapter::SetWindowListName(const QString& name)
{
    // The text comes from the window's own title and not from name, so SetCaption has to run
    // before this. A window that does not sit directly in an MDI frame has nothing to rename.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(m_w.parentWidget()))
        sub->setWindowTitle(m_w.windowTitle());
    (void)name;
}

void TDateiFensterAdapter::AddRecentFile(const QString& fileName)
{
    if (m_w.m_recentFile)
        m_w.m_recentFile(fileName);
}

void TDateiFensterAdapter::ProjectClosing()
{
    if (!m_w.m_main)
        return;
    m_w.m_main->ClearToolEdt();
    if (m_w.m_doc)
        m_w.m_main->ClearMessages(*m_w.m_doc);
    // The combo and the panels may already show another project, so they are emptied only if this
    // one is active. FillVarCombo fills the combo again but leaves its enabled state alone.
    if (m_w.isActiveProject()) {
        if (QComboBox* combo = m_w.m_main->VarNameCombo()) {
            const QSignalBlocker block(combo);
            combo->clear();
            combo->setEnabled(false);
        }
        for (int panel : {1, 3, 4, 5})
            m_w.m_main->SetStatusPanel(panel, QString());
    }
}


// --- TUndoFensterAdapter --------------------------------------------------------------------

const TOffeneMethode TUndoFensterAdapter::Offen[1] = {
    {"RebuildReportSourceTree", Report},
};

void TUndoFensterAdapter::RebindGrids() { m_w.BindGridDataSources(); }
void TUndoFensterAdapter::RebuildReportSourceTree() { NochOffen(Offen, "RebuildReportSourceTree"); }
// Each builder acts only while its page is shown.
void TUndoFensterAdapter::RebuildShownPageTree()
{
    m_w.m_komponenten.BuildZonenTree();
    m_w.m_komponenten.BuildBeleuchtungTree();
    m_w.m_komponenten.BuildEnergieTrees();
}

// --- TVariantenFensterAdapter ---------------------------------------------------------------

const TOffeneMethode TVariantenFensterAdapter::Offen[1] = {
    {"RepaintOekoVariante", "results and economics"},
};

void TVariantenFensterAdapter::ProcessMessages()
{
    // Input waits here too, but the decimal separator stays as the caller has it, unlike in the
    // file adapter's method of the same name.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
void TVariantenFensterAdapter::RunPageChange() { m_w.pageEntered(); }
void TVariantenFensterAdapter::UnbindGridDataSources() { m_w.UnbindGridDataSources(); }
void TVariantenFensterAdapter::BindGridDataSources() { m_w.BindGridDataSources(); }
void TVariantenFensterAdapter::UpdateVariantControls() { m_w.UpdateVariantControls(); }
void TVariantenFensterAdapter::RepaintOekoVariante() { NochOffen(Offen, "RepaintOekoVariante"); }
void TVariantenFensterAdapter::RebuildShownPageTree()
{
    m_w.m_komponenten.BuildZonenTree();
    m_w.m_komponenten.BuildBeleuchtungTree();
    m_w.m_komponenten.BuildEnergieTrees();
}
void TVariantenFensterAdapter::ColourBuildingValues() { m_w.m_diff.MarkChangedBuildingValues(&m_w); }

// --- TTabellenFensterAdapter ----------------------------------------------------------------

const TOffeneMethode TTabellenFensterAdapter::Offen[3] = {
    {"ShowTypPage00", Services},
    {"EnergieTab", Services},
    {"AutomaticCircuitFocused", Services},
};

void TTabellenFensterAdapter::SetTypFunktionEnabled(bool enabled)
{
    if (auto* w = m_w.findChild<QWidget*>(QStringLiteral("pnlTypFunktion")))
        w->setEnabled(enabled);
}
void TTabellenFensterAdapter::ShowTypPage00()
{
    // m_technik is null while the window has no systems page. The forwarding methods below test it
    // for the same reason and then do nothing.
    if (m_w.m_technik)
        m_w.m_technik->ShowTypPage00();
}
// The display of the window's build-up area on the windows page.
bool TTabellenFensterAdapter::AufbauFlaecheVisible()
{
    auto* display = m_w.findChild<QLineEdit*>(S("dbedtAufbauFlaeche"));
    // isHidden tells whether the control itself was hidden. isVisible would also be false while
    // another tab is in front, and a display that is merely on a page not shown would then count
    // as absent.
    return display && !display->isHidden();
}
QString TTabellenFensterAdapter::AufbauFlaecheText()
{
    auto* display = m_w.findChild<QLineEdit*>(S("dbedtAufbauFlaeche"));
    return display ? display->text() : QString();
}
void TTabellenFensterAdapter::SonnenschutzChange()
{
    // The handler takes the number of the control, counted from 1 and not from 0.
    for (int n = 1; n <= 4; ++n)
        m_w.dbcbSonnenschutzChange(n);
}
// Without the systems page, its first tab is the one shown and no circuit tree has a focus.
int TTabellenFensterAdapter::EnergieTab() { return m_w.m_technik ? m_w.m_technik->EnergieTab() : 0; }
bool TTabellenFensterAdapter::AutomaticCircuitFocused()
{
    return m_w.m_technik && m_w.m_technik->AutomaticCircuitFocused();
}

// --- TAfterPostFensterAdapter ---------------------------------------------------------------

const TOffeneMethode TAfterPostFensterAdapter::Offen[4] = {
    {"ShowEnergieFirstTab", Services},
    {"ResetEnergieTypeFilter", Services},
    {"UpdateEnergieNodeCaption", Services},
    {"KomponentenChange", Services},
};

void TAfterPostFensterAdapter::ShowEnergieFirstTab()
{
    if (m_w.m_technik)
        m_w.m_technik->ShowEnergieFirstTab();
}
void TAfterPostFensterAdapter::ResetEnergieTypeFilter()
{
    if (m_w.m_technik)
        m_w.m_technik->ResetEnergieTypeFilter();
}
void TAfterPostFensterAdapter::ResetBeleuchtungZoneFilter()
{
    // Only the filter of the active set's room lookup is switched off; without an active set there
    // is nothing to do.
    if (TPrjTables2* set = m_w.activeSet())
        set->RoomLookup.SetFiltered(false);
}
void TAfterPostFensterAdapter::UpdateEnergieNodeCaption(int id, const QString& caption)
{
    if (m_w.m_technik)
        m_w.m_technik->UpdateEnergieNodeCaption(id, caption);
}
void TAfterPostFensterAdapter::RefreshZonenLookups() { m_w.refreshZonenLookups(); }
void TAfterPostFensterAdapter::KomponentenChange()
{
    if (m_w.m_technik)
        m_w.m_technik->KomponentenChange();
}
void TAfterPostFensterAdapter::SetElementEditorsEnabled(bool enabled) { m_w.setElementEditorsEnabled(enabled); }
void TAfterPostFensterAdapter::SetElementZoneSelectorEnabled(bool enabled)
{
    m_w.setEnabledNamed({"dblcbFlaechenZoneVon"}, enabled);
}
void TAfterPostFensterAdapter::ShowPerimeterFields(bool shown) { m_w.showPerimeterFields(shown); }
void TAfterPostFensterAdapter::ShowDoorAsRooflight(bool shown) { m_w.showDoorAsRooflight(shown); }
bool TAfterPostFensterAdapter::WindowElementSelected() { return m_w.windowElementSelected(); }
void TAfterPostFensterAdapter::SetHostOrientationText(const QString& text) { m_w.setHostOrientationText(text); }
void TAfterPostFensterAdapter::SetWindowEditorsEnabled(bool enabled) { m_w.setWindowEditorsEnabled(enabled); }
void TAfterPostFensterAdapter::SetWindowAreaEditorEnabled(bool enabled)
{
    m_w.setEnabledNamed({"dbceFensterFlaeche"}, enabled);
}
void TAfterPostFensterAdapter::SetLCAFensterButtonHasPositions(bool hasPositions)
{
    // The button is reached through a callback that may be unset; the state is then dropped and
    // not kept for later.
    if (LCAFensterButton)
        LCAFensterButton(hasPositions);
}
void TAfterPostFensterAdapter::VerglasungChange() { m_w.dbcbVerglasungChange(); }
void TAfterPostFensterAdapter::RaumDataSourceDataChange() { m_w.RaumDataSourceDataChange(); }
void TAfterPostFensterAdapter::ZoneConditionChange()
{
    if (m_w.m_doc)
        ApplyZoneConditionChange(m_w, *m_w.m_doc, m_w.m_pcZonen);
    // Runs after the condition has been applied, and also when no document is open.
    m_w.dbedtnmechExit();
}
void TAfterPostFensterAdapter::SetZoneUsageEnabled(bool enabled)
{
    m_w.setEnabledNamed({"dblcbNutzung", "dbcbDIN"}, enabled);
}
void TAfterPostFensterAdapter::SetZoneDHWUsageEnabled(bool enabled)
{
    m_w.setEnabledNamed({"dblcbNutzungWW"}, enabled);
}
void TAfterPostFensterAdapter::ArtificialLightingModeChange() { m_w.artificialLightingModeShown(); }
void TAfterPostFensterAdapter::SetIlluminanceText(const QString& text) { m_w.setIlluminanceText(text); }
void TAfterPostFensterAdapter::SetEnergieSyncEnabled(bool enabled) { m_diff.SetEnergieSyncEnabled(enabled); }
// The state text is the page's own: the display knows it by the tag.
void TAfterPostFensterAdapter::ShowVariantDifference(int tag, const QString&) { m_diff.ShowChangeAgainstStammdaten(tag); }
void TAfterPostFensterAdapter::HideMasterDifferenceLabels() { m_diff.HideMasterDifferenceLabels(); }
void TAfterPostFensterAdapter::SetEnergieVariantLabels(bool visible, const QString& text)
{
    m_diff.SetEnergieVariantLabels(visible, text);
}
// The names pair crosswise: this one calls ShowVariantChanges, while ShowVariantDifference calls
// ShowChangeAgainstStammdaten. Look at both before changing either.
void TAfterPostFensterAdapter::ShowMasterDifference(int tag) { m_diff.ShowVariantChanges(tag); }

// --- TProjektSeitenAdapter ------------------------------------------------------------------

void TProjektSeitenAdapter::RefreshBuildingDifferenceMarks() { m_w.m_diff.MarkChangedBuildingValues(&m_w); }
void TProjektSeitenAdapter::UpdateDependentStates()
{
    // The category is recognised by its position: index 4 is the fifth entry, so the order of the
    // combo's items must not change without this test. If the combo is not found, n50 is disabled.
    auto* kategorie = m_w.findChild<QComboBox*>(S("dbcbDKategorie"));
    // Only a measured airtightness has an n50 of its own.
    const bool measured = kategorie && kategorie->currentIndex() == 4;
    for (const char* name : {"lbln50", "dbedtN50"})
        if (auto* w = m_w.findChild<QWidget*>(S(name)))
            w->setEnabled(measured);
    m_w.ApplyCorrectionDependency();
    // The ground calculation finds the edge and perimeter insulation itself.
    auto* iso = m_w.findChild<QCheckBox*>(S("dbcbISO13370"));
    // Both groups are disabled only while the box is checked. If the box is not found they stay
    // enabled.
    for (const char* name : {"dbrgFloorToGround", "dbrgCellar"})
        if (auto* w = m_w.findChild<QWidget*>(S(name)))
            w->setEnabled(!(iso && iso->isChecked()));
}
void TProjektSeitenAdapter::SetWBZuschlagText(const QString& text)
{
    if (auto* display = m_w.findChild<QLineEdit*>(S("edtextWBZuschlag")))
        display->setText(text);
}
// Economics are open in variant 0 only: with AktiveVariante 0 the controls are enabled, with 2 or
// without a document they are disabled.
void TProjektSeitenAdapter::EnableEconomics() { m_w.EnableOekoControls(m_w.m_doc && m_w.m_doc->AktiveVariante == 0); }
void TProjektSeitenAdapter::RecalcGeometryFromStoreys()
{
    // Counted before the work starts, so a call that ends in an exception is included.
    ++RecalcGeometryCalls;
    m_w.RecalcGeometryFromStoreys();
}
int TProjektSeitenAdapter::ControlItemIndex(const QString& control)
{
    auto* combo = m_w.findChild<QComboBox*>(control);
    // -1 is also what a combo without a selection reports, so the caller cannot tell that case
    // from a control that does not exist.
    return combo ? combo->currentIndex() : -1;
}
bool TProjektSeitenAdapter::LookupOrtsname(const QString& plz, QString& ort)
{
    const QStringList places = m_w.PlacesOf(plz);
    if (places.isEmpty())
        return false;
    // Several places can share one postcode; the first of the list is taken. When there is none,
    // ort keeps its old text.
    ort = places.first();
    return true;
}

// --- TDateiFensterAdapter -------------------------------------------------------------------

namespace {

// The grid whose column layout a layout member stores; empty for the zone tree.
QString GridOfLayout(const QString& member)
{
    // Both SaveLayout and RestoreLayout go through this table, which keeps the two directions
    // matched. A layout stored under a key that is later renamed would no longer find its grid.
    static const QHash<QString, QString> grids = {
        {S("ElementsGrid.ini"), S("gridFlaechenDBTableView")},  {S("ConstructionsGrid.ini"), S("GridAufbauDBTableView")},
        {S("WindowsGrid.ini"), S("GridFensterDBTableView")},    {S("FenestrationsGrid.ini"), S("GridFAufbauDBTableView")},
        {S("ThermalBridgesGrid.ini"), S("GridWBDBTableView")}, {S("SoWSRoomsGrid.ini"), S("GridRaumDBTableView")},
        {S("RoomsGrid.ini"), S("GridRoomDBTableView")},
    };
    return grids.value(member);
}

} // namespace

// The grids and the zone tree store their column order, widths and sorting as their header's
// state. A layout of another kind (of an older program) is not understood: the file keeps it as
// it came until the control has a layout of its own.
QByteArray TDateiFensterAdapter::SaveLayout(const QString& member)
{
    // The setting governs saving only; RestoreLayout applies a stored layout without asking it. An
    // empty result means that there is no layout to store.
    if (!Settings().Bool(eixSaveGridLayout))
        return {};
    if (member == S("ZoneTree.ini"))
        return m_w.m_zonenBaum ? m_w.m_zonenBaum->ZonenBaumLayout() : QByteArray();
    const QString grid = GridOfLayout(member);
    return grid.isEmpty() ? QByteArray() : m_w.GridLayout(grid);
}

void TDateiFensterAdapter::RestoreLayout(const QString& member, const QByteArray& layout)
{
    if (member == S("ZoneTree.ini")) {
        if (m_w.m_zonenBaum)
            m_w.m_zonenBaum->SetZonenBaumLayout(layout);
        return;
    }
    // A member that belongs to no known grid is ignored rather than reported.
    if (const QString grid = GridOfLayout(member); !grid.isEmpty())
        m_w.SetGridLayout(grid, layout);
}

// --- TCalcFensterAdapter --------------------------------------------------------------------

void TCalcFensterAdapter::ClearMessages()
{
    if (m_w.m_main && m_w.m_doc)
        m_w.m_main->ClearMessages(*m_w.m_doc);
}
// Uses the window adapter's flag instead of setting a cursor of its own, so all callers share one
// state. It does not count: switched on twice and off once, the normal cursor is back.
void TCalcFensterAdapter::SetHourglass(bool on) { m_w.m_projektFenster.SetWaitCursor(on); }
// Input is let through here, so a click can run its handler in the middle of the calculation. The
// method below holds input back.
void TCalcFensterAdapter::ProcessEvents() { QCoreApplication::processEvents(); }
// The leading :: is needed: without it the method would call itself without end instead of the
// free function.
void TCalcFensterAdapter::ProcessEventsWithoutInput() { ::ProcessEventsWithoutInput(); }
void TCalcFensterAdapter::ClearToolEdt()
{
    if (m_w.m_main)
        m_w.m_main->ClearToolEdt();
}
void TCalcFensterAdapter::SetLiveIndikator(TLiveIndikator which, double value)
{
    if (m_w.m_main)
        m_w.m_main->SetLiveIndikator(which, value);
}
void TCalcFensterAdapter::SetPrefixZulQp(const QString& prefix)
{
    if (m_w.m_main)
        m_w.m_main->SetPrefixZulQp(prefix);
}
void TCalcFensterAdapter::UpdateLiveResultHints(int aVar) { m_w.RefreshLiveResults(aVar); }

// --- TBerechnungsAnschluss ------------------------------------------------------------------

void TBerechnungsAnschluss::Set(ICalcNavigator* calc)
{
    // Without a document the navigator is not kept anywhere here, so Set has to be called once the
    // document exists.
    if (m_w.m_doc)
        m_w.m_doc->SetCalcNavigator(calc);
}
