#pragma once
// Bound time edit: hours and minutes of a time field. A step writes at once, typed digits on
// leaving the edit or on Return.

#include "platform/widgets/DBControls.h"

#include <QTimeEdit>

class TDBTimeEdit : public QTimeEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBTimeEdit(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // Writes the shown time into the field; false when the field refused it.
    bool Commit();
    void stepBy(int steps) override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateDisplay();

    bool m_userModified = false;
    bool m_updating = false;
};
