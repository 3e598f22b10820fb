#pragma once
// The main window of the program: the ribbon, the project and editor windows as MDI children,
// the docked panels with their two preset layouts, the status bar, the recent files, and the
// state the whole program shares (completion flags of the start-up threads, the kernel).

#include "app/OpenProjectsRecord.h"
#include "app/RecentFiles.h"
#include "app/StartupThreads.h"
#include "app/UpdateCheck.h"
#include "calc/EventHandler.h"
#include "model/PrjTypes.h"
#include "project/LiveErgebnisse.h"
#include "project/ui/Projekt.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QDockWidget;
class TfrmEditor;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTextEdit;
class QTimer;
class TDataSource;
class TMessagePane;
class TRibbon;
class TfrmEinstellungen;
class TUndoStack;

class TfrmMain : public QMainWindow, public IHauptfenster {
    Q_OBJECT
    // F1 outside a project window: the topic of the active project's page; the start page
    // without a project.
    Q_PROPERTY(QString HelpKey READ HelpKey)
public:
    static constexpr int StatusPanelCount = 7;

    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Once, after the window exists: caption, formats, switches, the temporary folder, the
    // recent files, the bar customisation, the state without project.
    void InitMain();

    // Keeps the line for its owner (a project's document, nullptr for the program); when the
    // pane shows it, appends it and brings the panel into view. MOut calls it through the sink
    // the window installs, on the GUI thread.
    void MOut(const void* owner, int level, const QString& line);
    // The box "Kritischer Fehler"; the program ends when the event loop next runs.
    void TerminateOut(const QString& text);

    // Creates the settings form, which reads every setting; once, after the window exists.
    void CreateSettingsForm();
    TfrmEinstellungen* SettingsForm() const { return m_frmEinstellungen; }
    void btnOptionsOnClick();
    // Writes the active project's master-data results into the validation table.
    void btnValidierungClick();
    // The material catalogue as the material module of the thermal-bridge product.
    void btnExportBSTtoOstravin3Click();
    // "Klimakarte": the map of the climate regions, modally.
    void btnKlimaKarte2Click();
    QString HelpKey() const;
    // "Online-Update": the update check now; its result in a box. Nothing while one runs.
    void btnOnlineUpdateClick();
    // The publisher's web address of an online command, from the settings ("FAQURL", ... of
    // "Allgemein"); empty when the deployment sets none, and the command stays hidden.
    static QString OnlineAddress(const QString& command);
    // The catalogue window the button's Tag selects: the open ones of its class are brought up
    // (restored when minimised); else one is made once the catalogues are loaded. Another Tag
    // opens nothing.
    void OpenDBClick(int tag);
    void OpenCatalogueWindow(const QString& command) override;

    // --- Catalogue exchange ----------------------------------------------------------------
    // The export and import commands by name (btnExportBST, btnImportDBBaustoffe, ...).
    void DataExport(const QString& command);
    // The number of entries written.
    int DataImport(const QString& command);
    // "Datenübernahme aus der Vorversion".
    void mmDatenimportClick();
    // Chooses the file of an export (save) or import and the filter it was chosen with; empty:
    // cancelled. By default the file dialog; tests put their own.
    std::function<QString(const QString& title, const QString& filter, bool save, QString& chosenFilter)>
        ChooseExchangeFile;

    // --- Start-up threads ------------------------------------------------------------------
    void StartDatabaseThread(std::vector<TDatabaseStep> steps);
    // Starts the kernel thread with the factory (the kernel wrappers when none is given).
    void InitEngine(IKernelFactory* factory = nullptr);
    // Returns at once when no database thread was started (a window without catalogues).
    void WaitForDatabase()
    {
        if (m_databaseStarted)
            WaitForFlag(m_flags.bDatabaseLoaded);
    }
    void WaitForKernel() { WaitForFlag(m_flags.bKernelLoaded); }
    bool bDatabaseLoaded() const { return m_flags.bDatabaseLoaded.load(std::memory_order_acquire); }
    bool bKernelLoaded() const { return m_flags.bKernelLoaded.load(std::memory_order_acquire); }
    IKernel* Kernel() const { return m_kernel.get(); }
    // The kernel wrappers; nullptr before the kernel thread has stored them.
    TKernelWrappers* KernelWrappers() const { return dynamic_cast<TKernelWrappers*>(m_kernel.get()); }
    // Creates the event sink and connects it to the kernel's event source, once.
    void ConnectEventHandler();
    TEventHandler* EventSink() const { return m_EventSink.get(); }
    int32_t ConnectionToken() const { return m_ConnectionToken; }

    // --- Project windows -------------------------------------------------------------------
    void SetProjektFactory(IProjektFactory* factory);
    void NeuProjektWGClick() { NewProjekt(prjWG); }
    void NeuProjektNWGClick() { NewProjekt(prjNWG); }
    IMdiProjekt* NewProjekt(TPrjMode mode);
    IMdiProjekt* OpenProjekt(const QString& fileName);
    bool IsOpenProjekt(const QString& id) const;
    bool IsFileOpenInProjekt(const QString& fileName) const override;
    QString ReportLayout(bool office) const override;
    QString LastProjectFolder() const override;
    QList<IMdiProjekt*> Projekte() const;
    IMdiProjekt* ActiveProject() const override { return m_activeProject; }
    void SetActiveProject(IMdiProjekt* project) override;
    void SetButtonLinks(IMdiProjekt* project) override;
    // The ribbon's data navigator edits the table behind the active project's page.
    void GetActiveDataset() override;
    void SetActiveDataset(TMemTable* table);
    TMemTable* ActiveDataset() const { return m_activeDataset; }
    TDataSource* PrjNavigatorDataSource() const { return m_prjNavigatorDataSource; }
    void SetCommandEnabled(const QString& name, bool enabled) override;
    void SetCommandHint(const QString& name, const QString& hint) override;
    // "Rückgängig: ..." and "Wiederherstellen: ..." of the active project's history.
    void UpdateUndoHints(const TUndoStack& undo);
    QComboBox* VarNameCombo() override;
    void ShowRibbonTab(const QString& caption) override;
    bool TabbedMdi() const override;
    void ClearToolEdt() override;
    void ClearMessages(const TProjektDokument& project) override;
    // Empties the pane: the program's lines and the active project's.
    void ClearMessages();
    void SetLiveIndikator(TLiveIndikator which, double value) override;
    void SetPrefixZulQp(const QString& prefix) override;
    const TLiveAnzeige* UpdateLiveResultHints(TProjektDokument& doc, int aVar) override;
    // The live chart or table of the variant.
    void ShowLiveResults(TProjektDokument& doc, int aVar) override;
    // The indicator values the proof panels show (toolHt … Sonder2Status, PrefixZulQp).
    const TLiveIndikatoren& Indikatoren() const { return m_live.Indikatoren; }
    // What the result toolbar shows now.
    const TLiveAnzeige& LiveAnzeige() const { return m_live; }
    class TLiveResultsPanel* ResultsPanel() const { return m_pnlResults; }
    // The proof indicators of the "Nachweise" dock.
    class TNachweisePanel* NachweisePanel() const { return m_pnlGEG; }
    // The catalogue module the database thread fills; the project windows wait for it.
    void SetCatalogue(TData* data) { m_data = data; }
    TData* Catalogue() override;
    TKernelWrappers* Kernel() override;
    // The same; without one the user is told so and nullptr comes back.
    TData* LoadedCatalogue();
    void BackupTimerTimer();
    QMdiArea* MdiArea() const { return m_mdi; }
    bool bSkizzarImport = false;

    // --- Windows, panels, layouts ----------------------------------------------------------
    void btnWindowHorzOnClick();
    void btnWindowVertOnClick();
    void btnWindowCascadeOnClick();
    void SymboleanordnenMMClick();
    void btnWindowSelectOnClick();
    // "Liste aller Fenster": the project windows and the program's other open windows
    // (editors); an entry brings its window up.
    void FillWindowList(QMenu& menu);
    void SetTabbedMDI(bool tabbed);
    void btnLayoutDock1Click();
    void btnLayoutDock4Click();
    void btnResetGUIClick();
    // The bar customisation: which commands the quick-access bar carries.
    void btnConfigureToolbarClick();
    QStringList QuickAccessCommands() const;
    void SetQuickAccessCommands(const QStringList& names);
    void LiveTabZoom(int step);  // -1 smaller, +1 larger, 0 normal
    int LiveTabZoomValue() const { return m_liveTabZoom; }
    // The live chart and table panels with their selectors.
    class TLiveAnsicht* liveAnsicht();
    bool bDontSaveConfig = false;
    int MinFontSize = 9;
    int MaxFontSize = 12;

    // --- Clipboard of build-ups ------------------------------------------------------------
    void AddBauteilDataToClipboard(const QString& aJSONData);
    QString GetBauteilDataFromClipboard() const;

    // --- Recent files ----------------------------------------------------------------------
    TRecentFiles& RecentFiles() { return m_recentFiles; }
    void RefreshRecentFiles();
    void dxBarMRUListItemClick(int index);
    // An empty list gets the sample projects of the machine-wide data folder.
    void AddSampleProjects();

    // --- Opening files ---------------------------------------------------------------------
    // A ".prj" becomes a project window; an ".rtf" or ".adb" opens read-only in a viewer;
    // anything else is refused with its expanded name.
    void OpenFile(const QString& fileName);
    void OeffnenProjektMMClick();
    // "Editor Neu" and "Editor Öffnen...": an editor window of its own, empty or on the file
    // (null when the file cannot be read; the message pane says why).
    TfrmEditor* NewEditChild();
    TfrmEditor* OpenEditChild(const QString& fileName);
    // Files dropped on the window, in the order given; folders are ignored.
    void DropFiles(const QStringList& files);
    // Brings the window to the front, restored and shown.
    void RestoreRequest();
    // Runs once when the first event loop after the start-up turns (a modal one included):
    // drops recent files that are gone, then opens the command-line file.
    void PostProcessCmdLine();
    void UMProcessCmdLine();
    // When the previous run left its record of open projects (it ended abnormally), asks for
    // each project whose backup copy holds work its file lacks whether to open the copy; then
    // this run's record starts. Once per run, after the splash and before the command-line
    // file and the welcome dialog, so that neither comes between the questions.
    void OfferBackupCopies();
    const TOpenProjectsRecord& OpenProjectsRecord() const { return m_openProjects; }
    void BackupCopyWritten(const QString& projectFile) override { m_openProjects.BackupWritten(projectFile); }
    QString GetParamFileName() const;
    // The welcome dialog with the existing recent files; acts on its answer.
    void ShowWelcome();
    // The new-project chooser.
    void btnPNewClick();
    // Set while the splash is shown; opening a file hides it.
    QPointer<class TfrmSplashScreen> SplashScreen;

    static void GetWinVersion(int& major, int& minor);

    TRibbon* Ribbon() const { return m_ribbon; }
    QDockWidget* MessageDock() const { return m_dpMeldungen; }
    TMessagePane* MessagePane() const { return m_reMeldungen; }
    QDockWidget* Dock(const QString& objectName) const;
    QString StatusPanel(int index) const;
    void SetStatusPanel(int index, const QString& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildDocks();
    void arrangeBottom();
    void buildStatusBar();
    void wireCommands();
    void formClose();
    void loadLayout();
    void saveLayout();
    void loadToolbar();
    void saveToolbar();
    void tile(bool horizontal);
    void livePanelToggled(QDockWidget* dock, bool on);
    // The panel buttons of the ribbon with the panels they show.
    QList<QPair<QAction*, QDockWidget*>> livePanels() const;
    QList<QMdiSubWindow*> childrenBackToFront() const;
    void subWindowActivated(QMdiSubWindow* window);
    IMdiProjekt* addProjekt(IMdiProjekt* projekt);
    // The record of open projects follows the project windows and their files.
    void updateOpenProjects();
    // Creates a project window; what is reported meanwhile becomes its messages, or the
    // program's when no window came.
    IMdiProjekt* createProjekt(const std::function<IMdiProjekt*()>& create);
    // Whom a message sent now on the GUI thread concerns: the owner of its scope, else the
    // active project.
    const void* messageOwner() const;
    void openViewer(const QString& fileName);
    void navigate(const QString& command);
    void applyShortcuts();
    void UpdateCaptions();

    TRibbon* m_ribbon;
    QMdiArea* m_mdi;
    QDockWidget* m_dpMeldungen;
    TMessagePane* m_reMeldungen;
    QDockWidget* m_dpLiveTab;
    QTextEdit* m_WPRichTextTabelle;
    QDockWidget* m_dpLiveChart;
    QDockWidget* m_dpLiveResults;
    class TLiveResultsPanel* m_pnlResults = nullptr;
    TLiveAnzeige m_live;
    QDockWidget* m_dxDockPanelNachweise;
    class TNachweisePanel* m_pnlGEG = nullptr;
    std::array<QLabel*, StatusPanelCount> m_status{};
    TfrmEinstellungen* m_frmEinstellungen = nullptr;
    QPointer<TUpdateCheck> m_updateOnDemand;
    TStartupFlags m_flags;
    bool m_databaseStarted = false;
    std::unique_ptr<IKernel> m_kernel;
    std::unique_ptr<TEventHandler> m_EventSink;
    int32_t m_ConnectionToken = 0;
    std::unique_ptr<IKernelFactory> m_ownKernelFactory;
    bool m_engineStarted = false;
    std::unique_ptr<IProjektFactory> m_ownProjektFactory;
    IProjektFactory* m_projektFactory;
    IMdiProjekt* m_activeProject = nullptr;
    TMemTable* m_activeDataset = nullptr;
    TDataSource* m_prjNavigatorDataSource = nullptr;
    TData* m_data = nullptr;
    TRecentFiles m_recentFiles;
    TOpenProjectsRecord m_openProjects;
    QTimer* m_backupTimer;
    int m_liveTabZoom = 100;
    class TLiveAnsicht* m_liveAnsicht = nullptr;
    int m_ribbonLayout = 0;
    bool m_closing = false;
    bool m_destroying = false;
};
