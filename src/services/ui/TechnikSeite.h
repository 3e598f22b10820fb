#pragma once
// The systems page of the project window: the trees on the left, the editor on the right, and
// what ties them together (a focused node makes its row current, the editor follows the row,
// the trees follow posts and the type filter).

#include "platform/db/MemTable.h"
#include "services/ui/EnergieEditor.h"

#include <QObject>

class QTreeView;
class TTechnikTree;

class TTechnikSeite : public QObject {
    Q_OBJECT
public:
    explicit TTechnikSeite(TEnergieEditorKontext kontext, QObject* parent = nullptr);

    // Made once, owned by the page they are put on.
    TTechnikTree* TreeWidget();
    TEnergieEditor* EditorWidget();

    // Both trees from the active variant's systems table; only while the page is shown.
    void BuildTechnikTree();
    void KomponentenChange();
    void ShowTypPage00();
    void ShowEnergieFirstTab();
    void ResetEnergieTypeFilter();
    void UpdateEnergieNodeCaption(int id, const QString& caption);
    // 0 while the circuit tree is shown, 1 for the generator tree.
    int EnergieTab() const;
    // A circuit is focused in the circuit tree.
    bool AutomaticCircuitFocused() const;
    // "Solarsimulation" and "Geometrie" of the page and their ribbon twins; only while the
    // editor offers them for the current row.
    void SolarClick();
    void GeometrieClick();
    // "COP WP" and "COP Wärmepumpe": the heat-pump data of the current row in the dialog the
    // edition of the last calculation asks for; only while the editor offers it.
    void COPClick();
    // "Kopie in Datenbank" and "Datenbank": the generator catalogue.
    void GeneratorStoreClick();
    void GeneratorFetchClick();
    // The project window's one-record heat-pump test table.
    TMemTable& WPDataTable() { return m_wpDataTable; }

private:
    bool Shown() const { return !m_k.shown || m_k.shown(); }
    void NodeFocused(QTreeView* view, int id);
    void FilterChanged(int typ);

    TEnergieEditorKontext m_k;
    TTechnikTree* m_tree = nullptr;
    TEnergieEditor* m_editor = nullptr;
    TMemTable m_wpDataTable{QStringLiteral("WPDataTable")};
};
