#pragma once
// Typing into the CAD dialogs' fields the way a user does: focus in, keys, focus out.

#include "zones/cad/ui/QorEnhEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

inline void focusIn(QWidget* w)
{
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

inline void focusOut(QWidget* w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

inline void key(QWidget* w, int k, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

inline void type(QWidget* w, const QString& text)
{
    for (QChar c : text)
        key(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, QString(c));
}

// The text as typed into a field: entering selects all, so typing replaces it.
inline void enter(TQorEnhEdit* edit, const QString& text)
{
    focusIn(edit);
    edit->selectAll();
    type(edit, text);
    focusOut(edit);
}
