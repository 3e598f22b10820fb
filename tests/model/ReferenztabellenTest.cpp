/*
 * Exercises the loading of the reference tables, first against the shipped resource files and then
 * against altered copies of them in a temporary folder. A test builds a TReferenzTabellen, hands
 * LoadReferenceTables a pair of folders and a set of message handlers, and then reads the returned
 * text, the recorded messages and the tables themselves. The helpers at the top supply the
 * disposable folder, the recording handlers and a reader for one column. Table cursors are shared
 * state: locating a row or walking a table moves the position that later field reads use, and
 * moving the master table changes which detail rows are visible. The last test works on
 * process-wide hooks and puts them back before it ends.
 */
#include "model/Referenztabellen.h"

#include "model/datenmodul.h"

#include "platform/db/CsvStream.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// File names are appended to this path directly, so the macro has to expand to a folder ending in
// a separator.
const QString kShipped = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);

// A copy of the shipped reference files in a folder of the test's own, so that single files can
// be taken away or replaced.
class TResourceCopy {
public:
    TResourceCopy()
    {
        // Both paths end in a slash because the accessors below join folder and name by plain
        // concatenation.
        m_res = m_root.path() + QStringLiteral("/res/");
        m_user = m_root.path() + QStringLiteral("/user/");
        // Just the resource folder is created. The user folder stays absent until a save or a test
        // makes it, so loading is also exercised without one.
        QDir().mkpath(m_res);
        // The copy list comes from ReferenzDateien, so a newly registered file is copied without a
        // change here. The check in the loop is an EXPECT because a gtest ASSERT returns from its
        // function and does not compile in a constructor.
        for (const TReferenzDatei& datei : ReferenzDateien())
            EXPECT_TRUE(QFile::copy(kShipped + datei.FileName, m_res + datei.FileName)) << datei.FileName.toStdString();
    }
    TReferenzOrdner Ordner() const { return TReferenzOrdner{m_res, m_user}; }
    QString Res(const QString& name) const { return m_res + name; }
    QString User(const QString& name) const { return m_user + name; }
    // A failing ASSERT leaves this helper but not the test that called it; the test is marked as
    // failed and runs on.
    void Remove(const QString& name) { ASSERT_TRUE(QFile::remove(m_res + name)); }
    void Write(const QString& name, const QByteArray& bytes)
    {
        // The result is ignored on purpose of the call: Write serves for replacing a copied file
        // as well as for adding a name that does not exist yet.
        QFile::remove(m_res + name);
        QFile f(m_res + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file object closes at the end of this method, which flushes the bytes, so a load
        // right after Write sees the full content.
        f.write(bytes);
    }

private:
    // Deletes the folder with its content on destruction, so the paths handed out are valid only
    // as long as this object lives. It also makes the class non-copyable.
    QTemporaryDir m_root;
    QString m_res, m_user;
};

// Collects the texts per handler, so a test can tell a message that terminates from one that ends
// the program after being shown. A message that reaches neither list can still be the return value
// of the load.
struct TRecorded {
    QStringList terminated, endedAfterMessage;
    TReferenzMeldungen Meldungen()
    {
        // Both lambdas capture this, so the recorder has to outlive every use of the handlers it
        // returned and must stay at the same address.
        return TReferenzMeldungen{[this](const QString& t) { terminated << t; },
                                  [this](const QString& t) { endedAfterMessage << t; }};
    }
};

// Reads one field of the visible rows as text, in the order of the active index. Filters and
// master links apply, so for a detail table the result depends on the current master row. The
// cursor is left at the end of the table; locate again before reading fields.
QStringList Column(TMemTable& table, const QString& field)
{
    QStringList values;
    for (table.First(); !table.Eof(); table.Next())
        values << table.FieldByName(field).AsString();
    return values;
}

} // namespace

TEST(Referenztabellen, EveryShippedFileLoadsWithItsIndexesTwinsAndLinks)
{
    TReferenzTabellen t;
    TRecorded rec;
    // The empty user folder means that the shipped files are the source here, and an empty return
    // value means that nothing was reported missing.
    const QString message = LoadReferenceTables(t, TReferenzOrdner{kShipped, QString()}, rec.Meldungen());
    EXPECT_EQ(message, QString());
    EXPECT_TRUE(rec.terminated.isEmpty());
    EXPECT_TRUE(rec.endedAfterMessage.isEmpty());

    // Pins the number of registered files, so that adding or dropping one has to be acknowledged
    // here. ASSERT stops the test before the loop works on an unexpected list.
    ASSERT_EQ(ReferenzDateien().size(), 30u);
    for (const TReferenzDatei& datei : ReferenzDateien()) {
        // The list entry holds a pointer to a member of TReferenzTabellen, which has to be bound
        // to the instance t to reach its table.
        TMemTable& table = t.*datei.Table;
        EXPECT_TRUE(table.Active()) << datei.FileName.toStdString();
        // Every file carries exactly the columns the program defines, in their order.
        QFile file(kShipped + datei.FileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Reduces the header line to bare names: trimming drops the line end and the quotes are
        // removed, so "Nr.","SortOrder" becomes Nr.,SortOrder. That form can be compared with the
        // joined field names, which makes a swapped column fail as well as a missing one.
        const QString header = QString::fromLatin1(file.readLine()).trimmed().remove(QLatin1Char('"'));
        QStringList names;
        for (int i = 0; i < table.FieldCount(); ++i)
            names << table.Fields(i).FieldName();
        EXPECT_EQ(header, names.join(QLatin1Char(','))) << datei.FileName.toStdString();
    }

    // An empty index skips the check of the index name, and a row count of -1 skips the count; the
    // order is compared for each entry. A count of 0 is a real expectation: the table has to be
    // there without rows.
    struct TExpected {
        TMemTable* table;
        QString index;
        QStringList order;
        int rows;
    };
    const std::vector<TExpected> expected{
        {&t.BauteilTypTabelle, {}, {QStringLiteral("SortOrder")}, 30},
        {&t.FensterTypTabelle, QStringLiteral("Nr"), {QStringLiteral("Nr")}, 9},
        {&t.BSTTypTabelle, QStringLiteral("Nr"), {QStringLiteral("Nr")}, 13},
        {&t.KGTabelle, QStringLiteral("Nr"), {QStringLiteral("Nr")}, -1},
        {&t.EnergieInputTabelle2, QStringLiteral("EnergieInputTabelleIndexTabstop"), {QStringLiteral("TabStop")}, -1},
        {&t.AnlagenDetailTabelle, QStringLiteral("Typ;Funktion;SubTyp"),
         {QStringLiteral("Typ"), QStringLiteral("Funktion"), QStringLiteral("SubTyp")}, -1},
        {&t.VarTabelle, QStringLiteral("VNam"), {QStringLiteral("Name")}, 444},
        {&t.GrafikwerteTabelle, QStringLiteral("Name"), {QStringLiteral("Bezeichnung")}, 174},
        {&t.AusrichtungsTabelle, QStringLiteral("Ausrichtung"), {QStringLiteral("Ausrichtung")}, 10},
        {&t.AusrichtungsTabelle2, QStringLiteral("Ausrichtung"), {QStringLiteral("Ausrichtung")}, 8},
        {&t.KlimaTabelle, QStringLiteral("PLZ"), {QStringLiteral("PLZ"), QStringLiteral("VonDatum")}, 0},
        {&t.NWGTypTabelleGEG, QStringLiteral("ID"), {QStringLiteral("ID")}, 53},
        {&t.ETRTabelle, QStringLiteral("ID"), {QStringLiteral("ID")}, 22},
        {&t.tblUserProfiles, QStringLiteral("Name"), {QStringLiteral("strName")}, 45},
        {&t.QNGMaterialLookup, QStringLiteral("Code"), {QStringLiteral("Code")}, 0},
        {&t.FcTabelle, {}, {QStringLiteral("Nr")}, 10},
        {&t.WPDataDefaultTable, QStringLiteral("WPType"), {QStringLiteral("WPType")}, 3},
    };
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.table->Name().toStdString());
        if (!e.index.isEmpty()) {
            EXPECT_EQ(e.table->IndexName(), e.index);
        }
        // Compared apart from the name because an index name need not tell its fields: the one
        // called PLZ sorts by PLZ and then by VonDatum.
        EXPECT_EQ(e.table->IndexFieldNames(), e.order);
        if (e.rows >= 0) {
            EXPECT_EQ(e.table->RecordCount(), e.rows);
        }
    }
    // These indexes exist beside the active one; BauteilTypTabelle, for instance, is listed by
    // SortOrder yet also has an index Nr.
    EXPECT_TRUE(t.BauteilTypTabelle.HasIndex(QStringLiteral("Nr")));
    EXPECT_TRUE(t.FcTabelle.HasIndex(QStringLiteral("ID")));
    EXPECT_TRUE(t.EnergieInputTabelle2.HasIndex(QStringLiteral("EnergieInputTabelleIndexDataPage")));

    // Twins share the rows of their table; the second proof view shows only the cases of group 7.
    EXPECT_TRUE(t.BTNachweisLookup.Active());
    EXPECT_EQ(t.BTNachweisLookup.RecordCount(), t.Bauteilnachweis13Tabelle.RecordCount());
    // Without this guard an empty view would pass the loop below without checking a single row.
    // The comparison after it shows that the view really leaves rows out.
    ASSERT_GT(t.Bauteilnachweis13Tabelle2.RecordCount(), 0);
    EXPECT_LT(t.Bauteilnachweis13Tabelle2.RecordCount(), t.Bauteilnachweis13Tabelle.RecordCount());
    for (t.Bauteilnachweis13Tabelle2.First(); !t.Bauteilnachweis13Tabelle2.Eof(); t.Bauteilnachweis13Tabelle2.Next())
        EXPECT_EQ(t.Bauteilnachweis13Tabelle2.FieldByName(QStringLiteral("Typ")).AsInteger(), 7);
    EXPECT_EQ(t.FcLookup.RecordCount(), 10);
    // Compares addresses: both detail tables must hang on the Anlagen2Tabelle of this same
    // instance, not on an equal table elsewhere.
    EXPECT_EQ(t.EnergieInputTabelle2.MasterSource(), &t.Anlagen2Tabelle);
    EXPECT_EQ(t.AnlagenDetailTabelle.MasterSource(), &t.Anlagen2Tabelle);
}

TEST(Referenztabellen, ShippedContentThatOtherPartsRelyOn)
{
    TReferenzTabellen t;
    TRecorded rec;
    LoadReferenceTables(t, TReferenzOrdner{kShipped, QString()}, rec.Meldungen());

    // Component types named by the kernel transfer and the geometry assistant, with the surface
    // resistances of their heat-flow direction and boundary.
    struct TTyp {
        int nr;
        const char* name;
        double rsi, rse;
    };
    for (const TTyp& typ : {TTyp{1, "Außenwand", 0.13, 0.04}, TTyp{3, "Außenwand im Erdreich", 0.13, 0.0},
                            TTyp{4, "Dach gegen Außenluft", 0.10, 0.04}, TTyp{10, "Keller-Bodenplatte", 0.17, 0.0},
                            TTyp{11, "Decke gegen Außenluft unten", 0.17, 0.04}, TTyp{12, "Decke gegen Außenluft oben", 0.10, 0.04},
                            TTyp{15, "Kellerdecke", 0.17, 0.17}, TTyp{16, "Decke gegen kalten Dachraum", 0.10, 0.10},
                            TTyp{19, "Bodenplatte ohne Keller", 0.17, 0.0}, TTyp{25, "Bodenplatte aufgeständert", 0.17, 0.0},
                            TTyp{6, "Innenwand", 0.13, 0.13}, TTyp{27, "Hallentor", 0.13, 0.04}}) {
        SCOPED_TRACE(typ.nr);
        // Locate moves the cursor to the row, and the three reads below depend on it. ASSERT ends
        // the test on a missing number, since the reads would otherwise compare some other row.
        ASSERT_TRUE(t.BauteilTypTabelle.Locate(QStringLiteral("Nr."), typ.nr));
        // The names are narrow literals with umlauts, so they are decoded as UTF-8, whereas the
        // table text comes from an ANSI file. Equality therefore also proves the decoding of the
        // file.
        EXPECT_EQ(t.BauteilTypTabelle.FieldByName(QStringLiteral("Bauteiltyp")).AsString(), QString::fromUtf8(typ.name));
        EXPECT_DOUBLE_EQ(t.BauteilTypTabelle.FieldByName(QStringLiteral("Innen")).AsFloat(), typ.rsi);
        EXPECT_DOUBLE_EQ(t.BauteilTypTabelle.FieldByName(QStringLiteral("Aussen")).AsFloat(), typ.rse);
    }
    ASSERT_TRUE(t.BauteilTypTabelle.Locate(QStringLiteral("Nr."), 1));
    EXPECT_DOUBLE_EQ(t.BauteilTypTabelle.FieldByName(QStringLiteral("RefUWert")).AsFloat(), 0.28);

    // Material category 5 is insulation; the hatches cover 0 to 12.
    ASSERT_TRUE(t.BSTTypTabelle.Locate(QStringLiteral("Nr"), 5));
    EXPECT_EQ(t.BSTTypTabelle.FieldByName(QStringLiteral("Typ")).AsString(), QStringLiteral("Wärmedämmstoffe"));

    // Orientation codes of the overview, read from an ANSI file.
    EXPECT_EQ(Column(t.AusrichtungsTabelle, QStringLiteral("Bezeichnung")),
              (QStringList{QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("SO"), QStringLiteral("SW"),
                           QStringLiteral("O"), QStringLiteral("W"), QStringLiteral("NW"), QStringLiteral("NO"),
                           QStringLiteral("N"), QStringLiteral("–")}));

    // Zones store the profile keys; the residential ones are fixed.
    ASSERT_TRUE(t.tblUserProfiles.Locate(QStringLiteral("strObjectID"), QStringLiteral("w01_ResidentialBuilding_EFH")));
    EXPECT_EQ(t.tblUserProfiles.FieldByName(QStringLiteral("enumGEG")).AsInteger(), 44);
    EXPECT_FALSE(t.tblUserProfiles.FieldByName(QStringLiteral("IsNWG")).AsBoolean());
    // Walks the whole table because the limit of 50 characters holds for each key, not just for
    // the one located above.
    for (t.tblUserProfiles.First(); !t.tblUserProfiles.Eof(); t.tblUserProfiles.Next())
        EXPECT_LE(t.tblUserProfiles.FieldByName(QStringLiteral("strObjectID")).AsString().size(), 50);
}

TEST(Referenztabellen, MissingFilesGiveTheirMessageAndConsequence)
{
    // Holds the files to take away, the texts expected at each of the two handlers, and the single
    // text the load returns.
    struct TCase {
        QStringList missing;
        QStringList terminated;
        QStringList endedAfterMessage;
        QString reported;
    };
    const QString typ = QStringLiteral("Schwerer Fehler! Die Bauteil-Typ-Datenbank fehlt.");
    const QString btn = QStringLiteral("Schwerer Fehler! Die Bauteilnachweis13-Datenbank fehlt.");
    const QString fc = QStringLiteral("Schwerer Fehler! Die Fc-Datenbank fehlt.");
    const QString wp = QStringLiteral("Schwerer Fehler! Die WP-Default-Tabelle fehlt.");
    const QString klima = QStringLiteral("Schwerer Fehler! Die Klimafaktoren-Datenbank fehlt.");
    // The cases separate the consequences. A missing WPDefault.adb calls neither handler and shows
    // up in the return value alone. With Klima.adb and fc.adb both gone, the climate text goes to
    // the terminating handler while the returned text is the one for fc.adb, so the return value
    // does not list all failures.
    const std::vector<TCase> cases{
        {{QStringLiteral("Typ.adb")}, {typ}, {}, typ},
        {{QStringLiteral("WPDefault.adb")}, {}, {}, wp},
        {{QStringLiteral("QNGETR.adb"), QStringLiteral("fc.adb")}, {}, {}, fc},
        {{QStringLiteral("btn13.adb")}, {}, {btn}, btn},
        {{QStringLiteral("Klima.adb"), QStringLiteral("fc.adb")}, {klima}, {}, fc},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.missing.join(QLatin1Char(' ')).toStdString());
        // A fresh copy per case, because Remove changes the folder and a file missing from one
        // case must not leak into the next.
        TResourceCopy res;
        for (const QString& name : c.missing)
            res.Remove(name);
        TReferenzTabellen t;
        TRecorded rec;
        EXPECT_EQ(LoadReferenceTables(t, res.Ordner(), rec.Meldungen()), c.reported);
        EXPECT_EQ(rec.terminated, c.terminated);
        EXPECT_EQ(rec.endedAfterMessage, c.endedAfterMessage);
        // The files after a missing one are loaded all the same.
        EXPECT_EQ(t.ETRTabelle.RecordCount(), 22);
    }

    // A file that does not parse counts as missing and leaves its table empty.
    TResourceCopy res;
    // The quote opened in the second line is never closed, so the file exists and has a plausible
    // header but cannot be parsed.
    res.Write(QStringLiteral("Typ.adb"), QByteArray("\"Nr.\",\"SortOrder\"\r\n1,\"nicht geschlossen\r\n"));
    TReferenzTabellen t;
    TRecorded rec;
    LoadReferenceTables(t, res.Ordner(), rec.Meldungen());
    EXPECT_EQ(rec.terminated, QStringList{typ});
    // The table is open although its file failed, so code that walks it finds no rows instead of a
    // closed table.
    EXPECT_TRUE(t.BauteilTypTabelle.Active());
    EXPECT_EQ(t.BauteilTypTabelle.RecordCount(), 0);
}

TEST(Referenztabellen, FileNamesAreFoundWithoutRegardToCase)
{
    TResourceCopy res;
    // The two renames cover both directions, a name turned to lower case and one turned to upper
    // case including its extension.
    ASSERT_TRUE(QFile::rename(res.Res(QStringLiteral("Klima.adb")), res.Res(QStringLiteral("klima.adb"))));
    ASSERT_TRUE(QFile::rename(res.Res(QStringLiteral("Typ.adb")), res.Res(QStringLiteral("TYP.ADB"))));
    TReferenzTabellen t;
    TRecorded rec;
    EXPECT_EQ(LoadReferenceTables(t, res.Ordner(), rec.Meldungen()), QString());
    // The row count shows that the renamed file was really read; an empty message alone would not
    // prove that.
    EXPECT_EQ(t.BauteilTypTabelle.RecordCount(), 30);
}

TEST(Referenztabellen, ComponentTypesListBySortOrderAndAreFoundByNumber)
{
    TResourceCopy res;
    // Stored by descending number while the sort order runs the other way round.
    res.Write(QStringLiteral("Typ.adb"),
              QByteArray("\"Nr.\",\"SortOrder\",\"Bauteiltyp\",\"Innen\",\"Aussen\"\r\n"
                         "3,1,\"Dritter\",0.13,0\r\n"
                         "2,3,\"Zweiter\",0.13,0.04\r\n"
                         "1,2,\"Erster\",0.13,0.04\r\n"));
    TReferenzTabellen t;
    TRecorded rec;
    LoadReferenceTables(t, res.Ordner(), rec.Meldungen());
    // Sort orders 1, 2 and 3 belong to numbers 3, 1 and 2. File order would give 3, 2, 1 and
    // number order 1, 2, 3, so just sorting by SortOrder yields this list.
    EXPECT_EQ(Column(t.BauteilTypTabelle, QStringLiteral("Nr.")),
              (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}));
    // The search goes by number while the table stays sorted by SortOrder, so Locate must not
    // depend on the active index.
    ASSERT_TRUE(t.BauteilTypTabelle.Locate(QStringLiteral("Nr."), 2));
    EXPECT_EQ(t.BauteilTypTabelle.FieldByName(QStringLiteral("Bauteiltyp")).AsString(), QStringLiteral("Zweiter"));
    // The default of the outer zone applies to columns a file lacks.
    EXPECT_EQ(t.BauteilTypTabelle.FieldByName(QStringLiteral("Zone")).AsInteger(), -1);
}

// The two details use different links: the input rows follow DataPage, the detail rows follow Typ,
// Funktion and SubTyp together. Moving the master with Locate is enough; the test calls no
// refresh.
TEST(Referenztabellen, MovingTheComponentDefinitionChangesBothDetailTables)
{
    TResourceCopy res;
    res.Write(QStringLiteral("anlagen2.adb"),
              QByteArray("\"Name\",\"Typ\",\"Funktion\",\"SubTyp\",\"DataPage\"\r\n"
                         "\"HK1\",3,6,1,\"P1\"\r\n"
                         "\"WW1\",1,6,2,\"P2\"\r\n"));
    // The rows of P1 are stored with TabStop 2 before 1, so the expected order a, b proves the
    // sorting within the linked rows.
    res.Write(QStringLiteral("anlagen2input.adb"),
              QByteArray("\"DataPage\",\"Label\",\"TabStop\"\r\n"
                         "\"P1\",\"b\",2\r\n\"P1\",\"a\",1\r\n\"P2\",\"c\",1\r\n"));
    // The row "fremd" has the key 3, 6, 2. It shares Typ and Funktion with HK1 (3, 6, 1) and
    // Funktion and SubTyp with WW1 (1, 6, 2), so it would appear under one of them if a field of
    // the link were ignored.
    res.Write(QStringLiteral("anlagen2detail.adb"),
              QByteArray("\"Typ\",\"Funktion\",\"SubTyp\",\"WNr\",\"Text\"\r\n"
                         "3,6,1,1,\"Nennleistung\"\r\n3,6,1,2,\"Wirkungsgrad\"\r\n"
                         "1,6,2,1,\"Speichervolumen\"\r\n3,6,2,1,\"fremd\"\r\n"));
    TReferenzTabellen t;
    TRecorded rec;
    LoadReferenceTables(t, res.Ordner(), rec.Meldungen());

    ASSERT_TRUE(t.Anlagen2Tabelle.Locate(QStringLiteral("Name"), QStringLiteral("HK1")));
    EXPECT_EQ(Column(t.EnergieInputTabelle2, QStringLiteral("Label")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(Column(t.AnlagenDetailTabelle, QStringLiteral("Text")),
              (QStringList{QStringLiteral("Nennleistung"), QStringLiteral("Wirkungsgrad")}));

    // Now the key is 1, 6, 2 and the page P2, so one row is left in each detail table and nothing
    // of HK1 may remain visible.
    ASSERT_TRUE(t.Anlagen2Tabelle.Locate(QStringLiteral("Name"), QStringLiteral("WW1")));
    EXPECT_EQ(Column(t.EnergieInputTabelle2, QStringLiteral("Label")), QStringList{QStringLiteral("c")});
    EXPECT_EQ(Column(t.AnlagenDetailTabelle, QStringLiteral("Text")), QStringList{QStringLiteral("Speichervolumen")});
}

TEST(Referenztabellen, WrittenClimateFactorsLoadBackFromTheUserFolder)
{
    TResourceCopy res;
    // Runs at once and keeps the bytes from before the save, to be compared at the end of the
    // test. The file is closed again when the lambda returns.
    const QByteArray shipped = [&] {
        QFile f(res.Res(QStringLiteral("Klima.adb")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    TMemTable import;
    import.SetFields(TReferenzTabellen::Schema(QStringLiteral("KlimaTabelle")));
    import.Open();
    struct TRow {
        int plz;
        const char* von;
        double faktor;
    };
    // Entered out of order, with the earlier of the two 1067 rows last, so that the sorted result
    // after loading cannot stem from the order of entry.
    for (const TRow& r : {TRow{1067, "2101", 1.07}, TRow{99998, "2207", 0.985}, TRow{1067, "2001", 1.125}}) {
        import.Append();
        import.FieldByName(QStringLiteral("PLZ")).SetAsInteger(r.plz);
        import.FieldByName(QStringLiteral("VonDatum")).SetAsString(QString::fromLatin1(r.von));
        import.FieldByName(QStringLiteral("Faktor")).SetAsFloat(r.faktor);
        import.Post();
    }
    // The user folder does not exist at this point, since TResourceCopy leaves it out, so the save
    // has to provide it for the file to appear.
    SaveKlimaTabelle(import, res.Ordner());
    EXPECT_TRUE(QFile::exists(res.User(QStringLiteral("Klima.adb"))));
    // Once a copy exists in the user folder, the path lookup has to name it and not the one in the
    // resource folder.
    EXPECT_EQ(KlimaDateiPfad(res.Ordner()), res.User(QStringLiteral("Klima.adb")));

    TReferenzTabellen t;
    TRecorded rec;
    EXPECT_EQ(LoadReferenceTables(t, res.Ordner(), rec.Meldungen()), QString());
    // The import order was 1067, 99998, 1067. PLZ is the first sort field and VonDatum the second,
    // which puts 2001 before 2101 within 1067.
    EXPECT_EQ(Column(t.KlimaTabelle, QStringLiteral("PLZ")),
              (QStringList{QStringLiteral("1067"), QStringLiteral("1067"), QStringLiteral("99998")}));
    EXPECT_EQ(Column(t.KlimaTabelle, QStringLiteral("VonDatum")),
              (QStringList{QStringLiteral("2001"), QStringLiteral("2101"), QStringLiteral("2207")}));
    // For a search over several fields the values stand in the order of the names, here the PLZ as
    // a number and the date as text.
    ASSERT_TRUE(t.KlimaTabelle.Locate(QStringLiteral("PLZ;VonDatum"), QVariantList{99998, QStringLiteral("2207")}));
    EXPECT_DOUBLE_EQ(t.KlimaTabelle.FieldByName(QStringLiteral("Faktor")).AsFloat(), 0.985);

    // The cost benchmarks converted by the cost window are read from the user's folder as well.
    QDir().mkpath(res.User(QString()));
    {
        // The inner block closes the file, and so flushes it, before the next load reads it.
        QFile kosten(res.User(QStringLiteral("Kosten.adb")));
        ASSERT_TRUE(kosten.open(QIODevice::WriteOnly));
        kosten.write("\"Nummer\",\"Text\",\"mittel\"\r\n33501,\"Wärmedämmverbundsystem\",119\r\n");
    }
    TReferenzTabellen t2;
    LoadReferenceTables(t2, res.Ordner(), rec.Meldungen());
    EXPECT_EQ(t2.KostenTabelle.RecordCount(), 1);
    // The climate file saved earlier is still picked up, so several user files work side by side
    // in one load.
    EXPECT_EQ(t2.KlimaTabelle.RecordCount(), 3);

    // The resource folder is never written.
    QFile f(res.Res(QStringLiteral("Klima.adb")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), shipped);
}

TEST(Referenztabellen, EnergyCarrierArrayHoldsTheShippedFactors)
{
    TReferenzTabellen t;
    TRecorded rec;
    LoadReferenceTables(t, TReferenzOrdner{kShipped, QString()}, rec.Meldungen());
    TEnergietraegerFeld feld;
    FillEnergietraeger(t.ETRTabelle, feld);
    // Entries are addressed by the ID itself, so the 22 IDs from 1 to 22 need 23 places. Index 0
    // belongs to no row checked here.
    ASSERT_EQ(feld.size(), 23u);
    for (int id = 1; id <= 22; ++id)
        EXPECT_FALSE(feld[std::size_t(id)].Bezeichung.isEmpty()) << id;

    struct TETR {
        int id;
        const char* name;
        double fp, fHsHi;
        int co2;
    };
    for (const TETR& e : {TETR{1, "Heizöl EL", 1.1, 1.06, 310}, TETR{2, "Erdgas H", 1.1, 1.11, 240},
                          TETR{5, "Braunkohle", 1.2, 1.07, 430}, TETR{6, "Nah-/Fernwärme aus KWK, fossil", 0.7, 1.0, 180},
                          TETR{10, "Strom", 1.8, 1.0, 560}, TETR{12, "Holzpellets", 0.2, 1.08, 20},
                          TETR{17, "Strom, gebäudenah erneuerbar erzeugt", 0.0, 1.0, 0}}) {
        SCOPED_TRACE(e.id);
        const TEnergietraeger& entry = feld[std::size_t(e.id)];
        EXPECT_EQ(entry.Bezeichung, QString::fromUtf8(e.name));
        EXPECT_DOUBLE_EQ(entry.fp_Netz, e.fp);
        EXPECT_DOUBLE_EQ(entry.fHsHi, e.fHsHi);
        EXPECT_EQ(entry.Emis_CO2_Netz, e.co2);
    }
    EXPECT_EQ(feld[2].Einheit, QStringLiteral("m³"));
    EXPECT_DOUBLE_EQ(feld[1].Hi, 10.0);

    // An empty table leaves every entry empty, also the ones filled before.
    TMemTable leer;
    // Taking the schema of ETRTabelle gives the empty table the same fields as the real one, so
    // the fill differs by the missing rows alone.
    leer.SetFields(TReferenzTabellen::Schema(QStringLiteral("ETRTabelle")));
    leer.Open();
    // The filled array is reused on purpose of the check: entry 10 held "Strom" with 1.8 before
    // and has to be empty with 0.0 afterwards. A fill that merely wrote the rows it found would
    // keep the old values.
    FillEnergietraeger(leer, feld);
    EXPECT_TRUE(feld[10].Bezeichung.isEmpty());
    EXPECT_DOUBLE_EQ(feld[10].fp_Netz, 0.0);
}

TEST(Referenztabellen, ReadOnlyTablesRefuseEdits)
{
    TReferenzTabellen t;
    TRecorded rec;
    LoadReferenceTables(t, TReferenzOrdner{kShipped, QString()}, rec.Meldungen());
    // Covers twins such as FcLookup besides the loaded tables, because read-only has to hold for
    // each view of the rows.
    for (TMemTable* table : {&t.BauteilTypTabelle, &t.ETRTabelle, &t.FcLookup, &t.BTNachweisLookup, &t.KlimaTabelle}) {
        SCOPED_TRACE(table->Name().toStdString());
        EXPECT_TRUE(table->ReadOnly());
        EXPECT_THROW(table->Edit(), EDatabaseError);
        EXPECT_THROW(table->Append(), EDatabaseError);
        // A refused Edit or Append must leave the table browsing; a table stuck in an edit state
        // would disturb later navigation.
        EXPECT_EQ(table->State(), dsBrowse);
    }
    // The user profiles and heat-pump default sets may be changed in memory.
    for (TMemTable* table : {&t.tblUserProfiles, &t.WPDataDefaultTable}) {
        SCOPED_TRACE(table->Name().toStdString());
        EXPECT_FALSE(table->ReadOnly());
        // Edit would throw on a read-only table, as shown above. Cancel ends the edit without
        // changing the row.
        table->Edit();
        table->Cancel();
    }
}

TEST(Referenztabellen, TheCatalogueModuleOwnsTheReferenceTablesAndTheThreadStepsFillTheArray)
{
    TData data;
    TRecorded rec;
    TEnergietraegerFeld feld;
    // The module itself is passed as the holder of the tables, and one call both loads them and
    // fills the array, which the other tests do in two steps.
    EXPECT_EQ(InitReferenzdaten(data, TReferenzOrdner{kShipped, QString()}, rec.Meldungen(), feld), QString());
    // Loading the reference tables must not make the module count as open.
    EXPECT_FALSE(data.IsOpen());
    EXPECT_EQ(data.ETRTabelle.RecordCount(), 22);
    EXPECT_EQ(feld[13].Bezeichung, QStringLiteral("Erdgas L"));
}

TEST(Referenztabellen, WithoutHandlersAFatalFileTerminatesAndTheProofFileEndsAfterAPlainBox)
{
    TResourceCopy res;
    res.Remove(QStringLiteral("etr.adb"));
    res.Remove(QStringLiteral("btn13.adb"));
    QStringList terminated;
    // The sink is process-wide and captures a local list by reference, so it has to be taken out
    // again before the test returns. It records the text and returns, which lets the load run on
    // to the other missing file.
    SetTerminateSink([&](const QString& text) { terminated << text; });
    // Clears a request left by an earlier test, so that the flag checked at the end can only come
    // from this load.
    ResetProgramEndRequest();
    TScriptedPrompt prompt;
    {
        // Routes message boxes to the scripted prompt for the length of this block, so no real
        // dialog waits for a user.
        TPromptScope scope(&prompt);
        TReferenzTabellen t;
        EXPECT_EQ(LoadReferenceTables(t, res.Ordner(), TReferenzMeldungen{}),
                  QStringLiteral("Schwerer Fehler! Die Energieträger-Datenbank fehlt."));
    }
    SetTerminateSink({});
    // The proof file's text must be absent here: it takes the other way, through a box and a
    // request to end the program.
    EXPECT_EQ(terminated, QStringList{QStringLiteral("Schwerer Fehler! Die Energieträger-Datenbank fehlt.")});
    EXPECT_EQ(prompt.AskedTexts(), QStringList{QStringLiteral("Schwerer Fehler! Die Bauteilnachweis13-Datenbank fehlt.")});
    EXPECT_TRUE(ProgramEndRequested());
    // The request is global too and would otherwise still be set for tests that run later in the
    // same process.
    ResetProgramEndRequest();
}
