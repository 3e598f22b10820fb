// The calculation-data exports of the active variant: which files each extension writes, the
// INI's encoding section, the XVZ element in the kernel XML, the kernel's warnings reported
// once, and the supplement-3 export with its refusal and its cancel.

#include "exchange/KernelExport.h"

#include "calc/EventHandler.h"
#include "kernel/Navigator.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/TextCodec.h"
#include "platform/xml/SafeXmlReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// QStringLiteral takes a literal and no variable, which is why names held in a const char* go
// through fromUtf8 instead.
#define Q(text) QStringLiteral(text)

using namespace k18599;

// Test data: a building whose window refers to a window type it lacks (one kernel warning per
// write), its reference building and its life-cycle building.
class KernelExport : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared ahead of the three buildings because their initialisers take it, and members are
    // constructed in the order of declaration.
    std::shared_ptr<EventHandling> events = std::make_shared<EventHandling>();
    TEventHandler sink;
    DIN18599Building building{events}, reference{events}, lca{events};
    IO io;
    TCreateOutputGG gg;
    TKernelExportQuellen q;
    // Must stand before scope, which holds its address: destruction runs backwards, so the scope
    // ends while the prompt still exists.
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    QStringList lines;

    void SetUp() override
    {
        events->Connect(sink);
        SetMOutSink([this](int, const QString& line) { lines << line; });
        building.SetName("Haus Müller");
        building.AddZone("z_1", "Wohnen")->AddConstructionElement("b_1", "Wand")->AddWindow("f_1", "Fenster")->SetWindowTypeID("ft_1");
        reference.SetName("Referenz");
        lca.SetName("LCA");
        // The sources are handed over as pointers, so a test can take one away by setting it to
        // null and put it back afterwards.
        q.Building = &building;
        q.RefBuilding = &reference;
        q.BuildingLCA = &lca;
        // Mode 5 together with QNG_LCA and a life-cycle building is a combination that makes the
        // XML export write three files; tests that expect a single file thus show that companions
        // are left out.
        q.GEGMode = 5;
        q.QNG_LCA = true;
        q.IO = &io;
        q.CreateOutputGG = &gg;
    }
    // The sink captures this, so it has to be removed before the fixture is destroyed.
    void TearDown() override { SetMOutSink({}); }
    QString File(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Sorted by name and without directories, so the result can be compared with a fixed list.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    static QByteArray Bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(KernelExport, TheExtensionChoosesWhatIsWritten)
{
    // Extension and mode decide together: haus.soap gives keSOAP without xvz but keNichts with it,
    // while haus.xml gives keXML in both. HAUS.XML shows that case does not matter.
    const struct {
        bool xvz;
        const char* file;
        TKernelExportArt art;
    } cases[] = {
        {false, "haus.xml", keXML}, {false, "HAUS.XML", keXML}, {false, "haus.soap", keSOAP}, {false, "haus.ini", keINI},
        {false, "haus.txt", keNichts}, {false, "haus", keNichts}, {true, "haus.xxvz", keXML}, {true, "haus.xml", keXML},
        {true, "haus.soap", keNichts}, {true, "haus.ini", keNichts},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KernelExportArt(c.xvz, QString::fromUtf8(c.file)), c.art) << c.file << ' ' << c.xvz;
}

TEST_F(KernelExport, XmlWritesTheReferenceAndTheLifeCycleBuildingOnlyForTheQngLawVersions)
{
    // The life-cycle file needs three things at once: a mode from 4 to 6, the qng flag and the
    // building. Modes 3 and 7 lie just outside the range, and the last two rows each take away one
    // of the other conditions in mode 5.
    const struct {
        int gegMode;
        bool qng;
        bool lcaBuilding;
        bool lcaFile;
    } cases[] = {
        {3, true, true, false}, {4, true, true, true}, {5, true, true, true}, {6, true, true, true},
        {7, true, true, false}, {5, false, true, false}, {5, true, false, false},
    };
    for (const auto& c : cases) {
        // A new directory for each case, as a companion left by the case before would spoil the
        // file count below.
        QTemporaryDir d;
        q.GEGMode = c.gegMode;
        q.QNG_LCA = c.qng;
        q.BuildingLCA = c.lcaBuilding ? &lca : nullptr;
        const QString file = d.filePath(Q("haus.xml"));
        // The order counts, since the lists are compared item by item: the main file, then
        // Referenz_, then LCA_.
        QStringList expected{file, d.filePath(Q("Referenz_haus.xml"))};
        if (c.lcaFile)
            expected << d.filePath(Q("LCA_haus.xml"));
        EXPECT_EQ(KernelXMLExport(q, false, file), expected) << c.gegMode;
        // Compares the disk with the returned list, so a file that is written but not reported is
        // noticed too.
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), expected.size()) << c.gegMode;
        EXPECT_TRUE(Bytes(d.filePath(Q("Referenz_haus.xml"))).contains("Name=\"Referenz\""));
    }
}

TEST_F(KernelExport, TheKernelWarningOfTheBuildingComesOnce)
{
    KernelXMLExport(q, false, File("haus.xml"));
    // The export writes three files here, yet the missing window type may appear in just one of
    // the captured lines.
    EXPECT_EQ(lines.filter(Q("ft_1")).size(), 1) << lines.join(Q("\n")).toStdString();
    // The mute is asked for without any object of the fixture, so one left on would outlast the
    // export.
    EXPECT_FALSE(KernelEventsMuted());
}

TEST_F(KernelExport, SoapAndIniAndOtherExtensions)
{
    // Reference and life-cycle building are still set, but SOAP gets no companions.
    EXPECT_EQ(KernelXMLExport(q, false, File("haus.soap")), QStringList{File("haus.soap")});
    EXPECT_TRUE(Bytes(File("haus.soap")).contains("<soap:Body>"));

    building.SetName("Haus Müller");
    EXPECT_EQ(KernelXMLExport(q, false, File("haus.ini")), QStringList{File("haus.ini")});
    const QByteArray ini = Bytes(File("haus.ini"));
    EXPECT_TRUE(ini.startsWith("[Software]\r\nSoftware=QIV Trivelmoranda\r\nHersteller=QIV\r\nBearbeiter=QIV\r\n"));
    EXPECT_TRUE(ini.endsWith("[encoding]\r\ncharset=ISO-8859-1\r\n")) << ini.toStdString();
    // Single-byte text as the declared charset says ("ü" is one byte).
    EXPECT_TRUE(ini.contains("Name=Haus M\xFCller\r\n"));

    // An unknown extension, or SOAP in xvz mode, returns an empty list instead of throwing. The
    // file list below proves that neither call left anything on disk.
    EXPECT_TRUE(KernelXMLExport(q, false, File("haus.txt")).isEmpty());
    EXPECT_TRUE(KernelXMLExport(q, true, File("haus.soap")).isEmpty());
    EXPECT_EQ(Files(), (QStringList{Q("haus.ini"), Q("haus.soap")}));
}

TEST_F(KernelExport, XvzAppendsItsElementLastAndWritesNoCompanions)
{
    EXPECT_EQ(KernelXMLExport(q, true, File("haus.xxvz")), QStringList{File("haus.xxvz")});
    EXPECT_EQ(Files(), QStringList{Q("haus.xxvz")});
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadFile(File("haus.xxvz"));
    const QList<TXmlReadNode> children = doc.Root().Children();
    // Stops the test here, because first() and last() below need a list that is not empty.
    ASSERT_FALSE(children.isEmpty());
    EXPECT_EQ(doc.Root().Name(), Q("DIN18599Building"));
    EXPECT_EQ(children.last().Name(), Q("XVZ"));
    EXPECT_EQ(children.first().Name(), Q("Geometry"));
    QStringList parts;
    for (const TXmlReadNode& n : children.last().Children())
        parts << n.Name();
    EXPECT_EQ(parts, (QStringList{Q("Materials"), Q("Constructions"), Q("Windows")}));
}

TEST_F(KernelExport, WithoutABuildingOrKernelTheExportSaysWhy)
{
    q.Building = nullptr;
    EXPECT_THROW(KernelXMLExport(q, false, File("haus.xml")), EKernelException);
    // Put back so that the second exception can come from the missing IO alone.
    q.Building = &building;
    q.IO = nullptr;
    EXPECT_THROW(KernelXMLExport(q, false, File("haus.xml")), EKernelException);
    // Both refusals have to come before the first file is opened, and the mute must be off even
    // when the export is left by an exception.
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_FALSE(KernelEventsMuted());
}

TEST_F(KernelExport, TheDialogHasTheTitleAndFilterOfItsMode)
{
    // Answers are used up in the order they are queued: the empty name stands for a cancel and
    // gives false, the second ends up in name.
    prompt.AnswerFile(QString()).AnswerFile(File("haus.xxvz"));
    QString name;
    EXPECT_FALSE(AskKernelExportFile(false, Q("/projekte/"), name));
    EXPECT_TRUE(AskKernelExportFile(true, QString(), name));
    EXPECT_EQ(name, File("haus.xxvz"));
    ASSERT_EQ(prompt.FilesAsked().size(), 2);
    EXPECT_EQ(prompt.FilesAsked()[0].caption, Q("Projekt als XML-Datei exportieren"));
    EXPECT_EQ(prompt.FilesAsked()[0].filter,
              Q("XML-Export (*.xml)|*.xml|SOAP-Export (*.soap)|*.soap|INI-Export (*.ini)|*.ini"));
    EXPECT_EQ(prompt.FilesAsked()[0].folder, Q("/projekte/"));
    EXPECT_EQ(prompt.FilesAsked()[1].caption, Q("Projekt als XVZ-Datei exportieren"));
    EXPECT_EQ(prompt.FilesAsked()[1].filter, Q("XVZ-Export (*.xxvz)|*.xxvz"));
}

TEST_F(KernelExport, SupplementThreeRefusesVariantsWithoutResultsBeforeAnyDialog)
{
    // Each pair has one sufficient value and one that is not, so either alone must lead to the
    // refusal. 0.0005 shows that a value close to zero counts as no result, not just zero itself.
    for (const auto& [qf, an] : {std::pair{0.0005, 150.0}, std::pair{12000.0, 0.0}}) {
        // Empties the record of the round before, as the checks below expect exactly one message.
        prompt.Clear();
        TSupplement3Quellen s{&building, qf, an, dir.path()};
        EXPECT_TRUE(Supplement3Export(s).isEmpty());
        EXPECT_EQ(prompt.AskedTexts(), QStringList{Supplement3KeineErgebnisseText});
        ASSERT_EQ(prompt.Asked().size(), 1);
        EXPECT_EQ(prompt.Asked()[0].caption, Q("Fehler"));
        EXPECT_TRUE(prompt.FilesAsked().isEmpty());
    }
}

TEST_F(KernelExport, SupplementThreeWritesTheKernelProjectWithResultsAndNothingOnCancel)
{
    // Both values are large enough here, so the export gets as far as the file dialog: first
    // cancelled, then answered with a name.
    TSupplement3Quellen s{&building, 12000.0, 150.0, dir.path()};
    prompt.AnswerFile(QString());
    EXPECT_TRUE(Supplement3Export(s).isEmpty());
    EXPECT_TRUE(Files().isEmpty());
    ASSERT_EQ(prompt.FilesAsked().size(), 1);
    EXPECT_EQ(prompt.FilesAsked()[0].caption, Q("Daten für DIN 18599 Beiblatt 3 als XML-Datei exportieren"));
    EXPECT_EQ(prompt.FilesAsked()[0].filter, Q("XML-Export (*.xml)|*.xml"));
    EXPECT_EQ(prompt.FilesAsked()[0].folder, dir.path());

    prompt.AnswerFile(File("bbl3.xml"));
    EXPECT_EQ(Supplement3Export(s), File("bbl3.xml"));
    const QByteArray xml = Bytes(File("bbl3.xml"));
    EXPECT_TRUE(xml.contains("<Supplement3Project>"));
    // The blank after Results matches a start tag that carries attributes, so an element without
    // them would not pass.
    EXPECT_TRUE(xml.contains("<Results ")) << xml.toStdString();
}

}  // namespace
