#pragma once
// "Energieträger - Daten": the energy prices, increases and standing charges of the project's
// carriers, bound to the project row; and the tariff catalogue "Tarif" with its two modes, the
// catalogue window of its own (0) and the choice of a tariff set for the project (1).

#include "model/ui/KatalogFenster.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class TData;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TMemTable;
struct TOekoDaten;

class TfrmTarife : public QDialog {
    Q_OBJECT
public:
    // projekt is the project row; oeko the active variant's economy record (the CO2 factors of
    // the hints); catalogue may be nullptr while the catalogues load.
    TfrmTarife(QWidget* owner, TMemTable& projekt, const TOekoDaten& oeko, TData* catalogue);
    ~TfrmTarife() override;

    QScrollBar* GewichtungScrollBar = nullptr;
    TDBEdit* GewichtungNTDBEdit = nullptr;
    QLineEdit* GewichtungHTEdit = nullptr;
    QPushButton* HoleWerteEnergieBitBtn = nullptr;
    QPushButton* btnOK = nullptr;

    void GewichtungScrollBarChange(int position);
    void GewichtungExit();
    void HoleWerteEnergieBitBtnClick();
    // Opens the catalogue in mode 1 (tests replace it).
    std::function<bool(TfrmTarife&, TData&)> WaehleTarif;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TMemTable& m_projekt;
    TData* m_catalogue;
    TDataSource* m_source = nullptr;
};

class TfrmTarifDB : public TKatalogFenster<QDialog> {
    Q_OBJECT
public:
    enum TMode : unsigned short { mdKatalog = 0, mdAuswahl = 1 };
    TfrmTarifDB(QWidget* owner, TData& data, TMode mode);
    ~TfrmTarifDB() override;

    TMode Mode;
    TDBEdit* dbedtBezeichnung = nullptr;
    QPushButton* btnSuchen = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAbbruch = nullptr;

    TMemTable& Tabelle() const { return m_table; }
    // The frame's search; then the name takes the focus.
    void btnSuchenClick();

protected:
    void done(int result) override;
    void Loslassen() override;

private:
    bool m_readOnlyBefore = false;
};

#include <functional>
