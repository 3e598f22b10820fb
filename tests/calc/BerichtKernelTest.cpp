// The report's views of a kernel building, on a fixture building (all numbers are test data).

#include "calc/BerichtKernel.h"
#include "calc/KernelIds.h"
#include "platform/os/Errors.h"

#include "BerichtKernelFixture.h"
#include "SystemsFixture.h"
#include "calc/systems/Heizkreise.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// An exception counts only if it is an EKernelException whose text starts with "Rechenkern: "; a
// call that returns normally gives false. Exceptions of other types are not caught here, so they
// fail the test instead of passing as the expected error.
bool RaisesKernelError(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EKernelException& e) {
        return e.Message().startsWith(QStringLiteral("Rechenkern: "));
    }
    return false;
}

}  // namespace

// Look-ups compare these strings as a whole, so prefix, number and underscore must match to the
// letter. TypeObjectId takes a prefix with or without its trailing underscore: "hgen8_" gives
// hgen8Type_12 and "wgen18" gives wgen18Type_40.
TEST(BerichtKernel, IdentitiesFollowTheSchemeOfTheKernelInput)
{
    struct Fall {
        std::string id, expected;
    } faelle[] = {
        {SystemId(TSystemIdKind::HeatingCircuit, 7), "circH_7"},
        {SystemId(TSystemIdKind::DHWUnit, 40), "unitDHW_40"},
        {SystemId(TSystemIdKind::DHWPipe, 3), "pipeDHWV_3"},
        {SystemId(TSystemIdKind::AirCircuit, 5), "circACH_5"},
        {SystemId(TSystemIdKind::Wind, 9), "Wind_9"},
        {GeneratorId('h', 8, 12), "hgen8_12"},
        {GeneratorId('w', 18, 40), "wgen18_40"},
        {TypeObjectId("hgen8_", 12), "hgen8Type_12"},
        {TypeObjectId("wgen18", 40), "wgen18Type_40"},
        {ZoneId(5), "z_5"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.id, f.expected);
}

TEST(BerichtKernel, LookUpsFindTheirKindAndGiveNullForUnknownIdentities)
{
    TBerichtKernelFixture f;
    f.Zone(5, "Wohnen", 142.5f);
    f.Heizkreis(7, "Heizkreis");
    f.TWKreis(7, "TW-Kreis");
    // The flag chooses the list: false is read back through Raumkuehlkreis(), true through
    // Kuehlkreis(). Both circuits carry circC_9, so the identity alone does not tell them apart.
    f.Kuehlkreis(9, "Raumkühlung", false);
    f.Kuehlkreis(9, "Wohnungskühlung", true);
    f.Lueftungseinheit(4, "Lüftungsgerät");
    f.Typobjekt("hgen8Type_12");
    const TBKGebaeude g = f.View();

    // The same number under two prefixes is two objects.
    EXPECT_EQ(g.Heizkreis("circH_7").Art(), bkHeizkreis);
    EXPECT_EQ(g.TWKreis("circDHW_7").Name(), "TW-Kreis");
    // "circC_" has two look-ups, one per list.
    EXPECT_EQ(g.Raumkuehlkreis("circC_9").Name(), "Raumkühlung");
    EXPECT_EQ(g.Kuehlkreis("circC_9").Name(), "Wohnungskühlung");
    EXPECT_EQ(g.Kuehlkreis("circC_9").Art(), bkKuehlkreis);
    EXPECT_EQ(g.Lueftungseinheit("unitAC_4").Art(), bkLueftungseinheit);
    EXPECT_TRUE(g.Typobjekt("hgen8Type_12"));
    EXPECT_EQ(g.Zone("z_5").Name(), "Wohnen");
    EXPECT_FLOAT_EQ(g.Zone("z_5").Bezugsflaeche(), 142.5f);
    ASSERT_EQ(g.ZonenAnzahl(), 1);
    EXPECT_EQ(g.ZoneItem(0).ID(), "z_5");

    // A miss is an ordinary result: the view tests false and its kind is bkKeine. circDHW_7 does
    // exist, but not among the heating circuits, so a look-up must not reach into another kind.
    for (const TBKObjekt& leer : {g.Heizkreis("circH_8"), g.Heizkreis("circDHW_7"), g.TWEinheit("unitDHW_7"),
                                  g.Luftkreis("circACH_1"), g.Kaelteeinheit("unitC_9"), g.Typobjekt("x")}) {
        EXPECT_FALSE(leer);
        EXPECT_EQ(leer.Art(), bkKeine);
    }
    EXPECT_FALSE(g.Zone("z_6"));
    EXPECT_FALSE(g.Energietraeger("id_NaturalGas"));
}

// Parts are searched within their owner, from the circuit to its distribution and on to pipes and
// pump. An unknown part of a known owner gives a null view, just as at the building.
TEST(BerichtKernel, CircuitsUnitsAndDistributionsFindTheirParts)
{
    TBerichtKernelFixture f;
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    auto& verteilung = f.Verteilung(kreis, "distH_7");
    f.Rohr(verteilung, "pipeHV_7");
    f.Rohr(verteilung, "pipeHS_7");
    f.Pumpe(verteilung, "pumpH_7");
    f.Uebergabe(kreis, "emisH_21");
    auto& einheit = f.TWEinheit(40, "Trinkwasser");
    f.Speicher(einheit, "wstor_41");
    f.Erzeuger(einheit, 'w', 18, 40, "Frischwasserstation", "id_DistrictHeating");
    f.PV(50, "Dach Süd");
    f.Batterie(51, "Speicher");
    const TBKGebaeude g = f.View();

    const TBKObjekt k = g.Heizkreis("circH_7");
    const TBKObjekt d = k.Verteilung("distH_7");
    EXPECT_EQ(d.Art(), bkVerteilung);
    EXPECT_EQ(k.Verteilungen().Count(), 1);
    EXPECT_EQ(d.Rohre().Count(), 2);
    EXPECT_EQ(d.Rohre().Item(1).ID(), "pipeHS_7");
    EXPECT_EQ(d.Rohr("pipeHV_7").Art(), bkRohr);
    EXPECT_EQ(d.Pumpe().ID(), "pumpH_7");
    EXPECT_EQ(k.Uebergabe("emisH_21").Art(), bkUebergabe);
    EXPECT_FALSE(k.Verteilung("distH_8"));

    const TBKObjekt u = g.TWEinheit("unitDHW_40");
    EXPECT_EQ(u.Speicherliste().Item(0).Art(), bkSpeicher);
    const TBKObjekt erzeuger = u.Erzeuger("wgen18_40");
    EXPECT_EQ(erzeuger.Art(), bkErzeuger);
    EXPECT_EQ(erzeuger.Energietraeger(), "id_DistrictHeating");

    const TBKStromerzeugung strom = g.Stromerzeugung();
    EXPECT_EQ(strom.PV("PV_50").Name(), "Dach Süd");
    // A battery under a PV look-up is no PV system.
    EXPECT_FALSE(strom.PV("Bat_51"));
    EXPECT_FALSE(strom.Wind("PV_50"));
    EXPECT_EQ(strom.Batterie().ID(), "Bat_51");
    // PV system and battery lie in one list in the order they were added, and the look-ups filter
    // by kind. That makes two entries here, although PV("Bat_51") finds nothing.
    ASSERT_EQ(strom.Liste().Count(), 2);
    EXPECT_EQ(strom.Liste().Item(1).Art(), bkBatterie);
}

// Asking for an unknown identity gives a null view, but reading from that view raises. So do an
// index outside a list and a query that does not fit the kind of object: a circuit raises on
// Speicher() instead of returning a null view.
TEST(BerichtKernel, ReadsOnNullViewsOutsideListsAndForAbsentQueriesRaise)
{
    TBerichtKernelFixture f;
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    f.Verteilung(kreis, "distH_7");
    f.RLTEinheit(9, "RLT ohne Teile");
    const TBKGebaeude g = f.View();
    const TBKObjekt k = g.Heizkreis("circH_7");
    const TBKObjekt rlt = g.Lueftungseinheit("unitAC_9");

    // The lambdas only hold the calls; each runs inside RaisesKernelError(). Indices start at 0,
    // so with one distribution Item(1) is the first wrong one, with twelve months Monat(12) and
    // with three parts Teil(3).
    const std::function<void()> faelle[] = {
        [&] { (void)g.Heizkreis("circH_8").Name(); },          // null view
        [&] { (void)g.Zone("z_1").Bezugsflaeche(); },          // null zone
        [&] { (void)k.Verteilungen().Item(1); },               // outside the list
        [&] { (void)k.Verteilungen().Item(-1); },
        [&] { (void)k.Speicher("wstor_7"); },                  // a circuit has no stores
        [&] { (void)k.Verteilung("distH_7").Uebergaben(); },   // a distribution has no emissions
        [&] { (void)k.Energietraeger(); },                     // only generators have a carrier
        [&] { (void)k.Ergebnisse().Monat(12); },
        [&] { (void)k.Ergebnisse().Jahr().Teil(3); },
        [&] { (void)TBKGebaeude().Heizkreis("circH_7"); },     // a variant without a building
        [&] { (void)TBKGebaeude().Primaerenergie(); },
        [&] { (void)TBKMonatswert().Item(-1); },
        [&] { (void)k.Luftuebergabewerte(); },                 // not an air transfer
        [&] { (void)k.Verteilung("distH_7").Luftkanalwerte(); },  // not an air duct
        [&] { (void)rlt.Waermerueckgewinnung(); },             // a unit without its parts
        [&] { (void)rlt.Dampfbefeuchter(); },
        [&] { (void)rlt.Wasserbefeuchter(); },
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_TRUE(RaisesKernelError(faelle[i])) << "Fall " << i;

    // A building without systems side gives no circuit either, but says so.
    TBerichtKernelFixture ohne;
    // With the systems side gone the look-up itself raises, where an existing but empty one would
    // lead to a null view.
    ohne.Building->SetSystems(nullptr);
    EXPECT_TRUE(RaisesKernelError([&] { (void)ohne.View().Heizkreis("circH_7"); }));
}

// Monat(kreis, 11, 1) means December, part 1. Year figures are set and read on their own and not
// summed from the months, as the 900 beside January's 150 shows.
TEST(BerichtKernel, ComponentResultsGiveTheYearAndTwelveMonthsWithTheirParts)
{
    TBerichtKernelFixture f;
    auto& kreis = f.Heizkreis(7, "Heizkreis");
    auto& jan = f.Monat(kreis, 0, 0);
    jan.B = 120, jan.Ce = 8, jan.D = 5, jan.S = 2, jan.Outg = 135, jan.G = 7, jan.Reg = 3, jan.F = 150, jan.Total = 150;
    f.Monat(kreis, 11, 1).B = 40;  // December, air handling
    f.Jahr(kreis, 0).F = 900;
    // The second argument is the month, with −1 for the year, and the third the part, so 55 must
    // come back from Jahr().Hilfsenergie(0).
    f.Hilfsenergie(kreis, -1, 0, 55);
    f.Hilfsenergie(kreis, 6, 2, 4);
    auto& einheit = f.Heizeinheit(3, "Kessel");
    f.Monat(einheit, 5, 2).G = 11;

    const TBKErgebnisse r = f.View().Heizkreis("circH_7").Ergebnisse();
    const TBKEnergie& e = r.Monat(0).Teil(0);
    EXPECT_EQ((std::array<float, 9>{e.B, e.Ce, e.D, e.S, e.Outg, e.G, e.Reg, e.F, e.Total}),
              (std::array<float, 9>{120, 8, 5, 2, 135, 7, 3, 150, 150}));
    EXPECT_FLOAT_EQ(r.Monate()[11].Teil(1).B, 40);
    EXPECT_FLOAT_EQ(r.Jahr().Teil(0).F, 900);
    EXPECT_FLOAT_EQ(r.Jahr().Hilfsenergie(0), 55);
    EXPECT_FLOAT_EQ(r.Monat(6).Hilfsenergie(2), 4);
    // What nothing set reads as 0.
    EXPECT_FLOAT_EQ(r.Monat(1).Teil(0).B, 0);
    EXPECT_FLOAT_EQ(r.Jahr().Teil(2).Outg, 0);
    EXPECT_FLOAT_EQ(f.View().Heizeinheit("unitH_3").Ergebnisse().Monat(5).Teil(2).G, 11);
}

TEST(BerichtKernel, CarriersAndThePrimaryEnergySummary)
{
    TBerichtKernelFixture f;
    auto& gas = f.Energietraeger("id_NaturalGas", 1.1f, 240);
    // Month and year are stored separately, so 9800 is read back as set and does not follow from
    // January's 2100. Likewise the total of 12345 stands although hot water, the one use set,
    // holds just 2000.
    gas.GetTotals().Total().SetMonth(0, 2100);
    gas.GetTotals().Total().SetAnnual(9800);
    f.Primaerenergie(12345);
    f.Building->GetPrimaryEnergyResults().GetByUse().SetDHW(2000);
    const TBKGebaeude g = f.View();

    const TBKEnergietraeger t = g.Energietraeger("id_NaturalGas");
    EXPECT_FLOAT_EQ(t.Primaerenergiefaktor(), 1.1f);
    EXPECT_FLOAT_EQ(t.CO2Faktor(), 240);
    EXPECT_FLOAT_EQ(t.Endenergie().Item(0), 2100);
    EXPECT_FLOAT_EQ(t.Endenergie().Jahr(), 9800);
    EXPECT_FLOAT_EQ(g.Primaerenergie().Gesamt, 12345);
    EXPECT_FLOAT_EQ(g.Primaerenergie().Trinkwarmwasser, 2000);
    EXPECT_FLOAT_EQ(g.Primaerenergie().Heizung, 0);
}

// The fixture is gone when Name() is called, so the view has to share ownership of the building; a
// plain pointer inside it would by then point to freed memory.
TEST(BerichtKernel, AViewKeepsItsBuildingForAsLongAsItLives)
{
    TBKObjekt kreis;
    {
        TBerichtKernelFixture f;
        f.Heizkreis(7, "Heizkreis");
        kreis = f.View().Heizkreis("circH_7");
    }
    EXPECT_EQ(kreis.Name(), "Heizkreis");
}

// Here the systems transfer makes the objects that the other tests place by hand. If the identity
// scheme changed on one side alone, the look-ups at the end would return null views, for instance
// for distH_10 of row 10.
TEST(BerichtKernel, TheViewsFindWhatTheKernelInputMadeUnderTheSameIdentities)
{
    // A room heating circuit 10 on generation unit 20 and zone 12 through the systems transfer.
    TSystemProjekt p;
    RegisterHeizkreisHandlers(p.handlers);
    p.AddZone(1, 12, QStringLiteral("Wohnen"));
    p.doc.PPersistentData[1].ZDaten.back().Name = QStringLiteral("Wohnen");
    // ZCount is kept apart from the vector, so it is brought in line with the vector's size before
    // the transfer runs.
    p.doc.PPersistentData[1].ZCount = int(p.doc.PPersistentData[1].ZDaten.size());
    p.Row(1, 10, 3, 1, 1, QStringLiteral("Heizkreis"), {{"EEH1ID", 20}, {"EEH1D", 100.0}});
    p.Row(1, 20, 3, 2, 1, QStringLiteral("Einheit"));
    ASSERT_EQ(p.Failure(1), QString());
    // The fixture owns building and systems; the views only borrow them here.
    p.building.SetSystems(std::shared_ptr<k18599::BuildingSystems>(&p.systems, [](k18599::BuildingSystems*) {}));
    // A shared_ptr with an empty owner and a bare address deletes nothing and keeps nothing alive.
    // The building must therefore outlive g, which holds because p is declared earlier and so
    // destroyed later.
    const TBKGebaeude g(std::shared_ptr<const k18599::DIN18599Building>(std::shared_ptr<void>(), &p.building));

    const TBKObjekt kreis = g.Heizkreis(SystemId(TSystemIdKind::HeatingCircuit, 10));
    ASSERT_TRUE(kreis);
    EXPECT_EQ(kreis.Name(), "Heizkreis");
    EXPECT_TRUE(kreis.Verteilung("distH_10"));
    EXPECT_TRUE(g.Heizeinheit(SystemId(TSystemIdKind::HeatingUnit, 20)));
    EXPECT_EQ(g.Zone(ZoneId(12)).Name(), "Wohnen");
}
