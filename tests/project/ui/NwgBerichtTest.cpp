// "Bericht erzeugen" for a non-residential project in the real main window: every block gets
// its head, body and tail, and the forms whose sections are still to come say so.

#include <algorithm>
#include "NwgKernelFixture.h"
#include "ProjektFensterSupport.h"

#include "model/ProjektDokument.h"
#include "model/LayerText.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Schema.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "report/NwgBaustein.h"
#include "report/rtf/RtfWriter.h"
#include "model/ProjektHooks.h"
#include "kernel/Lighting.h"
#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "kernel/Systems.h"
#include "kernel/HeatGenerators.h"
#include "calc/KernelIds.h"

#include <QAction>
#include <QImage>

namespace {

// Drives the report button of the real main window on the school project and reads the result back
// from the saved RTF file. A test fills the report table through AddRow, changes the document, its
// tables or its calculation navigator where it needs to, calls Bericht, and then checks the text,
// the headings and the message log in lines. The order matters: rows and data must be in place
// before Bericht triggers the action, and the log is read only after it. The project, the
// catalogue and the empty report table come from SetUp, so each test starts from the same state.
class NwgBerichtTest : public TProjektFensterTest {
protected:
    // Points to the project window that OpenFixture returned; it is used only between SetUp and
    // the closing of the main window in TearDown.
    TfrmProjekt* p = nullptr;
    // Running number for report rows. AddRow raises it before use, so the first row gets 9001 and
    // no two rows of a test share an ID.
    qint64 id = 9000;
    TData data;  // the shipped reference tables (the form catalogue among them)

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        // Both callbacks are empty, so whatever the loader reports through them is dropped and
        // does not interrupt the test.
        TReferenzMeldungen quiet;
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        // The window gets the address of the fixture's member, which is why data has to outlive
        // the window; TearDown closes the window while data still exists.
        main->SetCatalogue(&data);
        p = OpenFixture("schule.prj");
        // A fatal check, because the next lines go through p; on a failed opening SetUp stops
        // here. The mode check after it makes sure the non-residential forms are the ones under
        // test.
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->Dokument().PrjMode, prjNWG);
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.First();
        // Empties the report list the project was loaded with. After this, a report holds just the
        // blocks a test adds itself, which lets the tests compare the complete list of headings.
        while (!t.IsEmpty())
            t.Delete();
        // The run has to save its output, since Bericht judges the report by the file and not by
        // the window.
        Settings().SetValue(eixSaveOutput, true);
    }
    void TearDown() override
    {
        // The main window goes first, while the base fixture and the catalogue it was given are
        // still alive; the base class tears down its own part afterwards.
        CloseMainQuietly(main);
        TProjektFensterTest::TearDown();
    }
    // Adds one block to the report list. The name selects the form and must match the program's
    // own spelling, umlauts included; sortOrder gives its place in the report. Variant and variant
    // filter stay 0, so the tests that prepare results or tables do so at index 0.
    void AddRow(const QString& name, int sortOrder)
    {
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsLargeInt(++id);
        t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(name);
        t.FieldByName(QStringLiteral("Variante")).SetAsInteger(0);
        t.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(sortOrder);
        t.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(0);
        t.Post();
    }
    // The report's document, read back from the file the run saved.
    bool Bericht(TBerichtDokument& d)
    {
        // Triggers the ribbon action as a click would. The code after it reads the file at once,
        // so the run has to be finished when trigger returns.
        main->Ribbon()->Action(QStringLiteral("btnAuswertungBericht"))->trigger();
        const QString rtf = Root() + QStringLiteral("Trivelmoranda Ausgabe von schule.rtf");
        // The name of the last output is compared first, and the file is loaded only if it
        // matches. A run that wrote nothing or wrote under another name therefore gives false, and
        // d is then not filled.
        return p->LastAusgabeFile() == rtf && LoadRtfDocument(rtf, d);
    }
    // Collects the text of the paragraphs whose style name begins with "Heading", in document
    // order. Tables are passed over, and heading styles of any level count. Comparing the list as
    // a whole therefore also catches a wrong order, a doubled heading or one too many.
    static QStringList Headings(const TBerichtDokument& d)
    {
        QStringList h;
        for (const TDocBlock& b : d.body.blocks)
            if (!b.isTable && b.para.style.startsWith(QLatin1String("Heading")))
                h << b.para.Text();
        return h;
    }
    // Counts log entries equal to the whole line; an entry that merely contains the text is not
    // counted.
    int Count(const QString& line) const { return int(lines.count(line)); }
};

TEST_F(NwgBerichtTest, EveryDispatchedFormWritesItsHeadingOrItsHint)
{
    // Nine forms are requested but seven headings are expected below: "Anlagenschema Heizung" and
    // "Gebäudeheizlast" bring none. The order here is the order of the expected headings, because
    // the loop numbers the rows 1 to 9.
    const QStringList bloecke = {QStringLiteral("Bauteilberechnung"), QStringLiteral("Zonenberechnung"),
                                 QStringLiteral("Klimadaten"), QStringLiteral("Sommerlicher Wärmeschutz"),
                                 QStringLiteral("Kurzergebnisse"), QStringLiteral("PV-Strom"),
                                 QStringLiteral("Anlagenschema Heizung"), QStringLiteral("Gebäudeheizlast"),
                                 QStringLiteral("Projektdaten")};
    int n = 0;
    for (const QString& b : bloecke)
        AddRow(b, ++n);
    // Test data: the materials of the school's build-ups, for the component printout.
    TMemTable& bst = data.BSTLookup;
    // The look-up gets its columns from the catalogue schema before it is opened; only then can
    // rows be appended and fields be found by name.
    bst.SetFields(ColumnListText(saKatalog, QStringLiteral("Baustoff")));
    bst.Open();
    QStringList guids;
    // Walks from the table sets through the build-up rows and their layers, which are kept as JSON
    // in BSTMemo, down to the single materials. A set may be null and is skipped. GUIDs are
    // compared without regard to case, so a material used in several build-ups, or written once in
    // capitals and once in small letters, gets one look-up row.
    for (const auto& set : p->Dokument().PrjTabellen)
        if (set)
            for (const TRowRef& r : set->AufbauTabelle.Rows(rsAllRows))
                for (const TLayerData& l : LayersFromJsonAll(r.Value(QStringLiteral("BSTMemo")).toString()))
                    for (const TBSTData& m : l.BSTData)
                        if (!m.GUID.isEmpty() && !guids.contains(m.GUID, Qt::CaseInsensitive))
                            guids << m.GUID;
    // Each material gets the same conductivity and density, as the test checks texts and not
    // computed values. The GUID in the name keeps the materials apart in the printout.
    for (const QString& g : guids) {
        bst.Append();
        bst.FieldByName(QStringLiteral("GUID")).SetAsString(g);
        bst.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("Stoff ") + g);
        bst.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).SetAsFloat(0.5);
        bst.FieldByName(QStringLiteral("Dichte")).SetAsFloat(1000);
        bst.Post();
    }
    // The sample school's summer rooms have no windows, which stops the proof; without rooms
    // the form writes its heading only.
    TMemTable& raeume = p->Dokument().PrjTabellen[0]->RaumTabelle;
    raeume.First();
    while (!raeume.IsEmpty())
        raeume.Delete();
    TBerichtDokument d;
    // On failure the message log is printed with the check, as it usually tells why no report was
    // written. The same pattern is used in the other tests.
    ASSERT_TRUE(Bericht(d)) << lines.join(QLatin1Char('\n')).toStdString();
    // Taken after the run, since the messages of the run arrive in lines while the report is being
    // written.
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QStringLiteral("Nichtwohngebäude ist in dieser Ausgabe noch nicht verfügbar"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("FEHLER"))) << log.toStdString();
    // The law's name is read from the document and not written out, so the expected heading
    // follows the version the project is set to.
    const QString law = p->Dokument().strLawVersion;
    EXPECT_EQ(Headings(d), (QStringList{QStringLiteral("Bauphysikalische Berechnungen der Bauteilaufbauten"),
                                        QStringLiteral("Berechnungen der einzelnen Zonen"),
                                        QStringLiteral("Mittelwerte der Strahlungsintensitäten und Außenlufttemperaturen"),
                                        QStringLiteral("Nachweis des sommerlichen Wärmeschutzes"),
                                        QStringLiteral("Kurzergebnisse"),
                                        QStringLiteral("Strom aus erneuerbaren Energien gemäß ") + law,
                                        QStringLiteral("Übersicht der Berechnungsparameter des Projektes")}))
        << log.toStdString();
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Berechnung nach DIN 4108-2:2013-02 für Nichtwohngebäude")));
    // No form of the list says it is still to come; the heat load prints nothing, the climate
    // data and the renewable electricity are written. The heating diagram of the uncalculated
    // variant says why it is missing.
    const auto notBuilt = [&](const QString& l) {
        return l.startsWith(QStringLiteral("HINWEIS: Formular ")) && l.endsWith(QStringLiteral(" ist noch nicht verfügbar."));
    };
    // The lambda looks at the beginning and the end of a line and leaves the form name between
    // them open, so a hint for any form would be counted, not only for those in the list.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), notBuilt), 0) << log.toStdString();
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Die Variante ist nicht berechnet: das Anlagen-Diagramm liegt nicht vor.")));
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Bauteilaufbau: "))) << d.PlainText().toStdString();
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Referenzort:")));
    // Compares two truth values, so the test fails both ways: when the climate note is absent
    // outside the free mode and when it appears within it.
    EXPECT_EQ(log.contains(QStringLiteral("\"Klimatabelle\" wird ausgegeben aber in der Berechnung nicht berücksichtigt.")),
              p->Dokument().Modus != modeFree);
}

TEST_F(NwgBerichtTest, GEGProofParametersAndSpecialProofsPrint)
{
    // The mode is set twice, in the document and in the project table's row, so that both agree
    // when the report starts.
    TProjektDokument& doc = p->Dokument();
    doc.Modus = modeGEG;
    TMemTable& pt = doc.PTabellen->ProjektTabelle;
    pt.First();
    // Edit opens the current row for writing and Post stores it; First before it makes sure the
    // cursor stands on the project's row.
    pt.Edit();
    pt.FieldByName(QStringLiteral("Modus")).SetAsInteger(int(modeGEG));
    // Both names of special proofs are cleared, because the test expects the sentence that no such
    // proofs are made.
    pt.FieldByName(QStringLiteral("SonderBezeichnung")).SetAsString(QString());
    pt.FieldByName(QStringLiteral("SonderBezeichnung2")).SetAsString(QString());
    pt.Post();
    AddRow(QStringLiteral("GEG-Nachweis"), 1);
    AddRow(QStringLiteral("Projektdaten"), 2);
    AddRow(QStringLiteral("Sondernachweise"), 3);
    TBerichtDokument d;
    ASSERT_TRUE(Bericht(d)) << lines.join(QLatin1Char('\n')).toStdString();
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QStringLiteral("FEHLER"))) << log.toStdString();
    const QString law = doc.strLawVersion;
    // Outer parentheses around the list are needed: without them the macro would take the commas
    // between the braces as separators of its own arguments.
    EXPECT_EQ(Headings(d), (QStringList{QStringLiteral("Nachweis nach ") + law + QStringLiteral(" für Nichtwohngebäude"),
                                        QStringLiteral("Übersicht der Berechnungsparameter des Projektes"),
                                        QStringLiteral("Sondernachweise")}))
        << log.toStdString();
    const QString text = d.PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Nachweis des Jahres-Primärenergiebedarfes nach ") + law)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Die Berechnungen des Nichtwohngebäudes werden unter der Annahme")));
    EXPECT_TRUE(text.contains(QStringLiteral("Es werden keine Sondernachweise geführt.")));
    // The residential proof has its own title; its absence shows that the report took the
    // non-residential branch.
    EXPECT_FALSE(text.contains(QStringLiteral("Nachweis für Wohngebäude")));
}

// Uses the two ribbon buttons that print a single form. The report table stays empty here, as
// these buttons do not need a row in it; each writes a file of its own, and the comparison with
// LastAusgabeFile shows which one ran last.
TEST_F(NwgBerichtTest, TheRibbonsShortResultsAndSpecialProofsReachTheNonResidentialForms)
{
    TProjektDokument& doc = p->Dokument();
    doc.Modus = modeGEG;
    TMemTable& pt = doc.PTabellen->ProjektTabelle;
    pt.First();
    pt.Edit();
    pt.FieldByName(QStringLiteral("Modus")).SetAsInteger(int(modeGEG));
    pt.FieldByName(QStringLiteral("SonderBezeichnung")).SetAsString(QString());
    pt.FieldByName(QStringLiteral("SonderBezeichnung2")).SetAsString(QString());
    pt.Post();
    main->Ribbon()->Action(QStringLiteral("btnAuswertungKurz"))->trigger();
    const QString kurz = Root() + QStringLiteral("Trivelmoranda Kurzergebnisse von schule.rtf");
    // Fatal, because loading the expected file would prove nothing if the button had written a
    // different one.
    ASSERT_EQ(p->LastAusgabeFile(), kurz) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument d;
    ASSERT_TRUE(LoadRtfDocument(kurz, d));
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Berechnungsvorschrift: ")));
    // Lighting and the reference building's results are the non-residential form's own.
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Primärenergiebedarf Beleuchtung"))) << d.PlainText().toStdString();
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("Nutzenergiebedarf für RLT-Kühlregister")));

    // Runs in the same window after the short results, so LastAusgabeFile must move from the first
    // file name to the second.
    main->Ribbon()->Action(QStringLiteral("btnAuswertungSondernachweis"))->trigger();
    const QString sonder = Root() + QStringLiteral("Trivelmoranda Sondernachweise von schule.rtf");
    ASSERT_EQ(p->LastAusgabeFile(), sonder) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument s;
    ASSERT_TRUE(LoadRtfDocument(sonder, s));
    EXPECT_TRUE(s.PlainText().contains(QStringLiteral("Es werden keine Sondernachweise geführt."))) << s.PlainText().toStdString();
}

TEST_F(NwgBerichtTest, PhotoCaptionsAndUserTextsPrintAsTheyAre)
{
    // Test data: a small picture in slot 2 with a caption holding a percent sign.
    TProjektDokument& doc = p->Dokument();
    // Eight by eight pixels are enough: the test needs a picture that is present, not its content.
    // It is filled because a new QImage starts with undefined pixels.
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    // Slots count from 0 while the captions and forms count from 1, so index 2 belongs to
    // Bild3Text and to the form "Bild 03".
    doc.PrjImage[2] = TPrjBild(bild);
    TMemTable& pt = doc.PTabellen->ProjektTabelle;
    pt.First();
    pt.Edit();
    pt.FieldByName(QStringLiteral("Bild3Text")).SetAsString(QStringLiteral("100 % Büro"));
    // A caption of blanks only, for a slot this test puts no picture in; the report must still
    // come through with this row in it.
    pt.FieldByName(QStringLiteral("Bild5Text")).SetAsString(QStringLiteral("   "));
    pt.Post();
    AddRow(QStringLiteral("Bild 03"), 1);
    AddRow(QStringLiteral("Bild 05"), 2);
    TBerichtDokument d;
    ASSERT_TRUE(Bericht(d)) << lines.join(QLatin1Char('\n')).toStdString();
    // The percent sign would be lost or changed if the caption were used as a format string, so
    // finding it unchanged shows that it is printed as plain text.
    EXPECT_TRUE(d.PlainText().contains(QStringLiteral("100 % Büro"))) << d.PlainText().toStdString();
    EXPECT_TRUE(Headings(d).isEmpty());
    // Form number minus one gives the slot: 3 gives 2, 5 gives 4 and 10 gives 9. The eleventh
    // picture form has no slot here and yields -1, which callers must not use as an index.
    EXPECT_EQ(NwgBildSlot(ofBild3), 2);
    EXPECT_EQ(NwgBildSlot(ofBild5), 4);
    EXPECT_EQ(NwgBildSlot(ofBild10), 9);
    EXPECT_EQ(NwgBildSlot(ofBild11), -1);
}

TEST_F(NwgBerichtTest, LifeCycleFormsFollowLawModeAndSwitch)
{
    // One round of the test: the settings that decide about the life-cycle form and the message
    // they must lead to.
    struct TFall {
        int gegMode;
        TBerechnungsModus modus;
        bool lca;
        QString meldung;  // the hint of the life-cycle form ("" = written)
    };
    const QString law = QStringLiteral("HINWEIS: Formular \"Berechnung LCA\" ist nur für eine Berechnung nach GEG 2023/24 oder GModG möglich.");
    const QString off = QStringLiteral("HINWEIS: Formular \"Berechnungen LCA\": Berechnung mit LCA wurde in den Einstellungen nicht aktiviert.");
    // Modes 7 and 3 are refused even with KfW and the switch on. Mode 5 is refused under modeGEG
    // with the same hint; under modeKfW it gets past that check and then fails on the switch,
    // which gives the other hint. Mode 6 with KfW and the switch on is the case that is written.
    const TFall faelle[] = {
        {7, modeKfW, true, law}, {3, modeKfW, true, law}, {5, modeGEG, true, law}, {5, modeKfW, false, off}, {6, modeKfW, true, {}},
    };
    // Added once before the loop; the row stays in the table and serves all rounds.
    AddRow(QStringLiteral("Ökobilanz"), 1);
    bool first = true;
    for (const TFall& f : faelle) {
        // Adds the law mode to each failure message inside the loop, so a failing round can be
        // told from the others.
        SCOPED_TRACE(f.gegMode);
        // Without this, hints of earlier rounds would still be in the log, and the check for
        // exactly one hint would fail as soon as two rounds expect the same text.
        lines.clear();
        if (!first)
            prompt.Answer(mrYes);  // the previous report is still open: write it anew
        first = false;
        TProjektDokument& doc = p->Dokument();
        // The option is stored as an unsigned byte, hence the cast from the table's int; the
        // values used here are all small enough to survive it.
        doc.Optionen.GEGMode = std::uint8_t(f.gegMode);
        doc.Optionen.QNG_LCA = f.lca;
        doc.Modus = f.modus;
        // The mode of the project page decides, as the program's project table holds it.
        TMemTable& pt = doc.PTabellen->ProjektTabelle;
        pt.First();
        pt.Edit();
        pt.FieldByName(QStringLiteral("Modus")).SetAsInteger(int(f.modus));
        pt.Post();
        // A new document for each round, so headings read in an earlier round cannot reach this
        // check.
        TBerichtDokument d;
        ASSERT_TRUE(Bericht(d)) << lines.join(QLatin1Char('\n')).toStdString();
        // An empty message stands for a written form, which must then show its heading. In the
        // other case the hint must come exactly once and the report, though saved, must hold no
        // heading.
        if (f.meldung.isEmpty()) {
            EXPECT_EQ(Headings(d), QStringList{QStringLiteral("Berechnungen LCA")});
        } else {
            EXPECT_EQ(Count(f.meldung), 1) << lines.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(Headings(d).isEmpty());
        }
    }
}

TEST_F(NwgBerichtTest, TheThreeLifeCycleFormsPrintInTheNonResidentialReport)
{
    TProjektDokument& doc = p->Dokument();
    // Test data: the materials of the school's build-ups in the material look-up, and results.
    TMemTable& bst = data.BSTLookup;
    // Prepares the material look-up as the first test does: columns from the schema, then open,
    // then one row per distinct material GUID.
    bst.SetFields(ColumnListText(saKatalog, QStringLiteral("Baustoff")));
    bst.Open();
    QStringList guids;
    for (const auto& set : doc.PrjTabellen)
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
        bst.Post();
    }
    // One of the combinations that lets the life-cycle form through: law mode 5 with KfW and the
    // switch on. If one of the three differed, the form would answer with a hint.
    doc.Optionen.GEGMode = 5;
    doc.Optionen.QNG_LCA = true;
    doc.Optionen.Aenderung = false;
    doc.Modus = modeKfW;
    TMemTable& pt = doc.PTabellen->ProjektTabelle;
    pt.First();
    pt.Edit();
    pt.FieldByName(QStringLiteral("Modus")).SetAsInteger(int(modeKfW));
    pt.Post();
    // Results go to index 0, matching the variant number 0 that AddRow writes. They are set by
    // hand, so the printed verdict does not depend on a calculation.
    TLCADaten& l = doc.PResultsData[0].LCADaten;
    l.fNRF = 2000;
    // Class 3 comes back in the text as "K3" and the ambient level 2 as "Niveau 2", which ties the
    // printed sentences to these fields.
    l.iQNGClass = 3;
    l.iAmbientLevel = 2;
    // The sum of 20 lies below the required 22.5, so the requirement is met and the expected word
    // is "eingehalten". A sum above the limit would no longer fit that expectation.
    l.fGWP_Sum = 20;
    l.fRequired_GWP = 22.5f;
    AddRow(QStringLiteral("Ökobilanz"), 1);
    AddRow(QStringLiteral("Ökobilanz Summen"), 2);
    AddRow(QStringLiteral("Ökobilanz Anforderungen"), 3);
    TBerichtDokument d;
    ASSERT_TRUE(Bericht(d)) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Headings(d), (QStringList{QStringLiteral("Berechnungen LCA"), QStringLiteral("Nachweis LCA"),
                                        QStringLiteral("Anforderungsniveau LCA")}))
        << lines.join(QLatin1Char('\n')).toStdString();
    const QString text = d.PlainText();
    // The strings are narrow literals with umlauts, so they are converted with fromUtf8 before the
    // search; the failing string itself is given as the message.
    for (const char* s : {"Materialzuordnung der Bauteilaufbauten", "Zusammenstellung GWP und Q", "Materialzuordnung der Fensteraufbauten",
                          "Zusammenstellung Energieträger Modul B6.1 - B6.3",
                          "werden für die Klasse K3 des Gebäudes bestimmt.", "Anforderungswerte QNG PLUS (N)", "eingehalten",
                          "Das Anforderungsniveau für das Gebäude wird gemäß den Regeln des QNG Anhang 3.2.1.2 berechnet.",
                          "nachzuweisendes Anforderungsniveau: Niveau 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(text.contains(QStringLiteral("ist noch nicht verfügbar.")));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("FEHLER"))) << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(NwgBerichtTest, TheUsefulEnergyTableListsEveryZoneOfTheSchool)
{
    AddRow(QStringLiteral("Nutzenergiebedarf"), 1);
    TBerichtDokument d;
    ASSERT_TRUE(Bericht(d)) << lines.join(QLatin1Char('\n')).toStdString();
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QStringLiteral("FEHLER"))) << log.toStdString();
    EXPECT_EQ(Headings(d), QStringList{QStringLiteral("Berechnung des Nutzenergiebedarfes des Gebäudes")}) << log.toStdString();
    const QString text = d.PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Nutzenergiebedarf der Zonen")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gesamt")));
    // Every zone row of the school (ID 4 and above) has its line.
    TMemTable& zonen = p->Dokument().PrjTabellen[0]->ZonenTabelle;
    // Counts the zones actually checked. Without the final comparison with 0, a table with no
    // matching rows would let the loop pass without testing anything.
    int n = 0;
    for (zonen.First(); !zonen.Eof(); zonen.Next())
        if (zonen.FieldByName(QStringLiteral("ID")).AsInteger() >= 4) {
            ++n;
            EXPECT_TRUE(text.contains(zonen.FieldByName(QStringLiteral("Bezeichnung")).AsString()));
        }
    EXPECT_GT(n, 0);
}

// The school's shipped data do not calculate through in the test: the variant's kernel building
// and its reference building are test data, one zone per zone row with a lighting area in the
// first, and the reference building with a hot-water circuit.
class TNwgTestdatenCalc : public ICalcNavigator {
public:
    // Both buildings exist from the start and are empty; the test fills them through these members
    // before the report asks for them.
    std::shared_ptr<k18599::DIN18599Building> Building = std::make_shared<k18599::DIN18599Building>();
    std::shared_ptr<k18599::DIN18599Building> Reference = std::make_shared<k18599::DIN18599Building>();
    // Does nothing, so a calculation request cannot overwrite or replace the buildings the test
    // has put together.
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    // Ignores the variant number and chooses only between the two buildings. It hands out shared
    // pointers to the members themselves, so changes made later by the test are seen by the report
    // as well.
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int, bool reference) const override
    {
        return reference ? Reference : Building;
    }
};

TEST_F(NwgBerichtTest, TheOverviewsAndTheReferenceCalculationPrintForTheSchool)
{
    const QStringList bloecke = {QStringLiteral("Übersicht Zonen"), QStringLiteral("Übersicht Beleuchtungsbereiche"),
                                 QStringLiteral("Beleuchtungsberechnung"), QStringLiteral("Übersicht Räume"),
                                 QStringLiteral("Wärmebrücken"), QStringLiteral("Referenzgebäude")};
    int n = 0;
    for (const QString& b : bloecke)
        AddRow(b, ++n);
    // Lives on the stack while the document holds its plain address, so the document has to let go
    // of it before this function ends.
    TNwgTestdatenCalc calc;
    TMemTable& zonen = p->Dokument().PrjTabellen[0]->ZonenTabelle;
    // Remains 0 until the first usable zone is met; as zones below 4 are skipped, 0 can never be
    // the ID of a real one.
    int ersteZone = 0;
    for (const TRowRef& row : zonen.Rows(rsAllRows)) {
        const int zid = row.Value(QStringLiteral("ID")).toInt();
        if (zid < 4)
            continue;
        // The same zone goes into both buildings under the same key, for instance "z_4" for row 4.
        // The key is built from the row ID, which is how kernel zone and table row are matched.
        for (auto* b : {calc.Building.get(), calc.Reference.get()}) {
            k18599::P0Zone* z = b->AddZone("z_" + std::to_string(zid), row.Value(QStringLiteral("Bezeichnung")).toString().toStdString());
            // The zone takes over ownership of the results object; it has to be there before the
            // results parameters are touched in the next line.
            z->SetResults(std::make_unique<k18599::ZoneResults>());
            z->GetResultsParameter().SetIsHeated(true);
            // Printed in German notation with one decimal: 1234.5 becomes "1.234,5 m³", which is
            // looked for below. Likewise the profile "n01_SingleOffice" must appear under its
            // catalogue name "Einzelbüro".
            z->GetGeometry().SetGrossVolume(1234.5f);
            z->GetBoundaryConditions().UseProfile("n01_SingleOffice");
        }
        if (ersteZone == 0) {
            ersteZone = zid;
            // One lighting area in the first zone only. Its key "ld_8001" carries the ID of the
            // row added to BeleuchtungTabelle further down, so both numbers must be changed
            // together.
            k18599::P4LightingArea& l = calc.Building->GetZone("z_" + std::to_string(zid))->CreateLightingArea("ld_8001", "Tafelbereich", 0);
            l.SetArea(20);
            // Returns in the report as "Wartungsfaktor WF:" with 0,67.
            l.SetFWF(0.67f);
        }
    }
    // Only the reference building gets systems, with a single hot-water unit. Its name is looked
    // for in the text to show that the systems part of the reference form reads this building.
    auto systems = std::make_shared<k18599::BuildingSystems>();
    systems->DHWUnits.Create("unitDHW_1", "Trinkwarmwasser Referenz");
    calc.Reference->SetSystems(systems);
    TMemTable& licht = p->Dokument().PrjTabellen[0]->BeleuchtungTabelle;
    licht.Append();
    licht.FieldByName(QStringLiteral("ID")).SetAsInteger(8001);
    licht.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Tafelbereich"));
    // The lighting row points to the zone that received the kernel's lighting area, so table and
    // kernel describe the same place.
    licht.FieldByName(QStringLiteral("Zone")).SetAsInteger(ersteZone);
    licht.Post();
    p->Dokument().SetCalcNavigator(&calc);
    // Takes the navigator back in its destructor. It is declared after calc and is therefore
    // destroyed before it, also when a fatal check leaves the test early, so the document never
    // keeps the address of a dead object.
    struct TZurueck {
        TProjektDokument& d;
        ~TZurueck() { d.SetCalcNavigator(nullptr); }
    } zurueck{p->Dokument()};

    TBerichtDokument d;
    ASSERT_TRUE(Bericht(d)) << lines.join(QLatin1Char('\n')).toStdString();
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QStringLiteral("FEHLER"))) << log.toStdString();
    // Warnings count as failures here too, since the zones, the lighting area and the hot-water
    // unit were prepared to match the tables.
    EXPECT_FALSE(log.contains(QStringLiteral("WARNUNG"))) << log.toStdString();
    EXPECT_EQ(Headings(d), (QStringList{QStringLiteral("Übersicht der Grundlagen der Zonen"),
                                        QStringLiteral("Übersicht der Beleuchtungsbereiche"),
                                        QStringLiteral("Berechnungen der Beleuchtungsbereiche"),
                                        QStringLiteral("Übersicht der Räume/Raumgruppen"),
                                        QStringLiteral("Übersicht der Wärmebrücken"),
                                        QStringLiteral("Berechnung des Referenzgebäudes")}))
        << log.toStdString();
    const QString text = d.PlainText();
    // Every zone of the school has its heading in the basic data and the reference forms; the
    // names of the school's zones hold "%" and quotation marks, which print as they are.
    int zones = 0;
    for (zonen.First(); !zonen.Eof(); zonen.Next())
        if (zonen.FieldByName(QStringLiteral("ID")).AsInteger() >= 4) {
            ++zones;
            const QString kopf = QStringLiteral("Zone: ") + zonen.FieldByName(QStringLiteral("Bezeichnung")).AsString();
            EXPECT_GE(text.count(kopf), 2) << kopf.toStdString();
        }
    EXPECT_GT(zones, 0);
    // The usage profile's name from the shipped catalogue.
    for (const char* s : {"Grundlagen der Zone", "1.234,5 m³", "Einzelbüro", "Zusätzlich zu den im folgenden aufgeführten Wärmebrücken",
                          "Energiebedarf Beleuchtung", "Wartungsfaktor WF:\t0,67", "Geometrie:",
                          "Berechnungen Anlage Referenzgebäude:", "Trinkwasser-Bereitung", "Trinkwarmwasser Referenz",
                          "Lüftung", "Kühlung", "Zusammenfassung der Ergebnisse des Referenzgebäudes"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    // Exactly two: the name must neither be missing from one of the places that print it nor be
    // repeated.
    EXPECT_EQ(text.count(QStringLiteral("Beleuchtungsbereich Tafelbereich")), 2) << log.toStdString();
}

} // namespace

namespace {

// "Bericht erzeugen" with the zone calculations on the school, whose kernel building stands in a
// fixture (test data): every zone gets its transmission tables, its balances as its kernel flags
// say and its summary by process areas.
TEST_F(NwgBerichtTest, TheZoneCalculationsPrintTheSectionsOfEveryZone)
{
    AddRow(QStringLiteral("Zonenberechnung"), 1);
    // Owns the building and offers helpers that create zones, elements and their results; the
    // navigator shares the same building, so everything added after the assignment is included.
    TNwgKernelFixture f;
    TNwgFixtureCalc nav;
    nav.Building = f.Building;
    TMemTable& zonen = p->Dokument().PrjTabellen[0]->ZonenTabelle;
    QStringList namen;
    for (zonen.First(); !zonen.Eof(); zonen.Next()) {
        // Hides the fixture's member of the same name, which numbers the report rows; inside the
        // loop id is the zone's row ID.
        const int id = zonen.FieldByName(QStringLiteral("ID")).AsInteger();
        if (id < 4)
            continue;
        namen << zonen.FieldByName(QStringLiteral("Bezeichnung")).AsString();
        k18599::P0Zone& z = f.Zone(id, namen.last().toStdString(), 100);
        k18599::ZoneResults& r = f.Ergebnisse(z);
        z.GetResultsParameter().SetIsHeated(true);
        r.Zone.GetTransmission().SetHT(12);
        // Adding 1000 to the zone ID gives each zone's wall a key of its own, for instance 1004
        // for zone 4.
        k18599::P2ConstructionElement& wand = f.Element(z, 1000 + id, "Außenwand");
        wand.SetBoundary(1, &z);
        wand.SetArea(30);
        k18599::ElementResults& er = f.Ergebnisse(wand);
        er.Parameter.SetU(0.24f);
        er.Parameter.SetFx(1);
        // Chosen to agree with the other inputs: 30 m² times 0.24 times the factor 1 gives 7.2.
        // The values are set and not computed, so whoever changes one of them has to change this
        // one and the expected table row too.
        er.Transmission.SetH2(7.2f);
        er.ThermalBridge.SetKind(1);
    }
    // Stands before the navigator is exchanged, so leaving the test at this point needs no
    // restoring. It also keeps the counts below from comparing 0 with 0.
    ASSERT_FALSE(namen.isEmpty());
    ICalcNavigator* vorher = p->Dokument().CalcNavigator();
    p->Dokument().SetCalcNavigator(&nav);
    TBerichtDokument d;
    // The result is kept and checked only after the old navigator is back. A fatal check placed
    // directly here would return with the document still pointing to the local nav.
    const bool ok = Bericht(d);
    p->Dokument().SetCalcNavigator(vorher);
    ASSERT_TRUE(ok) << lines.join(QLatin1Char('\n')).toStdString();
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QStringLiteral("FEHLER"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("WARNUNG"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Zonenberechnung ist noch nicht verfügbar"))) << log.toStdString();
    const QString text = d.PlainText();
    for (const QString& name : namen)
        EXPECT_TRUE(text.contains(QStringLiteral("Zone: ") + name)) << name.toStdString();
    // One summary and one heating section per zone: the number must equal the number of names
    // collected, so a zone printed twice fails as well as one left out.
    EXPECT_EQ(text.count(QStringLiteral("Zusammenfassung nach Prozessbereichen:")), namen.size());
    EXPECT_EQ(text.count(QStringLiteral("Berechnungen Heizung:")), namen.size());
    // Cells are joined by "|" in the plain text. The row shows area, U-value, factor and the loss
    // coefficient with 2, 3, 2 and 2 decimals.
    EXPECT_TRUE(text.contains(QStringLiteral("Außenwand|Außenluft|30,00|0,240|1,00|7,20|7,20"))) << text.toStdString();
}

// "Bericht erzeugen" with the systems calculation and the systems overview on the school; its
// kernel building stands in a fixture (test data): an electric heater row prints its block under
// "Heizung", a ventilation row of a role the table does not list still brings "Lüftung".
TEST_F(NwgBerichtTest, TheSystemsCalculationAndOverviewPrintForTheSchool)
{
    AddRow(QStringLiteral("Anlagenberechnung"), 1);
    AddRow(QString::fromUtf8("Übersicht Anlagentechnik"), 2);
    TMemTable& energie = p->Dokument().PrjTabellen[0]->EnergieTabelle;
    // The school's heating circuit and its generation unit go with their rows.
    prompt.Answer(mrYes);
    // Both answers are laid in before the loop because the questions come up during Delete, when
    // the test can no longer step in.
    prompt.Answer(mrYes);
    energie.First();
    while (!energie.IsEmpty())
        energie.Delete();
    // Appends one row to the energy table. The numbers are passed in the order ID, Typ, Funktion,
    // SubTyp and SBNr; five plain ints are easily swapped, and the compiler would not notice.
    auto zeile = [&](int id, int typ, int funktion, int sub, int sbnr, const char* name) {
        energie.Append();
        energie.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        energie.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
        energie.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
        energie.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(sub);
        energie.FieldByName(QStringLiteral("SBNr")).SetAsInteger(sbnr);
        energie.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QString::fromUtf8(name));
        energie.Post();
    };
    // Row 812 with SBNr 4 is the counterpart of the kernel objects below: the unit is created
    // under number 4 and the generator under 812. The characters "|#F" in the name must reach the
    // report unchanged.
    zeile(812, 3, 6, 6, 4, "Direktheizung |#F (Test)");
    zeile(813, 2, 5, 1, 0, "Lüftungszeile (Test)");
    TNwgKernelFixture f;
    TNwgFixtureCalc nav;
    nav.Building = f.Building;
    auto systems = std::make_shared<k18599::BuildingSystems>();
    auto* unit = systems->HeatingUnits.Create<k18599::HeatingUnit>(SystemId(TSystemIdKind::HeatingUnit, 4), "Einheit");
    // The kernel calls the generator just "Direktheizung", while the expected text carries the
    // full name of the row; the printed name thus comes from the table and the figures come from
    // the kernel.
    auto* g = unit->Generators.Create<k18599::Generator>(GeneratorId('h', 6, 812), "Direktheizung");
    g->EnergyCarrierID = "id_Electrical";
    // Expected below as "4.321 kWh/a", with the point as German thousands separator.
    g->Results.HeatingHeat = 4321;
    // The key holds the same 6 and 812 that were passed to GeneratorId, which ties this type
    // object to the generator.
    systems->TypeObjects.Create<k18599::SystemObject>("hgen6Type_812", "");
    f.Building->SetSystems(systems);
    ICalcNavigator* vorher = p->Dokument().CalcNavigator();
    p->Dokument().SetCalcNavigator(&nav);
    TBerichtDokument d;
    const bool ok = Bericht(d);
    p->Dokument().SetCalcNavigator(vorher);
    ASSERT_TRUE(ok) << lines.join(QLatin1Char('\n')).toStdString();
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QStringLiteral("FEHLER"))) << log.toStdString();
    const QStringList h = Headings(d);
    // Fatal, because the next two checks index the list and would read past its end if a heading
    // were missing.
    ASSERT_EQ(h.size(), 2) << h.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(h[0].startsWith(QStringLiteral("Berechnung der Anlage nach"))) << h[0].toStdString();
    EXPECT_TRUE(h[1].startsWith(QStringLiteral("Übersicht der Anlagentechnik"))) << h[1].toStdString();
    const QString text = d.PlainText();
    for (const char* s : {"Lüftung\n", "Heizung\n", "Elektro-Heizung: Direktheizung |#F (Test)",
                          "vom Erzeuger gedeckte Wärmeenergie Qh,outg:\t4.321 kWh/a", "Keine Eintragungen!"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    // The calculation has no hot-water rows; the overview prints all five groups.
    const int uebersicht = text.indexOf(QStringLiteral("Übersicht der Anlagentechnik"));
    // Rejects -1 for a missing title and also 0, which would leave no calculation text in front of
    // it.
    ASSERT_GT(uebersicht, 0);
    EXPECT_FALSE(text.left(uebersicht).contains(QStringLiteral("Warmwasser\n"))) << text.toStdString();
    // Ventilation has to come before heating, although the heater's row was added first; the
    // sequence of the groups does not follow the table.
    EXPECT_TRUE(text.left(uebersicht).indexOf(QStringLiteral("Lüftung\n")) < text.left(uebersicht).indexOf(QStringLiteral("Heizung\n")));
    EXPECT_EQ(text.mid(uebersicht).count(QStringLiteral("Keine Eintragungen!")), 5);
}

}  // namespace
