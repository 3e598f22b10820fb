#include "app/DatabaseSteps.h"
#include "app/StartupThreads.h"

#include "AppTestFolders.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

class StartupThreads : public TFreshUserTest {
protected:
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TStartupFlags flags;
    QStringList messages;
    QStringList fatal;

    void SetUp() override
    {
        TFreshUserTest::SetUp();
        SetMOutSink([this](int, const QString& line) { messages << line; });
        SetTerminateSink([this](const QString& text) {
            fatal << text;
            RequestProgramEnd();
        });
    }

    void TearDown() override
    {
        TStartupThread::WaitForAll();
        SetMOutSink({});
        SetTerminateSink({});
        TFreshUserTest::TearDown();
    }

    void RunDatabase(std::vector<TDatabaseStep> steps)
    {
        (new TInitDatabase(flags.bDatabaseLoaded, std::move(steps)))->start();
        WaitForFlag(flags.bDatabaseLoaded);
        TStartupThread::WaitForAll();
    }
};

TEST_F(StartupThreads, DatabaseStepsRunInOrderAndTheLastMessageIsReportedAfterTheFlag)
{
    QStringList order;
    bool flagSeenByStep = true;
    RunDatabase({
        [&](TInitDatabase& t) {
            order << "eins";
            flagSeenByStep = flags.bDatabaseLoaded;
            t.strMessage = QStringLiteral("Schwerer Fehler! Die QNG-Energieträger-DB fehlt.");
        },
        [&](TInitDatabase& t) {
            order << "zwei";
            t.strMessage = QStringLiteral("Schwerer Fehler! Die Fc-Datenbank fehlt.");
        },
    });
    EXPECT_EQ(order, QStringList({"eins", "zwei"}));
    EXPECT_FALSE(flagSeenByStep);
    EXPECT_TRUE(flags.bDatabaseLoaded);
    EXPECT_EQ(messages, QStringList({"Schwerer Fehler! Die Fc-Datenbank fehlt."}));
    EXPECT_TRUE(fatal.isEmpty());
    EXPECT_FALSE(ProgramEndRequested());
}

TEST_F(StartupThreads, AnEmptyReportShowsNothing)
{
    RunDatabase({[](TInitDatabase&) {}});
    EXPECT_TRUE(flags.bDatabaseLoaded);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(StartupThreads, ATerminatingStepEndsTheProgramButTheThreadGoesOnAndSetsItsFlag)
{
    bool secondRan = false;
    RunDatabase({
        [](TInitDatabase& t) {
            t.strMessage = QStringLiteral("Schwerer Fehler! Die Bauteil-Typ-Datenbank fehlt.");
            t.Terminate();
        },
        [&](TInitDatabase&) { secondRan = true; },
    });
    EXPECT_EQ(fatal, QStringList({"Schwerer Fehler! Die Bauteil-Typ-Datenbank fehlt."}));
    EXPECT_TRUE(ProgramEndRequested());
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(flags.bDatabaseLoaded);
}

TEST_F(StartupThreads, AnUnguardedErrorIsFatalAndStillSetsTheFlag)
{
    RunDatabase({[](TInitDatabase&) { EFileError::Throw(QStringLiteral("Datei fehlt")); }});
    EXPECT_EQ(fatal, QStringList({"Bei der Verbindung zu den Datenbanken ist ein Fehler aufgetreten:\r\nDatei fehlt"}));
    EXPECT_TRUE(flags.bDatabaseLoaded);
    EXPECT_TRUE(ProgramEndRequested());
}

TEST_F(StartupThreads, MessageBoxesOfAThreadAreShownByTheGuiThread)
{
    QThread* asker = nullptr;
    RunDatabase({[&](TInitDatabase& t) {
        TPromptRequest r;
        r.caption = QStringLiteral("Warnung");
        r.text = QStringLiteral("Text");
        t.ShowMessage(r);
    }});
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Warnung"));
    Q_UNUSED(asker);
}

class ThrowingKernelFactory : public IKernelFactory {
public:
    std::unique_ptr<IKernel> CreateKernel() override { EKernelException::Throw(QStringLiteral("kein Kern")); }
};

TEST_F(StartupThreads, TheKernelIsCreatedInTheStartUpOrderAndStoredOnTheGuiThreadBeforeTheFlag)
{
    QStringList steps;
    TKernelWrappersFactory factory([&](const QString& step) { steps << step; });
    std::unique_ptr<IKernel> kernel;
    bool storedOnGui = false;
    bool connectedAfterStore = false;
    (new TInitKernel(
         flags.bKernelLoaded, factory,
         [&](std::unique_ptr<IKernel> k) {
             storedOnGui = QThread::currentThread() == qApp->thread();
             kernel = std::move(k);
         },
         [&] { connectedAfterStore = kernel != nullptr; }))
        ->start();
    WaitForFlag(flags.bKernelLoaded);
    TStartupThread::WaitForAll();
    QStringList expected = {"Reset", "Create TKernelNavigator", "Connect TKernelNavigator", "GetEventHandling"};
    for (const char* wrapper : {"TKernelNavigator2018", "TKernelNavigator2025"})
        expected << QLatin1String("Create ") + QLatin1String(wrapper) << QLatin1String("Connect ") + QLatin1String(wrapper)
                 << QLatin1String("ReplaceEventHandler ") + QLatin1String(wrapper);
    expected << "GetIO";
    for (const char* wrapper : {"TKernelGEG20", "TKernelGEG23", "TKernelGEG24", "TKernelLCA"})
        expected << QLatin1String("Create ") + QLatin1String(wrapper) << QLatin1String("Connect ") + QLatin1String(wrapper)
                 << QLatin1String("ReplaceEventHandler ") + QLatin1String(wrapper);
    expected << "Create TCreateOutputGG";
    EXPECT_EQ(steps, expected);
    ASSERT_TRUE(kernel);
    EXPECT_EQ(kernel->Version(), KernelLibraryVersion());
    EXPECT_TRUE(storedOnGui);
    EXPECT_TRUE(connectedAfterStore);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(StartupThreads, AKernelErrorOfTheFactoryIsFatal)
{
    TKernelWrappersFactory factory([](const QString& step) {
        if (step == QStringLiteral("Create TKernelGEG23"))
            throw k18599::KernelError("Der Rechenkern fehlt.");
    });
    (new TInitKernel(flags.bKernelLoaded, factory, {}, {}))->start();
    WaitForFlag(flags.bKernelLoaded);
    TStartupThread::WaitForAll();
    EXPECT_EQ(fatal, QStringList({"Fehler bei InitKernel: Der Rechenkern fehlt."}));
    EXPECT_FALSE(flags.bKernelLoaded);
}

TEST_F(StartupThreads, AFailingKernelIsFatalAndAWaitingGuiThreadReturns)
{
    ThrowingKernelFactory factory;
    (new TInitKernel(flags.bKernelLoaded, factory, {}, {}))->start();
    WaitForFlag(flags.bKernelLoaded);
    TStartupThread::WaitForAll();
    EXPECT_EQ(fatal, QStringList({"Fehler bei InitKernel: kein Kern"}));
    EXPECT_FALSE(flags.bKernelLoaded);
    EXPECT_TRUE(ProgramEndRequested());
}

TEST_F(StartupThreads, WaitingForASetFlagReturnsAtOnceWithTheDefaultCursor)
{
    flags.bDatabaseLoaded = true;
    WaitForFlag(flags.bDatabaseLoaded);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// --- The catalogue step -------------------------------------------------------------------

TEST_F(StartupThreads, TheCatalogueOpensInTheDatabaseFolder)
{
    TData data;
    RunDatabase(DefaultDatabaseSteps(data));
    EXPECT_TRUE(data.IsOpen());
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_TRUE(fatal.isEmpty());
}

TEST_F(StartupThreads, AnUnreachableDatabaseFolderFallsBackToTheLocalOneForThisRun)
{
    const QString local = AppPaths().DBPath;
    const QString blocker = Root() + QStringLiteral("netz");
    WriteFile(blocker, "keine Freigabe");
    MutableAppPaths().DBPath = blocker + QStringLiteral("/DB/");
    TData data;
    RunDatabase(DefaultDatabaseSteps(data));
    ASSERT_EQ(prompt.Asked().size(), 2);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Fehler"));
    EXPECT_TRUE(prompt.Asked()[0].text.contains(QStringLiteral(": "))) << prompt.Asked()[0].text.toStdString();
    EXPECT_EQ(prompt.Asked()[1].caption, QStringLiteral("Warnung"));
    EXPECT_TRUE(prompt.Asked()[1].text.startsWith(DatabaseConnectErrorText));
    EXPECT_EQ(AppPaths().DBPath, local);
    EXPECT_TRUE(data.IsOpen());
    EXPECT_TRUE(fatal.isEmpty());
}

TEST_F(StartupThreads, AnUnreachableLocalDatabaseFolderIsFatal)
{
    const QString local = AppPaths().DBPath;
    QDir(local).removeRecursively();
    WriteFile(local.chopped(1), "kein Ordner");
    TData data;
    RunDatabase(DefaultDatabaseSteps(data));
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Fehler"));
    ASSERT_EQ(fatal.size(), 1);
    EXPECT_TRUE(fatal[0].startsWith(DatabaseConnectErrorText + QStringLiteral("\r\n")));
    EXPECT_FALSE(data.IsOpen());
    EXPECT_TRUE(flags.bDatabaseLoaded);
}

TEST_F(StartupThreads, ADamagedCatalogueIsSetAsideAndStartsAgainFromTheSeedOrTheProgramEnds)
{
    const QString catalogue = AppPaths().DBPath + TData::CatalogueFileName;
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {{"kaputt", QByteArray(4096, 'x')}, {"leer", QByteArray()}};
    for (const auto& c : damaged) {
        QDir(AppPaths().DBPath).removeRecursively();
        WriteFile(catalogue, c.bytes);
        prompt.Clear();
        prompt.Answer(mrYes);
        TData data;
        RunDatabase({CatalogueStep(data)});
        ASSERT_EQ(prompt.Asked().size(), 1) << c.name;
        EXPECT_TRUE(prompt.Asked()[0].text.contains(QStringLiteral("ist beschädigt"))) << c.name;
        EXPECT_TRUE(data.IsOpen()) << c.name;
        EXPECT_TRUE(fatal.isEmpty()) << c.name;
        const QStringList aside = QDir(AppPaths().DBPath).entryList({TData::CatalogueFileName + QStringLiteral(".*.defekt")});
        ASSERT_EQ(aside.size(), 1) << c.name;
        QFile kept(AppPaths().DBPath + aside[0]);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.bytes) << c.name;
    }

    // "Nein" ends the program without a further box and leaves the file where it is.
    WriteFile(catalogue, QByteArray(4096, 'x'));
    prompt.Clear();
    prompt.Answer(mrNo);
    TData data;
    RunDatabase({CatalogueStep(data)});
    EXPECT_EQ(prompt.Asked().size(), 1);
    EXPECT_FALSE(data.IsOpen());
    EXPECT_TRUE(fatal.isEmpty());
    EXPECT_TRUE(ProgramEndRequested());
    EXPECT_EQ(QFileInfo(catalogue).size(), 4096);
}

// --- The reference tables ------------------------------------------------------------------

TEST_F(StartupThreads, EveryShippedReferenceFileLoadsAndFillsTheEnergyCarriers)
{
    TData data;
    RunDatabase(DefaultDatabaseSteps(data));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(fatal.isEmpty()) << fatal.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(data.BauteilTypTabelle.RecordCount(), 0);
    EXPECT_FALSE(Energietraeger()[1].Bezeichung.isEmpty());
}

struct TMissingCase {
    QStringList removed;
    QStringList shown;   // in the message pane at the end
    QStringList fatalText;
};

TEST_F(StartupThreads, MissingReferenceFilesAreReportedByTheirRule)
{
    const TMissingCase cases[] = {
        {{"WPDefault.adb"}, {"Schwerer Fehler! Die WP-Default-Tabelle fehlt."}, {}},
        {{"QNGETR.adb", "fc.adb"}, {"Schwerer Fehler! Die Fc-Datenbank fehlt."}, {}},
        {{"Typ.adb"}, {"Schwerer Fehler! Die Bauteil-Typ-Datenbank fehlt."},
         {"Schwerer Fehler! Die Bauteil-Typ-Datenbank fehlt."}},
    };
    for (const TMissingCase& c : cases) {
        SCOPED_TRACE(c.removed.join(QLatin1Char(',')).toStdString());
        const QString res = UseResourceCopy();
        for (const QString& f : c.removed)
            ASSERT_TRUE(QFile::remove(res + f));
        messages.clear();
        fatal.clear();
        ResetProgramEndRequest();
        flags.bDatabaseLoaded = false;
        TData data;
        RunDatabase(DefaultDatabaseSteps(data));
        EXPECT_EQ(messages, c.shown);
        EXPECT_EQ(fatal, c.fatalText);
        EXPECT_EQ(ProgramEndRequested(), !c.fatalText.isEmpty());
        EXPECT_TRUE(flags.bDatabaseLoaded);
        EXPECT_TRUE(data.IsOpen());
    }
}

TEST_F(StartupThreads, AMissingComponentProofFileIsAPlainMessageAndEndsTheProgram)
{
    QFile::remove(UseResourceCopy() + QStringLiteral("btn13.adb"));
    TData data;
    RunDatabase(DefaultDatabaseSteps(data));
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].text, QStringLiteral("Schwerer Fehler! Die Bauteilnachweis13-Datenbank fehlt."));
    EXPECT_EQ(prompt.Asked()[0].type, mtInformation);
    EXPECT_TRUE(fatal.isEmpty());
    EXPECT_TRUE(ProgramEndRequested());
}

} // namespace
