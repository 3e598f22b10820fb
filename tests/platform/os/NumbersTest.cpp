#include "platform/os/Numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>
#include <stdexcept>

TEST(DecimalSeparator, StartsWithTheCommaOnEveryThread)
{
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
}

TEST(DecimalSeparator, ScopeRestoresThePreviousSeparatorAlsoAfterAnException)
{
    {
        TDecimalSeparatorScope point(QLatin1Char('.'));
        try {
            TDecimalSeparatorScope inner(QLatin1Char(','));
            EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
            throw std::runtime_error("reader failed");
        } catch (const std::runtime_error&) {
        }
        // The inner scope restores the point, not the program default.
        EXPECT_EQ(DecimalSeparator(), QLatin1Char('.'));
    }
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
}

TEST(NumberText, FormatsWithTheCurrentSeparator)
{
    struct Case { double v; int decimals; const char* comma; const char* point; };
    const Case cases[] = {
        {2.5, -1, "2,5", "2.5"},
        {0.1, -1, "0,1", "0.1"},
        {1e20, -1, "1E20", "1E20"},
        {-0.0, -1, "0", "0"},
        {12.34, 1, "12,3", "12.3"},
        {-0.001, 2, "0,00", "0.00"},
        {1234.5, 2, "1234,50", "1234.50"},
    };
    for (const auto& c : cases) {
        auto text = [&] { return c.decimals < 0 ? FloatToStr(c.v) : FormatFloat(c.v, c.decimals); };
        EXPECT_EQ(text(), QString::fromLatin1(c.comma));
        TDecimalSeparatorScope point(QLatin1Char('.'));
        EXPECT_EQ(text(), QString::fromLatin1(c.point));
    }
}

TEST(NumberText, RoundedFormKeepsSignificantDigitsWithoutExponentOrTrailingZeros)
{
    struct Case { double v; const char* comma; };
    const Case cases[] = {
        {0.286682303883242, "0,286682"},
        {1.5, "1,5"},
        {2.0, "2"},
        {1234.56789, "1234,57"},
        {1234567.89, "1234568"},  // whole digits stay
        {-0.035, "-0,035"},
        {0.00012345678, "0,000123457"},
        {9.9999996, "10"},
        {-0.0, "0"},
        {1e-20, "1E-20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrRounded(c.v, 6), QString::fromLatin1(c.comma)) << c.v;
    TDecimalSeparatorScope point(QLatin1Char('.'));
    EXPECT_EQ(FloatToStrRounded(1.5, 6), QStringLiteral("1.5"));
}

TEST(NumberText, ParsesOnlyWithTheCurrentSeparator)
{
    struct Case { const char* text; bool okComma; double value; };
    const Case cases[] = {
        {"2,5", true, 2.5}, {" -3,25 ", true, -3.25}, {"1E3", true, 1000}, {"2.5", false, 0},
        {"", false, 0}, {"abc", false, 0}, {"1,2,3", false, 0}, {"inf", false, 0}, {"nan", false, 0},
        {",5", true, 0.5}, {"5,", true, 5}, {"+1,5", true, 1.5}, {"1E400", false, 0}, {"-", false, 0},
    };
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(TryStrToFloat(QString::fromLatin1(c.text), v), c.okComma) << c.text;
        if (c.okComma) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    TDecimalSeparatorScope point(QLatin1Char('.'));
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("2.5"), v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("2,5"), v));
    // Longer than any number the program writes: still read, not cut off.
    const QString longText = QStringLiteral("1") + QString(150, QLatin1Char('0')) + QStringLiteral(".5");
    EXPECT_TRUE(TryStrToFloat(longText, v));
    EXPECT_DOUBLE_EQ(v, 1e150);
}

TEST(NumberText, NeutralFormReadsBackExactly)
{
    for (double d : {0.1, 1.0 / 3.0, -0.0, 1e-300, 123456789.125, 0.30000000000000004}) {
        double back = 1;
        ASSERT_TRUE(TryStrToFloatNeutral(FloatToStrNeutral(d), back)) << FloatToStrNeutral(d).toStdString();
        EXPECT_EQ(back, d);
        EXPECT_EQ(std::signbit(back), std::signbit(d));
    }
    EXPECT_EQ(FloatToStrNeutral(0.1), QStringLiteral("0.1"));
}

TEST(NumberText, GroupsThousandsOnlyWhenTheSettingAsks)
{
    EXPECT_EQ(FormatFloatGrouped(1234567.891, 2), QStringLiteral("1234567,89"));
    SetThousandSeparator(QLatin1Char('.'));
    EXPECT_EQ(FormatFloatGrouped(1234567.891, 2), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(FormatFloatGrouped(-123.0, 0), QStringLiteral("-123"));
    EXPECT_EQ(FormatFloatGrouped(-1234.0, 0), QStringLiteral("-1.234"));
    SetThousandSeparator(QChar());
}

// A figure the program did not compute is a marked NaN: every number text shows "–", arithmetic
// keeps the mark, and a scope collects what the texts showed; a real 0 stays "0".
TEST(NotComputed, EveryNumberTextShowsTheDashAndTheScopeNamesTheFigure)
{
    const float light = NotComputed(QStringLiteral("Endenergie Beleuchtung"), QStringLiteral("keine Berechnungsmethode"));
    const float boiler =
        NotComputed(QStringLiteral("Erzeugerverluste"), QStringLiteral("keine Berechnungsmethode für Brennwertkessel"));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(light),
              std::bit_cast<std::uint32_t>(
                  NotComputed(QStringLiteral("Endenergie Beleuchtung"), QStringLiteral("keine Berechnungsmethode"))))
        << "the same figure and reason give the same mark";
    EXPECT_FALSE(IsComputed(light));
    EXPECT_TRUE(IsNotComputedMark(light));
    EXPECT_TRUE(IsNotComputedMark(double(boiler) + 5.0)) << "the mark survives arithmetic and widening";
    EXPECT_FALSE(IsNotComputedMark(std::nan(""))) << "a bare NaN is a failed balance, no mark";
    EXPECT_FALSE(IsNotComputedMark(0.0));

    const QString dash = NotComputedText();
    TMissingFigures seen;
    EXPECT_EQ(FormatFloat(light, 1), dash);
    EXPECT_EQ(FormatFloatGrouped(light, 0), dash);
    EXPECT_EQ(FloatToStr(light), dash);
    EXPECT_EQ(FloatToStrRounded(double(boiler) * 2, 3), dash);
    EXPECT_EQ(FormatFloat(0.0, 1), QStringLiteral("0,0"));
    {
        TMissingFigures inner;
        EXPECT_EQ(FormatFloat(light, 2), dash);
        EXPECT_EQ(inner.List().size(), 1);
    }
    ASSERT_EQ(seen.List().size(), 2);
    EXPECT_EQ(seen.List()[0].Text(), QStringLiteral("Endenergie Beleuchtung: keine Berechnungsmethode"));
    EXPECT_EQ(seen.List()[1].Grund, QStringLiteral("keine Berechnungsmethode für Brennwertkessel"));
}
