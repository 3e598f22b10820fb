#pragma once
// "Synchronisation mit den Varianten": the question how a master-data change reaches the
// variants. It has one button, OK, and no close button: the post it belongs to needs an answer.

#include "project/SyncDecision.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class TfrmSynchronWarnung : public QDialog {
    Q_OBJECT
public:
    // variants: the names after the master data, in registry order. hideNoChange hides the
    // unchanged-fields box (a deletion has no fields to spare).
    TfrmSynchronWarnung(const QStringList& variants, bool hideNoChange, QWidget* parent = nullptr);
    TSyncAnswer Answer() const;
    // Escape does not close it either.
    void reject() override {}

private:
    void radioClicked();
    QRadioButton* m_radio[3];
    QListWidget* m_list;
    QPushButton* m_allOn;
    QPushButton* m_allOff;
    QCheckBox* m_unchanged;
    QCheckBox* m_asDefault;
    bool m_hideNoChange;
};

// The question of the project window, shown over it.
class TSynchronWarnungFrage : public ISyncFrage {
public:
    explicit TSynchronWarnungFrage(QWidget* owner) : m_owner(owner) {}
    bool AskSync(const QStringList& variants, bool hideNoChange, TSyncAnswer& answer) override;

private:
    QWidget* m_owner;
};
