#include "../SampleDokument.h"
#include "report/rtf/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RtfWriterTest, ADocumentWithEveryElementReadsBackEqual)
{
    const TBerichtDokument d = SampleDokument();
    const QByteArray rtf = WriteRtf(d);
    TBerichtDokument back;
    QString error;
    ASSERT_TRUE(ReadRtfDocument(rtf, back, &error)) << error.toStdString();
    EXPECT_EQ(back.Dump().toStdString(), d.Dump().toStdString());
}

TEST(RtfWriterTest, IndentsAndCellsSpanningRowsReadBackEqual)
{
    const TBerichtDokument d = MergedDokument();
    const QByteArray rtf = WriteRtf(d);
    for (const char* word : {"\\li567", "\\ri283", "\\fi-360", "\\clmgf\\clvmgf", "\\clmrg\\clvmrg", "\\clvmrg"})
        EXPECT_TRUE(rtf.contains(word)) << word;
    TBerichtDokument back;
    QString error;
    ASSERT_TRUE(ReadRtfDocument(rtf, back, &error)) << error.toStdString();
    EXPECT_EQ(back.Dump().toStdString(), d.Dump().toStdString());
    EXPECT_TRUE(back.Dump().contains(QStringLiteral("CELL 0,0 span=2 rows=2")));
    // The table's name with its umlaut (a name is text like any other).
    EXPECT_EQ(back.FindTable(QStringLiteral("Flächen")), 1);
    EXPECT_EQ(back.PlainText(), QStringLiteral("Eingerückt\ngroß|\nhoch\nunten|\nEnde"));
}

TEST(RtfWriterTest, PicturesBesideTheTextAreShapesAndReadBackInTheirPlace)
{
    const TBerichtDokument d = PicturePositionsDokument();
    const QByteArray rtf = WriteRtf(d);
    EXPECT_EQ(rtf.count("{\\shp{\\*\\shpinst"), 4);
    for (const char* word : {"\\shpbxcolumn\\shpbypara\\shpwr2\\shpwrk3", "\\shpbxcolumn\\shpbypara\\shpwr2\\shpwrk0",
                             "\\shpbxpage\\shpbypage\\shpwr1", "\\shpbxpage\\shpbypage\\shpwr2\\shpwrk0", "{\\sn pib}"})
        EXPECT_TRUE(rtf.contains(word)) << word;
    TBerichtDokument back;
    QString error;
    ASSERT_TRUE(ReadRtfDocument(rtf, back, &error)) << error.toStdString();
    EXPECT_EQ(back.Dump().toStdString(), d.Dump().toStdString());

    // A shape as a word processor writes it: its other properties, its drawing for readers without
    // shapes and a text box are no text of ours; a shape in a skipped part is not read.
    const QByteArray hex = SamplePng().toHex();
    const QByteArray foreign = "{\\rtf1\\ansi Vor {\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright1440\\shpbottom1080"
                               "\\shpbxmargin\\shpbypage\\shpwr3\\shpz0{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn wzName}{\\sv Bild 1}}"
                               "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picwgoal1440\\pichgoal1080 " + hex + "}}}"
                               "{\\shptxt Kasten}}{\\shprslt{\\pict\\pngblip " + hex + "}}} nach"
                               "{\\*\\old{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " + hex + "}}}}}}\\par}";
    ASSERT_TRUE(ReadRtfDocument(foreign, back, &error)) << error.toStdString();
    ASSERT_EQ(back.body.blocks.size(), 1);
    const TDocParagraph& p = back.body.blocks[0].para;
    EXPECT_EQ(p.Text(), QStringLiteral("Vor  nach"));
    int pictures = 0;
    for (const TDocRun& r : p.runs)
        if (r.kind == rkPicture) {
            ++pictures;
            EXPECT_EQ(r.picPosition, ppSeiteKeinUmbruch);
            EXPECT_EQ(r.picture, SamplePng());
        }
    EXPECT_EQ(pictures, 1);
}

TEST(RtfWriterTest, AVectorPictureIsWrittenAsItsPngAndReadBackAsARaster)
{
    const TBerichtDokument d = VectorDokument();
    const QByteArray rtf = WriteRtf(d);
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picwgoal4535\\pichgoal3401\n"));
    TBerichtDokument back;
    QString error;
    ASSERT_TRUE(ReadRtfDocument(rtf, back, &error)) << error.toStdString();
    const QList<TDocRun> pictures = PictureRuns(back);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_FALSE(pictures[0].IsVector());
    EXPECT_FALSE(pictures[0].jpeg);
    EXPECT_EQ(pictures[0].picWidth, 4535);
    EXPECT_EQ(pictures[0].picHeight, 3401);
    EXPECT_EQ(pictures[0].picture, SampleVector().Png());
    EXPECT_EQ(QImage::fromData(pictures[0].picture).size(), QSize(472, 354));
}

TEST(RtfWriterTest, TheOutputIsAsciiWithTheExpectedControlWords)
{
    const QByteArray rtf = WriteRtf(SampleDokument());
    for (const char c : rtf)
        ASSERT_TRUE(uchar(c) < 0x80) << "non-ASCII byte";
    for (const char* word : {"\\paperw11906", "\\paperh16838", "\\margl1000", "\\margr720", "\\margt1008", "\\margb1008",
                             "\\pngblip", "\\picwgoal1440", "\\cellx2268", "\\cellx5670", "\\cellx9638", "\\clmgf", "\\clmrg",
                             "\\trkeep", "PAGEREF _Toc1 \\\\h", "NUMPAGES", "\\tqr\\tx5000", "\\tqdec\\tx7000", "\\tb8000",
                             "\\keepn", "\\pagebb", "\\outlinelevel0", "\\u955?", "{\\*\\bkmkstart _Toc1}", "\\{ged\\u228?mmt\\}"})
        EXPECT_TRUE(rtf.contains(word)) << word;
}

TEST(RtfWriterTest, BrokenOrHostileInputGivesAMessage)
{
    struct TCase {
        const char* what;
        QByteArray rtf;
    };
    const QByteArray deep = "{\\rtf1 " + QByteArray(10000, '{') + "x" + QByteArray(10000, '}') + "}";
    const TCase cases[] = {
        {"no RTF", "Hallo"},
        {"unbalanced", "{\\rtf1 {\\b fett}"},
        {"10000 deep", deep},
        {"huge \\bin", "{\\rtf1 {\\pict\\pngblip\\bin999999999 abc}}"},
        {"negative \\bin", "{\\rtf1 \\bin-5 abc}"},
    };
    for (const TCase& c : cases) {
        TBerichtDokument d;
        QString error;
        EXPECT_FALSE(ReadRtfDocument(c.rtf, d, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

TEST(RtfWriterTest, LinksObjectsAndIncludedFilesAreNeverFollowed)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
        "{\\field{\\*\\fldinst INCLUDEPICTURE \"http://example.invalid/x.png\"}{\\fldrslt Bild}}"
        "{\\field{\\*\\fldinst INCLUDETEXT \"/etc/passwd\"}{\\fldrslt Text}}"
        "{\\field{\\*\\fldinst HYPERLINK \"http://example.invalid\"}{\\fldrslt Link}}"
        "{\\object\\objemb{\\*\\objdata 0102}{\\result Objekt}}"
        "\\'e4\\u8364?\\par}";
    TBerichtDokument d;
    QString error;
    ASSERT_TRUE(ReadRtfDocument(rtf, d, &error)) << error.toStdString();
    EXPECT_EQ(d.PlainText(), QStringLiteral("BildTextLinkä€"));
}

TEST(RtfWriterTest, PandocReadsTheFileAsTheExpectedText)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.rtf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WriteRtf(SampleDokument()));
    f.close();
    QProcess p;
    p.start(pandoc, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"), QStringLiteral("plain"), file});
    ASSERT_TRUE(p.waitForFinished(30000));
    if (p.exitCode() != 0)
        GTEST_SKIP() << "this pandoc reads no RTF";
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Überschrift")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nach dem Umbruch")));
    EXPECT_TRUE(text.contains(QStringLiteral("verbunden")));
}

} // namespace
