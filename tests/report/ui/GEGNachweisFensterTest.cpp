// The GEG proof and the short results in a report written from the real project window through
// "Bericht erzeugen": the sample house is calculated by the report run and its proof page and
// short results come out of the residential block dispatch.

#include "../../project/ui/ProjektFensterSupport.h"

#include "model/ProjektDokument.h"
#include "model/VariantenDaten.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "report/ui/Editor.h"
#include "report/rtf/RtfWriter.h"

#include <QAction>
#include <QImage>
#include <QPdfDocument>

namespace {

// The literals in this source are UTF-8, so they go through fromUtf8; umlauts in field names and
// expected texts then compare correctly with the report's QString text.
QString S(const char* text) { return QString::fromUtf8(text); }

// Counts the pixels that are more than half opaque and darker than mid-grey. The alpha test is
// needed because a fully transparent pixel usually has colour 0, which qGray reads as black, so an
// empty transparent page would otherwise count as full of ink.
int DarkPixels(const QImage& page)
{
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qAlpha(page.pixel(x, y)) > 128 && qGray(page.pixel(x, y)) < 128;
    return dark;
}

// Opens the sample house with the reference tables loaded and replaces its report list by two
// forms. A test then fills the results and calls Bericht(), which runs the report command and
// gives back the text of the written file.
class GEGNachweisFensterTest : public TProjektFensterTest {
protected:
    TfrmProjekt* p = nullptr;
    // Raised before each use, so the two rows get the IDs 9301 and 9302.
    qint64 id = 9300;
    TData data;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        // Both handlers get empty bodies, so whatever the loader reports through them is dropped
        // during the test.
        TReferenzMeldungen quiet;
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        // The window is given the address of the fixture's own table set before a project is
        // opened. TearDown closes the window while that member still exists.
        main->SetCatalogue(&data);
        p = OpenFixture("wohnhaus.prj");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use p
        // without a check of their own; TearDown still runs.
        ASSERT_NE(p, nullptr);
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.First();
        // Empties the project's own report list first, so that only the forms added below are
        // printed.
        while (!t.IsEmpty())
            t.Delete();
        int sort = 0;
        for (const char* form : {"Kurzergebnisse", "GEG-Nachweis"}) {
            t.Append();
            t.FieldByName(S("ID")).SetAsLargeInt(++id);
            t.FieldByName(S("Bezeichnung")).SetAsString(S(form));
            // Variant 0 has the same index as the PResultsData entry that the test fills.
            t.FieldByName(S("Variante")).SetAsInteger(0);
            t.FieldByName(S("SortOrder")).SetAsInteger(++sort);
            t.FieldByName(S("VarFilter")).SetAsInteger(0);
            t.Post();
        }
    }
    void TearDown() override
    {
        // The main window goes before the base class cleans up and before data, which it points
        // to, is destroyed.
        CloseMainQuietly(main);
        TProjektFensterTest::TearDown();
    }
    QString Bericht()
    {
        // The run itself has to leave the file that is read back below, so saving is switched on
        // before the command is triggered.
        Settings().SetValue(eixSaveOutput, true);
        main->Ribbon()->Action(S("btnAuswertungBericht"))->trigger();
        const QString rtf = Root() + S("Trivelmoranda Ausgabe von wohnhaus.rtf");
        // EXPECT and not ASSERT, because an ASSERT macro returns without a value and does not
        // compile in a function returning QString. After a failure the function goes on and
        // returns whatever text was loaded; the collected message lines are printed with the
        // failure.
        EXPECT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
        TBerichtDokument doc;
        EXPECT_TRUE(LoadRtfDocument(rtf, doc));
        return doc.PlainText();
    }
};

TEST_F(GEGNachweisFensterTest, TheReportPrintsTheShortResultsAndTheProofPage)
{
    // The variant's results as a calculation leaves them (test data); the variant is up to date,
    // so the run writes them as they stand.
    TProjektDokument& d = p->Dokument();
    TPCommonDaten& r = d.PResultsData[0];
    // The inputs are chosen to give the printed figures: 240 / 600 = 0.400, which is 11.1 % below
    // the limit of 0.45, and 15000 / 300 = 50, which stays under the permitted 54, so the proof is
    // fulfilled.
    r.Ht = 240;
    r.AHuelle = 600;
    r.zulHt = 0.45f;
    r.Qp = 15000;
    r.An = 300;
    r.zulQA = 54;
    // The report prints the reference value before the factor is applied: 54 / 0.55 = 98.18, shown
    // as 98,2.
    r.Ref_Qp_Faktor = 0.55f;
    r.Qe = 26000;
    d.VarIsDirty.fill(false);
    const QString text = Bericht();
    // The law's name is taken from the document and not written out, so these expectations follow
    // the version the project is set to.
    for (const QString& s : {S("Kurzergebnisse"), S("Berechnungsvorschrift: ") + d.strLawVersion,
                             S("Bauphysik:\tGesamtgebäude"), S("Primärenergiebedarf gesamt Qp"),
                             S("Nachweis nach ") + d.strLawVersion + S(" für Wohngebäude"),
                             S("Nachweis des spez. Transmissionswärmeverlustes"),
                             S("vorh. HT´ = 240,00/600,00 = 0,400 W/(m²K) (-11,1 %)"), S("Der Nachweis wurde erfüllt!"),
                             S("zul. qP = 98,2 kWh/(m²a) * 0,55 = 54,0 kWh/(m²a)"),
                             S("Endenergiebedarf gesamt Qf,Hi (heizwertbezogen)\t26.000 kWh/a")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(S("noch nicht zur Verfügung"))) << lines.join(QLatin1Char('\n')).toStdString();

    // The report as the user exports it from the editor: its pages as pictures carry the proof.
    ASSERT_EQ(p->EditorList().size(), 1);
    // Set before the export, so that the test run does not start a PDF viewer.
    Settings().SetValue(eixPDFAutostart, false);
    const QString pdf = Root() + S("bericht.pdf");
    ASSERT_TRUE(p->EditorList().first()->ExportPdf(pdf));
    QPdfDocument reader;
    ASSERT_EQ(reader.load(pdf), QPdfDocument::Error::None);
    // Two forms are in the list, so fewer than two pages would mean that one of them is lost or
    // has run into the other.
    ASSERT_GE(reader.pageCount(), 2);
    QString all;
    for (int i = 0; i < reader.pageCount(); ++i) {
        // The size keeps the proportions of an upright A4 page (594 / 420 = 1.414). One dark pixel
        // is enough, so this only shows that the page is not blank; the wording is checked through
        // the text below.
        EXPECT_GT(DarkPixels(reader.render(i, QSize(420, 594))), 0) << "page " << i;
        // The text of all pages is joined because the test does not fix on which page a heading
        // falls.
        all += reader.getAllText(i).text();
    }
    for (const char* s : {"Kurzergebnisse", "Nachweis des spez. Transmissionswärmeverlustes", "Der Nachweis wurde erfüllt!"})
        EXPECT_TRUE(all.contains(S(s))) << s;
}

}  // namespace
