// "Bericht erzeugen" in the real main window: the report of the active variant goes into the
// file of the settings' back-end.

#include "ProjektFensterSupport.h"

#include "calc/Pipeline.h"
#include "calc/PipelineSchritte.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/widgets/Ribbon.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/os/UrlHandler.h"
#include "report/odt/Odt.h"
#include "charts/ChartTemplate.h"
#include "report/Benutzertabelle.h"
#include "model/Schema.h"
#include "report/rtf/RtfWriter.h"

#include "model/Projekttabellen2.h"
#include "model/LayerText.h"
#include "project/ProjektSeiten.h"

#include <QAction>
#include <QTimer>
#include <QApplication>
#include <QTextEdit>
#include <QUrl>
#include "report/ui/Editor.h"
#include <QFileInfo>
#include <QPointer>

// Takes the program's "open this file" requests instead of the desktop.
class TUrlRecorder : public IUrlHandler {
public:
    QList<QUrl> urls;
    // Returning true reports the request as handled. The address is only noted, so no desktop
    // program starts during the test.
    bool OpenUrl(const QUrl& url) override
    {
        urls << url;
        return true;
    }
};

namespace {

class ProjektBerichtTest : public TProjektFensterTest {
protected:
    TfrmProjekt* p = nullptr;
    // Raised before use, so the first added row gets 9001 and each further row its own ID.
    qint64 id = 9000;
    TData data;  // the shipped reference tables (the form catalogue among them), no user catalogues

    // The order counts: the reference tables are loaded and handed to the window before the
    // project opens, and the material look-up is filled last because its rows come from the opened
    // project's constructions.
    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        TReferenzMeldungen quiet;
        // Both callbacks are replaced by empty ones, so a message from loading the reference
        // tables neither ends the test program nor waits for a user.
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        main->SetCatalogue(&data);
        p = OpenFixture("wohnhaus.prj");
        ASSERT_NE(p, nullptr);
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.First();
        // The sample's own selection is removed, so a report holds just the rows a test adds.
        while (!t.IsEmpty())
            t.Delete();
        // Test data: the materials of the sample house's build-ups in the material look-up.
        TMemTable& bst = data.BSTLookup;
        bst.SetFields(ColumnListText(saKatalog, QStringLiteral("Baustoff")));
        bst.Open();
        QStringList guids;
        // Goes through the master data and every variant. Slots without tables are skipped, and
        // all rows are read whatever filter is set. GUIDs are compared without regard to case, so
        // a material spelled in two ways gets one row.
        for (const auto& set : p->Dokument().PrjTabellen)
            if (set)
                for (const TRowRef& r : set->AufbauTabelle.Rows(rsAllRows))
                    for (const TLayerData& l : LayersFromJsonAll(r.Value(QStringLiteral("BSTMemo")).toString()))
                        for (const TBSTData& m : l.BSTData)
                            if (!m.GUID.isEmpty() && !guids.contains(m.GUID, Qt::CaseInsensitive))
                                guids << m.GUID;
        for (const QString& g : guids) {
            bst.Append();
            bst.FieldByName(QStringLiteral("GUID")).SetAsString(g);
            bst.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("Stoff ") + g);
            bst.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).SetAsFloat(0.5);
            bst.FieldByName(QStringLiteral("Dichte")).SetAsFloat(1000);
            // Minimum and maximum are equal, so the value does not depend on which of the two a
            // calculation takes.
            bst.FieldByName(QStringLiteral("Diffusion min.")).SetAsFloat(10);
            bst.FieldByName(QStringLiteral("Diffusion max.")).SetAsFloat(10);
            bst.Post();
        }
    }
    // Variante 0 is the master data and a higher number a variant of the project. The row is
    // appended without any check, so a test can also select forms that are not valid for their
    // variant.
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
    // Goes through the ribbon as a user would. The call returns after the run, so file, log and
    // editors can be checked right away. If the same output is still open in an editor the program
    // asks first, and a test must have an answer ready.
    void Bericht() { main->Ribbon()->Action(QStringLiteral("btnAuswertungBericht"))->trigger(); }
};

TEST_F(ProjektBerichtTest, AnEmptySelectionIsRefused)
{
    Bericht();
    // Comparing the whole list also proves that nothing else was asked. No output name is
    // remembered, since no file was written.
    EXPECT_EQ(prompt.AskedTexts(), QStringList{QStringLiteral("Es sind noch keine Berichtbausteine zum Erstellen des Berichtes ausgewählt.")});
    EXPECT_TRUE(p->LastAusgabeFile().isEmpty());
}

TEST_F(ProjektBerichtTest, TheReportIsWrittenBesideTheProjectAsRtfOrOdt)
{
    // Forms of the shipped catalogue.
    AddRow(QStringLiteral("Kurzergebnisse"), 0, 1, 0);
    // This row names the variant and is not a form. The three rows therefore give two form
    // headings and one variant line.
    AddRow(QStringLiteral("Dach gedämmt"), 2, 2, 0);
    AddRow(QStringLiteral("Bauteilberechnung"), 2, 1, 2);
    // Keeps the written file beside the project; the file checks in these tests depend on it.
    Settings().SetValue(eixSaveOutput, true);
    Bericht();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("HINWEIS: Der Bericht wurde als \"%1\" gespeichert.").arg(rtf)));
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(rtf, d));
    QStringList headings;
    // Headings are recognised by their paragraph style, so the comparison covers their text and
    // order but not the body text between them.
    for (const TDocBlock& b : d.body.blocks)
        if (!b.isTable && b.para.style.startsWith(QLatin1String("Heading")))
            headings << b.para.Text();
    // The master data's blocks have no variant line under the default settings.
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Kurzergebnisse"), QStringLiteral("Bauphysikalische Berechnungen der Bauteilaufbauten"),
                                     QStringLiteral("Variante: Dach gedämmt")}));
    EXPECT_EQ(lines.count(QStringLiteral("HINWEIS: Dieses Formular steht in dieser Ausgabe noch nicht zur Verfügung.")), 0);
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Bauteilaufbau: "))) << d.PlainText().toStdString();
    // A run must not leave a filter on the calculation's copy of the selection, or later readers
    // of that table would miss rows.
    EXPECT_FALSE(p->Dokument().PTabellen->CalcBerichtTabelle.Filtered());

    // The office back-end of the settings writes an OpenDocument text.
    Settings().SetValue(eixOutputProcessor, 1);
    TUrlRecorder desktop;
    // The handler is a bare pointer to a local object. It is taken back directly after the run and
    // before the first ASSERT, because a failing ASSERT leaves the function and would leave the
    // pointer dangling.
    SetUrlHandler(&desktop);
    Bericht();
    SetUrlHandler(nullptr);
    const QString odt = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.odt");
    ASSERT_EQ(p->LastAusgabeFile(), odt);
    TBerichtDokument o;
    ASSERT_TRUE(ReadOdt(odt, o));
    EXPECT_TRUE(o.PlainText().contains(QStringLiteral("Variante: Dach gedämmt")));
    // Exactly one request, for the OpenDocument file.
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(odt)});
}

TEST_F(ProjektBerichtTest, TheReportOpensInAnEditorAndASecondOneAsksFirst)
{
    AddRow(QStringLiteral("Kurzergebnisse"), 0, 1, 0);
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.First();
    projekt.Edit();
    // The project's first page is number 3. A page count that starts at 1 therefore needs an
    // offset of 3 - 1 = 2.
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
    // Pending events are handled first, so a window that is still on its way out is not counted.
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
    // The selection table is empty after SetUp, and this command works all the same: it does not
    // need selected report blocks.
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
    // The two outputs have different names, so the second opens beside the first. The question
    // about an open output concerns only an editor with the same output.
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
    // Zero stands for "not found" and is checked after the loop.
    int gesucht = 0;
    // Finds the first element whose construction is not the first row and really exists in the
    // construction table. The break leaves the cursor on that element, whose row is remembered
    // below.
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
    // The construction cursor is deliberately put on the wrong row. The command can then reach the
    // right construction only by following the element's AufbauID.
    aufbau.First();
    flaechen.Locate(QStringLiteral("AufbauID"), gesucht);
    // Changing pages may move the cursor, so the element is located again and compared with the
    // row found before.
    ASSERT_EQ(flaechen.CurrentRowId(), element);

    bauteil();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Bauteilberechnung von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    // The command has moved the current construction from the first row to the element's own.
    EXPECT_EQ(set.AufbauTabelleID(), gesucht);
    ASSERT_EQ(p->EditorList().size(), 1);
    EXPECT_EQ(p->EditorList().first()->OutputID, QStringLiteral("Trivelmoranda Bauteilberechnung von wohnhaus"));
    // The element's construction is printed.
    const auto gedruckt = [&](int aufbauID) {
        TBerichtDokument d;
        EXPECT_TRUE(LoadRtfDocument(rtf, d));
        const TRowId row = aufbau.Lookup(QStringLiteral("ID"), {aufbauID});
        EXPECT_NE(row, NoRow);
        const QString name = aufbau.Store().RowRef(row).Value(QStringLiteral("Bauteilname")).toString();
        const QString text = d.PlainText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Bauphysikalische Berechnungen"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Bauteil")) && text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("noch nicht verfügbar"))) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("FEHLER"))) << lines.join(QLatin1Char('\n')).toStdString();
    };
    gedruckt(gesucht);

    // On the constructions sub-page the current construction is reported as it stands.
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spAufbau));
    // On this sub-page the construction cursor itself decides. Going back to the first
    // construction makes the result differ from the run before.
    aufbau.Locate(QStringLiteral("ID"), ersterAufbau);
    // The editor of the previous run is still open under the same output name. Yes replaces it, so
    // the count below stays at 1.
    prompt.Answer(mrYes);
    bauteil();
    EXPECT_EQ(set.AufbauTabelleID(), ersterAufbau);
    EXPECT_EQ(p->EditorList().size(), 1);
    gedruckt(ersterAufbau);

    // An entered U-value prints the heading block and the U line; kind 99 only the heading.
    const auto text = [&] {
        TBerichtDokument d;
        EXPECT_TRUE(LoadRtfDocument(rtf, d));
        return d.PlainText();
    };
    aufbau.Edit();
    // Without the layer memo the U-value counts as entered by hand. Bauteiltyp is set as well,
    // because the kind decides whether the U line is printed at all, as the case with 99 shows.
    aufbau.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(false);
    aufbau.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(1);
    aufbau.Post();
    const double u = aufbau.FieldByName(QStringLiteral("UWert")).AsFloat();
    prompt.Answer(mrYes);
    bauteil();
    // The expected number has two decimals and a comma, so 0.244 would be looked for as "0,24".
    EXPECT_TRUE(text().contains(QString::fromUtf8("pauschal eingetragener U-Wert des Bauteilaufbaus (ohne Berechnung):  %1 W/(m²K)")
                                    .arg(QString::number(u, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')))))
        << text().toStdString();
    aufbau.Edit();
    // The U-value is still in the row. Only the kind has changed, so the missing line is due to 99
    // alone.
    aufbau.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(99);
    aufbau.Post();
    prompt.Answer(mrYes);
    bauteil();
    EXPECT_TRUE(text().startsWith(QStringLiteral("Bauphysikalische Berechnungen")));
    EXPECT_FALSE(text().contains(QStringLiteral("pauschal"))) << text().toStdString();
}

TEST_F(ProjektBerichtTest, TheReportReachesTheComponentAndWindowForms)
{
    // Five forms of the master data in a fixed order, each finding its own rows in the sample
    // house.
    AddRow(QStringLiteral("Übersicht Bauteilaufbauten"), 0, 1, 0);
    AddRow(QStringLiteral("Bauteilberechnung"), 0, 2, 0);
    AddRow(QStringLiteral("Übersicht opake Bauteile"), 0, 3, 0);
    AddRow(QStringLiteral("Übersicht transparente Bauteile"), 0, 4, 0);
    AddRow(QStringLiteral("Fensterberechnung"), 0, 5, 0);
    Settings().SetValue(eixSaveOutput, true);
    Bericht();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(rtf, d));
    const QString text = d.PlainText();
    // Looks for the headings of the five forms and for labels inside their blocks, so a form that
    // printed its title alone would not be enough.
    for (const char* s : {"Übersicht über die Bauteilaufbauten", "Bauphysikalische Berechnungen der Bauteilaufbauten",
                          "Übersicht der opaken Bauteile", "Übersicht der transparenten Bauteile",
                          "Bauphysikalische Berechnungen der Fenster", "Bauteilaufbau: ", "Zone innen", "Fenster: "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    QStringList tables;
    // Four characters are enough to tell the kind of table; the rest of the name is not part of
    // the check.
    for (const TDocBlock& b : d.body.blocks)
        if (b.isTable)
            tables << b.table.name.left(4);
    for (const char* t : {"BTA_", "BTB1", "OBT_", "TBT_"})
        EXPECT_TRUE(tables.contains(QString::fromLatin1(t))) << t << " " << tables.join(QLatin1Char(' ')).toStdString();
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QStringLiteral("noch nicht zur Verfügung"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("FEHLER"))) << log.toStdString();
}

// Forms that cannot be written for their variant (a non-residential form in a house, a form not
// valid in the master data or in variants, forms whose results the house does not have) leave the
// others standing: the document keeps its written blocks and lists the skipped ones at its end.
TEST_F(ProjektBerichtTest, FormsNotValidForTheirVariantLeaveTheRestOfTheDocument)
{
    // Form name and variant. The valid forms stand around the failing ones, so a run that stopped
    // at the first failure would lose text the test looks for. "Kurzergebnisse" is asked for in
    // variant 2, where this form is not allowed.
    const char* const rows[][2] = {{"Projektdaten", "0"},
                                   {"Beleuchtungsberechnung", "0"},
                                   {"Kurzbeschreibung der Maßnahme", "0"},
                                   {"Übersicht Räume", "0"},
                                   {"Sommerlicher Wärmeschutz", "0"},
                                   {"Ökobilanz", "0"},
                                   {"Gebäudeheizlast", "0"},
                                   {"Nutzenergiebedarf", "0"},
                                   {"Kurzergebnisse", "2"},
                                   {"Klimadaten", "0"}};
    int order = 0;
    for (const auto& r : rows)
        AddRow(QString::fromUtf8(r[0]), QString::fromLatin1(r[1]).toInt(), ++order, 0);
    Settings().SetValue(eixSaveOutput, true);
    Bericht();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(rtf, d));
    const QString text = d.PlainText();
    // The blocks before and after the summer proof, which stops on a room without windows.
    EXPECT_TRUE(text.contains(QStringLiteral("Übersicht der Berechnungsparameter des Projektes"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Mittelwerte der Strahlungsintensitäten"))) << text.toStdString();
    // The position of the list splits the text: written blocks must come before it, skipped ones
    // may be named only after it.
    const qsizetype list = text.indexOf(QStringLiteral("Nicht ausgegebene Bausteine:"));
    ASSERT_GE(list, 0) << text.toStdString();
    EXPECT_GT(text.indexOf(QStringLiteral("Mittelwerte der Strahlungsintensitäten")), 0);
    EXPECT_LT(text.indexOf(QStringLiteral("Mittelwerte der Strahlungsintensitäten")), list);
    // The stopped block left nothing of itself before the list.
    EXPECT_GT(text.indexOf(QStringLiteral("ommerliche")), list) << text.toStdString();
    const QString skipped = text.mid(list);
    // Three different reasons: not valid in the master data, stopped while being written, and not
    // valid in a variant. The first entry is spelled "Massnahme" although the selected row has an
    // ß, so the two strings must not be made alike.
    for (const char* entry : {"Formular \"Kurzbeschreibung der Massnahme\": Das Formular ist in den Stammdaten nicht gültig",
                              "Berichtbaustein \"Sommerlicher Wärmeschutz\": sommerlicher WS Raum \"Außenwand Süd 22\": Es "
                              "wurden keine Fenster eingetragen.",
                              "Formular \"Kurzergebnisse\": Das Formular ist in Varianten nicht gültig"})
        EXPECT_TRUE(skipped.contains(QString::fromUtf8(entry))) << entry << "\n" << skipped.toStdString();
    // Once in the pane, and no error of its own there.
    EXPECT_EQ(lines.filter(QStringLiteral("Baustein(e) wurden nicht ausgegeben")).size(), 1)
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("FEHLER")).isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProjektBerichtTest, TheSummerProofNeedsItsPageAndARoom)
{
    Settings().SetValue(eixSaveOutput, true);
    auto sommer = [this] { main->Ribbon()->Action(QStringLiteral("btnAuswertungSommer"))->trigger(); };
    // The first call comes before the page is active and must do nothing; the same call after
    // SetActivePage really starts the proof.
    sommer();
    EXPECT_TRUE(p->LastAusgabeFile().isEmpty());

    ASSERT_TRUE(p->SetActivePage(pgSoWS));
    TMemTable& raeume = p->Dokument().PrjTabellen[0]->RaumTabelle;
    ASSERT_GT(raeume.RecordCount(), 0);
    // The sample's current room has no windows, which stops the proof by the solar input
    // method with the room's message (the run writes no file).
    sommer();
    // Reaching the error leaves neither an output name nor an editor, so a stopped proof does not
    // look like a finished one.
    EXPECT_TRUE(p->LastAusgabeFile().isEmpty());
    EXPECT_TRUE(p->EditorList().isEmpty());
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("FEHLER: sommerlicher WS Raum \"")) && log.contains(QStringLiteral("\": Es wurden keine Fenster eingetragen.")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("noch nicht verfügbar")));

    // Without rooms there is nothing to prove.
    raeume.First();
    // Deletes the rooms of the master data in the opened copy only, so the next call finds a table
    // with no current room.
    while (!raeume.IsEmpty())
        raeume.Delete();
    // Called directly, so the check does not depend on the state of the ribbon's command.
    p->AuswSommerClick();
    EXPECT_TRUE(p->EditorList().isEmpty());
    EXPECT_TRUE(prompt.AskedTexts().isEmpty());
}

TEST_F(ProjektBerichtTest, ASecondReportWhileOneIsWrittenIsRefused)
{
    AddRow(QStringLiteral("Kurzergebnisse"), 0, 1, 0);
    Settings().SetValue(eixSaveOutput, true);
    // The run lets events through while it writes: the user's second click arrives then.
    bool fired = false;
    // A timer with zero delay fires as soon as events are handled. Nothing does that before the
    // Bericht() call below, so the second request arrives in the middle of the first run. It is
    // queued before that call because the call returns only when the report is done.
    QTimer::singleShot(0, main.get(), [this, &fired] {
        fired = true;
        Bericht();
    });
    Bericht();
    // Without this check the test could pass although the second request never came during the
    // run.
    EXPECT_TRUE(fired);
    EXPECT_TRUE(prompt.AskedTexts().contains(QStringLiteral("Es wird bereits ein Bericht erstellt.")));
    EXPECT_EQ(p->LastAusgabeFile(), Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf"));
    // One editor and one output: the refusal has neither disturbed the running report nor started
    // another after it.
    EXPECT_EQ(p->EditorList().size(), 1);
}

// Placeholders in a printed memo are resolved with the shipped variable catalogue, and the
// systems overview prints its five groups.
TEST_F(ProjektBerichtTest, MemoPlaceholdersAndTheSystemsOverviewAreWritten)
{
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.First();
    projekt.Edit();
    // Two kinds of placeholder in one sentence: #V968 is replaced by a project value, here
    // "Wohngebäude", and [[1+1]] is calculated and printed as "2,00". The full stop and the words
    // around them must stay.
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
    // Text from the systems overview, which shows that the second form was written after the memo.
    EXPECT_TRUE(text.contains(QStringLiteral("Strom aus regenerativer Energie")));
}


// Charts and tables named in a printed memo are drawn from the user's catalogues into the
// report where the placeholder stood, with the text around them kept.
TEST_F(ProjektBerichtTest, ChartAndTablePlaceholdersOfAMemoAreDrawn)
{
    const QString grafikSpalten = ColumnListText(saKatalog, QStringLiteral("Grafik")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    data.GrafikTabelle.SetFields(grafikSpalten);
    data.GrafikTabelle.Open();
    data.TabellenTabelle.SetFields(ColumnListText(saKatalog, QStringLiteral("Tabelle")));
    data.TabellenTabelle.Open();
    // Test templates: a chart of two annual values, a table of the variants with one value column.
    TChartTemplate chart;
    // One series with a single point is all the template needs here. The test checks that a
    // picture arrives, not what it shows.
    TChartReihe reihe;
    reihe.Farbe = QColor(200, 30, 30);
    reihe.Punkte = {{QStringLiteral("a"), 1, QColor()}};
    chart.Reihen.push_back(reihe);
    data.GrafikTabelle.Append();
    // The placeholder in the memo finds the chart by this name, so the two spellings must agree.
    // The same holds for "Varianten" in the table catalogue.
    data.GrafikTabelle.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Energiebilanz"));
    data.GrafikTabelle.FieldByName(QStringLiteral("Vartyp")).SetAsInteger(1);
    data.GrafikTabelle.FieldByName(QStringLiteral("Wertetyp")).SetAsInteger(1);
    data.GrafikTabelle.FieldByName(QStringLiteral("Wert1")).SetAsInteger(1001);
    // The template is stored as the UTF-8 bytes of its text form.
    data.GrafikTabelle.FieldByName(QStringLiteral("ChartData")).SetAsBytes(chart.ToText().toUtf8());
    data.GrafikTabelle.Post();
    data.TabellenTabelle.Append();
    data.TabellenTabelle.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Varianten"));
    // The first column lists the variants, which is why "Dach gedämmt" must appear in the drawn
    // table although the memo never mentions it.
    data.TabellenTabelle.FieldByName(QStringLiteral("Column1")).SetAsInteger(tzVarianten);
    data.TabellenTabelle.FieldByName(QStringLiteral("Column2")).SetAsInteger(1010);
    data.TabellenTabelle.FieldByName(QStringLiteral("Ueberschrift")).SetAsString(QString::fromUtf8("Übersicht der Varianten"));
    data.TabellenTabelle.Post();

    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.First();
    projekt.Edit();
    // #G stands for a chart and #T for a table, each with its name in quotes; the chart also names
    // the master data as its source. Plain words stand before, between and after them, so lost
    // text would be noticed.
    projekt.FieldByName(QStringLiteral("Projektbeschreibung"))
        .SetAsString(QStringLiteral("Vorher {{#G\"Energiebilanz\";Stammdaten}} nachher. {{#T\"Varianten\"}}Ende"));
    projekt.Post();
    AddRow(QStringLiteral("Projektbeschreibung"), 0, 1, 0);
    Settings().SetValue(eixSaveOutput, true);
    Bericht();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(rtf, d));
    const QString text = d.PlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("{{#"))) << text.toStdString();
    int pictures = 0;
    // Block positions, with -1 for not found.
    int pictureBlock = -1, tableBlock = -1;
    QString tableText;
    // One pass over the document: tables add their cell texts, paragraphs are searched for
    // pictures.
    for (int i = 0; i < int(d.body.blocks.size()); ++i) {
        const TDocBlock& b = d.body.blocks[i];
        if (b.isTable) {
            for (const QList<TDocCell>& row : b.table.rows)
                for (const TDocCell& c : row)
                    for (const TDocParagraph& para : c.paras)
                        tableText += para.Text() + QLatin1Char('|');
            // The text grows from table to table, so the heading stays in it once found. The test
            // for a negative position keeps the first table that brought it.
            if (tableText.contains(QString::fromUtf8("Übersicht der Varianten")) && tableBlock < 0)
                tableBlock = i;
            continue;
        }
        // A picture run without data does not count. The paragraph must begin with "Vorher ",
        // which shows that the chart stands inside its sentence and not in a paragraph of its own.
        for (const TDocRun& r : b.para.runs)
            if (r.kind == rkPicture && !r.picture.isEmpty()) {
                ++pictures;
                pictureBlock = i;
                EXPECT_TRUE(b.para.Text().startsWith(QStringLiteral("Vorher "))) << b.para.Text().toStdString();
            }
    }
    EXPECT_EQ(pictures, 1) << lines.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(tableBlock, 0) << text.toStdString();
    // The memo's order is kept. The picture count above is needed too: with no picture the
    // position would be -1 and this comparison alone would still pass.
    EXPECT_LT(pictureBlock, tableBlock);
    EXPECT_TRUE(tableText.contains(QString::fromUtf8("Dach gedämmt"))) << tableText.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("nachher."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ende"))) << text.toStdString();
}

// The systems overview prints the lists that the project's calculation pipeline keeps for the
// variant (set here as a systems transfer leaves them; test data).
class AnlagenuebersichtTest : public TMainWindowCatalogueTest {
protected:
    // The log of this fixture, filled only once the test has set its sink.
    QStringList lines;
    void TearDown() override
    {
        // The sink refers to this object, so it goes before the base tears down the window.
        SetMOutSink({});
        TMainWindowCatalogueTest::TearDown();
    }
};

TEST_F(AnlagenuebersichtTest, TheReportPrintsTheListsOfThePipeline)
{
    const QString file = Root() + QStringLiteral("wohnhaus.prj");
    QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    ASSERT_NE(p, nullptr);
    // Set after opening, so the log holds the messages from then on and not those of loading the
    // project.
    SetMOutSink([this](int, const QString& line) { lines << line; });
    TProjektDokument& doc = p->Dokument();
    // The document knows its calculator only through an interface. This test needs the real
    // pipeline behind it, because the report reads the lists kept in its steps.
    auto* pipeline = dynamic_cast<TCalcPipeline*>(doc.CalcNavigator());
    ASSERT_NE(pipeline, nullptr);
    auto* schritte = dynamic_cast<TPipelineSchritte*>(&pipeline->Steps());
    ASSERT_NE(schritte, nullptr);
    // Index 2 is the variant that the report row below selects. The lists are cleared first, so
    // only the lines added here can be printed.
    TBerechnungsListen& listen = schritte->Beschreibung[2];
    listen.Clear();
    // Heating gets a title line and a detail, ventilation only a title; the others stay empty. A
    // leading #F marks a bold line and is not printed itself.
    listen.HBerechnung << QString::fromUtf8("#FHeizung Brennwertkessel: Kessel im Keller") << QStringLiteral("Baujahr:\t2018");
    listen.LBerechnung << QStringLiteral("#FWohnungslüftung: Abluftanlage");
    doc.VarIsDirty.fill(false);  // nothing to calculate: the lists stay as they are

    TMemTable& t = doc.PTabellen->BerichtTabelle;
    t.First();
    while (!t.IsEmpty())
        t.Delete();
    t.Append();
    t.FieldByName(QStringLiteral("ID")).SetAsLargeInt(9101);
    t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QString::fromUtf8("Übersicht Anlagentechnik"));
    // Must match the index of the lists filled above, or the report would print another variant's
    // systems.
    t.FieldByName(QStringLiteral("Variante")).SetAsInteger(2);
    t.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(1);
    t.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(0);
    t.Post();
    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(QStringLiteral("btnAuswertungBericht"))->trigger();
    const QString rtf = Root() + QStringLiteral("Trivelmoranda Ausgabe von wohnhaus.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(rtf, d));
    const QString text = d.PlainText();
    // One continuous piece of text checks order and spacing together. The empty hot water group
    // still prints its title and "Keine Eintragungen!", and the #F marks are gone.
    EXPECT_TRUE(text.contains(QString::fromUtf8("Warmwasser\n\nKeine Eintragungen!\n\nHeizung\n\nHeizung Brennwertkessel: "
                                                "Kessel im Keller\nBaujahr:\t2018\n\nLüftung\n\nWohnungslüftung: Abluftanlage\n\nKühlung")))
        << text.toStdString();
    bool bold = false;
    // The plain text cannot show formatting, so the runs of the title line are examined; one bold
    // run is enough.
    for (const TDocBlock& b : d.body.blocks)
        if (!b.isTable && b.para.Text() == QStringLiteral("Wohnungslüftung: Abluftanlage"))
            for (const TDocRun& r : b.para.runs)
                bold = bold || r.fmt.bold;
    EXPECT_TRUE(bold);
}

} // namespace

