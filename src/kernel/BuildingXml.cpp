/*
 * Turns a building with its zones, catalogues and results into text: a full XML document, the same
 * tree inside a SOAP envelope, an INI summary and the reduced XML of a Supplement 3 project. The
 * XML forms are built as a tree of TNode: the Props overloads copy an object's plain values into
 * attributes, the Add functions nest the parts it holds, and Write prints the finished tree.
 * BuildingNode assembles the full tree and first lets CheckReferences warn about IDs the building
 * cannot resolve, which does not stop the export. The saving methods compose their text in memory
 * and pass it to WriteKernelFile, which puts the target in place only after a complete write. The
 * energy figures are taken from the building's result objects as they stand.
 */
#include "kernel/BuildingXml.h"

#include "kernel/Navigator.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

namespace k18599 {

namespace {

// An element of the building XML: attributes in the order set, children in the order added.
class TNode {
public:
    explicit TNode(std::string name) : m_name(std::move(name)) {}
    // Appends without looking for an earlier attribute of the same name, so a name may be set only
    // once per node: a second one would be printed as well, and XML does not allow a repeated
    // attribute. This matters where a caller adds attributes to a node that a Props overload has
    // filled too.
    void Set(const char* name, const std::string& value) { m_attributes.emplace_back(name, value); }
    // Needed for text literals: a const char* converts to bool by a built-in conversion, which
    // wins over the conversion to std::string. Without this overload a literal would land in the
    // bool version, and that one, which passes a literal itself, would call itself without end.
    void Set(const char* name, const char* value) { Set(name, std::string(value)); }
    void Set(const char* name, bool value) { Set(name, value ? "true" : "false"); }
    // Goes through std::to_string, not through the stream, so a locale with digit grouping cannot
    // put separators into the number.
    void Set(const char* name, int32_t value) { Set(name, std::to_string(value)); }
    // The static type of a getter picks the overload. A double fits bool, int32_t and float
    // equally well, so a getter changed to return double makes its Set call ambiguous and the
    // build stops there; cast to float to keep the present text form.
    void Set(const char* name, float value) { Set(name, Number(value)); }
    // Returns a reference into m_children, which the next Add on the same parent may invalidate
    // when the vector grows. Finish a child, its own children included, before adding its next
    // sibling; setting attributes on the parent in between does no harm.
    TNode& Add(std::string name)
    {
        m_children.emplace_back(std::move(name));
        return m_children.back();
    }
    void Write(std::ostream& out, int depth) const;

    // Shortest text that reads back as the same float, with the point; -0 as 0.
    static std::string Number(float value)
    {
        // True for -0 as well, since the two zeros compare equal; to_chars alone would print "-0".
        if (value == 0)
            return "0";
        // The spellings NaN, INF and -INF are those of the XML Schema float type; the text
        // to_chars gives for these values ("nan", "inf") does not match them.
        if (!std::isfinite(value))
            return std::isnan(value) ? "NaN" : (value > 0 ? "INF" : "-INF");
        char buffer[32];
        // Without a format argument to_chars takes the shorter of plain and exponent notation,
        // plain when both are equally long, and ignores the locale. So 250.5 gives "250.5" and
        // 10000 gives "10000", but 100000 gives "1e+05"; a reader of these files must accept
        // exponents. The 32 bytes are ample for the shortest form of a float, hence no check of
        // result.ec.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
        return std::string(buffer, result.ptr);
    }

private:
    std::string m_name;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::vector<TNode> m_children;
};

// Makes text fit for an attribute value in double quotes, the one place Write puts free text; the
// apostrophe therefore needs no escape. Bytes from 0x80 up pass unchanged, so UTF-8 stays intact.
// The comparison below is made on unsigned char for that reason: with a signed char those bytes
// would be negative, count as control characters and vanish.
void Escape(std::ostream& out, const std::string& text)
{
    for (const char c : text) {
        switch (c) {
        case '&': out << "&amp;"; break;
        case '<': out << "&lt;"; break;
        case '>': out << "&gt;"; break;
        case '"': out << "&quot;"; break;
        // Tab, line feed and carriage return go out as character references because an XML parser
        // turns the raw characters in an attribute into blanks. A name of two lines thus comes
        // back with its line break.
        case '\t': out << "&#9;"; break;
        case '\n': out << "&#10;"; break;
        case '\r': out << "&#13;"; break;
        default:
            // Other control characters have no place in XML 1.0; they are left out.
            if (static_cast<unsigned char>(c) >= 0x20)
                out << c;
        }
    }
}

// Prints the node and, by recursion, its subtree, two blanks of indentation per level. Attributes
// come before the children whatever the order of the Set and Add calls was. The names of elements
// and attributes are printed unescaped, so they have to be valid XML names; the callers here pass
// literals.
void TNode::Write(std::ostream& out, int depth) const
{
    const std::string indent(std::size_t(depth) * 2, ' ');
    out << indent << '<' << m_name;
    for (const auto& [name, value] : m_attributes) {
        out << ' ' << name << "=\"";
        Escape(out, value);
        out << '"';
    }
    // A node without children closes itself. As a node holds no text content, the line breaks and
    // indentation written between tags carry no data.
    if (m_children.empty()) {
        out << "/>\n";
        return;
    }
    out << ">\n";
    for (const TNode& child : m_children)
        child.Write(out, depth + 1);
    out << indent << "</" << m_name << ">\n";
}

// The first of the Props overloads, chosen by the type of the object. They only set attributes on
// a node the caller has already created and named, so one type can serve several elements: a
// Vector fills Position, Origin, Edge1 and Edge2. The order of the Set calls is the order of the
// attributes in the output. Parts an object owns and lists it holds are left to the caller.
void Props(TNode& n, const Vector& v)
{
    n.Set("X", v.X());
    n.Set("Y", v.Y());
    n.Set("Z", v.Z());
}

void Props(TNode& n, const CoP10UserProfile& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("UsageStart", o.UsageStart());
    n.Set("UsageEnd", o.UsageEnd());
    n.Set("DailyUsageTime", o.DailyUsageTime());
    n.Set("AnnualUsageDays", o.AnnualUsageDays());
    n.Set("AnnualUsageHoursDay", o.AnnualUsageHoursDay());
    n.Set("AnnualUsageHoursNight", o.AnnualUsageHoursNight());
    n.Set("VentilationStart", o.VentilationStart());
    n.Set("VentilationEnd", o.VentilationEnd());
    n.Set("VentilationTime", o.VentilationTime());
    n.Set("HeatingStart", o.HeatingStart());
    n.Set("HeatingEnd", o.HeatingEnd());
    n.Set("HeatingTime", o.HeatingTime());
    n.Set("AnnualOperatingDaysHVAC", o.AnnualOperatingDaysHVAC());
    n.Set("HeatingSetpoint", o.HeatingSetpoint());
    n.Set("CoolingSetpoint", o.CoolingSetpoint());
    n.Set("HeatingMinimum", o.HeatingMinimum());
    n.Set("CoolingMaximum", o.CoolingMaximum());
    n.Set("SetbackTemperatureDifference", o.SetbackTemperatureDifference());
    n.Set("HumidityRequirement", o.HumidityRequirement());
    n.Set("OutdoorAirRate", o.OutdoorAirRate());
    n.Set("OutdoorAirRateBuilding", o.OutdoorAirRateBuilding());
    n.Set("FRLT", o.FRLT());
    n.Set("CRLT", o.CRLT());
    n.Set("Illuminance", o.Illuminance());
    n.Set("UsagePlaneHeight", o.UsagePlaneHeight());
    n.Set("ReductionFactor", o.ReductionFactor());
    n.Set("AbsenceFactor", o.AbsenceFactor());
    n.Set("RoomIndexFactor", o.RoomIndexFactor());
    n.Set("PartialOperationFactor", o.PartialOperationFactor());
    n.Set("InternalGainsPersons", o.InternalGainsPersons());
    n.Set("InternalGainsEquipment", o.InternalGainsEquipment());
    n.Set("DemandFactor", o.DemandFactor());
    n.Set("Occupancy", o.Occupancy());
    n.Set("OccupancyDensity", o.OccupancyDensity());
    n.Set("OccupancyGainsPersons", o.OccupancyGainsPersons());
    n.Set("OccupancyGainsEquipment", o.OccupancyGainsEquipment());
    n.Set("OccupancyReference", o.OccupancyReference());
    n.Set("UsesOwnOccupancy", o.UsesOwnOccupancy());
    n.Set("UsesOwnLighting", o.UsesOwnLighting());
    n.Set("IsResidential", o.IsResidential());
    n.Set("LightingAdjustment", o.LightingAdjustment());
    n.Set("GainsAdjustment", o.GainsAdjustment());
    n.Set("ResidentialIlluminance", o.ResidentialIlluminance());
    n.Set("ResidentialEquipmentGains", o.ResidentialEquipmentGains());
    n.Set("ResidentialPartialHeatingRatio", o.ResidentialPartialHeatingRatio());
    n.Set("ResidentialOutdoorAirRate", o.ResidentialOutdoorAirRate());
    n.Set("ResidentialOutdoorAirRateDesign", o.ResidentialOutdoorAirRateDesign());
}

void Props(TNode& n, const CoP10ApproximateDHWDemandParameter& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("SpecificDemand", o.SpecificDemand());
    n.Set("ReferenceKind", o.ReferenceKind());
    n.Set("AreaRelatedValue", o.AreaRelatedValue());
    n.Set("UsageRelatedValue", o.UsageRelatedValue());
    n.Set("Nsp", o.Nsp());
}

// The covering zone and the parameter are written as IDs only. The parameters themselves stand as
// DHWDemandParameter elements under the root, so a demand does not repeat their figures.
void Props(TNode& n, const DHWDemand& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("CoveringZoneID", o.CoveringZoneID());
    n.Set("ParameterID", o.ParameterID());
    n.Set("DemandBasedOn", o.DemandBasedOn());
    n.Set("ReferenceArea", o.ReferenceArea());
    n.Set("Multiplier", o.Multiplier());
}

void Props(TNode& n, const CoP0Obstruction& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("GammaHA", o.GammaHA());
    n.Set("GammaLV", o.GammaLV());
    n.Set("GammaLeft", o.GammaLeft());
    n.Set("GammaRight", o.GammaRight());
}

void Props(TNode& n, const CoP2LinearThermalBridge& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("Length", o.Length());
    n.Set("Psi", o.Psi());
}

void Props(TNode& n, const P0ZoneBoundaryConditions& o)
{
    n.Set("BoundaryMode", o.BoundaryMode());
    n.Set("RVIsDemandDepending", o.RVIsDemandDepending());
    n.Set("CooledArea", o.CooledArea());
    n.Set("HasHeatRecoveryShower", o.HasHeatRecoveryShower());
    n.Set("ShowerShare", o.ShowerShare());
    n.Set("AlternativeLowHeating", o.AlternativeLowHeating());
    n.Set("PartialHeating", o.PartialHeating());
    n.Set("PartialHeatingRatio", o.PartialHeatingRatio());
    n.Set("HydraulicHeaterMark", o.HydraulicHeaterMark());
}

void Props(TNode& n, const AirHandlingUnit& o)
{
    n.Set("AirConditioning", o.AirConditioning());
    n.Set("VentilationType", o.VentilationType());
    n.Set("CalculateContribution", o.CalculateContribution());
    n.Set("RLTOff", o.RLTOff());
    n.Set("IncreasedVolumeFlowForCooling", o.IncreasedVolumeFlowForCooling());
    n.Set("ExhaustFlow", o.ExhaustFlow());
    n.Set("SupplyFlow", o.SupplyFlow());
    n.Set("MechanicalAirChange", o.MechanicalAirChange());
    n.Set("AirChangeRate", o.AirChangeRate());
}

void Props(TNode& n, const VentilationUnit& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("VentilationType", o.VentilationType());
    n.Set("Ak", o.Ak());
    n.Set("MechanicalAirChange", o.MechanicalAirChange());
    n.Set("MechanicalAirChangeDesign", o.MechanicalAirChangeDesign());
}

// Writes both the airtightness category and the n50 value as the zone holds them. Which of the two
// counts is decided by N50Of in the balance, so the figure used there is not necessarily the N50
// seen in the file.
void Props(TNode& n, const P0ZoneVentilation& o)
{
    n.Set("Residential", o.Residential());
    n.Set("HasAirTransferDevice", o.HasAirTransferDevice());
    n.Set("VentilationDemandSensor", o.VentilationDemandSensor());
    n.Set("VaGeb", o.VaGeb());
    n.Set("CRLT", o.CRLT());
    n.Set("FRLT", o.FRLT());
    n.Set("AirtightnessCategory", o.AirtightnessCategory());
    n.Set("N50", o.N50());
    n.Set("Location", o.Location());
    n.Set("ExhaustShare", o.ExhaustShare());
    n.Set("HeatRecoveryCredit", o.HeatRecoveryCredit());
}

void Props(TNode& n, const P0Geometry& o)
{
    n.Set("NetFloorArea", o.NetFloorArea());
    n.Set("NetVolume", o.NetVolume());
    n.Set("GrossVolume", o.GrossVolume());
    n.Set("LivingArea", o.LivingArea());
    n.Set("StoreyHeight", o.StoreyHeight());
    n.Set("Length", o.Length());
    n.Set("Width", o.Width());
    n.Set("NumberOfStoreys", o.NumberOfStoreys());
}

void Props(TNode& n, const DIN13370DataZone& o)
{
    n.Set("EdgeInsulation", o.EdgeInsulation());
    n.Set("EdgeInsulationKind", o.EdgeInsulationKind());
    n.Set("DHorz", o.DHorz());
    n.Set("BHorz", o.BHorz());
    n.Set("RHorz", o.RHorz());
    n.Set("DVert", o.DVert());
    n.Set("BVert", o.BVert());
    n.Set("RVert", o.RVert());
    n.Set("NoFloorToGroundPerimeter", o.NoFloorToGroundPerimeter());
    n.Set("NoElevatedFloorPerimeter", o.NoElevatedFloorPerimeter());
    n.Set("NoBasementPerimeter", o.NoBasementPerimeter());
    n.Set("PFloorToGround", o.PFloorToGround());
    n.Set("WFloorToGround", o.WFloorToGround());
    n.Set("PBasement", o.PBasement());
    n.Set("WBasement", o.WBasement());
    n.Set("PElevatedFloor", o.PElevatedFloor());
    n.Set("WElevatedFloor", o.WElevatedFloor());
    n.Set("RElevatedFloor", o.RElevatedFloor());
    n.Set("UElevatedFloor", o.UElevatedFloor());
    n.Set("EElevatedFloor", o.EElevatedFloor());
    n.Set("HElevatedFloor", o.HElevatedFloor());
}

void Props(TNode& n, const ZoneLawInput& o)
{
    n.Set("Extension", o.Extension());
    n.Set("RoomHeight", o.RoomHeight());
}

void Props(TNode& n, const AutomationClass& o)
{
    n.Set("BuildingAutomationClass", o.BuildingAutomationClass());
    n.Set("TechnicalManagementClass", o.TechnicalManagementClass());
}

// These flags and the facade area form a ResultsParameter element inside the zone, apart from the
// Results element that BuildingNode places at the end of the root.
void Props(TNode& n, const P0ZoneResultsParameter& o)
{
    n.Set("IsHeated", o.IsHeated());
    n.Set("IsCooled", o.IsCooled());
    n.Set("IsUnconditioned", o.IsUnconditioned());
    n.Set("FacadeArea", o.FacadeArea());
}

void Props(TNode& n, const P2Construction& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("U", o.U());
    n.Set("Absorption", o.Absorption());
    n.Set("Emissivity", o.Emissivity());
    n.Set("Fri", o.Fri());
    n.Set("GTWD", o.GTWD());
    n.Set("Aa", o.Aa());
    n.Set("UTWD", o.UTWD());
    n.Set("HasTWD", o.HasTWD());
}

// The case, B' and the thermal resistance are the kind of figures FindFxRow searches the Fx table
// by; B' is in m and the resistance in m²K/W there. The factors are written next to them as
// stored, with no lookup at export time.
void Props(TNode& n, const P2TemperatureCorrectionFactor& o)
{
    n.Set("FxCase", o.FxCase());
    n.Set("BPrime", o.BPrime());
    n.Set("ThermalResistance", o.ThermalResistance());
    n.Set("FxFromTable", o.FxFromTable());
    n.Set("FxFromTableCooling", o.FxFromTableCooling());
    n.Set("Factor", o.Factor());
}

void Props(TNode& n, const ShadingPart& o)
{
    n.Set("Factor", o.Factor());
}

void Props(TNode& n, const ElementLawData& o)
{
    n.Set("UnconditionedZone", o.UnconditionedZone());
}

void Props(TNode& n, const P0WindowType& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("G", o.G());
    n.Set("TauD65", o.TauD65());
    n.Set("TauEff", o.TauEff());
    n.Set("FrameFactor", o.FrameFactor());
    n.Set("Fw", o.Fw());
    n.Set("U", o.U());
    n.Set("K1", o.K1());
    n.Set("K2", o.K2());
    n.Set("K3", o.K3());
    n.Set("GlazingType", o.GlazingType());
    n.Set("Category", o.Category());
}

void Props(TNode& n, const P0SunProtection& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("SolarProtectionType", o.SolarProtectionType());
    n.Set("SolarProtectionControl", o.SolarProtectionControl());
}

// WindowTypeID and SunProtectionID refer to WindowType and SunProtection elements under the root,
// and CheckReferences tests both. The window's own values are written even where its type has an
// attribute of the same name, such as Fw or TauD65, so a reader has to tell the two apart by the
// element they stand in.
void Props(TNode& n, const P0Window& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("WindowTypeID", o.WindowTypeID());
    n.Set("SunProtectionID", o.SunProtectionID());
    n.Set("InfoText", o.InfoText());
    n.Set("NonResidential", o.NonResidential());
    n.Set("Area", o.Area());
    n.Set("GTot", o.GTot());
    n.Set("GTot2", o.GTot2());
    n.Set("GTot3", o.GTot3());
    n.Set("ObstructionMode", o.ObstructionMode());
    n.Set("TauD65", o.TauD65());
    n.Set("Fv", o.Fv());
    n.Set("Fw", o.Fw());
    n.Set("SunspaceFrameFactor", o.SunspaceFrameFactor());
    n.Set("SunspaceG", o.SunspaceG());
    n.Set("SolarProtection", o.SolarProtection());
    n.Set("SolarProtection2", o.SolarProtection2());
    n.Set("SolarProtection3", o.SolarProtection3());
    n.Set("ReferenceCategory", o.ReferenceCategory());
    n.Set("CurtainWallFlag", o.CurtainWallFlag());
    n.Set("Height", o.Height());
    n.Set("Width", o.Width());
    n.Set("RoofGeo1", o.RoofGeo1());
    n.Set("RoofGeo2", o.RoofGeo2());
    n.Set("RoofGeo3", o.RoofGeo3());
    n.Set("RoofGeo4", o.RoofGeo4());
    n.Set("RoofGeo5", o.RoofGeo5());
    n.Set("RoofGeo6", o.RoofGeo6());
}

// The thermal-bridge surcharge goes out as its code and the element's own value, not as a resolved
// ΔU_WB. ThermalBridgeSurchargeOf uses the own value for code 4 alone, so with another code the
// number in the file has no bearing on the balance.
void Props(TNode& n, const P2ConstructionElement& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("InfoText", o.InfoText());
    n.Set("ConstructionID", o.ConstructionID());
    n.Set("Area", o.Area());
    n.Set("Absorption", o.Absorption());
    n.Set("Emissivity", o.Emissivity());
    n.Set("ConsiderDoorAsRooflight", o.ConsiderDoorAsRooflight());
    n.Set("ThermalBridgeSurcharge", o.ThermalBridgeSurcharge());
    n.Set("ThermalBridgeSurchargeValue", o.ThermalBridgeSurchargeValue());
    n.Set("Orientation", o.Orientation());
    n.Set("Tilt", o.Tilt());
    n.Set("Vertical", o.Vertical());
    n.Set("ReferenceCategory", o.ReferenceCategory());
    n.Set("HighAbsorption", o.HighAbsorption());
    n.Set("A5m", o.A5m());
    n.Set("URand", o.URand());
    n.Set("ElementPosition", o.ElementPosition());
}

// Covers the plain values of the zone; AddZone adds its conditioned state and the nested parts.
// The wind-protection figures are those of the zone itself: a coefficient the balance takes from
// its table of constants is not filled in here.
void Props(TNode& n, const P0Zone& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("StaticSystem", o.StaticSystem());
    n.Set("UnconditionedType", o.UnconditionedType());
    n.Set("HeatCapacity", o.HeatCapacity());
    n.Set("HeatCapacityMode", o.HeatCapacityMode());
    n.Set("ThermalBridgeMode", o.ThermalBridgeMode());
    n.Set("ThermalBridgeValue", o.ThermalBridgeValue());
    n.Set("ThermalBridgeLoss", o.ThermalBridgeLoss());
    n.Set("HasLinearThermalBridges", o.HasLinearThermalBridges());
    n.Set("ModeOpTime", o.ModeOpTime());
    n.Set("ModeNonOpTime", o.ModeNonOpTime());
    n.Set("CWMode", o.CWMode());
    n.Set("TemperatureSetback", o.TemperatureSetback());
    n.Set("TemperatureSetbackExtended", o.TemperatureSetbackExtended());
    n.Set("CoolingOff", o.CoolingOff());
    n.Set("CoolingDemandDependent", o.CoolingDemandDependent());
    n.Set("SummerHeatProtectionOK", o.SummerHeatProtectionOK());
    n.Set("HasReheatingInformationLink", o.HasReheatingInformationLink());
    n.Set("WindProtectionE", o.WindProtectionE());
    n.Set("WindProtectionF", o.WindProtectionF());
    n.Set("Extension", o.Extension());
}

void Props(TNode& n, const EnEVOptions& o)
{
    n.Set("Extension", o.Extension());
    n.Set("Modernisation", o.Modernisation());
    n.Set("PublicBuilding", o.PublicBuilding());
    n.Set("RenewablesException", o.RenewablesException());
}

void Props(TNode& n, const EnEVRelatedInput& o)
{
    n.Set("BuildingType", o.BuildingType());
    n.Set("Extension", o.Extension());
}

void Props(TNode& n, const DIN18599Building& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
}

void Props(TNode& n, const P4ArtificialLighting& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("Mode", o.Mode());
    n.Set("Lamp", o.Lamp());
    n.Set("Lighting", o.Lighting());
    n.Set("PowerExternal1", o.PowerExternal1());
    n.Set("PowerExternal2", o.PowerExternal2());
    n.Set("LampType", o.LampType());
}

void Props(TNode& n, const P4LightingControl& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("PresenceControl", o.PresenceControl());
    n.Set("DaylightControl", o.DaylightControl());
}

void Props(TNode& n, const P4LightingArea& o)
{
    n.Set("ID", o.ID());
    n.Set("Name", o.Name());
    n.Set("AreaFlag", o.AreaFlag());
    n.Set("Illuminance", o.Illuminance());
    n.Set("Factor", o.Factor());
    n.Set("FWF", o.FWF());
    n.Set("ConstantLightingControl", o.ConstantLightingControl());
    n.Set("CalculationMode", o.CalculationMode());
    n.Set("Area", o.Area());
    n.Set("ParapetHeight", o.ParapetHeight());
    n.Set("LintelHeight", o.LintelHeight());
    n.Set("UseRoomDepth", o.UseRoomDepth());
    n.Set("RoomDepth", o.RoomDepth());
    n.Set("RoomHeight", o.RoomHeight());
}

void Props(TNode& n, const GeometryResults& o)
{
    n.Set("ReferenceFloorArea", o.ReferenceFloorArea());
    n.Set("NetFloorArea", o.NetFloorArea());
    n.Set("GrossVolume", o.GrossVolume());
    n.Set("ResidentialArea", o.ResidentialArea());
    n.Set("ResidentialLivingArea", o.ResidentialLivingArea());
    n.Set("ResidentialGrossVolume", o.ResidentialGrossVolume());
    n.Set("ResidentialNetVolume", o.ResidentialNetVolume());
}

void Props(TNode& n, const ResultsBuilding& o)
{
    n.Set("EnvelopeArea", o.EnvelopeArea());
}

void Props(TNode& n, const NetEnergyResults& o)
{
    n.Set("HeatingSecond", o.HeatingSecond());
    n.Set("DHW", o.DHW());
    n.Set("Lighting", o.Lighting());
}

void Props(TNode& n, const AuxiliaryResults& o)
{
    n.Set("Heating", o.Heating());
    n.Set("Heating1", o.Heating1());
    n.Set("Heating2", o.Heating2());
    n.Set("Heating3", o.Heating3());
    n.Set("Cooling", o.Cooling());
    n.Set("Ventilation", o.Ventilation());
    n.Set("DHW", o.DHW());
}

// Used twice: for the ByUse element of the full export and for FinalEnergyByUse of the Supplement
// 3 project. An attribute added or renamed here changes both formats.
void Props(TNode& n, const FinalEnergyByUse& o)
{
    n.Set("Heating1", o.Heating1());
    n.Set("Heating2", o.Heating2());
    n.Set("Heating3", o.Heating3());
    n.Set("DHW", o.DHW());
    n.Set("Cooling", o.Cooling());
    n.Set("Lighting", o.Lighting());
    n.Set("Ventilation", o.Ventilation());
}

void Props(TNode& n, const FinalEnergyResults& o)
{
    n.Set("Total", o.Total());
}

void Props(TNode& n, const PrimaryEnergyByUse& o)
{
    n.Set("Heating", o.Heating());
    n.Set("Cooling", o.Cooling());
    n.Set("DHW", o.DHW());
    n.Set("Lighting", o.Lighting());
    n.Set("Ventilation", o.Ventilation());
}

void Props(TNode& n, const PrimaryEnergyResults& o)
{
    n.Set("Total", o.Total());
}

void Props(TNode& n, const AirHandlingResults& o)
{
    n.Set("HeatingFinalEnergy", o.HeatingFinalEnergy());
    n.Set("HeatingAuxiliary", o.HeatingAuxiliary());
    n.Set("CoolingFinalEnergy", o.CoolingFinalEnergy());
    n.Set("CoolingAuxiliary", o.CoolingAuxiliary());
}

void Props(TNode& n, const EmissionResults& o)
{
    n.Set("CO2", o.CO2());
}


// Adds one child with an attribute per month and the annual value. Index 0 is January, as in
// DaysOfMonth, so the order of the names must follow the index of Month(). The annual figure is
// the one the object reports; it is not summed here.
void Monthly(TNode& parent, const char* name, const MonthlyValues& values)
{
    TNode& n = parent.Add(name);
    static const char* const months[MonthCount] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < MonthCount; ++i)
        n.Set(months[i], values.Month(i));
    n.Set("Annual", values.Annual());
}

// Names a reference the building cannot resolve; the export goes on.
class TReferenceCheck {
public:
    // Keeps a reference only, so the building must outlive the checker; CheckReferences holds it
    // on the stack for the length of one pass.
    explicit TReferenceCheck(DIN18599Building& building) : m_building(building) {}
    template <typename Find>
    void Check(const std::string& owner, const char* kind, const std::string& id, Find find)
    {
        // An empty ID means that nothing is referenced and passes silently. It is tested first, so
        // find is not called with an empty text. A building without an event object has no
        // receiver for the warning, and the check ends there too.
        if (id.empty() || find(id) || !m_building.Events())
            return;
        // The warning names the referring object by its name and the target by its ID, since a
        // missing target has no name to show. The faulty ID itself is still exported unchanged.
        EventArgument a;
        a.Source = "IO";
        a.MessageText = "Das Objekt \"" + owner + "\" verweist auf " + kind + " \"" + id +
                        "\". Das Gebäude enthält kein solches Objekt.";
        a.MessageID = MessageID("IO_Export_Warning", 1);
        m_building.Events()->RaiseWarning(a);
    }

private:
    DIN18599Building& m_building;
};

// Adds a window below its element. The reference n stays usable because nothing else is added to
// parent before the function returns.
void AddWindow(TNode& parent, P0Window& w)
{
    TNode& n = parent.Add("Window");
    Props(n, w);
    // The cast writes the kind as its number; a reader has to know the numbering, as no name goes
    // with it.
    n.Set("Kind", int32_t(w.Kind()));
    Props(n.Add("Position"), w.GetPosition());
    TNode& shading = n.Add("Shading");
    Props(shading.Add("Part1"), w.GetShading().GetPart1());
    Props(shading.Add("Part2"), w.GetShading().GetPart2());
    // The obstruction is optional: a null pointer leaves the element out altogether, which keeps a
    // window without one apart from a window whose angles are zero.
    if (CoP0Obstruction* o = w.Obstruction())
        Props(n.Add("Obstruction"), *o);
}

// Adds an element with its parts and its windows below it. Its place in the building shows only in
// this nesting and in the two boundary zone entries; the windows carry no reference back to the
// element.
void AddElement(TNode& parent, P2ConstructionElement& e)
{
    TNode& n = parent.Add("ConstructionElement");
    Props(n, e);
    n.Set("Boundary", e.GetBoundary());
    n.Set("BoundaryZoneA", e.BoundaryZoneA());
    n.Set("BoundaryZoneB", e.BoundaryZoneB());
    Props(n.Add("Origin"), e.GetOrigin());
    Props(n.Add("Edge1"), e.GetEdge1());
    Props(n.Add("Edge2"), e.GetEdge2());
    Props(n.Add("TemperatureCorrection"), e.GetTemperatureCorrection());
    // The reference to the Shading node is used up before the next n.Add, which could move it.
    TNode& shading = n.Add("Shading");
    Props(shading.Add("Part1"), e.GetShading().GetPart1());
    Props(shading.Add("Part2"), e.GetShading().GetPart2());
    Props(n.Add("LawData"), e.GetLawData());
    // The linear bridges are exported whatever surcharge code the element has, although
    // ElementThermalBridges counts them with code 5 only. Bridges in the file therefore do not
    // prove that they entered the result.
    LinearThermalBridgeList& bridges = e.GetLinearThermalBridges();
    for (int i = 0; i < bridges.Count(); ++i)
        Props(n.Add("LinearThermalBridge"), *bridges.Item(i));
    for (const auto& w : e.GetWindows())
        AddWindow(n, *w);
}

// Adds a zone with everything nested in it. The children of n are completed one after the other:
// bcNode gets its demands and vNode its units before n receives the next child, since each further
// n.Add may move the earlier ones. Keep that order when adding a part.
void AddZone(TNode& parent, P0Zone& z)
{
    TNode& n = parent.Add("Zone");
    Props(n, z);
    n.Set("Conditioned", z.Conditioned());
    P0ZoneBoundaryConditions& bc = z.GetBoundaryConditions();
    TNode& bcNode = n.Add("BoundaryConditions");
    // Set before Props so that the profile ID is the first attribute of the boundary conditions.
    bcNode.Set("ProfileID", bc.ProfileID());
    Props(bcNode, bc);
    for (int i = 0; i < bc.DHWDemandCount(); ++i)
        Props(bcNode.Add("DHWDemand"), bc.GetDHWDemand(i));
    P0ZoneVentilation& v = z.GetVentilation();
    TNode& vNode = n.Add("Ventilation");
    Props(vNode, v);
    vNode.Set("TransferFlow", v.TransferFlow());
    vNode.Set("LinkedZoneID", v.LinkedZoneID());
    Props(vNode.Add("AirHandlingUnit"), v.GetAirHandlingUnit());
    // A zone without a ventilation unit yields a null pointer and gets no VentilationUnit element;
    // the air handling unit is written in either case.
    if (VentilationUnit* unit = v.GetVentilationUnit())
        Props(vNode.Add("VentilationUnit"), *unit);
    Props(n.Add("Geometry"), z.GetGeometry());
    Props(n.Add("GroundData"), z.GetGroundData());
    Props(n.Add("LawInput"), z.GetLawInput());
    Props(n.Add("AutomationClass"), z.GetAutomationClass());
    Props(n.Add("ResultsParameter"), z.GetResultsParameter());
    for (const auto& e : z.GetConstructionElements())
        AddElement(n, *e);
    for (const auto& area : z.GetLightingAreas()) {
        TNode& a = n.Add("LightingArea");
        Props(a, *area);
        a.Set("Kind", area->Kind());
        a.Set("ArtificialLightingID", area->ArtificialLightingID());
        a.Set("LightingControlID", area->LightingControlID());
        for (const std::string& id : area->Elements())
            n.Add("LightingElement").Set("ID", id);
    }
}

// Tests three kinds of reference: an element's construction, and a window's type and sun
// protection. It runs over the whole building and does not remember what it has reported, so two
// elements naming the same missing construction give two warnings.
void CheckReferences(DIN18599Building& b)
{
    TReferenceCheck check(b);
    for (const auto& z : b.GetZones()) {
        for (const auto& e : z->GetConstructionElements()) {
            check.Check(e->Name(), "die Konstruktion", e->ConstructionID(),
                        [&](const std::string& id) { return b.GetConstruction(id) != nullptr; });
            for (const auto& w : e->GetWindows()) {
                check.Check(w->Name(), "den Fenstertyp", w->WindowTypeID(),
                            [&](const std::string& id) { return b.GetWindowType(id) != nullptr; });
                check.Check(w->Name(), "den Sonnenschutz", w->SunProtectionID(),
                            [&](const std::string& id) { return b.GetSunProtection(id) != nullptr; });
            }
        }
    }
}

// Builds the complete tree that both BuildingToXml and BuildingToSoap print. The catalogues
// (profiles, constructions, window types and so on) come before the zones, so an ID is defined in
// the document before a zone refers to it. Warnings are raised before the first node exists, on
// each call.
TNode BuildingNode(DIN18599Building& b)
{
    CheckReferences(b);
    TNode root("DIN18599Building");
    Props(root, b);
    root.Set("Kernel", LibraryVersion());
    Props(root.Add("Geometry"), b.GetGeometry());
    EnEVRelatedInput& enev = b.GetEnEVRelatedInput();
    TNode& enevNode = root.Add("EnEVRelatedInput");
    Props(enevNode, enev);
    Props(enevNode.Add("Options"), enev.GetOptions());
    for (const auto& p : b.GetUserProfiles())
        Props(root.Add("UserProfile"), *p);
    for (const auto& p : b.GetDHWDemandParameters())
        Props(root.Add("DHWDemandParameter"), *p);
    for (const auto& c : b.GetConstructions())
        Props(root.Add("Construction"), *c);
    for (const auto& t : b.GetWindowTypes())
        Props(root.Add("WindowType"), *t);
    for (const auto& s : b.GetSunProtections())
        Props(root.Add("SunProtection"), *s);
    for (const auto& l : b.GetArtificialLightings())
        Props(root.Add("ArtificialLighting"), *l);
    for (const auto& c : b.GetLightingControls())
        Props(root.Add("LightingControl"), *c);
    for (const auto& z : b.GetZones())
        AddZone(root, *z);

    BuildingResults& r = b.Results();
    // The last child added to root, so the reference holds until the function returns. Within it
    // net, final and primary follow the same rule as elsewhere: each is finished before the next
    // results.Add.
    TNode& results = root.Add("Results");
    Props(results.Add("Geometry"), r.Geometry);
    Props(results.Add("Building"), r.Building);
    TNode& net = results.Add("NetEnergy");
    Props(net, r.NetEnergy);
    Monthly(net, "Heating", r.NetEnergy.Heating());
    TNode& final = results.Add("FinalEnergy");
    Props(final, r.Energy.GetFinalEnergy());
    TNode& byUse = final.Add("ByUse");
    Props(byUse, r.Energy.GetFinalEnergy().GetByUse());
    Props(byUse.Add("Auxiliary"), r.Energy.GetFinalEnergy().GetByUse().GetAuxiliary());
    TNode& primary = results.Add("PrimaryEnergy");
    Props(primary, r.PrimaryEnergy);
    Props(primary.Add("ByUse"), r.PrimaryEnergy.GetByUse());
    Props(results.Add("Emission"), r.Emission);
    Props(results.Add("AirHandling"), r.AirHandling);
    // Although set last, this is printed in the opening tag of Results, because Write puts
    // attributes ahead of the children.
    results.Set("ReferenceFinalEnergy", r.ReferenceFinalEnergy);
    return root;
}

// Declares UTF-8, while Escape copies bytes without converting them: the texts of the building
// must already be UTF-8 for the declaration to hold.
const char* const XmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// An INI value on one line: line breaks become blanks.
std::string IniValue(const std::string& text)
{
    std::string value = text;
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    return value;
}

}  // namespace

std::string BuildingToXml(DIN18599Building& building)
{
    std::ostringstream out;
    out << XmlDeclaration;
    BuildingNode(building).Write(out, 0);
    return out.str();
}

// The same tree as in BuildingToXml, written at depth 2 so that it sits four blanks in, under
// soap:Body. The declaration is written once, ahead of the envelope, because XML permits it only
// at the start of a document.
std::string BuildingToSoap(DIN18599Building& building)
{
    std::ostringstream out;
    out << XmlDeclaration
        << "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">\n"
        << "  <soap:Body>\n";
    BuildingNode(building).Write(out, 2);
    out << "  </soap:Body>\n</soap:Envelope>\n";
    return out.str();
}

// Writes to a temporary file beside the target and renames it, so a failed write leaves an
// existing target as it was. Being in the same directory, the temporary file can be renamed
// without copying between file systems. fileName is taken as UTF-8. Either failure ends in a
// KernelError naming the file.
void WriteKernelFile(const std::string& fileName, const std::string& text)
{
    namespace fs = std::filesystem;
    const fs::path target = fs::u8path(fileName);
    fs::path temp = target;
    temp += ".tmp~";
    {
        // Binary mode keeps the line ends as composed; in text mode Windows would turn the CR LF
        // of the INI output into CR CR LF. Leftovers of an earlier temporary file are truncated.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        // Closed before the test because buffered data may reach the disk only now, and an error
        // such as a full disk would show here. The same test catches a file that could not be
        // opened, as the stream then stays in its failed state. Windows also needs the file closed
        // before it can be removed or renamed.
        out.close();
        if (!out) {
            // The error_code overload keeps a failing clean-up from throwing a filesystem
            // exception in place of the KernelError below.
            std::error_code ignored;
            fs::remove(temp, ignored);
            throw KernelError("Die Datei \"" + fileName + "\" kann nicht geschrieben werden.");
        }
    }
    std::error_code error;
    // Replaces a target that already exists. The error_code form lets the failure be reported as
    // the same KernelError as a failed write.
    fs::rename(temp, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw KernelError("Die Datei \"" + fileName + "\" kann nicht geschrieben werden.");
    }
}

void IO::SaveBuildingToXML(const std::string& fileName, DIN18599Building& building) const
{
    // The argument is evaluated first, so an exception while the text is built leaves the disk
    // untouched.
    WriteKernelFile(fileName, BuildingToXml(building));
}

void IO::SaveBuildingToSOAP(const std::string& fileName, DIN18599Building& building) const
{
    WriteKernelFile(fileName, BuildingToSoap(building));
}

// Composes the INI text with CR LF line ends and returns it; no file is written. Keys such as ID,
// Name and Nettogrundflaeche recur in several sections, so a line belongs to the section header
// above it and must not be moved across one.
std::string TCreateOutputGG::CreateOutputForGuetegemeinschaft(DIN18599Building& pBuildingGEG, const std::string& pSoftware,
                                                              const std::string& pHersteller,
                                                              const std::string& pBearbeiter) const
{
    DIN18599Building& b = pBuildingGEG;
    std::ostringstream out;
    // Only the value is cleaned of line breaks; the keys are literals of this method.
    const auto line = [&out](const std::string& key, const std::string& value) {
        out << key << '=' << IniValue(value) << "\r\n";
    };
    // Uses the number format of the XML export: decimal point whatever the locale, exponents for
    // values such as 100000, and NaN for a figure that is not a number.
    const auto number = [&line](const std::string& key, float value) { line(key, TNode::Number(value)); };
    out << "[Software]\r\n";
    line("Software", pSoftware);
    line("Hersteller", pHersteller);
    line("Bearbeiter", pBearbeiter);
    line("Kernel", LibraryVersion());
    out << "[Gebaeude]\r\n";
    line("ID", b.ID());
    line("Name", b.Name());
    line("Zonen", std::to_string(b.GetZones().Count()));
    BuildingResults& r = b.Results();
    number("Bezugsflaeche", r.Geometry.ReferenceFloorArea());
    number("Nettogrundflaeche", r.Geometry.NetFloorArea());
    number("Bruttovolumen", r.Geometry.GrossVolume());
    number("Huellflaeche", r.Building.EnvelopeArea());
    number("Endenergie", r.Energy.GetFinalEnergy().Total());
    number("Primaerenergie", r.PrimaryEnergy.Total());
    number("CO2", r.Emission.CO2());
    int i = 0;
    for (const auto& z : b.GetZones()) {
        // Incremented before use, so the sections count from 1 in the order of the zones: [Zone1],
        // [Zone2]. A building without zones has none of them, and its Zonen entry is 0.
        out << "[Zone" << ++i << "]\r\n";
        line("ID", z->ID());
        line("Name", z->Name());
        line("Profil", z->GetBoundaryConditions().ProfileID());
        number("Nettogrundflaeche", z->GetGeometry().NetFloorArea());
        number("Nettovolumen", z->GetGeometry().NetVolume());
        line("Bauteile", std::to_string(z->GetConstructionElements().Count()));
    }
    return out.str();
}

// Wraps the stored fragments in a declaration and a root element. They are inserted as they are,
// so they must be well-formed, already escaped and without a declaration of their own, as
// TransferdataFromDIN18599Building produces them. Without m_withResults the document holds the
// building part only.
std::string Supplement3Project::ToXml() const
{
    std::ostringstream out;
    out << XmlDeclaration << "<Supplement3Project>\n" << m_xml;
    if (m_withResults)
        out << m_resultsXml;
    out << "</Supplement3Project>\n";
    return out.str();
}

void Supplement3Project::SaveToFile(const std::string& fileName) const { WriteKernelFile(fileName, ToXml()); }

// Maps the building onto the smaller Supplement 3 form: zones with ID, name, profile, area and
// volume, and the main results. It refuses to work with a KernelError until the mapping is
// connected. Unlike BuildingNode it does not run CheckReferences, so no warnings about unresolved
// IDs arise here.
std::shared_ptr<Supplement3Project> TDataMappingSupplement3::TransferdataFromDIN18599Building(DIN18599Building& pBuilding)
{
    if (!m_connected)
        throw KernelError("Die Zuordnung für DIN V 18599 Beiblatt 3 ist nicht verbunden.");
    DIN18599Building& b = pBuilding;
    TNode building("Building");
    building.Set("ID", b.ID());
    building.Set("Name", b.Name());
    for (const auto& z : b.GetZones()) {
        TNode& zone = building.Add("Zone");
        zone.Set("ID", z->ID());
        zone.Set("Name", z->Name());
        zone.Set("Profile", z->GetBoundaryConditions().ProfileID());
        zone.Set("NetFloorArea", z->GetGeometry().NetFloorArea());
        zone.Set("NetVolume", z->GetGeometry().NetVolume());
    }
    BuildingResults& r = b.Results();
    // A tree of its own, not a child of building, so that the project can keep the results as
    // separate text and leave them out in ToXml.
    TNode results("Results");
    results.Set("ReferenceFloorArea", r.Geometry.ReferenceFloorArea());
    results.Set("FinalEnergy", r.Energy.GetFinalEnergy().Total());
    results.Set("PrimaryEnergy", r.PrimaryEnergy.Total());
    results.Set("CO2", r.Emission.CO2());
    TNode& byUse = results.Add("FinalEnergyByUse");
    Props(byUse, r.Energy.GetFinalEnergy().GetByUse());
    std::ostringstream a, c;
    // Depth 1 indents both fragments by two blanks, to fit below the root element that ToXml
    // writes around them.
    building.Write(a, 1);
    results.Write(c, 1);
    return std::make_shared<Supplement3Project>(a.str(), c.str());
}

}  // namespace k18599
