// Copying entries of the active variant: identities, names, dependent data, the refusal in a
// project with variants, and a failure after the copy was posted.

#include "TabellenRegelnFakes.h"

#include "model/AfterPost.h"
#include "model/TabellenHelfer.h"
#include "platform/os/Errors.h"
#include "platform/os/Settings.h"
#include "project/EntryCopier.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class TFailingDienste : public TRecordingDienste {
public:
    void AddBTRechnung(int v, int id) override
    {
        TRecordingDienste::AddBTRechnung(v, id);
        if (failRecord)
            throw EGUIException(u("Liste voll"));
    }
    bool failRecord = false;
};

class TFailingKomponenten : public IAfterPostDienste {
public:
    void ReadBTRechnungFenster(int, TMemTable&) override {}
    void CalcBauteile2(int, int) override {}
    void CalcFenster(int, int id) override
    {
        if (failWindows)
            throw EGUIException(u("Fenster nicht berechnet"));
        calls << u("CalcFenster %1").arg(id);
    }
    void RebuildRoomElements(int v, int id) override { calls << u("RebuildRoomElements %1 %2").arg(v).arg(id); }
    bool UsedIlluminance(int, int, int, double&) override { return false; }
    QStringList calls;
    bool failWindows = false;
};

// Notes whether calculations were suppressed when the pipeline was asked.
class TFlagCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override { noCalc << doc->NoCalcFlag; }
    TProjektDokument* doc = nullptr;
    QList<bool> noCalc;
};

class EntryCopier : public ::testing::Test {
protected:
    TRecordingTabellenFenster fenster;
    TFailingDienste dienste;
    TFailingKomponenten komponenten;
    IAfterPostFenster seite;
    TFlagCalc calc;
    TScriptedPrompt prompt;
    TProjektDokument doc{prjWG, AppPaths().TempDir, QString()};
    TPromptScope prompts{&prompt};
    std::unique_ptr<TTabellenRegeln> regeln;
    std::unique_ptr<TAfterPost> afterPost;
    std::unique_ptr<TEntryCopier> copier;
    bool copyBT = false;

    void SetUp() override
    {
        copyBT = Settings().Bool(eixCopyBT);
        Settings().SetValue(eixCopyBT, false);
        doc.NewProject();
        calc.doc = &doc;
        doc.SetCalcNavigator(&calc);
        regeln = std::make_unique<TTabellenRegeln>(doc, fenster, dienste);
        afterPost = std::make_unique<TAfterPost>(doc, *regeln, fenster, dienste, seite, komponenten);
        copier = std::make_unique<TEntryCopier>(doc, *regeln, *afterPost, dienste, komponenten);
    }
    void TearDown() override
    {
        copier.reset();
        afterPost.reset();
        regeln.reset();
        Settings().SetValue(eixCopyBT, copyBT);
    }
    TPrjTables2& T() { return *doc.PrjTabellen[std::size_t(doc.AktiveVariante)]; }
    void Add(TMemTable& table, const QVariantMap& values) { TRegelnProjekt::Add(T(), table, values); }
    int Rows(const TMemTable& table, const char* field, const QVariant& value)
    {
        int n = 0;
        for (const TRowRef& row : table.Rows(rsAllRows))
            n += row.Value(u(field)) == value;
        return n;
    }
    void SetCounter(int next)
    {
        TMemTable& projekt = doc.PTabellen->ProjektTabelle;
        projekt.Edit();
        projekt.FieldByName(u("IDCounter")).SetAsInteger(next);
        projekt.Post();
    }
};

}  // namespace

TEST_F(EntryCopier, EveryKindIsRefusedInAProjectWithVariantsUnlessTheSettingAllowsIt)
{
    doc.VariantenListe.append(u("Variante 1"));
    doc.VarIndexListe.append(u("Variante 1=1/Variante 1"));
    doc.OpenVarianteTables(1);
    Add(T().AufbauTabelle, {{"ID", 100}, {"Bauteilname", u("Wand")}});
    for (int kind = 1; kind <= 7; ++kind)
        EXPECT_FALSE(copier->CopySelectedEntry(kind)) << kind;
    EXPECT_EQ(prompt.AskedTexts(), QStringList(7, TEntryCopier::RefusalText));
    EXPECT_EQ(T().AufbauTabelle.RecordCount(), 1);

    Settings().SetValue(eixCopyBT, true);
    EXPECT_TRUE(copier->CopySelectedEntry(ckAufbau));
    EXPECT_EQ(T().AufbauTabelle.RecordCount(), 2);
    EXPECT_FALSE(copier->CopySelectedEntry(0));
    EXPECT_FALSE(copier->CopySelectedEntry(8));
    prompt.Clear();
    EXPECT_FALSE(copier->CopySelectedEntry(ckRoom));
    EXPECT_EQ(prompt.AskedTexts(), QStringList{TEntryCopier::NothingToCopyText});
}

TEST_F(EntryCopier, AnElementCopyHasItsNameNewIdentityAndRecordTheSourceIsUntouched)
{
    Add(T().AufbauTabelle, {{"ID", 100}, {"Bauteilname", u("Wand")}});
    Add(T().FlaechenTabelle, {{"ID", 200}, {"Bauteilname", u("Wand Süd")}, {"Flaeche", 20.0}, {"AufbauID", 100}});
    SetCounter(300);
    regeln->HookActiveVariant(true);
    TMemTable& flaechen = T().FlaechenTabelle;
    ASSERT_TRUE(flaechen.Locate(u("ID"), 200));
    // A pending edit of the source is posted first and belongs to the source.
    flaechen.Edit();
    flaechen.FieldByName(u("Flaeche")).SetAsFloat(25);
    dienste.calls.clear();

    ASSERT_TRUE(copier->CopySelectedEntry(ckElement));
    EXPECT_EQ(copier->NewID(), 300);
    EXPECT_EQ(IntOf(flaechen, u("ID")), 300);
    const TRowRef copy = RowWithID(flaechen, 300);
    EXPECT_EQ(copy.Value(u("Bauteilname")).toString(), u("Wand Süd (Kopie)"));
    EXPECT_DOUBLE_EQ(copy.Value(u("Flaeche")).toDouble(), 25);
    EXPECT_EQ(RowWithID(flaechen, 200).Value(u("Bauteilname")).toString(), u("Wand Süd"));
    EXPECT_EQ(Rows(flaechen, "ID", 200), 1);
    EXPECT_TRUE(dienste.calls.contains(u("AddBTRechnung 0 300")));
    // The after-post processing ran for the copy, and nothing else drew an identity.
    EXPECT_TRUE(dienste.calls.contains(u("CalculateElementBuildUp 0 300")));
    EXPECT_EQ(doc.PTabellen->ProjektTabelle.FieldByName(u("IDCounter")).AsInteger(), 301);
    EXPECT_TRUE(flaechen.FieldByName(u("Flaeche")).OnChange);
}

TEST_F(EntryCopier, AWindowCopyBelongsToNoElementAndHasItsOwnRecord)
{
    Add(T().FlaechenTabelle, {{"ID", 200}, {"Bauteilname", u("Wand")}, {"Flaeche", 20.0}});
    Add(T().FensterTabelle, {{"ID", 210}, {"Bauteilname", u("F1")}, {"Flaeche", 2.0}, {"BauteilNr", 200}});
    SetCounter(300);
    ASSERT_TRUE(T().FensterTabelle.Locate(u("ID"), 210));
    ASSERT_TRUE(copier->CopySelectedEntry(ckFenster));
    EXPECT_TRUE(RowWithID(T().FensterTabelle, 300).Value(u("BauteilNr")).isNull());
    EXPECT_EQ(RowWithID(T().FensterTabelle, 210).Value(u("BauteilNr")).toInt(), 200);
    EXPECT_TRUE(dienste.calls.contains(u("AddBTRechnung 0 300")));
}

TEST_F(EntryCopier, ARoomCopyDrawsItsIdentitiesInOrderRowLinesFloorCeiling)
{
    const QString geometry = u("Name=Büro\r\nID=11\r\nX=1\r\nID=12\r\nID=13\r\n");
    Add(T().ZonenTabelle, {{"ID", 5}, {"Bezeichnung", u("Wohnen")}});
    Add(T().RoomTabelle, {{"ID", 20}, {"Bauteilname", u("Büro")}, {"Geometrie", geometry}, {"FloorID", 30},
                          {"CeilingID", 31}, {"Zone", 5}});
    SetCounter(100);
    ASSERT_TRUE(copier->CopySelectedEntry(ckRoom));
    const TRowRef copy = RowWithID(T().RoomTabelle, 100);
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.Value(u("Geometrie")).toString(), u("Name=Büro\r\nID=101\r\nX=1\r\nID=102\r\nID=103\r\n"));
    EXPECT_EQ(copy.Value(u("FloorID")).toInt(), 104);
    EXPECT_EQ(copy.Value(u("CeilingID")).toInt(), 105);
    EXPECT_EQ(doc.PTabellen->ProjektTabelle.FieldByName(u("IDCounter")).AsInteger(), 106);
    EXPECT_EQ(RowWithID(T().RoomTabelle, 20).Value(u("Geometrie")).toString(), geometry);
    // The surfaces of the copy are built from its sketch.
    EXPECT_EQ(komponenten.calls.count(u("RebuildRoomElements 0 100")), 2);
}

TEST_F(EntryCopier, AWindowBuildUpCopyTakesItsPositionsAlongAndLeavesTheSourcesAndNoFilter)
{
    TMemTable& positions = T().QNGFPositions;
    Add(T().FAufbauTabelle, {{"ID", 50}, {"Bauteilname", u("2-fach")}});
    Add(T().FAufbauTabelle, {{"ID", 60}, {"Bauteilname", u("3-fach")}});
    Add(positions, {{"ID", 51}, {"AufbauID", 50}, {"GUID", u("{a}")}});
    Add(positions, {{"ID", 52}, {"AufbauID", 50}, {"GUID", u("{b}")}});
    Add(positions, {{"ID", 61}, {"AufbauID", 60}, {"GUID", u("{c}")}});
    SetCounter(100);
    positions.SetFilterText(u("AufbauID = 50"));
    positions.SetFiltered(true);
    ASSERT_TRUE(T().FAufbauTabelle.Locate(u("ID"), 50));
    ASSERT_TRUE(copier->CopySelectedEntry(ckFAufbau));
    EXPECT_FALSE(positions.Filtered());
    EXPECT_EQ(Rows(positions, "AufbauID", 50), 2);
    EXPECT_EQ(Rows(positions, "AufbauID", 60), 1);
    EXPECT_EQ(Rows(positions, "AufbauID", 100), 2);
    EXPECT_EQ(RowWithID(positions, 101).Value(u("GUID")).toString(), u("{a}"));
    EXPECT_EQ(RowWithID(positions, 102).Value(u("AufbauID")).toInt(), 100);
    EXPECT_TRUE(komponenten.calls.contains(u("CalcFenster 100")));
}

TEST_F(EntryCopier, ConstructionsBuildUpsAndSummerRoomsAreCopiedWithCalculationsSuppressed)
{
    Add(T().AufbauTabelle, {{"ID", 100}, {"Bauteilname", u("Dach")}, {"Drucken", false}});
    Add(T().FAufbauTabelle, {{"ID", 110}, {"Bauteilname", u("Fenster")}});
    Add(T().RaumTabelle, {{"ID", 120}, {"Bauteilname", u("Raum")}, {"Flaeche", 10.0}});
    Add(T().BeleuchtungTabelle, {{"ID", 130}, {"Bezeichnung", u("Licht")}, {"Zone", 5}});
    SetCounter(200);
    for (int kind : {ckAufbau, ckFAufbau, ckRaum}) {
        calc.noCalc.clear();
        ASSERT_TRUE(copier->CopySelectedEntry(kind)) << kind;
        EXPECT_FALSE(calc.noCalc.isEmpty()) << kind;
        EXPECT_FALSE(calc.noCalc.contains(false)) << kind;
        EXPECT_FALSE(doc.NoCalcFlag) << kind;
    }
    // A copied construction is printed even where the source is not.
    EXPECT_TRUE(RowWithID(T().AufbauTabelle, 200).Value(u("Drucken")).toBool());
    EXPECT_FALSE(RowWithID(T().AufbauTabelle, 100).Value(u("Drucken")).toBool());
    EXPECT_EQ(RowWithID(T().RaumTabelle, 202).Value(u("Bauteilname")).toString(), u("Raum (Kopie)"));

    // A lighting area is copied with calculations as they are.
    calc.noCalc.clear();
    ASSERT_TRUE(copier->CopySelectedEntry(ckBeleuchtung));
    EXPECT_EQ(RowWithID(T().BeleuchtungTabelle, 203).Value(u("Bezeichnung")).toString(), u("Licht (Kopie)"));
    EXPECT_TRUE(calc.noCalc.contains(false));
    EXPECT_FALSE(calc.noCalc.contains(true));
}

TEST_F(EntryCopier, AFailureAfterTheCopyWasPostedTakesItBackOut)
{
    Add(T().FlaechenTabelle, {{"ID", 200}, {"Bauteilname", u("Wand")}, {"Flaeche", 20.0}});
    Add(T().FAufbauTabelle, {{"ID", 50}, {"Bauteilname", u("2-fach")}});
    Add(T().QNGFPositions, {{"ID", 51}, {"AufbauID", 50}});
    SetCounter(300);
    regeln->HookActiveVariant(true);
    TMemTable& flaechen = T().FlaechenTabelle;

    dienste.failRecord = true;
    EXPECT_THROW(copier->CopySelectedEntry(ckElement), EGUIException);
    EXPECT_EQ(flaechen.RecordCount(), 1);
    EXPECT_EQ(Rows(flaechen, "ID", 200), 1);
    EXPECT_EQ(IntOf(flaechen, u("ID")), 200);
    EXPECT_TRUE(dienste.calls.contains(u("DeleteBTRechnung 0 300")));
    EXPECT_TRUE(flaechen.Events.AfterPost);
    EXPECT_TRUE(flaechen.FieldByName(u("Flaeche")).OnChange);

    // A build-up whose windows cannot be calculated: copy and positions go, calculations are
    // allowed again.
    komponenten.failWindows = true;
    ASSERT_TRUE(T().FAufbauTabelle.Locate(u("ID"), 50));
    EXPECT_THROW(copier->CopySelectedEntry(ckFAufbau), EGUIException);
    EXPECT_EQ(T().FAufbauTabelle.RecordCount(), 1);
    EXPECT_EQ(T().QNGFPositions.RecordCount(), 1);
    EXPECT_FALSE(doc.NoCalcFlag);
    EXPECT_TRUE(T().FAufbauTabelle.FieldByName(u("Uw")).OnChange);
}

TEST(RoomGeometry, OnlyLinesThatBeginWithIDChangeAndTheirBreaksStay)
{
    int next = 7;
    const auto id = [&next] { return next++; };
    EXPECT_EQ(RewriteRoomGeometry(u("ID=1\nA=ID=2\n ID=3\nID=4"), id), u("ID=7\nA=ID=2\n ID=3\nID=8"));
    EXPECT_EQ(RewriteRoomGeometry(QString(), id), QString());
    EXPECT_EQ(next, 9);
}
