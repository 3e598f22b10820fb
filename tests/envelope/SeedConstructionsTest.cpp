// The constructions of the shipped seed catalogue through the build-up calculation: the
// flat-rate constructions of existing buildings return the U-value of the federal notice, the
// current build-ups calculate from shipped materials to their catalogue U-value.

#include "envelope/Btcalc.h"
#include "envelope/BuildUpTables.h"
#include "model/datenmodul.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

void writeEmptyFile(const QString& name)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(SeedConstructions, EveryConstructionCalculatesToItsCatalogueUValue)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    TDataFolders folders;
    folders.DBPath = root + QStringLiteral("db/");
    folders.StandardPath = root + QStringLiteral("res/Default/");
    folders.PLZPath = root + QStringLiteral("res/");
    folders.ArchivPath = root + QStringLiteral("archiv/");
    folders.TxtPath = root + QStringLiteral("txt/");
    folders.SeedFile = QStringLiteral(TRV_SOURCE_RESOURCE_DIR "DB/Kataloge.sqlite");
    writeEmptyFile(folders.StandardPath + TData::CatalogueFileName);
    writeEmptyFile(folders.PLZPath + TData::PLZFileName);
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    QStringList messages;
    SetMOutSink([&messages](int, const QString& line) { messages << line; });
    TData data;
    data.Open(folders);

    TMemTable& t = data.BauteilTabelle;
    TConstructionRow row(t, true);
    TCatalogueMaterials materials(&data.BSTLookup4);
    TBuildUpOptions options;
    int flatRate = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        SCOPED_TRACE(row.Bauteilname().toStdString());
        auto BTD = std::make_unique<TBTDaten>();
        const double u = BuildUpCalculation(row, *BTD, {materials, nullptr}, options);
        EXPECT_NEAR(u, row.UWert(), 0.0005);
        if (t.FieldByName(QStringLiteral("Kategorie")).AsInteger() == 3) {
            ++flatRate;
            EXPECT_TRUE(BTD->pauschRonly);
            EXPECT_TRUE(BTD->hasPausch);
        } else {
            EXPECT_FALSE(BTD->hasPausch);
            EXPECT_LT(u, 0.35);  // current build-ups
        }
    }
    EXPECT_GT(flatRate, 0);
    SetMOutSink(nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
