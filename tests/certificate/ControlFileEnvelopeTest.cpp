// The envelope components of a demand certificate's control file: the three passes, the code
// texts, the U-value cap, the roof types by edition and the thermal-bridge surcharge. Test data.

#include "certificate/ControlFileEnvelope.h"

#include "platform/os/Errors.h"
#include "platform/xml/SafeXmlReader.h"

#include <gtest/gtest.h>

namespace {

// Each test builds a TControlFileEnvelope, has AddBauteile turn it into XML for the edition of a
// given law version, parses the bytes again and compares element names and texts. Opaque and
// Window supply components with fixed default values, so a test states only what matters to it.
// Because the checks run on the parsed document, they cover element order, number formats and code
// texts together, not the writer's inner state.
TControlFileComponent Opaque(int type, const QString& name, double u, int ori = 1)
{
    TControlFileComponent c;
    c.BTTyp = type;
    c.Name = name;
    c.Flaeche = 20.4;
    c.UWert = u;
    c.Ori = ori;
    return c;
}

// Starts from Opaque with type 0, so it is the Transparent flag, not the type, that sets a window
// apart. Orientation 4 is the one expected as "O" further down.
TControlFileComponent Window(const QString& name, bool roofLight)
{
    TControlFileComponent c = Opaque(0, name, 1.3, 4);
    c.Transparent = true;
    c.Gf = 0.6;
    c.RoofLight = roofLight;
    return c;
}

// The result of the edition lookup is dereferenced directly, so lawVersion must be one that has an
// edition; the tests here use 4 and 6.
TSafeXmlDocument Write(const TControlFileEnvelope& envelope, int lawVersion)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Bedarfswerte"), QStringLiteral("urn:test"));
    AddBauteile(root, *ControlFileEditionFor(lawVersion), envelope);
    return TSafeXmlDocument::ReadBytes(writer.ToBytes(), QStringLiteral("Test"));
}

// A missing child reads as empty text, so this alone can't tell an absent element from an empty
// one. That is why the surcharge shows up as "Waermebrueckenzuschlag:" in the order check.
QString Text(const TXmlReadNode& parent, const char* name) { return parent.FirstChild(QLatin1String(name)).Text(); }

}  // namespace

TEST(ControlFileEnvelope, ThreePassesInOrderWithTheirTexts)
{
    TControlFileEnvelope env;
    env.HTWaermebruecken = 48.6;
    env.AHuelle = 810;
    // The list mixes the groups on purpose: a roof comes first and a window second, yet the file
    // must hold opaque parts, then windows, then roofs, each group in list order. Type 5 belongs
    // to no group and must vanish; the empty name must come out as "xx".
    env.Components = {Opaque(28, QStringLiteral("Flachdach neu"), 0.14), Window(QStringLiteral("Fenster Süd"), false),
                      Opaque(3, QStringLiteral("Kellerwand"), 12.5, 0), Opaque(8, QStringLiteral("Wand zum Treppenhaus"), 9.999, 9),
                      Opaque(11, QString(), 0.24, 7), Opaque(5, QStringLiteral("Typ ohne Gruppe"), 1),
                      Opaque(4, QStringLiteral("Steildach"), 0.2), Window(QStringLiteral("Lichtkuppel"), true)};
    const TSafeXmlDocument doc = Write(env, 6);
    QStringList order;
    for (const TXmlReadNode& n : doc.Root().Children())
        order << n.Name() + QLatin1Char(':') + Text(n, "Flaechenbezeichnung");
    EXPECT_EQ(order, QStringList({QStringLiteral("Bauteil-Opak:Kellerwand"), QStringLiteral("Bauteil-Opak:Wand zum Treppenhaus"),
                                  QStringLiteral("Bauteil-Opak:xx"), QStringLiteral("Bauteil-Transparent:Fenster Süd"),
                                  QStringLiteral("Bauteil-Transparent:Lichtkuppel"), QStringLiteral("Bauteil-Dach:Flachdach neu"),
                                  QStringLiteral("Bauteil-Dach:Steildach"), QStringLiteral("Waermebrueckenzuschlag:")}));
    const QList<TXmlReadNode> walls = doc.Root().Children(QStringLiteral("Bauteil-Opak"));
    struct Case {
        const char* u;
        const char* ori;
        const char* adjacency;
    };
    // The U-value 12.5 is capped to 9.999, while 9.999 itself passes unchanged. Orientation 0
    // gives HOR, 9 gives N and 7 gives NO; types 3, 8 and 11 give the three adjacencies.
    const Case cases[] = {{"9.999", "HOR", "Erdreich"}, {"9.999", "N", "Raumluft"}, {"0.240", "NO", "Aussenluft"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(walls[i], "U-Wert"), QLatin1String(cases[i].u)) << i;
        EXPECT_EQ(Text(walls[i], "Ausrichtung"), QLatin1String(cases[i].ori)) << i;
        EXPECT_EQ(Text(walls[i], "grenztAn"), QLatin1String(cases[i].adjacency)) << i;
        EXPECT_EQ(Text(walls[i], "Flaeche"), QStringLiteral("20"));
        EXPECT_EQ(Text(walls[i], "Glasdach-Lichtband-Lichtkuppel"), QStringLiteral("false"));
        EXPECT_EQ(Text(walls[i], "Vorhangfassade"), QStringLiteral("false"));
    }
    const QList<TXmlReadNode> windows = doc.Root().Children(QStringLiteral("Bauteil-Transparent"));
    EXPECT_EQ(Text(windows[0], "g-Wert"), QStringLiteral("0.60"));
    EXPECT_EQ(Text(windows[0], "Ausrichtung"), QStringLiteral("O"));
    EXPECT_EQ(Text(windows[0], "Glasdach-Lichtband-Lichtkuppel"), QStringLiteral("false"));
    EXPECT_EQ(Text(windows[1], "Glasdach-Lichtband-Lichtkuppel"), QStringLiteral("true"));
    // The first roof is the type 28 one. Roofs carry just three elements, without the orientation
    // and adjacency that walls have.
    const TXmlReadNode roof = doc.Root().FirstChild(QStringLiteral("Bauteil-Dach"));
    EXPECT_EQ(QStringList({roof.Children()[0].Name(), roof.Children()[1].Name(), roof.Children()[2].Name()}),
              QStringList({QStringLiteral("Flaechenbezeichnung"), QStringLiteral("Flaeche"), QStringLiteral("U-Wert")}));
    EXPECT_EQ(roof.Children().size(), 3);
    EXPECT_EQ(Text(roof, "U-Wert"), QStringLiteral("0.140"));
    // 48.6 / 810 = 0.06, written with three decimals.
    EXPECT_EQ(Text(doc.Root(), "Waermebrueckenzuschlag"), QStringLiteral("0.060"));

    // The earlier editions know no roof of type 28: it is not written at all.
    const TSafeXmlDocument older = Write(env, 4);
    const QList<TXmlReadNode> roofs = older.Root().Children(QStringLiteral("Bauteil-Dach"));
    ASSERT_EQ(roofs.size(), 1);
    EXPECT_EQ(Text(roofs[0], "Flaechenbezeichnung"), QStringLiteral("Steildach"));
    // Still three: the type 28 roof must not slip into the opaque group when the edition has no
    // roof of that type.
    EXPECT_EQ(older.Root().Children(QStringLiteral("Bauteil-Opak")).size(), 3);
}

TEST(ControlFileEnvelope, NamesAreCutAndAnEmptyListWritesOnlyTheSurcharge)
{
    TControlFileEnvelope env;
    env.HTWaermebruecken = 10;
    env.AHuelle = 400;
    // Plain ASCII letters, so 500 bytes are also 500 characters and both checks below can use the
    // same number.
    env.Components = {Opaque(1, QString(600, QLatin1Char('a')), 0.3)};
    TSafeXmlDocument doc = Write(env, 6);
    const QString name = Text(doc.Root().FirstChild(QStringLiteral("Bauteil-Opak")), "Flaechenbezeichnung");
    EXPECT_EQ(name.toUtf8().size(), 500);
    EXPECT_EQ(name, QString(500, QLatin1Char('a')));

    // The loss and the area stay set, so the surcharge is still written: 10 / 400 = 0.025.
    env.Components.clear();
    doc = Write(env, 6);
    ASSERT_EQ(doc.Root().Children().size(), 1);
    EXPECT_EQ(Text(doc.Root(), "Waermebrueckenzuschlag"), QStringLiteral("0.025"));

    // Without an envelope area the surcharge is no number: the writer stops rather than write "inf".
    env.AHuelle = 0;
    // Built by hand instead of through Write, so that only AddBauteile stands inside the expected
    // throw. The component list is still empty, which leaves the surcharge as the sole value that
    // can cause it.
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Bedarfswerte"), QStringLiteral("urn:test"));
    EXPECT_THROW(AddBauteile(root, *ControlFileEditionFor(6), env), ECalcException);
}
