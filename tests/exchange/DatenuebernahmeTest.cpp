/*
 * Tests the takeover of data from an older installation, simulated by settings keys and folders
 * below the temporary root. Install writes the keys, FindOlderInstallation turns them into a
 * description, and RunDatenuebernahme copies the chosen parts into the current folders and the
 * open catalogue. The application paths and the settings store outlive a single test, so SetUp
 * saves or clears what the tests touch and TearDown restores or deletes it again.
 */
#include "exchange/Datenuebernahme.h"

#include "CatalogueFixture.h"
#include "platform/os/AppPaths.h"
#include "platform/os/SettingsStore.h"

namespace {

class DatenuebernahmeTest : public CatalogueFixture {
protected:
    // The paths as they were before the test; they are global, and later tests in the same process
    // would otherwise inherit folders that are already deleted.
    TAppPaths savedPaths;

    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // Comes after the base SetUp, because folders is filled there, and before the first change
        // to the paths.
        savedPaths = AppPaths();
        TAppPaths& p = MutableAppPaths();
        // The current installation's folders, named as the older ones are derived from them.
        p.SelPath = Root() + QStringLiteral("Berichte 2027/");
        p.LayoutPath = Root() + QStringLiteral("Layout27/");
        p.TxtPath = folders.TxtPath;
        QDir().mkpath(p.SelPath);
        QDir().mkpath(p.LayoutPath);
        // Keys left by an aborted run would be found as installations, so they go before the test
        // as well as after it.
        for (int nn : {26, 24, 22, 19})
            for (const char* sub : {"Path", "Layout", "Einstellungen"})
                TSettingsStore(Key(nn, sub)).DeleteKey();
    }

    void TearDown() override
    {
        for (int nn : {26, 24, 22, 19})
            for (const char* sub : {"Path", "Layout", "Einstellungen"})
                TSettingsStore(Key(nn, sub)).DeleteKey();
        TSettingsStore(TSettingsStore::MachineLayoutKey()).DeleteKey();
        MutableAppPaths() = savedPaths;
        CatalogueFixture::TearDown();
    }

    // Key(24, "Path") gives Software\QIV\Trivelmoranda24\Path.
    static QString Key(int nn, const char* sub)
    {
        return QStringLiteral("Software\\QIV\\Trivelmoranda%1\\%2").arg(nn).arg(QString::fromUtf8(sub));
    }

    // A fake older installation NN: its folder keys and its folders (test data).
    QString Install(int nn, bool withFolders = true)
    {
        // Install(24) uses alt24/ below the root and writes the two folder values without a
        // trailing slash. Without folders the keys point to places that do not exist. Calling it
        // again for the same version writes the same values and can add the folders later.
        const QString base = Root() + QStringLiteral("alt%1/").arg(nn);
        TSettingsStore path(Key(nn, "Path"));
        path.WriteString(QString(), QStringLiteral("DBPath"), base + QStringLiteral("db"));
        path.WriteString(QString(), QStringLiteral("TxtPath"), base + QStringLiteral("txt"));
        if (withFolders) {
            QDir().mkpath(base + QStringLiteral("db"));
            QDir().mkpath(base + QStringLiteral("txt"));
        }
        return base;
    }
};

TEST_F(DatenuebernahmeTest, TheNewestOlderInstallationWithItsFoldersIsFound)
{
    EXPECT_FALSE(FindOlderInstallation().Found);
    Install(22);
    Install(26, false);  // its database folder is gone
    // Version 26 is newer but has keys only, so the search has to pass over it and settle on 22.
    TOlderInstallation older = FindOlderInstallation();
    EXPECT_EQ(older.Version, 22);
    EXPECT_EQ(older.Label, QStringLiteral("QIV Trivelmoranda Version 2022"));
    Install(26);
    older = FindOlderInstallation();
    EXPECT_EQ(older.Version, 26);
    // Derived from the current names: Berichte 2027 becomes Berichte 2026 and Layout27 becomes
    // Layout26. Neither older folder exists here, so their absence does not hide the installation.
    EXPECT_EQ(older.SelPath, Root() + QStringLiteral("Berichte 2026/"));
    EXPECT_EQ(older.LayoutPath, Root() + QStringLiteral("Layout26/"));
    EXPECT_EQ(older.SettingsKey, Key(26, "Einstellungen"));
    // The year is not always the number with 20 in front: 19 stays as it is, 26 becomes 2026.
    EXPECT_EQ(OlderVersionYear(19), QStringLiteral("19"));
    EXPECT_EQ(OlderVersionYear(26), QStringLiteral("2026"));
}

TEST_F(DatenuebernahmeTest, SettingsLayoutsReportsCataloguesAndTextsAreTakenOver)
{
    const QString base = Install(24);
    // The older installation's settings, layouts and report selections.
    TSettingsStore(Key(24, "Einstellungen")).WriteString(QStringLiteral("Allgemein"), QStringLiteral("Firma"), QStringLiteral("Alt GmbH"));
    TSettingsStore layout(Key(24, "Layout"));
    layout.WriteString(QString(), QStringLiteral("StandardLayoutWP"), QStringLiteral("Mein Layout.rtf"));
    // Seen from Layout24/ this path leads to the file written below, which exists. The layout is
    // thus refused for its path and not because the file is missing.
    layout.WriteString(QString(), QStringLiteral("StandardLayoutOO"), QStringLiteral("../fremd.ott"));
    WriteTestFile(Root() + QStringLiteral("Layout24/Mein Layout.rtf"), "{\\rtf1}");
    WriteTestFile(Root() + QStringLiteral("fremd.ott"), "x");
    WriteTestFile(Root() + QString::fromUtf8("Berichte 2024/W\xc3\xa4rme.sel"), "W\xe4rme");  // ANSI
    WriteTestFile(Root() + QStringLiteral("Berichte 2024/Schon da.sel"), "alt");
    WriteTestFile(AppPaths().SelPath + QStringLiteral("Schon da.sel"), "neu");

    // Its catalogue: a material and two text modules, one naming a file outside the folder.
    {
        // The older catalogue lies below alt24/ with the same folder structure. The block ends the
        // life of its TData before the import turns to that folder.
        TDataFolders f = FoldersIn(base);
        WriteTestFile(f.StandardPath + TData::CatalogueFileName);
        WriteTestFile(f.PLZPath + TData::PLZFileName);
        TData older;
        older.Open(f);
        older.BSTTabelle.Append();
        older.BSTTabelle.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("Altputz"));
        older.BSTTabelle.Post();
        for (const auto& [name, file] : {std::pair{"Vorwort", "vorwort.rtf"}, std::pair{"Fremd", "../geheim.rtf"}}) {
            older.BausteinTabelle.Append();
            older.BausteinTabelle.FieldByName(QStringLiteral("Baustein")).SetAsString(QString::fromUtf8(name));
            older.BausteinTabelle.FieldByName(QStringLiteral("Filename")).SetAsString(QString::fromUtf8(file));
            older.BausteinTabelle.Post();
        }
    }
    WriteTestFile(base + QStringLiteral("txt/vorwort.rtf"), "{\\rtf1 Vorwort}");
    // Lies exactly where ../geheim.rtf leads from the older txt folder, so a missing file cannot
    // explain why it is not taken.
    WriteTestFile(base + QStringLiteral("geheim.rtf"), "geheim");

    const TOlderInstallation older = FindOlderInstallation();
    ASSERT_EQ(older.Version, 24);
    TDatenimportChoice choice;
    choice.Einstellungen = choice.Baustoff = choice.Text = choice.Nutzung = true;
    choice.DBPath = older.DBPath;
    QString firma;
    QStringList layoutsTaken;
    // The first callback gets the older settings store and reads from it; the second is called
    // with the name of the layout value and the file taken for it.
    RunDatenuebernahme(
        *data, older, choice,
        [&firma](TSettingsStore& s) { firma = s.ReadString(QStringLiteral("Allgemein"), QStringLiteral("Firma")); },
        [&layoutsTaken](const QString& value, const QString& file) { layoutsTaken << value + QLatin1Char('=') + file; });

    EXPECT_EQ(firma, QStringLiteral("Alt GmbH"));
    EXPECT_EQ(layoutsTaken, QStringList{QStringLiteral("StandardLayoutWP=Mein Layout.rtf")});
    EXPECT_EQ(ReadTestFile(AppPaths().LayoutPath + QStringLiteral("Mein Layout.rtf")), QByteArray("{\\rtf1}"));
    EXPECT_EQ(TSettingsStore(TSettingsStore::MachineLayoutKey()).ReadString(QString(), QStringLiteral("StandardLayoutWP")),
              QStringLiteral("Mein Layout.rtf"));
    // Version 24 wrote its selections in ANSI; one already here is kept.
    EXPECT_EQ(ReadTestFile(AppPaths().SelPath + QString::fromUtf8("W\xc3\xa4rme.sel")), QByteArray("\xEF\xBB\xBFW\xc3\xa4rme\r\n"));
    // A report of the same name exists on both sides, with "alt" in the older folder and "neu"
    // here; the content here must survive.
    EXPECT_EQ(ReadTestFile(AppPaths().SelPath + QStringLiteral("Schon da.sel")), QByteArray("neu"));

    EXPECT_TRUE(data->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Altputz")));
    EXPECT_EQ(data->BausteinTabelle.RecordCount(), 1);  // the one with a path is refused
    EXPECT_EQ(ReadTestFile(folders.TxtPath + QStringLiteral("vorwort.rtf")), QByteArray("{\\rtf1 Vorwort}"));
    EXPECT_FALSE(QFileInfo::exists(folders.TxtPath + QStringLiteral("geheim.rtf")));

    // The messages are joined and searched for parts, so neither their order nor further messages
    // matter.
    const QString all = messages.join(QLatin1Char('\n'));
    for (const char* expected :
         {"Die Einstellungen wurde übernommen.", "Es wurde das Layout \"Mein Layout.rtf\" importiert.",
          "Es wurde der Bericht \"Wärme.sel\" importiert.", "Es wurden 1 Baustoffe importiert.",
          "Es wurden 1 Textbausteine importiert.", "Es wurden 1 Texte importiert."})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << all.toStdString();
    // Without usage profiles in the older folder the import is skipped silently.
    EXPECT_FALSE(all.contains(QStringLiteral("Nutzungsprofile")));
}

TEST_F(DatenuebernahmeTest, ReportSelectionsOfVersion25AndLaterAreCopiedUnchanged)
{
    for (int nn : {25, 26}) {
        // Clears the Path keys of this test's versions, so that the second pass does not still see
        // the installation of the first.
        TSettingsStore(Key(24, "Path")).DeleteKey();
        for (int other : {25, 26})
            TSettingsStore(Key(other, "Path")).DeleteKey();
        Install(nn);
        const QString name = QStringLiteral("Bericht%1.sel").arg(nn);
        // The single byte E4 is not valid UTF-8. A conversion would change it, add a byte order
        // mark or append a line end, and the comparison below would show each of these.
        WriteTestFile(Root() + QStringLiteral("Berichte 20%1/").arg(nn) + name, "W\xe4rme");
        const TOlderInstallation older = FindOlderInstallation();
        ASSERT_EQ(older.Version, nn);
        TDatenimportChoice choice;
        choice.Einstellungen = true;
        RunDatenuebernahme(*data, older, choice, nullptr);
        EXPECT_EQ(ReadTestFile(AppPaths().SelPath + name), QByteArray("W\xe4rme")) << nn;
    }
    // TearDown does not cover version 25, so its key is deleted here; Install writes no other key.
    TSettingsStore(Key(25, "Path")).DeleteKey();
}

TEST_F(DatenuebernahmeTest, AnOlderCatalogueFormatIsReportedAsUnsupported)
{
    const QString base = Install(26);
    // The mere presence of this file in the database folder marks the older format; its content is
    // no real table.
    WriteTestFile(base + QStringLiteral("db/Baustoff.adt"), "ADT");
    const TOlderInstallation older = FindOlderInstallation();
    TDatenimportChoice choice;
    choice.Baustoff = true;
    RunDatenuebernahme(*data, older, choice, nullptr);
    // Exactly one message is expected, and the check also protects the call of first() below from
    // an empty list.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(UnsupportedCatalogueText)) << messages.first().toStdString();
    EXPECT_EQ(data->BSTTabelle.RecordCount(), 0);
}

} // namespace
