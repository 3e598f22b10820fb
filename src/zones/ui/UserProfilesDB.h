#pragma once
// The profile catalogue window "Nutzungsprofile DIN V 18599": own profiles and those of the
// standard under tabs, the grid and the fields of the current profile. A top-level window that
// frees itself when it closes.

#include "model/datenmodul.h"
#include "platform/widgets/DataSource.h"

#include <QWidget>

class QTabBar;
class TDBGrid;
class TDBEdit;
class TDBNavigator;

class TfrmUserProfilesDB : public QWidget {
    Q_OBJECT
public:
    // A top-level window; parent (the main window) only finds it again.
    TfrmUserProfilesDB(QWidget* parent, TData& data);
    ~TfrmUserProfilesDB() override;

    QTabBar* Tabs() const { return m_tabs; }
    TDBGrid* Grid() const { return m_grid; }
    // "Suchen" and "Kopieren".
    void btnSuchenClick();
    void btnKopierenClick();
    // The grid layout's file in the user's configuration folder.
    static QString LayoutFile();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void tabChanged(int tab);
    void fieldChanged(int field);
    void focusName();
    void detachTable();

    TData& m_data;
    TMemTable& m_table;
    TDataSource m_source;
    TDataSetEvents m_previous;
    QTabBar* m_tabs = nullptr;
    TDBGrid* m_grid = nullptr;
    TDBEdit* m_name = nullptr;
    TDBNavigator* m_navigator = nullptr;
    bool m_detached = false;
};
