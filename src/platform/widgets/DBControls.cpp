#include "platform/widgets/DBControls.h"

#include "platform/widgets/FieldText.h"

#include "platform/db/Collation.h"
#include "platform/os/Numbers.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QHash>
#include <QSignalBlocker>
#include <QTimer>
#include <limits>

namespace {

QIcon EllipsisIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("…"));
    return QIcon(pixmap);
}

}  // namespace

// --- TDBEdit ---------------------------------------------------------------------------------

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(&m_link, &TFieldDataLink::dataChanged, this, &TDBEdit::UpdateDisplay);
    connect(&m_link, &TFieldDataLink::stateChanged, this, &TDBEdit::UpdateDisplay);
    connect(this, &QLineEdit::textEdited, this, &TDBEdit::UserEdited);
    connect(this, &QLineEdit::returnPressed, this, [this] { Commit(); });
    UpdateDisplay();
}

void TDBEdit::SetDecimals(int decimals)
{
    m_decimals = decimals;
    UpdateDisplay();
}

void TDBEdit::UserEdited()
{
    if (m_link.ControlsDisabled())
        return;
    m_userModified = true;
    if (!m_link.Editing() && !m_link.Edit()) {
        Reset();
        return;
    }
}

bool TDBEdit::Commit()
{
    if (!m_userModified || m_committing)
        return true;
    m_committing = true;
    const QString pending = text();
    const bool written = m_link.WriteField([&](TField& field) { AssignFieldText(field, pending); });
    m_committing = false;
    Reset();
    return written;
}

void TDBEdit::Reset()
{
    m_userModified = false;
    UpdateDisplay();
}

void TDBEdit::UpdateDisplay()
{
    if (m_userModified)
        return;
    TField* field = Field();
    setMaxLength(field && field->Def().IsText() ? field->Size() : 32767);
    setText(field ? FieldDisplayText(*field, m_decimals) : QString());
    setReadOnly(!m_link.CanModify());
}

void TDBEdit::focusOutEvent(QFocusEvent* event)
{
    Commit();
    QLineEdit::focusOutEvent(event);
}

void TDBEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_userModified) {
        Reset();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// --- TDBButtonEdit ---------------------------------------------------------------------------

TDBButtonEdit::TDBButtonEdit(QWidget* parent) : TDBEdit(parent)
{
    m_button = addAction(EllipsisIcon(), QLineEdit::TrailingPosition);
    connect(m_button, &QAction::triggered, this, &TDBButtonEdit::buttonClicked);
}

// --- TDBSpinEdit -----------------------------------------------------------------------------

TDBSpinEdit::TDBSpinEdit(QWidget* parent) : QDoubleSpinBox(parent)
{
    setDecimals(0);
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setKeyboardTracking(false);
    ConnectBoundSpin(this, lineEdit(), m_link, m_userModified, [this] { UpdateDisplay(); }, [this] { Commit(); });
    UpdateDisplay();
}

void ConnectBoundSpin(QAbstractSpinBox* box, QLineEdit* edit, TFieldDataLink& link, bool& userModified,
                      const std::function<void()>& update, const std::function<void()>& commit)
{
    QObject::connect(&link, &TFieldDataLink::dataChanged, box, update);
    QObject::connect(&link, &TFieldDataLink::stateChanged, box, update);
    QObject::connect(edit, &QLineEdit::textEdited, box, [&link, &userModified, update] {
        if (link.ControlsDisabled())
            return;
        userModified = true;
        if (!link.Editing() && !link.Edit()) {
            userModified = false;
            update();
        }
    });
    QObject::connect(box, &QAbstractSpinBox::editingFinished, box, commit);
}

void TDBSpinEdit::SetDecimals(int decimals)
{
    m_decimals = decimals;
    UpdateDisplay();
}

QString TDBSpinEdit::textFromValue(double value) const
{
    if (decimals() == 0)
        return QString::number(qint64(value));
    return m_decimals < 0 ? FloatToStr(value) : FormatFloat(value, m_decimals);
}

double TDBSpinEdit::valueFromText(const QString& text) const
{
    return StrToFloatDef(text, 0);
}

QValidator::State TDBSpinEdit::validate(QString& text, int&) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QStringLiteral("-"))
        return QValidator::Intermediate;
    double value = 0;
    if (!TryStrToFloat(trimmed, value))
        return QValidator::Invalid;
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TDBSpinEdit::stepBy(int steps)
{
    if (m_link.ControlsDisabled() || (!m_link.Editing() && !m_link.Edit()))
        return;
    QDoubleSpinBox::stepBy(steps);
    m_userModified = true;
    Commit();
}

bool TDBSpinEdit::Commit()
{
    if (!m_userModified)
        return true;
    m_userModified = false;
    const QString pending = cleanText();
    const bool written = m_link.WriteField([&](TField& field) { AssignFieldText(field, pending); });
    UpdateDisplay();
    return written;
}

void TDBSpinEdit::UpdateDisplay()
{
    if (m_userModified || m_updating)
        return;
    m_updating = true;
    TField* field = Field();
    const QSignalBlocker blocker(this);
    if (field) {
        // Without fixed decimals the spin box must not round the value it holds.
        setDecimals(field->DataType() != ftFloat ? 0 : m_decimals < 0 ? 9 : m_decimals);
        setMinimum(field->MinValue().value_or(std::numeric_limits<int>::min()));
        setMaximum(field->MaxValue().value_or(std::numeric_limits<int>::max()));
        setValue(field->AsFloat());
    } else {
        setValue(0);
    }
    setReadOnly(!m_link.CanModify());
    m_updating = false;
}

void TDBSpinEdit::focusOutEvent(QFocusEvent* event)
{
    Commit();
    QDoubleSpinBox::focusOutEvent(event);
}

// --- TDBCheckBox -----------------------------------------------------------------------------

TDBCheckBox::TDBCheckBox(QWidget* parent) : TDBCheckBox(QString(), parent) {}

TDBCheckBox::TDBCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(&m_link, &TFieldDataLink::dataChanged, this, &TDBCheckBox::UpdateDisplay);
    connect(&m_link, &TFieldDataLink::stateChanged, this, &TDBCheckBox::UpdateDisplay);
    connect(this, &QCheckBox::clicked, this, &TDBCheckBox::UserClicked);
    UpdateDisplay();
}

void TDBCheckBox::SetValues(const QVariant& checked, const QVariant& unchecked)
{
    m_checkedValue = checked;
    m_uncheckedValue = unchecked;
    UpdateDisplay();
}

void TDBCheckBox::UserClicked(bool checked)
{
    TField* field = Field();
    if (field && !m_link.ControlsDisabled() && m_link.Edit())
        TryDataAction([&] {
            if (m_checkedValue.isValid())
                field->SetValue(checked ? m_checkedValue : m_uncheckedValue);
            else
                field->SetAsBoolean(checked);
        });
    UpdateDisplay();
}

void TDBCheckBox::UpdateDisplay()
{
    TField* field = Field();
    const QSignalBlocker blocker(this);
    if (m_checkedValue.isValid())
        setChecked(field && !field->IsNull() && field->Value() == m_checkedValue);
    else
        setChecked(field && field->AsBoolean());
    setEnabled(m_link.CanModify());
}

// --- TDBComboBox -----------------------------------------------------------------------------

TDBComboBox::TDBComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(&m_link, &TFieldDataLink::dataChanged, this, &TDBComboBox::UpdateDisplay);
    connect(&m_link, &TFieldDataLink::stateChanged, this, &TDBComboBox::UpdateDisplay);
    connect(this, &QComboBox::activated, this, &TDBComboBox::UserChose);
}

void TDBComboBox::AddItem(const QString& text, const QVariant& storedValue, const QIcon& icon)
{
    const QSignalBlocker blocker(this);
    addItem(icon, text, storedValue.isValid() ? storedValue : QVariant(text));
    UpdateDisplay();
}

void TDBComboBox::ClearItems()
{
    const QSignalBlocker blocker(this);
    clear();
}

QVariant TDBComboBox::StoredValue(int index) const
{
    return itemData(index);
}

int TDBComboBox::IndexOfValue(const QVariant& value) const
{
    TField* field = Field();
    if (!field || value.isNull())
        return -1;
    for (int i = 0; i < count(); ++i) {
        QVariant stored;
        try {
            stored = field->Def().Coerce(itemData(i));
        } catch (const EBaseException&) {
            continue;
        }
        if (FieldValuesMatch(stored, value, true))
            return i;
    }
    return -1;
}

void TDBComboBox::UserChose(int index)
{
    TField* field = Field();
    if (field && index >= 0 && !m_link.ControlsDisabled() && m_link.Edit())
        TryDataAction([&] { field->SetValue(itemData(index)); });
    UpdateDisplay();
}

void TDBComboBox::UpdateDisplay()
{
    TField* field = Field();
    const QSignalBlocker blocker(this);
    setCurrentIndex(field ? IndexOfValue(field->Value()) : -1);
    setEnabled(m_link.CanModify());
}

TDBImageComboBox::TDBImageComboBox(QWidget* parent) : TDBComboBox(parent) {}

void TDBImageComboBox::AddImageItem(const QString& description, const QVariant& value, int imageIndex)
{
    AddItem(description, value, imageIndex >= 0 && imageIndex < m_images.size() ? m_images[imageIndex] : QIcon());
}

// --- TDBLookupComboBox -----------------------------------------------------------------------

namespace {

// A change of a look-up's list refreshes it at once; further changes in the same turn of the
// event loop (a calculation or a bulk operation posting row after row) refresh it once at the
// turn's end. Refilling the list on every post made opening a large project quadratic. The
// value: whether a change came after the turn's refresh.
QHash<const TDBLookupComboBox*, bool>& listChangedThisTurn()
{
    static QHash<const TDBLookupComboBox*, bool> combos;
    return combos;
}

void listChanged(TDBLookupComboBox* combo)
{
    QHash<const TDBLookupComboBox*, bool>& turn = listChangedThisTurn();
    if (auto it = turn.find(combo); it != turn.end()) {
        it.value() = true;
        return;
    }
    turn.insert(combo, false);
    QTimer::singleShot(0, combo, [combo] {
        if (listChangedThisTurn().take(combo))
            combo->RefreshList();
    });
    combo->RefreshList();
}

}  // namespace

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(&m_link, &TFieldDataLink::dataChanged, this, &TDBLookupComboBox::UpdateDisplay);
    connect(&m_link, &TFieldDataLink::stateChanged, this, &TDBLookupComboBox::UpdateDisplay);
    connect(this, &QComboBox::activated, this, &TDBLookupComboBox::UserChose);
}

TDBLookupComboBox::~TDBLookupComboBox()
{
    listChangedThisTurn().remove(this);
}

void TDBLookupComboBox::SetListSource(TDataSource* source)
{
    disconnect(m_listConn);
    m_listSource = source;
    if (source) {
        // A changed name or a new row of the list shows at once (a burst of them once per turn).
        m_listConn = connect(source, &TDataSource::dataSetChanged, this, [this] { listChanged(this); });
    }
    RefreshList();
}

void TDBLookupComboBox::SetKeyField(const QString& field)
{
    m_keyField = field;
    RefreshList();
}

void TDBLookupComboBox::SetListField(const QString& field)
{
    m_listField = field;
    RefreshList();
}

void TDBLookupComboBox::SetListFilter(TRowPredicate predicate)
{
    m_filter = std::move(predicate);
    RefreshList();
}

void TDBLookupComboBox::RefreshList()
{
    QVector<QVariant> keys;
    QStringList texts;
    TMemTable* list = m_listSource ? m_listSource->DataSet() : nullptr;
    if (list && list->Active() && !list->ControlsDisabled()) {
        const int keyIndex = list->FieldIndex(m_keyField);
        const int listIndex = list->FieldIndex(m_listField.isEmpty() ? m_keyField : m_listField);
        if (keyIndex >= 0 && listIndex >= 0) {
            const TFieldDef& listDef = list->Fields(listIndex).Def();
            for (const TRowRef& row : list->Rows()) {
                if (m_filter && !m_filter(row))
                    continue;
                keys.push_back(row.Value(keyIndex));
                texts.push_back(ValueDisplayText(listDef, row.Value(listIndex)));
            }
        }
    }
    // Most changes of a list table (a calculation posting its results row after row) leave the
    // keys and names alone: the items stay, and a changed list goes in as one insertion.
    if (keys != m_keys || texts != m_texts) {
        const QSignalBlocker blocker(this);
        clear();
        addItems(texts);
        m_keys = std::move(keys);
        m_texts = std::move(texts);
    }
    UpdateDisplay();
}

QVariant TDBLookupComboBox::KeyValue() const
{
    const int index = currentIndex();
    return index >= 0 && index < m_keys.size() ? m_keys[index] : QVariant();
}

void TDBLookupComboBox::UserChose(int index)
{
    if (index >= 0 && index < m_keys.size())
        WriteKey(m_keys[index]);
    UpdateDisplay();
}

void TDBLookupComboBox::WriteKey(const QVariant& key)
{
    TField* field = Field();
    if (field && !m_link.ControlsDisabled() && m_link.Edit())
        TryDataAction([&] { field->SetValue(key); });
}

void TDBLookupComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        WriteKey(QVariant());
        UpdateDisplay();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TDBLookupComboBox::UpdateDisplay()
{
    TField* field = Field();
    int index = -1;
    if (field && !field->IsNull()) {
        const QVariant value = field->Value();
        for (int i = 0; i < m_keys.size(); ++i) {
            if (CompareFieldValues(m_keys[i], value, true) == 0) {
                index = i;
                break;
            }
        }
    }
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
    setEnabled(m_link.CanModify());
}

// --- TDBMemo ---------------------------------------------------------------------------------

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(&m_link, &TFieldDataLink::dataChanged, this, &TDBMemo::UpdateDisplay);
    connect(&m_link, &TFieldDataLink::stateChanged, this, &TDBMemo::UpdateDisplay);
    connect(this, &QPlainTextEdit::textChanged, this, &TDBMemo::UserEdited);
    UpdateDisplay();
}

void TDBMemo::UserEdited()
{
    if (m_updating || m_link.ControlsDisabled())
        return;
    m_userModified = true;
    if (!m_link.Editing() && !m_link.Edit()) {
        m_userModified = false;
        UpdateDisplay();
    }
}

bool TDBMemo::Commit()
{
    if (!m_userModified)
        return true;
    m_userModified = false;
    const QString pending = toPlainText();
    const bool written = m_link.WriteField([&](TField& field) { field.SetAsString(pending); });
    UpdateDisplay();
    return written;
}

void TDBMemo::UpdateDisplay()
{
    if (m_userModified)
        return;
    m_updating = true;
    TField* field = Field();
    const QString value = field ? field->AsString() : QString();
    if (toPlainText() != value)
        setPlainText(value);
    setReadOnly(!m_link.CanModify());
    m_updating = false;
}

void TDBMemo::focusOutEvent(QFocusEvent* event)
{
    Commit();
    QPlainTextEdit::focusOutEvent(event);
}

// --- TDBBooleanLabel -------------------------------------------------------------------------

TDBBooleanLabel::TDBBooleanLabel(QWidget* parent) : TDBBooleanLabel(QString(), parent) {}

TDBBooleanLabel::TDBBooleanLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), m_falseColor(palette().color(QPalette::WindowText))
{
    connect(&m_link, &TFieldDataLink::dataChanged, this, &TDBBooleanLabel::UpdateDisplay);
    UpdateDisplay();
}

void TDBBooleanLabel::SetTrueColor(const QColor& colour)
{
    m_trueColor = colour;
    UpdateDisplay();
}

void TDBBooleanLabel::SetFalseColor(const QColor& colour)
{
    m_falseColor = colour;
    UpdateDisplay();
}

QColor TDBBooleanLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TDBBooleanLabel::UpdateDisplay()
{
    TField* field = Field();
    const bool value = field && field->AsBoolean();
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, value ? m_trueColor : m_falseColor);
    setPalette(pal);
    if (field)
        Q_EMIT boolChange(value);
}
