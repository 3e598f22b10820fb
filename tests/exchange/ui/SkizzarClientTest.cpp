// "Skizzar-Steuerung" against a stand-in of the CAD application.

#include "exchange/ui/SkizzarClient.h"

#include "exchange/SkizzarClient.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// What the stand-in was asked; ready after readyAfter status questions (-1: never).
struct TCadLog {
    // With 2, the first two status questions get 0 and the third gets 1, so a start has to ask
    // repeatedly before the application counts as ready.
    int readyAfter = 2;
    int asked = 0;
    bool starts = true;
    QStringList loaded;
    QList<int> selected;
    bool closed = false, disconnected = false;
};

class TFakeCad : public ICadClient {
public:
    // Keeps a reference instead of a copy: the fixture owns the log, so closed and disconnected
    // can still be read once the client itself is gone.
    explicit TFakeCad(TCadLog& log) : m_log(log) {}
    bool Start() override { return m_log.starts; }
    int Status() override
    {
        ++m_log.asked;
        // asked is already incremented here, hence the strict comparison. A negative readyAfter
        // yields 0 however often the question comes.
        return m_log.readyAfter >= 0 && m_log.asked > m_log.readyAfter ? 1 : 0;
    }
    bool Connect() override { return true; }
    bool LoadProject(const QString& f) override
    {
        m_log.loaded << f;
        return true;
    }
    void SelectElement(int refNr) override { m_log.selected << refNr; }
    void CloseProject() override { m_log.closed = true; }
    void Disconnect() override { m_log.disconnected = true; }

private:
    TCadLog& m_log;
};

class SkizzarClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory captures the fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        SetCadClientFactory([this] { return std::make_unique<TFakeCad>(log); });
        projekt2.SetFields(S("`SkizzarFileName` atext 256"));
        projekt2.Open();
        // Connecting writes the chosen path into SkizzarFileName, which needs a current record;
        // one empty row provides it.
        projekt2.Append();
        projekt2.Post();
        TfrmSkizzarClient::ReadyTimeoutMs = 30000;
    }
    void TearDown() override
    {
        SetCadClientFactory({});
        TfrmSkizzarClient::ReadyTimeoutMs = 30000;
    }
    TCadLog log;
    TMemTable projekt2;
    TScriptedPrompt prompt;
    // Declared after prompt because it takes its address; members are destroyed in reverse order,
    // so the scope ends before the prompt does.
    TPromptScope scope{&prompt};
};

TEST_F(SkizzarClient, OpensTheCadProjectAndSelectsElementsByReferenceNumber)
{
    QTemporaryDir dir;
    const QString cad = dir.filePath(S("haus.cad"));
    QFile(cad).open(QIODevice::WriteOnly);
    auto* form = new TfrmSkizzarClient(projekt2, nullptr);
    ASSERT_TRUE(form->Starten());
    EXPECT_EQ(form->windowTitle(), S("Skizzar-Steuerung"));
    form->SelectSkizzarElement(QString(), 5);
    EXPECT_TRUE(log.selected.isEmpty()) << "no project open yet";

    form->edtSkizzarFile->setText(dir.filePath(S("fehlt.cad")));
    form->btnSkizzarConnect->click();
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Die ausgewählte Datei wurde nicht gefunden.")});
    EXPECT_TRUE(form->btnSkizzarConnect->isEnabled());

    form->edtSkizzarFile->setText(cad);
    form->btnSkizzarConnect->click();
    EXPECT_EQ(log.loaded, QStringList{cad});
    EXPECT_FALSE(form->btnSkizzarConnect->isEnabled());
    EXPECT_EQ(projekt2.FieldByName(S("SkizzarFileName")).AsString(), cad);
    form->SelectSkizzarElement(QString(), 12);
    form->SelectSkizzarElement(QString(), 0);
    // 0 is passed on like any other number once a project is open.
    EXPECT_EQ(log.selected, (QList<int>{12, 0}));
    form->btnSkizzarDisconnect->click();
    EXPECT_TRUE(log.closed);
    EXPECT_TRUE(log.disconnected);
}

TEST_F(SkizzarClient, TheStartWaitsForReadinessOnlySoLongAndWithoutTheApplicationSaysSo)
{
    log.readyAfter = -1;
    // The limit is static and would otherwise let a client that never gets ready hold the test for
    // 30 seconds.
    TfrmSkizzarClient::ReadyTimeoutMs = 50;
    auto* form = new TfrmSkizzarClient(projekt2, nullptr);
    EXPECT_FALSE(form->Starten());
    ASSERT_EQ(prompt.AskedTexts().size(), 1);
    EXPECT_TRUE(prompt.AskedTexts().first().startsWith(S("Skizzar konnte nicht gestartet werden.\r\n")));
    // More than one question shows that the start kept polling until the limit instead of giving
    // up on the first 0.
    EXPECT_GT(log.asked, 1);

    // An empty factory stands for a missing application: the message is then the bare sentence,
    // without the further text that follows the line break after a timeout.
    SetCadClientFactory({});
    prompt.Clear();
    auto* none = new TfrmSkizzarClient(projekt2, nullptr);
    EXPECT_FALSE(none->Starten());
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Skizzar konnte nicht gestartet werden.")});
}

}  // namespace
