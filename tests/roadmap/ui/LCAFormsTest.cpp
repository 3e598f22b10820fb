// The process catalogue window with its search tree, and the window positions' own navigator.

#include "roadmap/ui/LCAFenster.h"
#include "roadmap/ui/QNGDB.h"

#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBNavigator.h"
#include "platform/widgets/ui/LexTree.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void AddRow(TMemTable& t, const char* schema, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    if (!t.HasStore())
        t.SetFields(TReferenzTabellen::Schema(QString::fromLatin1(schema)));
    if (!t.Active())
        t.Open();
    t.SetReadOnly(false);
    t.Append();
    for (const auto& [name, value] : values)
        t.FieldByName(QString::fromLatin1(name)).SetValue(value);
    t.Post();
}

TEST(QNGDB, TheSearchTreeGroupsMaterialTypesFirstThenTheProcessTypesAtTheirNumbers)
{
    TData data;
    // Test data: two material types out of order, three process types of which the first row
    // stands for the materials.
    AddRow(data.BSTTypTabelle, "BSTTypTabelle", {{"Nr", 2}, {"Typ", "Dämmstoffe"}});
    AddRow(data.BSTTypTabelle, "BSTTypTabelle", {{"Nr", 1}, {"Typ", "Mauerwerk"}});
    AddRow(data.QNGTypesTabelle, "QNGTypesTabelle", {{"Typ", 1}, {"Bezeichnung", "Baustoffe"}});
    AddRow(data.QNGTypesTabelle, "QNGTypesTabelle", {{"Typ", 22}, {"Bezeichnung", "Füllung"}});
    AddRow(data.QNGTypesTabelle, "QNGTypesTabelle", {{"Typ", 40}, {"Bezeichnung", "F-Gas"}});
    const QStringList roots = QNGProzessRoots(data);
    ASSERT_EQ(roots.size(), 100);
    EXPECT_EQ(roots[0], QStringLiteral("Mauerwerk"));
    EXPECT_EQ(roots[1], QString::fromUtf8("Dämmstoffe"));
    EXPECT_EQ(roots[2], QStringLiteral("Unbekannt"));
    EXPECT_EQ(roots[22], QString::fromUtf8("Füllung"));
    EXPECT_EQ(roots[40], QStringLiteral("F-Gas"));
    EXPECT_EQ(roots[99], QStringLiteral("Unbekannt"));
}

TEST(QNGDB, TheWindowListsTheCatalogueAndItsSearchOpensTheTreeOnIt)
{
    TData data;
    // Test data (invented): one material type, two processes.
    AddRow(data.BSTTypTabelle, "BSTTypTabelle", {{"Nr", 0}, {"Typ", "Mauerwerk"}});
    AddRow(data.QNGMaterialTabelle, "QNGMaterialTabelle", {{"Code", "1.1.01"}, {"Bezeichnung", "Ziegel"}, {"Typ", 0}});
    AddRow(data.QNGMaterialTabelle, "QNGMaterialTabelle", {{"Code", "1.1.02"}, {"Bezeichnung", "Beton"}, {"Typ", 0}});
    data.QNGMaterialTabelle.SetReadOnly(true);
    TfrmQNGDB window(nullptr, data);
    window.show();
    EXPECT_EQ(window.Grid()->Model().rowCount(), 2);
    EXPECT_FALSE(window.btnSpeichern->isEnabled());

    QString title;
    QStringList roots;
    const TMemTable* input = nullptr;
    QTimer::singleShot(0, [&] {
        if (auto* tree = qobject_cast<TfrmLexTree*>(QApplication::activeModalWidget())) {
            title = tree->windowTitle();
            roots = tree->RootStrings;
            input = tree->InputDataSet;
            tree->reject();
        }
    });
    window.btnSuchen->click();
    EXPECT_EQ(title, QStringLiteral("QNG-Prozess"));
    ASSERT_EQ(roots.size(), 100);
    EXPECT_EQ(roots[0], QStringLiteral("Mauerwerk"));
    EXPECT_EQ(input, &data.QNGMaterialTabelle);
    window.close();
}

TEST(LCAFensterNavigator, AppendsAPositionOfTheBuildUpAndShowsItsIdentityOnlyInTheDebugMode)
{
    TMemTable positions(QStringLiteral("QNGFPositions"));
    positions.SetFields(QStringLiteral("`ID` int; `AufbauID` int; `GUID` atext 50; `Typ` int; `Faktor` float; `ND` int; "
                                       "`Einheit` atext 50; `MassCalculationMode` int = 0; `IsCalculated` bool; "
                                       "`ExistingLayer` bool"));
    positions.Open();
    TfrmLCAFenster::TZiel ziel;
    ziel.newID = [] { return 77; };
    ziel.aufbauID = 5;
    for (const bool debug : {false, true}) {
        Settings().SetSwitchDebug(debug);
        TfrmLCAFenster dialog(nullptr, positions, nullptr, ziel);
        EXPECT_EQ(dialog.dbedtID->isVisibleTo(&dialog), debug);
        if (!debug) {
            dialog.Navigator->Click(TDBNavigator::nbAppend);
            EXPECT_EQ(positions.State(), dsInsert);
            EXPECT_EQ(positions.FieldByName(QStringLiteral("ID")).AsInteger(), 77);
            EXPECT_EQ(positions.FieldByName(QStringLiteral("AufbauID")).AsInteger(), 5);
            positions.Cancel();
        }
    }
    Settings().SetSwitchDebug(false);
}

}  // namespace
