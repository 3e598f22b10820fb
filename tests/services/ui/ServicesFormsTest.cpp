// The systems page's own widgets offscreen: the indicator column, the solar yields dialog, the
// circuit geometry dialog and the bound choice controls.

#include "../AnlagenFixture.h"

#include "model/IniList.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBCheckControls.h"
#include "platform/widgets/DataSource.h"
#include "services/KomponentenEditor.h"
#include "services/ui/InputMonthlyValues.h"
#include "zones/ui/CalcGeoDialog.h"

#include <QCheckBox>
#include "services/ui/SolarData.h"
#include "services/ui/TechnikTree.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

#define S QStringLiteral

TEST(TechnikTreeForm, IndicatorShowsTypeColoursAndConnectsLinkedNodes)
{
    TAnlagenFixture f;
    const int unit = f.System(3, 2, 1, S("H-Einheit"));
    const int boiler = f.System(3, 6, 3, S("Kessel"), {{"SBNr", unit}});
    const int dhw = f.System(1, 2, 1, S("TW-Einheit"));
    f.System(1, 6, 1, S("TW über Kessel"), {{"SBNr", dhw}, {"UID", boiler}});
    TTechnikTree tree;
    tree.resize(400, 300);
    tree.show();
    tree.SetTrees(BuildTechnikTree({&f.energie, 0, {}}), boiler);
    QTreeView* view = tree.ErzeugerView();
    const QVector<TIndicatorZelle> cells = tree.IndicatorCells(view);
    ASSERT_EQ(cells.size(), 4);  // TW unit, its generator, heating unit, boiler
    EXPECT_EQ(cells[0].typ, 1);
    EXPECT_EQ(cells[3].typ, 3);
    EXPECT_TRUE(cells[1].connected && cells[1].first);
    EXPECT_TRUE(cells[2].between && !cells[2].connected);
    EXPECT_TRUE(cells[3].connected && cells[3].last);

    QImage image(28, 20, QImage::Format_RGB32);
    QPainter p(&image);
    PaintTechnikIndicator(p, QRect(0, 0, 28, 20), cells[3]);
    p.end();
    EXPECT_EQ(image.pixelColor(6, 3), QColor(255, 51, 0));     // the heating bar
    EXPECT_EQ(image.pixelColor(1, 3), QColor(Qt::white));       // odd row
    EXPECT_EQ(image.pixelColor(15, 5), QColor(128, 128, 128));  // the connector comes down to the last row
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::white));     // and ends at its middle

    // The current row is focused after a rebuild.
    EXPECT_EQ(tree.FocusedId(view), boiler);
}

struct TSolarFixture : TAnlagenFixture {
    TDataSource source{&energie};
    TSolarFixture() { System(1, 6, 4, S("Solar")); }
    QString Stored() { return energie.FieldByName(S("WPData")).AsString(); }
};

TEST(SolarDataForm, NoYieldsShowEmptyColumnsAndOkStoresZeros)
{
    TSolarFixture f;
    TIniList list;
    TfrmSolarData dialog(&f.source, list);
    EXPECT_EQ(dialog.Grid()->item(1, 1)->text(), QString());
    EXPECT_EQ(dialog.TotalText(2), QString());
    EXPECT_FALSE(dialog.Grid()->item(13, 1)->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(dialog.Grid()->item(3, 0)->flags() & Qt::ItemIsSelectable);
    dialog.Accept();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(list.ReadString(S("DHW"), S("GAIN%1").arg(m), S("-")), S("0"));
        EXPECT_EQ(list.ReadString(S("H"), S("GAIN%1").arg(m), S("-")), S("0"));
    }
}

TEST(SolarDataForm, TotalsFollowTheCellsAndClearingStoresZeros)
{
    TSolarFixture f;
    TIniList list;
    list.SetText(S("[H]\r\nGAIN6=40\r\n"));
    TfrmSolarData dialog(&f.source, list);
    EXPECT_EQ(dialog.TotalText(2), S("40"));
    for (int m = 1; m <= 12; ++m)
        dialog.Grid()->item(m, 1)->setText(S("100"));
    EXPECT_EQ(dialog.TotalText(1), S("1200"));
    dialog.Grid()->item(2, 1)->setText(S("abc"));  // an unreadable cell counts as 0
    EXPECT_EQ(dialog.TotalText(1), S("1100"));
    dialog.ClearAll();
    EXPECT_EQ(dialog.TotalText(1), S("0"));
    dialog.Accept();
    EXPECT_EQ(list.ReadString(S("H"), S("GAIN6"), S("-")), S("0"));
    EXPECT_EQ(list.ReadString(S("DHW"), S("GAIN1"), S("-")), S("0"));

    // Typing keeps digits only.
    QWidget* editor = dialog.Grid()->itemDelegate()->createEditor(dialog.Grid()->viewport(), {},
                                                                     dialog.Grid()->model()->index(1, 1));
    auto* edit = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(edit, nullptr);
    QString text = S("12a");
    int pos = 3;
    EXPECT_EQ(edit->validator()->validate(text, pos), QValidator::Invalid);
    delete editor;
}

TEST(SolarDataForm, TheDebugCopyIsWrittenOnlyWithTheDebugSwitch)
{
    QTemporaryDir dir;
    const TAppPaths old = AppPaths();
    MutableAppPaths().TempDir = dir.path() + S("/");
    const bool debug = Settings().SwitchDebug();
    for (bool on : {false, true}) {
        Settings().SetSwitchDebug(on);
        TSolarFixture f;
        TIniList list;
        TfrmSolarData dialog(&f.source, list);
        dialog.Accept();
        EXPECT_EQ(QFile::exists(dir.path() + S("/solar.ini")), on);
    }
    Settings().SetSwitchDebug(debug);
    MutableAppPaths() = old;
}

TEST(SolarDataForm, TheButtonStoresTheTextBackIntoTheRow)
{
    TSolarFixture f;
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<TfrmSolarData*>(QApplication::activeModalWidget())) {
            d->Grid()->item(1, 1)->setText(S("7"));
            d->Accept();
        }
    });
    EditSolarData(&f.source, nullptr);
    f.energie.Post();
    TIniList stored;
    stored.SetText(f.Stored());
    EXPECT_EQ(stored.ReadInteger(S("DHW"), S("GAIN1"), -1), 7);
}

TEST(KreisGeometrieForm, NeverWritesTheRoomHeightAndRefusesMissingValues)
{
    TAnlagenFixture f;
    f.System(3, 1, 1, S("Heizkreis"), {{"I1", 1}});
    TDataSource source(&f.energie);
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    TfrmZoneGeometry dialog(nullptr, &source, nullptr, false, true);
    EXPECT_EQ(dialog.findChild<QCheckBox*>(S("dbcbUseGeometry"))->text(), S("für Kreis eigene Geometriedaten verwenden"));
    for (QWidget* w : dialog.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<TDBControl*>(w); control && control->DataField().toUpper() == S("I1"))
            EXPECT_FALSE(w->isEnabled());
    f.energie.Edit();
    f.energie.FieldByName(S("UseGeometry")).SetAsBoolean(true);
    f.energie.FieldByName(S("L")).SetAsFloat(20);
    EXPECT_FALSE(dialog.CanClose());
    EXPECT_TRUE(prompt.AskedTexts().join(S("|")).contains(S("Die Daten müssen vollständig angegeben werden.")));
    for (const char* field : {"B", "hg", "Angf"})
        f.energie.FieldByName(QString::fromLatin1(field)).SetAsFloat(3);
    f.energie.FieldByName(S("ng")).SetAsInteger(2);
    EXPECT_TRUE(dialog.CanClose());
    f.energie.Post();
    EXPECT_EQ(f.energie.FieldByName(S("I1")).AsInteger(), 1);
}

TEST(MonthlyValuesForm, OkStoresTheSectionLoeschenRemovesItAbbruchKeepsIt)
{
    TIniList list;
    list.WriteFloat(S("W3"), S("M1"), 9);
    {
        TfrmInputMonthlyValues dialog(S("Laufzeit"), list, MonatswertSection(4));
        EXPECT_EQ(dialog.windowTitle(), S("Laufzeit"));
        dialog.MonthEdit(0)->setText(S("2,5"));
        dialog.MonthEdit(11)->setText(S("x"));
        dialog.Ok();
        EXPECT_EQ(dialog.result(), 1);
    }
    EXPECT_DOUBLE_EQ(list.ReadFloat(S("W4"), S("M1"), -1), 2.5);
    EXPECT_DOUBLE_EQ(list.ReadFloat(S("W4"), S("M12"), -1), 0);
    EXPECT_EQ(MonatswertErgebnis(1, list).value.toInt(), 1);
    {
        TfrmInputMonthlyValues dialog(S("Laufzeit"), list, S("W4"));
        EXPECT_EQ(dialog.MonthEdit(0)->text(), S("2,5"));
        dialog.Loeschen();
        EXPECT_EQ(dialog.result(), 3);
    }
    EXPECT_FALSE(list.SectionExists(S("W4")));
    EXPECT_TRUE(list.SectionExists(S("W3")));
}

TEST(ChoiceControls, ZoneCheckListAndBitSetCombo)
{
    TAnlagenFixture f;
    f.System(3, 4, 1, S("Verteilung"), {{"ZoneList", S(";4;5;")}, {"I3", 0}});
    TDataSource source(&f.energie);
    TDBCheckListBox list;
    list.StatesToText = [](const QVector<int>& t, const QVector<bool>& c) { return ZoneListText(t, c); };
    list.TextToState = ZoneChecked;
    list.ClickCheck = ApplyZoneCheck;
    for (const auto& [text, tag] : {std::pair{"Beheizt (extern)", 1}, {"Unbeheizt (extern)", 2}, {"Zone A", 4}, {"Zone B", 5}})
        list.AddCheckItem(QString::fromUtf8(text), tag);
    list.Bind(&source, S("ZoneList"));
    EXPECT_EQ(list.CheckStates(), (QVector<bool>{false, false, true, true}));
    list.item(1)->setCheckState(Qt::Checked);  // as the user's click
    EXPECT_EQ(f.energie.FieldByName(S("ZoneList")).AsString(), S(";2;"));
    EXPECT_EQ(list.CheckStates(), (QVector<bool>{false, true, false, false}));

    TDBCheckComboBox combo;
    combo.AddCheckItem(S("Zuschlag HEPA-Filter"), S("HEPA"));
    combo.AddCheckItem(S("Zuschlag Gasfilter"), S("Gas"));
    combo.AddCheckItem(S("Zuschlag WRG H1/H2"), S("WRG"));
    combo.Bind(&source, S("I3"));
    EXPECT_EQ(combo.text(), S("kein Zuschlag"));
    combo.ToggleItem(0);
    combo.ToggleItem(2);
    EXPECT_EQ(f.energie.State(), dsBrowse);  // each choice is posted at once
    EXPECT_EQ(f.energie.FieldByName(S("I3")).AsInteger(), 5);
    EXPECT_EQ(combo.text(), S("HEPA + WRG"));
}

} // namespace
