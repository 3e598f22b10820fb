/*
 * Derives from the state of the zone page which controls are enabled, visible or captioned
 * differently, without touching a widget itself. ZoneConditionChange fills a TZonenSeitenAnsicht
 * through TAnsichtBau, one entry per control, and the result can be searched by control name with
 * Find. Residential and non-residential zones use separate control names and separate branches.
 */
#include "zones/ZonenSeite.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

class TAnsichtBau {
public:
    explicit TAnsichtBau(TZonenSeitenAnsicht& a) : m_a(a) {}
    // Appends without looking for an earlier entry of that name. The returned reference is meant
    // for immediate use, before the next call appends again.
    TSteuerZustand& Enable(const char* name, std::optional<bool> on, bool mitLabel = false)
    {
        TSteuerZustand s;
        s.name = S(name);
        s.enabled = on;
        s.mitLabel = mitLabel;
        m_a.steuer.push_back(s);
        return m_a.steuer.back();
    }

private:
    TZonenSeitenAnsicht& m_a;
};

}  // namespace

// The pointer leads into this view's own list and is null for a control the view says nothing
// about.
const TSteuerZustand* TZonenSeitenAnsicht::Find(const QString& name) const
{
    for (const TSteuerZustand& s : steuer)
        if (s.name == name)
            return &s;
    return nullptr;
}

TZonenSeitenAnsicht ZoneConditionChange(const TZonenSeitenZustand& z)
{
    TZonenSeitenAnsicht a;
    TAnsichtBau bau(a);
    const bool freierModus = z.modus == modeFree || z.modus == modeExistingBuilding;

    if (!z.wohngebaeude) {
        const bool konditioniert = z.staticSystem > 0 || z.airConditioning > 0;
        bau.Enable("dbcbTypeUnconditioned", !konditioniert, true);
        bau.Enable("dbcbDIN12831Temp", konditioniert, true);
        // Three outcomes: off when unconditioned, on when conditioned in a free mode, and no
        // statement when conditioned in another mode.
        const std::optional<bool> zeiten = konditioniert ? (freierModus ? std::optional<bool>(true) : std::nullopt)
                                                         : std::optional<bool>(false);
        bau.Enable("dbcbOpTimeModus", zeiten, true);
        bau.Enable("dbcbNonOpTimeModus", zeiten, true);
        for (const char* name : {"dbcbCoolingDemandDep", "dbcbSummerHeatProtection", "dbcbCoolingOff",
                                 "dbcbAdaptiveTemperatureSetback", "dbcbSensorType", "dbcbAutomationClass"})
            bau.Enable(name, konditioniert, true);

        const bool rlt = z.airConditioning > 0;
        a.rltSichtbar = rlt;
        a.zurKonditionierung = !rlt;
        const bool zuluft = z.ventilationText == S("reine Zuluftanlage");
        const bool abluft = z.ventilationText == S("reine Abluftanlage");
        const bool zuAb = z.ventilationText == S("Zu- und Abluftanlage");
        bau.Enable("dbedtVzul", (zuluft || zuAb) && rlt, true);
        bau.Enable("dbedtnmechzul", (zuluft || zuAb) && rlt, true);
        bau.Enable("dbedtVabl", (abluft || zuAb) && rlt, true);
        // Only this combination locks the air link, and it leaves the caption alone. In the other
        // cases the link stays enabled, even without air conditioning, and the caption names the
        // direction: into the zone for pure supply air, otherwise from it.
        if (zuAb && z.airConditioningText == S("einfache RLT mit ungeregeltem/ohne Wärmetauscher")) {
            bau.Enable("dblcbAirZoneLink", false, true);
        } else {
            bau.Enable("dblcbAirZoneLink", true, true).caption =
                zuluft ? S("Luftüberströmung in Zone") : S("Luftüberströmung von Zone");
        }
        return a;
    }

    const bool konditioniert = z.staticSystemWG > 0 || z.ventilationWG > 0;
    bau.Enable("dbcbTypeUnconditionedWG", !konditioniert, true);
    const bool teil = konditioniert && freierModus;
    bau.Enable("dbcbOpTimeModusWG", teil, true);
    bau.Enable("dbcbTeilbeheizung", teil);
    // Makes no statement about enabling and decides visibility only; the field disappears when
    // partial heating is available and ticked and a value exists.
    bau.Enable("edtAtb", std::nullopt).visible = !(konditioniert && z.atbHatWert && z.teilbeheizung && teil);
    bau.Enable("dbedtAncZone", z.staticSystemWG >= 0 && z.staticSystemWGText == S("Zone wird beheizt und gekühlt"),
               true);
    bau.Enable("dbedtAk", z.ventilationWG > 0, true);
    const bool heizfunktion = z.ventilationWGText == S("Zu-/Abluftanlage mit Heizfunktion");
    bau.Enable("dbcbCalcWLAHeating", heizfunktion, true);
    // Open only while the heating function is present and its calculation is not ticked.
    bau.Enable("cxDBSpinEditRVContrib", heizfunktion && !z.calcWLAHeating);
    // rltSichtbar and zurKonditionierung keep their initial values here, as only the
    // non-residential branch sets them.
    return a;
}
