#include "zones/cad/ui/QorFrmFenestration.h"

#include "../CadWindows.h"
#include "platform/os/Prompt.h"
#include "zones/cad/ui/QorCadBoxWidget.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TBFenestration Window(double x, double y, double w, double h) { return ElevationWindow(x, y, w, h, 1, 77); }

// Acts on the editor once it is shown modally.
void WhenShown(std::function<void(TfrmQorFenestration&)> act)
{
    QTimer::singleShot(0, [act] {
        if (auto* f = qobject_cast<TfrmQorFenestration*>(QApplication::activeModalWidget()))
            act(*f);
    });
}

class QorFrmFenestration : public ::testing::Test {
protected:
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TfrmQorFenestration form;

    void SetUp() override
    {
        form.m_WallMMWidth = 4000;
        form.m_WallMMHeight = 2500;
        form.m_WallID = 3;
        form.m_Fenestration = {Window(0.5, 0.8, 1.2, 1.0)};
    }
};

TEST_F(QorFrmFenestration, CancelKeepsTheListAndOKHandsBackTheWindowsOfTheWall)
{
    WhenShown([](TfrmQorFenestration& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Wandfenster bearbeiten"));
        EXPECT_EQ(f.size(), QSize(600, 500));
        EXPECT_EQ(f.cadboxFen->CadBox().ScrollBox().PolygonCount(), 2);
        f.cadboxFen->CadBox().Reset();
        f.btnCancel->click();
    });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    ASSERT_EQ(form.m_Fenestration.size(), 1);

    // A window reaching beyond the wall keeps the editor open with its message.
    WhenShown([this](TfrmQorFenestration& f) {
        TQorFensterEditor& e = f.Editor();
        const TBMMPoint bl = e.WallMMBottomLeft(), tr = e.WallMMTopRight();
        e.AdoptWindow(f.cadboxFen->CadBox().DrawRectangle(BMMPoint(tr.X - 500, tr.Y + 500), BMMPoint(tr.X + 500, tr.Y + 500),
                                                          BMMPoint(tr.X + 500, bl.Y - 500), BMMPoint(tr.X - 500, bl.Y - 500)));
        f.btnOK->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(prompt.AskedTexts().size(), 1);
        f.cadboxFen->CadBox().ScrollBox().DeletePolygonByIdx(2);
        f.btnOK->click();
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    ASSERT_EQ(form.m_Fenestration.size(), 1);
    const TBFenestration& w = form.m_Fenestration[0];
    EXPECT_EQ(w.WallID, 3);
    EXPECT_EQ(w.DeviceID, 77);
    EXPECT_DOUBLE_EQ(w.Point2.X, 0.5);
    EXPECT_DOUBLE_EQ(w.Point2.Y, 1.8);
}

}  // namespace
