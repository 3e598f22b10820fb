// The generator catalogue window offscreen: the kind list's rule, the heat-pump button by kind,
// "Kopieren", and the catalogue handlers that live only while the window is open.

#include "../AnlagenFixture.h"

#include "model/Schema.h"
#include "model/datenmodul.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "services/ui/AnlagenDB.h"
#include "services/ui/AnlagenHolen.h"
#include "services/ui/WPDataSorption.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

#define S QStringLiteral

struct TKatalogWindow {
    TData data;
    TMemTable& katalog = data.AnlagenDBTabelle;
    int newRecords = 0;

    TKatalogWindow()
    {
        for (TMemTable* t : {&data.Anlagen2Tabelle, &data.AnlagenDetailTabelle, &data.EnergieInputTabelle2}) {
            t->SetFields(TReferenzTabellen::Schema(t->Name()));
            t->SetReadOnly(false);  // filled by the test, as the loader does
            t->Open();
        }
        katalog.SetFields(ColumnListText(saKatalog, S("Anlagen")));
        katalog.Open();
        katalog.Events.OnNewRecord = [this](TMemTable& t) {
            ++newRecords;
            t.FieldByName(S("GUID")).SetAsString(TData::NewGUID());
        };
        auto kind = [this](const char* name, int typ, int subTyp) {
            AddRow(data.Anlagen2Tabelle, {{"Name", QString::fromUtf8(name)}, {"Typ", typ}, {"Funktion", 6},
                                          {"SubTyp", subTyp}, {"OrderNr", subTyp}, {"Beschreibung", QString::fromUtf8(name)},
                                          {"DataPage", QString::fromUtf8(name)}});
        };
        kind("ETW1", 1, 1);
        kind("ETW2", 1, 2);
        kind("EH3", 3, 3);
        kind("EH8", 3, 8);
        kind("EH23", 3, 23);
        AddRow(data.AnlagenDetailTabelle, {{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 8}, {"WNr", 4}, {"Label", S("P")},
                                           {"Einh", S("kW")}, {"bDB", true}});
    }
    void Entry(const QString& name, int typ, int subTyp)
    {
        AddRow(katalog, {{"Bezeichnung", name}, {"Typ", typ}, {"Funktion", 6}, {"SubTyp", subTyp}});
    }
};

void Choose(QComboBox* combo, int value)
{
    const int index = combo->findData(value);
    ASSERT_GE(index, 0) << value;
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

TEST(AnlagenDBForm, TheKindListAndTheHeatPumpButtonFollowTheEntry)
{
    TKatalogWindow f;
    f.Entry(S("Kessel"), 3, 3);
    f.Entry(S("WP"), 3, 8);
    TfrmAnlagenDB window(nullptr, f.data);
    EXPECT_EQ(window.windowTitle(), S("Erzeuger-Datenbank DIN 18599"));
    f.katalog.Locate(S("Bezeichnung"), S("WP"));
    EXPECT_TRUE(window.COPButton()->isEnabled());
    EXPECT_TRUE(window.Entry()->SlotPanel(0)->isVisibleTo(&window));
    EXPECT_TRUE(window.Entry()->SlotValue(0)->isEnabled());
    f.katalog.Locate(S("Bezeichnung"), S("Kessel"));
    EXPECT_FALSE(window.COPButton()->isEnabled());
    EXPECT_FALSE(window.UseWPData()->isEnabled());

    // A new entry: its type may be chosen, and a kind list of two rows gives SubTyp 1.
    const int before = f.newRecords;
    f.katalog.Append();
    EXPECT_EQ(f.newRecords, before + 1);  // the catalogue's own handler still runs
    EXPECT_TRUE(window.TypCombo()->isEnabled());
    Choose(window.TypCombo(), 1);
    Choose(window.FunktionCombo(), 6);
    EXPECT_EQ(f.katalog.FieldByName(S("SubTyp")).AsInteger(), 1);
    EXPECT_EQ(window.Entry()->KindList()->count(), 2);
    // A kind the user chooses stays.
    Choose(window.Entry()->KindList(), 2);
    EXPECT_EQ(f.katalog.FieldByName(S("SubTyp")).AsInteger(), 2);
    f.katalog.FieldByName(S("Bezeichnung")).SetAsString(S("Speicher-WP"));
    f.katalog.Post();
    EXPECT_FALSE(window.TypCombo()->isEnabled());
    EXPECT_FALSE(window.FunktionCombo()->isEnabled());

    window.close();
    EXPECT_FALSE(bool(f.katalog.Events.AfterPost));  // the window's handlers are gone
    f.katalog.Append();
    EXPECT_EQ(f.newRecords, before + 2);
    f.katalog.Cancel();
}

TEST(AnlagenDBForm, KopierenAppendsACopyWithAnotherGUID)
{
    TKatalogWindow f;
    f.Entry(S("WP"), 3, 8);
    const QString guid = f.katalog.FieldByName(S("GUID")).AsString();
    TfrmAnlagenDB window(nullptr, f.data);
    window.KopierenClick();
    ASSERT_EQ(f.katalog.RecordCount(), 2);
    ASSERT_TRUE(f.katalog.Locate(S("Bezeichnung"), S("WP (Kopie)")));
    EXPECT_FALSE(f.katalog.FieldByName(S("GUID")).AsString().isEmpty());
    EXPECT_NE(f.katalog.FieldByName(S("GUID")).AsString(), guid);
    EXPECT_EQ(f.katalog.FieldByName(S("SubTyp")).AsInteger(), 8);
}

TEST(AnlagenDBForm, TheHeatPumpButtonOfASorptionEntryOpensTheSorptionData)
{
    TKatalogWindow f;
    f.Entry(S("Gas-WP"), 3, 23);
    TfrmAnlagenDB window(nullptr, f.data);
    ASSERT_TRUE(window.COPButton()->isEnabled());
    bool sorption = false;
    QTimer::singleShot(0, [&sorption] {
        auto* d = qobject_cast<TfrmWPDataSorption*>(QApplication::activeModalWidget());
        sorption = d != nullptr;
        if (d)
            d->Ok();
    });
    window.COPButton()->click();
    EXPECT_TRUE(sorption);
    if (f.katalog.State() != dsBrowse)
        f.katalog.Post();
    EXPECT_TRUE(f.katalog.FieldByName(S("WPData")).AsString().contains(S("[SORPTION]")));
}

} // namespace
