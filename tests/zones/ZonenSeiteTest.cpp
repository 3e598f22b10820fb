/*
 * Checks which inputs of the zone page ZoneConditionChange enables, disables, shows or captions
 * for a given page state. Each table row fills a fresh TZonenSeitenZustand, passes it to the
 * function and looks up controls by name in the TZonenSeitenAnsicht that comes back. No form is
 * needed, because the result is plain data, and no state passes from one row to the next. Two
 * tests cover the non-residential page, the third the residential one.
 */
#include "zones/ZonenSeite.h"

#include <gtest/gtest.h>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// "+" enabled, "-" disabled, "=" left as it is, "?" not given.
std::string Enabled(const TZonenSeitenAnsicht& a, const char* name)
{
    // Find gives null for a control the view does not mention. That is a different answer from a
    // control that is mentioned but has no enabled value.
    const TSteuerZustand* s = a.Find(Q(name));
    if (!s)
        return "?";
    // enabled is an optional: empty gives "=", otherwise its content decides between "+" and "-".
    // Testing it for content has to come before the dereference.
    return !s->enabled ? "=" : *s->enabled ? "+" : "-";
}

TEST(ZoneConditionChange, NonResidentialConditioningEnablesTheConditionedInputs)
{
    // Either system conditions the zone, so 1/0 and 0/2 both turn the unconditioned type off and
    // the other inputs on. The two time inputs also depend on the mode: in a conditioned zone
    // modeGEG leaves them as they are ("="), while the other two modes enable them.
    const struct {
        int statisch, luft;
        TBerechnungsModus modus;
        const char *unkonditioniert, *din, *zeiten, *kuehlung;
        bool rlt;
    } faelle[] = {
        {0, 0, modeGEG, "+", "-", "-", "-", false},
        {0, 0, modeFree, "+", "-", "-", "-", false},
        {1, 0, modeGEG, "-", "+", "=", "+", false},
        {1, 0, modeFree, "-", "+", "+", "+", false},
        {0, 2, modeExistingBuilding, "-", "+", "+", "+", true},
        {0, 1, modeGEG, "-", "+", "=", "+", true},
    };
    for (const auto& f : faelle) {
        TZonenSeitenZustand z;
        z.staticSystem = f.statisch;
        z.airConditioning = f.luft;
        z.modus = f.modus;
        const TZonenSeitenAnsicht a = ZoneConditionChange(z);
        // This text names the row in a failure message, for example "1/0/" followed by the number
        // of the mode.
        const std::string fall = std::to_string(f.statisch) + "/" + std::to_string(f.luft) + "/" +
                                 std::to_string(int(f.modus));
        EXPECT_EQ(Enabled(a, "dbcbTypeUnconditioned"), f.unkonditioniert) << fall;
        EXPECT_EQ(Enabled(a, "dbcbDIN12831Temp"), f.din) << fall;
        EXPECT_EQ(Enabled(a, "dbcbOpTimeModus"), f.zeiten) << fall;
        EXPECT_EQ(Enabled(a, "dbcbNonOpTimeModus"), f.zeiten) << fall;
        for (const char* name : {"dbcbCoolingDemandDep", "dbcbSummerHeatProtection", "dbcbCoolingOff",
                                 "dbcbAdaptiveTemperatureSetback", "dbcbSensorType", "dbcbAutomationClass"})
            EXPECT_EQ(Enabled(a, name), f.kuehlung) << fall << " " << name;
        // The air handling part follows airConditioning alone: a static system without it, as in
        // row 1/0, keeps it hidden. zurKonditionierung is its exact opposite in these rows.
        EXPECT_EQ(a.rltSichtbar, f.rlt) << fall;
        EXPECT_EQ(a.zurKonditionierung, !f.rlt) << fall;
        // The residential page is not this kind's.
        EXPECT_EQ(Enabled(a, "dbcbTypeUnconditionedWG"), "?");
    }
}

TEST(ZoneConditionChange, SupplyExhaustAndAirTransferFollowTheVentilationType)
{
    // Supply and exhaust inputs need air conditioning as well as a matching ventilation text: with
    // luft 0 both stay disabled even for "Zu- und Abluftanlage". The zone link is disabled only
    // for value 2 combined with supply and exhaust together. Its caption says "in" for a
    // supply-only system and "von" otherwise; nullptr means that no caption is set.
    const struct {
        int luft;
        const char* luftText;
        const char* lueftung;
        const char *zu, *ab, *link;
        const char* caption;
    } faelle[] = {
        {1, "RLT", "reine Zuluftanlage", "+", "-", "+", "Luftüberströmung in Zone"},
        {1, "RLT", "reine Abluftanlage", "-", "+", "+", "Luftüberströmung von Zone"},
        {1, "RLT", "Zu- und Abluftanlage", "+", "+", "+", "Luftüberströmung von Zone"},
        {0, "keine Luftaufbereitung vorhanden", "Zu- und Abluftanlage", "-", "-", "+", "Luftüberströmung von Zone"},
        {2, "einfache RLT mit ungeregeltem/ohne Wärmetauscher", "Zu- und Abluftanlage", "+", "+", "-", nullptr},
        {2, "einfache RLT mit ungeregeltem/ohne Wärmetauscher", "reine Zuluftanlage", "+", "-", "+",
         "Luftüberströmung in Zone"},
    };
    for (const auto& f : faelle) {
        TZonenSeitenZustand z;
        z.airConditioning = f.luft;
        // The texts are passed beside the number because the state has separate fields for them. A
        // row therefore has to keep number and text consistent.
        z.airConditioningText = Q(f.luftText);
        z.ventilationText = Q(f.lueftung);
        const TZonenSeitenAnsicht a = ZoneConditionChange(z);
        const std::string fall = std::string(f.luftText) + " / " + f.lueftung;
        EXPECT_EQ(Enabled(a, "dbedtVzul"), f.zu) << fall;
        EXPECT_EQ(Enabled(a, "dbedtnmechzul"), f.zu) << fall;
        EXPECT_EQ(Enabled(a, "dbedtVabl"), f.ab) << fall;
        EXPECT_EQ(Enabled(a, "dblcbAirZoneLink"), f.link) << fall;
        const TSteuerZustand* link = a.Find(Q("dblcbAirZoneLink"));
        // The assertion guards the dereferences below and ends the test if the control is not in
        // the view.
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->mitLabel);
        if (f.caption)
            EXPECT_EQ(link->caption, Q(f.caption)) << fall;
        else
            EXPECT_FALSE(link->caption.has_value()) << fall;
    }
}

TEST(ZoneConditionChange, ResidentialInputsByConditioningModeAndVentilation)
{
    const char* const beheiztGekuehlt = "Zone wird beheizt und gekühlt";
    const char* const heizfunktion = "Zu-/Abluftanlage mit Heizfunktion";
    // Partial heating needs a heated zone and a mode other than modeGEG. The ventilation inputs
    // differ: ak is enabled for values 1 and 2, while anc and wla are enabled only in the rows
    // with 2 and heating function. rv goes off again once wlaHeizung is set. edtAtb is hidden only
    // in the third row, where the zone is heated in modeFree and both atb and teil are true; the
    // two rows after it change one condition each and show it again.
    const struct {
        int statisch;
        const char* statischText;
        int lueftung;
        const char* lueftungText;
        TBerechnungsModus modus;
        bool atb, teil, wlaHeizung;
        const char *unkonditioniert, *teilbeheizung, *anc, *ak, *wla, *rv;
        bool atbSichtbar;
    } faelle[] = {
        {0, "keine", 0, "keine WLA vorhanden", modeFree, true, true, false, "+", "-", "-", "-", "-", "-", true},
        {1, "beheizt", 0, "keine WLA vorhanden", modeGEG, true, true, false, "-", "-", "-", "-", "-", "-", true},
        {1, "beheizt", 0, "keine WLA vorhanden", modeFree, true, true, false, "-", "+", "-", "-", "-", "-", false},
        {1, "beheizt", 0, "keine WLA vorhanden", modeFree, false, true, false, "-", "+", "-", "-", "-", "-", true},
        {1, "beheizt", 0, "keine WLA vorhanden", modeExistingBuilding, true, false, false, "-", "+", "-", "-", "-",
         "-", true},
        {2, beheiztGekuehlt, 2, heizfunktion, modeGEG, false, false, false, "-", "-", "+", "+", "+", "+", true},
        {2, beheiztGekuehlt, 2, heizfunktion, modeGEG, false, false, true, "-", "-", "+", "+", "+", "-", true},
        {0, "keine", 1, "Abluftanlage", modeGEG, false, false, false, "-", "-", "-", "+", "-", "-", true},
    };
    // The rows have no names, so a failure reports this index, counted from 0.
    int i = 0;
    for (const auto& f : faelle) {
        TZonenSeitenZustand z;
        // This flag selects the residential fields, all ending in WG; the non-residential ones
        // keep their defaults.
        z.wohngebaeude = true;
        z.staticSystemWG = f.statisch;
        z.staticSystemWGText = Q(f.statischText);
        z.ventilationWG = f.lueftung;
        z.ventilationWGText = Q(f.lueftungText);
        z.modus = f.modus;
        z.atbHatWert = f.atb;
        z.teilbeheizung = f.teil;
        z.calcWLAHeating = f.wlaHeizung;
        const TZonenSeitenAnsicht a = ZoneConditionChange(z);
        EXPECT_EQ(Enabled(a, "dbcbTypeUnconditionedWG"), f.unkonditioniert) << i;
        EXPECT_EQ(Enabled(a, "dbcbOpTimeModusWG"), f.teilbeheizung) << i;
        EXPECT_EQ(Enabled(a, "dbcbTeilbeheizung"), f.teilbeheizung) << i;
        EXPECT_EQ(Enabled(a, "dbedtAncZone"), f.anc) << i;
        EXPECT_EQ(Enabled(a, "dbedtAk"), f.ak) << i;
        EXPECT_EQ(Enabled(a, "dbcbCalcWLAHeating"), f.wla) << i;
        EXPECT_EQ(Enabled(a, "cxDBSpinEditRVContrib"), f.rv) << i;
        const TSteuerZustand* atb = a.Find(Q("edtAtb"));
        ASSERT_NE(atb, nullptr);
        EXPECT_EQ(atb->visible, f.atbSichtbar) << i;
        // Even the rows with a ventilation system leave the air handling part hidden on a
        // residential page.
        EXPECT_FALSE(a.rltSichtbar) << i;
        EXPECT_EQ(Enabled(a, "dbcbTypeUnconditioned"), "?") << i;
        ++i;
    }
}

}  // namespace
