#pragma once
// "Fenster-Datenbank": the window catalogue browsed and kept in a window of its own. The grid
// lists every catalogue window; the fields of the current one are edited beside it.

#include <QWidget>

class QLabel;
class QPushButton;
class TData;
class TDataSource;
class TDBGrid;
class TMemTable;

class TfrmFensterDB : public QWidget {
    Q_OBJECT
public:
    // A top-level window of its own; owner: the main window, which finds it again.
    TfrmFensterDB(QWidget* owner, TData& data);
    ~TfrmFensterDB() override;

    TDBGrid* Grid = nullptr;
    QLabel* lblAnzahl = nullptr;  // the row count below the grid
    QPushButton* btnSuchen = nullptr;
    QPushButton* btnKopieren = nullptr;
    QPushButton* btnLCAFenster = nullptr;  // "LCA-Daten...": blue with positions, red without
    QPushButton* btnDrucken = nullptr;

    void btnSuchenClick();
    void btnKopierenClick();
    // The preview of the grid as shown.
    void btnDruckenClick();
    void btnLCAFensterClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FensterDataSourceDataChange();
    bool HasPositions() const;
    void FormClose();

    TData& m_data;
    TMemTable& m_table;
    TDataSource* m_source = nullptr;
    bool m_closed = false;
};
