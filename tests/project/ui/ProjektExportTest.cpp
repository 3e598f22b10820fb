// The calculation-data exports through the real ribbon of the main window, with the shipped
// catalogue and the program's kernel: "Kernel-XML", "XVZ thermische Simulation", "Ergebnisse
// DIN 18599 Bbl. 3" of the active variant, and the material module of the catalogue.

#include "ProjektFensterSupport.h"

#include "calc/Pipeline.h"
#include "calc/PipelineSchritte.h"
#include "exchange/KernelExport.h"
#include "exchange/KfWExport.h"
#include "platform/os/Settings.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/Ribbon.h"
#include "platform/xml/SafeXmlReader.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

// Queues a file name in the prompt, triggers a ribbon action and reads the written file back, as
// bytes or as XML. The fixture creates a new residential project and puts hand-made kernel
// buildings into the pipeline's steps; tests add the results they need straight into the document,
// so the expected figures can be worked out by hand. Answers must be queued before the action is
// triggered, because the dialogs are answered while it runs. The list of last exported files shows
// whether an export took place.
#define Q(text) QStringLiteral(text)

// Receives the web addresses the program opens, in place of the browser.
class TUrlFaenger : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public Q_SLOTS:
    // QDesktopServices finds this slot by its name at run time. Renaming it or taking it out of
    // the slots section would still compile, but the addresses would no longer arrive here.
    void Open(const QUrl& url) { Urls << url; }
};

namespace {

// Both pointers are borrowed: the project belongs to the window, the steps to the pipeline of its
// document. They must not be used after the base class has taken the window down.
class ProjektExport : public TMainWindowCatalogueTest {
protected:
    TfrmProjekt* p = nullptr;
    TPipelineSchritte* schritte = nullptr;
    QStringList lines;

    // A failed ASSERT in here keeps the test body from running, so tests may use both pointers
    // without checking them.
    void SetUp() override
    {
        TMainWindowCatalogueTest::SetUp();
        p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
        ASSERT_NE(p, nullptr);
        // Lets events queued by creating the project run before its calculation is looked up and
        // filled.
        QApplication::processEvents();
        // The document gives out the general interface. The concrete pipeline and steps are needed
        // to reach the buildings that the exports read.
        auto* pipeline = dynamic_cast<TCalcPipeline*>(p->Dokument().CalcNavigator());
        ASSERT_NE(pipeline, nullptr);
        schritte = dynamic_cast<TPipelineSchritte*>(&pipeline->Steps());
        ASSERT_NE(schritte, nullptr);
        // Test data: the buildings the last calculation of the master data left.
        auto building = std::make_shared<k18599::DIN18599Building>();
        // The two names differ so that a test can tell from the file's text which building was
        // written.
        building->SetName("Testhaus");
        building->AddZone("z_1", "Wohnen");
        auto reference = std::make_shared<k18599::DIN18599Building>();
        reference->SetName("Referenz Testhaus");
        schritte->Gebaeude.m_Building[0] = building;
        schritte->Gebaeude.m_RefBuilding[0] = reference;
        // Installed last, so messages from creating the project are not in the list.
        SetMOutSink([this](int, const QString& line) { lines << line; });
    }
    void TearDown() override
    {
        SetMOutSink({});
        TMainWindowCatalogueTest::TearDown();
    }
    // The name must be one the ribbon knows, since the action is used without a check.
    void Trigger(const char* name) { main->Ribbon()->Action(QString::fromUtf8(name))->trigger(); }
    // A file that is missing or cannot be opened gives an empty array, which then fails the search
    // for its content.
    static QByteArray Bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ProjektExport, KernelXmlWritesTheBuildingAndItsReferenceBesideIt)
{
    prompt.AnswerFile(Root() + Q("haus.xml"));
    Trigger("btnExportKernelXML");
    // One answer leads to two files: haus.xml for the building and, in the same folder,
    // Referenz_haus.xml for the reference.
    EXPECT_EQ(p->LastExportFiles(), (QStringList{Root() + Q("haus.xml"), Root() + Q("Referenz_haus.xml")}))
        << prompt.AskedTexts().join(Q("|")).toStdString();
    EXPECT_TRUE(Bytes(Root() + Q("haus.xml")).contains("Name=\"Testhaus\""));
    EXPECT_TRUE(Bytes(Root() + Q("Referenz_haus.xml")).contains("Name=\"Referenz Testhaus\""));
    // The second name is derived and not asked for, hence a single dialog.
    ASSERT_EQ(prompt.FilesAsked().size(), 1);
    EXPECT_EQ(prompt.FilesAsked()[0].caption, Q("Projekt als XML-Datei exportieren"));
    // Cancel writes nothing.
    prompt.AnswerFile(QString());
    // An empty file name stands for a cancelled dialog. The list of exported files must be emptied
    // by this run and not keep the two from before.
    Trigger("btnExportKernelXML");
    EXPECT_TRUE(p->LastExportFiles().isEmpty());
}

TEST_F(ProjektExport, XvzCarriesTheVariantsMaterialsAfterTheKernelXml)
{
    TMemTable& bst = main->Catalogue()->BSTLookup;
    ASSERT_GT(bst.RecordCount(), 0);
    bst.First();
    const QString guid = bst.FieldByName(Q("GUID")).AsString();
    // The project is told to use a single material, so exactly one GUID is expected in the file.
    p->Dokument().UsedBaustoffe = {guid};
    prompt.AnswerFile(Root() + Q("haus.xxvz"));
    Trigger("btnExportXVZ");
    ASSERT_EQ(p->LastExportFiles(), QStringList{Root() + Q("haus.xxvz")}) << prompt.AskedTexts().join(Q("|")).toStdString();
    // Unlike the kernel export, this one writes no second file although a reference building is
    // present.
    EXPECT_FALSE(QFile::exists(Root() + Q("Referenz_haus.xxvz")));
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadFile(Root() + Q("haus.xxvz"));
    // The section is expected as the last child of the root, behind the kernel's own elements.
    const TXmlReadNode xvz = doc.Root().Children().last();
    EXPECT_EQ(xvz.Name(), Q("XVZ"));
    const QList<TXmlReadNode> materials = xvz.FirstChild(Q("Materials")).Children(Q("GUID"));
    ASSERT_EQ(materials.size(), 1);
    // Only the beginning is compared, so the text may go on after the GUID.
    EXPECT_TRUE(materials[0].Text().startsWith(guid));
    EXPECT_EQ(prompt.FilesAsked().last().caption, Q("Projekt als XVZ-Datei exportieren"));
}

TEST_F(ProjektExport, WithoutACalculatedBuildingTheUserIsTold)
{
    // Removes the building of the first variant and leaves the reference, so the refusal has to
    // come from the missing building.
    schritte->Gebaeude.m_Building[0].reset();
    prompt.AnswerFile(Root() + Q("haus.xml"));
    Trigger("btnExportKernelXML");
    EXPECT_TRUE(p->LastExportFiles().isEmpty());
    EXPECT_FALSE(QFile::exists(Root() + Q("haus.xml")));
    ASSERT_FALSE(prompt.AskedTexts().isEmpty());
    EXPECT_TRUE(prompt.AskedTexts().last().startsWith(Q("Die aktive Variante ist noch nicht berechnet.")));
    // A refused export must also restore the mouse pointer; a busy cursor left behind would stay
    // for the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ProjektExport, SupplementThreeNeedsResultsAndWritesTheChosenFile)
{
    TPCommonDaten& r = p->Dokument().PResultsData[0];
    // The floor area is set in both halves, so Qe alone decides: 0 counts as no results, 12000
    // lets the export run.
    r.Qe = 0;
    r.An = 150;
    Trigger("btnExportSupplement3");
    EXPECT_EQ(prompt.AskedTexts(), QStringList{Supplement3KeineErgebnisseText});
    // The refusal comes before the file dialog, so the user is not asked for a name in vain.
    EXPECT_TRUE(prompt.FilesAsked().isEmpty());

    r.Qe = 12000;
    prompt.AnswerFile(Root() + Q("bbl3.xml"));
    Trigger("btnExportSupplement3");
    EXPECT_EQ(p->LastExportFiles(), QStringList{Root() + Q("bbl3.xml")});
    EXPECT_TRUE(Bytes(Root() + Q("bbl3.xml")).contains("<Supplement3Project>"));
}

TEST_F(ProjektExport, TheMaterialModuleComesFromTheDatabaseTab)
{
    prompt.AnswerFile(Root() + Q("baustoffe.xml"));
    Trigger("btnExportBSTtoOstravin3");
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadFile(Root() + Q("baustoffe.xml"));
    EXPECT_EQ(doc.Root().Name(), Q("DBModuleImport"));
    // The expected number is counted from the shipped catalogue, so it follows changes to the
    // data. A material with one or more of the three flags set is left out.
    int expected = 0;
    TMemTable& bst = main->Catalogue()->BSTTabelle;
    for (const TRowRef& row : bst.Rows())
        if (!row.Value(Q("TWD")).toBool() && !row.Value(Q("LAM verwenden")).toBool() && !row.Value(Q("Sd verwenden")).toBool())
            ++expected;
    // Guards against an empty catalogue, where the comparison below would hold with 0 on both
    // sides.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(doc.Root().FirstChild(Q("Materials")).Children(Q("Material")).size(), expected);
}

}  // namespace

TEST_F(ProjektExport, TheFundingConfirmationComesFromTheRibbon)
{
    TProjektDokument& doc = p->Dokument();
    doc.NoCalcFlag = true;
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(Q("Modus")).SetAsInteger(modeKfW);
    projekt.FieldByName(Q("BHAnrede")).SetAsString(Q("Herr"));
    projekt.FieldByName(Q("BHName")).SetAsString(Q("Beispiel"));
    projekt.FieldByName(Q("Ort")).SetAsString(Q("Musterstadt"));
    projekt.Post();
    doc.Optionen.Aenderung = true;
    doc.Optionen.QNG_LCA = false;
    // Test data: results of the master data.
    TPCommonDaten& r = doc.PResultsData[0];
    // With these figures Qp is 80 % of zulQp and Ht is 90 % of RefHt; the level expected in the
    // file is EH_85. Changing one of them can change that level.
    r.An = 150;
    r.Qh = 9000;
    r.Qp = 8000;
    r.zulQp = 10000;
    r.Ht = 90;
    r.RefHt = 100;
    r.AHuelle = 400;
    TUrlFaenger faenger;
    // Takes https addresses away from the browser for the length of the export, so the test opens
    // no web page.
    QDesktopServices::setUrlHandler(Q("https"), &faenger, "Open");
    prompt.AnswerFile(Root() + Q("bza.xml"));
    prompt.Answer(mrYes);
    Trigger("btnExportKfW");
    // Done straight after the export and before the first ASSERT, which could leave the test early
    // while the handler still refers to the local object.
    QDesktopServices::unsetUrlHandler(Q("https"));
    ASSERT_EQ(p->LastExportFiles(), QStringList{Root() + Q("bza.xml")}) << prompt.AskedTexts().join(Q("|")).toStdString();
    const TSafeXmlDocument bza = TSafeXmlDocument::ReadFile(Root() + Q("bza.xml"));
    EXPECT_EQ(bza.Root().Name(), Q("beg"));
    // The form of address is written in capitals: "Herr" in the table becomes "HERR" in the file.
    EXPECT_EQ(bza.Root().FirstChild(Q("antragstellerangaben")).FirstChild(Q("anrede")).Text(), Q("HERR"));
    EXPECT_EQ(bza.Root().FirstChild(Q("investitionsobjekt")).FirstChild(Q("ort")).Text(), Q("Musterstadt"));
    EXPECT_EQ(bza.Root().FirstChild(Q("effizienzhausniveau")).Text(), Q("EH_85"));
    EXPECT_EQ(prompt.FilesAsked().last().caption, Q("Daten für KfW-Online-Bestätigung als XML-Datei exportieren"));
    EXPECT_EQ(prompt.Asked().size(), 3);
    // Exactly one address is opened, and it is the one from the settings, not a text fixed in the
    // test.
    EXPECT_EQ(faenger.Urls, QList<QUrl>{QUrl(Settings().String(eixKfWPortal))});

    // Another calculation mode is refused before the dialog.
    projekt.Edit();
    projekt.FieldByName(Q("Modus")).SetAsInteger(modeGEG);
    projekt.Post();
    // Empties the record of the successful export, so the exact comparisons below see the refusal
    // alone.
    prompt.Clear();
    Trigger("btnExportKfW");
    EXPECT_EQ(prompt.AskedTexts(), QStringList{KfWNurImModusText});
    EXPECT_TRUE(prompt.FilesAsked().isEmpty());
    EXPECT_TRUE(p->LastExportFiles().isEmpty());
}

TEST_F(ProjektExport, TheELCAProjectFileComesFromTheRibbon)
{
    TProjektDokument& doc = p->Dokument();
    doc.NoCalcFlag = true;
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(Q("Projektbezeichnung")).SetAsString(Q("Testhaus"));
    projekt.FieldByName(Q("Ort")).SetAsString(Q("Musterstadt"));
    projekt.FieldByName(Q("BGF")).SetAsFloat(210.0);
    projekt.Post();
    // Test data: the district heat 70 % from combined heat and power, 30 % from a heating plant.
    TMemTable& varianten = doc.PTabellen->VariantenTabelle;
    // Edit() works on the current record, so the cursor must stand on variant 0, the one whose
    // results are filled in below.
    ASSERT_TRUE(varianten.Locate(Q("Nr"), 0));
    varianten.Edit();
    varianten.FieldByName(Q("LCAFWFraction6")).SetAsFloat(70);
    varianten.FieldByName(Q("LCAFWFraction8")).SetAsFloat(30);
    varianten.Post();
    // The divisor for the demands expected at the end: 3000 / 150 gives 20.0 for natural gas.
    doc.PResultsData[0].An = 150;
    // Test data: the carriers of the life-cycle catalogue and the kernel's residential results.
    TMemTable& etr = main->Catalogue()->QNGETRTabelle;
    // The IDs are the link between a carrier and its catalogue row, so the split of the district
    // heat has to find 103 and 109 here.
    for (const auto& [id, name] : {std::pair{2, "Erdgas"}, std::pair{103, "FW KWK"}, std::pair{109, "FW HW"}}) {
        etr.Append();
        etr.FieldByName(Q("ID")).SetAsInteger(id);
        etr.FieldByName(Q("ETR")).SetAsString(QString::fromUtf8(name));
        etr.FieldByName(Q("eLCAGUID")).SetAsString(Q("uuid-%1").arg(id));
        etr.Post();
    }
    // Taken by reference, so the lines added below end up in the building that the export reads.
    auto& carrierLines = schritte->Gebaeude.m_Building[0]->GetResultsGEG().GetResidential().CarrierLines();
    for (const auto& [id, heating] : {std::pair{"id_NaturalGas", 3000.0f}, std::pair{"id_CoGen_Fossil", 1500.0f}}) {
        // The list takes over ownership and returns a plain pointer, through which the line is
        // filled in.
        k18599::GEGCarrierLine* line = carrierLines.Add(std::make_unique<k18599::GEGCarrierLine>());
        line->SetCarrierID(id);
        line->SetTotal(heating);
        line->SetHeating(heating);
    }

    prompt.AnswerFile(Root() + Q("elca.xml"));
    Trigger("btnExporteLCA");
    ASSERT_EQ(p->LastExportFiles(), QStringList{Root() + Q("elca.xml")}) << prompt.AskedTexts().join(Q("|")).toStdString();
    EXPECT_EQ(prompt.FilesAsked().last().caption, Q("Daten für eLCA als XML-Datei exportieren"));
    // This export runs without a question to the user; the file dialog is counted separately.
    EXPECT_TRUE(prompt.Asked().isEmpty());
    const TSafeXmlDocument elca = TSafeXmlDocument::ReadFile(Root() + Q("elca.xml"));
    EXPECT_EQ(elca.Root().Name(), Q("elca"));
    const TXmlReadNode project = elca.Root().FirstChild(Q("project"));
    EXPECT_EQ(project.FirstChild(Q("projectInfo")).FirstChild(Q("name")).Text(), Q("Testhaus"));
    const TXmlReadNode variant = project.FirstChild(Q("projectVariants")).FirstChild(Q("variant"));
    EXPECT_EQ(variant.FirstChild(Q("location")).FirstChild(Q("city")).Text(), Q("Musterstadt"));
    EXPECT_EQ(variant.FirstChild(Q("construction")).FirstChild(Q("grossFloorSpace")).Text(), Q("210.0"));
    QStringList demands;
    // Walks the sibling elements until a null node, which also covers an empty list. The order
    // found in the file is part of the comparison.
    for (TXmlReadNode d = variant.FirstChild(Q("finalEnergyDemands")).FirstChild(); !d.IsNull(); d = d.NextSibling())
        demands << d.Attribute(Q("processConfigName")) + Q(" ") + d.FirstChild(Q("heating")).Text();
    // The two datasets of the split without a catalogue row are left out.
    EXPECT_EQ(demands, (QStringList{Q("Erdgas 20.0"), Q("FW KWK 7.0"), Q("FW HW 3.0")}));
    // Reads the second attribute, reached as the sibling of the first; it names the kind of
    // building, residential for this project.
    EXPECT_EQ(project.FirstChild(Q("attributes")).FirstChild(Q("attr")).NextSibling().FirstChild(Q("textValue")).Text(),
              Q("Wohngebäude"));
}

#include "ProjektExportTest.moc"
