/*
 * Writes report documents as ODF text packages and checks them from two sides. One side opens the
 * zip, takes out single parts and counts elements in them by XPath; the other reads the package
 * back with ReadOdt and compares dumps, plain text or picture runs with what went in. Further
 * tests feed the reader broken input, which must fail with a message, and let pandoc read a
 * written file where it is installed.
 */
#include "../SampleDokument.h"
#include "report/odt/Odt.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <zip.h>

namespace {

// Returns the unpacked bytes of one zip member, or an empty array if the archive does not open or
// has no such member. The index and method are written only when the member is found, so a caller
// that presets them to -1 can tell the difference.
QByteArray Member(const QString& file, const char* name, int* index = nullptr, int* method = nullptr)
{
    int err = 0;
    zip_t* zip = zip_open(file.toUtf8().constData(), ZIP_RDONLY, &err);
    if (!zip)
        return {};
    zip_stat_t st;
    QByteArray data;
    if (zip_stat(zip, name, 0, &st) == 0) {
        if (index) *index = int(st.index);
        if (method) *method = st.comp_method;
        zip_file_t* f = zip_fopen(zip, name, 0);
        // The size in the zip directory is the uncompressed one, so the buffer holds the whole
        // member and a single read can fill it.
        data.resize(qsizetype(st.size));
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
    }
    zip_close(zip);
    return data;
}

// The number of nodes the XPath expression finds in the ODF part.
int Count(const QByteArray& xml, const char* xpath)
{
    // A part that is not well-formed gives -1, which no expected count can equal, so broken XML is
    // not mistaken for "no such element". The option keeps the parser off the network.
    xmlDoc* doc = xmlReadMemory(xml.constData(), int(xml.size()), "x.xml", nullptr, XML_PARSE_NONET);
    if (!doc)
        return -1;
    xmlXPathContext* ctx = xmlXPathNewContext(doc);
    // XPath resolves prefixes through this table and not through the document's own declarations.
    // An expression with a prefix that is not registered here fails to evaluate and counts as 0,
    // so a new namespace in a test needs a line here first.
    xmlXPathRegisterNs(ctx, BAD_CAST "text", BAD_CAST "urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    xmlXPathRegisterNs(ctx, BAD_CAST "table", BAD_CAST "urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    xmlXPathRegisterNs(ctx, BAD_CAST "style", BAD_CAST "urn:oasis:names:tc:opendocument:xmlns:style:1.0");
    xmlXPathRegisterNs(ctx, BAD_CAST "fo", BAD_CAST "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
    xmlXPathRegisterNs(ctx, BAD_CAST "draw", BAD_CAST "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
    xmlXPathRegisterNs(ctx, BAD_CAST "manifest", BAD_CAST "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    xmlXPathRegisterNs(ctx, BAD_CAST "svg", BAD_CAST "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
    xmlXPathRegisterNs(ctx, BAD_CAST "xlink", BAD_CAST "http://www.w3.org/1999/xlink");
    xmlXPathObject* r = xmlXPathEvalExpression(BAD_CAST xpath, ctx);
    // A node set gives its size and a boolean expression gives 0 or 1. Other results, such as the
    // number from count(...), have no node set and come out as 0, so pass the path itself.
    const int n = r && r->nodesetval ? r->nodesetval->nodeNr : (r && r->type == XPATH_BOOLEAN ? r->boolval : 0);
    // The result points at nodes of the document, so it is freed before the document is.
    xmlXPathFreeObject(r);
    xmlXPathFreeContext(ctx);
    xmlFreeDoc(doc);
    return n;
}

// Gives each test a temporary directory of its own, removed with the fixture, so files of
// different tests cannot meet.
class OdtTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Uses one fixed name for documents and one for templates, so a second call of the same kind
    // in a test replaces the earlier file. The check is an EXPECT because the fatal ASSERT macros
    // cannot be used in a function that returns a value; after a failure the path is still
    // returned.
    QString Write(const TBerichtDokument& d, bool templ = false)
    {
        const QString file = dir.filePath(templ ? QStringLiteral("t.ott") : QStringLiteral("t.odt"));
        QString error;
        EXPECT_TRUE(WriteOdt(d, file, templ, &error)) << error.toStdString();
        return file;
    }
};

TEST_F(OdtTest, ADocumentWithEveryElementReadsBackEqual)
{
    const TBerichtDokument d = SampleDokument();
    TBerichtDokument back;
    QString error;
    ASSERT_TRUE(ReadOdt(Write(d), back, &error)) << error.toStdString();
    // Comparing the dumps covers the properties they list in one go, and as standard strings they
    // are printed readably when they differ.
    EXPECT_EQ(back.Dump().toStdString(), d.Dump().toStdString());
}

TEST_F(OdtTest, ThePackageHasItsMimetypeFirstAndStoredAndAManifest)
{
    for (const bool templ : {false, true}) {
        const QString file = Write(SampleDokument(), templ);
        int index = -1, method = -1;
        EXPECT_EQ(Member(file, "mimetype", &index, &method),
                  templ ? QByteArray("application/vnd.oasis.opendocument.text-template") : QByteArray("application/vnd.oasis.opendocument.text"));
        EXPECT_EQ(index, 0);
        EXPECT_EQ(method, ZIP_CM_STORE);
        QFile raw(file);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        // A zip file begins with a local header of 30 fixed bytes followed by the member's name,
        // so bytes 30 to 37 must spell the name. This lets other programs recognise the file type
        // at a fixed offset, without unpacking anything.
        EXPECT_EQ(raw.read(38).mid(30, 8), QByteArray("mimetype"));
        const QByteArray manifest = Member(file, "META-INF/manifest.xml");
        EXPECT_EQ(Count(manifest, "//manifest:file-entry[@manifest:full-path='content.xml']"), 1);
        EXPECT_EQ(Count(manifest, "//manifest:file-entry[@manifest:media-type='image/png']"), 1);
    }
}

TEST_F(OdtTest, HeadingsTablesAndFieldsAreOdfElements)
{
    const QString file = Write(SampleDokument());
    const QByteArray content = Member(file, "content.xml");
    const QByteArray styles = Member(file, "styles.xml");
    EXPECT_EQ(Count(content, "//text:h[@text:outline-level='1']"), 1);
    EXPECT_EQ(Count(content, "//text:h[@text:outline-level='2']"), 1);
    // ODF style names cannot hold a space, so "Heading 1" is written with the space as its hex
    // code between underscores.
    EXPECT_EQ(Count(styles, "//style:style[@style:name='Heading_20_1'][@style:default-outline-level='1']"), 1);
    EXPECT_EQ(Count(content, "//table:table[@table:name='Inhalt']/table:table-column"), 3);
    EXPECT_EQ(Count(content, "//table:table-cell[@table:number-columns-spanned='2']"), 1);
    // A cell spanning two columns is followed by one covered cell, so the row still fills all
    // three columns.
    EXPECT_EQ(Count(content, "//table:covered-table-cell"), 1);
    EXPECT_EQ(Count(content, "//text:bookmark-ref[@text:ref-name='_Toc1'][@text:reference-format='page']"), 1);
    EXPECT_EQ(Count(content, "//draw:frame[@text:anchor-type='as-char']/draw:image"), 1);
    // Footers belong to the master page, so the page count field is looked for in styles.xml and
    // not in the content.
    EXPECT_EQ(Count(styles, "//style:footer//text:page-count"), 1);
    EXPECT_EQ(Count(styles, "//style:master-page[@style:name='Standard']"), 1);
}

TEST_F(OdtTest, IndentsAndCellsSpanningRowsAreWrittenAndReadBack)
{
    const TBerichtDokument d = MergedDokument();
    const QString file = Write(d);
    const QByteArray content = Member(file, "content.xml");
    EXPECT_EQ(Count(content, "//table:table-cell[@table:number-rows-spanned='2'][@table:number-columns-spanned='2']"), 1);
    // The big cell of two by two and the tall cell in the third column. They hide one place in the
    // first row, two in the second and one in the third, which makes the 4 covered cells.
    EXPECT_EQ(Count(content, "//table:table-cell[@table:number-rows-spanned='2']"), 2);
    // Every row keeps its three places: 1 + 2 + 2 covered cells.
    EXPECT_EQ(Count(content, "//table:covered-table-cell"), 4);
    EXPECT_EQ(Count(content, "//style:paragraph-properties[@fo:text-indent][@fo:margin-left]"), 1);
    TBerichtDokument back;
    QString error;
    ASSERT_TRUE(ReadOdt(file, back, &error)) << error.toStdString();
    EXPECT_EQ(back.Dump().toStdString(), d.Dump().toStdString());
}

TEST_F(OdtTest, PicturesBesideTheTextAreAnchoredFramesAndReadBackInTheirPlace)
{
    const TBerichtDokument d = PicturePositionsDokument();
    const QString file = Write(d);
    const QByteArray content = Member(file, "content.xml");
    EXPECT_EQ(Count(content, "//draw:frame[@text:anchor-type='as-char']"), 1);
    // The four anchored frames match the wrap modes counted below: one dynamic, one none and two
    // parallel.
    EXPECT_EQ(Count(content, "//draw:frame[@text:anchor-type='paragraph'][@draw:style-name]"), 4);
    for (const char* wrap : {"dynamic", "none"})
        EXPECT_EQ(Count(content, (QByteArray("//style:style[@style:family='graphic']/style:graphic-properties[@style:wrap='") + wrap + "']").constData()), 1) << wrap;
    EXPECT_EQ(Count(content, "//style:graphic-properties[@style:wrap='parallel']"), 2);
    EXPECT_EQ(Count(content, "//style:graphic-properties[@style:vertical-rel='page-content']"), 2);
    TBerichtDokument back;
    QString error;
    ASSERT_TRUE(ReadOdt(file, back, &error)) << error.toStdString();
    EXPECT_EQ(back.Dump().toStdString(), d.Dump().toStdString());
}

TEST_F(OdtTest, AVectorPictureIsItsSvgWithThePngBesideAndReadsBackAsTheRaster)
{
    TBerichtDokument d = VectorDokument();
    TDocRun raster;  // a raster picture after it keeps a name of its own
    raster.kind = rkPicture;
    raster.picture = SamplePng();
    raster.picWidth = raster.picHeight = 300;
    d.AddRun(raster);
    const QString file = Write(d);
    const TDocVectorPicture v = SampleVector();
    // Numbers are given per picture and not per file: the vector picture takes 1 for both its SVG
    // and its PNG, and the raster picture after it gets 2.
    EXPECT_EQ(Member(file, "Pictures/1.svg"), v.Svg());
    EXPECT_EQ(Member(file, "Pictures/1.png"), v.Png());
    EXPECT_EQ(Member(file, "Pictures/2.png"), SamplePng());
    const QByteArray manifest = Member(file, "META-INF/manifest.xml");
    EXPECT_EQ(Count(manifest, "//manifest:file-entry[@manifest:full-path='Pictures/1.svg'][@manifest:media-type='image/svg+xml']"), 1);
    EXPECT_EQ(Count(manifest, "//manifest:file-entry[@manifest:full-path='Pictures/1.png'][@manifest:media-type='image/png']"), 1);
    EXPECT_EQ(Count(manifest, "//manifest:file-entry[@manifest:full-path='Pictures/2.png']"), 1);
    const QByteArray content = Member(file, "content.xml");
    // The SVG first, the PNG as the frame's second image for programs without SVG.
    EXPECT_EQ(Count(content, "//draw:frame[@svg:width='226.75pt'][@svg:height='170.05pt']/draw:image"), 2);
    EXPECT_EQ(Count(content, "//draw:frame/draw:image[1][@xlink:href='Pictures/1.svg']"), 1);
    EXPECT_EQ(Count(content, "//draw:frame/draw:image[2][@xlink:href='Pictures/1.png']"), 1);
    EXPECT_EQ(Count(content, "//draw:frame/draw:image[@xlink:href='Pictures/2.png']"), 1);

    TBerichtDokument back;
    QString error;
    ASSERT_TRUE(ReadOdt(file, back, &error)) << error.toStdString();
    const QList<TDocRun> pictures = PictureRuns(back);
    ASSERT_EQ(pictures.size(), 2);  // one run for the frame of two images
    // The recording does not survive the round trip: the run comes back as a raster picture
    // holding the PNG bytes, with its size on paper unchanged. That is why this test compares the
    // runs and not the dumps.
    EXPECT_FALSE(pictures[0].IsVector());
    EXPECT_EQ(pictures[0].picture, v.Png());
    EXPECT_EQ(pictures[0].picWidth, 4535);
    EXPECT_EQ(pictures[0].picHeight, 3401);
    EXPECT_EQ(pictures[1].picture, SamplePng());
}

TEST_F(OdtTest, CharactersXmlForbidsAreDropped)
{
    TBerichtDokument d;
    // XML 1.0 allows neither U+0001 nor U+FFFF, not even as a character reference. Written out,
    // they would make content.xml unreadable, so the text must come back as plain "ab".
    d.AddText(QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0xFFFF), {});
    TBerichtDokument back;
    ASSERT_TRUE(ReadOdt(Write(d), back));
    EXPECT_EQ(back.PlainText(), QStringLiteral("ab"));
}

TEST_F(OdtTest, HostileOrBrokenPackagesGiveAMessage)
{
    // The paragraph consists of an entity that refers to a local file. The parser has to refuse
    // the document with a message, and no text of that file may reach the paragraph; "root" is a
    // word it would normally contain.
    const QByteArray xxe = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                           "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
                           "<text:p>&e;</text:p></office:text></office:body></office:document-content>";
    TBerichtDokument d;
    QString error;
    EXPECT_FALSE(ParseOdtXml(xxe, {}, d, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(d.PlainText().contains(QStringLiteral("root")));
    // Two more kinds of input that must fail: a tag that never closes, and bytes that are no zip
    // archive at all.
    EXPECT_FALSE(ParseOdtXml("<kaputt", {}, d, &error));
    EXPECT_FALSE(ReadOdtBytes("kein zip", d, &error));

    // A package without content.xml.
    const QString file = dir.filePath(QStringLiteral("leer.odt"));
    int err = 0;
    zip_t* zip = zip_open(file.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    static const char mime[] = "application/vnd.oasis.opendocument.text";
    // The length leaves out the terminating zero. libzip reads the buffer only when the archive is
    // closed and, with the last argument 0, does not free it, so the array has to live until then.
    zip_file_add(zip, "mimetype", zip_source_buffer(zip, mime, sizeof mime - 1, 0), 0);
    // Closing is what writes the archive to disk, so it must come before the file is read.
    zip_close(zip);
    EXPECT_FALSE(ReadOdt(file, d, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("content.xml")));
}

TEST_F(OdtTest, PandocReadsTheFileAsTheExpectedText)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    // pandoc is an optional tool, so a machine without it reports the test as skipped and not as
    // failed.
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    QProcess p;
    p.start(pandoc, {QStringLiteral("-f"), QStringLiteral("odt"), QStringLiteral("-t"), QStringLiteral("plain"), Write(SampleDokument())});
    // Also false when the process could not be started, so a failed launch ends the test here and
    // not in the text checks.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Überschrift")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nach dem Umbruch")));
    EXPECT_TRUE(text.contains(QStringLiteral("verbunden")));
}

} // namespace
