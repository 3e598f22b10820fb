#pragma once
// "Berechnung gtot": the optics of the glazing and of its shading device on a window build-up;
// OK computes g_tot with the simplified method and writes it without asking.

#include <QDialog>

class QPushButton;
class TDataSource;
class TDBComboBox;
class TMemTable;

class Tfrmgtot : public QDialog {
    Q_OBJECT
public:
    Tfrmgtot(QWidget* owner, TMemTable& fAufbau);
    ~Tfrmgtot() override;

    TDBComboBox* dbcbPosShading;
    TDBComboBox* dbcbOpeningShading;
    QPushButton* btnOK;

    void done(int result) override;

private:
    TMemTable& m_table;
    TDataSource* m_source;
};
