/*
 * Drives the real main window through its commands and checks the ribbon, docks, status panels,
 * messages and files that result. Before each test the fixture builds a window and runs InitMain
 * on it; a test that needs a restart destroys that window and builds a second one, so state passes
 * between the two through the configuration files. Questions to the user go to a scripted prompt,
 * which hands out answers in the order they were queued and records the texts asked. Tests with
 * start-up threads wait for the database or kernel first and then for all threads, before they
 * read the message pane or let local data go. Tests that lend a local catalogue to the window take
 * it back before that catalogue dies.
 */
#include "app/ui/Main.h"

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "app/DatabaseSteps.h"
#include "app/StartupThreads.h"
#include "model/datenmodul.h"
#include "app/ui/Einstell.h"
#include "app/ui/MessagePane.h"
#include "calc/KernelTabellen.h"
#include "envelope/ui/FensterDB.h"
#include "project/ui/Projekt.h"
#include "model/ProjektDokument.h"
#include "model/ProjektDatei.h"
#include "platform/os/Prompt.h"
#include "exchange/LegacyContainer.h"
#include "model/Optionen.h"
#include "model/Schema.h"
#include "model/PrjVerInfo.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/Ribbon.h"

#include "report/ui/Editor.h"

#include <QTextEdit>
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <QToolButton>
#include <atomic>

namespace {

// One window per test, together with the prompt that answers for the user. Tests may reset main
// and build it again at will; the tear-down copes with a window that is already gone.
class MainWindow : public TFreshUserTest {
protected:
    // The order of these members matters, because they are destroyed in reverse: a window still
    // alive goes first, then the scope that points at the prompt, and the prompt last.
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    std::unique_ptr<TfrmMain> main;

    void SetUp() override
    {
        // The base set-up comes before the window and the base tear-down after it, so the window
        // finds its user folders ready when it starts and they are still there when it closes
        // down.
        TFreshUserTest::SetUp();
        // InitMain reads this switch to decide which tools are visible, so it has to be set before
        // the window is initialised.
        Settings().SetSwitchDebug(false);
        main = std::make_unique<TfrmMain>();
        main->InitMain();
    }

    void TearDown() override
    {
        // A null main is accepted here, which is the case after a test that ended its window
        // itself; then just the threads are waited for. Clearing the modified flags first keeps
        // the destruction from raising a save question for which no answer is queued.
        CloseMainQuietly(main);
        // The settings outlive the window, so a test that turned the switch on would otherwise
        // pass it on to the next one.
        Settings().SetSwitchDebug(false);
        TFreshUserTest::TearDown();
    }

    // Names are taken as UTF-8 because some contain umlauts, such as "btnDBWärmebrücken". Most
    // callers use the result without a null check, so a renamed command shows up as a crash in the
    // test rather than as a failed comparison.
    QAction* Action(const char* name) const { return main->Ribbon()->Action(QString::fromUtf8(name)); }
    // The file name is joined directly to the folder, which therefore has to end in a separator.
    QString Config(const char* file) const { return AppPaths().UserConfigPath + QString::fromUtf8(file); }

    // A copy of a project fixture, opened.
    IMdiProjekt* OpenCopy(const QString& name)
    {
        // Working on a copy keeps the fixture unchanged. QFile::copy does not overwrite, so two
        // projects in one test need different names. If opening fails, the texts asked so far are
        // printed, since the program gives its reason for refusing a file there.
        const QString file = Root() + name + QStringLiteral(".prj");
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
        IMdiProjekt* p = main->OpenProjekt(file);
        EXPECT_NE(p, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
        return p;
    }

    IMdiProjekt* ModifiedProject(const QString& name)
    {
        // Only the flag is set and no data is changed; that is enough to bring up the save
        // question when the window closes. The null check avoids a crash after OpenCopy has
        // already reported the failure.
        IMdiProjekt* p = OpenCopy(name);
        if (p)
            p->Dokument().SetModified(true);
        return p;
    }

    // Closes the window as the system would; true when it closed.
    bool CloseMain()
    {
        // close() sends the close event and returns false when the window refuses it. After an
        // accepted close the object still exists until main is reset, so tests can go on asking it
        // for its projects.
        main->show();
        return main->close();
    }
};

TEST_F(MainWindow, OpensWithCaptionRibbonTabsDockPanelsAndStatusPanels)
{
    // This is the state of a fresh user without a project. Tabs are listed by their internal names
    // and translated into captions one by one, so the comparison covers the order of the tabs as
    // well as their wording.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("QIV Trivelmoranda 2027"));
    QStringList captions;
    for (const QString& tab : main->Ribbon()->TabNames())
        captions << main->Ribbon()->TabCaption(tab);
    EXPECT_EQ(captions, QStringList({"Datei", "Start", "Bearbeiten", "Auswertung", "Ausgabe", "Datenbanken", "Ansicht",
                                     "Hilfe"}));
    EXPECT_EQ(main->Ribbon()->ActiveTab(), QStringLiteral("dxRibbonTabDatei"));
    const std::pair<const char*, const char*> docks[] = {{"dpMeldungen", "Meldungen"},
                                                         {"dpLiveTab", "LiveTab"},
                                                         {"dpLiveChart", "LiveChart"},
                                                         {"dpLiveResults", "LiveResults"},
                                                         {"dxDockPanelNachweise", "GEG"}};
    for (const auto& [name, caption] : docks) {
        QDockWidget* d = main->Dock(QString::fromUtf8(name));
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(caption));
    }
    EXPECT_EQ(main->StatusPanel(2), QStringLiteral("27.0.0"));
    EXPECT_EQ(main->StatusPanel(5), QStringLiteral("GEG"));
    EXPECT_EQ(main->StatusPanel(1), QString());
    // Without a project every project command is disabled; the program's own ones are not.
    for (const char* name : {"btnProjektSave", "btnProjektVarAktiv", "btnAuswertungBericht", "btnPrjTarife",
                             "btnExportKfW", "btnUndo", "btnProjektClose"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    for (const char* name : {"btnPNew", "OeffnenProjektMM", "btnOptions", "btnClose", "btnResetGUI"})
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    // The combo box lives in the ribbon's registry as a plain widget. The cast gives null both for
    // an unknown name and for a widget of another kind, so the assertion catches either.
    auto* cbVarName = qobject_cast<QComboBox*>(main->Ribbon()->Registry().Widget(QStringLiteral("cbVarName")));
    ASSERT_NE(cbVarName, nullptr);
    EXPECT_FALSE(cbVarName->isEnabled());
    EXPECT_FALSE(Action("btnIntern")->isVisible());
}

TEST_F(MainWindow, InfoCreditsTheSourcesOfTheShippedData)
{
    Action("btnInfo")->trigger();
    // This must be an assertion that ends the test, because first() on an empty list is undefined.
    ASSERT_EQ(prompt.AskedTexts().size(), 1);
    const QString text = prompt.AskedTexts().first();
    EXPECT_TRUE(text.startsWith(QStringLiteral("QIV Trivelmoranda 2027"))) << text.toStdString();
    for (const char* credit : {"Institut Wohnen und Umwelt (IWU)", "Non-domestic multi-zone average usage profiles for Germany",
                               "CC BY 4.0", "Datenbasis: Deutscher Wetterdienst", "Testreferenzjahr 2011",
                               "kann von der gedruckten Tabelle der DIN V 18599-10 abweichen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(credit))) << credit;
}

TEST_F(MainWindow, TheEditorCommandsOpenEditorWindows)
{
    Action("NewEditChild")->trigger();
    // The search goes through the whole object tree below the window, so an editor is found
    // wherever it is placed. Closing the file further down flushes the text to disk before the
    // second editor reads it.
    QList<TfrmEditor*> editors = main->findChildren<TfrmEditor*>();
    ASSERT_EQ(editors.size(), 1);
    EXPECT_TRUE(editors.first()->isVisible());
    EXPECT_EQ(editors.first()->windowTitle(), QStringLiteral("Editor - Unbenannt"));

    const QString file = Root() + QStringLiteral("notiz.txt");  // test data
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Notiz zum Ortstermin");
    f.close();
    TfrmEditor* opened = main->OpenEditChild(file);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Editor - ") + QDir::toNativeSeparators(file));
    EXPECT_EQ(opened->TextMemo()->toPlainText(), QStringLiteral("Notiz zum Ortstermin"));
    // A file that cannot be loaded gives null and leaves no empty editor behind: the count stays
    // at 2, one from the command and one from the text file.
    EXPECT_EQ(main->OpenEditChild(Root() + QStringLiteral("fehlt.rtf")), nullptr);
    EXPECT_EQ(main->findChildren<TfrmEditor*>().size(), 2);
}

TEST_F(MainWindow, TheWindowListNamesProjectsAndEditorsAndBringsThemUp)
{
    main->SetTabbedMDI(false);
    main->show();
    main->NewProjekt(prjWG);
    QCoreApplication::processEvents();
    QAction* list = Action("dxBarListWindows");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->menu(), nullptr);
    EXPECT_EQ(list->text(), QStringLiteral("Liste aller Fenster"));
    // The menu is filled when it is about to open, so the signal is sent by hand before the
    // entries are read. Reading the actions without it would show the list as it was at the
    // previous opening.
    auto entries = [list] {
        Q_EMIT list->menu()->aboutToShow();
        QStringList names;
        for (QAction* a : list->menu()->actions())
            names << a->text();
        return names;
    };
    // The title is read before the editor exists, while the project is the sole child of the MDI
    // area.
    const QString project = main->MdiArea()->subWindowList().first()->windowTitle();

    // A new editor enters itself as "neues Dokument"; opening its file renames the entry.
    Action("NewEditChild")->trigger();
    TfrmEditor* editor = main->findChildren<TfrmEditor*>().first();
    EXPECT_EQ(entries(), QStringList({project, QStringLiteral("neues Dokument")}));
    const QString file = Root() + QStringLiteral("notiz.txt");  // test data
    WriteFile(file, QByteArray("Notiz"));
    ASSERT_TRUE(editor->LoadFromFile(file));
    EXPECT_EQ(entries(), QStringList({project, QDir::toNativeSeparators(file)}));

    // Choosing the entry brings the editor up, even from minimised.
    editor->showMinimized();
    QCoreApplication::processEvents();
    // Index 1 is the editor because the project comes first, as the comparison just above has
    // shown. The actions are those filled by that last call of entries(), so no other refill may
    // come between.
    list->menu()->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor->isMinimized());
    EXPECT_TRUE(editor->isVisible());

    // A closed editor leaves the list.
    editor->close();
    QCoreApplication::processEvents();
    // A closed editor is deleted later through a posted event, which processEvents does not
    // deliver outside a running event loop. Sending the deferred deletes explicitly removes the
    // object now, so the list can be checked without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(entries(), QStringList({project}));
}

TEST_F(MainWindow, DebugSwitchShowsTheInternalTools)
{
    Settings().SetSwitchDebug(true);
    // InitMain is run a second time on the same window to take over the changed switch. It must
    // therefore bear repetition, and the tests for the font limits rely on the same property.
    main->InitMain();
    EXPECT_TRUE(Action("btnValidierung")->isVisible());
    // Remote support, the tools of the maker's staff and the unspecified export are not part of
    // this program.
    for (const char* name : {"btnTeamViewer", "btnIntern", "btnClearDBUpdates", "btnExportGG18599"})
        EXPECT_FALSE(Action(name)->isVisible()) << name;
}

TEST_F(MainWindow, QtDialogsSpeakGerman)
{
    // The box is built without any parent, so its texts can only come from the translation
    // installed for the whole application. The ampersand is removed because it marks the keyboard
    // shortcut and may stand anywhere in the word.
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
}

TEST_F(MainWindow, TheShortPartOfAHintGoesToPanelZero)
{
    // The hint carries two separators, a carriage return and a bar. Panel 0 takes the text before
    // the carriage return and puts one blank in front, so "Projekt öffnen\rzweite Zeile|..."
    // becomes " Projekt öffnen". sendEvent delivers at once, so no event processing is needed
    // before the check.
    QStatusTipEvent tip(QStringLiteral("Projekt öffnen\rzweite Zeile|lange Beschreibung"));
    QApplication::sendEvent(main.get(), &tip);
    EXPECT_EQ(main->StatusPanel(0), QStringLiteral(" Projekt öffnen"));
}

TEST_F(MainWindow, AnActiveProjectShowsItsKindAndTheStartTab)
{
    // A new project becomes the active one within this call, and the panel, the ribbon tab and the
    // enabled commands follow immediately. Closing it has to undo all of this: the file tab
    // returns and the close command is disabled again.
    IMdiProjekt* p = main->NewProjekt(prjNWG);
    EXPECT_EQ(main->ActiveProject(), p);
    EXPECT_EQ(main->StatusPanel(3), QStringLiteral("Nichtwohngebäude"));
    EXPECT_EQ(main->Ribbon()->ActiveTab(), QStringLiteral("dxRibbonTabStart"));
    EXPECT_TRUE(Action("btnProjektClose")->isEnabled());
    Action("btnProjektClose")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->Projekte().isEmpty());
    EXPECT_EQ(main->ActiveProject(), nullptr);
    EXPECT_EQ(main->Ribbon()->ActiveTab(), QStringLiteral("dxRibbonTabDatei"));
    // A new project has no file and so no entry in the recent files.
    EXPECT_TRUE(main->RecentFiles().Items().isEmpty());
    EXPECT_FALSE(Action("btnProjektClose")->isEnabled());
}

TEST_F(MainWindow, CancelOnTheSecondProjectKeepsTheProgramAndBothProjects)
{
    ModifiedProject(QStringLiteral("eins"));
    ModifiedProject(QStringLiteral("zwei"));
    // The answers are used up in order: No belongs to "eins" and Cancel to "zwei". One Cancel
    // stops the whole closing, even though an earlier project has already been answered.
    prompt.Answer(mrNo).Answer(mrCancel);
    EXPECT_FALSE(CloseMain());
    // The window asked first is the one at the back; the project's name is its path without ".prj".
    EXPECT_EQ(prompt.AskedTexts(), QStringList({QStringLiteral("Änderungen im Projekt ") + Root() +
                                                    QStringLiteral("eins speichern?"),
                                                QStringLiteral("Änderungen im Projekt ") + Root() +
                                                    QStringLiteral("zwei speichern?")}));
    EXPECT_EQ(main->Projekte().size(), 2);
    EXPECT_TRUE(main->isVisible());
    // Nothing of the closing ran.
    EXPECT_FALSE(QFile::exists(Config("Layout.dat")));
    EXPECT_FALSE(QFile::exists(Config("MRUList.dat")));

    // The next attempt asks again, and closes once both are answered.
    main->Projekte().first()->Dokument().SetModified(true);
    prompt.Answer(mrNo).Answer(mrNo);
    EXPECT_TRUE(CloseMain());
    EXPECT_EQ(prompt.AskedTexts().size(), 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->Projekte().isEmpty());
}

TEST_F(MainWindow, ClosingWritesLayoutAndRecentFilesAndEmptiesTheTemporaryFolder)
{
    const QString temp = AppPaths().UserAppDataPath + QStringLiteral("Temp/");
    WriteFile(temp + QStringLiteral("rest.tmp"), "x");
    // The copy is opened but not modified, so closing raises no save question and no answer has to
    // be queued.
    OpenCopy(QStringLiteral("haus"));
    EXPECT_TRUE(CloseMain());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ReadFile(Config("Layout.dat")).isEmpty());
    EXPECT_TRUE(QFile::exists(Config("Toolbar1.dat")));
    EXPECT_TRUE(QFile::exists(Config("ribbon.ini")));
    // The list holds one full path per line, encoded as UTF-8, with a line end after the last
    // entry too. The start reads the same format back.
    EXPECT_EQ(ReadFile(Config("MRUList.dat")), (Root() + QStringLiteral("haus.prj\n")).toUtf8());
    EXPECT_FALSE(QFile::exists(temp + QStringLiteral("rest.tmp")));
}

TEST_F(MainWindow, TheStartEmptiesTheTemporaryFolderAndReadsTheRecentFiles)
{
    // The window from the set-up has already done its start, so it is destroyed first and the
    // files are laid out for a second one. Writing them while it lived would leave its own list in
    // memory untouched.
    main.reset();
    const QString temp = AppPaths().UserAppDataPath + QStringLiteral("Temp/");
    WriteFile(temp + QStringLiteral("alt.tmp"), "x");
    WriteFile(Config("MRUList.dat"), "/p/b.prj\n/p/a.prj\n");
    main = std::make_unique<TfrmMain>();
    main->InitMain();
    EXPECT_FALSE(QFile::exists(temp + QStringLiteral("alt.tmp")));
    EXPECT_EQ(main->RecentFiles().Items(), QStringList({"/p/b.prj", "/p/a.prj"}));
    auto* list = qobject_cast<QListWidget*>(main->Ribbon()->Registry().Widget(QStringLiteral("dxBarMRUListItem")));
    ASSERT_EQ(list->count(), 2);

    // An entry whose file is gone is reported and removed.
    main->dxBarMRUListItemClick(0);
    // Neither of the two paths exists, yet only the clicked entry is checked: index 0 is b.prj and
    // goes, a.prj stays. Entries are thus not tested for existence when the list is read, which is
    // why both survived the start.
    EXPECT_EQ(prompt.AskedTexts(), QStringList({"Datei \"/p/b.prj\" existiert nicht!"}));
    EXPECT_EQ(main->RecentFiles().Items(), QStringList({"/p/a.prj"}));
    EXPECT_EQ(list->count(), 1);
}

TEST_F(MainWindow, ResetOfTheUserInterfaceDeletesTheLayoutFilesAndKeepsThemDeleted)
{
    for (const char* f : {"Layout.dat", "Toolbar1.dat", "Toolbar2.dat", "panels.ini"})
        WriteFile(Config(f), "alt");
    // One answer is queued, for the question whether to reset. The note about the restart comes
    // after it and is recorded as the last text.
    prompt.Answer(mrYes);
    main->btnResetGUIClick();
    for (const char* f : {"Layout.dat", "Toolbar1.dat", "Toolbar2.dat", "panels.ini"})
        EXPECT_FALSE(QFile::exists(Config(f))) << f;
    EXPECT_EQ(prompt.AskedTexts().last(),
              QStringLiteral("Die Änderungen werden erst nach einem Neustart des Programms wirksam."));
    // Closing would normally write the current layout and so undo the reset. After a reset it
    // leaves the layout and toolbar files out but still writes the recent files, which are not
    // part of the appearance.
    EXPECT_TRUE(CloseMain());
    EXPECT_FALSE(QFile::exists(Config("Layout.dat")));
    EXPECT_FALSE(QFile::exists(Config("Toolbar1.dat")));
    EXPECT_TRUE(QFile::exists(Config("MRUList.dat")));
}

TEST_F(MainWindow, TheQuickAccessBarComesBackFromToolbar1)
{
    // The design bar is read before any Toolbar1.dat exists, and serves further down as the
    // expected result of the fallback.
    const QStringList design = main->QuickAccessCommands();
    EXPECT_EQ(design, QStringList({"btnProjektSave2", "btnProjektSaveAs2", "btnProjektClose2", "btnUndo", "btnRedo"}));
    main->SetQuickAccessCommands({QStringLiteral("btnUndo"), QStringLiteral("btnOptions")});
    EXPECT_TRUE(CloseMain());
    EXPECT_EQ(ReadFile(Config("Toolbar1.dat")), QByteArray("btnUndo\nbtnOptions\n"));
    main.reset();
    main = std::make_unique<TfrmMain>();
    main->InitMain();
    EXPECT_EQ(main->QuickAccessCommands(), QStringList({"btnUndo", "btnOptions"}));

    // The window goes before the file is written, so nothing it does while ending can replace the
    // test's content. The one name in the file belongs to no command; as no usable entry remains,
    // the design bar is shown instead of an empty one.
    main.reset();
    WriteFile(Config("Toolbar1.dat"), "unbekannt\n");
    main = std::make_unique<TfrmMain>();
    main->InitMain();
    EXPECT_EQ(main->QuickAccessCommands(), design);
}

TEST_F(MainWindow, ResetAnsweredNoChangesNothing)
{
    WriteFile(Config("Layout.dat"), "alt");
    prompt.Answer(mrNo);
    main->btnResetGUIClick();
    EXPECT_TRUE(QFile::exists(Config("Layout.dat")));
    // This flag has to stay false after a No, or the next closing would drop the layout although
    // nothing was reset.
    EXPECT_FALSE(main->bDontSaveConfig);
}

TEST_F(MainWindow, TheLayoutOfTheLastRunComesBack)
{
    main->btnLayoutDock4Click();
    EXPECT_EQ(main->dockWidgetArea(main->Dock(QStringLiteral("dpLiveResults"))), Qt::RightDockWidgetArea);
    EXPECT_EQ(main->dockWidgetArea(main->Dock(QStringLiteral("dpMeldungen"))), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(CloseMain());
    main.reset();
    // InitMain is left out on purpose of the check: the dock is already on the right after
    // construction, so the stored layout is restored in the constructor. Code that depends on dock
    // positions may therefore run before InitMain.
    main = std::make_unique<TfrmMain>();
    EXPECT_EQ(main->dockWidgetArea(main->Dock(QStringLiteral("dpLiveResults"))), Qt::RightDockWidgetArea);
    main->btnLayoutDock1Click();
    EXPECT_EQ(main->dockWidgetArea(main->Dock(QStringLiteral("dpLiveResults"))), Qt::BottomDockWidgetArea);

    // A damaged file leaves the design layout.
    main.reset();
    // The bottom position expected afterwards differs from the right-hand one stored earlier, so
    // the check can tell a fallback to the design from a leftover of the old layout.
    WriteFile(Config("Layout.dat"), "kaputt");
    main = std::make_unique<TfrmMain>();
    EXPECT_EQ(main->dockWidgetArea(main->Dock(QStringLiteral("dpLiveResults"))), Qt::BottomDockWidgetArea);
}

TEST_F(MainWindow, LiveTableZoomStopsAtTenAndGrowsWithoutLimit)
{
    // One step is 10 points. From 100, nine steps down reach 10 and the other three change
    // nothing, where plain subtraction would end at -20. A step of 0 goes back to 100, and 21
    // steps up from there give 100 + 210 = 310.
    for (int i = 0; i < 12; ++i)
        main->LiveTabZoom(-1);
    EXPECT_EQ(main->LiveTabZoomValue(), 10);
    main->LiveTabZoom(0);
    EXPECT_EQ(main->LiveTabZoomValue(), 100);
    for (int i = 0; i < 21; ++i)
        main->LiveTabZoom(1);
    EXPECT_EQ(main->LiveTabZoomValue(), 310);
}

TEST_F(MainWindow, ClosingALivePanelReleasesItsButton)
{
    main->show();
    QAction* btn = Action("btnLiveChart");
    EXPECT_TRUE(btn->isChecked());
    // Button and panel are tied in both directions: closing the panel releases the button, and
    // switching the button shows or hides the panel. A change on one side has to reach the other
    // without starting an endless exchange.
    main->Dock(QStringLiteral("dpLiveChart"))->close();
    EXPECT_FALSE(btn->isChecked());
    btn->setChecked(true);
    EXPECT_FALSE(main->Dock(QStringLiteral("dpLiveChart"))->isHidden());
    btn->setChecked(false);
    EXPECT_TRUE(main->Dock(QStringLiteral("dpLiveChart"))->isHidden());
}

TEST_F(MainWindow, APanelHiddenInTheStoredLayoutStartsWithItsButtonReleased)
{
    main->show();
    main->Dock(QStringLiteral("dpLiveChart"))->close();
    EXPECT_TRUE(CloseMain());
    main.reset();
    main = std::make_unique<TfrmMain>();
    main->InitMain();
    // This second window is not shown, so isVisible() would be false for every panel. isHidden()
    // tells whether the panel itself was hidden, whatever the state of its parent. The live
    // table's button is checked as a counterpart: it stays down because its panel was left open.
    EXPECT_TRUE(main->Dock(QStringLiteral("dpLiveChart"))->isHidden());
    EXPECT_FALSE(Action("btnLiveChart")->isChecked());
    EXPECT_TRUE(Action("btnLiveTab")->isChecked());
}

TEST_F(MainWindow, TheProgramFolderAndTheFontLimitsGoThroughTheSettingsStore)
{
    // A second store on the same user key reads what the window wrote and writes what the window
    // is to read. The limits 9 and 12 apply while the fresh user has no value; the 14 takes effect
    // at the next InitMain, not at the moment of writing.
    TSettingsStore reg(TSettingsStore::UserKey());
    EXPECT_EQ(reg.ReadString(QStringLiteral("Allgemein"), QStringLiteral("APPPATH")), AppPaths().AppPath);
    EXPECT_EQ(main->MinFontSize, 9);
    EXPECT_EQ(main->MaxFontSize, 12);
    reg.WriteInteger(QStringLiteral("FONTS"), QStringLiteral("MAXFONTSIZE"), 14);
    main->InitMain();
    EXPECT_EQ(main->MaxFontSize, 14);
    EXPECT_EQ(main->Indikatoren().PrefixZulQp, QStringLiteral("zul."));
}

TEST_F(MainWindow, TabbedChildrenDisableTheArrangementButtons)
{
    // In tabbed view each child fills the area, so tiling and cascading have no meaning and their
    // buttons are off. Going back to sub-windows has to enable them again.
    main->SetTabbedMDI(true);
    EXPECT_EQ(main->MdiArea()->viewMode(), QMdiArea::TabbedView);
    for (const char* name : {"btnWindowHorz", "btnWindowVert", "btnWindowCascade"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    main->SetTabbedMDI(false);
    EXPECT_EQ(main->MdiArea()->viewMode(), QMdiArea::SubWindowView);
    EXPECT_TRUE(Action("btnWindowCascade")->isEnabled());
}

TEST_F(MainWindow, TilingPutsTheChildrenOneBelowOrBesideTheOther)
{
    main->SetTabbedMDI(false);
    main->show();
    main->NewProjekt(prjWG);
    main->NewProjekt(prjNWG);
    QCoreApplication::processEvents();
    // The area is measured after the pending events, when the window has its final layout;
    // measured earlier, the expected rectangles could belong to another size.
    const QRect area = main->MdiArea()->viewport()->rect();
    main->btnWindowHorzOnClick();
    // The list comes in order of creation, so w[0] is the residential project. Halves are
    // whole-number divisions: with an area 701 high the first child is 350 high and the second
    // starts at 350. The list stays usable for the second tiling, because arranging moves the
    // windows without replacing them.
    QList<QMdiSubWindow*> w = main->MdiArea()->subWindowList();
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0]->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(w[1]->geometry().top(), area.height() / 2);
    main->btnWindowVertOnClick();
    EXPECT_EQ(w[0]->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(w[1]->geometry().left(), area.width() / 2);
}

TEST_F(MainWindow, AProjectOfTheOldContainerFormatSaysItCannotBeReadHere)
{
    // Test data: any bytes that are no ZIP archive stand for an old container.
    const QString file = Root() + QStringLiteral("Altbau.prj");
    WriteFile(file, QByteArray("HKStreams Altprojekt"));
    EXPECT_EQ(main->OpenProjekt(file), nullptr);
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_EQ(prompt.AskedTexts().last(), AltesProjektformatText);
    EXPECT_TRUE(main->Projekte().isEmpty());
    // A file that is refused is not converted, so no renamed original may appear beside it.
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".old")));
}

TEST_F(MainWindow, AnOldProjectOfTheTestContainerIsConvertedAndOpensUnderItsName)
{
    // Test data: a small old project in the test container, format 2400, residential.
    QByteArray ver(PackedPrjVerInfoSize, '\0');
    // The records are packed and addressed by byte offset. The 32-bit format number fills bytes
    // 138 to 141, and the building kind follows directly in byte 142. Writing in little-endian
    // order makes the test data the same on any machine.
    qToLittleEndian<qint32>(2400, ver.data() + 138);
    ver[142] = char(prjWG);
    QByteArray config(PackedOptionsSize, '\0');
    config[4] = 4;
    qToLittleEndian<qint32>(90200, config.data() + 26);
    const QString file = Root() + QStringLiteral("Altbau.prj");
    WriteFile(file, WriteTestLegacyContainer(
                        {{QStringLiteral("VER"), ver},
                         {QStringLiteral("CONFIG"), config},
                         {QStringLiteral("INI"), QByteArray("[VARIANTEN]\r\nStammdaten=0/Ist-Zustand\r\n")},
                         {QStringLiteral("PRJ"), QByteArray("\"ID\",\"IDCounter\"\r\n1,500\r\n")},
                         {QStringLiteral("VAR"), QByteArray("\"Nr\",\"Bezeichnung\"\r\n0,\"Ist-Zustand\"\r\n")},
                         {QStringLiteral("Z0"), QByteArray("\"ID\",\"Bezeichnung\"\r\n5,\"Wohnen\"\r\n")}}));
    // Convert: yes; save under a new name now (asked for every file of an older format): no.
    prompt.Answer(mrYes).Answer(mrNo);
    // Because the second answer is No, the document keeps the path it was opened under and counts
    // as open under that name. The original is found in the backup folder, with ".old" added after
    // the full file name, so "Altbau.prj" becomes "Altbau.prj.old".
    IMdiProjekt* project = main->OpenProjekt(file);
    ASSERT_NE(project, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompt.AskedTexts().value(0).startsWith(QStringLiteral("Diese Datei ist aus einer früheren Version (9.2.0)")));
    EXPECT_EQ(project->Dokument().MeinFile, file);
    EXPECT_TRUE(main->IsOpenProjekt(Root() + QStringLiteral("Altbau")));
    EXPECT_TRUE(QFileInfo::exists(AppPaths().BackPath + QStringLiteral("Altbau.prj.old")));
}

TEST_F(MainWindow, OpeningAnOpenProjectAgainIsRefused)
{
    IMdiProjekt* a = OpenCopy(QStringLiteral("a"));
    main->NewProjekt(prjWG);
    // The new project pushes the first one into the background. Without this the later check that
    // the first project is active again would prove nothing.
    ASSERT_NE(main->ActiveProject(), a);
    EXPECT_EQ(main->OpenProjekt(Root() + QStringLiteral("a.prj")), nullptr);
    EXPECT_EQ(prompt.AskedTexts(), QStringList({"Das Projekt ist bereits geöffnet."}));
    // It informs, and brings the project to the front.
    EXPECT_EQ(prompt.Asked().value(0).type, mtInformation);
    EXPECT_EQ(main->ActiveProject(), a);
    EXPECT_EQ(main->Projekte().size(), 2);
    // The open projects are compared by path without the extension, the same form as the project's
    // name in the save question.
    EXPECT_TRUE(main->IsOpenProjekt(Root() + QStringLiteral("a")));
    EXPECT_FALSE(main->IsOpenProjekt(Root() + QStringLiteral("b")));

    // Capitals in the extension are a project too; another file is refused with its name.
    QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), Root() + QStringLiteral("GROSS.PRJ"));
    EXPECT_NE(main->OpenProjekt(Root() + QStringLiteral("GROSS.PRJ")), nullptr);
    WriteFile(Root() + QStringLiteral("notiz.txt"), "x");
    EXPECT_EQ(main->OpenProjekt(Root() + QStringLiteral("notiz.txt")), nullptr);
    EXPECT_EQ(prompt.AskedTexts().last(),
              QStringLiteral("Datei \"") + Root() + QStringLiteral("notiz.txt\" ist nicht gültig."));
    // The three are the first copy, the new project and the one with the capital extension.
    // Neither the repeated opening nor the text file has added one.
    EXPECT_EQ(main->Projekte().size(), 3);
}

TEST_F(MainWindow, TheBackupTimerFlagsEveryProject)
{
    main->NewProjekt(prjWG);
    main->NewProjekt(prjNWG);
    // The timer's handler is called directly, so the test need not wait for its interval. It
    // merely sets a flag in each document, including new ones without a file.
    main->BackupTimerTimer();
    for (IMdiProjekt* p : main->Projekte())
        EXPECT_TRUE(p->Dokument().BackupTimerFlag);
}

// --- Start-up threads through the main window -------------------------------------------

TEST_F(MainWindow, ANonFatalReferenceMessageReachesThePaneAndTheProgramGoesOn)
{
    // The table is removed from a copy of the resources, and before the thread starts, since the
    // steps read the files while they run.
    QFile::remove(UseResourceCopy() + QStringLiteral("WPDefault.adb"));
    TData data;
    main->StartDatabaseThread(DefaultDatabaseSteps(data));
    main->WaitForDatabase();
    // The data is a local object used by the thread, so the thread must be finished before this
    // function returns. The events processed next deliver what the thread has posted to the
    // window; the pane could still be empty without them.
    TStartupThread::WaitForAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->bDatabaseLoaded());
    EXPECT_TRUE(data.IsOpen());
    EXPECT_TRUE(main->MessagePane()->toPlainText().contains(QStringLiteral("Schwerer Fehler! Die WP-Default-Tabelle fehlt.")));
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_FALSE(ProgramEndRequested());
}

TEST_F(MainWindow, AMissingRequiredReferenceFileEndsTheProgramAlsoWhileTheGuiWaits)
{
    QFile::remove(UseResourceCopy() + QStringLiteral("Typ.adb"));
    TData data;
    main->StartDatabaseThread(DefaultDatabaseSteps(data));
    main->WaitForDatabase();
    TStartupThread::WaitForAll();
    // At least one message is required, not exactly one, because further steps may report as well.
    // What counts is that the first names the file that is gone.
    ASSERT_GE(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Kritischer Fehler"));
    EXPECT_EQ(prompt.Asked()[0].text, QStringLiteral("Schwerer Fehler! Die Bauteil-Typ-Datenbank fehlt."));
    EXPECT_TRUE(ProgramEndRequested());
    // The flag says that the database thread has finished, not that it succeeded. It has to be set
    // after a fatal error too, or a wait for it would not end.
    EXPECT_TRUE(main->bDatabaseLoaded());
}

TEST_F(MainWindow, TheKernelStartsSilentlyAndItsEventsReachTheMessagePaneThroughOneSink)
{
    main->InitEngine();
    main->WaitForKernel();
    TStartupThread::WaitForAll();
    EXPECT_TRUE(main->bKernelLoaded());
    TKernelWrappers* kernel = main->KernelWrappers();
    ASSERT_NE(kernel, nullptr);
    EXPECT_EQ(kernel->Version(), KernelLibraryVersion());
    EXPECT_TRUE(main->MessagePane()->toPlainText().isEmpty());
    ASSERT_NE(main->EventSink(), nullptr);
    EXPECT_NE(main->ConnectionToken(), 0);
    // The start has already connected the sink, as its token shows. Connecting again must leave
    // the number at 1, since a second sink would print every event twice.
    main->ConnectEventHandler();
    EXPECT_EQ(kernel->m_EventHandling->SinkCount(), 1u);

    // Another wrapper's calculator reports through the navigator's source.
    auto building = kernel->m_KernelNavigator->NewBuilding();
    building->AddZone("z_4", "Büro");
    // The calculation runs on a different wrapper than the one that made the building. The pane is
    // compared as a whole, so the test also fails when the warning arrives twice.
    kernel->m_KernelNavigator2018->CalculateForDIN18599Ver2018(*building);
    EXPECT_EQ(main->MessagePane()->toPlainText(),
              QString::fromUtf8("WARNUNG: Gebäude: Die Zone (\"unbekannte Zone\") hat keine Bauteile."));
}

// With the kernel loaded a calculation of a project puts its zones and its envelope into the
// variant's kernel building; the building step's warnings reach the message pane.
TEST_F(MainWindow, ACalculationCarriesTheEnvelopeIntoTheKernel)
{
    // The user keeps the constants of the balance and the residential profile's figures, which
    // have no public source, in his data folder (invented test values); the kernel reads them
    // over the shipped files.
    const QStringList own = {QStringLiteral("Bilanzparameter.adb"), QStringLiteral("Nutzungsprofile.adb")};
    QDir().mkpath(KernelTabellenBenutzerOrdner());
    // The copies are removed when the test is left, also when an assertion ends it early. The
    // object is created before the first copy, so a half-finished set is cleared as well; left
    // behind, these values would reach the kernel of later tests.
    struct TRemove {
        const QStringList& files;
        ~TRemove()
        {
            for (const QString& f : files)
                QFile::remove(KernelTabellenBenutzerOrdner() + f);
        }
    } remove{own};
    for (const QString& f : own)
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "kernel/eigene/") + f, KernelTabellenBenutzerOrdner() + f));
    main->InitEngine();
    main->WaitForKernel();
    TData data;
    main->StartDatabaseThread(DefaultDatabaseSteps(data));
    main->WaitForDatabase();
    TStartupThread::WaitForAll();
    main->SetCatalogue(&data);
    // The window keeps a pointer to the local catalogue and outlives it, being a member of the
    // fixture. This object is declared after the data and so is destroyed before it, which takes
    // the pointer back in time on every way out.
    struct TRelease {
        TfrmMain& main;
        ~TRelease() { main.SetCatalogue(nullptr); }
    } release{*main};
    IMdiProjekt* p = main->NewProjekt(prjWG);
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    TPrjTables2& set = *doc.PrjTabellen[0];
    // Adds one row: Append opens it, the named fields are filled, and Post stores it. Fields that
    // are not named keep what the table gives a new row.
    auto row = [](TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values) {
        t.Append();
        for (const auto& [name, value] : values)
            t.FieldByName(QString::fromUtf8(name)).SetValue(value);
        t.Post();
    };
    TMemTable& v = doc.PTabellen->VariantenTabelle;
    v.Locate(QStringLiteral("Nr"), 0);
    TProjektDokument::KbmEdit(v);
    v.FieldByName(QStringLiteral("LK")).SetAsFloat(12);
    v.FieldByName(QStringLiteral("Bk")).SetAsFloat(9);
    v.FieldByName(QStringLiteral("NG")).SetAsInteger(2);
    v.FieldByName(QStringLiteral("hg")).SetAsFloat(2.75);
    // The free mode's wind shielding, the test's own values (no public figure ships).
    v.FieldByName(QStringLiteral("Ewind")).SetAsFloat(0.07);
    v.FieldByName(QStringLiteral("Fwind")).SetAsFloat(15);
    v.Post();
    // The new project's zone gets a profile.
    TMemTable& z = set.CalcZonenTabelle;
    ASSERT_TRUE(z.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("Wohnbereich")));
    // The ID is read from the table, not assumed, because the new project assigns it; the wall
    // below refers to it as its inner zone.
    const int zone = z.FieldByName(QStringLiteral("ID")).AsInteger();
    TProjektDokument::KbmEdit(z);
    z.FieldByName(QStringLiteral("UserProfile")).SetAsString(QStringLiteral("w01_ResidentialBuilding_EFH"));
    // Without a ventilation system, so the zone needs none connected in the systems.
    z.FieldByName(QStringLiteral("VentilationType")).SetAsInteger(4);
    z.Post();
    row(set.CalcAufbauTabelle, {{"ID", 41}, {"Bauteilname", QStringLiteral("Wand")}, {"Bauteiltyp", 1}, {"UWert", 0.3}});
    // The rows refer to each other by ID: wall 42 uses build-up 41, and window 44 lies in wall 42
    // and uses glazing 43. The tilt of 95 is deliberately above the limit of 90, to draw the
    // warning checked further down.
    row(set.CalcFlaechenTabelle, {{"ID", 42}, {"Bauteilname", QStringLiteral("Südwand")}, {"AufbauID", 41},
                                  {"Zone innen", zone}, {"Zone aussen", 0}, {"Flaeche", 20.0}, {"Neigung", 95.0},
                                  {"Ausrichtung", 1}});
    row(set.CalcFAufbauTabelle, {{"ID", 43}, {"Bauteilname", QStringLiteral("Glas")}, {"G", 0.6}, {"tD65", 0.7}});
    row(set.CalcFensterTabelle, {{"ID", 44}, {"Bauteilname", QStringLiteral("Fenster")}, {"BauteilNr", 42},
                                 {"AufbauID", 43}, {"Flaeche", 2.0}, {"Uw", 1.1}});
    row(set.CalcEnergieTabelle, {{"ID", 46}, {"Typ", 3}, {"Funktion", 2}, {"SubTyp", 1},
                                 {"Bezeichnung", QStringLiteral("Erzeugungseinheit")}});
    row(set.CalcEnergieTabelle, {{"ID", 45}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 6}, {"SBNr", 46},
                                 {"Bezeichnung", QStringLiteral("Elektroheizung")}});
    // These records stand for the finished component calculation of the variant. The wall enters
    // with its net area, 20 less the window's 2, which gives 18; the window enters with its own 2
    // and its own glazing.
    for (const int id : {42, 44}) {
        TBTDaten record;
        record.ID = id, record.AufbauID = id == 42 ? 41 : 43, record.Flaeche = id == 42 ? 18 : 2;
        record.UWert = id == 42 ? 0.3f : 1.1f, record.Name = id == 42 ? QStringLiteral("Südwand") : QStringLiteral("Fenster");
        doc.PPersistentData[0].BTRechnung.push_back(record);
    }
    // The pane is emptied so that the last line can be taken as the end of this calculation.
    main->ClearMessages();
    doc.CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    const QStringList lines = main->MessagePane()->toPlainText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QString::fromUtf8(
        "WARNUNG: \tBauteil \"Südwand\": Die Neigung ist bis maximal 90° möglich, größere Neigungen sind in "
        "DIN 18599 nicht definiert. Die Neigung wird auf 90° angepasst.")));
    // The window's share is its area times its U-value: 2.0 * 1.1 = 2.2. It is available although
    // the calculation stops later, because the building step has finished by then.
    EXPECT_FLOAT_EQ(doc.PResultsData[0].HTFenster, 2.2f);
    // The kernel step follows. The proof forms its reference building from the shipped rows of
    // the law, the balances run with the user's wind shielding, and the proof stops at the
    // reference systems, which this program cannot calculate; the variant stays dirty. The stop
    // names the project's law version, which takes the reference rules of GEG 2024.
    ASSERT_EQ(doc.strLawVersion, QStringLiteral("GModG 2026"));
    EXPECT_EQ(lines.last(), QString::fromUtf8("FEHLER: Die Berechnung von Brennwertkesseln (Referenzgebäude nach GModG "
                                              "2026, Anlage 1 Nr. 6) nach DIN V 18599-5 ist in diesem Programm nicht "
                                              "enthalten."))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(doc.VarIsDirty[0]);
    EXPECT_TRUE(doc.bHasPreviousCalcError);

    // The free mode needs no reference building; with the shipped n50 of the airtightness
    // categories its balance runs, and the check of the supply after it stops: the project has
    // no hot-water system.
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    // The mode is changed in the project table through the same edit and post as any other field,
    // and the same variant is calculated again. The messages are cleared first, so the last line
    // cannot be the one from the previous run.
    TProjektDokument::KbmEdit(projekt);
    projekt.FieldByName(QStringLiteral("Modus")).SetAsInteger(int(modeFree));
    projekt.Post();
    main->ClearMessages();
    doc.CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    const QString last = main->MessagePane()->toPlainText().split(QLatin1Char('\n')).last();
    EXPECT_EQ(last, QString::fromUtf8("FEHLER: Zone \"Wohnbereich\": Der TW-Bedarf wird nicht zu 100% gedeckt! "
                                      "(Deckung derzeit 0%)"))
        << last.toStdString();
}

// Stands in for a kernel whose creation fails, by throwing from the one call the start makes. The
// exception's text appears in the critical message after "Fehler bei InitKernel: ".
class FailingKernelFactory : public IKernelFactory {
public:
    std::unique_ptr<IKernel> CreateKernel() override { throw k18599::KernelError("kein Kern"); }
};

TEST_F(MainWindow, AKernelThatCannotBeCreatedEndsTheProgramWithACriticalError)
{
    // The factory is passed by address and used by the kernel thread, so it has to live until the
    // waits below are over.
    FailingKernelFactory factory;
    main->InitEngine(&factory);
    main->WaitForKernel();
    TStartupThread::WaitForAll();
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Kritischer Fehler"));
    EXPECT_EQ(prompt.Asked()[0].text, QStringLiteral("Fehler bei InitKernel: kein Kern"));
    EXPECT_TRUE(ProgramEndRequested());
    // Unlike the flag of the database, this one stays false after a failure, and no sink has been
    // connected. Code that uses the kernel can therefore rely on it.
    EXPECT_FALSE(main->bKernelLoaded());
    EXPECT_EQ(main->EventSink(), nullptr);
}

// "Optionen" opens the dialog only once the database thread is done (it may still change the
// database folder), and afterwards every project window is activated again, so that it follows
// what changed meanwhile: without tabs each gets its minimum size.
TEST_F(MainWindow, OptionsWaitForTheDatabaseThreadAndReactivateEveryProjectWindow)
{
    main->SetTabbedMDI(true);
    main->NewProjekt(prjWG);
    main->NewProjekt(prjNWG);
    ASSERT_EQ(main->Projekte().size(), 2);
    for (IMdiProjekt* p : main->Projekte())
        EXPECT_EQ(p->Widget()->minimumSize(), QSize(0, 0));

    // The step holds the database thread until the GUI side releases it. The flag is atomic
    // because one thread writes it while the other reads it.
    std::atomic<bool> release{false};
    main->StartDatabaseThread({[&](TInitDatabase&) {
        while (!release)
            QThread::msleep(5);
    }});
    // The release comes from a timer of the GUI thread, so the command must keep processing events
    // while it waits for the database. A wait that blocked the event loop would never let the
    // thread finish.
    QTimer::singleShot(100, [&] { release = true; });
    bool shown = false;
    bool loadedWhenShown = false;
    QTimer poll;
    // The command returns only when the modal dialog is closed, so the dialog has to be watched
    // and operated from a timer. It looks every 10 ms, and shown makes sure that it acts once. The
    // loaded flag is noted at first sight of the dialog, and the view is changed while the dialog
    // is still open; that the windows get their minimum size shows that they were activated again
    // afterwards.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TfrmEinstellungen*>(QApplication::activeModalWidget());
        if (!dialog || shown)
            return;
        shown = true;
        loadedWhenShown = main->bDatabaseLoaded();
        main->SetTabbedMDI(false);
        dialog->Button(QStringLiteral("btnOK"))->click();
    });
    poll.start(10);
    Action("btnOptions")->trigger();
    poll.stop();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(loadedWhenShown);
    for (IMdiProjekt* p : main->Projekte())
        EXPECT_EQ(p->Widget()->minimumSize(), QSize(950, 590));
}

TEST_F(MainWindow, TheWindowWaitsForRunningThreadsBeforeItGoes)
{
    std::atomic<bool> finished{false};
    // The step also leaves a message just before it ends. The window is already being destroyed at
    // that point, so the late report must not reach a window that is gone.
    main->StartDatabaseThread({[&](TInitDatabase& t) {
        QThread::msleep(150);
        t.strMessage = QStringLiteral("spät");
        finished = true;
    }});
    main.reset();
    EXPECT_TRUE(finished);
    EXPECT_EQ(TStartupThread::Running(), 0);
}

} // namespace

TEST_F(MainWindow, TheStartTabShowsEveryGroupOnANarrowScreen)
{
    IMdiProjekt* p = main->NewProjekt(prjNWG);
    ASSERT_NE(p, nullptr);
    // A maximised window would not take the sizes set below, so it is shown in its normal state.
    main->showNormal();
    TRibbon& ribbon = *main->Ribbon();
    ASSERT_EQ(ribbon.ActiveTab(), QStringLiteral("dxRibbonTabStart"));
    const QList<TRibbonGroup*> groups = ribbon.Groups(QStringLiteral("dxRibbonTabStart"));
    ASSERT_FALSE(groups.isEmpty());
    // Width, whether groups fold: on a wide desktop every group keeps its buttons.
    const std::pair<QSize, bool> screens[] = {{QSize(1920, 1080), false}, {QSize(1366, 768), true}};
    // The narrow size comes last on purpose of the order in the table: the groups are still folded
    // when their menus are examined after the loop.
    for (const auto& [size, folds] : screens) {
        main->resize(size);
        QCoreApplication::processEvents();
        ribbon.FitGroups();
        // Groups shrink their buttons before any folds: a folded group has only compact ones to
        // its left.
        bool seenFolded = false;
        // The groups are walked from left to right. Once a folded one is met, each group after it
        // must be folded too or be unable to fold, so folding starts at the right end. With three
        // foldable groups, the last one alone may be folded, but not the middle one alone.
        for (TRibbonGroup* g : groups) {
            if (seenFolded)
                EXPECT_TRUE(g->Collapsed() || !g->CanCollapse()) << size.width();
            else if (g->Collapsed())
                seenFolded = true;
        }
        if (seenFolded)
            EXPECT_TRUE(std::all_of(groups.begin(), groups.end(), [](TRibbonGroup* g) { return g->Compact(); }));
        int folded = 0;
        QWidget* page = groups.first()->parentWidget();
        for (TRibbonGroup* g : groups) {
            EXPECT_TRUE(g->isVisible());
            // Nothing lies beyond the right edge: the tab needs no scrolling.
            EXPECT_LE(g->mapTo(page, QPoint(g->width(), 0)).x(), ribbon.width()) << size.width();
            folded += g->Collapsed() ? 1 : 0;
        }
        EXPECT_EQ(folded > 0, folds) << size.width();
        // The picture of the window is kept beside the test's output.
        main->grab().save(QStringLiteral("start-%1x%2.png").arg(size.width()).arg(size.height()));
    }
    // A folded group still reaches every command of its buttons.
    for (TRibbonGroup* g : groups)
        if (g->Collapsed()) {
            ASSERT_NE(g->CollapsedButton()->menu(), nullptr);
            EXPECT_FALSE(g->CollapsedButton()->menu()->actions().isEmpty());
        }
}

TEST_F(MainWindow, CatalogueButtonsOpenOneWindowOfTheirKindAndBringItBack)
{
    TData data;
    main->SetCatalogue(&data);
    // The catalogue is local while the window belongs to the fixture, so the pointer is withdrawn
    // before the data is destroyed.
    struct TRelease {
        TfrmMain& main;
        ~TRelease() { main.SetCatalogue(nullptr); }
    } release{*main};
    main->show();
    const struct {
        const char* action;
        const char* window;
        const char* caption;
    } kinds[] = {{"btnDBBaustoffe", "TfrmBaustoffDB", "Baustoffe"},
                 {"btnDBBauteile", "TfrmBauteilDB", "Datenbank Bauteile"},
                 {"btnDBFenster", "TfrmFensterDB", "Fenster-Datenbank"},
                 {"btnDBWärmebrücken", "TfrmWBDB", "Wärmebrücken-Datenbank"},
                 {"btnKostendaten", "TfrmKosten", "Datenbank QIV Kostenkennwerte"},
                 {"btnDBGrafik", "TfrmGrafikDB", "Datenbank Grafiken"},
                 {"btnDBHeizungsdaten", "TfrmAnlagenDB", "Erzeuger-Datenbank DIN 18599"}};
    for (const auto& kind : kinds) {
        // Looks up the open windows of one kind anew at each call. Catalogue windows are direct
        // children of the main window but windows in their own right, which separates them from
        // docks and bars; the class is compared by name.
        const auto windows = [this, &kind] {
            QList<QWidget*> found;
            for (QWidget* w : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isWindow() && w->inherits(kind.window))
                    found.append(w);
            return found;
        };
        QAction* action = Action(kind.action);
        ASSERT_NE(action, nullptr) << kind.action;
        EXPECT_TRUE(action->isEnabled()) << kind.action;
        action->trigger();
        // The second trigger must find the first window again; a second one of the same kind would
        // make the count 2.
        action->trigger();
        QApplication::processEvents();
        ASSERT_EQ(windows().size(), 1) << kind.action;
        QWidget* window = windows().first();
        EXPECT_TRUE(window->isVisible()) << kind.action;
        EXPECT_EQ(window->parentWidget(), main.get()) << kind.action;
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(kind.caption));

        window->showMinimized();
        QApplication::processEvents();
        action->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(window->isMinimized()) << kind.action;
        EXPECT_EQ(windows().size(), 1) << kind.action;
        window->close();
        QApplication::processEvents();
    }

    // Tags outside the table open nothing.
    const int before = int(main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
    for (const int tag : {0, 14, -1})
        main->OpenDBClick(tag);
    EXPECT_EQ(int(main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size()), before);
}

// The window catalogue's "LCA-Daten..." opens the life-cycle dialog of the build-up, which the
// life-cycle assessment installs at start-up (the window row is test data).
TEST_F(MainWindow, TheWindowCatalogueOpensTheLifeCycleDialogOfItsBuildUp)
{
    TData data;
    // The tables are set up in memory, without any database file. The fields have to be defined
    // before the table is opened, and the row is added after that.
    data.FenstDBTabelle.SetFields(ColumnListText(saKatalog, QStringLiteral("Fenster")));
    data.FenstDBTabelle.Open();
    data.FensterQNGTabelle.SetFields(ColumnListText(saKatalog, QStringLiteral("FensterQNG")));
    data.FensterQNGTabelle.Open();
    data.FenstDBTabelle.Append();
    data.FenstDBTabelle.FieldByName(QStringLiteral("Fenster")).SetAsString(QStringLiteral("Holz 2-fach"));
    data.FenstDBTabelle.FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("{F}"));
    data.FenstDBTabelle.Post();
    main->SetCatalogue(&data);
    struct TRelease {
        TfrmMain& main;
        ~TRelease() { main.SetCatalogue(nullptr); }
    } release{*main};
    main->show();
    QAction* action = Action("btnDBFenster");
    ASSERT_NE(action, nullptr);
    action->trigger();
    QApplication::processEvents();
    auto* window = main->findChild<TfrmFensterDB*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(window, nullptr);

    QString title;
    // The timer is queued before the click, because the click does not return while the modal
    // dialog is open; it fires inside the dialog's own event loop and closes it. If no dialog
    // appears, the title stays empty and the comparison fails instead of the test hanging.
    QTimer::singleShot(0, window, [&title] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            title = dialog->windowTitle();
            dialog->close();
        }
    });
    window->btnLCAFenster->click();
    EXPECT_EQ(title, QStringLiteral("LCA/QNG Fensteraufbau"));
    window->close();
    QApplication::processEvents();
}
