// The frame of the systems step: what it empties, which rows it refuses, the investments it
// books, the anchors it writes and how it hands rows to the families' handlers.

#include "SystemsFixture.h"
#include "calc/systems/Dump.h"

#include <gtest/gtest.h>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

const char* const Kinds =
    "\"Name\",\"Typ\",\"Funktion\",\"SubTyp\",\"bForWG\",\"bForNWG\"\n"
    "\"EH3\",3,6,3,True,True\n"
    "\"EH4\",3,6,4,False,True\n";
const char* const Details =
    "\"SubTyp\",\"Typ\",\"Funktion\",\"WNr\",\"Text\",\"Min\",\"Max\"\n"
    "3,3,6,1,\"Nennleistung\",1,500\n"
    "3,3,6,2,\"Anteil\",,100\n"
    "4,3,6,1,\"Leistung NWG\",1,2\n";

}  // namespace

TEST(SystemTransfer, AnEmptyTableStopsUnlessTheProjectExtendsABuilding)
{
    TSystemProjekt p;
    p.systems.HeatingCircuits.Create("circH_1", "alt");
    p.lists.HBerechnung << Q("alt");
    EXPECT_EQ(p.Failure(0), Q("Es wurde noch keine Technik eingegeben."));

    p.doc.Optionen.Anbau = true;
    p.systems.HeatingCircuits.Create("circH_1", "alt");
    p.lists.HBerechnung << Q("alt");
    EXPECT_EQ(p.Failure(0), QString());
    EXPECT_TRUE(p.systems.IsEmpty());
    EXPECT_TRUE(p.lists.IsEmpty());
}

TEST(SystemTransfer, ARowWithoutKindStopsWhateverItsSystem)
{
    for (int typ : {0, 3, 7}) {
        TSystemProjekt p;
        p.Row(1, 20, typ, 1, 0, Q("Kessel"));
        EXPECT_EQ(p.Failure(1),
                  U("Variante \"Neubau\": Technik-Komponente \"Kessel\": Art/Typ dieser Komponente wurde noch nicht "
                    "festgelegt."))
            << typ;
    }
    TSystemProjekt master;
    master.Row(0, 20, 3, 1, 0, Q("Kessel"));
    EXPECT_EQ(master.Failure(0), U("Variante \"Stammdaten\": Technik-Komponente \"Kessel\": Art/Typ dieser Komponente "
                                   "wurde noch nicht festgelegt."));
}

TEST(SystemTransfer, ValuesOutsideTheCatalogueRangeStopWithTheirCaption)
{
    struct TCase {
        int subTyp;
        const char* field;
        QVariant value;
        const char* failure;
    } cases[] = {
        {3, "W1", 1.0, ""},
        {3, "W1", 500.0, ""},
        {3, "W1", 0.99, "Wert \"Nennleistung\" ist zu klein!"},
        {3, "W1", 500.01, "Wert \"Nennleistung\" ist zu groß!"},
        {3, "W2", -1e9, ""},   // no lower bound
        {3, "W2", 100.5, "Wert \"Anteil\" ist zu groß!"},
        {3, "W3", 1e9, ""},    // no description of that slot
        {3, "W1", QVariant(), ""},  // an empty slot keeps the kernel's standard
        {4, "W1", 99.0, ""},   // a kind of non-residential projects only
        {9, "W1", -5.0, ""},   // a kind the catalogue lacks
    };
    for (const TCase& c : cases) {
        TSystemProjekt p;
        TSystemProjekt::Load(p.catalogue.Anlagen2Tabelle, Kinds);
        TSystemProjekt::Load(p.catalogue.AnlagenDetailTabelle, Details);
        p.Row(1, 57, 3, 6, c.subTyp, Q("Kessel"), {{c.field, c.value}});
        const QString expected = *c.failure ? U("Variante \"Neubau\": Technik-Komponente \"Kessel\": ") + U(c.failure)
                                            : QString();
        EXPECT_EQ(p.Failure(1), expected) << c.subTyp << c.field << c.value.toString().toStdString();
    }
    // In a non-residential project the kind of such projects is checked.
    TSystemProjekt nwg(prjNWG);
    TSystemProjekt::Load(nwg.catalogue.Anlagen2Tabelle, Kinds);
    TSystemProjekt::Load(nwg.catalogue.AnlagenDetailTabelle, Details);
    nwg.Row(1, 57, 3, 6, 4, Q("Kessel"), {{"W1", 3.0}});
    EXPECT_EQ(nwg.Failure(1), U("Variante \"Neubau\": Technik-Komponente \"Kessel\": Wert \"Leistung NWG\" ist zu groß!"));
}

TEST(SystemTransfer, AVariantBooksTheInvestmentsAndHintsAtTotalsBelowTheEnergeticCosts)
{
    TSystemProjekt p;
    for (int v : {0, 1}) {
        p.doc.OekoDaten[std::size_t(v)].fReinvest = 0.5f;
        p.Row(v, 20, 3, 6, 3, Q("Kessel"), {{"Investition", 100.0}, {"InvestitionG", 50.0}});
        p.Row(v, 21, 3, 6, 3, Q("Pumpe"), {{"Investition", 10.0}, {"InvestitionG", 30.0}});
    }
    p.Run(1);
    const TOekoDaten& o = p.doc.OekoDaten[1];
    EXPECT_FLOAT_EQ(o.InvestEnergie, 55.f);
    EXPECT_FLOAT_EQ(o.InvestTechnik, 55.f);
    EXPECT_FLOAT_EQ(o.InvestGesamt, 40.f);
    const QString hint = U("1HINWEIS: Technik \"Kessel\": Die eingegebenen Gesamtkosten sind kleiner als die "
                           "energetischen Kosten, bitte prüfen.");
    EXPECT_EQ(p.messages.count(hint), 1);

    p.messages.clear();
    p.Run(0);
    TOekoDaten master;
    master.fReinvest = 0.5f;
    EXPECT_EQ(p.doc.OekoDaten[0], master);
    EXPECT_EQ(p.messages.count(hint), 0);
}

TEST(SystemTransfer, EveryRowGetsThePlacementTextOfItsZoneCode)
{
    TSystemProjekt p;
    p.AddZone(1, 12, Q("Wohnen"));
    const std::pair<int, QString> cases[] = {
        {2, Q("Unbeheizt (extern)")}, {3, Q("Beheizt (extern)")}, {12, Q("Wohnen")}, {99, QString()}, {1, QString()}};
    QStringList seen;
    p.handlers.Register(TSystemHandlers::FirstWalk, 3, 2, 1, [&](TSystemWalk& w) { seen << w.ZoneText; });
    int id = 30;
    for (const auto& [zone, text] : cases)
        p.Row(1, id++, 3, 2, 1, Q("Einheit"), {{"Zone", zone}});
    p.Run(1);
    QStringList expected;
    for (const auto& c : cases)
        expected << c.second;
    EXPECT_EQ(seen, expected);
}

TEST(SystemTransfer, AnchorsCloseEveryRowOfAKnownSystemInTheFirstWalkOnly)
{
    TSystemProjekt p;
    p.doc.Optionen.Anbau = false;
    p.Row(1, 57, 3, 6, 3, Q("Brennwertkessel"));
    p.Row(1, 58, 4, 1, 2, Q("Kaltwasserkreis"));
    p.Row(1, 12, 4, 0, 1, Q("ohne Funktion"));
    p.Row(1, 31, 5, 6, 2, Q("Windrad"));
    p.Row(1, 40, 0, 1, 1, Q("ohne System"));
    p.Row(1, 41, 6, 1, 1, Q("fremdes System"));
    int second = 0;
    p.handlers.Register(TSystemHandlers::SecondWalk, 4, 1, 2, [&](TSystemWalk&) { ++second; });
    p.Run(1);
    EXPECT_EQ(p.lists.HBerechnung, QStringList{Q("@:H;E;003;57")});
    EXPECT_EQ(p.lists.KBerechnung, (QStringList{Q("@:K;0;001;12"), Q("@:K;k;002;58")}));
    EXPECT_EQ(p.lists.RBerechnung, QStringList{Q("@:R;E;002;31")});
    EXPECT_TRUE(p.lists.TWBerechnung.isEmpty());
    EXPECT_TRUE(p.lists.LBerechnung.isEmpty());
    EXPECT_EQ(second, 1);
    EXPECT_EQ(AnchorLine(1, 4, 12, Q("7")), Q("@:T;V;012;7"));
    EXPECT_EQ(AnchorLine(2, 3, 1234, Q("7")), Q("@:L;U;1234;7"));
}

TEST(SystemTransfer, HandlersRunInTableOrderWithSlotsEmptiedPerRowAndTheSecondWalkAfterAllFirst)
{
    TSystemProjekt p;
    p.Row(1, 50, 3, 3, 1, Q("Heizkörper"), {{"SBNr", 10}});
    p.Row(1, 10, 3, 1, 1, Q("Heizkreis"));
    QStringList order;
    k18599::Circuit* seenAtEmission = reinterpret_cast<k18599::Circuit*>(1);
    p.handlers.Register(TSystemHandlers::FirstWalk, 3, 1, 1, [&](TSystemWalk& w) {
        order << Q("1:") + w.ID;
        w.CurrentHeatingCircuit = w.systems.HeatingCircuits.Create("circH_" + w.ID.toStdString(), "Heizkreis");
        w.List()->append(Q("#FHeizung Heizkreis für Raumheizung: ") + w.Bezeichnung);
    });
    p.handlers.Register(TSystemHandlers::FirstWalk, 3, 3, 1, [&](TSystemWalk& w) {
        order << Q("1:") + w.ID + Q("/") + QString::number(w.SBNr);
        seenAtEmission = w.CurrentHeatingCircuit;
    });
    p.handlers.Register(TSystemHandlers::SecondWalk, 3, 1, 1, [&](TSystemWalk& w) {
        order << Q("2:") + w.ID;
        w.List()->append(Q("zweiter Durchlauf"));
    });
    p.Run(1);
    EXPECT_EQ(order, (QStringList{Q("1:10"), Q("1:50/10"), Q("2:10")}));
    EXPECT_EQ(seenAtEmission, nullptr);
    EXPECT_EQ(p.lists.HBerechnung,
              (QStringList{U("#FHeizung Heizkreis für Raumheizung: Heizkreis"), Q("@:H;k;001;10"), Q("@:H;U;001;50"),
                           Q("zweiter Durchlauf")}));
}

TEST(SystemTransfer, RowsOfFamiliesNotYetRegisteredAreNamedOnceAndKeepTheirAnchor)
{
    TSystemProjekt p;
    p.Row(1, 10, 3, 1, 1, Q("Heizkreis"));
    p.Row(1, 57, 3, 6, 3, Q("Kessel"));
    p.Row(1, 60, 3, 9, 1, Q("ohne Familie"));
    p.Row(1, 61, 1, 6, 4, Q("Solar"));
    p.Row(1, 62, 1, 1, 1, Q("TW-Kreis"));
    p.Row(1, 63, 1, 2, 1, Q("TW-Einheit"));
    // The circuit's family is complete; the DHW circuit lacks its second-walk links.
    p.handlers.Register(TSystemHandlers::FirstWalk, 3, 1, 1, [](TSystemWalk&) {});
    p.handlers.Register(TSystemHandlers::SecondWalk, 3, 1, 1, [](TSystemWalk&) {});
    p.handlers.Register(TSystemHandlers::FirstWalk, 1, 1, 1, [](TSystemWalk&) {});
    EXPECT_EQ(p.Failure(1), QString());
    EXPECT_EQ(p.messages,
              QStringList{U("2WARNUNG: Variante \"Neubau\": Die Technik-Komponenten \"TW-Kreis\", \"TW-Einheit\", "
                            "\"Solar\" und 1 weitere werden von dieser Programmversion noch nicht in die Berechnung "
                            "übernommen; die Ergebnisse enthalten ihre Anlagentechnik nicht.")});
    EXPECT_EQ(p.lists.HBerechnung, (QStringList{Q("@:H;k;001;10"), Q("@:H;E;003;57"), Q("@:H;;001;60")}));

    TSystemProjekt one;
    one.Row(1, 57, 3, 6, 3, Q("Kessel"));
    one.Run(1);
    EXPECT_EQ(one.messages, QStringList{U("2WARNUNG: Variante \"Neubau\": Die Technik-Komponente \"Kessel\" wird von "
                                          "dieser Programmversion noch nicht in die Berechnung übernommen; die "
                                          "Ergebnisse enthalten ihre Anlagentechnik nicht.")});
}

TEST(SystemTransfer, ASecondRunLeavesTheSameSystemsListsAndSums)
{
    TSystemProjekt p;
    p.AddZone(1, 12, Q("Wohnen"));
    p.doc.OekoDaten[1].fReinvest = 1;
    p.Row(1, 10, 3, 1, 1, Q("Heizkreis"), {{"Investition", 5.0}, {"InvestitionG", 5.0}});
    p.Row(1, 11, 3, 3, 1, Q("Heizkörper"), {{"SBNr", 10}});
    p.handlers.Register(TSystemHandlers::FirstWalk, 3, 1, 1, [](TSystemWalk& w) {
        k18599::Circuit* c = w.systems.HeatingCircuits.Create("circH_" + w.ID.toStdString(), "Heizkreis");
        c->Distributions.Create("distH_" + w.ID.toStdString(), "Verteilung");
        w.List()->append(Q("#FHeizkreis"));
    });
    p.handlers.Register(TSystemHandlers::FirstWalk, 3, 3, 1, [](TSystemWalk& w) {
        w.systems.FindHeatingCircuit("circH_10")->Emissions.Create("emisH1_" + w.ID.toStdString(), "Heizkörper");
        w.doc.PPersistentData[1].ZDaten[0].CoverStaticHeating += 100;
    });
    p.Run(1);
    const QString first = DumpSystemTransfer(p.doc, 1, p.systems, p.lists);
    // The economy record is zeroed by the preparation before every run.
    p.doc.OekoDaten[1] = TOekoDaten{};
    p.doc.OekoDaten[1].fReinvest = 1;
    p.Run(1);
    EXPECT_EQ(DumpSystemTransfer(p.doc, 1, p.systems, p.lists), first);
    EXPECT_TRUE(first.contains(Q("zone 12 cover 100 0 0 0")));
    EXPECT_TRUE(first.contains(Q("emission emisH1_11")));
    EXPECT_EQ(p.doc.PResultsData[1].MaxHKTemp, 1);
}
