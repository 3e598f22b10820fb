// The links of the second walk: circuits to their supplying units, heat to heating coils and
// absorption chillers, cold to air-handling units and the kind check of cooling emission. The
// units and circuits come from stand-ins of the other families' first walk.

#include "SystemsFixture.h"

#include "calc/systems/Verknuepfungen.h"
#include "kernel/Cooling.h"
#include "kernel/Electricity.h"

#include <gtest/gtest.h>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

using k18599::UnitEmission;

std::string IdOf(const TSystemWalk& w, const char* prefix)
{
    return prefix + w.ID.toStdString();
}

struct TLinks : TSystemProjekt {
    explicit TLinks(TPrjMode mode = prjWG) : TSystemProjekt(mode)
    {
        RegisterVerknuepfungenHandlers(handlers);
        using W = TSystemWalk;
        auto first = [this](int typ, int funktion, int subTyp, std::function<void(W&)> make) {
            handlers.Register(TSystemHandlers::FirstWalk, typ, funktion, subTyp, std::move(make));
        };
        // The first walk of the other families: just the objects, by their identities.
        first(3, 2, 1, [](W& w) { w.systems.HeatingUnits.Create(IdOf(w, "unitH_"), "H"); });
        first(3, 1, 2, [](W& w) {
            auto& list = w.doc.PrjMode == prjNWG ? w.systems.AirHeatingCircuits : w.systems.VentilationHeatingCircuits;
            list.Create(IdOf(w, "circHAC_"), "HAC");
        });
        first(3, 1, 3, [](W& w) { w.systems.AbsorptionHeatingCircuits.Create(IdOf(w, "circHC_"), "HC"); });
        first(2, 2, 1, [](W& w) { w.systems.VentilationUnits.Create(IdOf(w, "unitAC_"), "WLA"); });
        first(2, 2, 2, [](W& w) { w.systems.AirHandlingUnits.Create(IdOf(w, "unitAC_"), "RLT"); });
        first(4, 1, 1, [](W& w) { w.systems.ChilledWaterCircuits.Create(IdOf(w, "circC_"), "C"); });
        first(4, 1, 2, [](W& w) { w.systems.AirChilledWaterCircuits.Create(IdOf(w, "circCAC_"), "CAC"); });
        first(4, 2, 1, [](W& w) {
            w.systems.CoolingUnits.Create<k18599::CoolingUnit>(IdOf(w, "unitC_"), "C")->CoolingSystemKind =
                w.Integer("I1");
        });
    }
    // A circuit row supplied wholly by one unit.
    void Circuit(int id, int typ, int subTyp, int unit)
    {
        Row(1, id, typ, 1, subTyp, Q("Kreis"), {{"EEH1ID", unit}, {"EEH1D", 100.0}});
    }
    const UnitEmission* Emission(const k18599::SystemList<k18599::Circuit>& list, const char* circuit,
                                 const char* id) const
    {
        const k18599::Circuit* c = list.Find(circuit);
        return c ? dynamic_cast<const UnitEmission*>(c->Emissions.Find(id)) : nullptr;
    }
};

}  // namespace

TEST(Verknuepfungen, HeatToAHeatingCoilGoesToTheUnitOfTheProjectsKind)
{
    for (TPrjMode mode : {prjWG, prjNWG}) {
        const bool nwg = mode == prjNWG;
        SCOPED_TRACE(nwg);
        TLinks p(mode);
        p.Row(1, 1, 3, 2, 1, Q("Kessel"));
        p.Circuit(10, 3, 2, 1);
        p.Row(1, 20, 2, 2, nwg ? 2 : 1, Q("Lüftung"));
        p.Row(1, 30, 3, 3, 8, Q("Register"), {{"SBNr", 10}, {"UID", 20}, {"UDeckung", 60}});
        ASSERT_EQ(p.Failure(1), QString());
        const UnitEmission* e =
            p.Emission(nwg ? p.systems.AirHeatingCircuits : p.systems.VentilationHeatingCircuits, "circHAC_10",
                       "emisH8_30");
        ASSERT_TRUE(e);
        EXPECT_EQ(e->TypeID(), "emisH8Type_30");
        EXPECT_TRUE(p.systems.TypeObjects.FindAs<k18599::CoilEmissionType>("emisH8Type_30"));
        EXPECT_EQ(e->AssignedKind(), nwg ? UnitEmission::UnitKind::AirHandlingUnit : UnitEmission::UnitKind::VentilationUnit);
        EXPECT_EQ(e->UnitID(), "unitAC_20");
        EXPECT_FLOAT_EQ(e->Fraction(), 0.6f);
        const QStringList block =
            nwg ? QStringList{U("#FHeizung Übergabe an RLT-Heizregister: Register"),
                              U("Deckungsanteil H an Heizregister:\t60 %"), QString()}
                : QStringList{U("#FHeizung Übergabe an WLA-Heizregister: Register"),
                              U("Deckungsanteil H an WLA-Heizregister:\t60 %"), QString()};
        EXPECT_EQ(p.lists.HBerechnung.mid(p.lists.HBerechnung.size() - 3), block);
    }
}

TEST(Verknuepfungen, HeatToAChillerAndColdToAnAirHandlingUnit)
{
    TLinks p(prjNWG);
    p.Row(1, 1, 3, 2, 1, Q("Kessel"));
    p.Circuit(11, 3, 3, 1);
    p.Row(1, 2, 4, 2, 1, Q("Kälteerzeugung"));
    p.Circuit(12, 4, 2, 2);
    p.Row(1, 20, 2, 2, 2, Q("RLT"));
    p.Row(1, 31, 3, 3, 9, Q("Austreiber"), {{"SBNr", 11}, {"UID", 2}, {"UDeckung", 100}});
    p.Row(1, 32, 4, 3, 1, Q("Kühlregister"), {{"SBNr", 12}, {"UID", 20}, {"UDeckung", 40}});
    ASSERT_EQ(p.Failure(1), QString());
    const UnitEmission* chiller = p.Emission(p.systems.AbsorptionHeatingCircuits, "circHC_11", "emisH9_31");
    ASSERT_TRUE(chiller);
    EXPECT_EQ(chiller->AssignedKind(), UnitEmission::UnitKind::Chiller);
    EXPECT_EQ(chiller->UnitID(), "unitC_2");
    EXPECT_TRUE(p.systems.TypeObjects.FindAs<k18599::ChillerEmissionType>("emisH9Type_31"));
    const UnitEmission* coil = p.Emission(p.systems.AirChilledWaterCircuits, "circCAC_12", "emisC_32");
    ASSERT_TRUE(coil);
    EXPECT_EQ(coil->TypeID(), "emisCACType_32");
    EXPECT_TRUE(p.systems.TypeObjects.FindAs<k18599::CoilCoolingEmissionType>("emisCACType_32"));
    EXPECT_EQ(coil->AssignedKind(), UnitEmission::UnitKind::AirHandlingUnit);
    EXPECT_FLOAT_EQ(coil->Fraction(), 0.4f);
    EXPECT_EQ(p.lists.HBerechnung.mid(p.lists.HBerechnung.size() - 3),
              (QStringList{U("#FHeizung Übergabe an Kältemaschine: Austreiber"),
                           U("Deckungsanteil H an Kältemaschine:\t100 %"), QString()}));
    EXPECT_EQ(p.lists.KBerechnung.mid(p.lists.KBerechnung.size() - 3),
              (QStringList{U("#FKälte Übergabe an RLT-Systemeinheit: Kühlregister"),
                           U("Deckungsanteil K an RLT-Systemeinheit:\t40 %"), QString()}));
}

TEST(Verknuepfungen, AMissingCircuitOrUnitStopsWithItsOwnText)
{
    struct TCase {
        TPrjMode mode;
        int typ, subTyp, circuitSub;
        bool circuit, unit;
        const char* failure;
    } cases[] = {
        {prjWG, 3, 8, 2, true, false,
         "Wärmeübergabe an WLA-Heizregister \"U\": Es wurde keine passende WLA-Systemeinheit zugeordnet!"},
        {prjNWG, 3, 8, 2, true, false,
         "Wärmeübergabe an RLT-Heizregister \"U\": Es wurde keine passende RLT-Systemeinheit zugeordnet!"},
        {prjNWG, 3, 8, 2, false, true, "Wärmeübergabe an RLT-Heizregister \"U\": Es wurde kein passender Heizkreis "
                                       "zugeordnet!"},
        {prjNWG, 3, 9, 3, true, false,
         "Wärmeübergabe an Kältemaschine \"U\": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!"},
        {prjNWG, 4, 1, 2, true, false, "Kälte Übergabe an RLT-Systemeinheit \"U\": Es wurde keine RLT-Einheit "
                                       "zugeordnet!"},
        {prjNWG, 4, 1, 2, false, true, "Kälte Übergabe an RLT-Systemeinheit \"U\": Es wurde kein passender "
                                       "Kältekreis zugeordnet!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.failure);
        TLinks p(c.mode);
        p.Row(1, 1, c.typ == 3 ? 3 : 4, 2, 1, Q("Einheit"));
        if (c.circuit)
            p.Circuit(10, c.typ, c.circuitSub, 1);
        if (c.unit)
            p.Row(1, 20, 2, 2, 2, Q("RLT"));
        // A residential unit does not serve a non-residential coil, and the other way round.
        p.Row(1, 21, 2, 2, c.mode == prjNWG ? 1 : 2, Q("andere"));
        p.Row(1, 30, c.typ, 3, c.subTyp, Q("U"), {{"SBNr", 10}, {"UID", c.typ == 3 && c.subTyp == 9 ? 7 : 20}});
        EXPECT_EQ(p.Failure(1), U(c.failure));
    }
}

TEST(Verknuepfungen, CircuitLinksCarryTheLabelOfTheirKind)
{
    struct TCase {
        int typ, subTyp;
        const char* label;
    } cases[] = {
        {2, 1, "Luftkreis"},
        {4, 1, "Kaltwasserkreis (direkt)"},
        {4, 2, "Kaltwasserkreis für RLT-Systemeinheit"},
        {4, 3, "Kaltwasserkreis (direkt)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        TLinks p;
        p.Row(1, 10, c.typ, 1, c.subTyp, Q("Kreis"), {{"EEH1ID", 99}, {"EEH1D", 100.0}});
        EXPECT_EQ(p.Failure(1), U(c.label) + U(" \"Kreis\": Es wurde keine Erzeugungseinheit zugeordnet."));
    }
}

TEST(Verknuepfungen, CoolingEmissionMustMatchTheKindOfItsCircuitsUnits)
{
    struct TCase {
        int subTyp;
        int circuit;      // the emission's SBNr
        int kind1, kind2;  // kinds of the circuit's two units; -1: the unit is not in the building
        const char* failure;
    } cases[] = {
        {2, 30, 1, 0,
         "Kälte Übergabe (direkt) \"Kühldecke\": Die zugeordnete 2. Erzeugungseinheit ist nicht vom Typ "
         "\"Direktverdampfer\"!"},
        {2, 30, 1, 1, ""},
        {3, 30, 1, 0,
         "Kälte Übergabe (indirekt) \"Kühldecke\": Die zugeordnete 1. Erzeugungseinheit ist nicht vom Typ "
         "\"Kaltwasser\"!"},
        {3, 30, 0, 0, ""},
        {2, 99, 0, 0, ""},   // no circuit row: nothing to check
        {2, 30, -1, 1, ""},  // a unit the building lacks is left to the circuit's link
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subTyp << ' ' << c.circuit << ' ' << c.kind1 << ' ' << c.kind2);
        TLinks p(prjNWG);
        if (c.kind1 >= 0)
            p.Row(1, 40, 4, 2, 1, Q("Einheit 1"), {{"I1", c.kind1}});
        p.Row(1, 41, 4, 2, 1, Q("Einheit 2"), {{"I1", c.kind2}});
        p.Row(1, 30, 4, 1, 1, Q("Kreis"),
              {{"EEH1ID", 40}, {"EEH1D", c.kind1 >= 0 ? 50.0 : 0.0}, {"EEH2ID", 41},
               {"EEH2D", c.kind1 >= 0 ? 50.0 : 100.0}});
        p.Row(1, 50, 4, 3, c.subTyp, U("Kühldecke"), {{"SBNr", c.circuit}});
        EXPECT_EQ(p.Failure(1), U(c.failure));
    }
}
