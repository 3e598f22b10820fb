#pragma once
// A circuit's own characteristic geometry: L, B, storey height, heated storeys and net floor
// area on the systems row. The room height of the zone form is not offered here, since the
// circuit row uses I1 for its own choice.

#include <QDialog>

class TDataSource;
class TDBCheckBox;
class TDBEdit;

class TfrmKreisGeometrie : public QDialog {
    Q_OBJECT
public:
    TfrmKreisGeometrie(TDataSource* energie, QWidget* parent = nullptr);
    // The closing check: refuses (with its message) while an own geometry lacks a value.
    bool CanClose();
    void done(int result) override;

private:
    void EnableInputs();
    TDataSource* m_energie;
    TDBCheckBox* m_use = nullptr;
    QList<TDBEdit*> m_edits;
};

// The systems page's geometry button: a row is appended when the table is empty, then the
// dialog edits the current row.
void EditKreisGeometrie(TDataSource* energie, QWidget* parent);
