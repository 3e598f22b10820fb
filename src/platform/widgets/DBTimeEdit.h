#pragma once
// Bound time and date edits.
//
// The time edit: hours and minutes of a time field. A step writes at once, typed digits on
// leaving the edit or on Return.

#include "platform/widgets/DBControls.h"

#include <QDateEdit>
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

// Bound date edit with a calendar: the date of a date or date-and-time field (a time of day the
// field holds is kept). A null field shows an empty edit; Delete on the whole text empties it.
class TDBDateEdit : public QDateEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBDateEdit(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // Writes the shown date (or null) into the field; false when the field refused it.
    bool Commit();
    void stepBy(int steps) override;
    // The date the edit shows for a null field.
    static QDate NullDate() { return QDate(1899, 12, 30); }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateDisplay();

    bool m_userModified = false;
    bool m_updating = false;
};
