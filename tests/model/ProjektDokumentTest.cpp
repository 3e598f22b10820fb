#include "model/ProjektDokument.h"
#include "platform/db/CsvStream.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"

#include "ProjektTestSupport.h"

#include <QBuffer>
#include <QColor>

#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

namespace {

std::unique_ptr<TProjektDokument> NewDocument(TPrjMode mode, IProjektFenster* fenster = nullptr)
{
    auto doc = std::make_unique<TProjektDokument>(mode, AppPaths().TempDir, QString(), fenster);
    doc->NewProject();
    return doc;
}

QStringList Names(TMemTable& table)
{
    QStringList names;
    for (table.First(); !table.Eof(); table.Next())
        names.append(table.FieldByName(QStringLiteral("Bezeichnung")).AsString());
    return names;
}

} // namespace

TEST(ProjektDokument, CreationSetsTheFileNamesAndTheStartState)
{
    TProjektDokument doc(prjNWG, QStringLiteral("/tmp/trv/"), QStringLiteral("/home/anna/Projekte/Haus A.v2.trv"));
    EXPECT_EQ(doc.MeinFile, QStringLiteral("/home/anna/Projekte/Haus A.v2.trv"));
    EXPECT_EQ(doc.MeinID, QStringLiteral("/home/anna/Projekte/Haus A.v2"));
    EXPECT_EQ(doc.MeinPath, QStringLiteral("/home/anna/Projekte/"));
    EXPECT_EQ(doc.TempDir, QStringLiteral("/tmp/trv/"));
    EXPECT_EQ(doc.PrjMode, prjNWG);
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(doc.AktiveVariante, 0);
    EXPECT_EQ(doc.LCAVersion, 1);
    for (const auto& set : doc.PrjTabellen)
        EXPECT_FALSE(set);
    for (bool dirty : doc.VarIsDirty)
        EXPECT_TRUE(dirty);
    EXPECT_EQ(doc.ProjektIniFile.ReadString(QStringLiteral("VARIANTEN"), QStringLiteral("Stammdaten"), QString()),
              QStringLiteral("0/Stammdaten"));
    EXPECT_EQ(doc.Optionen.GEGMode, 6);
    EXPECT_FALSE(doc.Optionen.Wohngeb);
    EXPECT_EQ(doc.strLawVersion, QStringLiteral("GModG 2026"));
    EXPECT_EQ(doc.strLawDate, QStringLiteral("27. Juli 2026"));
    EXPECT_EQ(doc.strDINVersion, QStringLiteral("DIN V 18599:2018-09"));
    for (const QImage& picture : doc.PrjImage) {
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(QColor(picture.pixel(0, 0)).lightness(), 255);
    }

    TProjektDokument fresh(prjWG, QString(), QString());
    EXPECT_TRUE(fresh.MeinID.isEmpty());
    EXPECT_TRUE(fresh.MeinPath.isEmpty());
    EXPECT_TRUE(fresh.Optionen.Wohngeb);
}

// A picture read from a project file keeps its bytes until it is first used, from whichever
// thread; copies share the one decoding, and bytes that are no picture give the fallback.
TEST(ProjektDokument, PicturesDecodeAtTheirFirstUse)
{
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "JPG", PrjImageQuality));
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);

    const TPrjBild picture = TPrjBild::FromJpeg(jpeg, blue);
    const TPrjBild copy = picture;
    EXPECT_FALSE(picture.Decoded());
    std::vector<const QImage*> seen(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &copy.Image(); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_TRUE(picture.Decoded());
    for (const QImage* image : seen)
        EXPECT_EQ(image, &picture.Image());
    EXPECT_EQ(picture.size(), QSize(8, 6));
    EXPECT_GT(QColor(picture.Image().pixel(4, 3)).red(), 200);

    const TPrjBild damaged = TPrjBild::FromJpeg(QByteArray("no picture"), blue);
    EXPECT_EQ(damaged, blue);
    TPrjBild replaced = damaged;
    replaced = red;
    EXPECT_EQ(replaced, red);
    EXPECT_EQ(damaged, blue);
}

TEST(ProjektDokument, NewProjectHasItsRowsAndEveryVariantSetOpens)
{
    for (TPrjMode mode : {prjNWG, prjWG}) {
        SCOPED_TRACE(mode);
        auto doc = NewDocument(mode);
        EXPECT_EQ(doc->PTabellen->ProjektTabelle.RecordCount(), 1);
        EXPECT_EQ(doc->PTabellen->ProjektTabelle2.RecordCount(), 1);
        EXPECT_EQ(doc->PTabellen->VariantenTabelle.RecordCount(), 30);
        EXPECT_TRUE(doc->PTabellen->VariantenLookup.Locate(QStringLiteral("Nr"), 29));
        EXPECT_EQ(doc->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Ers_Datum")).AsDate(), QDate::currentDate());
        EXPECT_EQ(doc->VariantenListe, QStringList{QStringLiteral("Stammdaten")});
        EXPECT_EQ(doc->VarIndexListe, QStringList{QStringLiteral("Stammdaten=0/Stammdaten")});
        ASSERT_TRUE(doc->PrjTabellen[0]);
        for (int v = 1; v < VariantCount; ++v) {
            doc->OpenVarianteTables(v);
            ASSERT_TRUE(doc->PrjTabellen[std::size_t(v)]);
            EXPECT_EQ(doc->PrjTabellen[std::size_t(v)]->ZonenLookup2.RecordCount(), 4);
        }
        EXPECT_THROW(doc->OpenVarianteTables(30), EInternException);
    }
}

TEST(ProjektDokument, PseudoZonesAreAppendedOnceAndHiddenByTheZoneRanges)
{
    auto doc = NewDocument(prjWG);
    doc->OpenVarianteTables(0);
    doc->OpenVarianteTables(0);
    TPrjTables2& t = *doc->PrjTabellen[0];

    // Reopening empties the set: the zone 5 of the new project is gone, four pseudo-zones remain.
    EXPECT_EQ(t.ZonenTabelle.Store().RowCount(), 4);
    EXPECT_EQ(t.ZonenTabelle.RecordCount(), 0);
    EXPECT_EQ(t.CalcZonenTabelle.RecordCount(), 0);
    EXPECT_EQ(t.ZonenLookup1.RecordCount(), 0);
    EXPECT_EQ(Names(t.ZonenLookup2), (QStringList{"Außenluft", "Erdreich", "Unbeheizt (extern)", "Beheizt (extern)"}));
    EXPECT_EQ(Names(t.ZonenLookup3), (QStringList{"Unbeheizt (extern)", "Beheizt (extern)"}));
    ASSERT_TRUE(t.ZonenLookup2.Locate(QStringLiteral("ID"), 3));
    EXPECT_FALSE(t.ZonenLookup2.FieldByName(QStringLiteral("DIN")).AsBoolean());
    ASSERT_TRUE(t.ZonenLookup2.Locate(QStringLiteral("ID"), 1));
    EXPECT_TRUE(t.ZonenLookup2.FieldByName(QStringLiteral("DIN")).AsBoolean());

    t.ZonenTabelle.Append();
    t.ZonenTabelle.FieldByName(QStringLiteral("ID")).SetAsInteger(100);
    t.ZonenTabelle.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Keller"));
    t.ZonenTabelle.Post();
    EXPECT_EQ(Names(t.ZonenTabelle), QStringList{QStringLiteral("Keller")});
    EXPECT_EQ(t.ZonenLookup1.RecordCount(), 1);
    EXPECT_EQ(t.ZonenLookup3.RecordCount(), 3);
    EXPECT_EQ(t.ZonenLookup2.RecordCount(), 5);
}

TEST(ProjektDokument, NewResidentialProjectHasItsLivingZone)
{
    auto doc = NewDocument(prjWG);
    TPrjTables2& t = *doc->PrjTabellen[0];
    ASSERT_EQ(t.ZonenTabelle.RecordCount(), 1);
    EXPECT_EQ(t.ZonenTabelle.FieldByName(QStringLiteral("ID")).AsInteger(), 5);
    EXPECT_EQ(t.ZonenTabelle.FieldByName(QStringLiteral("Bezeichnung")).AsString(), QStringLiteral("Wohnbereich"));
    EXPECT_TRUE(t.ZonenTabelle.FieldByName(QStringLiteral("NAMode")).AsBoolean());
    EXPECT_EQ(NewDocument(prjNWG)->PrjTabellen[0]->ZonenTabelle.RecordCount(), 0);
}

TEST(ProjektDokument, OpenedSetsUseTheirIndexesAndLeaveTheWindowRulesDetached)
{
    auto doc = NewDocument(prjNWG);
    TPrjTables2& t = *doc->PrjTabellen[0];
    EXPECT_EQ(t.FlaechenTabelle.IndexName(), QStringLiteral("ZI"));
    EXPECT_EQ(t.FlaechenLookup.IndexName(), QStringLiteral("ID"));
    EXPECT_EQ(t.EnergieTabelle.IndexName(), QStringLiteral("Idx1"));
    EXPECT_EQ(t.CalcEnergieTabelle.IndexName(), QStringLiteral("Idx1"));
    EXPECT_EQ(t.EnergieLookup.IndexName(), QStringLiteral("ID"));
    EXPECT_EQ(t.QNGMaterials.IndexName(), QStringLiteral("UUID"));
    EXPECT_EQ(t.ZonenLookup2.IndexName(), QStringLiteral("ID"));

    t.FlaechenTabelle.Events.BeforePost = [](TMemTable&) {};
    doc->OpenVarianteTables(0);
    EXPECT_FALSE(t.FlaechenTabelle.Events.BeforePost);
    // Reopening sorts some look-ups first; the named orders win.
    EXPECT_EQ(t.FlaechenLookup.IndexName(), QStringLiteral("ID"));
    EXPECT_EQ(t.EnergieTabelle.IndexName(), QStringLiteral("Idx1"));
    EXPECT_EQ(t.EnergieLookup.IndexName(), QStringLiteral("ID"));
}

TEST(ProjektDokument, TablesByTagAcceptNegativeTagsAndMapOnlyTheEntryKinds)
{
    auto doc = NewDocument(prjNWG);
    TPrjTables2& t = *doc->PrjTabellen[0];
    EXPECT_EQ(doc->VariantTableByTag(0, 3), &t.FensterTabelle);
    EXPECT_EQ(doc->VariantTableByTag(0, -3), &t.FensterTabelle);
    EXPECT_EQ(doc->VariantTableByTag(0, 12), &t.QNGPositions);
    EXPECT_EQ(doc->VariantCalcTableByTag(0, 1), &t.ZonenLookup2);
    EXPECT_EQ(doc->VariantCalcTableByTag(0, -1), &t.ZonenLookup2);
    EXPECT_EQ(doc->VariantCalcTableByTag(0, 5), &t.CalcWBrueckenTabelle);
    EXPECT_EQ(doc->VariantCalcTableByTag(0, 10), &t.CalcFAufbauTabelle);
    for (int tag : {0, 11, 13, -13, 14, 100, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(doc->VariantTableByTag(0, tag), nullptr) << tag;
        EXPECT_EQ(doc->VariantCalcTableByTag(0, tag), nullptr) << tag;
    }
    EXPECT_EQ(doc->VariantTableByTag(1, 3), nullptr);  // not opened
    EXPECT_EQ(doc->VariantTableByTag(30, 3), nullptr);
    EXPECT_EQ(doc->VariantCalcTableByTag(-1, 3), nullptr);
}

TEST(ProjektDokument, GetNewIDHandsOutConsecutiveIdentities)
{
    TRecordingFenster fenster;
    auto doc = NewDocument(prjNWG, &fenster);
    doc->SetModified(false);
    EXPECT_EQ(fenster.panel1, QString());
    EXPECT_FALSE(fenster.saveEnabled);

    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    EXPECT_EQ(doc->GetNewID(), 100);
    EXPECT_EQ(projekt.State(), dsBrowse);
    EXPECT_EQ(doc->GetNewID(), 101);
    EXPECT_EQ(projekt.State(), dsBrowse);
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("IDCounter")).AsInteger(), 102);
    EXPECT_TRUE(doc->Modified());
    EXPECT_EQ(fenster.panel1, QStringLiteral("M"));
    EXPECT_TRUE(fenster.saveEnabled);

    // A pending edit of the project row is posted with the counter.
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Ort")).SetAsString(QStringLiteral("Kassel"));
    EXPECT_EQ(doc->GetNewID(), 102);
    EXPECT_EQ(projekt.State(), dsBrowse);
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("Ort")).AsString(), QStringLiteral("Kassel"));

    // An exhausted counter is refused rather than wrapped into identities in use.
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("IDCounter")).SetAsInteger(std::numeric_limits<int>::max());
    projekt.Post();
    EXPECT_THROW(doc->GetNewID(), EInternException);
    EXPECT_EQ(projekt.State(), dsBrowse);
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("IDCounter")).AsInteger(), std::numeric_limits<int>::max());
}

TEST(ProjektDokument, EnsureIdCounterLiftsTheCounterAboveEveryIdentity)
{
    struct Row { QVariant counter; int largestRowId; int expected; };
    const Row rows[] = {
        {QVariant(), -1, 4},      // nothing in use: above the pseudo-zones
        {QVariant(), 250, 251},
        {2, -1, 4},
        {120, 250, 251},
        {251, 250, 251},
        {900, 250, 900},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected);
        auto doc = NewDocument(prjNWG);
        doc->OpenVarianteTables(7);
        TMemTable& projekt = doc->PTabellen->ProjektTabelle;
        projekt.Edit();
        projekt.FieldByName(QStringLiteral("IDCounter")).SetValue(r.counter);
        // The project number is text, not a row identity.
        projekt.FieldByName(QStringLiteral("ID")).SetAsString(QStringLiteral("99999"));
        projekt.Post();
        if (r.largestRowId >= 0) {
            TMemTable& energie = doc->PrjTabellen[7]->EnergieTabelle;
            energie.Append();
            energie.FieldByName(QStringLiteral("ID")).SetAsInteger(r.largestRowId);
            energie.FieldByName(QStringLiteral("Funktion")).SetAsInteger(1);
            energie.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Kessel"));
            energie.Post();
        }
        doc->EnsureIdCounter();
        EXPECT_EQ(projekt.FieldByName(QStringLiteral("IDCounter")).AsInteger(), r.expected);
        EXPECT_EQ(projekt.State(), dsBrowse);
    }

    // Report rows count too.
    auto doc = NewDocument(prjNWG);
    TMemTable& bericht = doc->PTabellen->BerichtTabelle;
    bericht.Append();
    bericht.FieldByName(QStringLiteral("ID")).SetAsLargeInt(5000);
    bericht.Post();
    doc->EnsureIdCounter();
    EXPECT_EQ(doc->GetNewID(), 5001);
}

TEST(ProjektDokument, TableControlsAreRestoredByOneEnable)
{
    TRecordingFenster fenster;
    auto doc = NewDocument(prjNWG, &fenster);
    doc->OpenVarianteTables(3);
    doc->ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), QStringLiteral("Dämmung"), QStringLiteral("3/Dämmung Dach"));
    doc->ProjektIniFile.ReadSectionKeys(QStringLiteral("VARIANTEN"), doc->VariantenListe);
    doc->ProjektIniFile.ReadSection(QStringLiteral("VARIANTEN"), doc->VarIndexListe);

    doc->DisableTableControls();
    EXPECT_TRUE(doc->NoDetailFlag);
    EXPECT_TRUE(fenster.wait);
    EXPECT_TRUE(doc->PrjTabellen[3]->FlaechenTabelle.ControlsDisabled());
    EXPECT_TRUE(doc->PrjTabellen[0]->QNGPositions.ControlsDisabled());
    EXPECT_TRUE(doc->PTabellen->VariantenTabelle.ControlsDisabled());
    EXPECT_FALSE(doc->PrjTabellen[0]->CalcFlaechenTabelle.ControlsDisabled());
    doc->DisableTableControls();
    doc->PrjTabellen[0]->ZonenTabelle.DisableControls();  // a suspension of someone else's

    doc->EnableTableControls();
    EXPECT_FALSE(doc->NoDetailFlag);
    EXPECT_FALSE(fenster.wait);
    for (int v : {0, 3}) {
        for (TMemTable* table : doc->PrjTabellen[std::size_t(v)]->EntryTables())
            EXPECT_EQ(table->DisableCount(), 0) << v << table->Name().toStdString();
    }
    EXPECT_EQ(doc->PTabellen->VariantenTabelle.DisableCount(), 0);
}

TEST(ProjektDokument, PostAllTablesPostsTheActiveVariantAndTurnsDatabaseErrorsIntoASilentAbort)
{
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    TRecordingFenster fenster;
    auto doc = NewDocument(prjNWG, &fenster);
    doc->OpenVarianteTables(1);
    doc->SetModified(false);

    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Ort")).SetAsString(QStringLiteral("Bonn"));
    TMemTable& zonen = doc->PrjTabellen[0]->ZonenTabelle;
    zonen.Append();
    zonen.FieldByName(QStringLiteral("ID")).SetAsInteger(200);
    zonen.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Büro"));
    TMemTable& other = doc->PrjTabellen[1]->WbrueckenTabelle;
    other.Append();  // another variant's pending row is not touched
    doc->PostAllTables();
    EXPECT_TRUE(doc->Modified());
    EXPECT_EQ(projekt.State(), dsBrowse);
    EXPECT_EQ(zonen.State(), dsBrowse);
    EXPECT_EQ(other.State(), dsInsert);
    EXPECT_TRUE(prompt.Asked().isEmpty());

    // A window without its required area.
    TMemTable& fenster1 = doc->PrjTabellen[0]->FensterTabelle;
    fenster1.Append();
    fenster1.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Tür"));
    EXPECT_THROW(doc->PostAllTables(), EAbort);
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Fehler"));
    EXPECT_FALSE(prompt.Asked()[0].text.isEmpty());
    EXPECT_EQ(fenster1.State(), dsInsert);
    EXPECT_EQ(fenster1.FieldByName(QStringLiteral("Bauteilname")).AsString(), QStringLiteral("Tür"));

    // Nothing pending: the modified state is left alone.
    fenster1.Cancel();
    doc->SetModified(false);
    doc->PostAllTables();
    EXPECT_FALSE(doc->Modified());
}

TEST(ProjektDokument, PostAllTablesLetsOtherErrorsPass)
{
    auto doc = NewDocument(prjNWG);
    doc->PrjTabellen[0]->FlaechenTabelle.Events.BeforePost = [](TMemTable&) {
        ECalcException::Throw(QStringLiteral("Regel"));
    };
    doc->PrjTabellen[0]->FlaechenTabelle.Append();
    EXPECT_THROW(doc->PostAllTables(), ECalcException);
}

namespace {

class TCountingDeltaHandler : public TCustomDeltaHandler {
public:
    void ModifyRecord(bool&, TUpdateStatus&) override { ++modified; }
    void InsertRecord(bool&, TUpdateStatus&) override { ++inserted; }
    int modified = 0;
    int inserted = 0;
};

} // namespace

TEST(ProjektDokument, PseudoZonesAndTheLivingZoneAreNotChanges)
{
    auto doc = NewDocument(prjWG);
    TPrjTables2& t = *doc->PrjTabellen[0];
    TChangeLog* zonen = t.ChangeLogOf(t.ZonenTabelle);
    ASSERT_NE(zonen, nullptr);
    EXPECT_TRUE(zonen->IsEmpty());
    EXPECT_EQ(t.ChangeLogOf(t.ZonenLookup2), zonen);  // twins share the master's log

    ASSERT_TRUE(t.ZonenTabelle.Locate(QStringLiteral("ID"), 5));
    t.ZonenTabelle.Edit();
    t.ZonenTabelle.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Wohnen"));
    t.ZonenTabelle.Post();
    EXPECT_EQ(zonen->ChangeCount(), 1);
    EXPECT_EQ(zonen->Status(t.ZonenTabelle.CurrentRowId()), usModified);

    // Every kept table of the set has row versions; the work table has none.
    for (int tag : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13})
        EXPECT_NE(t.ChangeLogOf(*t.TableByTag(tag)), nullptr) << tag;
    EXPECT_EQ(t.ChangeLogOf(t.QNGMaterials), nullptr);

    doc->OpenVarianteTables(0);
    EXPECT_TRUE(zonen->IsEmpty());
}

TEST(ProjektDokument, OpeningASetConnectsTheVariantsChangeListHandlers)
{
    auto doc = NewDocument(prjNWG);
    doc->FensterDeltaHandler[2] = std::make_unique<TCountingDeltaHandler>();
    doc->ZonenDeltaHandler[2] = std::make_unique<TCountingDeltaHandler>();
    doc->OpenVarianteTables(2);
    TPrjTables2& t = *doc->PrjTabellen[2];
    EXPECT_EQ(t.DeltaHandlerOf(t.FensterTabelle), doc->FensterDeltaHandler[2].get());
    EXPECT_EQ(t.DeltaHandlerOf(t.CalcFensterTabelle), doc->FensterDeltaHandler[2].get());
    EXPECT_EQ(t.DeltaHandlerOf(t.ZonenTabelle), doc->ZonenDeltaHandler[2].get());
    EXPECT_EQ(t.DeltaHandlerOf(t.FlaechenTabelle), nullptr);
    EXPECT_EQ(doc->PrjTabellen[0]->DeltaHandlerOf(doc->PrjTabellen[0]->FensterTabelle), nullptr);

    t.FensterTabelle.Append();
    t.FensterTabelle.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("F1"));
    t.FensterTabelle.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(1.2);
    t.FensterTabelle.Post();
    auto& handler = static_cast<TCountingDeltaHandler&>(*doc->FensterDeltaHandler[2]);
    t.ChangeLogOf(t.FensterTabelle)->Resolve(*t.DeltaHandlerOf(t.FensterTabelle));
    EXPECT_EQ(handler.inserted, 1);
}

TEST(ProjektDokument, TheFileFormsLeaveOutPseudoZonesAndComputedAreas)
{
    auto doc = NewDocument(prjWG);
    TPrjTables2& t = *doc->PrjTabellen[0];
    const QString zones = QString::fromUtf8(SaveTableToCsv(t.ZonenTabelle, CsvFormatVariantTables()));
    EXPECT_TRUE(zones.contains(QStringLiteral("Wohnbereich")));
    EXPECT_FALSE(zones.contains(QStringLiteral("Außenluft")));
    EXPECT_FALSE(zones.contains(QStringLiteral("Erdreich")));

    t.FensterTabelle.Append();
    t.FensterTabelle.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("F1"));
    t.FensterTabelle.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(2.5);
    t.FensterTabelle.FieldByName(QStringLiteral("Faktor")).SetAsInteger(3);
    t.FensterTabelle.Post();
    const QString windows = QString::fromUtf8(SaveTableToCsv(t.FensterTabelle, CsvFormatVariantTables()));
    const QString header = windows.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(header.contains(QStringLiteral("Faktor")));
    EXPECT_FALSE(header.contains(QStringLiteral("Gesamtflaeche")));
}

TEST(ProjektDokument, ReportRowsOfTheProjectListAreShownAndAllAreSaved)
{
    auto doc = NewDocument(prjNWG);
    TMemTable& bericht = doc->PTabellen->BerichtTabelle;
    for (int varFilter : {0, 3, 0}) {
        bericht.Append();
        bericht.FieldByName(QStringLiteral("ID")).SetAsLargeInt(doc->GetNewID());
        bericht.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(varFilter);
        bericht.Post();
    }
    EXPECT_EQ(bericht.RecordCount(), 2);
    EXPECT_EQ(doc->PTabellen->CalcBerichtTabelle.RecordCount(), 3);
}
