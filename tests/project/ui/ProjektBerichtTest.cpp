// "Bericht erzeugen" in the real main window: the report of the active variant goes into the
// file of the settings' back-end.

#include "ProjektFensterSupport.h"

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/widgets/Ribbon.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "report/odt/Odt.h"
#include "report/rtf/RtfWriter.h"

#include "model/Projekttabellen2.h"
#include "project/ProjektSeiten.h"

#include <QAction>
#include <QTimer>
#include <QApplication>
#include <QDesktopServices>
#include <QTextEdit>
#include <QUrl>
#include "report/ui/Editor.h"
#include <QFileInfo>
#include <QPointer>

// Takes the desktop's "open this file" requests.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

namespace {

class ProjektBerichtTest : public TProjektFensterTest {
protected:
    TfrmProjekt* p = nullptr;
    qint64 id = 9000;
    TData data;  // the shipped reference tables (the form catalogue among them), no user catalogues

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        TReferenzMeldungen quiet;
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        main->SetCatalogue(&data);
        p = OpenFixture("wohnhaus.prj");
        ASSERT_NE(p, nullptr);
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.First();
        while (!t.IsEmpty())
            t.Delete();
    }
    void AddRow(const QString& name, int variante, int sortOrder, int varFilter)
    {
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsLargeInt(++id);
        t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(name);
        t.FieldByName(QStringLiteral("Variante")).SetAsInteger(variante);
        t.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(sortOrder);
        t.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(varFilter);
        t.Post();
    }
    void TearDown() override
    {
        CloseMainQuietly(main);  // before the catalogue it was given
        TProjektFensterTest::TearDown();
    }
    void Bericht() { main->Ribbon()->Action(QStringLiteral("btnAuswertungBericht"))->trigger(); }
};

TEST_F(ProjektBerichtTest, AnEmptySelectionIsRefused)
{
    Bericht();
    EXPECT_EQ(prompt.AskedTexts(), QStringList{QStringLiteral("Es sind noch keine Berichtbausteine zum Erstellen des Berichtes ausgewählt.")});
    EXPECT_TRUE(p->LastAusgabeFile().isEmpty());
}

TEST_F(ProjektBerichtTest, TheReportIsWrittenBesideTheProjectAsRtfOrOdt)
{
    // Forms of the shipped catalogue; the component calculation says that it is not written yet.
    AddRow(QStringLiteral("Kurzergebnisse"), 0, 1, 0);
    AddRow(QStringLiteral("Dach gedämmt"), 2, 2, 0);
    AddRow(QStringLiteral("Bauteilberechnung"), 2, 1, 2);
    Settings().SetValue(eixSaveOutput, true);
    Bericht();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("HINWEIS: Der Bericht wurde als \"%1\" gespeichert.").arg(rtf)));
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(rtf, d));
    QStringList headings;
    for (const TDocBlock& b : d.body.blocks)
        if (!b.isTable && b.para.style.startsWith(QLatin1String("Heading")))
            headings << b.para.Text();
    // The master data's blocks have no variant line under the default settings.
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Kurzergebnisse"), QStringLiteral("Bauphysikalische Berechnungen der Bauteilaufbauten"),
                                     QStringLiteral("Variante: Dach gedämmt")}));
    EXPECT_EQ(lines.count(QStringLiteral("HINWEIS: Dieses Formular steht in dieser Ausgabe noch nicht zur Verfügung.")), 1);
    EXPECT_FALSE(p->Dokument().PTabellen->CalcBerichtTabelle.Filtered());

    // The office back-end of the settings writes an OpenDocument text.
    Settings().SetValue(eixOutputProcessor, 1);
    TUrlRecorder desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    Bericht();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QString odt = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.odt");
    ASSERT_EQ(p->LastAusgabeFile(), odt);
    TBerichtDokument o;
    ASSERT_TRUE(ReadOdt(odt, o));
    EXPECT_TRUE(o.PlainText().contains(QStringLiteral("Variante: Dach gedämmt")));
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(odt)});
}

TEST_F(ProjektBerichtTest, TheReportOpensInAnEditorAndASecondOneAsksFirst)
{
    AddRow(QStringLiteral("Kurzergebnisse"), 0, 1, 0);
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.First();
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Firstpage")).SetAsInteger(3);
    projekt.Post();
    Settings().SetValue(eixSaveOutput, true);
    Bericht();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->EditorList().size(), 1);
    TfrmEditor* first = p->EditorList().first();
    // The pages count from the project's first page number.
    EXPECT_EQ(first->PageOffset(), 2);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Editor - ") + QDir::toNativeSeparators(rtf));
    EXPECT_EQ(first->FileName(), rtf);
    EXPECT_TRUE(first->TextMemo()->toPlainText().contains(QStringLiteral("Kurzergebnisse")));
    EXPECT_FALSE(first->Modified());

    // No keeps the open window and writes nothing.
    const QDateTime written = QFileInfo(rtf).lastModified();
    prompt.Answer(mrNo);
    Bericht();
    EXPECT_EQ(prompt.AskedTexts().last(),
              QStringLiteral("Es ist bereits eine Ausgabedatei dieses Projektes geöffnet.\r\nSoll diese Datei neu erstellt werden?"));
    ASSERT_EQ(p->EditorList().size(), 1);
    EXPECT_EQ(p->EditorList().first(), first);
    EXPECT_EQ(QFileInfo(rtf).lastModified(), written);

    // Yes closes it and shows the new report.
    const QPointer<TfrmEditor> old(first);
    prompt.Answer(mrYes);
    Bericht();
    QApplication::processEvents();
    ASSERT_EQ(p->EditorList().size(), 1);
    // (The new window may take the old one's memory: the old one is known by its guard.)
    EXPECT_TRUE(old.isNull());

    // Without keeping outputs the editor holds the text, the file is gone.
    Settings().SetValue(eixSaveOutput, false);
    prompt.Answer(mrYes);
    Bericht();
    QApplication::processEvents();
    ASSERT_EQ(p->EditorList().size(), 1);
    TfrmEditor* temp = p->EditorList().first();
    EXPECT_TRUE(temp->FileName().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(p->LastAusgabeFile()));
    EXPECT_TRUE(temp->TextMemo()->toPlainText().contains(QStringLiteral("Kurzergebnisse")));
}

TEST_F(ProjektBerichtTest, ShortResultsAndSpecialProofsHaveTheirCommands)
{
    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(QStringLiteral("btnAuswertungKurz"))->trigger();
    const QString kurz = Root() + QStringLiteral("Trivelmoranda Kurzergebnisse von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), kurz) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(kurz, d));
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Kurzergebnisse")));
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Berechnungsvorschrift: ")));
    EXPECT_FALSE(lines.contains(QStringLiteral("HINWEIS: Dieses Formular steht in dieser Ausgabe noch nicht zur Verfügung.")));
    ASSERT_EQ(p->EditorList().size(), 1);

    main->Ribbon()->Action(QStringLiteral("btnAuswertungSondernachweis"))->trigger();
    EXPECT_EQ(p->LastAusgabeFile(), Root() + QStringLiteral("Trivelmoranda Sondernachweise von wohnhaus.rtf"));
    EXPECT_EQ(p->EditorList().size(), 2);
}

TEST_F(ProjektBerichtTest, TheComponentReportTakesTheConstructionOfTheCurrentElement)
{
    Settings().SetValue(eixSaveOutput, true);
    // The office back-end is for full reports only: this one is rich text in an editor.
    Settings().SetValue(eixOutputProcessor, 1);
    auto bauteil = [this] { main->Ribbon()->Action(QStringLiteral("btnAuswertungBauteil"))->trigger(); };
    // Away from the components page the command does nothing.
    bauteil();
    EXPECT_TRUE(p->LastAusgabeFile().isEmpty());

    TPrjTables2& set = *p->Dokument().PrjTabellen[0];
    TMemTable& aufbau = set.AufbauTabelle;
    TMemTable& flaechen = set.FlaechenTabelle;
    // An element whose construction is not the first one.
    aufbau.First();
    const int ersterAufbau = aufbau.FieldByName(QStringLiteral("ID")).AsInteger();
    int gesucht = 0;
    for (flaechen.First(); !flaechen.Eof(); flaechen.Next()) {
        const int a = flaechen.FieldByName(QStringLiteral("AufbauID")).AsInteger();
        if (a != ersterAufbau && aufbau.Lookup(QStringLiteral("ID"), {a}) != NoRow) {
            gesucht = a;
            break;
        }
    }
    ASSERT_NE(gesucht, 0) << "the sample house has elements of several constructions";
    const TRowId element = flaechen.CurrentRowId();
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spFlaechen));
    aufbau.First();
    flaechen.Locate(QStringLiteral("AufbauID"), gesucht);
    ASSERT_EQ(flaechen.CurrentRowId(), element);

    bauteil();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Bauteilberechnung von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(set.AufbauTabelleID(), gesucht);
    ASSERT_EQ(p->EditorList().size(), 1);
    EXPECT_EQ(p->EditorList().first()->OutputID, QStringLiteral("Trivelmoranda Bauteilberechnung von wohnhaus"));

    // On the constructions sub-page the current construction is reported as it stands.
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spAufbau));
    aufbau.Locate(QStringLiteral("ID"), ersterAufbau);
    prompt.Answer(mrYes);
    bauteil();
    EXPECT_EQ(set.AufbauTabelleID(), ersterAufbau);
    EXPECT_EQ(p->EditorList().size(), 1);
}

TEST_F(ProjektBerichtTest, TheSummerProofNeedsItsPageAndARoom)
{
    Settings().SetValue(eixSaveOutput, true);
    auto sommer = [this] { main->Ribbon()->Action(QStringLiteral("btnAuswertungSommer"))->trigger(); };
    sommer();
    EXPECT_TRUE(p->LastAusgabeFile().isEmpty());

    ASSERT_TRUE(p->SetActivePage(pgSoWS));
    TMemTable& raeume = p->Dokument().PrjTabellen[0]->RaumTabelle;
    ASSERT_GT(raeume.RecordCount(), 0);
    sommer();
    EXPECT_EQ(p->LastAusgabeFile(), Root() + QStringLiteral("Trivelmoranda Nachweis sommerlicher Wärmeschutz von wohnhaus.rtf"));
    EXPECT_EQ(p->EditorList().size(), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("HINWEIS: Der Nachweis des sommerlichen Wärmeschutzes ist in dieser Ausgabe noch nicht verfügbar.")));

    // Without rooms there is nothing to prove.
    raeume.First();
    while (!raeume.IsEmpty())
        raeume.Delete();
    p->AuswSommerClick();
    EXPECT_EQ(p->EditorList().size(), 1);
    EXPECT_TRUE(prompt.AskedTexts().isEmpty());
}

TEST_F(ProjektBerichtTest, ASecondReportWhileOneIsWrittenIsRefused)
{
    AddRow(QStringLiteral("Kurzergebnisse"), 0, 1, 0);
    Settings().SetValue(eixSaveOutput, true);
    // The run lets events through while it writes: the user's second click arrives then.
    bool fired = false;
    QTimer::singleShot(0, main.get(), [this, &fired] {
        fired = true;
        Bericht();
    });
    Bericht();
    EXPECT_TRUE(fired);
    EXPECT_TRUE(prompt.AskedTexts().contains(QStringLiteral("Es wird bereits ein Bericht erstellt.")));
    EXPECT_EQ(p->LastAusgabeFile(), Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf"));
    EXPECT_EQ(p->EditorList().size(), 1);
}

// Placeholders in a printed memo are resolved with the shipped variable catalogue, and the
// systems overview prints its five groups.
TEST_F(ProjektBerichtTest, MemoPlaceholdersAndTheSystemsOverviewAreWritten)
{
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.First();
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Projektbeschreibung")).SetAsString(QStringLiteral("Art: #V968, Summe [[1+1]]."));
    projekt.Post();
    AddRow(QStringLiteral("Projektbeschreibung"), 0, 1, 0);
    AddRow(QString::fromUtf8("Übersicht Anlagentechnik"), 0, 2, 0);
    Settings().SetValue(eixSaveOutput, true);
    Bericht();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(rtf, d));
    const QString text = d.PlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Art: Wohngebäude, Summe 2,00."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Übersicht der Anlagentechnik"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Alle mit (*) gekennzeichneten Werte sind Standardwerte gemäß")));
    EXPECT_TRUE(text.contains(QStringLiteral("Strom aus regenerativer Energie")));
}

} // namespace

#include "ProjektBerichtTest.moc"
