#include "platform/widgets/DBGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QItemSelectionModel>
#include <QTimer>
#include <algorithm>

namespace {

// Edits item columns with a drop-down list of their texts, every other column as usual.
class TGridDelegate : public QStyledItemDelegate {
public:
    TGridDelegate(TTableModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TGridColumn* column = ItemColumn(index);
        if (!column)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        for (const auto& item : column->Items())
            combo->addItem(item.second);
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor); combo && ItemColumn(index))
            combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (combo && ItemColumn(index)) {
            if (combo->currentIndex() >= 0 && combo->currentText() != index.data(Qt::EditRole).toString())
                model->setData(index, combo->currentText());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    const TGridColumn* ItemColumn(const QModelIndex& index) const
    {
        const auto& columns = m_model.Columns();
        if (index.column() < 0 || index.column() >= columns.size() || !columns[index.column()].HasItems())
            return nullptr;
        return &columns[index.column()];
    }

    TTableModel& m_model;
};

}  // namespace

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent)
{
    setModel(&m_model);
    setItemDelegate(new TGridDelegate(m_model, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDBGrid::HeaderClicked);
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        ApplyColumnWidths();
        SelectCursorRow();
    });
    connect(&m_model, &TTableModel::rowDropped, this, &TDBGrid::rowDropped);
}

void TDBGrid::SetDataSource(TDataSource* source)
{
    if (DataSource())
        disconnect(DataSource(), nullptr, this, nullptr);
    m_model.SetDataSource(source);
    if (source) {
        connect(source, &TDataSource::afterScroll, this, &TDBGrid::SelectCursorRow);
        // After bulk work under disabled controls the rows may be the same but the cursor not.
        connect(source, &TDataSource::dataSetChanged, this, [this] {
            if (!currentIndex().isValid() || currentIndex().row() != m_model.CurrentRow())
                SelectCursorRow();
        });
        connect(source, &TDataSource::stateChanged, this, &TDBGrid::SelectCursorRow);
    }
    SelectCursorRow();
}

void TDBGrid::SetColumns(const QVector<TGridColumn>& columns)
{
    m_model.SetColumns(columns);
    ApplyColumnWidths();
}

void TDBGrid::ApplyColumnWidths()
{
    const auto& columns = m_model.Columns();
    for (int i = 0; i < columns.size() && i < m_model.columnCount(); ++i) {
        if (columns[i].width >= 0)
            setColumnWidth(i, columns[i].width);
    }
}

void TDBGrid::SetReadOnly(bool readOnly)
{
    m_model.SetReadOnly(readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
}

void TDBGrid::SetMultiSelect(bool multiSelect)
{
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TDBGrid::SetRowDragEnabled(bool enabled)
{
    m_model.SetRowDragEnabled(enabled);
    setDragEnabled(enabled);
    setAcceptDrops(enabled);
    setDropIndicatorShown(enabled);
    setDragDropOverwriteMode(true);
    setDragDropMode(enabled ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

QVector<TRowId> TDBGrid::SelectedRowIds() const
{
    QVector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    QVector<TRowId> ids;
    for (int row : rows) {
        const TRowId id = const_cast<TTableModel&>(m_model).RowId(row);
        if (id != NoRow)
            ids.push_back(id);
    }
    return ids;
}

void TDBGrid::SelectCursorRow()
{
    if (m_syncing)
        return;
    const int row = m_model.CurrentRow();
    m_syncing = true;
    if (row < 0) {
        selectionModel()->clear();
    } else {
        const int column = std::max(currentIndex().column(), 0);
        const QModelIndex target = m_model.index(row, std::min(column, std::max(m_model.columnCount() - 1, 0)));
        if (target.isValid()) {
            selectionModel()->setCurrentIndex(
                target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(target);
        }
    }
    m_syncing = false;
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    TMemTable* table = m_model.DataSet();
    if (!table || !table->Active() || table->ControlsDisabled())
        return;
    if (current.row() == m_model.CurrentRow())
        return;
    const TRowId id = m_model.RowId(current.row());
    m_syncing = true;
    const bool moved = id != NoRow && TryDataAction([&] {
                           if (!table->GotoBookmark(id))
                               Abort();
                       });
    m_syncing = false;
    if (moved) {
        // A post that moved rows resets the model while we are syncing.
        if (!currentIndex().isValid() || currentIndex().row() != m_model.CurrentRow())
            SelectCursorRow();
        Q_EMIT userMovedCursor();
        return;
    }
    // Refused (a post that failed): back to the cursor's row, now and once the mouse handling
    // that began the move has finished.
    SelectCursorRow();
    QTimer::singleShot(0, this, &TDBGrid::SelectCursorRow);
}

void TDBGrid::startDrag(Qt::DropActions supportedActions)
{
    if (selectionModel()->selectedRows().size() != 1)
        return;
    QTableView::startDrag(supportedActions);
}

void TDBGrid::HeaderClicked(int section)
{
    if (!m_sortByHeader)
        return;
    m_sortOrder = section == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                : Qt::AscendingOrder;
    m_sortColumn = section;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(section, m_sortOrder);
    m_model.sort(section, m_sortOrder);
}

void TDBGrid::RestoreLayout(const QString& fileName)
{
    QFile f(fileName);
    if (f.open(QIODevice::ReadOnly))
        horizontalHeader()->restoreState(f.readAll());
}

bool TDBGrid::SaveLayout(const QString& fileName) const
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(horizontalHeader()->saveState());
    return f.commit();
}
