#pragma once
// Item model of the read-only trees: nodes of any depth, each with one text per column, a value
// of its own (a row identity, a key), a kind the caller gives it, an enabled state and an image
// per column; below the last row a footer line with one text per column. A checkable tree gives
// every node a check box: a node with children shows the state of its children (checked, not
// checked or mixed) and checking it checks or unchecks all of them.

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class TTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int NodeValueRole = Qt::UserRole + 1;
    static constexpr int NodeKindRole = Qt::UserRole + 2;

    // A node handed over whole: its children below it.
    struct TItem {
        QStringList texts;
        QVariant value;
        int kind = 0;
        bool enabled = true;
        QVector<int> images;  // image index per column, -1 for none
        std::vector<TItem> children;
    };

    explicit TTreeModel(int columns = 1, QObject* parent = nullptr);
    ~TTreeModel() override;

    void SetColumnCount(int columns);
    void SetHeaders(const QStringList& headers);
    // The pictures behind the image indexes.
    void SetImages(const QList<QIcon>& images);

    // Changes between BeginUpdate and EndUpdate show as one reset.
    void BeginUpdate();
    void EndUpdate();
    void Clear();
    // Replaces all nodes.
    void SetItems(const std::vector<TItem>& items);
    // Top-level node whose first text equals text exactly; -1 when none.
    int FindTopLevel(const QString& text) const;
    int AddTopLevel(const QStringList& texts, const QVariant& value = QVariant());
    int AddChild(int topLevel, const QStringList& texts, const QVariant& value = QVariant());

    int TopLevelCount() const { return int(m_root.children.size()); }
    int ChildCount(int topLevel) const;
    QString Text(const QModelIndex& index, int column = 0) const;
    QVariant Value(const QModelIndex& index) const;
    int Kind(const QModelIndex& index) const;
    // Any node below the top level.
    bool IsLeaf(const QModelIndex& index) const;
    // The first node, depth first, whose kind and value are these; invalid when none.
    QModelIndex Find(int kind, const QVariant& value) const;

    // --- Check boxes ---
    void SetCheckable(bool checkable);
    bool Checkable() const { return m_checkable; }
    // A node of any depth below parent (invalid: top level); its index.
    QModelIndex AddNode(const QModelIndex& parent, const QStringList& texts, const QVariant& value = QVariant(),
                        int kind = 0);
    void SetNodeEnabled(const QModelIndex& index, bool enabled);
    bool NodeEnabled(const QModelIndex& index) const;
    // Checked, unchecked, or for a node with children partly checked.
    Qt::CheckState CheckState(const QModelIndex& index) const;
    // The node and all nodes below it, disabled ones included.
    void SetChecked(const QModelIndex& index, bool checked);
    void SetAllChecked(bool checked);
    // Every node depth first, parents before their children.
    void ForEach(const std::function<void(const QModelIndex&)>& visit) const;

    // The text colour of a node by its kind (Qt::ForegroundRole); no function, the view's own.
    void SetForeground(std::function<QVariant(int kind)> foreground) { m_foreground = std::move(foreground); }

    void SetFooter(const QStringList& texts);
    const QStringList& Footer() const { return m_footer; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    void footerChanged();

private:
    struct TNode {
        QStringList texts;
        QVariant value;
        int kind = 0;
        bool enabled = true;
        QVector<int> images;
        TNode* parent = nullptr;
        int row = 0;
        bool checked = false;  // for a node without children
        std::vector<std::unique_ptr<TNode>> children;
    };
    static Qt::CheckState StateOf(const TNode& node);
    void SetCheckedBelow(TNode& node, bool checked);
    void EmitChanged(const TNode& node, bool below);
    const TNode* Node(const QModelIndex& index) const;
    TNode* Append(TNode& parent, const QStringList& texts, const QVariant& value);
    void AppendItem(TNode& parent, const TItem& item);
    QModelIndex FindIn(const TNode& node, int kind, const QVariant& value) const;

    int m_columns;
    QStringList m_headers;
    QList<QIcon> m_images;
    QStringList m_footer;
    std::function<QVariant(int kind)> m_foreground;
    TNode m_root;
    int m_updates = 0;
    bool m_checkable = false;
};
