// The construction catalogue window on a small catalogue: its read-only layer rows, its figure
// and the ways into the construction editor.

#include "../LayerEditingTest.h"
#include "envelope/ui/BauteilDB.h"
#include "envelope/ui/ShowLayerFrame.h"
#include "model/LayerText.h"
#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Helpers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The title of the modal dialog the action opens, closed at once; empty when it opens none.
// The events are run before returning, so a hook that found no dialog never reaches a later one.
QString ModalTitle(const std::function<void()>& action)
{
    QString title;
    QTimer::singleShot(0, [&title] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = w->windowTitle();
            w->close();
            if (w->isVisible())
                w->done(QDialog::Rejected);
        }
    });
    action();
    QApplication::processEvents();
    return title;
}

int NonWhite(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            n += QColor(image.pixel(x, y)) != QColor(Qt::white);
    return n;
}

class BauteilDB : public ::testing::Test {
protected:
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    std::unique_ptr<TData> data = std::make_unique<TData>();
    QVariant cmSetting = Settings().Value(eixUseCMInLayer);
    QString memo;      // plaster, masonry, a rib layer
    QString lostMemo;  // the same with a rib material the catalogue no longer holds

    void TearDown() override { Settings().SetValue(eixUseCMInLayer, cmSetting); }
    void SetUp() override
    {
        Settings().SetValue(eixUseCMInLayer, false);
        TMemTable& m = data->BSTLookup;
        OpenMaterialLookup(m);
        AddRow(m, {{QStringLiteral("GUID"), QStringLiteral("{ks}")}, {QStringLiteral("Baustoff"), QStringLiteral("Kalksandstein")},
                   {QStringLiteral("Abkuerzung"), QStringLiteral("KS")},
                   {QStringLiteral("Waermeleitfaehigkeit"), 0.99}, {QStringLiteral("Dichte"), 1800}});
        AddRow(m, {{QStringLiteral("GUID"), QStringLiteral("{kalk}")}, {QStringLiteral("Baustoff"), QStringLiteral("Kalkputz")},
                   {QStringLiteral("Abkuerzung"), QStringLiteral("KP")},
                   {QStringLiteral("Waermeleitfaehigkeit"), 0.7}, {QStringLiteral("Dichte"), 1600}});
        TMemTable& types = data->BauteilTypTabelle;
        types.SetFields(QStringLiteral("`Nr.` int; `Bauteiltyp` atext 60; `Abkuerzung` atext 6; `Innen` float; "
                                       "`Aussen` float; `RDIN` float; `DrawUp` bool"));
        types.Open();
        types.SetReadOnly(false);  // a reference table, read-only in the program
        AddRow(types, {{QStringLiteral("Nr."), 1}, {QStringLiteral("Bauteiltyp"), QStringLiteral("Außenwand")},
                       {QStringLiteral("Abkuerzung"), QStringLiteral("AW")}, {QStringLiteral("Innen"), 0.13},
                       {QStringLiteral("Aussen"), 0.04}});
        types.SetReadOnly(true);
        TMemTable& c = data->BauteilTabelle;
        c.SetFields(QStringLiteral("`GUID` atext 40; `Name` atext 200; `Bauteiltyp` int; `Kategorie` int; `Ai` float; "
                                   "`Aa` float; `RDIN` float; `RWert pauschal` float; `kkorr` float; `BSTMemo` memo; "
                                   "`UWert` float; `RWert` float; `UMemoUsed` bool; `GWP` float; `PENRT` float; "
                                   "`Update` int"));
        c.Open();
        TLayerData putz;
        putz.BSTData[0].GUID = QStringLiteral("{kalk}");
        putz.Dicke = 15;
        TLayerData ks = putz;
        ks.BSTData[0].GUID = QStringLiteral("{ks}");
        ks.Dicke = 175;
        TLayerData rib = ks;
        rib.Typ = ltInhomogenSenkrecht;
        rib.Dicke = 60;
        rib.BSTData[1].GUID = QStringLiteral("{kalk}");
        rib.Breite = 60;
        rib.Abstand = 625;
        rib.Versatz = 5;
        LayersToJson({putz, ks, rib}, 2, memo);
        rib.BSTData[1].GUID = QStringLiteral("{gone}");
        LayersToJson({putz, ks, rib}, 2, lostMemo);
        AddConstruction(QStringLiteral("AW KS"), memo);
    }

    void AddConstruction(const QString& name, const QString& bstMemo)
    {
        AddRow(data->BauteilTabelle, {{QStringLiteral("GUID"), TData::NewGUID()}, {QStringLiteral("Name"), name},
                                      {QStringLiteral("Bauteiltyp"), 1}, {QStringLiteral("Kategorie"), 0},
                                      {QStringLiteral("Ai"), 0.13}, {QStringLiteral("Aa"), 0.04},
                                      {QStringLiteral("BSTMemo"), bstMemo}, {QStringLiteral("UWert"), 1.5}});
    }

    // The window as the main window makes it: shown, freed by its owner.
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    TfrmBauteilDB* Open()
    {
        auto* w = new TfrmBauteilDB(owner.get(), *data);
        w->show();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(BauteilDB, TheCurrentConstructionShowsItsLayersInTheUnitOfTheSettingAndItsFigure)
{
    const struct {
        bool cm;
        const char* unit;
        const char* d;  // 175 mm
        const char* a;  // 625 mm
        const char* v;  // 5 mm
    } cases[] = {{false, "[mm]", "175,0", "625", "5"}, {true, "[cm]", "17,50", "62,5", "0,5"}};
    for (const auto& c : cases) {
        Settings().SetValue(eixUseCMInLayer, c.cm);
        TfrmBauteilDB* w = Open();
        EXPECT_EQ(w->strF1, QString::fromLatin1(c.cm ? "%.2n" : "%.1n")) << c.unit;
        EXPECT_EQ(w->strF2, QString::fromLatin1(c.cm ? "%.1n" : "%.0n")) << c.unit;
        EXPECT_EQ(w->lblEinheit->text(), QString::fromLatin1(c.unit));
        EXPECT_EQ(w->DBText1->text(), QStringLiteral("Außenwand"));
        EXPECT_EQ(w->lblName->text(), QStringLiteral("AW KS"));
        ASSERT_EQ(w->Frames().size(), 3) << c.unit;
        const TShowLayerFrame* ks = w->Frames()[1];
        EXPECT_EQ(ks->lblLayerNr->text(), QStringLiteral("2."));
        EXPECT_EQ(ks->lblBST1->text(), QStringLiteral("Kalksandstein"));
        EXPECT_EQ(ks->lblD->text(), QString::fromLatin1(c.d)) << c.unit;
        const TShowLayerFrame* rib = w->Frames()[2];
        EXPECT_EQ(rib->lblA->text(), QString::fromLatin1(c.a)) << c.unit;
        EXPECT_EQ(rib->lblV->text(), QString::fromLatin1(c.v)) << c.unit;
        EXPECT_EQ(rib->lblBST1->text(), QStringLiteral("Kalksandstein"));
        EXPECT_EQ(rib->lblBST2->text(), QStringLiteral("Kalkputz"));
        EXPECT_GT(NonWhite(w->Image()), 100) << c.unit;
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(BauteilDB, RowsTakeTheHeightOfTheirKindAndOddRowsAreLightBlue)
{
    TShowLayerFrame frame;
    const struct {
        TLayerTyp typ;
        int height;
    } kinds[] = {{ltHomogen, 26}, {ltVariabel, 26}, {ltInhomogenSenkrecht, 44}, {ltInhomogenWagrecht, 44},
                 {ltThermischeGrenze, 5}};
    for (const auto& k : kinds) {
        frame.SetSTyp(k.typ);
        EXPECT_EQ(frame.height(), ScaleByDpi(k.height)) << int(k.typ);
        EXPECT_EQ(frame.pnlLayerBorder->isVisibleTo(&frame), k.typ == ltThermischeGrenze) << int(k.typ);
    }
    const auto background = [&frame] { return frame.pnlLayerBackground->palette().color(QPalette::Window); };
    frame.SetSNr(3);
    EXPECT_EQ(frame.lblLayerNr->text(), QStringLiteral("3."));
    EXPECT_EQ(background(), QColor(0xF0, 0xFB, 0xFF));
    frame.SetSNr(4);
    EXPECT_EQ(background(), QColor(Qt::white));
}

TEST_F(BauteilDB, AnEmptyOrOldFormatLayerTextShowsNoRowsAndAnEmptyFigure)
{
    TMemTable& c = data->BauteilTabelle;
    AddConstruction(QStringLiteral("AW 2"), memo);
    for (const QString& text : {QString(), QStringLiteral("0;{ks};;175;0;0;0")}) {
        c.First();
        c.Edit();
        c.FieldByName(QStringLiteral("BSTMemo")).SetAsString(text);
        c.Post();
        TfrmBauteilDB* w = Open();
        EXPECT_TRUE(w->Frames().isEmpty()) << text.toStdString();
        EXPECT_EQ(NonWhite(w->Image()), 0) << text.toStdString();
        // Moving to a construction with layers shows them, and back again none.
        c.Last();
        EXPECT_EQ(w->Frames().size(), 3);
        EXPECT_GT(NonWhite(w->Image()), 100);
        c.First();
        EXPECT_TRUE(w->Frames().isEmpty());
        EXPECT_EQ(NonWhite(w->Image()), 0);
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(BauteilDB, InsertingOpensTheEditorAtOnceCopyingDoesNotAndClosingRemovesTheHandler)
{
    TMemTable& c = data->BauteilTabelle;
    TfrmBauteilDB* w = Open();
    EXPECT_EQ(ModalTitle([w] { w->btnInsert->click(); }), QStringLiteral("Bauteilaufbau bearbeiten"));
    EXPECT_EQ(c.State(), dsBrowse);  // the editor posted the new row
    EXPECT_EQ(c.RecordCount(), 2);

    c.First();
    EXPECT_EQ(ModalTitle([w] { w->btnKopieren->click(); }), QString());
    EXPECT_EQ(c.RecordCount(), 3);
    EXPECT_EQ(c.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("AW KS (Kopie)"));
    EXPECT_EQ(w->Frames().size(), 3);  // the window shows the copy

    // The handler is back after the copy.
    EXPECT_EQ(ModalTitle([w] { w->btnInsert->click(); }), QStringLiteral("Bauteilaufbau bearbeiten"));
    EXPECT_EQ(c.RecordCount(), 4);

    // A row another window inserts and fills (a project's "Kopie in DB") is left to it.
    EXPECT_EQ(ModalTitle([this] { AddConstruction(QStringLiteral("aus dem Projekt"), memo); }), QString());
    EXPECT_EQ(c.RecordCount(), 5);
    EXPECT_EQ(c.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("aus dem Projekt"));

    // "Bearbeiten" and a double click open it on the current row, in catalogue mode.
    c.First();
    QString category;
    QTimer::singleShot(0, [&category] {
        if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            category = editor->findChild<QWidget*>(QStringLiteral("cbKategorie"))->isVisible() ? "shown" : "hidden";
            editor->close();
        }
    });
    w->btnBearbeiten->click();
    EXPECT_EQ(category, QStringLiteral("shown"));
    EXPECT_EQ(c.State(), dsBrowse);

    w->close();
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(AppPaths().UserConfigPath + QStringLiteral("dbbauteil.dat")));
    EXPECT_FALSE(c.Events.AfterInsert);
}

TEST_F(BauteilDB, AMaterialTheCatalogueLacksShowsNoNameAndKeepsTheEditorClosed)
{
    TMemTable& c = data->BauteilTabelle;
    c.Edit();
    c.FieldByName(QStringLiteral("BSTMemo")).SetAsString(lostMemo);
    c.Post();
    TfrmBauteilDB* w = Open();
    ASSERT_EQ(w->Frames().size(), 3);
    EXPECT_EQ(w->Frames()[2]->lblBST1->text(), QStringLiteral("Kalksandstein"));
    EXPECT_EQ(w->Frames()[2]->lblBST2->text(), QString());
    // The editor would drop that layer at closing.
    EXPECT_EQ(ModalTitle([w] { w->btnBearbeiten->click(); }), QString());
    ASSERT_EQ(prompt.AskedTexts().size(), 1);
    EXPECT_TRUE(prompt.AskedTexts().first().contains(QStringLiteral("fehlen")));
    EXPECT_EQ(c.State(), dsBrowse);
    EXPECT_EQ(c.FieldByName(QStringLiteral("BSTMemo")).AsString(), lostMemo);
    w->close();
    QApplication::processEvents();
}

TEST_F(BauteilDB, SearchOpensTheConstructionTree)
{
    TfrmBauteilDB* w = Open();
    EXPECT_EQ(ModalTitle([w] { w->btnSuchen->click(); }), QStringLiteral("Eintrag suchen"));
    w->close();
    QApplication::processEvents();
}

}  // namespace
