#pragma once
// Print preview of a grid or tree as it is shown: its visible columns with their headers and
// widths, and every row (children of expanded and collapsed nodes alike, indented by level).
// The preview window offers printing; the same table can be painted onto any paged device.

#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractItemView;
class QAbstractItemModel;
class QPagedPaintDevice;
class QWidget;

// The printed table: a title, the column headers and widths (in pixels as shown) and the cell
// texts, the first cell of each row carrying its level.
struct TPrintTable {
    QString title;
    QStringList headers;
    QVector<int> widths;
    struct TRow {
        int level = 0;
        QStringList cells;
    };
    QVector<TRow> rows;
};

// The table of a view's model: columns hidden in the view are left out.
TPrintTable PrintTableOf(const QAbstractItemView& view, const QString& title);
// Paints the table page by page onto the device; the number of pages.
int PaintPrintTable(QPagedPaintDevice& device, const TPrintTable& table);
// Shows the preview of the view's table modally (the window's title is the table's title).
void ShowPrintPreview(QWidget* owner, const QAbstractItemView& view, const QString& title);
