// The checks of the life-cycle input forms, without their windows.

#include "roadmap/LCARegeln.h"
#include "roadmap/LCAZuordnung.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// Runs the rules behind the life-cycle forms on tables of inputs with their expected results, one
// loop per table. The two tests of share sums hand the formatted text, not the numbers, to the
// validity check, so the rounding of the text decides whether a form may close. The class search
// gets its look-up as a function, which lets a small hash take the catalogue's place. The tests
// share no state and need no order.
TEST(LCARegeln, TheUsageSharesCloseOnlyAtAHundredOrWithNothingEntered)
{
    const struct {
        std::array<double, 5> shares;
        const char* sum;
        bool closes;
    } cases[] = {
        {{60, 40, 0, 0, 0}, "100", true},
        {{60, 39, 0, 0, 0}, "99", false},
        {{0, 0, 0, 0, 0}, "0", true},
        {{33.3, 33.3, 33.3, 0, 0}, "100", true},  // rounded to a whole number first
        {{60, 40, 10, 0, 0}, "110", false},
    };
    for (const auto& c : cases) {
        const QString sum = LCANutzungSummeText(c.shares);
        EXPECT_EQ(sum, QString::fromLatin1(c.sum));
        // The check sees the text made above: 33.3 three times is 99.9, which has already become
        // "100" and therefore closes.
        EXPECT_EQ(LCANutzungSummeGueltig(sum), c.closes) << c.sum;
    }
    EXPECT_EQ(kLCANutzungSummeMeldung, QStringLiteral("Die Summe der einzelnen Anteile muss immer 100% betragen!"));
}

TEST(LCARegeln, TheDistrictHeatSharesCloseOnlyAtAHundredOrWithNothingEntered)
{
    // The decimal place makes this check stricter than the one for usages: 50 + 49.96 = 99.96
    // shows as "100,0" and closes, 50 + 49.9 = 99.9 does not, though a whole number would round it
    // up to 100.
    const struct {
        std::array<double, 4> shares;
        const char* sum;
        bool closes;
    } cases[] = {
        {{60, 40, 0, 0}, "100,0", true},
        {{60, 39, 0, 0}, "99,0", false},
        {{0, 0, 0, 0}, "0,0", true},
        {{50, 49.96, 0, 0}, "100,0", true},  // one decimal, as the form shows it
        {{50, 49.9, 0, 0}, "99,9", false},
    };
    for (const auto& c : cases) {
        const QString sum = LCAFWSummeText(c.shares);
        EXPECT_EQ(sum, QString::fromUtf8(c.sum));
        EXPECT_EQ(LCAFWSummeGueltig(sum), c.closes) << c.sum;
    }
}

TEST(LCARegeln, TheClassIsThatOfTheLargestShareAndAClassSevenEndsTheSearch)
{
    // Test data: usage keys and their classes.
    const QHash<int, int> classes = {{10, 2}, {20, 4}, {30, 7}};
    // An unknown key must give an empty optional; value() alone would return 0, which looks like a
    // class.
    const auto klasseVon = [&classes](int bwz) -> std::optional<int> {
        if (!classes.contains(bwz))
            return std::nullopt;
        return classes.value(bwz);
    };
    using N = TLCANutzungsAnteil;
    // With shares 30 for key 10 and 70 for the unknown key 99, the percentage follows the larger
    // share but the class stays 2, hence "Klasse K2-70".
    const struct {
        std::array<N, 5> usages;
        int klasse;
        const char* text;
    } cases[] = {
        {{N{10, 60}, N{20, 40}, N{}, N{}, N{}}, 2, "Klasse K2-60"},
        {{N{10, 40}, N{20, 60}, N{}, N{}, N{}}, 4, "Klasse K4-60"},
        {{N{10, 50}, N{20, 50}, N{}, N{}, N{}}, 2, "Klasse K2-50"},   // the first of equal shares
        {{N{30, 40}, N{20, 60}, N{}, N{}, N{}}, 7, "keine Klasse"},   // class 7 ends the search
        {{N{10, 30}, N{99, 70}, N{}, N{}, N{}}, 2, "Klasse K2-70"},   // unknown usage keeps the class
        {{N{}, N{}, N{}, N{}, N{}}, 7, "keine Klasse"},
    };
    for (const auto& c : cases) {
        const TLCAKlasse k = LCAKlasse(c.usages, klasseVon);
        EXPECT_EQ(k.Klasse, c.klasse) << c.text;
        EXPECT_EQ(LCAKlasseText(k), QString::fromLatin1(c.text));
    }
}

TEST(LCARegeln, AWindowPositionIsPostedOnlyWithTypeProcessAndQuantity)
{
    const QString typ = QStringLiteral("Für den Eintrag muss ein Typ ausgewählt werden.");
    const QString prozess = QStringLiteral("Für den Eintrag muss ein gültiger Prozess ausgewählt werden.");
    const QString menge = QStringLiteral("Für den Eintrag muss eine Menge > 0 ausgewählt werden.");
    // A row breaks one condition at most, so the table ties each message to its fault but sets no
    // order between them. A quantity of 1e-5 still counts as none, 2e-5 passes; an empty text
    // means the position can be posted.
    const struct {
        std::optional<int> typ;
        bool known;
        double faktor;
        QString fehler;
    } cases[] = {
        {std::nullopt, true, 1, typ}, {0, true, 1, typ},         {19, true, 1, typ},
        {30, true, 1, typ},           {22, false, 1, prozess},   {22, true, 0, menge},
        {22, true, 1e-5, menge},      {22, true, 2e-5, QString()}, {29, true, 1, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LCAFPositionFehler(c.typ, c.known, c.faktor), c.fehler) << c.typ.value_or(-1) << " " << c.faktor;
}

TEST(LCARegeln, TheVolumeShareOfTheSecondProcessStaysBelowOne)
{
    // The range includes 0 and excludes 1; 0.99999 is not rounded up before the comparison.
    const struct {
        double share;
        bool valid;
    } cases[] = {{0, true}, {0.5, true}, {0.999, true}, {0.99999, true}, {1.0, false}, {-0.01, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LCAShareValid(c.share), c.valid) << c.share;
}

}  // namespace
