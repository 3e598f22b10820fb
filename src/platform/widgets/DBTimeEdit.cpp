#include "platform/widgets/DBTimeEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

TDBTimeEdit::TDBTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
    setKeyboardTracking(false);
    ConnectBoundSpin(this, lineEdit(), m_link, m_userModified, [this] { UpdateDisplay(); }, [this] { Commit(); });
    UpdateDisplay();
}

void TDBTimeEdit::stepBy(int steps)
{
    if (m_link.ControlsDisabled() || (!m_link.Editing() && !m_link.Edit()))
        return;
    QTimeEdit::stepBy(steps);
    m_userModified = true;
    Commit();
}

bool TDBTimeEdit::Commit()
{
    if (!m_userModified)
        return true;
    m_userModified = false;
    const QTime value = time();
    const bool written = m_link.WriteField([&](TField& field) { field.SetAsTime(value); });
    UpdateDisplay();
    return written;
}

void TDBTimeEdit::UpdateDisplay()
{
    if (m_userModified || m_updating)
        return;
    m_updating = true;
    const QSignalBlocker blocker(this);
    TField* field = Field();
    setTime(field && field->AsTime().isValid() ? field->AsTime() : QTime(0, 0));
    setReadOnly(!m_link.CanModify());
    m_updating = false;
}

void TDBTimeEdit::focusOutEvent(QFocusEvent* event)
{
    Commit();
    QTimeEdit::focusOutEvent(event);
}

TDBDateEdit::TDBDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setKeyboardTracking(false);
    setMinimumDate(NullDate());
    setSpecialValueText(QStringLiteral(" "));
    ConnectBoundSpin(this, lineEdit(), m_link, m_userModified, [this] { UpdateDisplay(); }, [this] { Commit(); });
    // A day picked in the calendar or a finished entry is written at once; the edit's own
    // display updates block the signal.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (m_updating)
            return;
        if (m_link.ControlsDisabled() || (!m_link.Editing() && !m_link.Edit()))
            return;
        m_userModified = true;
        Commit();
    });
    UpdateDisplay();
}

void TDBDateEdit::stepBy(int steps)
{
    if (m_link.ControlsDisabled() || (!m_link.Editing() && !m_link.Edit()))
        return;
    QDateEdit::stepBy(steps);
    m_userModified = true;
    Commit();
}

bool TDBDateEdit::Commit()
{
    if (!m_userModified)
        return true;
    m_userModified = false;
    const QDate value = date();
    const bool written = m_link.WriteField([&](TField& field) {
        if (value == NullDate() || !value.isValid())
            field.Clear();
        else if (field.DataType() == ftDateTime)
            field.SetAsDateTime(QDateTime(value, field.IsNull() ? QTime(0, 0) : field.AsDateTime().time()));
        else
            field.SetAsDate(value);
    });
    UpdateDisplay();
    return written;
}

void TDBDateEdit::UpdateDisplay()
{
    if (m_userModified || m_updating)
        return;
    m_updating = true;
    const QSignalBlocker blocker(this);
    TField* field = Field();
    const QDate shown = field && !field->IsNull() ? field->AsDate() : QDate();
    setDate(shown.isValid() ? shown : NullDate());
    setReadOnly(!m_link.CanModify());
    m_updating = false;
}

void TDBDateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool all = lineEdit()->selectedText() == lineEdit()->text();
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && all && !isReadOnly()) {
        if (m_link.ControlsDisabled() || (!m_link.Editing() && !m_link.Edit()))
            return;
        {
            const QSignalBlocker blocker(this);
            setDate(NullDate());
        }
        m_userModified = true;
        Commit();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void TDBDateEdit::focusOutEvent(QFocusEvent* event)
{
    Commit();
    QDateEdit::focusOutEvent(event);
}
