// Heating circuits, units, emission, pipes, pumps and buffer stores of the systems table on their
// way into the kernel: checks, kernel objects, description lines and coverage sums.

#include "SystemsFixture.h"
#include "calc/systems/Heizkreise.h"
#include "calc/systems/Heizuebergabe.h"
#include "kernel/Heating.h"

#include <gtest/gtest.h>

// Checks how rows for circuits, units, emission, pipes, pumps and stores turn into linked kernel
// objects. A test fills a THeizung with rows, runs Failure(1), and then inspects the circuit, its
// distribution, the type objects, the unit links and the lines in HBerechnung. Rows refer to each
// other by number: a circuit names its units in EEH1ID and the like, and the other rows name their
// circuit or unit in SBNr. Several tests stop the run on purpose and look at what was already
// built, which pins the order of the steps inside the handlers.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

// Adds the circuit handlers and one zone with ID 12 to the systems project. Its helpers are tied
// to circuit 10 and unit 20, so a test with other numbers has to search for itself.
struct THeizung : TSystemProjekt {
    explicit THeizung(TPrjMode mode = prjWG) : TSystemProjekt(mode)
    {
        RegisterHeizkreisHandlers(handlers);
        AddZone(1, 12, Q("Wohnen"));
        // back() needs the entry for zone 12 to exist, so this must follow AddZone. ZCount is then
        // brought in line with the size of the vector.
        doc.PPersistentData[1].ZDaten.back().Name = Q("Wohnen");
        doc.PPersistentData[1].ZCount = int(doc.PPersistentData[1].ZDaten.size());
    }
    // A room heating circuit 10 on unit 20 with the fields given, and unit 20.
    void Circuit(TSystemFelder more = {})
    {
        // The defaults cover the full demand from unit 20, which satisfies the check that shares
        // add up to 100 %. The caller's fields are written afterwards and so can override them.
        Row(1, 10, 3, 1, 1, Q("Heizkreis"), {{"EEH1ID", 20}, {"EEH1D", 100.0}});
        for (const auto& [field, value] : more)
            Set(10, field, value);
        Row(1, 20, 3, 2, 1, Q("Einheit"));
    }
    // Changes a field of a row that is already there. A failed ASSERT only leaves this helper, not
    // the calling test, so the test carries on with the field unset but is still marked as failed.
    void Set(int id, const char* field, const QVariant& value)
    {
        TMemTable& t = Tables(1).EnergieTabelle;
        ASSERT_TRUE(t.Locate(Q("ID"), id));
        t.Edit();
        t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    }
    // Null before the run, and also when the object found is not of the expected class.
    HeatingCircuit* circuit() { return dynamic_cast<HeatingCircuit*>(systems.FindHeatingCircuit("circH_10")); }
    // Dereferences circuit() unchecked, so it may be called only once circuit 10 exists.
    HeatingDistribution* distribution()
    {
        return dynamic_cast<HeatingDistribution*>(circuit()->FindDistribution("distH_10"));
    }
    template <typename T>
    T* type(const std::string& id)
    {
        return systems.TypeObjects.FindAs<T>(id);
    }
    // Matches a complete line, including tabs and number format. A part of a line is not found.
    bool Lists(const QString& line) const { return lists.HBerechnung.contains(line); }
};

}  // namespace

TEST(Heizkreise, DesignTemperaturesAreSentOnlyInPairsAndFlowMustExceedReturn)
{
    // An empty QVariant means no entry. One temperature without its partner is dropped without a
    // message. The pair 55/55 is refused but still marked as sent, so the values reach the circuit
    // before they are compared.
    struct TCase {
        QVariant w1, w2;
        const char* failure;
        bool sent;
    } cases[] = {
        {55.0, 45.0, "", true},
        {55.0, 55.0, "Heizkreis \"Heizkreis\": die Vorlauftemperatur muss größer sein als die Rücklauftemperatur.", true},
        {55.0, QVariant(), "", false},
        {QVariant(), 45.0, "", false},
    };
    for (const TCase& c : cases) {
        THeizung p;
        p.Circuit({{"W1", c.w1}, {"W2", c.w2}});
        EXPECT_EQ(p.Failure(1), U(c.failure)) << c.w1.toString().toStdString() << "/" << c.w2.toString().toStdString();
        // Asserted in the failing case too: the circuit has to exist even when its temperatures
        // stop the run.
        ASSERT_NE(p.circuit(), nullptr);
        EXPECT_EQ(p.circuit()->UserTemperatures, c.sent);
        if (c.sent) {
            EXPECT_FLOAT_EQ(p.circuit()->FlowTemperature, 55.0f);
        }
    }
}

TEST(Heizkreise, DistributionSettingsReachTheKernelAndAreDescribed)
{
    // The same row is run in both project modes, because a residential project overrides the
    // building group.
    for (TPrjMode mode : {prjWG, prjNWG}) {
        THeizung p(mode);
        p.Circuit({{"I1", 0}, {"I2", 4}, {"I3", 3}, {"I4", 2}, {"I5", 1}, {"B1", true}, {"B2", true},
                   {"UseGeometry", true}, {"L", 12.5}, {"B", 8.0}, {"hg", 2.75}, {"ng", 3}, {"Angf", 240.0}});
        ASSERT_EQ(p.Failure(1), QString());
        const HeatingDistribution* d = p.distribution();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->PipeSystem, 0);
        EXPECT_EQ(d->NetworkType, 4);
        // I3 = 3 is passed on only in a non-residential project; a residential one gets 0. The
        // numbers count from zero and the texts from one, so 3 reads "Gruppe 4" and 0 reads
        // "Gruppe 1".
        EXPECT_EQ(d->BuildingGroup, mode == prjNWG ? 3 : 0);
        EXPECT_EQ(d->HydraulicBalancing, 1);
        EXPECT_EQ(d->FlowTemperatureAdaptation, 2);
        EXPECT_EQ(d->ReturnTemperatureLimitation, 1);
        EXPECT_TRUE(d->OverflowValve);
        // The kernel flag has the opposite sense of the table field: UseGeometry = true must
        // arrive as UseStandardGeometry = false.
        EXPECT_FALSE(p.circuit()->UseStandardGeometry);
        EXPECT_EQ(p.circuit()->Geometry.ng, 3);
        const QStringList want = {
            U("#FHeizung Heizkreis für Raumheizung: Heizkreis"),
            U("Bedarfsdeckung durch Erzeugungseinheit \"Einheit\":\t100 %"),
            U("Art der Verteilung:\tEinrohrheizung"),
            U("Netztyp IIb: Etagenverteiler Fußbodenheizung"),
            mode == prjNWG ? U("Gruppe 4: Schwimmhalle, Turnhalle, Umkleiden, auch Umkleidegebäude von Produktionsstätten")
                           : U("Gruppe 1: Wohnen"),
            U("- statischer hydraulischer Abgleich oder mehr als 8 Heizkörper/Heizflächen pro "
              "Volumenstromregler/Differenzdruckregler"),
            U("- begrenzte Vorlauftemperaturadaption"),
            U("- es ist ein Rücklauftemperaturbegrenzung vorhanden"),
            U("- es ist ein Überströmventil oder eine gleichwertige Einrichtung vorhanden"),
            U("vom Gebäude abweichende geometrische Daten:"),
            U("charakteristische Länge L:\t12,50 m"),
            U("charakteristische Breite B:\t8,00 m"),
            U("Geschosshöhe h|Dg:\t2,75 m"),
            U("Anzahl Geschosse n|Dg:\t3"),
            U("Nettogrundfläche A|DN|DG|DF:\t240,00 m²"),
            QString(),
        };
        // Compares only the start of the list, where the circuit's block stands. The empty last
        // entry of want makes sure the block ends there without extra lines.
        EXPECT_EQ(p.lists.HBerechnung.mid(0, want.size()), want);
    }
}

TEST(Heizkreise, CoilCircuitsAndUnitsGetTheirObjectsAndTheSecondWalkLinksThem)
{
    THeizung p;
    // The coil circuit draws 60 % from unit 20 and 40 % from unit 21, using the first and third
    // pair of unit fields. The pair in between stays empty and must not produce a link.
    p.Row(1, 11, 3, 1, 2, Q("Register"), {{"EEH1ID", 20}, {"EEH1D", 60.0}, {"EEH3ID", 21}, {"EEH3D", 40.0}});
    p.Row(1, 20, 3, 2, 1, Q("Kessel"));
    p.Row(1, 21, 3, 2, 1, Q("Spitzenlast"));
    p.Row(1, 22, 3, 2, 2, Q("keine Einheit"));
    ASSERT_EQ(p.Failure(1), QString());
    // A residential project takes the residential ventilation's coil circuit.
    ASSERT_NE(p.systems.FindVentilationHeatingCircuit("circHAC_11"), nullptr);
    // The two lookups tell the kinds of circuit apart although the identity is the same. In the
    // non-residential project further down the result is reversed.
    EXPECT_EQ(p.systems.FindAirHeatingCircuit("circHAC_11"), nullptr);
    EXPECT_NE(p.systems.FindVentilationHeatingCircuit("circHAC_11")->FindDistribution("distHAC_11"), nullptr);
    auto* unit = dynamic_cast<HeatingUnit*>(p.systems.FindHeatingUnit("unitH_20"));
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->UnitFlag);
    EXPECT_NE(unit->FindDistribution("udistH_20"), nullptr);
    // Row 22 has sub type 2, for which no heating unit is created. The run still succeeds.
    EXPECT_EQ(p.systems.FindHeatingUnit("unitH_22"), nullptr);
    // Two links for two filled pairs. The second one shows the conversion: the table holds 40 as a
    // percentage, the link holds 0.4, and the description prints 40 % again.
    ASSERT_EQ(p.systems.Links.Links().size(), 2u);
    EXPECT_EQ(p.systems.Links.Links()[1].Unit, "unitH_21");
    EXPECT_EQ(p.systems.Links.Links()[1].Circuit, "circHAC_11");
    EXPECT_FLOAT_EQ(p.systems.Links.Links()[1].Fraction, 0.4f);
    EXPECT_TRUE(p.Lists(U("#FHeizung Heizkreis für RLT-Heizregister: Register")));
    EXPECT_TRUE(p.Lists(U("Bedarfsdeckung durch Erzeugungseinheit \"Spitzenlast\":\t40 %")));
    EXPECT_TRUE(p.Lists(U("#FHeizung Erzeugungseinheit: Kessel")));

    THeizung nwg(prjNWG);
    // A single share of 50 fails the sum check.
    nwg.Row(1, 11, 3, 1, 2, Q("Register"), {{"EEH1ID", 20}, {"EEH1D", 50.0}});
    nwg.Row(1, 20, 3, 2, 1, Q("Kessel"));
    EXPECT_EQ(nwg.Failure(1),
              U("H-Kreis für RLT-Systemeinheit \"Register\": Die Summe der Deckungen aus den Erzeugungseinheiten ist "
                "nicht 100%."));
    // The circuit is there in spite of the failure, so it is created before the shares are added
    // up.
    EXPECT_NE(nwg.systems.FindAirHeatingCircuit("circHAC_11"), nullptr);
}

TEST(Heizuebergabe, TheKindsPassTheirSettingsAsTheirTablesSay)
{
    // A case gives the fields of one emission row, a check on the resulting type object, a line
    // that must appear and the start of a line that must not. An empty string switches the
    // respective line check off. For sub type 1, I1 = 2 becomes control type 6 and has no control
    // line, while I1 = 3 stays 3 and has one.
    struct TCase {
        int subTyp;
        TSystemFelder fields;
        std::function<void(const HeatEmissionType&)> check;
        const char* line;  // a line the block holds ("" none to check)
        const char* absent;
    } cases[] = {
        {1, {{"I1", 2}}, [](const HeatEmissionType& t) { EXPECT_EQ(t.ControlType, 6); }, "", "Art der Regelung:"},
        {1, {{"I1", 3}}, [](const HeatEmissionType& t) { EXPECT_EQ(t.ControlType, 3); },
         "Art der Regelung:\tP-Regler 1K", ""},
        {3, {{"I1", 3}}, [](const HeatEmissionType& t) { EXPECT_EQ(t.Variant, 1); EXPECT_EQ(t.ControlType, 1); }, "", ""},
        {3, {{"I1", 1}}, [](const HeatEmissionType& t) { EXPECT_EQ(t.Variant, 0); EXPECT_EQ(t.ControlType, 1); }, "", ""},
        {4, {{"I1", 3}}, [](const HeatEmissionType& t) { EXPECT_EQ(t.Arrangement, 1); },
         "Art der Anordnung im Bauteil:\tthermisch entkoppelt", ""},
        {5, {{"W1", 2.5}, {"I1", 2}},
         [](const HeatEmissionType& t) {
             // The device count is a whole number made from W1, with halves going to the even
             // neighbour: 2.5 becomes 2 here and 3.5 becomes 4 in the next case. Ordinary rounding
             // up of halves would give 3 here.
             EXPECT_EQ(t.NumberOfDevices, 2);
             EXPECT_EQ(t.RadiatorType, 1);
             EXPECT_TRUE(t.SecondFlag);
         },
         "Anzahl der Geräte:\t2", ""},
        {5, {{"W1", 3.5}, {"I1", 1}, {"W3", 7.0}},
         [](const HeatEmissionType& t) {
             EXPECT_EQ(t.NumberOfDevices, 4);
             EXPECT_EQ(t.RadiatorType, 1);
             EXPECT_FALSE(t.SecondFlag);
             // Values are passed one by one: W3 was entered and counts as a user value, while the
             // missing W2 leaves Value2 at its default.
             EXPECT_FALSE(t.Value3.isDefault);
             EXPECT_TRUE(t.Value2.isDefault);
         },
         "Art des Strahlers:\tDunkelstrahler", ""},
        {10, {{"B2", true}, {"I1", 3}}, [](const HeatEmissionType& t) { EXPECT_EQ(t.ControlType, 0); },
         "- intermittierender Betrieb", ""},
        {12, {}, [](const HeatEmissionType& t) { EXPECT_EQ(t.Variant, 3); }, "- Warmwasserdeckenstrahlplatten", ""},
        {13, {{"I4", 2}, {"W2", 1.5}},
         [](const HeatEmissionType& t) {
             EXPECT_EQ(t.NumberOfUnits[2], 2);
             EXPECT_FLOAT_EQ(t.Value2.Get(), 1.5f);
         },
         "Anzahl der Übergabe-Einheiten:\t2", ""},
    };
    for (const TCase& c : cases) {
        // Adds the sub type to the failure messages of the checks below, including those inside
        // the lambdas, which do not know their case.
        SCOPED_TRACE(c.subTyp);
        THeizung p;
        p.Circuit();
        p.Row(1, 30, 3, 3, c.subTyp, Q("Übergabe"), {{"SBNr", 10}, {"Zone", 12}, {"UDeckung", 100}});
        for (const auto& [field, value] : c.fields)
            p.Set(30, field, value);
        ASSERT_EQ(p.Failure(1), QString());
        const std::string n = std::to_string(c.subTyp);
        // Type object and emission have separate identities made from sub type and row: for sub
        // type 5 they are "emisH5Type_30" and "emisH5_30". The emission refers to its type by ID,
        // which is compared further down.
        const auto* t = p.type<HeatEmissionType>("emisH" + n + "Type_30");
        ASSERT_NE(t, nullptr);
        c.check(*t);
        // Messages about the type name its kind as the systems page does, not by its number.
        EXPECT_EQ(U(t->KindName.c_str()) + U(" (Übergabe)"), U(HeizuebergabeArt(c.subTyp)->label));
        auto* e = dynamic_cast<HeatEmission*>(p.circuit()->Emissions.Find("emisH" + n + "_30"));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->TypeID(), t->ID());
        if (*c.line) {
            EXPECT_TRUE(p.Lists(U(c.line))) << p.lists.HBerechnung.join(Q("|")).toStdString();
        }
        if (*c.absent) {
            // Compares the beginning only, because a value would follow the tab after the label.
            for (const QString& l : p.lists.HBerechnung)
                EXPECT_FALSE(l.startsWith(U(c.absent))) << l.toStdString();
        }
    }
}

TEST(Heizuebergabe, SharesAddUpPerZoneAndTheLastRowDecidesTheCircuitTemperatureClass)
{
    THeizung p;
    p.Circuit();
    // Row 30 is the integrated surface and row 31 the free radiator, so the order by ID is the
    // opposite of the order by kind. That makes the order of the walk visible in the result.
    p.Row(1, 30, 3, 3, 2, Q("Fußboden"), {{"SBNr", 10}, {"Zone", 12}, {"UDeckung", 40}});
    p.Row(1, 31, 3, 3, 1, Q("Heizkörper"), {{"SBNr", 10}, {"Zone", 12}, {"UDeckung", 60}});
    ASSERT_EQ(p.Failure(1), QString());
    // 40 and 60 are summed on the zone entry, which is the last one because the fixture adds no
    // other.
    EXPECT_EQ(p.doc.PPersistentData[1].ZDaten.back().CoverStaticHeating, 100);
    // Rows walk by kind: the integrated surfaces (2) come last.
    EXPECT_EQ(p.doc.PResultsData[1].MaxHKTemp, 2);
    EXPECT_TRUE(p.Lists(U("Deckungsanteil H an Zone \"Wohnen\":\t60 %")));
    EXPECT_TRUE(p.Lists(U("Deckungsanteil H an Zone \"Wohnen\":\t40 %")));
    auto* e = dynamic_cast<HeatEmission*>(p.circuit()->Emissions.Find("emisH1_31"));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->Zones().size(), 1u);
    EXPECT_EQ(e->Zones()[0].first, "z_12");
    // The emission keeps its own share as a fraction, so 60 becomes 0.6 and is not affected by the
    // other row's 40.
    EXPECT_FLOAT_EQ(e->Zones()[0].second, 0.6f);

    THeizung last;
    last.Circuit();
    last.Row(1, 30, 3, 3, 1, Q("Heizkörper"), {{"SBNr", 10}, {"Zone", 12}});
    // Sub type 13 is walked after sub type 1 and leaves class 5.
    last.Row(1, 31, 3, 3, 13, Q("Luft"), {{"SBNr", 10}, {"Zone", 12}});
    ASSERT_EQ(last.Failure(1), QString());
    EXPECT_EQ(last.doc.PResultsData[1].MaxHKTemp, 5);
}

TEST(Heizuebergabe, AnEmissionWithoutCircuitOrZoneStops)
{
    THeizung p;
    p.Circuit();
    // No circuit has the number 11, so the row stops although its zone is valid.
    p.Row(1, 30, 3, 3, 4, Q("Halle"), {{"SBNr", 11}, {"Zone", 12}});
    EXPECT_EQ(p.Failure(1), U("Fußbodenheizung Halle (Übergabe) \"Halle\": Es wurde kein passender Heizkreis zugeordnet!"));

    // A new project is needed because the first run has already stopped. Here the circuit fits and
    // only zone 99 is unknown, so the message can come only from the zone check.
    THeizung zone;
    zone.Circuit();
    zone.Row(1, 30, 3, 3, 1, Q("Heizkörper"), {{"SBNr", 10}, {"Zone", 99}});
    EXPECT_EQ(zone.Failure(1), U("freie Heizflächen (Übergabe) \"Heizkörper\": Es wurde keine Zone zugeordnet!"));
}

TEST(Heizverteilung, PipesHangOnTheirCircuitOrUnitAndTakeItsGeometry)
{
    THeizung p;
    p.Circuit({{"UseGeometry", true}, {"L", 12.0}, {"B", 8.0}, {"hg", 3.0}, {"ng", 2}, {"Angf", 150.0}});
    p.Row(1, 40, 3, 4, 1, Q("Keller"), {{"SBNr", 10}, {"ZoneList", Q(";12;")}, {"W1", 35.0}, {"W2", 0.2}});
    p.Row(1, 41, 3, 4, 2, Q("Strang"), {{"SBNr", 20}, {"ZoneList", Q(";2;")}, {"I1", 2}});
    // SBNr 77 matches nothing and stops the run on purpose. This row has the highest sub type of
    // the three, so the pipes of rows 40 and 41 are already in place and can be examined below.
    p.Row(1, 42, 3, 4, 3, Q("Anbindung"), {{"SBNr", 77}, {"ZoneList", Q(";12;")}});
    EXPECT_EQ(p.Failure(1), U("H-Anbindeleitungen (Verteilung) \"Anbindung\": Es wurde kein passender Heizkreis zugeordnet!"));

    auto* onCircuit = dynamic_cast<HeatingPipe*>(p.distribution()->Pipes.Find("pipeHV_40"));
    ASSERT_NE(onCircuit, nullptr);
    EXPECT_FALSE(onCircuit->UseStandardGeometry);
    EXPECT_FLOAT_EQ(onCircuit->Geometry.L, 12.0f);
    EXPECT_FLOAT_EQ(onCircuit->Length.Get(), 35.0f);
    // The pipe only records that a U value was entered; the number itself, 0.2, is held by the
    // type object.
    EXPECT_FALSE(onCircuit->U.isDefault);
    EXPECT_EQ(onCircuit->GetLocation().LocationKind(), 2);
    EXPECT_EQ(onCircuit->GetLocation().Zones(), std::vector<std::string>{"z_12"});
    EXPECT_FLOAT_EQ(p.type<HeatingPipeType>("pipeHType_40")->U, 0.2f);

    // Sub type 2 hangs on the unit: SBNr 20 leads to the unit's own distribution, and the identity
    // starts with "pipeHS" instead of "pipeHV".
    auto* onUnit = dynamic_cast<HeatingPipe*>(
        p.systems.FindHeatingUnit("unitH_20")->FindDistribution("udistH_20")->Pipes.Find("pipeHS_41"));
    ASSERT_NE(onUnit, nullptr);
    // The different geometry was entered on circuit 10, so it must not spill over to a pipe of
    // unit 20.
    EXPECT_TRUE(onUnit->UseStandardGeometry);
    EXPECT_EQ(onUnit->PipeKind, 1);
    EXPECT_EQ(onUnit->GetLocation().LocationKind(), 1);
    // I1 = 2 chooses a standard insulation, which appears as text in the description, and no U
    // value is taken from the user.
    EXPECT_TRUE(onUnit->U.isDefault);

    EXPECT_TRUE(p.Lists(U("- Verteilung liegt in den Zonen: Wohnen")));
    EXPECT_TRUE(p.Lists(U("Isolierung der Leitung:\texterne Ermitlung (U = 0,20 W/(mK))")));
    EXPECT_TRUE(p.Lists(U("#FHeizung Strangleitung: Strang")));
    EXPECT_TRUE(p.Lists(U("Isolierung der Leitung:\tStandard vor 1980")));
}

TEST(Heizverteilung, APumpWithOverflowValvesNeedsItsRatioAfterTheFirstValues)
{
    THeizung p;
    // B3 is set but no ratio is given, so the run stops partway through the pump's values. Value1,
    // Value2, Value3 and Value5 are already written and Value7 is not, which fixes the place of
    // the check among the assignments.
    p.Circuit();
    p.Row(1, 50, 3, 4, 4, Q("Pumpe"),
          {{"SBNr", 10}, {"B3", true}, {"W1", 40.0}, {"W2", 2.0}, {"W3", 3.0}, {"W5", 5.0}, {"W7", 7.0}});
    EXPECT_EQ(p.Failure(1), U("Heizung Heizkreispumpe (Verteilung) \"Pumpe\": Bei Überströmventilen muss der "
                              "Verhältniswert Vmin/aVar angegeben werden."));
    auto* pump = dynamic_cast<HeatingPump*>(p.distribution()->Pumps.Find("pumpH_50"));
    ASSERT_NE(pump, nullptr);
    EXPECT_FALSE(p.type<HeatingPumpType>("pumpHType_50")->Value1.isDefault);
    EXPECT_FALSE(pump->Value2.isDefault);
    EXPECT_FLOAT_EQ(pump->Value3.UserValue(), 3.0f);
    EXPECT_FALSE(pump->Value5.isDefault);
    EXPECT_TRUE(pump->Value7.isDefault);  // after the check

    THeizung ok;
    ok.Circuit();
    // Without B3 the ratio may be missing, and Value7 is now reached. The untouched Value2 and
    // Ratio stay at their defaults.
    ok.Row(1, 50, 3, 4, 4, Q("Pumpe"), {{"SBNr", 10}, {"W7", 7.0}, {"I1", 1}, {"I2", 2}, {"B1", true}});
    ASSERT_EQ(ok.Failure(1), QString());
    auto* pump2 = dynamic_cast<HeatingPump*>(ok.distribution()->Pumps.Find("pumpH_50"));
    ASSERT_NE(pump2, nullptr);
    EXPECT_FALSE(pump2->Value7.isDefault);
    EXPECT_TRUE(pump2->Ratio.isDefault);
    EXPECT_TRUE(pump2->Value2.isDefault);
    const QStringList want = {U("#FHeizung Heizkreispumpe: Pumpe"), U("- intermittierender Betrieb"),
                              U("- hydraulischer Abgleich erfolgt"), U("Dimensionierung der Heizkreispumpe\toptimiert"),
                              U("Regelung der Heizkreispumpe\t|SDp variabel"), QString()};
    // The pump's block comes after other blocks, so its start is searched first. indexOf returns
    // -1 if the heading is missing, and the assertion catches that before the comparison.
    const int at = int(ok.lists.HBerechnung.indexOf(want.first()));
    ASSERT_GE(at, 0);
    EXPECT_EQ(ok.lists.HBerechnung.mid(at, want.size()), want);
}

TEST(Heizverteilung, ABufferStoreCountsTheUnitsDistributionAndNeedsItsUnit)
{
    // The unit gets a distribution in any case, so its mere existence says nothing. Only a pump on
    // unit 20 makes NoDistribution false.
    for (bool withPump : {false, true}) {
        THeizung p;
        p.Circuit();
        if (withPump)
            p.Row(1, 50, 3, 4, 4, Q("Pumpe"), {{"SBNr", 20}});
        p.Row(1, 60, 3, 5, 1, Q("Puffer"), {{"SBNr", 20}, {"Zone", 3}, {"I1", 1}, {"W1", 800.0}, {"Baujahr", 2010}});
        ASSERT_EQ(p.Failure(1), QString());
        auto* store = dynamic_cast<BufferStorage*>(p.systems.FindHeatingUnit("unitH_20")->Storages.Find("hstor_60"));
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->NoDistribution, !withPump);
        // Zone 3 is a fixed place like zone 2, not a zone of the project. It gives location kind 0
        // and is described as "Beheizt (extern)".
        EXPECT_EQ(store->GetLocation().LocationKind(), 0);
        EXPECT_FLOAT_EQ(store->Value1.Get(), 800.0f);
        // This identity has no underscore before the row number, unlike those of the other type
        // objects here.
        EXPECT_EQ(p.type<BufferStorageType>("hstortype60")->ConstructionYear, 2010);
        EXPECT_TRUE(p.Lists(U("Speicher liegt in Zone: Beheizt (extern)")));
        EXPECT_TRUE(p.Lists(U("Aufstellung des Speichers\thorizontal")));
        EXPECT_TRUE(p.Lists(U("zusätzliche Ladepumpe\tnicht vorhanden")));
    }
    THeizung p;
    p.Circuit();
    // Number 10 exists but belongs to the circuit. A store is looked up among the units only, so
    // the row stops.
    p.Row(1, 60, 3, 5, 1, Q("Puffer"), {{"SBNr", 10}});
    EXPECT_EQ(p.Failure(1), U("Heizkreis-Pufferspeicher \"Puffer\": Es wurde keine passende H-Erzeugungseinheit zugeordnet!"));
}
