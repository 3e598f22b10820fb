#include "platform/widgets/DBTimeEdit.h"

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
