/*
 * Builds the main window and ties its parts together: ribbon commands, project windows in the MDI
 * area, dock panels, status bar and start-up threads. Commands come from the table Kommandos(),
 * and wireCommands turns each entry's handler kind into a connection. SetActiveProject is the hub
 * for a change of project: messages, data navigator, button states, captions and live results
 * follow from it. Kernel and catalogues are loaded by threads, so Kernel and Catalogue wait for
 * these before handing anything out. Closing asks every project first, then saves the state and
 * shuts the kernel down.
 */
#include "app/ui/Main.h"

#include "app/ui/Stammdaten.h"
#include "calc/Stammdaten.h"

#include "results/ui/Karte.h"
#include "results/ui/SondernachweisDB.h"
#include "report/ui/BausteinDB.h"
#include "report/charts/ui/ChartRenderer.h"
#include "report/charts/ui/GrafikDB.h"
#include "report/ui/TabellenDB.h"
#include "results/OekonomieSchritt.h"
#include "results/ui/LiveAnsicht.h"

#include "platform/widgets/BauteilClipboard.h"
#include "app/Einstell.h"
#include "app/ui/LiveResultsPanel.h"
#include "app/ui/Nachweise.h"
#include "calc/GEGErgebnisse.h"
#include "calc/PipelineSchritte.h"
#include "calc/Validierung.h"
#include "roadmap/lca/LCASchritte.h"
#include "app/ui/Einstell.h"
#include "app/ui/MainRibbon.h"
#include "app/ui/MessagePane.h"
#include "app/ui/Startup.h"
#include "model/ProjektDokument.h"
#include "model/datenmodul.h"
#include "project/Kommandos.h"
#include "project/RibbonZustand.h"
#include "model/Undo.h"
#include "platform/widgets/DataSource.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "envelope/ui/BaustoffDB.h"
#include "exchange/MaterialXml.h"
#include "envelope/ui/BauteilDB.h"
#include "envelope/ui/FensterDB.h"
#include "envelope/ui/WBDB.h"
#include "results/ui/Tarife.h"
#include "services/ui/AnlagenDB.h"
#include "project/ui/Kosten.h"
#include "report/ui/LiveTabelle.h"
#include "roadmap/ui/LCADialoge.h"
#include "roadmap/ui/QNGDB.h"
#include "platform/os/Settings.h"
#include "platform/os/SettingsStore.h"
#include "platform/os/TextCodec.h"
#include "platform/os/UrlHandler.h"
#include "platform/widgets/FensterListe.h"
#include "platform/widgets/Hilfe.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/Ribbon.h"
#include "platform/office/RtfReader.h"
#include "platform/os/Version.h"
#include "zones/ui/UserProfilesDB.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include "report/ui/Editor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QProcess>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QOperatingSystemVersion>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// These names are appended to UserConfigPath without a separator, so that path has to end in one.
const QString LayoutFile = QStringLiteral("Layout.dat");
const QString Toolbar1File = QStringLiteral("Toolbar1.dat");
const QString Toolbar2File = QStringLiteral("Toolbar2.dat");
const QString RibbonIniFile = QStringLiteral("ribbon.ini");
const QString PanelsIniFile = QStringLiteral("panels.ini");
const QString MRUListFile = QStringLiteral("MRUList.dat");
const QString OpenProjectsFile = QStringLiteral("OffeneProjekte.json");
// Raised whenever the set of docks changes, so that an older layout file is not applied.
constexpr int LayoutVersion = 1;

// Commands whose windows, files or addresses other parts of the program bring; until then
// they stay disabled rather than do nothing.
QDockWidget* NewDock(QMainWindow* owner, const QString& name, const QString& caption, QWidget* content)
{
    auto* dock = new QDockWidget(caption, owner);
    // Qt's saveState and restoreState identify a dock by its object name, and Dock() searches for
    // it. After a rename the stored position of the dock no longer applies.
    dock->setObjectName(name);
    content->setParent(dock);
    dock->setWidget(content);
    return dock;
}

QWidget* Placeholder(const QString& name)
{
    auto* w = new QWidget;
    w->setObjectName(name);
    // The bare widget has no size hint of its own; the minimum keeps its dock from shrinking to
    // nothing.
    w->setMinimumSize(120, 60);
    return w;
}

} // namespace

// The order of the steps matters. The ribbon exists before the docks, because their event filter
// reads a ribbon action. The docks exist before wireCommands, which pairs them with their buttons,
// and before loadLayout, since Qt can restore only docks that are already there. InitMain does the
// second part of the setup.
TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), m_openProjects(AppPaths().UserConfigPath + OpenProjectsFile)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("QIV Trivelmoranda 2027"));
    resize(1200, 800);
    // Reports and the chart catalogue draw their charts through Qt Charts.
    TChartRenderer::Install();
    // The pipelines' economics steps are the results' own.
    InstallOekonomieSchritte();
    // The construction editor and the window catalogue open the life-cycle dialogs.
    InstallLCADialoge();
    // The live view's table is written by the report's table engine.
    InstallLiveTabelle();
    auto factory = std::make_unique<TProjektFactory>(this);
    // Catalogue, kernel and event sink are passed as functions rather than as pointers, so they
    // can be asked for after the project was created, when the start-up threads have finished.
    factory->SetCalcNavigatorMaker([this](TProjektDokument& doc) -> std::unique_ptr<ICalcNavigator> {
        auto kernel = [this]() -> TKernelWrappers* {
            // The first kernel call waits for the start-up thread, which hands the kernel over
            // before it sets the flag.
            if (m_engineStarted)
                WaitForKernel();
            TKernelWrappers* k = bKernelLoaded() ? KernelWrappers() : nullptr;
            // A data file the user changed is read at the next calculation.
            if (k)
                RefreshKernelTables(*k);
            return k;
        };
        auto pipeline = MakeCalcPipeline(doc, [this] { return Catalogue(); }, kernel, [this] { return EventSink(); });
        // The cast relies on MakeCalcPipeline building its steps as TPipelineSchritte; a pipeline
        // with other steps must not get here.
        InstallLCASchritte(static_cast<TPipelineSchritte&>(pipeline->Steps()), doc, [this] { return Catalogue(); });
        return pipeline;
    });
    m_ownProjektFactory = std::move(factory);
    m_prjNavigatorDataSource = new TDataSource(this);
    m_prjNavigatorDataSource->setObjectName(QStringLiteral("PrjNavigatorDataSource"));
    // The built-in factory is the default. SetProjektFactory can put another in its place and
    // returns to this one when given null.
    m_projektFactory = m_ownProjektFactory.get();

    AppPaths().CreateUserFolders();

    m_ribbon = new TRibbon(this);
    BuildMainRibbon(*m_ribbon);
    InstallHelpKey();
    setMenuWidget(m_ribbon);

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    m_mdi->setTabsClosable(true);
    m_mdi->setTabsMovable(true);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &TfrmMain::subWindowActivated);

    buildDocks();
    buildStatusBar();
    wireCommands();
    setAcceptDrops(true);

    m_backupTimer = new QTimer(this);
    // One minute in milliseconds, valid until OnBackupInterval reports another value.
    m_backupTimer->setInterval(60000);
    connect(m_backupTimer, &QTimer::timeout, this, &TfrmMain::BackupTimerTimer);
    m_backupTimer->start();

    Einstellungen().OnTabbedMDI = [this](bool tabbed) { SetTabbedMDI(tabbed); };
    // Zero and negative values are ignored and the timer keeps its pace; a QTimer with interval 0
    // would fire on every pass of the event loop.
    Einstellungen().OnBackupInterval = [this](int ms) {
        if (ms > 0)
            m_backupTimer->setInterval(ms);
    };

    RestoreFormPlacement(*this, QStringLiteral("Main"));
    loadLayout();
    m_ribbon->SetActiveTab(QStringLiteral("dxRibbonTabDatei"));
    bDontSaveConfig = false;

    // Worker threads report too; their lines are appended on the GUI thread, in order.
    QPointer<TfrmMain> self(this);
    // The sinks are program-wide and may be called from other threads, so they hold the window
    // through a QPointer, which becomes null when the window is destroyed. The queued lambdas test
    // it once more, because the window can go between posting and running.
    SetMOutSink([self](int level, const QString& line) {
        if (!self)
            return;
        if (QThread::currentThread() == self->thread()) {
            self->MOut(self->messageOwner(), level, line);
        } else {
            // A worker's line is the program's unless the worker works for one project.
            const void* owner = MOutOwner();
            QMetaObject::invokeMethod(
                self.data(), [self, owner, level, line] { if (self) self->MOut(owner, level, line); },
                Qt::QueuedConnection);
        }
    });
    // A data file the user changed counts for every variant calculated with it: all of them
    // calculate again.
    SetStammdatenBeobachter([self](const TStammdatei&) {
        if (!self)
            return;
        for (IMdiProjekt* p : self->Projekte())
            p->Dokument().VarIsDirty.fill(true);
    });
    // An error message marks the project it concerns, else the active one: its next
    // calculation is a full one.
    SetCalcErrorHook([self] {
        if (!self || QThread::currentThread() != self->thread())
            return;
        // The active project is the fallback; the loop replaces it when a document matches the
        // owner of the message. While createProjekt runs, the owner is a temporary key that
        // matches no document, so the mark then falls on the active project.
        IMdiProjekt* marked = self->ActiveProject();
        for (IMdiProjekt* p : self->Projekte())
            if (&p->Dokument() == self->messageOwner())
                marked = p;
        if (marked)
            marked->Dokument().bHasPreviousCalcError = true;
    });
    SetTerminateSink([self](const QString& text) {
        if (!self)
            return;
        if (QThread::currentThread() == self->thread())
            self->TerminateOut(text);
        else
            QMetaObject::invokeMethod(self.data(), [self, text] { if (self) self->TerminateOut(text); },
                                      Qt::QueuedConnection);
    });
}

TfrmMain::~TfrmMain()
{
    // The threads may still report into this window; they end first.
    TStartupThread::WaitForAll();
    // formClose resets m_EventSink after disconnecting, so a window that was closed in the normal
    // way does not disconnect a second time here.
    if (TKernelWrappers* kernel = KernelWrappers(); kernel && m_EventSink && kernel->m_EventHandling)
        kernel->m_EventHandling->Disconnect(m_ConnectionToken);
    // The sub-windows are deleted by hand while this object is still complete. Their destroyed
    // handlers call SetActiveProject, which works on the ribbon, the panels and m_live; the
    // QWidget destructor would delete the windows only after those members were gone. m_destroying
    // keeps UpdateCaptions and updateOpenProjects out of it.
    const QList<QMdiSubWindow*> children = m_mdi->subWindowList();
    m_destroying = true;
    for (QMdiSubWindow* child : children)
        delete child;
    if (qApp)
        qApp->removeEventFilter(this);
    // These hooks belong to the program, not to the window, and their lambdas refer to it. They
    // are emptied so that nothing calls into a window that no longer exists.
    Einstellungen().OnTabbedMDI = {};
    Einstellungen().OnBackupInterval = {};
    SetMOutSink({});
    SetStammdatenBeobachter({});
    SetCalcErrorHook({});
    SetTerminateSink({});
}

void TfrmMain::buildDocks()
{
    // The docks are only created here; arrangeBottom at the end places them, and loadLayout may
    // then move them to where the user had them.
    m_reMeldungen = new TMessagePane;
    connect(m_reMeldungen, &TMessagePane::WerteEintragen, this, [this] { ShowStammdaten(this); });
    m_dpMeldungen = NewDock(this, QStringLiteral("dpMeldungen"), QStringLiteral("Meldungen"), m_reMeldungen);
    m_WPRichTextTabelle = new QTextEdit;
    m_WPRichTextTabelle->setObjectName(QStringLiteral("WPRichTextTabelle"));
    m_WPRichTextTabelle->setReadOnly(true);
    m_dpLiveTab = NewDock(this, QStringLiteral("dpLiveTab"), QStringLiteral("LiveTab"), m_WPRichTextTabelle);
    m_dpLiveChart =
        NewDock(this, QStringLiteral("dpLiveChart"), QStringLiteral("LiveChart"), Placeholder(QStringLiteral("LiveChart")));
    m_pnlResults = new TLiveResultsPanel;
    m_dpLiveResults = NewDock(this, QStringLiteral("dpLiveResults"), QStringLiteral("LiveResults"), m_pnlResults);
    m_pnlGEG = new TNachweisePanel;
    m_dxDockPanelNachweise = NewDock(this, QStringLiteral("dxDockPanelNachweise"), QStringLiteral("GEG"), m_pnlGEG);
    // Through this filter eventFilter learns that a dock was hidden and can release its button.
    // The message dock is not part of livePanels, so its events find no button there.
    for (QDockWidget* d : {m_dpMeldungen, m_dpLiveTab, m_dpLiveChart, m_dpLiveResults, m_dxDockPanelNachweise})
        d->installEventFilter(this);
    arrangeBottom();
}

// "LiveResults unten", also the design layout: messages, live table and live chart as tabs at
// the bottom, the live results and the proofs as tabs beside them.
void TfrmMain::arrangeBottom()
{
    // Floating docks and old tab groups are dissolved first, so the result does not depend on the
    // arrangement before. removeDockWidget also hides a dock, which is why each is shown again
    // further down.
    const QList<QDockWidget*> docks = {m_dpMeldungen, m_dpLiveTab, m_dpLiveChart, m_dpLiveResults,
                                       m_dxDockPanelNachweise};
    for (QDockWidget* d : docks) {
        d->setFloating(false);
        removeDockWidget(d);
    }
    // Split first: a dock split off a tabbed one would become one more tab.
    addDockWidget(Qt::BottomDockWidgetArea, m_dpMeldungen);
    splitDockWidget(m_dpMeldungen, m_dpLiveResults, Qt::Horizontal);
    tabifyDockWidget(m_dpMeldungen, m_dpLiveTab);
    tabifyDockWidget(m_dpMeldungen, m_dpLiveChart);
    tabifyDockWidget(m_dpLiveResults, m_dxDockPanelNachweise);
    for (QDockWidget* d : docks)
        d->show();
    // raise decides which tab of each group is in front: the messages on the left, the live
    // results on the right.
    m_dpMeldungen->raise();
    m_dpLiveResults->raise();
    // One dock is enough for the height, since the two groups stand side by side in the same row.
    // The widths need both docks, because they divide that row between them.
    resizeDocks({m_dpMeldungen}, {160}, Qt::Vertical);
    resizeDocks({m_dpMeldungen, m_dpLiveResults}, {700, 320}, Qt::Horizontal);
}

void TfrmMain::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("dxRibbonStatusBar1"));
    // Panel 0 takes the free width and carries the hints. The others are permanent widgets at the
    // right end, which a temporary status bar message does not cover.
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setMinimumWidth(i == 0 ? 200 : (i == 1 ? 20 : 80));
        if (i == 0)
            bar->addWidget(label, 1);
        else
            bar->addPermanentWidget(label);
        m_status[std::size_t(i)] = label;
    }
    SetStatusPanel(2, ProgramVersion());
}

QString TfrmMain::StatusPanel(int index) const
{
    // An index outside 0 to StatusPanelCount - 1 gives an empty text here and is ignored by
    // SetStatusPanel, so callers need no check of their own.
    return index >= 0 && index < StatusPanelCount ? m_status[std::size_t(index)]->text() : QString();
}

void TfrmMain::SetStatusPanel(int index, const QString& text)
{
    if (index >= 0 && index < StatusPanelCount)
        m_status[std::size_t(index)]->setText(text);
}

QDockWidget* TfrmMain::Dock(const QString& objectName) const
{
    // NewDock makes each dock a direct child of this window, and a floating dock stays one, so the
    // search need not go deeper. An unknown name gives null.
    return findChild<QDockWidget*>(objectName, Qt::FindDirectChildrenOnly);
}

namespace {

// The Tag of each catalogue button.
const QHash<QString, int>& KatalogTags()
{
    // The numbers are the link to KatalogFenster, so both tables have to change together.
    // btnDBFenster, for example, has tag 3, and the entry with tag 3 there makes a TfrmFensterDB.
    // A name missing here yields 0, for which KatalogFenster has no entry, and OpenDBClick then
    // does nothing.
    static const QHash<QString, int> tags = {
        {QStringLiteral("btnDBBaustoffe"), 1},      {QStringLiteral("btnDBBauteile"), 2},
        {QStringLiteral("btnDBFenster"), 3},        {QStringLiteral("btnDBHeizungsdaten"), 4},
        {QStringLiteral("btnDBWärmebrücken"), 5},   {QStringLiteral("btnDBTarife"), 6},
        {QStringLiteral("btnDBText"), 7},           {QStringLiteral("btnDBGrafik"), 8},
        {QStringLiteral("btnDBTabellen"), 9},       {QStringLiteral("btnDBNutzungsprofile"), 10},
        {QStringLiteral("btnSondernachweise"), 11}, {QStringLiteral("btnKostendaten"), 12},
        {QStringLiteral("btnQNGDatenbank"), 13},
    };
    return tags;
}

// One kind of catalogue window: its class and how the main window makes one.
struct TKatalogArt {
    int Tag;
    // Lets OpenDBClick recognise a window of this kind that is already open.
    const QMetaObject* Klasse;
    // The main window has to become the parent of the new window, because OpenDBClick looks for
    // open ones among its direct children.
    std::function<QWidget*(TfrmMain& main, TData& data)> Neu;
};

const std::vector<TKatalogArt>& KatalogFenster()
{
    static const std::vector<TKatalogArt> kinds = {
        {1, &TfrmBaustoffDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmBaustoffDB(&main, data); }},
        {2, &TfrmBauteilDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmBauteilDB(&main, data); }},
        {3, &TfrmFensterDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmFensterDB(&main, data); }},
        {4, &TfrmAnlagenDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmAnlagenDB(&main, data); }},
        {5, &TfrmWBDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmWBDB(&main, data, TfrmWBDB::mdKatalog); }},
        {6, &TfrmTarifDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmTarifDB(&main, data, TfrmTarifDB::mdKatalog); }},
        {7, &TfrmBausteinDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmBausteinDB(&main, data); }},
        {8, &TfrmGrafikDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmGrafikDB(&main, data); }},
        {9, &TfrmTabellenDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmTabellenDB(&main, data); }},
        {10, &TfrmUserProfilesDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmUserProfilesDB(&main, data); }},
        {11, &TfrmSondernachweisDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmSondernachweisDB(&main, data); }},
        {12, &TfrmKosten::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* {
             // This window takes two single tables instead of the whole catalogue. Such
             // differences are the reason why the table holds functions.
             return new TfrmKosten(&main, TfrmKosten::kmBrowser, data.KostenTabelle, data.KGTabelle);
         }},
        {13, &TfrmQNGDB::staticMetaObject,
         [](TfrmMain& main, TData& data) -> QWidget* { return new TfrmQNGDB(&main, data); }},
    };
    return kinds;
}

}  // namespace

// Goes through Kommandos() once and makes at most one connection per command, chosen by its
// handler kind. Names and captions are captured by value, because the lambdas run long after the
// loop. A command that the main window handles itself needs an entry in handlers. The khLivePanel
// commands are connected separately below, through livePanels.
void TfrmMain::wireCommands()
{
    TRibbon& r = *m_ribbon;
    auto closeActive = [this] {
        // Only project windows are closed this way; with a viewer in front the command does
        // nothing, as its widget is no IMdiProjekt. close() sends a close event, so the window can
        // still refuse.
        if (QMdiSubWindow* sub = m_mdi->currentSubWindow(); sub && dynamic_cast<IMdiProjekt*>(sub->widget()))
            sub->close();
    };
    // The main window's own handlers; the command list says which command runs which.
    const QHash<int, std::function<void()>> handlers = {
        {khNeuWG, [this] { NeuProjektWGClick(); }},
        {khNeuNWG, [this] { NeuProjektNWGClick(); }},
        {khOeffnen, [this] { OeffnenProjektMMClick(); }},
        {khOptionen, [this] { btnOptionsOnClick(); }},
        {khEditorNeu, [this] { NewEditChild(); }},
        {khEditorOeffnen,
         [this] {
             const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Datei im Editor öffnen"), LastProjectFolder(),
                                                               QStringLiteral("Rich Text Format-Dateien (*.rtf);;Textdateien (*.txt)"));
             if (!file.isEmpty())
                 OpenEditChild(file);
         }},
        {khDrucker,
         [this] {
             QPrinter printer;
             QPageSetupDialog dialog(&printer, this);
             dialog.exec();
         }},
        {khBeenden, [this] { close(); }},
        {khProjektSchliessen, closeActive},
        {khInfo,
         [] {
             // The licences of the shipped data sets ask for their credit wherever they are shipped.
            ShowHint(QStringLiteral("QIV Trivelmoranda 2027\r\nVersion ") + ProgramVersion() +
                         QStringLiteral("\r\n\r\nNutzungsprofile der Nichtwohngebäude: Institut Wohnen und Umwelt (IWU), "
                                        "\"Non-domestic multi-zone average usage profiles for Germany\", "
                                        "https://github.com/IWUGERMANY/Non-domestic-multi-zone-average-usage-profiles-for-Germany, "
                                        "Lizenz CC BY 4.0.\r\n"
                                        "Referenzklima: abgeleitet aus dem Testreferenzjahr 2011 Potsdam (Region 4) des "
                                        "Deutschen Wetterdienstes und des BBR; Datenbasis: Deutscher Wetterdienst. Die "
                                        "Einstrahlung auf geneigte Flächen ist mit einem eigenen Übertragungsmodell "
                                        "berechnet und kann von der gedruckten Tabelle der DIN V 18599-10 abweichen.\r\n"
                                        "Postleitzahlen: GeoNames (geonames.org), CC BY 4.0; nach SQLite umgesetzt, "
                                        "Spalten auf Postleitzahl, Ort, Bundesland und Landkreis beschränkt.\r\n"
                                        "Teilenergiekennwerte der Nichtwohngebäude nach der Bekanntmachung vom 15.04.2021 "
                                        "(BAnz AT 03.05.2021 B1), Abschrift des IWU (DIBS, MIT-Lizenz)."),
                     QStringLiteral("Info"));
         }},
        {khBeispielprojekte,
         [] {
             // Without the folder or a file manager the click must still say something.
             const QString folder = AppPaths().MachineAppDataPath + QStringLiteral("Projekte/");
             if (!QFileInfo(folder).isDir()) {
                 ShowHint(QStringLiteral("Der Ordner der Beispielprojekte \"") + folder +
                              QStringLiteral("\" ist nicht vorhanden."),
                          QStringLiteral("Hinweis"));
                 return;
             }
             if (!OpenUrl(QUrl::fromLocalFile(folder)))
                 ShowHint(QStringLiteral("Der Ordner \"") + folder +
                              QStringLiteral("\" kann nicht angezeigt werden: es ist kein Dateimanager eingerichtet."),
                          QStringLiteral("Hinweis"));
         }},
        {khRegionalfaktoren,
         [] {
             const QString file =
                 ResolveFileNoCase(AppPaths().AppPath, QStringLiteral("QIV Regionalfaktoren 2027.pdf"));
             if (!QFileInfo::exists(file)) {
                 ShowError(QStringLiteral("Datei \"") + file + QStringLiteral("\" existiert nicht!"));
                 return;
             }
             OpenUrl(QUrl::fromLocalFile(file));
         }},
        // The program-wide certificate archive is a program of its own beside this one.
        {khArchivEAW,
         [] {
             const QString file = ResolveFileNoCase(AppPaths().AppPath, QStringLiteral("EAW_Archiv"));
             if (!QFileInfo(file).isExecutable()) {
                 ShowError(QStringLiteral("Das Archivprogramm für Energieausweise ist nicht installiert (") +
                           QDir::toNativeSeparators(file) + QStringLiteral(")."));
                 return;
             }
             // Started detached, the archive program keeps running when this one ends.
             if (!QProcess::startDetached(file, {}))
                 ShowError(QStringLiteral("Das Archivprogramm für Energieausweise konnte nicht gestartet werden."));
         }},
        {khFensterUntereinander, [this] { btnWindowHorzOnClick(); }},
        {khFensterNebeneinander, [this] { btnWindowVertOnClick(); }},
        {khFensterUeberlappend, [this] { btnWindowCascadeOnClick(); }},
        {khSymboleAnordnen, [this] { SymboleanordnenMMClick(); }},
        {khNaechstesFenster, [this] { btnWindowSelectOnClick(); }},
        {khLayoutDock1, [this] { btnLayoutDock1Click(); }},
        {khLayoutDock4, [this] { btnLayoutDock4Click(); }},
        {khOberflaecheZuruecksetzen, [this] { btnResetGUIClick(); }},
        {khSymbolleiste, [this] { btnConfigureToolbarClick(); }},
        {khLiveTabKleiner, [this] { LiveTabZoom(-1); }},
        {khLiveTabGroesser, [this] { LiveTabZoom(1); }},
        {khLiveTabNormal, [this] { LiveTabZoom(0); }},
        {khValidierung, [this] { btnValidierungClick(); }},
        {khKlimaKarte, [this] { btnKlimaKarte2Click(); }},
        {khBSTtoOstravin3, [this] { btnExportBSTtoOstravin3Click(); }},
        {khDatenuebernahme, [this] { mmDatenimportClick(); }},
        {khProgrammHilfe, [] { ShowHelp(HilfeStartKey); }},
        {khOnlineUpdate, [this] { btnOnlineUpdateClick(); }},
    };
    for (const TKommando& k : Kommandos()) {
        QAction* a = r.Action(k.Name);
        // Without an action in this ribbon there is nothing to connect, and khMenue entries get no
        // handler.
        if (!a || k.Handler == khMenue)
            continue;
        const QString name = k.Name;
        if (k.Handler == khKeiner && IstProjektKommando(k)) {
            // Without a project a project command has no target and does nothing.
            connect(a, &QAction::triggered, this, [this, caption = k.Caption] {
                if (m_activeProject)
                    MeldeNichtVerfuegbar(caption);
            });
        } else if (k.Handler == khKeiner) {
            connect(a, &QAction::triggered, this, [caption = k.Caption] { MeldeNichtVerfuegbar(caption); });
        } else if (k.Handler == khNavigator) {
            connect(a, &QAction::triggered, this, [this, name] { navigate(name); });
        } else if (k.Handler == khOnlineLink) {
            connect(a, &QAction::triggered, this, [name] {
                const QString address = OnlineAddress(name);
                if (!address.isEmpty())
                    OpenUrl(QUrl(address));
            });
        } else if (k.Handler == khKatalogExport) {
            connect(a, &QAction::triggered, this, [this, name] { DataExport(name); });
        } else if (k.Handler == khKatalogImport) {
            connect(a, &QAction::triggered, this, [this, name] { DataImport(name); });
        } else if (k.Handler == khKatalog) {
            // The tag is stored on the action and read back at the click, so OpenDBClick needs no
            // name.
            a->setProperty("Tag", KatalogTags().value(name));
            connect(a, &QAction::triggered, this, [this, a] { OpenDBClick(a->property("Tag").toInt()); });
        } else if (IstProjektFensterHandler(k.Handler)) {
            // Every project command goes to the window that is active when it is clicked, so a
            // closed window never receives one.
            connect(a, &QAction::triggered, this, [this, name, caption = k.Caption] {
                // A result of false is taken to mean that the project window does not know the
                // command, and the user is told so. Without an active project the click has no
                // effect.
                if (m_activeProject && !m_activeProject->RunCommand(name))
                    MeldeNichtVerfuegbar(caption);
            });
        } else if (const auto it = handlers.constFind(k.Handler); it != handlers.cend()) {
            // connect copies the function object, so the local table may go when this method
            // returns.
            connect(a, &QAction::triggered, this, *it);
        }
    }
    applyShortcuts();
    QComboBox* cbVarName = VarNameCombo();
    connect(cbVarName, &QComboBox::currentIndexChanged, this, [this, cbVarName](int index) {
        // Index -1 comes from a box that was emptied and is no choice of a variant.
        if (m_activeProject && index >= 0)
            m_activeProject->VarNameChanged(cbVarName->itemText(index));
    });
    QAction* speedTips = r.Action(QStringLiteral("btnSpeedTips"));
    speedTips->setChecked(true);
    // On the application object the filter sees the events of all widgets, including dialogs and
    // catalogue windows; eventFilter uses this to hold back tooltips. The destructor removes it
    // again.
    qApp->installEventFilter(this);

    for (const auto& [a, dock] : livePanels()) {
        // The button is checked before the connection is made, so this first state does not run
        // livePanelToggled.
        a->setChecked(true);
        QDockWidget* d = dock;
        connect(a, &QAction::toggled, this, [this, d](bool checked) { livePanelToggled(d, checked); });
    }

    if (QAction* list = r.Action(QStringLiteral("dxBarListWindows")); list && list->menu()) {
        QMenu* menu = list->menu();
        // The list is built each time the menu opens, so nothing has to keep it up to date when
        // windows open, close or change their titles.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillWindowList(*menu); });
    }
    auto* mru = qobject_cast<QListWidget*>(r.Registry().Widget(QStringLiteral("dxBarMRUListItem")));
    // The row is passed on, not the text. It fits the index in m_recentFiles because
    // RefreshRecentFiles writes the entries in the same order.
    connect(mru, &QListWidget::itemActivated, this,
            [this, mru](QListWidgetItem* item) { dxBarMRUListItemClick(mru->row(item)); });
    connect(m_ribbon, &TRibbon::HintChanged, this, [this](const QString& hint) {
        SetStatusPanel(0, hint.isEmpty() ? QString() : QStringLiteral(" ") + hint);
    });
}

QList<QPair<QAction*, QDockWidget*>> TfrmMain::livePanels() const
{
    // The panel buttons in their order, each with the panel it shows.
    const QList<QDockWidget*> docks = {m_dpLiveTab, m_dpLiveChart, m_dpLiveResults, m_dxDockPanelNachweise};
    QList<QPair<QAction*, QDockWidget*>> list;
    // The n-th khLivePanel command gets the n-th dock: when the list already holds two pairs, the
    // next command is paired with docks[2], m_dpLiveResults. The order in Kommandos() therefore
    // has to follow the order above. Commands beyond the fourth are left out.
    for (const TKommando& k : Kommandos())
        if (k.Handler == khLivePanel && list.size() < docks.size())
            list.append({m_ribbon->Action(k.Name), docks[list.size()]});
    return list;
}

// Second part of the setup, which reads the settings and the stored files. It needs the ribbon and
// docks made by the constructor and leaves the window in the state without a project.
void TfrmMain::InitMain()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    setWindowTitle(QStringLiteral("QIV Trivelmoranda 2027"));
    bSkizzarImport = false;

    SetDecimalSeparator(QLatin1Char(','));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own dialogs (file dialog, page set-up, standard buttons) in German.
    auto* translator = new QTranslator(this);
    // If the translation cannot be loaded, start-up goes on and Qt's own dialogs keep their
    // built-in texts.
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;

    SetNoMessages(false);
    // InitEngine and StartDatabaseThread pass these flags to their threads, which report the end
    // of loading through them. They have to be cleared before that; clearing them later could undo
    // a finished load.
    m_flags.bKernelLoaded = false;
    m_flags.bDatabaseLoaded = false;
    m_live.Indikatoren.PrefixZulQp = QStringLiteral("zul.");
    // The project window shows its own debug buttons. Commands this program does not contain
    // are never shown, a web address only when the deployment gives one.
    for (const TKommando& k : Kommandos()) {
        // The buttons of these commands are not in this ribbon, and the calls below need an action
        // to work on.
        if (k.Platz == kpProjektFenster)
            continue;
        if (k.Handler == khNichtEnthalten)
            m_ribbon->Action(k.Name)->setVisible(false);
        else if (k.Handler == khOnlineLink)
            m_ribbon->Action(k.Name)->setVisible(!OnlineAddress(k.Name).isEmpty());
        else if (k.Debug)
            m_ribbon->Action(k.Name)->setVisible(Settings().SwitchDebug());
    }

    TSettingsStore reg(TSettingsStore::UserKey());
    reg.WriteString(QStringLiteral("Allgemein"), QStringLiteral("APPPATH"), AppPaths().AppPath);

    // formClose empties the same folder, but a run that ended abruptly never got that far; its
    // leftovers go here.
    DeleteFilesOf(AppPaths().UserAppDataPath + QStringLiteral("Temp/"));
    MinFontSize = reg.ReadInteger(QStringLiteral("FONTS"), QStringLiteral("MINFONTSIZE"), 9);
    MaxFontSize = reg.ReadInteger(QStringLiteral("FONTS"), QStringLiteral("MAXFONTSIZE"), 12);

    const QString config = AppPaths().UserConfigPath;
    if (QFile::exists(config + MRUListFile))
        m_recentFiles.LoadFromFile(config + MRUListFile);
    RefreshRecentFiles();
    loadToolbar();

    SetTabbedMDI(Settings().Bool(eixTabbedMDI));
    // A panel the stored layout hides starts with its button released.
    for (const auto& [a, dock] : livePanels()) {
        // The docks already stand as the stored layout has them; unblocked, each change of a
        // button would run livePanelToggled and show, hide or raise them again. isHidden is asked
        // because isVisible is also false for a dock whose main window is not on the screen yet.
        const QSignalBlocker block(a);
        a->setChecked(!dock->isHidden());
    }
    // Null is the state without a project: project commands off, live fields empty, the tab
    // "Datei" in front. It also makes the live view, which SetButtonLinks asks for.
    SetButtonLinks(nullptr);
    SetActiveDataset(nullptr);
    QGuiApplication::restoreOverrideCursor();
}

// Runs on the GUI thread, since it touches widgets; the sink set in the constructor brings the
// lines of other threads here through the event queue.
void TfrmMain::MOut(const void* owner, int level, const QString& line)
{
    // Another project's line waits for its window, without taking the panel to the front.
    if (!m_reMeldungen->AppendLine(owner, level, line))
        return;
    m_dpMeldungen->show();
    // Active tab when the panel shares a tab container with others.
    m_dpMeldungen->raise();
}

// An owner set by a scope wins even when it is null, which stands for the program itself; the
// active project counts only when there is no scope. That is why the flag is tested and not the
// pointer.
const void* TfrmMain::messageOwner() const
{
    bool scoped = false;
    const void* owner = MOutOwner(&scoped);
    if (scoped)
        return owner;
    return m_activeProject ? &m_activeProject->Dokument() : nullptr;
}

void TfrmMain::TerminateOut(const QString& text)
{
    TPromptRequest request;
    request.caption = QStringLiteral("Kritischer Fehler");
    request.text = text;
    request.type = mtError;
    request.buttons = mbOK;
    request.defaultAnswer = mrOk;
    Prompt().Ask(request);
    RequestProgramEnd();
    // Ask returns when the message has been answered. quit is queued rather than called, so that
    // the code that reported the error can still return before the event loop ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void TfrmMain::CreateSettingsForm()
{
    // Made on first use and kept as a child of this window; later calls find it and do nothing.
    if (!m_frmEinstellungen)
        m_frmEinstellungen = new TfrmEinstellungen(Einstellungen(), this);
}

QString TfrmMain::HelpKey() const
{
    // With a project window its HelpKey property decides, even if it is empty; the start page is
    // the answer when there is no such window.
    if (m_activeProject)
        if (QWidget* w = m_activeProject->Widget())
            return w->property("HelpKey").toString();
    return HilfeStartKey;
}

QString TfrmMain::OnlineAddress(const QString& command)
{
    static const QHash<QString, QString> keys = {
        {QStringLiteral("btnOnlineFAQ"), QStringLiteral("FAQURL")},
        {QStringLiteral("btnOnlineForum"), QStringLiteral("FORUMURL")},
        {QStringLiteral("btnQIVWebpage"), QStringLiteral("WEBURL")},
        {QStringLiteral("btnQIVSeminare"), QStringLiteral("SEMINARURL")},
        {QStringLiteral("btnQIVWebinare"), QStringLiteral("WEBINARURL")},
        {QStringLiteral("btnQIVKurzwebinare"), QStringLiteral("KURZWEBINARURL")},
        {QStringLiteral("btnOnlineWIKI"), QStringLiteral("WIKIURL")},
        {QStringLiteral("btnKurzvideo"), QStringLiteral("VIDEOURL")},
    };
    // An unknown command has no key and gives an empty address. InitMain hides the button of a
    // command without an address, and the click handler does nothing with an empty one.
    const QString key = keys.value(command);
    if (key.isEmpty())
        return {};
    const QString address =
        TSettingsStore(TSettingsStore::UserKey()).ReadString(QStringLiteral("Allgemein"), key).trimmed();
    // Only web addresses: the value must not start programs or open local files.
    const QUrl url(address);
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) ? address
                                                                                                              : QString();
}

void TfrmMain::btnOnlineUpdateClick()
{
    // The pointer is set while a check is running, so a second click in that time is ignored. The
    // Finished handler clears it and thereby allows the next check.
    if (m_updateOnDemand)
        return;
    const QString base = UpdateBaseAddress();
    if (base.isEmpty()) {
        ShowHint(QStringLiteral("Für das Online-Update ist kein Update-Server eingerichtet (Wert UPDATEURL im Abschnitt "
                                "Allgemein der Einstellungen)."));
        return;
    }
    m_updateOnDemand = new TUpdateCheck(this);
    SetStatusPanel(0, QStringLiteral(" Suche nach einem Update..."));
    connect(m_updateOnDemand, &TUpdateCheck::Finished, this, [this, base](const TUpdateResult& result) {
        // deleteLater, because the object is still emitting the signal that runs this lambda. The
        // member is cleared at once and not when the object finally goes.
        m_updateOnDemand->deleteLater();
        m_updateOnDemand = nullptr;
        SetStatusPanel(0, QString());
        if (result.bError) {
            ShowError(result.strMessage);
            return;
        }
        if (!result.bNewer) {
            ShowHint(QStringLiteral("Das Programm ist auf dem neuesten Stand (Version ") +
                     QStringLiteral(TRV_PROGRAM_VERSION) + QStringLiteral(")."));
            return;
        }
        SetStatusPanel(6, UpdateNoticeText(result.strNewVersion));
        // No installer runs on Linux: the user gets the new version from the publisher.
        ShowHint(QStringLiteral("Die Version ") + result.strNewVersion + QStringLiteral(" ist verfügbar (installiert: ") +
                 QStringLiteral(TRV_PROGRAM_VERSION) + QStringLiteral("). Sie erhalten sie bei ") + base +
                 QStringLiteral("; installieren Sie sie mit der Paketverwaltung Ihres Systems."));
    });
    m_updateOnDemand->Start(QUrl(base), QStringLiteral(TRV_PROGRAM_VERSION), AppPaths().TempDir + QStringLiteral("files.txt"),
                            Settings().String(eixProxyIP), Settings().String(eixProxyPort));
}

void TfrmMain::OpenCatalogueWindow(const QString& command) { OpenDBClick(KatalogTags().value(command)); }

// Brings an open window of the wanted kind to the front and makes a new one only if there is none.
// The catalogue is asked for after that search, so a window that is already open appears without
// waiting for the database thread.
void TfrmMain::OpenDBClick(int tag)
{
    const auto& kinds = KatalogFenster();
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [tag](const TKatalogArt& k) { return k.Tag == tag; });
    if (kind == kinds.end())
        return;
    bool open = false;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // inherits also accepts classes derived from the one in the table; isWindow leaves out
        // children embedded in the main window.
        if (!w->isWindow() || !w->metaObject()->inherits(kind->Klasse))
            continue;
        open = true;
        if (w->isMinimized())
            w->showNormal();
        else
            w->show();
        w->raise();
        w->activateWindow();
    }
    if (open)
        return;
    TData* data = LoadedCatalogue();
    if (!data)
        return;
    try {
        QWidget* w = kind->Neu(*this, *data);
        // A closed window is deleted and not just hidden. Otherwise the search above would find it
        // and show it again with its old contents instead of making a new one.
        w->setAttribute(Qt::WA_DeleteOnClose);
        // A window that names a help page of its own keeps it; the others get the common page of
        // the catalogues.
        if (w->property("HelpKey").toString().isEmpty())
            w->setProperty("HelpKey", QStringLiteral("Kataloge"));
        w->show();
    } catch (const std::bad_alloc&) {
        ShowError(NoWindowMemoryText());
    }
}

void TfrmMain::btnOptionsOnClick()
{
    // The database thread may still give up the configured folder for the local one; the dialog
    // compares with and writes the folders, so it waits for the thread.
    WaitForDatabase();
    CreateSettingsForm();
    m_frmEinstellungen->exec();
    // Changed settings take effect in the project windows by activating each once more; the
    // events processed in between may close a window.
    QList<QPointer<QWidget>> windows;
    for (IMdiProjekt* p : Projekte())
        windows.append(p->Widget());
    // For a window closed in the meantime data() is null, and dynamic_cast of null gives null, so
    // it is passed over.
    for (const QPointer<QWidget>& window : std::as_const(windows))
        if (auto* p = dynamic_cast<IMdiProjekt*>(window.data())) {
            p->FormActivate();
            QCoreApplication::processEvents();
        }
}

// --- Start-up threads ---------------------------------------------------------------------

void TfrmMain::StartDatabaseThread(std::vector<TDatabaseStep> steps)
{
    // The thread is not kept in a member. Catalogue waits for it through WaitForDatabase, the
    // destructor through TStartupThread::WaitForAll.
    auto* thread = new TInitDatabase(m_flags.bDatabaseLoaded, std::move(steps));
    m_databaseStarted = true;
    thread->start();
}

void TfrmMain::InitEngine(IKernelFactory* factory)
{
    // The own factory is held in a member because the thread still uses it after this method has
    // returned. For the same reason a factory given by the caller has to live until the thread has
    // ended.
    if (!factory) {
        m_ownKernelFactory = std::make_unique<TKernelWrappersFactory>();
        factory = m_ownKernelFactory.get();
    }
    // Set before the thread starts, so that Kernel() waits from the first moment on instead of
    // reporting that there is no kernel.
    m_engineStarted = true;
    auto* thread = new TInitKernel(
        m_flags.bKernelLoaded, *factory, [this](std::unique_ptr<IKernel> kernel) { m_kernel = std::move(kernel); },
        [this] { ConnectEventHandler(); });
    thread->start();
}

void TfrmMain::ConnectEventHandler()
{
    TKernelWrappers* kernel = KernelWrappers();
    // An existing sink means that the connection stands, so a repeated call does not connect
    // twice. Without a kernel or its event part nothing is connected, and m_EventSink stays null.
    if (m_EventSink || !kernel || !kernel->m_EventHandling)
        return;
    m_EventSink = std::make_unique<TEventHandler>();
    // The token is what Disconnect needs later, in formClose or in the destructor.
    m_ConnectionToken = kernel->m_EventHandling->Connect(*m_EventSink);
    QCoreApplication::processEvents();
}

// --- Project windows ----------------------------------------------------------------------

void TfrmMain::SetProjektFactory(IProjektFactory* factory)
{
    // A factory given here is not owned by the window and has to live as long as it is set.
    m_projektFactory = factory ? factory : m_ownProjektFactory.get();
}

IMdiProjekt* TfrmMain::NewProjekt(TPrjMode mode)
{
    // Copied first, because the flag is cleared once the project exists: the wish to import counts
    // for one new project, and the next one starts without it.
    const bool importieren = bSkizzarImport;
    IMdiProjekt* projekt = createProjekt(
        [&] { return m_projektFactory->CreateProjekt(this, bSkizzarImport, mode, AppPaths().TempDir); });
    bSkizzarImport = false;
    addProjekt(projekt);
    if (projekt && importieren) {
        // A project begun from the building model: the import runs at once. What it brought in
        // counts as a change, so closing the window asks to save it.
        projekt->RunCommand(QStringLiteral("btnImportSkizzar"));
    }
    return projekt;
}

IMdiProjekt* TfrmMain::createProjekt(const std::function<IMdiProjekt*()>& create)
{
    // Until the window exists, its messages are kept under a key of their own.
    const char opening = 0;
    IMdiProjekt* projekt = nullptr;
    // The address of the local variable serves as the key; as long as this call runs, no document
    // can have the same one. Messages that arrive in the scope of owner are filed under it.
    // Reassign then moves them to the new document, or to the program (null) if no project came
    // about or an exception passes through.
    try {
        const TMOutOwner owner(&opening);
        projekt = create();
    } catch (...) {
        m_reMeldungen->Reassign(&opening, nullptr);
        throw;
    }
    m_reMeldungen->Reassign(&opening, projekt ? &projekt->Dokument() : nullptr);
    return projekt;
}

namespace {

// Paths compared as the file system sees them, so a link or "a/../b" never opens a file twice.
QString CanonicalOrAbsolute(const QString& fileName)
{
    // canonicalFilePath resolves links but is empty for a file that does not exist. In that case
    // the cleaned absolute path is used: for a missing file, "/p/a/../haus.prj" is compared as
    // "/p/haus.prj".
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

IMdiProjekt* TfrmMain::OpenProjekt(const QString& fileName)
{
    // Null is returned for an unusable file, when the factory gives no project, and also when the
    // project is already open, although its window then comes to the front. Callers must not read
    // null as "not open". The suffix is compared in lower case, so HAUS.PRJ is accepted.
    const QFileInfo info(fileName);
    const QString full = info.absoluteFilePath();
    if (!info.isFile() || info.suffix().toLower() != QLatin1String("prj")) {
        ShowError(QStringLiteral("Datei \"") + full + QStringLiteral("\" ist nicht gültig."));
        return nullptr;
    }
    if (IsFileOpenInProjekt(fileName)) {
        // The project the user asked for comes to the front.
        const QString canonical = CanonicalOrAbsolute(fileName);
        for (QMdiSubWindow* sub : m_mdi->subWindowList())
            for (IMdiProjekt* p : Projekte())
                if (p->Widget() == sub->widget() && CanonicalOrAbsolute(p->Dokument().MeinFile) == canonical) {
                    m_mdi->setActiveSubWindow(sub);
                    // Activating the sub-window normally leads here through subWindowActivated. If
                    // that has already happened, the direct call returns at once, as the project
                    // is the same.
                    SetActiveProject(p);
                    raise();
                    activateWindow();
                }
        ShowHint(QStringLiteral("Das Projekt ist bereits geöffnet."));
        return nullptr;
    }
    return addProjekt(createProjekt([&] { return m_projektFactory->OpenProjekt(this, fileName); }));
}

IMdiProjekt* TfrmMain::addProjekt(IMdiProjekt* projekt)
{
    // New, opened and recovered projects all pass through this method. Null is handed straight
    // back, so callers can pass on the factory's result untested.
    if (!projekt)
        return nullptr;
    QWidget* w = projekt->Widget();
    QMdiSubWindow* sub = m_mdi->addSubWindow(w);
    // Closing the sub-window deletes it together with the project widget inside, which sets off
    // the destroyed handler below.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    projekt->SetRecentFileHandler([this](const QString& file) {
        m_recentFiles.Add(file);
        RefreshRecentFiles();
    });
    // The captured projekt is compared but not dereferenced: when destroyed is emitted, the
    // derived part of the window is already gone. SetActiveProject(nullptr) drops the pointer
    // before anything else can use it.
    connect(w, &QObject::destroyed, this, [this, projekt] {
        if (m_activeProject == projekt)
            SetActiveProject(nullptr);
        // Once the window has left the MDI area.
        QMetaObject::invokeMethod(this, [this] { updateOpenProjects(); }, Qt::QueuedConnection);
    });
    connect(w, &QWidget::windowTitleChanged, this, &TfrmMain::UpdateCaptions);
    // Saving under another name shows the new name.
    connect(w, &QWidget::windowTitleChanged, this, &TfrmMain::updateOpenProjects);
    sub->showMaximized();
    SetActiveProject(projekt);
    updateOpenProjects();
    return projekt;
}

void TfrmMain::updateOpenProjects()
{
    // While the program closes its windows one after another, the record keeps its contents;
    // otherwise every closing window would strike its file from it. formClose ends the record with
    // Finish.
    if (m_closing || m_destroying)
        return;
    QStringList files;
    // A project without a file name has never been saved and cannot be entered.
    for (IMdiProjekt* p : Projekte())
        if (!p->Dokument().MeinFile.isEmpty())
            files.append(p->Dokument().MeinFile);
    m_openProjects.SetOpenFiles(files);
}

QList<IMdiProjekt*> TfrmMain::Projekte() const
{
    QList<IMdiProjekt*> list;
    // Sub-windows with other contents, such as the viewer made by openViewer, are left out, so the
    // result can be shorter than the list of sub-windows.
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (auto* p = dynamic_cast<IMdiProjekt*>(sub->widget()))
            list.append(p);
    return list;
}

QString TfrmMain::ReportLayout(bool office) const
{
    return office ? Einstellungen().StandardLayoutOO() : Einstellungen().StandardLayoutWP();
}

bool TfrmMain::IsFileOpenInProjekt(const QString& fileName) const
{
    const QString canonical = CanonicalOrAbsolute(fileName);
    for (IMdiProjekt* p : Projekte())
        if (!p->Dokument().MeinFile.isEmpty() && CanonicalOrAbsolute(p->Dokument().MeinFile) == canonical)
            return true;
    return false;
}

void TfrmMain::UpdateCaptions()
{
    // The window names the active project; each tab its file, with the full path as hint.
    if (m_destroying)
        return;
    const QString program = QStringLiteral("QIV Trivelmoranda 2027");
    setWindowTitle(m_activeProject && !m_closing ? program + QStringLiteral(" - ") + m_activeProject->Widget()->windowTitle()
                                                 : program);
    // The tab bar is a child that QMdiArea has in tabbed view. Without one, setting the window
    // title is all there is to do.
    auto* tabs = m_mdi->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!tabs)
        return;
    const QList<QMdiSubWindow*> subs = m_mdi->subWindowList();
    for (int i = 0; i < tabs->count() && i < subs.size(); ++i)
        if (auto* p = dynamic_cast<IMdiProjekt*>(subs[i]->widget()))
            tabs->setTabToolTip(i, p->Dokument().MeinFile.isEmpty() ? subs[i]->windowTitle()
                                                                     : QDir::toNativeSeparators(p->Dokument().MeinFile));
}

bool TfrmMain::IsOpenProjekt(const QString& id) const
{
    // The identity is MeinID and not the file: a copy of the project under another name that
    // carries the same ID counts as open.
    for (IMdiProjekt* p : Projekte())
        if (p->Dokument().MeinID == id)
            return true;
    return false;
}

void TfrmMain::subWindowActivated(QMdiSubWindow* window)
{
    // During closing each vanishing window activates the next; following that would refresh ribbon
    // and panels for projects that are about to go.
    if (m_closing)
        return;
    // Null, or a window that holds no project, leaves no active project and so switches the
    // project commands off.
    SetActiveProject(window ? dynamic_cast<IMdiProjekt*>(window->widget()) : nullptr);
}

// The member is set first, because the calls that follow read it: GetActiveDataset,
// SetActiveDataset and UpdateCaptions. The same project again is no change, so repeated
// activations do not throw the user back to the start tab. ShowLiveResults comes last, after
// SetButtonLinks has bound the live view to the new document.
void TfrmMain::SetActiveProject(IMdiProjekt* project)
{
    if (project == m_activeProject)
        return;
    m_activeProject = project;
    // The pane shows the messages of the project the user works on.
    m_reMeldungen->ShowProject(project ? &project->Dokument() : nullptr);
    GetActiveDataset();
    SetButtonLinks(project);
    UpdateCaptions();
    // Another project brings its start tab; commands of the same project keep the tab shown.
    if (project)
        ShowRibbonTab(QStringLiteral("Start"));
    if (project) {
        project->Activated();
        ShowLiveResults(project->Dokument(), project->Dokument().AktiveVariante);
    }
}

void TfrmMain::GetActiveDataset()
{
    if (!m_activeProject) {
        SetActiveDataset(nullptr);
        return;
    }
    // The project may have no current table; null then switches the whole navigator off.
    SetActiveDataset(m_activeProject->ActiveDataset());
}

void TfrmMain::SetActiveDataset(TMemTable* table)
{
    m_activeDataset = table;
    // SetDatasetLinks: the navigator edits the table, or nothing without a project.
    TMemTable* linked = m_activeProject ? table : nullptr;
    if (m_prjNavigatorDataSource->DataSet() != linked)
        m_prjNavigatorDataSource->SetDataSet(linked);
    // Both are needed: a table without an active project is remembered in m_activeDataset, but it
    // is neither linked to the navigator nor open to its commands.
    const bool on = m_activeProject && table;
    // A locked project's tables cannot be changed: only the moving commands stay.
    const bool writable = on && !table->ReadOnly();
    static const QStringList moving = {QStringLiteral("PrjNavigatorFirst"), QStringLiteral("PrjNavigatorPrior"),
                                       QStringLiteral("PrjNavigatorNext"), QStringLiteral("PrjNavigatorLast")};
    for (const TKommando& k : Kommandos())
        if (k.Handler == khNavigator)
            m_ribbon->Action(k.Name)->setEnabled(moving.contains(k.Name) ? on : writable);
}

namespace {

// The keys every desktop program has; the hints name them.
const std::pair<const char*, QKeySequence::StandardKey> Tastenkuerzel[] = {
    {"btnProjektSave", QKeySequence::Save},  {"btnProjektSave2", QKeySequence::Save},
    {"btnUndo", QKeySequence::Undo},         {"btnRedo", QKeySequence::Redo},
    {"OeffnenProjektMM", QKeySequence::Open}, {"btnPNew", QKeySequence::New},
};

// Gives the key as an addition to a hint: Ctrl+S becomes " (Strg+S)". Where an action has several
// keys, shortcut() is the first, so redo shows Strg+Y. The portable form writes "Ctrl" in every
// language, which the replacement relies on.
QString KuerzelText(const QAction* a)
{
    if (a->shortcut().isEmpty())
        return QString();
    QString text = a->shortcut().toString(QKeySequence::PortableText);
    text.replace(QStringLiteral("Ctrl"), QStringLiteral("Strg"));
    return QStringLiteral(" (") + text + QStringLiteral(")");
}

}  // namespace

// Qt treats a key held by two enabled actions of one window as ambiguous and triggers neither.
// btnProjektSave2 is therefore passed over in the loop; at the end it gets a tooltip that names
// the key of btnProjektSave, which has to be set by then.
void TfrmMain::applyShortcuts()
{
    for (const auto& [name, key] : Tastenkuerzel) {
        QAction* a = m_ribbon->Action(QString::fromUtf8(name));
        if (!a)
            continue;
        // Ctrl+Y is the redo of this platform's convention as much as Ctrl+Shift+Z.
        QList<QKeySequence> keys = {QKeySequence(key)};
        if (key == QKeySequence::Redo)
            keys = {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
        // On a platform without a standard key for the action the sequence is empty and must not
        // be set as a shortcut.
        keys.removeAll(QKeySequence());
        // The save of the tab and the save of the quick-access bar are one command to the keys.
        if (QString::fromUtf8(name) == QLatin1String("btnProjektSave2"))
            continue;
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        // Keys work whichever tab is shown: the window itself holds the action too.
        addAction(a);
        if (a->menu())
            connect(a, &QAction::triggered, this, [this, a] {
                // A menu button opens its menu by key as by click.
                if (!a->menu()->isVisible())
                    a->menu()->popup(mapToGlobal(QPoint(20, 20)));
            });
        // Comes after setShortcuts, because SetCommandHint reads the key from the action to put it
        // into the tooltip.
        SetCommandHint(QString::fromUtf8(name), a->statusTip().isEmpty() ? a->text() : a->statusTip());
    }
    // "Energieausweis" on F11, as the program always had it.
    if (QAction* a = m_ribbon->Action(QStringLiteral("btnAuswertungEAW"))) {
        a->setShortcut(QKeySequence(Qt::Key_F11));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    if (QAction* save2 = m_ribbon->Action(QStringLiteral("btnProjektSave2")))
        if (QAction* save = m_ribbon->Action(QStringLiteral("btnProjektSave")))
            save2->setToolTip((save2->statusTip().isEmpty() ? save2->text() : save2->statusTip()) + KuerzelText(save));
}

void TfrmMain::SetCommandHint(const QString& name, const QString& hint)
{
    // The status tip holds the bare wording, the tooltip the wording and the key. Composing the
    // tooltip anew each time keeps the key in place when UpdateUndoHints changes the text. Unknown
    // names are ignored.
    if (QAction* a = m_ribbon->Action(name)) {
        a->setStatusTip(hint);
        a->setToolTip(hint + KuerzelText(a));
    }
}

void TfrmMain::SetCommandEnabled(const QString& name, bool enabled)
{
    if (QAction* a = m_ribbon->Action(name))
        a->setEnabled(enabled);
}

QComboBox* TfrmMain::VarNameCombo()
{
    return qobject_cast<QComboBox*>(m_ribbon->Registry().Widget(QStringLiteral("cbVarName")));
}

void TfrmMain::ShowRibbonTab(const QString& caption)
{
    // Tabs are looked up by the caption the user sees, not by their internal name. The tab is made
    // visible before it is activated, as it may have been hidden. A caption that no tab has
    // changes nothing.
    for (const QString& tab : m_ribbon->TabNames())
        if (m_ribbon->TabCaption(tab) == caption) {
            m_ribbon->SetTabVisible(tab, true);
            m_ribbon->SetActiveTab(tab);
            return;
        }
}

bool TfrmMain::TabbedMdi() const { return m_mdi->viewMode() == QMdiArea::TabbedView; }

void TfrmMain::ClearToolEdt()
{
    // The stored texts and hints are cleared along with the panel: m_live is handed to the next
    // refresh as the present state of the display and has to agree with what is on the screen. The
    // proof figures in m_live.Indikatoren are left alone here.
    m_pnlResults->Clear();
    m_live.Texte.clear();
    m_live.Hinweise.clear();
    m_WPRichTextTabelle->clear();
}

void TfrmMain::SetLiveIndikator(TLiveIndikator which, double value)
{
    // Stores a single figure and redraws the proof panel with all of them. liEE_Pausch is a yes or
    // no carried as a double: 0 is false, any other value true. liAnzahl stores nothing.
    TLiveIndikatoren& i = m_live.Indikatoren;
    switch (which) {
    case liHt: i.toolHt = value; break;
    case liRefHt: i.toolRefHt = value; break;
    case liZulHt: i.toolZulHt = value; break;
    case liQp: i.toolQp = value; break;
    case liZulQp: i.toolZulQp = value; break;
    case liEEWG: i.toolEEWG = value; break;
    case liEE_Pausch: i.toolEE_Pausch = value != 0; break;
    case liGWPKFN: i.toolGWPKFN = value; break;
    case liZulGWPKFN: i.toolZulGWPKFN = value; break;
    case liQpneKFN: i.toolQpneKFN = value; break;
    case liZulQpneKFN: i.toolZulQpneKFN = value; break;
    case liAnzahl: break;
    }
    m_pnlGEG->Apply(i);
}

void TfrmMain::SetPrefixZulQp(const QString& prefix)
{
    m_live.Indikatoren.PrefixZulQp = prefix;
    m_pnlGEG->Apply(m_live.Indikatoren);
}

const TLiveAnzeige* TfrmMain::UpdateLiveResultHints(TProjektDokument& doc, int aVar)
{
    // The kernel figures of the variant, where the document's calculation keeps its buildings.
    TLiveKernelwerte kernel;
    // Either cast can give null, for a document without such a pipeline. kernel then keeps its
    // initial values, and the display is worked out without figures from the buildings.
    if (auto* pipeline = dynamic_cast<TCalcPipeline*>(doc.CalcNavigator()))
        if (auto* steps = dynamic_cast<TPipelineSchritte*>(&pipeline->Steps()))
            kernel = LiveKernelwerte(steps->Gebaeude.m_Building.at(std::size_t(aVar)).get(),
                                     steps->Gebaeude.m_RefBuilding.at(std::size_t(aVar)).get());
    TLiveAnzeige next = ::UpdateLiveResultHints(LiveEingabeAus(doc, aVar, kernel), m_live);
    // Without a change neither m_live nor the panels are touched, and null tells the caller so.
    if (!next.Geaendert)
        return nullptr;
    // Replaced before messages go out and panels are filled, so that whatever runs from here on
    // finds the new state. The pointer returned at the end refers to this member; its contents
    // change with the next refresh.
    m_live = std::move(next);
    for (const auto& [text, level] : m_live.Meldungen)
        ::MOut(text, level);
    m_pnlResults->Apply(m_live);
    m_pnlGEG->Apply(m_live.Indikatoren);
    if (m_live.LiveAnsicht)
        ShowLiveResults(doc, aVar);
    return &m_live;
}

void TfrmMain::ShowLiveResults(TProjektDokument& doc, int aVar)
{
    // The view is made by liveAnsicht(), which SetButtonLinks calls. Before that there is nothing
    // to draw in and the call has no effect.
    if (m_liveAnsicht)
        m_liveAnsicht->ShowLiveResults(doc, aVar);
}

void TfrmMain::btnKlimaKarte2Click()
{
    ShowKlimaKarte(this);
}

void TfrmMain::btnValidierungClick()
{
    if (!m_activeProject)
        return;
    TData* data = LoadedCatalogue();
    if (!data)
        return;
    try {
        ExportValidation(m_activeProject->Dokument(), *data);
    } catch (const EAbort&) {
        // A table rule refused it and has said why.
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
}

void TfrmMain::btnExportBSTtoOstravin3Click()
{
    TData* data = LoadedCatalogue();  // waits for the database thread
    if (!data)
        return;
    try {
        ExportMaterialModuleXML(data->BSTTabelle);
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
}

// Null means that no kernel is loaded, so callers have to test the result. The call can block
// while the start-up thread is at work. Unlike the function given to the pipelines in the
// constructor, it does not refresh the kernel's tables.
TKernelWrappers* TfrmMain::Kernel()
{
    // The start-up thread hands the kernel over before it sets the flag.
    if (m_engineStarted)
        WaitForKernel();
    return bKernelLoaded() ? KernelWrappers() : nullptr;
}

void TfrmMain::ClearMessages(const TProjektDokument& project) { m_reMeldungen->ClearProject(&project); }

void TfrmMain::ClearMessages() { m_reMeldungen->MeldungLoeschenClick(); }

// For commands the user has clicked: the same as Catalogue, but a missing catalogue is reported
// here, so callers can simply return on null.
TData* TfrmMain::LoadedCatalogue()
{
    TData* data = Catalogue();  // waits for the database thread
    if (!data)
        ShowError(QStringLiteral("Die Datenbanken sind nicht geladen."));
    return data;
}

TData* TfrmMain::Catalogue()
{
    // With no data set there is nothing to wait for. Otherwise the wait below ends the loading
    // before a caller touches the tables, which can hold up the GUI thread during start-up.
    if (!m_data)
        return nullptr;
    WaitForDatabase();
    return m_data;
}

// Applies the states in layers: first the rules of RibbonZustand, then the project window's own
// page buttons, then undo and redo. A later layer overwrites an earlier one, so the order decides
// for a command that appears in several. Null stands for no project; that branch clears the
// displays and returns early.
void TfrmMain::SetButtonLinks(IMdiProjekt* project)
{
    const TRibbonZustand state = RibbonZustand(RibbonEingabe(project ? &project->Dokument() : nullptr));
    for (auto it = state.enabled.cbegin(); it != state.enabled.cend(); ++it)
        SetCommandEnabled(it.key(), it.value());
    QComboBox* cbVarName = VarNameCombo();
    {
        // clear() would report a changed index. With the signals blocked the box can be emptied
        // without looking like a choice made by the user.
        const QSignalBlocker block(cbVarName);
        if (!project)
            cbVarName->clear();
        cbVarName->setEnabled(state.varNameEnabled);
    }
    // The chart and table selectors show and write the active project's choice.
    liveAnsicht()->Bind(project ? &project->Dokument() : nullptr);
    m_dxDockPanelNachweise->setWindowTitle(state.nachweiseCaption);
    // Without a project the state's panels 1, 3 and 4 are empty.
    SetStatusPanel(1, state.panel1);
    SetStatusPanel(3, state.panel3);
    SetStatusPanel(4, state.panel4);
    SetStatusPanel(5, state.panel5);
    if (!project) {
        // The page-owned commands, undo and redo go too; a closed window keeps no handler, since
        // every project command reaches the active window only.
        // The close buttons keep their own handler; without a project they have nothing to close.
        for (const TKommando& k : Kommandos())
            if (IstProjektKommando(k) && k.Freigabe != kfUnveraendert)
                SetCommandEnabled(k.Name, false);
        ClearToolEdt();
        // Without a project the proof indicators say nothing.
        m_live.Indikatoren = TLiveIndikatoren();
        m_pnlGEG->Apply(m_live.Indikatoren);
        ShowRibbonTab(QStringLiteral("Datei"));
        return;
    }
    // The page buttons and the undo history are the project window's; they follow it here.
    const QMap<QString, bool> page = project->PageButtons();
    // These come after the states of RibbonZustand, so for a command named in both the project
    // window has the last word.
    for (auto it = page.cbegin(); it != page.cend(); ++it)
        SetCommandEnabled(it.key(), it.value());
    const TUndoStack& undo = project->Dokument().UndoStack;
    for (const QString& name : KommandoNamen(khUndo))
        SetCommandEnabled(name, undo.CanUndo());
    for (const QString& name : KommandoNamen(khRedo))
        SetCommandEnabled(name, undo.CanRedo());
    UpdateUndoHints(undo);
}

void TfrmMain::UpdateUndoHints(const TUndoStack& undo)
{
    // Several commands can share the undo handler, for instance one in a tab and one on a bar, so
    // the hint goes to each name the table gives.
    for (const QString& name : KommandoNamen(khUndo))
        SetCommandHint(name, UndoHint(undo));
    for (const QString& name : KommandoNamen(khRedo))
        SetCommandHint(name, RedoHint(undo));
}

void TfrmMain::navigate(const QString& command)
{
    // The table comes from the data source that SetActiveDataset links, so a command acts on the
    // same table that decided whether its button is enabled.
    TMemTable* table = m_prjNavigatorDataSource->DataSet();
    if (!m_activeProject || !table)
        return;
    try {
        if (command == QLatin1String("PrjNavigatorFirst"))
            table->First();
        else if (command == QLatin1String("PrjNavigatorPrior"))
            table->Prior();
        else if (command == QLatin1String("PrjNavigatorNext"))
            table->Next();
        else if (command == QLatin1String("PrjNavigatorLast"))
            table->Last();
        else if (command == QLatin1String("PrjNavigatorInsert"))
            table->Append();
        else if (command == QLatin1String("PrjNavigatorDelete")) {
            // An empty table is ruled out before the question, so the user is not asked about a
            // row that does not exist.
            if (!table->IsEmpty() &&
                AskYesNo(QStringLiteral("Datensatz löschen?"), QStringLiteral("Bestätigung")) == mrYes)
                table->Delete();
        } else if (command == QLatin1String("PrjNavigatorEdit"))
            table->Edit();
        else if (command == QLatin1String("PrjNavigatorPost")) {
            // Posting needs a row in work. In any other state the click does nothing, and the same
            // holds for Cancel below.
            if (table->State() == dsEdit || table->State() == dsInsert)
                table->Post();
        } else if (command == QLatin1String("PrjNavigatorCancel")) {
            if (table->State() == dsEdit || table->State() == dsInsert)
                table->Cancel();
        }
    } catch (const EAbort&) {
        // A table rule refused it and has said why.
    } catch (const EBaseException& e) {
        // A row that cannot be posted: the user learns how to give it up.
        const bool posting = command == QLatin1String("PrjNavigatorPost") || table->State() != dsBrowse;
        // The hint on giving up the row is added not only after a failed Post: Next can fail as
        // well while the row is still in dsEdit, and the state, which is then not dsBrowse, shows
        // that a row is open.
        ShowError(posting ? e.Message() + QStringLiteral("\r\n") + VerwerfenHinweis : e.Message());
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmMain::BackupTimerTimer()
{
    // The tick is just passed on as a flag; the main window writes no copy itself.
    for (IMdiProjekt* p : Projekte())
        p->SetBackupTimerFlag();
}

// --- Window arrangement -------------------------------------------------------------------

QList<QMdiSubWindow*> TfrmMain::childrenBackToFront() const
{
    // The topmost window comes last, so closing in this order ends with the one the user sees in
    // front.
    return m_mdi->subWindowList(QMdiArea::StackingOrder);
}

void TfrmMain::tile(bool horizontal)
{
    // In tabbed view each window fills the area, so there is nothing to tile.
    if (m_mdi->viewMode() == QMdiArea::TabbedView)
        return;
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (!w->isMinimized())
            windows.append(w);
    if (windows.isEmpty())
        return;
    // The viewport is the space the sub-windows live in; the area's own rectangle would include
    // its frame and scroll bars.
    const QRect area = m_mdi->viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        // A maximized window is restored first, as it would not keep the geometry set next. With a
        // height of 1000 and three windows the tops are 0, 333 and 666 and each is 333 high, which
        // leaves one pixel free at the bottom.
        w->showNormal();
        if (horizontal)
            w->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
        else
            w->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
    }
}

void TfrmMain::btnWindowHorzOnClick() { tile(true); }
void TfrmMain::btnWindowVertOnClick() { tile(false); }
void TfrmMain::btnWindowCascadeOnClick()
{
    // As in tile, the arrangement applies to free windows only.
    if (m_mdi->viewMode() == QMdiArea::SubWindowView)
        m_mdi->cascadeSubWindows();
}

void TfrmMain::SymboleanordnenMMClick()
{
    // x grows by the width of each minimized window, so they stand side by side along the lower
    // edge. With widths of 160 they start at 0, 160 and 320; in a viewport 600 high a window of 30
    // gets the top 570.
    int x = 0;
    const int bottom = m_mdi->viewport()->height();
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (w->isMinimized()) {
            w->move(x, bottom - w->height());
            x += w->width();
        }
}

void TfrmMain::FillWindowList(QMenu& menu)
{
    // The entries of the last opening belong to the menu, so clear deletes them and their
    // connections with them.
    menu.clear();
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        QAction* a = menu.addAction(sub->windowTitle());
        a->setCheckable(true);
        a->setChecked(sub == active);
        // The window may be closed before its entry is clicked; the guarded pointer is null then
        // and the click does nothing.
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (!target)
                return;
            if (target->isMinimized())
                target->showNormal();
            m_mdi->setActiveSubWindow(target);
        });
    }
    // Windows listed by FensterListe follow after the sub-windows; they carry no check mark.
    for (const TFensterListe::TEintrag& e : FensterListe().Entries()) {
        QAction* a = menu.addAction(e.Name);
        QPointer<QWidget> target = e.Fenster;
        connect(a, &QAction::triggered, this, [target] { TFensterListe::Activate(target); });
    }
}

void TfrmMain::btnWindowSelectOnClick()
{
    m_mdi->activateNextSubWindow();
}

void TfrmMain::SetTabbedMDI(bool tabbed)
{
    // In tabbed view the two tiling commands and the cascade have no effect, so their buttons are
    // disabled along with the change of mode.
    m_mdi->setViewMode(tabbed ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    for (const TKommando& k : Kommandos())
        if (k.Handler == khFensterUntereinander || k.Handler == khFensterNebeneinander ||
            k.Handler == khFensterUeberlappend)
            m_ribbon->Action(k.Name)->setEnabled(!tabbed);
}

// --- Panels and layouts -------------------------------------------------------------------

void TfrmMain::livePanelToggled(QDockWidget* dock, bool on)
{
    // The live results of the active project are refreshed by the project window once it
    // computes them.
    dock->setVisible(on);
    // A dock that shares its place with others would become visible as a tab in the background;
    // raise brings it to the front.
    if (on)
        dock->raise();
    // The events are processed so that the dock is laid out before the view draws into it. They
    // may also close the project, which is why m_activeProject is tested a second time. Only chart
    // and table are drawn here.
    if (on && (dock == m_dpLiveChart || dock == m_dpLiveTab) && m_activeProject) {
        QCoreApplication::processEvents();
        if (m_activeProject) {
            TProjektDokument& doc = m_activeProject->Dokument();
            ShowLiveResults(doc, doc.AktiveVariante);
        }
    }
}

TLiveAnsicht* TfrmMain::liveAnsicht()
{
    // Made on first use, when the docks and the two selector boxes of the ribbon exist, and owned
    // by this window as its child.
    if (!m_liveAnsicht) {
        TRibbon& r = *m_ribbon;
        m_liveAnsicht = new TLiveAnsicht(m_dpLiveChart, m_dpLiveTab, m_WPRichTextTabelle,
                                         qobject_cast<QComboBox*>(r.Registry().Widget(QStringLiteral("DBLookupComboBoxGrafik"))),
                                         qobject_cast<QComboBox*>(r.Registry().Widget(QStringLiteral("DBLookupComboBoxTabelle"))),
                                         [this] { return m_data ? Catalogue() : nullptr; }, this);
    }
    return m_liveAnsicht;
}

void TfrmMain::LiveTabZoom(int step)
{
    // The zoom is a percentage of 9 points in steps of 10: one step down from 100 gives 90 and a
    // font of 8.1 points. Going down stops at 10, so the size cannot reach 0, which would be no
    // valid font size. A step of 0 returns to 100.
    if (step < 0) {
        if (m_liveTabZoom > 10)
            m_liveTabZoom -= 10;
    } else if (step > 0) {
        m_liveTabZoom += 10;
    } else {
        m_liveTabZoom = 100;
    }
    QFont f = m_WPRichTextTabelle->document()->defaultFont();
    f.setPointSizeF(9.0 * m_liveTabZoom / 100.0);
    m_WPRichTextTabelle->document()->setDefaultFont(f);
}

void TfrmMain::btnLayoutDock1Click()
{
    // restoreState refuses data it cannot read and data saved under another LayoutVersion. In
    // these cases, as without the file, arrangeBottom builds the layout in code.
    QFile f(ResolveFileNoCase(AppPaths().ResPath, QStringLiteral("DefaultLayout.dat")));
    bool restored = false;
    if (f.open(QIODevice::ReadOnly))
        restored = restoreState(f.readAll(), LayoutVersion);
    if (!restored)
        arrangeBottom();
}

void TfrmMain::btnLayoutDock4Click()
{
    const QList<QDockWidget*> docks = {m_dpMeldungen, m_dpLiveTab, m_dpLiveChart, m_dpLiveResults,
                                       m_dxDockPanelNachweise};
    for (QDockWidget* d : docks) {
        d->setFloating(false);
        removeDockWidget(d);
    }
    // The first three docks share the bottom as tabs, while live results and proofs stand one
    // above the other on the right. All docks were taken out before, so the outcome does not
    // depend on the former layout.
    addDockWidget(Qt::BottomDockWidgetArea, m_dpMeldungen);
    tabifyDockWidget(m_dpMeldungen, m_dpLiveTab);
    tabifyDockWidget(m_dpMeldungen, m_dpLiveChart);
    addDockWidget(Qt::RightDockWidgetArea, m_dpLiveResults);
    splitDockWidget(m_dpLiveResults, m_dxDockPanelNachweise, Qt::Vertical);
    for (QDockWidget* d : docks)
        d->show();
    m_dpMeldungen->raise();
    resizeDocks({m_dpMeldungen}, {100}, Qt::Vertical);
    resizeDocks({m_dpLiveResults}, {500}, Qt::Horizontal);
}

void TfrmMain::btnResetGUIClick()
{
    if (AskYesNo(QStringLiteral("Sollen alle Bedienelemente (Fenster, Multifunktionsleisten) auf den "
                                "Auslieferungs-Stand zurückgesetzt werden?"),
                 QStringLiteral("Bestätigung")) != mrYes)
        return;
    const QString config = AppPaths().UserConfigPath;
    for (const QString& name : {LayoutFile, Toolbar1File, Toolbar2File, PanelsIniFile})
        QFile::remove(config + name);
    // Without this flag formClose would write the present layout and quick-access bar back over
    // the files just removed.
    bDontSaveConfig = true;
    ShowHint(QStringLiteral("Die Änderungen werden erst nach einem Neustart des Programms wirksam."),
             QStringLiteral("Hinweis"));
}

QStringList TfrmMain::QuickAccessCommands() const
{
    // The bar holds the commands' actions; their names are the registry's.
    QHash<const QAction*, QString> nameOf;
    // A toolbar hands out actions, not names, so the registry is turned round into a map from
    // action to name. Whatever has no registered name, such as a separator, is dropped below.
    for (const QString& name : m_ribbon->Registry().ActionNames())
        nameOf.insert(m_ribbon->Action(name), name);
    QStringList names;
    for (QAction* a : m_ribbon->QuickAccessBar()->actions())
        if (nameOf.contains(a))
            names.append(nameOf.value(a));
    return names;
}

void TfrmMain::SetQuickAccessCommands(const QStringList& names)
{
    QToolBar* bar = m_ribbon->QuickAccessBar();
    // clear only takes the actions off the bar; they stay alive and keep working in their tabs.
    // Names that the ribbon does not know are skipped.
    bar->clear();
    for (const QString& name : names)
        if (QAction* a = m_ribbon->Action(name))
            bar->addAction(a);
}

void TfrmMain::btnConfigureToolbarClick()
{
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Symbolleiste für den Schnellzugriff anpassen"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lstCommands"));
    const QStringList current = QuickAccessCommands();
    // A command that sits in a tab and on the bar under two names (or twice in the ribbon) is
    // one entry; the bar keeps the name it has.
    QHash<QString, QListWidgetItem*> byText;
    for (const QString& name : m_ribbon->Registry().ActionNames()) {
        QAction* a = m_ribbon->Action(name);
        // Hidden commands and menu buttons are not offered for the bar.
        if (!a->isVisible() || a->menu())
            continue;
        const QString key = a->text() + QLatin1Char('|') + a->statusTip();
        QListWidgetItem* item = byText.value(key);
        if (!item) {
            item = new QListWidgetItem(a->text(), list);
            item->setToolTip(a->statusTip());
            item->setCheckState(Qt::Unchecked);
            byText.insert(key, item);
        }
        // Each entry collects all the names it stands for. When the choice is read back, value(0)
        // takes the first, so a command already on the bar is not exchanged for its twin.
        QStringList names = item->data(Qt::UserRole).toStringList();
        // The name on the bar goes first, so it is the one kept.
        if (current.contains(name))
            names.prepend(name);
        else
            names.append(name);
        item->setData(Qt::UserRole, names);
        if (current.contains(name))
            item->setCheckState(Qt::Checked);
    }
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Until OK nothing but the dialog has changed, so Cancel needs no undoing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The bar keeps the order it had; newly chosen commands go to its end.
    QStringList chosen;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            chosen.append(list->item(i)->data(Qt::UserRole).toStringList().value(0));
    // Two passes keep the order: with A, B, C on the bar, B unticked and D newly ticked, the first
    // pass gives A, C and the second adds D.
    QStringList names;
    for (const QString& name : current)
        if (chosen.contains(name))
            names.append(name);
    for (const QString& name : chosen)
        if (!names.contains(name))
            names.append(name);
    SetQuickAccessCommands(names);
}

void TfrmMain::loadLayout()
{
    QFile f(AppPaths().UserConfigPath + LayoutFile);
    // Without a file, or with one saved under another LayoutVersion, the arrangement made by
    // buildDocks stays.
    if (f.open(QIODevice::ReadOnly))
        restoreState(f.readAll(), LayoutVersion);
}

void TfrmMain::saveLayout()
{
    // QSaveFile writes to a temporary file and puts it in place of the old one at commit, so an
    // interrupted write leaves the previous layout intact.
    QSaveFile f(AppPaths().UserConfigPath + LayoutFile);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(saveState(LayoutVersion));
        f.commit();
    }
}

void TfrmMain::loadToolbar()
{
    QFile f(AppPaths().UserConfigPath + Toolbar1File);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QStringList names;
        // One name per line. Names the ribbon does not know are dropped, and so is the empty piece
        // after the last line break.
        for (const QByteArray& line : f.readAll().split('\n'))
            if (m_ribbon->Action(QString::fromUtf8(line.trimmed())))
                names.append(QString::fromUtf8(line.trimmed()));
        // A file with no known command is damaged: the design bar stays.
        if (!names.isEmpty())
            SetQuickAccessCommands(names);
    }
    QSettings ribbon(AppPaths().UserConfigPath + RibbonIniFile, QSettings::IniFormat);
    m_ribbonLayout = ribbon.value(QStringLiteral("RibbonLayout/Layout"), 0).toInt();
}

void TfrmMain::saveToolbar()
{
    QSaveFile f(AppPaths().UserConfigPath + Toolbar1File);
    if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        // The object name of the action is what loadToolbar looks up again with Action(), so it
        // has to match the name in the ribbon.
        for (QAction* a : m_ribbon->QuickAccessBar()->actions())
            f.write(a->objectName().toUtf8() + '\n');
        f.commit();
    }
    QSettings ribbon(AppPaths().UserConfigPath + RibbonIniFile, QSettings::IniFormat);
    ribbon.setValue(QStringLiteral("RibbonLayout/Layout"), m_ribbonLayout);
}

// --- Recent files -------------------------------------------------------------------------

void TfrmMain::RefreshRecentFiles()
{
    auto* list = qobject_cast<QListWidget*>(m_ribbon->Registry().Widget(QStringLiteral("dxBarMRUListItem")));
    list->clear();
    list->addItems(m_recentFiles.Items());
}

void TfrmMain::dxBarMRUListItemClick(int index)
{
    if (index < 0 || index >= m_recentFiles.Items().size())
        return;
    // A copy, because Remove changes the list it comes from. The entry goes before the file is
    // opened, so a file that has vanished stays off the list; a project that opens can come back
    // through the handler set in addProjekt.
    const QString file = m_recentFiles.Items().at(index);
    m_recentFiles.Remove(file);
    RefreshRecentFiles();
    if (!QFileInfo::exists(file)) {
        ShowError(QStringLiteral("Datei \"") + file + QStringLiteral("\" existiert nicht!"));
        return;
    }
    OpenFile(file);
}

void TfrmMain::AddSampleProjects()
{
    // The samples are meant for an empty list and never push out files of the user.
    if (!m_recentFiles.Items().isEmpty())
        return;
    const QString folder = AppPaths().MachineAppDataPath + QStringLiteral("Projekte/");
    // The names come sorted. The loop stops adding at MaxEntries, so that with more samples than
    // places the later ones do not push out the earlier ones.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.prj")}, QDir::Files, QDir::Name);
    // Added one by one, each in front: the first name ends up last, as the folder listing had it.
    for (const QString& name : names)
        if (m_recentFiles.Items().size() < TRecentFiles::MaxEntries)
            m_recentFiles.Add(folder + name);
    RefreshRecentFiles();
}

// --- Opening files ------------------------------------------------------------------------

void TfrmMain::OpenFile(const QString& fileName)
{
    // Recent files, dropped files, the open dialog and the command line all end here. The suffix
    // decides, whatever its case: prj goes to OpenProjekt, rtf and adb to the read-only viewer.
    // Anything else, a missing file included, is reported as not valid.
    const QFileInfo info(fileName);
    // The splash screen goes first, as it could cover the messages and questions that opening may
    // bring.
    if (SplashScreen) {
        SplashScreen->hide();
        SplashScreen->CloseFlag = true;
    }
    const QString suffix = info.suffix().toLower();
    if (info.isFile() && suffix == QLatin1String("prj")) {
        OpenProjekt(fileName);
        return;
    }
    if (info.isFile() && (suffix == QLatin1String("rtf") || suffix == QLatin1String("adb"))) {
        openViewer(fileName);
        return;
    }
    ShowError(QStringLiteral("Datei \"") + info.absoluteFilePath() + QStringLiteral("\" ist nicht gültig."));
}

void TfrmMain::openViewer(const QString& fileName)
{
    const QFileInfo info(fileName);
    // The viewer has no parent until addSubWindow takes it over, so each path that fails before
    // that has to delete it.
    auto* viewer = new QTextEdit;
    viewer->setObjectName(QStringLiteral("EditorViewer"));
    viewer->setReadOnly(true);
    viewer->setWindowTitle(info.absoluteFilePath());
    if (info.suffix().toLower() == QLatin1String("rtf")) {
        QString error;
        if (!LoadRtfFile(fileName, viewer->document(), &error)) {
            delete viewer;
            ShowError(QStringLiteral("Datei \"") + info.absoluteFilePath() + QStringLiteral("\" kann nicht gelesen werden: ") + error);
            return;
        }
    } else {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            delete viewer;
            ShowError(QStringLiteral("Datei \"") + info.absoluteFilePath() + QStringLiteral("\" kann nicht gelesen werden."));
            return;
        }
        viewer->setPlainText(DecodeTextAuto(file.readAll()));
    }
    // Filling the document is no change made by the user.
    viewer->document()->setModified(false);
    QMdiSubWindow* sub = m_mdi->addSubWindow(viewer);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
}

QString TfrmMain::LastProjectFolder() const
{
    // The project being worked on, else the newest of the recent files.
    QStringList files;
    if (m_activeProject && !m_activeProject->Dokument().MeinFile.isEmpty())
        files.append(m_activeProject->Dokument().MeinFile);
    files += m_recentFiles.Items();
    // Folders that no longer exist, for example on a drive that is not mounted, are passed over.
    // If none is left the result is empty, and OeffnenProjektMMClick falls back on the documents
    // folder.
    for (const QString& file : std::as_const(files)) {
        const QString folder = QFileInfo(file).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return {};
}

TfrmEditor* TfrmMain::NewEditChild()
{
    auto* editor = new TfrmEditor(this, QStringLiteral("Unbenannt"));
    // As a function the catalogue can be fetched when the editor needs it; making the window does
    // not wait for the database thread.
    editor->SetKatalog([this] { return Catalogue(); });
    editor->show();
    return editor;
}

TfrmEditor* TfrmMain::OpenEditChild(const QString& fileName)
{
    auto* editor = new TfrmEditor(this);
    editor->SetKatalog([this] { return Catalogue(); });
    // The editor is shown only after the file was read, so a failed load leaves no empty window
    // behind. Callers have to expect null.
    if (!editor->LoadFromFile(fileName)) {
        delete editor;
        return nullptr;
    }
    editor->show();
    return editor;
}

void TfrmMain::OeffnenProjektMMClick()
{
    // The project folder of the settings, else where the user worked last, else the documents.
    QString start = LastProjectFolder();
    if (Settings().Bool(eixUsePrjPath) && QFileInfo(Settings().String(eixPrjPath)).isDir())
        start = Settings().String(eixPrjPath);
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Projekt öffnen"), start, QStringLiteral("Projekte (*.prj)"));
    if (!file.isEmpty())
        OpenFile(file);
}

void TfrmMain::DropFiles(const QStringList& files)
{
    // Folders are passed over without a message. Files go to OpenFile one by one, so an unsuitable
    // one is reported and the next is still tried.
    for (const QString& file : files)
        if (!QFileInfo(file).isDir())
            OpenFile(QFileInfo(file).absoluteFilePath());
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_closing && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    QStringList files;
    // Addresses that are not local files are left out; if nothing remains, DropFiles gets an empty
    // list and does nothing.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    event->acceptProposedAction();
    // Opening may ask questions; the drag source must not wait for them.
    QTimer::singleShot(0, this, [this, files] { DropFiles(files); });
}

void TfrmMain::RestoreRequest()
{
    // showNormal is kept for the minimized window, because it would take a maximized one out of
    // that state.
    if (isMinimized())
        showNormal();
    if (isHidden())
        show();
    raise();
    activateWindow();
}

void TfrmMain::PostProcessCmdLine()
{
    // Queued, so the file is opened from the event loop and not in the middle of the caller's
    // start-up code.
    QMetaObject::invokeMethod(this, [this] { UMProcessCmdLine(); }, Qt::QueuedConnection);
}

QString TfrmMain::GetParamFileName() const
{
    return Settings().CommandLineFile();
}

void TfrmMain::UMProcessCmdLine()
{
    // The loop runs over a copy, so removing entries does not shift the indexes it works with.
    const QStringList items = m_recentFiles.Items();
    for (qsizetype i = items.size() - 1; i >= 0; --i)
        if (!QFileInfo::exists(items.at(i)))
            m_recentFiles.Remove(items.at(i));
    RefreshRecentFiles();
    const QString file = GetParamFileName();
    if (!file.isEmpty())
        OpenFile(QFileInfo(file).absoluteFilePath());
}

void TfrmMain::OfferBackupCopies()
{
    // Once recording has begun the offers have been dealt with, and a second call must not ask
    // again.
    if (m_openProjects.Recording())
        return;
    // The left-over record stays until every question is answered: a start that ends before
    // that offers the copies again.
    QStringList recovered;
    if (m_openProjects.LeftOver())
        for (const TBackupOffer& offer : BackupOffers(m_openProjects.Read(), AppPaths().BackPath)) {
            // A project that is already open needs no offer, and opening its copy would give two
            // windows for one file.
            if (IsFileOpenInProjekt(offer.projectFile))
                continue;
            // A second start may hand the file over while the question is shown.
            if (AskYesNo(BackupOfferQuestion(offer)) == mrYes && !IsFileOpenInProjekt(offer.projectFile) &&
                addProjekt(m_projektFactory->OpenBackupCopy(this, offer.backupFile, offer.projectFile)))
                recovered.append(offer.projectFile);
            // Opening lets events run: the window may have been closed meanwhile.
            if (m_closing)
                return;
        }
    // From Start on the record belongs to this run, so it comes after the loop that works on the
    // old one. updateOpenProjects then enters the projects that are open by now, the recovered
    // ones among them.
    m_openProjects.Start();
    updateOpenProjects();
    // The copy a recovered project came from is its newest work until it writes the next.
    for (const QString& file : std::as_const(recovered))
        m_openProjects.BackupWritten(file);
}

// --- Clipboard ----------------------------------------------------------------------------

void TfrmMain::AddBauteilDataToClipboard(const QString& aJSONData)
{
    ::AddBauteilDataToClipboard(aJSONData);
}

QString TfrmMain::GetBauteilDataFromClipboard() const
{
    return ::GetBauteilDataFromClipboard();
}

void TfrmMain::GetWinVersion(int& major, int& minor)
{
    const QOperatingSystemVersion v = QOperatingSystemVersion::current();
    // Qt gives a negative number for a version it does not know. For the major version both
    // outputs then keep the caller's values; an unknown minor version is reported as 0.
    if (v.majorVersion() >= 0) {
        major = v.majorVersion();
        minor = qMax(0, v.minorVersion());
    }
}

// --- Closing ------------------------------------------------------------------------------

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // formClose processes events, so another close event can arrive while it runs. It is accepted
    // without asking the projects again and without a second pass through formClose.
    if (m_closing) {
        event->accept();
        return;
    }
    // Every project is asked before anything closes, so that "Abbrechen" leaves all of them.
    QList<IMdiProjekt*> asked;
    for (QMdiSubWindow* sub : childrenBackToFront())
        if (auto* p = dynamic_cast<IMdiProjekt*>(sub->widget())) {
            // One refusal stops the closing. The projects that had already agreed take their
            // answer back, so that the next attempt asks them afresh.
            if (!p->FormCloseQuery()) {
                for (IMdiProjekt* a : asked)
                    a->ResetCloseQuery();
                event->ignore();
                return;
            }
            asked.append(p);
        }
    formClose();
    event->accept();
}

void TfrmMain::formClose()
{
    // Set before the first window closes: it keeps subWindowActivated from following each
    // activation, updateOpenProjects from shortening the record, and closeEvent from starting
    // over.
    m_closing = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    setAcceptDrops(false);
    // The projects close before the record is finished and before the kernel is shut down, so they
    // can still use both on their way out.
    for (QMdiSubWindow* sub : childrenBackToFront()) {
        sub->close();
        QCoreApplication::processEvents();
    }
    m_openProjects.Finish();
    const QString config = AppPaths().UserConfigPath;
    m_recentFiles.SaveToFile(config + MRUListFile);
    SaveFormPlacement(*this, QStringLiteral("Main"));
    // After btnResetGUIClick only layout and toolbar are held back; the recent files and the
    // window's placement are saved in either case.
    if (!bDontSaveConfig) {
        saveLayout();
        saveToolbar();
    }
    if (TKernelWrappers* kernel = KernelWrappers()) {
        kernel->ExitEngine();
        if (m_EventSink && kernel->m_EventHandling)
            kernel->m_EventHandling->Disconnect(m_ConnectionToken);
    }
    // The sink goes after the kernel that was connected to it, so no event can reach a sink that
    // is already gone. With m_EventSink null the destructor knows that there is nothing left to
    // disconnect.
    m_kernel.reset();
    m_EventSink.reset();
    DeleteFilesOf(AppPaths().UserAppDataPath + QStringLiteral("Temp/"));
    QGuiApplication::restoreOverrideCursor();
}

bool TfrmMain::event(QEvent* event)
{
    // The application's hint line is panel 0, not a message over the whole status bar.
    if (event->type() == QEvent::StatusTip) {
        // A tip arrives here when the pointer moves over an action, and an empty one when it
        // leaves, which clears the panel.
        const QString tip = ShortHint(static_cast<QStatusTipEvent*>(event)->tip());
        SetStatusPanel(0, tip.isEmpty() ? QString() : QStringLiteral(" ") + tip);
        return true;
    }
    return QMainWindow::event(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the event, so with the button off no tooltip appears in any window
    // of the program. The test relies on the ribbon, which the constructor makes before it
    // installs the filters.
    if (event->type() == QEvent::ToolTip && !m_ribbon->Action(QStringLiteral("btnSpeedTips"))->isChecked())
        return true;
    // Releasing the button emits toggled, and livePanelToggled then hides a dock that is already
    // hidden, which changes nothing. The event itself is passed on.
    if (event->type() == QEvent::Hide) {
        // Closing a dock panel releases its button; a panel hidden behind a tab stays pressed.
        for (const auto& [a, dock] : livePanels())
            if (watched == dock && dock->isHidden())
                a->setChecked(false);
    }
    return QMainWindow::eventFilter(watched, event);
}
