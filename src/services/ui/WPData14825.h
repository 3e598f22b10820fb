#pragma once
// "Betriebsdaten Wärmepumpe DIN EN 14825": the test points of a heat pump for the low and the
// medium temperature level, every cell an edit bound to the project window's one-record
// heat-pump test table. With the debug switch the record can be put into and taken from the
// default sets.

#include <QDialog>
#include <QMap>

class QComboBox;
class QPushButton;
class QTabWidget;
class TDataSource;
class TDBEdit;
class TMemTable;

class TfrmWPData14825 : public QDialog {
    Q_OBJECT
public:
    // defaults: the default-set table; without it the debug controls do nothing.
    TfrmWPData14825(TDataSource* row, TMemTable& wpTable, TMemTable* defaults, QWidget* parent = nullptr);

    QTabWidget* Pages() const { return m_pages; }
    // The edit of a field on a page (0 low, 1 medium); nullptr when the page has none.
    TDBEdit* Edit(int page, const QString& field) const;
    QPushButton* StoreButton() const { return m_store; }
    QPushButton* LoadButton() const { return m_load; }
    QComboBox* DefaultList() const { return m_defaultList; }

    void ClearAll();
    void Ok();
    // "Datensatz ablegen": the record into the default sets, saved into the user's data folder.
    void StoreDefault();
    // "Datensatz laden": the chosen default set as the record.
    void LoadDefault();

private:
    void FillDefaultList();

    TMemTable& m_table;
    TMemTable* m_defaults;
    TDataSource* m_source = nullptr;
    QTabWidget* m_pages = nullptr;
    QMap<QString, TDBEdit*> m_edits[2];
    QPushButton* m_store = nullptr;
    QPushButton* m_load = nullptr;
    QComboBox* m_defaultList = nullptr;
};

// The systems page's button for the DIN EN 14825 form; stores the record only after OK.
bool EditWP14825Dialog(TDataSource* row, TMemTable& wpTable, TMemTable* defaults, QWidget* parent);
