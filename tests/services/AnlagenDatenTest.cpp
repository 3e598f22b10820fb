// The shipped description data: every kind the systems assistant writes has its description
// row, and the rows of the three files fit together.

#include "model/IniList.h"
#include "model/Referenztabellen.h"
#include "services/anlage2.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

#define S QStringLiteral

struct TShipped {
    TReferenzTabellen t;
    TShipped()
    {
        TReferenzMeldungen none{[](const QString&) {}, [](const QString&) {}};
        LoadReferenceTables(t, TReferenzOrdner{S(TRV_SOURCE_RESOURCE_DIR), QString()}, none);
    }
};

TEST(AnlagenDaten, EveryKindTheAssistantWritesHasItsDescriptionRow)
{
    TShipped d;
    const int written[][3] = {
        {3, 2, 1}, {3, 6, 1}, {3, 6, 2}, {3, 6, 3}, {3, 6, 4}, {3, 6, 11}, {3, 6, 6}, {3, 6, 8}, {3, 6, 9}, {3, 6, 10},
        {3, 5, 1}, {3, 6, 5}, {3, 1, 1}, {3, 3, 1}, {3, 3, 2}, {3, 3, 3}, {3, 4, 1}, {3, 4, 2}, {3, 4, 3}, {3, 4, 4},
        {3, 1, 2}, {3, 3, 8}, {3, 1, 3}, {3, 3, 9}, {1, 2, 1}, {1, 5, 1}, {1, 6, 1}, {1, 5, 2}, {1, 6, 4}, {1, 5, 4},
        {1, 6, 3}, {1, 5, 3}, {1, 6, 2}, {1, 6, 19}, {1, 1, 1}, {1, 1, 2}, {1, 3, 1}, {1, 4, 1}, {1, 4, 2}, {1, 4, 3},
        {1, 4, 4}, {2, 2, 1}, {2, 2, 2}, {2, 2, 3}, {2, 2, 4}, {2, 6, 1}, {2, 6, 2}, {2, 6, 3}, {2, 1, 1}, {2, 3, 1},
        {2, 3, 2}, {4, 2, 1}, {4, 6, 1}, {4, 4, 6}, {4, 6, 2}, {4, 6, 3}, {4, 6, 4}, {4, 4, 5}, {4, 1, 1}, {4, 1, 2}, {4, 4, 1},
        {4, 4, 3}, {4, 3, 1}, {4, 4, 2}, {4, 4, 4}, {4, 3, 2}, {4, 3, 3}, {5, 2, 1}, {5, 6, 1}, {5, 5, 1}};
    for (const auto& k : written)
        EXPECT_TRUE(FindAnlagenArt(d.t.Anlagen2Tabelle, k[0], k[1], k[2]).IsValid())
            << k[0] << "/" << k[1] << "/" << k[2];
}

TEST(AnlagenDaten, InputsAndSlotsBelongToAKindAndFitThePanel)
{
    TShipped d;
    QSet<QString> pages;
    for (const TRowRef& art : d.t.Anlagen2Tabelle.Rows(rsAllRows)) {
        const QString page = art.Value(S("DataPage")).toString();
        pages.insert(page);
        TIniList combo;
        combo.SetText(art.Value(S("ComboData")).toString());
        TLayoutQuelle q;
        q.art = art;
        q.inputs = AnlagenInputs(d.t.EnergieInputTabelle2, page);
        for (const TEingabe& e : AnlagenInputLayout(q)) {
            EXPECT_LE(e.rect.right(), 434) << page.toStdString();
            EXPECT_LE(e.rect.bottom(), 213) << page.toStdString();
            if (e.art == eaChoice) {
                EXPECT_FALSE(e.items.isEmpty()) << page.toStdString() << " " << e.field.toStdString();
            }
        }
        if (art.Value(S("UseE")).toBool()) {
            EXPECT_FALSE(ErlaubteEnergietraeger(art.Value(S("ETR")).toString()).isEmpty()) << page.toStdString();
        }
        QSet<int> positions;
        for (const TRowRef& slot : AnlagenSlots(d.t.AnlagenDetailTabelle, art.Value(S("Typ")).toInt(),
                                                art.Value(S("Funktion")).toInt(), art.Value(S("SubTyp")).toInt())) {
            const int pos = slot.Value(S("Pos")).toInt();
            EXPECT_TRUE(pos >= 1 && pos <= 12);
            EXPECT_FALSE(positions.contains(pos)) << page.toStdString();
            positions.insert(pos);
        }
    }
    for (const TRowRef& input : d.t.EnergieInputTabelle2.Rows(rsAllRows))
        EXPECT_TRUE(pages.contains(input.Value(S("DataPage")).toString()));
    EXPECT_GT(d.t.AnlagenDetailTabelle.RecordCount(), 0);
}

} // namespace
