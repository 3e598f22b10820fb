/*
 * Keeps the systems table, the two trees and the editor in step, and runs the editor page's button
 * actions. A focused node moves the table to its row, after which the other tree and the editor
 * follow; a type filter goes to the table first, then the trees are rebuilt, then the editor. Both
 * widgets are created on first request, and until then the methods that need them skip that part.
 * The table, project and catalogue are reached through the context at each call, so every method
 * checks for null. The button actions also test the editor's Zustand, so they do nothing when
 * called while the matching function is disabled.
 */
#include "services/ui/TechnikSeite.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/TreeModel.h"
#include "model/datenmodul.h"
#include "services/AnlagenDB.h"
#include "services/WPData.h"
#include "services/ui/AnlagenHolen.h"
#include "services/ui/KreisGeometrie.h"
#include "services/ui/WPData.h"
#include "services/ui/WPData14825.h"
#include "services/ui/SolarData.h"
#include "services/ui/TechnikTree.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTreeView>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
} // namespace

TTechnikSeite::TTechnikSeite(TEnergieEditorKontext kontext, QObject* parent) : QObject(parent), m_k(std::move(kontext)) {}

TTechnikTree* TTechnikSeite::TreeWidget()
{
    if (!m_tree) {
        m_tree = new TTechnikTree;
        connect(m_tree, &TTechnikTree::nodeFocused, this, &TTechnikSeite::NodeFocused);
        connect(m_tree, &TTechnikTree::filterChanged, this, &TTechnikSeite::FilterChanged);
        connect(m_tree, &TTechnikTree::pageChanged, this, [this](int id) {
            TMemTable* table = m_k.energie ? m_k.energie->DataSet() : nullptr;
            // An id of 0 or less names no row: the table stays where it is and only the editor is
            // refreshed.
            if (table && table->Active() && id > 0)
                TryDataAction([&] { table->Locate(S("ID"), id); });
            KomponentenChange();
        });
    }
    return m_tree;
}

TEnergieEditor* TTechnikSeite::EditorWidget()
{
    if (!m_editor) {
        m_editor = new TEnergieEditor(m_k);
    }
    return m_editor;
}

void TTechnikSeite::BuildTechnikTree()
{
    TProjektDokument* doc = m_k.doc ? m_k.doc() : nullptr;
    if (!doc || !m_tree || !Shown())
        return;
    // Takes the table of the active variant straight from the document, not from the data source.
    TPrjTables2& set = *doc->PrjTabellen[std::size_t(doc->AktiveVariante)];
    const bool flag = doc->NoDetailFlag;
    // The flag is raised while the rows are read and the trees set, then put back to its earlier
    // value and not simply to false, so a caller that had already raised it keeps it.
    doc->NoDetailFlag = true;
    TTechnikBaumQuelle q;
    q.energie = &set.EnergieTabelle;
    q.typFilter = m_tree->FilterTyp();
    if (set.ZonenTabelle.HasStore()) {
        const int id = set.ZonenTabelle.FieldIndex(S("ID"));
        const int name = set.ZonenTabelle.FieldIndex(S("Bezeichnung"));
        // FieldIndex gives a negative number for a field that is not there; the zone names are
        // then left out and the trees are built without them.
        if (id >= 0 && name >= 0)
            for (const TRowRef& row : set.ZonenTabelle.Rows(rsAllRows))
                q.zonen.insert(int(row.AsInteger(id)), row.AsString(name));
    }
    // The ID of the current row lets the trees keep their focus across the rebuild; 0 stands for
    // no row.
    const int current = set.EnergieTabelle.Active() && !set.EnergieTabelle.IsEmpty()
                            ? set.EnergieTabelle.FieldByName(S("ID")).AsInteger()
                            : 0;
    // The leading :: picks the free function that builds the trees; without it the name would find
    // this method, which takes no arguments.
    m_tree->SetTrees(::BuildTechnikTree(q), current);
    doc->NoDetailFlag = flag;
}

void TTechnikSeite::NodeFocused(QTreeView* view, int id)
{
    TMemTable* table = m_k.energie ? m_k.energie->DataSet() : nullptr;
    if (!table || !table->Active())
        return;
    try {
        const TDataSetState state = table->State();
        // With no edit pending, moving the table is enough and the trees need no rebuild.
        if (state == dsBrowse) {
            table->Locate(S("ID"), id);
        } else {
            // An edited row is posted first; the trees then show its new name and place.
            table->Post();
            table->Locate(S("ID"), id);
            BuildTechnikTree();
        }
    } catch (...) {
        // A refused post keeps the row; the trees stay as they are.
    }
    // Read back from the table instead of using id, because after a refused post the table still
    // stands on the old row. The other tree and the editor must follow the row that is really
    // current.
    const int current = table->IsEmpty() ? 0 : table->FieldByName(S("ID")).AsInteger();
    QTreeView* other = view == m_tree->KreisView() ? m_tree->ErzeugerView() : m_tree->KreisView();
    m_tree->FocusId(other, current);
    KomponentenChange();
}

void TTechnikSeite::FilterChanged(int typ)
{
    TMemTable* table = m_k.energie ? m_k.energie->DataSet() : nullptr;
    if (table && table->Active()) {
        TryDataAction([&] {
            // The filter is off while its text changes and goes on again only for a real type: typ
            // 3 gives the text Typ=3, typ 0 an empty text and no filter.
            table->SetFiltered(false);
            table->SetFilterText(typ > 0 ? S("Typ=%1").arg(typ) : QString());
            table->SetFiltered(typ > 0);
        });
    }
    BuildTechnikTree();
    KomponentenChange();
}

void TTechnikSeite::KomponentenChange()
{
    if (m_editor)
        m_editor->KomponentenChange(nullptr);
}

void TTechnikSeite::ShowTypPage00()
{
    if (m_editor)
        m_editor->ShowTypPage00();
}

void TTechnikSeite::ShowEnergieFirstTab()
{
    if (m_tree)
        m_tree->Pages()->setCurrentIndex(0);
}

void TTechnikSeite::ResetEnergieTypeFilter()
{
    // Index 0 is the unfiltered choice; if it is already set, the table's filter is not touched
    // either.
    if (m_tree && m_tree->Filter()->currentIndex() != 0) {
        // With its signals blocked the combo box changes silently, so the table filter has to be
        // removed by hand below. Neither the trees nor the editor are refreshed here; that is left
        // to the caller.
        const QSignalBlocker block(m_tree->Filter());
        m_tree->Filter()->setCurrentIndex(0);
        if (TMemTable* table = m_k.energie ? m_k.energie->DataSet() : nullptr) {
            table->SetFiltered(false);
            table->SetFilterText(QString());
        }
    }
}

// The trees hold copies of the rows; a new name shows once they are built again.
void TTechnikSeite::UpdateEnergieNodeCaption(int, const QString&) { BuildTechnikTree(); }

void TTechnikSeite::SolarClick()
{
    if (m_editor && m_editor->Zustand().solarEnabled)
        EditSolarData(m_k.energie, m_editor);
}

void TTechnikSeite::GeometrieClick()
{
    if (m_editor && m_editor->Zustand().geometryEnabled)
        EditKreisGeometrie(m_k.energie, m_k.projekt, m_editor);
}

void TTechnikSeite::COPClick()
{
    TMemTable* table = m_k.energie ? m_k.energie->DataSet() : nullptr;
    TProjektDokument* doc = m_k.doc ? m_k.doc() : nullptr;
    if (!m_editor || !m_editor->Zustand().copEnabled || !table || !table->Active() || table->IsEmpty() || !doc)
        return;
    // The standard version of the project and the row's SubTyp together choose the dialog. wd14825
    // works on a table of its own, with the catalogue's defaults if there is a catalogue; the
    // other kinds use the INI dialog, and wdKeiner opens nothing.
    const TWPDialog dialog = WPDialogFuer(doc->strDINVersion, table->FieldByName(S("SubTyp")).AsInteger());
    if (dialog == wd14825) {
        TData* data = m_k.catalogue ? m_k.catalogue() : nullptr;
        EditWP14825Dialog(m_k.energie, m_wpDataTable, data ? &data->WPDataDefaultTable : nullptr, m_editor);
    } else if (dialog != wdKeiner) {
        EditWPIniDialog(m_k.energie, dialog, m_editor);
    }
}

void TTechnikSeite::GeneratorStoreClick()
{
    TMemTable* table = m_k.energie ? m_k.energie->DataSet() : nullptr;
    TData* data = m_k.catalogue ? m_k.catalogue() : nullptr;
    // Unlike fetching, storing also requires the systems page to be the one shown.
    if (!Shown() || !m_editor || !m_editor->Zustand().catalogueEnabled || !table || !table->Active() ||
        table->IsEmpty() || !data)
        return;
    TryDataAction([&] { StoreGenerator(*table, data->AnlagenDBTabelle); });
}

void TTechnikSeite::GeneratorFetchClick()
{
    TMemTable* table = m_k.energie ? m_k.energie->DataSet() : nullptr;
    TData* data = m_k.catalogue ? m_k.catalogue() : nullptr;
    if (!m_editor || !m_editor->Zustand().catalogueEnabled || !table || !data || !FetchQualifies(*table))
        return;
    TMemTable& katalog = data->AnlagenDBTabelle;
    bool fetched = false;
    {
        // The inner block destroys the dialog before the catalogue's filter is removed below. A
        // row is copied only if the dialog returned 1 and the catalogue still stands on a row.
        TfrmAnlagenHolen dialog(*data, m_k.energie, m_editor);
        if (dialog.exec() == 1 && katalog.Active() && !katalog.IsEmpty())
            fetched = TryDataAction([&] { FetchGenerator(katalog, *table); });
    }
    // Runs after a cancel or a failed copy too, so no filter stays behind on the catalogue table,
    // which other actions use as well.
    TryDataAction([&] {
        katalog.SetFiltered(false);
        katalog.SetFilterText(QString());
    });
    if (!fetched)
        return;
    KomponentenChange();
    if (m_tree) {
        const int id = table->FieldByName(S("ID")).AsInteger();
        // The existing trees are patched instead of rebuilt: the nodes with this ID get the
        // fetched name, type and function. Both trees are gone through, then set again with the
        // row focused.
        TTechnikBaeume trees = m_tree->Trees();
        for (auto* tree : {&trees.kreise, &trees.erzeuger})
            UpdateFetchedNodes(*tree, id, table->FieldByName(S("Bezeichnung")).AsString(),
                               table->FieldByName(S("Typ")).AsInteger(), table->FieldByName(S("Funktion")).AsInteger());
        m_tree->SetTrees(trees, id);
    }
    // Reached only after a successful fetch, so a cancelled one does not mark the project as
    // modified.
    if (m_k.modified)
        m_k.modified();
}

// Without a tree the answer is 0, the same index ShowEnergieFirstTab selects.
int TTechnikSeite::EnergieTab() const { return m_tree ? m_tree->Pages()->currentIndex() : 0; }

bool TTechnikSeite::AutomaticCircuitFocused() const
{
    if (!m_tree)
        return false;
    const QModelIndex index = m_tree->KreisView()->currentIndex();
    // The focus may be in any column, so the function column of the same row is read. The test
    // compares the displayed text: if the tree's wording for Kreis changes, this has to change
    // with it.
    return index.isValid() && index.sibling(index.row(), tsFunktion).data().toString() == S("Kreis");
}
