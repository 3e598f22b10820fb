// The catalogue exchange through the main window's ribbon: export, import with the selection,
// the unsupported table files and the take-over from the older installation.

#include "app/ui/Main.h"

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "exchange/ui/Datenimport.h"
#include "exchange/ui/KatalogAuswahl.h"
#include "model/datenmodul.h"
#include "platform/os/Prompt.h"
#include "platform/os/SettingsStore.h"
#include "platform/widgets/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

class KatalogAustausch : public TFreshUserTest {
protected:
    TScriptedPrompt prompt;
    // Declared after prompt and therefore destroyed before it, so the scope does not outlast the
    // object it points to.
    TPromptScope scope{&prompt};
    std::unique_ptr<TfrmMain> main;
    // Owned here; the main window only gets the raw pointer.
    std::unique_ptr<TData> data;
    // Returned for every file question, for export and import alike, whatever the dialog's texts
    // say.
    QString chosenFile;
    QString chosenFilter;  // empty: the first filter

    void SetUp() override
    {
        TFreshUserTest::SetUp();
        main = std::make_unique<TfrmMain>();
        main->InitMain();
        // The filter is passed by reference and carries the choice back to the command. It stays
        // untouched while chosenFilter is empty.
        main->ChooseExchangeFile = [this](const QString&, const QString&, bool, QString& filter) {
            if (!chosenFilter.isEmpty())
                filter = chosenFilter;
            return chosenFile;
        };
        data = OpenCatalogue(Root() + QStringLiteral("eins/"));
        main->SetCatalogue(data.get());
    }

    void TearDown() override
    {
        // The window lets go of the catalogue before it closes, and only then is the catalogue
        // destroyed, so the window is not left with a pointer to a deleted object.
        main->SetCatalogue(nullptr);
        CloseMainQuietly(main);
        data.reset();
        TFreshUserTest::TearDown();
    }

    // An empty catalogue in its own folders.
    static std::unique_ptr<TData> OpenCatalogue(const QString& root)
    {
        TDataFolders f;
        f.DBPath = root + QStringLiteral("db/");
        f.StandardPath = root + QStringLiteral("res/");
        f.PLZPath = root + QStringLiteral("res/");
        f.ArchivPath = root + QStringLiteral("archiv/");
        f.TxtPath = root + QStringLiteral("txt/");
        // The catalogue and PLZ files exist but are empty, which gives a catalogue without rows.
        WriteFile(f.StandardPath + TData::CatalogueFileName, {});
        WriteFile(f.PLZPath + TData::PLZFileName, {});
        // No file is written to this folder, so it has to be created explicitly.
        QDir().mkpath(f.TxtPath);
        auto d = std::make_unique<TData>();
        d->Open(f);
        return d;
    }

    // Decoded as UTF-8 because action names can contain umlauts, as in "btnDatenübernahme".
    QAction* Action(const char* name) const { return main->Ribbon()->Action(QString::fromUtf8(name)); }

    // Runs the command and answers the modal dialog of type T with answer.
    template <class T>
    bool TriggerWithDialog(const char* command, const std::function<void(T&)>& answer)
    {
        // A modal dialog keeps trigger() from returning, so the answer has to come from a timer
        // that fires inside the dialog's event loop. The answer must close the dialog, or the test
        // hangs. The result is false if no dialog of type T came up.
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The cast gives null when there is no modal widget or one of another type; the timer
            // then simply tries again 10 ms later.
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog || seen)
                return;
            // Set before the answer runs, so a tick during a nested event loop does not answer a
            // second time.
            seen = true;
            answer(*dialog);
        });
        poll.start(10);
        Action(command)->trigger();
        poll.stop();
        return seen;
    }
};

TEST_F(KatalogAustausch, ExportedMaterialsAreImportedWithTheirLifeCycleRowsIntoAnotherCatalogue)
{
    // Test data: an invented material and process identifier.
    TMemTable& bst = data->BSTTabelle;
    bst.Append();
    bst.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("Kalkputz"));
    bst.Post();
    // The test never sets the GUID, so it is read back after Post(). The life-cycle row refers to
    // its material through this value.
    const QString guid = bst.FieldByName(QStringLiteral("GUID")).AsString();
    data->BSTLCATabelle.Append();
    data->BSTLCATabelle.FieldByName(QStringLiteral("BSTGUID")).SetAsString(guid);
    data->BSTLCATabelle.FieldByName(QStringLiteral("LCAUUID")).SetAsString(QStringLiteral("uuid-test"));
    data->BSTLCATabelle.Post();

    // Given without an extension: the export has to add ".xml" itself, and the import below is
    // then given the full name.
    chosenFile = Root() + QStringLiteral("Baustoffe");
    Action("btnExportBST")->trigger();
    EXPECT_TRUE(prompt.AskedTexts().contains(QStringLiteral("Es werden 1 Datensätze exportiert.")));
    ASSERT_TRUE(QFileInfo::exists(chosenFile + QStringLiteral(".xml")));

    std::unique_ptr<TData> other = OpenCatalogue(Root() + QStringLiteral("zwei/"));
    main->SetCatalogue(other.get());
    chosenFile += QStringLiteral(".xml");
    prompt.Clear();
    // Copied out inside the callback, because the dialog need not exist any more once the command
    // has returned.
    QString info;
    const bool shown = TriggerWithDialog<TfrmKatalogAuswahl>("btnImportDBBaustoffe", [&info](TfrmKatalogAuswahl& d) {
        info = d.lblInfo()->text();
        // isVisibleTo asks whether the box would show together with the dialog, so the answer does
        // not depend on the dialog being on screen.
        EXPECT_FALSE(d.cbReplace()->isVisibleTo(&d));
        d.Root()->setCheckState(0, Qt::Checked);  // the root checks every entry
        d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(shown);
    // Both numbers are 1: the file holds a single material, and the empty target catalogue does
    // not know it yet.
    EXPECT_TRUE(info.startsWith(QStringLiteral("Die zu importierende Datenbank enthält 1 neue Einträge. (von insgesamt 1 "
                                               "vorhandenen Einträgen)")))
        << info.toStdString();
    EXPECT_TRUE(prompt.AskedTexts().contains(QStringLiteral("Es wurden 1 Baustoffe in die Datenbank importiert.")))
        << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(other->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Kalkputz")));
    ASSERT_EQ(other->BSTLCATabelle.RecordCount(), 1);
    // The reference must arrive unchanged, or the life-cycle row would no longer belong to its
    // material.
    EXPECT_EQ(other->BSTLCATabelle.FieldByName(QStringLiteral("BSTGUID")).AsString(), guid);

    // Again: nothing new, no dialog.
    prompt.Clear();
    Action("btnImportDBBaustoffe")->trigger();
    EXPECT_TRUE(prompt.AskedTexts().contains(QStringLiteral("Es wurden keine neuen Baustoffe in der Datenbank gefunden.")));
    // The window must not keep pointing to the local catalogue, which is destroyed when this test
    // returns.
    main->SetCatalogue(data.get());
}

TEST_F(KatalogAustausch, TableFilesOfOlderInstallationsAndDamagedPacketsAreRefusedWithAMessage)
{
    // The content is only three letters, not a table; the message has to be about the format.
    chosenFile = Root() + QStringLiteral("Baustoff.adt");
    WriteFile(chosenFile, "ADT");
    Action("btnImportDBBaustoffe")->trigger();
    EXPECT_TRUE(prompt.AskedTexts().contains(QStringLiteral("Dieses Katalogformat wird nicht unterstützt.")));

    prompt.Clear();
    chosenFile = Root() + QStringLiteral("kaputt.xml");
    // XML that breaks off within its first tag and so cannot be parsed.
    WriteFile(chosenFile, "<CataloguePacket");
    Action("btnImportDBGrafiken")->trigger();
    // Exactly one prompt: the failure is reported once and no success message follows it.
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked().first().caption, QStringLiteral("Import"));
    EXPECT_EQ(data->GrafikTabelle.RecordCount(), 0);
}

TEST_F(KatalogAustausch, TheTakeOverFindsTheOlderInstallationAndImportsWhatIsChecked)
{
    // No path of an older installation has been stored yet, so the search has to end with this
    // message.
    Action("btnDatenübernahme")->trigger();
    EXPECT_TRUE(prompt.AskedTexts().contains(
        QStringLiteral("Es wurde keine frühere Version (8.0 bis 20.0) des Trivelmorandas gefunden.")));

    // A fake older installation 26 with one material in its catalogue (test data).
    const QString base = Root() + QStringLiteral("alt26/");
    {
        // The inner scope destroys this catalogue before the take-over runs, so the material can
        // only come from what was left in its folders.
        std::unique_ptr<TData> older = OpenCatalogue(base);
        older->BSTTabelle.Append();
        older->BSTTabelle.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("Altputz"));
        older->BSTTabelle.Post();
    }
    // An installation is found through its stored paths. The 26 at the end of the key's product
    // part comes back as "Version 2026" in the dialog's label.
    TSettingsStore path(QStringLiteral("Software\\QIV\\Trivelmoranda26\\Path"));
    path.WriteString(QString(), QStringLiteral("DBPath"), base + QStringLiteral("db"));
    path.WriteString(QString(), QStringLiteral("TxtPath"), base + QStringLiteral("txt"));

    QStringList lines;
    // The sink holds a reference to the local list, so it is removed again before the list goes
    // out of scope.
    SetMOutSink([&lines](int, const QString& line) { lines << line; });
    QString label;
    const bool shown = TriggerWithDialog<TfrmDatenimport>("btnDatenübernahme", [&label](TfrmDatenimport& d) {
        label = d.lblVersion()->text();
        d.CheckBox(QStringLiteral("cbBaustoff"))->setChecked(true);
        d.btnOK()->click();
    });
    SetMOutSink(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(label, QStringLiteral("QIV Trivelmoranda Version 2026"));
    EXPECT_TRUE(data->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Altputz")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Es wurden 1 Baustoffe importiert."))) << lines.join(QLatin1Char('|')).toStdString();
}

TEST_F(KatalogAustausch, TheDataPacketOfOlderInstallationsCarriesMaterialsWithTheirLifeCycleRows)
{
    // Test data: an invented material with a life-cycle row.
    TMemTable& bst = data->BSTTabelle;
    bst.Append();
    bst.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("Lehmputz"));
    // A value with a fraction shows that the number is written with a decimal point and read back
    // unchanged; 1700.5 is exact in binary.
    bst.FieldByName(QStringLiteral("Dichte")).SetAsFloat(1700.5);
    bst.Post();
    const QString guid = bst.FieldByName(QStringLiteral("GUID")).AsString();
    data->BSTLCATabelle.Append();
    data->BSTLCATabelle.FieldByName(QStringLiteral("BSTGUID")).SetAsString(guid);
    data->BSTLCATabelle.FieldByName(QStringLiteral("LCAUUID")).SetAsString(QStringLiteral("uuid-lehm"));
    data->BSTLCATabelle.Post();

    chosenFile = Root() + QStringLiteral("Baustoff.xml");
    // Chooses the older packet form instead of the first filter's. The file name already has its
    // extension this time.
    chosenFilter = QStringLiteral("XML-Datenpaket der Vorversion (*.xml)");
    Action("btnExportBST")->trigger();
    QFile f(chosenFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    f.close();
    // The field definitions first, then the rows, the life-cycle rows nested in their material.
    const qsizetype fields = xml.indexOf(QStringLiteral("<METADATA>"));
    const qsizetype rows = xml.indexOf(QStringLiteral("<ROWDATA>"));
    // indexOf gives -1 for text that is not found, so the two checks prove that both sections
    // exist as well as their order.
    ASSERT_GE(fields, 0);
    ASSERT_GT(rows, fields);
    EXPECT_TRUE(xml.contains(QStringLiteral("attrname=\"BSTLCATabelle\" fieldtype=\"nested\""))) << xml.left(2000).toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("Dichte=\"1700.5\"")));

    // Read back into another catalogue, and taken over from an older installation's folder.
    for (const char* way : {"import", "takeover"}) {
        // Each way starts with an empty catalogue in its own folder, so rows from the first round
        // cannot satisfy the second.
        std::unique_ptr<TData> other = OpenCatalogue(Root() + QString::fromLatin1(way) + QLatin1Char('/'));
        main->SetCatalogue(other.get());
        prompt.Clear();
        if (QLatin1String(way) == QLatin1String("import")) {
            ASSERT_TRUE(TriggerWithDialog<TfrmKatalogAuswahl>("btnImportDBBaustoffe", [](TfrmKatalogAuswahl& d) {
                d.Root()->setCheckState(0, Qt::Checked);
                d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            }));
        } else {
            // The take-over is given no file: it has to find the packet as "Baustoff.xml" in the
            // folder stored as DBPath. This path ends in a slash, unlike the one in the test
            // before, and both spellings have to work.
            const QString older = Root() + QStringLiteral("alt25/db/");
            QDir().mkpath(older);
            // QFile::copy does not overwrite and returns false if the target already exists.
            ASSERT_TRUE(QFile::copy(chosenFile, older + QStringLiteral("Baustoff.xml")));
            TSettingsStore path(QStringLiteral("Software\\QIV\\Trivelmoranda25\\Path"));
            path.WriteString(QString(), QStringLiteral("DBPath"), older);
            path.WriteString(QString(), QStringLiteral("TxtPath"), older);
            ASSERT_TRUE(TriggerWithDialog<TfrmDatenimport>("btnDatenübernahme", [](TfrmDatenimport& d) {
                d.CheckBox(QStringLiteral("cbBaustoff"))->setChecked(true);
                d.btnOK()->click();
            }));
        }
        ASSERT_TRUE(other->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Lehmputz"))) << way;
        EXPECT_DOUBLE_EQ(other->BSTTabelle.FieldByName(QStringLiteral("Dichte")).AsFloat(), 1700.5) << way;
        ASSERT_EQ(other->BSTLCATabelle.RecordCount(), 1) << way;
        EXPECT_EQ(other->BSTLCATabelle.FieldByName(QStringLiteral("LCAUUID")).AsString(), QStringLiteral("uuid-lehm"));
        // Put back in each round, because other is destroyed at the end of the loop body.
        main->SetCatalogue(data.get());
    }
}

TEST_F(KatalogAustausch, APacketOfAnotherFieldSetIsPlacedByNameAndWhatHasNoPlaceIsNamed)
{
    // A packet as another installation writes it: fields in another order, one this catalogue
    // does not have, one of a type it does not know (test data).
    chosenFile = Root() + QStringLiteral("fremd.xml");
    // Two of the four fields have a place in the catalogue, Bezeichnung and Ueberschrift. Farbcode
    // comes first in the row, so placing by position instead of name would put its 7 into the
    // wrong field. Skizze is declared but has no value in the row.
    WriteFile(chosenFile, R"(<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="Farbcode" fieldtype="i4"/>
<FIELD attrname="Bezeichnung" fieldtype="string" WIDTH="80"/>
<FIELD attrname="Ueberschrift" fieldtype="string.uni" WIDTH="160"/>
<FIELD attrname="Skizze" fieldtype="geometry"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW Farbcode="7" Bezeichnung="Fremde Grafik" Ueberschrift="Monatsbilanz"/>
</ROWDATA></DATAPACKET>)");
    QStringList lines;
    SetMOutSink([&lines](int, const QString& line) { lines << line; });
    ASSERT_TRUE(TriggerWithDialog<TfrmKatalogAuswahl>("btnImportDBGrafiken", [](TfrmKatalogAuswahl& d) {
        d.Root()->setCheckState(0, Qt::Checked);
        d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    }));
    SetMOutSink(nullptr);
    ASSERT_TRUE(data->GrafikTabelle.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("Fremde Grafik")));
    EXPECT_EQ(data->GrafikTabelle.FieldByName(QStringLiteral("Ueberschrift")).AsString(), QStringLiteral("Monatsbilanz"));
    // Skizze has to be named although the row gives it no value, so the declared fields decide,
    // not the values. The expected line puts it before Farbcode, the reverse of the file's order,
    // and contains() compares whole lines, so order and wording both matter.
    EXPECT_TRUE(lines.contains(QStringLiteral("WARNUNG: Die Felder \"Skizze\", \"Farbcode\" der Datei gibt es im Katalog "
                                              "nicht; ihre Werte wurden nicht übernommen.")))
        << lines.join(QLatin1Char('|')).toStdString();
}

} // namespace
