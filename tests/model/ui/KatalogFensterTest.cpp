// The frame of the catalogue windows on a small table of its own (invented rows): the window's
// place kept between two uses (and not kept without a settings section), the pending edit posted when the window loses the focus (only
// where the window asks for it, and only what its rules allow), and a copy that fails.

#include "model/ui/KatalogFenster.h"

#include "model/datenmodul.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/SettingsStore.h"

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

class TProbeKatalog : public TKatalogFenster<QWidget> {
public:
    TProbeKatalog(TData& data, bool postenBeimVerlassen, const QString& abschnitt = S("ProbeKatalog"))
        : TKatalogFenster(nullptr, data, data.FenstDBTabelle, "frmProbeKatalog", "Probe")
    {
        m_abschnitt = abschnitt;
        m_postenBeimVerlassen = postenBeimVerlassen;
        PlatzWiederherstellen(400, 300);
    }
    bool Erlaubt = true;
    using TKatalogFenster::KopieAnlegen;

protected:
    bool PostenErlaubt() const override { return Erlaubt; }
};

class KatalogFenster : public testing::Test {
protected:
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    std::unique_ptr<TData> data = std::make_unique<TData>();
    TMemTable& t = data->FenstDBTabelle;

    void SetUp() override
    {
        t.SetFields(QStringLiteral("`Fenster` atext 100; `Ug` float; `GUID` atext 50"));
        t.Open();
        t.Append();
        t.FieldByName(S("Fenster")).SetAsString(S("Probe"));
        t.Post();
    }
    static void Deactivate(QWidget& window)
    {
        QEvent event(QEvent::ActivationChange);
        QApplication::sendEvent(&window, &event);
    }
};

TEST_F(KatalogFenster, TheWindowComesBackWithTheSizeOfItsLastUse)
{
    {
        TProbeKatalog window(*data, false);
        EXPECT_EQ(window.size(), QSize(400, 300));  // the first use: the window's own size
        window.resize(520, 410);
        window.close();
    }
    TProbeKatalog window(*data, false);
    EXPECT_EQ(window.size(), QSize(520, 410));
}

TEST_F(KatalogFenster, AWindowWithoutASettingsSectionAlwaysOpensWithItsOwnSizeAndStoresNoPlace)
{
    for (int use = 0; use < 2; ++use) {
        TProbeKatalog window(*data, false, QString());
        EXPECT_EQ(window.size(), QSize(400, 300)) << use;
        window.resize(520, 410);
        window.close();
    }
    EXPECT_EQ(TSettingsStore().ReadInteger(QString(), QStringLiteral("Width"), 0), 0);
}

TEST_F(KatalogFenster, LosingTheFocusPostsWhereTheWindowAsksAndItsRulesAllow)
{
    const struct {
        bool posts;
        bool allowed;
        TDataSetState after;
    } cases[] = {{true, true, dsBrowse}, {true, false, dsEdit}, {false, true, dsEdit}};
    for (const auto& c : cases) {
        TProbeKatalog window(*data, c.posts);
        window.Erlaubt = c.allowed;
        t.Edit();
        t.FieldByName(S("Ug")).SetAsFloat(1.3);
        Deactivate(window);
        EXPECT_EQ(t.State(), c.after) << c.posts << c.allowed;
        t.Cancel();
    }
}

TEST_F(KatalogFenster, ACopyThatFailsLeavesNoHalfMadeRow)
{
    TProbeKatalog window(*data, false);
    ASSERT_TRUE(window.KopieAnlegen(true, true, S("Fenster")));
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName(S("Fenster")).AsString(), S("Probe (Kopie)"));
    EXPECT_NE(t.FieldByName(S("GUID")).AsString(), QString());

    t.Events.BeforePost = [](TMemTable&) { throw EGUIException(S("abgelehnt")); };
    EXPECT_FALSE(window.KopieAnlegen(true, true));
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("abgelehnt")});
    t.Events.BeforePost = nullptr;
}

}  // namespace
