// The program's help and the commands of the ribbon's "Hilfe" tab in the running main window:
// every help key has its topic, F1 and the help buttons open the topic of their page or window,
// the online commands hand their addresses to the desktop, and "Online-Update" asks the update
// server at once. Addresses and versions are test data.

#include "../project/ui/ProjektFensterSupport.h"
#include "certificate/ui/EAW.h"
#include "platform/os/SettingsStore.h"
#include "platform/os/UrlHandler.h"
#include "platform/widgets/Hilfe.h"
#include "platform/widgets/Ribbon.h"
#include "project/ProjectKind.h"
#include "project/ProjektSeiten.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>
#include <QPushButton>
#include <QToolButton>

namespace {

// Every test works the running main window through ribbon actions, key presses and clicks, then
// reads the outcome from what was recorded: addresses kept by a replacement URL handler, the
// source of the help window, and the prompts and lines collected by the fixture. The handler goes
// in after the base set-up and comes out before the base tear-down. The help window outlives the
// action that opened it, so tests delete it before the next action; otherwise Shown() could still
// report the earlier topic. Settings are written before the command or InitMain() that has to read
// them.
class TRecordingUrlHandler : public IUrlHandler {
public:
    QList<QUrl> Opened;
    bool OpenUrl(const QUrl& url) override
    {
        Opened.append(url);
        // Reports success although nothing was opened, so the commands run to their end without
        // starting a browser.
        return true;
    }
};

// A file that cannot be opened gives an empty string, just like an empty file. Callers rely on
// this: their checks for text or for an anchor fail in both cases.
QString FileText(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class HilfeOnline : public TProjektFensterTest {
protected:
    // The handler is registered by address, so TearDown has to unregister it while this member
    // still exists.
    TRecordingUrlHandler urls;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        SetUrlHandler(&urls);
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests that opened no help window need no check
        // here.
        delete HilfeFenster();
        SetUrlHandler(nullptr);
        TProjektFensterTest::TearDown();
    }
    QAction* Action(const char* name) const { return main->Ribbon()->Action(QString::fromLatin1(name)); }
    // No help window gives an empty URL, so a comparison with a topic's address fails instead of
    // dereferencing null.
    static QUrl Shown()
    {
        TfrmHilfe* w = HilfeFenster();
        return w ? w->Source() : QUrl();
    }
};

TEST_F(HilfeOnline, EveryHelpKeyOfThePagesAndWindowsHasItsTopic)
{
    QStringList keys = {HilfeStartKey, QStringLiteral("Energieausweis"), QStringLiteral("Kataloge"),
                        QStringLiteral("Einstellungen"), QStringLiteral("Standardwerte"), QStringLiteral("iSFP"),
                        QStringLiteral("Editor")};
    // HelpContextOf depends on the project kind as well as the page, so both kinds are asked for
    // each page. Keys that come up twice are only checked twice.
    for (int page = 0; page < ProjektPageCount; ++page)
        for (TPrjMode kind : {prjWG, prjNWG})
            keys << HelpKeyOfContext(HelpContextOf(page, kind));
    for (const THilfeThema& t : HilfeThemen())
        keys << t.Key;
    // std::as_const keeps the range loop from detaching the implicitly shared list.
    for (const QString& key : std::as_const(keys)) {
        const QUrl url = HilfeUrl(key);
        ASSERT_FALSE(url.isEmpty()) << key.toStdString();
        // A topic may be a section of a page. For a URL ending in page.html#abc, toLocalFile()
        // leaves out the fragment and the file's text must contain name="abc".
        if (!url.fragment().isEmpty())
            EXPECT_TRUE(FileText(url.toLocalFile()).contains(QStringLiteral("name=\"") + url.fragment() + QLatin1Char('"')))
                << key.toStdString();
    }
    // The pages' links between each other lead to pages and sections that exist.
    const QDir dir(HilfeOrdner());
    // Group 1 is the page, group 2 the optional section: href="a.html#b" gives "a.html" and "b".
    // Excluding the colon skips addresses with a scheme, and excluding # before the page name
    // skips links within the same page.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+\\.html)(?:#([^\"]+))?\""));
    for (const QString& page : dir.entryList({QStringLiteral("*.html")})) {
        const QString text = FileText(dir.filePath(page));
        for (auto m = href.globalMatch(text); m.hasNext();) {
            const auto link = m.next();
            const QString target = FileText(dir.filePath(link.captured(1)));
            ASSERT_FALSE(target.isEmpty()) << page.toStdString() << " -> " << link.captured(1).toStdString();
            if (!link.captured(2).isEmpty())
                EXPECT_TRUE(target.contains(QStringLiteral("name=\"") + link.captured(2) + QLatin1Char('"')))
                    << page.toStdString() << " -> " << link.captured(0).toStdString();
        }
    }
}

TEST_F(HilfeOnline, F1AndTheHelpButtonsOpenTheTopicOfThePageShown)
{
    TfrmProjekt* p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    const struct {
        int page;
        const char* key;  // residential pages have their own numbers
    } cases[] = {{pgGrundlagen, "3048"}, {pgFenster, "3011"}, {pgBericht, "1001"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(p->SetActivePage(c.page));
        // The sheet name serves twice: it is the object name of the page's widget and, after
        // "btnHelp", that of its help button.
        QWidget* sheet = p->findChild<QWidget*>(ProjektPageInfo(c.page).sheet);
        ASSERT_NE(sheet, nullptr);
        delete HilfeFenster();
        // The key goes to the sheet itself, so the result does not hang on which widget has the
        // focus.
        QTest::keyClick(sheet, Qt::Key_F1);
        EXPECT_EQ(Shown(), HilfeUrl(QString::fromLatin1(c.key))) << c.key;
        // Without this the click could do nothing and the window left by F1 would still satisfy
        // the check.
        delete HilfeFenster();
        auto* help = sheet->findChild<QToolButton*>(QStringLiteral("btnHelp") + ProjektPageInfo(c.page).sheet);
        ASSERT_NE(help, nullptr);
        help->click();
        EXPECT_EQ(Shown(), HilfeUrl(QString::fromLatin1(c.key))) << c.key;
    }
    // The report page's own "Hilfe" too.
    delete HilfeFenster();
    p->findChild<QPushButton*>(QStringLiteral("btnBerichtHilfe"))->click();
    EXPECT_EQ(Shown(), HilfeUrl(QStringLiteral("1001")));
    for (const QString& line : std::as_const(lines))
        EXPECT_FALSE(line.contains(QStringLiteral("Hilfe"))) << line.toStdString();
}

TEST_F(HilfeOnline, ProgramHelpWindowsWithoutTopicAndAMissingTopic)
{
    Action("btnProgrammHilfe")->trigger();
    EXPECT_EQ(Shown(), HilfeUrl(HilfeStartKey));

    // A window without a key of its own opens the start page, without a word.
    delete HilfeFenster();
    // A window without a parent, outside the main window's widget tree; F1 has to work there too.
    QWidget plain;
    plain.show();
    QTest::keyClick(&plain, Qt::Key_F1);
    EXPECT_EQ(Shown(), HilfeUrl(HilfeStartKey));

    // The certificate window has its button.
    delete HilfeFenster();
    TfrmEAW eaw(main.get(), TEAWProjektDienste{});
    eaw.findChild<QToolButton*>(QStringLiteral("btnHilfe"))->click();
    EXPECT_EQ(Shown(), HilfeUrl(QStringLiteral("Energieausweis")));

    // A key without topic: one line, and the start page.
    lines.clear();
    SetMOutSink([this](int, const QString& line) { lines << line; });
    ShowHelp(QStringLiteral("Unbekannt"));
    // The whole list is compared, so a second line would fail as well. It was cleared just before,
    // so earlier messages do not count.
    EXPECT_EQ(lines, QStringList{HilfeFehltText(QStringLiteral("Unbekannt"))});
    EXPECT_EQ(Shown(), HilfeUrl(HilfeStartKey));
}

TEST_F(HilfeOnline, OnlineCommandsOpenTheDeploymentsAddressesAndHideWithoutOne)
{
    const struct {
        const char* command;
        const char* key;
    } links[] = {{"btnOnlineFAQ", "FAQURL"},         {"btnOnlineForum", "FORUMURL"},     {"btnQIVWebpage", "WEBURL"},
                 {"btnQIVSeminare", "SEMINARURL"},   {"btnQIVWebinare", "WEBINARURL"},   {"btnQIVKurzwebinare", "KURZWEBINARURL"},
                 {"btnOnlineWIKI", "WIKIURL"},       {"btnKurzvideo", "VIDEOURL"}};
    for (const auto& l : links)
        EXPECT_FALSE(Action(l.command)->isVisible()) << l.command;

    TSettingsStore store(TSettingsStore::UserKey());
    // Each command gets an address containing its own name, so one that opens its neighbour's link
    // is noticed. VIDEOURL is written again below, and that later value is the one that counts.
    for (const auto& l : links)
        store.WriteString(QStringLiteral("Allgemein"), QString::fromLatin1(l.key),
                          QStringLiteral("https://example.org/") + QString::fromLatin1(l.command));
    // Not a web address: stays hidden.
    store.WriteString(QStringLiteral("Allgemein"), QStringLiteral("VIDEOURL"), QStringLiteral("file:///etc/passwd"));
    main->InitMain();
    for (const auto& l : links) {
        urls.Opened.clear();
        QAction* a = Action(l.command);
        if (QLatin1String(l.command) == QLatin1String("btnKurzvideo")) {
            EXPECT_FALSE(a->isVisible());
            // Triggered directly, past the hidden button: even then nothing may reach the handler.
            a->trigger();
            EXPECT_TRUE(urls.Opened.isEmpty());
            continue;
        }
        EXPECT_TRUE(a->isVisible()) << l.command;
        a->trigger();
        // Comparing the whole list also catches a command that opens its address twice.
        EXPECT_EQ(urls.Opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/") + QString::fromLatin1(l.command))})
            << l.command;
    }
}

// A one-shot update server on the loopback interface that answers every request with body.
class TFakeUpdateServer {
public:
    explicit TFakeUpdateServer(QByteArray body) : m_body(std::move(body))
    {
        // Without a port argument listen() takes a free one, which Address() then reports. EXPECT
        // is used because the ASSERT macros return from the function and cannot stand in a
        // constructor.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        // The server lives in the test's own thread, so it answers only while the test processes
        // events. The lambda captures this, so the object must stay where it was built.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // The first bytes to arrive count as the request; they are drained and not
                // examined.
                s->readAll();
                // Content-Length follows from the body: "[UpdateInfo]\nNewestRelease=27.0.0\n"
                // gives 13 + 21 = 34.
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                         QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                // Closes only after the pending bytes have been written, so the answer is not cut
                // off.
                s->disconnectFromHost();
            });
        });
    }
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_body;
};

TEST_F(HilfeOnline, OnlineUpdateAsksTheServerNowAndSaysItsResult)
{
    // Stores the address, triggers the command and processes events until a prompt is recorded.
    // Without that loop neither a pending request nor the fake server could proceed. After ten
    // seconds it gives up and returns an empty string, which fails the callers' checks instead of
    // hanging.
    auto run = [this](const QString& address) {
        TSettingsStore(TSettingsStore::UserKey()).WriteString(QStringLiteral("Allgemein"), QStringLiteral("UPDATEURL"), address);
        // A prompt left from the previous run would end the wait at once.
        prompt.Clear();
        Action("btnOnlineUpdate")->trigger();
        QDeadlineTimer deadline(10000);
        while (prompt.Asked().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return prompt.AskedTexts().join(QLatin1Char('|'));
    };
    {
        // 27.99.0 has to count as newer than the running program, and 27.0.0 in the next block as
        // not newer.
        TFakeUpdateServer server("[UpdateInfo]\nNewestRelease=27.99.0\n");
        const QString said = run(server.Address());
        EXPECT_TRUE(said.startsWith(QStringLiteral("Die Version 27.99.0 ist verfügbar"))) << said.toStdString();
        EXPECT_TRUE(said.contains(server.Address())) << said.toStdString();
        EXPECT_EQ(main->StatusPanel(6), QStringLiteral("Update vorhanden! (27.99.0)"));
    }
    {
        TFakeUpdateServer server("[UpdateInfo]\nNewestRelease=27.0.0\n");
        const QString said = run(server.Address());
        EXPECT_TRUE(said.startsWith(QStringLiteral("Das Programm ist auf dem neuesten Stand"))) << said.toStdString();
    }
    // A server that is not there: the error, and the program goes on.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read before close(), because a server that no longer listens reports port 0. The port was
    // free a moment ago, so the connection should be refused rather than wait for the deadline.
    const quint16 port = closed.serverPort();
    closed.close();
    const QString said = run(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    EXPECT_TRUE(said.startsWith(QStringLiteral("Fehler bei Online-Update: "))) << said.toStdString();
    EXPECT_EQ(prompt.Asked().first().caption, QStringLiteral("Fehler"));
}

}  // namespace
