// The rules of the roadmap's data: the packed general text, the cost display, the funding case
// number, the component text files, the default texts and the text-module file names.
// Every text and number here is invented test data.

#include "roadmap/ISFPDaten.h"

#include "platform/os/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");

QByteArray Bom() { return QByteArrayLiteral("\xEF\xBB\xBF"); }

}  // namespace

TEST(ISFPGeneralText, MissingPositionsReadAsEmptyAndPackingWritesAllTwentyTwo)
{
    const QStringList texts = UnpackISFPGeneralText(QStringLiteral("warm|tagsüber|Wohnen"));
    ASSERT_EQ(texts.size(), 22);
    EXPECT_EQ(texts[0], QStringLiteral("warm"));
    EXPECT_EQ(texts[2], QStringLiteral("Wohnen"));
    for (int i = 3; i < 22; ++i)
        EXPECT_TRUE(texts[i].isEmpty()) << i;
    EXPECT_EQ(UnpackISFPGeneralText(QString()).size(), 22);

    QStringList in;
    for (int p = 1; p <= 22; ++p)
        in << QStringLiteral("T%1").arg(p);
    in[0] = QStringLiteral("20 | 21 °C|x");
    const QString packed = PackISFPGeneralText(in);
    const QStringList parts = packed.split(QLatin1Char('|'));
    ASSERT_EQ(parts.size(), 22) << packed.toStdString();
    EXPECT_FALSE(packed.endsWith(QLatin1Char('|')));
    EXPECT_EQ(parts[0], QStringLiteral("20 : 21 °C:x"));
    for (int p = 1; p <= 22; ++p) {
        const bool unused = (p >= 8 && p <= 13) || p == 21;
        EXPECT_EQ(ISFPGeneralTextUsed(p), !unused) << p;
        if (unused) {
            EXPECT_EQ(parts[p - 1], QStringLiteral("unused")) << p;
        } else if (p > 1) {
            EXPECT_EQ(parts[p - 1], QStringLiteral("T%1").arg(p)) << p;
        }
    }
    // Reading back gives the texts with ":" in place of "|"; a short list leaves the rest empty.
    EXPECT_EQ(UnpackISFPGeneralText(packed)[0], QStringLiteral("20 : 21 °C:x"));
    EXPECT_EQ(UnpackISFPGeneralText(PackISFPGeneralText({QStringLiteral("a")}))[21], QString());
}

TEST(ISFPKosten, SowiesokostenAndBaunebenkosten)
{
    const struct {
        double invest, bau, technik, sowieso, neben;
    } cases[] = {{24000, 9000, 5000, 10000, 3600}, {10000, 3000, 2000, 5000, 1500}, {0, 0, 0, 0, 0},
                 {1000, 800, 700, -500, 150}};
    for (const auto& c : cases) {
        const TISFPKosten k = ISFPKosten(c.invest, c.bau, c.technik);
        EXPECT_DOUBLE_EQ(k.Sowiesokosten, c.sowieso) << c.invest;
        EXPECT_DOUBLE_EQ(k.Baunebenkosten, c.neben) << c.invest;
    }
}

TEST(ISFPBafaNr, NoneSixOrEightCharacters)
{
    const std::pair<const char*, bool> cases[] = {{"", true},        {"123456", true}, {"12345678", true},
                                                  {"1234567", false}, {"12345", false}, {"123456789", false}};
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(ISFPBafaNrZulaessig(QString::fromLatin1(text)), ok) << text;
}

TEST(ISFPKomponentenDatei, WritesTheMarkedFormatAndReadsItBack)
{
    TISFPKomponentenText t{QStringLiteral("Fenstertausch"), QStringLiteral("3-fach"), QStringLiteral("Uw 0,8"),
                           QString(), QStringLiteral("Zeile 1\nZeile 2\n"), QStringLiteral("Anschluss beachten")};
    const QByteArray file = WriteISFPKomponentenDatei(t);
    ASSERT_TRUE(file.startsWith(Bom()));
    const QString text = QString::fromUtf8(file.mid(3));
    EXPECT_EQ(text, QStringLiteral("@@@1@@@\r\nFenstertausch\r\n3-fach\r\nUw 0,8\r\n\r\n@@@2@@@\r\nZeile 1\r\nZeile 2\r\n"
                                   "@@@3@@@\r\nAnschluss beachten\r\n"));
    TISFPKomponentenText r;
    ASSERT_TRUE(ReadISFPKomponentenDatei(file, r));
    EXPECT_EQ(r.Name, t.Name);
    EXPECT_EQ(r.Ausf1, t.Ausf1);
    EXPECT_EQ(r.Ausf2, t.Ausf2);
    EXPECT_EQ(r.Ausf3, QString());
    EXPECT_EQ(r.SoGehtEs, QStringLiteral("Zeile 1\r\nZeile 2\r\n"));
    EXPECT_EQ(r.ZuBeachten, QStringLiteral("Anschluss beachten\r\n"));
    // Saving what was loaded writes the same file.
    EXPECT_EQ(WriteISFPKomponentenDatei(r), file);
}

TEST(ISFPKomponentenDatei, TheFirstThirdMarkerEndsTheDescription)
{
    const QByteArray file = QStringLiteral("@@@1@@@\nN\nA\nB\nC\n@@@2@@@\nerst\n@@@3@@@\ndann\n@@@3@@@\nzuletzt").toUtf8();
    TISFPKomponentenText r;
    ASSERT_TRUE(ReadISFPKomponentenDatei(file, r));
    EXPECT_EQ(r.SoGehtEs, QStringLiteral("erst") + CrLf);
    EXPECT_EQ(r.ZuBeachten, QStringLiteral("dann\r\n@@@3@@@\r\nzuletzt\r\n"));
    // An empty description and empty notes.
    ASSERT_TRUE(ReadISFPKomponentenDatei("@@@1@@@\r\nN\r\n\r\n\r\n\r\n@@@2@@@\r\n@@@3@@@\r\n", r));
    EXPECT_EQ(r.Name, QStringLiteral("N"));
    EXPECT_EQ(r.SoGehtEs, QString());
    EXPECT_EQ(r.ZuBeachten, QString());
}

TEST(ISFPKomponentenDatei, FilesWithoutTheMarkersAreRefusedAndChangeNothing)
{
    const char* const files[] = {
        "",                                                   // empty
        "@@@1@@@\r\nN\r\nA\r\nB\r\n@@@2@@@\r\nx\r\n@@@3@@@",  // second marker at line 5
        "@@@1@@@\r\nN\r\nA\r\nB\r\nC\r\n",                    // fewer than six lines
        "X@@@1@@@\r\nN\r\nA\r\nB\r\nC\r\n@@@2@@@\r\n@@@3@@@", // first line is another
        "@@@1@@@\r\nN\r\nA\r\nB\r\nC\r\n@@@2@@@\r\nnur Beschreibung\r\n",  // no third marker
    };
    for (const char* file : files) {
        TISFPKomponentenText r{QStringLiteral("alt"), {}, {}, {}, QStringLiteral("alt"), {}};
        EXPECT_FALSE(ReadISFPKomponentenDatei(QByteArray(file), r)) << file;
        EXPECT_EQ(r.Name, QStringLiteral("alt"));
        EXPECT_EQ(r.SoGehtEs, QStringLiteral("alt"));
    }
    EXPECT_EQ(ISFPKomponentenDateiFehler, QStringLiteral("Die Datei enthält keine Texte für Sanierungskomponenten."));
}

class ISFPOrdner : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString savedRes;
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        savedRes = AppPaths().ResPath;
        InitTestAppPaths(root.path());
        MutableAppPaths().ResPath = root.path() + QStringLiteral("/res/");
        QDir().mkpath(AppPaths().ResPath);
    }
    void TearDown() override { MutableAppPaths().ResPath = savedRes; }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(ISFPOrdner, DefaultsAreWrittenToTheUserFolderAndReadBeforeTheShippedOnes)
{
    EXPECT_EQ(LeseISFPStandardText(stdNutzer), QString());
    Write(AppPaths().ResPath + QStringLiteral("iSFP_Default_Nutzer.txt"), "mitgeliefert\r\nzweite Zeile\r\n");
    EXPECT_EQ(LeseISFPStandardText(stdNutzer), QStringLiteral("mitgeliefert\r\nzweite Zeile"));
    ASSERT_TRUE(SchreibeISFPStandardText(stdNutzer, QStringLiteral("eigen\nzwei")));
    const QString own = AppPaths().UserConfigPath + QStringLiteral("iSFP/iSFP_Default_Nutzer.txt");
    EXPECT_EQ(ISFPStandardDatei(stdNutzer), own);
    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Bom() + QByteArray("eigen\r\nzwei\r\n"));
    EXPECT_EQ(LeseISFPStandardText(stdNutzer), QStringLiteral("eigen\r\nzwei"));
    // The resource folder is left as it was.
    QFile shipped(AppPaths().ResPath + QStringLiteral("iSFP_Default_Nutzer.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readAll(), QByteArray("mitgeliefert\r\nzweite Zeile\r\n"));
}

TEST_F(ISFPOrdner, TextModuleFilesMustBePlainNamesOfTheTextFolder)
{
    const QString txt = root.path() + QStringLiteral("/Text/");
    QDir().mkpath(txt);
    Write(txt + QStringLiteral("Hinweise.rtf"), "{\\rtf1 Text}");
    Write(root.path() + QStringLiteral("/geheim.txt"), "x");
    QString hint;
    EXPECT_EQ(ISFPTextbausteinDatei(txt, QStringLiteral("Hinweise.rtf"), &hint), txt + QStringLiteral("Hinweise.rtf"));
    for (const char* name : {"../geheim.txt", "..\\geheim.txt", "sub/Hinweise.rtf", "/etc/passwd", "fehlt.rtf", ""}) {
        hint.clear();
        EXPECT_EQ(ISFPTextbausteinDatei(txt, QString::fromLatin1(name), &hint), QString()) << name;
        EXPECT_TRUE(hint.startsWith(QStringLiteral("Textbaustein: Datei \""))) << name;
        EXPECT_TRUE(hint.endsWith(QStringLiteral("\" nicht im Verzeichnis \"..\\Text\" gefunden."))) << name;
    }
}
