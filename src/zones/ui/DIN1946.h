#pragma once
// "Lüftungskonzept DIN 1946-6": the inputs of the usage unit on the project row, the air flows
// and the verdict after every change.

#include "zones/DIN1946.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class TDataSource;

class TfrmDIN1946 : public QDialog {
    Q_OBJECT
public:
    // awohn and an: the master data's living and usable area for an empty area. result is the
    // window's last result, kept for the report writers.
    TfrmDIN1946(QWidget* parent, TDataSource* projekt, double awohn, double an, TDIN1946Ergebnis& result);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EditValueChange();

    TDataSource* m_projekt;
    double m_awohn, m_an;
    TDIN1946Ergebnis& m_result;
    QLineEdit* m_qFL = nullptr;
    QLineEdit* m_qINF = nullptr;
    QLineEdit* m_qNL = nullptr;
    QLabel* m_verdict = nullptr;
    bool m_changing = false;
};
