#include "platform/widgets/DBCheckControls.h"

#include "platform/db/MemTable.h"

#include <QMenu>

namespace {

QString DefaultText(const QVector<int>& tags, const QVector<bool>& checked)
{
    QString text = QStringLiteral(";");
    for (int i = 0; i < tags.size() && i < checked.size(); ++i)
        if (checked[i])
            text += QString::number(tags[i]) + QLatin1Char(';');
    return text;
}

} // namespace

// --- TDBCheckListBox -------------------------------------------------------------------------

TDBCheckListBox::TDBCheckListBox(QWidget* parent) : QListWidget(parent)
{
    connect(&m_link, &TFieldDataLink::dataChanged, this, &TDBCheckListBox::UpdateDisplay);
    connect(&m_link, &TFieldDataLink::stateChanged, this, &TDBCheckListBox::UpdateDisplay);
    connect(this, &QListWidget::itemChanged, this, &TDBCheckListBox::UserChanged);
}

void TDBCheckListBox::ClearItems()
{
    m_updating = true;
    clear();
    m_updating = false;
}

void TDBCheckListBox::AddCheckItem(const QString& text, int tag)
{
    m_updating = true;
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(Qt::UserRole, tag);
    item->setCheckState(Qt::Unchecked);
    m_updating = false;
}

QVector<int> TDBCheckListBox::Tags() const
{
    QVector<int> tags;
    for (int i = 0; i < count(); ++i)
        tags.append(item(i)->data(Qt::UserRole).toInt());
    return tags;
}

QVector<bool> TDBCheckListBox::CheckStates() const
{
    QVector<bool> states;
    for (int i = 0; i < count(); ++i)
        states.append(item(i)->checkState() == Qt::Checked);
    return states;
}

void TDBCheckListBox::SetCheckStates(const QVector<bool>& states)
{
    m_updating = true;
    for (int i = 0; i < count() && i < states.size(); ++i)
        item(i)->setCheckState(states[i] ? Qt::Checked : Qt::Unchecked);
    m_updating = false;
}

QString TDBCheckListBox::EditValue() const
{
    return StatesToText ? StatesToText(Tags(), CheckStates()) : DefaultText(Tags(), CheckStates());
}

void TDBCheckListBox::UpdateDisplay()
{
    TField* field = Field();
    const QString text = field ? field->AsString() : QString();
    QVector<bool> states;
    for (int tag : Tags())
        states.append(TextToState ? TextToState(text, tag) : text.contains(QStringLiteral(";%1;").arg(tag)));
    SetCheckStates(states);
    setEnabled(m_link.CanModify());
}

void TDBCheckListBox::UserChanged(QListWidgetItem* changed)
{
    if (m_updating)
        return;
    QVector<bool> states = CheckStates();
    if (ClickCheck)
        ClickCheck(Tags(), states, row(changed));
    SetCheckStates(states);
    // Taken before the edit starts: entering edit state shows the stored text again.
    const QString text = EditValue();
    TField* field = Field();
    if (field && !m_link.ControlsDisabled() && m_link.Edit())
        TryDataAction([&] { field->SetAsString(text); });
    UpdateDisplay();
}

// --- TDBCheckComboBox ------------------------------------------------------------------------

TDBCheckComboBox::TDBCheckComboBox(QWidget* parent) : QPushButton(parent)
{
    setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
    connect(&m_link, &TFieldDataLink::dataChanged, this, &TDBCheckComboBox::UpdateDisplay);
    connect(&m_link, &TFieldDataLink::stateChanged, this, &TDBCheckComboBox::UpdateDisplay);
    connect(this, &QPushButton::clicked, this, &TDBCheckComboBox::ShowMenu);
    UpdateDisplay();
}

void TDBCheckComboBox::ClearItems()
{
    m_texts.clear();
    m_shortTexts.clear();
    UpdateDisplay();
}

void TDBCheckComboBox::AddCheckItem(const QString& text, const QString& shortText)
{
    m_texts.append(text);
    m_shortTexts.append(shortText.isEmpty() ? text : shortText);
    UpdateDisplay();
}

qint64 TDBCheckComboBox::Bits() const
{
    TField* field = Field();
    return field ? field->AsLargeInt() : 0;
}

QString TDBCheckComboBox::DisplayText() const
{
    QStringList chosen;
    const qint64 bits = Bits();
    for (int i = 0; i < m_shortTexts.size() && i < 63; ++i)
        if (bits & (qint64(1) << i))
            chosen.append(m_shortTexts[i]);
    return chosen.isEmpty() ? EmptyText : chosen.join(Separator);
}

void TDBCheckComboBox::ToggleItem(int index)
{
    TField* field = Field();
    if (!field || index < 0 || index >= m_texts.size() || index >= 63 || m_link.ControlsDisabled() || !m_link.Edit())
        return;
    const qint64 bits = Bits() ^ (qint64(1) << index);
    TMemTable& table = field->DataSet();
    TryDataAction([&] {
        field->SetAsLargeInt(bits);
        table.Post();
    });
    UpdateDisplay();
}

void TDBCheckComboBox::UpdateDisplay()
{
    setText(DisplayText());
    setEnabled(m_link.CanModify());
}

void TDBCheckComboBox::ShowMenu()
{
    QMenu menu(this);
    const qint64 bits = Bits();
    for (int i = 0; i < m_texts.size(); ++i) {
        QAction* a = menu.addAction(m_texts[i]);
        a->setCheckable(true);
        a->setChecked(bits & (qint64(1) << i));
        connect(a, &QAction::triggered, this, [this, i] { ToggleItem(i); });
    }
    menu.exec(mapToGlobal(QPoint(0, height())));
}
