#pragma once
// The profile catalogue window "Nutzungsprofile DIN V 18599": own profiles and those of the
// standard under tabs, the grid and the fields of the current profile. A top-level window that
// frees itself when it closes.

#include "model/datenmodul.h"
#include "model/ui/KatalogFenster.h"

class QTabBar;

class TfrmUserProfilesDB : public TKatalogFenster<QWidget> {
    Q_OBJECT
public:
    // A top-level window; parent (the main window) only finds it again.
    TfrmUserProfilesDB(QWidget* parent, TData& data);
    ~TfrmUserProfilesDB() override;

    QTabBar* Tabs() const { return m_tabs; }
    void btnKopierenClick();
    // The grid layout's file in the user's configuration folder.
    static QString LayoutFile();

protected:
    // The catalogue's handlers go back before the pending row is posted (see Loslassen).
    void AenderungenUebernehmen() override {}
    void Loslassen() override;

private:
    void tabChanged(int tab);
    void fieldChanged(int field);
    void focusName();

    TDataSetEvents m_previous;
    QTabBar* m_tabs = nullptr;
    TDBEdit* m_name = nullptr;
};
