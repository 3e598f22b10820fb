#include "app/CheckPrevious.h"
#include "app/DatabaseSteps.h"
#include "app/KlimaUpdate.h"
#include "app/UpdateCheck.h"
#include "app/StartupThreads.h"
#include "app/ui/Application.h"
#include "app/ui/Main.h"
#include "app/ui/Message.h"
#include "app/ui/QtPrompt.h"
#include "app/ui/Startup.h"
#include "results/ui/XVZChart.h"
#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/KeychainStore.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/Version.h"

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>


int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trivelmoranda"));
    QApplication::setOrganizationName(QStringLiteral("QIV"));
    QApplication::setApplicationVersion(ProgramVersion());
    StartStopwatch();
    Settings().ParseCommandLine(QApplication::arguments().mid(1));

    // A second start hands its file to the running instance and ends before any window exists.
    TSingleInstance instance(InstanceServerName(QCoreApplication::applicationFilePath()));
    if (instance.ActivatePreviousInstance(Settings().CommandLineFile()))
        return 0;

    InitDefaultAppPaths();
    Settings().RefreshFolderDefaults();
    AppPaths().CreateUserFolders();
    AppPaths().CreateMachineFolders();
    AppPaths().InstallSampleProjects();
    AppPaths().InstallTextModules();

    TQtPrompt prompt;
    SetPrompt(&prompt);
    // The registry login's password lives in the desktop keyring only.
    TKeychainSecretStore keyring;
    TSecretStoreScope secrets(&keyring);
    TSoWSQtOberflaeche sows;
    SetSoWSOberflaeche(&sows);
    // The unattended start-up check (TRV_QUIT_AFTER_MS below) must not hang on a box: each is
    // answered with its default button and its text goes to the error stream.
    if (!qEnvironmentVariableIsEmpty("TRV_QUIT_AFTER_MS"))
        TQtPrompt::SetBoxHook([](QMessageBox& box) {
            std::fprintf(stderr, "[%s] %s\n", box.windowTitle().toLocal8Bit().constData(),
                         box.text().toLocal8Bit().constData());
            if (QPushButton* button = box.defaultButton())
                button->click();
            else
                box.close();
        });

    int result = 0;
    {
        // The threads fill the catalogue module; the window waits for them before it goes.
        TData data;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        TfrmMain frmMain;
        frmMain.SetCatalogue(&data);
        ConnectInstance(instance, frmMain);
        auto* splash = new TfrmSplashScreen;
        splash->show();
        QCoreApplication::processEvents();
        frmMain.SplashScreen = splash;
        frmMain.InitMain();
        frmMain.showMaximized();
        splash->raise();
        frmMain.CreateSettingsForm();
        TUpdateCheck* update = nullptr;
        if (!ProgramEndRequested()) {
            splash->SetMessage(QStringLiteral("Lade Datenbanken und Rechenkern DIN 18599..."));
            QCoreApplication::processEvents();
            frmMain.StartDatabaseThread(DefaultDatabaseSteps(data));
            if (Settings().SwitchWait())
                frmMain.WaitForDatabase();
            frmMain.InitEngine();
            if (Settings().SwitchWait())
                frmMain.WaitForKernel();
            if (Settings().Bool(eixAutoUpdate))
                update = StartUpdateCheck(frmMain);

            splash->SetMessage(QStringLiteral("Update Datenbanken..."));
            QCoreApplication::processEvents();
            const TReferenzOrdner folders = TReferenzOrdner::FromAppPaths();
            if (KlimaUpdatePending(folders)) {
                // The thread loads the table first; an import before that would be saved over.
                frmMain.WaitForDatabase();
                try {
                    ImportKlimaFaktoren(
                        data.KlimaTabelle, folders,
                        [splash] { splash->SetMessage(QStringLiteral("Update Klimafaktoren...")); },
                        [] { QCoreApplication::processEvents(); });
                } catch (const std::exception& e) {
                    ShowApplicationError(e);
                }
            }
        }
        if (!ProgramEndRequested())
            WaitForSplashTime(splash->ElapsedMs());
        delete splash;
        QGuiApplication::restoreOverrideCursor();
        if (!ProgramEndRequested())
            frmMain.OfferBackupCopies();
        frmMain.PostProcessCmdLine();
        frmMain.AddSampleProjects();

        // An end requested before the event loop runs (a refused folder, a fatal error) is
        // honoured here; quit() would be lost then.
        if (!ProgramEndRequested()) {
            // From inside the event loop, so the queued command line runs in the welcome dialog's
            // modal loop; the notices follow the dialog.
            QTimer::singleShot(0, &frmMain, [&frmMain] {
                if (Settings().Bool(eixWelcome) && Settings().CommandLineFile().isEmpty())
                    frmMain.ShowWelcome();
                if (frmMain.isVisible())
                    ShowStartupNotices();
            });
            // Used by the start-up check: the window is shown, then the program ends by itself.
            const QByteArray quitAfter = qgetenv("TRV_QUIT_AFTER_MS");
            // With TRV_SCREENSHOT it first saves a picture of the screen there.
            const QString screenshot = qEnvironmentVariable("TRV_SCREENSHOT");
            if (!quitAfter.isEmpty())
                QTimer::singleShot(quitAfter.toInt(), &frmMain, [&frmMain, screenshot] {
                    if (!screenshot.isEmpty())
                        if (QScreen* screen = QGuiApplication::primaryScreen())
                            screen->grabWindow(0).save(screenshot);
                    if (QWidget* modal = QApplication::activeModalWidget())
                        modal->close();
                    frmMain.close();
                });
            result = app.exec();
        }
        delete update;
        TStartupThread::WaitForAll();
    }
    SetSoWSOberflaeche(nullptr);
    SetPrompt(nullptr);
    return ProgramEndRequested() && result == 0 ? 1 : result;
}
