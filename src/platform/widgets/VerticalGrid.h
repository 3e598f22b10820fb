#pragma once
// A vertical grid: one record shown as caption/value rows under category rows, each row with its
// own font weight and colour. Read only.

#include <QColor>
#include <QTableWidget>

class TVerticalGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TVerticalGrid(QWidget* parent = nullptr);
    void Clear();
    // A row spanning both columns, captioned in bold on a shaded background.
    void AddCategory(const QString& caption);
    // A caption/value row; bold and colour apply to both cells.
    void AddRow(const QString& caption, const QString& value, bool bold = false, const QColor& color = QColor());

    // For tests and the report of what is shown.
    QString Caption(int row) const;
    QString Value(int row) const;
    bool IsBold(int row) const;
    QColor Color(int row) const;
};
