#include "platform/widgets/PrintPreview.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace {

bool columnHidden(const QAbstractItemView& view, int column)
{
    if (auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->isColumnHidden(column);
    if (auto* table = qobject_cast<const QTableView*>(&view))
        return table->isColumnHidden(column);
    return false;
}

int columnWidth(const QAbstractItemView& view, int column)
{
    if (auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->columnWidth(column);
    if (auto* table = qobject_cast<const QTableView*>(&view))
        return table->columnWidth(column);
    return 100;
}

}  // namespace

TPrintTable PrintTableOf(const QAbstractItemView& view, const QString& title)
{
    TPrintTable out;
    out.title = title;
    const QAbstractItemModel* model = view.model();
    if (!model)
        return out;
    QVector<int> columns;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (columnHidden(view, c))
            continue;
        columns << c;
        out.headers << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        out.widths << std::max(20, columnWidth(view, c));
    }
    const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int level) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            TPrintTable::TRow row;
            row.level = level;
            for (int c : columns)
                row.cells << model->index(r, c, parent).data(Qt::DisplayRole).toString();
            out.rows << row;
            const QModelIndex child = model->index(r, 0, parent);
            if (model->hasChildren(child))
                walk(child, level + 1);
        }
    };
    walk(QModelIndex(), 0);
    return out;
}

int PaintPrintTable(QPagedPaintDevice& device, const TPrintTable& table)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    const QRect page = painter.viewport();
    const int lineHeight = painter.fontMetrics().height() * 3 / 2;
    const int indent = painter.fontMetrics().horizontalAdvance(QStringLiteral("MM"));
    int total = 0;
    for (int w : table.widths)
        total += w;
    const double scale = total > 0 ? double(page.width()) / total : 1.0;
    int pages = 1;
    int y = 0;
    auto drawRow = [&](const QStringList& cells, int level, bool bold) {
        QFont font = painter.font();
        font.setBold(bold);
        painter.setFont(font);
        int x = 0;
        for (int c = 0; c < cells.size() && c < table.widths.size(); ++c) {
            const int w = int(table.widths[c] * scale);
            const int shift = c == 0 ? level * indent : 0;
            painter.drawText(QRect(page.left() + x + shift, page.top() + y, w - shift, lineHeight),
                             Qt::AlignVCenter | Qt::AlignLeft, cells[c]);
            x += w;
        }
        y += lineHeight;
    };
    auto header = [&] {
        drawRow({table.title}, 0, true);
        drawRow(table.headers, 0, true);
        painter.drawLine(page.left(), page.top() + y, page.right(), page.top() + y);
    };
    header();
    for (const TPrintTable::TRow& row : table.rows) {
        if (y + lineHeight > page.height()) {
            device.newPage();
            ++pages;
            y = 0;
            header();
        }
        drawRow(row.cells, row.level, false);
    }
    return pages;
}

void ShowPrintPreview(QWidget* owner, const QAbstractItemView& view, const QString& title)
{
    const TPrintTable table = PrintTableOf(view, title);
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, owner);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&table](QPrinter* p) { PaintPrintTable(*p, table); });
    preview.exec();
}
