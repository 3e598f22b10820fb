/*
 * Checks how rows of the input table become the positioned controls of a system's input page, and
 * how system kinds and their page names are looked up. TLayoutFixture fills the kind and input
 * tables for one page, and its Layout() gathers them with the carrier names and hands them to
 * AnlagenInputLayout. The layout tests address the controls by index, so they depend on the
 * fixture's TabStop order. PpiScope changes the global resolution for one loop pass. The last two
 * tests query the lookups directly, without a layout.
 */
#include "AnlagenFixture.h"

#include "platform/os/Helpers.h"

#include <gtest/gtest.h>

namespace {

#define S QStringLiteral

// The page name goes into the kind row and into the input rows alike, because Layout() reads
// DataPage from the kind and selects the inputs by it. Passing another name leaves the controls
// the same but lets page-specific rules apply, which the spin range test relies on.
struct TLayoutFixture : TAnlagenFixture {
    explicit TLayoutFixture(const QString& page = S("TST"))
    {
        // Typ 3, Funktion 6 and SubTyp 99 form the key that Layout() searches for. ComboData is
        // INI text whose sections are named by IniSection in the input rows below.
        AddRow(arten, {{"Name", S("EH99")}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 99}, {"DataPage", page},
                       {"UseE", true}, {"ETR", S("0110000000000000000001")},
                       {"ComboData", S("[Variante]\r\nStandard=0\r\nverbessert=1\r\n\r\n[Zuschlag]\r\n"
                                       "Z1=Zuschlag eins;eins\r\nZ2=Zuschlag zwei;zwei\r\n")}});
        // Created in TabStop order, stored out of it.
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 2}, {"Typ", 1}, {"Row", 1}, {"Col", 0}, {"Size", 1},
                        {"Field", S("Bezeichnung")}, {"Tag", -1}, {"Name", S("edtProjekt")}, {"Label", S("Projekt")}});
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 1}, {"Typ", 0}, {"Row", 0}, {"Col", 0}, {"Size", 2},
                        {"Label", S("Überschrift")}, {"Hint", S("Erster Hinweis")}});
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 3}, {"Typ", 1}, {"Row", 1}, {"Col", 1}, {"Size", 1},
                        {"Field", S("Kommentar")}, {"Tag", -2}});
        // Has a hint of its own, which the check box at TabStop 5 then takes over because that row
        // has none.
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 4}, {"Typ", 2}, {"Row", 2}, {"Col", 1}, {"Size", 2},
                        {"Field", S("I1")}, {"IniSection", S("Variante")}, {"Hint", S("Variante wählen")}});
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 5}, {"Typ", 3}, {"Row", 2}, {"Col", 0}, {"Size", 1},
                        {"Field", S("B1")}, {"Label", S("Mischer")}});
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 6}, {"Typ", 6}, {"Row", 3}, {"Col", 0}, {"Size", 3},
                        {"Field", S("I3")}, {"IniSection", S("Zuschlag")}});
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 7}, {"Typ", 1}, {"Row", 3}, {"Col", 3}, {"Size", 1},
                        {"Field", S("W1")}, {"Left", 50}, {"Top", 60}, {"Width", 70}, {"Height", 30}});
        // Typ 9 is no known kind and yields no control. The next row, TabStop 9, therefore lands
        // at index 7 and not 8.
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 8}, {"Typ", 9}, {"Row", 4}, {"Col", 0}, {"Size", 1}});
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 9}, {"Typ", 4}, {"Row", 4}, {"Col", 0}, {"Size", 1},
                        {"Field", S("I2")}, {"Tag", 1}});
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 10}, {"Typ", 4}, {"Row", 4}, {"Col", 1}, {"Size", 1},
                        {"Field", S("I1")}});
        AddRow(inputs, {{"DataPage", page}, {"TabStop", 11}, {"Typ", 4}, {"Row", 4}, {"Col", 2}, {"Size", 1},
                        {"Field", S("Baujahr")}});
        // Belongs to another page and must be filtered out. With TabStop 0 it would otherwise sort
        // to the front and shift every index the tests use.
        AddRow(inputs, {{"DataPage", S("ANDERS")}, {"TabStop", 0}, {"Typ", 1}, {"Field", S("W2")}});
    }

    QVector<TEingabe> Layout() const
    {
        TLayoutQuelle q;
        q.art = FindAnlagenArt(arten, 3, 6, 99);
        q.inputs = AnlagenInputs(inputs, q.art.Value(S("DataPage")).toString());
        // The position in this list is the carrier's number, so "Erdgas H" is carrier 2. The loop
        // fills numbers 4 to 22, so that the last digit of the 22-digit ETR text still has a name.
        q.carrierNames = {S(""), S("Heizöl EL"), S("Erdgas H"), S("Flüssiggas")};
        for (int k = 4; k <= 22; ++k)
            q.carrierNames.append(S("ETR %1").arg(k));
        return AnlagenInputLayout(q);
    }
};

// The resolution is global state. Restoring it in the destructor keeps it from leaking into other
// tests, even when a failed ASSERT leaves the test early.
class PpiScope {
public:
    explicit PpiScope(int ppi) : m_old(PixelsPerInch()) { SetPixelsPerInch(ppi); }
    ~PpiScope() { SetPixelsPerInch(m_old); }

private:
    int m_old;
};

TEST(AnlagenLayout, PositionsFollowTheGridAtBothResolutionsAndExplicitValuesWin)
{
    TLayoutFixture f;
    for (int ppi : {96, 192}) {
        PpiScope scope(ppi);
        // Scale is 1 at 96 ppi and 2 at 192, so the same expected numbers serve both passes.
        const int s = ppi / 96;
        const QVector<TEingabe> layout = f.Layout();
        ASSERT_EQ(layout.size(), 11);  // ten known kinds plus the carrier choice, the unknown kind skipped
        EXPECT_EQ(layout[0].art, eaLabel);
        // Size 2 spans two columns of 101 and the gap of 6 between them: 101 + 6 + 101 = 208.
        EXPECT_EQ(layout[0].rect, QRect(7 * s, 22 * s, 208 * s, 22 * s));
        EXPECT_FALSE(layout[0].hasCaption);
        // Row 1 starts 40 below row 0: 22 + 40 = 62. The caption begins 17 above the edit, at 45.
        EXPECT_EQ(layout[1].rect, QRect(7 * s, 62 * s, 101 * s, 22 * s));
        EXPECT_EQ(layout[1].captionRect, QRect(7 * s, 45 * s, 101 * s, 18 * s));
        // The caption's name is the control's own name with "lbl" in front.
        EXPECT_EQ(layout[1].captionName, S("lbledtProjekt"));
        EXPECT_EQ(layout[4].art, eaCheck);
        EXPECT_EQ(layout[4].rect, QRect(7 * s, 97 * s, 101 * s, 24 * s));
        EXPECT_FALSE(layout[4].hasCaption);
        // The grid cell for row 3 and column 3 is ignored once Left, Top, Width and Height are
        // given, but the explicit values are still scaled.
        EXPECT_EQ(layout[6].rect, QRect(50 * s, 60 * s, 70 * s, 30 * s));
        EXPECT_EQ(layout[10].art, eaCarrier);
        // The carrier choice has no input row. It is appended last and takes column 3 of row 0: 7
        // + 3 * (101 + 6) = 328.
        EXPECT_EQ(layout[10].rect, QRect(328 * s, 22 * s, 101 * s, 22 * s));
        EXPECT_EQ(layout[10].captionRect.height(), 16 * s);
    }
}

TEST(AnlagenLayout, HintsBindingsListItemsAndCarriers)
{
    TLayoutFixture f;
    const QVector<TEingabe> layout = f.Layout();
    ASSERT_EQ(layout.size(), 11);
    EXPECT_EQ(layout[1].hint, S("Erster Hinweis"));  // an empty hint keeps the previous row's
    EXPECT_EQ(layout[3].hint, S("Variante wählen"));
    EXPECT_EQ(layout[4].hint, S("Variante wählen"));
    EXPECT_EQ(layout[1].bindung, ebProjekt);
    EXPECT_TRUE(layout[1].modifiedOnExit);
    EXPECT_EQ(layout[2].bindung, ebVariante);
    EXPECT_TRUE(layout[2].modifiedOnExit);
    EXPECT_EQ(layout[6].bindung, ebSystemRow);
    EXPECT_FALSE(layout[6].modifiedOnExit);

    ASSERT_EQ(layout[3].items.size(), 2);
    // Comes from "verbessert=1": the key is the text shown and the part after the equals sign is
    // the value.
    EXPECT_EQ(layout[3].items[1].text, S("verbessert"));
    EXPECT_EQ(layout[3].items[1].value.toString(), S("1"));
    // In this section the value holds two texts, as in "Zuschlag eins;eins": the long one is
    // listed, the short one goes into the summary. The number passed to MultiChoiceText is a bit
    // mask, so 2 selects only the second item and 3 joins both.
    const TEingabe& multi = layout[5];
    ASSERT_EQ(multi.items.size(), 2);
    EXPECT_EQ(multi.items[0].text, S("Zuschlag eins"));
    EXPECT_EQ(MultiChoiceText(multi.items, 0), S("kein Zuschlag"));
    EXPECT_EQ(MultiChoiceText(multi.items, 2), S("zwei"));
    EXPECT_EQ(MultiChoiceText(multi.items, 3), S("eins + zwei"));

    const TEingabe& carrier = layout[10];
    // ETR has a 1 at positions 2, 3 and 22, counted from one, which gives three items. The first
    // has value 2 and the last 22.
    ASSERT_EQ(carrier.items.size(), 3);
    EXPECT_EQ(carrier.items[0].text, S("Erdgas H"));
    EXPECT_EQ(carrier.items[0].value.toInt(), 2);
    EXPECT_EQ(carrier.items[2].value.toInt(), 22);
    EXPECT_EQ(carrier.hint, S("verwendeter Energieträger"));
}

TEST(AnlagenLayout, SpinRangesByTagFieldAndPage)
{
    struct Case {
        const char* page;
        // Index 7 is field I2 with Tag 1, index 8 is I1 and index 9 is Baujahr.
        int index;  // of the spin edit in the fixture's layout
        double min;
        // No value means that the spin edit has no upper limit.
        std::optional<double> max;
    } cases[] = {
        {"TST", 7, 0, 100},       // Tag 1
        {"TST", 8, 0, std::nullopt},
        {"TST", 9, 1950, 2040},   // the construction year's field range
        {"EH5", 7, -90, 90},      // I2
        {"ETW4", 8, 0, 90},       // I1
        {"EREG1", 8, 0, 10000},
    };
    // On page EH5 the control at index 7 still carries Tag 1 but gets -90 to 90 in place of 0 to
    // 100, so the rule for page and field goes before the one for the tag.
    for (const Case& c : cases) {
        TLayoutFixture f(QString::fromLatin1(c.page));
        const QVector<TEingabe> layout = f.Layout();
        ASSERT_GT(layout.size(), c.index) << c.page;
        EXPECT_EQ(layout[c.index].art, eaSpin);
        EXPECT_EQ(layout[c.index].spinMin, c.min) << c.page << " " << c.index;
        EXPECT_EQ(layout[c.index].spinMax, c.max) << c.page << " " << c.index;
    }
}

TEST(AnlagenTabellen, KindListByProjectKindInOrderAndUnitsByName)
{
    TAnlagenFixture f;
    AddRow(f.arten, {{"Name", S("EH2")}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 2}, {"OrderNr", 5}});
    AddRow(f.arten, {{"Name", S("EH1")}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 1}, {"OrderNr", 9}});
    AddRow(f.arten, {{"Name", S("EH3")}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 3}, {"OrderNr", 1}, {"bForWG", false}});
    AddRow(f.arten, {{"Name", S("gH1")}, {"Typ", 3}, {"Funktion", 2}, {"SubTyp", 7}});
    // EH3 drops out for residential projects through bForWG, while the rows that leave this field
    // unset stay in. The rest follows OrderNr, so EH2 with 5 comes before EH1 with 9.
    const QVector<TRowRef> wg = AnlagenArten(f.arten, true, 3, 6);
    ASSERT_EQ(wg.size(), 2);
    EXPECT_EQ(wg[0].Value(S("Name")).toString(), S("EH2"));
    EXPECT_EQ(AnlagenArten(f.arten, false, 3, 6).size(), 3);
    // For Funktion 2 the number is matched against the name: 1 finds "gH1" although its SubTyp is
    // 7, and 7 finds nothing. Funktion 6 below goes by SubTyp.
    EXPECT_EQ(FindAnlagenArt(f.arten, 3, 2, 1).Value(S("Name")).toString(), S("gH1"));
    EXPECT_FALSE(FindAnlagenArt(f.arten, 3, 2, 7).IsValid());
    EXPECT_EQ(FindAnlagenArt(f.arten, 3, 6, 3).Value(S("Name")).toString(), S("EH3"));
}

TEST(AnlagenTabellen, PageNamesAndHeadings)
{
    EXPECT_EQ(TypPageName(0, 3), S("00"));
    EXPECT_EQ(TypPageName(5, 6), S("00"));
    // The function gives the first letter and the type the second: type 3 with function 6 makes
    // "EH", type 2 with function 2 makes "gL". Pairs outside the known types and functions give
    // "00".
    EXPECT_EQ(TypPageName(3, 6), S("EH"));
    EXPECT_EQ(TypPageName(2, 2), S("gL"));
    EXPECT_EQ(TypPageHeading(S("EH")), S("Komponente Erzeuger Heizung"));
    EXPECT_EQ(TypPageHeading(S("kL")), S("Kreis RLT"));
    // An unknown page name yields an empty heading.
    EXPECT_EQ(TypPageHeading(S("SL")), QString());
}

} // namespace
