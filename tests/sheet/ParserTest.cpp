/*
 * Runs formulas through TMathParser and compares value, error kind, error position and the
 * callbacks made on the way. A formula goes in by SetParseString, Parse does the work, and the
 * result is read from the parser's accessors afterwards. Two kinds of failure are kept apart: a
 * syntax error has a code and a position and raises OnParseError, while a math error only sets a
 * flag and lets the scan go on. One parser object serves many formulas in turn, so the tests also
 * show that nothing is carried over from the run before.
 */
#include "sheet/Parser.h"

#include "platform/os/Numbers.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

enum TExpect { Value, Math, Syntax };

// One row of the formula table. Which of the last three members count depends on expect; the
// helpers below fill the others with 0.
struct TCase {
    const char* formula;
    TExpect expect;
    long double value; // Value
    int code;          // Syntax: error code; the position follows
    int position;
};

TCase V(const char* f, long double v) { return {f, Value, v, 0, 0}; }
TCase M(const char* f) { return {f, Math, 0, 0, 0}; }
TCase S(const char* f, int code, int position) { return {f, Syntax, 0, code, position}; }

// Known names of the test handler: x = 2, Breite = 3.
struct TParserFixture {
    TMathParser parser;
    QStringList asked;
    QList<int> errorEvents;

    TParserFixture()
    {
        // An unknown name leaves found as it came in, so the parser has to pass it in as false.
        // Both handlers capture this, which means a fixture must not be copied or moved.
        parser.OnGetVar = [this](TMathParser&, const QString& name, long double& value, bool& found) {
            asked << name;
            if (name == QLatin1String("x")) {
                value = 2;
                found = true;
            } else if (name == QLatin1String("Breite")) {
                value = 3;
                found = true;
            }
        };
        parser.OnParseError = [this](TMathParser&, int code) { errorEvents << code; };
    }

    void Run(const QString& formula)
    {
        // The logs are emptied before each run, so they describe the latest formula alone.
        asked.clear();
        errorEvents.clear();
        parser.SetParseString(formula);
        parser.Parse();
    }
};

// nested(2) gives "((7))".
QString nested(int pairs)
{
    return QString(pairs, QLatin1Char('(')) + QLatin1Char('7') + QString(pairs, QLatin1Char(')'));
}

} // namespace

TEST(MathParser, FormulaTable)
{
    // The program's separator is the comma, as for every user; formulas still use the point.
    TDecimalSeparatorScope comma(QLatin1Char(','));
    // Positions count from 1. "2 3" stops at 3, the stray digit, but "2*foo" at 6, because the
    // whole name is read before it proves unknown. Code 3 means an operand is missing or unknown,
    // 4 something left over after a complete expression, 5 a function without its opening
    // parenthesis, 6 a closing one missing. An exponent takes at most four digits, so "2E12345"
    // stops at the 5 in position 7. Powers group from the right, 2^(3^2) = 512, and a base that is
    // zero or negative is a math error.
    const TCase cases[] = {
        // precedence and associativity
        V("2+3*4", 14), V("(2+3)*4", 20), V("10-4-3", 3), V("8/4/2", 1), V("2^3^2", 512),
        V("2*3^2", 18), V("-3+1", -2), V(" 1 + 2 ", 3),
        // unary minus, powers of negatives
        V("2^-1", 0.5), V("2*-3", -6), V("2--3", 5), V("-(-2)", 2), V("-x", -2), V("(-2)*(-2)", 4),
        M("-2^2"), M("(-2)^2"), M("0^2"), M("10^5000"),
        S("--2", 3, 2), S("2*--3", 3, 4), S("-!", 3, 2),
        // functions: angles in degrees, ROUND to the even neighbour
        V("sin(30)", 0.5), V("COS(60)", 0.5), V("ATAN(1)", 45), V("log(1000)", 3), V("ln(exp(2))", 2),
        V("SQRT(16)", 4), V("sqr(-3)", 9), V("abs(-2.5)", 2.5), V("TRUNC(-2.7)", -2), V("Round(2.5)", 2),
        V("ROUND(3.5)", 4), V("ROUND(-2.5)", -2), V("SQRT(ABS(-4))+1", 3),
        M("LN(0)"), M("LOG(-1)"), M("SQRT(-1)"), M("ROUND(2E9)"), M("TRUNC(-2E9)"), M("EXP(12000)"),
        M("SIN(1E19)"),
        S("SQRT 4", 5, 6), S("sqrt", 5, 5), S("SQRT(4", 6, 7), S("SQRT(4,5)", 6, 7), S("SQRT()", 3, 6),
        // an identifier that only begins with a function name is a variable
        S("SQRTX(4)", 3, 6), S("LOGX", 3, 5),
        // numbers
        V(".5+1", 1.5), V("5.", 5), V("2E3", 2000), V("2e+3", 2000), V("1.5E-2", 0.015), V("x*Breite", 6),
        M("2E"), M("3e+"), M("2E3+2E"),
        S("1.2.3", 4, 4), S("1,5", 4, 2), S(".", 3, 1), S("2 3", 4, 3), S("2(3)", 4, 2), S("2x", 4, 2),
        S("2E12345", 4, 7),
        // other syntax errors
        S("", 3, 1), S("   ", 3, 4), S("(2", 6, 3), S("2)", 4, 2), S("2+", 3, 3), S("2*foo", 3, 6),
        S("2\t+1", 4, 2), S("2;3", 4, 2), S("Fl\xc3\xa4" "che", 3, 3), S("(1+2))", 4, 6),
        S("2!", 4, 2), S("(2 3)", 6, 4),
        // arithmetic errors, also the ones the scan reaches past
        M("3/0"), M("!"), M("2+!"), M("(!)"), M("1E4000*1E4000"),
    };

    TParserFixture f;
    for (const TCase& c : cases) {
        const QString formula = QString::fromUtf8(c.formula);
        // Names the formula in a failure message, which would otherwise show only the loop's line.
        SCOPED_TRACE(formula.toStdString());
        f.Run(formula);
        switch (c.expect) {
        case Value:
            // Leaves the whole test at the first formula that fails to evaluate, so later rows are
            // not run then.
            ASSERT_FALSE(f.parser.ParseError());
            // The tolerance grows with the expected value but never falls below 1e-12: for 2000 it
            // is 2e-9.
            EXPECT_NEAR(static_cast<double>(f.parser.ParseValue()), static_cast<double>(c.value),
                        1e-12 * std::max(1.0, std::fabs(static_cast<double>(c.value))));
            EXPECT_TRUE(f.errorEvents.isEmpty());
            break;
        case Math:
            EXPECT_TRUE(f.parser.ParseError());
            // Code 0 next to ParseError is what tells a math error from a syntax error. No event
            // is raised for it, and the value reads 0, not a partial result.
            EXPECT_EQ(f.parser.TokenError(), 0);
            EXPECT_TRUE(f.parser.MathError());
            EXPECT_EQ(f.parser.ParseValue(), 0);
            EXPECT_TRUE(f.errorEvents.isEmpty());
            break;
        case Syntax:
            EXPECT_TRUE(f.parser.ParseError());
            EXPECT_EQ(f.parser.TokenError(), c.code);
            EXPECT_EQ(f.parser.Position(), c.position);
            EXPECT_EQ(f.parser.ParseValue(), 0);
            // Comparing the whole list also proves that the event came exactly once.
            EXPECT_EQ(f.errorEvents, QList<int>{c.code});
            break;
        }
    }
}

TEST(MathParser, AMathErrorDoesNotStopTheScan)
{
    TParserFixture f;
    // Both errors are reported together: the division by zero sets the math flag, then the scan
    // reaches the parenthesis at position 5, where an operand is due.
    f.Run(QStringLiteral("3/0+)"));
    EXPECT_TRUE(f.parser.MathError());
    EXPECT_EQ(f.parser.TokenError(), 3);
    EXPECT_EQ(f.parser.Position(), 5);
    EXPECT_EQ(f.errorEvents, QList<int>{3});
    // The identifier behind the error is still asked for.
    f.Run(QStringLiteral("LN(0)*Breite"));
    EXPECT_TRUE(f.parser.ParseError());
    EXPECT_EQ(f.asked, QStringList{QStringLiteral("Breite")});
}

TEST(MathParser, NestingLimitOfTheStack)
{
    TParserFixture f;
    f.Run(nested(28));
    ASSERT_FALSE(f.parser.ParseError());
    EXPECT_EQ(f.parser.ParseValue(), 7);
    f.Run(nested(29));
    EXPECT_TRUE(f.parser.ParseError());
    EXPECT_EQ(f.parser.TokenError(), 1);
    // The 29 opening parentheses and the 7 fill positions 1 to 30, so 31 is the first closing one.
    EXPECT_EQ(f.parser.Position(), 31); // the closing parenthesis that found no room
    EXPECT_EQ(f.errorEvents, QList<int>{1});
    // Pending right-associative powers fill the stack as well.
    QString powers = QStringLiteral("1");
    // No power can be worked out before the one to its right, so all fourteen wait on the stack
    // until the end. The fifteenth, added below, is one too many.
    for (int i = 0; i < 14; ++i)
        powers += QStringLiteral("^1");
    f.Run(powers);
    EXPECT_FALSE(f.parser.ParseError());
    f.Run(powers + QStringLiteral("^1"));
    EXPECT_EQ(f.parser.TokenError(), 1);
}

TEST(MathParser, OnGetVarIsAskedOncePerIdentifierInReadingOrderAsTyped)
{
    TParserFixture f;
    f.Run(QStringLiteral("x*SQRT(Breite)+x+Sin(0)"));
    ASSERT_FALSE(f.parser.ParseError());
    // x * SQRT(3) + x + 0 with x = 2. Function names are resolved inside the parser, so neither
    // SQRT nor Sin appears in the list of names asked for.
    EXPECT_NEAR(static_cast<double>(f.parser.ParseValue()), 2 * std::sqrt(3.0) + 2, 1e-12);
    EXPECT_EQ(f.asked, (QStringList{QStringLiteral("x"), QStringLiteral("Breite"), QStringLiteral("x")}));
    // Case is kept: "X" is not "x" for this handler.
    f.Run(QStringLiteral("X+1"));
    EXPECT_EQ(f.asked, QStringList{QStringLiteral("X")});
    EXPECT_EQ(f.parser.TokenError(), 3);
    EXPECT_EQ(f.parser.Position(), 2);
}

TEST(MathParser, WithoutHandlerEveryIdentifierIsUnknown)
{
    TMathParser parser;
    parser.SetParseString(QStringLiteral("a+1"));
    parser.Parse();
    EXPECT_TRUE(parser.ParseError());
    EXPECT_EQ(parser.TokenError(), 3);
    EXPECT_EQ(parser.Position(), 2);
    // The same object has to work again after a failure, with the old error code cleared.
    parser.SetParseString(QStringLiteral("1+1"));
    parser.Parse();
    EXPECT_FALSE(parser.ParseError());
    EXPECT_EQ(parser.ParseValue(), 2);
    EXPECT_EQ(parser.TokenError(), 0);
}

TEST(MathParser, ALongNumberIsConvertedWhole)
{
    TParserFixture f;
    // A 1 with 85 zeros divided by 1E85 is 1. A number cut off after a fixed count of digits would
    // miss by whole powers of ten.
    f.Run(QStringLiteral("1") + QString(85, QLatin1Char('0')) + QStringLiteral("/1E85"));
    ASSERT_FALSE(f.parser.ParseError());
    EXPECT_NEAR(static_cast<double>(f.parser.ParseValue()), 1.0, 1e-15);
    // The digits that count may also come late: 5 in the 91st decimal place times 1E90 is 0.5.
    f.Run(QStringLiteral("0.") + QString(90, QLatin1Char('0')) + QStringLiteral("5E90"));
    ASSERT_FALSE(f.parser.ParseError());
    EXPECT_NEAR(static_cast<double>(f.parser.ParseValue()), 0.5, 1e-15);
}
