// The walk over the command list in the running main window: every ribbon item and every button
// of the project window has a handler, or is not offered with the reason why; the built ones open
// their window.

#include "ProjektFensterSupport.h"

#include "platform/widgets/DBControls.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/Ribbon.h"
#include "project/Kommandos.h"
#include "project/ui/Projekt.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Compares the command list with the widgets that really exist in the main and project windows,
// then runs the commands that open a window and checks that a titled dialog appears. The first
// test goes both ways, from widgets to list and from list to widgets, so an entry missing on
// either side is found. The second creates a variant first and reaches project-window commands
// through their button and the others through RunCommand.
class KommandoTabelle : public TMainWindowTest {
protected:
    // Given to the main window as a plain pointer; the fixture stays the owner.
    std::unique_ptr<TProjektFactory> factory;
    QList<QPair<int, QString>> lines;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        main->SetProjektFactory(factory.get());
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it is removed before anything is taken down.
        SetMOutSink({});
        TMainWindowTest::TearDown();
    }

    TfrmProjekt* Open()
    {
        const QString file = Root() + QStringLiteral("Haus.prj");
        // Works on a copy in the test's folder, so the fixture file cannot be changed.
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        EXPECT_NE(p, nullptr);
        // Set only after the project is open, so output written during loading is not collected.
        SetMOutSink([this](int level, const QString& line) { lines.append({level, line}); });
        return p;
    }

    QAction* Action(const QString& name) const { return main->Ribbon()->Action(name); }
};

TEST_F(KommandoTabelle, EveryRibbonItemAndWindowButtonIsInTheList)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    for (const QString& name : main->Ribbon()->Registry().ActionNames()) {
        const TKommando* k = FindKommando(name);
        ASSERT_NE(k, nullptr) << name.toStdString();
        EXPECT_NE(k->Platz, kpProjektFenster) << name.toStdString();
    }
    for (const TKommando& k : Kommandos()) {
        if (k.Platz == kpProjektFenster)
            EXPECT_NE(p->findChild<QPushButton*>(k.Name), nullptr) << k.Name.toStdString();
        else
            EXPECT_NE(Action(k.Name), nullptr) << k.Name.toStdString();
    }
    for (QPushButton* button : p->findChildren<QPushButton*>()) {
        // A bound control drawn as a button edits its field; it is no command.
        if (dynamic_cast<TDBControl*>(button))
            continue;
        const TKommando* k = FindKommando(button->objectName());
        ASSERT_NE(k, nullptr) << button->objectName().toStdString();
        EXPECT_EQ(k->Platz, kpProjektFenster) << button->objectName().toStdString();
        EXPECT_EQ(button->text(), k->Caption);
    }
}

TEST_F(KommandoTabelle, BuiltCommandsOpenTheirWindow)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    // A variant first, so that the variant commands have one to work on.
    QTimer::singleShot(0, [] {
        // Runs inside the dialog's own event loop, where the dialog is the active modal widget;
        // that is why the timer is started before the trigger.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("edtVarNeu"))->setText(QStringLiteral("Solar"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Action(QStringLiteral("btnProjektNeueVar"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_GT(p->Dokument().AktiveVariante, 0);
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 1));

    const QList<TKommandoHandler> withWindow = {khNeueVar, khVarUmbenennen, khVarSpeichernAls, khVarAktiv,
                                                 khVarSort, khVarKombi, khVarKurztext, khFensterZuordnen,
                                                 khNavZuordnung};
    int walked = 0;
    for (const TKommando& k : Kommandos()) {
        if (!withWindow.contains(k.Handler))
            continue;
        ++walked;
        QString title;
        if (k.Platz == kpProjektFenster) {
            auto* button = p->findChild<QPushButton*>(k.Name);
            ASSERT_NE(button, nullptr) << k.Name.toStdString();
            // The signal is emitted directly, so the button need not be visible or enabled, as a
            // real click would require.
            title = ModalTitle([button] { Q_EMIT button->clicked(false); });
        } else {
            title = ModalTitle([p, &k] { EXPECT_TRUE(p->RunCommand(k.Name)) << k.Name.toStdString(); });
        }
        EXPECT_FALSE(title.isEmpty()) << k.Name.toStdString();
        QCoreApplication::processEvents();
    }
    // Nine handlers cover ten entries of the list, so adding a command for one of these handlers
    // changes this number.
    EXPECT_EQ(walked, 10);
    // No prepared answer may be left over; otherwise a command did not ask a question it was
    // expected to ask.
    EXPECT_EQ(prompt.PendingAnswers(), 0);
}

}  // namespace
