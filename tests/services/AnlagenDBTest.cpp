// The generator catalogue: storing a systems row, fetching an entry into one, and what the
// catalogue windows show of an entry.

#include "AnlagenFixture.h"

#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "services/AnlagenDB.h"

#include <gtest/gtest.h>

namespace {

// S builds its QString at compile time and so takes string literals only; field names that arrive
// as const char* go through QString::fromUtf8 instead. As a macro it ignores the surrounding
// namespace.
#define S QStringLiteral

// Adds a catalogue table and a scripted prompt to the systems tables of the base fixture. Member
// order matters: scope takes the address of prompt, so prompt must be declared first, which also
// means it is destroyed after scope.
struct TKatalogFixture : TAnlagenFixture {
    TMemTable katalog{S("AnlagenDBTabelle")};
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    int unit = 0;

    TKatalogFixture()
    {
        // The columns come from the schema's column list and not from a list typed here, so the
        // tests see the same fields as the catalogue definition.
        katalog.SetFields(ColumnListText(saKatalog, S("Anlagen")));
        katalog.Open();
        // I1 = 4 and B2 = true are the defaults that the rebuild test expects back when this kind
        // is chosen. The kind is added before EH3 although its SubTyp is higher, so a list that
        // starts with SubTyp 3 proves sorting.
        Kind("EH8", 3, 6, 8, 2, {{"I1", 4}, {"B2", true}, {"GlobalHint", S("Luft-Wasser")}, {"bForWG", false}});
        Kind("EH3", 3, 6, 3, 1);
        Kind("ETW1", 1, 6, 1, 1);
        Kind("ETW2", 1, 6, 2, 2);
        // Slots 2 and 7 are marked with bDB and slot 5 is not. An entry of this kind therefore
        // shows W2 and W7 in its first two places, with no gap left for W5.
        for (int n : {2, 5, 7})
            AddRow(details, {{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 8}, {"WNr", n}, {"Pos", n}, {"Label", S("Wert%1").arg(n)},
                             {"Einh", S("kW")}, {"bDB", n != 5}});
        // The five inputs differ in the one property each is there to test: a plain choice, a
        // field with Tag -1, one excluded by bForDB, a year and a linked row with a list source.
        AddRow(inputs, {{"DataPage", S("EH8")}, {"Typ", 2}, {"Field", S("I1")}, {"TabStop", 1}});
        AddRow(inputs, {{"DataPage", S("EH8")}, {"Typ", 1}, {"Field", S("ANGF")}, {"Tag", -1}, {"TabStop", 2}});
        AddRow(inputs, {{"DataPage", S("EH8")}, {"Typ", 3}, {"Field", S("B2")}, {"TabStop", 3}, {"bForDB", false}});
        AddRow(inputs, {{"DataPage", S("EH8")}, {"Typ", 4}, {"Field", S("Baujahr")}, {"TabStop", 4}});
        AddRow(inputs, {{"DataPage", S("EH8")}, {"Typ", 5}, {"Field", S("UID")}, {"ListSource", 4}, {"TabStop", 5}});
        // The id of this row is what HeatPump writes to SBNr, so the heat pumps below have an
        // existing parent.
        unit = System(3, 2, 1, S("H-Einheit"));
    }

    // A heat pump under the unit, with a few values of its own.
    void HeatPump(const QString& name, TWerte more = {})
    {
        // The year 2030 differs from the catalogue's default of 2025, so a test can tell whether
        // it was copied. W1 and W4 stay unset for the tests on empty values.
        System(3, 6, 8, name, {{"SBNr", unit}, {"Energie", 7}, {"WPData", S("[SingleStage]\r\nSINKCOUNT=3\r\n")},
                               {"UseWPData", true}, {"bUseAbsoluteWPCapacity", false}, {"W3", 12.5}, {"I2", 4},
                               {"B3", true}, {"Baujahr", 2030}});
        // This edits the current row, so it relies on System leaving the table on the row it has
        // just added. The extra values are written last and can override the ones above.
        energie.Edit();
        for (const auto& [field, value] : more)
            energie.FieldByName(QString::fromUtf8(field)).SetValue(value);
        energie.Post();
    }
    // Reads from the catalogue's current record, so the cursor must stand on the entry under test.
    QVariant Entry(const char* field) const { return katalog.FieldByName(QString::fromUtf8(field)).Value(); }
    TKatalogQuelle Quelle(int typ, bool editable = false, bool editing = false)
    {
        // The source only points to the fixture's catalogue, so later edits to that table show up
        // in the next KatalogEintrag call without building a new source.
        TKatalogQuelle q;
        q.tabellen = Tabellen();
        q.katalog = &katalog;
        q.typ = typ;
        q.editable = editable;
        q.editing = editing;
        return q;
    }
};

TEST(GeneratorStore, NoWritesNothingAndAnUnnamedRowIsRefused)
{
    TKatalogFixture f;
    f.HeatPump(S("WP"));
    // Answers are queued before the call that asks for them.
    f.prompt.Answer(mrNo);
    EXPECT_FALSE(StoreGenerator(f.energie, f.katalog));
    EXPECT_EQ(f.prompt.AskedTexts(), QStringList{KatalogStoreFrage});
    EXPECT_TRUE(f.katalog.IsEmpty());

    // Forgets the first question, so that the count of two below covers the second call alone.
    f.prompt.Clear();
    f.energie.Edit();
    // The row stays in edit state with the empty name; the check has to see the unposted value.
    f.energie.FieldByName(S("Bezeichnung")).SetAsString(QString());
    f.prompt.Answer(mrYes);
    EXPECT_FALSE(StoreGenerator(f.energie, f.katalog));
    // The store question comes first and the name is checked only after a Yes, so the error
    // message is the second text asked.
    ASSERT_EQ(f.prompt.Asked().size(), 2);
    EXPECT_EQ(f.prompt.Asked()[1].text, S("Der Erzeuger muss einen Namen haben!"));
    EXPECT_EQ(f.prompt.Asked()[1].caption, S("Fehler"));
    EXPECT_TRUE(f.katalog.IsEmpty());
}

TEST(GeneratorStore, TheEntryTakesTheRowsFieldsButNotItsYear)
{
    TKatalogFixture f;
    f.HeatPump(S("Luft-WP 8 kW"));
    // W4 is changed without a Post, to show that storing includes values still being edited.
    f.energie.Edit();
    f.energie.FieldByName(S("W4")).SetAsFloat(0.5);
    f.prompt.Answer(mrYes);
    ASSERT_TRUE(StoreGenerator(f.energie, f.katalog));
    EXPECT_EQ(f.energie.State(), dsBrowse);  // the edited row is posted first
    EXPECT_DOUBLE_EQ(f.Entry("W4").toDouble(), 0.5);
    ASSERT_EQ(f.katalog.RecordCount(), 1);
    EXPECT_EQ(f.Entry("Bezeichnung").toString(), S("Luft-WP 8 kW"));
    EXPECT_EQ(f.Entry("Typ").toInt(), 3);
    EXPECT_EQ(f.Entry("Funktion").toInt(), 6);
    EXPECT_EQ(f.Entry("SubTyp").toInt(), 8);
    EXPECT_EQ(f.Entry("Energie").toInt(), 7);
    EXPECT_EQ(f.Entry("WPData").toString(), S("[SingleStage]\r\nSINKCOUNT=3\r\n"));
    EXPECT_TRUE(f.Entry("UseWPData").toBool());
    EXPECT_FALSE(f.Entry("bUseAbsoluteWPCapacity").toBool());
    EXPECT_DOUBLE_EQ(f.Entry("W3").toDouble(), 12.5);
    EXPECT_EQ(f.Entry("I2").toInt(), 4);
    EXPECT_TRUE(f.Entry("B3").toBool());
    // A value the row never had arrives as null and not as 0, so the catalogue can tell "not
    // given" from a real zero.
    EXPECT_TRUE(f.Entry("W1").isNull());
    EXPECT_EQ(f.Entry("Baujahr").toInt(), 2025);  // the catalogue's own default
}

TEST(GeneratorFetch, OnlyGeneratorsWithAParentQualify)
{
    TKatalogFixture f;
    // Typ 1 and 3 qualify, but only with Funktion 6 and a parent. Each failing case changes one of
    // these three: 0/6 and 5/6 the Typ, 3/5 the Funktion, and the last one drops the parent.
    const struct {
        int typ, funktion;
        bool parent;
        bool qualifies;
    } cases[] = {
        {3, 6, true, true}, {1, 6, true, true}, {0, 6, true, false},
        {5, 6, true, false}, {3, 5, true, false}, {3, 6, false, false},
    };
    for (const auto& c : cases) {
        // Each pass adds a new row, and FetchQualifies judges the table's current one.
        f.System(c.typ, c.funktion, 1, S("Zeile"), {{"SBNr", c.parent ? QVariant(f.unit) : QVariant()}});
        EXPECT_EQ(FetchQualifies(f.energie), c.qualifies) << c.typ << " " << c.funktion << " " << c.parent;
    }
    // A filled SBNr is not enough. This row matches in Typ and Funktion and has a parent number,
    // yet 4711 does not count as a parent.
    f.System(3, 6, 1, S("verwaist"), {{"SBNr", 4711}});
    EXPECT_FALSE(FetchQualifies(f.energie));
}

TEST(GeneratorFetch, TheEntryFillsTheRowAndEmptySlotsKeepTheRowsValues)
{
    TKatalogFixture f;
    // Typ 1 and Funktion 2 differ on purpose from the 3/6 of the row that is filled. Had they been
    // copied along with the other fields, the checks at the end would fail.
    AddRow(f.katalog, {{"Bezeichnung", S("Sole-WP")}, {"Typ", 1}, {"Funktion", 2}, {"SubTyp", 9}, {"Energie", 3},
                       {"W1", 4.5}, {"I2", 7}, {"WPData", S("[SORPTION]\r\n")}, {"bUseAbsoluteWPCapacity", true}});
    f.HeatPump(S("alt"));
    // Fetching leaves the row in edit state, so the caller decides between Post and Cancel.
    FetchGenerator(f.katalog, f.energie);
    EXPECT_EQ(f.energie.State(), dsEdit);
    f.energie.Post();
    auto value = [&f](const char* field) { return f.energie.FieldByName(QString::fromUtf8(field)).Value(); };
    EXPECT_EQ(value("Bezeichnung").toString(), S("Sole-WP"));
    EXPECT_EQ(value("SubTyp").toInt(), 9);
    EXPECT_EQ(value("Energie").toInt(), 3);
    EXPECT_DOUBLE_EQ(value("W1").toDouble(), 4.5);
    // The entry has no W3, so the 12.5 set by HeatPump survives, while I2 is filled in the entry
    // and goes from 4 to 7.
    EXPECT_DOUBLE_EQ(value("W3").toDouble(), 12.5);  // empty in the entry
    EXPECT_EQ(value("I2").toInt(), 7);
    // The entry never set B3, but it reads as false and not as null, so it overwrites the row's
    // true. The rule on empty values therefore protects numbers but not switches.
    EXPECT_FALSE(value("B3").toBool());  // switches are never empty in the catalogue
    EXPECT_TRUE(value("bUseAbsoluteWPCapacity").toBool());
    EXPECT_EQ(value("Typ").toInt(), 3);  // the row keeps its place
    EXPECT_EQ(value("Funktion").toInt(), 6);
    EXPECT_EQ(value("SBNr").toInt(), f.unit);
}

TEST(GeneratorFetch, BothTreesShowTheNewNameWithTheLinkKept)
{
    TKatalogFixture f;
    f.HeatPump(S("alt"), {{"UID", 55}});
    const int id = f.energie.FieldByName(S("ID")).AsInteger();
    TTechnikBaeume trees = BuildTechnikTree({&f.energie, 0, {}});
    // Flatten hands out pointers to const nodes inside the tree. The cast back is valid because
    // the tree itself is not const, and the pointer lasts only as long as the tree's nodes stay
    // where they are.
    auto find = [id](std::vector<TTechnikKnoten>& tree) -> TTechnikKnoten* {
        for (const TTechnikKnoten* k : Flatten(tree))
            if (k->id == id)
                return const_cast<TTechnikKnoten*>(k);
        return nullptr;
    };
    ASSERT_NE(find(trees.erzeuger), nullptr);
    // The link is copied as a number before the update, since the node itself is changed in place.
    const int link = find(trees.erzeuger)->link;
    for (auto* tree : {&trees.kreise, &trees.erzeuger})
        UpdateFetchedNodes(*tree, id, S("neu"), 3, 6);
    // The node is looked up again by its id, which the update must leave alone; 3/6 then gives the
    // type text H.
    TTechnikKnoten* node = find(trees.erzeuger);
    EXPECT_EQ(node->texte[tsBezeichnung], S("neu"));
    EXPECT_EQ(node->texte[tsTyp], S("H"));
    EXPECT_EQ(node->link, link);
}

TEST(GeneratorCatalogue, TheEntryShowsItsMarkedSlotsInOrderAndOnlyMarkedInputs)
{
    TKatalogFixture f;
    AddRow(f.katalog, {{"Bezeichnung", S("WP")}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 8}});
    TKatalogQuelle q = f.Quelle(3);
    const TKatalogZustand z = KatalogEintrag(q);
    EXPECT_EQ(z.page, S("EH"));
    EXPECT_TRUE(z.readOnly);
    EXPECT_EQ(z.infoText, S("Luft-Wasser"));
    ASSERT_EQ(z.kindList.size(), 2);  // both kinds of the type, whatever the project kind
    EXPECT_EQ(z.kindList[0].Value(S("SubTyp")).toInt(), 3);
    EXPECT_TRUE(z.slots[0].visible && z.slots[1].visible);
    // Places and value numbers are separate: place 0 holds W2 and place 1 holds W7. The caption
    // joins label and unit, so Wert7 and kW become "Wert7 [kW]".
    EXPECT_EQ(z.slots[0].field, S("W2"));
    EXPECT_EQ(z.slots[1].field, S("W7"));
    EXPECT_EQ(z.slots[1].caption, S("Wert7 [kW]"));
    EXPECT_TRUE(z.slots[1].readOnly);
    EXPECT_FALSE(z.slots[2].visible);
    // An unused place has a single blank as its caption, not an empty string.
    EXPECT_EQ(z.slots[2].caption, S(" "));
    QStringList fields;
    for (const TEingabe& e : z.inputs)
        fields.append(e.field);
    // B2 is missing because its input row has bForDB false. The others follow in TabStop order.
    EXPECT_EQ(fields, (QStringList{S("I1"), S("ANGF"), S("Baujahr"), S("UID")}));
    EXPECT_EQ(z.inputs[1].bindung, ebProjekt);  // left unbound by the windows
    EXPECT_FALSE(z.inputs[1].modifiedOnExit);
    EXPECT_EQ(z.inputs[2].spinMin, 1900);
    // The maximum is optional; value_or(0) turns a missing one into a failed comparison.
    EXPECT_EQ(z.inputs[2].spinMax.value_or(0), 2100);
    // The input row asks for list source 4, but a catalogue entry gets 0.
    EXPECT_EQ(z.inputs[3].listSource, 0);
    EXPECT_TRUE(z.copEnabled);
    EXPECT_TRUE(z.changes.isEmpty());

    // With no catalogue and Typ 0 the result is still usable: page 00 and no inputs.
    q.katalog = nullptr;
    q.typ = 0;
    const TKatalogZustand none = KatalogEintrag(q);
    EXPECT_EQ(none.page, S("00"));
    EXPECT_TRUE(none.inputs.isEmpty());
}

TEST(GeneratorCatalogue, TheWindowsRebuildSetsTheKindAndTheKindsDefaults)
{
    TKatalogFixture f;
    AddRow(f.katalog, {{"Bezeichnung", S("TW")}, {"Typ", 1}, {"Funktion", 6}, {"SubTyp", 2}});
    TKatalogQuelle q = f.Quelle(1, true, true);
    TKatalogZustand z = KatalogEintrag(q);
    // The entry has SubTyp 2, itself a known kind, yet the rebuild proposes SubTyp 1, the first of
    // the two kinds of Typ 1. The changes are only returned as a list here.
    ASSERT_EQ(z.changes.size(), 1);  // two kinds: the first
    EXPECT_EQ(z.changes[0], (QPair<QString, QVariant>(S("SubTyp"), 1)));
    EXPECT_FALSE(z.readOnly);
    // The same source without editing must propose nothing, so merely looking at an entry never
    // alters it.
    q.editing = false;
    EXPECT_TRUE(KatalogEintrag(q).changes.isEmpty());

    // Turns the one entry into a 3/8, so that the defaults of EH8 apply in the next step.
    f.katalog.Edit();
    f.katalog.FieldByName(S("SubTyp")).SetAsInteger(8);
    f.katalog.FieldByName(S("Typ")).SetAsInteger(3);
    f.katalog.Post();
    q.typ = 3;
    q.editing = true;
    // Marks the rebuild as coming from a choice in the kind list, which is when the kind's
    // defaults are proposed.
    q.fromKindList = true;
    z = KatalogEintrag(q);
    QStringList cleared;
    for (const auto& [field, value] : z.changes) {
        // The prefix also matches names such as WPData, so the count of 15 would rise if such a
        // field were changed too.
        if (field.startsWith(S("W")))
            cleared.append(field);
        if (field == S("I1")) {
            EXPECT_EQ(value.toInt(), 4);
        }
        if (field == S("B2")) {
            EXPECT_TRUE(value.toBool());
        }
    }
    EXPECT_EQ(cleared.size(), 15);
    EXPECT_FALSE(z.slots[0].readOnly);

    // The answer depends on the Typ as well as the SubTyp: 3/8 is a heat pump data kind and 4/8 is
    // not.
    const struct {
        int typ, subTyp;
    } kinds[] = {{1, 12}, {1, 16}, {1, 11}, {3, 8}, {3, 11}, {3, 19}, {3, 23}, {3, 24}, {4, 8}};
    // Matched to kinds by position, so a kind added above needs its answer at the same index here.
    const bool expected[] = {true, true, false, true, false, true, true, false, false};
    for (size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(HeatPumpDataKind(kinds[i].typ, 6, kinds[i].subTyp), expected[i]) << kinds[i].typ << " " << kinds[i].subTyp;
    // The same 3/8 that passes with Funktion 6 is refused with Funktion 5.
    EXPECT_FALSE(HeatPumpDataKind(3, 5, 8));
}

} // namespace
