// The zones of a variant into its kernel building: profiles, settings, ventilation,
// airtightness, geometry and hot water, with the checks that stop the calculation and the
// hints and warnings that name the zone.

#include "RechenSchritteFixture.h"

#include <QTime>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The name and text go through fromUtf8 because they are UTF-8 char literals with umlauts.
// Zone("Z", "x") yields Zone "Z": x, the form in which hints and warnings name a zone; a change to
// the wording or the quotes has to be made here and in the calculation together.
QString Zone(const char* name, const char* text)
{
    return QStringLiteral("Zone \"") + QString::fromUtf8(name) + QStringLiteral("\": ") + QString::fromUtf8(text);
}
// Puts "calc: " before the zone text, the form in which Run() returns a check that stopped the
// calculation. Entries in the message list are compared without this prefix, so use Zone() for
// hints and warnings and CalcZone() for failures.
QString CalcZone(const char* name, const char* text)
{
    return QStringLiteral("calc: ") + Zone(name, text);
}

TEST(CalcZones, NoZonesStopBeforeAnythingReachesTheKernel)
{
    TRechenProjekt p(prjNWG);
    EXPECT_EQ(p.Run(), QStringLiteral("calc: Es wurden noch keine Zonen eingegeben."));
    // The kernel building is looked at after the failed run, to show that the stop leaves it
    // without zones rather than partly filled.
    EXPECT_EQ(p.Building().GetZones().Count(), 0);
}

TEST(CalcZones, ConditionedAndUnconditionedZonesWithTheirRecords)
{
    TRechenProjekt p(prjNWG);
    // AddZone returns the table ID, and the same ID later finds both the kernel zone and its
    // record. Fields not listed keep the set-up's values, which is where the profile
    // n01_SingleOffice and the 100 m² expected below come from.
    const int office = p.AddZone(QStringLiteral("Büro"), {{"Innentemperatur", 21.0}, {"StaticSystem", 3}});
    const int store = p.AddZone(QStringLiteral("Lager"), {{"StaticSystem", 0}, {"AirConditioning", 0},
                                                          {"UserProfile", "n18_Ancillary"}, {"TypeUnconditioned", 1}});
    // An empty string from Run() means that no check stopped the calculation. ASSERT is used
    // because the lookups below need the zones that a completed run leaves behind.
    ASSERT_EQ(p.Run(), QString());
    k18599::P0Zone& z = p.KernelZone(office);
    EXPECT_TRUE(z.Conditioned());
    EXPECT_EQ(z.Name(), "Büro");
    EXPECT_EQ(z.GetBoundaryConditions().ProfileID(), "n01_SingleOffice");
    EXPECT_EQ(z.GetBoundaryConditions().BoundaryMode(), 1);
    EXPECT_EQ(z.StaticSystem(), 3);
    const TPZDaten18599& r = p.Record(office);
    EXPECT_EQ(r.Name, QStringLiteral("Büro"));
    EXPECT_EQ(r.Ti, 21.0f);
    EXPECT_FALSE(r.Unconditioned);
    // StaticSystem 3 stands for heating and cooling at once, so both flags of the record must be
    // set from the one number.
    EXPECT_TRUE(r.HasStaticHeating);
    EXPECT_TRUE(r.HasStaticCooling);
    EXPECT_EQ(r.Z_AN, 100.0f);

    k18599::P0Zone& u = p.KernelZone(store);
    EXPECT_FALSE(u.Conditioned());
    EXPECT_EQ(u.UnconditionedType(), 1);
    EXPECT_TRUE(u.SummerHeatProtectionOK());
    EXPECT_TRUE(p.Record(store).Unconditioned);
    EXPECT_EQ(u.GetBoundaryConditions().ProfileID(), "n18_Ancillary");

    // The cooled zone without the ground calculation gets the warning, the store none.
    const QString warning = QStringLiteral("der untere Gebäudeabschluss gekühlter Zonen");
    // The run has two zones, so a count of exactly one shows that the unconditioned store does not
    // raise the warning as well; the next check shows that the entry belongs to the office.
    EXPECT_EQ(p.messages.filter(warning).size(), 1);
    EXPECT_TRUE(p.messages.filter(warning).front().contains(QStringLiteral("Zone \"Büro\"")));
}

TEST(CalcZones, ProfileChecks)
{
    struct TCase {
        const char* name;
        TPrjMode mode;
        TFieldValues values;
        QString failure;
        // Whether the hint about the alternative low heating is expected. It is compared in both
        // directions, so a row with false also fails when the hint appears without cause.
        bool hint;
    };
    // Shared by the first two rows: a missing profile stops an unconditioned zone just as it stops
    // a conditioned one, with the same text.
    const QString noProfile = CalcZone("Z", "Es wurde kein Nutzungsprofil ausgewählt.");
    // The two low heating rows differ in the profile alone: with DIN set, n17_OtherOccupied gets
    // the hint and n16_Sanitary does not. The last row sets no field and shows that the ban on
    // residential profiles does not touch a residential project.
    const TCase cases[] = {
        {"empty profile", prjNWG, {{"UserProfile", ""}}, noProfile, false},
        {"unconditioned without profile", prjNWG, {{"StaticSystem", 0}, {"UserProfile", ""}}, noProfile, false},
        {"residential profile", prjNWG, {{"UserProfile", "W01_ResidentialBuilding_EFH"}},
         CalcZone("Z", "Bei Berechnungen von Nichtwohngebäuden können keine Wohnzohnen verwendet werden."), false},
        {"low heating 17", prjNWG, {{"DIN", true}, {"UserProfile", "n17_OtherOccupied"}}, QString(), true},
        {"low heating 16", prjNWG, {{"DIN", true}, {"UserProfile", "n16_Sanitary"}}, QString(), false},
        {"residential project keeps its profile", prjWG, {}, QString(), false},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(c.mode);
        const int id = p.AddZone(QStringLiteral("Z"), c.values);
        EXPECT_EQ(p.Run(), c.failure) << c.name;
        EXPECT_EQ(p.HasMessage(QStringLiteral("alternative \"niedrige Beheizung\"")), c.hint) << c.name;
        // The kernel zone is read after a successful run only. The flag must go with the hint: a
        // message without the alternative set in the boundary conditions would describe a
        // calculation that did not take place.
        if (c.failure.isEmpty() && c.hint) {
            EXPECT_TRUE(p.KernelZone(id).GetBoundaryConditions().AlternativeLowHeating());
        }
    }
}

TEST(CalcZones, UserProfileTimesInHours)
{
    struct TCase {
        const char* name;
        QTime begin, end;
        float hours;
        QString failure;
    };
    // The hours are end minus begin, with an end of 0:00 read as 24:00 and a day added when the
    // end lies before the begin. So 6:00 to 0:00 gives 24 - 6 = 18, and 22:00 to 6:00 gives 6 + 24
    // - 22 = 8. Equal times such as 8:00 and 8:00 give 0, not 24, and stop the zone.
    const TCase cases[] = {
        {"day", QTime(7, 0), QTime(18, 0), 11, QString()},
        {"end 0 is 24 h", QTime(6, 0), QTime(0, 0), 18, QString()},
        {"over midnight", QTime(22, 0), QTime(6, 0), 8, QString()},
        {"no usage time", QTime(8, 0), QTime(8, 0), 0,
         CalcZone("Z", "Die tägliche Nutzungszeit im benutzerdefinierten Nutzungsprofil ist Null.")},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        // The heating period is the same 6:00 to 20:00 in each row, so a change in the heating
        // time can't come from the usage times under test.
        const int id = p.AddZone(QStringLiteral("Z"),
                                 {{"UseUserProfile", true}, {"UPBeginNutz", c.begin}, {"UPEndNutz", c.end},
                                  {"UPAnnualOpDays", 250}, {"UPBeginH", QTime(6, 0)}, {"UPEndH", QTime(20, 0)},
                                  {"UPVa", 4.0}});
        EXPECT_EQ(p.Run(), c.failure) << c.name;
        if (!c.failure.isEmpty())
            continue;
        // The user profile is registered in the building under an ID made from the zone's ID,
        // which keeps the profiles of several zones apart. The zone's boundary conditions must
        // then carry this ID instead of a catalogue one.
        const auto* profile = p.Building().GetUserProfile("UserProfile_" + std::to_string(id));
        ASSERT_TRUE(profile) << c.name;
        EXPECT_FLOAT_EQ(profile->DailyUsageTime(), c.hours) << c.name;
        // 20 - 6 = 14 hours, independent of the usage time, even in the row that runs over
        // midnight.
        EXPECT_FLOAT_EQ(profile->HeatingTime(), 14) << c.name;
        EXPECT_TRUE(profile->UsesOwnOccupancy());
        EXPECT_EQ(p.KernelZone(id).GetBoundaryConditions().ProfileID(), profile->ID());
    }
    // The usage time is a valid 11 hours, so the message has to name the days. Zero days are
    // refused in their own right and not taken as an empty field with a default.
    TRechenProjekt days(prjNWG);
    days.AddZone(QStringLiteral("Z"), {{"UseUserProfile", true}, {"UPBeginNutz", QTime(7, 0)}, {"UPEndNutz", QTime(18, 0)},
                                       {"UPAnnualOpDays", 0}});
    EXPECT_EQ(days.Run(), CalcZone("Z", "Die jährlichen Nutzungstage im benutzerdefinierten Nutzungsprofil sind Null."));
    // Begin and end of heating are both 6:00, which gives 0 hours as it does for the usage time.
    // The usage time itself passes its check with the begin left unset and an end of 18:00.
    TRechenProjekt heating(prjNWG);
    heating.AddZone(QStringLiteral("Z"), {{"UseUserProfile", true}, {"UPEndNutz", QTime(18, 0)},
                                          {"UPAnnualOpDays", 250}, {"UPBeginH", QTime(6, 0)}, {"UPEndH", QTime(6, 0)}});
    EXPECT_EQ(heating.Run(), CalcZone("Z", "Die Betriebszeit Heizung im benutzerdefinierten Nutzungsprofil ist Null."));
}

TEST(CalcZones, ResidentialUserProfileOnlyInTheFreeMode)
{
    // The same input runs in both modes, so the different results below come from the mode alone.
    for (int modus : {int(modeFree), int(modeGEG)}) {
        TRechenProjekt p(prjWG);
        p.Projekt({{"Modus", modus}});
        // 0:00 to 0:00 is the one pair of equal times that does not give zero: the end counts as
        // 24:00, so the usage time is 24 - 0 = 24 hours.
        const int id = p.AddZone(QStringLiteral("Z"), {{"UseUserProfile", true}, {"UPBeginNutz", QTime(0, 0)}, {"UPEndNutz", QTime(0, 0)},
                                                       {"UPAnnualOpDays", 365}, {"UPVa", 0.5}, {"UPEm", 150}});
        ASSERT_EQ(p.Run(), QString()) << modus;
        const auto* profile = p.Building().GetUserProfile("UserProfile_" + std::to_string(id));
        // Outside the free mode the user's profile is ignored without an error: none is registered
        // in the building, and the zone falls back to the catalogue profile.
        if (modus == modeGEG) {
            EXPECT_FALSE(profile);
            EXPECT_EQ(p.KernelZone(id).GetBoundaryConditions().ProfileID(), "w01_ResidentialBuilding_EFH");
            continue;
        }
        ASSERT_TRUE(profile);
        EXPECT_TRUE(profile->IsResidential());
        EXPECT_FLOAT_EQ(profile->DailyUsageTime(), 24);
        EXPECT_FLOAT_EQ(profile->AnnualOperatingDaysHVAC(), 365);
        // In a residential profile UPVa goes to the residential rate. The general rate must be 0
        // and the building rate -1, or the 0.5 would be counted in the wrong place. The
        // illuminance below is split in the same way, with 150 in the residential value and 0 in
        // the general one.
        EXPECT_FLOAT_EQ(profile->OutdoorAirRate(), 0);
        EXPECT_FLOAT_EQ(profile->OutdoorAirRateBuilding(), -1);
        EXPECT_FLOAT_EQ(profile->ResidentialOutdoorAirRate(), 0.5f);
        EXPECT_FLOAT_EQ(profile->Illuminance(), 0);
        EXPECT_FLOAT_EQ(profile->ResidentialIlluminance(), 150);
    }
}

TEST(CalcZones, ResidentialSettings)
{
    struct TCase {
        const char* name;
        TFieldValues values;
        QString failure;
    };
    // The limit belongs to the allowed range: 0.5 passes and 0.51 stops. 0.5 is exact in binary,
    // so the passing row does not depend on rounding.
    const TCase cases[] = {
        {"atb 0,5", {{"atb", 0.5}}, QString()},
        {"atb 0,51", {{"atb", 0.51}}, CalcZone("Z", "Das Teilbeheizungsverhältnis atb kann maximal den Wert 0,5 haben.")},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjWG);
        const int id = p.AddZone(QStringLiteral("Z"), c.values);
        EXPECT_EQ(p.Run(), c.failure) << c.name;
        if (c.failure.isEmpty()) {
            // No field switches partial heating on in this row; entering a ratio is enough. The
            // hot water and the residential ventilation are likewise set without a field of their
            // own, as the project is residential.
            EXPECT_TRUE(p.KernelZone(id).GetBoundaryConditions().PartialHeating());
            EXPECT_FLOAT_EQ(p.KernelZone(id).GetBoundaryConditions().PartialHeatingRatio(), 0.5f);
            EXPECT_TRUE(p.Record(id).HasWarmWater);
            EXPECT_TRUE(p.KernelZone(id).GetVentilation().Residential());
        }
    }
    // Cooled without a cooled area: the whole zone counts as cooled.
    TRechenProjekt p(prjWG);
    const int id = p.AddZone(QStringLiteral("Z"), {{"StaticSystem", 3}});
    ASSERT_EQ(p.Run(), QString());
    // 150 is the net floor area that the set-up gives a residential zone, not the reference area
    // derived from its volume. The replacement is announced in the message list, and the run goes
    // on.
    EXPECT_EQ(p.KernelZone(id).GetBoundaryConditions().CooledArea(), 150.0f);
    EXPECT_TRUE(p.HasMessage(Zone("Z", "Da keine gekühlte Fläche eingegeben wurde")));
}

TEST(CalcZones, WindProtectionCoefficientsInTheFreeMode)
{
    struct TCase {
        double e, f;
        const char* failure;
    };
    // Both ranges include their ends: 0.01 to 0.1 for the first value and 15 to 20 for the second.
    // The end values matter for precision too: 0.01 as a float lies slightly below the double 0.01
    // and 0.1 slightly above, so mixing the two types in the comparison would refuse valid input.
    const TCase cases[] = {
        {0.01, 15, ""}, {0.1, 20, ""}, {0.009, 15, "calc: Es wurde kein gültiger Wert für den Windschutzkoeffizienten e eingegeben."},
        {0.11, 15, "calc: Es wurde kein gültiger Wert für den Windschutzkoeffizienten e eingegeben."},
        {0.05, 14.9, "calc: Es wurde kein gültiger Wert für den Windschutzkoeffizienten f eingegeben."},
        {0.05, 20.1, "calc: Es wurde kein gültiger Wert für den Windschutzkoeffizienten f eingegeben."},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        p.Projekt({{"Modus", int(modeFree)}});
        p.Variant({{"Ewind", c.e}, {"Fwind", c.f}});
        // A variant without zones stops with a message of its own, so one plain zone is needed for
        // a row with valid coefficients to run through.
        p.AddZone(QStringLiteral("Z"));
        // The "" of a passing row becomes an empty QString, which compares equal to the QString()
        // that a successful run returns.
        EXPECT_EQ(p.Run(), QString::fromUtf8(c.failure)) << c.e << " " << c.f;
    }
}

TEST(CalcZones, ThermalBridgeSurchargeAndOperation)
{
    struct TCase {
        int wb;
        int mode;
        bool detailed;
    };
    // The table's numbers are no offset of the kernel's: 2 becomes 3, 3 becomes 5, 4 becomes 2 and
    // 6 becomes 7, while 0 and 5 both end at 0. Of these, 3 alone marks the result as detailed. A
    // new choice needs its own row, as no rule can be continued.
    const TCase cases[] = {{0, 0, false}, {1, 1, false}, {2, 3, false}, {3, 5, true}, {4, 2, false}, {5, 0, false}, {6, 7, false}};
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        // CWMode and the setback are renumbered as well: 3 in the table arrives as 2 in the
        // kernel, and setback 2 switches on the plain setback without the extended one.
        const int id = p.AddZone(QStringLiteral("Z"), {{"WBZuschlag", c.wb}, {"CWMode", 3}, {"AdaptiveTemperatureSetback", 2}});
        ASSERT_EQ(p.Run(), QString()) << c.wb;
        EXPECT_EQ(p.KernelZone(id).ThermalBridgeMode(), c.mode) << c.wb;
        EXPECT_EQ(p.doc.PResultsData[0].bDetailedWB, c.detailed) << c.wb;
        EXPECT_EQ(p.KernelZone(id).CWMode(), 2);
        EXPECT_TRUE(p.KernelZone(id).TemperatureSetback());
        EXPECT_FALSE(p.KernelZone(id).TemperatureSetbackExtended());
    }
    // An entered external surcharge overrides the zone's choice: WBZuschlag 1 gives mode 1 in the
    // table above, but mode 4 once WBKfW is filled. A typed 0.0 counts as filled, so it also gives
    // mode 4, and because it is probably a forgotten value it adds the warning.
    for (double value : {0.0, 0.05}) {
        TRechenProjekt p(prjNWG);
        p.Variant({{"WBKfW", value}});
        const int id = p.AddZone(QStringLiteral("Z"), {{"WBZuschlag", 1}, {"AdaptiveTemperatureSetback", 3}});
        ASSERT_EQ(p.Run(), QString());
        EXPECT_EQ(p.KernelZone(id).ThermalBridgeMode(), 4);
        EXPECT_FLOAT_EQ(p.KernelZone(id).ThermalBridgeValue(), float(value));
        EXPECT_TRUE(p.doc.PResultsData[0].bDetailedWB);
        // Setback 3 is the extended form, the counterpart to the value 2 in the loop above.
        EXPECT_TRUE(p.KernelZone(id).TemperatureSetbackExtended());
        EXPECT_EQ(p.HasMessage(QStringLiteral("2WARNUNG: Der extern ermittelte Wärmebrückenzuschlag wurde mit 0,00 W/m²K eingetragen.")),
                  value == 0);
    }
}

TEST(CalcZones, GroundDataEdgeInsulationAndPerimeters)
{
    struct TCase {
        int kind;
        bool on;
        int kernelKind;
        float dHorz, dVert;
    };
    // The kernel's kind is the table's minus one, so 0 (none) and 1 (horizontal) both arrive as 0,
    // and the on flag has to tell them apart. Kind 2 is vertical and kind 3 both.
    const TCase cases[] = {{0, false, 0, 0, 0}, {1, true, 0, 0.5f, 0}, {2, true, 1, 0, 0.7f}, {3, true, 2, 0.5f, 0.7f}};
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        // Both dimensions are entered in every row, though the kind may use one or none. The
        // dimension that the kind leaves out must reach the kernel as 0: with kind 1, 0.7 is
        // dropped and 0.5 kept.
        const int id = p.AddZone(QStringLiteral("Z"), {{"FloorToGroundAddInsulation", c.kind}, {"DHorz", 0.5},
                                                       {"DVert", 0.7}, {"PFloorToGround", 0.0}, {"PBasement", 12.5}});
        ASSERT_EQ(p.Run(), QString());
        const k18599::DIN13370DataZone& g = p.KernelZone(id).GetGroundData();
        EXPECT_EQ(g.EdgeInsulation(), c.on) << c.kind;
        EXPECT_EQ(g.EdgeInsulationKind(), c.kernelKind) << c.kind;
        EXPECT_FLOAT_EQ(g.DHorz(), c.dHorz) << c.kind;
        EXPECT_FLOAT_EQ(g.DVert(), c.dVert) << c.kind;
        // Only a perimeter typed as 0 is marked as none; an empty one is not.
        EXPECT_TRUE(g.NoFloorToGroundPerimeter());
        EXPECT_FALSE(g.NoBasementPerimeter());
        // This perimeter is not set at all, which completes the three states: typed as 0, typed as
        // 12.5 and left empty.
        EXPECT_FALSE(g.NoElevatedFloorPerimeter());
        EXPECT_FLOAT_EQ(g.PBasement(), 12.5f);
    }
}

TEST(TransferAirtightness, CategoriesAndMeasuredValues)
{
    struct TCase {
        const char* name;
        TFieldValues zone;
        TFieldValues variant;
        QString failure;
        // The category expected in the kernel. The table's 5 means a measured value and arrives as
        // 0, while 3 and 4 pass unchanged. Rows that stop also hold 0, but it is not compared.
        int category;
    };
    // The zone's own values count once ZoneUseDichtheit is set, otherwise those of the variant.
    // The failure text follows the source: a missing n50 is reported for the zone in one case and
    // for the basic data in the other, so that the user is sent to the right page.
    const TCase cases[] = {
        {"zone measured without n50", {{"ZoneUseDichtheit", true}, {"ZoneDKategorie", 5}}, {},
         QStringLiteral("calc: Es wurde in der Zone \"Z\" kein gültiger Wert für die Gebäudedichtheit (n50) eingegeben."), 0},
        {"zone measured", {{"ZoneUseDichtheit", true}, {"ZoneDKategorie", 5}, {"ZoneN50", 1.5}}, {}, QString(), 0},
        {"zone category 0", {{"ZoneUseDichtheit", true}, {"ZoneDKategorie", 0}}, {},
         CalcZone("Z", "Es wurde keine gültige Dichtheitskategorie ausgewählt."), 0},
        {"zone category 3", {{"ZoneUseDichtheit", true}, {"ZoneDKategorie", 3}}, {}, QString(), 3},
        {"building measured without n50", {}, {{"DKategorie", 5}},
         QStringLiteral("calc: Es wurde bei den Grundlagen kein gültiger Wert für die Gebäudedichtheit (n50) eingegeben."), 0},
        {"building category", {}, {{"DKategorie", 4}}, QString(), 4},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        p.Variant(c.variant);
        const int id = p.AddZone(QStringLiteral("Z"), c.zone);
        EXPECT_EQ(p.Run(), c.failure) << c.name;
        if (c.failure.isEmpty()) {
            EXPECT_EQ(p.KernelZone(id).GetVentilation().AirtightnessCategory(), c.category) << c.name;
        }
    }
    // The KfW mode combined with a change to an existing building refuses category II. No
    // airtightness is entered in this run, so the category the set-up starts with has to be caught
    // as well.
    TRechenProjekt kfw(prjWG);
    kfw.Projekt({{"Modus", int(modeKfW)}});
    kfw.doc.Optionen.Aenderung = true;
    kfw.AddZone(QStringLiteral("Z"));
    EXPECT_EQ(kfw.Run(), CalcZone("Z", "Gemäß KfW TFAQ Nr. 2.19 kann die Dichtheitskategorie II für Bestandsgebäude nicht angesetzt werden."));
}

TEST(TransferVentilation, MechanicalAirChangeWarningsAndExhaustShare)
{
    struct TCase {
        TPrjMode mode;
        double n;
        bool warns;
        const char* text;
    };
    // The limit depends on the kind of project: 10.0 is still accepted for a non-residential
    // building, whereas 2.5 already warns for a residential one. The value 10.1 shows that the
    // limit itself raises no warning. The expected text has a decimal comma, as the message is
    // formatted for German users.
    const TCase cases[] = {
        {prjNWG, 10.0, false, ""}, {prjNWG, 10.1, true, "(10,1 1/h)"},
        {prjWG, 2.0, false, ""}, {prjWG, 2.5, true, "(2,5 1/h)"},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(c.mode);
        // The two kinds of project switch their mechanical ventilation on through different
        // fields, AirConditioning and VentilationType, so the input has to be chosen by mode
        // although the air change is stored in the same field.
        const int id = c.mode == prjNWG ? p.AddZone(QStringLiteral("Z"), {{"AirConditioning", 2}, {"nmechzul", c.n}})
                                        : p.AddZone(QStringLiteral("Z"), {{"VentilationType", 1}, {"nmechzul", c.n}, {"Vabl", 3.0}});
        // The large air change is a warning and not a failure, so the run must succeed in all
        // rows.
        ASSERT_EQ(p.Run(), QString()) << c.n;
        EXPECT_EQ(p.HasMessage(QStringLiteral("2WARNUNG: Zone \"Z\": Der eingetragene Anlagenluftwechsel nmech ist sehr groß. ") +
                               QString::fromUtf8(c.text) + QStringLiteral(" Bitte den Wert überprüfen!")),
                  c.warns)
            << c.n;
        if (c.mode == prjWG) {
            k18599::P0ZoneVentilation& v = p.KernelZone(id).GetVentilation();
            // The unit must exist before its ID and name are read through the pointer. Both are
            // derived from the zone, the ID from its number and the name from its title.
            ASSERT_TRUE(v.GetVentilationUnit());
            EXPECT_EQ(v.GetVentilationUnit()->ID(), "RVDomain_" + std::to_string(id));
            EXPECT_EQ(v.GetVentilationUnit()->Name(), "RV_Z");
            // The share is the same for the air changes 2.0 and 2.5, so it does not scale with the
            // air change.
            EXPECT_FLOAT_EQ(v.ExhaustShare(), 0.05f);
        } else {
            EXPECT_TRUE(p.Record(id).HasAirHeating);
        }
    }
}

TEST(TransferZoneGeometryNWG, RoomHeightsRoomsAndMissingValues)
{
    struct TCase {
        const char* name;
        TFieldValues zone;
        TFieldValues variant;
        QString failure;
        float roomHeight;
        bool warns;
    };
    // The zone's height is used while it is not above the storey: 2.5 under 3.0 stays. 3.5 over
    // 3.0 is dropped with a warning and the building's 2.6 takes its place. With no height at all
    // the kernel gets -1 as a mark for "not given". The building's height must be truly smaller
    // than the storey, so 3.0 against 3.0 stops.
    const TCase cases[] = {
        {"zone room height", {{"I1", 2.5}, {"hg", 3.0}}, {}, QString(), 2.5f, false},
        {"zone above storey, building used", {{"I1", 3.5}, {"hg", 3.0}}, {{"HRoom", 2.6}, {"hg", 3.0}}, QString(), 2.6f, true},
        {"nothing given", {}, {}, QString(), -1, false},
        {"building room height too high", {}, {{"HRoom", 3.0}, {"hg", 3.0}},
         QStringLiteral("calc: Die eingegebene Raumhöhe im Projekt ist nicht kleiner als die Geschosshöhe."), -1, false},
        {"no air volume", {{"LVolumen", 0.0}}, {}, CalcZone("Z", "Es wurde kein Luftvolumen eingegeben."), -1, false},
        {"no floor area", {{"ANGF", 0.0}}, {}, CalcZone("Z", "Es wurde keine Nettogrundfläche Angf eingegeben."), -1, false},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        p.Variant(c.variant);
        const int id = p.AddZone(QStringLiteral("Z"), c.zone);
        EXPECT_EQ(p.Run(), c.failure) << c.name;
        if (c.failure.isEmpty()) {
            EXPECT_FLOAT_EQ(p.KernelZone(id).GetLawInput().RoomHeight(), c.roomHeight) << c.name;
        }
        // Compared for the rows that stop as well, so the warning about the zone's height must not
        // show up beside an unrelated failure.
        EXPECT_EQ(p.HasMessage(QStringLiteral("die eingegebene Raumhöhe ist größer als die Geschosshöhe")), c.warns) << c.name;
    }
    // The element modes do not ask for volume and area.
    TRechenProjekt elements(prjNWG);
    elements.Projekt({{"Modus", int(modeGEGElements)}});
    elements.AddZone(QStringLiteral("Z"), {{"ANGF", 0.0}, {"LVolumen", 0.0}});
    EXPECT_EQ(elements.Run(), QString());

    // Rooms that use their geometry add to zone and record; sketched rooms without it give the hint.
    TRechenProjekt p(prjNWG);
    // Length 8 and width 6 are entered with a floor area already present. The zone keeps its 100
    // m² and does not take 8 × 6 = 48 instead.
    const int id = p.AddZone(QStringLiteral("Z"), {{"UseGeometry", true}, {"hg", 3.5}, {"L", 8.0}, {"B", 6.0}, {"ng", 1.0}});
    p.AddRoom(id, {{"UseGeometry", true}, {"Volumen", 60.0}, {"LVolumen", 50.0}, {"ANGF", 20.0}});
    // This room brings its constructions but not its geometry, so its 99 must not appear in any
    // total; the hint names it by its Bauteilname.
    p.AddRoom(id, {{"UseConstructions", true}, {"Geometrie", "[Raum]"}, {"Volumen", 99.0}, {"ANGF", 99.0}, {"Bauteilname", "Küche"}});
    // No zone has the ID 999. The 500 m² of this room would show in the area below if rooms were
    // added without checking their zone.
    p.AddRoom(999, {{"UseGeometry", true}, {"ANGF", 500.0}});
    ASSERT_EQ(p.Run(), QString());
    const k18599::P0Geometry& g = p.KernelZone(id).GetGeometry();
    // Zone plus first room: 100 + 20 = 120 m² of floor, 250 + 50 = 300 m³ of air and 300 + 60 =
    // 360 m³ gross. The record must hold the same sums as the kernel, or the two would describe
    // different zones.
    EXPECT_FLOAT_EQ(g.NetFloorArea(), 120);
    EXPECT_FLOAT_EQ(g.NetVolume(), 300);
    EXPECT_FLOAT_EQ(g.GrossVolume(), 360);
    EXPECT_FLOAT_EQ(g.StoreyHeight(), 3.5f);
    EXPECT_EQ(g.NumberOfStoreys(), 1);
    EXPECT_FLOAT_EQ(p.Record(id).Z_ANGF, 120);
    EXPECT_FLOAT_EQ(p.Record(id).Z_AN, 120);
    EXPECT_FLOAT_EQ(p.Record(id).VolNet, 300);
    EXPECT_FLOAT_EQ(p.Record(id).VolBrut, 360);
    EXPECT_TRUE(p.HasMessage(QStringLiteral(
        "1HINWEIS: Die Geometrie (Ve, V, Angf) des Raumes \"Küche\" wird nicht berücksichtigt, obwohl dessen "
        "Bauteile/Fenster berücksichtigt werden.")));
}

TEST(TransferZoneAreasWG, ReferenceAreaNetFloorAreaAndLivingArea)
{
    struct TCase {
        const char* name;
        int modus;
        double hg;
        TFieldValues zone;
        QString failure;
        float an, angf, living;
        const char* message;
    };
    // With 500 m³ and a storey height of 2.75 the reference area is 0.32 × 500 = 160; at 3.2 it is
    // (1/3.2 - 0.04) × 500 = 136.25. The element mode accepts a height of 0 and stays with 0.32. A
    // missing floor area is 1.1 × the living area, 1.1 × 100 = 110. If both are missing, the
    // living area is 160 / 1.2 = 133.33 and the floor area 1.1 × 133.33 = 146.67. An area of 180
    // gets the hint because it exceeds 1.2 × 146.67 = 176.
    const TCase cases[] = {
        {"hg 2,75", modeGEG, 2.75, {}, QString(), 160, 150, 120, nullptr},
        {"hg 3,2", modeGEG, 3.2, {}, QString(), 136.25f, 150, 120, nullptr},
        // The building's own check of the kernel building comes first.
        {"hg 1,8 stops", modeGEG, 1.8, {},
         QStringLiteral("gui: Die Geschosshöhe hg muss auf der \"Gebäude\"-Seite (sinnvoll) eingegeben werden."), 0, 0, 0, nullptr},
        {"hg 0 in the element mode", modeGEGElements, 0, {}, QString(), 160, 150, 120, nullptr},
        {"area from living area", modeGEG, 2.75, {{"ANGF", 0.0}, {"Wohnflaeche", 100.0}}, QString(), 160, 110, 100,
         "1HINWEIS: Zone \"Z\": Es wurde keine Nettogrundfläche A NGF eingegeben. Hilfsweise wird die Nettogrundfläche "
         "nach DIN 18599-1 (27) aus der Wohnfläche berechnet. (110,0 m²)"},
        {"both missing", modeGEG, 2.75, {{"ANGF", 0.0}, {"Wohnflaeche", 0.0}}, QString(), 160, 146.66667f, 133.33333f,
         "2WARNUNG: Zone \"Z\": Es wurde keine Nettogrundfläche A NGF eingegeben. Hilfsweise wird die Nettogrundfläche "
         "aus DIN 18599-1 Abs. 8.2.1 verwendet. (146,7 m²)"},
        {"area large", modeGEG, 2.75, {{"ANGF", 180.0}}, QString(), 160, 180, 120,
         "1HINWEIS: Zone \"Z\": Die Nettogrundfläche Angf ist min. 20% größer als die rechnerische Angf aus DIN 18599-1 "
         "Abs. 8.2.1, bitte ggf. überprüfen!"},
        {"living area above", modeGEG, 2.75, {{"Wohnflaeche", 151.0}}, QString(), 160, 150, 151,
         "2WARNUNG: Zone \"Z\": Die Wohnfläche ist größer als die Nettogrundfläche A NGF, bitte überprüfen!"},
        {"QNG needs the area", modeGEG, 2.75, {{"ANGF", 0.0}},
         CalcZone("Z", "Bei einer Berechnung nach QNG/LCA muss die Nettogrundfläche ermittelt und eingegeben werden."), 0, 0, 0, nullptr},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjWG);
        p.Projekt({{"Modus", c.modus}});
        p.VariantUnchecked({{"hg", c.hg}});
        // The option is switched on by the row's name, so renaming the row that begins with "QNG"
        // changes what it tests. In that row the living area is still there, and without the
        // option the floor area would be derived from it.
        p.doc.Optionen.QNG_LCA = QString::fromUtf8(c.name).startsWith(QStringLiteral("QNG"));
        const int id = p.AddZone(QStringLiteral("Z"), c.zone);
        EXPECT_EQ(p.Run(), c.failure) << c.name;
        if (!c.failure.isEmpty())
            continue;
        EXPECT_FLOAT_EQ(p.Record(id).Z_AN, c.an) << c.name;
        const k18599::P0Geometry& g = p.KernelZone(id).GetGeometry();
        EXPECT_FLOAT_EQ(g.NetFloorArea(), c.angf) << c.name;
        // Compared with a tolerance because 133.33333 is a rounded decimal; the other expected
        // living areas are whole numbers.
        EXPECT_NEAR(g.LivingArea(), c.living, 0.001) << c.name;
        EXPECT_FLOAT_EQ(g.GrossVolume(), 500) << c.name;
        // A null message means that the row makes no statement about the messages, not that there
        // must be none.
        if (c.message) {
            EXPECT_TRUE(p.HasMessage(QString::fromUtf8(c.message))) << c.name << "\n" << p.messages.join(u'\n').toStdString();
        }
    }
}

// A floor area or volume that is no number in the kernel's single precision, or a floor area
// beyond any building, stops the zone naming it, whether the zone's own value or its rooms' sum
// makes it so; a negative floor area is named as negative, not as missing. An air volume above
// the gross volume warns.
TEST(CalcZones, AreasAndVolumesThatAreNoQuantityOfABuildingStopTheZone)
{
    const double inf = std::numeric_limits<double>::infinity();
    // One text for NaN, both infinities and values that are too large. A finite negative area has
    // its own text, so minus infinity has to be recognised as no number before the sign is looked
    // at.
    const char* const invalid = "Die Nettogrundfläche ist ungültig.";
    struct TCase {
        const char* name;
        TPrjMode mode;
        const char* field;
        double value;
        double roomArea;  // a room of the zone with its geometry; 0: none
        const char* failure;
    };
    // NaN makes every ordering comparison false, so a plain range check can let it through. 1e308
    // and 1e300 are finite as double but lie beyond the float maximum of about 3.4e38. In the row
    // with the room, 100 and 9,999,990 are each below ten million and their sum of 10,000,090 is
    // above it, so the check has to come after the rooms are added.
    const TCase cases[] = {
        {"NaN", prjWG, "ANGF", std::nan(""), 0, invalid},
        {"infinity", prjWG, "ANGF", inf, 0, invalid},
        {"above the bound", prjWG, "ANGF", 2e7, 0, invalid},
        {"negative", prjWG, "ANGF", -20, 0, "Die Nettogrundfläche ist negativ."},
        {"NaN, non-residential", prjNWG, "ANGF", std::nan(""), 0, invalid},
        {"minus infinity, non-residential", prjNWG, "ANGF", -inf, 0, invalid},
        {"1e308, non-residential", prjNWG, "ANGF", 1e308, 0, invalid},
        {"negative, non-residential", prjNWG, "ANGF", -20, 0, "Die Nettogrundfläche ist negativ."},
        {"rooms beyond the bound", prjNWG, "ANGF", 100, 9.99999e6, invalid},
        {"gross volume beyond single precision", prjWG, "Volumen", 1e300, 0, "Das Bruttovolumen ist ungültig."},
        {"air volume beyond single precision", prjNWG, "LVolumen", 1e300, 0, "Das Luftvolumen ist ungültig."},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(c.mode);
        const int id = p.AddZone(QStringLiteral("Z"));
        if (c.roomArea > 0)
            p.AddRoom(id, {{"UseGeometry", true}, {"ANGF", c.roomArea}});
        TMemTable& z = p.Tables().ZonenTabelle;
        // The write below goes to the table's current record, so the table must first stand on the
        // new zone. The zone is created with valid values and one field is then spoiled, which
        // ties the failure to that field.
        ASSERT_TRUE(z.Locate(QStringLiteral("ID"), id));
        TRechenProjekt::Unchecked(z, c.field, c.value);
        EXPECT_EQ(p.Run(), CalcZone("Z", c.failure)) << c.name;
    }

    TRechenProjekt p(prjNWG);
    // The gross volume is left at the set-up's 300 m³, so 320 m³ of air is more than the zone can
    // hold, and Run() returns the text as a failure.
    p.AddZone(QStringLiteral("Z"), {{"LVolumen", 320.0}});
    // The air lies inside the gross volume: a larger one stops the zone.
    EXPECT_EQ(p.Run(), CalcZone("Z", "Das Luftvolumen ist größer als das Bruttovolumen."));
}

TEST(CalcZones, SupplyAirLinks)
{
    struct TCase {
        const char* name;
        int type;
        bool self;
        int location;
        QString failure;
    };
    // Type 0 is supply and type 1 exhaust, and each has its own wording. A link to the own zone is
    // refused even at location 0, where no link is required. Location 1 for supply and 2 for
    // exhaust are the inner positions, which can't do without a neighbouring zone.
    const TCase cases[] = {
        {"supply linked to itself", 0, true, 0,
         CalcZone("A", "Es kann nicht die eigene Zone für die Luftüberströmung der Zuluftanlage verwendet werden.")},
        {"exhaust linked to itself", 1, true, 0,
         CalcZone("A", "Es kann nicht die eigene Zone für die Luftüberströmung der Abluftanlage verwendet werden.")},
        {"inner supply without link", 0, false, 1,
         CalcZone("A", "Für die Zuluftanlage mit Innenlage muss eine angrenzende Zone definiert werden, in welche Luft überströmt.")},
        {"inner exhaust without link", 1, false, 2,
         CalcZone("A", "Für die Abluftanlage mit Innenlage muss eine angrenzende Zone definiert werden, aus welcher Luft überströmt.")},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        const int a = p.AddZone(QStringLiteral("A"), {{"AirConditioning", 1}, {"VentilationType", c.type}, {"Location", c.location}});
        // The zone's ID is known only after it has been added, so a link to itself needs this
        // second write.
        if (c.self)
            p.Zone(a, {{"AirZoneLink", a}});
        EXPECT_EQ(p.Run(), c.failure) << c.name;
    }
    // The flow: the profile's outdoor air over the zone's area and one, or the design flow when larger.
    for (int design : {0, 900}) {
        TRechenProjekt p(prjNWG);
        const int a = p.AddZone(QStringLiteral("A"), {{"AirConditioning", 1}, {"VentilationType", 0}, {"VZULd", design},
                                                      {"UseUserProfile", true}, {"UPEndNutz", QTime(18, 0)},
                                                      {"UPAnnualOpDays", 250}, {"UPEndH", QTime(20, 0)}, {"UPVa", 4.0}});
        const int b = p.AddZone(QStringLiteral("B"));
        // The link is set once both zones exist, since A is created before B has an ID.
        p.Zone(a, {{"AirZoneLink", b}});
        ASSERT_EQ(p.Run(), QString());
        const k18599::P0ZoneVentilation& v = p.KernelZone(a).GetVentilation();
        EXPECT_FLOAT_EQ(v.TransferFlow(), design ? 900.0f : 401.0f);
        EXPECT_EQ(v.LinkedZoneID(), "z_" + std::to_string(b));
    }
}

TEST(CalcZones, HotWaterDemand)
{
    struct TCase {
        const char* name;
        TFieldValues values;
        bool coveredByB;
        int demands;
        QString failure;
        bool warns;
    };
    // A demand belongs to the zone that causes it, but another zone may cover it. The profile
    // dhw00_NoDemand creates no demand at all, even with a covering zone entered. ID 777 matches
    // no zone and stops the run. A multiplier of 0 warns but still creates its demand.
    const TCase cases[] = {
        {"catalogue set", {{"DHWProfile", "dhw01_Office"}, {"DHWDemandBasedOn", 1}}, true, 1, QString(), false},
        {"no demand", {{"DHWProfile", "dhw00_NoDemand"}}, true, 0, QString(), false},
        {"covered by a deleted zone", {{"DHWProfile", "dhw01_Office"}, {"DHWIsCoveredID", 777}}, false, 0,
         CalcZone("A", "Es wurde keine gültige Zone eingetragen, in welcher der TW-Bedarf gedeckt werden soll."), false},
        {"multiplier below 1", {{"DHWProfile", "dhw01_Office"}, {"DHWDemandBasedOn", 2}, {"DHWMultiplier", 0.0}}, true, 1,
         QString(), true},
        {"own profile", {{"UseDHWProfile", true}, {"UPDHWUserProfile", "Dusche"}, {"UPDHWValueArea", 0.5},
                         {"DHWDemandBasedOn", 0}, {"DHWMultiplier", 2.0}, {"DHWReferenceAerea", 40.0}}, true, 1, QString(), false},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        const int a = p.AddZone(QStringLiteral("A"), c.values);
        const int b = p.AddZone(QStringLiteral("B"));
        // Left out for the deleted zone, as this write would replace the invalid ID 777 with a
        // valid one.
        if (c.coveredByB)
            p.Zone(a, {{"DHWIsCoveredID", b}});
        EXPECT_EQ(p.Run(), c.failure) << c.name;
        EXPECT_EQ(p.HasMessage(Zone("A", "Der Multiplikator für den nutzungsabhängigen Warmwasserbedarf ist Null.")), c.warns)
            << c.name;
        if (!c.failure.isEmpty())
            continue;
        k18599::P0ZoneBoundaryConditions& bc = p.KernelZone(a).GetBoundaryConditions();
        ASSERT_EQ(bc.DHWDemandCount(), c.demands) << c.name;
        // The hot water flag follows the covering zone: B gets it when there is a demand, and A,
        // which causes the demand, never does in these rows.
        EXPECT_EQ(p.Record(b).HasWarmWater, c.demands == 1) << c.name;
        EXPECT_FALSE(p.Record(a).HasWarmWater) << c.name;
        // Without a demand there is no entry at index 0 to read.
        if (c.demands == 0)
            continue;
        k18599::DHWDemand& d = bc.GetDHWDemand(0);
        // The demand's ID comes from the zone that causes it, while the covering zone is kept as a
        // kernel zone ID with the prefix "z_". Mixing up the two would book the demand on the
        // wrong side.
        EXPECT_EQ(d.ID(), "dhw_" + std::to_string(a));
        EXPECT_EQ(d.Name(), "TW-Bedarf A");
        EXPECT_EQ(d.CoveringZoneID(), "z_" + std::to_string(b));
        // Chosen by the row's name, so name and branch must be changed together. This row
        // registers a parameter set of its own in the building, with an ID made from the zone's;
        // the others refer to the catalogue set directly.
        if (QString::fromUtf8(c.name) == QStringLiteral("own profile")) {
            EXPECT_EQ(d.ParameterID(), "UserProfileDHW_" + std::to_string(a));
            const auto* set = p.Building().GetDHWDemandParameter(d.ParameterID());
            ASSERT_TRUE(set);
            EXPECT_EQ(set->Name(), "Dusche");
            EXPECT_FLOAT_EQ(set->AreaRelatedValue(), 0.5f);
            EXPECT_FLOAT_EQ(d.Multiplier(), 2);
            EXPECT_FLOAT_EQ(d.ReferenceArea(), 40);
        } else {
            EXPECT_EQ(d.ParameterID(), "dhw01_Office");
        }
    }
}

TEST(CalcZones, OneZoneModelTakesItsProfileFromTheProjectsUse)
{
    struct TCase {
        int use;
        const char* profile;
        const char* catalogue;
        bool warmWater;
    };
    // Uses 0 to 2 share one profile and differ in the hot water, which therefore can't be derived
    // from the profile. Use 6 has the same ID in both columns. Use 9 yields no profile and still
    // runs through, whereas an ordinary zone without a profile is stopped.
    const TCase cases[] = {
        {0, "u01_Single_Office", "n01_SingleOffice", false},
        {1, "u01_Single_Office", "n01_SingleOffice", false},
        {2, "u01_Single_Office", "n01_SingleOffice", true},
        {3, "u08_classroom_school", "n08_Classroom", true},
        {4, "u11_hotel_room", "n11_HotelRoom", true},
        {5, "u06_retail_store_no_cooling", "n06_Retail", false},
        {6, "u22_workshop_assembly_production", "u22_workshop_assembly_production", true},
        {7, "u31_sports_hall", "n31_SportsHall", true},
        {8, "u28_library_reading_room", "n28_LibraryReading", true},
        {9, "", "", false},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        p.doc.Optionen.NWGVereinfacht = true;
        p.Projekt({{"NutzungSimple", c.use}});
        // The zone's own profile and hot water are not the one-zone model's.
        const int id = p.AddZone(QStringLiteral("Gebäude"), {{"StaticSystem", 2}, {"UserProfile", "n17_OtherOccupied"},
                                                              {"DHWProfile", "dhw01_Office"}});
        // The zone covers its own demand, which would be a complete hot water entry in the
        // ordinary model. The count of 0 below therefore shows that the entry is ignored and not
        // merely incomplete.
        p.Zone(id, {{"DHWIsCoveredID", id}});
        ASSERT_EQ(p.Run(), QString()) << c.use;
        k18599::P0Zone& z = p.KernelZone(id);
        EXPECT_EQ(z.GetBoundaryConditions().ProfileID(), c.profile) << c.use;
        EXPECT_EQ(z.GetBoundaryConditions().CatalogueProfileID(), c.catalogue) << c.use;
        EXPECT_EQ(z.GetBoundaryConditions().DHWDemandCount(), 0) << c.use;
        // The zone was entered with StaticSystem 2, but the one-zone model sets 1, which means
        // heating without cooling, as the two flags of the record confirm.
        EXPECT_EQ(z.StaticSystem(), 1);
        const TPZDaten18599& r = p.Record(id);
        // The record's flag comes from the project's use and can be true although the kernel zone
        // has no demand of its own.
        EXPECT_EQ(r.HasWarmWater, c.warmWater) << c.use;
        EXPECT_TRUE(r.HasStaticHeating);
        EXPECT_FALSE(r.HasStaticCooling);
        EXPECT_FALSE(r.Unconditioned);
    }
}

}  // namespace
