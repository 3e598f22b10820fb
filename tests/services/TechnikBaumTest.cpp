#include "AnlagenFixture.h"

#include "services/TechnikBaum.h"

#include <gtest/gtest.h>

namespace {

#define S QStringLiteral

QStringList Outline(const std::vector<TTechnikKnoten>& tree, int depth = 0)
{
    QStringList lines;
    for (const TTechnikKnoten& n : tree) {
        lines.append(QString(depth * 2, QLatin1Char(' ')) + n.texte[tsBezeichnung] + S(" | ") + n.texte[tsFunktion] +
                     (n.texte[tsZone].isEmpty() ? QString() : S(" | ") + n.texte[tsZone]));
        lines += Outline(n.kinder, depth + 1);
    }
    return lines;
}

// Two heating circuits sharing one unit, a hot-water chain whose generator takes its heat from
// the boiler, orphans of every kind and a PV system.
struct TBaumFixture : TAnlagenFixture {
    int einheit, kessel, tweinheit, twerzeuger, pv;
    TBaumFixture(bool withPV = true)
    {
        einheit = System(3, 2, 1, S("H-Einheit"));
        kessel = System(3, 6, 3, S("Kessel"), {{"SBNr", einheit}});
        System(3, 5, 1, S("Puffer"), {{"SBNr", einheit}});
        const int k1 = System(3, 1, 1, S("Kreis 1"), {{"EEH1ID", einheit}});
        System(3, 1, 1, S("Kreis 2"), {{"EEH2ID", einheit}});
        System(3, 3, 1, S("Bad"), {{"SBNr", k1}, {"Zone", 7}, {"UDeckung", 80}});
        System(3, 4, 1, S("Strang"), {{"SBNr", einheit}});
        System(3, 3, 1, S("Waise"), {{"SBNr", 999}});
        System(3, 4, 2, S("Waise V"), {{"SBNr", 998}});
        System(3, 5, 1, S("Waise S"), {{"SBNr", 997}});
        tweinheit = System(1, 2, 1, S("TW-Einheit"));
        twerzeuger = System(1, 6, 1, S("TW-Erzeuger"), {{"SBNr", tweinheit}, {"UID", kessel}});
        System(4, 1, 1, S("K-Kreis"));
        if (withPV) {
            pv = System(5, 2, 1, S("PV-Einheit"));
            System(5, 6, 1, S("PV"), {{"SBNr", pv}});
        }
    }
    TTechnikBaeume Build(int filter = 0) { return BuildTechnikTree({&energie, filter, {{7, S("Zone 7")}}}); }
};

TEST(TechnikBaum, CircuitAndGeneratorTreesWithOrphansLinksAndRenewables)
{
    TBaumFixture f;
    const TTechnikBaeume t = f.Build();
    EXPECT_EQ(Outline(t.kreise), (QStringList{
        S("Kreis 1 | Kreis"),
        S("  Bad | Übergabe | Zone 7"),
        S("  H-Einheit | Erzeugungseinheit"),
        S("    Strang | Verteilung"),
        S("    Puffer | Speicherung"),
        S("    Kessel | Erzeugung"),
        S("Kreis 2 | Kreis"),
        S("  H-Einheit | Erzeugungseinheit"),
        S("    Strang | Verteilung"),
        S("    Puffer | Speicherung"),
        S("    Kessel | Erzeugung"),
        S("K-Kreis | Kreis"),
        S("Waise | Fehlerhafter Eintrag!"),
        S("Waise V | Fehlerhafter Eintrag!"),
        S("REG - regenerativer Strom | Kreis"),
        S("  PV-Einheit | Erzeugungseinheit"),
        S("    PV | Erzeugung"),
    }));
    EXPECT_EQ(t.kreise[0].kinder[0].texte[tsDeckung], S("80 %"));
    ASSERT_EQ(t.kreise.size(), 6u);
    EXPECT_EQ(t.kreise[5].id, -1);
    EXPECT_EQ(t.kreise[5].typ, 5);
    EXPECT_EQ(Outline(t.erzeuger), (QStringList{
        S("TW-Einheit | Erzeugungseinheit"),
        S("  TW-Erzeuger | Erzeugung"),
        S("H-Einheit | Erzeugungseinheit"),
        S("  Strang | Verteilung"),
        S("  Puffer | Speicherung"),
        S("  Kessel | Erzeugung"),
        S("PV-Einheit | Erzeugungseinheit"),
        S("  PV | Erzeugung"),
        S("Waise S | Fehlerhafter Eintrag!"),
    }));  // the orphan distribution is not shown here

    // The hot-water generator names the boiler: selecting it connects both.
    const auto flat = Flatten(t.erzeuger);
    ASSERT_EQ(flat[1]->link, f.kessel);
    EXPECT_EQ(VerbundeneKnoten(t.erzeuger, 1), (QVector<int>{1, 5}));
    EXPECT_EQ(VerbundeneKnoten(t.erzeuger, 5), (QVector<int>{1, 5}));
    EXPECT_EQ(VerbundeneKnoten(t.erzeuger, 0), (QVector<int>{0}));
}

TEST(TechnikBaum, TypeFilterAndTheRenewableRoot)
{
    struct Case {
        bool withPV;
        int filter;
        int roots;
        bool renewableRoot;
    } cases[] = {{true, 4, 1, false}, {true, 5, 1, true}, {false, 0, 5, false}, {true, 1, 0, false}};
    for (const Case& c : cases) {
        TBaumFixture f(c.withPV);
        const TTechnikBaeume t = f.Build(c.filter);
        SCOPED_TRACE(testing::Message() << c.withPV << " " << c.filter);
        EXPECT_EQ(int(t.kreise.size()), c.roots);
        bool found = false;
        for (const TTechnikKnoten& n : t.kreise)
            found = found || n.texte[0] == S("REG - regenerativer Strom");
        EXPECT_EQ(found, c.renewableRoot);
        for (const TTechnikKnoten* n : Flatten(t.kreise))
            if (c.filter != 0) {
                EXPECT_EQ(n->typ, c.filter);
            }
    }
}

TEST(TechnikBaum, IndicatorColours)
{
    EXPECT_EQ(TypFarbe(1), 0x007700u);
    EXPECT_EQ(TypFarbe(3), 0xFF3300u);
    EXPECT_EQ(TypFarbe(0), 0xFFFFFFu);
}

} // namespace
