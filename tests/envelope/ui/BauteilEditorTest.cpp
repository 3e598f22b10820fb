// The construction editor with its layer rows and dialogs, on a small catalogue.

#include "../LayerEditingTest.h"
#include "envelope/ui/BSTPopup.h"
#include "envelope/ui/BauteilBearbeiten.h"
#include "envelope/ui/DeltaU.h"
#include "envelope/ui/Keil.h"
#include "envelope/ui/LayerFrame.h"
#include "model/LayerText.h"
#include "model/datenmodul.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/BauteilClipboard.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class BauteilEditor : public ::testing::Test {
protected:
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    std::unique_ptr<TData> data = std::make_unique<TData>();
    TMemTable table{QStringLiteral("AufbauTabelle")};
    QVariant cmSetting = Settings().Value(eixUseCMInLayer);

    void TearDown() override { Settings().SetValue(eixUseCMInLayer, cmSetting); }
    void SetUp() override
    {
        Settings().SetValue(eixUseCMInLayer, false);
        TMemTable& m = data->BSTLookup;
        OpenMaterialLookup(m);
        const struct {
            const char* guid;
            const char* name;
            const char* abk;
            double lambda;
        } mats[] = {{"{ks}", "Kalksandstein", "KS", 0.99}, {"{kalk}", "Kalkputz", "KP", 0.7},
                    {"{gips}", "Gipsputz", "GP", 0.51}, {"{eps}", "EPS-Dämmplatte", "EPS", 0.035}};
        for (const auto& x : mats)
            AddRow(m, {{QStringLiteral("GUID"), QString::fromUtf8(x.guid)},
                       {QStringLiteral("Baustoff"), QString::fromUtf8(x.name)},
                       {QStringLiteral("Abkuerzung"), QString::fromUtf8(x.abk)},
                       {QStringLiteral("Waermeleitfaehigkeit"), x.lambda},
                       {QStringLiteral("Dichte"), 1000},
                       {QStringLiteral("Waermekapazitaet"), 1.0},
                       {QStringLiteral("Diffusion min."), 10},
                       {QStringLiteral("Diffusion max."), 20}});
        OpenConstructionTable(table);
        TLayerData ks;
        ks.BSTData[0].GUID = QStringLiteral("{ks}");
        ks.Dicke = 175;
        TLayerData putz = ks;
        putz.BSTData[0].GUID = QStringLiteral("{kalk}");
        putz.Dicke = 15;
        QString memo;
        LayersToJson({putz, ks}, 1, memo);
        table.Edit();
        table.FieldByName(QStringLiteral("BSTMemo")).SetAsString(memo);
        table.Post();
        table.Edit();
    }

    QString Memo() const { return table.FieldByName(QStringLiteral("BSTMemo")).AsString(); }
};

TEST_F(BauteilEditor, TheEditorShowsTheStoredLayersRecalculatesOnEveryChangeAndStoresAtClosing)
{
    TfrmBauteilBearbeiten editor(nullptr, 1, table, 1, data.get());
    editor.show();
    QApplication::processEvents();
    ASSERT_EQ(editor.FrameCount(), 2);
    EXPECT_EQ(editor.Frames()[1]->lbBST1->text(), QStringLiteral("Kalksandstein"));
    const QString before = editor.edtUWert->text();
    EXPECT_TRUE(before.endsWith(QStringLiteral(" W/(m²K)")));
    // The picture shows the cross-section, not a blank image.
    const QImage picture = editor.findChild<QLabel*>(QStringLiteral("Picture"))->pixmap().toImage();
    int drawn = 0;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            drawn += QColor(picture.pixel(x, y)) != QColor(Qt::white);
    EXPECT_GT(drawn, 100);

    // A new row with a typed material and a thickness changes the U-value at once.
    editor.findChild<QPushButton*>(QStringLiteral("btnNewLayer"))->click();
    ASSERT_EQ(editor.FrameCount(), 3);
    TLayerFrame* row = editor.Frames()[2];
    row->lbBST1->setFocus();
    row->lbBST1->setText(QStringLiteral("EPS-Dämmplatte"));
    row->edtD->setValue(100);
    EXPECT_NE(editor.edtUWert->text(), before);
    // A fourth row without thickness is dropped at closing.
    editor.findChild<QPushButton*>(QStringLiteral("btnNewLayer"))->click();
    editor.Frames()[3]->lbBST1->setText(QStringLiteral("Gipsputz"));

    editor.close();
    QApplication::processEvents();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(LayersJsonCount(Memo()), 3);
    EXPECT_NEAR(table.FieldByName(QStringLiteral("UWert")).AsFloat(),
                1 / (0.13 + 0.015 / 0.7 + 0.175 / 0.99 + 0.1 / 0.035 + 0.04), 1e-3);
}

TEST_F(BauteilEditor, TypedLettersOpenTheDropDownWithTheMatchingNamesAndAClickTakesOne)
{
    TfrmBauteilBearbeiten editor(nullptr, 1, table, 1, data.get());
    editor.show();
    editor.btnNewLayerClick();
    TLayerFrame* row = editor.Frames().last();
    row->lbBST1->setFocus();
    QApplication::processEvents();
    row->lbBST1->setText(QStringLiteral("put"));
    ASSERT_TRUE(row->FPopup->DroppedDown());
    QStringList shown;
    for (int i = 0; i < row->FPopup->BSTListBox->count(); ++i)
        shown << row->FPopup->BSTListBox->item(i)->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Kalkputz"), QStringLiteral("Gipsputz")}));
    row->FPopup->BSTListBoxClick(QStringLiteral("Gipsputz"));
    QApplication::processEvents();
    EXPECT_FALSE(row->FPopup->DroppedDown());
    EXPECT_EQ(row->Row().EditValue[0], QStringLiteral("{gips}"));

    // One letter no name begins with: the list is empty and the drop-down closes.
    row->lbBST1->setText(QStringLiteral("k"));
    ASSERT_TRUE(row->FPopup->DroppedDown());
    row->lbBST1->setText(QStringLiteral("z"));
    QApplication::processEvents();
    EXPECT_FALSE(row->FPopup->DroppedDown());
    editor.close();
}

TEST_F(BauteilEditor, ABorderRowHidesItsKindAndTheLCAButtonsCarryTheirHint)
{
    TfrmBauteilBearbeiten editor(nullptr, 1, table, 1, data.get());
    editor.show();
    editor.btnThermBorderClick();
    ASSERT_EQ(editor.FrameCount(), 4);
    TLayerFrame* border = editor.Frames().first();
    EXPECT_TRUE(border->cbSTyp->isHidden());
    EXPECT_TRUE(border->lbBST1->isHidden());
    EXPECT_TRUE(border->pnlLayerBorder->isVisibleTo(border));
    TLayerFrame* row = editor.Frames()[1];
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row->btnLCA1, &enter);
    EXPECT_EQ(row->btnLCA1->toolTip(), QStringLiteral("keine Zuordnung"));
    EXPECT_EQ(row->btnLCA1->property("LCAStatus").toInt(), int(lcaRed));
    editor.close();
}

TEST_F(BauteilEditor, CtrlCAndCtrlVCarryTheBuildUpAndForeignTextChangesNothing)
{
    TfrmBauteilBearbeiten editor(nullptr, 1, table, 1, data.get());
    editor.show();
    const QString memo = Memo();
    QKeyEvent copy(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&editor, &copy);
    EXPECT_EQ(GetBauteilDataFromClipboard(), memo.trimmed());

    table.FieldByName(QStringLiteral("BSTMemo")).SetAsString(QString());
    editor.btnDeleteAllClick();
    QKeyEvent paste(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&editor, &paste);
    EXPECT_EQ(Memo(), memo.trimmed());
    EXPECT_EQ(editor.FrameCount(), 2);

    QGuiApplication::clipboard()->setText(QStringLiteral("fremder Text"));
    QApplication::sendEvent(&editor, &paste);
    EXPECT_EQ(Memo(), memo.trimmed());
    AddBauteilDataToClipboard(QStringLiteral("  \r\n"));
    QApplication::sendEvent(&editor, &paste);
    EXPECT_EQ(Memo(), memo.trimmed());
    editor.close();
}

TEST_F(BauteilEditor, InCatalogueModeClosingPostsTheRowWithTheUserMarkAndRemovesTheHandler)
{
    TMemTable catalogue{QStringLiteral("BauteilTabelle")};
    catalogue.SetFields(QStringLiteral("`Name` atext 200; `Bauteiltyp` int; `Kategorie` int; `Ai` float; `Aa` float; "
                                       "`RDIN` float; `RWert pauschal` float; `kkorr` float; `BSTMemo` memo; "
                                       "`UWert` float; `RWert` float; `UMemoUsed` bool; `GWP` float; `PENRT` float; "
                                       "`Update` int"));
    catalogue.Open();
    int posts = 0;
    catalogue.Events.BeforePost = [&posts](TMemTable&) { ++posts; };
    AddRow(catalogue, {{QStringLiteral("Name"), QStringLiteral("Wand")}, {QStringLiteral("Kategorie"), 3},
                       {QStringLiteral("Ai"), 0.13}, {QStringLiteral("Aa"), 0.04}, {QStringLiteral("Update"), 2},
                       {QStringLiteral("BSTMemo"), Memo()}});
    posts = 0;
    catalogue.Edit();
    {
        TfrmBauteilBearbeiten editor(nullptr, 1, catalogue, 0, data.get());
        EXPECT_TRUE(editor.findChild<QPushButton*>(QStringLiteral("btnDatenbank"))->isHidden());
        EXPECT_TRUE(editor.cbKategorie->isEnabled());
        editor.show();
        ASSERT_EQ(editor.FrameCount(), 2);
        editor.close();
        QApplication::processEvents();
        EXPECT_FALSE(editor.isVisible());
    }
    EXPECT_EQ(catalogue.State(), dsBrowse);
    EXPECT_EQ(posts, 1);  // the catalogue's own handler ran with the editor's
    EXPECT_EQ(catalogue.FieldByName(QStringLiteral("Update")).AsInteger(), 3);
    EXPECT_EQ(catalogue.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Wand"));  // category 3
    EXPECT_GT(catalogue.FieldByName(QStringLiteral("UWert")).AsFloat(), 0);
    catalogue.Edit();
    catalogue.FieldByName(QStringLiteral("Update")).SetAsInteger(0);
    catalogue.Post();
    EXPECT_EQ(catalogue.FieldByName(QStringLiteral("Update")).AsInteger(), 0);  // handler gone
    EXPECT_EQ(posts, 2);
}

TEST_F(BauteilEditor, TheCorrectionDialogPreviewsTheCalculationsCorrections)
{
    TMemTable row{QStringLiteral("row")};
    row.SetFields(QStringLiteral("`UseDeltaUg` bool; `DeltaUss` int; `UseDeltaUf` bool; `LamdaF` float; `Nf` int; "
                                 "`Af` float; `d1` float; `UseDeltaUr` bool"));
    row.Open();
    row.Append();
    TDataSource source(&row);
    TfrmDeltaU dialog(nullptr, &source);
    const auto set = [&row](const char* field, const QVariant& v) { row.FieldByName(QString::fromLatin1(field)).SetValue(v); };

    dialog.R1 = 2;
    dialog.Rth = 4;
    set("UseDeltaUg", true);
    set("DeltaUss", 1);
    dialog.LuftChange();
    EXPECT_NEAR(dialog.Ug, 0.0025, 1e-12);
    EXPECT_TRUE(dialog.edtUg->text().endsWith(QStringLiteral(" W/(m²K)")));
    set("DeltaUss", 0);
    dialog.LuftChange();
    EXPECT_DOUBLE_EQ(dialog.Ug, 0);

    dialog.R1 = 2.5;
    dialog.Rth = 3;
    dialog.d0 = 10;
    set("UseDeltaUf", true);
    set("LamdaF", 50);
    set("Nf", 4);
    set("Af", 0.2);
    set("d1", 10);
    dialog.BefestigungChange();
    EXPECT_EQ(dialog.edtUf->text(), QStringLiteral("0,022 W/(m²K)"));
    set("LamdaF", 0.3);
    dialog.BefestigungChange();
    EXPECT_DOUBLE_EQ(dialog.Uf, 0);

    set("UseDeltaUr", true);
    dialog.Rth = 10;
    for (const auto& [below, expected] : {std::pair{0.8, 0.05}, {3.0, 0.03}, {6.0, 0.0}}) {
        dialog.R1 = 10 - below;
        dialog.UmkehrdachChange();
        EXPECT_DOUBLE_EQ(dialog.Ur, expected) << below;
    }
}

TEST_F(BauteilEditor, TheEditorRefusesTheCorrectionDialogForItsCalculation)
{
    TfrmBauteilBearbeiten editor(nullptr, 1, table, 1, data.get());
    editor.show();
    editor.Core().BTD.R1 = -1;
    editor.dbbeDeltaUClick();
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_EQ(prompt.Asked().last().caption, QStringLiteral("Fehler"));
    EXPECT_TRUE(prompt.Asked().last().text.startsWith(QStringLiteral("Die äußerste Schicht")));
    editor.close();
}

TEST_F(BauteilEditor, TheTaperedDialogShowsEachPartsUValueAndNeedsEveryAreaOfSeveralParts)
{
    TfrmVariableIsolation dialog(nullptr);
    EXPECT_EQ(dialog.GridV->horizontalHeaderItem(1)->text(), QStringLiteral("d2 [mm]"));
    dialog.R0 = 4;
    dialog.lam = 0.035;
    dialog.CMFaktor = 1;
    dialog.AddRecord(0, 70, 0);
    EXPECT_EQ(dialog.GridV->item(0, 3)->text(), QStringLiteral("0,203"));

    dialog.AddRecord(1, 50, 12);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_TRUE(prompt.Asked().last().text.startsWith(QStringLiteral("Bei der Eingabe von mehr als einer")));
    dialog.GridV->item(0, 2)->setText(QStringLiteral("8"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    Settings().SetValue(eixUseCMInLayer, true);
    TfrmVariableIsolation cm(nullptr);
    EXPECT_EQ(cm.GridV->horizontalHeaderItem(1)->text(), QStringLiteral("d2 [cm]"));
}

}  // namespace
