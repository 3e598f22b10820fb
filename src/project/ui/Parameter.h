#pragma once
// "Projektparameter": the grid of the project parameters, one row per catalogue line. Only the
// value can be edited; "OK" gives the modal result 1, "Abbruch" 2.

#include "zones/ParameterDialog.h"

#include <QDialog>

class QPlainTextEdit;
class QTableWidget;

class TfrmParameter : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParameter(QWidget* parent = nullptr);
    ~TfrmParameter() override;

    // The catalogue text, kept as the dialog was given it.
    QPlainTextEdit* Memo = nullptr;
    QTableWidget* Grid() const { return m_grid; }

    void SetZeilen(const QList<TParameterZeile>& zeilen);
    // The rows with the values as edited.
    QList<TParameterZeile> Zeilen() const;

    // The widths of columns 1 to 4 in the settings, section "Parameter".
    void RestoreColumnWidths();
    void SaveColumnWidths() const;

private:
    QTableWidget* m_grid = nullptr;
    QList<TParameterZeile> m_zeilen;
};

// The project window's form of the dialog.
class TParameterDialogFenster : public IParameterDialog {
public:
    explicit TParameterDialogFenster(QWidget* parent) : m_parent(parent) {}
    bool Execute(QList<TParameterZeile>& zeilen) override;

private:
    QWidget* m_parent;
};
