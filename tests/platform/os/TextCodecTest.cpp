#include "platform/os/TextCodec.h"

#include "platform/os/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextCodec, DecodesWindows1252WhereTheBytesAreNoUtf8)
{
    const char raw[] = "Fl\xe4" "che \x80 \x84gro\xdf\x93";
    const QByteArray ansi(raw, sizeof(raw) - 1);
    EXPECT_FALSE(IsValidUtf8(ansi));
    EXPECT_EQ(DecodeTextAuto(ansi), QString::fromUtf8("Fläche € „groß“"));
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("Fläche € „groß“")), ansi);
}

TEST(TextCodec, PrefersUtf8AndDropsItsByteOrderMark)
{
    EXPECT_EQ(DecodeTextAuto(QByteArray("\xEF\xBB\xBF" "Fläche")), QString::fromUtf8("Fläche"));
    EXPECT_EQ(DecodeTextAuto(QByteArray("Fläche €")), QString::fromUtf8("Fläche €"));
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("λ=0,04")), QByteArray("?=0,04"));
}

namespace {

QByteArray convertedBytes(const QByteArray& content)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Bericht.sel"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    ConvertFileToUtf8(file, file);
    QFile r(file);
    EXPECT_TRUE(r.open(QIODevice::ReadOnly));
    return r.readAll();
}

} // namespace

TEST(ConvertFileToUtf8, WritesUtf8WithByteOrderMarkAndCrLfWhateverTheSource)
{
    struct Case {
        QByteArray source;
        QByteArray expected;
    };
    const QByteArray bom("\xEF\xBB\xBF");
    const Case cases[] = {
        {QByteArray("W\xe4rme"), bom + QByteArray("W\xc3\xa4rme\r\n")},               // ANSI, last line without end
        {bom + QByteArray("W\xc3\xa4rme\nzwei\r\n"), bom + QByteArray("W\xc3\xa4rme\r\nzwei\r\n")},
        {QByteArray(), bom},                                                            // empty: the mark only
        {QByteArray("\xFF\xFE" "A\0\xE4\0", 6), bom + QByteArray("A\xc3\xa4\r\n")},    // UTF-16 LE
        {QByteArray("eins\r\n\r\nzwei\rdrei"), bom + QByteArray("eins\r\n\r\nzwei\r\ndrei\r\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertedBytes(c.source), c.expected) << c.source.toHex().constData();
}

TEST(ConvertFileToUtf8, AMissingSourceRaisesAFileErrorAndWritesNothing)
{
    QTemporaryDir dir;
    EXPECT_THROW(ConvertFileToUtf8(dir.filePath(QStringLiteral("fehlt.sel")), dir.filePath(QStringLiteral("neu.sel"))),
                 EFileError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("neu.sel"))));
}
