#include "platform/cadgeom/QorCommonTools.h"
#include "platform/cadgeom/QorTypes.h"
#include "platform/os/Numbers.h"

#include <gtest/gtest.h>

namespace {

const char* kRoomText =
    "[Room]\n"
    "Name=Büro 1\n"
    "AreaInner=12,5\n"
    "Area=14,25\n"
    "Height=2.5\n"
    "\n"
    "  [Wall10]  \n"
    "Length=9\n"
    "[Wall1]\n"
    "Length=4\n"
    "Flag\n"
    "Count = 7\n"
    "Big=1.234,5\n"
    "Small=0,25\n"
    "Dotted=0.25\n"
    "Empty=\n"
    "Text=abc\n"
    "\n"
    "\r\n"
    "[Fenestration1]\n"
    "Width=1,26\r\n";

TEST(TBIniList, ReadsTheRoomTextBySectionAndKey)
{
    const TBIniList ini{QString::fromUtf8(kRoomText)};
    EXPECT_TRUE(ini.SectionExists("wall10"));  // header with blanks around it, case ignored
    EXPECT_FALSE(ini.SectionExists("Wall2"));
    EXPECT_EQ(ini.ReadInteger("Wall1", "Length", -1), 4);  // not the value of Wall10
    EXPECT_EQ(ini.ReadInteger("Wall10", "Length", -1), 9);
    EXPECT_EQ(ini.ReadString("Room", "name", "?"), QString::fromUtf8("Büro 1"));
    EXPECT_EQ(ini.ReadString("Wall1", "Flag", "?"), "");  // a key without "="
    EXPECT_EQ(ini.ReadString("Wall1", "Missing", "?"), "?");
    EXPECT_EQ(ini.ReadString("Nowhere", "Length", "?"), "?");
    EXPECT_EQ(ini.ReadInteger("Wall1", "Count", -1), 7);  // blanks before "="
    EXPECT_EQ(ini.ReadInteger("Wall1", "Text", -1), -1);
    EXPECT_EQ(ini.ReadInteger("Wall1", "Empty", -1), -1);
    // Section at the end of the text, with a carriage return left on its last line.
    EXPECT_DOUBLE_EQ(ini.ReadDouble("Fenestration1", "Width", 0), 1.26);

    QStringList lines;
    ini.ReadSectionValues("Wall1", lines);  // empty lines skipped, up to the next header
    EXPECT_EQ(lines, QStringList({"Length=4", "Flag", "Count = 7", "Big=1.234,5", "Small=0,25", "Dotted=0.25",
                                  "Empty=", "Text=abc"}));
    ini.ReadSectionValues("Missing", lines);
    EXPECT_TRUE(lines.isEmpty());
}

TEST(TBIniList, KeyIsMatchedWholeNotAsPrefix)
{
    const TBIniList ini{QString::fromUtf8(kRoomText)};
    EXPECT_EQ(ini.ReadString("Room", "Area", "?"), "14,25");
    EXPECT_EQ(ini.ReadString("Room", "AreaInner", "?"), "12,5");
}

TEST(TBIniList, ReadDoubleTakesCommaTextsAndPointTexts)
{
    const TBIniList ini{QString::fromUtf8(kRoomText)};
    const struct {
        const char* key;
        double expected;
    } cases[] = {
        {"Big", 1234.5},   // points are thousands separators next to a comma
        {"Small", 0.25},
        {"Dotted", 0.25},  // without a comma the point is the decimal point
        {"Empty", -1},
        {"Text", -1},
        {"Missing", -1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ini.ReadDouble("Wall1", c.key, -1), c.expected) << c.key;
    EXPECT_DOUBLE_EQ(ini.ReadDouble("Room", "Height", 0), 2.5);
}

TEST(QorTypes, PointHelpers)
{
    EXPECT_EQ(BMMPoint(0.5, 1.5).X, 0);  // halves to even
    EXPECT_EQ(BMMPoint(0.5, 1.5).Y, 2);
    EXPECT_EQ(BMMPoint(2.5, -2.5).X, 2);
    EXPECT_EQ(BMMPoint(2.5, -2.5).Y, -2);
    EXPECT_EQ(DPointToPointMM(DPoint(1.25, -0.5)), QPoint(1250, -500));
    EXPECT_EQ(DPointToPointMM(DPoint(2.4004, 0.0006)), QPoint(2400, 1));
    EXPECT_TRUE(SameBMMPoint(BMMPoint(3, 4), PointToBMMPoint(QPoint(3, 4))));
    EXPECT_EQ(BMMPointToPoint(BMMPoint(-3, 4)), QPoint(-3, 4));
    EXPECT_EQ(QorTrunc(-2.7), -2);
    EXPECT_EQ(QorRound(1e12), 2147483647);

    TBVertex v;
    v.Point = QPoint(1, 2);
    v.LineIdx1 = 5;
    ResetVertex(v);
    EXPECT_EQ(v.Point, QPoint(0, 0));
    EXPECT_EQ(v.LineIdx1, -1);
    EXPECT_EQ(v.PickPoint2Tag, -1);

    TBConfig c;
    SetConfigDefaults(c);
    EXPECT_EQ(c.BrushColor, 0xFFFFFFu);
    EXPECT_EQ(c.ScalePX2MM, 16);
    EXPECT_TRUE(c.Rasterize);
    EXPECT_FALSE(c.GridVisible);
    EXPECT_EQ(c.ColorPPCWindow, 0x40FF00u);
}

TEST(QorCommonTools, SplitText)
{
    const QStringList check{"B"};
    const struct {
        const char* text;
        QChar delimiter;
        const QStringList* check;
        QStringList expected;
    } cases[] = {
        {"1,5;2,5", ';', nullptr, {"1,5", "2,5"}},
        {"a;b;", ';', nullptr, {"a", "b", ""}},
        {"", ';', nullptr, {}},
        {"a\r\nb\r\n", '\r', nullptr, {"a", "b", ""}},
        {"a\r\nb", '\n', nullptr, {"a", "b"}},
        {"a;b;c", ';', &check, {"a", "c"}},  // case ignored
    };
    for (const auto& c : cases) {
        QStringList list{"kept"};
        SplitText(list, QString::fromLatin1(c.text), c.delimiter, c.check);
        EXPECT_EQ(list, QStringList{"kept"} + c.expected) << c.text;
    }
}

TEST(QorCommonTools, SortIntegers)
{
    QList<int> one{7};
    SortIntegers(one, true);
    EXPECT_EQ(one, QList<int>{7});
    QList<int> values{3, -1, 9, 3, 0};
    SortIntegers(values, false);
    EXPECT_EQ(values, (QList<int>{9, 3, 3, 0, -1}));
    SortIntegers(values, true);
    EXPECT_EQ(values, (QList<int>{-1, 0, 3, 3, 9}));
}

TEST(QorCommonTools, CurrencyTextToFloat)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1.234,50 EUR", 1234.5}, {"€", 0}, {"abc", 0}, {"12,5 EURO", 12.5}, {"1.000", 1000}, {" 7 € ", 7}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CurrencyTextToFloat(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(QorCommonTools, FormatThousandsFollowsTheProgramsSeparator)
{
    EXPECT_EQ(FormatThousands(1234567), "1234567");
    SetThousandSeparator('.');
    EXPECT_EQ(FormatThousands(1234567), "1.234.567");
    EXPECT_EQ(FormatThousands(-1234), "-1.234");
    EXPECT_EQ(FormatThousands(999), "999");
    SetThousandSeparator(QChar());
}

TEST(QorCommonTools, SmallHelpers)
{
    EXPECT_EQ(JoinPath("/opt/prog", "lib.txt"), "/opt/prog/lib.txt");
    EXPECT_EQ(JoinPath("/opt/prog/", "lib.txt"), "/opt/prog/lib.txt");
    EXPECT_EQ(JoinPath("", "lib.txt"), "lib.txt");
    EXPECT_EQ(BoolToText(true), "True");
    EXPECT_EQ(BoolToText(false), "False");
    EXPECT_TRUE(SameValueEps(1.0, 1.0 + 9e-6));
    EXPECT_FALSE(SameValueEps(1.0, 1.0 + 2e-5));
    EXPECT_EQ(VarToStrSafe(QVariant()), "");
    EXPECT_EQ(VarToStrSafe(QVariant(2.5)), "2,5");
    EXPECT_EQ(VarToStrSafe(QVariant(QString("  x "))), "x");
    EXPECT_EQ(VarToStrSafe(QVariant::fromValue(QPoint(1, 2))), "");
}

} // namespace
