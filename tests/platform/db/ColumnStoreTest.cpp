#include "platform/db/ColumnStore.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"

#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <thread>
#include <vector>

namespace {

const char* const kColumns =
    "`ID` int; `Kurz` int16; `Gross` int64; `Wert` float; `Ja` bool; `Name` text 20; `Notiz` memo; "
    "`GUID` guid; `Von` date; `Zeit` time; `Stand` datetime; `Bild` blob";

struct TCase {
    const char* field;
    QVariant value;
};

// Every kind of value a column holds comes back as it was written, of the column's storage type,
// from the store, after a save and load of the CSV member, and after rows around it changed.
TEST(ColumnStore, EveryValueKindIsStoredAndReturnedExactly)
{
    const QByteArray blob("\x00\x01\xFF%\"\r\n", 7);
    const QDateTime stand(QDate(2023, 3, 1), QTime(12, 5, 7, 250));
    const std::vector<TCase> cases = {
        {"ID", QVariant(std::numeric_limits<qint32>::min())},
        {"Kurz", QVariant(int(std::numeric_limits<qint16>::max()))},
        {"Gross", QVariant(qint64(-9007199254740993LL))},  // not exact as a double
        {"Wert", QVariant(-0.0)},
        {"Ja", QVariant(false)},  // false is a value, not null
        {"Name", QVariant(QStringLiteral("Außenwand ü"))},
        {"Notiz", QVariant(QStringLiteral("Zeile 1\r\nZeile 2 \"zitiert\""))},
        {"GUID", QVariant(QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}"))},
        {"Von", QVariant(QDate(1899, 12, 30))},
        {"Zeit", QVariant(QTime(7, 0, 30, 250))},
        {"Stand", QVariant(stand)},
        {"Bild", QVariant(blob)},
    };

    TMemTable t(QStringLiteral("Werte"));
    t.SetFields(QString::fromLatin1(kColumns));
    t.Open();
    // A row before and after the one under test, sharing its texts: a change of one row's text
    // must not reach the other.
    auto appendRow = [&](qint64 gross) {
        t.Append();
        for (const TCase& c : cases)
            t.FieldByName(QString::fromLatin1(c.field)).SetValue(c.value);
        t.FieldByName(QStringLiteral("Gross")).SetAsLargeInt(gross);
        t.Post();
        return t.CurrentRowId();
    };
    const TRowId before = appendRow(std::numeric_limits<qint64>::max());
    const TRowId row = appendRow(-9007199254740993LL);
    const TRowId after = appendRow(std::numeric_limits<qint64>::min());
    ASSERT_TRUE(t.Locate(QStringLiteral("Gross"), QVariant(std::numeric_limits<qint64>::max())));
    t.Edit();
    t.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Dach"));
    t.Post();

    auto expectCases = [&](const TRowRef& r, const char* where) {
        const TFieldDefs& fields = r.Fields();
        for (const TCase& c : cases) {
            const int f = fields.IndexOf(QString::fromLatin1(c.field));
            const QVariant v = r.StoredValue(f);
            EXPECT_EQ(v.typeId(), fields[f].Coerce(c.value).typeId()) << where << " " << c.field;
            EXPECT_EQ(v, c.value) << where << " " << c.field;
        }
        const double wert = r.StoredValue(fields.IndexOf(QStringLiteral("Wert"))).toDouble();
        EXPECT_TRUE(std::signbit(wert)) << where << ": -0 lost its sign";
    };
    expectCases(t.Store().RowRef(row), "store");
    EXPECT_EQ(t.Store().RowRef(before).Value(QStringLiteral("Gross")), QVariant(std::numeric_limits<qint64>::max()));
    EXPECT_EQ(t.Store().RowRef(before).Value(QStringLiteral("Name")), QVariant(QStringLiteral("Dach")));
    EXPECT_EQ(t.Store().RowRef(after).Value(QStringLiteral("Gross")), QVariant(std::numeric_limits<qint64>::min()));

    TMemTable back(QStringLiteral("Werte"));
    back.CopyStructure(t);
    LoadTableFromCsv(back, SaveTableToCsv(t, CsvFormatVariantTables()), CsvFormatVariantTables());
    ASSERT_EQ(back.RecordCount(), 3);
    expectCases(back.Store().AllRows()[1], "CSV");
    EXPECT_EQ(SaveTableToCsv(back, CsvFormatVariantTables()), SaveTableToCsv(t, CsvFormatVariantTables()));

    // An empty text is null; NaN is refused by a float column as by an integer one, and both
    // keep their values. (The float column took NaN once: no number column may hold one.)
    ASSERT_TRUE(t.Locate(QStringLiteral("Gross"), QVariant(std::numeric_limits<qint64>::min())));
    t.Edit();
    t.FieldByName(QStringLiteral("Name")).SetAsString(QString());
    t.FieldByName(QStringLiteral("Notiz")).SetValue(QVariant(QString()));
    EXPECT_THROW(t.FieldByName(QStringLiteral("Wert")).SetAsFloat(std::numeric_limits<double>::quiet_NaN()), EDatabaseError);
    EXPECT_THROW(t.FieldByName(QStringLiteral("ID")).SetAsFloat(std::numeric_limits<double>::quiet_NaN()), EConvertError);
    EXPECT_THROW(t.FieldByName(QStringLiteral("Gross")).SetAsFloat(std::numeric_limits<double>::quiet_NaN()), EConvertError);
    t.Post();
    const TRowRef last = t.Store().RowRef(after);
    EXPECT_TRUE(last.StoredValue(last.FieldIndex(QStringLiteral("Name"))).isNull());
    EXPECT_TRUE(last.StoredValue(last.FieldIndex(QStringLiteral("Notiz"))).isNull());
    EXPECT_TRUE(std::signbit(last.AsFloat(last.FieldIndex(QStringLiteral("Wert")))));  // still -0
    EXPECT_EQ(last.StoredValue(last.FieldIndex(QStringLiteral("ID"))), QVariant(std::numeric_limits<qint32>::min()));

    // A row added after a deletion holds only what was written to it, not the cells of the
    // row it follows.
    ASSERT_TRUE(t.Locate(QStringLiteral("Gross"), QVariant(qint64(-9007199254740993LL))));
    t.Delete();
    t.Append();
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(7);
    t.Post();
    const QVector<QVariant> fresh = t.Store().RowRef(t.CurrentRowId()).StoredValues();
    for (int f = 0; f < fresh.size(); ++f)
        EXPECT_EQ(fresh[f].isNull(), f != 0) << t.Fields(f).FieldName().toStdString();
    EXPECT_EQ(t.RecordCount(), 3);
}

// The texts of a column share a few buffers. Whatever is done to the column afterwards (more
// texts past several buffers, compacting after a load, a copy that grows on its own, clearing),
// every text handed out or stored keeps its characters, ends in a zero, and equal texts keep
// sharing one index.
TEST(ColumnStore, TextsSharingBuffersStayIntact)
{
    const TFieldDef def = TFieldDef::Of(QStringLiteral("Name"), ftWideMemo);
    TColumn column(def);
    std::vector<QString> expected;
    const QString longText(20000, QLatin1Char('x'));  // longer than any buffer
    for (int i = 0; i < 3000; ++i) {
        const QString text = i == 1500 ? longText : QStringLiteral("Bauteil %1").arg(i);
        column.AppendText(text);
        expected.push_back(text);
    }
    const QString heldOut = column.Text(10);
    QString changed = column.Text(11);
    changed.append(QStringLiteral(" geändert"));

    column.Compact();
    column.AppendText(QStringLiteral("Bauteil 7"));   // known before compacting
    column.AppendText(QStringLiteral("Bauteil neu"));
    expected.push_back(QStringLiteral("Bauteil 7"));
    expected.push_back(QStringLiteral("Bauteil neu"));
    EXPECT_EQ(column.Int32(3000), column.Int32(7));

    TColumn copy(column);
    copy.AppendText(QStringLiteral("nur in der Kopie"));
    column.AppendText(QStringLiteral("nur im Original"));
    expected.push_back(QStringLiteral("nur im Original"));

    for (std::size_t slot = 0; slot < expected.size(); ++slot) {
        const QString& text = column.Text(slot);
        ASSERT_EQ(text, expected[slot]) << slot;
        ASSERT_EQ(text.utf16()[text.size()], u'\0') << slot;
        if (slot + 1 < expected.size())
            ASSERT_EQ(copy.Text(slot), expected[slot]) << slot;
    }
    EXPECT_EQ(copy.Text(expected.size() - 1), QStringLiteral("nur in der Kopie"));
    EXPECT_EQ(changed, QStringLiteral("Bauteil 11 geändert"));
    EXPECT_EQ(column.Text(11), QStringLiteral("Bauteil 11"));

    column.Clear();
    copy.Clear();
    EXPECT_EQ(heldOut, QStringLiteral("Bauteil 10"));
}

// Field objects are made when a view first needs them. A twin takes its master's properties as
// they are when it attaches, whether or not the master's objects were made by then, and views
// whose objects were never made load and save their rows with the column defaults.
TEST(ColumnStore, FieldObjectsMadeOnDemandKeepTheirProperties)
{
    TMemTable master(QStringLiteral("T"));
    master.SetFields(QStringLiteral("`ID` int; `Name` text 20 = \"neu\"; `Wert` float req"));
    TMemTable plain(QStringLiteral("T1"));
    plain.AttachTo(master);
    master.FieldByName(QStringLiteral("Name")).SetDefaultExpression(QStringLiteral("alt"));
    master.FieldByName(QStringLiteral("Wert")).SetRequired(false);
    TMemTable copied(QStringLiteral("T2"));
    copied.AttachTo(master);
    EXPECT_EQ(plain.FieldByName(QStringLiteral("Name")).DefaultExpression(), QStringLiteral("neu"));
    EXPECT_TRUE(plain.FieldByName(QStringLiteral("Wert")).Required());
    EXPECT_EQ(copied.FieldByName(QStringLiteral("Name")).DefaultExpression(), QStringLiteral("alt"));
    EXPECT_FALSE(copied.FieldByName(QStringLiteral("Wert")).Required());

    TMemTable untouched(QStringLiteral("U"));
    untouched.SetFields(QStringLiteral("`ID` int; `Name` text 20 = \"neu\""));
    untouched.Open();
    TCsvStreamFormat format;
    LoadTableFromCsv(untouched, QByteArray("\"ID\"\r\n1\r\n2\r\n"), format);
    EXPECT_EQ(untouched.FieldDefault(1), QStringLiteral("neu"));
    EXPECT_EQ(untouched.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("neu"));
    EXPECT_EQ(SaveTableToCsv(untouched, format), QByteArray("\"ID\",\"Name\"\r\n1,\"neu\"\r\n2,\"neu\"\r\n"));

    // The first use from several threads at once makes one set of objects.
    TMemTable shared(QStringLiteral("S"));
    shared.SetFields(QStringLiteral("`ID` int; `Name` text 20"));
    std::vector<TField*> seen(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &shared.FieldByName(QStringLiteral("Name")); });
    for (std::thread& t : threads)
        t.join();
    for (TField* f : seen)
        EXPECT_EQ(f, &shared.Fields(1));
}

// Rows loaded into a store that holds rows already (the zones beside their pseudo-zones) are
// appended column by column: every kind comes through, texts the store knows share its index,
// and date-time and blob cells line up whichever side had none.
TEST(ColumnStore, RowsLoadedBesideStoredRowsKeepEveryValue)
{
    const QString columns = QString::fromLatin1(kColumns);
    auto post = [](TMemTable& t, const std::map<QString, QVariant>& values) {
        t.Append();
        for (const auto& [field, value] : values)
            t.FieldByName(field).SetValue(value);
        t.Post();
    };
    const std::map<QString, QVariant> a = {{QStringLiteral("ID"), 1}, {QStringLiteral("Name"), QStringLiteral("Außenwand")},
                                           {QStringLiteral("Bild"), QByteArray("\x01a", 2)}};
    const std::map<QString, QVariant> b = {
        {QStringLiteral("ID"), 2},
        {QStringLiteral("Kurz"), -3},
        {QStringLiteral("Gross"), qint64(-9007199254740993LL)},
        {QStringLiteral("Wert"), -0.0},
        {QStringLiteral("Ja"), false},
        {QStringLiteral("Name"), QStringLiteral("Außenwand")},
        {QStringLiteral("Notiz"), QStringLiteral("Zeile 1\r\nZeile 2")},
        {QStringLiteral("Von"), QDate(2024, 2, 29)},
        {QStringLiteral("Zeit"), QTime(7, 0, 30)},
        {QStringLiteral("Stand"), QDateTime(QDate(2023, 3, 1), QTime(12, 5, 7))}};
    const std::map<QString, QVariant> c = {{QStringLiteral("ID"), 3}, {QStringLiteral("Name"), QStringLiteral("Dach")},
                                           {QStringLiteral("Stand"), QDateTime(QDate(2025, 1, 2), QTime(8, 0))}};
    TMemTable source(QStringLiteral("Quelle"));
    source.SetFields(columns);
    source.Open();
    post(source, b);
    post(source, c);
    const TCsvStreamFormat format = CsvFormatVariantTables();

    TMemTable t(QStringLiteral("Ziel"));
    t.SetFields(columns);
    t.Open();
    post(t, a);
    LoadTableFromCsv(t, SaveTableToCsv(source, format), format);

    TMemTable expected(QStringLiteral("Erwartet"));
    expected.SetFields(columns);
    expected.Open();
    for (const auto* values : {&a, &b, &c})
        post(expected, *values);
    ASSERT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(SaveTableToCsv(t, format), SaveTableToCsv(expected, format));
    const QVector<TRowRef> rows = t.Store().AllRows();
    const TColumn& name = t.Store().Cells().Column(t.FieldIndex(QStringLiteral("Name")));
    EXPECT_EQ(name.Int32(rows[0].Slot()), name.Int32(rows[1].Slot()));
    EXPECT_TRUE(std::signbit(rows[1].AsFloat(t.FieldIndex(QStringLiteral("Wert")))));

    // The loaded rows are rows like any other: a change of one leaves the others.
    ASSERT_TRUE(t.Locate(QStringLiteral("ID"), 2));
    t.Edit();
    t.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Innenwand"));
    t.Post();
    EXPECT_EQ(rows[0].AsString(t.FieldIndex(QStringLiteral("Name"))), QStringLiteral("Außenwand"));
    EXPECT_EQ(rows[2].Value(QStringLiteral("Bild")), QVariant());
}

// A view whose field objects were never made inserts with the columns' defaults (one outside
// its range is left out) and refuses a required field by its caption; writing a field makes
// that field's object only, and detaching the handlers makes none.
TEST(ColumnStore, FieldPropertiesHoldWithoutTheirObjects)
{
    TMemTable t(QStringLiteral("P"));
    t.SetFields(QStringLiteral("`ID` int; `Wert` float = 5 [0..10] req \"Wert in W\"; `Zu` float = 20 [0..10]; "
                               "`Name` text 20 = \"neu\""));
    t.Open();
    t.Append();
    const TRowRef buffer = t.CurrentRecord();
    EXPECT_EQ(buffer.Value(1), QVariant(5.0));
    EXPECT_TRUE(buffer.Value(2).isNull());
    EXPECT_EQ(buffer.Value(3), QVariant(QStringLiteral("neu")));
    for (int i = 0; i < t.FieldCount(); ++i)
        EXPECT_EQ(t.MadeField(i), nullptr) << i;

    t.FieldByName(QStringLiteral("Wert")).Clear();
    try {
        t.Post();
        ADD_FAILURE() << "posted without its required value";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Feld 'Wert in W' muss einen Wert haben."));
    }
    EXPECT_NE(t.MadeField(1), nullptr);
    EXPECT_EQ(t.MadeField(0), nullptr);
    t.Fields(1).SetRequired(false);
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);

    int changes = 0;
    t.FieldByName(QStringLiteral("Name")).OnChange = [&changes](TField&) { ++changes; };
    {
        TDetachedEvents detached(t);
        EXPECT_FALSE(t.Fields(3).OnChange);
        EXPECT_EQ(t.MadeField(0), nullptr);
        EXPECT_EQ(t.MadeField(2), nullptr);
    }
    t.Edit();
    t.Fields(3).SetAsString(QStringLiteral("alt"));
    t.Post();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(t.MadeField(0), nullptr);
}

}  // namespace

// A post writes back the whole row: the cells that differ by type or bits change, the others
// stay, and the values handed back are exactly those the row held before.
TEST(ColumnStore, ReplacingARowChangesOnlyCellsThatDifferAndGivesTheOldValues)
{
    TColumnBlock block(ParseColumnList(QStringLiteral("`ID` int; `Wert` float; `Nan` float; `Name` text 20; `Ja` bool; `Leer` text 5")));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QVector<QVariant> before = {QVariant(7), QVariant(-0.0), QVariant(nan), QVariant(QStringLiteral("Außenwand")),
                                      QVariant(true), QVariant()};
    const std::size_t slot = block.Append(before);
    // The same text in another string, +0 for −0, the NaN again, another Boolean, a text for a null.
    const QVector<QVariant> after = {QVariant(7), QVariant(0.0), QVariant(nan), QVariant(QString::fromUtf8("Außenwand")),
                                     QVariant(false), QVariant(QStringLiteral("neu"))};
    const QVector<QVariant> old = block.Replace(slot, after);
    ASSERT_EQ(old.size(), before.size());
    EXPECT_EQ(old[0], QVariant(7));
    EXPECT_TRUE(std::signbit(old[1].toDouble()));
    EXPECT_FALSE(std::signbit(block.Value(slot, 1).toDouble()));
    EXPECT_TRUE(std::isnan(old[2].toDouble()) && std::isnan(block.Value(slot, 2).toDouble()));
    EXPECT_EQ(old[3].toString(), QStringLiteral("Außenwand"));
    EXPECT_EQ(old[4], QVariant(true));
    EXPECT_EQ(block.Value(slot, 4), QVariant(false));
    EXPECT_FALSE(old[5].isValid());
    EXPECT_EQ(block.Value(slot, 5).toString(), QStringLiteral("neu"));
    for (int i = 0; i < old.size(); ++i)
        EXPECT_EQ(old[i].typeId(), before[i].typeId()) << i;
}
