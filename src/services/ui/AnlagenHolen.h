#pragma once
// The generator catalogue's entry as both catalogue windows show it (the kind list, the inputs
// and value slots marked for the catalogue), and the fetch dialog that takes an entry into the
// current systems row: a grid of the catalogue entries of the row's type, the entry, "Suchen",
// "OK" (result 1) and "Abbruch" (result 2).

#include "services/AnlagenDB.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class TData;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TMemTable;

class TKatalogEintragAnzeige : public QWidget {
    Q_OBJECT
public:
    explicit TKatalogEintragAnzeige(QWidget* parent = nullptr);

    // Shows the state with its controls bound to the catalogue.
    void Apply(const TKatalogZustand& zustand, TDataSource* katalog);
    QComboBox* KindList() const { return m_kinds; }
    QWidget* InputPanel() const { return m_inputs; }
    QLabel* SlotCaption(int k) const { return m_captions[size_t(k)]; }
    TDBEdit* SlotValue(int k) const { return m_values[size_t(k)]; }
    QWidget* SlotPanel(int k) const { return m_panels[size_t(k)]; }

Q_SIGNALS:
    void kindChosen(int subTyp);

private:
    QLabel* m_heading = nullptr;
    QComboBox* m_kinds = nullptr;
    QLabel* m_info = nullptr;
    QPointer<QWidget> m_inputs;
    QWidget* m_inputHost = nullptr;
    std::array<QWidget*, 12> m_panels{};
    std::array<QLabel*, 12> m_captions{};
    std::array<TDBEdit*, 12> m_values{};
};

// "Suchen": the search tree over the catalogue, grouped by type; the catalogue stands on the
// chosen entry after OK.
void SearchGeneratorCatalogue(QWidget* parent, TMemTable& katalog);
// The type names of the catalogue's grid and search tree by Typ 0 to 4.
QStringList KatalogTypRoots();

class TfrmAnlagenHolen : public QDialog {
    Q_OBJECT
public:
    // energie: the systems row's data source; its Typ filters the catalogue.
    TfrmAnlagenHolen(TData& data, TDataSource* energie, QWidget* parent = nullptr);
    ~TfrmAnlagenHolen() override;

    TDBGrid* Grid() const { return m_grid; }
    TKatalogEintragAnzeige* Entry() const { return m_entry; }
    const TKatalogZustand& Zustand() const { return m_zustand; }
    void ShowEntry();

private:
    TData& m_data;
    TMemTable& m_katalog;
    TDataSource* m_source = nullptr;
    TDBGrid* m_grid = nullptr;
    TKatalogEintragAnzeige* m_entry = nullptr;
    TKatalogZustand m_zustand;
    int m_typ = 0;
    QString m_shownName;
    bool m_showing = false;
};
