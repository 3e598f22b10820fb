// The input files of the room simulation: golden files of three sample rooms (test data, made
// up for the tests), the room checks as a table, the layer and material lines that rooms share.

#include "results/SoWSEingabe.h"

#include "model/BTDaten.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

#define Q(text) QStringLiteral(text)

const QStringList kFiles = {Q("sws1.ein"),     Q("geo_1.ein"),   Q("geof1.ein"),  Q("schichta.ein"), Q("material.ein"),
                            Q("fenster.ein"),  Q("abscha_1.ein"), Q("khlqiv.ein"), Q("swsPar.ein")};

struct TLayerSpec {
    const char* name;
    double d;  // m
    double lambda, c, rho, mue;
};

// Test build-ups: layers per section and the sections' areas.
struct TBuildUp {
    std::vector<std::vector<TLayerSpec>> sections;
    std::vector<float> areas;
};

const TLayerSpec Putz{"Kalkputz", 0.015, 0.87, 1.0, 1800, 10};
const TLayerSpec Ziegel{"Hochlochziegel", 0.24, 0.39, 1.0, 1100, 8};
const TLayerSpec Daemmung{"Mineralwolle", 0.12, 0.035, 1.03, 30, 1};
const TLayerSpec Beton{"Stahlbeton", 0.18, 2.3, 1.0, 2400, 80};
const TLayerSpec Estrich{"Zementestrich", 0.05, 1.4, 1.0, 2000, 50};
const TLayerSpec Folie{"PE-Folie", 0.002, 0.4, 1.8, 950, 100000};
const TLayerSpec Holz{"Holzständer", 0.12, 0.13, 1.6, 500, 40};

struct TProjekt {
    explicit TProjekt(TPrjMode mode = prjWG) : doc(mode, AppPaths().TempDir, QString())
    {
        doc.NewProject();
        TPrjTables2& s = set();
        Add(s.AufbauTabelle, {{"ID", 100}, {"Bauteilname", "AW Ziegel"}, {"Bauteiltyp", 1}});
        Add(s.AufbauTabelle, {{"ID", 101}, {"Bauteilname", "Decke Beton"}, {"Bauteiltyp", 17}});
        Add(s.AufbauTabelle, {{"ID", 102}, {"Bauteilname", "Boden Estrich"}, {"Bauteiltyp", 18}});
        Add(s.AufbauTabelle, {{"ID", 103}, {"Bauteilname", "IW Ziegel"}, {"Bauteiltyp", 6}});
        Add(s.AufbauTabelle, {{"ID", 104}, {"Bauteilname", "AW Holz; Ständer"}, {"Bauteiltyp", 1}});
        Add(s.FlaechenTabelle, {{"ID", 10}, {"Flaeche", 10.0}, {"Bauteilname", "AW Süd"}, {"AufbauID", 100}, {"Ausrichtung", 1}, {"Neigung", 90}});
        Add(s.FlaechenTabelle, {{"ID", 11}, {"Flaeche", 10.0}, {"Bauteilname", "AW West"}, {"AufbauID", 104}, {"Ausrichtung", 5}, {"Neigung", 90}});
        Add(s.FlaechenTabelle, {{"ID", 12}, {"Flaeche", 10.0}, {"Bauteilname", "AW Ost"}, {"AufbauID", 100}, {"Ausrichtung", 4}, {"Neigung", 90}});
        Add(s.FAufbauTabelle, {{"ID", 200}, {"Bauteilname", "2-fach WSV"}, {"Ug", 1.1}, {"Uf", 1.3}, {"g", 0.6}, {"tD65", 0.7}});
        Add(s.FAufbauTabelle, {{"ID", 201}, {"Bauteilname", "ohne Uf"}, {"Ug", 1.1}, {"Uf", 0.1}, {"g", 0.6}, {"tD65", 0.7}});
        Add(s.FensterTabelle, {{"ID", 20}, {"Flaeche", 10.0}, {"Bauteilname", "Fenster Süd"}, {"BauteilNr", 10}, {"AufbauID", 200}, {"Rahmenanteil", 30}});
        Add(s.FensterTabelle, {{"ID", 21}, {"Flaeche", 10.0}, {"Bauteilname", "Tür Süd"}, {"BauteilNr", 10}, {"AufbauID", 200}, {"Rahmenanteil", 50}});
        Add(s.FensterTabelle, {{"ID", 22}, {"Flaeche", 10.0}, {"Bauteilname", "Fenster West"}, {"BauteilNr", 11}, {"AufbauID", 200}, {"Rahmenanteil", 30}});
        Add(s.FensterTabelle, {{"ID", 23}, {"Flaeche", 10.0}, {"Bauteilname", "Fenster Nord"}, {"BauteilNr", 99}, {"AufbauID", 200}, {"Rahmenanteil", 30}});
        buildUps[100] = {{{Putz, Ziegel, Daemmung}}, {1}};
        buildUps[101] = {{{Estrich, Beton, Putz}}, {1}};
        buildUps[102] = {{{Folie, Estrich, Beton}}, {1}};
        buildUps[103] = {{{Putz, Ziegel, Putz}}, {1}};
        // Two sections: insulation between studs, 80 % and 20 % of the area.
        buildUps[104] = {{{Putz, Daemmung}, {Putz, Holz}}, {0.8f, 0.2f}};
    }

    TPrjTables2& set() { return *doc.PrjTabellen[0]; }

    static void Add(TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        t.Append();
        for (const auto& [f, v] : values)
            t.FieldByName(QString::fromUtf8(f)).SetValue(v);
        t.Post();
    }

    // A residential room: one south wall with its window, ceiling, floor and an inner wall.
    void Wohnraum()
    {
        TMemTable& r = set().RaumTabelle;
        if (r.State() == dsBrowse && !r.IsEmpty())
            r.Delete();
        r.Append();
        const std::pair<const char*, QVariant> values[] = {
            {"Bauteilname", "Wohnen"}, {"Flaeche", 20.0}, {"Height", 2.75}, {"ABrutto", 24.0}, {"VNet", 50.0},
            {"BID1", 10},          {"A1", 12.0},      {"FID1", 20},      {"Aw1", 3.0},      {"Fc1", 1.0},
            {"CeilingID", 101},    {"FloorID", 102},  {"IW1ID", 103},    {"IW1A", 30.0}};
        for (const auto& [f, v] : values)
            r.FieldByName(QString::fromUtf8(f)).SetValue(v);
    }

    TField& F(const char* name) { return set().RaumTabelle.FieldByName(QString::fromUtf8(name)); }

    bool Calc(int id, TBTDaten& btd) const
    {
        const auto it = buildUps.find(id);
        if (it == buildUps.end())
            return false;
        const TBuildUp& b = it->second;
        btd.BerAnz = std::uint16_t(b.sections.size() - 1);
        for (std::size_t s = 0; s < b.sections.size(); ++s) {
            btd.A[s] = b.areas[s];
            btd.BSTAnz[s] = std::uint16_t(b.sections[s].size());
            for (std::size_t l = 0; l < b.sections[s].size(); ++l) {
                const TLayerSpec& x = b.sections[s][l];
                btd.Bst[s][l] = QString::fromUtf8(x.name);
                btd.D[s][l] = float(x.d);
                btd.lamda[s][l] = float(x.lambda);
                btd.c[s][l] = float(x.c);
                btd.rho[s][l] = float(x.rho);
                btd.masMue[s][l] = float(x.mue);
                btd.Kapillar[s][l] = false;
            }
        }
        return true;
    }

    void Prepare(const QString& folder, int region = 2, bool debug = false)
    {
        const TPrjTables2& s = set();
        PrepareSoWSSimulation({s.RaumTabelle, s.CalcFlaechenTabelle, s.CalcFensterTabelle, s.CalcFAufbauTabelle,
                               s.CalcAufbauTabelle},
                              {region, doc.PrjMode == prjNWG, debug},
                              [this](int id, TBTDaten& btd) { return Calc(id, btd); }, folder);
    }

    // The message of a refused room, empty when it passed.
    QString Refusal(const QString& folder, int region = 2)
    {
        try {
            Prepare(folder, region);
        } catch (const EGUIException& e) {
            return e.Message();
        }
        return QString();
    }

    TProjektDokument doc;
    std::map<int, TBuildUp> buildUps;
};

QByteArray ReadRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files are in the Windows code page; the checks compare UTF-8.
QByteArray Read(const QString& path) { return DecodeWindows1252(ReadRaw(path)).toUtf8(); }

// Compares the written files with the golden ones; TRV_WRITE_GOLDEN=1 writes the golden files.
void ExpectGolden(const QString& folder, const QString& golden)
{
    const bool write = qEnvironmentVariableIntValue("TRV_WRITE_GOLDEN") == 1;
    QDir().mkpath(golden);
    for (const QString& name : kFiles) {
        const QString got = QDir(folder).filePath(name);
        const QString want = QDir(golden).filePath(name);
        if (write) {
            QFile::remove(want);
            if (QFile::exists(got))
                QFile::copy(got, want);
            continue;
        }
        EXPECT_EQ(QFile::exists(got), QFile::exists(want)) << name.toStdString();
        EXPECT_EQ(ReadRaw(got), ReadRaw(want)) << golden.toStdString() << " " << name.toStdString();
    }
}

class SoWSEingabe : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + Q("/");
        SetMOutSink([this](int level, const QString& line) { messages << QString::number(level) + Q(" ") + line; });
    }
    void TearDown() override { SetMOutSink(nullptr); }
    QTemporaryDir dir;
    QString folder;
    QStringList messages;
};

TEST_F(SoWSEingabe, ThreeSampleRoomsGiveTheGoldenFiles)
{
    {
        TProjekt p;
        p.Wohnraum();
        p.Prepare(folder);
        ExpectGolden(folder, Q(TRV_FIXTURE_DIR "sows/wohnraum"));
    }
    {
        // Two windows in one wall, a two-section wall with its window, two walls of one build-up,
        // sun protection, increased day and night ventilation.
        TProjekt p(prjNWG);
        p.Wohnraum();
        p.F("Bauteilname").SetAsString(Q("Büro"));
        p.F("FID2").SetAsInteger(21), p.F("Aw2").SetAsFloat(2), p.F("Fc1").SetAsFloat(0.25);
        p.F("BID2").SetAsInteger(11), p.F("A2").SetAsFloat(10), p.F("FID3").SetAsInteger(22), p.F("Aw3").SetAsFloat(2.5);
        p.F("BID3").SetAsInteger(12), p.F("A3").SetAsFloat(8);
        p.F("UseShadows1").SetAsBoolean(true), p.F("AziStart1").SetAsInteger(-30), p.F("AziEnd1").SetAsInteger(45);
        p.F("HoriStart1").SetAsInteger(0), p.F("HoriEnd1").SetAsInteger(20), p.F("OrShadows1").SetAsBoolean(true);
        p.F("NLuft").SetAsBoolean(true), p.F("Tagluftwechsel").SetAsFloat(1.5), p.F("Nachtluftwechsel").SetAsFloat(1.5);
        p.Prepare(folder, 3);
        ExpectGolden(folder, Q(TRV_FIXTURE_DIR "sows/buero"));
        // The residential file's lines, the non-residential minimum 4 · 20 / 50 = 1,6 1/h.
        EXPECT_TRUE(messages.contains(Q("2 WARNUNG: Raum \"Büro\": Der eingetragene Tagluftwechsel ist kleiner als der "
                                        "Mindestluftwechsel, es wird der Mindestluftwechsel (1,60 1/h) angesetzt.")))
            << messages.join(Q("\n")).toStdString();
        EXPECT_TRUE(messages.contains(Q("1 HINWEIS: Raum \"Büro\": Der eingetragene Nachtluftwechsel ist kleiner als der "
                                        "erhöhte Nachtluftwechsel nach DIN.")));
    }
    {
        TProjekt p;
        p.Wohnraum();
        p.F("Bauteilname").SetAsString(Q("Kühlung"));
        p.F("bPassiveCooling").SetAsBoolean(true), p.F("Kuehlleistung").SetAsFloat(1.5);
        p.Prepare(folder, 1, true);
        ExpectGolden(folder, Q(TRV_FIXTURE_DIR "sows/kuehlung"));
        EXPECT_TRUE(QFile::exists(folder + Q("xvz_debug.txt")));
    }
}

TEST_F(SoWSEingabe, SharedLayerAndMaterialLinesAndWindowsOfOneWall)
{
    TProjekt p;
    p.Wohnraum();
    p.F("FID2").SetAsInteger(21), p.F("Aw2").SetAsFloat(2);
    p.F("BID2").SetAsInteger(12), p.F("A2").SetAsFloat(8);  // same build-up as slot 1
    p.F("BID3").SetAsInteger(11), p.F("A3").SetAsFloat(10), p.F("FID3").SetAsInteger(22), p.F("Aw3").SetAsFloat(2.5);
    p.F("IW2ID").SetAsInteger(100), p.F("IW2A").SetAsFloat(5);  // the outer wall's build-up once more
    p.Prepare(folder);
    const QList<QByteArray> geo = Read(folder + Q("geo_1.ein")).split('\n');
    // Slot 1, slot 2, the two sections of slot 3, ceiling, floor, inner surfaces 1 and 2.
    ASSERT_EQ(geo.size(), 2 + 8 + 2);
    EXPECT_TRUE(geo[2].startsWith("AW Süd;1;-1;0;0;1;0;0;12.00;0;0;90;0.0;0.1;")) << geo[2].constData();
    EXPECT_TRUE(geo[3].startsWith("AW Ost;1;-0;0;0;1;0;0;8.00;0;0;90;-90.0;0.1;")) << geo[3].constData();
    EXPECT_TRUE(geo[4].startsWith("AW West (Bereich 1);2;-2;0;0;1;0;0;8.00;")) << geo[4].constData();
    EXPECT_TRUE(geo[5].startsWith("AW West (Bereich 2);3;-3;0;0;1;0;0;2.00;")) << geo[5].constData();
    EXPECT_TRUE(geo[9].startsWith("AW Ziegel;1;-0;0;0;1;0;0;5.00;0;0;0;0.0;")) << geo[9].constData();
    const QList<QByteArray> geof = Read(folder + Q("geof1.ein")).split('\n');
    EXPECT_EQ(geof[2], "2;1;3.0;30;2;2.0;50;\r");
    EXPECT_EQ(geof[3], "1;3;2.0;30;\r");  // 2,5 m² × 0,8
    EXPECT_EQ(geof[4], "1;3;0.5;30;\r");
    const QList<QByteArray> sch = Read(folder + Q("schichta.ein")).split('\n');
    // Three distinct sequences; the "; " in the name became a blank.
    ASSERT_EQ(sch.size(), 2 + 6 + 2) << Read(folder + Q("schichta.ein")).constData();
    EXPECT_EQ(sch[2], "AW Ziegel;1;15.0;2;240.0;3;120.0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;\r");
    EXPECT_TRUE(sch[3].startsWith("AW Holz  Ständer;1;15.0;3;120.0;0;0;"));
    const QByteArray mat = Read(folder + Q("material.ein"));
    EXPECT_EQ(mat.count("Kalkputz;"), 1);
    EXPECT_TRUE(mat.contains("Mineralwolle;0.035;1030;30;1.0;0;50;50;0,96;0,5;1;0;0;0;\r\n"));
}

TEST_F(SoWSEingabe, RoomChecks)
{
    struct Case {
        const char* name;
        std::function<void(TProjekt&)> change;
        const char* refusal;  // nullptr: passes
    };
    const Case cases[] = {
        {"height 1,5 passes", [](TProjekt& p) { p.F("Height").SetAsFloat(1.5); }, nullptr},
        {"height below 1,5", [](TProjekt& p) { p.F("Height").SetAsFloat(1.49); }, ": Die Geschosshöhe muss sinnvoll eingegeben werden."},
        {"gross area equal to the net area", [](TProjekt& p) { p.F("ABrutto").SetAsFloat(20); },
         ": Die Bruttofläche (20,00 m²) muss größer als die Nettofläche (20,00 m²) sein."},
        {"no gross area", [](TProjekt& p) { p.F("ABrutto").SetAsFloat(0.5); },
         ": Die Bruttofläche muss sinnvoll eingegeben werden."},
        {"net volume 1,5 × area passes", [](TProjekt& p) { p.F("VNet").SetAsFloat(30); }, nullptr},
        {"net volume below", [](TProjekt& p) { p.F("VNet").SetAsFloat(29.9); },
         ": Das Nettovolumen (Nettofläche * lichte Raumhöhe) muss sinnvoll eingegeben werden."},
        {"duplicate element", [](TProjekt& p) { p.F("BID2").SetAsInteger(10); },
         ": Bauteile wurden doppelt eingetragen. Bitte fassen Sie gleiche Bauteile zu einem Eintrag zusammen."},
        {"window in no slot, even of area 0",
         [](TProjekt& p) { p.F("FID2").SetAsInteger(23), p.F("Aw2").SetAsFloat(0); },
         ": Jedes Fenster muss einem eingetragenen Bauteil zugeordnet werden."},
        {"windows larger than the wall", [](TProjekt& p) { p.F("Aw1").SetAsFloat(12.1); },
         ": Die Wandflächen müssen inklusive Fensterflächen eingegeben werden und daher immer mindestens so groß wie "
         "die zugeordneten Fensterflächen sein."},
        {"nine layers pass", [](TProjekt& p) { p.buildUps[103] = {{std::vector<TLayerSpec>(9, Putz)}, {1}}; }, nullptr},
        {"ten layers", [](TProjekt& p) { p.buildUps[103] = {{std::vector<TLayerSpec>(10, Putz)}, {1}}; },
         ": Es können nur Bauteilaufbauten bis 9 Schichten verwendet werden."},
        {"ten layers of which one is thin and left out",
         [](TProjekt& p) {
             std::vector<TLayerSpec> l(9, Putz);
             l.push_back(Folie);
             p.buildUps[103] = {{l}, {1}};
         },
         nullptr},
        {"thin layer written without the option",
         [](TProjekt& p) {
             std::vector<TLayerSpec> l(9, Putz);
             l.push_back(Folie);
             p.buildUps[103] = {{l}, {1}};
             p.F("bIgnoreThinLayers").SetAsBoolean(false);
         },
         ": Es können nur Bauteilaufbauten bis 9 Schichten verwendet werden."},
        {"λ 200 passes", [](TProjekt& p) { p.buildUps[103] = {{{{"Kupfer", 0.01, 200, 0.4, 8900, 1}}}, {1}}; }, nullptr},
        {"λ above 200", [](TProjekt& p) { p.buildUps[103] = {{{{"Kupfer", 0.01, 201, 0.4, 8900, 1}}}, {1}}; }, "!200"},
        {"night air change 0,2", [](TProjekt& p) { p.F("Nachtluftwechsel").SetAsFloat(0.2); },
         ": Ein Nachtluftwechsel n < 0,25 1/h ist für die Simulation nicht zulässig. Der Mindestwert ist n = 0,25 1/h."},
        {"night air change 0,25", [](TProjekt& p) { p.F("Nachtluftwechsel").SetAsFloat(0.25); }, nullptr},
        {"window build-up without Uf", [](TProjekt& p) { p.set().FensterTabelle.Locate(Q("ID"), 20), p.set().FensterTabelle.Edit(),
                                                          p.set().FensterTabelle.FieldByName(Q("AufbauID")).SetAsInteger(201),
                                                          p.set().FensterTabelle.Post(); },
         "!Uf"},
    };
    for (const Case& c : cases) {
        TProjekt p;
        p.Wohnraum();
        c.change(p);
        const QString got = p.Refusal(folder);
        if (!c.refusal)
            EXPECT_EQ(got, QString()) << c.name;
        else if (c.refusal[0] == '!')
            EXPECT_TRUE(got.contains(QString::fromUtf8(c.refusal + 1))) << c.name << ": " << got.toStdString();
        else
            EXPECT_EQ(got, Q("Raum \"Wohnen\"") + QString::fromUtf8(c.refusal)) << c.name;
    }
}

TEST_F(SoWSEingabe, AirChangesAndSunProtectionFlags)
{
    struct Case {
        const char* name;
        QVariant night;
        const char* swsPar;  // nullptr: no file
        bool hint;
    };
    const Case cases[] = {
        {"empty", QVariant(), nullptr, false},
        {"0,25 with the hint", 0.25, "100;0.5;0.5;0.0;24.0;0.50;0.25;0.25;", true},
        {"1,5 with the hint", 1.5, "100;0.5;0.5;0.0;24.0;0.50;1.50;1.50;", true},
        {"2 without", 2.0, "100;0.5;0.5;0.0;24.0;0.50;2.00;2.00;", false},
    };
    for (const Case& c : cases) {
        messages.clear();
        TProjekt p;
        p.Wohnraum();
        p.F("Nachtluftwechsel").SetValue(c.night);
        p.Prepare(folder);
        const QList<QByteArray> par = Read(folder + Q("swsPar.ein")).split('\n');
        if (!c.swsPar)
            EXPECT_FALSE(QFile::exists(folder + Q("swsPar.ein"))) << c.name;
        else
            EXPECT_EQ(par.value(2), QByteArray(c.swsPar) + "\r") << c.name;
        EXPECT_EQ(!messages.isEmpty(), c.hint) << c.name;
        // The night class: 2 once a night air change of at least 0,25 is given, else NLuft2 + 1.
        const QByteArray sws = Read(folder + Q("sws1.ein")).split('\n').value(2);
        EXPECT_EQ(sws.split(';').value(10), c.swsPar ? "2" : "1") << c.name;
    }
    // An increased day air change alone writes the file with the empty night default.
    TProjekt p;
    p.Wohnraum();
    p.F("NLuft").SetAsBoolean(true);
    p.Prepare(folder);
    EXPECT_EQ(Read(folder + Q("swsPar.ein")).split('\n').value(2), "100;0.5;0.5;0.0;24.0;3.00;2.00;5.00;\r");

    for (const auto& [fc, flag] : {std::pair{1.0, "0;1.00"}, {0.25, "1;0.25"}}) {
        TProjekt q;
        q.Wohnraum();
        q.F("Fc1").SetAsFloat(fc);
        q.Prepare(folder);
        const QByteArray line = Read(folder + Q("fenster.ein")).split('\n').value(2);
        EXPECT_EQ(line, QByteArray("Fenster Süd;1.10;1.30;0.60;0.70;") + QByteArray(flag).split(';')[1] + ";0;" +
                            QByteArray(flag).split(';')[0] + ";0;0;0;\r")
            << fc;
    }
}

TEST_F(SoWSEingabe, RegionMustBeGivenAndOnlyTheRunFolderIsEmptied)
{
    QTemporaryDir temp;
    const QString run = temp.path() + Q("/run/");
    QDir().mkpath(run + Q("sub"));
    QFile other(temp.path() + Q("/other.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    QFile old(run + Q("C1.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    for (int region : {0, 4}) {
        TProjekt p;
        p.Wohnraum();
        EXPECT_EQ(p.Refusal(run, region), Q("Raum \"Wohnen\": Für die Simulation ist eine Klimaregion A, B oder C anzugeben."));
        // Refused before anything was deleted or written.
        EXPECT_TRUE(QFile::exists(run + Q("C1.png")));
        EXPECT_FALSE(QFile::exists(run + Q("sws1.ein")));
    }
    TProjekt p;
    p.Wohnraum();
    p.Prepare(run, 3);
    EXPECT_FALSE(QFile::exists(run + Q("C1.png")));
    EXPECT_TRUE(QFile::exists(temp.path() + Q("/other.txt")));
    EXPECT_TRUE(QDir(run + Q("sub")).exists());
    EXPECT_TRUE(Read(run + Q("sws1.ein")).contains("\r\n1;3;1;25;26;27;1200;500;66.0;0;1;1;0;50.0;20.0;\r\n"));
}

}  // namespace
