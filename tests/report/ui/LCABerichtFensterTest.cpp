// The life-cycle forms in a report written from the real project window: a funding proof with
// life-cycle assessment gets the three forms, a project without it gets the refusals. The
// results are invented test data.

#include "../../project/ui/ProjektFensterSupport.h"

#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "model/Schema.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "report/rtf/RtfWriter.h"

#include <QAction>

namespace {

// Turns the UTF-8 literals of this source into QString, which the umlauts in form names such as
// "Ökobilanz" need.
QString S(const char* text) { return QString::fromUtf8(text); }

// Prepares the sample house for the life-cycle forms: reference tables, a material look-up that
// matches the house's build-ups, and a report list of three forms. A test calls Funding() to
// choose the case and then Bericht() to run the report; the messages of the run are found in
// lines.
class LCABerichtFensterTest : public TProjektFensterTest {
protected:
    TfrmProjekt* p = nullptr;
    // Raised before each use, so the three rows get the IDs 9101 to 9103.
    qint64 id = 9100;
    TData data;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        TReferenzMeldungen quiet;
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        main->SetCatalogue(&data);
        p = OpenFixture("wohnhaus.prj");
        // The material look-up below is built from the opened project, so SetUp must stop here if
        // the project is missing.
        ASSERT_NE(p, nullptr);
        // Test data: the materials of the house's build-ups in the material look-up.
        TMemTable& bst = data.BSTLookup;
        // The columns are defined before the table is opened, and rows are appended only after
        // that.
        bst.SetFields(ColumnListText(saKatalog, S("Baustoff")));
        bst.Open();
        QStringList guids;
        // Entries of PrjTabellen can be null and are skipped. For the others the walk goes from
        // each build-up row to the layers in its JSON memo and on to the materials of each layer.
        for (const auto& set : p->Dokument().PrjTabellen)
            if (set)
                for (const TRowRef& r : set->AufbauTabelle.Rows(rsAllRows))
                    for (const TLayerData& l : LayersFromJsonAll(r.Value(S("BSTMemo")).toString()))
                        for (const TBSTData& m : l.BSTData)
                            if (!m.GUID.isEmpty() && !guids.contains(m.GUID, Qt::CaseInsensitive))
                                guids << m.GUID;
        for (const QString& g : guids) {
            bst.Append();
            bst.FieldByName(S("GUID")).SetAsString(g);
            bst.FieldByName(S("Baustoff")).SetAsString(S("Stoff ") + g);
            // Every material gets the same conductivity and density. The tests look for headings
            // and verdicts, not for figures that depend on a real material.
            bst.FieldByName(S("Waermeleitfaehigkeit")).SetAsFloat(0.5);
            bst.FieldByName(S("Dichte")).SetAsFloat(1000);
            bst.Post();
        }
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.First();
        // Each pass deletes the current row until the table is empty, so none of the project's own
        // forms remain in the report.
        while (!t.IsEmpty())
            t.Delete();
        int sort = 0;
        for (const char* form : {"Ökobilanz", "Ökobilanz Summen", "Ökobilanz Anforderungen"}) {
            t.Append();
            t.FieldByName(S("ID")).SetAsLargeInt(++id);
            t.FieldByName(S("Bezeichnung")).SetAsString(S(form));
            t.FieldByName(S("Variante")).SetAsInteger(0);
            t.FieldByName(S("SortOrder")).SetAsInteger(++sort);
            t.FieldByName(S("VarFilter")).SetAsInteger(0);
            t.Post();
        }
    }
    void TearDown() override
    {
        // The window holds the address of data, so it is closed before the fixture's members are
        // destroyed.
        CloseMainQuietly(main);
        TProjektFensterTest::TearDown();
    }
    // Puts the project into the funding case, in the options and in the project table's current
    // record, and must be called before Bericht(). The parameter changes nothing but QNG_LCA, so
    // the two tests differ in that one switch.
    void Funding(bool lca)
    {
        TProjektDokument& d = p->Dokument();
        d.Optionen.GEGMode = 5;
        d.Optionen.QNG_LCA = lca;
        TMemTable& pt = d.PTabellen->ProjektTabelle;
        pt.First();
        // A field can be set only between Edit and Post, and First makes sure that a record is
        // current.
        pt.Edit();
        pt.FieldByName(S("Modus")).SetAsInteger(6);
        pt.Post();
    }
    // Runs the report through the ribbon command and returns the plain text of the saved file. The
    // file is read straight after trigger(), so the run has to be finished when that call returns.
    QString Bericht()
    {
        Settings().SetValue(eixSaveOutput, true);
        main->Ribbon()->Action(S("btnAuswertungBericht"))->trigger();
        const QString rtf = Root() + S("Trivelmoranda Ausgabe von wohnhaus.rtf");
        // A non-fatal check, since ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
        TBerichtDokument doc;
        EXPECT_TRUE(LoadRtfDocument(rtf, doc));
        return doc.PlainText();
    }
};

TEST_F(LCABerichtFensterTest, AFundingProofWithLCAPrintsTheThreeForms)
{
    Funding(true);
    const QString text = Bericht();
    for (const char* s : {"Berechnungen LCA", "Materialzuordnung der Bauteilaufbauten", "Zusammenstellung GWP und Q", "Die nachfolgenden Berechnungen und Zusammenstellungen erfolgen nach den Regeln des QNG",
                          "Zusammenstellung Energieträger Modul B6.1 - B6.3", "Nachweis LCA",
                          "Anforderungswerte \"Klimafreundlicher Neubau\" (KfN)", "eingehalten", "Anforderungsniveau LCA",
                          "Anforderungen Wohngebäude \"Klimafreundlicher Neubau\" (KfN):"})
        EXPECT_TRUE(text.contains(S(s))) << s;
    // The refusals checked in the next test all contain "LCA", so a message with these letters
    // would mean that a form was turned down here too.
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(S("LCA")));
}

// The refusals are expected among the messages, while the report text must not contain the proof.
TEST_F(LCABerichtFensterTest, WithoutLCAEachFormIsRefused)
{
    Funding(false);
    const QString text = Bericht();
    EXPECT_FALSE(text.contains(S("Nachweis LCA")));
    // The messages use the forms' titles, not the names stored in Bezeichnung. contains() on the
    // list compares whole lines, so a change of one character in the message breaks this check.
    for (const char* titel : {"Berechnungen LCA", "Nachweis LCA", "Anforderung LCA"})
        EXPECT_TRUE(lines.contains(S("HINWEIS: Formular \"%1\": Berechnung mit LCA wurde in den Einstellungen nicht aktiviert.").arg(S(titel))))
            << titel;
}

} // namespace
