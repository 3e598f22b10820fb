#pragma once
// Message boxes and file dialogs of the CAD library. The boxes go through IPrompt, so tests
// script them.

#include <QString>
#include <QVariant>

class QComboBox;
class QWidget;

// The value's text in an information box with OK and Cancel; OK puts the text on the
// clipboard. Returns the button pressed.
int ShowDebugValue(const QVariant& value);
int ErrorMsg(const QString& msg);
int InfoMsg(const QString& msg);
// The chosen path, or an empty text on cancel.
QString OpenTextFileDialog(QWidget* owner);
QString SaveTextFileDialog(QWidget* owner, const QString& proposed);
// Deselects, then selects the first item equal to the text, case ignored.
void SelectComboItem(QComboBox* box, const QString& text);
