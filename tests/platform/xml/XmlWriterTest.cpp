#include "platform/xml/SafeXmlReader.h"
#include "platform/xml/XmlWriter.h"

#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Ns = QStringLiteral("urn:trivelmoranda:test:lager");
const QString Xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

}  // namespace

TEST(XmlWriter, ChildrenStayInTheirParentsNamespaceWithoutEmptyDeclarations)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Lager"), Ns, QStringLiteral("n1"));
    root.DeclareNamespace(Xsi, QStringLiteral("xsi"));
    root.SetAttributeNS(Xsi, QStringLiteral("schemaLocation"), Ns + QLatin1Char(' ') + Ns);
    TXmlElement name = root.AddElement(QStringLiteral("Name"));
    name.SetText(QStringLiteral("Müller & Söhne <GmbH>"));
    root.AddElement(QStringLiteral("Leer"));

    const QByteArray bytes = writer.ToBytes();
    EXPECT_FALSE(bytes.contains("xmlns=\"\""));
    EXPECT_EQ(bytes.count("xmlns:n1="), 1);
    EXPECT_TRUE(bytes.contains("<n1:Name>Müller &amp; Söhne &lt;GmbH&gt;</n1:Name>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<n1:Leer/>"));

    // What was written reads back in the namespace, with the text unescaped.
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadBytes(bytes, QStringLiteral("t.xml"));
    EXPECT_EQ(doc.Root().NamespaceUri(), Ns);
    EXPECT_EQ(doc.Root().FirstChild(QStringLiteral("Name")).NamespaceUri(), Ns);
    EXPECT_EQ(doc.Root().FirstChild(QStringLiteral("Name")).Text(), QStringLiteral("Müller & Söhne <GmbH>"));
}

TEST(XmlWriter, AnotherNamespaceIsDeclaredOnceWhereItStarts)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Wurzel"), Ns);
    TXmlElement other = root.AddElementNS(QStringLiteral("urn:b"), QStringLiteral("B"), QStringLiteral("b"));
    other.AddElement(QStringLiteral("Kind"));
    root.AddElementNS(QStringLiteral("urn:b"), QStringLiteral("B2"), QStringLiteral("b"));
    const QByteArray bytes = writer.ToBytes();
    EXPECT_TRUE(bytes.contains("<Wurzel xmlns=\"urn:trivelmoranda:test:lager\">")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<b:Kind/>")) << bytes.constData();
    EXPECT_EQ(other.NamespaceUri(), QStringLiteral("urn:b"));
}

TEST(XmlWriter, SaveOptionsShapeTheBytes)
{
    TXmlWriter writer;
    writer.CreateRoot(QStringLiteral("A")).AddElement(QStringLiteral("B")).SetText(QStringLiteral("ä"));

    const QByteArray plain = writer.ToBytes();
    EXPECT_TRUE(plain.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A>\n  <B>ä</B>\n</A>\n")) << plain.constData();

    TXmlSaveOptions options;
    options.Bom = true;
    options.Crlf = true;
    options.Indent = 4;
    options.EncodingDeclaration = false;
    const QByteArray shaped = writer.ToBytes(options);
    EXPECT_EQ(shaped, QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<A>\r\n    <B>ä</B>\r\n</A>\r\n"));

    options = {};
    options.Indent = 0;
    EXPECT_EQ(writer.ToBytes(options), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A><B>ä</B></A>\n"));
}

TEST(XmlWriter, SaveReplacesTheFileAndReportsAFolderThatIsMissing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.xml"));
    TXmlWriter writer;
    writer.CreateRoot(QStringLiteral("A"));
    writer.SaveToFile(file);
    SetMOutSink({});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), writer.ToBytes());
    EXPECT_THROW(writer.SaveToFile(dir.filePath(QStringLiteral("fehlt/a.xml"))), EFileError);
}

TEST(XmlWriter, FormatFixedUsesThePointAndNoMinusZero)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {{1234.5678, 2, "1234.57"}, {-0.001, 2, "0.00"}, {-1.5, 0, "-2"},
                          {0.125, 3, "0.125"},       {7, 1, "7.0"},       {-3.25, 2, "-3.25"}};
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), QString::fromLatin1(c.text)) << c.value;
    QLocale::setDefault(previous);
}

// An element whose figure was not computed is left out of the saved file, which says so once;
// a real 0 is written.
TEST(XmlWriter, AnElementOfAFigureNotComputedIsLeftOut)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Lager"), Ns);
    const double mark = NotComputed(QStringLiteral("Endenergie"), QStringLiteral("keine Berechnungsmethode"));
    root.AddElement(QStringLiteral("Endenergie")).SetText(FormatFixed(mark, 1));
    root.AddElement(QStringLiteral("Kuehlung")).SetText(FormatFixed(0.0, 1));
    TXmlElement replaced = root.AddElement(QStringLiteral("Flaeche"));
    replaced.SetText(FormatFixed(mark, 0));
    replaced.SetText(FormatFixed(12.5, 1));

    QStringList messages;
    SetMOutSink([&messages](int, const QString& line) { messages << line; });
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lager.xml"));
    writer.SaveToFile(file);
    SetMOutSink({});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains("Endenergie")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("nicht-berechnet")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<Kuehlung>0.0</Kuehlung>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<Flaeche>12.5</Flaeche>")) << bytes.constData();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Endenergie: keine Berechnungsmethode"))) << messages[0].toStdString();
}
