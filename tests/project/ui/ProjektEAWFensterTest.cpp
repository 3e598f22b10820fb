// "Energieausweis" through the real main window against the stand-in of the print application:
// the preview in the certificate window, the registration with the login dialog, the project's
// certificate archive and its deletion. Results, postcodes and numbers are test data.

#include "ProjektFensterSupport.h"

#include "certificate/EAWAblauf.h"
#include "certificate/ui/EAW.h"
#include "certificate/ui/PArchiv.h"
#include "certificate/ui/RegisterEAW.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/SecretStore.h"
#include "platform/os/Settings.h"
#include "platform/os/SettingsStore.h"
#include "platform/widgets/Ribbon.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QTableWidget>

namespace {

#define Q(text) QString::fromUtf8(text)

// The calculation leaves results that let the certificate through (test data).
class TErgebnisCalc : public ICalcNavigator {
public:
    // Null until Open sets it; a calculation before that is counted but writes no results.
    TProjektDokument* Doc = nullptr;
    int Runs = 0;
    // Writes fixed numbers into the slot of the requested variant instead of calculating, and
    // clears its dirty flag as a finished calculation would. Runs goes up before the null check,
    // so it counts calls, not results written.
    void CalcProjekt_Navigator(int variant, TCalcMode, bool, TCalcLCAMode) override
    {
        ++Runs;
        if (!Doc)
            return;
        TPCommonDaten& r = Doc->PResultsData[std::size_t(variant)];
        r.Qe = 100;
        r.An = 150;
        r.AHuelle = 300;
        r.Qp = 12000;
        r.Ht = 90;
        r.NachweisGEG = true;
        r.ErfuellungEE = 1;
        r.EVK = 120;
        Doc->VarIsDirty[std::size_t(variant)] = false;
    }
};

// Members are destroyed in reverse order, so the secret store scope ends before the keyring it
// points to. The fixture object is new for each test, so the tables, the keyring and the run
// counter start fresh, whereas settings and the environment variable outlive it and are put back
// in TearDown.
class ProjektEAWFensterTest : public TProjektFensterTest {
protected:
    TData data;
    TErgebnisCalc calc;
    TMemorySecretStore keyring;
    TSecretStoreScope secrets{&keyring};
    TfrmProjekt* p = nullptr;

    // The base SetUp comes first because main and factory are used further down. The tables are
    // filled before the catalogue is handed to the main window, and the reply starts as "ok",
    // which a test overrides when it needs another outcome.
    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        data.PLZTabelle.SetFields(Q("`Postleitzahl` int; `Bundesland` int"));
        data.PLZTabelle.Open();
        data.PLZTabelle.Append();
        // The same postcode that Open enters in the project, so a lookup for it finds exactly this
        // row.
        data.PLZTabelle.FieldByName(Q("Postleitzahl")).SetAsInteger(10115);
        data.PLZTabelle.FieldByName(Q("Bundesland")).SetAsInteger(6);
        data.PLZTabelle.Post();
        data.AdsTableEAW.SetFields(Q("`PrjNr` text 50; `PrjName` text 100; `PrjStrasse` text 100; `PrjPLZ` text 6; "
                                     "`PrjOrt` text 100; `RegNr` text 50; `Datum` datetime; `EAW_PDF` blob; `EAW_XML` blob; "
                                     "`QIV_Version` text 50; `PrjMode` int; `EAWControl` bool"));
        data.AdsTableEAW.Open();
        main->SetCatalogue(&data);
        factory->SetCalcNavigator(&calc);
        Settings().SetValue(eixEAWDruckanwendung, Q(TRV_FAKE_EAW_PRINT));
        Settings().SetValue(eixEAWSchemaAdresse, Q("https://schema.example.test/schema/"));
        qputenv("TRV_FAKE_EAW_REPLY", "ok");
        TSettingsStore().CreateKey();
    }
    // The main window has to close while data still exists: data belongs to this derived fixture
    // and is destroyed before the members of the base class. The base TearDown therefore runs
    // last.
    void TearDown() override
    {
        Settings().SetSwitchRegTest(false);
        Settings().SetValue(eixEAWDruckanwendung, QString());
        Settings().SetValue(eixEAWSchemaAdresse, QString());
        qunsetenv("TRV_FAKE_EAW_REPLY");
        CloseMainQuietly(main);  // before the catalogue it was given
        TProjektFensterTest::TearDown();
    }
    // Call it first in a test that needs a project; p and calc.Doc are null before. It sets the
    // options and fields the certificate checks ask for, with the number field at "noch nicht
    // beantragt" and the three EAW flags off, so each test starts from an unregistered project.
    void Open()
    {
        p = OpenFixture("wohnhaus.prj");
        ASSERT_NE(p, nullptr);
        TProjektDokument& doc = p->Dokument();
        calc.Doc = &doc;
        // A consumption certificate of an existing building: its control file needs no kernel
        // building, which this calculation does not make.
        doc.Modus = modeExistingBuilding;
        doc.Optionen.GEGMode = 6;
        doc.Optionen.Aenderung = false;
        doc.Optionen.EAWBedarf = false;
        doc.Optionen.EAWVerbrauch = true;
        Set({{"Straße", Q("Chausseestr. 1")}, {"PLZ", Q("10115")}, {"Ort", Q("Berlin")}, {"Baujahr", 1961},
             {"BjAnlage", 2004}, {"EAW_Date", QDateTime::currentDateTime()},
             {"EAW_Date_Jur", QDateTime(QDate(2026, 8, 1), QTime())}, {"Anlass", 3}, {"AnzWE", 2},
             {"RegNr", Q("noch nicht beantragt")}, {"EAWValid", false}, {"EAWCreated", false}, {"EAWLocked", false}});
        // Archive counts in the tests start from zero, whatever the fixture file holds.
        doc.PTabellen->EAWArchivTabelle.EmptyTable();
    }
    // Puts all the values into the project table between one edit and one post, so a test can
    // change a single field, such as AnzWE, and leave the others as Open set them.
    void Set(std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        TMemTable& t = p->Dokument().PTabellen->ProjektTabelle;
        TProjektDokument::KbmEdit(t);
        for (const auto& [name, value] : values)
            t.FieldByName(QString::fromUtf8(name)).SetValue(value);
        t.Post();
    }
    TField& F(const char* name) { return p->Dokument().PTabellen->ProjektTabelle.FieldByName(QString::fromUtf8(name)); }
    // Runs a ribbon command as a click would, and reports a missing or disabled one by name. If
    // the command opens a modal dialog, this call returns only after the dialog closes, so
    // handlers and prompt answers must be queued before it.
    void Trigger(const char* name)
    {
        QAction* a = main->Ribbon()->Action(QString::fromUtf8(name));
        ASSERT_TRUE(a) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    // Logs in with the dialog once the registration shows it.
    static void LoginWhenAsked(const QString& user, const QString& password, bool save)
    {
        // Captures by value because the handler runs after this method has returned, when the
        // strings passed in may already be gone.
        WhenModalOf<TfrmRegisterEAW>([=](TfrmRegisterEAW* d) {
            d->edtUser->setText(user);
            d->edtPassword->setText(password);
            // The box is disabled when no keyring is available; save then has no effect.
            if (d->cbSavePWD->isEnabled())
                d->cbSavePWD->setChecked(save);
            d->btnDoRegister->click();
        });
    }
    QString Messages() const { return lines.join(QLatin1Char('\n')); }
};

TEST_F(ProjektEAWFensterTest, PreviewThenRegistrationArchiveAndDeletion)
{
    Open();
    const QString temp = p->EAWTempDir();
    // F11 and the ribbon button open the window with the preview PDF.
    int pages = -1;
    QString title;
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        pages = w->Document()->pageCount();
        title = w->windowTitle();
        w->reject();
    });
    Trigger("btnAuswertungEAW");
    EXPECT_EQ(pages, 1) << Messages().toStdString() << prompt.AskedTexts().join(Q("\n")).toStdString();
    EXPECT_EQ(title, Q("Energieausweis"));
    EXPECT_GE(calc.Runs, 1);
    EXPECT_FALSE(F("EAWValid").AsBoolean());
    EXPECT_TRUE(QFileInfo::exists(temp + Q("EAW.xml")));
    // The preview's job carries no registration group; the stand-in got three arguments.
    QFile job(temp + Q("eaw_druck.xml"));
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    EXPECT_FALSE(job.readAll().contains("<Registriernummer>"));
    QFile args(temp + Q("fake-args.txt"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readLine().trimmed(), QByteArray("3"));
    EXPECT_EQ(args.readLine().trimmed(), QByteArray("user"));

    // Registration from the window: login, number, lock, archives, saved.
    qputenv("TRV_FAKE_EAW_REPLY", "regnr:BY-2027-000000042");
    // Gives the undo stack an entry, so that the later CanUndo check proves the registration
    // cleared it rather than finding it empty from the start.
    p->Dokument().PushUndoSnapshot(Q("Änderung"));
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        // Queued inside the outer handler because the login dialog appears only during
        // CreateRegisteredEAWClick. The surrounding blanks are there to be trimmed.
        LoginWhenAsked(Q("  anna@example.de "), Q(" Geheim-4711 "), true);
        w->CreateRegisteredEAWClick();
        pages = w->Document()->pageCount();
        w->reject();
    });
    Trigger("btnAuswertungEAW");
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(F("RegNr").AsString(), Q("BY-2027-000000042")) << prompt.AskedTexts().join(Q("\n")).toStdString();
    EXPECT_TRUE(F("EAWValid").AsBoolean());
    EXPECT_TRUE(F("EAWLocked").AsBoolean());
    EXPECT_TRUE(F("EAWCreated").AsBoolean());
    EXPECT_FALSE(p->Dokument().UndoStack.CanUndo());
    EXPECT_FALSE(p->Dokument().Modified());  // saved
    EXPECT_EQ(p->Dokument().PTabellen->EAWArchivTabelle.RecordCount(), 1);
    EXPECT_EQ(data.AdsTableEAW.RecordCount(), 1);
    EXPECT_EQ(data.AdsTableEAW.FieldByName(Q("EAW_XML")).AsBytes(), QByteArray("<Kontrolldatei/>\n"));
    // Registration moves the result into the archives and leaves neither the PDF nor the control
    // file in the temporary folder.
    EXPECT_FALSE(QFileInfo::exists(temp + Q("eaw.pdf")));
    EXPECT_FALSE(QFileInfo::exists(temp + Q("EAW.xml")));
    // The stand-in got the trimmed user; the password is in the keyring only.
    ASSERT_TRUE(args.seek(0));
    args.readLine();
    EXPECT_EQ(args.readLine().trimmed(), QByteArray("anna@example.de"));
    // The password is trimmed too: " Geheim-4711 " is stored without its blanks. A missing entry
    // becomes an empty string and fails the comparison.
    EXPECT_EQ(keyring.Read(Q("DIBTPWD")).value_or(QString()), Q("Geheim-4711"));
    QFile settingsFile(TSettingsStore().FileName());
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settingsFile.readAll().contains("Geheim-4711"));

    // Still valid: the command shows the archive; its PDF opens twice as two files.
    QStringList pdfs;
    int rows = -1;
    QString exportName;
    prompt.AnswerFile(Root() + Q("export.xml"));
    WhenModalOf<TfrmProjektArchiv>([&](TfrmProjektArchiv* a) {
        a->OpenWithShell = false;
        rows = a->Grid()->rowCount();
        // The operands of << are evaluated left to right since C++17, so the first click fills
        // pdfs[0] and the second pdfs[1].
        pdfs << a->ArchivPDFButtonClick(0) << a->ArchivPDFButtonClick(0);
        exportName = a->KontrollXMLButtonClick(0);
        a->reject();
    });
    Trigger("btnAuswertungEAW");
    EXPECT_EQ(rows, 1);
    ASSERT_EQ(pdfs.size(), 2);
    // The name is "EAW_", the registration number and a running digit: BY-2027-000000042 followed
    // by 1 gives ...0000000421, and the second opening ends in 2. An existing copy is thus not
    // overwritten.
    EXPECT_EQ(QFileInfo(pdfs[0]).fileName(), Q("EAW_BY-2027-0000000421.pdf"));
    EXPECT_EQ(QFileInfo(pdfs[1]).fileName(), Q("EAW_BY-2027-0000000422.pdf"));
    EXPECT_TRUE(QFile(pdfs[1]).size() > 0);
    EXPECT_EQ(exportName, Root() + Q("export.xml"));
    ASSERT_FALSE(prompt.FilesAsked().isEmpty());
    EXPECT_EQ(prompt.FilesAsked().last().caption, Q("Daten Energieausweis für Kontrolldatei als XML-Datei exportieren"));
    // The dialog is offered a name built from the registration number, while the queued answer
    // export.xml decides where the file goes.
    EXPECT_TRUE(prompt.FilesAsked().last().folder.endsWith(Q("/EAW_XML_BY-2027-000000042.xml")));
    EXPECT_TRUE(prompt.AskedTexts().contains(Q("Der bereits erstellte Energieausweis ist noch gültig und wird angezeigt.")));

    // "Energieausweise im Projekt löschen": number and lock go, the program-wide row stays.
    prompt.Answer(mrYes);
    Trigger("btnPDeleteEAW");
    EXPECT_EQ(F("RegNr").AsString(), Q("noch nicht beantragt"));
    EXPECT_FALSE(F("EAWLocked").AsBoolean());
    EXPECT_FALSE(F("EAWValid").AsBoolean());
    // Unlike the registration, the deletion does not save the project, so the change stays
    // pending.
    EXPECT_TRUE(p->Dokument().Modified());
    EXPECT_EQ(p->Dokument().PTabellen->EAWArchivTabelle.RecordCount(), 0);
    EXPECT_EQ(data.AdsTableEAW.RecordCount(), 1);

    // "Energieausweise im Projekt..." shows the empty archive.
    bool emptyShown = false;
    WhenModalOf<TfrmProjektArchiv>([&](TfrmProjektArchiv* a) {
        emptyShown = a->EmptyText()->isVisibleTo(a) && a->Grid()->rowCount() == 0;
        a->reject();
    });
    Trigger("btnProjektArchiv");
    EXPECT_TRUE(emptyShown);
}

// Runs several outcomes on one project, so each block depends on the state the one before left
// behind. Blocks that need a fresh start use MarkPreview and reset RegNr; Yes is queued only where
// a number is already present and the command asks before requesting another.
TEST_F(ProjektEAWFensterTest, SecondRegistrationAndMissingPdfAndRefusals)
{
    Open();
    // The first registration.
    qputenv("TRV_FAKE_EAW_REPLY", "regnr:BY-2027-000000042");
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        LoginWhenAsked(Q("anna@example.de"), Q("x"), false);
        w->CreateRegisteredEAWClick();
        // A second one with the same number after the question replaces its row ...
        prompt.Answer(mrYes);
        LoginWhenAsked(Q("anna@example.de"), Q("x"), false);
        w->CreateRegisteredEAWClick();
        // ... another number adds one.
        qputenv("TRV_FAKE_EAW_REPLY", "regnr:BY-2027-000000043");
        prompt.Answer(mrYes);
        LoginWhenAsked(Q("anna@example.de"), Q("x"), false);
        w->CreateRegisteredEAWClick();
        w->reject();
    });
    Trigger("btnAuswertungEAW");
    TMemTable& archiv = p->Dokument().PTabellen->EAWArchivTabelle;
    EXPECT_EQ(archiv.RecordCount(), 2) << prompt.AskedTexts().join(Q("\n")).toStdString();
    EXPECT_EQ(data.AdsTableEAW.RecordCount(), 2);
    EXPECT_EQ(F("RegNr").AsString(), Q("BY-2027-000000043"));
    // All three logins left the save box unticked, so nothing may reach the keyring.
    EXPECT_FALSE(keyring.Contains(Q("DIBTPWD")));

    // Without a PDF from the print application the certificate does not count as valid.
    MarkPreview(p->Dokument());
    qputenv("TRV_FAKE_EAW_REPLY", "nopdf");
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        prompt.Answer(mrYes);
        LoginWhenAsked(Q("anna@example.de"), Q("x"), false);
        w->CreateRegisteredEAWClick();
        w->reject();
    });
    Trigger("btnAuswertungEAW");
    EXPECT_EQ(F("RegNr").AsString(), Q("BY-2027-000000042"));
    // Number and EAWValid are set even without a PDF; EAWCreated alone shows that it is absent.
    EXPECT_TRUE(F("EAWValid").AsBoolean());
    EXPECT_FALSE(F("EAWCreated").AsBoolean());

    // A number the authority assigned is kept although the control-file check reads false.
    MarkPreview(p->Dokument());
    Set({{"RegNr", Q("noch nicht beantragt")}});
    // Emptied so that the single row expected below can only come from this registration.
    p->Dokument().PTabellen->EAWArchivTabelle.EmptyTable();
    qputenv("TRV_FAKE_EAW_REPLY", "checkfalse");
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        LoginWhenAsked(Q("anna@example.de"), Q("x"), false);
        w->CreateRegisteredEAWClick();
        w->reject();
    });
    // Cleared before the trigger so that the message count covers this command alone. The handler
    // queued above has not run yet.
    prompt.Clear();
    Trigger("btnAuswertungEAW");
    EXPECT_EQ(F("RegNr").AsString(), Q("BY-2027-000000042"));
    EXPECT_TRUE(F("EAWLocked").AsBoolean());
    EXPECT_EQ(p->Dokument().PTabellen->EAWArchivTabelle.RecordCount(), 1);
    EXPECT_EQ(prompt.AskedTexts().filter(Q("registriert und im Projekt gespeichert")).size(), 1)
        << prompt.AskedTexts().join(Q("\n")).toStdString();

    // Refused registration: nothing changes.
    MarkPreview(p->Dokument());
    Set({{"RegNr", Q("noch nicht beantragt")}});
    qputenv("TRV_FAKE_EAW_REPLY", "regfalse");
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        LoginWhenAsked(Q("anna@example.de"), Q("x"), false);
        w->CreateRegisteredEAWClick();
        w->reject();
    });
    prompt.Clear();
    Trigger("btnAuswertungEAW");
    EXPECT_EQ(F("RegNr").AsString(), Q("noch nicht beantragt"));
    EXPECT_TRUE(prompt.AskedTexts().filter(Q("Beim Erstellen des Energieausweises ist ein Fehler aufgetreten.")).size() == 1)
        << prompt.AskedTexts().join(Q("\n")).toStdString();

    // An invalid e-mail keeps the dialog open; cancelling ends the command.
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        WhenModalOf<TfrmRegisterEAW>([](TfrmRegisterEAW* d) {
            d->edtUser->setText(Q("anna@example"));
            d->btnDoRegister->click();
            // click() runs its slot before returning, so the visibility read here already shows
            // whether the dialog accepted the input. The reject that follows lets
            // CreateRegisteredEAWClick return.
            const bool stillOpen = d->isVisible();
            d->reject();
            EXPECT_TRUE(stillOpen);
        });
        w->CreateRegisteredEAWClick();
        w->reject();
    });
    prompt.Clear();
    Trigger("btnAuswertungEAW");
    EXPECT_TRUE(prompt.AskedTexts().contains(Q("Als Benutzername muss die beim DIBT registrierte E-Mail-Adresse eingegeben werden.")));
    EXPECT_EQ(F("RegNr").AsString(), Q("noch nicht beantragt"));

    // A check refused before the window: the message box, no window.
    Set({{"AnzWE", 0}});
    prompt.Clear();
    Trigger("btnAuswertungEAW");
    EXPECT_TRUE(prompt.AskedTexts().contains(Q("Für den Energieausweis muss die Anzahl der Wohneinheiten eingegeben werden.")));
}

TEST_F(ProjektEAWFensterTest, SandboxCaptionsAndMissingPrintProgram)
{
    Open();
    Settings().SetSwitchRegTest(true);
    QString title, loginTitle;
    bool sandboxJob = false;
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        title = w->windowTitle();
        QFile job(p->EAWTempDir() + Q("eaw_druck.xml"));
        sandboxJob = job.open(QIODevice::ReadOnly) && job.readAll().contains("<Sandbox>true</Sandbox>");
        WhenModalOf<TfrmRegisterEAW>([&](TfrmRegisterEAW* d) {
            loginTitle = d->windowTitle();
            // No keyring: "Passwort speichern" is off with a hint.
            EXPECT_FALSE(d->cbSavePWD->isEnabled());
            d->reject();
        });
        // Must precede the click, because the login dialog is opened by it and looks for a keyring
        // then. The handler above is only queued at this point.
        keyring.SetAvailable(false);
        w->CreateRegisteredEAWClick();
        w->reject();
    });
    Trigger("btnAuswertungEAW");
    EXPECT_EQ(title, Q("Energieausweis (DIBT Sandbox)"));
    EXPECT_EQ(loginTitle, Q("Registriernummer für Energieausweis beantragen (DIBT Sandbox)"));
    EXPECT_TRUE(sandboxJob);

    // A control file the writer refuses stops the preview before any window.
    Settings().SetValue(eixEAWSchemaAdresse, QString());
    prompt.Clear();
    // Still holds the sandbox title from the first part; an empty value is the proof that no
    // window opened.
    title.clear();
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        title = w->windowTitle();
        w->reject();
    });
    Trigger("btnAuswertungEAW");
    // Gives the queued handler its turn, so an empty title means there was no window and not that
    // the handler had yet to run.
    QCoreApplication::processEvents();  // the look for a window that never came
    EXPECT_TRUE(title.isEmpty());
    EXPECT_EQ(prompt.AskedTexts().filter(Q("Die Kontrolldatei des Energieausweises wurde nicht geschrieben")).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(p->EAWTempDir() + Q("EAW.xml")));
    // Put back so that the next message can only be due to the print program.
    Settings().SetValue(eixEAWSchemaAdresse, Q("https://schema.example.test/schema/"));

    Settings().SetValue(eixEAWDruckanwendung, Root() + Q("fehlt/druck"));
    // Closes the window should it appear, so the command can return; only the message is checked.
    WhenModalOf<TfrmEAW>([](TfrmEAW* w) { w->reject(); });
    prompt.Clear();
    Trigger("btnAuswertungEAW");
    EXPECT_EQ(prompt.AskedTexts().filter(Q("Die Druckapplikation für Energieausweise ist nicht installiert")).size(), 1)
        << prompt.AskedTexts().join(Q("\n")).toStdString();
}

TEST_F(ProjektEAWFensterTest, ControlFileButtonWritesTheControlFileAlone)
{
    Open();
    const QString file = p->EAWTempDir() + Q("EAW.xml");
    // Removed first, so that its existence afterwards proves the click wrote it.
    QFile::remove(file);
    auto* button = p->findChild<QPushButton*>(Q("btnKontrollXML"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), Q("Konrtoll-XML"));
    // The button works from the results already in the document, so the test enters them by hand
    // for variant 0. The unchanged run counter at the end shows that no calculation supplied them.
    calc.Doc->PResultsData[0].An = 150;
    calc.Doc->PResultsData[0].AHuelle = 300;
    calc.Doc->PResultsData[0].Qp = 12000;
    calc.Doc->PResultsData[0].Ht = 90;
    const int runs = calc.Runs;
    button->click();
    EXPECT_TRUE(QFileInfo::exists(file)) << Messages().toStdString();
    EXPECT_EQ(calc.Runs, runs);  // no recalculation
}

}  // namespace

namespace {

// Needs no project, so Open is not called and the command must be enabled without one. The text
// searched for stops at the opening bracket, which leaves what follows it free to vary.
TEST_F(ProjektEAWFensterTest, ArchiveProgramThatIsNotInstalledSaysSo)
{
    prompt.Clear();
    Trigger("btnArchivEAW");
    EXPECT_EQ(prompt.AskedTexts().filter(Q("Das Archivprogramm für Energieausweise ist nicht installiert (")).size(), 1)
        << prompt.AskedTexts().join(Q("\n")).toStdString();
}

}  // namespace
