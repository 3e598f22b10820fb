#pragma once
// Building blocks of the small bound dialogs of the zone and project data: one line per field in
// a form, the buttons at the bottom, and committing what is typed before a dialog checks its row.

#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

class QDialog;
class QFormLayout;
class QPushButton;
class QWidget;
class TDataSource;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBTimeEdit;

TDBEdit* AddBoundEdit(QFormLayout* form, TDataSource* source, const char* field, const char* caption,
                      const char* name);
TDBTimeEdit* AddBoundTime(QFormLayout* form, TDataSource* source, const char* field, const char* caption,
                          const char* name);
TDBCheckBox* AddBoundCheck(QFormLayout* form, TDataSource* source, const char* field, const char* caption,
                           const char* name);
// Items as (text, stored value).
TDBComboBox* AddBoundCombo(QFormLayout* form, TDataSource* source, const char* field, const char* caption,
                           const char* name, const QVector<std::pair<const char*, QVariant>>& items);

// "OK" (and "Abbruch" when cancel is set) at the bottom of the dialog's layout, wired to accept
// and reject.
QPushButton* AddDialogButtons(QDialog* dialog, QFormLayout* form, bool cancel = true);

// Writes what the bound edits of the widget hold but have not written yet.
void CommitBoundEdits(QWidget* root);
