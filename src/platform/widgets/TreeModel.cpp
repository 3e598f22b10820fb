#include "platform/widgets/TreeModel.h"

// internalPointer: the node itself; the root is never shown.

TTreeModel::TTreeModel(int columns, QObject* parent) : QAbstractItemModel(parent), m_columns(std::max(columns, 1)) {}

TTreeModel::~TTreeModel() = default;

void TTreeModel::SetColumnCount(int columns)
{
    beginResetModel();
    m_columns = std::max(columns, 1);
    endResetModel();
}

void TTreeModel::SetHeaders(const QStringList& headers)
{
    m_headers = headers;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

void TTreeModel::SetImages(const QList<QIcon>& images)
{
    BeginUpdate();
    m_images = images;
    EndUpdate();
}

void TTreeModel::BeginUpdate()
{
    if (m_updates++ == 0)
        beginResetModel();
}

void TTreeModel::EndUpdate()
{
    if (m_updates > 0 && --m_updates == 0)
        endResetModel();
}

void TTreeModel::Clear()
{
    BeginUpdate();
    m_root.children.clear();
    EndUpdate();
}

TTreeModel::TNode* TTreeModel::Append(TNode& parent, const QStringList& texts, const QVariant& value)
{
    auto node = std::make_unique<TNode>();
    node->texts = texts;
    node->value = value;
    node->parent = &parent;
    node->row = int(parent.children.size());
    parent.children.push_back(std::move(node));
    return parent.children.back().get();
}

void TTreeModel::AppendItem(TNode& parent, const TItem& item)
{
    TNode* node = Append(parent, item.texts, item.value);
    node->kind = item.kind;
    node->enabled = item.enabled;
    node->images = item.images;
    node->children.reserve(item.children.size());
    for (const TItem& child : item.children)
        AppendItem(*node, child);
}

void TTreeModel::SetItems(const std::vector<TItem>& items)
{
    BeginUpdate();
    m_root.children.clear();
    m_root.children.reserve(items.size());
    for (const TItem& item : items)
        AppendItem(m_root, item);
    EndUpdate();
}

int TTreeModel::FindTopLevel(const QString& text) const
{
    for (const auto& node : m_root.children) {
        if (node->texts.value(0) == text)
            return node->row;
    }
    return -1;
}

int TTreeModel::AddTopLevel(const QStringList& texts, const QVariant& value)
{
    BeginUpdate();
    const int row = Append(m_root, texts, value)->row;
    EndUpdate();
    return row;
}

int TTreeModel::AddChild(int topLevel, const QStringList& texts, const QVariant& value)
{
    if (topLevel < 0 || std::size_t(topLevel) >= m_root.children.size())
        return -1;
    BeginUpdate();
    const int row = Append(*m_root.children[std::size_t(topLevel)], texts, value)->row;
    EndUpdate();
    return row;
}

int TTreeModel::ChildCount(int topLevel) const
{
    return topLevel >= 0 && std::size_t(topLevel) < m_root.children.size()
               ? int(m_root.children[std::size_t(topLevel)]->children.size())
               : 0;
}

const TTreeModel::TNode* TTreeModel::Node(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this ? static_cast<const TNode*>(index.internalPointer()) : nullptr;
}

QString TTreeModel::Text(const QModelIndex& index, int column) const
{
    const TNode* node = Node(index);
    return node ? node->texts.value(column) : QString();
}

QVariant TTreeModel::Value(const QModelIndex& index) const
{
    const TNode* node = Node(index);
    return node ? node->value : QVariant();
}

int TTreeModel::Kind(const QModelIndex& index) const
{
    const TNode* node = Node(index);
    return node ? node->kind : 0;
}

bool TTreeModel::IsLeaf(const QModelIndex& index) const
{
    const TNode* node = Node(index);
    return node && node->parent != &m_root;
}

QModelIndex TTreeModel::FindIn(const TNode& node, int kind, const QVariant& value) const
{
    for (const auto& child : node.children) {
        if (child->kind == kind && child->value == value)
            return createIndex(child->row, 0, child.get());
        const QModelIndex found = FindIn(*child, kind, value);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

QModelIndex TTreeModel::Find(int kind, const QVariant& value) const
{
    return FindIn(m_root, kind, value);
}

void TTreeModel::SetFooter(const QStringList& texts)
{
    m_footer = texts;
    Q_EMIT footerChanged();
}

QModelIndex TTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= m_columns)
        return QModelIndex();
    const TNode* owner = parent.isValid() ? Node(parent) : &m_root;
    if (!owner || (parent.isValid() && parent.column() != 0) || std::size_t(row) >= owner->children.size())
        return QModelIndex();
    return createIndex(row, column, owner->children[std::size_t(row)].get());
}

QModelIndex TTreeModel::parent(const QModelIndex& child) const
{
    const TNode* node = Node(child);
    if (!node || !node->parent || node->parent == &m_root)
        return QModelIndex();
    return createIndex(node->parent->row, 0, node->parent);
}

int TTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_root.children.size());
    const TNode* node = Node(parent);
    return node && parent.column() == 0 ? int(node->children.size()) : 0;
}

int TTreeModel::columnCount(const QModelIndex&) const
{
    return m_columns;
}

QVariant TTreeModel::data(const QModelIndex& index, int role) const
{
    const TNode* node = Node(index);
    if (!node)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node->texts.value(index.column());
    case Qt::DecorationRole: {
        const int image = node->images.value(index.column(), -1);
        return image >= 0 && image < m_images.size() ? QVariant(m_images[image]) : QVariant();
    }
    case Qt::ForegroundRole:
        return m_foreground ? m_foreground(node->kind) : QVariant();
    case Qt::CheckStateRole:
        return m_checkable && index.column() == 0 ? QVariant(int(StateOf(*node))) : QVariant();
    case NodeValueRole:
        return node->value;
    case NodeKindRole:
        return node->kind;
    default:
        return QVariant();
    }
}

QVariant TTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns)
        return m_headers.value(section);
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags TTreeModel::flags(const QModelIndex& index) const
{
    const TNode* node = Node(index);
    if (!node)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = node->enabled ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    if (m_checkable && index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void TTreeModel::SetCheckable(bool checkable)
{
    BeginUpdate();
    m_checkable = checkable;
    EndUpdate();
}

QModelIndex TTreeModel::AddNode(const QModelIndex& parent, const QStringList& texts, const QVariant& value, int kind)
{
    TNode* owner = parent.isValid() ? const_cast<TNode*>(Node(parent)) : &m_root;
    if (!owner)
        return QModelIndex();
    BeginUpdate();
    TNode* node = Append(*owner, texts, value);
    node->kind = kind;
    EndUpdate();
    return createIndex(node->row, 0, node);
}

void TTreeModel::SetNodeEnabled(const QModelIndex& index, bool enabled)
{
    TNode* node = const_cast<TNode*>(Node(index));
    if (!node || node->enabled == enabled)
        return;
    node->enabled = enabled;
    if (m_updates == 0)
        Q_EMIT dataChanged(createIndex(node->row, 0, node), createIndex(node->row, m_columns - 1, node));
}

bool TTreeModel::NodeEnabled(const QModelIndex& index) const
{
    const TNode* node = Node(index);
    return node && node->enabled;
}

Qt::CheckState TTreeModel::StateOf(const TNode& node)
{
    if (node.children.empty())
        return node.checked ? Qt::Checked : Qt::Unchecked;
    bool any = false;
    bool all = true;
    for (const auto& child : node.children) {
        const Qt::CheckState state = StateOf(*child);
        any = any || state != Qt::Unchecked;
        all = all && state == Qt::Checked;
        if (any && !all)
            return Qt::PartiallyChecked;
    }
    return all ? Qt::Checked : any ? Qt::PartiallyChecked : Qt::Unchecked;
}

Qt::CheckState TTreeModel::CheckState(const QModelIndex& index) const
{
    const TNode* node = Node(index);
    return node ? StateOf(*node) : Qt::Unchecked;
}

void TTreeModel::SetCheckedBelow(TNode& node, bool checked)
{
    node.checked = checked;
    for (auto& child : node.children)
        SetCheckedBelow(*child, checked);
}

void TTreeModel::EmitChanged(const TNode& node, bool below)
{
    if (m_updates > 0 || &node == &m_root)
        return;
    const QModelIndex index = createIndex(node.row, 0, const_cast<TNode*>(&node));
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    if (below && !node.children.empty()) {
        const TNode& first = *node.children.front();
        const TNode& last = *node.children.back();
        Q_EMIT dataChanged(createIndex(first.row, 0, const_cast<TNode*>(&first)),
                           createIndex(last.row, 0, const_cast<TNode*>(&last)), {Qt::CheckStateRole});
        for (const auto& child : node.children)
            if (!child->children.empty())
                EmitChanged(*child, true);
    }
}

void TTreeModel::SetChecked(const QModelIndex& index, bool checked)
{
    TNode* node = const_cast<TNode*>(Node(index));
    if (!node)
        return;
    SetCheckedBelow(*node, checked);
    EmitChanged(*node, true);
    for (const TNode* up = node->parent; up && up != &m_root; up = up->parent)
        EmitChanged(*up, false);
}

void TTreeModel::SetAllChecked(bool checked)
{
    BeginUpdate();
    SetCheckedBelow(m_root, checked);
    EndUpdate();
}

void TTreeModel::ForEach(const std::function<void(const QModelIndex&)>& visit) const
{
    std::function<void(const TNode&)> walk = [&](const TNode& node) {
        for (const auto& child : node.children) {
            visit(createIndex(child->row, 0, child.get()));
            walk(*child);
        }
    };
    walk(m_root);
}

bool TTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_checkable || role != Qt::CheckStateRole || index.column() != 0 || !Node(index))
        return false;
    SetChecked(index, value.toInt() == Qt::Checked);
    return true;
}
