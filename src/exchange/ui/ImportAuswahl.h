#pragma once
// "Import Auswahl": the modal check tree in which the user picks the entries of an import file.
// The caller fills the nodes and shows the options it supports; the form knows nothing of the
// file or the project. Entries that exist in the project already are drawn in red; interior
// entries are selectable only with the interior option.

#include "exchange/SkizzarImport.h"

#include <QDialog>
#include <QModelIndex>
#include <QVector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeView;
class QWidget;
class TTreeModel;

class TfrmImportAuswahl : public QDialog {
    Q_OBJECT
public:
    // Columns of the tree, in order; the Boolean and key columns are hidden.
    enum TSpalte { colBezeichnung, colNutzung, colZone, colExists, colRoom, colInterior, colType, colGUID, colCount };

    explicit TfrmImportAuswahl(QWidget* owner);
    ~TfrmImportAuswahl() override;

    struct TEintrag {
        QString bezeichnung, nutzung, zone, room, type, guid;
        bool exists = false;
        bool interior = false;
    };
    // A checked node below parent (invalid: top level); an interior node starts disabled.
    QModelIndex AddNode(const QModelIndex& parent, const TEintrag& eintrag);
    // Fully checked; the mixed state reads as not checked.
    bool IsChecked(const QModelIndex& node) const;
    bool IsExisting(const QModelIndex& node) const;
    TTreeModel& Model() { return *m_model; }
    void SetColumnCaption(TSpalte column, const QString& caption);

    QPushButton* btnOK = nullptr;
    QPushButton* btnAbbruch = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnSelectNone = nullptr;
    QPushButton* btnExpand = nullptr;
    QPushButton* btnCollapse = nullptr;
    QTreeView* cxTreeList1 = nullptr;
    QCheckBox* cbReplace = nullptr;
    QCheckBox* cbRoomImport = nullptr;
    QCheckBox* cbInteriorImport = nullptr;
    QCheckBox* cbSegmentation = nullptr;
    QCheckBox* cbDeleteUnusedFaces = nullptr;
    QCheckBox* cbDeleteFaces = nullptr;
    QCheckBox* cbLightingImport = nullptr;
    QCheckBox* cbDoorsToWalls = nullptr;
    QCheckBox* cbUseRefNr = nullptr;

    void ButtonClick(QPushButton* sender);
    void cbDeleteFacesClick();
    void cbInteriorImportClick();

private:
    TTreeModel* m_model = nullptr;
    QVector<TEintrag> m_eintraege;  // by the node's value
};

// The building-model import's tree and options on the form; the chooser SkizzarImport calls.
TSkAuswahl SkizzarAuswahlDialog(QWidget* owner);
// The photo-survey import's tree on the form: the replace option only, names and keys alone.
TSkAuswahl FotoAuswahlDialog(QWidget* owner);
// The thermal-bridge import's list on the form: psi and length beside the names, replace and
// delete-all as options.
TSkAuswahl OstravinAuswahlDialog(QWidget* owner);
