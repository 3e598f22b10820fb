#pragma once
// The page "Bericht" of the project window: the tree of the blocks a report of the project may
// hold, the grid of the active variant's report selection, the buttons and menus that compose
// it, and the bottom panel with the first page number and the saved selections.

#include "report/Bausteine.h"

#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TBerichtauswahl;
class TData;
class TDataSource;
class TDBGrid;
class TProjektDokument;

struct TBerichtSeitenUmgebung {
    std::function<TProjektDokument*()> Dokument;
    std::function<TData*()> Katalog;
    TDataSource* Bericht = nullptr;  // BerichtTabelle
    TDataSource* Projekt = nullptr;  // ProjektTabelle ("erste Seitennummer")
    TBerichtauswahl* Auswahl = nullptr;
    // A preview of one block for a variant.
    std::function<void(const QString& baustein, int variante)> Vorschau;
    // The chart (grafik) or table catalogue window, its catalogue positioned on the block.
    std::function<void(bool grafik, const QString& baustein)> KatalogFenster;
};

class TBerichtSeite : public QWidget {
    Q_OBJECT
public:
    TBerichtSeite(QWidget* parent, TBerichtSeitenUmgebung umgebung);

    QTreeWidget* srcList = nullptr;
    TDBGrid* Grid = nullptr;
    QComboBox* cbAuswahl = nullptr;
    QCheckBox* cbVorgabe = nullptr;

    // The files the dialogs give; tests set their own. Empty: cancelled.
    std::function<QString()> ChooseDatei, ChooseLaden, ChooseSpeichern;

    // Shown: the tree from the catalogues and the active variant, the saved selections.
    void BuildBausteinTree();
    void UpdateBerichtButtons();
    // A ribbon command of the page (btnPrjBericht...); false for another.
    bool RunCommand(const QString& name);

    // "Hinzufügen" and double click: the node into the selection.
    void AddNode(QTreeWidgetItem* node);
    // A node dropped on the grid, on the row target (NoRow: below the rows).
    void DropNode(QTreeWidgetItem* node, quint64 target);
    // A row dragged onto another.
    void MoveRow(quint64 dragged, quint64 target);
    void RemoveSelected();
    void ClearAll();
    void AddBerichtDatei();
    void EditBerichtBaustein();
    void FormatBerichtBaustein();
    void LoadClick();
    void SaveClick();
    void LoadSavedClick();
    // "Vorschau": the focused control, or the one named, decides.
    void VorschauClick(bool fromTree);

    QTreeWidgetItem* FindNode(const QString& caption) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBausteinKontext kontext(const TProjektDokument& doc) const;
    bool isGroup(const QTreeWidgetItem* node) const;
    QList<qint64> selectedIds() const;
    void changed();

    TBerichtSeitenUmgebung m_u;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_loadSaved = nullptr;
    QMenu* m_gridMenu = nullptr;
    QMenu* m_treeMenu = nullptr;
};
