#include "platform/db/MemTable.h"
#include "platform/db/Collation.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

const char* const kZoneColumns = "`ID` int; `Bezeichnung` text 60 req; `DIN` bool = FALSE; `Flaeche` float [0..20]";

void AddZone(TMemTable& t, int id, const QString& name, bool din = false)
{
    t.Append();
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
    t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(name);
    t.FieldByName(QStringLiteral("DIN")).SetAsBoolean(din);
    t.Post();
}

// The pseudo-zones and one real zone, as a variant's zone table holds them.
void FillZones(TMemTable& t)
{
    AddZone(t, 0, QStringLiteral("Außenluft"), true);
    AddZone(t, 1, QStringLiteral("Erdreich"), true);
    AddZone(t, 2, QStringLiteral("Unbeheizt (extern)"), true);
    AddZone(t, 3, QStringLiteral("Beheizt (extern)"));
    AddZone(t, 4, QStringLiteral("Wohnen"));
}

QStringList Names(TMemTable& t, const char* field = "Bezeichnung")
{
    QStringList names;
    for (const TRowRef& r : t.Rows())
        names << r.Value(QString::fromLatin1(field)).toString();
    return names;
}

int CurrentID(const TMemTable& t)
{
    return t.FieldByName(QStringLiteral("ID")).AsInteger();
}

// Records the dataset events of a table in the order they fire.
struct TEventLog {
    QStringList events;
    void Attach(TMemTable& t)
    {
        auto rec = [this](const char* name) { return [this, name](TMemTable&) { events << QString::fromLatin1(name); }; };
        t.Events.BeforeInsert = rec("BeforeInsert");
        t.Events.AfterInsert = rec("AfterInsert");
        t.Events.OnNewRecord = rec("NewRecord");
        t.Events.BeforeEdit = rec("BeforeEdit");
        t.Events.AfterEdit = rec("AfterEdit");
        t.Events.BeforePost = rec("BeforePost");
        t.Events.AfterPost = rec("AfterPost");
        t.Events.AfterCancel = rec("AfterCancel");
        t.Events.BeforeDelete = rec("BeforeDelete");
        t.Events.AfterDelete = rec("AfterDelete");
        t.Events.BeforeScroll = rec("BeforeScroll");
        t.Events.AfterScroll = rec("AfterScroll");
        t.Events.AfterOpen = rec("AfterOpen");
    }
    QString Take()
    {
        const QString s = events.join(QLatin1Char(' '));
        events.clear();
        return s;
    }
};

struct Zones : ::testing::Test {
    TMemTable master{QStringLiteral("ZonenTabelle")};
    TMemTable twin{QStringLiteral("CalcZonenTabelle")};
    void SetUp() override
    {
        master.SetFields(QString::fromUtf8(kZoneColumns));
        master.Open();
        twin.AttachTo(master);
        twin.Open();
        FillZones(master);
        master.AddIndex(QStringLiteral("ID"), QStringLiteral("ID"));
        twin.AddIndex(QStringLiteral("ID"), QStringLiteral("ID"));
        master.SetIndexName(QStringLiteral("ID"));
        twin.SetIndexName(QStringLiteral("ID"));
    }
};

}  // namespace

TEST_F(Zones, TwinWriteIsSeenByTheMasterWithoutMovingItOrFiringItsEvents)
{
    master.First();
    TEventLog masterLog;
    masterLog.Attach(master);
    ASSERT_TRUE(twin.Locate(QStringLiteral("ID"), 4));
    twin.Edit();
    twin.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Büro"));
    twin.Post();
    EXPECT_EQ(CurrentID(master), 0);
    EXPECT_EQ(masterLog.Take(), QString());
    EXPECT_EQ(master.Rows().last().Value(QStringLiteral("Bezeichnung")).toString(), QStringLiteral("Büro"));
    master.Last();
    EXPECT_EQ(master.FieldByName(QStringLiteral("Bezeichnung")).AsString(), QStringLiteral("Büro"));
}

TEST_F(Zones, ARangeHidesThePseudoZonesFromOneViewOnly)
{
    master.SetRange({4}, {10000000});
    EXPECT_EQ(master.RecordCount(), 1);
    EXPECT_EQ(twin.RecordCount(), 5);
    EXPECT_EQ(CurrentID(master), 4);
    EXPECT_EQ(master.Rows(rsIgnoreRange).size(), 5);
    // A new real zone joins the ranged view, a further pseudo-zone does not.
    AddZone(twin, 7, QStringLiteral("Keller"));
    AddZone(twin, -1, QStringLiteral("Fremd"));
    EXPECT_EQ(master.RecordCount(), 2);
    EXPECT_EQ(twin.RecordCount(), 7);
    master.CancelRange();
    EXPECT_EQ(master.RecordCount(), 7);
}

TEST_F(Zones, ARowPostedOutsideTheRangeLeavesTheCursorOnAVisibleRow)
{
    master.SetRange({2}, {10000000});
    ASSERT_TRUE(master.Locate(QStringLiteral("ID"), 3));
    master.Edit();
    master.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
    master.Post();
    EXPECT_EQ(master.RecordCount(), 2);
    EXPECT_EQ(CurrentID(master), 4);
}

TEST_F(Zones, RangeViolationIsRefusedAndKeepsTheOldValue)
{
    master.First();
    master.Edit();
    TField& area = master.FieldByName(QStringLiteral("Flaeche"));
    area.SetAsFloat(20);
    EXPECT_THROW(area.SetAsFloat(25), EDatabaseError);
    EXPECT_DOUBLE_EQ(area.AsFloat(), 20);
    area.SetAsFloat(0);  // a range starting at 0 accepts 0
    EXPECT_THROW(area.SetAsString(QStringLiteral("-0,5")), EDatabaseError);
    EXPECT_THROW(area.SetAsString(QStringLiteral("viel")), EConvertError);
    // NaN lies outside every range, though it compares false with both ends.
    EXPECT_THROW(area.SetAsFloat(std::nan("")), EDatabaseError);
    EXPECT_THROW(area.SetAsFloat(std::numeric_limits<double>::infinity()), EDatabaseError);
    EXPECT_DOUBLE_EQ(area.AsFloat(), 0);
}

TEST_F(Zones, RequiredCheckRunsAfterTheBeforePostHandler)
{
    bool handlerRan = false;
    master.Events.BeforePost = [&](TMemTable&) { handlerRan = true; };
    master.Last();
    const TRowId before = master.CurrentRowId();
    master.Append();
    master.FieldByName(QStringLiteral("ID")).SetAsInteger(9);
    EXPECT_THROW(master.Post(), EDatabaseError);
    EXPECT_TRUE(handlerRan);
    EXPECT_EQ(master.State(), dsInsert);
    EXPECT_EQ(master.FieldByName(QStringLiteral("ID")).AsInteger(), 9);
    // The handler may fill the field itself.
    master.Events.BeforePost = [](TMemTable& t) { t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Neu")); };
    master.Post();
    EXPECT_EQ(master.RecordCount(), 6);
    EXPECT_NE(master.CurrentRowId(), before);
    EXPECT_EQ(CurrentID(master), 9);
}

TEST_F(Zones, ARefusedPostKeepsTheCursorWhenMoving)
{
    master.First();
    master.Edit();
    master.FieldByName(QStringLiteral("Bezeichnung")).Clear();
    EXPECT_THROW(master.Next(), EDatabaseError);
    EXPECT_EQ(master.State(), dsEdit);
    EXPECT_EQ(CurrentID(master), 0);
    master.Cancel();
    EXPECT_EQ(master.FieldByName(QStringLiteral("Bezeichnung")).AsString(), QStringLiteral("Außenluft"));
}

TEST_F(Zones, MovingPostsAChangedBufferAndCancelsAnUnchangedInsert)
{
    master.First();
    master.Edit();
    master.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Luft"));
    master.Next();
    EXPECT_EQ(master.State(), dsBrowse);
    EXPECT_EQ(CurrentID(master), 1);
    EXPECT_EQ(twin.Rows().first().Value(QStringLiteral("Bezeichnung")).toString(), QStringLiteral("Luft"));

    // Writes of the new-record handler alone do not keep a new row.
    master.Events.OnNewRecord = [](TMemTable& t) { t.FieldByName(QStringLiteral("ID")).SetAsInteger(99); };
    master.Append();
    EXPECT_FALSE(master.Modified());
    master.First();
    EXPECT_EQ(master.RecordCount(), 5);
    EXPECT_EQ(CurrentID(master), 0);
}

TEST(MemTable, DefaultsArriveTypedOnInsert)
{
    TMemTable t;
    t.SetFields(QStringLiteral("`Fv` float = 0,9; `Aktiv` bool = TRUE; `Leer` bool = 0; `Start` date = 01.03.2023; "
                               "`Beginn` time = 7:00; `Tipp` text 65 = \"(keine)\"; `Zone innen` int = 5; "
                               "`Kurz` atext 3 = \"abcdef\"; `Hoehe` float = 25 [0..20]"));
    t.FieldByName(QStringLiteral("Fv")).SetDefaultExpression(QStringLiteral("1,0"));
    t.Open();
    t.Append();
    EXPECT_EQ(t.FieldValue(QStringLiteral("Fv")), QVariant(1.0));
    EXPECT_EQ(t.FieldValue(QStringLiteral("Aktiv")), QVariant(true));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("Leer")).IsNull());  // "0" is no Boolean text
    EXPECT_FALSE(t.FieldByName(QStringLiteral("Leer")).AsBoolean());
    EXPECT_EQ(t.FieldValue(QStringLiteral("Start")), QVariant(QDate(2023, 3, 1)));
    EXPECT_EQ(t.FieldValue(QStringLiteral("Beginn")), QVariant(QTime(7, 0)));
    EXPECT_EQ(t.FieldValue(QStringLiteral("Tipp")), QVariant(QStringLiteral("(keine)")));
    EXPECT_EQ(t.FieldValue(QStringLiteral("Zone innen")), QVariant(5));
    EXPECT_EQ(t.FieldValue(QStringLiteral("Kurz")), QVariant(QStringLiteral("abc")));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("Hoehe")).IsNull());
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Start")).AsString(), QStringLiteral("01.03.2023"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Fv")).AsString(), QStringLiteral("1"));
}

TEST(MemTable, TextIsCutToTheColumnOnAssignmentAndLoading)
{
    TMemTable t;
    t.SetFields(QStringLiteral("`GUID` atext 30; `Name` text 5"));
    t.Open();
    const QString braced = QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
    t.Append();
    t.FieldByName(QStringLiteral("GUID")).SetAsString(braced);
    t.Post();
    t.Store().LoadRow({braced, QStringLiteral("Dachgeschoss")});
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("GUID")).AsString(), braced.left(30));
    t.Next();
    EXPECT_EQ(t.FieldByName(QStringLiteral("GUID")).AsString(), braced.left(30));
    EXPECT_EQ(t.FieldByName(QStringLiteral("name")).AsString(), QStringLiteral("Dachg"));
}

TEST(MemTable, NullsReadAsZeroEmptyOrFalse)
{
    TMemTable t;
    t.SetFields(QStringLiteral("`F` float; `I` int; `S` text 10; `B` bool; `D` date"));
    t.Open();
    t.Append();
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("F")).AsFloat(), 0);
    EXPECT_EQ(t.FieldByName(QStringLiteral("I")).AsInteger(), 0);
    EXPECT_EQ(t.FieldByName(QStringLiteral("S")).AsString(), QString());
    EXPECT_FALSE(t.FieldByName(QStringLiteral("B")).AsBoolean());
    EXPECT_FALSE(t.FieldByName(QStringLiteral("D")).AsDate().isValid());
    EXPECT_THROW(t.FieldByName(QStringLiteral("X")), EDatabaseError);
}

// NaN and infinity are no quantity: a float column without a range refuses them too, naming
// the field, and keeps its value; the largest finite number is still a number.
TEST(MemTable, AnUnboundedFloatRefusesNaNAndInfinity)
{
    TMemTable t;
    t.SetFields(QStringLiteral("`F` float \"Neigung\""));
    t.Open();
    t.Append();
    TField& f = t.FieldByName(QStringLiteral("F"));
    f.SetAsFloat(1.5);
    for (const double v : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        try {
            f.SetAsFloat(v);
            ADD_FAILURE() << v << " taken";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral(" ist kein gültiger Wert für das Feld 'Neigung'.")))
                << e.Message().toStdString();
        }
    }
    EXPECT_THROW(f.SetAsString(QStringLiteral("NaN")), EConvertError);
    EXPECT_DOUBLE_EQ(f.AsFloat(), 1.5);
    f.SetAsFloat(std::numeric_limits<double>::max());
    t.Post();
    EXPECT_EQ(f.AsFloat(), std::numeric_limits<double>::max());
}

TEST(MemTable, SortIsStableAndGerman)
{
    TMemTable t;
    t.SetFields(QStringLiteral("`Nr` int; `Typ` int; `Name` text 20"));
    t.Open();
    const struct {
        int typ;
        const char* name;
    } rows[] = {{2, "Öl"}, {1, "b"}, {2, "Oma"}, {1, "A"}, {2, "Öl"}, {1, "a"}, {0, ""}};
    int nr = 0;
    for (const auto& r : rows) {
        t.Append();
        t.FieldByName(QStringLiteral("Nr")).SetAsInteger(nr++);
        t.FieldByName(QStringLiteral("Typ")).SetAsInteger(r.typ);
        if (*r.name)
            t.FieldByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(r.name));
        t.Post();
    }
    t.SortOn(QStringLiteral("Typ"));
    EXPECT_EQ(Names(t, "Nr"), (QStringList{"6", "1", "3", "5", "0", "2", "4"}));
    t.SortOn(QStringLiteral("Typ"), ixDescending);
    EXPECT_EQ(Names(t, "Nr"), (QStringList{"0", "2", "4", "1", "3", "5", "6"}));
    t.SortOn(QStringLiteral("Name"));
    EXPECT_EQ(Names(t, "Name"), (QStringList{"", "a", "A", "b", "Öl", "Öl", "Oma"}));
    EXPECT_EQ(Names(t, "Nr"), (QStringList{"6", "5", "3", "1", "0", "4", "2"}));
    t.SortOn(QStringLiteral("Name"), ixCaseInsensitive);
    EXPECT_EQ(Names(t, "Nr"), (QStringList{"6", "3", "5", "1", "0", "4", "2"}));
}

TEST_F(Zones, TheCursorStaysOnItsRowThroughSortsAndFilters)
{
    ASSERT_TRUE(master.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("Erdreich")));
    const TBookmark erdreich = master.GetBookmark();
    master.SortOn(QStringLiteral("Bezeichnung"), ixDescending);
    EXPECT_EQ(CurrentID(master), 1);
    master.SetFilterPredicate([](const TRowRef& r) { return r.AsBoolean(r.FieldIndex(QStringLiteral("DIN"))); });
    EXPECT_EQ(master.RecordCount(), 3);
    EXPECT_EQ(CurrentID(master), 1);
    master.SetFilterPredicate([](const TRowRef& r) { return !r.AsBoolean(2); });
    EXPECT_FALSE(master.BookmarkValid(erdreich));
    EXPECT_EQ(master.RecordCount(), 2);
    EXPECT_EQ(master.Bof(), true);
    master.SetFilterPredicate(nullptr);
    EXPECT_TRUE(master.GotoBookmark(erdreich));
    EXPECT_EQ(CurrentID(master), 1);
}

TEST_F(Zones, AbortInABeforeHandlerLeavesRowsAndStateUnchanged)
{
    struct Case {
        const char* handler;
        TDataSetNotify TDataSetEvents::*slot;
        std::function<void(TMemTable&)> action;
        TDataSetState state;
    };
    const Case cases[] = {
        {"BeforeInsert", &TDataSetEvents::BeforeInsert, [](TMemTable& t) { t.Append(); }, dsBrowse},
        {"BeforeEdit", &TDataSetEvents::BeforeEdit, [](TMemTable& t) { t.Edit(); }, dsBrowse},
        {"BeforePost", &TDataSetEvents::BeforePost,
         [](TMemTable& t) {
             t.Edit();
             t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("X"));
             t.Post();
         },
         dsEdit},
        {"BeforeDelete", &TDataSetEvents::BeforeDelete, [](TMemTable& t) { t.Delete(); }, dsBrowse},
        {"BeforeScroll", &TDataSetEvents::BeforeScroll, [](TMemTable& t) { t.Next(); }, dsBrowse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        master.Cancel();
        master.Events = TDataSetEvents();
        master.First();
        master.Events.*c.slot = [](TMemTable&) { Abort(); };
        EXPECT_THROW(c.action(master), EAbort);
        EXPECT_EQ(master.State(), c.state);
        EXPECT_EQ(master.RecordCount(), 5);
        EXPECT_EQ(CurrentID(master), 0);
        EXPECT_EQ(twin.Rows().first().Value(QStringLiteral("Bezeichnung")).toString(), QStringLiteral("Außenluft"));
    }
}

TEST_F(Zones, EventsFireInTheirOrder)
{
    TEventLog log;
    log.Attach(master);
    master.First();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeScroll AfterScroll"));
    master.Append();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeInsert BeforeScroll NewRecord AfterInsert AfterScroll"));
    master.FieldByName(QStringLiteral("ID")).SetAsInteger(5);
    master.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Bad"));
    master.Post();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforePost AfterPost"));
    master.Edit();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeEdit AfterEdit"));
    master.Cancel();
    EXPECT_EQ(log.Take(), QStringLiteral("AfterCancel"));
    master.Delete();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeDelete BeforeScroll AfterDelete AfterScroll"));
    EXPECT_EQ(twin.RecordCount(), 5);
}

TEST_F(Zones, FieldChangeHandlersRunOnWritesAndCanBeDetachedForABlock)
{
    int changes = 0;
    master.FieldByName(QStringLiteral("Flaeche")).OnChange = [&](TField& f) {
        ++changes;
        EXPECT_EQ(f.AsFloat(), f.DataSet().FieldByName(QStringLiteral("Flaeche")).AsFloat());
    };
    master.Events.AfterPost = [&](TMemTable&) { ++changes; };
    master.Append();  // the default of DIN does not count as a change
    EXPECT_EQ(changes, 0);
    master.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(3);
    EXPECT_EQ(changes, 1);
    master.Cancel();
    {
        TDetachedEvents detached(master);
        master.First();
        master.Edit();
        master.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(4);
        master.Post();
        EXPECT_EQ(changes, 1);
    }
    master.Edit();
    master.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(5);
    master.Post();
    EXPECT_EQ(changes, 3);
    {
        TDetachedChange detached(master.FieldByName(QStringLiteral("Flaeche")));
        master.Edit();
        master.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(6);
        master.Cancel();
    }
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(bool(master.FieldByName(QStringLiteral("Flaeche")).OnChange));
}

TEST_F(Zones, ReentrantTwinWriteInsideAfterPost)
{
    // After a zone is posted, its twin renumbers another zone: the master's cursor and the
    // master's own post are untouched.
    int calls = 0;
    master.Events.AfterPost = [&](TMemTable&) {
        ++calls;
        ASSERT_TRUE(twin.Locate(QStringLiteral("ID"), 4));
        twin.Edit();
        twin.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(12.5);
        twin.Post();
    };
    ASSERT_TRUE(master.Locate(QStringLiteral("ID"), 2));
    master.Edit();
    master.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(1);
    master.Post();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CurrentID(master), 2);
    EXPECT_EQ(master.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(master.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 1);
    master.Last();
    EXPECT_DOUBLE_EQ(master.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 12.5);
}

TEST_F(Zones, AnEditKeepsFieldsAnotherViewWroteMeanwhile)
{
    master.First();
    master.Edit();
    master.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(2);
    ASSERT_TRUE(twin.Locate(QStringLiteral("ID"), 0));
    twin.Edit();
    twin.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Draußen"));
    twin.Post();
    master.Post();
    EXPECT_EQ(master.FieldByName(QStringLiteral("Bezeichnung")).AsString(), QStringLiteral("Draußen"));
    EXPECT_DOUBLE_EQ(master.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 2);
}

TEST_F(Zones, DeletingTheCurrentRowMovesToTheNextOne)
{
    ASSERT_TRUE(master.Locate(QStringLiteral("ID"), 2));
    ASSERT_TRUE(twin.Locate(QStringLiteral("ID"), 2));
    master.Delete();
    EXPECT_EQ(CurrentID(master), 3);
    EXPECT_EQ(CurrentID(twin), 3);  // the twin's row is gone too
    master.Last();
    master.Delete();
    EXPECT_EQ(CurrentID(master), 3);
    EXPECT_TRUE(master.Eof());
    // Delete-while-not-Eof empties the table.
    master.First();
    while (!master.IsEmpty())
        master.Delete();
    EXPECT_TRUE(twin.IsEmpty());
    EXPECT_TRUE(master.Bof() && master.Eof());
    EXPECT_THROW(master.Delete(), EDatabaseError);
}

TEST_F(Zones, LocateFindsExactOrCaseInsensitiveAndAFailureLeavesTheCursor)
{
    master.SortOn(QStringLiteral("Bezeichnung"));
    twin.SetIndexName(QString());
    for (TMemTable* t : {&master, &twin}) {  // binary search and linear scan
        SCOPED_TRACE(t->Name().toStdString());
        ASSERT_TRUE(t->Locate(QStringLiteral("ID"), 3));
        EXPECT_FALSE(t->Locate(QStringLiteral("Bezeichnung"), QStringLiteral("erdreich")));
        EXPECT_EQ(CurrentID(*t), 3);
        EXPECT_FALSE(t->Locate(QStringLiteral("ID"), QStringLiteral("keine Zahl")));
        EXPECT_EQ(CurrentID(*t), 3);
        EXPECT_TRUE(t->Locate(QStringLiteral("Bezeichnung"), QStringLiteral("erdreich"), loCaseInsensitive));
        EXPECT_EQ(CurrentID(*t), 1);
        EXPECT_TRUE(t->Locate(QStringLiteral("bezeichnung;din"), {QStringLiteral("Beheizt (extern)"), false}));
        EXPECT_EQ(CurrentID(*t), 3);
        EXPECT_FALSE(t->Locate(QStringLiteral("Bezeichnung;DIN"), {QStringLiteral("Beheizt (extern)"), true}));
        EXPECT_EQ(CurrentID(*t), 3);
    }
}

TEST_F(Zones, FindNearestGoesToTheFirstKeyNotBelow)
{
    master.SortOn(QStringLiteral("Bezeichnung"), ixCaseInsensitive);
    EXPECT_TRUE(master.FindNearest({QStringLiteral("e")}));
    EXPECT_EQ(CurrentID(master), 1);
    EXPECT_TRUE(master.FindNearest({QStringLiteral("V")}));
    EXPECT_EQ(CurrentID(master), 4);
    EXPECT_TRUE(master.FindNearest({QStringLiteral("zz")}));
    EXPECT_EQ(CurrentID(master), 4);
}

// Look-ups of an integer column outside the order go through a hash per state of the rows: it
// must follow every change between look-ups and leave duplicates and hidden rows to the view.
TEST(MemTable, RepeatedLookupsByIntegerFollowTheRows)
{
    TMemTable t;
    t.SetFields(QStringLiteral("`ID` int; `Zone` int; `Name` text 20"));
    t.Open();
    for (int i = 1; i <= 50; ++i) {
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(i);
        t.FieldByName(QStringLiteral("Zone")).SetAsInteger(i % 2 == 0 ? 7 : 100 + i);
        t.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Zeile %1").arg(i));
        t.Post();
    }
    auto id = [&t] { return t.FieldByName(QStringLiteral("ID")).AsInteger(); };
    for (int round = 0; round < 3; ++round) {  // the first scans, the later ones use the hash
        ASSERT_TRUE(t.Locate(QStringLiteral("ID"), 37));
        EXPECT_EQ(t.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Zeile 37"));
        EXPECT_FALSE(t.Locate(QStringLiteral("ID"), 51));
        ASSERT_TRUE(t.Locate(QStringLiteral("Zone"), 7));  // many rows: the first in the view
        EXPECT_EQ(id(), 2);
    }
    // A changed value, a deleted row and a new one between look-ups.
    ASSERT_TRUE(t.Locate(QStringLiteral("ID"), 37));
    t.Edit();
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(370);
    t.Post();
    ASSERT_TRUE(t.Locate(QStringLiteral("ID"), 5));
    t.Delete();
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(t.Locate(QStringLiteral("ID"), 37));
        EXPECT_FALSE(t.Locate(QStringLiteral("ID"), 5));
        ASSERT_TRUE(t.Locate(QStringLiteral("ID"), 370));
        EXPECT_EQ(t.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Zeile 37"));
    }
    t.Append();
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(5);
    t.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("neu"));
    t.Post();
    EXPECT_TRUE(t.Locate(QStringLiteral("ID"), 5));
    EXPECT_TRUE(t.Locate(QStringLiteral("ID"), 5));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("neu"));
    // A row the view hides is not found, however often it is asked for.
    t.SetFilterPredicate([](const TRowRef& row) { return row.Value(QStringLiteral("ID")).toInt() != 20; });
    t.SetFiltered(true);
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(t.Locate(QStringLiteral("ID"), 20));
        EXPECT_TRUE(t.Locate(QStringLiteral("ID"), 21));
    }
}

TEST(MemTable, NamedIndexesOnFieldLists)
{
    TMemTable t;
    t.SetFields(QStringLiteral("`ID` int; `Typ` int; `Funktion` int; `SubTyp` int"));
    t.AddIndex(QStringLiteral("Idx1"), QStringLiteral("Typ;Funktion;SubTyp;ID"));
    t.Open();
    const int rows[][4] = {{10, 3, 6, 1}, {11, 1, 2, 0}, {12, 3, 1, 0}, {13, 1, 2, 0}, {14, 3, 6, 0}};
    for (const auto& r : rows)
        t.Store().LoadRow({r[0], r[1], r[2], r[3]});
    t.SetIndexName(QStringLiteral("idx1"));
    EXPECT_EQ(Names(t, "ID"), (QStringList{"11", "13", "12", "14", "10"}));
    t.SetRange({3, 6}, {3, 6});
    EXPECT_EQ(Names(t, "ID"), (QStringList{"14", "10"}));
    EXPECT_THROW(t.SetIndexName(QStringLiteral("Nr")), EDatabaseError);
    EXPECT_THROW(t.AddIndex(QStringLiteral("X"), QStringLiteral("Typ;Gibtsnicht")), EDatabaseError);
    t.SetIndexName(QString());
    EXPECT_FALSE(t.RangeActive());
    EXPECT_EQ(Names(t, "ID"), (QStringList{"10", "11", "12", "13", "14"}));
}

TEST(MemTable, TheDetailFollowsTheMaster)
{
    TMemTable materials, lca;
    materials.SetFields(QStringLiteral("`Baustoff` atext 80; `GUID` atext 40"));
    lca.SetFields(QStringLiteral("`BSTGUID` atext 50; `LCAF1` float"));
    materials.Open();
    lca.Open();
    for (const char* m : {"{A}", "{B}", "{C}"})
        materials.Store().LoadRow({QString::fromLatin1(m), QString::fromLatin1(m)});
    lca.Store().LoadRows({{QStringLiteral("{A}"), 1.0}, {QStringLiteral("{B}"), 2.0},
                          {QStringLiteral("{A}"), 3.0}, {QStringLiteral("{X}"), 4.0}});
    int detailScrolls = 0;
    lca.Events.AfterScroll = [&](TMemTable&) { ++detailScrolls; };
    lca.SetMasterSource(&materials, QStringLiteral("BSTGUID"), QStringLiteral("GUID"));
    materials.First();
    EXPECT_EQ(lca.RecordCount(), 2);
    lca.Last();
    materials.Next();
    EXPECT_EQ(lca.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(lca.FieldByName(QStringLiteral("LCAF1")).AsFloat(), 2);
    EXPECT_GE(detailScrolls, 2);
    materials.Next();
    EXPECT_TRUE(lca.IsEmpty());

    // While the master's controls are disabled the detail stays; enabling brings it up to date.
    materials.DisableControls();
    materials.First();
    EXPECT_TRUE(lca.IsEmpty());
    materials.EnableControls();
    EXPECT_EQ(lca.RecordCount(), 2);

    // Renaming the master's key moves the detail along.
    materials.Edit();
    materials.FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("{X}"));
    EXPECT_EQ(lca.RecordCount(), 1);
    materials.Cancel();
    EXPECT_EQ(lca.RecordCount(), 2);

    lca.ClearMasterSource();
    EXPECT_EQ(lca.RecordCount(), 4);
}

TEST(MemTable, DetailOnSeveralFields)
{
    TMemTable kinds, details;
    kinds.SetFields(QStringLiteral("`Name` atext 6; `Typ` int; `Funktion` int; `SubTyp` int"));
    details.SetFields(QStringLiteral("`SubTyp` int; `Typ` int; `Funktion` int; `WNr` int"));
    kinds.Open();
    details.Open();
    kinds.Store().LoadRows({{QStringLiteral("K1"), 3, 6, 1}, {QStringLiteral("K2"), 3, 6, 2}});
    details.Store().LoadRows({{1, 3, 6, 1}, {1, 3, 6, 2}, {2, 3, 6, 1}, {1, 3, 5, 1}});
    details.SetMasterSource(&kinds, QStringLiteral("Typ;Funktion;SubTyp"), QStringLiteral("Typ;Funktion;SubTyp"));
    EXPECT_EQ(details.RecordCount(), 2);
    kinds.Next();
    EXPECT_EQ(details.RecordCount(), 1);
    EXPECT_THROW(details.SetMasterSource(&kinds, QStringLiteral("Typ"), QStringLiteral("Typ;SubTyp")), EDatabaseError);
}

TEST(MemTable, DisableTwiceEnableOnceLeavesTheCountOne)
{
    struct TObserver : IDataObserver {
        int resets = 0, moves = 0;
        void DataSetChanged(TMemTable&) override { ++resets; }
        void CursorMoved(TMemTable&) override { ++moves; }
    } observer;
    TMemTable t;
    t.SetFields(QStringLiteral("`ID` int"));
    t.Open();
    t.AddObserver(&observer);
    t.DisableControls();
    t.DisableControls();
    t.EnableControls();
    EXPECT_EQ(t.DisableCount(), 1);
    EXPECT_TRUE(t.ControlsDisabled());
    for (int i = 0; i < 3; ++i) {
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(i);
        t.Post();
    }
    t.First();
    EXPECT_EQ(observer.resets, 0);
    EXPECT_EQ(observer.moves, 0);
    while (t.ControlsDisabled())
        t.EnableControls();
    EXPECT_EQ(observer.resets, 1);
    t.EnableControls();  // never below zero
    EXPECT_EQ(t.DisableCount(), 0);
    t.Next();
    EXPECT_EQ(observer.moves, 1);
    t.RemoveObserver(&observer);
}

TEST(MemTable, CalculatedFieldsAreComputedOnReadAndNeverStored)
{
    TMemTable windows, twin;
    windows.SetFields(QStringLiteral("`ID` int; `Flaeche` float; `Faktor` int = 1; `Gesamtflaeche` float calculated"));
    windows.SetCalculation(QStringLiteral("Gesamtflaeche"), [](const TRowRef& r) -> QVariant {
        return r.AsFloat(r.FieldIndex(QStringLiteral("Flaeche"))) * r.AsFloat(r.FieldIndex(QStringLiteral("Faktor")));
    });
    windows.Open();
    twin.AttachTo(windows);
    twin.Open();
    windows.Append();
    windows.FieldByName(QStringLiteral("Flaeche")).SetAsString(QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(windows.FieldByName(QStringLiteral("Gesamtflaeche")).AsFloat(), 2.5);
    windows.FieldByName(QStringLiteral("Faktor")).SetAsInteger(3);
    EXPECT_EQ(windows.FieldByName(QStringLiteral("Gesamtflaeche")).AsString(), QStringLiteral("7,5"));
    EXPECT_THROW(windows.FieldByName(QStringLiteral("Gesamtflaeche")).SetAsFloat(1), EDatabaseError);
    windows.Post();
    EXPECT_TRUE(windows.Store().AllRows().first().StoredValues()[3].isNull());
    twin.First();
    EXPECT_DOUBLE_EQ(twin.FieldByName(QStringLiteral("Gesamtflaeche")).AsFloat(), 7.5);
    twin.SortOn(QStringLiteral("Gesamtflaeche"));
    EXPECT_EQ(twin.RecordCount(), 1);
}

TEST(MemTable, EditOnAnEmptyViewInsertsAndReadOnlyRefusesWrites)
{
    TMemTable t, lookup;
    t.SetFields(QStringLiteral("`ID` int"));
    t.Open();
    t.Edit();
    EXPECT_EQ(t.State(), dsInsert);
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
    t.Post();
    lookup.AttachTo(t);
    lookup.SetReadOnly(true);
    lookup.Open();
    EXPECT_THROW(lookup.Edit(), EDatabaseError);
    EXPECT_THROW(lookup.Append(), EDatabaseError);
    EXPECT_THROW(lookup.Delete(), EDatabaseError);
    EXPECT_THROW(lookup.FieldByName(QStringLiteral("ID")).SetAsInteger(2), EDatabaseError);
    EXPECT_EQ(lookup.RecordCount(), 1);
    t.FieldByName(QStringLiteral("ID")).SetReadOnly(true);
    t.Edit();
    EXPECT_THROW(t.FieldByName(QStringLiteral("ID")).SetAsInteger(2), EDatabaseError);
    EXPECT_FALSE(lookup.FieldByName(QStringLiteral("ID")).ReadOnly());
}

TEST(MemTable, FieldPropertiesBelongToEachView)
{
    TMemTable t, twin;
    t.SetFields(QStringLiteral("`Fv` float = 1,0; `tD65` float"));
    twin.AttachTo(t);
    t.FieldByName(QStringLiteral("tD65")).SetRequired(true);
    t.FieldByName(QStringLiteral("Fv")).SetDefaultExpression(QStringLiteral("0,9"));
    t.Open();
    twin.Open();
    twin.Append();
    EXPECT_DOUBLE_EQ(twin.FieldByName(QStringLiteral("Fv")).AsFloat(), 1.0);
    twin.Post();  // not required in the twin
    t.Append();
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("Fv")).AsFloat(), 0.9);
    EXPECT_THROW(t.Post(), EDatabaseError);
}

TEST(MemTable, ClosingTheMasterEmptiesTheStoreAndCopiesKeepStructure)
{
    TMemTable t, twin, copy;
    t.SetFields(QString::fromUtf8(kZoneColumns));
    t.Open();
    twin.AttachTo(t);
    twin.Open();
    FillZones(t);
    t.FieldByName(QStringLiteral("Flaeche")).SetRequired(true);
    copy.CopyStructure(t);
    EXPECT_TRUE(copy.Active());
    EXPECT_EQ(copy.FieldCount(), 4);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_TRUE(copy.FieldByName(QStringLiteral("Flaeche")).Required());
    copy.CopyRowsFrom(twin);
    EXPECT_EQ(copy.RecordCount(), 5);
    EXPECT_EQ(Names(copy), Names(twin));
    twin.Close();
    EXPECT_EQ(t.RecordCount(), 5);
    t.Close();
    t.Open();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(copy.RecordCount(), 5);
    copy.EmptyTable();
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(MemTable, FilterTextGoesThroughTheInstalledCompiler)
{
    TMemTable t;
    t.SetFields(QStringLiteral("`Zone` int"));
    t.Open();
    t.Store().LoadRows({{1}, {2}, {1}});
    t.SetFilterText(QStringLiteral("Zone=1"));
    EXPECT_EQ(t.RecordCount(), 3);  // not filtered yet
    // The program's compiler comes back for the tests that follow in this process.
    struct TRestore {
        TFilterCompiler saved = FilterCompiler();
        ~TRestore() { SetFilterCompiler(saved); }
    } restore;
    SetFilterCompiler(nullptr);
    EXPECT_THROW(t.SetFiltered(true), EDatabaseError);
    EXPECT_FALSE(t.Filtered());
    SetFilterCompiler([](const QString& text, const TFieldDefs& fields) -> TRowPredicate {
        const int f = fields.IndexOf(text.section(QLatin1Char('='), 0, 0));
        const int v = text.section(QLatin1Char('='), 1).toInt();
        return [f, v](const TRowRef& r) { return r.AsInteger(f) == v; };
    });
    t.SetFiltered(true);
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.Rows(rsIgnoreFilter).size(), 3);
    t.SetFilterText(QStringLiteral("Zone=2"));
    EXPECT_EQ(t.RecordCount(), 1);
    t.SetFiltered(false);
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST(MemTable, StoreListenersHearPostsWithOldValuesAndPersistenceCanRefuse)
{
    struct TLog : IRowStoreListener {
        QStringList lines;
        void RowInserted(const TRowRef& r) override { lines << "ins " + r.AsString(0); }
        void RowModified(const TRowRef& r, const QVector<QVariant>& old) override
        {
            lines << "mod " + old[0].toString() + ">" + r.AsString(0);
        }
        void RowDeleted(const TRowRef& r) override { lines << "del " + r.AsString(0); }
        void StoreEmptied() override { lines << QStringLiteral("empty"); }
    } log;
    struct TRefuse : IRowPersistence {
        bool refuse = false;
        void PersistInsert(const TRowRef&) override { Check(); }
        void PersistModify(const TRowRef&, const TRowRef&) override { Check(); }
        void PersistDelete(const TRowRef&) override { Check(); }
        void Check() const
        {
            if (refuse)
                EDatabaseError::Throw(QStringLiteral("Die Datenbank ist schreibgeschützt."));
        }
    } persistence;
    TMemTable t, twin;
    t.SetFields(QStringLiteral("`Name` text 10"));
    t.Open();
    twin.AttachTo(t);
    twin.Open();
    t.Store().AddListener(&log);
    t.Store().SetPersistence(&persistence);
    t.Append();
    t.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("a"));
    t.Post();
    twin.Edit();
    twin.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("b"));
    twin.Post();
    persistence.refuse = true;
    t.Edit();
    t.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("c"));
    EXPECT_THROW(t.Post(), EDatabaseError);
    EXPECT_EQ(t.State(), dsEdit);
    t.Cancel();
    EXPECT_THROW(t.Delete(), EDatabaseError);
    EXPECT_EQ(t.RecordCount(), 1);
    persistence.refuse = false;
    t.Delete();
    t.EmptyTable();
    EXPECT_EQ(log.lines, (QStringList{"ins a", "mod a>b", "del b", "empty"}));
    t.Store().RemoveListener(&log);
}

TEST(MemTable, RowsForStreamsByView)
{
    TMemTable t, detail;
    t.SetFields(QStringLiteral("`ID` int; `Grp` int"));
    t.AddIndex(QStringLiteral("ID"), QStringLiteral("ID"), ixDescending);
    t.SetIndexName(QStringLiteral("ID"));
    t.Open();
    t.Store().LoadRows({{1, 1}, {5, 2}, {3, 1}, {2, 2}});
    t.SetRange({1}, {4});  // low and high keys by value, also on a descending index
    t.SetFilterPredicate([](const TRowRef& r) { return r.AsInteger(0) != 2; });
    EXPECT_EQ(Names(t, "ID"), (QStringList{"3", "1"}));
    auto ids = [](const QVector<TRowRef>& rows) {
        QStringList s;
        for (const auto& r : rows)
            s << r.AsString(0);
        return s;
    };
    EXPECT_EQ(ids(t.Rows(rsIgnoreFilter)), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(ids(t.Rows(rsIgnoreRange)), (QStringList{"5", "3", "1"}));
    EXPECT_EQ(ids(t.Rows(rsAllRows)), (QStringList{"5", "3", "2", "1"}));
    EXPECT_EQ(ids(t.Store().AllRows()), (QStringList{"1", "5", "3", "2"}));
}

TEST_F(Zones, AnEditOfARowAnotherViewDeletedFailsToPostAndKeepsTheValues)
{
    ASSERT_TRUE(master.Locate(QStringLiteral("ID"), 3));
    master.Edit();
    master.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(7);
    ASSERT_TRUE(twin.Locate(QStringLiteral("ID"), 3));
    twin.Delete();
    EXPECT_THROW(master.Post(), EDatabaseError);
    EXPECT_EQ(master.State(), dsEdit);
    EXPECT_DOUBLE_EQ(master.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 7);
    master.Cancel();
    EXPECT_EQ(master.RecordCount(), 4);
    EXPECT_TRUE(master.BookmarkValid(master.GetBookmark()));
}

TEST(MemTable, ADetailOnACaseInsensitiveIndexMatchesKeysWithoutRegardToCase)
{
    TMemTable materials, lca;
    materials.SetFields(QStringLiteral("`GUID` atext 40"));
    lca.SetFields(QStringLiteral("`BSTGUID` atext 50; `LCAF1` float"));
    lca.AddIndex(QStringLiteral("BSTGUID"), QStringLiteral("BSTGUID"), ixCaseInsensitive);
    lca.SetIndexName(QStringLiteral("BSTGUID"));
    materials.Open();
    lca.Open();
    materials.Store().LoadRow({QStringLiteral("{ab-cd}")});
    lca.Store().LoadRows({{QStringLiteral("{AB-CD}"), 1.0}, {QStringLiteral("{ab-cd}"), 2.0}, {QStringLiteral("{ef}"), 3.0}});
    lca.SetMasterSource(&materials, QStringLiteral("BSTGUID"), QStringLiteral("GUID"));
    EXPECT_EQ(lca.RecordCount(), 2);
    EXPECT_EQ(lca.Rows(rsIgnoreMasterLink).size(), 3);
    lca.SetIndexName(QString());
    EXPECT_EQ(lca.RecordCount(), 1);
}

TEST(MemTable, ConstReadsOnSeveralThreadsShareOneRebuildOfTheVisibleRows)
{
    TMemTable t(QStringLiteral("FlaechenTabelle"));
    t.SetFields(QStringLiteral("`ID` int; `Bezeichnung` text 60; `Flaeche` float"));
    t.Open();
    t.SetFilterPredicate([](const TRowRef& r) { return r.AsInteger(0) % 3 != 0; });
    QVector<QVector<QVariant>> rows;
    for (int i = 0; i < 2000; ++i)
        rows.append({i, QVariant(), double((i * 7919) % 1000)});
    for (int round = 0; round < 8; ++round) {
        t.SortOn(round % 2 ? QStringLiteral("Flaeche") : QStringLiteral("ID"), round % 4 < 2 ? 0 : ixDescending);
        // A load leaves the visible rows to be rebuilt by the first read, whichever thread that is.
        t.EmptyTable();
        t.Store().LoadRows(rows);
        const TMemTable& view = t;
        std::vector<std::vector<TRowId>> seen(6);
        std::vector<std::thread> readers;
        for (std::size_t k = 0; k < seen.size(); ++k)
            readers.emplace_back([&view, &seen, k] {
                if (k % 2)
                    seen[k].push_back(TRowId(view.RecordCount()));
                for (const TRowRef& r : view.Rows())
                    seen[k].push_back(r.Id());
            });
        for (std::thread& r : readers)
            r.join();
        std::vector<TRowId> expected;
        for (const TRowRef& r : t.Rows())
            expected.push_back(r.Id());
        ASSERT_EQ(expected.size(), 1333u);
        for (std::size_t k = 0; k < seen.size(); ++k) {
            std::vector<TRowId> ids = seen[k];
            if (k % 2) {
                EXPECT_EQ(ids.front(), expected.size());
                ids.erase(ids.begin());
            }
            EXPECT_EQ(ids, expected) << "reader " << k << " in round " << round;
        }
    }
}

namespace {

// The view's rows are in German order by name, and every row it shows is reached by its bookmark.
void ExpectOrderedAndReachable(TMemTable& t)
{
    const QVector<TRowRef> rows = t.Rows();
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_LE(CompareGerman(rows[i - 1].AsString(1), rows[i].AsString(1), false), 0) << i;
    for (const TRowRef& r : rows) {
        ASSERT_TRUE(t.GotoBookmark(r.Id()));
        EXPECT_EQ(CurrentID(t), r.AsInteger(0));
    }
}

}  // namespace

// The read-back moves to row after row of a table sorted by name and posts values that are no
// key: the rows keep their places, and a post that does change the key, an insert and a delete
// still move rows in every view.
TEST(MemTable, PostsBesideTheKeyKeepThePlaceAndKeyChangesStillMoveTheRow)
{
    TMemTable t, small;
    t.SetFields(QStringLiteral("`ID` int; `Bauteilname` text 30; `Fx` float"));
    t.Open();
    small.AttachTo(t);
    small.Open();
    const QStringList names = {QStringLiteral("Wand"), QStringLiteral("Außenwand"), QStringLiteral("Öffnung"),
                               QStringLiteral("Dach"), QStringLiteral("Décke"), QStringLiteral("Straße")};
    std::vector<TRowId> ids;
    for (int i = 0; i < 40; ++i) {
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(i);
        t.FieldByName(QStringLiteral("Bauteilname")).SetAsString(names[i % names.size()] + QString::number(i % 7));
        t.FieldByName(QStringLiteral("Fx")).SetAsFloat(1.0);
        t.Post();
        ids.push_back(t.GetBookmark());
    }
    t.SortOn(QStringLiteral("Bauteilname"));
    small.SortOn(QStringLiteral("Bauteilname"));
    small.SetFilterPredicate([](const TRowRef& r) { return r.AsFloat(2) < 0.5; });
    const QStringList order = Names(t, "Bauteilname");
    // More moves than the table lets pass before it keeps the rows' positions.
    for (int k = 0; k < 60; ++k) {
        const std::size_t i = std::size_t(k * 17 % 40);
        ASSERT_TRUE(t.GotoBookmark(ids[i]));
        t.Edit();
        t.FieldByName(QStringLiteral("Fx")).SetAsFloat(i % 3 == 0 ? 0.25 : 0.75);
        t.Post();
        EXPECT_EQ(t.GetBookmark(), ids[i]);
    }
    EXPECT_EQ(Names(t, "Bauteilname"), order);
    EXPECT_EQ(small.RecordCount(), 14);
    ExpectOrderedAndReachable(t);
    ExpectOrderedAndReachable(small);
    EXPECT_FALSE(small.BookmarkValid(ids[1]));

    // A new name moves the row, here and in the twin it joins.
    ASSERT_TRUE(t.GotoBookmark(ids[0]));
    t.Edit();
    t.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Zwischenwand"));
    t.Post();
    EXPECT_EQ(t.GetBookmark(), ids[0]);
    EXPECT_EQ(Names(t, "Bauteilname").back(), QStringLiteral("Zwischenwand"));
    EXPECT_EQ(Names(small, "Bauteilname").back(), QStringLiteral("Zwischenwand"));
    ASSERT_TRUE(t.GotoBookmark(ids[1]));
    t.Edit();
    t.FieldByName(QStringLiteral("Fx")).SetAsFloat(0.1);  // into the twin's filter
    t.Post();
    EXPECT_EQ(small.RecordCount(), 15);
    ExpectOrderedAndReachable(t);
    ExpectOrderedAndReachable(small);

    t.Append();
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(99);
    t.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Abseite"));
    t.Post();
    EXPECT_EQ(Names(t, "Bauteilname").front(), QStringLiteral("Abseite"));
    ASSERT_TRUE(t.GotoBookmark(ids[3]));
    t.Delete();
    EXPECT_FALSE(t.BookmarkValid(ids[3]));
    EXPECT_EQ(t.RecordCount(), 40);
    ExpectOrderedAndReachable(t);
    ExpectOrderedAndReachable(small);
}
