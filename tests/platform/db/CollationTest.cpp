#include "platform/db/Collation.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(GermanCollation, OrdersLikeAGermanDictionary)
{
    struct Case {
        const char* a;
        const char* b;
        int caseSensitive;    // sign of the comparison
        int caseInsensitive;
    };
    const Case cases[] = {
        {"Apfel", "Birne", -1, -1},
        {"apfel", "Birne", -1, -1},        // not by code point: "B" < "a" there
        {"Äpfel", "Apfel", 1, 1},          // the umlaut follows its base letter
        {"Äpfel", "Apfelz", -1, -1},       // ... but only as a second thought
        {"Öl", "Oma", -1, -1},
        {"Straße", "Strasse", 1, 1},
        {"Straße", "Strassf", -1, -1},     // ß counts as ss
        {"a", "A", -1, 0},                 // lower case first, equal without case
        {"Zone 10", "Zone 2", -1, -1},
        {"", "a", -1, -1},
        {"Wand", "Wand", 0, 0},
        // Letters beyond ASCII, after an equal ASCII prefix and at the start.
        {"Wandé", "Wande", 1, 1},
        {"Wandé", "Wandf", -1, -1},
        {"WANDÉ", "wandé", 1, 0},
        {"Ölwand", "olwand", 1, 1},
        {"Maß", "Mass", 1, 1},
        {"Maß", "Masse", -1, -1},
        {"Maßa", "Massb", -1, -1},         // the second s of ß meets a letter
        {"ẞ", "ß", 1, 0},                  // the capital sharp s folds to ß
        {"Ąb", "Ac", -1, -1},              // Latin Extended with a canonical accent
        {"ł", "z", 1, 1},                  // no decomposition: sorts by itself
        {"Ω", "ω", 1, 0},                  // beyond the Latin letters
        {"Ωa", "ωb", -1, -1},
        {"Zone 1", "Zone 1 ", -1, -1},
        {"e\u0301", "é", 1, 1},            // a combining accent is a character of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
        EXPECT_EQ(sign(CompareGerman(a, b, true)), c.caseSensitive);
        EXPECT_EQ(sign(CompareGerman(a, b, false)), c.caseInsensitive);
        EXPECT_EQ(sign(CompareGerman(b, a, true)), -c.caseSensitive);
    }
}

TEST(FieldValueOrder, NullsFirstAndNumbersAsNumbers)
{
    EXPECT_LT(CompareFieldValues(QVariant(), 0, true), 0);
    EXPECT_EQ(CompareFieldValues(QVariant(), QVariant(), true), 0);
    EXPECT_LT(CompareFieldValues(2, 10, true), 0);
    EXPECT_LT(CompareFieldValues(2.5, 3, true), 0);
    EXPECT_GT(CompareFieldValues(qint64(1) << 40, 5, true), 0);
    EXPECT_LT(CompareFieldValues(QDate(2023, 1, 1), QDate(2023, 3, 1), true), 0);
    EXPECT_TRUE(FieldValuesMatch(QStringLiteral("Wand"), QStringLiteral("WAND"), false));
    EXPECT_FALSE(FieldValuesMatch(QStringLiteral("Wand"), QStringLiteral("WAND"), true));
    EXPECT_FALSE(FieldValuesMatch(QVariant(), 0, true));
    EXPECT_TRUE(FieldValuesMatch(4, 4.0, true));
}
