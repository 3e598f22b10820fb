#include "platform/widgets/BauteilClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

TEST(BauteilClipboard, TextIsStoredAsUtf16LittleEndianWithoutTerminatorOrByteOrderMark)
{
    const QString text = QStringLiteral("{\"Schicht\":\"Ä€\"}");
    const QByteArray bytes = EncodeBauteilClipboardData(text);
    EXPECT_EQ(bytes.size(), text.size() * 2);
    EXPECT_EQ(bytes.left(2), QByteArray("{\0", 2));
    EXPECT_EQ(bytes.right(4), QByteArray("\"\0}\0", 4));
    EXPECT_EQ(bytes.mid(24, 2), QByteArray("\xC4\x00", 2));  // Ä
    EXPECT_EQ(bytes.mid(26, 2), QByteArray("\xAC\x20", 2));  // €
    EXPECT_EQ(DecodeBauteilClipboardData(bytes), text);
}

TEST(BauteilClipboard, ARoundedUpBlockLosesItsTrailingZerosAndAnOddByte)
{
    QByteArray bytes = EncodeBauteilClipboardData(QStringLiteral("AB"));
    bytes.append(QByteArray(6, '\0'));
    bytes.append('\x01');
    EXPECT_EQ(DecodeBauteilClipboardData(bytes), QStringLiteral("AB"));
    EXPECT_EQ(DecodeBauteilClipboardData(QByteArray()), QString());
}

TEST(BauteilClipboard, DataAboveTheCapAreNotRead)
{
    const QByteArray atCap = EncodeBauteilClipboardData(QString(MaxBauteilClipboardBytes / 2, QLatin1Char('x')));
    EXPECT_EQ(DecodeBauteilClipboardData(atCap).size(), MaxBauteilClipboardBytes / 2);
    EXPECT_EQ(DecodeBauteilClipboardData(atCap + QByteArray(2, 'x')), QString());
}

TEST(BauteilClipboard, CopyThenPasteGivesTheSameTextAndPlainTextGivesNothing)
{
    AddBauteilDataToClipboard(QStringLiteral("[{\"Dicke\":240}]"));
    EXPECT_EQ(GetBauteilDataFromClipboard(), QStringLiteral("[{\"Dicke\":240}]"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText());

    QGuiApplication::clipboard()->setText(QStringLiteral("fremder Text"));
    EXPECT_EQ(GetBauteilDataFromClipboard(), QString());
}

} // namespace
