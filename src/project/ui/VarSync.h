#pragma once
// "Daten synchronisieren": set the current entry back to the master data, or carry it into the
// variants ticked in the list; on the systems page also the whole systems table.

#include "project/EntrySync.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QRadioButton;

class TfrmVarSync : public QDialog {
    Q_OBJECT
public:
    TfrmVarSync(const QStringList& names, bool technikEnabled, QWidget* parent = nullptr);
    TVarSyncAnswer Answer() const;
    // One of the two choices is made.
    bool Chosen() const;

private:
    QRadioButton* m_reset;
    QRadioButton* m_transfer;
    QListWidget* m_list;
    QCheckBox* m_technik;
};

class TVarSyncFrage : public IVarSyncFrage {
public:
    explicit TVarSyncFrage(QWidget* owner) : m_owner(owner) {}
    bool AskVarSync(const QStringList& names, bool technikEnabled, TVarSyncAnswer& answer) override;

private:
    QWidget* m_owner;
};
