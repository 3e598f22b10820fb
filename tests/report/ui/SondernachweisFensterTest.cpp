// The special proofs, the renewable electricity and an efficiency scale in a report written from
// the real project window on the sample house ("Bericht erzeugen"). The variant's results are
// test data as a calculation leaves them.

#include "../../project/ui/ProjektFensterSupport.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/VariantenDaten.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "report/Ausgabe.h"
#include "report/rtf/RtfWriter.h"

#include <QAction>
#include <QImage>

namespace {

// Turns the UTF-8 literals of this source into QString, so umlauts in form names and expected
// sentences compare correctly.
QString S(const char* text) { return QString::fromUtf8(text); }

// Opens the sample house with a report list of three forms. The results are filled in by the test
// itself, which also triggers the command and reads the file, because it needs the pictures in the
// document and not just its text.
class SondernachweisFensterTest : public TProjektFensterTest {
protected:
    TfrmProjekt* p = nullptr;
    TData data;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        TReferenzMeldungen quiet;
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        // The window keeps the address of the fixture's table set, so TearDown closes it before
        // that member goes.
        main->SetCatalogue(&data);
        p = OpenFixture("wohnhaus.prj");
        ASSERT_NE(p, nullptr);
        TMemTable& t = p->Dokument().PTabellen->BerichtTabelle;
        t.First();
        // The forms that come with the sample project are removed, so that the number of pictures
        // counted later depends on the three forms below alone.
        while (!t.IsEmpty())
            t.Delete();
        int sort = 0;
        // Raised before each use: the rows get the IDs 9501 to 9503 and the sort orders 1 to 3.
        qint64 id = 9500;
        for (const char* form : {"Sondernachweise", "PV-Strom", "Effizienzskala End- und Primärenergie"}) {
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
        CloseMainQuietly(main);
        TProjektFensterTest::TearDown();
    }
};

TEST_F(SondernachweisFensterTest, TheReportPrintsTheEfficiencyHouseRenewableElectricityAndTheScale)
{
    TProjektDokument& d = p->Dokument();
    // The mode is held twice, in the document's member and in the project table, and both are set
    // to the same value so that they agree whichever one is read.
    d.Modus = modeKfW;
    TMemTable& pt = d.PTabellen->ProjektTabelle;
    pt.First();
    pt.Edit();
    pt.FieldByName(S("Modus")).SetAsInteger(int(modeKfW));
    pt.Post();
    TPCommonDaten& r = d.PResultsData[0];
    r.An = 300;
    r.AHuelle = 600;
    r.RefHt = 300;
    // Against the reference values this gives 240 / 300 = 80 % for Ht and 12000 / 20000 = 60 % for
    // Qp, and the report is expected to confirm the level 70 with them.
    r.Ht = 240;
    r.Ref_Qp = 20000;
    r.Qp = 12000;
    // Divided by An this is 36000 / 300 = 120 per square metre, the figure behind the class on the
    // scale.
    r.Qe = 36000;
    // Matches the reference value per area: 20000 / 300 = 66.667.
    r.zulQANeubau = 66.667f;
    r.NachweisGEG = true;
    // Enters the expected minimum output: 0.03 * 300 / 2 = 4.50 kW. A change to An or nG also
    // changes that sentence.
    r.nG = 2;
    r.PV_TotalNominalPower = 6000;
    r.BRegEnergyIsExceedingMinimumRequirements = true;
    r.Qbstrom = 4000;
    r.Qp_pv = 1500;
    // With no variant marked as out of date, the run takes the results set above instead of
    // calculating them anew.
    d.VarIsDirty.fill(false);

    Settings().SetValue(eixSaveOutput, true);
    main->Ribbon()->Action(S("btnAuswertungBericht"))->trigger();
    const QString rtf = Root() + S("Trivelmoranda Ausgabe von wohnhaus.rtf");
    // Fatal here, because everything below reads this file.
    ASSERT_EQ(p->LastAusgabeFile(), rtf) << lines.join(QLatin1Char('\n')).toStdString();
    TBerichtDokument doc;
    ASSERT_TRUE(LoadRtfDocument(rtf, doc));
    const QString text = doc.PlainText();
    for (const QString& s : {S("Sondernachweise"), S("Sondernachweis: Effizienzhaus 70"),
                             S("Der Sondernachweis Effizienzhaus 70 ist eingehalten."), S("Nachweis EE-Klasse"),
                             S("Strom aus erneuerbaren Energien gemäß ") + d.strLawVersion,
                             S("0,03kW * An / ng = 4,50 kW. (GEG §23 Abs. 2)")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    // The scale is a picture 17 cm wide with the final energy's class D drawn on it.
    QList<TDocRun> bilder;
    // Looks only at paragraphs that stand directly in the body; pictures inside table cells would
    // not be counted.
    for (const TDocBlock& b : doc.body.blocks)
        if (!b.isTable)
            for (const TDocRun& run : b.para.runs)
                if (run.kind == rkPicture)
                    bilder << run;
    // Must be fatal, since the next lines index the first entry.
    ASSERT_EQ(bilder.size(), 1);
    // 17 cm are 17 / 2.54 * 1440 = about 9638 twips. The tolerance of 20 twips is about 0.35 mm
    // and leaves room for rounding on the way through the file.
    EXPECT_NEAR(bilder[0].picWidth, TfrmAusgabe::CMtoTWIPS(17.0), 20);
    const QImage bild = QImage::fromData(bilder[0].picture);
    // fromData gives a null image when the bytes cannot be decoded.
    ASSERT_FALSE(bild.isNull());
    // The width in pixels is independent of the printed width: 3500 pixels on 17 cm are about 523
    // dpi.
    EXPECT_EQ(bild.width(), 3500);
    EXPECT_FALSE(text.contains(S("Dieses Formular steht in dieser Ausgabe noch nicht zur Verfügung.")));
    // The failure text prints all messages of the run, so the failing form can be seen from the
    // log.
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(S("FEHLER"))) << lines.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
