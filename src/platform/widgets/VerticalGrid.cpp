#include "platform/widgets/VerticalGrid.h"

#include <QHeaderView>

TVerticalGrid::TVerticalGrid(QWidget* parent) : QTableWidget(0, 2, parent)
{
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
}

void TVerticalGrid::Clear()
{
    clearSpans();
    setRowCount(0);
}

void TVerticalGrid::AddCategory(const QString& caption)
{
    const int row = rowCount();
    insertRow(row);
    auto* item = new QTableWidgetItem(caption);
    QFont f = font();
    f.setBold(true);
    item->setFont(f);
    item->setBackground(palette().alternateBase());
    setItem(row, 0, item);
    setSpan(row, 0, 1, 2);
}

void TVerticalGrid::AddRow(const QString& caption, const QString& value, bool bold, const QColor& color)
{
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < 2; ++column) {
        auto* item = new QTableWidgetItem(column == 0 ? caption : value);
        QFont f = font();
        f.setBold(bold);
        item->setFont(f);
        if (color.isValid())
            item->setForeground(color);
        setItem(row, column, item);
    }
}

QString TVerticalGrid::Caption(int row) const
{
    const QTableWidgetItem* i = item(row, 0);
    return i ? i->text() : QString();
}

QString TVerticalGrid::Value(int row) const
{
    const QTableWidgetItem* i = item(row, 1);
    return i ? i->text() : QString();
}

bool TVerticalGrid::IsBold(int row) const
{
    const QTableWidgetItem* i = item(row, 1);
    return i && i->font().bold();
}

QColor TVerticalGrid::Color(int row) const
{
    const QTableWidgetItem* i = item(row, 1);
    return i && i->foreground().style() != Qt::NoBrush ? i->foreground().color() : QColor();
}
