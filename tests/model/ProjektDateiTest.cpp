/*
 * Tests the project file from end to end: a sample document is written as a ZIP archive of XML,
 * INI, CSV and picture members, often altered in memory, and read back into a second document.
 * Further tests go through OpenProjekt, Save, SaveAs, ReOpen and the close question with real
 * files in a temporary folder. Questions and dialogs are scripted, so an answer has to be queued
 * before the call that asks. The debug switch, the message sink, the write hook and the step hook
 * are shared by the whole process, so whoever sets one has to reset it.
 */
#include "model/Backup.h"
#include "model/PrjVerInfo.h"
#include "model/datenmodul.h"
#include "model/ProjektDatei.h"
#include "platform/db/CsvStream.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/WorkerPool.h"

#include "ProjektTestSupport.h"
#include "SampleProjekt.h"

#include <QBuffer>
#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <QTemporaryDir>
#include <cmath>
#include <condition_variable>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>
#include <mutex>

namespace {

const QString V = QStringLiteral("VARIANTEN");

// A member that is absent fails the running test but still returns empty bytes, so the caller
// continues and may report follow-up failures.
QByteArray ReadMember(const QByteArray& archive, const QString& name)
{
    TZipReader zip = TZipReader::FromBytes(archive);
    QByteArray bytes;
    EXPECT_TRUE(zip.Read(name, bytes)) << name.toStdString();
    return bytes;
}

// The archive with some members replaced or dropped, order kept; new members at the end.
QByteArray Rewrite(const QByteArray& archive, const std::map<QString, QByteArray>& replace, const QStringList& drop = {})
{
    TZipReader in = TZipReader::FromBytes(archive);
    TZipWriter out;
    // Holds the replacements not used yet. A name that matches no member therefore does not get
    // lost: it is appended as a new member, which the tests use to add strange members such as
    // "Notiz.txt".
    std::map<QString, QByteArray> rest = replace;
    for (const QString& name : in.Names()) {
        if (drop.contains(name))
            continue;
        QByteArray bytes;
        in.Read(name, bytes);
        if (auto it = rest.find(name); it != rest.end()) {
            bytes = it->second;
            rest.erase(it);
        }
        out.Add(name, bytes);
    }
    // The leftovers come out in the sorted order of the map, after the members that kept their
    // place.
    for (const auto& [name, bytes] : rest)
        out.Add(name, bytes);
    return out.Finish();
}

// Lets a test pass today's tables off as a file of another version or kind. Apart from these two
// fields the record has its defaults, so the project's name and dates are gone from the altered
// archive.
QByteArray VerInfoXml(std::int32_t version, TPrjMode mode)
{
    TPrjVerInfo info;
    info.Version = version;
    info.Mode = mode;
    return WritePrjVerInfoXml(info);
}

// The line of a member's text whose row has the identity (the first column), counted from 1.
int LineOfId(const QByteArray& member, int id)
{
    const QList<QByteArray> lines = member.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QByteArray::number(id) + ','))
            return int(i) + 1;
    ADD_FAILURE() << "no row " << id;
    return 0;
}

// A short write counts as a failure, not just a file that cannot be opened, so a fixture cut off
// halfway cannot pass for a prepared one.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one look the same here; a test that cares about the difference has
// to check existence itself.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every stored row of a table as text, calculated columns left out, sorted: a file keeps the
// rows of a table, not their natural order.
std::vector<std::string> RowTexts(const TMemTable& table, bool realZonesOnly = false)
{
    std::vector<std::string> rows;
    const TFieldDefs& fields = table.Store().Fields();
    // Goes through the stored rows and not through First and Next, so the table's cursor stays
    // where a test has put it.
    for (const TRowRef& row : table.Store().AllRows()) {
        // Rows below FirstRealZoneID are the pseudo-zones. They do not come from the file, so a
        // comparison of what two files hold can leave them out.
        if (realZonesOnly && row.AsInteger(fields.IndexOf(QStringLiteral("ID"))) < FirstRealZoneID)
            continue;
        QStringList values;
        for (int i = 0; i < fields.Count(); ++i)
            if (!fields[i].calculated) {
                // A null gets a text of its own; otherwise it would compare equal to an empty
                // string and a value lost on the way through the file would not show.
                const QVariant& v = row.StoredValue(i);
                values.append(v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
        rows.push_back(values.join(QLatin1Char('|')).toStdString());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Compares two documents table by table: the project tables once, then the master tables of each
// variant named by the caller. Only the variants listed are looked at, so a surplus variant in b
// goes unnoticed here.
void ExpectSameTables(TProjektDokument& a, TProjektDokument& b, const QList<int>& variants)
{
    TPrjTables& pa = *a.PTabellen;
    TPrjTables& pb = *b.PTabellen;
    const std::pair<TMemTable*, TMemTable*> projectLevel[] = {
        {&pa.ProjektTabelle, &pb.ProjektTabelle},     {&pa.ProjektTabelle2, &pb.ProjektTabelle2},
        {&pa.VariantenTabelle, &pb.VariantenTabelle}, {&pa.BerichtTabelle, &pb.BerichtTabelle},
        {&pa.EAWArchivTabelle, &pb.EAWArchivTabelle}, {&pa.ProjektBST, &pb.ProjektBST}};
    for (const auto& [x, y] : projectLevel)
        EXPECT_EQ(RowTexts(*x), RowTexts(*y)) << x->Name().toStdString();
    for (int n : variants) {
        // A missing set ends this function before the pointer is used. It does not end the calling
        // test, which goes on with its next statement.
        ASSERT_TRUE(b.PrjTabellen[std::size_t(n)]) << n;
        const QList<TMemTable*> ta = a.PrjTabellen[std::size_t(n)]->MasterTables();
        const QList<TMemTable*> tb = b.PrjTabellen[std::size_t(n)]->MasterTables();
        // The tables are paired by position, which holds because both sets return their tables in
        // the same order.
        for (qsizetype i = 0; i < ta.size(); ++i) {
            if (ta[i]->Name() == QLatin1String("QNGMaterials"))
                continue;
            EXPECT_EQ(RowTexts(*ta[i]), RowTexts(*tb[i])) << ta[i]->Name().toStdString() << " of variant " << n;
        }
    }
}

// Gives each test its own folder, its own scripted answers and a recorded progress display. Sample
// produces a filled document, Read a document loaded from bytes; both hand the ownership to the
// test.
class ProjektDateiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // In debug mode the program skips its questions, so a switch left on would make the prompt
        // checks fail.
        Settings().SetSwitchDebug(false);
    }
    void TearDown() override
    {
        Settings().SetSwitchDebug(false);
        // The hook is static and would otherwise make saves in later tests fail as well, also when
        // a test ends early on a failed assertion.
        TProjektDatei::SetWriteBytes(nullptr);
    }
    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // The number beside each name is the index of the variant's table set, while the position in
    // the list is the order shown to the user; the two may differ.
    std::unique_ptr<TProjektDokument> Sample(TPrjMode mode, const QList<QPair<QString, int>>& variants)
    {
        auto doc = std::make_unique<TProjektDokument>(mode, AppPaths().TempDir, QString());
        FillSampleProjekt(*doc, variants);
        return doc;
    }

    // A document read from the bytes of a file.
    std::unique_ptr<TProjektDokument> Read(TPrjMode mode, const QByteArray& bytes)
    {
        auto doc = std::make_unique<TProjektDokument>(mode, AppPaths().TempDir, QString());
        // The TProjektDatei is a temporary that ends with this statement; what it read stays in
        // the document. An exception passes through to the test and the half-read document is
        // released.
        TProjektDatei(*doc).LoadProjektZipBytes(bytes);
        return doc;
    }

    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TScriptedProgress progress;
    // Takes the addresses of prompt and progress, so it has to be declared after them: it is then
    // constructed last and destroyed first.
    TPromptScope scope{&prompt, &progress};
};

// The numbers 0, 3, 1 are neither ascending nor without a gap. A writer that sorted by number, or
// a reader that counted positions, would give a different result, and set 2 has to stay empty.
const QList<QPair<QString, int>> ThreeVariants = {
    {QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Dämmung Dach"), 3}, {QStringLiteral("Fenster neu"), 1}};

} // namespace

TEST_F(ProjektDateiTest, MembersFollowTheFormatOrderWithVariantsInListOrder)
{
    auto doc = Sample(prjWG, ThreeVariants);
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
    QStringList expected = {"PrjVerInfo.xml", "SortInfo.xml", "Project.ini",  "Options.xml",    "Report.csv",
                            "Project1.csv",   "Project2.csv", "ProjectEAW.csv", "ProjectBST.csv", "Variants.csv"};
    // The picture members are written for all 14 slots, numbered 0 to 13, whether or not a test
    // has put a picture there.
    for (int i = 0; i < 14; ++i)
        expected.append(QStringLiteral("Image%1.jpg").arg(i));
    // For each variant all its members come together before the next variant begins, and the
    // variants follow the list, so the files of number 3 stand before those of number 1.
    for (int n : {0, 3, 1})
        for (const char* base : {"Elements", "Windows", "EnergySystems", "ThermalBridges", "Zones", "SoWSRooms",
                                 "Constructions", "Fenestrations", "QNG", "QNGF"})
            expected.append(QString::fromLatin1(base) + QString::number(n) + QStringLiteral(".csv"));
    expected += QStringList{"ZoneTree.ini",         "ElementsGrid.ini",       "ConstructionsGrid.ini", "WindowsGrid.ini",
                            "FenestrationsGrid.ini", "ThermalBridgesGrid.ini", "SoWSRoomsGrid.ini",     "RoomsGrid.ini"};
    EXPECT_EQ(TZipReader::FromBytes(archive).Names(), expected);

    auto nwg = Sample(prjNWG, {{QStringLiteral("Stammdaten"), 0}});
    const QStringList names = TZipReader::FromBytes(TProjektDatei(*nwg).BuildProjektZIPStream()).Names();
    const qsizetype qngf = names.indexOf(QStringLiteral("QNGF0.csv"));
    ASSERT_GE(qngf, 0);
    // A non-residential project adds rooms and lighting to each variant, directly after the last
    // member that both kinds have and before the grid layouts.
    EXPECT_EQ(names.mid(qngf + 1, 3), (QStringList{"Rooms0.csv", "Lightings0.csv", "ZoneTree.ini"}));

    // The undo snapshot carries only what undo restores.
    const QStringList undo = TZipReader::FromBytes(TProjektDatei(*nwg).BuildUndoZip()).Names();
    EXPECT_EQ(undo.mid(0, 6), (QStringList{"Project.ini", "Options.xml", "Report.csv", "Project1.csv", "Project2.csv",
                                           "Variants.csv"}));
    // Six project members and twelve for the one variant: the ten that both kinds have plus rooms
    // and lightings. The version record, sort state, energy certificate table, materials, pictures
    // and layouts are not among them.
    EXPECT_EQ(undo.size(), 6 + 12);
}

TEST_F(ProjektDateiTest, WritingAndReadingKeepsTablesSortStateOptionsAndIni)
{
    auto doc = Sample(prjWG, ThreeVariants);
    // The semicolon and the umlaut are there on purpose: the one may be taken for the start of an
    // INI comment, the other depends on the text encoding.
    doc->ProjektIniFile.WriteString(QStringLiteral("Bericht"), QStringLiteral("Vorlage"), QStringLiteral("Standard; ä"));
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();

    auto back = Read(prjWG, archive);
    ExpectSameTables(*doc, *back, {0, 3, 1});
    // The sort state, options and INI text are compared separately, because the table comparison
    // covers nothing but rows.
    EXPECT_EQ(back->PrjSortInfo, doc->PrjSortInfo);
    EXPECT_EQ(WriteOptionsXml(back->Optionen), WriteOptionsXml(doc->Optionen));
    EXPECT_EQ(back->ProjektIniFile.Text(), doc->ProjektIniFile.Text());
    EXPECT_EQ(back->VariantenListe, doc->VariantenListe);
    EXPECT_EQ(back->VarIndexListe, doc->VarIndexListe);
    EXPECT_EQ(back->PrjVerInfo.Version, 2700);
    EXPECT_EQ(back->PrjVerInfo.Name, QStringLiteral("Wohnhaus Müllerstraße 5"));
    // Number 2 is the gap in the variant list, and no table set may be created for it.
    EXPECT_FALSE(back->PrjTabellen[2]);

    // The calculated window area and the pseudo-zones stay out of the file.
    const QByteArray windows = ReadMember(archive, QStringLiteral("Windows0.csv"));
    EXPECT_TRUE(windows.startsWith("\"ID\""));
    // A calculated column has no place in the file, not even in the header; its value follows from
    // the stored ones.
    EXPECT_FALSE(windows.contains("Gesamtflaeche"));
    EXPECT_FALSE(ReadMember(archive, QStringLiteral("Zones0.csv")).contains("Erdreich"));
    TMemTable& zonen = back->PrjTabellen[0]->ZonenLookup2;
    // Makes 8 rows. The pseudo-zones are created by the program and not read, so a count of 12
    // would mean that they had been written into the file too.
    EXPECT_EQ(zonen.RecordCount(), 4 + 1 + 3);  // pseudo-zones once, "Wohnbereich", three samples

    // Stored sort orders are applied; reading checks the change log.
    TMemTable& elements = back->PrjTabellen[0]->FlaechenTabelle;
    EXPECT_EQ(elements.IndexFieldNames(), QStringList{QStringLiteral("Bauteilname")});
    EXPECT_EQ(back->PrjTabellen[1]->FensterTabelle.IndexFieldNames(), QStringList{QStringLiteral("ID")});
    // Reading fills the tables through the same store that edits use, so the log has to be empty
    // afterwards, or a project just opened would look changed.
    EXPECT_TRUE(back->PrjTabellen[3]->ChangeLogOf(back->PrjTabellen[3]->FlaechenTabelle)->IsEmpty());
    EXPECT_EQ(back->PrjVerInfo.Mode, prjWG);
}

TEST_F(ProjektDateiTest, PrjVerInfoWritesGermanDatesAndReadsBack)
{
    TPrjVerInfo info;
    info.ID = QStringLiteral("P-1");
    info.Name = QStringLiteral("Schule");
    info.ErsDat = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
    info.AendDat = QDateTime(QDate(2026, 12, 24), QTime(0, 0));
    info.Version = 2700;
    info.Mode = prjNWG;
    info.MinorVersion = 4;
    info.MajorVersion = 6;
    const QByteArray xml = WritePrjVerInfoXml(info);
    EXPECT_TRUE(xml.contains("<CreationDate>04.03.2026</CreationDate>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<ModifiedDate>24.12.2026</ModifiedDate>"));
    const QStringList order = {"<ID>", "<Name>", "<Version>", "<Mode>", "<MinorVersion>", "<MajorVersion>",
                               "<CreationDate>", "<ModifiedDate>"};
    // Looks at the position of each element and its successor. A missing element fails as well in
    // most places, because indexOf gives -1 for it.
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_LT(xml.indexOf(order[i - 1].toLatin1()), xml.indexOf(order[i].toLatin1()));
    TPrjVerInfo back;
    ReadPrjVerInfoXml(xml, back);
    EXPECT_EQ(back, info);

    // A number followed by a letter, a wrong root element and a date in another notation are each
    // refused. After all three the record still equals the earlier one, so the reader stores
    // nothing before the whole document is understood.
    EXPECT_THROW(ReadPrjVerInfoXml("<PrjVerInfo><Version>27x</Version></PrjVerInfo>", back), EFileError);
    EXPECT_THROW(ReadPrjVerInfoXml("<Options/>", back), EFileError);
    EXPECT_THROW(ReadPrjVerInfoXml("<PrjVerInfo><CreationDate>2026-03-04</CreationDate></PrjVerInfo>", back), EFileError);
    EXPECT_EQ(back, info);

    // A kind this program does not know is kept as the byte the file holds (opening refuses it).
    TPrjVerInfo unknown;
    ReadPrjVerInfoXml("<PrjVerInfo><Mode>7</Mode></PrjVerInfo>", unknown);
    EXPECT_TRUE(WritePrjVerInfoXml(unknown).contains("<Mode>7</Mode>"));
}

TEST_F(ProjektDateiTest, PackedVersionRecordHasTheLegacyLayout)
{
    // Texts are stored as a length byte followed by the characters: the identity starts at 0 and
    // the name at 41. The dates are doubles at 122 and 130, the version is at 138, the kind at
    // 142, and the last number ends at byte 150, which makes 151 bytes.
    QByteArray packed(PackedPrjVerInfoSize, '\0');
    packed[0] = 3;
    packed.replace(1, 3, "A-7");
    packed[41] = 4;
    packed.replace(42, 4, "Haus");
    const double days = 45000.5;  // 15.03.2023 12:00
    // Copied with memcpy because the offset is not aligned for a double. The bytes go in the
    // machine's own order, so this test presumes a little-endian one.
    std::memcpy(packed.data() + 122, &days, 8);
    const std::int32_t version = 2650;
    std::memcpy(packed.data() + 138, &version, 4);
    packed[142] = 3;
    const std::int32_t major = 10;
    std::memcpy(packed.data() + 147, &major, 4);
    const TPrjVerInfo info = UnpackPrjVerInfo(packed);
    EXPECT_EQ(info.ID, QStringLiteral("A-7"));
    EXPECT_EQ(info.Name, QStringLiteral("Haus"));
    EXPECT_EQ(info.ErsDat, QDateTime(QDate(2023, 3, 15), QTime(12, 0)));
    // The second date was left at zero, and a zero day count means no date rather than the first
    // day of the calendar.
    EXPECT_FALSE(info.AendDat.isValid());
    EXPECT_EQ(info.Version, 2650);
    EXPECT_EQ(info.Mode, prjWG);
    EXPECT_EQ(info.MajorVersion, 10);
    // With 150 bytes the last number would lack its highest byte, so the record is refused as a
    // whole.
    EXPECT_THROW(UnpackPrjVerInfo(packed.left(150)), EFileError);
}

TEST_F(ProjektDateiTest, SortInfoRoundTripsAndDamageKeepsThePreviousState)
{
    TPrjSortInfo info;
    // The highest variant index, 29, and a table index of 11. In the XML the variant keeps its
    // number, V29, while the table counts from 1, so that index 11 becomes FieldName12.
    info[29][11] = {QStringLiteral("SortOrder"), 1};
    info[0][0] = {QStringLiteral("Bezeichnung"), 2};
    const QByteArray xml = WriteSortInfoXml(info);
    EXPECT_TRUE(xml.contains("<V29>"));
    EXPECT_TRUE(xml.contains("<FieldName12>SortOrder</FieldName12>"));
    TPrjSortInfo back;
    ReadSortInfoXml(xml, back);
    EXPECT_EQ(back, info);

    TPrjSortInfo kept = info;
    // A sort direction of 7 and a document cut off in the middle are both refused, and the state
    // passed in keeps its earlier values.
    EXPECT_THROW(ReadSortInfoXml("<SortInfo><V0><SortOrder1>7</SortOrder1></V0></SortInfo>", kept), EFileError);
    EXPECT_THROW(ReadSortInfoXml("<SortInfo><V0>", kept), EFileError);
    EXPECT_EQ(kept, info);

    // A file with a damaged or missing sort state opens with the state it had.
    auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}});
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
    // One archive lacks the member, the other has it cut off. Unlike a missing table, neither
    // stops the file from opening: the sort state affects the display and no data.
    for (const QByteArray& file : {Rewrite(archive, {}, {QStringLiteral("SortInfo.xml")}),
                                   Rewrite(archive, {{QStringLiteral("SortInfo.xml"), QByteArray("<SortInfo><V0")}})}) {
        auto back = Read(prjWG, file);
        EXPECT_EQ(back->PrjSortInfo, TPrjSortInfo());
        // The sample's stored order is by "Bauteilname"; with the state lost it must not be
        // applied, yet the six rows are all there.
        EXPECT_TRUE(back->PrjTabellen[0]->FlaechenTabelle.IndexFieldNames() != QStringList{QStringLiteral("Bauteilname")});
        EXPECT_EQ(back->PrjTabellen[0]->FlaechenTabelle.RecordCount(), 6);
    }
}

TEST_F(ProjektDateiTest, MissingMembersAndMasterDataInvestments)
{
    auto doc = Sample(prjNWG, {{QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Variante 1"), 1}});
    // A master-data element read with an investment shows none; variant 1 keeps its own.
    TMemTable& elements0 = doc->PrjTabellen[0]->FlaechenTabelle;
    // The master data are what variants are compared with, so an investment on one of their
    // elements makes no sense; the row is added directly because the check is about what reading
    // does with it.
    AddSampleRow(elements0, 500, {{QStringLiteral("ID"), 9000}, {QStringLiteral("Investition"), 120.0},
                                  {QStringLiteral("InvestMemoUsed"), true}});
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
    auto back = Read(prjNWG, archive);

    EXPECT_EQ(back->PrjTabellen[1]->RoomTabelle.RecordCount(), 1);
    TMemTable& e0 = back->PrjTabellen[0]->FlaechenTabelle;
    ASSERT_TRUE(e0.Locate(QStringLiteral("ID"), 9000));
    // The value is cleared to null and not set to 0, and the flag of its note goes with it.
    EXPECT_TRUE(e0.FieldByName(QStringLiteral("Investition")).IsNull());
    EXPECT_FALSE(e0.FieldByName(QStringLiteral("InvestMemoUsed")).AsBoolean());
    TMemTable& e1 = back->PrjTabellen[1]->FlaechenTabelle;
    e1.First();
    EXPECT_DOUBLE_EQ(e1.FieldByName(QStringLiteral("Investition")).AsFloat(), 120.0);
    EXPECT_DOUBLE_EQ(back->PrjTabellen[1]->EnergieTabelle.FieldByName(QStringLiteral("InvestitionG")).AsFloat(), 120.0);

    // A file of the current format is written with every member: one that lacks a member, or
    // whose member name a single bit damaged, is refused naming what is missing and what is
    // strange.
    const std::map<QString, QByteArray> flipped = {
        {QStringLiteral("Elemenus0.csv"), ReadMember(archive, QStringLiteral("Elements0.csv"))}};
    const struct {
        const char* name;
        QByteArray bytes;
        const char* missing;
        const char* strange;
    } damaged[] = {
        {"ohne Rooms0", Rewrite(archive, {}, {QStringLiteral("Rooms0.csv")}), "\"Rooms0.csv\"", nullptr},
        {"ohne Project1", Rewrite(archive, {}, {QStringLiteral("Project1.csv")}), "\"Project1.csv\"", nullptr},
        {"ein Bit", Rewrite(archive, flipped, {QStringLiteral("Elements0.csv")}),
         "\"Elements0.csv\"", "\"Elemenus0.csv\""},
    };
    for (const auto& c : damaged) {
        // Reading has to throw the specific refusal type; any other exception would leave the loop
        // and fail the test. The message names the missing member, and for the damaged name also
        // the one that does not belong there.
        try {
            Read(prjNWG, c.bytes);
            ADD_FAILURE() << c.name << ": opened";
        } catch (const EProjektDateiAbgelehnt& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.missing))) << c.name << e.Message().toStdString();
            if (c.strange) {
                EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.strange))) << c.name;
            }
        }
    }
    // A stray member alone is reported in the message pane; the file opens.
    QStringList pane;
    // The sink collects into a local list and is removed right after the read, before any
    // assertion can leave the test.
    SetMOutSink([&pane](int, const QString& line) { pane.append(line); });
    auto stray = Read(prjNWG, Rewrite(archive, {{QStringLiteral("Notiz.txt"), QByteArray("x")}}));
    SetMOutSink(nullptr);
    ASSERT_EQ(pane.size(), 1);
    EXPECT_TRUE(pane[0].contains(QStringLiteral("\"Notiz.txt\""))) << pane[0].toStdString();

    // Older files may lack members: their tables stay empty, zone tables with only the
    // pseudo-zones.
    const QByteArray older = Rewrite(archive, {{QStringLiteral("PrjVerInfo.xml"), VerInfoXml(2600, prjNWG)}});
    // Reading an older file asks whether to save it under a new name, so an answer has to wait
    // here even though no dialog is of interest.
    prompt.Answer(mrNo);  // not saved under a new name
    auto bare = Read(prjNWG, Rewrite(older, {}, {QStringLiteral("Zones1.csv"), QStringLiteral("Elements1.csv")}));
    EXPECT_TRUE(bare->PrjTabellen[1]->FlaechenTabelle.IsEmpty());
    EXPECT_TRUE(bare->PrjTabellen[1]->ZonenTabelle.IsEmpty());
    // The lookup table still offers the four pseudo-zones, while the table of real zones is empty.
    EXPECT_EQ(bare->PrjTabellen[1]->ZonenLookup2.RecordCount(), 4);

    // The master members are required.
    for (const char* member : {"Project.ini", "PrjVerInfo.xml", "Options.xml"})
        EXPECT_THROW(Read(prjNWG, Rewrite(archive, {}, {QString::fromLatin1(member)})), EFileError) << member;
    // Present but unreadable is treated like missing: without options the project cannot be
    // interpreted.
    EXPECT_THROW(Read(prjNWG, Rewrite(archive, {{QStringLiteral("Options.xml"), QByteArray("<Options><SyncMode>x")}})),
                 EFileError);
}

TEST_F(ProjektDateiTest, EmptyIdentitiesGetFreshOnesAboveEveryIdentityOfTheFile)
{
    auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Variante 1"), 1}});
    // An element without identity, stored with a null in the key column.
    AddSampleRow(doc->PrjTabellen[1]->FlaechenTabelle, 600, {{QStringLiteral("ID"), QVariant()}});
    // A late member holds the file's largest identity, and the counter is damaged.
    AddSampleRow(doc->PrjTabellen[1]->QNGFPositions, 602, {{QStringLiteral("ID"), 50000}});
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
    QByteArray project1 = ReadMember(archive, QStringLiteral("Project1.csv"));
    TMemTable projekt;
    projekt.CopyStructure(doc->PTabellen->ProjektTabelle);
    // The member is loaded into a table of the same structure, changed there and written again, so
    // that the file differs from a regular one in the counter alone.
    LoadTableFromCsv(projekt, project1, CsvFormatProjectTables());
    projekt.First();
    projekt.Edit();
    // The counter is now far below identities in use. Trusting it would hand out a number that an
    // existing row already has.
    projekt.FieldByName(QStringLiteral("IDCounter")).SetAsInteger(7);
    projekt.Post();

    // A zone without identity, which the program itself could not write (the zone range hides it).
    TMemTable zones;
    zones.CopyStructure(doc->PrjTabellen[1]->ZonenTabelle);
    LoadTableFromCsv(zones, ReadMember(archive, QStringLiteral("Zones1.csv")), CsvFormatVariantTables());
    AddSampleRow(zones, 601, {{QStringLiteral("ID"), QVariant()}});

    // Loads the damaged counter, the zone without identity and the large identity together, since
    // the new numbers depend on all three.
    auto back = Read(prjWG, Rewrite(archive, {{QStringLiteral("Project1.csv"), SaveTableToCsv(projekt, CsvFormatProjectTables())},
                                              {QStringLiteral("Zones1.csv"), SaveTableToCsv(zones, CsvFormatVariantTables())}}));
    TMemTable& elements = back->PrjTabellen[1]->FlaechenTabelle;
    std::vector<qint64> ids;
    for (elements.First(); !elements.Eof(); elements.Next()) {
        ASSERT_FALSE(elements.FieldByName(QStringLiteral("ID")).IsNull());
        ids.push_back(elements.FieldByName(QStringLiteral("ID")).AsLargeInt());
    }
    // One above 50000. That value stands in a member read after the elements, so identities can
    // only be given once the whole file has been read.
    EXPECT_EQ(*std::max_element(ids.begin(), ids.end()), 50001);
    TMemTable& zonen = back->PrjTabellen[1]->ZonenTabelle;
    EXPECT_TRUE(zonen.Locate(QStringLiteral("ID"), 50002));  // the new zone is in the range again
    // The element got 50001 and the zone 50002; the counter then holds the next free number.
    EXPECT_EQ(back->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("IDCounter")).AsInteger(), 50003);
    // Giving identities is part of reading and must not appear as an edit of the user.
    EXPECT_TRUE(back->PrjTabellen[1]->ChangeLogOf(elements)->IsEmpty());
}

TEST_F(ProjektDateiTest, PicturesLoadAndFallBack)
{
    auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}});
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    doc->PrjImage[2] = red;
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
    // These two bytes open every JPEG stream, so the member holds a real picture and not raw
    // pixels.
    EXPECT_TRUE(ReadMember(archive, QStringLiteral("Image2.jpg")).startsWith("\xff\xd8"));

    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    TProjektDokument target(prjWG, AppPaths().TempDir, QString());
    const QImage fallback = target.PrjImage[0];  // what a new window shows
    // Three slots get the same blue picture and then meet three different members: an empty one,
    // one that is no picture, and none at all. Only the first may leave the blue in place.
    target.PrjImage[3] = blue;
    target.PrjImage[4] = blue;
    target.PrjImage[5] = blue;
    TProjektDatei(target).LoadProjektZipBytes(Rewrite(archive,
                                                      {{QStringLiteral("Image3.jpg"), QByteArray()},
                                                       {QStringLiteral("Image4.jpg"), QByteArray("no picture")}},
                                                      {QStringLiteral("Image5.jpg")}));
    // The size is compared and not the pixels, because JPEG does not preserve colours exactly.
    EXPECT_EQ(target.PrjImage[2].size(), QSize(8, 6));
    EXPECT_EQ(target.PrjImage[3], blue);      // an empty member leaves the slot as it was
    EXPECT_EQ(target.PrjImage[4], fallback);  // a damaged one and a missing one give the default
    EXPECT_EQ(target.PrjImage[5], fallback);
}

TEST_F(ProjektDateiTest, VariantRegistryIsCheckedBeforeItIndexesTheSets)
{
    auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}});
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
    // An entry has the form name=number/name, and the number becomes an index into the table sets,
    // 0 to 29. The cases are: 30 just past the end, a negative number, a number used twice, a
    // text, a missing slash, a list without number 0, and a file without the section.
    const char* const registries[] = {
        "[VARIANTEN]\r\nStammdaten=0/Stammdaten\r\nWeit=30/Weit\r\n",
        "[VARIANTEN]\r\nStammdaten=0/Stammdaten\r\nMinus=-1/Minus\r\n",
        "[VARIANTEN]\r\nStammdaten=0/Stammdaten\r\nZwei=2/Zwei\r\nNochmal=2/Nochmal\r\n",
        "[VARIANTEN]\r\nStammdaten=0/Stammdaten\r\nText=x/Text\r\n",
        // A line without "/" carries no number for the look-ups, so the file is refused here.
        "[VARIANTEN]\r\nStammdaten=0/Stammdaten\r\nOhne=3\r\n",
        "[VARIANTEN]\r\nEins=1/Eins\r\n",
        "[Bericht]\r\nA=1\r\n",
    };
    for (const char* ini : registries) {
        EXPECT_THROW(Read(prjWG, Rewrite(archive, {{QStringLiteral("Project.ini"), QByteArray(ini)}})), EFileError) << ini;
        // Opening such a file shows the open error and leaves nothing open.
        const QString file = Path(QStringLiteral("kaputt.prj"));
        ASSERT_TRUE(WriteFile(file, Rewrite(archive, {{QStringLiteral("Project.ini"), QByteArray(ini)}})));
        const int asked = int(prompt.Asked().size());
        // Reading directly throws, but opening catches the error and returns an empty result. It
        // has to ask exactly once more per file, which the count taken before the call shows.
        EXPECT_FALSE(OpenProjekt(file).doc);
        ASSERT_EQ(prompt.Asked().size(), asked + 1);
        EXPECT_EQ(prompt.Asked().last().text, ProjektOpenErrorText);
        EXPECT_EQ(prompt.Asked().last().caption, QStringLiteral("Fehler"));
    }
}

TEST_F(ProjektDateiTest, InflatedBytesAreCapped)
{
    auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}});
    // A member of zeros deflates to almost nothing and would inflate far past the cap.
    const QByteArray archive = Rewrite(TProjektDatei(*doc).BuildProjektZIPStream(),
                                       {{QStringLiteral("Elements0.csv"), QByteArray(4 * 1024 * 1024, '\0')}});
    EXPECT_LT(archive.size(), 64 * 1024);
    TProjektDokument target(prjWG, AppPaths().TempDir, QString());
    TProjektDatei datei(target);
    // Lowered from the normal limit to 1 MB so that 4 MB of zeros are enough. The archive itself
    // stays below 64 KB, which shows that the limit counts inflated bytes and not stored ones.
    datei.SetInflatedCap(1024 * 1024);
    try {
        datei.LoadProjektZipBytes(archive);
        // Reached only if nothing was thrown; FAIL also leaves the test, so a missing error cannot
        // pass.
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("größer als 1 MB"))) << e.Message().toStdString();
    }
    // The signature is right but the rest is no archive, so the failure comes already when the
    // bytes are opened.
    EXPECT_THROW(TZipReader::FromBytes(QByteArray("PK\x03\x04 not really")), EFileError);
}

TEST_F(ProjektDateiTest, AValueThatDoesNotConvertInAVariantMemberFailsTheReadAndTheNextReadIsClean)
{
    auto doc = Sample(prjNWG, {{QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Variante 1"), 1}});
    const QByteArray good = TProjektDatei(*doc).BuildProjektZIPStream();
    // The variants' members are converted on several threads; the failure still surfaces here,
    // naming the table and the line.
    const QByteArray bad = Rewrite(good, {{QStringLiteral("Windows1.csv"), QByteArray("\"ID\",\"Uw\"\r\n7,1.2\r\n8,abc\r\n")}});
    TProjektDokument target(prjNWG, AppPaths().TempDir, QString());
    TProjektDatei datei(target);
    try {
        datei.LoadProjektZipBytes(bad);
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"Windows1.csv\": "))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Zeile 3, Spalte \"Uw\""))) << e.Message().toStdString();
    }
    // Nothing converted for the failed read is left for the next one.
    datei.LoadProjektZipBytes(good);
    for (int n : {0, 1})
        EXPECT_EQ(target.PrjTabellen[std::size_t(n)]->FensterTabelle.RecordCount(),
                  doc->PrjTabellen[std::size_t(n)]->FensterTabelle.RecordCount());
}

TEST_F(ProjektDateiTest, WithoutAFreePoolThreadSavingAndOpeningRunOnTheCallingThreadAlike)
{
    auto doc = Sample(prjNWG, ThreeVariants);
    // Built while the pool is still free, as the reference for the archive that is built later on
    // a single thread.
    const QByteArray shared = TProjektDatei(*doc).BuildProjektZIPStream();
    const QByteArray undo = TProjektDatei(*doc).BuildUndoZip();
    TProjektDokument restoredShared(prjNWG, AppPaths().TempDir, QString());
    TProjektDatei(restoredShared).LoadUndoZip(undo);

    // Every thread of the pool is taken, as when no further thread can be started.
    QThreadPool& pool = WorkerPool();
    // Helpers of the saves above may still be finishing. Without this wait fewer threads than the
    // maximum could be started, and the count below would not match.
    while (pool.activeThreadCount() > 0)
        QThread::yieldCurrentThread();
    const std::size_t all = std::size_t(pool.maxThreadCount());
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t taken = 0;
    bool released = false;
    // Each helper reports that it runs and then sleeps until released, which keeps its pool thread
    // occupied. The wait checks the flag itself, so a spurious wake-up does not free the thread
    // early.
    TPoolHelpers occupied(all, [&] {
        std::unique_lock<std::mutex> lock(mutex);
        ++taken;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    });
    ASSERT_EQ(occupied.Started(), all);
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Being started is not yet running: the test goes on only after every helper has entered
        // its body and counted itself.
        changed.wait(lock, [&] { return taken == all; });
    }
    // Confirms the situation that the test is about: a request for four more helpers gets none,
    // and the caller has to do the work alone.
    EXPECT_EQ(TPoolHelpers(4, [] {}).Started(), 0u);
    const QByteArray alone = TProjektDatei(*doc).BuildProjektZIPStream();
    auto back = Read(prjNWG, alone);
    TProjektDokument restored(prjNWG, AppPaths().TempDir, QString());
    TProjektDatei(restored).LoadUndoZip(undo);
    {
        // The flag changes under the mutex, so a helper cannot check it, miss the change and then
        // sleep through the notification.
        const std::lock_guard<std::mutex> lock(mutex);
        released = true;
    }
    changed.notify_all();
    // The helpers use local variables of this test, so they have to be finished before those go
    // away.
    occupied.Join();

    // Member by member: the archives' time stamps may differ.
    auto members = [](const QByteArray& archive) {
        TZipReader zip = TZipReader::FromBytes(archive);
        std::vector<std::pair<QString, QByteArray>> all;
        for (const QString& name : zip.Names()) {
            QByteArray bytes;
            zip.Read(name, bytes);
            all.emplace_back(name, bytes);
        }
        return all;
    };
    EXPECT_EQ(members(alone), members(shared));
    ExpectSameTables(*doc, *back, {0, 3, 1});
    // The undo snapshots are compared by writing each restored document again, which covers all
    // that undo carries.
    EXPECT_EQ(members(TProjektDatei(restored).BuildUndoZip()), members(TProjektDatei(restoredShared).BuildUndoZip()));
}

TEST_F(ProjektDateiTest, OlderVersionsAreConverted)
{
    auto doc = Sample(prjNWG, {{QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Variante 1"), 1}});
    TPrjTables& p = *doc->PTabellen;
    // These project values are the ones that older versions kept per project: the room height and
    // the district heating share are expected in the variant rows after conversion, and the mode
    // is turned into an option.
    p.ProjektTabelle.Edit();
    p.ProjektTabelle.FieldByName(QStringLiteral("Modus")).SetAsInteger(2);
    p.ProjektTabelle.FieldByName(QStringLiteral("HRoom")).SetAsFloat(2.6);
    p.ProjektTabelle.FieldByName(QStringLiteral("EG_DistrictHeating")).SetAsInteger(40);
    p.ProjektTabelle.Post();
    // Variant 1 has no zone with a thermal-bridge surcharge of 5, so its own value goes.
    for (int n : {0, 1}) {
        // Both variants get the same surcharge; what differs is their zones, so the result shows
        // that the decision is made per variant.
        ASSERT_TRUE(p.VariantenTabelle.Locate(QStringLiteral("Nr"), n));
        p.VariantenTabelle.Edit();
        p.VariantenTabelle.FieldByName(QStringLiteral("WBKfW")).SetAsFloat(0.05);
        p.VariantenTabelle.Post();
    }
    TMemTable& zones1 = doc->PrjTabellen[1]->ZonenTabelle;
    // Every zone of variant 1 gets the same name and surcharge 1, so that none is left with 5.
    for (zones1.First(); !zones1.Eof(); zones1.Next()) {
        zones1.Edit();
        zones1.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Zone"));
        zones1.FieldByName(QStringLiteral("WBZuschlag")).SetAsInteger(1);
        zones1.Post();
    }
    const QByteArray current = TProjektDatei(*doc).BuildProjektZIPStream();

    TOptions old = doc->Optionen;
    old.VModeDeprecated = 3;
    old.UseFxDeprecated = true;
    old.GWBerDeprecated = true;
    old.PerimeterDeprecated = true;
    old.FModeDeprecated = 0;
    QByteArray options = WriteOptionsXml(old);
    // The writer keeps the deprecated elements neutral; an old file carried values in them.
    options.replace("<VolumeMode>-1</VolumeMode>", "<VolumeMode>3</VolumeMode>");
    options.replace("<UseFx>false</UseFx>", "<UseFx>true</UseFx>");
    options.replace("<CalculationWithGroundWater>false</CalculationWithGroundWater>",
                    "<CalculationWithGroundWater>true</CalculationWithGroundWater>");
    options.replace("<HasPerimeter>false</HasPerimeter>", "<HasPerimeter>true</HasPerimeter>");
    const QByteArray v2500 = Rewrite(current, {{QStringLiteral("PrjVerInfo.xml"), VerInfoXml(2500, prjNWG)},
                                               {QStringLiteral("Options.xml"), options}});

    prompt.Answer(mrNo);  // not saved under a new name
    auto back = Read(prjNWG, v2500);
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].text,
              QStringLiteral("Diese Datei kann nach dem Speichern von der früheren Version nicht mehr geöffnet werden. "
                             "Soll diese Datei jetzt unter einem neuen Namen gespeichert werden?"));
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Bestätigung"));

    TPrjTables& b = *back->PTabellen;
    EXPECT_EQ(b.ProjektTabelle2.FieldByName(QStringLiteral("CalcBuildingAirVolume")).AsInteger(), 2);
    // Mode 2 of a file before 2600 becomes mode 1 together with the option NWGVereinfacht.
    EXPECT_EQ(b.ProjektTabelle.FieldByName(QStringLiteral("Modus")).AsInteger(), 1);
    EXPECT_TRUE(back->Optionen.NWGVereinfacht);
    TMemTable& varianten = b.VariantenTabelle;
    // Row 17 belongs to no variant of this project. It is converted all the same, because a
    // variant created later takes its values from such a row.
    for (int n : {0, 1, 17}) {
        ASSERT_TRUE(varianten.Locate(QStringLiteral("Nr"), n));
        EXPECT_DOUBLE_EQ(varianten.FieldByName(QStringLiteral("HRoom")).AsFloat(), 2.6) << n;
        EXPECT_EQ(varianten.FieldByName(QStringLiteral("EG_DistrictHeating")).AsInteger(), 40);
        EXPECT_FALSE(varianten.FieldByName(QStringLiteral("bUseDIN13370")).AsBoolean());
        EXPECT_TRUE(varianten.FieldByName(QStringLiteral("bUseGroundWater")).AsBoolean());
        EXPECT_EQ(varianten.FieldByName(QStringLiteral("PerimeterIsolation")).AsInteger(), 1);
        EXPECT_EQ(varianten.FieldByName(QStringLiteral("GroundPlateIsolation")).AsInteger(), 0);
    }
    ASSERT_TRUE(varianten.Locate(QStringLiteral("Nr"), 0));
    EXPECT_DOUBLE_EQ(varianten.FieldByName(QStringLiteral("WBKfW")).AsFloat(), 0.05);
    ASSERT_TRUE(varianten.Locate(QStringLiteral("Nr"), 1));
    // The surcharge of variant 1 is cleared to null, whereas variant 0 keeps its 0.05.
    EXPECT_TRUE(varianten.FieldByName(QStringLiteral("WBKfW")).IsNull());
    TMemTable& zones = back->PrjTabellen[1]->ZonenTabelle;
    for (zones.First(); !zones.Eof(); zones.Next()) {
        // The two area columns have to agree after the conversion, and so do their notes.
        EXPECT_EQ(zones.FieldValue(QStringLiteral("ANGF")), zones.FieldValue(QStringLiteral("Wohnflaeche")));
        EXPECT_EQ(zones.FieldValue(QStringLiteral("ANGFMemo")), zones.FieldValue(QStringLiteral("FMemo")));
    }

    // A file of 2650 keeps what only files before 2600 convert.
    prompt.Answer(mrNo);
    auto v2650 = Read(prjNWG, Rewrite(v2500, {{QStringLiteral("PrjVerInfo.xml"), VerInfoXml(2650, prjNWG)}}));
    // The mode stays 2 for this version, but the surcharge of variant 1 is still cleared: the two
    // conversions have different version limits.
    EXPECT_EQ(v2650->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Modus")).AsInteger(), 2);
    ASSERT_TRUE(v2650->PTabellen->VariantenTabelle.Locate(QStringLiteral("Nr"), 1));
    EXPECT_TRUE(v2650->PTabellen->VariantenTabelle.FieldByName(QStringLiteral("WBKfW")).IsNull());

    // Current files are read as they are, without the question.
    auto now = Read(prjNWG, current);
    EXPECT_EQ(now->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Modus")).AsInteger(), 2);
    // The read of the current file had no answer queued and none is left over, so it asked
    // nothing.
    EXPECT_EQ(prompt.PendingAnswers(), 0);

    // The debug mode does not ask.
    Settings().SetSwitchDebug(true);
    const int asked = int(prompt.Asked().size());
    Read(prjNWG, v2500);
    EXPECT_EQ(prompt.Asked().size(), asked);
}

TEST_F(ProjektDateiTest, BuildingServicesAreNormalisedOnEveryRead)
{
    struct TCase {
        TPrjMode mode;
        int funktion, subTyp, version, expected;
        int ventilation;  // VentilationType of a zone with a static system; -1: none
    };
    // A row gives kind, Funktion, stored SubTyp, file version, expected SubTyp and ventilation.
    // Funktion 3 with SubTyp 1 stays 1 in a non-residential project and becomes 2 in a residential
    // one. Funktion 2 with SubTyp 1 stays 1 in a residential file of 2700, but in one of 2650
    // becomes 4 with ventilation type 3 and 3 with type 0.
    const TCase cases[] = {
        {prjNWG, 2, 1, 2700, 2, -1}, {prjNWG, 3, 1, 2700, 1, -1}, {prjWG, 3, 1, 2700, 2, -1},
        {prjWG, 4, 1, 2700, 6, -1},  {prjWG, 4, 3, 2700, 3, -1},  {prjWG, 2, 1, 2700, 1, 3},
        {prjWG, 2, 1, 2650, 4, 3},   {prjWG, 2, 1, 2650, 3, 0},
        // A later zone of another type does not count: "Wohnbereich" (type 0) is the last that does.
        {prjWG, 2, 1, 2650, 3, 2},
    };
    for (const TCase& c : cases) {
        auto doc = Sample(c.mode, {{QStringLiteral("Stammdaten"), 0}});
        TPrjTables2& s = *doc->PrjTabellen[0];
        AddSampleRow(s.EnergieTabelle, 700, {{QStringLiteral("ID"), 7000}, {QStringLiteral("Typ"), 2},
                                             {QStringLiteral("Funktion"), c.funktion}, {QStringLiteral("SubTyp"), c.subTyp}});
        // A negative value means that the sample's own zones decide; otherwise a zone with a
        // static system is added behind them.
        if (c.ventilation >= 0)
            AddSampleRow(s.ZonenTabelle, 701, {{QStringLiteral("ID"), 7001}, {QStringLiteral("StaticSystem"), 1},
                                               {QStringLiteral("VentilationType"), c.ventilation}});
        QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
        if (c.version != 2700) {
            archive = Rewrite(archive, {{QStringLiteral("PrjVerInfo.xml"), VerInfoXml(c.version, c.mode)}});
            // Only the older files ask, so an answer queued for a current one would remain and be
            // taken by a later case.
            prompt.Answer(mrNo);
        }
        auto back = Read(c.mode, archive);
        TMemTable& energie = back->PrjTabellen[0]->EnergieTabelle;
        ASSERT_TRUE(energie.Locate(QStringLiteral("ID"), 7000));
        EXPECT_EQ(energie.FieldByName(QStringLiteral("SubTyp")).AsInteger(), c.expected)
            << "mode " << c.mode << " Funktion " << c.funktion << " SubTyp " << c.subTyp << " version " << c.version;
    }
}

TEST_F(ProjektDateiTest, OpeningChecksExtensionFormatAndVersion)
{
    auto doc = Sample(prjNWG, {{QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Variante 1"), 1}});
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();

    // The extension is compared in lower case; other files and missing ones open nothing.
    const QString upper = Path(QStringLiteral("Schule.PRJ"));
    ASSERT_TRUE(WriteFile(upper, archive));
    // The result holds the document and the file object together; both are empty when nothing was
    // opened.
    TOffenesProjekt open = OpenProjekt(upper);
    ASSERT_TRUE(open.doc);
    EXPECT_EQ(open.doc->PrjMode, prjNWG);
    EXPECT_FALSE(open.doc->Modified());
    EXPECT_FALSE(open.datei->CloseFlag);
    // Opening puts today's date into the project, and yet the document must not count as modified,
    // or closing it at once would ask to save.
    EXPECT_EQ(open.doc->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Aend_Datum")).AsDate(), QDate::currentDate());
    EXPECT_EQ(open.doc->VariantenListe, doc->VariantenListe);
    EXPECT_EQ(progress.Texts().mid(0, 2), (QStringList{"Lade Stammdaten...", "Lade Stammdaten..."}));
    EXPECT_TRUE(progress.Texts().contains(QStringLiteral("Lade Varianten...")));
    EXPECT_TRUE(progress.Texts().contains(QStringLiteral("Variante 1")));
    EXPECT_EQ(progress.Caption(), QStringLiteral("Projekt öffnen"));
    EXPECT_FALSE(progress.Running());
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("Schule.zip")), archive));
    // The very same bytes under another extension are not opened, and neither is a missing file;
    // neither case shows a message.
    EXPECT_FALSE(OpenProjekt(Path(QStringLiteral("Schule.zip"))).doc);
    EXPECT_FALSE(OpenProjekt(Path(QStringLiteral("fehlt.prj"))).doc);
    EXPECT_TRUE(prompt.Asked().isEmpty());

    // A file of a newer version is refused; an older one asks first.
    TOptions options = doc->Optionen;
    // The two versions serve different ends: the record's 2800 makes the file too new, and the
    // number 280103 in the options supplies the text "28.1.3" for the message.
    options.LastVersionSave = LastVersionSaveOf(28, 1, 3);
    const QString newer = Path(QStringLiteral("neuer.prj"));
    ASSERT_TRUE(WriteFile(newer, Rewrite(archive, {{QStringLiteral("PrjVerInfo.xml"), VerInfoXml(2800, prjNWG)},
                                                   {QStringLiteral("Options.xml"), WriteOptionsXml(options)}})));
    EXPECT_FALSE(OpenProjekt(newer).doc);
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].text,
              QStringLiteral("Die Datei ist von einer höheren Version (28.1.3) des QIV Trivelmorandas und kann nicht geöffnet werden."));
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Fehler"));

    options.LastVersionSave = LastVersionSaveOf(26, 0, 2);
    const QString older = Path(QStringLiteral("alt.prj"));
    ASSERT_TRUE(WriteFile(older, Rewrite(archive, {{QStringLiteral("PrjVerInfo.xml"), VerInfoXml(2600, prjNWG)},
                                                   {QStringLiteral("Options.xml"), WriteOptionsXml(options)}})));
    prompt.Answer(mrNo);
    // Answering no ends the opening after a single question, so the one about a new name does not
    // follow.
    EXPECT_FALSE(OpenProjekt(older).doc);
    EXPECT_EQ(prompt.Asked()[1].text,
              QStringLiteral("Diese Datei ist aus einer früheren Version (26.0.2) des QIV Trivelmorandas.\r\nSoll diese Datei geöffnet werden?"));
    EXPECT_EQ(prompt.Asked()[1].caption, QStringLiteral("Bestätigung"));
    prompt.Answer(mrYes).Answer(mrNo);  // open it, but do not save it under a new name
    EXPECT_TRUE(OpenProjekt(older).doc);
    // One message for the newer file, one question for the refused older one, and two for the one
    // that was opened.
    EXPECT_EQ(prompt.Asked().size(), 4);
    EXPECT_EQ(prompt.PendingAnswers(), 0);

    // A mode that is no project kind opens nothing; a file that is no ZIP is taken for a project
    // of the old container format and says so; a damaged archive shows the open error.
    const QString kind = Path(QStringLiteral("art.prj"));
    ASSERT_TRUE(WriteFile(kind, Rewrite(archive, {{QStringLiteral("PrjVerInfo.xml"), VerInfoXml(2700, prjDeprecated)}})));
    EXPECT_FALSE(OpenProjekt(kind).doc);
    // The count is unchanged, so a kind that is no project is turned away without a message.
    EXPECT_EQ(prompt.Asked().size(), 4);
    const QString junk = Path(QStringLiteral("junk.prj"));
    ASSERT_TRUE(WriteFile(junk, QByteArray("kein Archiv")));
    EXPECT_FALSE(OpenProjekt(junk).doc);
    EXPECT_EQ(prompt.Asked().last().text, AltesProjektformatText);
    // Starts with the ZIP signature, so it is taken for an archive that is damaged and no longer
    // for a project in the old format.
    ASSERT_TRUE(WriteFile(junk, QByteArray("PK\x03\x04 abgeschnitten")));
    EXPECT_FALSE(OpenProjekt(junk).doc);
    EXPECT_EQ(prompt.Asked().last().text, ProjektOpenErrorText);
}

namespace {

// An old-format container as the converter would see it.
class TFakeContainer : public IAltProjektContainer {
public:
    // Accepts whatever file it is given and builds both packed records on the spot: version at 138
    // and kind at 142 of the one, the saving program's number at 26 of the other. The rest stays
    // zero.
    bool Probe(const QString& fileName, QByteArray& ver, QByteArray& config) override
    {
        (void)fileName;
        ver = QByteArray(PackedPrjVerInfoSize, '\0');
        std::memcpy(ver.data() + 138, &version, 4);
        ver[142] = char(mode);
        config = QByteArray(PackedOptionsSize, '\0');
        const std::int32_t last = LastVersionSaveOf(9, 2, 0);
        std::memcpy(config.data() + 26, &last, 4);
        return true;
    }
    QString Convert(const QString& fileName, TPrjMode targetMode) override
    {
        (void)fileName;
        convertedTo = targetMode;
        // Writes the prepared archive to output and returns its path; an empty path stands for a
        // conversion that failed.
        return WriteFile(output, converted) ? output : QString();
    }
    std::int32_t version = 900;
    int mode = 1;
    QString output;
    QByteArray converted;
    // Starts as prjNone, so that a conversion that took place can be told from one that did not.
    TPrjMode convertedTo = prjNone;
};

// Stands in for the project window and records what it is told. A single grid has a layout to
// save, the others return empty bytes. The file dialog hands out names from the front of the list,
// and an empty list means that the user cancelled.
class TRecordingDateiFenster : public IProjektDateiFenster {
public:
    QByteArray SaveLayout(const QString& member) override { return member == "ElementsGrid.ini" ? QByteArray("grid") : QByteArray(); }
    void RestoreLayout(const QString& member, const QByteArray& layout) override { restored.append(member + '=' + layout); }
    bool AskProjectFileName(const QString& startFolder, QString& fileName) override
    {
        folders.append(startFolder);
        if (names.isEmpty())
            return false;
        fileName = names.takeFirst();
        return true;
    }
    void SetCaption(const QString& caption) override { this->caption = caption; }
    void AddRecentFile(const QString& fileName) override { recent.append(fileName); }
    void ProjectFileRead() override { ++filled; }

    QStringList names, folders, restored, recent;
    QString caption;
    int filled = 0;
};

} // namespace

// NaN and infinity are no value of a number column: a member holding one, as the program once
// wrote it or as typed into the file, refuses the file naming member, line and column.
TEST_F(ProjektDateiTest, NaNOrInfinityInANumberColumnRefusesTheFileNamingMemberLineAndColumn)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct TCase {
        const char* name;
        int tag;
        const char* member;
        const char* field;
        double value;
        QByteArray written;  // the text the writer gives the value
        QByteArray typed;    // the text the file holds instead; empty: as written
    };
    // The second case differs from the first in the spelling in the file, which the writer itself
    // would not use; the error has to quote the spelling found and not the writer's.
    const TCase cases[] = {
        {"zone area NaN", tagZonen, "Zones0.csv", "ANGF", std::nan(""), "NAN", {}},
        {"zone area NaN typed", tagZonen, "Zones0.csv", "ANGF", std::nan(""), "NAN", "NaN"},
        {"window tilt infinite", tagFenster, "Windows0.csv", "Neigung", inf, "INF", {}},
        {"element tilt minus infinity", tagFlaechen, "Elements0.csv", "Neigung", -inf, "-INF", {}},
    };
    for (const TCase& c : cases) {
        auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}});
        // The value goes into the table directly, so that the archive holds exactly what the
        // writer makes of it.
        AddSampleRow(*doc->PrjTabellen[0]->TableByTag(c.tag), 7,
                     {{QStringLiteral("ID"), 9001}, {QString::fromLatin1(c.field), c.value}});
        const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
        const QString member = QString::fromLatin1(c.member);
        QByteArray bytes = ReadMember(archive, member);
        const int line = LineOfId(bytes, 9001);
        // The line number counts from 1 and the list from 0. The search with a comma on each side
        // makes sure that the text is the whole field and not part of a name.
        const QByteArray row = bytes.split('\n').at(line - 1);
        ASSERT_TRUE(row.contains(',' + c.written + ',')) << c.name << ": " << row.toStdString();
        QByteArray text = c.written;
        if (!c.typed.isEmpty()) {
            // The replacement is made in a copy of the row, and the changed row then takes the
            // place of the old one, so other rows with the same text are not touched.
            bytes.replace(row, QByteArray(row).replace(',' + c.written + ',', ',' + c.typed + ','));
            text = c.typed;
        }
        try {
            Read(prjWG, Rewrite(archive, {{member, bytes}}));
            ADD_FAILURE() << c.name << ": opened";
        } catch (const EFileError& e) {
            // The whole message is compared, so member, line, column and the text found all have
            // to be right.
            EXPECT_EQ(e.Message(), QStringLiteral("\"%1\": Zeile %2, Spalte \"%3\": \"%4\" ist kein gültiger Wert.")
                                       .arg(member, QString::number(line), QString::fromLatin1(c.field),
                                            QString::fromLatin1(text)))
                << c.name;
        }
    }
}

// Values outside their column's range, which the entry refuses, are not taken silently from a
// file: the question names each with member, line and column, and the user has them cleared or
// opens the project read-only with them, its file never written.
TEST_F(ProjektDateiTest, ValuesOutsideTheirRangesAreClearedOrKeptInAProjectOpenedReadOnly)
{
    auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Fenster neu"), 1}});
    // Of these two values one lies below its range, 0 to 7, and one above it, 0 to 100.
    AddSampleRow(doc->PrjTabellen[1]->FensterTabelle, 9,
                 {{QStringLiteral("ID"), 9100}, {QStringLiteral("Uw"), -1.3}, {QStringLiteral("Rahmenanteil"), 150.0}});
    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    {
        TField& zins = projekt.FieldByName(QStringLiteral("Kapitalzins"));
        // The column's range would refuse 25, so it is lifted for the length of this block and
        // applies again afterwards.
        const TRangeLifted anyValue(zins);
        projekt.Edit();
        zins.SetAsFloat(25);
        projekt.Post();
    }
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
    const QString file = Path(QStringLiteral("Grenzen.prj"));
    ASSERT_TRUE(WriteFile(file, archive));
    // Taken from the written file, since the stored order of the rows decides on which line the
    // window ends up.
    const QString windowLine = QString::number(LineOfId(ReadMember(archive, QStringLiteral("Windows1.csv")), 9100));
    const QStringList named = {
        QStringLiteral("\"Project1.csv\": Zeile 2, Spalte \"Kapitalzins\": 25 liegt außerhalb des Bereichs 0 bis 20."),
        QStringLiteral("\"Windows1.csv\": Zeile %1, Spalte \"Uw\": -1,3 liegt außerhalb des Bereichs 0 bis 7.").arg(windowLine),
        QStringLiteral("\"Windows1.csv\": Zeile %1, Spalte \"Rahmenanteil\": 150 liegt außerhalb des Bereichs 0 bis 100.")
            .arg(windowLine),
    };
    // Searches the requests by their text, so the check does not depend on other questions asked
    // before; without a match it returns an empty string.
    const auto question = [this]() -> QString {
        for (const TPromptRequest& r : prompt.Asked())
            if (r.text.contains(QStringLiteral("außerhalb des erlaubten Bereichs")))
                return r.text;
        return QString();
    };
    // Collects the three values in the order in which the question names them. Reading the window
    // moves the cursor of its table.
    const auto values = [](TProjektDokument& d) {
        TMemTable& windows = d.PrjTabellen[1]->FensterTabelle;
        EXPECT_TRUE(windows.Locate(QStringLiteral("ID"), 9100));
        return QVariantList{d.PTabellen->ProjektTabelle.FieldValue(QStringLiteral("Kapitalzins")),
                            windows.FieldValue(QStringLiteral("Uw")), windows.FieldValue(QStringLiteral("Rahmenanteil"))};
    };
    TRecordingDateiFenster fenster;
    TProjektDateiDienste dienste;
    dienste.fenster = &fenster;

    // Ja: the values are cleared and the project differs from its file.
    prompt.Answer(mrYes);
    TOffenesProjekt cleared = OpenProjekt(file, dienste);
    ASSERT_TRUE(cleared.doc);
    // The first line of the question is its introduction; the next three name the values, in the
    // order of the members in the file.
    EXPECT_EQ(question().split(QStringLiteral("\r\n")).mid(1, 3), named);
    EXPECT_EQ(values(*cleared.doc), (QVariantList{QVariant(), QVariant(), QVariant()}));
    EXPECT_FALSE(cleared.datei->ReadOnly());
    EXPECT_TRUE(cleared.doc->Modified());
    // The other rows keep their values.
    TMemTable& before = doc->PrjTabellen[1]->FensterTabelle;
    TMemTable& after = cleared.doc->PrjTabellen[1]->FensterTabelle;
    for (before.First(); !before.Eof(); before.Next()) {
        const QVariant id = before.FieldValue(QStringLiteral("ID"));
        if (id.toInt() == 9100)
            continue;
        // Looked up by identity, because the two tables need not show their rows in the same
        // order.
        ASSERT_TRUE(after.Locate(QStringLiteral("ID"), id));
        EXPECT_EQ(after.FieldValue(QStringLiteral("Uw")), before.FieldValue(QStringLiteral("Uw"))) << id.toInt();
    }
    // Clearing happens in memory. The file keeps its bytes until the user saves.
    EXPECT_EQ(FileBytes(file), archive);

    // Nein: the values stay as the file has them, and the file is not written.
    prompt.Clear();
    prompt.Answer(mrNo);
    TOffenesProjekt kept = OpenProjekt(file, dienste);
    ASSERT_TRUE(kept.doc);
    EXPECT_EQ(question().split(QStringLiteral("\r\n")).mid(1, 3), named);
    EXPECT_EQ(values(*kept.doc), (QVariantList{25.0, -1.3, 150.0}));
    EXPECT_TRUE(kept.datei->ReadOnly());
    // Nothing was changed, so the project equals its file even though it holds values that the
    // entry would refuse.
    EXPECT_FALSE(kept.doc->Modified());
    EXPECT_FALSE(kept.datei->SaveProjektFile());
    EXPECT_TRUE(prompt.Asked().last().text.startsWith(QStringLiteral("Das Projekt ist schreibgeschützt geöffnet")))
        << prompt.Asked().last().text.toStdString();
    // Saving asks for a new name; without one, or with the file's own, nothing is written, with
    // another one the copy is.
    EXPECT_FALSE(kept.datei->Save());
    EXPECT_EQ(fenster.folders.size(), 1);
    fenster.names = QStringList{file};
    // Choosing the project's own file would write over what was opened read-only, so this has to
    // be refused as well and the document keeps its name.
    EXPECT_FALSE(kept.datei->Save());
    EXPECT_TRUE(kept.datei->ReadOnly());
    EXPECT_EQ(kept.doc->MeinFile, file);
    const QString copy = Path(QStringLiteral("Grenzen-Kopie.prj"));
    fenster.names = QStringList{copy};
    ASSERT_TRUE(kept.datei->Save());
    EXPECT_EQ(kept.doc->MeinFile, copy);
    EXPECT_EQ(FileBytes(file), archive);
    // The copy is the project's file now, and written as any.
    EXPECT_FALSE(kept.datei->ReadOnly());
    // Saved without a further dialog: three names were asked for in total, the last one for the
    // copy.
    ASSERT_TRUE(kept.datei->Save());
    EXPECT_EQ(fenster.folders.size(), 3);
}

TEST_F(ProjektDateiTest, OldContainersAreConvertedIntoATemporaryFile)
{
    auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}});
    TFakeContainer container;
    ASSERT_TRUE(QDir().mkpath(AppPaths().TempDir));
    container.output = AppPaths().TempDir + QStringLiteral("converter.prj");
    container.converted = TProjektDatei(*doc).BuildProjektZIPStream();
    TRecordingDateiFenster fenster;
    TProjektDateiDienste dienste;
    dienste.container = &container;
    dienste.fenster = &fenster;
    const QString file = Path(QStringLiteral("Altbau.prj"));
    ASSERT_TRUE(WriteFile(file, QByteArray("old container")));

    // Two questions are expected, so two answers wait: whether to open and convert, and the one
    // about the way the project was calculated.
    prompt.Answer(mrYes).Answer(mrYes);
    TOffenesProjekt open = OpenProjekt(file, dienste);
    ASSERT_TRUE(open.doc);
    EXPECT_EQ(prompt.Asked()[0].text, QStringLiteral("Diese Datei ist aus einer früheren Version (9.2.0) des QIV "
                                                     "Trivelmorandas.\r\nSoll diese Datei geöffnet und auf Version 2027 "
                                                     "konvertiert werden?"));
    EXPECT_TRUE(prompt.Asked()[1].text.startsWith(QStringLiteral("Das Projekt wurde mit DIN 4108/4701 berechnet")));
    EXPECT_EQ(container.convertedTo, prjWG);
    EXPECT_EQ(open.doc->PrjMode, prjWG);
    // The window saves over the file the user opened.
    EXPECT_EQ(open.doc->MeinFile, file);
    EXPECT_EQ(fenster.caption, Path(QStringLiteral("Altbau")) + QStringLiteral(" (Stammdaten)"));
    ASSERT_TRUE(open.datei->Save());
    EXPECT_TRUE(TZipReader::FromFile(file).Contains(QStringLiteral("PrjVerInfo.xml")));
    // The old container is kept as the ".bak", and the project file itself is a ZIP archive from
    // now on.
    EXPECT_EQ(FileBytes(Path(QStringLiteral("Altbau.bak"))), QByteArray("old container"));

    // Closing deletes the converter's file, and only that.
    const QString foreign = AppPaths().TempDir + QStringLiteral("anderes-fenster.tmp");
    ASSERT_TRUE(WriteFile(foreign, "x"));
    EXPECT_TRUE(QFile::exists(container.output));
    open.datei->FormClose();
    EXPECT_FALSE(QFile::exists(container.output));
    EXPECT_TRUE(QFile::exists(foreign));
    EXPECT_EQ(fenster.recent, QStringList{file});

    // Versions before 6.0 are refused; in debug mode the conversion is not asked.
    container.version = 590;
    EXPECT_FALSE(OpenProjekt(file, dienste).doc);
    EXPECT_EQ(prompt.Asked().last().text,
              QStringLiteral("Die Datei ist von einer Version vor V6.0 und kann mit dieser Version nicht geöffnet werden."));
    container.version = 900;
    container.mode = prjNWG;
    // The prepared archive has to match the kind that the fake now reports, because the conversion
    // is asked for that kind.
    container.converted = TProjektDatei(*Sample(prjNWG, {{QStringLiteral("Stammdaten"), 0}})).BuildProjektZIPStream();
    Settings().SetSwitchDebug(true);
    const int asked = int(prompt.Asked().size());
    EXPECT_TRUE(OpenProjekt(file, dienste).doc);
    EXPECT_EQ(prompt.Asked().size(), asked);
    EXPECT_EQ(container.convertedTo, prjNWG);
}

TEST_F(ProjektDateiTest, SavingKeepsOneBakOfThePreviousSave)
{
    const QString file = Path(QStringLiteral("Haus.prj"));
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, file);
    FillSampleProjekt(*doc, {{QStringLiteral("Stammdaten"), 0}});
    TProjektDatei datei(*doc);
    doc->SetModified(true);
    ASSERT_TRUE(datei.Save());
    EXPECT_FALSE(doc->Modified());
    // The first save has nothing to keep, so no ".bak" appears.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Haus.bak"))));
    const QByteArray first = FileBytes(file);

    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Projektbezeichnung")).SetAsString(QStringLiteral("Zweiter Stand"));
    projekt.Post();
    ASSERT_TRUE(datei.Save());
    // Compared byte for byte with the state of the first save: the ".bak" is the earlier file
    // itself, not an archive built anew.
    EXPECT_EQ(FileBytes(Path(QStringLiteral("Haus.bak"))), first);
    const QByteArray second = FileBytes(file);
    EXPECT_TRUE(ReadMember(second, QStringLiteral("Project1.csv")).contains("Zweiter Stand"));
    // Hidden files are listed too, so a temporary file left beside the project would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Haus.bak", "Haus.prj"}));

    // A full disk leaves the file, its ".bak" and the modified state as they were.
    TProjektDatei::SetWriteBytes([](QFileDevice& f, const QByteArray& bytes) {
        f.write(bytes.left(100));
        return false;
    });
    doc->SetModified(true);
    EXPECT_FALSE(datei.Save());
    // The modified mark has to survive, or the user could close the window and lose the changes
    // without a question.
    EXPECT_TRUE(doc->Modified());
    EXPECT_EQ(FileBytes(file), second);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("Haus.bak"))), first);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Haus.bak", "Haus.prj"}));
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_TRUE(prompt.Asked().last().text.startsWith(QStringLiteral("Das Projekt kann nicht gespeichert werden:\r\n") + file));
    TProjektDatei::SetWriteBytes(nullptr);

    // So does an archive that cannot be built; the disk is not touched.
    struct TFailingBaustoffe : IProjektBaustoffe {
        void RebuildProjektBST(TProjektDokument&) override { EFileError::Throw(QStringLiteral("Baustoffe fehlen.")); }
    } failing;
    TProjektDateiDienste dienste;
    dienste.baustoffe = &failing;
    EXPECT_FALSE(TProjektDatei(*doc, dienste).Save());
    EXPECT_TRUE(prompt.Asked().last().text.endsWith(QStringLiteral("\r\nBaustoffe fehlen.")));
    EXPECT_EQ(FileBytes(file), second);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("Haus.bak"))), first);

    // A folder that cannot take the file (here: it is a file) shows the error as well.
    doc->MeinFile = file + QStringLiteral("/Unter.prj");
    EXPECT_FALSE(datei.SaveProjektFile());
    EXPECT_EQ(FileBytes(file), second);
}

TEST_F(ProjektDateiTest, SaveAsAppendsTheExtensionAndRenamesTheWindow)
{
    TRecordingDateiFenster fenster;
    TProjektDateiDienste dienste;
    dienste.fenster = &fenster;
    auto doc = Sample(prjWG, ThreeVariants);
    doc->AktiveVariante = 3;
    TProjektDatei datei(*doc, dienste);

    // A document without a file name goes to the dialog; the folder offered is the user's own.
    EXPECT_FALSE(datei.Save());  // no name and the dialog cancelled
    EXPECT_EQ(fenster.folders, QStringList{AppPaths().UserPath});
    fenster.names = QStringList{Path(QStringLiteral("Neu.PRJ"))};
    ASSERT_TRUE(datei.Save());
    // The extension is compared exactly when a name is chosen, so ".PRJ" does not count and ".prj"
    // is added. The title drops just that added part.
    EXPECT_EQ(doc->MeinFile, Path(QStringLiteral("Neu.PRJ.prj")));
    EXPECT_EQ(doc->MeinID, Path(QStringLiteral("Neu.PRJ")));
    // The name in brackets belongs to the active variant, number 3, and not to the third entry of
    // the list.
    EXPECT_EQ(fenster.caption, Path(QStringLiteral("Neu.PRJ")) + QStringLiteral(" (Dämmung Dach)"));
    EXPECT_TRUE(QFile::exists(doc->MeinFile));
    EXPECT_EQ(ReadMember(FileBytes(doc->MeinFile), QStringLiteral("ElementsGrid.ini")), QByteArray("grid"));

    // A name that cannot be written leaves the window with its file.
    fenster.names = QStringList{Path(QStringLiteral("fehlt/Ordner.prj"))};
    // The document takes the new name only after the file has been written; if it were set first,
    // the next save would go to a path that does not work.
    EXPECT_FALSE(datei.SaveAs());
    EXPECT_EQ(doc->MeinFile, Path(QStringLiteral("Neu.PRJ.prj")));
    EXPECT_EQ(doc->MeinID, Path(QStringLiteral("Neu.PRJ")));

    // Layouts are restored when the setting asks for it, and empty ones are skipped.
    TProjektDokument other(prjWG, AppPaths().TempDir, doc->MeinFile);
    TProjektDatei reader(other, dienste);
    Settings().SetValue(eixSaveGridLayout, true);
    // The file holds a layout member for each grid, but just one has content, so a single layout
    // is handed back to the window.
    reader.OpenProjectFile();
    EXPECT_EQ(fenster.restored, QStringList{"ElementsGrid.ini=grid"});
    EXPECT_EQ(fenster.filled, 1);
    Settings().SetValue(eixSaveGridLayout, false);
    reader.OpenProjectFile();
    EXPECT_EQ(fenster.restored.size(), 1);
}

TEST_F(ProjektDateiTest, ABackupCopyOpensUnderTheProjectsNameWithThePicturesOfItsFile)
{
    const QString file = Path(QStringLiteral("Haus.prj"));
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, file);
    FillSampleProjekt(*doc, {{QStringLiteral("Stammdaten"), 0}});
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    doc->PrjImage[2] = red;
    TProjektDatei datei(*doc);
    ASSERT_TRUE(datei.Save());
    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    projekt.Edit();
    // This change is not saved to the project file, so it can be found only in the backup copy.
    projekt.FieldByName(QStringLiteral("Projektbezeichnung")).SetAsString(QStringLiteral("Ungespeichert"));
    projekt.Post();
    Settings().SetValue(eixBackup, QStringLiteral("kontinuierlich"));
    const bool written = BackupProjekt(datei);
    // The setting is put back before the result is checked, because a failed assertion would leave
    // the test and keep it for the next one.
    Settings().SetValue(eixBackup, QStringLiteral("10 min."));
    ASSERT_TRUE(written);
    const QString backup = AppPaths().BackPath + QStringLiteral("Haus.prj");
    const QByteArray saved = FileBytes(file), copy = FileBytes(backup);

    TRecordingDateiFenster fenster;
    TProjektDateiDienste dienste;
    dienste.fenster = &fenster;
    TOffenesProjekt open = OpenBackupCopy(backup, file, dienste);
    ASSERT_TRUE(open.doc);
    // The document bears the name of the project and not that of the copy, so that a save goes to
    // the project and the copy stays as it is.
    EXPECT_EQ(open.doc->MeinFile, file);
    EXPECT_EQ(open.doc->MeinID, Path(QStringLiteral("Haus")));
    EXPECT_EQ(open.doc->MeinPath, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(fenster.caption, Path(QStringLiteral("Haus")) + QStringLiteral(" (Stammdaten)"));
    EXPECT_EQ(open.doc->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Projektbezeichnung")).AsString(),
              QStringLiteral("Ungespeichert"));
    // The copy holds no pictures: a save must not write white ones over the file's.
    EXPECT_EQ(open.doc->PrjImage[2].size(), QSize(8, 6));
    // Opening a copy writes to neither file; both still have the bytes read before.
    EXPECT_EQ(FileBytes(file), saved);
    EXPECT_EQ(FileBytes(backup), copy);

    // Without the project file the copy still opens, with the default pictures.
    const QString gone = Path(QStringLiteral("weg/Haus.prj"));
    open = OpenBackupCopy(backup, gone, dienste);
    ASSERT_TRUE(open.doc);
    EXPECT_EQ(open.doc->MeinFile, gone);
    // The expected size comes from a new document, so the test does not depend on what the default
    // picture looks like.
    EXPECT_EQ(open.doc->PrjImage[2].size(), TProjektDokument(prjWG, AppPaths().TempDir, QString()).PrjImage[2].size());
    // The backup folder lies outside the test's own temporary folder and is therefore removed
    // here.
    QDir(AppPaths().BackPath).removeRecursively();
}

TEST_F(ProjektDateiTest, VariantSavedAsProjectBecomesTheMasterData)
{
    auto doc = Sample(prjNWG, ThreeVariants);
    doc->AktiveVariante = 3;
    TPrjTables& p = *doc->PTabellen;
    ASSERT_TRUE(p.VariantenTabelle.Locate(QStringLiteral("Nr"), 3));
    // Variant 3 gets two values that must not go into the new master data and one that has to, LK
    // with 1.25.
    p.VariantenTabelle.Edit();
    p.VariantenTabelle.FieldByName(QStringLiteral("Investition")).SetAsFloat(5000);
    p.VariantenTabelle.FieldByName(QStringLiteral("ZiKfW85")).SetAsBoolean(true);
    p.VariantenTabelle.FieldByName(QStringLiteral("LK")).SetAsFloat(1.25);
    p.VariantenTabelle.Post();
    p.ProjektTabelle.Edit();
    p.ProjektTabelle.FieldByName(QStringLiteral("RegNr")).SetAsString(QStringLiteral("BE-2026-1"));
    p.ProjektTabelle.FieldByName(QStringLiteral("EAWLocked")).SetAsBoolean(true);
    p.ProjektTabelle.Post();
    // Puts the cursor on the row of variant 0, away from the one to be saved. The check below
    // finds it there, although saving has to read row 3.
    p.VariantenTabelle.First();
    const std::vector<std::string> report = RowTexts(p.BerichtTabelle);

    // The project's materials are rebuilt before they are written.
    struct TMarkingBaustoffe : IProjektBaustoffe {
        void RebuildProjektBST(TProjektDokument& d) override
        {
            TMemTable& bst = d.PTabellen->ProjektBST;
            bst.EmptyTable();
            bst.Append();
            bst.FieldByName(QStringLiteral("Baustoff")).SetAsString(QStringLiteral("neu aufgebaut"));
            bst.Post();
        }
    } baustoffe;
    TProjektDateiDienste dienste;
    dienste.baustoffe = &baustoffe;
    // Returns the bytes of the new project; the open document has to come out of it unchanged,
    // which the report table and the cursor show.
    const QByteArray archive = TProjektDatei(*doc, dienste).SaveVarianteAsProjekt();
    EXPECT_TRUE(ReadMember(archive, QStringLiteral("ProjectBST.csv")).contains("neu aufgebaut"));
    EXPECT_EQ(RowTexts(p.BerichtTabelle), report);
    EXPECT_EQ(p.VariantenTabelle.FieldByName(QStringLiteral("Nr")).AsInteger(), 0);  // the grid's cursor stayed

    const QStringList names = TZipReader::FromBytes(archive).Names();
    // The tables of variant 3 appear under number 0, since a project always has its master data
    // there.
    EXPECT_TRUE(names.contains(QStringLiteral("Elements0.csv")));
    EXPECT_FALSE(names.contains(QStringLiteral("Elements3.csv")));
    EXPECT_FALSE(names.contains(QStringLiteral("ZoneTree.ini")));

    auto back = Read(prjNWG, archive);
    EXPECT_EQ(back->VarIndexListe, QStringList{QStringLiteral("Stammdaten=0/Stammdaten")});
    // The reports and the registration of the old project are not taken over: they were issued for
    // a different state of the building.
    EXPECT_TRUE(back->PTabellen->BerichtTabelle.Store().AllRows().isEmpty());
    EXPECT_TRUE(back->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("RegNr")).IsNull());
    EXPECT_FALSE(back->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("EAWLocked")).AsBoolean());
    TMemTable& varianten = back->PTabellen->VariantenTabelle;
    // All 30 variant rows exist in every project, used or not, so the count does not shrink with
    // the variant list.
    EXPECT_EQ(varianten.RecordCount(), 30);
    ASSERT_TRUE(varianten.Locate(QStringLiteral("Nr"), 0));
    EXPECT_DOUBLE_EQ(varianten.FieldByName(QStringLiteral("LK")).AsFloat(), 1.25);
    EXPECT_DOUBLE_EQ(varianten.FieldByName(QStringLiteral("Investition")).AsFloat(), 0);
    EXPECT_FALSE(varianten.FieldByName(QStringLiteral("ZiKfW85")).AsBoolean());
    // Variant 3's rows are the new master data (investments aside, which master data never keep).
    EXPECT_EQ(RowTexts(back->PrjTabellen[0]->ZonenTabelle, true), RowTexts(doc->PrjTabellen[3]->ZonenTabelle, true));
    EXPECT_EQ(RowTexts(back->PrjTabellen[0]->AufbauTabelle), RowTexts(doc->PrjTabellen[3]->AufbauTabelle));
}

// A project without a file is named in the close question as its window title names it.
TEST_F(ProjektDateiTest, CloseQuestionNamesANewProjectAsItsWindowTitle)
{
    TRecordingDateiFenster fenster;
    TProjektDateiDienste dienste;
    dienste.fenster = &fenster;
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
    FillSampleProjekt(*doc, {{QStringLiteral("Stammdaten"), 0}});
    ASSERT_TRUE(doc->MeinID.isEmpty());
    TProjektDatei datei(*doc, dienste);
    doc->SetModified(true);
    prompt.Answer(mrCancel);
    EXPECT_FALSE(datei.FormCloseQuery());
    ASSERT_EQ(prompt.Asked().size(), 1);
    // MeinID is empty here, so without the replacement title the question would name nothing.
    EXPECT_EQ(prompt.Asked()[0].text, QString::fromUtf8("Änderungen im Projekt \"Neues Projekt DIN18599\" speichern?"));
}

TEST_F(ProjektDateiTest, CloseQuestionSavesDiscardsOrKeepsTheWindowOpen)
{
    TRecordingDateiFenster fenster;
    TProjektDateiDienste dienste;
    dienste.fenster = &fenster;
    const QString file = Path(QStringLiteral("Frage.prj"));
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, file);
    FillSampleProjekt(*doc, {{QStringLiteral("Stammdaten"), 0}});
    TProjektDatei datei(*doc, dienste);
    EXPECT_TRUE(datei.FormCloseQuery());  // unmodified: no question
    EXPECT_TRUE(prompt.Asked().isEmpty());

    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    // The edit is left open on purpose: a value typed but not yet posted has to bring up the
    // question just like a posted one.
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Projektbezeichnung")).SetAsString(QStringLiteral("offen"));
    prompt.Answer(mrCancel);
    EXPECT_FALSE(datei.FormCloseQuery());
    EXPECT_TRUE(doc->Modified());
    EXPECT_EQ(prompt.Asked()[0].text, QStringLiteral("Änderungen im Projekt ") + Path(QStringLiteral("Frage")) +
                                          QStringLiteral(" speichern?"));
    EXPECT_EQ(prompt.Asked()[0].buttons, mbYesNoCancel);

    prompt.Answer(mrNo);
    // Discarding lets the window close and clears the mark, and no file is created.
    EXPECT_TRUE(datei.FormCloseQuery());
    EXPECT_FALSE(doc->Modified());
    EXPECT_FALSE(QFile::exists(file));

    doc->SetModified(true);
    prompt.Answer(mrYes);
    EXPECT_TRUE(datei.FormCloseQuery());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(doc->Modified());
}

TEST_F(ProjektDateiTest, ReOpenReadsTheFileIntoTheWindowAndSavesItAtOnce)
{
    const QString file = Path(QStringLiteral("Validierung.prj"));
    auto source = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, file);
    FillSampleProjekt(*source, {{QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Variante 1"), 1}});
    TMemTable& projekt = source->PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Modus")).SetAsInteger(modeKfW);
    projekt.Post();
    source->Optionen.GEGMode = 6;
    ASSERT_TRUE(TProjektDatei(*source).SaveProjektFile());

    auto doc = Sample(prjNWG, {{QStringLiteral("Stammdaten"), 0}});
    TProjektDatei datei(*doc);
    // A path that does not exist changes nothing and throws nothing; the document remains without
    // a file.
    datei.ReOpen(Path(QStringLiteral("fehlt.prj")));
    EXPECT_TRUE(doc->MeinFile.isEmpty());
    datei.ReOpen(file);
    EXPECT_EQ(doc->MeinFile, file);
    // The document had one variant before. Afterwards it has the two of the file, so the old
    // tables are replaced and not merged.
    ExpectSameTables(*source, *doc, {0, 1});
    EXPECT_EQ(doc->Optionen.GEGMode, 4);  // KfW projects of the newer laws go back to GEG 2023
    EXPECT_FALSE(doc->Modified());
    // The ".bak" proves that reading was followed by a save: the file existed, and a save keeps
    // the state before it.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("Validierung.bak"))));
}

TEST_F(ProjektDateiTest, AFailedReOpenLeavesTheProjectAbleToCalculate)
{
    const QByteArray good = TProjektDatei(*Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}})).BuildProjektZIPStream();
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"ohne-ini.prj", Rewrite(good, {}, {QStringLiteral("Project.ini")})},
        {"ohne-varianten.prj", Rewrite(good, {}, {QStringLiteral("Variants.csv")})},
        {"kein-zip.prj", QByteArray("kein Archiv")},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QString file = Path(QString::fromLatin1(f.name));
        ASSERT_TRUE(WriteFile(file, f.bytes));
        auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}});
        TProjektDatei datei(*doc);
        // The type of the error differs between the files, so any exception is accepted here.
        EXPECT_ANY_THROW(datei.ReOpen(file));
        // Reading sets this flag to hold back calculations. If an error left it set, later edits
        // would no longer start the timer and the window would show old results.
        EXPECT_FALSE(doc->NoCalcFlag);
    }
}

TEST_F(ProjektDateiTest, NewProjectTakesTheUserVariablesAndIsReady)
{
    // Each kind has its own default: "bvvor2.adb" non-residential, "bvvor3.adb" residential.
    ASSERT_TRUE(QDir().mkpath(AppPaths().UserConfigPath));
    ASSERT_TRUE(WriteFile(AppPaths().UserConfigPath + QStringLiteral("bvvor2.adb"), QByteArray("[NWG]\r\nB=2\r\n")));
    {
        // Only the non-residential file exists at this point, so its text cannot have come from
        // the residential default.
        TOffenesProjekt nwg = NeuesProjekt(prjNWG);
        ASSERT_TRUE(nwg.doc);
        nwg.doc->PTabellen->ProjektTabelle.First();
        EXPECT_EQ(nwg.doc->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Variablen")).AsString(),
                  QStringLiteral("[NWG]\r\nB=2\r\n"));
    }
    ASSERT_TRUE(WriteFile(AppPaths().UserConfigPath + QStringLiteral("bvvor3.adb"), QByteArray("[Var]\r\nA=1\r\n")));
    TOffenesProjekt neu = NeuesProjekt(prjWG);
    // Both files lie in the user's configuration folder, outside the test's own one. They are
    // removed before the first assertion that could leave the test.
    QFile::remove(AppPaths().UserConfigPath + QStringLiteral("bvvor2.adb"));
    QFile::remove(AppPaths().UserConfigPath + QStringLiteral("bvvor3.adb"));
    ASSERT_TRUE(neu.doc);
    TMemTable& projekt = neu.doc->PTabellen->ProjektTabelle;
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("Variablen")).AsString(), QStringLiteral("[Var]\r\nA=1\r\n"));
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("Klima")).AsString(), QStringLiteral("Referenzklima"));
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("Ers_Datum")).AsDate(), QDate::currentDate());
    // The dates and defaults are filled in by the program, so a new project may be closed without
    // a question.
    EXPECT_FALSE(neu.doc->Modified());
    EXPECT_FALSE(neu.datei->CloseFlag);
    EXPECT_TRUE(neu.doc->PrjTabellen[0]->ZonenTabelle.Locate(QStringLiteral("ID"), 5));

    // Saved and opened again, the new project is what it was.
    neu.doc->MeinFile = Path(QStringLiteral("Neu.prj"));
    ASSERT_TRUE(neu.datei->Save());
    TOffenesProjekt again = OpenProjekt(neu.doc->MeinFile);
    ASSERT_TRUE(again.doc);
    ExpectSameTables(*neu.doc, *again.doc, {0});
}

TEST_F(ProjektDateiTest, DraggedRowsAreRenumbered)
{
    auto doc = Sample(prjWG, ThreeVariants);
    doc->AktiveVariante = 3;
    TProjektDatei datei(*doc);
    TMemTable& windows = doc->PrjTabellen[3]->FensterTabelle;
    QList<qint64> ids;  // A, B, C, D as the grid shows them
    for (windows.First(); !windows.Eof(); windows.Next())
        ids.append(windows.FieldByName(QStringLiteral("ID")).AsLargeInt());
    ASSERT_EQ(ids.size(), 4);
    // Returns the numbers in the order A, B, C, D whatever the table is sorted by at the moment;
    // each look-up moves the cursor.
    auto orders = [&] {
        QList<int> result;
        for (qint64 id : ids) {
            EXPECT_TRUE(windows.Locate(QStringLiteral("ID"), id));
            result.append(windows.FieldByName(QStringLiteral("SortOrder")).AsInteger());
        }
        return result;
    };

    // Moving A to position 2 gives B, C, A, D, so A has number 2, B 0, C 1 and D 3.
    ASSERT_TRUE(datei.ReorderRows(tagFenster, ids, ids[0], 2));  // the first onto the third
    EXPECT_EQ(orders(), (QList<int>{2, 0, 1, 3}));
    // The list passed in is again A, B, C, D, as the grid is taken to show it. D moved to position
    // 1 gives A, D, B, C: the numbers are 0, 2, 3, 1 and do not build on the first move.
    ASSERT_TRUE(datei.ReorderRows(tagFenster, ids, ids[3], 1));  // the last onto the second
    EXPECT_EQ(orders(), (QList<int>{0, 2, 3, 1}));
    // Tags count from 1 and the sort state from 0. The table is now sorted by the new numbers, or
    // the dragged row would jump back.
    EXPECT_EQ(doc->PrjSortInfo[3][tagFenster - 1], (TSortInfo{QStringLiteral("SortOrder"), 1}));
    EXPECT_TRUE(doc->Modified());

    // Two refusals: the zone table does not take part in dragging, and an identity that is not in
    // the list cannot be moved.
    EXPECT_FALSE(datei.ReorderRows(tagZonen, ids, ids[0], 2));
    EXPECT_FALSE(datei.ReorderRows(tagFenster, ids, 999999, 2));

    TProjektDatei::LocateByID(ids[2], windows);
    EXPECT_EQ(windows.FieldByName(QStringLiteral("ID")).AsLargeInt(), ids[2]);
    // Identity 0 stands for no row; the cursor stays on the row found before.
    TProjektDatei::LocateByID(0, windows);
    EXPECT_EQ(windows.FieldByName(QStringLiteral("ID")).AsLargeInt(), ids[2]);
}

TEST_F(ProjektDateiTest, DamagedBytesAndOversizedMembersAreRefusedNamingTheMember)
{
    auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}});
    const QByteArray archive = TProjektDatei(*doc).BuildProjektZIPStream();
    QByteArray elements = ReadMember(archive, QStringLiteral("Elements0.csv"));
    const qsizetype secondLine = elements.indexOf('\n') + 1;
    ASSERT_GT(secondLine, 0);
    // A byte of a UTF-8 text damaged on line 2: a current file is not read as Windows-1252.
    const qsizetype text = elements.indexOf('"', secondLine);
    ASSERT_GT(text, secondLine);
    // In UTF-8 the byte C3 announces a second byte from 80 to BF, and 28 is none, so the pair is
    // invalid.
    elements.insert(text + 1, "\xC3\x28");
    // The directory entry of a member claims a stored size far beyond the archive's bytes.
    QByteArray claimed = archive;
    // Signature of an entry in the ZIP directory. In such an entry the stored size is at offset 20
    // and the name begins at 46; "Elements0.csv" has 13 characters.
    const QByteArray entry = QByteArray("PK\x01\x02");
    for (qsizetype at = claimed.indexOf(entry); at >= 0; at = claimed.indexOf(entry, at + 4))
        if (claimed.mid(at + 46, 13) == "Elements0.csv") {
            // Lowest byte first this is 0x7FFFFF00, close to 2 GB. The reader has to compare the
            // claim with the archive's real length before it reserves memory for it.
            const char huge[4] = {'\x00', '\xFF', '\xFF', '\x7F'};
            claimed.replace(at + 20, 4, QByteArray(huge, 4));
        }
    const struct {
        const char* name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"Größe", claimed, QStringLiteral("\"Elements0.csv\" ist beschädigt: die gespeicherte Größe übersteigt die des Archivs")},
        {"UTF-8", Rewrite(archive, {{QStringLiteral("Elements0.csv"), elements}}),
         QStringLiteral("\"Elements0.csv\": Zeile 2: Der Text ist kein gültiges UTF-8")},
        {"INI UTF-8", Rewrite(archive, {{QStringLiteral("Project.ini"), ReadMember(archive, QStringLiteral("Project.ini")) + "\n\xFF=1\n"}}),
         QStringLiteral("\"Project.ini\": Zeile ")},
        {"INI zu groß", Rewrite(archive, {{QStringLiteral("Project.ini"), QByteArray(9 * 1024 * 1024, ' ')}}),
         QStringLiteral("\"Project.ini\" ist entpackt größer als 8 MB")},
    };
    // The INI member has a limit of its own, 8 MB, and 9 MB of blanks exceed it even though they
    // are small when stored.
    for (const auto& c : cases) {
        try {
            Read(prjWG, c.bytes);
            ADD_FAILURE() << c.name << ": opened";
        } catch (const EFileError& e) {
            EXPECT_TRUE(e.Message().contains(c.expected)) << c.name << ": " << e.Message().toStdString();
        }
    }
    // An older file keeps its rule: a member that is no UTF-8 is Windows-1252.
    const QByteArray older = Rewrite(archive, {{QStringLiteral("PrjVerInfo.xml"), VerInfoXml(2600, prjWG)},
                                               {QStringLiteral("Elements0.csv"), elements}});
    prompt.Answer(mrNo);
    EXPECT_NO_THROW(Read(prjWG, older));
}

TEST_F(ProjektDateiTest, TheCauseOfAFailedOpenGoesToTheMessagePane)
{
    auto doc = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}});
    const QByteArray good = TProjektDatei(*doc).BuildProjektZIPStream();
    const QString file = Path(QStringLiteral("Kaputt.prj"));
    ASSERT_TRUE(WriteFile(file, Rewrite(good, {{QStringLiteral("Windows0.csv"), QByteArray("\"ID\",\"Uw\"\r\n8,abc\r\n")}})));
    QStringList pane;
    SetMOutSink([&pane](int, const QString& line) { pane.append(line); });
    TOffenesProjekt opened = OpenProjekt(file);
    SetMOutSink(nullptr);
    EXPECT_FALSE(opened.doc);
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_EQ(prompt.Asked().last().text, ProjektOpenErrorText);
    // One line and no more: the cause must not be reported a second time on its way up.
    ASSERT_EQ(pane.size(), 1);
    EXPECT_TRUE(pane[0].contains(QStringLiteral("\"Windows0.csv\": Zeile 2, Spalte \"Uw\""))) << pane[0].toStdString();
}

TEST_F(ProjektDateiTest, SavingRefusesAWriteProtectedFileAndWritesThroughALink)
{
    const QString real = Path(QStringLiteral("Echt.prj"));
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, real);
    FillSampleProjekt(*doc, {{QStringLiteral("Stammdaten"), 0}});
    TProjektDatei datei(*doc);
    ASSERT_TRUE(datei.Save());
    const QByteArray first = FileBytes(real);

    // Through a symbolic link the file it points to gets the new state; the link stays.
    const QString link = Path(QStringLiteral("Verknuepfung.prj"));
    ASSERT_TRUE(QFile::link(real, link));
    // The document now names the link. A save that simply renamed a new file onto this path would
    // replace the link and leave the real file with the old state.
    doc->MeinFile = link;
    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Projektbezeichnung")).SetAsString(QStringLiteral("Über den Link"));
    projekt.Post();
    ASSERT_TRUE(datei.Save());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(ReadMember(FileBytes(real), QStringLiteral("Project1.csv")).contains("Über den Link"));
    // The ".bak" stands beside the real file and bears its name, not that of the link.
    EXPECT_EQ(FileBytes(Path(QStringLiteral("Echt.bak"))), first);

    // A write-protected file is refused and stays as it is.
    const QByteArray second = FileBytes(real);
    // Takes away every write permission. The folder still allows renaming, so the file itself has
    // to be checked before the save.
    QFile::setPermissions(real, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    doc->MeinFile = real;
    EXPECT_FALSE(datei.Save());
    ASSERT_FALSE(prompt.Asked().isEmpty());
    EXPECT_EQ(prompt.Asked().last().text, QStringLiteral("Die Datei \"%1\" ist schreibgeschützt.").arg(real));
    EXPECT_EQ(prompt.Asked().last().caption, QStringLiteral("Fehler"));
    EXPECT_EQ(FileBytes(real), second);
    // Made writable again for its owner, so that the cleaning up of the folder meets no protected
    // file.
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner);

    // A name the file system cannot take gets a German reason before the system's text.
    doc->MeinFile = Path(QString(300, QLatin1Char('a')) + QStringLiteral(".prj"));
    EXPECT_FALSE(datei.Save());
    EXPECT_TRUE(prompt.Asked().last().text.contains(QStringLiteral("\r\nDer Dateiname ist zu lang. (")))
        << prompt.Asked().last().text.toStdString();
}

// Every save carries its own generation in the project's name, so that the files tell which one
// they hold: a stop at any step leaves the file and its ".bak" as they were, or the new file with
// the one before as ".bak"; the ".bak" is always the generation before the file.
TEST_F(ProjektDateiTest, ASaveStoppedAtAnyStepKeepsTheGenerationBeforeAndTheNextSaveLeavesNoTemporaryFile)
{
    const QString file = Path(QStringLiteral("Haus.prj"));
    auto doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, file);
    FillSampleProjekt(*doc, {{QStringLiteral("Stammdaten"), 0}});
    TProjektDatei datei(*doc);
    int generation = 0;
    // Gives the project the next name, "Stand 1", "Stand 2" and so on, and returns it, so that a
    // file can be asked later which save it comes from.
    auto next = [&doc, &generation] {
        const QString name = QStringLiteral("Stand %1").arg(++generation);
        TMemTable& projekt = doc->PTabellen->ProjektTabelle;
        projekt.Edit();
        projekt.FieldByName(QStringLiteral("Projektbezeichnung")).SetAsString(name);
        projekt.Post();
        return name;
    };
    const int elements = doc->PrjTabellen[0]->FlaechenTabelle.RecordCount();
    // Reads the file completely and counts its elements, so a file that is cut off or only partly
    // written fails here and cannot count as a generation.
    auto held = [&](const char* name) {
        auto back = Read(prjWG, FileBytes(Path(QString::fromLatin1(name))));
        EXPECT_EQ(back->PrjTabellen[0]->FlaechenTabelle.RecordCount(), elements) << name;
        return back->PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Projektbezeichnung")).AsString();
    };
    next();
    ASSERT_TRUE(datei.Save());
    next();
    ASSERT_TRUE(datei.Save());  // now there is a ".bak" as well
    QStringList steps;
    // A first run without interruption records the names of the steps. The loop below then stops
    // at each, so a step added later is covered without a change here.
    SetSaveStepHook([&steps](const char* step) { steps.append(QString::fromLatin1(step)); });
    next();
    ASSERT_TRUE(datei.Save());
    SetSaveStepHook(nullptr);
    ASSERT_GE(steps.size(), 6);
    // A type of its own, derived from no exception class, so that handlers for the program's
    // errors do not catch it and clean up; a killed process would not clean up either.
    struct TKilled {};
    for (const QString& at : std::as_const(steps)) {
        const QString old = held("Haus.prj"), older = held("Haus.bak");
        ASSERT_NE(old, older);
        const QString stopped = next();
        SetSaveStepHook([&at](const char* step) {
            if (at == QLatin1String(step))
                throw TKilled{};
        });
        EXPECT_THROW(datei.Save(), TKilled) << at.toStdString();
        SetSaveStepHook(nullptr);
        const QString prj = held("Haus.prj"), bak = held("Haus.bak");
        // The first pair is a stop before the change took effect, the second one after it. A new
        // file beside the older ".bak" would mean that the generation between them is lost.
        EXPECT_TRUE((prj == old && bak == older) || (prj == stopped && bak == old))
            << at.toStdString() << ": " << prj.toStdString() << " / " << bak.toStdString();

        // Whichever state the stop left behind, the file found now is what the next complete save
        // has to keep as ".bak".
        const QString before = prj;
        const QString saved = next();
        ASSERT_TRUE(datei.Save()) << at.toStdString();
        EXPECT_EQ(held("Haus.prj"), saved) << at.toStdString();
        EXPECT_EQ(held("Haus.bak"), before) << at.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Haus.bak", "Haus.prj"}))
            << at.toStdString();
    }

    // What a stop between the two renames leaves (the file before as "Haus.bak.tmp"), and a ".bak"
    // that is a second name of the file, go with the next save, which keeps the generation before.
    for (bool secondName : {false, true}) {
        if (secondName) {
            ASSERT_TRUE(QFile::remove(Path(QStringLiteral("Haus.bak"))));
            // A hard link makes both names refer to the same file. Writing into one would change
            // the other too, so the save must not take this ".bak" for a copy.
            ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                             QFile::encodeName(Path(QStringLiteral("Haus.bak"))).constData()),
                      0);
        } else {
            ASSERT_TRUE(QFile::copy(Path(QStringLiteral("Haus.bak")), Path(QStringLiteral("Haus.bak.tmp"))));
        }
        const QString before = held("Haus.prj");
        const QString saved = next();
        ASSERT_TRUE(datei.Save());
        EXPECT_EQ(held("Haus.prj"), saved);
        EXPECT_EQ(held("Haus.bak"), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Haus.bak", "Haus.prj"}));
    }
}

TEST(SaveErrorReasonTest, CommonCasesHaveGermanReasonsAndKeepTheSystemText)
{
    EXPECT_TRUE(SaveErrorReason(ENOSPC).startsWith(QStringLiteral("Der Datenträger ist voll. (")));
    EXPECT_TRUE(SaveErrorReason(EACCES).startsWith(QStringLiteral("Keine Berechtigung zum Schreiben. (")));
    EXPECT_TRUE(SaveErrorReason(ENAMETOOLONG).startsWith(QStringLiteral("Der Dateiname ist zu lang. (")));
    EXPECT_TRUE(SaveErrorReason(ENOENT).startsWith(QStringLiteral("Der Ordner existiert nicht. (")));
    // Without an error number there is no system text to add in brackets, and a write that fell
    // short is explained by a full disk.
    EXPECT_EQ(SaveErrorReason(0), QStringLiteral("Der Datenträger ist voll."));
}

TEST_F(ProjektDateiTest, FixturesReadAndWriteAgainWithEqualTableMembers)
{
    for (const QString& name : {QStringLiteral("wohnhaus.prj"), QStringLiteral("schule.prj")}) {
        const QString path = QStringLiteral(TRV_FIXTURE_DIR) + QStringLiteral("projects/") + name;
        const QByteArray original = FileBytes(path);
        ASSERT_FALSE(original.isEmpty()) << path.toStdString();
        const QByteArray verInfo = ReadMember(original, QStringLiteral("PrjVerInfo.xml"));
        TPrjVerInfo info;
        // The version record is read first because the document needs its kind already when it is
        // constructed.
        ReadPrjVerInfoXml(verInfo, info);
        auto doc = Read(info.Mode, original);
        const QByteArray again = TProjektDatei(*doc).BuildProjektZIPStream();
        TZipReader a = TZipReader::FromBytes(original);
        TZipReader b = TZipReader::FromBytes(again);
        EXPECT_EQ(a.Names(), b.Names()) << name.toStdString();
        int tables = 0;
        for (const QString& member : a.Names()) {
            // Just the tables are compared by bytes; the version record and the pictures may
            // differ after writing again.
            if (!member.endsWith(QLatin1String(".csv")))
                continue;
            QByteArray x, y;
            ASSERT_TRUE(a.Read(member, x));
            ASSERT_TRUE(b.Read(member, y));
            EXPECT_EQ(x, y) << name.toStdString() << " " << member.toStdString();
            ++tables;
        }
        // Makes sure that the loop compared something: an archive without tables would pass it
        // without a single check.
        EXPECT_GE(tables, 20);
    }
}

// Writes the fixtures again when TRV_WRITE_FIXTURES names the fixture folder. schule.prj then
// takes the entries it calculates with from tests/fixtures/projects/schule_eingaben.py.
TEST_F(ProjektDateiTest, WriteFixtures)
{
    const QString target = qEnvironmentVariable("TRV_WRITE_FIXTURES");
    if (target.isEmpty())
        GTEST_SKIP() << "TRV_WRITE_FIXTURES is not set";
    QDir().mkpath(target);
    auto wohnhaus = Sample(prjWG, {{QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Dach gedämmt"), 2},
                                   {QStringLiteral("Fenster neu"), 1}});
    wohnhaus->MeinFile = target + QStringLiteral("/wohnhaus.prj");
    ASSERT_TRUE(TProjektDatei(*wohnhaus).SaveProjektFile());
    auto schule = Sample(prjNWG, {{QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Sanierung"), 1}});
    schule->MeinFile = target + QStringLiteral("/schule.prj");
    ASSERT_TRUE(TProjektDatei(*schule).SaveProjektFile());
}

// Writes the project file TRV_REWRITE_FIXTURE names again as the program writes it (after its
// entries were changed outside the program, e.g. by tests/fixtures/projects/schule_eingaben.py).
TEST_F(ProjektDateiTest, RewriteFixture)
{
    const QString file = qEnvironmentVariable("TRV_REWRITE_FIXTURE");
    if (file.isEmpty())
        GTEST_SKIP() << "TRV_REWRITE_FIXTURE is not set";
    // The whole file is in memory before it is opened for writing, which empties it. The new
    // archive is also built first, so a read that fails leaves the file as it was.
    const QByteArray original = FileBytes(file);
    ASSERT_FALSE(original.isEmpty());
    TPrjVerInfo info;
    ReadPrjVerInfoXml(ReadMember(original, QStringLiteral("PrjVerInfo.xml")), info);
    auto doc = Read(info.Mode, original);
    const QByteArray again = TProjektDatei(*doc).BuildProjektZIPStream();
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(again), again.size());
}
