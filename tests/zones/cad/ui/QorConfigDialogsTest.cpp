/*
 * Operates the settings, wall and position dialogs as a user would and checks what they show, what
 * they refuse and what they hand back; the wall's popup menu and the placing of a dialog at a
 * handle are covered too. The settings and wall dialogs take their values through m_ members
 * before they open, and the results are read from there after they close. Messages are caught by a
 * TScriptedPrompt, so a refusal shows up as an entry in Asked(). Dialogs that block are driven
 * from a zero timer started beforehand, while those opened with show() are driven directly.
 */
#include "EditInput.h"
#include "platform/cadgeom/QorCalc.h"
#include "platform/os/Prompt.h"
#include "zones/cad/QorObjects.h"
#include "zones/cad/QorPaintBoxState.h"
#include "zones/cad/ui/QorConfig.h"
#include "zones/cad/ui/QorDialoge.h"
#include "zones/cad/ui/QorMenu.h"
#include "zones/cad/ui/QorPaintBox.h"
#include "zones/cad/ui/QorSetPosition.h"
#include "zones/cad/ui/SetWallProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Gives each test its own scripted prompt, so the messages counted in one test cannot come from
// another.
class QorConfigDialogs : public ::testing::Test {
protected:
    TScriptedPrompt prompt;
    // Declared after the prompt it points to, so it is destroyed first and never refers to a dead
    // prompt.
    TPromptScope scope{&prompt};
};

TEST_F(QorConfigDialogs, SettingsRefuseATooWideCanvasAndReturnTheRecord)
{
    TfrmQorConfig dialog;
    TBConfig config;
    SetConfigDefaults(config);
    config.CanvasMWidth = 200;
    // 200 m at 5 mm per pixel are 40000 px, which is refused; at 7 mm they are 28571 px, which is
    // accepted.
    config.ScalePX2MM = 5;
    config.GridVisible = true;  // not shown, passed through
    config.ColorPPPopup = 0x123456;
    // The metre label comes from the box width: 801 px at 5 mm are 4005 mm, shown as 4 metres.
    dialog.m_BoxWidth = 801;
    dialog.Setm_Config(config);
    bool stayedOpen = false;
    // The timer fires once exec() has started its event loop. With the dialog as context object,
    // the lambda is dropped if the dialog is gone.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Einstellungen");
        EXPECT_FALSE(dialog.cmbCanvasWidth->isEnabled());
        EXPECT_EQ(dialog.cmbCanvasWidth->currentText(), "200");
        EXPECT_EQ(dialog.lblInfoMeter->text(), "Leinwandbreite: 4 Meter");
        EXPECT_EQ(dialog.lblInfoPixel->text(), "Leinwandbreite: 40000 Pixel");
        dialog.btnOK->click();  // 40 000 pixels
        stayedOpen = dialog.isVisible();
        enter(dialog.edtScale, "7");
        EXPECT_EQ(dialog.lblInfoPixel->text(), "Leinwandbreite: 28571 Pixel");
        dialog.chkOuterPolygonVisible->setChecked(true);
        dialog.edtPenWidthPoly->setValue(3);
        dialog.btnOK->click();
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(stayedOpen);
    // Two clicks on OK but one message: the first was refused, the second closed the dialog.
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_TRUE(prompt.Asked()[0].text.startsWith(QString::fromUtf8("Die Leinwandbreite darf nicht größer als ")));
    const TBConfig out = dialog.m_Config();
    EXPECT_EQ(out.ScalePX2MM, 7);
    EXPECT_EQ(out.CanvasMWidth, 200);
    EXPECT_TRUE(out.OuterPolygonVisible);
    EXPECT_EQ(out.PenWidthPoly, 3);
    EXPECT_TRUE(out.GridVisible);
    EXPECT_EQ(out.ColorPPPopup, 0x123456u);
    // Colours the test did not touch must come back as they went in.
    EXPECT_EQ(out.PenColorRectWallActive, config.PenColorRectWallActive);
}

TEST_F(QorConfigDialogs, SettingsScaleRangeDefaultsAndCancel)
{
    TfrmQorConfig dialog;
    TBConfig config;
    SetConfigDefaults(config);
    config.Dimensioning = false;
    config.PenWidth = 4;
    dialog.m_BoxWidth = 500;
    dialog.Setm_Config(config);
    dialog.show();
    // The first entry of the list stands for the box width, so the pixel label shows 500 whatever
    // the scale, while the metres follow the scale: 500 px at 20 mm are 10 m.
    EXPECT_EQ(dialog.cmbCanvasWidth->currentIndex(), 0);
    EXPECT_EQ(dialog.lblInfoPixel->text(), "Leinwandbreite: 500 Pixel");  // the box width
    // The values next to either end of the permitted range, 5 to 100.
    for (const char* scale : {"4", "101"}) {
        prompt.Clear();
        enter(dialog.edtScale, QString::fromLatin1(scale));
        ASSERT_EQ(prompt.Asked().size(), 1) << scale;
        EXPECT_EQ(prompt.Asked()[0].text, "Bitte eine Wert zwischen 5 und 100 eingeben!");
    }
    prompt.Clear();
    // The 101 from the loop is still in the scale field, which is why this raises a message.
    focusOut(dialog.edtPenWidth);  // leaving a pen width checks the scale too
    EXPECT_EQ(prompt.Asked().size(), 1);
    prompt.Clear();
    enter(dialog.edtScale, "20");
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_EQ(dialog.lblInfoMeter->text(), "Leinwandbreite: 10 Meter");

    // The defaults only fill the controls: the dialog stays open, and after Cancel m_Config()
    // still returns the record it was given, with no dimensioning and a pen width of 4.
    dialog.btnDefaults->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.edtScale->text(), "16");
    EXPECT_TRUE(dialog.chkDimensioning->isChecked());
    EXPECT_EQ(dialog.edtPenWidth->value(), 1);
    EXPECT_EQ(dialog.panPenColorRectWallActive->Color(), 0xFF00FFu);

    dialog.btnCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.m_Config().Dimensioning);
    EXPECT_EQ(dialog.m_Config().PenWidth, 4);
}

TEST_F(QorConfigDialogs, WallPropertiesShowAndReturnTheWall)
{
    TfrmSetWallProperties dialog;
    dialog.m_Height = 2.5;
    // Held in metres but shown in whole centimetres: 0.236 appears as 24, and OK reads the field
    // back, so 0.24 is returned although nobody edited it.
    dialog.m_Thickness = 0.236;
    dialog.m_IsOuterwall = true;
    dialog.m_Notes = QStringLiteral("C:\\temp\\neu");  // plain text: never unescaped
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Bearbeiten Wanddaten");
        EXPECT_EQ(dialog.edtHeight->text(), "2,50");
        EXPECT_EQ(dialog.edtThickness->text(), "24");
        EXPECT_EQ(dialog.cmbWallType->currentText(), "Außenwand - Wanddicke nach innen");
        EXPECT_EQ(dialog.memNotes->toPlainText(), "C:\\temp\\neu");
        EXPECT_EQ(dialog.btnCancel->text(), "Abbruch");
        enter(dialog.edtHeight, "-0,01");
        // Refused for the negative height. The dialog has to stay open here, because the next
        // steps go on in the same run.
        dialog.btnOK->click();
        enter(dialog.edtHeight, "2,75");
        dialog.cmbWallType->setCurrentIndex(0);  // a thickness without a type
        dialog.btnOK->click();
        // The third entry is an inner wall, so m_IsOuterwall turns from true to false.
        dialog.cmbWallType->setCurrentIndex(2);
        dialog.chkSetAll->setChecked(true);
        dialog.btnOK->click();
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    // The texts are compared in order: the height message from the first OK, the wall type message
    // from the second. The third OK raises none.
    EXPECT_EQ(prompt.AskedTexts(),
              (QStringList{QStringLiteral("Bitte einen Wert >= 0.00 eingeben."),
                           QString::fromUtf8("Wenn einen Wanddicke > 0 angegeben ist, muß ein Wandtyp ausgewählt "
                                             "werden.")}));
    EXPECT_DOUBLE_EQ(dialog.m_Height, 2.75);
    EXPECT_DOUBLE_EQ(dialog.m_Thickness, 0.24);
    EXPECT_FALSE(dialog.m_IsOuterwall);
    EXPECT_TRUE(dialog.m_SetAll);
    EXPECT_EQ(dialog.m_Notes, "C:\\temp\\neu");

    // Without a thickness the dialog starts with no wall type, even though m_IsOuterwall is set,
    // and OK accepts that, since a type is required only for a thickness above 0.
    TfrmSetWallProperties none;
    none.m_Height = 3;
    none.m_IsOuterwall = true;
    none.show();
    EXPECT_EQ(none.cmbWallType->currentText(), "<keine Angabe>");
    none.btnOK->click();
    EXPECT_EQ(none.result(), QDialog::Accepted);
    EXPECT_FALSE(none.m_IsOuterwall);  // no thickness: an inner wall

    TfrmSetWallProperties cancelled;
    cancelled.m_Height = 3;
    cancelled.show();
    // The field changes but the member does not: m_Height is written on OK, not while typing.
    enter(cancelled.edtHeight, "4");
    cancelled.btnCancel->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(cancelled.m_Height, 3);
}

TEST_F(QorConfigDialogs, HandleOpensThePositionDialogOfItsSurface)
{
    QWidget parent;
    parent.resize(800, 600);
    // The parent widget owns the box and deletes it, so there is no delete here. Its width of 800
    // px is what ParentWidth() reports.
    auto* box = new TQorPaintBox(&parent);
    TBConfig config = box->Config();
    config.ScalePX2MM = 10;
    box->SetConfig(config);
    EXPECT_EQ(box->State().ParentWidth(), 800);
    const TQorCalc calc;
    TQorPolygon room(&box->State(), &calc);
    room.DrawRectangle(BMMPoint(1000, 1000), 4000, 3000);
    TQorPickPoint* corner = room.GetLineByIdx(1)->PickPoint1();
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmQorSetPosition*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // 800 px at 10 mm are 8000 mm, and the dialog keeps 100 mm clear of that edge.
        EXPECT_EQ(dialog->lblMXmax->text(), "max.: 7,900 m");
        EXPECT_EQ(dialog->enhMX->text(), "5,000");
        enter(dialog->enhMX, "6");
        dialog->btnOK->click();
    });
    int x = 0, y = 0;
    // Blocks until the timer above has pressed OK. The point comes back in millimetres, with y
    // unchanged because only x was typed.
    ASSERT_TRUE(room.GetLineByIdx(1)->GetDialogPointPosition(corner, x, y));
    EXPECT_EQ(x, 6000);
    EXPECT_EQ(y, 1000);
}

} // namespace

namespace {

TEST(QorPopupMenu, WallMenuAsQtMenuHandsBackTheTag)
{
    TQorPaintBoxState state;
    const TQorCalc calc;
    TQorGLine wall(&state, &calc, BMMPoint(0, 0), BMMPoint(1000, 0), true);
    wall.PMenuEnableItem(101, false);
    wall.PMenuVisibleItem(103, false);
    QStringList raised;
    wall.OnSetWProperties = [&](TQorBLine*) { raised.append("SetWProperties"); };
    // Created without a parent, so the unique_ptr has to own the menu. The callback refers to the
    // wall, which is declared earlier and therefore outlives it.
    std::unique_ptr<QMenu> menu(
        NewQorPopupMenu(*wall.LinePopupMenue(), nullptr, [&](int tag) { wall.LineMenuClick(tag); }));
    QStringList shown;
    // The loop does not ask for visibility, so a hidden item must be missing from the actions
    // altogether, while a disabled one stays and is marked.
    for (QAction* a : menu->actions())
        shown.append(a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (aus)"));
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8("Punkt hinzufügen"), QString::fromUtf8("Rechteck anfügen (aus)"),
                                  "-", "Wand-Eigenschaften", "-", "Raum-Eigenschaften"}));
    // Separators count as actions, so index 3 is the entry for the wall properties.
    menu->actions()[3]->trigger();
    EXPECT_EQ(raised, QStringList{"SetWProperties"});
}

TEST(QorPopupMenu, DialogAtAHandleStaysOnTheScreen)
{
    QWidget surface;
    surface.resize(300, 200);
    surface.move(0, 0);
    QDialog dialog;
    dialog.resize(200, 100);
    PlaceDialogAtHandle(&dialog, &surface, QPoint(10, 20));
    // The dialog opens 5 px to the right of the handle and 5 px below it: (10, 20) becomes (15,
    // 25) on the surface.
    EXPECT_EQ(dialog.pos(), surface.mapToGlobal(QPoint(15, 25)));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The handle is given in surface coordinates, so the surface's screen origin is subtracted. At
    // the bottom right corner a 200 x 100 dialog has no room beyond the handle and must be moved
    // back inside, frame included.
    PlaceDialogAtHandle(&dialog, &surface, area.bottomRight() - surface.mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(area.contains(dialog.frameGeometry()));
}

} // namespace
