/*
 * Checks the reader of old containers against bytes the tests build themselves.
 * WriteTestLegacyContainer packs pairs of name and bytes, TTestLegacyContainer::FromBytes parses
 * them again, and Ver supplies the record that FormatNumber and Kind decode. The second test
 * damages good bytes at chosen offsets and expects an EFileError naming the cause.
 */
#include "exchange/LegacyContainer.h"

#include "model/PrjVerInfo.h"
#include "platform/os/Errors.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A packed "VER" record (test data): format number and kind at their offsets.
QByteArray Ver(int version, TPrjMode mode)
{
    QByteArray v(PackedPrjVerInfoSize, '\0');
    // The number takes bytes 138 to 141 in little-endian order on any host, so the kind follows
    // directly at 142.
    qToLittleEndian<qint32>(version, v.data() + 138);
    v[142] = char(mode);
    return v;
}

TEST(LegacyContainer, StreamsComeBackByNameSortedAndAMissingOneReadsEmpty)
{
    // The names are given out of alphabetical order, so the sorted list below differs from the
    // order of writing.
    const QByteArray bytes = WriteTestLegacyContainer(
        {{QStringLiteral("VER"), Ver(2200, prjNWG)}, {QStringLiteral("INI"), QByteArray("[VARIANTEN]\r\n")},
         {QStringLiteral("Z0"), QByteArray()}, {QStringLiteral("BILD3"), QByteArray(1000, '\xFF')}});
    const auto c = TTestLegacyContainer::FromBytes(bytes);
    EXPECT_EQ(c->StreamList(),
              (QStringList{QStringLiteral("BILD3"), QStringLiteral("INI"), QStringLiteral("VER"), QStringLiteral("Z0")}));
    // An empty stream and a missing one both read as empty bytes; HasStream tells them apart.
    EXPECT_TRUE(c->HasStream(QStringLiteral("Z0")));
    EXPECT_FALSE(c->HasStream(QStringLiteral("QNG0")));
    EXPECT_EQ(c->ReadStream(QStringLiteral("QNG0")), QByteArray());
    EXPECT_EQ(c->ReadStream(QStringLiteral("BILD3")).size(), 1000);
    EXPECT_EQ(c->FormatNumber(), 2200);
    EXPECT_EQ(c->Kind(), prjNWG);
}

TEST(LegacyContainer, DamagedContainersAreRefusedWithTheirMessage)
{
    const QByteArray good =
        WriteTestLegacyContainer({{QStringLiteral("VER"), Ver(2500, prjWG)}, {QStringLiteral("PRJ"), QByteArray("ID\r\n1\r\n")}});
    QByteArray longName = good;
    longName[12] = char(255);  // the first name's length byte
    QByteArray manyStreams = good;
    // The stream count fills bytes 8 to 11, just before the first name's length byte at 12.
    qToLittleEndian<quint32>(100000, manyStreams.data() + 8);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"ZIP", QByteArray("PK\x03\x04"), "Kennung"},
        {"leer", TTestLegacyContainer::Signature, "Zahl der Datenströme"},
        {"abgeschnitten", good.left(good.size() - 3), "\"PRJ\" ist abgeschnitten"},
        {"Namenslänge 255", longName, "Namenslänge 255"},
        {"zu viele", manyStreams, "zu viele Datenströme"},
        {"doppelt", WriteTestLegacyContainer({{QStringLiteral("VER"), {}}, {QStringLiteral("VER"), {}}}), "doppelt"},
        {"Rest", good + "x", "weitere Bytes"},
    };
    for (const auto& c : cases) {
        try {
            // The result is dropped because reaching the next line is already the failure;
            // ADD_FAILURE lets the remaining cases run.
            TTestLegacyContainer::FromBytes(c.bytes);
            ADD_FAILURE() << c.name << ": read";
        } catch (const EFileError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << c.name << ": " << e.Message().toStdString();
        }
    }
    // A short or missing "VER" gives the message, not a read beyond the bytes.
    const auto shortVer = TTestLegacyContainer::FromBytes(WriteTestLegacyContainer({{QStringLiteral("VER"), QByteArray(150, 'x')}}));
    // 150 bytes do cover offsets 138 to 142, yet the short record must be refused. FromBytes
    // accepts it, so the error comes when the record is asked for.
    EXPECT_THROW(shortVer->FormatNumber(), EFileError);
    const auto noVer = TTestLegacyContainer::FromBytes(WriteTestLegacyContainer({}));
    EXPECT_THROW(noVer->Kind(), EFileError);
}

} // namespace
