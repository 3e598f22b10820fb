#pragma once
// The project window: one project in a page control of fourteen entry pages, the variant
// selector it fills, the ribbon commands it carries while it is the active window. Its data and
// rules live in the document and the page rules beside it; the window applies them.

#include "model/AfterPost.h"
#include "model/ModifiedTimer.h"
#include "model/PrjTypes.h"
#include "model/ProjektDateiDienste.h"
#include "model/ProjektHooks.h"
#include "model/TabellenRegeln.h"
#include "model/Undo.h"
#include "project/ProjektSeiten.h"
#include "project/VariantenWechsel.h"
#include "project/ui/KomponentenDienste.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TData;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TMemTable;
class TProjektDatei;
class TProjektDokument;
class TPrjTables2;
class TVariantenKommandos;

// The message of a command whose part of the program is still to come.
extern const QString NichtVerfuegbarText;

// What the main window needs of a project window.
class IMdiProjekt {
public:
    virtual ~IMdiProjekt() = default;
    virtual QWidget* Widget() = 0;
    virtual TProjektDokument& Dokument() = 0;
    // The save question; false keeps the window open. Closing afterwards asks no more.
    virtual bool FormCloseQuery() = 0;
    // The program did not close after all: the next close asks again.
    virtual void ResetCloseQuery() = 0;
    // The backup copy is written at the next page change.
    virtual void SetBackupTimerFlag() = 0;
    // Receives the project's file when the window closes, for the recent-files list.
    virtual void SetRecentFileHandler(std::function<void(const QString&)> handler) = 0;
    // The table of the active variant behind the page shown, for the ribbon's data navigator.
    virtual TMemTable* ActiveDataset() { return nullptr; }
    // The project-entry buttons the page shown enables.
    virtual QMap<QString, bool> PageButtons() { return {}; }
    // A ribbon command of the project (a name of ProjectCommandNames); false when the window has
    // no handler for it.
    virtual bool RunCommand(const QString& name) { (void)name; return false; }
    // The ribbon's variant selector changed to the name.
    virtual void VarNameChanged(const QString& name) { (void)name; }
    // Fills the ribbon's variant selector from the registry.
    virtual void UpdateVarCombo() {}
    // The window became the main window's active project: page buttons, button panels, the
    // variant selector.
    virtual void Activated() {}
    // The window's own activation: its size limits follow the tabbed-window setting. Run again
    // for every window after the settings changed.
    virtual void FormActivate() {}
};

// What a project window needs of the main window.
class IHauptfenster {
public:
    virtual ~IHauptfenster() = default;
    virtual void SetActiveProject(IMdiProjekt* project) = 0;
    virtual IMdiProjekt* ActiveProject() const = 0;
    // The ribbon state of the project (or of none).
    virtual void SetButtonLinks(IMdiProjekt* project) = 0;
    // The data navigator follows the table of the active project's page.
    virtual void GetActiveDataset() = 0;
    virtual void SetCommandEnabled(const QString& name, bool enabled) = 0;
    // The variant selector "aktuelle Variante" of the ribbon.
    virtual QComboBox* VarNameCombo() = 0;
    // "Start", "Bearbeiten", "Ausgabe", ...: made visible and active.
    virtual void ShowRibbonTab(const QString& caption) = 0;
    virtual bool TabbedMdi() const = 0;
    virtual void SetStatusPanel(int panel, const QString& text) = 0;
    // The live value fields and the message pane, emptied when a project window closes.
    virtual void ClearToolEdt() = 0;
    virtual void ClearMessages() = 0;
    // The catalogue module once the database thread has loaded it; nullptr without one.
    virtual TData* Catalogue() = 0;
    // Whether a project window holds the file, compared by canonical path as opening does.
    virtual bool IsFileOpenInProjekt(const QString& fileName) const = 0;
};

// Creates the project windows of "Neu" and of opening a file.
class IProjektFactory {
public:
    virtual ~IProjektFactory() = default;
    virtual IMdiProjekt* CreateProjekt(QWidget* owner, bool skizzarImport, TPrjMode mode, const QString& tempDir) = 0;
    // Nothing when the file was refused or could not be read; the user has been told then.
    virtual IMdiProjekt* OpenProjekt(QWidget* owner, const QString& fileName) = 0;
};

class TfrmProjekt : public QWidget,
                    public IMdiProjekt,
                    public IProjektDateiFenster,
                    public IProjektFenster,
                    public IUndoFenster,
                    public IVariantenFenster,
                    public ITabellenFenster,
                    public IAfterPostFenster,
                    public IProjektSeiten {
    Q_OBJECT
public:
    // An empty window; Adopt gives it its project. main may be nullptr (tests of the window
    // alone); owner is the main window's widget.
    TfrmProjekt(IHauptfenster* main, QWidget* owner);
    ~TfrmProjekt() override;

    // Takes the document and its file, wires the rules, shows the master data.
    void Adopt(std::unique_ptr<TProjektDokument> doc, std::unique_ptr<TProjektDatei> datei);
    TProjektDatei& Datei() { return *m_datei; }
    TVariantenWechsel& Wechsel() { return *m_wechsel; }
    TTabellenRegeln& Regeln() { return *m_regeln; }
    TVariantenKommandos& VarKommandos() { return *m_varKommandos; }
    // Variants came, went or were renamed or reordered: the selector, the reference-variant list
    // and the tip items follow.
    void VariantListsChanged();
    void SetCalcNavigator(ICalcNavigator* calc);
    // A calculation of the window's own, which it keeps until it closes.
    void AdoptCalcNavigator(std::unique_ptr<ICalcNavigator> calc);

    // --- IMdiProjekt -------------------------------------------------------------------------
    QWidget* Widget() override { return this; }
    TProjektDokument& Dokument() override { return *m_doc; }
    bool FormCloseQuery() override;
    void ResetCloseQuery() override { m_closeAnswered = false; }
    void SetBackupTimerFlag() override;
    void SetRecentFileHandler(std::function<void(const QString&)> handler) override
    {
        m_recentFile = std::move(handler);
    }
    TMemTable* ActiveDataset() override;
    QMap<QString, bool> PageButtons() override;
    bool RunCommand(const QString& name) override;
    void VarNameChanged(const QString& name) override;
    void UpdateVarCombo() override;
    void Activated() override;
    void FormActivate() override;

    // --- Pages -------------------------------------------------------------------------------
    QTabWidget* pcProjekt() const { return m_pcProjekt; }
    QTabWidget* pcBauteil() const { return m_pcBauteil; }
    QTabWidget* pcFenster() const { return m_pcFenster; }
    TSeitenLage Lage() const;
    // Switches the page as a click on its tab does: false when leaving the page was refused.
    bool SetActivePage(int page);
    bool SetSubPage(QTabWidget* control, int sub);
    // The grid view by name ("GridFensterDBTableView"), the data source by name.
    TDBGrid* Grid(const QString& name) const;
    TDataSource* Source(const QString& name) const;
    void UnbindGridDataSources() override;
    void BindGridDataSources() override;
    // The master-data or variant state of the controls.
    void UpdateVariantControls() override;
    void EnableOekoControls(bool stammdaten);
    // The main window's project-entry buttons for the page shown.
    void SetMainFormBtns();
    // The eight entry commands of the ribbon.
    void RunNavigator(TNavigatorOp op);
    // "Fenster zuordnen": the windows of the current element.
    void FenstZuordBitBtnClick();
    // The help context of the page shown.
    int HelpContext() const { return m_helpContext; }
    // The shift state of the last key event.
    bool IsShiftState = false;

    // --- The project file's side of the window -------------------------------------------------
    bool AskProjectFileName(const QString& startFolder, QString& fileName) override;
    void ProcessMessages() override;
    void ProjectFileRead() override;
    void SetCaption(const QString& caption) override;
    void SetWindowListName(const QString& name) override;
    void AddRecentFile(const QString& fileName) override;
    void ProjectClosing() override;

    // --- IProjektFenster ---------------------------------------------------------------------
    bool WaitCursor() const override { return m_waitCursor; }
    void SetWaitCursor(bool wait) override;
    void SetSaveButtonsEnabled(bool enabled) override;
    void SetStatusPanelText(int panel, const QString& text) override;

    // --- IUndoFenster ------------------------------------------------------------------------
    void SetUndoEnabled(bool enabled) override;
    void SetRedoEnabled(bool enabled) override;
    void RebindGrids() override { BindGridDataSources(); }
    void ShowUndoPage(TUndoPage page) override;

    // --- IVariantenFenster -------------------------------------------------------------------
    void RunPageChange() override;
    void SaveBerichtVorgabe() override;
    void FillVarCombo(const QStringList& names, const QList<bool>& active, int selected) override;
    void SelectVarName(const QString& name) override;
    void ShowCaption(const QString& pathWithoutExtension, const QString& varName) override;
    void RebindDataSources(TPrjTables2& set) override;
    void SortTableOnSortInfo(TMemTable& table, const QString& gridName) override;
    void SetN50Enabled(bool enabled) override;
    void ApplyProjectLockControls(bool locked) override;
    void ModifiedEvent() override;
    void AfterScroll(TMemTable& table) override;
    void LinkRibbonDataset() override;
    bool ChooseVariant(int active, const QStringList& names, int& chosen) override;

    // --- ITabellenFenster --------------------------------------------------------------------
    QList<int> SelectedIDs(int tag) override;
    void GridCheckFocusedRow(int tag) override;
    void SetTypFunktionEnabled(bool) override {}
    void ShowTypPage00() override {}
    bool AufbauFlaecheVisible() override { return false; }
    QString AufbauFlaecheText() override { return {}; }
    void SonnenschutzChange() override {}
    int EnergieTab() override { return 0; }
    bool AutomaticCircuitFocused() override { return false; }
    bool PageShown(TProjektSeite page) override;

    // --- IProjektSeiten ----------------------------------------------------------------------
    void RefreshBuildingDifferenceMarks() override {}
    void UpdateDependentStates() override {}
    void SetWBZuschlagText(const QString&) override {}
    void EnableEconomics() override;
    void RecalcGeometryFromStoreys() override {}
    QString ControlText(const QString& control) override;
    int ControlItemIndex(const QString&) override { return -1; }
    bool LookupOrtsname(const QString&, QString&) override { return false; }

    // Set while the window is being filled or is to be closed: no save question, no recent-files
    // entry, no activation handling.
    bool CloseFlag = true;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void buildPages();
    QWidget* buildPage(int page);
    TDBGrid* addGrid(QWidget* parent, const QString& name, const QVector<struct TGridColumn>& columns);
    QWidget* variantPanel(QWidget* parent, const QString& name, const QString& text);
    TDataSource* addSource(const QString& name);
    void bindProjectSources();
    void pcProjektChanged(int index);
    void subPageChanged(QTabWidget* control, int index);
    bool postBeforeLeaving();
    void pageEntered();
    void applyTippItems();
    void wheelOnScrollBox(QScrollArea* box, int delta);
    void formClose();
    IHauptfenster* main() const { return m_main; }
    bool isActiveProject() const;
    TPrjTables2* activeSet() const;
    void fillReferenzList();

    IHauptfenster* m_main;
    std::unique_ptr<ICalcNavigator> m_ownCalc;  // goes after the document that calls it
    std::unique_ptr<TProjektDokument> m_doc;
    std::unique_ptr<TProjektDatei> m_datei;
    TKomponentenDienste m_komponenten;
    std::unique_ptr<TTabellenRegeln> m_regeln;
    std::unique_ptr<TAfterPost> m_afterPost;
    std::unique_ptr<TModifiedTimer> m_modifiedTimer;
    std::unique_ptr<TVariantenWechsel> m_wechsel;
    std::unique_ptr<TVariantenKommandos> m_varKommandos;

    QTabWidget* m_pcProjekt = nullptr;
    QTabWidget* m_pcBauteil = nullptr;
    QTabWidget* m_pcFenster = nullptr;
    QTabWidget* m_pcZonen = nullptr;
    QHash<QString, TDataSource*> m_sources;
    QHash<QString, TDBGrid*> m_grids;
    QList<QWidget*> m_buttonPanels;
    QList<QScrollArea*> m_scrollBoxes;
    QLabel* m_lblGebaudeHinweis = nullptr;
    QGroupBox* m_gbOekoStammdaten = nullptr;
    QGroupBox* m_gbOekoVariante = nullptr;
    QList<QComboBox*> m_tippCombos;
    int m_currentPage = 0;
    int m_currentSub[2] = {0, 0};
    int m_helpContext = 0;
    bool m_switchingPage = false;
    bool m_waitCursor = false;
    std::function<void(const QString&)> m_recentFile;
    bool m_closeAnswered = false;
    bool m_closed = false;
};

class TProjektFactory : public IProjektFactory {
public:
    explicit TProjektFactory(IHauptfenster* main = nullptr) : m_main(main) {}
    IMdiProjekt* CreateProjekt(QWidget* owner, bool skizzarImport, TPrjMode mode, const QString& tempDir) override;
    IMdiProjekt* OpenProjekt(QWidget* owner, const QString& fileName) override;
    // Calculations of the windows created from now on (tests install a recording one).
    void SetCalcNavigator(ICalcNavigator* calc) { m_calc = calc; }
    // Without such a one, each window gets the calculation this makes for its document.
    using TCalcNavigatorMaker = std::function<std::unique_ptr<ICalcNavigator>(TProjektDokument&)>;
    void SetCalcNavigatorMaker(TCalcNavigatorMaker maker) { m_calcMaker = std::move(maker); }

private:
    // The project's climates and the window's calculation, before the window takes the project.
    void Prepare(TfrmProjekt& window, TProjektDokument& doc) const;

    IHauptfenster* m_main;
    ICalcNavigator* m_calc = nullptr;
    TCalcNavigatorMaker m_calcMaker;
};
