#pragma once
// "Baustoffe": the window in which the material catalogue is kept. The grid lists the materials;
// beside it the current one shows its thermal and moisture data and, on one tab per life-cycle
// data version, its link to the QNG processes. While the window is open it puts its own handlers
// on the catalogue tables and gives the ones it replaced back when it closes.

#include "envelope/Baustoffe.h"
#include "platform/db/MemTable.h"

#include <QWidget>

class QPushButton;
class QTabBar;
class TData;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBNavigator;

// Opens or closes the edits of a material form (edits bound to the material fields, with their
// captions) under the three switches.
void EnableMaterialEdits(QWidget& form, const TBaustoffEingaben& eingaben);

class TfrmBaustoffDB : public QWidget {
    Q_OBJECT
public:
    // A top-level window of its own; owner: the main window, which finds it again.
    TfrmBaustoffDB(QWidget* owner, TData& data);
    ~TfrmBaustoffDB() override;

    TDBGrid* Grid = nullptr;
    QTabBar* tcVersion = nullptr;
    TDBEdit* dbedtBaustoff = nullptr;
    TDBLookupComboBox* dblcbLCAUUID = nullptr;   // primary process
    TDBLookupComboBox* dblcbLCAUUID2 = nullptr;  // secondary process
    TDBNavigator* Navigator = nullptr;
    QPushButton* btnSuchen = nullptr;
    QPushButton* btnKopieren = nullptr;
    QPushButton* btnDrucken = nullptr;
    QPushButton* btnSchliessen = nullptr;

    // The life-cycle version of the selected tab (0 without versions).
    int VersionNr() const { return m_versionNr; }
    void VersionChange(int tabIndex);
    // The process choice of the primary (1) or secondary (2) combo has written its GUID.
    void ProzessGewaehlt(int prozess);
    void UpdateDependentEdits();
    void SuchenClick();
    void KopierenClick();
    void DruckenClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void MaterialAfterPost(TMemTable& table);
    void FormClose();

    TData& m_data;
    TMemTable& m_table;
    TMemTable& m_lca;
    TDataSource* m_source = nullptr;
    TDataSource* m_lcaSource = nullptr;
    TDataSource* m_qngSource = nullptr;
    TDataSetNotify m_oldBeforeInsert;
    TDataSetNotify m_oldAfterPost;
    TDataSetNotify m_oldLCANewRecord;
    int m_versionNr = 0;
    bool m_closed = false;
};
