#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString Section = QStringLiteral("VARIANTEN");

std::unique_ptr<TProjektDokument> NewDocument()
{
    auto doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
    doc->NewProject();
    return doc;
}

// A registry with the variants in the given order after the master data.
std::unique_ptr<TProjektDokument> WithRegistry(const QStringList& lines)
{
    auto doc = NewDocument();
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        doc->ProjektIniFile.WriteString(Section, line.left(eq), line.mid(eq + 1));
    }
    ReloadVariantenListen(*doc);
    return doc;
}

void SetActive(TProjektDokument& doc, int nr, bool active)
{
    TMemTable& table = doc.PTabellen->VariantenLookup;
    ASSERT_TRUE(table.Locate(QStringLiteral("Nr"), nr));
    table.Edit();
    table.FieldByName(QStringLiteral("Active")).SetAsBoolean(active);
    table.Post();
}

QString InternMessage(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EInternException& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(Varianten, NewProjectHoldsOnlyTheMasterData)
{
    auto doc = NewDocument();
    EXPECT_EQ(doc->VariantenListe, QStringList{QStringLiteral("Stammdaten")});
    EXPECT_EQ(doc->VarIndexListe, QStringList{QStringLiteral("Stammdaten=0/Stammdaten")});
    EXPECT_EQ(VNrOf(*doc, QStringLiteral("Stammdaten")), 0);
    EXPECT_EQ(VIndexOf(*doc, 0), 0);
    EXPECT_EQ(VUeberschrift(*doc, 0), QStringLiteral("Stammdaten"));
    EXPECT_EQ(NewVarNr(*doc), 1);
}

TEST(Varianten, LookUpsTranslateBetweenNamesNumbersAndPositions)
{
    auto doc = WithRegistry({QStringLiteral("Dämmung=4/Variante A/B: Dämmung 16 cm"),
                             QStringLiteral("Fenster=1/Fenstertausch"), QStringLiteral("Heizung=2/")});
    struct Case {
        QString name;
        int nr;
        int index;
        QString heading;
    };
    const Case cases[] = {
        {QStringLiteral("Stammdaten"), 0, 0, QStringLiteral("Stammdaten")},
        {QStringLiteral("Dämmung"), 4, 1, QStringLiteral("Variante A/B: Dämmung 16 cm")},
        {QStringLiteral("FENSTER"), 1, 2, QStringLiteral("Fenstertausch")},
        {QStringLiteral("heizung"), 2, 3, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(VNrOf(*doc, c.name), c.nr);
        EXPECT_EQ(VIndexOf(*doc, c.nr), c.index);
        EXPECT_TRUE(VIsValid(*doc, c.nr));
        EXPECT_EQ(VUeberschrift(*doc, c.nr), c.heading);
    }
    for (int nr : {3, 5, 29, 30, -1})
        EXPECT_FALSE(VIsValid(*doc, nr)) << nr;
    EXPECT_EQ(NewVarNr(*doc), 3);
}

TEST(Varianten, MissingEntriesRaiseInternalErrors)
{
    auto doc = WithRegistry({QStringLiteral("Fenster=1/Fenstertausch"), QStringLiteral("Ohne Nummer=/Kopf"),
                             QStringLiteral("Ohne Strich=2")});
    const QString vnr = QStringLiteral("Interner Fehler! VNrOf findet keinen Eintrag!");
    const QString vidx = QStringLiteral("Interner Fehler! VIndexOf findet keinen Eintrag!");
    for (const QString& name : {QStringLiteral("Unbekannt"), QStringLiteral("Ohne Nummer"), QStringLiteral("Ohne Strich"),
                                QString()})
        EXPECT_EQ(InternMessage([&] { VNrOf(*doc, name); }), vnr) << name.toStdString();
    for (int nr : {2, 3, 29})
        EXPECT_EQ(InternMessage([&] { VIndexOf(*doc, nr); }), vidx) << nr;
    EXPECT_EQ(InternMessage([&] { VUeberschrift(*doc, 5); }), vidx);
    EXPECT_THROW(VIsActive(*doc, QStringLiteral("Unbekannt")), EInternException);
}

TEST(Varianten, TheLastLineWithANumberWins)
{
    auto doc = NewDocument();
    doc->VariantenListe = {QStringLiteral("Stammdaten"), QStringLiteral("Alt"), QStringLiteral("Neu")};
    doc->VarIndexListe = {QStringLiteral("Stammdaten=0/Stammdaten"), QStringLiteral("Alt=1/Erste"),
                          QStringLiteral("Neu=1/Zweite")};
    EXPECT_EQ(VIndexOf(*doc, 1), 2);
    EXPECT_EQ(VUeberschrift(*doc, 1), QStringLiteral("Zweite"));
}

TEST(Varianten, ActiveFollowsTheVariantRow)
{
    auto doc = WithRegistry({QStringLiteral("Fenster=1/F"), QStringLiteral("Heizung=2/H")});
    SetActive(*doc, 0, false);  // the master data never look at their row
    SetActive(*doc, 2, false);
    SetActive(*doc, 3, true);   // a row without a registry line
    struct Case {
        int nr;
        bool active;
    };
    for (const Case c : {Case{0, true}, Case{-1, true}, Case{1, true}, Case{2, false}, Case{3, false}, Case{29, false}})
        EXPECT_EQ(VIsActive(*doc, c.nr), c.active) << c.nr;
    EXPECT_TRUE(VIsActive(*doc, QStringLiteral("Stammdaten")));
    EXPECT_TRUE(VIsActive(*doc, QStringLiteral("fenster")));
    EXPECT_FALSE(VIsActive(*doc, QStringLiteral("Heizung")));

    doc->PTabellen->VariantenLookup.Locate(QStringLiteral("Nr"), 1);
    doc->PTabellen->VariantenLookup.Delete();
    EXPECT_FALSE(VIsActive(*doc, 1));
    EXPECT_FALSE(VIsActive(*doc, QStringLiteral("Fenster")));
}

TEST(Varianten, NewVarNrFillsGapsAndStopsAt29)
{
    QStringList lines;
    for (int nr = 1; nr < VariantCount; ++nr)
        lines.append(QStringLiteral("V%1=%1/V%1").arg(nr));
    auto full = WithRegistry(lines);
    EXPECT_EQ(InternMessage([&] { NewVarNr(*full); }), QStringLiteral("Fehler bei Suche nach neuer Var-Nr."));

    auto gaps = WithRegistry({QStringLiteral("A=1/A"), QStringLiteral("B=2/B"), QStringLiteral("D=4/D")});
    EXPECT_EQ(NewVarNr(*gaps), 3);
}

TEST(Varianten, ReloadReadsTheSectionAfterItWasRewritten)
{
    auto doc = WithRegistry({QStringLiteral("A=1/A")});
    doc->ProjektIniFile.DeleteKey(Section, QStringLiteral("A"));
    doc->ProjektIniFile.WriteString(Section, QStringLiteral("B"), QStringLiteral("2/Heading B"));
    ReloadVariantenListen(*doc);
    EXPECT_EQ(doc->VariantenListe, (QStringList{QStringLiteral("Stammdaten"), QStringLiteral("B")}));
    EXPECT_EQ(doc->VarIndexListe.last(), QStringLiteral("B=2/Heading B"));
    EXPECT_FALSE(VIsValid(*doc, 1));
    EXPECT_EQ(VIndexOf(*doc, 2), 1);
}

TEST(Varianten, AllVariantsDirtySetsEveryNumber)
{
    auto doc = NewDocument();
    AllVariantsDirty(*doc, false);
    for (bool d : doc->VarIsDirty)
        EXPECT_FALSE(d);
    AllVariantsDirty(*doc, true);
    for (bool d : doc->VarIsDirty)
        EXPECT_TRUE(d);
}

TEST(VarEintrag, OneRuleForEveryRegistryLine)
{
    struct Case {
        const char* line;
        bool ok;
        const char* name;
        int nr;
        const char* heading;
    };
    const Case cases[] = {
        {"Stammdaten=0/Ist-Zustand", true, "Stammdaten", 0, "Ist-Zustand"},
        {"Dach = 3 /Dach/Decke", true, "Dach", 3, "Dach/Decke"},  // a heading may hold "/"
        {"Solar=7", true, "Solar", -1, ""},                        // a number needs its "/"
        {"Leer=/Nur Text", true, "Leer", -1, "Nur Text"},          // no number
        {"=1/x", false, "", -1, ""},
        {"ohne Gleichheitszeichen", false, "", -1, ""},
    };
    for (const Case& c : cases) {
        TVarEintrag e;
        ASSERT_EQ(ParseVarEintrag(QString::fromUtf8(c.line), e), c.ok) << c.line;
        if (!c.ok)
            continue;
        EXPECT_EQ(e.Name, QString::fromUtf8(c.name)) << c.line;
        EXPECT_EQ(e.Nr(), c.nr) << c.line;
        EXPECT_EQ(e.Ueberschrift, QString::fromUtf8(c.heading)) << c.line;
    }
}
