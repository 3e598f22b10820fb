#pragma once
// "LCA/QNG Fensteraufbau": the life-cycle positions of one window build-up, in a project
// (QNGFPositions, filtered to the build-up by the caller) or in the window catalogue
// (FensterQNG.adt, the detail rows of the current catalogue window). While the dialog is
// shown its handlers are attached to the position table; they go when it closes.

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class TDataSource;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBNavigator;
class TField;
class TMemTable;

class TfrmLCAFenster : public QDialog {
    Q_OBJECT
public:
    // positions: the rows of the build-up; materials: the QNG process catalogue. In a project
    // newID gives row identities and aufbauID is the build-up's ID; in the catalogue aufbauGUID
    // is the catalogue window's GUID and newID is empty.
    struct TZiel {
        std::function<int()> newID;
        int aufbauID = 0;
        QString aufbauGUID;
    };
    TfrmLCAFenster(QWidget* owner, TMemTable& positions, TMemTable* materials, TZiel ziel);
    ~TfrmLCAFenster() override;

    // The factor's sheet button (Tag 40); unset, it is hidden.
    std::function<void(TMemTable& positions)> CallSpreadsheet;
    // A position was posted while the dialog was shown.
    bool Modified() const { return m_modified; }

    // The handlers attached to the position table.
    void QNGFPositionsNewRecord(TMemTable& t);
    void QNGFPositionsBeforePost(TMemTable& t);
    void QNGFPositionsGUIDChange(TField& f);
    void QNGFPositionsTypChange(TField& f);

    TDBGrid* Grid = nullptr;
    TDBNavigator* Navigator = nullptr;
    TDBEdit* dbedtID = nullptr;  // shown with the debug switch
    TDBComboBox* dbcbTyp = nullptr;
    TDBLookupComboBox* dblcbProzess = nullptr;
    TDBEdit* dbedtEinheit = nullptr;
    TDBEdit* dbedtFaktor = nullptr;
    TDBEdit* dbedtND = nullptr;
    TDBComboBox* dbcbMassCalculationMode = nullptr;
    TDBCheckBox* cbExistingLayer = nullptr;
    TDBCheckBox* cbIsCalculated = nullptr;
    QLabel* lblFaktor = nullptr;
    QLabel* lblBezug = nullptr;

    void done(int result) override;

private:
    void attach(bool on);
    void showRow();

    TMemTable& m_table;
    TMemTable* m_materials;
    TZiel m_ziel;
    TDataSource* m_source = nullptr;
    TDataSource* m_materialSource = nullptr;
    bool m_modified = false;
    bool m_attached = false;
    struct TSaved;
    std::unique_ptr<TSaved> m_saved;
};
