/*
 * Tests the numeric edit field, the dialogs for positions, lines, moves and rectangles, and the
 * small message, combo box and memo helpers. The dialogs take millimetres through m_ members, show
 * metres with a decimal comma, and write millimetres back when OK is accepted. Input that is out
 * of range produces a message in the scripted prompt and leaves the dialog waiting for a better
 * value. Asked() keeps growing until it is cleared, so the tests count or index its entries in
 * call order.
 */
#include "EditInput.h"
#include "platform/cadgeom/QorCalc.h"
#include "platform/os/Prompt.h"
#include "zones/cad/ui/QorAddLine.h"
#include "zones/cad/ui/QorEnhEdit.h"
#include "zones/cad/ui/QorGetRectWH.h"
#include "zones/cad/ui/QorGuiTools.h"
#include "zones/cad/ui/QorMemo.h"
#include "zones/cad/ui/QorMovePoly.h"
#include "zones/cad/ui/QorPaintBox.h"
#include "zones/cad/ui/QorSetPosition.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Catches the messages of the dialogs and helpers, so a test can count them and decide which
// button is answered.
class QorDialogs : public ::testing::Test {
protected:
    TScriptedPrompt prompt;
    // Needs the prompt above to exist first and to live longer, so the order of the two members
    // matters.
    TPromptScope scope{&prompt};
};

TEST_F(QorDialogs, NumericEditTakesNumbersOnly)
{
    TQorEnhEdit* edit = NewMetreEdit(nullptr, "enhTest");
    // The edit is created without a parent, so the test has to own it.
    std::unique_ptr<TQorEnhEdit> owner(edit);
    edit->SetAsDouble(1234.5);
    EXPECT_EQ(edit->text(), "1234,500");  // no thousands separator unless the settings ask for it

    focusIn(edit);
    EXPECT_EQ(edit->text(), "1234,500");
    EXPECT_TRUE(edit->hasSelectedText());
    // Entering the field selected the old text, so the first digit replaces it; AsDouble() follows
    // the text before the field is left.
    type(edit, "2x,5");  // the letter is swallowed
    EXPECT_EQ(edit->text(), "2,5");
    EXPECT_DOUBLE_EQ(edit->AsDouble(), 2.5);
    key(edit, Qt::Key_Escape);  // back to the value from entering
    EXPECT_EQ(edit->text(), "1234,500");
    EXPECT_DOUBLE_EQ(edit->AsDouble(), 1234.5);
    focusOut(edit);
    EXPECT_EQ(edit->text(), "1234,500");

    // Typing nothing leaves the selected text in place, so this does not empty the field. The
    // clear() below does, and leaving the empty field turns it into zero.
    enter(edit, "");
    focusIn(edit);
    edit->clear();
    focusOut(edit);
    EXPECT_EQ(edit->text(), "0,000");
    EXPECT_EQ(edit->AsDouble(), 0);

    enter(edit, "1.000");  // a typed point groups thousands
    EXPECT_DOUBLE_EQ(edit->AsDouble(), 1000);
    EXPECT_EQ(edit->AsInteger(), 1000);
}

TEST_F(QorDialogs, SetPositionReturnsMillimetresAfterOKAndStaysOpenOnBadInput)
{
    TfrmQorSetPosition dialog;
    dialog.m_MMX = 1500;
    dialog.m_MMY = 2000;
    // The dialog takes 100 mm off the limit: 10000 allows up to 9,900 m, so 12 is refused and 3,25
    // goes through.
    dialog.m_MMXmax = 10000;
    dialog.m_MMYmax = 8000;
    bool stayedOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Punkt positionieren");
        EXPECT_EQ(dialog.lblMXaktuell->text(), "1,500 m");
        EXPECT_EQ(dialog.lblMXmax->text(), "max.: 9,900 m");
        EXPECT_EQ(dialog.enhMX->text(), "1,500");
        enter(dialog.enhMX, "12");
        dialog.btnOK->click();
        stayedOpen = dialog.isVisible();
        enter(dialog.enhMX, "3,25");
        focusIn(dialog.enhMY);
        type(dialog.enhMY, "4");  // still in the field when OK is pressed
        // The second field has had no focus-out, so OK itself must take over the 4 that was just
        // typed.
        dialog.btnOK->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, "Fehler");
    EXPECT_EQ(prompt.Asked()[0].text, QString::fromUtf8("Die eingegebene X-Koordinate liegt über dem zulässigen Maximum!"));
    EXPECT_EQ(dialog.m_MMX, 3250);
    EXPECT_EQ(dialog.m_MMY, 4000);
}

TEST_F(QorDialogs, AddLineReadsLengthAndDirection)
{
    TQorPaintBox box;
    TfrmQorAddLine dialog;
    const TQorCalc calc;
    dialog.m_Calc = &calc;
    dialog.m_PaintBox = &box.State();
    // Angles turn towards growing y, which points down. From y = 1000 a 2 m line at 270 degrees
    // ends at -1000, outside the drawing, and at 90 degrees it ends at 3000.
    dialog.m_MMPoint = BMMPoint(1000, 1000);
    dialog.m_MMXmax = 10000;
    dialog.m_MMYmax = 10000;
    dialog.show();
    EXPECT_EQ(dialog.enhMLength->text(), "1,000");
    EXPECT_EQ(dialog.lblMLengthInfo->text(), "min.: 0,100 m");
    EXPECT_EQ(dialog.cmbGrad->count(), 9);
    EXPECT_EQ(dialog.cmbGrad->currentText(), "0");
    dialog.findChild<QPushButton*>("btn270")->click();
    EXPECT_EQ(dialog.cmbGrad->currentText(), "270");
    enter(dialog.enhMLength, "2");
    dialog.btnOK->click();  // ends above the drawing
    // A QDialog that has not been accepted already reports Rejected, so this shows that OK was
    // refused, not that the dialog closed. The message count confirms it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompt.Asked().size(), 1);
    dialog.findChild<QPushButton*>("btn90")->click();
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_MMLen, 2000);
    EXPECT_EQ(dialog.m_Angle, 90);
}

TEST_F(QorDialogs, MovePolyAndGetRectWH)
{
    TfrmQorMovePoly move;
    move.m_Mode = mpWindow;
    move.m_MMBasePoint = BMMPoint(2000, 3000);
    // The deltas are the limits of the move: x from -1000 to 2000, y from -500 to 1000.
    move.m_MMDeltaX1 = -1000;
    move.m_MMDeltaX2 = 2000;
    move.m_MMDeltaY1 = -500;
    move.m_MMDeltaY2 = 1000;
    move.show();
    EXPECT_EQ(move.windowTitle(), "Fenster verschieben");
    EXPECT_EQ(move.lblPrompt2->text(), "das Fenster verschoben werden soll:");
    EXPECT_FALSE(move.enhDeltaMX->isEnabled());
    // A move to where the window already stands is refused with a message.
    move.btnOK->click();  // the base point itself
    EXPECT_EQ(prompt.Asked().size(), 1);
    // Switches from an absolute target to an offset, which enables the delta fields and disables
    // the absolute ones.
    move.rbUseDelta->click();
    EXPECT_TRUE(move.enhDeltaMX->isEnabled());
    EXPECT_FALSE(move.enhMX->isEnabled());
    // Exactly the lower limit of -500 mm, which is still accepted. The x offset was not typed and
    // stays 0.
    enter(move.enhDeltaMY, "-0,5");
    move.btnOK->click();
    EXPECT_EQ(move.result(), QDialog::Accepted);
    EXPECT_EQ(move.m_MMDeltaX, 0);
    EXPECT_EQ(move.m_MMDeltaY, -500);

    QWidget parent;
    parent.resize(800, 500);
    auto* box = new TQorPaintBox(&parent);
    TfrmQorGetRectWH rect;
    rect.m_PaintBox = &box->State();
    rect.m_Mode = grStandard;
    // 100 mm come off here as well: 12000 leaves 11,9 m, half of that is 5,95 m, and the proposal
    // is cut to 5 m.
    rect.m_MMWidthMax = 12000;
    rect.m_MMHeightMax = 5400;
    rect.show();
    EXPECT_EQ(rect.windowTitle(), "Rechteck zeichnen");
    EXPECT_EQ(rect.enhMWidth->text(), "5,000");  // half of 11,9 m in whole metres
    EXPECT_EQ(rect.lblMHeightInfo->text(), "min.: 0,100 m / max.: 5,300 m");
    enter(rect.enhMWidth, "3");
    enter(rect.enhMHeight, "2");
    rect.btnOK->click();
    EXPECT_EQ(rect.result(), QDialog::Accepted);
    EXPECT_EQ(rect.m_MMWidth, 3000);
    EXPECT_EQ(rect.m_MMHeight, 2000);
    // The values match a centred rectangle cut down to whole metres: (5400 - 2000) / 2 = 1700
    // gives 1000, and (12000 - 3000) / 2 = 4500 gives 4000.
    EXPECT_EQ(rect.m_MMTop, 1000);
    EXPECT_EQ(rect.m_MMLeft, 4000);
}

TEST_F(QorDialogs, GuiHelpers)
{
    EXPECT_EQ(ErrorMsg("kaputt"), mrOk);
    EXPECT_EQ(InfoMsg("gut"), mrOk);
    ASSERT_EQ(prompt.Asked().size(), 2);
    EXPECT_EQ(prompt.Asked()[0].caption, "Fehler");
    EXPECT_EQ(prompt.Asked()[0].type, mtError);
    EXPECT_EQ(prompt.Asked()[1].type, mtInformation);

    // The answer must be set before the call that asks. OK copies the shown text to the clipboard.
    prompt.Answer(mrOk);
    EXPECT_EQ(ShowDebugValue(QVariant(2.5)), mrOk);
    EXPECT_EQ(prompt.Asked()[2].text, "2,5");
    EXPECT_EQ(prompt.Asked()[2].buttons, mbOKCancel);
    EXPECT_EQ(QApplication::clipboard()->text(), "2,5");
    prompt.Answer(mrCancel);
    EXPECT_EQ(ShowDebugValue(QVariant("x")), mrCancel);
    // Cancel leaves the clipboard alone, so the text of the earlier call is still there.
    EXPECT_EQ(QApplication::clipboard()->text(), "2,5");

    QComboBox combo;
    combo.addItems({"Nord", "Süd"});
    // The search ignores case, umlauts included. A text that is not in the list clears the
    // selection instead of keeping the old one.
    SelectComboItem(&combo, QString::fromUtf8("SÜD"));
    EXPECT_EQ(combo.currentIndex(), 1);
    SelectComboItem(&combo, "Ost");
    EXPECT_EQ(combo.currentIndex(), -1);

    TfrmQorMemo memo;
    memo.m_Text = "Zeile 1\nZeile 2";
    memo.show();
    EXPECT_EQ(memo.windowTitle(), "Info");
    EXPECT_EQ(memo.memNotes->toPlainText(), "Zeile 1\nZeile 2");
    EXPECT_TRUE(memo.memNotes->isReadOnly());
    memo.btnClose->click();
    // Closing the memo counts as Rejected, since there is nothing to accept in a read-only text.
    EXPECT_EQ(memo.result(), QDialog::Rejected);
}

} // namespace
