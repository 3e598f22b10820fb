/*
 * Covers the parameter list and the parser that uses it. UpdateParameterList pairs catalogue lines
 * with memo lines by place and produces entries of the form name=value. TProjektParser then
 * resolves a name in a formula as Pi, as one of the row's values or as an entry of that list, and
 * reports syntax errors as a hint through the message sink.
 */
#include "sheet/ProjektParser.h"

#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Collects messages for the lifetime of the object. The sink captures this, so the destructor must
// take it out again, or the next message would write into a dead object.
struct TMessages {
    QList<QPair<int, QString>> lines;
    TMessages() { SetMOutSink([this](int level, const QString& line) { lines.append({level, line}); }); }
    ~TMessages() { SetMOutSink({}); }
};

// Without ok a failed evaluation cannot be told from a result by the return value, so tests that
// expect failure pass it.
double eval(TProjektParser& p, const char* formula, bool* ok = nullptr)
{
    long double v = 0;
    const bool good = p.Evaluate(QString::fromUtf8(formula), v);
    if (ok)
        *ok = good;
    return static_cast<double>(v);
}

} // namespace

TEST(ParameterList, OneEntryPerCatalogueLineWithTheMemoLineOfTheSamePlace)
{
    // A line reads label=name;unit. Blanks around the name are dropped and the unit may be absent.
    // A line without an equals sign still yields an entry, "=", because leaving it out would shift
    // the values of the lines after it.
    const QStringList catalogue = {QStringLiteral("Gebäudebreite=b1;m"), QStringLiteral("Länge=a1;m"),
                                   QStringLiteral("Höhe = h1 ;m"), QStringLiteral("ohne Einheit=e"),
                                   QStringLiteral("kaputt")};
    EXPECT_EQ(UpdateParameterList(catalogue, QStringLiteral("12,5\r\n8\r\n2,75\r\n")),
              (QStringList{QStringLiteral("b1=12,5"), QStringLiteral("a1=8"), QStringLiteral("h1=2,75"),
                           QStringLiteral("e="), QStringLiteral("=")}));
    EXPECT_EQ(UpdateParameterList(catalogue, QString()).size(), 5);
}

TEST(ParameterList, TheShippedCatalogueNamesTheGeometryDimensions)
{
    const QStringList list = UpdateParameterList(QStringLiteral("10\n20"));
    ASSERT_EQ(list.size(), 17);
    EXPECT_EQ(list.first(), QStringLiteral("b1=10"));
    EXPECT_EQ(list[1], QStringLiteral("b2=20"));
    EXPECT_EQ(list.last(), QStringLiteral("DN="));
    QString value;
    // A parameter counts as found even when its value is empty, as it is for each of these.
    for (const char* name : {"b3", "a1", "a2", "a3", "e", "h1", "h5", "h8", "HDG", "DN"})
        EXPECT_TRUE(ParameterValue(list, QString::fromLatin1(name), value)) << name;
}

TEST(ParameterList, MemoLinesEndAtEveryKindOfLineBreak)
{
    EXPECT_EQ(MemoLines(QStringLiteral("a\r\nb\nc\rd")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    // A blank line in the middle is kept, since its place belongs to a parameter; a break at the
    // very end adds no line.
    EXPECT_EQ(MemoLines(QStringLiteral("a\n\nb\n")), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_TRUE(MemoLines(QString()).isEmpty());
}

TEST(ProjektParser, ResolvesPiRowValuesAndParametersByName)
{
    TDecimalSeparatorScope comma(QLatin1Char(','));
    TProjektParser p;
    // The entry x=99 must never win: the row's own X comes before a parameter of that name.
    p.ParameterListe = {QStringLiteral("a1=2,5"), QStringLiteral("b1=4"), QStringLiteral("leer="),
                        QStringLiteral("x=99")};
    // X is the first value, Y the second, U the fifth and V the sixth. A value may be a number or
    // the name of a parameter.
    p.ParserValues = {QStringLiteral("3"), QStringLiteral("A1"), QStringLiteral("0"), QStringLiteral("0"),
                      QStringLiteral("leer"), QStringLiteral("unbekannt")};
    EXPECT_NEAR(eval(p, "Pi"), M_PI, 1e-15);
    EXPECT_NEAR(eval(p, "2*pI"), 2 * M_PI, 1e-15);
    // 3 * 2.5, where Y leads through "A1" to the entry a1.
    EXPECT_DOUBLE_EQ(eval(p, "x*y"), 7.5);     // Y holds a parameter name
    // 3 * 4 + 2.5.
    EXPECT_DOUBLE_EQ(eval(p, "X*B1+a1"), 14.5); // parameters without regard to case
    bool ok = true;
    eval(p, "U", &ok); // a parameter without a value
    EXPECT_FALSE(ok);
    // V converts neither way, so the name itself is tried as a parameter: "V" is none.
    eval(p, "V", &ok);
    EXPECT_FALSE(ok);
    p.ParameterListe << QStringLiteral("v=1,5");
    EXPECT_DOUBLE_EQ(eval(p, "V"), 1.5);
}

TEST(ProjektParser, ASyntaxErrorLeavesAHintAMathErrorNothing)
{
    TMessages messages;
    TProjektParser p;
    p.ParserValues.fill(QStringLiteral("0"));
    bool ok = true;
    eval(p, "2*foo", &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(messages.lines.size(), 1);
    EXPECT_EQ(messages.lines[0].first, moHint);
    EXPECT_TRUE(messages.lines[0].second.endsWith(QStringLiteral("Fehler beim Auswerten eines Ausdrucks: 3")));
    // X is 0 here, so this is a division by zero. The count of messages stays at the one from the
    // syntax error.
    eval(p, "1/X", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(messages.lines.size(), 1);
}
