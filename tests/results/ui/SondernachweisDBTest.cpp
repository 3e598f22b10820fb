// The catalogue window of the special proofs on a catalogue of the test's own.

#include "results/ui/SondernachweisDB.h"

#include "model/datenmodul.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

void WriteFile(const QString& name)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class SondernachweisDB : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TData data;

    void SetUp() override
    {
        const QString root = dir.path() + QLatin1Char('/');
        TDataFolders folders;
        folders.DBPath = root + Q("db/");
        folders.StandardPath = root + Q("res/Default/");
        folders.PLZPath = root + Q("res/");
        folders.ArchivPath = root + Q("Archiv/");
        folders.TxtPath = root + Q("txt/");
        folders.SeedFile.clear();
        WriteFile(folders.StandardPath + TData::CatalogueFileName);
        WriteFile(folders.PLZPath + TData::PLZFileName);
        QDir().mkpath(folders.TxtPath);
        data.Open(folders);
        data.Heute = [] { return QDate(2026, 5, 4); };
    }
};

// The footer counts the rows; leaving the window posts a pending edit; "Heute" takes the
// module's today; "Update sperren" stores what the user chose, also an unticked box.
TEST_F(SondernachweisDB, TheWindowPostsOnLeavingAndStoresTheLockAsChosen)
{
    TfrmSondernachweisDB w(nullptr, data);
    EXPECT_EQ(w.windowTitle(), Q("Sondernachweise"));
    EXPECT_EQ(w.Footer()->text(), Q("<Keine Sondernachweise vorhanden>"));
    TMemTable& t = data.SondernachweisTabelle;
    t.Append();
    t.FieldByName(Q("Bezeichnung")).SetAsString(Q("Kommune A"));
    w.FormDeactivate();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(w.Footer()->text(), Q("1 Sondernachweise"));
    EXPECT_EQ(t.FieldByName(Q("Update")).AsInteger(), 1);

    t.Edit();
    t.FieldByName(Q("Date")).Clear();
    w.findChild<QToolButton*>(Q("btnHeute"))->click();
    EXPECT_EQ(t.FieldByName(Q("Date")).AsDate(), QDate(2026, 5, 4));
    auto* lock = w.findChild<TDBCheckBox*>(Q("DBCheckBox10"));
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(lock->isChecked());
    lock->click();  // clears the lock
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName(Q("Update")).AsInteger(), 0);
    // The next ordinary post marks the row again.
    t.Edit();
    t.FieldByName(Q("SonderQp")).SetAsBoolean(true);
    t.Post();
    EXPECT_EQ(t.FieldByName(Q("Update")).AsInteger(), 1);
}

}  // namespace
