#include "AnlagenFixture.h"

#include "model/IniList.h"
#include "services/KomponentenEditor.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

#define S QStringLiteral

struct TEditorFixture : TAnlagenFixture {
    TEditorFixture()
    {
        Kind("EH1", 3, 6, 1, 1, {{"I1", 2}, {"B1", true}, {"GlobalHint", S("Kessel")}, {"UseO", true}});
        Kind("EH3", 3, 6, 3, 2);
        Kind("EH5", 3, 6, 5, 3);
        Kind("EH8", 3, 6, 8, 4);
        Kind("kH1", 3, 1, 1, 1);
        Kind("UH1", 3, 3, 1, 1);
        Kind("UH2", 3, 3, 2, 2);
        Kind("UH3", 3, 3, 3, 3);
        Kind("ETW4", 1, 6, 4, 1);
        Kind("EREG1", 5, 6, 1, 1);
        Kind("gH1", 3, 2, 1, 1);
        for (int sub : {1, 2, 3})
            Kind(QStringLiteral("gL%1").arg(sub).toLatin1().constData(), 2, 2, sub, sub);
        AddRow(details, {{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 1}, {"WNr", 1}, {"Pos", 1}, {"Label", S("q|DB,70")},
                         {"Einh", S("%")}, {"Min", 0}, {"Max", 2.5}, {"Prec", 3}, {"Hint", S("Bereitschaftsverlust")}});
        AddRow(details, {{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 1}, {"WNr", 3}, {"Pos", 2}, {"Label", S("Monat")},
                         {"Calc", true}});
        AddRow(details, {{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 1}, {"WNr", 8}, {"Pos", 5}, {"Label", S("fest")},
                         {"bRO", true}});
        AddRow(inputs, {{"DataPage", S("EH1")}, {"Typ", 2}, {"Field", S("I1")}, {"Row", 0}, {"Col", 0}, {"Size", 2}});
    }

    TKomponentenQuelle Quelle(int typ, int funktion, bool editing = true, bool focus = false, bool kindList = false)
    {
        TKomponentenQuelle q;
        q.tabellen = Tabellen();
        q.energie = &energie;
        q.typ = typ;
        q.funktion = funktion;
        q.editing = editing;
        q.comboFocused = focus;
        q.fromKindList = kindList;
        q.defaults = [] {
            TMonthValues v{};
            for (int i = 0; i < 12; ++i)
                v[size_t(i)] = float(i + 1) + 0.25f;
            return std::optional<TMonthValues>(v);
        };
        return q;
    }

    QVariant Change(const TKomponentenZustand& z, const char* field)
    {
        for (const auto& [name, value] : z.changes)
            if (name == QString::fromLatin1(field))
                return value;
        return S("(unverändert)");
    }
};

TEST(KomponentenEditor, RebuildByTypeFunctionAndHowItWasStarted)
{
    struct Case {
        int typ, funktion, rowSubTyp;
        bool editing, focus;
        const char* page;
        bool kindList, inputs;
        int subTyp;
        const char* parentCaption;
        bool baujahr;
    } cases[] = {
        {0, 0, 0, false, false, "00", false, false, 0, "", false},
        {3, 0, 0, true, true, "00", false, false, 0, "", false},          // no function yet
        {5, 6, 1, false, false, "00", true, true, 1, "Erzeugungseinheit", true},
        {3, 6, 1, false, false, "EH", true, true, 1, "Erzeugungseinheit", true},
        {3, 3, 0, true, true, "UH", true, false, 0, "Kreis", false},      // three kinds: none chosen
        {3, 1, 0, true, true, "kH", true, true, 1, "", false},            // one kind: taken
        {3, 4, 0, false, false, "VH", true, false, 0, "Kreis/Erzeugungseinheit", true},
        {2, 2, 0, true, true, "gL", true, false, 0, "", false},           // three units: the list stays
    };
    for (const Case& c : cases) {
        TEditorFixture f;
        f.System(c.typ, c.funktion, c.rowSubTyp, S("Zeile"));
        const TKomponentenZustand z = RebuildKomponentenEditor(f.Quelle(c.typ, c.funktion, c.editing, c.focus));
        SCOPED_TRACE(testing::Message() << c.typ << "/" << c.funktion);
        EXPECT_EQ(z.page, QString::fromLatin1(c.page));
        EXPECT_EQ(z.kindListVisible, c.kindList);
        EXPECT_EQ(z.inputsVisible, c.inputs);
        EXPECT_EQ(z.subTyp, c.subTyp);
        EXPECT_EQ(z.parentCaption, QString::fromUtf8(c.parentCaption));
        EXPECT_EQ(z.parentVisible, c.funktion > 2);
        EXPECT_EQ(z.baujahrVisible, c.baujahr);
    }
}

TEST(KomponentenEditor, TwoKindsWhileEditingTakeTheLastUnlessTheComboWasChanged)
{
    TEditorFixture f;
    f.arten.Locate(S("Name"), S("EH5"));
    f.arten.Delete();
    f.arten.Locate(S("Name"), S("EH8"));
    f.arten.Delete();
    f.System(3, 6, 0, S("Kessel"));
    const TKomponentenZustand edited = RebuildKomponentenEditor(f.Quelle(3, 6, true, false));
    EXPECT_EQ(edited.subTyp, 3);
    EXPECT_EQ(f.Change(edited, "SubTyp").toInt(), 3);
    const TKomponentenZustand changed = RebuildKomponentenEditor(f.Quelle(3, 6, true, true));
    EXPECT_EQ(changed.subTyp, 1);
    EXPECT_TRUE(changed.inputsVisible);
    const TKomponentenZustand browsing = RebuildKomponentenEditor(f.Quelle(3, 6, false, false));
    EXPECT_EQ(browsing.subTyp, 0);
    EXPECT_FALSE(browsing.inputsVisible);
}

TEST(KomponentenEditor, AutomaticNamesTakeTheSmallestFreeNumber)
{
    TEditorFixture f;
    EXPECT_EQ(AutomaticName(f.energie, 3, 3), S("H - Übergabe 1"));
    f.System(3, 3, 1, S("H - Übergabe 1"));
    EXPECT_EQ(AutomaticName(f.energie, 3, 3), S("H - Übergabe 2"));
    f.System(3, 3, 1, S("H - Übergabe 2"));
    f.energie.First();
    f.energie.Edit();
    f.energie.FieldByName(S("Bezeichnung")).SetValue(S("Bad"));
    f.energie.Post();
    EXPECT_EQ(AutomaticName(f.energie, 3, 3), S("H - Übergabe 1"));

    // A new row whose name was left empty, not yet posted.
    f.energie.Append();
    f.energie.FieldByName(S("Typ")).SetValue(3);
    f.energie.FieldByName(S("Funktion")).SetValue(3);
    const TKomponentenZustand z = RebuildKomponentenEditor(f.Quelle(3, 3, true, true));
    EXPECT_EQ(f.Change(z, "Bezeichnung").toString(), S("H - Übergabe 1"));
    f.energie.Cancel();
}

TEST(KomponentenEditor, ASingleCircuitBecomesTheParentOfANewTransfer)
{
    TEditorFixture f;
    const int circuit = f.System(3, 1, 1, S("Kreis"));
    f.System(1, 1, 1, S("TW-Kreis"));
    f.System(3, 3, 0, S("neu"));
    TKomponentenZustand z = RebuildKomponentenEditor(f.Quelle(3, 3, true, true));
    EXPECT_EQ(f.Change(z, "SBNr").toInt(), circuit);

    f.System(3, 1, 1, S("zweiter Kreis"));
    f.System(3, 3, 0, S("noch einer"));
    z = RebuildKomponentenEditor(f.Quelle(3, 3, true, true));
    EXPECT_EQ(f.Change(z, "SBNr").toString(), S("(unverändert)"));
}

TEST(KomponentenEditor, ANewKindClearsTheSlotsAndCopiesItsDefaults)
{
    TEditorFixture f;
    f.System(3, 6, 1, S("Kessel"), {{"W1", 4.5}, {"W15", 1.0}, {"I1", 0}, {"I2", 1}, {"B1", false}});
    const TKomponentenZustand z = RebuildKomponentenEditor(f.Quelle(3, 6, true, false, true));
    for (const char* w : {"W1", "W7", "W15"})
        EXPECT_TRUE(f.Change(z, w).isNull()) << w;
    EXPECT_EQ(f.Change(z, "I1").toInt(), 2);
    EXPECT_EQ(f.Change(z, "B1").toBool(), true);
    EXPECT_EQ(f.Change(z, "I2").toString(), S("(unverändert)"));  // a null default copies nothing

    f.energie.Edit();
    ApplyKomponentenChanges(f.energie, z);
    f.energie.Post();
    EXPECT_TRUE(f.energie.FieldByName(S("W1")).IsNull());
    EXPECT_EQ(f.energie.FieldByName(S("I1")).AsInteger(), 2);
}

TEST(KomponentenEditor, SlotPanelsShowCaptionsHintsAndGreenDefaults)
{
    TEditorFixture f;
    f.System(3, 6, 1, S("Kessel"), {{"W3", 1.0}, {"W8", 12.0}});
    const TKomponentenZustand z = RebuildKomponentenEditor(f.Quelle(3, 6, false));
    EXPECT_EQ(z.infoText, S("Kessel"));
    EXPECT_TRUE(z.zonesVisible);
    EXPECT_EQ(z.zonesTop, 156);
    const TSlotPanel& w1 = z.slots[0];
    EXPECT_TRUE(w1.visible);
    EXPECT_EQ(w1.wnr, 1);
    EXPECT_EQ(w1.caption, S("q|DB,70 [%]"));
    EXPECT_EQ(w1.hint, S("Bereitschaftsverlust\r\nEinheit: %\r\nMin: 0 Max: 2,5"));
    EXPECT_EQ(w1.field, S("W1"));
    EXPECT_EQ(w1.defaultText, S("1,250"));  // the program's decimal comma
    EXPECT_TRUE(w1.showDisplay);  // no own value: the default shows
    const TSlotPanel& w3 = z.slots[1];
    EXPECT_TRUE(w3.calc && w3.showButton && w3.showDisplay);
    EXPECT_EQ(w3.displayText, S("Werte..."));
    EXPECT_EQ(w3.hint, S("\r\nEinheit: -\r\nMin: - Max: -"));
    const TSlotPanel& w8 = z.slots[4];
    EXPECT_TRUE(w8.readOnly);
    EXPECT_TRUE(w8.showDisplay);  // the value cannot override a fixed default
    EXPECT_EQ(w8.defaultText, S("8,25"));
    EXPECT_FALSE(z.slots[2].visible);
    EXPECT_EQ(z.slots[2].caption, S(" "));

    EXPECT_TRUE(SlotDisplayHidesOnEnter(w1));
    EXPECT_FALSE(SlotDisplayHidesOnEnter(w3));
    EXPECT_FALSE(SlotDisplayHidesOnEnter(w8));
    EXPECT_TRUE(SlotDisplayShowsOnExit(S("")));
    EXPECT_FALSE(SlotDisplayShowsOnExit(S("0,9")));

    f.energie.Edit();
    f.energie.FieldByName(S("W1")).SetValue(0.9);
    f.energie.Post();
    EXPECT_FALSE(RebuildKomponentenEditor(f.Quelle(3, 6, false)).slots[0].showDisplay);
}

TEST(KomponentenEditor, FailuresLeaveTheDisplaysOrThePageEmpty)
{
    TEditorFixture f;
    f.System(3, 6, 1, S("Kessel"));
    TKomponentenQuelle q = f.Quelle(3, 6, false);
    q.defaults = []() -> std::optional<TMonthValues> { throw std::runtime_error("kein Gebäude"); };
    TKomponentenZustand z = RebuildKomponentenEditor(q);
    EXPECT_EQ(z.page, S("EH"));
    EXPECT_TRUE(z.slots[0].visible);
    EXPECT_EQ(z.slots[0].defaultText, QString());

    f.System(3, 6, 42, S("unbekannt"));
    z = RebuildKomponentenEditor(f.Quelle(3, 6, false));
    EXPECT_EQ(z.page, S("00"));
    EXPECT_FALSE(z.inputsVisible);
    EXPECT_TRUE(z.inputs.isEmpty());
}

TEST(KomponentenEditor, ButtonsAndTheUseWPDataCaptionByKind)
{
    struct Case {
        int typ, funktion, subTyp;
        bool geometry, catalogue, solar, cop;
        const char* caption;
    } cases[] = {
        {3, 1, 1, true, false, false, false, ""},
        {3, 6, 1, false, true, false, false, ""},
        {3, 6, 5, false, false, true, false, "Verwendung Solarsimulation"},
        {1, 6, 4, false, true, true, false, "Verwendung Solarsimulation"},
        {3, 6, 8, false, true, false, true, "Verwendung eigener COP-Werte"},
        {3, 2, 1, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        TEditorFixture f;
        f.System(c.typ, c.funktion, c.subTyp, S("Zeile"));
        const TKomponentenZustand z = RebuildKomponentenEditor(f.Quelle(c.typ, c.funktion, false));
        SCOPED_TRACE(testing::Message() << c.typ << "/" << c.funktion << "/" << c.subTyp);
        EXPECT_EQ(z.geometryEnabled, c.geometry);
        EXPECT_EQ(z.catalogueEnabled, c.catalogue);
        EXPECT_EQ(z.solarEnabled, c.solar);
        EXPECT_EQ(z.copEnabled, c.cop);
        EXPECT_EQ(z.useWPDataCaption, QString::fromUtf8(c.caption));
        EXPECT_EQ(z.useWPDataVisible, !z.useWPDataCaption.isEmpty());
    }
}

TEST(KomponentenEditor, MonthlyValuesResults)
{
    TIniList list;
    list.WriteFloat(MonatswertSection(3), S("M1"), 2.5);
    const TMonatswertAenderung ok = MonatswertErgebnis(mwOK, list);
    EXPECT_TRUE(ok.change);
    EXPECT_EQ(ok.value.toInt(), 1);
    EXPECT_EQ(ok.displayText, S("Werte..."));
    EXPECT_TRUE(ok.list.contains(S("[W3]")));
    const TMonatswertAenderung cleared = MonatswertErgebnis(mwLoeschen, TIniList());
    EXPECT_TRUE(cleared.change);
    EXPECT_TRUE(cleared.value.isNull());
    EXPECT_EQ(cleared.displayText, QString());
    EXPECT_FALSE(MonatswertErgebnis(mwAbbruch, list).change);
}

TEST(ParentFilter, EachTagClassAgainstASystemsTable)
{
    TAnlagenFixture f;
    const int hKreis = f.System(3, 1, 1, S("H-Kreis"));
    const int hEinheit = f.System(3, 2, 1, S("H-Einheit"));
    const int kessel = f.System(3, 6, 2, S("Kessel"));
    const int wp = f.System(3, 6, 9, S("WP"));
    const int fern = f.System(3, 6, 11, S("Fernwärme"));
    const int solar = f.System(1, 6, 4, S("Solar"));
    const int rlt = f.System(2, 2, 1, S("RLT-Einheit"));
    const int bhkw = f.System(3, 6, 24, S("BHKW"));
    struct Case {
        int tag, typ, funktion;
        QVector<int> ids;  // empty with all = true: no filter
        bool all;
    } cases[] = {
        {0, 3, 3, {hKreis}, false},
        {0, 3, 4, {hKreis, hEinheit}, false},
        {0, 3, 6, {hEinheit}, false},
        {0, 3, 1, {}, true},
        {22, 0, 0, {rlt}, false},
        {9999995, 0, 0, {fern}, false},
        {9999996, 0, 0, {}, false},
        {9999997, 0, 0, {bhkw}, false},
        {9999998, 0, 0, {wp}, false},
        {9999999, 0, 0, {kessel}, false},
        {360810, 0, 0, {wp}, false},
        {160404, 0, 0, {solar}, false},
        {-1, 0, 0, {}, true},
    };
    for (const Case& c : cases) {
        const TRowPredicate filter = ParentFilter(c.tag, c.typ, c.funktion);
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(!filter, c.all);
        if (!filter)
            continue;
        QVector<int> ids;
        for (const TRowRef& row : f.energie.Rows())
            if (filter(row))
                ids.append(row.Value(S("ID")).toInt());
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(ZoneList, StoredTextAndExclusivity)
{
    const QVector<int> tags{1, 2, 4, 5};
    QVector<bool> checked{false, false, true, true};
    EXPECT_EQ(ZoneListText(tags, checked), S(";4;5;"));
    checked[1] = true;
    ApplyZoneCheck(tags, checked, 1);
    EXPECT_EQ(ZoneListText(tags, checked), S(";2;"));
    checked[0] = true;
    ApplyZoneCheck(tags, checked, 0);
    EXPECT_EQ(ZoneListText(tags, checked), S(";1;"));
    checked[3] = true;
    ApplyZoneCheck(tags, checked, 3);
    EXPECT_EQ(ZoneListText(tags, checked), S(";5;"));
    EXPECT_EQ(ZoneListText(tags, checked, false), S(";"));
    EXPECT_TRUE(ZoneChecked(S(";2;15;"), 15));
    EXPECT_FALSE(ZoneChecked(S(";2;15;"), 1));
    EXPECT_FALSE(ZoneChecked(S(";115;"), 15));
}

TEST(ZoneList, SixtyZonesAreStoredWhole)
{
    TAnlagenFixture f;
    QVector<int> tags;
    for (int id = 100; id < 160; ++id)
        tags.append(id * 100);  // five-digit identities
    const QString text = ZoneListText(tags, QVector<bool>(tags.size(), true));
    f.System(3, 4, 1, S("Verteilung"), {{"ZoneList", text}});
    EXPECT_EQ(f.energie.FieldByName(S("ZoneList")).AsString(), text);
    for (int tag : tags)
        EXPECT_TRUE(ZoneChecked(f.energie.FieldByName(S("ZoneList")).AsString(), tag));
}

} // namespace
