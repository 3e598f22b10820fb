#pragma once
// "Erzeuger-Datenbank DIN 18599": the generator catalogue in a window of its own, with a grid of
// the entries, the entry's editor (type, function, name, kind, year, the inputs and value slots
// marked for the catalogue), "Suchen", "Kopieren", a navigator and the heat-pump data of an
// entry. While the window is open the catalogue's new-row and after-post handlers serve it.

#include "model/ui/KatalogFenster.h"
#include "services/AnlagenDB.h"

class QPushButton;
class TKatalogEintragAnzeige;

class TfrmAnlagenDB : public TKatalogFenster<QDialog> {
    Q_OBJECT
public:
    TfrmAnlagenDB(QWidget* owner, TData& data);
    ~TfrmAnlagenDB() override;

    TDBComboBox* TypCombo() const { return m_typ; }
    TDBComboBox* FunktionCombo() const { return m_funktion; }
    TKatalogEintragAnzeige* Entry() const { return m_entry; }
    QPushButton* COPButton() const { return m_cop; }
    TDBCheckBox* UseWPData() const { return m_useWPData; }
    const TKatalogZustand& Zustand() const { return m_zustand; }

    // Rebuilds the entry's editor; sender is the control that asked or nullptr.
    void Rebuild(QObject* sender = nullptr);
    void KindChosen(int subTyp);
    void KopierenClick();
    void COPClick();

protected:
    void Loslassen() override;

private:
    TDBComboBox* m_typ = nullptr;
    TDBComboBox* m_funktion = nullptr;
    TKatalogEintragAnzeige* m_entry = nullptr;
    QPushButton* m_cop = nullptr;
    TDBCheckBox* m_useWPData = nullptr;
    QWidget* m_kindPanel = nullptr;
    QWidget* m_usePanel = nullptr;
    TKatalogZustand m_zustand;
    TDataSetNotify m_oldNewRecord;
    TDataSetNotify m_oldAfterPost;
    bool m_rebuilding = false;
};
