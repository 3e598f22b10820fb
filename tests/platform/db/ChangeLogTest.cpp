#include "platform/db/ChangeLog.h"

#include "platform/db/CsvStream.h"

#include <gtest/gtest.h>

namespace {

const char* kColumns = "`ID` int; `Bauteilname` text 60; `Flaeche` float t2; `FMemo` memo t2; `MemoUsed` bool = FALSE t2; "
                       "`Bild` blob; `Gesamt` float calculated";

// Records every hook call as "<hook> <ID>" and, for modified rows, "<field>: <old> -> <new>"
// for each field whose value changed.
class TRecordingHandler : public TCustomDeltaHandler {
public:
    QStringList calls;
    int retries = 0;  // how often ModifyRecord asks for a retry

    void InsertRecord(bool&, TUpdateStatus& state) override { Note("inserted", state); }
    void DeleteRecord(bool&, TUpdateStatus& state) override { Note("deleted", state); }
    void UnmodifiedRecord(bool&, TUpdateStatus& state) override { Note("unchanged", state); }
    void ModifyRecord(bool& retry, TUpdateStatus& state) override
    {
        Note("modified", state);
        for (int i = 0; i < FieldCount(); ++i)
            if (Value(i) != OrigValue(i))
                calls << QStringLiteral("%1 (t%2): %3 -> %4")
                             .arg(Field(i).name, QString::number(Field(i).tag), OrigValue(i).toString(),
                                  Value(i).toString());
        if (retries > 0) {
            --retries;
            retry = true;
        }
    }

private:
    void Note(const char* what, TUpdateStatus state)
    {
        const int id = FieldIndex(QStringLiteral("id"));
        const QVariant v = Value(id).isNull() ? OrigValue(id) : Value(id);
        calls << QStringLiteral("%1 %2 (%3)").arg(QLatin1String(what), v.toString(), QString::number(state));
    }
};

class ChangeLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table.SetFields(QString::fromUtf8(kColumns));
        table.Open();
        for (int id : {1, 2, 3})
            AppendRow(id, 10.0 * id);
        log = std::make_unique<TChangeLog>(table);
    }

    void AppendRow(int id, double flaeche)
    {
        table.Append();
        table.SetFieldValue(QStringLiteral("ID"), id);
        table.SetFieldValue(QStringLiteral("Flaeche"), flaeche);
        table.Post();
    }

    void Change(int id, const char* field, const QVariant& value)
    {
        ASSERT_TRUE(table.Locate(QStringLiteral("ID"), id));
        table.Edit();
        table.SetFieldValue(QString::fromUtf8(field), value);
        table.Post();
    }

    void Remove(int id)
    {
        ASSERT_TRUE(table.Locate(QStringLiteral("ID"), id));
        table.Delete();
    }

    QStringList Resolved()
    {
        TRecordingHandler h;
        log->Resolve(h);
        return h.calls;
    }

    TMemTable table{QStringLiteral("FlaechenTabelle")};
    std::unique_ptr<TChangeLog> log;
};

} // namespace

TEST_F(ChangeLogTest, RowsPresentWhenVersioningStartsAreTheBase)
{
    EXPECT_TRUE(log->IsEmpty());
    EXPECT_TRUE(Resolved().isEmpty());
}

TEST_F(ChangeLogTest, ModifiedRowsKeepTheirCheckPointValues)
{
    Change(2, "Flaeche", 25.0);
    Change(2, "Flaeche", 27.5);
    Change(2, "Bauteilname", QStringLiteral("Wand"));
    EXPECT_EQ(log->Status(table.CurrentRowId()), usModified);
    EXPECT_EQ(Resolved(), (QStringList{QStringLiteral("modified 2 (1)"), QStringLiteral("Bauteilname (t0):  -> Wand"),
                                       QStringLiteral("Flaeche (t2): 20 -> 27.5")}));
}

TEST_F(ChangeLogTest, StatusRulesOfInsertModifyAndDelete)
{
    AppendRow(4, 40);
    Change(4, "Flaeche", 41.0);  // insert, modify: inserted
    AppendRow(5, 50);
    Remove(5);                   // insert, delete: unchanged
    Change(1, "Flaeche", 11.0);
    Remove(1);                   // modify, delete: deleted
    Remove(3);                   // delete
    EXPECT_EQ(Resolved(), (QStringList{QStringLiteral("deleted 1 (3)"), QStringLiteral("deleted 3 (3)"),
                                       QStringLiteral("inserted 4 (2)"), QStringLiteral("unchanged 5 (0)")}));
    EXPECT_EQ(log->ChangeCount(), 4);
}

TEST_F(ChangeLogTest, DeletedRowsShowTheirCheckPointValues)
{
    Change(1, "Flaeche", 11.0);
    const TRowId id = table.CurrentRowId();
    Remove(1);
    ASSERT_EQ(log->Status(id), usDeleted);
    EXPECT_EQ(log->OrigValues(id)[2].toDouble(), 10.0);
}

TEST_F(ChangeLogTest, CheckPointMakesTheCurrentValuesTheBase)
{
    Change(2, "Flaeche", 25.0);
    log->CheckPoint();
    EXPECT_TRUE(Resolved().isEmpty());
    Change(2, "Flaeche", 26.0);
    EXPECT_EQ(Resolved(), (QStringList{QStringLiteral("modified 2 (1)"), QStringLiteral("Flaeche (t2): 25 -> 26")}));
}

TEST_F(ChangeLogTest, WritesThroughATwinAreLogged)
{
    TMemTable twin(QStringLiteral("CalcFlaechenTabelle"));
    twin.AttachTo(table);
    twin.Open();
    ASSERT_TRUE(twin.Locate(QStringLiteral("ID"), 3));
    twin.Edit();
    twin.SetFieldValue(QStringLiteral("MemoUsed"), true);
    twin.Post();
    EXPECT_EQ(Resolved(), (QStringList{QStringLiteral("modified 3 (1)"), QStringLiteral("MemoUsed (t2): false -> true")}));
}

TEST_F(ChangeLogTest, StreamLoadsAndBulkCopiesAreCheckPoints)
{
    Change(1, "Flaeche", 11.0);
    LoadTableFromCsv(table, QByteArray("\"ID\",\"Flaeche\"\r\n7,70\r\n"), CsvFormatVariantTables());
    EXPECT_TRUE(log->IsEmpty());

    TMemTable source;
    source.CopyStructure(table);
    source.Append();
    source.SetFieldValue(QStringLiteral("ID"), 8);
    source.Post();
    Change(7, "Flaeche", 71.0);
    table.CopyRowsFrom(source);
    EXPECT_TRUE(log->IsEmpty());
    EXPECT_EQ(table.RecordCount(), 5);
}

TEST_F(ChangeLogTest, EmptyingTheTableStartsAFreshBase)
{
    Change(1, "Flaeche", 11.0);
    table.EmptyTable();
    EXPECT_TRUE(log->IsEmpty());
}

TEST_F(ChangeLogTest, VersioningCanBeSwitchedOff)
{
    log->SetEnabled(false);
    Change(1, "Flaeche", 11.0);
    AppendRow(9, 90);
    EXPECT_TRUE(log->IsEmpty());
    log->SetEnabled(true);
    Change(9, "Flaeche", 91.0);
    EXPECT_EQ(log->ChangeCount(), 1);
}

TEST_F(ChangeLogTest, AHandlerMayWriteWhileResolvingAndRetryOnlyAFewTimes)
{
    Change(1, "Flaeche", 11.0);
    Change(2, "Flaeche", 21.0);

    class TWritingHandler : public TCustomDeltaHandler {
    public:
        explicit TWritingHandler(TMemTable& t) : table(t) {}
        TMemTable& table;
        int calls = 0;
        void ModifyRecord(bool& retry, TUpdateStatus&) override
        {
            ++calls;
            retry = true;  // a handler that never gives up
            if (table.RecordCount() > 1) {
                table.Last();
                table.Delete();
            }
        }
    } handler(table);
    log->Resolve(handler);
    EXPECT_GT(handler.calls, 1);
    EXPECT_LE(handler.calls, 16);

    TRecordingHandler twice;
    twice.retries = 1;
    Change(1, "Flaeche", 12.0);
    log->CheckPoint();
    Change(1, "Flaeche", 13.0);
    log->Resolve(twice);
    EXPECT_EQ(twice.calls.count(QStringLiteral("modified 1 (1)")), 2);
}

TEST_F(ChangeLogTest, TheLogFollowsItsTableToNewFieldsAndOutlivesIt)
{
    Change(2, "Flaeche", 25.0);
    // New fields give the table a new store; the old one is gone unless someone shares it.
    table.SetFields(QString::fromUtf8(kColumns));
    table.Open();
    EXPECT_TRUE(log->IsEmpty());
    AppendRow(7, 70);
    EXPECT_EQ(Resolved(), QStringList{QStringLiteral("inserted 7 (2)")});

    // A table destroyed before its log leaves an empty log that hears nothing more.
    auto twin = std::make_unique<TMemTable>(QStringLiteral("CalcFlaechenTabelle"));
    twin->AttachTo(table);
    twin->Open();
    TChangeLog twinLog(*twin);
    Change(7, "Flaeche", 71.0);
    EXPECT_EQ(twinLog.ChangeCount(), 1);
    twin.reset();
    EXPECT_TRUE(twinLog.IsEmpty());
    Change(7, "Flaeche", 72.0);
    EXPECT_TRUE(twinLog.IsEmpty());
    EXPECT_TRUE(Resolved().contains(QStringLiteral("inserted 7 (2)")));
}
