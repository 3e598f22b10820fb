/*
 * Turns the building into the numeric model of the day balances and writes their outcome back to
 * the zones. BuildDayBalanceModel first collects the zones with their positions, then walks their
 * elements and books each transmission as a loss to outside, a ground flow, a link between two
 * modelled zones, or not at all. CalculateDayBalanceZones adds the service gains, runs the
 * balances and fills the results and the element factors Fx. Both halves find zones and elements
 * by position, so neither the zones nor their element lists may change between building a run and
 * evaluating it.
 */
#include "kernel/ZoneBalance.h"

#include "kernel/Events.h"

#include <array>
#include <algorithm>
#include <cstring>
#include <optional>

namespace k18599 {

namespace {

// An element's own U·A and that of its windows, W/K; construction: the element's.
double UAOf(const DIN18599Building& building, P2ConstructionElement& element,
            const P2Construction** construction = nullptr)
{
    const P2Construction& c = ConstructionOf(building, element);
    if (construction)
        *construction = &c;
    // Window areas are added without being deducted from the element, so Area() has to be the
    // opaque part alone. 20 m² at U 0.25 with a 2 m² window at U 1.3 give 5 + 2.6 = 7.6 W/K.
    double ua = c.U() * element.Area();
    for (const auto& window : element.GetWindows())
        ua += WindowTypeOf(building, *window).U() * window->Area();
    return ua;
}

// Finds the table row for the element's case, B' and thermal resistance, and throws when there is
// none or its heating factor is NaN. Callers may therefore use FxHeating unchecked, but FxCooling
// can still be NaN.
const FxRow& TableRow(P2ConstructionElement& element, const std::vector<FxRow>& table)
{
    const P2TemperatureCorrectionFactor& fx = element.GetTemperatureCorrection();
    const FxRow* row = FindFxRow(table, fx.FxCase(), fx.BPrime(), fx.ThermalResistance());
    if (!row || std::isnan(row->FxHeating))
        throw KernelError("Für das Bauteil \"" + (element.Name().empty() ? element.ID() : element.Name()) +
                          "\" ist kein Temperatur-Korrekturfaktor Fx vorhanden (Fall " +
                          std::to_string(fx.FxCase()) + ").");
    return *row;
}

// Refuses to go on without soil values. The negated comparisons catch NaN as well as zero and
// negative numbers, which a plain "<= 0" would let through as NaN.
GroundProperties SoilOf(const DIN18599Building& building)
{
    const DIN13370GroundProperties& g = building.GetGroundProperties();
    if (!(g.Lambda() > 0) || !(g.Rho() > 0))
        throw KernelError("Für die Wärmeübertragung an das Erdreich fehlen die Bodenkennwerte (Wärmeleitfähigkeit "
                          "und Wärmekapazität des Erdreichs).");
    return {g.Lambda(), g.Rho() * 1000.0};
}

// Collects the input of a slab on ground from the zone's ground data and the element. GroundFlowOf
// also uses it for a basement floor and then replaces the fields that differ there.
SlabInput SlabOf(P0Zone& zone, P2ConstructionElement& element)
{
    DIN13370DataZone& g = zone.GetGroundData();
    SlabInput s;
    s.Area = element.Area();
    // Three states are kept apart: 0 when the zone declares that it has no perimeter, the length
    // when one is entered, and NaN when it is simply not known.
    s.Perimeter = g.NoFloorToGroundPerimeter() ? 0.0 : (g.PFloorToGround() > 0 ? g.PFloorToGround() : NAN);
    s.BPrimeGiven = element.GetTemperatureCorrection().BPrime();
    s.WallThickness = g.WFloorToGround();
    s.FloorResistance = element.GetTemperatureCorrection().ThermalResistance();
    // Kind 1 is vertical edge insulation and takes the Vert figures; every other kind takes the
    // Horz ones. Without edge insulation the Edge part keeps its initial values.
    if (g.EdgeInsulation()) {
        s.Edge.Present = true;
        s.Edge.Vertical = g.EdgeInsulationKind() == 1;
        s.Edge.Width = s.Edge.Vertical ? g.DVert() : g.DHorz();
        s.Edge.Thickness = s.Edge.Vertical ? g.BVert() : g.BHorz();
        s.Edge.Resistance = s.Edge.Vertical ? g.RVert() : g.RHorz();
    }
    return s;
}

// The Fx table's cases of the ground elements that are not a slab on ground.
constexpr int32_t BasementFloorCase = 8;
constexpr int32_t BasementWallCase = 9;
constexpr int32_t ElevatedFloorCase = 16;

// What an element toward the ground loses: to the ground at its monthly temperature, or (an
// elevated floor) to outside air.
struct GroundFlow {
    // Test this first: on most paths that set it, H and Theta are left at zero.
    bool NoFlow = false;
    // Decides where the caller books H: in the zone's outside conductance when true, else as a
    // ground flow with the temperatures in Theta.
    bool ToOutside = false;
    double H = 0;
    std::array<double, MonthCount> Theta{};
};

// Chooses among three calculations by the element's Fx case: elevated floor, basement floor or
// wall, and slab on ground for everything else. H is the conductance of this element alone, while
// Theta may depend on other elements of the zone. Throws KernelError when the soil values are
// missing, or the perimeter of a basement that has walls but no floor.
GroundFlow GroundFlowOf(const DIN18599Building& building, P0Zone& zone, P2ConstructionElement& element,
                        const MethodParameters& parameters, const std::array<double, MonthCount>& thetaE)
{
    // Read before the cases part, so an elevated floor needs valid soil values too.
    const GroundProperties soil = SoilOf(building);
    DIN13370DataZone& g = zone.GetGroundData();
    const P2TemperatureCorrectionFactor& fx = element.GetTemperatureCorrection();
    GroundFlow flow;
    // Same three states as in SlabOf: 0 for a declared absence, the length itself, NaN for not
    // entered. The basement branch below relies on telling 0 from NaN.
    const auto perimeter = [](bool none, double p) { return none ? 0.0 : (p > 0 ? p : NAN); };
    if (fx.FxCase() == ElevatedFloorCase) {
        const DIN13370GroundProperties& site = building.GetGroundProperties();
        ElevatedFloorInput in;
        in.Area = element.Area();
        in.Perimeter = perimeter(g.NoElevatedFloorPerimeter(), g.PElevatedFloor());
        in.BPrimeGiven = fx.BPrime();
        in.WallThickness = g.WElevatedFloor();
        in.FloorU = ConstructionOf(building, element).U();
        in.BottomResistance = g.RElevatedFloor();
        in.WallU = g.UElevatedFloor();
        in.Height = g.HElevatedFloor();
        in.OpeningsPerPerimeter = g.EElevatedFloor();
        in.WindSpeed = site.V();
        // The wind shielding and the ventilation coefficient are looked up only when there are
        // openings, so a closed floor does not depend on these constants.
        if (in.OpeningsPerPerimeter > 0) {
            in.WindShielding = WindShieldingFactor(parameters.BalanceConstants, site.Location());
            in.VentilationCoefficient = BalanceConstant(parameters.BalanceConstants, "c_Unterlueftung");
        }
        const ElevatedFloorOutcome o = CalculateElevatedFloorDIN13370(in, soil);
        flow.NoFlow = o.NoFlow;
        flow.ToOutside = true;
        flow.H = o.H;
        // The floor loses to outside air, so its monthly temperatures are simply those of the
        // outside air.
        flow.Theta = thetaE;
        return flow;
    }
    SlabOutcome periodic;
    if (fx.FxCase() == BasementFloorCase || fx.FxCase() == BasementWallCase) {
        // The basement: its floor and the walls toward the ground of the same zone.
        BasementInput in;
        // A floor element is calculated with itself as the floor. For a wall the loop below takes
        // the first basement floor it meets in the zone, and adds up the area of all the zone's
        // basement walls in either case.
        P2ConstructionElement* floor = fx.FxCase() == BasementFloorCase ? &element : nullptr;
        for (const auto& e : zone.GetConstructionElements()) {
            const int32_t c = e->GetTemperatureCorrection().FxCase();
            if (e->GetBoundary() != 3)
                continue;
            if (c == BasementWallCase)
                in.WallArea += e->Area();
            else if (c == BasementFloorCase && !floor)
                floor = e.get();
        }
        if (!floor) {
            // Walls toward the ground without a basement floor (a building on a slope): z from the
            // basement's perimeter, the wall's own thickness for both, the ground at its mean.
            const double p = perimeter(g.NoBasementPerimeter(), g.PBasement());
            // Exactly 0 means the zone declares no basement perimeter, so nothing flows. A
            // perimeter not entered is NaN, fails this comparison and reaches the error below.
            if (p == 0) {
                flow.NoFlow = true;
                return flow;
            }
            if (!(p > 0))
                throw KernelError("Für die Kellerwand \"" + (element.Name().empty() ? element.ID() : element.Name()) +
                                  "\" ohne Keller-Bodenplatte in ihrer Zone fehlt der Umfang des Kellergeschosses.");
            const double u = ConstructionOf(building, element).U();
            // The thickness of soil with the same U-value as the wall: Lambda 2 and U 0.5 give 4
            // m. A U of 0 gives 0 instead of a division by zero.
            const double dw = u > 0 ? soil.Lambda / u : 0.0;
            // Wall area over perimeter is the mean depth below ground: 100 m² of wall around 40 m
            // give 2.5 m.
            flow.H = element.Area() * BasementWallU(soil.Lambda, in.WallArea / p, dw, dw);
            SlabOutcome mean;
            mean.NoFlow = true;
            for (int mo = 0; mo < MonthCount; ++mo)
                flow.Theta[std::size_t(mo)] = GroundTemperature(mean, thetaE, mo);
            return flow;
        }
        in.Floor = SlabOf(zone, *floor);
        // These replacements must follow SlabOf, which has filled in the perimeter, wall thickness
        // and edge insulation of a slab on ground. A basement has its own perimeter and wall
        // thickness and takes no edge insulation.
        in.Floor.Perimeter = perimeter(g.NoBasementPerimeter(), g.PBasement());
        in.Floor.WallThickness = g.WBasement();
        in.Floor.Edge = {};
        const BasementOutcome o = CalculateBasementDIN13370(in, soil);
        if (o.NoFlow) {
            flow.NoFlow = true;
            return flow;
        }
        // A copy, because the loop adds the basement walls to its Hg. The sum only serves the
        // ground temperature; used as flow.H it would count the walls again for each element of
        // the basement.
        periodic = o.Periodic;
        // Floor and walls share one ground temperature, from the H_g of both.
        for (const auto& e : zone.GetConstructionElements())
            if (e->GetBoundary() == 3 && e->GetTemperatureCorrection().FxCase() == BasementWallCase)
                periodic.Hg += e->Area() * BasementWallUOf(o, soil.Lambda, ConstructionOf(building, *e).U());
        // Compared by address: the element the calculation used as its floor gets the floor's
        // conductance, any other its own area times the basement wall's U-value.
        flow.H = &element == floor ? o.FloorH
                                   : element.Area() * BasementWallUOf(o, soil.Lambda, ConstructionOf(building, element).U());
    } else {
        periodic = CalculateHeatTransferToGroundDIN13370(SlabOf(zone, element), soil);
        if (periodic.NoFlow) {
            flow.NoFlow = true;
            return flow;
        }
        // For a slab on ground the whole H_g belongs to the one element, so the same figure serves
        // as its conductance and for the temperatures.
        flow.H = periodic.Hg;
    }
    for (int mo = 0; mo < MonthCount; ++mo)
        flow.Theta[std::size_t(mo)] = GroundTemperature(periodic, thetaE, mo);
    return flow;
}

// The orientation in whole degrees, 89.6 becoming 90. A horizontal element faces no direction, so
// at a tilt of 0 or less the stored orientation is ignored and the code is 0.
int32_t OrientationCode(const P2ConstructionElement& element)
{
    return element.Tilt() <= 0 ? 0 : int32_t(std::lround(element.Orientation()));
}

// F_F·A·g_eff·F_S·F_V of a window in a month and balance: its solar gain per W/m² on its plane.
double WindowAperture(const DIN18599Building& building, const MethodParameters& parameters, P0Window& window,
                      int32_t orientation, int32_t kind, bool cooling, int month)
{
    // Reads everything anew on each call, which suits the few windows between zones.
    // TWindowApertures repeats the formula with stored values, so a change to one has to be made
    // in the other.
    const P0WindowType& type = WindowTypeOf(building, window);
    const double fw = WindowFw(window, parameters.BalanceConstants);
    // Stays 0 when the window's ID leads to no sun protection.
    int32_t control = 0;
    if (const P0SunProtection* p = building.GetSunProtection(window.SunProtectionID()))
        control = p->SolarProtectionControl();
    // Only movable protection is closed for part of the time, so only there does the share depend
    // on control, orientation, balance and month.
    const double share = SolarProtectionKind(kind) == SolarProtectionKind::Movable
                             ? SunProtectionShare(parameters.SunProtection, control, orientation, cooling, month)
                             : 0.0;
    const double g = EffectiveG(kind, type.G(), fw, window.GTot(), share);
    const double fs = WindowShading(window, orientation, parameters.Shading, cooling);
    // A frame factor of 0.7, 2 m², g 0.5, shading 0.9 and F_V 1 give 0.63 m²; at 100 W/m² that is
    // a gain of 63 W.
    return type.FrameFactor() * window.Area() * g * fs * window.Fv();
}

// WindowAperture of the windows of one element over the months: what does not change with the
// month (window type, F_w, the sun protection's control, the shading factor of each balance) is
// read at its first use, in the order WindowAperture reads it, and kept for the other months.
class TWindowApertures {
public:
    // Made for one element, whose orientation holds for all its windows. Building and parameters
    // are kept by reference and must outlive the object.
    TWindowApertures(const DIN18599Building& building, const MethodParameters& parameters, int32_t orientation)
        : m_building(building), m_parameters(parameters), m_orientation(orientation)
    {
    }
    // The index is the only key of the stored values, and the window passed is not compared with
    // the one stored. The caller must therefore use the same index for the same window in every
    // month and both balances.
    double Of(std::size_t index, P0Window& window, int32_t kind, bool cooling, int month)
    {
        // Grows on demand, before the reference below is taken, since a resize may move the
        // entries.
        if (index >= m_windows.size())
            m_windows.resize(index + 1);
        Fixed& f = m_windows[index];
        // A null Type marks an entry not yet read; once set, F_w and the control are taken as read
        // too, even if the control stayed 0.
        if (!f.Type) {
            f.Type = &WindowTypeOf(m_building, window);
            f.Fw = WindowFw(window, m_parameters.BalanceConstants);
            if (const P0SunProtection* p = m_building.GetSunProtection(window.SunProtectionID()))
                f.Control = p->SolarProtectionControl();
        }
        const double share = SolarProtectionKind(kind) == SolarProtectionKind::Movable
                                 ? SunProtectionShare(m_parameters.SunProtection, f.Control, m_orientation, cooling, month)
                                 : 0.0;
        const double g = EffectiveG(kind, f.Type->G(), f.Fw, window.GTot(), share);
        // Slot 0 is the heating balance and slot 1 the cooling balance, each filled at its first
        // use. Being optional, a shading factor of 0 counts as read and is not looked up again.
        std::optional<double>& fs = f.Fs[cooling ? 1 : 0];
        if (!fs)
            fs = WindowShading(window, m_orientation, m_parameters.Shading, cooling);
        return f.Type->FrameFactor() * window.Area() * g * *fs * window.Fv();
    }

private:
    struct Fixed {
        const P0WindowType* Type = nullptr;
        double Fw = 0;
        int32_t Control = 0;
        // Separate for the two balances because the shading of an obstructed window differs
        // between heating and cooling.
        std::array<std::optional<double>, 2> Fs;
    };
    const DIN18599Building& m_building;
    const MethodParameters& m_parameters;
    const int32_t m_orientation;
    std::vector<Fixed> m_windows;
};

// The irradiance of the climate on a plane over the months. Elements share a few planes, so
// each plane's months are read from the climate once.
class TIrradiances {
public:
    explicit TIrradiances(const CoP10ClimaticZone& climate) : m_climate(climate) {}
    // The reference stays valid while the object lives, as std::map does not move its entries when
    // others are added. The caller can hold it across further calls.
    const std::array<float, MonthCount>& Of(const P2ConstructionElement& element)
    {
        // Rounded before it becomes part of the key, so 89.6° and 90.2° share the plane at 90° if
        // their tilts are equal.
        const int orientation = int(std::lround(element.Orientation()));
        const float tilt = element.Tilt();
        // The tilt enters the key as its bit pattern. Integers always have a strict order, which a
        // NaN tilt would break in a map ordered by float; in return only bitwise equal tilts share
        // a plane.
        std::uint32_t bits = 0;
        static_assert(sizeof bits == sizeof tilt);
        std::memcpy(&bits, &tilt, sizeof bits);
        // Inserts an empty plane only when the key is new; added is then true and the months are
        // read from the climate just this once.
        const auto [it, added] = m_planes.try_emplace({orientation, bits});
        if (added)
            for (int mo = 0; mo < MonthCount; ++mo)
                it->second[std::size_t(mo)] = Irradiance(m_climate, orientation, tilt, mo);
        return it->second;
    }

private:
    const CoP10ClimaticZone& m_climate;
    std::map<std::pair<int, std::uint32_t>, std::array<float, MonthCount>> m_planes;
};

// A glazed unconditioned zone (sunspace, double-skin facade) passes sun to the inner windows
// between it and a conditioned zone: I·F_F,u·g_u through its own glazing, then the inner
// window's F_F·A·g_eff·F_S·F_V. What reaches the conditioned zone is taken from its gains.
void AddSunspaceTransfer(const DIN18599Building& building, TIrradiances& irradiances,
                         const MethodParameters& parameters, DayBalanceRun& run, P2ConstructionElement& element,
                         std::size_t a, std::size_t b)
{
    BalanceBuilding& m = run.Model;
    // Sorts the pair so that inner is the conditioned zone, whichever of the two lists the
    // element. If both or neither are conditioned, the next test ends the transfer.
    std::size_t inner = a, space = b;
    if (!m.Zones[inner].Conditioned)
        std::swap(inner, space);
    if (!m.Zones[inner].Conditioned || m.Zones[space].Conditioned)
        return;
    // Other kinds of unconditioned zone pass no sun on.
    const int32_t type = run.Zones[space]->UnconditionedType();
    if (type != 1 && type != 2)
        return;
    const int32_t orientation = OrientationCode(element);
    for (const auto& window : element.GetWindows()) {
        const double ffu = window->SunspaceFrameFactor(), gu = window->SunspaceG();
        // Written as a negation so that a NaN factor skips the window just as 0 does.
        if (!(ffu > 0) || !(gu > 0))
            continue;
        const std::array<float, MonthCount>& plane = irradiances.Of(element);
        for (int mo = 0; mo < MonthCount; ++mo) {
            const double irradiance = plane[std::size_t(mo)];
            for (int bal = 0; bal < 2; ++bal) {
                // At 100 W/m² with an outer frame factor of 0.8 and g of 0.6, 48 W/m² reach the
                // inner window; with an aperture of 0.63 m² that is 30.24 W. The window's own
                // protection counts here, and the two balances may differ.
                const double q = irradiance * ffu * gu *
                                 WindowAperture(building, parameters, *window, orientation, window->SolarProtection(),
                                                bal == 1, mo);
                m.Zones[inner].SolarSources[std::size_t(bal)][std::size_t(mo)] += q;
                // The gain is moved, not created: what the inner zone receives leaves the space's
                // sources, so the sum over both zones stays the same. The space's own windows are
                // booked separately and may come before or after.
                m.Zones[space].SolarSources[std::size_t(bal)][std::size_t(mo)] -= q;
            }
        }
    }
}

}  // namespace

// Modes 1 to 3 take a constant per m² of net floor area: a constant of 50 and 100 m² give 5000. In
// any other mode the zone's own figure is returned as it is, already for the whole zone.
double ZoneHeatCapacity(const P0Zone& zone, const std::vector<BalanceConstantRow>& rows)
{
    const char* key = nullptr;
    switch (zone.CWMode()) {
    case 1: key = "C_wirk_leicht"; break;
    case 2: key = "C_wirk_mittel"; break;
    case 3: key = "C_wirk_schwer"; break;
    default: return zone.HeatCapacity();
    }
    // The cast is needed to call GetGeometry on a const zone; the geometry is only read.
    return BalanceConstant(rows, key) * const_cast<P0Zone&>(zone).GetGeometry().NetFloorArea();
}

double WindowShading(P0Window& window, int32_t orientation, const std::vector<ShadingRow>& rows, bool cooling)
{
    if (const CoP0Obstruction* o = window.Obstruction())
        return ShadingFactor(rows, orientation, {o->GammaLV(), o->GammaHA(), o->GammaLeft(), o->GammaRight()}, cooling);
    P2ConstructionElement* element = window.Element();
    // A window that belongs to no element has nothing to be shaded by.
    if (!element)
        return 1.0;
    return double(element->GetShading().GetPart1().Factor()) * element->GetShading().GetPart2().Factor();
}

// True for conditioned zones with neither residential ventilation nor a residential profile. The
// profile is looked up last, so unconditioned zones need none. They get false here, yet
// BuildDayBalanceModel includes them as neighbours.
bool UsesDayBalances(const DIN18599Building& building, P0Zone& zone, const MethodParameters& parameters)
{
    if (!zone.Conditioned() || zone.GetVentilation().Residential())
        return false;
    return !ProfileOf(building, zone, parameters).Residential;
}

// Works in two passes, because an element can only be booked once the positions of both its zones
// are known. Besides the model it fills the per-element lists that the evaluation needs for Fx. It
// also overwrites the solar results of the windows in the modelled zones, so it is not a pure read
// of the building.
DayBalanceRun BuildDayBalanceModel(DIN18599Building& building, const CoP10ClimaticZone& climate,
                                   const MethodParameters& parameters, bool setbackByLaw)
{
    DayBalanceRun run;
    BalanceBuilding& m = run.Model;
    m.Constants = BalanceConstantsFrom(parameters.BalanceConstants);
    for (int i = 0; i < MonthCount; ++i)
        m.ThetaE[std::size_t(i)] = climate.GetTemperature().Month(i);
    // Without a design value the temperature keeps its initial value; the evaluation takes NaN as
    // the sign that the heating load cannot be given.
    if (climate.GetDimensioningParameterA().HasDesignValue())
        m.DesignTemperature = climate.GetDimensioningParameterA().DesignValue();

    // Maps a zone's ID to its position, which is the same in run.Zones, in the model's zones and
    // in the lists sized below.
    std::map<std::string, std::size_t>& index = run.Index;
    for (const auto& zone : building.GetZones()) {
        // A zone left out here or by the next test has no index entry, so elements toward it find
        // no other zone further down.
        if (zone->GetConstructionElements().Count() == 0)
            continue;
        if (zone->Conditioned() && !UsesDayBalances(building, *zone, parameters))
            continue;
        // Taken before the push_back, so the size is the position the zone is about to get. From
        // here to the end of the loop body nothing may skip, or run.Zones and the model's zones
        // would fall out of step.
        index[zone->ID()] = run.Zones.size();
        run.Zones.push_back(zone.get());
        BalanceZone z;
        z.ID = zone->ID();
        z.Conditioned = zone->Conditioned();
        P0Geometry& geometry = zone->GetGeometry();
        P0ZoneVentilation& vent = zone->GetVentilation();
        const double volume = geometry.NetVolume();
        const double n50 = N50Of(*zone, parameters);
        const double e = WindShieldingE(*zone, parameters.BalanceConstants);
        if (z.Conditioned) {
            const UsageProfileRow profile = ProfileOf(building, *zone, parameters);
            z.Area = geometry.NetFloorArea();
            z.Volume = volume;
            z.Capacity = ZoneHeatCapacity(*zone, parameters.BalanceConstants);
            // The alternative low heating of some profiles holds the zone at a set point of its own.
            z.HeatingSetpoint = zone->GetBoundaryConditions().AlternativeLowHeating()
                                    ? BalanceConstant(parameters.BalanceConstants, "theta_h_alternativ")
                                    : profile.HeatingSetpoint;
            z.CoolingSetpoint = profile.CoolingSetpoint;
            z.SetbackLimit = profile.SetbackLimit;
            // With the setback by law both the use and the non-use time run in setback mode,
            // whatever the zone itself has set.
            z.ModeOpTime = setbackByLaw ? int32_t(OperationMode::Setback) : zone->ModeOpTime();
            z.ModeNonOpTime = setbackByLaw ? int32_t(OperationMode::Setback) : zone->ModeNonOpTime();
            z.CoolingOff = zone->CoolingOff();
            z.AnnualUsageDays = profile.UsageDaysPerYear;
            z.HeatingHours = PeriodHours(profile.HeatingStart, profile.HeatingEnd);
            z.InternalGains = profile.InternalGains + profile.EquipmentGains;
            AirChangeInput& air = z.Air;
            air.N50 = n50;
            air.E = e;
            air.F = WindShieldingF(*zone, parameters.BalanceConstants);
            air.OutdoorAirRate = profile.OutdoorAirRate;
            air.Area = z.Area;
            air.Volume = volume;
            air.UsageStart = profile.UsageStart;
            air.UsageEnd = profile.UsageEnd;
            air.VentilationStart = profile.VentilationStart;
            air.VentilationEnd = profile.VentilationEnd;
            const AirHandlingUnit& ahu = vent.GetAirHandlingUnit();
            // The zone's ventilation unit, where it has one, comes before the air-handling unit as
            // the source of the mechanical air change.
            double mechanical = vent.GetVentilationUnit() ? vent.GetVentilationUnit()->MechanicalAirChange()
                                                          : ahu.MechanicalAirChange();
            if (volume > 0) {
                // Without a given air change the supply flow stands in: 600 m³/h into 300 m³ are 2
                // changes an hour. The test on the volume keeps these divisions from running on 0,
                // and supply and exhaust then keep their initial values.
                if (!(mechanical > 0))
                    mechanical = ahu.SupplyFlow() / volume;
                air.Supply = ahu.SupplyFlow() / volume;
                air.Exhaust = ahu.ExhaustFlow() / volume;
            }
            // The order of the arguments matters: std::max returns its first one when the
            // comparison fails, so a NaN air change becomes 0 as negative ones do.
            air.Mechanical = std::max(0.0, mechanical);
            air.WindowMinimum = m.Constants.WindowAirMinimum;
        } else {
            // The air of an unconditioned zone: infiltration and the minimum window airing.
            const double hv = 0.34 * volume * (n50 * e + m.Constants.WindowAirMinimum);
            // The same for heating and cooling. 0.34 Wh/(m³K) is the heat capacity of air: 200 m³
            // with n50 4, e 0.07 and a minimum airing of 0.1 give 0.34 · 200 · 0.38 = 25.84 W/K.
            // Transmission is added to it in the second pass.
            z.Outside = {hv, hv};
        }
        m.Zones.push_back(std::move(z));
    }
    // The per-zone lists below stay empty in this case, and the evaluation returns before it
    // touches them.
    if (run.Zones.empty())
        return run;

    std::array<double, MonthCount> thetaE = m.ThetaE;
    std::optional<SkyRadiation> sky;  // read when the first element toward outside air needs it
    TIrradiances irradiances(climate);
    // From here on the lists have one entry per modelled zone, also for unconditioned ones, whose
    // entries keep the positions aligned.
    run.HeatingBridges.assign(run.Zones.size(), 0.0);
    run.ElementUA.resize(run.Zones.size());
    run.ElementGroundH.resize(run.Zones.size());
    for (std::size_t i = 0; i < run.Zones.size(); ++i) {
        P0Zone& zone = *run.Zones[i];
        std::vector<double>& elementUA = run.ElementUA[i];
        std::vector<std::optional<double>>& elementGround = run.ElementGroundH[i];
        elementUA.reserve(std::size_t(zone.GetConstructionElements().Count()));
        // An empty entry means that no ground flow was booked for the element, which the
        // evaluation keeps apart from a conductance that was calculated.
        elementGround.assign(std::size_t(zone.GetConstructionElements().Count()), std::nullopt);
        std::size_t e = 0;
        // Cleared up front because only windows in elements toward outside air get new results
        // below. The others would otherwise go on showing those of an earlier calculation.
        for (const auto& element : zone.GetConstructionElements())
            for (const auto& window : element->GetWindows())
                window->GetSolarResults() = {};
        // The zone's own thermal bridges, on top of those of its elements, go undiminished to
        // outside air in both balances. Unconditioned zones get none.
        if (m.Zones[i].Conditioned) {
            const double own = ZoneThermalBridges(zone);
            m.Zones[i].Outside[0] += own;
            m.Zones[i].Outside[1] += own;
            // Keeps the heating side of the bridges apart, as the evaluation reports it as HWB
            // while Outside mixes it with the other losses.
            run.HeatingBridges[i] += own;
        }
        for (const auto& element : zone.GetConstructionElements()) {
            const int32_t boundary = element->GetBoundary();
            const P2TemperatureCorrectionFactor& fx = element->GetTemperatureCorrection();
            const P2Construction* construction = nullptr;
            const double ua = UAOf(building, *element, &construction);
            // Stored before any of the branches can skip the element, as is the step of e below.
            // Each element thus has its entry, and the evaluation can count along.
            elementUA.push_back(ua);
            const std::size_t position = e++;
            // The other zone of an element between zones, when it is in the model.
            int other = -1;
            // The zone's own ID is passed over, since an element may name both its sides. If the
            // neighbour is not in the model, other stays -1.
            if (boundary == 0 || boundary == 2 || boundary == 4)
                for (const std::string& id : {element->BoundaryZoneA(), element->BoundaryZoneB()})
                    if (!id.empty() && id != zone.ID()) {
                        const auto it = index.find(id);
                        if (it != index.end())
                            other = int(it->second);
                    }
            const bool conditioned = m.Zones[i].Conditioned;
            const bool between = boundary == 0 || boundary == 2 || boundary == 4;
            // The way the model takes the element. An unconditioned zone's element toward a zone
            // balanced in one day type is counted by that zone through its Fx; unconditioned
            // zones always lose to the ground by the slab method, as a table factor belongs to a
            // conditioned interior; what is left goes through the table's Fx on the conditioned
            // side.
            const bool noFlow = boundary == 5 || (boundary == 0 && other < 0);
            const bool countedElsewhere = !conditioned && between && other < 0;
            // An element with boundary 1 that does not face outside air fails this test and goes
            // on to the table's Fx.
            const bool outsideAir = boundary == 1 && FacesOutsideAir(*element);
            const bool slab = boundary == 3 && (!fx.FxFromTable() || !conditioned);
            const bool link = between && other >= 0 && !fx.FxFromTable();
            int tableSide = -1;
            // Only what no other way has claimed gets a table side, the position of the zone that
            // bears the loss. An unconditioned zone's element toward a conditioned one is charged
            // to that neighbour; between two unconditioned zones the side stays -1 and nothing is
            // booked.
            if (!noFlow && !countedElsewhere && !outsideAir && !slab && !link) {
                if (conditioned)
                    tableSide = int(i);
                else if (other >= 0 && m.Zones[std::size_t(other)].Conditioned)
                    tableSide = other;
            }
            // TableRow throws when the row is missing, so it is asked only for elements that use
            // it. The others keep a factor of 1.
            const FxRow* row = tableSide >= 0 ? &TableRow(*element, parameters.Fx) : nullptr;
            const double fxHeating = row ? row->FxHeating : 1.0;
            // The cooling column counts only if the element asks for it and it holds a number.
            // With 0.5 for heating and NaN for cooling both balances use 0.5.
            const double fxCooling =
                row ? (fx.FxFromTableCooling() && !std::isnan(row->FxCooling) ? row->FxCooling : row->FxHeating)
                    : 1.0;
            // Thermal bridges go to outside air on the conditioned side, weighted by the Fx the
            // element's transmission takes.
            if (boundary >= 1 && boundary <= 3) {
                // The bridges are charged to the zone that lists the element, unless that one is
                // unconditioned and the modelled neighbour is conditioned. This comes before the
                // branches below so that elements of every way with boundary 1 to 3 get their
                // bridges.
                int side = int(i);
                if (!conditioned && other >= 0 && m.Zones[std::size_t(other)].Conditioned)
                    side = other;
                BalanceZone& z = m.Zones[std::size_t(side)];
                const double heating = ElementThermalBridges(*element, fxHeating, parameters.BalanceConstants);
                z.Outside[0] += heating;
                z.Outside[1] += ElementThermalBridges(*element, fxCooling, parameters.BalanceConstants);
                run.HeatingBridges[std::size_t(side)] += heating;
            }
            if (noFlow)
                continue;
            // Must precede the link and table branches, which end the pass: the sun through inner
            // windows comes on top of the element's transmission and does not replace it.
            if (between && other >= 0 && element->GetWindows().Count() > 0)
                AddSunspaceTransfer(building, irradiances, parameters, run, *element, i, std::size_t(other));
            if (countedElsewhere)
                continue;
            if (outsideAir) {
                BalanceZone& z = m.Zones[i];
                z.Outside[0] += ua;
                z.Outside[1] += ua;
                const int32_t orientation = OrientationCode(*element);
                const P2Construction& c = *construction;
                // A negative value on the element means that it has none of its own; the
                // construction's then applies. The emissivity works the same way, and 0 counts as
                // a given value in both.
                const double absorption = element->Absorption() >= 0 ? element->Absorption() : c.Absorption();
                const double emissivity = element->Emissivity() >= 0 ? element->Emissivity() : c.Emissivity();
                if (!sky)
                    sky = SkyRadiationFrom(parameters.BalanceConstants);
                // Lives for this element only, as the window indices below start again at 0 with
                // the next one.
                TWindowApertures apertures(building, parameters, orientation);
                const std::array<float, MonthCount>& plane = irradiances.Of(*element);
                // Each window's gains of the heating balance (kWh a month), for its solar record.
                std::vector<std::array<double, MonthCount>> windowGains(std::size_t(element->GetWindows().Count()));
                for (int mo = 0; mo < MonthCount; ++mo) {
                    const double irradiance = plane[std::size_t(mo)];
                    const double q = OpaqueSolarGain(c.Aa(), c.U(), element->Area(), absorption, emissivity,
                                                     element->Tilt(), irradiance, *sky);
                    for (int bal = 0; bal < 2; ++bal) {
                        // An opaque surface can radiate more to the sky than it receives. Such a
                        // month counts as a sink with its sign turned: q = -12 raises the sink by
                        // 12, so both sums stay positive quantities.
                        if (q >= 0)
                            z.SolarSources[std::size_t(bal)][std::size_t(mo)] += q;
                        else
                            z.SolarSinks[std::size_t(bal)][std::size_t(mo)] -= q;
                    }
                    // Restarted each month so that a window has the same index every time, as
                    // TWindowApertures requires and windowGains expects.
                    std::size_t w = 0;
                    for (const auto& window : element->GetWindows()) {
                        // The window's sun protection is taken into account only in conditioned
                        // zones; others pass kind 0.
                        const int32_t kind = z.Conditioned ? window->SolarProtection() : 0;
                        for (int bal = 0; bal < 2; ++bal) {
                            const double q = apertures.Of(w, *window, kind, bal == 1, mo) * irradiance;
                            z.SolarSources[std::size_t(bal)][std::size_t(mo)] += q;
                            // From mean watts to kWh of the month: 50 W over 31 days are 50 · 24 ·
                            // 31 / 1000 = 37.2 kWh. Only the heating balance is kept.
                            if (bal == 0)
                                windowGains[w][std::size_t(mo)] = q * 24.0 * DaysOfMonth[std::size_t(mo)] / 1000.0;
                        }
                        ++w;
                    }
                }
                // Counts the windows again in the order of the loop above, so each gets its own
                // gains. The shading passed along is that of the heating balance, like the gains.
                std::size_t w = 0;
                for (const auto& window : element->GetWindows())
                    SetWindowSolarResults(*window, WindowTypeOf(building, *window).FrameFactor(),
                                          WindowFw(*window, parameters.BalanceConstants),
                                          WindowShading(*window, orientation, parameters.Shading, false),
                                          windowGains[w++], plane);
                continue;
            }
            if (slab) {
                const GroundFlow flow = GroundFlowOf(building, zone, *element, parameters, thetaE);
                // The element's ground entry stays empty, which later gives it an Fx of 0.
                if (flow.NoFlow)
                    continue;
                // Kept for an elevated floor too, although it loses to outside air, because its Fx
                // is also formed from H over U·A.
                elementGround[position] = flow.H;
                if (flow.ToOutside) {
                    m.Zones[i].Outside[0] += flow.H;
                    m.Zones[i].Outside[1] += flow.H;
                } else {
                    // Each element keeps its own monthly temperatures, so conductances of
                    // different elements are not merged here.
                    m.Zones[i].Grounds.push_back({flow.H, flow.Theta});
                }
                continue;
            }
            if (link) {
                // The zone listing the element comes first and its neighbour second, whichever is
                // conditioned; readers of the links have to check both sides. The U·A goes in
                // without a factor, since the balance works out the neighbour's temperature.
                m.Links.push_back({int(i), other, ua});
                continue;
            }
            // Toward the ground, an unheated space or another zone through the table's Fx.
            if (tableSide < 0)
                continue;
            // An Fx of 0.5 on 12 W/K counts as 6 W/K toward outside air, which stands for the
            // smaller temperature difference to the space behind the element.
            m.Zones[std::size_t(tableSide)].Outside[0] += fxHeating * ua;
            m.Zones[std::size_t(tableSide)].Outside[1] += fxCooling * ua;
        }
    }
    return run;
}

std::map<P0Zone*, ZoneHeatingOutcome> CalculateDayBalanceZones(DIN18599Building& building,
                                                               const CoP10ClimaticZone& climate,
                                                               const MethodParameters& parameters,
                                                               const std::map<P0Zone*, ZoneResults*>& results,
                                                               bool setbackByLaw,
                                                               const std::map<std::string, std::array<double, MonthCount>>*
                                                                   serviceGains)
{
    // Builds a fresh model on each call. To evaluate one model with several sets of service gains,
    // build it once and use the other overload.
    DayBalanceRun run = BuildDayBalanceModel(building, climate, parameters, setbackByLaw);
    return CalculateDayBalanceZones(parameters, run, results, serviceGains);
}

// Runs the balances on a finished model and writes the outcome into the given results. Of the run
// only the service gains are changed, and they are set anew each time, so the same run can be
// evaluated repeatedly. Every conditioned zone in it needs an entry in results, or at() throws
// std::out_of_range.
std::map<P0Zone*, ZoneHeatingOutcome> CalculateDayBalanceZones(const MethodParameters& parameters, DayBalanceRun& run,
                                                               const std::map<P0Zone*, ZoneResults*>& results,
                                                               const std::map<std::string, std::array<double, MonthCount>>*
                                                                   serviceGains)
{
    std::map<P0Zone*, ZoneHeatingOutcome> outcomes;
    if (run.Zones.empty())
        return outcomes;
    for (std::size_t i = 0; i < run.Zones.size(); ++i) {
        std::array<double, MonthCount>& gains = run.Model.Zones[i].ServiceGains;
        // Clears what an earlier evaluation left; a zone without an entry in serviceGains then
        // counts with none.
        gains = {};
        // From kWh a month to Wh a day: 62 kWh in a month of 31 days become 2000 Wh a day.
        if (serviceGains)
            if (const auto g = serviceGains->find(run.Zones[i]->ID()); g != serviceGains->end())
                for (int m = 0; m < MonthCount; ++m)
                    gains[std::size_t(m)] = g->second[std::size_t(m)] * 1000.0 / DaysOfMonth[std::size_t(m)];
    }
    // One outcome per modelled zone, read below by the position in run.Zones.
    const std::vector<ZoneBalanceOutcome> balances = CalculateDayBalances(run.Model);
    const std::map<std::string, std::size_t>& index = run.Index;
    // b_u of the unconditioned zones, for the Fx of the elements toward them.
    std::vector<double> inner(run.Zones.size(), 0.0), ground(run.Zones.size(), 0.0);
    // Adds up for each unconditioned zone the conductances of its links to conditioned ones. A
    // link can hold the unconditioned zone on either side, hence the two tests. Links between
    // zones of the same kind match neither and do not enter b_u.
    for (const BalanceLink& l : run.Model.Links) {
        if (!run.Model.Zones[std::size_t(l.ZoneB)].Conditioned && run.Model.Zones[std::size_t(l.ZoneA)].Conditioned)
            inner[std::size_t(l.ZoneB)] += l.H;
        if (!run.Model.Zones[std::size_t(l.ZoneA)].Conditioned && run.Model.Zones[std::size_t(l.ZoneB)].Conditioned)
            inner[std::size_t(l.ZoneA)] += l.H;
    }
    for (std::size_t i = 0; i < run.Zones.size(); ++i)
        for (const auto& g : run.Model.Zones[i].Grounds)
            ground[i] += g.H;

    for (std::size_t i = 0; i < run.Zones.size(); ++i) {
        P0Zone* zone = run.Zones[i];
        const BalanceZone& z = run.Model.Zones[i];
        // Unconditioned zones only shape the temperatures around the others; they get no results
        // and no entry in the returned map.
        if (!z.Conditioned)
            continue;
        const ZoneBalanceOutcome& b = balances[i];
        ZoneResults& r = *results.at(zone);
        ZoneHeatingOutcome o;
        o.HeatingLoadMissing = std::isnan(run.Model.DesignTemperature);
        MonthlyBalances& mb = *r.Zone.GetMonthlyBalances();
        for (int m = 0; m < MonthCount; ++m) {
            const ZoneMonthOutcome& mo = b.Months[std::size_t(m)];
            // Day type 0 is the usage day and 1 the non-usage day. Within each, balance 0 is
            // heating and balance 1 cooling.
            for (int d = 0; d < 2; ++d) {
                const DayTypeOutcome& day = mo.Day[std::size_t(d)];
                const DayBalanceOutcome& h = day.Balance[0];
                const DayBalanceOutcome& c = day.Balance[1];
                DayTypeBalance& out = d == 0 ? mb.Item(m).GetUsageDay() : mb.Item(m).GetNonUsageDay();
                // The sources and sinks stored are those of the heating balance, turned from Wh
                // into kWh. Of the cooling balance only the demand, the utilisation and the inside
                // temperature are kept, in fields of their own.
                out.SetInternalSources(float(h.QI / 1000.0));
                out.SetSolarSources(float(h.QS / 1000.0));
                out.SetSolarSinks(float(h.QSsink / 1000.0));
                out.SetVentilationSinks(float(h.QV / 1000.0));
                out.SetTransmissionSinks(float(h.QT / 1000.0));
                out.SetUtilisationFactor(float(h.Eta));
                out.SetUtilisationParameter(float(h.A));
                out.SetCoolingUtilisationParameter(float(c.A));
                out.SetVentilationCoefficient(float(b.HV[std::size_t(d)]));
                const double volume = z.Volume;
                const std::size_t k = std::size_t(d);
                out.SetInfiltrationAirChange(float(b.Air.Infiltration[k]));
                // The air change turned into W/K: 0.2 an hour in 300 m³ give 0.34 · 300 · 0.2 =
                // 20.4 W/K. The window and mechanical coefficients below are formed alike.
                out.SetInfiltrationCoefficient(float(0.34 * volume * b.Air.Infiltration[k]));
                out.SetWindowAirChange(float(b.Air.Window[k]));
                out.SetWindowCoefficient(float(0.34 * volume * b.Air.Window[k]));
                out.SetMechanicalCoefficient(float(0.34 * volume * b.Air.Mechanical[k]));
                // All hours of the day type's days in a heating month, so 21 usage days give 504
                // h; none in other months.
                out.SetHeatingHours(mo.HeatingMonth ? float(24.0 * day.Days) : 0.0f);
                out.SetInsideTemperature(float(day.ThetaI[0]));
                out.SetHeatingDemand(float(h.Demand / 1000.0));
                out.SetCoolingDemand(float(c.Demand / 1000.0));
                out.SetCoolingUtilisationFactor(float(c.Eta));
                out.SetCoolingInsideTemperature(float(day.ThetaI[1]));
                out.SetCoolingBalanced(true);
            }
            o.NetHeating[std::size_t(m)] = mo.Heating();
            o.NetCooling[std::size_t(m)] = mo.Cooling();
            o.UsageDays[std::size_t(m)] = float(mo.Day[0].Days);
            o.NonUsageDays[std::size_t(m)] = float(mo.Day[1].Days);
        }
        mb.SetHeatingHoursPerYear(float(b.HeatingHours));
        // Element Fx: 1 toward outside air, the table's, H_g/(U·A) toward the ground, b_u
        // toward an unconditioned zone, 0 where nothing flows.
        std::size_t e = 0;
        for (const auto& element : zone->GetConstructionElements()) {
            const int32_t boundary = element->GetBoundary();
            // Read by the element's place in the zone, so e has to advance for each element
            // whatever its boundary, as it did when the lists were filled.
            const double ua = run.ElementUA[i][e];
            const std::optional<double>& groundH = run.ElementGroundH[i][e];
            ++e;
            // Vertical elements with boundary 1 count here even if they do not face outside air;
            // their windows are not added.
            if (boundary == 1 && element->Vertical())
                o.FacadeArea += element->Area();
            // Remains 0 for boundary 5 and for an element toward another conditioned zone, unless
            // that one uses the table.
            float fx = 0.0f;
            const P2TemperatureCorrectionFactor& tc = element->GetTemperatureCorrection();
            if (boundary == 1 && FacesOutsideAir(*element)) {
                fx = 1.0f;
            } else if (boundary == 3 && !tc.FxFromTable()) {
                // A slab with H 6 W/K and U·A 12 W/K reports 0.5. Without a booked ground flow, or
                // with no U·A to divide by, it reports 0.
                fx = ua > 0 && groundH ? float(*groundH / ua) : 0.0f;
            } else if (boundary == 0 || boundary == 2 || boundary == 4) {
                for (const std::string& id : {element->BoundaryZoneA(), element->BoundaryZoneB()}) {
                    const auto it = index.find(id);
                    if (id.empty() || id == zone->ID() || it == index.end() || tc.FxFromTable())
                        continue;
                    // The balance used the neighbour's conductances directly; b_u only expresses
                    // their effect as a factor. Outside[0] is the heating side, as for every Fx
                    // reported here.
                    const BalanceZone& u = run.Model.Zones[it->second];
                    if (!u.Conditioned)
                        fx = float(AdjacentFactor(inner[it->second], u.Outside[0], ground[it->second]));
                }
                // Table cases were passed over in the loop above, so the table's factor does not
                // compete with a b_u.
                if (tc.FxFromTable())
                    fx = TableRow(*element, parameters.Fx).FxHeating;
            } else if (boundary != 5) {
                // What is left: elements toward the ground that use the table, and those with
                // boundary 1 that do not face outside air.
                fx = TableRow(*element, parameters.Fx).FxHeating;
            }
            // Added for each element, also with 0, so the list runs parallel to the zone's
            // elements.
            o.ElementFx.push_back(fx);
        }
        // Window shading of the heating and the cooling balance.
        for (const auto& element : zone->GetConstructionElements())
            for (const auto& window : element->GetWindows())
                if (window->Obstruction()) {
                    // On a window part 1 holds the heating and part 2 the cooling factor, unlike
                    // on an element, where WindowShading multiplies the two. Windows without an
                    // obstruction of their own are not written to.
                    const int32_t orientation = OrientationCode(*element);
                    window->GetShading().GetPart1().SetFactor(
                        float(WindowShading(*window, orientation, parameters.Shading, false)));
                    window->GetShading().GetPart2().SetFactor(
                        float(WindowShading(*window, orientation, parameters.Shading, true)));
                }
        r.Zone.GetTransmission().SetHT(float(b.HT));
        r.Zone.GetTransmission().SetHWB(float(run.HeatingBridges[i]));
        // Without a design temperature the loads are not written, so whatever the results held
        // before stays; HeatingLoadMissing tells the caller not to read it as a load of this
        // calculation.
        if (!o.HeatingLoadMissing) {
            r.Zone.GetHeatingLoad().SetLoad1(float(b.HeatingLoad1 / 1000.0));
            r.Zone.GetHeatingLoad().SetLoad2(float(b.HeatingLoad2 / 1000.0));
        }
        outcomes.emplace(zone, std::move(o));
    }
    return outcomes;
}

}  // namespace k18599
