#pragma once
// The link between a table view and the widgets that show it.
//
// TDataSource observes one table (re-bindable at run time) and turns the engine's observer calls
// into Qt signals. Grids, bound editors and labels never observe a table themselves: they listen
// to a data source, so re-binding it re-binds every control on it. While the table's controls
// are disabled the engine tells the data source nothing; when the count returns to zero it sends
// one dataSetChanged, after which every control shows the table afresh.
//
// TFieldDataLink is one control's binding to one field of a data source.
//
// A table that is destroyed while bound unbinds its data sources (as SetDataSet(nullptr) does),
// so the controls on them show nothing instead of a table that is gone.

#include "platform/db/MemTable.h"

#include <QObject>
#include <QPointer>
#include <functional>

// Runs an action on a table for the user: the silent abort is swallowed, any other error is shown
// through the prompt ("Fehler"). False when the action did not complete.
bool TryDataAction(const std::function<void()>& action);

class TDataSource : public QObject, public IDataObserver {
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr);
    explicit TDataSource(TMemTable* table, QObject* parent = nullptr);
    ~TDataSource() override;

    TMemTable* DataSet() const { return m_table; }
    void SetDataSet(TMemTable* table);

    TDataSetState State() const { return m_table ? m_table->State() : dsInactive; }
    bool Active() const { return m_table && m_table->Active(); }
    int DisableCount() const { return m_table ? m_table->DisableCount() : 0; }
    bool ControlsDisabled() const { return m_table && m_table->ControlsDisabled(); }
    // The table may be written through the controls.
    bool CanModify() const { return Active() && !m_table->ReadOnly(); }
    // Puts the table into edit state unless it edits or inserts already; false when the table
    // refused (its message has been shown).
    bool Edit();

    // IDataObserver
    void DataSetChanged(TMemTable& table) override;
    void RecordChanged(TMemTable& table, int field) override;
    void CursorMoved(TMemTable& table) override;
    void StateChanged(TMemTable& table) override;
    void DataSetDestroyed(TMemTable& table) override;

Q_SIGNALS:
    // Rows, order, structure, activity or the bound table changed: show everything again.
    void dataSetChanged();
    // The current record changed: field is the column written, -1 for the whole record (after a
    // move or a dataSetChanged).
    void dataChanged(int field);
    void stateChanged();
    void afterScroll();

private:
    TMemTable* m_table = nullptr;
};

class TFieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit TFieldDataLink(QObject* parent = nullptr);

    TDataSource* DataSource() const { return m_source; }
    void SetDataSource(TDataSource* source);
    const QString& DataField() const { return m_fieldName; }
    void SetDataField(const QString& fieldName);

    TMemTable* DataSet() const { return m_source ? m_source->DataSet() : nullptr; }
    // The bound field of the active table; null when unbound, inactive or unknown.
    TField* Field() const;
    // Writes through the control are possible: the field exists, neither it nor its table is
    // read-only and it is not calculated.
    bool CanModify() const;
    bool Editing() const;
    // Edit state for a write by the user; false when refused (message shown).
    bool Edit();
    // Writes the user's value into the linked field: puts the table into edit state and runs
    // write through TryDataAction. False without a field, while controls are disabled, or when
    // the edit or the write is refused.
    bool WriteField(const std::function<void(TField&)>& write);
    bool ControlsDisabled() const { return m_source && m_source->ControlsDisabled(); }

Q_SIGNALS:
    // The field's value may have changed: the control shows it again.
    void dataChanged();
    void stateChanged();

private:
    void Connect();

    QPointer<TDataSource> m_source;
    QString m_fieldName;
    QMetaObject::Connection m_dataConn, m_stateConn, m_resetConn;
};
