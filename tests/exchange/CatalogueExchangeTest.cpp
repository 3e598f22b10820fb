/*
 * Carries catalogue entries from one data module to another and checks what arrives. The fixture's
 * module is the source: its rows are written to an XML packet or a CSV file, read back as an
 * import source, and imported into a second module that starts empty. A target description tells
 * the import which table, name field and detail rows to match, and a chooser plays the user who
 * ticks offers and decides about replacing. The tests then compare the counts in the result with
 * the rows in the second module, including refused, damaged and failing imports. The last test
 * stays within the first module and resets its update marks.
 */
#include "exchange/CatalogueExchange.h"

#include "CatalogueFixture.h"
#include "platform/db/CsvStream.h"
#include "platform/os/Errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class CatalogueExchangeTest : public CatalogueFixture {
protected:
    // A second, empty installation to import into.
    std::unique_ptr<TData> other;

    // Opened on the first call and then kept, so Other() and Materials(Other()) in one statement
    // mean the same tables. Its folders lie in a subfolder of their own and share no files with
    // the source module.
    TData& Other()
    {
        if (!other) {
            const TDataFolders f = FoldersIn(Root() + QStringLiteral("other/"));
            WriteTestFile(f.StandardPath + TData::CatalogueFileName);
            WriteTestFile(f.PLZPath + TData::PLZFileName);
            other = std::make_unique<TData>();
            other->Open(f);
        }
        return *other;
    }

    void TearDown() override
    {
        // The second module is released first, while the folder it was opened in and the rest of
        // the base fixture still exist.
        other.reset();
        CatalogueFixture::TearDown();
    }

    // Describes materials as an import target. Detail rows hang on a material through BSTGUID, and
    // DetailsName has to match the name given to ReadCataloguePacket. The result holds pointers
    // into d and is valid only as long as that module is.
    static TCatalogueImportTarget Materials(TData& d)
    {
        TCatalogueImportTarget s;
        s.DataName = QStringLiteral("Baustoffe");
        s.DataField = QStringLiteral("Baustoff");
        s.CheckGUID = true;
        s.Table = &d.BSTTabelle;
        s.Details = &d.BSTLCATabelle;
        s.DetailsName = QStringLiteral("BSTLCATabelle");
        s.DetailKey = QStringLiteral("BSTGUID");
        return s;
    }

    // Finds the material by name, then collects the LCAUUID of the detail rows carrying its GUID,
    // ignoring case. A missing material gives "<fehlt>", which keeps it apart from one without
    // details, an empty list. The list is sorted, so tests don't depend on row order. The material
    // table is left on the row found.
    static QStringList LCAIn(TData& d, const QString& material)
    {
        QStringList out;
        if (!d.BSTTabelle.Locate(QStringLiteral("Baustoff"), material))
            return {QStringLiteral("<fehlt>")};
        const QString guid = d.BSTTabelle.FieldByName(QStringLiteral("GUID")).AsString();
        const TMemTable& t = d.BSTLCATabelle;
        for (const TRowRef& r : t.Rows(rsAllRows))
            if (r.AsString(t.FieldIndex(QStringLiteral("BSTGUID"))).compare(guid, Qt::CaseInsensitive) == 0)
                out << r.AsString(t.FieldIndex(QStringLiteral("LCAUUID")));
        out.sort();
        return out;
    }

    // Writes the whole material table as it is now, with the detail rows nested, so the materials
    // have to be added before the call. The path is the same each time, and a second call in a
    // test would replace the first packet.
    QString Packet()
    {
        const QString file = Root() + QStringLiteral("Baustoffe.xml");
        WriteCataloguePacket(data->BSTTabelle, &data->BSTLCATabelle, QStringLiteral("BSTGUID"), file);
        return file;
    }
};

// Makes a chooser that ticks every offer and answers the replace question with the given value. If
// a counter is passed, it receives the number of source entries; it is written during the import
// and must still exist then.
TImportChooser ChooseAll(bool replace, int* sourceCount = nullptr)
{
    return [replace, sourceCount](QList<TImportOffer>& offers, int count, bool& r) {
        for (TImportOffer& o : offers)
            o.Checked = true;
        r = replace;
        if (sourceCount)
            *sourceCount = count;
        return true;
    };
}

TEST_F(CatalogueExchangeTest, MaterialsTravelWithTheirNestedLifeCycleRows)
{
    // Test data: invented materials and process identifiers.
    const QString kalk = AddMaterial(QStringLiteral("Kalkputz"), QStringLiteral("KP"), 0.87);
    AddLCA(kalk, QStringLiteral("uuid-a"));
    AddLCA(kalk, QStringLiteral("uuid-b"));
    // Quotes and angle brackets have a meaning in XML, so this name only comes back unchanged if
    // writer and reader escape it properly.
    AddMaterial(QStringLiteral("Holzfaser \"WF\" <40>"), QStringLiteral("WF"), 0.04);
    const QString file = Packet();

    TImportSource source = ReadCataloguePacket(file, QStringLiteral("BSTLCATabelle"));
    EXPECT_TRUE(source.FromXml);
    // Without a chooser nobody is asked, and what is offered is written: both materials, one with
    // two detail rows and one with none.
    const TCatalogueImportResult r = RunCatalogueImport(Other(), Materials(Other()), source, nullptr, true);
    EXPECT_EQ(r.Offered, 2);
    EXPECT_EQ(r.Written, 2);
    EXPECT_EQ(LCAIn(Other(), QStringLiteral("Kalkputz")), (QStringList{QStringLiteral("uuid-a"), QStringLiteral("uuid-b")}));
    EXPECT_EQ(LCAIn(Other(), QStringLiteral("Holzfaser \"WF\" <40>")), QStringList());
    ASSERT_TRUE(Other().BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Kalkputz")));
    EXPECT_DOUBLE_EQ(Other().BSTTabelle.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).AsFloat(), 0.87);
    // The material keeps its GUID from the source. The detail rows refer to it, so a new one would
    // cut them off.
    EXPECT_EQ(Other().BSTTabelle.FieldByName(QStringLiteral("GUID")).AsString(), kalk);

    // A second import offers nothing: the names (and GUIDs) are there.
    TImportSource again = ReadCataloguePacket(file, QStringLiteral("BSTLCATabelle"));
    const TCatalogueImportResult none = RunCatalogueImport(Other(), Materials(Other()), again, nullptr, true);
    EXPECT_EQ(none.Offered, 0);
    EXPECT_EQ(CatalogueImportMessage(Materials(Other()), none, true),
              QStringLiteral("Es wurden keine neuen Baustoffe in der Datenbank gefunden."));
}

TEST_F(CatalogueExchangeTest, ReplacingAnEntryReplacesItsDetailRowsAsASet)
{
    const QString kalk = AddMaterial(QStringLiteral("Kalkputz"), QStringLiteral("KP"));
    AddLCA(kalk, QStringLiteral("neu-1"));
    AddLCA(kalk, QStringLiteral("neu-2"));
    const QString file = Packet();

    TData& o = Other();
    o.BSTTabelle.Append();
    o.BSTTabelle.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("Kalkputz"));
    // Same name as the material in the packet but another GUID, with one detail row "alt". The
    // import has to recognise the entry by its name.
    o.BSTTabelle.FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    o.BSTTabelle.Post();
    o.BSTLCATabelle.Append();
    o.BSTLCATabelle.FieldByName(QStringLiteral("BSTGUID")).SetAsString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    o.BSTLCATabelle.FieldByName(QStringLiteral("LCAUUID")).SetAsString(QStringLiteral("alt"));
    o.BSTLCATabelle.Post();

    TCatalogueImportTarget target = Materials(o);
    // The GUID check is off here, so the offer depends on the name alone.
    target.CheckGUID = false;
    target.CopyAll = true;  // offers the existing entry for replacing
    TImportSource source = ReadCataloguePacket(file, QStringLiteral("BSTLCATabelle"));
    const TCatalogueImportResult r = RunCatalogueImport(o, target, source, ChooseAll(true), false);
    EXPECT_EQ(r.Written, 1);
    // Both new rows, not the last one written over the old.
    EXPECT_EQ(LCAIn(o, QStringLiteral("Kalkputz")), (QStringList{QStringLiteral("neu-1"), QStringLiteral("neu-2")}));
    // The entry was replaced in place: still one material, not an old and a new one side by side.
    EXPECT_EQ(o.BSTTabelle.RecordCount(), 1);
}

TEST_F(CatalogueExchangeTest, ANewNameWithAnExistingGUIDIsNotOffered)
{
    const QString guid = AddMaterial(QStringLiteral("Beton"), QStringLiteral("B"));
    const QString file = Packet();
    TData& o = Other();
    o.BSTTabelle.Append();
    o.BSTTabelle.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("Stahlbeton"));
    // Stored in lower case under another name. The comparison of GUIDs has to ignore case, and a
    // GUID already present is enough to hold the entry back.
    o.BSTTabelle.FieldByName(QStringLiteral("GUID")).SetAsString(guid.toLower());
    o.BSTTabelle.Post();
    TImportSource source = ReadCataloguePacket(file, QStringLiteral("BSTLCATabelle"));
    EXPECT_TRUE(ImportOffers(Materials(o), source).isEmpty());
}

TEST_F(CatalogueExchangeTest, CopyAllOffersExistingEntriesAndWritesThemOnlyWithReplace)
{
    for (const char* name : {"Heizwärme", "Strom"}) {
        data->GrafikTabelle.Append();
        data->GrafikTabelle.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QString::fromUtf8(name));
        // The source has 7 and the existing "Strom" in the target has 1, so this value tells
        // whether the entry was overwritten.
        data->GrafikTabelle.FieldByName(QStringLiteral("Wert1")).SetAsInteger(7);
        data->GrafikTabelle.Post();
    }
    const QString file = Root() + QStringLiteral("Grafik.xml");
    // Charts have no detail table, so none is written, and the packet is read with an empty
    // details name too.
    WriteCataloguePacket(data->GrafikTabelle, nullptr, QString(), file);
    TData& o = Other();
    o.GrafikTabelle.Append();
    o.GrafikTabelle.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Strom"));
    o.GrafikTabelle.FieldByName(QStringLiteral("Wert1")).SetAsInteger(1);
    o.GrafikTabelle.Post();

    TCatalogueImportTarget target;
    target.DataName = QStringLiteral("Grafiken");
    target.DataField = QStringLiteral("Bezeichnung");
    target.CopyAll = true;
    target.Table = &o.GrafikTabelle;
    TImportSource source = ReadCataloguePacket(file, QString());
    const QList<TImportOffer> offers = ImportOffers(target, source);
    ASSERT_EQ(offers.size(), 2);
    // The offers follow the order of the packet: "Heizwärme" is new, and "Strom" at index 1 is
    // marked as existing.
    EXPECT_TRUE(offers[1].Exists);

    int count = 0;
    TCatalogueImportResult r = RunCatalogueImport(o, target, source, ChooseAll(false, &count), false);
    EXPECT_EQ(count, 2);
    // Both are ticked, but without replace only the new "Heizwärme" is written. "Strom" keeps its
    // 1.
    EXPECT_EQ(r.Written, 1);
    ASSERT_TRUE(o.GrafikTabelle.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("Strom")));
    EXPECT_EQ(o.GrafikTabelle.FieldByName(QStringLiteral("Wert1")).AsInteger(), 1);

    TImportSource again = ReadCataloguePacket(file, QString());
    r = RunCatalogueImport(o, target, again, ChooseAll(true), false);
    // By now both names exist, and with replace both are written over. "Strom" changes from 1 to 7
    // and the table stays at two rows.
    EXPECT_EQ(r.Written, 2);
    ASSERT_TRUE(o.GrafikTabelle.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("Strom")));
    EXPECT_EQ(o.GrafikTabelle.FieldByName(QStringLiteral("Wert1")).AsInteger(), 7);
    EXPECT_EQ(o.GrafikTabelle.RecordCount(), 2);
    EXPECT_EQ(CatalogueImportMessage(target, r, true), QStringLiteral("Es wurden 2 Grafiken in die Datenbank importiert."));
}

TEST_F(CatalogueExchangeTest, CsvOfTheTableEngineIsImported)
{
    AddMaterial(QStringLiteral("Lehmputz"), QStringLiteral("LP"), 0.7);
    const QString file = Root() + QStringLiteral("Baustoffe.csv");
    WriteTestFile(file, SaveTableToCsv(data->BSTTabelle, CsvFormatProjectTables()));
    // The reader also takes the table the rows are meant for, unlike the packet reader. It needs
    // the second module to be open before the file is read.
    TImportSource source = ReadCatalogueCsv(file, Other().BSTTabelle);
    EXPECT_FALSE(source.FromXml);
    const TCatalogueImportResult r = RunCatalogueImport(Other(), Materials(Other()), source, nullptr, true);
    EXPECT_EQ(r.Written, 1);
    ASSERT_TRUE(Other().BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Lehmputz")));
    EXPECT_DOUBLE_EQ(Other().BSTTabelle.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).AsFloat(), 0.7);
    // The message depends only on the target, the result and the flag, so a result put together by
    // hand is enough and no import has to run.
    EXPECT_EQ(CatalogueImportMessage(Materials(Other()), TCatalogueImportResult{1, 0}, false),
              QStringLiteral("Es wurden keine Baustoffe in die Datenbank importiert."));
}

TEST_F(CatalogueExchangeTest, ComponentsInTheOlderLineFormEndWithTheLayerJson)
{
    const QString putz = AddMaterial(QStringLiteral("Putz"), QStringLiteral("P"));
    data->BauteilTabelle.Append();
    data->BauteilTabelle.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Wand alt"));
    // One layer in the line form: fields separated by semicolons, the material's GUID in third
    // place, a decimal comma in "15,0" and a line break at the end. The import has to turn it into
    // JSON.
    data->BauteilTabelle.FieldByName(QStringLiteral("BSTMemo")).SetAsString(QStringLiteral("0;0;") + putz +
                                                                            QStringLiteral(";;15,0;80;625;0;\r\n"));
    data->BauteilTabelle.Post();
    const QString file = Root() + QStringLiteral("Bauteile.xml");
    WriteCataloguePacket(data->BauteilTabelle, nullptr, QString(), file);

    TCatalogueImportTarget target;
    target.DataName = QStringLiteral("Bauteile");
    target.DataField = QStringLiteral("Name");
    target.Table = &Other().BauteilTabelle;
    TImportSource source = ReadCataloguePacket(file, QString());
    EXPECT_EQ(RunCatalogueImport(Other(), target, source, nullptr, true).Written, 1);
    ASSERT_TRUE(Other().BauteilTabelle.Locate(QStringLiteral("Name"), QStringLiteral("Wand alt")));
    const QJsonDocument doc =
        QJsonDocument::fromJson(Other().BauteilTabelle.FieldByName(QStringLiteral("BSTMemo")).AsString().toUtf8());
    ASSERT_TRUE(doc.isObject());
    // One line gives one layer. The material "Putz" was not imported into the second module, and
    // its layer must come through all the same.
    EXPECT_EQ(doc.object().value(QStringLiteral("Layers")).toArray().size(), 1);
}

TEST_F(CatalogueExchangeTest, TextModulesWithAPathAsFileNameAreRefused)
{
    // Three rows that differ in the file name: a plain name, a relative path leading upwards and
    // an absolute path. Only the plain name is accepted.
    for (const auto& [name, file] : {std::pair{"Einleitung", "einleitung.rtf"}, std::pair{"Böse", "../../.bashrc"},
                                     std::pair{"Absolut", "/etc/passwd"}}) {
        data->BausteinTabelle.Append();
        data->BausteinTabelle.FieldByName(QStringLiteral("Baustein")).SetAsString(QString::fromUtf8(name));
        data->BausteinTabelle.FieldByName(QStringLiteral("Filename")).SetAsString(QString::fromUtf8(file));
        data->BausteinTabelle.Post();
    }
    const QString packet = Root() + QStringLiteral("Texte.xml");
    WriteCataloguePacket(data->BausteinTabelle, nullptr, QString(), packet);
    TCatalogueImportTarget target;
    target.DataName = QStringLiteral("Textbausteine");
    target.DataField = QStringLiteral("Baustein");
    target.Table = &Other().BausteinTabelle;
    TImportSource source = ReadCataloguePacket(packet, QString());
    const TCatalogueImportResult r = RunCatalogueImport(Other(), target, source, nullptr, true);
    EXPECT_EQ(r.Written, 1);
    // A refused row does not stop the import. The two are listed in the result, and the remaining
    // one is still written.
    EXPECT_EQ(r.Refused.size(), 2);
    EXPECT_EQ(Other().BausteinTabelle.RecordCount(), 1);
}

TEST_F(CatalogueExchangeTest, AFileThatIsNoPacketIsRefusedAndTheCatalogueStaysAsItWas)
{
    AddMaterial(QStringLiteral("Beton"), QStringLiteral("B"));
    const QString file = Packet();
    QByteArray text = ReadTestFile(file);
    struct Case {
        QByteArray content;
    };
    // A foreign root element, text that is no XML, an unknown version and a number field with a
    // letter in it. QByteArray::replace changes text itself, so the last case reads the file
    // afresh; otherwise it would carry the wrong version as well and not test the number.
    const Case cases[] = {
        {QByteArray("<nix/>")},
        {QByteArray("kein XML")},
        {text.replace("Version=\"1\"", "Version=\"9\"")},
        {ReadTestFile(file).replace("Waermeleitfaehigkeit=\"", "Waermeleitfaehigkeit=\"x")},
    };
    for (const Case& c : cases) {
        WriteTestFile(Root() + QStringLiteral("kaputt.xml"), c.content);
        // Each round overwrites the same file. The start of the content is added to a failure
        // message to show which case it was.
        EXPECT_THROW(ReadCataloguePacket(Root() + QStringLiteral("kaputt.xml"), QString()), EFileError)
            << c.content.left(60).constData();
    }
    EXPECT_EQ(Other().BSTTabelle.RecordCount(), 0);
}

TEST_F(CatalogueExchangeTest, AFailingWriteRollsTheWholeImportBack)
{
    AddMaterial(QStringLiteral("A-Stoff"), QStringLiteral("A"));
    AddMaterial(QStringLiteral("B-Stoff"), QStringLiteral("B"));
    const QString file = Packet();
    TData& o = Other();
    TImportSource source = ReadCataloguePacket(file, QStringLiteral("BSTLCATabelle"));
    int calls = 0;
    // The second new row fails.
    o.BSTTabelle.Events.OnNewRecord = [&calls](TMemTable& t) {
        if (++calls == 2)
            EFileError::Throw(QStringLiteral("Testfehler"));
        t.FieldByName(QStringLiteral("GUID")).SetAsString(TData::NewGUID());
    };
    EXPECT_THROW(RunCatalogueImport(o, Materials(o), source, nullptr, true), EFileError);
    // Two calls show that the first row had got through before the error. An empty table
    // afterwards therefore means it was taken back, not that nothing had been written yet.
    EXPECT_EQ(calls, 2);
    // Memory and file: the module opened again reads the same.
    EXPECT_EQ(o.BSTTabelle.RecordCount(), 0);
    other.reset();
    EXPECT_EQ(Other().BSTTabelle.RecordCount(), 0);
}

TEST_F(CatalogueExchangeTest, ClearingTheUpdatesResetsEveryRowAndSaysHowMany)
{
    AddMaterial(QStringLiteral("Eins"), QStringLiteral("1"));
    AddMaterial(QStringLiteral("Zwei"), QStringLiteral("2"));
    // Drops whatever the set-up reported, because the last check expects the list to hold exactly
    // one message.
    messages.clear();
    // The return value and the number in the message both count the rows of the table, here the
    // two materials.
    EXPECT_EQ(ClearDBUpdates(*data, data->BSTTabelle), 2);
    for (const TRowRef& r : data->BSTTabelle.Rows(rsAllRows))
        EXPECT_EQ(r.Value(data->BSTTabelle.FieldIndex(QStringLiteral("Update"))).toInt(), 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Updates zurückgesetzt für Dataset \"BSTTabelle\": 2 Einträge")});
}

} // namespace
