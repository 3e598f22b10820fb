#include "platform/os/Errors.h"
#include "platform/os/FormatText.h"
#include "platform/os/Numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatTextTest, EachConversionWithGermanSeparators)
{
    struct TCase {
        const char* format;
        TFmtArgs args;
        const char* expected;
    };
    const TCase cases[] = {
        {"%s kWh", {FmtArg("Heizung")}, "Heizung kWh"},
        {"%d", {FmtArg(-42)}, "-42"},
        {"%.d", {FmtArg(7)}, "7"},
        {"%.3d", {FmtArg(7)}, "007"},
        {"%.2n", {FmtArg(1234567.891)}, "1.234.567,89"},
        {"%.0n", {FmtArg(999.5)}, "1.000"},
        {"%.1n", {FmtArg(-1234.56)}, "-1.234,6"},
        {"%.2f", {FmtArg(1234.5)}, "1234,50"},
        {"%.1f", {FmtArg(2.25)}, "2,3"},
        {"%.2f", {FmtArg(2.675)}, "2,68"},
        {"%.2f", {FmtArg(-9.995)}, "-10,00"},
        {"%.0f", {FmtArg(0.5)}, "1"},
        {"%.3f", {FmtArg(1e-7)}, "0,000"},
        {"%.2n", {FmtArg(1e15)}, "1.000.000.000.000.000,00"},
        {"%1.3f", {FmtArg(0.0004)}, "0,000"},
        {"%1.1f", {FmtArg(-0.04)}, "0,0"},
        {"%.3g", {FmtArg(0.012345)}, "0,0123"},
        {"%1.4g", {FmtArg(12345678.0)}, "1,235E+7"},
        {"%.4g", {FmtArg(2.5)}, "2,5"},
        {"%5d|%-5s|", {FmtArg(12), FmtArg("ab")}, "   12|ab   |"},
        {"100 %% von %s", {FmtArg("x")}, "100 % von x"},
        {"%e", {FmtArg(1500.0)}, "1,50000000000000E+003"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatText(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.expected)) << c.format;
    EXPECT_EQ(FormatText(QStringLiteral("%.2f"), {FmtArg(1.5)}, {QLatin1Char('.'), QLatin1Char(',')}), QStringLiteral("1.50"));
}

TEST(FormatTextTest, WrongArgumentKindsAndMissingArgumentsRaise)
{
    EXPECT_THROW(FormatText(QStringLiteral("%d"), {FmtArg(1.5)}), EConvertError);
    EXPECT_THROW(FormatText(QStringLiteral("%f"), {FmtArg(1)}), EConvertError);
    EXPECT_THROW(FormatText(QStringLiteral("%s"), {FmtArg(1)}), EConvertError);
    EXPECT_THROW(FormatText(QStringLiteral("%s %s"), {FmtArg("a")}), EConvertError);
    EXPECT_THROW(FormatText(QStringLiteral("%q"), {FmtArg("a")}), EConvertError);
    EXPECT_THROW(FormatText(QStringLiteral("50%"), {}), EConvertError);
}

TEST(FormatTextTest, TheCheckedFormTellsInsteadOfRaisingAndUserTextIsNoFormat)
{
    QString result, error;
    EXPECT_FALSE(FormatChecked(QStringLiteral("%d"), {FmtArg("x")}, {}, result, &error));
    EXPECT_EQ(error, QStringLiteral("Format '%d' ungültig oder nicht kompatibel mit Argument"));
    // A user's text passed as an argument keeps its percent signs.
    EXPECT_EQ(FormatText(QStringLiteral("%s"), {FmtArg("100 %d %s")}), QStringLiteral("100 %d %s"));
    QList<std::pair<int, int>> ranges;
    FormatText(QStringLiteral("a%sb%dc"), {FmtArg("xy"), FmtArg(5)}, {}, &ranges);
    EXPECT_EQ(ranges, (QList<std::pair<int, int>>{{1, 2}, {4, 1}}));
}

} // namespace

// Every number conversion of a line shows a figure not computed as "–", never as 0, and notes it.
TEST(FormatTextTest, AFigureNotComputedReadsAsTheDashInEveryNumberConversion)
{
    const double mark = NotComputed(QStringLiteral("Q_w,b"), QStringLiteral("Standardwert fehlt: Uebergabe.adb, Zeile 3"));
    TMissingFigures seen;
    for (const char* format : {"%.1f", "%.0n", "%g", "%e", "%8.2f"})
        EXPECT_EQ(FormatText(QString::fromLatin1(format), {mark}).trimmed(), NotComputedText()) << format;
    EXPECT_EQ(FormatText(QStringLiteral("%.1f kWh/a und %.1f kWh/a"), {mark, 0.0}),
              NotComputedText() + QStringLiteral(" kWh/a und 0,0 kWh/a"));
    ASSERT_EQ(seen.List().size(), 1);
    EXPECT_EQ(seen.List()[0].Wert, QStringLiteral("Q_w,b"));
}
