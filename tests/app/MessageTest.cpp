#include "app/ui/Message.h"

#include "AppTestFolders.h"
#include "app/Notices.h"
#include "platform/os/Prompt.h"
#include "platform/os/UrlHandler.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace {

class Message : public TFreshUserTest {
protected:
    void SetUp() override
    {
        TFreshUserTest::SetUp();
        MutableAppPaths().AppPath = Root() + QStringLiteral("app/");
        MutableAppPaths().ResPath = Root() + QStringLiteral("app/Resource/");
        WriteFile(AppPaths().AppPath + QStringLiteral("a.rtf"), "{\\rtf1 Alte Mitteilung}");
        WriteFile(AppPaths().AppPath + QStringLiteral("b.rtf"), "{\\rtf1\\ansi Neu in {\\b 2027}\\par Zweite Zeile}");
        WriteFile(AppPaths().ResPath + QStringLiteral("Messages.ini"), "[NoMore]\r\na=1\r\n");
    }
};

} // namespace

TEST_F(Message, OnlyTheUnreadNoticeOpensAWindow)
{
    WriteFile(AppPaths().AppPath + QStringLiteral("kaputt.rtf"), "kein RTF");
    const QList<TfrmMessage*> windows = ShowStartupNotices();
    ASSERT_EQ(windows.size(), 1);
    TfrmMessage* w = windows[0];
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Mitteilung Version b"));
    EXPECT_EQ(w->FileName, QStringLiteral("b"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->WPRichText->toPlainText(), QStringLiteral("Neu in 2027\nZweite Zeile"));
    EXPECT_EQ(w->cbNoMore->text(), QStringLiteral("Die Mitteilungen habe ich gelesen, bitte nicht mehr anzeigen."));
    delete w;
}

// A link of a notice opens through the program's handler, which the tests replace, and not
// straight on the desktop.
TEST_F(Message, ALinkOfTheNoticeOpensThroughTheProgramsHandler)
{
    struct TRecorder : IUrlHandler {
        QList<QUrl> opened;
        bool OpenUrl(const QUrl& url) override
        {
            opened << url;
            return true;
        }
    } recorder;
    SetUrlHandler(&recorder);
    QPointer<TfrmMessage> w = ShowStartupNotices().value(0);
    ASSERT_TRUE(w);
    const QUrl link(QStringLiteral("https://example.org/neu"));
    Q_EMIT w->WPRichText->anchorClicked(link);
    SetUrlHandler(nullptr);
    EXPECT_EQ(recorder.opened, QList<QUrl>{link});
    delete w;
}

TEST_F(Message, OkWithTheBoxTickedMarksTheNoticeRead)
{
    const QList<TfrmMessage*> windows = ShowStartupNotices();
    ASSERT_EQ(windows.size(), 1);
    QPointer<TfrmMessage> w = windows[0];
    w->cbNoMore->setChecked(true);
    w->btnOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(NoticeNoMore(QStringLiteral("b")), 1);
    EXPECT_EQ(ReadFile(ShippedMessagesIni()), QByteArray("[NoMore]\r\na=1\r\n"));
    EXPECT_TRUE(ShowStartupNotices().isEmpty());
}

TEST_F(Message, OkWithoutTheBoxOnlyCloses)
{
    QPointer<TfrmMessage> w = ShowStartupNotices().value(0);
    ASSERT_TRUE(w);
    w->btnOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(NoticeNoMore(QStringLiteral("b")), 0);
}

TEST_F(Message, AMarkThatCannotBeWrittenIsReportedAndTheWindowStays)
{
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    QDir().mkpath(UserMessagesIni());
    QPointer<TfrmMessage> w = ShowStartupNotices().value(0);
    ASSERT_TRUE(w);
    w->cbNoMore->setChecked(true);
    w->btnOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Fehler"));
    delete w.data();
}
