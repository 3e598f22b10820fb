#include "platform/xml/SafeXmlReader.h"
#include "platform/xml/XmlEntityGuard.h"

#include "platform/os/Errors.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Fixtures = QStringLiteral(TRV_FIXTURE_DIR "xml/");

QString ReadError(const QString& file, qint64 maxBytes = DefaultMaxXmlBytes)
{
    try {
        TSafeXmlDocument::ReadFile(file, maxBytes);
    } catch (const EFileError& e) {
        return e.Message();
    }
    return QString();
}

}  // namespace

TEST(SafeXmlReader, ReadsElementsAttributesAndLines)
{
    const QByteArray bytes = "<?xml version=\"1.0\"?>\n<a x=\"1.5\">\n  <b>eins</b>\n  <c/>\n  <b><![CDATA[<zwei>]]></b>\n</a>";
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadBytes(bytes, QStringLiteral("t.xml"));
    const TXmlReadNode root = doc.Root();
    EXPECT_EQ(root.Name(), QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(root.NumberAttribute(QStringLiteral("x")), 1.5);
    const QList<TXmlReadNode> b = root.Children(QStringLiteral("b"));
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[0].Text(), QStringLiteral("eins"));
    EXPECT_EQ(b[0].Line(), 3);
    EXPECT_EQ(b[1].Text(), QStringLiteral("<zwei>"));
    EXPECT_EQ(root.Children().size(), 3);
    EXPECT_TRUE(root.FirstChild(QStringLiteral("fehlt")).IsNull());
}

// None of these files may make the parser open Geheim.txt or an address: an entity declaration
// refuses the file, an external DTD and an XInclude stay unread.
TEST(SafeXmlReader, LoadsNoExternalResourceAndExpandsNoEntity)
{
    const int refusedBefore = RefusedXmlLoads();
    const QString fileEntity = ReadError(Fixtures + QStringLiteral("EntitaetDatei.xml"));
    EXPECT_TRUE(fileEntity.contains(QStringLiteral("deklariert Entitäten"))) << fileEntity.toStdString();
    EXPECT_FALSE(fileEntity.contains(QStringLiteral("GEHEIMNIS")));
    const QString netEntity = ReadError(Fixtures + QStringLiteral("EntitaetNetz.xml"));
    EXPECT_FALSE(netEntity.isEmpty());

    const TSafeXmlDocument dtd = TSafeXmlDocument::ReadFile(Fixtures + QStringLiteral("DtdExtern.xml"));
    EXPECT_EQ(dtd.Root().FirstChild().Text(), QStringLiteral("ohne DTD"));
    const TSafeXmlDocument xinclude = TSafeXmlDocument::ReadFile(Fixtures + QStringLiteral("XInclude.xml"));
    EXPECT_FALSE(xinclude.Root().FirstChild().FirstChild().IsNull());  // the include element itself
    EXPECT_FALSE(xinclude.Root().FirstChild().Text().contains(QStringLiteral("GEHEIMNIS")));
    // Nothing asked the loader, so nothing had to be refused.
    EXPECT_EQ(RefusedXmlLoads(), refusedBefore);
}

TEST(SafeXmlReader, InternalEntityIsRefusedNotExpanded)
{
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY l \"ha\"><!ENTITY l2 \"&l;&l;&l;&l;\">]>"
                              "<a>&l2;</a>";
    EXPECT_THROW(TSafeXmlDocument::ReadBytes(laughs, QStringLiteral("t.xml")), EFileError);
    // The predefined entities and character references are plain text.
    const TSafeXmlDocument doc =
        TSafeXmlDocument::ReadBytes("<a>&amp;&lt;&#228;</a>", QStringLiteral("t.xml"));
    EXPECT_EQ(doc.Root().Text(), QStringLiteral("&<ä"));
}

TEST(SafeXmlReader, RefusesFilesAboveTheCapAndBrokenFiles)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("gross.xml"));
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a>" + QByteArray(2000, 'x') + "</a>");
    f.close();
    EXPECT_EQ(ReadError(big, 1024), QStringLiteral("Die Datei \"gross.xml\" ist größer als 0 MB und wird nicht gelesen."));
    EXPECT_TRUE(ReadError(big).isEmpty());

    const QString broken = ReadError(Fixtures + QStringLiteral("fehlt.xml"));
    EXPECT_TRUE(broken.startsWith(QStringLiteral("Die Datei \"fehlt.xml\" kann nicht gelesen werden"))) << broken.toStdString();
    try {
        TSafeXmlDocument::ReadBytes("<a>\n<b></a>", QStringLiteral("kaputt.xml"));
        FAIL();
    } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Die Datei \"kaputt.xml\" kann nicht gelesen werden: ")));
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("(Zeile 2, Spalte 8)."))) << e.Message().toStdString();
    }
}

// The library's common reasons read in German, with line and column.
TEST(SafeXmlReader, TheCommonReasonsReadInGermanWithLineAndColumn)
{
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"<a>\n<b></a>", "Start- und Ende-Tag eines Elements passen nicht zusammen"},
        {"<a>\n<b>text", "Die Datei ist unvollständig (abgeschnitten), ein Element ist nicht geschlossen"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\xff\xfe</a>",
         "Die Datei enthält Zeichen, die nicht zu ihrer Zeichenkodierung passen"},
        {"<a>\n&e;</a>", "Die Datei verwendet eine Entität, solche Verweise werden nicht gelesen"},
        {"<a/>\n<b/>", "Nach dem Wurzelelement folgt weiterer Inhalt"},
        {"", "Die Datei ist leer"},
    };
    const QRegularExpression place(QStringLiteral(" \\(Zeile \\d+(, Spalte \\d+)?\\)\\.$"));
    for (const auto& c : cases) {
        try {
            TSafeXmlDocument::ReadBytes(c.bytes, QStringLiteral("t.xml"));
            ADD_FAILURE() << c.reason;
        } catch (const EFileError& e) {
            const QString head = QStringLiteral("Die Datei \"t.xml\" kann nicht gelesen werden: ") + QString::fromUtf8(c.reason);
            EXPECT_TRUE(e.Message().startsWith(head)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(place)) << e.Message().toStdString();
        }
    }
}

TEST(SafeXmlReader, NumbersAreReadWithThePointOnly)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {{"12.5", true, 12.5}, {" -3 ", true, -3},   {"1e3", true, 1000}, {".5", true, 0.5},
                          {"+2.", true, 2},     {"12,5", false, 0},   {"", false, 0},      {"inf", false, 0},
                          {"nan", false, 0},    {"1e999", false, 0},  {"0x10", false, 0},  {"1.2.3", false, 0},
                          {"e5", false, 0},     {"٣", false, 0}};
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        if (c.ok)
            EXPECT_DOUBLE_EQ(ParseXmlNumber(text, QStringLiteral("Flaeche"), 4), c.value) << c.text;
        else
            EXPECT_THROW(ParseXmlNumber(text, QStringLiteral("Flaeche"), 4), EConvertError) << c.text;
    }
    try {
        ParseXmlNumber(QStringLiteral("12,5"), QStringLiteral("Flaeche"), 4);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Im Element \"Flaeche\" (Zeile 4) steht keine gültige Zahl: \"12,5\"."));
    }
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadBytes("<a>\n<Flaeche>zwölf</Flaeche></a>", QStringLiteral("t"));
    EXPECT_THROW(doc.Root().FirstChild().Number(), EConvertError);
}
