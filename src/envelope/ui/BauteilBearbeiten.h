#pragma once
// "Bauteilaufbau bearbeiten": the modal editor of one construction build-up, on the current row
// of a construction table: a project's constructions (mode 1) or the construction catalogue
// (mode 0). Every change recalculates the build-up and shows its results; closing stores the
// layers and the final U- and R-value in the row.

#include "envelope/BuildUpTables.h"
#include "envelope/LayerEditing.h"
#include "envelope/ui/BSTAbkuerzung.h"
#include "envelope/ui/LayerFrame.h"
#include "platform/db/MemTable.h"

#include <QDialog>
#include <QImage>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TData;
class TDataSource;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
struct TOptions;
class TfrmLexTree;

// The search tree over the construction catalogue: rows grouped by component type (numbers
// without a type under "Unbekannt"), filtered by category, found by name, shown with U.
void PrepareConstructionTree(TfrmLexTree& tree, TMemTable& catalogue, const TMemTable& types);

class TfrmBauteilBearbeiten : public QDialog, public ILayerFrameOwner {
    Q_OBJECT
public:
    // projectOptions: the owning project's options (mode 1), or none.
    TfrmBauteilBearbeiten(QWidget* owner, int lcaVersion, TMemTable& table, int mode, TData* data,
                          const TOptions* projectOptions = nullptr);
    ~TfrmBauteilBearbeiten() override;

    TBauteilEditorCore& Core() { return *m_core; }
    const QList<TLayerFrame*>& Frames() const { return m_frames; }
    TLayerFrame* ActiveFrame() const;
    int FrameCount() const { return int(m_frames.size()); }
    int CMFaktor() const { return m_cmFaktor; }

    // ILayerFrameOwner
    TLayerRows& LayerRows() override { return m_core->Layers; }
    const QStringList& BSTList() const override { return m_bstList; }
    double CurrentR0() const override { return m_core->BTD.R0; }
    const TMemTable* QNGProcesses() const override;
    QString LCAVersionName() const override;
    QString LCAVersionHint() const override;
    void FrameClicked(TLayerFrame* frame) override;
    void FrameChanged(TLayerFrame* frame) override;

    // The buttons.
    void btnNewLayerClick();
    void btnDeleteLayerClick();
    void btnInsertFrameClick();
    void btnLayerMoveClick(int direction);
    void btnThermBorderClick();
    void btnDeleteAllClick();
    void btnDatenbankClick();
    void btnKopieDBClick();
    void btnBeschreibungClick();
    void btnAutonameClick();
    void btnNeuerBaustoffClick();
    void dbbeDeltaUClick();
    void TypDBLookupComboChange();
    void KKorrChange();
    void CopyToClipboard();
    void PasteFromClipboard();
    // Rebuilds the rows from BSTMemo.
    void BSTMemoToFrames();
    void CalcKWert();
    // The material grid's double click on a material.
    void MaterialGridDoubleClick(const QString& guid, const QString& baustoff);

    QLineEdit* edtUWert = nullptr;
    QLineEdit* edtRWert = nullptr;
    QLineEdit* edtTauwasser = nullptr;
    QLineEdit* edtVerdunstung = nullptr;
    QLineEdit* edtTAV = nullptr;
    QLineEdit* edtPhase = nullptr;
    QLineEdit* edtGWP = nullptr;
    QLineEdit* edtPENRT = nullptr;
    QLabel* lblKorrektur = nullptr;
    QLabel* lblEinheit = nullptr;
    QLabel* Picture = nullptr;
    QComboBox* TypDBLookupCombo = nullptr;
    TDBComboBox* cbKategorie = nullptr;
    TDBEdit* dbedtName = nullptr;
    TDBEdit* dbedtRPauschal = nullptr;
    TDBEdit* dbbeDeltaU = nullptr;
    QScrollArea* sbLayers = nullptr;
    TDBGrid* MaterialGrid = nullptr;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void rebuildFrames();
    void showResults();
    void updateType();
    QPushButton* button(QWidget* parent, const char* name, const QString& caption);
    bool formCloseQuery();
    void formClose();

    TMemTable& m_table;
    int m_mode;
    TData* m_data;
    int m_cmFaktor = 1;
    TMemTable m_none{QStringLiteral("none")};
    std::unique_ptr<TDataLayerCatalogue> m_layerCat;
    std::unique_ptr<TCatalogueMaterials> m_materials;
    std::unique_ptr<TQNGMaterialTable> m_qng;
    std::unique_ptr<TBauteilEditorCore> m_core;
    std::unique_ptr<IBuildUpCanvas> m_canvas;
    TAbkuerzungDialog m_frage{this};
    TDataSource* m_source = nullptr;
    TDataSource* m_materialSource = nullptr;
    QVBoxLayout* m_layerLayout = nullptr;
    QList<TLayerFrame*> m_frames;
    QStringList m_bstList;
    QImage m_image;
    TDataSetNotify m_previousBeforePost;
    bool m_closed = false;
    bool m_shown = false;
};
