#pragma once
// "Fenster-Datenbank": the window catalogue browsed and kept in a window of its own. The grid
// lists every catalogue window; the fields of the current one are edited beside it.

#include "model/ui/KatalogFenster.h"

class QPushButton;

class TfrmFensterDB : public TKatalogFenster<QWidget> {
    Q_OBJECT
public:
    // A top-level window of its own; owner: the main window, which finds it again.
    TfrmFensterDB(QWidget* owner, TData& data);
    ~TfrmFensterDB() override;

    QLabel* lblAnzahl = nullptr;  // the row count below the grid
    QPushButton* btnSuchen = nullptr;
    QPushButton* btnKopieren = nullptr;
    QPushButton* btnLCAFenster = nullptr;  // "LCA-Daten...": blue with positions, red without
    QPushButton* btnDrucken = nullptr;

    void btnKopierenClick();
    void btnLCAFensterClick();

private:
    void FensterDataSourceDataChange();
    bool HasPositions() const;
};
