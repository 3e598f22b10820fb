/*
 * Computes the monthly heating balance of a building zone. CalculateZoneHeating takes the zone's
 * usage profile, turns its elements into a transmission coefficient and its air changes into a
 * ventilation coefficient, and derives the time constant from both. For each month it then gathers
 * solar and internal gains, lets BalanceMonth weigh them against the losses, and stores the
 * outcome in the zone's results. The smaller functions each supply one term of this chain and take
 * their standard values from the parameter tables; a missing profile, construction, window type,
 * Fx or n50 ends the calculation with a KernelError.
 */
#include "kernel/Balance.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace k18599 {

namespace {

const char* const ProfilesFile = "Nutzungsprofile.adb";

// The range is half-open and a NaN bound leaves its side open. With rows 0 to 5 and 5 to 10, the
// value 5 falls only into the second, so adjoining rows do not overlap. A NaN value matches only
// if both bounds are NaN.
bool InRange(float value, float low, float high)
{
    return (std::isnan(low) || value >= low) && (std::isnan(high) || value < high);
}

std::string ElementText(const P2ConstructionElement& element)
{
    return "\"" + (element.Name().empty() ? element.ID() : element.Name()) + "\"";
}

const char* CategoryNumeral(int32_t category)
{
    // Index 0 is the fallback text for a category outside 1 to 4, so the error message can be
    // built for any number.
    static const char* numerals[] = {"?", "I", "II", "III", "IV"};
    return category >= 1 && category <= 4 ? numerals[category] : numerals[0];
}

}  // namespace

// --- Transmission ----------------------------------------------------------------------------

const FxRow* FindFxRow(const std::vector<FxRow>& table, int32_t fxCase, float bPrime, float r)
{
    // The first matching row wins, so the table's order decides if ranges overlap.
    for (const FxRow& row : table)
        if (row.FxCase == fxCase && InRange(bPrime, row.BMin, row.BMax) && InRange(r, row.RMin, row.RMax))
            return &row;
    return nullptr;
}

// Decides two things that must agree: which elements get Fx = 1, and which ones take part in the
// solar terms. An element with boundary 1 but a table case such as 4 is not counted here; it takes
// its Fx from the table and gets no solar gains.
bool FacesOutsideAir(P2ConstructionElement& element)
{
    const P2TemperatureCorrectionFactor& fx = element.GetTemperatureCorrection();
    return element.GetBoundary() == 1 && (!fx.FxFromTable() || fx.FxCase() == 0 || fx.FxCase() == 1);
}

float ElementFx(P2ConstructionElement& element, const std::vector<FxRow>& table)
{
    const P2TemperatureCorrectionFactor& fx = element.GetTemperatureCorrection();
    // Boundaries 0 and 5 carry no loss. Boundary 1 leaves the switch for the table lookup when the
    // element has a table case of its own; the remaining boundaries go there directly.
    switch (element.GetBoundary()) {
    case 0:
    case 5:
        return 0.0f;
    case 1:
        if (FacesOutsideAir(element))
            return 1.0f;
        break;
    default:
        break;
    }
    const FxRow* row = FindFxRow(table, fx.FxCase(), fx.BPrime(), fx.ThermalResistance());
    // A row whose heating factor is NaN counts as missing, so that NaN does not spread into the
    // zone's sums.
    if (!row || std::isnan(row->FxHeating))
        throw KernelError("Für das Bauteil " + ElementText(element) +
                          " ist kein Temperatur-Korrekturfaktor Fx vorhanden (Fall " + std::to_string(fx.FxCase()) +
                          ").");
    return row->FxHeating;
}

// Code 5 has no rate per area: ElementThermalBridges handles it by summing the single bridges
// before it would get here. Codes not listed yield no surcharge.
float ThermalBridgeSurchargeOf(int32_t code, float ownValue, const std::vector<BalanceConstantRow>& rows)
{
    switch (code) {
    case 1: return float(BalanceConstant(rows, "dU_WB_ohne"));
    case 2: return float(BalanceConstant(rows, "dU_WB_Innendaemmung"));
    case 3: return float(BalanceConstant(rows, "dU_WB_A"));
    case 4: return ownValue;
    case 7: return float(BalanceConstant(rows, "dU_WB_B"));
    default: return 0.0f;
    }
}

// Returns W/K, already weighted. The surcharge applies to the element's own area plus its windows:
// with a rate of 0.1, 20 m² of wall, 4 m² of windows and a weight of 0.5 the result is 0.5 · 0.1 ·
// 24 = 1.2.
double ElementThermalBridges(P2ConstructionElement& element, double weight,
                             const std::vector<BalanceConstantRow>& rows)
{
    const int32_t boundary = element.GetBoundary();
    if (boundary < 1 || boundary > 3)
        return 0.0;
    // With single bridges entered, psi times length replaces the flat surcharge; the two are not
    // added up.
    if (element.ThermalBridgeSurcharge() == 5) {
        double h = 0;
        const LinearThermalBridgeList& bridges = element.GetLinearThermalBridges();
        for (int i = 0; i < bridges.Count(); ++i)
            h += double(bridges.Item(i)->Psi()) * bridges.Item(i)->Length();
        return weight * h;
    }
    double area = element.Area();
    for (const auto& window : element.GetWindows())
        area += window->Area();
    return weight *
           ThermalBridgeSurchargeOf(element.ThermalBridgeSurcharge(), element.ThermalBridgeSurchargeValue(), rows) * area;
}

// A lump sum for the whole zone, used only in mode 5. ZoneTransmission adds it to the bridges of
// the elements, without an Fx.
double ZoneThermalBridges(const P0Zone& zone)
{
    return zone.ThermalBridgeMode() == 5 ? double(zone.ThermalBridgeLoss()) : 0.0;
}

// Turns a missing construction into an error that names the element, so callers can use the
// reference without a check.
const P2Construction& ConstructionOf(const DIN18599Building& building, const P2ConstructionElement& element)
{
    const P2Construction* c = building.GetConstructionOf(element);
    if (!c)
        throw KernelError("Die Konstruktion des Bauteils " + ElementText(element) + " ist nicht vorhanden.");
    return *c;
}

const P0WindowType& WindowTypeOf(const DIN18599Building& building, const P0Window& window)
{
    const P0WindowType* t = building.GetWindowTypeOf(window);
    if (!t)
        throw KernelError("Der Fenstertyp des Fensters \"" + (window.Name().empty() ? window.ID() : window.Name()) +
                          "\" ist nicht vorhanden.");
    return *t;
}

namespace {

// Returns the loss through the element and its windows without the bridges, which are added to hwb
// instead. The caller must add hwb to the total once at the end. An element with Fx 0.5, U 0.2 and
// 50 m² gives 5 W/K.
double ElementTransmission(const DIN18599Building& building, P2ConstructionElement& element, float fx,
                           const std::vector<BalanceConstantRow>& constants, double& hwb)
{
    double h = fx * ConstructionOf(building, element).U() * element.Area();
    for (const auto& window : element.GetWindows())
        h += fx * WindowTypeOf(building, *window).U() * window->Area();
    // This balance takes every element through its Fx, so its bridges weigh by it too.
    hwb += ElementThermalBridges(element, fx, constants);
    return h;
}

}  // namespace

// Indexes, by the ID of the zone they name, the boundary-2 elements that sit in another zone's
// list. The map holds plain pointers into the building, so it must be built anew when zones or
// elements are added or removed.
HeldElements ElementsHeldForZones(const DIN18599Building& building)
{
    HeldElements held;
    for (const auto& holder : building.GetZones())
        for (const auto& element : holder->GetConstructionElements())
            if (element->GetBoundary() == 2 && element->BoundaryZoneA() != holder->ID())
                held[element->BoundaryZoneA()].push_back(element.get());
    return held;
}

TransmissionCoefficients ZoneTransmission(const DIN18599Building& building, P0Zone& zone,
                                          const MethodParameters& parameters)
{
    // This builds the index over the whole building on each call; a loop over many zones should
    // build it once and pass it to the other overload.
    return ZoneTransmission(building, zone, parameters, ElementsHeldForZones(building));
}

TransmissionCoefficients ZoneTransmission(const DIN18599Building& building, P0Zone& zone,
                                          const MethodParameters& parameters, const HeldElements& held)
{
    const std::vector<FxRow>& fxTable = parameters.Fx;
    TransmissionCoefficients t;
    // A boundary-2 element counts for the zone it names, not for the one that holds it, so its
    // loss enters the building once. If it names no zone, it stays with its holder.
    const auto countsFor = [](const P2ConstructionElement& element, const P0Zone& z) {
        return element.GetBoundary() != 2 || element.BoundaryZoneA().empty() || element.BoundaryZoneA() == z.ID();
    };
    for (const auto& element : zone.GetConstructionElements())
        if (countsFor(*element, zone))
            t.HT += ElementTransmission(building, *element, ElementFx(*element, fxTable), parameters.BalanceConstants,
                                        t.HWB);
    // An element held by an unconditioned zone that names this zone as its conditioned side.
    if (const auto own = held.find(zone.ID()); own != held.end())
        for (P2ConstructionElement* element : own->second)
            t.HT += ElementTransmission(building, *element, ElementFx(*element, fxTable), parameters.BalanceConstants,
                                        t.HWB);
    t.HWB += ZoneThermalBridges(zone);
    // From here on HT includes the bridges, and HWB is only their share of it. Adding HWB to HT
    // again would count them twice.
    t.HT += t.HWB;
    return t;
}

// --- Ventilation -----------------------------------------------------------------------------

double VentilationVolume(bool residential, double grossVolume, double netVolume, int storeys,
                         const std::vector<BalanceConstantRow>& rows)
{
    if (!residential)
        return netVolume;
    return BalanceConstant(rows, storeys <= 3 ? "f_Ve_bis3" : "f_Ve_ab4") * grossVolume;
}

// Splits the air change into parts that can be added as heat losses. With n50 = 2, e = 0.07, a
// need of 0.5, a mechanical rate of 0.4 and a recovery of 0.8, infiltration is 0.14, window airing
// 0 and the mechanical part 0.08, together 0.22.
AirChangeParts AirChangePartsOf(double n50, double e, double hygienic, double mechanical, double heatRecovery)
{
    AirChangeParts parts;
    parts.Infiltration = n50 * e;
    // Windows supply only what the other two leave open of the hygienic need. The full mechanical
    // rate is subtracted, because heat recovery lowers the heat lost and not the fresh air
    // delivered.
    parts.Window = std::max(0.0, hygienic - parts.Infiltration - mechanical);
    parts.Mechanical = mechanical * (1.0 - std::clamp(heatRecovery, 0.0, 1.0));
    return parts;
}

double AirChangeRate(double n50, double e, double hygienic, double mechanical, double heatRecovery)
{
    const AirChangeParts parts = AirChangePartsOf(n50, e, hygienic, mechanical, heatRecovery);
    return parts.Infiltration + parts.Window + parts.Mechanical;
}

double VentilationCoefficient(double volume, double airChange)
{
    // 0,34 Wh/(m³K): the volumetric heat capacity of air.
    return 0.34 * airChange * volume;
}

// A zone value of zero or less means that none was entered, and the standard constant applies.
double WindShieldingE(const P0Zone& zone, const std::vector<BalanceConstantRow>& rows)
{
    return zone.WindProtectionE() > 0 ? double(zone.WindProtectionE()) : BalanceConstant(rows, "e_wind");
}

double WindShieldingF(const P0Zone& zone, const std::vector<BalanceConstantRow>& rows)
{
    return zone.WindProtectionF() > 0 ? double(zone.WindProtectionF()) : BalanceConstant(rows, "f_wind");
}

// --- Solar -----------------------------------------------------------------------------------

double WindowFw(const P0Window& window, const std::vector<BalanceConstantRow>& rows)
{
    return window.Fw() > 0 ? double(window.Fw()) : BalanceConstant(rows, "F_w");
}

// Works backwards from the monthly gains to the effective solar factors, so the record agrees with
// what the balance used. fw is only stored; fs also enters the division below and must be the
// value the gains were computed with.
void SetWindowSolarResults(P0Window& window, double frameFactor, double fw, double fs,
                           const std::array<double, MonthCount>& gains, const std::array<float, MonthCount>& irradiance)
{
    P2WindowSolarResults& r = window.GetSolarResults();
    r.SetFrameFactor(float(frameFactor));
    r.SetIncidenceFactor(float(fw));
    r.SetShadingFactor(float(fs));
    double year = 0, sun = 0;
    for (int m = 0; m < MonthCount; ++m) {
        r.SolarGains().SetMonth(m, float(gains[std::size_t(m)]));
        year += gains[std::size_t(m)];
        // 0.024 is 24 hours divided by 1000: a monthly mean of 100 W/m² over 31 days gives 74.4
        // kWh/m².
        sun += 0.024 * DaysOfMonth[std::size_t(m)] * irradiance[std::size_t(m)];  // kWh/m²
    }
    r.SolarGains().SetAnnual(float(year));
    const double aperture = frameFactor * window.Area() * sun;
    // The year's gain over the sun on the glazed area leaves g · fw · fs · Fv, and dividing by fs
    // · Fv leaves g · fw. With g = 0.6, fw = 0.9, fs = 1 and Fv = 0.9, f is 0.486 and the stored
    // factor 0.54. Zero area or sun yields 0 instead of a division by zero.
    const double f = aperture > 0 ? year / aperture : 0.0;
    const double shading = fs * window.Fv();
    r.SetEffectiveSolarFactor(float(f));
    r.GetTransmittance().SetGEff(float(shading > 0 ? f / shading : 0.0));
}

SkyRadiation SkyRadiationFrom(const std::vector<BalanceConstantRow>& rows)
{
    SkyRadiation sky;
    sky.HrPerEmissivity = BalanceConstant(rows, "h_r_eps");
    sky.DeltaThetaEr = BalanceConstant(rows, "dtheta_er");
    sky.FormFactorUpTo45 = BalanceConstant(rows, "F_f_bis45");
    sky.FormFactorAbove45 = BalanceConstant(rows, "F_f_ueber45");
    return sky;
}

double WindowSolarGain(double frameFactor, double area, double g, double fw, double fs, double fv, double irradiance)
{
    return frameFactor * area * g * fw * fs * fv * irradiance;
}

double OpaqueSolarGain(double rse, double u, double area, double absorption, double emissivity, double tilt,
                       double irradiance, const SkyRadiation& sky)
{
    const double hr = sky.HrPerEmissivity * emissivity;  // external radiative coefficient, W/(m²K)
    // A tilt of exactly 45 degrees still takes the factor for flat surfaces.
    const double formFactor = tilt <= 45.0 ? sky.FormFactorUpTo45 : sky.FormFactorAbove45;
    // The result is in watts and turns negative when the surface radiates more to the sky than it
    // absorbs. If rse · u · area is 1, absorption 0.5 and the sky term 22.5, an irradiance of 100
    // gives 27.5 and one of 20 gives -12.5. Callers must handle both signs.
    return rse * u * area * (absorption * irradiance - formFactor * hr * sky.DeltaThetaEr);
}

// --- Balance ---------------------------------------------------------------------------------

double TimeConstant(double capacity, double ht, double hv)
{
    // ht must already contain the thermal bridges. A capacity of 9000 and coefficients of 120 and
    // 60 give 50; a zone without losses gets 0.
    const double h = ht + hv;
    return h > 0 ? capacity / h : 0.0;
}

double UtilisationFactor(double gamma, double tau, double a0, double tau0)
{
    const double a = UtilisationParameterA(a0, tau0, tau);
    // Without gains there is nothing to waste, and the power below would not be defined for a
    // negative ratio.
    if (gamma <= 0)
        return 1.0;
    // At a ratio of 1 the general formula becomes 0/0, so its limit is used near it. With a = 3
    // this gives 0.75, while a ratio of 0.5 gives 0.875 / 0.9375, about 0.933.
    if (std::abs(gamma - 1.0) < 1e-9)
        return a / (a + 1.0);
    return (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
}

// Expects coefficients in W/K and gains and sinks in kWh for the month, and returns kWh. The flows
// are filled in before the heating check, so a month without heating still reports them, with
// negative losses when it is warmer outside.
MonthOutcome BalanceMonth(const MonthInput& in)
{
    MonthOutcome out;
    const double dt = in.thetaI - in.thetaE;
    // Watts times hours over 1000 gives kWh: 100 W/K at 20 K over 744 hours is 1488.
    out.QT = in.HT * dt * in.hours / 1000.0;
    out.QV = in.HV * dt * in.hours / 1000.0;
    out.QSsink = in.solarSinks;
    out.QS = in.solarGains;
    out.QI = in.internalGains;
    const double sinks = out.QT + out.QV + out.QSsink;
    const double sources = out.QS + out.QI;
    out.gamma = sinks > 0 ? sources / sinks : 0.0;
    // A NaN a0 means no parameter is given, and out.a keeps its default.
    if (!std::isnan(in.a0))
        out.a = UtilisationParameterA(in.a0, in.tau0, in.tau);
    if (in.thetaE >= in.thetaI || sinks <= 0)
        return out;  // no heating: η and Q_h,b stay 0
    out.eta = UtilisationFactor(out.gamma, in.tau, in.a0, in.tau0);
    // Only the usable share of the gains counts: sinks of 1000 and sources of 500 at η = 0.933
    // leave 533.5 kWh. The lower limit keeps the demand from going below zero.
    out.Qhb = std::max(0.0, sinks - out.eta * sources);
    return out;
}

double HeatingLoad(double ht, double hv, double thetaI, double thetaDesign)
{
    return (ht + hv) * (thetaI - thetaDesign);
}

// --- Zone ------------------------------------------------------------------------------------

UsageProfileRow ProfileOf(const DIN18599Building& building, P0Zone& zone, const MethodParameters& parameters)
{
    auto& conditions = zone.GetBoundaryConditions();
    // A profile of the building's own goes before the catalogue. It is copied into the catalogue's
    // row form, so the calculation need not know where the values came from.
    if (const CoP10UserProfile* own = building.GetUserProfile(conditions.ProfileID())) {
        UsageProfileRow row;
        row.Key = own->ID();
        row.Residential = own->IsResidential();
        row.HeatingSetpoint = own->HeatingSetpoint();
        row.InternalGains = own->InternalGainsPersons();
        row.EquipmentGains = own->InternalGainsEquipment();
        row.OutdoorAirRate = own->OutdoorAirRate();
        row.UsageDaysPerYear = own->AnnualUsageDays();
        // A set point of zero or less is stored as NaN, the mark for a missing value.
        row.CoolingSetpoint = own->CoolingSetpoint() > 0 ? own->CoolingSetpoint() : NAN;
        row.SetbackLimit = own->SetbackTemperatureDifference();
        row.UsageStart = own->UsageStart();
        row.UsageEnd = own->UsageEnd();
        row.HeatingStart = own->HeatingStart();
        row.HeatingEnd = own->HeatingEnd();
        row.VentilationStart = own->VentilationStart();
        row.VentilationEnd = own->VentilationEnd();
        return row;
    }
    const std::string key = conditions.CatalogueProfileID();
    if (const UsageProfileRow* row = parameters.FindProfile(key)) {
        // A profile row without its set point or (residential) its gains is not usable: the
        // residential rows ship without them for want of a public source.
        if (std::isnan(row->HeatingSetpoint))
            throw KernelError(
                MissingStandardValuesText("das Nutzungsprofil \"" + key + "\" (Solltemperatur Heizen)", ProfilesFile));
        if (std::isnan(row->InternalGains))
            throw KernelError(
                MissingStandardValuesText("das Nutzungsprofil \"" + key + "\" (interne Wärmegewinne)", ProfilesFile));
        return *row;
    }
    throw KernelError("Das Nutzungsprofil \"" + key + "\" der Zone \"" + zone.Name() + "\" ist nicht vorhanden.");
}

double N50Of(P0Zone& zone, const MethodParameters& parameters)
{
    const P0ZoneVentilation& vent = zone.GetVentilation();
    const int32_t category = vent.AirtightnessCategory();
    if (category == 0)
        return vent.N50();  // measured
    // A zone with a ventilation or air-handling unit takes the category's figure for it where
    // the table has one.
    const bool mechanical = vent.GetVentilationUnit() || const_cast<P0ZoneVentilation&>(vent).GetAirHandlingUnit().MechanicalAirChange() > 0;
    // The figure for mechanical ventilation is preferred, then the plain one. A row with neither
    // is passed over, so the error below also covers a category whose values are empty.
    for (const AirtightnessRow& row : parameters.Airtightness)
        if (row.Category == category) {
            if (mechanical && !std::isnan(row.N50AirHandling))
                return row.N50AirHandling;
            if (!std::isnan(row.N50))
                return row.N50;
        }
    throw KernelError(std::string("Der Luftwechsel n50 der Dichtheitskategorie ") + CategoryNumeral(category) +
                      " ist nicht vorhanden.");
}

// gains, if given, adds kWh per month to the internal gains; held, if given, spares building the
// index of elements held elsewhere. results must already own its monthly balances, as they are
// dereferenced without a check.
ZoneHeatingOutcome CalculateZoneHeating(DIN18599Building& building, P0Zone& zone,
                                        const CoP10ClimaticZone& climate, const MethodParameters& parameters,
                                        ZoneResults& results, const std::array<double, MonthCount>* gains,
                                        const HeldElements* held)
{
    ZoneHeatingOutcome outcome;
    const UsageProfileRow profile = ProfileOf(building, zone, parameters);
    const P10DimensioningParameter& design = climate.GetDimensioningParameterA();
    outcome.HeatingLoadMissing = !design.HasDesignValue();

    // Transmission, with each element's Fx kept for its results.
    const TransmissionCoefficients transmission =
        held ? ZoneTransmission(building, zone, parameters, *held) : ZoneTransmission(building, zone, parameters);
    for (const auto& element : zone.GetConstructionElements()) {
        // One entry for each element in list order, so an index fits both lists. Elements that
        // count for another zone are included as well.
        outcome.ElementFx.push_back(ElementFx(*element, parameters.Fx));
        if (element->GetBoundary() == 1 && element->Vertical())
            outcome.FacadeArea += element->Area();
    }

    // Ventilation.
    P0Geometry& geometry = zone.GetGeometry();
    P0ZoneVentilation& vent = zone.GetVentilation();
    // Either the profile or the ventilation data can make the zone residential, and this one flag
    // then governs volume, hygienic air change and usage share.
    const bool residential = profile.Residential || vent.Residential();
    int storeys = geometry.NumberOfStoreys();
    if (storeys <= 0)
        storeys = building.GetGeometryData().NumberOfStoreys();
    const std::vector<BalanceConstantRow>& constants = parameters.BalanceConstants;
    const double volume =
        VentilationVolume(residential, geometry.GrossVolume(), geometry.NetVolume(), storeys, constants);
    const double area = geometry.NetFloorArea();
    // The outdoor air rate per floor area becomes an hourly air change: 4 · 100 m² / 400 m³ = 1. A
    // zone without volume gets 0 instead of a division by zero.
    const double hygienic = residential ? BalanceConstant(constants, "n_hyg_Wohnen")
                                        : (volume > 0 ? profile.OutdoorAirRate * area / volume : 0.0);
    // The zone's own ventilation unit takes precedence; the air-handling unit's rate is used only
    // without one.
    const double mechanical = vent.GetVentilationUnit() ? vent.GetVentilationUnit()->MechanicalAirChange()
                                                        : vent.GetAirHandlingUnit().MechanicalAirChange();
    const double e = WindShieldingE(zone, constants);
    const AirChangeParts air = AirChangePartsOf(N50Of(zone, parameters), e, hygienic, mechanical, vent.HeatRecoveryCredit());
    const double hv = VentilationCoefficient(volume, air.Infiltration + air.Window + air.Mechanical);
    const double tau = TimeConstant(zone.HeatCapacity(), transmission.HT, hv);
    const double thetaI = profile.HeatingSetpoint;
    // With one day type the gains of a non-residential profile, given per usage day, are spread
    // over the year.
    const double usageShare = residential ? 1.0 : std::clamp(profile.UsageDaysPerYear / 365.0, 0.0, 1.0);
    const double qI = (profile.InternalGains + profile.EquipmentGains) * usageShare;

    const double a0 = BalanceConstant(constants, "a_H0"), tau0 = BalanceConstant(constants, "tau_H0");
    // The sky's constants are read once, when the first element toward outside air needs them.
    std::optional<SkyRadiation> skyRadiation;
    const auto sky = [&]() -> const SkyRadiation& {
        if (!skyRadiation)
            skyRadiation = SkyRadiationFrom(constants);
        return *skyRadiation;
    };

    MonthlyBalances& balances = *results.Zone.GetMonthlyBalances();
    double heatingHours = 0;
    // Each window's gains and the irradiance of its element's plane, month by month, for its
    // solar record.
    struct WindowSun {
        std::array<double, MonthCount> Gains{};
        std::array<float, MonthCount> Irradiance{};
    };
    std::map<P0Window*, WindowSun> windowSun;
    // Records are cleared first, because only windows in elements toward outside air are written
    // again below; the others would keep the values of an earlier run.
    for (const auto& element : zone.GetConstructionElements())
        for (const auto& window : element->GetWindows())
            window->GetSolarResults() = {};
    for (int m = 0; m < MonthCount; ++m) {
        const int days = DaysOfMonth[std::size_t(m)];
        MonthInput in;
        in.HT = transmission.HT;
        in.HV = hv;
        in.tau = tau;
        in.a0 = a0;
        in.tau0 = tau0;
        in.thetaI = thetaI;
        in.thetaE = climate.GetTemperature().Month(m);
        in.hours = 24.0 * days;
        in.internalGains = qI * area * days / 1000.0;
        // These gains are monthly totals already, so neither the usage share nor the floor area is
        // applied.
        if (gains)
            in.internalGains += (*gains)[std::size_t(m)];
        // Solar terms of the elements toward outside air and of their windows.
        for (const auto& element : zone.GetConstructionElements()) {
            if (!FacesOutsideAir(*element))
                continue;
            const int orientation = int(std::lround(element->Orientation()));
            const float irradiance = Irradiance(climate, orientation, element->Tilt(), m);
            const P2Construction& c = ConstructionOf(building, *element);
            // A negative value on the element means that it has none of its own, and the
            // construction's applies; 0 is a valid entry. Emissivity works the same way.
            const double absorption = element->Absorption() >= 0 ? element->Absorption() : c.Absorption();
            const double emissivity = element->Emissivity() >= 0 ? element->Emissivity() : c.Emissivity();
            // Surplus radiation to the sky is booked as a sink with positive sign, not as a
            // negative gain, since gains are later reduced by η and losses are not.
            const double q = OpaqueSolarGain(c.Aa(), c.U(), element->Area(), absorption, emissivity, element->Tilt(),
                                             irradiance, sky()) * in.hours / 1000.0;
            (q >= 0 ? in.solarGains : in.solarSinks) += std::abs(q);
            for (const auto& window : element->GetWindows()) {
                const P0WindowType& type = WindowTypeOf(building, *window);
                const double fw = WindowFw(*window, constants);
                // The 1.0 for shading must match the one passed to SetWindowSolarResults after the
                // loop, or the factor derived there would be wrong.
                const double qs = WindowSolarGain(type.FrameFactor(), window->Area(), type.G(), fw, 1.0, window->Fv(),
                                                  irradiance) * in.hours / 1000.0;
                in.solarGains += qs;
                WindowSun& sun = windowSun[window.get()];
                sun.Gains[std::size_t(m)] = qs;
                sun.Irradiance[std::size_t(m)] = irradiance;
            }
        }
        const MonthOutcome out = BalanceMonth(in);
        DayTypeBalance& day = balances.Item(m).GetUsageDay();
        day.SetMonthlyTotals(float(out.QI), float(out.QS), float(out.QSsink), float(out.QV), float(out.QT), float(days));
        day.SetUtilisationFactor(float(out.eta));
        day.SetUtilisationParameter(float(out.a));
        // The day record holds demand per day, while outcome.NetHeating below keeps the month's
        // total.
        day.SetHeatingDemand(DayTypeBalance::PerDay(float(out.Qhb), float(days)));
        day.SetVentilationCoefficient(float(hv));
        day.SetInfiltrationAirChange(float(air.Infiltration));
        // The three coefficients add up to hv, because each is the same volume times one part of
        // the air change.
        day.SetInfiltrationCoefficient(float(VentilationCoefficient(volume, air.Infiltration)));
        day.SetWindowAirChange(float(air.Window));
        day.SetWindowCoefficient(float(VentilationCoefficient(volume, air.Window)));
        day.SetMechanicalCoefficient(float(VentilationCoefficient(volume, air.Mechanical)));
        // A month counts with all its hours or not at all: any demand in a 31-day month adds 744
        // hours.
        day.SetHeatingHours(out.Qhb > 0 ? float(in.hours) : 0.0f);
        day.SetInsideTemperature(float(thetaI));
        balances.Item(m).GetNonUsageDay().SetInsideTemperature(float(thetaI));
        outcome.NetHeating[std::size_t(m)] = out.Qhb;
        outcome.UsageDays[std::size_t(m)] = float(days);
        if (out.Qhb > 0)
            heatingHours += in.hours;
    }
    balances.SetHeatingHoursPerYear(float(heatingHours));
    // This balance takes the windows unshaded (F_S = 1) with g_eff = g⊥ · F_W.
    for (auto& [window, sun] : windowSun)
        SetWindowSolarResults(*window, WindowTypeOf(building, *window).FrameFactor(), WindowFw(*window, constants), 1.0,
                              sun.Gains, sun.Irradiance);
    results.Zone.GetTransmission().SetHT(float(transmission.HT));
    results.Zone.GetTransmission().SetHWB(float(transmission.HWB));
    // The load is stored in kW and only when the climate has a design temperature; otherwise the
    // field stays untouched and the flag tells the caller. With 150 and 50 W/K, 20 °C inside and
    // -12 °C outside it is 6.4 kW.
    if (!outcome.HeatingLoadMissing)
        results.Zone.GetHeatingLoad().SetLoad1(
            float(HeatingLoad(transmission.HT, hv, thetaI, design.DesignValue()) / 1000.0));
    return outcome;
}

}  // namespace k18599
