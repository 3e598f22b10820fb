#pragma once
// "Baustoffe": the window in which the material catalogue is kept. The grid lists the materials;
// beside it the current one shows its thermal and moisture data and, on one tab per life-cycle
// data version, its link to the QNG processes. While the window is open it puts its own handlers
// on the catalogue tables and gives the ones it replaced back when it closes.

#include "envelope/Baustoffe.h"
#include "model/ui/KatalogFenster.h"

class QPushButton;
class QTabBar;
class TDBLookupComboBox;

// Opens or closes the edits of a material form (edits bound to the material fields, with their
// captions) under the three switches.
void EnableMaterialEdits(QWidget& form, const TBaustoffEingaben& eingaben);

class TfrmBaustoffDB : public TKatalogFenster<QWidget> {
    Q_OBJECT
public:
    // A top-level window of its own; owner: the main window, which finds it again.
    TfrmBaustoffDB(QWidget* owner, TData& data);
    ~TfrmBaustoffDB() override;

    QTabBar* tcVersion = nullptr;
    TDBEdit* dbedtBaustoff = nullptr;
    TDBLookupComboBox* dblcbLCAUUID = nullptr;   // primary process
    TDBLookupComboBox* dblcbLCAUUID2 = nullptr;  // secondary process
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
    void KopierenClick();

protected:
    void showEvent(QShowEvent* event) override;
    // The edit still in the controls and the material's life-cycle row go in first.
    void AenderungenUebernehmen() override;
    void Loslassen() override;

private:
    void MaterialAfterPost(TMemTable& table);

    TMemTable& m_lca;
    TDataSource* m_lcaSource = nullptr;
    TDataSource* m_qngSource = nullptr;
    TDataSetNotify m_oldAfterPost;
    TDataSetNotify m_oldLCANewRecord;
    int m_versionNr = 0;
};
