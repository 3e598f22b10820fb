#include "services/ui/TechnikTree.h"

#include "platform/os/Helpers.h"
#include "platform/widgets/TreeModel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeView>
#include <functional>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

std::vector<TTreeModel::TItem> Items(const std::vector<TTechnikKnoten>& nodes)
{
    std::vector<TTreeModel::TItem> items;
    items.reserve(nodes.size());
    for (const TTechnikKnoten& k : nodes) {
        TTreeModel::TItem item;
        item.texts = k.texte;
        item.texts << QString::number(k.id) << QString::number(k.typ) << QString::number(k.link);
        item.value = k.id;
        item.kind = k.typ;
        item.children = Items(k.kinder);
        items.push_back(std::move(item));
    }
    return items;
}

// Visible rows of a view in display order, to depth three.
QVector<QModelIndex> Rows(const QTreeView* view)
{
    QVector<QModelIndex> rows;
    const QAbstractItemModel* model = view->model();
    std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            const QModelIndex index = model->index(r, 0, parent);
            rows.append(index);
            if (depth < 3)
                walk(index, depth + 1);
        }
    };
    walk(QModelIndex(), 1);
    return rows;
}

int Column(const QModelIndex& index, int column)
{
    return index.sibling(index.row(), column).data().toInt();
}

// A tree view with room for the indicator column left of its rows.
class TIndicatorTreeView : public QTreeView {
public:
    TIndicatorTreeView() { setViewportMargins(ScaleByDpi(28), 0, 0, 0); }
};

// The indicator column left of a tree's rows.
class TIndicator : public QWidget {
public:
    TIndicator(TTechnikTree* owner, QTreeView* view) : QWidget(view), m_owner(owner), m_view(view) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QVector<QModelIndex> rows = Rows(m_view);
        const QVector<TIndicatorZelle> cells = m_owner->IndicatorCells(m_view);
        const int top = m_view->viewport()->geometry().top();
        for (int i = 0; i < rows.size() && i < cells.size(); ++i) {
            const QRect r = m_view->visualRect(rows[i]);
            if (!r.isValid() || r.bottom() < 0 || r.top() > m_view->viewport()->height())
                continue;
            PaintTechnikIndicator(p, QRect(0, r.top() + top, width(), r.height()), cells[i]);
        }
    }

private:
    TTechnikTree* m_owner;
    QTreeView* m_view;
};

} // namespace

void PaintTechnikIndicator(QPainter& p, const QRect& cell, const TIndicatorZelle& z)
{
    const QBrush old = p.brush();
    p.fillRect(cell, z.absIndex % 2 ? QColor(Qt::white) : QColor(240, 251, 255));
    const unsigned rgb = TypFarbe(z.typ);
    p.fillRect(QRect(cell.left() + ScaleByDpi(4), cell.top(), ScaleByDpi(6), cell.height()),
               QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    const QColor grey(128, 128, 128);
    const int mid = cell.top() + cell.height() / 2;
    const int x14 = cell.left() + ScaleByDpi(14);
    if (z.connected) {
        p.fillRect(QRect(x14, mid, ScaleByDpi(8), 1), grey);
        if (!z.first || !z.last) {
            const int from = z.first ? mid : cell.top();
            const int to = z.last ? mid : cell.bottom();
            p.fillRect(QRect(x14, from, ScaleByDpi(2), to - from + 1), grey);
        }
    } else if (z.between) {
        p.fillRect(QRect(x14, cell.top(), ScaleByDpi(2), cell.height()), grey);
    }
    p.setBrush(old);
}

TTechnikTree::TTechnikTree(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* filterRow = new QFormLayout;
    m_filter = new QComboBox(this);
    m_filter->setObjectName(S("cbEFilter"));
    m_filter->addItems(TechnikFilterItems());
    filterRow->addRow(new QLabel(S("Filter Typ"), this), m_filter);
    layout->addLayout(filterRow);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(S("pcEnergie"));
    layout->addWidget(m_pages, 1);
    const char* names[2] = {"cxTreeListKreis", "cxTreeListErzeuger"};
    const char* captions[2] = {"gesamte Anlage", "nur Erzeugungseinheiten"};
    const int widths[5] = {180, 50, 100, 100, 103};
    for (int t = 0; t < 2; ++t) {
        m_models[t] = new TTreeModel(TechnikSpaltenAnzahl, this);
        QStringList heads = TechnikBaumKoepfe();
        m_models[t]->SetHeaders(heads);
        auto* view = new TIndicatorTreeView;
        view->setObjectName(S(names[t]));
        view->setModel(m_models[t]);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setExpandsOnDoubleClick(false);
        view->setRootIsDecorated(false);
        view->setItemsExpandable(false);
        view->setAlternatingRowColors(true);
        view->setUniformRowHeights(true);
        for (int c = 0; c < 5; ++c)
            view->setColumnWidth(c, ScaleByDpi(widths[c]));
        for (int c = tsID; c <= tsLink; ++c)
            view->setColumnHidden(c, true);
        if (t == 1) {
            view->setColumnHidden(tsDeckung, true);
            view->setColumnHidden(tsZone, true);
        }
        m_views[t] = view;
        auto* indicator = new TIndicator(this, view);
        indicator->setObjectName(S(t == 0 ? "indKreis" : "indErzeuger"));
        m_indicators[t] = indicator;
        auto place = [view, indicator] {
            const QRect vp = view->viewport()->geometry();
            indicator->setGeometry(vp.left() - ScaleByDpi(28), 0, ScaleByDpi(28), vp.bottom() + 1);
        };
        view->installEventFilter(this);
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, indicator, qOverload<>(&QWidget::update));
        connect(m_models[t], &QAbstractItemModel::modelReset, indicator, place);
        place();
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, view, place](const QModelIndex& current) {
                    place();
                    Repaint();
                    if (!m_filling && current.isValid())
                        Q_EMIT nodeFocused(view, Column(current, tsID));
                });
        connect(view, &QTreeView::doubleClicked, this, [this] { Q_EMIT doubleClicked(); });
        m_pages->addTab(view, S(captions[t]));
    }
    connect(m_filter, &QComboBox::currentIndexChanged, this, [this](int index) { Q_EMIT filterChanged(index); });
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { Q_EMIT pageChanged(FocusedId(ShownView())); });
}

QTreeView* TTechnikTree::ShownView() const { return m_pages->currentIndex() == 1 ? m_views[1] : m_views[0]; }

int TTechnikTree::FilterTyp() const { return std::max(0, m_filter->currentIndex()); }

int TTechnikTree::FocusedId(QTreeView* view) const
{
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    return current.isValid() ? Column(current, tsID) : 0;
}

bool TTechnikTree::FocusId(QTreeView* view, int id)
{
    for (const QModelIndex& index : Rows(view))
        if (Column(index, tsID) == id) {
            const bool filling = m_filling;
            m_filling = true;
            view->setCurrentIndex(index);
            view->scrollTo(index);
            m_filling = filling;
            Repaint();
            return true;
        }
    return false;
}

void TTechnikTree::Fill(int tree, const std::vector<TTechnikKnoten>& nodes, int currentId)
{
    QTreeView* view = m_views[tree];
    const QModelIndex top = view->indexAt(QPoint(1, 1));
    const int topId = top.isValid() ? Column(top, tsID) : 0;
    m_models[tree]->SetItems(Items(nodes));
    view->expandAll();
    FocusId(view, currentId);
    if (topId != 0)
        for (const QModelIndex& index : Rows(view))
            if (Column(index, tsID) == topId) {
                view->scrollTo(index, QAbstractItemView::PositionAtTop);
                break;
            }
}

void TTechnikTree::SetTrees(const TTechnikBaeume& trees, int currentId)
{
    m_filling = true;
    m_trees = trees;
    Fill(0, m_trees.kreise, currentId);
    Fill(1, m_trees.erzeuger, currentId);
    m_filling = false;
    Repaint();
}

QVector<TIndicatorZelle> TTechnikTree::IndicatorCells(QTreeView* view) const
{
    const QVector<QModelIndex> rows = Rows(view);
    QVector<TIndicatorZelle> cells(rows.size());
    int key = 0;
    const QModelIndex current = view->currentIndex();
    if (current.isValid())
        key = Column(current, tsLink) > 0 ? Column(current, tsLink) : Column(current, tsID);
    QVector<int> connected;
    for (int i = 0; i < rows.size(); ++i) {
        cells[i].absIndex = i;
        cells[i].typ = Column(rows[i], tsTypNr);
        if (key > 0 && (Column(rows[i], tsID) == key || Column(rows[i], tsLink) == key))
            connected.append(i);
    }
    if (connected.size() >= 2) {
        for (int i = connected.first(); i <= connected.last(); ++i)
            cells[i].between = true;
        for (int i : connected)
            cells[i].connected = true;
        cells[connected.first()].first = true;
        cells[connected.last()].last = true;
    }
    return cells;
}

void TTechnikTree::PlaceIndicators()
{
    for (int t = 0; t < 2; ++t) {
        const QRect vp = m_views[t]->viewport()->geometry();
        m_indicators[t]->setGeometry(vp.left() - ScaleByDpi(28), 0, ScaleByDpi(28), vp.bottom() + 1);
    }
}

bool TTechnikTree::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_views[0] || watched == m_views[1]) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        PlaceIndicators();
    return QWidget::eventFilter(watched, event);
}

void TTechnikTree::Repaint()
{
    for (QWidget* indicator : m_indicators)
        if (indicator)
            indicator->update();
}
