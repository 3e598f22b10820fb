// The shipped description data: every kind the systems assistant writes or the transfer
// dispatches has its description row, and the rows of the three files fit together.

#include "calc/systems/Energie.h"
#include "model/IniList.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "services/anlage2.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Only for string literals, which QStringLiteral turns into a QString at compile time. The names
// in the tables below are const char* and are converted with QString::fromLatin1.
#define S QStringLiteral

// Loads the reference tables from the source tree's resource directory, so the tests check the
// data files themselves and not a made-up sample. Each test builds its own copy, so a cursor moved
// by Locate in one test cannot affect another.
struct TShipped {
    TReferenzTabellen t;
    TShipped()
    {
        // Both message callbacks do nothing, so a problem reported during loading shows up only
        // through the checks that follow.
        TReferenzMeldungen none{[](const QString&) {}, [](const QString&) {}};
        LoadReferenceTables(t, TReferenzOrdner{S(TRV_SOURCE_RESOURCE_DIR), QString()}, none);
    }
};

TEST(AnlagenDaten, EveryKindTheAssistantWritesHasItsDescriptionRow)
{
    TShipped d;
    // Each triple is Typ, Funktion, SubTyp, in the order FindAnlagenArt takes them. The list is
    // kept by hand: a kind that the assistant newly writes is checked only once it is added here.
    const int written[][3] = {
        {3, 2, 1}, {3, 6, 1}, {3, 6, 2}, {3, 6, 3}, {3, 6, 4}, {3, 6, 11}, {3, 6, 6}, {3, 6, 8}, {3, 6, 9}, {3, 6, 10},
        {3, 5, 1}, {3, 6, 5}, {3, 1, 1}, {3, 3, 1}, {3, 3, 2}, {3, 3, 3}, {3, 4, 1}, {3, 4, 2}, {3, 4, 3}, {3, 4, 4},
        {3, 1, 2}, {3, 3, 8}, {3, 1, 3}, {3, 3, 9}, {1, 2, 1}, {1, 5, 1}, {1, 6, 1}, {1, 5, 2}, {1, 6, 4}, {1, 5, 4},
        {1, 6, 3}, {1, 5, 3}, {1, 6, 2}, {1, 6, 19}, {1, 1, 1}, {1, 1, 2}, {1, 3, 1}, {1, 4, 1}, {1, 4, 2}, {1, 4, 3},
        {1, 4, 4}, {2, 2, 1}, {2, 2, 2}, {2, 2, 3}, {2, 2, 4}, {2, 6, 1}, {2, 6, 2}, {2, 6, 3}, {2, 1, 1}, {2, 3, 1},
        {2, 3, 2}, {4, 2, 1}, {4, 6, 1}, {4, 4, 6}, {4, 6, 2}, {4, 6, 3}, {4, 6, 4}, {4, 4, 5}, {4, 1, 1}, {4, 1, 2}, {4, 4, 1},
        {4, 4, 3}, {4, 3, 1}, {4, 4, 2}, {4, 4, 4}, {4, 3, 2}, {4, 3, 3}, {5, 2, 1}, {5, 6, 1}, {5, 5, 1}};
    // EXPECT and not ASSERT, so one run names all missing kinds, each as for example 3/6/11.
    for (const auto& k : written)
        EXPECT_TRUE(FindAnlagenArt(d.t.Anlagen2Tabelle, k[0], k[1], k[2]).IsValid())
            << k[0] << "/" << k[1] << "/" << k[2];
}

// Every kind the systems transfer dispatches can be chosen: it has its description row.
TEST(AnlagenDaten, EveryKindTheTransferDispatchesHasItsDescriptionRow)
{
    TShipped d;
    // The handler table is the source of truth here, so a newly registered handler is covered
    // without touching this test, as long as its numbers lie inside the ranges below.
    const TSystemHandlers& handlers = SystemHandlers();
    int dispatched = 0;
    // Tries 5 x 6 x 40 = 1200 combinations. A handler with a SubTyp above 40 would go unnoticed,
    // so raise the limit if such a kind is added.
    for (int typ = 1; typ <= 5; ++typ)
        for (int funktion = 1; funktion <= 6; ++funktion)
            for (int subTyp = 1; subTyp <= 40; ++subTyp) {
                // A kind is skipped only if neither walk has a handler for it. One with handlers
                // in both walks is counted once.
                if (!handlers.Find(TSystemHandlers::FirstWalk, typ, funktion, subTyp) &&
                    !handlers.Find(TSystemHandlers::SecondWalk, typ, funktion, subTyp))
                    continue;
                ++dispatched;
                EXPECT_TRUE(FindAnlagenArt(d.t.Anlagen2Tabelle, typ, funktion, subTyp).IsValid())
                    << typ << "/" << funktion << "/" << subTyp;
            }
    // Without this check an empty handler table would pass, since the loop would then find nothing
    // to test.
    EXPECT_GT(dispatched, 100);
}

// Residential cooling is offered to residential buildings only, the chillers and room-cooling
// chain to the others; the cooling generation unit serves both.
TEST(AnlagenDaten, CoolingKindsFollowTheProjectKind)
{
    TShipped d;
    // Returns the kind names for Typ 4 in the order AnlagenArten gives them. The comparisons below
    // are between lists, so a changed order fails just as a missing name does.
    auto names = [&d](bool wohngebaeude, int funktion) {
        QStringList result;
        for (const TRowRef& art : AnlagenArten(d.t.Anlagen2Tabelle, wohngebaeude, 4, funktion))
            result << art.Value(S("Name")).toString();
        return result;
    };
    EXPECT_EQ(names(true, 1), QStringList{S("kK3")});
    EXPECT_EQ(names(false, 1), (QStringList{S("kK1"), S("kK2")}));
    // gK1 must be found under both project kinds, whereas the kinds of Funktion 1 above split
    // without overlap.
    EXPECT_EQ(names(true, 2), QStringList{S("gK1")});
    EXPECT_EQ(names(false, 2), QStringList{S("gK1")});
    EXPECT_EQ(names(true, 3), (QStringList{S("UK4"), S("UK5"), S("UK6")}));
    EXPECT_EQ(names(true, 6), (QStringList{S("EK7"), S("EK8"), S("EK9"), S("EK10")}));
    EXPECT_FALSE(names(false, 6).contains(S("EK7")));
}

TEST(AnlagenDaten, InputsAndSlotsBelongToAKindAndFitThePanel)
{
    TShipped d;
    // Collects the page of every kind during the loop; the check on input rows at the end needs
    // the complete set.
    QSet<QString> pages;
    for (const TRowRef& art : d.t.Anlagen2Tabelle.Rows(rsAllRows)) {
        const QString page = art.Value(S("DataPage")).toString();
        pages.insert(page);
        TIniList combo;
        combo.SetText(art.Value(S("ComboData")).toString());
        // The layout needs both the kind's row and the input rows of its page, as the same kind
        // row also describes fixed parts of the panel.
        TLayoutQuelle q;
        q.art = art;
        q.inputs = AnlagenInputs(d.t.EnergieInputTabelle2, page);
        for (const TEingabe& e : AnlagenInputLayout(q)) {
            // QRect::right() and bottom() give the last pixel inside, which is left + width - 1.
            // An input at left 335 with width 100 ends at 434 and just fits; at left 336 it would
            // fail.
            EXPECT_LE(e.rect.right(), 434) << page.toStdString();
            EXPECT_LE(e.rect.bottom(), 213) << page.toStdString();
            // A choice without items could never be given a value by the user.
            if (e.art == eaChoice) {
                EXPECT_FALSE(e.items.isEmpty()) << page.toStdString() << " " << e.field.toStdString();
            }
        }
        // A kind that uses an energy carrier must allow at least one, or its carrier list would be
        // empty.
        if (art.Value(S("UseE")).toBool()) {
            EXPECT_FALSE(ErlaubteEnergietraeger(art.Value(S("ETR")).toString()).isEmpty()) << page.toStdString();
        }
        // Made anew for each kind, because positions must be unique only within a kind: two slots
        // at 3 in one kind fail, while 3 in two kinds is fine.
        QSet<int> positions;
        for (const TRowRef& slot : AnlagenSlots(d.t.AnlagenDetailTabelle, art.Value(S("Typ")).toInt(),
                                                art.Value(S("Funktion")).toInt(), art.Value(S("SubTyp")).toInt())) {
            const int pos = slot.Value(S("Pos")).toInt();
            // The valid places run from 1 to 12, counted from one and not from zero.
            EXPECT_TRUE(pos >= 1 && pos <= 12);
            EXPECT_FALSE(positions.contains(pos)) << page.toStdString();
            positions.insert(pos);
        }
    }
    // The reverse direction: an input row whose page no kind has would never be displayed, and a
    // mistyped DataPage is the likely way to get one.
    for (const TRowRef& input : d.t.EnergieInputTabelle2.Rows(rsAllRows))
        EXPECT_TRUE(pages.contains(input.Value(S("DataPage")).toString()));
    // Keeps the slot checks above from passing merely because the slot table came out empty.
    EXPECT_GT(d.t.AnlagenDetailTabelle.RecordCount(), 0);
}

// What each kind's transfer reads from its row: the generated inputs bind exactly these fields
// (the carrier choice aside) and the value slots carry exactly these numbers.
struct TArtFelder {
    // Looked up in the Name column, which is separate from the DataPage used to find the inputs.
    const char* name;
    const char* fields;  // blank-separated, in any order
    // The list does not own its numbers. They live as long as the local table that is initialised
    // with them, so a row must not be copied to somewhere that outlives it.
    std::initializer_list<int> slots;
    // Stays null for most kinds. EH19, EH20 and EH21 name I4 here, so their I4 has to choose from
    // zones and not from linked rows.
    const char* zoneField = nullptr;  // a field other than Zone that names a zone
};

// Turns the blank-separated text into a set, so order does not matter. Skipping empty parts makes
// "" an empty set; otherwise it would hold one empty name and kinds such as gH1, which bind
// nothing, would fail.
QSet<QString> Felder(const char* text)
{
    QSet<QString> result;
    for (const QString& f : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        result.insert(f);
    return result;
}

TEST(AnlagenDaten, EveryKindBindsTheFieldsItsTransferReads)
{
    TShipped d;
    // Fields and slots are compared exactly, so a change to what a transfer reads needs the
    // matching change both here and in the shipped data.
    const TArtFelder table[] = {
        {"gH1", "", {1, 2}},
        {"kH1", "I1 I2 I3 I4 I5 B1 B2 EEH1ID EEH1D EEH2ID EEH2D EEH3ID EEH3D", {1, 2}},
        {"kH2", "EEH1ID EEH1D EEH2ID EEH2D EEH3ID EEH3D", {}},
        {"kH3", "EEH1ID EEH1D EEH2ID EEH2D EEH3ID EEH3D", {}},
        {"kTW1", "I1 I2 I3 EEH1ID EEH1D EEH2ID EEH2D EEH3ID EEH3D", {1}},
        {"kTW2", "I1 I3 EEH1ID EEH1D EEH2ID EEH2D EEH3ID EEH3D", {}},
        {"kL1", "EEH1ID EEH1D EEH2ID EEH2D EEH3ID EEH3D", {}},
        {"UH1", "I1 I2 I4 I5 I6 B1 B2 B3 Zone UDeckung", {2}},
        {"UH2", "I1 I2 I3 I4 I5 I6 B2 B3 Zone UDeckung", {2}},
        {"UH3", "I1 I2 B2 Zone UDeckung", {}},
        {"UH8", "UID UDeckung", {}},
        {"UH9", "UID UDeckung", {}},
        {"VH1", "I1", {1, 2}},
        {"VH2", "I1", {1, 2}},
        {"VH3", "I1", {1, 2}},
        {"VH4", "I1 I2 B1 B3", {1, 2, 3, 5, 6, 7, 8}},
        {"SH1", "I1 B1 Zone", {1, 2, 3}},
        {"EH6", "I1 Zone", {}},
        {"EH11", "I1 I2 B1 Zone", {}},
        {"EH8", "I1 I2 I3 I5 I6 UID B1", {1, 3, 5, 7, 8, 9, 10, 11, 12}},
        {"EH9", "I1 I2 I3 I4 I5 I6 UID B1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"EH10", "I1 I2 I3 I5 I6 UID B1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"gL1", "I1 I2 I3 I4 I5 I6 I7 B1 B2 B3 B4 B5 B6", {1, 2, 3, 4, 5}},
        {"gL3", "I1 I2 I3 I4 I5 B1 B4 B5", {1, 2, 3, 4}},
        {"gL4", "I1 I2 I3 I4 I5 I6 B1 B4 B5", {1, 2, 3, 4}},
        {"gL2", "I1 I2 I3 I4 B1 B2 W13 W14", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"gL5", "I4 B1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"gL6", "I4 B1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"EL1", "I1", {}},
        {"EL2", "I1", {}},
        {"EL3", "I1 I2 I3", {}},
        {"UL1", "Zone UDeckung", {1, 2}},
        {"UL2", "Zone UDeckung I1 I2", {}},
        {"VL1", "", {1}},
        {"VL2", "", {1, 2}},
        {"VL3", "", {1, 2}},
        {"VL4", "", {1, 2}},
        {"VL6", "", {1, 2}},
        {"VL5", "I1 I2", {1}},
        {"kK1", "EEH1ID EEH1D EEH2ID EEH2D EEH3ID EEH3D", {1, 2}},
        {"kK2", "EEH1ID EEH1D EEH2ID EEH2D EEH3ID EEH3D", {1, 2}},
        {"gK1", "I1", {1, 2, 3, 4}},
        {"UK1", "UID UDeckung", {}},
        {"UK2", "I1 Zone UDeckung", {}},
        {"UK3", "I1 Zone UDeckung", {}},
        {"VK1", "I1", {}},
        {"VK3", "I1 I2 UID B1 B2 B3 B4 B5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"VK4", "I1 I2 UID B1 B2 B3 B4 B5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"VK5", "I1 I2 B1 B2 B3 B4 B5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"VK6", "I1 I2 B1 B2 B3 B4 B5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"SK1", "I1 Zone", {}},
        {"EK1", "I1 I2 I3 I4 I5 B1 B2 B5", {1, 2}},
        {"EK2", "I1 I3 I4 I5 B5 B6 B7", {1, 2}},
        {"EK3", "I1 I2 I3", {1, 2, 3}},
        {"EK4", "I1 I2 I3", {}},
        {"EH1", "I1 I2 I4 B1 B2 Zone", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"EH3", "I1 I2 I3 I4 B2 Zone", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"EH4", "I2 I3 I4 B1 B2 Zone", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"STW1", "I1 B1 Zone", {1, 2, 3}},
        {"STW2", "B1 Zone", {1, 2, 3, 4}},
        {"STW3", "I1 B1 Zone", {1, 2, 3}},
        {"ETW2", "I1 Zone", {}},
        {"ETW3", "Zone", {1}},
        {"UTW1", "Zone UDeckung B1", {}},
        {"gREG1", "I1 I2", {}},
        {"EREG1", "I1 I2 I3 I4 I5", {1, 2, 3}},
        {"SREG1", "I1", {1, 2}},
        {"VTW4", "I1 I2 B1", {1, 2, 4}},
        {"UH4", "I1 I2 I4 I5 B2 Zone UDeckung", {}},
        {"UH5", "I1 I4 I5 B2 Zone UDeckung", {1, 2, 3}},
        {"UH6", "I1 I2 I3 I4 I5 B2 Zone UDeckung", {}},
        {"UH7", "I1 I2 I3 I4 I5 B2 Zone UDeckung", {}},
        {"UH10", "B2 Zone UDeckung", {}},
        {"UH11", "B2 Zone UDeckung", {}},
        {"UH12", "I4 I5 B2 Zone UDeckung", {}},
        {"UH13", "I1 I2 I3 I4 I5 B2 Zone UDeckung", {1, 2}},
        {"UH14", "I1 B2 Zone UDeckung", {}},
        {"EH7", "B1 UID Zone", {1, 2, 3, 4, 5, 6, 7}},
        {"EH24", "I1 B1 UID Zone", {1, 2, 3, 5, 6, 7}},
        {"EH26", "UID Zone W13 W14 W15", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"EH12", "I1 Zone", {1, 2}},
        {"EH13", "I1 Zone", {}},
        {"EH14", "I1 I2 I3 Zone", {1}},
        {"EH19", "I1 I2 I3 I4 I5 I6 UID B1", {1, 3, 5, 7, 8, 9, 10, 11, 12}, "I4"},
        {"EH20", "I1 I2 I3 I4 I5 I6 UID B1", {1, 3, 5, 7, 8, 9, 10, 11, 12}, "I4"},
        {"EH21", "I1 I2 I3 I4 I5 I6 UID B1", {1, 3, 5, 7, 9, 10, 11, 12}, "I4"},
        // Never serves hot water and has no heat emission of its own.
        {"EH22", "I1 I4 I5 I6 B1", {1, 8, 9, 10, 11, 12}},
        {"EH15", "I1 I2 I5 I6 UID B1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"EH16", "I1 I2 I5 I6 UID B1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"EH23", "I1 UID", {11}},
        {"EH25", "I3 B1 UID", {1}},
        {"kK3", "EEH1ID EEH1D EEH2ID EEH2D EEH3ID EEH3D", {1, 2, 3, 4}},
        {"UK4", "I2 Zone UDeckung", {}},
        {"UK5", "I2 Zone UDeckung", {}},
        {"UK6", "I1 I2 Zone UDeckung", {}},
        {"EK5", "I1 I2", {1, 2}},
        {"EK6", "I1 I2 I3 I4", {1}},
        {"EK7", "I1 I2 I3 I4 B1 B2", {1, 2, 3, 4, 5, 6}},
        {"EK8", "I1 I2 I3 I4 I5 B1", {1, 2, 3, 4, 5}},
        {"EK9", "I1 I3 B1", {1, 2, 3, 4}},
        {"EK10", "", {1, 2}},
        {"EREG2", "", {1, 2}},
        {"ETW5", "I1 B2 Zone", {1, 4, 5, 7, 8}},
        {"ETW6", "I1 B2 Zone", {1, 4, 5, 7, 8}},
        {"ETW7", "I1 I3 B2 Zone", {1, 4, 5, 7, 8}},
        {"ETW10", "I1 B2 Zone", {1, 4, 5, 7, 8}},
        {"ETW11", "I1 B2 Zone", {1, 4, 5, 7, 8}},
        {"ETW8", "B1 Zone", {1, 2, 3, 4}},
        {"ETW9", "UID Zone", {}},
        {"ETW12", "I2 I3 Zone", {1, 2, 4, 6, 9, 10, 11, 12}},
        {"ETW13", "I2 I3 Zone", {1, 2, 4, 6, 9, 10, 11, 12}},
        {"ETW14", "I2 I3 Zone", {1, 2, 4, 6, 9, 10, 11, 12}},
        {"ETW15", "I2 I3 Zone", {1, 2, 4, 6, 8, 9, 10, 11, 12}},
        {"ETW16", "I2 I3 Zone", {1, 2, 4, 6, 9, 10, 11, 12}},
        {"ETW22", "I2 I3 Zone", {1, 2, 4, 6, 9, 10, 11, 12}},
        {"ETW17", "B1 Zone", {1}},
        {"ETW18", "EEH1ID I1 B1", {1}},
        {"ETW20", "UID", {}},
        {"ETW21", "UID", {}},
    };
    // Never gets any rows; it serves only to look up whether a bound field exists in the systems
    // table.
    TMemTable energie(S("EnergieTabelle"));
    energie.SetFields(TableSchema(S("EnergieTabelle")));
    for (const TArtFelder& k : table) {
        // Adds the kind's name to every failure message inside this pass, as the checks below
        // mostly print only a field.
        SCOPED_TRACE(k.name);
        // Locate also moves the cursor, and the next line reads the record it stopped on. An
        // unknown name therefore ends the whole test instead of checking the wrong record.
        ASSERT_TRUE(d.t.Anlagen2Tabelle.Locate(S("Name"), QString::fromLatin1(k.name)));
        const TRowRef art = d.t.Anlagen2Tabelle.CurrentRecord();
        TLayoutQuelle q;
        q.art = art;
        q.inputs = AnlagenInputs(d.t.EnergieInputTabelle2, art.Value(S("DataPage")).toString());
        QSet<QString> bound;
        for (const TEingabe& e : AnlagenInputLayout(q)) {
            // The carrier choice is part of the layout but not of the expected fields, so it must
            // be left out before anything is collected.
            if (e.art == eaCarrier)
                continue;
            // Has to run before the insert: the set silently swallows a second binding, and the
            // final comparison would not notice it.
            EXPECT_FALSE(bound.contains(e.field)) << e.field.toStdString() << " twice";
            bound.insert(e.field);
            // A field missing from the schema could not be stored, so a typing error in the input
            // data is caught here.
            EXPECT_NE(energie.FindField(e.field), nullptr) << e.field.toStdString();
            // Fails for an empty label unless the input is a check box; those may go without one.
            EXPECT_FALSE(e.label.isEmpty() && e.art != eaCheck) << e.field.toStdString();
            EXPECT_FALSE(e.hint.isEmpty()) << e.field.toStdString();
            if (e.art == eaLookup) {
                // A linked row is chosen among rows of its kind; a zone among the zones (the
                // source air of a heat pump comes from a zone, too).
                const bool zone = e.field == S("Zone") || (k.zoneField && e.field == QLatin1String(k.zoneField));
                // Zones come from list source 1 or 2. Any other lookup needs list source 4 and a
                // positive tag: UID in UH8 falls under the second rule, Zone in UH1 under the
                // first.
                EXPECT_TRUE(zone ? (e.listSource == 1 || e.listSource == 2) : (e.listSource == 4 && e.tag > 0))
                    << e.field.toStdString();
            }
            if (e.art == eaChoice) {
                // Two items with the same value could not be told apart once stored. Items with
                // the values 0, 1, 1 give a set of two against three items and fail.
                QSet<QString> values;
                for (const TEingabeItem& item : e.items)
                    values.insert(item.value.toString());
                EXPECT_EQ(values.size(), e.items.size()) << e.field.toStdString();
            }
        }
        // Equality works in both directions: a field the transfer reads but no input binds fails,
        // and so does an input for a field that is not listed.
        EXPECT_EQ(bound, Felder(k.fields));
        // Compares the value numbers in WNr and not the places in Pos, because a kind may show its
        // values in any place. EH23, for example, has just number 11.
        QSet<int> numbers;
        for (const TRowRef& slot : AnlagenSlots(d.t.AnlagenDetailTabelle, art.Value(S("Typ")).toInt(),
                                                art.Value(S("Funktion")).toInt(), art.Value(S("SubTyp")).toInt())) {
            numbers.insert(slot.Value(S("WNr")).toInt());
            // Each slot needs a text of its own, or the user would see a number field with nothing
            // to explain it.
            EXPECT_FALSE(slot.Value(S("Text")).toString().isEmpty());
        }
        EXPECT_EQ(numbers, QSet<int>(k.slots));
    }
}

// The generated inputs neither cover one another nor the carrier choice, and kinds with a zone
// list keep to the left half, which the list leaves free.
TEST(AnlagenDaten, GeneratedInputsLeaveEachOtherTheCarrierAndTheZoneListFree)
{
    TShipped d;
    for (const TRowRef& art : d.t.Anlagen2Tabelle.Rows(rsAllRows)) {
        const QString page = art.Value(S("DataPage")).toString();
        SCOPED_TRACE(page.toStdString());
        TLayoutQuelle q;
        q.art = art;
        q.inputs = AnlagenInputs(d.t.EnergieInputTabelle2, page);
        // Kept as a whole, carrier choice included, because every input is compared with all that
        // follow it. This is how the carrier choice gets covered without a case of its own.
        const QVector<TEingabe> layout = AnlagenInputLayout(q);
        for (int i = 0; i < layout.size(); ++i) {
            // The caption counts as part of the input's area, so a label under a neighbouring
            // field is found too. The united rectangle also covers any gap between caption and
            // input.
            const QRect a = layout[i].hasCaption ? layout[i].rect.united(layout[i].captionRect) : layout[i].rect;
            // Starting at i + 1 tests each pair once and never compares an input with itself.
            for (int j = i + 1; j < layout.size(); ++j) {
                const QRect b = layout[j].hasCaption ? layout[j].rect.united(layout[j].captionRect) : layout[j].rect;
                // Touching is allowed: an input ending at pixel 99 and one starting at 100 share
                // no pixel and do not intersect.
                EXPECT_FALSE(a.intersects(b)) << layout[i].field.toStdString() << " " << layout[j].field.toStdString();
            }
            // UseO marks the kinds with a zone list. Their inputs may reach pixel 218 at most,
            // since right() names the last pixel covered and the limit of 219 is itself excluded.
            if (art.Value(S("UseO")).toBool()) {
                EXPECT_LT(layout[i].rect.right(), 219) << layout[i].field.toStdString();
            }
        }
    }
}

} // namespace
