// Conversion of old project containers. Every container here is test data written with the
// test container's writer; the figures in its tables are invented.

#include "exchange/ProjectConverter.h"

#include "CatalogueFixture.h"
#include "exchange/OldBuildUp.h"
#include "model/LayerText.h"
#include "model/Optionen.h"
#include "model/PrjVerInfo.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/ProjektZip.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/CsvStream.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/TextCodec.h"

#include <QBuffer>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using TStreams = QList<QPair<QString, QByteArray>>;

QString S(const char* text) { return QString::fromUtf8(text); }

QByteArray Ver(int version, TPrjMode mode)
{
    QByteArray v(PackedPrjVerInfoSize, '\0');
    qToLittleEndian<qint32>(version, v.data() + 138);
    v[142] = char(mode);
    return v;
}

QByteArray Config(int gegMode)
{
    QByteArray c(PackedOptionsSize, '\0');
    c[4] = char(gegMode);
    qToLittleEndian<qint32>(90200, c.data() + 26);
    return c;
}

QByteArray Jpeg(QColor color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A small old project: the master data and variant 2 ("Variante 2" without heading).
TStreams OldProject(int version, TPrjMode mode)
{
    return {{S("VER"), Ver(version, mode)},
            {S("CONFIG"), Config(4)},
            {S("INI"), EncodeWindows1252(S("[VARIANTEN]\r\nStammdaten=0/Ist-Zustand\r\nVariante 2=2\r\n"))},
            {S("PRJ"), QByteArray("\"ID\",\"IDCounter\",\"TGas\"\r\n1,500,11.1\r\n")},
            {S("VAR"), QByteArray("\"Nr\",\"Bezeichnung\"\r\n0,\"Ist-Zustand\"\r\n1,\"\"\r\n2,\"Variante 2\"\r\n")},
            {S("Z0"), EncodeWindows1252(S("\"ID\",\"Bezeichnung\",\"Fläche\"\r\n5,\"Wohnen\",120.5\r\n"))},
            {S("BILD"), Jpeg(Qt::red)},
            {S("BILD3"), Jpeg(Qt::blue)}};
}

TStreams With(TStreams streams, const QString& name, const QByteArray& bytes)
{
    for (auto& s : streams)
        if (s.first == name) {
            s.second = bytes;
            return streams;
        }
    streams.append({name, bytes});
    return streams;
}

QByteArray Member(const QByteArray& zip, const QString& name)
{
    QByteArray bytes;
    TZipReader reader = TZipReader::FromBytes(zip);
    EXPECT_TRUE(reader.Read(name, bytes)) << name.toStdString();
    return bytes;
}
// The rows of a member as the project's table of that name reads them.
void LoadMember(TMemTable& table, const QByteArray& zip, const QString& name)
{
    table.EmptyTable();
    LoadTableFromCsv(table, Member(zip, name), CsvFormatVariantTables());
}

class ProjectConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().SetSwitchDebug(false);
        ASSERT_TRUE(QDir().mkpath(AppPaths().TempDir));
        ASSERT_TRUE(QDir().mkpath(AppPaths().BackPath));
    }

    QByteArray Convert(const TStreams& streams, TPrjMode mode)
    {
        const auto c = TTestLegacyContainer::FromBytes(WriteTestLegacyContainer(streams));
        return ConvertLegacyProject(*c, mode);
    }
    // The converted project as the project file reader reads it.
    std::unique_ptr<TProjektDokument> Open(const QByteArray& zip, TPrjMode mode)
    {
        // Not asked whether to save under a new name, as every file of an older format is.
        Settings().SetSwitchDebug(true);
        auto doc = std::make_unique<TProjektDokument>(mode, AppPaths().TempDir, QString());
        TProjektDatei(*doc).LoadProjektZipBytes(zip);
        Settings().SetSwitchDebug(false);
        return doc;
    }
    QString Error(const TStreams& streams, TPrjMode mode)
    {
        try {
            Convert(streams, mode);
        } catch (const EBaseException& e) {
            return e.Message();
        }
        return {};
    }

    TScriptedPrompt prompt;
    TScriptedProgress progress;
    TPromptScope scope{&prompt, &progress};
};

TEST_F(ProjectConverterTest, MembersComeInTheirOrderAndTheFileOpens)
{
    const QByteArray zip = Convert(OldProject(2400, prjWG), prjWG);
    QStringList expected = {S("PrjVerInfo.xml"), S("Options.xml"),    S("Project.ini"),   S("Report.csv"),
                            S("Project2.csv"),   S("Variants.csv"),   S("ProjectEAW.csv"), S("ProjectBST.csv")};
    for (int i = 0; i < PrjImageCount; ++i)
        expected.append(QStringLiteral("Image%1.jpg").arg(i));
    for (int n : {0, 2})
        for (const char* base : {"ThermalBridges", "Zones", "EnergySystems", "SoWSRooms", "Constructions",
                                 "Fenestrations", "Elements", "Windows", "QNG", "QNGF"})
            expected.append(S(base) + QString::number(n) + S(".csv"));
    expected.append(S("Project1.csv"));
    EXPECT_EQ(TZipReader::FromBytes(zip).Names(), expected);

    TPrjVerInfo info;
    ReadPrjVerInfoXml(Member(zip, S("PrjVerInfo.xml")), info);
    EXPECT_EQ(info.Version, ConvertedFormatVersion);
    EXPECT_EQ(info.Mode, prjWG);

    auto doc = Open(zip, prjWG);
    EXPECT_EQ(doc->PTabellen->VariantenTabelle.RecordCount(), 30);
    ASSERT_TRUE(doc->PrjTabellen[0]);
    TMemTable& zones = doc->PrjTabellen[0]->ZonenTabelle;
    bool found = false;
    for (zones.First(); !zones.Eof(); zones.Next())
        if (zones.FieldByName(S("ID")).AsInteger() == 5) {
            found = true;
            EXPECT_DOUBLE_EQ(zones.FieldByName(S("Wohnflaeche")).AsFloat(), 120.5);  // renamed column
        }
    EXPECT_TRUE(found);
    // A missing life-cycle stream gives a member with the header only.
    EXPECT_EQ(Member(zip, S("QNG2.csv")).count('\n'), 1);
}

TEST_F(ProjectConverterTest, ProjectLevelRules)
{
    // EnEV 2014: the notice once, and the options of GEG 2023.
    prompt.Answer(mrOk);
    QByteArray zip = Convert(With(OldProject(2200, prjWG), S("CONFIG"), Config(2)), prjWG);
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].text, EnEV2014Text);
    EXPECT_EQ(prompt.Asked()[0].caption, S("Hinweis"));
    TOptions options;
    ReadOptionsXml(Member(zip, S("Options.xml")), options);
    EXPECT_EQ(options.GEGMode, 4);

    TPrjTables p;
    // TGas 11,1 of a file before the format 2300 becomes 1,0.
    LoadMember(p.ProjektTabelle, zip, S("Project1.csv"));
    EXPECT_NEAR(p.ProjektTabelle.FieldByName(S("TGas")).AsFloat(), 1.0, 1e-12);
    // Three variant rows become 30, the new ones with only their number.
    LoadMember(p.VariantenTabelle, zip, S("Variants.csv"));
    ASSERT_EQ(p.VariantenTabelle.RecordCount(), 30);
    p.VariantenTabelle.Last();
    EXPECT_EQ(p.VariantenTabelle.FieldByName(S("Nr")).AsInteger(), 29);
    EXPECT_EQ(p.VariantenTabelle.FieldByName(S("Bezeichnung")).AsString(), QString());
    // The variant key becomes the heading of a value without one; one with a heading stays.
    const QString ini = QString::fromUtf8(Member(zip, S("Project.ini")));
    EXPECT_TRUE(ini.contains(S("Variante 2=2/Variante 2"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(S("Stammdaten=0/Ist-Zustand")));

    // Pictures: slots 0 and 3 from the file, the others white.
    const auto colour = [&](int slot) {
        QImage image;
        image.loadFromData(Member(zip, QStringLiteral("Image%1.jpg").arg(slot)), "JPG");
        return image.isNull() ? QColor() : QColor(image.pixel(0, 0));
    };
    EXPECT_GT(colour(0).red(), 200);
    EXPECT_LT(colour(0).blue(), 60);
    EXPECT_GT(colour(3).blue(), 200);
    EXPECT_LT(colour(3).red(), 60);
    for (int slot : {1, 2, 4, 13})
        EXPECT_GT(colour(slot).lightness(), 240) << slot;
}

TEST_F(ProjectConverterTest, ConsumptionPeriodsOfOldFiles)
{
    struct {
        const char* rows;
        double vacancy;
        int months;
    } const cases[] = {
        {"1,1,2010-01-01,100,50,20\r\n2,1,2011-01-01,300,70,40\r\n", 0.3, 24},  // mean of 20 % and 40 %
        {"1,1,2010-01-01,100,50,60\r\n", 0.5, 0},                              // one row, capped
    };
    for (const auto& c : cases) {
        const QByteArray rows = QByteArray("\"ID\",\"VEtr\",\"Von\",\"VerbrauchH\",\"VerbrauchWW\",\"VLeerstand\"\r\n") + c.rows;
        const QByteArray zip = Convert(With(OldProject(1400, prjWG), S("VERBRAUCH"), rows), prjWG);
        TPrjTables p;
        LoadMember(p.ProjektTabelle, zip, S("Project1.csv"));
        TMemTable& t = p.ProjektTabelle;
        EXPECT_DOUBLE_EQ(t.FieldByName(S("VLeerH1")).AsFloat(), c.vacancy) << c.rows;
        EXPECT_DOUBLE_EQ(t.FieldByName(S("VLeerTW1")).AsFloat(), c.vacancy);
        EXPECT_EQ(t.FieldByName(S("VStart1")).AsDate(), QDate(2010, 1, 1));
        if (c.months)
            EXPECT_EQ(t.FieldByName(S("VModus4Dauer")).AsInteger(), c.months);
        EXPECT_EQ(t.FieldByName(S("VGes1")).AsLargeInt(), c.months ? 400 : 100);
    }
}

TEST_F(ProjectConverterTest, MaterialColumnsAreRenamedInTheHeaderOnly)
{
    const QByteArray bst = EncodeWindows1252(S("\"Baustoff\",\"Abkürzung\"\r\n\"Abkürzung\",\"KS\"\r\n"));
    const QByteArray zip = Convert(With(OldProject(2400, prjWG), S("BST"), bst), prjWG);
    TPrjTables p;
    LoadMember(p.ProjektBST, zip, S("ProjectBST.csv"));
    ASSERT_EQ(p.ProjektBST.RecordCount(), 1);
    EXPECT_EQ(p.ProjektBST.FieldByName(S("Baustoff")).AsString(), S("Abkürzung"));
    EXPECT_EQ(p.ProjektBST.FieldByName(S("Abkuerzung")).AsString(), S("KS"));
}

TEST_F(ProjectConverterTest, AirHandlingOfNonResidentialFilesTakesIdentitiesFromTheCounter)
{
    // Zones 5 and 6 of air conditioning kind 1; the old project has rows 77 and 78 already, so
    // fixed identities would collide. A delivery row for zone 5 exists.
    const QByteArray zones("\"ID\",\"Bezeichnung\",\"AirConditioning\",\"dpZUL\",\"HumiType\"\r\n"
                           "5,\"Büro\",1,800,1\r\n6,\"Besprechung\",1,900,0\r\n");
    const QByteArray systems("\"ID\",\"Typ\",\"Funktion\",\"SubTyp\",\"Zone\",\"UID\",\"SBNr\",\"Bezeichnung\"\r\n"
                             "77,2,3,1,5,0,0,\"Übergabe alt\"\r\n"
                             "78,3,6,26,0,3,4,\"Wärmepumpe\"\r\n");
    TStreams s = OldProject(1900, prjNWG);
    s = With(s, S("Z0"), EncodeWindows1252(QString::fromUtf8(zones)));
    s = With(s, S("E0"), EncodeWindows1252(QString::fromUtf8(systems)));
    s = With(s, S("INI"), QByteArray("[VARIANTEN]\r\nStammdaten=0\r\n"));
    const QByteArray zip = Convert(s, prjNWG);
    EXPECT_TRUE(TZipReader::FromBytes(zip).Contains(S("Rooms0.csv")));

    TPrjTables2 v(prjNWG);
    LoadMember(v.EnergieTabelle, zip, S("EnergySystems0.csv"));
    TMemTable& t = v.EnergieTabelle;
    QMap<int, QStringList> rows;
    for (t.First(); !t.Eof(); t.Next())
        rows[t.FieldByName(S("ID")).AsInteger()] =
            QStringList{t.FieldByName(S("Typ")).AsString(), t.FieldByName(S("Funktion")).AsString(),
                        t.FieldByName(S("SubTyp")).AsString(), t.FieldByName(S("SBNr")).AsString(),
                        t.FieldByName(S("Zone")).AsString(), t.FieldByName(S("EEH1ID")).AsString(),
                        t.FieldByName(S("Bezeichnung")).AsString()};
    // 500 circuit, 501 its generator, 502 the delivery to zone 6 only; then the generator split.
    ASSERT_EQ(rows.size(), 6) << rows.keys().size();
    EXPECT_EQ(rows[500].mid(0, 3), (QStringList{S("2"), S("1"), S("1")}));
    EXPECT_EQ(rows[500][5], S("501"));
    EXPECT_EQ(rows[501][6], S("Erzeugungseinheit RLT (autom.)"));
    EXPECT_EQ(rows[502].mid(0, 5), (QStringList{S("2"), S("3"), S("1"), S("500"), S("6")}));
    // A hot-water generator of kind 26 with UID 3 gets a heating part of kind 21 fed by 3.
    EXPECT_EQ(rows[503].mid(0, 4), (QStringList{S("1"), S("6"), S("21"), S("3")}));
    EXPECT_EQ(rows[503][6], S("Wärmepumpe (Heizung)"));
    t.First();
    for (; !t.Eof(); t.Next())
        if (t.FieldByName(S("ID")).AsInteger() == 501) {
            EXPECT_DOUBLE_EQ(t.FieldByName(S("W2")).AsFloat(), 900);  // the largest over the zones
            EXPECT_EQ(t.FieldByName(S("I2")).AsInteger(), 1);
        }
    TPrjTables p;
    LoadMember(p.ProjektTabelle, zip, S("Project1.csv"));
    EXPECT_EQ(p.ProjektTabelle.FieldByName(S("IDCounter")).AsInteger(), 504);
    // The converted project opens (no identity twice).
    EXPECT_NO_THROW(Open(zip, prjNWG));
}

TEST_F(ProjectConverterTest, ResidentialZonesAndLayerTextConstructions)
{
    TStreams s = OldProject(1900, prjWG);
    s = With(s, S("Z0"), QByteArray("\"ID\",\"AirConditioning\",\"VentilationType\"\r\n5,0,1\r\n6,1,1\r\n"));
    s = With(s, S("A0"), EncodeWindows1252(S("\"ID\",\"Bauteilname\",\"U [W/m²K]\",\"BSTMemo\"\r\n"
                                            "7,\"Wand\",0.5,\"Beton;0;{a};;120,0\"\r\n")));
    const QByteArray zip = Convert(s, prjWG);
    EXPECT_FALSE(TZipReader::FromBytes(zip).Contains(S("Rooms0.csv")));
    EXPECT_FALSE(TZipReader::FromBytes(zip).Contains(S("Lightings0.csv")));
    TPrjTables2 v(prjWG);
    LoadMember(v.ZonenTabelle, zip, S("Zones0.csv"));
    TMemTable& z = v.ZonenTabelle;
    for (z.First(); !z.Eof(); z.Next())
        EXPECT_EQ(z.FieldByName(S("VentilationType")).AsInteger(), z.FieldByName(S("ID")).AsInteger() == 5 ? 4 : 1);
    LoadMember(v.AufbauTabelle, zip, S("Constructions0.csv"));
    ASSERT_EQ(v.AufbauTabelle.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(v.AufbauTabelle.FieldByName(S("UWert")).AsFloat(), 0.5);
    const QString json = v.AufbauTabelle.FieldByName(S("BSTMemo")).AsString();
    ASSERT_EQ(LayersJsonCount(json), 1) << json.toStdString();
    EXPECT_FLOAT_EQ(LayersFromJsonAll(json)[0].Dicke, 120.0f);
}

TEST_F(ProjectConverterTest, DamagedFilesAreRefusedWithTheStream)
{
    QByteArray var("\"Nr\"\r\n");
    for (int i = 0; i < 31; ++i)
        var += QByteArray::number(i) + "\r\n";
    const struct {
        TStreams streams;
        const char* expected;
    } cases[] = {
        {With(OldProject(2400, prjWG), S("VAR"), var), "\"VAR\""},
        {With(OldProject(2400, prjWG), S("Z0"), QByteArray("\"ID\",\"Bezeichnung\"\r\n5,\"offen\r\n")), "\"Z0\""},
        {With(OldProject(2400, prjWG), S("INI"), QByteArray("[VARIANTEN]\r\nA=x/Erste\r\n")), "\"A\""},
        {With(OldProject(2400, prjWG), S("INI"), QByteArray("[VARIANTEN]\r\nA=30\r\n")), "0 bis 29"},
        {With(OldProject(2400, prjWG), S("INI"), QByteArray("[VARIANTEN]\r\nA=1\r\nB=1/B\r\n")), "zweimal"},
        {With(OldProject(2400, prjWG), S("VER"), QByteArray(20, 'x')), ""},
        {With(OldProject(2400, prjWG), S("PRJ"), QByteArray()), "\"PRJ\""},
        // Build-ups of the old layout need the material catalogue, which none is given here.
        {With(OldProject(1500, prjWG), S("A0"), QByteArray("\"ID\"\r\n1\r\n")), "Baustoff-Datenbank"},
    };
    for (const auto& c : cases) {
        const QString message = Error(c.streams, prjWG);
        EXPECT_FALSE(message.isEmpty()) << c.expected;
        EXPECT_TRUE(message.contains(S(c.expected))) << message.toStdString();
    }
}

TEST_F(ProjectConverterTest, TheFileFlowKeepsTheFirstOldCopyAndLeavesNothingOnFailure)
{
    const QString dir = AppPaths().TempDir + S("alt/");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString file = dir + S("Altbau.prj");
    const QString copy = AppPaths().BackPath + S("Altbau.prj.old");
    const QString target = AppPaths().TempDir + S("converter.prj");
    QFile::remove(copy);
    QFile::remove(target);
    const auto write = [&](const TStreams& streams) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WriteTestLegacyContainer(streams));
    };
    const auto bytes = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // A failed conversion: no converted file, no copy, the message.
    write(With(OldProject(2400, prjWG), S("VAR"), QByteArray("\"Nr\"\r\n\"x\r\n")));
    TLegacyProjectService service;
    prompt.Answer(mrOk);
    EXPECT_TRUE(service.Convert(file, prjWG).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(copy));
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_TRUE(prompt.Asked()[0].text.contains(S("\"VAR\""))) << prompt.Asked()[0].text.toStdString();

    write(OldProject(2400, prjWG));
    const QByteArray first = bytes(file);
    EXPECT_EQ(service.Convert(file, prjWG), target);
    EXPECT_EQ(bytes(copy), first);
    write(With(OldProject(2400, prjWG), S("PRJ"), QByteArray("\"ID\",\"IDCounter\"\r\n1,900\r\n")));
    EXPECT_EQ(service.Convert(file, prjWG), target);
    EXPECT_EQ(bytes(copy), first);  // the first copy stays
    TPrjTables p;
    LoadMember(p.ProjektTabelle, bytes(target), S("Project1.csv"));
    EXPECT_EQ(p.ProjektTabelle.FieldByName(S("IDCounter")).AsInteger(), 900);  // overwritten

    // An old project of the same name from another folder gets a copy of its own; converting
    // it again keeps that one.
    const QString other = AppPaths().TempDir + S("anderswo/");
    ASSERT_TRUE(QDir().mkpath(other));
    {
        QFile f(other + S("Altbau.prj"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WriteTestLegacyContainer(With(OldProject(2400, prjWG), S("PRJ"), QByteArray("\"ID\"\r\n7\r\n"))));
    }
    const auto copiesOf = [&](const QByteArray& original) {
        int n = 0;
        for (const QFileInfo& fi : QDir(AppPaths().BackPath).entryInfoList({S("Altbau.prj*.old")}, QDir::Files))
            n += bytes(fi.absoluteFilePath()) == original ? 1 : 0;
        return n;
    };
    EXPECT_EQ(service.Convert(other + S("Altbau.prj"), prjWG), target);
    EXPECT_EQ(service.Convert(other + S("Altbau.prj"), prjWG), target);
    EXPECT_EQ(bytes(copy), first);
    EXPECT_EQ(copiesOf(bytes(other + S("Altbau.prj"))), 1);
    EXPECT_EQ(copiesOf(first), 1);

    // The opener's probe: the records of a test container; a damaged one gives empty records.
    QByteArray ver, config;
    EXPECT_TRUE(service.Probe(file, ver, config));
    EXPECT_EQ(ver.size(), PackedPrjVerInfoSize);
    EXPECT_EQ(config.size(), PackedOptionsSize);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(40);
    f.close();
    EXPECT_TRUE(service.Probe(file, ver, config));
    EXPECT_TRUE(ver.isEmpty());
}

} // namespace

namespace {

// Variant rules of older formats, each on a small old project (test data).
TEST_F(ProjectConverterTest, VariantRulesOfOlderFormats)
{
    // A project after DIN 4108/4701 of format 1100 opened as residential: zones, elements and
    // windows renumbered, orientations in the new coding; a window takes its element's code.
    TStreams s = OldProject(1100, prjDeprecated);
    s = With(s, S("INI"), QByteArray("[VARIANTEN]\r\nStammdaten=0\r\n"));
    s = With(s, S("Z0"), QByteArray("\"ID\",\"Bezeichnung\"\r\n2,\"EG\"\r\n3,\"OG\"\r\n"));
    s = With(s, S("F0"), QByteArray("\"ID\",\"Bezeichnung\",\"Ausrichtung\",\"Zone innen\",\"Zone aussen\"\r\n"
                                    "10,\"Wand\",4,3,0\r\n"));
    s = With(s, S("T0"), QByteArray("\"ID\",\"Bezeichnung\",\"Ausrichtung\",\"BauteilNr\",\"Zone Von\",\"Zone Zu\"\r\n"
                                    "20,\"Fenster\",0,10,2,0\r\n21,\"Dachfenster\",1,99,4,0\r\n"));
    s = With(s, S("R0"), QByteArray("\"ID\",\"NLuft\"\r\n1,True\r\n"));
    s = With(s, S("E0"), QByteArray("\"ID\",\"Typ\",\"Funktion\",\"SubTyp\"\r\n9,1,6,1\r\n"));
    QByteArray zip = Convert(s, prjWG);
    TPrjTables2 v(prjWG);
    LoadMember(v.ZonenTabelle, zip, S("Zones0.csv"));
    QList<int> zoneIds;
    for (v.ZonenTabelle.First(); !v.ZonenTabelle.Eof(); v.ZonenTabelle.Next())
        zoneIds.append(v.ZonenTabelle.FieldByName(S("ID")).AsInteger());
    EXPECT_EQ(zoneIds, (QList<int>{12, 13}));
    LoadMember(v.FlaechenTabelle, zip, S("Elements0.csv"));
    EXPECT_EQ(v.FlaechenTabelle.FieldByName(S("Ausrichtung")).AsInteger(), 2);  // old 4
    EXPECT_EQ(v.FlaechenTabelle.FieldByName(S("Zone innen")).AsInteger(), 13);
    LoadMember(v.FensterTabelle, zip, S("Windows0.csv"));
    v.FensterTabelle.First();
    EXPECT_EQ(v.FensterTabelle.FieldByName(S("Ausrichtung")).AsInteger(), 2);  // its element's
    EXPECT_EQ(v.FensterTabelle.FieldByName(S("Zone Von")).AsInteger(), 12);
    v.FensterTabelle.Next();
    EXPECT_EQ(v.FensterTabelle.FieldByName(S("Ausrichtung")).AsInteger(), 8);  // old 1, no element
    EXPECT_EQ(v.FensterTabelle.FieldByName(S("Zone Von")).AsInteger(), 14);
    LoadMember(v.RaumTabelle, zip, S("SoWSRooms0.csv"));
    EXPECT_EQ(v.RaumTabelle.FieldByName(S("NLuft2")).AsInteger(), 1);
    // An old DIN 4108 project starts without systems.
    LoadMember(v.EnergieTabelle, zip, S("EnergySystems0.csv"));
    EXPECT_EQ(v.EnergieTabelle.RecordCount(), 0);

    // Format 1600: photovoltaics of the variant row become two systems, the ventilation
    // choice a bit set, and a solar hot-water generator (kind 5) is split.
    s = OldProject(1600, prjWG);
    s = With(s, S("INI"), QByteArray("[VARIANTEN]\r\nStammdaten=0\r\n"));
    s = With(s, S("PRJ"), QByteArray("\"ID\",\"IDCounter\",\"Lueftungskonzept\"\r\n1,300,3\r\n"));
    s = With(s, S("VAR"), QByteArray("\"Nr\",\"PVValidSimulation\",\"PVModuleCount1\",\"PVRearVentilation1\"\r\n"
                                     "0,True,24,2\r\n"));
    s = With(s, S("E0"), QByteArray("\"ID\",\"Typ\",\"Funktion\",\"SubTyp\",\"UID\",\"SBNr\",\"Bezeichnung\"\r\n"
                                    "40,3,6,5,7,8,\"Solar\"\r\n"));
    zip = Convert(s, prjWG);
    TPrjTables p;
    LoadMember(p.ProjektTabelle, zip, S("Project1.csv"));
    EXPECT_EQ(p.ProjektTabelle.FieldByName(S("Lueftungskonzept")).AsInteger(), 4);
    EXPECT_EQ(p.ProjektTabelle.FieldByName(S("IDCounter")).AsInteger(), 303);
    LoadMember(v.EnergieTabelle, zip, S("EnergySystems0.csv"));
    QMap<int, QString> rows;
    TMemTable& t = v.EnergieTabelle;
    for (t.First(); !t.Eof(); t.Next())
        rows[t.FieldByName(S("ID")).AsInteger()] =
            QStringList{t.FieldByName(S("Typ")).AsString(), t.FieldByName(S("Funktion")).AsString(),
                        t.FieldByName(S("SubTyp")).AsString(), t.FieldByName(S("SBNr")).AsString(),
                        t.FieldByName(S("UID")).AsString(), t.FieldByName(S("I1")).AsString(),
                        t.FieldByName(S("I3")).AsString(), t.FieldByName(S("Bezeichnung")).AsString()}
                .join(QLatin1Char('|'));
    EXPECT_EQ(rows.value(40), S("1|6|4|7|8|0|0|Solar"));                   // becomes the heating part
    EXPECT_EQ(rows.value(300), S("5|2|1|||0|0|regenerativer Strom"));
    EXPECT_EQ(rows.value(301), S("5|6|1|300||1|24|PV-Anlage"));
    EXPECT_EQ(rows.value(302), S("3|6|5|8|40|0|0|Solar (TW)"));             // the hot-water part
}

} // namespace

// --- Build-ups of files before the format 1800, converted against a material catalogue ----------

namespace {

class TAnswerChoice : public IOldMaterialChoice {
public:
    int Answer = 1;
    QString Replacement;
    QStringList Asked;
    int Choose(const QString& name, QString& replacementGUID) override
    {
        Asked << name;
        replacementGUID = Replacement;
        return Answer;
    }
};

class ProjectConverterBuildUpTest : public CatalogueFixture {
protected:
    TAnswerChoice choice;
    QString putz, daemmung;

    void SetUp() override
    {
        CatalogueFixture::SetUp();
        Settings().SetSwitchDebug(false);
        ASSERT_TRUE(QDir().mkpath(AppPaths().TempDir));
        // Test data: invented materials and a component type.
        putz = AddMaterial(S("Putz"), S("Pu"), 0.7);
        daemmung = AddMaterial(S("Dämmung"), S("Dä"), 0.035);
        TMemTable& types = data->BauteilTypTabelle;
        if (!types.Active())
            types.Open();
        types.SetReadOnly(false);
        types.Append();
        types.FieldByName(S("Nr.")).SetAsInteger(1);
        types.FieldByName(S("Bauteiltyp")).SetAsString(S("Außenwand"));
        types.FieldByName(S("Abkuerzung")).SetAsString(S("AW"));
        types.Post();
    }

    QByteArray Convert(const TStreams& streams)
    {
        const auto c = TTestLegacyContainer::FromBytes(WriteTestLegacyContainer(streams));
        return ConvertLegacyProject(*c, prjWG, TLegacyBuildUpServices{data.get(), &choice});
    }
    static QString Text(TMemTable& t, const char* field) { return t.FieldByName(S(field)).AsString(); }
    static int Id(TMemTable& t, const char* field) { return t.FieldByName(S(field)).AsInteger(); }
    // The value of field in the row whose ID is id.
    static QVariant ValueOf(TMemTable& t, int id, const char* field)
    {
        EXPECT_TRUE(t.Locate(S("ID"), id)) << id;
        return t.FieldByName(S(field)).Value();
    }
};

// Old elements with their build-up inline (format 1000): the header and the layer columns.
const char* const InlineElementHeader =
    "\"ID\",\"Name\",\"Fläche\",\"Ausrichtung\",\"Bauteiltyp\",\"UWert\",\"UMemoUsed\",\"BBoden\","
    "\"B1\",\"D1\",\"Wl1\",\"B2\",\"D2\",\"Wl2\"\r\n";
QByteArray InlineElement(int id, const char* name, double area, int orientation, const char* plaster)
{
    return QStringLiteral("%1,\"%2\",%3,%4,1,0.3,True,0.5,\"Putz\",%5,0.7,\"Dämmung\",12,0.035\r\n")
        .arg(id)
        .arg(S(name))
        .arg(area)
        .arg(orientation)
        .arg(S(plaster))
        .toLatin1();
}

} // namespace

TEST_F(ProjectConverterBuildUpTest, InlineBuildUpsAreGatheredIntoConstructionsAcrossVariants)
{
    TStreams s = OldProject(1000, prjNone);
    // Elements 1 to 3 differ in name, area and orientation, element 3 in its plaster by 0,00005 cm
    // too: one construction. Element 4's plaster differs by 0,001 cm: a second one.
    s = With(s, S("F0"), EncodeWindows1252(S(InlineElementHeader)) + InlineElement(1, "Wand Nord", 10, 1, "1.5") +
                             InlineElement(2, "Wand Süd", 20, 5, "1.5") + InlineElement(3, "Wand Ost", 5, 3, "1.50005") +
                             InlineElement(4, "Wand West", 5, 7, "1.501"));
    // Variant 2 repeats the build-up of element 1.
    s = With(s, S("F2"), EncodeWindows1252(S(InlineElementHeader)) + InlineElement(1, "Wand", 12, 1, "1.5"));
    // Windows: 10 and 12 alike without sun protection, 11 alike but with F 0,7, which must not
    // be lost to the build-up of 10.
    const QByteArray windows("\"ID\",\"Ug\",\"G\",\"F\",\"Uf\",\"BauteilNr\"\r\n10,1.1,0.6,1,1.3,1\r\n"
                             "11,1.1,0.6,0.7,1.3,2\r\n12,1.1,0.6,1,1.3,1\r\n");
    s = With(s, S("T0"), windows);
    const QByteArray zip = Convert(s);

    TPrjTables2 v(prjWG);
    TMemTable& a = v.AufbauTabelle;
    LoadMember(a, zip, S("Constructions0.csv"));
    ASSERT_EQ(a.RecordCount(), 2);
    EXPECT_EQ(ValueOf(a, 500, "Bauteilname").toString(), S("Bauteilaufbau 1 Außenwand"));
    EXPECT_EQ(ValueOf(a, 501, "Bauteilname").toString(), S("Bauteilaufbau 2 Außenwand"));
    EXPECT_DOUBLE_EQ(ValueOf(a, 500, "UWert").toDouble(), 0.3);
    // The layers through the catalogue: plaster 15 mm and insulation 120 mm, as layer JSON.
    const std::vector<TLayerData> layers = LayersFromJsonAll(ValueOf(a, 500, "BSTMemo").toString());
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_FLOAT_EQ(layers[0].Dicke, 15.0f);
    EXPECT_EQ(layers[0].BSTData[0].GUID, putz);
    EXPECT_FLOAT_EQ(layers[1].Dicke, 120.0f);
    EXPECT_EQ(layers[1].BSTData[0].GUID, daemmung);
    // The converter always names a construction after its layers.
    EXPECT_TRUE(ValueOf(a, 500, "Name").toString().startsWith(S("AW 1,5 Pu; 12 Dä;")))
        << ValueOf(a, 500, "Name").toString().toStdString();
    EXPECT_TRUE(choice.Asked.isEmpty());

    TMemTable& e = v.FlaechenTabelle;
    LoadMember(e, zip, S("Elements0.csv"));
    // B' stays with each element, also where the construction was gathered from another one.
    for (const auto& [element, construction] : {std::pair{1, 500}, {2, 500}, {3, 500}, {4, 501}}) {
        EXPECT_EQ(ValueOf(e, element, "AufbauID").toInt(), construction) << element;
        EXPECT_DOUBLE_EQ(ValueOf(e, element, "BStrich").toDouble(), 0.5) << element;
    }

    TMemTable& f = v.FAufbauTabelle;
    LoadMember(f, zip, S("Fenestrations0.csv"));
    ASSERT_EQ(f.RecordCount(), 2);
    EXPECT_EQ(ValueOf(f, 502, "Bauteilname").toString(), S("Fensteraufbau 1"));
    EXPECT_EQ(ValueOf(f, 502, "SolarProtection").toInt(), 0);
    EXPECT_DOUBLE_EQ(ValueOf(f, 502, "Ug").toDouble(), 1.1);
    EXPECT_EQ(ValueOf(f, 503, "Bauteilname").toString(), S("Fensteraufbau 2"));
    EXPECT_EQ(ValueOf(f, 503, "SolarProtection").toInt(), 1);
    EXPECT_DOUBLE_EQ(ValueOf(f, 503, "gtot").toDouble(), 0.7);
    TMemTable& w = v.FensterTabelle;
    LoadMember(w, zip, S("Windows0.csv"));
    for (const auto& [window, buildUp] : {std::pair{10, 502}, {11, 503}, {12, 502}})
        EXPECT_EQ(ValueOf(w, window, "AufbauID").toInt(), buildUp) << window;

    // Variant 2 refers to the construction gathered in the master data; its constructions member
    // holds every construction gathered so far.
    LoadMember(e, zip, S("Elements2.csv"));
    EXPECT_EQ(ValueOf(e, 1, "AufbauID").toInt(), 500);
    LoadMember(a, zip, S("Constructions2.csv"));
    EXPECT_EQ(a.RecordCount(), 2);
    // The counter continues after every identity given.
    TPrjTables p;
    LoadMember(p.ProjektTabelle, zip, S("Project1.csv"));
    EXPECT_EQ(p.ProjektTabelle.FieldByName(S("IDCounter")).AsInteger(), 504);
}

TEST_F(ProjectConverterBuildUpTest, OldConstructionLayoutAsksOncePerMaterialAndRollsBackOnFailure)
{
    // Format 1500: constructions in the 16-column layout, one material the catalogue lacks.
    const QByteArray old = EncodeWindows1252(
        S("\"ID\",\"Bauteilname\",\"Name\",\"Bauteiltyp\",\"U [W/m²K]\",\"UMemoUsed\",\"B1\",\"D1\",\"Wl1\",\"B2\",\"D2\",\"Wl2\"\r\n"
          "7,\"Wand\",\"alt\",1,0.4,True,\"Lehm\",2,0.8,\"Dämmung\",10,0.035\r\n"));
    TStreams s = OldProject(1500, prjWG);
    s = With(s, S("A0"), old);
    s = With(s, S("A2"), old);

    // Replaced by the catalogue's plaster: asked once for both variants.
    choice.Answer = 6;
    choice.Replacement = putz;
    const QByteArray zip = Convert(s);
    EXPECT_EQ(choice.Asked, QStringList{S("Lehm")});
    TPrjTables2 v(prjWG);
    for (const char* member : {"Constructions0.csv", "Constructions2.csv"}) {
        TMemTable& a = v.AufbauTabelle;
        LoadMember(a, zip, S(member));
        ASSERT_EQ(a.RecordCount(), 1) << member;
        EXPECT_EQ(Id(a, "ID"), 7);
        EXPECT_EQ(Text(a, "Bauteilname"), S("Wand"));
        EXPECT_DOUBLE_EQ(a.FieldByName(S("UWert")).AsFloat(), 0.4);
        const std::vector<TLayerData> layers = LayersFromJsonAll(Text(a, "BSTMemo"));
        ASSERT_EQ(layers.size(), 2u) << member;
        EXPECT_EQ(layers[0].BSTData[0].GUID, putz);
        EXPECT_FLOAT_EQ(layers[1].Dicke, 100.0f);
    }

    // Taken over into the catalogue, but a later stream of the file is damaged: the conversion
    // fails and the catalogue does not keep the material.
    choice.Answer = 1;
    choice.Asked.clear();
    s = With(s, S("Z2"), QByteArray("\"ID\",\"Bezeichnung\"\r\n5,\"offen\r\n"));
    EXPECT_THROW(Convert(s), EBaseException);
    EXPECT_EQ(choice.Asked, QStringList{S("Lehm")});
    EXPECT_FALSE(data->BSTLookup.Locate(S("Baustoff"), S("Lehm")));
}
