#pragma once
// The two read-only systems trees of the systems page on their page control, with the type
// filter and the indicator column: a bar in the type colour of each node and a grey connector
// between the nodes that belong to the selected one.

#include "services/TechnikBaum.h"

#include <QWidget>

class QComboBox;
class QPainter;
class QTabWidget;
class QTreeView;
class TTreeModel;

// Draws one indicator cell (28 pixels wide at 96 dpi): the alternating background, the type
// bar from x 4 to 10 and the connector parts of a connected row.
struct TIndicatorZelle {
    int absIndex = 0;
    int typ = 0;
    bool connected = false;   // the row is one of two or more connected rows
    bool between = false;     // the row lies between the first and the last connected row
    bool first = false, last = false;
};
void PaintTechnikIndicator(QPainter& p, const QRect& cell, const TIndicatorZelle& z);

class TTechnikTree : public QWidget {
    Q_OBJECT
public:
    explicit TTechnikTree(QWidget* parent = nullptr);

    // Replaces both trees, expands them and focuses the node of the row ID when there is one.
    void SetTrees(const TTechnikBaeume& trees, int currentId);
    const TTechnikBaeume& Trees() const { return m_trees; }
    QTreeView* KreisView() const { return m_views[0]; }
    QTreeView* ErzeugerView() const { return m_views[1]; }
    QTreeView* ShownView() const;
    QTabWidget* Pages() const { return m_pages; }
    QComboBox* Filter() const { return m_filter; }
    // 0 for "(kein)", else the Typ shown.
    int FilterTyp() const;
    // The row ID of the focused node of a tree; 0 when none.
    int FocusedId(QTreeView* view) const;
    // Focuses and selects the node whose ID column shows id; false when none does.
    bool FocusId(QTreeView* view, int id);
    // The indicator cells of a tree as they are drawn now, in display order.
    QVector<TIndicatorZelle> IndicatorCells(QTreeView* view) const;

Q_SIGNALS:
    // The user focused a node of a tree.
    void nodeFocused(QTreeView* view, int id);
    void filterChanged(int typ);
    // The other tree page is shown.
    void pageChanged(int id);
    void doubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceIndicators();
    void Fill(int tree, const std::vector<TTechnikKnoten>& nodes, int currentId);
    void Repaint();

    TTechnikBaeume m_trees;
    QTabWidget* m_pages = nullptr;
    QComboBox* m_filter = nullptr;
    QTreeView* m_views[2] = {nullptr, nullptr};
    TTreeModel* m_models[2] = {nullptr, nullptr};
    QWidget* m_indicators[2] = {nullptr, nullptr};
    bool m_filling = false;
};
