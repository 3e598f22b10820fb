#pragma once
// A table view bound to a data source, whose selection follows the table's cursor both ways:
// the user moving to another row moves the cursor (which posts a pending edit); a move the
// table refuses puts the selection back on the cursor's row. A header click sorts the table
// view. Several selected rows give their row identities. Dragging one row onto another emits
// rowDropped for the form to reorder.

#include "platform/widgets/TableModel.h"

#include <QTableView>

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);

    TTableModel& Model() { return m_model; }
    void SetDataSource(TDataSource* source);
    TDataSource* DataSource() const { return m_model.DataSource(); }
    void SetColumns(const QVector<TGridColumn>& columns);
    void SetReadOnly(bool readOnly);
    void SetMultiSelect(bool multiSelect);
    void SetRowDragEnabled(bool enabled);
    void SetSortByHeader(bool enabled) { m_sortByHeader = enabled; }

    // In view order.
    QVector<TRowId> SelectedRowIds() const;
    // Puts the selection on the cursor's row.
    void SelectCursorRow();
    // The column layout of the last use (order, widths) from a file of the user's configuration;
    // a missing or unreadable file leaves the layout as it is.
    void RestoreLayout(const QString& fileName);
    // False when the file could not be written; the previous file then stays.
    bool SaveLayout(const QString& fileName) const;

Q_SIGNALS:
    // The user moved to another row and the cursor followed.
    void userMovedCursor();
    void rowDropped(TRowId dragged, TRowId target);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void HeaderClicked(int section);
    void ApplyColumnWidths();

    TTableModel m_model;
    bool m_syncing = false;
    bool m_sortByHeader = true;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
